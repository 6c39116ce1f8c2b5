#pragma once
// "Művelet/termék": one subcontract order made or edited — a new task, a
// planned task, a task from a received subcontractor quote or an existing
// task — and the automatic message about it after saving.

#include "framework/tervixformdevexunit.h"
#include "ui_ujalvrend.h"

#include <QString>

class TAlvMuveletMezo;
class TDataSet;
class TDataSource;
class TTervixQuery;

class TUjAlvrendForm : public TTervixDevExForm, public Ui::TUjAlvrendForm {
    Q_OBJECT
public:
    explicit TUjAlvrendForm(QObject* AOwner = nullptr);
    ~TUjAlvrendForm() override;

    TTervixQuery *Alvrend, *Nev;
    TDataSource *dsAlvrend, *dsNev;
    TAlvMuveletMezo* Muvelet;   // the operation field's lists
    int FTaska = 0;   // the job bag (internal number)

    // The subcontractor's name shown and its contacts reopened.
    void PartnerFrissites();
    // The subcontractor picker; refused from state 10 on.
    void btnPartnerClick();
    // The job bag's first work and its parts appended to the description.
    void btnParameterekClick();
    // The job bag's instruction memos appended to the description.
    void btnUtasitasokClick();
};

namespace UjAlvrend {

// Order Kod (-1 a new task, -2 a planned task) of job bag Taska (internal
// number), a new one from quote Ajanlat when above 0: 0 cancelled, 1 saved
// with "OK", 2 saved with "Megrendelés".
int AlvrendSzerkesztes(int Kod, int Taska, int Ajanlat);

// The text of the automatic message about a task (plain text, as the
// message sends it).
QString FeladatLeiras(TDataSet* Alvrend, const QString& PartnerNev);
void SendAutoUzenetujAlvrend(const QString& Leiras, int Taska);

}  // namespace UjAlvrend
