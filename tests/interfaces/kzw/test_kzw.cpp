// The customer engine link against a loopback engine of our own that records
// every request: the field tables, the query encoding and the URLs, the
// JSON reads by path, and the records sent in the tables' field order.
#include "interfaces/kzw/kzwjson.h"
#include "interfaces/kzw/tervixapi.kzw.h"

#include "framework/tervixnaplo.h"
#include "platform/core/sysutils.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/childtest.h"
#include "tests/support/golden.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"
#include "tests/support/pgfixture.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <iostream>

namespace test_kzw {

using namespace TervixAPI::KZW;

namespace {

// Shared by the server's routes and the client's address, so each expected target below starts
// with it.
const QString Engine = QStringLiteral("/vqzrttervix/engine/");

QByteArray Fixture(const QString& name)
{
    QFile f(QStringLiteral("%1/tests/interfaces/kzw/fixtures/%2").arg(tvxtest::SourceDir(), name));
    // A fixture that cannot be opened fails the test here and yields an empty body; the checks
    // that follow then fail as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// The value of one field of a posted form.
QByteArray FormField(const QByteArray& body, const QByteArray& name)
{
    // The form is split at "&" before anything is decoded, so an encoded "&" inside a value does
    // not cut it in two.
    for (const QByteArray& part : body.split('&')) {
        const int eq = part.indexOf('=');
        if (part.left(eq) == name)
            return QByteArray::fromPercentEncoding(part.mid(eq + 1));
    }
    // A marker instead of an empty text, so that an absent field can be told from one sent empty;
    // the check on "commit" needs the difference.
    return QByteArray("<missing>");
}

class KzwLink : public ::testing::Test {
protected:
    // The options are a parameter so that a derived fixture can start the server differently; the
    // server is a member and is already running when SetUp asks for its address.
    explicit KzwLink(const tvxtest::THttpsServer::TOptions& options = {}) : FServer(options) {}
    void SetUp() override
    {
        // Address, user name and database type are settings of the whole process, so each test
        // sets all three afresh. Type 0 shows up as "conndb=QCTEST" in the requests and type 2 as
        // "conndb=ELES".
        TKZWBeallitasok b;
        b.Url = FServer.Url(Engine);
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        SetKZWBeallitasok(b);
        SetKZWUserName(QStringLiteral("Kovács Éva"));
        SetKZWDataBaseType(0);
    }
    // Default settings hold no address, so a call made after the test is refused instead of
    // reaching for a server that is gone.
    void TearDown() override { SetKZWBeallitasok({}); }

    // Answers every request to the page with the body.
    void Answer(const QString& page, const QByteArray& body, int status = 200, const QByteArray& method = "*")
    {
        // The handler outlives this call, so it holds copies of the body and the status. Tests
        // call Answer again for the same page to change what the next request gets.
        FServer.Handle(method, (Engine + page).toUtf8(), [body, status](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(status, body, "application/json; charset=utf-8");
        });
    }
    std::string LastTarget() const
    {
        const auto r = FServer.Requests();
        // Gives an empty text when no request has arrived, so a failed call shows up as a mismatch
        // and not as a read past the list.
        return r.isEmpty() ? std::string() : r.last().Target.toStdString();
    }
    QByteArray LastJson() const
    {
        const auto r = FServer.Requests();
        return r.isEmpty() ? QByteArray() : FormField(r.last().Body, "json");
    }

    tvxtest::THttpsServer FServer;
    // Accented letters go out as the hex of their code point, "á" as %E1, not as UTF-8 byte pairs.
    // The text begins with "&", so a request without other parameters has "?&" in its target.
    const QByteArray UserTail = "&tervixuser=Kov%E1cs%20%C9va&conndb=QCTEST";
};

// ------------------------------------------------------------ field tables

TEST(KzwFieldTables, LineCountsAndPaths)
{
    // A table line has the parts field, path, type word and label, separated by semicolons. The
    // line counts are fixed here so that a line lost or added by accident is noticed.
    const struct {
        TKZWTerkep map;
        int lines;
    } counts[] = {{TKZWTerkep::Ugyfel, 98}, {TKZWTerkep::Cikk, 37},   {TKZWTerkep::CikkBesz, 6},
                  {TKZWTerkep::Meec, 3},    {TKZWTerkep::DokuFej, 13}, {TKZWTerkep::DokuKomp, 13},
                  {TKZWTerkep::Megrendeles, 17}, {TKZWTerkep::Keszlet, 8}, {TKZWTerkep::Munkaszam, 5}};
    for (const auto& c : counts) {
        SCOPED_TRACE(int(c.map));
        const QStringList& m = KZWTerkep(c.map);
        EXPECT_EQ(m.size(), c.lines);
        for (const QString& line : m) {
            EXPECT_FALSE(KZWFieldPart(line, 3).isEmpty()) << line.toStdString();
            // The partner table alone reads from a nested answer; in the other tables the path is
            // simply the field's name. The "x" in "ugyf[x]" stands for the row.
            if (c.map != TKZWTerkep::Ugyfel)
                EXPECT_EQ(KZWFieldPart(line, 1), KZWFieldPart(line, 0)) << line.toStdString();
            else
                EXPECT_TRUE(KZWFieldPart(line, 1).startsWith(u"ugyf[x].")) << line.toStdString();
        }
    }
    auto path = [](const QString& field) {
        for (const QString& line : KZWTerkep(TKZWTerkep::Ugyfel))
            if (KZWFieldPart(line, 0) == field)
                return KZWFieldPart(line, 1);
        return QStringLiteral("<none>");
    };
    // One sample for each nested array of a partner. The arrays below "ugyf" are read at index 0,
    // so further elements of "banksz" or "tugyf" do not reach the data set.
    const struct {
        const char* field;
        const char* path;
    } paths[] = {
        {"uf_code", "ugyf[x].uf_code"},
        {"uf_ktgh_name", "ugyf[x].ktgh[0].uf_ktgh_name"},
        {"ugyi_comment", "ugyf[x].uf_ui[0].ugyi_comment"},
        {"uf_kat_name", "ugyf[x].uf_kat[0].uf_kat_name"},
        {"uf_kat2_code", "ugyf[x].uf_kat2[0].uf_kat2_code"},
        {"uf_kat3_name", "ugyf[x].uf_kat3[0].uf_kat3_name"},
        {"ba_deviza", "ugyf[x].banksz[0].ba_deviza"},
        {"cuf_dev", "ugyf[x].cugyf[0].cuf_dev"},
        {"tuf_ui_id", "ugyf[x].tugyf[0].tuf_ui_id"},
        {"tuf_bui_name", "ugyf[x].tugyf[0].tuf_bui[0].tuf_bui_name"},
    };
    for (const auto& p : paths)
        EXPECT_EQ(path(QString::fromLatin1(p.field)), QString::fromLatin1(p.path));
}

TEST(KzwFieldTables, DataSetFieldsFollowTheTypeWords)
{
    auto ds = CreateKZWUgyfelDataSet();
    // The 98 lines of the partner table plus the hidden tvximport_id in front make 99 fields, so
    // table line n is field n + 1 when both count from 0.
    ASSERT_EQ(ds->FieldCount(), 99);
    EXPECT_EQ(ds->Fields()[0]->FieldName(), u"tvximport_id");
    EXPECT_FALSE(ds->Fields()[0]->Visible());
    EXPECT_EQ(ds->Fields()[1]->FieldName(), u"uf_code");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_code"))->DataType(), ftInteger);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("cuf_eear"))->DataType(), ftFloat);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_name"))->Size(), 1024);
    // Labels holding ";" are shown whole.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_type"))->DisplayLabel(), u"Partner típus (1 Vevő;0 Szállító;3 V+SZ)");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("tuf_level"))->DisplayLabel(),
              u"Telephely szint(0 székhely;1 levelezési cím;2 telephely)");

    auto ck = CreateKZWCikkDataSet();
    EXPECT_EQ(ck->FieldByName(QStringLiteral("ck_code"))->Size(), 20);
    EXPECT_EQ(ck->FieldByName(QStringLiteral("ck_fazis"))->Size(), 1);
    // Two fields share one label, so a column has to be looked up by its name and not by what the
    // user sees.
    EXPECT_EQ(ck->FieldByName(QStringLiteral("ck_cikkcs3"))->DisplayLabel(), u"Egyedi csoportosítás");
    EXPECT_EQ(ck->FieldByName(QStringLiteral("ck_cikkcs4"))->DisplayLabel(), u"Egyedi csoportosítás");
    auto mr = CreateKZWMegrendelesDataSet();
    EXPECT_EQ(mr->FieldByName(QStringLiteral("hatido"))->DataType(), ftDate);
    EXPECT_EQ(mr->FieldByName(QStringLiteral("munksz"))->Size(), 21);

    // The log is turned to memory before the data set is created, because the warning is written
    // during the creation.
    TervixNaplo::NaploPufferbeIs(true, true);
    auto odd = _CreateComplogDataSet({QStringLiteral("x;x;blob7;Valami")});
    TervixNaplo::NaploPufferbeIs(false, false);
    // An unknown type word does not stop the creation: the field is still made, with size 100, and
    // the log names the word.
    EXPECT_EQ(odd->FieldByName(QStringLiteral("x"))->Size(), 100);
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(u'\n').contains(
        u"_CreateComplogDataSet: Ismeretlen mezőtípus: blob7"));
}

TEST(KzwFieldTables, CodeTablesAndUnits)
{
    // The same number means different things in different tables, so the table has to match the
    // call. The leading space belongs to the stored text.
    EXPECT_EQ(KZWHibaSzoveg(KZWCikkGeneralasHibak(), 62), u" cikk áfakód hiba");
    EXPECT_EQ(KZWHibaSzoveg(KZWDokuFejHibak(), 0), u"Sikeres előkészítés");
    // Code -1 has a text of its own for orders but none for deletions. An unlisted code and a null
    // table give the same general text, so a caller needs no check of its own.
    EXPECT_EQ(KZWHibaSzoveg(KZWMegrendelesHibak(), -1), u"Sikertelen bizonylat fej generálás");
    EXPECT_EQ(KZWHibaSzoveg(KZWDokuTorlesHibak(), -1), u"Ismeretlen hiba!");
    EXPECT_EQ(KZWHibaSzoveg(nullptr, 1), u"Ismeretlen hiba!");
    TDataSet* me = KZWMertekegysegek();
    EXPECT_EQ(me->RecordCount(), 30);
    // Locate moves the cursor to the row found, and the two reads below depend on it; ASSERT stops
    // the test if there is no such row.
    ASSERT_TRUE(me->Locate(QStringLiteral("me_code"), 32));
    EXPECT_EQ(me->FieldByName(QStringLiteral("me_name"))->AsString(), u"garnitúra");
    EXPECT_EQ(me->FieldByName(QStringLiteral("me_egesz"))->AsInteger(), 1);
}

// ------------------------------------------------------------ JSON

TEST(KzwJson, PathsAndOrderKeepingWriter)
{
    const QJsonValue root = QJsonDocument::fromJson(R"({"ugyf":[{"a":1},{"ktgh":[{"x":"k"}],"n":null,"d":0.5}]})")
                                .object();
    // The result is dereferenced at once, so the path has to exist. Indexes count from 0:
    // "ugyf[1]" is the second element, the one that holds "ktgh".
    EXPECT_EQ(KZWJsonSzovegkent(*KZWJsonErtek(root, QStringLiteral("ugyf[1].ktgh[0].x"))), u"k");
    EXPECT_EQ(KZWJsonSzovegkent(*KZWJsonErtek(root, QStringLiteral("ugyf[0].a"))), u"1");
    // Numbers come back in their shortest form: 1 stays "1" without decimals and 0.5 keeps its
    // point.
    EXPECT_EQ(KZWJsonSzovegkent(*KZWJsonErtek(root, QStringLiteral("ugyf[1].d"))), u"0.5");
    // An index past the end, a JSON null and a step into a plain number all give no value, so a
    // caller can treat the three alike.
    EXPECT_FALSE(KZWJsonErtek(root, QStringLiteral("ugyf[2].a")));
    EXPECT_FALSE(KZWJsonErtek(root, QStringLiteral("ugyf[1].n")));
    EXPECT_FALSE(KZWJsonErtek(root, QStringLiteral("ugyf[0].a.b")));

    TKZWJsonObjektum o;
    o.Set(QStringLiteral("z"), TKZWJsonErtek::Null());
    o.Set(QStringLiteral("a"), TKZWJsonErtek::Szam(1035));
    // Setting "z" again replaces its value but keeps its first place, so it is still written ahead
    // of "a". The engine gets the fields in the order in which they were first set.
    o.Set(QStringLiteral("z"), TKZWJsonErtek::Szoveg(QStringLiteral("\"ő\"\n")));
    o.Set(QStringLiteral("m"), TKZWJsonErtek::Szam(0.1));
    // Quotes and line breaks are escaped while "ő" is written as it is.
    EXPECT_EQ(o.Json(), u"{\"z\":\"\\\"ő\\\"\\n\",\"a\":1035,\"m\":0.1}");
}

TEST(KzwEncoding, QueryValues)
{
    // Spaces at the ends are cut and inner ones become %20. A percent sign is kept at the start or
    // the end, where it can act as a wildcard, and dropped in the middle: "a%b" gives "ab". The
    // letter "ő" is code point 0x151 and so takes three hex digits.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {" ab c%", "ab%20c%25"}, {"%abc", "%25abc"}, {"a%b", "ab"},  {"á", "%E1"},
        {"ő", "%151"},           {"A-z._~9", "A-z._~9"}, {"&=?", "%26%3D%3F"}, {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KZWURLEncode(QString::fromUtf8(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// ------------------------------------------------------------ reading

TEST_F(KzwLink, PartnerPageReadsNestedAndUpperCaseFields)
{
    Answer(QStringLiteral("wstartlst_json.jsp"), Fixture(QStringLiteral("ugyfelek.json")));
    std::unique_ptr<TClientDataSet> ds;
    QString error;
    // The first argument is the starting position and the second the page size; the URL names them
    // the other way round, "shownumber=50&startat=1".
    ASSERT_TRUE(getKZW_Ugyfelek(1, 50, ds, error)) << error.toStdString();
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "wstartlst_json.jsp?trans=3&shownumber=50&startat=1" + UserTail).toStdString());
    // sorok_szama 4 with three elements: four rows, the last empty.
    ASSERT_EQ(ds->RecordCount(), 4);
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_code"))->AsInteger(), 101);
    // These values lie one or two arrays deep in the answer, but the caller sees them as plain
    // fields of the partner's row.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_ktgh_name"))->AsString(), u"Gyártás");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_kat2_name"))->AsString(), u"Beszállító");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("tuf_bui_name"))->AsString(), u"Kiss Anna");
    EXPECT_EQ(ds->FieldByName(QStringLiteral("tuf_level"))->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("cuf_eear"))->AsFloat(), 12.5);
    ds->Next();
    // This partner's fields are found under upper-case names, so the reader does not depend on the
    // exact case the engine uses.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_code"))->AsInteger(), 102);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_name"))->AsString(), u"Csak nagybetűvel");
    // The whole path in upper case.
    ds->Next();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("uf_code"))->AsInteger(), 103);
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("uf_name"))->IsNull());
    // The fourth row exists because the announced count decides how many rows are made; with no
    // element behind it, its fields stay null.
    ds->Next();
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("uf_code"))->IsNull());
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("uf_name"))->IsNull());
}

TEST_F(KzwLink, PartnerSingleReadsAndFailures)
{
    Answer(QStringLiteral("wstartlst_json.jsp"), R"({"success":0,"message":"Nincs ilyen partner"})");
    std::unique_ptr<TClientDataSet> ds;
    QString error;
    // The name is trimmed before it is encoded, while its inner spaces stay. The three single
    // reads use the same page and differ in the one filter they send.
    EXPECT_FALSE(getKZW_Ugyfel_Nev(QStringLiteral(" Nagy és Fia "), ds, error));
    EXPECT_EQ(error, u"Nincs ilyen partner");
    // A refusal by the engine leaves no data set, so callers have to look at the return value
    // before they touch it.
    EXPECT_FALSE(ds);
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "wstartlst_json.jsp?trans=3&uf_name=Nagy%20%E9s%20Fia" + UserTail).toStdString());
    EXPECT_FALSE(getKZW_Ugyfel_Adoszam(QStringLiteral("12345678-2-41"), ds, error));
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "wstartlst_json.jsp?trans=3&uf_adosz=12345678-2-41" + UserTail).toStdString());
    EXPECT_FALSE(getKZW_Ugyfel_Kod(77, ds, error));
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "wstartlst_json.jsp?trans=3&uf_code=77" + UserTail).toStdString());

    // An answer that is no JSON object is "no data", a missing member is named, and an HTTP error
    // wins over whatever the body holds.
    const struct {
        const char* name;
        QByteArray body;
        int status;
        const char* error;
    } failures[] = {
        {"not JSON", "<html>hiba</html>", 200, "Nincs adat!"},
        {"an array", "[1,2]", 200, "Nincs adat!"},
        {"no success", R"({"sorok_szama":1})", 200, "Hiányzó JSON érték: \"success\""},
        {"no row count", R"({"success":1})", 200, "Hiányzó JSON érték: \"sorok_szama\""},
        {"server error", "oops", 500, "HTTP 500 Internal Server Error"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // Replaces the previous answer of the page, so each pass sees its own body and status.
        Answer(QStringLiteral("wstartlst_json.jsp"), f.body, f.status);
        EXPECT_FALSE(getKZW_Ugyfel_Kod(1, ds, error));
        EXPECT_EQ(error, QString::fromUtf8(f.error));
        EXPECT_FALSE(ds);
    }
}

TEST_F(KzwLink, ArticlesWithPricesAndUnits)
{
    Answer(QStringLiteral("cikk2tervix.jsp"), Fixture(QStringLiteral("cikkek.json")));
    std::unique_ptr<TClientDataSet> ck, ar, me;
    QString error;
    TervixNaplo::NaploPufferbeIs(true, true);
    // A blank code, an empty name and a date of 0 mean no filter, so none of them appears in the
    // URL checked below.
    ASSERT_TRUE(getKZW_Cikkek(QStringLiteral("   "), QString(), 1, 0, 5000, ck, ar, me, error)) << error.toStdString();
    TervixNaplo::NaploPufferbeIs(false, false);
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "cikk2tervix.jsp?shownumber=5000&startat=1" + UserTail).toStdString());
    // The log line shows the cleaned values: the blank code as "", the date 0 as "-". It puts the
    // page size before the starting position, unlike the call.
    EXPECT_TRUE(TervixNaplo::NaploMemoriaLista().join(u'\n').contains(u"getKZW_Cikkek(\"\", \"\", 5000, 1, -)"));
    ASSERT_EQ(ck->RecordCount(), 2);
    ck->First();
    EXPECT_EQ(ck->FieldByName(QStringLiteral("ck_code"))->AsString(), u"PAP-130");
    EXPECT_DOUBLE_EQ(ck->FieldByName(QStringLiteral("ck_elszar"))->AsFloat(), 210.5);
    ck->Next();
    EXPECT_EQ(ck->FieldByName(QStringLiteral("ck_code"))->AsString(), u"FESTEK-1");
    // The prices and units carry the article's code; the plain element brings none.
    ASSERT_EQ(ar->RecordCount(), 2);
    ar->First();
    EXPECT_EQ(ar->FieldByName(QStringLiteral("ck_code"))->AsString(), u"PAP-130");
    ar->Next();
    EXPECT_EQ(ar->FieldByName(QStringLiteral("ckb_deviza"))->AsString(), u"EUR");
    // Prices and units are separate data sets with their own row counts, so neither can be read in
    // step with the articles; ck_code is the link between them.
    ASSERT_EQ(me->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(me->FieldByName(QStringLiteral("mc_mult"))->AsFloat(), 500);

    // All filters at once: the code is trimmed and its inner space encoded, the closing "%" of the
    // name survives as %25, and the date goes out with slashes.
    ASSERT_TRUE(getKZW_Cikkek(QStringLiteral(" PAP 130 "), QStringLiteral("Papír%"), 11, QDateToDateTime(QDate(2020, 10, 12)),
                              20, ck, ar, me, error));
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "cikk2tervix.jsp?ck_code=PAP%20130&ck_name=Pap%EDr%25&ck_mdat=2020/10/12"
                                              "&shownumber=20&startat=11" + UserTail).toStdString());

    // A number given as a text that is no finite number leaves the field unset, never NaN.
    Answer(QStringLiteral("cikk2tervix.jsp"), R"([{"ck_code":"N-1","ck_elszar":"nan"},{"ck_code":"I-1","ck_elszar":"inf"},)"
                                              R"({"ck_code":"S-1","ck_elszar":" 12.5 "}])");
    ASSERT_TRUE(getKZW_Cikkek(QStringLiteral("X"), QString(), 1, 1, ck, ar, me, error)) << error.toStdString();
    ASSERT_EQ(ck->RecordCount(), 3);
    QStringList arak;
    for (ck->First(); !ck->Eof(); ck->Next()) {
        TField* f = ck->FieldByName(QStringLiteral("ck_elszar"));
        // A null field is written as "0" by hand, while a NaN that got through would print as
        // "nan" and fail the comparison. The third value shows that spaces around a good number do
        // no harm.
        arak << (f->IsNull() ? QStringLiteral("0") : QString::number(f->AsFloat()));
    }
    EXPECT_EQ(arak, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("12.5")}));

    // An empty array fails with a text a user can read.
    Answer(QStringLiteral("cikk2tervix.jsp"), "[]");
    EXPECT_FALSE(getKZW_Cikkek(QStringLiteral("X"), QString(), 1, 1, ck, ar, me, error));
    EXPECT_EQ(error, u"Nincs a feltételeknek megfelelő adat!");
    // The data sets still held the three rows of the call before; a failed call has to drop them
    // so that old articles are not taken for the answer.
    EXPECT_FALSE(ck);
    EXPECT_FALSE(ar);
}

TEST_F(KzwLink, PriceRowsKeepTheirCurrency)
{
    Answer(QStringLiteral("cikk2tervix.jsp"), Fixture(QStringLiteral("cikkek.json")));
    QList<TKZWCikkCKBESZ> rows;
    QString error;
    // A price list is asked for with a page size of 1 because one article is wanted; its prices
    // come nested in that article.
    ASSERT_TRUE(getKZW_CikkArak(QStringLiteral("PAP-130"), rows, error)) << error.toStdString();
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "cikk2tervix.jsp?ck_code=PAP-130&shownumber=1&startat=1" + UserTail).toStdString());
    // The first row is the settlement price taken from the article itself, followed by one row for
    // each supplier price: 1 + 2 = 3.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].ckb_ugyfc_name, u"Elszámoló ár");
    EXPECT_EQ(rows[0].ckb_deviza, u"HUF");
    EXPECT_DOUBLE_EQ(rows[0].ck_elszar, 210.5);
    EXPECT_EQ(rows[1].ckb_ugyfc, 501);
    EXPECT_EQ(rows[1].ckb_deviza, u"HUF");
    EXPECT_EQ(rows[2].ckb_ugyfc_name, u"Paper GmbH");
    EXPECT_DOUBLE_EQ(rows[2].ckb_ar, 0.55);
    // The currency belongs to the row: the euro price keeps its own instead of taking over the HUF
    // of the settlement price.
    EXPECT_EQ(rows[2].ckb_deviza, u"EUR");
    // The settlement price of the article is repeated in the supplier rows, so a row can be
    // compared with it on its own.
    EXPECT_DOUBLE_EQ(rows[2].ck_elszar, 210.5);
}

TEST_F(KzwLink, StockAndWorkNumbers)
{
    Answer(QStringLiteral("keszl2tervix.jsp"),
           R"([{"rakt_code":3,"rakt_name":"Fő","ck_code":"PAP-130","rakt_menny":1200.5}])");
    // The second work number has neither a name nor a status, and it must still count as a row.
    Answer(QStringLiteral("munksz2tervix.jsp"), R"([{"wn_code":"M-1","wn_name":"Első","wn_status":1},{"wn_code":"M-2"}])");
    std::unique_ptr<TClientDataSet> ds;
    QString error;
    ASSERT_TRUE(getKZW_KeszletAdatok(ds, error, QStringLiteral("PAP-130"), 3, 1, 100));
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "keszl2tervix.jsp?ck_code=PAP-130&st_code=3&startat=1&shownumber=100" + UserTail).toStdString());
    EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("rakt_menny"))->AsFloat(), 1200.5);
    // An empty article and store 0 drop both filters from the URL, so the whole stock is asked
    // for, page by page.
    ASSERT_TRUE(getKZW_KeszletAdatok(ds, error, QString(), 0, 1, 100));
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "keszl2tervix.jsp?startat=1&shownumber=100" + UserTail).toStdString());

    // The date is written differently here than for articles: 2020.10.12 against 2020/10/12. One
    // shared formatter for both pages would break one of them.
    ASSERT_TRUE(getKZW_Munkaszamok(ds, error, QString(), QStringLiteral("Első"), QDateToDateTime(QDate(2020, 10, 12)), 1, 10));
    // The date in the workstation's separator (Hungarian: ".").
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "munksz2tervix.jsp?wn_name=Els%151&fm_date=2020.10.12&startat=1&shownumber=10" + UserTail).toStdString());
    ASSERT_EQ(ds->RecordCount(), 2);
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("wn_status"))->AsInteger(), 1);
    // With the date 0 the fm_date parameter is left out altogether, as the exact target below
    // shows.
    ASSERT_TRUE(getKZW_Munkaszamok(ds, error, QStringLiteral("M-1"), QString(), 0, 1, 10));
    EXPECT_EQ(LastTarget(), (Engine.toUtf8() + "munksz2tervix.jsp?wn_code=M-1&startat=1&shownumber=10" + UserTail).toStdString());
}

TEST_F(KzwLink, SettingsChooseTheAddressAndDatabase)
{
    Answer(QStringLiteral("wstartlst_json.jsp"), R"({"success":1,"sorok_szama":0})");
    std::unique_ptr<TClientDataSet> ds;
    QString error;
    SetKZWDataBaseType(2);
    // A slash in the user name has to be encoded like any other value, so "N/A" arrives as N%2FA.
    SetKZWUserName(QStringLiteral("N/A"));
    ASSERT_TRUE(getKZW_Ugyfel_Kod(5, ds, error)) << error.toStdString();
    EXPECT_TRUE(QByteArray::fromStdString(LastTarget()).endsWith("&uf_code=5&tervixuser=N%2FA&conndb=ELES"));

    // No address, or a plain http one the settings do not allow: nothing is sent.
    const int sent = FServer.RequestCount();
    SetKZWBeallitasok({});
    EXPECT_FALSE(getKZW_Ugyfel_Kod(5, ds, error));
    EXPECT_EQ(error, u"Nincs beállítva a KZW rendszer címe (KZW_URL)!");
    tvxtest::THttpsServer::TOptions plain;
    plain.Tls = false;
    tvxtest::THttpsServer http(plain);
    http.Handle("*", "*", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, R"({"success":1,"sorok_szama":0})");
    });
    TKZWBeallitasok b;
    b.Url = http.Url(Engine);
    SetKZWBeallitasok(b);
    EXPECT_FALSE(getKZW_Ugyfel_Kod(5, ds, error));
    EXPECT_TRUE(error.startsWith(u"A KZW rendszer címe csak https lehet")) << error.toStdString();
    // The plain address is refused before the connection is used, so the user name does not travel
    // unencrypted.
    EXPECT_EQ(http.RequestCount(), 0);
    // The same address is accepted once the setting allows it, so the refusal above came from the
    // rule and not from the server.
    b.HttpEngedelyezett = true;
    SetKZWBeallitasok(b);
    EXPECT_TRUE(getKZW_Ugyfel_Kod(5, ds, error)) << error.toStdString();
    EXPECT_EQ(http.RequestCount(), 1);
    // A server whose certificate is not trusted is refused.
    b.Url = FServer.Url(Engine);
    // Without the CA file the test server's certificate has no trusted issuer, so the TLS
    // connection fails and no request gets as far as being counted.
    b.CaFile.clear();
    SetKZWBeallitasok(b);
    EXPECT_FALSE(getKZW_Ugyfel_Kod(5, ds, error));
    EXPECT_EQ(FServer.RequestCount(), sent);
}

// ------------------------------------------------------------ sending

std::unique_ptr<TClientDataSet> Article()
{
    // One article with only some of its fields filled, so the sent record also shows what unset
    // fields become. The name holds quotes, which the JSON writer has to escape. Post is needed to
    // turn the appended row into a stored one.
    auto ck = CreateKZWCikkDataSet();
    ck->Append();
    ck->FieldByName(QStringLiteral("ck_code"))->SetAsString(QStringLiteral("FK-0001-07"));
    ck->FieldByName(QStringLiteral("ck_type"))->SetAsInteger(2);
    ck->FieldByName(QStringLiteral("ck_name"))->SetAsString(QStringLiteral("Szórólap \"A5\" félkész"));
    ck->FieldByName(QStringLiteral("ck_mee"))->SetAsInteger(1);
    ck->FieldByName(QStringLiteral("ck_w"))->SetAsFloat(148);
    ck->FieldByName(QStringLiteral("ck_elszar"))->SetAsFloat(12.75);
    ck->Post();
    return ck;
}

TEST_F(KzwLink, ArticleSentInTheTableOrderWithDefaults)
{
    // The first two elements of an answer are not result rows. Reading starts at index 2, which is
    // why the text below says "(2)" for the first article.
    Answer(QStringLiteral("cikkfromtervix.jsp"), R"([{"x":1},{"y":2},{"m1":"FK-0001-07","m2":1}])");
    auto ck = Article();
    // The text given beforehand is kept: an article send appends to the result, so a caller who
    // wants a fresh text has to clear it first.
    QString result = QStringLiteral("előtte");
    ASSERT_TRUE(sendKZW_Cikkek(ck.get(), result, false)) << result.toStdString();
    const auto req = FServer.Requests().last();
    EXPECT_EQ(req.Method, "POST");
    EXPECT_EQ(req.Target, Engine.toUtf8() + "cikkfromtervix.jsp?" + UserTail);
    // Without a commit the field is left out of the form, not sent as 0.
    EXPECT_EQ(FormField(req.Body, "commit"), "<missing>");
    tvxtest::ExpectGolden(QStringLiteral("tests/interfaces/kzw/golden/cikk.json"), LastJson());
    EXPECT_EQ(result, u"előtte\n (2) cikkszám: FK-0001-07, 1: Sikeres cikk generálás");

    // Given values win over the defaults; the commit flag goes with the form.
    ck->Edit();
    ck->FieldByName(QStringLiteral("ck_afacode"))->SetAsString(QStringLiteral("5"));
    ck->FieldByName(QStringLiteral("ck_kepszam"))->SetAsFloat(3);
    ck->Post();
    result.clear();
    ASSERT_TRUE(sendKZW_Cikkek(ck.get(), result, true));
    // A text field is written with quotes and a number without them, and 3 goes out as 3 and not
    // as 3.0.
    EXPECT_TRUE(LastJson().contains(R"("ck_afacode":"5","ck_kepszam":3,)"));
    EXPECT_EQ(FormField(FServer.Requests().last().Body, "commit"), "1");
}

TEST_F(KzwLink, ResultRowsDecideTheOutcome)
{
    auto ck = Article();
    // No result row at all counts as a success with an empty text. A missing or null m2 is taken
    // as -1. For articles code 0 has no text and fails, and one bad row makes the whole call false
    // while the lines of the good rows stay.
    const struct {
        const char* name;
        QByteArray answer;
        int status;
        bool ok;
        const char* result;
    } cases[] = {
        {"two elements only", "[{},{}]", 200, true, ""},
        {"failure code", R"([{},{},{"m1":"FK","m2":16}])", 200, false, "\n (2) cikkszám: FK, 16: cikk megnevezés hiba ( nincs )"},
        {"no m2", R"([{},{},{"m1":"FK"}])", 200, false, "\n (2) cikkszám: FK, -1: Ismeretlen hiba!"},
        {"null m2", R"([{},{},{"m1":"FK","m2":null}])", 200, false, "\n (2) cikkszám: FK, -1: Ismeretlen hiba!"},
        {"one bad of two", R"([{},{},{"m1":"A","m2":1},{"m1":"B","m2":0}])", 200, false,
         "\n (2) cikkszám: A, 1: Sikeres cikk generálás\n (3) cikkszám: B, 0: Ismeretlen hiba!"},
        {"no m1", R"([{},{},{"m2":1}])", 200, false, "\nHiányzó JSON érték: \"m1\""},
        {"not an array", R"({"m1":"A"})", 200, false, "\nA válasz nem JSON tömb."},
        {"error status", "hiba", 503, false, "\nHTTP 503 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(QStringLiteral("cikkfromtervix.jsp"), c.answer, c.status);
        QString result;
        EXPECT_EQ(sendKZW_Cikkek(ck.get(), result, false), c.ok);
        // After an HTTP error only the beginning is compared, because the reason text behind the
        // status number comes from the server.
        EXPECT_TRUE(result == QString::fromUtf8(c.result)
                    || (c.status != 200 && result.startsWith(QString::fromUtf8(c.result))))
            << result.toStdString();
    }
    QString result;
    // A null data set and an empty one are both refused, each with its own text.
    EXPECT_FALSE(sendKZW_Cikkek(nullptr, result, false));
    EXPECT_EQ(result, u"\nAdatforrás hiba (nincs inicializálva)!");
    auto empty = CreateKZWCikkDataSet();
    result.clear();
    EXPECT_FALSE(sendKZW_Cikkek(empty.get(), result, false));
    EXPECT_EQ(result, u"\nAdatforrás hiba (üres)!");
}

// A number that is no whole int (a fraction, beyond int) is refused, naming
// its field, instead of reading as 0: code 0 is a success of the
// documentation head, 0 rows an empty partner list.
TEST_F(KzwLink, NonWholeNumbersAreRefusedNamingTheField)
{
    // 2.5 lies between codes that mean something, so cutting it down would turn an unreadable
    // answer into a definite result.
    Answer(QStringLiteral("tetdfromtervix.jsp"), R"([{},{},{"m1":"FK-0001-07","m2":2.5}])");
    auto fej = CreateKZWDokuFejDataSet();
    fej->Append();
    fej->FieldByName(QStringLiteral("cikk"))->SetAsString(QStringLiteral("FK-0001"));
    fej->Post();
    QString result;
    EXPECT_FALSE(sendKZW_DokuFej(fej.get(), result, false));
    EXPECT_FALSE(result.contains(QStringLiteral("Sikeres"))) << result.toStdString();
    Answer(QStringLiteral("cikkfromtervix.jsp"), R"([{},{},{"m1":"FK-0001-07","m2":2.5}])");
    auto ck = Article();
    result.clear();
    EXPECT_FALSE(sendKZW_Cikkek(ck.get(), result, false));
    // The check looks at the end of the text, since the send appends its error to what is already
    // there.
    EXPECT_TRUE(result.endsWith(u"\nNem egész szám a JSON \"m2\" értéke: 2.5")) << result.toStdString();

    // 1e10 is a whole number but larger than an int can hold (2147483647), so the range has to be
    // tested as well as the fraction.
    Answer(QStringLiteral("wstartlst_json.jsp"), R"({"success":1,"sorok_szama":1e10,"ugyf":[]})");
    std::unique_ptr<TClientDataSet> ds;
    QString error;
    EXPECT_FALSE(getKZW_Ugyfelek(1, 50, ds, error));
    EXPECT_TRUE(error.startsWith(u"Nem egész szám a JSON \"sorok_szama\" értéke: ")) << error.toStdString();
    EXPECT_FALSE(ds);
    // The success flag goes through the same check: 1.5 is neither taken as 1 nor as a refusal by
    // the engine.
    Answer(QStringLiteral("wstartlst_json.jsp"), R"({"success":1.5,"sorok_szama":0})");
    EXPECT_FALSE(getKZW_Ugyfelek(1, 50, ds, error));
    EXPECT_EQ(error, u"Nem egész szám a JSON \"success\" értéke: 1.5");
}

// The engine drops the connection in the middle of its answer to an article
// send: the call fails with the transport's text in the result, also when
// the part that arrived reads as a success.
TEST_F(KzwLink, ArticleSendWhoseAnswerIsCutFailsWithTheTransportsText)
{
    // The route is set directly because Answer has no way to ask for a body that breaks off.
    FServer.Handle("*", (Engine + QStringLiteral("cikkfromtervix.jsp")).toUtf8(), [](const tvxtest::THttpsRequest&) {
        tvxtest::THttpsReply r = tvxtest::THttpsReply::Text(200, R"([{},{},{"m1":"FK-0001-07","m2":1}])",
                                                            "application/json; charset=utf-8");
        r.PartialBody = 12;
        return r;
    });
    auto ck = Article();
    QString result;
    EXPECT_FALSE(sendKZW_Cikkek(ck.get(), result, false));
    // A single request: the send is not repeated by itself, since the engine may have created the
    // article before the connection broke.
    EXPECT_EQ(FServer.RequestCount(), 1);
    EXPECT_TRUE(result.startsWith(u'\n')) << result.toStdString();
    // The text must hold more than the line break that starts each message, so the user sees a
    // reason.
    EXPECT_GT(result.size(), 1);
    EXPECT_FALSE(result.contains(QStringLiteral("Sikeres"))) << result.toStdString();
}

TEST_F(KzwLink, DocumentationAndOrders)
{
    // Which codes mean success depends on the page: the documentation head and the components
    // accept 0, approvals here succeed with 1, and a deletion fails with 0.
    Answer(QStringLiteral("tetdfromtervix.jsp"), R"([{},{},{"m1":"FK-0001-07","m2":0}])");
    Answer(QStringLiteral("strkfromtervix.jsp"), R"([{},{},{"m1":"P1","m2":1},{"m1":"P2","m2":0}])");
    Answer(QStringLiteral("megrfromtervix.jsp"), R"([{},{},{"m1":"FK","m2":-1}])");
    Answer(QStringLiteral("dokujovahagy.jsp"), R"([{},{},{"m1":"A","m2":1},{"m1":"B","m2":1},{"m1":"C","m2":1}])");
    Answer(QStringLiteral("dokutorl.jsp"), R"([{},{},{"m1":"A","m2":0}])");

    auto fej = CreateKZWDokuFejDataSet();
    for (int i = 0; i < 2; ++i) {
        fej->Append();
        fej->FieldByName(QStringLiteral("cikk"))->SetAsString(QStringLiteral("FK-000%1").arg(i + 1));
        fej->FieldByName(QStringLiteral("menny"))->SetAsFloat(1035);
        fej->FieldByName(QStringLiteral("ktgh"))->SetAsInteger(4700);
        fej->Post();
    }
    // Unlike the article send, this one replaces the text it is given: "régi" is gone from the
    // result below.
    QString result = QStringLiteral("régi");
    ASSERT_TRUE(sendKZW_DokuFej(fej.get(), result, false)) << result.toStdString();
    EXPECT_EQ(result, u"\nDoku: FK-0001-07, 0: Sikeres előkészítés");
    // Only the first record goes.
    EXPECT_EQ(LastJson(), R"([{"gyid":null,"cikk":"FK-0001","wnum":null,"verz":null,"ktgh":"4700","kirakt":null,)"
                          R"("berakt":null,"menny":1035,"vfix":null,"vszaz":null,"ugyf":null,"alvktg":null,"megj":null}])");

    auto komp = CreateKZWDokuKompDataSet();
    for (int i = 0; i < 2; ++i) {
        komp->Append();
        komp->FieldByName(QStringLiteral("ssz"))->SetAsInteger(i + 1);
        komp->FieldByName(QStringLiteral("komp"))->SetAsString(QStringLiteral("P%1").arg(i + 1));
        komp->FieldByName(QStringLiteral("menny"))->SetAsFloat(0.5);
        komp->Post();
    }
    // All component rows go in one request, unlike the heads. Codes 1 and 0 are both successes
    // here, so the call is true with two different numbers in its text.
    ASSERT_TRUE(sendKZW_DokuKomp(komp.get(), result, false));
    EXPECT_EQ(result, u"\nKomponens: P1, 1: Sikeres előkészítés\nKomponens: P2, 0: Sikeres előkészítés");
    tvxtest::ExpectGolden(QStringLiteral("tests/interfaces/kzw/golden/komponens.json"), LastJson());

    auto mr = CreateKZWMegrendelesDataSet();
    mr->Append();
    mr->FieldByName(QStringLiteral("ugyfaz"))->SetAsInteger(2050);
    mr->FieldByName(QStringLiteral("fktgh"))->SetAsInteger(5400);
    mr->FieldByName(QStringLiteral("cikk"))->SetAsString(QStringLiteral("FK-0001-07"));
    mr->FieldByName(QStringLiteral("menny"))->SetAsFloat(1000);
    // The delivery date goes in as a date value; the golden file fixes the form in which it is
    // written.
    mr->FieldByName(QStringLiteral("hatido"))->SetAsDateTime(QDateToDateTime(QDate(2020, 10, 12)));
    mr->FieldByName(QStringLiteral("deviza"))->SetAsString(QStringLiteral("HUF"));
    mr->FieldByName(QStringLiteral("biztip"))->SetAsInteger(2);
    mr->Post();
    // Code -1 of the order table is a known failure, so the result carries its own text instead of
    // the general one.
    EXPECT_FALSE(sendKZWMegrendeles(mr.get(), result, false));
    EXPECT_EQ(result, u"\nKomponens: FK, -1: Sikertelen bizonylat fej generálás");
    tvxtest::ExpectGolden(QStringLiteral("tests/interfaces/kzw/golden/megrendeles.json"), LastJson());

    // The ids are out of order on purpose of the check: the records have to leave in the order of
    // the list, 31, 7, 12.
    const QList<TKZWDokuAzon> heads{{31, QStringLiteral("A")}, {7, QStringLiteral("B")}, {12, QStringLiteral("C")}};
    ASSERT_TRUE(sendKZW_DokuJovahagy(heads, result, false));
    EXPECT_EQ(LastJson(), R"([{"gyid":31,"cikk":"A","tranz":0},{"gyid":7,"cikk":"B","tranz":0},{"gyid":12,"cikk":"C","tranz":0}])");
    EXPECT_EQ(result, u"\nCikkszám: A, 1: Sikeres dokumentáció generálás\nCikkszám: B, 1: Sikeres dokumentáció generálás"
                      u"\nCikkszám: C, 1: Sikeres dokumentáció generálás");
    // Code 0 is no success for a deletion.
    EXPECT_FALSE(sendKZW_DokuTorol({{31, QStringLiteral("A")}}, result, false));
    // Approval and deletion send the same record and differ in "tranz", 0 for the first and 1 for
    // the second, and in the page they call.
    EXPECT_EQ(LastJson(), R"([{"gyid":31,"cikk":"A","tranz":1}])");
    EXPECT_EQ(FServer.Requests().last().Target, Engine.toUtf8() + "dokutorl.jsp?" + UserTail);

    const int sent = FServer.RequestCount();
    // Empty input is refused before anything is sent, as the unchanged request count below shows.
    EXPECT_FALSE(sendKZW_DokuJovahagy({}, result, false));
    EXPECT_EQ(result, u"\nAdatforrás hiba (üres)!");
    auto none = CreateKZWDokuFejDataSet();
    EXPECT_FALSE(sendKZW_DokuFej(none.get(), result, false));
    EXPECT_EQ(result, u"\nAdatforrás hiba (üres)!");
    EXPECT_EQ(FServer.RequestCount(), sent);
    // A head whose answer cannot be read: false, and the message stays out of the result.
    Answer(QStringLiteral("tetdfromtervix.jsp"), "nem json");
    EXPECT_FALSE(sendKZW_DokuFej(fej.get(), result, false));
    // The result is emptied even on this failure, so the text of the call before cannot be taken
    // for the outcome of this one.
    EXPECT_EQ(result, u"");
}

// The link with the test server's serving threads started up front: a
// child under a memory limit then starts no thread after the limit.
class KzwLinkSzalakkal : public KzwLink {
protected:
    // The options come from a static function because the base class, and the server in it, is
    // built before any part of this class exists.
    KzwLinkSzalakkal() : KzwLink(ServerOptions()) {}
    static tvxtest::THttpsServer::TOptions ServerOptions()
    {
        tvxtest::THttpsServer::TOptions o;
        o.Threads = 2;
        return o;
    }
};

// In a child whose memory may grow by 64 MB, with the link allowed 1 GiB:
// an answer announcing 512 MiB fails the answer buffer's allocation. The
// std::bad_alloc is the call's failure and its answer text, and the next
// call of the process reads as usual. What needs memory at its first use
// (the server's threads, the client's TLS and certificate store, the log)
// is started by one call before the limit, so that only the tested
// allocation can fail.
TEST_F(KzwLinkSzalakkal, DISABLED_AFailedAllocationIsTheCallsFailure)
{
    // Starts from a copy of the current settings, so the address and the CA file set by SetUp stay
    // in force and only the limit changes.
    TKZWBeallitasok b = KZWBeallitasok();
    // 1 << 30 bytes is 1 GiB, twice the announced answer. With a smaller limit the answer would be
    // refused for its size and the allocation would never be tried.
    b.Hatarok.MaxAnswerBytes = 1LL << 30;
    SetKZWBeallitasok(b);
    FServer.Handle("*", (Engine + QStringLiteral("nagy.jsp")).toUtf8(), [](const tvxtest::THttpsRequest&) {
        tvxtest::THttpsReply r = tvxtest::THttpsReply::Text(200, {}, "application/json");
        // 512 * 1024 * 1024 is 536870912 bytes, far more than the 64 MB by which the child may
        // grow.
        r.FillBytes = 512LL * 1024 * 1024;
        r.FillChar = ' ';
        return r;
    });
    Answer(QStringLiteral("kicsi.jsp"), R"([{"m1":"A"}])");
    QString elotte;
    // Prints only if the first call fails, so the parent's output shows that the preparation went
    // wrong and not the tested step.
    if (!_getURLRespond(FServer.Url(Engine + QStringLiteral("kicsi.jsp")), elotte))
        std::cout << "ELOTTE{" << elotte.toStdString() << "}" << std::endl;
    // Has to come after the first call; set earlier, the limit could strike while the connection
    // is still being set up.
    tvxtest::LimitChildMemory();
    QString nagy, kicsi;
    const bool elso = _getURLRespond(FServer.Url(Engine + QStringLiteral("nagy.jsp")), nagy);
    const bool masodik = _getURLRespond(FServer.Url(Engine + QStringLiteral("kicsi.jsp")), kicsi);
    // One marked line carries both outcomes to the parent, with each bool as 0 or 1. The text is
    // cut to 200 characters so that a wrong result cannot flood the output.
    std::cout << "EREDMENY{" << elso << '|' << nagy.left(200).toStdString() << '|' << masodik << '|'
              << kicsi.toStdString() << "}" << std::endl;
}

TEST(KzwMemoria, AFailedAllocationInTheCallIsItsFailureAndTheProcessGoesOn)
{
    const tvxtest::TChildResult r =
        tvxtest::TChildTest(QStringLiteral("KzwLinkSzalakkal.DISABLED_AFailedAllocationIsTheCallsFailure"))
            .MemoryGrowthLimit(64)
            .Run();
    ASSERT_TRUE(r.Ok()) << r.Output.right(2000).toStdString() << r.Errors.right(2000).toStdString();
    // Read from left to right: the large call failed, its text is the exception's, the small call
    // succeeded and returned its body. One comparison covers all four.
    EXPECT_TRUE(r.Output.contains(R"(EREDMENY{0|std::bad_alloc|1|[{"m1":"A"}]})")) << r.Output.right(2000).toStdString();
}

// Each hostile answer of the engine ends the call with its text within the
// deadline; the answers are logged as excerpts.
TEST_F(KzwLink, HostileAnswersEndTheCallInTime)
{
    TKZWBeallitasok b = KZWBeallitasok();
    b.Hatarok.DeadlineMs = 3000;
    b.Hatarok.LowSpeedBytes = 1;
    // The low-speed window of 10 s is longer than the 3 s deadline, so a slowly dripping answer
    // has to be ended by the deadline.
    b.Hatarok.LowSpeedWindowMs = 10000;
    SetKZWBeallitasok(b);
    const qint64 limit = b.Hatarok.MaxAnswerBytes;
    const QByteArray good = R"({"success":1,"sorok_szama":0})";
    for (const auto& c : tvxtest::HostileCases()) {
        if (c.Mode == tvxtest::THostileMode::WrongNamespace)
            continue;   // a raw answer; its type is judged by the callers (below)
        SCOPED_TRACE(c.Name);
        // A copy for the handler, which captures by value and is called later from the server.
        const tvxtest::THostileMode mode = c.Mode;
        FServer.Handle("*", (Engine + QStringLiteral("x.jsp")).toUtf8(), [=](const tvxtest::THttpsRequest&) {
            return tvxtest::HostileReply(mode, good, {}, 3 * limit, "application/json");
        });
        QElapsedTimer t;
        t.start();
        QString answer;
        EXPECT_FALSE(_getURLRespond(FServer.Url(Engine + QStringLiteral("x.jsp")), answer));
        // The 1500 ms on top allow for connecting and for a busy machine; the deadline itself is
        // 3000 ms.
        EXPECT_LT(t.elapsed(), 3000 + 1500);
        EXPECT_LT(answer.size(), 300) << "the text, never the answer";
        // An answer that breaks off, stalls or grows too large ends with the "megszakadt" text; an
        // error status is reported by its number.
        EXPECT_TRUE(answer.contains(QStringLiteral("megszakadt")) || answer.startsWith(QStringLiteral("HTTP 500")))
            << answer.toStdString();
    }
    // A JSON answer of the wrong top-level type.
    Answer(QStringLiteral("tetdfromtervix.jsp"), R"({"m1":"A"})");
    QString result;
    // The body is valid JSON, so the transport is content with it; the send has to notice by
    // itself that an object is not the array it needs.
    EXPECT_FALSE(sendKZW_DokuTorol({{31, QStringLiteral("A")}}, result, false));
}

}  // namespace

}  // namespace test_kzw
