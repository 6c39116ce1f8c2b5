/*
 * Keeps a contact list in step with a partner code held in another data set. TPartnerLink passes
 * that set's events to CheckPartner, which compares the code with the query's parameter and
 * reopens FQuery when they differ. An opening started elsewhere takes the current code through the
 * BeforeOpen listener. The button clicks go to two replaceable global actions or to the shared
 * clear routine.
 */
#include "ui/tervixdbnevcombo.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "ui/tervixcombotools.h"

using TervixComboTools::AddGlyphButton;
using TervixComboTools::ButtonVisible;
using TervixComboTools::ClearBoundField;
using TervixComboTools::SetButtonVisible;

namespace {
// Must match the order of the AddGlyphButton calls in the constructor; DoButtonClick leaves other
// indexes to the base class.
enum { btnUj = 1, btnTorles = 2, btnNevjegy = 3 };
}

namespace TervixDBNevCombo {
TcxNotifyEvent UjNevAction;
TcxNotifyEvent NevjegyAction;
}

class TcxDBNevComboBox::TPartnerLink : public TDataLink {
public:
    explicit TPartnerLink(TcxDBNevComboBox* Combo) : FCombo(Combo) {}

protected:
    void ActiveChanged() override { FCombo->CheckPartner(true); }
    void DataSetChanged() override { FCombo->CheckPartner(true); }
    void DataSetScrolled(int) override { FCombo->CheckPartner(true); }
    void RecordChanged(TField*) override { FCombo->CheckPartner(true); }

private:
    TcxDBNevComboBox* FCombo;
};

TcxDBNevComboBox::TcxDBNevComboBox(QWidget* parent)
    : TcxDBLookupComboBox(parent),
      FPartnerLink(std::make_unique<TPartnerLink>(this))
{
    // Code 0 makes the second condition true, so the list then holds the contacts of all partners.
    FQuery = CreateTervixQuery(this, QStringLiteral("select n.kod, n.nev, n.beosztas, n.email from nev n "
                                                    "where (n.partner=:code) or (:code=0)"));
    FQuery->BeforeOpen.AddListener([this](TDataSet*) { CheckPartner(false); });
    FSource = new TDataSource(this);
    FSource->SetDataSet(FQuery);
    SetKeyFieldNames(QStringLiteral("kod"));
    SetListColumns({{QStringLiteral("nev"), QStringLiteral("Név")},
                    {QStringLiteral("beosztas"), QStringLiteral("Beosztás")}});
    SetDropDownListStyle(lsFixedList);
    SetDropDownRows(25);
    SetPopupSizeable(true);
    SetCaseInsensitive(true);
    SetListSource(FSource);
    AddGlyphButton(this, QStringLiteral("Sablonok"), QStringLiteral("ADDGLYPH"), true);
    AddGlyphButton(this, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), false);
    AddGlyphButton(this, QStringLiteral("Névjegy"), QStringLiteral("VCARDGLYPH"), true);
}

TcxDBNevComboBox::~TcxDBNevComboBox()
{
    // Cuts the link first, so no partner event reaches a combo that is being taken apart.
    FPartnerLink->SetDataSource(nullptr);
    SetListSource(nullptr);
}

TDataSource* TcxDBNevComboBox::PartnerSource() const { return FPartnerLink->DataSource(); }

void TcxDBNevComboBox::SetPartnerSource(TDataSource* Value)
{
    FPartnerLink->SetDataSource(Value);
}

void TcxDBNevComboBox::SetPartnerCodeField(const QString& Value)
{
    FPartnerCodeField = Value;
    CheckPartner(true);
}

bool TcxDBNevComboBox::TorlesGomb() const { return ButtonVisible(this, btnTorles); }
void TcxDBNevComboBox::SetTorlesGomb(bool Value) { SetButtonVisible(this, btnTorles, Value); }

void TcxDBNevComboBox::CheckPartner(bool Reopen)
{
    TDataSet* own = DataBinding()->DataSet();
    TDataSet* partner = FPartnerLink->DataSet();
    // Until both data sets are open, the parameter and the list stay as they are.
    if (!own || !own->Active() || !partner || !partner->Active())
        return;
    TField* f = partner->FindField(FPartnerCodeField);
    if (!f)
        return;
    const int code = f->AsInteger();
    TParam* p = FQuery->ParamByName(QStringLiteral("code"));
    // The null test separates a parameter never set from a real code 0, which would otherwise look
    // unchanged. It also ends the nested call that Open below triggers through BeforeOpen.
    if (!p->IsNull() && p->AsInteger() == code)
        return;
    // The query is already opening here, so closing and opening it again would re-enter that
    // opening.
    if (!Reopen) {
        p->SetAsInteger(code);
        return;
    }
    FQuery->Close();
    p->SetAsInteger(code);
    FQuery->Open();
}

// Reloads even with an unchanged code, which CheckPartner would skip; needed after a contact
// itself was edited.
void TcxDBNevComboBox::RefreshList()
{
    FQuery->Close();
    FQuery->Open();
}

void TcxDBNevComboBox::RefreshAll()
{
    QObject* owner = parent();
    if (!owner) {
        RefreshList();
        return;
    }
    // Looks at direct children of the parent, so a combo inside a nested panel is not reached.
    for (TcxDBNevComboBox* c : owner->findChildren<TcxDBNevComboBox*>(Qt::FindDirectChildrenOnly))
        if (c->PartnerSource() == PartnerSource() && c->PartnerCodeField() == PartnerCodeField())
            c->RefreshList();
}

void TcxDBNevComboBox::DoButtonClick(int index)
{
    if (index == btnUj) {
        if (TervixDBNevCombo::UjNevAction)
            TervixDBNevCombo::UjNevAction(this);
    } else if (index == btnTorles) {
        ClearBoundField(this, false);
    } else if (index == btnNevjegy) {
        if (TervixDBNevCombo::NevjegyAction)
            TervixDBNevCombo::NevjegyAction(this);
    } else {
        TcxDBLookupComboBox::DoButtonClick(index);
    }
}
