#pragma once
// The screen colour list of a part: its szitatag rows with the partner
// ink's Pantone swatch and the row buttons through the ink dialog. The
// screen, box and envelope editors place it into their windows; each
// action on the rows is written in one transaction.

#include "costing/parts/ujszitatag.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

class TcxGridDBColumn;
class TcxGridDBTableView;
class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
namespace Ui {
class TSzitaPanel;
}

namespace SzitaPanel {

// The ink kind the panel hands to the ink dialog in an installation.
UjSzitatag::TSzitatagtipus PanelTipus(const TNyomdaProfil& Profil);
// The swatch of a Pantone code; invalid for an unknown code.
QColor SzinMinta(const QString& Pantone);

}  // namespace SzitaPanel

class TSzitaPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSzitaPanel(QWidget* Parent = nullptr);
    ~TSzitaPanel() override;

    TTervixQuery* qSzitatag;
    TDataSource* dsSzitatag;
    TcxGridDBTableView* tvSzitatag;
    TcxGridDBColumn *colSzin1, *colSzin2, *colGepnev, *colNev, *colMegjegyzes, *colX, *colY, *colSzin;

    // The kind handed to the ink dialog (the installation's by default).
    UjSzitatag::TSzitatagtipus Tipus;
    // The partner of the calculation, for the partner inks.
    std::function<int()> Partner;

    // Reopens the rows of the part.
    void Betoltes(int Tagkod);
    int Tagkod() const { return FTagkod; }
    void Bezaras();
    void SetEnabled(bool Value);

    void UjClick();
    // With rows the current one through the ink dialog, else a new one.
    void ModositClick();
    // A copy of the current row, opened with "Módosít"; nothing without rows.
    void MasolClick();
    void TorolClick();

private:
    void Szerkesztes(bool Uj);
    int FTagkod = -1;
    std::unique_ptr<Ui::TSzitaPanel> FUi;
};
