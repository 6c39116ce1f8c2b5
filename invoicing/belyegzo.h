#pragma once
// "Bélyegző": the stamp articles' catalogue, kept here and picked from for
// an invoice line (the chosen article stays the query's current row).

#include "framework/tervixformdevexunit.h"
#include "ui_belyegzo.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TBelyegzoForm : public TTervixDevExForm, public Ui::TBelyegzoForm {
    Q_OBJECT
public:
    explicit TBelyegzoForm(QObject* AOwner = nullptr);
    ~TBelyegzoForm() override;

    TTervixQuery* Belyegzo = nullptr;
    TDataSource* dsBelyegzo = nullptr;
    TcxGridDBTableView* tvBelyegzo = nullptr;

    void FormShow();
    // The article of exactly that number becomes current; otherwise nothing moves.
    void Kereses(const QString& Kod);
    void UjCikkClick();
    void TorlesClick();
};
