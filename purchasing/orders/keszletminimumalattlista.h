#pragma once
// "Készlet minimum vagy nulla alá esik": the projected stock of the
// articles that fall below zero or below their minimum, movement by
// movement, with running sums from SQL.

#include "framework/tervixformdevexunit.h"
#include "purchasing/orders/checkjovo.h"
#include "ui_keszletminimumalattlista.h"

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxTextEdit;

class Tfrm_KeszletMinimumAlattLista : public TTervixDevExForm, public Ui::Tfrm_KeszletMinimumAlattLista {
    Q_OBJECT
public:
    explicit Tfrm_KeszletMinimumAlattLista(QObject* AOwner = nullptr);
    ~Tfrm_KeszletMinimumAlattLista() override;

    TTervixQuery* Lista;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    TElemzoGrid* ElemzoGrid1;

    TKeszletMinimumAlatt_Szuro Szuro() const;
    void ModValtozas();
    // "START": builds the SQL and reopens the list on the same article.
    bool SetSQL();
};

namespace KeszletMinimumAlattLista {

void Lista_Megnyitas();
// Enables the item, captions it and makes it open the list modally.
void Minimum_Alatti_Menupont(QAction* aMenupont);

}  // namespace KeszletMinimumAlattLista
