/*
 * Writes a delivery note and its consequences inside the caller's transaction: head, lines,
 * delivered counts, pallet and job bag states, pallet stock and balance, and log events. Mentes
 * wraps Iras, which checks the values, locks the instructions and then books step by step. The
 * steps share TZarolt (the rows as they stood before the note), TSorEsemenyek (the events per
 * line) and TMentett (the result). Their order matters: the head insert yields the key the later
 * rows need, and the job bags are judged after the counting. FejMezok and TetelMezok drive both
 * the inserts and the copying to and from data sets.
 */
#include "dispatch/notes/szallitomentes.h"

#include "communication/followup/todolezaras.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/szallitdata.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/mezotabla.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixkeszlethibak.h"
#include "ui/guidatamodule.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include "platform/core/utf8.h"

namespace SzallitoMentes {

// Printing hook with the note's key and the PDF file name. It starts empty, and Utomuveletek tests
// it before the call, so a program that sets no hook simply prints nothing.
std::function<void(int Szam, const QString& PdfFajl)> SzallitoNyomtatasProc;

namespace {

const QString FejTabla = QStringLiteral("szallito");

// The events of a note in the lines' order.
const QString EsemenySql = QStringLiteral(
    "insert into autolog (userkod, tipus, kod, allapot) select $1, u.t, u.k, u.a from unnest($2, $3, $4) with"
    " ordinality u(t, k, a, i) order by u.i");

using TervixRovid::CR;
using TervixRovid::Ford;
using TervixRovid::Nyit;

// A key of 0 means "none" in the structures and becomes NULL in the table. Tetel turns a NULL back
// into 0 when a line is read.
QVariant Kulcs(int k)
{
    return k == 0 ? QVariant() : QVariant(k);
}

bool Csalad1() { return TNyomdaProfil::Aktualis().Csalad1(); }
bool Csalad431() { return TNyomdaProfil::Aktualis().Csalad431(); }

// A count stored in an integer column.
void RaklapSzam(qint64 Db, const QString& Mi)
{
    // Both signs are checked while the count is still 64 bits wide; Iras and RaklapKeszletIras
    // narrow such counts to int later and rely on this limit.
    if (Db > MaxRaklap || Db < -MaxRaklap)
        throw Exception(L("Érvénytelen raklapszám (") + Mi + L(": ") + QString::number(Db) +
                        L(")! Legfeljebb ") + QString::number(MaxRaklap) + L(" raklap rögzíthető."));
}

// The quantity of a line: numeric(15,2), so below 10^13 in size.
void Mennyiseg(const TBcd& Db, const QString& Nev)
{
    // The limit itself is refused on both sides: 9999999999999.99 passes, 10000000000000 does not.
    // The finiteness test comes first, so a value that is no number is refused before it is
    // compared.
    static const TBcd hatar = TBcd::FromInt64(10000000000000LL);
    if (!Db.IsFinite() || Db >= hatar || -Db >= hatar)
        throw Exception(L("Érvénytelen mennyiség! (") + Nev + L(": ") + QString::fromLatin1(Db.Text()) + L(")"));
}

// Runs in Iras before the first lock and the first write, so a refused note has changed nothing.
// The first bad value raises and its message names the line, the pallet or the head count
// concerned.
void Ellenorzes(const TSzallito& Sz)
{
    if (Sz.Tetelek.empty())
        throw Exception(L("A szállítólevélnek nincs tétele!"));
    RaklapSzam(Sz.Fej.Raklap, L("EUR raklap"));
    RaklapSzam(Sz.Fej.Raklap2, L("egyutas raklap"));
    RaklapSzam(Sz.Fej.Visszaraklap, L("kapott csere EUR"));
    for (const TTetel& t : Sz.Tetelek) {
        Mennyiseg(t.Db, t.Nev);
        RaklapSzam(t.Raklapdb, t.Nev);
        RaklapSzam(t.Kertdb, t.Nev);
    }
    for (const TPaletta& p : Sz.Palettak)
        Mennyiseg(p.RaklaponDb, QString::number(p.Kod));
    for (const TRaklapTipus& r : Sz.Raklapok) {
        RaklapSzam(r.Oda, r.Nev);
        RaklapSzam(r.Vissza, r.Nev);
    }
}

// The finished-goods receipt of a line made of article line A: unit price
// its price over the item's price unit, the pallets of the line's
// instruction. Its refusal is the closing's, with the receipt's own message.
void KeszaruBeszallitas(TPgTransaction& Tr, const TSzallito& Sz, const TTetel& T, int Szam)
{
    TPgConnection* c = Tr.Connection();
    auto a = Nyit(L("select coalesce(keszarucikkkod, 0), ar, rendszam from taskacikkek where kod = :kod"),
                  {{QStringLiteral("kod"), T.Taskacikk}});
    // An article line that is missing or has no finished-goods item gets no receipt. That is no
    // error: the rest of the note is booked as usual.
    if (a->Eof() || a->Fields()[0]->AsInteger() <= 0)
        return;
    const int cikk = a->Fields()[0]->AsInteger();
    QVector<int> palettak;
    for (const TPaletta& p : Sz.Palettak)
        if (p.Diszpo == T.Diszpo)
            palettak << p.Kod;
    // Price unit 1 when the item has none; price 0 when the line has none.
    const QVariant lad = c->QueryValue(QStringLiteral("select (select listaardb from karucikk where kod = $1)"), {cikk});
    // A missing, NULL, zero or negative price unit counts as 1, which keeps the division below
    // from dividing by zero. With a price of 1200 and a price unit of 100 the unit price is 12.
    const double listaardb = lad.toDouble() > 0 ? lad.toDouble() : 1;
    const double ar = a->Fields()[1]->IsNull() || !std::isfinite(a->Fields()[1]->AsFloat())
                          ? 0
                          : a->Fields()[1]->AsFloat() / listaardb;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(T.Taskakod);
    // The order number of the article line goes first; the job bag's own number is used where that
    // is empty and the job bag's data has such a field.
    QString rsz = a->Fields()[2]->AsString();
    if (rsz.isEmpty() && t->FindField(QStringLiteral("rendszam")))
        rsz = t->FieldByName(QStringLiteral("rendszam"))->AsString();
    keszarudatamodule::TBeszallitas b;
    b.Cikk = cikk;
    b.Mennyiseg = T.Db.ToDouble();
    b.Beszar = ar;
    b.Palettak = palettak;
    b.BeszallitoPartner = GlobalOpcioTabla()->ReadInt(QStringLiteral("def_karu_beszallito_taskabol"), 0);
    b.KulsoMegrendelesszam = rsz;
    b.Szallito = QString::number(Szam);
    b.Taskaszam = t->daTaskaszam();
    b.Megjegyzes = L("Beszállítás ") + t->daTaskaszam() + L(" számú táskából");
    // Booked through the note's own transaction, so the receipt stands or falls with the note. An
    // exception from here leaves Iras and ends the saving.
    keszarudatamodule::Beszallitas(Tr, b);
}

TPgRowValues FejSor(const TFej& f)
{
    // The inserting user is no member of TFej: FejMezok lists x_ins_user as a data set field
    // without a member, so the value is appended here by hand.
    TPgRowValues r = MezoTabla::Sor(f, FejMezok());
    r.emplace_back(QStringLiteral("x_ins_user"), TervixCommonTools::AktUserKod);
    return r;
}

TPgRowValues TetelSor(int Szam, const TTetel& t, const QString& Memo)
{
    // The instruction is added by hand because TetelMezok has no diszpokod column; there it is the
    // data set field kod. An instruction of 0 is stored as NULL.
    TPgRowValues r{{QStringLiteral("szam"), Szam}, {QStringLiteral("diszpokod"), Kulcs(t.Diszpo)}};
    // The memo comes from the caller instead of the line, in the same column position, so that a
    // stored text can differ from the edited one.
    for (TPgColumnValue& c : MezoTabla::Sor(t, TetelMezok()))
        r.push_back(c.Name == QLatin1String("memo") ? TPgColumnValue(c.Name, Memo) : std::move(c));
    return r;
}

// The stored text of a line: its weight and, for board frames, the boards.
QString TetelMemo(const TSzallito& Sz, const TTetel& t)
{
    QString memo = t.Memo;
    const double db = t.Db.ToDouble();
    // The EKAER weight wins over the older unit weight; with neither above zero the text gets no
    // weight.
    const double e = t.EkaerSuly > 0 ? t.EkaerSuly : t.RegiEsuly;
    // The trimming drops the leading line break when the line had no text of its own. For 500
    // pieces of 20 g the added text ends in "10 kg", since 500 x 20 g is 10 kg.
    if (!Csalad1() && e > 0)
        memo = (memo + CR + Angolul(Ford("Nettó terméksúly"), Sz.Szotar) + L(": ")).trimmed() + L(" ") +
               TSzallitData::TetelSulyKgSzoveg(e, db) + L(" kg");
    // Two boards for each started bundle: 1000 pieces in bundles of 300 make 3.33, rounded up to 4
    // bundles, so 8 boards. The test for a bundle size above zero also guards the division.
    if (Csalad431() && t.Kruda && t.Koteg > 0)
        memo = (memo + CR + L("+ ") + TervixUtils::EzresTagoltEgesz(2 * std::ceil(db / t.Koteg)) + L(" db deszka"))
                   .trimmed();
    return memo;
}

}  // namespace

using MezoTabla::CsakAdat;
using MezoTabla::Datum;
using MezoTabla::TNulla;

// The columns of szallito, in the table's order, and the members holding
// them; the columns the editor's data set carries but the note is not made
// with are its fields only.
const MezoTabla::TTabla<TFej>& FejMezok()
{
    // Built at the first call and shared afterwards. FejSor, FejAdatbol and FejAdatba all work
    // from it, so a column added here takes part in the insert and in the copying in both
    // directions.
    static const MezoTabla::TTabla<TFej> t = {
        CsakAdat<TFej>("szam", {ftInteger}),
        CsakAdat<TFej>("szallitoszam", {ftInteger}),
        CsakAdat<TFej>("allapot", {ftInteger}),
        {"cegkod", &TFej::Cegkod, TNulla::Ures, false, {ftInteger}},
        {"taska", &TFej::Taska, TNulla::Ertek, false, {ftWideString, 30}},
        {"partner", &TFej::Partner, TNulla::Ures, false, {ftInteger}},
        Datum("kelt", &TFej::Kelt, {ftDateTime}),
        {"tipus", &TFej::Tipus, TNulla::Ertek, false, {ftInteger}},
        {"ceg", &TFej::Ceg, TNulla::Ertek, false, {ftWideString, 200}},
        {"isz", &TFej::Isz, TNulla::Ertek, false, {ftWideString, 10}},
        {"varos", &TFej::Varos, TNulla::Ertek, false, {ftWideString, 100}},
        {"utca", &TFej::Utca, TNulla::Ertek, false, {ftWideString, 200}},
        {"adoszam", &TFej::Adoszam, TNulla::Ertek, false, {ftWideString, 30}},
        {"szallf_EDI_GLNkod", &TFej::EdiGln, TNulla::Ertek, false, {ftWideString, 20}},
        {"szallito", &TFej::Szallito, TNulla::Ertek, false, {ftWideString, 100}},
        {"fuvarozonev", &TFej::Fuvarozonev, TNulla::Ertek, false, {ftWideString, 100}},
        {"atvette", &TFej::Atvette, TNulla::Ertek, false, {ftWideString, 100}},
        {"userkod", &TFej::Userkod, TNulla::Ures, false, {ftInteger}},
        {"sajat", &TFej::Sajat, TNulla::Ertek, false, {ftBoolean}},
        {"atveteli", &TFej::Atveteli, TNulla::Ertek, false, {ftBoolean}},
        {"megjegyzes", &TFej::Megjegyzes, TNulla::Ertek, false, {ftWideMemo}},
        {"memo", &TFej::Memo, TNulla::Ertek, false, {ftWideMemo}},
        {"vege", &TFej::Vege, TNulla::Ertek, false, {ftWideMemo}},
        {"bmargo", &TFej::Bmargo, TNulla::Ertek, false, {ftWideMemo}},
        {"raklap", &TFej::Raklap, TNulla::Ertek, false, {ftInteger}},
        {"raklap2", &TFej::Raklap2, TNulla::Ertek, false, {ftInteger}},
        {"visszaraklap", &TFej::Visszaraklap, TNulla::Ertek, false, {ftInteger}},
        {"csomag", &TFej::Csomag, TNulla::Ures, false, {ftInteger}},
        {"fuvar", &TFej::Fuvar, TNulla::Ertek, false, {.Tipus = ftBCD, .Meret = 2, .Pontossag = 15}},
        {"fuvarkod", &TFej::Fuvarkod, TNulla::Ures, false, {ftInteger}},
        {"km", &TFej::Km, TNulla::UresSorban, false, {.Tipus = ftBCD, .Meret = 2, .Pontossag = 15}},
        {"postaktg", &TFej::Postaktg, TNulla::UresSorban, false, {.Tipus = ftBCD, .Meret = 2, .Pontossag = 15}},
        {"torolt", &TFej::Torolt, TNulla::Ertek, false, {ftBoolean}},
        {"resz", &TFej::Resz, TNulla::Ertek, false, {ftBoolean}},
        {"vissza", &TFej::Vissza, TNulla::Ertek, false, {ftBoolean}},
        CsakAdat<TFej>("vdatum", {ftDateTime}),
        {"indulasi_hely", &TFej::IndulasiHely, TNulla::Ertek, false, {ftWideString, 200}},
        {"szotar", &TFej::Szotar, TNulla::Ertek, false, {ftWideMemo}},
        {"szallf_orszag", &TFej::SzallfOrszag, TNulla::Ertek, false, {ftWideString, 100}},
        {"karuszallfejkod", &TFej::Karuszallfejkod, TNulla::Ures, false, {ftInteger}},
        CsakAdat<TFej>("x_ins_user", {ftInteger}),
        CsakAdat<TFej>("x_ins_date", {ftDateTime}),
        CsakAdat<TFej>("x_mod_user", {ftInteger}),
        CsakAdat<TFej>("x_mod_date", {ftDateTime}),
        CsakAdat<TFej>("letrehozva", {ftDateTime}),
    };
    return t;
}

// The lines of szallital in the editor's order. The instruction (diszpokod
// in the row) is kod in the data set and not in the table; the check mark
// and the total weight are the editor's own.
const MezoTabla::TTabla<TTetel>& TetelMezok()
{
    // Used by the single insert of TetelSor, the array insert of Iras and the copying to and from
    // data sets, so a change here reaches all of them. The field kod has no member behind it;
    // Tetel and TetelAdatba move the instruction themselves.
    static const MezoTabla::TTabla<TTetel> t = {
        CsakAdat<TTetel>("kod", {ftInteger}),
        {"taska", &TTetel::Taska, TNulla::Ertek, false, {ftString, 30}},
        {"taskakod", &TTetel::Taskakod, TNulla::UresSorban, false, {ftInteger}},
        {"nev", &TTetel::Nev, TNulla::Ertek, false, {.Tipus = ftString, .Meret = 150, .Nev = "NEV"}},
        {"db", &TTetel::Db, TNulla::Ertek, false, {.Tipus = ftFloat, .Nev = "DB"}},
        {"me", &TTetel::Me, TNulla::Ertek, false, {.Tipus = ftString, .Meret = 10, .Nev = "ME"}},
        {"memo", &TTetel::Memo, TNulla::Ertek, false, {ftMemo}},
        Datum("hatarido", &TTetel::Hatarido, {ftDateTime}),
        {"forgatas", &TTetel::Forgatas, TNulla::Ertek, false, {ftInteger}},
        {"koteg", &TTetel::Koteg, TNulla::Ertek, false, {ftInteger}},
        {"raklapdb", &TTetel::Raklapdb, TNulla::Ertek, false, {ftInteger}},
        {"raklapkod", &TTetel::Raklapkod, TNulla::UresSorban, false, {ftInteger}},
        {"raklapos", &TTetel::Raklapos, TNulla::Ertek, false, {ftBoolean}},
        {"kertdb", &TTetel::Kertdb, TNulla::Ertek, false, {ftInteger}},
        {"taskacikk", &TTetel::Taskacikk, TNulla::UresSorban, false, {ftInteger}},
        {"ekaer_suly", &TTetel::EkaerSuly, TNulla::Ertek, false, {ftFloat}},
        {"ekaer_ertek", &TTetel::EkaerErtek, TNulla::Ertek, false, {ftFloat}},
        {"ekaeres", &TTetel::Ekaeres, TNulla::Ertek, false, {ftBoolean}},
        {"vtsz", &TTetel::Vtsz, TNulla::Ertek, false, {ftString, 15}},
        {"regi_esuly", &TTetel::RegiEsuly, TNulla::Ertek, false, {ftFloat}},
        {"kruda", &TTetel::Kruda, TNulla::Ertek, false, {ftBoolean}},
        {"ear", &TTetel::Ear, TNulla::UresSorban, false, {ftFloat}},
        {"belyegzokod", &TTetel::Belyegzokod, TNulla::Ures, false, {ftInteger}},
        {"netto", &TTetel::Netto, TNulla::UresSorban, false, {ftFloat}},
        {"afa", &TTetel::Afa, TNulla::UresSorban, false, {ftFloat}},
        CsakAdat<TTetel>("ok", {ftBoolean}),
        CsakAdat<TTetel>("osszsuly", {ftFloat}),
    };
    return t;
}

const MezoTabla::TTabla<TTetel>& EgyebTetelMezok()
{
    // A narrower set of fields picked by name from TetelMezok, in the order of the name list. The
    // definitions are copied, so a type or size changed there applies here too. A name that
    // TetelMezok does not have is left out without an error, so a renamed column must be renamed
    // in this list as well.
    static const MezoTabla::TTabla<TTetel> t = [] {
        MezoTabla::TTabla<TTetel> r;
        for (const char* n :
             {"kod", "taska", "nev", "db", "me", "memo", "hatarido", "raklapos", "ok", "ekaer_suly", "osszsuly"})
            for (const MezoTabla::TMezo<TTetel>& m : TetelMezok())
                if (std::strcmp(m.Nev, n) == 0)
                    r.push_back(m);
        // The bar code exists in this set only as a data set field, with no member of TTetel to
        // hold it.
        r.push_back(CsakAdat<TTetel>("vonalkod", {ftString, 50}));
        return r;
    }();
    return t;
}

QString Angolul(const QString& Felirat, const QStringList& Szotar)
{
    // In this family the second language comes from a fixed list and the note's own dictionary is
    // not consulted. The caption must already be translated, because it is compared with the
    // translated form of each entry.
    if (Csalad1()) {
        static const QList<QPair<const char*, const char*>> angol = {{"Rendelési szám", "\\Order No."},
                                                                      {"Nettó terméksúly", "\\Net weight"},
                                                                      {"Bruttó terméksúly", "\\Gross weight"},
                                                                      {"Cikkszám", "\\Article No."}};
        for (const auto& a : angol)
            if (Felirat == Ford(a.first))
                return Felirat + QString::fromUtf8(a.second);
        return Felirat;
    }
    // Dictionary entries have the form caption=translation; an entry without the sign is skipped.
    // "Cikkszám=Article No." turns the caption Cikkszám into "Cikkszám\Article No.". The split is
    // at the first equals sign, so the translation may contain more of them. The first entry whose
    // caption matches, ignoring case, decides, and a translation equal to the caption is not
    // printed twice.
    for (const QString& s : Szotar) {
        const int i = s.indexOf(QLatin1Char('='));
        if (i >= 0 && s.left(i).compare(Felirat, Qt::CaseInsensitive) == 0)
            return s.mid(i + 1) == Felirat ? Felirat : Felirat + QLatin1Char('\\') + s.mid(i + 1);
    }
    return Felirat;
}

// Works from the result alone and takes no transaction. AllapotTaskak holds the job bags whose
// state TaskakAllapota really moved, so the others are not fetched again.
void TMentett::Utomuveletek(const QString& PdfFajl, bool Nyomtatas) const
{
    for (int taska : AllapotTaskak)
        TervixCommonTools::GetTaskaData(taska, true);
    if (Nyomtatas && SzallitoNyomtatasProc)
        SzallitoNyomtatasProc(Szam, PdfFajl);
    KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(QStringLiteral("SZL"), Szam);
}

// Tells ahead of the saving which job bags this note would finish, by adding its quantities in
// memory to the stored counts. It writes nothing; TaskakAllapota tests the job bags listed in the
// note again on the booked counts.
QList<int> AllapotJeloltek(const TSzallito& Sz)
{
    const auto& ny = TervixCommonTools::Nyomda;
    QList<int> r;
    // Nothing moves for notes of type 3 and above, or where the installation sets no state for
    // delivered job bags.
    if (Sz.Fej.Tipus >= 3 || ny.SzallitoAllapot <= 0)
        return r;
    // Several lines may deliver the same instruction, so their quantities are summed before they
    // are compared with its open amount.
    QMap<int, double> szallit;
    QList<int> taskak;
    for (const TTetel& t : Sz.Tetelek) {
        szallit[t.Diszpo] += t.Db.ToDouble();
        if (t.Taskakod > 0 && !taskak.contains(t.Taskakod))
            taskak << t.Taskakod;
    }
    for (int taska : taskak) {
        // One instruction still short keeps the job bag open. With 1000 planned and 600 delivered,
        // a note of 400 closes it, since 1000 is not above 1000, while a note of 300 leaves it
        // open at 900.
        bool nyitott = false;
        for (auto q = Nyit(L("select kod, coalesce(pld, 0) as pld, okdb from szallit where tipus < 3 and not ok and"
                             " taskaszam = :t"),
                           {{QStringLiteral("t"), taska}});
             !q->Eof(); q->Next())
            nyitott = nyitott || q->Fields()[1]->AsFloat() > q->Fields()[2]->AsFloat() +
                                                                szallit.value(q->Fields()[0]->AsInteger());
        TTervixTaskaData* t = TervixCommonTools::GetTaskaData(taska, true);
        // The state only goes forward: a job bag already at or past the delivered state is no
        // candidate.
        if (!nyitott && t->Letezik() && t->daAllapotKod() < ny.SzallitoAllapot)
            r << taska;
    }
    return r;
}

// Returns the new note's key, which the insert itself hands back. The same returned key feeds the
// log event, so the head and its "created" event cannot exist without each other.
int FejIras(TPgTransaction& Tr, const TFej& Fej)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    // The head and its event by one statement.
    QString fej;
    QVariantList p;
    if (!PgInsertRowsStatement(c, FejTabla, {FejSor(Fej)}, fej, p))
        throw Exception(L("A szállítólevél feje nem írható!"));
    // The event's three parameters are numbered on from the head's: after 40 head values they are
    // $41, $42 and $43. They must be appended in the order user, type, state, as the select list
    // expects.
    const int n = int(p.size());
    p << TervixCommonTools::AktUserKod << SzallitAutolog::Szallitolevel << SzallitAutolog::SzallitoLetrehozva;
    return c
        ->QueryRowPrepared(QStringLiteral("with s as (%1 returning szam), a as (insert into autolog (userkod, tipus,"
                                          " kod, allapot) select $%2, $%3, szam, $%4 from s) select szam from s")
                               .arg(fej)  // sql-from-code: the insert of FejTabla that PgInsertRowsStatement builds
                               .arg(n + 1)
                               .arg(n + 2)
                               .arg(n + 3),
                           p)
        .value(0)
        .toInt();
}

// Writes one line with its memo as it stands, without the weight and board text that Iras adds
// through TetelMemo. It counts no instruction and writes no event.
void TetelIras(TPgTransaction& Tr, int Szam, const TTetel& T)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    PgInsertRows(tr.Connection(), QStringLiteral("szallital"), {TetelSor(Szam, T, T.Memo)});
}

namespace {

// An instruction of the note as its locked row stands before the note.
struct TDiszpoSor {
    bool Ok = false;
    // Pieces delivered before this note and pieces planned. The instruction is complete when the
    // first reaches the second; a NULL plan arrives as 0 and so is complete at the first line.
    TBcd Okdb, Pld;
    // Key of the subcontract order in alvrend; it is counted only when above zero and on notes of
    // type 3.
    int Rendkod = 0;
};

// What the locking statement read.
struct TZarolt {
    // By instruction key. Zarolas raises for any instruction it did not find, so later steps can
    // look up each line with an instruction above 0 without testing for it.
    QHash<int, TDiszpoSor> Diszpok;
    // A job bag of a customer note without the permission to deliver.
    bool EngedelyNelkul = false;
};

// The rows the note books, locked in one order (the instructions by key,
// the job bags by key; the company's number counter last) after checking
// that every instruction and pallet the values name exists. The one
// statement also reads the locked instructions' counts and whether a job
// bag of a customer note has no permission to deliver (a follow-up step of
// kind 9 missing or below 3).
TZarolt Zarolas(TPgConnection* c, const TSzallito& Sz)
{
    // Of these three lists only the instructions are locked by the statement below. The pallets
    // are just checked for existence, and the job bags to be moved are locked later, in
    // TaskakAllapota.
    std::vector<int> diszpok, palettak, taskak;
    for (const TTetel& t : Sz.Tetelek) {
        if (t.Diszpo > 0)
            diszpok.push_back(t.Diszpo);
        // Job bags are gathered for customer notes only, so for other types the list is empty and
        // the permission test in the statement yields false.
        if (Sz.Fej.Tipus < 3 && t.Taskakod > 0)
            taskak.push_back(t.Taskakod);
    }
    for (const TPaletta& p : Sz.Palettak)
        palettak.push_back(p.Kod);
    for (std::vector<int>* v : {&diszpok, &palettak, &taskak}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // Locking in key order keeps two notes from blocking each other: if one lists instructions 5
    // and 9 and the other 9 and 5, both ask for 5 first and the second simply waits. The counts
    // are read under the same lock, so they still hold when DiszpokSzamlalasa uses them.
    const QVariantList r = c->QueryRowPrepared(
        QStringLiteral("with d as (select kod, ok, okdb, coalesce(pld, 0) pld, rendkod from szallit where kod ="
                       " any($1) order by kod for update) select (select coalesce(string_agg(kod || ' ' || ok || ' ' ||"
                       " okdb || ' ' || pld || ' ' || rendkod, ',' order by kod), '') from d), (select"
                       " coalesce(string_agg(kod::text, ','), '') from palettak where kod = any($2)), exists (select 1"
                       " from unnest($3) t left join taskatodo o on o.taska = t and o.tipus = 9 where"
                       " coalesce(o.allapot, 0) < 3)"),
        {PgIntArray(diszpok), PgIntArray(palettak), PgIntArray(taskak)});
    TZarolt z;
    // Each row arrives as five words in the order key, done, delivered, planned, order key, for
    // example "12 false 300 1000 0". PostgreSQL writes a boolean joined to text as true or false,
    // hence the comparison with the full word.
    for (const QString& sor : r.value(0).toString().split(u',', Qt::SkipEmptyParts)) {
        const QStringList f = sor.split(u' ');
        TDiszpoSor d;
        d.Ok = f[1] == QLatin1String("true");
        // The counts travel as text and are read as decimals, so fractions are compared exactly
        // and not through a floating point number.
        TBcd::TryFromText(f[2].toLatin1(), d.Okdb);
        TBcd::TryFromText(f[3].toLatin1(), d.Pld);
        d.Rendkod = f[4].toInt();
        z.Diszpok.insert(f[0].toInt(), d);
    }
    // A key that did not come back has no row. Raising here, before the head is inserted, names
    // the missing instruction to the user.
    for (int d : diszpok)
        if (!z.Diszpok.contains(d))
            throw Exception(L("A diszpo nem található! (") + QString::number(d) + L(")"));
    QSet<int> vannak;
    for (const QString& k : r.value(1).toString().split(u',', Qt::SkipEmptyParts))
        vannak << k.toInt();
    for (const TPaletta& p : Sz.Palettak)
        if (!vannak.contains(p.Kod))
            throw Exception(L("Ismeretlen paletta! (") + QString::number(p.Kod) + L(")"));
    z.EngedelyNelkul = r.value(2).toBool();
    return z;
}

// An event of the autolog, told for the line that caused it.
struct TEsemeny {
    // The outer vector of TSorEsemenyek has one entry per note line, in line order. The counting
    // and pallet steps both append to it, and EsemenyekIrasa writes it out flat.
    int Tipus, Kod, Allapot;
};
using TSorEsemenyek = std::vector<std::vector<TEsemeny>>;

// Which lines come from a web shop.
bool Webshop(const TSzallito& Sz)
{
    // One answer for the whole note: the first job bag with the flag set ends the search. Other
    // printing house families always get false.
    if (!Csalad1())
        return false;
    QSet<int> taskak;   // each job bag asked once
    for (const TTetel& t : Sz.Tetelek) {
        if (t.Taskakod <= 0 || taskak.contains(t.Taskakod))
            continue;
        // Remembers the job bag before its data is fetched, so further lines of the same bag are
        // skipped.
        taskak.insert(t.Taskakod);
        TTervixTaskaData* d = TervixCommonTools::GetTaskaData(t.Taskakod);
        if (d->FindField(QStringLiteral("tirvalesk")) && d->FieldByName(QStringLiteral("tirvalesk"))->AsBoolean())
            return true;
    }
    return false;
}

// The instructions' counts with one relative statement over the lines
// (the instructions are locked above, their rows read there), their
// subcontract orders' with another; each "done" event is told for the line
// whose pieces complete its row, as line by line.
void DiszpokSzamlalasa(TPgConnection* c, const TSzallito& Sz, const TZarolt& Z, TSorEsemenyek& esemenyek)
{
    const int tipus = Sz.Fej.Tipus;
    // The instructions in the order of their first line.
    std::vector<int> diszpo;
    // Per instruction: the pieces of the lines so far, whether a line
    // before completed it.
    QHash<int, std::pair<TBcd, bool>> eddig;
    // Three parallel lists, one entry per counted subcontract line: its index in the note, the
    // order's key and the pieces. They must grow together, since the result of the SQL below is
    // mapped back through them.
    std::vector<int> rendSor, rend;
    std::vector<qint64> rendDb;
    for (size_t i = 0; i < Sz.Tetelek.size(); ++i) {
        const TTetel& t = Sz.Tetelek[i];
        // A line without an instruction has nothing to count; it is still stored and may still get
        // a finished-goods receipt.
        if (t.Diszpo <= 0)
            continue;
        if (!eddig.contains(t.Diszpo))
            diszpo.push_back(t.Diszpo);
        const TDiszpoSor& v = Z.Diszpok[t.Diszpo];
        auto& [cum, elobb] = eddig[t.Diszpo];
        // Running total over the lines so far. With 1000 planned, 400 delivered and lines of 300,
        // 300 and 100, the totals reach 700, 1000 and 1100, so the second line gets the "done"
        // event and the third does not.
        cum = cum + t.Db;
        const bool teljes = v.Pld <= v.Okdb + cum;
        // An instruction that was done before the note gets no second event, nor does one
        // completed by an earlier line.
        if (!v.Ok && teljes && !elobb)
            esemenyek[i].push_back({SzallitAutolog::Diszpo, t.Diszpo, SzallitAutolog::DiszpoTeljesitve});
        elobb = elobb || teljes;
        if (tipus == 3 && v.Rendkod > 0) {
            rendSor.push_back(int(i));
            rend.push_back(v.Rendkod);
            // Subcontract orders are counted in whole pieces; a fraction is cut off, so 12.7
            // counts as 12.
            rendDb.push_back(static_cast<qint64>(std::trunc(t.Db.ToDouble())));
        }
    }
    // Each instruction once, with the sum of its lines' pieces.
    if (!diszpo.empty()) {
        std::vector<QByteArray> db;
        for (int d : diszpo)
            db.push_back(eddig[d].first.Text());
        // In PostgreSQL an update joined to several source rows for one target applies only one of
        // them, which is why the sums are built first. The completion test must stay the same as
        // the one in the loop above, or the stored flag and the events would disagree.
        c->QueryRowPrepared(QStringLiteral("update szallit x set okdb = x.okdb + s.db, ok = x.ok or coalesce(x.pld, 0) <="
                                           " x.okdb + s.db from unnest($1, cast($2 as numeric[])) s(d, db) where x.kod ="
                                           " s.d"),
                            {PgIntArray(diszpo), PgTextArray(db)});
    }
    if (!rend.empty()) {
        std::vector<int> sorSzam(rendSor.begin(), rendSor.end());
        std::vector<QByteArray> darab;
        for (qint64 d : rendDb)
            darab.push_back(QByteArray::number(d));
        // The orders are locked in key order before the update, whose own order of rows is not
        // fixed.
        c->ExecSQL(QStringLiteral("select kod from alvrend where kod = any($1) order by kod for update"),
                   {PgIntArray(rend)});
        // Adds each order's total and returns the positions of the lines that completed an order.
        // The old values in v come from the statement's snapshot, so the update in u does not
        // disturb them, and u runs although nothing reads it. With 500 to hand over, 200 handed
        // over and lines of 200, 100 and 50, the running totals are 400, 500 and 550, so the
        // answer is "2". State 20 is set only from a lower state.
        const QString lett = c->QueryValue(
            QStringLiteral(
                "with l as (select u.i, u.r, u.db, sum(u.db) over (partition by u.r order by u.i) cum from"
                " unnest($1, cast($2 as numeric[])) with ordinality u(r, db, i)), s as (select r, sum(db) db from l"
                " group by r), v as (select a.kod, a.allapot, a.tenyatadott, a.atadott from alvrend a where a.kod"
                " in (select r from s)), u as (update alvrend a set tenyatadott = a.tenyatadott + s.db, allapot ="
                " case when a.allapot < 20 and a.tenyatadott + s.db >= a.atadott then 20 else a.allapot end from s"
                " where a.kod = s.r returning a.kod), k as (select l.i, l.r, v.allapot < 20 and v.tenyatadott +"
                " l.cum >= v.atadott as most from l join v on v.kod = l.r), w as (select k.*,"
                " coalesce(bool_or(k.most) over (partition by k.r order by k.i rows between unbounded preceding and"
                " 1 preceding), false) elobb from k) select coalesce(string_agg(w.i::text, ',' order by w.i), '')"
                " from w where w.most and not w.elobb"),
            {PgIntArray(rend), PgTextArray(darab)}).toString();
        for (const QString& i : lett.split(u',', Qt::SkipEmptyParts)) {
            // Positions from the database start at 1, the lists at 0. The position counts
            // subcontract lines only, so sorSzam translates it into the line of the note that gets
            // the event.
            const size_t j = size_t(i.toLongLong() - 1);
            esemenyek[size_t(sorSzam[j])].push_back({SzallitAutolog::AlvrendAllapot, rend[j], 20});
        }
    }
}

// The pallets of the lines' instructions that get the delivered state,
// an event for each of a line's pallets.
std::vector<int> PalettakSzallitva(const TSzallito& Sz, TSorEsemenyek& esemenyek)
{
    const auto& ny = TervixCommonTools::Nyomda;
    std::vector<int> palettak;
    for (size_t i = 0; i < Sz.Tetelek.size(); ++i)
        for (const TPaletta& p : Sz.Palettak)
            if (p.Diszpo == Sz.Tetelek[i].Diszpo) {
                // A pallet is listed once for the update, but when two lines share its instruction
                // each line gets its own event.
                if (std::find(palettak.begin(), palettak.end(), p.Kod) == palettak.end())
                    palettak.push_back(p.Kod);
                esemenyek[i].push_back({SzallitAutolog::PalettaAllapot, p.Kod, ny.PalettaElSzallitva});
            }
    return palettak;
}

// The pallets' state and the events in the lines' order, by one statement.
void EsemenyekIrasa(TPgConnection* c, const TSorEsemenyek& esemenyek, const std::vector<int>& Palettak)
{
    // Three parallel arrays, flattened line by line; the ordinality in EsemenySql keeps this order
    // in the log.
    std::vector<int> et, ek, ea;
    for (const auto& sor : esemenyek)
        for (const TEsemeny& e : sor) {
            et.push_back(e.Tipus);
            ek.push_back(e.Kod);
            ea.push_back(e.Allapot);
        }
    const QVariantList p{TervixCommonTools::AktUserKod, PgIntArray(et), PgIntArray(ek), PgIntArray(ea)};
    // The pallet update is put in front of the event insert as a CTE and takes $5 and $6, after
    // the four parameters of EsemenySql. With neither pallets nor events nothing is sent.
    if (!Palettak.empty())
        c->QueryRowPrepared(QStringLiteral("with p as (update palettak set allapot = $5 where kod = any($6)) %1")
                                .arg(EsemenySql),  // sql-from-code: EsemenySql
                            p + QVariantList{TervixCommonTools::Nyomda.PalettaElSzallitva, PgIntArray(Palettak)});
    else if (!et.empty())
        c->QueryRowPrepared(EsemenySql, p);
}

// The job bags move once their last open customer delivery closed,
// checked after every line of this note is counted.
void TaskakAllapota(TPgConnection* c, const TSzallito& Sz, TMentett& r)
{
    const auto& ny = TervixCommonTools::Nyomda;
    QList<int> allapotTaskak = Sz.AllapotTaskak;
    // Sorted so that two notes closing the same job bags lock their rows in the same order.
    std::sort(allapotTaskak.begin(), allapotTaskak.end());
    for (int taska : allapotTaskak) {
        // Read on the connection that counted the instructions, so this note's own deliveries are
        // included. One open customer delivery leaves the job bag as it is.
        if (c->QueryValue(QStringLiteral("select exists (select 1 from szallit where tipus < 3 and not ok and"
                                         " taskaszam = $1)"),
                          {taska})
                .toBool())
            continue;
        // Locks the job bag's row while reading its old state, so no one else can change it before
        // the update below. A NULL state counts as 0.
        const QVariant regi = c->QueryValue(
            QStringLiteral("select coalesce((select allapot from taska where szam = $1 for update), 0)"), {taska});
        if (regi.toInt() >= ny.SzallitoAllapot)
            continue;
        c->ExecSQL(QStringLiteral("update taska set allapot = $2 where szam = $1"), {taska, ny.SzallitoAllapot});
        // The GUI data module may not exist; the state is then changed in the database alone.
        if (!GuiAdatmodul.isNull())
            GuiAdatmodul->TaskaAllapotModositas2(taska, ny.SzallitoAllapot, regi.toInt());
        r.AllapotTaskak << taska;
    }
}

// The returnable pallets of the note into the pallet stock.
void RaklapKeszletIras(TPgTransaction& tr, const TSzallito& Sz, const TMentett& r)
{
    const int partner = Sz.Fej.Partner;
    // The pallet stock takes its input as a data set, so the pallet kinds are copied into one in
    // memory, with the same columns as mdRaklapok.
    TClientDataSet k;
    k.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    k.FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    k.FieldDefs().Add(QStringLiteral("oda"), ftInteger);
    k.FieldDefs().Add(QStringLiteral("vissza"), ftInteger);
    k.FieldDefs().Add(QStringLiteral("cikk"), ftInteger);
    k.CreateDataSet();
    for (const TRaklapTipus& t : Sz.Raklapok) {
        k.Append();
        k.FieldByName(QStringLiteral("kod"))->SetAsInteger(t.Kod);
        k.FieldByName(QStringLiteral("nev"))->SetAsString(t.Nev);
        k.FieldByName(QStringLiteral("oda"))->SetAsInteger(static_cast<int>(t.Oda));
        k.FieldByName(QStringLiteral("vissza"))->SetAsInteger(static_cast<int>(t.Vissza));
        k.FieldByName(QStringLiteral("cikk"))->SetAsInteger(t.Cikk);
        k.Post();
    }
    // The document is identified by the printed number, so this step must come after the number
    // has been drawn; the note's key goes along as the last argument.
    RaklapKeszlet::RaklapKeszletModositas(tr, &k, QStringLiteral("SZL"), QString::number(r.Szallitoszam), false,
                                          partner, r.Szam);
}

// The automatic messages of a closed note.
void AutoUzenetek(const TSzallito& Sz, const QString& m, bool webshop, bool engedelyNelkul)
{
    const int tipus = Sz.Fej.Tipus;
    const int partner = Sz.Fej.Partner;
    // One record serves up to three messages. The text is rebuilt from m each time, so the web
    // shop heading does not carry over into the permission message.
    TervixCommonTools::TAutoUzenetRekord u;
    u.Esemeny = 401;
    u.GyekesKod = -1;
    u.Partner = partner;
    u.Feltetel = 0;
    u.Relacio = QStringLiteral("=");
    u.Uzenetszoveg = m;
    u.Cegkod = TervixCommonTools::AktCegKod;
    // The plain "note is ready" message is for customer notes only, while the two below depend on
    // their flags alone.
    if (tipus < 3)
        KommunikacioSzolgaltatas::AutoUzenetKuldes(u);
    if (webshop) {
        u.Uzenetszoveg = Ford("Webshop szállítás") + CR + CR + m;
        u.Esemeny = 1121;
        KommunikacioSzolgaltatas::AutoUzenetKuldes(u);
    }
    if (engedelyNelkul) {
        u.Uzenetszoveg = Ford("Engedély nélküli szállítás!") + CR + CR + m;
        u.Esemeny = 1004;
        KommunikacioSzolgaltatas::AutoUzenetKuldes(u);
    }
}

TMentett Iras(TPgTransaction& Tr, const TSzallito& Sz)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    const auto& ny = TervixCommonTools::Nyomda;
    const TFej& f = Sz.Fej;
    // Order of the opening steps: the values are checked without touching the database, then the
    // rows are locked, then the head is written. A refusal in the first two leaves no trace of the
    // note.
    Ellenorzes(Sz);
    const TZarolt zarolt = Zarolas(c, Sz);
    const int partner = f.Partner;
    // Who delivers without permission (read by the lock) and which lines
    // come from a web shop, read before the writes.
    const bool engedelyNelkul = zarolt.EngedelyNelkul, webshop = Webshop(Sz);
    QString m = Ford("A szállítólevél elkészült.") + L(" ") + CR + CR + Ford("Szállítási cím") + L(": ") + f.Ceg + CR +
                f.Isz + L(" ") + f.Varos + CR + f.Utca + CR + CR + Ford("Tételek") + L(": ");

    TMentett r;
    r.Szam = FejIras(tr, f);
    // The lines as one insert of one array per column.
    TPgColumnRows sorok(Sz.Tetelek.size());
    sorok.Same(QStringLiteral("szam"), r.Szam);
    {
        std::vector<int> diszpo;
        std::vector<bool> nincs;
        std::vector<QByteArray> memo;
        for (const TTetel& t : Sz.Tetelek) {
            m += CR + t.Nev + L("\t\t") + TervixUtils::EzresTagoltEgesz(t.Db.ToDouble()) + L(" ") + t.Me;
            diszpo.push_back(t.Diszpo);
            // Marks the lines without an instruction, whose diszpokod must become NULL and not 0.
            nincs.push_back(t.Diszpo == 0);
            memo.push_back(TetelMemo(Sz, t).toUtf8());
        }
        sorok.Ints(QStringLiteral("diszpokod"), diszpo, &nincs);
        // The memo is left out of the table-driven columns because the completed text follows as a
        // column of its own; otherwise it would appear twice in the insert.
        MezoTabla::Oszlopok(Sz.Tetelek, TetelMezok(), sorok, {"memo"});
        sorok.Texts(QStringLiteral("memo"), memo);
    }
    {
        QString sql;
        QVariantList p;
        if (sorok.Statement(QStringLiteral("szallital"), sql, p))
            c->QueryRowPrepared(sql, p);
    }
    // The events are written in the lines' order.
    TSorEsemenyek esemenyek(Sz.Tetelek.size());
    DiszpokSzamlalasa(c, Sz, zarolt, esemenyek);
    for (const TTetel& t : Sz.Tetelek)
        if (TervixCommonTools::IsKaruCsomagAktiv() && t.Taskacikk > 0)
            KeszaruBeszallitas(tr, Sz, t, r.Szam);
    // Without a configured delivered state the pallets keep theirs and get no events.
    const std::vector<int> palettak = ny.PalettaElSzallitva > 0 ? PalettakSzallitva(Sz, esemenyek) : std::vector<int>();
    EsemenyekIrasa(c, esemenyek, palettak);
    TaskakAllapota(c, Sz, r);
    // The number last: the company's counter stays locked only for the
    // rest of the transaction.
    r.Szallitoszam = TSzallitData::SzallitoszamBeirasa(tr, r.Szam, f.Cegkod);
    // Both conditions must hold: the installation keeps a pallet register and the note lists
    // pallet kinds.
    if (ny.Raklapnyilvantartas && !Sz.Raklapok.empty())
        RaklapKeszletIras(tr, Sz, r);
    // Pallets given are booked with a plus sign, pallets taken back with a minus: 12 handed over
    // and 5 returned raise the partner's balance by 7. A zero count writes nothing.
    TSzallitData::RaklapMozgasRogzites(tr, partner, static_cast<int>(f.Raklap), RaklapMozgasAtadva, r.Szam);
    TSzallitData::RaklapMozgasRogzites(tr, partner, -static_cast<int>(f.Visszaraklap), RaklapMozgasVisszavetel, r.Szam);
    // Comes after all the writes, so a failure in any of them raises before a message is sent.
    AutoUzenetek(Sz, m, webshop, engedelyNelkul);
    return r;
}

}  // namespace

TMentett Mentes(TPgTransaction& Tr, const TSzallito& Sz)
{
    try {
        return Iras(Tr, Sz);
    } catch (const EPgError& e) {
        // Another workstation's booking of the same rows: the program's
        // words, never the server's.
        if (TervixKeszletHibak::Utkozes(e))
            throw Exception(TervixKeszletHibak::Uzenet(e));
        // Other database errors go on unchanged, with their original type. Nothing is committed or
        // rolled back here; that stays with the owner of Tr.
        throw;
    }
}

TFej FejAdatbol(TDataSet* D)
{
    TFej f;
    MezoTabla::Adatbol(D, FejMezok(), f);
    return f;
}

namespace {

// The field of a line's instruction: kod in the editor's line, diszpokod in
// a stored one.
TField* DiszpoMezo(TDataSet* D)
{
    // The order of the two lookups matters: where a data set has both fields, diszpokod is the
    // instruction. The result is null when it has neither, and Tetel then reads 0.
    TField* d = D->FindField(QStringLiteral("diszpokod"));
    return d ? d : D->FindField(QStringLiteral("kod"));
}

TTetel Tetel(const std::vector<TField*>& Mezok, TField* Diszpo)
{
    // Takes fields that were already looked up, so the same code serves a single line and the loop
    // over a whole data set.
    TTetel t;
    MezoTabla::Adatbol(Mezok, TetelMezok(), t);
    t.Diszpo = Diszpo && !Diszpo->IsNull() ? static_cast<int>(Diszpo->AsLargeInt()) : 0;
    return t;
}

}  // namespace

TTetel TetelAdatbol(TDataSet* D)
{
    return Tetel(MezoTabla::AdatMezok(D, TetelMezok()), DiszpoMezo(D));
}

std::vector<TTetel> TetelekAdatbol(TDataSet* D)
{
    // The fields are looked up once before the loop and reused for each row, since they belong to
    // the data set and not to the row.
    const std::vector<TField*> mezok = MezoTabla::AdatMezok(D, TetelMezok());
    TField* diszpo = DiszpoMezo(D);
    std::vector<TTetel> r;
    // Keeps bound controls from following the cursor through the lines; it ends with the function,
    // also when reading a field raises.
    const TDisableControls kikapcsolva(D);
    for (D->First(); !D->Eof(); D->Next())
        r.push_back(Tetel(mezok, diszpo));
    return r;
}

void FejAdatba(const TFej& f, TDataSet* D)
{
    MezoTabla::Adatba(f, D, FejMezok());
}

void TetelAdatba(const TTetel& t, TDataSet* D)
{
    // The editor keeps the instruction in the field kod, which TetelMezok does not fill. A line
    // without an instruction gets 0 here, and a data set without the field is accepted.
    if (TField* k = D->FindField(QStringLiteral("kod")))
        k->SetAsVariant(t.Diszpo);
    MezoTabla::Adatba(t, D, TetelMezok());
}

}  // namespace SzallitoMentes
