#pragma once
// The rewinding passes of a roll part: the part's press prints the first
// pass, its roll-finishing machine and every cost line of a rewinding item
// add one each; the count the editors show on their rewinding button, the
// list "Áttekercselések" with the winding direction of each pass, and the
// button's state.

#include "framework/tervixformdevexunit.h"
#include "ui_attekercseles.h"

#include <QString>
#include <QVector>

#include <memory>

class QAbstractButton;
class QWidget;
class TButton;
class TClientDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

namespace Attekercseles {

// One row of the list: its name and whether its direction is "Páros".
struct TAttekercselesSor {
    QString Nev;
    bool Paros = false;
};

// The rewinding passes of the part: one for its roll-finishing machine,
// one per cost line whose cost item rewinds.
int AttekercselesSzam(int TagKod);
// The press, the roll-finishing machine and the rewinding cost lines in
// order, directions alternating from "Páratlan".
QVector<TAttekercselesSor> AttekercselesSorok(int TagKod);
// Shows the list; the technology code is not used.
void AttekercselesMegjelenites(int TagKod, int TechKod);

// The rewinding button after Szam passes: the picture of the last pass's
// direction (odd: "Páros", image 51; even: "Páratlan", image 52) and
// whether winding modes may be copied (only with an even count).
struct TGombAllapot {
    int Kep = 52;
    bool Paros = false;
    bool MasolasEngedett = true;
};
TGombAllapot GombAllapot(int Szam);
// Counts the part's passes and sets the button's picture, its tooltip and
// the copy button (nullptr: none); returns the count.
int GombFrissites(int TagKod, QAbstractButton* Gomb, QWidget* Masolo = nullptr);

}  // namespace Attekercseles

class TAttekercselesForm : public TTervixDevExForm, public Ui::TAttekercselesForm {
    Q_OBJECT
public:
    explicit TAttekercselesForm(QObject* AOwner = nullptr);
    ~TAttekercselesForm() override;

    // Fills the list with the passes of the part.
    void Betoltes(int TagKod);

    TClientDataSet* Attekercselesek;
    TDataSource* dsAttekercselesek;
    TcxGridDBTableView* tvAttekercselesek;
};
