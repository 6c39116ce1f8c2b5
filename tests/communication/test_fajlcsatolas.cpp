// Attachment folders on real folders (settings built from the option, the
// file-type list and the ROOTDIR options; Windows roots mapped; folder
// names from keys; gathered error texts), the invoice year sign reminder
// and the PDF list of folders with its cancel.
#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlok.h"
#include "communication/attachments/szamlajel.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcds.h"
#include "communication/kommunikacioinit.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/communication/attachfixture.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_fajlcsatolas {

namespace {

namespace fcf = fajl_csatolas_funkciok;

// Builds the stored form of the folder settings: one dataset with its field list, followed by the
// records. Rows is meant to be the result of Records(), and the field names must match those Row()
// writes.
QString Settings(const QString& Rows)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?><Root><DataSet Name=\"csatolas\"><Meta>"
               "<Field Name=\"JEL\" Type=\"ftWideString\" Size=\"20\"/><Field Name=\"NEV\" Type=\"ftWideString\" Size=\"50\"/>"
               "<Field Name=\"ROOT\" Type=\"ftWideString\" Size=\"200\"/><Field Name=\"KELLALKONYVTAR\" Type=\"ftBoolean\"/>"
               "<Field Name=\"STRUKTURALT\" Type=\"ftBoolean\"/><Field Name=\"AlKONYVTARAK\" Type=\"ftMemo\"/></Meta>")
           + Rows + QStringLiteral("</DataSet></Root>");
}

// One settings record. NEV is "régi" in each, so a test can tell whether a row's name was
// refreshed or kept. An empty Root leaves the field out altogether.
QString Row(const QString& Jel, const QString& Root, bool Kell, const QString& Alk = QString())
{
    // Line breaks in an attribute are written as references (XML reads raw ones as blanks).
    const auto attr = [](const QString& v) {
        // Escaping has to come first. The other way round, the & of &#13; would itself be escaped
        // and the line break would arrive as plain text.
        return v.toHtmlEscaped().replace("\r", "&#13;").replace("\n", "&#10;");
    };
    const QString root = Root.isEmpty() ? QString() : QStringLiteral("<Field Name=\"ROOT\" Value=\"%1\"/>").arg(attr(Root));
    // The four values go in with one arg() call, which replaces all places in a single pass, so a
    // % sign within a value is not taken for another place.
    return QStringLiteral("<Record><Field Name=\"JEL\" Value=\"%1\"/><Field Name=\"NEV\" Value=\"régi\"/>"
                          "%2<Field Name=\"KELLALKONYVTAR\" Value=\"%3\"/>"
                          "<Field Name=\"AlKONYVTARAK\" Value=\"%4\"/></Record>")
        .arg(Jel, root, Kell ? QStringLiteral("1") : QStringLiteral("0"), attr(Alk));
}

// n is written as given and not compared with Rows, so the caller has to keep it equal to the
// number of records joined.
QString Records(int n, const QString& Rows)
{
    return QStringLiteral("<Records Count=\"%1\">").arg(n) + Rows + QStringLiteral("</Records>");
}

// Gives each test an own temporary folder, which is deleted with the fixture, and options that
// last for that test only.
class FajlCsatolasTest : public attachtest::AttachSuite<> {
protected:
    // The options hold paths in this test's temporary folder, which is about to go, so they are
    // reset.
    void TearDown() override { Options({}); }
    QTemporaryDir Dir;
    // Only composes a path below the temporary folder; nothing is created there.
    QString P(const QString& rel) const { return Dir.filePath(rel); }
};

TEST_F(FajlCsatolasTest, WithoutStoredSettingsEveryFileTypeHasARootAndNoOwnFolder)
{
    // FAJLOK.CSATOLAS is not given, so the rows must come from the file-type list and the roots
    // from the ROOTDIR options. The TSK row takes its root from rootdir2 and its sub-folders from
    // taska.konyvtarak.
    Options({{"ROOTDIRPAR", P("partner")}, {"ROOTDIRSZL", P("szallito")}, {"rootdir2", P("taskak")},
                           {"taska.konyvtarak", "Grafika\r\nNyomda"}});
    TTVDS_Naplozo* t = fcf::CsatolasBeallitasok();
    // One row for every file type that can carry files.
    TTervixClientDataSet* tipusok = dmKonstansok::KonstansData->FajlTipusok();
    tipusok->Open();
    int vanFajl = 0;
    for (tipusok->First(); !tipusok->Eof(); tipusok->Next())
        if (tipusok->FieldByName("fajllehet")->AsBoolean()) {
            ++vanFajl;
            EXPECT_TRUE(t->Locate("JEL", tipusok->FieldByName("jel")->AsString())) << tipusok->FieldByName("jel")->AsString().toStdString();
        }
    tipusok->Close();
    // Each type was found above, and equal counts show that there are no rows beyond those.
    EXPECT_EQ(t->RecordCount(), vanFajl);
    // An empty type list would pass the loop and the comparison with 0 = 0; this lower limit rules
    // that out.
    EXPECT_GE(vanFajl, 18);
    ASSERT_TRUE(t->Locate("JEL", "PAR"));
    EXPECT_EQ(t->FieldByName("NEV")->AsString(), "Partner");
    EXPECT_EQ(t->FieldByName("ROOT")->AsString(), P("partner"));
    EXPECT_FALSE(t->FieldByName("KELLALKONYVTAR")->AsBoolean());
    ASSERT_TRUE(t->Locate("JEL", "TSK"));
    EXPECT_EQ(t->FieldByName("ROOT")->AsString(), P("taskak"));
    EXPECT_EQ(t->FieldByName("AlKONYVTARAK")->AsString(), "Grafika\r\nNyomda");
    EXPECT_FALSE(t->Locate("JEL", "BIZ"));   // no files for stock vouchers

    // Without an own folder nothing is made, through the hook as well.
    KommunikacioInit::Initialization();
    // False here means that nothing was made, because KELLALKONYVTAR is off for PAR.
    EXPECT_FALSE(KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa("PAR", 12));
    EXPECT_FALSE(QFileInfo::exists(P("partner/12")));

    // The record's folder is still prepared for the attachment form.
    QString mappa, hiba, alk;
    // This way makes the folder in spite of KELLALKONYVTAR being off, together with its root,
    // which the test never creates. The slash in the key becomes a hyphen, so 2021/15 gives
    // 2021-15.
    EXPECT_TRUE(Fajlok::CsatolasiMappaElokeszites("SZL", QStringLiteral("2021/15"), mappa, hiba, alk));
    EXPECT_EQ(mappa, P("szallito/2021-15/"));
    EXPECT_TRUE(QFileInfo(mappa).isDir());
    EXPECT_TRUE(hiba.isEmpty());
}

TEST_F(FajlCsatolasTest, StoredSettingsKeepTheirRowsAndTheJobBagRowFollowsItsOptions)
{
    // The four stored rows are different cases: par has a lower-case mark and its own root, XYZ
    // comes with a root and no options, TSK holds values its options must replace, and STN has no
    // root.
    Options(
        {{"FAJLOK.CSATOLAS",
          Settings(Records(4, Row("par", P("p"), true, "Rajzok\r\n\\Levelek\r\n \r\nSzerz:odes")
                                  + Row("XYZ", P("x"), true) + Row("TSK", P("rossz"), false, "Más")
                                  + Row("STN", QString(), false)))},
         {"ROOTDIRSTN", P("stanca")}, {"ROOTDIRPAR", P("nem-ez")}, {"rootdir2", P("taskak")},
         {"taska.konyvtarak", "Grafika"}});
    TTVDS_Naplozo* t = fcf::CsatolasBeallitasok();
    ASSERT_TRUE(t->Locate("JEL", "par"));
    EXPECT_EQ(t->FieldByName("NEV")->AsString(), "Partner");   // refreshed
    EXPECT_EQ(t->FieldByName("ROOT")->AsString(), P("p"));     // kept
    // Locate tells upper from lower case here, so finding PAR as well would mean that a second row
    // had been added beside par.
    EXPECT_FALSE(t->Locate("JEL", "PAR"));                      // one row, the stored one
    ASSERT_TRUE(t->Locate("JEL", "XYZ"));
    EXPECT_EQ(t->FieldByName("NEV")->AsString(), QStringLiteral("régi"));
    ASSERT_TRUE(t->Locate("JEL", "TSK"));
    // For TSK the options win over the stored values, while the stored root of par above wins over
    // ROOTDIRPAR.
    EXPECT_EQ(t->FieldByName("ROOT")->AsString(), P("taskak"));
    EXPECT_EQ(t->FieldByName("AlKONYVTARAK")->AsString(), "Grafika");
    ASSERT_TRUE(t->Locate("JEL", "STN"));
    EXPECT_EQ(t->FieldByName("ROOT")->AsString(), P("stanca"));   // an empty root is filled in

    // Folder and sub-folders of a lower-case mark; a backslash line gets
    // one separator; a blank line is skipped; a colon becomes an underscore.
    QString mappa, hiba, alk;
    // The mark is matched in any case, so "Par" finds par. In the key both kinds of slash become
    // hyphens, the colon and the star underscores: A/B\C:D* gives A-B-C_D_.
    EXPECT_TRUE(fcf::CsatolasMappakElokeszitese("Par", QStringLiteral("A/B\\C:D*"), mappa, hiba, alk));
    EXPECT_EQ(mappa, P("p/A-B-C_D_/"));
    for (const char* sub : {"Rajzok", "Levelek", "Szerz_odes"}) {
        SCOPED_TRACE(sub);
        EXPECT_TRUE(QFileInfo(mappa + QString::fromLatin1(sub)).isDir());
    }
    // The list of sub-folders is handed back as stored, with its backslash, blank line and colon;
    // the changes apply only to the folders made.
    EXPECT_EQ(alk, "Rajzok\r\n\\Levelek\r\n \r\nSzerz:odes");
    EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();

    // The exact look-up of the creation hook does not find the lower-case mark.
    EXPECT_FALSE(Fajlok::AlkonyvtarLetrehozasa("PAR", 5));
    // XYZ is written in the stored case and asks for an own folder, so its folder 5 is made below
    // x.
    EXPECT_TRUE(Fajlok::AlkonyvtarLetrehozasa("XYZ", 5));
    EXPECT_TRUE(QFileInfo(P("x/5")).isDir());
}

TEST_F(FajlCsatolasTest, FolderErrorsAreGatheredAndAnUnknownMarkRaises)
{
    // fajl is a plain file, so the root fajl/al below it can be neither found nor made.
    ASSERT_TRUE(attachtest::WriteFile(P("fajl"), "x"));
    // A file takes the name of the sub-folder Levelek, so that one cannot be made, while folder
    // ok/9 around it exists.
    ASSERT_TRUE(attachtest::WriteFile(P("ok/9/Levelek"), "egy fájl a mappa helyén"));
    Options({{"FAJLOK.CSATOLAS",
                            Settings(Records(3, Row("SZL", P("fajl/al"), false) + Row("PAR", P("ok"), true, "Levelek\r\nRajzok")
                                                    + Row("CRM", QString(), false)))}});
    QString mappa, hiba, alk;
    EXPECT_FALSE(fcf::CsatolasMappakElokeszitese("szl", 1, mappa, hiba, alk));
    EXPECT_EQ(hiba, QStringLiteral("Az adott fájlcsatolási jel (\"SZL\") gyökér könyvtára (\"%1\") nem létezik, vagy nem elérhető!")
                        .arg(P("fajl/al")));
    // On failure no folder is handed back, so the caller has only the error text to go by.
    EXPECT_TRUE(mappa.isEmpty());

    EXPECT_FALSE(fcf::CsatolasMappakElokeszitese("CRM", 1, mappa, hiba, alk));
    // CRM has neither a stored root nor an option, so the path in the message is empty. The text
    // of the call before is replaced, not added to.
    EXPECT_EQ(hiba, QStringLiteral("Az adott fájlcsatolási jel (\"CRM\") gyökér könyvtára (\"\") nem létezik, vagy nem elérhető!"));

    // A sub-folder that cannot be made only adds its line; the folder is ready.
    EXPECT_TRUE(fcf::CsatolasMappakElokeszitese("PAR", 9, mappa, hiba, alk));
    EXPECT_EQ(hiba, QStringLiteral("Az adott fájl csatolási könyvtára (\"%1\") nem létrehozható!").arg(P("ok/9/Levelek")));
    // Rajzok comes after the failed Levelek in the list and is still made.
    EXPECT_TRUE(QFileInfo(P("ok/9/Rajzok")).isDir());

    try {
        fcf::CsatolasMappakElokeszitese("nincs", 1, mappa, hiba, alk);
        // Without this line the test would pass if no exception came.
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // An unknown mark raises, unlike an unusable root, which returns false. The message shows
        // the mark in upper case although it was passed in lower case.
        EXPECT_EQ(e.Message(), QStringLiteral("Az adott fájlcsatolási jel (\"NINCS\") nem létezik!"));
    }
}

TEST_F(FajlCsatolasTest, AWindowsRootIsMappedByTheFolderSettings)
{
    // Each line maps a Windows root to a local folder. The first is written without a closing
    // backslash and the second with one, and both have to work.
    Options({{"FAJLOK.UTVONALAK", QStringLiteral("D:\\Csatolt=%1\r\n\\\\szerver\\share\\=%2")
                                                    .arg(P("csatolt"), P("share"))},
                           {"ROOTDIRSZL", "D:\\Csatolt\\Szallito"}, {"ROOTDIRPAR", "\\\\SZERVER\\share\\Partner"},
                           {"ROOTDIRCRM", "E:\\Nincs"}});
    QString mappa, hiba, alk;
    EXPECT_TRUE(fcf::CsatolasMappakElokeszitese("SZL", QStringLiteral("2021/15"), mappa, hiba, alk));
    // D:\Csatolt is replaced by its local folder and the rest is appended with forward slashes:
    // D:\Csatolt\Szallito gives csatolt/Szallito, then the record's 2021-15.
    EXPECT_EQ(mappa, P("csatolt/Szallito/2021-15/"));
    EXPECT_TRUE(QFileInfo(mappa).isDir());
    EXPECT_TRUE(fcf::CsatolasMappakElokeszitese("PAR", 3, mappa, hiba, alk));
    // The root is matched in any case: the option says SZERVER, the mapping szerver.
    EXPECT_EQ(mappa, P("share/Partner/3/"));
    // An unmapped Windows root stays as it is and is unusable here.
    EXPECT_FALSE(fcf::CsatolasMappakElokeszitese("CRM", 3, mappa, hiba, alk));
    EXPECT_TRUE(hiba.contains("E:\\Nincs"));
    // A lower-case path is mapped too, and the part behind the root keeps its own spelling.
    EXPECT_EQ(fcf::HelyiUtvonal("d:\\csatolt\\a\\b.pdf"), P("csatolt/a/b.pdf"));
    // D:\Csatoltak begins with the same letters as D:\Csatolt but is another folder, so a match
    // has to end at a separator.
    EXPECT_EQ(fcf::HelyiUtvonal("D:\\Csatoltak\\b.pdf"), "D:\\Csatoltak\\b.pdf");
    // A path that is already local comes back unchanged.
    EXPECT_EQ(fcf::HelyiUtvonal("/srv/x.pdf"), "/srv/x.pdf");
}

// --- Invoice year sign --------------------------------------------------------------

TEST_F(FajlCsatolasTest, TheYearSignReminder)
{
    // The signs are worked out from today's date, so the cases hold in whatever year the test
    // runs.
    const int year = QDate::currentDate().year();
    // Padding keeps two digits: 2005 would give 05/ and not 5/.
    const QString two = QString::number(year % 100).rightJustified(2, '0') + '/';
    const QString four = QString::number(year) + '/';
    // One is taken off before the remainder, so 2100 would give 99 and not -1.
    const QString behind2 = QString::number((year - 1) % 100).rightJustified(2, '0') + '/';
    struct Case { const char* Name; int Nyomda; QString Stored; bool Shown; QString New; };
    // Installation 446 uses the full year in its sign and installation 2 the last two digits. So a
    // four-digit sign counts as outdated in installation 2 even if it is this year's.
    const Case cases[] = {
        {"last year", 2, behind2, true, two},
        {"this year", 2, two, false, two},
        {"446 last year", 446, QString::number(year - 1) + '/', true, four},
        {"446 this year", 446, four, false, four},
        {"no row", 2, QString(), true, two},
        {"four digits in a two-digit installation", 2, four, true, two},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TervixCommonTools::Nyomda.kod = c.Nyomda;
        Db().Exec("DELETE FROM szadm");
        // A null Stored means that there is no row at all, which also calls for the reminder.
        if (!c.Stored.isNull())
            Db().Exec(QStringLiteral("INSERT INTO szadm (jel) VALUES ('%1')").arg(c.Stored));
        EXPECT_EQ(szamlajel::SzamlaJelMai(), c.New);
        EXPECT_EQ(szamlajel::SzamlaJelElavult(), c.Shown);
        // The text is built from the new sign whether or not the reminder is due, so it is
        // compared in each case.
        EXPECT_EQ(szamlajel::UjEvFigyelmeztetesSzoveg(),
                  QStringLiteral("Új év!\rKérjük, hogy a számla sorszámok aktualizálását végezze el a "
                                 "\"Számla beállítások\" menüben!(új jel: \"")
                      + c.New + QStringLiteral("\")"));
        TDialogScript script;
        // The message is scripted only where the sign is outdated; in the other cases none is due.
        if (c.Shown)
            script.Expect(QStringLiteral("menüben!(új jel: \"") + c.New + QStringLiteral("\")"), "OK");
        szamlajel::UjEvSzamlaSorszamFigyelmeztetes();
    }
    // The installation code is global, so it is put back after the loop. The check below relies on
    // it too: with 2 the year 2021 gives 21/, not 2021/.
    TervixCommonTools::Nyomda.kod = 2;
    EXPECT_EQ(szamlajel::SzamlaJelDatumbol(EncodeDate(2021, 1, 5)), "21/");
}

// --- Folder PDF list ------------------------------------------------------------------

TEST_F(FajlCsatolasTest, PDFListOfFolders)
{
    // A name has to be number_version_size with the extension pdf in any case. Left out are 1234_2
    // (two parts), 1234_2_A4_x (four parts), AB12 (letters in the number), "56_ 3_x" (a blank
    // before the version) and the txt file. An empty number is accepted, as in _7_B5.
    for (const char* f : {"a/1234_2_A4.pdf", "a/1234_12_A4.PDF", "a/1234_2.pdf", "a/1234_2_A4_x.pdf", "a/AB12_2_A4.pdf",
                          "a/al/55_3_ egyéb .pdf", "a/al/56_ 3_x.pdf", "a/_7_B5.pdf", "a/1234_2_A4.txt", "b/9_1_x.pdf"})
        ASSERT_TRUE(attachtest::WriteFile(P(QString::fromUtf8(f)), "%PDF"));
    TClientDataSet ds;
    // The folder nincs does not exist; it is passed over and the list goes on with b.
    Fajlok::MappaPDFLista({P("a"), P("nincs"), P("b")}, &ds);
    // After filling, the list stands on its first row and not on the last one added.
    EXPECT_EQ(ds.RecNo(), 1);
    QStringList rows;
    // Each row is joined into one text. Paths are made relative to the temporary folder, whose
    // name changes from run to run.
    for (ds.First(); !ds.Eof(); ds.Next())
        rows << QStringList{ds.FieldByName("cikkszam")->AsString(), ds.FieldByName("verzio")->AsString(),
                            ds.FieldByName("meret_egyeb")->AsString(),
                            QDir(Dir.path()).relativeFilePath(ds.FieldByName("mappa")->AsString()),
                            QDir(Dir.path()).relativeFilePath(ds.FieldByName("fajlnev")->AsString())}
                    .join('|');
    // Both lists are sorted because the order in which a folder's files are read is not what is
    // tested.
    rows.sort();
    // The version is padded to two digits: 2 becomes 02, 12 stays. For the file in a/al the folder
    // column shows a, the folder that was asked for, and the blanks around " egyéb " are kept.
    const QStringList expected{"1234|02|A4|a|a/1234_2_A4.pdf", "1234|12|A4|a|a/1234_12_A4.PDF",
                               QString::fromUtf8("55|03| egyéb |a|a/al/55_3_ egyéb .pdf"), "9|01|x|b|b/9_1_x.pdf",
                               "|07|B5|a|a/_7_B5.pdf"};
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(rows, sorted);
}

TEST_F(FajlCsatolasTest, PDFListCancelledKeepsTheRowsSoFarAndClosesTheWindow)
{
    // One file in each of two folders, so a cancel after the first row leaves a second one that
    // must not be read.
    ASSERT_TRUE(attachtest::WriteFile(P("a/1_1_a.pdf"), "%PDF"));
    ASSERT_TRUE(attachtest::WriteFile(P("b/2_2_b.pdf"), "%PDF"));
    TClientDataSet ds;
    // The user presses the cancel button once the first row is in.
    ds.AfterPost = [](TDataSet*) {
        // The window exists only while the list is being made, so it is looked up at the moment of
        // the post.
        if (Tfrm_TvxNotificationMsg* w = frmTvxNotificationMsg::NotificationMsgForm())
            w->btnCancelClick(nullptr);
    };
    try {
        Fajlok::MappaPDFLista({P("a"), P("b")}, &ds);
        // Reached only if the cancel did not raise, which would otherwise go unnoticed.
        ADD_FAILURE() << "not cancelled";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Felhasználói megszakítás!"));
    }
    // With the handler still set, the second run below would cancel itself too.
    ds.AfterPost = nullptr;
    // The row of folder a stays in the dataset after the exception, and b was never reached.
    ASSERT_EQ(ds.RecordCount(), 1);
    ds.First();
    EXPECT_EQ(ds.FieldByName("cikkszam")->AsString(), "1");
    // Hidden: the flag is cleared for the next run.
    EXPECT_FALSE(frmTvxNotificationMsg::NotificationMsgCancelled());
    Fajlok::MappaPDFLista({P("a"), P("b")}, &ds);
    // The same dataset gives 2 rows and not 3, so a new run drops the rows of the one before.
    EXPECT_EQ(ds.RecordCount(), 2);
}

}  // namespace

}  // namespace test_fajlcsatolas
