/*
 * Shows the logged-on user's partner list in a modal window and hands back the choice. The
 * constructor builds the query, the grid and the handlers, then opens the query through
 * FormCreate; the buttons either change the list or set a modal result. Kedvenc_Partner_Valasztas
 * reads the current code from the query after ShowModal returns, so the query has to stay open
 * when the window closes.
 */
#include "purchasing/orders/kedvencpartner.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

TKedvencPartnerForm::TKedvencPartnerForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // x_aktiv true marks a deleted partner.
    Lista = CreateTervixQuery(this, L("select code, company from partner"
                                      " inner join kedvencpartner on partner.code=kedvencpartner.partner"
                                      " and kedvencpartner.userkod=:userkod"
                                      " where partner.x_aktiv=false order by company"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(L("dsLista"));
    dsLista->SetDataSet(Lista);
    setupUi(this);
    tvLista = CreateGridView(cxGrid1, L("tvLista"), dsLista, {{.FieldName = "company", .Filtering = false}},
                             {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("code")});
    tvLista->OptionsView().SetHeader(false);
    tvLista->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& AHandled) {
        BitBtn1Click();
        AHandled = true;
    };
    Edit1->OnChange = [this](QObject*) { Edit1Change(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrYes); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    FormCreate();
}

// Detaches the source first, so it holds no pointer to the query while the child objects are being
// deleted.
TKedvencPartnerForm::~TKedvencPartnerForm() { dsLista->SetDataSet(nullptr); }

void TKedvencPartnerForm::FormCreate()
{
    Lista->Close();
    Lista->ParamByName(L("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    Lista->Open();
}

void TKedvencPartnerForm::Edit1Change()
{
    // Empty text leaves the current row alone. Otherwise a company beginning with the text becomes
    // current, whatever the case: "ab" matches "Abacus".
    if (!Edit1->Text().isEmpty())
        Lista->Locate(L("company"), Edit1->Text(), TLocateOptions(loCaseInsensitive | loPartialKey));
}

void TKedvencPartnerForm::BitBtn3Click()
{
    if (Lista->IsEmpty())
        return;
    const int kod = Lista->FieldByName(L("code"))->AsInteger();
    // Only the link row goes, the partner itself stays. The query is reopened just when a row was
    // really deleted.
    if (TervixQuery::ExecSQLParams(L("delete from kedvencpartner where userkod=:userkod and partner=:partner"),
                                   {L("userkod"), L("partner")}, {TervixCommonTools::AktUserKod, kod}) > 0) {
        Lista->Close();
        Lista->Open();
    }
    if (Lista->IsEmpty())
        SetModalResult(mrCancel);
}

void TKedvencPartnerForm::BitBtn1Click() { SetModalResult(mrOk); }

namespace KedvencPartner {

int Kedvenc_Partner_Valasztas(int& Kod)
{
    std::unique_ptr<TKedvencPartnerForm, TFormDeleter> f(CreateForm<TKedvencPartnerForm>(nullptr));
    const int r = f->ShowModal();
    // Kod is filled for a cancelled window too, so the caller has to check the result before using
    // it.
    Kod = f->Lista->IsEmpty() ? 0 : f->Lista->FieldByName(L("code"))->AsInteger();
    return r;
}

}  // namespace KedvencPartner
