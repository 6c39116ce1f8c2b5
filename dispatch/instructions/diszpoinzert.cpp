/*
 * Lets the user pick inserts for one dispatch instruction. Two queries feed two grids: Inzertek
 * lists what the job bag offers, Sorok holds the lines of the instruction. DiszpoInzertMegnyitas
 * creates the form, has Megnyitas open both queries, and shows the dialog only if that succeeded.
 * New lines are written straight to the table by SQL and Sorok is then reopened to show them,
 * while changes typed into the grid travel through Sorok and have to be posted.
 */
#include "dispatch/instructions/diszpoinzert.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/gridcolumns.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TDiszpoInzertForm::TDiszpoInzertForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Inzertek = CreateTervixQuery(this, L("select kod, nev, leiras from inzertek where taska = :taska and x_aktiv order by"
                                         " kod"));
    // The insert's name comes from a subselect, so every other column of a row belongs to
    // diszpoinzert itself.
    Sorok = CreateTervixQuery(this, L("select diszpoinzert.*, (select nev from inzertek where inzertek.kod ="
                                      " diszpoinzert.inzertkod) as nev from diszpoinzert where diszpokod = :kod order by"
                                      " kod"),
                              true, QStringLiteral("kod"));
    auto* is = new TDataSource(this);
    is->SetDataSet(Inzertek);
    auto* ss = new TDataSource(this);
    ss->SetDataSet(Sorok);
    tvInzertek = CreateGridView(gridInzertek, QStringLiteral("tvInzertek"), is,
                                {{QStringLiteral("nev"), L("Inzert")}, {QStringLiteral("leiras"), L("Leírás")}},
                                {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = QStringLiteral("tvInzertek")});
    // The grid cannot append, insert or delete by itself, so lines come and go only through
    // btnUjSorClick and btnTorlesClick.
    tvSorok = CreateGridView(gridSorok, QStringLiteral("tvSorok"), ss,
                             {{QStringLiteral("nev"), L("Inzert"), {}, 0, true, true},
                              {QStringLiteral("fix"), L("Fix"), {}, 0, true, false, {}, epkCheckBox},
                              {QStringLiteral("fixmennyiseg"), L("Fix mennyiség")}},
                             {.Appending = false, .Inserting = false, .Deleting = false,
                              .ColumnPrefix = QStringLiteral("tvSorok")});
    tvInzertek->OnCellDblClick = [this](auto*, const auto&, auto, auto, bool&) { btnUjSorClick(); };
    connect(btnUjSor, &QPushButton::clicked, this, [this] { btnUjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { btnBezarasClick(); });
}

TDiszpoInzertForm::~TDiszpoInzertForm()
{
    BeforeDestruction();
}

bool TDiszpoInzertForm::Megnyitas(int Taska, int Diszpo, bool CsakOlvas)
{
    FDiszpo = Diszpo;
    Inzertek->Close();
    Inzertek->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    Inzertek->Open();
    // With nothing to offer, Sorok stays closed and the caller must not show the form.
    if (Inzertek->IsEmpty())
        return false;
    Sorok->Close();
    Sorok->ParamByName(QStringLiteral("kod"))->SetAsInteger(Diszpo);
    Sorok->Open();
    // Read-only mode hides the offer grid too, which also removes the double click that would add
    // a line.
    gridInzertek->setVisible(!CsakOlvas);
    btnUjSor->setVisible(!CsakOlvas);
    btnTorles->setVisible(!CsakOlvas);
    tvSorok->OptionsData.Editing = !CsakOlvas;
    return true;
}

void TDiszpoInzertForm::btnUjSorClick()
{
    if (Inzertek->IsEmpty())
        return;
    const int inzert = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The table is asked rather than Sorok. A repeated insert is allowed, but only after the user
    // confirms it; without a match the question is skipped.
    const bool van = GlobalPgConnection
                         ->QueryValue(QStringLiteral("select exists (select 1 from diszpoinzert where diszpokod = $1 and"
                                                     " inzertkod = $2)"),
                                      {FDiszpo, inzert})
                         .toBool();
    if (van && !frmTervixMsgDialog::TervixQuestion(L("A diszpónál mer szerepel ez az inzert. Újra felveszi?"), -1,
                                                   nullptr, false, 48))
        return;
    // A half-typed line has to be stored first, because Sorok is closed and reopened below.
    if (Sorok->State() == dsEdit)
        Sorok->Post();
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into diszpoinzert (diszpokod, inzertkod, x_ins_user) values ($1,"
                                               " $2, $3)"),
                                {FDiszpo, inzert, TervixCommonTools::AktUserKod});
    // Reopening runs the query again with the same kod parameter. The rows are ordered by kod, so
    // Last lands on the highest one.
    Sorok->Close();
    Sorok->Open();
    Sorok->Last();
}

void TDiszpoInzertForm::btnTorlesClick()
{
    if (!Sorok->IsEmpty())
        TervixUtils::SorTorlesKerdessel(Sorok);
}

void TDiszpoInzertForm::btnBezarasClick()
{
    // Stores the line still being edited before the dialog ends.
    if (Sorok->State() == dsEdit)
        Sorok->Post();
    SetModalResult(mrOk);
}

namespace DiszpoInzert {

void DiszpoInzertMegnyitas(int Taska, int Diszpo, bool CsakOlvas)
{
    // The form gets no owner, so the unique_ptr alone deletes it, on the early return as well.
    std::unique_ptr<TDiszpoInzertForm> f(CreateForm<TDiszpoInzertForm>(nullptr));
    if (!f->Megnyitas(Taska, Diszpo, CsakOlvas)) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nincs inzert rögzítve."));
        return;
    }
    f->ShowModal();
}

}  // namespace DiszpoInzert
