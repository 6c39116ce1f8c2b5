#pragma once
// The sheet-paper picker ("Anyag választás"): chooses the paper of a job
// part from the sheet paper master and lets the user adjust the part's
// paper fields in place; one shared instance (SetPapir::GetSetPapirForm).
// The copy itself is the material picker engine's (anyagvalaszto.h); this
// unit gives it the sheet papers' flags and rules, and computes the cut
// size of a sheet.

#include "costing/editor/anyagvalaszto.h"
#include "framework/tervixformdevexunit.h"
#include "platform/grid/gridcolumns.h"
#include "ui_setpapir.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TcxDBComboBox;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

namespace SetPapir {

// The flags of the sheet pickers: name, sheet width, height, grammage,
// price, raw sheets per sheet, cut width, cut height, volume.
enum TPapirVedelem { vpN, vpX, vpY, vpG, vpP, vpV, vpVX, vpVY, vpVOL, vpSzam };

// Their names, in that order.
QStringList PapirVedelemNevek();
// The flags of a mode, read from the part's volumen and vagottx.
void PapirVedelemModbol(TAnyagValaszto& Valaszto, Tpapirmodositvedett Mod);

// The cut size of a sheet cut into |n| pieces (n < 0: the other way for
// 6); false, and nothing written, for a count outside the table.
bool VagottMeretSzamitas(double& VagottX, double& VagottY, int n, double X, double Y, bool Korulvagassal);
bool VagottMeretSzamitas(double& VagottX, double& VagottY, int n, double X, double Y, bool Korulvagassal,
                         const TNyomdaProfil& Profil, int Korulvagas);

// The label beside the price: the sheet price of a kg price, or the kg
// price of a sheet price; empty on any error.
QString MasikArSzoveg(bool IvesAr, double Ar, double Suly, double X, double Y, const TNyomdaProfil& Profil);
// The price-type texts: "Ft/kg", "Ft/ív" (EUR at the EUR installations).
QString KgArSzoveg(const TNyomdaProfil& Profil);
QString IvArSzoveg(const TNyomdaProfil& Profil);

// The engine's description of the sheet-paper picker; Korulvagassal tells
// whether the cut size keeps the trim margin.
TAnyagValasztoLeiras PapirLeiras(std::function<bool()> Korulvagassal);

// The pickers' filter lists: the paper groups and the grammages of the
// master (at most 20 rows shown); the grammage combo set to a grammage
// (none chosen when it is not listed); the filter of the combos into the
// engine, the list reopened.
void SzuroListakToltese(QComboBox* Csoport, QComboBox* Suly);
void SulyBeallitas(QComboBox* Suly, double Suly_);
void SzuresKombokbol(TAnyagValaszto& Valaszto, QCheckBox* CsoportBe, QComboBox* Csoport, QCheckBox* SulyBe,
                     QComboBox* Suly);
// The columns of the paper list.
TGridColumns PapirOszlopok(const TNyomdaProfil& Profil);

// A stock article search: what it starts from (an article preselected by
// its code, -1 none) and whether it lists remnants in a grammage range.
struct TKeszletKereses {
    int Cikkkod = -1;
    QString Nev;
    double X = 0, Y = 0, Suly = 0;
    bool Maradek = false;
    double SulyTol = 0, SulyIg = 0;
};
// The chosen article into the part ("Készlet", or "Maradék" for a
// remnant); every flag is then set.
void KeszletCikkAtvetel(TAnyagValaszto& Valaszto, const TDataSet& Cikk, bool Maradek);

// An article of the customer system's list.
struct TKZWCikk {
    QString Cikkszam, Nev, MaxDeviza;
    double MaxAr = 0, X = 0, Y = 0, Suly = 0;
    int Artipus = 0;
};
// The customer system's article list from an article number: true and the
// chosen article with its highest price in forints; false when nothing was
// chosen or its currency has no rate (the error shown).
bool KZWCikkForintban(const QString& Cikkszam, TKZWCikk& Cikk, double& Ar);
// The customer system's price of the article in forints; false (the error
// shown: a failed query, a currency without rate) when there is none.
bool KZWArForintban(const QString& Cikkszam, double& Ar);
// "Ár frissítése": that price into the part's price column through the
// picker; false when nothing was written.
bool KZWArFrissites(TAnyagValaszto* Valaszto, const QString& Cikkszam, const QString& ArMezo);

}  // namespace SetPapir

class TSetPapirForm : public TTervixDevExForm, public Ui::TSetPapirForm {
    Q_OBJECT
public:
    explicit TSetPapirForm(QObject* AOwner = nullptr);
    ~TSetPapirForm() override;

    // The part (edit or insert state), the machine or none, the mode.
    TDataSet* dsTagDataSet = nullptr;
    TDataSet* dsGep = nullptr;
    Tpapirmodositvedett PapirModos = pmSemmi;
    TDataSource* dsTag;

    TAnyagValaszto& Valaszto() { return *FValaszto; }
    TTervixQuery* qPapir() const;

    TcxGridDBTableView* TableView1;

    // SetEnabled2: the flags of the mode, then the look.
    void SetEnabled2(Tpapirmodositvedett Mod);
    // The opening steps (also run by the show).
    void FormShow();
    void Szures();
    void ValasztClick();
    void OKClick();
    void HozottClick();
    void KeszletClick();
    // "Maradék": the picker closes with cancel; a confirmed remnant is in
    // the part and Eredmeny() says so.
    void MaradekClick();
    void AnyagtorzsClick();
    void OptimalisClick();
    // The customer system: an article into the part; its current price in
    // the home currency (a currency without rate is an error).
    void KeresesClick();
    void ArFrissitesClick();
    // A pieces-per-sheet button: n as on the button ("1/6" twice: 6, -6).
    void DarabClick(int n);
    void MasikArFrissites();
    TValasztasEredmeny Eredmeny() const { return FEredmeny; }
    void SetEredmeny(TValasztasEredmeny Value) { FEredmeny = Value; }
    // The cutting group and the prices hidden (a picker without machine).
    void SetVagasLathato(bool Lathato);
    QStringList NevJavaslatok() const { return FNevek; }

    // The close check: at the installations that require it an empty
    // material type refuses the close with a message.
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Init();
    void Festes();
    void ArtipusValtozas();
    std::unique_ptr<TAnyagValaszto> FValaszto;
    QStringList FNevek, FLevelenNevek;
    TValasztasEredmeny FEredmeny = TValasztasEredmeny::Megsem;
    bool FMegjelenites = false;
    TTervixQuery* FPrepressLista = nullptr;
};

namespace SetPapir {

// The shared picker, made on first use and kept.
TSetPapirForm* GetSetPapirForm();
void SetPapirFormFelszabaditas();
// Shows the picker on the part; how it closed.
TValasztasEredmeny SetPapirValasztasEredmeny(TDataSet* Tag, TDataSet* Gep, Tpapirmodositvedett Mod);
// True on "OK", and after a remnant written into the part.
bool SetPapirValasztas(TDataSet* Tag, TDataSet* Gep, Tpapirmodositvedett Mod);
// Without machine: at 6042 the full picker, elsewhere without the cutting
// group and prices.
bool SetPapirValasztasGepNelkul(TDataSet* Tag, Tpapirmodositvedett Mod);

}  // namespace SetPapir
