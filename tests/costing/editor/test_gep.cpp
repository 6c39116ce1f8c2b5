// The machine master on the test server: the price import from a real
// windows-1250 tab-separated file with its exact messages, the old rows
// archived as XML only when the import commits, the machine copy in one
// transaction and never the default, the in-use check, the default machine
// and the notification on closing.
#include "costing/editor/gep.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixquery.h"
#include "platform/core/codepage.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_gep {

namespace {

// The scopes are members, so they are in place before SetUp runs and are undone after each test in
// reverse order. The log table is among the tables to be emptied because the tests count its rows
// from zero.
class GepTorzs : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{998};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"gep", "tag", "munka", "altalanos_db_naplo"}};

    void SetUp() override
    {
        // Machines 1 and 2 share technology 1 and machine 3 is the default of technology 4, so a
        // change of default can be checked both inside and outside a technology. The space at the
        // end of the first name is deliberate input: the copy test expects it trimmed. Only
        // machine 1 has rows in the price tables.
        Db().Exec("insert into gep (kod, nev, techkod, werk, alap) values (1, 'Speedmaster ', 1, 4, true),"
                  " (2, 'GTO', 1, 2, false), (3, 'Digitális', 4, 0, true);"
                  "insert into gepar (gep, ivtol, ar1, ar2) values (1, 0, 10, 20), (1, 1000, 8, 16);"
                  "insert into hozgep (gep, dbig, szin1) values (1, 0, 50), (1, 5000, 30);"
                  "insert into geplemez (gep, dbtol, ar) values (1, 1, 4500)");
    }
    // One string per band, with the plain ar column last although it comes second in the import
    // file. concat_ws leaves out nulls, so a null price would shorten the string and fail the
    // comparison, while a default of 0 shows up as 0.
    static QStringList Arak(int Gep = 1)
    {
        return Db().QueryRows(QStringLiteral("select concat_ws('|', ivtol, ar1, ar2, ar3, ar4, ar5, ar) from gepar"
                                             " where gep=%1 order by ivtol")
                                  .arg(Gep));
    }
    static int N(const QString& Sql) { return Db().QueryValue(Sql).toInt(); }
    // A price file in the system's code page.
    QString Fajl(const QString& Szoveg)
    {
        // The name is fixed, so a second call in the same test replaces the earlier file. The text
        // is certain to be on disk only when f is destroyed on return, which is before the caller
        // hands the name to the import.
        const QString nev = FDir.filePath(QStringLiteral("Gep_Nyomasi_Arak.csv"));
        QFile f(nev);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(codepage::EncodeAnsi(Szoveg));
        return nev;
    }
    // The form's import on machine 1 with the questions answered; a
    // message expected at the end when given.
    void Import(TGepForm& f, const QString& FajlNev, bool Megerosit, const QString& Uzenet = QString())
    {
        // The import works on the current machine, so the list has to stand on it first. A failing
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(f.qGep->Locate(QStringLiteral("kod"), 1));
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban szeretné importálni az árakat a táblázatba?"), QStringLiteral("Igen"),
                 TDialogScript::Exact);
        s.ExpectFile(TDialogKind::OpenFile, QString(), FajlNev);
        // The second question comes once the file has been read and accepted, so callers with a
        // bad file pass false. Its expected text stops at the open bracket because the rest
        // varies, and so it is not matched as Exact.
        if (Megerosit)
            s.Expect(QStringLiteral("Valóban törli az előző árakat és beimportálja a rendszerbe az újakat ("),
                     QStringLiteral("Igen"));
        if (!Uzenet.isEmpty())
            s.Expect(Uzenet, QStringLiteral("OK"), TDialogScript::Exact);
        f.ArImportClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    QTemporaryDir FDir;
};

TEST(GepArImport, ExpectedColumnsFollowTheMachineAndTheInstallation)
{
    // Returns the expected column names as one string, so a comparison covers their order as well
    // as their presence. The profile is built directly, and no form or database is needed.
    auto nevek = [](int Nyomda, int Werk) {
        QStringList l;
        for (const Gep::TArOszlop& o : Gep::ImportOszlopok(TNyomdaProfil(Nyomda, {}), Werk))
            l << Gep::ImportNev(o);
        return l.join(u',');
    };
    // Werk 4 asks for AR1 to AR4 and werk 2 for AR1 and AR2, next to the fixed IVTOL and AR; 10251
    // adds STANCAR. A werk of 0 asks for all ten. At 6072 the installation overrides the machine,
    // and AR is not asked for either.
    EXPECT_EQ(nevek(998, 4), QStringLiteral("IVTOL,AR,AR1,AR2,AR3,AR4"));
    EXPECT_EQ(nevek(10251, 2), QStringLiteral("IVTOL,STANCAR,AR,AR1,AR2"));
    EXPECT_EQ(nevek(998, 0), QStringLiteral("IVTOL,AR,AR1,AR2,AR3,AR4,AR5,AR6,AR7,AR8,AR9,AR10")) << "blank werk";
    EXPECT_EQ(nevek(6072, 4), QStringLiteral("IVTOL,AR1")) << "one column of sheets per hour";

    struct Eset { const char* szoveg; double ertek; };
    for (const Eset& e : {Eset{"1 234,5", 1234.5}, Eset{" 12.25 ", 12.25}, Eset{"1\u00A0000", 1000}, Eset{"-3,0", -3}})
        EXPECT_EQ(Gep::ImportSzam(QString::fromUtf8(e.szoveg)), e.ertek) << e.szoveg;
    EXPECT_ANY_THROW(Gep::ImportSzam(QStringLiteral("12,5 Ft")));
}

TEST_F(GepTorzs, ACp1250PriceFileReplacesThePricesAndArchivesTheOldRowsAsXml)
{
    TGepForm f;
    EXPECT_TRUE(f.btnArImport->isVisibleTo(&f)) << "installation 998 imports prices";
    // Lower-case headers, further columns ignored, AR5 not needed for werk 4;
    // the no-break space of the second band is byte A0 of the code page.
    Import(f,
           Fajl(QStringLiteral("ivtol\tAR\tAR1\tAR2\tAR3\tAR4\tMegjegyzés\r\n"
                               "0\t1 234,5\t100\t200\t300\t400\tŐszi ár\r\n"
                               "\"1\u00A0000\"\t\t90\t180,5\t270\t360\tTéli ár\r\n")),
           true);
    // ar is the last value: "1 234,5" arrives as 1234.5 and the empty cell of the second band as
    // 0. ar5 is not in the file, so it also gets its default. The quotes around the second sheet
    // count are removed before the conversion.
    EXPECT_EQ(Arak(), QStringList({"0|100|200|300|400|0|1234.5", "1000|90|180.5|270|360|0|0"}))
        << "an empty cell takes the column's default";
    EXPECT_EQ(f.qGepar->RecordCount(), 2) << "the list reopened";
    EXPECT_EQ(Arak(2), QStringList()) << "other machines keep theirs";
    // One import writes one log row, under the user set by the fixture and with the machine's code
    // as its identifier.
    const QStringList naplo = Db().QueryRows(
        "select concat_ws('|', user_kod, kategoria, azonosito) from altalanos_db_naplo");
    EXPECT_EQ(naplo, QStringList({"950|KALK_GEP_CSV_IMPORT|1"}));
    const QString xml = Db().QueryValue("select naplo from altalanos_db_naplo");
    // The fixed sentence is followed directly by the XML, so the check includes its opening
    // bracket.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("A gép importálásra került. A régi adatok XML formátumban az alábbiak:\r\n<")));
    EXPECT_TRUE(xml.contains(QStringLiteral("ivtol"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("1000"))) << "the old band";
}

TEST_F(GepTorzs, BadFilesLeaveThePricesAsTheyWere)
{
    const QString fej = QStringLiteral("Hiba történt a gép ár importálása során. A hibaüzenet:\r\n");
    struct Eset { const char* nev; QString szoveg; QString uzenet; };
    // Each file fails at a different stage: the header, the absence of data rows, and a cell in
    // the second data row. In the last one the first row is good, so it also shows that nothing is
    // written before the whole file has been read.
    const Eset esetek[] = {
        {"missing column", QStringLiteral("IVTOL\tAR\tAR1\tAR2\tAR4\r\n0\t1\t2\t3\t4\r\n"),
         fej + QStringLiteral("A következő mező hiányzik: AR3\r\nA helyes formátum: tabulátorral szeparált CSV fájl.\r\n"
                              "Mezők:\r\nIVTOL = Ívtől\r\nAR = Lakk\r\nAR1 = 1 sz.\r\nAR2 = 2 sz.\r\nAR3 = 3 sz.\r\n"
                              "AR4 = 4 sz.")},
        {"header only", QStringLiteral("IVTOL\tAR\tAR1\tAR2\tAR3\tAR4\r\n"), fej + QStringLiteral("Üres import adathalmaz!")},
        {"empty sheet count", QStringLiteral("IVTOL\tAR\tAR1\tAR2\tAR3\tAR4\r\n0\t1\t2\t3\t4\t5\r\n\t1\t2\t3\t4\t5\r\n"),
         fej + QStringLiteral("Egy kötelező mező (IVTOL) nincs kitöltve!")},
    };
    TGepForm f;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // No second question is scripted: a bad file must be refused before the user is asked
        // about deleting the old prices. The same form takes all the files, so a refused import
        // must leave it usable.
        Import(f, Fajl(e.szoveg), false, e.uzenet);
        EXPECT_EQ(Arak(), QStringList({"0|10|20|0|0|0|0", "1000|8|16|0|0|0|0"}));
    }
    // A bad number is reported with the conversion's text.
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban szeretné"), QStringLiteral("Igen"));
    s.ExpectFile(TDialogKind::OpenFile, QString(),
                 Fajl(QStringLiteral("IVTOL\tAR\tAR1\tAR2\tAR3\tAR4\r\n0\t1\t2\tkettő\t4\t5\r\n")));
    // Only the fixed beginning is compared, since the conversion's own text follows it. The form
    // still stands on machine 1 from the loop above.
    s.Expect(fej, QStringLiteral("OK"));
    f.ArImportClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(N("select count(*) from altalanos_db_naplo"), 0);
}

TEST_F(GepTorzs, AFailingInsertRollsBackAndWritesNoArchive)
{
    // The trigger lets the band 0 in and fails on 1000, so by then the old rows have been deleted
    // and one new row inserted. Only a rollback of the whole import can bring the old prices back.
    Db().Exec("create function test_gepar_hiba() returns trigger language plpgsql as"
              " $$ begin if new.ivtol = 1000 then raise exception 'injected'; end if; return new; end $$;"
              "create trigger tr_gepar_hiba before insert on gepar for each row execute function test_gepar_hiba()");
    TGepForm f;
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban szeretné"), QStringLiteral("Igen"));
    s.ExpectFile(TDialogKind::OpenFile, QString(),
                 Fajl(QStringLiteral("IVTOL\tAR\tAR1\tAR2\tAR3\tAR4\r\n0\t1\t2\t3\t4\t5\r\n1000\t1\t2\t3\t4\t5\r\n")));
    s.Expect(QStringLiteral("Valóban törli az előző árakat"), QStringLiteral("Igen"));
    s.Expect(QStringLiteral("Hiba történt a gép ár importálása során. A hibaüzenet:\r\n"), QStringLiteral("OK"));
    ASSERT_TRUE(f.qGep->Locate(QStringLiteral("kod"), 1));
    f.ArImportClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // cascade removes the trigger together with its function. Both are schema objects, which
    // emptying the tables would not remove, so they would go on failing inserts in later tests.
    Db().Exec("drop function test_gepar_hiba() cascade");
    EXPECT_EQ(Arak(), QStringList({"0|10|20|0|0|0|0", "1000|8|16|0|0|0|0"})) << "the old rows are back";
    EXPECT_EQ(N("select count(*) from altalanos_db_naplo"), 0) << "no archive of an import that did not happen";
    EXPECT_EQ(f.qGepar->RecordCount(), 2);
}

TEST_F(GepTorzs, ACopyIsAtomicAndNeverTheDefault)
{
    // The copy gets the next code after the three seeded machines, the trimmed name with " (*)"
    // added, and the same technology and werk. alap must be cleared, or technology 1 would have
    // two defaults. concat_ws writes a boolean as f, not false.
    const int uj = Gep::GepMasolas(1, TNyomdaProfil(998, {}));
    EXPECT_EQ(uj, 4);
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', nev, alap, techkod, werk) from gep where kod=4"),
              QStringLiteral("Speedmaster (*)|f|1|4"));
    EXPECT_EQ(Arak(4), Arak(1));
    EXPECT_EQ(N("select count(*) from hozgep where gep=4"), 2);
    EXPECT_EQ(N("select count(*) from geplemez where gep=4"), 0) << "plate prices by band only at 114";
    EXPECT_EQ(N("select count(*) from gep where alap and techkod=1"), 1);

    // The profile passed in decides which tables are copied, not the installation scope of the
    // fixture, which stays 998.
    const int uj114 = Gep::GepMasolas(1, TNyomdaProfil(114, {}));
    EXPECT_EQ(N(QStringLiteral("select count(*) from geplemez where gep=%1").arg(uj114)), 1);

    // A failure in the last table leaves no machine and no rows behind.
    const int gepek = N("select count(*) from gep"), arak = N("select count(*) from gepar");
    Db().Exec("create function test_hozgep_hiba() returns trigger language plpgsql as"
              " $$ begin raise exception 'injected'; end $$;"
              "create trigger tr_hozgep_hiba before insert on hozgep for each row execute function test_hozgep_hiba()");
    // GepMasolas itself passes the error on; the form's button, tried next, has to catch it, show
    // it and return to the source machine.
    EXPECT_ANY_THROW(Gep::GepMasolas(1, TNyomdaProfil(998, {})));
    {
        TGepForm f;
        ASSERT_TRUE(f.qGep->Locate(QStringLiteral("kod"), 1));
        TDialogScript s;
        s.Expect(QStringLiteral("A gép másolása nem sikerült: "), QStringLiteral("OK"));
        f.MasolasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f.qGep->FBN(QStringLiteral("kod"))->AsInteger(), 1) << "back on the source";
    }
    Db().Exec("drop function test_hozgep_hiba() cascade");
    EXPECT_EQ(N("select count(*) from gep"), gepek);
    EXPECT_EQ(N("select count(*) from gepar"), arak);
}

TEST_F(GepTorzs, AMachineInUseCannotBeDeletedAndAFailedDeleteIsReported)
{
    Db().Exec("insert into munka (kod) values (50); insert into tag (munka, techkod, gep) values (50, 1, 1)");
    TGepForm f;
    ASSERT_TRUE(f.qGep->Locate(QStringLiteral("kod"), 1));
    {
        TDialogScript s;
        // The refusal is the only dialog expected: a machine in use is rejected before the user is
        // asked to confirm.
        s.Expect(QStringLiteral("A gépet használja, nem törölhető!"), QStringLiteral("OK"), TDialogScript::Exact);
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(Gep::GepHasznalatban(1));
    EXPECT_FALSE(Gep::GepHasznalatban(2));

    // Machine 2 is not in use, so it passes that check and the failure comes from the delete
    // statement itself. The confirmation is therefore followed by the error message, and the row
    // has to be back in the list as the current one.
    Db().Exec("create function test_gep_hiba() returns trigger language plpgsql as"
              " $$ begin raise exception 'injected'; end $$;"
              "create trigger tr_gep_hiba before delete on gep for each row execute function test_gep_hiba()");
    ASSERT_TRUE(f.qGep->Locate(QStringLiteral("kod"), 2));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törölni kívánja a gépet?"), QStringLiteral("Igen"), TDialogScript::Exact);
        s.Expect(QStringLiteral("A gép törlése nem sikerült: "), QStringLiteral("OK"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Db().Exec("drop function test_gep_hiba() cascade");
    EXPECT_EQ(N("select count(*) from gep where kod=2"), 1);
    EXPECT_EQ(f.qGep->FBN(QStringLiteral("kod"))->AsInteger(), 2) << "the list shows it again";
    {
        // With the trigger gone the same click on the same row succeeds, so the earlier failure
        // has not left the form in a state that blocks it.
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törölni kívánja a gépet?"), QStringLiteral("Igen"));
        f.TorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(N("select count(*) from gep where kod=2"), 0);
    EXPECT_EQ(N("select count(*) from gepar where gep=2"), 0);
}

TEST_F(GepTorzs, TheDefaultButtonLeavesExactlyOneDefaultSheetMachine)
{
    TGepForm f;
    ASSERT_TRUE(f.qGep->Locate(QStringLiteral("kod"), 2));
    f.AlapertelmezettClick();
    // Machine 1 loses the mark to machine 2, while machine 3 keeps its own because it belongs to
    // technology 4. Joined with ||, a boolean is written out as true or false, unlike the f that
    // concat_ws gives in the copy test.
    EXPECT_EQ(Db().QueryRows("select kod || ':' || alap from gep order by kod"),
              QStringList({"1:false", "2:true", "3:true"})) << "another technology keeps its default";
    EXPECT_EQ(f.qGep->FBN(QStringLiteral("kod"))->AsInteger(), 2);
}

TEST_F(GepTorzs, ColumnsFollowWerkAndClosingRaisesTheMachineNotification)
{
    QList<QPair<int, QVariant>> kapott;
    QObject gazda;
    TTervixErtesitesProc p;
    p.Object = &gazda;
    // The handler only records the event and its value. The list it writes to is declared before
    // the rest, so it outlives the owner object and the script.
    p.Call = [&kapott](TTervixEsemenyTipus t, const QVariant& v) { kapott << qMakePair(int(t), v); };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(&gazda, p);

    TDialogScript s;
    // The callback runs while GepTorzsMegnyitas has the form open, and its return value closes it.
    // All checks on the form must be made here, since it can no longer be reached after the call
    // returns.
    s.ExpectForm(QStringLiteral("TGepForm"), [](TForm* f) {
        auto* g = qobject_cast<TGepForm*>(f);
        EXPECT_TRUE(g->qGep->Locate(QStringLiteral("kod"), 2));
        QStringList lathato;
        for (int i = 0; i < g->tvAr->ColumnCount(); ++i)
            if (g->tvAr->Columns(i)->Visible())
                lathato << g->tvAr->Columns(i)->DataBinding.FieldName;
        EXPECT_EQ(lathato.join(u','), QStringLiteral("ivtol,ar1,ar2,ar")) << "werk 2";
        EXPECT_TRUE(g->tvHoz->GetColumnByFieldName(QStringLiteral("szin2"))->Visible());
        EXPECT_FALSE(g->tvHoz->GetColumnByFieldName(QStringLiteral("szin3"))->Visible());
        // Machine 2 has no price rows and machine 1 has two, so zero shows that the price list was
        // refilled when the list moved.
        EXPECT_EQ(g->qGepar->RecordCount(), 0) << "the tables follow the machine";
        g->qGep->Edit();
        // The columns have to follow the field as soon as it changes: the record is still in edit
        // mode and has not been posted. Werk 3 brings in ar3 but not ar4.
        g->qGep->FBN(QStringLiteral("werk"))->SetAsInteger(3);
        EXPECT_TRUE(g->tvAr->GetColumnByFieldName(QStringLiteral("ar3"))->Visible()) << "a changed werk";
        EXPECT_FALSE(g->tvAr->GetColumnByFieldName(QStringLiteral("ar4"))->Visible());
        return TModalResult(mrCancel);
    });
    GepTorzsMegnyitas();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Closing with Cancel must still send the notification, and exactly once. The size is asserted
    // first because the next lines index the list. The value that comes with the event reads as an
    // empty string.
    ASSERT_EQ(kapott.size(), 1);
    EXPECT_EQ(kapott[0].first, int(seKalkgeptorzs));
    EXPECT_EQ(kapott[0].second.toString(), QString());
}

}  // namespace

}  // namespace test_gep
