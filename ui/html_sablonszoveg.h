#pragma once
// Template texts of HTML memo fields: kept per field, grouped by label and
// inserted into the field being edited.

#include "ui/sablonszovegform.h"

class TDataSet;
class TDBHtmlEditorFrame;

class THTML_SablonszovegForm : public TSablonszovegForm {
    Q_OBJECT
public:
    explicit THTML_SablonszovegForm(QObject* AOwner = nullptr);
    ~THTML_SablonszovegForm() override;

    void Felvesz() override;
    void CheckMemoHTMLe();

    TDBHtmlEditorFrame* DBHtmlEditorFrame2;   // the template
    TDBHtmlEditorFrame* DBHtmlEditorFrame1;   // the caller's field

protected:
    void BindTemplateEditor() override;
    void FocusTemplateEditor() override;
    QString RovidSzoveg(const QString& Szoveg) const override;
};

namespace HTML_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet);

}  // namespace HTML_Sablonszoveg
