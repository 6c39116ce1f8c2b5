#pragma once
// The code list of one CRM list property: new entries, renaming, deleting
// unused entries, reordering, and moving an entry with every value that
// uses it to another multiple-choice property; the dialog that picks that
// property.

#include "customfields/crm/crmextprops_shared.h"
#include "customfields/tvekodnevalap.h"
#include "framework/tervixformdevexunit.h"

class QCheckBox;
class QLabel;
class TcxLookupComboBox;

class Tfrm_CRMExtProps_KodNev : public TKodNevAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_KodNev(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_KodNev() override;

    void SetPropLeiro(const CRMExtProps_Shared::TTVEPropLeiro& aLeiro);
    const CRMExtProps_Shared::TTVEPropLeiro& PropLeiro() const { return FPropLeiro; }

    void V1Click();

    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    QAction* V1;
    TButton* bbtn_fel;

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
