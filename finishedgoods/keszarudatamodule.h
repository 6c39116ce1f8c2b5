#pragma once
// The finished-goods data layer: the shared data module with its code lists
// and lookups, and the one road by which finished-goods stock changes.
// A stock change is a voucher head, then one line per package movement,
// each line booking the item's stock row relatively under its row lock.
// Every routine that writes works inside the caller's open transaction or,
// when none is open, in one of its own: head, lines, package rows and stock
// rows of one operation stand or fall together, and no routine ends a
// transaction it did not begin.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class TClientDataSet;
class TDataSet;
class TTervixMultiStringList;
class TTervixQuery;
class TPgTransaction;

class TKeszaruData : public QObject {
    Q_OBJECT
public:
    explicit TKeszaruData(QObject* AOwner = nullptr);
    ~TKeszaruData() override;

    // Code lists (kod, nev, stilus).
    TClientDataSet* mdRendelesStatusz = nullptr;
    TClientDataSet* mdLeltarFejStatus = nullptr;
    TClientDataSet* mdKarucikkstatusz = nullptr;
    TClientDataSet* dmKaruSzallitoTipus = nullptr;
    TClientDataSet* mdBeszallitoiRendelesStatusz = nullptr;
    TClientDataSet* mdBeszerzesStatusz = nullptr;
    TClientDataSet* mdKaruRaklapTipus = nullptr;
    TClientDataSet* mdKaruCsomagolas = nullptr;

    // Read-only lookups; _lookupKaruCsomag stays closed until a form opens it.
    TTervixQuery* lookupKaruCikk = nullptr;
    TTervixQuery* lookupKaruRaktar = nullptr;
    TTervixQuery* lookupKaruRakhely = nullptr;
    TTervixQuery* lookupKaruRakhely2 = nullptr;
    TTervixQuery* lookupKaruMozgasTipus = nullptr;
    TTervixQuery* _lookupKaruCsomag = nullptr;
    TTervixQuery* lookupFizMod = nullptr;
    TTervixQuery* lookupDobozok = nullptr;

    // The named queries of the finished-goods lists.
    TTervixMultiStringList* smslBelsoListak = nullptr;

    bool LehetNegativRaktarKeszlet() const { return FLehetNegativRaktarKeszlet; }
    int _AutomataRaktarKod() const { return FAutomataRaktarKod; }
    int _AutomataRakhelyKod() const { return FAutomataRakhelyKod; }

    // The default store / location of intake; raise when not set.
    int _AlapertelmezettRaktar() const;
    int _AlapertelmezettRakhely() const;

private:
    void DataModuleCreate();
    TClientDataSet* Kodlista(const QString& Nev, const QVector<std::tuple<int, QString, QString>>& Sorok);

    bool FLehetNegativRaktarKeszlet = false;
    int FAutomataRaktarKod = 0;
    int FAutomataRakhelyKod = 0;

    // The constructor's steps.
    void Lekerdezesek();
    void BelsoListak();
    void Kodlistak();
};

namespace keszarudatamodule {

// A code list's rows: code, name, style.
using TKodlistaSorok = QVector<std::tuple<int, QString, QString>>;
// The order states and the item states of the finished goods.
const TKodlistaSorok& RendelesStatuszok();
const TKodlistaSorok& KarucikkStatuszok();
// A code list as a data set (kod, nev, stilus) owned by the owner, for a
// window that shows codes by their names without the data module.
TClientDataSet* KodlistaAdatok(QObject* Owner, const QString& Nev, const TKodlistaSorok& Sorok);

// The shared data module, created on the first call.
TKeszaruData* KeszaruData_Peldany();
// Frees the shared instance (end of the program, tests).
void KeszaruData_Felszabaditas();

// The last scrapping reason entered (the package list's default).
QString& UtolsoSelejtezesiOk();

// Movement types the routines rely on.
inline constexpr int MozgasBeszallitas = 1;
inline constexpr int MozgasKiszallitas = 2;
inline constexpr int MozgasAtcsomagolas = 3;
inline constexpr int MozgasAthelyezes = 4;
inline constexpr int MozgasSelejtezes = 5;
inline constexpr int MozgasAtarazas = 7;
inline constexpr int MozgasAtminosites = 8;

// --- The stock core ---------------------------------------------------------
// A new voucher head; its key. Raises "A bizonylatfej létrehozása nem sikerült!".
int UjKeszaruBizonylatFej(int aMozgasTipus, const QString& aTaskaszam, const QString& aSzallito,
                          const QString& aMegjegyzes, double aRogzitve, const QString& aSzamlaszam);
// A new voucher line booking the item's stock; its key. Location 0 takes the
// package's store and location.
int UjKeszaruBizonylatTetel(int aBizFej, int aCikk, int aCsomag, int aRakhely, int aRaktar, double aMennyiseg,
                            double aKiutalasValtozas, bool aEllenorzes, int aListaarDb, double aBeszarHuf,
                            double aListaarHuf);
// The same two inside the caller's transaction: a clash with another
// workstation raises in the program's words, the caller's rollback undoes
// the rest.
int UjKeszaruBizonylatFej(TPgTransaction& aTr, int aMozgasTipus, const QString& aTaskaszam, const QString& aSzallito,
                          const QString& aMegjegyzes, double aRogzitve, const QString& aSzamlaszam);
int UjKeszaruBizonylatTetel(TPgTransaction& aTr, int aBizFej, int aCikk, int aCsomag, int aRakhely, int aRaktar,
                            double aMennyiseg, double aKiutalasValtozas, bool aEllenorzes, int aListaarDb,
                            double aBeszarHuf, double aListaarHuf);
// The voucher lines of one item on several packages at one location, written
// as given (a location of 0 is not looked up: the packages' own place must
// be the one given) by one statement in the given order, their log lines one
// by one, the item's stock booked once with the summed quantities; the
// lines' keys in that order.
QVector<int> UjKeszaruBizonylatTetelek(int aBizFej, int aCikk, const QVector<int>& aCsomagok, int aRakhely,
                                       int aRaktar, const QVector<double>& aMennyisegek, bool aEllenorzes,
                                       int aListaarDb, double aBeszarHuf, double aListaarHuf);
// One line of UjKeszaruBizonylatSorok, the arguments of UjKeszaruBizonylatTetel.
struct TKeszaruTetelSor {
    int Cikk = 0, Csomag = 0, Rakhely = 0, Raktar = 0;
    double Mennyiseg = 0, Kiutalas = 0;
    int ListaarDb = 1;
    double BeszarHuf = 0, ListaarHuf = 0;
    // False: the line's list-price count and prices are left empty.
    bool Arak = true;
};
// The lines of one voucher by one statement in the given order (a location
// of 0 takes the package's store and location), their log lines one by one,
// each item's stock booked once with its summed quantities and allocation
// changes, the items in the order of their first line; the lines' keys in
// that order.
QVector<int> UjKeszaruBizonylatSorok(int aBizFej, const std::vector<TKeszaruTetelSor>& aSorok, bool aEllenorzes);
// Changes the item's stock row relatively under its row lock, creating the
// row on first use; raises when a check fails.
bool KeszaruCikkKeszletModositas(int aCikk, bool aEllenorzes, double aMennyiseg, double aKiutalas);
// Rebuilds the item's stock row from its active packages and their active
// allocations, under the row's lock, nested in the caller's transaction.
// False after a logged error (its work undone, the caller's transaction
// still usable).
bool KeszletUjraszamolas(TPgTransaction& aTr, int aCikk);
// The same in a transaction of its own (refused inside an open one).
bool KeszletUjraszamolasCikk(int aCikk);
// Deletes a voucher's lines and head in a transaction of its own (refused
// inside an open one); false after a logged error.
bool _TELJESBIZONYLATTORLES(int aBizFej);

bool Keszaru_Raktar_Zarolt();
// Whether a package lies in a high-bay location.
bool Karucsomag_Magasraktarban(int aCsomag);
// With batch-level stock: the package has an active high-bay movement-plan
// row, a putaway (aBetarolas) or a retrieval.
bool Karucsomag_MozgasTervben(int aCsomag, bool aBetarolas);
// The package whose number (or zero-padded key) is the text.
bool IsKeszaruCsomag(const QString& aCsomagszam, int& vKod);
bool KaruAlapertelmezettRaktarRakhely(int& vRaktar, int& vRakhely);
bool KaruLeltarFolyamatban(bool aUzenet, int aPartner);
bool KaruLeltarFolyamatbanPartnerek(bool aUzenet, const QVector<int>& aPartnerek);

QString IntArrayVesszovel(const QVector<int>& aLista);
// The list as a bound array parameter ("{1,2,3}") for "= any(cast(:p as integer[]))".
QString IntTomb(const QVector<int>& aLista);
QString CsomagszamKifejezes(const QString& aSzamMezo, const QString& aKodMezo);
// The shown number of a package: its own number, else its key in 8 digits.
QString CsomagSzamSzoveg(const QString& aCsomagszam, int aKod);

// --- Intake, scrapping, repricing, moves, splits ---------------------------------
// Each booking is an operation as a value and a routine that joins the
// caller's transaction: it checks before it writes, raises with its own
// Hungarian message, and leaves the rollback to the caller's object. A clash
// with another workstation (deadlock, serialization failure) is raised in
// the program's words, never the server's.
//
// Every finished-goods booking takes its row locks in this one order, so two
// bookings of the same goods wait for each other instead of deadlocking:
//   1. the delivery note's head, then the customer order's head;
//   2. pallets, in key order;
//   3. packages, in key order (CsomagokZarolasa);
//   4. allocation-log rows;
//   5. customer-order lines;
//   6. the item's stock rows, last, in key order (a voucher line books its item).
// A check reads the figures it guards in a statement after the lock, never
// inside the locking statement (whose sub-selects see the rows as they were
// before the wait).

// The largest quantity and price a booking takes: four-decimal rounding is
// exact up to here.
inline constexpr double MaxMennyiseg = 1e11;

// Intake into new packages: one package, or one per pallet.
struct TBeszallitas {
    int Cikk = 0;
    int Raktar = 0, Rakhely = 0;   // either below 1: the default store and location
    double Mennyiseg = 0;
    double Beszar = 0;             // purchase price per price unit
    QVector<int> Palettak;         // empty: one package of Mennyiseg
    int BeszallitoPartner = 0;
    QString KulsoMegrendelesszam, CsomagVonalkod, Szallito, Taskaszam, Megjegyzes;
    QString SorszamElotag;
    qint64 SorszamTol = 0, SorszamIg = 0;
};
// The key of the (last) package made.
int Beszallitas(TPgTransaction& aTr, const TBeszallitas& aMit);

struct TAtarazas {
    QVector<int> Csomagok;
    QString Megjegyzes;
    double UjAr = 0;
};
// The key of the repricing voucher.
int Atarazas(TPgTransaction& aTr, const TAtarazas& aMit);

struct TSelejtezes {
    QVector<int> Csomagok;
    QString Ok;
    double Mennyiseg = 0;   // used when one package is given; else each whole
};
// The key of the scrapping voucher.
int Selejtezes(TPgTransaction& aTr, const TSelejtezes& aMit);

struct TAthelyezes {
    QVector<int> Csomagok;
    int CelRakhely = 0;
};
// The key of the move voucher.
int Athelyezes(TPgTransaction& aTr, const TAthelyezes& aMit);

// A package split into new ones whose quantities add up to its own.
struct TBontas {
    struct TUj {
        QString Csomagszam;   // empty: none
        double Mennyiseg = 0;
        int Raktar = 0;       // below 1: the store of the location
        int Rakhely = 0;
    };
    int Csomag = 0;
    QVector<TUj> Ujak;
    QString Megjegyzes;
};
// The key of the last new package.
int Bontas(TPgTransaction& aTr, const TBontas& aMit);

// Locks the packages in key order (the third step of the lock order) and
// refuses, with "A kijelölt csomagok nem találhatóak!", a list that names a
// package that does not exist or an empty list.
void CsomagokZarolasa(const QVector<int>& aCsomagok);
// Refuses a quantity that is not a finite number above 0 and at most
// MaxMennyiseg, with aUzenet.
void MennyisegEllenorzes(double aMennyiseg, const QString& aUzenet);
// The store of an existing location; refuses an unknown location and one
// of another store than a given one (aRaktar above 0).
int RakhelyRaktara(int aRaktar, int aRakhely);

// The same bookings by their names, each in a transaction of its own
// (nested in the caller's when one is open).
// Intake: 0 when nothing was taken in (the reason logged).
int KeszaruBeszallitas(int aCikk, int aRaktar, int aRakhely, double aMennyiseg, double aBeszar,
                       const QVector<int>& aPalettak, int aBeszallitoPartner, const QString& aKulsoMegrendelesszam,
                       const QString& aCsomagVonalkod, const QString& aSzallito, const QString& aTaskaszam,
                       const QString& aMegjegyzes, const QString& aSorszamElotag, qint64 aSorszamTol,
                       qint64 aSorszamIg);
// Repricing: raises with nothing written.
int KaruCsomagAtarazas(const QVector<int>& aCsomagok, const QString& aMegjegyzes, double aUjAr);
// Scrapping: true when every package was scrapped; raises with nothing written.
bool KeszaruCsomagSelejtezes(const QVector<int>& aCsomagok, const QString& aOk, double aMennyiseg);
// Move, then the inter-store note asked unless aNeKerdezzen: 0 after an
// error (logged) with nothing written; an unknown target raises.
int Keszaru_Csomag_Mozgat(const QVector<int>& aCsomagok, int aCelRakhely, bool aNeKerdezzen);
QString KaruCikkMegnevezes(int aCikk, bool aCikkszam2, bool aSzamlazando);
// The intake notification to the user group of option "KESZARUBESZALLITAS_UZENETCSOPKOD".
void KeszaruBeszallitasUzenet(const QString& aSzoveg, const QString& aTaskaszam);

// The inter-store delivery note of a move voucher and its preview (the
// delivery-note routines); unassigned, no note is made.
extern std::function<int(int aBizFej)> UjRaktarkoziSzallitoProc;
void RaktarkoziSzallitoNyomtatasProc(int aSzallFej);

// --- Customer orders ---------------------------------------------------------------
// The number of a new order by option "def_karu_rendelfej_szam_mod"; Ma is
// today (the server date when 0).
QString KaruRendel_UjMegrendelesSzam(int aKod, int aPartner, int aEltolas, double aMa = 0);
// Saves the order's number inside the caller's transaction: format 0 draws
// the next free number under the partner's lock and the unique key.
QString KaruRendel_MegrendelesSzamMentes(TPgTransaction& aTr, int aKod, int aPartner);
// The same in a transaction of its own (refused inside an open one).
QString KaruRendel_MegrendelesSzamMentes(int aKod, int aPartner);
// The numbers of new orders of one partner, already written, saved in the
// caller's transaction as KaruRendel_MegrendelesSzamMentes saves them one
// after the other in the order given (each counts the ones before it), by
// one read of the taken numbers and one update. Their numbers.
QStringList KaruRendel_MegrendelesSzamokMentese(TPgTransaction& aTr, const QList<int>& aKodok, int aPartner);
// Recounts the order's state from its lines and keeps its dispatch row in the
// caller's transaction; raises on failure.
void DiszpoSync(TPgTransaction& aTr, int aKod, int aAutoKod);
// The same in a transaction of its own (refused inside an open one): a
// failure is shown, nothing is written and the answer is false.
bool DiszpoSync(int aKod, int aAutoKod);
QString KodlistaCaseKifejezes(const QString& aKifejezes, TDataSet* aLista, const QString& aKodMezo,
                              const QString& aAlias, const QString& aNevMezo);

// --- Delivery notes --------------------------------------------------------------
// What the delivery-note data dialog asks for a new note.
struct TKaruSzallitoAdatok {
    QString Megjegyzes;
    int Raklap = 0;
    int Raklap2 = 0;
    int VisszaRaklap = 0;
    int Fuvar = 0;
    // The pallet counts of an installation of family 1 (kod, nev, oda,
    // vissza, cikk), booked with the note; none elsewhere.
    std::shared_ptr<TDataSet> Raklapok;
};
// The number of a finished-goods delivery note: "K", the year, the head key in 8 digits.
QString KeszaruSzallitoSzam(int aEv, int aKod);
// A new head from the order or, for an inter-store note, the move voucher;
// its key. Runs in the caller's transaction.
int _UjKeszaruSzallitoFej(int aRendelfej, int aBizFej, const QString& aSzoveg);
// The note of the order's active allocations in one transaction: head and
// number, lines, the stock voucher, each allocation delivered (its package
// lowered by the delivered pieces and closed at 0, the order line moved on)
// and the order's dispatch row. The head key; raises with nothing written.
int KeszaruSzallitoKeszites(TPgTransaction& aTr, int aRendelfej, const TKaruSzallitoAdatok& aAdatok);
// The same in a transaction of its own (refused inside an open one).
int KeszaruSzallitoKeszites(int aRendelfej, const TKaruSzallitoAdatok& aAdatok);
// Asks the note's data and makes it (the preview prints it from temporary
// tables and writes nothing; it returns false).
bool UjKeszaruSzallitoEhhez(int aRendelfej, int& vSzallFej, bool aElonezet);
// The data of the order's new note asked with the order's comment and
// freight as defaults; false when nothing is allocated (told) or the
// dialog was cancelled; with aRaklapok an installation of family 1 then
// asks the pallet counts (cancelled: false).
bool KeszaruSzallitoAdatok(int aRendelfej, TKaruSzallitoAdatok& vAdatok, bool aRaklapok);
// The incoming lines of a move voucher to ship, open, in the option's order.
std::unique_ptr<TTervixQuery> RaktarkoziSzallitoTetelek(int aBizFej);
// The inter-store note of a move voucher in one transaction: head, number,
// the lines of aTetelek and the voucher's link to the note; the head key.
// Raises with nothing written, also when the voucher has a note already.
int RaktarkoziSzallitoKeszites(TPgTransaction& aTr, int aBizFej, TDataSet* aTetelek);
// The same in a transaction of its own (refused inside an open one).
int RaktarkoziSzallitoKeszites(int aBizFej, TDataSet* aTetelek);
// Shows the voucher's lines for confirmation and makes the note; true
// when the user confirmed and the note was made.
bool UjRaktarkoziSzallito(int aBizFej, int& vSzallFej, QObject* aOwner);

// What the checks of a delivery from an order found and the user agreed
// to: the allocated packages of its open lines, those to take off a
// high-bay putaway or retrieval list, and whether they are to be picked.
struct TSzallitoraTerv {
    QVector<int> Csomagok, Betarolasbol, Kitarolasbol;
    bool Bontas = false;
};
// The checks of "Szállítóra", read-only and in their order: high-bay
// places, lists and locks and the picking (with package-level stock), the
// unit prices, unpaid proformas, the job bags' delivery permissions.
// Raises the refusals; false when a question was answered no or a
// permission is missing (told).
bool SzallitoraEllenorzes(int aRendelfej, TSzallitoraTerv& v);
// The removals from the high-bay lists, the picking splits, the note of
// aAdatok and the closing of the finished lines, with the order's dispatch
// row, in one transaction. The note's key; raises with nothing written.
int SzallitoraKeszites(int aRendelfej, const TSzallitoraTerv& aTerv, int aAutoKod, const TKaruSzallitoAdatok& aAdatok);
// Opens the print queries of a note on the given tables and hands them to
// the delivery-note report.
void Keszaru_Szallitolevel_Nyomtatas(int aSzallFej, const QString& aFejTabla, const QString& aTetelTabla, bool aNyomtat);

// --- The lists of an order ----------------------------------------------------------
// Each list is an open read-only data set with its captions and hidden
// columns set, and a routine that shows it in the data-set viewer. Every
// value enters the SQL as a bound parameter.
// The order's proformas: those with a line whose text begins with an item
// number of the order and holds ", " and the order number.
std::unique_ptr<TTervixQuery> KaruRendelProformak(int aRendelfej);
// The order's invoices: those of its delivery notes and the final invoices
// of its proformas.
std::unique_ptr<TTervixQuery> KaruRendelSzamlak(int aRendelfej);
// The quoted, comma-separated final-invoice numbers of the order's
// proformas; true when there is any.
bool KaruRendelKapcsoltSzamlak(int aRendelfej, QString& vSzoveg);
// The quoted, comma-separated numbers of the order's proformas that are not
// reversed and whose final invoice is missing or not fully paid.
bool KaruRendelFizetetlenProformak(int aRendelfej, QString& vSzoveg);
// The order's active allocation-log rows (named query "kiutalasinaplo_megrendeles").
std::unique_ptr<TTervixQuery> KaruRendelKiutalasok(int aRendelfej);
// The raw materials the order's lines need.
std::unique_ptr<TTervixQuery> KaruRendelAlapanyagok(int aRendelfej);
// Open orders of the item that need the raw-material article; vCim the caption.
std::unique_ptr<TTervixQuery> KaruMegrendelesekAlapanyagSzerintLista(int aCikk, int aKaruCikk, QString& vCim);
// Orders below state 30 holding the item; vCim the caption.
std::unique_ptr<TTervixQuery> KaruMegrendelesekKeszarucikkSzerintLista(int aKaruCikk, QString& vCim);
// The message about a closed finished-goods dispatch row; empty when the row is not found.
bool KeszaruDiszpoLezarvaSzoveg(int aSzallit, QString& vSzoveg);

// The finished-goods delivery notes of the order, and the viewer of a
// note list with its actions (preview, print, note text).
std::unique_ptr<TTervixQuery> KaruRendelSzallitolevelekLista(int aRendelfej);
void KaruSzallitoListaMutatas(TDataSet* aLista, QObject* aOwner);
void KaruRendelSzallitolevelek(int aRendelfej, QObject* aOwner);
// "Megjegyzés...": the note text of the row's note, with its history.
void SzallitolevelMegjegyzesModositas(QObject* aAdathalmaz);

bool KeszaruMegrendeles_ProformaLista(int aRendelfej);
bool KeszaruMegrendeles_SzamlaLista(int aRendelfej);
void KaruRendelKiutalasiNaplo(int aRendelfej);
void KaruRendelAlapanyagSzukseglet(int aRendelfej, QObject* aOwner);
void KaruMegrendelesekAlapanyagSzerint(int aCikk, int aKaruCikk, QObject* aOwner);
void KaruMegrendelesekKeszarucikkSzerint(int aKaruCikk, QObject* aOwner);
// The preview buttons of the proforma and invoice lists: the row's key
// (0 when it cannot be read) to the outgoing-invoice preview.
void _KaruRendelProformaMegtekint(QObject* aAdathalmaz);
void _KaruRendelSzamlaMegtekint(QObject* aAdathalmaz);

// --- Prepared queries, list actions, high-bay tests --------------------------
// A read-only query on the SQL, prepared, with its date parameters asked
// ("datum" a day, "tol" with "ig" a period); false when cancelled or
// failed (logged, the query freed).
bool GetPreperedQuery(const QString& aCaption, const QString& aSQL, std::unique_ptr<TTervixQuery>& vQuery);
bool GetPreperedQuery(const QString& aCaption, std::unique_ptr<TTervixQuery>& vQuery);
// The named query of the library with its parameters bound, not opened.
// Raises "Eltérő paraméter és érték párok!" for unequal lists.
bool GetPreperedQueryByName(const QString& aNev, const QStringList& aParamNevek, const QVariantList& aErtekek,
                            std::unique_ptr<TTervixQuery>& vQuery);
bool Karucsomagok_Magasraktarban(const QVector<int>& aCsomagok);
bool Karucsomagok_MagasraktarbanLista(const QVector<int>& aCsomagok, QString& vSzoveg);
bool Karucsomagok_MozgasTervben(const QVector<int>& aCsomagok, bool aBetarolas);
// Some package holds more than its active allocations.
bool KaruCsomagok_ReszbenKiutalva(const QVector<int>& aCsomagok);
// The stock of the item (0: of every item) by location.
std::unique_ptr<TTervixQuery> KaruListaReszletek(int aCikk);
// List actions on the dataset of the selected row.
bool listaCsomagok(QObject* aAdathalmaz);
// The item key of the row: karucikkkod, else kod; raises without both.
int _keszaruCikkKulcs(QObject* aAdathalmaz);
void _keszaruCikk(QObject* aAdathalmaz);
// The row's package (csomagkod) put on the high-bay retrieval list
// (package-level stock only), the row's dataset refreshed.
void _KitarolasraVarKiListara(QObject* aAdathalmaz);
// The order of the row (rendeleskod; rendelfej) in the order form; the
// row's dataset refreshed after a change.
void _KitarolasraVarMegrendeles(QObject* aAdathalmaz);
void _SzallitasraVar_Megrendeles(QObject* aAdathalmaz);
// The notes of the row's order (a query with rendelfej).
void _SzallitasraVar_Feljegyzesek(QObject* aAdathalmaz);
// The allocation of the row's item (cikk) to its order line (kod) of order
// rendelfej; after a change the dispatch row follows and the row refreshes.
void _SzallitasraVar_Kiutalas(QObject* aAdathalmaz);
// The stock register on the row's raw-material article (kod), and the
// orders of the row's item (karucikkkod) by that raw material.
void _alapanyagCikk(QObject* aAdathalmaz);
void _alapanyagRendelesek(QObject* aAdathalmaz);

// --- Prices ---------------------------------------------------------------------------
bool KaruArlista_Letezik();
double KaruCikkPartnerAr(int aCikk, int aPartner);
bool KaruCikkArlista(int aCikk, TClientDataSet*& vLista, QObject* aOwner = nullptr);
bool Beszerzesi_Koltseg_Megallapitasa(double aMennyiseg, const QString& aTaskaszam, double& vEgysegKtg,
                                      QString& vHiba);

}  // namespace keszarudatamodule
