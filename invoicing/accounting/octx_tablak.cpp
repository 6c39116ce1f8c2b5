/*
 * Copies partners and invoices from the program's own tables into the octx_ interface tables and
 * reports failures as lists of text. An invoice is read and checked first; then Iras opens the
 * transaction, claims the invoice in szamla_feladas and runs a lambda that inserts the head and,
 * through TOctxTetelek, the lines tied to it by the head's generated _kod. The account codes live
 * in TOctx_Feladas, so KodokBetoltese has to run before an invoice is posted unless the built-in
 * defaults are wanted. The FeladasTolvenk functions do this on a fresh object.
 */
#include "invoicing/accounting/octx_tablak.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"

#include <QDate>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString Feladando = QStringLiteral("feladando");

// Raises instead of returning null, so the callers below use the result without a check.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

using TervixRovid::Nyit;

using TervixRovid::S;
int I(const TDataSet* q, const char* m) { return q->FieldByName(QString::fromLatin1(m))->AsInteger(); }
QVariant V(const TDataSet* q, const char* m) { return q->FieldByName(QString::fromLatin1(m))->AsVariant(); }
// A null date stays an empty variant and so reaches the insert as null; otherwise the time of day
// is dropped, because QDate holds the day alone.
QVariant Datum(const TDataSet* q, const char* m)
{
    const TField* f = q->FieldByName(QString::fromLatin1(m));
    return f->IsNull() ? QVariant() : QVariant(DateTimeToQDate(f->AsDateTime()));
}

// The lines of one posted invoice, numbered from 1 in their order and
// written by one statement: an outgoing line's article name is empty, an
// incoming one's is its text.
struct TOctxTetelek {
    // Parallel columns: index i in each vector belongs to the same line. Sor appends to all nine
    // at once, and a new column has to be added both there and in Iras, or the lengths no longer
    // match.
    std::vector<int> Tetelszam;
    std::vector<QByteArray> Jogcim, Afakod, Koltseghely, Cikknev, Megj, Me;
    std::vector<QVariant> Db, Ertek;

    void Sor(const TDataSet* Q, const QString& AJogcim, const QString& AAfakod, const QString& AKoltseghely,
             const QString& ACikknev)
    {
        // The size is read before the push, so the first line gets 1 and the third gets 3. The
        // number follows the order of the calls, which is why the callers' queries need their
        // order by.
        Tetelszam.push_back(int(Tetelszam.size()) + 1);
        Jogcim.push_back(AJogcim.toUtf8());
        Afakod.push_back(AAfakod.toUtf8());
        Koltseghely.push_back(AKoltseghely.toUtf8());
        Cikknev.push_back(ACikknev.toUtf8());
        Megj.push_back(S(Q, "leiras").toUtf8());
        Me.push_back(S(Q, "me").toUtf8());
        Db.push_back(V(Q, "db"));
        Ertek.push_back(V(Q, "ertek"));
    }
    // Szamlaid is the name of the column that takes the invoice's code Kod, as it differs between
    // the two line tables (kiszamlaid, beszamlaid). FejKod is the _kod returned by the head's
    // insert, so the head must be written first.
    void Iras(TPgConnection* C, const QString& Tabla, const QString& Szamlaid, int FejKod, int Kod) const
    {
        // The row count is fixed here; Same repeats one value in all rows, while the other calls
        // supply one value per row.
        TPgColumnRows t(Tetelszam.size());
        t.Same(QStringLiteral("_fej_kod"), FejKod);
        t.Same(QStringLiteral("_allapot"), Feladando);
        t.Same(Szamlaid, Kod);
        t.Ints(QStringLiteral("tetelszam"), Tetelszam);
        t.Texts(QStringLiteral("jogcimkod"), Jogcim);
        t.Values(QStringLiteral("menny"), Db);
        t.Values(QStringLiteral("egysar"), Ertek);
        t.Texts(QStringLiteral("afakod"), Afakod);
        t.Texts(QStringLiteral("koltseghely"), Koltseghely);
        t.Texts(QStringLiteral("cikknev"), Cikknev);
        t.Texts(QStringLiteral("megj"), Megj);
        t.Texts(QStringLiteral("me"), Me);
        t.Insert(C, Tabla);
    }
};

}  // namespace

namespace Octx_Tablak {

QString OrszagKod(int Orszagtipus, const QString& B, const QString& E, const QString& K)
{
    switch (Orszagtipus) {
    case 0:
    case 3: return B;
    case 1: return E;
    case 2: return K;
    default: return QString();
    }
}

QString Kiegeszites(const QString& Kod)
{
    const QString k = Kod.trimmed();
    // The length is taken after trimming: " 91 " becomes "9100", while "311" and an empty code
    // come back without a suffix.
    return k.size() == 2 ? k + QStringLiteral("00") : k;
}

void AdoszamSzabaly(const QString& Adoszam, int Orszagtipus, bool VanEU, QString& Belfoldi, QString& EU)
{
    // With VanEU on, "12345678-2-41" from a domestic partner gives Belfoldi "12345678241" and an
    // empty EU, while "DE123456789" gives an empty Belfoldi and EU "DE123456789". At most one of
    // the two outputs is filled.
    const QString t = Adoszam.trimmed();
    Belfoldi.clear();
    for (QChar ch : t)
        if (ch.isDigit())
            Belfoldi += ch;
    EU.clear();
    // An empty text gives a null character, which lies below 'A', so it is not taken for a text
    // with a letter prefix. Lower case is raised first, so "de123" counts as prefixed too.
    const QChar elso = t.isEmpty() ? QChar() : t.at(0).toUpper();
    if (VanEU && (Orszagtipus == 1 || (elso >= QLatin1Char('A') && elso <= QLatin1Char('Z')))) {
        EU = t;
        Belfoldi.clear();
    }
}

// Expects the line's ordinary VAT code and rate. "EU" becomes "EEU", "EX" becomes "E0", and a code
// already "EEU" is kept, so it does not get a second prefix. For other codes the rate alone
// decides: a rate of 27 gives "E27", whatever Afakod holds.
QString ElolegAfakod(const QString& Afakod, double Afa)
{
    if (Afakod == QLatin1String("EEU"))
        return Afakod;
    if (Afakod == QLatin1String("EU"))
        return QStringLiteral("EEU");
    if (Afakod == QLatin1String("EX"))
        return QStringLiteral("E0");
    return QStringLiteral("E") + FloatToStr(Afa);
}

// The numbers are not passed through one to one: 4 becomes "5", and a value without a case of its
// own, such as 0 or 3, falls to "3".
QString FizmodId(int Fizmod)
{
    switch (Fizmod) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    case 4: return QStringLiteral("5");
    default: return QStringLiteral("3");
    }
}

bool Forintos(const QString& Dev)
{
    const QString d = Dev.trimmed().toUpper();
    return d.isEmpty() || d == QLatin1String("HUF") || d == QLatin1String("FT");
}

}  // namespace Octx_Tablak

TOctx_Feladas::TOctx_Feladas(QObject* AOwner) : QObject(AOwner)
{
    // The same defaults as in KodokBetoltese, so an object whose options were not loaded still has
    // codes to post with. Change both places together.
    B1_Text = E1_Text = K1_Text = QStringLiteral("311");
    B2_Text = E2_Text = K2_Text = QStringLiteral("911");
    B3_Text = E3_Text = K3_Text = QStringLiteral("411");
}

void TOctx_Feladas::KodokBetoltese()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    // Three arrays read by the same index: field, option key suffix and default. Index 4 is
    // E2_Text, read from "szfeladas_e2" with "911" as its default. A new code needs an entry in
    // all three and a higher loop bound.
    QString* mezok[] = {&B1_Text, &E1_Text, &K1_Text, &B2_Text, &E2_Text, &K2_Text, &B3_Text, &E3_Text, &K3_Text};
    const char* kulcsok[] = {"b1", "e1", "k1", "b2", "e2", "k2", "b3", "e3", "k3"};
    const char* alap[] = {"311", "311", "311", "911", "911", "911", "411", "411", "411"};
    for (int i = 0; i < 9; ++i)
        *mezok[i] = o->ReadText(QStringLiteral("szfeladas_") + QString::fromLatin1(kulcsok[i]), QString::fromLatin1(alap[i]));
}

bool TOctx_Feladas::Partner_Feladas(int PartnerKod, QStringList& Figyelmeztetesek, QStringList& Hibak)
{
    Figyelmeztetesek.clear();
    Hibak.clear();
    // Stands in for the name in the catch below when the partner cannot be read, so the message
    // still has something between its quotes.
    QString nev = QStringLiteral("?");
    try {
        auto p = Nyit(QStringLiteral("select * from partner where code = :kod"), PartnerKod);
        if (p->Eof())
            throw Exception(QStringLiteral("Ismeretlen partner: %1").arg(PartnerKod));
        nev = S(p.get(), "ceg");
        if (nev.isEmpty())
            Hibak << QStringLiteral("kitöltetlen cégnév.");
        // Pairs a column with the end of its warning. The warnings do not stop the insert, and one
        // partner can collect up to three of them.
        for (auto [m, szoveg] : {std::pair{"isz", " : kitöltetlen irányítószám."}, std::pair{"varos", " : kitöltetlen város."},
                                 std::pair{"utca", " : kitöltetlen utca."}})
            if (S(p.get(), m).isEmpty())
                Figyelmeztetesek << QStringLiteral(" - \"") + nev + QStringLiteral("\"") + QString::fromUtf8(szoveg);
        QString belfoldi, eu;
        Octx_Tablak::AdoszamSzabaly(S(p.get(), "adoszam"), I(p.get(), "orszagtipus"), true, belfoldi, eu);
        // Keeps the digits alone, so "11111111-22222222" is written as "1111111122222222"; a text
        // without digits is written as "0" further down.
        QString bank;
        for (QChar ch : S(p.get(), "bank"))
            if (ch.isDigit())
                bank += ch;
        const QString orszag = S(p.get(), "orszag");
        Kapcsolat()->ExecSQL(
            QStringLiteral("insert into octx_partnerek (_allapot, partnerkod, partnernev, orszag, irsz, varos, utca, adoszam,"
                           " euadoszam, partkatkod, partnertipus, telszam, email, bankszamlaszam, delstatus) values ($1, $2,"
                           " $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, 1)"),
            {Feladando, PartnerKod, nev, orszag.isEmpty() ? QStringLiteral("Magyarország") : orszag, S(p.get(), "isz"),
             S(p.get(), "varos"), S(p.get(), "utca"), belfoldi, eu, QStringLiteral("ISMERETLEN"),
             QStringLiteral("szállító-vevő"), S(p.get(), "tel"), S(p.get(), "email").trimmed(),
             bank.isEmpty() ? QStringLiteral("0") : bank});
    } catch (const Exception& e) {
        // Turns an unknown partner, a lost connection or a refused insert into an entry in Hibak,
        // so the caller gets false rather than the exception.
        Hibak << QStringLiteral("A partner \"") + nev + QStringLiteral("\" feladása hibába ütközött. A hibaüzenet: ") +
                     e.Message();
    }
    return Hibak.isEmpty();
}

bool TOctx_Feladas::Iras(TPgTransaction* Kulso, const QString& Irany, int Kod, const QString& Bizonylat,
                         const QString& Hibaszoveg, const std::function<void()>& Muvelet, QStringList& Hibak)
{
    // The statements run on the default connection, so a Kulso passed in has to be a transaction
    // of that same connection; otherwise the savepoint would not cover them.
    TPgConnection* c = Kapcsolat();
    // Inside the caller's transaction nested, so a refused posting leaves
    // the caller's work usable; else a transaction of its own.
    const auto sajat = Kulso ? std::make_unique<TPgTransaction>(*Kulso, TPgNesting::Savepoint)
                             : std::make_unique<TPgTransaction>(c);
    TPgTransaction& tr = *sajat;
    try {
        // The posting record first: a second posting waits for the first and is refused.
        if (c->ExecSQL(QStringLiteral("insert into szamla_feladas (cel, irany, kod, userkod) values ('OCTX', $1, $2, $3)"
                                      " on conflict do nothing"),
                       {Irany, Kod, TervixCommonTools::AktUserKod})
            == 0) {
            // No inserted row means the posting record already existed. Muvelet has not run yet,
            // so nothing has gone into the interface tables and the rollback just closes this
            // level.
            Hibak << QStringLiteral("A(z) %1 számla már fel van adva, nem adható fel újra!").arg(Bizonylat);
            tr.Rollback();
            return false;
        }
        // Runs between the posting record and the commit, so record, head and lines stand or fall
        // together. An exception from Muvelet undoes the record as well, and the invoice can be
        // posted again later.
        Muvelet();
        tr.Commit();
        return true;
    } catch (const Exception& e) {
        Hibak << Hibaszoveg + Bizonylat + QStringLiteral(" Hibaüzenet: ") + e.Message();
        // PostgreSQL refuses further statements after an error until a rollback, so the rollback
        // to the savepoint is what makes the caller's transaction usable again. If the rollback
        // itself fails, its message joins the first one instead of replacing it.
        try {
            tr.Rollback();
        } catch (const Exception& r) {
            Hibak << r.Message();
        }
        return false;
    }
}

bool TOctx_Feladas::Kimeno_Szamla_Feladas(int Kod, QStringList& Hibak)
{
    return KimenoFeladas(nullptr, Kod, Hibak);
}

bool TOctx_Feladas::Kimeno_Szamla_Feladas(TPgTransaction& Tr, int Kod, QStringList& Hibak)
{
    return KimenoFeladas(&Tr, Kod, Hibak);
}

// Shared by both public overloads; a null Kulso means a transaction of its own. The reading and
// the checks come before Iras, so a faulty invoice leaves no posting record behind. An exception
// while reading is not caught here and goes to the caller.
bool TOctx_Feladas::KimenoFeladas(TPgTransaction* Kulso, int Kod, QStringList& Hibak)
{
    Hibak.clear();
    auto fej = Nyit(QStringLiteral("select partner.orszagtipus, szamfo.* from szamfo inner join partner on partner.code ="
                                   " szamfo.partner where kod = :kod"),
                    Kod);
    if (fej->Eof()) {
        Hibak << QStringLiteral("Ismeretlen számla: %1").arg(Kod);
        return false;
    }
    // Each line with the number of register rows of its code, in the same statement.
    auto sorok = Nyit(QStringLiteral("select vtsz.kod as vtsz_kod, szamal.vtsz, vtsz.eloleg, vtsz.jogcim, szamal.me,"
                                     " vtsz.afakod, szamal.afa, szamal.nev as leiras, szamal.netto as ertek, szamal.db,"
                                     " vn.n as vtsz_db from szamal left join vtsz on vtsz.kod = szamal.vtsz"
                                     " left join lateral (select count(*) as n from vtsz v where v.kod = vtsz.kod) vn on true"
                                     " where szamal.kod = :kod order by szamal.id"),
                      Kod);
    TPgConnection* c = Kapcsolat();
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        // Covers an empty code and one the left join found no register row for. The continue skips
        // the count check, which would report the same line twice.
        if (S(sorok.get(), "vtsz").trimmed().isEmpty() || sorok->FieldByName(QStringLiteral("vtsz_kod"))->IsNull()) {
            Hibak << QStringLiteral("Feladási hiba: a számla tételei között van olyan, ahol a VTSZ nem beazonosítható (üres v."
                                    " hiányzik)!");
            continue;
        }
        const QString v = S(sorok.get(), "vtsz_kod");
        // A code held by two register rows makes the join return the invoice line twice, each with
        // a count of 2. Posting that would book the amount double, so a count other than 1 refuses
        // the invoice.
        if (I(sorok.get(), "vtsz_db") != 1)
            Hibak << QStringLiteral("Feladási hiba: a számla tételei között van olyan,  ahol a VTSZ (\"") + v +
                         QStringLiteral("\") hiányzik, vagy több mint egy darab fordul elő!");
    }
    // Tested after the whole loop, so the user sees the faults of all lines in one go.
    if (!Hibak.isEmpty())
        return false;
    const int ot = I(fej.get(), "orszagtipus");
    const QString dev = S(fej.get(), "dev").trimmed();
    const bool forint = Octx_Tablak::Forintos(dev);
    // Chosen by country type first, then by currency: a forint invoice to an EU partner gets
    // "3600", the same in EUR "3700", and a domestic one in EUR "3500". Types other than 1 and 2
    // share the last pair.
    const QString biztipus = ot == 1 ? (forint ? QStringLiteral("3600") : QStringLiteral("3700"))
                             : ot == 2 ? (forint ? QStringLiteral("3800") : QStringLiteral("3900"))
                                       : (forint ? QStringLiteral("3400") : QStringLiteral("3500"));
    QString belfoldi, eu;
    Octx_Tablak::AdoszamSzabaly(S(fej.get(), "adoszam"), ot, true, belfoldi, eu);
    // Concerns the whole invoice and changes the VAT codes of its lines. The column eloleg read
    // per line below is a separate flag of the tariff code and picks the jogcim.
    const bool eloleg = I(fej.get(), "tipus") == 1;
    const QString bizonylat = QStringLiteral("KI-") + S(fej.get(), "szamlaszam");
    // The lambda captures by reference, which holds because Iras calls it before returning and
    // does not keep it.
    return Iras(Kulso, QStringLiteral("KI"), Kod, bizonylat, QStringLiteral("Sikertelen kimenő számla feladás: "), [&] {
        const int fejKod =
            c->QueryValue(
                 QStringLiteral("insert into octx_kiszmla (kiszamlaid, _allapot, partnerkod, bizonylatszam, folytipuskod,"
                                " bizdatum, teljdatum, fizhat, fizmodid, dnem, arfolyam, biztipuskod, megj, bizstatus,"
                                " stornobkod, padoszam, peuadoszam) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11,"
                                " $12, $13, 1, null, $14, $15) returning _kod"),
                 {Kod, Feladando, I(fej.get(), "partner"), bizonylat, Octx_Tablak::Kiegeszites(Octx_Tablak::OrszagKod(ot, B1_Text, E1_Text, K1_Text)),
                  Datum(fej.get(), "kelt"), Datum(fej.get(), "teljesites"), Datum(fej.get(), "fizetes"),
                  Octx_Tablak::FizmodId(I(fej.get(), "fizmod")), dev == QLatin1String("Ft") ? QStringLiteral("HUF") : dev,
                  V(fej.get(), "arfolyam"), biztipus, S(fej.get(), "megjegyzes"), belfoldi, eu})
                .toInt();
        TOctxTetelek t;
        // The check above has already run this result set to its end, so it must go back to the
        // first row or no lines would be collected.
        for (sorok->First(); !sorok->Eof(); sorok->Next()) {
            const QString afakod = S(sorok.get(), "afakod");
            // A tariff code flagged eloleg brings its own jogcim from the register; the others
            // take the revenue code of the partner's country type. Kiegeszites is applied to both,
            // so a two-character register code is lengthened as well.
            const QString jogcim = sorok->FieldByName(QStringLiteral("eloleg"))->AsBoolean()
                                       ? S(sorok.get(), "jogcim")
                                       : Octx_Tablak::OrszagKod(ot, B2_Text, E2_Text, K2_Text);
            t.Sor(sorok.get(), Octx_Tablak::Kiegeszites(jogcim),
                  eloleg ? Octx_Tablak::ElolegAfakod(afakod, sorok->FieldByName(QStringLiteral("afa"))->AsFloat()) : afakod,
                  QString(), QString());
        }
        t.Iras(c, QStringLiteral("octx_kiszmlit"), QStringLiteral("kiszamlaid"), fejKod, Kod);
    }, Hibak);
}

// An empty list returns true. A code listed twice is posted once: the second round finds the
// posting record, adds the refusal to Hibak and makes the result false.
bool TOctx_Feladas::Bejovo_Szamla_Feladas(const QList<int>& Kodok, QStringList& Hibak)
{
    Hibak.clear();
    TPgConnection* c = Kapcsolat();
    bool mind = true;
    for (int kod : Kodok) {
        auto fej = Nyit(QStringLiteral("select partner.orszagtipus, partner.adoszam as partner_adoszam, szamfo.* from bszamfo"
                                       " szamfo inner join partner on partner.code = szamfo.partner where kod = :kod"),
                        kod);
        if (fej->Eof()) {
            Hibak << QStringLiteral("Ismeretlen számla: %1").arg(kod);
            mind = false;
            continue;
        }
        const QString bizonylat = QStringLiteral("BE-") + S(fej.get(), "szam");
        auto sorok = Nyit(QStringLiteral("select bszamal.vtsz, vtsz.kod as vtsz_kod, vtsz.afakod, bszamal.afa, bszamal.khkod,"
                                         " bszamal.nev as leiras, bszamal.netto as ertek, bszamal.me, bszamal.db,"
                                         " bszamal.ktghely from bszamal left join vtsz on vtsz.kod = bszamal.vtsz"
                                         " where bszamal.bszamfo = :kod order by bszamal.kod"),
                          kod);
        // A line of an unknown tariff code stops the invoice: it would be booked short.
        bool hiany = false;
        // Counts from 1 in the query's order, so the message names the same position that
        // TOctxTetelek would give the line.
        int n = 0;
        for (sorok->First(); !sorok->Eof(); sorok->Next()) {
            ++n;
            if (sorok->FieldByName(QStringLiteral("vtsz_kod"))->IsNull()) {
                Hibak << QStringLiteral("Feladási hiba: a(z) %1 számla %2. tétele (%3): a VTSZ (\"%4\") nem beazonosítható,"
                                        " a számla nincs feladva!")
                             .arg(bizonylat)
                             .arg(n)
                             .arg(S(sorok.get(), "leiras"), S(sorok.get(), "vtsz"));
                hiany = true;
            }
        }
        // The loop above goes on after a bad line so that all of them are named; the invoice is
        // then left out before Iras, and the next one follows.
        if (hiany) {
            mind = false;
            continue;
        }
        const int ot = I(fej.get(), "orszagtipus");
        const QString dev = S(fej.get(), "dev").trimmed();
        const bool forint = Octx_Tablak::Forintos(dev);
        const QString biztipus = ot == 1 ? (forint ? QStringLiteral("3000") : QStringLiteral("3100"))
                                 : ot == 2 ? (forint ? QStringLiteral("3200") : QStringLiteral("3300"))
                                           : (forint ? QStringLiteral("1300") : QStringLiteral("1400"));
        QString belfoldi, eu;
        Octx_Tablak::AdoszamSzabaly(S(fej.get(), "adoszam"), ot, true, belfoldi, eu);
        // Iras must stand to the left of &&. With mind first, one failed invoice would
        // short-circuit the rest and they would not be posted at all.
        mind = Iras(nullptr, QStringLiteral("BE"), kod, bizonylat, QStringLiteral("Sikertelen bejövő számla feladás: "), [&] {
            const int fejKod =
                c->QueryValue(
                     QStringLiteral("insert into octx_beszmla (beszamlaid, _allapot, partnerkod, bizonylatszam, idegenbizszam,"
                                    " folytipuskod, bizdatum, teljdatum, fizhat, fizmodid, dnem, arfolyam, biztipuskod, megj,"
                                    " bizstatus, stornobkod, padoszam, peuadoszam) values ($1, $2, $3, $4, $5, $6, $7, $8, $9,"
                                    " $10, $11, $12, $13, $14, 1, null, $15, $16) returning _kod"),
                     {kod, Feladando, I(fej.get(), "partner"), bizonylat, S(fej.get(), "szamlaszam"),
                      Octx_Tablak::OrszagKod(ot, B3_Text, E3_Text, K3_Text), Datum(fej.get(), "kelt"), Datum(fej.get(), "teljesites"),
                      Datum(fej.get(), "fizetes"), Octx_Tablak::FizmodId(I(fej.get(), "fizmod")),
                      dev == QLatin1String("Ft") ? QStringLiteral("HUF") : dev, V(fej.get(), "arfolyam"), biztipus,
                      S(fej.get(), "megjegyzes"), belfoldi, eu})
                    .toInt();
            TOctxTetelek t;
            // Unlike an outgoing line, the jogcim comes from the line's own khkod and is passed on
            // as it is, without Kiegeszites. The text goes into both cikknev and megj, since Sor
            // reads leiras itself.
            for (sorok->First(); !sorok->Eof(); sorok->Next())
                t.Sor(sorok.get(), S(sorok.get(), "khkod"), S(sorok.get(), "afakod"), S(sorok.get(), "ktghely"),
                      S(sorok.get(), "leiras"));
            t.Iras(c, QStringLiteral("octx_beszmlit"), QStringLiteral("beszamlaid"), fejKod, kod);
        }, Hibak) && mind;
    }
    return mind;
}

namespace FeladasTolvenk {

namespace {

// Errors and warnings go into separate messages, errors first. Warnings do not affect the result.
bool Mutat(const QStringList& Figy, const QStringList& Hibak)
{
    if (!Hibak.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("HIBA: ") + Hibak.join(QLatin1Char('\n')));
    if (!Figy.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("FIGYELMEZTETÉS: ") + Figy.join(QLatin1Char('\n')));
    return Hibak.isEmpty();
}

bool Feladas(int Kod, bool Kimeno)
{
    TOctx_Feladas f;
    f.KodokBetoltese();
    // An aggregate without group by returns one row even when nothing matches, so an unknown
    // invoice gives 0 here instead of an empty result.
    const QVariant partner = Kapcsolat()->QueryValue(
        Kimeno ? QStringLiteral("select coalesce(max(partner), 0) from szamfo where kod = $1")
               : QStringLiteral("select coalesce(max(partner), 0) from bszamfo where kod = $1"),
        {Kod});
    QStringList figy, hibak;
    f.Partner_Feladas(partner.toInt(), figy, hibak);
    if (Kimeno)
        f.Kimeno_Szamla_Feladas(Kod, hibak);
    else
        f.Bejovo_Szamla_Feladas({Kod}, hibak);
    return Mutat(figy, hibak);
}

}  // namespace

bool KimenoSzamlaFeladas(int Kod) { return Feladas(Kod, true); }
bool BejovoSzamlaFeladas(int Kod) { return Feladas(Kod, false); }

// Shows no message itself; the caller gets both lists and decides how to present them.
bool PartnerFeladas(int PartnerKod, QStringList& Figyelmeztetesek, QStringList& Hibak)
{
    TOctx_Feladas f;
    f.KodokBetoltese();
    return f.Partner_Feladas(PartnerKod, Figyelmeztetesek, Hibak);
}

}  // namespace FeladasTolvenk
