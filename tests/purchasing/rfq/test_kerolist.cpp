// The received offers of a quote: none to choose from, a declined take-over
// that changes nothing, and the take-over of a chosen offer's price and
// material needs into a cost line.
#include "purchasing/rfq/kerolist.h"

#include "costing/parts/nyomdaar.h"
#include "purchasing/merchant/purchasinginit.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/forms.h"
#include "tests/purchasing/levelfixture.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace test_kerolist {

namespace {

// Each test starts from the same rows: the offers live in the test database, while the cost line
// and the material list that a take-over writes into are in-memory datasets. Windows and questions
// are answered by a TDialogScript in the test, so the modal calls run without a user.
class KapottAjanlatok : public tvxtest::BeszerzesLevel {
protected:
    // FKoltseg holds one posted row with old values, FAnyagok has fields but no rows. After a
    // take-over, any row in FAnyagok must therefore have come from keroanyag.
    TClientDataSet FKoltseg, FAnyagok;

    void SetUp() override
    {
        BeszerzesLevel::SetUp();
        // Quote 900 gets two offers, 901 one and 902 none, which covers choosing, leaving out
        // another quote's offer, and the empty case. Both material rows hang on offer 2 through
        // keroany_kerofokod; offer 1 has none, and the last test counts on that.
        Db().Exec("truncate ajanlatok, keroarak, keroanyag restart identity cascade;"
                  "insert into ajanlatok (kod, ajanlat, partner, ar, dev, szam) values"
                  " (1, 900, 601, 125000, 'HUF', 'A-17'), (2, 900, 601, 99000, 'HUF', 'A-18'),"
                  " (3, 901, 601, 1, 'HUF', 'B-1');"
                  "insert into keroanyag (keroany_kerofokod, keroany_nev, keroany_me, keroany_ar) values"
                  " (2, 'Karton 250 g', 'ív', 12.5), (2, 'Magno 90 g', 'ív', 8)");
        FKoltseg.FieldDefs().Add(QStringLiteral("taskara"), ftWideString, 50);
        FKoltseg.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
        FKoltseg.CreateDataSet();
        // The row is posted with recognisable values, "régi" and 5, so that a declined take-over
        // can be told from one that wrote something.
        FKoltseg.Append();
        FKoltseg.FieldByName(QStringLiteral("taskara"))->SetAsString(QStringLiteral("régi"));
        FKoltseg.FieldByName(QStringLiteral("ar"))->SetAsFloat(5);
        FKoltseg.Post();
        FAnyagok.FieldDefs().Add(QStringLiteral("munkaany_nev"), ftWideString, 250);
        FAnyagok.FieldDefs().Add(QStringLiteral("munkaany_ar"), ftFloat);
        FAnyagok.CreateDataSet();
    }
    // string_agg over no rows gives NULL, so with no offer marked the result compares equal to an
    // empty QString. The order by keeps the list stable if several are marked.
    QString Kiajanlva() const { return Db().QueryValue("select string_agg(kod::text, ',' order by kod) from ajanlatok where kiajanlva"); }
    // Chooses the offer with key Kod in the window of received offers.
    static std::function<TModalResult(TForm*)> Valaszt(int Kod)
    {
        // Kod is captured by value because the handler runs later, when the window opens, long
        // after Valaszt has returned. It hands back the form's own ModalResult, so the button's
        // click decides whether an offer counts as chosen.
        return [Kod](TForm* Form) {
            auto* f = qobject_cast<TKerolistForm*>(Form);
            EXPECT_EQ(f->Ajanlatok->RecordCount(), 2);  // only the offers of this quote
            EXPECT_TRUE(f->Ajanlatok->Locate(QStringLiteral("kod"), Kod));
            f->BitBtn4Click();
            return f->ModalResult();
        };
    }
};

TEST_F(KapottAjanlatok, NoOfferToChooseFromIsSaid)
{
    TDialogScript s;
    s.Expect(QStringLiteral("Az ajánlathoz nem tartozik alvállalkozói ár!"), QStringLiteral("OK"));
    int kod = -1;
    // Quote 902 has no offers, so the message takes the place of the window, and the out parameter
    // must keep the -1 it came in with.
    EXPECT_FALSE(Kerolist::AlvallalkozoiArValasztas(902, kod));
    EXPECT_EQ(kod, -1);
}

TEST_F(KapottAjanlatok, DeclinedTakeOverChangesNothing)
{
    TDialogScript s;
    // The steps are scripted in the order they appear: first the choice of offer 2, then the
    // question. Answering "Nem" after a valid choice shows that choosing alone neither marks the
    // offer nor touches the cost line.
    s.ExpectForm(QStringLiteral("TKerolistForm"), Valaszt(2));
    s.Expect(QStringLiteral("Valóban frissíti az árat?"), QStringLiteral("Nem"));
    EXPECT_FALSE(Kerolist::AlvallalkozoiArAtvetel(900, &FKoltseg, &FAnyagok));
    EXPECT_EQ(Kiajanlva(), QString());
    EXPECT_EQ(FKoltseg.FieldByName(QStringLiteral("taskara"))->AsString(), QStringLiteral("régi"));
    EXPECT_EQ(FKoltseg.FieldByName(QStringLiteral("ar"))->AsFloat(), 5);
}

TEST_F(KapottAjanlatok, TakenOverOfferFillsCostLineAndMaterials)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKerolistForm"), Valaszt(2));
    s.Expect(QStringLiteral("Valóban frissíti az árat?"), QStringLiteral("Igen"));
    s.Expect(QStringLiteral("Felveszi az anyagszükségletet is?"), QStringLiteral("Igen"));
    ASSERT_TRUE(Kerolist::AlvallalkozoiArAtvetel(900, &FKoltseg, &FAnyagok));
    EXPECT_EQ(Kiajanlva(), QStringLiteral("2"));
    // The text is the partner's name, a space and the offer's own number: offer 2 belongs to
    // partner 601 and has szam A-18. Its price of 99000 replaces the old 5.
    EXPECT_EQ(FKoltseg.FieldByName(QStringLiteral("taskara"))->AsString(), QStringLiteral("Papír <Ker> & Társa Kft. A-18"));
    EXPECT_EQ(FKoltseg.FieldByName(QStringLiteral("ar"))->AsFloat(), 99000);
    ASSERT_EQ(FAnyagok.RecordCount(), 2);
    FAnyagok.First();
    EXPECT_EQ(FAnyagok.FieldByName(QStringLiteral("munkaany_nev"))->AsString(), QStringLiteral("Karton 250 g"));
    EXPECT_EQ(FAnyagok.FieldByName(QStringLiteral("munkaany_ar"))->AsFloat(), 12.5);
}


// "Ár megadása": the price entry window over the current offer; OK posts
// the row with the prices typed, Mégsem leaves it as it was; in the broker
// edition "Új anyag" adds a material line of the offer through the picker.
TEST_F(KapottAjanlatok, PriceEntryWindowPostsTheOfferOnOkAndCancelsOtherwise)
{
    PurchasingInit::Initialization();
    // Builds the handler of the price window. Valasz is the result the window closes with and
    // Anyag tells whether the material group should show; the remaining fields are typed alike in
    // each run, so a cancelled run has real edits to discard.
    const auto ar = [](double Ar, TModalResult Valasz, bool Anyag) {
        return [=](TForm* Form) {
            auto* f = qobject_cast<TNyomdaArForm*>(Form);
            EXPECT_EQ(f->edPartner->Text(), QStringLiteral("Papír <Ker> & Társa Kft."));
            // isVisibleTo asks whether the group would show if the form did, so the check doesn't
            // depend on the form being on screen.
            EXPECT_EQ(f->gbAnyag->isVisibleTo(f), Anyag);
            // QString::number keeps six significant digits by default: 130000 stays "130000", but
            // 1300000 would be typed as "1.3e+06".
            f->edAr->SetEditingText(QString::number(Ar));
            f->cmbMe->SetEditingText(QStringLiteral("ív"));
            f->cmbEgyebar->SetEditingText(QStringLiteral("Előkészítés:"));
            f->edAr2->SetEditingText(QStringLiteral("1500"));
            f->edSzam->SetEditingText(QStringLiteral("N-9"));
            if (Anyag)
                f->btnUjAnyag->click();
            return Valasz;
        };
    };
    // The price window opens from inside this handler, over the located offer. The list itself is
    // then cancelled, so a changed row can only come from the price window, not from a choice in
    // the list.
    const auto lista = [](int Kod) {
        return [Kod](TForm* Form) {
            auto* f = qobject_cast<TKerolistForm*>(Form);
            EXPECT_TRUE(f->Ajanlatok->Locate(QStringLiteral("kod"), Kod));
            f->BitBtn3Click();
            return TModalResult(mrCancel);
        };
    };
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TKerolistForm"), lista(1));
        s.ExpectForm(QStringLiteral("TNyomdaArForm"), ar(130000, mrOk, false));
        int kod = -1;
        Kerolist::AlvallalkozoiArValasztas(900, kod);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The price columns print with two decimals, so the typed 130000 reads back as 130000.00.
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', ar, me, egyebar, ar2, szam) from ajanlatok where kod = 1"),
              "130000.00|ív|Előkészítés:|1500.00|N-9");
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TKerolistForm"), lista(2));
        s.ExpectForm(QStringLiteral("TNyomdaArForm"), ar(1, mrCancel, false));
        int kod = -1;
        Kerolist::AlvallalkozoiArValasztas(900, kod);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select concat_ws('|', ar, szam) from ajanlatok where kod = 2"), "99000.00|A-18");

    // The scope lasts to the end of the test, so only this last run sees the material group; the
    // two runs before it expect the group hidden.
    tvxtest::TInstallationScope broker{5084};
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TKerolistForm"), lista(1));
    s.ExpectForm(QStringLiteral("TNyomdaArForm"), ar(5, mrOk, true));
    // The picker is opened by the click on btnUjAnyag while the price window's handler is still
    // running, hence its place after that window in the script.
    s.ExpectForm(QStringLiteral("TSetBrokerAnyagForm"), [](TForm*) { return TModalResult(mrOk); });
    int kod = -1;
    Kerolist::AlvallalkozoiArValasztas(900, kod);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from keroanyag where keroany_kerofokod = 1"), "1");
}

}  // namespace

}  // namespace test_kerolist
