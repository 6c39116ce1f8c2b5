#pragma once
// "Új szállítás": the delivery note of a finished-goods job bag made from
// its article lines. The closing writes the note, its lines, the delivered
// quantities, the pallet movements, the job bag's dispatch marks, the stock
// issue with its requisitions and the note's number in one transaction:
// a failure leaves nothing and uses no number. The print, the return
// question and the attachment folder follow the commit.

#include "framework/tervixformdevexunit.h"
#include "platform/db/mezotabla.h"
#include "ui_ujvrszallito.h"

#include <QString>
#include <QStringList>

#include <memory>

class TClientDataSet;
class TDataSource;
class TPgTransaction;
class TTervixBizonylatGenerator;
class TTervixQuery;
class TcxGridDBTableView;

class TUjVRSzallitoForm : public TTervixDevExForm, public Ui::TUjVRSzallitoForm {
    Q_OBJECT
public:
    explicit TUjVRSzallitoForm(QObject* AOwner = nullptr);
    ~TUjVRSzallitoForm() override;

    TClientDataSet* Szallito;    // the note (the columns of szallito)
    TClientDataSet* mdTetelek;   // one line per article line
    TTervixQuery *Taskacikkek, *qSablon;
    TDataSource *dsSzallito, *dsTetelek, *dsSablon;
    TcxGridDBTableView* tvTetelek;
    int FTaska_Kod = 0;          // the job bag (internal number)
    QStringList SzotarSL;        // the chosen template's dictionary
    int FSzallitoSzam = 0;       // the note written by the closing

    // Fills the note and its lines for job bag Szam; false after a message
    // when the job bag has no article line or does not exist.
    bool Betoltes(int Szam);
    // The receivers offered: the names of the partner's contacts.
    void FillAtvettenevek();
    // The glyph beside the name: another partner's name, address and tax
    // number on the note (the note's partner stays); "Címek": one of the
    // partner's addresses.
    void btnPartnerClick();
    void btnCimekClick();
    // The glyph beside "Átvette:": the partner's contacts with the typed
    // name offered as a new one, then the names read again.
    void btnTorzsbeClick();
    // The hidden carrier button: a partner and contact picked, the carrier
    // takes the partner's name and the contact's.
    void btnFuvarozoClick();
    // "Megnéz": the note as it would be printed, from the lines to deliver.
    void btnMegnezClick();
    // "Mind", "Semmi" and "Rész:" on the current line.
    void SorMennyiseg(double Db);
    // "Szállító lezárás": checks, then writes the note; false when a check
    // refused it (the form stays open) or the writing failed.
    bool SaveData();
    // Its two halves: the checks (false after a message) and the writing
    // in one transaction (errors are raised, nothing is left written).
    bool Ellenorzes();
    void Iras();

private:
    int FBizfo = 0;
    // Where stock is kept by packages: the voucher, saved in the
    // closing's transaction, its after-steps run once that commits.
    std::unique_ptr<TTervixBizonylatGenerator> FGenerator;
    // The articles of the lines that deliver, each once, in line order.
    QList<int> Cikkek();
    void CsomagosKiadas(TPgTransaction& Tr, int Mozgas, int Partner, const QString& Megj, int Szallitoszam);
    void Maradek();

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnMind_clicked();
    void on_edResz_Exit(QObject*);

    // The steps of the longer functions.
    void DiszpokTeljesitese(TPgConnection* c, double osszesen);
    void NormalKeszletKiadas(TPgConnection* c, int mozgas, int KeszletPartner, const QString& megj);
};

namespace UjVRSzallito {

// An article line of the job bag as the window offers it for the note.
struct TCikkSor {
    int Kod = 0;   // the article line (taskacikkek)
    QString Cikkszam, Nev;
    double Rendelt = 0, Kiszallitott = 0;
    double Db = 0;   // onto this note
    double Keszlet = 0;
    int Cikk = 0, Terhelkod = 0;
    double EkaerSuly = 0;
    int Dobozban = 0;
    QString Pld, Vtsz;
    double Ar = 0;
};

// The window's line fields in their order and the members holding them; the
// quantity still to ship and the rest (empty when none) are its fields only.
const MezoTabla::TTabla<TCikkSor>& CikkSorMezok();
// The line the data set is on.
TCikkSor CikkSorAdatbol(TDataSet* D);

// The note of job bag Szam (internal number) in the window; true when it
// was closed.
bool UjVRSzallito_Megnyitas(int Szam);

}  // namespace UjVRSzallito
