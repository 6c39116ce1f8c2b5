#pragma once
// The history window of a record: its state changes from table autolog, each
// state shown by its name for the kind of record.

#include "framework/tervixformdevexunit.h"

class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;

class TAutologForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TAutologForm(QObject* AOwner = nullptr);
    ~TAutologForm() override;

    static QString GetPalettaAllapotnev(int Allapot);
    // The state's name of a record kind; empty for a kind outside the table.
    static QString AllapotNev(int Tipus, int Allapot);

    TTervixQuery* Query;
    TDataSource* DataSource;
    TElemzoGrid* ElemzoGrid1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn *colIdo, *colFelhasznalo, *colAllapot;
    TButton* btnBezaras;

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace Autolog {

// The display name of changes made by the online robot service (user -2).
extern QString OnlineRobotNev;

void AutologMegjelenitese(int Tipus, int Kod);

}  // namespace Autolog
