/*
 * Binds the lamination panel's controls to one editable query over the row of the host's part,
 * with two further queries feeding the machine and material lookups. The host sets FdsTag and then
 * calls TagformShow, which opens the row by the part's key; TagformClose ends a pending edit and
 * closes it. Creating and deleting go straight to the database, so both are followed by a
 * reopening, and Allapot then derives button, group and check box from whether a row is there.
 */
#include "costing/parts/kasirdata.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/kasir.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QMenu>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {
}  // namespace

TKasirData::TKasirData(QWidget* Parent) : QWidget(Parent)
{
    FKasir = CreateTervixQuery(this, Kasir::PanelSQL(), true, QStringLiteral("kod"));
    FKasir->setObjectName(QStringLiteral("qKasir"));
    FGepek = CreateTervixQuery(this, QStringLiteral("select kod, nev from kasirgep order by nev"));
    FAnyagok = CreateTervixQuery(this, QStringLiteral("select kod, nev from kasirfo order by nev"));
    dsKasir = new TDataSource(this);
    dsKasir->setObjectName(QStringLiteral("dsKasir"));
    dsKasir->SetDataSet(FKasir);
    setupUi(this);
    const auto lista = [this](TcxDBLookupComboBox* c, TTervixQuery* q) {
        auto* ds = new TDataSource(this);
        ds->SetDataSet(q);
        c->SetListSource(ds);
        c->SetKeyFieldNames(QStringLiteral("kod"));
        c->SetListFieldNames(QStringLiteral("nev"));
    };
    lista(cmbGep, FGepek);
    lista(cmbAnyag, FAnyagok);
    cmbSzi->SetItems({QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("-")});
    rgMod->SetItems({{L("1 oldalon kasírozott"), 0},
                          {L("2 oldal nyomatlan hátoldal"), 1},
                          {L("2 oldal nyomott hátoldal"), 2},
                          {L("2 oldal másik taggal"), 3}});
    btnKasir->setCheckable(true);
    connect(btnKasir, &QPushButton::clicked, this, [this] { KasirClick(); });
    auto* menu = new QMenu(this);
    // The init capture copies the structured binding, so each action keeps its own count, sign
    // included: "1:2" hands on -2.
    for (const auto& [felirat, n] : {std::pair{"1:1", 1}, {"1:2", -2}, {"1:3", -3}, {"1:4", 4}})
        menu->addAction(QString::fromLatin1(felirat), this, [this, n = n] { VagasClick(n); });
    btnVagas->setMenu(menu);
    // clicked comes from the user only, so the setChecked in Allapot does not put the row into
    // edit state.
    connect(cbFixAr, &QCheckBox::clicked, this, [this](bool Be) {
        if (VanSor()) {
            FKasir->Edit();
            FKasir->FieldByName(QStringLiteral("fixkasirar"))->SetAsBoolean(Be);
        }
    });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    Allapot();
}

TKasirData::~TKasirData() = default;

// False as well while the query is still closed, as it is before the first TagformShow.
bool TKasirData::VanSor() const { return FKasir->Active() && !FKasir->IsEmpty(); }

void TKasirData::Allapot()
{
    const bool van = VanSor();
    btnKasir->setChecked(van);
    grpKasir->setVisible(van);
    if (van)
        cbFixAr->setChecked(FKasir->FieldByName(QStringLiteral("fixkasirar"))->AsBoolean());
}

bool TKasirData::TagformShow()
{
    if (!FdsTag)
        return true;
    TervixQuery::ReopenByParam(FKasir, QStringLiteral("kod"), FdsTag->FieldByName(QStringLiteral("kod"))->AsInteger(),
                               true);
    // Closed and opened again so that machines and materials changed since the last show appear in
    // the lookups.
    for (TTervixQuery* q : {FGepek, FAnyagok}) {
        q->Close();
        q->Open();
    }
    Allapot();
    return true;
}

bool TKasirData::TagformClose()
{
    if (FKasir->Active()) {
        // Posts a changed row first; Close alone would drop the edit.
        FKasir->CheckBrowseMode();
        FKasir->Close();
    }
    return true;
}

// The button is checkable, so the click has already toggled it; each path past the FdsTag test
// ends in Allapot, which sets it back to what the row says.
void TKasirData::KasirClick()
{
    if (!FdsTag)
        return;
    const int tag = FdsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (!VanSor()) {
        Kasir::KasirSorLetrehozas(DefaultPgConnection(), tag);
        TagformShow();
        cmbGep->setFocus();
        return;
    }
    if (frmTervixMsgDialog::TervixQuestion(Kasir::TorlesKerdes())) {
        // A pending edit is dropped before the row goes, so the reopening has nothing left to post
        // to a deleted row.
        FKasir->Cancel();
        Kasir::KasirSorTorles(DefaultPgConnection(), tag);
        TagformShow();
    } else {
        Allapot();
    }
}

void TKasirData::KeszletClick()
{
    if (!VanSor() || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    // The fields are only set here; the row stays in edit state until it is posted, at the latest
    // by TagformClose.
    StockItemsHooks.KeszletCikkValasztasProc(SetPapir::TKeszletKereses{}, [this](const TDataSet& Cikk) {
        const auto c = [&Cikk](const char* Nev) {
            TField* f = Cikk.FindField(QString::fromLatin1(Nev));
            return f ? f->AsVariant() : QVariant();
        };
        FKasir->Edit();
        FKasir->FieldByName(QStringLiteral("kasirnev"))->SetAsVariant(c("nev"));
        FKasir->FieldByName(QStringLiteral("kasirx"))->SetAsVariant(c("x"));
        FKasir->FieldByName(QStringLiteral("kasiry"))->SetAsVariant(c("y"));
        // articles without a grain direction leave the row's
        if (!c("szalirany").isNull())
            FKasir->FieldByName(QStringLiteral("kasirszi"))->SetAsVariant(c("szalirany"));
    });
}

void TKasirData::VagasClick(int N)
{
    if (!VanSor())
        return;
    // Kasir::Vagas writes into the row and needs it in edit state.
    FKasir->Edit();
    Kasir::Vagas(FKasir, N);
}
