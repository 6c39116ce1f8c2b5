/*
 * Finds stock units through the purchase documents that brought them in and shows them in a grid.
 * The constructor opens the partner list but leaves the result query without SQL. KeresClick
 * checks the ticked conditions, builds the statement from them, binds the matching parameters and
 * opens the query. The grid gets its columns after the first successful opening, when the fields
 * of the result are known.
 */
#include "stock/items/packages/frmcsomagkeresesbeszalapjan.h"

#include "stock/engine/tervixkeszletlekerdezesek.h"

#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace frmCsomagKeresesBeszAlapjan {

void CsomagKereses()
{
    std::unique_ptr<Tfrm_CsomagKereses_Beszerzes_Alapjan, TFormDeleter> f(
        CreateForm<Tfrm_CsomagKereses_Beszerzes_Alapjan>(nullptr));
    f->ShowModal();
}

}  // namespace frmCsomagKeresesBeszAlapjan

Tfrm_CsomagKereses_Beszerzes_Alapjan::Tfrm_CsomagKereses_Beszerzes_Alapjan(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qPartnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    // Created without SQL because the statement depends on the boxes ticked at each search.
    qTalalatok = CreateTervixQuery(this, QString());
    dsPartnerek = new TDataSource(this);
    dsPartnerek->setObjectName(L("dsPartnerek"));
    dsPartnerek->SetDataSet(qPartnerek);
    dsTalalatok = new TDataSource(this);
    dsTalalatok->setObjectName(L("dsTalalatok"));
    dsTalalatok->SetDataSet(qTalalatok);
    qPartnerek->Open();
    setupUi(this);
    b_bezaras->SetModalResult(mrCancel);
    cb_partner->SetListSource(dsPartnerek);
    cb_partner->SetKeyFieldNames(L("code"));
    cb_partner->SetListFieldNames(L("company"));
    tv_talalatok = CreateGridView(g_talalatok, L("tv_talalatok"), dsTalalatok, {}, {.GroupByBox = true});
    kxdevextools::SetGridViewReadOnly(tv_talalatok);
    connect(b_keres, &QPushButton::clicked, this, [this] { KeresClick(); });
}

Tfrm_CsomagKereses_Beszerzes_Alapjan::~Tfrm_CsomagKereses_Beszerzes_Alapjan() = default;

bool Tfrm_CsomagKereses_Beszerzes_Alapjan::KeresClick()
{
    // Dates can only narrow a search: with neither partner nor delivery number ticked nothing
    // runs, even if a date is set. A ticked condition also needs a value, and every refusal comes
    // before the query is closed, so the earlier hits stay on show.
    if (!c_partner->isChecked() && !c_szallito->isChecked())
        return false;
    if (c_partner->isChecked() && cb_partner->EditValue().isNull())
        return false;
    if (c_szallito->isChecked() && e_szallito->Text().trimmed().isEmpty())
        return false;
    // The constant condition lets each optional part simply start with "and". At least one
    // condition on ce is added below, so rows whose left join found no stock unit drop out, their
    // ce fields being null.
    QString sql = L("select  distinct  bizfo.szam,  bizfo.datum,  ce.*,  cikk.cikkszam,  0  from bizal  left join bizfo "
                    "on (bizal.kod = bizfo.kod)  left join cikk_egyseg ce on (ce.kod = bizal.egyseg_kod)  left join cikk "
                    "on (ce.cikk_kod = cikk.kod) where 1=1 ");
    if (c_partner->isChecked())
        sql += L("\r\n and ce.partner_kod = :pk ");
    // Both sides are upper-cased, so "ab12" finds "AB12"; it must still match the whole number,
    // not a part of it.
    if (c_szallito->isChecked())
        sql += L("\r\n and  upper(ce.szallitoszam) = upper(:sz) ");
    if (c_d1->isChecked())
        sql += L("\r\nand bizfo.datum >= :d1");
    if (c_d2->isChecked())
        sql += L("\r\nand bizfo.datum <= :d2");
    sql += L("\r\n order by bizfo.datum, bizfo.szam, ce.kod ");
    qTalalatok->Close();
    qTalalatok->SetSQLText(sql);
    // A parameter exists only if its condition went into the SQL, so these tests must mirror the
    // ones above, and binding has to follow SetSQLText.
    if (c_partner->isChecked())
        qTalalatok->ParamByName(L("pk"))->SetAsInteger(cb_partner->EditValue().toInt());
    if (c_szallito->isChecked())
        qTalalatok->ParamByName(L("sz"))->SetAsString(e_szallito->Text().trimmed());
    if (c_d1->isChecked())
        qTalalatok->ParamByName(L("d1"))->SetAsDateTime(QDateToDateTime(e_d1->Date()));
    if (c_d2->isChecked())
        qTalalatok->ParamByName(L("d2"))->SetAsDateTime(QDateToDateTime(e_d2->Date()));
    qTalalatok->Open();
    // Done once: the select list is the same for every search, so later runs reuse the columns.
    if (tv_talalatok->ColumnCount() == 0) {
        const QStringList feliratok = {L("kod=Kód"),          L("cikkszam=Cikkszám"),   L("mennyiseg=Akt. mennyiség"),
                                       L("szulo_kod=Szülő kód"), L("szallitoszam=Szállítoszám"), L("datum=Dátum")};
        // The visible fields are taken from the caption list, "kod=Kód" giving "kod", so a new
        // captioned field becomes visible without a second list to maintain.
        QStringList lathato;
        for (const QString& f : feliratok)
            lathato << f.section(QLatin1Char('='), 0, 0);
        TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(tv_talalatok, feliratok, {}, lathato);
    }
    return true;
}
