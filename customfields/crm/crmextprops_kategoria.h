#pragma once
// The CRM categories of one bound table (switched through a menu of the
// bound tables): new, rename, delete unused, reorder; and the dialog of one
// category's name and bound table.

#include "customfields/tvekodnevalap.h"
#include "framework/tervixformdevexunit.h"

#include <QString>

class QMenu;
class TButton;
class TDataSet;
class TDataSource;
class TLayoutControl;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_CRMExtProps_Kategoria : public TKategoriaAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Kategoria(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Kategoria() override;

    void TablaMenuBeallitasa(const QString& aTabla);
    void TablaValasztas(const QString& aTabla, bool& oElfogad);
    void b_kapcstablaClick();
    void b_torlesClick() { Torles(); }

    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QMenu* pop_Tabla;
    TButton *b_kapcstabla, *b_torles;

protected:
    // The category dialog: name and bound table.
    bool Szerkesztes() override;
    bool Hasznalatban(int aKod) override;
};

class Tfrm_CRMExtProps_Kategoria_Edit : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Kategoria_Edit(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Kategoria_Edit() override;

    void TervixPNGButton1Click();

    TDataSet* FT = nullptr;
    QString FOldTabla;
    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q_kapcs;
    TDataSource* dso_kapcs;
    TcxTextEdit* e_nev;
    TcxLookupComboBox* DBLookupComboBox1;
    TButton *TervixPNGButton1, *b_megsem;
};

void CRMKategoriakSzerkesztese(const QString& aTabla);
bool CRMKategoriaModositas(TDataSet* aKategoria);
