/*
 * Lists what the parts and job-level costs of a job cost per copy and adds the sum of the selected
 * rows to a letter item as one price line. LeveltagArakMegnyitas opens the form on the job, checks
 * the number of copies, hands over the target dataset and shows the window. While it is open,
 * selecting a row sets the name of the next line, and FelveszClick adds up the selected prices and
 * posts the line.
 */
#include "quotes/letters/leveltagarak.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;

namespace {

}  // namespace

namespace LeveltagArak {

// A part with preparation 10000, printing 20000 and binding 10000 at fedezet 20 gives 48000;
// material 50000 at afedezet 10 gives 55000. The sum 103000 with egyeb 5 becomes 108150, and at
// 1000 copies ar is 108.15. Job-level costs take afedezet for muvelet 7, fedalv for 8 and fedezet
// otherwise. The remainder repeats the same formulas, so a change to one has to be made in the
// others. A zero or negative remainder gives no row, and a positive one sorts last among the -1
// rows.
QString ArakSQL()
{
    // Prices per copy with the job's margins; a job without copies gives
    // null prices instead of a division error (the caller refuses it). The
    // remainder row is the job's own price less the rows above.
    return L("select u.kod, u.tagnev, u.ar from ("
             " select t.kod, case when coalesce(t.megj, '') <> '' then t.megj else tt.nev end as tagnev,"
             "  ((coalesce(t.elokeszit, 0) + coalesce(t.nyomas, 0) + coalesce(t.koteszet, 0))"
             "   * (100 + coalesce(m.fedezet, 0)) / 100"
             "   + coalesce(t.anyag, 0) * (100 + coalesce(m.afedezet, 0)) / 100"
             "   + coalesce(t.alvall, 0) * (100 + coalesce(m.fedalv, 0)) / 100)"
             "  * (100 + coalesce(m.egyeb, 0)) / 100 / nullif(m.pld, 0) as ar"
             " from tag t join munka m on m.kod = t.munka left join tagtip tt on tt.kod = t.tipus"
             " where t.munka = :kod"
             " union"
             " select -1, k.nev,"
             "  coalesce(k.total, 0) * (100 + case k.muvelet when 7 then coalesce(m.afedezet, 0)"
             "   when 8 then coalesce(m.fedalv, 0) else coalesce(m.fedezet, 0) end) / 100"
             "  * (100 + coalesce(m.egyeb, 0)) / 100 / nullif(m.pld, 0)"
             " from munkaktg k join munka m on m.kod = k.kod"
             " where k.kod = :kod"
             " union"
             " select -1, 'Egyéb művelet', e.ar from ("
             "  select ((coalesce(m.elokeszit, 0) + coalesce(m.nyomas, 0) + coalesce(m.koteszet, 0))"
             "    * (100 + coalesce(m.fedezet, 0)) / 100"
             "    + coalesce(m.anyag, 0) * (100 + coalesce(m.afedezet, 0)) / 100"
             "    + coalesce(m.alvall, 0) * (100 + coalesce(m.fedalv, 0)) / 100)"
             "   * (100 + coalesce(m.egyeb, 0)) / 100 / nullif(m.pld, 0)"
             "   - coalesce((select sum(((coalesce(t.elokeszit, 0) + coalesce(t.nyomas, 0) + coalesce(t.koteszet, 0))"
             "     * (100 + coalesce(m.fedezet, 0)) / 100"
             "     + coalesce(t.anyag, 0) * (100 + coalesce(m.afedezet, 0)) / 100"
             "     + coalesce(t.alvall, 0) * (100 + coalesce(m.fedalv, 0)) / 100)"
             "     * (100 + coalesce(m.egyeb, 0)) / 100 / nullif(m.pld, 0)) from tag t where t.munka = m.kod), 0)"
             "   - coalesce((select sum(coalesce(k.total, 0) * (100 + case k.muvelet when 7 then coalesce(m.afedezet, 0)"
             "     when 8 then coalesce(m.fedalv, 0) else coalesce(m.fedezet, 0) end) / 100"
             "     * (100 + coalesce(m.egyeb, 0)) / 100 / nullif(m.pld, 0)) from munkaktg k where k.kod = m.kod), 0)"
             "   as ar"
             "  from munka m where m.kod = :kod) e"
             // float noise of the sums is no remainder
             " where round(e.ar::numeric, 4) > 0"
             ") u order by u.kod, u.tagnev = 'Egyéb művelet', u.tagnev");
}

void LeveltagArakMegnyitas(int Munkakod, TDataSet* Arak)
{
    TLeveltagArakForm f;
    if (!f.Megnyitas(Munkakod)) {
        frmTervixMsgDialog::TervixShowMessage(CrossTrans(L("Nincs tag!")));
        return;
    }
    QVariant pld;
    TervixQuery::GetSQLValue(L("select pld from munka where kod=:kod"), {L("kod")}, {Munkakod}, L("pld"), pld);
    // Both a missing and a zero count leave the prices null in the query, and FelveszClick would
    // skip them and add up nothing. The list is therefore refused before it is shown.
    if (pld.isNull() || pld.toDouble() == 0) {
        frmTervixMsgDialog::TervixErrorMessage(
            CrossTrans(L("A munka példányszáma nincs megadva, a darabárak nem számolhatók!")));
        return;
    }
    // Has to precede ShowModal, since FelveszClick does nothing without a target.
    f.SetArak(Arak);
    f.ShowModal();
}

}  // namespace LeveltagArak

TLeveltagArakForm::TLeveltagArakForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qArak = CreateTervixQuery(this, LeveltagArak::ArakSQL());
    qArak->setObjectName(L("qArak"));
    dsArak = new TDataSource(this);
    dsArak->setObjectName(L("dsArak"));
    dsArak->SetDataSet(qArak);
    // Creates cxGrid1 and the buttons, so the grid view and the connections have to come after it.
    setupUi(this);
    const TGridColumns tvArakOszlopok = {
        {"tagnev", "Megnevezés", "colMegnevezes", 300},
        {"ar", "Egységár", "colEgysegar", 100},
    };
    tvArak = CreateGridView(cxGrid1, L("tvArak"), dsArak, tvArakOszlopok,
                            {.GroupByBox = true, .Editing = false, .CellSelect = false, .MultiSelect = true});
    // The columns are looked up by the names given in the table above; both handlers need their
    // indexes to read values from the records.
    colMegnevezes = tvArak->FindItemByName(L("colMegnevezes"));
    colEgysegar = tvArak->FindItemByName(L("colEgysegar"));
    tvArak->SetColumnsCustomized(true);
    tvArak->OnSelectionChanged = [this](TcxGridDBTableView*) { SelectionChanged(); };
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

// Cuts the view off from the handler and the data source while the form is still whole, as the
// child objects are destroyed after this body has run.
TLeveltagArakForm::~TLeveltagArakForm()
{
    tvArak->OnSelectionChanged = nullptr;
    tvArak->DataController()->SetDataSource(nullptr);
}

bool TLeveltagArakForm::Megnyitas(int Munkakod)
{
    const bool van = TervixQuery::ReopenByParam(qArak, L("kod"), Munkakod, true);
    // The row the query stands on after opening supplies the name until the user selects one.
    FSorNev = van ? qArak->FieldByName(L("tagnev"))->AsString() : QString();
    return van;
}

void TLeveltagArakForm::SelectionChanged()
{
    const TcxGridTableController* c = tvArak->Controller();
    // The name changes just when a single row is selected. Selecting A and then adding B keeps the
    // name A, while the sum covers A and B.
    if (c->SelectedRecordCount() != 1)
        return;
    const TcxCustomGridRecord r = c->SelectedRecords(0);
    // The view can be grouped, and a group row has no name of its own to take.
    if (r.IsData())
        FSorNev = r.Values(colMegnevezes->Index()).toString();
}

void TLeveltagArakForm::FelveszClick()
{
    // The pointer is guarded: it is null before SetArak and turns null again if the dataset is
    // destroyed.
    if (!FArak)
        return;
    double osszeg = 0;
    const TcxGridTableController* c = tvArak->Controller();
    for (int i = 0; i < c->SelectedRecordCount(); ++i) {
        const QVariant ar = c->SelectedRecords(i).Values(colEgysegar->Index());
        if (ar.isValid() && !ar.isNull())
            osszeg += ar.toDouble();
    }
    FArak->Append();
    FArak->FieldByName(L("nev"))->SetAsString(FSorNev);
    // Cut to two decimals, not rounded: 12.349 becomes 1234 hundredths and is stored as 12.34.
    FArak->FieldByName(L("ar"))->SetAsFloat(double(TervixUtils::BiztonsagosTrunc(osszeg * 100)) / 100);
    FArak->FieldByName(L("ft"))->SetAsString(L("Ft/db"));
    FArak->Post();
}
