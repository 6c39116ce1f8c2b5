#pragma once
// The master list of milestone templates ("Mérföldkövek"): name, colour and
// the responsible a milestone of the template brings when it becomes current.

#include "framework/tervixformdevexunit.h"
#include "ui_prj_milestoneok.h"

#include <memory>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBRadioGroup;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;

class Tprj_milestoneokForm : public TTervixDevExForm, public Ui::Tprj_milestoneokForm {
    Q_OBJECT
public:
    explicit Tprj_milestoneokForm(QObject* AOwner = nullptr);
    ~Tprj_milestoneokForm() override;

    TTervixQuery* qMilestoneok;
    TDataSource* dsMilestoneok;
    TTervixQuery* qCsoportok;
    TDataSource* dsCsoportok;
    TTervixQuery* qFelhasznalok;
    TDataSource* dsFelhasznalok;
    TClientDataSet* cdsSzinek;
    TDataSource* dsSzinek;
    TcxGridDBTableView* TableView1;

    // Appends a template named in the one-field input; an empty or
    // cancelled name is never saved.
    void UjSorClick();
    // Refused with "Használatban van, nem törölhető!" while a milestone uses it.
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace prj_milestoneok {
void MilestoneokMegnyitas();
}
