#include "platform/core/inifile.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "tests/support/raised.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace test_inifile {

using tvxtest::RaisedMessage;

namespace {

class IniFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    static QByteArray Get(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }

    QTemporaryDir FDir;
};

const QByteArray kSample =
    "; Tervix helyi beállítások\n"
    "top line without section\n"
    "[Ablak]\n"
    "  Szelesseg = 800\n"
    "Magassag=600\n"
    "; utolsó méret\n"
    "\n"
    "valami furcsa sor\n"
    "[Utvonalak]\r\n"
    "Export=/home/u/export\r\n"
    "\r\n"
    "; a nyomtatás beállításai\r\n"
    "[Nyomtato]\r\n"
    "Nev=PDF\r\n";

}  // namespace

TEST_F(IniFile, ReadsKeysWithoutRegardToCase)
{
    Put(Path("a.ini"), kSample);
    TIniFile ini(Path("a.ini"));
    EXPECT_EQ(ini.ReadString("ablak", "SZELESSEG", "x"), QStringLiteral("800"));
    EXPECT_EQ(ini.ReadString(" Ablak ", " Szelesseg ", "x"), QStringLiteral("800"));
    EXPECT_EQ(ini.ReadInteger("ABLAK", "magassag", 0), 600);
    EXPECT_EQ(ini.ReadString("Utvonalak", "Export", ""), QStringLiteral("/home/u/export"));
    EXPECT_EQ(ini.ReadString("Ablak", "valami furcsa sor", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString("Ablak", "; utolsó méret", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString("Nincs", "Nev", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"Ablak", "Utvonalak", "Nyomtato"}));
    EXPECT_EQ(ini.ReadSection("ablak"), QStringList({"Szelesseg", "Magassag"}));
    EXPECT_EQ(ini.ReadSectionValues("Ablak"), QStringList({"Szelesseg=800", "Magassag=600"}));
    EXPECT_TRUE(ini.SectionExists("NYOMTATO"));
    EXPECT_FALSE(ini.SectionExists("top line without section"));
    EXPECT_TRUE(ini.ValueExists("nyomtato", "NEV"));
    EXPECT_FALSE(ini.ValueExists("nyomtato", "Tipus"));
}

TEST_F(IniFile, RewriteKeepsCommentsOrderAndUnknownLinesWithCrLf)
{
    const QString file = Path("a.ini");
    Put(file, "\xEF\xBB\xBF" + kSample);   // UTF-8 by its mark
    {
        TIniFile ini(file);
        ini.WriteInteger("ablak", "magassag", 700);     // changed in place
        ini.WriteString("ABLAK", "Allapot", "max");     // added after the last key
        ini.WriteString("Utvonalak", "Export", "/home/u/export");   // same value: untouched
        ini.WriteString("Uj szakasz", "Kulcs", "érték");
        ini.UpdateFile();
    }
    EXPECT_EQ(Get(file), QByteArray("\xEF\xBB\xBF; Tervix helyi beállítások\r\n"
                                    "top line without section\r\n"
                                    "[Ablak]\r\n"
                                    "  Szelesseg = 800\r\n"
                                    "Magassag=700\r\n"
                                    "Allapot=max\r\n"
                                    "; utolsó méret\r\n"
                                    "\r\n"
                                    "valami furcsa sor\r\n"
                                    "[Utvonalak]\r\n"
                                    "Export=/home/u/export\r\n"
                                    "\r\n"
                                    "; a nyomtatás beállításai\r\n"
                                    "[Nyomtato]\r\n"
                                    "Nev=PDF\r\n"
                                    "\r\n"
                                    "[Uj szakasz]\r\n"
                                    "Kulcs=érték\r\n"));
}

TEST_F(IniFile, DeleteAndEraseAndDuplicates)
{
    const QString file = Path("d.ini");
    Put(file,
        "[A]\r\nx=1\r\ny=2\r\nX=dup\r\n[B]\r\nz=3\r\n[a]\r\nw=4\r\nx=late\r\n");
    TIniFile ini(file);
    // The first of repeated keys wins; a repeated section adds to the first.
    EXPECT_EQ(ini.ReadString("A", "x", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString("A", "w", ""), QStringLiteral("4"));
    EXPECT_EQ(ini.ReadSections(), QStringList({"A", "B"}));
    EXPECT_EQ(ini.ReadSection("A"), QStringList({"x", "y", "w"}));

    ini.DeleteKey("a", "X");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    EXPECT_EQ(ini.ReadString("A", "y", ""), QStringLiteral("2"));
    ini.EraseSection("b");
    EXPECT_FALSE(ini.SectionExists("B"));
    ini.DeleteKey("A", "none");
    ini.EraseSection("none");
    ini.UpdateFile();
    EXPECT_EQ(Get(file), QByteArray("[A]\r\ny=2\r\n[a]\r\nw=4\r\n"));

    ini.EraseSection("A");
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_EQ(ini.ToText(), QString());
}

TEST_F(IniFile, TypedReads)
{
    enum TBool { F, T, Def };
    struct Case {
        const char* value;
        int asInt;        // default 77
        TBool asBool;
        double asFloat;   // default -1
    };
    const Case cases[] = {
        {"12", 12, T, 12},
        {"-5", -5, T, -5},
        {"0", 0, F, 0},
        {"00", 0, F, 0},
        {"$1F", 31, T, -1},
        {"0x1f", 31, T, -1},
        {"$FFFFFFFF", -1, T, -1},   // hexadecimal takes all 32 bits
        {"$100000000", 77, Def, -1},
        {"2147483647", 2147483647, T, 2147483647.0},
        {"-2147483648", -2147483647 - 1, T, -2147483648.0},
        {"2147483648", 77, Def, 2147483648.0},   // out of int range
        {"1,5", 77, Def, 1.5},                   // the program's decimal comma
        {"1.5", 77, Def, 1.5},                   // a point is read as well
        {"True", 77, Def, -1},
        {"abc", 77, Def, -1},
        {"", 77, Def, -1},
        {"12abc", 77, Def, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TIniFile ini(Path("t.ini"));
        ini.WriteString("S", "K", QString::fromUtf8(c.value));
        EXPECT_EQ(ini.ReadInteger("S", "K", 77), c.asInt);
        EXPECT_EQ(ini.ReadBool("S", "K", true), c.asBool != F);
        EXPECT_EQ(ini.ReadBool("S", "K", false), c.asBool == T);
        EXPECT_EQ(ini.ReadFloat("S", "K", -1), c.asFloat);
    }

    TIniFile ini(Path("w.ini"));
    ini.WriteBool("S", "On", true);
    ini.WriteBool("S", "Off", false);
    ini.WriteInteger("S", "Int", -42);
    ini.WriteFloat("S", "Float", 2.25);
    EXPECT_EQ(ini.ReadString("S", "On", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString("S", "Off", ""), QStringLiteral("0"));
    EXPECT_TRUE(ini.ReadBool("S", "On", false));
    EXPECT_FALSE(ini.ReadBool("S", "Off", true));
    EXPECT_FALSE(ini.ReadBool("S", "Missing", false));
    EXPECT_TRUE(ini.ReadBool("S", "Missing", true));
    EXPECT_EQ(ini.ReadInteger("S", "Int", 0), -42);
    EXPECT_EQ(ini.ReadString("S", "Float", ""), FloatToStr(2.25));
    EXPECT_EQ(ini.ReadFloat("S", "Float", 0), 2.25);
    EXPECT_EQ(ini.ReadFloat("S", "Missing", 9.5), 9.5);
}

TEST_F(IniFile, ValuesAreTrimmedAndStayOnOneLine)
{
    const QString file = Path("v.ini");
    {
        TIniFile ini(file);
        ini.WriteString("S", "K", "  körbe  ");
        ini.WriteString("S", "Evil", "x\r\n[Jogok]\nAdmin=1");
        ini.WriteString("S", "Empty", "");
    }
    TIniFile ini(file);
    EXPECT_EQ(ini.ReadString("S", "K", ""), QStringLiteral("körbe"));
    EXPECT_EQ(ini.ReadString("S", "Evil", ""), QStringLiteral("x [Jogok] Admin=1"));
    EXPECT_FALSE(ini.SectionExists("Jogok"));
    EXPECT_TRUE(ini.ValueExists("S", "Empty"));
    EXPECT_EQ(ini.ReadString("S", "Empty", "def"), QString());
}

TEST_F(IniFile, EncodingIsDetectedAndKept)
{
    const QString text = QStringLiteral("[Cég]\r\nNév=Árvíztűrő Tükörfúrógép Kft.\r\n");
    const QByteArray utf8 = text.toUtf8();
    // windows-1250 bytes of the same text.
    const QByteArray ansi("[C\xE9g]\r\nN\xE9v=\xC1rv\xEDzt\xFBr\xF5 T\xFCk\xF6rf\xFAr\xF3g\xE9p Kft.\r\n");
    const QByteArray bom("\xEF\xBB\xBF");

    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"utf-8 with mark", bom + utf8},
        {"windows-1250", ansi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Path("enc.ini");
        Put(file, c.content);
        {
            TIniFile ini(file);
            EXPECT_EQ(ini.ReadString("cég", "NÉV", ""), QStringLiteral("Árvíztűrő Tükörfúrógép Kft."));
            ini.WriteString("Cég", "Város", "Győr");
        }
        QByteArray expected = c.content;
        const QString added = QStringLiteral("Város=Győr\r\n");
        expected += c.content == ansi ? QByteArray("V\xE1ros=Gy\xF5r\r\n") : added.toUtf8();
        EXPECT_EQ(Get(file), expected);
    }

    // A 1250 file that must hold a character the code page lacks turns UTF-8.
    Put(Path("enc.ini"), ansi);
    {
        TIniFile ini(Path("enc.ini"));
        ini.WriteString("Cég", "Ügyfél", "東京");
    }
    EXPECT_EQ(Get(Path("enc.ini")), bom + utf8 + QStringLiteral("Ügyfél=東京\r\n").toUtf8());
    EXPECT_EQ(TIniFile(Path("enc.ini")).ReadString("Cég", "Ügyfél", ""), QStringLiteral("東京"));
}

TEST_F(IniFile, OnlyAByteOrderMarkMakesAFileUtf8)
{
    // "É–" in windows-1250 is C9 96, which is also valid UTF-8 ("ɖ").
    Put(Path("w.ini"), QByteArray("[S]\r\nb=\xC9\x96\r\n"));
    EXPECT_EQ(TIniFile(Path("w.ini")).ReadString("S", "b", ""), QStringLiteral("É–"));
    Put(Path("w.ini"), QByteArray("\xEF\xBB\xBF[S]\r\nb=\xC9\x96\r\n"));
    EXPECT_EQ(TIniFile(Path("w.ini")).ReadString("S", "b", ""), QStringLiteral("ɖ"));
    // A given encoding still reads the file as told.
    Put(Path("w.ini"), QByteArray("[S]\r\nb=\xC9\x96\r\n"));
    EXPECT_EQ(TIniFile(Path("w.ini"), TIniFile::TEncoding::Utf8).ReadString("S", "b", ""), QStringLiteral("ɖ"));
}

TEST_F(IniFile, AKeyThatWouldReadBackAsASectionIsRefused)
{
    {
        TIniFile ini(Path("k.ini"));
        ini.WriteString("S", "a", "1");
        EXPECT_THROW(ini.WriteString("S", "[x", "y]"), EArgumentError);
        EXPECT_THROW(ini.WriteString("S", " [x ", "a]b"), EArgumentError);
        ini.WriteString("S", "[x", "y");   // no "]": an ordinary key
        ini.WriteString("S", "z", "[y]");
        ini.WriteString("S", "b", "2");
    }
    TIniFile back(Path("k.ini"));
    EXPECT_EQ(back.ReadSections(), QStringList{QStringLiteral("S")});
    EXPECT_EQ(back.ReadString("S", "[x", ""), QStringLiteral("y"));
    EXPECT_EQ(back.ReadString("S", "z", ""), QStringLiteral("[y]"));
    EXPECT_EQ(back.ReadString("S", "b", ""), QStringLiteral("2"));
}

TEST_F(IniFile, NewFilesAndGivenEncodings)
{
    {
        TIniFile ini(Path("new.ini"));
        ini.WriteString("S", "K", "ő");
    }
    EXPECT_EQ(Get(Path("new.ini")), QByteArray("[S]\r\nK=\xF5\r\n")) << "windows-1250";
    EXPECT_EQ(TIniFile(Path("new.ini")).ReadString("S", "K", ""), QStringLiteral("ő"));
    {
        TIniFile ini(Path("new2.ini"));
        ini.WriteString("S", "K", "ő中");
    }
    EXPECT_EQ(Get(Path("new2.ini")), QByteArray("\xEF\xBB\xBF") + QStringLiteral("[S]\r\nK=ő中\r\n").toUtf8())
        << "what the code page lacks turns the file UTF-8 with a mark";
    EXPECT_EQ(TIniFile(Path("new2.ini")).ReadString("S", "K", ""), QStringLiteral("ő中"));

    {
        TIniFile ini(Path("ansi.ini"), TIniFile::TEncoding::Ansi);
        ini.WriteString("S", "K", "ő中");
    }
    EXPECT_EQ(Get(Path("ansi.ini")), QByteArray("[S]\r\nK=\xF5?\r\n"));
    EXPECT_EQ(TIniFile(Path("ansi.ini"), TIniFile::TEncoding::Ansi).ReadString("S", "K", ""),
              QStringLiteral("ő?"));

    {
        TIniFile ini(Path("bom.ini"), TIniFile::TEncoding::Utf8Bom);
        ini.WriteString("S", "K", "ű");
    }
    EXPECT_EQ(Get(Path("bom.ini")), QByteArray("\xEF\xBB\xBF") + QStringLiteral("[S]\r\nK=ű\r\n").toUtf8());
    EXPECT_EQ(TIniFile(Path("bom.ini")).ReadString("S", "K", ""), QStringLiteral("ű"));
}

TEST_F(IniFile, WritesOnlyWhenChangedAndReplacesTheFileWhole)
{
    const QString file = Path("w.ini");
    { TIniFile ini(file); }
    EXPECT_FALSE(QFile::exists(file));   // nothing to write

    Put(file, "[S]\nK=1\n");
    { TIniFile ini(file); ini.ReadString("S", "K", ""); ini.WriteString("S", "K", "1"); }
    EXPECT_EQ(Get(file), QByteArray("[S]\nK=1\n"));   // untouched, even the line ends

    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &before), 0);
    {
        TIniFile ini(file);
        ini.WriteString("S", "K", "2");
        ini.UpdateFile();
        ini.UpdateFile();
    }
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);   // a new file renamed over the old one
    EXPECT_EQ(Get(file), QByteArray("[S]\r\nK=2\r\n"));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"w.ini"}));   // no temporary file left
}

TEST_F(IniFile, ReloadSetTextAndToText)
{
    const QString file = Path("r.ini");
    Put(file, "[S]\r\nK=1\r\n");
    TIniFile ini(file);
    EXPECT_EQ(ini.FileName(), file);
    ini.WriteString("S", "K", "2");
    ini.Reload();
    EXPECT_EQ(ini.ReadString("S", "K", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.ToText(), QStringLiteral("[S]\r\nK=1\r\n"));

    ini.SetText(QStringLiteral("; c\n[T]\nA = b\n"));
    EXPECT_FALSE(ini.SectionExists("S"));
    EXPECT_EQ(ini.ReadString("t", "a", ""), QStringLiteral("b"));
    EXPECT_EQ(ini.ToText(), QStringLiteral("; c\r\n[T]\r\nA = b\r\n"));
    ini.UpdateFile();
    EXPECT_EQ(Get(file), QByteArray("; c\r\n[T]\r\nA = b\r\n"));
}

TEST_F(IniFile, FailuresRaiseInOutErrorButNotFromTheDestructor)
{
    // The target folder is missing.
    const QString lost = Path("nincs/ilyen/mappa.ini");
    {
        TIniFile ini(lost);
        ini.WriteString("S", "K", "v");
        const auto message = RaisedMessage<EInOutError>([&] { ini.UpdateFile(); });
        ASSERT_TRUE(message) << "no exception";
        EXPECT_TRUE(message->contains(QStringLiteral("mappa.ini"))) << message->toStdString();
    }   // the destructor tries again and stays quiet
    EXPECT_FALSE(QFile::exists(lost));

    // A folder stands where the file should be: it is neither read nor replaced.
    const QString dir = Path("folder.ini");
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_THROW(TIniFile{dir}, EInOutError);
    TIniFile ini(Path("ok.ini"));
    ini.SetText(QStringLiteral("[S]\r\nK=1\r\n"));
    ini.UpdateFile();
    EXPECT_EQ(Get(Path("ok.ini")), QByteArray("[S]\r\nK=1\r\n"));
}

}  // namespace test_inifile
