// The Tolvenk quote's attachments on the test server with real files: a
// cancelled file dialog stores nothing, a drop answered per file, the
// " (1)" name of a second copy, a folder that cannot be made.
#include "editions/tolvenk/tolvenkfajlok.h"

#include "tests/support/businesssuite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_tolvenkfajlok {

using namespace TolvenkFajlok;

namespace {

// Seeds an open job (kod 1, ok false), a closed one (kod 2, ok true) and three real files. The
// fixture is built anew for each test, so Dir is a fresh folder that disappears with its contents
// afterwards.
class TolvenkFajlokTeszt : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Exec(QStringLiteral("truncate munka, fajlok cascade"));
        Db().Exec(QStringLiteral("insert into munka (kod, pld, ok) values (1, 100, false), (2, 100, true)"));
        ASSERT_TRUE(Dir.isValid());
        // Each file holds its own name as its content, so a test can tell from the bytes of a copy
        // which source it came from.
        for (const char* n : {"a.pdf", "b.pdf", "c.pdf"}) {
            QFile f(Dir.filePath(QLatin1String(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(n);
        }
    }
    QString Ut(const char* Nev) const { return Dir.filePath(QLatin1String(Nev)); }
    // Folds the whole table into one string in id order. concat_ws skips nulls, so a row without
    // usernev ends after its name: "TAG:7:a.pdf" against "AJ:55:b (1).pdf:Kata". An empty table
    // gives "" through coalesce.
    static std::string Sorok()
    {
        return Db().QueryValue(QStringLiteral("select coalesce(string_agg(concat_ws(':', tipus, kod, nev, usernev), ' '"
                                              " order by id), '') from fajlok"))
            .toStdString();
    }
    // Answers in turn; a question beyond them fails the test.
    TEjtes Ejtes(QStringList& Kerdesek, QList<bool> Valaszok, QStringList& Uzenetek) const
    {
        TEjtes e;
        e.Tag = 7;
        e.Ajanlat = 55;
        e.Mappa = Dir.filePath(QStringLiteral("AJ/55"));
        e.Usernev = QStringLiteral("Kata");
        // The answers are captured by value and used up by the mutable lambda, whereas the
        // question and message lists are captured by reference. The caller's two lists must
        // therefore outlive the returned TEjtes.
        e.Kerdes = [&Kerdesek, Valaszok](const QString& k) mutable {
            Kerdesek << k;
            if (Valaszok.isEmpty()) {
                ADD_FAILURE() << "an unexpected question: " << k.toStdString();
                return false;
            }
            return Valaszok.takeFirst();
        };
        e.Uzenet = [&Uzenetek](const QString& u) { Uzenetek << u; };
        return e;
    }
    QTemporaryDir Dir;
};

TEST_F(TolvenkFajlokTeszt, FileDialogStoresOnlyAChosenFileOnAnOpenVersion)
{
    EXPECT_FALSE(UjTagFajl(1, 7, QString()));  // cancelled
    EXPECT_FALSE(UjTagFajl(2, 7, Ut("a.pdf")));  // closed version
    EXPECT_EQ(Sorok(), "");
    EXPECT_TRUE(UjTagFajl(1, 7, Ut("a.pdf")));
    EXPECT_EQ(Sorok(), "TAG:7:a.pdf");
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select file from fajlok")), Ut("a.pdf"));
}

TEST_F(TolvenkFajlokTeszt, DropOfThreeFilesAnsweredPerFile)
{
    QDir().mkpath(Dir.filePath(QStringLiteral("AJ/55")));
    QFile::copy(Ut("b.pdf"), Dir.filePath(QStringLiteral("AJ/55/b.pdf")));  // a first copy is there
    QStringList kerdesek, uzenetek;
    // The answers are used up as yes for a.pdf, no then yes for b.pdf, yes for c.pdf. Declining
    // the row for b.pdf leads to a second question, whether to copy it, which makes four questions
    // for three files.
    TEjtes e = Ejtes(kerdesek, {true, false, true, true}, uzenetek);
    const TEjtesEredmeny r = FajlokEjtese({Ut("a.pdf"), Ut("b.pdf"), Ut("c.pdf")}, e);
    EXPECT_EQ(r.TagSorok, 2);
    ASSERT_EQ(r.Masolatok.size(), 1);
    EXPECT_EQ(r.Masolatok.front(), Dir.filePath(QStringLiteral("AJ/55/b (1).pdf")));
    QFile masolat(r.Masolatok.front());
    ASSERT_TRUE(masolat.open(QIODevice::ReadOnly));
    EXPECT_EQ(masolat.readAll(), QByteArray("b.pdf"));
    EXPECT_EQ(Sorok(), "TAG:7:a.pdf AJ:55:b (1).pdf:Kata TAG:7:c.pdf");
    EXPECT_EQ(kerdesek.size(), 4);
    // Index 2 is the second question about b.pdf, after one for a.pdf and the first for b.pdf; it
    // names both the source and the target folder.
    EXPECT_EQ(kerdesek[2], QString::fromUtf8("Felmásolja a ") + Ut("b.pdf") + QString::fromUtf8(" fájlt a ") +
                               Dir.filePath(QStringLiteral("AJ/55")) + QString::fromUtf8(" könyvtárba?"));
    EXPECT_TRUE(uzenetek.isEmpty());
}

TEST_F(TolvenkFajlokTeszt, CurrentFileDeclinedCopyAndAFolderInTheWay)
{
    QStringList kerdesek, uzenetek;
    TEjtes e = Ejtes(kerdesek, {true, false, false}, uzenetek);
    e.AktualisFajl = Ut("a.pdf");
    // a.pdf is accepted but is already the current file, so it adds no row; b.pdf is refused both
    // as a row and as a copy.
    FajlokEjtese({Ut("a.pdf"), Ut("b.pdf")}, e);
    EXPECT_EQ(Sorok(), "");  // the current row's file again, and a declined copy

    // A file where the folder should be: the message, and the rest untouched.
    QFile akadaly(Dir.filePath(QStringLiteral("AJ")));
    // Opening succeeds only while AJ is not a folder, so this also shows that the declined copy
    // above did not create one.
    ASSERT_TRUE(akadaly.open(QIODevice::WriteOnly));
    akadaly.close();
    kerdesek.clear();
    e = Ejtes(kerdesek, {false, true}, uzenetek);
    FajlokEjtese({Ut("b.pdf"), Ut("c.pdf")}, e);
    // The list was not cleared between the two drops, so the single message also proves that the
    // first drop gave none.
    EXPECT_EQ(uzenetek, QStringList({QString::fromUtf8("A könyvtár nem hozható létre!")}));
    // Both questions belong to b.pdf. After the folder fails, c.pdf is not asked about at all.
    EXPECT_EQ(kerdesek.size(), 2);
    EXPECT_EQ(Sorok(), "");
}

}  // namespace

}  // namespace test_tolvenkfajlok
