#pragma once
// "Paletta állapot": the state station. The scanner types a pallet label's
// barcode into the barcode field and ends it with Enter; the pallet gets
// the station's state, its data are shown and the destination tells where
// it goes. A pallet of a finished-goods article is first taken into
// finished goods through the silent delivery-note closing, whose failure is
// shown. The station's state is kept in locals.ini, its destination texts
// in the options ("Beállítás").

#include "dispatch/pallets/palettaallomas.h"
#include "framework/tervixformdevexunit.h"
#include "ui_palettaallitoform.h"
#include "ui_palettacsomagbeallitasform.h"

#include <functional>

class TPalettaAllitoForm : public TTervixDevExForm, public Ui::TPalettaAllitoForm {
    Q_OBJECT
public:
    explicit TPalettaAllitoForm(QObject* AOwner = nullptr);
    ~TPalettaAllitoForm() override;

    // The scan of the barcode field.
    void btnOKClick();
    // The destination texts and the state from the options.
    void BeallitasOlvasas();
    int Allapot() const;

    PalettaAllomas::TCelok Celok;
    PalettaAllomas::TBeolvasas Utolso;
    QString Taskaszam;

protected:
    // Shown: the barcode field focused; hidden: the state into locals.ini.
    void DoShow() override;
    void DoHide() override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    void Szin(const char* Stilus);
};

class TPalettaCsomagBeallitasForm : public TTervixDevExForm, public Ui::TPalettaCsomagBeallitasForm {
    Q_OBJECT
public:
    explicit TPalettaCsomagBeallitasForm(QObject* AOwner = nullptr);
    ~TPalettaCsomagBeallitasForm() override;
    // The stored values into the fields, and the eight options from them.
    void Betoltes();
    void Mentes();
};

namespace PalettaAllomas {

// The taking-in of a pallet into finished goods: true when its note was
// stored. The silent delivery-note closing by default.
extern std::function<bool(int Paletta)> KeszaruBevetelProc;

void PalettaAllitoMegnyitas();

}  // namespace PalettaAllomas
