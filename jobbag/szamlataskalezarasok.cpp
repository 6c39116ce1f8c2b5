/*
 * Closes the open flow rows of a job bag with one update, and runs the modal dialog in which an
 * invoice's job bags are ticked for closing. The dialog works directly on the caller's dataset:
 * SetLista binds it and chains a handler onto its "lezar" field, so a changed tick reaches
 * LezarValtozas, which warns about copies still to invoice. The handler comes off again before the
 * form goes. Closing the dialog posts a pending edit and stores the flow check box as a global
 * parameter; the dialog itself does not call TaskaFolyamatLezaras.
 */
#include "jobbag/szamlataskalezarasok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixparamsunit.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>

#include <cmath>
#include "hooks/invoicinghooks.h"
#include "platform/core/utf8.h"

namespace {
const QString OpcioNev = QStringLiteral("szamla.folyamatlezaras");
}  // namespace

namespace SzamlaTaskaLezarasok {

// Matches only rows with elkuldve=false and sets them to true, so a second call for the same job
// bag finds nothing and returns false, just as for a job bag without open rows.
bool TaskaFolyamatLezaras(const QString& Taskaszam)
{
    TervixNaplo::Naploz(L("Táska folyamat lezárása. Táskaszám: ") + Taskaszam);
    const int db = TervixQuery::ExecSQLParams(
        L("update folyamat set fogadva=true, elkuldve=true, tovabbkuldve=current_timestamp, kovetkezo=-1,"
          " allapot=4, tovabbkuldo=:user where elkuldve=false and taska=:taska"),
        {L("user"), L("taska")}, {TervixCommonTools::AktUserKod, Taskaszam});
    TervixNaplo::Naploz(L("Táska folyamat lezárva. Eredmény: ") + (db > 0 ? L("Igen") : L("Nem")));
    return db > 0;
}

// The form lives only for this call. Its destructor hands the field's handler back, so Lista must
// still exist when ShowModal returns.
void TaskaLezarasokMegjelenitese(TDataSet* Lista, bool Proforma)
{
    std::unique_ptr<TSzamlaTaskaLezarasokForm> f(CreateForm<TSzamlaTaskaLezarasokForm>(nullptr));
    f->SetLista(Lista, Proforma);
    f->ShowModal();
}

}  // namespace SzamlaTaskaLezarasok

TSzamlaTaskaLezarasokForm::TSzamlaTaskaLezarasokForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    ListaSource = new TDataSource(this);
    ListaSource->setObjectName(L("ListaSource"));
    setupUi(this);
    const TGridColumns TableView1Oszlopok = {
        {"lezar", "Lezár"},
        {"taskaszam", "Táskaszám"},
        {"cim", "Cím"},
        {"mostani", "Számlán"},
        {"szamlazni", "Számlázandó"},
        {"taskan", "Táskán"},
        {"szallitva", "Szállítva"},
        {"atveve", "Átvéve"},
        {"szamlazva", "Számlázva"},
        {"allapotnev", "Állapot"},
        {"taskaengedely", "Táska engedély"},
        {"taskaenglezar", "Táska eng. lezárás"},
        {"szallitasengedely", "Szállítási engedély"},
        {"szallitasenglezar", "Száll. eng. lezárás"},
    };
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), ListaSource, TableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("szam"), .ColumnPrefix = QStringLiteral("col_")});
    for (int i = 0; i < TableView1->ColumnCount(); ++i) {
        TcxGridDBColumn* c = TableView1->Columns(i);
        const QString n = c->DataBinding.FieldName;
        // Only these three columns accept input; the names, quantities and states are for reading.
        c->Options.Editing = n == L("lezar") || n == L("taskaenglezar") || n == L("szallitasenglezar");
        if (n == L("mostani") || n == L("szamlazni") || n == L("taskan") || n == L("szallitva") || n == L("atveve")
            || n == L("szamlazva"))
            c->Properties.DisplayFormat = L(",0.00");
    }
    // Without technology 2 in the profile the check box is hidden and the stored choice is not
    // loaded.
    const bool folyamat = TNyomdaProfil::Aktualis().Technologia(2);
    cbFolyamatLezaras->setVisible(folyamat);
    if (folyamat)
        cbFolyamatLezaras->setChecked(GlobalParamList().AsBoolean(OpcioNev, false));
    btnTaska->onGetTaskaszam = [this] {
        TDataSet* d = ListaSource->DataSet();
        return d && d->Active() && !d->IsEmpty() ? d->FieldByName(L("szam"))->AsInteger() : 0;
    };
    connect(btnSzamlak, &QPushButton::clicked, this, [this] { btnSzamlakClick(); });
    connect(btnSzallitasok, &QPushButton::clicked, this, [this] { btnSzallitasokClick(); });
    btnOK->SetModalResult(mrOk);
}

TSzamlaTaskaLezarasokForm::~TSzamlaTaskaLezarasokForm() { LezarFigyelesVege(); }

// Puts the earlier handler back on the field. FLezarMezo doubles as the sign of an active hook:
// once it is null a repeated call changes nothing, so SetLista and the destructor can both call
// this.
void TSzamlaTaskaLezarasokForm::LezarFigyelesVege()
{
    if (FLezarMezo)
        FLezarMezo->OnChange = FElozoLezarValtozas;
    FLezarMezo = nullptr;
    FElozoLezarValtozas = nullptr;
}

void TSzamlaTaskaLezarasokForm::SetLista(TDataSet* Lista, bool Proforma)
{
    ListaSource->SetDataSet(Lista);
    if (Proforma)
        for (const char* n : {"taskaenglezar", "szallitasenglezar"})
            if (TcxGridDBColumn* c = TableView1->GetColumnByFieldName(L(n)))
                c->SetCaption(TervixCommonTools::CrossTrans(L("Folyamatban")));
    // The old hook must go first: if the same field came in again, the saved handler would be this
    // form's own lambda, which would then call itself without end.
    LezarFigyelesVege();
    if (Lista)
        if (TField* f = Lista->FindField(L("lezar"))) {
            FLezarMezo = f;
            FElozoLezarValtozas = f->OnChange;
            // The earlier handler runs before the check, so the list owner's reaction to the tick
            // is kept.
            f->OnChange = [this](TField* s) {
                if (FElozoLezarValtozas)
                    FElozoLezarValtozas(s);
                LezarValtozas();
            };
        }
    TableView1->DataChanged();
}

// Warns but leaves the tick as it is. With 1000 to invoice, 600 invoiced and 300 on this invoice,
// 1000 - (600 + 300) = 100 copies remain and are reported; a remainder below one truncates to 0
// and stays silent.
void TSzamlaTaskaLezarasokForm::LezarValtozas()
{
    TDataSet* d = ListaSource->DataSet();
    if (!d || !d->Active() || d->IsEmpty())
        return;
    auto v = [d](const char* n) { return d->FieldByName(L(n))->AsFloat(); };
    const qint64 marad = qint64(std::trunc(v("szamlazni") - (v("szamlazva") + v("mostani"))));
    if (marad > 0 && d->FieldByName(L("lezar"))->AsBoolean())
        frmTervixMsgDialog::TervixShowMessage(L("A számla lezárása után még ") + FormatFloat(L(",0"), double(marad))
                                              + L(" számlázandó példány marad!"));
}

void TSzamlaTaskaLezarasokForm::btnSzamlakClick()
{
    TDataSet* d = ListaSource->DataSet();
    // The hook is tested because it can be unset; the button then does nothing.
    if (d && d->Active() && !d->IsEmpty() && InvoicingHooks.TaskaSzamlaiMegjelenitesProc)
        InvoicingHooks.TaskaSzamlaiMegjelenitesProc(d->FieldByName(L("taskaszam"))->AsString());
}

void TSzamlaTaskaLezarasokForm::btnSzallitasokClick()
{
    TDataSet* d = ListaSource->DataSet();
    if (d && d->Active() && !d->IsEmpty() && InvoicingHooks.TaskaSzallitokMegjelenitesProc)
        InvoicingHooks.TaskaSzallitokMegjelenitesProc(d->FieldByName(L("taskaszam"))->AsString());
}

void TSzamlaTaskaLezarasokForm::DoClose(TCloseAction& Action)
{
    TDataSet* d = ListaSource->DataSet();
    // A tick just made may still be in an unposted row, so it is posted before the form closes.
    if (d && d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
        d->Post();
    // isVisible() is false in Qt as soon as the window itself is hidden, so the profile is asked
    // as well before the choice is stored.
    if (cbFolyamatLezaras->isVisible() || TNyomdaProfil::Aktualis().Technologia(2)) {
        GlobalParamList().SetAsBoolean(OpcioNev, cbFolyamatLezaras->isChecked());
        GlobalParamList().SaveToDB(OpcioNev);
    }
    TTervixDevExForm::DoClose(Action);
}
