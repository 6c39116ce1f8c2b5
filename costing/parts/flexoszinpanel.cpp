/*
 * Lists the ink rows of one part and edits them through the shared ink dialog. Megnyitas stores
 * the part's key and loads its rows; the buttons and the double click then go through Dialogus,
 * which prepares the row, runs the dialog and posts or cancels. The grid itself is read-only, so
 * rows change through these calls alone. The host supplies the press and the partner through
 * callbacks.
 */
#include "costing/parts/flexoszinpanel.h"

#include "costing/editor/partszin.h"
#include "costing/parts/flexoszin.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QColor>
#include "platform/core/utf8.h"

namespace {

}  // namespace

TFlexoSzinPanel::TFlexoSzinPanel(int TechKod, QWidget* Parent)
    : QWidget(Parent), FTechKod(TechKod)
{
    // The left join keeps ink rows that have no partner colour; their pantone is null.
    flxSzinek = CreateTervixQuery(this,
                                  L("select szitatag.*, partszin.pantone from szitatag left join partszin on "
                                    "partszin.id=szitatag.partszin_kod where tag=:kod order by kod"),
                                  true, L("kod"), L("szitatag_kod_seq"));
    // The query reads two tables, but changes are to be written to szitatag alone.
    flxSzinek->SetUpdatingTable(L("szitatag"));
    dsFlxSzinek = new TDataSource(this);
    dsFlxSzinek->SetDataSet(flxSzinek);
    setupUi(this);
    const TGridColumns tvSzinekOszlopok = {
        {"sor", "#", {}, 0, true, false, {}, epkText, soAscending},
        {"nev", "Megnevezés"},
        {"terulet", "g/m2"},
        {"telitett", "Kitöltés %"},
        {"festekar", "Ár"},
        {"minimum", "Min. kg"},
        {"hengernev", "Anilox", {}, 0, FlexoSzin::AniloxLathato(TechKod)},
        {"pantone", "Szín"},
        {"sztag_ragtipus", "Ragasztó"},
    };
    tvSzinek = CreateGridView(grdSzinek, L("tvSzinek"), dsFlxSzinek, tvSzinekOszlopok,
                              {.ColumnAutoWidth = true, .ReadOnly = true, .ColumnPrefix = L("col_")});
    // The swatch: the row's Pantone colour when the table knows the code.
    tvSzinek->OnCustomDrawCell = [](TcxGridDBTableView*, TcxCanvas& Canvas, const TcxGridTableDataCellViewInfo& Info,
                                    bool&) {
        if (!Info.Item || Info.Item->DataBinding.FieldName != QLatin1String("pantone"))
            return;
        int szin = Partszin::NincsSzin;
        // The colour number holds red in its lowest byte, then green, then blue: 0x0080FF is red
        // 255, green 128, blue 0. An unknown code leaves the cell's normal brush.
        if (Partszin::PantoneSzin(Info.Value.toString(), szin) && szin != Partszin::NincsSzin)
            Canvas.Brush = QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF);
    };
    tvSzinek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& Kezelve) {
        Kezelve = true;
        JavitClick();
    };
    connect(btnSzinUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnSzinJavit, &QPushButton::clicked, this, [this] { JavitClick(); });
    connect(btnSzinTorol, &QPushButton::clicked, this, [this] { TorolClick(); });
}

// The grid lets go of the source before the source lets go of the query.
TFlexoSzinPanel::~TFlexoSzinPanel()
{
    tvSzinek->DataController()->SetDataSource(nullptr);
    dsFlxSzinek->SetDataSet(nullptr);
}

void TFlexoSzinPanel::Megnyitas(int Tagkod)
{
    FTagkod = Tagkod;
    flxSzinek->Close();
    TervixQuery::ReopenByParam(flxSzinek, L("kod"), Tagkod, true);
}

// An ink row still in insert or edit is cancelled, so closing the panel does not save a
// half-finished row.
void TFlexoSzinPanel::Bezaras()
{
    if (flxSzinek->Active() && flxSzinek->State() != dsBrowse)
        flxSzinek->Cancel();
    flxSzinek->Close();
}

// The row is put into insert or edit before the dialog opens, because the dialog writes into the
// current row of this dataset. Cancel discards a new row and undoes the changes to an old one. A
// closed query or a part key of 0 or less is refused before the dataset is touched.
bool TFlexoSzinPanel::Dialogus(bool Uj)
{
    if (!flxSzinek->Active() || FTagkod <= 0)
        return false;
    if (Uj) {
        flxSzinek->Append();
        flxSzinek->FieldByName(L("tag"))->SetAsInteger(FTagkod);
    } else {
        flxSzinek->Edit();
    }
    // Asked afresh on each call, so a press or partner changed in the host takes effect at the
    // next dialog. Without a callback -1 is passed, which as partner lists just the shared
    // colours.
    const int gep = GepKod ? GepKod() : -1;
    const int partner = PartnerKod ? PartnerKod() : -1;
    if (!FlexoSzin::FlexoSzinValasztas(flxSzinek, FTechKod, gep, partner)) {
        flxSzinek->Cancel();
        return false;
    }
    flxSzinek->Post();
    // The swatch's pantone comes from the join, so a newly chosen colour shows there once the rows
    // have been read again.
    TervixUtils::FrissitesKulcsPozicioval(flxSzinek, L("kod"));
    return true;
}

bool TFlexoSzinPanel::UjClick()
{
    return Dialogus(true);
}

bool TFlexoSzinPanel::JavitClick()
{
    // With no rows this becomes an insert; for a closed query Dialogus returns false.
    return Dialogus(!flxSzinek->Active() || flxSzinek->IsEmpty());
}

// Returns false when there is nothing to delete, without asking the user; otherwise it passes on
// the helper's result.
bool TFlexoSzinPanel::TorolClick()
{
    if (!flxSzinek->Active() || flxSzinek->IsEmpty())
        return false;
    return TervixUtils::SorTorlesKerdessel(flxSzinek);
}
