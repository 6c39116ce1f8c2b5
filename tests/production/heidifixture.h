/*
 * Makes ticket output repeatable by swapping the functions in the shared HeidiKornyezet() for
 * fixed ones while a TFixKornyezet lives; its destructor puts the defaults back. A test creates
 * the object before it builds a ticket and keeps it until the ticket is done. MintaTaska and
 * MintaPartner return filled records by value and do not touch that shared state. Both carry
 * partner ID 17, so the sample job and the sample partner belong together.
 */
#pragma once
// A fixed clock, GUID and tick counter for the press workflow tickets, and
// sample input records.

#include "production/press/heidi_shared.h"

#include <QTimeZone>

namespace heiditest {

// The environment of the golden tickets: 2026-03-15 10:20:30.456 at UTC+1.
class TFixKornyezet {
public:
    // EltolasMp is the offset from UTC in seconds. It changes the offset alone: the wall clock
    // stays at 10:20:30.456 whatever is passed.
    explicit TFixKornyezet(int EltolasMp = 3600)
    {
        THeidiKornyezet& k = HeidiKornyezet();
        k.Most = [EltolasMp] {
            return QDateTime(QDate(2026, 3, 15), QTime(10, 20, 30, 456), Qt::OffsetFromUTC, EltolasMp);
        };
        // Thirty fixed characters and a counter of two decimal digits: the first GUID ends in 01,
        // the tenth in 10. The lambda holds this, so the object has to stay where it is while
        // tickets are made.
        k.UjGUID = [this] { return QStringLiteral("0123456789ABCDEF0123456789ABCD%1").arg(FGuid++, 2, 10, QChar(u'0')); };
        k.TickSzamlalo = [] { return quint64(987654); };
        k.UTCEltolas = [EltolasMp](TDateTime) { return EltolasMp; };
    }
    ~TFixKornyezet() { HeidiKornyezetAlapra(); }
    // A copy's destructor would restore the default environment while the first object is still in
    // use.
    TFixKornyezet(const TFixKornyezet&) = delete;
    TFixKornyezet& operator=(const TFixKornyezet&) = delete;

private:
    int FGuid = 1;
};

inline THeidiJDF_Taska_Alapadatok MintaTaska()
{
    THeidiJDF_Taska_Alapadatok a;
    a.TaskaSzam = QStringLiteral("26/0042");
    a.TaskaCim = QStringLiteral("Tavaszi katalógus & árlista");
    a.Taska_Cikkszam = QStringLiteral("KAT-7");
    a.Partner_ID = QStringLiteral("17");
    a.UtanNyomas_Kod = QStringLiteral("0");
    a.Nyomasi_Datum = EncodeDateTime(2026, 3, 20, 6, 0, 0, 0);
    a.Szallitasi_Datum = EncodeDateTime(2026, 3, 25, 14, 30, 0, 0);
    a.AnyagLeadas_Datuma = EncodeDate(2026, 3, 12);
    a.Terjedelem = QStringLiteral("48");
    a.Peldany = 12500;
    a.MeretX = 210;
    a.MeretY = 297;
    a.Hozott_Anyag = QStringLiteral("PDF");
    a.Koteszet = QStringLiteral("irkatűzés");
    a.Csomagolas = QStringLiteral("dobozban");
    a.Gyekes_Nev = QStringLiteral("Kovács Anna");
    a.Elokeszites_Memo_Teljes = QStringLiteral("CtP lemez");
    return a;
}

inline THeidiJDF_Partner_AlapAdatok MintaPartner()
{
    THeidiJDF_Partner_AlapAdatok p;
    p.ID = QStringLiteral("17");
    p.Nev = QStringLiteral("Alfa Kiadó Kft.");
    p.Orszag = QStringLiteral("Magyarország");
    p.OrszagKod = QStringLiteral("HU");
    p.Irsz = QStringLiteral("1111");
    p.Varos = QStringLiteral("Budapest");
    p.Utca = QStringLiteral("Fő utca 1.");
    p.Tel = QStringLiteral("+36 1 111 1111");
    THeidiJDF_Kontakt_AlapAdatok k;
    k.ID = QStringLiteral("K-5");
    k.Nev = QStringLiteral("Szabó Béla");
    k.Heidi_Szerepkor = QStringLiteral("approver");
    k.Munkakor = QStringLiteral("grafikus");
    k.Email = QStringLiteral("bela@alfa.hu");
    k.Orszag = QStringLiteral("Magyarország");
    k.OrszagKod = QStringLiteral("HU");
    k.Varos = QStringLiteral("Budapest");
    k.NyelvKod = QStringLiteral("EN");
    p.Kontakt_Adatok << k;
    THeidiJDF_Kontakt_AlapAdatok u;
    u.ID = QStringLiteral("F-3");
    u.Nev = QStringLiteral("Kovács Anna");
    u.Heidi_Szerepkor = QStringLiteral("Projektvezető");
    u.Email = QStringLiteral("anna@nyomda.hu");
    u.Orszag = QStringLiteral("Magyarország");
    u.OrszagKod = QStringLiteral("HU");
    u.Belso_Felhasznalo = true;
    p.Kontakt_Adatok << u;
    return p;
}

}  // namespace heiditest
