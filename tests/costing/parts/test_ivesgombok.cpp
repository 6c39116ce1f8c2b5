// The sheet-fed editor's buttons and installation variants on the test
// server with the golden sheet-offset part: the standard sizes and the
// imposition view every part editor shares, the variants' controls per
// installation, the buttons' effects and the panels.
#include "costing/editor/meret.h"
#include "costing/editor/nezetform.h"
#include "costing/parts/ivestag.h"
#include "framework/nyomdaprofil.h"
#include "platform/gui/forms.h"
#include "costing/parts/tagkiloves.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/costing/parts/ivessuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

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


// The optional controls of the sheet-fed window that some installations
// show, by object name.
QStringList LathatoValtozatok(TIvesTagForm& f)
{
    QStringList l;
    for (const char* n : {"chPms", "chTripla", "pnlSpec", "edAlnyomat", "grpModosito", "edModosito2", "chLakkKulon",
                          "chCtp", "chCsakTag", "edPapirar", "cbArtipus", "btnSzinek", "btnSzamol", "grpStanc",
                          "edMeretz", "edTerulet", "edKotiv", "pnlBooklet", "KasirData"}) {
        QWidget* w = f.findChild<QWidget*>(QLatin1String(n));
        if (w && !w->isHidden())
            l << QLatin1String(n);
    }
    return l;
}

// Each installation's controls, captions and turning items in a window
// made for it (the registered instances keep the set-up of their first
// installation).
TEST_F(IvesGombok, EachInstallationShowsItsOwnControls)
{
    const QStringList alap = {"edPapirar", "grpStanc", "edKotiv"};
    struct Eset {
        int Kod = 0;
        int Tech = 1;
        bool Kasir = false;
        QStringList Tobb = {};      // shown beside the usual ones
        QStringList Kevesebb = {};  // usual ones hidden
        QString Ctp = {}, Modosito2 = {}, Forgatas1 = QStringLiteral("Beforgatás"), ArEgyseg = QStringLiteral("Ft/ív");
        QString OldalFelirat = QStringLiteral("Terjedelem:"), KilovesGomb = QStringLiteral("Kilövés:");
    };
    const Eset esetek[] = {
        {.Kod = 100},
        {.Kod = 238, .Tobb = {"chPms", "chTripla", "pnlSpec"}, .Forgatas1 = QStringLiteral("SF. Beforg.")},
        {.Kod = 425, .Tobb = {"edAlnyomat", "btnSzamol"}},
        {.Kod = 370, .Tobb = {"grpModosito", "edModosito2"}, .Modosito2 = QStringLiteral("festekmod")},
        {.Kod = 402, .Tobb = {"grpModosito"}},
        {.Kod = 3730, .Tobb = {"grpModosito", "edModosito2", "chLakkKulon"}, .Modosito2 = QStringLiteral("hozmod")},
        {.Kod = 6072, .Tobb = {"chLakkKulon"}},
        {.Kod = 10364, .Tobb = {"chCtp"}, .Ctp = QStringLiteral("Alv. lemez")},
        {.Kod = 237, .Tobb = {"chCtp", "chCsakTag"}, .Ctp = QStringLiteral("CtP kategória"),
         .Forgatas1 = QStringLiteral("Átfordítás")},
        {.Kod = 373, .Forgatas1 = QStringLiteral("Átfordítás")},
        {.Kod = 6042, .Tobb = {"cbArtipus"}, .Kevesebb = {"edPapirar"}},
        {.Kod = 10252, .Tobb = {"btnSzinek", "pnlBooklet"}},
        {.Kod = 998, .Tobb = {"btnSzamol"}},
        {.Kod = 485, .ArEgyseg = QStringLiteral("EUR/ív")},
        {.Kod = 100, .Kasir = true, .Tobb = {"pnlBooklet", "KasirData"}},
        {.Kod = 100, .Tech = 15, .Tobb = {"edMeretz", "edTerulet"}, .Kevesebb = {"edKotiv"},
         .OldalFelirat = QStringLiteral("Grafika:"), .KilovesGomb = QStringLiteral("Kirakás:")},
    };
    const TTechnologiak regi = Technologiak;
    for (const Eset& c : esetek) {
        SCOPED_TRACE(QStringLiteral("%1/%2%3").arg(c.Kod).arg(c.Tech).arg(c.Kasir ? "/11" : "").toStdString());
        ivesteszt::Nyomda.kod = c.Kod;
        Technologiak[11] = c.Kasir;
        std::unique_ptr<TIvesTagForm, TFormDeleter> f(CreateForm<TIvesTagForm>(nullptr));
        f->FormTechKod = c.Tech;
        f->InitTagform();
        QStringList vart = alap;
        for (const QString& k : c.Kevesebb)
            vart.removeAll(k);
        vart += c.Tobb;
        QStringList kapott = LathatoValtozatok(*f);
        std::sort(vart.begin(), vart.end());
        std::sort(kapott.begin(), kapott.end());
        EXPECT_EQ(kapott, vart);
        if (!c.Ctp.isEmpty()) {
            EXPECT_EQ(f->chCtp->text(), c.Ctp);
        }
        if (!c.Modosito2.isEmpty()) {
            EXPECT_EQ(f->edModosito2->DataFieldName(), c.Modosito2);
        }
        EXPECT_EQ(f->cbForgatas->itemText(1), c.Forgatas1);
        EXPECT_EQ(f->cbArEgyseg->itemText(0), c.ArEgyseg);
        EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblOldal"))->text(), c.OldalFelirat);
        EXPECT_EQ(f->btnKiloves->text(), c.KilovesGomb);
    }
    Technologiak = regi;
    ivesteszt::Nyomda.kod = 100;
}

// The variant rules as a table: the columns of the "Módosító" group and
// what a new part starts with.
TEST_F(IvesGombok, VariantRulesOfTheSetUp)
{
    struct Eset {
        int Kod;
        QStringList Modosito;
        QString Felirat2;
        bool OldalEllenorzes, MontirNelkul, SzitaKtg;
    };
    const Eset esetek[] = {
        {100, {}, {}, true, false, false},
        {370, {"nyomasmod", "festekmod"}, "Festék:", true, false, false},
        {402, {"nyomasmod"}, {}, true, false, false},
        {372, {"nyomasmod", "hozmod"}, "Hozzálék:", true, false, false},
        {325, {}, {}, false, false, false},
        {5056, {}, {}, false, false, false},
        {10427, {}, {}, true, true, false},
        {251, {}, {}, true, false, true},
        {5086, {}, {}, true, false, true},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.Kod);
        const IvesTag::TIvesValtozat v = IvesTag::Valtozat(TNyomdaProfil(c.Kod, {}), 1, true, false);
        EXPECT_EQ(v.ModositoMezok, c.Modosito);
        EXPECT_EQ(v.ModositoFelirat2, c.Felirat2);
        EXPECT_EQ(v.OldalEllenorzes, c.OldalEllenorzes);
        EXPECT_EQ(v.UjTagMontirNelkul, c.MontirNelkul);
        EXPECT_EQ(v.SzitaKtg, c.SzitaKtg);
        EXPECT_FALSE(IvesTag::Valtozat(TNyomdaProfil(c.Kod, {}), 15, true, false).OldalEllenorzes);
        EXPECT_FALSE(IvesTag::Valtozat(TNyomdaProfil(c.Kod, {}), 1, false, false).Stanc);
    }
    // A new part of the 427 family starts without mounting.
    TTagSzerkesztoLeiras l = IvesTag::Leiras(1, TNyomdaProfil(427, {}));
    ASSERT_TRUE(static_cast<bool>(l.UjTagAlap));
    EXPECT_FALSE(static_cast<bool>(IvesTag::Leiras(1, TNyomdaProfil(100, {})).UjTagAlap));
}

}  // namespace
