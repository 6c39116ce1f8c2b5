#pragma once
// "Kötészeti anyagok": a new board item of the calculation by type and
// binding material; the row editor completes it, OK posts it.

#include "framework/tervixformdevexunit.h"
#include "ui_ktabla1.h"

#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;

class TKTabla1Form : public TTervixDevExForm, public Ui::TKTabla1Form {
    Q_OBJECT
public:
    explicit TKTabla1Form(QObject* AOwner = nullptr);
    ~TKTabla1Form() override;

    // The calculation's board items (open on its code) and its row.
    void SetKTabla(TDataSet* KTabla, TDataSet* Munka);
    TClientDataSet* Tipusok() const { return FTipusok.get(); }
    TTervixQuery* Anyagok() const { return FAnyagok; }
    // The materials of the current type.
    void AnyagFrissites();
    // "OK": a row of the current type and material, through the row
    // editor; true when it was posted.
    bool OKClick();
    // "Cikkek": a row of the current type from a stock article, through the
    // row editor; true when it was posted.
    bool CikkekClick();

private:
    std::unique_ptr<TClientDataSet> FTipusok;
    TTervixQuery* FAnyagok;
    TDataSource *dsTipus, *dsAnyag;
    TDataSet* FKTabla = nullptr;
    TDataSet* FMunka = nullptr;
};
