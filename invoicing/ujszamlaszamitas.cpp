/*
 * Two functions compute dates from their arguments alone, and two put a single yes-or-no question
 * about a partner to the szamfo table. The queries leave out rows marked storno or stornozott, and
 * raise an exception when there is no default connection.
 */
#include "invoicing/ujszamlaszamitas.h"

#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"

#include <QDate>

namespace UjSzamlaSzamitas {

TDateTime FizetesiHatarido(int Alap, TDateTime Kelt, TDateTime Teljesites, TDateTime Ma, int Nap,
                           bool FizhatTeljesiteshez)
{
    TDateTime alap = 0;
    switch (Alap) {
    case 1:
        alap = Kelt;
        break;
    case 2:
        alap = Teljesites;
        break;
    case 3: {
        const QDate m = DateTimeToQDate(Ma);
        // The day count of the month handles leap years: Ma on 10 February 2024 with Nap 8 gives
        // 29 February, then 8 March.
        alap = QDateToDateTime(QDate(m.year(), m.month(), m.daysInMonth()));
        break;
    }
    default:
        alap = FizhatTeljesiteshez ? Teljesites : Kelt;
    }
    // Going through QDate drops any time of day, so the result is a whole calendar day.
    return QDateToDateTime(DateTimeToQDate(alap).addDays(Nap));
}

bool TeljesitesElozoHonapra(TDateTime Teljesites, TDateTime Ma)
{
    const QDate t = DateTimeToQDate(Teljesites), m = DateTimeToQDate(Ma);
    // December 2023 gives 24288 and January 2024 gives 24289, so the year change needs no special
    // case.
    return t.year() * 12 + t.month() < m.year() * 12 + m.month();
}

namespace {

TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

}  // namespace

// The comparison is strict: with LejartNap 8, an invoice due 8 days ago does not count, one due 9
// days ago does.
bool VanLejartSzamla(int Partner, int LejartNap)
{
    return Kapcsolat()
               ->QueryValue(QStringLiteral("select exists (select kod from szamfo where partner = $1 and not storno and"
                                           " not stornozott and fizetett < netto + afa and fizetes < current_date - $2)"),
                            {Partner, LejartNap})
               .toBool();
}

// Without coalesce a null felhasznalteloleg would make the comparison null, and an untouched
// advance would be missed.
bool VanNyitottEloleg(int Partner)
{
    return Kapcsolat()
        ->QueryValue(QStringLiteral("select exists (select kod from szamfo where partner = $1 and not storno and not"
                                    " stornozott and eloleg > 0 and eloleg > coalesce(felhasznalteloleg, 0))"),
                     {Partner})
        .toBool();
}

}  // namespace UjSzamlaSzamitas
