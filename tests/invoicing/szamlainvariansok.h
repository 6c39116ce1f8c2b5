/*
 * Reads the whole database and returns the broken rules as texts, so a test can expect an empty
 * list. The server works out the sums from the lines, and each invoice found is then opened
 * through its data class to compare the VAT summary as well. For the job bags a test calls
 * TaskaAllapotok before its operation and hands the map to Megsertesek afterwards; without the map
 * that rule has nothing to compare. Rows left by earlier work are checked too, not just those the
 * test has saved.
 */
#pragma once
// The invariants of saved invoices read off the database, for every test
// that saves invoices: the head's totals are the one rounding over its
// lines and the VAT summary adds up (I1), the type split (I2), numbers
// distinct and gapless per company and series (I3), the partner's debt
// (I4), a proforma queues nothing (I6), job-bag states only move forward
// (I9).

#include "framework/tervixquery.h"
#include "invoicing/data/tervixszamladata.h"
#include "platform/db/pgconnection.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/bcdtext.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace szamlainvariansok {

using tvxtest::Bcd;

// The invariants over everything saved.
inline QStringList Megsertesek(const std::map<int, int>& TaskaElotte = {})
{
    // Findings are collected instead of stopping at the first. For I3 the trailing digits are
    // split off a number: AB/0003 gives the series AB/ and the value 3. A series of three is in
    // order when it has three distinct numbers running from 1 to 3. Invoices and proformas are
    // counted together there. For I4 the open amount is net plus VAT less what was paid, a null
    // payment counting as zero, without storno and cancelled invoices.
    QStringList r;
    auto sql = [](const QString& s) { return keszletinvariansok::Lekerdezes(s); };
    // I1: the head's totals are the one rounding over its lines (the server
    // computing with round() the same way), and the VAT summary adds up.
    for (const QString& p : {QString(), QStringLiteral("p")}) {
        // Each line is rounded to two decimals before summing, and its VAT is the rounded gross
        // less the rounded net. Take 3 pieces at 10.55, 10 percent discount and 27 percent VAT:
        // 28.485 gives net 28.49, 36.17595 gives gross 36.18, so the VAT is 7.69. At an exchange
        // rate of 400 the head has 11396 and 3076, with 28.49 as the foreign net. At a rate of 1
        // both nets are 28.
        for (auto q = sql(QStringLiteral(
                 "select f.kod, f.netto::text, f.afa::text, f.dnetto::text, f.dafa::text,"
                 " round(f.arfolyam * sum(round(a.db * a.netto * (100 - a.eng + a.felar) / 100, 2)), 0)::text,"
                 " round(f.arfolyam * sum(round(a.db * a.netto * (100 - a.eng + a.felar) / 100 * (100 + a.afa) / 100, 2)"
                 "   - round(a.db * a.netto * (100 - a.eng + a.felar) / 100, 2)), 0)::text,"
                 " case when f.arfolyam = 1 then round(f.arfolyam * sum(round(a.db * a.netto * (100 - a.eng + a.felar) / 100, 2)), 0)"
                 "   else round(sum(round(a.db * a.netto * (100 - a.eng + a.felar) / 100, 2)), 2) end::text,"
                 " f.normal + f.termekdij + f.eloleg = coalesce(round(f.arfolyam * sum(round(a.db * a.netto * (100 - a.eng + a.felar)"
                 "   / 100, 2)) filter (where a.tipus = 0), 0), 0) + coalesce(round(f.arfolyam * sum(round(a.db * a.netto * (100"
                 "   - a.eng + a.felar) / 100, 2)) filter (where a.tipus = 1), 0), 0) + coalesce(round(f.arfolyam *"
                 "   sum(round(a.db * a.netto * (100 - a.eng + a.felar) / 100, 2)) filter (where a.tipus = 2), 0), 0)"
                 " from %1szamfo f join %1szamal a on a.kod = f.kod group by f.kod order by f.kod")
                                   .arg(p));
             !q->Eof(); q->Next()) {
            const int kod = q->Fields()[0]->AsInteger();
            // The amounts arrive as text and are compared as decimals, so no binary floating-point
            // error can pass for a broken rule.
            auto v = [&q](int i) { return Bcd(q->Fields()[i]->AsString().toLatin1().constData()); };
            if (v(1) != v(5) || v(2) != v(6) || v(3) != v(7))
                r << QStringLiteral("I1 %1head %2: %3/%4/%5 against %6/%7/%8")
                         .arg(p)
                         .arg(kod)
                         .arg(q->Fields()[1]->AsString(), q->Fields()[2]->AsString(), q->Fields()[3]->AsString(),
                              q->Fields()[5]->AsString(), q->Fields()[6]->AsString(), q->Fields()[7]->AsString());
            // The three types are rounded separately before they are added. The computed side
            // falls back to zero, so a null here comes from an unfilled column of the head, and
            // such a head isn't judged.
            if (!q->Fields()[8]->IsNull() && !q->Fields()[8]->AsBoolean())
                r << QStringLiteral("I2 %1head %2: the type split differs").arg(p).arg(kod);
            // The empty prefix stands for saved invoices and "p" for proformas. The class must
            // match the tables the key was read from.
            std::unique_ptr<TTervixSzamlaData> sz;
            if (p.isEmpty())
                sz = std::make_unique<TTervixKimenoSzamlaData>();
            else
                sz = std::make_unique<TTervixProformaSzamlaData>();
            sz->Megnyitas(kod);
            TBcd n, a, b;
            const auto sorok = TervixSzamlaData::AfaOsszesites(sz.get(), sz->dsTetelek(true), false, true, false, n, a, b);
            TBcd sn, sa;
            // The summary's rows must add up to the totals that the same call returned in n and a.
            for (const auto& s : sorok) {
                sn = sn + s.Netto;
                sa = sa + s.Ertek;
            }
            const bool huf = sz->daArfolyamBcd() == TBcd(1);
            // At a rate of 1 the head's VAT is a whole number, so the summary's 7.69 is rounded to
            // 8 before the comparison. At other rates the two are compared unrounded.
            if (sn != n || sa != a || (huf ? TervixSzamlaData::KerekitesEgeszre(a) != sz->daDAFA() : a != sz->daDAFA()))
                r << QStringLiteral("I1 %1head %2: the VAT summary %3 against the head's %4")
                         .arg(p)
                         .arg(kod)
                         .arg(a.ToString(), sz->daDAFA().ToString());
        }
    }
    // I3: distinct and gapless per company and prefix.
    for (auto q = sql(QStringLiteral(
             "select cegkod, regexp_replace(szamlaszam, '[0-9]+$', '') as e, count(*), count(distinct szamlaszam),"
             " min(substring(szamlaszam from '[0-9]+$')::integer), max(substring(szamlaszam from '[0-9]+$')::integer)"
             " from (select cegkod, szamlaszam from szamfo union all select cegkod, szamlaszam from pszamfo) s"
             " group by 1, 2"));
         !q->Eof(); q->Next())
        if (q->Fields()[2]->AsInteger() != q->Fields()[3]->AsInteger() || q->Fields()[4]->AsInteger() != 1
            || q->Fields()[5]->AsInteger() != q->Fields()[2]->AsInteger())
            r << QStringLiteral("I3 company %1 series '%2': %3 numbers, %4 distinct, %5..%6")
                     .arg(q->Fields()[0]->AsInteger())
                     .arg(q->Fields()[1]->AsString())
                     .arg(q->Fields()[2]->AsInteger())
                     .arg(q->Fields()[3]->AsInteger())
                     .arg(q->Fields()[4]->AsInteger())
                     .arg(q->Fields()[5]->AsInteger());
    // I4: the stored debt is the open amount of the active invoices.
    for (auto q = sql(QStringLiteral(
             "select p.code, coalesce(p.tartozas, 0), round(coalesce((select sum(netto + afa - coalesce(fizetett, 0)) from"
             " szamfo f where f.partner = p.code and not storno and not stornozott), 0), 0) from partner p"));
         !q->Eof(); q->Next())
        if (q->Fields()[1]->AsLargeInt() != q->Fields()[2]->AsLargeInt())
            r << QStringLiteral("I4 partner %1: debt %2, open %3")
                     .arg(q->Fields()[0]->AsInteger())
                     .arg(q->Fields()[1]->AsLargeInt())
                     .arg(q->Fields()[2]->AsLargeInt());
    // I6: a proforma queues nothing.
    if (GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from szamla_utomunka u join pszamfo p on p.kod ="
                                                      " u.szamfo_kod where not exists (select 1 from szamfo f where f.kod ="
                                                      " u.szamfo_kod)"))
            .toInt()
        > 0)
        r << QStringLiteral("I6 a proforma key in the follow-up queue");
    // I9: job-bag states only move forward.
    for (const auto& [szam, elotte] : TaskaElotte) {
        // An unchanged state is accepted and a lower one reported: 3 to 3 passes, 3 to 2 doesn't.
        // Job bags created after the map was taken aren't in it and so aren't looked at.
        const int most = GlobalPgConnection->QueryValue(QStringLiteral("select allapot from taska where szam = $1"), {szam}).toInt();
        if (most < elotte)
            r << QStringLiteral("I9 job bag %1 went back from %2 to %3").arg(szam).arg(elotte).arg(most);
    }
    return r;
}

inline std::map<int, int> TaskaAllapotok()
{
    // The map is a copy of the states at the time of the call, so it has to be taken before the
    // operation under test.
    std::map<int, int> m;
    for (auto q = keszletinvariansok::Lekerdezes(QStringLiteral("select szam, allapot from taska")); !q->Eof(); q->Next())
        m[q->Fields()[0]->AsInteger()] = q->Fields()[1]->AsInteger();
    return m;
}

}  // namespace szamlainvariansok
