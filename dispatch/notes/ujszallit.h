#pragma once
// The delivery-note editor ("Új szállítólevél"): a note made from a
// customer's open dispatch instructions, or from built pallets, its lines
// composed from the instructions, and the closing that stores the note with
// everything that follows from it in one transaction: the number, the lines,
// the delivered quantities, the subcontract orders, the finished-goods
// receipt, the job-bag states, the pallet states and bookings, the EUR pallet
// movements and the automatic messages. Questions and checks come first; the
// print, the attachment folder and the rest follow the commit. Silent mode
// shows nothing and answers with the closing's real result.

#include "dispatch/notes/szallitomentes.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ujszallit.h"

#include <QStringList>

#include <functional>
#include <vector>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGridDBTableView;
class TcxStyle;
class QMenu;
class TPgTransaction;
class TTervixQuery;

namespace DiszpoTekercsek {
struct TTekercs;
}  // namespace DiszpoTekercsek

class TUjSzallitForm : public TTervixDevExForm, public Ui::TUjSzallitForm {
    Q_OBJECT
public:
    explicit TUjSzallitForm(QObject* AOwner = nullptr);
    ~TUjSzallitForm() override;

    // The head, the job bags and the template for instruction Diszpo.
    void StartSzallito(int Diszpo, bool Csendes);
    // One line from the current row of Diszpo (a szallit row); a refusal is
    // a message and adds nothing.
    void AddTDiszpo(TDataSet* Diszpo, bool Palettabol);
    // The caption made bilingual by the template's dictionary.
    QString Angolul(const QString& Felirat) const;
    // The fallback unit weight of the current line from the job bag's job.
    void RegiEgysegsulyBeallitas(int Taska);
    // The closing: the questions, then the note saved by the delivery-note
    // save in one transaction, then the print (Pdf: a PDF file in its
    // place), the quality forms and the return. True when the note was
    // stored; a failed save raises with its message.
    bool SzallitoLezaras(bool Pdf);
    // The note as the editor holds it: head, lines, pallets, pallet kinds.
    SzallitoMentes::TSzallito SzallitoErtek();

    void btnFelveszClick();
    void btnMindetClick();
    // The head's partner from the partner picker; its delivery addresses;
    // the receiver offered as a new contact of the partner.
    void btnPartnerClick();
    void btnCimekClick();
    void btnTorzsbeClick();
    // The reels of the current line picked for its requested quantity; the
    // editor keeps them, the closing stores nothing of them.
    void btnTekercsekClick();
    void btnTorlesClick();
    void btnMegsemClick();
    // The job bag picked in "Táska:": its open instructions and delivery memo.
    void TaskaValasztas();
    // The template picked: its dictionary, its closing text when it has one.
    void SablonValasztas(int Sablon);
    // "Kelt:" today plus Nap days.
    void KeltBeallitas(int Nap);
    // The receiver combo: the head partner's contact names.
    void FillAtvettenevek();
    // The read-only delivery memos of the job bag and its customer.
    void SetSzallMemotext();
    // The line-text menu: "Mind" and the article lines of job bag Taska.
    void FillPopup(int Taska);
    // The partner's invoicing GLN code, refused while a delivery address has one.
    void btnSzamlazasiGlnClick();
    // The carrier and its contact from the partner-and-contact picker.
    void btnFuvarozoClick();

    // The note is made from pallets: the quantities stay as the pallets hold.
    bool FPalettakbol = false;
    int _lastSzam = 0;
    bool _Csendes = false;
    QStringList SzotarSL;
    std::vector<DiszpoTekercsek::TTekercs> TTekercsek;

    TClientDataSet* Szallito = nullptr;
    TClientDataSet* T_Szallital = nullptr;
    TClientDataSet* mdPalettak = nullptr;
    TClientDataSet* Raklapok = nullptr;
    TTervixQuery* SQL = nullptr;
    TTervixQuery* Diszpo2 = nullptr;
    TTervixQuery* Sablonok = nullptr;
    TTervixQuery* Felhasznalok = nullptr;
    QMenu* pmKelt = nullptr;
    QMenu* pmTetelSzoveg = nullptr;
    TDataSource* dsSzallito = nullptr;
    TDataSource* dsTetel = nullptr;
    TDataSource* dsDiszpo2 = nullptr;
    TDataSource* dsSQL = nullptr;
    TcxGridDBTableView* tvDiszpo = nullptr;
    TcxGridDBTableView* tvTetelek = nullptr;

private:
    void Diszpo2Nyitas();
    // The closing's steps: the questions and checks before the save, the
    // work after its commit.
    bool KotelezoAdatok();
    bool RaklapokBekerese();
    void AllapotKerdesek(SzallitoMentes::TSzallito& sz);
    void IndulasiHelyMegjegyzese();
    void Nyomtatas(SzallitoMentes::TMentett& m, bool Pdf);
    void MinosegiUrlapok(int tipus, int partner, int szam);
    int FTaska = 0;      // the job bag the note was started for (szam)
    int FPartner = 0;
    int FSablon = 0;
    int FBelyegzoPartner = 0;   // the stamp partner of a type-6 note at 107
    TcxStyle* styleKozepKitty = nullptr;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvTetelek_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                      TcxStyle*& St);
    void on_T_Szallital_AfterScroll(TDataSet*);
    void FormClose(QObject*, TCloseAction&);
    void on_edTetelMemo_customContextMenuRequested(const QPoint& Hely);
    int on_TervixTaskaBtn2_GetTaskaszam();
    void on_btnFrissites_clicked();

    // The constructor's steps.
    TDataSource* Forras(TDataSet* d, const char* Nev);
    void AdatkeszletekLetrehozasa();
    void RacsokBeallitasa();
    void ListakEsMenuk();
    void MezokLathatosaga();
};

namespace UjSzallit {

// What a line made of an instruction asks its caller: whether the
// instruction is on the note already (refused), and the pallets picked for
// it (their quantity and count; false: no line). Unset: neither.
struct TTetelOpciok {
    std::function<bool(int Diszpo)> MarSzerepel;
    std::function<bool(int Diszpo, double& Db, int& Raklap)> Palettak;
};
// The line of instruction row D (a szallit row) for head Fej: its quantity,
// pallets, name and text by the installation's customs; the head takes the
// instruction's receipt mark and, on a stamp note at 107, the order's
// freight. False after a message: no line.
bool DiszpoTetel(TDataSet* D, SzallitoMentes::TFej& Fej, const QStringList& Szotar, SzallitoMentes::TTetel& T,
                 const TTetelOpciok& O = {});
// The fallback unit weight of a line of Db pieces from job bag Taska's job
// (0: none).
double RegiEgysegsuly(int Taska, double Db);

// The head a note of instruction row D starts with, for the partner the
// job-bag list gives; its template (the partner's, else AlapSablon) with
// the template's dictionary, and the stamp partner of a type-6 note at 107.
struct TFejKezdet {
    SzallitoMentes::TFej Fej;
    QStringList Szotar;
    int Sablon = 0;
    int BelyegzoPartner = 0;
};
TFejKezdet DiszpoFej(TDataSet* D, int Partner, int AlapSablon);
// The default delivery-note template (0: none).
int AlapSablon();
// The job bags that can deliver on a note of instruction row D: the
// subcontractor's for a type-3 instruction with an order, else the
// partner's.
void TaskaListaBeallitas(TTervixQuery* Q, TDataSet* D, int Partner);
// The head of a note of instruction Diszpo, as the editor starts it; false
// after a message.
bool SzallitoDiszpobol(int Diszpo, SzallitoMentes::TSzallito& Sz);
// One note of pallet rows (the columns of palettak and raklapondb), as the
// editor makes it: one line per instruction; false for none.
bool SzallitoPalettakbol(TDataSet* Palettak, SzallitoMentes::TSzallito& Sz);
// Closes a note built without the editor: the job bags it completes move,
// the save in a transaction of its own, then the print and the folder.
// False when it has no line; a failed save raises.
bool CsendesLezaras(SzallitoMentes::TSzallito& Sz, int& Szam);

// The note of instruction Diszpo: the editor, or silently the closing.
// Silent: true when the note was stored; otherwise true when the editor
// was closed by a successful closing.
bool UjSzallitoDiszpobol(int Diszpo, bool Csendes);
// One note from pallet rows (the columns of palettak and raklapondb, the
// quantity on the pallet); Szam gets the note's number. False for none.
bool UjSzallitoPalettakbol(TDataSet* Palettak, int& Szam, bool Csendes);
// The silent note of one pallet taken into finished goods.
bool UjKeszaruBeszalitasPalettabol(int Paletta);

// The note's head in memory: the columns of szallito, none required (the
// table's defaults fill what is left empty).
TClientDataSet* SzallitoFej(QObject* Owner);
// Stores the head row Fej inside Tr, not numbered yet; autolog type 14.
// The key.
int SzallitoFejIras(TPgTransaction& Tr, TDataSet* Fej);
// Draws the printed number of note Szam inside Tr (per company, or the
// key) and stores it; the company's counter stays locked until Tr ends, so
// the callers draw it as their last write but the pallet bookings.
int SzallitoSzamozas(TPgTransaction& Tr, int Szam, int Cegkod);
// Stores the current line of Tetel for note Szam: the columns szallital
// also has, the text Memo and the instruction Diszpo (0: none).
void SzallitoTetelIras(TPgTransaction& Tr, TDataSet* Tetel, int Szam, const QString& Memo, int Diszpo);

// The contact names of a partner, sorted: the receivers a note offers.
QStringList AtvevoNevek(int Partner);

// The user's switch that asks before a note is closed: key
// "SzallitoLezarasRakerdez" of the user's switches ("userparams" of the
// local settings file), off when absent.
bool LezarasRakerdez();

// The value of Nev in name=value lines (case ignored); Nev itself when absent.
QString SzotarErtek(const QString& Nev, const QStringList& Szotar);

// The print of a stored note (the delivery-note save's).
using SzallitoMentes::SzallitoNyomtatasProc;

}  // namespace UjSzallit
