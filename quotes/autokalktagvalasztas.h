#pragma once
// "Tag választás": the manual choice among the template parts that can take
// the pages of a wanted part.

#include "framework/tervixformdevexunit.h"
#include "ui_autokalktagvalasztas.h"

#include <memory>

class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class QLabel;

namespace AutoKalktagValasztas {

// Shows the eligible parts of Tagok for the wanted part Igeny and the pages;
// true on OK with the chosen part as Tagok's current row.
bool TagValasztas(TDataSet* Tagok, TDataSet* Igeny, int Oldal);

}  // namespace AutoKalktagValasztas

class TAutoKalktagValasztasForm : public TTervixDevExForm, public Ui::TAutoKalktagValasztasForm {
    Q_OBJECT
public:
    explicit TAutoKalktagValasztasForm(QObject* AOwner = nullptr);
    ~TAutoKalktagValasztasForm() override;

    TDataSource* dsTagok;
    TcxGridDBTableView* tvTagok;

    void Beallitas(TDataSet* Tagok, TDataSet* Igeny, int Oldal);

private:
    void Init();
};
