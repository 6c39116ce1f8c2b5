#pragma once
// One effort line of a project ("Ráfordítás"); the caller points the data
// source at its effort data set and posts on OK.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBCurrencyEdit;
class TcxDBLookupComboBox;
class TcxDBMemo;
namespace Ui {
class Tprj_raforditasForm;
}

class Tprj_raforditasForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tprj_raforditasForm(QObject* AOwner = nullptr);
    ~Tprj_raforditasForm() override;

    TDataSource* dsRaforditas;
    TTervixQuery* qProofcikk;
    TDataSource* dsProofcikk;
    TcxDBLookupComboBox* cmbProof;
    TcxDBCurrencyEdit *edAr, *edDb, *edIdo;
    TcxDBMemo* edMegjegyzes;
    TButton *btnOk, *btnMegsem;

    // Leaving "Megnevezés:": the chosen article's price replaces the unit price.
    void ProofExit();

private:
    std::unique_ptr<Ui::Tprj_raforditasForm> FUi;
};
