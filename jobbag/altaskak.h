#pragma once
// The relatives of a job bag: its reprints, what it reprints, job bags
// reprinting the same one, job bags of its project, or the job bags closed
// into it; the caller picks one.

#include "framework/tervixformdevexunit.h"
#include "ui_altaskak.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TTervixTaskaBtn;
class TcxGrid;
class TcxGridDBTableView;

class TaltaskakForm : public TTervixDevExForm, public Ui::TaltaskakForm {
    Q_OBJECT
public:
    explicit TaltaskakForm(QObject* AOwner = nullptr);
    ~TaltaskakForm() override;

    TTervixQuery* Taskak;
    TDataSource* dsTaskak;
    TcxGridDBTableView* TableView1;

    void Megnyitas(const QString& Taskaszam, bool Lezart);
};

namespace altaskak {

// True after OK, Taskaszam the chosen one's number; with no relatives
// "Nincs altáskája a munkának." and false.
bool KapcsolodoTaskak(QString& Taskaszam, bool Lezart);
// The kind names of the relatives (0 .. 3), translated.
QString TipusNev(int Tipus);

}  // namespace altaskak
