#pragma once
// The post-costing lists of a job bag: other invoices that belong to the job
// (ukszamla) and other, mostly subcontractor, costs (ukalvall), each edited
// one row at a time in a small dialog, and the note on the other income.

#include "framework/tervixformdevexunit.h"
#include "ui_alvallktg.h"
#include "ui_taskaukszamla.h"
#include "ui_ukszamla.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace TaskaUKSzamla {
// An invoice row's total: unit price × quantity to a whole number (rule R).
double Osszesen(double Ear, double Mennyiseg);
// The job-bag editor's pages "ukszamla" and "ukalvall": the two groups of
// one form per editor, each list opened for the shown job bag.
void Regisztracio();
}  // namespace TaskaUKSzamla

class TUkSzamlaForm : public TTervixDevExForm, public Ui::TUkSzamlaForm {
    Q_OBJECT
public:
    explicit TUkSzamlaForm(QObject* AOwner = nullptr);
    ~TUkSzamlaForm() override;
    TDataSource* dsSzamla = nullptr;
};

class TAlvallKtgForm : public TTervixDevExForm, public Ui::TAlvallKtgForm {
    Q_OBJECT
public:
    explicit TAlvallKtgForm(QObject* AOwner = nullptr);
    ~TAlvallKtgForm() override;
    TDataSource* dsKoltseg = nullptr;
};

class TTaskaUKSzamlaForm : public TTervixDevExForm, public Ui::TTaskaUKSzamlaForm {
    Q_OBJECT
public:
    explicit TTaskaUKSzamlaForm(QObject* AOwner = nullptr);
    ~TTaskaUKSzamlaForm() override;

    TTervixQuery *UKSzamla = nullptr, *UKAlvall = nullptr;
    TDataSource *dsTaska = nullptr, *dsUKSzamla = nullptr, *dsUKAlvall = nullptr;
    TcxGridDBTableView *tvSzamlak = nullptr, *tvKoltsegek = nullptr;

    // Points the page at the job-bag editor's job bag (null: unbinds) and
    // opens both lists for it.
    void Kotes(TDataSet* Taska);
    void UjSzamlaClick();
    void ModositasClick();
    void TorlesClick();
    void UjKoltsegClick();
    void KoltsegModositasClick();
    void KoltsegTorlesClick();

private:
    int Szam() const;
    void SzamlaSzerkesztes(bool Uj);
    void KoltsegSzerkesztes(bool Uj);
    TDataSet* FTaska = nullptr;
};
