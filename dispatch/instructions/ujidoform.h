#pragma once
// "Módosítás": the quick edit of one dispatch instruction's deadline, time,
// loading, delivering side and carrier, for the dispatch lists that are not
// fully editable.

#include "framework/tervixformdevexunit.h"
#include "ui_ujidoform.h"

class TDataSource;
class TTervixQuery;

class TUjIdoForm : public TTervixDevExForm, public Ui::TUjIdoForm {
    Q_OBJECT
public:
    explicit TUjIdoForm(QObject* AOwner = nullptr);
    ~TUjIdoForm() override;

    TTervixQuery* udDiszpo;   // "select * from szallit where kod = :kod"
    TDataSource* dsDiszpo;

    // "Most": the deadline is now; "+30 perc": half an hour later.
    void btnMostClick();
    void btnPlusz30Click();

protected:
    void DoShow() override;
};

namespace UjIdo {

// The quick edit of the instruction Kod; true when it was saved. A vanished
// row gives "A diszpo nem található!" and false.
bool DiszpoIdoModositas(int Kod);

}  // namespace UjIdo
