#pragma once
// The high-bay warehouse's plain routines: the code tables and their names,
// the display expressions the list windows put into their SQL, the
// registration of elements, and the putaway and retrieval list operations
// on a package named by (element type, package code).

#include "platform/core/datetime.h"

#include <QString>

class QObject;
class TPgTransaction;

#include <functional>

namespace MagasRaktarDatamodule {

// Ordinal 0 means "no value given"; it is never stored.
enum TElemTipus { etIsmeretlen, etAlapanyag, etFelkeszTermek, etKeszaru };
enum TRakodasiMod { rmIsmeretlen, rmNemRakodhato, rmAzonosCikkre, rmBarmire };
// The turnover-speed code (1 slow, 2 normal, 3 fast), as in the table.
using TSebessegTipus = int;

inline constexpr int KeziRaktar = 1;
inline constexpr int AutomataRaktar = 2;

// --- Code tables ------------------------------------------------------------------

// "N/A" for a code the table has no row for.
QString mrForgasiSebessegNeve(int aKod);
QString mrElemTipusNeve(int aKod);
QString mrRakodasiModNeve(int aKod);
QString mrRaktarTipusNeve(int aKod);
// mrkateg.nev; "N/A" when the category is missing or cannot be read.
QString mrKategoriaNeve(int aKod);
// The names of the enumerations as the search log writes them.
QString ElemTipusAzonosito(int aTipus);
QString RakodasiModAzonosito(int aMod);

// --- SQL display expressions --------------------------------------------------------
// Each returns one select-list item: a comma, a line break, a CASE on the
// element type (or the code) cast to its width, named aMezo. The arguments
// are SQL expressions from code, never user input.

QString mrSQLCikktipusNev(const QString& aTipus, const QString& aMezo);
QString mrSQLRakodasiModNev(const QString& aKod, const QString& aMezo);
QString mrSQLForgasiSebessegNev(const QString& aKod, const QString& aMezo);
QString mrSQLCikkszam(const QString& aTipus, const QString& aCikk, const QString& aMezo);
QString mrSQLPartner(const QString& aTipus, const QString& aCikk, const QString& aMezo);
QString mrSQLCikkNev(const QString& aTipus, const QString& aCikk, const QString& aMezo);
QString mrSQLMennyiseg(const QString& aTipus, const QString& aCsomag, const QString& aMezo);
QString mrSQLTomeg(const QString& aTipus, const QString& aCikk, const QString& aMezo);
QString mrSQLMeret(const QString& aTipus, const QString& aCikk, const QString& aMezo, const QString& aAlap);
QString mrSQLSzalirany(const QString& aTipus, const QString& aCikk, const QString& aMezo, const QString& aAlap);
QString mrSQLMennyisegiEgyseg(const QString& aTipus, const QString& aCikk, const QString& aMezo);
// A LEFT OUTER JOIN giving, per stored package, the labels of the location's
// properties that do not fit the element in it ("" when it fits).
QString mrSQLRakhelyHiba(const QString& aAlias, const QString& aMezo, const QString& aTipus, const QString& aCsomag);

// --- Elements -------------------------------------------------------------------------

// The element of an article (type 1: cikk, 2: pallet code, 3: karucikk by
// either article number); raises when the article is missing. With a
// stacking rule it registers a missing element (asking for the packing unit
// unless aNeKerdezzen); with rule 0 it only looks up.
int mrCikkToMRCIKK(int aTipus, const QString& aCikkszam, int aRakodasiMod, int aRaktar, bool aNeKerdezzen);
int mrCsomagElemKod(int aTipus, int aCsomagKod);
// 0 no element or no value, 1 may not be split, 2 may be split.
int mrCikkBonthato(int aTipus, int aCikk);

// --- The lists --------------------------------------------------------------------------

bool mrCsomagBetarolasiListanVan(int aTipus, int aCsomagKod);
// On the retrieval list. On the installations of the 5012 family the test
// takes a raw-material package of a manual store off the list and out of
// its location instead (false): inside the caller's transaction nested, so
// a failure (logged) undoes this alone;
bool mrCsomagKitarolasiListanVan(TPgTransaction& aTr, int aTipus, int aCsomagKod);
// without one in a transaction of its own, refused inside an open one.
bool mrCsomagKitarolasiListanVan(int aTipus, int aCsomagKod);
bool mrCsomagRakhelye(int aTipus, int aCsomagKod, int& aRaktar, int& aRakhely, int& aTartalom);
bool mrCsomagBetarolasiRaktara(int aTipus, int aCsomagKod, int& aRaktar);
// Puts the package on the retrieval list inside the caller's transaction
// (nested, so a refusal, shown and answered false, leaves the caller's
// work usable); the caller commits.
bool mrCsomagKitarolasiListahozAd(TPgTransaction& aTr, int aTipus, int aCsomagKod, bool aSurgos, TDateTime aDatum,
                                  int aAttarolRaktarba, bool aCsendes, int& aTervKod);
// Takes the package off the putaway list inside the caller's transaction
// (nested: a failure, logged and answered false, undoes this alone); raises
// when the package has no open putaway plan.
bool mrCsomagBetarolasiListabolTorol(TPgTransaction& aTr, int aTipus, int aCsomagKod, const QString& aIndok);
// The same in a transaction of its own; inside an open one it is refused.
bool mrCsomagBetarolasiListabolTorol(int aTipus, int aCsomagKod, const QString& aIndok);
bool mrCsomagKitarolasiListabolTorol(int aTipus, int aCsomagKod, const QString& aIndok);
// aCelRaktar 0 asks for the store in the store picker.
bool mrCsomagBetarolasiListanAthelyez(int aTervKod, int& aCelRaktar);

// Only closes the open putaway plan and reports every failure by its result
// (the stock engine's removal).
bool mrBetarolasiTervLezarasa(int aTipus, int aCsomagKod, const QString& aIndok);

// The closing reason as stored: trimmed, at most 50 characters.
QString LezarasiIndok(const QString& aIndok);

// The store picker; unassigned (or cancelled) it chooses none.
extern std::function<bool(int& aRaktar)> MagasRaktarValasztas;

}  // namespace MagasRaktarDatamodule
