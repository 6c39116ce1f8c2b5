#pragma once
// The production schedule grid TTervixIntervalGrid: one column per
// programme machine, one row per day, each programme item (a termel row) a
// box from its start to its end. The grid loads the programme of the shown
// days, writes every change at once in one transaction per change (the
// database shifts the following items), paints, handles mouse, keys and
// drag and drop, and prints or exports itself.

#include "base/kxgraphicstools.h"
#include "platform/core/datetime.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPicture;
class QPrinter;
class QStaticText;
class QTimer;
class TPgConnection;
class TTervixIntervalColumn;
class TTervixIntervalColumnList;
class TTervixIntervalGrid;
class TTervixQuery;

// One programme item, one termel row.
struct TTervixIntervalDataRecord {
    int Kod = 0;
    TDateTime Kezdete = 0;
    int Hossza_Perc = 0;
    int Taska_Kod = 0;
    int Tag_Kod = 0;
    QString Text;
    QString Hints;
    TColor Color = 0;
    int Status = 0;
    bool Ok = false;
    QString Hatarido;
    int AnyagOK = 0;
    int LemezOK = 0;
    bool Problema = false;
    bool Terv = false;
    bool ToroltTaska = false;
    bool Gepindul = false;
    QString Papir;
    int Gep_Kod = 0;
    QString ProblemaHint;
    int PapirX = 0;
    int PapirY = 0;
    bool calc_PapirValtozott = false;
    int fordulat = 0;
    int Belso_Egyedi_Azo = 0;
    int Zant_tsz = 0;
    TDateTime TaskaHatarido = 0;
    QString TaskaCim;
    QString FeluletSzinHint;
    QString TaskaHataridoSzoveg;
    int Partner = 0;
    int Eredeti_Hossza_Perc = 0;
    bool Hibas_A_Hossza = false;
    int Engedely = -1;
    bool TagTorolve = false;
    QString Anyagleadas;
    QString Imprimalas;
    bool FixElem = false;
    int Dolgozo = 0;
};

enum TModositas_Tipus {
    tmt_Semmi,
    tmt_Delete,
    tmt_Hash,
    tmt_Edit,
    tmt_Copy,
    tmt_Move,
    tmt_MoveUp,
    tmt_MoveDown,
    tmt_MovePlusMoveUp,
    tmt_ExchangeUpDown
};

struct TElemCsere_Info {
    int ElemKod1 = 0;
    int ElemKod2 = 0;
};

struct TModositasi_Info {
    TModositas_Tipus Tipus = tmt_Semmi;
    bool EzCsoportos = false;
    TTervixIntervalDataRecord Cel_Rekord;
    TElemCsere_Info ElemCsere_Info;
    bool Modositas_Utkozesnel_Felfele_Igazit = false;
};

struct TMuszak {
    int szam = -1;
    TDateTime kezd = 0;   // time of day
    TDateTime tart = 0;   // duration as a time
    bool hetkoznap = false;
    bool szombat = false;
    bool vasarnap = false;
};

struct TDrawLineInfo {
    int Kezdo_ElemKod = 0;
    int Befejezo_ElemKod = 0;
    TColor Szin1 = 0;
    TColor Szin2 = 0;
    QString Tipus;
};
using TDrawLineInfoArray = QList<TDrawLineInfo>;
using TTervixDragListArray = QList<TTervixIntervalDataRecord>;

// The time arithmetic and the texts every grid operation rests on.
namespace TervixIntervalGrid {

// All fields zero, kind as given.
TModositasi_Info Ures_Modositasi_Info(TModositas_Tipus Tipus);
// start + length - 1 ms: an item of 60 minutes from 10:00 ends at 10:59:59.999.
TDateTime ElemVege(TDateTime Kezdete, int Hossza_Perc);
// Minutes as a time span (days, then hours and minutes), with their sign.
TDateTime PercekIdotartamkent(int Percek);
// Closed intervals [a1, a2] and [b1, b2] overlap.
bool Atfedes(TDateTime a1, TDateTime a2, TDateTime b1, TDateTime b2);
// To the nearest 5 minutes (3 and 4 round up), seconds and ms dropped
// after rounding them into the minute; 24:00 is 0:00 of the next day.
TDateTime OtPercreKerekit(TDateTime Ido);
// Hours + Round(minutes / 15) / 4.
double NegyedOrasOra(TDateTime Ido);
QString DatumKulcs(TDateTime Ido);                         // "yymmddhhmm"
QString PercekSzovegesen(int Percek);                      // "hh:mm"
QString IdopontSzovegesen(TDateTime Ido, bool DatummalIs);  // rounded to 5 minutes
QString Elem_Leiras(const TTervixIntervalDataRecord& Rec, const QString& GepNev);
QString Rekord_Naplo_Szoveg(const TTervixIntervalDataRecord& Rec, bool Rovid);
// Negative, 0 or positive by start.
int KezdetSzerintHasonlit(const TTervixIntervalDataRecord& a, const TTervixIntervalDataRecord& b);
// The delivery-check colour: d = days of the delivery date - days of the end.
TColor SzallitasCheckSzin(int d, TColor Szin, int Sarga, int Narancs, int Piros);

}  // namespace TervixIntervalGrid

class TTervixIntervalItem {
public:
    explicit TTervixIntervalItem(TTervixIntervalGrid* Grid) : FGrid(Grid) {}
    const TTervixIntervalDataRecord& Data() const { return FData; }
    void SetData(const TTervixIntervalDataRecord& Value)
    {
        KodValtozas(Value.Kod);
        FData = Value;
    }
    void AssignData(const TTervixIntervalDataRecord& Value) { SetData(Value); }
    void SetItemID(int Kod)
    {
        KodValtozas(Kod);
        FData.Kod = Kod;
    }
    void SetStart(TDateTime Kezdete) { FData.Kezdete = Kezdete; }
    void SetInterval(TDateTime Kezdete, int Hossza_Perc);
    void SetMachineID(int Gep) { FData.Gep_Kod = Gep; }
    void SetTagInfo(int LemezOK, int AnyagOK);
    void SetTaskaInfo(bool Terv, bool Problema, TDateTime TaskaHatarido);
    void SetPapirValtozas(bool Value) { FData.calc_PapirValtozott = Value; }
    TDateTime VegetEr() const;
    TDateTime KezdoIdo() const;
    TDateTime Datum() const;
    QString HosszNegyedOraSzoveges() const;
    QString KezdeteNegyedOraSzoveges() const;
    QString VegeNegyedOraSzoveges() const;
    QString MachineName() const;
    TTervixIntervalGrid* Grid() const { return FGrid; }
    TTervixIntervalColumn* Column() const { return FColumn; }
    int ColumnIndex() const;

private:
    friend class TTervixIntervalColumn;
    // A new code tells the column that its index by code is out of date.
    void KodValtozas(int Kod);
    TTervixIntervalGrid* FGrid;
    TTervixIntervalColumn* FColumn = nullptr;
    TTervixIntervalDataRecord FData;
};

class TTervixIntervalColumn {
public:
    explicit TTervixIntervalColumn(TTervixIntervalColumnList* Cols);
    ~TTervixIntervalColumn();
    TTervixIntervalColumn(const TTervixIntervalColumn&) = delete;
    TTervixIntervalColumn& operator=(const TTervixIntervalColumn&) = delete;

    // Appends the item (the column owns it) and sets its column.
    TTervixIntervalItem* Add(std::unique_ptr<TTervixIntervalItem> Item);
    // Takes the item out of the column; the caller owns it.
    std::unique_ptr<TTervixIntervalItem> Take(TTervixIntervalItem* Item);
    void GetItems(QList<TTervixIntervalItem*>& List, bool Rendezett) const;
    void GetItemsByInterval(QList<TTervixIntervalItem*>& List, bool Rendezett, TDateTime Tol,
                            TDateTime Ig) const;
    TTervixIntervalItem* FindItemByID(int Kod) const;
    int Count() const { return int(FColItems.size()); }
    TTervixIntervalItem* Item(int i) const { return FColItems[size_t(i)].get(); }
    int ColumnIndex() const;
    void Clear();
    void Repaint();
    // The changed-rows refresh; with an item, whether that item's row changed.
    bool TetelEllenorzes(TTervixIntervalItem* Item = nullptr);
    void DebugShowColumnItems();

    // Searches on this machine's items.
    TTervixIntervalItem* IsItemHere(TDateTime Ido) const;
    TTervixIntervalItem* FindPriorItem(int KivettKod, TDateTime Ido, bool CsakNapon) const;
    TTervixIntervalItem* FindNextItem(int KivettKod, TDateTime Ido) const;

    int MachineID() const { return FGepkod; }
    void SetMachineID(int Value) { FGepkod = Value; }
    const QString& MachineName() const { return FGepNev; }
    void SetMachineName(const QString& Value) { FGepNev = Value; }
    const QString& Info() const { return FInfo; }
    void SetInfo(const QString& Value) { FInfo = Value; }
    int Kateg() const { return FKateg; }
    void SetKateg(int Value) { FKateg = Value; }
    int TMKKateg() const { return FTMKKateg; }
    void SetTMKKateg(int Value) { FTMKKateg = Value; }
    const QString& Sebesseg() const { return FSebesseg; }
    void SetSebesseg(const QString& Value) { FSebesseg = Value; }
    const QString& Szamlalo() const { return FSzamlalo; }
    void SetSzamlalo(const QString& Value) { FSzamlalo = Value; }
    TDateTime UtolsoFrissites() const { return FUtolsoFrissites; }
    void SetUtolsoFrissites(TDateTime Value) { FUtolsoFrissites = Value; }
    const TMuszak& Muszak(int i) const { return FMuszakok[size_t(qBound(0, i - 1, 2))]; }
    void SetMuszak(int i, const TMuszak& Value) { FMuszakok[size_t(qBound(0, i - 1, 2))] = Value; }
    int MuszakSzam() const { return FMuszak; }
    void SetMuszakSzam(int Value) { FMuszak = qBound(0, Value, 3); }
    TTervixIntervalGrid* Grid() const;

private:
    friend class TTervixIntervalItem;
    // The first item of a code, through the index by code made when first
    // asked and kept until an item leaves or changes its code.
    TTervixIntervalItem* KodSzerint(int Kod);
    TTervixIntervalColumnList* FCols;
    std::vector<std::unique_ptr<TTervixIntervalItem>> FColItems;
    QHash<int, TTervixIntervalItem*> FKodIndex;
    bool FKodIndexKesz = false;
    QString FInfo, FGepNev, FSebesseg, FSzamlalo;
    int FKateg = 0;
    int FTMKKateg = -1;
    int FGepkod = 0;
    TDateTime FUtolsoFrissites = 0;
    // The changed-rows query, made at the first refresh and kept.
    std::unique_ptr<TTervixQuery> FUjTetelQuery;
    TMuszak FMuszakok[3];
    int FMuszak = 0;
};

class TTervixIntervalColumnList {
public:
    explicit TTervixIntervalColumnList(TTervixIntervalGrid* Grid) : FGrid(Grid) {}
    ~TTervixIntervalColumnList();
    TTervixIntervalColumn* AddItem();
    TTervixIntervalColumn* GetItems(int i) const { return FItems[size_t(i)].get(); }
    int Count() const { return int(FItems.size()); }
    void Delete(int i);
    void Clear();
    int GetColIDByGepkod(int Gepkod) const;
    int IndexOf(const TTervixIntervalColumn* Col) const;
    void Swap(int i, int j) { std::swap(FItems[size_t(i)], FItems[size_t(j)]); }
    TTervixIntervalGrid* Grid() const { return FGrid; }

private:
    TTervixIntervalGrid* FGrid;
    std::vector<std::unique_ptr<TTervixIntervalColumn>> FItems;
};

class TTervixIntervalGrid : public QWidget {
    Q_OBJECT
public:
    explicit TTervixIntervalGrid(QWidget* AOwner = nullptr);
    ~TTervixIntervalGrid() override;

    // --- Data model -----------------------------------------------------------
    int DataColumnCount() const;
    void SetDataColumnCount(int Value);   // at least 1
    TTervixIntervalColumn* GetDataCols(int i) const;
    TTervixIntervalColumn* GetColByGepkod(int Gepkod) const;
    int GetColIDByGepkod(int Gepkod) const;
    TDateTime StartDate() const { return FStartDate; }
    void SetStartDate(TDateTime Value);
    int Days() const { return FRowCount - 1; }
    void SetDays(int Value);
    int FixedRowHeight() const { return FFixedRowHeight; }
    void SetFixedRowHeight(int Value);
    TTervixIntervalItem* FindItemByID(int Kod) const;
    TTervixIntervalItem* FindItemByID2(bool AzAktualis, int Kod) const;
    TTervixIntervalItem* IsItemHere(int Gepkod, TDateTime Ido) const;
    bool IsItemHere2(int Gepkod, TDateTime Ido) const { return IsItemHere(Gepkod, Ido) != nullptr; }
    TTervixIntervalItem* FindPriorItem(int KivettKod, int Gepkod, TDateTime Ido);
    TTervixIntervalItem* FindPriorItemInDay(int KivettKod, int Gepkod, TDateTime Ido);
    TTervixIntervalItem* FindNextItem(int KivettKod, int Gepkod, TDateTime Ido) const;
    void GetItemsByInterval(QList<TTervixIntervalItem*>& List, bool GepSzures, bool Rendezett,
                            const QList<int>& Gepek, TDateTime Tol, TDateTime Ig) const;
    void SortItemsByStart() {}
    TTervixIntervalItem* LastItem() const;
    void SetLastItem(TTervixIntervalItem* Item) { FLastItemCode = Item ? Item->Data().Kod : 0; }
    void DisableUpdate() { --FDisableUpdateCount; }
    void EnableUpdate();
    void RepaintIfEnabled();
    int Utoljara_Beszurt_Tetel_Kodja() const { return FUtoljara_Beszurt_Tetel_Kodja; }

    // Display switches and filters.
    bool ShowNow() const { return FShowNow; }
    void SetShowNow(bool v);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool v);
    int FilterValue() const { return FFilterValue; }
    void SetFilterValue(int v);
    bool FilteredPartner() const { return FFilteredPartner; }
    void SetFilteredPartner(bool v);
    int FilterPartnerValue() const { return FFilterPartnerValue; }
    void SetFilterPartnerValue(int v);
    bool ColorKesz() const { return FColorKesz; }
    void SetColorKesz(bool v) { FColorKesz = v; }
    bool ShowTaska() const { return FShowTaska; }
    void SetShowTaska(bool v) { FShowTaska = v; }
    bool HataridoKell() const { return FHataridoKell; }
    void SetHataridoKell(bool v) { FHataridoKell = v; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v) { FReadOnly = v; }
    bool HaveRightToMoveItems() const { return FHaveRightToMoveItems; }
    void SetHaveRightToMoveItems(bool v) { FHaveRightToMoveItems = v; }
    bool Mutassa_A_Papirvaltozast() const { return FMutassa_A_Papirvaltozast; }
    void SetMutassa_A_Papirvaltozast(bool v);
    bool ShowSzallitasCheck() const { return FShowSzallitasCheck; }
    void SetShowSzallitasCheck(bool v);
    int NapSzinSarga() const { return fNapSzinSarga; }
    void SetNapSzinSarga(int v) { fNapSzinSarga = v; }
    int NapSzinNarancs() const { return fNapSzinNarancs; }
    void SetNapSzinNarancs(int v) { fNapSzinNarancs = v; }
    int NapSzinPiros() const { return fNapSzinPiros; }
    void SetNapSzinPiros(int v) { fNapSzinPiros = v; }
    int DrawCircleRadius() const { return FDrawCircleRadius; }
    void SetDrawCircleRadius(int v);
    bool CircleAnimation() const { return FCircleAnimation; }
    void SetCircleAnimation(bool v);

    // --- Loading ------------------------------------------------------------
    void InitDB(const QString& TableName = QString());
    void SetupAndLoadColumns(const QStringList& Gepek, const QStringList& Ujratoltendo, int Nem = 0);
    void SetupColumn(int Index, int Gepkod);
    void LoadGrid();
    void RefreshKateg();
    void DeleteColumn(int Index);
    void SwapColumn(int Index, bool Fel);
    void Clear();
    void SaveView(TDateTime& Kezdet, int& Napok, QStringList& Gepek) const;
    void LoadView(int Napok, const QStringList& Gepek, TDateTime Kezdet);
    void SaveViewToHere();
    void LoadViewFromHere();
    void ClearSavedView();
    bool ViewSavedHere() const { return FViewSavedDays >= 0; }
    void Hibalista_Lekerese(QStringList& Lista) const { Lista = FHibaLista; }
    void Hibalista_Frissitese();
    void PapirValtozasVizsgalat();
    // The loaded period: from the day before StartDate to StartDate + Days + 1.
    void MiAzIdoszak(TDateTime& Tol, TDateTime& Ig) const;
    // The programme query's text for the shown machines.
    QString BuildItemsSQL() const;
    bool IsItemExistsInDB(const TTervixIntervalItem* Item) const;
    static void FrissitesUzenet(const QString& HibaSzoveg = QString());
    void DebugShowItems(int Gepkod);
    // The server clock (clock_timestamp, not the transaction's start).
    static TDateTime SzerverIdo();
    // How far back the changed-rows refresh re-reads, against rows of
    // transactions that committed after the last refresh had looked.
    static constexpr int FrissitesAtfedesMp = 120;

    // --- Changes ------------------------------------------------------------
    bool ChangeItem(TModositasi_Info Info);
    bool MoveItemNearPrior(TTervixIntervalItem* Item);
    bool MoveItemNearNext(TTervixIntervalItem* Item);
    bool FinishItem(TTervixIntervalItem* Item);
    void PlaceItem(TTervixIntervalItem* Item, const TTervixIntervalDataRecord& Rec, bool Lanccal);
    void InsertItemAt(TTervixIntervalItem* Item, TTervixIntervalDataRecord Rec, bool KezdetetVesz);
    void DeleteItem(int Kod);
    void SplitItem(int Kod, int Percek);
    void CopyItemTo(int Kod, int Gepkod, TDateTime Kezdet);
    void MoveItemNear(int Kod, bool Elore, bool Lanccal);
    void MoveGroupToSlot(TModositasi_Info& Info);
    void ExchangeItems(const TModositasi_Info& Info);
    void AlignToPriorInDay(TModositasi_Info& Info);
    void GetFollowingChain(TTervixIntervalItem* Item, QList<TTervixIntervalItem*>& Lista) const;
    void FindSlotBefore(const TModositasi_Info& Info, TDateTime& Kezdet, bool& Benne) const;
    [[noreturn]] static void HibaUzenet_AzElemNemTalalhato(bool AzAktualis);
    // The clock FinishItem reads; tests set it.
    std::function<TDateTime()> NowProc;
    // The modifier keys held now (the keyboard's state); tests set it.
    std::function<Qt::KeyboardModifiers()> ModifiersProc;

    // --- Geometry and painting ----------------------------------------------
    QRect GetCellRectRaw(int Col, int Row) const;
    QRect GetCellRect(int Col, int Row) const;
    QRect GetDataCellRectRaw(int Col, int Row) const;
    QRect GetDataCellRect(int Col, int Row) const;
    void GetCellAt(int X, int Y, int& Col, int& Row) const;
    int GetDataRowHeight() const;
    int GetTitleRowHeight() const { return FFixedRowHeight - 1; }
    int GetFirstColWidth() const { return FFixedColWidth; }
    int GetColCount() const { return DataColumnCount() + 1; }
    int GetRowCount() const { return Days() + 1; }
    bool IsValidCell(int Col, int Row) const;
    int MinutesToPixels(int Percek) const;
    int PixelsToMinutes(int Pixelek) const;
    TDateTime RowToDate(int Row) const { return Row + DateOf(FStartDate) - 1; }
    int DateToRow(TDateTime Ido) const;
    QRect CalcItemRect1(int Hossz, int ColIndex, TDateTime Kezdet) const;
    QRect CalcItemRect2(const TTervixIntervalItem* Item) const;
    bool IsItemInCell1(int Hossz, int ColIndex, int Row, int Col, TDateTime Kezdet) const;
    QRect CalcItemRectInCell1(int Hossz, int ColIndex, TDateTime Kezdet, int Col, int Row) const;
    QRect CalcItemRectInCell2(const TTervixIntervalItem* Item, int Col, int Row) const;
    void GetItemsInCell(int Col, int Row, QList<TTervixIntervalItem*>& Lista) const;
    TColor GetSzallitasCheckSzin(const TTervixIntervalItem* Item, TColor Szin) const;
    // The box colour of an item in a colour mode (0 item colours, 1 silver, 2 white).
    TColor DobozSzin(const TTervixIntervalItem* Item, int SzinMod) const;
    void SetItemsToDrawLineBetween(const TDrawLineInfoArray& Lines);
    void AddItemToDrawLineBetween(const TDrawLineInfo& Line);
    const TDrawLineInfoArray& ItemsToDrawLineBetween() const { return FDrawLineBetweenItems; }
    void SetItemsToDrawCircle(const TDrawLineInfoArray& Circles);
    void AddItemToDrawCircle(const TDrawLineInfo& Circle);
    // Paints the whole control (the screen's painter or a picture's).
    void PaintTo(QPainter& p);

    // --- Mouse, keys, drag and drop -----------------------------------------
    bool GetMousePosInfo(int X, int Y, QRect& Rect, TDateTime& Ido, int& ColIndex) const;
    void GetItemsAtPos(int X, int Y, QList<TTervixIntervalItem*>& Lista) const;
    TTervixIntervalItem* GetItemAtPos(int X, int Y) const;
    bool IsHeaderCellHere(int X, int Y, int& ColIndex) const;
    void SelectThis(int Kod);
    void UnSelect();
    TTervixIntervalItem* SelectedItem() const;
    QVariant SelectedItemID() const { return FSelectedID; }
    void ValidateSelectionChange();
    void StartOuterDrag(const TTervixIntervalDataRecord& Rajz, const TTervixDragListArray& Lista);
    void StopOuterDrag();
    void StopInnerDrag();
    // An inner drag of the item, as when the mouse pulls it (status "inner").
    void StartInnerDrag(const TTervixIntervalItem* Item);
    const TTervixIntervalDataRecord& GetInnerDragRekord() const { return FInnerDragRecord; }
    bool IsDragInProcess() const { return FIsDragged; }
    bool GetDragKind(bool& Belso, bool& Kulso) const;
    void ResetDrag();
    // The drop position at (X, Y) with the modifier keys held.
    bool PrepareDrop(int X, int Y, Qt::KeyboardModifiers Mods, TModositasi_Info& Info,
                     TTervixIntervalDataRecord& Rec, bool Snap);
    // The same on a target time and column, without the pixel step.
    bool PrepareDropAt(int ColIndex, TDateTime Ido, Qt::KeyboardModifiers Mods, TModositasi_Info& Info,
                       TTervixIntervalDataRecord& Rec, bool Snap);
    // The drop (rule by rule as DragDrop); true when a change went through.
    bool DoDrop(int X, int Y, Qt::KeyboardModifiers Mods);
    void HandleItemUpDown(bool Fel, Qt::KeyboardModifiers Mods);
    static const char* DragMimeType;

    // --- Printing and pictures -----------------------------------------------
    // The factors of a control of W x H on a page with a margin on each side.
    static void PrintScale(int W, int H, int PageWidth, int PageHeight, int Margo, bool Torzit, double& fx,
                           double& fy);
    void CalcPrintScale(QPainter& p, int PageWidth, int PageHeight, bool Torzit, double& fx, double& fy,
                        int& Margo) const;
    void PaintGridTo(QPainter& p, int SzinMod, double fx, double fy, int Margo, int PageHeight);
    // Prints on the printer given (the default printer when none).
    void Print(bool Allo, bool Torzit, int Szin, QPrinter* Printer = nullptr);
    void PrintToCanvas(QPainter& p, int PageWidth, int SzinMod, bool Torzit, int PageHeight);
    QImage PrintToBitmap(int W, int H, int SzinMod, bool Torzit);
    std::unique_ptr<QPicture> PrintToMetaFile(int W, int H, int SzinMod, bool Torzit);
    QImage GetAsBitmap();
    void SaveAsJPG(const QString& FileName);

    // --- Events -------------------------------------------------------------
    std::function<void(QObject*)> OnChanged, OnDataChanged, OnColumnsChanged, SelectionChanged;
    std::function<void(QObject*, TDateTime, TDateTime)> OnDateChanged;
    std::function<void(QObject*, TTervixIntervalItem*, QPainter&, const QRect&, bool)> OnDrawItemBg;
    std::function<void(QObject*, int, int)> OnItemMovingEvent;
    std::function<void(QObject*, int, int, TTervixIntervalItem*, int, TDateTime, Qt::KeyboardModifiers)>
        OnRightClick;
    std::function<void(QObject*, int, int, int)> OnRightClickTitle, OnRightClickFirstCol;
    std::function<void(QObject*, int, int, TTervixIntervalItem*, int, TDateTime)> OnDoubleClick;
    std::function<bool(QObject*, TTervixIntervalDataRecord&, bool&, bool&)> OnEditNewItem;
    std::function<void(TTervixIntervalDataRecord&)> CustomDataRecFillupProc;
    std::function<void(QObject*, const TTervixIntervalDataRecord&, bool)> WasDragSuccessful;
    std::function<void(QObject*, bool&)> OnCheckDragEnabled;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    virtual void DrawNowLine(QPainter& p);
    virtual void DrawCell(QPainter& p, int Col, int Row, const QRect& R);
    virtual void DrawColumnTitle(QPainter& p, int Col, const QRect& R);
    virtual void DrawRowTitle(QPainter& p, int Row, const QRect& R, int OffY, int OffX, double fx, double fy,
                              bool Kepernyo);

private:
    friend class TTervixIntervalColumn;
    void DrawCellItems(QPainter& p, int Col, int Row, bool Nyomtatas, int OffY, int OffX, double fx,
                       double fy, int SzinMod, const QRect& CellRect);
    void DrawHatches(QPainter& p, const TTervixIntervalItem* Item, TColor DobozSzin, const QRect& R);
    void DrawLinesAndCircles(QPainter& p);
    bool Anchor(int Kod, QPoint& P) const;
    void Rekord_Kitoltes(class TDataSet* q, TTervixIntervalDataRecord& Rec, const struct TMezok& m) const;
    void ProblemaHintKeszites(TTervixIntervalDataRecord& Rec) const;
    void AssignColumnsFromList(const QStringList& Gepek);
    void ReloadWithUpdatesSuspended();
    // Locks the machine's row for the change's transaction; refuses when
    // another workstation changes that machine now, or changed its rows
    // since the column's last refresh.
    void GepZarolas(int Gepkod);
    void FrissitesOszlop(int Gepkod);
    void DoSelectionChanged();
    bool ApplyDrop(TModositasi_Info& Info);
    void OnRadiusTimer();
    QString DropHibaSzoveg;

    int FFixedColWidth = 56;
    int FFixedRowHeight = 32;
    int FRowCount = 5;
    std::unique_ptr<TTervixIntervalColumnList> FDataCols;
    TDateTime FStartDate = 0;
    bool FShowNow = true, FFiltered = false, FFilteredPartner = false, FColorKesz = true, FShowTaska = false,
         FHataridoKell = false, FReadOnly = false, FHaveRightToMoveItems = false,
         FMutassa_A_Papirvaltozast = true, FShowSzallitasCheck = false, FCircleAnimation = false;
    int FFilterValue = 0, FFilterPartnerValue = 0;
    int fNapSzinSarga = 1, fNapSzinNarancs = 0, fNapSzinPiros = -1;
    int FDrawCircleRadius = 0, FRadiusDir = 0;
    int FLastItemCode = 0;
    QStringList FHibaLista;
    TDrawLineInfoArray FDrawLineBetweenItems, FDrawCirclesOnItems;
    // Problems of the loaded job bags: job bag, "cim: memo" lines.
    QList<QPair<int, QString>> FProblemak;
    TTervixIntervalDataRecord FInnerDragRecord, FOuterDragRecord;
    TTervixDragListArray FOuterDragRecordList;
    QString FDragStatus;
    QVariant FDragColumn, FDragDateTime;
    int FLastClickedX = 100000, FLastClickedY = 100000;
    bool FDrag_Uj_Elem_Dialogus = false;
    bool FIsDragged = false;
    QPoint FDragMouse{-1, -1};
    QVariant FSelectedID;
    int FViewSavedDays = -1;
    TDateTime FViewSavedStartDate = -1.0;
    QStringList FViewSavedMachines;
    int FUtoljara_Beszurt_Tetel_Kodja = 0;
    int FDisableUpdateCount = 0;
    bool FInitialized = false;
    int FValtozasMelyseg = 0;
    // The items of every data cell while one paint runs: the cells
    // column-major, each cell's items in the column's order from
    // FCellaKezdet[cell] to FCellaKezdet[cell + 1], with the item's start
    // row, start minute of its day, length and paper-change mark, so that
    // boxes with nothing but their frame need not read the item again.
    struct TCellaElem {
        TTervixIntervalItem* Item;
        int Sor0;
        int Perc;
        int Hossz;
        bool PapirValtozott;
    };
    std::vector<TCellaElem> FCellaTetelek;
    std::vector<int> FCellaKezdet;
    bool FCellaCache = false;
    // The hour numbers of the row titles with their widths in that font.
    QFont FOraFont;
    std::unique_ptr<QStaticText[]> FOraSzamok;
    int FOraSzelesseg[24] = {};
    QTimer* FShowTimer;
    QTimer* FDragTimer;
    QTimer* FRadiusTimer;
};
