#pragma once
// The compact HTML editor frame around a plain editor: one toolbar with the
// character styles, alignment, bullets, pasted pictures, links, headers,
// fonts and "Szerkesztő", which opens the large editor.

#include <QWidget>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextEdit;
class QToolBar;
class QToolButton;

class THtmlEditorFrame : public QWidget {
    Q_OBJECT
public:
    explicit THtmlEditorFrame(QWidget* parent = nullptr);
    ~THtmlEditorFrame() override;

    QTextEdit* HtmlEditor;
    QToolBar* Beallitasok;
    QToolButton* HeaderButton;
    QFontComboBox* FontCombo;
    QComboBox* SizeCombo;
    QAction* acSzerkeszto;
    QAction* acSablonok;
    QString HeaderCaption() const;
    // "Szerkesztő": the text edited in the large window.
    void SzerkesztoClick();

protected:
    // After the large editor's OK: the new text.
    virtual void StoreEditedText(const QString& Html);
};
