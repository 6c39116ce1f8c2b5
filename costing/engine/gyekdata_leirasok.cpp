/*
 * Turns rows of a job, its parts and the product types into short texts, reading fields by name
 * and appending to one string. The flexo text depends on a technology switch and on finding the
 * product type, whose row then decides which parameters appear. The sheet-fed text follows the
 * part from colours and forms through sheets and allowances to paper weight and remarks. Neither
 * writes data, but the flexo text moves the cursor of the product-type list.
 */
#include "gyekdata_leirasok.h"

#include "gyekdatamodule.h"
#include "kalkszamok.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <cmath>
#include <exception>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::Felfele;
using KalkSzamok::I;
using KalkSzamok::S;

namespace GyekDataModule {

namespace {

QString Egesz(double X) { return QString::number(qint64(std::nearbyint(X))); }
QString Egesz(const TDataSet* DS, const char* Name) { return Egesz(F(DS, L(Name))); }

}  // namespace

QString GetFlexoTermekparameterek(TDataSet* AMunka, bool AJel, TDataSet* TermekTipusok)
{
    QString result;
    // Locate must succeed before param runs, because param reads the switches and names from the
    // row it lands on. The null test stands before it for the same reason.
    if (!TechnologiaKapcsolok[38] || !TermekTipusok
        || !TermekTipusok->Locate(QStringLiteral("tertip_kod"), AMunka->FieldByName(L("mun_termektipus"))->AsVariant()))
        return result;
    auto param = [&](const char* Kell, const char* Jel, const char* Nev, const char* Mezo) {
        const double ertek = F(AMunka, L(Mezo));
        // A parameter needs both its switch in the product type and a positive value in the job.
        if (!B(TermekTipusok, L(Kell)) || !(ertek > 0))
            return;
        const QString szam = AMunka->FieldByName(L(Mezo))->AsString();
        // The sign form leaves out the unit; the name form adds MeretEgyseg. Each entry begins
        // with a space, so a non-empty result does too.
        if (AJel)
            result += QLatin1Char(' ') + S(TermekTipusok, L(Jel)) + QStringLiteral(": ") + szam;
        else
            result += QLatin1Char(' ') + S(TermekTipusok, L(Nev)) + QStringLiteral(": ") + szam + QLatin1Char(' ')
                      + TervixCommonTools::MeretEgyseg;
    };
    param("tertip_param1kell", "tertip_param1jel", "tertip_param1nev", "meretz");
    param("tertip_param2kell", "tertip_param2jel", "tertip_param2nev", "mun_meretz2");
    return result;
}

QString GetTolvenkTagLeiras(TDataSet* dsTag, TDataSet* dsMunka)
{
    using TervixUtils::EzresTagoltEgesz;
    // A standard exception from any field access or helper discards the text built so far, so
    // callers never receive a half sentence cut off by an error.
    try {
        QString r;
        const TDataSet* t = dsTag;
        if (F(t, L("meretx")) > F(t, L("merety")))
            r += QStringLiteral("Fekvő ");
        const double maxOldal = F(t, L("maxoldal"));
        const double oldal = F(t, L("oldal"));
        // Both values are divisors below. Without them the text ends here, with at most the
        // landscape word in it.
        if (!(maxOldal > 0 && oldal > 0))
            return r;
        // Each side adds its two colour fields: 4 and 1 on the front with 0 on the back give
        // "5+0".
        r += QString::number(I(t, L("SZIN1")) + I(t, L("SZIN12"))) + QLatin1Char('+')
             + QString::number(I(t, L("SZIN2")) + I(t, L("SZIN22"))) + QLatin1Char(' ');
        switch (I(t, L("kiloves"))) {
        case 0: r += QStringLiteral(" S/W "); break;
        case 1: r += QStringLiteral(" Bef. "); break;
        case 2: r += QStringLiteral(" Bukt. "); break;
        default: break;
        }
        // dupla halves the pages a form holds: 16 pages at a maxoldal of 8 need 2 forms, or 4 when
        // doubled. Started forms count as whole.
        const qint64 formak = Felfele(oldal / (maxOldal / (B(t, L("dupla")) ? 2 : 1)));
        r += QString::number(formak) + QStringLiteral(" f./") + QString::number(Felfele(maxOldal / oldal))
             + QStringLiteral(" prod. ");
        // The size is mentioned only when the part differs from the job.
        if (F(t, L("meretx")) != F(dsMunka, L("meretx")) || F(t, L("merety")) != F(dsMunka, L("merety")))
            r += QLatin1Char('[') + dsTag->FieldByName(L("meretx"))->Text() + QStringLiteral(" × ")
                 + dsTag->FieldByName(L("merety"))->Text() + QStringLiteral(" mm!] ");
        const int ivek = TervixCommonTools::IvSzam(t);
        const double vagas = F(t, L("vagas"));
        // vagas divides the gross sheets below, so a zero gives up the whole text, including what
        // is already in r.
        if (vagas == 0)
            return QString();
        // Net sheets and both allowances are shown per sheet of the part: an nhozalek of 300 over
        // 2 sheets reads "[2x150=300]". The last figure converts the gross sheets to stock sheets,
        // rounded up.
        r += dsTag->FieldByName(L("biv"))->DisplayText() + QStringLiteral(" ív (") + Egesz(t, "vagottx")
             + QLatin1Char('x') + Egesz(t, "vagotty") + QStringLiteral(")=") + QString::number(formak)
             + QLatin1Char('x') + EzresTagoltEgesz(F(t, L("Niv")) / ivek) + QStringLiteral("+[")
             + QString::number(ivek) + QLatin1Char('x') + EzresTagoltEgesz(F(t, L("nhozalek")) / ivek)
             + QLatin1Char('=') + dsTag->FieldByName(L("nhozalek"))->DisplayText() + QStringLiteral("]+[")
             + QString::number(ivek) + QLatin1Char('x') + EzresTagoltEgesz(F(t, L("khozalek")) / ivek)
             + QLatin1Char('=') + dsTag->FieldByName(L("khozalek"))->DisplayText() + QStringLiteral("]=")
             + EzresTagoltEgesz(double(Felfele(F(t, L("biv")) / vagas))) + QStringLiteral(" ív (")
             + Egesz(t, "Papirx") + QLatin1Char('x') + Egesz(t, "Papiry") + QStringLiteral(") ")
             + QString::number(TervixCommonTools::PapirSulyKg(t)) + QStringLiteral(" kg");
        if (I(t, L("mutacio")) > 0)
            r += QStringLiteral(" 1 sz. mut: ") + QString::number(I(t, L("mutacio")));
        if (I(t, L("MUTACIO2")) > 0)
            r += QStringLiteral(" 2-3 sz. mut: ") + QString::number(I(t, L("MUTACIO2")));
        if (I(t, L("mutacio3")) > 0)
            r += QStringLiteral(" 4 sz. mut: ") + QString::number(I(t, L("mutacio3")));
        if (B(t, L("NORAALLAS")))
            r += QStringLiteral(" nincs rááll.");
        // Tested against zero, so a negative allowance is shown too. phoziv decides whether the
        // number means sheets or percent.
        if (F(t, L("PLUSHOZ")) != 0)
            r += QStringLiteral(" +gépt.zu: ") + Egesz(t, "PLUSHOZ") + QLatin1Char(' ')
                 + (B(t, L("phoziv")) ? QStringLiteral("ív") : QStringLiteral("%"));
        if (F(t, L("PLUSHOZ2")) != 0)
            r += QStringLiteral(" +köt.zu: ") + Egesz(t, "PLUSHOZ2") + QLatin1Char(' ')
                 + (B(t, L("PHOZIV2")) ? QStringLiteral("ív") : QStringLiteral("%"));
        if (F(t, L("NYOMFELAR")) > 0)
            r += QStringLiteral(" nyom.felár: ") + Egesz(t, "NYOMFELAR") + QStringLiteral(" %");
        return r;
    } catch (const std::exception&) {
        return QString();
    }
}

}  // namespace GyekDataModule
