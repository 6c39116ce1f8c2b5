// The order-confirmation form driven offscreen on the test server:
// registration with and without mail, the view of installation 237, one
// transaction, the question before registering, the job-bag write-back and
// the portal's XML document against golden bytes.
#include "communication/letters/vissza.h"
#include "communication/mail/tervixemail.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/communication/visszaigazolasfixture.h"
#include "ui/htmleditor.h"
#include "ui/kxxmltools.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tvxtest::AlapFej;
using tvxtest::FlexoFej;
using tvxtest::MindenFej;
using tvxtest::Visszaigazolas;

class VisszaForm : public Visszaigazolas {
protected:
    void SetUp() override
    {
        Visszaigazolas::SetUp();
        Db().ExecFile("tests/communication/test_levelsablon.sql");
        FTaska.FieldDefs().Add("fizmod", ftString, 100);
        FTaska.FieldDefs().Add("ear", ftFloat);
        FTaska.FieldDefs().Add("dev", ftString, 20);
        FTaska.CreateDataSet();
        FTaska.Append();
        FTaska.FieldByName("fizmod")->SetAsString("készpénzzel");
        FTaska.Post();
        TervixCommonTools::Nyomda.kod = 427;
    }
    void TearDown() override
    {
        Vissza::PortalKapcsolatProc = nullptr;
        Vissza::QWXmlSzolgaltatasCimProc = nullptr;
        TervixCommonTools::UserParams.IktatasRakerdez = false;
        Db().Exec("alter table vlevelar drop constraint if exists teszt_db_pozitiv");
        Visszaigazolas::TearDown();
    }
    // A form with a proposal in its data sets, as the user left it.
    std::unique_ptr<TVisszaForm> Urlap(double masodikDb = 1)
    {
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
    static TModalResult Kattint(TForm* f, TButton* TVisszaForm::*gomb)
    {
        (static_cast<TVisszaForm*>(f)->*gomb)->click();
        return f->ModalResult();
    }
    QStringList Tarolt() const
    {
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
    EXPECT_EQ(FTaska.FieldByName("fizmod")->AsString(), "átutalással (teljesítés után 8 nap)");
    EXPECT_EQ(FTaska.FieldByName("ear")->AsFloat(), 12.5);
    EXPECT_EQ(FTaska.FieldByName("dev")->AsString(), "Ft");
}

TEST_F(VisszaForm, CreateOpensTheComposerOnTheStoredLetter)
{
    auto f = Urlap();
    TDialogScript s;
    s.ExpectForm("TVisszaForm", [](TForm* w) { return Kattint(w, &TVisszaForm::BitBtn1); });
    s.ExpectForm("TTervixEmailForm", [](TForm* w) {
        auto* e = static_cast<TTervixEmailForm*>(w);
        EXPECT_EQ(e->FTipus, "VIG");
        EXPECT_EQ(e->FKod, 1);
        EXPECT_EQ(e->FPartnerKod, 601);
        EXPECT_TRUE(e->FAddRobot);
        EXPECT_EQ(e->teTargy->text(), "Visszaigazolás - T:801 Szórólap");
        EXPECT_EQ(e->FHTML.toStdString(), VisszaigazoloLevel::VisszaigazoloLevelSzoveg(1).toStdString());
        return mrCancel;
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from visszafo"), "1");
}

TEST_F(VisszaForm, Installation237ShowsTheLetterInsteadOfSending)
{
    TervixCommonTools::Nyomda.kod = 237;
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
        s.Expect("Valóban iktatja a visszaigazolást?", "Nem", TDialogScript::Exact);
        EXPECT_EQ(f->BitBtn1Click(1), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Tarolt(), QStringList());
    TDialogScript s;
    s.Expect("Valóban iktatja a visszaigazolást?", "Igen", TDialogScript::Exact);
    EXPECT_EQ(f->BitBtn1Click(1), 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(VisszaForm, PortalLinkQueuesTheDocumentOfTheStoredConfirmation)
{
    Vissza::PortalKapcsolatProc = [] { return true; };
    Vissza::QWXmlSzolgaltatasCimProc = [] { return QString("https://qw.proba.hu/xml"); };
    auto f = Urlap();
    const int kod = f->BitBtn1Click(1);
    EXPECT_EQ(Db().QueryRows("select url, objazo from qw_xmldirektkuldes"),
              QStringList({"https://qw.proba.hu/xml/updatetaskalevel|taskalevel-" + QString::number(kod)}));
    EXPECT_EQ(Db().QueryValue("select xmldata from qw_xmldirektkuldes"), Vissza::TaskalevelXml(kod));
}

TEST_F(Visszaigazolas, PortalDocumentMatchesTheGoldenBytes)
{
    TervixCommonTools::Nyomda.kod = 427;
    struct TEset {
        const char* fej;
        const char* golden;
    } esetek[] = {{MindenFej, "taskalevel_minden.xml"}, {AlapFej, "taskalevel_alap.xml"}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.golden);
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
        TervixCommonTools::Nyomda.kod = e.nyomda;
        EXPECT_EQ(f.getVisszaigazolasCim(), e.cim);
    }
}

TEST_F(VisszaForm, TemplateFillsTheHeadAndTheLabelWords)
{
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
    f->Vissza->FieldByName("alabeoszt")->SetAsString("Értékesítő");
    f->SetSablon();
    auto v = [&f](const char* n) { return f->Vissza->FieldByName(n)->AsString(); };
    EXPECT_EQ(v("szotar"), "Visszaigazolás=ORDER confirmation\r\npld=pcs\r\nszín=\r\nCím=Address\rDátum=hh/nn/éééé");
    EXPECT_EQ(v("megszolit"), "Dear Kovács Éva,");
    EXPECT_EQ(v("udv") + "|" + v("fej") + "|" + v("vege") + "|" + v("memo"), "Regards,|<P>Start</P>|<P>End</P>|Notes");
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
