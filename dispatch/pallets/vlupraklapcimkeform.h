#pragma once
// "Paletta címke nyomtatás": the touch-screen front end of an open pallet
// editor. Its digit wheels write the scheme and the quantity to place into
// the editor, which recalculates; the wheels then show the editor's values.

#include "framework/tervixformdevexunit.h"
#include "ui_vlupraklapcimkeform.h"

class TUjRaklapcimkeForm;

class TVlup_RaklapcimkeForm : public TTervixDevExForm, public Ui::TVlup_RaklapcimkeForm {
    Q_OBJECT
public:
    explicit TVlup_RaklapcimkeForm(QObject* AOwner = nullptr);
    ~TVlup_RaklapcimkeForm() override;

    // Over the editor: its templates, values and enabled scheme fields.
    void Csatolas(TUjRaklapcimkeForm* Szerkeszto);
    // The editor's values onto the wheels.
    void Masolas();

private:
    void SemaMezo(const char* Mezo, int Ertek);
    TUjRaklapcimkeForm* FSz = nullptr;
};

namespace UjRaklapcimke {
void ErintokepernyosRaklapcimke(TUjRaklapcimkeForm* Szerkeszto);
}
