#pragma once
// The bulk reading of reel barcodes: typed or scanned into a memo, or taken
// from the offline scanner's files; each line checked (12 to 18 digits, the
// reel code its first 12, the weight characters 9 to 12), duplicates of a
// reel code removed with a red flash and a beep, the weights totalled. On
// OK the checked reels go back in reading order.

#include "framework/tervixformdevexunit.h"
#include "ui_tekercsekcsoportosbeolvasasa.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QTimer;
class TClientDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
class TcxVODMButtonEdit;

class Tfrm_TekercsekCsoportosBeolvasasa : public TTervixDevExForm, public Ui::Tfrm_TekercsekCsoportosBeolvasasa {
    Q_OBJECT
public:
    explicit Tfrm_TekercsekCsoportosBeolvasasa(QObject* AOwner = nullptr);
    ~Tfrm_TekercsekCsoportosBeolvasasa() override;

    // The check of the memo (run 100 ms after its last change and on OK).
    void Ellenorzes();
    void btnOKClick();

    TcxGridDBTableView* tvTekercsek = nullptr;
    TClientDataSet* mTekercsek = nullptr;   // teljes_vonalkod, vonalkod, suly
    TDataSource* dsTekercsek = nullptr;
    TcxVODMButtonEdit* edOfflineMappa = nullptr;
    QTimer* tmEllenorzes = nullptr;
    int Osszeg = 0;
    // Set while the duplicates are shown (the red flash).
    bool Jelzes = false;

private:
    bool FIrasban = false;
};

namespace TekercsekCsoportosBeolvasasa {

// Shows the form; on OK the whole barcodes and their weights in reading
// order and true; otherwise empty lists and false.
bool TekercsekBeolvasasa(QStringList& vVonalkodok, QList<int>& vSulyok);

}  // namespace TekercsekCsoportosBeolvasasa
