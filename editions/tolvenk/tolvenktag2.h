#pragma once

// "Beállítás": the quantities, allowances, plates, mounting and imposition
// sketch of a Tolvenk part.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenktag2.h"

class TDataSet;
class TDataSource;

class TTag2Form : public TTervixDevExForm, public Ui::TTag2Form {
    Q_OBJECT
public:
    explicit TTag2Form(QObject* AOwner = nullptr);
    ~TTag2Form() override;

    TDataSource* Source;
    TDataSet* Gepek = nullptr;  // the machine list (kod, sw) of the data form

    // The sketch's name and the units of the allowances.
    void Betoltes();
    // "1 db/pld".
    void EgyDbPld();
    void VazlatValasztas();
    void VazlatTorles();

protected:
    void DoShow() override;

private:
    void Szerkesztes();
};

namespace TolvenkTag2 {

// The dialog on the part in Tag (in edit state); Adatok enables the data
// group. True on OK; the caller posts or cancels the part.
bool TagBeallitas(TDataSet* Tag, bool Adatok, TDataSet* Gepek = nullptr);

}  // namespace TolvenkTag2
