#pragma once
// Saving a delivery note: the head, the lines and the pallets as values,
// checked and written inside the caller's transaction. The editor, the
// pallet station and the tests call it alike:
//
//     SzallitoMentes::TMentett m;
//     {
//         TPgTransaction tr(GlobalPgConnection.data());
//         m = SzallitoMentes::Mentes(tr, szallito);
//         tr.Commit();
//     }
//     m.Utomuveletek(QString());   // the print, the attachment folder
//
// The writes: the head, each line with the relative update of its
// instruction, the subcontract order, the finished-goods receipt and the
// pallet states; the job-bag states; the number; the pallet register, the
// EUR pallet movements and the automatic messages. The questions (which
// job bags move, the pallet counts) are the caller's and come in the value.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/mezotabla.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TDataSet;
class TPgTransaction;

namespace SzallitoMentes {

// The head: the columns of szallito a note is made with.
struct TFej {
    int Cegkod = 0;   // 0: none (numbered by the key)
    QString Taska;
    int Partner = 0;
    TDateTime Kelt = 0;   // 0: none
    int Tipus = 1;
    QString Ceg, Isz, Varos, Utca, Adoszam, SzallfOrszag;
    QString EdiGln;   // szallf_EDI_GLNkod
    QString Szallito, Fuvarozonev, Atvette;
    int Userkod = 0;
    bool Sajat = false, Atveteli = false;
    QString Megjegyzes, Memo, Vege, Bmargo;
    // EUR, one-way and exchanged EUR pallets; wider than the columns, so a
    // count they cannot hold is refused with a message of its own.
    qint64 Raklap = 0, Raklap2 = 0, Visszaraklap = 0;
    int Csomag = 0;   // 0: none
    TBcd Fuvar;
    int Fuvarkod = 0;   // 0: none
    TBcd Km, Postaktg;
    bool Torolt = false, Resz = false, Vissza = false;
    QString IndulasiHely, Szotar;
    int Karuszallfejkod = 0;   // 0: none
};

// A line: the columns of szallital, and the instruction it delivers on.
struct TTetel {
    int Diszpo = 0;   // szallit.kod; 0: none
    QString Taska;    // the job bag's number
    int Taskakod = 0;
    QString Nev;
    TBcd Db;
    QString Me, Memo;
    TDateTime Hatarido = 0;   // 0: none
    int Forgatas = 0, Koteg = 0;
    qint64 Raklapdb = 0;
    int Raklapkod = 0;
    bool Raklapos = false;
    qint64 Kertdb = 0;
    int Taskacikk = 0;   // the job-bag article line; 0: none
    double EkaerSuly = 0, RegiEsuly = 0, EkaerErtek = 0;
    bool Ekaeres = false;
    QString Vtsz;
    bool Kruda = false;
    TBcd Ear, Netto, Afa;
    int Belyegzokod = 0;   // 0: none
};

// A pallet the note is made from.
struct TPaletta {
    int Kod = 0;
    int Raklapkod = 0;
    int Diszpo = 0;
    TBcd RaklaponDb;
};

// A pallet kind of the pallet register with the counts handed over and
// taken back.
struct TRaklapTipus {
    int Kod = 0;
    QString Nev;
    int Cikk = 0;
    qint64 Oda = 0, Vissza = 0;
};

struct TSzallito {
    TFej Fej;
    std::vector<TTetel> Tetelek;
    std::vector<TPaletta> Palettak;
    // Booked in the pallet register (with the register on).
    std::vector<TRaklapTipus> Raklapok;
    // The job bags the caller agreed to move to the delivered state; each
    // moves only when no open customer delivery of it is left after the
    // note, and only forward.
    QList<int> AllapotTaskak;
    // The installation's caption dictionary for the line texts.
    QStringList Szotar;
};

struct TMentett {
    int Szam = 0;           // szallito.szam
    int Szallitoszam = 0;   // the printed number
    QList<int> AllapotTaskak;   // the job bags moved
    // After the commit: the job bags' cached rows, the print (PdfFajl
    // empty: on the printer), the attachment folder. Never undoes the note.
    void Utomuveletek(const QString& PdfFajl, bool Nyomtatas = true) const;
};

// The largest pallet count a note takes (the columns are integer).
inline constexpr qint64 MaxRaklap = 2147483647;

// The caption with its translation from the dictionary's name=value lines
// ("Cikkszám\\Art."), the fixed English ones on family 1; the caption alone
// when the dictionary has none.
QString Angolul(const QString& Felirat, const QStringList& Szotar);

// The print of a stored note (Pdf: into the file named); unassigned,
// nothing is printed.
extern std::function<void(int Szam, const QString& PdfFajl)> SzallitoNyomtatasProc;

// The job bags of the lines whose last open customer delivery this note
// completes, and whose state is below the delivered one (the job bags the
// editor asks about); none for a note of type 3 and above.
QList<int> AllapotJeloltek(const TSzallito& Sz);

// Checks, then writes the note inside Tr, joining it. Raises on any
// refusal or failure with the note's, or the receipt's, own message; the
// caller's transaction object then rolls back everything written.
TMentett Mentes(TPgTransaction& Tr, const TSzallito& Sz);

// The head alone, not numbered yet (autolog type 14); its key.
int FejIras(TPgTransaction& Tr, const TFej& Fej);
// One line of note Szam.
void TetelIras(TPgTransaction& Tr, int Szam, const TTetel& T);

// The fields of the head and of a line: the columns they are written to,
// and the editor's data-set fields of them.
const MezoTabla::TTabla<TFej>& FejMezok();
const MezoTabla::TTabla<TTetel>& TetelMezok();
// The line fields a note of other goods edits, in its order: those of
// TetelMezok() it has, and the bar code it reads.
const MezoTabla::TTabla<TTetel>& EgyebTetelMezok();

// The values of a head or line data set with the columns' names (fields
// missing or empty take the values' defaults).
TFej FejAdatbol(TDataSet* D);
TTetel TetelAdatbol(TDataSet* D);
// Every line of the data set from its first, the cursor left past the
// last; the controls bound to it are told once, at the end.
std::vector<TTetel> TetelekAdatbol(TDataSet* D);
// The head's values into the data set's fields of the same names.
void FejAdatba(const TFej& Fej, TDataSet* D);
void TetelAdatba(const TTetel& T, TDataSet* D);

}  // namespace SzallitoMentes
