#pragma once
// The stock engine's invariants read off the database, for any test that
// books stock: the usable packages equal the stock (I1), a voucher's
// change equals its lines and every line its line packages (I2), package
// bounds and reservations (I3), the package log holds every package's last
// save (I4); table checksums and a sweep that fails every statement of an
// operation in turn (I6).

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace keszletinvariansok {

inline std::unique_ptr<TTervixQuery> Lekerdezes(const QString& Sql)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->Open();
    return q;
}

inline double R4(double X) { return TervixCommonTools::Kerekit4Tizedes(X); }

// Package states whose quantity counts as stock.
inline constexpr const char* HasznalhatoAllapotok = "1,5,60,70,72,90,92";

inline std::map<int, double> RaktarAllapot()
{
    std::map<int, double> r;
    for (auto q = Lekerdezes(QStringLiteral("select kod, raktar from cikk")); !q->Eof(); q->Next())
        r[q->Fields()[0]->AsInteger()] = q->Fields()[1]->AsFloat();
    return r;
}

// I1, I3 and I4 over the whole database; each broken rule as a line.
// Csomagos: the installation keeps batch-level stock (I1 holds only there).
inline QStringList Megsertesek(bool Csomagos = true)
{
    QStringList r;
    if (Csomagos)
        for (auto q = Lekerdezes(QStringLiteral("select c.kod, c.raktar, coalesce((select sum(cs.mennyiseg) from"
                                                " cikk_csomag cs where cs.cikk_kod = c.kod and cs.allapot in (%1)), 0)"
                                                " from cikk c")
                                     .arg(QLatin1String(HasznalhatoAllapotok)));
             !q->Eof(); q->Next())
            if (R4(q->Fields()[1]->AsFloat()) != R4(q->Fields()[2]->AsFloat()))
                r << QStringLiteral("I1 article %1: stock %2, packages %3")
                         .arg(q->Fields()[0]->AsInteger())
                         .arg(q->Fields()[1]->AsFloat())
                         .arg(q->Fields()[2]->AsFloat());
    for (auto q = Lekerdezes(QStringLiteral(
             "select cs.kod, cs.allapot, cs.mennyiseg, cs.eredeti_mennyiseg, coalesce(cs.szamitott_foglalas, 0),"
             " coalesce((select sum(tervix_r4(t.mennyiseg)) from terhel_csomag t where t.csomag_kod = cs.kod"
             " and t.allapot = 1), 0) from cikk_csomag cs"));
         !q->Eof(); q->Next()) {
        const int k = q->Fields()[0]->AsInteger();
        const double m = R4(q->Fields()[2]->AsFloat()), e = R4(q->Fields()[3]->AsFloat());
        const double f = R4(q->Fields()[4]->AsFloat()), t = R4(q->Fields()[5]->AsFloat());
        if (m < 0)
            r << QStringLiteral("I3 package %1: quantity %2 below zero").arg(k).arg(m);
        if (q->Fields()[1]->AsInteger() != 0 && m > e)
            r << QStringLiteral("I3 package %1: quantity %2 above the original %3").arg(k).arg(m).arg(e);
        if (f != t)
            r << QStringLiteral("I3 package %1: reservation %2, open charge packages %3").arg(k).arg(f).arg(t);
        if (f > m)
            r << QStringLiteral("I3 package %1: reservation %2 above the quantity %3").arg(k).arg(f).arg(m);
    }
    for (auto q = Lekerdezes(QStringLiteral(
             "select t.kod, coalesce(t.szamitott_foglalas, 0), coalesce((select sum(tervix_r4(c.mennyiseg))"
             " from terhel_csomag c where c.terhel_kod = t.kod and c.allapot = 1), 0) from terhel t"));
         !q->Eof(); q->Next())
        if (R4(q->Fields()[1]->AsFloat()) != R4(q->Fields()[2]->AsFloat()))
            r << QStringLiteral("I3 charge %1: reserved sum %2, open charge packages %3")
                     .arg(q->Fields()[0]->AsInteger())
                     .arg(q->Fields()[1]->AsFloat())
                     .arg(q->Fields()[2]->AsFloat());
    for (auto q = Lekerdezes(QStringLiteral(
             "select cs.kod from cikk_csomag cs left join lateral (select n.allapot, n.mennyiseg,"
             " n.eredeti_mennyiseg, n.cikk_kod, n.mrraktar_kod from cikk_csomag_naplo n"
             " where n.naplo_eredeti_rekord_id = cs.kod order by n.kod desc limit 1) n on true"
             " where cs.allapot <> 0 and (n.allapot is distinct from cs.allapot or n.mennyiseg is distinct from"
             " cs.mennyiseg or n.eredeti_mennyiseg is distinct from cs.eredeti_mennyiseg or n.cikk_kod is"
             " distinct from cs.cikk_kod or n.mrraktar_kod is distinct from cs.mrraktar_kod)"));
         !q->Eof(); q->Next())
        r << QStringLiteral("I4 the log does not hold the last save of package %1").arg(q->Fields()[0]->AsInteger());
    return r;
}

// I2 for one saved voucher against the stock before it.
inline QStringList BizonylatMegsertesei(int Bizfo, const std::map<int, double>& Elotte)
{
    QStringList r;
    const int irany = GlobalPgConnection
                          ->QueryValue(QStringLiteral("select m.keszletmod from bizfo b join mozgas m on m.kod ="
                                                      " b.mozgas where b.kod = $1"),
                                       {Bizfo})
                          .toInt();
    std::map<int, double> sorok;
    for (auto q = Lekerdezes(
             QStringLiteral("select cikk, sum(mennyiseg) from bizal where kod = %1 group by cikk").arg(Bizfo));
         !q->Eof(); q->Next())
        sorok[q->Fields()[0]->AsInteger()] = q->Fields()[1]->AsFloat();
    for (const auto& [c, most] : RaktarAllapot()) {
        const auto e = Elotte.find(c);
        const double volt = e == Elotte.end() ? 0.0 : e->second;
        const auto s = sorok.find(c);
        const double vart = R4(volt + irany * (s == sorok.end() ? 0.0 : s->second));
        if (R4(most) != vart)
            r << QStringLiteral("I2 article %1 on voucher %2: stock %3, expected %4").arg(c).arg(Bizfo).arg(most).arg(vart);
    }
    for (auto q = Lekerdezes(QStringLiteral("select b.id, b.mennyiseg, coalesce((select sum(tervix_r4(c.mennyiseg))"
                                            " from bizal_csomag c where c.bizal_id = b.id), 0) from bizal b where"
                                            " b.kod = %1")
                                 .arg(Bizfo));
         !q->Eof(); q->Next())
        if (R4(q->Fields()[1]->AsFloat()) != R4(q->Fields()[2]->AsFloat()))
            r << QStringLiteral("I2 line %1: quantity %2, line packages %3")
                     .arg(q->Fields()[0]->AsInteger())
                     .arg(q->Fields()[1]->AsFloat())
                     .arg(q->Fields()[2]->AsFloat());
    return r;
}

// One checksum per table over its ordered rows: of every table of the
// schema, or of the tables the stock engine writes.
inline std::map<QString, QString> Ujjlenyomat(bool Mind = false)
{
    auto q = Lekerdezes(
        QStringLiteral("select table_name, md5(query_to_xml(format('select t::text as r from %I t order by 1',"
                       " table_name), false, false, '')::text) from information_schema.tables where table_schema ="
                       " current_schema() and table_type = 'BASE TABLE'") +
        (Mind ? QString()
              : QStringLiteral(" and table_name in ('cikk', 'cikk_csomag', 'cikk_csomag_naplo', 'bizfo', 'bizal',"
                               " 'bizal_csomag', 'mozgas', 'terhel', 'terhel_csomag', 'keszlet_utomunka', 'autolog',"
                               " 'altalanos_db_naplo', 'mailtosend')")) +
        QStringLiteral(" order by 1"));
    std::map<QString, QString> r;
    for (; !q->Eof(); q->Next())
        r[q->Fields()[0]->AsString()] = q->Fields()[1]->AsString();
    return r;
}

// The tables whose checksum differs between two fingerprints.
inline QStringList Eltero(const std::map<QString, QString>& A, const std::map<QString, QString>& B)
{
    QStringList r;
    for (const auto& [t, h] : A) {
        const auto i = B.find(t);
        if (i == B.end() || i->second != h)
            r << t;
    }
    return r;
}

// Fails the n-th statement sent on the connection for n = 1, 2, ... until a
// run of Muvelet gets through its commit untouched. After every failed run
// the operation must have failed (returned false or thrown an Exception),
// no transaction may be left open and every table of the schema must be as
// before. Statements after the first commit and rollbacks are never failed.
// Returns the number of statements up to and including the commit, or -1
// after a failed expectation. Statements that Kihagy names are never failed
// nor counted (a log that swallows its own errors by design).
inline int HibaMindenUtasitasnal(TPgConnection* Conn, const std::function<bool()>& Muvelet, int Legfeljebb = 5000,
                                 const std::function<bool(const QString& Sql)>& Kihagy = nullptr)
{
    const auto elotte = Ujjlenyomat(true);
    for (int n = 1; n <= Legfeljebb; ++n) {
        int i = 0;
        bool lezarva = false, elsult = false;
        SetStatementHook(Conn, [&](const QString& Sql) {
            const QString u = Sql.trimmed().toLower();
            if (lezarva || u.startsWith(QLatin1String("rollback")) || (Kihagy && Kihagy(Sql)))
                return;
            if (++i == n) {
                elsult = true;
                throw Exception(QStringLiteral("injektált hiba a(z) %1. utasításnál: %2").arg(n).arg(Sql.left(60)));
            }
            if (u.startsWith(QLatin1String("commit")))
                lezarva = true;
        });
        bool sikerult = false;
        try {
            sikerult = Muvelet();
        } catch (const Exception&) {
            sikerult = false;
        }
        SetStatementHook(Conn, nullptr);
        if (!elsult) {
            EXPECT_TRUE(sikerult) << "the run without a failure did not succeed";
            return i;
        }
        EXPECT_FALSE(sikerult) << "the failure at statement " << n << " went unnoticed";
        EXPECT_FALSE(Conn->InTransaction()) << "a transaction left open after a failure at statement " << n;
        if (Conn->InTransaction())
            Conn->Rollback();
        const QStringList e = Eltero(elotte, Ujjlenyomat(true));
        EXPECT_TRUE(e.isEmpty()) << "a failure at statement " << n << " changed: " << e.join(", ").toStdString();
        if (::testing::Test::HasFailure())
            return -1;
    }
    ADD_FAILURE() << "the operation never got through in " << Legfeljebb << " statements";
    return -1;
}

}   // namespace keszletinvariansok
