#pragma once
// One cliché of a set ("Klisé"): its name, remark and the size, ruling and
// photo mark where they differ from the set's.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
namespace Ui {
class TUjSetKliseForm;
}

namespace UjSetKlise {

// A new cliché of the set; true on OK.
bool Uj_Klise(int SetKod);
// "A klisé nem található!" when it is missing; true on OK.
bool Klise_Szerkesztes(int KliseKod);

}  // namespace UjSetKlise

class TUjSetKliseForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjSetKliseForm(QObject* AOwner = nullptr);
    ~TUjSetKliseForm() override;

    TTervixQuery* Klise;
    TDataSource* dsKlise;
    TButton *btnOk, *btnMegsem;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::TUjSetKliseForm> FUi;
};
