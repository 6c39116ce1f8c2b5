// The accumulator's diagnostics on the test server: the debug table holds
// what a run would write while bizal and cikk stay as they are (but for the
// negative marks), the self-test passes on consistent data and names the
// day of a planted fault, and the negative-stock check lists the days below
// zero, the day before the period included.
#include "stock/items/valuation/halmozo.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <memory>
#include "platform/core/utf8.h"

namespace test_halmozo_debug {

namespace {

class HalmozoDiagnosztika : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "mozgas", "cikk", "keszlet_utomunka"}};
    tvxtest::TInstallationScope FNyomda{237};
    TTervixCikkErtekHalmozo* H = nullptr;

    void SetUp() override
    {
        Halmozo::CikkErtekHalmozoFelszabaditas();
        H = Halmozo::GetCikkErtekHalmozo();
        Db().Exec("insert into mozgas (kod, keszletmod, nev, beszerzes) values"
                  " (1, 1, 'Beszerzés', true), (2, -1, 'Kiadás', false);"
                  "insert into cikk (kod, cikkszam, nev) values (1, '100001', 'Ofszet papír')");
        // 10 @ 100, issue 4, 10 @ 130, issue 20 (runs 4 short), 5 @ 20.
        Sor(1, "2024-01-02", 1, 10, 100);
        Sor(2, "2024-01-03", 2, 4, 0);
        Sor(3, "2024-01-04", 1, 10, 130);
        Sor(4, "2024-01-05", 2, 20, 0);
        Sor(5, "2024-01-06", 1, 5, 20);
    }
    void TearDown() override { Halmozo::CikkErtekHalmozoFelszabaditas(); }

    static void Sor(int Id, const char* Datum, int Mozgas, double Mennyiseg, double Ertek)
    {
        Db().Exec(QStringLiteral("insert into bizfo (kod, szam, datum, mozgas) values (%1, 'B%1', '%2', %3);"
                                 "insert into bizal (id, kod, cikk, mennyiseg, ertek) values (%1, %1, 1, %4, %5)")
                      .arg(Id)
                      .arg(L(Datum))
                      .arg(Mozgas)
                      .arg(Mennyiseg)
                      .arg(Ertek));
    }
    static QStringList Tarolt()
    {
        return Db().QueryRows("select id || ' ' || coalesce(hmennyiseg::text, '-') || ' ' || coalesce(hertek::text, '-')"
                              " || ' ' || ertek from bizal order by id");
    }
    // Temporary tables are seen by the program's connection only.
    static QStringList Ideiglenes(const QString& SQL)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->Fields()[0]->AsString();
        return r;
    }
    QStringList DebugSorok() const
    {
        return Ideiglenes(QStringLiteral("select id || ' ' || hmennyiseg || ' ' || hertek || ' ' || ertek || ' ' ||"
                                         " _osszes_ertek || ' ' || _osszes_hertek from %1 order by oid")
                              .arg(H->LastDebugTableName()));
    }
};

TEST_F(HalmozoDiagnosztika, DebugRunWritesTheDebugTableInsteadOfTheLines)
{
    const QStringList elotte = Tarolt();
    H->SetCikkID(L("1"));
    H->SetDatum(EncodeDate(2000, 1, 1));
    H->SetUseDebugTable(true);
    ASSERT_FALSE(H->LastDebugTableName().isEmpty());
    H->Halmoz(false, 0, 0);
    EXPECT_EQ(Tarolt(), elotte);
    EXPECT_EQ(Db().QueryValue("select coalesce(halmozott::text, '-') from cikk where kod = 1"), "-");
    // The negative mark is the one write of a debug run.
    EXPECT_EQ(Db().QueryRows("select id || ' ' || hnegamennyiseg from bizal where hnegamennyiseg is not null"),
              QStringList{"4 -4"});
    // Every line with the figures a real run writes, and the line values.
    EXPECT_EQ(DebugSorok(), (QStringList{"1 10 100 100 1000 1000", "2 6 100 100 400 600",
                                         "3 16 118.75 130 1300 1900", "4 0 118.75 118.75 2375 0",
                                         "5 5 20 20 100 100"}));
    H->SetUseDebugTable(false);
    EXPECT_TRUE(H->LastDebugTableName().isEmpty());
    Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
    EXPECT_EQ(Tarolt(), (QStringList{"1 10 100 100", "2 6 100 100", "3 16 118.75 130", "4 0 118.75 118.75",
                                     "5 5 20 20"}));
}

TEST_F(HalmozoDiagnosztika, SelfTestPassesAndNamesTheDayOfAPlantedFault)
{
    Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
    QStringList uzenetek;
    H->VisszaHivasRutin = [&uzenetek](QObject* s) {
        const THalmVisszaHivasRekord r = qobject_cast<TTervixCikkErtekHalmozo*>(s)->VisszaHivasRekord();
        if (r.Tipus == thvhrt_Kezdet || r.Tipus == thvhrt_Veg)
            uzenetek << r.Uzenet;
    };
    H->Halmozo_Rutin_Tesztelese_Ezen_Cikkekre({L("1")}, 0);
    EXPECT_EQ(uzenetek, (QStringList{L("Halmozás tesztelés cikkekre"), L("Cikk halmozás tesztelése."),
                                     L("A cikk halmozás tesztelése sikeres volt!"),
                                     L("A teljes tesztelés sikeres volt!")}));
    EXPECT_FALSE(H->UseDebugTable());
    H->VisszaHivasRutin = nullptr;

    // A spoiled issue price from the fourth day on: the runs from the first
    // three days find it, the message names the first.
    Db().Exec("update bizal set ertek = 117 where id = 4");
    TDialogScript s;
    s.Expect(L("A tesztelés hibába futott. Az eredeti és a napi táblázatok következnek!"), L("OK"),
             TDialogScript::Exact);
    s.ExpectForm(L("Tkxfrm_DebugTools"), TDialogScript::CloseBox);
    s.ExpectForm(L("Tkxfrm_DebugTools"), TDialogScript::CloseBox);
    EXPECT_EQ(tvxtest::RaisedMessage([this] { H->Halmozo_Rutin_Tesztelese_Egy_Cikkre(0); }),
              L("Újrahalmozási teszt hiba. Nap: 2024.01.02. Üzenet: Táblázat eltérés!"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select ertek from bizal where id = 4"), "117");

    // A spoiled average of the article.
    Db().Exec("update bizal set ertek = 118.75 where id = 4; update cikk set halmozott = 19 where kod = 1");
    const auto hiba = tvxtest::RaisedMessage([this] { H->Halmozo_Rutin_Tesztelese_Egy_Cikkre(0); });
    ASSERT_TRUE(hiba);
    EXPECT_TRUE(hiba->startsWith(L("Újrahalmozási teszt hiba. Nap: 2024.01.02. Üzenet: A hErtek eltér: összes (19")))
        << hiba->toStdString();
}

TEST_F(HalmozoDiagnosztika, NegativeStockDaysOfAPeriod)
{
    // A second issue on 01-05 after a receipt on the same day: the day ends
    // at 16 - 20 - 3 + 2 = -5.
    Sor(6, "2024-01-05", 1, 2, 50);
    Sor(7, "2024-01-05", 2, 3, 0);
    Halmozo::Cikk_Halmozas_Futtatas(1, EncodeDate(2000, 1, 1));
    H->SetCikkID(L("1"));
    QString tabla;
    H->Negativba_Meno_Keszlet_Inicializalas(0, tabla);
    ASSERT_FALSE(tabla.isEmpty());
    H->Negativba_Meno_Keszlet(0, EncodeDate(2024, 1, 3), EncodeDate(2024, 1, 6), L("neg_naplo"));
    EXPECT_EQ(Ideiglenes(QStringLiteral("select kod || ' ' || cikk || ' ' || nap || ' ' || mennyiseg || ' ' ||"
                                        " mennyiseg2 from %1 order by kod")
                             .arg(tabla)),
              QStringList{"1 1 2024-01-05 -5 0"});
    EXPECT_EQ(Ideiglenes("select nr || ' ' || id || ' ' || kiszamolt_mennyiseg_elotte || ' ' ||"
                         " kiszamolt_mennyiseg_utana from neg_naplo order by nr"),
              (QStringList{"1 2 10 6", "2 3 6 16", "3 6 16 18", "4 4 18 -2", "5 7 -2 -5", "6 5 -5 0"}));
    H->Negativba_Meno_Keszlet_Lezaras();
    // From a period starting after the shortfall: the day before is recorded.
    H->Negativba_Meno_Keszlet_Inicializalas(0, tabla);
    H->Negativba_Meno_Keszlet(0, EncodeDate(2024, 1, 6), EncodeDate(2024, 1, 6), QString());
    EXPECT_EQ(Ideiglenes(QStringLiteral("select kod || ' ' || nap || ' ' || mennyiseg || ' ' || mennyiseg2 from %1"
                                        " order by kod")
                             .arg(tabla)),
              QStringList{"1 2024-01-05 -5 0"});
    H->Negativba_Meno_Keszlet_Lezaras();
}

}  // namespace

}  // namespace test_halmozo_debug
