#pragma once
// The block editor ("Magasraktár blokk"): the block's rows and columns,
// editable while it has no live location, the generation and deletion of
// its locations, the copy of a whole block, and its locations drawn as the
// rack with the contents of the focused one.

#include "framework/tervixformdevexunit.h"
#include "ui_mrblokkitem.h"
#include "ui_mrblokkuj.h"

#include <QStringList>

#include <functional>

class TTervixQuery;
class TDataSource;
class TcxGridDBTableView;

// The name, row and column counts of a new block (only the name for a
// copy); OK closes only when the check gives no message.
class TfrmMRBlokkUj : public TTervixDevExForm, public Ui::TfrmMRBlokkUj {
    Q_OBJECT
public:
    explicit TfrmMRBlokkUj(QObject* AOwner = nullptr);
    ~TfrmMRBlokkUj() override;

    // The message of a failed check; empty when the values are right.
    std::function<QString()> Ellenorzes;
    void CsakNev();
};

class TfrmMagasRaktarBlokk_Item : public TTervixDevExForm, public Ui::TfrmMagasRaktarBlokk_Item {
    Q_OBJECT
public:
    explicit TfrmMagasRaktarBlokk_Item(QObject* AOwner = nullptr);
    ~TfrmMagasRaktarBlokk_Item() override;

    int SelectedKey = 0;
    bool modosithato = false;
    bool toroltRaktar = false;
    TTervixQuery* qData = nullptr;
    TTervixQuery* qSorok = nullptr;
    TTervixQuery* qOszlopok = nullptr;
    TTervixQuery* qTartalom = nullptr;
    TcxGridDBTableView* tvSorok = nullptr;
    TcxGridDBTableView* tvOszlopok = nullptr;
    TcxGridDBTableView* tvTartalom = nullptr;

    // Opens aBlokk; with aForras (and aBlokk 0) copies that block under
    // aNev, generates the copy's locations and offers its properties.
    void Init(int aBlokk, int aForras = 0, const QString& aNev = QString());
    bool SaveData();
    bool AdatokEllenorzese();
    void RakhelyekAllapota();

    void btnOkClick();
    void btnMegsemClick();
    void btnRakhelyekGeneralasaClick();
    void btnRakhelyekTorleseClick();
    void btnKategoriakClick();
    void btnSorTorlesClick();
    void btnOszlopTorlesClick();
    void btnKitarolasiListaraClick();
    void RakhelyCikkekFrissitese(int aRakhely);

private:
    void Megnyitas();
    void ReszletFelirat();
    void Szamlalo(bool aSorok);
    QStringList Ertekek() const;
    QStringList _record;
    TDataSource* dsKateg = nullptr;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_qSorok_NewRecord(TDataSet* d);
    void on_qOszlopok_NewRecord(TDataSet* d);
    void on_qOszlopok_BeforePost(TDataSet* d);
    void on_tvTartalom_SelectionChanged(TcxGridDBTableView* v);
    void on_bandedRakhely_RakhelyDuplaKattintas(int r);
    void on_btnReszletek_clicked();

    // The constructor's steps.
    void RaktarakBetoltese();
    void SorokRacsa();
    void OszlopokRacsa();
    void TartalomRacsa();
    void GombokBekotese();
};

namespace mrRaktarBlokk_ItemForm {

// A new block of the store (its code in aKod, -1 when none is made): the
// block exists once the dialog is confirmed, even when the editor is then
// cancelled. True on the editor's OK.
bool MagasRaktarBlokk_ItemAppend(int aRaktar, int& aKod, QObject* aOwner);
// Raises "Hibás azonosító (0)!" for code 0. True on OK.
bool MagasRaktarBlokk_ItemEdit(int aKod, QObject* aOwner);
// A copy of aForras under a new name; its code in aKod. True on OK.
bool MagasRaktarBlokk_ItemDupe(int& aKod, int aForras, QObject* aOwner);
// The first failing check of a new block's values (empty when right);
// aMeretek false checks only the name.
QString UjBlokkHiba(int aRaktar, const QString& aNev, const QString& aSorok, const QString& aOszlopok, bool aMeretek);

}  // namespace mrRaktarBlokk_ItemForm
