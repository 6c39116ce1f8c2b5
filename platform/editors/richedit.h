#pragma once
// The rich edit of the component pack: formatted text kept as RTF. Its edit
// value is the RTF text (null when empty); text that is not RTF is shown as
// plain text. Every change by the user is written back as RTF.

#include "platform/editors/editors.h"

class QTextEdit;

class TcxRichEdit : public TcxCustomEdit {
    Q_OBJECT
public:
    explicit TcxRichEdit(QWidget* parent = nullptr);
    // The plain text shown.
    QString Text() const override;
    QTextEdit* RichEdit() const { return FEdit; }

protected:
    void DisplayValue(const QVariant& value) override;
    void ReadOnlyChanged() override;

private:
    QTextEdit* FEdit;
    QString FShown;   // the RTF the editor holds
    bool FShowing = false;
};
class TcxDBRichEdit : public TcxRichEdit {
    Q_OBJECT
public:
    using TcxRichEdit::TcxRichEdit;
};
