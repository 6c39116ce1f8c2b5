// The engine's article prices for costing, the picked article and the local
// article record, on the test server with the loopback engine; the hooks of
// the lower forms reach the link after the start-up.
#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/kzw/kzwinit.h"
#include "interfaces/kzw/tervixapi.kzw.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <gtest/gtest.h>

using namespace TervixAPI::KZW;

namespace {

const QString Engine = QStringLiteral("/vqzrttervix/engine/");

QByteArray Article(const char* prices, double elszar = 100)
{
    return QStringLiteral(R"([{"cikk":[{"ck_code":"PAP-1","ck_name":"Papír","ck_elszar":%1,"ckbesz":[%2]}]}])")
        .arg(elszar)
        .arg(QString::fromLatin1(prices))
        .toUtf8();
}

class KzwArticles : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Conn()->ExecSQL(QStringLiteral("insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 390)"
                                       " on conflict (dev) do update set arfolyam = 390"));
    }
    void SetUp() override
    {
        TKZWBeallitasok b;
        b.Url = FServer.Url(Engine);
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        SetKZWBeallitasok(b);
        KZWInit::Initialization();
    }
    void TearDown() override
    {
        SetKZWBeallitasok({});
        InterfacesHooks = TInterfacesHooks{};
    }
    void Answer(const QString& page, const QByteArray& body)
    {
        FServer.Handle("GET", (Engine + page).toUtf8(), [body](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, body, "application/json");
        });
    }

    tvxtest::THttpsServer FServer;
};

TEST_F(KzwArticles, HighestPriceKeepsItsCurrency)
{
    const struct {
        const char* name;
        const char* prices;
        double price;
        const char* currency;
    } cases[] = {
        {"base-currency prices win", R"({"ckb_ar":10,"ckb_deviza":"EUR","ckb_alapdar":3900},{"ckb_ar":20,"ckb_deviza":"EUR","ckb_alapdar":7800})",
         7800, "HUF"},
        {"a euro price stays in euros", R"({"ckb_ar":30,"ckb_deviza":"EUR","ckb_alapdar":0},{"ckb_ar":9000,"ckb_deviza":"HUF","ckb_alapdar":0})",
         30, "EUR"},
        {"no price: the settlement price", R"({"ckb_ar":0,"ckb_deviza":"EUR","ckb_alapdar":0})", 100, "HUF"},
        {"no supplier row", "", 100, "HUF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(QStringLiteral("cikk2tervix.jsp"), Article(c.prices));
        double price = -1;
        QString currency, error;
        ASSERT_TRUE(KZW_Cikk_Lista::KZW_ArLekerdezes(QStringLiteral("PAP-1"), price, currency, error))
            << error.toStdString();
        EXPECT_DOUBLE_EQ(price, c.price);
        EXPECT_EQ(currency, QString::fromLatin1(c.currency));
    }
    // The costing side converts by the rate: 30 EUR are 11 700 Ft, not 30.
    Answer(QStringLiteral("cikk2tervix.jsp"), Article(R"({"ckb_ar":30,"ckb_deviza":"EUR","ckb_alapdar":0})"));
    double ft = 0;
    ASSERT_TRUE(SetPapir::KZWArForintban(QStringLiteral("PAP-1"), ft));
    EXPECT_DOUBLE_EQ(ft, 11700);

    // A currency without a rate is an error, not a price.
    Answer(QStringLiteral("cikk2tervix.jsp"), Article(R"({"ckb_ar":5,"ckb_deviza":"XYZ","ckb_alapdar":0})"));
    double price = 0;
    QString currency, error;
    EXPECT_FALSE(KZW_Cikk_Lista::KZW_ArLekerdezes(QStringLiteral("PAP-1"), price, currency, error));
    EXPECT_EQ(error, u"Ismeretlen pénznem: XYZ");
    EXPECT_EQ(price, 0);
}

TEST_F(KzwArticles, PickedArticleAndItsPrice)
{
    auto run = [this](const char* prices, TKZWCikkRecord& rec) {
        Answer(QStringLiteral("cikk2tervix.jsp"),
               QStringLiteral(R"([{"cikk":[{"ck_code":"PAP-1","ck_name":"Papír","ck_w":700,"ck_h":1000,)"
                              R"("ck_cksp_gsuly":130,"ck_mee":26,"ckbesz":[%1]}]}])")
                   .arg(QString::fromLatin1(prices))
                   .toUtf8());
        std::unique_ptr<TClientDataSet> ck, ar, me;
        QString error;
        ASSERT_TRUE(getKZW_Cikkek(QStringLiteral("PAP-1"), QString(), 1, 10, ck, ar, me, error));
        ck->First();
        KZW_Cikk_Lista::CikkRekord(ck.get(), ar.get(), rec);
    };
    TKZWCikkRecord rec;
    run(R"({"ckb_ar":10,"ckb_deviza":"EUR","ckb_alapdar":3900},{"ckb_ar":20,"ckb_deviza":"EUR","ckb_alapdar":7800})", rec);
    EXPECT_EQ(rec.Cikkszam, u"PAP-1");
    EXPECT_EQ(rec.Artipus, 26);
    EXPECT_DOUBLE_EQ(rec.Suly, 130);
    EXPECT_DOUBLE_EQ(rec.X, 700);
    EXPECT_DOUBLE_EQ(rec.MaxAr, 7800);
    EXPECT_EQ(rec.MaxDeviza, u"HUF");
    run(R"({"ckb_ar":0,"ckb_deviza":"EUR","ckb_alapdar":0})", rec);
    EXPECT_DOUBLE_EQ(rec.MaxAr, 0);
    EXPECT_EQ(rec.MaxDeviza, u"EUR");
    KZW_Cikk_Lista::CikkRekord(nullptr, nullptr, rec);
    EXPECT_TRUE(rec.Cikkszam.isEmpty());
    EXPECT_EQ(rec.MaxDeviza, u"");
    EXPECT_DOUBLE_EQ(rec.X, 700);   // left as it was
}

TEST_F(KzwArticles, OwnTableInsertsOnceAndRenames)
{
    EXPECT_TRUE(KZW_Cikk_Lista::SaveToOwnTable(QStringLiteral("O'NEIL-1"), QStringLiteral("Első név")));
    EXPECT_TRUE(KZW_Cikk_Lista::SaveToOwnTable(QStringLiteral("O'NEIL-1"), QStringLiteral("Új név; drop table x")));
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select count(*) from vqnx_cikktorzs where vqnxct_cikkszam = $1"),
                                 {QStringLiteral("O'NEIL-1")}).toInt(),
              1);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select vqnxct_nev from vqnx_cikktorzs where vqnxct_cikkszam = $1"),
                                 {QStringLiteral("O'NEIL-1")}).toString(),
              u"Új név; drop table x");
}

TEST_F(KzwArticles, PartnerHooksReachTheEngine)
{
    Answer(QStringLiteral("wstartlst_json.jsp"),
           R"({"success":1,"sorok_szama":1,"ugyf":[{"uf_code":9001,"uf_name":"Alfa Zrt.","uf_city":"Budapest"}]})");
    QMap<QString, QString> u;
    QString error;
    ASSERT_TRUE(InterfacesHooks.KZWUgyfelLekeresProc(9001, u, error)) << error.toStdString();
    EXPECT_EQ(u.value(QStringLiteral("uf_name")), u"Alfa Zrt.");
    EXPECT_EQ(u.value(QStringLiteral("uf_city")), u"Budapest");
    EXPECT_FALSE(u.contains(QStringLiteral("tvximport_id")));
    EXPECT_TRUE(FServer.Requests().last().Target.contains("&uf_code=9001&"));

    TClientDataSet ds;
    ASSERT_TRUE(InterfacesHooks.getKZWUgyfelNevProc(QStringLiteral("Alfa"), &ds, error));
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("uf_name"))->AsString(), u"Alfa Zrt.");
    EXPECT_TRUE(InterfacesHooks.KZWPartnerMezokProc().startsWith(u"uf_code;ugyf[x].uf_code;int;Partner kód\n"));

    Answer(QStringLiteral("wstartlst_json.jsp"), R"({"success":1,"sorok_szama":0})");
    EXPECT_FALSE(InterfacesHooks.KZWUgyfelLekeresProc(9002, u, error));
    EXPECT_EQ(error, u"A(z) 9002 kódú partner nincs a KZW rendszerben.");
}

}  // namespace
