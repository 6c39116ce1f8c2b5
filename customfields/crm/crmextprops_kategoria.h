#pragma once
// The CRM categories of one bound table (switched through a menu of the
// bound tables): new, rename, delete unused, reorder; and the dialog of one
// category's name and bound table.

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

class Tfrm_CRMExtProps_Kategoria : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Kategoria(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Kategoria() override;

    void TablaMenuBeallitasa(const QString& aTabla);
    void TablaValasztas(const QString& aTabla, bool& oElfogad);
    void Frissites(int aKod);
    bool AktualisTetelMegnyitasa();
    // Direction -2 front, -1 up, +1 down, +2 end; a move past either end writes nothing.
    void Mozgatas(int aIrany);
    void b_kapcstablaClick();
    void b_frissitClick() { Frissites(-1); }
    void b_ujClick();
    void b_modClick();
    void b_torlesClick();
    void b_eloreClick() { Mozgatas(-2); }
    void b_felClick() { Mozgatas(-1); }
    void b_leClick() { Mozgatas(1); }
    void b_hatraClick() { Mozgatas(2); }
    void b_bezarClick();

    QString FTabla;
    TLayoutControl* dxLayoutControl1;
    TTervixQuery* ql;
    TTervixQuery* tl;
    TDataSource* dso_ql;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QMenu* pop_Tabla;
    TButton *b_kapcstabla, *b_frissit, *b_uj, *b_mod, *b_torles, *b_elore, *b_fel, *b_le, *b_hatra, *b_bezar;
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
