// The job-bag editor's command buttons, its deletion, flow start and cancel
// buttons, the deadline fields and the dispatch page with its grid.
#include "jobbag/taska.h"

#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskadiszpo.h"
#include "jobbag/taskafolyamat.h"
#include "jobbag/taskahataridok.h"
#include "jobbag/taskatorles.h"
#include "partners/crmlista.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/jobsheetshooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/productionhooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixShowMessage;

namespace Taska {

// These hooks are empty until another part of the program assigns them. ParancsokBeallitasa uses
// each as a button condition, so an empty one leaves its button disabled, and ParancsokBetoltes
// repeats the test, so a hook assigned later takes effect at the next load. The first one gets a
// caption, a proposed deadline and the step to fill in; when it returns false, the flow is not
// started.
std::function<bool(const QString&, TDateTime, TaskaFolyamat::TFolyamatLepes&)> TovabbKuldDialogusProc;
std::function<void(const QString&)> FolyamatKeresesProc;
std::function<void(int)> IvsorrendProc;
std::function<void(int)> LemezreKuldesProc;
std::function<void(const QString&)> ProofOraProc;

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;

// The dispatch-list to-do (type 3) is touched.
void DiszpoTodoErintett()
{
    // The global set is converted, extended and written back, so types recorded earlier are kept.
    // Where TaskaFeladatBeallitas follows in the same handler, this runs before it.
    TodoLezaras::TTaskaTodoTipusok t = TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok);
    TodoLezaras::TaskaTodoTipusHozzaadasa(t, 3);
    ErintettTodoTipusok = t;
}

// The to-do rows of the job bag, editable.
std::unique_ptr<TTervixQuery> TodoSorok(int Szam)
{
    // The caller owns the query and gets it already open. Table and key (kod) are named before
    // Open because the select is meant to be written back to taskatodo.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from taskatodo where taska=:taska order by tipus"), true, L("kod")));
    q->SetUpdatingTable(L("taskatodo"));
    q->ParamByName(L("taska"))->SetAsInteger(Szam);
    q->Open();
    return q;
}

void TodoUjranyitas(TDataSet* Todo)
{
    if (Todo->Active()) {
        Todo->Close();
        Todo->Open();
    }
}

}  // namespace

// Looks among the form's items first and falls back to the object name, also when the item exists
// but is not a button. The result can be null, so callers test it.
TButton* TTaskaForm::Gomb(const QString& Nev) const
{
    if (auto* b = qobject_cast<TButton*>(Item(Nev)))
        return b;
    return findChild<TButton*>(Nev);
}

// A missing button is skipped without a message and its condition is not kept. An empty Feltetel
// means the button is enabled here and not touched again by ParancsokBetoltes. Passing this as the
// connection context ends the connection when the form is destroyed.
void TTaskaForm::GombKapcsolas(const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel)
{
    TButton* b = Gomb(L(Nev));
    if (!b)
        return;
    connect(b, &QPushButton::clicked, this, [Tennivalo = std::move(Tennivalo)] { Tennivalo(); });
    // The condition has to be evaluated before the move below, because a moved-from std::function
    // can no longer be relied on to hold it.
    b->setEnabled(!Feltetel || Feltetel());
    if (Feltetel)
        FGombFeltetelek.emplace_back(b, std::move(Feltetel));
}

std::function<void()> TTaskaForm::BetoltveFuttat(std::function<void()> Tennivalo)
{
    // The row is tested at each click, not when the button is wired, since wiring may happen while
    // no job bag is loaded.
    return [this, Tennivalo = std::move(Tennivalo)] {
        if (VanSor(Taska))
            Tennivalo();
    };
}

// Meant to run once per form: a second call would connect the handlers again, so that one click
// acts twice, and would build a second grid. It has to come before ParancsokBetoltes, which
// reaches the grid view and its columns through SetSzallitasGombok.
void TTaskaForm::ParancsokBeallitasa()
{
    auto kapcs = [this](const char* Nev, std::function<void()> Tennivalo, std::function<bool()> Feltetel = {}) {
        GombKapcsolas(Nev, std::move(Tennivalo), std::move(Feltetel));
    };
    // Both lambdas read the field when called, so a handler gets the number of the job bag that is
    // current at the click.
    auto taskaszam = [this] { return Fd(Taska, "taskaszam")->AsString(); };
    auto szam = [this] { return Fd(Taska, "szam")->AsInteger(); };
    // A window of another subsystem, reached while the job bag is loaded.
    auto ablak = [this](const std::function<void()>& Tennivalo) { return BetoltveFuttat(Tennivalo); };

    kapcs("btnTaskatorles", [this] { btnTaskatorlesClick(); });
    kapcs("btnFolyamat", [this] { btnFolyamatClick(); }, [] { return bool(Taska::TovabbKuldDialogusProc); });
    kapcs("btnFolyamat2", [this] { btnFolyamat2Click(); }, [] { return bool(Taska::FolyamatKeresesProc); });
    kapcs("btnVisszamondva", [this] { btnVisszamondvaClick(); });
    kapcs("btnCrm", [this] { btnCRM1Click(); }, [] { return bool(PartnerHooks.UjCRMEsemenyProc); });
    kapcs("btnCRM2", ablak([taskaszam] { CrmLista::CRMEsemenyekMegnyitas(2, taskaszam()); }));
    kapcs("btnIsolapok", ablak([taskaszam] { JobSheetsHooks.HibalapokProc(taskaszam()); }), [] { return bool(JobSheetsHooks.HibalapokProc); });
    kapcs("btnIvsorrend", ablak([szam] { Taska::IvsorrendProc(szam()); }), [] { return bool(Taska::IvsorrendProc); });
    kapcs("btnLemezrekuldes", ablak([szam] { Taska::LemezreKuldesProc(szam()); }), [] { return bool(Taska::LemezreKuldesProc); });
    kapcs("btnProofOra", ablak([taskaszam] { Taska::ProofOraProc(taskaszam()); }), [] { return bool(Taska::ProofOraProc); });
    kapcs("btnHeidi", [this] { btnHeidiClick(); }, [] { return bool(ProductionHooks.HeidelbergTaskaFeladasProc); });
    kapcs("btnPrinectLink", [this] { btnPrinectLinkClick(); });
    for (const char* n : {"btnTaskaNyomtatas", "TaskaA3btn"}) {
        // b may be null, but then GombKapcsolas finds no button either, and the lambda that
        // dereferences b is not connected. A nonzero Tag or a held Ctrl key asks for the custom
        // print; a button without the Tag property counts as 0.
        TButton* b = Gomb(L(n));
        kapcs(n, [this, b] {
            btnTaskaNyomtatas2Click(b->property("Tag").toInt() != 0 ||
                                    QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
    }
    kapcs("btnDiszpoInzert", [this] {
        if (VanSor(Taska) && VanSor(FTaskaDiszpo))
            DispatchHooks.DiszpoInzertProc(Fd(FTaskaDiszpo, "kod")->AsInteger(), Fd(Taska, "szam")->AsInteger());
    }, [] { return bool(DispatchHooks.DiszpoInzertProc); });

    // the dispatch page
    kapcs("btnujdiszpo", [this] { btnujdiszpoClick(); });
    kapcs("BitBtn22", [this] { BitBtn22Click(); });
    kapcs("btnDiszpoTorles", [this] { btnDiszpoTorlesClick(); });
    kapcs("btnSzallithato", [this] { btnSzallithatoClick(); });
    kapcs("btnSzallito", [this] { btnSzallitoClick(); });
    kapcs("btnTekercsek", [this] { btnTekercsekClick(); });
    kapcs("BitBtn39", [this] { BitBtn39Click(); });
    kapcs("BitBtn52", [this] { BitBtn52Click(); });
    kapcs("BitBtn8", [this] { BitBtn8Click(); });
    kapcs("BitBtn47", [this] { DiszpoMasolasEgy(true); });
    kapcs("BitBtn53", [this] { DiszpoMasolasEgy(false); });
    kapcs("b_diszpot_frissit", [this] {
        if (VanSor(Taska))
            DiszpoFrissites();
    });
    // The Tag is the number of days to shift by. A button without it yields 0, which
    // DiszpoDatumEltolas ignores.
    for (const char* n : {"cxButton11", "cxButton12"}) {
        TButton* b = Gomb(L(n));
        kapcs(n, [this, b] { DiszpoDatumEltolas(b->property("Tag").toInt()); });
    }
    // Shared by the two buttons below, which differ only in the mode. A result of 0 or less means
    // no new dispatch, and then list and to-dos stay as they are. DiszpoFrissites returns to the
    // row that was current before, so Last is needed to move on to the end of the list. Without a
    // Munka row the quantity passed is 0.
    auto uj = [this](int Mod) {
        if (!VanSor(Taska))
            return;
        TaskaMentesEsEllenorzes();
        const double munkaPld = VanSor(Munka) ? Fd(Munka, "pld")->AsFloat() : 0;
        if (TaskaDiszpo::UjDiszpoTaskahoz(Fd(Taska, "szam")->AsInteger(), Mod, 0, munkaPld) > 0) {
            DiszpoFrissites();
            FTaskaDiszpo->Last();
            DiszpoTodoErintett();
            Taska::TaskaFeladatBeallitas(this);
        }
    };
    kapcs("btnTaskaDiszpora", [uj] { uj(TaskaDiszpo::ujdiszpoAutoUj); });
    kapcs("btnMintaDiszpora", [uj] { uj(TaskaDiszpo::ujDiszpoMinta); });

    // the deadline fields
    for (const char* n : {"cxDBDateEdit1", "cxDBDateEdit3", "cxDBDateEdit4", "cxDBDateEdit8", "cxDBDateEdit9"})
        if (auto* e = findChild<TcxDBDateEdit*>(L(n))) {
            e->OnEnter = [this](QObject* s) { DatummezoEnter(s); };
            e->OnExit = [this](QObject* s) { DatummezoExit(s); };
        }
    if (auto* e = findChild<TcxDBDateEdit*>(L("cxDBDateEdit7")))
        e->OnExit = [this](QObject*) { cxDBDateEdit7Exit(); };

    // the dispatch grid
    FStyleSzallithato = new TcxStyle(this);
    FStyleSzallithato->Color = QColor(198, 239, 206);
    FStyleKesz = new TcxStyle(this);
    FStyleKesz->Color = QColor(217, 217, 217);
    FStyleFix = new TcxStyle(this);
    FStyleFix->Color = QColor(255, 255, 225);
    QWidget* hely = Item(L("lcDiszpoGrid"));
    cxGridDiszpo = new TcxGrid(hely);
    cxGridDiszpo->setObjectName(L("cxGridDiszpo"));
    if (hely && hely->layout())
        hely->layout()->addWidget(cxGridDiszpo);
    // The first entry of a line is the data field, the third the item name. FindItemByName looks
    // up three of these names below and SetSzallitasGombok uses the results without a null test,
    // so a name must be changed in both places.
    const TGridColumns gvDiszpoOszlopok = {
        {"kod", "Kód", "gcKod", 0, true, true},
        {"datum", "Dátum", "gcDatum"},
        {"ceg", "Cég", "gcCeg", 0, true, true},
        {"pld", "Példány", "gcDiszpoPld"},
        {"okdb", "Szállítva", "gcOkDb", 0, true, true},
        {"belso", "Megjegyzés", "gcDiszpoMegjegyzes"},
    };
    // MultiSelect is what lets KijeloltDiszpoKodok return several rows for one deletion.
    gvDiszpo = CreateGridView(cxGridDiszpo, L("gvDiszpo"), DiszpoSource, gvDiszpoOszlopok,
                              {.GroupByBox = true, .MultiSelect = true, .KeyFieldNames = L("kod")});
    gvDiszpo->OptionsView().SetFooter(true);
    gvDiszpo->SetColumnsCustomized(true);
    gcDatum = gvDiszpo->FindItemByName(L("gcDatum"));
    gcDiszpoPld = gvDiszpo->FindItemByName(L("gcDiszpoPld"));
    gcDiszpoMegjegyzes = gvDiszpo->FindItemByName(L("gcDiszpoMegjegyzes"));
    gvDiszpo->DataController()->Summary().FooterSummaryItems().Add(L("pld"), skSum, L("# ### ##0"));
    gvDiszpo->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                         TcxStyle*& Stilus) {
        const int ri = r.RecordIndex();
        // Group rows and rows without a record index are not data. The && in the calls below then
        // skips Values, so it is not asked for a record that does not exist: a group row passes
        // false for all three arguments.
        const bool adat = r.IsData() && ri >= 0;
        const TcxGridDBDataController* dc = gvDiszpo->DataController();
        switch (TaskaDiszpo::DiszpoSorSzin(adat, adat && dc->Values(ri, L("szallithato")).toBool(),
                                           adat && dc->Values(ri, L("ok")).toBool())) {
        case TaskaDiszpo::szSzurke: Stilus = FStyleKesz; break;
        case TaskaDiszpo::szZold: Stilus = FStyleSzallithato; break;
        // Only a row without a colour of its own falls back to the column's style.
        // SetSzallitasGombok puts FStyleFix on the quantity column while the list is editable, so
        // a grey or green row covers that pale yellow.
        case TaskaDiszpo::szNincs:
            if (c && c->ContentStyle)
                Stilus = c->ContentStyle;
            break;
        }
    };
    // A double click acts as BitBtn22, but only while the button group is enabled.
    // SetSzallitasGombok switches that group, so a list whose buttons are disabled cannot be
    // opened for editing this way either. Otherwise Kezelve is left unchanged.
    gvDiszpo->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& Kezelve) {
        QWidget* g = Item(L("lcSzallitoGombok"));
        if (g && g->isEnabled()) {
            BitBtn22Click();
            Kezelve = true;
        }
    };
}

// Brings the buttons in line with the loaded job bag: it repeats the conditions stored by
// GombKapcsolas, then sets the caption and the dispatch buttons that depend on the row's storno
// and lezartdiszpo fields.
void TTaskaForm::ParancsokBetoltes()
{
    for (const auto& [b, feltetel] : FGombFeltetelek)
        if (b)
            b->setEnabled(feltetel());
    SetbtnVisszamondva();
    SetSzallitasGombok();
}

// ------------------------------------------------------------------ deletion

void TTaskaForm::btnTaskatorlesClick()
{
    if (!VanSor(Taska))
        return;
    if (!TaskaTorles::TaskaTorles(Fd(Taska, "szam")->AsInteger()))
        return;
    // The row is gone: nothing of it may be posted again.
    if (Taska->State() != dsBrowse)
        Taska->Cancel();
    TaskaSource->SetEnabled(false);
    // The flag is set before the exit handler is called, so that anything running during the exit
    // already sees the job bag as deleted.
    TaskaToroltJelzo = true;
    btnKilepesClick();
}

// ------------------------------------------------------------------ process flow and cancelling

void TTaskaForm::btnFolyamatClick()
{
    if (!VanSor(Taska) || !Taska::TovabbKuldDialogusProc)
        return;
    Naploz(L("Folyamat indítás kezdete."));
    // Pending changes are posted first, then the row is reopened for editing so that the flow
    // start can write to it. If the check or the dialog below says no, the row remains in edit
    // state.
    if (Taska->State() != dsBrowse)
        Taska->Post();
    Taska->Edit();
    if (!TaskaFolyamat::FolyamatInditasEllenorzes(Taska))
        return;
    TaskaFolyamat::TFolyamatLepes lepes;
    // The proposed deadline is stored in the step as well as passed to the dialog, so the step has
    // a deadline even if the dialog leaves that member alone.
    lepes.Hatarido = TaskaFolyamat::TovabbKuldDatum(Taska);
    if (!Taska::TovabbKuldDialogusProc(TaskaFolyamat::TovabbKuldFelirat(Taska), lepes.Hatarido, lepes))
        return;
    TaskaFolyamat::FolyamatInditas(Taska, lepes);
    // The combo is set by hand from the new state. findData returns -1 for a state not in the
    // list, which leaves the combo with nothing selected.
    AllapotCombo->setCurrentIndex(AllapotCombo->findData(Fd(Taska, "allapot")->AsInteger()));
    Naploz(L("Folyamat indítás vége."));
}

void TTaskaForm::btnFolyamat2Click()
{
    if (VanSor(Taska) && Taska::FolyamatKeresesProc)
        Taska::FolyamatKeresesProc(Fd(Taska, "taskaszam")->AsString());
}

void TTaskaForm::btnVisszamondvaClick()
{
    if (!VanSor(Taska))
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    // TaskaDiszpo() is the form's method, while TaskaDiszpo:: elsewhere is the namespace. They can
    // share a name because lookup before :: ignores functions.
    if (TaskaFolyamat::Visszamondas(Taska, TaskaDiszpo()))
        AllapotCombo->setCurrentIndex(AllapotCombo->findData(Fd(Taska, "allapot")->AsInteger()));
    // Runs whether or not Visszamondas returned true, so the caption follows the storno field in
    // both cases.
    SetbtnVisszamondva();
}

void TTaskaForm::SetbtnVisszamondva()
{
    if (TButton* b = Gomb(L("btnVisszamondva")))
        b->setText(TaskaFolyamat::VisszamondGombFelirat(VanSor(Taska) && Fd(Taska, "storno")->AsBoolean()));
}

// ------------------------------------------------------------------ deadline fields

void TTaskaForm::DatummezoEnter(QObject* Sender)
{
    auto* e = qobject_cast<TcxCustomEdit*>(Sender);
    // Without a loaded row, or when the sender is not such an editor, an invalid variant is
    // stored, so no value of an earlier job bag lingers.
    todoDatumValtozas = e && VanSor(Taska) ? Taska->FieldByName(e->DataFieldName())->AsVariant() : QVariant();
}

void TTaskaForm::DatummezoExit(QObject* Sender)
{
    auto* e = qobject_cast<TcxCustomEdit*>(Sender);
    if (!e || !VanSor(Taska))
        return;
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    TTervixDiszpoData* d = TaskaDiszpo();
    // A dispatch list that is missing or not open counts as having no rows.
    const int sorok = d && d->Active() ? d->RecordCount() : 0;
    // The editor's to-do list is a read-only join; the re-timing posts the
    // job bag's own rows.
    std::unique_ptr<TTervixQuery> todo = TodoSorok(Fd(Taska, "szam")->AsInteger());
    if (TaskaHataridok::DatummezoExit(Taska, todo.get(), e->DataFieldName(), todoDatumValtozas, sorok)) {
        TodoUjranyitas(Todo);
        Taska::TaskaFeladatBeallitas(this);
        UpdateTaskaNodes(true, QString());
    }
    // The present value becomes the new baseline. A second exit without an enter in between is
    // then compared with this value and not with the one before the first change.
    todoDatumValtozas = Taska->FieldByName(e->DataFieldName())->AsVariant();
}

void TTaskaForm::cxDBDateEdit7Exit()
{
    if (!VanSor(Taska))
        return;
    std::unique_ptr<TTervixQuery> todo = TodoSorok(Fd(Taska, "szam")->AsInteger());
    if (TaskaHataridok::BoritoAnyagleExit(Taska, todo.get()))
        TodoUjranyitas(Todo);
    // Unlike in DatummezoExit, this runs even when the to-do rows did not change.
    Taska::TaskaFeladatBeallitas(this);
}

// ------------------------------------------------------------------ dispatch page

void TTaskaForm::CheckDiszpoOpen()
{
    // TaskaDiszpo() is called for its side effect and its result dropped. A standard exception is
    // logged and goes no further, so BitBtn52Click carries on after a failure.
    try {
        TaskaDiszpo();
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
    }
}

void TTaskaForm::DiszpoFrissites()
{
    // Reopening the list loses the position, so the current kod is remembered and looked up again.
    // With an empty list there is nothing to restore. Taska must have a row, since its szam is
    // read without a test.
    const QVariant kod = VanSor(FTaskaDiszpo) ? Fd(FTaskaDiszpo, "kod")->AsVariant() : QVariant();
    FTaskaDiszpo->ListaMegnyitas(Fd(Taska, "szam")->AsInteger());
    if (kod.isValid() && !kod.isNull())
        FTaskaDiszpo->Locate(L("kod"), kod);
}

QList<int> TTaskaForm::KijeloltDiszpoKodok() const
{
    QList<int> kodok;
    const TcxGridTableController* c = gvDiszpo->Controller();
    for (int i = 0; i < c->SelectedRecordCount(); ++i) {
        const TcxCustomGridRecord r = c->SelectedRecords(i);
        // Selected group rows carry no dispatch code and are left out: two data rows and one group
        // row selected give two codes. With nothing selected the list is empty.
        if (!r.IsData() || r.RecordIndex() < 0)
            continue;
        kodok << gvDiszpo->DataController()->Values(r.RecordIndex(), L("kod")).toInt();
    }
    return kodok;
}

void TTaskaForm::SetSzallitasGombok()
{
    // No loaded job bag counts as a list that is not closed.
    const bool lezart = VanSor(Taska) && Fd(Taska, "lezartdiszpo")->AsBoolean();
    const TaskaDiszpo::TGombAllapot a = TaskaDiszpo::SzallitasGombok(lezart);
    if (TButton* b = Gomb(L("BitBtn52")))
        b->setText(a.Felirat);
    for (const char* n : {"lcSzallitoGombok", "lcSzallitogombok2"})
        if (QWidget* w = Item(L(n)))
            w->setEnabled(a.GombokEngedelyezve);
    // Editing is switched on the view and on the three editable columns alike; the other columns
    // are not touched here.
    gvDiszpo->OptionsData.Editing = a.GridSzerkesztheto;
    for (TcxGridDBColumn* c : {gcDiszpoPld, gcDatum, gcDiszpoMegjegyzes}) {
        c->Options.Editing = a.GridSzerkesztheto;
        c->Options.Focusing = a.GridSzerkesztheto;
    }
    gcDiszpoPld->ContentStyle = a.GridSzerkesztheto ? FStyleFix : nullptr;
    // The colours are chosen in OnGetContentStyle, so the changed column style shows only after a
    // repaint.
    gvDiszpo->Invalidate();
}

void TTaskaForm::btnujdiszpoClick()
{
    if (!VanSor(Taska))
        return;
    Naploz(L("Új diszpó létrehozás kezdete."));
    TaskaMentesEsEllenorzes();
    const double munkaPld = VanSor(Munka) ? Fd(Munka, "pld")->AsFloat() : 0;
    // Same steps as the uj lambda in ParancsokBeallitasa with this mode, plus the log lines; a
    // change to one probably belongs in the other.
    if (TaskaDiszpo::UjDiszpoTaskahoz(Fd(Taska, "szam")->AsInteger(), TaskaDiszpo::ujdiszpoAutoUj, 0, munkaPld) > 0) {
        DiszpoFrissites();
        FTaskaDiszpo->Last();
        DiszpoTodoErintett();
        Taska::TaskaFeladatBeallitas(this);
    }
    Naploz(L("Új diszpó létrehozás vége."));
}

void TTaskaForm::BitBtn22Click()
{
    if (!TaskaDiszpo::DiszpoModosithato(FTaskaDiszpo) || !DispatchHooks.DiszpoSzerkesztes)
        return;
    // The hook's true answer is taken as a change: the list is read again and the dispatch to-do
    // marked. On false nothing is reloaded.
    if (DispatchHooks.DiszpoSzerkesztes(Fd(FTaskaDiszpo, "kod")->AsInteger())) {
        DiszpoFrissites();
        DiszpoTodoErintett();
    }
}

void TTaskaForm::btnDiszpoTorlesClick()
{
    if (!VanSor(Taska) || !VanSor(FTaskaDiszpo))
        return;
    gvDiszpo->DataController()->BeginUpdate();
    {
        // The guard pairs EndUpdate with the BeginUpdate above even if the deletion throws;
        // without it the grid would stay locked. The inner block ends the lock before the to-dos
        // are recalculated.
        TRestoreGuard vissza([&] { gvDiszpo->DataController()->EndUpdate(); });
        TaskaDiszpo::DiszpoSorokTorlese(FTaskaDiszpo, KijeloltDiszpoKodok(), Fd(Taska, "szam")->AsInteger());
    }
    Taska::TaskaFeladatBeallitas(this);
}

void TTaskaForm::btnSzallithatoClick()
{
    if (!VanSor(FTaskaDiszpo) || !DispatchHooks.DiszpoSzallithatoraAllitas)
        return;
    if (DispatchHooks.DiszpoSzallithatoraAllitas(Fd(FTaskaDiszpo, "kod")->AsInteger()))
        DiszpoFrissites();
}

void TTaskaForm::btnSzallitoClick()
{
    if (!TaskaDiszpo::DiszpoSzallithato(FTaskaDiszpo) || !DispatchHooks.SzallitasDiszpobol)
        return;
    if (DispatchHooks.SzallitasDiszpobol(Fd(FTaskaDiszpo, "kod")->AsInteger()))
        DiszpoFrissites();
}

void TTaskaForm::btnTekercsekClick()
{
    if (!VanSor(Taska) || !VanSor(FTaskaDiszpo) || !DispatchHooks.DiszpoTekercsek)
        return;
    if (DispatchHooks.DiszpoTekercsek(Fd(FTaskaDiszpo, "kod")->AsInteger(), Fd(Taska, "szam")->AsInteger(),
                                            TaskaDiszpo::DiszpoHatralevoPld(FTaskaDiszpo)))
        DiszpoFrissites();
}

void TTaskaForm::BitBtn39Click()
{
    if (!VanSor(FTaskaDiszpo) || !DispatchHooks.DiszpoUjraSzallitas)
        return;
    // The hook receives only the kod, so an edit still pending in the dataset has to be posted
    // before it can find it.
    if (FTaskaDiszpo->State() != dsBrowse)
        FTaskaDiszpo->Post();
    if (DispatchHooks.DiszpoUjraSzallitas(Fd(FTaskaDiszpo, "kod")->AsInteger()))
        DiszpoFrissites();
}

void TTaskaForm::BitBtn52Click()
{
    if (!VanSor(Taska))
        return;
    CheckDiszpoOpen();
    // The switch has to come before SetSzallitasGombok, which reads lezartdiszpo back from Taska
    // to set caption, buttons and grid. The tree is updated only when the switch changed a to-do.
    const TaskaDiszpo::TListaValtas v = TaskaDiszpo::SzallitasiListaValtas(Taska, FTaskaDiszpo, Todo);
    if (v.TodoValtozott)
        UpdateTaskaNodes(false, L("diszpo"));
    SetSzallitasGombok();
    Taska::TaskaFeladatBeallitas(this);
}

void TTaskaForm::BitBtn8Click()
{
    if (!VanSor(Taska))
        return;
    Naploz(L("Táska diszpó nyomtatás kezdete."));
    // Printing gets only the number of the job bag, so this has to run first for changes on the
    // form to be included.
    TaskaMentesEsEllenorzes();
    TaskaDiszpo::DiszpoNyomtatas(Fd(Taska, "szam")->AsInteger());
    Naploz(L("Táska diszpó nyomtatás vége."));
}

void TTaskaForm::DiszpoMasolasEgy(bool Masolas)
{
    if (!VanSor(Taska) || !VanSor(FTaskaDiszpo))
        return;
    Naploz(L("Továbbszállítás kezdete."));
    // Read before TaskaMentesEsEllenorzes, so the source stays the row the user had selected even
    // if that call moves the list.
    const int forras = Fd(FTaskaDiszpo, "kod")->AsInteger();
    TaskaMentesEsEllenorzes();
    Naploz(L("Táska rekord szerkesztése."));
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Naploz(L("Továbbszállítás."));
    const double munkaPld = VanSor(Munka) ? Fd(Munka, "pld")->AsFloat() : 0;
    // Both modes pass the source row and give munkaPld twice, where the calls for a plain new
    // dispatch pass 0 in the first place and no source.
    const int uj = TaskaDiszpo::UjDiszpoTaskahoz(Fd(Taska, "szam")->AsInteger(),
                                                 Masolas ? TaskaDiszpo::ujDiszpoMasolas : TaskaDiszpo::ujDiszpoTovabb,
                                                 munkaPld, munkaPld, forras);
    if (uj > 0) {
        // DiszpoFrissites would go back to the source row, so the list is reopened directly and
        // positioned on the new code.
        FTaskaDiszpo->ListaMegnyitas(Fd(Taska, "szam")->AsInteger());
        FTaskaDiszpo->Locate(L("kod"), uj);
        DiszpoTodoErintett();
    }
    Naploz(L("Továbbszállítás vége."));
}

void TTaskaForm::DiszpoDatumEltolas(int Nap)
{
    if (!VanSor(Taska) || Nap == 0)
        return;
    // Shifts all dispatch rows of the job bag, not just the selected ones. The szallit column
    // taskaszam is compared with the integer szam, not with the field called taskaszam on the
    // form's row. Nap may be negative: -1 turns 1 May into 30 April. The list is reloaded only if
    // a row was updated.
    const int n = TervixQuery::ExecSQLParams(
        L("update szallit set datum=datum + make_interval(days => :nap) where taskaszam=:szam"), {L("nap"), L("szam")},
        {Nap, Fd(Taska, "szam")->AsInteger()});
    if (n > 0)
        DiszpoFrissites();
}

// ------------------------------------------------------------------ small command buttons

void TTaskaForm::btnTaskaNyomtatas2Click(bool Egyedi)
{
    if (!VanSor(Taska))
        return;
    // When set, this handler replaces the whole print: neither the save nor the log lines below
    // are run.
    if (SajatNyomtatas) {
        SajatNyomtatas(Egyedi);
        return;
    }
    Naploz(L("Táska nyomtatási kép funkció kezdete."));
    try {
        TaskaMentesEsEllenorzes();
        const QString taskaszam = Fd(Taska, "taskaszam")->AsString();
        if (!Egyedi) {
            if (GuiAdatmodul)
                GuiAdatmodul->TaskakepMutatas(taskaszam);
        } else {
            Naploz(L("Egyedi táska nyomtatás kezdete."));
            if (JobSheetsHooks.EgyediTaskaNyomtatasProc)
                JobSheetsHooks.EgyediTaskaNyomtatasProc(taskaszam);
            Naploz(L("Egyedi táska nyomtatás vége."));
        }
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
        Naploz(L("Táska nyomtatási kép funkció vége."));
        // The closing log line is written before the rethrow, so start and end stay paired in the
        // log, and a plain throw passes on the original exception with its type.
        throw;
    }
    Naploz(L("Táska nyomtatási kép funkció vége."));
}

void TTaskaForm::btnPrinectLinkClick()
{
    if (!VanSor(Taska))
        return;
    const QString link = GetPrinectLink();
    TervixShowMessage(link.isEmpty() ? L("Nincs link.") : link);
}

void TTaskaForm::btnHeidiClick()
{
    if (!VanSor(Taska) || !ProductionHooks.HeidelbergTaskaFeladasProc)
        return;
    Naploz(L("Heidelberg feladás funkció kezdete."));
    TaskaMentesEsEllenorzes();
    // The row is put into edit state before the hook runs, and it is still in it when this method
    // ends unless the hook changes that.
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    ProductionHooks.HeidelbergTaskaFeladasProc(Fd(Taska, "taskaszam")->AsString());
    Naploz(L("Heidelberg feladás funkció vége."));
}

void TTaskaForm::btnCRM1Click()
{
    if (!VanSor(Taska) || !PartnerHooks.UjCRMEsemenyProc)
        return;
    if (PartnerHooks.UjCRMEsemenyProc(Fd(Taska, "partner")->AsInteger(), 2, Fd(Taska, "cim")->AsString(),
                                Fd(Taska, "taskaszam")->AsString())) {
        // A true answer enables the item at once, without waiting for the job bag to be loaded
        // again.
        if (QWidget* w = Item(L("lcCRM2")))
            w->setEnabled(true);
    }
}
