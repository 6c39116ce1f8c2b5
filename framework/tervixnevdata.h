/*
 * Gives typed access to the columns of one nev row. The getters pass literal column names to the
 * base class, so a renamed column is not noticed at compile time.
 */
#pragma once
// The contact record (table nev).

#include "framework/tervixrekorddata.h"

class TTervixNevData : public TTervixRekordData {
    Q_OBJECT
public:
    explicit TTervixNevData(QObject* AOwner = nullptr);
    int daKod() const { return Int(QStringLiteral("kod")); }
    // The partner the contact belongs to; TTervixPartnerData::dsKontakt selects its contacts by
    // this column.
    int daPartnerKod() const { return Int(QStringLiteral("partner")); }
    QString daNev() const { return Str(QStringLiteral("nev")); }
    QString daIsz() const { return Str(QStringLiteral("isz")); }
    QString daUtca() const { return Str(QStringLiteral("utca")); }
    QString daVaros() const { return Str(QStringLiteral("varos")); }
    QString daEmail() const { return Str(QStringLiteral("email")); }
    QString daTel() const { return Str(QStringLiteral("tel")); }
    QString daMobil() const { return Str(QStringLiteral("mobil")); }
    // The first non-empty of mobil, tel and tel2.
    QString daElsoTelefon() const;
};
