#pragma once
// One cliché of a set ("Klisé"): its name, remark and the size, ruling and
// photo mark where they differ from the set's.

#include "framework/tervixformdevexunit.h"
#include "ui_ujsetklise.h"

#include <memory>

class TDataSource;
class TTervixQuery;

namespace UjSetKlise {

// A new cliché of the set; true on OK.
bool Uj_Klise(int SetKod);
// "A klisé nem található!" when it is missing; true on OK.
bool Klise_Szerkesztes(int KliseKod);

}  // namespace UjSetKlise

class TUjSetKliseForm : public TTervixDevExForm, public Ui::TUjSetKliseForm {
    Q_OBJECT
public:
    explicit TUjSetKliseForm(QObject* AOwner = nullptr);
    ~TUjSetKliseForm() override;

    TTervixQuery* Klise;
    TDataSource* dsKlise;

protected:
    void showEvent(QShowEvent* e) override;
};
