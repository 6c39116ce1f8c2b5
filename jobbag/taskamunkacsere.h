#pragma once
// Replacing a job bag's work with a copy of the work of a quote version or
// of another job bag. The dialog ("Csere") only chooses; the routine does
// the replacement in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_taskamunkacsere.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QRadioButton;
class TDataSet;

class TTaskaMunkaCsereForm : public TTervixDevExForm, public Ui::TTaskaMunkaCsereForm {
    Q_OBJECT
public:
    explicit TTaskaMunkaCsereForm(QObject* AOwner = nullptr);
    ~TTaskaMunkaCsereForm() override;

    int FAszam = -1, FVszam = -1, FAMunkaszam = -1;
    QString FTszam;
    int FTMunkaszam = -1;
    int FMunkaszam = -1;

    // The choosers: a quote version or a job bag (with its work).
    void btnAjanlatClick();
    void btnTaskaClick();
    // Shows what was chosen.
    void AjanlatValasztva(int Aszam, int Vszam, int MunkaKod);
    void TaskaValasztva(const QString& Taskaszam, int MunkaKod);
    void btnOKClick();
};

namespace TaskaMunkaCsere {

// The choosers of the quote and job lists; tests replace them.
extern std::function<bool(int& Aszam, int& Vszam, int& MunkaKod)> AjanlatValasztasProc;
extern std::function<bool(QString& Taskaszam, int& MunkaKod)> TaskaValasztasProc;

// Replaces the work of the job bag Szam (its current work MunkaKod) with a
// copy of the chosen work; from a quote, Taska (in edit) takes the quote
// number and version. Nothing changes when the copy fails. True when the
// work was replaced.
bool TaskaMunkaCsereMegnyitas(TDataSet* Taska, int Szam, int MunkaKod, bool VanDiszpo);
// The replacement itself, once the work to copy is known; -1 when refused.
int MunkaCsere(int Szam, int MunkaKod, int UjForras);

}  // namespace TaskaMunkaCsere
