#pragma once
// "Számla megtekintése": one of the program's own invoices, its head as a
// card of caption and value beside the head grid, its memo and its items.

#include "framework/tervixformdevexunit.h"
#include "ui_frm_szamlamegtekintes.h"

#include <QString>
#include <QStringList>

class QTableWidget;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace SzamlaMegtekintes {

// The visible columns of the view's current row as "caption=value" lines
// (the whole text of a memo); none when the view's data set has no data.
QStringList KartyaSorok(const TcxGridDBTableView* View);
// The card: cleared, one read-only row per line, captioned with the name.
void KartyaSorokListabol(const QStringList& Sorok, QTableWidget* Kartya);
void KartyaGridSorbol(const TcxGridDBTableView* View, QTableWidget* Kartya);
void SzamlaMegtekintes(const QString& Szamlaszam);

}  // namespace SzamlaMegtekintes

class Tfrm_SzamlaMegtekintes : public TTervixDevExForm, public Ui::Tfrm_SzamlaMegtekintes {
    Q_OBJECT
public:
    explicit Tfrm_SzamlaMegtekintes(QObject* AOwner = nullptr);
    ~Tfrm_SzamlaMegtekintes() override;

    TTervixQuery *q_fej, *q_tetel;
    TDataSource *ds_fej, *ds_tetel;
    TcxGridDBTableView *tv_fej, *tv_tetel;

    // Raises "Az adott számla ("%s") nem található!" for an unknown number.
    void Prepare(const QString& Szamlaszam);
};
