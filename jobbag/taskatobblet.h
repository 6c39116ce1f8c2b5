#pragma once
// The overrun page of the job-bag editor ("Többlet példány"): the agreement
// on surplus copies, their price and delivery address, the produced surplus,
// the overrun to-do, and the surplus turned into a dispatch line or an
// invoice line.

#include "framework/tervixformdevexunit.h"
#include "ui_taskatobblet.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class TButton;
class TcxDBMemo;
class TcxDBRadioGroup;
class TcxDBTextEdit;
class TDataSet;
class TDataSource;
class TTervixQuery;

class TTaskaTobbletForm : public TTervixDevExForm, public Ui::TTaskaTobbletForm {
    Q_OBJECT
public:
    explicit TTaskaTobbletForm(QObject* AOwner = nullptr);
    ~TTaskaTobbletForm() override;

    TDataSource* TaskaSource;
    TTervixQuery* TobbletSQL;

    // The editor's datasets: the job bag, its job, its invoice lines and to-dos.
    void Bind(TDataSet* Taska, TDataSet* Munka, TDataSet* Szamla, TDataSet* Todo);
    // The editor's tree node and warnings panel after a change.
    std::function<void()> OnFrissites;

    void TodoAllapotClick(int Allapot);
    void EgyeztetesClick(int Ertek);
    void btnSzazalekClick();
    void btnCimekClick();
    void btnModositasClick();
    void btnDiszporaClick();
    void btnSzamlazandoClick();
    // The surplus to dispatch or invoice by the agreement.
    double KezelendoTobblet() const;

    // With agreement 0 the recorded surplus, with 2 at most tobbletdb, else 0.
    static double TobbletPeldanyszam(int Atvesztipus, double Mennyiseg, double Tobbletdb);
    // The unit price of a surplus copy: the rounded unit price at the percent, rounded up to the fillér.
    static double TobbletEgysegar(double Ear, double Arperc);

private:
    void EgyeztetesFrissites();
    void TobbletMegnyitas();
    TDataSet *FTaska = nullptr, *FMunka = nullptr, *FSzamla = nullptr, *FTodo = nullptr;
};

namespace TaskaTobblet {
}  // namespace TaskaTobblet
