#pragma once
// Strict serial numbering: the groups a strict job bag takes its range from,
// the next free start of a group and the confirmation of a job bag's strict
// set-up. The confirmation locks the group row, so two workstations never
// confirm overlapping ranges of one group.

#include <QString>
#include <QStringList>

class TDataSet;
class TPgTransaction;

namespace SzigSorsz {

// Whether another strict job bag of group $1 (not job bag $2) has a range
// overlapping [$3, $4] ($3 <= $4); touching at one serial overlaps.
extern const char* const SzigoruUtkozesSql;

// What the dialog confirms for a job bag: the group (-1: none), strict on,
// and the range.
struct TBeallitas {
    int Csoport = -1;
    bool Szigoru = false;
    qint64 Tol = 0;
    qint64 Ig = 0;
};

// The outcome of a confirmation: the refusal message (empty when it went
// through) and the change lines written to the job-bag log.
struct TEredmeny {
    QString Hiba;
    QStringList Valtozasok;
    bool Ok() const { return Hiba.isEmpty(); }
};

// The used-range list's highlight: [Tol, Ig] holds a start or an end of
// the row's range.
bool Kiemelt(qint64 Tol, qint64 Ig, qint64 SorTol, qint64 SorIg);

// The next free start of the group for the job bag Szam: the larger of
// the group's start and one above the highest end of its other job bags.
qint64 Kovetkezo(int Csoport, int Szam);

// Whether any job bag uses the group.
bool HasznaltCsoport(int Csoport);

// Confirms the set-up for the job bag of the record Taska (fields szam,
// taskaszam, cim, szigsorsz, szigsorszcikk, sorszamtol, sorszamig): in one
// transaction, under a lock of the group row, the range is checked against
// the group and its other strict job bags as committed; the job bag's
// strict columns, one history row and one job-bag log entry are written
// when anything changed. The record takes the new values after the commit.
// A failing statement raises and writes nothing. Refused inside an open
// transaction.
TEredmeny Megerosites(TDataSet* Taska, const TBeallitas& Beallitas);
// The same nested in the caller's transaction: a refusal or a failure
// undoes this work alone.
TEredmeny Megerosites(TPgTransaction& aTr, TDataSet* Taska, const TBeallitas& Beallitas);

}  // namespace SzigSorsz
