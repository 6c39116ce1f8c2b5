#pragma once
// The problems of a job bag (table problema): recording, re-dating,
// closing, e-mailing and annotating them, keeping the job bag's problem
// flag in step with its open problems, and the messages these steps send.

#include "framework/tervixformdevexunit.h"
#include "ui_problemak.h"

#include <QString>

#include <functional>

class TDataSet;
class TDataSource;
class TPgTransaction;
class TTervixQuery;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TProblemakForm : public TTervixDevExForm, public Ui::TProblemakForm {
    Q_OBJECT
public:
    explicit TProblemakForm(QObject* AOwner = nullptr);
    ~TProblemakForm() override;

    TTervixQuery* Problema;
    TDataSource* ProblemaSource;
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn *colCim, *colSzallitas, *colCsuszas, *colHatarido, *colOk;

    int tsz = 0;
    // Raised with the query as sender when the job bag's flag changed.
    TNotifyEvent OnTaskaProblemaValtozik;

    void RefreshProblema(int taskaszam);
    // Brings the job bag's problem flag in step with its open problems.
    // Inside Kulso the job bag's flag is set in a savepoint of it, else on its own.
    void SetProblema(TPgTransaction* Kulso = nullptr);
    void FeljegyzesGombFrissites();

    void UjProblemaClick();
    void UjJavitasClick();
    void LezarasClick();
    void MegoldasClick();
    void EmailClick();
    void FeljegyzesekClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void RekordValtozas();
    void SendProblemaAutoUzenet(int Esemeny, const QString& Cimke);
    void SendTaskaProblemaAutoUzenet(bool VanProblema);
    void BelsoUzenet(const QString& Cimke, bool Uj);
    bool VanAktualis() const;
};

namespace Problemak {


// Creates and prepares the form of a job bag; the caller frees it.
bool InitTaskaProblema(int Szam, TProblemakForm*& Form, QObject* AOwner = nullptr);
// Shows the job bag's problems modally (when there are any, or Mindenkepp).
void TaskaProblemakMegjelenitese(int Szam, bool Mindenkepp);

}  // namespace Problemak
