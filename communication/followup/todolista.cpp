/*
 * Shows to-dos in a grid and runs the actions on them: changing state, editing day and hour,
 * opening the job bag, writing messages and letters, viewing history. One query, SQL, feeds the
 * form; its columns stay the same while the conditions change between the opening list of one
 * type, the filters of SetSQL and the single job bag of CreateTaskaTodoForm. Actions on a row use
 * the current record and do nothing when there is none. State and deadline changes refresh the
 * rows first and then tell the owner through FTodoValtozott.
 */
#include "communication/followup/todolista.h"

#include "communication/events/autolog.h"
#include "communication/followup/taskatodoido.h"
#include "communication/followup/todolezaras.h"
#include "communication/letters/dmsablonlevel.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/styles.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPainter>

#include <memory>
#include "hooks/invoicinghooks.h"
#include "hooks/jobbaghooks.h"

using TervixCommonTools::AktUserKod;

namespace TodoLista {
// Lives outside the form, so its value carries over from one opened list to the next while the
// program runs.
int UtolsoSablonKod = 0;
}  // namespace TodoLista

namespace {

// Columns, joins and the common conditions of every query of the form.
const QString CMezok = QStringLiteral(
    "select taska.szam, taska.taskaszam, taska.allapot as taskaallapotkod, munka.csomagolas, munka.pld,\n"
    " partner.company as partnernev, partner.szallengmemo, taska.cim,\n"
    " cast(taska.anyagle as date) as anyagle, cast(taska.szallitas as date) as szallitas,\n"
    " taska.problema, taska.terv, taska.storno,\n"
    "-- EXTRA MEZOK\n"
    " (select max(autolog.ido) from autolog where autolog.tipus=8 and autolog.kod=taskatodo.kod) as modositas,\n"
    " felhasznalo.nev as gyekes, taska.partner, taska.userkod, taskatodo.*\n"
    "from taskatodo\n"
    "inner join taska on taska.szam=taskatodo.taska\n"
    "inner join partner on partner.code=taska.partner\n"
    "left outer join (select distinct on (taska) taska, pld, csomagolas from munka order by taska, kod) munka"
    " on munka.taska=taska.szam\n"
    "inner join felhasznalo on felhasznalo.kod=taska.userkod\n");

// Open to-dos, states 0 to 2, of one type. When mindenuser is true the test on userkod no longer
// restricts anything; the BeforeOpen handler sets it from cbSajatTaskak.
const QString CAlapFeltetel = QStringLiteral(
    "where taskatodo.tipus=:tipus and taskatodo.allapot<3 and taska.allapot<90\n"
    " and (cast(:mindenuser as boolean) or taska.userkod=:userkod)");

// No condition on the states: closed, deleted and not needed to-dos of the job bag are listed as
// well.
const QString CTaskaFeltetel = QStringLiteral("where taskatodo.taska=:taska\norder by taskatodo.kod");

// Builds a full query from CMezok and the conditions. The marker replaced here must match the one
// in CMezok exactly, line break included, or the column taska_cegkod is missing. The munka join in
// CMezok takes just the row with the lowest kod for each job bag, so several munka rows do not
// multiply a to-do.
QString Szoveg(const QString& Where)
{
    QString s = CMezok + Where;
    s.replace(QStringLiteral("-- EXTRA MEZOK\n"), QStringLiteral(" taska.ceg as taska_cegkod, "));
    TervixUserData::ConvertLegacySQLText(s);
    return s;
}

// Gives 0 for a column the dataset does not have, where FieldByName expects it to exist.
int Egesz(TDataSet* DataSet, const char* Nev)
{
    TField* f = DataSet->FindField(QString::fromLatin1(Nev));
    return f ? f->AsInteger() : 0;
}

}  // namespace

TTodoListaForm::TTodoListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    ssl_SQL = Szoveg(CAlapFeltetel).split(QLatin1Char('\n'));
    SQL = CreateTervixQuery(this, ssl_SQL.join(QLatin1Char('\n')));
    SQL->setObjectName(QStringLiteral("SQL"));
    SQL->SetDefaultValues(true);
    // The columns of the query come first; the four fields added after them exist only on the
    // client and are filled by SQLCalcFields.
    SQL->AddAllFields();
    for (const char* nev : {"allapotnev", "tipusnev", "refdatumnev", "taskaallapot"})
        SQL->AddCalcField(QString::fromLatin1(nev), DefaultFieldClass(ftString), 50);
    SQL->OnCalcFields = &TTodoListaForm::SQLCalcFields;
    SQLSource = new TDataSource(this);
    SQLSource->setObjectName(QStringLiteral("SQLSource"));
    SQLSource->SetDataSet(SQL);
    FTodoDataset = SQL;
    // While controls are disabled, as when code steps through the rows, the buttons are not
    // recomputed for each one.
    SQL->AfterScroll.AddListener([this](TDataSet* ds) {
        if (!ds->ControlsDisabled())
            GombokBeallitasa();
    });
    SQL->AfterOpen.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    // Comes last because the design and the grid both need SQLSource and its dataset.
    Init();
}

// The design is todolista.ui (the permit memo bound to SQLSource there);
// here the grid's columns and styles, the dates and the handlers.
void TTodoListaForm::Init()
{
    setupUi(this);

    // The range starts as today and the seven days after it, and counts only when cbSzallitasi is
    // ticked and SetSQL runs.
    deTol->setDate(QDate::currentDate());
    deIg->setDate(QDate::currentDate().addDays(7));
    grpSzuro->setVisible(false);

    // The order must match tagok below, which pairs columns by position: index 11 is hatarido here
    // and colHatarido there. The columns problema, terv and storno start hidden but must stay,
    // since the status icon is drawn from their values.
    const TGridColumns TableView1Oszlopok = {
        {"tipusnev", "Feladat", "colTipusnev"},
        {"taskaszam", "Táskaszám", "colTaskaszam"},
        {"partnernev", "Megrendelő", "colPartnernev"},
        {"cim", "Cím", "colCim"},
        {"taskaallapot", "Táska állapot", "colTaskaallapot"},
        {"anyagle", "Anyagleadás", "colAnyagle"},
        {"szallitas", "Szállítás", "colSzallitas"},
        {"gyekes", "Gyekes", "colGyekes"},
        {"problema", "problema", "colProblema", 0, false},
        {"terv", "Terv", "colTerv", 0, false},
        {"storno", "storno", "colStorno", 0, false},
        {"hatarido", "Határidő", "colHatarido", 0, true, false, {}, epkText, soAscending},
        {"refdatumnev", "Dátum", "colRefdatumnev"},
        {"nap", "Nap", "colNap"},
        {"ora", "Óra", "colOra"},
        {"allapotnev", "Állapot", "colAllapotnev"},
        {"kod", "kod", "colKod", 0, false},
        {"modositas", "Módosítás", "colModositas"},
        {"taska_cegkod", "Táska cég", "colTaskaCeg"},
        {"pld", "Pld", "colPld", 0, false},
        {"csomagolas", "Csomagolás", "colCsomagolas", 0, false},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), SQLSource, TableView1Oszlopok,
                                {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    // The columns in the table's order, with their Tag: the tasks of one
    // job bag show those of Tag 0 only (1: the job bag's own, 111: the key).
    const std::pair<TcxGridDBColumn**, int> tagok[] = {
        {&colTipusnev, 0},   {&colTaskaszam, 1}, {&colPartnernev, 1},  {&colCim, 1},      {&colTaskaallapot, 1},
        {&colAnyagle, 1},    {&colSzallitas, 1}, {&colGyekes, 1},      {&colProblema, 1}, {&colTerv, 1},
        {&colStorno, 1},     {&colHatarido, 0},  {&colRefdatumnev, 0}, {&colNap, 0},      {&colOra, 0},
        {&colAllapotnev, 0}, {&colKod, 111},     {&colModositas, 0},   {&colTaskaCeg, 0}, {&colPld, 0},
        {&colCsomagolas, 0}};
    // A column added to, moved in or removed from only one of the two lists would shift every
    // later pointer and Tag.
    for (int i = 0; i < int(std::size(tagok)); ++i) {
        *tagok[i].first = TableView1->Columns(i);
        (*tagok[i].first)->setProperty("Tag", tagok[i].second);
    }

    // The late deadline: the skin's light pink content style.
    FKesoStilus = new TcxStyle(this);
    FKesoStilus->setObjectName(QStringLiteral("styleKisKitty"));
    // If the skin has no such style, FKesoStilus keeps its own colours and is still assigned to
    // late cells.
    if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(QStringLiteral("styleKisKitty"))) {
        FKesoStilus->Color = s->Color;
        FKesoStilus->TextColor = s->TextColor;
    }
    TableView1->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord,
                                           TcxGridDBColumn* AItem, TcxStyle*& AStyle) {
        if (AItem != colHatarido || !ARecord.IsData())
            return;
        const QVariant v = ARecord.Values(colHatarido->Index());
        // Late means before today's midnight: a deadline of 18:00 yesterday is marked, one of 8:00
        // today is not, even in the afternoon.
        if (v.isValid() && !v.isNull() && v.toDateTime() < QDateTime(QDate::currentDate(), QTime(0, 0)))
            AStyle = FKesoStilus;
    };
    TableView1->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxCanvas& ACanvas,
                                          const TcxGridTableDataCellViewInfo& AViewInfo, bool& ADone) {
        if (!FTaskaStatuszIkon || AViewInfo.Item != colAllapotnev || !AViewInfo.GridRecord.IsData())
            return;
        QPainter& p = *ACanvas.Painter;
        p.save();
        // Setting ADone at the end stops the grid's own drawing of the cell, so background and
        // text have to be painted here as well as the icon.
        p.fillRect(AViewInfo.Bounds, ACanvas.Brush);
        p.setFont(ACanvas.Font);
        p.setPen(ACanvas.FontColor);
        p.drawText(AViewInfo.Bounds.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, AViewInfo.Text);
        p.restore();
        const TcxCustomGridRecord& r = AViewInfo.GridRecord;
        TSkinData* skin = dmSkin::GlobalSkinData();
        skin->DrawTaskaStatuszIkon(p, AViewInfo.Bounds.right() - skin->BtnImageList->Width() - 1,
                                   AViewInfo.Bounds.top() + 1, r.Values(colTerv->Index()).toBool(),
                                   r.Values(colProblema->Index()).toBool(), r.Values(colStorno->Index()).toBool());
        ADone = true;
    };
    mEngedely->SetReadOnly(true);

    // The five buttons share one handler; the Tag of the clicked button is the state it sets.
    for (TButton* b : {btnAktiv, btnFolyamatban, btnProblema, btnRendben, btnNemKell})
        connect(b, &QPushButton::clicked, this, [this, b] { AllapotGombClick(b); });
    btnMegnyitas->setVisible(false);
    TervixTaskaBtn1->onGetTaskaszam = [this] { return TervixTaskaBtn1GetTaskaszam(); };
    btnBezaras->SetModalResult(mrCancel);

    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnSablonLevel, &QPushButton::clicked, this, [this] { SablonLevelClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { UjUzenetClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { TortenetClick(); });
    connect(btnKintlevoseg, &QPushButton::clicked, this, [this] { KintlevosegClick(); });
    connect(btnUjProforma, &QPushButton::clicked, this, [this] { UjProformaClick(); });
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] { MegnyitasClick(); });
    connect(cbSajatTaskak, &QCheckBox::toggled, this, [this] { SajatTaskakClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { SetSQL(); });

    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    grpKulso->setEnabled(AktUserKod > 0);
    btnUjProforma->setEnabled(GuiDatamodule::JogEllenorzes(21));
    btnKintlevoseg->setEnabled(GuiDatamodule::JogEllenorzes(26));
    OszlopSzabaly();
    // Passes the box's state at each opening. isHidden tells whether the box itself was hidden,
    // not whether the form is on screen yet, so a query opened before the form is shown gets the
    // value too. The parameter is looked up first because the texts of SetSQL and
    // CreateTaskaTodoForm do not have it.
    SQL->BeforeOpen.AddListener([this](TDataSet*) {
        if (!cbSajatTaskak->isHidden() && SQL->Params().FindParam(QStringLiteral("mindenuser")))
            SQL->ParamByName(QStringLiteral("mindenuser"))->SetAsBoolean(!cbSajatTaskak->isChecked());
    });
}

TTodoListaForm::~TTodoListaForm() = default;

// Runs more than once on a form: from Init and again from CreateTaskaTodoForm. The column may
// already be deleted the second time, hence the null test, and other code must not use colTaskaCeg
// without one.
void TTodoListaForm::OszlopSzabaly()
{
    if (TervixCommonTools::IsTekercsesNyomda()) {
        colTerv->SetVisible(true);
    } else if (colTaskaCeg) {
        TableView1->DeleteColumn(colTaskaCeg);
        colTaskaCeg = nullptr;
    }
}

// The plain allapot is the to-do's own state, which comes in with taskatodo.*; the job bag's state
// has the alias taskaallapotkod so that the two stay apart.
void TTodoListaForm::SQLCalcFields(TDataSet* DataSet)
{
    const int tipus = DataSet->FieldByName(QStringLiteral("tipus"))->AsInteger();
    DataSet->FieldByName(QStringLiteral("allapotnev"))
        ->SetAsString(TodoLezaras::TodoAllapotNev(DataSet->FieldByName(QStringLiteral("allapot"))->AsInteger()));
    DataSet->FieldByName(QStringLiteral("tipusnev"))->SetAsString(TodoLezaras::TodoTipusNev(tipus));
    DataSet->FieldByName(QStringLiteral("refdatumnev"))->SetAsString(TodoLezaras::TodoRefDatumNev(tipus));
    if (TField* f = DataSet->FindField(QStringLiteral("taskaallapot")))
        f->SetAsString(dmKonstansok::TaskaAllapotNev(DataSet->FieldByName(QStringLiteral("taskaallapotkod"))->AsInteger()));
}

// Turns a newly built form into the list of one job bag. The query is left closed with its taska
// parameter unset; the caller sets it and opens the query.
void TTodoListaForm::CreateTaskaTodoForm(bool CsakMegnez)
{
    SQL->Close();
    SQL->SetSQLText(Szoveg(CTaskaFeltetel));
    cbSajatTaskak->setVisible(false);
    TervixTaskaBtn1->setVisible(false);
    mEngedely->setVisible(false);
    FEngedelyCimke->setVisible(false);
    btnKintlevoseg->setVisible(false);
    btnUjProforma->setVisible(false);
    btnMegnyitas->setVisible(!CsakMegnez);
    btnModositas->setVisible(!CsakMegnez);
    // The Tag alone decides, so pld and csomagolas, hidden in the general list, appear here. The
    // count is read from the view because OszlopSzabaly may have deleted a column.
    for (int i = 0; i < TableView1->ColumnCount(); ++i) {
        TcxGridDBColumn* c = TableView1->Columns(i);
        c->SetVisible(c->property("Tag").toInt() == 0);
    }
    // Listed in the order they were created.
    colHatarido->SetSortOrder(soNone);
    // Has to follow the loop, which hides colTerv by its Tag of 1.
    OszlopSzabaly();
}

// Replaces the opening conditions altogether: neither the type nor the user is restricted any
// more, only job bags in state 90 or above stay out. With cbCsakAktiv unticked, closed to-dos are
// listed too.
void TTodoListaForm::SetSQL()
{
    QString where = QStringLiteral("where taska.allapot<90");
    if (cbCsakAktiv->isChecked())
        where += QStringLiteral(" and taskatodo.allapot<3");
    if (cbSzallitasi->isChecked())
        where += QStringLiteral(" and taska.szallitas>=:tol and taska.szallitas<:ig");
    SQL->Close();
    SQL->SetSQLText(Szoveg(where));
    // The two parameters exist only if the text above named them, so this test must stay the same
    // as the one that added the condition.
    if (cbSzallitasi->isChecked()) {
        SQL->ParamByName(QStringLiteral("tol"))->SetAsDateTime(QDateToDateTime(deTol->date()));
        // The upper bound is exclusive and one day later, which keeps the whole last day in: with
        // deIg on the 17th, szallitas must be before the 18th.
        SQL->ParamByName(QStringLiteral("ig"))->SetAsDateTime(QDateToDateTime(deIg->date()) + 1);
    }
    SQL->Open();
}

void TTodoListaForm::OnTodoValtozott()
{
    if (FTodoValtozott)
        FTodoValtozott(this);
}

// Hands the button the number szam, the key of the job bag, and not the text taskaszam; 0 stands
// for no job bag.
int TTodoListaForm::TervixTaskaBtn1GetTaskaszam()
{
    return SQL->Active() && !SQL->IsEmpty() ? SQL->FBN(QStringLiteral("szam"))->AsInteger() : 0;
}

// The states of types 8 and 9, the two permits, can be changed only with right 1007. It depends on
// the current row, so it runs after each scroll and opening; without a row the group keeps its
// last setting.
void TTodoListaForm::GombokBeallitasa()
{
    if (!FTodoDataset->Active() || FTodoDataset->IsEmpty())
        return;
    const int tipus = FTodoDataset->FieldByName(QStringLiteral("tipus"))->AsInteger();
    grpAllapot->setEnabled((tipus != 8 && tipus != 9) || GuiDatamodule::JogEllenorzes(1007));
}

void TTodoListaForm::AllapotGombClick(QObject* Sender)
{
    if (!FTodoDataset->Active() || FTodoDataset->IsEmpty())
        return;
    // In the form's own query szam and taska hold the same number through the join; taska serves a
    // dataset that lacks the job bag's columns.
    const int szam = FTodoDataset->FindField(QStringLiteral("szam")) ? Egesz(FTodoDataset, "szam")
                                                                     : Egesz(FTodoDataset, "taska");
    TodoLezaras::TaskaTodoAllapotBeallitasa(szam, Egesz(FTodoDataset, "tipus"), Sender->property("Tag").toInt());
    // Refreshed and reported even when TaskaTodoAllapotBeallitasa finds the state already set, so
    // the grid also picks up what others have changed.
    kxdevextools::FrissitesGridPozicioval(FTodoDataset, TableView1);
    OnTodoValtozott();
}

void TTodoListaForm::ModositasClick()
{
    if (!FTodoDataset->Active() || FTodoDataset->IsEmpty())
        return;
    // A cancelled dialog or a vanished row gives false, and then there is nothing to refresh or
    // report.
    if (TaskatodoIdo::HataridoBeallitas(FTodoDataset->FieldByName(QStringLiteral("kod"))->AsInteger())) {
        TervixUtils::FrissitesKulcsPozicioval(SQL, QStringLiteral("kod"));
        OnTodoValtozott();
    }
}

void TTodoListaForm::MegnyitasClick()
{
    if (!FTodoDataset->Active() || FTodoDataset->IsEmpty())
        return;
    // The editor is reached through a hook; while none is set the click does nothing, and the rows
    // are refreshed only when the hook returns true.
    if (JobbagHooks.TodoListaTaskaSzerkesztoMegnyitasProc &&
        JobbagHooks.TodoListaTaskaSzerkesztoMegnyitasProc(FTodoDataset->FieldByName(QStringLiteral("taskaszam"))->AsString()))
        TervixUtils::FrissitesKulcsPozicioval(FTodoDataset, QStringLiteral("szam"));
}

void TTodoListaForm::UjUzenetClick()
{
    if (!FTodoDataset->Active() || FTodoDataset->IsEmpty())
        return;
    const int szam = Egesz(FTodoDataset, "szam");
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(szam);
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = t->daTaskaszamPartnerCim();
    // The message is preset to go to the user of the job bag (taska.userkod), not to the one who
    // last changed the to-do.
    p.CimzettUser = Egesz(FTodoDataset, "userkod");
    p.UzenetTipus = QStringLiteral("TSK");
    p.Taskaszam = t->daTaskaszam();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

void TTodoListaForm::SablonLevelClick()
{
    if (!FTodoDataset->Active() || FTodoDataset->IsEmpty())
        return;
    QString cimzettek, nev;
    // Steps to the next to-do when the call returns true, so repeated clicks work down the list.
    if (dmSablonLevel::SablonLevelValasztas(1, Egesz(FTodoDataset, "szam"), TodoLista::UtolsoSablonKod, cimzettek, nev))
        FTodoDataset->Next();
}

void TTodoListaForm::KintlevosegClick()
{
    if (SQL->Active() && !SQL->IsEmpty() && InvoicingHooks.KintlevosegMegjelenitesProc)
        InvoicingHooks.KintlevosegMegjelenitesProc(Egesz(SQL, "partner"));
}

void TTodoListaForm::UjProformaClick()
{
    if (SQL->Active() && !SQL->IsEmpty() && InvoicingHooks.UjSzamlaMegnyitasProc)
        InvoicingHooks.UjSzamlaMegnyitasProc(Egesz(SQL, "partner"), 6, true);
}

void TTodoListaForm::TortenetClick()
{
    // 8 is the log type under which to-do state changes are written, and kod the key of the row
    // they belong to.
    if (FTodoDataset->Active() && !FTodoDataset->IsEmpty())
        Autolog::AutologMegjelenitese(8, Egesz(FTodoDataset, "kod"));
}

void TTodoListaForm::SajatTaskakClick()
{
    // The box takes effect through the BeforeOpen handler; a query that is still closed picks up
    // the new state when it is opened.
    if (SQL->Active())
        TervixUtils::DataSetFrissites(SQL);
}

void TTodoListaForm::DoClose(TCloseAction& Action)
{
    // Sent at every close, whether or not a to-do was changed, and before the base class handles
    // the closing.
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskafeladat, QString());
    TTervixDevExForm::DoClose(Action);
}

namespace TodoLista {

void TaskaTodoListaMegjelenitese(int Szam, bool CsakMegnez)
{
    auto f = std::make_unique<TTodoListaForm>();
    f->SetCaption(QStringLiteral("Feladatok"));
    // Must come before the reopening, since it puts in the query text that has the parameter
    // taska.
    f->CreateTaskaTodoForm(CsakMegnez);
    TervixQuery::ReopenByParam(f->SQL, QStringLiteral("taska"), Szam, true);
    f->ShowModal();
}

}  // namespace TodoLista
