/*
 * Loads one company's seller data from its cegadat row and joins the address parts into printable
 * lines. The load checks the index, finds the row, takes the country from the installation profile
 * and then copies the columns. The country's name and 2-letter code are looked up from the stored
 * 3-letter code on request.
 */
#include "invoicing/output/eszamlaelado.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "ui/kxcountrytools.h"

#include <memory>

TTervixESzamlaEladoParameterObj::TTervixESzamlaEladoParameterObj() : FOrszagKod3(QStringLiteral("HUN")) {}

void TTervixESzamlaEladoParameterObj::SetOrszagKod(const QString& Kod3)
{
    // The check comes before the assignment, so a refused code raises and leaves the former
    // country in place.
    kxcountrytools::CheckKod3(Kod3);
    FOrszagKod3 = Kod3;
}

void TTervixESzamlaEladoParameterObj::Add_Az_IrszVarostEgyben(QString& Result) const
{
    Result = (Irsz.trimmed() + QLatin1Char(' ') + Varos.trimmed()).trimmed();
}

// Appends to what Result already holds, so the caller passes an empty string to get the street
// alone. The array's order is the printed order: "Fő", "utca", "" and "12" give "Fő utca 12".
void TTervixESzamlaEladoParameterObj::Add_Az_UtcatEgyben(QString& Result) const
{
    for (const QString* r : {&Kozter, &KozterJelleg, &HazSzam, &Epulet, &LepcsoHaz, &Emelet, &Ajto}) {
        const QString d = r->trimmed();
        if (d.isEmpty())
            continue;
        Result = (Result + QLatin1Char(' ') + d).trimmed();
    }
}

void TTervixESzamlaEladoParameterObj::Add_A_TeljesCimetEgyben(QString& Result) const
{
    Add_Az_IrszVarostEgyben(Result);
    // Without postal code and city there is no comma, and the last trim drops the leading space.
    if (!Result.isEmpty())
        Result += QLatin1Char(',');
    QString utca;
    Add_Az_UtcatEgyben(utca);
    Result = (Result + QLatin1Char(' ') + utca).trimmed();
}

bool TTervixESzamlaEladoParameterObj::EzMagyar() const
{
    return FOrszagKod3.compare(QLatin1String("HUN"), Qt::CaseInsensitive) == 0;
}

void TTervixESzamlaEladoParameterObj::Orszag(QString& Result) const
{
    kxcountrytools::GetCountryNameByKod3(FOrszagKod3, Result);
}

void TTervixESzamlaEladoParameterObj::OrszagKod2(QString& Result) const
{
    kxcountrytools::GetKod2ByKod3(FOrszagKod3, Result);
}

namespace eszamlaelado {

int CegadatKod(int CegIndex) { return CegIndex - 1; }
int CegIndex(int CegadatKod) { return CegadatKod + 1; }

void ESzamlaEladoParameterek_Kod_Alapjan(int aAlCegIndex, TTervixESzamlaEladoParameterObj& Obj)
{
    QVariant db;
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) from cegadat"), QString(), db);
    // The count only bounds the index. With kods 0, 1 and 5 the index 3 passes, kod 2 is looked
    // for, and the empty result raises below.
    if (aAlCegIndex < 1 || aAlCegIndex > db.toInt())
        throw Exception(Format(QStringLiteral("Érvénytelen alcég kód (%d)!"), {aAlCegIndex}));
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from cegadat where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(CegadatKod(aAlCegIndex));
    q->Open();
    if (q->IsEmpty())
        throw Exception(
            Format(QStringLiteral("Az alcég (kód: %d) nem található a cég adatok táblában!"), {aAlCegIndex}));

    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Csalad379 is asked first and gives ROU for every company; AUT is only for index 5, the row
    // with kod 4.
    QString orszag = QStringLiteral("HUN");
    if (p.Csalad379())
        orszag = QStringLiteral("ROU");
    else if (p.ESzamlaAusztriaiCeg() && aAlCegIndex == 5)
        orszag = QStringLiteral("AUT");
    Obj.SetOrszagKod(orszag);

    // A column the table lacks reads as an empty string instead of raising.
    auto s = [&q](const char* n) {
        TField* f = q->FindField(QString::fromLatin1(n));
        return f ? f->AsString() : QString();
    };
    auto b = [&q](const char* n) {
        TField* f = q->FindField(QString::fromLatin1(n));
        return f && !f->IsNull() && f->AsBoolean();
    };
    // All the public fields are overwritten, so a reused Obj keeps nothing of the company loaded
    // before.
    Obj.CegNev = s("nev");
    Obj.Adoszam = s("adoszam");
    Obj.EUAdoszam = s("euadoszam");
    Obj.Irsz = s("isz");
    Obj.Varos = s("varos");
    Obj.Kozter = s("utcanev");
    Obj.KozterJelleg = s("utcajelleg");
    Obj.HazSzam = s("hazszam");
    Obj.Epulet = s("epulet");
    Obj.LepcsoHaz = s("lepcsohaz");
    Obj.Emelet = s("emelet");
    Obj.Ajto = s("ajto");
    Obj.Telefon = s("tel");
    Obj.Web = s("web");
    Obj.KisAdozo = b("kisadozo");
    Obj.NAV_Online_Feladas = b("nav_online_feladas");
}

}  // namespace eszamlaelado
