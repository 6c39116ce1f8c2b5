// The contacts of a partner on the test server: the contact list as a
// picker and editor, the contact dialog and card, and the register's
// contacts page editing through them.
#include "partners/nevek.h"

#include "communication/mail/emailcimkereso.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "partners/nevlap.h"
#include "partners/partner.h"
#include "partners/partnerinit.h"
#include "partners/partnerlapok.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/partners/partnersuite.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace test_nevek {

namespace {

class NevekTest : public tvxtest::PartnerSuite {
protected:
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
    void SetUp() override
    {
        PartnerSuite::SetUp();
        TervixJogok::FelhasznaloJogai() = {60};
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, x_aktiv) values (1, 'Alfa Kft.', false), (2, 'Üres Bt.', false);"
            "insert into nev (kod, partner, nev, beosztas, email) values (11, 1, 'Kiss Anna', 'igazgató', 'anna@alfa.hu'),"
            " (12, 1, 'Nagy Béla', null, null)"));
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai() = FJogok;
        PartnerSuite::TearDown();
    }
    static TNevekForm* Lista(TForm* f) { return qobject_cast<TNevekForm*>(f); }
};

// OK returns the contact current at closing, positioned first on the
// caller's; cancel leaves the caller's; a partner without contacts gives
// the empty row's 0; the maintenance overload only says OK.
TEST_F(NevekTest, PickerReturnsTheContactCurrentAtClosing)
{
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TNevekForm"), [](TForm* f) {
        EXPECT_EQ(Lista(f)->Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 12);
        Lista(f)->Nev->First();
        return mrOk;
    });
    int kontakt = 12;
    EXPECT_TRUE(Nevek::KapcsolattartoValasztas(1, kontakt, QString(), QString()));
    EXPECT_EQ(kontakt, 11);
    d.ExpectForm(QStringLiteral("TNevekForm"), QStringLiteral("Mégsem"));
    EXPECT_FALSE(Nevek::KapcsolattartoValasztas(1, kontakt, QString(), QString()));
    EXPECT_EQ(kontakt, 11);
    d.ExpectForm(QStringLiteral("TNevekForm"), QStringLiteral("OK"));
    EXPECT_TRUE(Nevek::KapcsolattartoValasztas(2, kontakt, QString(), QString()));
    EXPECT_EQ(kontakt, 0);
    d.ExpectForm(QStringLiteral("TNevekForm"), QStringLiteral("OK"));
    EXPECT_TRUE(Nevek::KapcsolattartoValasztas(1));
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
}

// After the partners' start-up the contact pickers that lower subsystems
// call reach the partners' own windows: the shared picker of attachments,
// letters and job bags opens the contact list, the mail address finder's
// opens the register on its contacts; each returns the contact picked.
TEST_F(NevekTest, TheStartUpHandsTheContactPickersToTheirCallers)
{
    PartnerInit::Initialization();
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TNevekForm"), [](TForm* f) {
        Lista(f)->Nev->Last();
        return mrOk;
    });
    int kontakt = 11;
    EXPECT_TRUE(PartnerSzolgaltatas::KapcsolattartoValasztas(1, kontakt, QString(), QString()));
    EXPECT_EQ(kontakt, 12);

    d.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        EXPECT_TRUE(p->Nev->Locate(QStringLiteral("kod"), 12));
        p->BitBtn1Click();
        return p->ModalResult();
    });
    int partner = 1;
    kontakt = 11;
    EXPECT_TRUE(EmailCimKereso::PartnerKapcsolattartoValasztas(partner, kontakt));
    EXPECT_EQ(partner, 1);
    EXPECT_EQ(kontakt, 12);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    Partner::PartnerFormFelszabaditas();
}

// "Új név" proposes the caller's name and position in the contact dialog;
// a name of blanks is discarded even after OK; editing asks first and "Nem"
// keeps the stored row; a bad address is only reported.
TEST_F(NevekTest, NewNamesEditsAndTheSaveRule)
{
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TNevekForm"), [&d](TForm* f) {
        TNevekForm* l = Lista(f);
        d.ExpectForm(QStringLiteral("TNevForm"), [](TForm* n) {
            auto* nf = qobject_cast<TNevForm*>(n);
            EXPECT_EQ(nf->windowTitle(), QStringLiteral("Kontakt"));
            EXPECT_EQ(nf->Source->DataSet()->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Új Ember"));
            return mrOk;
        });
        l->UjNevClick();
        d.ExpectForm(QStringLiteral("TNevForm"), [](TForm* n) {
            qobject_cast<TNevForm*>(n)->Source->DataSet()->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("  "));
            return mrOk;
        });
        l->UjNevClick();
        EXPECT_EQ(l->Nev->RecordCount(), 3);

        EXPECT_TRUE(l->Nev->Locate(QStringLiteral("kod"), 11));
        l->Nev->Edit();
        l->Nev->FieldByName(QStringLiteral("beosztas"))->SetAsString(QStringLiteral("tulajdonos"));
        d.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Nem"));
        try {
            l->Nev->Post();
        } catch (const EAbort&) {
        }
        l->Nev->Edit();
        l->Nev->FieldByName(QStringLiteral("email"))->SetAsString(QStringLiteral("anna(at)alfa"));
        d.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        d.Expect(QStringLiteral("A kapcsolattartó email címe hibás: \"anna(at)alfa\"!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        l->Nev->Post();
        return mrOk;
    });
    int kontakt = -1;
    EXPECT_TRUE(Nevek::KapcsolattartoValasztas(1, kontakt, QStringLiteral("Új Ember"), QStringLiteral("beszerző")));
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select partner || '|' || nev || '|' || coalesce(beosztas, '') || '|'"
                                            " || coalesce(email, '') from nev order by nev")),
              (QStringList{"1|Kiss Anna|igazgató|anna(at)alfa", "1|Nagy Béla||", "1|Új Ember|beszerző|"}));
    EXPECT_EQ(kontakt, 11) << "the contact current at closing";
}

// Without right 60 the list still picks, but nothing can be added, changed
// or deleted; with it "Törlés" asks first.
TEST_F(NevekTest, RightSixtyGuardsTheChanges)
{
    TervixJogok::FelhasznaloJogai() = {};
    TDialogScript d;
    d.ExpectForm(QStringLiteral("TNevekForm"), [](TForm* f) {
        EXPECT_FALSE(Lista(f)->btnUjNev->isEnabled());
        EXPECT_FALSE(Lista(f)->btnTorles->isEnabled());
        EXPECT_TRUE(Lista(f)->Nev->ReadOnly());
        return mrOk;
    });
    int kontakt = 12;
    EXPECT_TRUE(Nevek::KapcsolattartoValasztas(1, kontakt, QString(), QString()));
    EXPECT_EQ(kontakt, 12);

    TervixJogok::FelhasznaloJogai() = {60};
    d.ExpectForm(QStringLiteral("TNevekForm"), [&d](TForm* f) {
        d.Expect(QStringLiteral("Valóban törölni kívánja a nevet?"), QStringLiteral("Nem"));
        Lista(f)->TorlesClick();
        d.Expect(QStringLiteral("Valóban törölni kívánja a nevet?"), QStringLiteral("Igen"));
        Lista(f)->TorlesClick();
        return mrCancel;
    });
    EXPECT_FALSE(Nevek::KapcsolattartoValasztas(1, kontakt, QString(), QString()));
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select kod from nev order by kod")), QStringList{"11"});
}

// The card: read-only dialog captioned "Névjegy" without "Mégsem"; nothing
// for a missing or non-positive code. The city follows the postcode while
// the row is edited.
TEST_F(NevekTest, CardAndCityFromPostcode)
{
    TDialogScript d;
    Nevek::NevjegyMegnyitas(0);
    Nevek::NevjegyMegnyitas(99);
    d.ExpectForm(QStringLiteral("TNevForm"), [](TForm* f) {
        auto* n = qobject_cast<TNevForm*>(f);
        EXPECT_EQ(n->windowTitle(), QStringLiteral("Névjegy"));
        EXPECT_FALSE(n->btnMegsem->isVisible());
        EXPECT_EQ(n->edNev->Text(), QStringLiteral("Kiss Anna"));
        return mrOk;
    });
    Nevek::NevjegyMegnyitas(11);
    EXPECT_TRUE(d.Ok()) << d.Report().toStdString();

    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from nev where kod = 11"), true));
    q->Open();
    Nevek::VarosIranyitoszambol(q.get(), true);   // browsing: nothing changes
    EXPECT_EQ(q->State(), dsBrowse);
    q->Edit();
    q->FieldByName(QStringLiteral("isz"))->SetAsString(QStringLiteral(" 2030 "));
    Nevek::VarosIranyitoszambol(q.get(), false);
    EXPECT_EQ(q->FieldByName(QStringLiteral("varos"))->AsString(), QStringLiteral("Érd"));
    q->FieldByName(QStringLiteral("isz"))->SetAsString(QStringLiteral("0000"));
    Nevek::VarosIranyitoszambol(q.get(), false);
    EXPECT_EQ(q->FieldByName(QStringLiteral("varos"))->AsString(), QString()) << "an unknown code clears the city";
    q->Cancel();
}

// The register's contacts page: the contact's fields edit its row, "Új
// név" adds through the contact dialog, the search box goes to the first
// name that begins with the text.
TEST_F(NevekTest, RegisterContactsPageEditsThroughTheContactDialog)
{
    Partner::LapEpitesProc = PartnerLapok::LapEpites;
    {
        TPartnerForm form;
        form.Megnyitas();
        form.PartnerKodraAllas(1);
        form.pcPartner->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsNevek")));
        form.PageChange();
        ASSERT_TRUE(form.Nev->Active());
        EXPECT_FALSE(form.Nev->ReadOnly());
        auto* kereso = form.findChild<QLineEdit*>(QStringLiteral("NevSearch"));
        ASSERT_NE(kereso, nullptr);
        EXPECT_TRUE(NevLap::NevKereses(form.Nev, QStringLiteral("nagy")));
        EXPECT_EQ(form.Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 12);
        EXPECT_FALSE(NevLap::NevKereses(form.Nev, QStringLiteral("béla")));
        EXPECT_EQ(form.Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 12) << "no match stays";

        auto* beosztas = form.findChild<TcxDBTextEdit*>(QStringLiteral("edNevBeosztas"));
        ASSERT_NE(beosztas, nullptr);
        form.Nev->Edit();
        form.Nev->FieldByName(QStringLiteral("beosztas"))->SetAsString(QStringLiteral("grafikus"));
        EXPECT_EQ(beosztas->Text(), QStringLiteral("grafikus"));
        TDialogScript d;
        d.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        form.Nev->Post();

        d.ExpectForm(QStringLiteral("TNevForm"), [](TForm* f) {
            qobject_cast<TNevForm*>(f)->Source->DataSet()->FieldByName(QStringLiteral("nev"))->SetAsString(
                QStringLiteral("Tóth Tamás"));
            return mrOk;
        });
        form.findChild<QPushButton*>(QStringLiteral("btnUjNev"))->click();
        EXPECT_TRUE(form.findChild<QPushButton*>(QStringLiteral("b_egym_nev")) != nullptr);

        // Closing the contacts posts what is pending.
        ASSERT_TRUE(form.Nev->Locate(QStringLiteral("kod"), 11));
        form.Nev->Edit();
        form.Nev->FieldByName(QStringLiteral("beosztas"))->SetAsString(QStringLiteral("ügyvezető"));
        d.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"));
        form.Nev->Close();
        EXPECT_TRUE(d.Ok()) << d.Report().toStdString();
    }
    Partner::LapEpitesProc = nullptr;
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select nev || '|' || coalesce(beosztas, '') from nev where partner = 1 order by nev")),
              (QStringList{"Kiss Anna|ügyvezető", "Nagy Béla|grafikus", "Tóth Tamás|"}));
}

}  // namespace

}  // namespace test_nevek
