#pragma once
// Job-bag folders on the file server: flat or grouped by leading digits,
// with the older grouping still found on look-up.

#include <QString>

namespace GyekDataModule {

// The grouping folders of the newer structured layout, relative and ending
// with the delimiter: 12345 gives 12000\300\ .
QString TaskaStrukturaltUtvonal(const QString& s, QChar Delim = QLatin1Char('\\'));
// The folder of job bag s under Root (empty when either is empty). The
// delimiter is the backslash when Root is written with backslashes, else
// the slash. For creation the newer path; for look-up the newer when it
// exists, else the older.
QString GetTaskaDirectory(const QString& s, bool aLetrehozashoz, const QString& Root, bool Strukturalt);
// The same under RootDir2 with the layout of AdmParam.StrukturaltKonyvtarak.
QString GetTaskaDirectory(const QString& s, bool aLetrehozashoz);

}  // namespace GyekDataModule
