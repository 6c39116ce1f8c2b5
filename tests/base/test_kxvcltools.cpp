// The VCL helper routines.
#include "base/kxvcltools.h"
#include "vclforms.h"

#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/gui/styles.h"
#include "tests/support/raised.h"

#include <QCoreApplication>
#include <QEvent>
#include <QCursor>
#include <QMenu>

#include <gtest/gtest.h>

namespace test_kxvcltools {

using tvxtest::RaisedMessage;

namespace {

using namespace kxvcltools;

TEST(kxvcltools, FindFormOfClass)
{
    std::unique_ptr<TVclTestForm, TFormDeleter> a(CreateForm<TVclTestForm>());
    EXPECT_EQ(FindFormOfClass(FormClass<TVclTestForm>(), true), a.get());
    std::unique_ptr<TVclDerivedForm, TFormDeleter> b(CreateForm<TVclDerivedForm>());
    EXPECT_EQ(FindFormsOfClass(FormClass<TVclTestForm>()), (TKXFormList{a.get(), b.get()}));
    EXPECT_EQ(FindFormOfClass(FormClass<TVclTestForm>(), false), a.get());
    EXPECT_EQ(RaisedMessage([&] { FindFormOfClass(FormClass<TVclTestForm>(), true); }),
              "Form class named \"TVclTestForm\" not found!");
    EXPECT_EQ(FindFormOfClass(FormClass<TVclOtherForm>(), false), nullptr);
    EXPECT_THROW(FindFormOfClass(FormClass<TVclOtherForm>(), true), Exception);

    TForm* made = GetOrCreateForm(FormClass<TVclOtherForm>(), true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(GetOrCreateForm(FormClass<TVclOtherForm>(), true), made);
    TForm* assigned = nullptr;
    AssignFormOfClass(FormClass<TVclOtherForm>(), assigned, true);
    EXPECT_EQ(assigned, made);
    made->Free();
}

}  // namespace
}  // namespace test_kxvcltools

namespace {

// A form whose showing fails, at file scope: the dialog script names its class.
class TFailingForm : public TForm {
    Q_OBJECT
public:
    explicit TFailingForm(QObject* owner) : TForm(owner)
    {
        OnShow = [](QObject*) { throw Exception(QStringLiteral("Nem mutatható")); };
    }
};

}  // namespace

namespace test_kxvcltools {
namespace {

using namespace kxvcltools;
using tvxtest::RaisedMessage;

TEST(kxvcltools, ShowModalFormFreesTheFormAlsoWhenShowingFails)
{
    const int before = Screen()->FormCount();
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TVclTestForm"), [](TForm* f) {
        qobject_cast<TVclTestForm*>(f)->ok->click();
        return f->ModalResult();
    });
    script.ExpectForm(QStringLiteral("TFailingForm"), TDialogScript::CloseBox);
    TForm* form = nullptr;
    EXPECT_EQ(ShowModalFormEx(form, FormClass<TVclTestForm>(), nullptr, false), mrOk);
    EXPECT_NE(form, nullptr);
    EXPECT_EQ(Screen()->FormCount(), before);

    TFormClass failing{&TForm::staticMetaObject,
                       [](QObject* o) -> TForm* { return CreateForm<TFailingForm>(o); }};
    EXPECT_THROW(ShowModalForm(failing, nullptr, true), Exception);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Screen()->FormCount(), before);
}

TEST(kxvcltools, PrepareFileDialog)
{
    struct Case {
        const char* name;
        QString fileName, filter, title, presetFile;
        QString wantExt, wantFilter, wantTitle, wantFile;
    };
    const Case cases[] = {
        {"file only", "report.xls", "", "", "", ".xls", "*.xls|*.xls|*.*|*.*", "Régi cím", "report.xls"},
        {"filter given", "a.csv", "CSV|*.csv", "Export", "", ".csv", "CSV|*.csv|*.*|*.*", "Export", "a.csv"},
        {"nothing", "", "", "", "", "", "*.*|*.*", "Régi cím", ""},
        {"dialog has a file", "b.txt", "", "", "régi.txt", ".txt", "*.txt|*.txt|*.*|*.*", "Régi cím", "régi.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSaveDialog d;
        d.Title = QStringLiteral("Régi cím");
        d.FileName = c.presetFile;
        PrepareFileDialog(d, c.fileName, c.filter, c.title);
        EXPECT_EQ(d.DefaultExt, c.wantExt);
        EXPECT_EQ(d.Filter, c.wantFilter);
        EXPECT_EQ(d.Title, c.wantTitle);
        EXPECT_EQ(d.FileName, c.wantFile);
    }
}

TEST(kxvcltools, SafeItemIndexAndFontTexts)
{
    const QStringList three{"a", "b", "c"};
    const std::pair<int, int> cases[] = {{2, 2}, {5, 0}, {-1, 0}, {0, 0}};
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(SafeItemIndex(three, in), out);
    }
    EXPECT_EQ(SafeItemIndex(QStringList(), 0), -1);

    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(true);
    f.setItalic(true);
    EXPECT_EQ(FontToText(f), "Arial 10 [BI]");
    EXPECT_EQ(FontStyleToLetters(fsStrikeOut | fsUnderline | fsBold | fsItalic), "BIUS");
    EXPECT_EQ(FontStyleToLetters(0), "");
}

TEST(kxvcltools, PopupPositionStaysOnTheScreen)
{
    const QRect g = Screen()->Monitors(0);
    QCursor::setPos(g.right() - 10, g.bottom() - 10);
    if (QCursor::pos() != QPoint(g.right() - 10, g.bottom() - 10))
        GTEST_SKIP() << "the platform does not move the cursor";
    EXPECT_EQ(GetPopupPosition(100, 50), QPoint(g.right() - 110, g.bottom() - 60));
    QCursor::setPos(g.left() + 10, g.top() + 10);
    EXPECT_EQ(GetPopupPosition(100, 50), QPoint(g.left() + 10, g.top() + 10));
}

TEST(kxvcltools, FocusVisibilityPicturesAndMessageBox)
{
    std::unique_ptr<TVclTestForm, TFormDeleter> f(CreateForm<TVclTestForm>());
    EXPECT_FALSE(SafeFocus(nullptr));
    EXPECT_FALSE(SafeFocus(f->edit));   // not shown yet
    f->Show();
    f->activateWindow();
    EXPECT_TRUE(SafeFocus(f->edit));
    f->edit->setEnabled(false);
    EXPECT_FALSE(SafeFocus(f->edit));
    SetControlsVisible({f->edit, f->ok}, false);
    EXPECT_TRUE(f->edit->isHidden());
    EXPECT_TRUE(f->ok->isHidden());

    EXPECT_TRUE(ControlToBitmap(nullptr).isNull());
    EXPECT_EQ(ControlToBitmap(f.get()).size(), f->size());

    QMenu menu;
    PopupMenuBelow(nullptr, &menu);
    PopupMenuBelow(f->ok, nullptr);
    EXPECT_FALSE(menu.isVisible());

    Application()->SetTitle(QStringLiteral("Tervix teszt"));
    TDialogScript script;
    QString caption;
    script.Expect(QStringLiteral("Egyszerű üzenet"), QStringLiteral("OK")).Inspect([&](const TDialogRequest& r) {
        caption = r.Caption;
    });
    AppMessageBox(QStringLiteral("Egyszerű üzenet"));
    EXPECT_EQ(caption, "Tervix teszt");
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_kxvcltools

#include "test_kxvcltools.moc"
