/*
 * Splits a street line into name, kind and house number by finding the longest listed word that
 * stands alone in it.
 */
#include "invoicing/output/cimbontas.h"

#include <QStringList>

namespace cimbontas {

namespace {

const QStringList& KozteruletSzavak()
{
    // Both "u." and "u" are needed, as words must match exactly. In "Fő u. 5" both fit and the
    // longer "u." wins, leaving "Fő" and "5".
    static const QStringList szavak = QStringLiteral(
        "út|utca|tér|akna|állomás|alsó|árok|átjáró|bástya|bástyája|csárda|csarnok|domb|dűlő|dűlőút|egyéb|emlékút|"
        "erdészház|erdő|erdősor|fasor|felső|forduló|főtér|gát|gulyakút|határsor|határút|hegy|hídfő|iskola|kapu|kert|"
        "kikötő|kioszk|kishajtás|kitérő|kocsiszín|kolónia|körtér|körönd|kőrönd|körút|köz|krt.|kút|kutyor|lakótelep|"
        "lakótömb|lejáró|lejtő|lépcső|liget|major|malom|mélyút|menedékház|őrház|őrházak|pályaudvar|park|part|piac|"
        "puszta|rakpart|repülőtér|rét|sétány|sor|sportpálya|sugárút|sziget|szőlőhegy|tanya|tanyák|telep|tere|tető|"
        "turistaház|üdülőpart|udvar|utak|utcája|útja|vadászház|városrész|vasútállomás|völgy|zsilip|lakónegyed|Pf.|"
        "u.|krt.|st.|u").split(QLatin1Char('|'));
    return szavak;
}

bool Elvalaszto(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); }

}  // namespace

void Utca_Bontogatas(TCim& Cim)
{
    // "1117" gives the district "11". A district already filled in is kept.
    if (Cim.Kerulet.isEmpty() && Cim.IranyitoSzam.size() == 4 && Cim.IranyitoSzam.startsWith(QLatin1Char('1')))
        Cim.Kerulet = Cim.IranyitoSzam.mid(1, 2);
    if (Cim.IranyitoSzam.size() != 4)
        return;
    QString s = Cim.Kozterulet_Nev;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    s = s.trimmed();
    if (s.size() < 3)
        return;
    int legjobbPoz = -1;  // 0-based
    int legjobbHossz = 0;
    // Stops at 2, so a name of at least one character and a separator stand before the word.
    for (int p = s.size() - 1; p >= 2; --p) {
        for (const QString& nyers : KozteruletSzavak()) {
            const QString w = nyers.trimmed();
            if (w.isEmpty() || s.compare(w, Qt::CaseInsensitive) == 0)
                continue;
            if (p + w.size() > s.size())
                continue;
            if (QStringView(s).mid(p, w.size()).compare(w, Qt::CaseInsensitive) != 0)
                continue;
            if (!Elvalaszto(s.at(p - 1)))
                continue;
            const int vege = p + int(w.size());
            // The word must end at a separator or at the end of the text; without this "út" would
            // match inside "útja".
            if (vege < s.size() && !Elvalaszto(s.at(vege)))
                continue;
            // Strictly greater, so among equal lengths the first hit stays, which is the
            // rightmost. Length beats position: "Felső erdősor köz 4" splits at "erdősor" and
            // leaves "köz 4" as the number.
            if (w.size() > legjobbHossz) {
                legjobbHossz = int(w.size());
                legjobbPoz = p;
            }
        }
    }
    if (legjobbPoz < 0)
        return;
    Cim.Kozterulet_Nev = s.left(legjobbPoz).trimmed();
    // Cut from the text itself and not from the list, so the kind keeps the spelling typed in,
    // such as "UTCA".
    Cim.Kozterulet_Jellege = s.mid(legjobbPoz, legjobbHossz);
    Cim.HazSzam = s.mid(legjobbPoz + legjobbHossz).trimmed();
}

}  // namespace cimbontas
