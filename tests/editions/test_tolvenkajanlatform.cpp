// The Tolvenk quote editor on the test server: opened through the quote
// opener at the family's installations, under the quote's record lock, its
// refusals, the partner's warnings, the closing questions, the version
// buttons with their log rows, the quantity-list copy costed by the
// edition's run, a closed version left unwritten and the saved layout.
#include "costing/editor/meret.h"
#include "hooks/kommunikaciohooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/editionshooks.h"
#include "costing/editor/munkatagok.h"
#include "editions/tolvenk/tolvenkajanlatform.h"
#include "editions/tolvenk/tolvenkajanlattagok.h"
#include "editions/tolvenk/tolvenkbemond.h"
#include "editions/tolvenk/tolvenksegedablakok.h"
#include "editions/tolvenk/tolvenktag2.h"

#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "platform/grid/cxgrid.h"
#include "hooks/dispatchhooks.h"
#include "hooks/purchasinghooks.h"
#include "partners/partner.h"
#include "quotes/ajanlat.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/ajanlattaska.h"
#include "quotes/letters/atfedesisablonform.h"
#include "quotes/letters/level.h"
#include "quotes/partstat.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/cikkek.h"
#include "costing/editor/tolvenkkalklap.h"
#include "jobbag/taska.h"
#include "tests/jobsheets/lapteszt.h"
#include "ui/frmgetvalue.h"
#include "ui/gridshelldraghelper.h"
#include "ui/tervixqrprevform.h"
#include "quotes/masol.h"
#include "quotes/pldmasol.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/globalscopes.h"
#include "tests/support/masikkliens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace test_tolvenkajanlatform {

namespace {

// Quote 5 of partner 1 (permission only, commissions of its own) with
// version 1 (kod 1001, in work, 1000 copies, its parts costable) and
// version 2 (kod 1002, approved and closed, its stored total stale); quote
// 6 to export into; two cost types, one with a sentence, in a part group.
const char* const Adatok = R"SQL(
select setval('munka_kod_seq', 5000), setval('tag_kod_seq', 5000);
insert into gep (kod, nev, werk, sw, lanyagar, ctpar, mutacio, lemezcsere, periv, beighoz, minimumiv) values
  (7, 'B1 8W SW', 8, true, 1000, 500, 300, 50000, 100, 10, 0);
insert into gepbear (gep, ivtol, index, ar1, ar4) values (7, 1, '000', 0, 50);
insert into gepar (gep, ivtol, index, ar1, ar4) values (7, 0, '000', 0, 0.5);
insert into partner (code, company, engedely, jut1, jut3) values (1, 'Vevő Kft.', 3, 3, 2);
insert into taskateg (kod, nev) values (3, 'Könyv');
insert into ajanlat (szam, verzio, partner, cim, kateg) values (5, 3, 1, 'Katalógus', 3), (6, 4, null, 'Cél', 3);
insert into munka (kod, pld, ajanlat, verzio, taska, cim, meretx, merety, meretz, ok, allapot, kitotal, userkod, kekar,
                   egyeb, jut1, memo1)
  values (1001, 1000, 5, 1, 0, 'Alap', 200, 300, 0, false, 0, 0, 7, 0, 0, 0, null),
         (1002, 2000, 5, 2, 0, 'Nagy', 200, 300, 0, true, 2, 9.5, 7, 1, 0, 5, 'mondat');
insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirsuly, papirx, papiry, vagottx,
                 vagotty, vagas, papirar, ivesar, meretx, merety) values
  (2001, 1001, 'Belív', 7, 4, 4, 8, 8, 1, 100, 700, 1000, 700, 1000, 1, 20, true, 200, 300),
  (2002, 1002, 'Belív', 7, 4, 4, 8, 8, 1, 100, 700, 1000, 700, 1000, 1, 20, true, 200, 300);
insert into tagktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar) values (2001, -1, 'Vágás', 3, 2, 1, 1, 1000),
  (2002, -1, 'Vágás', 3, 2, 1, 1, 1000);
insert into joar (munka, nev, ar, kiar) values (1001, 'Nyomás', 900000, 900000), (1002, 'Nyomás', 1800000, 1800000);
insert into ktg (kod, nev, tag, termek, muvelet, artipus, perdb, ear, bemondani) values
  (11, 'Fóliázás', true, false, 2, 3, 1, 18, 'Fóliázva'), (12, 'Hajtogatás', true, true, 5, 2, 1, 3.5, null);
insert into kotcsopfo (kod, nev, termek) values (1, 'Kötészet', false);
insert into kotcsopal (kod, ktg) values (1, 12), (1, 11);
)SQL";

// The size picker answered with A4.
void MeretA4(TDialogScript& s)
{
    // The result handed back is the one the form itself reached after the click on OK, so a size
    // the picker does not accept would not pass as chosen. The A4 row has to be in the meret
    // table, which the seed data does not fill; the tests that call this insert it as 210 x 297.
    // Call it before the step that opens the picker.
    s.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* f) {
        auto* m = qobject_cast<TMeretForm*>(f);
        m->edKereses->setText(QStringLiteral("A4"));
        m->btnOK->click();
        return m->ModalResult();
    });
}

// The lock connection and the editor hook belong to the suite, the rows and the rights to each
// test. Tests go through Megnyitas, which opens the editor modally and runs their body inside it,
// so checks in the body see the open editor and checks after it see what the close has stored,
// sent and released.
class TolvenkAjanlatAblak : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // User 7 is the maker of the seeded versions and so the one who gets the messages about
        // them; user 950 is the one who works in the editor, approves versions and holds the
        // locks. The FUser member below gives the program the same user as the lock connection.
        Db().Exec(QString::fromUtf8("insert into felhasznalo (kod, userkod, nev) values (7, 'kovacs', 'Kovács Béla'),"
                                    " (950, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
        // Decides for the quote opener who edits the quote. False leaves it to the opener, true
        // says that the quote has been dealt with. TolvenkAjanlatMegnyitas returns after the modal
        // editor has closed, so the opener goes on only then.
        EditionsHooks.SajatSzerkesztoProc = [](int Szam, int Verzio) {
            if (!TolvenkAjanlatSzerkeszto::SajatSzerkeszto())
                return false;
            TolvenkAjanlatSzerkeszto::TolvenkAjanlatMegnyitas(Szam, Verzio);
            return true;
        };
    }
    static void TearDownTestSuite()
    {
        // The hook goes first, so that nothing can open the editor again while it is freed, and
        // the lock connection is closed while the database of the base suite still stands.
        EditionsHooks.SajatSzerkesztoProc = nullptr;
        TolvenkAjanlatSzerkeszto::Felszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // The lock table is emptied too, since several tests expect a count of 0 in it at the end.
        // A table not named here, such as crm, keeps its rows unless the cascade reaches it; the
        // tests that count on crm delete from it themselves.
        Db().Exec(QStringLiteral("truncate munka, tag, tagktg, munkaktg, bemunka, munka_dobozok, tagstanc, fajlok, joar,"
                                 " ajanlat, partner, nev, gep, gepar, gepbear, autolog, taskateg, tvxdb_zarolasok, ktg,"
                                 " partneruser, meret,"
                                 " kotcsopfo, kotcsopal cascade"));
        // The seed data moves both sequences to 5000, so rows made during a test get codes from
        // 5001 up and cannot meet the fixed 1001, 1002, 2001 and 2002. Tests use this to tell a
        // copy from its source, for instance by kod>5000.
        Db().Exec(QString::fromUtf8(Adatok));
        // Right 7 is what opening a quote asks for. Tests that need more, such as -2 for reopening
        // a version or 6 for making a job bag, add it themselves, and TearDown empties the global
        // list.
        TervixJogok::FelhasznaloJogai() = {7, -1};
        // Each message becomes one line of kind, addressee, number and text. The number and the
        // text go in through a single arg call, so a percent sign within one of them is not taken
        // for a place marker. The hook holds this, so TearDown has to remove it before the fixture
        // object goes.
        KommunikacioHooks.UjUzenetMegnyitasProc = [this](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
            Uzenetek << QStringLiteral("%1>%2:%3:%4").arg(p.UzenetTipus).arg(p.CimzettUser).arg(p.Taskaszam, p.Szoveg);
            return true;
        };
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai().clear();
        KommunikacioHooks.UjUzenetMegnyitasProc = nullptr;
    }
    // Returns one value as text, which is why the expected values in this file are strings even
    // for numbers. Casts such as float8 in the queries drop trailing zeros that a numeric column
    // would print.
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    // Opens quote 5 through the quote opener and runs Teszt inside the editor.
    void Megnyitas(int Verzio, const std::function<void(TTolvenkAjanlatForm*)>& Teszt)
    {
        TDialogScript s;
        // The body runs in the script's form handler while the editor is open, and the mrOk
        // returned afterwards closes it. The closing questions therefore come after Teszt, and a
        // question nobody expects fails the check at the end. That is why bodies that change
        // costed fields often set UjraszamolasKell back to false. An ASSERT inside Teszt leaves
        // only the body, not the test.
        s.ExpectForm(QStringLiteral("TTolvenkAjanlatForm"), [&](TForm* f) {
            auto* a = qobject_cast<TTolvenkAjanlatForm*>(f);
            EXPECT_NE(a, nullptr);
            if (a)
                Teszt(a);
            return mrOk;
        });
        int szam = 5;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, Verzio, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    static QString Naplo(int Kod)
    {
        // The states logged for a version in the order they were written, as in 1,0,1,2. Without a
        // row string_agg gives null, which arrives as an empty string; the test of sending back
        // all versions uses this to show that nothing was logged.
        return Ertek(QStringLiteral("select string_agg(allapot::text, ',' order by id) from autolog"
                                    " where tipus=-2 and kod=%1")
                         .arg(Kod));
    }

    // Both scopes are members, so they are in force before SetUp runs and end after TearDown. A
    // test can lay another installation scope over this one, as the loop over the installations
    // does.
    tvxtest::TInstallationScope FNyomda{1};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    QStringList Uzenetek;
};

TEST_F(TolvenkAjanlatAblak, OpensOnTheVersionUnderTheQuotesLockAndReleasesIt)
{
    QString masik;
    Megnyitas(2, [&](TTolvenkAjanlatForm* a) {
        // The opener is given the version number within the quote, 2, while VerzioKod gives the
        // code of its row, 1002.
        EXPECT_EQ(a->VerzioKod(), 1002);
        EXPECT_EQ(a->windowTitle(), QStringLiteral("5/2 Katalógus Nagy"));
        EXPECT_EQ(a->Munka->RecordCount(), 2);
        EXPECT_EQ(a->Tag->RecordCount(), 1);
        // Permission only, with no memo: the message and both stop signs;
        // commissions of its own: the name in red.
        EXPECT_EQ(a->lFigyelmeztetes->text(), QStringLiteral("A megrendelőnek ajánlatot csak engedéllyel adhat!"));
        EXPECT_TRUE(a->lStop1->isVisibleTo(a));
        EXPECT_TRUE(a->lStop2->isVisibleTo(a));
        EXPECT_EQ(a->lPartner->text(), QStringLiteral("Vevő Kft."));
        EXPECT_EQ(a->lPartner->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(a->btnLezar->text(), QStringLiteral("Felold"));
        // Right -3 missing: no commissions button.
        EXPECT_FALSE(a->btnJut->isVisibleTo(a));
        // A second client asks for the same lock while the editor is open. Its answer is kept and
        // checked after the close, next to the same request made again, which then succeeds.
        masik = tvxtest::TMasikKliens(Db().Name(), QString::fromUtf8("ajánlat"), QStringLiteral("5")).Eredmeny();
        // Moving to version 1, which is open, changes the caption of the button and the title, so
        // both follow the current version and not the one the editor was opened with.
        a->Munka->First();
        EXPECT_EQ(a->btnLezar->text(), QStringLiteral("Lezár"));
        EXPECT_EQ(a->windowTitle(), QStringLiteral("5/1 Katalógus Alap"));
    });
    EXPECT_TRUE(masik.startsWith(QStringLiteral("FAIL"))) << masik.toStdString();
    // The refusal names the holder of the lock, which is the user set on the lock connection in
    // SetUpTestSuite.
    EXPECT_TRUE(masik.contains(QStringLiteral("Teszt Elek"))) << masik.toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tvxdb_zarolasok")), QStringLiteral("0"));
    EXPECT_EQ(tvxtest::TMasikKliens(Db().Name(), QString::fromUtf8("ajánlat"), QStringLiteral("5")).Eredmeny(),
              QStringLiteral("OK"));
    // -1 and a version the quote lacks stay on the first.
    for (int v : {-1, 9})
        Megnyitas(v, [](TTolvenkAjanlatForm* a) { EXPECT_EQ(a->VerzioKod(), 1001); });
}

TEST_F(TolvenkAjanlatAblak, RefusesWithoutRightSevenOrQuoteAndOpensOnlyAtTheFamily)
{
    TDialogScript s;
    // Without right 7 the quote is refused although it exists; with the right, quote 99 is refused
    // because it does not. Neither path may leave a lock behind, which the count after them
    // checks.
    TervixJogok::FelhasznaloJogai() = {-1};
    s.Expect(QString::fromUtf8("Nincs jogosultsága ajánlatot módosítani!"), QStringLiteral("OK"), TDialogScript::Exact);
    int szam = 5;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    TervixJogok::FelhasznaloJogai() = {7};
    s.Expect(QString::fromUtf8("Az ajánlat nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
    szam = 99;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tvxdb_zarolasok")), QStringLiteral("0"));
    // Each round lays its own installation scope over that of the fixture and takes it off at the
    // end of the round. 1, 111 and 1111 use this editor, 300 and 0 do not.
    for (const auto& [kod, sajat] : {std::pair{1, true}, std::pair{111, true}, std::pair{1111, true},
                                     std::pair{300, false}, std::pair{0, false}}) {
        tvxtest::TInstallationScope n{kod};
        EXPECT_EQ(TolvenkAjanlatSzerkeszto::SajatSzerkeszto(), sajat) << kod;
    }
}

TEST_F(TolvenkAjanlatAblak, ClosingAsksForTheCategoryBeforeAnyOtherQuestion)
{
    Db().Exec(QStringLiteral("update ajanlat set kateg=0 where szam=5"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // Two reasons to hold the close at once: no category, and a copied version with sentences.
        // The first CloseQuery may bring the category message alone, which shows the order of the
        // checks; the question about the sentences comes once category 3 is picked.
        a->MondatosMasolat = true;
        {
            TDialogScript s;
            s.Expect(QString::fromUtf8("A kategória kitöltése kötelező!"), QStringLiteral("OK"), TDialogScript::Exact);
            EXPECT_FALSE(a->CloseQuery());
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        a->cbKateg->setCurrentIndex(a->cbKateg->findData(3));
        const QString kerdes =
            QString::fromUtf8("Az előző másolt verzióhoz \"értékes\" bemondandó sor tartozik! Bezárja az ablakot?");
        {
            TDialogScript s;
            // Nem answers false and leaves the editor where it was, on version 1001; the same
            // question answered with Igen lets it close.
            s.Expect(kerdes, QStringLiteral("Nem"), TDialogScript::Exact);
            EXPECT_FALSE(a->CloseQuery());
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(a->VerzioKod(), 1001);
        }
        TDialogScript s;
        s.Expect(kerdes, QStringLiteral("Igen"), TDialogScript::Exact);
        EXPECT_TRUE(a->CloseQuery());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // CloseQuery was only called by hand up to here. The real close follows when this body
        // returns, and with the flag still set it would ask once more, with nobody to answer.
        a->MondatosMasolat = false;
    });
    EXPECT_EQ(Ertek(QStringLiteral("select kateg from ajanlat where szam=5")), QStringLiteral("3"));
}

TEST_F(TolvenkAjanlatAblak, VersionButtonsWriteTheStateWithItsLogRow)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        {
            // A 5 % commission: T grossed up to 900 000 / 0.95, stored with the version.
            TDialogScript s;
            s.ExpectForm(QStringLiteral("TTolvenkJutalekForm"), [](TForm* f) {
                // The commission is set straight in the dataset the dialog is bound to, in place
                // of typing it. The shown total is 900 000 / 0.95 = 947 368.42, cut to 947 368.
                qobject_cast<TTolvenkJutalekForm*>(f)->dsMunka->DataSet()->FieldByName(QStringLiteral("jut1"))->SetAsFloat(5);
                return mrOk;
            });
            a->JutClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(a->lAlvOssz->text(), QStringLiteral("947 368"));
            EXPECT_EQ(Ertek(QStringLiteral("select jut1 from munka where kod=1001")), QStringLiteral("5"));
        }
        // The same button goes both ways. From state 0 it moves the version to 1 without asking;
        // from 1 it asks whether to withdraw and goes back to 0. The third click brings it to 1
        // again, ready for the approval.
        a->AtadClick();
        EXPECT_EQ(Ertek(QStringLiteral("select allapot from munka where kod=1001")), QStringLiteral("1"));
        {
            TDialogScript s;
            s.Expect(QString::fromUtf8("Visszavonja a verziót?"), QStringLiteral("Igen"), TDialogScript::Exact);
            a->AtadClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        a->AtadClick();
        // Approved: closed, its offered unit price from T: e = 94 737, d = 9 474,
        // (947.4 - 947.37) x 1000 = 30 is within the 10 000: the tenths.
        a->JovaClick();
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(':', allapot, ok::text, kitotal::float8, jovahagyta) from munka where kod=1001")),
                  QStringLiteral("2:true:947.4:950"));
        EXPECT_EQ(a->btnLezar->text(), QStringLiteral("Felold"));
        {
            // Reopening needs right -2.
            TDialogScript s;
            s.Expect(QString::fromUtf8("Nincs jogosultsága az ajánlat feloldásához!"), QStringLiteral("OK"),
                     TDialogScript::Exact);
            a->LezarClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        // Leaves the version closed but takes it to state 7, sets its offered price to 0 and puts
        // *** before its title. The approval's 947.4 is lost with this.
        a->KamuClick(true);
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(':', allapot, kamuar::text, kitotal::float8, cim) from munka where kod=1001")),
                  QStringLiteral("7:true:0:***Alap"));
        // Adds to the list in force, so rights 7 and -1 stay. The same click that was refused
        // above now reopens the version into state 5.
        TervixJogok::FelhasznaloJogai() << -2;
        a->LezarClick();
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(':', allapot, ok::text) from munka where kod=1001")),
                  QStringLiteral("5:false"));
        a->VisszaClick();
    });
    // One row for each change: 1 handed over, 0 withdrawn, 1 handed over again, 2 approved, 7 by
    // KamuClick, 5 reopened, 5 sent back. The click refused for want of right -2 has left none.
    // The last two are equal, so a row is written even when the state stays the same.
    EXPECT_EQ(Naplo(1001), QStringLiteral("1,0,1,2,7,5,5"));
    EXPECT_EQ(Uzenetek, QStringList({QString::fromUtf8("AJ>7:5:Ajánlat visszautasítva: 5. Katalógus"),
                                     QString::fromUtf8("AJ>7:5:Ajánlat jóváhagyva: 5. Katalógus"),
                                     QString::fromUtf8("AJ>7:5:Ajánlat visszaküldve: 5. Katalógus")}));
}

TEST_F(TolvenkAjanlatAblak, QuantityListCopiesAreCostedAndABrokenListWritesNothing)
{
    // Types the list of quantities into the copy dialog and accepts it. Each call has a script of
    // its own, so a dialog left over from one copy cannot answer for the next. The literal passed
    // as Lista is still there when the handler runs.
    const auto masolas = [](TTolvenkAjanlatForm* a, const char* Lista) {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPldMasolForm"), [Lista](TForm* f) {
            qobject_cast<TPldMasolForm*>(f)->Pldk->setCurrentText(QString::fromUtf8(Lista));
            return mrOk;
        });
        EXPECT_TRUE(a->VerzioMasolas2());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // A blank within a number is allowed: 1 000 is read as 1000. Three quantities make three
        // copies, 2 + 3 = 5 versions, and the editor ends on the newest.
        masolas(a, "1 000, 2000, 5000");
        EXPECT_EQ(a->Munka->RecordCount(), 5);
        EXPECT_EQ(a->VerzioKod(), Ertek(QStringLiteral("select max(kod) from munka")).toInt());
        a->Munka->First();
        // The list counts only up to its empty entry, so one copy is made, for 1000, and the 2000
        // behind the gap is left out: 5 + 1 = 6 versions. First puts the editor back on version 1
        // as the source.
        masolas(a, "1000,,2000");
        EXPECT_EQ(a->Munka->RecordCount(), 6);
        // A checksum over the whole version table, ordered by code. The same text before and after
        // the list that cannot be read means that no version was added or altered, not just that
        // the count has stayed.
        const QString elotte = Ertek(QStringLiteral("select md5(string_agg(m::text, '|' order by kod)) from munka m"));
        {
            TDialogScript s;
            s.ExpectForm(QStringLiteral("TPldMasolForm"), [](TForm* f) {
                qobject_cast<TPldMasolForm*>(f)->Pldk->setCurrentText(QStringLiteral("1000.5"));
                return mrOk;
            });
            s.Expect(QString(), QStringLiteral("OK"));
            a->VerzioMasolas2();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Ertek(QStringLiteral("select md5(string_agg(m::text, '|' order by kod)) from munka m")), elotte);
        // Cancelled: false, nothing copied.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPldMasolForm"), QStringLiteral("Mégsem"));
        EXPECT_FALSE(a->VerzioMasolas2());
        EXPECT_EQ(a->Munka->RecordCount(), 6);
    });
    // Each copy has its quantity as pld and comment, its own number, and the
    // edition's run sized its per-copy part to it.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', verzio, pld::bigint, cim, t.niv), ' ' order by m.kod)"
                                   " from munka m join tag t on t.munka=m.kod where m.kod > 1002")),
              QStringLiteral("3:1000:1000:1000 4:2000:2000:2000 5:5000:5000:5000 6:1000:1000:1000"));
    EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=5")), QStringLiteral("7"));
}

TEST_F(TolvenkAjanlatAblak, ACopyWithFixedQuantityPartsCountsThemOpensTheStillFixedOnesAndPaintsItsMemos)
{
    // Part 2001 fixed at the version's quantity becomes per-copy; 2003 stays
    // fixed at 5; both are counted.
    Db().Exec(QStringLiteral("update tag set fixpld=true, db=1000 where kod=2001;"
                             " insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, fixpld, papirsuly,"
                             " papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety)"
                             " values (2003, 1001, 'Borító', 7, 4, 0, 4, 4, 5, true, 250, 700, 1000, 700, 1000, 1, 40, true, 200, 300);"
                             " update munka set memo3='leírás' where kod=1001"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        const QColor alap = a->memLeiras->StyleColor();
        TDialogScript s;
        // The expectations are in the order in which the copying brings them: the dialog for the
        // quantity, the count of fixed parts, then the dialog of the part that is still fixed. The
        // quantity is left as the dialog offers it.
        s.ExpectForm(QStringLiteral("TPldMasolForm"), QStringLiteral("OK"));
        s.Expect(QString::fromUtf8("A kalkuláció 2 db \"F2\"-s tagot tartalmaz."), QStringLiteral("OK"), TDialogScript::Exact);
        s.ExpectForm(QStringLiteral("TTag2Form"), [](TForm* d) {
            auto* f = static_cast<TTag2Form*>(d);
            EXPECT_TRUE(f->gbAdatok->isEnabled());
            EXPECT_EQ(f->Source->DataSet()->FieldByName(QStringLiteral("tipusnev"))->AsString(), QString::fromUtf8("Borító"));
            // Makes the fixed 5 into 1 per copy, as the copying has done by itself for part 2001,
            // whose 1000 was equal to the quantity of the version. Both parts of the copy
            // therefore end at 1 and not fixed.
            f->EgyDbPld();
            return mrOk;
        });
        EXPECT_TRUE(a->VerzioMasolas2());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // Of the three memos only the one holding text is painted: the test has filled memo3,
        // while memo1 and memo2 of version 1001 are empty. The colour belongs to the stay on the
        // new copy and goes when another version is shown.
        EXPECT_EQ(a->memLeiras->StyleColor(), QColor(255, 128, 128));
        EXPECT_NE(a->memBemondani->StyleColor(), QColor(255, 128, 128));
        EXPECT_NE(a->memBelso->StyleColor(), QColor(255, 128, 128));
        // Another version: the memos in their own colours again.
        a->Munka->First();
        EXPECT_EQ(a->memLeiras->StyleColor(), alap);
    });
    const QString uj = Ertek(QStringLiteral("select max(kod) from munka"));
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', tipusnev, db::float8, fixpld::text), ' ' order by kod)"
                                   " from tag where munka=%1")
                        .arg(uj)),
              QString::fromUtf8("Belív:1:false Borító:1:false"));
    // The copy was costed and its good-price lines built after the dialogs.
    EXPECT_NE(Ertek(QStringLiteral("select count(*) from joar where munka=%1").arg(uj)), QStringLiteral("0"));
}

TEST_F(TolvenkAjanlatAblak, ApprovingTellsTheAccountManagerAndThePartnersRole381Users)
{
    // Users 20 and 21 hold role 381 and 22 another one, so 22 must not appear among the
    // addressees. Both versions start in state 1 and open, but 1002 is locked through lezart, so
    // approving all of them reaches 1001 alone.
    Db().Exec(QStringLiteral("insert into partneruser (partner, userkod, szerepkor) values (1, 20, 381), (1, 21, 381), (1, 22, 5);"
                             " update munka set allapot=1, ok=false where kod in (1001, 1002);"
                             " update munka set lezart=true where kod=1002"));
    QStringList uzenetek;
    // Takes the place of the fixture's hook because this test needs the list of addressees too. A
    // notice without an account manager shows -1 as its single addressee, with the list after the
    // plus sign.
    KommunikacioHooks.UjUzenetMegnyitasProc = [&](const KommunikacioSzolgaltatas::TUjUzenetParameterek& p) {
        QStringList c;
        for (int u : p.Cimzettek)
            c << QString::number(u);
        uzenetek << QStringLiteral("%1>%2+%3:%4:%5").arg(p.UzenetTipus).arg(p.CimzettUser).arg(c.join(QLatin1Char(',')),
                                                                                           p.Taskaszam, p.Szoveg);
        return true;
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // All: the locked version is skipped, so one notice.
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban jóváhagyja az összes verziót?"), QStringLiteral("Igen"), TDialogScript::Exact);
        a->MindetJovaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(uzenetek, QStringList({QString::fromUtf8("AJ>-1+20,21:5:5/1 Vevő Kft. - Katalógus- Alap lezárták")}));
        // Without role-381 users only the account manager; without both nothing.
        Db().Exec(QStringLiteral("delete from partneruser; update partner set ugyintezo=8;"
                                 " update munka set allapot=0, ok=false where kod=1001"));
        uzenetek.clear();
        a->Munka->First();
        a->JovaClick();
        Db().Exec(QStringLiteral("update partner set ugyintezo=null; update munka set allapot=0, ok=false where kod=1001"));
        // The row was set back in the table only, so the dataset has to read it again; otherwise
        // the button would go by the approved state it still holds and take the click for a
        // reopening.
        a->Munka->Refresh();
        a->LezarClick();
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(':', allapot, ok::text) from munka where kod=1001")), QStringLiteral("2:true"));
    });
    // The closing through LezarClick adds no notice, as there was neither an account manager nor a
    // role user left. The last line goes to user 7, the maker of the version.
    EXPECT_EQ(uzenetek, QStringList({QString::fromUtf8("AJ>8+:5:5/1 Vevő Kft. - Katalógus- Alap lezárták"),
                                     QString::fromUtf8("AJ>7+:5:Ajánlat jóváhagyva: 5. Katalógus")}));
}

TEST_F(TolvenkAjanlatAblak, VersionSizesPickedOrTypedAreOfferedToThePartsOfTheSameSize)
{
    Db().Exec(QString::fromUtf8("insert into meret (meret, x, y) values ('A4', 210, 297);"
                                " insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirsuly,"
                                " papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety)"
                                " values (2003, 1001, 'Borító', 7, 4, 0, 4, 4, 1, 250, 700, 1000, 700, 1000, 1, 40, true, 100, 250)"));
    // Sizes of the version first and then of its parts by code, in one string. The column o in the
    // union keeps the version in front whatever the codes are.
    const auto meretek = [] {
        return Ertek(QStringLiteral("select string_agg(concat_ws('x', meretx::float8, merety::float8), ' ' order by o, kod)"
                                    " from (select 0 o, kod, meretx, merety from munka where kod=1001"
                                    " union all select 1, kod, meretx, merety from tag where munka=1001) s"));
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        {
            TDialogScript s;
            MeretA4(s);
            s.Expect(QString::fromUtf8("Átírja a méretet a(z) Belív tagnál is?"), QStringLiteral("Igen"), TDialogScript::Exact);
            // The version was 200 x 300, the same as part Belív, so that part is offered the new
            // size. Borító at 100 x 250 had a size of its own and is not asked about, which the
            // script would show as an extra dialog.
            a->VerzioMeretValasztas();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(meretek(), QStringLiteral("210x297 210x297 100x250"));
        {
            // Typed: Nem keeps the part's height, Igen gives it the width.
            TDialogScript s;
            s.Expect(QString::fromUtf8("Átírja a méretet a(z) Belív tagnál is?"), QStringLiteral("Nem"), TDialogScript::Exact);
            s.Expect(QString::fromUtf8("Átírja a méretet a(z) Belív tagnál is?"), QStringLiteral("Igen"), TDialogScript::Exact);
            a->Munka->Edit();
            // Typed sizes are compared one direction at a time. The height goes from 297 to 320
            // and Nem leaves the part at 297. The width was still 210 in both, so changing it to
            // 220 asks again, and Igen takes it over: 220x320 for the version, 220x297 for the
            // part.
            a->Munka->FieldByName(QStringLiteral("merety"))->SetText(QStringLiteral("320"));
            a->Munka->FieldByName(QStringLiteral("meretx"))->SetText(QStringLiteral("220"));
            a->Munka->Post();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(meretek(), QStringLiteral("220x320 220x297 100x250"));
        // A closed version keeps its size.
        a->Munka->Last();
        TDialogScript s;
        s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"), TDialogScript::Exact);
        a->VerzioMeretValasztas();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('x', meretx::float8, merety::float8) from munka where kod=1002")),
              QStringLiteral("200x300"));
}

TEST_F(TolvenkAjanlatAblak, ADoubleClickEditsACellAndTheArrowsThenGoToTheNextColumnButInTheComment)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        a->activateWindow();
        // Without an active window Qt reports no focus widget, and both the check for an open cell
        // editor and the arrow keys depend on it.
        QApplication::setActiveWindow(a);
        // Plays a double click with the full run of mouse events on the focused cell, then tells
        // whether a cell editor has opened: the focus must have gone to a widget inside the
        // viewport of the table, not to the table itself.
        const auto szerkesztes = [](TcxGridDBTableView* v, QWidget* Racs, const char* Mezo) {
            v->Controller()->SetFocusedColumn(v->GetColumnByFieldName(QString::fromLatin1(Mezo)));
            auto* t = Racs->findChild<QTableView*>();
            const QPoint p = t->visualRect(t->currentIndex()).center();
            for (QEvent::Type e : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::MouseButtonRelease}) {
                // A release carries no held button in its button state, while the press and the
                // double click carry the left one. Qt expects the two arguments to differ in this
                // way.
                QMouseEvent m(e, p, t->viewport()->mapToGlobal(p), Qt::LeftButton,
                              e == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(t->viewport(), &m);
            }
            QWidget* f = QApplication::focusWidget();
            return f && f != t && t->viewport()->isAncestorOf(f);
        };
        // Goes to the widget with the focus, which is the cell editor while a cell is being
        // edited, so it is the editor's handling of the arrows that is tested and not that of the
        // grid.
        const auto nyil = [](int Key) {
            QKeyEvent k(QEvent::KeyPress, Key, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &k);
        };
        const auto oszlop = [](TcxGridDBTableView* v) { return v->Controller()->FocusedColumn()->DataBinding.FieldName; };
        ASSERT_TRUE(szerkesztes(a->gvTagok, a->gridTagok, "tipusnev"));
        nyil(Qt::Key_Right);
        EXPECT_EQ(oszlop(a->gvTagok), QStringLiteral("oldal"));
        ASSERT_TRUE(szerkesztes(a->gvTagok, a->gridTagok, "tipusnev"));
        nyil(Qt::Key_Left);
        EXPECT_EQ(oszlop(a->gvTagok), QStringLiteral("tipusnev")) << "the first column stays";
        ASSERT_TRUE(szerkesztes(a->gvVerziok, a->gridVerziok, "meretz"));
        nyil(Qt::Key_Right);
        EXPECT_EQ(oszlop(a->gvVerziok), QStringLiteral("pld"));
        // In the comment the arrows belong to the text, so the focus stays in this column.
        ASSERT_TRUE(szerkesztes(a->gvVerziok, a->gridVerziok, "cim"));
        nyil(Qt::Key_Right);
        EXPECT_EQ(oszlop(a->gvVerziok), QStringLiteral("cim"));
        // Ends the edit of the comment before the editor closes, so the close does not find a cell
        // still being typed in.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &esc);
        // The part's post re-derives sf; the closing recalculation question is not asked here.
        a->UjraszamolasKell = false;
    });
}

TEST_F(TolvenkAjanlatAblak, AClickOnThePartnersNamePicksAnotherWithItsWarningsAndContacts)
{
    // Partner 2 needs no permission but has a memo, the opposite of partner 1. The memo therefore
    // becomes the warning text and the stop signs go. Contact 23 belongs to partner 1 and is set
    // on the quote, so that there is something to drop.
    Db().Exec(QString::fromUtf8("insert into partner (code, company, engedely, szallengmemo) values (2, 'Zöld Bt.', 0, 'Előre utal');"
                                " insert into nev (kod, partner, nev, beosztas) values (21, 2, 'Nagy Ödön', 'igazgató'),"
                                " (22, 2, 'Kiss Anna', 'beszerző'), (23, 1, 'Vevő Vera', null);"
                                " update ajanlat set nev=23 where szam=5"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        EXPECT_EQ(a->Nevek->RecordCount(), 1);
        EXPECT_TRUE(a->lStop1->isVisibleTo(a));
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
            auto* p = qobject_cast<TPartnerForm*>(f);
            // The picker must open on the quote's present partner before the other one is chosen.
            EXPECT_EQ(p->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), 1);
            EXPECT_TRUE(p->PartnerLista->Locate(QStringLiteral("code"), 2));
            p->BitBtn1Click();
            return p->ModalResult();
        });
        const QPoint p(2, 2);
        // The label is no button, so the click is played as a press and a release sent to it at
        // the same point.
        QMouseEvent nyomas(QEvent::MouseButtonPress, p, a->lPartner->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QMouseEvent elenged(QEvent::MouseButtonRelease, p, a->lPartner->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(a->lPartner, &nyomas);
        QApplication::sendEvent(a->lPartner, &elenged);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // Stored at once, the old partner's contact dropped.
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(':', partner, coalesce(nev, 0)) from ajanlat where szam=5")),
                  QStringLiteral("2:0"));
        EXPECT_EQ(a->lPartner->text(), QString::fromUtf8("Zöld Bt."));
        EXPECT_EQ(a->lFigyelmeztetes->text(), QString::fromUtf8("Előre utal"));
        EXPECT_FALSE(a->lStop1->isVisibleTo(a));
        EXPECT_EQ(a->Nevek->RecordCount(), 2);
        EXPECT_EQ(a->cbNev->TextOfKey(22), QString::fromUtf8("Kiss Anna"));
        // Chosen after the change of partner and only set in the dataset; the check behind
        // Megnyitas shows that the close has stored it.
        a->Ajanlat->FieldByName(QStringLiteral("nev"))->SetAsInteger(22);
    });
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws(':', partner, nev) from ajanlat where szam=5")), QStringLiteral("2:22"));
}

TEST_F(TolvenkAjanlatAblak, QuoteButtonsCountItsFilesShowItsEventsAndSendAMessageOnTheVersion)
{
    // Four file rows, of which two count: the third belongs to quote 6, and the fourth has the
    // number 5 but the kind TAG, so it belongs to a part. Kind and number must both match. The crm
    // row in the same way is one for quote 6.
    Db().Exec(QStringLiteral("insert into fajlok (tipus, kod, nev, file) values ('AJ', 5, 'a.pdf', '/x/a.pdf'),"
                             " ('AJ', 5, 'b.pdf', '/x/b.pdf'), ('AJ', 6, 'c.pdf', '/x/c.pdf'), ('TAG', 5, 'd.pdf', '/x/d.pdf');"
                             " delete from crm; insert into crm (adattipus, adat, partner) values (1, '6', 1)"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        EXPECT_EQ(a->btnFajlok->text(), QString::fromUtf8("2 fájl"));
        EXPECT_TRUE(a->btnFajlok->font().bold());
        EXPECT_FALSE(a->btnEsemenyek->isVisibleTo(a)) << "another quote's entry";
        Db().Exec(QStringLiteral("insert into crm (adattipus, adat, partner) values (1, '5', 1)"));
        // The entry was inserted behind the editor, so the button has to be worked out again by
        // hand.
        a->SetEsemenyGomb();
        EXPECT_TRUE(a->btnEsemenyek->isVisibleTo(a));
        a->UzenetKuldesClick();
    });
    EXPECT_EQ(Uzenetek, QStringList({QString::fromUtf8("AJ>7:5:5. Vevő Kft. - Katalógus\rVerzió: 1 Alap")}));
}

TEST_F(TolvenkAjanlatAblak, LogisticsCostsTheVersionFirstAndRequestsGoToTheQuote)
{
    Db().Exec(QStringLiteral("update partner set raklapmagassag=1500 where code=1; update munka set vastagsag=12, suly=250 where kod=1001"));
    QStringList hivasok;
    const auto doboz = DispatchHooks.DobozKalkulacioProc;
    const auto keresek = PurchasingHooks.AjanlatkeresekProc;
    // Notes the figures it is given and does nothing more, so the test sees exactly what the
    // editor hands over. The former hooks are put back after the editor has closed, as both fakes
    // hold a reference to the local list.
    DispatchHooks.DobozKalkulacioProc = [&](int Kod, double X, double Y, int Partner, double Magassag, double Pld, int Suly,
                                            double Vastagsag) {
        hivasok << QStringLiteral("%1:%2:%3:%4:%5:%6:%7:%8").arg(Kod).arg(X).arg(Y).arg(Partner).arg(Magassag).arg(Pld)
                       .arg(Suly).arg(Vastagsag);
    };
    PurchasingHooks.AjanlatkeresekProc = [&](int Szam) {
        hivasok << QStringLiteral("keresek %1").arg(Szam);
        return true;
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // The costing comes first, because the call takes the weight and thickness from the
        // version. Part 2001 had no printed sheets in the seed data, and niv 1000 afterwards shows
        // that the run took place.
        a->LogisztikaClick();
        a->btnAjanlatkeresek->click();
    });
    DispatchHooks.DobozKalkulacioProc = doboz;
    PurchasingHooks.AjanlatkeresekProc = keresek;
    // The edition's run sized the part before the boxes were asked for.
    EXPECT_EQ(Ertek(QStringLiteral("select niv::bigint from tag where kod=2001")), QStringLiteral("1000"));
    // Weight and thickness as the run has just stored them.
    EXPECT_EQ(hivasok, QStringList({QStringLiteral("1001:200:300:1:1500:1000:%1:%2")
                                        .arg(MunkaTagok::PeldanySuly(
                                            Ertek(QStringLiteral("select suly from munka where kod=1001")).toDouble(), 1000))
                                        .arg(Ertek(QStringLiteral("select vastagsag::float8 from munka where kod=1001"))),
                                    QStringLiteral("keresek 5")}));
}

// The button beside "Logisztika" deletes the current version's box settings.
TEST_F(TolvenkAjanlatAblak, TheBoxButtonDeletesTheVersionsBoxSettings)
{
    QList<int> torolt;
    const auto torles = DispatchHooks.DobozBeallitasokTorleseProc;
    // Nothing is deleted in this test; it checks that one click makes one call, with the code of
    // the current version and not its number.
    DispatchHooks.DobozBeallitasokTorleseProc = [&](int Kod) {
        torolt << Kod;
        return true;
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) { a->btnDobozTorles->click(); });
    DispatchHooks.DobozBeallitasokTorleseProc = torles;
    EXPECT_EQ(torolt, QList<int>{1001});
}

TEST_F(TolvenkAjanlatAblak, CtrlDeleteTakesAVersionNeitherClosedNorAnnouncedAfterTheQuestion)
{
    // State 1 does not stand in the way of deleting a version; version 1002 is kept because it is
    // closed.
    Db().Exec(QStringLiteral("update munka set allapot=1 where kod=1001"));
    Megnyitas(2, [&](TTolvenkAjanlatForm* a) {
        // Closed: dropped without a word.
        a->VerzioBillentyu(Qt::Key_Delete, Qt::ControlModifier);
        a->Munka->First();
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban törli a verziót?"), QStringLiteral("Nem"), TDialogScript::Exact);
        a->VerzioBillentyu(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from munka where kod=1001")), QStringLiteral("1"));
        s.Expect(QString::fromUtf8("Valóban törli a verziót?"), QStringLiteral("Igen"), TDialogScript::Exact);
        a->VerzioBillentyu(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // After the deletion the editor stands on the version that is left. The parts and the
        // good-price lines of 1001 have to go with it, which the counts after the close check.
        EXPECT_EQ(a->VerzioKod(), 1002);
    });
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(kod::text, ',' order by kod) from munka")), QStringLiteral("1002"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tag where munka=1001")), QStringLiteral("0"));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from joar where munka=1001")), QStringLiteral("0"));
}

TEST_F(TolvenkAjanlatAblak, ExportShowsTheTargetUnderItsLockAndFreesTheFirst)
{
    // Makes the answer to the target dialog. The inner function takes the number by value, because
    // it runs after this one has returned.
    const auto cel = [](int Szam) {
        return [Szam](TForm* f) {
            qobject_cast<TMasolForm*>(f)->CelSzam = Szam;
            return mrOk;
        };
    };
    const auto zarolas = [](const char* Szam) {
        return tvxtest::TMasikKliens(Db().Name(), QString::fromUtf8("ajánlat"), QString::fromLatin1(Szam)).Eredmeny();
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        {
            TDialogScript s;
            s.ExpectForm(QStringLiteral("TMasolForm"), cel(6));
            a->ExportalClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        // The whole editor has moved over to quote 6. The copy takes 4, the counter of that quote,
        // which goes on to 5. The lock has moved as well: 5 is free for another client and 6 is
        // not.
        EXPECT_EQ(a->Ajanlat->FieldByName(QStringLiteral("szam"))->AsInteger(), 6);
        EXPECT_EQ(a->Munka->FieldByName(QStringLiteral("verzio"))->AsInteger(), 4);
        EXPECT_EQ(a->VerzioKod(), Ertek(QStringLiteral("select max(kod) from munka")).toInt());
        EXPECT_EQ(Ertek(QStringLiteral("select verzio from ajanlat where szam=6")), QStringLiteral("5"));
        EXPECT_EQ(zarolas("5"), QStringLiteral("OK"));
        EXPECT_TRUE(zarolas("6").startsWith(QStringLiteral("FAIL")));
        // Back into quote 5 while another client holds it: refused, nothing
        // copied, the editor stays on quote 6 under its lock.
        const QString munkak = Ertek(QStringLiteral("select count(*) from munka"));
        {
            // This object holds the lock on quote 5 as long as it lives, hence the block around it
            // and the attempt to export. The ASSERT makes sure that the lock was really taken, for
            // otherwise the refusal would prove nothing.
            tvxtest::TMasikKliens tarto(Db().Name(), QString::fromUtf8("ajánlat"), QStringLiteral("5"));
            ASSERT_EQ(tarto.Eredmeny(), QStringLiteral("OK"));
            TDialogScript s;
            s.ExpectForm(QStringLiteral("TMasolForm"), cel(5));
            s.Expect(QString(), QStringLiteral("OK"));
            a->ExportalClick();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from munka")), munkak);
        EXPECT_EQ(a->Ajanlat->FieldByName(QStringLiteral("szam"))->AsInteger(), 6);
        // The refused change must not have cost the lock the editor already had. Giving up 6
        // before 5 is granted would leave the editor without either.
        EXPECT_TRUE(zarolas("6").startsWith(QStringLiteral("FAIL")));
    });
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tvxdb_zarolasok")), QStringLiteral("0"));
}

TEST_F(TolvenkAjanlatAblak, PercentLinesOfTheCalculatedTotalAndTheirDelete)
{
    Db().Exec(QStringLiteral("update joar set ar=123456, kiar=123456 where munka=1001"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        QStringList menu;
        for (QAction* m : a->pmSzazalek->actions())
            menu << m->text();
        EXPECT_EQ(menu.join(QLatin1Char(' ')),
                  QString::fromUtf8("+3% +5% +10% +15% +20% +25% +30% +50% -3% -5% -10% -15% -20% -25% -50% Törlés"));
        // Both lines are worked out from the calculated total of 123 456: 10 % is 12 345.6, stored
        // as 12 346, and -5 % is -6 172.8, stored as -6 173. Had the second taken the first into
        // account, it would be larger. A percent line has no calculated price, which is how the
        // query finds it.
        a->SzazalekSor(10);
        a->SzazalekSor(-5);
        EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', nev, kiar::float8), ' ' order by id)"
                                       " from joar where munka=1001 and ar is null")),
                  QStringLiteral("Fa 10%:12346 Fa -5%:-6173"));
        // J follows the offered prices: 123 456 + 12 346 - 6 173.
        EXPECT_EQ(a->lAnyagOssz->text(), QStringLiteral("129 629"));
        a->Joar->First();
        a->SzazalekTorles();  // not a percent line: stays
        // The delete works on the current line and takes it only if it is a percent line, so it is
        // the -5 % one that goes here and the 10 % one stays.
        a->Joar->Last();
        a->SzazalekTorles();
        EXPECT_EQ(Ertek(QStringLiteral("select string_agg(nev, ' ' order by id) from joar where munka=1001")),
                  QString::fromUtf8("Nyomás Fa 10%"));
        // Nothing on a closed version.
        a->Munka->Locate(QStringLiteral("kod"), 1002);
        a->SzazalekSor(10);
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from joar where munka=1002")), QStringLiteral("1"));
    });
}

TEST_F(TolvenkAjanlatAblak, AnOfferedPriceFarFromTheCalculatedOneIsTypedAgain)
{
    Db().Exec(QStringLiteral("update joar set ar=1000, kiar=1000 where munka=1001"));
    // Answers the dialog that asks for the price again. The 200 in its text is 1000 - 800, so this
    // answer fits those two calls only; the 1500 further down is answered with the cancel button
    // instead.
    const auto ujra = [](const char* Szoveg) {
        return [Szoveg](TForm* f) {
            auto* j = qobject_cast<TSetJoarForm*>(f);
            EXPECT_EQ(j->lSzoveg->text(), QStringLiteral("Az eltérés 200 Ft"));
            j->edAr->setText(QString::fromLatin1(Szoveg));
            return mrOk;
        };
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        const auto kiar = [a](double V) {
            a->Joar->Edit();
            a->Joar->FieldByName(QStringLiteral("kiar"))->SetAsFloat(V);
            try {
                a->Joar->Post();
            } catch (const std::exception&) {
                // refused: the line stays in edit
            }
        };
        // A difference of 199 on 1000 is stored without a question, one of 200 is not: 801 passes
        // and 800 brings the dialog.
        kiar(801);
        EXPECT_EQ(Ertek(QStringLiteral("select kiar::float8 from joar where munka=1001")), QStringLiteral("801"));
        TDialogScript s;
        // 799 is not the 800 typed in the grid, so the message comes and the post fails. The line
        // stays in edit with its 800, and the table still has 801.
        s.ExpectForm(QStringLiteral("TSetJoarForm"), ujra("799"));
        s.Expect(QString::fromUtf8("Különböző értékek!"), QStringLiteral("OK"), TDialogScript::Exact);
        kiar(800);
        EXPECT_EQ(Ertek(QStringLiteral("select kiar::float8 from joar where munka=1001")), QStringLiteral("801"));
        s.ExpectForm(QStringLiteral("TSetJoarForm"), ujra("800"));
        // Posts the line that was left in edit; the second typing agrees with it this time, and
        // the total above the grid follows the new price.
        a->Joar->Post();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(QStringLiteral("select kiar::float8 from joar where munka=1001")), QStringLiteral("800"));
        EXPECT_EQ(a->lAnyagOssz->text(), QStringLiteral("800"));
        // Cancelling the second typing gives up the change as a whole: the line is back in browse
        // and keeps its 800.
        s.ExpectForm(QStringLiteral("TSetJoarForm"), QStringLiteral("Mégsem"));
        kiar(1500);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(a->Joar->State(), dsBrowse);
        EXPECT_EQ(Ertek(QStringLiteral("select kiar::float8 from joar where munka=1001")), QStringLiteral("800"));
    });
}

TEST_F(TolvenkAjanlatAblak, EuroPricesFromTheTotalAtTheRate)
{
    // 400 000 at a rate of 400 makes 1000 euros for the version. For 1000 copies that is 1 euro
    // apiece, and that form also writes Ex into kime, while the next one empties it.
    Db().Exec(QStringLiteral("update munka set kekar=400000, arfolyam=400 where kod in (1001, 1002)"));
    using TolvenkVerzio::TEuroMod;
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        const auto ar = [] {
            return Ertek(QStringLiteral("select concat_ws(':', kitotal::float8, dev, kime) from munka where kod=1001"));
        };
        a->EuroClick(TEuroMod::Darab);
        EXPECT_EQ(ar(), QStringLiteral("1:EUR:Ex"));
        // 1 000 copies are not above 1 000: the whole price.
        a->EuroClick(TEuroMod::Ezer);
        EXPECT_EQ(ar(), QStringLiteral("1000:EUR:"));
        a->Munka->Locate(QStringLiteral("kod"), 1002);
        TDialogScript s;
        s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"), TDialogScript::Exact);
        // Version 1002 has the same total and rate, so nothing but its being closed keeps its
        // stored 9.5.
        a->EuroClick(TEuroMod::Egesz);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(QStringLiteral("select kitotal::float8 from munka where kod=1002")), QStringLiteral("9.5"));
    });
}

TEST_F(TolvenkAjanlatAblak, RecalculationRebuildsTheGoodPriceLinesAndStoresTheTotal)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // Set by hand, as nothing has been changed; the run has to clear it.
        a->UjraszamolasKell = true;
        a->Ujraszamolas();
        EXPECT_FALSE(a->UjraszamolasKell);
        // The costing's rows, each offered at its calculated price.
        EXPECT_GT(Ertek(QStringLiteral("select count(*) from joar where munka=1001")).toInt(), 0);
        // Counts the rows that break the rule, so 0 is the good answer. is distinct from also
        // catches a row in which one price is null, where a plain comparison would give null and
        // let it slip through. The seeded line Nyomás has to be gone, replaced by the rows of the
        // costing.
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from joar where munka=1001 and (kiar is distinct from ar"
                                       " or nev not like '% - %' or nev = 'Nyomás')")),
                  QStringLiteral("0"));
        EXPECT_EQ(a->Joar->RecordCount(), Ertek(QStringLiteral("select count(*) from joar where munka=1001")).toInt());
        // Both sides are rounded to whole units before they are compared, because the stored total
        // and the sum in memory need not agree in the last decimals.
        EXPECT_EQ(Ertek(QStringLiteral("select round(kekar)::bigint from munka where kod=1001")),
                  QString::number(std::llround(a->Osszegek.T)));
        EXPECT_GT(a->Osszegek.T, 0);
    });
}

TEST_F(TolvenkAjanlatAblak, AClosedVersionShownAndRecalculatedIsNotWritten)
{
    // One checksum for the versions and one for the good-price lines, over both versions, so a
    // write to the neighbouring version would be seen too.
    const auto ujjlenyomat = [] {
        return Ertek(QStringLiteral("select md5(string_agg(m::text, '|' order by kod)) from munka m")) +
               Ertek(QStringLiteral("select md5(string_agg(j::text, '|' order by id)) from joar j"));
    };
    const QString elotte = ujjlenyomat();
    Megnyitas(2, [&](TTolvenkAjanlatForm* a) {
        // T = 1 800 000 grossed up by 5 %: shown, never stored on it.
        EXPECT_EQ(a->lAlvOssz->text(), QStringLiteral("1 894 736"));
        // 1 894 736.84 over 2000 copies is 947.37. Only the two ends of the text are checked,
        // which leaves the decimal sign to the locale.
        EXPECT_TRUE(a->lAlvEgyseg->text().startsWith(QStringLiteral("947")) && a->lAlvEgyseg->text().endsWith(QStringLiteral("37")))
            << a->lAlvEgyseg->text().toStdString();
        EXPECT_EQ(a->lMuvOssz->text(), QStringLiteral("1 800 000"));
        TDialogScript s;
        s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"), TDialogScript::Exact);
        a->UjraszamolasKell = true;
        a->Ujraszamolas();
        // The refused run has not cleared the flag: it is cleared by a costing that took place,
        // not by the attempt.
        EXPECT_TRUE(a->UjraszamolasKell);
        s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"), TDialogScript::Exact);
        a->VerzioTorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    EXPECT_EQ(ujjlenyomat(), elotte);
}

TEST_F(TolvenkAjanlatAblak, PartFilesFromTheDialogOrDroppedAndDeletedRowsKeepTheFile)
{
    QTemporaryDir dir;
    QStringList utak;
    // Real files on the disk, since the test checks at the end that deleting a row leaves the file
    // itself alone.
    for (const char* n : {"terv.pdf", "kep.png"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        utak << f.fileName();
    }
    const auto sorok = [] {
        return Ertek(QStringLiteral("select string_agg(concat_ws(':', tipus, kod, nev), ' ' order by id) from fajlok"));
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        s.ExpectFile(TDialogKind::OpenFile, QString(), QString());
        a->UjFajlClick();
        EXPECT_EQ(sorok(), QString());
        s.ExpectFile(TDialogKind::OpenFile, QString(), utak[0]);
        a->UjFajlClick();
        EXPECT_EQ(sorok(), QStringLiteral("TAG:2001:terv.pdf"));
        EXPECT_EQ(a->Fileok->RecordCount(), 1);
        // Dropped: the first neither kept nor copied, the second kept with the part.
        s.Expect(QString::fromUtf8("A taghoz menti a fájlt?"), QStringLiteral("Nem"), TDialogScript::Exact);
        s.Expect(QString::fromUtf8("Felmásolja a "), QStringLiteral("Nem"));
        s.Expect(QString::fromUtf8("A taghoz menti a fájlt?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // Each dropped file gets its own questions, in the order of the list. The first is turned
        // down twice and leaves no row, the second is kept with the part after one question.
        a->FajlokEjtese(utak);
        EXPECT_EQ(sorok(), QStringLiteral("TAG:2001:terv.pdf TAG:2001:kep.png"));
        s.Expect(QString::fromUtf8("Valóban törli a kiválasztott bejegyzést? (Az eredeti file nem törlődik.)"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        // Takes the current row, the one for terv.pdf. The row goes and the file stays on the
        // disk.
        a->FajlTorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(sorok(), QStringLiteral("TAG:2001:kep.png"));
        EXPECT_TRUE(QFile::exists(utak[0]));
        // A closed version takes no file.
        a->Munka->Locate(QStringLiteral("kod"), 1002);
        // No file dialog is expected here, so the click on a closed version has to end before one
        // is opened.
        a->UjFajlClick();
        EXPECT_EQ(sorok(), QStringLiteral("TAG:2001:kep.png"));
    });
}

TEST_F(TolvenkAjanlatAblak, CostTypesAddLinesWithOneSentenceAndGroupsAddTheirTypes)
{
    const auto nevek = [](int Kod) {
        return Ertek(QStringLiteral("select string_agg(nev, ' ' order by id) from tagktg where kod=%1").arg(Kod));
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        using S = TTolvenkAjanlatForm::TSorok;
        // The same type taken twice gives two lines but one sentence: the quote is to say Fóliázva
        // once. The group brings the type a third time and still adds no second sentence.
        a->KtgFelvesz(S::Tag, 11);
        a->KtgFelvesz(S::Tag, 11);
        a->cbKotcsopTag->setCurrentIndex(a->cbKotcsopTag->findData(1));
        a->KotcsopFelvesz(S::Tag);
        // The group holds type 12 and type 11 in this order, so Hajtogatás comes before the last
        // Fóliázás. The names are ordered by id, which is the order in which the lines were added.
        EXPECT_EQ(nevek(2001), QString::fromUtf8("Vágás Fóliázás Fóliázás Hajtogatás Fóliázás"));
        EXPECT_EQ(Ertek(QStringLiteral("select string_agg(szoveg, '|') from bemunka where munka=1001")),
                  QString::fromUtf8("Fóliázva"));
        EXPECT_EQ(Ertek(QStringLiteral("select memo1 from munka where kod=1001")), QString::fromUtf8("Fóliázva"));
        EXPECT_TRUE(a->UjraszamolasKell);
        // F9 copies the line and stays on it, Ctrl+F9 moves it to the end, F8 deletes.
        a->TagKtg->First();
        a->SorBillentyu(S::Tag, Qt::Key_F9, Qt::NoModifier);
        EXPECT_EQ(a->TagKtg->FieldByName(QStringLiteral("nev"))->AsString(), QString::fromUtf8("Vágás"));
        // As the list is read by id, a line moved to the end shows up behind the copy made just
        // before. The two Vágás lines stand last now, and F8 takes one of them.
        a->SorBillentyu(S::Tag, Qt::Key_F9, Qt::ControlModifier);
        EXPECT_EQ(nevek(2001), QString::fromUtf8("Fóliázás Fóliázás Hajtogatás Fóliázás Vágás Vágás"));
        a->SorBillentyu(S::Tag, Qt::Key_F8, Qt::NoModifier);
        EXPECT_EQ(nevek(2001), QString::fromUtf8("Fóliázás Fóliázás Hajtogatás Fóliázás Vágás"));
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban törli a \"Bemondani\" szöveget?"), QStringLiteral("Igen"), TDialogScript::Exact);
        // Empties both places the sentence is kept in, the bemunka rows and the memo1 text of the
        // version. The cost lines that brought it stay.
        a->BemondaniTorles();
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bemunka where munka=1001")), QStringLiteral("0"));
        EXPECT_EQ(Ertek(QStringLiteral("select coalesce(memo1, '') from munka where kod=1001")), QString());
        // A closed version takes no line.
        a->Munka->Locate(QStringLiteral("kod"), 1002);
        s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"), TDialogScript::Exact);
        a->KtgFelvesz(S::Munka, 12);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from munkaktg where kod=1002")), QStringLiteral("0"));
    });
}

TEST_F(TolvenkAjanlatAblak, SentencesAndHistoryOpenTheirWindowsOnTheVersion)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // The state after a copy with sentences: the flag set and the button marked. Opening the
        // sentences is what clears both, and the closing question of the editor goes by the same
        // flag.
        a->MondatosMasolat = true;
        a->btnBem->setText(QStringLiteral("!"));
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TBemondTorzs2Form"), [](TForm* f) {
            EXPECT_EQ(qobject_cast<TBemondTorzs2Form*>(f)->dsMunka->DataSet()->FieldByName(QStringLiteral("kod"))->AsInteger(),
                      1001);
            return mrOk;
        });
        a->btnBem->click();
        EXPECT_FALSE(a->MondatosMasolat);
        EXPECT_EQ(a->btnBem->text(), QStringLiteral("Bem"));
        s.ExpectForm(QStringLiteral("TAutologForm"), QString::fromUtf8("Bezárás"));
        a->btnTortenet->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
}

TEST_F(TolvenkAjanlatAblak, LayoutIsSavedPerGridAndRestored)
{
    QTemporaryDir home;
    // Sends the settings to a temporary folder, so the layout of whoever runs the test is neither
    // read nor changed. It has to stand before the editor is opened, and being declared after the
    // folder it ends before the folder is removed.
    tvxtest::TEnvScope config{"XDG_CONFIG_HOME", home.path()};
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        a->gvVerziok->Columns(5)->SetWidth(321);
        a->ElrendezesMentes();
        // Changing the width once more after saving shows that the 321 comes from the file and not
        // from the grid itself.
        a->gvVerziok->Columns(5)->SetWidth(40);
        a->ElrendezesBetoltes();
        EXPECT_EQ(a->gvVerziok->Columns(5)->Width(), 321);
    });
    QFile f(TTolvenkAjanlatForm::ElrendezesFajl());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << TTolvenkAjanlatForm::ElrendezesFajl().toStdString();
    EXPECT_TRUE(TTolvenkAjanlatForm::ElrendezesFajl().startsWith(home.path()));
    const QString ini = QString::fromUtf8(f.readAll());
    // The six grids are each saved under a name of their own, so a grid that is renamed loses its
    // saved layout.
    for (const char* g : {"gvVerziok", "gvJoar", "gvFajlok", "gvTagok", "gvMunkaKtg", "gvTagKtg"})
        EXPECT_TRUE(ini.contains(QLatin1String(g))) << g;
}


TEST(TolvenkAjanlatTagok, FiguresOfARow)
{
    using namespace TolvenkAjanlatTagok;
    // 2150 sheets of 0.7 x 1 metre at 115 grams make 173.075 kilos, rounded to 173. With two
    // printed sheets out of one raw sheet the 4300 are halved first and give the same. A cut count
    // of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(BruttoKg(2150, 1, 700, 1000, 115), 173);
    EXPECT_EQ(BruttoKg(4300, 2, 700, 1000, 115), 173) << "two printed sheets from one raw sheet";
    EXPECT_EQ(BruttoKg(2150, 0, 700, 1000, 115), 0);
    // 1000 copies of 28 pages at 16 to a sheet make 1750 sheets. With no pages to a sheet the
    // answer is 0, again in place of a division.
    EXPECT_EQ(Ivek(1, false, 1000, 28, 16), 1750);
    EXPECT_EQ(Ivek(500, true, 1000, 4, 4), 500) << "a fixed count is not multiplied by the copies";
    EXPECT_EQ(Ivek(1, false, 1000, 28, 0), 0);
    EXPECT_EQ(KilovesNev(0), QStringLiteral("S/W"));
    // The value is rounded before it is looked up, so 1.4 counts as 1 and 1.6 as 2. A value
    // without a name gives an empty text.
    EXPECT_EQ(KilovesNev(1.4), QStringLiteral("Bef"));
    EXPECT_EQ(KilovesNev(1.6), QStringLiteral("Bukt"));
    EXPECT_EQ(KilovesNev(3), QString());
    // The first sign stands for the mark on the line, the second for a description that is not
    // empty, and either can be there without the other.
    EXPECT_EQ(SorJel(true, QStringLiteral("kézzel")), QStringLiteral("!?"));
    EXPECT_EQ(SorJel(true, QString()), QStringLiteral("!"));
    EXPECT_EQ(SorJel(false, QStringLiteral("x")), QStringLiteral("?"));
    EXPECT_EQ(SorJel(false, QString()), QString());
    // Field names are compared without regard to case. The price of the paper calls for a new
    // costing, its name does not.
    EXPECT_TRUE(UjraszamolasMezo(QStringLiteral("PAPIRAR")));
    EXPECT_TRUE(UjraszamolasMezo(QStringLiteral("sorszam")));
    EXPECT_FALSE(UjraszamolasMezo(QStringLiteral("papirnev")));
}

TEST(TolvenkAjanlatTagok, CellColoursOfThePartGrid)
{
    using TolvenkAjanlatTagok::TCella;
    // Stands in for the version row the parts are compared with: 210 x 297, in a dataset held in
    // memory, so this test needs no database.
    TClientDataSet v;
    v.FieldDefs().Add(QStringLiteral("meretx"), ftFloat);
    v.FieldDefs().Add(QStringLiteral("merety"), ftFloat);
    v.CreateDataSet();
    v.Append();
    v.FieldByName(QStringLiteral("meretx"))->SetAsFloat(210);
    v.FieldByName(QStringLiteral("merety"))->SetAsFloat(297);
    v.Post();
    // Each case gives a column, the row it is drawn from and the style expected. Machines 37 and
    // 38 are marked and 36 is not, and a 37 in gep2 leaves the gep cell plain. In db a missing
    // count is marked like 2, while 1.4 passes for 1. A width of 210.6 still counts as the
    // version's 210, a height off by 7 does not.
    const struct {
        const char* Mezo;
        QVariantMap Sor;
        TCella Elvart;
    } esetek[] = {
        {"gep", {{"gep", 37}}, TCella::PirosBold},
        {"gep2", {{"gep2", 38}}, TCella::PirosBold},
        {"gep", {{"gep", 36}, {"gep2", 37}}, TCella::Normal},
        {"papirar", {{"ivesar", true}}, TCella::PirosBold},
        {"papirar", {{"ivesar", false}}, TCella::Normal},
        {"maxoldal", {{"dupla", true}}, TCella::PirosBold},
        {"db", {{"db", 2}}, TCella::Kitty},
        {"db", {{"db", QVariant()}}, TCella::Kitty},
        {"db", {{"db", 1.4}}, TCella::Normal},
        {"tipusnev", {{"meretx", 210.6}, {"merety", 297}}, TCella::Normal},
        {"tipusnev", {{"meretx", 200}, {"merety", 297}}, TCella::Kitty},
        {"TIPUSNEV", {{"meretx", 210}, {"merety", 290}}, TCella::Kitty},
        {"oldal", {{"db", 5}}, TCella::Normal},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Mezo);
        // Columns that a case leaves out come back as an invalid QVariant, the way an empty field
        // would look to the style function.
        const auto ertek = [&e](const char* M) { return e.Sor.value(QString::fromLatin1(M)); };
        EXPECT_EQ(int(TolvenkAjanlatTagok::CellaStilus(QString::fromLatin1(e.Mezo), ertek, &v)), int(e.Elvart));
    }
}

TEST_F(TolvenkAjanlatAblak, PartsGridNewPartsOddPagesAndTheRestAsAPartOfItsOwn)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDataSet* t = a->Tag;
        // 1 per copy times 1000 copies times 8 pages over 8 to a sheet. The weight below is 0
        // because it goes by the printed sheets, which are known only after a costing.
        EXPECT_EQ(t->FieldByName(QStringLiteral("iv"))->AsFloat(), 1000);
        EXPECT_EQ(t->FieldByName(QStringLiteral("kilovesnev"))->AsString(), QStringLiteral("S/W"));
        EXPECT_EQ(t->FieldByName(QStringLiteral("bruttokg"))->AsFloat(), 0) << "no printed sheets yet";
        a->TagBillentyu(Qt::Key_F4, {});
        ASSERT_EQ(t->State(), dsInsert);
        EXPECT_TRUE(a->UjraszamolasKell);
        QStringList ertekek;
        // What F4 fills in by itself, read as text with T and F for the truth values. Version code
        // and size come from the current version, 1001 with 200 x 300; machine and second-pass
        // colours start at 0.
        for (const char* m : {"munka", "db", "fixpld", "meretx", "merety", "gep", "szin12", "szin22", "kiloves", "nyomasiv",
                              "nobeig", "masol2", "phoziv2", "futo", "vagas", "szi", "sf", "noraallas"})
            ertekek << t->FieldByName(QString::fromLatin1(m))->AsString();
        EXPECT_EQ(ertekek.join(QLatin1Char('|')), QStringLiteral("1001|1|F|200|300|0|0|0|0|1|T|T|T|3|1|?|F|F"));
        t->FieldByName(QStringLiteral("meretx"))->SetAsFloat(0);
        t->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(16);
        t->FieldByName(QStringLiteral("kiloves"))->SetAsInteger(1);
        // 15 pages are refused when the row is posted, with a message and an exception, and the
        // row stays in insert so that the number can be put right.
        t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(15);
        {
            TDialogScript k;
            k.Expect(QString::fromUtf8("Az oldalszám mindig páros!"), QStringLiteral("OK"));
            EXPECT_ANY_THROW(t->Post());
            EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        }
        EXPECT_EQ(t->State(), dsInsert) << "refused";
        // 36 pages at 16 to a sheet are two full sheets and 4 pages over. Answered with Igen, the
        // part is cut to 32 and a second part takes the other 4.
        t->FieldByName(QStringLiteral("oldal"))->SetAsInteger(36);
        TDialogScript k;
        k.Expect(QString::fromUtf8("A tag egy 4 oldalas részformát"), QStringLiteral("Igen"));
        t->Post();
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        a->UjraszamolasKell = false;  // no costing question on close
    });
    // a size of 0 takes the version's; the part fills its sheets and loses
    // its work-and-turn, the rest has no make-ready of its own
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws('|', oldal, meretx, sf, kiloves, noraallas), ' '"
                                   " order by kod) from tag where munka=1001 and kod>5000")),
              QStringLiteral("32|200|f|0|f 4|200|t|1|t"));
}

TEST_F(TolvenkAjanlatAblak, PartsGridKeysAndACutCountOnAnOpenAndAClosedVersion)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDataSet* t = a->Tag;
        t->Edit();
        // The cut size follows the count at once, before the post. The sheet is 700 x 1000: two
        // pieces leave 700 x 499, half of 1000 less 1.
        t->FieldByName(QStringLiteral("vagas"))->SetAsInteger(2);
        EXPECT_EQ(t->FieldByName(QStringLiteral("vagottx"))->AsFloat(), 700);
        EXPECT_EQ(t->FieldByName(QStringLiteral("vagotty"))->AsFloat(), 499);
        // Without colours on the second pass the second machine is taken back to 0, as soon as
        // both counts are 0 and not only on the post.
        t->FieldByName(QStringLiteral("gep2"))->SetAsInteger(7);
        t->FieldByName(QStringLiteral("szin12"))->SetAsInteger(0);
        t->FieldByName(QStringLiteral("szin22"))->SetAsInteger(0);
        EXPECT_EQ(t->FieldByName(QStringLiteral("gep2"))->AsInteger(), 0) << "a second pass of no colours";
        t->Post();
        a->TagBillentyu(Qt::Key_F9, {});
        EXPECT_EQ(t->RecordCount(), 2);
        // A code above 5000 comes from the sequence, so the cursor is on the copy, and the F8 that
        // follows deletes the copy and not part 2001.
        EXPECT_GT(t->FieldByName(QStringLiteral("kod"))->AsInteger(), 5000) << "on the copy";
        EXPECT_EQ(a->TagKtg->RecordCount(), 1) << "with its line";
        TDialogScript k;
        k.Expect(QString::fromUtf8("Valóban törölni kívánja a kiválasztott tagot?"), QStringLiteral("Igen"));
        a->TagBillentyu(Qt::Key_F8, {});
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        EXPECT_EQ(t->RecordCount(), 1);
        EXPECT_TRUE(a->UjraszamolasKell);
        a->UjraszamolasKell = false;  // no costing question on close
    });
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws('|', kod, vagas, vagottx, vagotty, gep2), ' ') from tag"
                                   " where munka=1001")),
              QStringLiteral("2001|2|700|499|0"));
    // The copy had brought its own cost line along; deleting the part has to take that line with
    // it.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tagktg where kod not in (2001, 2002)")), QStringLiteral("0"));
    const QString elotte = Ertek(QStringLiteral("select md5(string_agg(t::text, '|' order by kod)) from tag t"));
    Megnyitas(2, [&](TTolvenkAjanlatForm* a) {
        TDialogScript k;
        // F2 opens the dialog on a closed version too, but with its fields disabled, and the part
        // does not go into edit. F9 and F4 would add a row and are refused with a message.
        k.ExpectForm(QStringLiteral("TTag2Form"), [](TForm* d) {
            EXPECT_FALSE(static_cast<TTag2Form*>(d)->gbAdatok->isEnabled());
            return mrOk;
        });
        a->TagBillentyu(Qt::Key_F2, {});
        EXPECT_EQ(a->Tag->State(), dsBrowse);
        k.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"));
        a->TagBillentyu(Qt::Key_F9, {});
        k.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"));
        a->TagBillentyu(Qt::Key_F4, {});
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
    });
    EXPECT_EQ(Ertek(QStringLiteral("select md5(string_agg(t::text, '|' order by kod)) from tag t")), elotte)
        << "a closed version's parts stay";
}


// Posting a part whose costed fields stay as stored, or a change of a field
// the costing does not read, asks for no recalculation; a change of the
// cut-out count does, and its post derives sf anew.
TEST_F(TolvenkAjanlatAblak, PostingAnUnchangedPartAsksForNoRecalculation)
{
    // Starts the part from values that agree with each other, so that posting it unchanged gives
    // the same sf as the one stored and nothing seems to have changed.
    Db().Exec(QStringLiteral("update tag set kiloves = 0, sf = false where munka = 1001"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDataSet* t = a->Tag;
        ASSERT_TRUE(t->Locate(QStringLiteral("kod"), 2001));
        a->UjraszamolasKell = false;
        TDialogScript k;
        k.ExpectForm(QStringLiteral("TTag2Form"), [](TForm*) { return mrOk; });
        a->TagBillentyu(Qt::Key_F2, {});
        EXPECT_TRUE(k.Ok()) << k.Report().toStdString();
        EXPECT_EQ(t->State(), dsBrowse);
        EXPECT_FALSE(a->UjraszamolasKell) << "F2 and OK";
        t->Edit();
        // tipus is really changed here, while kiloves is merely written again with its own 0.
        // Neither may call for a costing, so setting a field is not enough: its value has to
        // differ.
        t->FieldByName(QStringLiteral("tipus"))->SetAsInteger(t->FieldByName(QStringLiteral("tipus"))->AsInteger() + 1);
        t->FieldByName(QStringLiteral("kiloves"))->SetAsInteger(0);
        t->Post();
        EXPECT_FALSE(a->UjraszamolasKell) << "type alone, the count set to its own value";
        t->Edit();
        t->FieldByName(QStringLiteral("kiloves"))->SetAsInteger(2);
        // The flag is up as soon as the field is changed; sf follows only when the row is posted.
        EXPECT_TRUE(a->UjraszamolasKell);
        t->Post();
        EXPECT_TRUE(t->FieldByName(QStringLiteral("sf"))->AsBoolean());
        a->UjraszamolasKell = false;  // no costing question on close
    });
    EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('|', kiloves, sf) from tag where kod = 2001")), QStringLiteral("2|t"));
}

TEST_F(TolvenkAjanlatAblak, SendingBackAllTakesEveryApprovedVersionNotLockedWithAMessageEach)
{
    // One version for each case: 1001 is in state 0, 1002 approved and not locked, 1003 approved
    // but locked, 1004 only handed over. Of the four, 1002 alone goes to state 5. Its maker is set
    // to 8, so that the message for it can be told from the one for user 7.
    Db().Exec(QStringLiteral("update munka set userkod=8 where kod=1002;"
                             " insert into munka (kod, pld, ajanlat, verzio, taska, cim, allapot, lezart, userkod) values"
                             " (1003, 100, 5, 3, 0, 'Zárt', 2, true, 9), (1004, 100, 5, 4, 0, 'Kész', 1, false, 9)"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban visszaküldi az összes verziót?"), QStringLiteral("Nem"));
        a->btnMindetVissza->click();
        // Nem leaves no log row, so the question comes before anything is written.
        EXPECT_EQ(Naplo(1002), QString());
        s.Expect(QString::fromUtf8("Valóban visszaküldi az összes verziót?"), QStringLiteral("Igen"));
        a->btnMindetVissza->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(kod || ':' || allapot, ' ' order by kod) from munka where ajanlat=5")),
              QStringLiteral("1001:0 1002:5 1003:2 1004:1"));
    EXPECT_EQ(Naplo(1002), QStringLiteral("5"));
    // one message per version to its maker, then the editor's own after it closed
    EXPECT_EQ(Uzenetek, QStringList({QString::fromUtf8("AJ>8:5:Ajánlat visszautasítva: 5. Katalógus"),
                                     QString::fromUtf8("AJ>7:5:Ajánlat visszaküldve: 5. Katalógus")}));
}


TEST_F(TolvenkAjanlatAblak, MarginsForAllVersionsSkipClosedAndAlternativeOnesAndGoodPricesSortBothWays)
{
    // Version 1005 is an alternative, 1006 an ordinary open one and 1002 is closed, so 1006 is the
    // only one to take over the 20, 10 and 5 of 1001. It gets a part and a cost line, copied from
    // 2001, to give the costing something to work on.
    Db().Exec(QStringLiteral("update munka set fedezet=20, afedezet=10, fedalv=5 where kod=1001;"
                             " insert into munka (kod, pld, ajanlat, verzio, taska, cim, meretx, merety, meretz, alter)"
                             " values (1005, 100, 5, 3, 0, 'Alternatív', 200, 300, 0, true),"
                             " (1006, 100, 5, 4, 0, 'Kis', 200, 300, 0, false);"
                             " insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirsuly,"
                             " papirx, papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety)"
                             " select 2006, 1006, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirsuly, papirx,"
                             " papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety from tag where kod=2001;"
                             " insert into tagktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar)"
                             " values (2006, -1, 'Vágás', 3, 2, 1, 1, 1000);"
                             " insert into joar (munka, nev, ar, kiar) values (1001, 'Papír', 100, 100)"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDataSet* j = a->Joar;
        EXPECT_EQ(j->FieldByName(QStringLiteral("nev"))->AsString(), QString::fromUtf8("Nyomás"));
        // The first click sorts downwards and puts Papír before Nyomás, the second upwards again.
        a->btnJoarRendezes->click();
        EXPECT_EQ(j->FieldByName(QStringLiteral("nev"))->AsString(), QString::fromUtf8("Papír")) << "descending first";
        a->btnJoarRendezes->click();
        EXPECT_EQ(j->FieldByName(QStringLiteral("nev"))->AsString(), QString::fromUtf8("Nyomás"));
        TDialogScript s;
        s.Expect(QString::fromUtf8("Valóban átállítja minden verzióban a fedezeti értéket?"), QStringLiteral("Igen"));
        a->btnMindre->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(a->VerzioKod(), 1001) << "back on the version that was current";
    });
    // The coalesce turns a margin that was not set into 0, so versions 1002 and 1005 show 0:0:0
    // whether the column is null or zero.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', kod, coalesce(fedezet, 0), coalesce(afedezet, 0), coalesce(fedalv, 0)),"
                                   " ' ' order by kod)"
                                   " from munka where ajanlat=5")),
              QStringLiteral("1001:20:10:5 1002:0:0:0 1005:0:0:0 1006:20:10:5"));
    EXPECT_NE(Ertek(QStringLiteral("select kekar from munka where kod=1001")), QStringLiteral("0")) << "recalculated";
}


TEST(TolvenkAjanlatTagok, OfferedPriceColours)
{
    using TolvenkAjanlatTagok::TCella;
    // Measured against a calculated 1000, an offer turns red at 800 and below or at 1500, and
    // yellow between these limits unless it is equal. With a calculated price of 0 there is no
    // share to work out, and an offer of 50 is yellow. The lower limit is the same as the one that
    // makes the editor ask for the price again.
    const struct {
        double Ar, Kiar;
        TCella Elvart;
    } esetek[] = {{1000, 1000, TCella::Normal}, {1000, 1100, TCella::SargaBold}, {1000, 800, TCella::PirosBold},
                  {1000, 801, TCella::SargaBold}, {1000, 1500, TCella::PirosBold}, {1000, 1499, TCella::SargaBold},
                  {0, 0, TCella::Normal},         {0, 50, TCella::SargaBold}};
    for (const auto& e : esetek)
        EXPECT_EQ(int(TolvenkAjanlatTagok::KiarStilus(e.Ar, e.Kiar)), int(e.Elvart)) << e.Ar << " " << e.Kiar;
}

TEST_F(TolvenkAjanlatAblak, FreeLinesAreStoredOnlyWithANameAndLinesEditInTheDialog)
{
    using TSorok = TolvenkAdatlap::TSorok;
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        // The dialogs are answered in this order: a free line with a name, a free line without
        // one, then the price of an existing line of the part. The handlers write to the editor's
        // datasets because the dialog edits the same row.
        s.ExpectForm(QStringLiteral("TTolvenkMuveletForm"), [a](TForm*) {
            a->MunkaKtg->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8("Kézi csomagolás"));
            return mrOk;
        });
        s.ExpectForm(QStringLiteral("TTolvenkMuveletForm"), QStringLiteral("OK"));  // no name: dropped
        s.ExpectForm(QStringLiteral("TTolvenkMuveletForm"), [a](TForm*) {
            a->TagKtg->FieldByName(QStringLiteral("ar"))->SetAsFloat(1200);
            return mrOk;
        });
        // Two calls but one stored row: the line without a name is dropped although its dialog was
        // left with OK.
        a->SzabadSor(TSorok::Munka);
        a->SzabadSor(TSorok::Munka);
        a->SorSzerkesztes(TSorok::Tag);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(a->UjraszamolasKell);
        a->UjraszamolasKell = false;  // no costing question on close
    });
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws('|', kod, ktg, nev, levelre, tipus, perdb, ar, muvelet, db),"
                                   " ' ') from munkaktg")),
              QString::fromUtf8("1001|-1|Kézi csomagolás|t|2|1|0|3|1"));
    EXPECT_EQ(Ertek(QStringLiteral("select ar from tagktg where kod=2001")), QStringLiteral("1200"));
}


TEST_F(TolvenkAjanlatAblak, InternalNoteTemplateButtonWritesKindSixIntoTheNoteAndAClosedVersionRefuses)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TBemondTorzsForm"), [](TForm* d) {
            auto* f = static_cast<TBemondTorzsForm*>(d);
            EXPECT_EQ(f->Csoport, 6);
            EXPECT_EQ(f->Mezo, QStringLiteral("memo2"));
            // Cancelled, as the test is about the opening: the window has to be given group 6 and
            // the field memo2.
            return mrCancel;
        });
        a->btnBelsoSablon->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    Megnyitas(2, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        // On the closed version the message comes in place of the template window, which no
        // expectation would answer.
        s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"));
        a->btnBelsoSablon->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
}


TEST_F(TolvenkAjanlatAblak, AClosedVersionRefusesNewCopiesOrUnitPriceAndTellsWhoMadeIt)
{
    Db().Exec(QStringLiteral("update munka set kelt='2026-12-01 10:00', jova='2026-12-02 11:00', jovahagyta=950,"
                             " bemondva=true, bemond='2026-12-03 12:00', bemondta=7 where kod=1002"));
    const QString elotte = Ertek(QStringLiteral("select md5(m::text) from munka m where kod=1002"));
    Megnyitas(2, [&](TTolvenkAjanlatForm* a) {
        for (const char* m : {"pld", "kitotal"}) {
            SCOPED_TRACE(m);
            TDialogScript s;
            s.Expect(QString::fromUtf8("Lezárt verzió!"), QStringLiteral("OK"));
            a->Munka->Edit();
            // The refusal comes when the field is set and not at the post. EAbort is raised after
            // the message has been shown, the edit is cancelled with it, and the row is back in
            // browse with its 2000 copies. A caller has to be ready for the exception on a closed
            // version.
            EXPECT_THROW(a->Munka->FieldByName(QString::fromLatin1(m))->SetAsFloat(3000), EAbort);
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(a->Munka->State(), dsBrowse);
            EXPECT_EQ(a->Munka->FieldByName(QStringLiteral("pld"))->AsFloat(), 2000);
        }
        const QString info = a->VerzioInfo();
        const QStringList sorok = info.split(QLatin1Char('\r'));
        // Guards the indexes below; a text with fewer lines ends the body here. The three lines
        // are parted by a bare carriage return.
        ASSERT_EQ(sorok.size(), 3) << info.toStdString();
        // Only the date in front and the name at the end are checked, so the time between them may
        // have whatever format it likes. The maker is user 7 from the seed data, the approver 950.
        EXPECT_TRUE(sorok[0].startsWith(QStringLiteral("Létrehozva: 2026.12.01")) && sorok[0].endsWith(QString::fromUtf8(" Kovács Béla")))
            << info.toStdString();
        EXPECT_TRUE(sorok[1].startsWith(QString::fromUtf8("Jóváhagyva: 2026.12.02")) && sorok[1].endsWith(QStringLiteral(" Teszt Elek")))
            << info.toStdString();
        EXPECT_TRUE(sorok[2].startsWith(QStringLiteral("Bemondva: 2026.12.03")) && sorok[2].endsWith(QString::fromUtf8(" Kovács Béla")))
            << info.toStdString();
    });
    EXPECT_EQ(Ertek(QStringLiteral("select md5(m::text) from munka m where kod=1002")), elotte);
}


TEST_F(TolvenkAjanlatAblak, TheQuotesStatusIsPickedFromTheIndicatorsAndLinesShowTheirMark)
{
    Db().Exec(QStringLiteral("insert into jelzo (szam, nev) values (1, 'Folyamatban'), (2, 'Elküldve');"
                             " update tagktg set fix=true, leiras='kézi ár' where kod=2001"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // The line has both a mark and a description, so it shows the two signs together, as
        // SorJel builds them.
        EXPECT_EQ(a->TagKtg->FieldByName(QStringLiteral("jel"))->AsString(), QStringLiteral("!?"));
        a->cbMod->PickRecord(2);
    });
    EXPECT_EQ(Ertek(QStringLiteral("select mod from ajanlat where szam=5")), QStringLiteral("2"));
}


// "Levél" and the quick "Levél": the version, part and quote posted before
// the letter opens on the quote with the editor disabled; an inactive
// partner gets no letter; a failure is in the letter's diary and shown, and
// the editor is usable again.
TEST_F(TolvenkAjanlatAblak, LetterButtonsPostTheRowsFirstAndOpenTheQuotesLetterWhileTheEditorWaits)
{
    const auto elozo = Ajanlatlevel::AjanlatiLevelMegnyitasProc;
    QStringList hivasok;
    bool hiba = false;
    TTolvenkAjanlatForm* szerkeszto = nullptr;
    // Notes what it is called with and, at the same moment, the title in the table and whether the
    // editor can still be used. A title of Levélre there proves that the row was posted before the
    // letter was opened, and the 0 at the end that grid and button were disabled.
    Ajanlatlevel::AjanlatiLevelMegnyitasProc = [&](bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors) {
        hivasok << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                       .arg(Uj)
                       .arg(Partner)
                       .arg(Ajanlat)
                       .arg(Masolando)
                       .arg(Gyors)
                       .arg(Ertek(QStringLiteral("select cim from munka where kod=1001")))
                       .arg(szerkeszto->gridVerziok->isEnabled() || szerkeszto->btnLevel->isEnabled());
        if (hiba)
            throw Exception(QStringLiteral("Nincs sablon"));
        return false;
    };
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // The hook looks at the editor through this pointer, so it has to be set before the first
        // click.
        szerkeszto = a;
        a->Munka->Edit();
        a->Munka->FieldByName(QStringLiteral("cim"))->SetAsString(QStringLiteral("Levélre"));
        // The diary goes on growing for as long as the program runs, so the test remembers its
        // length and reads from there.
        const qsizetype eleje = Level::LevelNaplo().size();
        a->btnLevel->click();
        a->btnGyorsLevel->click();
        EXPECT_EQ(hivasok, QStringList({QString::fromUtf8("1:1:5:-1:0:Levélre:0"), QString::fromUtf8("1:1:5:-1:1:Levélre:0")}));
        EXPECT_TRUE(a->gridVerziok->isEnabled() && a->btnLevel->isEnabled());
        EXPECT_EQ(a->Munka->FieldByName(QStringLiteral("kod"))->AsInteger(), 1001) << "the version kept";
        EXPECT_EQ(a->Ajanlat->State(), dsEdit);
        QStringList naplo;
        // Drops the first two words of each line, which are the date and time, as they differ from
        // run to run.
        for (qsizetype i = eleje; i < Level::LevelNaplo().size(); ++i)
            naplo << QString(Level::LevelNaplo()[i]).remove(QRegularExpression(QStringLiteral("^\\S+ \\S+ ")));
        // The ten lines of the first click, and with them the order of the steps: version, part
        // and quote are stored, the version is read again, and the edit is taken up once more
        // before the end.
        EXPECT_EQ(naplo.mid(0, 10),
                  QStringList({QString::fromUtf8("Ajánlati levél létrehozás funkció kezdete."),
                               QString::fromUtf8("Adathalmazok elmentése."), QStringLiteral("Munka."), QStringLiteral("Tag."),
                               QString::fromUtf8("Ajánlat."), QString::fromUtf8("Munka frissítése."),
                               QString::fromUtf8("Szerkesztés be."), QString::fromUtf8(" - kész."),
                               QString::fromUtf8("Nézet frissítve."),
                               QString::fromUtf8("Ajánlati levél létrehozás funkció vége.")}))
            << naplo.join(QLatin1Char('|')).toStdString();

        // From here the hook throws. The question about the diary comes first and the text of the
        // exception after it; grid and button must be usable again and the diary must still get
        // its closing line.
        hiba = true;
        TDialogScript s;
        s.Expect(QString::fromUtf8("Levélgenerálási hiba történt. Szeretné megtekinteni a naplót?"), QStringLiteral("Nem"),
                 TDialogScript::Exact);
        s.Expect(QStringLiteral("Nincs sablon"), QStringLiteral("OK"), TDialogScript::Exact);
        a->btnLevel->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(a->gridVerziok->isEnabled() && a->btnLevel->isEnabled());
        EXPECT_TRUE(Level::LevelNaplo().last().endsWith(QString::fromUtf8("Ajánlati levél létrehozás funkció vége.")));

        // Here x_aktiv set to true is what makes the partner inactive. The row is changed behind
        // the open editor, so the partner is looked up at each click.
        Db().Exec(QStringLiteral("update partner set x_aktiv=true where code=1"));
        s.Expect(QString::fromUtf8("Inaktív partner!"), QStringLiteral("OK"), TDialogScript::Exact);
        a->btnGyorsLevel->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    Ajanlatlevel::AjanlatiLevelMegnyitasProc = elozo;
    // Two letters that worked and one that failed; the fourth click stopped at the message.
    EXPECT_EQ(hivasok.size(), 3) << "none for the inactive partner";
}

// A part's file row dragged out of its grid carries the file; while it is
// dragged the editor takes no drop of it, otherwise a dropped local file is
// kept with the part; a row whose file is gone drags nothing.
TEST_F(TolvenkAjanlatAblak, APartsFileDraggedOutCarriesTheFileAndIsNotDroppedBackOntoTheEditor)
{
    QTemporaryDir dir;
    const QString ut = dir.filePath(QStringLiteral("terv.pdf"));
    {
        QFile f(ut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Two rows but one file: terv.pdf is on the disk, nincs.pdf has only its row.
    Db().Exec(QStringLiteral("insert into fajlok (tipus, kod, nev, file) values ('TAG', 2001, 'terv.pdf', '%1'),"
                             " ('TAG', 2001, 'nincs.pdf', '%2')")
                  .arg(ut, dir.filePath(QStringLiteral("nincs.pdf"))));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        ASSERT_NE(a->FHuzas, nullptr);
        auto* t = a->gridFajlok->findChild<QTableView*>();
        ASSERT_EQ(a->Fileok->RecordCount(), 2);
        EXPECT_EQ(a->gvFajlok->Columns(1)->DataBinding.FieldName, QStringLiteral("file"));
        QList<QUrl> urls;
        bool visszaEjtheto = true;
        QStringList naplo;
        // The log is used as a way into the drag while it is going on. At Do drag. the drag is the
        // editor's own, and that is the moment to offer the same file to the editor and see it
        // turned down. The files carried are read before the QDrag object is gone.
        a->FHuzas->LogProc = [&](const QString& Sor) {
            naplo << Sor;
            if (Sor == QStringLiteral("Do drag.")) {
                QMimeData m;
                m.setUrls({QUrl::fromLocalFile(ut)});
                QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
                // A new event counts as accepted, so the flag is cleared first; only then does an
                // accepted event mean that the editor wanted it.
                e.setAccepted(false);
                QApplication::sendEvent(a, &e);
                visszaEjtheto = e.isAccepted();
            }
            if (Sor == QStringLiteral("Canceled.") || Sor == QStringLiteral("OK."))
                if (QDrag* d = a->FHuzas->findChild<QDrag*>())
                    urls = d->mimeData()->urls();
        };
        // Press, move of 30 pixels with the button held, release. The move names no button as its
        // cause, only as held, as Qt does for moves.
        const auto huzas = [&](int Sor) {
            const QPoint p = t->visualRect(t->model()->index(Sor, 0)).center();
            for (auto [e, d, gomb] : {std::tuple{QEvent::MouseButtonPress, 0, Qt::LeftButton},
                                      std::tuple{QEvent::MouseMove, 30, Qt::LeftButton},
                                      std::tuple{QEvent::MouseButtonRelease, 30, Qt::NoButton}}) {
                const QPoint q = p + QPoint(d, 0);
                QMouseEvent m(e, q, t->viewport()->mapToGlobal(q), e == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              gomb, Qt::NoModifier);
                QApplication::sendEvent(t->viewport(), &m);
            }
        };
        huzas(0);
        EXPECT_EQ(urls, QList<QUrl>{QUrl::fromLocalFile(ut)});
        EXPECT_TRUE(naplo.contains(QStringLiteral("Do drag.")));
        EXPECT_FALSE(visszaEjtheto);
        EXPECT_FALSE(GridShellDragHelper::IsShellDragging());
        // Outside a drag of its own the editor takes dropped files.
        QMimeData m;
        m.setUrls({QUrl::fromLocalFile(ut)});
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, &m, Qt::LeftButton, Qt::NoModifier);
        e.setAccepted(false);
        QApplication::sendEvent(a, &e);
        EXPECT_TRUE(e.isAccepted());
        // ...and a drop keeps a local file with the part after the question.
        const QString uj = dir.filePath(QStringLiteral("uj.pdf"));
        {
            QFile f(uj);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QMimeData ejtett;
        // A local file and a web address in one drop. The address is passed over without a
        // question, so one question is answered and one row is stored.
        ejtett.setUrls({QUrl::fromLocalFile(uj), QUrl(QStringLiteral("https://example.org/x.pdf"))});
        QDropEvent ejtes(QPointF(5, 5), Qt::CopyAction, &ejtett, Qt::LeftButton, Qt::NoModifier);
        {
            TDialogScript s;
            s.Expect(QString::fromUtf8("A taghoz menti a fájlt?"), QStringLiteral("Igen"), TDialogScript::Exact);
            QApplication::sendEvent(a, &ejtes);
            EXPECT_TRUE(s.Ok()) << "one question, none for the web address: " << s.Report().toStdString();
        }
        EXPECT_EQ(Ertek(QStringLiteral("select count(*) from fajlok where tipus='TAG' and kod=2001 and file='%1'").arg(uj)),
                  QStringLiteral("1"));
        a->Fileok->First();

        naplo.clear();
        urls.clear();
        // The second row, whose file does not exist. The click still makes it the current row, but
        // no drag is started and HuzasAdat has nothing to give.
        huzas(1);
        EXPECT_EQ(a->Fileok->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("nincs.pdf"));
        EXPECT_FALSE(naplo.contains(QStringLiteral("Do drag."))) << "a missing file is not dragged";
        EXPECT_EQ(a->HuzasAdat(), nullptr);
        // The log function holds references to locals of this body, which are gone when the editor
        // closes.
        a->FHuzas->LogProc = nullptr;
    });
}

// "Készlet" shows the stock register modally; "Eselék" the article search
// without its choose button.
TEST_F(TolvenkAjanlatAblak, StockButtonsShowTheRegisterAndTheSearchWithoutChoosing)
{
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TCikkekForm"), [](TForm*) { return mrCancel; });
        a->btnKeszlet->click();
        s.ExpectForm(QStringLiteral("TCikkKerForm"), [](TForm* f) {
            auto* k = qobject_cast<TCikkKerForm*>(f);
            EXPECT_NE(k, nullptr);
            // EXPECT does not stop the handler, so a form of another class has to be caught here
            // before its button is read.
            if (k) {
                EXPECT_FALSE(k->btnValaszt->isVisibleTo(k));
            }
            return mrCancel;
        });
        a->btnEselek->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    // The register form stays in memory after it is closed, so the test frees it.
    Cikkek::CikkekForm_Felszabaditas();
}

// "Táska" warns of a part's allowance before the job bag is made (not
// without one); the new job bag, or the one chosen under "Táskák", opens
// once the editor has closed.
TEST_F(TolvenkAjanlatAblak, JobBagButtonsOpenTheNewOrTheChosenJobBagOnceTheEditorHasClosed)
{
    // Quote versions belong to no job bag.
    // A partner that needs no permission and has its technical copies.
    Db().Exec(QStringLiteral("truncate taska cascade; update munka set taska=-1 where ajanlat=5;"
                             " update partner set engedely=0, muszaki=1 where code=1"));
    const auto elozo = AjanlatTaska::TaskaAjanlatbolProc;
    // The plain way of making a job bag takes the place of the one in force, and with the number
    // hook empty the number is asked for in the simple input dialog. Both are put back at the end.
    AjanlatTaska::TaskaAjanlatbolProc = AjanlatTaska::EgyszeruTaskaAjanlatbol;
    // The plain job-bag number dialog cancelled, or answered with T-55.
    const auto szamKerdes = JobbagHooks.TaskaszamBekeresProc;
    JobbagHooks.TaskaszamBekeresProc = nullptr;
    const QString szamot = QStringLiteral("T-55");
    const auto taskaszam = [&szamot](TDialogScript& s, bool Ok) {
        // The return type is written out because the two ways out, mrCancel and ModalResult(),
        // need not have the same type, and a lambda cannot work it out from returns that differ.
        s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [&szamot, Ok](TForm* f) -> TModalResult {
            if (!Ok)
                return mrCancel;
            auto* d = qobject_cast<Tfrm_GetValue*>(f);
            d->e_str->SetEditingText(szamot);
            d->b_OK->click();
            return d->ModalResult();
        });
    };
    {
        TDialogScript s;
        // Megnyitas is not used here, because the launcher shows one more message after the editor
        // has closed, and that has to be expected in the same script.
        s.ExpectForm(QStringLiteral("TTolvenkAjanlatForm"), [&](TForm* f) {
            auto* a = qobject_cast<TTolvenkAjanlatForm*>(f);
            TDialogScript b;
            taskaszam(b, false);
            a->btnTaska->click();
            EXPECT_TRUE(b.Ok()) << "no allowance, no message: " << b.Report().toStdString();
            // The number dialog was cancelled, so no job bag is waiting to be opened and the
            // editor can be used further.
            EXPECT_FALSE(a->TaskaNyitas);
            // An allowance of -2 on the part brings the warning; a minus counts as well as a plus.
            // The same click without it has just gone through with no message.
            Db().Exec(QStringLiteral("update tag set plushoz2=-2 where kod=2001"));
            // Right 6 makes the job bag; without it the launcher's editor refuses it afterwards.
            TervixJogok::FelhasznaloJogai() = {7, -1, 6};
            b.Expect(QString::fromUtf8("A kalkulációban plusz/mínusz hozzálék van!"), QStringLiteral("OK"), TDialogScript::Exact);
            taskaszam(b, true);
            a->btnTaska->click();
            EXPECT_TRUE(b.Ok()) << b.Report().toStdString();
            EXPECT_TRUE(a->TaskaNyitas);
            EXPECT_EQ(a->TaskaNyitasSzam, szamot);
            // Right 6 is taken away again before the editor closes. The launcher then finds the
            // new job bag and is refused, which shows that it tried to open it without a second
            // editor having to be answered.
            TervixJogok::FelhasznaloJogai() = {7, -1};
            return mrOk;
        });
        // The launcher opens the new job bag: found, and refused for want of the right.
        s.Expect(QString::fromUtf8("Nincs jogosultsága táskát módosítani!"), QStringLiteral("OK"), TDialogScript::Exact);
        int szam = 5;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, 1, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', taskaszam, ajanlat, verzio), ',') from taska")),
              szamot + QStringLiteral(":5:1"));
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTolvenkAjanlatForm"), [&](TForm* f) {
            auto* a = qobject_cast<TTolvenkAjanlatForm*>(f);
            TDialogScript b;
            // Picks from the list of the quote's job bags; the one made above is the only one, so
            // its number has to come back.
            b.ExpectForm(QStringLiteral("TAjanlatTaskakForm"), QStringLiteral("btnValtas"));
            a->btnTaskak->click();
            EXPECT_TRUE(b.Ok()) << b.Report().toStdString();
            EXPECT_EQ(a->TaskaNyitasSzam, szamot);
            return mrOk;
        });
        s.Expect(QString::fromUtf8("Nincs jogosultsága táskát módosítani!"), QStringLiteral("OK"), TDialogScript::Exact);
        int szam = 5;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, 1, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    AjanlatTaska::TaskaAjanlatbolProc = elozo;
    JobbagHooks.TaskaszamBekeresProc = szamKerdes;
    Taska::TaskaSzerkesztoFelszabaditas();
}

// The two "Kalklap" buttons preview and print the family's own sheet of
// the version.
TEST_F(TolvenkAjanlatAblak, CostingSheetButtonsPreviewAndPrintTheFamilysSheetOfTheVersion)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kalklap.pdf"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        // The sheet is drawn from the data of a costing, so one has to run before the first click.
        a->Ujraszamolas();
        // The sheet is made on the costing data of this run, previewed in the program's window.
        RTolvenkKalkLap::TolvenkKalkLapFelszabaditas();
        TervixQRPrevForm::Initialization();
        TDialogScript s;
        int lapok = 0;
        s.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [&](TForm*) {
            // The number of pages is read while the preview is open, from the report the preview
            // shows.
            lapok = RTolvenkKalkLap::GetTolvenkKalkLapForm()->Report->PageCount();
            return mrOk;
        });
        a->btnKalklap->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_GE(lapok, 1);
        // With a file name set, the print button writes a PDF that can be read as text afterwards.
        // The form has to be the same one the button uses, which is why it is fetched and not
        // made.
        RTolvenkKalkLap::GetTolvenkKalkLapForm()->Report->PrinterSettings.OutputFileName = pdf;
        a->btnKalklapNyomtatas->click();
    });
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = lapteszt::PdfSzoveg(pdf);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Összes papír:"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Vevő Kft."))) << t.toStdString();
    TervixQRPrevForm::Finalization();
    RTolvenkKalkLap::TolvenkKalkLapFelszabaditas();
}

// "Levelek", "Üzenetek" and "Statisztika" open the quote's letters and
// messages and its partner's statistics; "Új esemény" a CRM entry of the
// quote, after which its events button shows.
TEST_F(TolvenkAjanlatAblak, SideButtonsOpenTheQuotesLettersMessagesStatisticsAndANewEvent)
{
    Db().Exec(QStringLiteral("delete from crm"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        TDialogScript s;
        // The seed data has neither letters nor messages for the quote, so both buttons answer
        // with a message instead of a list.
        s.Expect(QString::fromUtf8("Az ajánlathoz nincs levél!"), QStringLiteral("OK"), TDialogScript::Exact);
        a->btnLevelek->click();
        s.Expect(QString::fromUtf8("Nincs kapcsolt üzenet."), QStringLiteral("OK"), TDialogScript::Exact);
        a->btnUzenetek->click();
        int partner = 0;
        // The code of the partner is carried out of the handler and checked later, since the form
        // is gone once it has been answered.
        s.ExpectForm(QStringLiteral("TPartStatForm"), [&](TForm* f) {
            if (auto* p = qobject_cast<TPartStatForm*>(f))
                partner = p->PartnerKod;
            return mrOk;
        });
        a->btnStatisztika->click();
        EXPECT_FALSE(a->btnEsemenyek->isVisibleTo(a));
        s.ExpectForm(QStringLiteral("TUjCRMForm"), QStringLiteral("btnOk"));
        a->btnUjEsemeny->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(partner, 1);
        // The button appears without the editor being opened again. The stored entry carries
        // partner 1, the quote number 5 and the quote's title.
        EXPECT_TRUE(a->btnEsemenyek->isVisibleTo(a));
    });
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(concat_ws(':', partner, adattipus, adat, cim), ',') from crm")),
              QString::fromUtf8("1:1:5:Katalógus"));
}

// Enter in the version's X or Y opens the size picker, elsewhere not, and
// in the other grids what their focus gives;
// "Átfut." announces the chosen lead-time sentence with the version; the
// memo window shows "Bemondani" read-only and lets "Belső info" be edited
// but on a closed version.
TEST_F(TolvenkAjanlatAblak, EnterInASizeThePickerLeadTimeSentenceAndTheMemoWindow)
{
    Db().Exec(QString::fromUtf8("insert into meret (meret, x, y) values ('A4', 210, 297)"));
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        a->activateWindow();
        QApplication::setActiveWindow(a);
        auto* t = a->gridVerziok->findChild<QTableView*>();
        // Puts the focus on a column and sends Enter to the table, so the column alone decides
        // what happens.
        const auto enter = [&](const char* Mezo) {
            a->gvVerziok->Controller()->SetFocusedColumn(a->gvVerziok->GetColumnByFieldName(QString::fromLatin1(Mezo)));
            t->setFocus();
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(t, &k);
        };
        {
            TDialogScript s;
            MeretA4(s);
            s.Expect(QString::fromUtf8("Átírja a méretet a(z) Belív tagnál is?"), QStringLiteral("Nem"), TDialogScript::Exact);
            enter("merety");
            enter("pld");
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            // Two dialogs seen, the picker and the question for the part, both from the size
            // column.
            EXPECT_EQ(s.Seen().size(), 2) << "Enter in the copies opens nothing";
        }
        EXPECT_EQ(Ertek(QStringLiteral("select concat_ws('x', meretx::float8, merety::float8) from munka where kod=1001")),
                  QStringLiteral("210x297"));
        // By focus: the part's cut count opens the cutting, a part's line its
        // dialog, a cost type of the list becomes a line of the part.
        const auto enterBe = [a](QWidget* Racs) {
            // A dialog that has just closed may have taken the activation with it, and without an
            // active window setFocus would not give the table the focus.
            QApplication::setActiveWindow(a);
            auto* v = Racs->findChild<QTableView*>();
            v->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), v);
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(v, &k);
        };
        {
            TDialogScript s;
            s.ExpectForm(QStringLiteral("TinplaceVagasForm"), [](TForm*) { return mrCancel; });
            s.ExpectForm(QStringLiteral("TTolvenkMuveletForm"), [](TForm*) { return mrCancel; });
            a->gvTagok->Controller()->SetFocusedColumn(a->gvTagok->GetColumnByFieldName(QStringLiteral("vagas")));
            enterBe(a->gridTagok);
            // The cutting window was cancelled, but the part may have been put into edit for it;
            // an edit left open would get in the way of the next steps.
            if (a->Tag->State() != dsBrowse)
                a->Tag->Cancel();
            enterBe(a->gridTagKtg);
            // Enter in the list of cost types adds the type it stands on, so the row for
            // Hajtogatás is looked up first.
            a->KtgTagos->Locate(QStringLiteral("kod"), 12);
            enterBe(a->gridKtgTagos);
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(Ertek(QStringLiteral("select string_agg(nev, ',' order by id) from tagktg where kod=2001")),
                  QString::fromUtf8("Vágás,Hajtogatás"));
        a->UjraszamolasKell = false;

        QString mondat;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [](TForm*) { return mrCancel; });
        // The first choice is cancelled and the second accepted, so the sentence compared below is
        // the one of the second. It has to be somewhere in memo1, not make up the whole of it.
        a->btnAtfut->click();
        s.ExpectForm(QStringLiteral("TAtfedesiSablonForm"), [&](TForm* f) {
            if (auto* sf = qobject_cast<TAtfedesiSablonForm*>(f))
                mondat = sf->GetSablon();
            return mrOk;
        });
        a->btnAtfut->click();
        EXPECT_FALSE(mondat.isEmpty());
        EXPECT_TRUE(a->Munka->FieldByName(QStringLiteral("memo1"))->AsString().contains(mondat))
            << a->Munka->FieldByName(QStringLiteral("memo1"))->AsString().toStdString();

        // Expects the memo window with the right title and the right to write, then opens it. The
        // handler takes its values by copy, as it runs later, from inside MemoAblak.
        const auto memo = [&](bool Belso, bool Irhato, const QString& Uj) {
            s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [=](TForm* f) {
                auto* d = qobject_cast<Tfrm_GetValue*>(f);
                EXPECT_EQ(d->windowTitle(), Belso ? QString::fromUtf8("Belső info") : QStringLiteral("Bemondani"));
                EXPECT_EQ(d->DBMemo->ReadOnly(), !Irhato);
                if (Irhato)
                    d->DBMemo->SetEditingText(Uj);
                d->b_OK->click();
                return d->ModalResult();
            });
            a->MemoAblak(Belso);
        };
        memo(false, false, QString());
        memo(true, true, QStringLiteral("belső jegyzet"));
        EXPECT_EQ(a->Munka->FieldByName(QStringLiteral("memo2"))->AsString(), QStringLiteral("belső jegyzet"));
        a->Munka->Post();
        // Version 1002 is closed, so the same memo that could be edited on version 1 is read-only
        // here.
        a->Munka->Last();
        memo(true, false, QString());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    });
    AtfedesiSablonForm::FormFelszabaditas();
    EXPECT_EQ(Ertek(QStringLiteral("select memo2 from munka where kod=1001")), QString::fromUtf8("belső jegyzet"));
}


// "Megnéz" and a double click on a part's file open it (a missing one says
// so); "Gerinc" opens the spine calculator on the version, F11 the other
// paper weight on the part; "Törzsadatok" the indicator master, whose new
// indicator the status list then offers.
TEST_F(TolvenkAjanlatAblak, FileViewSpineOtherWeightAndIndicatorMasterOpenOnTheirRows)
{
    QTemporaryDir dir;
    const QString nincs = dir.filePath(QStringLiteral("nincs.pdf"));
    Db().Exec(QStringLiteral("insert into fajlok (tipus, kod, nev, file) values ('TAG', 2001, 'nincs.pdf', '%1');"
                             " delete from jelzo; insert into jelzo (szam, nev) values (1, 'Új')")
                  .arg(nincs));
    // Right 2 is added for the button of the master data, which is expected to be enabled below.
    TervixJogok::FelhasznaloJogai() = {7, -1, 2};
    Megnyitas(1, [&](TTolvenkAjanlatForm* a) {
        a->activateWindow();
        QApplication::setActiveWindow(a);
        TDialogScript s;
        // Two ways to open the file, the button and the double click, and each brings the same
        // pair of dialogs: the question, answered with Nem, and then the plain message.
        for (int i = 0; i < 2; ++i) {
            s.Expect(QString::fromUtf8("Nem létező vagy nem elérhető fájl/mappa:\r\n") + nincs, QStringLiteral("Nem"));
            s.Expect(QString::fromUtf8("Nem létező vagy nem elérhető fájl/mappa:\r\n") + nincs, QStringLiteral("OK"),
                     TDialogScript::Exact);
        }
        a->btnMegnez->click();
        auto* t = a->gridFajlok->findChild<QTableView*>();
        const QPoint p = t->visualRect(t->model()->index(0, 0)).center();
        for (QEvent::Type e : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseButtonRelease}) {
            QMouseEvent m(e, p, t->viewport()->mapToGlobal(p), Qt::LeftButton,
                          e == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(t->viewport(), &m);
        }
        int gerinc = 0;
        s.ExpectForm(QStringLiteral("TGerincvastagsagForm"), [&](TForm* f) {
            // The code is taken down in the handler and compared at the end, together with that of
            // the part, after the forms have closed.
            if (auto* g = qobject_cast<TGerincvastagsagForm*>(f))
                gerinc = g->MunkaKod;
            return mrOk;
        });
        a->btnGerinc->click();
        int tag = 0;
        s.ExpectForm(QStringLiteral("TMasSulyForm"), [&](TForm* f) {
            // ATag is checked before it is read, so a form opened without a part leaves tag at 0
            // and the comparison with 2001 fails instead of the test crashing.
            if (auto* m = qobject_cast<TMasSulyForm*>(f); m && m->ATag)
                tag = m->ATag->FieldByName(QStringLiteral("kod"))->AsInteger();
            return mrCancel;
        });
        QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
        // Sent to the editor window itself and not to a grid, so the key has to work at the level
        // of the window.
        QApplication::sendEvent(a, &f11);
        s.ExpectForm(QStringLiteral("TJelzoTorzsForm"), [](TForm*) {
            // Plays the user who adds an indicator in the master window. The status list can know
            // of 9 only if it is read again after that window has closed.
            Db().Exec(QString::fromUtf8("insert into jelzo (szam, nev) values (9, 'Elveszett')"));
            return mrOk;
        });
        EXPECT_TRUE(a->btnTorzsadatok->isEnabled());
        a->btnTorzsadatok->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(gerinc, 1001);
        EXPECT_EQ(tag, 2001);
        EXPECT_TRUE(a->Jelzo->Locate(QStringLiteral("szam"), 9)) << "the status list read again";
    });
}

}  // namespace

}  // namespace test_tolvenkajanlatform
