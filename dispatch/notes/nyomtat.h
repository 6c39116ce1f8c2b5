#pragma once
// The print-mode question (screen, printer or nothing) and the routine that
// asks it and previews or prints a banded report, with its log lines.

#include "framework/tervixformdevexunit.h"
#include "ui_nyomtat.h"

class TQuickRep;

class TNyomtatForm : public TTervixDevExForm, public Ui::TNyomtatForm {
    Q_OBJECT
public:
    explicit TNyomtatForm(QObject* AOwner = nullptr);
    ~TNyomtatForm() override;
};

namespace Nyomtat {

// Print modes.
inline constexpr int Megtekintes = 1;   // "Képernyő"
inline constexpr int Nyomtatas = 2;     // "Nyomtató"

// 1 for the screen, 2 for the printer, 0 when cancelled.
int NyomtatasiModKerdes();
// Asks the print mode and previews or prints the report; the caller keeps it.
void RiportMegtekintesVagyNyomtatas(TQuickRep* Report);

}  // namespace Nyomtat
