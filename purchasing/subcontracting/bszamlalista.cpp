/*
 * Lists incoming invoice lines for a job bag or for a subcontract order in one modal window. Both
 * public entry points go through Lista, which shows the window only if Megnyitas finds lines and
 * otherwise gives the message of its caller. ListaSQL supplies the two variants of the query with
 * the same columns, so one grid and one calculated total, worked out by SorErtek, serve both.
 */
#include "purchasing/subcontracting/bszamlalista.h"

#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <memory>
#include "platform/core/utf8.h"

namespace BszamlaLista {

// Rounding happens after both multiplications, so no fraction is lost on the way: 0.125 x 1000 x
// 400.5 is 50062.5 and gives 50062, the even neighbour.
qint64 SorErtek(const TBcd& Egysegar, const TBcd& Mennyiseg, const TBcd& Arfolyam)
{
    return (Egysegar * Mennyiseg * Arfolyam).ToInt64();
}

// An invoice comes back once per matching line, so kod repeats and alkod, the line's own key, is
// what identifies a row. The line's netto appears twice: ear feeds the total, netto1 the unit
// price column.
QString ListaSQL(bool Rendeles)
{
    return QStringLiteral("select bszamfo.*, bszamal.netto as ear, bszamal.nev as nev1, bszamal.netto as netto1,"
                          " bszamal.afa as afa1, bszamal.db, bszamal.me, bszamal.taska, bszamal.adattipus,"
                          " bszamal.adat, bszamal.kod as alkod from bszamfo inner join bszamal on"
                          " bszamfo.kod = bszamal.bszamfo ") +
           (Rendeles ? QStringLiteral("where bszamal.adattipus = 2 and bszamal.adat = :rendkod")
                     : QStringLiteral("where bszamal.taska = :taskaszam")) +
           QStringLiteral(" order by bszamfo.szamlaszam, bszamal.kod");
}

namespace {

void Lista(bool Rendeles, const QString& Kulcs, const QString& Uzenet)
{
    std::unique_ptr<TBszamlaListaForm, TFormDeleter> f(CreateForm<TBszamlaListaForm>(nullptr));
    if (!f->Megnyitas(Rendeles, Kulcs)) {
        frmTervixMsgDialog::TervixShowMessage(Uzenet);
        return;
    }
    f->ShowModal();
}

}  // namespace

void TaskaBejovoSzamlai(const QString& Taskaszam) { Lista(false, Taskaszam, L("A táskához nincs bejövő számla!")); }

void RendelesBejovoSzamlai(const QString& RendKod) { Lista(true, RendKod, L("A rendeléshez nincs bejövő számla!")); }

}  // namespace BszamlaLista

TBszamlaListaForm::TBszamlaListaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The text set here only gives the query a start; Megnyitas replaces it with the variant it
    // needs.
    SQL = CreateTervixQuery(this, BszamlaLista::ListaSQL(false));
    SQL->setObjectName(L("SQL"));
    DataSource1 = new TDataSource(this);
    DataSource1->SetDataSet(SQL);
    setupUi(this);
    connect(btnFajlok, &QPushButton::clicked, this, [this] { btnFajlokClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TBszamlaListaForm::~TBszamlaListaForm() = default;

bool TBszamlaListaForm::Megnyitas(bool Rendeles, const QString& Kulcs)
{
    SQL->Close();
    SQL->SetSQLText(BszamlaLista::ListaSQL(Rendeles));
    // Each variant knows just one parameter, so the branch has to match the text set above. An
    // order key that is not a number becomes 0.
    if (Rendeles)
        SQL->ParamByName(L("rendkod"))->SetAsInteger(Kulcs.toInt());
    else
        SQL->ParamByName(L("taskaszam"))->SetAsString(Kulcs);
    // The fields and the grid are built on the first call only; a later call reuses them with the
    // new text.
    if (!tvSzamlak) {
        // Both variants have the same columns.
        SQL->AddAllFields();
        // The total exists only in the dataset, so it has to be added by hand next to the query's
        // own fields, before the query is opened.
        SQL->AddCalcField(L("total"), DefaultFieldClass(ftFloat), 0);
        SQL->OnCalcFields = [](TDataSet* d) {
            d->FieldByName(L("total"))->SetAsFloat(static_cast<double>(
                BszamlaLista::SorErtek(d->FieldByName(L("ear"))->AsBCD(), d->FieldByName(L("db"))->AsBCD(),
                                       d->FieldByName(L("arfolyam"))->AsBCD())));
        };
        tvSzamlak = CreateGridView(cxGrid1, L("tvSzamlak"), DataSource1,
                                   {{"iktszam", L("Ikt.szám")}, {"nev", L("Partner")}, {"szamlaszam", L("Számlaszám")},
                                    {"kelt", L("Kelt")}, {"fizetes", L("Fiz.hat.")}, {"nev1", L("Megnevezés")},
                                    {"db", L("Mennyiség")}, {"me", L("M.e.")}, {"netto1", L("Egységár")},
                                    {"afa1", L("ÁFA")}, {"total", L("Összesen (HUF)"), {}, 0, true, false, L("# ### ##0.##")}},
                                   {.KeyFieldNames = L("alkod")});
        kxdevextools::SetGridViewReadOnly(tvSzamlak);
    }
    SQL->Open();
    return !SQL->IsEmpty();
}

void TBszamlaListaForm::btnFajlokClick()
{
    if (SQL->IsEmpty())
        return;
    // kod is the invoice's key, so each line of the same invoice leads to the same files.
    Fajlok::FajlokMegjelenitese(L("BSZ"), SQL->FieldByName(L("kod"))->AsInteger(),
                                SQL->FieldByName(L("iktszam"))->AsString(), false);
}
