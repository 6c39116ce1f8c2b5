#pragma once
// Material charges as the stock engine keeps them: the standard query of
// charge packages, the reserved sum and the state of a charge, releasing
// packages from charges, the modification stamps of charge rows and the
// paper state of the job part a charge belongs to.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDataSet;
class TcxGridDBTableView;

// The outcome of a charge state check; all zero when nothing changed.
struct TTerheles_AllapotValtozas_Rekord {
    bool Valtozas_Tortent = false;
    int Terheles_Kod = 0;
    int Uj_Allapot = 0;
};

namespace TervixBizonylatGenerator {

// Charge states (terhel.allapot). Below 3 and 10 are the open states.
constexpr int TerhelesAllapotUtalvanyozott = 2;
constexpr int TerhelesAllapotKiadott = 3;
constexpr int TerhelesAllapotTorolt = 4;
constexpr int TerhelesAllapotElokeszitett = 10;
// Charge package states (terhel_csomag.allapot); only open rows reserve.
constexpr int TerhelCsomagNyitott = 1;
constexpr int TerhelCsomagTeljesult = 2;
constexpr int TerhelCsomagTorolt = 10;

bool Terheles_Nyitott_Allapot(int aAllapot);

// The charge-package query in three pieces for callers to assemble and
// extend. Without a charge code (null or empty) the charge is joined in.
// A code that is not an integer raises.
void Terhel_Csomag_SQL(QString& aSelect, QString& aFrom, QString& aWhere, const QVariant& aTerheles_Kod,
                       int aAllapot, bool aAllapotSzures);

// Recounts terhel.szamitott_foglalas from the open charge packages (null
// when nothing is reserved). Runs in the caller's transaction.
void Terheles_Foglalas_Szumma_Korrekcio(int aTerheles_Kod);

// Derives the charge's state from its issued and reserved quantities and
// saves it when it changes (batch-stock installations only).
void Terheles_Allapotvaltozas_Vizsgalat(int aTerheles_Kod, TTerheles_AllapotValtozas_Rekord& aRekord);

// The lock order of every routine that writes packages and charges, the
// voucher save's: the articles, the packages in key order, the charge
// packages, the charge. These lock the packages, for the caller's
// transaction: the given ones, or those the open charge packages of a
// charge name (read again until no new one joins); the codes locked.
void Csomagok_Zarolasa(const QList<int>& aCsomag_Kodok);
QList<int> Terheles_Csomagjainak_Zarolasa(int aTerheles_Kod);

// Marks every open charge package of the charge deleted and recounts the
// reservations of their packages and of the charge. With aCsakHaVoltCsomag
// the charge's sum is recounted only when some package was released. In
// its own transaction a clash with another workstation is tried once more.
void Terheles_Csomagok_Torlese(int aTerheles_Kod, bool aCsakHaVoltCsomag);

// Releases one charge package (row aTerhel_Csomag_Kod of package
// aCsomag_Kod) in one transaction: its own, or the caller's when open.
void Csomag_Levalasztasa_Terhelesrol(int aCsomag_Kod, int aTerhel_Csomag_Kod);

// Stamps the current row (edit or insert state) with user, signed-on
// employee, server time and user name when it has a mod_user_kod column.
// Does not post.
void Modositasi_Adatok_Kitoltese(TDataSet* aQuery);

// Roll-label installations: the paper state of the job part from the
// reels assigned to its open charges; the query stands on the charge.
void Tekercs_Terheles_Papir_Allapot(TDataSet* aTerhelQuery);

// The paper state of the job part after a charge changed (a query over
// terhel standing on the charge; opened when closed).
void Terheles_Alapjan_Tag_Papirvaltozas_Kezeles(TDataSet* aTerhelQuery);
// The same for a charge by code, its log lines kept in the general log.
void Terheles_Papir_Allapot_Modositas(int aTerheles_Kod);

// The reels assigned to charges (all charges when aTerheles_Kod is not
// above 0), one row a reel or, grouped, one a charge.
void Terhel_Csomag_Tekercs_SQL(bool aOsszesitett, const QString& aExtraMezok, const QString& aExtraJoin,
                               QString& aSQL, int aTerheles_Kod, const QString& aExtraFeltetel);

// Per-charge totals of assigned, unwound and mounted reels as a join for
// list queries: the select items, their names and (given a view) its
// grid columns.
void Terheles_Gep_Osszesito_SQL(const QString& aAlias, const QString& aKapcsoloMezo, QStringList& aMezok,
                                TcxGridDBTableView* aView, QString& aJoin, QString& aSelect);

// The upper limit of the colour-adjustment quantity.
double Szinezesi_Korrekcio_Maximum();

}  // namespace TervixBizonylatGenerator
