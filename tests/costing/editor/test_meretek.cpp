// Standard sizes, the custom cut dialog and the sheet and pallet counts of a
// calculation on the test server.

#include "costing/editor/frmegyedivagas.h"
#include "costing/editor/meret.h"
#include "costing/editor/raklap.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/globalscopes.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace test_meretek {

namespace {

// The settings file's folder: one for the program, as the store is made once.
void Beallitasok()
{
    // The folder is declared before the variable's scope, so it exists when its path is read and,
    // statics being destroyed in reverse order, outlives that scope. A second call does nothing.
    static QTemporaryDir home;
    static tvxtest::TEnvScope config("XDG_CONFIG_HOME", home.path().toUtf8());
}

// The rows are inserted once for the suite and shared by the tests, so a test that changes meret
// or tag has to leave them as it found them. The pallet tests count exactly these four parts.
class Meretek : public tvxtest::BusinessSuite {
public:
    // This static hides the one of the base class, so the base set-up has to be called by hand,
    // and before the first insert.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Beallitasok();
        Db().Exec(QStringLiteral(
            "insert into meret (meret, x, y) values ('A3', 297, 420), ('A4', 210, 297), ('A5', 148, 210);"
            "insert into gep (kod, nev) values (301, 'Speedmaster');"
            "insert into tagtip (kod, nev) values (1, 'Belív'), (2, 'Borító');"
            "insert into munka (kod, ajanlat, taska, cim) values (9601, 1, -1, 'raklap');"
            // Two parts on one machine and paper (101 and 100 sheets), one cut
            // in two, one with no cut count.
            "insert into tag (kod, munka, tipus, gep, papirnev, papirx, papiry, vagottx, vagotty, papirsuly, papirz, "
            " vagas, biv, niv) values"
            " (96011, 9601, 1, 301, 'Ofszet 80', 700, 1000, 700, 1000, 80, 0.1, 1, 101, 91),"
            " (96012, 9601, 2, 301, 'Ofszet 80', 700, 1000, 700, 1000, 80, 0.2, 1, 100, 90),"
            " (96013, 9601, 1, 301, 'Ofszet 80', 700, 1000, 500, 700, 80, 0.1, 2, 101, 100),"
            " (96014, 9601, 1, 301, 'Karton', 700, 1000, 700, 1000, 250, 0.4, 0, 10, 10);"));
    }

protected:
    // The fixture is built anew for each test, so each begins as installation 0. The pallet test
    // overwrites fields of the global Nyomda without putting them back itself.
    tvxtest::TInstallationScope FNyomda{0};
    // The rights list is global; without this the rights given in the picker test would still hold
    // in the test after it.
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }
};

TEST_F(Meretek, TheNameLookupReadsTheListOnce)
{
    // The list outlives a test, so it is dropped first: an earlier lookup in the same program
    // would otherwise decide what is found here.
    Meret::MeretNevekTorlese();
    EXPECT_EQ(Meret::GetMeretNev(210, 297), QStringLiteral("A4"));
    EXPECT_EQ(Meret::GetMeretNev(297, 210), QString());   // exact, not turned
    EXPECT_EQ(Meret::GetMeretNev(210.5, 297), QString());
    // 'A4 másik' repeats the size of A4, so the next reading of the list meets a duplicate; which
    // of the two names wins is not checked.
    Db().Exec(QStringLiteral("insert into meret (meret, x, y) values ('A4 másik', 210, 297), ('B1', 700, 1000)"));
    EXPECT_EQ(Meret::GetMeretNev(700, 1000), QString());   // added after the first lookup
    Meret::MeretNevekTorlese();
    EXPECT_EQ(Meret::GetMeretNev(700, 1000), QStringLiteral("B1"));
    Db().Exec(QStringLiteral("delete from meret where meret in ('A4 másik', 'B1')"));
    // Drops the names of the rows just deleted, so that a later lookup reads the table again.
    Meret::MeretNevekTorlese();
}

TEST_F(Meretek, ThePickerFindsByNameAndOnlyRightTwoChangesTheList)
{
    struct Case {
        QList<int> Jogok;
        bool Szerkesztheto;
    };
    // An empty list locks the picker. Right 2 opens it, and so does 999 although 2 is not in that
    // list.
    for (const Case& c : {Case{{}, false}, Case{{2}, true}, Case{{999}, true}}) {
        SCOPED_TRACE(c.Jogok.size());
        TervixJogok::FelhasznaloJogai() = c.Jogok;
        TDialogScript script;
        // The handler is queued here and runs once MeretValasztas opens the form; what it returns
        // becomes the result of the dialog.
        script.ExpectForm(QStringLiteral("TMeretForm"), [&](TForm* f) {
            auto* m = qobject_cast<TMeretForm*>(f);
            EXPECT_EQ(m->btnTorles->isEnabled(), c.Szerkesztheto);
            EXPECT_EQ(m->qMeret->CanModify(), c.Szerkesztheto);
            EXPECT_EQ(m->TableView1->OptionsData.Editing, c.Szerkesztheto);
            // Typed in lower case, yet it has to land on 'A5': the search ignores case and moves
            // the dataset to the row that OK then returns.
            m->edKereses->setText(QStringLiteral("a5"));
            EXPECT_EQ(m->qMeret->FieldByName(QStringLiteral("meret"))->AsString(), QStringLiteral("A5"));
            // Called directly because click() on a disabled button does nothing; this way the
            // handler's own check of the right is tested. No question is scripted for this case,
            // and A5 has to survive for the size check below.
            if (!c.Szerkesztheto)
                m->TorlesClick();   // nothing without the right
            m->btnOK->click();
            return m->ModalResult();
        });
        double x = 0, y = 0;
        EXPECT_TRUE(Meret::MeretValasztas(x, y));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(x, 148);
        EXPECT_EQ(y, 210);
    }
    // With the right the current row is deleted after the question.
    TDialogScript script;
    // The rights are still those of the last case, 999, so the deletion is allowed here.
    script.ExpectForm(QStringLiteral("TMeretForm"), [](TForm* f) {
        auto* m = qobject_cast<TMeretForm*>(f);
        m->edKereses->setText(QStringLiteral("A3"));
        m->TorlesClick();
        return mrCancel;
    });
    // Answers the question that TorlesClick raises while the form's handler is still running.
    script.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"));
    double x = 0, y = 0;
    // Cancel gives false and no size, but the row deleted meanwhile stays deleted: closing the
    // picker does not undo it.
    EXPECT_FALSE(Meret::MeretValasztas(x, y));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from meret where meret = 'A3'")).toInt(), 0);
    // Puts the shared row back for the other tests.
    Db().Exec(QStringLiteral("insert into meret (meret, x, y) values ('A3', 297, 420)"));
}

TEST_F(Meretek, TheCustomCutIsWrittenAndRemembered)
{
    // The cut is written into this open edit of part 96011 and nothing is posted, so the Cancel at
    // the end leaves the row as the pallet tests need it.
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = 96011"),
                                                        true, QStringLiteral("kod")));
    tag->Open();
    tag->Edit();
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TfrmEgyediVagas"), [](TForm* f) {
        auto* d = qobject_cast<TfrmEgyediVagas*>(f);
        // With a minimum of 1 neither count can be zero when the sheet is divided by it.
        EXPECT_EQ(d->seHosszu->minimum(), 1);
        EXPECT_EQ(d->seRovid->minimum(), 1);
        d->seHosszu->setValue(2);
        d->seRovid->setValue(1);
        d->seKorul->setValue(5);
        return mrOk;
    });
    // The next dialog starts with the values used last; Cancel writes nothing.
    script.ExpectForm(QStringLiteral("TfrmEgyediVagas"), [](TForm* f) {
        auto* d = qobject_cast<TfrmEgyediVagas*>(f);
        EXPECT_EQ(d->seHosszu->value(), 2);
        EXPECT_EQ(d->seRovid->value(), 1);
        EXPECT_EQ(d->seKorul->value(), 5);
        d->seHosszu->setValue(4);
        return mrCancel;
    });
    frmEgyediVagas::EgyediVagas(tag.get());
    // The sheet is 700 x 1000 with 2 pieces along the long side, 1 along the short and 5 of trim:
    // 700 / 1 - 5 = 695 and 1000 / 2 - 5 = 495, which makes 2 * 1 = 2 pieces.
    EXPECT_EQ(tag->FieldByName(QStringLiteral("vagottx"))->AsFloat(), 695);
    EXPECT_EQ(tag->FieldByName(QStringLiteral("vagotty"))->AsFloat(), 495);
    EXPECT_EQ(tag->FieldByName(QStringLiteral("vagas"))->AsFloat(), 2);
    // A marker value. The remembered short count and trim would give 695 again, so without it a
    // cancelled dialog that still wrote could not be told from one that did not.
    tag->FieldByName(QStringLiteral("vagottx"))->SetAsFloat(1);
    frmEgyediVagas::EgyediVagas(tag.get());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(tag->FieldByName(QStringLiteral("vagottx"))->AsFloat(), 1);
    tag->Cancel();
}

// The rows of the count window: name|paper|cut size|cut|ivszam|nyersiv|nivszam|Kg|NKg.
QStringList RaklapSorok()
{
    QStringList sorok;
    TDialogScript script;
    // The rows are read inside the handler, while the window and its dataset are alive; Cancel
    // then closes it.
    script.ExpectForm(QStringLiteral("TRaklapForm"), [&](TForm* f) {
        TDataSet* q = qobject_cast<TRaklapForm*>(f)->qRaklap;
        auto s = [q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
        for (q->First(); !q->Eof(); q->Next())
            sorok << QStringList{s("gepnev"), s("papirnev"), s("vagottx") + QLatin1Char('x') + s("vagotty"), s("vagas"),
                                 s("ivszam"), s("nyersiv"), s("nivszam"), s("Kg"), s("NKg")}
                         .join(QLatin1Char('|'));
        return mrCancel;
    });
    Raklap::RaklapSzamitasMegnyitas(9601);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Sorted so that the comparisons do not depend on the order in which the window lists its
    // rows.
    sorok.sort();
    return sorok;
}

TEST_F(Meretek, PalletCountsByMachineAndPaper)
{
    // Divides the sizes into metres for the weights: a 700 x 1000 sheet of 80 g weighs 0.7 * 1 *
    // 0.08 = 0.056 kg, so 181 net sheets are 10.1 kg, shown as 10.
    TervixCommonTools::Nyomda.MeretValto = 1000;
    // 101 + 100 sheets: 100 + 100; 101 sheets cut in two: 51 raw sheets; no
    // cut count counts as one piece.
    EXPECT_EQ(RaklapSorok(), (QStringList{
                                 QStringLiteral("Speedmaster|Karton|700x1000|0|10|10|10|2|2"),
                                 QStringLiteral("Speedmaster|Ofszet 80|500x700|2|100|51|100|3|3"),
                                 QStringLiteral("Speedmaster|Ofszet 80|700x1000|1|200|201|181|11|10"),
                             }));
    // Installation 237 groups by the part type's name, its net sheets also even.
    TervixCommonTools::Nyomda.kod = 237;
    // Parts 96011 and 96012 differ in type and no longer add up: their net 91 and 90 both give 90,
    // where the machine grouping showed 91 + 90 = 181.
    EXPECT_EQ(RaklapSorok(), (QStringList{
                                 QStringLiteral("Belív|Karton|700x1000|0|10|10|10|2|2"),
                                 QStringLiteral("Belív|Ofszet 80|500x700|2|100|51|100|3|3"),
                                 QStringLiteral("Belív|Ofszet 80|700x1000|1|100|101|90|6|5"),
                                 QStringLiteral("Borító|Ofszet 80|700x1000|1|100|100|90|6|5"),
                             }));
    // Packaging installations keep papers of different thickness apart.
    TervixCommonTools::Nyomda.kod = 5099;
    // The two 700 x 1000 parts on 'Ofszet 80' are 0.1 and 0.2 thick, so they split and the three
    // rows become four.
    EXPECT_EQ(RaklapSorok().size(), 4);
    // Without a size unit the weights stay empty.
    TervixCommonTools::Nyomda.kod = 0;
    TervixCommonTools::Nyomda.MeretValto = 0;
    // The Karton row sorts first; its two last fields are empty, not zero. Asking with value(0)
    // also keeps an empty list a failed check instead of a crash.
    EXPECT_EQ(RaklapSorok().value(0), QStringLiteral("Speedmaster|Karton|700x1000|0|10|10|10||"));
}

TEST_F(Meretek, PalletLabelsOnePerRow)
{
    QStringList cimkek;
    // Both hooks are global and capture locals of this test by reference, so they are set back to
    // nullptr as soon as the window has closed.
    Raklap::RaklapCimkeProc = [&](TDataSet* sor, bool kozvetlen) {
        cimkek << sor->FieldByName(QStringLiteral("papirnev"))->AsString() + (kozvetlen ? QStringLiteral("!") : QString());
    };
    int utalvany = 0;
    Raklap::AnyagutalvanyProc = [&](int munka) { utalvany = munka; };
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TRaklapForm"), [](TForm* f) {
        auto* r = qobject_cast<TRaklapForm*>(f);
        // One label for the current row without the direct flag, then one for each of the three
        // rows with it, then the material slip of the calculation.
        r->btnRaklapCimke->click();
        r->btnMind->click();
        r->btnLista->click();
        return mrCancel;
    });
    Raklap::RaklapSzamitasMegnyitas(9601);
    Raklap::RaklapCimkeProc = nullptr;
    Raklap::AnyagutalvanyProc = nullptr;
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // 1 + 3 labels. The flagged ones carry a "!", so the first must lack it and the other three
    // must have it.
    EXPECT_EQ(cimkek.size(), 4);
    EXPECT_FALSE(cimkek.value(0).endsWith(QLatin1Char('!')));
    EXPECT_EQ(cimkek.mid(1).filter(QStringLiteral("!")).size(), 3);
    EXPECT_EQ(utalvany, 9601);
}

}  // namespace

}  // namespace test_meretek
