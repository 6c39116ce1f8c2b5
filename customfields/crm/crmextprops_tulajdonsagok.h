#pragma once
// The CRM property definitions: the property list with its filters and
// reordering, the dialog of one property (type-change rules, category and
// bound table) and the window of the records that use a property.

#include "customfields/tvetulajdonsagalap.h"

#include <QString>

class QCheckBox;
class QMenu;
class TButton;
class TDataSource;
class TLayoutItem;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

class Tfrm_CRMExtProps_Tulajdonsagok : public TTulajdonsagListaAlap {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Tulajdonsagok(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Tulajdonsagok() override;

    void Elokeszites();
    void b_frissitClick() { Frissites(-1); }
    void b_hasznClick() { HasznalatMegtekintese(); }
    void bbtn_listaertekClick() { ListaErtekei(); }
    void bbtn_eloreClick() { Mozgatas(-2); }
    void bbtn_felClick() { Mozgatas(-1); }
    void bbtn_leClick() { Mozgatas(1); }
    void bbtn_hatraClick() { Mozgatas(2); }
    void b_bezarClick() { SetModalResult(mrClose); }
    void SpeedButton1Click() { Kategoriak(); }
    // The categories of the chosen table; the chosen category stays when it is still listed.
    void dbluc_tablaClick();
    void qlAfterScroll() { GombokAllapota(); }
    void cxGrid1DBTableView1DblClick() { DuplaKattintas(); }

    QCheckBox* CheckBox1;
    TcxLookupComboBox* dbluc_tabla;
    QCheckBox* CheckBox2;
    TButton* SpeedButton1;
    TButton* b_frissit;
    TTervixQuery* q_kapcstabla;
    TTervixQuery* q_tipus;
    TDataSource *dso_kapcstabla, *dso_props;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TButton *bbtn_listaertek, *b_haszn, *bbtn_elore, *bbtn_fel, *bbtn_le, *bbtn_hatra;
    TLayoutItem *lc_bbtn_listaertek, *lc_bbtn_elore, *lc_bbtn_fel, *lc_bbtn_le, *lc_bbtn_hatra;

protected:
    void ListaLekerdezes() override;
    bool ListaTipus(const QString& aTipus) const override;
    void KodNevSzerkesztes() override;
    bool Szerkesztes(bool aUj, int& ioKod) override;
    void SzerkesztesUtan() override { dbluc_tablaClick(); }
    void Hasznalat(int aKod) override;
    void Kategoriak() override;
    bool Rendezheto() const override;
};

class Tfrm_CRMExtProp_Tulajdonsag : public TTulajdonsagAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProp_Tulajdonsag(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProp_Tulajdonsag() override;

    void TablaBeallitas();
    void TablaValasztas(const QString& aTabla, bool& oElfogad);
    void BitBtn1Click() { Elfogadas(); }
    void SpeedButton1Click();
    void sButton1Click();

    TDataSet*& FTbl;
    TTervixQuery* q_tipus;
    TcxLookupComboBox* dblc_tipus;
    TcxLookupComboBox* dbluc_kateg;
    TButton* SpeedButton1;
    TButton* sButton1;
    QMenu* pop;
    TButton *BitBtn1, *b_megsem;

protected:
    QString KategoriaTablaja(const QString& aKategoria) override;
    void Elokeszites(bool aUj) override;
    bool TipusErvenyes(const QString& aTipus) override;
    bool TipusValtas(const QString& aTipus) override;
};

class Tfrm_CRMExtProps_ShowBindings : public TKotesAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_ShowBindings(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_ShowBindings() override;

    void BitBtn1Click() { SetModalResult(mrClose); }

    TButton* BitBtn1;
};

// A type change that needs no look at stored values: both list types of one
// kind, neither a list type, or a single-choice list made multiple-choice.
bool CRMTipusValtasSzabad(const QString& aRegi, const QString& aUj);

void CRMTulajdonsagokSzerkesztese(const QString& aTabla);
bool CRMTulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria);
void CRMHasznalatMegjelenitese(const QString& aKod);
