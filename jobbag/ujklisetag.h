#pragma once
// The patch dialog of a plate ("Klisé patch"): size, and the polymer,
// adhesive and screen where they differ from the plate's.

#include "framework/tervixformdevexunit.h"
#include "ui_ujklisetag.h"

#include <memory>

class TDataSource;
class TTervixQuery;

namespace UjKlisetag {

// A new patch of the plate (Kod -1, then its new code) or the patch Kod;
// true on OK.
bool PatchSzerkesztes(int& Kod, int KliseKod);

}  // namespace UjKlisetag

class TUjKlisetagForm : public TTervixDevExForm, public Ui::TUjKlisetagForm {
    Q_OBJECT
public:
    explicit TUjKlisetagForm(QObject* AOwner = nullptr);
    ~TUjKlisetagForm() override;

    TTervixQuery* Patch;
    TDataSource* dsPatch;
    void ListakNyitas();

private:
    QList<TTervixQuery*> FListak;
};
