#pragma once
// Film recipes and their components: the lists the two masters show and
// the steps behind their buttons, each one statement or one transaction.
// Recipes and components are never deleted: they are switched inactive
// (or back), stamped with who and when.

#include <QString>

namespace Receptek {

// The list queries of the masters.
QString KomponensekSQL();
QString ReceptekSQL();
// The lines of recipe :kod.
QString ReceptSorokSQL();
// The components offered for a new line.
QString AktivKomponensekSQL();

// The confirmations of "Törlés".
QString ReceptTorlesKerdes(bool Aktiv);
QString SorTorlesKerdes();

// A new active recipe of the logged-in user; its rec_kod.
int UjRecept(const QString& Nev);
// Flips rec_x_aktiv; a recipe that becomes inactive is stamped with the
// user and the time, one made active again keeps its old stamp. The new
// state.
bool ReceptAktivValtas(int RecKod);
// The copy of a recipe under its name followed by "*", with its lines, in
// one transaction: nothing is left of a copy that fails half-way. The new
// rec_kod.
int ReceptMasolas(int RecKod);
// A line of the recipe with the component; its kod.
int UjSor(int RecKod, int KompKod);
void SorTorles(int SorKod);

// A new active component of the logged-in user; its komp_kod.
int UjKomponens(const QString& Nev);
// As ReceptAktivValtas, for a component.
bool KomponensAktivValtas(int KompKod);
// The stock article of a component.
void KomponensCikk(int KompKod, int CikkKod);

}  // namespace Receptek
