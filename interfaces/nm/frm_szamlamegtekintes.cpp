/*
 * Shows one of the program's own invoices in a modal, read-only form. SzamlaMegtekintes creates
 * the form, lets Prepare load the invoice by its number, and only then shows it. Prepare opens the
 * head query first, because the item query takes its kod from the head row found. The card beside
 * the head grid has no query of its own: its lines are read from the grid view's current row and
 * split again into a two-column table, so it has to be filled after the head query is open.
 */
#include "interfaces/nm/frm_szamlamegtekintes.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QHeaderView>
#include <QTableWidget>

#include <memory>

namespace SzamlaMegtekintes {

// Works on the view's current row, so the result depends on where the data set stands. A closed or
// empty data set gives an empty list, which in turn leaves the card with no rows.
QStringList KartyaSorok(const TcxGridDBTableView* View)
{
    QStringList r;
    TDataSet* d = View->DataController()->DataSource() ? View->DataController()->DataSource()->DataSet() : nullptr;
    if (!d || !d->Active() || d->IsEmpty())
        return r;
    for (int i = 0; i < View->VisibleColumnCount(); ++i) {
        const TcxGridDBColumn* c = View->VisibleColumns(i);
        // A column without a field still yields a line, with nothing after the equals sign, so the
        // card keeps one row per visible column.
        const TField* f = c->Field();
        // Text fields give their raw text; the others go through DisplayText, which is how the
        // formats set on the queries, such as ,0.00 for netto, reach the card.
        r << c->Caption() + QLatin1Char('=') + (f ? (IsTextType(f->DataType()) ? f->AsString() : f->DisplayText()) : QString());
    }
    return r;
}

void KartyaSorokListabol(const QStringList& Sorok, QTableWidget* Kartya)
{
    // Only the row count is set here, so the table must already have its two columns. The table
    // takes ownership of the items put into it.
    Kartya->clearContents();
    Kartya->setRowCount(int(Sorok.size()));
    Kartya->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Kartya->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int i = 0; i < Sorok.size(); ++i) {
        // Splits at the first equals sign, so a value may contain more of them: "Név=A=B" becomes
        // "Név" and "A=B". A caption containing one would be cut too early.
        const int eq = int(Sorok[i].indexOf(QLatin1Char('=')));
        Kartya->setItem(i, 0, new QTableWidgetItem(Sorok[i].left(eq)));
        Kartya->setItem(i, 1, new QTableWidgetItem(Sorok[i].mid(eq + 1)));
    }
}

void KartyaGridSorbol(const TcxGridDBTableView* View, QTableWidget* Kartya) { KartyaSorokListabol(KartyaSorok(View), Kartya); }

void SzamlaMegtekintes(const QString& Szamlaszam)
{
    // Prepare throws for an unknown number; the form is then freed by the pointer and never shown.
    std::unique_ptr<Tfrm_SzamlaMegtekintes> f(CreateForm<Tfrm_SzamlaMegtekintes>(nullptr));
    f->Prepare(Szamlaszam);
    f->ShowModal();
}

}  // namespace SzamlaMegtekintes

Tfrm_SzamlaMegtekintes::Tfrm_SzamlaMegtekintes(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The left joins keep the invoice when its payment method or user has no matching row. The
    // aliases supply the field names the grid columns bind to, such as utca for cim.
    q_fej = CreateTervixQuery(this, QStringLiteral(
        "select s.*, s.cim as utca, s.userkod as \"user\", fm.nev as fizmod_nev, u.nev as user_nev, 0 as nulla from szamfo s"
        " left join fizmod fm on fm.kod = s.fizmod left join felhasznalo u on u.kod = s.userkod"
        " where s.szamlaszam = :szamlaszam order by s.kod"));
    q_tetel = CreateTervixQuery(this, QStringLiteral("select a.*, a.vtsz as jogcim from szamal a where a.kod = :kod order by a.id"));
    // money and quantities in the program's formats
    kxdstools::SetFieldFormatsOnOpen(q_fej, {QStringLiteral("netto=,0.00"), QStringLiteral("afa=,0.00"),
                                             QStringLiteral("dnetto=,0.00"), QStringLiteral("dafa=,0.00")});
    kxdstools::SetFieldFormatsOnOpen(q_tetel, {QStringLiteral("netto=,0.00"), QStringLiteral("afa=,0.00"), QStringLiteral("db=,0.####")});
    ds_fej = new TDataSource(this);
    ds_fej->setObjectName(QStringLiteral("ds_fej"));
    ds_fej->SetDataSet(q_fej);
    ds_tetel = new TDataSource(this);
    ds_tetel->SetDataSet(q_tetel);
    setupUi(this);
    m_memo->SetReadOnly(true);
    // The grids can be built only after setupUi, which creates g_fej and g_tetel, and they need
    // the data sources made before it.
    tv_fej = CreateGridView(g_fej, QStringLiteral("tv_fej"), ds_fej,
                            {{"kod", "Azonosító"}, {"szamlaszam", "Számlaszám"}, {"kelt", "Kelt"}, {"tipus", "Típus"},
                             {"user", "", {}, 0, false}, {"megjegyzes", "Megjegyzés"}, {"teljesites", "Teljesítés"},
                             {"fizmod", "", {}, 0, false}, {"fizetes", "Fizetés"}, {"nev", "Név"}, {"isz", "Isz"},
                             {"varos", "Város"}, {"utca", "Utca"}, {"netto", "Nettó"}, {"afa", "ÁFA"}, {"dev", "Deviza"},
                             {"arfolyam", "Árfolyam"}, {"dnetto", "Dev. nettó"}, {"dafa", "Dev. ÁFA"},
                             {"user_nev", "Felhasználó"}, {"fizmod_nev", "Fizetési mód"}},
                            {.ReadOnly = true});
    tv_tetel = CreateGridView(g_tetel, QStringLiteral("tv_tetel"), ds_tetel,
                              {{"id", "Azo"}, {"taska", "Táskaszám"}, {"vtsz", "Vtsz"}, {"nev", "Név"}, {"jogcim", "Jogcím"},
                               {"db", "Db"}, {"me", "M.e."}, {"netto", "Nettó"}, {"afa", "ÁFA"}, {"jel", "Jel"},
                               {"szamtol", "Szám (-tól)"}, {"szamig", "Szám (-ig)"}},
                              {.ReadOnly = true});
    connect(b_bezaras, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrm_SzamlaMegtekintes::~Tfrm_SzamlaMegtekintes() = default;

void Tfrm_SzamlaMegtekintes::Prepare(const QString& Szamlaszam)
{
    q_fej->Close();
    q_fej->ParamByName(QStringLiteral("szamlaszam"))->SetAsString(Szamlaszam);
    q_fej->Open();
    if (q_fej->Eof())
        throw Exception(QStringLiteral("Az adott számla (\"%1\") nem található!").arg(Szamlaszam));
    q_tetel->Close();
    // If several heads share the number, the query's order puts the lowest kod first, and that
    // one's items are loaded.
    q_tetel->ParamByName(QStringLiteral("kod"))->SetAsInteger(q_fej->FieldByName(QStringLiteral("kod"))->AsInteger());
    q_tetel->Open();
    SzamlaMegtekintes::KartyaGridSorbol(tv_fej, vg_kartya);
    PageControl1->setCurrentWidget(tsFejlec);
}
