#pragma once
// "Terhelés": the stock keeper's list of material charges with their stock,
// job-bag and production data, its filters, colours and periodic refresh,
// the production items still waiting for paper below it, and the actions
// on the charges: issue (one or several lines, the consignment transfer
// booked with the issue in one transaction), the state buttons, approval,
// copy and supplementary charge, deletion, order, the colour-correction
// quantity, the transfer to the linked job bag of the other sub-company and
// the information windows. The class-less column and SQL routines serve the
// job bag's requisition tab as well.

#include "framework/tervixformdevexunit.h"
#include "ui_terheles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QGroupBox;
class QWidget;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TGridSzinezes_Popup_Helper;
class TTagPLAllapot;
class TTervixQuery;
class TTimer;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxStyle;
class TcxCustomGridRecord;
enum class TKulonbozetSzin { Nincs, PirosBold, Sarga };

class TTerhelesForm : public TTervixDevExForm, public Ui::TTerhelesForm {
    Q_OBJECT
public:
    explicit TTerhelesForm(QObject* AOwner = nullptr);
    ~TTerhelesForm() override;

    // --- The list -----------------------------------------------------------------
    // Builds the list's SQL from the filters and opens it.
    void Lekerdezes();
    // Lekerdezes, then the timer runs exactly in the periodic refresh mode.
    void Frissites();
    void FrissitesKi() { --FRefCount; }
    void FrissitesBe() { ++FRefCount; }
    int RefCount() const { return FRefCount; }
    // False on an empty list; else oKod is the current row's charge,
    // udTerhel is reopened on it and the result says whether it still exists.
    bool AktualisTerhelesNyitas(int& oKod);
    // Writes the state of the dataset's current row (in edit state) and logs it.
    void SetTerhelAllapot(TDataSet* aDataSet, int aAllapot);
    void SetTermelPapirAllapot(int aTag, int aAllapot);
    // The list's SQL as built for the current filters (for the tests and
    // the benchmark).
    QString ListaSQL() const;
    // The period filter on the last production time (roll-label installations).
    void SetMaxProgSzures(bool aBe, const QDateTime& aD1, const QDateTime& aD2);

    // --- Showing, timer, closing ------------------------------------------------------
    void FormShow();
    void FormClose();
    void tim_automaticalTimer();
    // True when this window is the active one (the timer refreshes only then);
    // tests may replace it.
    std::function<bool()> AktivAblak;

    // --- Buttons --------------------------------------------------------------------
    void btnStartClick();
    void btnFrissitesClick();
    void btnDatumMasolasClick();
    void btnSzuresTermelClick();
    void cbPapirSzuroChange();
    void miFrissitesMod(bool aPeriodikus);
    void men_ut_prg_beClick();
    void men_ut_prog_idoszakClick();
    // Issue.
    void btnKiadasClick();
    void EgySorKiadas(bool aKiadasAzonnal);
    void TobbSorKiadas();
    void SorKiadasa(TDataSet* aSor);
    // State and other actions.
    void btnUtalvanyozvaClick();
    void btnFogadvaClick();
    void btnIgenyelveClick();
    void btnTorlesClick();
    void btnModositasClick();
    void btnMasolasClick();
    void btnPotUtalvanyClick();
    void btnRendelesClick();
    void miSzinKorrekcioClick();
    void miAlcegAtadasClick();
    void btnCsomagHozzaadasClick();
    void btnCsomagTorlesClick();
    void btnCsomagEgyebClick();
    void miUresProgramClick();
    void btnKeszletInfoClick();
    void btnCikkTerhelesClick();
    void btnBizonylatokClick();
    void btnTortenetClick();
    void btnUtalvanyClick();
    void btnUtalvanyokClick();
    void btnProblemaClick();
    void btnEllenorzesClick();

    // The row display (fsc colour, paper-state caption, reservation panel).
    void SorMegjelenites();
    void FoglalasMegjelenites();

    // --- Controls and data ------------------------------------------------------------
    TTervixQuery *q, *udTerhel, *Termel, *q_terh_csom;
    TClientDataSet* mdKiadni;
    TDataSource *dsQ, *dsTermel;
    TTimer* tim_automatical;
    TcxGridDBTableView *tvTerhel, *tvTermel;
    QMenu *pmFrissites, *pmEgyebSzures, *pmEgyebFunkciok;
    QAction *miCsakManualis, *miPeriodikus, *men_ut_prg_be, *men_ut_prog_idoszak, *miSzinKorrekcio, *miAlcegAtadas,
        *miUresProgram, *miKeszletRaktarankent, *miK0VM;
    TTagPLAllapot *TagPL, *TermelPL;

private:
    // Reopens udTerhel on the charge; whether it exists.
    bool TerhelNyitas(int aKod);
    // A state button on the current charge: the state aUjAllapot gives
    // (-1: none) is written and logged, then the list is refreshed.
    void AllapotGomb(const std::function<int(TDataSet* aTerhel)>& aUjAllapot);
    // "Másolás" (false) and "Pót utalvány" (true).
    void Masolas(bool aPot);
    void Oszlopok();
    void TermelLetrehozas();
    void qCalcFields(TDataSet* DataSet);
    void MaxProgFeliratok();
    QString TipusSzuro() const;
    int FKiadasra_Var_Index = -1;
    int FRefCount = -1;
    bool FMezokOk = false;
    bool FMaxProg_Szures_Be = false;
    QDateTime FMaxProg_D1, FMaxProg_D2;
    QString FKulonbozet_Mezo_SQL, FKulonbozet_MezoNev;
    QStringList FOsszegzo_MezoA;
    QString FOsszegzo_MezoSQL, FOsszegzo_SubSQL;
    QString FTerheles_Mennyiseg_Bizonylatokon_MezoNev, FTerheles_Mennyiseg_Bizonylatokon_SQL;
    TGridSzinezes_Popup_Helper* FSzinHelperO = nullptr;
};

namespace Terheles {

// --- Class-less column and SQL routines ----------------------------------------------

// The grid column bound to aMezoNev, created ("Össz. táskára felhasznált")
// when missing; a given query lacking the field gets it as a float field.
TcxGridDBColumn* Biz_Menny_Oszlop(const QString& aMezoNev, TcxGridDBTableView* aView, TDataSet* aQuery);
// Requested minus issued as "terh_kulonbozet"; with a view, its column
// ("Különbözet") coloured by Kulonbozet_Szinezes.
void Kulonbozet_Mezo_SQL(const QString& aAlias, TcxGridDBTableView* aView, QString& oSQL, QString& oMezoNev);
// The colour of a difference b against the requested quantity a: red and
// bold from -500 down, yellow when |b| is outside 90..110 % of a.
TKulonbozetSzin Kulonbozet_Szin(const QVariant& b, const QVariant& a);
void Kulonbozet_Szinezes(const QString& aMezoNev, TcxGridDBTableView* aView, const TcxCustomGridRecord& aRecord,
                         TcxStyle*& vStyle);
// The net quantity of the charge's article the job bag's package voucher
// lines took out of stock, as "biz_menny".
void Terheles_Mennyiseg_Bizonylatokon_SQL(const QString& aAlias, QString& oMezoNev, QString& oSQL);

// The text of the "Terv" column: cancelled, problem, planned, else empty.
QString TervSzoveg(bool aStorno, bool aProblema, bool aTerv);
// Sizes match when the charge's y is 0 and x agrees, or the larger and the
// smaller sides agree in either orientation.
bool Meret_Egyezik(double aCikkX, double aCikkY, double aTerhX, double aTerhY);

// --- Issue ---------------------------------------------------------------------------

// Issues one charge (dataset standing on it, editable); true when done. A
// quantity above 0 means no dialog; the remark presets the dialog's.
bool Terheles_Kiadas(TDataSet* aTerhel, int aPartner, bool aKiadasAzonnal, const QString& aMegjegyzes,
                     double aMennyiseg);
// One voucher line for a charge (lot-level installations through the
// generator); the voucher number in oBizSzam.
void Terheles_Bizonylat_Keszitese(const QVariant& aTerhelKod, int aMozgas, int aTaska, const QString& aMegjegyzes,
                                  double aEgysegAr, const QString& aTaskaUtan, bool aCsendes, double aMennyiseg,
                                  int aPartner, int aCikk, QString& oBizSzam, QStringList& oVagolapKodok);
void Terheles_Bizonylat_Generatorral(const QVariant& aTerhelKod, int aMozgas, int aTaska, const QString& aMegjegyzes,
                                     double aEgysegAr, const QString& aTaskaUtan, bool aCsendes, double aMennyiseg,
                                     int aPartner, int aCikk, QString& oBizSzam, QStringList& oVagolapKodok);
// The consignment branch: the whole supplier packages needed are moved to
// the print shop's own article and issued from there, the transfer, the
// issue and the charge's issued quantity in one transaction.
bool Konszignacios_Kiadas(TDataSet* aTerhel, int aKonszigCikk, int aNyomdaCikk, double aMennyiseg, int aPartner,
                          QString& oBizSzam);
// The transfer a consignment issue needs: whole packages of aEgyseg
// covering what the own stock lacks.
double Konszignacios_Atszallitando(double aIgeny, double aSajatKeszlet, double aEgyseg);

// --- Approval, edit, copy --------------------------------------------------------------

// 0 nothing done, 1 approved, 2 approved and the job part's paper state changed.
int Terheles_Utalvanyozas(TDataSet* aTerhel);
bool Terheles_Modositas(QObject* aOwner, TDataSet* aTerhel);
// The new charge's key in oUjKod when given.
void Potutalvany(QObject* aOwner, bool aPot, TDataSet* aTerhel, bool& oKesz, bool aCikkModosithato,
                 bool aUjradefinialas, TDataSet* aLista, int* oUjKod = nullptr);

// --- What the list opens of higher subsystems, assigned by them -------------------------
// Unassigned: nothing is done (the coverage check answers covered).


// Creates and shows the list.
TTerhelesForm* Terheles_Lista_Megnyitas();

}  // namespace Terheles
