/*
 * Lets the user edit or view an HTML text in a modal window and prints one without showing a
 * window. Each routine borrows a window from a shared pool, hands it the texts and gives it back.
 * The texts wait in FHTMLText and FSugoHTMLText and reach the editor only when the window is
 * shown, so they must be set before ShowModal. The modal result tells the edit routine whether to
 * read the changed HTML back.
 */
#include "ui/htmleditor.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "ui/framenagyhtmleditor.h"
#include "platform/core/restoreguard.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

THTMLEditorForm::THTMLEditorForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("HTMLEditorForm"));
    SetCaption(QStringLiteral("Tervix HTML Szerkesztő"));
    resize(1214, 735);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    EditorFrame = new TNagyHTMLEditorFrame(this);
    EditorFrame->setObjectName(QStringLiteral("EditorFrame"));
    l->addWidget(EditorFrame);
    EditorFrame->acNew->setVisible(false);
    EditorFrame->acSave->setVisible(false);
    EditorFrame->SugoPanel->setReadOnly(true);
    connect(EditorFrame->btnKilepes, &QPushButton::clicked, this, &THTMLEditorForm::KilepesClick);
}

THTMLEditorForm::~THTMLEditorForm() = default;

// Loading on show replaces whatever a reused window held from its last job. The modified flag is
// cleared after loading, so that KilepesClick asks about the user's own changes and not about the
// load.
void THTMLEditorForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    EditorFrame->LoadHTMLs(FHTMLText, FSugoHTMLText);
    EditorFrame->E->document()->setModified(false);
}

void THTMLEditorForm::SetSugoPanel(bool On)
{
    EditorFrame->SetSugoPanel(On);
}

// A pooled window keeps the mode of its last use, so each setting is written in both directions
// and callers set the mode before every showing. A cursor width of 0 hides the caret in view mode.
void THTMLEditorForm::SetEditMode(bool ReadOnly)
{
    const bool editing = !ReadOnly;
    EditorFrame->FormatBar->setVisible(editing);
    EditorFrame->HtTagNavigator1->setVisible(editing);
    EditorFrame->g_font_allitas->setVisible(editing);
    EditorFrame->E->setReadOnly(ReadOnly);
    EditorFrame->acOpen->setVisible(editing);
    EditorFrame->E->setCursorWidth(editing ? 1 : 0);
    // The link action is found by its visible text; if that label changes in the frame, the action
    // stays enabled in view mode.
    for (QAction* a : EditorFrame->MainBar->actions())
        if (a->text() == u"Link szerkesztése")
            a->setEnabled(editing);
}

void THTMLEditorForm::AddMargo(int Margin, QTextDocument* Doc)
{
    // One arg call fills all four %1 marks: Margin 10 gives "@page {margin: 10 10 10 10}". Qt
    // applies a default style sheet only to HTML set afterwards, so call this before setHtml.
    Doc->setDefaultStyleSheet(Doc->defaultStyleSheet() + QStringLiteral("@page {margin: ") +
                              QStringLiteral("%1 %1 %1 %1").arg(Margin) + QStringLiteral("}"));
}

void THTMLEditorForm::KilepesClick()
{
    // The question appears only for a modified document. Without changes, or on a no, the result
    // is mrCancel and the caller's text stays as it was.
    if (EditorFrame->E->document()->isModified() &&
        frmTervixMsgDialog::TervixQuestion(QStringLiteral("Elmenti a változtatásokat?")))
        SetModalResult(mrOk);
    else
        SetModalResult(mrCancel);
}

namespace HtmlEditor {

namespace {

// QPointer turns null when its window is deleted elsewhere, which frees the slot for a new window.
std::array<QPointer<THTMLEditorForm>, 6>& Pool()
{
    static std::array<QPointer<THTMLEditorForm>, 6> pool;
    return pool;
}

}  // namespace

int PoolCount()
{
    int n = 0;
    for (const auto& f : Pool())
        n += f ? 1 : 0;
    return n;
}

THTMLEditorForm* AcquireEditorForm()
{
    // A hidden window counts as free and a visible one as busy. With six visible windows the
    // seventh request gets a window outside the pool, which ReleaseEditorForm deletes.
    for (const auto& f : Pool())
        if (f && !f->isVisible())
            return f;
    for (auto& f : Pool())
        if (!f) {
            // The program frees pooled windows before the widgets go down.
            f = new THTMLEditorForm(nullptr);
            Application()->OwnForm(f);
            return f;
        }
    return new THTMLEditorForm(nullptr);
}

void ReleaseEditorForm(THTMLEditorForm* Form)
{
    for (const auto& f : Pool())
        if (f == Form)
            return;
    delete Form;
}

bool HTMLSzerkesztes(QString& Html, const QString& SugoHtml)
{
    TervixNaplo::Naploz(QStringLiteral("HTML szerkesztés kezdete."));
    THTMLEditorForm* f = AcquireEditorForm();
    bool ok = false;
    {
        // The guard gives the window back on leaving the block, also when an exception ends it.
        // OuterHTML has to be read inside the block, since a window outside the pool is gone after
        // it.
        const TRestoreGuard release([f] { ReleaseEditorForm(f); });
        f->SetEditMode(false);
        f->FHTMLText = Html;
        f->FSugoHTMLText = SugoHtml;
        f->SetSugoPanel(!SugoHtml.isEmpty());
        if (f->ShowModal() == mrOk) {
            Html = f->EditorFrame->OuterHTML();
            ok = true;
        }
    }
    TervixNaplo::Naploz(QStringLiteral("HTML szerkesztés vége."));
    return ok;
}

void HTMLMegtekintes(const QString& Html, const QString& SugoHtml)
{
    TervixNaplo::Naploz(QStringLiteral("HTML megtekintés kezdete."));
    TervixNaplo::Naploz(QStringLiteral("Létrehozás."));
    THTMLEditorForm* f = AcquireEditorForm();
    {
        const TRestoreGuard release([f] {
            TervixNaplo::Naploz(QStringLiteral("Ablak megsemmisítése."));
            ReleaseEditorForm(f);
        });
        TervixNaplo::Naploz(QStringLiteral("Gombok kikapcsolása."));
        f->SetEditMode(true);
        TervixNaplo::Naploz(QStringLiteral("HTML beállítása."));
        f->FHTMLText = Html;
        TervixNaplo::Naploz(QStringLiteral("Súgó panel beállítása."));
        f->SetSugoPanel(!SugoHtml.isEmpty());
        TervixNaplo::Naploz(QStringLiteral("Súgó szöveg."));
        f->FSugoHTMLText = SugoHtml;
        TervixNaplo::Naploz(QStringLiteral("Ablak megjelenítés kezdete."));
        f->ShowModal();
        TervixNaplo::Naploz(QStringLiteral("Ablak megjelenítés véget ért."));
    }
    TervixNaplo::Naploz(QStringLiteral("HTML megtekintés vége."));
}

void HTMLNyomtatas(const QString& Html)
{
    THTMLEditorForm* f = AcquireEditorForm();
    // The window is never shown here, so showEvent does not load the text and it goes straight
    // into the editor.
    f->EditorFrame->E->setHtml(Html);
    QPrinter p;
    f->EditorFrame->E->print(&p);
    ReleaseEditorForm(f);
}

}  // namespace HtmlEditor
