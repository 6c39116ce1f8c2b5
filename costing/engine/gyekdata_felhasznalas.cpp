/*
 * Composes two SQL fragments for a calling list: a select list, and a left join to a subquery that
 * sums the stock movements per job bag. Both use the same prefixed alias and column names, so the
 * caller has to put them into the same query. The same names are then used to add the float fields
 * to the dataset and the hidden columns to the grid, where these are given.
 */
#include "gyekdata_felhasznalas.h"

#include "base/kxdstools.h"
#include "base/kxtextfiles.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "ui/kxdevextools.h"

#include <QStringList>

namespace GyekDataModule {

void Keszlet_Felh_Kimutatas_Kg_Szerint(QObject* aOwner, const QString& aTaska_Kod_Mezo, const QString& aPfx,
                                       const QString& aPfxCaption, const QString& aExtraFeltetel,
                                       const QString& aBizfo_Taska_Mezo, bool aDummy, QString& oSelectMezok,
                                       QString& oJoinok, TcxGridDBTableView* aGridView,
                                       TDataSet* aQueryToAddFields)
{
    Q_UNUSED(aDummy);
    const QString b = aBizfo_Taska_Mezo.isEmpty() ? QStringLiteral("taska") : aBizfo_Taska_Mezo;
    // The prefix goes into the alias and the column names, so calls with different prefixes can
    // share one query: "a_" gives a_k_felhkimut_kgszt and a_mennyiseg_kg.
    const QString al = aPfx + QStringLiteral("k_felhkimut_kgszt");
    static const char* const oszlopok[] = {"mennyiseg_kg", "mennyiseg_kg_ar", "mennyiseg_iv", "mennyiseg_iv_kg",
                                           "mennyiseg_iv_kg_ar"};
    // Runs parallel to oszlopok: the loop at the end pairs caption and column by index, so both
    // need the same order and length.
    static const char* const feliratok[] = {"tény anyag (kg)", "tény anyag (kg) ár", "tény anyag (ív)",
                                            "tény anyag (íves kg-ban)", "tény anyag (íves kg-ban) ár"};
    QStringList select;
    for (const char* o : oszlopok)
        select << al + QLatin1Char('.') + aPfx + QLatin1String(o);
    oSelectMezok = select.join(QStringLiteral(", "));

    // Turns the stock direction round: a movement of 10 with keszletmod -1 counts as 10 used, one
    // with keszletmod 1 as -10.
    const QString menny = QStringLiteral("-1 * mozgas.keszletmod * bizal.mennyiseg");
    auto sum = [&](const QString& units, const QString& product, const char* column) {
        // Rows in another unit give null, which sum skips, so a bag without matching rows shows
        // null and not 0.
        return QStringLiteral("sum ( case when upper(coalesce(cikk.me, '')) in ( %1 ) then %2 else null end ) as %3")
            .arg(units, product, aPfx + QLatin1String(column));
    };
    const QString kg = QStringLiteral("'KG'");
    const QString iv = QStringLiteral("'ÍV', 'IV'");
    // Sheets to kilograms: x 700, y 1000 and suly 80 give 0.7 * 1 * 0.08 = 0.056 kg a sheet, 56 kg
    // for 1000 sheets. A null size counts as 0.
    const QString ivKg = menny + QStringLiteral(" * ((coalesce(cikk.x, 0) / 1000) * (coalesce(cikk.y, 0) / 1000) * (cikk.suly / 1000))");
    const QString ertek = QStringLiteral(" * coalesce(bizal.ertek, 0.0)");
    const QStringList sums = {
        sum(kg, menny, "mennyiseg_kg"),
        sum(iv, ivKg, "mennyiseg_iv_kg"),
        sum(kg, menny + ertek, "mennyiseg_kg_ar"),
        sum(iv, menny + ertek, "mennyiseg_iv_kg_ar"),
        sum(iv, menny, "mennyiseg_iv"),
    };
    // The text ends in an SQL line comment, so whatever is appended next has to begin with a line
    // break or it would be commented out.
    oJoinok = QStringLiteral(" left join (\n select bizfo.") + b + QStringLiteral(", ") + sums.join(QStringLiteral(",\n"))
              + QStringLiteral("\n from bizal \n left join cikk on cikk.kod = bizal.cikk \n left join bizfo on bizfo.kod = bizal.kod "
                               "\n left join mozgas on mozgas.kod = bizfo.mozgas \n -- WHERE ");
    if (!aExtraFeltetel.isEmpty())
        oJoinok += QStringLiteral("\n WHERE ") + aExtraFeltetel;
    // Grouping by the join key gives at most one row per bag, so the join doesn't multiply the
    // caller's rows; bags without movements stay, with nulls.
    oJoinok += QStringLiteral("\n group by bizfo.") + b + QStringLiteral(" ) ") + al + QStringLiteral("\n on ") + al
               + QLatin1Char('.') + b + QStringLiteral(" = ") + aTaska_Kod_Mezo;

    for (int i = 0; i < 5; ++i) {
        const QString field = aPfx + QLatin1String(oszlopok[i]);
        const QString caption = kxtextfiles::CapitalizeFirst(aPfxCaption + QString::fromUtf8(feliratok[i]));
        if (aGridView) {
            // An existing column is reused, so a repeated call adds no second one, though it sets
            // the caption and hides the column again.
            TcxGridDBColumn* col = kxdevextools::FindGridColumnByFieldName(field, aGridView);
            if (!col) {
                col = aGridView->CreateColumn();
                col->SetFieldName(field);
            }
            col->SetCaption(caption);
            col->SetVisible(false);
        }
        if (aQueryToAddFields && !aQueryToAddFields->FindField(field)) {
            TField* f = kxdstools::AddDataField(aQueryToAddFields, aOwner, field, TFloatField::Create, 0);
            f->SetDisplayLabel(caption);
        }
    }
}

}  // namespace GyekDataModule
