#pragma once
// "Tag árak": the selling price per copy of every part and job-level cost
// of a quoted job (one version), from which the letter editor adds the
// summed price of the ticked rows to an item as one price line.

#include "framework/tervixformdevexunit.h"
#include "ui_leveltagarak.h"

#include <QPointer>
#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TLeveltagArakForm : public TTervixDevExForm, public Ui::TLeveltagArakForm {
    Q_OBJECT
public:
    explicit TLeveltagArakForm(QObject* AOwner = nullptr);
    ~TLeveltagArakForm() override;

    TTervixQuery* qArak;
    TDataSource* dsArak;
    TcxGridDBTableView* tvArak;
    TcxGridDBColumn *colMegnevezes, *colEgysegar;

    // Opens the list on the job (always reopened); true when it has rows.
    bool Megnyitas(int Munkakod);
    // The price lines go into this dataset (the current item's rows).
    void SetArak(TDataSet* Arak) { FArak = Arak; }
    // The name the next line gets.
    const QString& SorNev() const { return FSorNev; }
    void SelectionChanged();
    void FelveszClick();

private:
    QPointer<TDataSet> FArak;
    QString FSorNev;
};

namespace LeveltagArak {

// The price query of a job: kod (the part, -1 for job-level rows), tagnev,
// ar (per copy, margins included).
QString ArakSQL();

// Shows the window on the job for the item's price-line dataset; "Nincs
// tag!" when the job has no rows. A job without copies cannot be priced
// per copy and is refused with an error.
void LeveltagArakMegnyitas(int Munkakod, TDataSet* Arak);

}  // namespace LeveltagArak
