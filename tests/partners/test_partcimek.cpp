// The addresses of a partner on the test server: the one default after a
// switch (also when the second step fails), the copy into a caller's data
// set under a prefix, the default address without a window, and a delete
// that fails.
#include "partners/partcimek.h"

#include "tests/partners/partnersuite.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"

namespace test_partcimek {

namespace {

// Three partners cover the cases below: 1 has three addresses with 11 as default, 2 has the single
// default 21, and 3 has no address. In the partner table 2 lacks the country and 3 the postcode,
// which the fallback without a default relies on.
class PartCimekTest : public tvxtest::PartnerSuite {
protected:
    void SetUp() override
    {
        PartnerSuite::SetUp();
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, zip, orszag, x_aktiv) values"
            " (1, 'Nyomda Kft.', '1111', 'Magyarország', false), (2, 'Papír Bt.', '2000', null, false),"
            " (3, 'Üres Kft.', null, 'Ausztria', false);"
            "insert into partcimek (kod, partner, ceg, isz, orszagkod2, belso, alapertelmezett) values"
            " (11, 1, 'A telep', '1011', 'HU', 'B', true), (12, 1, 'B telep', '1022', 'AT', null, false),"
            " (13, 1, 'C telep', '1033', 'HU', null, false), (21, 2, 'D telep', '2011', 'DE', null, true)"));
    }
    // Gives one "partner|kod" entry per default row, ordered by partner. A partner with two
    // defaults would appear twice and one without would be missing, so comparing the whole list
    // catches both.
    QStringList Alapertelmezettek() const
    {
        return Db().QueryRows(QStringLiteral("select partner, kod from partcimek where alapertelmezett order by partner"));
    }
    // Hands the opened window to the caller, who owns it through TFormDeleter. Megnyitas takes no
    // argument, so the partner has to be set ahead of it.
    static std::unique_ptr<TPartCimekForm, TFormDeleter> Lista(int Partner)
    {
        std::unique_ptr<TPartCimekForm, TFormDeleter> f(CreateForm<TPartCimekForm>(nullptr));
        f->p = Partner;
        f->Megnyitas();
        return f;
    }
};

TEST_F(PartCimekTest, SwitchLeavesExactlyOneDefaultShownFirst)
{
    auto f = Lista(1);
    EXPECT_EQ(f->qCimek->FieldByName("kod")->AsInteger(), 11) << "the default first";
    ASSERT_TRUE(f->qCimek->Locate("kod", 13));
    f->btnAlapertelmezett->click();
    EXPECT_EQ(Alapertelmezettek(), (QStringList{"1|13", "2|21"})) << "the other partner's default stays";
    // Address 11 also has the lowest kod, so its place at the top before the switch could come
    // from either order; 13 in front of 11 and 12 comes from the default flag.
    f->qCimek->First();
    EXPECT_EQ(f->qCimek->FieldByName("kod")->AsInteger(), 13);
    EXPECT_EQ(f->TableView1->ViewData()->Rows(0).DisplayTexts(0), "C telep");
}

// A row being edited is saved before the list is reopened on the new default.
TEST_F(PartCimekTest, SwitchPostsPendingEditsFirst)
{
    auto f = Lista(1);
    ASSERT_TRUE(f->qCimek->Locate("kod", 12));
    f->qCimek->Edit();
    f->qCimek->FieldByName("utca")->SetAsString("Új utca 5.");
    f->btnAlapertelmezett->click();
    EXPECT_EQ(Db().QueryRows("select utca, alapertelmezett from partcimek where kod = 12"), QStringList{"Új utca 5.|t"});
}

TEST_F(PartCimekTest, FailedSwitchKeepsTheOldDefault)
{
    // The trigger raises only when row 13 gets its flag set. Clearing the flag of 11 passes, since
    // new.kod differs there, so the failure falls on the setting of the new default.
    Db().Exec(QStringLiteral(
        "create function tilt_13() returns trigger language plpgsql as $$ begin"
        " if new.kod = 13 and new.alapertelmezett then raise exception 'tiltott cím'; end if; return new; end $$;"
        "create trigger tr_tilt_13 before update on partcimek for each row execute function tilt_13()"));
    EXPECT_THROW(PartCimek::AlapertelmezetteTesz(1, 13), std::exception);
    const QStringList maradt = Alapertelmezettek();
    Db().Exec(QStringLiteral("drop trigger tr_tilt_13 on partcimek; drop function tilt_13()"));
    EXPECT_EQ(maradt, (QStringList{"1|11", "2|21"})) << "no partner is left without its default";
    // After an error PostgreSQL refuses further statements of the transaction until it is rolled
    // back, so the failed switch must not leave one open.
    EXPECT_FALSE(TervixQuery::InTransaction());
}

TEST_F(PartCimekTest, AnotherPartnersAddressIsNotMadeDefault)
{
    // Address 21 belongs to partner 2, so the pair 1 and 21 matches no row. Partner 1 must keep 11
    // too: clearing its old default without setting a new one would show as a missing entry.
    PartCimek::AlapertelmezetteTesz(1, 21);
    EXPECT_EQ(Alapertelmezettek(), (QStringList{"1|11", "2|21"}));
}

TEST_F(PartCimekTest, OkCopiesTheAddressUnderThePrefix)
{
    // The target holds prefixed fields next to a plain ceg and szall_EDI_GLNkod, so the test sees
    // both what is written and what is left alone. The field definitions have to be complete
    // before CreateDataSet, and Append opens the row the copy writes into.
    TClientDataSet cel;
    for (const char* n : {"tobbletceg", "tobbletisz", "tobbletvaros", "tobbletbelso", "tobbletorszagkod2", "ceg",
                          "szall_EDI_GLNkod"})
        cel.FieldDefs().Add(QString::fromLatin1(n), ftString, 200);
    cel.FieldDefs().Add(QStringLiteral("tobbletalapertelmezett"), ftBoolean);
    cel.CreateDataSet();
    cel.Append();
    cel.FieldByName("ceg")->SetAsString("Saját");
    cel.FieldByName("tobbletbelso")->SetAsString("A");
    auto f = Lista(1);
    f->d = &cel;
    f->mezoelotag = QStringLiteral("tobblet");
    f->BitBtn17->click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(cel.FieldByName("tobbletceg")->AsString(), "A telep");
    EXPECT_EQ(cel.FieldByName("tobbletisz")->AsString(), "1011");
    // belso is added to the text already there instead of replacing it: "A" in the target and "B"
    // in the address are joined by a carriage return.
    EXPECT_EQ(cel.FieldByName("tobbletbelso")->AsString(), "A\rB");
    EXPECT_EQ(cel.FieldByName("tobbletorszagkod2")->AsString(), "HU");
    EXPECT_TRUE(cel.FieldByName("tobbletalapertelmezett")->AsBoolean());
    EXPECT_EQ(cel.FieldByName("ceg")->AsString(), "Saját") << "unprefixed fields stay";
    EXPECT_EQ(cel.FieldByName("szall_EDI_GLNkod")->AsString(), "") << "EDI not in use";
    EXPECT_EQ(f->FCim_Kod, 11);
    EXPECT_EQ(f->_irsz, "1011");

    // An empty target text takes the address text without the leading return.
    cel.FieldByName("tobbletbelso")->SetAsString("");
    PartCimek::CimMasolasa(f->qCimek, &cel, QStringLiteral("tobblet"), true);
    EXPECT_EQ(cel.FieldByName("tobbletbelso")->AsString(), "B");
}

TEST_F(PartCimekTest, PartnerWithoutAddresses)
{
    auto f = Lista(3);
    EXPECT_FALSE(f->btnAlapertelmezett->isEnabled());
    // Accepting an empty list must not fail: the postcode and country stay empty strings and the
    // key stays 0.
    f->BitBtn17->click();
    EXPECT_EQ(f->_irsz, "");
    EXPECT_EQ(f->_orszagkod2, "");
    EXPECT_EQ(f->FCim_Kod, 0);
}

TEST_F(PartCimekTest, DefaultAddressWithoutWindow)
{
    struct Case { int partner; bool eredmeny; const char *irsz, *orszag; };
    const Case cases[] = {
        {1, true, "1011", "HU"},    // the default address
        {2, true, "2011", "DE"},
        {4, false, "", ""},         // no partner at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partner);
        QString irsz, orszag;
        EXPECT_EQ(PartCimek::PartnerAlapertelmezettCim(c.partner, irsz, orszag, false), c.eredmeny);
        EXPECT_EQ(irsz, c.irsz);
        EXPECT_EQ(orszag, c.orszag);
    }
    // Without a default: the partner record's postcode and country name.
    Db().Exec(QStringLiteral("update partcimek set alapertelmezett=false"));
    // The fallback needs both parts of the partner record. Partner 1 has 1111 and Magyarország,
    // which comes back as the code HU; partner 2 has 2000 but no country, and partner 3 has
    // Ausztria but no postcode, so both give false.
    QString irsz, orszag;
    EXPECT_TRUE(PartCimek::PartnerAlapertelmezettCim(1, irsz, orszag, false));
    EXPECT_EQ(irsz, "1111");
    EXPECT_EQ(orszag, "HU");
    EXPECT_FALSE(PartCimek::PartnerAlapertelmezettCim(2, irsz, orszag, false)) << "no country name";
    EXPECT_FALSE(PartCimek::PartnerAlapertelmezettCim(3, irsz, orszag, false)) << "no postcode";
}

TEST_F(PartCimekTest, NewRowNeedsACompanyNameAndBelongsToThePartner)
{
    auto f = Lista(3);
    {
        // The script has to exist before the click, since it answers the window that opens during
        // the click.
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TMTetelForm"), QStringLiteral("Mégsem"));
        f->btnUjSor->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(f->qCimek->State(), dsBrowse);
    EXPECT_TRUE(f->qCimek->IsEmpty());
    f->qCimek->Append();
    f->qCimek->FieldByName("ceg")->SetAsString("Új telep");
    f->qCimek->Post();
    // The test itself sets nothing but ceg, so the partner number 3 in the stored row was filled
    // in on the window's side.
    EXPECT_EQ(Db().QueryRows("select partner, ceg from partcimek where partner=3"), QStringList{"3|Új telep"});
    EXPECT_TRUE(f->btnAlapertelmezett->isEnabled());
}

// A delete the database refuses is shown, not swallowed.
TEST_F(PartCimekTest, FailedDeleteIsShown)
{
    Db().Exec(QStringLiteral(
        "create function tilt() returns trigger language plpgsql as $$ begin raise exception 'nem törölhető cím'; end $$;"
        "create trigger tr_tilt before delete on partcimek for each row execute function tilt()"));
    auto f = Lista(1);
    TDialogScript script;
    // Two dialogs follow each other: the question before the delete, then the text of the database
    // error. The script answers them in this order.
    script.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("nem törölhető cím"), QStringLiteral("OK"));
    f->btnTorles->click();
    Db().Exec(QStringLiteral("drop trigger tr_tilt on partcimek; drop function tilt()"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from partcimek where partner=1"), "3");
}

TEST_F(PartCimekTest, BillingAddressOfTheOrderImportIsOnlyOne)
{
    // The comparison writes true or false into every address, so 11 is the one billing address at
    // the start, whatever stood there.
    Db().Exec(QStringLiteral("update partcimek set pacm_brv_ez_szamlazasi_cim = (kod = 11)"));
    auto f = Lista(1);
    ASSERT_TRUE(f->qCimek->Locate("kod", 12));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban módosítja a partner szánlázási címét az aktuálisra?"), QStringLiteral("Nem"));
        f->btnSzamlazasiCim->click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows("select kod from partcimek where pacm_brv_ez_szamlazasi_cim"), QStringList{"11"});
    TDialogScript script;
    script.Expect(QStringLiteral("Valóban módosítja a partner szánlázási címét az aktuálisra?"), QStringLiteral("Igen"));
    f->btnSzamlazasiCim->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select kod from partcimek where pacm_brv_ez_szamlazasi_cim"), QStringList{"12"});
    EXPECT_EQ(f->qCimek->FieldByName("kod")->AsInteger(), 12) << "back on the row";
}

TEST_F(PartCimekTest, PostcodeFillsTheCityOnlyWhileEditing)
{
    // GetCityNameProc is a hook shared by the whole process, so it is set back to nullptr below;
    // otherwise later tests would run with this lambda.
    PartCimek::GetCityNameProc = [](const QString& Irsz) {
        return Irsz == "9000" ? QStringLiteral("Győr") : QString();
    };
    auto f = Lista(1);
    f->qCimek->Locate("kod", 12);
    f->edIszExit();
    EXPECT_EQ(f->qCimek->FieldByName("varos")->AsString(), "") << "browse state: nothing";
    f->qCimek->Edit();
    f->qCimek->FieldByName("isz")->SetAsString("9000");
    f->edIszExit();
    PartCimek::GetCityNameProc = nullptr;
    EXPECT_EQ(f->qCimek->FieldByName("varos")->AsString(), "Győr");
}

TEST_F(PartCimekTest, AddressKeyPickerStartsOnTheGivenKey)
{
    TDialogScript script;
    int kezdo = 0;
    script.ExpectForm(QStringLiteral("TPartCimekForm"), [&](TForm* form) {
        auto* f = static_cast<TPartCimekForm*>(form);
        kezdo = f->qCimek->FieldByName("kod")->AsInteger();
        f->qCimek->Locate("kod", 13);
        f->BitBtn17Click();
        return mrOk;
    });
    // kod is both input and output: 12 goes in as the row to start on, and 13 comes back after the
    // choice.
    int kod = 12;
    EXPECT_TRUE(PartCimek::PartnerCimValasztas(1, kod));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(kezdo, 12);
    EXPECT_EQ(kod, 13);
}

TEST_F(PartCimekTest, DeliveryNoteAddressesNeedDeliveryNotes)
{
    auto f = Lista(1);
    TDialogScript script;
    script.Expect(QStringLiteral("A partnek nincs még szállítólevele!"), QStringLiteral("OK"));
    f->btnKereses->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_partcimek
