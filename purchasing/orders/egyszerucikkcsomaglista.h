#pragma once
// The usable packages of one article with quantity, store and location.

#include "framework/tervixformdevexunit.h"
#include "ui_egyszerucikkcsomaglista.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_EgyszeruCikkCsomagLista : public TTervixDevExForm, public Ui::Tfrm_EgyszeruCikkCsomagLista {
    Q_OBJECT
public:
    explicit Tfrm_EgyszeruCikkCsomagLista(QObject* AOwner = nullptr);
    ~Tfrm_EgyszeruCikkCsomagLista() override;

    TTervixQuery* qCsomagok;
    TDataSource* dsCsomagok;
    TcxGridDBTableView* tvCsomagok;

    // The article's number and name, then its packages.
    void Betoltes(int aCikk_Kod);
};

namespace EgyszeruCikkCsomagLista {

void EgyszeruCikkCsomagLista_Megnyitas(int aCikk_Kod);

}  // namespace EgyszeruCikkCsomagLista
