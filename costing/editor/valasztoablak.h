#pragma once
// The body of the roll, booklet, flexo and foam material pickers' windows:
// the material list of a picker engine in a grid, the edited part (or
// lane) bound as dsTag, and the modal round that copies on every move of
// the list while the window is shown.

#include "costing/editor/anyagvalaszto.h"
#include "framework/tervixformdevexunit.h"

#include <QList>
#include <QString>

#include <functional>

#include <memory>

class QCheckBox;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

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
    TcxGrid* FRacs = nullptr;
    TcxGridDBTableView* TableView1 = nullptr;

    TAnyagValaszto* Valaszto() const { return FValaszto.get(); }
    // The edited row's dataset while the picker is shown.
    TDataSet* Tag() const;

    // Binds the part, runs Megjelenites, shows the window modally with the
    // copy on moves on, then Bezaras; the result of the window.
    TModalResult Valasztas(TDataSet* ATag);

    // The filter's lists: the groups (kod, nev; none for a picker without
    // group filter) and the grammages (or thicknesses, densities).
    TTervixQuery* qCsoportok = nullptr;
    TTervixQuery* qSulyok = nullptr;
    // The filter of the controls into the engine; while a part is bound the
    // list is reopened and its first row copied.
    void SzuresClick();
    // Hides the picker, runs the master, shows the picker again, then
    // reloads the grammages and filters.
    void TorzsMegnyitas(const std::function<void()>& Torzs);
    // "Készlet": the stock register's article picker (of the sheet-paper
    // picker) starting from the part's name, width and grammage; the chosen
    // article's nev, x, suly (and ubear, kod where a column is named) go
    // into those part columns.
    void KeszletAtvetel(const QString& NevMezo, const QString& XMezo, const QString& SulyMezo, const QString& ArMezo,
                        const QString& KodMezo);

protected:
    // A new engine (a picker whose columns depend on the call builds one
    // per call); the grid follows its list.
    void ValasztoBeallitas(TAnyagValasztoLeiras Leiras, const QString& Elotag = QString());
    // Called once after setupUi: the grid's view and columns.
    void RacsBeallitas(TcxGrid* Grid, const QList<TValasztoOszlop>& Oszlopok);
    // The filter controls (a group pair may be null) over their lists; the
    // group combo starts at the first group, the grammage at the smallest.
    void SzuroBeallitas(QCheckBox* CsoportBe, TcxLookupComboBox* Csoport, const QString& CsoportSql, QCheckBox* SulyBe,
                        TcxLookupComboBox* Suly, const QString& SulySql, const QString& SulyMezo);
    // Reopens the grammages: the smallest chosen, at most 20 rows shown.
    void SulyokMegnyitasa();
    // After the part is bound, before the window shows: filter, first copy.
    virtual void Megjelenites() {}
    // After the window closed.
    virtual void Bezaras() {}

private:
    std::unique_ptr<TAnyagValaszto> FValaszto;
    QCheckBox *FCsoportBe = nullptr, *FSulyBe = nullptr;
    TcxLookupComboBox *FCsoport = nullptr, *FSuly = nullptr;
    QString FSulyMezo;
};
