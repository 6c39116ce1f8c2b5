#pragma once
// The CRM property definitions: the property list with its filters and
// reordering, the dialog of one property (type-change rules, category and
// bound table) and the window of the records that use a property.

#include "framework/tervixformdevexunit.h"

#include <QString>

class QCheckBox;
class QMenu;
class TButton;
class TDataSource;
class TLayoutControl;
class TLayoutItem;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxMemo;
class TcxTextEdit;

class Tfrm_CRMExtProps_Tulajdonsagok : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Tulajdonsagok(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Tulajdonsagok() override;

    void Elokeszites();
    void Frissites(int aKod);
    bool AktualisTetelMegnyitasa();
    // Direction -2 front, -1 up, +1 down, +2 end; a move past either end writes nothing.
    void Mozgatas(int aIrany);
    void b_frissitClick() { Frissites(-1); }
    void b_ujClick();
    void b_modClick();
    void b_torolClick();
    void b_hasznClick();
    void bbtn_listaertekClick();
    void bbtn_eloreClick() { Mozgatas(-2); }
    void bbtn_felClick() { Mozgatas(-1); }
    void bbtn_leClick() { Mozgatas(1); }
    void bbtn_hatraClick() { Mozgatas(2); }
    void b_bezarClick();
    void SpeedButton1Click();
    void dbluc_tablaClick();
    void qlAfterScroll();
    void cxGrid1DBTableView1DblClick();

    TLayoutControl* dxLayoutControl1;
    QCheckBox* CheckBox1;
    TcxLookupComboBox* dbluc_tabla;
    QCheckBox* CheckBox2;
    TcxLookupComboBox* dbluc_kateg;
    TButton* SpeedButton1;
    TButton* b_frissit;
    TTervixQuery* q_kapcstabla;
    TTervixQuery* q_kateg;
    TTervixQuery* ql;
    TTervixQuery* q_props;
    TTervixQuery* q_tipus;
    TDataSource *dso_kapcstabla, *dso_kateg, *dso_props;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TButton *b_uj, *b_mod, *b_torol, *bbtn_listaertek, *b_haszn, *bbtn_elore, *bbtn_fel, *bbtn_le, *bbtn_hatra, *b_bezar;
    TLayoutItem *lc_bbtn_listaertek, *lc_bbtn_elore, *lc_bbtn_fel, *lc_bbtn_le, *lc_bbtn_hatra;

private:
    int AktualisKod() const;
};

class Tfrm_CRMExtProp_Tulajdonsag : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProp_Tulajdonsag(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProp_Tulajdonsag() override;

    void TablaBeallitas();
    void TablaValasztas(const QString& aTabla, bool& oElfogad);
    void BitBtn1Click();
    void SpeedButton1Click();
    void sButton1Click();

    TTervixQuery* FTbl = nullptr;
    int FTetelKod = 0;
    QString FTabla;
    QString FRegiTipus;
    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q_tipus;
    TTervixQuery* q_kateg;
    TDataSource *dso_tipus, *dso_kateg;
    TcxTextEdit* e_nev;
    TcxMemo* m_leiras;
    QCheckBox* cb_kotelezo;
    TcxLookupComboBox* dblc_tipus;
    TcxLookupComboBox* dbluc_kateg;
    TButton* SpeedButton1;
    TButton* sButton1;
    QMenu* pop;
    TButton *BitBtn1, *b_megsem;

    // The row's values into the controls.
    void Kitoltes();

private:
    bool Beszurt() const;
};

class Tfrm_CRMExtProps_ShowBindings : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_ShowBindings(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_ShowBindings() override;

    void BitBtn1Click();

    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q;
    TDataSource* dso_q;
    TcxGrid* g;
    TcxGridDBTableView* gv;
    TButton* BitBtn1;
};

// A type change that needs no look at stored values: both list types of one
// kind, neither a list type, or a single-choice list made multiple-choice.
bool CRMTipusValtasSzabad(const QString& aRegi, const QString& aUj);

void CRMTulajdonsagokSzerkesztese(const QString& aTabla);
bool CRMTulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria);
void CRMHasznalatMegjelenitese(const QString& aKod);
