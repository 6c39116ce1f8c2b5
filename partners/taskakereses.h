#pragma once
// The picker of one job bag, quote or quality fault sheet by number and
// optionally by partner ("Táska keresés", "Ajánlat keresés", "Hibalap keresés").

#include "framework/tervixformdevexunit.h"
#include "ui_taskakereses.h"

#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace TipKeres {
struct TParameteresSQL;
}

namespace Taskakereses {

enum TKeresesMod { kmTaska = 1, kmAjanlat = 2, kmHibalap = 3 };

// The list of a mode: rows of the partners whose company contains
// PartnerNev (every partner when empty); Aktiv: open job bags or quotes.
TipKeres::TParameteresSQL KeresesSQL(int KeresesMod, const QString& PartnerNev, bool Aktiv);

// The partner picker on a partner code, assigned by its unit; true on OK
// with the chosen code. Unassigned: nothing happens.
extern std::function<bool(int& PartnerKod)> PartnerValasztoMegnyitasProc;

// Job bag Kod (in: the row to start on, out: the chosen szam).
bool TaskaValasztas(int& Kod, int PartnerKod, bool CsakAktiv);
bool AjanlatValasztas(int& Szam, int PartnerKod);
bool HibalapValasztas(int& Kod, int PartnerKod);

}  // namespace Taskakereses

class TTaskakeresesForm : public TTervixDevExForm, public Ui::TTaskakeresesForm {
    Q_OBJECT
public:
    explicit TTaskakeresesForm(QObject* AOwner = nullptr);
    ~TTaskakeresesForm() override;

    int FPartnerKod = 0;
    int KeresesMod = Taskakereses::kmTaska;
    int FUtolso_Elem_Kod = 0;

    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGridDBTableView* TableView1;

    // Sets the caption and the columns of the mode.
    void ModBeallitas(int AKeresesMod);
    // Rebuilds and reopens the list, staying on the last row shown.
    void Szures();
    void KeresettChange(const QString& Text);
    void PartnerClick();
    void PartnerSzuresKiClick();
    // The chosen row's szam; false without a current row.
    bool Valasztott(int& Szam) const;
};
