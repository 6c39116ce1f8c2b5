#pragma once
// TVirelBizonylatForm: the voucher editor of the customer-variant stock.
// For one movement the user fills the head, picks articles from a
// searchable list and adds lines (new packages on intake, chosen packages
// otherwise), edits a line and the part that stays in stock, sees totals
// with serial-continuity warnings, and closes the voucher after the serial
// ranges were checked against each other and against the packages in
// stock. The customer-variant generator saves it; the checks of stale
// packages and of serial overlaps run once more inside the save, under its
// locks.

#include "framework/tervixformdevexunit.h"
#include "ui_virelbizonylat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;
class TBizonylatGenerator;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class Tdm_VirelBizonylat;
class TcxDBDateEdit;
class TcxDBLookupComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TSorszam {
public:
    int Kod = 0;
    int Cikk_Kod = 0;
    int Egyseg_Kod = 0;
    QString s1, s2;
};

class TVirelBizonylatForm : public TTervixDevExForm, public Ui::TVirelBizonylatForm {
    Q_OBJECT
public:
    explicit TVirelBizonylatForm(QObject* AOwner = nullptr);
    ~TVirelBizonylatForm() override;

    bool Beallitas(int aMozgas_Kod, int aPartner_Kod, bool aKell_Valasztas);
    void Mentes();

    // Handlers (also what the tests drive).
    void FormShow();
    void KeresesModValtozas();
    void KeresesSzovegValtozas();
    void NevElejenValtozas();
    void KeresesBillentyu(int& Key);
    void KeresesElhagyasa();
    void btnCikktorzsClick();
    void btnSzuresClick();
    void btnSzuresTorlesClick();
    void btnFelveszClick();
    void btnMennyisegClick();
    void btnLokacioClick(bool Maradek);
    void btnMegjegyzesClick(bool Maradek);
    void btnSorszamClick();
    void btnRSorszamClick();
    void btnTorlesClick();
    void btnTeljesTorlesClick();
    void btnPartnerClick();
    void TaskaExit();
    void lInfoClick();
    void btnLezarClick();
    void btnEldobClick();
    void Osszesitesek_Frissitese();

    TTervixQuery* Cikk = nullptr;
    TTervixQuery* q_ktghely = nullptr;
    TTervixQuery* q_egyseg = nullptr;
    TTervixQuery* q_ell = nullptr;
    TClientDataSet* c_cikksum = nullptr;
    TClientDataSet* c_summe = nullptr;
    TDataSource *dsCikk = nullptr, *dsKtghely = nullptr, *dsFej = nullptr, *dsTetel = nullptr, *dsCikkSum = nullptr,
                *dsSumMe = nullptr;

    TcxGridDBTableView *tvCikk = nullptr, *tvTetelek = nullptr, *tvCikkSum = nullptr, *tvSumMe = nullptr;

    int Mozgas_Kod() const { return FMozgas_Kod; }
    int Irany() const { return FIrany; }
    const QString& KeresoMezo() const { return FKeresoMezo; }
    TBizonylatGenerator* BizonylatG() const { return FBizonylatG; }
    TDataSet* Tetelek() const;
    TDataSet* Fej() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Bevet_Tetelek_Felvitele(double P);
    void Kiadas_Tetelek_Felvitele(double P);
    void Cikk_Egysegar_Beallitasa(int aCikk, double P);
    void Cikk_Keresese(const QString& Szoveg);
    void Cikk_Lista_Nyitasa();
    void Kereso_Ertek_Visszairasa();
    // The checks of "Lezár" that the save repeats under its locks: false
    // with the message (empty: stop without one), the line concerned made
    // current.
    bool Csomag_Valtozatlan(QString& Hiba);
    bool Sorszamok_Rendben(QString& Hiba);
    void Zarolas_Utani_Ellenorzes();
    bool Lezaras_Ellenorzesek();
    void Osszesites_Csoportositva(TDataSet* Forras, TClientDataSet* Cel, const QStringList& Kulcsok);

    int FMozgas_Kod = 0;
    int FIrany = 0;
    TBizonylatGenerator* FBizonylatG = nullptr;
    QString FKeresoMezo;
    QString FSzuroCsoport;
};

namespace VirelBizonylat {

// Opens the editor for a new voucher of the movement (one editor at a
// time); true when the voucher was closed and saved. Errors of the save
// reach the caller.
bool Bizonylat_Szerkesztese(int aMozgas_Kod, int aPartner_Kod, bool aKell_Valasztas);
// True while an editor exists, is showing and its window is visible.
bool Szerkeszto_Lathato();

// The dialogs the editor opens that belong to other units of the customer-
// variant stock and the register; each is assigned by the unit that builds
// it. Unassigned, the dialog counts as cancelled.
//
// The package dialog over an in-memory package record (cikk_kod, mennyiseg,
// eredeti_mennyiseg, lokacio_kod, megjegyzes, sorsz_tol, sorsz_ig, egysegar)
// with the record in edit: vAr the unit price in and out, vBontas the split
// size out (-1 none). Posts the record on OK.
extern std::function<bool(int aCikkKod, int aMozgasKod, TDataSet* aEgyseg, bool aLokacio, bool aBeszerzes,
                          bool aMennyisegEsSorszam, double& vAr, double& vBontas, bool aBontas,
                          double aKezdoMennyiseg)>
    Uj_Egyseg_Megnyitas;
// The serial dialog: quantity, whether it may change, the range as texts,
// whether an empty range is allowed.
extern std::function<bool(int& vMennyiseg, bool aMennyisegModosithato, QString& vTol, bool aUresEngedett,
                          QString& vIg)>
    Sorszam_Szerkesztes;
// The package chooser of an article (mix mode 1, no quantity required):
// the packages already on the voucher are offered no more; the chosen
// package codes come back.
extern std::function<bool(int aCikkKod, const QStringList& aMarFelvett, int aCelRaktarTipus,
                          QStringList& vValasztottak)>
    Csomagok_Kivalasztasa;
// The location picker limited to a warehouse kind, preset and returning
// the code.
extern std::function<bool(int aRaktarTipus, int& vLokacioKod)> Lokacio_Valasztas;
// The article picker and the stock-items register shown modally (the
// register's current article comes back).
extern std::function<bool(int& vCikkKod)> Cikk_Valasztas;
bool CikkekForm_Megjelenites(int& vCikkKod);

}  // namespace VirelBizonylat
