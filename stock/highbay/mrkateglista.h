#pragma once
// The location categories ("Magasraktár kategóriák"): name and colour, new
// ones in the grid's new row, copied, recoloured, deleted while no live
// location uses them.

#include "framework/tervixformdevexunit.h"
#include "ui_mrkateglista.h"

class TTervixQuery;
class TcxGridDBTableView;

class TfrmMRKateg_Lista : public TTervixDevExForm, public Ui::TfrmMRKateg_Lista {
    Q_OBJECT
public:
    explicit TfrmMRKateg_Lista(QObject* AOwner = nullptr);
    ~TfrmMRKateg_Lista() override;

    TTervixQuery* qData = nullptr;
    TcxGridDBTableView* tvData = nullptr;

    void Init();
    // The current category; 0 when there is none.
    int SelectedKey() const;
    void GombAllapot();

    void btnMasolClick();
    void btnTorolClick();
    void btnEgyeniSzinClick();
};

namespace MRKategLista {

void MRKategListaMutatasa(QObject* aOwner);
// No live location uses the category; otherwise says so.
bool KategoriaTorolheto(int aKod);
// A stored colour (red in the low byte) as a colour, and back.
QColor SzinbolQColor(int aSzin);
int QColorbolSzin(const QColor& aSzin);

}  // namespace MRKategLista
