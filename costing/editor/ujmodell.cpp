/*
 * Shows a modal form whose edits work on the caller's dataset through dsUj and reports whether it
 * was closed with OK. No post or cancel is issued here, so finishing the row is left to the
 * caller.
 */
#include "costing/editor/ujmodell.h"

#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

TUjModellForm::TUjModellForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Created and named ahead of Init, because the edits made there are bound to it.
    dsUj = new TDataSource(this);
    dsUj->setObjectName(QStringLiteral("dsUj"));
    Init();
}

TUjModellForm::~TUjModellForm() = default;

// The design is ujmodell.ui; its edits are bound to dsUj.
void TUjModellForm::Init()
{
    setupUi(this);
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
