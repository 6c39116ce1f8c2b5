/*
 * Shows one article's packages that still hold a quantity and are in a usable state, in a modal
 * window. The constructor prepares the query, data source and grid with no SQL yet; Betoltes
 * supplies the statement and opens it for one article code. The opening function keeps that order:
 * create, load, then show.
 */
#include "purchasing/orders/egyszerucikkcsomaglista.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/items/valuation/tekercsallapotok.h"

#include <memory>

#include "platform/core/utf8.h"

Tfrm_EgyszeruCikkCsomagLista::Tfrm_EgyszeruCikkCsomagLista(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qCsomagok = CreateTervixQuery(this, QString());
    dsCsomagok = new TDataSource(this);
    dsCsomagok->setObjectName(L("dsCsomagok"));
    dsCsomagok->SetDataSet(qCsomagok);
    setupUi(this);
    TGridColumns o;
    for (auto [m, f] : {std::pair{"csomag_azonosito", "Azonosító"}, {"mennyiseg", "Mennyiség"},
                        {"mrraktar_nev", "Raktár név"}, {"helykod", "Helykód"}})
        o.push_back({L(m), L(f), {}, 0, true, true});
    tvCsomagok = CreateGridView(gridCsomagok, L("tvCsomagok"), dsCsomagok, o, {.ColumnPrefix = L("col_")});
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_EgyszeruCikkCsomagLista::~Tfrm_EgyszeruCikkCsomagLista() = default;

void Tfrm_EgyszeruCikkCsomagLista::Betoltes(int aCikk_Kod)
{
    TTervixCikkData c;
    // When the article can't be opened the two boxes stay as they were, and the package query
    // below still runs with the given code.
    if (c.Megnyitas_Koddal(aCikk_Kod, true)) {
        edCikkszam->setText(c.FieldByName(L("cikkszam"))->AsString());
        edNev->setText(c.FieldByName(L("nev"))->AsString());
    }
    qCsomagok->Close();
    // The left join keeps packages without a store, with an empty store name. The state list is
    // spliced in as text and must not be empty, because "in ()" is a syntax error. Both tables
    // have a kod; "order by kod" means the selected one, the package's.
    qCsomagok->SetSQLText(L("select cikk_csomag.kod, cikk_csomag.csomag_azonosito, cikk_csomag.mrraktar_kod,"
                            " cikk_csomag.mennyiseg, mrraktar.nev as mrraktar_nev, cikk_csomag.helykod "
                            " from cikk_csomag  left join mrraktar on (mrraktar.kod = cikk_csomag.mrraktar_kod) "
                            " where (cikk_csomag.mennyiseg > 0)  and allapot in ( ")
                          + TekercsAllapotok::HasznalhatoTekercsAllapotok()
                          + L(") and cikk_csomag.cikk_kod = :cikk order by kod "));
    qCsomagok->ParamByName(L("cikk"))->SetAsInteger(aCikk_Kod);
    qCsomagok->Open();
}

namespace EgyszeruCikkCsomagLista {

void EgyszeruCikkCsomagLista_Megnyitas(int aCikk_Kod)
{
    // The form has no owner, so this pointer frees it once ShowModal has returned.
    std::unique_ptr<Tfrm_EgyszeruCikkCsomagLista, TFormDeleter> f(CreateForm<Tfrm_EgyszeruCikkCsomagLista>(nullptr));
    f->Betoltes(aCikk_Kod);
    f->ShowModal();
}

}  // namespace EgyszeruCikkCsomagLista
