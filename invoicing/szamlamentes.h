#pragma once
// Saving a new invoice or proforma: the editor's head and lines as values,
// the checks that may stop the save, the write inside the caller's
// transaction (number under the parameter row lock, head, lines, totals by
// the one rounding, job-bag states, the partner's debt, the follow-up steps
// queued), and the queue of follow-up steps run after the commit.
//
//   TervixSzamlaMentes::TMentett m;
//   {
//       TPgTransaction tr(GlobalPgConnection.data());
//       m = TervixSzamlaMentes::Mentes(tr, szamla);
//       tr.Commit();
//   }
//   TervixSzamlaMentes::UtomunkaFeldolgozas();
//
// The caller's lines are only read: a failed write leaves them as they were.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/mezotabla.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TPgConnection;
class TPgTransaction;

namespace TervixSzamlaMentes {

struct TFej {
    bool Proforma = false;
    // 3 normal, 1 advance, 2 partial, 5 correcting (6 proforma is set here)
    int Tipus = 3;
    int Cegkod = 1;
    int Partner = 0;
    QString Nev, Adoszam, CsoportAdoszam;
    int Orszagtipus = 0;
    QString Isz, Varos, Cim;
    TDateTime Kelt = 0, Teljesites = 0, Fizetes = 0;
    int Fizmod = 2;
    QString Dev = QStringLiteral("HUF");
    TBcd Arfolyam = TBcd(1);
    QString Megjegyzes, Bank, Iban, Swift;
    // The remark and the closing text printed on the invoice.
    QString Memo, Zaro;
    QString Szekhely, Cg, IsoOrszagkod;
    // The buyer's bank (installations that print it).
    QString PartnerBankNev, PartnerBankSzam;
    // The accounting date (0: none).
    TDateTime SzamvitelDatum = 0;
    // The invoice belongs to a web-shop order.
    bool Tirvalesk = false;
    int Szotar = 0;
    QString Kapcsoltszamla;  // number of the corrected or cancelled invoice
    bool Storno = false;
    // The typed number of the installations that type their numbers.
    QString BeirtSzamlaszam;
    // The e-invoice flag and state chosen before saving (outgoing only).
    bool ESzamla = false;
    int ESzamlaAllapot = 0;
    // The editor's reporting decision: -1 none (the invoice is not reported
    // online), 0 not to be reported, 1 to be reported; with its reason.
    int NavFeladas = -1;
    QString NavIndok;
    // The paper copies chosen in the editor, kept with the print step; -1
    // none chosen (the step takes the parameters' count).
    int NyomtatasPeldany = -1;
};

struct TSor {
    int Tipus = 0;   // 0 ordinary, 1 product fee, 2 advance, 3 deduction of an advance
    QString Taska, Nev, Vtsz, Me;
    TBcd Db, Netto, Eng, Felar, Afa;
    QString NavAdomentesId;
    int Adattipus = 0;
    QString Adat, Jel, Kontir, Khkod;
    // The serial-number range of a marked line (0: none).
    qint64 Szamtol = 0, Szamig = 0;
    // The item category (0: none) with its name, and the article number.
    int Kateg = 0;
    QString Kategnev, Cikkszam;
    // The product category (0: none).
    int Termekkategoria = 0;
    // The job bag's waiting item the line was made of (szamla.kod, 0:
    // none): the invoice takes it off the waiting list.
    int Varakozo = 0;
};

// A job bag of the lines with what the save does to it.
struct TTaskaLezaras {
    QString Taskaszam;
    int Szam = 0;
    bool Lezar = false;
    bool TaskaEngLezar = false, SzallitasEngLezar = false;
    // What the closing list shows (an invoice's rows only, but the title
    // and the state name).
    QString Cim, Allapotnev;
    qint64 Szamlazni = 0, Mostani = 0, Szamlazva = 0, Szallitva = 0, Atveve = 0;
    // The quantity of the job bag's first job ("Táskán").
    qint64 Taskan = 0;
    // The states of the to-dos "Táska engedély" (8) and "Szállítás
    // engedély" (9); -1 without one.
    int TaskaEngedely = -1, SzallitasEngedely = -1;
};

// An attachment of the new invoice: a local file or a link.
struct TCsatolmany {
    QString Nev, Fajl, Memo, Usernev;
    TDateTime Ido = 0;
};

struct TSzamla {
    TFej Fej;
    std::vector<TSor> Sorok;
    // Written to the attachment table with the invoice (kind "KSZ").
    std::vector<TCsatolmany> Csatolmanyok;
    std::vector<TTaskaLezaras> Taskak;
    // The user has already accepted an issue date earlier than the last
    // invoice's (the question before the write).
    bool KorabbiKeltElfogadva = false;
    // Writes of other subsystems that belong to the invoice (the link of an
    // imported delivery note), run on the save's connection inside its
    // transaction with the new head's key; a raise undoes the whole save.
    std::vector<std::function<void(TPgConnection* Kapcsolat, int SzamfoKod)>> TranzakcioLepesek;
};

struct TMentett {
    int Kod = 0;
    QString Szamlaszam;
    bool Proforma = false;
    TBcd Netto, Afa, DNetto, DAfa;
    QStringList Naplo;
};

// The head's and the lines' fields: the editor's data sets (TSzamfo,
// TKSzamal) are made from them, the editor's values read through them, and
// the rows of szamfo and szamal written through them. The head's columns of
// the save's own figures (number, type, totals, user) and the remark, which
// the row keeps on one line, are written by the save itself.
const MezoTabla::TTabla<TFej>& FejMezok();
const MezoTabla::TTabla<TSor>& SorMezok();

// The job bags of the ordinary lines, one row each: the quantity of this
// invoice in pieces, the quantities invoiced and delivered before, whether
// it can be closed (invoiced before + now reaches the quantity to invoice)
// and whether its permission to-dos are to be ticked.
std::vector<TTaskaLezaras> LezarandoTaskak(const TSzamla& Sz, QStringList& Naplo);

// The checks before the write, with their questions (go on: true). The
// messages are the editor's; a stop has been shown to the user already.
bool Ellenorzes(const TSzamla& Sz, QStringList& Naplo);

// The pre-check of the accounting posting (installations 1, 111, 1111 and
// 142): the first line whose tariff code is empty, missing from or
// ambiguous in the register (on family 1 also a line of quantity or gross
// 0) is named and the user asked whether to stop; true: go on.
bool KonyveloiFeladasElellenorzes(const TSzamla& Sz, QStringList& Naplo);
// The first error of that pre-check (empty: none).
QString KonyveloiFeladasHiba(const TSzamla& Sz, QStringList& Naplo);

// The line pre-check of installations 325 and 485: raises to stop (the
// currency "Ft" is replaced by "HUF" and the save aborted).
void TetelElellenorzes(TSzamla& Sz);

// The attachments before the write: a link must point to the maker's web
// site; a file must open for reading and not be empty. Raises with the
// first failure.
void CsatolmanyEllenorzes(const TSzamla& Sz);

// The credit check applies: a payment mode other than 1, 3 and 4 and not
// an advance invoice.
bool KintlevosegEllenorzesKell(const TSzamla& Sz);
// The lines' HUF net and VAT, each rounded up to a whole number.
void KintlevosegSzamitas(const TSzamla& Sz, qint64& Netto, qint64& Afa);

// The last issue date of the company's invoices, and the question when the
// new one is earlier (no stop; the answer is kept in KorabbiKeltElfogadva).
bool KeltEllenorzes(TSzamla& Sz);

// The write inside the caller's transaction. Raises (and the caller's
// rollback gives the number back) on any failure: a line with a 0 % rate
// and no exemption code, an issue date earlier than the last invoice's of
// the company found under the lock and not accepted, a taken number.
TMentett Mentes(TPgTransaction& tr, const TSzamla& Sz);


// The name of this workstation, as the queue records who queued a step.
QString Munkaallomas();

// The follow-up steps of saved outgoing invoices, in this order.
extern const QStringList UtomunkaTipusok;
using TUtomunka = std::function<void(int SzamfoKod)>;
// Handlers by kind, registered at start-up by the subsystems that do the
// work; an empty handler removes it. Kinds without a handler stay queued.
// Egyszer: the step calls an outside service; it is marked done before it
// runs, outside any transaction, so that its own records commit before the
// call and a crash never repeats it (a failure is kept on the step).
void Regisztral(const QString& Tipus, TUtomunka Munka, bool Egyszer = false);
// A handler that works inside the step's transaction, handed to it: its
// writes and the done mark commit or roll back together.
using TUtomunkaTranzakcioban = std::function<void(TPgTransaction& Tr, int SzamfoKod)>;
void RegisztralTranzakcioban(const QString& Tipus, TUtomunkaTranzakcioban Munka);
// Runs the pending steps with a handler, oldest invoice first and in step
// order within one invoice, each in its own transaction with its row
// locked; the handler's writes and the done mark commit together. A failing
// step keeps its message (also added to Hibak), stays pending and holds
// back the later steps of its invoice. With a key only that invoice's
// steps run; without, the steps queued by this user at this workstation
// (and those queued by no one). Nothing inside an open transaction.
// Returns the steps done.
int UtomunkaFeldolgozas(int SzamfoKod = 0, QStringList* Hibak = nullptr);

// The automatic event of a new invoice (code 14 "Új számla") or proforma
// (code 15 "Új proforma számla").
void UjSzamlaAutoEsemeny(int Kod, bool Proforma);

}  // namespace TervixSzamlaMentes
