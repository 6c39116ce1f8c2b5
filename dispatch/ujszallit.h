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
    // The closing; Pdf asks for a PDF file in place of the print. True when
    // the note was stored.
    bool SzallitoLezaras(bool Pdf);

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
    int FTaska = 0;      // the job bag the note was started for (szam)
    int FPartner = 0;
    int FSablon = 0;
    int FBelyegzoPartner = 0;   // the stamp partner of a type-6 note at 107
    TcxStyle* styleKozepKitty = nullptr;
};

namespace UjSzallit {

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

// The print of a stored note (Pdf: into the file named); unassigned,
// nothing is printed.
extern std::function<void(int Szam, const QString& PdfFajl)> SzallitoNyomtatasProc;

}  // namespace UjSzallit
