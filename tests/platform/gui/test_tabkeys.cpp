// Tab between the controls of a window: a memo and a grid pass it on,
// Ctrl+Tab moves inside them, and a cell being edited keeps its text.
#include "platform/gui/tabkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TabKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        FWindow = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(FWindow.get());
        FEdit = new QLineEdit(FWindow.get());
        FMemo = new QPlainTextEdit(FWindow.get());
        FGrid = new QTableWidget(2, 2, FWindow.get());
        FButton = new QPushButton(QStringLiteral("OK"), FWindow.get());
        for (QWidget* w : {static_cast<QWidget*>(FEdit), static_cast<QWidget*>(FMemo),
                           static_cast<QWidget*>(FGrid), static_cast<QWidget*>(FButton)})
            l->addWidget(w);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                FGrid->setItem(r, c, new QTableWidgetItem(QStringLiteral("x")));
        FWindow->show();
        FWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow.get()));
    }

    // A key as the user presses it: to the widget with the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, key, mods);
    }

    std::unique_ptr<QWidget> FWindow;
    QLineEdit* FEdit = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FButton = nullptr;
};

TEST_F(TabKeys, TabWalksThroughAMemoAndAGridAndComesRound)
{
    FEdit->setFocus();
    const QList<QWidget*> chain{FMemo, FGrid, FButton, FEdit};
    for (QWidget* expected : chain) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    EXPECT_TRUE(FMemo->toPlainText().isEmpty()) << "the memo typed no tab";
    for (QWidget* expected : {static_cast<QWidget*>(FButton), static_cast<QWidget*>(FGrid),
                              static_cast<QWidget*>(FMemo), static_cast<QWidget*>(FEdit)}) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

TEST_F(TabKeys, CtrlTabTypesATabInAMemoAndMovesToTheNextCellOfAGrid)
{
    FMemo->setFocus();
    FMemo->setPlainText(QStringLiteral("a"));
    FMemo->moveCursor(QTextCursor::End);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(FMemo->toPlainText(), QStringLiteral("a\t"));
    EXPECT_EQ(QApplication::focusWidget(), FMemo);

    FGrid->setFocus();
    FGrid->setCurrentCell(0, 0);
    Press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), FGrid);
    EXPECT_EQ(FGrid->currentRow(), 0);
    EXPECT_EQ(FGrid->currentColumn(), 1);
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(FGrid->currentColumn(), 0);
}

TEST_F(TabKeys, AMemoMarkedToTakeTabTypesIt)
{
    tabkeys::SetTakesTab(FMemo);
    FMemo->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FMemo->toPlainText(), QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), FMemo);
}

TEST_F(TabKeys, TabInACellBeingEditedKeepsTheTextAndLeavesTheGrid)
{
    FGrid->setFocus();
    FGrid->setCurrentCell(0, 0);
    FGrid->editItem(FGrid->item(0, 0));
    QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("új"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FGrid->item(0, 0)->text(), QStringLiteral("új"));
    EXPECT_EQ(QApplication::focusWidget(), FButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull()) << "the editor is closed";
}

// A grid whose cell keeps an editor open: Tab leaves the grid for the next
// control, not for the editor inside it; Shift+Tab goes back before it.
TEST_F(TabKeys, TabLeavesAGridPastTheEditorsItsCellsKeepOpen)
{
    FGrid->openPersistentEditor(FGrid->item(1, 1));
    QWidget* editor = FGrid->indexWidget(FGrid->model()->index(1, 1));
    ASSERT_NE(editor, nullptr);
    QWidget::setTabOrder(FGrid, editor);
    FGrid->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), FButton);
    FGrid->setFocus();
    Press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), FMemo);
}

}  // namespace
