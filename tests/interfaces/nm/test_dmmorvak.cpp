// Installation 114's text files for its business system: the P, G, T and B
// files byte for byte (windows-1250 or the set code page, CR LF, ";" after
// every field, the same bytes under any locale), the cost centre, the
// files that are not written, a failed write keeping the earlier file, the
// test run kept out of the live folders, and the editor buttons' refusals.

#include "interfaces/nm/dmmorvak.h"

#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "invoicing/taskaszamla.h"
#include "jobbag/taska.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <csignal>
#include <memory>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace test_dmmorvak {

namespace {

QByteArray Olvas(const QString& Ut)
{
    QFile f(Ut);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Fajlok(const QString& Mappa) { return QDir(Mappa).entryList(QDir::Files, QDir::Name); }

// The n-th field (from 1) of the n-th line (from 1) of a B file.
QByteArray Mezo(const QByteArray& Fajl, int Sor, int Mezo)
{
    return Fajl.split('\n').value(Sor - 1).split(';').value(Mezo - 1);
}

class Morvak : public tvxtest::BusinessSuite {
protected:
    QTemporaryDir FGyoker;
    QString FFo, FHolding;

    void SetUp() override
    {
        FFo = QDir(FGyoker.path()).filePath(L("kft"));
        FHolding = QDir(FGyoker.path()).filePath(L("holding"));
        QDir().mkpath(FFo);
        QDir().mkpath(FHolding);
        GlobalOpcioTabla()->WriteText(L("Feladas"), FFo);
        GlobalOpcioTabla()->WriteText(L("FeladasHolding"), FHolding);
        GlobalOpcioTabla()->WriteText(L("FeladasKodlap"), QString());
        Db().Exec(L(
            "truncate szamla, tetel, tag, munka, taska, partner, mgep, mmuvelet, gep, taskateg, vtsz, termekdij cascade;"
            "delete from felhasznalo where kod in (41, 42);"
            "insert into felhasznalo (kod, nev, beosztas) values (41, 'Őry Ágnes', 'üzletkötő'),"
            " (42, 'Kovács Béla', 'nyomdavezető');"
            "insert into partner (code, company, ceg, isz, zip, varos, city, utca, street, tel, fax, email, adoszam,"
            " ugyintezo) values (1140, 'Morvak Zrt.', '', '', '9700', '', 'Szombathely', '', 'Fő tér 1.', '+36 94',"
            " '+36 95', 'iroda@morvak.hu', '12345678-2-18', 41),"
            " (1141, 'Hiányos Kft.', 'Hiányos Kft.', '', '', '', '', '', '', '', '', '', '', null);"
            "insert into taskateg (kod, nev, kamsa_cikkszam) values (5, 'Prospektus', ' K-100 ');"
            "insert into vtsz (kod, nev, kamsa_cikkszam) values ('4911', 'Nyomtatvány', 'V-4911'),"
            " ('4819', 'Doboz', 'V-4819'), ('4997', 'Egyéb', 'V-4997'), ('9999', 'Táska-munka', 'V-9999');"
            "insert into termekdij (kod, nev, kamsa_cikkszam) values (3, 'Papír', 'TD-3'), (4, 'Fólia', '');"
            "insert into taska (szam, taskaszam, cim, partner, userkod, vtsz, kateg, ceg, szallitas, szamlazni, ear,"
            " ajanlat, td, tdsuly, termekdij, afa) values"
            " (700, '21070', 'Katalógus; őszi', 1140, 42, '4911', 5, 0, '2021-02-03 10:00', 1500, 12.5, 9, 57.5, 0,"
            " 3, 27),"
            " (701, '21071', 'Ajándék', 1140, 42, '4997', 5, 1, '2021-02-04', 1, 1, 9, 0, 0, 0, 27),"
            " (702, '21/072', 'Holding munka', 1140, 42, '4819', 5, 1, '2021-03-01', 2, 100, 9, 10, 2.5, 3, 27);"
            "insert into munka (kod, taska, suly, pld, oldal, kottipus) values"
            " (800, 700, 123.456, 1500, '16', 'irkatűzött'), (801, 701, 1, 1, '1', ''), (802, 702, 7, 2, '4', 'ragasztott');"
            "insert into gep (kod, nev, alvall) values (31, 'Saját gép', false), (32, 'Alvállalkozó', true);"
            "insert into tag (kod, munka, gep) values (901, 800, 31);"
            "insert into mgep (kod, nev, kamsakod) values (11, 'Heidelberg', 'KS-11'), (12, 'Komori', 'KS-12');"
            "insert into mmuvelet (kod, nev, oradij, muvelet) values (21, 'Nyomás', 10000, 2), (22, 'Kötészet', 10000, 1);"
            "insert into tetel (taska, gep, muvelet, ora) values ('21070', 11, 21, 2), ('21070', 12, 21, 5),"
            " ('21070', 11, 22, 100);"
            "insert into szamla (kod, taska, nev, vtsz, db, netto, tdar, termekdij, kg, afa) values"
            " (1, 700, 'Borító; extra', '4911', 1500, 2.25, 0, 0, 0, 27),"
            " (2, 700, 'Doboz', '4819', 10, 150, 57.5, 3, 0, 27),"
            " (3, 700, 'Szalag', '4819', 2, 0.1, 20, 0, 0, 27),"
            " (4, 700, 'Címke', '4911', 100, 1.5, 57.5, 3, 1234.5, 27)"));
    }

    QString B(const QString& Mappa, const char* Tsz) { return QDir(Mappa).filePath(L("B") + L(Tsz) + L(".txt")); }
};

TEST_F(Morvak, FilesAreByteExactInTheCodePageUnderAnyLocale)
{
    const QLocale regi;
    QByteArray elso;
    for (const char* l : {"hu_HU.UTF-8", "C"}) {
        SCOPED_TRACE(l);
        QLocale::setDefault(QLocale(QString::fromLatin1(l).section(QLatin1Char('.'), 0, 0)));
        std::setlocale(LC_NUMERIC, l);
        const QString b = dmMorvak::SzamlaFeladasKonyvtarakba(700);
        EXPECT_EQ(b, this->B(FFo, "21070"));
        if (elso.isEmpty())
            elso = Olvas(b);
        EXPECT_EQ(Olvas(b), elso);
    }
    QLocale::setDefault(regi);
    std::setlocale(LC_NUMERIC, "C");

    // The partner, user, job and invoicing files of a main-company job; the user file also in the holding's.
    EXPECT_EQ(Fajlok(FFo), (QStringList{L("B21070.txt"), L("G42.txt"), L("P1140.txt"), L("T21070.txt")}));
    EXPECT_EQ(Fajlok(FHolding), QStringList{L("G42.txt")});
    for (const char* n : {"P1140", "G42", "T21070", "B21070"})
        tvxtest::ExpectGolden(L("tests/interfaces/nm/golden/morvak_") + L(n) + L(".txt"),
                              Olvas(QDir(FFo).filePath(L(n) + L(".txt"))));
    EXPECT_EQ(Olvas(QDir(FHolding).filePath(L("G42.txt"))), Olvas(QDir(FFo).filePath(L("G42.txt"))));
    const QByteArray b = Olvas(this->B(FFo, "21070"));
    // windows-1250: "ő" is one byte; every line ends with ";" and CR LF.
    EXPECT_TRUE(b.contains("Katal\xF3gus, \xF5szi;\r\n"));
    for (const QByteArray& s : b.split('\n').mid(0, 6))
        EXPECT_TRUE(s.endsWith(";\r")) << s.constData();
    EXPECT_EQ(Db().QueryValue(L("select feladva from taska where szam = 700")), L("t"));

    // Another code page when set.
    GlobalOpcioTabla()->WriteText(L("FeladasKodlap"), L("UTF-8"));
    dmMorvak::SzamlaFeladasKonyvtarakba(700);
    EXPECT_TRUE(Olvas(this->B(FFo, "21070")).contains("Katal\xC3\xB3gus, \xC5\x91szi;\r\n"));
    GlobalOpcioTabla()->WriteText(L("FeladasKodlap"), L("nincs-ilyen-kodlap"));
    EXPECT_THROW(dmMorvak::SzamlaFeladasKonyvtarakba(700), Exception);
}

TEST_F(Morvak, HoldingJobsGoToTheHoldingAndExemptTariffWritesNothing)
{
    // Company 1: the holding's folder; a "/" of the job number stays out of the path.
    const QString b = dmMorvak::SzamlaFeladasKonyvtarakba(702);
    EXPECT_EQ(b, QDir(FHolding).filePath(L("B21-072.txt")));
    EXPECT_EQ(Fajlok(FHolding), (QStringList{L("B21-072.txt"), L("G42.txt"), L("P1140.txt"), L("T21-072.txt")}));
    EXPECT_EQ(Fajlok(FFo), QStringList{L("G42.txt")});
    // No parts: cost centre "---"; the fee quantity is tdsuly when set.
    const QByteArray f = Olvas(b);
    EXPECT_EQ(Mezo(f, 1, 7), "---");
    EXPECT_EQ(Mezo(f, 2, 5), "2,50");
    EXPECT_EQ(Mezo(f, 2, 12), "Pap\xEDr term\xE9kd\xEDj");

    int hivas = 0;
    EXPECT_EQ(dmMorvak::SzamlaFeladasUjTipus(701, FFo, true, FHolding, [&hivas](int) { ++hivas; }), QString());
    EXPECT_EQ(hivas, 0);
    EXPECT_EQ(Fajlok(FHolding).filter(L("21071")), QStringList());
    EXPECT_EQ(Db().QueryValue(L("select feladva from taska where szam = 701")), L("f"));
}

TEST_F(Morvak, CostCentreIsTheDearestPrintingMachineElseDashes)
{
    struct TEset {
        const char* Nev;
        const char* Sql;
        const char* Koltseghely;
    };
    const TEset esetek[] = {
        {"dearest printing machine", "", "KS-12"},
        {"machine without its code", "update mgep set kamsakod = '' where kod = 12", "---"},
        {"no printing hours", "delete from tetel where muvelet = 21", "---"},
        {"a part at a subcontractor", "insert into tag (kod, munka, gep) values (902, 800, 32)", "---"},
        {"no parts", "delete from tag where munka = 800", "---"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        SetUp();
        if (*e.Sql)
            Db().Exec(L(e.Sql));
        const QString b = dmMorvak::SzamlaFeladasUjTipus(700, FFo, false, FHolding, {});
        EXPECT_EQ(Mezo(Olvas(b), 1, 7), QByteArray(e.Koltseghely));
    }
    // Without the job export only the invoicing file is written.
    EXPECT_EQ(Fajlok(FFo), QStringList{L("B21070.txt")});
}

TEST_F(Morvak, AFailedExportKeepsTheEarlierFile)
{
    const QString b = dmMorvak::SzamlaFeladasUjTipus(700, FFo, false, FHolding, {});
    const QByteArray regi = Olvas(b);
    ASSERT_FALSE(regi.isEmpty());

    struct TEset {
        const char* Sql;
        QString Uzenet;
    };
    const TEset esetek[] = {
        {"update taskateg set kamsa_cikkszam = ''", L("A termék kategória üres, vagy nincs kitöltve a Kamsa cikkszám mező!")},
        {"update taska set termekdij = 8 where szam = 700", L("A táskához tartozó termékdíj adatok nem találhatóak (kód: 8)!")},
        {"update szamla set termekdij = 9 where kod = 4",
         L("Egy tételhez tartozó termékdíj adatok nem találhatóak (kód: 9)!")},
        {"update szamla set termekdij = 4 where kod = 2", L("A termékdíjhoz (Fólia) kitöltetlen a Kamsa cikkszám!")},
        {"update vtsz set kamsa_cikkszam = null where kod = '4819'",
         L("Egy tételhez tartozó VTSZ üres, vagy kitöltetlen a Kamsa cikkszáma!\r\nVTSZ kód / név: 4819 / Doboz")},
        {"update szamla set vtsz = '' where kod = 1",
         L("Egy tételhez tartozó VTSZ üres, vagy kitöltetlen a Kamsa cikkszáma!\r\nVTSZ kód / név:  / ")},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Sql);
        SetUp();
        Db().Exec(L(e.Sql));
        try {
            dmMorvak::SzamlaFeladasUjTipus(700, FFo, false, FHolding, {});
            ADD_FAILURE() << "no exception";
        } catch (const Exception& x) {
            EXPECT_EQ(x.Message(), e.Uzenet);
        }
        EXPECT_EQ(Olvas(b), regi);
    }

    // A write that fails half-way (the file size limit) leaves the earlier file whole.
    SetUp();
    Db().Exec(L("update szamla set nev = repeat('x', 150)"));
    rlimit eredeti{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eredeti), 0);
    const auto regiJel = std::signal(SIGXFSZ, SIG_IGN);
    rlimit kicsi = eredeti;
    kicsi.rlim_cur = static_cast<rlim_t>(regi.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kicsi), 0);
    bool hiba = false;
    try {
        dmMorvak::SzamlaFeladasUjTipus(700, FFo, false, FHolding, {});
    } catch (const EInOutError&) {
        hiba = true;
    }
    setrlimit(RLIMIT_FSIZE, &eredeti);
    std::signal(SIGXFSZ, regiJel);
    EXPECT_TRUE(hiba);
    EXPECT_EQ(Olvas(b), regi);
    EXPECT_EQ(Fajlok(FFo), QStringList{L("B21070.txt")});
}

TEST_F(Morvak, TestRunWritesOnlyIntoItsOwnFolders)
{
    QTemporaryDir teszt;
    const QString b = dmMorvak::SzamlaFeladasTeszt(700, nullptr, teszt.path());
    const QString kft = QDir(teszt.path()).filePath(L("Kft"));
    EXPECT_EQ(b, QDir(kft).filePath(L("B21070.txt")));
    EXPECT_EQ(Fajlok(kft), (QStringList{L("B21070.txt"), L("G42.txt"), L("P1140.txt"), L("T21070.txt")}));
    EXPECT_EQ(Fajlok(QDir(teszt.path()).filePath(L("Holding"))), QStringList{L("G42.txt")});
    EXPECT_EQ(Fajlok(FFo), QStringList());
    EXPECT_EQ(Fajlok(FHolding), QStringList());
    EXPECT_EQ(Db().QueryValue(L("select feladva from taska where szam = 700")), L("f"));
}

TEST_F(Morvak, EditorButtonsRefuseIncompleteJobs)
{
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from taska where szam = :szam")));
    t->SetReadOnly(false);
    const auto nyit = [&t](int Szam) {
        t->Close();
        t->ParamByName(L("szam"))->SetValue(Szam);
        t->Open();
    };
    TDialogScript s;
    nyit(700);
    t->Edit();
    t->FieldByName(L("vtsz"))->SetAsString(L("9999"));
    s.Expect(L("A számla nem adható fel."), L("OK"), TDialogScript::Exact);
    dmMorvak::SzamlafeladBtnClick(t.get());
    t->FieldByName(L("vtsz"))->SetAsString(QString());
    s.Expect(L("Nincs kitöltve a kategória! A számlázási utasítás nem adható fel."), L("OK"), TDialogScript::Exact);
    dmMorvak::SzamlafeladBtnClick(t.get());
    t->FieldByName(L("vtsz"))->SetAsString(L("4911"));
    t->FieldByName(L("partner"))->SetAsInteger(1141);
    s.Expect(L("A megrendelő adatainál a cím nincs teljesen kitöltve! Módosítja?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Hiányos adatokkal a számlázási utasítás nem adható fel!"), L("OK"), TDialogScript::Exact);
    dmMorvak::SzamlafeladBtnClick(t.get());
    s.Expect(L("A megrendelő adatainál a cím nincs teljesen kitöltve! Módosítja?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Hiányos adatokkal a számlázási utasítás nem adható fel!"), L("OK"), TDialogScript::Exact);
    dmMorvak::FeladasBtnClick(t.get());
    t->FieldByName(L("partner"))->SetAsInteger(1140);
    t->FieldByName(L("ajanlat"))->SetAsInteger(0);
    s.Expect(L("A kiinduló ajánlat nincs megadva!"), L("OK"), TDialogScript::Exact);
    dmMorvak::FeladasBtnClick(t.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Fajlok(FFo), QStringList());

    // Through the editor's hook: the edited quantity counts, and the editor's record is marked posted for its
    // own save.
    dmMorvak::Initialization();
    EXPECT_EQ(Taska::TaskaFormKiegeszitok.count(L("114")), 1u);
    t->FieldByName(L("szamlazni"))->SetAsFloat(1750);
    InterfacesHooks.SzamlaFeladasProc(t.get());
    EXPECT_EQ(Mezo(Olvas(this->B(FFo, "21070")), 1, 5), "1750");
    EXPECT_TRUE(t->FieldByName(L("feladva"))->AsBoolean());
    EXPECT_EQ(Db().QueryValue(L("select feladva from taska where szam = 700")), L("f"));
    t->Cancel();
}

// Outside the family the test run writes the same invoicing file with the
// machines named by their own codes into the one folder given, the
// holding's job bag too, without the job export; the flag stays.
TEST_F(Morvak, ElsewhereTheTestRunNamesTheMachinesByTheirOwnCodes)
{
    Db().Exec(L("update mgep set revokod = 'RV-' || kod"));
    QTemporaryDir d;
    const QString mappa = QDir(d.path()).filePath(L("temp"));
    EXPECT_EQ(dmMorvak::TaskaExportTeszt(700, nullptr, mappa), B(mappa, "21070"));
    EXPECT_EQ(Mezo(Olvas(B(mappa, "21070")), 1, 7), "RV-12") << "the dearest printing machine";
    EXPECT_EQ(dmMorvak::TaskaExportTeszt(702, nullptr, mappa), B(mappa, "21-072"));
    EXPECT_EQ(Fajlok(mappa), (QStringList{L("B21-072.txt"), L("B21070.txt")}));
    EXPECT_EQ(Fajlok(FFo) + Fajlok(FHolding), QStringList());
    EXPECT_EQ(Db().QueryValue(L("select string_agg(feladva::text, ',') from taska where szam in (700, 702)")),
              L("false,false"));
}

// The job-bag editor's invoicing page: "Számla feladás" posts through the
// customer's module into the live folders and marks the editor's record;
// the test button names the file it wrote, at 114 in the test folders and
// at a test installation in the temporary folder.
TEST_F(Morvak, TheInvoicingPagePostsAndRunsTheTestThroughTheModule)
{
    Db().Exec(L("update mgep set revokod = 'RV-' || kod"));
    dmMorvak::Initialization();
    QTemporaryDir temp;
    const QByteArray regiTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toLocal8Bit());
    std::unique_ptr<TTaskaForm, TFormDeleter> t(CreateForm<TTaskaForm>(nullptr));
    ASSERT_TRUE(t->GetTaska(L("21070")));
    const auto uzenet = [&t](int Nyomda) {
        tvxtest::TInstallationScope ny{Nyomda};
        std::unique_ptr<TTaskaszamlaForm, TFormDeleter> lap(CreateForm<TTaskaszamlaForm>(nullptr));
        lap->Kotes(t.get());
        TDialogScript s;
        QString szoveg;
        s.Expect(L("Sikeres feladás a következő fájlban:"), L("OK"))
            .Inspect([&szoveg](const TDialogRequest& r) { szoveg = r.Text; });
        lap->btnMorvakTeszt->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        lap->Kotes(nullptr);
        return szoveg;
    };
    {
        tvxtest::TInstallationScope ny{114};
        std::unique_ptr<TTaskaszamlaForm, TFormDeleter> lap(CreateForm<TTaskaszamlaForm>(nullptr));
        lap->Kotes(t.get());
        ASSERT_FALSE(lap->btnSzamlaFeladas->isHidden());
        lap->btnSzamlaFeladas->click();
        lap->Kotes(nullptr);
    }
    EXPECT_TRUE(Fajlok(FFo).contains(L("B21070.txt"))) << Fajlok(FFo).join(L(",")).toStdString();
    EXPECT_TRUE(t->Taska->FieldByName(L("feladva"))->AsBoolean()) << "marked for the editor's save";

    const QString kft = QDir(QDir(temp.path()).filePath(L("Morvak_Feladas_Teszt"))).filePath(L("Kft"));
    EXPECT_TRUE(uzenet(114).endsWith(B(kft, "21070"))) << "the test folders at 114";
    const QString sajat = uzenet(998);
    EXPECT_TRUE(sajat.endsWith(B(temp.path(), "21070"))) << sajat.toStdString();
    EXPECT_EQ(Mezo(Olvas(B(temp.path(), "21070")), 1, 7), "RV-12");
    t->Taska->Cancel();
    qputenv("TMPDIR", regiTemp);
}

TEST(MorvakNyomtato, TheLastPrinterWhoseNameHoldsTheSetting)
{
    const QStringList nyomtatok{L("HP LaserJet"), L("Canon A3"), L("HP Color A3"), L("Xerox")};
    struct TEset {
        const char* Minta;
        int Index;
    };
    for (const TEset e : {TEset{"A3", 2}, TEset{"HP", 2}, TEset{"Xerox", 3}, TEset{"hp", -1},
                          TEset{"Alapértelmezett", -1}}) {
        EXPECT_EQ(dmMorvak::NyomtatoIndex(nyomtatok, QString::fromUtf8(e.Minta)), e.Index) << e.Minta;
    }
    EXPECT_EQ(dmMorvak::NyomtatoIndex({}, L("A3")), -1);
    EXPECT_EQ(dmMorvak::SimaSzam(1234.5), L("1234,5"));
    EXPECT_EQ(dmMorvak::SimaSzam(1000000), L("1000000"));
    EXPECT_EQ(dmMorvak::KgSzam(1234.5), L("1234,50"));
}

}  // namespace

}  // namespace test_dmmorvak
