#pragma once
// The masters of the custom fields of one bound table: its categories, the
// list of its properties and the form of one property.

#include "customfields/dmegyenimezok.h"
#include "customfields/tvekodnevalap.h"
#include "customfields/tvetulajdonsagalap.h"
#include "framework/tervixformdevexunit.h"

class QCheckBox;
class TClientDataSet;
class TcxLookupComboBox;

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

class Tfrm_EgyeniMezok_Tulajdonsagok : public TTulajdonsagListaAlap {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Tulajdonsagok(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Tulajdonsagok() override;

    // The bound table: its display-slot columns and its categories, the first one chosen.
    void Elokeszites(const QString& aTabla);
    void b_listaClick() { ListaErtekei(); }
    void b_kategClick() { Kategoriak(); }

    QString FKapcsoltTabla;
    TClientDataSet* FTipusok;
    QCheckBox* cb_kateg;
    TcxGrid* g;
    TcxGridDBTableView* gv;
    TButton *b_kateg, *b_lekerdez, *b_lista, *b_elore, *b_fel, *b_le, *b_hatra;

protected:
    void ListaLekerdezes() override;
    void MezokElokeszitese() override;
    bool ListaTipus(const QString& aTipus) const override;
    void KodNevSzerkesztes() override;
    bool Szerkesztes(bool aUj, int& ioKod) override;
    void Hasznalat(int aKod) override;
    void Kategoriak() override;
};

class Tfrm_EgyeniMezok_Tulajdonsag : public TTulajdonsagAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Tulajdonsag(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Tulajdonsag() override;

    // Checks the row and posts it; false (with the message shown) when refused.
    bool bbtn_okClick() { return Elfogadas(); }
    void b_kategClick();

    TDataSet*& FDataSet;
    TClientDataSet* FTipusok;
    TcxLookupComboBox* luc_tipus;
    TcxLookupComboBox* luc_kateg;
    QCheckBox* cb_megj1;
    QCheckBox* cb_megj2;
    TLayoutItem* li_megj1;
    TLayoutItem* li_megj2;
    TButton *b_kateg, *bbtn_ok, *bbtn_cancel;

    void Kitoltes() override;

protected:
    void UjRekord(TDataSet* aRekord) override;
    QString KategoriaTablaja(const QString& aKategoria) override;
    void Elokeszites(bool aUj) override;
    bool TipusErvenyes(const QString& aTipus) override;
    bool TipusValtas(const QString& aTipus) override;
    void TovabbiMezok() override;
};

void KategoriakSzerkesztese(const QString& aTabla);
void TulajdonsagokSzerkesztese(const QString& aTabla);
bool TulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria);
bool KategoriaHasznalatban(const QString& aKod);
