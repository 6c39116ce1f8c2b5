#pragma once
// One effort line of a project ("Ráfordítás"); the caller points the data
// source at its effort data set and posts on OK.

#include "framework/tervixformdevexunit.h"
#include "ui_prj_raforditas.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBCurrencyEdit;
class TcxDBLookupComboBox;
class TcxDBMemo;

class Tprj_raforditasForm : public TTervixDevExForm, public Ui::Tprj_raforditasForm {
    Q_OBJECT
public:
    explicit Tprj_raforditasForm(QObject* AOwner = nullptr);
    ~Tprj_raforditasForm() override;

    TDataSource* dsRaforditas;
    TTervixQuery* qProofcikk;
    TDataSource* dsProofcikk;

    // Leaving "Megnevezés:": the chosen article's price replaces the unit price.
    void ProofExit();
};
