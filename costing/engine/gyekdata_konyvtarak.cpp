/*
 * Builds the folder path of a job bag from its number, a root and a layout flag, and asks the disk
 * only on look-up.
 */
#include "gyekdata_konyvtarak.h"

#include "gyekdatamodule.h"

#include <QDir>
#include <QFileInfo>

namespace GyekDataModule {

namespace {

QString Hatarolo(const QString& Path, QChar Delim)
{
    return Path.endsWith(Delim) ? Path : Path + Delim;
}

}  // namespace

QString TaskaStrukturaltUtvonal(const QString& s, QChar Delim)
{
    QString t = s.rightJustified(5, QLatin1Char('0'));
    QString result;
    if (t.size() > 5) {
        result = t.left(t.size() - 5) + QStringLiteral("00000");
        t = t.right(5);
    }
    if (!result.isEmpty())
        result += Delim;
    result += t.left(2) + QStringLiteral("000");
    t = t.mid(2);
    result += Delim + t.left(1) + QStringLiteral("00") + Delim;
    return result;
}

QString GetTaskaDirectory(const QString& s, bool aLetrehozashoz, const QString& Root, bool Strukturalt)
{
    if (Root.isEmpty() || s.isEmpty())
        return QString();
    const QChar delim = Root.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    QString regi = Hatarolo(Root, delim);
    QString uj = regi;
    if (Strukturalt) {
        regi += s.left(2) + QStringLiteral("000") + delim + s.mid(2, 1) + QStringLiteral("00") + delim;
        uj += TaskaStrukturaltUtvonal(s, delim);
    }
    regi = Hatarolo(Hatarolo(regi, delim) + s, delim);
    uj = Hatarolo(Hatarolo(uj, delim) + s, delim);
    if (aLetrehozashoz)
        return uj;
    // The older path is returned without a check, so the result of a look-up may not exist.
    return QFileInfo(uj).isDir() ? uj : regi;
}

QString GetTaskaDirectory(const QString& s, bool aLetrehozashoz)
{
    return GetTaskaDirectory(s, aLetrehozashoz, RootDir2, AdmParam.StrukturaltKonyvtarak);
}

}  // namespace GyekDataModule
