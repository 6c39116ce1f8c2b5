/*
 * Converts between an RTF edit value and a QTextDocument: user changes go out through
 * ChangeEditValue and values come in through DisplayValue, while FShown and FShowing keep the two
 * directions from feeding each other.
 */
#include "platform/editors/richedit.h"

#include "platform/gui/rtf.h"

#include <QTextDocument>
#include <QTextEdit>

TcxRichEdit::TcxRichEdit(QWidget* parent) : TcxCustomEdit(parent), FEdit(new QTextEdit(this))
{
    SetInnerControl(FEdit);
    FEdit->setAcceptRichText(true);
    FEdit->viewport()->installEventFilter(this);
    connect(FEdit->document(), &QTextDocument::contentsChanged, this, [this] {
        if (FShowing)
            return;
        // FShown is set before ChangeEditValue, so the same value coming back through DisplayValue
        // matches it and does not reload the document under the user's cursor.
        FShown = FEdit->document()->isEmpty() ? QString() : rtf::WriteRtf(FEdit->document());
        ChangeEditValue(FShown.isEmpty() ? QVariant() : QVariant(FShown));
    });
}

QString TcxRichEdit::Text() const { return FEdit->toPlainText(); }

void TcxRichEdit::DisplayValue(const QVariant& value)
{
    const QString text = value.isNull() ? QString() : value.toString();
    if (text == FShown && !(text.isEmpty() && !FEdit->document()->isEmpty()))
        return;
    FShowing = true;
    FShown = text;
    if (text.isEmpty())
        FEdit->clear();
    else
        rtf::ReadRtf(text, FEdit->document());
    FShowing = false;
}

void TcxRichEdit::ReadOnlyChanged() { FEdit->setReadOnly(ReadOnly()); }
