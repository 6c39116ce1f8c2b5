/*
 * Shows one offer in a modal window over two datasets supplied by the caller, and adds a query of
 * its own for the material lines. NyomdaArMegadas creates the window, Kotes binds the data, and
 * only then is it shown. Price lines are edited in their grid, material lines only through the
 * buttons, which append, edit or copy a row and then post or cancel it. Pending line edits are
 * posted whichever way the window closes, while the offer row is left to the caller.
 */
#include "costing/parts/nyomdaar.h"

#include "costing/parts/setbrokeranyagform.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"
#include "ui/cxtervixdevcombo.h"

#include <QGroupBox>
#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {

// Accepts a null dataset, so Veglegesites also works when Kotes has not bound the price lines.
bool Szerkesztes(TDataSet* d) { return d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert); }

// The columns of the table, none of them editing.
TGridColumns CsakOlvas(TGridColumns Oszlopok)
{
    // The list was passed by value, so the flag is set on a copy that goes back to the caller.
    for (TGridColumn& o : Oszlopok)
        o.ReadOnly = true;
    return Oszlopok;
}

}  // namespace

TNyomdaArForm::TNyomdaArForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    DataSource1 = new TDataSource(this);
    dsArak = new TDataSource(this);
    dsAnyag = new TDataSource(this);
    // Only prepared here: Kotes sets :kod and opens it, and only in the broker edition, so
    // elsewhere it stays closed.
    Anyagok = CreateTervixQuery(this, L("select * from keroanyag where keroany_kerofokod=:kod order by keroany_kod"),
                                true, L("keroany_kod"), L("keroanyag_keroany_kod_seq"));
    dsAnyag->SetDataSet(Anyagok);
    setupUi(this);
    const auto kot = [this](TcxCustomEdit* e, const char* Mezo) {
        e->DataBinding()->SetDataSource(DataSource1);
        e->DataBinding()->SetDataField(QString::fromLatin1(Mezo));
    };
    kot(edPartner, "partnernev");
    kot(edCim, "cim");
    kot(edAr, "ar");
    kot(cmbMe, "me");
    kot(edAr2, "ar2");
    kot(cmbEgyebar, "egyebar");
    kot(cmbAtfutas, "atfutas");
    kot(memoMegjegyzes, "megjegyzes");
    kot(edSzam, "szam");
    kot(cbKiajanlva, "kiajanlva");
    kot(cmbDev, "dev");
    edPartner->SetReadOnly(true);
    cmbMe->SetItems({L("db"), L("ív"), L("kg"), L("pld")});
    // Both combos share this list, so an entry added here appears in each of them.
    const QStringList egyeb{QString(), L("Levilágítás:"), L("Előkészítés:"), L("Szerszámköltség:")};
    cmbEgyebar->SetItems(egyeb);
    cmbAtfutas->SetItems(egyeb);
    // These columns stay editable, which is why a price line can still be in edit state when the
    // window closes.
    const TGridColumns tvArakOszlopok = {{"kra_nev", "Megnevezés"}, {"kra_ar", "Ár"}, {"kra_ft", "M.e."}};
    const TGridColumns tvAnyagOszlopok = CsakOlvas({{"keroany_nev", "Megnevezés"},
                                                    {"keroany_x", "X"},
                                                    {"keroany_y", "Y"},
                                                    {"keroany_suly", "g/m2"},
                                                    {"keroany_szi", "Sz.i."},
                                                    {"keroany_iv", "Szükséglet"},
                                                    {"keroany_ar", "Ár"},
                                                    {"keroany_dev", "Dev."},
                                                    {"keroany_arfolyam", "Árfolyam"}});
    tvArak = CreateGridView(grdArak, L("tvArak"), dsArak, tvArakOszlopok, {.GroupByBox = true});
    tvAnyag = CreateGridView(grdAnyag, L("tvAnyag"), dsAnyag, tvAnyagOszlopok, {.GroupByBox = true});
    // Kotes opens the material query under this same condition. The two must stay in step, or the
    // buttons would work on a closed query.
    gbAnyag->setVisible(TervixCommonTools::IsBrokerProgram());
    connect(btnUjAnyag, &QPushButton::clicked, this, [this] { UjAnyagClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TNyomdaArForm::~TNyomdaArForm() = default;

void TNyomdaArForm::Kotes(TDataSet* aAjanlat, TDataSet* aArak)
{
    DataSource1->SetDataSet(aAjanlat);
    dsArak->SetDataSet(aArak);
    if (TervixCommonTools::IsBrokerProgram()) {
        // Closing first makes Open run again with this offer's code, so a second call of Kotes
        // shows the second offer's lines.
        Anyagok->Close();
        Anyagok->ParamByName(L("kod"))->SetAsInteger(aAjanlat->FieldByName(L("kod"))->AsInteger());
        Anyagok->Open();
    }
}

void TNyomdaArForm::UjAnyagClick()
{
    Anyagok->Append();
    // The link to the offer is written before the picker opens: for an offer with kod 17 the new
    // line carries 17 in keroany_kerofokod. Without it the line would not match the query's
    // filter.
    Anyagok->FieldByName(L("keroany_kerofokod"))->SetAsInteger(DataSource1->DataSet()->FieldByName(L("kod"))->AsInteger());
    if (SetBrokerAnyag::KeroAnyagValasztas(Anyagok, pmSemmi))
        Anyagok->Post();
    else
        Anyagok->Cancel();
}

void TNyomdaArForm::ModositasClick()
{
    // With no line to change, the button works as "new" instead of editing an empty dataset.
    if (Anyagok->IsEmpty()) {
        UjAnyagClick();
        return;
    }
    Anyagok->Edit();
    if (SetBrokerAnyag::KeroAnyagValasztas(Anyagok, pmMind))
        Anyagok->Post();
    else
        Anyagok->Cancel();
}

void TNyomdaArForm::TorlesClick()
{
    if (!Anyagok->IsEmpty())
        TervixUtils::SorTorlesKerdessel(Anyagok);
}

void TNyomdaArForm::MasolasClick()
{
    if (Anyagok->IsEmpty())
        return;
    // The copy is still pending after DupeRekord succeeds, and Post stores it; on false nothing is
    // posted.
    if (Anyagok->DupeRekord())
        Anyagok->Post();
}

void TNyomdaArForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    edAr->setFocus();
    // Selecting the whole text lets the first key typed replace the old price. The inner line edit
    // is looked up and may be absent, hence the test.
    if (auto* le = edAr->findChild<QLineEdit*>())
        le->selectAll();
}

void TNyomdaArForm::Veglegesites()
{
    // The cast gives both entries one type, which the braced list needs. Closed datasets and rows
    // not being edited are skipped.
    for (TDataSet* d : {dsArak->DataSet(), static_cast<TDataSet*>(Anyagok)})
        if (Szerkesztes(d))
            d->Post();
}

void TNyomdaArForm::closeEvent(QCloseEvent* e)
{
    // Pending lines are posted before the base class handles the close.
    Veglegesites();
    TTervixDevExForm::closeEvent(e);
}

namespace NyomdaAr {

bool NyomdaArMegadas(TDataSet* aAjanlat, TDataSet* aArak)
{
    // The form owns Anyagok, so its pending row has to be posted below while f still exists.
    std::unique_ptr<TNyomdaArForm> f(CreateForm<TNyomdaArForm>(nullptr));
    f->Kotes(aAjanlat, aArak);
    const bool ok = f->ShowModal() == mrOk;
    // The price and material lines' pending edits go through either way.
    for (TDataSet* d : {aArak, static_cast<TDataSet*>(f->Anyagok)})
        if (Szerkesztes(d))
            d->Post();
    return ok;
}

}  // namespace NyomdaAr
