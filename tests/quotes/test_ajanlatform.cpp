// The quote editor offscreen on the costing fixture: opening with the
// version repair and the lock, costing through the engine, the summary, the
// delete and state refusals, new versions and copies, the blinking costing
// button, the developers' mail behind its setting, and the lower layers'
// procedure variables reaching the editor.
#include "tests/quotes/ajanlatsuite.h"
#include "hooks/kommunikaciohooks.h"

#include "app/init/alrendszerinit.h"
#include "purchasing/rfq/kerolist.h"

#include "communication/messages/uzenetolvasas.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdata_munkaparams.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "costing/parts/flexotagform.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "costing/parts/vqnxtv.h"
#include "costing/engine/gyekdatamodule.h"
#include "platform/gui/layoutcontrol.h"
#include "quotes/kateg.h"
#include "framework/tervixutils.h"
#include "framework/tervixopciotabla.h"
#include "partners/tervixproject.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "quotes/ajanlathivasok.h"
#include "quotes/ajanlatar.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/ajanlatosszesito.h"
#include "quotes/kalklapform.h"
#include "quotes/kategvalaszt.h"
#include "quotes/masol.h"
#include "quotes/pldmasol.h"
#include "quotes/quotesinit.h"
#include "platform/editors/dropdownedits.h"
#include "ui/cxtervixdevcombo.h"
#include "ui/htmleditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QMenu>
#include "hooks/editionshooks.h"
#include "hooks/purchasinghooks.h"
#include "hooks/quoteshooks.h"

namespace test_ajanlatform {

namespace {

using ajanlatteszt::AjanlatSuite;

// Runs a test body inside the open editor. Megnyitas registers the body as the script's answer to
// the modal form, so the checks run while the quote is open and locked, and whatever follows the
// call sees the state after closing.
class AjanlatAblak : public AjanlatSuite {
protected:
    void TearDown() override
    {
        // Options written by a test are dropped before the base fixture ends, so the next test
        // does not find them in the global table.
        FreeGlobalOpcioTabla();
        AjanlatSuite::TearDown();
    }
    // Opens quote 1234 in the editor and runs Teszt inside it.
    void Megnyitas(const std::function<void(TAjanlatForm*)>& Teszt, int Szam = 1234)
    {
        TDialogScript s;
        // The expectation has to be in place before the opening call, because that call returns
        // after the editor has closed. The mrOk returned from the callback is what ends the form.
        // If the form is of another type the body is skipped and the null check fails.
        s.ExpectForm("TAjanlatForm", [&](TForm* f) {
            auto* a = qobject_cast<TAjanlatForm*>(f);
            EXPECT_NE(a, nullptr);
            if (a)
                Teszt(a);
            return mrOk;
        });
        // The opening function takes the number by reference and may change it, as happens when
        // the editor moves to a new quote, so it gets a local copy here.
        int szam = Szam;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
        // Without this check a test whose editor never appeared would pass with its body not run.
        EXPECT_TRUE(s.Ok());
    }
    // Finds the row by its caption and returns its total as text, or an empty string when there is
    // no such row. It moves the summary's cursor.
    static QString Osszesen(TAjanlatForm* a)
    {
        TDataSet* o = a->Osszesito;
        for (o->First(); !o->Eof(); o->Next())
            if (o->FieldByName("nev")->AsString() == "Összesen:")
                return o->FieldByName("total")->AsString();
        return QString();
    }
};

// The quote's verzio is the next number to hand out. With 3 stored and version 5 present the next
// copy could collide, so opening raises it to 6, and the last line shows that the raised value
// stays in the table after closing.
TEST_F(AjanlatAblak, OpensRepairedLockedCostsAndClosesReleased)
{
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_EQ(a->windowTitle(), "Ajánlat szerkesztő - 1234");
        EXPECT_EQ(Ajanlat::NyitottAjanlatSzam(), 1234);
        // verzio 3 while the last version is 5
        EXPECT_EQ(a->Ajanlat->FieldByName("verzio")->AsInteger(), 6);
        // The editor starts on version 5, not on version 2, so the part list and the costing below
        // belong to job 9501.
        EXPECT_EQ(a->AktVerzioKod(), 9501);
        EXPECT_EQ(a->AjanlatTag->RecordCount(), Ertek("select count(*) from tag where munka=9501").toInt());
        EXPECT_GT(a->AjanlatTag->RecordCount(), 0);
        EXPECT_EQ(a->lblPartnerNev->text(), "Nyomda Vevő Kft.");
        EXPECT_EQ(a->btnSzamol->text(), "Számol!");
        EXPECT_FALSE(a->btnSablonbol->isVisible());

        // costed through the engine: the stored total is the summary's
        EXPECT_EQ(Ertek("select ok::text from munka where kod=9501"), "false");
        // Costing goes through the engine and sets ok together with the amounts, which is why the
        // flag is compared before and after.
        a->Ujraszamolas();
        EXPECT_EQ(Ertek("select ok::text from munka where kod=9501"), "true");
        EXPECT_GT(Ertek("select nyomas from munka where kod=9501").toDouble(), 0);
        EXPECT_FALSE(Osszesen(a).isEmpty());
        // The total appears in two places, the summary row and the version's total field, and they
        // must agree. The check after it rules out that they agree merely because both are zero.
        EXPECT_EQ(Osszesen(a).toDouble(), a->Ajanlatmunka->FieldByName("total")->AsFloat());
        EXPECT_GT(Osszesen(a).toDouble(), 0);

        // the button blinks only while the version is open and not costed
        a->Timer1Timer();
        EXPECT_FALSE(a->btnSzamol->font().bold());
        // Job 9601 is open and has not been costed, so the ticks now take effect. The handler is
        // called directly instead of waiting for the timer: the first call makes the caption bold,
        // the second makes it plain again.
        a->Ajanlatmunka->Locate("kod", 9601);
        a->Timer1Timer();
        EXPECT_TRUE(a->btnSzamol->font().bold());
        a->Timer1Timer();
        EXPECT_FALSE(a->btnSzamol->font().bold());

        // one quote at a time
        TDialogScript masik;
        masik.Expect("Egyszerre csak egy ajánlatot szerkeszthet!", "OK", TDialogScript::Exact);
        // A number that differs from the open quote's, so the check below can tell that a refused
        // call leaves the caller's variable as it was.
        int szam = 99;
        EXPECT_FALSE(Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true));
        EXPECT_EQ(szam, 99);
    });
    // With no quote open the number reads -1, which shows that closing released the lock.
    EXPECT_EQ(Ajanlat::NyitottAjanlatSzam(), -1);
    EXPECT_EQ(Ertek("select verzio from ajanlat where szam=1234"), "6");
}

// Esc on an unchanged quote closes it as "Bezárás" does.
TEST_F(AjanlatAblak, EscClosesAnUnchangedQuote)
{
    Megnyitas([&](TAjanlatForm* a) {
        QTest::keyClick(a, Qt::Key_Escape);
        // Checked while the form is still open, because the helper's own mrOk would close the
        // editor even if the key had done nothing.
        EXPECT_EQ(a->ModalResult(), mrOk);
    });
    EXPECT_EQ(Ajanlat::NyitottAjanlatSzam(), -1);
}

// LezarasClick is a toggle. The first call closes the version, with lezart true and allapot 2, and
// the second one near the end opens it again. The refusals in between depend on which version the
// cursor stands on and on whether it is closed.
TEST_F(AjanlatAblak, ClosedVersionRefusesCostingAndDeleteAndDeleteErrorsShow)
{
    Megnyitas([&](TAjanlatForm* a) {
        a->LezarasClick();
        EXPECT_EQ(Ertek("select lezart || ':' || allapot from munka where kod=9501"), "true:2");
        EXPECT_TRUE(a->edKitotal->ReadOnly());
        TDialogScript s;
        s.Expect("Lezárt verzió, nem módosítható!", "OK", TDialogScript::Exact);
        a->SzamolClick();
        s.Expect("Lezárt verzió, nem törölhető!", "OK", TDialogScript::Exact);
        a->VerzioTorlesClick();
        EXPECT_TRUE(s.Ok());

        // a database error of the delete is shown, and the version stays
        Db().Exec("create function test_hiba() returns trigger language plpgsql as "
                  "$$ begin raise exception 'torles tiltva'; end $$;"
                  "create trigger tr_hiba before delete on munka for each row execute function test_hiba();");
        // Version 9601 is still open, so the delete gets past the closed check, asks its question
        // and reaches the database, where the trigger raises the error.
        a->Ajanlatmunka->Locate("kod", 9601);
        s.Expect("Valóban törli a verziót?", "Igen", TDialogScript::Exact);
        s.Expect("torles tiltva", "OK");
        a->VerzioTorlesClick();
        // The trigger has to go before the next attempt, which is expected to succeed.
        Db().Exec("drop trigger tr_hiba on munka; drop function test_hiba();");
        EXPECT_EQ(Ertek("select count(*) from munka where kod=9601"), "1");
        s.Expect("Valóban törli a verziót?", "Igen", TDialogScript::Exact);
        a->VerzioTorlesClick();
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234"), "1");
        // Now 9501 is the one version left, and it is closed. The closed check answers before the
        // last-version check, so the version must be opened again to see the second refusal.
        s.Expect("Lezárt verzió, nem törölhető!", "OK", TDialogScript::Exact);
        a->VerzioTorlesClick();
        a->LezarasClick();
        s.Expect("Utolsó verzió, nem törölhető!", "OK", TDialogScript::Exact);
        a->VerzioTorlesClick();
    });
}

// Follows the quote's counter through several copies. Starting from the repaired 6, the new
// version takes 6, three quantity copies take 7, 8 and 9, and a plain copy takes 10.
TEST_F(AjanlatAblak, NewVersionAndQuantityCopiesTakeFreshNumbers)
{
    Megnyitas([&](TAjanlatForm* a) {
        {
            TDialogScript s;
            s.ExpectForm("TMunkaForm", [](TForm*) { return mrOk; });
            a->UjVerzioClick();
        }
        // The new version takes the number the quote holds, and the quote then moves on to the
        // next one, 7.
        EXPECT_EQ(Ertek("select string_agg(verzio::text, ',' order by verzio) from munka where ajanlat=1234"), "2,5,6");
        EXPECT_EQ(Ertek("select verzio from ajanlat where szam=1234"), "7");

        // The cursor is set back to version 5, because copying works on the current version and
        // the new version should not be the source.
        a->Ajanlatmunka->Locate("kod", 9501);
        {
            TDialogScript s;
            s.ExpectForm("TPldMasolForm", [](TForm* f) {
                auto* p = qobject_cast<TPldMasolForm*>(f);
                EXPECT_EQ(p->Pldk->currentText(), "1000");
                // A comma and a blank both separate quantities here, so the text yields three:
                // 1000, 2000 and 3000.
                p->Pldk->setCurrentText("1000, 2000 3000");
                return mrOk;
            });
            // the copied parts that keep a fixed quantity are pointed out
            for (int i = 0; i < 3; ++i)
                s.Expect("Fix mennyiség:", "OK");
            a->MasolClick(false);
        }
        // Each copy is titled after its quantity and is already costed, as ok is true.
        EXPECT_EQ(Ertek("select string_agg(verzio || ':' || pld::int || ':' || cim || ':' || ok, ',' order by verzio) "
                        "from munka where ajanlat=1234 and verzio > 6"),
                  "7:1000:1 000 pld:true,8:2000:2 000 pld:true,9:3000:3 000 pld:true");
        // Three versions before the copying and three copies make six. The cursor ends on the last
        // copy, version 9, which is therefore the source of the next step.
        EXPECT_EQ(a->Ajanlatmunka->RecordCount(), 6);
        EXPECT_EQ(a->Ajanlatmunka->FieldByName("verzio")->AsInteger(), 9);

        // the own quantity unchanged: one plain copy, retitled as it was the base version
        {
            TDialogScript s;
            // Accepts the quantity as offered. The current version is the 3000 piece copy, so the
            // new one has the same quantity.
            s.ExpectForm("TPldMasolForm", "OK");
            s.Expect("Fix mennyiség:", "OK");
            a->MasolClick(false);
        }
        EXPECT_EQ(Ertek("select verzio || ':' || pld::int || ':' || cim from munka where ajanlat=1234 order by verzio "
                        "desc limit 1"),
                  "10:3000:3 000 pld");
        {
            TDialogScript s;
            // Cancelling the quantity window must not create anything: six versions and the one
            // plain copy make seven.
            s.ExpectForm("TPldMasolForm", "Mégsem");
            a->MasolClick(false);
        }
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234"), "7");
    });
}

// Covers two refusals. The number that does not exist is tried while the user still has the
// rights, and the rights are then replaced by one that does not allow editing before an existing
// quote is tried, so each message has a single possible cause.
TEST_F(AjanlatAblak, MissingQuoteAndMissingRight)
{
    TDialogScript s;
    s.Expect("Az ajánlat nem található!", "OK", TDialogScript::Exact);
    int szam = 4321;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    TervixJogok::FelhasznaloJogai() = {34};
    s.Expect("Nincs jogosultsága ajánlatot módosítani!", "OK", TDialogScript::Exact);
    szam = 1234;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    EXPECT_TRUE(s.Ok());
}

// The developers' font mail: off by default; with the setting and its
// address the question comes first.
TEST_F(AjanlatAblak, CustomerCaptionMailIsBehindItsSettingAndAsks)
{
    tvxtest::TInstallationScope n998{998};
    Megnyitas([&](TAjanlatForm* a) {
        // Three clicks are compared by the rows in mailtosend. With the setting off there is no
        // question and no mail, with the setting on and "Nem" there is a question but no mail, and
        // with "Igen" one mail is stored for the configured address.
        a->MegrendeloClick();
        EXPECT_EQ(Ertek("select count(*) from mailtosend"), "0");
        GlobalOpcioTabla()->WriteBool("ajanlat.fontadatkuldes", true);
        GlobalOpcioTabla()->WriteText("ajanlat.fontadatcim", "fejleszto@example.org");
        TDialogScript s;
        s.Expect("A program most lementi a Font méreteket és elküldi a fejlesztőknek. Mehet?", "Nem",
                 TDialogScript::Exact);
        a->MegrendeloClick();
        EXPECT_EQ(Ertek("select count(*) from mailtosend"), "0");
        s.Expect("A program most lementi a Font méreteket és elküldi a fejlesztőknek. Mehet?", "Igen",
                 TDialogScript::Exact);
        s.Expect("Sikeres küldés!", "OK", TDialogScript::Exact);
        a->MegrendeloClick();
        EXPECT_EQ(Ertek("select cimzett || '|' || targy from mailtosend"),
                  "fejleszto@example.org|TVPX Ajánlat és képernyő font adatok");
        EXPECT_TRUE(Ertek("select uzenet from mailtosend").contains("Felh: "));
    });
}

TEST_F(AjanlatAblak, LowerLayersReachTheEditorThroughTheirProcedureVariables)
{
    // Fills the global procedure variables through which lower layers call the quote module
    // without including it. The test calls the variables, not the functions behind them.
    QuotesInit::Initialization();
    EXPECT_EQ(QuotesHooks.AjanlatPartnerProc(1234), 7);
    // A quote that does not exist gives -1 as its partner.
    EXPECT_EQ(QuotesHooks.AjanlatPartnerProc(999), -1);

    // Created without an owner, so the test deletes it itself below.
    TClientDataSet* o = Ajanlat::KalkOsszesitoLetrehozas(nullptr);
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, "select * from munka where kod=9601"));
    // The added fields have to exist before the query is opened, and the summary is filled from
    // that query.
    GyekDataModule::AddMunkaOszlopokEsMezok(m.get(), m.get());
    m->Open();
    QuotesHooks.KalkOsszesitoFeltoltesProc(o, m.get());
    EXPECT_GE(o->RecordCount(), 12);
    delete o;

    int szam = -1;
    {
        TDialogScript s;
        // Returns the number of the quote it created. The check below finds the given title and
        // exactly one version under that number.
        szam = QuotesHooks.UjAjanlatLetrehozasProc(7, 0, "Projekt ajánlat");
    }
    EXPECT_EQ(Ertek("select cim || ':' || (select count(*) from munka where ajanlat=" + QString::number(szam)
                    + ") from ajanlat where szam=" + QString::number(szam)),
              "Projekt ajánlat:1");

    TDialogScript s;
    // Holds the number of the quote that the opened editor shows. It is set inside the callback
    // and compared after the call, so it proves that the editor opened and on which quote.
    int latott = -1;
    s.ExpectForm("TAjanlatForm", [&](TForm* f) {
        latott = qobject_cast<TAjanlatForm*>(f)->Ajanlat->FieldByName("szam")->AsInteger();
        return mrOk;
    });
    QuotesHooks.UzenetOlvasasAjanlatSzerkesztoMegnyitasProc(1234);
    EXPECT_EQ(latott, 1234);
    s.ExpectForm("TAjanlatForm", [&](TForm* f) {
        latott = qobject_cast<TAjanlatForm*>(f)->Ajanlat->FieldByName("szam")->AsInteger();
        return mrOk;
    });
    QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc(szam);
    EXPECT_EQ(latott, szam);
    // The variables are global and would stay set for later tests in the same process, so the ones
    // used here are cleared.
    QuotesHooks.UzenetOlvasasAjanlatSzerkesztoMegnyitasProc = nullptr;
    QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc = nullptr;
    QuotesHooks.UjAjanlatLetrehozasProc = nullptr;
    QuotesHooks.AjanlatPartnerProc = nullptr;
    QuotesHooks.KalkOsszesitoFeltoltesProc = nullptr;
}

// A part editor that costed a version tells the editor through the costing
// layer's procedure variable: the summary of the version shown follows the
// stored figures; another calculation's costing leaves it alone.
TEST_F(AjanlatAblak, APartEditorsCostingRefillsTheSummaryOfTheVersionShown)
{
    QuotesInit::Initialization();
    // Asserted before the editor opens, because the body calls the variable directly.
    ASSERT_TRUE(QuotesHooks.AjanlatOsszesitoFrissitesProc);
    Megnyitas([&](TAjanlatForm* a) {
        ASSERT_EQ(a->AktVerzioKod(), 9501);
        // Reads the printing row of the summary. The result -1 stands for a row that was not found
        // and differs from the amounts stored below.
        const auto nyomas = [a] {
            TDataSet* o = a->Osszesito;
            for (o->First(); !o->Eof(); o->Next())
                if (o->FieldByName("nev")->AsString() == "Nyomás:")
                    return o->FieldByName("total")->AsFloat();
            return -1.0;
        };
        // Returns a freshly opened query on one job. Where the result is passed on with get(), the
        // temporary lives until the end of that statement, so the query stays open during the
        // call.
        const auto munka = [](int Kod) {
            std::unique_ptr<TTervixQuery> m(
                CreateTervixQuery(nullptr, "select * from munka where kod=" + QString::number(Kod)));
            m->Open();
            return m;
        };
        const double elotte = nyomas();
        // Both jobs get the same new amount. If the call with 9601 wrongly filled the summary, the
        // printing row would show 123456 at once.
        Db().Exec("update munka set nyomas=123456 where kod in (9501, 9601)");
        QuotesHooks.AjanlatOsszesitoFrissitesProc(munka(9601).get());
        EXPECT_EQ(nyomas(), elotte) << "not the version shown";
        QuotesHooks.AjanlatOsszesitoFrissitesProc(munka(9501).get());
        EXPECT_EQ(nyomas(), 123456);
        EXPECT_EQ(a->AktVerzioKod(), 9501) << "the versions keep their place";
        // The editor's own versions, as an embedded part editor hands them.
        Db().Exec("update munka set nyomas=654321 where kod=9501");
        // The amount was changed by SQL, so the editor's own dataset must be read again before it
        // is handed over. The refresh returns to the same version by its key.
        TervixUtils::FrissitesKulcsPozicioval(a->Ajanlatmunka, "kod");
        QuotesHooks.AjanlatOsszesitoFrissitesProc(a->Ajanlatmunka);
        EXPECT_EQ(nyomas(), 654321);
    });
    // With the editor freed nothing is touched.
    Ajanlat::AjanlatFormFelszabaditas();
    // The variable is still set although the form behind it has been freed. The call has to notice
    // that and return, and the test passes by getting through it.
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, "select * from munka where kod=9501"));
    m->Open();
    QuotesHooks.AjanlatOsszesitoFrissitesProc(m.get());
    QuotesHooks.AjanlatOsszesitoFrissitesProc = nullptr;
}

}  // namespace

namespace {

// The editor on the costed fixture quote paints its versions, parts and
// summary (a picture of it in the temporary folder, for a person to look at).
TEST_F(AjanlatAblak, PaintsTheCostedQuote)
{
    Megnyitas([&](TAjanlatForm* a) {
        a->Ujraszamolas();
        a->resize(1200, 760);
        // The widget is rendered into an image, so the check does not depend on what is visible on
        // a screen.
        const QImage kep = a->grab().toImage();
        QSet<QRgb> szinek;
        // Every seventh pixel in both directions is enough: a 1200 by 760 picture gives about 18
        // 700 samples. An empty window would show very few colours, so more than three means that
        // something was painted.
        for (int y = 0; y < kep.height(); y += 7)
            for (int x = 0; x < kep.width(); x += 7)
                szinek.insert(kep.pixel(x, y));
        EXPECT_GT(szinek.size(), 3);
        EXPECT_TRUE(kep.save(QDir::temp().filePath("TAjanlatForm.png")));
    });
}

}  // namespace

namespace {

// The export target picker: an existing quote found by its number, and a
// new quote that the editor then shows while the lock stays on the first.
TEST_F(AjanlatAblak, ExportsIntoAQuoteFoundByNumberOrIntoANewOne)
{
    // The target quote has no versions and holds the number 4. The exported version must take 4
    // and leave 5 in the quote.
    Db().Exec("insert into ajanlat (szam, verzio, partner, cim, mod) values (1300, 4, 7, 'Másik', 0)");
    Megnyitas([&](TAjanlatForm* a) {
        ASSERT_EQ(a->AktVerzioKod(), 9501);
        TDialogScript s;
        // Cancelling the target picker leaves the other quote empty.
        s.ExpectForm("TMasolForm", "Mégsem");
        a->MasolClick(true);
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1300"), "0");

        // Does what a user would do in the picker: types the number, searches, and accepts the
        // single hit. The form's own modal result is returned, so the test also depends on OKClick
        // having set it.
        s.ExpectForm("TMasolForm", [](TForm* f) {
            auto* m = qobject_cast<TMasolForm*>(f);
            m->edSzam->SetText("1300");
            m->KeresesClick();
            EXPECT_EQ(m->qAjanlatok->RecordCount(), 1);
            m->OKClick();
            return m->ModalResult();
        });
        a->MasolClick(true);
        EXPECT_TRUE(s.Ok());
        EXPECT_EQ(Ertek("select verzio || ':' || cim from munka where ajanlat=1300"), "4:1 000 pld");
        EXPECT_EQ(Ertek("select verzio from ajanlat where szam=1300"), "5");
        // After the export the editor shows the target quote, while the lock still names the quote
        // that was opened first.
        EXPECT_EQ(a->Ajanlat->FieldByName("szam")->AsInteger(), 1300);
        EXPECT_EQ(a->windowTitle(), "Ajánlat szerkesztő - 1300");
        EXPECT_EQ(Ajanlat::NyitottAjanlatSzam(), 1234);
    });

    TDialogScript s;
    int uj = -1;
    s.ExpectForm("TAjanlatForm", [&](TForm* f) {
        auto* a = qobject_cast<TAjanlatForm*>(f);
        // A second script for the picker, since the outer one is just answering the editor's form.
        TDialogScript belso;
        belso.ExpectForm("TMasolForm", [](TForm* m) {
            qobject_cast<TMasolForm*>(m)->UjAjanlatClick();
            return m->ModalResult();
        });
        a->MasolClick(true);
        EXPECT_TRUE(belso.Ok());
        uj = a->Ajanlat->FieldByName("szam")->AsInteger();
        return mrOk;
    });
    // Opened directly and not through Megnyitas, because the test needs the variable afterwards:
    // the call writes the number of the quote shown last into it.
    int szam = 1234;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    EXPECT_TRUE(s.Ok());
    ASSERT_NE(uj, 1234);
    EXPECT_EQ(szam, uj);
    const QString u = QString::number(uj);
    // The new quote takes over the partner and the title. Its first version gets number 0, so the
    // quote's counter stands at 1, and the source quote keeps its two versions.
    EXPECT_EQ(Ertek("select partner || ':' || cim || ':' || verzio from ajanlat where szam=" + u), "7:Szórólapok:1");
    EXPECT_EQ(Ertek("select string_agg(verzio::text, ',') from munka where ajanlat=" + u), "0");
    EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234"), "2");
}

// Installation 325: a copy whose category is one of the user's takes the
// category chosen in the picker with its margin; another keeps its own.
TEST_F(AjanlatAblak, CopyOn325TakesTheCategoryChosenInThePicker)
{
    tvxtest::TInstallationScope nyomda(325);
    // Categories 1 and 2 belong to user 950 and category 3 to nobody. The row of user 951 is there
    // to show that the picker counts the current user's rows alone. Job 9501 gets a category from
    // the user's list and 9601 one from outside it.
    Db().Exec("delete from kateguser; delete from taskateg;"
              "insert into taskateg (kod, nev, fedezet) values (1, 'Könyv', 12), (2, 'Plakát', 30), (3, 'Egyéb', 7);"
              "insert into kateguser (kateg, userkod) values (1, 950), (2, 950), (1, 951);"
              "update munka set termekkateg=1 where kod=9501; update munka set termekkateg=3 where kod=9601");
    // Freed before and after, so that the picker is built on the categories just inserted and the
    // next test does not inherit them.
    KategValaszt::KategValasztFelszabaditas();
    Megnyitas([&](TAjanlatForm* a) {
        // Makes a script answer that types the given quantities. The text is captured by value
        // because the answer runs after this lambda has returned.
        const auto pld = [](const QString& Szoveg) {
            return [Szoveg](TForm* f) {
                qobject_cast<TPldMasolForm*>(f)->Pldk->setCurrentText(Szoveg);
                return mrOk;
            };
        };
        TDialogScript s;
        // Cancelling the category picker ends the copy before the quantity window appears, and the
        // number of versions stays at two.
        s.ExpectForm("TKategValasztForm", "Mégsem");
        a->MasolClick(false);
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234"), "2");

        s.ExpectForm("TKategValasztForm", [](TForm* f) {
            auto* k = qobject_cast<TKategValasztForm*>(f);
            EXPECT_EQ(k->qKategoriak->RecordCount(), 2);
            // The picker opens on the category of the version being copied, and Keres moves it to
            // the other one.
            EXPECT_EQ(k->KategKod(), 1);
            EXPECT_TRUE(k->Keres(2));
            return mrOk;
        });
        s.ExpectForm("TPldMasolForm", pld("1000"));
        s.Expect("Fix mennyiség:", "OK");
        a->MasolClick(false);
        // Generated codes start above 10000, so kod > 9601 selects the copy. It carries category 2
        // and that category's margin, 30.
        EXPECT_EQ(Ertek("select termekkateg || ':' || kategfed from munka where ajanlat=1234 and kod > 9601"), "2:30");

        // a category outside the user's list: no picker, its own margin
        a->Ajanlatmunka->Locate("kod", 9601);
        s.ExpectForm("TPldMasolForm", pld("500"));
        a->MasolClick(false);
        EXPECT_TRUE(s.Ok());
        // Two copies are above 9601 by now, so the newest is taken. Category 3 was kept, and its
        // margin 7 was read from the category table.
        EXPECT_EQ(Ertek("select termekkateg || ':' || kategfed from munka where ajanlat=1234 and kod > 9601 "
                        "order by kod desc limit 1"),
                  "3:7");
    });
    KategValaszt::KategValasztFelszabaditas();
}

// "Kalk. idők": the prepared cost lines beside the summary; the 431
// family's sheet goes to its edition.
TEST_F(AjanlatAblak, CostingWindowShowsTheCostLinesAndThe431SheetGoesToItsEdition)
{
    Megnyitas([&](TAjanlatForm* a) {
        // Costed first, so the checks below find cost lines and a filled summary in the window.
        a->Ujraszamolas();
        TDialogScript s;
        s.ExpectForm("TKalklapForm", [](TForm* f) {
            auto* k = qobject_cast<TKalklapForm*>(f);
            EXPECT_GT(GetGyekData()->TKtg->RecordCount(), 0);
            // The grid is bound to the engine's own cost table and not to a copy, so it shows what
            // the last costing left there.
            EXPECT_EQ(k->tvKtg->DataController()->DataSource()->DataSet(), GetGyekData()->TKtg);
            EXPECT_GE(k->Osszesito->RecordCount(), 12);
            return mrOk;
        });
        a->KalkIdokClick();
        EXPECT_TRUE(s.Ok());

        // The installation changes while the editor is open, so the button must decide at the
        // moment of the click and not when the form was built.
        tvxtest::TInstallationScope nyomda(431);
        TDataSet* latott = nullptr;
        // The variable captures a local by reference, so it has to be cleared right after the
        // click, before that local goes out of scope.
        EditionsHooks.PelmosKalklapProc = [&](TDataSet* d) { latott = d; };
        a->KalkIdokClick();
        EditionsHooks.PelmosKalklapProc = nullptr;
        // The edition receives the editor's version dataset itself, with its cursor on the version
        // shown.
        EXPECT_EQ(latott, a->Ajanlatmunka);
    });
}

// The 488 family: the costing edition's part tree under the parent parts in
// place of the grid, fully open, names from the part's type text, and the
// costing window captioned "Terméklap".
TEST_F(AjanlatAblak, PartsShowAsATreeOn488)
{
    // Closing the editor does not destroy the form. It is freed here so that it is built under
    // installation 488, and again at the end so that the next test does not get the tree.
    Ajanlat::AjanlatFormFelszabaditas();
    {
        tvxtest::TInstallationScope nyomda(488);
        // Part 95011 becomes the single root, marked by parent -1, and the job's other parts hang
        // under it. With db parts in total the tree must show one top item with db - 1 children.
        Db().Exec("update tag set tag_parent=-1, tag_fosorszam=1, tipusnev='Borító' where kod=95011;"
                  "update tag set tag_parent=95011, tag_fosorszam=1 where munka=9501 and kod <> 95011");
        const int db = Ertek("select count(*) from tag where munka=9501").toInt();
        // With two parts or fewer the child count would prove little, so the test stops here.
        ASSERT_GT(db, 2);
        Megnyitas([&](TAjanlatForm* a) {
            ASSERT_NE(a->VQNXTVForm, nullptr);
            QTreeWidget* t = a->VQNXTVForm->tvTagok;
            EXPECT_TRUE(t->isVisibleTo(a));
            EXPECT_FALSE(a->grdTagok->isVisibleTo(a));
            EXPECT_EQ(a->btnKalkIdok->text(), "Terméklap");
            ASSERT_EQ(t->topLevelItemCount(), 1);
            EXPECT_EQ(t->topLevelItem(0)->text(TVQNXTVForm::colNev), u"Borító");
            EXPECT_EQ(t->topLevelItem(0)->text(TVQNXTVForm::colKod), u"95011");
            EXPECT_EQ(t->topLevelItem(0)->childCount(), db - 1);
            EXPECT_TRUE(t->topLevelItem(0)->isExpanded());
        });
        Ajanlat::AjanlatFormFelszabaditas();
    }
}

// The company, category and status combos and the two check boxes write
// their fields; the category text follows the combo.
TEST_F(AjanlatAblak, CombosAndCheckBoxesWriteTheirFields)
{
    Ajanlat::AjanlatFormFelszabaditas();
    // Set before the editor opens, because the company combo is filled and shown from these
    // values.
    TervixCommonTools::Nyomda.TobbCeg = true;
    TervixCommonTools::Nyomda.CegNevekLista = QStringList{"Első Kft.", "Második Kft."};
    Db().Exec("delete from taskateg; delete from jelzo;"
              "insert into taskateg (kod, nev, fedezet) values (1, 'Könyv', 12), (2, 'Plakát', 30);"
              "insert into jelzo (szam, nev) values (0, 'Új'), (4, 'Elküldve')");
    {
        tvxtest::TInstallationScope nyomda(107);
        Megnyitas([&](TAjanlatForm* a) {
            EXPECT_TRUE(a->cbCeg->isVisibleTo(a));
            EXPECT_EQ(a->cbCeg->count(), 2);
            EXPECT_EQ(a->lblKategoria->text(), "Válasszon kategóriát!");
            EXPECT_EQ(a->cbAllapot->count(), 2);
            EXPECT_EQ(a->cbAllapot->currentText(), "Új");

            // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
            // user. The signal is therefore emitted by hand, here and for the other two combos.
            a->cbCeg->setCurrentIndex(1);
            Q_EMIT a->cbCeg->activated(1);
            // The entry is looked up by the category's code, not by its position, and the same
            // index is then used for the choice and the signal.
            const int k = a->cbKateg->findData(2);
            a->cbKateg->setCurrentIndex(k);
            Q_EMIT a->cbKateg->activated(k);
            EXPECT_EQ(a->lblKategoria->text(), "Plakát");
            a->cbAllapot->setCurrentIndex(1);
            Q_EMIT a->cbAllapot->activated(1);
            // Unlike the combos, click() on a check box both changes the state and emits the
            // signals.
            a->cbAjVip->click();
            a->cbZold->click();
            // This flag belongs to the version and is already stored while the editor is open. The
            // other values belong to the quote and are read after it has closed.
            EXPECT_EQ(Ertek("select zold::text from munka where kod=9501"), "true");
        });
    }
    // The company is stored as its position in the list, 1, and the status as the code of its row:
    // the second entry has szam 4.
    EXPECT_EQ(Ertek("select ceg || ':' || kateg || ':' || mod || ':' || aj_vip from ajanlat where szam=1234"),
              "1:2:4:true");
    // The status change also leaves one log row with type 16, the quote's number and the new
    // status. SetUp emptied the log, so the row comes from this test.
    EXPECT_EQ(Ertek("select string_agg(tipus || '/' || kod || '/' || allapot, ',') from autolog where tipus=16"),
              "16/1234/4");
    Ajanlat::AjanlatFormFelszabaditas();
}

// The satellite buttons open the partner's statistics, the quote's CRM
// entries, messages and letters, the status master, and the new message
// to the quote's maker.
TEST_F(AjanlatAblak, SatelliteButtonsOpenTheirLists)
{
    // More rights than the fixture gives, so that the buttons tried here are enabled. The editor
    // is freed next, so that it is built with them.
    TervixJogok::FelhasznaloJogai() = {7, 78, 34, 35, 65};
    Ajanlat::AjanlatFormFelszabaditas();
    Db().Exec("update ajanlat set userkod=950 where szam=1234");
    KommunikacioSzolgaltatas::TUjUzenetParameterek uzenet;
    // Catches the new message's parameters instead of opening a window. It captures the local
    // above by reference, so it is cleared at the end of the test.
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& u) {
        uzenet = u;
        return true;
    };
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_TRUE(a->btnStatisztika->isEnabled());
        // The quote has no CRM entry yet, so the button is hidden. It appears near the end, after
        // an entry has been inserted and the list has been opened.
        EXPECT_FALSE(a->btnEsemenyek->isVisibleTo(a));
        TDialogScript s;
        s.ExpectForm("TPartStatForm", [](TForm*) { return mrOk; });
        a->btnStatisztika->click();
        s.Expect("Az ajánlathoz nincs levél!", "OK", TDialogScript::Exact);
        a->btnLevelek->click();
        s.Expect("Nincs kapcsolt üzenet.", "OK", TDialogScript::Exact);
        a->btnUzenetek->click();
        // The answer inserts a status while the master window is open, as a user would. The combo
        // must contain it once the window has closed.
        s.ExpectForm("TJelzoTorzsForm", [&](TForm*) {
            Db().Exec("insert into jelzo (szam, nev) values (9, 'Elveszett')");
            return mrOk;
        });
        a->btnJelzo->click();
        EXPECT_TRUE(s.Ok());
        EXPECT_GE(a->cbAllapot->findText("Elveszett"), 0);

        a->btnUjUzenet->click();
        // The text is put together from the quote's number, the partner's name and the quote's
        // title. The addressee is the quote's userkod, set to 950 above.
        EXPECT_EQ(uzenet.Szoveg, "Árajánlat: 1234. Nyomda Vevő Kft. - Szórólapok");
        EXPECT_EQ(uzenet.CimzettUser, 950);
        EXPECT_EQ(uzenet.UzenetTipus, "AJ");
        EXPECT_EQ(uzenet.Taskaszam, "1234");

        // The entry refers to the quote by its number as text in adat, together with the partner
        // and adattipus 1.
        Db().Exec("insert into crm (partner, adattipus, adat, cim) values (7, 1, '1234', 'Telefon')");
        s.ExpectForm("TCRMListaForm", [](TForm*) { return mrOk; });
        // click() works on a button that is hidden, as long as it is enabled. Handling the click
        // also brings the button's visibility up to date.
        a->btnEsemenyek->click();
        EXPECT_TRUE(s.Ok());
        EXPECT_TRUE(a->btnEsemenyek->isVisibleTo(a));
    });
    KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
    Ajanlat::AjanlatFormFelszabaditas();
}

// "Levél" and "Gyors levél" open the offer letter of the quote; the network
// items follow the quote's token; "Sablon levél" only on the 251 family.
TEST_F(AjanlatAblak, LetterButtonsOpenTheQuotesLetterAndFollowTheToken)
{
    Ajanlat::AjanlatFormFelszabaditas();
    // The variable may already be set, so its value is kept and put back at the end instead of
    // being cleared.
    const auto elozo = Ajanlatlevel::AjanlatiLevelMegnyitasProc;
    // The arguments of one call, kept so that the checks can run after both buttons have been
    // clicked.
    struct THivas { bool Uj; int Partner, Ajanlat, Masolando; bool Gyors; };
    QList<THivas> hivasok;
    Ajanlatlevel::AjanlatiLevelMegnyitasProc = [&](bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors) {
        hivasok.append({Uj, Partner, Ajanlat, Masolando, Gyors});
        // The recorder reports false and opens nothing. The editor must become usable again after
        // that answer too.
        return false;
    };
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_FALSE(a->btnSablonLevel->isVisibleTo(a));
        EXPECT_FALSE(a->btnAjanlatkozlo->isEnabled());
        EXPECT_FALSE(a->btnHalozatiUzenetek->isEnabled());
        a->btnLevel->click();
        a->btnGyorsLevel->click();
        // Asserted, because the lines below index the list.
        ASSERT_EQ(hivasok.size(), 2);
        EXPECT_TRUE(hivasok[0].Uj);
        EXPECT_EQ(hivasok[0].Partner, 7);
        EXPECT_EQ(hivasok[0].Ajanlat, 1234);
        // No letter is given as a source to copy from, so the argument is -1. The two buttons
        // differ in the last argument, Gyors.
        EXPECT_EQ(hivasok[0].Masolando, -1);
        EXPECT_FALSE(hivasok[0].Gyors);
        EXPECT_TRUE(hivasok[1].Gyors);
        EXPECT_TRUE(a->isEnabled()) << "the editor is usable again";
    });
    Ajanlat::AjanlatFormFelszabaditas();
    // Set after the form was freed and before the next opening, so the network items are judged
    // with the token present. Installation 251 adds the template letter button.
    Db().Exec("update ajanlat set a_token='tok-1' where szam=1234");
    {
        tvxtest::TInstallationScope nyomda(251);
        Megnyitas([&](TAjanlatForm* a) {
            EXPECT_TRUE(a->btnSablonLevel->isVisibleTo(a));
            EXPECT_TRUE(a->btnAjanlatkozlo->isEnabled());
            EXPECT_TRUE(a->btnHalozatiUzenetek->isEnabled());
        });
        Ajanlat::AjanlatFormFelszabaditas();
    }
    Db().Exec("update ajanlat set a_token=null where szam=1234");
    Ajanlatlevel::AjanlatiLevelMegnyitasProc = elozo;
}

// "Ajánlatkérések" shows the quote's offers in the purchasing window and
// the button is bold while the quote has any; the wizard shows on 999 only;
// a cancelled lead-time template leaves the version's lead time.
TEST_F(AjanlatAblak, RequestsWizardAndLeadTimeItems)
{
    TervixJogok::FelhasznaloJogai() = {7};
    Ajanlat::AjanlatFormFelszabaditas();
    // Runs the application's own subsystem set-up, so that the button can reach the purchasing
    // list as it does in the program.
    AlrendszerInit::Initialization();
    // Row 72 belongs to quote 99. It must neither appear in the list nor make the button bold.
    Db().Exec("delete from ajanlatok; insert into ajanlatok (kod, ajanlat, partner, ar, dev, szam) values"
              " (71, 1234, 0, 5000, 'HUF', 'K-71'), (72, 99, 0, 1, 'HUF', 'K-72')");
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_FALSE(a->btnKalkVarazslo->isVisibleTo(a));
        EXPECT_TRUE(a->btnAjanlatkeresek->font().bold());
        TDialogScript lista;
        lista.ExpectForm("TKerolistForm", [](TForm* f) {
            auto* k = qobject_cast<TKerolistForm*>(f);
            EXPECT_EQ(k->Ajanlatok->RecordCount(), 1);
            EXPECT_EQ(k->Ajanlatok->FieldByName("kod")->AsInteger(), 71);
            // the request is removed while the window is open
            Db().Exec("delete from ajanlatok where kod = 71");
            // The list is left with cancel, and the button must still be brought up to date, since
            // the row was deleted in the meantime.
            return mrCancel;
        });
        a->btnAjanlatkeresek->click();
        EXPECT_TRUE(lista.Ok()) << lista.Report().toStdString();
        EXPECT_FALSE(a->btnAjanlatkeresek->font().bold()) << "the quote has no request any more";
        // Showing the list must not end the editing of the quote.
        EXPECT_EQ(a->Ajanlat->State(), dsEdit);
        // Remembered, because the cancelled template must leave exactly this value.
        const QString elotte = a->Ajanlatmunka->FieldByName("atfutas")->AsString();
        TDialogScript s;
        s.ExpectForm("TAtfedesiSablonForm", [](TForm*) { return mrCancel; });
        a->btnAtfutas->click();
        EXPECT_TRUE(s.Ok());
        EXPECT_EQ(a->Ajanlatmunka->FieldByName("atfutas")->AsString(), elotte);
    });
    Db().Exec("delete from ajanlatok");
    Ajanlat::AjanlatFormFelszabaditas();
    {
        // The wizard button depends on the installation, so the editor is built anew under 999 and
        // freed again afterwards.
        tvxtest::TInstallationScope nyomda(999);
        Megnyitas([&](TAjanlatForm* a) {
            EXPECT_TRUE(a->btnKalkVarazslo->isVisibleTo(a));
            EXPECT_TRUE(a->btnKalkVarazslo->isEnabled());
        });
        Ajanlat::AjanlatFormFelszabaditas();
    }
}

// The network requests' summary call reaches the editor's rows: a bare view
// gets the summary source with its columns.
TEST_F(AjanlatAblak, RequestSummaryCallFillsABareView)
{
    QuotesInit::Initialization();
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, "select * from munka where kod=9501"));
    GyekDataModule::AddMunkaOszlopokEsMezok(m.get(), m.get());
    m->Open();
    // A grid outside any editor, whose view has no columns or data source of its own. The call has
    // to supply both.
    TcxGrid racs;
    TcxGridDBTableView* v = racs.CreateView("tvKalkulacio");
    AjanlatHivasok::KalkOsszesitoFeltoltesProc(v, m.get());
    ASSERT_NE(v->DataController()->DataSource(), nullptr);
    EXPECT_GE(v->DataController()->DataSource()->DataSet()->RecordCount(), 12);
    EXPECT_EQ(v->ColumnCount(), 6);
    // The second call on the same view must refill the summary and not append to it, so the row
    // count has to stay the same.
    const int sorok = v->DataController()->DataSource()->DataSet()->RecordCount();
    AjanlatHivasok::KalkOsszesitoFeltoltesProc(v, m.get());
    EXPECT_EQ(v->DataController()->DataSource()->DataSet()->RecordCount(), sorok);
    AjanlatHivasok::KalkOsszesitoFeltoltesProc = nullptr;
}

}  // namespace

namespace {

// Simple mode embeds the technology's part editor read-only beside the quote
// and loads each version's part; Modify refuses a closed version, else
// unlocks the editor and locks the window, and its "Mentés" saves the part,
// recosts the version and turns back.
TEST_F(AjanlatAblak, SimpleModeEmbedsThePartEditorAndModifySavesAndRecosts)
{
    // The part editors are registered first, because the editor takes the embedded one from that
    // registration when the quote opens in simple mode.
    TagSzerkesztoInit::BeagyazasRegisztralas();
    // The part is copied through a temporary table, so every column is carried over without being
    // listed, and just the code and the job are changed. Version 9601 thereby gets a part of the
    // same technology, 96015, to switch to.
    Db().Exec("update ajanlat set egyszerumod=true, egyszerutechmod=50 where szam=1234;"
              "create temp table t_tag as select * from tag where kod=95015;"
              "update t_tag set kod=96015, munka=9601; insert into tag select * from t_tag; drop table t_tag;");
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_TRUE(a->EgyszeruMod);
        EXPECT_EQ(a->EgyszerutechKod, 50);
        TTagTechFormKezelo* k = a->AktivTechFormKezelo();
        ASSERT_NE(k, nullptr);
        EXPECT_TRUE(a->pnlTagSzerkeszto->isAncestorOf(k->LayoutControll));
        EXPECT_TRUE(a->pnlTagSzerkeszto->isVisibleTo(a));
        EXPECT_TRUE(a->btnTeljesKalk->isVisibleTo(a));
        EXPECT_EQ(k->dTag->FieldByName("kod")->AsInteger(), 95015) << "the version's part of the technology";
        // Found by its object name. Whether this group is enabled stands for the read-only state
        // of the embedded editor in the checks below.
        QWidget* termek = k->LayoutControll->findChild<QWidget*>("grpTermek");
        ASSERT_NE(termek, nullptr);
        EXPECT_FALSE(termek->isEnabled()) << "read-only until Modify";
        // Moving the version cursor is enough to load the other version's part.
        a->Ajanlatmunka->Locate("kod", 9601);
        EXPECT_EQ(k->dTag->FieldByName("kod")->AsInteger(), 96015);

        // Closes the version so that Modify is refused. The second call further down opens it
        // again, and the check on lezart makes sure of that before the editing starts.
        a->LezarasClick();
        TDialogScript s;
        s.Expect("Lezárt verzió, nem módosítható!", "OK", TDialogScript::Exact);
        a->ModositasClick();
        EXPECT_TRUE(s.Ok());
        EXPECT_EQ(a->btnModositas->text(), "Módosítás");
        EXPECT_FALSE(a->TagModositasvan);
        a->LezarasClick();
        ASSERT_EQ(Ertek("select lezart::text from munka where kod=9601"), "false");

        a->ModositasClick();
        EXPECT_EQ(a->btnModositas->text(), "Mentés");
        EXPECT_TRUE(a->TagModositasvan);
        EXPECT_TRUE(termek->isEnabled());
        // While a part is being edited, the version grid and the copy button are locked. Moving to
        // another version would load another part into the editor and lose the changes.
        EXPECT_FALSE(a->grdVerziok->isEnabled());
        EXPECT_FALSE(a->btnMasol->isEnabled());
        EXPECT_EQ(k->dTag->State(), dsEdit);
        // Answering "Nem" does not discard the changes and close; it keeps the editor open with
        // the editing still under way.
        s.Expect("Elmenti a módosításokat?", "Nem", TDialogScript::Exact);
        EXPECT_FALSE(a->FormCloseQuery());
        EXPECT_TRUE(s.Ok());
        // Esc presses "Bezárás"; the close query its modal loop then runs asks
        // the same question, and the editor stays open
        QTest::keyClick(a, Qt::Key_Escape);
        EXPECT_EQ(a->ModalResult(), mrOk);
        s.Expect("Elmenti a módosításokat?", "Nem", TDialogScript::Exact);
        // The key has just set the modal result. The close query is called by hand here, since the
        // modal loop that would run it gets no turn inside the script.
        EXPECT_FALSE(a->CloseQuery());
        EXPECT_TRUE(s.Ok());
        EXPECT_TRUE(a->TagModositasvan);
        // Takes back the mrOk left by the key, so that the form goes on as open for the remaining
        // steps.
        a->SetModalResult(mrNone);

        // The width is changed in the dataset alone. The click on the button, which now reads
        // "Mentés", has to store it in tag, cost version 9601 again and return the editor to
        // read-only.
        k->dTag->FieldByName("meretx")->SetAsInteger(333);
        a->btnModositas->click();
        EXPECT_EQ(Ertek("select meretx from tag where kod=96015"), "333");
        EXPECT_EQ(Ertek("select ok::text from munka where kod=9601"), "true") << "recosted";
        EXPECT_EQ(a->AktVerzioKod(), 9601) << "the versions keep their place";
        EXPECT_EQ(a->btnModositas->text(), "Módosítás");
        EXPECT_FALSE(a->TagModositasvan);
        EXPECT_TRUE(a->grdVerziok->isEnabled());
        EXPECT_TRUE(a->btnMasol->isEnabled());
        EXPECT_FALSE(termek->isEnabled()) << "read-only again after the save";
        EXPECT_TRUE(a->FormCloseQuery());

        // Back to the full costing: the editor's place goes.
        s.Expect("Valóban teljes kalkulációra vált?", "Igen", TDialogScript::Exact);
        // Leaving simple mode removes the embedded editor, so the handler is null from here on.
        // The quote then stores egyszerumod false and technology -1, which is read after closing.
        a->TeljesKalkClick();
        EXPECT_FALSE(a->pnlTagSzerkeszto->isVisibleTo(a));
        EXPECT_EQ(a->AktivTechFormKezelo(), nullptr);
    });
    EXPECT_EQ(Ertek("select egyszerumod::text || ':' || egyszerutechmod from ajanlat where szam=1234"), "false:-1");
}

// The list-price group shows with the installation's switch; its delete
// button asks, then clears the product group and its price.
TEST_F(AjanlatAblak, ListPriceGroupFollowsItsSwitchAndItsDeleteClearsTheGroup)
{
    // Turns the switch on for its lifetime and off when it goes out of scope, so it is off again
    // even if a failed assertion leaves the test early.
    struct TKapcsolo {
        TKapcsolo() { GyekDataModule::TechnologiaKapcsolok.Set(3, true); }
        ~TKapcsolo() { GyekDataModule::TechnologiaKapcsolok.Set(3, false); }
    };
    Db().Exec("delete from termekek; insert into termekek (kod, nev) values (5, 'Szórólap'), (6, 'Plakát');"
              "update munka set termek=5, termekar=12.5 where kod=9501");
    // The first opening runs before the switch object exists. The form is not freed between the
    // two openings, so the group's visibility has to be set on each opening and not just at
    // construction.
    Megnyitas([&](TAjanlatForm* a) { EXPECT_FALSE(a->grpListaar->isVisibleTo(a)); });
    TKapcsolo kapcsolo;
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_TRUE(a->grpListaar->isVisibleTo(a));
        EXPECT_EQ(a->cbTermek->currentText(), "Szórólap");
        // the list price in the job's money format while not typed into
        EXPECT_EQ(a->edTermekar->LineEdit()->text(), QStringLiteral("  13"));
        const int i = a->cbTermek->findData(6);
        // As with the other combos, the choice is made in two steps, because Qt does not emit
        // activated for an index set by code. The product group is stored at once.
        a->cbTermek->setCurrentIndex(i);
        Q_EMIT a->cbTermek->activated(i);
        EXPECT_EQ(Ertek("select termek from munka where kod=9501"), "6");

        TDialogScript s;
        // The refusal is tried first: the group chosen above, 6, and the price 12.5 must both
        // survive it.
        s.Expect("Valóban törli a a termékcsoport hozzárendelését?", "Nem", TDialogScript::Exact);
        a->btnTermekTorles->click();
        EXPECT_EQ(Ertek("select termek || ':' || termekar from munka where kod=9501"), "6:12.5");
        s.Expect("Valóban törli a a termékcsoport hozzárendelését?", "Igen", TDialogScript::Exact);
        a->btnTermekTorles->click();
        // A cleared group is stored as -1 and its price as 0, not as null, and the combo shows an
        // empty text.
        EXPECT_EQ(Ertek("select termek || ':' || termekar from munka where kod=9501"), "-1:0");
        EXPECT_EQ(a->cbTermek->currentText(), "");
        s.ExpectForm("TListaarForm", "Bezárás");
        a->btnTorzsadatok->click();
        EXPECT_TRUE(s.Ok());
    });
}

// The category button gives the quote the chosen category and every
// version the category's margin, keeps the version shown and names the
// category; a job bag's calculation made from the quote keeps its margin;
// a cancelled choice changes nothing.
TEST_F(AjanlatAblak, CategoryButtonSetsTheQuoteAndEveryVersionsMargin)
{
    Ajanlat::AjanlatFormFelszabaditas();
    // The three rows begin with margin 5, so a change shows. Job 9701 has the quote's number too
    // but belongs to job bag 77, while the quote's own versions have taska -1.
    Db().Exec("delete from taskateg; insert into taskateg (kod, nev, fedezet) values (1, 'Könyv', 12), (2, 'Plakát', 30);"
              "update munka set kategfed=5 where ajanlat=1234;"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_me_tipus, allapot, lezart, kategfed)"
              " values (9701, 1234, 77, 2, 'A táska kalkulációja', 500, 1, 0, false, 5)");
    {
        tvxtest::TInstallationScope nyomda(369);
        Megnyitas([&](TAjanlatForm* a) {
            EXPECT_TRUE(a->btnKategoria->isVisibleTo(a));
            EXPECT_EQ(a->lblKategoria->text(), "Válasszon kategóriát!");
            // Moved away from the version shown at opening, so that the later check proves the
            // position was kept although the versions were read again.
            a->Ajanlatmunka->Locate("kod", 9601);
            TDialogScript s;
            // A cancelled choice must leave the quote without a category, which reads as 0 here.
            s.ExpectForm("TTasKategForm", [](TForm*) { return mrCancel; });
            a->btnKategoria->click();
            EXPECT_EQ(Ertek("select coalesce(kateg, 0) from ajanlat where szam=1234"), "0");
            s.ExpectForm("TTasKategForm", [](TForm* f) {
                auto* k = qobject_cast<TTasKategForm*>(f);
                EXPECT_NE(k, nullptr);
                if (k)
                    k->qKateg->Locate("kod", 2);
                return mrOk;
            });
            a->btnKategoria->click();
            EXPECT_TRUE(s.Ok());
            EXPECT_EQ(Ertek("select kateg from ajanlat where szam=1234"), "2");
            // Both versions of the quote take the margin 30 of category 2, and the job bag's
            // calculation 9701 stays at 5.
            EXPECT_EQ(Ertek("select string_agg(kod || ':' || kategfed, ',' order by kod) from munka where ajanlat=1234"),
                      "9501:30,9601:30,9701:5");
            EXPECT_EQ(a->AktVerzioKod(), 9601);
            // The open dataset must show the new margin as well, not just the table.
            EXPECT_EQ(a->Ajanlatmunka->FieldByName("kategfed")->AsFloat(), 30);
            EXPECT_EQ(a->lblKategoria->text(), "Plakát");
            EXPECT_EQ(a->cbKateg->currentText(), "Plakát");
        });
    }
    Ajanlat::AjanlatFormFelszabaditas();
}

// The status combo is a tab stop only on installation 133.
TEST_F(AjanlatAblak, StatusComboIsATabStopOnlyOn133)
{
    for (const int nyomda : {7, 133}) {
        SCOPED_TRACE(nyomda);
        // The tab behaviour belongs to the form as built for an installation, so the form is freed
        // in each round before the scope changes the installation.
        Ajanlat::AjanlatFormFelszabaditas();
        tvxtest::TInstallationScope scope(nyomda);
        Megnyitas([&](TAjanlatForm* a) {
            EXPECT_EQ(a->cbAllapot->focusPolicy() == Qt::StrongFocus, nyomda == 133);
        });
    }
    Ajanlat::AjanlatFormFelszabaditas();
}

// In simple mode the flexo and converting technologies offer the part's
// ordered quantity for a copy, the others the version's quantity; the
// digital and offset roll parts of a copy keep its quantity fixed.
TEST_F(AjanlatAblak, SimpleModeCopyOffersTheOrderedQuantityAndFixesRollParts)
{
    // Both registrations are needed: the technologies tried here have to find their part editors
    // when the quote opens in simple mode.
    TagSzerkesztoInit::BeagyazasRegisztralas();
    FlexoTagSzerkeszto::Regisztralas();
    // One technology with the quantity offered in the copy window and the expected state of the
    // copied part. A null Tag skips that last comparison.
    struct TEset {
        int Tech;
        const char* Elotoltes;
        const char* Tag;  // quantity/fixpld:db of the copy and its part; the
                          // converting part's costing takes its own quantity
    };
    // The part's ordered quantity is 4321 and the version's quantity is 500. Technologies 40 and
    // 46 must offer the first and 42 the second.
    for (const TEset& e : {TEset{40, "4321", nullptr}, TEset{46, "4321", nullptr}, TEset{42, "500", "700/true:700"}}) {
        SCOPED_TRACE(e.Tech);
        // Called again by hand, so that each round starts from the original rows and its copy gets
        // version 6 once more.
        SetUp();
        // The part is written with fixpld false and db 1, so the values compared at the end must
        // come from the copying. The one arg() call fills both places of %1.
        Db().Exec(QString("update ajanlat set egyszerumod=true, egyszerutechmod=%1 where szam=1234;"
                          "create temp table t_tag as select * from tag where kod=95015;"
                          "update t_tag set kod=96015, munka=9601, techkod=%1, rendelt=4321, fixpld=false, db=1;"
                          "insert into tag select * from t_tag; drop table t_tag;")
                      .arg(e.Tech));
        Megnyitas([&](TAjanlatForm* a) {
            a->Ajanlatmunka->Locate("kod", 9601);
            TDialogScript s;
            s.ExpectForm("TPldMasolForm", [&](TForm* f) {
                auto* p = qobject_cast<TPldMasolForm*>(f);
                EXPECT_EQ(p->Pldk->currentText(), e.Elotoltes);
                p->Pldk->setCurrentText("700");
                return mrOk;
            });
            a->MasolClick(false);
        });
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234 and verzio=6"), "1");
        if (e.Tag) {
            // For technology 42 the copy of 700 has to fix its part: fixpld turns from false to
            // true and db from 1 to 700.
            EXPECT_EQ(Ertek("select m.pld::int || '/' || t.fixpld || ':' || t.db::int from munka m "
                            "join tag t on t.munka=m.kod where m.ajanlat=1234 and m.verzio=6"),
                      e.Tag);
        }
    }
}

// In simple mode with a roll technology the price menu shows the per-roll
// prices of the technology's part (not the version's first part), its rolls
// counted for its quantity as its part editor counts them; without a roll
// count they read "???"; with any other technology or outside simple mode
// they are hidden. Choosing one prices the version per roll.
TEST_F(AjanlatAblak, SimpleRollQuotesOfferThePriceOfTheirPartPerRoll)
{
    // The system-wide rate is changed for this test, so its value is kept and put back in the last
    // line.
    const double regiArfolyam = GyekDataModule::AdmParam.arfolyam;
    GyekDataModule::AdmParam.arfolyam = 400;
    // total 10 808; 1000 labels, 125 to a roll: 8 rolls
    Db().Exec("update munka set elokeszit=1000, nyomas=2000, koteszet=500, anyag=4000, alvall=1000, fedezet=20,"
              " afedezet=10, fedalv=5, egyeb=12, pld=1000, arfolyam=400, kime=null, kitotal=0 where kod=9601;"
              "create temp table t_tag as select * from tag where kod in (95011, 95013);"
              "update t_tag set kod=kod + 1000, munka=9601, techkod=1, db=1000, tekmennytipus=1, tekmennyiseg=50,"
              " tekmennypalya=0, palya=1;"
              "update t_tag set techkod=40, tekmennyiseg=125 where kod=96013;"
              "insert into tag select * from t_tag; drop table t_tag;");
    const struct {
        bool Egyszeru;
        int Tech;
        int Tekercsenkent;
        bool Lathato;
        const char *Ft, *Eur;
    } esetek[] = {
        {true, 40, 125, true, "1351,00 Ft/tekercs", "3,38 EUR/tekercs"},
        {true, 40, 0, true, "??? Ft/tekercs", "??? EUR/tekercs"},
        {true, 50, 125, false, "??? Ft/tekercs", "??? EUR/tekercs"},
        {false, -1, 125, false, "??? Ft/tekercs", "??? EUR/tekercs"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Egyszeru << " " << e.Tech << " " << e.Tekercsenkent);
        Db().Exec(QString("update ajanlat set egyszerumod=%1, egyszerutechmod=%2 where szam=1234;"
                          "update tag set tekmennyiseg=%3 where kod=96013")
                      .arg(e.Egyszeru ? "true" : "false")
                      .arg(e.Tech)
                      .arg(e.Tekercsenkent));
        Megnyitas([&](TAjanlatForm* a) {
            ASSERT_TRUE(a->Ajanlatmunka->Locate("kod", 9601));
            // Puts the part cursor on the first part, which is the wrong one, so the price cannot
            // come out right by following the cursor.
            a->AjanlatTag->First();
            // Brings captions and visibility up to date as opening the menu would. It is called
            // directly, so no menu has to pop up.
            a->KiajanlottArPopup();
            const QList<QAction*> m = a->pmKiajanlottAr->actions();
            // The menu's actions are indexed by the entry constants, so the order of the actions
            // must stay that of the constants.
            for (int i : {int(AjanlatAr::atTekercs), int(AjanlatAr::atTekercsEuro)})
                EXPECT_EQ(m[i]->isVisible(), e.Lathato) << i;
            EXPECT_EQ(m[AjanlatAr::atTekercs]->text(), e.Ft);
            EXPECT_EQ(m[AjanlatAr::atTekercsEuro]->text(), e.Eur);
            // Choosing an entry makes sense just where a roll count exists. The HUF entry stores
            // rate 1 and the EUR entry 400, with 1351 / 400 = 3.3775 stored as 3.38.
            if (e.Egyszeru && e.Tech == 40 && e.Tekercsenkent > 0) {
                m[AjanlatAr::atTekercs]->trigger();
                EXPECT_EQ(Ertek("select kitotal || '|' || kime || '|' || dev || '|' || kiarfolyam from munka"
                                " where kod=9601"),
                          "1351.00000|tekercs|HUF|1.0000");
                m[AjanlatAr::atTekercsEuro]->trigger();
                EXPECT_EQ(Ertek("select kitotal || '|' || kime || '|' || dev || '|' || kiarfolyam from munka"
                                " where kod=9601"),
                          "3.38000|tekercs|EUR|400.0000");
            }
        });
    }
    GyekDataModule::AdmParam.arfolyam = regiArfolyam;
}

// The version grid names the state of a closed and of an approved version
// before the number, and Enter in the grid opens the version as the
// double click does.
TEST_F(AjanlatAblak, VersionGridShowsTheStateAndEnterModifies)
{
    // Both versions have allapot 2 and differ in lezart. The closed flag takes precedence, so 9501
    // reads "Lezárva" and 9601 "Jóváhagyva".
    Db().Exec("update munka set lezart=true, allapot=2 where kod=9501; update munka set allapot=2 where kod=9601");
    Megnyitas([&](TAjanlatForm* a) {
        TcxGridDBDataController* d = a->tvVerziok->DataController();
        EXPECT_EQ(d->DisplayTexts(0, "verzio"), "Lezárva 5");
        EXPECT_EQ(d->DisplayTexts(1, "verzio"), "Jóváhagyva 2");
        // Changed through the dataset and not by SQL, so the grid must follow the posted row. An
        // open version reads "Átadva" with status 1, and with status 0 the number stands alone.
        a->Ajanlatmunka->Edit();
        a->Ajanlatmunka->FieldByName("allapot")->SetAsInteger(1);
        a->Ajanlatmunka->FieldByName("lezart")->SetAsBoolean(false);
        a->Ajanlatmunka->Post();
        EXPECT_EQ(d->DisplayTexts(0, "verzio"), "Átadva 5");
        a->Ajanlatmunka->Edit();
        a->Ajanlatmunka->FieldByName("allapot")->SetAsInteger(0);
        a->Ajanlatmunka->Post();
        EXPECT_EQ(d->DisplayTexts(0, "verzio"), "5");

        // The form is shown for this step so that the table inside the grid can take the focus and
        // receive the key; it is hidden again at the end.
        a->show();
        auto* racs = a->tvVerziok->Site()->findChild<QTableView*>();
        ASSERT_NE(racs, nullptr);
        racs->setFocus();
        TDialogScript s;
        // Enter opens the job form, the same window that creating a new version opens.
        s.ExpectForm("TMunkaForm", [](TForm*) { return mrOk; });
        QTest::keyClick(racs, Qt::Key_Return);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        a->hide();
    });
}

// The unit combo lists the units of the stored jobs; leaving the unit or
// the memo posts the version; the currency combo lists table dev and
// writes the chosen rate.
TEST_F(AjanlatAblak, UnitCurrencyAndMemoOfTheOfferedPrice)
{
    // The units in use are "ív", "doboz" and "db", and the remaining jobs have none. The combo
    // must list each unit once in sorted order, without an entry for null, and also from jobs
    // outside this quote.
    Db().Exec("delete from dev; insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 395.5), ('Ft', 'Forint', 1);"
              "update munka set kime=null; update munka set kime='ív' where kod=9601;"
              "insert into munka (kod, ajanlat, taska, verzio, cim, kime) values (9701, -1, 77, 1, 'Másik', 'doboz'),"
              " (9702, -1, 78, 1, 'Harmadik', 'db');");
    // The currency query is shared and may already be open, so it is reopened to see the rows just
    // inserted.
    cxTervixDevCombo::DevQuery()->Close();
    cxTervixDevCombo::DevQuery()->Open();
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_EQ(a->edKime->Items(), (QStringList{"db", "doboz", "ív"}));
        // Both editors follow the same rule, so one loop covers them: change the field in the
        // dataset, then leave the editor.
        for (auto [e, mezo, ertek] : {std::tuple<TcxCustomEdit*, const char*, const char*>{a->edKime, "kime", "karton"},
                                      {a->edVerzioMemo, "memo", "Új megjegyzés"}}) {
            SCOPED_TRACE(mezo);
            a->Ajanlatmunka->Edit();
            a->Ajanlatmunka->FieldByName(mezo)->SetAsString(ertek);
            // The handler must be attached before it is called directly, in place of a real change
            // of focus.
            ASSERT_TRUE(bool(e->OnExit));
            e->OnExit(e);
            // Back in browse state means that the version was posted, and the query below confirms
            // it from the table.
            EXPECT_EQ(a->Ajanlatmunka->State(), dsBrowse);
            EXPECT_EQ(Ertek(QString("select %1 from munka where kod=9501").arg(mezo)), ertek);
        }
        // The record is looked up by its key. A result of 0 or less counts as not found, and then
        // there is nothing to pick.
        const int eur = a->edDev->RecNoOfKey("EUR");
        ASSERT_GT(eur, 0);
        a->edDev->PickRecord(eur);
        // Leaving the price posts the version, so the chosen currency and its rate from table dev
        // can be read back.
        a->edKitotal->OnExit(a->edKitotal);
        EXPECT_EQ(Ertek("select dev || ':' || kiarfolyam from munka where kod=9501"), "EUR:395.5000");
    });
}

// A closed version's price items are enabled only with right 1010.
TEST_F(AjanlatAblak, AClosedVersionsPriceNeedsRight1010)
{
    Db().Exec("update munka set lezart=true, allapot=2 where kod=9501");
    // The form is not freed between the two rounds, so the right must be looked at again on each
    // opening.
    for (bool jog : {false, true}) {
        SCOPED_TRACE(jog);
        TervixJogok::FelhasznaloJogai() = jog ? QList<int>{7, 78, 1010} : QList<int>{7, 78};
        Megnyitas([&](TAjanlatForm* a) {
            EXPECT_EQ(a->AktVerzioKod(), 9501);
            // The price and its unit are editors and become read-only, while the price menu's
            // button is disabled.
            EXPECT_EQ(a->edKitotal->ReadOnly(), !jog);
            EXPECT_EQ(a->edKime->ReadOnly(), !jog);
            EXPECT_EQ(a->btnKiajanlottAr->isEnabled(), jog);
            // the open version is priced by anyone with the quote right
            a->Ajanlatmunka->Locate("kod", 9601);
            EXPECT_FALSE(a->edKitotal->ReadOnly());
        });
    }
}


// The broker edition offers "Más deviza" with one entry per currency of
// table dev; choosing one prices the version in it.
TEST_F(AjanlatAblak, TheBrokerEditionPricesInAnotherCurrency)
{
    // The currency table is reduced to two known rows, so the submenu can be compared completely.
    // Version 9501 gets the figures that make a total of 10 808, which is 10,81 a piece.
    Db().Exec("delete from dev; insert into dev (dev, nev, arfolyam) values ('CHF', 'Frank', 360), ('EUR', 'Euró', 400);"
              "update munka set elokeszit=1000, nyomas=2000, koteszet=500, anyag=4000, alvall=1000, fedezet=20,"
              " afedezet=10, fedalv=5, egyeb=12, pld=1000, arfolyam=400, kime=null, kitotal=0 where kod=9501");
    // The program code is global, so it is kept here and put back after the loop.
    const QString regi = TervixCommonTools::ProgramKod;
    for (bool broker : {false, true}) {
        SCOPED_TRACE(broker);
        TervixCommonTools::ProgramKod = broker ? QStringLiteral("TERVIXBROKER") : QString();
        Megnyitas([&](TAjanlatForm* a) {
            // The submenu is filled and shown or hidden when the price menu is prepared, so this
            // call must come before its actions are read.
            a->KiajanlottArPopup();
            EXPECT_EQ(a->pmMasDeviza->menuAction()->isVisible(), broker);
            QStringList devizak;
            for (QAction* m : a->pmMasDeviza->actions())
                devizak << m->text();
            // Sorted before comparing, so the test fixes which currencies are offered but not
            // their order.
            devizak.sort();
            EXPECT_EQ(devizak, broker ? (QStringList{"CHF", "EUR"}) : QStringList());
            // In the first round the submenu is empty, so nothing is triggered. The price compared
            // after the loop comes from the broker round.
            for (QAction* m : a->pmMasDeviza->actions())
                if (m->text() == "CHF")
                    m->trigger();
        });
    }
    TervixCommonTools::ProgramKod = regi;
    // 10.81 / 360 in francs
    EXPECT_EQ(Ertek("select kitotal || '|' || kime || '|' || dev || '|' || kiarfolyam from munka where kod=9501"),
              "0.03003|db|CHF|1.0000");
}

// A kit copied into several quantities: its free components take mun_db
// pieces per kit, a fixed one keeps its quantity.
TEST_F(AjanlatAblak, AKitCopyGivesItsFreeComponentsTheCopysQuantity)
{
    Ajanlat::AjanlatFormFelszabaditas();
    // Makes 9501 a kit with two components. The free one, 9801, is needed three times per kit, and
    // 9802 has a fixed quantity of 50. The components stand under quote -99, so they are not
    // versions of the quote.
    Db().Exec("update munka set mun_techkod=70 where kod=9501;"
              "insert into munka (kod, ajanlat, taska, verzio, cim, pld, mun_db, mun_fixpld) values"
              " (9801, -99, -99, 5, 'Belső', 300, 3, false), (9802, -99, -99, 5, 'Külső', 50, 1, true);"
              "insert into munkakomp (mkomp_munkakod, mkomp_almunkakod, mkomp_x_aktiv) values"
              " (9501, 9801, true), (9501, 9802, true);");
    {
        tvxtest::TInstallationScope nyomda(5099);
        Megnyitas([&](TAjanlatForm* a) {
            ASSERT_TRUE(a->Ajanlatmunka->Locate("kod", 9501));
            TDialogScript s;
            s.ExpectForm("TPldMasolForm", [](TForm* f) {
                qobject_cast<TPldMasolForm*>(f)->Pldk->setCurrentText("1000, 2000");
                return mrOk;
            });
            // One message for each of the two copies.
            for (int i = 0; i < 2; ++i)
                s.Expect("Fix mennyiség:", "OK");
            a->MasolClick(false);
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        });
    }
    // Kits of 1000 and 2000 need 3000 and 6000 of the free component, while the fixed one stays at
    // 50 in both. The join goes through munkakomp, so it also shows that each copy is linked to
    // components of its own quantity. Versions above 5 are the copies.
    EXPECT_EQ(Ertek("select string_agg(k.pld::int || '/' || m.pld::int, ',' order by k.pld, c.mkomp_kod) from munka k"
                    " join munkakomp c on c.mkomp_munkakod = k.kod join munka m on m.kod = c.mkomp_almunkakod"
                    " where k.ajanlat = 1234 and k.verzio > 5"),
              "1000/3000,1000/50,2000/6000,2000/50");
    Ajanlat::AjanlatFormFelszabaditas();
}

// The version's picture link is the user's text: it reaches the viewer
// escaped inside the attribute.
TEST_F(AjanlatAblak, ThePictureLinkReachesTheViewerEscaped)
{
    // The link contains each character that matters in an attribute. An unescaped quotation mark
    // would end src early, and the rest of the text would be read as a further attribute.
    Db().Exec("update munka set keplink = 'kep<1>&\" onerror=\"x.png' where kod=9601");
    Megnyitas([&](TAjanlatForm* a) {
        ASSERT_TRUE(a->Ajanlatmunka->Locate("kod", 9601));
        TDialogScript s;
        // The viewer's text is read inside the callback, while the form exists, and the form is
        // then left with cancel.
        s.ExpectForm("THTMLEditorForm", [](TForm* h) {
            EXPECT_EQ(static_cast<THTMLEditorForm*>(h)->FHTMLText,
                      QStringLiteral("<img src=\"kep&lt;1&gt;&amp;&quot; onerror=&quot;x.png\">"));
            return mrCancel;
        });
        a->KepClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
}

}  // namespace

}  // namespace test_ajanlatform
