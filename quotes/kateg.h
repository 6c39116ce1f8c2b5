#pragma once
// "Kategóriák": the job categories with their margins; the category dialog
// ("Kategória") edits one of them.

#include "framework/tervixformdevexunit.h"

#include <QStringList>

#include <memory>

class QComboBox;
class TClientDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxDBMemo;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TTasKategForm;
class TTasKategSzerkesztoForm;
}

// "Kategória": name, group, memo and calculation margin of the category
// row the data source stands on (in edit or insert state).
class TTasKategSzerkesztoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTasKategSzerkesztoForm(QObject* AOwner = nullptr);
    ~TTasKategSzerkesztoForm() override;

    TcxDBTextEdit *edNev, *edFedezet;
    QComboBox* cbCsoport;
    TcxDBMemo* edMemo;
    TButton *btnOK, *btnMegsem;

    // Binds the editors and shows the group as the combo position.
    void Beallitas(TDataSource* Forras);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<Ui::TTasKategSzerkesztoForm> FUi;
    TDataSource* FForras = nullptr;
};

class TTasKategForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTasKategForm(QObject* AOwner = nullptr);
    ~TTasKategForm() override;

    TTervixQuery* qKateg;
    TDataSource* dsKateg;
    TClientDataSet* cdsCsoport;
    TDataSource* dsCsoport;
    TElemzoGrid* ElemzoGrid1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* tvKateg;
    TcxDBMemo* edMemo;
    QWidget* pnlGombok;
    TButton *btnUj, *btnModositas, *btnTorles, *btnOK, *btnMegsem;

    void Megnyitas();
    // "Új kateg." (Tag 0) and "Módosítás" (Tag 1): the category dialog.
    void UjModositasClick(int Tag);
    void TorlesClick();
    void OKClick();
    int Kod() const;

private:
    std::unique_ptr<Ui::TTasKategForm> FUi;
};

namespace Kateg {

// The group names by CSOPORT.
const QStringList& CsoportNevek();
// "Kategóriák"; true on OK with the selected category's KOD.
bool KategoriaValasztas(int& Kod);

}  // namespace Kateg
