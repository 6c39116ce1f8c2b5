#pragma once
// The pallet dictionary ("Raklapok"): the pallet kinds with their sizes,
// weights, prices and stock articles, and the boxes of each box kind that
// fit on a layer of the current kind.

#include "framework/tervixformdevexunit.h"
#include "ui_frmraklapok.h"

class TTervixQuery;
class TcxGridDBTableView;

class TRaklapSzotar : public TTervixDevExForm, public Ui::TRaklapSzotar {
    Q_OBJECT
public:
    explicit TRaklapSzotar(QObject* AOwner = nullptr);
    ~TRaklapSzotar() override;

    void btnUjSorClick();
    void btnTorolClick();
    void btnCikkBeallitasClick();
    void btnCikkTorlesClick();
    void btnKivalasztClick();
    void btnMegsemClick();

    TTervixQuery* eqData = nullptr;
    TTervixQuery* Dobozraklapon = nullptr;
    TcxGridDBTableView *tvRaklapok = nullptr, *tvDobozok = nullptr;

private:
    void Frissites(int Kod);
    void CikkBeallitas(int Cikk);
};

namespace frmRaklapok {
// Opens the dictionary for maintenance, then refreshes the shared lists.
void RaklapSzotarMegnyitas();
}  // namespace frmRaklapok
