/*
 * Supplies the rich-text editors of the template window: the first is bound to the template's
 * szoveg field, the second to the caller's field. SablonszovegValasztas binds the caller's field
 * and sets the key, showing the form opens the templates, and Felvesz carries the chosen text over
 * by way of the clipboard.
 */
#include "ui/re_sablonszoveg.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/richedit.h"
#include "platform/gui/rtf.h"
#include "ui/framerichedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

TRE_SablonszovegForm::TRE_SablonszovegForm(QObject* AOwner) : TSablonszovegForm(AOwner)
{
    setObjectName(QStringLiteral("RE_SablonszovegForm"));
    RichEditFrame1 = new TRichEditFrame(this);
    RichEditFrame1->setObjectName(QStringLiteral("RichEditFrame1"));
    RichEditFrame2 = new TRichEditFrame(this);
    RichEditFrame2->setObjectName(QStringLiteral("RichEditFrame2"));
    RichEditFrame1->HidebbSablonok();
    RichEditFrame2->HidebbSablonok();
    EditorsLayout->addWidget(RichEditFrame1);
    EditorsLayout->addWidget(RichEditFrame2);
}

TRE_SablonszovegForm::~TRE_SablonszovegForm() = default;

void TRE_SablonszovegForm::BindTemplateEditor()
{
    RichEditFrame1->SetDataBinding(SzovegSource, QStringLiteral("szoveg"));
}

void TRE_SablonszovegForm::FocusTemplateEditor()
{
    RichEditFrame1->Editor->RichEdit()->setFocus();
}

QString TRE_SablonszovegForm::RovidSzoveg(const QString& Szoveg) const
{
    return rtf::PlainLines(Szoveg).join(u' ');
}

void TRE_SablonszovegForm::Felvesz()
{
    // A template still being edited is posted first, before its text is copied.
    kxdstools::PostIfEditing(q_Szoveg);
    QTextEdit* sablon = RichEditFrame1->Editor->RichEdit();
    QTextEdit* target = RichEditFrame2->Editor->RichEdit();
    sablon->selectAll();
    sablon->copy();
    // Moving to the end also drops any selection in the target, so the paste appends and replaces
    // nothing.
    QTextCursor c = target->textCursor();
    c.movePosition(QTextCursor::End);
    target->setTextCursor(c);
    target->paste();
    // Keeps the template from lingering on the clipboard; what was there before the copy is not
    // put back.
    QApplication::clipboard()->setText(QString());
    target->setFocus();
}

void TRE_SablonszovegForm::showEvent(QShowEvent* e)
{
    // The query has to be open before the base class fills the labels and groups the grid.
    SetSQL();
    TSablonszovegForm::showEvent(e);
}

namespace RE_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet)
{
    TRE_SablonszovegForm f;
    f.dsDataSource->SetDataSet(DataSet);
    f.RichEditFrame2->SetDataBinding(f.dsDataSource, FieldName);
    // Must be set before ShowModal, since SetSQL filters by it. New templates are stored under the
    // same lower-case key, so "Memo" and "memo" share one set.
    f.Mezo = Key.toLower();
    f.ShowModal();
}

}  // namespace RE_Sablonszoveg
