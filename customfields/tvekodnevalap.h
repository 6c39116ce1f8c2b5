#pragma once
// The bodies of the list windows shared by the custom fields, the CRM
// properties and the user-defined forms: the code list of a list property
// and the categories of a bound table (the list, new entries, renaming,
// deleting unused entries, reordering).

#include "framework/tervixformdevexunit.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <functional>

class QMenu;
class TButton;
class TDataSource;
class TLayoutControl;
class TLayoutItem;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

// What the code-list windows of the families differ in.
struct TKodNevCsalad {
    const char* AblakNev;   // the window's object name
    QSize Meret;
    QString KodNevTabla;    // the code-list table
    QString SzuloMezo;      // its column (and the value table's) holding the property's code
    QString AdatTabla;      // the value table of the in-use check
    const char* RacsNev;    // grid, its view and the "Tétel fel" button
    const char* NezetNev;
    const char* FelGombNev;
    int KerdesIkon;         // icon flags of the rename question
    // After a new entry or a rename the entries of a property that keeps no
    // order of its own get order 0.
    bool SorrendNullazas = true;
    // Runs a button's action (null: directly).
    void (*Parancs)(const std::function<void()>& aParancs) = nullptr;
};

// The code-list window of one list property: new entries, renaming,
// deleting unused entries, reordering. The reordering buttons sit in layout
// items of their own, enabled as the property's type allows.
class TKodNevAblakAlap : public TTervixDevExForm {
public:
    ~TKodNevAblakAlap() override;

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

    TLayoutControl* dxLayoutControl1;
    TTervixQuery* ql;
    TTervixQuery* tl;
    TDataSource* dso_ql;
    QMenu* p_spec;
    TButton *b_frissit, *b_uj, *b_mod, *b_torol, *bbtn_elore, *bbtn_le, *bbtn_hatra, *b_bezar;
    TLayoutItem *lc_bbtn_elore, *lc_bbtn_fel, *lc_bbtn_le, *lc_bbtn_hatra;

protected:
    TKodNevAblakAlap(QObject* AOwner, const TKodNevCsalad& aCsalad);
    // Title and reordering for the property aKod named aNev.
    void TulajdonsagBeallitasa(int aKod, const QString& aNev, bool aRendezheto);
    int AktualisKod() const;
    int PropKod() const { return FPropKod; }

    TcxGrid* FRacs;
    TcxGridDBTableView* FNezet;
    TButton* FFelGomb;

private:
    void Futtatas(const std::function<void()>& aParancs) const;

    TKodNevCsalad FCsalad;
    int FPropKod = 0;
    bool FRendezheto = false;
};


// What the category windows of the two families differ in.
struct TKategoriaCsalad {
    const char* AblakNev;
    QSize Meret;
    QString KategoriaTabla;
    // The list of the table's categories; the parameter aTablaParam takes the table code.
    QString ListaSql;
    QString TablaParam;
    QList<QPair<QString, QString>> Oszlopok;   // field, caption
    const char* RacsNev;
    const char* NezetNev;
    const char* ElsoGombNev;   // a button before "Frissítés" (nullptr: none)
    QString ElsoGombFelirat;
    const char* TorlesGombNev;
    int KerdesIkon;            // icon flags of the rename question
};

// The categories of one bound table: new, rename, delete unused, reorder.
// How a category's data are asked for and when it is in use is the family's.
class TKategoriaAblakAlap : public TTervixDevExForm {
public:
    ~TKategoriaAblakAlap() override;

    void Frissites(int aKod);
    bool AktualisTetelMegnyitasa();
    // Direction -2 front, -1 up, +1 down, +2 end; a move past either end writes nothing.
    void Mozgatas(int aIrany);
    void b_frissitClick() { Frissites(-1); }
    void b_ujClick();
    void b_modClick();
    void Torles();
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
    TButton *b_frissit, *b_uj, *b_mod, *b_elore, *b_fel, *b_le, *b_hatra, *b_bezar;

protected:
    TKategoriaAblakAlap(QObject* AOwner, const TKategoriaCsalad& aCsalad);
    // Asks for the data of the row in tl (appended or in edit); false when cancelled.
    virtual bool Szerkesztes() = 0;
    // True (with the message shown) when the category aKod may not be deleted.
    virtual bool Hasznalatban(int aKod) = 0;

    TcxGrid* FRacs;
    TcxGridDBTableView* FNezet;
    TButton* FElsoGomb = nullptr;
    TButton* FTorlesGomb;

private:
    TKategoriaCsalad FCsalad;
};

// Deletes the property row opened in aProps (key aKod) after the
// confirmation, unless values in aAdatTabla use it (then, when the user asks,
// aHasznalat shows where) or it has entries in aKodNevTabla. aProps is closed;
// true when the row was deleted.
bool TulajdonsagTorlese(TTervixQuery* aProps, int aKod, const QString& aAdatTabla, const QString& aKodNevTabla, int aKerdesIkon,
                        const std::function<void(int aKod)>& aHasznalat);
