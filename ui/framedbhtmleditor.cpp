/*
 * Keeps an HTML editor and a data set field in step in both directions. Typing goes through the
 * textChanged handler into the field, while data changes, template choice and the large editor's
 * result come back through LoadFromField. Both directions share FLoading, which stops one from
 * setting off the other.
 */
#include "ui/framedbhtmleditor.h"

#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/html_sablonszoveg.h"

#include <QAction>
#include <QTextEdit>

TDBHtmlEditorFrame::TDBHtmlEditorFrame(QWidget* parent) : THtmlEditorFrame(parent)
{
    setObjectName(QStringLiteral("DBHtmlEditorFrame"));
    acSablonok->setVisible(true);
    connect(acSablonok, &QAction::triggered, this, &TDBHtmlEditorFrame::SablonokClick);
    connect(HtmlEditor, &QTextEdit::textChanged, this, [this] {
        TField* f = Field();
        // An unmodified document means the text came from a load and not from the user.
        if (FLoading || !f || !HtmlEditor->document()->isModified())
            return;
        // Writing the field can raise OnDataChange; without the flag that would reload the editor
        // and lose the caret while typing.
        FLoading = true;
        if (FDataSource->DataSet()->State() == dsBrowse)
            FDataSource->DataSet()->Edit();
        f->SetAsString(HtmlEditor->toHtml());
        FLoading = false;
    });
}

TDBHtmlEditorFrame::~TDBHtmlEditorFrame() = default;

void TDBHtmlEditorFrame::SetDataBinding(TDataSource* DataSource, const QString& DataField)
{
    FDataSource = DataSource;
    FDataField = DataField;
    if (FDataSource)
        FDataSource->OnDataChange = [this](TDataSource*, TField* f) {
            // A notification without a field reloads as well; one for a different field is
            // ignored.
            if (!f || f == Field())
                LoadFromField();
        };
    LoadFromField();
}

TField* TDBHtmlEditorFrame::Field() const
{
    if (!FDataSource || !FDataSource->DataSet() || !FDataSource->DataSet()->Active() || FDataField.isEmpty())
        return nullptr;
    return FDataSource->DataSet()->FindField(FDataField);
}

void TDBHtmlEditorFrame::LoadFromField()
{
    if (FLoading)
        return;
    FLoading = true;
    TField* f = Field();
    HtmlEditor->setHtml(f ? f->AsString() : QString());
    // Must follow setHtml, so that the next textChanged with the flag set is a real edit.
    HtmlEditor->document()->setModified(false);
    FLoading = false;
}

void TDBHtmlEditorFrame::HidebbSablonok()
{
    acSablonok->setVisible(false);
}

QString TDBHtmlEditorFrame::SablonKulcs() const
{
    // With Tablanev "Cikk" and field "Leiras" the key is "cikk.leiras".
    QString table = Tablanev;
    if (table.isEmpty() && FDataSource && FDataSource->DataSet())
        table = FDataSource->DataSet()->Name();
    return (table + u'.' + FDataField).toLower();
}

void TDBHtmlEditorFrame::SablonokClick()
{
    if (!FDataSource || !FDataSource->DataSet())
        return;
    TDataSet* ds = FDataSource->DataSet();
    if (ds->State() == dsBrowse)
        ds->Edit();
    HTML_Sablonszoveg::SablonszovegValasztas(SablonKulcs(), FDataField, ds);
    // Shows whatever the field holds after the choice.
    LoadFromField();
}

void TDBHtmlEditorFrame::StoreEditedText(const QString& Html)
{
    TField* f = Field();
    if (!f)
        return;
    if (FDataSource->DataSet()->State() == dsBrowse)
        FDataSource->DataSet()->Edit();
    f->SetAsString(Html);
    LoadFromField();
}
