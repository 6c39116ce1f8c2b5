/*
 * Ties the base record class to the nev row with the given kod and picks one phone number from it.
 */
#include "framework/tervixnevdata.h"

TTervixNevData::TTervixNevData(QObject* AOwner)
    : TTervixRekordData(AOwner, QStringLiteral("select * from nev where kod=:kod"), QStringLiteral("kod"))
{
}

QString TTervixNevData::daElsoTelefon() const
{
    for (const char* f : {"mobil", "tel", "tel2"}) {
        const QString v = Str(QString::fromLatin1(f));
        if (!v.isEmpty())
            return v;
    }
    return QString();
}
