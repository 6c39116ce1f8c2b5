/*
 * Presents one partner row through typed getters and gives access to its contacts and two linked
 * user records. The plain getters read the row that is open, so MegNyitas has to come first. The
 * methods that are not const may run a query, and their results belong to the partner open at that
 * moment.
 */
#pragma once
// The partner record (table partner) with its contacts, account manager and
// internal contact person as lazily opened sub-records.

#include "framework/tervixrekorddata.h"

// A forward declaration is enough here because only pointers are used; the source file includes
// the full class for the conversion to TTervixQuery.
class TTervixUserData;

class TTervixPartnerData : public TTervixRekordData {
    Q_OBJECT
public:
    explicit TTervixPartnerData(QObject* AOwner = nullptr);
    // Returns whether the row exists. Calling it again with the same key costs no query unless
    // ForceRefresh is set.
    bool MegNyitas(int Akod, bool ForceRefresh = false) override;

    int daKod() const { return Int(QStringLiteral("code")); }
    QString daCegnev() const { return Str(QStringLiteral("company")); }
    QString daIsz() const { return Str(QStringLiteral("zip")); }
    QString daVaros() const { return Str(QStringLiteral("city")); }
    QString daUtca() const { return Str(QStringLiteral("street")); }
    QString daOrszag() const { return Str(QStringLiteral("orszag")); }
    QString dacim() const;
    QString daOrszagKod2() const { return OptStr(QStringLiteral("iso_orszagkod")); }
    QString daAdoszam() const { return Str(QStringLiteral("adoszam")); }
    // The invoice name and address have their own columns and do not fall back to the main ones;
    // of the invoice data only daSzamlaEmail does that.
    QString daSzamlaCegnev() const { return Str(QStringLiteral("ceg")); }
    QString daSzamlaIsz() const { return Str(QStringLiteral("isz")); }
    QString daSzamlaUtca() const { return Str(QStringLiteral("utca")); }
    QString daSzamlaVaros() const { return Str(QStringLiteral("varos")); }
    QString daEmail() const { return Str(QStringLiteral("email")); }
    QString daSzamlaEmail() const;
    QString daTel() const { return Str(QStringLiteral("tel")); }
    bool daQorVanta() const { return Bool(QStringLiteral("Moltrane_support")); }
    int daCegkod() const { return Int(QStringLiteral("cegkod")); }
    int daEngedely() const { return Int(QStringLiteral("engedely")); }
    TBcd daHitelkeret() const { return Bcd(QStringLiteral("Hitelkeret")); }
    TBcd daTartozas() const { return Bcd(QStringLiteral("tartozas")); }
    QString daFigyelmeztetes() const { return Str(QStringLiteral("szallengmemo")); }
    QString daTobbletinfo() const;
    QString daPenzugyMegjegyzes() const { return Str(QStringLiteral("szamlamemo")); }
    int daPenzugyFizMod() const { return Int(QStringLiteral("fizmod")); }

    // The query belongs to this object and is shared with the four contact getters below, so
    // callers must not delete it.
    TTervixQuery* dsKontakt();
    QString daKontaktNev();
    QString daKontaktTel();
    QString daKontaktEmail();
    int daKontaktKod();

    // Only the key of the user; dsKapcsolttarto opens the record behind it.
    int daKapcsolttarto() const { return Int(QStringLiteral("ugyintezo")); }
    TTervixUserData* dsKapcsolttarto();
    int daBelsos() const { return Int(QStringLiteral("belsos")); }
    TTervixUserData* dsBelsos();

    bool VanSzerzodese() const { return Bool(QStringLiteral("aszf")); }
    // Needs both the contract flag and an expiry date; a contract without a date counts as not
    // valid.
    bool ErvenyesaSzerzodese() const;
    int alapertelmezettRaklapKod() const { return OptInt(QStringLiteral("alap_raklap")); }
    int alapertelmezettRakhelyMagassag() const;

private:
    QString KontaktStr(const QString& Field);

    // All three stay null until first requested. A further sub-record added here must also be
    // closed in MegNyitas, or it would keep showing the previous partner's data.
    TTervixUserData* FdsKapcsolttarto = nullptr;
    TTervixUserData* FdsBelsos = nullptr;
    TTervixQuery* FdsKontakt = nullptr;
};
