#pragma once
// Incoming subcontractor deliveries: the window of one delivery
// ("Beszállítás") with its lines, the deletion of a delivery with all its
// effects, and the sheets of its pallets.

#include "framework/tervixformdevexunit.h"
#include "ui_beszallitasinfo.h"

#include <QList>
#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TBeszallitasInfoForm : public TTervixDevExForm, public Ui::TBeszallitasInfoForm {
    Q_OBJECT
public:
    explicit TBeszallitasInfoForm(QObject* AOwner = nullptr);
    ~TBeszallitasInfoForm() override;

    TTervixQuery *SQL, *AlSQL;
    TDataSource *DataSource1, *DataSource2;
    TcxGridDBTableView* tvSorok;
    bool FToroltuk = false;

    // Both queries on the delivery; false when there is none.
    bool Megnyitas(int Szam);
    void btnTorlesClick();
    void btnPalettaClick();
};

namespace BeszallitasInfo {

// Shows the delivery modally; true when the user deleted it there.
// "A beszállítás nem található!" and false for a number without one.
bool Beszallitas_Megnyitas(int Szam);

// What a deletion found.
enum class TTorlesEredmeny { Torolve, Nincs, MarTorolt };

// Deletes delivery Szam in one transaction: every line lowers its order's
// arrived quantity by the line's exact quantity (an order in state 30 that
// is then short falls back to 20) and its dispatch instruction's done
// quantity (never below 0; a done instruction that is short again is
// reopened), the partner's EUR pallets are booked back, and the delivery is
// marked deleted. Errors are raised and change nothing.
TTorlesEredmeny BeszallitasTorles(int Szam);

// One pallet sheet: the line (by position), its text "total/number" and
// the fields it prints.
struct TPalettaLap {
    int Sor = 0;
    QString Szam;   // "3/3", "3/2" ... or "0/0"
    QString Nev, Memo, Terulet;
};
// The sheets of a delivery: Darab per line when it is 1 or more, else the
// first line's pallets; one sheet "0/0" per line when that is 0 too.
QList<TPalettaLap> PalettaLapok(int Szam, int Darab);

}  // namespace BeszallitasInfo
