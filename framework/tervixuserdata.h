#pragma once
// The user record (table felhasznalo), and the small SQL text helpers of the
// record wrappers.

#include "framework/tervixrekorddata.h"

#include <QStringList>

class TTervixUserData : public TTervixRekordData {
    Q_OBJECT
public:
    explicit TTervixUserData(QObject* AOwner = nullptr);
    int daKod() const { return Int(QStringLiteral("kod")); }
    QString daNev() const { return Str(QStringLiteral("nev")); }
    QString daBeosztas() const { return Str(QStringLiteral("beosztas")); }
    QString daTel() const { return Str(QStringLiteral("tel")); }
    QString daEmail() const { return Str(QStringLiteral("email")); }
    QString daUserTel2() const { return Str(QStringLiteral("user_tel2")); }
    QString daAlairas() const { return Str(QStringLiteral("alairas")); }
    bool VanHTMLAlairasa() const;
};

namespace TervixUserData {
// Adapts SQL of the older database: usertabla, usermezo, nojoinoptimize,
// joinoptimizecosts and CheckLimit, in any case, outside quoted literals.
void ConvertLegacySQLText(QString& Text);
void ConvertLegacySQL(QStringList& List);
QString SQLFalseText();
QString SQLTrueText();
}  // namespace TervixUserData
