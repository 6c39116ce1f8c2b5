/*
 * Splits a package code into item number and batch, checks it against navcikk, derives the item
 * number of a broken sheet and prints the label of a stored usage row. Bontas is the shared
 * parser: Kiertekeles applies it to what was scanned, CimkeNyomtatas to the Bar a row was stored
 * with. Nothing is kept between calls.
 */
#include "interfaces/navision/navgyartaskozi.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "interfaces/navision/navcikkek.h"
#include "interfaces/navision/navcimke.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <memory>

using TervixNaplo::Naploz;

namespace NavGyartaskozi {

TVonalkod Bontas(const QString& Vonalkod)
{
    const qsizetype i = Vonalkod.indexOf(QLatin1Char(';'));
    // Without a ";" the whole text is the item number, untrimmed, and the batch stays empty.
    if (i < 0)
        return {Vonalkod, QString()};
    // "AB-1; 77 " gives "AB-1" and "77"; further semicolons stay inside the batch.
    return {Vonalkod.left(i), Vonalkod.mid(i + 1).trimmed()};
}

TCikkTalalat Kiertekeles(const QString& Vonalkod)
{
    TCikkTalalat t;
    const TVonalkod v = Bontas(Vonalkod);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(min(length(No)), 0) as l_no from navcikk")));
    q->Open();
    const int minLen = q->FieldByName(QStringLiteral("l_no"))->AsInteger();
    // Only the item part is measured, so a long batch does not lift a short code over the limit.
    // With an empty navcikk the limit is 0 and the search below reports the unknown code.
    if (v.Cikkszam.size() < minLen) {
        t.Hiba = L("A vonalkód legalább %1 karakter").arg(minLen);
        return t;
    }
    Naploz(L("Vonalkódkeresés: '%1' (Adagszám: '%2')").arg(v.Cikkszam, v.Adagszam));
    q.reset(CreateTervixQuery(nullptr, QStringLiteral("select No, No2, Description, BaseUnitofMeasure, UnitCost, "
                                                      "ItemTrackingCode from navcikk where upper(No) = upper(:no) "
                                                      "order by No limit 1")));
    q->ParamByName(QStringLiteral("no"))->SetAsString(v.Cikkszam);
    q->Open();
    if (q->Eof()) {
        t.Hiba = L("Ismeretlen vonalkód");
        return t;
    }
    const bool adagos = q->FieldByName(QStringLiteral("ItemTrackingCode"))->AsString().toUpper() == QLatin1String("ADAG");
    if (!adagos && !v.Adagszam.isEmpty()) {
        t.Hiba = L("Ehhez a cikkhez nem tartozhat adagszám, de a vonalkódban szerepel!");
        t.KeszletHiba = true;
        return t;
    }
    if (adagos && v.Adagszam.isEmpty()) {
        t.Hiba = L("Ehhez a cikkhez adagszám megadása szükséges!");
        t.KeszletHiba = true;
        return t;
    }
    // The item fields are filled only after the checks passed; a result with Hiba set carries no
    // item.
    t.No = q->FieldByName(QStringLiteral("No"))->AsString();
    t.No2 = q->FieldByName(QStringLiteral("No2"))->AsString();
    t.Description = q->FieldByName(QStringLiteral("Description"))->AsString();
    t.BaseUnitofMeasure = q->FieldByName(QStringLiteral("BaseUnitofMeasure"))->AsString();
    t.UnitCost = q->FieldByName(QStringLiteral("UnitCost"))->AsFloat();
    return t;
}

QString TorttablaCikkszam(const QString& Cikkszam, QChar Betu)
{
    const QString c = Cikkszam.trimmed();
    if (c.isEmpty())
        return {};
    const qsizetype i = c.indexOf(QLatin1Char('-'));
    // With the letter L, "1234-A" and "1234" both become "1234-L", and "12-3-4" becomes "12-L".
    return (i < 0 ? c : c.left(i)) + QLatin1Char('-') + Betu;
}

bool CimkeNyomtatas(int Kod, bool Elonezet)
{
    if (Kod == 0)
        return false;
    Naploz(L("CimkeNyomtatas (%1), Képernyőre: %2").arg(Kod).arg(Elonezet ? QStringLiteral("True") : QStringLiteral("False")));
    // The inner join means that a row whose item is not in navcikk counts as not found, like an
    // unknown kod.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select ng.kod, ng.ItemNo, ng.Quantity, ng.jogcim, nc.No, nc.No2, nc.Width, nc.Length, "
                                "ng.Bar, ng.Description, ng.UnitofMeasure, ng.locationcode from navgyartaskozi ng "
                                "join navcikk nc on nc.No = ng.ItemNo where ng.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->Eof())
        return false;
    auto sz = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m))->AsString(); };
    const QString bar = sz("Bar");
    const QString adag = Bontas(bar).Adagszam;
    // A row without a location is looked up in the GYÁRTÓ store, the same default the form writes.
    const QString hely = sz("locationcode").isEmpty() ? L("GYÁRTÓ") : sz("locationcode");
    double maradek = 0, masod = 0;
    QString tetel;
    if (!NavCikkek::ifTervixNav_GetItemQuantity(sz("ItemNo"), adag, hely, maradek, masod, tetel))
        return false;
    const QString me = sz("UnitofMeasure");
    // For unit "T" the size is width by length; for other units the stock left takes the place of
    // the length.
    const QString meret = sz("Width") + QLatin1Char('x')
                          + (me.toUpper() == QLatin1String("T") ? sz("Length") : FormatFloat(QStringLiteral(",0.00"), maradek));
    return NavCimke::JQHCimkenyomtatas(bar, sz("No2"), sz("Description"), FormatFloat(QStringLiteral(",0.00"), maradek),
                                       FormatFloat(QStringLiteral(",0.00"), masod), me, meret, Elonezet);
}

}  // namespace NavGyartaskozi
