/*
 * Settles on one quote number, either from a row of a search result or by creating a new quote.
 * Both searches go through Listazas, which rebuilds the query around their condition. OKClick and
 * UjAjanlatClick put the number into CelSzam and close the window with mrOk; ExportCelValasztas
 * sets the source quote beforehand and reads CelSzam afterwards.
 */
#include "quotes/masol.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "quotes/ajanlat.h"

#include <QDate>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixShowMessage;

namespace {

// Without a global translation tool the text is returned unchanged.
QString Ford(const QString& s)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

const char* const AlapSQL = "select a.szam, a.kelt, a.cim, p.company as cegnev from ajanlat a "
                            "left join partner p on p.code = a.partner ";

}  // namespace

TMasolForm::TMasolForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);

    // The condition "where false" keeps the list without rows until a search replaces the SQL.
    qAjanlatok = CreateTervixQuery(this, QString::fromUtf8(AlapSQL) + L("where false"));
    qAjanlatok->setObjectName(L("qAjanlatok"));
    dsAjanlatok = new TDataSource(this);
    dsAjanlatok->SetDataSet(qAjanlatok);
    const TGridColumns tvAjanlatokOszlopok = {
        {"szam", Ford(L("Szám"))}, {"kelt", Ford(L("Kelt"))}, {"cegnev", Ford(L("Megrendelő"))}, {"cim", Ford(L("Cím"))}};
    tvAjanlatok = CreateGridView(grdAjanlatok, L("tvAjanlatok"), dsAjanlatok, tvAjanlatokOszlopok,
                                 {.Editing = false, .KeyFieldNames = L("szam")});
    const QDate ma = QDate::currentDate();
    deTol->SetDate(ma.addMonths(-1));
    deIg->SetDate(ma);

    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnUjAjanlat, &QPushButton::clicked, this, [this] { UjAjanlatClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    btnMegsem->SetModalResult(mrCancel);
    tvAjanlatok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                         Qt::KeyboardModifiers, bool&) { OKClick(); };
    SetPosition(poScreenCenter);
}

TMasolForm::~TMasolForm() = default;

void TMasolForm::Listazas(const QString& Feltetel, const QVariantList& Ertekek)
{
    qAjanlatok->Close();
    qAjanlatok->SetSQLText(QString::fromUtf8(AlapSQL) + Feltetel + L(" order by a.szam desc"));
    // The number of values decides the parameter names: one value is szam, two are tol and ig in
    // that order. A new condition has to use these names and pass its values in the same order.
    const QStringList nevek = Ertekek.size() == 1 ? QStringList{L("szam")} : QStringList{L("tol"), L("ig")};
    for (int i = 0; i < Ertekek.size(); ++i)
        qAjanlatok->ParamByName(nevek[i])->SetValue(Ertekek[i]);
    qAjanlatok->Open();
}

void TMasolForm::KeresesClick()
{
    bool ok = false;
    const int szam = edSzam->Text().trimmed().toInt(&ok);
    // Text that is not a whole number, such as "12a", searches for -1, so the result of the
    // previous search does not stay on screen.
    Listazas(L("where a.szam = :szam"), {ok ? szam : -1});
}

void TMasolForm::StartClick()
{
    const QDate tol = deTol->Date(), ig = deIg->Date();
    // The end is exclusive and moved on by a day, so every time of the last day counts: 1 to 31
    // March asks for kelt from 1 March 00:00 to before 1 April 00:00. A blank date opens its side
    // of the range, and 9999-12-30 leaves room for the added day within four-digit years.
    Listazas(L("where a.kelt >= :tol and a.kelt < :ig"),
             {QDateTime(tol.isValid() ? tol : QDate(1900, 1, 1), QTime()),
              QDateTime((ig.isValid() ? ig : QDate(9999, 12, 30)).addDays(1), QTime())});
}

void TMasolForm::UjAjanlatClick()
{
    if (!ForrasAjanlat)
        return;
    const auto f = [this](const char* n) { return ForrasAjanlat->FieldByName(QLatin1String(n)); };
    int szam = -1;
    // The new number arrives through szam. When creation returns false the window stays open and
    // CelSzam keeps its value.
    if (!Ajanlat::UjAjanlatLetrehozas(f("partner")->AsInteger(), f("nev")->AsInteger(), szam,
                                      f("kateg")->AsInteger(), f("cim")->AsString(), 0, false, -1))
        return;
    CelSzam = szam;
    SetModalResult(mrOk);
}

void TMasolForm::OKClick()
{
    if (!qAjanlatok->Active() || qAjanlatok->IsEmpty()) {
        TervixShowMessage(L("Válasszon ajánlatot!"));
        return;
    }
    CelSzam = qAjanlatok->FieldByName(L("szam"))->AsInteger();
    SetModalResult(mrOk);
}

namespace Masol {

bool ExportCelValasztas(int& Szam, TDataSet* Ajanlat)
{
    std::unique_ptr<TMasolForm> f(CreateForm<TMasolForm>(nullptr));
    f->ForrasAjanlat = Ajanlat;
    // Fills the list before the window appears, using the range set in the constructor: from one
    // month ago to today.
    f->StartClick();
    if (f->ShowModal() != mrOk || f->CelSzam < 0)
        return false;
    // Written only on success, so a cancelled window leaves the caller's number alone.
    Szam = f->CelSzam;
    return true;
}

}  // namespace Masol
