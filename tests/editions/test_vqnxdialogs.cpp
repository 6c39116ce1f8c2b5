// The VQNX cutting dialog and the built-in part dialog offscreen on the test
// server: the page check, the pages written after a cut, the parts offered
// and the refusals; cancelling changes nothing.
#include "editions/vqnx/vqkarvagas.h"
#include "editions/vqnx/vqnxtagbatag.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

namespace test_vqnxdialogs {

namespace {

TEST(VqnxVagas, PagesMustDivideAndFollowTheCut)
{
    // Builds an in-memory dataset with one posted row from name and value pairs. The list is
    // walked twice because the fields must be defined before CreateDataSet, and only then can the
    // row take its values. Every field is a float, so the checks below read with AsFloat even for
    // counts.
    auto reszek = [](TClientDataSet& d, std::initializer_list<std::pair<const char*, double>> mezok) {
        for (const auto& m : mezok)
            d.FieldDefs().Add(QString::fromLatin1(m.first), ftFloat);
        d.CreateDataSet();
        d.Append();
        for (const auto& m : mezok)
            d.FieldByName(QString::fromLatin1(m.first))->SetAsFloat(m.second);
        d.Post();
    };
    TClientDataSet lepes, elozo;
    reszek(lepes, {{"papirx", 700}, {"papiry", 1000}, {"vagottx", 700}, {"vagotty", 1000}, {"vagas", 1}, {"maxoldal", 16}});
    reszek(elozo, {{"maxoldal", 16}});
    lepes.Edit();

    // Cancel leaves the step; 3 pieces of 8 pages are refused; 4 pieces
    // give 4 pages; a size of 0 is refused.
    {
        // This block has its own script, so its Ok() judges the cancelled run alone. The piece
        // button is pressed before cancelling to show that the form keeps its values to itself
        // until OK: vagottx is still 700 afterwards.
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TVQkarvagasForm"), [](TForm* w) {
            auto* f = static_cast<TVQkarvagasForm*>(w);
            EXPECT_EQ(f->edIvX->Text(), u"700");
            EXPECT_EQ(f->edElozoOldal->Text(), u"16");
            EXPECT_EQ(f->DarabGombok.size(), 10);
            f->DarabClick(4);
            return TModalResult(mrCancel);
        });
        EXPECT_FALSE(VQkarvagas::VQkarvagasSzerkesztes(&lepes, &elozo));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(lepes.FieldByName(QStringLiteral("vagottx"))->AsFloat(), 700);
    }
    // The previous step has 16 pages, which the refusal counts as 8, and 8 does not divide by 3.
    // With 4 pieces the step gets 16 / 4 = 4 pages, and both vagas and maxoldal end up as 4.
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TVQkarvagasForm"), [](TForm* w) {
        auto* f = static_cast<TVQkarvagasForm*>(w);
        f->seKiad->SetValue(3);
        f->OkClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        // Nothing here sets the count back from 3, yet this click is expected to report the
        // invalid value and not the pages, so the size has to be judged first.
        f->edVagottX->SetValue(0);
        f->OkClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        // The button has to set more than the count: the width was 0 a moment ago, and OK passes
        // now only if a usable cut size was filled in as well.
        f->DarabClick(4);
        EXPECT_EQ(f->seKiad->Value(), 4);
        f->OkClick();
        return f->ModalResult();
    });
    s.Expect(QStringLiteral("A(z) 8 oldalt nem lehet 3 részre vágni!"), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Érvénytelen érték!"), QStringLiteral("OK"), TDialogScript::Exact);
    // The messages come while the form is up, after it in the script.
    ASSERT_TRUE(VQkarvagas::VQkarvagasSzerkesztes(&lepes, &elozo));
    EXPECT_EQ(lepes.FieldByName(QStringLiteral("vagas"))->AsFloat(), 4);
    EXPECT_EQ(lepes.FieldByName(QStringLiteral("maxoldal"))->AsFloat(), 4);
    // Only a positive width is required, so the way the button lays out its 4 pieces can change
    // without breaking this test.
    EXPECT_GT(lepes.FieldByName(QStringLiteral("vagottx"))->AsFloat(), 0);
}

class VqnxTagbaTag : public tvxtest::BusinessSuite {
protected:
    // Part 5010 is the head being edited, 5011 and 5012 are further heads, and 5013 is a step
    // under 5010. A head has its own kod in tag_masterkod and -1 in tag_parent. The old rows are
    // deleted first so that the fixed codes can be inserted again for each test.
    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        Conn()->ExecSQL(QStringLiteral(
            "delete from tag where munka = 2301; delete from munka where kod = 2301;"
            "insert into munka (kod, pld, ajanlat, taska, cim) values (2301, 1000, 0, 0, 'Beépülő');"
            "insert into tag (kod, munka, tag_masterkod, tag_parent, oldal) values (5010, 2301, 5010, -1, 16),"
            " (5011, 2301, 5011, -1, 4), (5012, 2301, 5012, -1, 8), (5013, 2301, 5010, 5010, 16);"));
    }
    // Gives each built-in item of part 5010 as type, part code and tagba_perdb. The coalesce is
    // needed because joining a null with || would make the whole line null.
    QStringList Tetelek() const
    {
        return Db().QueryRows(QStringLiteral("select tagba_tipus || '|' || coalesce(tagba_tagkod, 0) || '|' || tagba_perdb"
                                             " from tagbeepulo where tagba_tag = 5010 order by tagba_kod"));
    }
};

TEST_F(VqnxTagbaTag, OffersOtherHeadPartsOnly)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TVQNXTagbaTagForm"), [](TForm* w) {
        auto* f = static_cast<TVQNXTagbaTagForm*>(w);
        EXPECT_EQ(f->Caption(), u"Tag");
        QStringList kodok;
        for (f->qTagok->First(); !f->qTagok->Eof(); f->qTagok->Next())
            kodok << f->qTagok->FieldByName(QStringLiteral("kod"))->AsString();
        // Neither the edited head 5010 nor its step 5013 may be offered, which leaves two of the
        // job's four parts.
        EXPECT_EQ(kodok, (QStringList{"5011", "5012"}));
        return TModalResult(mrCancel);
    });
    // An item code of -1 asks for a new item. Cancelling must return false and leave no half-made
    // row behind, which the empty list confirms.
    EXPECT_FALSE(VQNXTagbaTag::VQNXTagbaTagSzerkesztes(2301, 5010, -1));
    EXPECT_TRUE(Tetelek().isEmpty());

    s.ExpectForm(QStringLiteral("TVQNXTagbaTagForm"), [](TForm* w) {
        auto* f = static_cast<TVQNXTagbaTagForm*>(w);
        f->qBeepulo->FieldByName(QStringLiteral("tagba_tagkod"))->SetAsInteger(5013);   // a step, not a head
        f->OkClick();
        EXPECT_EQ(f->ModalResult(), mrNone);
        // The form stays open after the refusal, so the wrong code can be corrected in the same
        // row and OK pressed again.
        f->qBeepulo->FieldByName(QStringLiteral("tagba_tagkod"))->SetAsInteger(5012);
        f->qBeepulo->FieldByName(QStringLiteral("tagba_perdb"))->SetAsFloat(2);
        f->OkClick();
        return f->ModalResult();
    });
    s.Expect(QStringLiteral("Érvénytelen tag!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_TRUE(VQNXTagbaTag::VQNXTagbaTagSzerkesztes(2301, 5010, -1));
    EXPECT_EQ(Tetelek(), QStringList{"0|5012|2"});

    // An unknown item code ends in a message and false before any form opens, so no form is
    // expected here. The script is shared by all three calls, and the check below covers them
    // together.
    s.Expect(QStringLiteral("A tétel nem található!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(VQNXTagbaTag::VQNXTagbaTagSzerkesztes(2301, 5010, 999999));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_vqnxdialogs
