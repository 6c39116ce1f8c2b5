/*
 * Shows one pallet as a vertical list of names and values, and separately lets the user pick a
 * storage location. PalettaInfoMegnyitas creates the form, has Init load the pallet and build the
 * rows, and then shows it modally. The rows are taken from the columns of a pallet list form that
 * is created for this and never shown. KeszaruRakhelyValasztas is independent of the form and
 * passes its own query to a general picker.
 */
#include "dispatch/pallets/palettainforecord.h"

#include "base/kxdstools.h"
#include "dispatch/pallets/palettainfoform.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <memory>

#include "platform/core/utf8.h"

namespace {

// The quantity on the pallet as the pallet list computes it.
const char* const InfoSQL =
    "select palettak.*, (palettak.alap * palettak.sor + palettak.csomag) * palettak.koteg + palettak.darab as"
    " raklapondb, sz.ceg, sz.isz, sz.varos, sz.utca, sz.pld, sz.tipus, t.taskaszam, t.cim, p.company as megrendelo,"
    " a.nev as allapotnev from palettak join szallit sz on sz.kod = palettak.diszpokod left join taska t on"
    " t.szam = sz.taskaszam left join partner p on p.code = t.partner left join tervixszotar a on"
    " a.kod = palettak.allapot where palettak.kod = :paletta";

}  // namespace

TfrmPalettaInfo_Item::TfrmPalettaInfo_Item(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // The query gets its text here and its pallet in Init. Its join to szallit is an inner one, so
    // a pallet without an instruction row gives no record.
    Info = CreateTervixQuery(this, L(InfoSQL));
    Info->setObjectName(QStringLiteral("Info"));
    dsInfo = new TDataSource(this);
    dsInfo->SetDataSet(Info);
    setupUi(this);
    vgInfo->SetDataSource(dsInfo);
    // Both label buttons run through this lambda. It tests the hook and the key at each click, so
    // nothing happens while FPaletta is still 0, that is, before Init.
    const auto cimke = [this](bool Nyomtat) {
        if (UjRaklapcimke::RaklapCimkeNyomtatasProc && FPaletta > 0)
            UjRaklapcimke::RaklapCimkeNyomtatasProc(FPaletta, Nyomtat);
    };
    btnMegnez->setVisible(static_cast<bool>(UjRaklapcimke::RaklapCimkeNyomtatasProc));
    btnNyomtat->setVisible(static_cast<bool>(UjRaklapcimke::RaklapCimkeNyomtatasProc));
    connect(btnMegnez, &QPushButton::clicked, this, [cimke] { cimke(false); });
    connect(btnNyomtat, &QPushButton::clicked, this, [cimke] { cimke(true); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
}

TfrmPalettaInfo_Item::~TfrmPalettaInfo_Item() = default;

// Must run before the form is shown. It can be called again for another pallet, as the query is
// reopened and the old rows are cleared first.
void TfrmPalettaInfo_Item::Init(int Paletta)
{
    FPaletta = Paletta;
    // Opened before the rows are built, because the FindField calls below look for the fields of
    // this record.
    TervixQuery::ReopenByParam(Info, QStringLiteral("paletta"), Paletta, true);
    // The rows follow the pallet list's columns; a column the record lacks has no row.
    const std::unique_ptr<TPalettaInfoForm> lista(CreateForm<TPalettaInfoForm>(nullptr));
    // Holds back the grid's updating until EndUpdate, so it is not refreshed after every added
    // row.
    vgInfo->BeginUpdate();
    vgInfo->ClearRows();
    for (int i = 0; i < lista->tvPalettak->ColumnCount(); ++i) {
        TcxGridDBColumn* o = lista->tvPalettak->Columns(i);
        const QString mezo = o->DataBinding.FieldName;
        // StatuszNev, for example, is computed in the list's own query and not in InfoSQL.
        if (Info->FindField(mezo) == nullptr)
            continue;
        // in the list's format (its dates without seconds)
        if (!o->Properties.DisplayFormat.isEmpty())
            kxdstools::SetDisplayFormatProp(Info->FindField(mezo), o->Properties.DisplayFormat);
        TcxDBEditorRow* r = vgInfo->Add();
        r->Properties.DataBinding.FieldName = mezo;
        r->Properties.Caption = o->Caption();
    }
    vgInfo->EndUpdate();
}

namespace PalettaInfoRecord {

void PalettaInfoMegnyitas(int Paletta, QObject* Owner)
{
    if (Paletta == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    const std::unique_ptr<TfrmPalettaInfo_Item> f(CreateForm<TfrmPalettaInfo_Item>(Owner));
    f->Init(Paletta);
    f->ShowModal();
}

bool KeszaruRakhelyValasztas(int& Rakhely, QObject* Owner)
{
    const std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select rh.kod, rk.nev as raktar, rh.nev as rakhely from karuraktar rk join karurakhely rh on"
                   " rh.raktar = rk.kod")));
    q->Open();
    // Hidden from the user but still part of the data set, because the key is read from it after
    // the choice. The field settings follow Open, when the fields exist.
    q->FieldByName(QStringLiteral("kod"))->SetVisible(false);
    q->FieldByName(QStringLiteral("raktar"))->SetDisplayLabel(L("Raktár"));
    q->FieldByName(QStringLiteral("rakhely"))->SetDisplayLabel(L("Rahely"));
    const int r = frmTervixSQLFuttatas::AdathalmazMutatasa(
        QStringLiteral("KeszaruRakhelyValaszt"), L("Rakhely választás"), q.get(), Owner, 800, 600, true,
        L("Részletek"), L("Info"), {}, {}, {}, {}, {}, {}, false, {}, {});
    // The picker works on q itself, so the chosen row is q's current record. The test for an empty
    // set covers OK pressed on a list without rows; Rakhely is written after both tests have
    // passed.
    if (r != mrOk || q->IsEmpty())
        return false;
    Rakhely = q->FieldByName(QStringLiteral("kod"))->AsInteger();
    return true;
}

}  // namespace PalettaInfoRecord
