#pragma once
// "Ajánlat kérések": every subcontractor offer, searched by partner, title or
// offer number, to pick one for a cost line.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
namespace Ui {
class TKeroKeresoForm;
}

class TKeroKeresoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TKeroKeresoForm(QObject* AOwner = nullptr);
    ~TKeroKeresoForm() override;

    TTervixQuery* Lista;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;

    // Reopens the list with the offers whose partner, title or number holds Szoveg.
    void Kereses(const QString& Szoveg);
    void btnOKClick();

private:
    std::unique_ptr<Ui::TKeroKeresoForm> FUi;
};
