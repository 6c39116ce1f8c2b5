#pragma once
// The HTML editing window around the large editor frame, its pool of six
// reusable windows and the routines that edit, show and print an HTML text.

#include "framework/tervixformdevexunit.h"

class TNagyHTMLEditorFrame;
class QTextDocument;

class THTMLEditorForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit THTMLEditorForm(QObject* AOwner = nullptr);
    ~THTMLEditorForm() override;

    void SetSugoPanel(bool On);
    void SetEditMode(bool ReadOnly);
    // "@page {margin: m m m m}" added to the document's style sheet.
    static void AddMargo(int Margin, QTextDocument* Doc);
    // "Bezárás": OK when the changes are to be kept.
    void KilepesClick();

    TNagyHTMLEditorFrame* EditorFrame;
    QString FHTMLText, FSugoHTMLText;

protected:
    void showEvent(QShowEvent* e) override;
};

namespace HtmlEditor {

bool HTMLSzerkesztes(QString& Html, const QString& SugoHtml);
void HTMLMegtekintes(const QString& Html, const QString& SugoHtml);
void HTMLNyomtatas(const QString& Html);
THTMLEditorForm* AcquireEditorForm();
void ReleaseEditorForm(THTMLEditorForm* Form);
// Windows of the pool (for tests): how many slots hold one.
int PoolCount();

}  // namespace HtmlEditor
