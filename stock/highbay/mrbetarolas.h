#pragma once
// The location editor's routines: the free room of a location recomputed
// from its contents, and the test putaway, which ranks the fitting
// locations its own way and records a marked test row on the chosen one.

#include "stock/highbay/magasraktardata.h"

#include <QList>

namespace MRBetarolas {

// Free height and free load = capacity less the sums of the contents, in
// one update; false on any error.
bool RakhelySzabadKapacitasFrissites(int aRakhely);

// The candidates aRakhelyek of a test putaway with their store, block and
// category, ranked best first: category name (none last), speed
// descending, the waste score (in the columns' own types: whole numbers
// divide as whole numbers), daily turnover, opened (only with aBontott),
// priority, name.
TRakhelyKeresesSQL BetarolasiLehetosegekSQL(const QList<int>& aRakhelyek, int aX, int aMagassag, double aTomeg,
                                            bool aBontott);

// Records a test pallet on a location: a contents row marked as a test,
// whose package code is negative (no real package's), then the location's
// free room. Returns the contents row; raises on an error, writing nothing,
// and when the location (locked meanwhile) no longer takes the pallet.
int ProbaBetarolasRogzitese(int aRakhely, int aElem, int aTipus, int aMagassag, double aTomeg);
// Removes a test row (never a real package's) and recomputes its location.
bool ProbaBetarolasTorlese(int aTartalom);

}  // namespace MRBetarolas
