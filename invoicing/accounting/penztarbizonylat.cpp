/*
 * Makes a cash voucher from an invoice: a head row in penztar with one or two item rows in
 * penztaral. The amount is first brought to a whole number, then the difference to a multiple of
 * five is worked out, and the head holds the sum of both. One overload writes inside the caller's
 * transaction; the other opens its own, calls the first, commits and then prints.
 */
#include "invoicing/accounting/penztarbizonylat.h"

#include "framework/tervixnaplo.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QDateTime>

namespace SzTaska {

// May be left empty; it is tested before the call, since calling an empty std::function raises an
// exception.
std::function<void(int Kod, bool Nyugta)> PenztarBizonylatNyomtatasProc;

qint64 PenztarEgeszre(const TBcd& Osszeg)
{
    // Moves the amount 0.01 away from zero before rounding, so 1234.49 is rounded as 1234.50 and
    // -1234.49 as -1234.50.
    const TBcd elcsusztatott = Osszeg.IsNegative() ? Osszeg - TBcd::FromDouble(0.01) : Osszeg + TBcd::FromDouble(0.01);
    return TervixSzamlaData::KerekitesEgeszre(elcsusztatott).ToInt64();
}

// Returns the correction, not the rounded amount: 1232 gives -2 (1230), 1233 gives 2 (1235). The
// remainder is taken from the absolute value and the sign put back, so -1233 gives -2 (-1235).
qint64 KeszpenzKerekites(qint64 Ertek)
{
    const qint64 m = (Ertek < 0 ? -Ertek : Ertek) % 5;
    qint64 k = 0;
    if (m == 1 || m == 2)
        k = -m;
    else if (m == 3 || m == 4)
        k = 5 - m;
    return Ertek < 0 ? -k : k;
}

int PenztarbizonylatSzamlabol(TPgTransaction& Tr, int Irany, const QString& Szamlaszam, int Partner,
                              const QString& Sorszam, TDateTime Datum, const TBcd& Osszeg)
{
    // The closing log entries sit in a destructor so that they are written on an exception too.
    // The object outlives the inner block, so they come after the transaction there has ended.
    struct TVege {
        ~TVege()
        {
            TervixNaplo::Naploz(QStringLiteral("Felszabadítások."));
            TervixNaplo::Naploz(QStringLiteral("A pénztárbizonylat készítése a számlából véget ért."));
        }
    };
    TervixNaplo::Naploz(QStringLiteral("Új pénztárbizonylat készítése számlából."));
    TVege vege;
    int kod = 0;
    {
        TPgTransaction tr(Tr, TPgNesting::Join);
        TPgConnection* c = tr.Connection();
        TervixNaplo::Naploz(QStringLiteral("Fej megnyitása."));
        TervixNaplo::Naploz(QStringLiteral("Alapadatok beszúrása."));
        const bool bevetel = Irany == 1;
        TervixNaplo::Naploz(bevetel ? QStringLiteral("Bevét sorszám.") : QStringLiteral("Kiadás sorszám."));
        // The number is drawn inside the same transaction as the head that uses it. An Irany other
        // than 1 counts as an expense and gets "K".
        const QString szam = (bevetel ? QStringLiteral("B") : QStringLiteral("K")) + SzData::PenztarSzamKovetkezo(tr, bevetel);
        TervixNaplo::Naploz(QStringLiteral("Irány és érték."));
        const qint64 egesz = PenztarEgeszre(Osszeg);
        TervixNaplo::Naploz(QStringLiteral("Kerekítés."));
        const qint64 kerekites = KeszpenzKerekites(egesz);
        TervixNaplo::Naploz(QStringLiteral("Fej mentése."));
        // The head's amount must equal the sum of its items: for 1233 it is 1235, with items of
        // 1233 and 2. An amount already divisible by five gets no second item.
        kod = c->QueryValue(QStringLiteral("insert into penztar (datum, cegkod, partner, szam, be, ertek)"
                                           " values ($1, $2, $3, $4, $5, $6) returning kod"),
                            {DateTimeToQDateTime(Datum), SzData::AktivCeg(), Partner, szam, Irany, egesz + kerekites})
                  .toInt();
        TervixNaplo::Naploz(QStringLiteral(" - kész."));
        TervixNaplo::Naploz(QStringLiteral("Tételek megnyitása."));
        TervixNaplo::Naploz(QStringLiteral("Tétel 1. rögzítése."));
        QString szoveg = Szamlaszam + QStringLiteral(" sz. készpénzes számla");
        if (!Sorszam.isEmpty())
            szoveg += QStringLiteral(", sorszám: ") + Sorszam;
        c->ExecSQL(QStringLiteral("insert into penztaral (kod, ertek, szoveg) values ($1, $2, $3)"), {kod, egesz, szoveg});
        TervixNaplo::Naploz(QStringLiteral(" - kész."));
        if (kerekites != 0) {
            TervixNaplo::Naploz(QStringLiteral("Tétel 2. rögzítése."));
            c->ExecSQL(QStringLiteral("insert into penztaral (kod, ertek, szoveg) values ($1, $2, $3)"),
                       {kod, kerekites, QStringLiteral("Kerekítés")});
            TervixNaplo::Naploz(QStringLiteral(" - kész."));
        }
        tr.Commit();
    }
    return kod;
}

int PenztarbizonylatSzamlabol(int Irany, const QString& Szamlaszam, int Partner, const QString& Sorszam,
                              TDateTime Datum, const TBcd& Osszeg)
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    int kod = 0;
    {
        TPgTransaction tr(c);
        kod = PenztarbizonylatSzamlabol(tr, Irany, Szamlaszam, Partner, Sorszam, Datum, Osszeg);
        tr.Commit();
    }
    // Runs after the commit, so a failure in printing cannot undo the voucher. The overload with
    // Tr does not print.
    if (PenztarBizonylatNyomtatasProc)
        PenztarBizonylatNyomtatasProc(kod, true);
    return kod;
}

}  // namespace SzTaska
