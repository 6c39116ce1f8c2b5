#pragma once
#include "ui_flexoszinpanel.h"
// The ink rows of a flexo or offset roll part (szitatag with the partner
// colour's Pantone code) and the buttons "Új", "Javít" and "Töröl" over the
// ink row dialog. The flexo part editor hosts it.

#include <QWidget>

#include <functional>
#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TFlexoSzinPanel : public QWidget, public Ui::TFlexoSzinPanel {
    Q_OBJECT
public:
    explicit TFlexoSzinPanel(int TechKod, QWidget* Parent = nullptr);
    ~TFlexoSzinPanel() override;

    TTervixQuery* flxSzinek;
    TDataSource* dsFlxSzinek;
    TcxGridDBTableView* tvSzinek;
    Ui::TFlexoSzinPanel& Elemek() { return *this; }

    // The part's press and the calculation's partner, asked at each dialog.
    std::function<int()> GepKod, PartnerKod;

    // Reopens the ink rows of the part (forced).
    void Megnyitas(int Tagkod);
    void Bezaras();
    // "Új" appends a row; "Javít" (and a double click) edits the current
    // one, or appends without rows. The dialog's OK posts the row.
    bool UjClick();
    bool JavitClick();
    // After "Valóban törli a kijelölt sort?".
    bool TorolClick();

private:
    bool Dialogus(bool Uj);
    int FTechKod;
    int FTagkod = -1;
};
