#pragma once
// Package codes from barcodes, package type checks, the stock direction of
// movement types, the package choice of a voucher line, job bags whose
// material is closed, and the high-bay putaway and retrieval helpers.

#include "platform/core/datetime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>

class QObject;
class TClientDataSet;
class TPgTransaction;
class TTervixQuery;

// The need of a package choice that the user may change, and the need
// finally chosen.
struct TCikkCsomagValasztas_IgenyMod_Rekord {
    bool Az_Igeny_Modosithato = false;
    QVariant Modositott_Igeny;
};

// A condition with its bound parameters (names without the colon, and
// their values in the same order).
struct TSQLFeltetel {
    QString SQL;
    QStringList ParamNevek;
    QVariantList ParamErtekek;
};

namespace TervixBizonylatGenerator {

// --- Package codes and types -----------------------------------------------------

// The package code of a scanned barcode: upper-cased and trimmed; on
// roll-label installations a code of digits is cut to the barcode length,
// checked for it (aMinimumEllenorzes) or filled up with zeros (aKiegeszites).
void Vonalkod_Csomagkodda(const QString& aVonalkod, bool aKiegeszites, bool aMinimumEllenorzes, QString& aKod);
// The condition that finds packages of alias aAlias (an identifier) by a
// scanned code: the external id beginning with it or the printed id equal
// to it, the code cut to the barcode length. The code travels as bound
// parameters named aParamElotag + "_like" and + "_azo". An empty code
// finds nothing.
void Vonalkod_Szures_SQL(const QString& aVonalkod, const QString& aAlias, TSQLFeltetel& aFeltetel,
                         const QString& aParamElotag = QStringLiteral("vonalkod"));

// The shared data set of the package types (kod, nev).
TClientDataSet* Csomag_Tipusok_Adathalmaz();
// "?" for an unknown type.
void Csomag_Tipus_Nev(int aTipus, QString& aNev);
void Csomag_Tipus_Ellenorzes(int aTipus);
void Cikk_Csomag_Tipus_Ellenorzes(int aCikk_Kod);
void Csomag_Tipus_Valtozas_Ellenorzes(int aRegi, int aUj);

// --- Movement directions and the package choice ----------------------------------

void Mozgas_Irany_Es_Beszerzes(int aMozgasKod, bool& aBeszerzes, int& aIrany);
void Mozgas_Irany_Ellenorzes(int aIrany, int aElvart);
// An intake of a batch article that puts quantity back into chosen
// packages (purchases make new ones unless aMindenkeppen).
bool Csomagvalasztas_Bevetelnel(int aIrany, bool aBeszerzes, int aCsomag_Tipus, bool aMindenkeppen);
// The packages (codes, quantities) a voucher line of the article takes or
// gives back; an empty code is a new package or an anonymous quantity.
bool Csomagkodok_Valasztasa(int aIrany, bool aBeszerzes, int aCikk_Kod, double aMennyiseg,
                            QStringList& aCsomagKodok, QList<double>& aMennyisegek,
                            bool aMagasraktarban_Levokre_Csak_Teljes,
                            TCikkCsomagValasztas_IgenyMod_Rekord& aIgenyMod, bool aCsakEgy);

// The package picker of an article (true when the user confirmed); the
// package windows assign it, unassigned it chooses nothing.
using TCikkCsomag_Valasztas = std::function<bool(
    int aCikk_Kod, bool aCsakAktivakatEngedi, const QVariant& aSzuksegesMennyiseg, const QVariant& aIrany,
    bool aCsakMegtekintes, QStringList& aCsomagKodok, QList<double>& aMennyisegek, bool aTerheleshez,
    bool aMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato,
    bool aKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas, const QVariant& aRaktar,
    TCikkCsomagValasztas_IgenyMod_Rekord& aIgenyMod, int aPozicio_Kod, bool aFoglalt_Csomagok_Nem_Valaszthatoak)>;
extern TCikkCsomag_Valasztas CikkCsomag_Valasztas;

// --- Closed job bags ---------------------------------------------------------------

// Roll-label installations: the job bag's material is closed.
bool Taska_Anyag_Lezarva(int aTaskaSzam);
// True when the operation must stop (closed, and the user said no).
bool Lezart_Taska_Megszakitas(int aTaskaSzam);
// The automatic message of an operation on a closed job bag (a voucher,
// or without one a charge); sent after the open transaction commits.
void Lezart_Taska_Auto_Uzenet(int aTaskaSzam, int aBizfo_Kod, int aTerhel_Kod);

// --- High-bay helpers --------------------------------------------------------------

void Betarolasi_Lista_Torles_Mennyisegvaltozaskor(int aCsomag_Kod);
void Cimkenyomtatas_Es_Betarolas(QObject* aForm, bool aKell, const QStringList& aCsomagKodok);
// aIdopont -1: now. The list entry is written in aTr.
bool Csomag_Kitarolasi_Listara(TPgTransaction& aTr, int aCsomag_Kod, bool aSurgos, bool aCsakAutomataRaktarbol, int aJelzo,
                               const QString& aSzoveg, TDateTime aIdopont);
// Puts a package back into a store after use; aRaktarKod the store (0 when
// none was found).
void Visszatarolas_Felhasznalas_Utan(int aCsomag_Kod, int& aRaktarKod);
bool Raktari_Cikkadat_Megnyitas(int aCikk_Kod, TTervixQuery* aQuery);
bool Raktari_Cikkadat_Kod(int aCikk_Kod, int& aKod);
bool Kiegeszito_Raktari_Adatok_Ellenorzes(int aCikk_Kod);
bool Raktari_Cikkadat_Alap_Raktar(int aCikk_Kod, int& aRaktar);

// The services of the high-bay warehouse and the label print the helpers
// call (element type 1: a raw-material package). The owning subsystems
// assign them at start-up; unassigned they do nothing and answer false.
struct TMagasRaktarSzolgaltatasok {
    std::function<bool(int aTipus, int aKod)> mrCsomagBetarolasiListanVan;
    std::function<bool(int aTipus, int aKod, const QString& aIndok)> mrCsomagBetarolasiListabolTorol;
    std::function<bool(int aTipus, const QStringList& aKodok, QObject* aOwner, const QString& aHely,
                       bool aCsendes, int aRaktar, bool aKomissiozo)>
        mrCsomagBetarolasiListahozAd;
    // Reads (and on some installations writes) in the caller's transaction.
    std::function<bool(TPgTransaction& aTr, int aTipus, int aKod)> mrCsomagKitarolasiListanVan;
    std::function<bool(int aTipus, int aKod, int& aRaktar, QString& aHely, int& aTartalom)> mrCsomagRakhelye;
    // Writes in the caller's transaction.
    std::function<bool(TPgTransaction& aTr, int aTipus, int aKod, bool aSurgos, int aJelzo, TDateTime aIdopont)>
        mrCsomagKitarolasiListahozAd;
    std::function<bool(int aTipus, int aKod, int& aRaktar)> Utolso_Betarolas_Raktara;
    // The mixed package label print.
    std::function<void(const QStringList& aCsomagKodok)> Csomag_Cimkek_Nyomtatasa;
    std::function<bool(int aTipus, int aKod, const QString& aIndok)> mrCsomagKitarolasiListabolTorol;
};
TMagasRaktarSzolgaltatasok& MagasRaktar();

}  // namespace TervixBizonylatGenerator
