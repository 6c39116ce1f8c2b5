#include "base/kxdsmultitext.h"

#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "tests/support/pgfixture.h"

#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_kxdsmultitext {

using tvxtest::RaisedMessage;

namespace {

const QString Separator = QStringLiteral("<<<") + QString(40, u'"') + QStringLiteral(">>>");

std::unique_ptr<TClientDataSet> MakeLines(const QStringList& names)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("sor"), ftAutoInc);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 60);
    ds->FieldDefs().Add(QStringLiteral("menny"), ftFloat);
    ds->CreateDataSet();
    int i = 0;
    for (const QString& n : names) {
        ds->Append();
        ds->FieldByName(QStringLiteral("sor"))->SetAsInteger(++i);
        ds->FieldByName(QStringLiteral("nev"))->SetAsString(n);
        ds->FieldByName(QStringLiteral("menny"))->SetAsFloat(i * 1.5);
        ds->Post();
    }
    return ds;
}

QStringList Names(TDataSet* ds)
{
    QStringList out;
    ds->First();
    while (!ds->Eof()) {
        out.append(ds->FieldByName(QStringLiteral("nev"))->AsString());
        ds->Next();
    }
    return out;
}

TEST(KxDsXMLStorage, EmptyStorageAndEmptyText)
{
    TKXDSXMLStorage s;
    QString text = QStringLiteral("old");
    s.SaveToString(text);
    EXPECT_EQ(text, QString());
    s.LoadFromString(QStringLiteral("  \r\n "));
    EXPECT_EQ(s.Count(), 0);
    s.LoadFromString(QString());
    EXPECT_EQ(s.Count(), 0);
}

TEST(KxDsXMLStorage, OneOpenDataSet)
{
    const QStringList names = {"Árvíztűrő tükörfúrógép", "ÁÉÍÓÖŐÚÜŰ áéíóöőúüű", "Ш ň € \"idéző\" <b>"};
    auto src = MakeLines(names);
    src->SetRecNo(2);
    TKXDSXMLStorage s;
    s.Add(QStringLiteral("tetelek"), src.get());
    EXPECT_EQ(src->RecNo(), 1);   // both are put on their first record
    EXPECT_EQ(s.Count(), 1);
    EXPECT_FALSE(s.DataSetClosed(0));
    EXPECT_EQ(s.DataSets(0)->RecordCount(), 3);
    EXPECT_EQ(s.DataSets(0)->FieldByName(QStringLiteral("sor"))->DataType(), ftInteger);

    QString text;
    s.SaveToString(text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<<< tetelek | 0 >>>\r\n\r\n<")));
    EXPECT_FALSE(text.contains(Separator));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\n")));

    TKXDSXMLStorage back;
    back.LoadFromString(text);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Names(0), QStringLiteral("tetelek"));
    EXPECT_FALSE(back.DataSetClosed(0));
    EXPECT_EQ(Names(back.DataSets(0)), names);

    TClientDataSet target;
    back.GetDataSetTo(QStringLiteral("TETELEK"), &target);
    EXPECT_TRUE(target.Active());
    EXPECT_EQ(Names(&target), names);
}

TEST(KxDsXMLStorage, TwoDataSetsAClosedOneAndNames)
{
    auto open = MakeLines({"egy", "kettő"});
    auto closed = MakeLines({"nem kerül át"});
    closed->Close();
    TClientDataSet bare;   // no structure at all
    TKXDSXMLStorage s;
    s.Add(QStringLiteral("Fej"), open.get());
    s.Add(QStringLiteral("zart"), closed.get());
    s.Add(QStringLiteral("ures|x"), &bare);
    EXPECT_EQ(RaisedMessage([&] { s.Add(QStringLiteral("FEJ"), open.get()); }),
              QStringLiteral("Adathalmaz kulcs ismétlődés!"));
    EXPECT_EQ(s.Count(), 3);
    EXPECT_TRUE(s.DataSetClosed(1));
    EXPECT_TRUE(s.DataSetClosed(2));
    EXPECT_FALSE(s.DataSetClosedByName(QStringLiteral("nincs ilyen")));

    QString text;
    s.SaveToString(text);
    EXPECT_EQ(text.count(Separator), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("<<< zart | 1 >>>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<<< ures|x | 0 >>>\r\n\r\n\r\n\r\n")));

    TKXDSXMLStorage back;
    back.LoadFromString(text);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.IndexOfName(QStringLiteral("fej")), 0);
    EXPECT_EQ(back.IndexOfName(QStringLiteral("ZART")), 1);
    EXPECT_EQ(back.Names(2), QStringLiteral("ures"));   // cut at its first "|"
    EXPECT_EQ(back.IndexOfName(QStringLiteral("ures|x")), -1);
    EXPECT_EQ(Names(back.DataSetByName(QStringLiteral("FEJ"))), (QStringList{"egy", "kettő"}));
    EXPECT_FALSE(back.DataSetClosedByName(QStringLiteral("fej")));
    EXPECT_TRUE(back.DataSetClosedByName(QStringLiteral("zart")));
    EXPECT_TRUE(back.DataSetClosedByName(QStringLiteral("ures")));
    EXPECT_EQ(back.DataSetByName(QStringLiteral("nincs")), nullptr);

    TClientDataSet target;
    back.GetDataSetTo(QStringLiteral("zart"), &target);
    EXPECT_FALSE(target.Active());
    EXPECT_EQ(target.FieldDefs().Count(), 3);
    EXPECT_NE(target.FieldDefs().Find(QStringLiteral("menny")), nullptr);
    back.GetDataSetTo(QStringLiteral("ures"), &target);
    EXPECT_FALSE(target.Active());

    back.Delete(0);
    EXPECT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Names(0), QStringLiteral("zart"));
    back.Clear();
    EXPECT_EQ(back.Count(), 0);
}

TEST(KxDsXMLStorage, MalformedTexts)
{
    auto a = MakeLines({"a"});
    TKXDSXMLStorage s;
    s.Add(QStringLiteral("a"), a.get());
    QString good;
    s.SaveToString(good);

    TKXDSXMLStorage back;
    EXPECT_EQ(RaisedMessage([&] { back.LoadFromString(QStringLiteral("tetelek | 0 >>>")); }),
              QStringLiteral("Hiányzó XML DS prefix !"));
    EXPECT_EQ(back.Count(), 0);
    EXPECT_EQ(RaisedMessage([&] { back.LoadFromString(good + Separator + QStringLiteral("\r\n<<< b | 0")); }),
              QStringLiteral("Hiányzó XML DS postfix !"));
    EXPECT_EQ(back.Count(), 1);   // the one before the bad piece stays
    EXPECT_EQ(back.Names(0), QStringLiteral("a"));
    // A header without a flag, or with one that is no number, reads flag 0.
    back.LoadFromString(QStringLiteral("<<< nev >>>\r\n\r\n") + Separator + QStringLiteral("<<< b | x >>>"));
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Names(0), QStringLiteral("nev"));
    EXPECT_EQ(back.Names(1), QStringLiteral("b"));
    EXPECT_TRUE(RaisedMessage([&] { back.LoadFromString(QStringLiteral("<<< c | 0 >>> <nem xml")); }));
}

class KxDsXMLStorageDb : public tvxtest::DbSuite {};

TEST_F(KxDsXMLStorageDb, QueryRowsAreKept)
{
    Db().ExecFile(QStringLiteral("tests/base/test_kxdsmultitext.sql"));
    TPgQuery q;
    q.SetConnection(Conn());
    q.SetSQLText(QStringLiteral("SELECT id, nev, menny FROM storage_probe ORDER BY id"));
    q.Open();
    TKXDSXMLStorage s;
    s.Add(QStringLiteral("lekerdezes"), &q);
    QString text;
    s.SaveToString(text);
    TKXDSXMLStorage back;
    back.LoadFromString(text);
    TClientDataSet* ds = back.DataSetByName(QStringLiteral("lekerdezes"));
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(Names(ds), (QStringList{"Őrlő", "Ágyú"}));
    ds->First();
    EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("menny"))->AsFloat(), 1.25);
    ds->Next();
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("menny"))->IsNull());
}

}  // namespace

}  // namespace test_kxdsmultitext
