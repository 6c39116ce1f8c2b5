// The sheet-fed editor's buttons and installation variants on the test
// server with the golden sheet-offset part: the standard sizes and the
// imposition view every part editor shares, the variants' controls per
// installation, the buttons' effects and the panels.
#include "costing/editor/meret.h"
#include "costing/editor/nezetform.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/tagkiloves.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/parts/ivessuite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace TagSzerkeszto;
using ivesteszt::IvesSzerkeszto;

class IvesGombok : public IvesSzerkeszto {
protected:
    void SetUp() override
    {
        Db().Exec(QStringLiteral("delete from meret; insert into meret (meret, x, y) values "
                                 "('A4', 210, 297), ('A5', 148, 210)"));
        FMunka.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
        FMunka->Open();
    }
    void TearDown() override
    {
        FMunka.reset();
        nezetform::NezetFormFelszabaditas();
    }
    std::unique_ptr<TTervixQuery> FMunka;
};

// The standard sizes write the part's size and hand the focus on; the
// imposition view writes its choice into the part row, which the editor's
// save posts; a cancelled picker or view leaves the row as it was.
TEST_F(IvesGombok, StandardSizesAndTheImpositionViewWriteThePartRow)
{
    TTagSzerkesztoAlap p(Leiras());
    p.SetMunka(FMunka.get());
    p.TagBetoltes(95001);
    QWidget ablak;
    QLineEdit masik(&ablak), fokusz(&ablak);
    ablak.show();
    masik.setFocus();
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* f) {
            auto* m = qobject_cast<TMeretForm*>(f);
            m->edKereses->setText(QStringLiteral("A5"));
            m->btnOK->click();
            return m->ModalResult();
        });
        script.ExpectForm(QStringLiteral("TMeretForm"), [](TForm*) { return mrCancel; });
        EXPECT_TRUE(TagKiloves::SzabvanyMeret(p, &fokusz));
        EXPECT_FALSE(TagKiloves::SzabvanyMeret(p, &fokusz));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(p.Szam(QStringLiteral("meretx")), 148);
    EXPECT_EQ(p.Szam(QStringLiteral("merety")), 210);
    EXPECT_EQ(ablak.focusWidget(), &fokusz);

    // 148 x 210 on a 700 x 500 sheet.
    p.Tag()->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(700);
    p.Tag()->FieldByName(QStringLiteral("vagotty"))->SetAsFloat(500);
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm*) { return mrCancel; });
        script.ExpectForm(QStringLiteral("TNezetForm1"), [](TForm* f) {
            auto* v = qobject_cast<TNezetForm1*>(f);
            v->cbOldal->setCurrentIndex(0);
            v->rbElrendezes1->setChecked(true);
            v->btnOK->click();
            return v->ModalResult();
        });
        EXPECT_FALSE(TagKiloves::KilovesNezet(p));
        EXPECT_EQ(p.Egesz(QStringLiteral("maxoldal")), 8);
        EXPECT_TRUE(TagKiloves::KilovesNezet(p));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    const int darab = p.Egesz(QStringLiteral("maxoldal"));
    EXPECT_NE(darab, 8);
    EXPECT_GT(darab, 0);
    p.Iras();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', meretx, merety, maxoldal) from tag where kod=95001")),
              QStringLiteral("148|210|%1").arg(darab));
    p.Bezaras();
    Db().Exec(QStringLiteral("update tag set meretx=210, merety=297, maxoldal=8, vagottx=0, vagotty=0, "
                             "nezj=-1, nezb=-1, nezf=-1, nezl=-1, nezoldal=-1, futo=0, kifutoy=0, kivagokes=0, gerinc=0 where kod=95001"));
}

}  // namespace
