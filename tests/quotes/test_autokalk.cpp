// The automatic costing on the test server with the real engine: the
// distribution of wanted pages over the template's parts, the conditions,
// the page limits, and "Mentés" making one version per quantity.
#include "quotes/autokalk.h"

#include "communication/messages/tervixajanlatdata.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/support/globalscopes.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

namespace test_autokalk {

namespace {

using TervixCommonTools::Nyomda;

// The scripts are loaded once for the suite, while the form is built anew for each test. A test
// that writes to the database has to take its rows out again, or later tests run under its
// conditions or find its versions.
class AutoKalkSuite : public kalkteszt::KalkDbSuite {
public:
    static void SetUpTestSuite()
    {
        // The base suite comes first because the scripts run through Db(). Nyomda is filled before
        // the engine is initialised and GetGyekData() is called, so both start with these values.
        KalkDbSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/costing/engine/golden/ivoffset.sql"));
        Db().ExecFile(QStringLiteral("tests/quotes/autokalk.sql"));
        Nyomda.kod = 100;
        Nyomda.MeretValto = 1000;
        KalkulacioInit::Initialization();
        GetGyekData();
    }
    static void TearDownTestSuite()
    {
        // Runs backwards: the engine goes first, then the Nyomda values return to 0 so that other
        // suites in the process do not inherit them, and the base suite ends last.
        KalkLebont();
        Nyomda.kod = 0;
        Nyomda.MeretValto = 0;
        KalkDbSuite::TearDownTestSuite();
    }

protected:
    // Code 42 comes back in SaveMakesOneCostedVersionPerQuantity, where the saved versions must
    // carry it in userkod.
    tvxtest::TUserScope FUser{42, QStringLiteral("Teszt Elek")};

    void SetUp() override
    {
        f.reset(CreateForm<TAutokalkForm>(nullptr));
        ASSERT_FALSE(f->qMeretek->IsEmpty());
    }
    void TearDown() override { f.reset(); }

    // Page 2 with the wanted parts (type index, colour, material, pages).
    struct TIgeny {
        int Tipus;
        const char* Szin;
        const char* Anyag;
        int Oldal;
    };
    // Walks from the first page to the third through the form's own handlers. The fatal assertions
    // end just this helper, not the calling test, and they need its void return type.
    void Parameterek(std::initializer_list<TIgeny> Igenyek)
    {
        f->TovabbClick();
        ASSERT_EQ(f->pcLapok->currentIndex(), 1);
        for (const TIgeny& i : Igenyek) {
            f->cbTipus->SetItemIndex(i.Tipus);
            // Has to come before the two look-ups below, because the colour and material lists
            // depend on the type.
            f->TipusValtozas();
            // The text must match an item exactly; indexOf gives -1 for one that is not in the
            // list.
            f->cbSzin->SetItemIndex(int(f->cbSzin->Items().indexOf(QString::fromUtf8(i.Szin))));
            f->cbAnyag->SetItemIndex(int(f->cbAnyag->Items().indexOf(QString::fromUtf8(i.Anyag))));
            f->seOldalszam->SetValue(i.Oldal);
            f->FelveszClick();
        }
        // The product's page total is checked on this step; a refused total would leave the index
        // at 1.
        f->TovabbClick();
        ASSERT_EQ(f->pcLapok->currentIndex(), 2);
    }
    // "tagkod:oldal" of the current quantity's results.
    QStringList Eredmeny() const
    {
        QStringList l;
        // mdEredmeny shows the rows of the quantity that is current in mdPeldanyszamok, so a test
        // moves that cursor first to read another quantity.
        for (f->mdEredmeny->First(); !f->mdEredmeny->Eof(); f->mdEredmeny->Next())
            l << f->mdEredmeny->FieldByName(QStringLiteral("tagkod"))->AsString() + QLatin1Char(':') +
                     f->mdEredmeny->FieldByName(QStringLiteral("oldal"))->AsString();
        return l;
    }
    double Tag(int Kod, const char* Mezo) const
    {
        // Moves the cursor of mdTag in spite of the const. An unknown code is recorded as a
        // failure, but the value returned is then that of whatever row is current.
        EXPECT_TRUE(f->mdTag->Locate(QStringLiteral("kod"), Kod));
        return f->mdTag->FieldByName(QLatin1String(Mezo))->AsFloat();
    }
    std::unique_ptr<TAutokalkForm, TFormDeleter> f;
};

TEST_F(AutoKalkSuite, ConditionRelations)
{
    struct TEset {
        int Ertek;
        const char* Relacio;
        int Mihez;
        bool Vart;
    };
    // The comparisons are strict: 5000 > 5000 fails and 5001 > 5000 holds. The last two rows show
    // that a relation outside >, <, = and <> counts as fulfilled, so 1 ">=" 9 is true.
    const TEset esetek[] = {{5000, ">", 5000, false}, {5001, ">", 5000, true}, {10, "<", 11, true},
                            {11, "<", 11, false},     {3, "=", 3, true},       {3, "<>", 3, false},
                            {4, "<>", 3, true},       {1, ">=", 9, true},      {1, "", 9, true}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.Ertek) + e.Relacio + std::to_string(e.Mihez));
        EXPECT_EQ(AutoKalk::FeltetelTeljesul(e.Ertek, QString::fromLatin1(e.Relacio), e.Mihez), e.Vart);
    }
}

// 8 of a 16-page sheet are priced at 8; a 16-page part asked for 40 is
// priced at 32 and takes 32, the 8-page part the 8 left; the part without
// pages is never a candidate.
TEST_F(AutoKalkSuite, DistributionExamplesOnTheRealEngine)
{
    // Two wanted parts of one type are distributed separately and in order: 96001:8 answers the
    // first, 96002:32 and 96001:8 make up the 40 pages of the second.
    Parameterek({{0, "4+4", "Offset 100 g/m2", 8}, {0, "4+4", "Offset 100 g/m2", 40}});
    f->PeldanyszamFelvetel(1000);
    {
        TDialogScript script;
        f->StartClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_GT(f->MotorHivasok(), 0);
    EXPECT_TRUE(f->btnMentes->isEnabled());
    EXPECT_EQ(Eredmeny(), (QStringList{"96001:8", "96002:32", "96001:8"}));
    // the last wanted part (40 pages) left the template rows as it priced them
    EXPECT_EQ(Tag(96002, "oldal"), 32);
    EXPECT_EQ(Tag(96001, "oldal"), 8);
    EXPECT_EQ(Tag(96001, "kalkulaltpld"), 1000);
    // The lower oldalar of 96002 fits its being taken first for the 40 pages. The -1 below marks a
    // row that was not priced, as distinct from a price of 0.
    EXPECT_LT(Tag(96002, "oldalar"), Tag(96001, "oldalar"));
    EXPECT_GT(Tag(96002, "oldalar"), 0);
    EXPECT_EQ(Tag(96003, "oldalar"), -1);
}

// With the 8-page part excluded up to 5000 copies, 24 pages get 16 and the
// 8 left fail at 5000; at 5001 the 8-page part takes them. "Mentés" stays
// off after a START with a failed part.
TEST_F(AutoKalkSuite, AQuantityConditionExcludesAPartAndTheRestFails)
{
    // The condition admits 96001 when the quantity is above 5000. 96002 takes 16 of the 24 pages
    // in both runs, so the last 8 depend on this row alone.
    Db().Exec(QStringLiteral("insert into autokalk_feltetel (tagkod, feltetel, relacio, ertek) values (96001, 1, '>', '5000')"));
    Parameterek({{0, "4+4", "Offset 100 g/m2", 24}});
    // Entered in descending order, yet First() below must land on 5000: the quantities are kept
    // ascending.
    f->PeldanyszamFelvetel(5001);
    f->PeldanyszamFelvetel(5000);
    {
        TDialogScript script;
        // One message for two quantities, since the run for 5001 succeeds.
        script.Expect(QStringLiteral("A Belív tagot nem sikerült leosztani!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->StartClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    Db().Exec(QStringLiteral("delete from autokalk_feltetel"));
    f->mdPeldanyszamok->First();
    EXPECT_EQ(f->mdPeldanyszamok->FieldByName(QStringLiteral("pld"))->AsInteger(), 5000);
    EXPECT_EQ(Eredmeny(), (QStringList{"96002:16"}));
    f->mdPeldanyszamok->Next();
    EXPECT_EQ(Eredmeny(), (QStringList{"96002:16", "96001:8"}));
    // One failed quantity blocks saving as a whole, although the 5001 copies were fully
    // distributed.
    EXPECT_FALSE(f->btnMentes->isEnabled());
}

TEST_F(AutoKalkSuite, ACancelledManualChoiceLeavesThePagesUndistributed)
{
    Parameterek({{0, "4+4", "Offset 100 g/m2", 8}});
    f->PeldanyszamFelvetel(1000);
    // Has to be set before START, which then asks for the part in a form. After both cancels the
    // run ends with the same message as a failed automatic one.
    f->cbManualis->setChecked(true);
    TDialogScript script;
    // the first step and the loop's next step both offer the choice
    script.ExpectForm(QStringLiteral("TAutoKalktagValasztasForm"), QStringLiteral("Mégsem"));
    script.ExpectForm(QStringLiteral("TAutoKalktagValasztasForm"), QStringLiteral("Mégsem"));
    script.Expect(QStringLiteral("A Belív tagot nem sikerült leosztani!"), QStringLiteral("OK"));
    f->StartClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(Eredmeny().isEmpty());
    EXPECT_FALSE(f->btnMentes->isEnabled());
}

TEST_F(AutoKalkSuite, ConditionValueThatIsNoIntegerEndsTheStart)
{
    // ertek is a text column, and its value is converted to an integer when START evaluates the
    // condition. The expected message is recognised by the quoted value it contains, not by its
    // full text.
    Db().Exec(QStringLiteral("insert into autokalk_feltetel (tagkod, feltetel, relacio, ertek) values (96002, 2, '=', 'x')"));
    Parameterek({{0, "4+4", "Offset 100 g/m2", 16}});
    f->PeldanyszamFelvetel(1000);
    TDialogScript script;
    script.Expect(QStringLiteral("'x'"), QStringLiteral("OK"));
    f->StartClick();
    Db().Exec(QStringLiteral("delete from autokalk_feltetel"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_FALSE(f->btnMentes->isEnabled());
}

TEST_F(AutoKalkSuite, PageLimitsOfTypesAndProduct)
{
    f->TovabbClick();
    // "Borító": 4 to 4 pages, the spin fixed
    f->cbTipus->SetItemIndex(1);
    f->TipusValtozas();
    EXPECT_EQ(f->seOldalszam->Value(), 4);
    EXPECT_FALSE(f->seOldalszam->isEnabled());
    EXPECT_EQ(f->AnyagLista(), (QStringList{"Karton 250 g/m2", "Offset 100 g/m2"}));
    f->cbSzin->SetItemIndex(0);
    f->cbAnyag->SetItemIndex(0);
    f->FelveszClick();
    ASSERT_EQ(f->mdTagok->RecordCount(), 1);
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Borító tagból maximum 4 oldal lehet!"), QStringLiteral("OK"), TDialogScript::Exact);
        // A second cover would make 4 + 4 = 8 pages against the type's limit of 4. The type limit
        // is checked on adding, so no row is added.
        f->FelveszClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // "Belív" without limit: 2-page steps; the product's 64 pages
    f->cbTipus->SetItemIndex(0);
    f->TipusValtozas();
    EXPECT_TRUE(f->seOldalszam->isEnabled());
    EXPECT_EQ(f->seOldalszam->Value(), 2);
    EXPECT_EQ(f->SzinLista(), (QStringList{"4+4"}));
    f->cbSzin->SetItemIndex(0);
    f->cbAnyag->SetItemIndex(int(f->cbAnyag->Items().indexOf(QStringLiteral("Offset 100 g/m2"))));
    // 4 cover pages and 62 make 66. FelveszClick accepts the row, because the product's limit of
    // 64 is checked on leaving the page.
    f->seOldalszam->SetValue(62);
    f->FelveszClick();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A termék maximum 64 oldal lehet!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->TovabbClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f->pcLapok->currentIndex(), 1);
    // "Módosítás" takes the row back into the controls and frees its pages
    f->mdTagok->Last();
    // Leaves 4 recorded pages, so the next TovabbClick passes; the 62 now in the controls do not
    // count until they are added again.
    f->ModositasClick();
    EXPECT_EQ(f->mdTagok->RecordCount(), 1);
    EXPECT_EQ(f->seOldalszam->Value(), 62);
    EXPECT_EQ(f->cbAnyag->Text(), QStringLiteral("Offset 100 g/m2"));
    f->TovabbClick();
    EXPECT_EQ(f->pcLapok->currentIndex(), 2);
    // back to page 1 only after the question
    f->VisszaClick();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Eldobja az eddig rögzített paramétereket?"), QStringLiteral("Nem"));
        f->VisszaClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f->pcLapok->currentIndex(), 1);
}

// "Mentés": one version per quantity, numbered from the quote's next
// version, titled by the quantity, with the template's job costs and the
// distributed parts, costed by the engine.
TEST_F(AutoKalkSuite, SaveMakesOneCostedVersionPerQuantity)
{
    // aj stays the owner and the form gets the bare pointer. The quote is already in edit mode
    // when the form receives it.
    std::unique_ptr<TTervixAjanlatData> aj(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, 500));
    aj->Open();
    aj->Edit();
    f->FAjanlat = aj.get();
    Parameterek({{0, "4+4", "Offset 100 g/m2", 40}});
    // Entered as 2000, then 1000, but versions are numbered by ascending quantity: 1000 copies
    // become version 3 and 2000 version 4.
    f->PeldanyszamFelvetel(2000);
    f->PeldanyszamFelvetel(1000);
    {
        TDialogScript script;
        f->StartClick();
        ASSERT_TRUE(f->btnMentes->isEnabled());
        f->MentesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_TRUE(f->FVoltuj);
    EXPECT_EQ(f->ModalResult(), mrOk);
    // The quote's next version was 3; two saved versions move it to 5.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select verzio from ajanlat where szam=500")), QStringLiteral("5"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select verzio, cim, pld::int, taska, userkod, ok from munka"
                                            " where ajanlat=500 order by verzio")),
              (QStringList{"3|1 000 pld|1000|-1|42|t", "4|2 000 pld|2000|-1|42|t"}));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select m.verzio, k.nev, k.ar::float8 from munkaktg k join munka m on m.kod=k.kod"
                                            " where m.ajanlat=500 and k.nev='Csomagolás' order by 1")),
              (QStringList{"3|Csomagolás|2500", "4|Csomagolás|2500"}));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select m.verzio, t.oldal, t.maxoldal, t.tipus, t.papirnev, t.ivesar"
                                            " from tag t join munka m on m.kod=t.munka where m.ajanlat=500 order by 1, 2 desc")),
              (QStringList{"3|32|16|5|Offset|f", "3|8|16|5|Offset|f", "4|32|16|5|Offset|f", "4|8|16|5|Offset|f"}));
    // the engine costed the copies
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select m.verzio, (m.nyomas > 0 and sum(t.nyomas) > 0)"
                                            " from munka m join tag t on t.munka=m.kod where m.ajanlat=500"
                                            " group by m.kod order by 1")),
              (QStringList{"3|t", "4|t"}));
    // the template stays as it was
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where munka=9600")), QStringLiteral("3"));
    // Restoring the counter to 3 matters to ASaveThatFailsLeavesNoVersion, which expects exactly
    // that value.
    aj->Cancel();
    Db().Exec(QStringLiteral("delete from munka where ajanlat=500; update ajanlat set verzio=3 where szam=500"));
}

TEST_F(AutoKalkSuite, ASaveThatFailsLeavesNoVersion)
{
    std::unique_ptr<TTervixAjanlatData> aj(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, 500));
    aj->Open();
    aj->Edit();
    f->FAjanlat = aj.get();
    Parameterek({{0, "4+4", "Offset 100 g/m2", 8}});
    f->PeldanyszamFelvetel(1000);
    // The second quantity is essential: the trigger lets the first munka row in while the count is
    // 0 and raises at the second.
    f->PeldanyszamFelvetel(3000);
    TDialogScript script;
    f->StartClick();
    ASSERT_TRUE(f->btnMentes->isEnabled());
    // the template part is gone when the second version copies it
    Db().Exec(QStringLiteral("create function test_tagtorles() returns trigger language plpgsql as"
                             " $$ begin if (select count(*) from munka where ajanlat=500) >= 1 then"
                             " raise exception 'teszt hiba'; end if; return new; end $$;"
                             "create trigger tr_teszt before insert on munka for each row execute function test_tagtorles()"));
    script.Expect(QStringLiteral("teszt hiba"), QStringLiteral("OK"));
    f->MentesClick();
    Db().Exec(QStringLiteral("drop trigger tr_teszt on munka; drop function test_tagtorles()"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_FALSE(f->FVoltuj);
    // The first version was already inserted when the second failed, so 0 rows and an unchanged
    // counter show that the save is undone as one unit.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from munka where ajanlat=500")), QStringLiteral("0"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select verzio from ajanlat where szam=500")), QStringLiteral("3"));
    aj->Cancel();
}

}  // namespace

}  // namespace test_autokalk
