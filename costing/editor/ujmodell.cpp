#include "costing/editor/ujmodell.h"

#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include "ui_ujmodell.h"

TUjModellForm::TUjModellForm(QObject* AOwner) : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TUjModellForm>())
{
    SetPosition(poScreenCenter);
    dsUj = new TDataSource(this);
    dsUj->setObjectName(QStringLiteral("dsUj"));
    Init();
}

TUjModellForm::~TUjModellForm() = default;

// The design is ujmodell.ui; its edits are bound to dsUj.
void TUjModellForm::Init()
{
    Ui::TUjModellForm& ui = *FUi;
    ui.setupUi(this);
    edHatarido = ui.edHatarido;
    edDb = ui.edDb;
    edMemo = ui.edMemo;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

namespace UjModell {

bool UjModellSzerkesztes(TDataSet* Uj)
{
    std::unique_ptr<TUjModellForm, TFormDeleter> f(CreateForm<TUjModellForm>(nullptr));
    f->dsUj->SetDataSet(Uj);
    return f->ShowModal() == mrOk;
}

}  // namespace UjModell
