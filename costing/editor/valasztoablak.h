#pragma once
// The body of the roll, booklet, flexo and foam material pickers' windows:
// the material list of a picker engine in a grid, the edited part (or
// lane) bound as dsTag, and the modal round that copies on every move of
// the list while the window is shown.

#include "costing/editor/anyagvalaszto.h"
#include "framework/tervixformdevexunit.h"

#include <QList>
#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

struct TValasztoOszlop {
    QString Mezo;
    QString Felirat;
};

class TValasztoAblakAlap : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TValasztoAblakAlap(QObject* AOwner = nullptr);
    ~TValasztoAblakAlap() override;

    TDataSource* dsTag;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBTableView* TableView1 = nullptr;

    TAnyagValaszto* Valaszto() const { return FValaszto.get(); }
    // The edited row's dataset while the picker is shown.
    TDataSet* Tag() const;

    // Binds the part, runs Megjelenites, shows the window modally with the
    // copy on moves on, then Bezaras; the result of the window.
    TModalResult Valasztas(TDataSet* ATag);

protected:
    // A new engine (a picker whose columns depend on the call builds one
    // per call); the grid follows its list.
    void ValasztoBeallitas(TAnyagValasztoLeiras Leiras, const QString& Elotag = QString());
    // Called once after setupUi: the grid's view and columns.
    void RacsBeallitas(TcxGrid* Grid, const QList<TValasztoOszlop>& Oszlopok);
    // After the part is bound, before the window shows: filter, first copy.
    virtual void Megjelenites() {}
    // After the window closed.
    virtual void Bezaras() {}

private:
    std::unique_ptr<TAnyagValaszto> FValaszto;
};
