#pragma once
// The inserts of a job bag (leaflets, samples, inserting work): their
// assignment to the job bag's dispatch lines, their issue from stock and
// their invoice line. Every user action writes in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_taskainzert.h"
#include "ui_inzertkiadas.h"

#include <QList>

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TTervixDiszpoData;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;
class TcxSpinEdit;

class TInzertekForm : public TTervixDevExForm, public Ui::TInzertekForm {
    Q_OBJECT
public:
    explicit TInzertekForm(QObject* AOwner = nullptr);
    ~TInzertekForm() override;

    TTervixQuery *Inzertek, *DiszpoInzert;
    TTervixDiszpoData* Diszpo;
    TDataSource *dsInzertek, *dsDiszpoInzert, *dsDiszpo;
    TcxGridDBTableView *tvInzertek, *tvDiszpoInzert, *tvDiszpo;

    // False in view-only mode for a job bag without inserts (the message
    // shown).
    bool Megnyitas(int Taska, bool CsakNezet, bool Szamlara, TDataSet* SzamlaSorok, TDataSet* TaskaDS);
    void InzertekFrissites(int Kod);   // -1: the last row

    void UjClick(bool Muvelet);
    void btnModositasClick();
    void btnTorlesClick();
    // The current insert onto these dispatch lines (the selected ones).
    void Felvesz(const QList<int>& DiszpoKodok);
    void btnFelveszClick();
    void btnDiszpoInzertTorlesClick();
    void btnKeszletrolClick();
    void btnCikkBeallitasClick();
    void btnSzamlaraClick();

private:
    int FTaska = 0;
    TDataSet *FSzamlaSorok = nullptr, *FTaskaDS = nullptr;
};

class TInzertKiadasForm : public TTervixDevExForm, public Ui::TInzertKiadasForm {
    Q_OBJECT
public:
    explicit TInzertKiadasForm(QObject* AOwner = nullptr);
    ~TInzertKiadasForm() override;
};

namespace TaskaInzert {

// The inserts window of the job bag (internal number).
void TaskaInzertek(int Taska, bool CsakNezet, bool Szamlara, TDataSet* SzamlaSorok, TDataSet* TaskaDS);
// Demand of an insert: fixed quantities where fixed, else the lines' pieces.
qint64 InzertIgeny(int Inzert);
// Deletes the insert and its assignments in one transaction.
void InzertTorles(int Inzert);


}  // namespace TaskaInzert
