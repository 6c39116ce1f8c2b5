#pragma once
// The editor of a new outgoing invoice or proforma ("Számlázás"): the head
// prepared from the partner in memory, the lines entered, reordered,
// discounted and converted to HUF in memory, and the whole written only by
// "Lezár" through the invoice save, in one transaction.
//
//   TDataSet *fej, *tetelek;
//   if (UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, partner)) {
//       UjSzamla::UjSzamlaFormPeldany()->PrepareSzamfo(fej, 3, partner);
//       ... append lines to tetelek ...
//       if (UjSzamla::UjSzamlaFormPeldany()->ShowModal() == mrOk)
//           kod = UjSzamla::UjSzamlaFormPeldany()->UtolsoSzamlakod;
//   }

#include "framework/tervixformdevexunit.h"
#include "invoicing/szamlamentes.h"
#include "ui_ujszamla.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TClientDataSet;
class TNerivok_AdatObjektum;
class TDataSet;
class TDataSource;
class TField;
class TcxGridDBTableView;
class TTervixQuery;

class TUjSzamlaForm : public TTervixDevExForm, public Ui::TUjSzamlaForm {
    Q_OBJECT
public:
    explicit TUjSzamlaForm(QObject* AOwner = nullptr);
    ~TUjSzamlaForm() override;

    TClientDataSet* TSzamfo;    // the head being written, one row
    TClientDataSet* TKSzamal;   // its lines, ordered by sor
    TClientDataSet* TaskaLezaras;   // the job bags of the lines while saving
    TClientDataSet* TempFajlok;     // the attachments, written with the invoice
    TClientDataSet* c_mentes;       // staging table of the item-list files
    TDataSource *dsSzamfo, *dsKSzamal, *dsFizmod, *dsSablon;
    TTervixQuery* Fizmodok;
    TTervixQuery* Szamlasablon;
    TcxGridDBTableView* gvSzamla;

    bool ProformaSzamla = false;
    bool Proformabol = false;
    int UtolsoSzamlakod = 0;
    int TetelSorszam = 1;
    bool Ez_HelyesbitoSzamla = false;
    int Helyesbitett_Szamla_Kod = 0;
    bool Sablon_Havi_Mod = false;
    bool Fizetesi_Mod_Elofixalva = false;
    bool Szallitobol_Fog_Keszulni = false;
    bool Szallitobol_Fog_Keszulni_EDI = false;
    // The due-date base (0 by the settings, 1 issue date, 2 fulfilment
    // date, 3 end of the month).
    int FizhatMod = 0;
    // A partner's delivery note to invoice (not owned): copied in at the
    // showing, linked to the invoice by its save.
    const TNerivok_AdatObjektum* NerivokAdat = nullptr;
    // Writes of the caller that belong to the next save (run inside its
    // transaction with the new head's key); cleared with the form.
    std::vector<std::function<void(TPgConnection* Kapcsolat, int SzamfoKod)>> MentesLepesek;

    void FormReset();
    void PrepareSzamfo(TDataSet* Szamla, int Szt, int Part);
    void FillPartnerAdatok(TDataSet* Szamla, int Part);
    void Helyesbito_Szamla_Info_Torlese();
    void FormShow();
    void FormClose();
    // The first activation of each showing: the buyer's name cleaned for
    // the report (told, not asked) and the posting folder checked on 427.
    void FormActivate();
    // F12 unlocks the issue date; Enter outside a memo moves to the next
    // control, Shift+Enter to the previous.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // The web-shop box: on installations 1, 111 and 1111 shown, disabled, as
    // the head's tirvalesk says; hidden elsewhere.
    void WebshopJelzes();
    // The product-category field and column, shown when categories are in
    // use, the field listing the categories by name.
    void TermekkategoriaMezok();
    // A click on the caption "VTSz" opens the tariff register.
    bool eventFilter(QObject* watched, QEvent* e) override;
    // "Csatolt": the attachment list; the caption counts them in bold.
    void btnFajlokClick();
    // "Megnéz": the new invoice previewed as it stands (IBAN, the reference
    // text on one line, the template's dictionary text).
    void BitBtn3Click();
    // The job bag typed for the entry line brings its name, quantity to
    // invoice, unit price and tariff code.
    void TszExit();
    // The delivery notes and the invoices of the current line's job bag.
    void btnSzallitasokClick();
    void btnSzamlakClick();
    // "Számlák" bold and red while saved invoice lines carry the current
    // line's job bag.
    void SzamlakJelzes();
    // The internal number of the current line's job bag (-1: none).
    int TervixTaskaBtn1GetTaskaszam() const;
    // A delivery note's number added to the reference text after its label.
    void SzallitoszamSzamlara(const QString& Szallitoszam);
    void btnKontirClick();
    // "Cikkszám módosítása" (5074): an article of the extra item master
    // brings its number, name and tariff code; none chosen, the number may
    // be cleared.
    void CikkszamValasztas();
    // "Cikkek" (107): a stamp article into the entry fields.
    void BelyegzoValasztas();
    // "Törzsadatok": the typed unit joins the users' unit list.
    void btnMeTorzsClick();
    // The line templates in their editor, the name list refilled after.
    void btnSablonokClick();

    // Head handlers.
    void FizmodComboClick();
    void deTeljesitesExit();
    // "MNB árfolyam teljesítés napján": the central bank's rate of the
    // fulfilment date (1 for HUF).
    void btnTeljesitasArfolyamClick();
    void TeljesitesHonapJelzes();
    void BitBtn6Click();   // "Közv."
    void BitBtn7Click();   // "Szállító."
    void SetSablonVege(int Kod);
    void SetIBAN();
    // The bank combo lists the own bank accounts.
    void SajatBankLista();

    // Line handlers.
    void FelveszClick();
    void BitBtn4Click();   // "Módosítás"
    void BitBtn5Click();   // "Törlés"
    void BitBtn8Click();   // "Engedmény"
    void btnFelClick();
    void btnLeClick();
    void btnHUFraClick();
    void ArExit();
    void BrArExit();
    void NEVExit();
    // The names of the line templates into the name list.
    void SablonSzovegek();
    // The discount lines of a percent: after the current line, or after
    // every line.
    void EngedmenySorok(const TBcd& Szazalek, bool MindenTetelre);

    // The buyer's name cleaned for the tax authority's report; with
    // Kerdez the user decides whether to go on (true: go on).
    bool PartnerNevTisztitas(bool Kerdez);
    // The chosen own account in another currency while an account of the
    // invoice's currency exists asks (true: go on).
    bool BankDevEllenorzes();
    // The partner's debt with this invoice's HUF net and VAT (each rounded
    // up) passes its credit limit.
    static bool KintlevosegTullepes(const TervixSzamlaMentes::TSzamla& Sz);
    // "Lezár": the checks, the write, the follow-up steps; closes with OK.
    void BitBtn1Click();
    void BitBtn2Click();
    // The job bags of an invoice's lines shown for the user to choose which
    // ones to close and whose permission to-dos to tick (none: nothing).
    void TaskaLezarasValasztas(std::vector<TervixSzamlaMentes::TTaskaLezaras>& Taskak);
    // The reporting check of the in-memory invoice while the NAV group is
    // shown (else nothing to submit, no error, no warning): its reasons and
    // errors go into the group's memo.
    void NAVEllenorzes(bool Mentes, bool& Bekuldes, bool& Hiba, QString& Figyelmeztetes, QString* Indok = nullptr);
    // The same without the save flag, the warning in the red label.
    void NAVEllenorzesFrissites();
    // The head and lines as the save takes them.
    TervixSzamlaMentes::TSzamla SzamlaAdatok() const;
    // The sums shown under the lines, in the invoice currency.
    TBcd NettoOsszesen() const;
    TBcd BruttoOsszesen() const;

private:
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_TSzamfo_NewRecord(TDataSet* d);
    void on_TKSzamal_NewRecord(TDataSet* d);
    void on_FizhatModCombo_activated(int i);
    void on_DBLookupComboBox2_EditValueChanged(QObject*);
    void on_SpeedButton2_clicked();
    void on_DBLookupComboBox5_EditValueChanged(QObject*);
    void on_BrAr_textEdited();
    void on_db_Termekkat_activated();
    void on_btnTaskak_clicked();
    void on_b_Eloleg_clicked();
    void on_cxButton1_clicked();
    void on_cxButton2_clicked();
    void on_VTSZ_Change(TField* f);
    void on_Taskateg_kod_Change(TField* f);
    void on_dev_Change(TField* f);
    void on_b_nav_online_wiki_help_clicked();
    void on_TKSzamal_AfterPost(TDataSet* d);
    void FormCloseQuery(bool& CanClose);
    // The constructor's steps.
    void AdatkeszletekLetrehozasa();
    void VezerlokBeallitasa();
    void Bekotes();
    void TetelCalcFields(TDataSet* d);
    void TetelBeforePost(TDataSet* d);
    // The line fields the computed fields read and write, found once: the
    // computation runs at every field write of a line.
    struct TTetelMezok {
        TField *Db = nullptr, *Netto = nullptr, *Eng = nullptr, *Felar = nullptr, *Afa = nullptr, *Total = nullptr,
               *Ntotal = nullptr, *Brutto = nullptr, *Afatotal = nullptr, *Tipus = nullptr, *Tipusnev = nullptr,
               *Adattipus = nullptr, *Adatnev = nullptr, *Adat = nullptr;
    };
    TTetelMezok FTetelMezok;
    // What a posted line of this tariff code does with its exemption code:
    // Van false for a code missing from the register; Allit: set to
    // Adomentes (empty for a taxed code). While lines are appended with the
    // grid held, each code is read once.
    struct TVtszMentes {
        bool Van = false, Allit = false;
        QString Adomentes;
    };
    TVtszMentes TetelAdomentes(const QString& Vtsz);
    void ArfolyamValtozas();
    void ArfolyamKijelzes();
    void FizmodBeallitas();
    void TetelCsere(bool Fel);
    TBcd VtszAfa(const QString& Vtsz, QString* Adomentes = nullptr) const;
    void UjTetelSor();
    void CsatoltFelirat();
    void TetelFuggoMentes();
    void SorszamMezok();
    void MeLista();
    QString AktualisTaska() const;
    bool FArfolyamValtozasban = false;
    QString FBrArElotte;
    QString FSzamlakTaska;
    bool FNAVCsoport = false;
    bool FAktivalva = false;
    QHash<QString, TVtszMentes> FTartottVtsz;

    // The steps of the longer functions.
    bool MentesElottiKerdesek();
    bool NAVEllenorzesMentes(int& navFeladas, QString& navIndok);
    bool SzamlaEllenorzesek(TervixSzamlaMentes::TSzamla& sz, QStringList& naplo,
                            const std::function<void(const QString&)>& lepes);
    bool PeldanyszamValasztas(TervixSzamlaMentes::TSzamla& sz, int& valasz,
                              const std::function<void(const QString&)>& lepes);
};

namespace UjSzamla {

// The one editor of the program, made on first use.
TUjSzamlaForm* UjSzamlaFormPeldany();
// Starts a new invoice: false (with its message) when a partner without
// payment mode is refused on the installations that require one.
bool UjSzamlaLetrehozas(bool Proforma, TDataSet*& Szamfo, TDataSet*& Tetelek, int Partner);
// A new invoice or proforma of that type for the partner in the editor;
// true when it was saved.
bool UjSzamlaSzerkesztes(int Partner, int Tipus, bool Proforma);

// The accounting code of a product category for a partner's country type
// (empty without one).
QString TermekkategoriaKontir(int Orszagtipus, int Termekkategoria);

// An own bank account of the invoicing company.
struct TSajatBank {
    QString Nev, Dev, Iban, Swift;
};
// The own bank accounts, given by the bank-account register when it is
// built; unassigned there are none.
extern std::function<std::vector<TSajatBank>()> SajatBankokProc;
// The discount dialog: the percent and "Minden tételre"; false on cancel.
bool EngedmenyDialogProc(TBcd& Szazalek, bool& MindenTetelre);
// Product categories are in use (the posting switch of the job-bag
// invoicing, given when it is built); unassigned, they are not.
extern std::function<bool()> TermekkategoriaHasznalatProc;
// The posting folder check of installations 427 and 10427 (the stock
// services, given when they are built); unassigned nothing is checked.
extern std::function<void()> FeladasiKonyvtarEllenorzesProc;
// "Előlegek": the partner's open advance invoices, adding deduction lines
// to the item table (the advance invoicing, given when it is built).
extern std::function<void(int Partner, TDataSet* Tetelek)> ElolegekProc;
// The reporting subsystem's readiness check of an in-memory invoice.
struct TNAVEllenorzesEredmeny {
    bool Bekuldes = false;   // the invoice is to be submitted
    bool Hiba = false;       // blocking errors were found
    QString Figyelmeztetes;  // the warning shown in the editor
    QString IndokHibak;      // the reasons and errors for the memo
    QString Indok;           // the summary, the reason recorded with the decision
};
// A private-person partner (country type 3) with a tax number asks, by
// the report's schema version, whether to go on; true: stop.
bool MaganszemelyAdoszamKerdes(int Partner, const QString& Adoszam);

// The exchange rate of the national bank for a currency on a day, with
// the time of the quote; raises on failure.
TBcd MNBArfolyamProc(const QString& Dev, TDateTime Nap, QString& Idopont);

}  // namespace UjSzamla
