#pragma once
// "Kategóriák": the job categories with their margins; the category dialog
// ("Kategória") edits one of them.

#include "framework/tervixformdevexunit.h"
#include "ui_kategszerk.h"
#include "ui_kateg.h"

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
class TTasKategSzerkesztoForm : public TTervixDevExForm, public Ui::TTasKategSzerkesztoForm {
    Q_OBJECT
public:
    explicit TTasKategSzerkesztoForm(QObject* AOwner = nullptr);
    ~TTasKategSzerkesztoForm() override;

    // Binds the editors and shows the group as the combo position.
    void Beallitas(TDataSource* Forras);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    TDataSource* FForras = nullptr;
};

class TTasKategForm : public TTervixDevExForm, public Ui::TTasKategForm {
    Q_OBJECT
public:
    explicit TTasKategForm(QObject* AOwner = nullptr);
    ~TTasKategForm() override;

    TTervixQuery* qKateg;
    TDataSource* dsKateg;
    TClientDataSet* cdsCsoport;
    TDataSource* dsCsoport;
    TcxGridDBTableView* tvKateg;

    void Megnyitas();
    // "Új kateg." (Tag 0) and "Módosítás" (Tag 1): the category dialog.
    void UjModositasClick(int Tag);
    void TorlesClick();
    void OKClick();
    int Kod() const;
};

namespace Kateg {

// The group names by CSOPORT.
const QStringList& CsoportNevek();
// "Kategóriák"; true on OK with the selected category's KOD.
bool KategoriaValasztas(int& Kod);

}  // namespace Kateg
