/*
 * Handles the change of a job bag's deadline dates: it warns, copies the date to dependent fields
 * and re-times the to-dos. The warnings do not take the new date back. Both entry points move
 * to-dos through Igazitas, which reports false without an open to-do dataset or with an empty
 * date. The date kind passed to it is 0 for material, 1 for delivery and 2 for the remaining
 * field.
 */
#include "jobbag/taskahataridok.h"

#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "ui/guidatamodule.h"

#include <algorithm>
#include "hooks/dispatchhooks.h"

namespace TaskaHataridok {

namespace {

using TervixRovid::F;

// Re-times the to-dos of the kind; a date left empty moves nothing.
bool Igazitas(TDataSet* Todo, int Csoport, TField* Datum)
{
    if (!Todo || !Todo->Active() || Datum->IsNull())
        return false;
    return TodoLezaras::TaskaTodoHataridokFrissitese(Todo, Csoport, Datum->AsDateTime());
}

// The field still holds the value it had on entry (a date-time or a day number).
bool Egyezik(TField* Mezo, const QVariant& Elozo)
{
    // Empty matches only empty, so filling in or clearing a date counts as a change.
    const bool ures = Elozo.isNull() || !Elozo.isValid();
    if (Mezo->IsNull() || ures)
        return Mezo->IsNull() && ures;
    // The tolerance is in days and is under a tenth of a millisecond: rounding noise passes as
    // equal, while a difference of one second, about 0.0000116 day, is a change.
    if (Elozo.typeId() == QMetaType::Double)
        return qAbs(Mezo->AsDateTime() - Elozo.toDouble()) < 1e-9;
    return Mezo->AsVariant().toDateTime() == Elozo.toDateTime();
}

}  // namespace

bool DatummezoExit(TDataSet* Taska, TDataSet* Todo, const QString& Mezo, const QVariant& Elozo, int DiszpoSorok)
{
    TField* mezo = Taska->FieldByName(Mezo);
    const QVariant uj = mezo->AsVariant();
    // Merely passing through the field ends here, so the warnings and questions below do not come
    // up again for an unchanged date.
    if (Egyezik(mezo, Elozo))
        return false;
    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const int szam = F(Taska, "szam")->AsInteger();
    TervixNaplo::Naploz(QStringLiteral("Dátum mező változás: ") + Mezo);

    TField* anyagle = F(Taska, "anyagle");
    TField* szallitas = F(Taska, "szallitas");
    if (!anyagle->IsNull() && !szallitas->IsNull() && anyagle->AsDateTime() > szallitas->AsDateTime())
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A szállítási határidő korábbi, mint az anyagleadás!"));
    if (!mezo->IsNull() && GuiDatamodule::UnnepnapE(DateTimeToQDate(mezo->AsDateTime())))
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Figyelem! A megadott dátum ünnepnapra esik!"));

    // Lower case lets the field name match however the caller spells it.
    const QString nev = Mezo.toLower();
    bool valtozott = false;
    if (nev == QLatin1String("anyagle")) {
        if (profil.AnyagleFeluliratImprimalas()) {
            F(Taska, "imphatarido")->SetAsVariant(uj);
            if (F(Taska, "vanborito")->AsBoolean()) {
                F(Taska, "boritoanyagle")->SetAsVariant(uj);
                F(Taska, "boritoimprimalas")->SetAsVariant(uj);
                F(Taska, "boritobeerk")->SetAsVariant(uj);
            }
        }
        valtozott = Igazitas(Todo, 0, mezo);
        // The reminder is needed only where the imprimatur date was not overwritten with the
        // material date above.
        if (!profil.AnyagleFeluliratImprimalas() && F(Taska, "imprimalas")->AsBoolean())
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Ellenőrizze az imprimálás határidejét is!"));
    } else if (nev == QLatin1String("szallitas")) {
        valtozott = Igazitas(Todo, 1, mezo);
        if (DiszpoSorok > 0 && frmTervixMsgDialog::TervixQuestion(QStringLiteral("Aktualizálja a diszpó dátumait is?"))
            && DispatchHooks.DiszpoDatumokAktualizalasaProc)
            DispatchHooks.DiszpoDatumokAktualizalasaProc(szam);
    } else {
        valtozott = Igazitas(Todo, 2, mezo);
    }

    if (profil.AnyagigenylesDatumEmlekezteto() && nev != QLatin1String("imphatarido")
        && TervixQuery::SQLHasRows(QStringLiteral("select terhel.taska from terhel where terhel.taska=:szam"),
                                   {QStringLiteral("szam")}, {szam}))
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Ellenőrizze az anyagigénylés dátumát is!"));
    return valtozott;
}

bool BoritoAnyagleExit(TDataSet* Taska, TDataSet* Todo)
{
    TField* borito = F(Taska, "boritoanyagle");
    TField* anyagle = F(Taska, "anyagle");
    // Cover 10 March and job 5 March give 5 March; an empty cover date gives the job's date. When
    // both are empty, korabbi is empty as well and Igazitas moves nothing.
    TField* korabbi = borito;
    if (borito->IsNull() || (!anyagle->IsNull() && anyagle->AsDateTime() < borito->AsDateTime()))
        korabbi = anyagle;
    return Igazitas(Todo, 0, korabbi);
}

}  // namespace TaskaHataridok
