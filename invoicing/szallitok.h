#pragma once
// "Szállítások": the delivery notes that carry lines of a job bag, with
// their states and the quantity delivered to the customer, and the
// subcontractors' deliveries of the job bag.

#include "framework/tervixformdevexunit.h"
#include "ui_szallitok.h"

#include <functional>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TSzallitokForm : public TTervixDevExForm, public Ui::TSzallitokForm {
    Q_OBJECT
public:
    explicit TSzallitokForm(QObject* AOwner = nullptr);
    ~TSzallitokForm() override;

    QString tsz;
    // The reference handler of the invoice editor ("Számlán hivatkozás").
    std::function<void(TDataSet* Szallitok)> OnSzamlara;
    TTervixQuery* Szallitok = nullptr;
    TTervixQuery* Beszallitasok = nullptr;
    TDataSource *dsSzallitok = nullptr, *dsBeszallitasok = nullptr;
    TcxGridDBTableView *tvSzallitok = nullptr, *tvBeszallitasok = nullptr;

    void Megnyitas(const QString& Taskaszam);
    // "Megrendelőnek kiszállítva:": the live notes' quantities of dispatch
    // types 1 and 2.
    double KiszallitvaDb() const;
    void StartClick();
    void MegnezClick();
    // The return of the current note; the list refreshed on the same note.
    void VisszaerkezesClick();
    void FajlokClick();
    // The current subcontractor delivery; refreshed on the same line.
    void BeszallitasClick();

private:
    void Nyitas();

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_Szallitok_CalcFields(TDataSet* d);
    void on_btnSzamlara_clicked();
    int on_TervixTaskaBtn1_GetTaskaszam();

    // The constructor's steps.
    void Adatkeszletek();
    void Racsok();
};

namespace Szallitok {
void TaskaSzallitokMegjelenitese(const QString& Taskaszam, std::function<void(TDataSet* Szallitok)> Szamlara = {});
}  // namespace Szallitok
