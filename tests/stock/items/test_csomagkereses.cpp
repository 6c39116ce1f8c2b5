// The package searches and the small item dialogs on the test server: the
// package finder (exact and anywhere matching, the typed text bound and
// taken literally, the filters, the choice), the search by purchase (a
// filter missing does nothing), the linked article of the other company
// (the category's next free number), the supplier's ordering settings and
// the customs tariff picker.
#include "stock/items/packages/cikkcsomagkereso.h"
#include "stock/items/packages/frmcsomagkeresesbeszalapjan.h"
#include "stock/items/packages/partnerrendelesparam.h"
#include "stock/items/packages/ujkapcsoltcikk.h"
#include "stock/items/packages/vtszvalaszto.h"

#include "tests/stock/documents/dokumentumfixture.h"

#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/tervixdbnevcombo.h"

#include <QCheckBox>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_csomagkereses {

namespace {

using dokumentumteszt::DokumentumSuite;

class CsomagKereso : public DokumentumSuite {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the packages inserted below refer to its article 9101.
        DokumentumSuite::SetUp();
        // Each package tests one rule: 501 matches by its own identifier, 502 by the start of the
        // outside one, 503 in the middle of the outside one. 504 carries the characters % and _,
        // 505 is in state 10, and 506 has quantity 0.
        Conn()->ExecSQL(L(
            "insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito, kulso_azo)"
            " values (501, 9101, 1, 10, 10, 'ABC', null), (502, 9101, 1, 20, 20, 'Q-2', 'ABC123'),"
            " (503, 9101, 1, 30, 30, 'Q-3', 'X-ABC-1'), (504, 9101, 1, 40, 40, 'A_C', 'A%C9'),"
            " (505, 9101, 10, 50, 50, 'ABC-T', 'ABCT'), (506, 9101, 1, 0, 60, 'ABC-0', null)"));
    }
    // Collects the codes in the order of the result set, so the comparisons in the tests check the
    // order as well. The dataset is left at its end.
    static QList<int> Talalatok(Tfrm_CikkCsomagKereso& f)
    {
        QList<int> r;
        for (f.qCsomagok->First(); !f.qCsomagok->Eof(); f.qCsomagok->Next())
            r << f.qCsomagok->FieldByName(L("kod"))->AsInteger();
        return r;
    }
    // Sets the identifier, the matching mode and nothing else. The other filters keep their state
    // between calls, and the first test relies on this when it switches them off one after
    // another.
    static QList<int> Kereses(Tfrm_CikkCsomagKereso& f, const char* Azo, bool Barhol)
    {
        f.c_azonosito->setChecked(true);
        f.e_azonosito->SetText(L(Azo));
        f.c_barhol->setChecked(Barhol);
        EXPECT_TRUE(f.KeresesClick());
        return Talalatok(f);
    }
};

TEST_F(CsomagKereso, IdentifiersMatchExactlyOrAnywhereAndTheTextIsTakenLiterally)
{
    Tfrm_CikkCsomagKereso f;
    // The blanks around the text are dropped and case does not matter. 503 is missing because its
    // outside identifier has ABC in the middle, while 505 and 506 are held back by the state and
    // quantity filters.
    EXPECT_EQ(Kereses(f, " abc ", false), (QList<int>{501, 502})) << "the identifier or the start of the outside one";
    EXPECT_EQ(Kereses(f, "abc", true), (QList<int>{501, 502, 503}));
    // The outside identifier A%C9 of 504 starts with the typed text. As a wildcard, % would have
    // matched 501 and 502 too.
    EXPECT_EQ(Kereses(f, "a%c", false), (QList<int>{504})) << "% is a character, no wildcard";
    EXPECT_EQ(Kereses(f, "a_c", true), (QList<int>{504})) << "_ is a character, no wildcard";
    // The quote belongs to the searched text, so nothing is found, and the count below shows that
    // all six packages are still there.
    EXPECT_EQ(Kereses(f, "'; delete from cikk_csomag; --", true), QList<int>{});
    EXPECT_EQ(Conn()->QueryValue(L("select count(*) from cikk_csomag")).toInt(), 6);
    // The quantity and state filters.
    f.c_aktivak->setChecked(false);
    // With the active filter off, 505 joins the result, while 506 still waits for the quantity
    // filter.
    EXPECT_EQ(Kereses(f, "abc", true), (QList<int>{501, 502, 503, 505}));
    f.c_nem_nulla->setChecked(false);
    EXPECT_EQ(Kereses(f, "abc", true), (QList<int>{501, 502, 503, 505, 506}));
    f.c_allapot->setChecked(true);
    // State 10 leaves 505 alone, although the two filters switched off above would let the others
    // through.
    f.cb_allapot->SetEditValue(10);
    EXPECT_EQ(Kereses(f, "abc", true), (QList<int>{505}));

    TDialogScript s;
    s.Expect(L("Az azonosító nincs megadva!"), L("OK"));
    // Blanks count as no text: the search shows the message and returns false instead of listing
    // every package.
    f.e_azonosito->SetText(L("  "));
    EXPECT_FALSE(f.KeresesClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(CsomagKereso, TheChosenRowGivesItsPackageAndArticle)
{
    TDialogScript s;
    // Runs as the user of the modal form. "x-abc" with anywhere matching finds just 503, so that
    // is the current row when Valasztas(true) chooses it, and its package and article codes come
    // back through the reference arguments.
    s.ExpectForm(L("Tfrm_CikkCsomagKereso"), [](TForm* f) {
        auto* k = static_cast<Tfrm_CikkCsomagKereso*>(f);
        EXPECT_TRUE(k->c_azonosito->isChecked());
        EXPECT_FALSE(k->b_csomag->isVisibleTo(k)) << "the package button only when asked";
        k->e_azonosito->SetText(L("x-abc"));
        k->c_barhol->setChecked(true);
        k->KeresesClick();
        k->Valasztas(true);
        return k->ModalResult();
    });
    int csomag = 0, cikk = 0;
    bool csakCikk = false;
    EXPECT_TRUE(CikkCsomagKereso::CsomagKereses(csomag, cikk, csakCikk, false, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(csomag, 503);
    EXPECT_EQ(cikk, Sarzs);
    EXPECT_TRUE(csakCikk);

    TDialogScript s2;
    s2.ExpectForm(L("Tfrm_CikkCsomagKereso"), L("Mégsem"));
    EXPECT_FALSE(CikkCsomagKereso::CsomagKereses(csomag, cikk, csakCikk, true, false));
}

TEST_F(CsomagKereso, TheSearchByPurchaseNeedsAPartnerOrADeliveryNumber)
{
    Conn()->ExecSQL(L("insert into partner (code, company) values (12, 'Papír Kft.') on conflict do nothing"));
    // 701 and 703 share a delivery number but have different partners, while 702 has the partner
    // of 701 and another number. So each filter gives a different set.
    Conn()->ExecSQL(L("insert into cikk_egyseg (kod, cikk_kod, mennyiseg, partner_kod, szallitoszam) values"
                      " (701, 9101, 5, 12, 'SZ-1'), (702, 9101, 6, 12, 'sz-2'), (703, 9101, 7, 13, 'SZ-1')"));
    Conn()->ExecSQL(L("insert into bizfo (kod, datum, mozgas, szam) values (801, '2026-03-01', 901, 'B1')"));
    Conn()->ExecSQL(L("insert into bizal (kod, cikk, mennyiseg, egyseg_kod) values (801, 9101, 5, 701),"
                      " (801, 9101, 6, 702), (801, 9101, 7, 703)"));
    Tfrm_CsomagKereses_Beszerzes_Alapjan f;
    f.c_d1->setChecked(true);
    f.e_d1->SetDate(QDate(2026, 1, 1));
    // The refusal comes before the query is opened, which the Active() check below confirms.
    EXPECT_FALSE(f.KeresClick()) << "only the dates";
    EXPECT_FALSE(f.qTalalatok->Active());
    f.c_szallito->setChecked(true);
    f.e_szallito->SetText(L("  "));
    EXPECT_FALSE(f.KeresClick()) << "an empty delivery number";
    // Blanks and case are ignored here too. No partner is chosen yet, so the units of partners 12
    // and 13 are both found.
    f.e_szallito->SetText(L(" sz-1 "));
    ASSERT_TRUE(f.KeresClick());
    QList<int> r;
    for (f.qTalalatok->First(); !f.qTalalatok->Eof(); f.qTalalatok->Next())
        r << f.qTalalatok->FieldByName(L("kod"))->AsInteger();
    EXPECT_EQ(r, (QList<int>{701, 703}));
    f.c_partner->setChecked(true);
    f.cb_partner->SetEditValue(12);
    f.c_d2->setChecked(true);
    f.e_d2->SetDate(QDate(2026, 2, 1));
    // The earlier filters are still on. The search now runs, so it returns true even though it
    // finds nothing: the voucher is dated 2026-03-01 and the last date is 2026-02-01. False is
    // kept for a search that was not started.
    ASSERT_TRUE(f.KeresClick());
    EXPECT_TRUE(f.qTalalatok->IsEmpty()) << "the voucher is after the last date";
}

TEST_F(CsomagKereso, ALinkedArticleTakesTheCategorysNextFreeNumber)
{
    // The old categories go first, so that this is the only one whose prefix 225101 can fit the
    // article numbers below.
    Conn()->ExecSQL(L("delete from kateg; insert into kateg (nev, szint, sorszam, alcsoport, focsoport, elo) values"
                      " ('FESTÉK', 3, 1, 5, 0, '225101')"));
    // The numbers ending in 0001, 0005 and 0006 are taken. The new article gets 0007, so the gap
    // from 0002 to 0004 is not filled.
    Conn()->ExecSQL(L("insert into cikk (kod, cikkszam, nev, regicikkszam, raktar, cegkod, idegencikk, vtsz) values"
                      " (9201, '2251010001', 'Festék fekete', 'R-1', 12, 1, false, '3215'),"
                      " (9202, '2251010005', 'Festék kék', null, 0, 0, true, null),"
                      " (9203, '2251010006', 'Festék zöld', null, 0, 0, true, null)"));
    std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select * from cikk where kod = 9201")));
    cikk->Open();
    // Set before the form opens, to match the cegkod of the source article 9201.
    TervixCommonTools::AktCegKod = 1;
    TujKapcsoltCikkForm f;
    f.Megnyitas(cikk.get(), true, 9203);
    EXPECT_EQ(f.qCikkek->FieldByName(L("kod"))->AsInteger(), 9203) << "on the code passed in";
    EXPECT_EQ(f.qCikkek->RecordCount(), 2);
    TDialogScript s;
    s.Expect(L("Valóban létrehozza a cikk párját?"), L("Igen"));
    ASSERT_TRUE(f.LetrehozasClick());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.qCikkek->FieldByName(L("cikkszam"))->AsString(), L("2251010007"));
    const int uj = f.qCikkek->FieldByName(L("kod"))->AsInteger();
    // concat_ws leaves out null arguments, so the coalesce tells a null old number from an empty
    // one: the result has an empty field, not "-". Name and tariff number are taken over from
    // 9201, but stock 12 and old number R-1 are not.
    EXPECT_EQ(Conn()->QueryValue(L("select concat_ws('|', nev, coalesce(regicikkszam, '-'), raktar, cegkod, idegencikk,"
                                   " vtsz) from cikk where kod = $1"),
                                 {uj})
                  .toString(),
              L("Festék fekete||0|0|t|3215"));
    EXPECT_EQ(Conn()->QueryValue(L("select alcsoport from kateg")).toInt(), 5) << "the category is not changed";
    // The company code is a global shared by the whole process, so it is left at 0 for the tests
    // that follow.
    TervixCommonTools::AktCegKod = 0;
}

TEST_F(CsomagKereso, SupplierSettingsAreKeptOnOkAndLeftOnCancel)
{
    Conn()->ExecSQL(L("insert into partner (code, company) values (41, 'Szállító Zrt.') on conflict do nothing"));
    Conn()->ExecSQL(L("insert into nev (kod, partner, nev, beosztas) values (4101, 41, 'Kiss Anna', 'beszerző')"));
    Conn()->ExecSQL(L("insert into levelsablon (id, tipus, nev) values (61, 6, 'Rendelés'), (62, 1, 'Más')"));
    // Reads the row from the server and not from the form, so it shows what was really saved.
    // concat_ws skips nulls, so a partner without settings gives an empty text.
    const auto sor = [] {
        return Conn()
            ->QueryValue(L("select concat_ws('|', par_rendel_nev, par_rendel_sablonkod) from partner where code = 41"))
            .toString();
    };
    {
        // Each form lives in its own block, so the cancelled one is gone before the next one opens
        // the same partner.
        TPartnerRendelesParamForm f;
        ASSERT_TRUE(f.Megnyitas(41));
        EXPECT_EQ(f.qSablonok->RecordCount(), 1) << "order letter templates only";
        f.qPartner->FieldByName(L("par_rendel_nev"))->SetAsInteger(4101);
        f.qPartner->FieldByName(L("par_rendel_sablonkod"))->SetAsInteger(61);
        f.MegsemClick();
    }
    EXPECT_EQ(sor(), QString());
    {
        TPartnerRendelesParamForm f;
        ASSERT_TRUE(f.Megnyitas(41));
        f.qPartner->FieldByName(L("par_rendel_nev"))->SetAsInteger(4101);
        f.qPartner->FieldByName(L("par_rendel_sablonkod"))->SetAsInteger(61);
        f.OkClick();
    }
    EXPECT_EQ(sor(), L("4101|61"));
    TPartnerRendelesParamForm f;
    TDialogScript s;
    s.Expect(L("A partner nem található!"), L("OK"));
    EXPECT_FALSE(f.Megnyitas(999));
}

TEST_F(CsomagKereso, TheTariffPickerReturnsTheChoiceOnlyOnOk)
{
    Conn()->ExecSQL(L("insert into vtsz (kod, nev, afa) values ('4802', 'Papír', 27), ('3215', 'Festék', 27)"
                      " on conflict do nothing"));
    // The same variable goes through all three calls, and each result is the start of the next: OK
    // changes 4802 to 3215, clearing followed by Cancel keeps 3215, and clearing followed by OK
    // empties it.
    QString v = L("4802");
    TDialogScript s;
    // The three handlers are used in the order they are queued, one for each call of VTSZValasztas
    // below.
    s.ExpectForm(L("Tfrm_VTSZValaszto"), [](TForm* f) {
        auto* d = static_cast<Tfrm_VTSZValaszto*>(f);
        EXPECT_EQ(d->Ertek(), L("4802"));
        d->cdsErtek->Edit();
        d->cdsErtek->FieldByName(L("vtsz"))->SetAsString(L("3215"));
        return mrOk;
    });
    s.ExpectForm(L("Tfrm_VTSZValaszto"), [](TForm* f) {
        static_cast<Tfrm_VTSZValaszto*>(f)->b_torles->click();
        return mrCancel;
    });
    s.ExpectForm(L("Tfrm_VTSZValaszto"), [](TForm* f) {
        static_cast<Tfrm_VTSZValaszto*>(f)->b_torles->click();
        return mrOk;
    });
    EXPECT_TRUE(VTSZValaszto::VTSZValasztas(v));
    EXPECT_EQ(v, L("3215"));
    EXPECT_FALSE(VTSZValaszto::VTSZValasztas(v));
    EXPECT_EQ(v, L("3215"));
    EXPECT_TRUE(VTSZValaszto::VTSZValasztas(v));
    EXPECT_EQ(v, QString()) << "cleared";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_csomagkereses
