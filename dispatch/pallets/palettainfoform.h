#pragma once
// "Paletta listázás": pallets searched across instructions and job bags by
// the ticked filters; their states and locks set, their labels printed, the
// pallet file written for the outside pallet system ("Minta CSV") and the
// state station opened.

#include "framework/tervixformdevexunit.h"
#include "ui_palettainfoform.h"

#include <QList>

class QMenu;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TPalettaInfoForm : public TTervixDevExForm, public Ui::TPalettaInfoForm {
    Q_OBJECT
public:
    explicit TPalettaInfoForm(QObject* AOwner = nullptr);
    ~TPalettaInfoForm() override;

    // "START": the search of the ticked filters, ordered by the pallet key.
    void btnStartClick();
    // The focused pallet kept, the list read again.
    void Ujranyitas();
    QList<int> Kijeloltek() const;
    void AllapotBeallitas(int Allapot);
    void Zarolas();
    // The pallet file of the selected pallets into Utvonal; the message shown.
    bool MintaCSV(const QString& Utvonal);

    TTervixQuery* Palettak = nullptr;
    TDataSource* dsPalettak = nullptr;
    TcxGridDBTableView* tvPalettak = nullptr;
    QMenu* mAllapot = nullptr;

private:
    TcxStyle* FSarga = nullptr;
    TcxStyle* FZarolt = nullptr;
    int FDiszpo = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvPalettak_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* Oszlop,
                                       TcxStyle*& S);
    void on_tvPalettak_FocusedRecordChanged(TcxGridDBTableView*, int, int Uj);
    void on_btnNyomtatas_clicked();
    void on_btnMegnez_clicked();
    void on_btnMintaCSV_clicked();

    // The constructor's steps.
    void PalettakRacs();
    void AllapotokEsSzurok();
};

namespace PalettaInfo {
// The list, with a job-bag number ticked, filled and searched at once.
void PalettaInfoMegnyitas(const QString& Taskaszam);
}  // namespace PalettaInfo
