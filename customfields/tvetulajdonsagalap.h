#pragma once
// The bodies of the property windows shared by the custom fields and the
// CRM properties: the property list with its category filter, the dialog of
// one property and the window of the records that use a property.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/layoutcontrol.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>

class QCheckBox;
class TButton;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxMemo;
class TcxTextEdit;

// A fixed-list lookup combo named aNev over aForras, keyed by aKulcs, showing nev.
TcxLookupComboBox* ListaLookup(const char* aNev, TDataSource* aForras, const QString& aKulcs);
// The key of a lookup combo's choice; invalid for none (or an empty text).
QVariant LookupErtek(const TcxLookupComboBox* aCombo);

// What the property lists of the families differ in.
struct TTulajdonsagListaCsalad {
    const char* AblakNev;
    QString Felirat;
    QSize Meret;
    QString TulajdonsagTabla;
    QString KategoriaTabla;   // the filter's categories of one bound table
    // The deletion of a property: its values, its code list, the icon flags of the question.
    QString AdatTabla, KodNevTabla;
    int KerdesIkon;
    const char *RacsNev, *NezetNev;
    QString RacsKeret;   // a frame so titled around the grid (empty: none)
    QList<QPair<QString, QString>> Oszlopok;   // field, caption
    const char* KategoriaGombNev;
    const char* FrissitesGombNev;
    const char* ListaGombNev;
    const char* HasznalatGombNev;   // "Használat?" (nullptr: none)
    std::array<const char*, 4> MozgatoGombNevek;   // front, up, down, end
};

// The properties of the families' bound tables, filtered by category: new,
// edit, delete unused, the code list of a list property, reordering. Which
// rows are listed, how a property is edited and where it is in use is the
// family's.
class TTulajdonsagListaAlap : public TTervixDevExForm {
public:
    ~TTulajdonsagListaAlap() override;

    // Re-reads the list keeping the current row, then locates aKod (-1: none).
    void Frissites(int aKod);
    // Opens the current row in q_props; with an empty list the message instead.
    bool AktualisTetelMegnyitasa();
    // Direction -2 front, -1 up, +1 down, +2 end; a move past either end writes nothing.
    void Mozgatas(int aIrany);
    void b_ujClick();
    void b_modClick();
    void b_torolClick();
    void ListaErtekei();
    void HasznalatMegtekintese();
    // A double click: "Módosítás" on a row, "Új" on an empty list.
    void DuplaKattintas();
    // "Lista értékei" is enabled on a list property.
    void GombokAllapota();

    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q_kateg;
    TTervixQuery* ql;
    TTervixQuery* q_props;
    TDataSource* dso_kateg;
    TDataSource* dso_ql;
    TcxLookupComboBox* dbluc_kateg;
    TButton *b_uj, *b_mod, *b_torol, *b_bezar;

protected:
    TTulajdonsagListaAlap(QObject* AOwner, const TTulajdonsagListaCsalad& aCsalad);

    // The list query's text and parameters for the filter set.
    virtual void ListaLekerdezes() = 0;
    // Before the first opening, with the text set: persistent fields.
    virtual void MezokElokeszitese() {}
    virtual bool ListaTipus(const QString& aTipus) const = 0;
    // The code list of the current row's property.
    virtual void KodNevSzerkesztes() = 0;
    // The property dialog over q_props (appended for aUj); ioKod gets the new key.
    virtual bool Szerkesztes(bool aUj, int& ioKod) = 0;
    // After the property dialog closed.
    virtual void SzerkesztesUtan() {}
    virtual void Hasznalat(int aKod) = 0;
    // The "..": the categories of the bound table.
    virtual void Kategoriak() = 0;
    // The moves act (and their buttons are enabled) only when true.
    virtual bool Rendezheto() const { return true; }

    int AktualisKod() const;
    // The category chosen in the filter, 0 for none.
    int KategoriaKod() const;

    TLayoutGroup* FSzuro;   // the filter row; the category part is in it
    QCheckBox* FKategoriaJelolo;
    TButton* FKategoriaGomb;
    TButton* FFrissitesGomb;
    TcxGrid* FRacs;
    TcxGridDBTableView* FNezet;
    TButton* FListaGomb;
    TLayoutItem* FListaElem;
    TButton* FHasznalatGomb = nullptr;
    std::array<TButton*, 4> FMozgatoGombok;
    std::array<TLayoutItem*, 4> FMozgatoElemek;

private:
    TTulajdonsagListaCsalad FCsalad;
};

// What the property dialogs of the families differ in.
struct TTulajdonsagAblakCsalad {
    const char* AblakNev;
    QSize Meret;
    QString KategoriaTabla;
    const char* TipusNev;   // the type combo: its name and key field
    QString TipusKulcs;
    const char* KategoriaNev;
    QString KategoriaKeret;   // a frame so titled around the category (empty: none)
    const char* KategoriaGombNev;
    const char* OkNev;
    const char* MegsemNev;
};

// The dialog of one property over a row in edit or appended: name, type,
// description, category, mandatory. Which types there are, when a type may
// change and which further fields the row has is the family's.
class TTulajdonsagAblakAlap : public TTervixDevExForm {
public:
    ~TTulajdonsagAblakAlap() override;

    // The row's name, description and mandatory flag into the controls.
    virtual void Kitoltes();
    // Checks the controls and posts the row, then closes with OK; false (with
    // the message shown) when refused.
    bool Elfogadas();
    // Re-reads the categories of FTabla.
    void KategoriakMegnyitasa();
    // Fills the dialog for the row of aQuery (appended with the defaults for
    // aUj, else put in edit) and shows it; every pending change of the row is
    // dropped afterwards. oKod gets the row's key on OK.
    bool Futtatas(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria);

    int FTetelKod = 0;
    QString FTabla;
    QString FRegiTipus;
    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q_kateg;
    TDataSource *dso_tipus, *dso_kateg;
    TcxTextEdit* e_nev;
    TcxMemo* m_leiras;
    QCheckBox* cb_kotelezo;

protected:
    TTulajdonsagAblakAlap(QObject* AOwner, const TTulajdonsagAblakCsalad& aCsalad);

    bool Beszurt() const;
    // The new row's fields beyond the shared defaults.
    virtual void UjRekord(TDataSet*) {}
    // The bound table of the row's category.
    virtual QString KategoriaTablaja(const QString& aKategoria) = 0;
    // The controls for the row, before it is put in edit.
    virtual void Elokeszites(bool aUj) = 0;
    virtual bool TipusErvenyes(const QString& aTipus) = 0;
    // The type of a stored row changes to aTipus: false (told) when it may not.
    virtual bool TipusValtas(const QString& aTipus) = 0;
    // The controls' further fields into the row.
    virtual void TovabbiMezok() {}

    TDataSet* FRekord = nullptr;
    TcxLookupComboBox* FTipus;
    TcxLookupComboBox* FKategoria;
    TButton* FKategoriaGomb;
    TLayoutGroup* FKategoriaCsoport;   // holds the category and its button
    TLayoutGroup* FGombSor;
    TButton* FOk;
    TButton* FMegsem;
};

// The records that use a property: a read-only list and "Bezárás".
class TKotesAblakAlap : public TTervixDevExForm {
public:
    ~TKotesAblakAlap() override;

    TLayoutControl* dxLayoutControl1;
    TTervixQuery* q;
    TDataSource* dso_q;
    TcxGrid* g;
    TcxGridDBTableView* gv;

protected:
    TKotesAblakAlap(QObject* AOwner, const char* aAblakNev, const char* aBezarasNev);

    TButton* FBezaras;
};
