// The article-number submission dialog against the loopback customer
// engine: the article records filled from the lines and the category, the
// check and creation run with its refusals, the documents and the order,
// test mode, and the job-bag editor's hooks reaching the dialog and the
// work-number query.
#include "interfaces/kzw/vqnxcikkszamfeladasform.h"

#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtermeklap.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/kzw/kzwinit.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/httpsserver.h"
#include "ui/frmgetvalue.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace test_vqnxcikkszamfeladasform {

namespace {

// Drives the submission dialog against an HTTPS server in the same process that plays the
// customer's engine, with the rows it needs seeded in the test database. The fixture registers the
// engine's pages, opens the job bag as a query and loads the dialog from it. Each test fills the
// calculation's article lines, calls the dialog's steps in the order check, documents, order, and
// then compares result rows, log and posted JSON. Ismert ties the two article pages together: a
// code the creation page accepts is reported as existing by the query page from then on.
const QString Engine = QStringLiteral("/vqzrttervix/engine/");

// One article-number line.
struct TSor {
    // Tipus sorts the lines: "sor" is a semi-finished article, "anyagsor" a material, "cim" the
    // finished product, and the empty one an operation. The texts are UTF-8 literals and have to
    // be converted as such.
    const char *Tipus, *Cikkszam, *Nev, *Me;
    // Felkesz ties a material or operation to the article with the same number. Raktar 0 means no
    // store and Alv 0 no subcontractor; any other Alv is a partner code seeded in SetUp.
    int Felkesz, Raktar, Alv;
    bool Vagott, Kesz, Nem;
};

class VqnxCikkszamFeladasForm : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // The keys are fixed, so rows left by an earlier run are deleted before the inserts. The
        // padded ' T1 ' and ' FT ' are deliberate data: the posted JSON is expected to hold "FT",
        // without the blanks. Partner 8203 has a null engine id and serves the refusal test, while
        // 2050 and 3100 have to turn up in the order and in the subcontractor's document.
        Conn()->ExecSQL(QStringLiteral(
            "delete from vqnxkateg where vqnxk_kod = 81; delete from taska where szam = 8101;"
            "delete from munka where kod = 8101; delete from partner where code in (8201, 8202, 8203);"
            "insert into vqnxkateg (vqnxk_kod, vqnxk_jel, vqnxk_nev, vqnxk_termek, ck_cikkcs, ck_cikkcs4,"
            " ck_szallfksz, ck_vevofksz, ck_expfksz, ck_impfksz, ck_euexpfksz, ck_euimpfksz, ck_termkonyv,"
            " ck_F_szallfksz, ck_F_vevofksz, ck_F_expfksz, ck_F_impfksz, ck_F_euexpfksz, ck_F_euimpfksz,"
            " ck_F_termkonyv) values (81, 'KB', 'Könyv', 0, 'KONYV', 'C4', '454', '311', '312', '455', '313',"
            " '456', ' T1 ', 'F454', 'F311', 'F312', 'F455', 'F313', 'F456', ' FT ');"
            "insert into partner (code, company, kulsokonyv_partner_kod, orszagtipus) values"
            " (8201, 'Megrendelő', 2050, 0), (8202, 'Alvállalkozó', 3100, 0), (8203, 'Nincs KZW', null, 0);"
            "insert into munka (kod, pld) values (8101, 1000);"
            "insert into taska (szam, cim, partner, cikkszam, vqnx_munkaszam, szallitas, dev, ear, rendszam,"
            " tas_vqnxbiztip) values (8101, 'Könyv', 8201, 'KB-0001', 'M-1', '2026-12-01', 'HUF', 12, 'R-1', 1);"));
        // The settings are process-wide, so they have to point at this fixture's server before the
        // dialog makes its first request. The CA file lets the client verify the server's test
        // certificate.
        TervixAPI::KZW::TKZWBeallitasok b;
        b.Url = FServer.Url(Engine);
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        TervixAPI::KZW::SetKZWBeallitasok(b);
        // The query page has three answers: a full record for ALAP, a bare name for a code in
        // Ismert, and an empty array for the rest, which the dialog takes as "no such article".
        FServer.Handle("GET", (Engine + QStringLiteral("cikk2tervix.jsp")).toUtf8(), [this](const tvxtest::THttpsRequest& r) {
            const QString kod =
                QUrlQuery(QUrl(QString::fromUtf8(r.Target)).query()).queryItemValue(QStringLiteral("ck_code"));
            // ALAP is answered without being in Ismert. Its ledger numbers A1 to A6 differ from
            // those of the category, so a posted "A1" can only have come from the base article.
            if (kod == u"ALAP")
                return tvxtest::THttpsReply::Text(
                    200, R"([{"cikk":[{"ck_code":"ALAP","ck_name":"Alap","ck_cikkcs":"PAP","ck_szallfksz":"A1",)"
                         R"("ck_vevofksz":"A2","ck_expfksz":"A3","ck_impfksz":"A4","ck_euexpfksz":"A5",)"
                         R"("ck_euimpfksz":"A6","ck_termkonyv":"AT","ck_stcode":702,"ck_mee":3,"ck_suly":80}]}])",
                    "application/json");
            if (!Ismert.contains(kod))
                return tvxtest::THttpsReply::Text(200, "[]", "application/json");
            return tvxtest::THttpsReply::Text(
                200, QStringLiteral(R"([{"cikk":[{"ck_code":"%1","ck_name":"Ismert %1"}]}])").arg(kod).toUtf8(),
                "application/json");
        });
        // The creation page notes each body before deciding on it, so a refused article is in
        // Kuldott as well.
        FServer.Handle("POST", (Engine + QStringLiteral("cikkfromtervix.jsp")).toUtf8(), [this](const tvxtest::THttpsRequest& r) {
            const QByteArray j = Json(r);
            Kuldott << QString::fromUtf8(j);
            // The key with its quotes, colon and opening quote is 11 characters long, so a is the
            // index of the first character of the code. For "ck_code":"F1" the next quote is two
            // characters on, and mid returns F1.
            const int a = j.indexOf("\"ck_code\":\"") + 11;
            const QString kod = QString::fromUtf8(j.mid(a, j.indexOf('"', a) - a));
            // The engine refuses inside an HTTP 200 answer, by a negative m2. HAMIS returns before
            // it can be added to Ismert, so it stays unknown.
            if (kod == u"HAMIS")
                return tvxtest::THttpsReply::Text(200, R"([{},{},{"m1":"HAMIS","m2":-99}])", "application/json");
            Ismert << kod;
            return tvxtest::THttpsReply::Text(200, R"([{},{},{"m1":"X","m2":1}])", "application/json");
        });
        // These pages accept every post with a positive m2; the tests look at what was sent to
        // them.
        for (const char* oldal : {"tetdfromtervix.jsp", "strkfromtervix.jsp", "dokujovahagy.jsp", "megrfromtervix.jsp"})
            FServer.Handle("POST", (Engine + QString::fromUtf8(oldal)).toUtf8(), [](const tvxtest::THttpsRequest&) {
                return tvxtest::THttpsReply::Text(200, R"([{},{},{"m1":"X","m2":1}])", "application/json");
            });
        // The dialog works on the caller's open query. The updating table is named before opening
        // because the last test posts the changed fields through this query into taska.
        Taska.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = 8101"), true,
                                      QStringLiteral("szam")));
        Taska->SetUpdatingTable(QStringLiteral("taska"));
        Taska->Open();
        F.reset(CreateForm<TVQNXCikkszamFeladasForm>(nullptr));
        F->Betoltes(8101, QStringLiteral("Könyv"), Taska.get());
    }
    void TearDown() override
    {
        // The dialog goes first because it was given the raw pointer of Taska. The global settings
        // are emptied after both, so that a later suite does not inherit this server's address.
        F.reset();
        Taska.reset();
        TervixAPI::KZW::SetKZWBeallitasok({});
        tvxtest::BusinessSuite::TearDown();
    }
    // Takes the JSON out of a form-encoded body. Splitting at '&' comes before the
    // percent-decoding, since an encoded '&' inside the JSON would otherwise cut the value in two.
    // A body without the field gives an empty array.
    static QByteArray Json(const tvxtest::THttpsRequest& r)
    {
        for (const QByteArray& p : r.Body.split('&'))
            if (p.startsWith("json="))
                return QByteArray::fromPercentEncoding(p.mid(5));
        return {};
    }
    // The JSON bodies posted to one page, in order.
    QList<QByteArray> Kuldesek(const char* Oldal) const
    {
        QList<QByteArray> l;
        // The server keeps its requests until ClearRequests, so a test that wants the posts of one
        // step clears them before that step.
        for (const auto& r : FServer.Requests())
            if (r.Method == "POST" && r.Target.contains(Oldal))
                l << Json(r);
        return l;
    }
    // The article-number lines in place of the calculation's.
    static void Sorok(std::initializer_list<TSor> Sorok)
    {
        // The lines live in a global dataset that outlasts the test, hence the emptying before
        // each fill.
        TClientDataSet* d = VQNXData::Global()->mdVQNXCikkszamok;
        d->EmptyDataSet();
        int kod = 0;
        for (const TSor& s : Sorok) {
            d->Append();
            const auto ir = [d](const char* n, const QVariant& v) { d->FieldByName(L(n))->SetAsVariant(v); };
            // Lines are numbered from 1 in list order, and the parent -1 keeps them all on the top
            // level.
            ir("kod", ++kod);
            ir("parentkod", -1);
            ir("tipus", QString::fromUtf8(s.Tipus));
            ir("cikkszam", QString::fromUtf8(s.Cikkszam));
            ir("nev", QString::fromUtf8(s.Nev));
            ir("me", QString::fromUtf8(s.Me));
            ir("felkeszszam", s.Felkesz);
            ir("raktar", s.Raktar);
            ir("ktghely", 4700);
            ir("alvkod", s.Alv);
            // The fraction shows the rounding: 500.4 has to reach the document as "alvktg":500.
            ir("alvar", s.Alv > 0 ? 500.4 : 0.0);
            ir("vagott", s.Vagott);
            ir("alapcikkszam", s.Vagott ? QStringLiteral("ALAP") : QString());
            ir("keszcikkszam", s.Kesz);
            ir("nemfeladott", s.Nem);
            // The sheet is 500 x 1000 with a weight of 80 per square metre: 0.5 m x 1 m x 80 g =
            // 40 g, which is the "ck_nettosuly":0.04 expected in kilograms.
            ir("x", 500.0);
            ir("y", 1000.0);
            ir("suly", 80.0);
            ir("mennyiseg", 1000.0);
            d->Post();
        }
    }
    // Flattens the dialog's result rows to "code: result" in dataset order. It moves the dataset's
    // cursor and leaves it at the end.
    QStringList Eredmenyek() const
    {
        QStringList l;
        for (F->mdCikkszamok->First(); !F->mdCikkszamok->Eof(); F->mdCikkszamok->Next())
            l << F->mdCikkszamok->FieldByName(L("ck_code"))->AsString() + L(": ")
                     + F->mdCikkszamok->FieldByName(L("eredmeny"))->AsString();
        return l;
    }
    // Searches for plain substrings, so a piece that spans several keys also fixes their order and
    // the way numbers are quoted. A failure prints the missing piece with the whole body.
    static void Tartalmaz(const QByteArray& Json, std::initializer_list<const char*> Reszek)
    {
        for (const char* r : Reszek)
            EXPECT_TRUE(Json.contains(r)) << r << "\n" << Json.toStdString();
    }

    tvxtest::THttpsServer FServer;
    // The codes the engine knows at the start: the paper and the job bag's own number. The
    // creation handler extends the list during a test.
    QStringList Ismert{QStringLiteral("PAP"), QStringLiteral("KB-0001")};
    QStringList Kuldott;
    std::unique_ptr<TTervixQuery> Taska;
    std::unique_ptr<TVQNXCikkszamFeladasForm> F;
};

// Eight lines give four result rows: F1 and F2, then KB-0001 twice. The operation, the materials
// and the line marked as not to submit get none. F1 is created before F2, which lists it as its
// material.
TEST_F(VqnxCikkszamFeladasForm, CreatesTheMissingArticlesFromTheLinesAndTheCategoryThenDocumentsAndOrder)
{
    // A printed semi-finished article, its operation and paper, a cut one
    // made by a subcontractor, one not to submit and the finished product.
    Sorok({{"sor", "F1", "Belív", "db", 1, 0, 0, false, false, false},
           {"", "M-NY", "Nyomás", "óra", 1, 0, 0, false, false, false},
           {"anyagsor", "PAP", "Papír", "ív", 1, 0, 0, false, false, false},
           {"sor", "F2", "Belív vágott", "ív", 2, 702, 8202, true, false, false},
           {"anyagsor", "F1", "Belív", "db", 2, 0, 0, false, false, false},
           {"sor", "NEM", "Nem feladott", "db", 3, 0, 0, false, false, true},
           {"cim", "KB-0001", "Könyv", "pld", 4, 0, 0, false, true, false},
           {"anyagsor", "F2", "Belív vágott", "ív", 4, 0, 0, false, false, false}});
    TDialogScript s;
    // With true the call also creates what is missing; with false it only checks. The log is
    // printed on failure because it tells where the run stopped.
    ASSERT_TRUE(F->DoCikkszamEllenorzesEsFeladas(true)) << F->Feladas.Naplo.join(u'\n').toStdString();
    EXPECT_EQ(Eredmenyek(), (QStringList{"F1: Sikeres létrehozás", "F2: Sikeres létrehozás",
                                         "KB-0001: Létező: Ismert KB-0001", "KB-0001: Létező: Ismert KB-0001"}));
    // Only F1 and F2 were unknown, so these are the only creations. The size is asserted because
    // the next checks index the list.
    ASSERT_EQ(Kuldott.size(), 2);
    // A semi-finished article: the category's F ledger numbers, store 701
    // for none, the unit's engine code, the sheet's net weight.
    Tartalmaz(Kuldott[0].toUtf8(), {R"("ck_code":"F1","ck_type":"0","ck_name":"Belív")", R"("ck_cikkcs":"KONYV")",
                                    R"("ck_cikkcs4":"C4")", R"("ck_mee":"1")", R"("ck_szallfksz":"F454")",
                                    R"("ck_euimpfksz":"F456")", R"("ck_nettosuly":0.04)", R"("ck_stcode":"701")",
                                    R"("ck_status":"0","ck_fazis":"1","ck_tip":"40","ck_termkonyv":"FT","ck_kezel":"3",)",
                                    R"("ck_w":500,"ck_h":1000)", R"("ck_cksp_fontosag":"0","ck_cksp_gsuly":80)"});
    // The cut one takes its base article's data.
    Tartalmaz(Kuldott[1].toUtf8(), {R"("ck_cikkcs":"PAP")", R"("ck_szallfksz":"A1")", R"("ck_mee":"3")",
                                    R"("ck_stcode":"702")", R"("ck_cksp_fontosag":"1")"});
    // Copied here, since the document step below goes on to use the same log.
    const QStringList napl = F->Feladas.Naplo;
    EXPECT_TRUE(napl.contains(QStringLiteral("A partner KZW azonosító: 3100")));
    EXPECT_TRUE(napl.contains(QStringLiteral("  --Létező--")));
    EXPECT_EQ(napl.last(), u"******************************************");

    // Documents of every row but the finished product's copy; the cut
    // article made in this run is no longer "cut".
    FServer.ClearRequests();
    ASSERT_TRUE(F->DokukFeladasa()) << F->Feladas.Naplo.join(u'\n').toStdString();
    const QList<QByteArray> fejek = Kuldesek("tetdfromtervix.jsp");
    // Three documents come from four result rows. The number in gyid is the line's Felkesz value,
    // so 3, the line not submitted, is skipped: 1, 2, 4. Without a subcontractor ugyf and alvktg
    // are 0; F2 carries 3100, the engine id of partner 8202, and not the partner code itself.
    ASSERT_EQ(fejek.size(), 3);
    Tartalmaz(fejek[0], {R"("gyid":"1","cikk":"F1")", R"("kirakt":"701")", R"("ugyf":"0","alvktg":0)"});
    Tartalmaz(fejek[1], {R"("gyid":"2","cikk":"F2")", R"("kirakt":"702")", R"("ugyf":"3100","alvktg":500)"});
    Tartalmaz(fejek[2], {R"("gyid":"4","cikk":"KB-0001")"});
    // Each document is also approved by a post of its own.
    EXPECT_EQ(Kuldesek("dokujovahagy.jsp").size(), 3);
    EXPECT_EQ(F->Feladas.Naplo.last(), u"******************************************");

    // One order goes out for the job bag as a whole, under its number and the engine id of the
    // ordering partner 8201, with the finished product as its article.
    ASSERT_TRUE(F->MegrendelesFeladasa());
    ASSERT_EQ(Kuldesek("megrfromtervix.jsp").size(), 1);
    Tartalmaz(Kuldesek("megrfromtervix.jsp")[0], {R"("megraz":"8101","ugyfaz":"2050")", R"("cikk":"KB-0001")",
                                                  R"("menny":1000)"});
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Three runs share one dialog, and each refills the lines first. Kuldott and the server's requests
// are cleared where a later check says that nothing was sent.
TEST_F(VqnxCikkszamFeladasForm, RefusalsStopTheRunAndAFailedCreationIsRecorded)
{
    // An article the engine refuses is recorded and the run goes on; an
    // unknown material stops it after the articles.
    Sorok({{"sor", "HAMIS", "Hamis", "db", 1, 0, 0, false, false, false},
           {"anyagsor", "ISMERETLEN", "Ismeretlen", "kg", 1, 0, 0, false, false, false},
           {"cim", "KB-0001", "Könyv", "pld", 2, 0, 0, false, true, false}});
    {
        TDialogScript s;
        // The messages are listed in the order they appear. The failed creation does not end the
        // run; the unknown material does, and the call returns false.
        s.Expect(QStringLiteral("A félkész cikk létrehozása nem sikerült!"), QStringLiteral("OK"));
        s.Expect(QStringLiteral("ISMERETLEN - Ismeretlen anyag cikkszám!"), QStringLiteral("OK"));
        EXPECT_FALSE(F->DoCikkszamEllenorzesEsFeladas(true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Eredmenyek(), (QStringList{"HAMIS: Sikertelen létrehozás", "KB-0001: Létező: Ismert KB-0001",
                                         "KB-0001: Létező: Ismert KB-0001"}));
    EXPECT_TRUE(F->Feladas.Naplo.contains(QStringLiteral("      --nem sikerült létrehozni--")));

    // A subcontractor without an engine id ends the run before anything is
    // created; the check-only button creates nothing either.
    Sorok({{"sor", "F9", "Bérmunka", "db", 1, 0, 8203, false, false, false},
           {"sor", "F8", "Saját", "db", 2, 0, 0, false, false, false},
           {"cim", "KB-0001", "Könyv", "pld", 3, 0, 0, false, true, false}});
    // The first run posted HAMIS, so the list has to be emptied for the check below to speak of
    // the next two calls alone.
    Kuldott.clear();
    {
        TDialogScript s;
        // The message is expected twice, once for the creating call and once for the check-only
        // call, as both stop at partner 8203.
        s.Expect(QStringLiteral("A partnernek nincs KZW azonosítója!"), QStringLiteral("OK"));
        s.Expect(QStringLiteral("A partnernek nincs KZW azonosítója!"), QStringLiteral("OK"));
        EXPECT_FALSE(F->DoCikkszamEllenorzesEsFeladas(true));
        EXPECT_FALSE(F->DoCikkszamEllenorzesEsFeladas(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(Kuldott.isEmpty());
    // The row of F9 exists but its result is blank, because the run ended before an outcome was
    // written. F8 needs no subcontractor and still was not created.
    EXPECT_EQ(Eredmenyek().first(), u"F9: ");

    // Test mode: every article is known, nothing goes out.
    Sorok({{"sor", "F7", "Új", "db", 1, 0, 0, false, false, false},
           {"cim", "KB-0001", "Könyv", "pld", 2, 0, 0, false, true, false}});
    F->cbTeszt->setChecked(true);
    // Cleared so that the empty list at the end covers all three steps of test mode.
    FServer.ClearRequests();
    TDialogScript s;
    EXPECT_TRUE(F->DoCikkszamEllenorzesEsFeladas(true));
    EXPECT_TRUE(F->DokukFeladasa());
    EXPECT_TRUE(F->MegrendelesFeladasa());
    EXPECT_TRUE(FServer.Requests().isEmpty());
    // F7 is not in Ismert, yet it counts as existing. The name after the colon is blank since no
    // engine answer supplied one.
    EXPECT_EQ(Eredmenyek().first(), u"F7: Létező: ");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VqnxCikkszamFeladasForm, JobBagEditorsHooksOpenTheDialogAndAskTheWorkNumber)
{
    // "Meglévő": serial 5 is unknown and only said; serial 3 is known and
    // becomes the job bag's number.
    Ismert << QStringLiteral("KB-0003");
    // Category 81 has the mark KB, and the article number is that mark with the serial padded to
    // four digits: 5 gives KB-0005.
    F->lcbKategoria->SetEditValue(81);
    {
        TDialogScript s;
        // Both value windows are scripted ahead, because each click below blocks in a modal window
        // until the script has answered it. The serial is captured by value, as the handlers run
        // after this loop.
        for (const char* sorszam : {"5", "3"}) {
            s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [sorszam](TForm* Ablak) {
                auto* d = qobject_cast<Tfrm_GetValue*>(Ablak);
                d->spe_int->SetEditingText(QString::fromLatin1(sorszam));
                d->b_OK->click();
                return d->ModalResult();
            });
            if (sorszam[0] == '5')
                s.Expect(QStringLiteral("A KB-0005 cikk nem létezik!"), QStringLiteral("OK"), TDialogScript::Exact);
        }
        F->MeglevoClick();
        // The unknown serial leaves the old number in place.
        EXPECT_EQ(F->edCikkszamElotag->Text(), u"KB-0001");
        F->MeglevoClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(F->edCikkszamElotag->Text(), u"KB-0003");
    // The chosen number is already in the database here, although the test has not posted Taska.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cikkszam from taska where szam = 8101")), u"KB-0003");

    KZWInit::Initialization();
    // Calling an empty hook would throw, so the test stops here if the initialization did not set
    // both.
    ASSERT_TRUE(InterfacesHooks.CikkszamFeladasProc && InterfacesHooks.VQNXMunkaszamProc);
    // The fixture's own dialog is released first; the hook opens another one on the same Taska.
    F.reset();
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TVQNXCikkszamFeladasForm"), [](TForm* Ablak) {
            auto* f = static_cast<TVQNXCikkszamFeladasForm*>(Ablak);
            // An empty name part shows as question marks; the calculation
            // without parts is its finished product alone.
            EXPECT_EQ(f->edCikkNevbe->Text(), u"???????");
            EXPECT_EQ(f->Termeklap->Sorok->FieldByName(L("cikkszam"))->AsString(), u"KB-0003");
            EXPECT_EQ(f->cbBizonylatTipus->currentText(), u"150-Megrendelés");
            // "Új": KB-0001 is known, KB-0002 becomes the job bag's.
            f->lcbKategoria->SetEditValue(81);
            // The search stops at the first serial the engine does not know, so KB-0002 is taken
            // although KB-0003 also exists.
            f->UjClick();
            EXPECT_EQ(f->edCikkszamElotag->Text(), u"KB-0002");
            f->edCikkNevbe->SetText(QStringLiteral("Kötött könyv"));
            // Closing with a cancel does not drop the edits: the name and the number are expected
            // in Taska afterwards, and reach the table with the Post below.
            return mrCancel;
        });
        InterfacesHooks.CikkszamFeladasProc(8101, QStringLiteral("Könyv"), Taska.get());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Taska->FieldByName(L("vqnx_cikknevhez"))->AsString(), u"Kötött könyv");
    EXPECT_EQ(Taska->FieldByName(L("cikkszam"))->AsString(), u"KB-0002");
    Taska->Post();
    // The category's vqnxk_termek was seeded as 0 and is now 2, the serial just taken.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cikkszam || '|' || vqnx_cikknevhez || '|' ||"
                                             " (select vqnxk_termek from vqnxkateg where vqnxk_kod = 81)"
                                             " from taska where szam = 8101")),
              u"KB-0002|Kötött könyv|2");

    // The work-number page has three outcomes: one record for M-1, a server error for HIBA, and an
    // empty array for other codes.
    FServer.Handle("GET", (Engine + QStringLiteral("munksz2tervix.jsp")).toUtf8(), [](const tvxtest::THttpsRequest& r) {
        const QString kod =
            QUrlQuery(QUrl(QString::fromUtf8(r.Target)).query()).queryItemValue(QStringLiteral("wn_code"));
        if (kod == u"HIBA")
            return tvxtest::THttpsReply::Text(500, "belső hiba", "text/plain");
        if (kod != u"M-1")
            return tvxtest::THttpsReply::Text(200, "[]", "application/json");
        return tvxtest::THttpsReply::Text(200, R"([{"wn_code":"M-1","wn_name":"Könyvek 2026"}])",
                                          "application/json");
    });
    // An empty answer is the link's failure with its readable text.
    const struct {
        // Hiba is a part of the expected error text. An empty one is contained in any text, so the
        // success case rests on the isEmpty check at the end of the loop.
        const char *Munkaszam, *Nev, *Hiba;
        bool Ok;
    } esetek[] = {{"M-1", "Könyvek 2026", "", true},
                  {"M-9", "", "Nincs a feltételeknek megfelelő adat!", false},
                  {"HIBA", "", "500", false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Munkaszam);
        // The name starts with an old value, so a failed query has to blank it and not merely
        // leave it alone.
        QString nev = QStringLiteral("régi"), hiba;
        EXPECT_EQ(InterfacesHooks.VQNXMunkaszamProc(QString::fromUtf8(e.Munkaszam), nev, hiba), e.Ok);
        EXPECT_EQ(nev, QString::fromUtf8(e.Nev));
        EXPECT_TRUE(hiba.contains(QString::fromUtf8(e.Hiba))) << hiba.toStdString();
        EXPECT_EQ(hiba.isEmpty(), e.Ok);
    }
    const QList<tvxtest::THttpsRequest> r = FServer.Requests();
    EXPECT_TRUE(r.last().Target.contains("shownumber=10"));
}

}  // namespace

}  // namespace test_vqnxcikkszamfeladasform
