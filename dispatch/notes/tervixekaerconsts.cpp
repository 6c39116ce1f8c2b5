/*
 * Keeps three name=value lists in one process-wide cache, filled from the resources on first use
 * or replaced by a caller, and tells whether the digits of a tariff text are a name in the tariff
 * list.
 */
#include "dispatch/notes/tervixekaerconsts.h"

#include "platform/core/codepage.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace TervixEKAERConsts {

namespace {

struct TListak {
    std::array<QMap<QString, QString>, 3> Ertekek;
    std::array<bool, 3> Betoltve{};
};

TListak& Listak()
{
    static TListak l;
    return l;
}

}  // namespace

QMap<QString, QString> ListaOlvasas(const QByteArray& Szoveg)
{
    QMap<QString, QString> r;
    for (const QString& s : codepage::DecodeAnsi(Szoveg).split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const QString sor = s.trimmed();
        const int e = sor.indexOf(QLatin1Char('='));
        if (sor.isEmpty() || sor.startsWith(QLatin1Char(';')) || e < 1)
            continue;
        // A repeated name keeps its last value, and only the first "=" splits: a=b=c gives the
        // name a with the value b=c.
        r.insert(sor.left(e).trimmed(), sor.mid(e + 1).trimmed());
    }
    return r;
}

const QMap<QString, QString>& Lista(TLista L)
{
    TListak& l = Listak();
    if (!l.Betoltve[L]) {
        // The names follow the order of TLista, whose values also index both arrays.
        static const char* nevek[] = {"rsekaervtsz", "rsekaerorszag", "rsekaerfelsegjel"};
        QFile f(QStringLiteral(":/dispatch/ekaer/") + QString::fromLatin1(nevek[L]));
        if (f.open(QIODevice::ReadOnly))
            l.Ertekek[L] = ListaOlvasas(f.readAll());
        // Set even when the resource cannot be opened, so that list stays empty and is not tried
        // again.
        l.Betoltve[L] = true;
    }
    return l.Ertekek[L];
}

void ListaBeallitas(TLista L, const QMap<QString, QString>& Ertekek)
{
    Listak().Ertekek[L] = Ertekek;
    Listak().Betoltve[L] = true;
}

QString VTSZSzamjegyek(const QString& VTSZ)
{
    QString r;
    for (const QChar c : VTSZ.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r.isEmpty() ? QStringLiteral("0") : r;
}

bool EKAERVTSZ(const QString& VTSZ)
{
    return Lista(rsekaervtsz).contains(VTSZSzamjegyek(VTSZ));
}

}  // namespace TervixEKAERConsts
