// The option store and the parameter list on the test server: values of
// every type written by one session and read back by another, whatever the
// regional settings.

#include "framework/tervixopciotabla.h"
#include "framework/tervixparamsunit.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>

#include <memory>

namespace test_tervixopciotabla {

namespace {

// Two workstations: the suite's connection (A) and a second session (B).
class Options : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        FB = Db().Connect();
    }
    static void TearDownTestSuite()
    {
        FB.reset();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("tervixparams")}};
    static std::unique_ptr<TPgConnection> FB;
};

std::unique_ptr<TPgConnection> Options::FB;

// Regional settings as unlike the stored forms as possible.
TFormatSettings Odd()
{
    TFormatSettings s = TFormatSettings::Hungarian();
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    s.DateSeparator = u'/';
    s.TimeSeparator = u'.';
    s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.LongTimeFormat = QStringLiteral("hh.nn.ss");
    return s;
}

TEST_F(Options, EveryTypeWrittenByOneSessionReadsBackInAnotherWhateverTheSettings)
{
    const TDateTime date = EncodeDate(2021, 2, 3);
    const TDateTime time = EncodeTime(14, 5, 9, 0);
    const TDateTime stamp = EncodeDateTime(2024, 12, 31, 23, 59, 58, 0);
    const QByteArray bytes("\x00\x01\xfe\xffHi", 6);
    // More digits than a double holds.
    const Currency big = StrToCurr(QStringLiteral("-12345678901234.5678"), TFormatSettings::Invariant());
    const TBcd exact = StrToBcd(QStringLiteral("123456789012345678901234.000000001"), TFormatSettings::Invariant());
    {
        TFormatSettingsScope odd(Odd());
        TTervixOpcioTabla a;
        a.WriteInt(QStringLiteral("T.INT"), -42);
        a.WriteFloat(QStringLiteral("T.FLOAT"), 0.5);
        a.WriteFloat(QStringLiteral("T.FLOAT15"), 1234567.89012345);
        a.WriteCurrency(QStringLiteral("T.CURR"), big);
        a.WriteBCD(QStringLiteral("T.BCD"), exact);
        a.WriteBool(QStringLiteral("T.BOOL"), false);
        a.WriteDate(QStringLiteral("T.DATE"), date);
        a.WriteTime(QStringLiteral("T.TIME"), time);
        a.WriteDateTime(QStringLiteral("T.STAMP"), stamp);
        a.WriteText(QStringLiteral("T.TEXT"), QStringLiteral("árvíztűrő; tükörfúrógép"));
        QBuffer buf;
        buf.setData(bytes);
        buf.open(QIODevice::ReadOnly);
        a.WriteBinary(QStringLiteral("T.BIN"), buf);
    }
    // The stored texts are the fixed forms.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select opcionev, ertek from tervixparams order by opcionev")),
              (QStringList{QStringLiteral("T.BCD|123456789012345678901234.000000001"),
                           QStringLiteral("T.BIN|0001FEFF4869"), QStringLiteral("T.BOOL|0"),
                           QStringLiteral("T.CURR|-12345678901234.5678"), QStringLiteral("T.DATE|2021.02.03"), QStringLiteral("T.FLOAT|0.5"),
                           QStringLiteral("T.FLOAT15|1234567.89012345"), QStringLiteral("T.INT|-42"),
                           QStringLiteral("T.STAMP|2024.12.31 23:59:58"), QStringLiteral("T.TEXT|árvíztűrő; tükörfúrógép"),
                           QStringLiteral("T.TIME|14:05:09")}));

    UseGlobalConnection(FB.get());
    TFormatSettingsScope hu(TFormatSettings::Hungarian());
    TTervixOpcioTabla b;
    EXPECT_EQ(b.ReadInt(QStringLiteral("t.int"), 0), -42);
    EXPECT_EQ(b.ReadFloat(QStringLiteral("T.Float"), 0), 0.5);
    EXPECT_EQ(b.ReadFloat(QStringLiteral("T.FLOAT15"), 0), 1234567.89012345);
    EXPECT_EQ(b.ReadCurrency(QStringLiteral("T.CURR"), 0), big);
    EXPECT_EQ(b.ReadBCD(QStringLiteral("T.BCD"), 0), exact);
    EXPECT_EQ(b.ReadCurrency(QStringLiteral("T.NONE"), Currency::FromRaw(1)), Currency::FromRaw(1));
    EXPECT_FALSE(b.ReadBool(QStringLiteral("T.BOOL"), true));
    EXPECT_EQ(b.ReadDate(QStringLiteral("T.DATE"), 0), date);
    EXPECT_EQ(b.ReadTime(QStringLiteral("T.TIME"), 0), time);
    EXPECT_EQ(b.ReadDateTime(QStringLiteral("T.STAMP"), 0), stamp);
    EXPECT_EQ(b.ReadText(QStringLiteral("t.text"), QString()), QStringLiteral("árvíztűrő; tükörfúrógép"));
    QBuffer out;
    b.ReadBinary(QStringLiteral("T.BIN"), nullptr, out);
    EXPECT_EQ(out.data(), bytes);
}

TEST_F(Options, MissingKeysGiveTheDefaultOfEveryType)
{
    TTervixOpcioTabla o;
    EXPECT_EQ(o.ReadInt(QStringLiteral("NINCS"), 7), 7);
    EXPECT_EQ(o.ReadFloat(QStringLiteral("NINCS"), 2.25), 2.25);
    EXPECT_TRUE(o.ReadBool(QStringLiteral("NINCS"), true));
    EXPECT_EQ(o.ReadDate(QStringLiteral("NINCS"), EncodeDate(2020, 1, 2)), EncodeDate(2020, 1, 2));
    // A time default goes through its text form: fractions of a second are lost.
    EXPECT_EQ(o.ReadTime(QStringLiteral("NINCS"), EncodeTime(1, 2, 3, 400)), EncodeTime(1, 2, 3, 0));
    EXPECT_EQ(o.ReadText(QStringLiteral("NINCS"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(o.ReadOptionAsLive(QStringLiteral("NINCS"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST_F(Options, StoredBooleanTexts)
{
    struct TCase {
        const char* Stored;
        bool Expected;
    };
    const TCase cases[] = {{"Y", true}, {"igen", true}, {"true", true}, {"1", true}, {"T", true},
                           {"N", false}, {"0", false}, {"", false},   {"nem", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        Db().Exec(QStringLiteral("delete from tervixparams; insert into tervixparams values ('B', '%1')")
                      .arg(QString::fromUtf8(c.Stored)));
        TTervixOpcioTabla o;
        EXPECT_EQ(o.ReadBool(QStringLiteral("b"), !c.Expected), c.Expected);
    }
}

TEST_F(Options, KeysAreOneRowWhateverTheirCase)
{
    TTervixOpcioTabla o;
    o.WriteText(QStringLiteral("PalettaCsomagolasNyomda"), QStringLiteral("1"));
    o.WriteText(QStringLiteral("palettacsomagolasnyomda"), QStringLiteral("2"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams")),
              QStringList{QStringLiteral("PALETTACSOMAGOLASNYOMDA|2")});
    EXPECT_TRUE(o.Has_Key(QStringLiteral("PalettaCsomagolasNyomda")));
    // ForceKey keeps an existing value and inserts a missing key as spelled.
    o.ForceKey(QStringLiteral("PALETTACSOMAGOLASNYOMDA"), QStringLiteral("x"));
    o.ForceKey(QStringLiteral("Uj.Kulcs"), QStringLiteral("y"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams order by 1")),
              (QStringList{QStringLiteral("PALETTACSOMAGOLASNYOMDA|2"), QStringLiteral("Uj.Kulcs|y")}));
    o.RemoveKey(QStringLiteral("uj.kulcs"));
    o.Clear();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tervixparams")), QStringLiteral("0"));
}

TEST_F(Options, EmptyAndMalformedStoredTexts)
{
    Db().Exec(QStringLiteral("insert into tervixparams values ('URES', ''), ('HEX', 'ABC'), ('NUL', null)"));
    TTervixOpcioTabla o;
    EXPECT_EQ(o.ReadOption(QStringLiteral("URES"), QStringLiteral("d")), QString());
    EXPECT_THROW(o.ReadInt(QStringLiteral("URES"), 1), EConvertError);
    EXPECT_THROW(o.ReadDate(QStringLiteral("URES"), 0), EConvertError);
    EXPECT_EQ(o.ReadOptionAsLive(QStringLiteral("ures"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(o.ReadOption(QStringLiteral("NUL"), QStringLiteral("d")), QStringLiteral("d"));
    QBuffer out;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { o.ReadBinary(QStringLiteral("HEX"), nullptr, out); }),
              QStringLiteral("Érvénytelen hexa string érték!"));
}

TEST_F(Options, CachedReadsKeepTheSnapshotLiveReadsAndRefreshSeeOtherWorkstations)
{
    TTervixOpcioTabla a;
    a.WriteText(QStringLiteral("K"), QStringLiteral("a"));
    UseGlobalConnection(FB.get());
    TTervixOpcioTabla b;
    EXPECT_EQ(b.ReadText(QStringLiteral("K"), QString()), QStringLiteral("a"));
    b.WriteText(QStringLiteral("K"), QStringLiteral("b"));
    b.WriteText(QStringLiteral("NEW"), QStringLiteral("b"));
    UseGlobalConnection(Conn());
    EXPECT_EQ(a.ReadText(QStringLiteral("K"), QString()), QStringLiteral("a"));
    EXPECT_EQ(a.ReadOptionAsLive(QStringLiteral("k"), QString()), QStringLiteral("b"));
    // A key another workstation added after the snapshot: the last writer
    // wins instead of a second row for the key.
    a.WriteText(QStringLiteral("new"), QStringLiteral("a"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams where upper(opcionev) = 'NEW'")),
              QStringList{QStringLiteral("NEW|a")});
    a.Refresh();
    EXPECT_EQ(a.ReadText(QStringLiteral("K"), QString()), QStringLiteral("b"));
}

// Currency and BCD fields keep every digit instead of passing through a float.
TEST_F(Options, MigrateFromCopiesTheCurrentRecordSkippingNullsAndExistingKeysAmountsExact)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("szam"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("osszeg"), ftBCD);
    ds.FieldDefs().Add(QStringLiteral("pontos"), ftFMTBcd, 10);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 20);
    ds.FieldDefs().Add(QStringLiteral("ures"), ftWideString, 20);
    ds.FieldDefs().Add(QStringLiteral("ok"), ftBoolean);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("szam"))->SetAsInteger(5);
    ds.FieldByName(QStringLiteral("ar"))->SetAsFloat(1.25);
    ds.FieldByName(QStringLiteral("osszeg"))->SetAsCurrency(Currency::FromRaw(123456789012345678));
    ds.FieldByName(QStringLiteral("pontos"))->SetAsBCD(StrToBcd(QStringLiteral("0.3"), TFormatSettings::Invariant()));
    ds.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("új"));
    ds.FieldByName(QStringLiteral("ok"))->SetAsBoolean(true);
    ds.Post();
    TTervixOpcioTabla o;
    o.WriteText(QStringLiteral("R.NEV"), QStringLiteral("régi"));
    o.MigrateFrom(false, false, {&ds}, {QStringLiteral("R.")});
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams order by 1")),
              (QStringList{QStringLiteral("R.AR|1.25"), QStringLiteral("R.NEV|régi"), QStringLiteral("R.OK|1"),
                           QStringLiteral("R.OSSZEG|12345678901234.5678"), QStringLiteral("R.PONTOS|0.3"),
                           QStringLiteral("R.SZAM|5")}));
}

TEST_F(Options, UpdateRoutinesWriteOnlyChanges)
{
    FreeGlobalOpcioTabla();
    int v = 3;
    EXPECT_FALSE(TervixOpcioTabla::UpdateIntOption(v, 3, QStringLiteral("U.INT")));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tervixparams")), QStringLiteral("0"));
    EXPECT_TRUE(TervixOpcioTabla::UpdateIntOption(v, 4, QStringLiteral("U.INT")));
    EXPECT_EQ(v, 4);
    bool b = false;
    EXPECT_TRUE(TervixOpcioTabla::UpdateBoolOption(b, true, QStringLiteral("U.BOOL")));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams order by 1")),
              (QStringList{QStringLiteral("U.BOOL|1"), QStringLiteral("U.INT|4")}));
    FreeGlobalOpcioTabla();
}

// ------------------------------------------------------------ parameter list

TEST_F(Options, ParamListReadsTypedValuesAndNeverInserts)
{
    Db().Exec(QStringLiteral("insert into tervixparams values ('p.int', 'abc'), ('P.B', 'Y'),"
                             " ('P.DT', '2021.02.03 14:05:09'), ('P.F', '2.5'), ('P.N', null)"));
    TTervixParamList l;
    l.SetAutoUpdate(true);
    l.Refresh();
    EXPECT_EQ(l.Lines(), (QStringList{QStringLiteral("P.B=Y"), QStringLiteral("P.DT=2021.02.03 14:05:09"),
                                      QStringLiteral("P.F=2.5"), QStringLiteral("P.INT=abc"), QStringLiteral("P.N=")}));
    EXPECT_EQ(l.AsInteger(QStringLiteral("P.MISSING"), 9), 9);
    EXPECT_EQ(l.AsInteger(QStringLiteral("p.int"), 9), 0);
    EXPECT_EQ(l.AsDouble(QStringLiteral("P.F"), 0), 2.5);
    EXPECT_EQ(l.AsDate(QStringLiteral("P.DT"), 0), EncodeDate(2021, 2, 3));
    EXPECT_EQ(l.AsTime(QStringLiteral("P.DT"), 0), EncodeTime(14, 5, 9, 0));
    EXPECT_EQ(l.AsDateTime(QStringLiteral("P.DT"), 0), EncodeDateTime(2021, 2, 3, 14, 5, 9, 0));

    l.SetAsInteger(QStringLiteral("P.MISSING"), 5);
    l.SetAsBoolean(QStringLiteral("P.B"), true);   // already true: "Y" stays
    l.SetAsDate(QStringLiteral("P.N"), EncodeDate(2021, 2, 3));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams where opcionev in ('P.B', 'P.N') order by 1")),
              (QStringList{QStringLiteral("P.B|Y"), QStringLiteral("P.N|2021.02.03")}));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tervixparams")), QStringLiteral("5"));
    // What the list writes the option store reads.
    TTervixOpcioTabla o;
    EXPECT_EQ(o.ReadDate(QStringLiteral("P.N"), 0), EncodeDate(2021, 2, 3));
}

TEST_F(Options, ParamListSavesTheNamedOptionsAndReportsNamesWithoutRow)
{
    Db().Exec(QStringLiteral("insert into tervixparams values ('A', '1'), ('B', '1'), ('C', '1')"));
    TTervixParamList l;
    l.Refresh();
    for (const char* n : {"A", "B", "C"})
        l.SetAsString(QString::fromLatin1(n), QStringLiteral("2"));
    l.SaveToDB(QStringLiteral("a, C"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams order by 1")),
              (QStringList{QStringLiteral("A|2"), QStringLiteral("B|1"), QStringLiteral("C|2")}));

    Db().Exec(QStringLiteral("delete from tervixparams where opcionev = 'B'"));
    TervixNaplo::NaploPufferbeIs(true, true);
    l.SaveToDB(QString());
    const QStringList log = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    const QString all = log.join(u'\n');
    EXPECT_TRUE(all.contains(QLatin1String("A >> 2")));
    EXPECT_FALSE(all.contains(QLatin1String("B >> 2")));
    EXPECT_TRUE(all.contains(QStringLiteral("TTervixParamList.SaveToDB: Nincs ilyen opció: B")));
}

TEST_F(Options, ParamListSaveJoinsTheCallersTransactionAndAFailingNameRollsBackAlone)
{
    Db().Exec(QStringLiteral("insert into tervixparams values ('A', '1'), ('B', '1');"
                             "alter table tervixparams add constraint tilos check (ertek <> 'rossz')"));
    TTervixParamList l;
    l.Refresh();
    l.SetAsString(QStringLiteral("A"), QStringLiteral("rossz"));
    l.SetAsString(QStringLiteral("B"), QStringLiteral("2"));
    {
        TPgTransaction tr(Conn());
        l.SaveToDB(QString());
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select ertek from tervixparams where opcionev = 'B'")),
                  QStringLiteral("1"));   // not before the caller commits
        tr.Commit();
    }
    Db().Exec(QStringLiteral("alter table tervixparams drop constraint tilos"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select * from tervixparams order by 1")),
              (QStringList{QStringLiteral("A|1"), QStringLiteral("B|2")}));
}

}  // namespace

}  // namespace test_tervixopciotabla
