#pragma once
// The location editor's routines: the free room of a location recomputed
// from its contents, and the test putaway, which ranks the fitting
// locations its own way and records a marked test row on the chosen one.

#include "framework/tervixformdevexunit.h"
#include "stock/highbay/magasraktardata.h"
#include "ui_mrbetarolas.h"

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

// The location editor; true when it was saved.
bool mrRakhelySzerkesztes(int aRakhely, QObject* aOwner);

}  // namespace MRBetarolas

// "Magasraktári betárolás": the properties of one location (Tag above 0),
// or with Tag 0 a test putaway of the pallet it describes.
class TfrmMRBetarolas : public TTervixDevExForm, public Ui::TfrmMRBetarolas {
    Q_OBJECT
public:
    explicit TfrmMRBetarolas(QObject* AOwner = nullptr);
    ~TfrmMRBetarolas() override;

    int Tag = 0;
    // The element the location is dedicated to (0: none).
    int FElem = 0;

    void Init(int aRakhely);
    // Raises the first minimum the sizes or the load do not meet.
    void MinimumokEllenorzese();
    bool SaveRakhely(int aRakhely);
    bool Betarolas();
    // The items the opener of the editor shows.
    void SzerkesztoElemek(bool aLathato);

    void btnOkClick();
    void btnCikkValasztasClick();

private:
    int Tipus() const;
    QList<int> FKategoriak;
};
