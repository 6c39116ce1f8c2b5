#pragma once
// The list of the stock articles a customer buys under its own article
// numbers and prices ("Vevő cikkei"), as a picker.

#include "framework/tervixformdevexunit.h"
#include "ui_vevokarucikkek.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TVevoKAruCikkekForm : public TTervixDevExForm, public Ui::TVevoKAruCikkekForm {
    Q_OBJECT
public:
    explicit TVevoKAruCikkekForm(QObject* AOwner = nullptr);
    ~TVevoKAruCikkekForm() override;

    TTervixQuery* VevoCikk;
    TDataSource* dsVevoCikk;
    TcxGridDBTableView* tvVevoCikk;

    void Megnyitas(int Partner);
    // OK with a current row.
    void btnOKClick();
    // The stock-item register on the current article; the list then stands
    // on the article chosen there, or on the previous one.
    void btnCikktorzsClick();
};

namespace VevoKAruCikkek {

// The partner's list, modal; true with the chosen row's stock article.
bool VevoKAruCikkek_Valasztas(int& CikkKod, int Partner);

}  // namespace VevoKAruCikkek
