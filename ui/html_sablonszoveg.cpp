/*
 * Lets the user pick a stored HTML template and add it to a field of the caller's data set. One
 * editor frame shows the templates of q_Szoveg, the other the target field. SablonszovegValasztas
 * binds the target, loads the templates, turns plain-text ones into HTML and runs the form
 * modally; Felvesz then merges the current template into the target.
 */
#include "ui/html_sablonszoveg.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/framedbhtmleditor.h"

#include <QTextEdit>
#include <QVBoxLayout>

using TervixUtils::HTMLTorzsTisztitas;
using TervixUtils::HTMLbolSzoveg;
using TervixUtils::IsHTMLSzoveg;
using TervixUtils::MezoSzovegHTMLbe;

THTML_SablonszovegForm::THTML_SablonszovegForm(QObject* AOwner) : TSablonszovegForm(AOwner)
{
    setObjectName(QStringLiteral("HTML_SablonszovegForm"));
    DBHtmlEditorFrame2 = new TDBHtmlEditorFrame(this);
    DBHtmlEditorFrame1 = new TDBHtmlEditorFrame(this);
    DBHtmlEditorFrame2->HidebbSablonok();
    DBHtmlEditorFrame1->HidebbSablonok();
    EditorsLayout->addWidget(DBHtmlEditorFrame2);
    EditorsLayout->addWidget(DBHtmlEditorFrame1);
}

THTML_SablonszovegForm::~THTML_SablonszovegForm() = default;

void THTML_SablonszovegForm::BindTemplateEditor()
{
    DBHtmlEditorFrame2->SetDataBinding(SzovegSource, QStringLiteral("szoveg"));
}

void THTML_SablonszovegForm::FocusTemplateEditor()
{
    DBHtmlEditorFrame2->HtmlEditor->setFocus();
}

QString THTML_SablonszovegForm::RovidSzoveg(const QString& Szoveg) const
{
    return HTMLbolSzoveg(Szoveg);
}

// Walks all rows and stores the converted ones at once, so merely opening the form can change
// template records. Empty texts stay empty. The cursor ends on the first row.
void THTML_SablonszovegForm::CheckMemoHTMLe()
{
    q_Szoveg->First();
    while (!q_Szoveg->Eof()) {
        TField* f = q_Szoveg->FieldByName(QStringLiteral("szoveg"));
        const QString t = f->AsString();
        if (!t.isEmpty() && !IsHTMLSzoveg(t)) {
            q_Szoveg->Edit();
            f->SetAsString(QStringLiteral("<P>") + MezoSzovegHTMLbe(f, true, QString()) + QStringLiteral("</P>"));
            q_Szoveg->Post();
        }
        q_Szoveg->Next();
    }
    q_Szoveg->First();
}

void THTML_SablonszovegForm::Felvesz()
{
    // An edit still pending in the template is posted first, so the inserted text includes it.
    kxdstools::PostIfEditing(q_Szoveg);
    TDataSet* ds = dsDataSource->DataSet();
    if (!ds || !q_Szoveg->Active() || q_Szoveg->Eof())
        return;
    TField* target = ds->FieldByName(DBHtmlEditorFrame1->DataField());
    const QString targetHtml = target->AsString();
    const QString sablon = HTMLTorzsTisztitas(q_Szoveg->FieldByName(QStringLiteral("szoveg"))->AsString());
    // Emptiness is judged on the text without markup: a target holding just empty tags is
    // replaced, not appended to.
    const QString plain = HTMLbolSzoveg(targetHtml).trimmed();
    // A data set already in edit or insert state keeps it; the change is not posted here.
    if (ds->State() == dsBrowse)
        ds->Edit();
    if (!plain.isEmpty())
        target->SetAsString(QStringLiteral("<BODY>") + HTMLTorzsTisztitas(targetHtml) + u'\r' + sablon +
                            QStringLiteral("</BODY>"));
    else
        target->SetAsString(QStringLiteral("<BODY>") + sablon + QStringLiteral("</BODY>"));
    // The field was written directly, so the editor is reloaded from it.
    DBHtmlEditorFrame1->LoadFromField();
}

namespace HTML_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet)
{
    THTML_SablonszovegForm f;
    f.dsDataSource->SetDataSet(DataSet);
    f.DBHtmlEditorFrame1->SetDataBinding(f.dsDataSource, FieldName);
    f.Mezo = Key.toLower();
    f.SetSQL();
    f.CheckMemoHTMLe();
    f.ShowModal();
}

}  // namespace HTML_Sablonszoveg
