/*
 * Declares the modal log window and TaskaNaplo, the one call that opens it for a job bag and an
 * entry type.
 */
#pragma once
// The log of typed entries of a job bag.

#include "framework/tervixformdevexunit.h"
#include "ui_taskanaplo.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TtaskanaploForm : public TTervixDevExForm, public Ui::TtaskanaploForm {
    Q_OBJECT
public:
    explicit TtaskanaploForm(QObject* AOwner = nullptr);
    ~TtaskanaploForm() override;
    TTervixQuery* Naplo;
    TDataSource* dsNaplo;
    TcxGridDBTableView* TableView1;
    // Must run before the form is shown; the constructor leaves the query unopened.
    void Megnyitas(int Taska, const QString& Tipus);
};

namespace taskanaplo {

void TaskaNaplo(int Taska, const QString& Tipus);

}  // namespace taskanaplo
