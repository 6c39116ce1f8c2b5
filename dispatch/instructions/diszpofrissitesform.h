#pragma once
// "Diszpo aktualizálás": the values to write on several dispatch
// instructions of a job bag, each applied only when its box is ticked, and
// which rows take them.

#include "dispatch/instructions/diszpofrissites.h"
#include "framework/tervixformdevexunit.h"
#include "ui_diszpofrissitesform.h"

#include <QList>

class TDataSet;

class TDiszpofrissitesForm : public TTervixDevExForm, public Ui::TDiszpofrissitesForm {
    Q_OBJECT
public:
    explicit TDiszpofrissitesForm(QObject* AOwner = nullptr);
    ~TDiszpofrissitesForm() override;

    // The starting values: the job bag's delivery date, the rest from the
    // current instruction; "Csak a kijelöltek" offered only with a selection.
    void Betoltes(TDataSet* Taska, TDataSet* Diszpo, bool Datum, bool Kijelolheto);
    // What the ticked boxes and the row choice say.
    DiszpoFrissites::TBeallitas Beallitas() const;
    // OK: refused without a row choice, else the rows updated and closed.
    void btnOKClick();

    int Szam = 0;
    QList<int> Kijelolt;
    int Frissitve = 0;
};

namespace Diszpofrissites {

// The dialog over the job bag's list; true when rows were updated.
bool DiszpoAktualizalas(TDataSet* Taska, TDataSet* Diszpo, bool Datum, const QList<int>& Kijelolt);

}  // namespace Diszpofrissites
