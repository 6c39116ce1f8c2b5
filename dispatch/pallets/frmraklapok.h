#pragma once
// The pallet dictionary ("Raklapok"): the pallet kinds with their sizes,
// weights, prices and stock articles, and the boxes of each box kind that
// fit on a layer of the current kind.

#include "framework/tervixformdevexunit.h"
#include "ui_frmraklapok.h"

#include <QString>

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
// Deletes a pallet kind or a box (Tabla, its column Oszlop in the boxes on
// pallet kinds) with those rows after the question; refused with Hasznalt
// when a work's box setting uses it. True when deleted.
bool SzotarSorTorles(const QString& Tabla, const QString& Oszlop, int Kod, const QString& Hasznalt);
// Opens the dictionary for maintenance, then refreshes the shared lists.
void RaklapSzotarMegnyitas();
}  // namespace frmRaklapok
