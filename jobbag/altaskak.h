#pragma once
// The relatives of a job bag: its reprints, what it reprints, job bags
// reprinting the same one, job bags of its project, or the job bags closed
// into it; the caller picks one.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TTervixTaskaBtn;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TaltaskakForm;
}

class TaltaskakForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TaltaskakForm(QObject* AOwner = nullptr);
    ~TaltaskakForm() override;

    TTervixQuery* Taskak;
    TDataSource* dsTaskak;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    TTervixTaskaBtn* TaskaBtn;
    TButton *btnOk, *btnMegsem;

    void Megnyitas(const QString& Taskaszam, bool Lezart);

private:
    std::unique_ptr<Ui::TaltaskakForm> FUi;
};

namespace altaskak {

// True after OK, Taskaszam the chosen one's number; with no relatives
// "Nincs altáskája a munkának." and false.
bool KapcsolodoTaskak(QString& Taskaszam, bool Lezart);
// The kind names of the relatives (0 .. 3), translated.
QString TipusNev(int Tipus);

}  // namespace altaskak
