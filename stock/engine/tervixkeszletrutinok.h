#pragma once
// The simple stock vouchers and the article helpers many forms call
// directly: cached look-ups of one article and one movement type, voucher
// heads and lines written straight into bizfo and bizal with the article's
// stock and purchase price updated line by line, the voucher numbers of a
// movement type, the closing step, the one-line voucher (package engine on
// batch-level installations, the simple path elsewhere) and small helpers
// (protected articles, consignment pairs, price visibility).
//
// Stock changes of the simple path are one locked statement on the article
// row; an issue that would take the stock below zero is refused, as the
// generator refuses it.

#include "platform/core/datetime.h"

#include <QString>

#include <functional>

class QObject;
class TQuickRep;

class TDataSet;
class TTervixQuery;
class TcxGridDBColumn;

namespace TervixKeszletRutinok {

struct TBizfo_Record {
    int Mozgas = 0;
    int partner = 0;
    int taska = 0;
    int ktghely = 0;
    TDateTime datum = 0;
    QString megj;
    QString szallito;
    QString szamla;
};

struct TBizal_Record {
    int Mozgas = 0;
    int Bizfo = 0;
    int Cikk = 0;
    int Rendeles = 0;
    double Mennyiseg = 0;   // unsigned; the movement gives the sign
    double Ar = 0;          // purchase unit price
    int Terhel_Kod = 0;
};

// --- Cached look-ups (shared queries, kept open between calls) -------------------
TTervixQuery* Cikk_Lekerdezes_Koddal(int aKod, bool aForceOpen = false);
TTervixQuery* Cikk_Lekerdezes_Cikkszammal(const QString& aCikkszam, bool aForceOpen = false);
TTervixQuery* Mozgas_Lekerdezes_Koddal(int aKod, bool aForceOpen = false);

// --- Simple vouchers ---------------------------------------------------------------
void Bizfo_Record_Alapertek(TBizfo_Record& r);
void Bizal_Record_Alapertek(TBizal_Record& r);
// Writes a head (aKod below 1: a new one with a new number; otherwise that
// head, which must not have lines yet) and returns the shared head query on it.
TTervixQuery* Uj_Bizonylat_Fej(const TBizfo_Record& r, int aKod);
// One line with its stock change; false (nothing written) when the article
// does not exist.
bool Uj_Bizonylat_Tetel(const TBizal_Record& r);
void Bizonylat_Lezaras(int aBizfoKod, int aMozgasKod, bool aCsendes);
// The closing in two halves for a caller that books several vouchers in
// one transaction: the trigger and the queued after-save work inside it,
// the prints and questions after the caller's commit.
void Bizonylat_Lezaras_Tranzakcioban(int aBizfoKod);
void Bizonylat_Lezaras_Utan(int aBizfoKod, int aMozgasKod, bool aCsendes);
void Bizonylat_Lekerdezesek_Bezarasa();
// The next free number of the movement type, under the movement row's lock;
// numbers already on a voucher are skipped. aZarolva: the caller's
// transaction holds the movement row's lock already (no savepoint, no
// lock wait).
void Bizonylat_Sorszam_Generalas(int aMozgasKod, QString& vSzam, bool aZarolva = false);

// --- Article stock and price -------------------------------------------------------
bool Cikk_Beszerzes_Modositas(int aCikk, int aMozgas, double& vAr, double aElojelesMennyiseg, double aBeszAr,
                              TDateTime aDatum);
bool Cikk_Keszlet_Modositas(int aCikk, int aMozgas, double& vAr, double aElojelesMennyiseg);
bool Cikk_Modositas(int aCikk, int aMozgas, bool aArModositas, double aElojelesMennyiseg, double aBeszAr,
                    TDateTime aDatum, double& vAr);
// The automatic re-order of an article at or below its re-order point
// (open orders counted); true when an order line was written. Without a
// dataset the shared article query is used.
bool Cikk_Auto_Ujrarendeles(int aCikk_Kod, TDataSet* aCikkDS);

// --- One-line voucher ---------------------------------------------------------------
void Egy_Tetelu_Bizonylat_Keszitese(int aMozgas, int aTaska, int aCikk, int aPartner, int aKtgHely,
                                    double aMennyiseg, bool aCsendes, const QString& aMegjegyzes, double aErtek,
                                    int aTerhel_Kod, const QString& aMegjegyzes_Elotag, int aCsomag_Kod,
                                    QString& vBizonylatSzam);

// The one-line voucher of the simple path inside the caller's open
// transaction, closed up to the commit (Bizonylat_Lezaras_Tranzakcioban);
// the caller commits and then runs Bizonylat_Lezaras_Utan. The new head's code.
int Egy_Tetelu_Bizonylat_Tranzakcioban(int aMozgas, int aTaska, int aCikk, int aPartner, double aMennyiseg,
                                       const QString& aMegjegyzes, double aErtek, int aTerhel_Kod,
                                       const QString& aMegjegyzes_Elotag, QString& vBizonylatSzam);

// --- Helpers -------------------------------------------------------------------------
bool Kulso_Cikkszam_Lathato();
bool Ar_Lathato();
bool Vedett_Cikk_Figyelmeztetes(TDataSet* aCikkDS);
bool Konszignacios_Nyomdacikk(int aBeszCikk, int& vNyomdaCikk);
bool Konszignacios_Beszcikk(int aNyomdaCikk, int& vBeszCikk);
// Where prices are hidden, removes the column (and hides its field when
// asked); the caller's pointer is cleared.
void Ar_Oszlop_Elrejtes(TcxGridDBColumn*& vOszlop, bool aMezoElrejtes);
bool Vnd_Vip_Nyomda();
// The article-range editor under a caption: true on OK, the trimmed text
// then in vTartomany. The stock items library assigns the editor.
bool CikkTartomany_Szerkesztes(const QString& aCim, bool aLehetUres, QString& vTartomany);
void Vnd_Csomag_Mezonev(int aVendorKod, QString& vMezonev);
// The article ID list of a comma-separated list of article codes (anything
// that is not a code is refused).
void Cikk_Azonosito_Lista_Lekerdezes(const QString& aKodLista, TTervixQuery* aQuery);
void Cikk_Azonosito_Lista_Nyomtatas(const QString& aKodLista);
// The report of the list on an open query, for the print and its tests.
TQuickRep* Cikk_Azonosito_Lista_Report(TTervixQuery* aQuery, QObject* aOwner);

}  // namespace TervixKeszletRutinok
