/*
 * Gathers what is wrong with a job bag before it is closed and words the question put to the user.
 * ZarasEllenorzes works on the TTaska it is given and nothing else: a missing category ends it at
 * once, the checks of the job, its parts and their sketches run for an open bag that is no plan,
 * and the last three checks run in either case. The lines stand in the order of the checks. A
 * caller looks at KategoriaHiany first, since Hibak is empty then, and passes a non-empty list to
 * ZarasKerdes.
 */
#include "editions/tolvenk/tolvenkzaras.h"

#include "editions/tolvenk/tolvenkverzio.h"

namespace TolvenkZaras {

namespace {

const char* const Elteres = "- A montírvázlat paraméterei eltérnek! - ";

bool Rka(const QString& Nev)
{
    return Nev.toLower().contains(QLatin1String("rka"));
}

// T.Vazlat must be set, as it is read without a test; the caller makes sure of it. Each difference
// adds a line of its own, so one sketch can give up to six.
void Vazlat(const TTag& T, QStringList& H)
{
    const TVazlat& v = *T.Vazlat;
    const QString elotag = QString::fromUtf8(Elteres) + T.Tipusnev + QLatin1Char('>') + v.Nev;
    if (T.Maxoldal != v.Oldal)
        H << elotag + QString::fromUtf8(" - íven lévő oldalak száma");
    if (T.Sw != v.Sw)
        H << elotag + QStringLiteral(" - SW üzemmód");
    if (T.Kiloves != v.Kiloves)
        H << elotag + QString::fromUtf8(" - kilövés");
    // Both ends of a range are allowed: with XTol 200 and XIg 300, the widths 200 and 300 pass and
    // 301 gives a line.
    if (T.MeretX < v.XTol || T.MeretX > v.XIg || T.MeretY < v.YTol || T.MeretY > v.YIg)
        H << elotag + QString::fromUtf8(" - méret");
    // The cut sheet may lie either way: 700 x 500 matches a sketch of 500 x 700.
    const bool ivJo = (T.VagottX == v.VagottX && T.VagottY == v.VagottY) ||
                      (T.VagottX == v.VagottY && T.VagottY == v.VagottX);
    if (!ivJo)
        H << QString::fromUtf8("- A montírvázlat paraméterei eltérnek! - papír méret") + T.Tipusnev +
                 QLatin1Char('>') + v.Nev + QStringLiteral(" - ");
    if (T.Dupla != v.Dupla)
        H << elotag + QStringLiteral(" - dupla prod");
}

}  // namespace

TEredmeny ZarasEllenorzes(const TTaska& T)
{
    TEredmeny e;
    // From state 99 upwards a missing category does not stop the closing.
    if (T.Allapot < 99 && T.Kateg < 1) {
        e.KategoriaHiany = true;
        return e;
    }
    QStringList& h = e.Hibak;
    bool rka = false;
    int oldalak = 0;
    const QString cim = T.Cim.toLower();
    // The flag rka and the page sum are gathered in this block alone, so the later warning that
    // needs both cannot come up for a plan or from state 99 upwards.
    if (T.Allapot < 99 && !T.Terv) {
        if (!T.VanAnyagle)
            h << QString::fromUtf8("- Az anyagleadási határidő nincs megadva");
        if (T.Allapot == 0)
            h << QString::fromUtf8("- A táska nincs a programban (állapot)");
        if (!T.Anyagigeny)
            h << QString::fromUtf8("- Nincs anyagigénylés");
        if (T.Tobblet == 5)
            h << QString::fromUtf8("- A többlet információ nincs kitöltve");
        for (const TTag& t : T.Tagok) {
            const QString papir = t.Papirnev.toLower();
            if (papir.contains(QString::fromUtf8("nyomó")) && !papir.contains(QString::fromUtf8("fényes")) &&
                !papir.contains(QLatin1String("matt")))
                h << QStringLiteral("- ") + t.Tipusnev + QString::fromUtf8(": nem adott meg papírtipust (fényes/matt)");
            if (cim.contains(QString::fromUtf8("plakát")) && t.GepNev.contains(QLatin1String("B1")) &&
                t.Szalirany.toUpper() != QLatin1String("K"))
                h << QStringLiteral("- ") + t.Tipusnev + QString::fromUtf8("B/1 gépen plakát KERESZT SZÁLIRÁNY!");
            // A job with no material charges at all has its one line above; parts are looked up
            // only when there is a list.
            if (T.Anyagigeny && !T.Anyagigeny->contains(t.Kod))
                h << QStringLiteral("- ") + t.Tipusnev + QString::fromUtf8(": nincs anyagigénylés");
            for (const TSor& s : t.Sorok) {
                if (!s.Figyel.isEmpty())
                    h << s.Figyel;
                rka = rka || Rka(s.Nev);
            }
            if (t.Vazlat)
                Vazlat(t, h);
            oldalak += t.Oldal;
        }
        if (T.DiszpoPld && *T.DiszpoPld != T.Pld)
            h << QString::fromUtf8("- A diszpón szereplő mennyiség eltér a táska példányszámtól! (") +
                     TolvenkVerzio::EzresTagolt(qint64(*T.DiszpoPld)) + QStringLiteral(" - ") + T.PldText +
                     QLatin1Char(')');
        for (const TSor& s : T.MunkaSorok) {
            if (!s.Figyel.isEmpty())
                h << s.Figyel;
            rka = rka || Rka(s.Nev);
        }
        // Up to 3 job bags give the cash line and the payment warning, 4 to 10 only the
        // information, 11 or more nothing.
        if (T.Hanyadik < 4)
            h << QStringLiteral("- Ez a megrendelő ") + QString::number(T.Hanyadik) +
                     QString::fromUtf8(". táskája, ezért kp-s.");
        else if (T.Hanyadik <= 10)
            h << QStringLiteral("- Ez a megrendelő ") + QString::number(T.Hanyadik) + QString::fromUtf8(". táskája.");
        e.FizetesiFigyelmeztetes = T.Hanyadik < 4;
    }
    // The pages are summed over all parts: 16 + 8 = 24 is enough for the warning, 23 is not.
    if (rka && oldalak > 23)
        h << QStringLiteral("- Figyeljen a kitolásra!");
    if (T.Afa == 27)
        for (const char* szo : {"könyv", "magazin", "újság", "folyóirat"})
            if (cim.contains(QString::fromUtf8(szo))) {
                h << QString::fromUtf8("- Ellenőrizze a VTSz számot és az ÁFA-t!");
                // One line is enough even when the title holds several of the words.
                break;
            }
    if (T.Poszam && T.Rendszam.isEmpty())
        h << QString::fromUtf8("- A Rendelési szám nincs kitöltve! ");
    return e;
}

// Each problem goes on its own line under the heading, then an empty line and the question.
QString ZarasKerdes(const QStringList& Hibak)
{
    const QString sortores = QStringLiteral("\r\n");
    QString s = QStringLiteral("Hibalista:");
    for (const QString& h : Hibak)
        s += sortores + h;
    return s + sortores + sortores + QString::fromUtf8("Valóban bezárja a táskát?");
}

}  // namespace TolvenkZaras
