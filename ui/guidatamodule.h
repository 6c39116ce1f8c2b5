#pragma once
// The shared data module of the business forms and the procedures they share
// around a job bag: state changes with their log row and automatic
// messages, messages from templates, fault-sheet, new-partner, dispatch and
// process notifications, the job-bag log and attachments, the partner's
// exposure, the machine-start note, the job-bag picture with its VR ranges
// and the product-ready letter; the look-up data sets, the database
// alerter, the technology registry, RTF helpers, opening files with a
// check, the window-position menu, wheel pickers, the calendar of
// non-working days, the print-shop network link and portal comments.

#include "framework/tervixcommontools.h"

#include <QComboBox>
#include <QDate>
#include <QMap>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <bitset>
#include <functional>

class QAbstractButton;
class QTextEdit;
class TClientDataSet;
class TDataSet;
class TField;
class TPgConnection;
class TTervixDiszpoData;
class TTervixQuery;
class TcxGrid;
struct TPgNotification;

// LISTEN / NOTIFY on the process's connection: while active, notifications
// of Events reach OnEvent through the Qt event loop. Tag counts the users
// that need it (AlerterInditas / AlerterLeallitas).
class TPgAlerter : public QObject {
    Q_OBJECT
public:
    explicit TPgAlerter(QObject* AOwner = nullptr);
    ~TPgAlerter() override;
    QStringList Events{QStringLiteral("tervix")};
    int Tag = 0;
    bool Active() const { return FConnection != nullptr; }
    void Start();
    void Stop();
    std::function<void(const QString& Event, const QString& Payload, int ProcessId)> OnEvent;

private:
    QPointer<TPgConnection> FConnection;
    std::function<void(TPgConnection*, const TPgNotification&)> FPrevious;
};

class TGuiAdatmodul : public QObject {
    Q_OBJECT
public:
    explicit TGuiAdatmodul(QObject* AOwner = nullptr);
    ~TGuiAdatmodul() override;

    // Look-up data; the running module opens or fills them.
    TTervixQuery* Felhasznalok = nullptr;   // kod, nev
    TTervixQuery* Szinek = nullptr;         // kod, szin
    TClientDataSet* Termekdijak = nullptr;
    TClientDataSet* Dobozok = nullptr;
    TClientDataSet* Raklapok = nullptr;
    TClientDataSet* Cegadat = nullptr;
    TPgAlerter* Alerter = nullptr;
    TDataSet* TermekdijKodok1 = nullptr;
    TDataSet* TermekdijKodok2 = nullptr;
    TDataSet* TermekdijKodok3 = nullptr;
    TDataSet* TermekdijKodok4 = nullptr;
    TDataSet* Vendorok = nullptr;           // vendorkod, partner
    TDataSet* TvxConTagok = nullptr;
    QStringList TvxConTagLista;             // tax-number bases, in the order of TvxConTagok
    QString DatumRepositoryFormat = QStringLiteral("yyyy.mm.dd.");
    QMap<int, QString> TipusSzotar;
    std::bitset<104> RegisztraltTechkodok;

    // --- Job-bag procedures ------------------------------------------------
    bool TaskaAllapotAllitas(int TaskaKod, int UjAllapot, bool CsakElore, bool Kerdez);
    void TaskaAllapotModositas2(int TaskaKod, int UjAllapot, int RegiAllapot);
    void UjPartnerErtesites(int Partner, const QString& Nev);
    // False (the error logged and shown) when the row could not be set deleted.
    bool DiszpoTorles(TTervixDiszpoData* DispatchRow, bool Kerdez);
    void DiszpoAutolog(TTervixDiszpoData* DispatchRow, bool FromCounts, bool Forced);
    void FolyamatErtesites(QObject* Owner, int TeruletKod, int TaskaKod);
    void NaploBejegyzes(QObject* Owner, const QString& Tipus, int Taska, const QString& Megjegyzes,
                        const QString& Szoveg);
    bool TaskaFajlCsatolas(QObject* Owner, int TaskaKod, const QString& Leiras, const QString& FajlNev);
    void GepindulasInfo(int TaskaKod);
    void PartnerKitettseg(QObject* Owner, int PartnerKod);
    void TaskakepMutatas(const QString& Taskaszam);
    // Fills Query with the job bag's VR items merged into serial ranges.
    void VRTetelTabla(QObject* Owner, int TaskaKod, TTervixQuery* Query);

    // --- Loading --------------------------------------------------------------
    void CegadatBetoltes();
    void DobozRaklapBetoltes();
    void TermekdijBetoltes();

    // --- Look-ups ---------------------------------------------------------------
    TDataSet* TermekdijKereses(int Kod);
    bool KodhozNev(int Kod, QString& Nev);
    QString FelhasznaloNev(int Kod);
    int KodhozSzin(int Kod);
    void KodNevSzoveg(const QString& Kod, TDataSet* DataSet, QString& Text);
    void TermekdijKodokSzoveg(const QString& K1, const QString& K2, const QString& K3, const QString& K4,
                              QString& Text);
    bool PenzugyiKodNyilatkozatKell(const QString& Kod);
    int VendorPartnerKod(const QString& VendorKod);
    bool TvxConTagKereses(const QString& AdoSzam);
    void TagTipusLeiras(TDataSet* DataSet, QString& Text);
    void TagTipusLeirasKodbol(int TagKod, QString& Text);
    void DatumSzovegRepositorybol(const QDate& Date, QString& Text);

    // --- Alerter and technologies ----------------------------------------------
    void AlerterInditas();
    void AlerterLeallitas();
    bool TechkodRegisztralas(int Kod);
    bool TechkodRegisztralt(int Kod) const;

    // --- RTF -----------------------------------------------------------------------
    // EgySorban: the lines joined by blanks, a line with a blank or a double
    // quote quoted; otherwise the lines joined by CR LF, unquoted.
    void RTFSzovegge(const QString& Rtf, bool EgySorban, QString& Text);
    void RTFMezoHozzafuzes(TField* Field, QTextEdit* RichEdit);
    void RTFMezokRichEditbe(TField* Field1, TField* Field2, QTextEdit* RichEdit);

    // --- Other -----------------------------------------------------------------
    void ProjektFelirat(QWidget* Control, int ProjektKod);
    int RekordokMasolasa(const QString& Table, const QString& ParentField, const QString& OrderField,
                         int OldParentKod, int NewParentKod);
};

// The program-wide instance; the running module creates it.
extern QPointer<TGuiAdatmodul> GuiAdatmodul;

namespace TervixCommonTools {
// The HTML body of an automatic message from its event type's template;
// empty when the type has no HTML template.
QString AutoUzenetHTML(const TAutoUzenetRekord& Record);
// Frees the event-type query the bodies are built from (reopened on next use).
void AutoUzenetHTMLFelszabaditas();
}  // namespace TervixCommonTools

namespace GuiDatamodule {

bool JogEllenorzes(int JogKod);
void AutoUzenetSablonbolKuldes(const TervixCommonTools::TAutoUzenetRekord& Record);
void AutoUzenetKuldesHTMLlel(const TervixCommonTools::TAutoUzenetRekord& Record, const QString& Html, bool IsHtml);
void AutoUzenetRekordTaskakodbol(TervixCommonTools::TAutoUzenetRekord& Record, int Szam);
void AutoUzenetRekordTaskaszambol(TervixCommonTools::TAutoUzenetRekord& Record, const QString& Taskaszam);
void HibalapErtesites(const QString& Taskaszam, const QString& Szoveg, int LapSzam);
void PartnerTartozasKorrekcio(int PartnerKod);
// The product-ready letter of a job bag; Body stays empty when it could not be built.
void TermekeElkeszultLevel(int TaskaKod, QString& Body, QString& Subject, int& NevKod);

// Opens a file, folder or address with its associated program; programs
// and scripts are not started. False with ErrorText on failure; never raises.
bool FajlMegnyitasEllenorzessel(const QString& Path, QString& ErrorText);
void FajlMegnyitasUzenettel(const QString& Path);
bool GridExportXLS(TcxGrid* Grid, QString& FileName, bool Uzenet, bool Megnyitas);

// The window-position menu of a form.
class TMyPopup : public QMenu {
    Q_OBJECT
public:
    explicit TMyPopup(QWidget* AOwner);
    Qt::WindowStates FOriginalState;
    int FOriginalWidth = 0;
    int FOriginalHeight = 0;
};
void AblakPozicioMenu(QAbstractButton* Button);
void AblakPozicioMenuKattintas(QAction* MenuItem);
void AblakPozicioMentesBeallitas(QWidget* Form, bool On);
bool AblakPozicioMentesLekeres(QWidget* Form);
TMyPopup* AblakPozicioMenuKereses(QWidget* Form);

// A picker of wheels; each wheel's items carry a Tag.
class TdxWheelPicker : public QWidget {
    Q_OBJECT
public:
    explicit TdxWheelPicker(QWidget* AOwner = nullptr);
    // A wheel with items 0..9 (Tag = digit).
    QComboBox* AddDigitWheel();
    QComboBox* AddWheel(const QStringList& Items, const QList<int>& Tags);
    int WheelCount() const { return FWheels.size(); }
    QComboBox* Wheel(int Index) const { return FWheels.value(Index); }

private:
    QList<QComboBox*> FWheels;
};
int WheelPickerErtek(const TdxWheelPicker* Picker);
void WheelPickerBeallitas(TdxWheelPicker* Picker, int Value);
int WheelPickerTag(const TdxWheelPicker* Picker, int WheelIndex);
void WheelPickerTagBeallitas(TdxWheelPicker* Picker, int Tag, int WheelIndex);

void UserParamsMentes();
void VarakozoKurzor();
void NormalKurzor();
int TekercselesiModIndex(const QString& Kod);
void GombFeliratSzammal(const QString& Caption, int Count, QAbstractButton* Button);
void EuroFelirat(QWidget* LayoutItem);
bool PortalKommentFelvetel(QObject* Owner, int HivatkozasTipus, int HivatkozasId);

// The print-shop network link.
void TvxConToken(int NyomdaKod, int Muvelet, int Adat, QString& Token);
// Posts an outbox row and notifies the portal; true when the portal took
// it. A refusal is shown; database errors pass to the caller.
bool TvxConFeladas(int NyomdaKod, int CegKod, int Adat, const QString& QcData, const QString& Megjegyzes,
                   int Muvelet, int UserKod);
void TvxConUzenetFeladas(int TvxConKod);
bool QcSzotarNevKod(int PartnerKod, int QcKod, int& Kod, const QString& UjNev, const QString& UjBeosztas);

// The calendar of non-working days.
void SzabadnapokFrissites();
bool UnnepnapE(const QDate& Date);
// Frees the calendar (built again on next use).
void SzabadnapokFelszabaditas();

}  // namespace GuiDatamodule
