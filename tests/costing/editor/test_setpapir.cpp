// The sheet-paper and second-paper pickers: the cut size, the flags by
// mode and the other price as tables of cases, and the pickers on a part
// of the test server driven through the dialog script.

#include "costing/editor/setatereszto.h"
#include "costing/editor/setpapir.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"

namespace test_setpapir {

namespace {

using namespace SetPapir;

// Each case gives the installation code, the piece count, the sheet sides, the trim switch, the
// margin and the expected cut. Four pieces of 700 × 1000 with margin 5 halve and trim both sides:
// 700/2 - 5 = 345 and 1000/2 - 5 = 495. The sign of the count picks the layout: 720 × 1020 gives
// 720/3 × 1020/2 = 240 × 510 for 6, but 720/2 × 1020/3 = 360 × 340 for -6.
TEST(SetPapirVagottMeret, CutSizesByPiecesAndInstallation)
{
    struct Case {
        const char* Nev;
        int Kod, n;
        double X, Y;
        bool Korul;
        int m;
        double VX, VY;
    };
    // The values also pin the rounding: 700.5 × 1001.5 counts as 700 × 1002 and gives 350 × 501,
    // while installation 238 cuts 700.4 × 999.6 down to 700 × 999. For one piece the shorter side
    // comes first. A side that is not divided gets no margin: 1/3 of 700 × 1000 is 333 - 5 = 328
    // by the full 700.
    const Case cases[] = {
        {"1/4 with margin 5", 0, 4, 700, 1000, true, 5, 345, 495},
        {"1/2: L/2 - m by S", 0, -2, 700, 1000, true, 5, 495, 700},
        {"1/1 takes no margin", 0, 1, 1000, 700, true, 5, 700, 1000},
        {"1/3", 0, -3, 700, 1000, true, 5, 328, 700},
        {"1/6 (6)", 0, 6, 720, 1020, false, 5, 240, 510},
        {"1/6 (-6)", 0, -6, 720, 1020, false, 5, 360, 340},
        {"1/8", 0, -8, 700, 1000, false, 0, 250, 350},
        {"1/9 truncates", 0, 9, 700, 1000, false, 0, 233, 333},
        {"1/12", 0, 12, 700, 1000, false, 0, 233, 250},
        {"1/16", 0, 16, 700, 1000, false, 0, 175, 250},
        {"sizes rounded halves to even", 0, 4, 700.5, 1001.5, false, 0, 350, 501},
        {"368: no margin below four", 368, -2, 700, 1000, true, 5, 500, 700},
        {"368: the margin from four", 368, 4, 700, 1000, true, 5, 345, 495},
        {"238: 1/1 as given", 238, 1, 700.4, 999.6, true, 5, 700, 999},
        {"488: truncated to 0.01", 488, 9, 700, 1000, false, 0, 233.33, 333.33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        // No cut size is negative, so an output the function leaves unwritten fails the comparison
        // instead of passing with the previous case's value.
        double vx = -1, vy = -1;
        // The assertion ends the whole test at the first refused count, so the cases after it do
        // not run; the two comparisons below let the loop go on.
        ASSERT_TRUE(VagottMeretSzamitas(vx, vy, c.n, c.X, c.Y, c.Korul, TNyomdaProfil(c.Kod, {}), c.m));
        EXPECT_DOUBLE_EQ(vx, c.VX);
        EXPECT_DOUBLE_EQ(vy, c.VY);
    }
    // A count outside the table writes nothing.
    double vx = 11, vy = 22;
    // Five pieces have no layout. The function returns false and leaves 11 and 22 in place, so a
    // caller keeps the sizes it had.
    EXPECT_FALSE(VagottMeretSzamitas(vx, vy, 5, 700, 1000, false, TNyomdaProfil(0, {}), 0));
    EXPECT_EQ(vx, 11);
    EXPECT_EQ(vy, 22);
}

// The first argument says whether the given price is per sheet; the text shows the other kind. A
// sheet of 700 × 1000 mm at 100 g/m² weighs 0.7 × 0.1 = 0.07 kg, so 250 per kg is 17,50 per sheet,
// and 17.5 per sheet is 250,00 per kg. Without a weight the way back would divide by zero, hence
// the empty text.
TEST(SetPapirMasikAr, SheetPriceOfKgPriceAndBack)
{
    const TNyomdaProfil ft(0, {}), eur(325, {});
    EXPECT_EQ(MasikArSzoveg(false, 250, 100, 700, 1000, ft), QStringLiteral("17,50 Ft/ív"));
    EXPECT_EQ(MasikArSzoveg(true, 17.5, 100, 700, 1000, ft), QStringLiteral("250,00"));
    EXPECT_EQ(MasikArSzoveg(true, 17500, 100, 700, 1000, ft), QStringLiteral("250 000,00"));
    EXPECT_EQ(MasikArSzoveg(true, 17.5, 0, 700, 1000, ft), QString());   // no weight
    // The result fits only if installation 325 gives the sides in centimetres: 70 × 100 cm is 0.7
    // m², at 100 g/m² 0.07 kg, and 0.07 × 3 = 0.21.
    EXPECT_EQ(MasikArSzoveg(false, 3, 100, 70, 100, eur), QStringLiteral("0,21 EUR/ív"));
}

// The paper and part rows are inserted once for the whole suite, and the picker forms are kept
// between calls. A test that updates these rows therefore restores them, and one that needs
// another installation frees the form before and after.
class SetPapirAblak : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The tests move by position: First() reaches "Ofszet", Next() "Ofszet fényes" and Last()
        // "Karton", so a new paper can shift them. "Ofszet fényes" is the one priced per sheet.
        // The parts 10 and 11 differ in vagottx, 0 against 300, which decides what pmNevSuly
        // protects.
        Db().Exec(QStringLiteral(
            "insert into pcsoport (kod, nev) values (1, 'Ofszet');"
            "insert into tvxpapir (id, kod, nev, papirlevelen, x, y, suly, volumen, kgar, ivar, ivesar, pcsoport) values"
            " (1, 1, 'Ofszet', 'Ofszet papír', 700, 1000, 80, 1.1, 250, 14, false, 1),"
            " (2, 1, 'Ofszet fényes', null, 640, 900, 90, 1.2, 260, 13.5, true, 1),"
            " (3, 1, 'Karton', null, 720, 1020, 250, 1.3, 300, 55, false, 1);"
            "insert into munka (kod) values (1);"
            "insert into tag (kod, munka, techkod, papirnev, papirx, papiry, papirsuly, vagas, vagottx, volumen) values"
            " (10, 1, 1, 'Régi', 500, 700, 80, 4, 0, 0), (11, 1, 1, 'Régi', 500, 700, 80, 4, 300, 0)"));
    }
    static void TearDownTestSuite()
    {
        // The kept forms go first, while the base suite they were created under still stands.
        SetPapir::SetPapirFormFelszabaditas();
        SetAtereszto::SetAteresztoFormFelszabaditas();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    // Installation 0 is the default of each test here. A test for another one opens a second scope
    // in its body, which ends before this member.
    tvxtest::TInstallationScope FNyomda{0};
    // Opens the part row and leaves it in edit state, because the pickers write straight into its
    // fields. The tests read the results from this same object and do not post it, so what a
    // picker copies is checked in the open row.
    std::unique_ptr<TTervixQuery> Tag(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select * from tag where kod = %1").arg(Kod), true, QStringLiteral("kod")));
        q->Open();
        q->Edit();
        return q;
    }
    static QString S(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsString(); }
    static double F(TDataSet* d, const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); }
    void TearDown() override
    {
        // The hooks are globals holding lambdas that refer to locals of the test body. Left set,
        // the next test could call into variables that no longer exist.
        StockItemsHooks.KeszletCikkValasztasProc = nullptr;
        InterfacesHooks.KZWArLekerdezesProc = nullptr;
        InterfacesHooks.SetPapirKZWCikkValasztasProc = nullptr;
    }
};

TEST_F(SetPapirAblak, FlagsByModeFollowThePartsCutAndVolume)
{
    struct Case {
        const char* Nev;
        int Tag;
        Tpapirmodositvedett Mod;
        QList<int> Vedett;
    };
    // Row 11 already has a cut size, so pmNevSuly also protects the sheet sides, the cut count and
    // the cut sides there; on row 10, with vagottx 0, just the name and the weight. In both cases
    // the price and the volume stay open.
    const Case cases[] = {
        {"pmSemmi", 11, pmSemmi, {}},
        {"pmMind", 10, pmMind, {vpN, vpX, vpY, vpG, vpP, vpV, vpVX, vpVY, vpVOL}},
        {"pmNevSuly without cut size", 10, pmNevSuly, {vpN, vpG}},
        {"pmNevSuly with cut size", 11, pmNevSuly, {vpN, vpX, vpY, vpG, vpV, vpVX, vpVY}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        auto tag = Tag(c.Tag);
        TAnyagValaszto v(PapirLeiras({}));
        // The row is bound before the mode is set, since the flags of pmNevSuly depend on the
        // row's cut size.
        v.SetTag(tag.get());
        v.SetModositas(c.Mod);
        // Every flag index is compared, so a flag set by mistake fails just as a missing one does.
        for (int i = 0; i < vpSzam; ++i)
            EXPECT_EQ(v.Vedett(i), c.Vedett.contains(i)) << i;
    }
}

TEST_F(SetPapirAblak, PmMindCopiesNothingUntilValasztThenFollowsTheList)
{
    auto tag = Tag(10);
    TDialogScript script;
    // The handler is registered before the picker is called, because the call blocks until the
    // window closes. All checks on the open form must therefore run inside the handler.
    script.ExpectForm(QStringLiteral("TSetPapirForm"), [&](TForm* f) {
        auto* p = qobject_cast<TSetPapirForm*>(f);
        EXPECT_TRUE(p->btnValaszt->isVisibleTo(p));
        EXPECT_EQ(p->lcSuly->currentText(), QStringLiteral("80"));   // the part's grammage
        // Two moves pass over all three papers while every flag is set. The row must still hold
        // its old name and its width of 500.
        p->qPapir()->Next();
        p->qPapir()->Next();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Régi"));
        EXPECT_EQ(F(tag.get(), "papirx"), 500);
        // Back to the first paper, because the button copies the row the list stands on. The click
        // also lifts the flags, which is why the button then hides.
        p->qPapir()->First();
        p->btnValaszt->click();
        EXPECT_FALSE(p->btnValaszt->isVisibleTo(p));
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Ofszet"));
        EXPECT_EQ(S(tag.get(), "papirlevelen"), QStringLiteral("Ofszet papír"));
        EXPECT_EQ(F(tag.get(), "papirar"), 250);   // kg price
        EXPECT_EQ(F(tag.get(), "vagottx"), 350);   // 1/4 of 700 × 1000 (no trim by default)
        EXPECT_EQ(F(tag.get(), "vagotty"), 500);
        // The other price of 250 per kg: 0.7 m² × 80 g/m² = 0.056 kg, and 0.056 × 250 = 14,00 per
        // sheet.
        EXPECT_EQ(p->lblMasikAr->text(), QStringLiteral("14,00 Ft/ív"));
        EXPECT_EQ(p->NevJavaslatok(),
                  (QStringList{QStringLiteral("Ofszet"), QStringLiteral("Ofszet fényes"), QStringLiteral("Ofszet matt")}));
        p->qPapir()->Next();   // now moves copy: a per-sheet paper takes the sheet price
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Ofszet fényes"));
        EXPECT_TRUE(tag->FieldByName(QStringLiteral("ivesar"))->AsBoolean());
        EXPECT_EQ(F(tag.get(), "papirar"), 13.5);
        // The cut is 640/2 = 320 by 900/3 = 300. It stays in this order while the window is open;
        // the swap to 300 × 320 checked after the call comes with OK.
        p->btn16m->click();   // "1/6" (-6) of 640 × 900: 320 × 300
        EXPECT_EQ(F(tag.get(), "vagottx"), 320);
        EXPECT_EQ(F(tag.get(), "vagotty"), 300);
        p->btnOK->click();
        return p->ModalResult();
    });
    EXPECT_EQ(SetPapirValasztasEredmeny(tag.get(), nullptr, pmMind), TValasztasEredmeny::OK);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // OK turns a cut size whose height is below its width.
    EXPECT_EQ(F(tag.get(), "vagottx"), 300);
    EXPECT_EQ(F(tag.get(), "vagotty"), 320);
}

TEST_F(SetPapirAblak, AHandEditedFieldKeepsItsValueAndTheButtonsWriteWithoutFlags)
{
    auto tag = Tag(11);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TSetPapirForm"), [&](TForm* f) {
        auto* p = qobject_cast<TSetPapirForm*>(f);
        EXPECT_FALSE(p->btnValaszt->isVisibleTo(p));
        // Sets the text as typing would, which raises the flag of this one field. The move to
        // "Karton" then brings the height 1020 but leaves the width at 555, and the button for
        // taking the whole paper appears.
        p->edX->SetEditingText(QStringLiteral("555"));
        EXPECT_TRUE(p->Valaszto().Vedett(vpX));
        EXPECT_TRUE(p->btnValaszt->isVisibleTo(p));
        p->qPapir()->Last();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Karton"));
        EXPECT_EQ(F(tag.get(), "papirx"), 555);
        EXPECT_EQ(F(tag.get(), "papiry"), 1020);
        // vagas holds the count without its sign; the layout that -6 stands for is kept in
        // szipara.
        p->btn16m->click();   // "1/6" (-6): no flag, vagas 6, grain across
        EXPECT_FALSE(p->Valaszto().Vedett(vpVX));
        EXPECT_EQ(F(tag.get(), "vagas"), 6);
        EXPECT_FALSE(tag->FieldByName(QStringLiteral("szipara"))->AsBoolean());
        // The second click must not put the prefix before the name again. Customer-supplied paper
        // costs nothing, so the price becomes 0.
        p->btnHozott->click();
        p->btnHozott->click();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Hozott Karton"));
        EXPECT_EQ(F(tag.get(), "papirar"), 0);
        return TModalResult(mrCancel);
    });
    EXPECT_FALSE(SetPapirValasztas(tag.get(), nullptr, pmSemmi));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(SetPapirAblak, MaradekGivesTheDistinctChangedResult)
{
    auto tag = Tag(10);
    TClientDataSet cikk;
    cikk.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    cikk.FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    // These are the columns the pickers read from the article that is handed over. With elszamar
    // at 0 the price falls back to ubear, so 3.5 is expected in papirar.
    for (const char* n : {"x", "y", "suly", "elszamar", "ubear"})
        cikk.FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    cikk.CreateDataSet();
    cikk.Append();
    cikk.FieldByName(QStringLiteral("kod"))->SetAsInteger(77);
    cikk.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Maradék ofszet"));
    cikk.FieldByName(QStringLiteral("x"))->SetAsFloat(450);
    cikk.FieldByName(QStringLiteral("y"))->SetAsFloat(320);
    cikk.FieldByName(QStringLiteral("suly"))->SetAsFloat(80);
    cikk.FieldByName(QStringLiteral("elszamar"))->SetAsFloat(0);
    cikk.FieldByName(QStringLiteral("ubear"))->SetAsFloat(3.5);
    cikk.Post();
    TKeszletKereses kereses;
    // Stands in for the stock search: it keeps the request for the checks below and passes the
    // article to the picker's callback while cikk is still open. Returning true means an article
    // was chosen.
    StockItemsHooks.KeszletCikkValasztasProc = [&](const TKeszletKereses& k, const std::function<void(const TDataSet&)>& v) {
        kereses = k;
        v(cikk);
        return true;
    };
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TSetPapirForm"), [&](TForm* f) {
        auto* p = qobject_cast<TSetPapirForm*>(f);
        p->btnMaradek->click();
        EXPECT_TRUE(p->Valaszto().Vedett(vpN));   // pmMind after a remnant
        return p->ModalResult();
    });
    // Taking a remnant ends the picker with its own result, so a caller can tell a changed part
    // from a plain OK or cancel.
    EXPECT_EQ(SetPapirValasztasEredmeny(tag.get(), nullptr, pmSemmi), TValasztasEredmeny::Valtozott);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(kereses.Maradek);
    // The part's grammage is used as both ends of the searched range, so remnants of exactly 80
    // are asked for.
    EXPECT_EQ(kereses.SulyTol, 80);
    EXPECT_EQ(kereses.SulyIg, 80);
    EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Maradék ofszet"));
    EXPECT_EQ(F(tag.get(), "papirx"), 450);
    EXPECT_EQ(F(tag.get(), "papirar"), 3.5);
    EXPECT_EQ(S(tag.get(), "papirkod"), QStringLiteral("77"));
    // The second-paper picker's remnant: the same five columns and the same result.
    TDialogScript script3;
    // The stock hook is still set, so the same article now goes into the fields of the second
    // paper. The last argument of the call is false, a sheet, so the height 320 is copied too.
    script3.ExpectForm(QStringLiteral("TSetAteresztoForm"), [&](TForm* f) {
        auto* p = qobject_cast<TSetAteresztoForm*>(f);
        p->btnMaradek->click();
        EXPECT_TRUE(p->Valaszto().Vedett(vpN));
        return p->ModalResult();
    });
    EXPECT_EQ(SetAtereszto::SetAteresztoValasztasEredmeny(tag.get(), pmSemmi, false), TValasztasEredmeny::Valtozott);
    EXPECT_TRUE(script3.Ok()) << script3.Report().toStdString();
    EXPECT_EQ(S(tag.get(), "papirnev2"), QStringLiteral("Maradék ofszet"));
    EXPECT_EQ(F(tag.get(), "papirx2"), 450);
    EXPECT_EQ(F(tag.get(), "tag_papiry2"), 320);
    EXPECT_EQ(F(tag.get(), "papirsuly2"), 80);
    // Cancelled without a remnant: plain cancel.
    TDialogScript script2;
    // The form is reused after a remnant run. A plain cancel must give Megsem, so the earlier
    // changed result may not stick to it.
    script2.ExpectForm(QStringLiteral("TSetPapirForm"), QStringLiteral("Mégsem"));
    EXPECT_EQ(SetPapirValasztasEredmeny(tag.get(), nullptr, pmSemmi), TValasztasEredmeny::Megsem);
    EXPECT_TRUE(script2.Ok()) << script2.Report().toStdString();
}

TEST_F(SetPapirAblak, ThePriceRefreshConvertsByRateAndRefusesAnUnknownCurrency)
{
    tvxtest::TInstallationScope nyomda{488};
    SetPapir::SetPapirFormFelszabaditas();   // the customer edition's buttons are set up at creation
    // The price 5 marks an untouched row: the two failing cases must leave it as it is. The rate
    // may already be there from another test, so the insert tolerates a conflict.
    Db().Exec(QStringLiteral("insert into dev (dev, arfolyam) values ('EUR', 400) on conflict do nothing;"
                             "update tag set cikkszam = 'K-1', papirar = 5 where kod = 10"));
    struct Case {
        const char* Nev;
        double Ar;
        QString Deviza;
        bool Sikeres;
        double PapirAr;
        QString Uzenet;
    };
    // 2.5 EUR at 400 gives 1000, and HUF is taken unchanged. With GBP the query itself succeeds
    // and the conversion is what fails, so message and old price are expected although Sikeres is
    // true.
    const Case cases[] = {
        {"euro at its rate", 2.5, QStringLiteral("EUR"), true, 1000, QString()},
        {"home currency", 7, QStringLiteral("HUF"), true, 7, QString()},
        {"a currency without rate", 2.5, QStringLiteral("GBP"), true, 5, QStringLiteral("Ismeretlen pénznem: GBP")},
        {"a failed query", 0, QString(), false, 5, QStringLiteral("A lekérdezés nem sikerült! Hiba: időtúllépés")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        // Reading the row again for each case brings back the price 5, as the earlier case's
        // change was made in its own open row.
        auto tag = Tag(10);
        InterfacesHooks.KZWArLekerdezesProc = [&](const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba) {
            EXPECT_EQ(Cikkszam, QStringLiteral("K-1"));
            Ar = c.Ar;
            Deviza = c.Deviza;
            // The error text is filled in on success too, so a message shown without looking at
            // the returned value would break the first two cases.
            Hiba = QStringLiteral("időtúllépés");
            return c.Sikeres;
        };
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TSetPapirForm"), [&](TForm* f) {
            auto* p = qobject_cast<TSetPapirForm*>(f);
            EXPECT_TRUE(p->btnArFrissites->isVisibleTo(p));
            p->btnArFrissites->click();
            return TModalResult(mrOk);
        });
        if (!c.Uzenet.isEmpty())
            script.Expect(c.Uzenet, QStringLiteral("OK"), TDialogScript::Exact);
        // pmMind protects the price from moves of the list, yet the refresh button still writes
        // it.
        EXPECT_TRUE(SetPapirValasztas(tag.get(), nullptr, pmMind));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(F(tag.get(), "papirar"), c.PapirAr);
    }
    // The rows are shared by the suite, so the article number and price are taken back. The form
    // is freed as well, so that later tests do not get one set up for 488.
    Db().Exec(QStringLiteral("update tag set cikkszam = null, papirar = 0 where kod = 10"));
    SetPapir::SetPapirFormFelszabaditas();
}

TEST_F(SetPapirAblak, TheSecondPapersArticleSearchPricesInTheHomeCurrency)
{
    tvxtest::TInstallationScope nyomda{488};
    SetAtereszto::SetAteresztoFormFelszabaditas();
    Db().Exec(QStringLiteral("insert into dev (dev, arfolyam) values ('EUR', 400) on conflict do nothing"));
    struct Case {
        const char* Nev;
        QString Deviza;
        double PapirAr2;
        QString Uzenet;
    };
    const Case cases[] = {
        {"euro at its rate, then the price query", QStringLiteral("EUR"), 1200, QString()},
        {"a currency without rate changes nothing", QStringLiteral("CHF"), 0, QStringLiteral("Ismeretlen pénznem: CHF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        auto tag = Tag(10);
        // Supplies an article at 2 per unit, so the search alone must give 2 × 400 = 800. For CHF
        // there is no rate, and not even the name or number may be written; the price stays 0.
        InterfacesHooks.SetPapirKZWCikkValasztasProc = [&](const QString&, SetPapir::TKZWCikk& k) {
            k.Cikkszam = QStringLiteral("K-9");
            k.Nev = QStringLiteral("Szilikonos");
            k.MaxAr = 2;
            k.MaxDeviza = c.Deviza;
            k.Artipus = 26;
            k.X = 500;
            k.Y = 600;
            return true;
        };
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TSetAteresztoForm"), [&](TForm* f) {
            auto* p = qobject_cast<TSetAteresztoForm*>(f);
            p->btnArFrissites->click();   // no article number yet: the search
            if (c.Uzenet.isEmpty()) {
                // With the number the price query, converted as well.
                InterfacesHooks.KZWArLekerdezesProc = [](const QString& Cikkszam, double& Ar, QString& Deviza, QString&) {
                    // Gives a price just for the number the search stored, so a query with another
                    // number would end at 0 instead of 3 × 400 = 1200.
                    Ar = Cikkszam == QLatin1String("K-9") ? 3 : 0;
                    Deviza = QStringLiteral("EUR");
                    return true;
                };
                EXPECT_EQ(F(tag.get(), "papirar2"), 800);
                p->btnArFrissites->click();
            }
            return TModalResult(mrOk);
        });
        if (!c.Uzenet.isEmpty())
            script.Expect(c.Uzenet, QStringLiteral("OK"), TDialogScript::Exact);
        // The last argument makes the second paper a roll. The article offers a height of 600,
        // which must not reach tag_papiry2.
        EXPECT_TRUE(SetAtereszto::SetAteresztoValasztas(tag.get(), pmMind, true));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(F(tag.get(), "papirar2"), c.PapirAr2);
        if (c.Uzenet.isEmpty()) {
            EXPECT_EQ(S(tag.get(), "tag_ateresztocikkszam"), QStringLiteral("K-9"));
            EXPECT_TRUE(tag->FieldByName(QStringLiteral("ivesar2"))->AsBoolean());
            EXPECT_EQ(F(tag.get(), "papirx2"), 500);
            EXPECT_EQ(F(tag.get(), "tag_papiry2"), 0);   // a roll has no height
        }
    }
    SetAtereszto::SetAteresztoFormFelszabaditas();
}

TEST_F(SetPapirAblak, AnEmptyMaterialTypeRefusesTheCloseWhereItIsRequired)
{
    tvxtest::TInstallationScope nyomda{325};
    SetPapir::SetPapirFormFelszabaditas();
    auto tag = Tag(10);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TSetPapirForm"), [&](TForm* f) {
        auto* p = qobject_cast<TSetPapirForm*>(f);
        EXPECT_TRUE(p->cbAnyagtipus->isVisibleTo(p));
        EXPECT_EQ(p->cbArtipus->itemText(0), QStringLiteral("EUR/kg"));
        // Refused while the type is empty: the message appears and the modal result stays mrNone,
        // so the window remains open for the second try.
        p->btnOK->click();
        EXPECT_EQ(p->ModalResult(), mrNone);
        p->cbAnyagtipus->setCurrentIndex(1);
        // Qt emits activated for a choice by the user, not for setCurrentIndex, so the signal is
        // sent by hand to make the form store the choice.
        Q_EMIT p->cbAnyagtipus->activated(1);
        p->btnOK->click();
        return p->ModalResult();
    });
    script.Expect(QStringLiteral("Az anyagtípus kitöltése kötelező!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_TRUE(SetPapirValasztas(tag.get(), nullptr, pmMind));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(S(tag.get(), "anyagtipus"), QStringLiteral("Vinyl"));
    SetPapir::SetPapirFormFelszabaditas();
}

// "Prepress kategória:" offers the live categories by name and shows the
// part's category by its name.
TEST_F(SetPapirAblak, ThePrepressCategoryIsChosenByNameFromTheLiveCategories)
{
    // Category 2 is inactive, so two of the three rows may be offered.
    Db().Exec(QStringLiteral("insert into prepresskat (kod, nev, x_aktiv) values (1, 'Bevonatos', true), (2, 'Régi', false),"
                             " (3, 'Natúr', true); update tag set prepresskat=3 where kod=10"));
    SetPapir::SetPapirFormFelszabaditas();
    auto tag = Tag(10);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TSetPapirForm"), [](TForm* f) {
        auto* p = qobject_cast<TSetPapirForm*>(f);
        EXPECT_TRUE(p->edPrepress->isVisibleTo(p)) << "a sheet-fed part";
        EXPECT_EQ(p->edPrepress->TextOfKey(3), QStringLiteral("Natúr"));
        // Record number 0 means the key is not in the list.
        EXPECT_EQ(p->edPrepress->RecNoOfKey(2), 0) << "a deleted category is not offered";
        EXPECT_EQ(p->edPrepress->ListSource()->DataSet()->RecordCount(), 2);
        return TModalResult(mrCancel);
    });
    SetPapirValasztasGepNelkul(tag.get(), pmSemmi);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The part gives up its category before the categories are deleted.
    Db().Exec(QStringLiteral("update tag set prepresskat=null where kod=10; delete from prepresskat"));
    SetPapir::SetPapirFormFelszabaditas();
}

TEST_F(SetPapirAblak, WithoutMachineTheCuttingAndPricesHideExceptAt6042)
{
    struct Case {
        int Kod;
        bool Lathato;
    };
    TervixJogok::FelhasznaloJogai() = {15};   // "Anyagtörzs" needs right 15, set at creation
    for (const Case& c : {Case{0, false}, Case{6042, true}}) {
        SCOPED_TRACE(c.Kod);
        tvxtest::TInstallationScope nyomda{c.Kod};
        // The form must be created anew under each installation and with the right granted above,
        // because both are looked at when it is created.
        SetPapir::SetPapirFormFelszabaditas();
        auto tag = Tag(10);
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TSetPapirForm"), [&](TForm* f) {
            auto* p = qobject_cast<TSetPapirForm*>(f);
            EXPECT_EQ(p->grpVagas->isVisibleTo(p), c.Lathato);
            EXPECT_EQ(p->edAr->isVisibleTo(p), c.Lathato);
            EXPECT_FALSE(p->btnOptimalis->isEnabled());   // no machine
            p->btnAnyagtorzs->click();   // the master over the picker, then the lists again
            return TModalResult(mrCancel);
        });
        // The material master opens from the click inside the first handler, so its answer is
        // queued after the picker's own.
        script.ExpectForm(QStringLiteral("TPapirForm"), QStringLiteral("Bezárás"));
        EXPECT_FALSE(SetPapirValasztasGepNelkul(tag.get(), pmSemmi));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // The hiding belongs to the call without machine. On the kept form both controls must be
        // back afterwards, or the next ordinary call would miss them. isVisibleTo answers this
        // even though the window is closed.
        TSetPapirForm* f = GetSetPapirForm();
        EXPECT_TRUE(f->grpVagas->isVisibleTo(f));
        EXPECT_TRUE(f->edAr->isVisibleTo(f));
    }
    // The rights are global and would otherwise reach the following tests.
    TervixJogok::FelhasznaloJogai().clear();
    SetPapir::SetPapirFormFelszabaditas();
}

TEST_F(SetPapirAblak, TheSecondPaperPickerNeverCopiesARollsHeight)
{
    struct Case {
        const char* Nev;
        int Tag;
        Tpapirmodositvedett Mod;
        bool Tekercs;
        double X2, Y2;
    };
    // Last() stands on "Karton", 720 × 1020, so those are the sides expected when the list is
    // followed. In the third case the part's cut size of 300 protects the sides, and both fields
    // stay 0.
    const Case cases[] = {
        {"a roll: no height, one cut", 10, pmSemmi, true, 720, 0},
        {"a sheet follows the list", 10, pmSemmi, false, 720, 1020},
        {"pmNevSuly with a cut size keeps the size", 11, pmNevSuly, false, 0, 0},
        {"pmNevSuly without cut size follows the list", 10, pmNevSuly, false, 720, 1020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        auto tag = Tag(c.Tag);
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TSetAteresztoForm"), [&](TForm* f) {
            auto* p = qobject_cast<TSetAteresztoForm*>(f);
            EXPECT_EQ(p->edY->isVisibleTo(p), !c.Tekercs);
            p->Valaszto().Lista()->Last();
            return TModalResult(mrOk);
        });
        EXPECT_TRUE(SetAtereszto::SetAteresztoValasztas(tag.get(), c.Mod, c.Tekercs));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(F(tag.get(), "papirx2"), c.X2);
        EXPECT_EQ(F(tag.get(), "tag_papiry2"), c.Y2);
        if (c.Tekercs) {
            EXPECT_EQ(F(tag.get(), "tag_vagas2"), 1);
        }
        // The name is checked for pmSemmi alone, since pmNevSuly protects it.
        if (c.Mod == pmSemmi) {
            EXPECT_EQ(S(tag.get(), "papirnev2"), QStringLiteral("Karton"));
        }
    }
}

}  // namespace

}  // namespace test_setpapir
