// The Tolvenk cost-line dialog on the test server: OK stores the line,
// Cancel and an empty name store nothing, the mandatory comment asks; the
// grain-direction and cutting pickers.
#include "editions/tolvenk/tolvenkmuvelet.h"
#include "editions/tolvenk/tolvenkvalasztok.h"

#include "platform/db/clientdataset.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace test_tolvenkmuvelet {

namespace {

// Drives the cost-line dialog and two pickers, then looks at what they stored or returned. The
// fixture keeps one query, Sorok, on the lines of part 11; UjSor appends a line there that the
// dialog then stores or drops. Modal forms are answered by a TDialogScript, whose handlers must be
// registered before the call that opens the form, as that call returns only once the form has
// closed. The tests of closing and of the keys build the form themselves, tie its Source to Sorok,
// and end by untying it and cancelling the line.
class TolvenkMuveletDialog : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{1};
    tvxtest::TKonstansScope FKonstans;

    void SetUp() override
    {
        Db().Exec(QStringLiteral("truncate munka, ktg cascade;"
                                 "insert into munka (kod, pld) values (1, 100);"
                                 "insert into tag (kod, munka) values (11, 1);"
                                 "insert into ktg (kod, nev, kotelezo) values (5, 'Stancolás', true);"));
        Sorok.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tagktg where kod=:kod order by id"), true,
                                      QStringLiteral("id"), QStringLiteral("tagktg_id_seq")));
        Sorok->ParamByName(QStringLiteral("kod"))->SetAsInteger(11);
        Sorok->Open();
    }
    // A new line with the caller's defaults, not yet posted.
    void UjSor()
    {
        Sorok->Append();
        Sorok->FieldByName(QStringLiteral("kod"))->SetAsInteger(11);
        // No row of ktg has the code -1, so a new line has no known cost type and needs no comment
        // until a test sets 5.
        Sorok->FieldByName(QStringLiteral("ktg"))->SetAsInteger(-1);
        Sorok->FieldByName(QStringLiteral("tipus"))->SetAsInteger(3);
    }
    // Counts in the database rather than in Sorok, so a line appended but not posted is left out.
    static int Darab() { return Db().QueryValue(QStringLiteral("select count(*) from tagktg")).toInt(); }
    std::unique_ptr<TTervixQuery> Sorok;
};

// Sets the name in the dialog and closes it with the given result.
std::function<TModalResult(TForm*)> Valasz(const QString& Nev, TModalResult Eredmeny)
{
    // Captures copies, because the handler runs after Valasz has returned.
    return [=](TForm* f) {
        auto* d = qobject_cast<TTolvenkMuveletForm*>(f);
        // EXPECT, not ASSERT: a failing ASSERT returns without a value, which a lambda with a
        // modal result cannot do. The test for null below keeps a wrong form from being
        // dereferenced.
        EXPECT_NE(d, nullptr);
        if (d)
            d->Source->DataSet()->FieldByName(QStringLiteral("nev"))->SetAsString(Nev);
        return Eredmeny;
    };
}

TEST_F(TolvenkMuveletDialog, NewLineIsStoredOnlyOnOkWithAName)
{
    const struct {
        const char* Nev;
        TModalResult Eredmeny;
        bool Tarolva;
    } esetek[] = {{"Hajtás", mrOk, true}, {"Hajtás", mrCancel, false}, {"", mrOk, false}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::string(e.Nev) + (e.Eredmeny == mrOk ? " OK" : " Mégsem"));
        // The first case leaves a row behind, so each case compares with the count taken just
        // before it.
        const int elotte = Darab();
        UjSor();
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TTolvenkMuveletForm"), Valasz(QString::fromUtf8(e.Nev), e.Eredmeny));
        EXPECT_EQ(TolvenkMuvelet::TolvenkMuveletSzerkeszt(Sorok.get()), e.Tarolva);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(Darab(), elotte + (e.Tarolva ? 1 : 0));
        // Stored or not, no line may be left open, or the next UjSor would start on top of it.
        EXPECT_EQ(Sorok->State(), dsBrowse);
    }
    // An existing line keeps its old values on Cancel.
    Sorok->First();
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTolvenkMuveletForm"), Valasz(QStringLiteral("Más"), mrCancel));
    EXPECT_FALSE(TolvenkMuvelet::TolvenkMuveletSzerkeszt(Sorok.get()));
    // The aggregate lists every row, so a lone "Hajtás" shows both that the edit was dropped and
    // that the two refused cases of the loop left nothing.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(nev, ',') from tagktg")), QString::fromUtf8("Hajtás"));
}

TEST_F(TolvenkMuveletDialog, MandatoryCommentAsksBeforeClosing)
{
    UjSor();
    Sorok->FieldByName(QStringLiteral("ktg"))->SetAsInteger(5);
    std::unique_ptr<TTolvenkMuveletForm> f(CreateForm<TTolvenkMuveletForm>(nullptr));
    f->Source->SetDataSet(Sorok.get());
    {
        TDialogScript script;
        script.Expect(QString::fromUtf8("A megjegyzés kitöltése kötelező! Bezárja az ablakot?"), QStringLiteral("Nem"));
        EXPECT_FALSE(f->CloseQuery());
        // The first answer changed nothing in the line, so the same question comes again; this
        // time the answer lets the form close.
        script.Expect(QString::fromUtf8("A megjegyzés kitöltése kötelező!"), QStringLiteral("Igen"));
        EXPECT_TRUE(f->CloseQuery());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // With a comment, or without a known cost type, it does not ask.
    TDialogScript csend;
    Sorok->FieldByName(QStringLiteral("leiras"))->SetAsString(QStringLiteral("kör alakú"));
    EXPECT_TRUE(f->CloseQuery());
    Sorok->FieldByName(QStringLiteral("leiras"))->SetAsString(QString());
    // The comment is empty again, but now the cost type is unknown: each of the two conditions for
    // the question is lifted on its own.
    Sorok->FieldByName(QStringLiteral("ktg"))->SetAsInteger(-1);
    EXPECT_TRUE(f->CloseQuery());
    EXPECT_TRUE(csend.Ok()) << csend.Report().toStdString();
    f->Source->SetDataSet(nullptr);
    Sorok->Cancel();
}

TEST_F(TolvenkMuveletDialog, EnterAndTheArrowsMoveBetweenTheFields)
{
    UjSor();
    Sorok->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8("Hajtás"));
    Sorok->FieldByName(QStringLiteral("muvelet"))->SetAsInteger(3);
    std::unique_ptr<TTolvenkMuveletForm> f(CreateForm<TTolvenkMuveletForm>(nullptr));
    f->Source->SetDataSet(Sorok.get());
    f->KtgTipusSource->SetDataSet(TolvenkMuvelet::KtgTipusok());
    f->Show();
    // The focus may sit on an inner widget, such as the line edit of edNev, so a descendant counts
    // as the field itself.
    auto itt = [&](QWidget* w) {
        QWidget* fw = f->focusWidget();
        return fw && (fw == w || w->isAncestorOf(fw));
    };
    QLineEdit* nev = f->edNev->LineEdit();
    // On show: the name, the caret after its last character.
    ASSERT_TRUE(itt(f->edNev));
    EXPECT_EQ(nev->cursorPosition(), 6);
    // Each step starts where the one before it ended, so the order of the rows matters. "Hajtás"
    // has six characters: Left takes the caret from 6 to 5 and stays in the name, Right brings it
    // back to 6, and the next Right leaves for the combo.
    const struct {
        const char* Lepes;
        Qt::Key Key;
        Qt::KeyboardModifiers Mod;
        QWidget* Vart;
    } lepesek[] = {
        {"Left inside the name", Qt::Key_Left, {}, f->edNev},
        {"Right back to the end", Qt::Key_Right, {}, f->edNev},
        {"Right at the end", Qt::Key_Right, {}, f->cbMuvelet},
        {"Left on the combo, whatever its caret", Qt::Key_Left, {}, f->edNev},
        {"Enter", Qt::Key_Return, {}, f->cbMuvelet},
        {"Enter on the combo", Qt::Key_Return, {}, f->edLeiras},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, f->cbMuvelet},
        {"Right on the combo", Qt::Key_Right, {}, f->edLeiras},
        {"Left at the start of an empty edit", Qt::Key_Left, {}, f->cbMuvelet},
        {"Right", Qt::Key_Right, {}, f->edLeiras},
        {"Right at the end of an empty edit", Qt::Key_Right, {}, f->chkTaskan},
        {"Right on a check box", Qt::Key_Right, {}, f->chkLevelre},
        {"Left on a check box", Qt::Key_Left, {}, f->chkTaskan},
        {"Space on a check box ticks it", Qt::Key_Space, {}, f->chkTaskan},
        {"Enter on a check box", Qt::Key_Return, {}, f->chkLevelre},
    };
    for (const auto& l : lepesek) {
        SCOPED_TRACE(l.Lepes);
        QTest::keyClick(f->focusWidget(), l.Key, l.Mod);
        EXPECT_TRUE(itt(l.Vart)) << (f->focusWidget() ? f->focusWidget()->objectName().toStdString() : "none");
        // After a miss the later steps would start from the wrong field and fail without telling
        // anything new.
        if (!itt(l.Vart))
            break;
        // One side is made a std::string because == on two char pointers compares addresses, not
        // text.
        if (l.Lepes == std::string("Left inside the name")) {
            EXPECT_EQ(nev->cursorPosition(), 5);
        }
    }
    EXPECT_TRUE(f->chkTaskan->isChecked());
    // The tick has to reach the field at once, while the line is still not posted.
    EXPECT_TRUE(Sorok->FieldByName(QStringLiteral("taskan"))->AsBoolean());
    // From the last field Enter reaches OK, and on OK it presses it.
    f->edPlusar->LineEdit()->setFocus();
    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    // The first Enter moves the focus to the button; the second, pressed on it, sets the modal
    // result.
    EXPECT_EQ(f->focusWidget(), f->btnOK);
    QTest::keyClick(f->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f->ModalResult(), mrOk);
    f->Source->SetDataSet(nullptr);
    Sorok->Cancel();
}

TEST_F(TolvenkMuveletDialog, QuantityTypesOfTheEdition)
{
    TClientDataSet* t = TolvenkMuvelet::KtgTipusok();
    EXPECT_EQ(t->RecordCount(), 22);
    EXPECT_FALSE(t->Locate(QStringLiteral("kod"), 10, {}));
    // ASSERT, because the lines below read the row that Locate has moved to.
    ASSERT_TRUE(t->Locate(QStringLiteral("kod"), 23, {}));
    EXPECT_EQ(t->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("fejben cm2"));
    EXPECT_EQ(t->FieldByName(QStringLiteral("nev"))->DisplayLabel(), QString::fromUtf8("Megnevezés"));
}

TEST(TolvenkValasztok, GrainDirectionStartsOnMindegy)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TSzIranyForm"), [](TForm* f) {
        auto* d = qobject_cast<TSzIranyForm*>(f);
        EXPECT_EQ(d->Irany(), QStringLiteral("Mindegy"));
        d->lbIrany->setCurrentRow(1);
        return mrOk;
    });
    EXPECT_EQ(TolvenkValasztok::SzalIranyValasztas(), QStringLiteral("Kereszt"));
    script.ExpectForm(QStringLiteral("TSzIranyForm"), TDialogScript::CloseBox);
    EXPECT_EQ(TolvenkValasztok::SzalIranyValasztas(), QString());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST(TolvenkValasztok, CutPickerWritesTheChosenCutIntoThePart)
{
    std::unique_ptr<TinplaceVagasForm> f(CreateForm<TinplaceVagasForm>(nullptr));
    f->LoadVagas(700, 1000);
    EXPECT_EQ(f->Vagasok->RecordCount(), 11);
    // The list opens on the cut into 2, although it has a row for each of the 11 cuts.
    EXPECT_EQ(f->Vagasok->FieldByName(QStringLiteral("vagas"))->AsInteger(), 2);
    TClientDataSet tag;
    for (const char* m : {"vagas", "vagottx", "vagotty"})
        tag.FieldDefs().Add(QLatin1String(m), ftInteger);
    tag.CreateDataSet();
    tag.Append();
    tag.Post();
    f->ActiveDs = &tag;
    // The second row of 12: 173 x 331.
    ASSERT_TRUE(f->Vagasok->Locate(QStringLiteral("vagottx"), 173, {}));
    int key = Qt::Key_Return;
    f->KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(f->ModalResult(), mrOk);
    // Two rows cut the sheet into 12, 231 x 248 and 173 x 331, so the count alone does not tell
    // which was taken; the sides do.
    EXPECT_EQ(tag.FieldByName(QStringLiteral("vagas"))->AsInteger(), 12);
    EXPECT_EQ(tag.FieldByName(QStringLiteral("vagottx"))->AsInteger(), 173);
    EXPECT_EQ(tag.FieldByName(QStringLiteral("vagotty"))->AsInteger(), 331);
    // A new parent sheet empties the list first.
    f->LoadVagas(500, 700);
    // Rows added to the old ones would make 22.
    EXPECT_EQ(f->Vagasok->RecordCount(), 11);
}

}  // namespace

}  // namespace test_tolvenkmuvelet
