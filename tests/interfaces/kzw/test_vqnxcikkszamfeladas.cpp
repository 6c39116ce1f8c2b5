// The product's article numbers and the customer order against the
// loopback customer engine: the prefix split, serials in four digits, "Új"
// reserving the first unknown serial (or the 21st known one) in the
// database, test mode writing nothing, and the order's fields on the wire.
#include "interfaces/kzw/vqnxcikkszamfeladas.h"

#include "interfaces/kzw/tervixapi.kzw.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <QDate>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace test_vqnxcikkszamfeladas {

namespace {

using VQNXCikkszamFeladas::TCikkszamFeladas;

// Ends in a slash because page names are appended to it directly. The base URL given to the client
// and the server's handler paths are both built from it, so they must stay the same string.
const QString Engine = QStringLiteral("/vqzrttervix/engine/");

TEST(VqnxCikkszam, PrefixSplitAndSerialsInFourDigits)
{
    // The letter directly before the digits goes to Elo and what stands before that letter to
    // EloElo, so with a single letter EloElo is empty, not Elo. The three parts are compared as
    // one list so that a failure prints them together.
    const auto f10 = VQNXCikkszamFeladas::ElotagFelbontas(QStringLiteral("K0201-0007"));
    EXPECT_EQ(QStringList({f10.EloElo, f10.Elo, f10.Termek}), QStringList({"", "K", "0201-0007"}));
    const auto f11 = VQNXCikkszamFeladas::ElotagFelbontas(QStringLiteral("XK0201-0007"));
    EXPECT_EQ(QStringList({f11.EloElo, f11.Elo, f11.Termek}), QStringList({"X", "K", "0201-0007"}));
    EXPECT_EQ(VQNXCikkszamFeladas::CikkszamSzoveg(QStringLiteral("AB"), 7), u"AB-0007");
    // 9999 is the largest serial that fits in four digits and must still be accepted; 7 above
    // shows the padding with zeros.
    EXPECT_EQ(VQNXCikkszamFeladas::CikkszamSzoveg(QStringLiteral("AB"), 9999), u"AB-9999");
    // Cut to four digits 12345 would name the other article AB-1234.
    EXPECT_THROW(VQNXCikkszamFeladas::CikkszamSzoveg(QStringLiteral("AB"), 12345), EVQNXCikkszamHiba);
}

// Each test runs against freshly seeded rows and a loopback engine whose article lookup is steered
// by Ismert: a code in the list is known, one outside it is not. Tests change the list, call the
// product code, then compare the database through Allapot and the traffic through Kerdezett or the
// server's request list.
class VqnxCikkszamFeladas : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, as the steps in between use what
        // it provides, such as Conn().
        tvxtest::BusinessSuite::SetUp();
        // The fixed keys are deleted before the insert, so rows left by an earlier test cannot
        // collide with them. Category 71 starts at serial 7. Partner 7201 is domestic with engine
        // id 2050, 7202 foreign with 3100, and 7203 has no engine id; job bags 7101 to 7103 belong
        // to them in that order, with document types 1, 2 and 3.
        Conn()->ExecSQL(QStringLiteral(
            "delete from vqnxkateg where vqnxk_kod = 71; delete from taska where szam in (7101, 7102, 7103);"
            "delete from partner where code in (7201, 7202, 7203);"
            "insert into vqnxkateg (vqnxk_kod, vqnxk_jel, vqnxk_nev, vqnxk_termek) values (71, 'AB', 'Könyv', 7);"
            "insert into partner (code, company, kulsokonyv_partner_kod, orszagtipus) values"
            " (7201, 'Hazai', 2050, 0), (7202, 'Külföldi', 3100, 1), (7203, 'Nincs KZW', null, 0);"
            "insert into taska (szam, cim, partner, cikkszam, vqnx_munkaszam, szallitas, dev, ear, rendszam,"
            " tas_vqnxbiztip) values"
            " (7101, 'Könyv | 2. kiadás', 7201, 'K-REGI', 'M-77', '2026-12-01', 'HUF', 12.5, 'R-1', 1),"
            " (7102, 'Keret', 7202, null, 'M-78', '2026-12-10', 'EUR', 3, 'R-2', 2),"
            " (7103, 'Nincs', 7203, null, null, null, 'HUF', 0, null, 3);"));
        // These settings are global to the interface, not held by the object under test, so they
        // must be in place before a test calls the engine. The CA file lets the client verify the
        // loopback server's certificate.
        TervixAPI::KZW::TKZWBeallitasok b;
        b.Url = FServer.Url(Engine);
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        TervixAPI::KZW::SetKZWBeallitasok(b);
        // The lambda reads Ismert when a request arrives, so a test can change the known articles
        // without registering the page again.
        FServer.Handle("GET", (Engine + QStringLiteral("cikk2tervix.jsp")).toUtf8(), [this](const tvxtest::THttpsRequest& r) {
            const QString kod =
                QUrlQuery(QUrl(QString::fromUtf8(r.Target)).query()).queryItemValue(QStringLiteral("ck_code"));
            // Noted before the check, so codes the engine does not know appear in the list as
            // well; the search tests rely on seeing the free number that ended the search.
            Kerdezett << kod;
            // An unknown article is a successful reply with an empty array, not an HTTP error.
            if (!Ismert.contains(kod))
                return tvxtest::THttpsReply::Text(200, "[]", "application/json");
            return tvxtest::THttpsReply::Text(
                200, QStringLiteral(R"([{"cikk":[{"ck_code":"%1","ck_name":"Ismert %1"}]}])").arg(kod).toUtf8(),
                "application/json");
        });
        // Accepts whatever order arrives, since m2 is fixed at 1. What was sent is therefore
        // checked from the recorded request, not from the reply.
        FServer.Handle("POST", (Engine + QStringLiteral("megrfromtervix.jsp")).toUtf8(), [](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, R"([{},{},{"m1":"K","m2":1}])", "application/json");
        });
    }
    void TearDown() override
    {
        // Puts the global settings back to their defaults, so that code run after this test does
        // not keep the address of a server that is about to go away.
        TervixAPI::KZW::SetKZWBeallitasok({});
        tvxtest::BusinessSuite::TearDown();
    }
    // Replaces the known articles with serials Tol to Ig, both ends included: 7, 9 gives AB-0007,
    // AB-0008 and AB-0009. The codes come from the product's own formatter, so they match the ones
    // it will ask for.
    void IsmertSorszamok(int Tol, int Ig)
    {
        Ismert.clear();
        for (int i = Tol; i <= Ig; ++i)
            Ismert << VQNXCikkszamFeladas::CikkszamSzoveg(QStringLiteral("AB"), i);
    }
    // Joins the category's stored serial and the article number of job bag 7101 into one string,
    // "7|K-REGI" right after SetUp, so one comparison covers both writes. The coalesce is needed
    // because in SQL a null operand would make the whole concatenation null.
    static QString Allapot()
    {
        return Db().QueryValue(QStringLiteral("select (select vqnxk_termek from vqnxkateg where vqnxk_kod = 71) || '|'"
                                              " || coalesce((select cikkszam from taska where szam = 7101), '')"));
    }
    // The form fields of the last order posted, as "name=value" of its JSON.
    QByteArray UtolsoMegrendeles() const
    {
        // Walks the requests from the newest back and takes the json field of the first POST that
        // has one. The body is split at '&' before decoding, so an encoded '&' inside a value does
        // not break it. The decoding leaves '+' as it is, so spaces must arrive as %20 to compare
        // equal.
        const auto r = FServer.Requests();
        for (int i = r.size() - 1; i >= 0; --i)
            if (r[i].Method == "POST")
                for (const QByteArray& p : r[i].Body.split('&'))
                    if (p.startsWith("json="))
                        return QByteArray::fromPercentEncoding(p.mid(5));
        // With no order posted the result is empty, which makes the comparisons in the tests fail
        // instead of passing by accident.
        return {};
    }

    tvxtest::THttpsServer FServer;
    // Ismert holds the codes the engine knows, Kerdezett the codes asked for in order, and Kuldott
    // the JSON of posted articles. GoogleTest builds a new fixture object for each test, so they
    // start empty.
    QStringList Ismert, Kerdezett, Kuldott;
};

TEST_F(VqnxCikkszamFeladas, NewNumberIsTheFirstUnknownSerialReservedWithTheJobBag)
{
    TCikkszamFeladas f;
    IsmertSorszamok(7, 9);
    EXPECT_EQ(f.UjCikkszam(71, 7101), u"AB-0010");
    // The search starts at the stored serial itself, not at the one after it: 7 is asked first,
    // and 10 is the first to come back unknown.
    EXPECT_EQ(Kerdezett, (QStringList{"AB-0007", "AB-0008", "AB-0009", "AB-0010"}));
    // The serial stored is the one just handed out, 10, not the next free one. A later search thus
    // begins by asking for 10 again.
    EXPECT_EQ(Allapot(), u"10|AB-0010");
    // The reservation must leave no transaction open on the connection.
    EXPECT_FALSE(Conn()->InTransaction());
    EXPECT_TRUE(f.Naplo.contains(QStringLiteral("Új cikkszám")));

    // Serials 10 to 31 known: after 10 .. 31 (the 21st past 10) it gives up
    // and keeps 31 as the category's serial; the job bag keeps its number.
    IsmertSorszamok(10, 40);
    // Without this the four questions of the first search would be added to the count below.
    Kerdezett.clear();
    EXPECT_EQ(f.UjCikkszam(71, 7101), QString());
    // Serials 10 to 31 with both ends counted: 31 - 10 + 1 = 22 questions.
    EXPECT_EQ(Kerdezett.size(), 22);
    EXPECT_EQ(Allapot(), u"31|AB-0010");
    EXPECT_TRUE(f.Naplo.contains(QStringLiteral("20 cikket megnéztünk, de nem lett új")));
}

// The same limit from the seeded serial: 7 + 21 = 28. AB-0029 would be free, yet the search stops
// before asking for it, stores 28 and leaves the job bag's number alone.
TEST_F(VqnxCikkszamFeladas, SerialsSevenToTwentyEightKnownStoreTwentyEight)
{
    TCikkszamFeladas f;
    IsmertSorszamok(7, 28);
    EXPECT_EQ(f.UjCikkszam(71, 7101), QString());
    EXPECT_EQ(Kerdezett.last(), u"AB-0028");
    EXPECT_EQ(Allapot(), u"28|K-REGI");
}

// Ismert is empty here, so outside test mode serial 3 would be refused as unknown. In test mode
// the existing number is still composed and returned and the order reports success, while a new
// number comes back empty.
TEST_F(VqnxCikkszamFeladas, TestModeAsksNothingAndWritesNothing)
{
    TCikkszamFeladas f;
    f.Teszt = true;
    const QString elotte = Allapot();
    EXPECT_EQ(f.UjCikkszam(71, 7101), QString());
    QString hiba;
    EXPECT_EQ(f.MeglevoCikkszam(71, 3, 7101, hiba), u"AB-0003");
    QString valasz;
    EXPECT_TRUE(f.MegrendelesFeladas(7101, QStringLiteral("K1"), {"K1"}, 1000, valasz));
    EXPECT_TRUE(Kerdezett.isEmpty());
    // Kerdezett records article lookups alone; the server's own list also covers the POST of an
    // order.
    EXPECT_TRUE(FServer.Requests().isEmpty());
    EXPECT_EQ(Allapot(), elotte);
}

TEST_F(VqnxCikkszamFeladas, ExistingNumberMustBeKnown)
{
    TCikkszamFeladas f;
    IsmertSorszamok(3, 3);
    QString hiba;
    // A refusal gives an empty result with the reason in hiba, and neither the category nor the
    // job bag changes.
    EXPECT_EQ(f.MeglevoCikkszam(71, 4, 7101, hiba), QString());
    EXPECT_EQ(hiba, u"A AB-0004 cikk nem létezik!");
    EXPECT_EQ(Allapot(), u"7|K-REGI");
    EXPECT_EQ(f.MeglevoCikkszam(71, 3, 7101, hiba), u"AB-0003");
    // The name comes from ck_name in the engine's reply, which the lookup handler builds as
    // "Ismert" plus the code.
    EXPECT_EQ(f.UtolsoNev, u"Ismert AB-0003");
    // Taking an existing number writes it to the job bag but leaves the category's serial at 7, so
    // the search for new numbers is not moved back to 3.
    EXPECT_EQ(Allapot(), u"7|AB-0003");
}

TEST_F(VqnxCikkszamFeladas, OrderFieldsByDocumentTypeAndCountry)
{
    TCikkszamFeladas f;
    // The document date is the current day, so the expected text has to be built at run time in
    // the engine's slash format.
    const QString ma = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    QString hiba;
    // K1 stands second in the list, so the article must be looked for in the whole list, not just
    // in its first entry.
    ASSERT_TRUE(f.MegrendelesFeladas(7101, QStringLiteral("K1"), {"F1", "K1"}, 1000, hiba)) << hiba.toStdString();
    // The whole body is compared, so the order of the keys and the choice between string, number
    // and null count too. The customer is the partner's engine id 2050, not its local code 7201,
    // and the delivery date 2026-12-01 is sent with slashes.
    EXPECT_EQ(UtolsoMegrendeles(),
              QStringLiteral(R"([{"megraz":"7101","ugyfaz":"2050","cimaz":"0","fktgh":"5400","kirakt":"701","cikk":"K1",)"
                             R"("munksz":"M-77","menny":1000,"hatido":"2026/12/01","megj":"Könyv | 2. kiadás",)"
                             R"("bizszam":"R-1","bizdat":"%1","fizhat":"2026/12/31","afahat":null,"deviza":"HUF",)"
                             R"("eear":12.5,"biztip":"1"}])")
                  .arg(ma)
                  .toUtf8());
    // A framework order abroad: no issuing store, cost centre 2050.
    ASSERT_TRUE(f.MegrendelesFeladas(7102, QStringLiteral("K1"), {"K1"}, 500, hiba));
    const QByteArray keret = UtolsoMegrendeles();
    EXPECT_TRUE(keret.contains(R"("fktgh":"2050","kirakt":null,)")) << keret.toStdString();
    // A requisition would go to 4700, but this partner has no engine id.
    const int kuldesek = int(FServer.Requests().size());
    // Each row breaks a single condition: 7101 is a complete job bag but K9 is not in the list,
    // while 7103 gets a listed article but its partner has no engine id.
    struct TEset {
        int Taska;
        const char* KCikk;
        const char* Hiba;
    } esetek[] = {{7101, "K9", "A K cikk nem található!"},
                  {7103, "K1", "A partnernek nincs KZW azonosítója!"}};
    for (const TEset& e : esetek) {
        EXPECT_FALSE(f.MegrendelesFeladas(e.Taska, QString::fromUtf8(e.KCikk), {"K1"}, 1, hiba));
        EXPECT_EQ(hiba, QString::fromUtf8(e.Hiba));
    }
    // The partner of 7103 still has no engine id, yet the message is now about the document type,
    // so the type is checked before the partner.
    Conn()->ExecSQL(QStringLiteral("update taska set tas_vqnxbiztip = 0 where szam = 7103"));
    EXPECT_FALSE(f.MegrendelesFeladas(7103, QStringLiteral("K1"), {"K1"}, 1, hiba));
    EXPECT_EQ(hiba, u"A táska bizonylat típusa nincs kitöltve!");
    // None of the three refusals may reach the engine, so the count taken before them still holds.
    EXPECT_EQ(FServer.Requests().size(), kuldesek);
    // The job bag that gave cost centre 5400 as type 1 gives 4700 as type 3 with the same store
    // 701, so the type alone makes the difference.
    Conn()->ExecSQL(QStringLiteral("update taska set tas_vqnxbiztip = 3 where szam = 7101"));
    ASSERT_TRUE(f.MegrendelesFeladas(7101, QStringLiteral("K1"), {"K1"}, 1, hiba));
    EXPECT_TRUE(UtolsoMegrendeles().contains(R"("fktgh":"4700","kirakt":"701",)"));
}

TEST_F(VqnxCikkszamFeladas, DocumentLinesAndADeleteAfterAFailedStep)
{
    // Lines of semi-finished article 5: its heading, an operation on
    // machine 41 with labour 5 twice sharing one hour, paper, a material
    // without a number, one not to submit, and a line of article 6.
    TClientDataSet d;
    for (const char* n : {"tipus", "cikkszam", "nev"})
        d.FieldDefs().Add(QString::fromUtf8(n), ftWideString, 50);
    // Only the first of the three labour groups is filled below; the fields of the other two exist
    // but stay null, which the code under test has to take as no labour.
    for (const char* n : {"felkeszszam", "gepkod", "human1kod", "human1db", "human1resz", "human2kod", "human2db",
                          "human2resz", "human3kod", "human3db", "human3resz"})
        d.FieldDefs().Add(QString::fromUtf8(n), ftInteger);
    for (const char* n : {"mennyiseg", "KZWmennyiseg", "KZWRefMennyiseg"})
        d.FieldDefs().Add(QString::fromUtf8(n), ftFloat);
    for (const char* n : {"fix", "nemfeladott"})
        d.FieldDefs().Add(QString::fromUtf8(n), ftBoolean);
    // The field definitions must be complete by now, since the data set is created from them.
    d.CreateDataSet();
    const struct {
        int Felkesz;
        const char *Tipus, *Cikkszam;
        int Gep, Human, Db, Resz;
        double Menny, KZW, Ref;
        bool Fix, Nem;
    } sorok[] = {{5, "sor", "F5", 0, 0, 0, 0, 1, 0, 0, false, false},
                 {5, "", "M-NY", 41, 5, 2, 1, 3, 2, 1000, false, false},
                 {5, "anyagsor", "PAP", 0, 0, 0, 0, 1035, 0, 0, false, false},
                 {5, "anyagsor", " ", 0, 0, 0, 0, 1, 0, 0, false, false},
                 {5, "anyagsor", "LAK", 0, 0, 0, 0, 4, 0, 0, true, false},
                 {5, "anyagsor", "NEM", 0, 0, 0, 0, 1, 0, 0, false, true},
                 {6, "anyagsor", "MAS", 0, 0, 0, 0, 1, 0, 0, false, false}};
    for (const auto& r : sorok) {
        d.Append();
        d.FieldByName(QStringLiteral("felkeszszam"))->SetAsInteger(r.Felkesz);
        d.FieldByName(QStringLiteral("tipus"))->SetAsString(QString::fromUtf8(r.Tipus));
        d.FieldByName(QStringLiteral("cikkszam"))->SetAsString(QString::fromUtf8(r.Cikkszam));
        d.FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(r.Cikkszam).trimmed() + QStringLiteral(" n"));
        d.FieldByName(QStringLiteral("gepkod"))->SetAsInteger(r.Gep);
        d.FieldByName(QStringLiteral("human1kod"))->SetAsInteger(r.Human);
        d.FieldByName(QStringLiteral("human1db"))->SetAsInteger(r.Db);
        d.FieldByName(QStringLiteral("human1resz"))->SetAsInteger(r.Resz);
        d.FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(r.Menny);
        d.FieldByName(QStringLiteral("KZWmennyiseg"))->SetAsFloat(r.KZW);
        d.FieldByName(QStringLiteral("KZWRefMennyiseg"))->SetAsFloat(r.Ref);
        d.FieldByName(QStringLiteral("fix"))->SetAsBoolean(r.Fix);
        d.FieldByName(QStringLiteral("nemfeladott"))->SetAsBoolean(r.Nem);
        d.Post();
    }
    // Not const, because the second half of the test swaps it for a refusal.
    QByteArray kompValasz = R"([{},{},{"m1":"M-NY","m2":1}])";
    // The handler keeps a pointer to the reply and reads it at each request, so a later change to
    // the variable takes effect at once. The variable must outlive the requests, which is why the
    // replies are locals of the test and not temporaries.
    const auto valasz = [this](const char* Oldal, const QByteArray* Torzs) {
        FServer.Handle("POST", (Engine + QString::fromUtf8(Oldal)).toUtf8(), [Torzs](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, *Torzs, "application/json");
        });
    };
    // The heading is answered with m2 = 0 and the approval with m2 = 1, and the first run must
    // take both as success.
    const QByteArray fej = R"([{},{},{"m1":"F5","m2":0}])", jovahagy = R"([{},{},{"m1":"F5","m2":1}])";
    valasz("tetdfromtervix.jsp", &fej);
    valasz("strkfromtervix.jsp", &kompValasz);
    valasz("dokujovahagy.jsp", &jovahagy);
    valasz("dokutorl.jsp", &jovahagy);
    // Gives the page names of the POST requests in the order sent, without path and query, so that
    // the sequence of steps can be compared as a list.
    const auto oldalak = [this] {
        QStringList l;
        for (const auto& r : FServer.Requests())
            if (r.Method == "POST")
                l << QString::fromUtf8(r.Target).section(u'/', -1).section(u'?', 0, 0);
        return l;
    };
    // Returns the json field of the earliest request to the page, unlike UtolsoMegrendeles, which
    // takes the latest.
    const auto json = [this](const char* Oldal) {
        for (const auto& r : FServer.Requests())
            if (r.Target.contains(Oldal))
                for (const QByteArray& p : r.Body.split('&'))
                    if (p.startsWith("json="))
                        return QByteArray::fromPercentEncoding(p.mid(5));
        return QByteArray();
    };
    TCikkszamFeladas f;
    // Partner 7202 goes out as its engine id 3100, and the cost 1234.7 is cut to 1234, not rounded
    // to 1235.
    const VQNXCikkszamFeladas::TFelkesz felkesz{5, QStringLiteral("F5"), QStringLiteral("Félkész 5"), 0, 4700, 7202, 1234.7};
    ASSERT_TRUE(f.DokuFeladas(felkesz, &d)) << f.Naplo.join(u'\n').toStdString();
    // The component lines travel together in one POST, and the approval comes only after them.
    EXPECT_EQ(oldalak(), (QStringList{"tetdfromtervix.jsp", "strkfromtervix.jsp", "dokujovahagy.jsp"}));
    EXPECT_EQ(json("tetdfromtervix.jsp").toStdString(),
              std::string(R"([{"gyid":"5","cikk":"F5","wnum":null,"verz":"0","ktgh":"4700","kirakt":"430","berakt":"430",)"
                         R"("menny":1,"vfix":0,"vszaz":0,"ugyf":"3100","alvktg":1234,"megj":"Félkész 5"}])"));
    // The machine line, two labour lines of half an hour each, the paper,
    // the fixed varnish without a quantity of its own; the empty number
    // goes nowhere, only its group number is used up.
    const QByteArray k = json("strkfromtervix.jsp");
    for (const char* resz : {R"("ssz":"1","alssz":"0","komp":"M-NY","jelleg":"1","efid":"41","efmenny":null,"menny":2,"refmenny":1000)",
                             R"("ssz":"1","alssz":"1","komp":"M-NY","jelleg":"2","efid":"5","efmenny":null,"menny":1,)",
                             R"("ssz":"1","alssz":"2","komp":"M-NY","jelleg":"2","efid":"5",)",
                             R"("ssz":"2","alssz":"0","komp":"PAP","jelleg":"0","efid":"0","efmenny":null,"menny":1035,"refmenny":1,)",
                             R"("ssz":"4","alssz":"0","komp":"LAK","jelleg":"0","efid":"0","efmenny":null,"menny":0,"refmenny":0,)",
                             R"("megj":"LAK n FIX")"})
        EXPECT_TRUE(k.contains(resz)) << resz << "\n" << k.toStdString();
    // One machine line, two labour lines, PAP and LAK make five.
    EXPECT_EQ(k.count("\"komp\""), 5) << k.toStdString();
    // MAS belongs to article 6, NEM is marked as not to be submitted, and F5 is the heading row,
    // which is no component of itself.
    EXPECT_FALSE(k.contains("MAS") || k.contains("NEM") || k.contains("\"F5\""));
    EXPECT_TRUE(f.Naplo.contains(QStringLiteral("      ÜRES CIKKSZÁM !!!")));

    // A refused component line: the document is deleted, nothing approved.
    kompValasz = R"([{},{},{"m1":"M-NY","m2":22}])";
    // Both helpers read the request list from its start, so the first run's requests have to go
    // before the second run.
    FServer.ClearRequests();
    EXPECT_FALSE(f.DokuFeladas(felkesz, &d));
    EXPECT_EQ(oldalak(), (QStringList{"tetdfromtervix.jsp", "strkfromtervix.jsp", "dokutorl.jsp"}));
    // The delete sends the document number as a JSON number, while the heading sent it as the
    // string "5".
    EXPECT_EQ(json("dokutorl.jsp"), QByteArray(R"([{"gyid":5,"cikk":"F5","tranz":1}])"));
}

TEST_F(VqnxCikkszamFeladas, ArticlesAreCreatedCheckedAndTooLongCodesRefused)
{
    // The engine takes every article and knows it afterwards, except "HAMIS";
    // the base article ALAP carries its ledger numbers.
    FServer.Handle("POST", (Engine + QStringLiteral("cikkfromtervix.jsp")).toUtf8(), [this](const tvxtest::THttpsRequest& r) {
        for (const QByteArray& p : r.Body.split('&'))
            if (p.startsWith("json=")) {
                const QByteArray j = QByteArray::fromPercentEncoding(p.mid(5));
                Kuldott << QString::fromUtf8(j);
                // The searched text is 11 characters long, so the sum is the position of the
                // code's first character; the code then runs to the next quote.
                const int a = j.indexOf("\"ck_code\":\"") + 11;
                const QString kod = QString::fromUtf8(j.mid(a, j.indexOf('"', a) - a));
                // HAMIS gets the same accepting reply as the others but stays unknown, so only a
                // lookup after the POST can reveal that it was not created.
                if (kod != u"HAMIS")
                    Ismert << kod;
            }
        return tvxtest::THttpsReply::Text(200, R"([{},{},{"m1":"X","m2":1}])", "application/json");
    });
    // Serves the page registered in SetUp, now with ALAP answered in full. The base mixes strings
    // and numbers and has blanks around T1, so that the conversion and the trimming show in what
    // is sent later. Kerdezett is not filled here.
    FServer.Handle("GET", (Engine + QStringLiteral("cikk2tervix.jsp")).toUtf8(), [this](const tvxtest::THttpsRequest& r) {
        const QString kod =
            QUrlQuery(QUrl(QString::fromUtf8(r.Target)).query()).queryItemValue(QStringLiteral("ck_code"));
        if (kod == u"ALAP")
            return tvxtest::THttpsReply::Text(
                200, R"([{"cikk":[{"ck_code":"ALAP","ck_name":"Alap","ck_cikkcs":"PAP","ck_szallfksz":"454",)"
                     R"("ck_vevofksz":"311","ck_expfksz":"312","ck_impfksz":"455","ck_euexpfksz":"313",)"
                     R"("ck_euimpfksz":"456","ck_termkonyv":" T1 ","ck_stcode":702,"ck_mee":3,"ck_btoszj":4819,)"
                     R"("ck_suly":80}]}])",
                "application/json");
        if (!Ismert.contains(kod))
            return tvxtest::THttpsReply::Text(200, "[]", "application/json");
        return tvxtest::THttpsReply::Text(
            200, QStringLiteral(R"([{"cikk":[{"ck_code":"%1","ck_name":"Ismert"}]}])").arg(kod).toUtf8(),
            "application/json");
    });
    // Builds a data set with one posted article, owned by the caller. Its ck_btoszj is 1, so the
    // 4819 expected for the cut article can come only from ALAP.
    const auto cikk = [](const QString& Kod) {
        std::unique_ptr<TClientDataSet> c = TervixAPI::KZW::CreateKZWCikkDataSet();
        c->Append();
        c->FieldByName(QStringLiteral("ck_code"))->SetAsString(Kod);
        c->FieldByName(QStringLiteral("ck_name"))->SetAsString(QStringLiteral("Félkész"));
        c->FieldByName(QStringLiteral("ck_btoszj"))->SetAsInteger(1);
        c->Post();
        return c;
    };
    TCikkszamFeladas f;
    QString hiba;
    auto hosszu = cikk(QStringLiteral("FK0201-0007-07-12345"));   // 21 characters
    // The record is already posted, so it must be put back into edit mode before a field can
    // change.
    hosszu->Edit();
    // Ending in 123456 the code is 21 characters long, one more than the limit.
    hosszu->FieldByName(QStringLiteral("ck_code"))->SetAsString(QStringLiteral("FK0201-0007-07-123456"));
    hosszu->Post();
    EXPECT_FALSE(f.FelkeszCikkLetrehozas(hosszu.get(), false, {}, hiba));
    EXPECT_EQ(hiba, u"FK0201-0007-07-123456- hosszabb, mint 20 karakter!");
    // The length is checked before anything is sent, so not even a lookup goes out.
    EXPECT_TRUE(FServer.Requests().isEmpty());

    auto uj = cikk(QStringLiteral("FK0201-0007-07-1"));
    EXPECT_TRUE(f.FelkeszCikkLetrehozas(uj.get(), false, {}, hiba)) << hiba.toStdString();
    auto hamis = cikk(QStringLiteral("HAMIS"));
    // The POST is accepted, but the lookup that follows finds nothing, and that decides the
    // result.
    EXPECT_FALSE(f.FelkeszCikkLetrehozas(hamis.get(), false, {}, hiba));
    EXPECT_TRUE(f.Naplo.contains(QStringLiteral("      Átverés....")));

    // A cut article takes the base's data; its statistics code only when
    // the base has one.
    auto vagott = cikk(QStringLiteral("FK0201-0007-07-V"));
    // Drops the two articles posted above, so that the first entry is the cut article.
    Kuldott.clear();
    EXPECT_TRUE(f.FelkeszCikkLetrehozas(vagott.get(), true, QStringLiteral("ALAP"), hiba)) << hiba.toStdString();
    ASSERT_EQ(Kuldott.size(), 1);
    // The base's numbers 4819, 3 and 702 are sent as strings while ck_suly stays a number, and "
    // T1 " arrives trimmed. The value ck_cksp_fontosag is not in the base's reply.
    for (const char* resz : {R"("ck_cikkcs":"PAP")", R"("ck_btoszj":"4819")", R"("ck_mee":"3")", R"("ck_szallfksz":"454")",
                             R"("ck_euimpfksz":"456")", R"("ck_suly":80)", R"("ck_stcode":"702")", R"("ck_termkonyv":"T1")",
                             R"("ck_cksp_fontosag":"1")"})
        EXPECT_TRUE(Kuldott[0].contains(QString::fromUtf8(resz))) << resz << "\n" << Kuldott[0].toStdString();
    auto nincsAlap = cikk(QStringLiteral("FK0201-0007-07-W"));
    EXPECT_FALSE(f.FelkeszCikkLetrehozas(nincsAlap.get(), true, QStringLiteral("NINCS"), hiba));
    // An unknown base stops the creation before the POST, so the cut article above remains the
    // only one sent.
    EXPECT_EQ(Kuldott.size(), 1);
}

}  // namespace

}  // namespace test_vqnxcikkszamfeladas
