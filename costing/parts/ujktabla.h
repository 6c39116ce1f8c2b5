#pragma once
// "Kötészeti anyag": the editor of the current board item row. What it
// shows is decided once, on show, by the row's type; the caller posts the
// row on OK and cancels it otherwise.

#include "framework/tervixformdevexunit.h"
#include "ui_ujktabla.h"

#include <memory>

class QCheckBox;
class QLabel;
class TDataSet;
class TDataSource;

class TUjKTablaForm : public TTervixDevExForm, public Ui::TUjKTablaForm {
    Q_OBJECT
public:
    explicit TUjKTablaForm(QObject* AOwner = nullptr);
    ~TUjKTablaForm() override;

    // The row (in insert or edit state) and the calculation it belongs to.
    void SetKTabla(TDataSet* KTabla, TDataSet* Munka);
    // Shows and hides the items by the row's type.
    void Megjelenites();
    // "Hozott anyag" and "Optimális ívméret".
    void HozottAnyagClick();
    void OptimalisClick();
    // "Cikkek": the stock article picker preset with the row's article; the
    // choice fills the row.
    void CikkekClick();

private:
    void Jelolo(QCheckBox* Jelolo, const char* Mezo);
    TDataSource* dsKTabla;
    TDataSet* FMunka = nullptr;
};

namespace UjKTabla {
// The row editor on the current row; true on OK.
bool KTablaSzerkesztes(TDataSet* KTabla, TDataSet* Munka);
}  // namespace UjKTabla
