#pragma once
// Many records in one grid with their custom fields as columns: each posted
// row writes that record's values; read-only, the same rows in the program's
// data set window.

#include "framework/tervixformdevexunit.h"

#include <QString>
#include <QStringList>

class QMenu;
class QToolButton;
class TButton;
class TDataSource;
class TLayoutControl;
class TTervix_Egyeni_Mezok_Szerkeszto_DataSet;
struct TTVEPropLeiro;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_EgyeniMezok_Tobbszoros_Editor : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Tobbszoros_Editor(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Tobbszoros_Editor() override;

    void b_frissitClick();
    void b_mentesClick();
    void b_cancelClick();
    void cxButton3Click();
    void dsoDataChange();
    // False when the user keeps a pending edit.
    bool ModositasElvetese();
    void GombokAllapota();
    // The check list of a multi-list cell of the focused row and column.
    void TobbszorosValasztas(const QString& aMezoNev);
    void ListaMenuKattintas(int aIndex);
    void ListaSzerkesztes(const TTVEPropLeiro& aLeiro);

    TTervix_Egyeni_Mezok_Szerkeszto_DataSet* FDS;
    bool FSzerkesztheto = false;
    bool FElso = true;
    TLayoutControl* dxLayoutControl1;
    TDataSource* dso;
    TcxGrid* g;
    TcxGridDBTableView* gv;
    TButton *b_mentes, *b_cancel, *cxButton3, *b_frissit;
    QToolButton* b_listak;
    QMenu* p_listak;

protected:
    void Activate() override;
    bool CloseQuery() override;
};

namespace frmEgyeniMezokTobbszoros {

void EgyeniMezokTobbszorosSzerkesztes(const QString& aCim, const QString& aGridNev, const QString& aTabla,
                                      const QStringList& aMezok, const QString& aKulcsTabla, const QString& aKulcsMezo,
                                      bool aSzerkesztheto);

}  // namespace frmEgyeniMezokTobbszoros
