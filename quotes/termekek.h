#pragma once
// "Lista árak, kedvezmények": the products with their price bands and
// pricing mode; the list-item and paper-discount sections are kept hidden.

#include "framework/tervixformdevexunit.h"
#include "ui_termekek.h"

#include <memory>

class QGroupBox;
class TDataSource;
class TTervixQuery;
class TcxDBComboBox;
class TcxGrid;
class TcxGridDBTableView;

class TTermekekForm : public TTervixDevExForm, public Ui::TTermekekForm {
    Q_OBJECT
public:
    explicit TTermekekForm(QObject* AOwner = nullptr);
    ~TTermekekForm() override;

    TTervixQuery *qTermekek, *qTermekar, *qListaar, *qPapirsav;
    TDataSource *dsTermekek, *dsTermekar, *dsListaar, *dsPapirsav;
    TcxGridDBTableView *tvTermekek, *tvTermekar, *tvListaar, *tvPapirsav;

    void Megnyitas();
    // "Új sor" (Tag 0) and "Módosítás" (Tag 1): the name in the value dialog.
    void UjSorModositasClick(int Tag);
    void TorlesClick();
    // A copy of the product named "<name> (*)" with the same price bands.
    void MasolasClick();
    void SavTorlesClick();
    void ArkepzesExit();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void SavokNyitasa();
};

namespace Termekek {

// Shows the product window modally.
void TermekekMegnyitas();

}  // namespace Termekek
