/*
 * Shows the ink rows of one part in a grid and runs the add, edit, copy and delete actions on
 * them. Betoltes sets the part's key and opens the query; until then the actions return without
 * doing anything. Each action opens a transaction, works through the ink dialog or the delete
 * question, and commits only when it goes through. After an add, edit or copy the rows are read
 * again, as the machine name and the Pantone code come from joined tables.
 */
#include "costing/parts/szitapanel.h"

#include "costing/editor/partszin.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"

#include "ui_szitapanel.h"

namespace SzitaPanel {

// The order decides when an installation has both settings: SzitaFutasok is tested first and wins
// over SzitaDobozFestek.
UjSzitatag::TSzitatagtipus PanelTipus(const TNyomdaProfil& P)
{
    if (P.SzitaFutasok())
        return UjSzitatag::szttVirel;
    if (P.SzitaDobozFestek())
        return UjSzitatag::szttDoboz;
    return UjSzitatag::szttCsakSzin;
}

// A blank or unknown code gives an invalid colour, which the grid's draw handler takes as no
// swatch. The lowest byte is red: the value 0x0080FF gives red 255, green 128, blue 0.
QColor SzinMinta(const QString& Pantone)
{
    int szin = 0;
    if (Pantone.trimmed().isEmpty() || !Partszin::PantoneSzin(Pantone, szin))
        return {};
    // the colour value is $BBGGRR
    return QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF);
}

}  // namespace SzitaPanel

namespace {
QString L(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TSzitaPanel::TSzitaPanel(QWidget* Parent)
    : QWidget(Parent), Tipus(SzitaPanel::PanelTipus(TNyomdaProfil::Aktualis())),
      FUi(std::make_unique<Ui::TSzitaPanel>())
{
    // The left joins keep rows that have no partner ink or machine. The :kod parameter is the
    // part's key, matched to szitatag.tag, not the row's own kod.
    qSzitatag = CreateTervixQuery(
        this,
        L("select szitatag.*, partszin.pantone, gep.nev as gepnev from szitatag "
          "left join partszin on partszin.id=szitatag.partszin_kod left join gep on gep.kod=szitatag.gep "
          "where szitatag.tag=:kod order by szitatag.kod"),
        true, L("kod"));
    // The query joins three tables, so the one to be written is named here.
    qSzitatag->SetUpdatingTable(L("szitatag"));
    // A new row belongs to the part last loaded, so FTagkod must be set before anything is
    // inserted.
    qSzitatag->OnNewRecord = [this](TDataSet* d) { d->FieldByName(L("tag"))->SetAsInteger(FTagkod); };
    dsSzitatag = new TDataSource(this);
    dsSzitatag->setObjectName(L("dsSzitatag"));
    dsSzitatag->SetDataSet(qSzitatag);
    FUi->setupUi(this);
    tvSzitatag = FUi->grdSzitatag->CreateView(L("tvSzitatag"));
    tvSzitatag->DataController()->SetDataSource(dsSzitatag);
    tvSzitatag->OptionsView().SetGroupByBox(false);
    tvSzitatag->OptionsData.Editing = false;
    const auto oszlop = [this](const char* Mezo, const char* Felirat) {
        TcxGridDBColumn* c = tvSzitatag->CreateColumn();
        c->SetFieldName(L(Mezo));
        c->SetCaption(L(Felirat));
        return c;
    };
    colSzin1 = oszlop("szin1", "E.");
    colSzin2 = oszlop("szin2", "H.");
    colGepnev = oszlop("gepnev", "Gép");
    colNev = oszlop("nev", "Festék");
    colMegjegyzes = oszlop("megjegyzes", "Megjegyzés");
    colX = oszlop("x", "X");
    colY = oszlop("y", "Y");
    colSzin = oszlop("pantone", "Szín");
    colGepnev->SetVisible(TNyomdaProfil::Aktualis().SzitaFutasok());
    colX->SetVisible(false);
    colY->SetVisible(false);
    // The swatch: the cell takes the colour of the row's Pantone code, also
    // on the current row; unknown codes keep the default look.
    tvSzitatag->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxCanvas& Vaszon,
                                          const TcxGridTableDataCellViewInfo& Cella, bool&) {
        if (Cella.Item != colSzin)
            return;
        const QColor c = SzitaPanel::SzinMinta(Cella.Value.toString());
        if (!c.isValid())
            return;
        // Brush and font get the same colour, so the code's text disappears into the swatch.
        Vaszon.Brush = c;
        Vaszon.FontColor = c;
    };
    connect(FUi->btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(FUi->btnModosit, &QPushButton::clicked, this, [this] { ModositClick(); });
    connect(FUi->btnMasol, &QPushButton::clicked, this, [this] { MasolClick(); });
    connect(FUi->btnTorol, &QPushButton::clicked, this, [this] { TorolClick(); });
}

TSzitaPanel::~TSzitaPanel()
{
    // The handler captures the panel, and the grid's widgets are destroyed only after this body,
    // so it is taken out first.
    tvSzitatag->OnCustomDrawCell = nullptr;
}

void TSzitaPanel::Betoltes(int Kod)
{
    FTagkod = Kod;
    TervixQuery::ReopenByParam(qSzitatag, L("kod"), Kod, true);
}

void TSzitaPanel::Bezaras()
{
    if (qSzitatag->Active()) {
        // A row still being inserted or edited is dropped, so closing does not leave it pending.
        if (qSzitatag->State() != dsBrowse)
            qSzitatag->Cancel();
        qSzitatag->Close();
    }
}

// Only the four row buttons are switched; the list itself can still be browsed.
void TSzitaPanel::SetEnabled(bool Value)
{
    for (QWidget* w : {static_cast<QWidget*>(FUi->btnUj), static_cast<QWidget*>(FUi->btnModosit),
                       static_cast<QWidget*>(FUi->btnMasol), static_cast<QWidget*>(FUi->btnTorol)})
        w->setEnabled(Value);
}

// Needs an open query and a part key above 0. The partner is -1 when no Partner callback is set.
void TSzitaPanel::Szerkesztes(bool Uj)
{
    if (!qSzitatag->Active() || FTagkod <= 0)
        return;
    const int partner = Partner ? Partner() : -1;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    const bool ok = Uj ? UjSzitatag::UjFestekSor(qSzitatag, Tipus, partner)
                       : UjSzitatag::FestekSorModositas(qSzitatag, Tipus, partner);
    // A dialog that was not accepted leaves without Commit and without rereading the rows.
    if (!ok)
        return;
    tr.Commit();
    TervixUtils::FrissitesKulcsPozicioval(qSzitatag, L("kod"));
}

void TSzitaPanel::UjClick() { Szerkesztes(true); }

// An open list without rows turns the edit into a new row. With the query closed this passes
// false, and Szerkesztes returns at its first check.
void TSzitaPanel::ModositClick() { Szerkesztes(qSzitatag->Active() && qSzitatag->IsEmpty()); }

void TSzitaPanel::MasolClick()
{
    if (!qSzitatag->Active() || qSzitatag->IsEmpty())
        return;
    const int partner = Partner ? Partner() : -1;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    qSzitatag->DupeRekord();
    // The copy is posted before the dialog opens, so the dialog edits a stored row. Its result is
    // not looked at, because the copy is committed either way.
    if (qSzitatag->State() != dsBrowse)
        qSzitatag->Post();
    // the copy is opened with "Módosít"; cancelling it keeps the copy
    UjSzitatag::FestekSorModositas(qSzitatag, Tipus, partner);
    tr.Commit();
    TervixUtils::FrissitesKulcsPozicioval(qSzitatag, L("kod"));
}

void TSzitaPanel::TorolClick()
{
    if (!qSzitatag->Active() || qSzitatag->IsEmpty())
        return;
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    // Commits only when SorTorlesKerdessel reports true; a declined question changes nothing.
    if (TervixUtils::SorTorlesKerdessel(qSzitatag))
        tr.Commit();
}
