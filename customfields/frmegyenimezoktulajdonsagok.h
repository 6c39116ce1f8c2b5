#pragma once
// The masters of the custom fields of one bound table: its categories, the
// list of its properties and the form of one property.

#include "customfields/dmegyenimezok.h"
#include "customfields/tvekodnevalap.h"
#include "framework/tervixformdevexunit.h"

class QCheckBox;
class TClientDataSet;
class TcxLookupComboBox;
class TcxMemo;
class TcxTextEdit;

class Tfrm_EgyeniMezok_Kategoria : public TKategoriaAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Kategoria(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Kategoria() override;

    void b_torolClick() { Torles(); }

    TcxGrid* g;
    TcxGridDBTableView* gv;
    TButton* b_torol;

protected:
    // The name, asked with the row's current name as start value.
    bool Szerkesztes() override;
    bool Hasznalatban(int aKod) override;
};

class Tfrm_EgyeniMezok_Tulajdonsagok : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Tulajdonsagok(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Tulajdonsagok() override;

    void Elokeszites(const QString& aTabla);
    void Frissites(int aKod);
    void Mozgatas(int aIrany);
    void GombokAllapota();
    void b_ujClick();
    void b_modClick();
    void b_torolClick();
    void b_listaClick();
    void b_kategClick();

    QString FKapcsoltTabla;
    TClientDataSet* FTipusok;
    TTervixQuery* q_kateg;
    TTervixQuery* ql;
    TTervixQuery* q_props;
    TDataSource* dso_kateg;
    TDataSource* dso_ql;
    TLayoutControl* dxLayoutControl1;
    QCheckBox* cb_kateg;
    TcxLookupComboBox* dbluc_kateg;
    TcxGrid* g;
    TcxGridDBTableView* gv;
    TButton *b_kateg, *b_lekerdez, *b_uj, *b_mod, *b_torol, *b_lista, *b_elore, *b_fel, *b_le, *b_hatra, *b_bezar;

private:
    int AktualisKod() const;
    bool Ures();
};

class Tfrm_EgyeniMezok_Tulajdonsag : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Tulajdonsag(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Tulajdonsag() override;

    // Checks the row and posts it; false (with the message shown) when refused.
    bool bbtn_okClick();
    void b_kategClick();

    TDataSet* FDataSet = nullptr;
    int FTetelKod = 0;
    bool FUjRekord = false;
    QString FTabla;
    QString FRegiTipus;
    TClientDataSet* FTipusok;
    TTervixQuery* q_kateg;
    TDataSource* dso_tipus;
    TDataSource* dso_kateg;
    TLayoutControl* dxLayoutControl1;
    TcxTextEdit* e_nev;
    TcxLookupComboBox* luc_tipus;
    TcxMemo* m_leiras;
    TcxLookupComboBox* luc_kateg;
    QCheckBox* cb_kotelezo;
    QCheckBox* cb_megj1;
    QCheckBox* cb_megj2;
    TLayoutItem* li_megj1;
    TLayoutItem* li_megj2;
    TButton *b_kateg, *bbtn_ok, *bbtn_cancel;

    void Kitoltes();
};

void KategoriakSzerkesztese(const QString& aTabla);
void TulajdonsagokSzerkesztese(const QString& aTabla);
bool TulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria);
bool KategoriaHasznalatban(const QString& aKod);
