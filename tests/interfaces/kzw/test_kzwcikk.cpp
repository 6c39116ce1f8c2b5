// The engine's article prices for costing, the picked article and the local
// article record, on the test server with the loopback engine; the article
// window driven offscreen; the hooks of the lower forms reach the link after
// the start-up.
#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/kzw/kzwinit.h"
#include "interfaces/kzw/tervixapi.kzw.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/gui/dialogs.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace test_kzwcikk {

using namespace TervixAPI::KZW;

namespace {

// The prefix is used twice, for the address in the link's settings and for the pages registered by
// Answer. Both must stay equal, otherwise a request would miss its registered reply.
const QString Engine = QStringLiteral("/vqzrttervix/engine/");

// Builds a reply with one article. The price rows are pasted raw between the brackets of ckbesz,
// so an empty string gives an article with an empty supplier list. The settlement price defaults
// to 100, a value that none of the price rows below use, so a result of 100 shows that the
// fallback was taken.
QByteArray Article(const char* prices, double elszar = 100)
{
    return QStringLiteral(R"([{"cikk":[{"ck_code":"PAP-1","ck_name":"Papír","ck_elszar":%1,"ckbesz":[%2]}]}])")
        .arg(elszar)
        .arg(QString::fromLatin1(prices))
        .toUtf8();
}

// Joins the test database with a loopback engine. Settings and hooks are global state, so SetUp
// fills them and TearDown clears them around each test.
class KzwArticles : public tvxtest::BusinessSuite {
protected:
    // This static method hides the one of the base class, so the base version has to be called
    // explicitly, and first, because the insert below needs its connection.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The update on conflict forces the rate to 390 even when the currency row already exists.
        // The price tests count on it: 30 EUR * 390 = 11700 Ft.
        Conn()->ExecSQL(QStringLiteral("insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 390)"
                                       " on conflict (dev) do update set arfolyam = 390"));
    }
    void SetUp() override
    {
        TKZWBeallitasok b;
        b.Url = FServer.Url(Engine);
        // The loopback server speaks HTTPS, so the link is given the test authority's certificate
        // to verify it against.
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        SetKZWBeallitasok(b);
        // Start-up fills InterfacesHooks, through which the later tests call the link.
        KZWInit::Initialization();
    }
    // The server goes away with the fixture object, while the settings and hooks are global.
    // Resetting them keeps a later test from calling an address that no longer answers.
    void TearDown() override
    {
        SetKZWBeallitasok({});
        InterfacesHooks = TInterfacesHooks{};
    }
    // Registers the reply by path alone; the query string is checked separately through
    // LastTarget. The body is captured by value because the handler runs after this method has
    // returned. A second call for the same page replaces the reply, which tests use to change the
    // engine's answer midway.
    void Answer(const QString& page, const QByteArray& body)
    {
        FServer.Handle("GET", (Engine + page).toUtf8(), [body](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(200, body, "application/json");
        });
    }

    // Path and query of the newest request. The empty check is needed because last() must not be
    // called on an empty list; a missing request then shows up as a failed comparison.
    QByteArray LastTarget() const { return FServer.Requests().isEmpty() ? QByteArray() : FServer.Requests().last().Target; }

    // GoogleTest builds a new fixture object for each test, so the request list starts empty and
    // counts from one test do not leak into the next.
    tvxtest::THttpsServer FServer;
};

// Two articles (the first with two price rows and a unit, the second
// inactive in phase 2), for the window.
const char* const TwoArticles = R"([{"cikk":[
  {"ck_code":"PAP-1","ck_name":"Papír","ck_fazis":"1","ck_type":1,"ck_status":"A","ck_w":700,"ck_h":1000,
   "ck_cksp_gsuly":130,"ck_mee":26,
   "ckbesz":[{"ckb_ugyfc":501,"ckb_ar":10,"ckb_deviza":"EUR","ckb_alapdar":3900},
             {"ckb_ugyfc":502,"ckb_ar":20,"ckb_deviza":"EUR","ckb_alapdar":7800}],
   "meec":[{"mc_to_code":26,"mc_mult":500}]}]},
 {"cikk":[{"ck_code":"KAR-2","ck_name":"Karton","ck_fazis":"2",
   "ckbesz":[{"ckb_ugyfc":503,"ckb_ar":5,"ckb_deviza":"HUF","ckb_alapdar":0}]}]}])";

// Runs without the fixture, since the start-up needs neither the server nor the database here.
// That also means no TearDown, so the hooks are cleared by hand.
TEST(KzwIndulas, TheLinkLogsItsRevisionLineAsADebugLine)
{
    // Buffering must be on before the start-up runs, or its line would not be in the list. The
    // list is copied before buffering is switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    KZWInit::Initialization();
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    InterfacesHooks = TInterfacesHooks{};
    // Exactly one line may match, so a start-up that logged twice would fail. The next check makes
    // sure the raw $Id keyword text does not get into the log.
    EXPECT_EQ(naplo.filter(QStringLiteral("[D] TervixAPI revision: tervixapi.kzw.cpp")).size(), 1)
        << naplo.join('\n').toStdString();
    EXPECT_TRUE(naplo.filter(QStringLiteral("$Id")).isEmpty());
}

TEST_F(KzwArticles, HighestPriceKeepsItsCurrency)
{
    // The first case takes the larger ckb_alapdar, 7800 over 3900, and reports HUF. In the second
    // ckb_alapdar is 0, so ckb_ar counts: 30 EUR is worth 30 * 390 = 11700 Ft and beats 9000 HUF,
    // although 30 is the smaller number. The last two have no usable price and fall back to the
    // settlement price of 100.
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
        // Starts from -1, which no case expects, so a call that returned true without setting the
        // price would be noticed.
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
    // XYZ has no row in the dev table, so the amount of 5 cannot be compared or converted; the
    // call returns false and names the currency.
    EXPECT_FALSE(KZW_Cikk_Lista::KZW_ArLekerdezes(QStringLiteral("PAP-1"), price, currency, error));
    EXPECT_EQ(error, u"Ismeretlen pénznem: XYZ");
    EXPECT_EQ(price, 0);
}

TEST_F(KzwArticles, PickedArticleAndItsPrice)
{
    // Fetches the article and fills rec from the data sets. A failing ASSERT inside the lambda
    // leaves just the lambda, so the checks after it would still run on the old content of rec.
    auto run = [this](const char* prices, TKZWCikkRecord& rec) {
        Answer(QStringLiteral("cikk2tervix.jsp"),
               QStringLiteral(R"([{"cikk":[{"ck_code":"PAP-1","ck_name":"Papír","ck_w":700,"ck_h":1000,)"
                              R"("ck_cksp_gsuly":130,"ck_mee":26,"ckbesz":[%1]}]}])")
                   .arg(QString::fromLatin1(prices))
                   .toUtf8());
        std::unique_ptr<TClientDataSet> ck, ar, me;
        QString error;
        ASSERT_TRUE(getKZW_Cikkek(QStringLiteral("PAP-1"), QString(), 1, 10, ck, ar, me, error));
        // CikkRekord reads the current row, so the cursor is placed on the article first.
        ck->First();
        KZW_Cikk_Lista::CikkRekord(ck.get(), ar.get(), rec);
    };
    TKZWCikkRecord rec;
    run(R"({"ckb_ar":10,"ckb_deviza":"EUR","ckb_alapdar":3900},{"ckb_ar":20,"ckb_deviza":"EUR","ckb_alapdar":7800})", rec);
    EXPECT_EQ(rec.Cikkszam, u"PAP-1");
    // Artipus comes from ck_mee, Suly from ck_cksp_gsuly and X from ck_w.
    EXPECT_EQ(rec.Artipus, 26);
    EXPECT_DOUBLE_EQ(rec.Suly, 130);
    EXPECT_DOUBLE_EQ(rec.X, 700);
    EXPECT_DOUBLE_EQ(rec.MaxAr, 7800);
    EXPECT_EQ(rec.MaxDeviza, u"HUF");
    // With every price at 0 the record keeps 0 and the currency of the supplier row, EUR.
    run(R"({"ckb_ar":0,"ckb_deviza":"EUR","ckb_alapdar":0})", rec);
    EXPECT_DOUBLE_EQ(rec.MaxAr, 0);
    EXPECT_EQ(rec.MaxDeviza, u"EUR");
    // Without data sets the article number and the currency are cleared, but the sizes of the
    // previous article remain. A caller that reuses a record must check Cikkszam before reading
    // the other fields.
    KZW_Cikk_Lista::CikkRekord(nullptr, nullptr, rec);
    EXPECT_TRUE(rec.Cikkszam.isEmpty());
    EXPECT_EQ(rec.MaxDeviza, u"");
    EXPECT_DOUBLE_EQ(rec.X, 700);   // left as it was
}

// The article number is the key: the second save finds the row and changes its name, so the count
// stays 1. The apostrophe and the semicolon must be stored as plain data and come back unchanged.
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

TEST_F(KzwArticles, ArticleWindowSearchesAndShowsTheCurrentArticlesDetails)
{
    Answer(QStringLiteral("cikk2tervix.jsp"), TwoArticles);
    // Created without an owner, so the unique_ptr alone deletes the form.
    std::unique_ptr<TfrmKZW_Cikk_Lista> f(CreateForm<TfrmKZW_Cikk_Lista>(nullptr));
    f->Init();
    f->Activate();
    EXPECT_EQ(f->Caption(), u"KZW Cikk (QCTEST)");
    // Opening the window gives a row limit of 5000, whereas TorlesClick at the end of this test
    // sets 50.
    EXPECT_EQ(f->seMennyit->Value(), 5000);
    EXPECT_FALSE(f->btnOk->isEnabled());
    EXPECT_FALSE(f->btnKeszlet->isEnabled());
    EXPECT_FALSE(f->deModositva->isEnabled());

    // One bound is wrong in each round. The second round sets Mettol back to a valid 1, so the
    // message about Mennyit is the one that must appear.
    for (auto [mettol, mennyit, uzenet] : {std::tuple{0, 10, "Mettől értéke legalább 1 kell legyen!"},
                                           std::tuple{1, 0, "Mennyit értéke legalább 1 kell legyen!"}}) {
        f->seMettol->SetValue(mettol);
        f->seMennyit->SetValue(mennyit);
        TDialogScript s;
        // The answer is scripted before the click, because the message box is modal and StartClick
        // does not return until it is closed.
        s.Expect(QString::fromUtf8(uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        f->StartClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Neither opening the window nor the two refused searches may have reached the engine.
    EXPECT_TRUE(FServer.Requests().isEmpty());

    // The date goes only while its box is ticked; Enter in a filter starts.
    f->seMettol->SetValue(3);
    f->seMennyit->SetValue(20);
    // The surrounding blanks must be trimmed: the request carries ck_code=PAP.
    f->edCikkszam->SetText(QStringLiteral(" PAP "));
    f->deModositva->SetDate(QDate(2026, 3, 4));
    f->StartClick();
    EXPECT_TRUE(LastTarget().contains("cikk2tervix.jsp?ck_code=PAP&shownumber=20&startat=3&")) << LastTarget().data();
    // Ticking the box enables the date editor and adds the date to the request as year/month/day
    // with leading zeros, so 4 March 2026 goes out as 2026/03/04.
    f->cbModositva->setChecked(true);
    EXPECT_TRUE(f->deModositva->isEnabled());
    int key = Qt::Key_Return;
    f->edCikkszam->OnKeyDown(f->edCikkszam, key, Qt::NoModifier);
    EXPECT_TRUE(LastTarget().contains("&ck_mdat=2026/03/04&")) << LastTarget().data();
    // The request count is taken before Shift+Enter, which must not start a search. The key is set
    // again for that press, so it does not depend on what the first handler left in the variable.
    const qsizetype hivasok = FServer.Requests().size();
    key = Qt::Key_Return;
    f->edCikkszam->OnKeyDown(f->edCikkszam, key, Qt::ShiftModifier);
    EXPECT_EQ(FServer.Requests().size(), hivasok);

    EXPECT_EQ(f->lblSorok->text(), u"2 bejegyzés");
    // After a search the first row is current, and the buttons that need an article become
    // enabled.
    EXPECT_EQ(f->SelectedKey(), u"PAP-1");
    EXPECT_TRUE(f->btnOk->isEnabled());
    EXPECT_TRUE(f->btnKeszlet->isEnabled());
    // the article number at least 70 pixels wide, wider when its longest number needs it
    EXPECT_GE(f->tvCikk->GetColumnByFieldName(QStringLiteral("ck_code"))->Width(), 70);
    EXPECT_EQ(f->tvCikk->GetColumnByFieldName(QStringLiteral("ck_name"))->Width(), 240);
    // A hidden field may either have no column at all or an invisible one; both are accepted.
    for (const char* rejtett : {"ck_type", "ck_status"}) {
        const TcxGridDBColumn* c = f->tvCikk->GetColumnByFieldName(QString::fromLatin1(rejtett));
        EXPECT_TRUE(!c || !c->Visible()) << rejtett;
    }
    const TcxGridDBColumn* ugyfc = f->tvArak->GetColumnByFieldName(QStringLiteral("ckb_ugyfc"));
    EXPECT_TRUE(!ugyfc || !ugyfc->Visible());
    // The prices and units follow the current article.
    EXPECT_EQ(f->cdCKBESZ->RecordCount(), 2);
    EXPECT_EQ(f->cdMEEC->RecordCount(), 1);
    TKZWCikkRecord r;
    f->SelectedRecord(r);
    EXPECT_EQ(r.Cikkszam, u"PAP-1");
    EXPECT_DOUBLE_EQ(r.MaxAr, 7800);
    EXPECT_EQ(r.MaxDeviza, u"HUF");
    // Moving the cursor is enough to switch the details. KAR-2 has one price row and no meec list,
    // so the unit set must be empty instead of keeping the row of PAP-1. Its ckb_alapdar is 0, so
    // the highest price is its ckb_ar, 5.
    f->cdCIKK->Next();
    EXPECT_EQ(f->cdCKBESZ->RecordCount(), 1);
    EXPECT_EQ(f->cdMEEC->RecordCount(), 0);
    f->SelectedRecord(r);
    EXPECT_EQ(r.Cikkszam, u"KAR-2");
    EXPECT_DOUBLE_EQ(r.MaxAr, 5);

    // A failed search empties the window and says why.
    Answer(QStringLiteral("cikk2tervix.jsp"), "[]");
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Sikertelen adatlekérés:\nNincs a feltételeknek megfelelő adat!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        f->StartClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The data set itself is gone after a failed search, not merely empty, so code using cdCIKK
    // has to test it first. SelectedKey copes with that and returns an empty string.
    EXPECT_FALSE(f->cdCIKK);
    EXPECT_TRUE(f->SelectedKey().isEmpty());
    EXPECT_FALSE(f->btnOk->isEnabled());
    EXPECT_TRUE(f->lblSorok->text().isEmpty());
    // The window must accept input again after the error, so the user can correct the filter.
    EXPECT_TRUE(f->isEnabled());

    f->TorlesClick();
    EXPECT_EQ(f->seMettol->Value(), 1);
    EXPECT_EQ(f->seMennyit->Value(), 50);
    EXPECT_TRUE(f->edCikkszam->Text().isEmpty());
    EXPECT_FALSE(f->cbModositva->isChecked());
    EXPECT_FALSE(f->deModositva->isEnabled());
    EXPECT_FALSE(f->deModositva->Date().isValid());
}

TEST_F(KzwArticles, ArticleGroupTreeSearchesItsCodes)
{
    // The rows go in before the form is created, because the tree is already filled when the test
    // first looks at it. Parent '-1' marks a root; AB1 names AB as its parent and hangs below it.
    Conn()->ExecSQL(QStringLiteral("insert into vqnx_cikkcsoport (jel, nev, parent) values"
                                   " ('AB', 'Papírok', '-1'), ('AB1', 'Ofszet', 'AB') on conflict do nothing"));
    Answer(QStringLiteral("cikk2tervix.jsp"), TwoArticles);
    std::unique_ptr<TfrmKZW_Cikk_Lista> f(CreateForm<TfrmKZW_Cikk_Lista>(nullptr));
    ASSERT_EQ(f->tlCsoportok->Count(), 1);
    TcxTreeListNode* ab = f->tlCsoportok->Root(0);
    EXPECT_EQ(ab->Texts(0), u"AB-Papírok");
    ASSERT_EQ(ab->Count(), 1);
    // CsoportDblClick takes no argument and works from the focused node, so the focus has to be
    // set first.
    ab->SetFocused(true);
    f->CsoportDblClick();
    // The group's code becomes a prefix filter, AB%, and the search starts at once. In the address
    // the percent sign must be encoded as %25.
    EXPECT_EQ(f->edCikkszam->Text(), u"AB%");
    EXPECT_TRUE(LastTarget().contains("cikk2tervix.jsp?ck_code=AB%25&")) << LastTarget().data();
    EXPECT_EQ(f->cdCIKK->RecordCount(), 2);
}

TEST_F(KzwArticles, PickerAsksForInactiveArticlesAndRecordsThePick)
{
    Answer(QStringLiteral("cikk2tervix.jsp"), TwoArticles);
    {
        std::unique_ptr<TfrmKZW_Cikk_Lista> f(CreateForm<TfrmKZW_Cikk_Lista>(nullptr));
        f->StartClick();
        // Phases 0, 1 and empty pass without a question, the others ask. The value 10 shows that
        // the whole text counts and not just its first character.
        const struct {
            const char* fazis;
            bool asks;
        } cases[] = {{"0", false}, {"1", false}, {"", false}, {"2", true}, {"10", true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fazis);
            f->cdCIKK->First();
            // The phase is changed in the loaded data set, so all cases run on one search.
            f->cdCIKK->Edit();
            f->cdCIKK->FieldByName(QStringLiteral("ck_fazis"))->SetAsString(QString::fromLatin1(c.fazis));
            f->cdCIKK->Post();
            // Cleared in each round, otherwise the mrOk of an earlier case would still stand when
            // the question is answered with Nem. That answer must leave mrNone, which keeps the
            // picker open.
            f->SetModalResult(mrNone);
            TDialogScript s;
            if (c.asks)
                s.Expect(QStringLiteral("Nem aktív cikk! Folytatja?"), QStringLiteral("Nem"), TDialogScript::Exact);
            f->OkClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(f->ModalResult(), c.asks ? mrNone : mrOk);
        }
    }

    // Through the costing editor's hook: the filter is set, nothing is
    // asked before START; the pick reaches the caller and the local table.
    TKZWCikkRecord cikk;
    cikk.Cikkszam = QStringLiteral("KAR");
    TDialogScript s;
    const qsizetype hivasok = FServer.Requests().size();
    // Runs while the hook is inside its modal call. As a picker the window hides its close button
    // and offers OK.
    s.ExpectForm(QStringLiteral("TfrmKZW_Cikk_Lista"), [this, hivasok](TForm* w) {
        auto* f = static_cast<TfrmKZW_Cikk_Lista*>(w);
        EXPECT_EQ(f->edCikkszam->Text(), u"KAR");
        EXPECT_TRUE(f->btnBezaras->isHidden());
        EXPECT_FALSE(f->btnOk->isHidden());
        EXPECT_EQ(FServer.Requests().size(), hivasok);
        f->StartClick();
        // Moves off the first row, so the result proves that the current row is picked. The script
        // returns mrOk itself without going through OkClick, so phase 2 of KAR-2 raises no
        // question here.
        f->cdCIKK->Locate(QStringLiteral("ck_code"), QStringLiteral("KAR-2"));
        return TModalResult(mrOk);
    });
    ASSERT_TRUE(InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc(cikk, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(cikk.Cikkszam, u"KAR-2");
    EXPECT_EQ(cikk.Nev, u"Karton");
    // The hook also stored the picked article in the local table, under the name shown by the
    // engine.
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("select vqnxct_nev from vqnx_cikktorzs where vqnxct_cikkszam = 'KAR-2'"))
                  .toString(),
              u"Karton");

    // The paper editor's and the ink list's hooks take the same pick.
    TDialogScript s2;
    s2.ExpectForm(QStringLiteral("TfrmKZW_Cikk_Lista"), [](TForm* w) {
        static_cast<TfrmKZW_Cikk_Lista*>(w)->StartClick();
        return TModalResult(mrOk);
    });
    // The expectations are met in order: the first window belongs to the paper editor's hook, this
    // one to the ink list's hook, and it is cancelled.
    s2.ExpectForm(QStringLiteral("TfrmKZW_Cikk_Lista"), QStringLiteral("btnMegsem"));
    SetPapir::TKZWCikk papir;
    ASSERT_TRUE(InterfacesHooks.SetPapirKZWCikkValasztasProc(QStringLiteral("PAP"), papir));
    EXPECT_EQ(papir.Cikkszam, u"PAP-1");
    EXPECT_EQ(papir.Artipus, 26);
    EXPECT_DOUBLE_EQ(papir.Y, 1000);
    EXPECT_DOUBLE_EQ(papir.MaxAr, 7800);
    // The x is a marker: after a cancelled pick the hook returns false and must leave the caller's
    // code untouched.
    QString kod = QStringLiteral("x"), nev;
    EXPECT_FALSE(InterfacesHooks.KZWCikkKeresesProc(QStringLiteral("PAP"), kod, nev));
    EXPECT_EQ(kod, u"x");
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
}

TEST_F(KzwArticles, ArticleWindowStockAndHighestPrice)
{
    Answer(QStringLiteral("cikk2tervix.jsp"), TwoArticles);
    std::unique_ptr<TfrmKZW_Cikk_Lista> f(CreateForm<TfrmKZW_Cikk_Lista>(nullptr));
    f->StartClick();
    {
        TDialogScript s;
        // The larger of 3900 and 7800 is shown with a space between the thousands, and the error
        // part stays empty on success.
        s.Expect(QStringLiteral("Eredmény: True\nCikkszám: PAP-1\nMax ár: 7 800\nDevJel: HUF\nHiba: "),
                 QStringLiteral("OK"), TDialogScript::Exact);
        f->MaxArClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Stock comes from a page of its own. An empty list leads to a message and opens no window.
    FServer.Handle("GET", (Engine + QStringLiteral("keszl2tervix.jsp")).toUtf8(), [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, "[]", "application/json");
    });
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Nincs a feltételeknek megfelelő adat!"), QStringLiteral("OK"));
        f->KeszletClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The article number is taken from the current row, and the request asks for the first 100
    // rows.
    EXPECT_TRUE(LastTarget().contains("keszl2tervix.jsp?ck_code=PAP-1&startat=1&shownumber=100&")) << LastTarget().data();
    FServer.Handle("GET", (Engine + QStringLiteral("keszl2tervix.jsp")).toUtf8(), [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, R"([{"rakt_code":1,"rakt_name":"Fő","ck_code":"PAP-1","rakt_menny":12}])",
                                          "application/json");
    });
    TDialogScript s;
    // With at least one stock row the result opens in the general query window, whose data source
    // then holds the engine's row.
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [](TForm* w) {
        auto* k = static_cast<TTervixSQLFuttatasForm*>(w);
        EXPECT_EQ(k->Caption(), u"KZW Cikk készlet");
        EXPECT_EQ(k->ElemzoGrid1->GridNev(), u"KZW_CikkKeszletLista");
        EXPECT_EQ(k->SQLSource->DataSet()->RecordCount(), 1);
        return TModalResult(mrCancel);
    });
    f->KeszletClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(KzwArticles, PartnerHooksReachTheEngine)
{
    Answer(QStringLiteral("wstartlst_json.jsp"),
           R"({"success":1,"sorok_szama":1,"ugyf":[{"uf_code":9001,"uf_name":"Alfa Zrt.","uf_city":"Budapest"}]})");
    QMap<QString, QString> u;
    QString error;
    // The hook returns the partner's fields keyed by the engine's field names, and tvximport_id
    // must not be among them.
    ASSERT_TRUE(InterfacesHooks.KZWUgyfelLekeresProc(9001, u, error)) << error.toStdString();
    EXPECT_EQ(u.value(QStringLiteral("uf_name")), u"Alfa Zrt.");
    EXPECT_EQ(u.value(QStringLiteral("uf_city")), u"Budapest");
    EXPECT_FALSE(u.contains(QStringLiteral("tvximport_id")));
    EXPECT_TRUE(FServer.Requests().last().Target.contains("&uf_code=9001&"));

    TClientDataSet ds;
    // This hook fills a data set owned by the caller, here one on the stack.
    ASSERT_TRUE(InterfacesHooks.getKZWUgyfelNevProc(QStringLiteral("Alfa"), &ds, error));
    EXPECT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("uf_name"))->AsString(), u"Alfa Zrt.");
    // Each line of the field list has four parts separated by semicolons: field name, path in the
    // reply, type and title.
    EXPECT_TRUE(InterfacesHooks.KZWPartnerMezokProc().startsWith(u"uf_code;ugyf[x].uf_code;int;Partner kód\n"));

    // The engine reports success even when it finds nobody. Zero rows must still make the lookup
    // return false, with the code asked for in the message.
    Answer(QStringLiteral("wstartlst_json.jsp"), R"({"success":1,"sorok_szama":0})");
    EXPECT_FALSE(InterfacesHooks.KZWUgyfelLekeresProc(9002, u, error));
    EXPECT_EQ(error, u"A(z) 9002 kódú partner nincs a KZW rendszerben.");
}

}  // namespace

}  // namespace test_kzwcikk
