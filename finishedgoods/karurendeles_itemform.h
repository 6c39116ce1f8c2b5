#pragma once
// The finished-goods customer order: the user transitions (customer
// acceptance of an offer, release and approval and their revocations), the
// routines that create, open and copy orders, the discard of an order the
// opener saved, and the proforma prepared from an order.
//
// Every routine that writes more than one row writes head, lines, number,
// history and dispatch row in one transaction: a failure leaves no half
// order and consumes no order number.

#include "framework/tervixformdevexunit.h"
#include "ui_karurendeles_itemform.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TTvxRekordZarolo;
class TcxGridDBTableView;
class TcxStyle;

namespace karurendeles_itemform {

bool KaruRendeles_UgyfelElfogadta(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_Engedelyezes(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_EngedelyezesVisszavonas(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_Jovahagyas(int aKod, QWidget* aOwner = nullptr);
bool KaruRendeles_JovahagyasVisszavonas(int aKod, QWidget* aOwner = nullptr);
// The vehicle of the order's dispatch row; 0 when it has none.
int KaruRendeles_DiszpoAuto(int aKod);

// --- Openers and creation ---------------------------------------------------------
// A new order (or offer) in the order form; partner 0 lets the user choose.
// True when the form closed with OK; vKod is then the order, else -1.
bool KaruRendeles_ItemAppend(int& vKod, QWidget* aOwner, int aPartner, bool aAjanlat, const QString& aPartnerPO);
// The order in the order form under its record lock; true when the form
// closed with OK or something was saved through a button.
bool KaruRendeles_ItemEdit(int aKod, QWidget* aOwner);
// A copy of the order: the head in state 5 dated now with the lead time in
// whole days and a new number, its lines in state 5 without prices.
bool KaruRendeles_ItemCopy(int& vKod, int aForras, QWidget* aOwner);
// One order with one line of a bulk-intake row; raises when the item is
// missing, before anything is written.
bool KaruRendeles_Uj(int& vKod, int aPartner, int aCikk, qint64 aSorszamIg, qint64 aSorszamTol,
                     const QString& aSorszamElotag, const QString& aPartnerPO, const QDateTime& aKelt,
                     double aMennyiseg);
// An order of the finished-goods articles of a job bag (taska.szam); the
// new order opens in the order form. Errors are shown; false then.
bool KaruRendeles_Taskabol(int& vKod, int aTaskaSzam, QWidget* aOwner);

// The copy of the order's head and lines in one transaction; the new key.
int KaruRendeles_Masolas(int aForras);
// Discards an order the opener saved: its active allocations reversed, the
// dispatch row kept, head and lines marked 40, in one transaction.
void KaruRendeles_Elvetes(int aKod);


// --- Proforma ---------------------------------------------------------------------------
// The proforma prepared from an order: the head values and the lines as the
// invoice editor takes them (Netto, VTSZ, DB, AFA, Nev, ME, KATEG,
// TASKATEG_KOD, kategnev).
struct TKaruProforma {
    TKaruProforma();
    ~TKaruProforma();
    int Partner = 0;
    int Orszagtipus = -1;
    QDateTime Teljesites;
    QString Megjegyzes;
    // Appended to the editor's memo: the product-fee texts, each after a CR.
    QString MemoKiegeszites;
    std::unique_ptr<TClientDataSet> Tetelek;
};
// Prepares the proforma of the order; raises "A megrendelés nem található!"
// without order lines.
std::unique_ptr<TKaruProforma> KaruRendeles_ProformaAdatok(int aRendelfej);
// Prepares the proforma and shows it in the invoice editor; true with the
// invoice key when the user saved it.
bool KaruRendeles_Proforma(int aRendelfej, int& vSzamlaKod);

}  // namespace karurendeles_itemform

// The order form ("Készáru megrendelés"): the head with its partner,
// addresses and dates and the grid of its lines. The order is held under
// its record lock while the form edits it; a second editor is refused with
// the holder's name.
class TfrmKaruRendeles_Item : public TTervixDevExForm, public Ui::TfrmKaruRendeles_Item {
    Q_OBJECT
public:
    explicit TfrmKaruRendeles_Item(QObject* AOwner = nullptr);
    ~TfrmKaruRendeles_Item() override;

    // Key > 0 opens the order (copy key -1: read-only); key 0 appends a new one.
    void Init(int aKod, int aMasolando);
    // Posts the head (a new one gets its number in the same transaction);
    // true when the order has a key.
    bool SaveData();
    bool KotelezoMezokEllenorzese();
    void GombokBeallitasa();
    // Which line cells edit: none of an approved order; the price, the
    // discount and the comment, and the quantity while nothing of the line
    // is allocated, delivered or closed.
    void CellaSzerkeszthetoseg();
    // Fills the head from fPartner (address, contact, delivery, account manager).
    void PartnerAdatokBetoltese();
    void Ujratoltes();

    void btnOKClick();
    void btnMegsemClick();
    void btnTetelUjClick();
    void btnTetelTorlesClick();
    void btnTetelLezarClick();
    void btnTetelKiutalClick();
    void btnTetelCikkClick();
    void btnProformaClick();
    void btnVisszaigazolasClick();
    void btnElfogadottClick();
    void btnEngedelyezClick();
    void btnJovahagyasClick();
    // The note of the allocated stock after every check, printed; the
    // preview of the note that would be made.
    void btnSzallitoraClick();
    void btnSzallitoElonezetClick();
    // The partner's delivery addresses; the chosen one goes into the head.
    void btnCimClick();
    // Picks or creates a contact of the partner: its name and first phone
    // (else the partner's) into the head.
    void btnKontaktClick();
    // The carrier from the partner register: its company and contact.
    void btnFuvarozoClick();
    void btnFeljegyzesekClick();
    // The names of the partner's contacts, one a line, into the contact combo.
    void FillAtvettenevek();
    // The vehicle chosen for the order's dispatch row (0: none).
    int ValasztottAuto() const;

    TTervixQuery* qData = nullptr;
    TTervixQuery* qTetelek = nullptr;
    // The partners, for the partner's name.
    TTervixQuery* qLookupPartner = nullptr;
    TDataSource* dsData = nullptr;
    TDataSource* dsTetelek = nullptr;
    TcxGridDBTableView* cxgListaDBTableView1 = nullptr;

    int SelectedKey = 0;
    bool VoltValtozas = false;
    bool UjRendeles = false;
    bool UjAjanlat = false;
    int fPartner = 0;
    int fCikk = 0;
    QString fPartnerPO;

private:
    int StatuszAdatbazisban() const;
    // The caption, line buttons and grid by the partner's open inventory.
    void LeltarAllapot();
    void FeljegyzesGomb();
    // The required editors: pink while empty, yellow when filled.
    void KotelezoSzinek();
    void Zarolas();
    void TetelekNyitasa();
    // Runs Sql (keyed :kod = Sor) on one line in a transaction, then syncs
    // the order's instructions; no row changed raises the allocation message.
    void TetelMuvelet(const QString& Sql, int Sor);
    std::unique_ptr<TTvxRekordZarolo> FZar;
    // The vehicle combo shows (a saved order); the partner is under inventory.
    bool FAutoValaszthato = false;
    bool FLeltar = false;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_qData_AfterInsert(TDataSet* d);
    void on_qData_BeforePost(TDataSet* d);
    void on_qTetelek_AfterScroll(TDataSet*);
    void on_qTetelek_BeforePost(TDataSet* d);
    void on_btnSzallitolevelek_clicked();
    void on_btnModositasok_clicked();

    // The constructor's steps.
    void AdatkeszletekLetrehozasa();
    void TetelekRacs();
    void ListakEsMezok();
    void GombokBekotese();
};
