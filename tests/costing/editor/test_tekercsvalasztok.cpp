// The roll paper, lane, booklet, flexo and foam material pickers on the
// test server, each on a real part row: what a move of the list copies by
// the caller's flag or mode, "Választ", the bound filters, the slot and
// suffix bindings, customer-supplied material, the foam board's cut sizes
// and the leftover that ends the picker cancelled but changed.
#include "costing/editor/setblpap.h"
#include "costing/editor/setflxpap.h"
#include "costing/editor/sethabanyag.h"
#include "costing/editor/setlpap.h"
#include "costing/editor/setpapir.h"
#include "costing/editor/setrpap.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"

namespace test_tekercsvalasztok {

namespace {

// Common ground of the picker tests below: each one fills its material table, opens a part, lane
// or booklet row, and creates its own form, so no window state passes from one test to the next.
// The derived classes add materials on top of the rows inserted here.
class TekercsValasztok : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    // As a member this is set up before SetUp runs. SetUp inserts the same fixed keys each time,
    // so the rows of the previous test must be gone by then.
    tvxtest::TTruncateEachTest FUres{Db(), {"srpapir", "bletpapir", "flxanyag", "habanyag", "tervixszotar", "pcsoport", "munka"}};

    void SetUp() override
    {
        // The old names and the widths 111, 1 and 2 are markers: as long as they are read back, a
        // picker has not written that field. The booklet row has both slots filled, so a write
        // into the wrong one shows.
        Db().Exec("insert into munka (kod) values (1);"
                  "insert into tag (kod, munka, papirnev, papirx, papirsuly) values (10, 1, 'Régi', 111, 1);"
                  "insert into tagpapir (kod, tag, papirnev, papirx) values (20, 10, 'Régi sáv', 111);"
                  "insert into bltag (kod, tag, papir1nev, papir1x, papir2nev, papir2x) values (30, 10, 'Egyes', 1, 'Kettes', 2)");
    }
    // A row of the table in edit state, as a part editor hands it over.
    static std::unique_ptr<TTervixQuery> Sor(const QString& Tabla, int Kod)
    {
        // The table name goes into the SQL as text, and kod is given as the key of the editable
        // query.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select * from %1 where kod = %2").arg(Tabla).arg(Kod), true, QStringLiteral("kod")));
        q->Open();
        q->Edit();
        return q;
    }
    // A null field reads as empty text; the lane test relies on this after clearing cikkszam.
    static QString S(TDataSet* d, const char* Mezo) { return d->FieldByName(QString::fromLatin1(Mezo))->AsString(); }
    static double F(TDataSet* d, const char* Mezo) { return d->FieldByName(QString::fromLatin1(Mezo))->AsFloat(); }
    // The picker's window answers by Teendo, then closes with Vege.
    template <class T>
    static void Ablak(TDialogScript& s, std::function<void(T*)> Teendo, TModalResult Vege = mrOk)
    {
        // The window is matched by its Qt class name. Both parameters are captured by value
        // because the handler runs after this function has returned; whatever Teendo itself refers
        // to must live until the picker call ends. Vege is the result even if Teendo has clicked
        // OK.
        s.ExpectForm(QString::fromLatin1(T::staticMetaObject.className()), [Teendo, Vege](TForm* f) {
            Teendo(qobject_cast<T*>(f));
            return Vege;
        });
    }
    // Runs through the whole list and leaves it at its end. Where copying is on, these moves act
    // on the part row like any others, so a test that needs a certain row positions the list again
    // afterwards.
    static QStringList Nevek(TDataSet* Lista, const char* Mezo = "nev")
    {
        QStringList l;
        for (Lista->First(); !Lista->Eof(); Lista->Next())
            l << Lista->FieldByName(QString::fromLatin1(Mezo))->AsString();
        return l;
    }
};

TEST_F(TekercsValasztok, RollPaperWithTheCopyFlagOffWaitsForValaszt)
{
    // "B offset" has width 0 and so tests that a missing width does not overwrite the part's.
    Db().Exec("insert into srpapir (nev, suly, x, kgar, papirlevelen, nyomasmod) values"
              " ('A termo', 60, 330, 900, 'Termo', 1.1), ('B offset', 80, 0, 700, '', 1.2)");
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    // Created after the part row and so destroyed before it, which keeps the bound row alive as
    // long as the form.
    std::unique_ptr<TSetRPapForm, TFormDeleter> f(CreateForm<TSetRPapForm>(nullptr));
    TDialogScript s;
    Ablak<TSetRPapForm>(s, [&](TSetRPapForm* w) {
        // With the weight filter off, the filter is run again so that both papers, 60 and 80, are
        // listed.
        w->chkSuly->setChecked(false);
        w->SzuresClick();
        TAnyagValaszto* v = w->Valaszto();
        EXPECT_EQ(Nevek(v->Lista()), QStringList({"A termo", "B offset"})) << "every paper by name";
        // A move with the copy flag off: the old name must survive it. It also places the list on
        // "A termo", the paper the button takes next.
        v->Lista()->First();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Régi")) << "copy flag off";
        w->btnValaszt->click();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("A termo"));
        EXPECT_EQ(F(tag.get(), "papirx"), 330);
        EXPECT_EQ(F(tag.get(), "pnyomasmod"), 1.1);
        v->Lista()->Next();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("B offset")) << "after Választ every move copies";
        EXPECT_EQ(F(tag.get(), "papirar"), 700);
        // The 330 comes from "A termo", copied one step earlier; the 0 of "B offset" is skipped
        // while its name and price are taken.
        EXPECT_EQ(F(tag.get(), "papirx"), 330) << "a paper without width keeps the part's";
        // Clicked twice to show that the prefix is put before the name once.
        w->btnHozott->click();
        w->btnHozott->click();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Hozott B offset"));
        EXPECT_EQ(F(tag.get(), "papirar"), 0);
    });
    // The second argument is the copy flag; false makes the list wait for the button.
    EXPECT_TRUE(f->SetTekPapir(tag.get(), false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(TekercsValasztok, RollPaperNamesAtTheGroupNameInstallations)
{
    Db().Exec("insert into pcsoport (kod, nev) values (3, 'Termo');"
              "insert into srpapir (nev, pcsoport, suly, papirlevelen) values ('Eco 55', 3, 55, ''), ('Offset 80', null, 80, 'Ofszet')");
    {
        TAnyagValaszto v(SetRPap::Leiras());
        v.SetCsoportSzures(true, 3);
        v.SetSulySzures(true, 55);
        // The exact text is pinned: each filter that is switched on adds one condition, and the
        // values 3 and 55 appear as parameters, not in the SQL. The left join keeps papers without
        // a group in the list.
        EXPECT_EQ(v.ListaSQL(), QStringLiteral("select srpapir.*, pcsoport.nev as csoportnev from srpapir left join pcsoport"
                                               " on pcsoport.kod=srpapir.pcsoport where true and srpapir.pcsoport = :pcsoport"
                                               " and srpapir.suly = :psuly order by srpapir.nev"));
    }
    struct Case { int kod; const char* sor; const char* nev; const char* levelen; };
    // At 431 and 5060 the group name goes before the paper name, "Termo - Eco 55", and also fills
    // the empty papirlevelen. "Offset 80" has no group and a text of its own, so both stay as they
    // are. At 7 the plain name is copied and papirlevelen remains empty.
    const Case cases[] = {{431, "Eco 55", "Termo - Eco 55", "Termo"}, {5060, "Eco 55", "Termo - Eco 55", "Termo"},
                          {431, "Offset 80", "Offset 80", "Ofszet"}, {7, "Eco 55", "Eco 55", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kod << " " << c.sor);
        // Switched directly for each case, before the picker object is built and the copy is made.
        TervixCommonTools::Nyomda.kod = c.kod;
        std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
        TAnyagValaszto v(SetRPap::Leiras());
        v.SetTag(tag.get());
        v.Szures();
        // Stops the test if the paper is not listed, since the copy below would then be made from
        // another row.
        ASSERT_TRUE(v.Lista()->Locate(QStringLiteral("nev"), QString::fromUtf8(c.sor)));
        // Copies the current row without any form, so this checks the picker's rules apart from
        // its window.
        v.Masolas();
        EXPECT_EQ(S(tag.get(), "papirnev"), QString::fromUtf8(c.nev));
        EXPECT_EQ(S(tag.get(), "papirlevelen"), QString::fromUtf8(c.levelen));
    }
}

TEST_F(TekercsValasztok, LanePickerEditModeAndTheBoundDecimalWeight)
{
    // Each of the other two papers misses one filter: "Lep 80" the weight, "Más 80.5" the group. A
    // filter that is ignored would let one of them through.
    Db().Exec("insert into pcsoport (kod, nev) values (1, 'Leporello'), (2, 'Más');"
              "insert into srpapir (nev, pcsoport, suly, x, kgar, minimumanyag, nyomasmod, hozmod) values"
              " ('Lep 80.5', 1, 80.5, 240, 1.5, 100, 1.3, 1.4), ('Lep 80', 1, 80, 250, 2, 0, 1, 1), ('Más 80.5', 2, 80.5, 260, 3, 0, 1, 1)");
    std::unique_ptr<TTervixQuery> lap = Sor(QStringLiteral("tagpapir"), 20);
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSetLPapForm, TFormDeleter> f(CreateForm<TSetLPapForm>(nullptr));
    TDialogScript s;
    Ablak<TSetLPapForm>(s, [&](TSetLPapForm* w) {
        w->chkCsoport->setChecked(true);
        w->cbCsoport->SetEditValue(1);
        w->chkSuly->setChecked(true);
        w->cbSuly->SetEditValue(80.5);
        TAnyagValaszto* v = w->Valaszto();
        EXPECT_EQ(Nevek(v->Lista()), QStringList({"Lep 80.5"})) << v->ListaSQL().toStdString();
        // Neither 80.5 nor a rounded 80 may stand in the SQL text. As a bound parameter the
        // decimal weight does not depend on how a number is written out.
        EXPECT_FALSE(v->ListaSQL().contains(QStringLiteral("80"))) << "values are bound";
        EXPECT_EQ(S(lap.get(), "papirnev"), QStringLiteral("Régi sáv")) << "edit mode: nothing until Választ";
        EXPECT_EQ(F(tag.get(), "nyomasmod"), 0);
        w->btnValaszt->click();
        EXPECT_EQ(S(lap.get(), "papirnev"), QStringLiteral("Lep 80.5"));
        EXPECT_EQ(F(lap.get(), "papirsuly"), 80.5);
        EXPECT_EQ(F(lap.get(), "papirar"), 1.5);
        EXPECT_EQ(F(lap.get(), "papirx"), 240);
        EXPECT_EQ(F(lap.get(), "minimumanyag"), 100);
        // One click writes two rows: name, weight, price, width and minimum go to the lane, the
        // two modifiers to the part. The part's paper name is checked next because both rows have
        // a papirnev.
        EXPECT_EQ(F(tag.get(), "nyomasmod"), 1.3) << "the modifiers go into the part row";
        EXPECT_EQ(F(tag.get(), "hozmod"), 1.4);
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Régi")) << "the part's own paper stays";
    }, mrCancel);
    // Cancelling gives false. What was copied is checked inside the handler, while the window is
    // still open.
    EXPECT_FALSE(f->SetLepPapir(lap.get(), tag.get(), 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The customer edition's rows of the lane picker write the part row: the
// article search (its price at its currency's rate, the price kind 6 as the
// sheet kind), the price refresh (without an article number the search),
// the sheet size and the price kind; elsewhere the rows are hidden.
TEST_F(TekercsValasztok, LanePickerCustomerEditionSearchesAndRefreshesThePartsArticle)
{
    std::unique_ptr<TTervixQuery> lap = Sor(QStringLiteral("tagpapir"), 20);
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    {
        // Created under installation 7 to show the hidden rows and the ordinary title. The block
        // ends its life before the installation is switched.
        std::unique_ptr<TSetLPapForm, TFormDeleter> f(CreateForm<TSetLPapForm>(nullptr));
        EXPECT_FALSE(f->btnKereses->isVisibleTo(f.get()));
        EXPECT_FALSE(f->rgColl->isVisibleTo(f.get()));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Leporello tag"));
    }
    tvxtest::TInstallationScope nyomda{488};
    // The currency table is not among those emptied for each test, so a rate that is already there
    // is set to 400 and the sums below hold.
    Db().Exec(QStringLiteral("insert into dev (dev, arfolyam) values ('EUR', 400) on conflict (dev) do update set arfolyam = 400"));
    int keresesek = 0;
    QString deviza = QStringLiteral("EUR");
    // Counts its calls, which is how the test tells a search from a price refresh. deviza is
    // captured by reference, so changing it later makes the same hook answer in GBP. It expects an
    // empty number each time.
    InterfacesHooks.SetPapirKZWCikkValasztasProc = [&](const QString& Cikkszam, SetPapir::TKZWCikk& k) {
        ++keresesek;
        EXPECT_EQ(Cikkszam, QString());
        k.Cikkszam = QStringLiteral("T-7");
        k.Nev = QStringLiteral("Termo 55");
        k.MaxAr = 2.5;
        k.MaxDeviza = deviza;
        k.Artipus = 6;
        k.X = 320;
        k.Suly = 0;
        return true;
    };
    bool sikeres = true;
    // The error text is filled in whether or not the query succeeds; the returned sikeres decides
    // whether it may be shown.
    InterfacesHooks.KZWArLekerdezesProc = [&](const QString& Cikkszam, double& Ar, QString& Dev, QString& Hiba) {
        EXPECT_EQ(Cikkszam, QStringLiteral("T-7"));
        Ar = 900;
        Dev = QStringLiteral("HUF");
        Hiba = QStringLiteral("időtúllépés");
        return sikeres;
    };
    std::unique_ptr<TSetLPapForm, TFormDeleter> f(CreateForm<TSetLPapForm>(nullptr));
    TDialogScript s;
    Ablak<TSetLPapForm>(s, [&](TSetLPapForm* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Tekercses anyag"));
        for (QWidget* e : std::initializer_list<QWidget*>{w->edCikkszam, w->btnKereses, w->rgColl, w->rgArtipus, w->btnArFrissites})
            EXPECT_TRUE(e->isVisibleTo(w)) << e->objectName().toStdString();
        w->btnArFrissites->click();   // no article number yet: the search
        EXPECT_EQ(keresesek, 1);
        EXPECT_EQ(S(tag.get(), "cikkszam"), QStringLiteral("T-7"));
        EXPECT_EQ(w->edCikkszam->Text(), QStringLiteral("T-7"));
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Termo 55"));
        EXPECT_EQ(F(tag.get(), "papirar"), 1000) << "2.5 EUR at 400";
        EXPECT_TRUE(tag->FieldByName(QStringLiteral("ivesar"))->AsBoolean());
        // The price kind 6 of the article arrives as the sheet kind, the second button of the
        // group.
        EXPECT_EQ(w->rgArtipus->ItemIndex(), 1);
        EXPECT_EQ(F(tag.get(), "papirx"), 320);
        EXPECT_EQ(F(tag.get(), "papirsuly"), 1) << "a weight of 0 leaves the part's";
        EXPECT_EQ(S(lap.get(), "papirnev"), QStringLiteral("Régi sáv")) << "the lane row is not the article's";
        // The part now has the number T-7, so the same button asks for the price instead of
        // searching: the counter stays at 1 and 900 HUF is taken as it is.
        w->btnArFrissites->click();
        EXPECT_EQ(keresesek, 1);
        EXPECT_EQ(F(tag.get(), "papirar"), 900);
        // A failed query brings the message and leaves the price at 900.
        sikeres = false;
        w->btnArFrissites->click();
        EXPECT_EQ(F(tag.get(), "papirar"), 900);
        // a currency without rate is an error, not the home rate, and writes nothing
        deviza = QStringLiteral("GBP");
        // Cleared for two reasons: the hook expects an empty number, and a number written despite
        // the missing rate would show at once.
        tag->FieldByName(QStringLiteral("cikkszam"))->Clear();
        w->btnKereses->click();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Termo 55"));
        EXPECT_EQ(S(tag.get(), "cikkszam"), QString());
        // The second button of this group must end as 25 in vqnx_coll, and the first price kind as
        // ivesar false; both are read after the call.
        w->rgColl->RadioButton(1)->click();
        w->rgArtipus->RadioButton(0)->click();
    });
    // The messages are queued in the order they come up: first the failed query, then the unknown
    // currency.
    s.Expect(QStringLiteral("A lekérdezés nem sikerült! Hiba: időtúllépés"), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Ismeretlen pénznem: GBP"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_TRUE(f->SetLepPapir(lap.get(), tag.get(), 1));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(F(tag.get(), "vqnx_coll"), 25);
    EXPECT_FALSE(tag->FieldByName(QStringLiteral("ivesar"))->AsBoolean());
    // The hooks refer to locals of this test, and this fixture has no TearDown to reset them.
    InterfacesHooks.SetPapirKZWCikkValasztasProc = nullptr;
    InterfacesHooks.KZWArLekerdezesProc = nullptr;
}

TEST_F(TekercsValasztok, BookletSlotsNeverMix)
{
    // Weight and thickness differ for "PP 60", 62 against 60, so a mix-up of the two columns would
    // show in papir2suly.
    Db().Exec("insert into bletpapir (nev, suly, vastagsag, ar, x, face) values"
              " ('PP 60', 62, 60, 310, 330, 40), ('PE 80', 80, 80, 280, 250, 50), ('PP 60 b', 64, 60, 300, 320, 41)");
    std::unique_ptr<TTervixQuery> bl = Sor(QStringLiteral("bltag"), 30);
    std::unique_ptr<TSetBlPapForm, TFormDeleter> f(CreateForm<TSetBlPapForm>(nullptr));
    TDialogScript s;
    Ablak<TSetBlPapForm>(s, [&](TSetBlPapForm* w) {
        w->chkVastagsag->setChecked(true);
        w->cbVastagsag->SetEditValue(60);
        TAnyagValaszto* v = w->Valaszto();
        EXPECT_EQ(Nevek(v->Lista()), QStringList({"PP 60", "PP 60 b"}));
        // No copy may follow from moving before the button is pressed: slot 2 still reads
        // "Kettes".
        v->Lista()->Next();
        EXPECT_EQ(S(bl.get(), "papir2nev"), QStringLiteral("Kettes")) << "copying off";
        w->btnValaszt->click();
        v->Lista()->First();
        EXPECT_EQ(S(bl.get(), "papir2nev"), QStringLiteral("PP 60")) << "after Választ every move copies";
        EXPECT_EQ(F(bl.get(), "papir2x"), 330);
        EXPECT_EQ(F(bl.get(), "papir2ar"), 310);
        EXPECT_EQ(F(bl.get(), "papir2suly"), 62);
        EXPECT_EQ(F(bl.get(), "face2"), 40);
        w->btnHozott->click();
        EXPECT_EQ(S(bl.get(), "papir2nev"), QStringLiteral("Hozott PP 60"));
        EXPECT_EQ(F(bl.get(), "papir2ar"), 0);
    });
    // The slot is passed as text and is worked into the field names, in the middle for papir2nev
    // and at the end for face2. Slot 1 must keep "Egyes" and its width 1.
    f->SetBlPapir(bl.get(), QStringLiteral("2"), false);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(S(bl.get(), "papir1nev"), QStringLiteral("Egyes"));
    EXPECT_EQ(F(bl.get(), "papir1x"), 1);
}

class FlexoValaszto : public TekercsValasztok {
protected:
    void SetUp() override
    {
        // The base rows come first; the flexo tests work on the part 10 inserted there.
        TekercsValasztok::SetUp();
        // "PP fehér" belongs to category 40 and "Papír" to none, so the category filter can tell
        // them apart. The density 0.91 is used for the weight calculation below.
        Db().Exec("insert into tervixszotar (kod, szuro, nev) values (40, 'flxanyagfo', 'Fóliák');"
                  "insert into flxanyag (kod, nev, csoport, suly, suruseg, vastagsag, ar, szel, tekercs, flxany_anyageur,"
                  " flxany_csk, papirlevelen, flxany_minimumanyag) values"
                  " (1, 'PP fehér', 40, 56, 0.91, 60, 1.2, 330, 1000, true, '15', 'PP', 25),"
                  " (2, 'Papír', null, 80, 0, 70, 300, 250, 2000, false, '', 'Papír', 0)");
    }
};

TEST_F(FlexoValaszto, AZeroWidthIsFilledAtOnceAndTheRestWaitsForValaszt)
{
    // The two widths start differently on purpose: vagottx at 0 may be filled while browsing,
    // papirx2 at 210 may not.
    Db().Exec("update tag set vagottx = 0, papirx2 = 210 where kod = 10");
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSetFlxPapForm, TFormDeleter> f(CreateForm<TSetFlxPapForm>(nullptr));
    TDialogScript s;
    Ablak<TSetFlxPapForm>(s, [&](TSetFlxPapForm* w) {
        EXPECT_EQ(F(tag.get(), "vagottx"), 330) << "carrier mode: the width goes to vagottx";
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Régi"));
        w->Valaszto()->Lista()->Next();
        // The second material's width, 250, replaces the 330 that was filled in on opening, so the
        // rule looks at the width the part came with and not at the current one.
        EXPECT_EQ(F(tag.get(), "vagottx"), 250) << "the width follows while it was 0 on opening";
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Régi"));
        w->ValasztClick();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Papír"));
        EXPECT_EQ(F(tag.get(), "volumen"), 70);
        EXPECT_EQ(S(tag.get(), "papirlevelen"), QStringLiteral("Papír"));
    });
    EXPECT_TRUE(f->Valasztas(tag.get(), false, QString(), sfmAnyag));
    // The same form is opened again, now for the fields with suffix 2 and with take-at-once. Moves
    // copy the material but still leave the width 210 alone.
    Ablak<TSetFlxPapForm>(s, [&](TSetFlxPapForm* w) {
        EXPECT_EQ(F(tag.get(), "papirx2"), 210) << "a width already set stays while browsing";
        w->Valaszto()->Lista()->First();
        EXPECT_EQ(S(tag.get(), "papirnev2"), QStringLiteral("PP fehér")) << "take-at-once";
        EXPECT_EQ(F(tag.get(), "papirx2"), 210);
        EXPECT_EQ(F(tag.get(), "tag_suruseg2"), 0.91);
        EXPECT_EQ(F(tag.get(), "tag_anyageur2"), 1);
        EXPECT_EQ(S(tag.get(), "tag_csk2"), QStringLiteral("15"));
        EXPECT_EQ(F(tag.get(), "volumen2"), 60);
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Papír")) << "the carrier stays";
        EXPECT_EQ(F(tag.get(), "vagottx"), 250);
        // The explicit choice takes the width as well, so 210 gives way to 330.
        w->ValasztClick();
        EXPECT_EQ(F(tag.get(), "papirx2"), 330);
        // "Tömeg": density x thickness, no unit conversion.
        w->Valaszto()->TagIras(QStringLiteral("volumen2"), 50);
        // With density 0.91 and the thickness just set to 50 the weight becomes 0.91 × 50 = 45.5.
        w->TomegClick();
        EXPECT_EQ(F(tag.get(), "papirsuly2"), 45.5);
        w->HozottAnyagClick();
        w->HozottAnyagClick();
        EXPECT_EQ(S(tag.get(), "papirnev2"), QStringLiteral("Hozott PP fehér"));
        EXPECT_EQ(F(tag.get(), "papirar2"), 0);
    });
    EXPECT_TRUE(f->Valasztas(tag.get(), true, QStringLiteral("2"), sfmLaminalo));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(FlexoValaszto, CategoryGridFiltersAndMindShowsEveryMaterial)
{
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSetFlxPapForm, TFormDeleter> f(CreateForm<TSetFlxPapForm>(nullptr));
    TDialogScript s;
    Ablak<TSetFlxPapForm>(s, [&](TSetFlxPapForm* w) {
        EXPECT_EQ(Nevek(w->Valaszto()->Lista()), QStringList({"PP fehér", "Papír"}));
        // Moving in the category grid is enough to filter the materials. "Papír" has no category
        // and therefore drops out.
        ASSERT_TRUE(w->qCsoportok->Locate(QStringLiteral("kod"), 40));
        EXPECT_EQ(Nevek(w->Valaszto()->Lista()), QStringList({"PP fehér"}));
        // The first row, "Mind", is no real category: it lifts the filter, and the material
        // without a category is listed again.
        w->qCsoportok->First();
        EXPECT_EQ(w->qCsoportok->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Mind"));
        EXPECT_EQ(Nevek(w->Valaszto()->Lista()), QStringList({"PP fehér", "Papír"}));
    }, mrCancel);
    EXPECT_FALSE(f->Valasztas(tag.get(), true, QString(), sfmAnyag));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

class HabValaszto : public TekercsValasztok {
protected:
    void SetUp() override
    {
        TekercsValasztok::SetUp();
        // Densities and groups are spread so that each filter has something to drop: three boards
        // have density 30, one has 0 and one null, and "Idegen ?" is in another group.
        Db().Exec("insert into habanyag (hab_nev, hab_csoport, hab_x, hab_y, hab_z, hab_suruseg, hab_ar, hab_artipus,"
                  " hab_anyageur, hab_papirlevelen) values"
                  " ('PE fényes', 7, 1000, 700, 10, 30, 1500, 2, true, 'PE'), ('PE 20', 7, 2000, 1000, 20, 30, 900, 2, false, ''),"
                  " ('Szürke ?', 7, 500, 500, 5, 0, 0, 0, false, ''), ('Idegen ?', 8, 600, 600, 5, null, 0, 0, false, ''),"
                  " ('Törölt', 7, 1, 1, 1, 30, 1, 0, false, '')");
        // "Törölt" has the right density but is inactive, so it must not be listed. The part gets
        // density 30, which the picker takes as its first filter, and two pieces per board.
        Db().Exec("update habanyag set hab_x_aktiv = false where hab_nev = 'Törölt';"
                  "update tag set vagas = 2, papirsuly = 30, papirz = 0, volumen = 0 where kod = 10");
    }
};

TEST_F(HabValaszto, ModesKeepTheirFieldsAndTheCutFollowsTheBoard)
{
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSethabAnyagForm, TFormDeleter> f(CreateForm<TSethabAnyagForm>(nullptr));
    TDialogScript s;
    Ablak<TSethabAnyagForm>(s, [&](TSethabAnyagForm* w) {
        TAnyagValaszto* v = w->Valaszto();
        // density 30 and active: PE fényes (1000 wide), PE 20 (2000); copying the first
        EXPECT_EQ(v->Lista()->RecordCount(), 2);
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Régi")) << "pmNevSuly keeps the name";
        EXPECT_EQ(F(tag.get(), "papirx"), 1000);
        EXPECT_EQ(F(tag.get(), "papirar"), 1500);
        EXPECT_EQ(F(tag.get(), "tag_anyageur"), 1);
        // The board is halved along its longer side: 1000/2 = 500 by 700. The margin of 3 is
        // already set, but trimming is still off.
        EXPECT_EQ(F(tag.get(), "vagottx"), 500) << "1/2 of 1000 x 700";
        EXPECT_EQ(F(tag.get(), "vagotty"), 700);
        // A hand edit keeps its field from then on.
        v->TagMezo(QStringLiteral("papiry"))->SetAsFloat(650);
        w->findChild<TcxCustomEdit*>(QStringLiteral("edY"))->SetEditingText(QStringLiteral("650"));
        v->Lista()->Next();
        EXPECT_EQ(F(tag.get(), "papirx"), 2000);
        EXPECT_EQ(F(tag.get(), "papiry"), 650);
        EXPECT_EQ(F(tag.get(), "vagottx"), 500) << "a kept board side keeps the cut";
        // 1:1 with trim is the board untrimmed; the others are trimmed.
        w->chkKorulvagas->setChecked(true);
        // One piece of the 2000 × 650 board is the whole board with the shorter side first,
        // without margin although trimming is on.
        w->AranyClick(1);
        EXPECT_EQ(F(tag.get(), "vagottx"), 650);
        EXPECT_EQ(F(tag.get(), "vagotty"), 2000);
        // The sides are cut to whole numbers before the margin comes off: 650/2 = 325 gives 322,
        // and 2000/3 = 666 gives 663. As with the sheet papers, the count is stored without its
        // sign.
        w->AranyClick(-6);
        EXPECT_EQ(F(tag.get(), "vagottx"), 322) << "trunc(650/2) - 3";
        EXPECT_EQ(F(tag.get(), "vagotty"), 663) << "trunc(2000/3) - 3";
        EXPECT_EQ(F(tag.get(), "vagas"), 6);
        EXPECT_FALSE(tag->FieldByName(QStringLiteral("szipara"))->AsBoolean());
        // OK puts the longer side into the cut Y.
        w->AranyClick(-2);
        EXPECT_EQ(F(tag.get(), "vagottx"), 997);
        w->OKClick();
        EXPECT_EQ(F(tag.get(), "vagottx"), 650);
        EXPECT_EQ(F(tag.get(), "vagotty"), 997);
    }, mrOk);
    // The trim margin is a global parameter. It is set before the picker runs and put back to its
    // defaults right after.
    GyekDataModule::AdmParam.korulvagas = 3;
    EXPECT_EQ(f->HabAnyagValasztas(tag.get(), pmNevSuly), TValasztasEredmeny::OK);
    GyekDataModule::AdmParam = TAdmRecord();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(HabValaszto, GroupWithoutDensityListsOnlyThatGroupsUnweighedBoards)
{
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSethabAnyagForm, TFormDeleter> f(CreateForm<TSethabAnyagForm>(nullptr));
    TDialogScript s;
    Ablak<TSethabAnyagForm>(s, [&](TSethabAnyagForm* w) {
        w->chkCsoport->setChecked(true);
        w->cbCsoport->SetEditValue(7);
        // An empty density does not mean every density. Within group 7 the boards with 30 drop out
        // and the one with density 0 remains; "Idegen ?" is kept out by its group.
        w->cbSuruseg->SetEditValue(QVariant());
        EXPECT_EQ(Nevek(w->Valaszto()->Lista(), "hab_nev"), QStringList({"Szürke ?"}))
            << w->Valaszto()->ListaSQL().toStdString();
        EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("Szürke ?")) << "pmSemmi copies every move";
        EXPECT_EQ(w->cbNev->Items(), QStringList({"Szürke ?", "Szürke ? fényes", "Szürke ? matt"}));
    }, mrCancel);
    // The row was written while browsing, yet cancelling gives Megsem; the changed result is kept
    // for leftovers.
    EXPECT_EQ(f->HabAnyagValasztas(tag.get(), pmSemmi), TValasztasEredmeny::Megsem);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(HabValaszto, MaradekEndsCancelledButReportsTheChangedPart)
{
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSethabAnyagForm, TFormDeleter> f(CreateForm<TSethabAnyagForm>(nullptr));
    // The leftover the stock register's search hands over (the register
    // itself is not part of this program).
    TClientDataSet cikk;
    cikk.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    cikk.FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    // elszamar is 0 in this article, so the price 1200 has to come from ubear.
    for (const char* n : {"x", "y", "suly", "elszamar", "ubear"})
        cikk.FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    cikk.CreateDataSet();
    cikk.Append();
    cikk.FieldByName(QStringLiteral("kod"))->SetAsInteger(4711);
    cikk.FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("PE maradék"));
    cikk.FieldByName(QStringLiteral("x"))->SetAsFloat(400);
    cikk.FieldByName(QStringLiteral("y"))->SetAsFloat(300);
    cikk.FieldByName(QStringLiteral("suly"))->SetAsFloat(30);
    cikk.FieldByName(QStringLiteral("elszamar"))->SetAsFloat(0);
    cikk.FieldByName(QStringLiteral("ubear"))->SetAsFloat(1200);
    cikk.Post();
    SetPapir::TKeszletKereses kereses;
    bool talal = true;
    // Keeps the request for the checks below. talal switches the same hook from handing over a
    // leftover to finding nothing, in which case the callback is not called.
    StockItemsHooks.KeszletCikkValasztasProc = [&](const SetPapir::TKeszletKereses& k, const std::function<void(const TDataSet&)>& v) {
        kereses = k;
        if (talal)
            v(cikk);
        return talal;
    };
    TDialogScript s;
    Ablak<TSethabAnyagForm>(s, [](TSethabAnyagForm* w) {
        w->MaradekClick();
        EXPECT_TRUE(w->Valaszto()->Vedett(SethabAnyag::vX)) << "every flag after a leftover";
        EXPECT_TRUE(w->Valaszto()->Vedett(SethabAnyag::vAr));
    }, mrCancel);
    // The window closes with cancel, but the leftover has already been written into the part, so
    // the result must tell the caller that something changed.
    EXPECT_EQ(f->HabAnyagValasztas(tag.get(), pmNevSuly), TValasztasEredmeny::Valtozott);
    EXPECT_TRUE(kereses.Maradek);
    EXPECT_EQ(kereses.SulyTol, 30) << "the part's density is the weight range";
    EXPECT_EQ(kereses.SulyIg, 30);
    EXPECT_EQ(S(tag.get(), "papirnev"), QStringLiteral("PE maradék"));
    EXPECT_EQ(F(tag.get(), "papirx"), 400);
    EXPECT_EQ(F(tag.get(), "papirar"), 1200) << "no settlement price: the average price";
    EXPECT_TRUE(tag->FieldByName(QStringLiteral("ivesar"))->AsBoolean());
    EXPECT_EQ(S(tag.get(), "papirkod"), QStringLiteral("4711"));
    // The second run uses the same form. With nothing chosen it must give a plain Megsem, so the
    // changed mark of the first run may not survive.
    talal = false;
    Ablak<TSethabAnyagForm>(s, [](TSethabAnyagForm* w) { w->MaradekClick(); }, mrCancel);
    EXPECT_EQ(f->HabAnyagValasztas(tag.get(), pmMind), TValasztasEredmeny::Megsem) << "nothing chosen";
    StockItemsHooks.KeszletCikkValasztasProc = nullptr;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(HabValaszto, AStandardSizeGoesIntoTheCutSize)
{
    Db().Exec("insert into meret (meret, x, y) values ('B2', 500, 700)");
    std::unique_ptr<TTervixQuery> tag = Sor(QStringLiteral("tag"), 10);
    std::unique_ptr<TSethabAnyagForm, TFormDeleter> f(CreateForm<TSethabAnyagForm>(nullptr));
    TDialogScript s;
    // The button opens the list of standard sizes from within the picker, so that window is queued
    // second and answered with OK. It takes the only size inserted here, 500 × 700.
    Ablak<TSethabAnyagForm>(s, [](TSethabAnyagForm* w) { w->btnSzabvanyVagott->click(); }, mrOk);
    s.ExpectForm(QStringLiteral("TMeretForm"), QStringLiteral("OK"));
    // pmMind holds back what the list would copy, but the size chosen by button still goes into
    // the cut.
    EXPECT_EQ(f->HabAnyagValasztas(tag.get(), pmMind), TValasztasEredmeny::OK);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(F(tag.get(), "vagottx"), 500);
    EXPECT_EQ(F(tag.get(), "vagotty"), 700);
    EXPECT_EQ(F(tag.get(), "papirx"), 111) << "pmMind: the board stays";
}

TEST_F(HabValaszto, DensityDropDownShowsAtMostTwentyRows)
{
    // One count below the limit and one above it: 10 densities show 10 rows, 25 show 20.
    for (int n : {10, 25}) {
        SCOPED_TRACE(n);
        // The table is emptied here because the fixture clears it once per test and not per pass.
        // Each row gets a density of its own, so the number of entries equals n.
        Db().Exec(QStringLiteral("truncate habanyag; insert into habanyag (hab_nev, hab_suruseg)"
                                 " select 'H' || i, i from generate_series(1, %1) i").arg(n));
        // Created after the rows are in place; the number of visible entries is read without
        // opening the window.
        std::unique_ptr<TSethabAnyagForm, TFormDeleter> f(CreateForm<TSethabAnyagForm>(nullptr));
        EXPECT_EQ(f->cbSuruseg->DropDownRows(), std::min(n, 20));
    }
}

}  // namespace

}  // namespace test_tekercsvalasztok
