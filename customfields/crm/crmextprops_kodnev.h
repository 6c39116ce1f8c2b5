#pragma once
// The code list of one CRM list property: new entries, renaming, deleting
// unused entries, reordering, and moving an entry with every value that
// uses it to another multiple-choice property; the dialog that picks that
// property.

#include "customfields/crm/crmextprops_shared.h"
#include "framework/tervixformdevexunit.h"

class QCheckBox;
class QLabel;
class QMenu;
class TButton;
class TDataSource;
class TLayoutControl;
class TLayoutItem;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

class Tfrm_CRMExtProps_KodNev : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_KodNev(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_KodNev() override;

    void SetPropLeiro(const CRMExtProps_Shared::TTVEPropLeiro& aLeiro);
    const CRMExtProps_Shared::TTVEPropLeiro& PropLeiro() const { return FPropLeiro; }

    void Frissites(int aKod);
    bool AktualisTetelMegnyitasa();
    // Direction -2 front, -1 up, +1 down, +2 end; a move past either end writes nothing.
    void Mozgatas(int aIrany);
    void SorrendNullazas();

    void b_frissitClick() { Frissites(-1); }
    void b_ujClick();
    void b_modClick();
    void b_torolClick();
    void bbtn_eloreClick() { Mozgatas(-2); }
    void BitBtn5Click() { Mozgatas(-1); }
    void bbtn_leClick() { Mozgatas(1); }
    void bbtn_hatraClick() { Mozgatas(2); }
    void b_bezarClick();
    void V1Click();

    TLayoutControl* dxLayoutControl1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TTervixQuery* ql;
    TTervixQuery* tl;
    TDataSource* dso_ql;
    QMenu* p_spec;
    QAction* V1;
    TButton *b_frissit, *b_uj, *b_mod, *b_torol, *bbtn_elore, *bbtn_fel, *bbtn_le, *bbtn_hatra, *b_bezar;
    TLayoutItem *lc_bbtn_elore, *lc_bbtn_fel, *lc_bbtn_le, *lc_bbtn_hatra;

private:
    CRMExtProps_Shared::TTVEPropLeiro FPropLeiro;
};

class Tfrm_CRMUjTulajdonsagValasztasMozgatashoz : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMUjTulajdonsagValasztasMozgatashoz(QObject* AOwner = nullptr);
    ~Tfrm_CRMUjTulajdonsagValasztasMozgatashoz() override;

    void SzuresBeallitasa(bool aKategoriaResz);
    void c_sajattablaClick() { SzuresBeallitasa(true); }
    void c_kategClick() { SzuresBeallitasa(false); }
    void d_kategClick() { SzuresBeallitasa(false); }
    void TervixAlapButton1Click();

    int FRegi = 0;
    QString FTabla;
    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q;
    TTervixQuery* q_kateg;
    TDataSource* dso_q;
    TDataSource* dso_kateg;
    QCheckBox* c_sajattabla;
    QCheckBox* c_kateg;
    TcxLookupComboBox* d_kateg;
    TcxLookupComboBox* d_tul;
    QLabel* l_tabla;
    QLabel* l_kateg;
    TButton *TervixAlapButton1, *b_megsem;

private:
    void Cimkek();
};

// Opens the code-list window of the property; with aMozgatasMenu the grid
// offers moving an entry to another property.
void CRMKodNevSzerkesztes(const CRMExtProps_Shared::TTVEPropLeiro& aLeiro, bool aMozgatasMenu);
// Picks the multiple-choice property an entry of property ioKod moves to.
bool CRMUjTulajdonsagValasztas(int& ioKod);
