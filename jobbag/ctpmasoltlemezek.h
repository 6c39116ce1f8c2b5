#pragma once
// Plate making and copying per printing sheet of each job part of a job
// bag, and the plate readiness state of the parts and the job bag derived
// from it.

#include "framework/tervixformdevexunit.h"
#include "ui_ctpmasoltlemezek.h"

#include <QList>

#include <functional>
#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TctpmasoltlemezekForm : public TTervixDevExForm, public Ui::TctpmasoltlemezekForm {
    Q_OBJECT
public:
    explicit TctpmasoltlemezekForm(QObject* AOwner = nullptr);
    ~TctpmasoltlemezekForm() override;

    TTervixQuery *Masolas, *tagok;
    TDataSource *dsMasolas, *dsTagok;
    TcxGridDBTableView* TableView1;
    bool Szerkesztheto = false;

    // Opens both queries; editable: generates the rows when the job bag has
    // none.
    void Megnyitas(int Taska, bool Szerkesztheto);
    // The rows of every job part with sheets (its flags set when the part's
    // plates are finished).
    void SorokGeneralasa();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    int FTaska = 0;
};

namespace ctpmasoltlemezek {

struct TMasolasSor {
    bool Lemez1 = false, Lemez2 = false, Masol1 = false, Masol2 = false;
};
// The plate state the rows of one part call for: 3 when every row is
// copied on both sides, else 13 when any row has a mark; 0 (none) for a
// part without rows or without marks.
int LemezAllapot(const QList<TMasolasSor>& Sorok);
// The name of the Index-th of N sheet rows of the part (current row of Tag).
QString SorNev(TDataSet* Tag, int N, int Index);
// The states of the job bag's parts, the job bag's state and its material
// to-do after an edit, the parts in one transaction.
void SetTaskaMasoltLemez(int Taska);
// The plate copy window; editable with right 44.
void TaskaMasoltLemezek(int Taska);


}  // namespace ctpmasoltlemezek
