#include "ui/mtetel.h"

#include "framework/dmskin.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

TMTetelForm::TMTetelForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    setupUi(this);
    SetKeyPreview(true);
    DBEdit1->DataBinding()->SetDataField(QStringLiteral("NEV"));
    btnOK->SetModalResult(mrOk);
    btnOK->setIcon(dmSkin::GlobalSkinData()->BtnImageList->Icon(0));
    btnMegsem->SetModalResult(mrCancel);
    btnMegsem->setIcon(dmSkin::GlobalSkinData()->BtnImageList->Icon(5));
    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnClose = [this](QObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
}

TMTetelForm::~TMTetelForm()
{
    BeforeDestruction();
}

void TMTetelForm::FormActivate(QObject*) { DBEdit1->LineEdit()->setFocus(); }

void TMTetelForm::FormClose(QObject*, TCloseAction&)
{
    // the typed text is in the field already (the edit writes as it is typed)
}

void TMTetelForm::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        SetModalResult(mrOk);
    }
}

namespace MTetel {

bool MezoErtekBevitel(TDataSource* DataSource, const QString& FieldName)
{
    std::unique_ptr<TMTetelForm, TFormDeleter> form(CreateForm<TMTetelForm>(nullptr));
    TDataSet* ds = DataSource ? DataSource->DataSet() : nullptr;
    TField* field = ds ? ds->FindField(FieldName) : nullptr;
    const QVariant old = field ? field->AsVariant() : QVariant();
    const TDataSetState stateBefore = ds ? ds->State() : dsInactive;
    form->DBEdit1->DataBinding()->SetDataSource(DataSource);
    form->DBEdit1->DataBinding()->SetDataField(FieldName);
    const bool ok = form->ShowModal() == mrOk;
    form->DBEdit1->DataBinding()->SetDataSource(nullptr);
    field = ds ? ds->FindField(FieldName) : nullptr;
    if (!ok) {
        // the old value comes back (the record stays in the state the typing left it)
        if (field && (ds->State() == dsEdit || ds->State() == dsInsert) && field->AsVariant() != old) {
            if (stateBefore == dsBrowse && ds->State() == dsEdit)
                ds->Cancel();
            else
                field->SetAsVariant(old);
        }
        return false;
    }
    return field && !field->AsString().isEmpty();
}

}  // namespace MTetel
