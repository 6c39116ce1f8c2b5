/*
 * Finds the settlement of a postcode by searching an in-memory list from its start. Jegyzek fills
 * the list at its first call, from the installed text file or, if that cannot be opened, from the
 * built-in rows, and later calls return the same object. The order of the rows matters, because
 * the search stops at the first match.
 */
#include "partners/iranyitoszam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace Iranyitoszam {

bool TJegyzek::Betoltes(const QString& FileName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Rows are gathered here and replace FSorok only at the end, so a failed open leaves the old
    // table in place. A file that opens counts as loaded even if none of its lines qualifies.
    QList<TSor> sorok;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString sor = in.readLine();
        const qsizetype tab = sor.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const QString zip = sor.left(tab).trimmed();
        const QString city = sor.mid(tab + 1).trimmed();
        // An empty postcode is accepted, so a line of a tab and "Budapest" is kept with an empty
        // Zip. A missing settlement or a postcode longer than 4 characters drops the line.
        if (city.isEmpty() || zip.size() > 4)
            continue;
        sorok.append({zip, city});
    }
    FSorok = std::move(sorok);
    return true;
}

QString TJegyzek::Varos(const QString& Irsz) const
{
    // Without this check an empty postcode would match the first row stored with an empty Zip,
    // which is Budapest in the built-in table.
    if (Irsz.isEmpty())
        return QString();
    for (const TSor& s : FSorok)
        if (s.Zip == Irsz)
            return s.City;
    return QString();
}

QList<TSor> BeepitettTabla()
{
    // A sample of the directory, in its stored order (sorted by postcode);
    // two settlements share 2086, the first is found.
    return {
        {QString(), QStringLiteral("Budapest")},
        {QStringLiteral("2000"), QStringLiteral("Szentendre")},
        {QStringLiteral("2030"), QStringLiteral("Érd")},
        {QStringLiteral("2086"), QStringLiteral("Tinnye")},
        {QStringLiteral("2086"), QStringLiteral("Perbál")},
        {QStringLiteral("2100"), QStringLiteral("Gödöllő")},
        {QStringLiteral("2400"), QStringLiteral("Dunaújváros")},
        {QStringLiteral("2800"), QStringLiteral("Tatabánya")},
        {QStringLiteral("3300"), QStringLiteral("Eger")},
        {QStringLiteral("3535"), QStringLiteral("Miskolc")},
        {QStringLiteral("4400"), QStringLiteral("Nyíregyháza")},
        {QStringLiteral("5000"), QStringLiteral("Szolnok")},
        {QStringLiteral("6000"), QStringLiteral("Kecskemét")},
        {QStringLiteral("6728"), QStringLiteral("Szeged")},
        {QStringLiteral("7400"), QStringLiteral("Kaposvár")},
        {QStringLiteral("7635"), QStringLiteral("Pécs")},
        {QStringLiteral("8000"), QStringLiteral("Székesfehérvár")},
        {QStringLiteral("8200"), QStringLiteral("Veszprém")},
        {QStringLiteral("9400"), QStringLiteral("Sopron")},
        {QStringLiteral("9700"), QStringLiteral("Szombathely")},
        {QStringLiteral("9985"), QStringLiteral("Felsőszölnök")},
    };
}

QString TelepitettFajl()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("adatok/iranyitoszamok.txt"));
}

TJegyzek& Jegyzek()
{
    // Initialised once, at the first call. Callers get a reference to this one object, so a change
    // made through it is seen by later look-ups.
    static TJegyzek jegyzek = [] {
        TJegyzek j;
        if (!j.Betoltes(TelepitettFajl()))
            j.Beallitas(BeepitettTabla());
        return j;
    }();
    return jegyzek;
}

}  // namespace Iranyitoszam
