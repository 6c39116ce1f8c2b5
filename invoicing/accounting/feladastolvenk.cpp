/*
 * Collects the partners, invoice lines and bank items of a period into rows in memory, writes them
 * as text files and records the invoices as exported; a separate path turns cash-desk vouchers
 * into an HTML table. Export drives the first path and runs its reading queries before it writes a
 * file, so bad data stops it with only the folder created. The invoice readers leave in TFajl the
 * keys that Export inserts into szamla_feladas, which Feladottak reads back at the next export.
 * The form supplies the account codes through KodMezok, whose order ties edits, option keys and
 * TOctx_Feladas members together.
 */
#include "invoicing/accounting/feladastolvenk.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "jobbag/dtolig.h"
#include "invoicing/accounting/octx_tablak.h"
#include "invoicing/data/szdata.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"

#include <QFile>

#include <cmath>
#include <memory>
#include <set>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One file being written: its rows, its name, the invoices it carries.
struct TFajl {
    QString Nev;
    // Finished lines as Sor joined them, still without the line end that Kiiras adds. When the
    // list is empty, Export writes no file for this part, not even one with the header alone.
    QStringList Sorok;
    // KimenoSzamlak fills the first set and BejovoSzamlak the second. Sets hold no duplicates, so
    // Export can compare their size with the number of rows it inserted.
    std::set<int> Kimeno, Bejovo;
};

// Returns the query already open. Sql must contain both :tol and :ig, because both are set by name
// here. The limits go in unchanged, so the callers have to pass values already cut to midnight, as
// Export does.
std::unique_ptr<TTervixQuery> Lekerdezes(const QString& Sql, TDateTime Tol, TDateTime Ig)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(Tol);
    q->ParamByName(QStringLiteral("ig"))->SetAsDateTime(Ig);
    q->Open();
    return q;
}

using TervixRovid::S;
int MezoEgesz(const TDataSet* q, const char* m) { return q->FieldByName(QString::fromLatin1(m))->AsInteger(); }

// A date in the files' form, "yyyy.mm.dd." (empty for none).
QString FajlDatum(const TDataSet* q, const char* m)
{
    // A null date leaves an empty cell. The fixed Hungarian settings keep the form the same
    // whatever date format the machine uses.
    const TField* f = q->FieldByName(QString::fromLatin1(m));
    return f->IsNull() ? QString() : DateToStr(f->AsDateTime(), TFormatSettings::Hungarian());
}

// A number in the files' form: decimal comma, no trailing zeros.
QString N(const TDataSet* q, const char* m)
{
    const TField* f = q->FieldByName(QString::fromLatin1(m));
    // A null stays an empty cell, so the file can tell it from a real 0.
    if (f->IsNull())
        return QString();
    QString t = f->AsBCD().ToString(QLatin1Char(','));
    // Zeros are cut only behind a comma: "12,5000" becomes "12,5" and "100,00" first "100," and
    // then "100". Without this check a whole number such as "100" would shrink to "1".
    if (t.contains(QLatin1Char(','))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(',')))
            t.chop(1);
    }
    return t;
}

QString Sor(const QStringList& Mezok)
{
    // Each value passes through Mezo before the join, so a tab or line break inside a name can't
    // shift the columns or split the row. The order of the values must follow the tab-separated
    // header that Export sets for the same file.
    QStringList m;
    for (const QString& s : Mezok)
        m << FeladasTolvenk::Mezo(s);
    return m.join(QLatin1Char('\t'));
}

// Missing partner data only adds a message; the row is still written. The query doesn't look at
// szamla_feladas, so a partner whose invoices are all left out as already exported still gets a
// row. A partner with both outgoing and incoming invoices in the period appears in both partner
// files, and its messages appear twice.
void Partnerek(TFajl& F, bool Kimeno, TDateTime Tol, TDateTime Ig, QStringList& Uzenetek)
{
    // The head table always gets the alias szamfo, so the rest of the statement serves both
    // directions. The distinct gives one row to a partner with several invoices. Note that company
    // here is the column ceg, while the column company comes back as partnernev and is used for
    // the messages alone.
    auto q = Lekerdezes(QStringLiteral("select distinct partner.code, partner.orszag, partner.ceg as company, partner.isz as zip,"
                                       " partner.utca as street, partner.varos as city, partner.adoszam, partner.company as"
                                       " partnernev from partner inner join %1 szamfo on"
                                       " szamfo.partner = partner.code and szamfo.kelt between :tol and :ig order by partner.code")
                            .arg(Kimeno ? QStringLiteral("szamfo") : QStringLiteral("bszamfo")),  // sql-from-code: the head table
                        Tol, Ig);
    for (; !q->Eof(); q->Next()) {
        const QString nev = S(q.get(), "partnernev");
        for (auto [m, szoveg] : {std::pair{"company", ": nincs cégnév"}, std::pair{"zip", ": nincs irányítószám"},
                                 std::pair{"city", ": nincs város"}, std::pair{"street", ": nincs utca"}})
            if (S(q.get(), m).isEmpty())
                Uzenetek << nev + QString::fromUtf8(szoveg);
        // An empty country is filled in silently, unlike the four fields checked above.
        const QString orszag = S(q.get(), "orszag");
        F.Sorok << Sor({S(q.get(), "code"), S(q.get(), "company"), orszag.isEmpty() ? QStringLiteral("Magyarország") : orszag,
                        S(q.get(), "zip"), S(q.get(), "city"), S(q.get(), "street"), S(q.get(), "adoszam"),
                        QStringLiteral("ISMERETLEN"), QString(), QStringLiteral("szállító-vevő")});
    }
}

// The invoices of the period already exported, and the left-out message.
std::set<int> Feladottak(const QString& Irany)
{
    // The query has no date condition: it takes the keys of the whole direction, "KI" or "BE", so
    // an invoice is recognised even when it was exported with a different period.
    std::set<int> r;
    auto q = std::unique_ptr<TTervixQuery>(
        CreateTervixQuery(nullptr, QStringLiteral("select kod from szamla_feladas where cel = 'TXT' and irany = :irany")));
    q->ParamByName(QStringLiteral("irany"))->SetAsString(Irany);
    q->Open();
    for (; !q->Eof(); q->Next())
        r.insert(MezoEgesz(q.get(), "kod"));
    return r;
}

// The lines of the period's invoices, read in one statement, and the
// record numbers of each invoice's lines in their order.
struct TSzamlaSorok {
    // Has to stay open as long as the record numbers are in use, because the line data is read
    // from it again through SetRecNo.
    std::unique_ptr<TTervixQuery> Q;
    // Invoice key to the record numbers of its lines. Since the statement orders by invoice and
    // then by line, each list is in line order.
    std::unordered_map<int, std::vector<int>> Szamlankent;

    // Sql must return a column szamla_kod besides taking :tol and :ig. One pass over the result
    // replaces a separate query for each invoice. The pass leaves Q at its end, so a reader must
    // call SetRecNo before it takes a field.
    TSzamlaSorok(const QString& Sql, TDateTime Tol, TDateTime Ig) : Q(Lekerdezes(Sql, Tol, Ig))
    {
        for (; !Q->Eof(); Q->Next())
            Szamlankent[MezoEgesz(Q.get(), "szamla_kod")].push_back(Q->RecNo());
    }
    const std::vector<int>& Sorai(int Kod) const
    {
        // An invoice without lines gets this shared empty list. It is static because the method
        // returns a reference, which must outlive the call.
        static const std::vector<int> nincs;
        const auto i = Szamlankent.find(Kod);
        return i == Szamlankent.end() ? nincs : i->second;
    }
};

// Kodok holds three forint codes followed by three foreign-currency codes, each trio in the order
// other, type 1, type 2. With the outgoing table, type 1 in forint gives index 1, "3600", and type
// 2 in a foreign currency gives index 2 + 3 = 5, "3900". An unexpected country type falls back to
// the first code of its trio.
QString BizTipus(int Orszagtipus, bool Forint, const char* const Kodok[6])
{
    const int i = Orszagtipus == 1 ? 1 : Orszagtipus == 2 ? 2 : 0;
    return QString::fromLatin1(Kodok[i + (Forint ? 0 : 3)]);
}

// Writes one row for each invoice line, repeating the head's data in each. An invoice already
// exported is skipped with a message, while a line with an unknown tariff code raises and ends the
// whole export; at that point nothing has been written or recorded yet.
void KimenoSzamlak(TFajl& F, const TOctx_Feladas& K, TDateTime Tol, TDateTime Ig, QStringList& Uzenetek)
{
    const std::set<int> volt = Feladottak(QStringLiteral("KI"));
    auto fej = Lekerdezes(QStringLiteral("select partner.orszagtipus, szamfo.* from szamfo inner join partner on"
                                         " partner.code = szamfo.partner where szamfo.kelt between :tol and :ig"
                                         " order by szamfo.kelt, szamfo.kod"),
                          Tol, Ig);
    static const char* const tipusok[6] = {"3400", "3600", "3800", "3500", "3700", "3900"};
    // The left join keeps lines whose tariff code has no match and returns vtsz_kod as null for
    // them. With an inner join they would vanish from the result and the check below could never
    // find them.
    const TSzamlaSorok osszes(
        QStringLiteral("select szamal.kod as szamla_kod, vtsz.kod as vtsz_kod, szamal.vtsz, vtsz.eloleg, vtsz.afakod, szamal.afa,"
                       " szamal.nev as leiras, szamal.netto as ertek, szamal.db from szamal inner join szamfo on"
                       " szamfo.kod = szamal.kod left join vtsz on vtsz.kod = szamal.vtsz where szamfo.kelt between :tol"
                       " and :ig order by szamal.kod, szamal.id"),
        Tol, Ig);
    TTervixQuery* sorok = osszes.Q.get();
    for (; !fej->Eof(); fej->Next()) {
        const int kod = MezoEgesz(fej.get(), "kod");
        const QString szamlaszam = S(fej.get(), "szamlaszam");
        if (volt.count(kod)) {
            Uzenetek << szamlaszam + QStringLiteral(": már fel van adva, kimarad.");
            continue;
        }
        const int ot = MezoEgesz(fej.get(), "orszagtipus");
        const QString dev = S(fej.get(), "dev").trimmed();
        // Type 1 marks an advance invoice: its lines get the account 453000 and a tax code built
        // from the rate, whatever the tariff table says.
        const bool eloleg = MezoEgesz(fej.get(), "tipus") == 1;
        int n = 0;
        for (const int rec : osszes.Sorai(kod)) {
            sorok->SetRecNo(rec);
            // Counts from 1 and serves only the error text, so that the user can find the line on
            // the invoice.
            ++n;
            // A line of an unknown tariff code would leave the invoice short in the books.
            if (sorok->FieldByName(QStringLiteral("vtsz_kod"))->IsNull())
                throw Exception(QStringLiteral("Feladási hiba: a(z) %1 számla %2. tétele (%3): a VTSZ (\"%4\") nem"
                                               " beazonosítható!")
                                    .arg(szamlaszam)
                                    .arg(n)
                                    .arg(S(sorok, "leiras"), S(sorok, "vtsz")));
            // An advance goes to 453000 whether the whole invoice or just the tariff code of this
            // line says so. Other lines take one of the three codes of the second group, chosen by
            // the partner's country type.
            const QString jogcim = eloleg || sorok->FieldByName(QStringLiteral("eloleg"))->AsBoolean()
                                       ? QStringLiteral("453000")
                                       : Octx_Tablak::OrszagKod(ot, K.B2_Text, K.E2_Text, K.K2_Text);
            // Sixteen cells, in the order of the header in lepesek[1]. The empty one is
            // KOLTSEGHELY and must stay, or the description would slide into its column. On an
            // advance invoice the tax cell is "E" and the rate, so a rate of 27 gives "E27";
            // otherwise it is the afakod of the tariff code.
            F.Sorok << Sor({S(fej.get(), "partner"), szamlaszam,
                            Octx_Tablak::Kiegeszites(Octx_Tablak::OrszagKod(ot, K.B1_Text, K.E1_Text, K.K1_Text)),
                            FajlDatum(fej.get(), "kelt"), FajlDatum(fej.get(), "teljesites"), FajlDatum(fej.get(), "fizetes"),
                            Octx_Tablak::FizmodId(MezoEgesz(fej.get(), "fizmod")), N(sorok, "ertek"),
                            dev == QLatin1String("Ft") ? QStringLiteral("HUF") : dev, N(fej.get(), "arfolyam"),
                            BizTipus(ot, Octx_Tablak::Forintos(dev), tipusok), Octx_Tablak::Kiegeszites(jogcim),
                            N(sorok, "db"),
                            eloleg ? QStringLiteral("E") + N(sorok, "afa") : S(sorok, "afakod"), QString(),
                            S(sorok, "leiras")});
        }
        // Reached only once the lines are all accepted, so a skipped invoice never gets into the
        // set. An invoice without lines does get in and is recorded too.
        F.Kimeno.insert(kod);
    }
}

// Follows the same course as KimenoSzamlak on the incoming tables. The differences are that the
// account comes from khkod of the line itself, the third group of codes is used, and advances have
// no special treatment.
void BejovoSzamlak(TFajl& F, const TOctx_Feladas& K, TDateTime Tol, TDateTime Ig, QStringList& Uzenetek)
{
    const std::set<int> volt = Feladottak(QStringLiteral("BE"));
    auto fej = Lekerdezes(QStringLiteral("select partner.orszagtipus, szamfo.* from bszamfo szamfo inner join partner on"
                                         " partner.code = szamfo.partner where szamfo.kelt between :tol and :ig"
                                         " order by szamfo.kelt, szamfo.kod"),
                          Tol, Ig);
    static const char* const tipusok[6] = {"1300", "3000", "3200", "1400", "3100", "3300"};
    const TSzamlaSorok osszes(
        QStringLiteral("select bszamal.bszamfo as szamla_kod, vtsz.kod as vtsz_kod, bszamal.vtsz, vtsz.afakod, bszamal.afa,"
                       " bszamal.khkod, bszamal.nev as leiras, bszamal.netto as ertek, bszamal.db from bszamal inner join"
                       " bszamfo on bszamfo.kod = bszamal.bszamfo left join vtsz on vtsz.kod = bszamal.vtsz where"
                       " bszamfo.kelt between :tol and :ig order by bszamal.bszamfo, bszamal.kod"),
        Tol, Ig);
    TTervixQuery* sorok = osszes.Q.get();
    for (; !fej->Eof(); fej->Next()) {
        const int kod = MezoEgesz(fej.get(), "kod");
        const QString szamlaszam = S(fej.get(), "szamlaszam");
        if (volt.count(kod)) {
            // Messages name an incoming invoice by its own number, szam, with "BE-" in front;
            // szamlaszam goes into the file as IDEGENBIZSZAM.
            Uzenetek << QStringLiteral("BE-") + S(fej.get(), "szam") + QStringLiteral(": már fel van adva, kimarad.");
            continue;
        }
        const int ot = MezoEgesz(fej.get(), "orszagtipus");
        const QString dev = S(fej.get(), "dev");
        int n = 0;
        for (const int rec : osszes.Sorai(kod)) {
            sorok->SetRecNo(rec);
            ++n;
            if (sorok->FieldByName(QStringLiteral("vtsz_kod"))->IsNull())
                throw Exception(QStringLiteral("Feladási hiba: a(z) BE-%1 számla %2. tétele (%3): a VTSZ (\"%4\") nem"
                                               " beazonosítható!")
                                    .arg(S(fej.get(), "szam"))
                                    .arg(n)
                                    .arg(S(sorok, "leiras"), S(sorok, "vtsz")));
            // Seventeen cells, in the order of the header in lepesek[3]: the sixteen of the
            // outgoing layout and szam at the end, under SZAMLASZAM.
            F.Sorok << Sor({S(fej.get(), "partner"), szamlaszam, Octx_Tablak::OrszagKod(ot, K.B3_Text, K.E3_Text, K.K3_Text),
                            FajlDatum(fej.get(), "kelt"), FajlDatum(fej.get(), "teljesites"), FajlDatum(fej.get(), "fizetes"),
                            Octx_Tablak::FizmodId(MezoEgesz(fej.get(), "fizmod")), N(sorok, "ertek"),
                            dev == QLatin1String("Ft") ? QStringLiteral("HUF") : dev, N(fej.get(), "arfolyam"),
                            BizTipus(ot, Octx_Tablak::Forintos(dev), tipusok), S(sorok, "khkod"),
                            N(sorok, "db"), S(sorok, "afakod"), QString(), S(sorok, "leiras"),
                            S(fej.get(), "szam")});
        }
        F.Bejovo.insert(kod);
    }
}

// Takes the payments marked banki in both directions. Nothing is recorded about them, so exporting
// the same days again writes them again.
void Bank(TFajl& F, TDateTime Tol, TDateTime Ig)
{
    // Incoming invoices are paid out, hence the minus sign: a payment of 10000 is written as
    // -10000, while one received on an outgoing invoice stays positive. The union takes its column
    // names from the first select, so fizetes.szam is read below as bankszam. The numbers in the
    // order by are column positions: date, invoice number, statement number, amount.
    auto q = Lekerdezes(QStringLiteral("select bfizetes.bankdatum as datum, -bfizetes.dertek as ertek, bfizetes.bankszam,"
                                       " bszamfo.szamlaszam\n"
                                       "from bfizetes\n"
                                       "inner join bszamfo on bszamfo.kod=bfizetes.kod\n"
                                       "where bfizetes.bankdatum>=:tol and bfizetes.bankdatum<=:ig\n"
                                       "and bfizetes.banki=true\n"
                                       "union\n"
                                       "select fizetes.datum, fizetes.ertek, fizetes.szam, szamfo.szamlaszam\n"
                                       "from fizetes\n"
                                       "inner join szamfo on szamfo.kod=fizetes.kod\n"
                                       "where fizetes.datum>=:tol and fizetes.datum<=:ig and fizetes.banki=true\n"
                                       "order by 1, 4, 3, 2"),
                        Tol, Ig);
    for (; !q->Eof(); q->Next())
        F.Sorok << Sor({FajlDatum(q.get(), "datum"), S(q.get(), "szamlaszam"), N(q.get(), "ertek"), S(q.get(), "bankszam")});
}

// Appends to the whole name, so "bank.txt" becomes "bank.txt.tmp". The file stays in the same
// folder, and the later rename needn't move it between drives.
fs::path Ideiglenes(const fs::path& Cel) { return fs::path(Cel).concat(".tmp"); }

// Writes the header and the rows to the temporary name only; giving the final name is left to
// Export. Truncate replaces what an interrupted run may have left under that name.
void Kiiras(const fs::path& Konyvtar, const TFajl& F, const QString& Fejlec)
{
    const fs::path cel = Ideiglenes(Konyvtar / F.Nev.toStdString());
    QFile f(QString::fromStdString(cel.string()));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("A(z) %1 fájl nem írható: %2").arg(F.Nev, f.errorString()));
    QByteArray b = codepage::EncodeAnsi(Fejlec) + "\r\n";
    for (const QString& s : F.Sorok)
        b += codepage::EncodeAnsi(s) + "\r\n";
    // QFile buffers its output, so a full disk may show only at the flush. Checking both calls
    // here raises the error before the file can be renamed.
    if (f.write(b) != b.size() || !f.flush())
        throw Exception(QStringLiteral("A(z) %1 fájl írása nem sikerült: %2").arg(F.Nev, f.errorString()));
    f.close();
}

}  // namespace

namespace FeladasTolvenk {

QString Mezo(const QString& Ertek)
{
    // Replaces character by character and keeps the length, so a CRLF pair becomes two blanks.
    QString r = Ertek;
    for (QChar& c : r)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return r;
}

fs::path ExportKonyvtar(const fs::path& FoKonyvtar, TDateTime Tol, TDateTime Ig)
{
    const QString nev = FormatDateTime(QStringLiteral("yyyymmdd"), Tol, TFormatSettings::Hungarian()) + QLatin1Char('-') +
                        FormatDateTime(QStringLiteral("yyyymmdd"), Ig, TFormatSettings::Hungarian());
    return FoKonyvtar / nev.toStdString();
}

// Reads, writes, records and renames, in that order. Later steps rely on earlier ones: the records
// are inserted only when the files are on disk, and Commit comes only after the last rename.
TExportEredmeny Export(TDateTime Tol, TDateTime Ig, const fs::path& FoKonyvtar, const TOctx_Feladas& Kodok)
{
    TExportEredmeny e;
    e.Konyvtar = ExportKonyvtar(FoKonyvtar, Tol, Ig);
    std::error_code hiba;
    // A folder that already exists is no error, so the same period can be exported into it again.
    fs::create_directories(e.Konyvtar, hiba);
    if (hiba)
        throw Exception(QStringLiteral("A feladás könyvtára nem hozható létre: %1 (%2)")
                            .arg(QString::fromStdString(e.Konyvtar.string()), QString::fromStdString(hiba.message())));
    // Cuts off the time of day, so 45000.75 becomes 45000. Both limits are then midnights, and so
    // is the date stored as the last export.
    const TDateTime tol = std::floor(Tol), ig = std::floor(Ig);
    struct TLepes {
        TFajl F;
        QString Fejlec;
    };
    // The positions matter: the header texts, the reading calls and the recording of the invoices
    // below address the parts by index, with 1 for the outgoing and 3 for the incoming invoices.
    // The files are also written and listed in this order.
    std::vector<TLepes> lepesek(5);
    lepesek[0].F.Nev = QStringLiteral("kimenopartner.txt");
    lepesek[1].F.Nev = QStringLiteral("kimenoszamla.txt");
    lepesek[2].F.Nev = QStringLiteral("bejovopartner.txt");
    lepesek[3].F.Nev = QStringLiteral("bejovoszamla.txt");
    lepesek[4].F.Nev = QStringLiteral("bank.txt");
    const QString partnerFej = QStringLiteral("PARTNERKOD\tPARTNERNEV\tORSZAG\tIRSZ\tVAROS\tUTCA\tADOSZAM\tPARTKATKOD\tCEGCSOPID\tPARTNERTIPUS");
    lepesek[0].Fejlec = lepesek[2].Fejlec = partnerFej;
    lepesek[1].Fejlec = QStringLiteral("PARTNERKOD\tSZAMLASZAM\tFOLYTIPUSKOD\tBIZDATUM\tTELJDATUM\tFIZHAT\tFIZMODID\tEGYSAR\tDNEM\t"
                                       "ARFOLYAM\tBIZTIPUSKOD\tJOGCIMKOD\tMENNY\tAFAKOD\tKOLTSEGHELY\tMEGJTET");
    lepesek[3].Fejlec = QStringLiteral("PARTNERKOD\tIDEGENBIZSZAM\tFOLYTIPUSKOD\tBIZDATUM\tTELJDATUM\tFIZHAT\tFIZMODID\tEGYSAR\tDNEM"
                                       "\tARFOLYAM\tBIZTIPUSKOD\tJOGCIMKOD\tMENNY\tAFAKOD\tKOLTSEGHELY\tMEGJTET\tSZAMLASZAM");
    lepesek[4].Fejlec = QStringLiteral("DATUM\tIDEGENBIZSZAM\tOSSZEG\tbanki kivonat száma");
    Partnerek(lepesek[0].F, true, tol, ig, e.Uzenetek);
    KimenoSzamlak(lepesek[1].F, Kodok, tol, ig, e.Uzenetek);
    Partnerek(lepesek[2].F, false, tol, ig, e.Uzenetek);
    BejovoSzamlak(lepesek[3].F, Kodok, tol, ig, e.Uzenetek);
    Bank(lepesek[4].F, tol, ig);
    // Until every file is renamed, a way out removes the temporary files.
    std::vector<fs::path> irt;
    bool kesz = false;
    // Runs on leaving the function, also through an exception. It captures irt and kesz by
    // reference and so sees their state at that moment; both have to be declared before it.
    TRestoreGuard takaritas([&] {
        if (kesz)
            return;
        // The form with an error code doesn't throw, which matters while another exception is on
        // its way. A temporary file that is missing or already renamed is simply passed over.
        std::error_code h;
        for (const fs::path& p : irt)
            fs::remove(Ideiglenes(p), h);
    });
    for (const TLepes& l : lepesek)
        if (!l.F.Sorok.isEmpty()) {
            // Listed before it is written, so that a half-written file is removed too when Kiiras
            // raises.
            irt.push_back(e.Konyvtar / l.F.Nev.toStdString());
            Kiiras(e.Konyvtar, l.F, l.Fejlec);
        }
    // All written: the invoices recorded and the period marked in one transaction, then the files renamed.
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    // Begun only after the files are written, so the transaction isn't kept open during the disk
    // work.
    TPgTransaction tr(c, TPgTransactionMode::New);
    // Each direction's invoices by one statement, in key order; one posted
    // meanwhile is left out by the conflict and fails the export.
    for (auto [irany, halmaz] : {std::pair{QStringLiteral("KI"), &lepesek[1].F.Kimeno},
                                 std::pair{QStringLiteral("BE"), &lepesek[3].F.Bejovo}}) {
        if (halmaz->empty())
            continue;
        const std::vector<int> kodok(halmaz->begin(), halmaz->end());
        // The count of inserted rows shows whether a key was taken in the meantime: with three
        // keys of which one is already recorded, two rows go in, 2 differs from 3 and the export
        // fails.
        if (c->ExecSQL(QStringLiteral("insert into szamla_feladas (cel, irany, kod, userkod) select 'TXT', $1, u.kod, $3"
                                      " from unnest($2::integer[]) with ordinality u(kod, i) order by u.i"
                                      " on conflict do nothing"),
                       {irany, PgIntArray(kodok), TervixCommonTools::AktUserKod})
            != int(kodok.size()))
            throw Exception(QStringLiteral("Egy számlát közben már feladtak; a feladást meg kell ismételni."));
    }
    // The form offers the day after this date as the next start. It is written even when the
    // period held nothing to export.
    GlobalOpcioTabla()->WriteDate(QStringLiteral("utolsofeladas"), ig);
    // Renaming replaces a file of the same name from an earlier export of the period. The names
    // returned to the caller are the final ones, without the folder.
    for (const fs::path& p : irt) {
        fs::rename(Ideiglenes(p), p, hiba);
        if (hiba) {
            throw Exception(QStringLiteral("A(z) %1 fájl nem nevezhető át: %2")
                                .arg(QString::fromStdString(p.string()), QString::fromStdString(hiba.message())));
        }
        e.Fajlok << QString::fromStdString(p.filename().string());
    }
    // A rename that fails raises before this line, so the records are not committed. The flag is
    // set after the commit and switches the clean-up off.
    tr.Commit();
    kesz = true;
    // The copy in memory follows only after the commit, so a failed export leaves it at the old
    // date.
    SzData::Rekord().UtolsoFeladas = ig;
    return e;
}

}  // namespace FeladasTolvenk

namespace {

// Ties together an option key, the default used when the option is not stored, and the member of
// TOctx_Feladas that receives the text.
struct TKodMezo {
    const char* Kulcs;
    const char* Alap;
    QString TOctx_Feladas::*Mezo;
};

// The order must equal that of the edit arrays in the constructor, KodokAtadasa and Mentes,
// because they are matched by index alone. Index 4, for example, is edE2, "szfeladas_e2", E2_Text
// and the default "911". Swapping two entries in one place would silently exchange account codes.
const TKodMezo KodMezok[9] = {
    {"szfeladas_b1", "311", &TOctx_Feladas::B1_Text}, {"szfeladas_e1", "311", &TOctx_Feladas::E1_Text},
    {"szfeladas_k1", "311", &TOctx_Feladas::K1_Text}, {"szfeladas_b2", "911", &TOctx_Feladas::B2_Text},
    {"szfeladas_e2", "911", &TOctx_Feladas::E2_Text}, {"szfeladas_k2", "911", &TOctx_Feladas::K2_Text},
    {"szfeladas_b3", "411", &TOctx_Feladas::B3_Text}, {"szfeladas_e3", "411", &TOctx_Feladas::E3_Text},
    {"szfeladas_k3", "411", &TOctx_Feladas::K3_Text}};

}  // namespace

// Loads the options into the controls after setupUi has created them, proposes the period and
// connects the buttons.
TFeladasTolvenkForm::TFeladasTolvenkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    TcxTextEdit* kodok[9] = {edB1, edE1, edK1, edB2, edE2, edK2, edB3, edE3, edK3};
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    for (int i = 0; i < 9; ++i)
        kodok[i]->SetText(o->ReadText(QString::fromLatin1(KodMezok[i].Kulcs), QString::fromLatin1(KodMezok[i].Alap)));
    cb00->setChecked(o->ReadBool(QStringLiteral("szfeladas_00_a_vegen"), false));
    edKonyvtar->SetText(o->ReadText(QStringLiteral("SzamlaFeladasDir"), QStringLiteral("c:\\Feladas")));
    edEmail->SetText(o->ReadText(QStringLiteral("konyveloemail"), QString()));
    // Without a stored date the proposed start is 2 January 1900, which takes in the invoices from
    // the beginning. The proposed end is yesterday. If the last export ended yesterday too, the
    // start falls on today, after the end, and the queries find nothing.
    const TDateTime utolso = o->ReadDate(QStringLiteral("utolsofeladas"), EncodeDate(1900, 1, 1));
    edTol->SetDate(DateTimeToQDate(utolso + 1));
    edIg->SetDate(DateTimeToQDate(Date() - 1));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnKonyvtar, &QPushButton::clicked, this, [this] {
        QString k = edKonyvtar->Text();
        if (SelectDirectory(QStringLiteral("Feladás könyvtár"), QString(), k, this))
            edKonyvtar->SetText(k);
    });
    connect(btnPenztar, &QPushButton::clicked, this, [this] { btnPenztarClick(); });
    btnBezaras->SetModalResult(mrCancel);
    // The options are saved on closing, not by "OK", so changes are kept whether or not an export
    // was run.
    OnClose = [this](QObject*, TCloseAction&) { Mentes(); };
}

TFeladasTolvenkForm::~TFeladasTolvenkForm() = default;

// Reads the edits, not the options, so an export uses codes just typed and not yet saved.
void TFeladasTolvenkForm::KodokAtadasa(TOctx_Feladas& Kodok) const
{
    const TcxTextEdit* kodok[9] = {edB1, edE1, edK1, edB2, edE2, edK2, edB3, edE3, edK3};
    for (int i = 0; i < 9; ++i)
        Kodok.*(KodMezok[i].Mezo) = kodok[i]->Text();
}

void TFeladasTolvenkForm::btnOKClick()
{
    TOctx_Feladas kodok;
    KodokAtadasa(kodok);
    const TDateTime tol = QDateTimeToDateTime(QDateTime(edTol->Date(), QTime(0, 0)));
    const TDateTime ig = QDateTimeToDateTime(QDateTime(edIg->Date(), QTime(0, 0)));
    // An error in here leaves the method at once, so neither the messages nor "Kész." appear. When
    // the messages do appear, the export is already committed; they inform and ask nothing.
    const FeladasTolvenk::TExportEredmeny e = FeladasTolvenk::Export(tol, ig, edKonyvtar->Text().toStdString(), kodok);
    if (!e.Uzenetek.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(e.Uzenetek.join(QLatin1Char('\n')));
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Kész."));
}

// Writes what the constructor read, except utolsofeladas, which belongs to Export. The e-mail
// address also goes into the record in memory, so code that reads it there sees the new one
// without loading the options again.
void TFeladasTolvenkForm::Mentes()
{
    const TcxTextEdit* kodok[9] = {edB1, edE1, edK1, edB2, edE2, edK2, edB3, edE3, edK3};
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    for (int i = 0; i < 9; ++i)
        o->WriteText(QString::fromLatin1(KodMezok[i].Kulcs), kodok[i]->Text());
    o->WriteBool(QStringLiteral("szfeladas_00_a_vegen"), cb00->isChecked());
    o->WriteText(QStringLiteral("SzamlaFeladasDir"), edKonyvtar->Text());
    o->WriteText(QStringLiteral("konyveloemail"), edEmail->Text());
    SzData::Rekord().KonyveloEmail = edEmail->Text();
}

void TFeladasTolvenkForm::btnPenztarClick()
{
    TDateTime tol = 0, ig = 0;
    // Without a chosen interval nothing is queried or written.
    if (!DTolIg::DatumIntervallum(tol, ig))
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    FeladasTolvenk::PenztarLekerdezes(q.get(), tol, ig);
    QString fajl;
    TervixUtils::ExportHTMLFajlba(q.get(), true, fajl);
}

namespace FeladasTolvenk {

void PenztarLekerdezes(TTervixQuery* Q, TDateTime Tol, TDateTime Ig)
{
    // the last day counts whole: the vouchers carry their time of day
    Q->Close();
    // Each voucher's amount lands in one of the two columns and the other shows 0: be = 1 makes it
    // bevetel, and any other value, null included, makes it kiadas. Closing first lets a query
    // that is already open be used again.
    Q->SetSQLText(QStringLiteral("select partner.company as partnernev, penztar.*,"
                                 " case when penztar.be = 1 then penztar.ertek else 0 end as bevetel,"
                                 " case when penztar.be = 1 then 0 else penztar.ertek end as kiadas from penztar"
                                 " inner join partner on partner.code=penztar.partner"
                                 " where penztar.cegkod=:cegkod and datum>=:dtol and datum<:dig"
                                 " order by datum, szam"));
    Q->ParamByName(QStringLiteral("cegkod"))->SetAsInteger(SzData::AktivCeg());
    Q->ParamByName(QStringLiteral("dtol"))->SetAsDateTime(std::floor(Tol));
    // The upper limit is the midnight after the last day and is itself excluded. With Ig = 45001
    // it is 45002, so a voucher at 45001.99 counts and one at 45002 doesn't.
    Q->ParamByName(QStringLiteral("dig"))->SetAsDateTime(std::floor(Ig) + 1);
    Q->Open();
    const std::pair<const char*, const char*> oszlopok[] = {{"szam", "Szám"},       {"datum", "Dátum"},
                                                            {"partnernev", "Partner"}, {"bevetel", "Bevétel"},
                                                            {"kiadas", "Kiadás"},   {"partner", "Partnernév"},
                                                            {"letrehozva", "letrehozva"}};
    // The select brings the whole of penztar, so everything is hidden first and only the listed
    // columns come back.
    for (int i = 0; i < Q->FieldCount(); ++i)
        Q->Fields()[i]->SetVisible(false);
    int hely = 0;
    for (const auto& [mezo, felirat] : oszlopok) {
        // Found by name, because SetIndex moves fields and a position would no longer point to the
        // same one.
        TField* f = Q->FieldByName(QString::fromLatin1(mezo));
        f->SetVisible(true);
        f->SetDisplayLabel(TervixCommonTools::CrossTrans(QString::fromUtf8(felirat)));
        f->SetIndex(hely++);
        // The counter has already moved on here: bevetel is placed at 3 and kiadas at 4, which
        // leaves 4 and 5 to test. Adding or moving a column in the list above means changing these
        // numbers.
        if (auto* n = qobject_cast<TNumericField*>(f); n && (hely == 4 || hely == 5))
            n->SetDisplayFormat(QStringLiteral("# ### ###"));
    }
}

}  // namespace FeladasTolvenk
