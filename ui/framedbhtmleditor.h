#pragma once
// The compact HTML editor frame bound to a memo field, with "Sablonok" for
// the field's template texts.

#include "ui/framehtmleditor.h"

#include <QPointer>

#include "platform/db/datasource.h"

class TDataSource;
class TDataSet;
class TField;

class TDBHtmlEditorFrame : public THtmlEditorFrame {
    Q_OBJECT
public:
    explicit TDBHtmlEditorFrame(QWidget* parent = nullptr);
    ~TDBHtmlEditorFrame() override;

    // Binds the editor to a field of the data source's data set.
    void SetDataBinding(TDataSource* DataSource, const QString& DataField);
    TDataSource* DataSource() const { return FDataSource; }
    QString DataField() const { return FDataField; }
    TField* Field() const;
    QTextEdit* DBHtmlEditor() const { return HtmlEditor; }
    QString Tablanev;
    void HidebbSablonok();
    // The template key: table (or data set) name, a point and the field name, lower case.
    QString SablonKulcs() const;
    void SablonokClick();
    // Reads the field into the editor.
    void LoadFromField();

protected:
    void StoreEditedText(const QString& Html) override;

private:
    QPointer<TDataSource> FDataSource;
    QString FDataField;
    bool FLoading = false;
};
