#pragma once
// The versions of a quote (munka rows with taska -1): new versions under the
// quote's atomic version counter, copies for a list of quantities, the
// delete rules and the states in progress, handed over and approved with
// their automatic-log rows.

#include <QList>
#include <QString>

class TDataSet;
class TPgTransaction;
class TNyomdaProfil;

namespace AjanlatVerziok {

// Version states (munka.allapot).
constexpr int AllapotFolyamatban = 0;
constexpr int AllapotAtadva = 1;
constexpr int AllapotJovahagyva = 2;
// The automatic-log type of a version (key munka.kod, value the new state).
constexpr int AutologVerzio = -2;

// The unit of a quantity by munka.mun_me_tipus: 0 "m", 1 "pld" ("db" on
// installation 439), 2 "kg", 3 "m2".
QString MennyisegEgyseg(int Tipus, const TNyomdaProfil& Profil);
// A copy's title: the quantity as "# ### ###", a blank and its unit, trimmed.
QString PldCim(double Pld, int MeTipus, const TNyomdaProfil& Profil);

// The quantities of a copy typed as "1000, 2000 3000". Tobbes is false when
// the text makes one plain copy instead (no digits, or the version's own
// quantity text). Numbers end at any other character; a separator that
// follows another one (a number below 1) ends the list.
QList<int> PldLista(const QString& Szoveg, const QString& SajatPld, bool* Tobbes = nullptr);

// Why the current version cannot be deleted, empty when it can:
// "Lezárt verzió, nem törölhető!" or "Utolsó verzió, nem törölhető!".
QString TorlesTiltas(TDataSet* Verziok);

// A new version of the quote: its number taken from the quote's counter,
// the job defaults of the partner and category and the automatic job costs,
// in one transaction. The new version's code.
int UjVerzio(int AjanlatSzam, int Partner, int Kateg, const QString& Cim = QString());

// The current version into the state, posted, with its automatic-log row:
// a transaction of its own, or part of the caller's.
void AllapotIras(TDataSet* Verziok, int Allapot);
void AllapotIras(TPgTransaction& Tr, TDataSet* Verziok, int Allapot);
// "Átad" on the current version: 0 becomes 1 (true); 1 goes back to 0 after
// the question; 2 and closed versions stay. Sets Atadva on a hand-over.
bool Atadas(TDataSet* Verziok, bool& Atadva);
// "Jóváhagy": every open version becomes 2.
bool Jovahagyas(TDataSet* Verziok, bool& Jovahagyva);
// "Mindet" beside "Átad" (0 to 1) and beside "Jóváhagy" (1 to 2), after
// their questions; the number of versions changed.
int MindetAtad(TDataSet* Verziok, bool& Atadva);
int MindetJovahagy(TDataSet* Verziok, bool& Jovahagyva);
// The lock button: toggles lezart; a state other than 2 becomes 2 (logged).
void LezarasValtas(TDataSet* Verziok);

}  // namespace AjanlatVerziok
