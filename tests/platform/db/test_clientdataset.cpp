// The in-memory data set on its own: data packets in every format, named
// indexes, creation and copies.
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "tests/support/raised.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <array>

#include <gtest/gtest.h>

namespace test_clientdataset {

using tvxtest::RaisedMessage;

namespace {

void Define(TClientDataSet& ds)
{
    ds.FieldDefs().Add(QStringLiteral("kod"), ftAutoInc);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 30, true);
    ds.FieldDefs().Add(QStringLiteral("szoveg"), ftWideMemo);
    ds.FieldDefs().Add(QStringLiteral("szam"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nagy"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("ar"), ftBCD, 2);
    ds.FieldDefs()[5].Precision = 12;
    ds.FieldDefs().Add(QStringLiteral("f"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("datum"), ftDate);
    ds.FieldDefs().Add(QStringLiteral("ido"), ftTime);
    ds.FieldDefs().Add(QStringLiteral("idopont"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("adat"), ftBlob);
    ds.FieldDefs().Add(QStringLiteral("azon"), ftGuid);
    ds.FieldDefs().Add(QStringLiteral("2 szóköz"), ftString, 5);   // not an XML name
    ds.FieldDefs().Add(QStringLiteral("pontos"), ftFMTBcd, 10);
    ds.FieldDefs()[14].Precision = 38;
    ds.FieldDefs().Add(QStringLiteral("penz"), ftBCD, 4);
}

const QString kNames =
    QStringLiteral("nev;szoveg;szam;nagy;ar;f;aktiv;datum;ido;idopont;adat;azon;2 szóköz;pontos;penz");
const QString kHuge = QStringLiteral("-1234567890123456789012345678,0123456789");
const QString kBig = QStringLiteral("-922337203685477,5808");

std::vector<QVariantList> Rows()
{
    return {
        {QStringLiteral("Őz & <Társa> \"Kft\""), QStringLiteral("sor1\nsor2\r\n\ttab \x01 ctrl 😀"), -7,
         9007199254740993LL, 1234.56, 0.1, true, QDate(2024, 2, 29), QTime(23, 59, 58, 500),
         QDateTime(QDate(1899, 12, 29), QTime(6, 0)), QByteArray("\x00\xff<>&", 5),
         QStringLiteral("{a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11}"), QStringLiteral("ab"),
         QVariant::fromValue(StrToBcd(kHuge)), QVariant::fromValue(StrToCurr(kBig))},
        {QStringLiteral("második"), Null(), Null(), Null(), Null(), Null(), Null(), Null(), Null(), Null(), Null(),
         Null(), Null(), Null(), Null()},
        {QStringLiteral("harmadik"), QString(QStringLiteral("")), 0, 0, 0.0, -1e300, false, QDate(1, 1, 1),
         QTime(0, 0), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)), QByteArray(""), Null(),
         QStringLiteral(""), QVariant::fromValue(TBcd::NaN()), QVariant::fromValue(Currency(0.0001))},
    };
}

void Fill(TClientDataSet& ds)
{
    Define(ds);
    ds.AddIndex(QStringLiteral("pk"), QStringLiteral("kod"), ixPrimary);
    ds.AddIndex(QStringLiteral("ix_nev"), QStringLiteral("nev"), ixCaseInsensitive | ixDescending);
    ds.CreateDataSet();
    for (const QVariantList& r : Rows()) {
        ds.Append();
        ds.SetFieldValues(kNames, r);
        ds.Post();
    }
    ds.SetIndexName(QStringLiteral("pk"));
}

std::vector<QString> Dump(TDataSet& ds)
{
    std::vector<QString> out;
    ds.First();
    while (!ds.Eof()) {
        QString line;
        for (TField* f : ds.Fields()) {
            if (f->IsNull())
                line += QStringLiteral("<null>|");
            else if (f->IsBlob() && f->DataType() == ftBlob)
                line += QString::fromLatin1(f->AsBytes().toHex()) + QLatin1Char('|');
            else if (IsDateTimeType(f->DataType()))
                line += QString::number(f->AsDateTime(), 'f', 9) + QLatin1Char('|');
            else
                line += f->AsString() + QLatin1Char('|');
        }
        out.push_back(line);
        ds.Next();
    }
    return out;
}

}  // namespace

TEST(ClientDataSet, PacketsKeepStructureIndexesAndEveryValue)
{
    TClientDataSet src;
    Fill(src);
    const std::vector<QString> expected = Dump(src);
    ASSERT_EQ(expected.size(), 3u);
    struct TCase {
        const char* Name;
        TDataPacketFormat Format;
    };
    const TCase cases[] = {{"binary", dfBinary}, {"xml", dfXML}, {"xml utf-8", dfXMLUTF8}, {"json", dfJSON}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        src.SaveToStream(&out, c.Format);
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        TClientDataSet dst;
        dst.LoadFromStream(&in);
        EXPECT_TRUE(dst.Active());
        EXPECT_EQ(Dump(dst), expected);
        ASSERT_EQ(dst.FieldDefs().Count(), src.FieldDefs().Count());
        for (int i = 0; i < src.FieldDefs().Count(); ++i) {
            EXPECT_EQ(dst.FieldDefs()[i].Name, src.FieldDefs()[i].Name);
            EXPECT_EQ(dst.FieldDefs()[i].DataType, src.FieldDefs()[i].DataType);
            EXPECT_EQ(dst.FieldDefs()[i].Size, src.FieldDefs()[i].Size);
            EXPECT_EQ(dst.FieldDefs()[i].Required, src.FieldDefs()[i].Required);
        }
        dst.First();
        EXPECT_EQ(dst.FieldByName(QStringLiteral("ar"))->DisplayText(), QStringLiteral("1234,56"));
        EXPECT_EQ(dst.FieldByName(QStringLiteral("pontos"))->AsBCD(), StrToBcd(kHuge));
        EXPECT_EQ(dst.FieldByName(QStringLiteral("penz"))->AsCurrency(), Currency::MinValue());
        EXPECT_EQ(dst.IndexDefs().Count(), 2);
        EXPECT_EQ(dst.IndexName(), QStringLiteral("pk"));
        dst.SetIndexName(QStringLiteral("ix_nev"));
        dst.First();
        EXPECT_EQ(dst.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Őz & <Társa> \"Kft\""));
        // The unique key survived the trip as well.
        dst.Append();
        dst.FieldByName(QStringLiteral("kod"))->SetAsInteger(1);
        dst.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("x"));
        EXPECT_THROW(dst.Post(), EDatabaseError);
        dst.Cancel();
    }
}

// Packets of the first binary layout held BCD values as doubles.
TEST(ClientDataSet, FirstBinaryLayoutStillLoads)
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        s.writeRawData("TVXCDS", 6);
        s << quint32(1) << quint32(2);
        s << QStringLiteral("ar") << QStringLiteral("ftBCD") << qint32(2) << qint32(12) << false << false;
        s << QStringLiteral("pontos") << QStringLiteral("ftFMTBcd") << qint32(10) << qint32(38) << false << false;
        s << quint32(0) << QString() << quint32(1);
        s << quint8(1) << 1234.56 << quint8(1) << 0.1;
    }
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TClientDataSet ds;
    ds.LoadFromStream(&in);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ar"))->AsCurrency(), Currency(1234.56));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("pontos"))->AsBCD().Text(), QByteArrayLiteral("0.1"));
}

TEST(ClientDataSet, XmlIsAsciiOrUtf8AndJsonIsUtf8)
{
    TClientDataSet src;
    Fill(src);
    QByteArray ascii, utf8, json;
    for (auto [format, target] : {std::pair{dfXML, &ascii}, std::pair{dfXMLUTF8, &utf8}, std::pair{dfJSON, &json}}) {
        QBuffer b(target);
        b.open(QIODevice::WriteOnly);
        src.SaveToStream(&b, format);
    }
    EXPECT_TRUE(std::all_of(ascii.begin(), ascii.end(), [](char c) { return uchar(c) < 0x80; }));
    EXPECT_TRUE(ascii.contains("&#x150;z"));   // Ő
    EXPECT_TRUE(utf8.contains(QStringLiteral("Őz").toUtf8()));
    EXPECT_TRUE(json.contains(QStringLiteral("második").toUtf8()));
    EXPECT_FALSE(QJsonDocument::fromJson(json).isNull());
    EXPECT_EQ(src.XMLData().toUtf8(), utf8);
    TClientDataSet back;
    back.SetXMLData(src.XMLData());
    EXPECT_EQ(Dump(back), Dump(src));
    TClientDataSet fromData;
    fromData.SetData(src.Data());
    EXPECT_EQ(Dump(fromData), Dump(src));
}

TEST(ClientDataSet, FilesTakeTheirFormatFromTheExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TClientDataSet src;
    Fill(src);
    struct TCase {
        const char* File;
        const char* Start;
    };
    const TCase cases[] = {{"a.xml", "<?xml"}, {"a.json", "{"}, {"a.cds", "TVXCDS"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const QString path = dir.filePath(QLatin1String(c.File));
        src.SaveToFile(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(c.Start));
        TClientDataSet dst;
        dst.LoadFromFile(path);
        EXPECT_EQ(Dump(dst), Dump(src));
    }
    TClientDataSet missing;
    EXPECT_THROW(missing.LoadFromFile(dir.filePath(QStringLiteral("nincs.cds"))), EInOutError);
}

TEST(ClientDataSet, BrokenPacketsAreRefused)
{
    TClientDataSet src;
    Fill(src);
    const QByteArray good = src.Data();
    const QByteArray cases[] = {
        QByteArray("nonsense"),
        good.left(good.size() / 2),
        QByteArray("<?xml version=\"1.0\"?><OTHER/>"),
        QByteArray("<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"a\" fieldtype=\"ftNincs\"/></FIELDS></METADATA></DATAPACKET>"),
        QByteArray("{\"rows\": []}"),
        QByteArray("{\"datapacket\": 1, \"fields\": []}"),
    };
    for (const QByteArray& c : cases) {
        SCOPED_TRACE(c.left(40).toStdString());
        TClientDataSet dst;
        EXPECT_THROW(dst.SetData(c), EDatabaseError);
        EXPECT_FALSE(dst.Active());
    }
}

namespace {

QByteArray JsonPacket(const char* value, TFieldType type)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("db"), type);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("db"))->SetAsInteger(424242);
    ds.Post();
    QByteArray json;
    QBuffer b(&json);
    b.open(QIODevice::WriteOnly);
    ds.SaveToStream(&b, dfJSON);
    return json.replace("424242", value);
}

}  // namespace

// A binary packet of 67 bytes declaring 4.3 x 10^9 rows and no fields, a
// JSON integer beyond its field, and a file above the limit are refused
// before anything is made of them.
TEST(ClientDataSet, HostilePacketsAreRefusedBeforeTheyAllocate)
{
    QByteArray bin;
    {
        QDataStream s(&bin, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        s.writeRawData("TVXCDS", 6);
        s << quint32(1) << quint32(0) << quint32(0) << QString() << quint32(0xFFFFFFFFu);
    }
    QElapsedTimer t;
    t.start();
    TClientDataSet ds;
    const auto msg = RaisedMessage<EDatabaseError>([&] { ds.SetData(bin); });
    ASSERT_TRUE(msg);
    EXPECT_TRUE(msg->startsWith(QStringLiteral("Invalid data packet"))) << msg->toStdString();
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_FALSE(ds.Active());

    struct TCase {
        const char* Value;
        TFieldType Type;
        bool Read;
    } const cases[] = {
        {"1099510000000", ftInteger, false}, {"1.09e89", ftLargeint, false}, {"2.5", ftInteger, false},
        {"-17", ftInteger, true},             {"1099510000000", ftLargeint, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        TClientDataSet j;
        const auto m = RaisedMessage<EDatabaseError>([&] { j.SetData(JsonPacket(c.Value, c.Type)); });
        EXPECT_EQ(!m, c.Read) << (m ? m->toStdString() : std::string());
        if (m)
            EXPECT_TRUE(m->contains(QStringLiteral("'db'"))) << "the field is named: " << m->toStdString();
        else
            EXPECT_EQ(j.FieldByName(QStringLiteral("db"))->AsString(), QString::fromLatin1(c.Value));
    }

    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("nagy.xml"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(300LL * 1024 * 1024));   // sparse: no block written
    }
    t.restart();
    const auto large = RaisedMessage<EInOutError>([&] { TClientDataSet().LoadFromFile(big); });
    ASSERT_TRUE(large);
    EXPECT_TRUE(large->contains(QStringLiteral("nagyobb a megengedett 256 MB-nál"))) << large->toStdString();
    EXPECT_LT(t.elapsed(), 1000);
}

TEST(ClientDataSet, NamedIndexesOrderRecordsAndRefuseDuplicateKeys)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("gep"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 20);
    ds.AddIndex(QStringLiteral("ix_nev_ci"), QStringLiteral("nev"), ixCaseInsensitive);
    ds.AddIndex(QStringLiteral("ix_gep_nev"), QStringLiteral("gep;nev"), {}, QStringLiteral("nev"));
    ds.AddIndex(QStringLiteral("ix_egyedi"), QStringLiteral("gep;nev"), ixUnique | ixCaseInsensitive);
    ds.CreateDataSet();
    const std::vector<std::pair<int, QString>> rows = {
        {2, QStringLiteral("b")}, {1, QStringLiteral("C")}, {2, QStringLiteral("A")}, {1, QStringLiteral("a")}};
    for (const auto& [g, n] : rows) {
        ds.Append();
        ds.SetFieldValues(QStringLiteral("gep;nev"), QVariantList{g, n});
        ds.Post();
    }
    auto order = [&] {
        QStringList out;
        ds.First();
        while (!ds.Eof()) {
            out << ds.FieldByName(QStringLiteral("gep"))->AsString() + ds.FieldByName(QStringLiteral("nev"))->AsString();
            ds.Next();
        }
        return out;
    };
    ds.SetIndexName(QStringLiteral("ix_nev_ci"));
    EXPECT_EQ(order(), (QStringList{QStringLiteral("2A"), QStringLiteral("1a"), QStringLiteral("2b"), QStringLiteral("1C")}));
    ds.SetIndexName(QStringLiteral("ix_gep_nev"));
    EXPECT_EQ(order(), (QStringList{QStringLiteral("1a"), QStringLiteral("1C"), QStringLiteral("2b"), QStringLiteral("2A")}));
    // A posted record takes its place in the order; the cursor follows it.
    ds.Append();
    ds.SetFieldValues(QStringLiteral("gep;nev"), QVariantList{1, QStringLiteral("B")});
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 3);   // 1a, 1C, 1B: names descending
    EXPECT_EQ(ds.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("B"));
    // Unique without case: "1b" and "1B" are the same key.
    ds.Append();
    ds.SetFieldValues(QStringLiteral("gep;nev"), QVariantList{1, QStringLiteral("b")});
    EXPECT_EQ(RaisedMessage<EDatabaseError>([&] { ds.Post(); }), QStringLiteral("Key violation."));
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_THROW(ds.SetIndexName(QStringLiteral("nincs")), EDatabaseError);
    ds.SetIndexFieldNames(QStringLiteral("nev"));   // takes over from the named index
    EXPECT_EQ(order().first(), QStringLiteral("2A"));
    ds.DeleteIndex(QStringLiteral("ix_gep_nev"));
    EXPECT_EQ(ds.IndexDefs().Count(), 2);
}

TEST(ClientDataSet, CreateEmptyAndCloseKeepTheStructure)
{
    TClientDataSet none;
    EXPECT_THROW(none.CreateDataSet(), EDatabaseError);
    EXPECT_EQ(RaisedMessage<EDatabaseError>([&] { none.Open(); }),
              QStringLiteral("Missing data provider or data packet"));
    // Persistent fields alone define the structure.
    TClientDataSet ds;
    auto* kod = new TAutoIncField(&ds);
    kod->SetFieldName(QStringLiteral("kod"));
    kod->SetDataSet(&ds);
    auto* nev = new TStringField(&ds);
    nev->SetFieldName(QStringLiteral("nev"));
    nev->SetSize(10);
    nev->SetDataSet(&ds);
    ds.CreateDataSet();
    EXPECT_EQ(ds.FieldDefs().Count(), 2);
    for (const char* n : {"egy", "kettő", "három"}) {
        ds.Append();
        nev->SetAsString(QString::fromUtf8(n));
        ds.Post();
    }
    EXPECT_EQ(kod->AsInteger(), 3);   // numbered on post
    ds.First();
    ds.Edit();
    kod->SetAsInteger(10);
    ds.Post();
    ds.Append();
    ds.Post();
    EXPECT_EQ(kod->AsInteger(), 11);
    ds.Close();
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 4);
    ds.EmptyDataSet();
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 2);
    ds.Append();
    nev->SetAsString(QStringLiteral("új"));
    ds.Post();
    EXPECT_EQ(kod->AsInteger(), 1);
    EXPECT_THROW(ds.CreateDataSet(), EDatabaseError);   // not while open
}

TEST(ClientDataSet, CopiesTakeTheDataFieldsAndTheVisibleRecords)
{
    TClientDataSet src;
    Fill(src);
    auto* calc = new TStringField(&src);
    calc->SetFieldName(QStringLiteral("szamolt"));
    calc->SetCalculated(true);
    src.Close();
    calc->SetDataSet(&src);
    src.OnCalcFields = [](TDataSet* d) { d->FieldByName(QStringLiteral("szamolt"))->SetAsString(QStringLiteral("c")); };
    src.Open();
    src.SetFilter(QStringLiteral("nev <> 'második'"));
    src.SetFiltered(true);
    src.Last();
    TClientDataSet dst;
    dst.CopyDataSet(&src);
    EXPECT_EQ(src.RecNo(), 2);
    EXPECT_EQ(dst.FieldCount(), 16);   // no calculated field
    EXPECT_EQ(dst.FindField(QStringLiteral("szamolt")), nullptr);
    EXPECT_EQ(dst.RecordCount(), 2);
    EXPECT_EQ(dst.FieldByName(QStringLiteral("adat"))->AsBytes(), QByteArray("\x00\xff<>&", 5));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("nagy"))->AsLargeInt(), 9007199254740993LL);
    EXPECT_EQ(dst.FieldByName(QStringLiteral("pontos"))->AsBCD(), StrToBcd(kHuge));
    // Rows into an existing structure, matched by name.
    TClientDataSet part;
    part.FieldDefs().Add(QStringLiteral("nev"), ftWideString, 30);
    part.FieldDefs().Add(QStringLiteral("mas"), ftInteger);
    part.CreateDataSet();
    part.CopyDataSet(&src, false);
    EXPECT_EQ(part.RecordCount(), 2);
    EXPECT_EQ(part.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Őz & <Társa> \"Kft\""));
    EXPECT_TRUE(part.FieldByName(QStringLiteral("mas"))->IsNull());
    TClientDataSet shape;
    shape.CopyStructure(&src);
    EXPECT_FALSE(shape.Active());
    EXPECT_EQ(shape.FieldDefs().Count(), 16);
    shape.CreateDataSet();
    EXPECT_EQ(shape.RecordCount(), 0);
}

TEST(ClientDataSet, FiltersKeepPrecedenceAndLeftToRightOrder)
{
    TClientDataSet ds;
    for (const char* n : {"a", "b", "c"})
        ds.FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    ds.CreateDataSet();
    for (const auto& row : {std::array{1, 2, 3}, std::array{9, 4, 5}, std::array{2, 9, 1}}) {
        ds.Append();
        for (int i = 0; i < 3; ++i)
            ds.Fields()[i]->SetAsInteger(row[size_t(i)]);
        ds.Post();
    }
    const struct {
        const char* Filter;
        int Count;
    } cases[] = {
        {"a + b * c = 7", 1},              // not (a + b) * c
        {"b * c - a = 5", 1},              // not b * (c - a)
        {"a - b - c = 0", 1},              // not a - (b - c)
        {"a = 1 or a = 2 and b = 4", 1},   // and before or
        {"a = 9 and b = 4 or c = 1", 2},
        {"not a = 1 and b = 9", 1},
    };
    ds.SetFiltered(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter);
        ds.SetFilter(QString::fromLatin1(c.Filter));
        int seen = 0;
        for (ds.First(); !ds.Eof(); ds.Next())
            ++seen;
        EXPECT_EQ(seen, c.Count);
    }
}

// Thousands of inserts, deletes and bookmark jumps at random places, so that
// the blocks of the record list split and empty, against a plain vector.
TEST(ClientDataSet, ManyInsertsAndDeletesKeepOrderPositionsAndBookmarks)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds.CreateDataSet();
    TField* kod = ds.FieldByName(QStringLiteral("kod"));
    std::vector<int> expected;
    std::vector<std::pair<TBookmark, int>> marks;
    quint32 seed = 12345;
    auto rnd = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(n));
    };
    int next = 1;
    for (int step = 0; step < 6000; ++step) {
        const int op = rnd(10);
        if (op < 6 || expected.size() < 10) {
            // Insert before a random record (or append).
            const int at = rnd(int(expected.size()) + 1);
            if (at < int(expected.size())) {
                ds.SetRecNo(at + 1);
                ds.Insert();
            } else {
                ds.Append();
            }
            kod->SetAsInteger(next);
            ds.Post();
            ASSERT_EQ(ds.RecNo(), at + 1);
            expected.insert(expected.begin() + at, next++);
            if (rnd(50) == 0)
                marks.emplace_back(ds.GetBookmark(), expected[size_t(at)]);
        } else if (op < 9) {
            const int at = rnd(int(expected.size()));
            ds.SetRecNo(at + 1);
            ds.Delete();
            expected.erase(expected.begin() + at);
        } else if (!marks.empty()) {
            const auto& m = marks[size_t(rnd(int(marks.size())))];
            const auto it = std::find(expected.begin(), expected.end(), m.second);
            if (it == expected.end()) {
                EXPECT_FALSE(ds.BookmarkValid(m.first));
                EXPECT_THROW(ds.GotoBookmark(m.first), EDatabaseError);
            } else {
                ds.GotoBookmark(m.first);
                ASSERT_EQ(ds.RecNo(), int(it - expected.begin()) + 1);
                ASSERT_EQ(kod->AsInteger(), m.second);
            }
        }
        ASSERT_EQ(ds.RecordCount(), int(expected.size()));
    }
    // A run of deletes from the front empties whole blocks; inserts there refill them.
    ASSERT_GT(expected.size(), 1500u);
    ds.First();
    for (int i = 0; i < 1200; ++i)
        ds.Delete();
    expected.erase(expected.begin(), expected.begin() + 1200);
    for (int i = 0; i < 700; ++i) {
        ds.First();
        ds.Insert();
        kod->SetAsInteger(next);
        ds.Post();
        expected.insert(expected.begin(), next++);
    }
    std::vector<int> got;
    for (ds.First(); !ds.Eof(); ds.Next())
        got.push_back(kod->AsInteger());
    EXPECT_EQ(got, expected);
    // The stored order (what a packet keeps) is the same.
    TClientDataSet copy;
    copy.SetData(ds.Data());
    std::vector<int> stored;
    for (copy.First(); !copy.Eof(); copy.Next())
        stored.push_back(copy.FieldByName(QStringLiteral("kod"))->AsInteger());
    EXPECT_EQ(stored, expected);
}

}  // namespace test_clientdataset
