/*
 * Turns raw invoice values into the form the reporting document takes, keeping no state beyond
 * constant tables. The filters drop unwanted characters and put nothing in their place. The tax
 * number and bank account functions share one digit extractor, and the memo splitter builds on the
 * free-text filter.
 */
#include "invoicing/nav/navsegedek.h"

#include "invoicing/nav/nav2018.h"
#include "platform/core/exceptions.h"

#include <QHash>

namespace Tervix_NAV_2018 {

// The text is not trimmed before the lookup, so " db" with a leading space gives OWN.
QString NAVMennyisegiEgyseg(const QString& Egyseg)
{
    static const QHash<QString, QString> Tabla = [] {
        const struct {
            const char* Kod;
            const char* Egysegek;
        } Sorok[] = {
            {"PIECE", "DB|TÉTEL|PLD|PL|PCS|DARAB"},
            {"KILOGRAM", "KG|KILOGRAMM"},
            {"TON", "TONNA"},
            {"KWH", "KILOWATT ÓRA|KW|KWH"},
            {"DAY", "NAP"},
            {"HOUR", "ÓRA"},
            {"MINUTE", "PERC"},
            {"MONTH", "HÓ|HÓNAP"},
            {"LITER", "LITER"},
            {"KILOMETER", "KILOMÉTER"},
            {"CUBIC_METER", "M3|KÖBMÉTER"},
            {"METER", "M|MÉTER"},
            {"LINEAR_METER", "FOLYÓMÉTER"},
            {"CARTON", "KARTON"},
            {"PACK", "DOBOZ|TÖMB|GARN.|CS|CSOMA|CSOM."},
        };
        QHash<QString, QString> h;
        // Splitting makes each alternative a key of its own: "DB|TÉTEL" gives two entries with the
        // value PIECE. Table texts must be upper case, because the lookup upper-cases its
        // argument.
        for (const auto& s : Sorok)
            for (const QString& e : QString::fromUtf8(s.Egysegek).split(u'|'))
                h.insert(e, QString::fromLatin1(s.Kod));
        return h;
    }();
    // Full Unicode upper case, so that "óra" is an hour too.
    return Tabla.value(Egyseg.toUpper(), QStringLiteral("OWN"));
}

// A removed line break leaves no space behind, so "A", LF, "B" becomes "AB".
QString NAVTetelNevTisztitas(const QString& Szoveg)
{
    QString r;
    r.reserve(Szoveg.size());
    for (const QChar c : Szoveg)
        if (c.unicode() > 31)
            r += c;
    return r.trimmed();
}

QString NAVSzovegSzures(const QString& Szoveg, bool& Valtozott)
{
    static const QString Megengedett = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!/-() ÖÜÓŐÚŰÉÁÍöüóőúűéáí");
    QString r;
    r.reserve(Szoveg.size());
    for (const QChar c : Szoveg)
        if (Megengedett.contains(c))
            r += c;
    r = r.trimmed();
    // Compared with the untouched input, so trimming alone also sets Valtozott.
    Valtozott = r != Szoveg;
    return r;
}

QString NAVArfolyamSzoveg(double Arfolyam)
{
    return NAV_2018::NAVSzamFormatum(6, Arfolyam);
}

QString SzovegTisztitas(const QString& Szoveg, bool& Valtozott)
{
    QString r;
    r.reserve(Szoveg.size());
    for (const QChar c : Szoveg) {
        const ushort u = c.unicode();
        if (u >= 1 && u <= 31 && u != 9 && u != 10 && u != 13)
            continue;
        r += c;
    }
    Valtozott = r != Szoveg;
    return r;
}

namespace {

QString Szamjegyek(const QString& s)
{
    QString r;
    for (const QChar c : s)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

}  // namespace

void AdoszamMegbontas(const QString& Adoszam, QString& Torzs, QString& AfaKod, QString& MegyeKod)
{
    // "12345678-2-41" gives 12345678, 2 and 41. Reading past the end of a short number yields an
    // empty part, so no length check is needed.
    const QString d = Szamjegyek(Adoszam);
    Torzs = d.left(8);
    AfaKod = d.mid(8, 1);
    MegyeKod = d.mid(9, 2);
}

QString BankszamlaszamFormazas(const QString& Szamla)
{
    QString d = Szamjegyek(Szamla);
    if (d.isEmpty())
        return QString();
    // Zeros go on the right, as the missing digits are the last group; digits beyond the 24th are
    // dropped below.
    if (d.size() < 24)
        d = d.leftJustified(24, u'0');
    return d.left(8) + u'-' + d.mid(8, 8) + u'-' + d.mid(16, 8);
}

QStringList MegjegyzesSorokra(const QString& Megjegyzes)
{
    bool v = false;
    const QString s = NAVSzovegSzures(Megjegyzes, v);
    QStringList r;
    // 600 characters give lines of 250, 250 and 100; text beyond 10000 lines is dropped.
    for (qsizetype i = 0; i < s.size() && r.size() < 10000; i += 250)
        r << s.mid(i, 250);
    return r;
}

QString NAVFizetesiMod(int Kod)
{
    static const char* const Nevek[] = {"CASH", "TRANSFER", "OTHER", "OTHER", "OTHER", "OTHER", "OTHER", "VOUCHER"};
    // The two checks keep the index within the eight names: 2 gives TRANSFER, 8 gives VOUCHER.
    if (Kod >= 9)
        return QStringLiteral("OTHER");
    if (Kod < 1)
        throw Exception(QStringLiteral("Érvénytelen típus (\"%1\")!").arg(Kod));
    return QString::fromLatin1(Nevek[Kod - 1]);
}

QString IranyitoszamSzures(const QString& Irsz)
{
    QString r;
    for (const QChar c : Irsz)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            r += c;
    return r;
}

}  // namespace Tervix_NAV_2018
