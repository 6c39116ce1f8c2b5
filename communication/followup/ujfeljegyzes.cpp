#include "communication/followup/ujfeljegyzes.h"

#include "platform/db/datasource.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/cxdbsablonmemo.h"
#include "ui/cxtervixdbcombobox.h"

#include <QVBoxLayout>

#include <memory>

TUjFeljegyzesForm::TUjFeljegyzesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("UjFeljegyzesForm"));
    SetCaption(QStringLiteral("Feljegyzés"));
    resize(520, 360);
    DataSource = new TDataSource(this);
    auto* lay = new QVBoxLayout(this);
    auto* lc = new TLayoutControl(this);
    lay->addWidget(lc);
    cbTargy = new TcxTervixDBComboBox;
    cbTargy->setObjectName(QStringLiteral("cbTargy"));
    cbTargy->DataBinding()->SetDataSource(DataSource);
    cbTargy->DataBinding()->SetDataField(QStringLiteral("targy"));
    lc->AddItem(cbTargy, QStringLiteral("Tárgy:"));
    mLeiras = new TcxDBSablonMemo;
    mLeiras->setObjectName(QStringLiteral("mLeiras"));
    mLeiras->DataBinding()->SetDataSource(DataSource);
    mLeiras->DataBinding()->SetDataField(QStringLiteral("memo"));
    lc->AddItem(mLeiras, QStringLiteral("Leírás"));
    TLayoutGroup* sor = lc->AddGroup(ldHorizontal, ahRight);
    btnOK = new TButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->SetModalResult(1);
    btnMegsem = new TButton(QStringLiteral("Mégsem"));
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnMegsem->SetModalResult(2);
    sor->AddItem(btnOK, QString(), ahRight);
    sor->AddItem(btnMegsem, QString(), ahRight);
}

namespace UjFeljegyzes {

bool FeljegyzesSzerkesztes(const QString& Tipus, TDataSet* DataSet)
{
    auto f = std::make_unique<TUjFeljegyzesForm>();
    // One pick list of subjects per record type: tskfeljegyzesek.targy.
    f->cbTargy->SetTablanev(Tipus.toLower() + QStringLiteral("feljegyzesek"));
    f->mLeiras->SetTablanev(Tipus.toLower() + QStringLiteral("feljegyzesek"));
    f->DataSource->SetDataSet(DataSet);
    f->cbTargy->FillUpValues();
    return f->ShowModal() == 1;
}

}  // namespace UjFeljegyzes
