#pragma once
// Pallets from a list ("Paletta létrehozás"): the piece count of each pallet
// typed or pasted a line each, then created over the pallet editor.

#include "framework/tervixformdevexunit.h"
#include "ui_ujraklaplistabolform.h"

#include <QList>

class TClientDataSet;
class TDataSource;
class TUjRaklapcimkeForm;
class TcxGridDBTableView;

class TUjRaklapListabolForm : public TTervixDevExForm, public Ui::TUjRaklapListabolForm {
    Q_OBJECT
public:
    explicit TUjRaklapListabolForm(QObject* AOwner = nullptr);
    ~TUjRaklapListabolForm() override;

    // "Felvesz": a row for each line of "Import" whose digits give a count above 0.
    void btnFelveszClick();
    // "Létrehoz" / "Létrehoz és nyomtat": after the question, a pallet a row.
    bool Letrehozas(bool Nyomtat);
    // The rows' piece counts in list order.
    QList<int> Darabok();

    TClientDataSet* mdLista = nullptr;
    TDataSource* dsLista = nullptr;
    TcxGridDBTableView* tvLista = nullptr;
    TUjRaklapcimkeForm* FSzerkeszto = nullptr;
};
