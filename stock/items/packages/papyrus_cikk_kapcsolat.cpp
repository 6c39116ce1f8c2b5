/*
 * Lists articles beside their idegencikk link for one partner and the matching vnd_cikklista row
 * of one vendor, and lets the user make or remove the link. Megnyitas has to run before the form
 * is shown: it stores the two codes the other methods rely on, runs the first query and then
 * builds the grid columns. Assigning and deleting act on the focused row and reload through
 * FrissitesClick, the one place where the list is read.
 */
#include "stock/items/packages/papyrus_cikk_kapcsolat.h"

#include "stock/engine/tervixkeszletlekerdezesek.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kereskedoiszolgaltatas.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace Papyrus_Cikk_Kapcsolat {

void CikkKapcsolatok(int aVendorKod)
{
    std::unique_ptr<Tfrm_Papyrus_Cikk_Kapcsolat, TFormDeleter> f(CreateForm<Tfrm_Papyrus_Cikk_Kapcsolat>(nullptr));
    f->Megnyitas(aVendorKod);
    f->ShowModal();
}

}  // namespace Papyrus_Cikk_Kapcsolat

Tfrm_Papyrus_Cikk_Kapcsolat::Tfrm_Papyrus_Cikk_Kapcsolat(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qLista = CreateTervixQuery(this, QString());
    dsLista = new TDataSource(this);
    dsLista->setObjectName(L("dsLista"));
    dsLista->SetDataSet(qLista);
    setupUi(this);
    b_torles->setToolTip(L("Kapcsolat törlése"));
    b_bezaras->SetModalResult(mrCancel);
    // The order of these texts must match KapcsolatMindegy, KapcsolatNincs and KapcsolatVan (0, 1,
    // 2), because FrissitesClick compares the item index with them. The form starts on the linked
    // articles only.
    cb_kapcsolat->SetItems({L("* mindegy *"), L("a cikkek nincsenek összekapcsolva"),
                            L("a cikkek már összekapcsolásra kerültek")});
    cb_kapcsolat->SetItemIndex(KapcsolatVan);
    // The columns follow the list's statement (Megnyitas).
    tv_lista = CreateGridView(g_lista, L("tv_lista"), dsLista, {}, {.GroupByBox = true});
    kxdevextools::SetGridViewReadOnly(tv_lista);
    FElemzoGrid->SetGridNev(L("PAPYRUS_CIKKEK_GRID"));
    connect(b_frissites, &QPushButton::clicked, this, [this] { FrissitesClick(); });
    connect(b_hozzarendeles, &QPushButton::clicked, this, [this] { HozzarendelesClick(); });
    connect(b_torles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

Tfrm_Papyrus_Cikk_Kapcsolat::~Tfrm_Papyrus_Cikk_Kapcsolat() = default;

void Tfrm_Papyrus_Cikk_Kapcsolat::Megnyitas(int aVendorKod)
{
    FVendorKod = aVendorKod;
    // The option is stored as text. " 42 " becomes 42, while a missing option or one that is not a
    // number gives 0.
    FPartnerKod = GlobalOpcioTabla()->ReadText(L("Papyrus.PartnerKod"), L("0")).trimmed().toInt();
    FrissitesClick();
    // The columns are built once, after the first query has opened; a further call on the same
    // form only reloads the rows.
    if (tv_lista->ColumnCount() == 0) {
        const QStringList feliratok = {
            L("cikk_cikkszam=Tervix cikkszám"), L("nev=Tervix név"), L("x=X"), L("y=Y"), L("suly=Súly"),
            L("cikk_aktiv=Tervix aktív?"), L("cikkszam=Idegen cikkszám"), L("aktiv=Id. cikk aktív?"),
            L("vndcl_nev=Papyrus név"), L("vndcl_me=P. me"), L("vndcl_suly=P. súly"), L("vndcl_szi=P. szálirány"),
            L("vndcl_csomag=Egységenként"), L("vndcl_raklap=Raklapon"), L("vndcl_x=Ívszélesség"), L("vndcl_y=Ívhossz"),
            L("vndcl_kategkod=Termék kategória"), L("vndcl_kategnev=Termék kat. név"),
            L("vndcl_megjegyzes=P megjegyzés")};
        QStringList lathato;
        // The part before "=" is the field name: "suly=Súly" adds "suly". All the listed columns
        // thus start as visible, and a column added to the list above needs no second entry.
        for (const QString& f : feliratok)
            lathato << f.section(QLatin1Char('='), 0, 0);
        TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(tv_lista, feliratok, {}, lathato);
        FElemzoGrid->InitFrame(g_lista, this, true);
    }
}

void Tfrm_Papyrus_Cikk_Kapcsolat::FrissitesClick()
{
    TWaitCursor homokora;
    // The focused article has to be remembered before Close. A closed or empty list leaves a null
    // value, and the Locate at the end is then skipped.
    const QVariant akt = qLista->Active() && !qLista->IsEmpty() ? qLista->FieldByName(L("kod"))->Value() : QVariant();
    // Each fragment begins with " and", which is why the statement ends in "where true": it stays
    // valid with no filter, one or both.
    QString szures;
    if (c_aktiv->isChecked())
        szures += L(" and cikk.aktiv = True ");
    if (cb_kapcsolat->ItemIndex() == KapcsolatNincs)
        szures += L(" and (i.cikk is ") + L(" null) ");
    else if (cb_kapcsolat->ItemIndex() == KapcsolatVan)
        szures += L(" and (i.cikk is ") + L(" not ") + L(" null) ");
    qLista->Close();
    // The partner condition stands in the join, not in the where, so an article without a link
    // still gives a row with empty i columns. vc is reached through i.cikkszam and is then empty
    // too, and coalesce turns the missing active flag into False. An article with two links for
    // the partner appears twice.
    qLista->SetSQLText(L("select \r\n"
                         " i.cikk, i.cikkszam, i.megnevezes, coalesce(i.aktiv, False) as aktiv, i.partner, \r\n"
                         " cikk.kod, cikk.cikkszam as cikk_cikkszam, \r\n"
                         " cikk.nev, \r\n"
                         " cikk.x, cikk.y, cikk.me, cikk.suly, cikk.aktiv as cikk_aktiv, \r\n"
                         " vc.* \r\n"
                         " from cikk \r\n"
                         " left join idegencikk i on (i.cikk = cikk.kod \r\n"
                         " and i.partner = :partner)\r\n"
                         " left join vnd_cikklista vc on (vc.vndcl_cikkszam = i.cikkszam and "
                         " vc.vndcl_sc_partnerkod=:vendor)\r\n"
                         " where true \r\n")
                       + szures + L("\r\n order by cikk.cikkszam "));
    qLista->ParamByName(L("partner"))->SetAsInteger(FPartnerKod);
    qLista->ParamByName(L("vendor"))->SetAsInteger(FVendorKod);
    qLista->Open();
    // The article may have dropped out of the list, for example when its link was just deleted
    // while only linked articles are shown. Locate then finds no row.
    if (!akt.isNull())
        qLista->Locate(L("kod"), akt);
}

void Tfrm_Papyrus_Cikk_Kapcsolat::HozzarendelesClick()
{
    if (!qLista->Active() || qLista->IsEmpty())
        return;
    // The weight and the two sizes of the focused article go along to the assignment. The list is
    // read again only when it reports true, so otherwise the rows and the focus stay as they are.
    if (BeszerzesSzolgaltatas::KereskedoiCikkHozzarendeles(
            qLista->FieldByName(L("kod"))->AsInteger(), FVendorKod, FPartnerKod,
            qLista->FieldByName(L("suly"))->AsFloat(), qLista->FieldByName(L("x"))->AsFloat(),
            qLista->FieldByName(L("y"))->AsFloat()))
        FrissitesClick();
}

void Tfrm_Papyrus_Cikk_Kapcsolat::TorlesClick()
{
    if (!qLista->Active() || qLista->IsEmpty())
        return;
    if (!frmTervixMsgDialog::TervixConfirmDelete(L("Papyrus cikk kapcsolatot")))
        return;
    // The list is a join over three tables, so the link is deleted through a separate writable
    // query on idegencikk alone, with kod as its key.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from idegencikk where  cikk = :cikk and partner = :partner"), true,
                          L("kod"), L("idegencikk_kod_seq")));
    // In the list kod is the article's own code (cikk.kod), which idegencikk holds in its cikk
    // column.
    q->ParamByName(L("cikk"))->SetAsInteger(qLista->FieldByName(L("kod"))->AsInteger());
    q->ParamByName(L("partner"))->SetAsInteger(qLista->FieldByName(L("partner"))->AsInteger());
    q->Open();
    // The focused article may have no link. Nothing is deleted then and no success message
    // appears, but the list is still reloaded.
    if (!q->IsEmpty()) {
        q->Delete();
        frmTervixMsgDialog::TervixShowMessage(L("Sikeres törlés!"));
    }
    FrissitesClick();
}
