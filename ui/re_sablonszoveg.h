#pragma once
// Template texts of rich-text (RTF) memo fields: kept per field, grouped by
// label and inserted into the field being edited.

#include "ui/sablonszovegform.h"

class TDataSet;
class TRichEditFrame;

class TRE_SablonszovegForm : public TSablonszovegForm {
    Q_OBJECT
public:
    explicit TRE_SablonszovegForm(QObject* AOwner = nullptr);
    ~TRE_SablonszovegForm() override;

    void Felvesz() override;

    TRichEditFrame* RichEditFrame1;   // the template
    TRichEditFrame* RichEditFrame2;   // the caller's field

protected:
    void BindTemplateEditor() override;
    void FocusTemplateEditor() override;
    QString RovidSzoveg(const QString& Szoveg) const override;
    void showEvent(QShowEvent* e) override;
};

namespace RE_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet);

}  // namespace RE_Sablonszoveg
