/*
 * Shows the laminate layers of one part in a read-only grid and keeps the sum of their thickness.
 * Megnyitas loads the layers, and the buttons and the double click lead to Szerkesztes or
 * TorolClick. Loading and each successful change end in Szamitas, which stores the sum and then
 * tells the host through OnValtozott.
 */
#include "costing/parts/flexokasirpanel.h"

#include "costing/editor/setflxpap.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/core/utf8.h"

namespace {

// The texts of the layer's price unit and currency.
void MegjelenitesiErtekek(TDataSet* d)
{
    // The text for true stands before the semicolon. The cast yields null for a missing or
    // non-boolean field, which is then skipped.
    if (auto* b = dynamic_cast<TBooleanField*>(d->FindField(L("ivesar"))))
        b->SetDisplayValues(L("m2;kg"));
    if (auto* b = dynamic_cast<TBooleanField*>(d->FindField(L("flxkas_anyageur"))))
        b->SetDisplayValues(L("EUR;Ft"));
}

}  // namespace

namespace FlexoKasir {

bool Lathato(bool Kapcsolo37, bool FlexoProgram)
{
    return Kapcsolo37 || FlexoProgram;
}

// Steps through the rows of the live dataset, so it saves the record number first and restores it
// afterwards, with the controls disabled meanwhile. Layers of 12, 20 and 30 give 62; a closed or
// empty dataset gives 0.
double TarsitottMikron(TDataSet* Retegek)
{
    if (!Retegek->Active() || Retegek->IsEmpty())
        return 0;
    double osszeg = 0;
    const int akt = Retegek->RecNo();
    const TDisableControls tiltas(Retegek);
    for (Retegek->First(); !Retegek->Eof(); Retegek->Next())
        osszeg += Retegek->FieldByName(L("volumen"))->AsFloat();
    Retegek->SetRecNo(akt);
    return osszeg;
}

}  // namespace FlexoKasir

TFlexoKasirPanel::TFlexoKasirPanel(QWidget* Parent) : QGroupBox(Parent)
{
    // The parameter kod takes the part's key and is matched with the column tag; the kod in the
    // ordering is the layer's own key.
    flxkasiranyag = CreateTervixQuery(this, L("select * from flxkasiranyag where tag=:kod order by kod"), true,
                                      L("kod"), L("flxkasiranyag_kod_seq"));
    // Attached before the first opening, so the display texts are set whenever the query opens.
    flxkasiranyag->AfterOpen.AddListener(MegjelenitesiErtekek);
    dsKasir = new TDataSource(this);
    dsKasir->SetDataSet(flxkasiranyag);
    setupUi(this);
    const TGridColumns tvKasirOszlopok = {
        {"papirnev", "Megnevezés"},
        {"papirx", "Szélesség"},
        {"vagas", "Vágás"},
        {"papirsuly", "g/m2"},
        {"volumen", "Vastagság"},
        {"flxkas_suruseg", "Sűrűség"},
        {"papirar", "Ár"},
        {"ivesar", "Dev"},
        {"ragasztosuly", "Ragasztó g/m2"},
        {"ragasztoar", "Ragasztó ár"},
        {"flxkas_modosito", "Módosító"},
        {"flxkas_csk", "CSK anyag"},
        {"flxkas_merety", "Egyedi szél."},
    };
    tvKasir = CreateGridView(grdKasir, L("tvKasir"), dsKasir, tvKasirOszlopok,
        {.ColumnAutoWidth = true, .Editing = false, .Deleting = false, .ColumnPrefix = QStringLiteral("col_")});
    tvKasir->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& Kezelve) {
        Kezelve = true;
        JavitClick();
    };
    connect(btnKasirUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnKasirJavit, &QPushButton::clicked, this, [this] { JavitClick(); });
    connect(btnKasirTorol, &QPushButton::clicked, this, [this] { TorolClick(); });
}

// Detaches from the top down: the grid from the source, then the source from the query.
TFlexoKasirPanel::~TFlexoKasirPanel()
{
    tvKasir->DataController()->SetDataSource(nullptr);
    dsKasir->SetDataSet(nullptr);
}

// OnValtozott fires on loading too, so the host has to be ready for the callback before it calls
// this.
void TFlexoKasirPanel::Megnyitas(int Tagkod)
{
    FTagkod = Tagkod;
    flxkasiranyag->Close();
    TervixQuery::ReopenByParam(flxkasiranyag, L("kod"), Tagkod, true);
    Szamitas();
}

// Drops an unfinished insert or edit instead of posting it. The sum is reset without calling
// OnValtozott.
void TFlexoKasirPanel::Bezaras()
{
    if (flxkasiranyag->Active() && flxkasiranyag->State() != dsBrowse)
        flxkasiranyag->Cancel();
    flxkasiranyag->Close();
    FTarsitottMikron = 0;
}

// Stores the sum before the callback, so a host that calls TarsitottMikron() from it gets the new
// value.
void TFlexoKasirPanel::Szamitas()
{
    FTarsitottMikron = FlexoKasir::TarsitottMikron(flxkasiranyag);
    if (OnValtozott)
        OnValtozott();
}

// Puts the row into insert or edit before the picker opens, since the picker works on that row.
// Cancel therefore removes a new layer entirely and restores an existing one. Returns true only
// after the row was posted.
bool TFlexoKasirPanel::Szerkesztes(bool Uj)
{
    if (!flxkasiranyag->Active() || FTagkod <= 0)
        return false;
    if (Uj) {
        flxkasiranyag->Append();
        flxkasiranyag->FieldByName(L("tag"))->SetAsInteger(FTagkod);
        flxkasiranyag->FieldByName(L("ragasztosuly"))->SetAsFloat(2);
        // Without a VagottX callback the new layer starts with width 0.
        flxkasiranyag->FieldByName(L("papirx"))->SetAsFloat(VagottX ? VagottX() : 0);
    } else {
        flxkasiranyag->Edit();
    }
    if (!SetFlxPap::SetFlxPapValasztas(flxkasiranyag, Uj, QString(), sfmKasir)) {
        flxkasiranyag->Cancel();
        return false;
    }
    flxkasiranyag->Post();
    TervixUtils::FrissitesKulcsPozicioval(flxkasiranyag, L("kod"));
    Szamitas();
    return true;
}

bool TFlexoKasirPanel::UjClick()
{
    return Szerkesztes(true);
}

bool TFlexoKasirPanel::JavitClick()
{
    // An empty list turns the edit into an insert. A closed query also passes true here, but
    // Szerkesztes rejects it.
    return Szerkesztes(!flxkasiranyag->Active() || flxkasiranyag->IsEmpty());
}

bool TFlexoKasirPanel::TorolClick()
{
    if (!flxkasiranyag->Active() || flxkasiranyag->IsEmpty())
        return false;
    const bool torolve = TervixUtils::SorTorlesKerdessel(flxkasiranyag);
    if (torolve)
        Szamitas();
    return torolve;
}
