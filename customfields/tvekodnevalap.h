#pragma once
// The body of the code-list windows of list properties, shared by the
// custom fields and the CRM properties: the list of entries, new entries,
// renaming, deleting unused entries, reordering.

#include "framework/tervixformdevexunit.h"

#include <QString>

class QMenu;
class TButton;
class TDataSource;
class TLayoutControl;
class TLayoutItem;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

// What the code-list windows of the two families differ in.
struct TKodNevCsalad {
    const char* AblakNev;   // the window's object name
    QString KodNevTabla;    // the code-list table
    QString AdatTabla;      // the value table of the in-use check
    const char* RacsNev;    // grid, its view and the "Tétel fel" button
    const char* NezetNev;
    const char* FelGombNev;
    int KerdesIkon;         // icon flags of the rename question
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
    TKodNevCsalad FCsalad;
    int FPropKod = 0;
    bool FRendezheto = false;
};

