// The VQNX price refresh against the loopback customer engine: papers of
// head parts, pass-through papers, inks, built-in articles and material rows
// in forints, in one transaction, with one question for the failures.
#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtagbacikk.h"

#include "editions/editionsinit.h"
#include "hooks/interfaceshooks.h"
#include "framework/tervixquery.h"
#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/kzw/kzwinit.h"
#include "platform/db/fields.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"
#include "costing/parts/ujszitatag.h"
#include "platform/db/clientdataset.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace test_vqnxarfrissites {

namespace {

// The server address in the settings and the handler's route are both built from this path; they
// have to agree for a request to find its reply.
const QString Engine = QStringLiteral("/vqzrttervix/engine/");

// Each test runs the price code against a local HTTPS server that stands for the engine, with one
// calculation, 2101, of three parts. SetUp fills the tables and the hooks; Arak() shows what is
// stored and Kerdezett what was asked.
class VqnxArak : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // The deletes come first so that rows left under 2101 do not clash with the inserts. Parts
        // 4101 and 4102 form one chain with 4101 at its head; 4103 is a head without paper. Every
        // price starts at 1, so a refreshed one stands out, and the euro is forced to 390 even if
        // the currency row exists.
        Conn()->ExecSQL(QStringLiteral(
            "insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 390) on conflict (dev) do update set arfolyam = 390;"
            "delete from tag where munka = 2101; delete from munka where kod = 2101;"
            "insert into munka (kod, pld, ajanlat, taska, cim) values (2101, 1000, 0, 0, 'Árak');"
            "insert into tag (kod, munka, tag_masterkod, tag_parent, tag_sorrend, cikkszam, tag_ateresztocikkszam,"
            " papirar, papirar2) values (4101, 2101, 4101, -1, 100, 'PAP-1', 'PAP-2', 1, 1),"
            " (4102, 2101, 4101, 4101, 99, 'PAP-1', null, 1, 1), (4103, 2101, 4103, -1, 100, null, null, 1, 1);"
            "insert into partszin (id, szin, vqnx_kzwcikkszam) values (4201, 'Cián', 'FES-1') on conflict do nothing;"
            "insert into szitatag (tag, nev, partszin_kod, festekar) values (4103, 'Cián', 4201, 1);"
            "insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_cikkszam, tagba_ar) values"
            " (4101, 1, 'BE-1', 1), (4101, 2, 'GY-A', 1), (4103, 1, 'BE-2', 1);"
            "insert into tagktg (kod, nev, muvelet, vqnx_cikkszam, ar) values (4103, 'Fólia', 7, 'ANY-1', 1),"
            " (4103, 'Üres', 7, '', 1), (4103, 'Művelet', 1, 'ANY-1', 1);"));
        TervixAPI::KZW::TKZWBeallitasok b;
        b.Url = FServer.Url(Engine);
        // The link speaks HTTPS to a server whose certificate comes from the test CA, so that CA
        // has to be named here.
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        TervixAPI::KZW::SetKZWBeallitasok(b);
        // Run for each test, as TearDown empties InterfacesHooks, through which the tests call the
        // refresh.
        KZWInit::Initialization();
        EditionsInit::Initialization();
        // Settlement prices by article; BE-2 is unknown to the engine.
        FServer.Handle("GET", (Engine + QStringLiteral("cikk2tervix.jsp")).toUtf8(), [this](const tvxtest::THttpsRequest& r) {
            const QString kod = QUrlQuery(QUrl(QString::fromUtf8(r.Target)).query()).queryItemValue(QStringLiteral("ck_code"));
            // Noted before the article is looked up, so that unknown articles are in the list too.
            Kerdezett << kod;
            // PAP-2 has a settlement price of 0, and its price comes from the supplier row
            // instead: 2 EUR at 390 is 780.
            const QMap<QString, QString> arak{{"PAP-1", R"("ck_elszar":200)"},
                                              {"PAP-2", R"("ck_elszar":0,"ckbesz":[{"ckb_ar":2,"ckb_deviza":"EUR","ckb_alapdar":0}])"},
                                              {"FES-1", R"("ck_elszar":5000)"},
                                              {"BE-1", R"("ck_elszar":30)"},
                                              {"ANY-1", R"("ck_elszar":7.5)"}};
            // An unknown article is answered with status 200 and an empty array, so the failure in
            // the tests is missing data and not a failed request.
            if (!arak.contains(kod))
                return tvxtest::THttpsReply::Text(200, "[]", "application/json");
            return tvxtest::THttpsReply::Text(
                200, QStringLiteral(R"([{"cikk":[{"ck_code":"%1",%2}]}])").arg(kod, arak.value(kod)).toUtf8(),
                "application/json");
        });
    }
    void TearDown() override
    {
        VQNXData::FreeGlobal();
        TervixAPI::KZW::SetKZWBeallitasok({});
        InterfacesHooks = TInterfacesHooks{};
        tvxtest::BusinessSuite::TearDown();
    }
    QStringList Arak() const
    {
        // The rows are sorted as text, so the result does not depend on the order in which the
        // tables were filled or updated.
        return Db().QueryRows(QStringLiteral(
            "select 'tag ' || kod || ' ' || papirar || ' ' || papirar2 from tag where munka = 2101"
            " union all select 'festék ' || festekar from szitatag where tag = 4103"
            " union all select 'beépülő ' || tagba_cikkszam || ' ' || tagba_ar from tagbeepulo b join tag t on t.kod = b.tagba_tag"
            " where t.munka = 2101 union all select 'anyag ' || nev || ' ' || ar from tagktg where kod = 4103 order by 1"));
    }

    tvxtest::THttpsServer FServer;
    QStringList Kerdezett;
};

TEST_F(VqnxArak, RefreshesInForintsAndAsksOnceForTheFailures)
{
    const QStringList elotte = Arak();
    const QString kerdes = QStringLiteral("A lekérdezés nem sikerült! Hiba: Nincs a feltételeknek megfelelő adat!\n"
                                          "Cikkszám: BE-2\n\nMenti a többi frissített árat?");
    {
        TDialogScript s;
        s.Expect(kerdes, QStringLiteral("Nem"), TDialogScript::Exact);
        InterfacesHooks.KZWArakFrissiteseProc(2101);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Answering no drops the prices that were fetched without trouble too, and leaves no
    // transaction open.
    EXPECT_EQ(Arak(), elotte);
    EXPECT_FALSE(Conn()->InTransaction());
    // Later steps and other kinds of built-in items are never asked.
    EXPECT_EQ(Kerdezett, (QStringList{"PAP-1", "PAP-2", "BE-1", "FES-1", "BE-2", "ANY-1"}));

    TDialogScript s;
    s.Expect(kerdes, QStringLiteral("Igen"), TDialogScript::Exact);
    InterfacesHooks.KZWArakFrissiteseProc(2101);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // BE-2 failed and keeps 1. GY-A, the operation row, the row without an article and the later
    // step 4102 keep 1 as they are not part of the refresh.
    EXPECT_EQ(Arak(), (QStringList{"anyag Fólia 7.5", "anyag Művelet 1", "anyag Üres 1", "beépülő BE-1 30",
                                   "beépülő BE-2 1", "beépülő GY-A 1", "festék 5000", "tag 4101 200 780",
                                   "tag 4102 1 1", "tag 4103 1 1"}));
}

TEST_F(VqnxArak, BuiltInArticleFromTheEngineInForints)
{
    auto tetel = [this] {
        return Db().QueryRows(QStringLiteral("select tagba_tipus || '|' || tagba_cikkszam || '|' || tagba_ar from tagbeepulo"
                                             " where tagba_tag = 4102 order by tagba_kod"));
    };
    TDialogScript s;
    // No article: refused; the price button without one opens the picker.
    s.ExpectForm(QStringLiteral("TVQNXTagBaCikkForm"), [](TForm* w) {
        auto* f = static_cast<TVQNXTagBaCikkForm*>(w);
        EXPECT_EQ(f->Caption(), u"Cikkszám");
        // Meets the message expected below, which is answered while this dialog is still open.
        f->OkClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        // With no article in the row this opens the picker scripted below; its result PAP-2 brings
        // the article and the price together.
        f->ArFrissitesClick();
        EXPECT_EQ(f->qBeepulo->FieldByName(QStringLiteral("tagba_cikkszam"))->AsString(), u"PAP-2");
        EXPECT_DOUBLE_EQ(f->qBeepulo->FieldByName(QStringLiteral("tagba_ar"))->AsFloat(), 780);   // 2 EUR at 390
        f->OkClick();
        return f->ModalResult();
    });
    s.Expect(QStringLiteral("Nincs cikkszám!"), QStringLiteral("OK"), TDialogScript::Exact);
    s.ExpectForm(QStringLiteral("TfrmKZW_Cikk_Lista"), [](TForm* w) {
        auto* p = static_cast<TfrmKZW_Cikk_Lista*>(w);
        p->edCikkszam->SetText(QStringLiteral("PAP-2"));
        p->StartClick();
        return TModalResult(mrOk);
    });
    // -1 adds a new row; part 4102 has no built-in items before this.
    ASSERT_TRUE(VQNXTagBaCikk::VQNXTagBaCikkSzerkesztes(4102, -1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(tetel(), QStringList{"1|PAP-2|780"});

    // The price asked again for the stored article; a failure keeps it.
    const QString kod = Db().QueryRows(QStringLiteral("select tagba_kod from tagbeepulo where tagba_tag = 4102")).first();
    // The stored price is still 780 here, so the refresh to 200 for PAP-1 can be seen.
    Conn()->ExecSQL(QStringLiteral("update tagbeepulo set tagba_cikkszam = 'PAP-1' where tagba_tag = 4102"));
    TDialogScript s2;
    s2.ExpectForm(QStringLiteral("TVQNXTagBaCikkForm"), [](TForm* w) {
        auto* f = static_cast<TVQNXTagBaCikkForm*>(w);
        f->ArFrissitesClick();
        // The failed request for BE-2 leaves the 200 of PAP-1 in place, and OK still stores the
        // new article with it.
        f->qBeepulo->FieldByName(QStringLiteral("tagba_cikkszam"))->SetAsString(QStringLiteral("BE-2"));
        f->ArFrissitesClick();
        f->OkClick();
        return f->ModalResult();
    });
    s2.Expect(QStringLiteral("A lekérdezés nem sikerült! Hiba: Nincs a feltételeknek megfelelő adat!"), QStringLiteral("OK"),
              TDialogScript::Exact);
    ASSERT_TRUE(VQNXTagBaCikk::VQNXTagBaCikkSzerkesztes(4102, kod.toInt()));
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
    EXPECT_EQ(tetel(), QStringList{"1|BE-2|200"});
}

TEST_F(VqnxArak, InkDialogTakesTheEnginesPriceInForints)
{
    // The ink list: FES-1 in forints, PAP-2 priced in euros, BE-2 unknown,
    // one ink without an article number.
    TClientDataSet festekek, sor;
    festekek.FieldDefs().Add(QStringLiteral("id"), ftInteger);
    festekek.FieldDefs().Add(QStringLiteral("vqnx_kzwcikkszam"), ftWideString, 30);
    festekek.CreateDataSet();
    for (auto [id, cikk] : {std::pair{1, "FES-1"}, {2, "PAP-2"}, {3, "BE-2"}, {4, ""}}) {
        festekek.Append();
        festekek.FieldByName(QStringLiteral("id"))->SetAsInteger(id);
        festekek.FieldByName(QStringLiteral("vqnx_kzwcikkszam"))->SetAsString(QString::fromUtf8(cikk));
        festekek.Post();
    }
    sor.FieldDefs().Add(QStringLiteral("partszin_kod"), ftInteger);
    sor.FieldDefs().Add(QStringLiteral("festekar"), ftFloat);
    sor.CreateDataSet();
    sor.Append();
    sor.FieldByName(QStringLiteral("festekar"))->SetAsFloat(1);
    sor.Post();
    // The cases work on one row in turn, so a price carries over: the 780 of case 2 is what the
    // two failures have to leave alone.
    struct TEset {
        int Festek;
        const char* Uzenet;
        double Ar;
    } esetek[] = {{1, "", 5000},
                  {2, "", 780},   // 2 EUR at 390
                  {3, "A lekérdezés nem sikerült! Hiba: Nincs a feltételeknek megfelelő adat!", 780},
                  {4, "A festékhez nincs cikkszám!", 780}};
    for (const TEset& e : esetek) {
        // The row is open for editing during the call, which sets the price in it; an empty return
        // means success.
        sor.Edit();
        sor.FieldByName(QStringLiteral("partszin_kod"))->SetAsInteger(e.Festek);
        EXPECT_EQ(UjSzitatag::ArFrissites(&sor, &festekek), QString::fromUtf8(e.Uzenet)) << e.Festek;
        sor.Post();
        EXPECT_DOUBLE_EQ(sor.FieldByName(QStringLiteral("festekar"))->AsFloat(), e.Ar) << e.Festek;
    }
}

}  // namespace

}  // namespace test_vqnxarfrissites
