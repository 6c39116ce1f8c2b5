/*
 * Shows the szitatag rows of one part in a grid and lets four buttons add, change, copy and delete
 * them directly in the database. Megnyitas has to run first: it stores the part and partner and
 * opens the query, and until then the button handlers change nothing. New and modify both go
 * through Dialogus, which puts a row into insert or edit state, hands it to FestekSorProc and then
 * either posts and commits or cancels. Copying commits the duplicate first and only then opens
 * that same dialog on it.
 */
#include "costing/parts/szitaszinpanel.h"

#include "costing/editor/partszin.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace SzitaSzinPanel {

std::function<bool(TDataSet* Sor, bool Uj, int Partner, TFestekFajta Fajta)> FestekSorProc;

// The first matching switch wins, so a profile with both IvesSzitaKtg and SzitaDobozFestek gets
// Virel. Szita is not among the results; a panel takes that kind only through SetFestekFajta.
TFestekFajta FestekFajta(const TNyomdaProfil& Profil)
{
    if (Profil.IvesSzitaKtg())
        return TFestekFajta::Virel;
    if (Profil.SzitaDobozFestek())
        return TFestekFajta::Doboz;
    return TFestekFajta::CsakSzin;
}

}  // namespace SzitaSzinPanel

TSzitaSzinPanel::TSzitaSzinPanel(const TNyomdaProfil& Profil, QWidget* Parent)
    : QWidget(Parent), FFajta(SzitaSzinPanel::FestekFajta(Profil))
{
    setObjectName(QStringLiteral("SzitaSzinPanel"));
    // The Pantone code and machine name come from subselects, so a row whose partszin_kod or gep
    // matches nothing still appears, with those cells empty.
    qSzitatag = CreateTervixQuery(
        this,
        QStringLiteral("select szitatag.*, (select partszin.pantone from partszin where partszin.id=szitatag.partszin_kod) "
                       "as pantone, (select gep.nev from gep where gep.kod=szitatag.gep) as gepnev "
                       "from szitatag where szitatag.tag=:kod order by szitatag.kod"),
        true, QStringLiteral("kod"), QStringLiteral("szitatag_kod_seq"));
    dsSzitatag = new TDataSource(this);
    dsSzitatag->SetDataSet(qSzitatag);
    auto* sor = new QHBoxLayout(this);
    sor->setContentsMargins(0, 0, 0, 0);
    grdSzita = new TcxGrid(this);
    grdSzita->setObjectName(QStringLiteral("grdSzita"));
    // The machine only where screen printing has machine costs.
    const TGridColumns tvSzitaOszlopok = {{"szin1", "E."},
                                          {"szin2", "H."},
                                          {"gepnev", "Gép", {}, 0, Profil.IvesSzitaKtg()},
                                          {"nev", "Festék"},
                                          {"megjegyzes", "Megjegyzés"},
                                          {"x", "X", {}, 0, false},
                                          {"y", "Y", {}, 0, false},
                                          {"pantone", "Szín"}};
    tvSzita =
        CreateGridView(grdSzita, QStringLiteral("tvSzita"), dsSzitatag, tvSzitaOszlopok, {.ColumnAutoWidth = true});
    colGep = tvSzita->GetColumnByFieldName(QStringLiteral("gepnev"));
    grdSzita->setMinimumWidth(300);
    // The swatch: the row's Pantone colour behind its code.
    tvSzita->OnCustomDrawCell = [](TcxGridDBTableView*, TcxCanvas& Canvas, const TcxGridTableDataCellViewInfo& Info,
                                   bool&) {
        if (!Info.Item || Info.Item->DataBinding.FieldName != QLatin1String("pantone"))
            return;
        int szin = Partszin::NincsSzin;
        // The colour integer holds red in its lowest byte, then green, then blue: 0x0080FF gives
        // red 255, green 128, blue 0. Without a known colour the brush stays as the grid set it.
        if (Partszin::PantoneSzin(Info.Value.toString(), szin) && szin != Partszin::NincsSzin)
            Canvas.Brush = QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF);
    };
    sor->addWidget(grdSzita, 1);
    auto* gombok = new QVBoxLayout;
    const auto gomb = [&](const char* Nev, const QString& Felirat) {
        auto* b = new TButton(this);
        b->setObjectName(QLatin1String(Nev));
        b->setText(Felirat);
        gombok->addWidget(b);
        return b;
    };
    btnUj = gomb("btnSzitaUj", QStringLiteral("Új"));
    btnModosit = gomb("btnSzitaModosit", QStringLiteral("Módosít"));
    btnMasolas = gomb("btnSzitaMasolas", QStringLiteral("Másolás"));
    btnTorles = gomb("btnSzitaTorles", QStringLiteral("Törlés"));
    gombok->addStretch();
    sor->addLayout(gombok);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { ModositClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

TSzitaSzinPanel::~TSzitaSzinPanel()
{
    // Detached while both objects still exist; the panel's child objects are destroyed only after
    // this body, in the base class destructor.
    dsSzitatag->SetDataSet(nullptr);
}

void TSzitaSzinPanel::Megnyitas(int Tagkod, int Partner)
{
    FTagkod = Tagkod;
    FPartner = Partner;
    TervixQuery::ReopenByParam(qSzitatag, QStringLiteral("kod"), Tagkod, true);
}

void TSzitaSzinPanel::Bezaras()
{
    // A row still in edit or insert state is discarded, not posted, so closing the panel does not
    // save half-entered data.
    if (qSzitatag->Active() && qSzitatag->State() != dsBrowse)
        qSzitatag->Cancel();
    qSzitatag->Close();
}

// The dialog on the current or a new row, written at once.
bool TSzitaSzinPanel::Dialogus(bool Uj)
{
    // Without a part code a new row would have no part to belong to, so FTagkod has to be positive
    // even for a modification.
    if (!qSzitatag->Active() || FTagkod <= 0)
        return false;
    TPgTransaction tr(GlobalPgConnection.data());
    if (Uj) {
        qSzitatag->Append();
        qSzitatag->FieldByName(QStringLiteral("tag"))->SetAsInteger(FTagkod);
    } else {
        if (qSzitatag->IsEmpty())
            return false;
        qSzitatag->Edit();
    }
    // The dialog writes straight into the row's fields, which is why Append or Edit comes first.
    // Cancel then undoes either case, dropping a new row or restoring the old values.
    const bool marad = SzitaSzinPanel::FestekSorProc ? SzitaSzinPanel::FestekSorProc(qSzitatag, Uj, FPartner, FFajta) : Uj;
    if (!marad) {
        qSzitatag->Cancel();
        return false;
    }
    qSzitatag->Post();
    tr.Commit();
    // Pantone and gepnev are computed by the select, so a changed ink or machine shows up only
    // after the rows are read again.
    TervixUtils::FrissitesKulcsPozicioval(qSzitatag, QStringLiteral("kod"));
    return true;
}

void TSzitaSzinPanel::UjClick()
{
    // On a closed query this asks for a new row, but Dialogus turns it down at its Active check.
    Dialogus(UjMindigUj || !qSzitatag->Active() || qSzitatag->IsEmpty());
}

void TSzitaSzinPanel::ModositClick()
{
    // With UjMindigUj off, an empty grid leads to Dialogus(false), which stops at its IsEmpty
    // check.
    Dialogus(UjMindigUj && qSzitatag->Active() && qSzitatag->IsEmpty());
}

void TSzitaSzinPanel::MasolasClick()
{
    if (!qSzitatag->Active() || qSzitatag->IsEmpty())
        return;
    TPgTransaction tr(GlobalPgConnection.data());
    qSzitatag->DupeRekord();
    // Covers both outcomes of DupeRekord: a copy left in insert state is posted here, one already
    // in browse state is not posted twice.
    if (qSzitatag->State() != dsBrowse)
        qSzitatag->Post();
    tr.Commit();
    TervixUtils::FrissitesKulcsPozicioval(qSzitatag, QStringLiteral("kod"));
    // The copy is already committed at this point, so cancelling the dialog drops only the changes
    // made in it and the copy stays.
    if (SzitaSzinPanel::FestekSorProc)
        Dialogus(false);
}

void TSzitaSzinPanel::TorlesClick()
{
    if (!qSzitatag->Active() || qSzitatag->IsEmpty())
        return;
    TPgTransaction tr(GlobalPgConnection.data());
    if (TervixUtils::SorTorlesKerdessel(qSzitatag))
        tr.Commit();
}
