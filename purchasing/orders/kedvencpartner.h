#pragma once
// The logged-on user's own list of partners ("Saját lista"): find by the
// company's first letters, remove, pick.

#include "framework/tervixformdevexunit.h"
#include "ui_kedvencpartner.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TKedvencPartnerForm : public TTervixDevExForm, public Ui::TKedvencPartnerForm {
    Q_OBJECT
public:
    explicit TKedvencPartnerForm(QObject* AOwner = nullptr);
    ~TKedvencPartnerForm() override;

    TTervixQuery* Lista;   // the user's own partners that are not deleted, by company
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;

    void FormCreate();
    void Edit1Change();
    // "Törlés": the current partner leaves the list; an emptied list closes the window.
    void BitBtn3Click();
    // "Választ" and the list's double click.
    void BitBtn1Click();
};

namespace KedvencPartner {

// The window for the logged-on user; Kod the current partner when it closed
// (0 with an empty list). Its modal result: OK from "Választ", yes from
// "OK", cancel otherwise.
int Kedvenc_Partner_Valasztas(int& Kod);

}  // namespace KedvencPartner
