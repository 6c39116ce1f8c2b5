/*
 * Collects the costs of a job bag from its quote, its own calculation and the actual records, sets
 * them against the invoiced value and writes the result as an HTML page. Each source feeds
 * UtokalkSorHozzaadas with a column number: 0 quote, 1 job bag, 2 actual. Utokalkulacio clears the
 * previous run, gathers the rows and calls CreateHtml, which totals them by operation class, fills
 * FTeny on the way and lets OsszesitesHtml append the deliveries and the summary.
 * UtokalkulacioMegnyitas wraps this with the target folder, the log and the opening of the page.
 */
#include "jobbag/utokalk.h"

#include "base/kxhtmltools.h"
#include "base/kxsystools.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/dmkonstansok.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "hooks/stockhooks.h"
#include "platform/core/sysutils.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Ford;

const QString Sorveg = QStringLiteral("\r\n");

QString Szam(double X) { return TervixUtils::EzresTagoltEgesz(X); }
QString Szam(const TBcd& X) { return TervixUtils::EzresTagoltEgesz(X); }
// A margin: the exact value less a floating cost, taken as the decimal it shows.
TBcd Kulonbseg(const TBcd& Ertek, double Koltseg) { return Ertek - TBcd::FromDouble(Koltseg); }
QString Ket(double X) { return TervixUtils::SzamFormazas(2, X); }

// The job bag's stock lines by article, value and movement. Installation
// 251 values them at the stock subsystem's valuation price; the others at
// the voucher line's value.
QString KeszletSQL()
{
    using namespace TervixCommonTools;
    // Both conditions are needed: without the hook installed, installation 251 falls through to
    // the ordinary query too.
    if (TNyomdaProfil::Aktualis().Csalad251() && StockHooks.BizalErtekSQLProc) {
        const QString sor = L("\r\n");
        QString with, mezok, from;
        // The hook gets a subquery that limits the valuation to the articles moved for this job
        // bag, and returns three pieces of SQL: the common table expressions, the field list and
        // the from part.
        StockHooks.BizalErtekSQLProc(L(" select distinct bizal.cikk from bizal \r\n left join bizfo on bizfo.kod = "
                                       "bizal.kod \r\n where bizfo.taska = :tsz "),
                                     with, mezok, from);
        // The hook's expressions come first and __elo is added after a comma, so that text must be
        // neither empty nor end in a comma. Both variants of the query give the columns nev,
        // ertek, mozgasnev and mennyiseg and take the parameter tsz, which is what Utokalkulacio
        // relies on.
        return L(" with \r\n") + with + L(" , __elo as ( ") + sor + L(" select ") + mezok + sor + from + sor +
               L(" where bizfo.taska = :tsz ") + sor + L(" ) ") + sor + sor +
               L(" select cikk_nev as nev, ear_bizonylat as ertek, mozgas_nev as mozgasnev, "
                 " sum(bizal_mennyiseg * mozgas_keszletmod) as mennyiseg  from __elo "
                 " group by cikk_nev, ear_bizonylat, mozgas_nev ");
    }
    return L("select cikk.nev, bizal.ertek, mozgas.nev as mozgasnev,"
             " sum(bizal.mennyiseg*mozgas.keszletmod) as mennyiseg from bizal"
             " inner join bizfo on bizal.kod=bizfo.kod and bizfo.taska=:tsz"
             " inner join mozgas on mozgas.kod=bizfo.mozgas inner join cikk on cikk.kod=bizal.cikk"
             " group by cikk.nev, bizal.ertek, mozgas.nev");
}

// Restores the cursor when the run leaves, by error too.
struct THomokora {
    // Remembers whether this object set the cursor, so that the destructor takes back only its own
    // override.
    bool Be = false;
    THomokora()
    {
        // Override cursors exist only in a GUI application; under a plain QCoreApplication the
        // cast gives null and nothing is set.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            Be = true;
        }
    }
    ~THomokora()
    {
        if (Be)
            QGuiApplication::restoreOverrideCursor();
    }
};

}  // namespace

// Equal keys must hash alike, so this may use only fields that the key's comparison uses as well.
size_t qHash(const TUtokalkForm::TKulcs& k, size_t seed)
{
    return qHashMulti(seed, k.muvelet, k.nev, k.kalk, k.ear);
}

TUtokalkForm::TUtokalkForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("UtokalkForm"));
}

// Returns a sorted copy. FSorok itself must keep its insertion order, because FIndex stores
// positions in it.
std::vector<TUtokalkSor> TUtokalkForm::Sorok() const
{
    std::vector<TUtokalkSor> s = FSorok;
    // Orders by operation class, name, column and unit price, the same four values that form the
    // merge key. The names are compared by character code, not by Hungarian rules, so "Á" comes
    // after "Z".
    std::stable_sort(s.begin(), s.end(), [](const TUtokalkSor& a, const TUtokalkSor& b) {
        if (a.muvelet != b.muvelet)
            return a.muvelet < b.muvelet;
        if (const int c = QString::compare(a.nev, b.nev); c != 0)
            return c < 0;
        if (a.kalk != b.kalk)
            return a.kalk < b.kalk;
        return a.ear < b.ear;
    });
    return s;
}

// Adds one cost item, merged into an existing row when class, name, column and unit price all
// agree. Two worksheet lines of one operation at 5000 an hour, with 1.5 and 0.5 hours, become a
// single row with 2 hours and a total of 10000; at another hourly rate the second would start its
// own row.
void TUtokalkForm::UtokalkSorHozzaadas(const QString& Nev, int Muvelet, int Kalk, double Ido, double Ertek, double Ear,
                                        double Mennyiseg)
{
    // The name is translated before the key is built, so source names with the same translation
    // share a row.
    const QString nev = kxsimpletranstools::GlobalTransTool() ? kxsimpletranstools::GlobalTransTool()->CrossTransEx(Nev) : Nev;
    ++Keresesek;
    TKulcs kulcs{Muvelet, nev, Kalk, Ear};
    const auto it = FIndex.constFind(kulcs);
    if (it != FIndex.constEnd()) {
        // The index holds a position and not a pointer, so it stays valid when the vector grows
        // and reallocates.
        TUtokalkSor& s = FSorok[std::size_t(*it)];
        s.mennyiseg += Mennyiseg;
        s.total += Ertek;
        s.ido += Ido;
        return;
    }
    // The size before push_back is the position of the new row: 0 for the first. These two
    // statements must keep this order.
    FIndex.insert(std::move(kulcs), int(FSorok.size()));
    FSorok.push_back(TUtokalkSor{nev, Muvelet, Mennyiseg, Ear, Ertek, Ido, Kalk});
}

// Adds the calculated costs of the given work rows to column Kalk. TKtg belongs to the shared
// costing module, so its rows are copied here at once, before the other column's call prepares it
// again. The time is passed as 0, since the two planned columns show none.
void TUtokalkForm::KtgSorok(TDataSet* Munka, int Kalk)
{
    TGyekData* g = GetGyekData();
    g->PrepareTKtg(Munka);
    TDataSet* k = g->TKtg;
    for (k->First(); !k->Eof(); k->Next())
        UtokalkSorHozzaadas(k->FieldByName(L("nev"))->AsString(), k->FieldByName(L("muvelet"))->AsInteger(), Kalk, 0,
                            k->FieldByName(L("total"))->AsFloat(), k->FieldByName(L("ar"))->AsFloat(),
                            k->FieldByName(L("mennyiseg"))->AsFloat());
}

// Returns the invoiced value as the sum of two sources, and needs both tsz and FSzam set by
// Utokalkulacio. A line of 10 pieces at 100 and a rate of 400 gives 400000; an entry by hand of 2
// at 5000 adds 10000, so the result is 410000. A missing rate counts as 1.
TBcd TUtokalkForm::KiszamlazottErtek()
{
    // Outgoing invoice lines of the job bag at the invoice's rate; at the
    // installations of the outside invoicing only the heads it lists as
    // issued ordinary invoices.
    QString sql = L("select coalesce(sum(szamal.db*szamal.netto*coalesce(szamfo.arfolyam, 1)), 0) as netto,"
                    " coalesce(sum(szamal.db), 0) as db from szamal inner join szamfo on szamal.kod=szamfo.kod"
                    " where szamal.tipus <> 1 and szamal.taska=:tsz");
    // The condition is appended to a statement that already ends in its where clause, hence the
    // leading "and".
    if (TNyomdaProfil::Aktualis().UtokalkNMSzamlak())
        sql += L(" and szamfo.kod in (select szamla_fej_id from nm_szamla_fej where szamla_tipus in (1, 3)"
                 " and szamla_statusz_id in (2) and szamla_tipus_id in (1))");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
    q->ParamByName(L("tsz"))->SetAsString(tsz);
    q->Open();
    ++Lekerdezesek;
    // Taken as BCD so that the decimal sum is not rounded through a double. The coalesce makes a
    // job bag without invoices give 0 instead of null.
    TBcd ertek = q->FBN(L("netto"))->AsBCD();
    // Post-calculation invoices entered by hand: unit price (netto) times
    // quantity (brutto), as the project's tab shows them.
    std::unique_ptr<TTervixQuery> u(CreateTervixQuery(
        nullptr, L("select coalesce(sum(netto*brutto), 0) as ertek from ukszamla where taska=:szam")));
    // The entries by hand are keyed by the job bag's internal number, the invoice lines above by
    // its number text.
    u->ParamByName(L("szam"))->SetAsInteger(FSzam);
    u->Open();
    ++Lekerdezesek;
    return ertek + u->FBN(L("ertek"))->AsBCD();
}

// Runs the whole calculation and returns the path of the written page, not its HTML.
QString TUtokalkForm::Utokalkulacio(const QString& Taskaszam)
{
    Naploz(L("Utókalkuláció számítása kezdete."));
    tsz = Taskaszam;
    // The object serves one run after another, so rows, index and totals are cleared together; a
    // leftover index would point into an emptied vector.
    FSorok.clear();
    FIndex.clear();
    FTeny.fill(0);
    Lekerdezesek = 0;
    Keresesek = 0;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    {
        // The wait cursor covers the gathering of data and ends with this block, before the page
        // is built. The exception below restores it as well.
        THomokora homokora;
        Naploz(L("Inicializálás."));
        TTervixTaskaData* td = TervixCommonTools::GetTaskaDataTaskaszammal(tsz, true);
        ++Lekerdezesek;
        // An unknown number stops the run before any row is added or any file is written.
        if (!td || !td->Letezik())
            throw Exception(Ford("Nem létező táskaszám") + L(" (\"") + tsz + L("\")!"));
        // From here on a query takes either the number text tsz or this internal number, depending
        // on what its table stores.
        FSzam = td->daSzam();

        // Quote (0).
        const int ajanlat = td->FBN(L("ajanlat"))->AsInteger();
        const int verzio = td->FBN(L("verzio"))->AsInteger();
        std::unique_ptr<TTervixQuery> w(CreateTervixQuery(
            nullptr, L("select * from munka where ajanlat=:ajanlat and verzio=:verzio order by kod")));
        w->ParamByName(L("ajanlat"))->SetAsInteger(ajanlat);
        w->ParamByName(L("verzio"))->SetAsInteger(verzio);
        // The query is prepared in any case but opened only for a job bag with a quote; otherwise
        // column 0 stays empty.
        if (ajanlat > 0) {
            w->Open();
            ++Lekerdezesek;
            if (!w->IsEmpty()) {
                Naploz(L("GYEK Ktg előkészítése."));
                KtgSorok(w.get(), 0);
            }
        }
        // Job bag (1).
        Naploz(L("Munka újranyitása."));
        std::unique_ptr<TTervixQuery> m(
            CreateTervixQuery(nullptr, L("select * from munka where taska=:szam order by kod")));
        m->ParamByName(L("szam"))->SetAsInteger(FSzam);
        m->Open();
        ++Lekerdezesek;
        if (!m->IsEmpty()) {
            if (p.UtokalkNMSzamlak()) {
                Naploz(L("Festék feldolgozás."));
                std::unique_ptr<TTervixQuery> f(CreateTervixQuery(
                    nullptr, L("select coalesce(sum(fanyag), 0) as f from tag where munka=:munkakod")));
                // The cursor stands on the first work row, the one with the lowest kod, and the
                // ink of that row alone is summed.
                f->ParamByName(L("munkakod"))->SetAsInteger(m->FBN(L("kod"))->AsInteger());
                f->Open();
                ++Lekerdezesek;
                const double fe = f->FBN(L("f"))->AsFloat();
                // Entered as actual material, class 7, with quantity 1, so unit price and total
                // are both the ink sum. The row appears with 0 as well.
                UtokalkSorHozzaadas(L("Festék"), 7, 2, 0, fe, fe, 1);
            }
            Naploz(L("Ktg 1. előkészítés."));
            KtgSorok(m.get(), 1);
        }

        // Worksheets (2).
        Naploz(L("Munkalap nyitása."));
        // 0 stands for "no date yet", here and where the head of the page is written.
        FGyartasi_Idoszak_Kezdete = 0;
        FGyartasi_Idoszak_Vege = 0;
        // The recorded time is divided by 60 in the query, as it is multiplied by an hourly rate
        // below.
        std::unique_ptr<TTervixQuery> ml(CreateTervixQuery(
            nullptr, L("select munkalap.datum, muvelet.muvelet, muvelet.anyag, muvelet.oradij, muvelet.nev,"
                       " tetel.netto as mennyiseg, tetel.brutto as mennyiseg2, tetel.ora/60 as ora from tetel"
                       " inner join mmuvelet muvelet on muvelet.kod=tetel.muvelet"
                       " inner join munkalap on munkalap.szam = tetel.szam where tetel.taska=:tsz"
                       " order by muvelet.muvelet, muvelet.anyag, muvelet.oradij, muvelet.nev")));
        ml->ParamByName(L("tsz"))->SetAsString(tsz);
        ml->Open();
        ++Lekerdezesek;
        Naploz(L("Feldolgozás."));
        {
            // The fields are looked up by name once, before the loop, and then follow the cursor
            // from row to row.
            TField* datum = ml->FBN(L("datum"));
            TField* muv = ml->FBN(L("muvelet"));
            TField* anyag = ml->FBN(L("anyag"));
            TField* oradij = ml->FBN(L("oradij"));
            TField* nev = ml->FBN(L("nev"));
            TField* menny = ml->FBN(L("mennyiseg"));
            TField* ora = ml->FBN(L("ora"));
            for (ml->First(); !ml->Eof(); ml->Next()) {
                const double o = ora->AsFloat(), d = oradij->AsFloat(), q = menny->AsFloat(), a = anyag->AsFloat();
                // The value is time by hourly rate, not by quantity: 1.5 hours at 8000 give 12000,
                // whatever the quantity. The rate stands in the unit price, so it also decides
                // which lines merge.
                UtokalkSorHozzaadas(nev->AsString(), muv->AsInteger(), 2, o, o * d, d, q);
                // A material price on the operation gives a second row in class 7: 1000 pieces at
                // 2.5 add 2500 of material next to the labour row. Without such a price no row is
                // made.
                if (a != 0)
                    UtokalkSorHozzaadas(nev->AsString() + L(" anyagktg."), 7, 2, 0, q * a, a, q);
                if (!datum->IsNull()) {
                    const TDateTime dt = datum->AsDateTime();
                    // The first dated line sets the start, because 0 would otherwise stay the
                    // smallest value. The end needs no such test, since a present-day date is
                    // above 0. Undated lines count in the costs but not in the period.
                    if (FGyartasi_Idoszak_Kezdete == 0 || dt < FGyartasi_Idoszak_Kezdete)
                        FGyartasi_Idoszak_Kezdete = dt;
                    if (dt > FGyartasi_Idoszak_Vege)
                        FGyartasi_Idoszak_Vege = dt;
                }
            }
        }
        ml->Close();

        // Stock (2): issues count positive.
        Naploz(L("Készlet nyitása."));
        std::unique_ptr<TTervixQuery> k(CreateTervixQuery(nullptr, KeszletSQL()));
        // This query's tsz takes the internal number, unlike the parameter of the same name in the
        // worksheet query, which takes the text.
        k->ParamByName(L("tsz"))->SetAsInteger(FSzam);
        k->Open();
        ++Lekerdezesek;
        Naploz(L("Feldolgozás."));
        {
            TField* nev = k->FBN(L("nev"));
            TField* ertek = k->FBN(L("ertek"));
            TField* mozgas = k->FBN(L("mozgasnev"));
            TField* menny = k->FBN(L("mennyiseg"));
            for (k->First(); !k->Eof(); k->Next()) {
                // The query gives issues as negative stock changes. An issue of 30 arrives as -30,
                // becomes 30 and costs 360 at a value of 12; goods taken back come out negative
                // and lower the total.
                const double q = -menny->AsFloat(), e = ertek->AsFloat();
                // The movement name is part of the row name, so issues and returns of one article
                // stay on separate rows.
                UtokalkSorHozzaadas(mozgas->AsString() + L("  ") + nev->AsString(), 7, 2, 0, e * q, e, q);
            }
        }
        k->Close();

        // Subcontracting (2): purchase invoice lines and the entries by hand.
        Naploz(L("Alvállalkozó feldolgozása."));
        // With "union all" two identical lines both count; a plain union would merge them and lose
        // a cost. The invoice lines are converted at their invoice's rate and found by the number
        // text, the entries by hand are taken as they stand and found by the internal number.
        std::unique_ptr<TTervixQuery> a(CreateTervixQuery(
            nullptr, L("select cast(coalesce(bszamfo.szamlaszam, '') || '. ' || coalesce(partner.company, '') || ' '"
                       " || coalesce(bszamal.nev, '') as varchar(200)) as szoveg, bszamal.db,"
                       " bszamal.netto*bszamfo.arfolyam as netto from bszamal"
                       " inner join bszamfo on bszamfo.kod=bszamal.bszamfo"
                       " left join partner on partner.code=bszamfo.partner where bszamal.taska=:tsz"
                       " union all select cast(coalesce(megnevezes, '') as varchar(200)), db, ertek from ukalvall"
                       " where taska=:szam")));
        a->ParamByName(L("tsz"))->SetAsString(tsz);
        a->ParamByName(L("szam"))->SetAsInteger(FSzam);
        a->Open();
        ++Lekerdezesek;
        for (a->First(); !a->Eof(); a->Next()) {
            const double db = a->FBN(L("db"))->AsFloat(), n = a->FBN(L("netto"))->AsFloat();
            // The amount is a unit price here, so the total is quantity by price: 3 at 2000 give
            // 6000 in class 8.
            UtokalkSorHozzaadas(a->FBN(L("szoveg"))->AsString(), 8, 2, 0, n * db, n, db);
        }

        // Freight (2).
        Naploz(L("Fuvar feldolgozása."));
        std::unique_ptr<TTervixQuery> fu(CreateTervixQuery(
            nullptr, L("select coalesce(sum(szallital.fuvar), 0) as ar from szallital inner join szallito on"
                       " szallito.szam=szallital.szam and szallito.torolt=false where szallital.taska=:taskaszam")));
        fu->ParamByName(L("taskaszam"))->SetAsString(tsz);
        fu->Open();
        ++Lekerdezesek;
        const double fuvar = fu->FBN(L("ar"))->AsFloat();
        // The sum over delivery notes that are not deleted is a single figure, 0 when there are
        // none, and then no row is added. Freight shares class 8 with subcontracting and so counts
        // in that total.
        if (fuvar > 0)
            UtokalkSorHozzaadas(L("Fuvarköltség"), 8, 2, 0, fuvar, fuvar, 1);
    }
    Naploz(L("Utókalkuláció számítása vége."));
    Naploz(L("HTML összeállítása."));
    // Called outside the cursor block, when rows, FSzam and the production period are complete.
    return CreateHtml();
}

// Appends the delivery list and the summary to the page in h. FTeny must already hold the actual
// totals by class, so this can run only after the class loop of CreateHtml.
void TUtokalkForm::OsszesitesHtml(QString& h, const TBcd& Szamlazott, double TaskaVegosszeg, double TenyVegosszeg)
{
    // Deliveries.
    std::unique_ptr<TTervixQuery> sz(CreateTervixQuery(
        nullptr, L("select szallito.szallitoszam, szallito.kelt, szallito.ceg, szallito.tipus,"
                   " szallital.nev as al_nev, szallital.db from szallito inner join szallital"
                   " on szallital.szam=szallito.szam and szallital.taska=:tsz"
                   " where szallito.tipus in (1, 2, 4) and not szallito.torolt order by szallito.kelt, szallital.kod")));
    sz->ParamByName(L("tsz"))->SetAsString(tsz);
    sz->Open();
    ++Lekerdezesek;
    h += L("<P class=\"sor2\">") + Ford("Kiszállítások") + L("</P>") + Sorveg;
    h += L("<TABLE class=\"sor\" width=\"100%\" cellspacing=\"1\" bgcolor=\"#000000\">") + Sorveg;
    h += L("<TR bgcolor=\"#FFFFFF\"><TD><B>") + Ford("Szám") + L("</B></TD><TD><B>") + Ford("Kelt")
         + L("</B></TD><TD><B>") + Ford("Cég") + L("</B></TD><TD><B>") + Ford("Megnevezés")
         + L("</B></TD><TD align=\"right\"><B>") + Ford("Mennyiség") + L("</B></TD></TR>") + Sorveg;
    double kiszallitott = 0;
    for (sz->First(); !sz->Eof(); sz->Next()) {
        const double db = sz->FBN(L("db"))->AsFloat();
        // Every listed delivery counts in this quantity, those of type 4 included; the type only
        // adds a suffix to the name.
        kiszallitott += db;
        QString nev = kxhtmltools::TextToHTML(sz->FBN(L("al_nev"))->AsString());
        if (sz->FBN(L("tipus"))->AsInteger() == 4)
            nev += L(" - Műszaki");
        h += L("<TR bgcolor=\"#FFFFFF\"><TD>") + kxhtmltools::TextToHTML(sz->FBN(L("szallitoszam"))->AsString())
             + L("</TD><TD>") + DateToStr(sz->FBN(L("kelt"))->AsDateTime()) + L("</TD><TD>")
             + kxhtmltools::TextToHTML(sz->FBN(L("ceg"))->AsString()) + L("</TD><TD>") + nev
             + L("</TD><TD align=\"right\">") + Szam(db) + L("</TD></TR>") + Sorveg;
    }
    h += L("<TR bgcolor=\"#ECECEC\" class=\"fosor2\"><TD colspan=\"4\">") + Ford("Kiszállított mennyiség:")
         + L("</TD><TD align=\"right\">") + Szam(kiszallitott) + L("</TD></TR></TABLE><BR>") + Sorveg;

    // Summary against the job's calculated values.
    std::unique_ptr<TTervixQuery> m(
        CreateTervixQuery(nullptr, L("select * from munka where taska=:szam order by kod limit 1")));
    m->ParamByName(L("szam"))->SetAsInteger(FSzam);
    m->Open();
    ++Lekerdezesek;
    // A job bag without a work row reads as 0 everywhere, so the summary is still printed, with
    // empty plan figures.
    auto mf = [&m](const char* n) { return m->IsEmpty() ? 0.0 : m->FBN(L(n))->AsFloat(); };
    const double elo = mf("elokeszit"), nyo = mf("nyomas"), kot = mf("koteszet"), any = mf("anyag"),
                 alv = mf("alvall"), pld = mf("pld");
    // With nothing delivered the divisor is 1, which avoids a division by zero and shows the whole
    // total as the price of one copy.
    const double oszto = kiszallitott > 0 ? kiszallitott : 1;
    // The index of FTeny is the operation class code: 1 preparation, 2 printing, 3 the class named
    // by kotNev, 7 material, 8 subcontracting.
    const double muvKalk = elo + nyo + kot, muvTeny = FTeny[1] + FTeny[2] + FTeny[3];
    // Built from these five classes alone, so osszTeny is a separate figure from TenyVegosszeg,
    // which covers the whole operations list and the other costs.
    const double osszKalk = muvKalk + any + alv, osszTeny = muvTeny + FTeny[7] + FTeny[8];
    QString kotNev = dmKonstansok::MuveletTipusNev(3);

    h += L("<P class=\"sor2\">") + Ford("Összesítés") + L("</P>") + Sorveg;
    h += L("<TABLE class=\"sor\" width=\"100%\" cellspacing=\"1\" bgcolor=\"#000000\">") + Sorveg;
    // Writes one row of five cells; the last argument picks the highlighted style. The heading
    // goes through it too, with its own bold tags, which is why the cells are not escaped here.
    auto sor = [&h](const QString& Nev, const QString& a, const QString& b, const QString& c, const QString& d,
                    bool Kiemelt) {
        h += (Kiemelt ? L("<TR bgcolor=\"#ECECEC\" class=\"fosor2\">") : L("<TR bgcolor=\"#FFFFFF\">")) + L("<TD>")
             + Nev + L("</TD><TD align=\"right\">") + a + L("</TD><TD align=\"right\">") + b
             + L("</TD><TD align=\"right\">") + c + L("</TD><TD align=\"right\">") + d + L("</TD></TR>") + Sorveg;
    };
    sor(L("<B>") + Ford("Művelet") + L("</B>"), L("<B>") + Ford("Kalkulált") + L("</B>"),
        L("<B>") + Ford("Tény") + L("</B>"), L("<B>") + Ford("Számlázott") + L("</B>"),
        L("<B>") + Ford("Eltérés") + L("</B>"), false);
    // The fourth cell of this row holds the actual preparation cost per delivered copy, left blank
    // in the other class rows: 50000 over 1000 copies shows 50.00. The last cell is plan minus
    // actual, so a negative figure is an overrun.
    sor(Ford("Előkészítés"), Szam(elo), Szam(FTeny[1]), Ket(kiszallitott > 0 ? FTeny[1] / kiszallitott : 0),
        Szam(elo - FTeny[1]), false);
    sor(Ford("Nyomás"), Szam(nyo), Szam(FTeny[2]), QString(), Szam(nyo - FTeny[2]), false);
    sor(Ford(kotNev), Szam(kot), Szam(FTeny[3]), QString(), Szam(kot - FTeny[3]), false);
    sor(Ford("Művelet"), Szam(muvKalk), Szam(muvTeny), QString(), Szam(muvKalk - muvTeny), true);
    sor(Ford("Anyag"), Szam(any), Szam(FTeny[7]), QString(), Szam(any - FTeny[7]), false);
    sor(Ford("Alvállalkozó"), Szam(alv), Szam(FTeny[8]), QString(), Szam(alv - FTeny[8]), false);
    sor(Ford("Összesen"), Szam(osszKalk), Szam(osszTeny), Szam(Szamlazott), Szam(osszKalk - osszTeny), true);
    // Margins against the planned and the actual cost. With 500000 invoiced, 400000 planned and
    // 430000 actual they are 100000 and 70000, and the difference printed is -30000.
    const TBcd e1 = Kulonbseg(Szamlazott, TaskaVegosszeg), e2 = Kulonbseg(Szamlazott, TenyVegosszeg);
    sor(Ford("Eredmémy +/-"), Szam(e1), Szam(e2), QString(), Szam(e2 - e1), true);
    // The planned cost is divided by the ordered copies, the actual cost and the invoiced value by
    // the delivered ones, so the figures differ when the deliveries do not match the order.
    sor(Ford("Egy leszállított pldra eső"), Ket(TaskaVegosszeg / (pld > 0 ? pld : 1)), Ket(TenyVegosszeg / oszto),
        Ket(Szamlazott.ToDouble() / oszto), QString(), true);
    h += L("</TABLE>") + Sorveg;
}

// Builds the page from the gathered rows, writes it to a file and returns its path. It depends on
// Utokalkulacio having found the job bag and set FSzam, the rows and the production period.
QString TUtokalkForm::CreateHtml()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TTervixTaskaData* td = TervixCommonTools::GetTaskaDataTaskaszammal(tsz);
    const QString lang = kxsimpletranstools::GlobalTransTool() ? kxsimpletranstools::GlobalTransTool()->HTMLLangCode() : QString();
    QString h = kxhtmltools::HTMLPageHeader(lang, L("UTF-8"), false);
    const char* const stilusok[][3] = {
        {"sor", "10px", "#0"},          {"sor2", "bold 11px", "#0"},    {"fedsor", "bold 11px", "red"},
        {"fosor", "bold 11px", "red"}, {"fosor2", "bold 12px", "blue"}, {"fosor3", "bold 12px", "red"},
    };
    for (const auto& s : stilusok) {
        const QString meret = L(s[1]);
        // The size text may carry the weight in front: "bold 11px" gives a bold style, and mid(5)
        // drops the five characters of "bold " to leave "11px". A plain "10px" is used whole.
        const bool felkover = meret.startsWith(L("bold "));
        h += L("<style type=\"text/css\">.") + L(s[0]) + L(" {") + (felkover ? L("FONT-WEIGHT: bold; ") : QString())
             + L("FONT-SIZE: ") + (felkover ? meret.mid(5) : meret) + L("; COLOR: ") + L(s[2])
             + L("; FONT-FAMILY: arial, helvetica, sans-serif; TEXT-DECORATION: none}</style>") + Sorveg;
    }
    h += L("<BODY>") + Sorveg;
    h += L("<TABLE width=\"100%\" border=\"0\">") + Sorveg;

    // Head: quote, job bag, job figures.
    auto nagy = [](const QString& Cimke, const QString& Ertek) {
        return L("<FONT SIZE=+1>") + Cimke + L(" <B>") + Ertek + L("</B><BR></FONT>");
    };
    const int ajanlat = td->FBN(L("ajanlat"))->AsInteger();
    h += L("<TR><TD width=\"30%\" valign=\"top\">");
    // The quote is shown with its version, as in 1234/2. The cell around it is written in any
    // case, so the columns of the table stay in place.
    if (ajanlat > 0)
        h += nagy(Ford("Kalkuláció:"), QString::number(ajanlat) + L("/") + QString::number(td->FBN(L("verzio"))->AsInteger()));
    h += L("</TD>") + Sorveg + L("<TD width=\"30%\" valign=\"top\">");
    // Texts from the database go through TextToHTML, as a "<" or "&" in a title would otherwise be
    // read as markup.
    h += nagy(Ford("Táskaszám:"), kxhtmltools::TextToHTML(tsz));
    h += nagy(Ford("Megrendelő:"), kxhtmltools::TextToHTML(td->daMegrendelonev()));
    h += nagy(Ford("Munkacím:"), kxhtmltools::TextToHTML(td->daCim()));
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(
        nullptr, L("select pld, oldal, meretx, merety from munka where taska=:szam order by kod limit 1")));
    m->ParamByName(L("szam"))->SetAsInteger(FSzam);
    m->Open();
    ++Lekerdezesek;
    auto sima = [](const QString& Cimke, const QString& Ertek, const QString& Egyseg) {
        return Cimke + L(" <B>") + Ertek + L("</B> ") + Egyseg + L("<BR>");
    };
    if (!m->IsEmpty()) {
        h += sima(Ford("Példányszám:"), m->FBN(L("pld"))->AsString(), Ford("pld"));
        h += sima(Ford("Terjedelem:"), kxhtmltools::TextToHTML(m->FBN(L("oldal"))->AsString()), Ford("oldal"));
        h += Ford("Méret:") + L(" <B>") + m->FBN(L("meretx"))->AsString() + L("×") + m->FBN(L("merety"))->AsString()
             + L("</B> mm<BR>");
    }
    // Both ends are still 0 when no worksheet line had a date, and the period is then left out.
    if (FGyartasi_Idoszak_Kezdete + FGyartasi_Idoszak_Vege > 0)
        h += Ford("Gyártási időszak:") + L(" <B>") + DateToStr(FGyartasi_Idoszak_Kezdete) + L("-")
             + DateToStr(FGyartasi_Idoszak_Vege) + L("</B> <BR>");
    h += Ford("Egységár:") + L(" <B>") + td->FBN(L("ear"))->AsString() + L(" ") + td->FBN(L("dev"))->AsString() + L("/") + Ford("pld")
         + L("</B><BR><BR><BR>");
    if (p.Csalad427())
        h += Ford("Kereskedőnek ár:") + L(" <B>") + td->FBN(L("kereskedoar"))->AsString() + L(" ") + td->FBN(L("dev"))->AsString() + L("/")
             + Ford("pld") + L("</B><BR><BR><BR>");
    h += L("</TD>") + Sorveg + L("<TD></TD><TD></TD></TR>") + Sorveg;

    // Heading row.
    auto fej4 = [](const char* Nev, const QString& Cim) {
        return L("<TD width=\"30%\" name=\"") + L(Nev) + L("\"><P align=\"center\"><B>") + Cim + L("</B></P>")
               + L("<TABLE class=\"sor\" width=\"100%\"><TR><TD width=\"40%\">") + Ford("Művelet")
               + L("</TD><TD width=\"15%\" align=\"right\">") + Ford("Mennyiség") + L("</TD><TD align=\"right\">")
               + Ford("E.ár") + L("</TD><TD align=\"right\">") + Ford("Ft") + L("</TD></TR></TABLE></TD>");
    };
    h += L("<TR>") + fej4("Arajanlat", Ford("Árajánlat")) + Sorveg + fej4("Taska", Ford("Táska")) + Sorveg;
    h += L("<TD name=\"Teny\"><P align=\"center\"><B>") + Ford("Tény adatok")
         + L("</B></P><TABLE class=\"sor\" width=\"100%\"><TR><TD width=\"35%\">") + Ford("Művelet")
         + L("</TD><TD width=\"20%\" align=\"right\">") + Ford("Mennyiség")
         + L("</TD><TD width=\"10%\" align=\"right\">") + Ford("Idő") + L("</TD><TD width=\"15%\" align=\"right\">")
         + Ford("Óradíj") + L("</TD><TD align=\"right\">") + Ford("Ft") + L("</TD></TR></TABLE></TD>") + Sorveg;
    h += L("<TD><P align=\"center\"><B>") + Ford("Eltérés") + L(" (") + Ford("Ft") + L(")</B></P></TD></TR>")
         + Sorveg;

    // Classes in the order of the operations list.
    const std::vector<TUtokalkSor> sorok = Sorok();
    double vegKalk = 0, vegTaska = 0, vegTeny = 0;
    // Filled again by the loop below, so it has to start from 0 or the totals would add up over
    // repeated calls.
    FTeny.fill(0);
    // Without the constants module the class list stays empty, and the page is made with end
    // totals of 0.
    TDataSet* muveletek = dmKonstansok::KonstansData ? dmKonstansok::KonstansData->Muvelet : nullptr;
    // A row is printed and summed only when its class code is in this list, which also sets the
    // order of the blocks.
    std::vector<std::pair<int, QString>> osztalyok;
    if (muveletek)
        for (muveletek->First(); !muveletek->Eof(); muveletek->Next())
            osztalyok.emplace_back(muveletek->FieldByName(L("kod"))->AsInteger(),
                                   muveletek->FieldByName(L("nev"))->AsString());
    for (const auto& [kod, osztalyNev] : osztalyok) {
        // Class totals by column, with the same numbering as the Kalk of the rows.
        double ossz[3] = {0, 0, 0};
        h += L("<TR>");
        for (int kalk = 0; kalk < 3; ++kalk) {
            h += L("<TD valign=\"top\"><TABLE class=\"sor\" width=\"100%\" cellspacing=\"1\" bgcolor=\"#000000\">");
            for (const TUtokalkSor& s : sorok) {
                if (s.kalk != kalk || s.muvelet != kod)
                    continue;
                ossz[kalk] += s.total;
                if (kalk == 2) {
                    // The class codes come from a table, so they are checked against the size of
                    // the array. A code outside it still counts in ossz and in the end total.
                    if (kod >= 0 && kod < int(FTeny.size()))
                        FTeny[std::size_t(kod)] += s.total;
                    // Actual names are printed as they were stored in the row, while the planned
                    // names below go through Ford once more.
                    h += L("<TR bgcolor=\"#FFFFFF\"><TD width=\"35%\">") + kxhtmltools::TextToHTML(s.nev)
                         + L("</TD><TD width=\"20%\" align=\"right\">") + FormatFloat(L("# ### ##0"), s.mennyiseg)
                         + L("</TD><TD width=\"10%\" align=\"right\">") + FormatFloat(L("# ##0.00"), s.ido)
                         + L("</TD><TD width=\"15%\" align=\"right\">") + FormatFloat(L("# ### ##0.00"), s.ear)
                         + L("</TD><TD align=\"right\">") + FormatFloat(L("# ### ###"), s.total)
                         + L("</TD></TR>");
                } else {
                    h += L("<TR bgcolor=\"#FFFFFF\"><TD width=\"40%\">") + kxhtmltools::TextToHTML(Ford(s.nev))
                         + L("</TD><TD width=\"20%\" align=\"right\">") + FormatFloat(L("# ### ##0"), s.mennyiseg)
                         + L("</TD><TD width=\"20%\" align=\"right\">") + FormatFloat(L("# ### ##0.00"), s.ear)
                         + L("</TD><TD align=\"right\">") + FormatFloat(L("# ### ###"), s.total)
                         + L("</TD></TR>");
                }
            }
            h += L("</TABLE></TD>");
        }
        h += L("<TD></TD></TR>") + Sorveg;
        // The last cell sets both plans against the actual cost: totals of 100, 120 and 110 give
        // "-10 / 10", over the quote but under the job bag.
        h += L("<TR bgcolor=\"#ECECEC\" class=\"fosor\"><TD>") + Ford(osztalyNev) + L(" ") + Ford("összesen") + L(" ")
             + Szam(ossz[0]) + L("</TD><TD align=\"right\">") + Szam(ossz[1]) + L("</TD><TD align=\"right\">")
             + Szam(ossz[2]) + L("</TD><TD class=\"sor2\" align=\"right\">") + Szam(ossz[0] - ossz[2]) + L(" / ")
             + Szam(ossz[1] - ossz[2]) + L("</TD></TR>") + Sorveg;
        vegKalk += ossz[0];
        vegTaska += ossz[1];
        vegTeny += ossz[2];
    }
    auto osszSor = [&h](const char* Osztaly, const QString& Cim, const QString& a, const QString& b, const QString& c,
                        const QString& d) {
        h += L("<TR bgcolor=\"#cFcFcF\" class=\"") + L(Osztaly) + L("\"><TD>") + Cim + L(" ") + a
             + L("</TD><TD align=\"right\">") + b + L("</TD><TD align=\"right\">") + c + L("</TD><TD align=\"right\">")
             + d + L("</TD></TR>") + Sorveg;
    };
    osszSor("fosor2", Ford("Végösszesen"), Szam(vegKalk), Szam(vegTaska), Szam(vegTeny),
            Szam(vegKalk - vegTeny) + L(" / ") + Szam(vegTaska - vegTeny));
    // Read once and used for the invoiced row, the margins and the summary, so all three show the
    // same value.
    const TBcd szamlazott = KiszamlazottErtek();
    osszSor("fosor2", Ford("Kiszámlázott ár"), Szam(szamlazott), Szam(szamlazott), Szam(szamlazott), QString());
    // These costs are added to the actual total after the end total row is written, so they have a
    // row of their own and enter only the margins and the summary.
    if (p.UtokalkEgyebAr()) {
        std::unique_ptr<TTervixQuery> e(CreateTervixQuery(
            nullptr, L("select coalesce(sum(db*ar), 0) as ar from egyebar where taska=:taskaszam")));
        e->ParamByName(L("taskaszam"))->SetAsInteger(FSzam);
        e->Open();
        ++Lekerdezesek;
        const TBcd egyeb = e->FBN(L("ar"))->AsBCD();
        osszSor("fosor2", Ford("Egyéb"), Szam(0), Szam(0), Szam(egyeb), QString());
        vegTeny += egyeb.ToDouble();
    }
    // Each margin is the invoiced value less the end total of its column: 500000 invoiced against
    // 420000, 400000 and 430000 gives 80000, 100000 and 70000. The last cell of the row then reads
    // -10000 / -30000.
    const TBcd fedKalk = Kulonbseg(szamlazott, vegKalk), fedTaska = Kulonbseg(szamlazott, vegTaska),
               fedTeny = Kulonbseg(szamlazott, vegTeny);
    osszSor("fosor3", Ford("Elért fedezet"), Szam(fedKalk), Szam(fedTaska), Szam(fedTeny),
            Szam(fedTeny - fedKalk) + L(" / ") + Szam(fedTeny - fedTaska));
    h += L("</TABLE><BR>") + Sorveg;
    // Comes after the class loop, which fills FTeny, and after the other costs are in vegTeny. The
    // quote's total is not passed, as the summary compares the job bag with the actual cost.
    OsszesitesHtml(h, szamlazott, vegTaska, vegTeny);
    h += kxhtmltools::CloseHTMLPage(true);

    // An empty folder falls back to the temporary one, and a slash is added only when missing, so
    // both forms of a path work.
    QString mappa = Dir.isEmpty() ? TervixUtils::GetTempKonyvtar() : Dir;
    if (!mappa.endsWith(QLatin1Char('/')))
        mappa += QLatin1Char('/');
    // The name depends on the job bag number alone, so a new run into the same folder replaces the
    // earlier page.
    const QString nev = mappa + TervixUtils::FajlnevTisztitas(L("utokalk") + tsz + L(".html"));
    QFile f(nev);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(L("Nem írható: ") + nev);
    // The bytes must be UTF-8, as the page header declares. The file is closed when f goes out of
    // scope, before the caller receives the name.
    f.write(h.toUtf8());
    return nev;
}

namespace Utokalk {

TUtokalkForm* UtokalkForm()
{
    // The QPointer becomes null when the object is destroyed, so a later call makes a new one
    // instead of using a dangling pointer. The application owns the object, and all callers share
    // its state.
    static QPointer<TUtokalkForm> form;
    if (!form) {
        Naploz(L("Utókalkulációs ablak létrehozása."));
        form = new TUtokalkForm(QCoreApplication::instance());
    }
    return form;
}

// Makes the page and returns its path; with CsakExport it is written but not opened. An exception
// from the calculation passes through to the caller, and then nothing is opened.
QString UtokalkulacioMegnyitas(const QString& Taskaszam, const QString& Mappa, bool CsakExport)
{
    Naploz(L("Utókalkuláció kezdete."));
    TUtokalkForm* f = UtokalkForm();
    if (!GyekData)
        Naploz(L("GYEK adatok létrehozása."));
    // Called before the calculation, as KtgSorok works with the costing module for both planned
    // columns.
    GetGyekData();
    f->tsz = Taskaszam;
    Naploz(L("Táskaszám: ") + Taskaszam);
    // The object is shared, so the folder is set on every call; otherwise the one from the
    // previous call would stay in force.
    f->Dir = Mappa.isEmpty() ? TervixUtils::GetTempKonyvtar() : Mappa;
    Naploz(L("Utókalkulációs mappa: ") + f->Dir);
    f->Ex = CsakExport;
    Naploz(L("Exportál: ") + kxsystools::BoolToYesNo(CsakExport));
    const QString nev = f->Utokalkulacio(Taskaszam);
    Naploz(L("Fájlnév: ") + nev);
    if (!CsakExport && !nev.isEmpty()) {
        Naploz(L("A dokumentum megnyitása: ") + nev);
        TervixUtils::FajlMegnyitas(nullptr, nev);
        Naploz(L("Megtekintés vége."));
    }
    Naploz(L("Utókalkuláció vége."));
    return nev;
}

}  // namespace Utokalk
