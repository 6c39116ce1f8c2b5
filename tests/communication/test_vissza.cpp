// The order-confirmation form driven offscreen on the test server:
// registration with and without mail, the view of installation 237, one
// transaction, the question before registering, the job-bag write-back,
// edits typed into the window, the part, price and signer buttons, the
// price-hint menu and the portal's XML document against golden bytes.
#include "communication/letters/vissza.h"
#include "quotes/letters/ujtag.h"
#include "quotes/quotesinit.h"
#include "communication/mail/tervixemail.h"
#include "framework/tervixquery.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/barmanager.h"
#include "tests/communication/visszaigazolasfixture.h"
#include "ui/htmleditor.h"
#include "ui/kxxmltools.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/kalkszerkesztohooks.h"
#include "hooks/kalkulaciohooks.h"
#include "hooks/portalhooks.h"
#include "hooks/quoteshooks.h"
#include "hooks/tagszerkesztohooks.h"

namespace test_vissza {

namespace {

using tvxtest::AlapFej;
using tvxtest::FlexoFej;
using tvxtest::MindenFej;
using tvxtest::Visszaigazolas;

// Adds to the base fixture what the form tests share: the letter templates, a one-row job bag in
// FTaska and installation 427. A test builds a filled form with Urlap, presses a button through
// Kattint or calls BitBtn1Click directly, then compares the tables read by Tarolt and the values
// written back to FTaska.
class VisszaForm : public Visszaigazolas {
protected:
    void SetUp() override
    {
        Visszaigazolas::SetUp();
        Db().ExecFile("tests/communication/test_levelsablon.sql");
        // These are the three fields that saving writes back. fizmod starts with another text than
        // the head's fizetes, and ear and dev start empty, so a write-back is visible in each of
        // them.
        FTaska.FieldDefs().Add("fizmod", ftString, 100);
        FTaska.FieldDefs().Add("ear", ftFloat);
        FTaska.FieldDefs().Add("dev", ftString, 20);
        FTaska.CreateDataSet();
        FTaska.Append();
        FTaska.FieldByName("fizmod")->SetAsString("készpénzzel");
        FTaska.Post();
        // The installation code is global. Tests that switch to 237 or 389 leave it so, and this
        // line brings the next test of the fixture back to 427.
        TervixCommonTools::Nyomda.kod = 427;
    }
    void TearDown() override
    {
        PortalHooks.PortalKapcsolatProc = nullptr;
        PortalHooks.QWXmlSzolgaltatasCimProc = nullptr;
        DispatchHooks.TaskaDiszpoProc = nullptr;
        TervixCommonTools::UserParams.IktatasRakerdez = false;
        // Left in place, the constraint of the failing-row test would reject non-positive
        // quantities in later tests. Tests that did not add it pass through because of "if
        // exists".
        Db().Exec("alter table vlevelar drop constraint if exists teszt_db_pozitiv");
        Visszaigazolas::TearDown();
    }
    // A form with a proposal in its data sets, as the user left it.
    std::unique_ptr<TVisszaForm> Urlap(double masodikDb = 1)
    {
        // The caller owns the form, which points at the fixture's FTaska. As a local of the test
        // it is destroyed before the fixture, so the pointer stays valid.
        auto f = std::make_unique<TVisszaForm>();
        f->Taska = &FTaska;
        TClientDataSet* v = f->Vissza;
        v->Append();
        const std::pair<const char*, QVariant> mezok[] = {
            {"taskaszam", 801},      {"partner", 601},          {"userkod", 501},
            {"kelt", QDate(2026, 12, 16)}, {"nev", "Kovács Éva"}, {"beoszt", "eva@ugyfel.hu"},
            {"targy", "Visszaigazolás - T:801 Szórólap"}, {"lcim", true}, {"cim", "801. Szórólap"},
            {"ltag", true},          {"kitotal", 12.5},         {"dev", "Ft"},
            {"fizetes", "átutalással (teljesítés után 8 nap)"}, {"afa", 27}, {"bontottar", false},
            {"diszpok", false}};
        for (const auto& [n, e] : mezok)
            v->FieldByName(n)->SetValue(e);
        v->Post();
        for (const char* t : {"Belív", "Borító"}) {
            f->Levelal->Append();
            f->Levelal->FieldByName("tipus")->SetAsString(t);
            f->Levelal->FieldByName("oldal")->SetAsString("4 oldal");
            f->Levelal->FieldByName("oldalszam")->SetAsInteger(4);
            f->Levelal->Post();
        }
        // The first price row has quantity 2, and masodikDb sets the second. With -1 the first row
        // passes the check constraint and the second fails, so the error comes in the middle of
        // saving.
        for (const double db : {2.0, masodikDb}) {
            f->levelar->Append();
            f->levelar->FieldByName("nev")->SetAsString("Szerszám");
            f->levelar->FieldByName("db")->SetAsFloat(db);
            f->levelar->FieldByName("ear")->SetAsFloat(1500);
            f->levelar->FieldByName("afa")->SetAsInteger(27);
            f->levelar->Post();
        }
        return f;
    }
    // Takes the button as a pointer to member, so one helper serves both BitBtn1 and BitBtn3.
    // click() runs the handler before it returns, so the modal result read afterwards is the one
    // the handler set.
    static TModalResult Kattint(TForm* f, TButton* TVisszaForm::*gomb)
    {
        (static_cast<TVisszaForm*>(f)->*gomb)->click();
        return f->ModalResult();
    }
    QStringList Tarolt() const
    {
        // Each row starts with a tag for its table. Sorting on the first three columns puts al
        // before ar before fo and makes the order fixed, whatever order the union yields. For
        // parts and prices the third column is the row's id, for the head it is taskaszam.
        return Db().QueryRows("select 'fo', kod, taskaszam, cim, kitotal from visszafo union all"
                              " select 'al', kod, id, tipus, oldalszam from visszaal union all"
                              " select 'ar', kod, id, nev, db from vlevelar order by 1, 2, 3");
    }
    TClientDataSet FTaska;
};

TEST_F(VisszaForm, SaveOnlyStoresAllThreeTablesOpensNoComposerAndWritesTheJobBagBack)
{
    auto f = Urlap();
    TDialogScript s;
    s.ExpectForm("TVisszaForm", [](TForm* w) { return Kattint(w, &TVisszaForm::BitBtn3); });
    EXPECT_EQ(f->ShowModal(), mrYes);
    // Any other window (the composer above all) would have failed the script.
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Tarolt(), QStringList({"al|1|1|Belív|4", "al|1|2|Borító|4", "ar|1|1|Szerszám|2", "ar|1|2|Szerszám|1",
                                     "fo|1|801|801. Szórólap|12.5"}));
    EXPECT_EQ(Db().QueryValue("select count(*) from qw_xmldirektkuldes"), "0");
    EXPECT_EQ(Db().QueryValue("select count(*) from kimenoemail"), "0");
    // The head's fizetes, kitotal and dev land in the job bag's fizmod, ear and dev.
    EXPECT_EQ(FTaska.FieldByName("fizmod")->AsString(), "átutalással (teljesítés után 8 nap)");
    EXPECT_EQ(FTaska.FieldByName("ear")->AsFloat(), 12.5);
    EXPECT_EQ(FTaska.FieldByName("dev")->AsString(), "Ft");
}

TEST_F(VisszaForm, DispatchTableOfTheJobBagIsStoredWhenAskedForWithoutTheOtherTypes)
{
    // Type 1 must appear in the letter and type 3 must not. The ampersand in the first company
    // name shows that the text is escaped for HTML.
    Db().Exec("insert into szallit (taskaszam, tipus, datum, ceg, isz, varos, utca, pld) values"
              " (801, 1, '2026-12-20 14:00', 'Kovács & Társa', '1111', 'Budapest', 'Fő utca 1.', 12500),"
              " (801, 3, '2026-12-21 08:00', 'Nem látszik', '2222', 'Vác', 'Mellék utca 2.', 5)");
    std::unique_ptr<TTervixQuery> diszpo(CreateTervixQuery(
        nullptr, "select datum, to_char(datum, 'HH24:MI') as ido, ceg, isz, varos, utca, pld, 'db' as me, tipus"
                 " from szallit where taskaszam = 801 order by datum"));
    diszpo->Open();
    // The hook hands out the test's own query, so closing that query further down changes what the
    // form sees.
    DispatchHooks.TaskaDiszpoProc = [&diszpo] { return static_cast<TDataSet*>(diszpo.get()); };
    const QString tabla =
        "\r<TABLE class=\"sor\" BORDER=0 CELLSPACING=0 CELLPADDING=2><TR class=\"cim\"><TD>Dátum</TD><TD>Cím</TD>"
        "<TD>Példányszám</TD></TR><TR><TD class=\"adat\">2026.12.20.<BR>14:00</TD><TD class=\"adat\">Kovács &amp; "
        "Társa<BR>1111 Budapest,<BR>Fő utca 1.</TD><TD ALIGN=RIGHT class=\"adat\">12 500 db</TD></TR></TABLE>";
    struct Eset {
        bool diszpok;
        bool sorok;
        QString htmlszoveg;
    };
    // Three cases: table asked for with rows, not asked for, and asked for with a closed query,
    // which leaves just the leading carriage return. The closed one comes last because the query
    // is not opened again.
    for (const Eset& e : {Eset{true, true, tabla}, Eset{false, true, QString()}, Eset{true, false, "\r"}}) {
        SCOPED_TRACE(e.diszpok);
        SCOPED_TRACE(e.sorok);
        Db().Exec("delete from vlevelar; delete from visszaal; delete from visszafo");
        if (!e.sorok)
            diszpo->Close();
        auto f = Urlap();
        // Urlap has already posted the head with diszpok false, so it must be put back into edit
        // mode to change it.
        f->Vissza->Edit();
        f->Vissza->FieldByName("diszpok")->SetAsBoolean(e.diszpok);
        f->Vissza->Post();
        TDialogScript s;
        s.ExpectForm("TVisszaForm", [](TForm* w) { return Kattint(w, &TVisszaForm::BitBtn3); });
        EXPECT_EQ(f->ShowModal(), mrYes);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Db().QueryValue("select coalesce(htmlszoveg, '') from visszafo"), e.htmlszoveg);
    }
}

TEST_F(VisszaForm, CreateOpensTheComposerOnTheStoredLetter)
{
    auto f = Urlap();
    TDialogScript s;
    s.ExpectForm("TVisszaForm", [](TForm* w) { return Kattint(w, &TVisszaForm::BitBtn1); });
    s.ExpectForm("TTervixEmailForm", [](TForm* w) {
        auto* e = static_cast<TTervixEmailForm*>(w);
        // The composer gets the code of the stored confirmation, and its HTML equals the letter
        // generated again from that code, so what is offered for mailing matches what was
        // registered.
        EXPECT_EQ(e->FTipus, "VIG");
        EXPECT_EQ(e->FKod, 1);
        EXPECT_EQ(e->FPartnerKod, 601);
        EXPECT_TRUE(e->FAddRobot);
        EXPECT_EQ(e->teTargy->text(), "Visszaigazolás - T:801 Szórólap");
        EXPECT_EQ(e->FHTML.toStdString(), VisszaigazoloLevel::VisszaigazoloLevelSzoveg(1).toStdString());
        return mrCancel;
    });
    // Cancelling the composer does not undo the registration: the form still returns mrOk and the
    // head stays stored.
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from visszafo"), "1");
}

TEST_F(VisszaForm, Installation237ShowsTheLetterInsteadOfSending)
{
    TervixCommonTools::Nyomda.kod = 237;
    // Both buttons end in the HTML editor here, including BitBtn3, which opens no further window
    // on installation 427. Each pass builds a new form and registers once, hence the two heads at
    // the end.
    for (TButton* TVisszaForm::*gomb : {&TVisszaForm::BitBtn1, &TVisszaForm::BitBtn3}) {
        auto f = Urlap();
        TDialogScript s;
        s.ExpectForm("TVisszaForm", [gomb](TForm* w) { return Kattint(w, gomb); });
        s.ExpectForm("THTMLEditorForm", [](TForm*) { return mrCancel; });
        f->ShowModal();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select count(*) from visszafo"), "2");
}

TEST_F(VisszaForm, AFailingPriceRowLeavesNothingStored)
{
    Db().Exec("alter table vlevelar add constraint teszt_db_pozitiv check (db > 0)");
    auto f = Urlap(-1);
    // Called directly rather than through ShowModal, so the exception reaches the test. A price
    // row with quantity 2 precedes the failing one, and the empty result shows that head, parts
    // and first price are undone together.
    EXPECT_ANY_THROW(f->BitBtn1Click(1));
    EXPECT_EQ(Tarolt(), QStringList());
    // The job bag is untouched too.
    EXPECT_EQ(FTaska.FieldByName("fizmod")->AsString(), "készpénzzel");
}

TEST_F(VisszaForm, QuestionBeforeRegisteringStopsOnNo)
{
    TervixCommonTools::UserParams.IktatasRakerdez = true;
    auto f = Urlap();
    {
        TDialogScript s;
        // Exact demands the whole text; without it a fragment of the question is enough, as in
        // QuantityQuestions.
        s.Expect("Valóban iktatja a visszaigazolást?", "Nem", TDialogScript::Exact);
        EXPECT_EQ(f->BitBtn1Click(1), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Tarolt(), QStringList());
    TDialogScript s;
    s.Expect("Valóban iktatja a visszaigazolást?", "Igen", TDialogScript::Exact);
    // The return value is the new confirmation's code, or 0 when the question was declined. The
    // refused attempt used up no code, so this one is 1.
    EXPECT_EQ(f->BitBtn1Click(1), 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VisszaForm, PortalLinkQueuesTheDocumentOfTheStoredConfirmation)
{
    // One hook reports a portal link, the other gives the base address. The queued url is that
    // address with /updatetaskalevel appended, and objazo carries the confirmation's code.
    PortalHooks.PortalKapcsolatProc = [] { return true; };
    PortalHooks.QWXmlSzolgaltatasCimProc = [] { return QString("https://qw.proba.hu/xml"); };
    auto f = Urlap();
    const int kod = f->BitBtn1Click(1);
    EXPECT_EQ(Db().QueryRows("select url, objazo from qw_xmldirektkuldes"),
              QStringList({"https://qw.proba.hu/xml/updatetaskalevel|taskalevel-" + QString::number(kod)}));
    EXPECT_EQ(Db().QueryValue("select xmldata from qw_xmldirektkuldes"), Vissza::TaskalevelXml(kod));
}

TEST_F(Visszaigazolas, PortalDocumentMatchesTheGoldenBytes)
{
    // This test uses the base fixture, so VisszaForm::SetUp does not set the installation code for
    // it.
    TervixCommonTools::Nyomda.kod = 427;
    struct TEset {
        const char* fej;
        const char* golden;
    } esetek[] = {{MindenFej, "taskalevel_minden.xml"}, {AlapFej, "taskalevel_alap.xml"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.golden);
        // The comparison is made on encoded bytes, so a wrong character set shows up as well as a
        // wrong text: in ISO 8859-2 an accented Hungarian letter takes one byte, in UTF-8 two.
        const QByteArray bajtok = kxxmltools::EncodeXMLText(Vissza::TaskalevelXml(Fej(e.fej)), "iso-8859-2");
        GoldenEgyezik(e.golden, bajtok);
    }
}

TEST_F(Visszaigazolas, PortalDocumentWithoutPartsHasNoPartRows)
{
    const int kod = Fej(MindenFej);
    Db().Exec("delete from visszaal");
    const QString xml = Vissza::TaskalevelXml(kod);
    EXPECT_FALSE(xml.contains("sor_tag"));
    EXPECT_TRUE(xml.contains("<sorstyle>sor_cim</sorstyle>"));
}

}  // namespace

namespace {

TEST_F(VisszaForm, TitleByInstallation)
{
    FTaska.Close();
    FTaska.FieldDefs().Clear();
    for (const char* n : {"taskaszam", "cim", "rendszam", "cikkszam", "tas_grafikaszam", "kateg"})
        FTaska.FieldDefs().Add(n, ftString, 50);
    FTaska.CreateDataSet();
    FTaska.Append();
    const std::pair<const char*, const char*> mezok[] = {{"taskaszam", "26/0801"}, {"cim", "Szórólap"},
                                                         {"rendszam", "R-9"}, {"cikkszam", "C-7"},
                                                         {"tas_grafikaszam", "G-5"}, {"kateg", "3"}};
    for (const auto& [n, e] : mezok)
        FTaska.FieldByName(n)->SetAsString(e);
    FTaska.Post();
    Db().Exec("insert into taskateg (kod, nev, cikkszam) values (3, 'Kateg', 'K-1') on conflict do nothing");
    // 427 is the plain form: number, title, order number, article number. 237 puts the order
    // number before the title and labels the article number KM, 10251 stops after the title, 5055
    // adds the article number of category 3, and 5088 puts tas_grafikaszam and a slash in front.
    struct TEset {
        int nyomda;
        const char* cim;
    } esetek[] = {{427, "26/0801. Szórólap Rend.szám: R-9 Cikkszám: C-7"},
                  {237, "26/0801. R-9 Szórólap KM: C-7"},
                  {10251, "26/0801. Szórólap"},
                  {5055, "26/0801. Szórólap Rend.szám: R-9 Cikkszám: C-7 K-1"},
                  {5088, "G-5/26/0801. Szórólap Rend.szám: R-9 Cikkszám: C-7"}};
    TVisszaForm f;
    f.Taska = &FTaska;
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nyomda);
        // One form serves all cases, because getVisszaigazolasCim follows the installation code at
        // each call.
        TervixCommonTools::Nyomda.kod = e.nyomda;
        EXPECT_EQ(f.getVisszaigazolasCim(), e.cim);
    }
}

TEST_F(VisszaForm, TemplateFillsTheHeadAndTheLabelWords)
{
    // szotar holds one word=translation pair per line, with an empty translation for szín and no
    // line at all for some label words. The E prefix turns the escapes into real line ends.
    // szotarkod 9 ties the template to the szotaral rows with that code.
    Db().Exec("truncate levelsablon restart identity; delete from szotaral where kod = 9;"
              "insert into szotaral (kod, magyar, szotar) values (9, 'értékesítő', 'sales');"
              "insert into levelsablon (tipus, nev, szotarkod, szotar, datum, megszolitas, udv, levstart, levend, levmemo)"
              " values (3, 'Angol', 9, E'Visszaigazolás=ORDER confirmation\\r\\npld=pcs\\r\\nszín=\\r\\nCím=Address',"
              " 'hh/nn/éééé', 'Dear {név},', 'Regards,', '<P>Start</P>', '<P>End</P>', 'Notes')");
    auto f = Urlap();
    FTaska.Close();
    FTaska.FieldDefs().Clear();
    FTaska.FieldDefs().Add("taskaszam", ftString, 20);
    FTaska.FieldDefs().Add("cim", ftString, 50);
    FTaska.CreateDataSet();
    FTaska.Append();
    FTaska.FieldByName("taskaszam")->SetAsString("26/0801");
    FTaska.FieldByName("cim")->SetAsString("Szórólap");
    FTaska.Post();
    f->Levelsablon->Open();
    f->Vissza->Edit();
    // Written with a capital while the dictionary has it in lower case, so the lookup must ignore
    // case.
    f->Vissza->FieldByName("alabeoszt")->SetAsString("Értékesítő");
    f->SetSablon();
    auto v = [&f](const char* n) { return f->Vissza->FieldByName(n)->AsString(); };
    // The template's date pattern is added to the dictionary as a Dátum line of its own, joined
    // with a lone carriage return.
    EXPECT_EQ(v("szotar"), "Visszaigazolás=ORDER confirmation\r\npld=pcs\r\nszín=\r\nCím=Address\rDátum=hh/nn/éééé");
    EXPECT_EQ(v("megszolit"), "Dear Kovács Éva,");
    EXPECT_EQ(v("udv") + "|" + v("fej") + "|" + v("vege") + "|" + v("memo"), "Regards,|<P>Start</P>|<P>End</P>|Notes");
    // The dictionary has "ORDER confirmation"; the subject gets it with a capital first letter and
    // the rest in lower case.
    EXPECT_EQ(v("targy"), "Order confirmation - T:26/0801 Szórólap");
    EXPECT_EQ(v("alabeoszt"), "sales");
    // Present but empty stays empty; a missing one keeps its own word
    // ("Határidő" for the dispatch table's date heading).
    EXPECT_EQ(QStringList({f->PldSzo, f->SzinSzo, f->OldalSzo, f->CimSzo, f->DatumSzo, f->PeldanySzo}),
              QStringList({"pcs", "", "oldal", "Address", "Határidő", "Példányszám"}));
    // Only while the head is edited.
    f->Vissza->Post();
    f->Vissza->Edit();
    f->Vissza->FieldByName("udv")->SetAsString("marad");
    f->Vissza->Post();
    f->SetSablon();
    EXPECT_EQ(v("udv"), "marad");
}

}  // namespace

namespace {

// The job-bag editor's rows as stand-ins, the work's parts on the server.
class Javaslat : public VisszaForm {
protected:
    void SetUp() override
    {
        VisszaForm::SetUp();
        // Parts 9001 and 9002 agree apart from their page counts and the szitatag names of 9001,
        // which makes them the pair to merge. Restarting the identity gives the template id 1, so
        // a test that adds a second can expect 2. With a single template CreateLevel does not ask
        // for a choice.
        Db().Exec("truncate levelsablon restart identity; delete from szotaral where kod = 9;"
                  "delete from tag where munka = 901; delete from munka where kod = 901;"
                  "insert into munka (kod, cim) values (901, 'Szórólap');"
                  "insert into tag (kod, munka, tipusnev, techkod, oldal, szin1, szin2, papirnev, papirsuly, cszin) values"
                  " (9001, 901, 'Belív', 1, 16, 4, 4, 'Magno Matt', 115, 'PMS 186'),"
                  " (9002, 901, 'Belív', 1, 8, 4, 4, 'Magno Matt', 115, 'PMS 186'),"
                  " (9003, 901, 'Stancolás', 22, 0, 0, 0, 'Karton', 250, null);"
                  "insert into szitatag (tag, nev) values (9001, 'fehér'), (9001, 'arany');"
                  "insert into szotaral (kod, magyar, szotar) values (9, 'Magno Matt', 'Magno Matt (mat)');"
                  "insert into levelsablon (tipus, nev, szotarkod, szotar, datum, megszolitas, udv, levstart, levend, levmemo)"
                  " values (3, 'Magyar', 9, 'pld=pld', 'éééé.hh.nn', 'Kedves {név}!', 'Üdvözlettel:', 'Eleje', 'Vége', '')");
        // peldanyszam is empty and szamlazni equals the work's pld of 1000, so by default no
        // quantity question comes up. QuantityQuestions changes these two fields.
        Tabla(FProjTaska, {{"szam", 801}, {"taskaszam", "26/0801"}, {"cim", "Szórólap"}, {"fsc", false},
                           {"terjedelem", ""}, {"me", "db"}, {"peldanyszam", ""}, {"szamlazni", 1000.0},
                           {"rendszam", ""}, {"cikkszam", ""}, {"elo", "PS file"}, {"sorszamtol", 1},
                           {"sorszamig", 500}, {"sorszamjel", "A"}, {"sorszamhossz", 6}, {"sorszamdb", 2},
                           {"szamszin", "piros"}, {"ear", 12.5}, {"tas_szamlaegyseg", 1}, {"dev", "Ft"},
                           {"fizmod", "készpénzzel"}, {"csomagolas", "dobozban"}, {"szallit", true},
                           {"imprimalas", false}, {"partner", 601}, {"tas_szamlame", "db"}, {"nev", 701},
                           {"tdsuly", 0.0}, {"afa", 27}, {"td", 57.0}, {"ceg", 0}});
        Tabla(FMunka, {{"kod", 901}, {"meretx", 210.0}, {"merety", 297.0}, {"meretz", 0.0}, {"oldal", "4"},
                       {"pld", 1000.0}, {"kottipus", "hajtogatás"}, {"suly", 12.5}, {"mun_termektipus", 0}});
        Tabla(FSzamla, {{"nev", "Szerszám"}, {"netto", 1500.0}, {"dev", "Ft"}, {"me", "db"}, {"db", 2.0}, {"afa", 27}});
        // The height comes first: 297 and 210 give A4, and other sizes have no name.
        KalkSzerkesztoHooks.MeretNevProc = [](double y, double x) { return y == 297 && x == 210 ? QString("A4") : QString(); };
        // The two hooks just log their calls in one list: a part as its own code, a work as its
        // negated code, so the list also shows the order between them.
        TagSzerkesztoHooks.TechnologiaLevelTetelekProc = [this](TDataSet* t, TDataSet*) {
            FTechTagok << t->FieldByName("kod")->AsInteger();
        };
        TagSzerkesztoHooks.KTablaLevelTetelekProc = [this](int munka, TDataSet*) { FTechTagok << -munka; };
    }
    void TearDown() override
    {
        // The hooks of SetUp capture this fixture, and the template chooser captures a test's
        // local variable, so none of them may stay set for the next test.
        KalkSzerkesztoHooks.MeretNevProc = nullptr;
        TagSzerkesztoHooks.TechnologiaLevelTetelekProc = nullptr;
        TagSzerkesztoHooks.KTablaLevelTetelekProc = nullptr;
        Vissza::LevelSablonValasztasProc = nullptr;
        VisszaForm::TearDown();
    }
    // Builds a one-row data set from name and value pairs. The field type follows the type of the
    // value, so 1000.0 makes a float field and 801 an integer one; text gets 100 characters. A
    // number written without its decimal point would therefore change the field.
    static void Tabla(TClientDataSet& d, const std::vector<std::pair<const char*, QVariant>>& mezok)
    {
        for (const auto& [n, e] : mezok) {
            const int tipus = e.typeId();
            d.FieldDefs().Add(n, tipus == QMetaType::Double ? ftFloat
                                 : tipus == QMetaType::Int ? ftInteger
                                 : tipus == QMetaType::Bool ? ftBoolean
                                                            : ftString,
                              tipus == QMetaType::QString || tipus == QMetaType::QByteArray ? 100 : 0);
        }
        d.CreateDataSet();
        d.Append();
        for (const auto& [n, e] : mezok)
            d.FieldByName(n)->SetValue(e);
        d.Post();
    }
    // Unlike Urlap, this leaves the head and the lists empty: CreateLevel has to fill them from
    // the job bag, the work and the invoice rows.
    std::unique_ptr<TVisszaForm> Javaslatos()
    {
        auto f = std::make_unique<TVisszaForm>();
        f->Taska = &FProjTaska;
        f->Munka = &FMunka;
        f->Szamla = &FSzamla;
        return f;
    }
    void Mezo(const char* n, const QVariant& e)
    {
        FProjTaska.Edit();
        FProjTaska.FieldByName(n)->SetValue(e);
        FProjTaska.Post();
    }
    QStringList Tagok(TVisszaForm& f) const
    {
        QStringList s;
        for (f.Levelal->First(); !f.Levelal->Eof(); f.Levelal->Next()) {
            QStringList sor;
            for (const char* n : {"kod", "tipus", "oldal", "szin", "papir", "egyeb", "oldalszam"})
                sor << f.Levelal->FieldByName(n)->AsString();
            s << sor.join('|');
        }
        return s;
    }
    TClientDataSet FProjTaska, FMunka, FSzamla;
    QList<int> FTechTagok;
};

TEST_F(Javaslat, OneTemplateNoChooserAndTheWholeProposal)
{
    auto f = Javaslatos();
    TDialogScript s;   // one template: no chooser, no question
    ASSERT_TRUE(f->CreateLevel());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    auto v = [&f](const char* n) { return f->Vissza->FieldByName(n)->AsString(); };
    EXPECT_EQ(v("taskaszam"), "801");
    // 210 and 297 come from the work, meretz 0 is left out, and the name in brackets is what
    // MeretNevProc returned.
    EXPECT_EQ(v("meret"), "210x297 mm (A4)");
    EXPECT_EQ(v("terjedelem"), "4 oldal");
    EXPECT_EQ(v("pld"), "1 000 db");
    // sorszamhossz 6 pads 1 and 500 with zeros to 000001 and 000500; sorszamjel, sorszamdb and
    // szamszin supply the letter, the count per product and the colour.
    EXPECT_EQ(v("koteszet"), "hajtogatás Sorszámozás: A 000001-000500  6 karakter  2 sorszám/termék  Szín: piros");
    EXPECT_EQ(v("cim"), "26/0801. Szórólap");
    EXPECT_EQ(v("lleiras") + "|" + v("leiras"), "F|");
    EXPECT_EQ(v("szallitas"), "Nyomda szállít");
    EXPECT_EQ(v("fizetes") + "|" + v("csomagolas") + "|" + v("lcsomag"), "készpénzzel|dobozban|T");
    EXPECT_EQ(v("ft") + "|" + v("ft2") + "|" + v("kime"), "Ft/db|Ft|db");
    EXPECT_EQ(v("ceg") + "|" + v("szamlacim"), "Ügyfél & Társa Kft.|F");
    EXPECT_EQ(v("nev") + "|" + v("beoszt") + "|" + v("megszolit"), "Kovács Éva|eva@ugyfel.hu|Kedves Kovács Éva!");
    EXPECT_EQ(f->Vissza->FieldByName("tdkg")->AsFloat(), 12.5);
    EXPECT_EQ(f->Vissza->FieldByName("nettodb")->AsFloat(), 1000);
    EXPECT_EQ(f->Vissza->FieldByName("kitotal")->AsFloat(), 12.5);
    EXPECT_EQ(f->Vissza->FieldByName("kelt")->AsDateTime(), Date());
    // The first column is the code of the work, not of the part. The dictionary renames the paper
    // of the first two parts, while Karton has no entry and stays. The part with 0 pages gets no
    // page text, and the two Belív rows are still separate.
    EXPECT_EQ(Tagok(*f), QStringList({"901|Belív|16 oldal|4+4 szín  (fehér, arany)|Magno Matt (mat) 115 g|PMS 186|",
                                      "901|Belív|8 oldal|4+4 szín |Magno Matt (mat) 115 g|PMS 186|",
                                      "901|Stancolás||0+0 szín |Karton 250 g||"}));
    // The parts go through the technology hook in order, and the work's own hook follows once at
    // the end.
    EXPECT_EQ(FTechTagok, QList<int>({9001, 9002, 9003, -901}));
    ASSERT_EQ(f->levelar->RecordCount(), 1);
    EXPECT_EQ(f->levelar->FieldByName("me")->AsString(), "Ft/db");
    EXPECT_EQ(f->levelar->FieldByName("ear")->AsFloat(), 1500);
}

TEST_F(Javaslat, QuantityQuestions)
{
    // kerdes may be a fragment of the question. In the first two cases szamlazni equals the work's
    // 1000, so the question is about the text alone; in the last two the text is empty, and 900
    // against 1000 raises the other question.
    struct TEset {
        const char* nev;
        const char* szoveges;
        double szamlazni;
        const char* kerdes;
        const char* valasz;
        const char* pld;
    } esetek[] = {
        {"textual kept, unit not doubled", "1000 db", 1000,
         "A szövegesen megadott \"1000 db\" mennyiség kerüljön a levélre? (Táskán: 1 000, a számlázandó: 1 000)",
         "Igen", "1000 db"},
        {"textual declined: numeric", "ezer", 1000, "A szövegesen megadott \"ezer\"", "Nem", "1 000 db"},
        {"differing invoiced quantity declined: the work's", "", 900,
         "A táskán szereplő mennyiség (1 000) és a számlázandó mennyiség (900) nem egyezik. A számlázandót használja?",
         "Nem", "1 000 db"},
        {"differing invoiced quantity taken", "", 900, "nem egyezik", "Igen", "900 db"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // Both fields are written in each pass because the job bag keeps the values of the case
        // before.
        Mezo("peldanyszam", e.szoveges);
        Mezo("szamlazni", e.szamlazni);
        auto f = Javaslatos();
        TDialogScript s;
        s.Expect(e.kerdes, e.valasz);
        ASSERT_TRUE(f->CreateLevel());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->Vissza->FieldByName("pld")->AsString(), e.pld);
    }
}

TEST_F(Javaslat, DeclinedTemplateChoiceGivesFalseAndClosesTheTemplates)
{
    Db().Exec("insert into levelsablon (tipus, nev, default_) values (3, 'Angol', true)");
    int kinalt = 0;
    // The data set arrives positioned on a row, so its id shows which template is offered first.
    // Returning false stands for a declined choice.
    Vissza::LevelSablonValasztasProc = [&kinalt](TDataSet* d) {
        kinalt = d->FieldByName("id")->AsInteger();
        return false;
    };
    auto f = Javaslatos();
    EXPECT_FALSE(f->CreateLevel());
    EXPECT_EQ(kinalt, 2);   // preset on the default template
    EXPECT_FALSE(f->Levelsablon->Active());
}

TEST_F(Javaslat, Installation389PartsCarryNoPageText)
{
    TervixCommonTools::Nyomda.kod = 389;
    auto f = Javaslatos();
    ASSERT_TRUE(f->CreateLevel());
    for (f->Levelal->First(); !f->Levelal->Eof(); f->Levelal->Next())
        EXPECT_EQ(f->Levelal->FieldByName("oldal")->AsString(), "");
}

TEST_F(Javaslat, MergingIdenticalPartsSumsTheirPages)
{
    auto f = Javaslatos();
    ASSERT_TRUE(f->CreateLevel());
    // CreateLevel has logged its calls already; clearing the list leaves the button's calls alone
    // in it.
    FTechTagok.clear();
    TDialogScript s;
    s.Expect("Valóban felülírja a meglévő tagokat?", "Igen");
    f->cxButton3Click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // 16 and 8 pages become 24, both in the text and in oldalszam, which CreateLevel had left
    // empty. The merged row no longer carries the szitatag names of part 9001.
    EXPECT_EQ(Tagok(*f), QStringList({"901|Belív|24 oldal|4+4 szín |Magno Matt (mat) 115 g|PMS 186|24",
                                      "901|Stancolás||0+0 szín |Karton 250 g||0"}));
    // The hook still sees 9001 and 9002 separately, and the work's hook is not called this time.
    EXPECT_EQ(FTechTagok, QList<int>({9001, 9002, 9003}));
}

}  // namespace

namespace {

TEST_F(Javaslat, InstructionsAppendedAsPlainTextAndContactChoice)
{
    TClientDataSet t;
    // nyommemo and alvmemo stay null, and no heading may appear for them in the letter's memo.
    for (const char* n : {"elomemo", "nyommemo", "kotmemo", "alvmemo"})
        t.FieldDefs().Add(n, ftMemo);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("elomemo")->SetAsString("Proof kell");
    t.FieldByName("kotmemo")->SetAsString("{\\rtf1\\ansi Hajtogatni}");
    t.Post();
    auto f = Javaslatos();
    ASSERT_TRUE(f->CreateLevel());
    // Swapped in after CreateLevel, which needs the full job bag, while t has just the four memo
    // fields. t is declared before the form and so outlives it.
    f->Taska = &t;
    f->BitBtn4Click();
    EXPECT_EQ(f->Vissza->FieldByName("memo")->AsString(), "Előkészítés: Proof kell\r\rKötészet: Hajtogatni\r");
    Db().Exec("insert into nev (kod, partner, nev, email) values (702, 601, 'Szabó Ádám', 'adam@ugyfel.hu')");
    f->Nev->Close();
    f->Nev->Open();
    f->DBLookupComboBox1Click(702);
    EXPECT_EQ(f->Vissza->FieldByName("nev")->AsString() + "|" + f->Vissza->FieldByName("beoszt")->AsString() + "|" +
                  f->Vissza->FieldByName("megszolit")->AsString(),
              "Szabó Ádám|adam@ugyfel.hu|Kedves Szabó Ádám!");
}

TEST_F(Javaslat, ShowingTheFormSignsWithTheCurrentUser)
{
    // The current user is global state, so it is saved here and put back at the end.
    const TervixCommonTools::TCurUserData regi = TervixCommonTools::CurUserData;
    const int regiKod = TervixCommonTools::AktUserKod;
    TervixCommonTools::CurUserData.nev = "Kiss Anna";
    TervixCommonTools::CurUserData.beosztas = "értékesítő";
    TervixCommonTools::AktUserKod = 501;
    Db().Exec("insert into szotaral (kod, magyar, szotar) values (9, 'értékesítő', 'üzletkötő')");
    std::function<QString(const QString&)> fordito;
    // Catches the translator that the form hands over, so the test can call it and see that it
    // uses the template's dictionary.
    KalkulacioHooks.TechKontrollerForditoProc = [&fordito](const std::function<QString(const QString&)>& f) { fordito = f; };
    auto f = Javaslatos();
    ASSERT_TRUE(f->CreateLevel());
    TDialogScript s;
    s.ExpectForm("TVisszaForm", [&fordito](TForm* w) {
        auto* f = static_cast<TVisszaForm*>(w);
        auto v = [f](const char* n) { return f->Vissza->FieldByName(n)->AsString(); };
        EXPECT_EQ(v("usernev") + "|" + v("alanev") + "|" + v("alabeoszt") + "|" + v("userkod"),
                  "Kiss Anna|Kiss Anna|üzletkötő|501");
        EXPECT_TRUE(fordito && fordito("Magno Matt") == "Magno Matt (mat)");
        return mrCancel;
    });
    f->ShowModal();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Closing discards the unregistered head's edits.
    EXPECT_EQ(f->Vissza->FieldByName("userkod")->AsString(), "");
    KalkulacioHooks.TechKontrollerForditoProc = nullptr;
    TervixCommonTools::CurUserData = regi;
    TervixCommonTools::AktUserKod = regiKod;
}

}  // namespace

namespace {

TEST_F(VisszaForm, EditsTypedIntoTheWindowAreWhatSaveOnlyStores)
{
    auto f = Urlap();
    TDialogScript s;
    s.ExpectForm("TVisszaForm", [](TForm* w) {
        auto* f = static_cast<TVisszaForm*>(w);
        f->Szerkeszto("cim")->SetEditingText("Új cím <B>");
        // Typed with a decimal comma; the stored value is 15.25, and it reaches the job bag's ear
        // as well.
        f->Szerkeszto("kitotal")->SetEditingText("15,25");
        f->Szerkeszto("fizetes")->SetEditingText("készpénzzel");
        f->Jelolo("ltag")->click();
        f->Jelolo("lcim")->click();
        return Kattint(w, &TVisszaForm::BitBtn3);
    });
    EXPECT_EQ(f->ShowModal(), mrYes);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select cim, kitotal, fizetes, ltag, lcim from visszafo"),
              QStringList({"Új cím <B>|15.25|készpénzzel|f|f"}));
    EXPECT_EQ(FTaska.FieldByName("ear")->AsFloat(), 15.25);
}

TEST_F(VisszaForm, PartAndPriceButtonsChangeWhatIsStored)
{
    QuotesInit::Initialization();
    auto f = Urlap();
    TDialogScript tagok;
    // The first dialog fills the new row and accepts; the second cancels, so the second press of
    // SpeedButton1 must leave no extra part.
    tagok.ExpectForm("TUjTagForm", [](TForm* u) {
        TDataSet* d = qobject_cast<TUjTagForm*>(u)->dsTag->DataSet();
        d->FieldByName("tipus")->SetAsString("Melléklet");
        d->FieldByName("oldalszam")->SetAsInteger(2);
        return TModalResult(mrOk);
    });
    tagok.ExpectForm("TUjTagForm", [](TForm*) { return TModalResult(mrCancel); });
    f->SpeedButton1->click();
    f->SpeedButton1->click();
    EXPECT_TRUE(tagok.Ok()) << tagok.Report().toStdString();
    f->Levelal->First();
    f->SpeedButton3->click();   // the first part goes
    f->levelar->Last();
    f->BitBtn20->click();       // the second price item goes
    f->BitBtn20->click();
    f->BitBtn20->click();       // nothing left: no error
    f->BitBtn1Click(1);
    // The ids follow the remaining rows, not the original places: Borító moves up to 1 and the new
    // part gets 2. No ar row is left.
    EXPECT_EQ(Tarolt(), QStringList({"al|1|1|Borító|4", "al|1|2|Melléklet|2", "fo|1|801|801. Szórólap|12.5"}));
}

TEST_F(VisszaForm, SignerPickAndClearAndTheOpeningTextDialog)
{
    int kinalt = 0;
    // kod works both ways: it arrives as the preset user, 501 here, and carries the picked 502
    // back to the form.
    JobbagHooks.FelhasznaloValasztasProc = [&kinalt](int& kod) {
        kinalt = kod;
        kod = 502;
        return true;
    };
    const int regiKod = TervixCommonTools::AktUserKod;
    TervixCommonTools::AktUserKod = 501;
    auto f = Urlap();
    auto v = [&f](const char* n) { return f->Vissza->FieldByName(n)->AsString(); };
    f->cxDBButtonEdit1->ClickButton(0);
    EXPECT_EQ(kinalt, 501);
    EXPECT_EQ(v("alanev") + "|" + v("alabeoszt"), "Nagy <Béla>|igazgató");
    f->cxDBButtonEdit1->ClickButton(1);
    EXPECT_EQ(v("alanev") + "|" + v("alabeoszt"), "|");
    JobbagHooks.FelhasznaloValasztasProc = nullptr;
    TervixCommonTools::AktUserKod = regiKod;

    f->Vissza->FieldByName("fej")->SetAsString("régi eleje");
    f->Vissza->FieldByName("vege")->SetAsString("régi vége");
    // The hook writes into the data set even when it returns false, so the refused pass shows that
    // the old texts are restored. It runs first because the accepted pass overwrites them.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        QuotesHooks.Level2HTMLMegnyitasProc = [ok](TDataSet* d, const QString&, const QString&) {
            d->FieldByName("fej")->SetAsString("<P>új eleje</P>");
            d->FieldByName("vege")->SetAsString("<P>új vége</P>");
            return ok;
        };
        f->Button2->click();
        EXPECT_EQ(v("fej") + "|" + v("vege"), ok ? "<P>új eleje</P>|<P>új vége</P>" : "régi eleje|régi vége");
    }
    QuotesHooks.Level2HTMLMegnyitasProc = nullptr;
}

TEST(ArTipp, CaptionsOfThePriceHintMenu)
{
    const TDateTime nap = QDateToDateTime(QDate(2026, 12, 16));
    // The blanks of the formats stand as they are, before short numbers too.
    struct TEset {
        // feliratok lists unit price, total, unit price in euros, the same per thousand, total in
        // euros, and the rate with its date. In the first case 12.5 / 400 = 0.03125 gives 0,0313,
        // a thousand pieces 31,25, and 12500 / 400 also 31,25. A rate of 0 or below gives dashes
        // for the three euro values, while the rate itself is still printed.
        const char* nev;
        double ear, total, arfolyam;
        QStringList feliratok;
    } esetek[] = {
        {"half a ten-thousandth goes up in the safe truncation", 12.5, 12500, 400,
         {" 12,50 Ft/db", " 12 500 Ft", " 0,0313 EUR/db", " 31,25 EUR/1000db", " 31,25 EUR", "400 Ft/EUR (26.12.16)"}},
        {"grouped by thousands", 1234.5678, 1234567.8, 385.27,
         {"1 234,57 Ft/db", "1 234 568 Ft", " 3,2044 EUR/db", "3 204,42 EUR/1000db", "3 204,42 EUR",
          "385,27 Ft/EUR (26.12.16)"}},
        {"no rate", 12.5, 12500, 0, {" 12,50 Ft/db", " 12 500 Ft", "---", "---", "---", "0 Ft/EUR (26.12.16)"}},
        {"negative rate", 12.5, 12500, -1, {" 12,50 Ft/db", " 12 500 Ft", "---", "---", "---", "-1 Ft/EUR (26.12.16)"}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(Vissza::ArTippFeliratok(e.ear, e.total, e.arfolyam, nap), e.feliratok);
    }
}

TEST_F(VisszaForm, PriceHintMenuReadsTheWorkAndTheRateSetting)
{
    GlobalOpcioTabla()->WriteFloat("adm.arfolyam", 400);
    // This day appears nowhere else in the test's data, so the last caption shows that the date
    // comes from the setting.
    GlobalOpcioTabla()->WriteDate("adm.arfolyamd", QDateToDateTime(QDate(2026, 12, 1)));
    TClientDataSet munka;
    munka.FieldDefs().Add("ear", ftFloat);
    munka.FieldDefs().Add("total", ftFloat);
    munka.CreateDataSet();
    munka.Append();
    munka.FieldByName("ear")->SetAsFloat(12.5);
    munka.FieldByName("total")->SetAsFloat(12500);
    munka.Post();
    auto f = Urlap();
    f->Munka = &munka;
    f->dxBarPopupMenu1->DoPopup();
    QStringList feliratok;
    for (int i = 0; i < f->dxBarPopupMenu1->ItemLinks()->Count(); ++i)
        feliratok << f->dxBarPopupMenu1->ItemLinks()->Items(i)->Item()->Caption();
    EXPECT_EQ(feliratok, Vissza::ArTippFeliratok(12.5, 12500, 400, QDateToDateTime(QDate(2026, 12, 1))));
    EXPECT_EQ(feliratok.last(), "400 Ft/EUR (26.12.01)");
}

}  // namespace

namespace {

TEST_F(VisszaForm, ChosenCurrencyBringsItsRateAndTheDefaultTemplateStands)
{
    // The default template is the second row, so opening on it cannot come from simply taking the
    // first.
    Db().Exec("delete from dev; insert into dev (dev, nev, arfolyam) values ('EUR', 'Euró', 400.5), ('Ft', 'Forint', 1);"
              "truncate levelsablon restart identity;"
              "insert into levelsablon (tipus, nev, default_) values (3, 'Első', false), (3, 'Alap', true)");
    auto f = Urlap();
    TDialogScript s;
    s.ExpectForm("TVisszaForm", [](TForm* w) {
        auto* f = static_cast<TVisszaForm*>(w);
        EXPECT_EQ(f->Levelsablon->FieldByName("nev")->AsString(), "Alap");
        auto* dev = qobject_cast<TcxComboBox*>(f->Szerkeszto("dev"));
        EXPECT_EQ(dev->Items(), QStringList({"EUR", "Ft"}));
        // Urlap stores Ft and no rate; choosing EUR has to bring 400.5 from the dev table into
        // kiarfolyam.
        dev->SetItemIndex(0);
        return Kattint(w, &TVisszaForm::BitBtn3);
    });
    EXPECT_EQ(f->ShowModal(), mrYes);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select dev, kiarfolyam from visszafo"), QStringList({"EUR|400.5"}));
}

}  // namespace

}  // namespace test_vissza
