#pragma once
// The re-coding of a saved invoice's item ("Módosítás"): its job bag,
// accounting code, item type and product category (outgoing), or its job
// bag, accounting code, cost centre, topic and CsK code (incoming). The
// dialogs edit the row their caller put into edit; the caller posts it on
// OK and cancels it otherwise.

#include "framework/tervixformdevexunit.h"
#include "ui_bszamalmodos.h"
#include "ui_szamalmodos.h"

class TDataSource;
class TDataSet;
class TTervixQuery;

class TSzamalModosForm : public TTervixDevExForm, public Ui::TSzamalModosForm {
    Q_OBJECT
public:
    explicit TSzamalModosForm(QObject* AOwner = nullptr);
    ~TSzamalModosForm() override;
    // The item row (in edit) the dialog shows.
    void Megnyitas(TDataSet* Tetel);
    void btnKontirClick();
    TDataSource* dsTetel = nullptr;
    TTervixQuery* Termekkategoriak = nullptr;
};

class TBszamalModosForm : public TTervixDevExForm, public Ui::TBszamalModosForm {
    Q_OBJECT
public:
    explicit TBszamalModosForm(QObject* AOwner = nullptr);
    ~TBszamalModosForm() override;
    void Megnyitas(TDataSet* Tetel);
    void btnKhkodClick();
    void btnKtghelyClick();
    void btnTemaClick();
    TDataSource* dsTetel = nullptr;
};
