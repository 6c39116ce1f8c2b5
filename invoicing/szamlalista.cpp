/*
 * Shows the invoice or proforma lines of one job bag in a read-only grid and opens the invoice of
 * the selected line through a hook. TaskaSzamlai creates the form, has Megnyitas load it and then
 * runs it modally. Megnyitas also notes which of the two kinds was loaded, since the view call has
 * to pass that flag along with the key.
 */
#include "invoicing/szamlalista.h"
#include "hooks/invoiceoutputhooks.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/guitools.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

#include "platform/core/utf8.h"

namespace SzamlaLista {


void TaskaSzamlai(const QString& Taskaszam, bool Proforma)
{
    std::unique_ptr<TSzamlaListaForm, TFormDeleter> f(CreateForm<TSzamlaListaForm>(nullptr));
    f->Megnyitas(Taskaszam, Proforma);
    f->ShowModal();
}

}  // namespace SzamlaLista

namespace {
using TervixRovid::Ford;
}  // namespace

TSzamlaListaForm::TSzamlaListaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Lista = CreateTervixQuery(this, QString());
    Lista->setObjectName(L("Lista"));
    Lista->OnCalcFields = [](TDataSet* d) {
        const double ossz = d->FieldByName(L("netto"))->AsFloat() + d->FieldByName(L("afa"))->AsFloat();
        // A total of zero or below leaves the percentage unset, which also avoids dividing by
        // zero. With netto 1000, afa 270 and fizetett 635 the result is 50.
        if (ossz > 0)
            d->FieldByName(L("FizetettPerc"))->SetAsFloat(d->FieldByName(L("fizetett"))->AsFloat() / ossz * 100);
        d->FieldByName(L("total"))->SetAsFloat(d->FieldByName(L("db"))->AsFloat() * d->FieldByName(L("netto1"))->AsFloat());
    };
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    setupUi(this);
    connect(btnMegtekintes, &QPushButton::clicked, this, [this] { MegtekintesClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TSzamlaListaForm::~TSzamlaListaForm() = default;

void TSzamlaListaForm::Megnyitas(const QString& Taskaszam, bool Proforma)
{
    TWaitCursor homokora;
    proformak = Proforma;
    // The proforma tables bear the same names with a p in front, so one statement serves both
    // kinds: szamfo becomes pszamfo and szamal becomes pszamal.
    const QString p = Proforma ? L("p") : QString();
    Lista->Close();
    Lista->SetSQLText(L(" select szamfo.*, szamal.nev as nev1, szamal.netto as netto1, szamal.afa as afa1, szamal.* from ")
                      + p + L("szamfo szamfo inner join ") + p + L("szamal szamal on szamfo.kod=szamal.kod ")
                      + L(" where szamal.taska = :taska order by szamfo.szamlaszam, szamal.id "));
    // The fields are set up once per form, after the SQL text is in place. Later calls change the
    // text and the parameter but keep the fields.
    if (!FMezok) {
        FMezok = true;
        Lista->AddAllFields();
        Lista->AddCalcField(L("FizetettPerc"), DefaultFieldClass(ftFloat), 0);
        Lista->AddCalcField(L("total"), DefaultFieldClass(ftFloat), 0);
    }
    Lista->ParamByName(L("taska"))->SetValue(Taskaszam);
    Lista->Open();
    if (!tvLista)
        tvLista = CreateGridView(gLista, L("tvLista"), dsLista,
                                 {{"szamlaszam", Ford("Számlaszám")},
                                  {"kelt", Ford("Kelt")},
                                  {"teljesites", Ford("Teljesítés")},
                                  {"fizetes", Ford("Fiz.hat.")},
                                  {"nev1", Ford("Megnevezés")},
                                  {"db", Ford("Mennyiség"), {}, 0, true, true, L("# ### ##0.##")},
                                  {"me", Ford("M.e.")},
                                  {"netto1", Ford("Egységár")},
                                  {"afa1", Ford("ÁFA")},
                                  {"total", Ford("Összesen"), {}, 0, true, true, L("# ### ##0.##")},
                                  {"storno", Ford("Stornó")},
                                  {"FizetettPerc", Ford("Kiegy.%"), {}, 0, true, true, L("#0 %")}},
                                 {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("id")});
}

void TSzamlaListaForm::MegtekintesClick()
{
    // An empty list has no current row to take kod from, and the hook may be unset; the click then
    // does nothing.
    if (!Lista->Active() || Lista->IsEmpty() || !InvoiceOutputHooks.SzamlaMegtekintesProc)
        return;
    InvoiceOutputHooks.SzamlaMegtekintesProc(Lista->FieldByName(L("kod"))->AsInteger(), proformak);
}
