/*
 * Loads a job bag into the programme view and keeps the day lists, step buttons and connecting
 * lines in step with the grid. Taska_Programba_Toltese runs the summary query, may ask through the
 * machine list, then sets start date, days, machine columns, lines and filter.
 * Programnezet_Napok_Beallitasa passes a number of days on to spin box, grid, day lists and step
 * buttons. The day lists are filled from a start date the caller has already given to the grid.
 */
#include "production/schedule/progfo.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "production/schedule/tervixintervalgrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QListWidget>
#include <QSpinBox>

#include <cmath>

namespace {

QString PfL(const char* s) { return QString::fromUtf8(s); }

QString PfTr(const char* s) { return TervixCommonTools::CrossTrans(QString::fromUtf8(s)); }

// Clears a day list's selection when the focus leaves it.
class TNapiListaKilepes : public QObject {
public:
    // The filter is a child of the list it watches, so deleting the list in Napi_Listak_Igazitasa
    // deletes the filter too.
    TNapiListaKilepes(TProgFoForm* View, QListWidget* Lista) : QObject(Lista), FView(View), FLista(Lista) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            FView->Napi_Lista_Kilepes(FLista);
        return false;
    }

private:
    TProgFoForm* FView;
    QListWidget* FLista;
};

}  // namespace

namespace ProgFo {

QString OsszesitoSQLSzoveg()
{
    // One row per machine; 90 planned minutes give 1.5 in ora. The left join keeps a machine that
    // has no row in program. The loader and the machine list form read these column names.
    return PfL("select gep, program.nev as gep_nev, max(idopont) max_d, min(idopont) min_d,\n"
               "sum(cast(hossza_perc as float)/60) ora  from termel\n"
               "left join program on (program.kod = termel.gep)\n"
               "where termel.x_aktiv=true and gep>0 and taska = :key and idopont>=:tol\n"
               "group by gep, gep_nev\n"
               "order by gep, gep_nev");
}

// Both end days count in full: from 10.9 to 12.1 the result is 12 - 10 + 1 = 3. A last item before
// the first gives 1. Tobb is written in either case; 31 days return 30 with Tobb true, 30 days
// return 30 with false.
int MegjelenitendoNapok(TDateTime Legelso, TDateTime Legutolso, bool& Tobb)
{
    // Calendar days from the first item's day to the last item's day, so
    // that an item late on its day never falls outside the view.
    const double napok = std::max(1.0, std::floor(Legutolso) - std::floor(Legelso) + 1);
    const int n = int(std::nearbyint(napok));
    Tobb = n > 30;
    return Tobb ? 30 : n;
}

TProgFoForm* GridProgramnezete(TTervixIntervalGrid* Grid)
{
    for (QObject* o = Grid; o; o = o->parent())
        if (auto* v = qobject_cast<TProgFoForm*>(o))
            return v;
    return nullptr;
}

// The checks that can stop the load come before the first change to the view: with no rows, or a
// machine list not accepted, it returns false and the grid stays as it was.
bool Taska_Programba_Toltese(TProgFoForm* View, int Szam, bool Kerdezze, bool CsakMaitol)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, OsszesitoSQLSzoveg()));
    const TDateTime ma = DateOf(Now());
    q->ParamByName(QStringLiteral("key"))->SetAsInteger(Szam);
    q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(CsakMaitol ? ma : ma - 1000);
    q->Open();
    if (q->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(PfTr("Az adott táska nem szerepel a termelésben!"));
        return false;
    }
    if (Kerdezze) {
        std::unique_ptr<TTaskaProgbanListaForm> f(CreateForm<TTaskaProgbanListaForm>(nullptr));
        f->SetAdatok(q.get());
        if (f->ShowModal() != mrOk)
            return false;
    }
    TDateTime legutolso = 0, legelso = Now() + 365;
    // Each row has its own machine's first and last time; the loop takes the extremes over the
    // rows. First is needed because the machine list shares this query's cursor.
    for (q->First(); !q->Eof(); q->Next()) {
        legutolso = std::max(legutolso, q->FieldByName(QStringLiteral("max_d"))->AsDateTime());
        legelso = std::min(legelso, q->FieldByName(QStringLiteral("min_d"))->AsDateTime());
    }
    TTervixIntervalGrid* g = View->IntervalGrid1;
    g->SetDataColumnCount(1);
    // The start date goes in before the days, because Programnezet_Napok_Beallitasa refills
    // visible day lists from the grid's start date.
    g->SetStartDate(legelso);
    bool tobb = false;
    const int napok = MegjelenitendoNapok(legelso, legutolso, tobb);
    if (tobb)
        frmTervixMsgDialog::TervixShowMessage(
            PfTr("Az eredmény alapján több mint 30 nap lenne megjelenítendő. Ez azonban nem fér el a képernyőn, "
                 "ezért 30 napot mutatunk!"));
    View->Programnezet_Napok_Beallitasa(napok);
    g->SetDataColumnCount(q->RecordCount());
    int i = 0;
    for (q->First(); !q->Eof(); q->Next(), ++i) {
        g->GetDataCols(i)->SetMachineID(q->FieldByName(QStringLiteral("gep"))->AsInteger());
        g->GetDataCols(i)->SetMachineName(q->FieldByName(QStringLiteral("gep_nev"))->AsString());
    }
    View->Tag_Vonalak_Beallitasa(Szam);
    g->LoadGrid();
    g->RefreshKateg();
    View->cbSzures->setProperty("taska", Szam);
    // setChecked sends toggled only when the box was off, so SetFiltered below also covers a box
    // that was already checked.
    View->cbSzures->setChecked(true);
    g->SetFilterValue(Szam);
    g->SetFiltered(true);
    q->Close();
    return true;
}

}  // namespace ProgFo

TProgFoForm::TProgFoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    IntervalGrid1->SetShowNow(false);
    IntervalGrid1->InitDB();

    // The job bag's items: each job part's items in time order, the
    // product level (tag 0) first, so that the lines run part by part.
    TaskaElemekSQL = CreateTervixQuery(this, PfL("select kod, coalesce(tag, 0) as tag from termel\n"
                                                 "where x_aktiv=true and taska=:tsz and gep>0\n"
                                                 "order by coalesce(tag, 0), idopont, kod"));
    TaskaElemekSQL->setObjectName(QStringLiteral("TaskaElemekSQL"));
    // A job bag qualifies by szallitas or, when resz is set, by reszdatum. Both ranges include TOL
    // and leave out IG, so with IG = TOL + 7 the eighth day stays outside.
    SzallitasSQL = CreateTervixQuery(
        this, PfL("select taska.szallitas as datum, taska.terv, taska.taskaszam, taska.cim, taska.allapot,\n"
                  "coalesce(taska.resz, 0) <> 0 as resz, taska.reszdatum\n"
                  "from taska\n"
                  "where taska.x_aktiv=true and not taska.storno and\n"
                  "((taska.szallitas >= :TOL and taska.szallitas < :IG) or\n"
                  " (coalesce(taska.resz, 0) <> 0 and taska.reszdatum >= :TOL and taska.reszdatum < :IG))\n"
                  "order by taska.szallitas, taska.taskaszam"));
    SzallitasSQL->setObjectName(QStringLiteral("SzallitasSQL"));

    // Foglalt is on while Programnezet_Napok_Beallitasa writes the spin box itself; without the
    // test that write would start the function again from inside.
    connect(seNapok, &QSpinBox::valueChanged, this, [this](int n) {
        if (!Foglalt)
            Programnezet_Napok_Beallitasa(n);
    });
    connect(btnVissza, &QPushButton::clicked, this, [this] { LepesClick(VisszaLepes); });
    connect(btnElore, &QPushButton::clicked, this, [this] { LepesClick(EloreLepes); });
    connect(cbSzures, &QCheckBox::toggled, this, [this](bool v) { IntervalGrid1->SetFiltered(v); });
    Programnezet_Napok_Beallitasa(IntervalGrid1->Days());
}

TProgFoForm::~TProgFoForm() = default;

// DateOf cuts the time of day that a load may have left in the start date: from 10.6 a step of 3
// goes to 13.0, which is midnight.
void TProgFoForm::LepesClick(int Napok)
{
    IntervalGrid1->SetStartDate(DateOf(IntervalGrid1->StartDate()) + Napok);
    if (pnlNapiListak->isVisible())
        Napi_Listak_Toltese(IntervalGrid1->StartDate());
}

// The grid gets N before the day lists are adjusted, since those read the number of days back from
// the grid. Hidden lists are left alone. With N = 7 the steps become -7 and +7, one full view
// either way.
void TProgFoForm::Programnezet_Napok_Beallitasa(int N)
{
    Foglalt = true;
    const TRestoreGuard vissza([this] { Foglalt = false; });
    seNapok->setValue(N);
    IntervalGrid1->SetDays(N);
    if (pnlNapiListak->isVisible()) {
        Napi_Listak_Igazitasa();
        Napi_Listak_Toltese(IntervalGrid1->StartDate());
    }
    btnVissza->setText(QStringLiteral("- ") + QString::number(N) + u' ' + PfTr("nap"));
    VisszaLepes = -N;
    btnElore->setText(QStringLiteral("+ ") + QString::number(N) + u' ' + PfTr("nap"));
    EloreLepes = N;
}

// Lists are added and removed at the end, so index i stays the i-th day from the grid's start
// date. Going from 7 days to 3 deletes the last four lists.
void TProgFoForm::Napi_Listak_Igazitasa()
{
    const int napok = IntervalGrid1->Days();
    while (NapiListak.size() > napok)
        delete NapiListak.takeLast();
    while (NapiListak.size() < napok) {
        auto* l = new QListWidget(pnlNapiListak);
        l->setObjectName(QStringLiteral("NapiLista%1").arg(NapiListak.size() + 1));
        l->setSortingEnabled(true);
        l->setFocusPolicy(Qt::ClickFocus);
        l->installEventFilter(new TNapiListaKilepes(this, l));
        connect(l, &QListWidget::itemDoubleClicked, this, [this, l] { Napi_Lista_Dupla_Kattintas(l); });
        l->show();
        NapiListak << l;
    }
    // As high as the grid's title row, so that the first list starts level with the first data
    // row.
    pnlNapiFejlec->setFixedHeight(NapiListak.isEmpty() ? 21 : IntervalGrid1->GetTitleRowHeight());
    Napi_Lista_Fejlec_Igazitasa();
    NapiListakElhelyezese();
}

void TProgFoForm::NapiListakElhelyezese()
{
    // Each day's list beside that day's row of the grid.
    const int fej = pnlNapiFejlec->height();
    const int sor = IntervalGrid1->GetDataRowHeight();
    for (int i = 0; i < NapiListak.size(); ++i)
        NapiListak[i]->setGeometry(0, fej + i * sor, pnlNapiListak->width(), sor);
}

// The button moves first, because the combo box takes the width left of it: at a panel width of
// 200 and a button of 25 the button goes to 172 and the box gets 168. The max keeps a narrow panel
// from giving a negative width.
void TProgFoForm::Napi_Lista_Fejlec_Igazitasa()
{
    const int w = pnlNapiFejlec->width();
    btnNapiLista->move(w - 3 - btnNapiLista->width(), 2);
    cbNapiLista->move(2, 2);
    cbNapiLista->resize(std::max(0, btnNapiLista->x() - 2 - 2), cbNapiLista->height());
}

void TProgFoForm::resizeEvent(QResizeEvent* e)
{
    TTervixDevExForm::resizeEvent(e);
    Napi_Lista_Fejlec_Igazitasa();
    NapiListakElhelyezese();
}

// A job bag may enter two lists, by szallitas and, marked [R], by reszdatum. The query needs just
// one of the dates inside the range, so the other may fall outside the lists.
void TProgFoForm::Napi_Listak_Toltese(TDateTime D)
{
    SzallitasSQL->Close();
    SzallitasSQL->ParamByName(QStringLiteral("TOL"))->SetAsDateTime(D);
    SzallitasSQL->ParamByName(QStringLiteral("IG"))->SetAsDateTime(D + IntervalGrid1->Days());
    SzallitasSQL->Open();
    for (QListWidget* l : NapiListak)
        l->clear();
    const bool vanResz = SzallitasSQL->FindField(QStringLiteral("resz")) != nullptr;
    auto tedd = [this, D](TDateTime Datum, const QString& Sor) {
        // Whole days from D give the index: with D = 100 and three lists, 102.5 goes to index 2
        // and 103 is dropped.
        const qint64 i = qint64(std::trunc(Datum)) - qint64(std::trunc(D));
        if (i >= 0 && i < NapiListak.size())
            NapiListak[int(i)]->addItem(Sor);
    };
    for (SzallitasSQL->First(); !SzallitasSQL->Eof(); SzallitasSQL->Next()) {
        try {
            // Napi_Lista_Dupla_Kattintas reads the job bag number back out of this text, so the
            // number must stay in front of the first full stop.
            const QString sor = (SzallitasSQL->FieldByName(QStringLiteral("terv"))->AsBoolean() ? QStringLiteral("?")
                                                                                                : QString()) +
                                SzallitasSQL->FieldByName(QStringLiteral("Taskaszam"))->AsString() +
                                QStringLiteral(". ") + SzallitasSQL->FieldByName(QStringLiteral("Cim"))->AsString() +
                                QStringLiteral(" (") +
                                dmKonstansok::TaskaAllapotNev(
                                    SzallitasSQL->FieldByName(QStringLiteral("allapot"))->AsInteger()) +
                                QStringLiteral(")");
            TField* datum = SzallitasSQL->FieldByName(QStringLiteral("datum"));
            if (!datum->IsNull())
                tedd(datum->AsDateTime(), sor);
            if (vanResz && SzallitasSQL->FieldByName(QStringLiteral("resz"))->AsBoolean())
                tedd(SzallitasSQL->FieldByName(QStringLiteral("reszDatum"))->AsDateTime(), QStringLiteral("[R]") + sor);
        } catch (const std::exception&) {
            // a row that cannot be shown is left out
        }
    }
}

void TProgFoForm::Napi_Lista_Kilepes(QListWidget* Lista) { Lista->clearSelection(); }

// Works back from the row's text: "[R]1234. Title (state)" is cut at the first full stop to
// "[R]1234" and then stripped to "1234".
void TProgFoForm::Napi_Lista_Dupla_Kattintas(QListWidget* Lista)
{
    QListWidgetItem* it = Lista->currentItem();
    if (!it)
        return;
    QString t = it->text();
    t = t.left(t.indexOf(u'.') < 0 ? t.size() : t.indexOf(u'.'));
    if (t.startsWith(QLatin1String("[R]")))
        t = t.mid(3);
    t = t.trimmed();
    if (GuiAdatmodul)
        GuiAdatmodul->TaskakepMutatas(t);
}

// One pass over the items, ordered by tag. Neighbours of the same tag are joined; when a part
// ends, its last item is joined to the last item of tag 0. Items 5, 6 (tag 0), 7, 8 (tag 3) and 9
// (tag 4) give 5-6, 7-8, 8-6 and 9-6. Without items of tag 0 the parts stay unconnected to each
// other.
void TProgFoForm::Tag_Vonalak_Beallitasa(int Szam)
{
    TervixQuery::ReopenByParam(TaskaElemekSQL, QStringLiteral("tsz"), Szam, true);
    // Emptied first, because the lines below are added one at a time to what the grid already
    // holds.
    IntervalGrid1->SetItemsToDrawLineBetween({});
    IntervalGrid1->SetItemsToDrawCircle({});
    auto vonal = [this](int Tol, int Ig) {
        TDrawLineInfo v;
        v.Kezdo_ElemKod = Tol;
        v.Befejezo_ElemKod = Ig;
        v.Szin1 = 0xFFFF;
        v.Szin2 = 0;
        IntervalGrid1->AddItemToDrawLineBetween(v);
    };
    int elozo = 0, csoport = 0, termekElem = 0;
    bool elso = true;
    for (TaskaElemekSQL->First(); !TaskaElemekSQL->Eof(); TaskaElemekSQL->Next()) {
        const int kod = TaskaElemekSQL->FieldByName(QStringLiteral("kod"))->AsInteger();
        const int tag = TaskaElemekSQL->FieldByName(QStringLiteral("tag"))->AsInteger();
        if (!elso && tag == csoport) {
            vonal(elozo, kod);
        } else {
            if (!elso) {
                if (csoport == 0)
                    termekElem = elozo;
                else if (termekElem != 0)
                    vonal(elozo, termekElem);
            }
            csoport = tag;
        }
        elozo = kod;
        elso = false;
    }
    // No change of tag follows the last part, so its closing line is drawn here. A bag with items
    // of tag 0 alone gets none.
    if (!elso && csoport != 0 && termekElem != 0)
        vonal(elozo, termekElem);
}

TTaskaProgbanListaForm::TTaskaProgbanListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    DataSource1 = new TDataSource(this);
    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"Gep_Nev", "Gép"},
        {"ORA", "Össz idő"},
        {"MIN_D", "Legelső időpont"},
        {"MAX_D", "Utolsó időpont"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"), DataSource1, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .ColumnPrefix = "col_"});
    kxdevextools::SetGridViewReadOnly(cxGrid1DBTableView1);
    // Taska_Programba_Toltese goes on only with mrOk; any other result ends the load.
    btnMegnez->SetModalResult(mrOk);
    btnBezaras->SetModalResult(mrCancel);
}

TTaskaProgbanListaForm::~TTaskaProgbanListaForm() = default;

// The data set stays the caller's and must be open here. Form and caller share one cursor, which
// First already moves.
void TTaskaProgbanListaForm::SetAdatok(TDataSet* Osszesito)
{
    DataSource1->SetDataSet(Osszesito);
    Osszesito->First();
}
