/*
 * Shows a modal, editable grid over the mrcikkraktar rows of one article and keeps the buttons in
 * step with the current row. The constructor wires queries, columns, events and buttons but opens
 * no data; Init then loads the warehouse lookup and the article's rows, so it has to run before
 * the dialog is shown. SelectedKey is the shared test for a saved row, on which both the button
 * states and the deletion depend. A post refused for a duplicate warehouse comes back from the
 * query subclass as a readable exception.
 */
#include "stock/items/packages/mrcikkraktar_lista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixuserdata.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"

#include <QAction>
#include <QKeySequence>
#include "platform/core/utf8.h"

namespace {

const char* const cTabla = "mrcikkraktar";
const char* const cKulcs = "kod";

// The rows of the article; a second row for the same warehouse is refused
// by the table's unique constraint, told to the user in words.
class TElvarasQuery : public TTervixQuery {
public:
    using TTervixQuery::TTervixQuery;

protected:
    void InternalPost(dbintern::TPostRecord& rec) override
    {
        try {
            TTervixQuery::InternalPost(rec);
        } catch (const EPgError& e) {
            // 23505 is PostgreSQL's code for a unique violation. The constraint name is tested as
            // well, so a clash on some other unique constraint keeps its own error text; lowering
            // the message first makes that test ignore case.
            if (e.SqlState() == QLatin1String("23505") && e.Message().toLower().contains(L("uq_mrcikkraktar")))
                throw Exception(L("A megadott raktárhoz már rögzített készlet elvárást!"));
            // A bare throw passes on the same exception object, so callers still see its type and
            // SQLSTATE.
            throw;
        }
    }
};

}  // namespace

namespace mrCikkRaktar_Lista {

void MRCikkRaktarListaMutatasa(int AMRCikkKod, const QString& aMegnevezes, QWidget* aOwner)
{
    // The form is freed through TFormDeleter on every way out, also when Init raises and the
    // dialog is never shown.
    std::unique_ptr<TfrmMRCikkRaktar_Lista, TFormDeleter> f(CreateForm<TfrmMRCikkRaktar_Lista>(aOwner));
    f->Init(AMRCikkKod, aMegnevezes);
    f->ShowModal();
}

}  // namespace mrCikkRaktar_Lista

TfrmMRCikkRaktar_Lista::TfrmMRCikkRaktar_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qData = new TElvarasQuery(this);
    qData->SetReadOnly(false);
    qData->SetKeyFields(L(cKulcs));
    qData->SetKeySequence(L("mrcikkraktar_kod_seq"));
    // Deleted warehouses stay in the lookup with a prefix, so a row that still refers to one shows
    // a name.
    lookupRaktar = CreateTervixQuery(
        this, L("select kod, case when x_del_date is null then nev else '(Törölt) ' || nev end as nev"
                " from mrraktar order by x_del_date, nev"));
    dsData = new TDataSource(this);
    dsData->SetDataSet(qData);
    dsRaktar = new TDataSource(this);
    dsRaktar->SetDataSet(lookupRaktar);
    // The grid and the buttons used below exist only after this call.
    setupUi(this);

    TGridColumns oszlopok = {{"mrraktar", "Raktár", {}, 240}};
    for (const char* m : {"dbmin", "dbmax"}) {
        // Comparing through QLatin1String tests the characters; two plain char pointers would
        // compare addresses.
        const QString felirat = m == QLatin1String("dbmin") ? L("Minimum mennyiség") : L("Maximum mennyiség");
        oszlopok.push_back({L(m), felirat, {}, TervixBizonylatGenerator::Felirattal_Szelesseg(felirat, 120), true,
                            false, L(",0.00"), epkCalc});
    }
    // Appending lets a row be started in the grid itself. Deleting is off, so the grid offers no
    // way round the question asked in TorolClick.
    cxgListaDBTableView1 = CreateGridView(cxgLista, L("cxgListaDBTableView1"), dsData, oszlopok,
                                          {.Appending = true, .Deleting = false, .KeyFieldNames = L(cKulcs),
                                           .ColumnPrefix = L("col_")});
    // The cell stores the warehouse's kod and displays its nev, taken from the lookup query.
    TcxGridDBColumn* raktar = cxgListaDBTableView1->GetColumnByFieldName(L("mrraktar"));
    raktar->Properties.Kind = epkLookupCombo;
    raktar->Properties.ListSource = dsRaktar;
    raktar->Properties.KeyFieldNames = L("kod");
    raktar->Properties.ListFieldNames = L("nev");

    // The form's rows: new ones belong to the article with 0 and 0, empty
    // quantities are saved as 0.
    qData->OnNewRecord = [this](TDataSet* d) {
        // _mrCikk is read when a row is started, not now, so the handler can be installed before
        // Init has set the article.
        d->FieldByName(L("mrcikk"))->SetAsInteger(_mrCikk);
        d->FieldByName(L("dbmin"))->SetAsFloat(0);
        d->FieldByName(L("dbmax"))->SetAsFloat(0);
    };
    qData->BeforePost.AddListener([](TDataSet* d) {
        for (const char* m : {"dbmin", "dbmax"})
            if (d->FieldByName(L(m))->IsNull())
                d->FieldByName(L(m))->SetAsFloat(0);
    });
    qData->AfterScroll.AddListener([this](TDataSet* d) {
        // With the controls disabled, moving through the rows does not recompute the buttons at
        // each step.
        if (!d->ControlsDisabled())
            GombokFrissitese();
    });
    qData->AfterOpen.AddListener([this](TDataSet*) { GombokFrissitese(); });

    // No right is needed to add or delete: "Új" and "Töröl" are shown.
    for (TButton* b : {btnMasol, btnModosit, btnOK, btnMegsem})
        b->setVisible(false);
    btnUj->setVisible(true);
    // isVisibleTo(this) answers as if the form were already shown; isVisible() would still be
    // false here in the constructor.
    btnTorol->setVisible(btnUj->isVisibleTo(this));
    // "Új", "Másol" and "Módosít" only refresh their state: rows are added
    // and changed in the grid itself.
    for (TButton* b : {btnUj, btnMasol, btnModosit})
        connect(b, &QPushButton::clicked, this, [this] { GombokFrissitese(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { TorolClick(); });
    // The Insert key presses "Új"; a double-click presses "OK" when it is
    // shown, otherwise "Módosít".
    auto* uj = new QAction(this);
    uj->setShortcut(QKeySequence(Qt::Key_Insert));
    // Insert works while the focus is on the form or on any of its child widgets, so also inside
    // the grid.
    uj->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(uj, &QAction::triggered, this, [this] { btnUj->click(); });
    addAction(uj);
    // While btnOK stays hidden, a double-click goes to btnModosit. click() works on a hidden
    // button but does nothing on a disabled one.
    cxgListaDBTableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&,
                                                  Qt::MouseButton, Qt::KeyboardModifiers, bool&) {
        (btnOK->isVisibleTo(this) ? btnOK : btnModosit)->click();
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TfrmMRCikkRaktar_Lista::~TfrmMRCikkRaktar_Lista() = default;

void TfrmMRCikkRaktar_Lista::Init(int AMRCikkKod, const QString& aMegnevezes)
{
    lookupRaktar->Close();
    lookupRaktar->Open();
    // The check comes before _mrCikk and qData are touched, so a refused code leaves the
    // previously loaded article in place.
    if (AMRCikkKod < 1)
        throw Exception(L("Ismeretlen cikk!"));
    _mrCikk = AMRCikkKod;
    SetCaption(aMegnevezes + L(" készlet elvárások"));
    QString sql = L("select * from ") + L(cTabla) + L(" where mrcikk = :mrcikk order by kod");
    TervixUserData::ConvertLegacySQLText(sql);
    qData->Close();
    qData->SetSQLText(sql);
    // The parameter belongs to the statement just set, so it is filled after SetSQLText and before
    // Open.
    qData->ParamByName(L("mrcikk"))->SetAsInteger(_mrCikk);
    qData->Open();
    GombokFrissitese();
}

int TfrmMRCikkRaktar_Lista::SelectedKey() const
{
    // A row still being inserted counts as no row, because it is not in the table yet. Callers
    // therefore test for a value above 0.
    if (!qData->Active() || qData->IsEmpty() || qData->State() == dsInsert)
        return 0;
    return qData->FieldByName(L(cKulcs))->AsInteger();
}

// Copy, modify and delete share one condition. On a saved row with kod 15 all three are enabled;
// on an empty list, or on a row being inserted, SelectedKey gives 0 and they are disabled together
// with btnOK.
void TfrmMRCikkRaktar_Lista::GombokFrissitese()
{
    btnUj->setEnabled(true);
    btnMasol->setEnabled(btnUj->isEnabled() && SelectedKey() > 0);
    btnModosit->setEnabled(btnMasol->isEnabled());
    btnTorol->setEnabled(btnMasol->isEnabled());
    btnOK->setEnabled(SelectedKey() > 0);
    btnMegsem->setEnabled(true);
    btnBezaras->setEnabled(true);
}

void TfrmMRCikkRaktar_Lista::TorolClick()
{
    // The key is tested first, so without a saved row the question does not even appear.
    if (SelectedKey() <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?")))
        return;
    qData->Delete();
    // The deleted row may have been the last one, in which case the buttons have to go grey.
    GombokFrissitese();
}
