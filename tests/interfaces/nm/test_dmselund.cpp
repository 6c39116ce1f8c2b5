// Installation Selund's job-bag exports: the AXAPTA files byte for byte
// (windows-1250, CR LF, TABs, "." in numbers under any locale), written
// into the folder; the Vovidev8 posting's confirmation, its sub-job form
// and its repeat after a failure.

#include "interfaces/nm/dmselund.h"

#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>

#include <gtest/gtest.h>

namespace test_dmselund {

namespace {

class SelundAxapta : public tvxtest::BusinessSuite {
protected:
    tvxtest::TUserScope FUser{7, QStringLiteral("Kiss Anna")};

    void SetUp() override
    {
        Db().Exec(L("truncate t2o_pgyartet, t2o_pgyartas, t2o_pgyanyagigeny, terhel, szallit, taskacikkek, munkaktg,"
                    " tagktg, tag, munka, taska, partner cascade; delete from nev where kod = 77;"
                    "insert into partner (code, company, city, zip, street, tel, fax, email) values"
                    " (3172, 'Selund Kft.', 'Kecskemét', '6000', 'Izsáki út 1.', '+36 76', '+36 77', 'info@selund.hu');"
                    "insert into nev (kod, partner, nev, beosztas, tel, fax, email) values"
                    " (77, 3172, 'Őri Árpád', 'beszerző', '+36 30', '', 'ori@selund.hu');"
                    "insert into taska (szam, taskaszam, cim, partner, nev, anyagle, nyomasd, szallitas, szallit, elo,"
                    " csomagolas, terjedelem, meretx, cikkszam, rendszam, sorszamjel, sorszamtol, sorszamig, ear,"
                    " szamlazni, fsc, fsctipus, termekdij, td, tdsuly, vtsz, allapot, utan) values"
                    " (501, '2101/5', 'Címke – tűzőgép', 3172, 77, '2026-03-02 08:00', '2026-03-05', '2026-03-20 12:00',"
                    " true, 'E-1', 'doboz', '', 210.5, 'A1', 'R-77', 'A', 15, 600, 12.3456, 1250000.5, true, 'FSC Mix',"
                    " 1, 57.5, 0, '4911', 10, 0),"
                    " (502, '1510081', 'Régi', 3172, 0, null, null, null, false, null, null, 'x', null, null, null, null,"
                    " null, null, null, null, false, null, 0, null, null, null, 10, 0);"
                    "insert into munka (kod, taska, pld, oldal, kottipus, suly) values (601, 501, 1000, 16, 'irkatűzött', 2.25),"
                    " (602, 502, 5, 0, null, 0);"
                    "insert into tag (kod, munka) values (701, 601);"
                    "insert into tagktg (id, kod, nev, muvelet, mennyiseg, me, total, taskan) values"
                    " (1, 701, 'Ofszetnyomás', 2, 1050, 'ív', 84000.25, true), (2, 701, 'Szállítás', 7, 1, 'db', 5000, true),"
                    " (3, 701, 'Rejtett', 2, 1, 'db', 1, false);"
                    "insert into munkaktg (id, kod, nev, muvelet, mennyiseg, me, total, taskan) values"
                    " (4, 601, 'Kötészet', 3, 0.5, 'óra', 7500, true);"
                    "insert into szallit (taskaszam, datum, ido, pld, ceg, varos, utca, isz, kontakt, tel, sajat) values"
                    " (501, '2026-03-20', '10:00', 600, 'Selund Kft.', 'Kecskemét', 'Izsáki út 1.', '6000', 'Őri Árpád',"
                    " '+36 30', false), (501, null, '', 400, 'Raktár', 'Budapest', 'Fő u. 2.', '1011', '', '', true);"
                    "insert into taskacikkek (kod, taska, sorszam, nev, db, cikkszam, ar, suly, termekdij, td, vtsz) values"
                    " (901, 501, 5, 'Matrica', 200, 'M-2', 1.5, 0.125, 1, 57.5, '4911'),"
                    " (902, 501, 0, 'Szalag', 50, '', 20, 0, 0, null, ''),"
                    " (903, 501, 0, 'Ív', 3, 'I-3', 0.3333, 1, 0, 0, '4819')"));
    }
};

TEST_F(SelundAxapta, FilesAreTheSameBytesUnderAnyLocaleAndLandInTheFolder)
{
    const QLocale regi;
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    std::setlocale(LC_NUMERIC, "hu_HU.UTF-8");
    const QList<dmSelund::TAxaptaFajl> hu = dmSelund::AxaptaFajlok(501);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    const QList<dmSelund::TAxaptaFajl> c = dmSelund::AxaptaFajlok(501);
    QLocale::setDefault(regi);
    ASSERT_EQ(hu.size(), 4);
    ASSERT_EQ(c.size(), 4);
    // Articles without their own number are numbered by position.
    const QStringList nevek{L("taska2101-5.txt"), L("taska2101-5-5.txt"), L("taska2101-5-2.txt"), L("taska2101-5-3.txt")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(hu[i].Nev, nevek[i]);
        EXPECT_EQ(hu[i].Tartalom, c[i].Tartalom) << i;
    }
    tvxtest::ExpectGolden(L("tests/interfaces/nm/golden/axapta_taska.txt"), hu[0].Tartalom);
    tvxtest::ExpectGolden(L("tests/interfaces/nm/golden/axapta_cikk.txt"), hu[3].Tartalom);
    // windows-1250: "ő" is one byte.
    EXPECT_TRUE(hu[0].Tartalom.contains("\t\xD5ri \xC1rp\xE1" "d\t"));

    // No contact, dispatch, cost lines or articles: the partner and job lines alone, empty dates the zero date.
    const QList<dmSelund::TAxaptaFajl> ures = dmSelund::AxaptaFajlok(502);
    ASSERT_EQ(ures.size(), 1);
    const QList<QByteArray> sorok = ures[0].Tartalom.split('\n');
    ASSERT_EQ(sorok.size(), 3);
    EXPECT_TRUE(sorok[0].startsWith("P\t3172\t"));
    EXPECT_TRUE(sorok[1].startsWith("T\t1510081\t3172\tR\xE9gi\t18991230\t18991230\t18991230\t18991230\t0\t"));
    EXPECT_EQ(sorok[1].split('\t').size(), 33);

    QTemporaryDir mappa;
    TDialogScript s;
    s.Expect(L("A feladás sikerült!"), L("OK"), TDialogScript::Exact);
    EXPECT_TRUE(dmSelund::TaskaFeladas(501, mappa.path()));
    EXPECT_EQ(QDir(mappa.path()).entryList(QDir::Files),
              (QStringList{L("taska2101-5-2.txt"), L("taska2101-5-3.txt"), L("taska2101-5-5.txt"), L("taska2101-5.txt")}));
    QFile f(QDir(mappa.path()).filePath(L("taska2101-5.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), hu[0].Tartalom);
    s.Expect(L("Ismeretlen táska!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(dmSelund::TaskaFeladas(999, mappa.path()));
    s.Expect(L("A táska feladása nem sikerült!"), L("OK"), TDialogScript::Exact);
    EXPECT_THROW(dmSelund::TaskaFeladas(501, mappa.filePath(L("nincs"))), Exception);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    // An article whose own number is another's position would overwrite its file: refused.
    Db().Exec(L("update taskacikkek set sorszam = 2 where kod = 901"));
    EXPECT_THROW(dmSelund::AxaptaFajlok(501), Exception);
}

TEST_F(SelundAxapta, VovidevPostingAsksForOldOrClosedJobsAndOffersARepeat)
{
    struct TEset {
        const char* Szam;
        int Allapot;
        bool Kerdes;
    };
    for (const TEset e : {TEset{"1510081", 10, true}, TEset{"1510082", 10, false}, TEset{"1510082", 99, true},
                          TEset{"2101/5", 10, false}, TEset{"20-1234", 10, false}}) {
        dmSelund::TVovidevTaska t;
        t.Taskaszam = L(e.Szam);
        t.Allapot = e.Allapot;
        EXPECT_EQ(dmSelund::VovidevKerdesKell(t), e.Kerdes) << e.Szam << " " << e.Allapot;
    }
    Db().Exec(L("insert into terhel (kod, taska, allapot, nev, db, me) values (801, 501, 0, 'WA123456 papír', 100, 'ív')"));
    dmSelund::TVovidevTaska t{501, L("1510081"), 10, 0, QString()};
    TDialogScript s;
    s.Expect(L("Feladja a táskát az Vovidev8 rendszerbe?"), L("Nem"), TDialogScript::Exact);
    dmSelund::VovidevFeladas(t);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyartas")), L("0"));
    s.Expect(L("Feladja a táskát az Vovidev8 rendszerbe?"), L("Igen"), TDialogScript::Exact);
    int elotte = 0;
    dmSelund::VovidevFeladas(t, [&elotte] { ++elotte; });
    EXPECT_EQ(elotte, 1);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyartas")), L("1"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyanyagigeny")), L("1"));
    // A sub-job sends only its material requests.
    Db().Exec(L("insert into taska (szam, taskaszam, cim, partner, allapot, utan, utannyomas) values"
                " (503, '2101/5/1', 'Al', 3172, 10, 4, '2101/5');"
                "insert into terhel (kod, taska, allapot, nev, db, me) values (802, 503, 0, 'Festék', 1, 'kg')"));
    dmSelund::VovidevFeladas({503, L("2101/5/1"), 10, 4, L("2101/5")});
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyartas")), L("1"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyanyagigeny")), L("2"));

    // A failing step shows its message and offers a repeat; the repeat runs every step again.
    t.Taskaszam = L("2101/5");
    s.Expect(L("A táska és/vagy az anyagigények feladása nem sikerült!"), L("OK"));
    s.Expect(L("Megpróbálja még egyszer?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("A táska és/vagy az anyagigények feladása nem sikerült!"), L("OK"));
    s.Expect(L("Megpróbálja még egyszer?"), L("Nem"), TDialogScript::Exact);
    elotte = 0;
    dmSelund::VovidevFeladas(t, [&elotte] {
        ++elotte;
        throw Exception(L("nem menthető"));
    });
    EXPECT_EQ(elotte, 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_dmselund
