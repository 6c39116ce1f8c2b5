// Opening values on the test server: reading the import file with its
// errors, the upload in one transaction (a failure at the third row leaves
// the tables as they were), the missing opening rows and the bulk review.
#include "stock/items/valuation/kezdoertekek.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace test_kezdoertekek {

namespace {

// Runs the opening value import from text file to tables against the test database and compares
// rows as text. SetUp seeds articles of three value types with two vouchers in different years.
// Fajl turns a literal into an import file, which the reader loads into a client dataset, and that
// dataset is then the input of the upload. Allapot renders the affected tables as one list, so a
// test can compare the state before and after a step in a single expectation.
class KezdoErtekek_ : public tvxtest::BusinessSuite {
protected:
    // Constructed with the fixture object, so it exists before SetUp inserts the seed rows.
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "cikk", "dodez_kezdo_halm_arak"}};
    QTemporaryDir FMappa;

    void SetUp() override
    {
        // Types 30 and 10 are accepted by the import, type 20 on article 4 is refused. Article 1
        // already has an opening row and article 3 has none, so both overwriting and adding are
        // covered. Article 2 has one line in 2013 and one in 2015, both at settlement price 7.
        Db().Exec("insert into cikk (kod, cikkszam, nev, dodez_ertek_tipus) values"
                  " (1, '100001', 'Átlagáras A', 30), (2, '100002', 'Elszámoló B', 10), (3, '100003', 'Átlagáras C', 30),"
                  " (4, '100004', 'Húszas', 20);"
                  "insert into dodez_kezdo_halm_arak (cikk_kod, ertek, mennyiseg, rendben) values (1, 5, 6, false);"
                  "insert into bizfo (kod, szam, datum) values (1, 'B1', '2013-05-01'), (2, 'B2', '2015-01-01');"
                  "insert into bizal (id, kod, cikk, mennyiseg, ertek, elszamolo_ar) values (1, 1, 2, 1, 1, 7),"
                  " (2, 2, 2, 1, 1, 7)");
    }
    // The path is the same on each call and WriteOnly truncates, so a second call replaces the
    // earlier content. The local QFile closes on return, which flushes the bytes before the caller
    // reads them.
    QString Fajl(const QByteArray& Tartalom) const
    {
        const QString f = FMappa.filePath("kezdo.txt");
        QFile q(f);
        q.open(QIODevice::WriteOnly);
        q.write(Tartalom);
        return f;
    }
    // The prefixes k, c and b tell the three sources apart, and the ordering makes lists
    // comparable. The coalesce calls are needed because || with a null would turn the whole text
    // into null; an unset rendben shows as a dash.
    static QStringList Allapot()
    {
        return Db().QueryRows("select 'k ' || cikk_kod || ' ' || ertek || ' ' || mennyiseg || ' ' || coalesce(rendben::text, '-')"
                              " from dodez_kezdo_halm_arak order by cikk_kod")
               + Db().QueryRows("select 'c ' || kod || ' ' || coalesce(elszamar, 0) from cikk where kod = 2")
               + Db().QueryRows("select 'b ' || id || ' ' || elszamolo_ar from bizal order by id");
    }
};

TEST_F(KezdoErtekek_, FileErrorsAreCollectedLineByLine)
{
    TClientDataSet t;
    QStringList hibak;
    // The result is false as soon as there are errors, yet the good line still reaches the
    // dataset.
    EXPECT_FALSE(KezdoErtekek::Szovegfajl_Beolvasas(
        Fajl("cikkszam\tmennyiseg\tear\tmegjegyzes\n"
             "100001\t1 250,5\t12.5\tx\n"
             "100001\t1\t1\t\n"
             "999999\t1\t1\t\n"
             "100004\t1\t1\t\n"
             "100002\t2\t-1\t\n"
             "100003\tsok\t0\t\n"
             "100002\tinf\t1\t\n"
             "100003\t1\tinf\t\n"),
        &t, hibak));
    EXPECT_EQ(hibak, (QStringList{"2. sor) cikkszám: 100001 > Ismétlődő cikk",
                                  "3. sor) cikkszám: 999999 > Érvénytelen cikkszám: 999999",
                                  "4. sor) cikkszám: 100004 > A cikk érték típusa érvénytelen: 20",
                                  "5. sor) cikkszám: 100002 > Érvénytelen egységár: -1",
                                  "6. sor) cikkszám: 100003 > Érvénytelen mennyiség: sok",
                                  "7. sor) cikkszám: 100002 > Érvénytelen mennyiség: inf",
                                  "8. sor) cikkszám: 100003 > Érvénytelen egységár: inf"}));
    // Of the eight lines one survives. Its quantity "1 250,5" has a grouping space and a decimal
    // comma, its price a decimal point.
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName("mennyiseg")->AsFloat(), 1250.5);
    EXPECT_EQ(t.FieldByName("dodez_ertek_nev")->AsString(), "ÁTL");
}

TEST_F(KezdoErtekek_, UploadFailingAtTheThirdRowLeavesTheTablesAsTheyWere)
{
    // Taken before article 3 is deleted; that delete does not disturb the comparison, because
    // Allapot reads article 2 alone from cikk.
    const QStringList elotte = Allapot();
    TClientDataSet t;
    QStringList hibak;
    ASSERT_TRUE(KezdoErtekek::Szovegfajl_Beolvasas(
        Fajl("cikkszam\tmennyiseg\tear\n100001\t10\t100\n100002\t0\t55,5\n100003\t3\t0\n"), &t, hibak))
        << hibak.join("\n").toStdString();
    // The third article goes away between reading and uploading.
    Db().Exec("delete from cikk where kod = 3");
    // The dataset still holds three rows, so the first two are processed before the missing
    // article raises.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { KezdoErtekek::Adatbazis_Feltoltes(&t); }),
              QStringLiteral("A cikk nem található. Kód: 3"));
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_EQ(Allapot(), elotte);

    // The article returns under the same code 3, so the dataset already read can be uploaded again
    // unchanged.
    Db().Exec("insert into cikk (kod, cikkszam, nev, dodez_ertek_tipus) values (3, '100003', 'Átlagáras C', 30)");
    QStringList lepesek;
    KezdoErtekek::Adatbazis_Feltoltes(&t, [&](const QString& s) { lepesek << s; });
    // Settlement price on the article and on its lines of the first year only.
    EXPECT_EQ(Allapot(), (QStringList{"k 1 100 10 true", "k 3 0 3 true", "c 2 55.5", "b 1 55.5", "b 2 7"}));
    // The price is dated to the first day of the year, while the voucher of that year is from
    // 2013-05-01.
    EXPECT_EQ(Db().QueryValue("select elszamard::date from cikk where kod = 2"), "2013-01-01");
    EXPECT_EQ(lepesek.first(), "Alapállapot");
    EXPECT_EQ(lepesek.last(), "Commit.");
}

TEST_F(KezdoErtekek_, MissingOpeningRowsAndTheBulkReview)
{
    KezdoErtekek::Hianyzo_Kezdo_Sorok_Beszurasa();
    // Article 1 keeps its 5 and 6. The rows are ordered by article, so a row wrongly added for
    // article 2 would appear second, in place of article 3.
    EXPECT_EQ(Allapot().mid(0, 2), (QStringList{"k 1 5 6 false", "k 3 0 0 -"}));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, KezdoErtekek::Kezdo_Lista_SQL(QString(), 2)));
    q->ParamByName("let")->SetAsInteger(30);
    q->Open();
    // Both open rows are listed: the false one of article 1 and the new one of article 3, whose
    // mark is null.
    EXPECT_EQ(q->RecordCount(), 2);
    KezdoErtekek::Mind_Rendben();
    q->Close();
    q->Open();
    EXPECT_EQ(q->RecordCount(), 0);
    // With an article number given the statement also has the csz parameter, which must be bound
    // before opening. With 1 as the second argument the row is found even after the bulk review.
    q.reset(CreateTervixQuery(nullptr, KezdoErtekek::Kezdo_Lista_SQL("100003", 1)));
    q->ParamByName("let")->SetAsInteger(30);
    q->ParamByName("csz")->SetAsString("100003");
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
}

}  // namespace

}  // namespace test_kezdoertekek
