#pragma once
// Options of the stock engine (keys "KESZLET." of tervixparams), reels and
// scrap stores, the reel's defect and complaint data and the cutting sheets
// of the charge log terhel_naplo.

#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>

class TClientDataSet;
class TDataSet;
class TTervixCikkCsomagData;
class TcxGridDBColumn;

// A reel's defect and complaint data.
struct TTekercs_Reklamacios_Adatok {
    bool Van_Adat = false;
    QString Hiba_Leiras;
    TDateTime Mikor_Tortent = 0;
    TDateTime Reklamacio_Idopontja = 0;
    QString Reklamacio_Szovege;
};

// What the scrap-store rule found about a planned move.
struct TSelejtRaktar_Mozgatas_Info {
    int Regi_Raktar = 0;
    int Uj_Raktar = 0;
    bool Regi_Selejt = false;
    bool Uj_Selejt = false;
    bool Azonos_Raktar = false;
    bool NS_S = false;   // normal store into a scrap store
    bool S_NS = false;   // scrap store into a normal one
};

namespace TervixBizonylatGenerator {

// --- Options -------------------------------------------------------------------

// Height in cm a cutting-sheet pallet must reach (default 500).
double Vagolap_Csomag_Minimum_Meret();
void Vagolap_Csomag_Minimum_Meret_Iras(double aErtek);
// Store codes of the scrap stores (stored joined with ",").
QStringList Selejt_Raktarkodok();
void Selejt_Raktarkodok_Iras(const QStringList& aKodok);
// Store of the plant floor; 0 when there is none.
int Uzemi_Terulet_Raktarkod();
void Uzemi_Terulet_Raktarkod_Iras(int aKod);
// Range of article numbers that are not reels (range-parser syntax).
QString Nem_Tekercses_Cikktartomany();
void Nem_Tekercses_Cikktartomany_Iras(const QString& aTartomany);
// Scrap reasons offered to the user, one per line (trimmed).
QString Selejtezesi_Indokok();
void Selejtezesi_Indokok_Iras(const QString& aIndokok);

inline constexpr const char* cOpcio_Vagolap_Csomag_Minimum_Meret = "KESZLET.VAGOLAP.CSOMAG_MINIMUM_MERET";
inline constexpr const char* cOpcio_Selejt_Raktarkodok = "KESZLET.TEKERCS.SELEJT_RAKTARKODOK";
inline constexpr const char* cOpcio_Uzemi_Terulet_Raktarkod = "KESZLET.TEKERCS.UZEMI_TERULET_RAKTARKOD";
inline constexpr const char* cOpcio_Nem_Tekercses_Cikktartomany = "KESZLET.TEKERCS.NEM_TEKERCSES_CIKKTART";
inline constexpr const char* cOpcio_Selejtezesi_Indokok = "KESZLET.TEKERCS.SELEJTEZESI_INDOKOK";
inline constexpr const char* cOpcio_Nem_Bonthato_Cikk_Raktarkod = "KESZLET.CSOMAG.NEM_BONTHATO_CIKK_RAKTARKOD";
inline constexpr const char* cOpcio_Bonthato_Cikk_Raktarkod = "KESZLET.CSOMAG.BONTHATO_CIKK_RAKTARKOD";

// --- Reels and scrap stores -------------------------------------------------------

// The scrap-store rule of a planned move of the package aCsomag_Kod (below 1:
// the current row of aCsomagDS) into aUj_RaktarKod; false with the refusal in
// aUzenet.
bool Selejt_Raktarba_Mozgatas_Ellenorzes(int aCsomag_Kod, TTervixCikkCsomagData* aCsomagDS, bool aKulonFelulet,
                                         const QString& aKulso_Azo, TSelejtRaktar_Mozgatas_Info& aInfo,
                                         QString& aUzenet, int aUj_RaktarKod);
// Precheck of the scrap-store dialogs.
bool Tekercs_Selejt_Raktarba_Mozgathato(int aCsomag_Kod, QString& aUzenet);
// Asks the user to confirm an operation on a reel with a scrap binding; true
// when the binding is empty.
bool Selejt_Megkotes_Megerositese(const QString& aMegkotes);
// The store list offered for moves.
void Raktar_Lista_SQL(bool aMindenRaktar, QString& aSQL);
// The name of the store's first active location; empty when none.
void Raktar_Elso_Helykodja(int aRaktarKod, QString& aHelykod);
// Writes the complaint data into the row (put in edit mode; the caller saves).
void Tekercs_Reklamacios_Adatok_Mentese(TDataSet* aDS, const TTekercs_Reklamacios_Adatok& aAdatok);
void Tekercs_Reklamacios_Adatok_Olvasasa(TTervixCikkCsomagData* aDS, TTekercs_Reklamacios_Adatok& aAdatok);
// Roll-label installations: a column captioned "Kiadva" reads "Felhasználva".
void Kiadva_Oszlop_Atnevezese(TcxGridDBColumn* aColumn);

// --- Cutting sheets ------------------------------------------------------------------

// The open sheet of a charge, created when there is none.
int Nyitott_Vagolap_Keresese(int aTerheles_Kod);
// A new sheet, closed at once when asked; 0 when it could not be made.
int Vagolap_Letrehozasa(int aTerheles_Kod, bool aLezarva);
void Vagolap_Naplo_Rekord_Letrehozasa(int aTerheles_Kod, int& aUjKod);
void Vagolap_Zarasa(int aKod);
// The reserved packages that still fit on the sheet's pallet.
void Vagolap_Kombinalhato_Csomagok(int aKod, TClientDataSet* aDS, bool& aVanNyitott);
// Every reserved package still waiting for the sheet.
void Vagolap_Nyitott_Csomagjai(int aKod, TClientDataSet* aDS);
// Thickness (mm) of one unit of the article and the height in cm of aSzorzo
// units; false without a thickness.
bool Cikk_Vastagsag(int aCikk_Kod, double& aVastagsag, double& aEgysegCm, double aSzorzo);

}  // namespace TervixBizonylatGenerator
