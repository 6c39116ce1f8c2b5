#pragma once
// The large HTML editor frame on Qt's rich-text editor: two toolbars, image
// and link dialogs, image menu, source editing, print, preview, PDF export,
// zoom, highlight, tag navigator and an optional read-only help panel.

#include "platform/gui/forms.h"
#include "ui_framenagyhtmleditor.h"

#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSplitter;
class QTextEdit;
class QToolBar;
class QToolButton;

// The memo entry the source editing runs in.
class TfrmGetMemoValue : public TForm {
    Q_OBJECT
public:
    explicit TfrmGetMemoValue(QObject* owner = nullptr);
    QLabel* lblPrompt;
    QPlainTextEdit* Memo;
};

namespace frmGetValue {

// True and the new text after OK.
bool GetMemoValue(const QString& Caption, const QString& Prompt, QString& Value, bool AllowEmpty, bool WordWrap);

}  // namespace frmGetValue

class TNagyHTMLEditorFrame : public QWidget, public Ui::TNagyHTMLEditorFrame {
    Q_OBJECT
public:
    explicit TNagyHTMLEditorFrame(QWidget* parent = nullptr);
    ~TNagyHTMLEditorFrame() override;

    void LoadHTMLs(const QString& HtmlText, const QString& SugoHtmlText);
    void SavePDFbe(const QString& FileName);
    void SetSugoPanel(bool On);
    void SetEditorCombos(bool Enabled);

    // The document as HTML.
    QString OuterHTML() const;
    // Handlers.
    void ForrasSzerkesztesClick();
    void LinkSzerkesztesClick();
    void KepBeillesztesClick();
    void NyomtatasiKepClick();
    void PdfExportClick();
    void InsertSnippet(const QString& Html);
    void HeaderClick(int Level);           // 0 "Normál", 1..5 "Header N"
    void ListStyleClick(int Index);        // of ListStyleMemo
    void ImageAlignClick(int Position);    // 0 inline, 1 left, 2 right
    void ImageDeleteClick();
    void Kiemeles(const QString& Text);
    void InsertTable(int Rows, int Cols);
    void CaretMoved();
    // Link rules of the link action, with the dialog's answer.
    void ApplyLink(const QString& Url, const QString& Title, const QString& Target);
    // The header button's caption for the caret.
    QString HeaderCaption() const;
    // Tag path from the root to the caret ("html > body > p > b").
    QString TagPath() const;
    bool ListStyleEnabled() const;

    QAction *acNew, *acOpen, *acSave, *acSaveAs, *acPdfExport, *acNyomtatasiKep, *acNyomtatas, *acForras;
    QString FHTMLText, FSugoHTMLText;
    QTextCharFormat ImageElement;
    int ImagePosition = -1;
    const QStringList ListStyleMemo{QStringLiteral("Decimal"), QStringLiteral("Lower Alpha"),
                                    QStringLiteral("Upper Alpha"), QStringLiteral("Lower Roman"),
                                    QStringLiteral("Upper Roman")};
    // Raised after a link action.
    std::function<void()> OnAfterAction;

private:
    void ImageMenu(const QPoint& pos);
};
