#pragma once
// "Kapcsolt cikk": the paired article of the other company of a
// two-company installation, chosen from the articles of the same category
// or made as a copy with the category's next free number.

#include "framework/tervixformdevexunit.h"
#include "ui_ujkapcsoltcikk.h"

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TujKapcsoltCikkForm : public TTervixDevExForm, public Ui::TujKapcsoltCikkForm {
    Q_OBJECT
public:
    explicit TujKapcsoltCikkForm(QObject* AOwner = nullptr);
    ~TujKapcsoltCikkForm() override;

    // The other company: 0 for company 1, otherwise 1.
    static int MasikCegKod();

    TTervixQuery* qCikkek;
    TDataSource* dsCikkek;
    TcxGridDBTableView* tv_cikkek;
    TDataSet* FCikk = nullptr;   // the article whose pair is chosen
    bool FIdegen = false;

    void Megnyitas(TDataSet* aCikk, bool aIdegen, int aKapcsolt_Kod);
    // Asks, then makes the pair; true when it was made (the list then stands on it).
    bool LetrehozasClick();
};

namespace ujKapcsoltCikk {

bool KapcsoltCikkValasztas(int& vKapcsolt_Kod, TDataSet* aCikk, bool aIdegen);

}  // namespace ujKapcsoltCikk
