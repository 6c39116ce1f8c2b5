/*
 * Lets the user pick a standard sheet size and finds the name of a given size. The picker form and
 * the name lookup each use their own query on the same table: the picker's is opened and closed
 * with each choice, the lookup's stays open between calls. Megnyitas must run before the form is
 * shown, as it opens the rows and applies the user's right.
 */
#include "costing/editor/meret.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QLineEdit>

using TervixCommonTools::CrossTrans;

namespace {

// The lookup's list, kept open for the rest of the run.
std::unique_ptr<TTervixQuery>& MeretNevek()
{
    // Returned by reference so that GetMeretNev can fill the pointer and MeretNevekTorlese can
    // empty it.
    static std::unique_ptr<TTervixQuery> q;
    return q;
}

}  // namespace

TMeretForm::TMeretForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qMeret = CreateTervixQuery(this, QStringLiteral("select * from meret order by meret"), true, QStringLiteral("kod"),
                               QStringLiteral("meret_kod_seq"));
    qMeret->setObjectName(QStringLiteral("qMeret"));
    dsMeret = new TDataSource(this);
    dsMeret->setObjectName(QStringLiteral("dsMeret"));
    dsMeret->SetDataSet(qMeret);
    // Comes last because the grid view made there is bound to dsMeret.
    Init();
}

TMeretForm::~TMeretForm() = default;

// The design is meret.ui; the grid's columns are made here.
void TMeretForm::Init()
{
    setupUi(this);
    const TGridColumns TableView1Oszlopok = {{"meret", CrossTrans("Megnevezés"), "colMeret"},
         {"x", CrossTrans("X"), "colX"},
         {"y", CrossTrans("Y"), "colY"}};
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), dsMeret, TableView1Oszlopok);
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& kezelt) {
        // Marks the double click as handled; it accepts the row like the OK button.
        kezelt = true;
        SetModalResult(mrOk);
    };
    connect(edKereses, &QLineEdit::textChanged, this, [this](const QString& s) { KeresesValtozas(s); });
    connect(edKereses, &QLineEdit::returnPressed, this, [this] { SetModalResult(mrOk); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Lets the form's KeyDown see Enter and Escape before the focused control does.
    SetKeyPreview(true);
}

void TMeretForm::Megnyitas()
{
    const bool jog = GuiDatamodule::JogEllenorzes(2);
    qMeret->Close();
    // Set between Close and Open, because a dataset's read-only mode is changed while it is
    // closed.
    qMeret->SetReadOnly(!jog);
    qMeret->Open();
    btnTorles->setEnabled(jog);
    if (!jog)
        kxdevextools::SetGridViewReadOnly(TableView1);
}

void TMeretForm::KeresesValtozas(const QString& Szoveg)
{
    // Searching moves the query's current row, and that row is what OK returns. An empty text
    // leaves the row where it is.
    if (!Szoveg.isEmpty())
        qMeret->Locate(QStringLiteral("meret"), Szoveg, loCaseInsensitive | loPartialKey);
}

void TMeretForm::TorlesClick()
{
    // The right is checked again here, independently of the button's enabled state.
    if (GuiDatamodule::JogEllenorzes(2) && !qMeret->IsEmpty())
        TervixUtils::SorTorlesKerdessel(qMeret);
}

void TMeretForm::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A zeroed key counts as consumed, so the focused control does not act on it as well.
        key = 0;
        SetModalResult(mrOk);
        return;
    }
    if (key == Qt::Key_Escape) {
        key = 0;
        SetModalResult(mrCancel);
        return;
    }
    TTervixDevExForm::KeyDown(key, shift);
}

namespace Meret {

bool MeretValasztas(double& x, double& y)
{
    std::unique_ptr<TMeretForm, TFormDeleter> f(CreateForm<TMeretForm>(nullptr));
    f->Megnyitas();
    // OK on an empty table counts as no choice; x and y then keep the caller's values.
    const bool ok = f->ShowModal() == mrOk && !f->qMeret->IsEmpty();
    if (ok) {
        // Read before the query is closed below, while the current row is still available.
        x = f->qMeret->FieldByName(QStringLiteral("x"))->AsFloat();
        y = f->qMeret->FieldByName(QStringLiteral("y"))->AsFloat();
    }
    f->qMeret->Close();
    return ok;
}

QString GetMeretNev(double x, double y)
{
    std::unique_ptr<TTervixQuery>& q = MeretNevek();
    if (!q)
        q.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from meret order by x")));
    // Kept for the run, and opened again once a new connection has closed it.
    if (!q->Active())
        q->Open();
    // Starts from the first row each time, since the previous call left the cursor at its match.
    // Both sides must match exactly and in order: 210 x 297 does not find a row stored as 297 x
    // 210.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("x"))->AsFloat() == x && q->FieldByName(QStringLiteral("y"))->AsFloat() == y)
            return q->FieldByName(QStringLiteral("meret"))->AsString();
    return QString();
}

void MeretNevekTorlese()
{
    // Destroys the query, so the next lookup creates it anew and reads the table again.
    MeretNevek().reset();
}

}  // namespace Meret
