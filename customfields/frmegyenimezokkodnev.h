#pragma once
// The code-list editor of one list-type custom field: new entries,
// renaming, deleting unused entries, reordering, and replacing one entry by
// another in every stored value; and the list steps the other list windows
// use too.

#include "customfields/dmegyenimezok.h"
#include "customfields/tvekodnevalap.h"
#include "framework/tervixformdevexunit.h"

#include <QList>

class QMenu;
class TButton;
class TDataSource;
class TLayoutControl;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

// The code-list editor of one list-type custom field, with the replacement
// of one entry by another in every stored value.
class Tfrm_EgyeniMezok_KodNev : public TKodNevAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_KodNev(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_KodNev() override;

    void SetPropLeiro(const TTVEPropLeiro& aLeiro);
    const TTVEPropLeiro& PropLeiro() const { return FPropLeiro; }
    bool Valtozott() const { return FValtozott; }

    void b_csereClick();

    TcxGrid* g;
    TcxGridDBTableView* gv;
    TcxLookupComboBox* luc_csere_erre;
    TButton *BitBtn5, *b_csere;

private:
    TTVEPropLeiro FPropLeiro;
    bool FValtozott = false;
};

// The list windows' shared steps over a list query and a one-row query by key.
// The key of the current row, -1 for none.
int ListaAktualisKod(TDataSet* aLista);
// Locates the row remembered before a re-read, then aKod (-1: none).
void ListaKulcsMegtartasa(TDataSet* aLista, int aElozo, int aKod);
// Re-reads the list from aSql (parameter pk: aPropKod), keeping the current
// row, then locates aKod (-1: none).
void ListaFrissites(TTervixQuery* aLista, const QString& aSql, int aPropKod, int aKod);
// Asks for an entry's name in a window titled aCim; false when cancelled or
// empty (an empty name is told).
bool ListaNevBekerese(const QString& aCim, QString& ioNev);
// Opens the current row in aEgySor; with an empty list the message instead.
bool ListaTetelMegnyitasa(TDataSet* aLista, TTervixQuery* aEgySor, const QString& aTablaCimke);
// Moves the current row and writes sorrend 1..n in one transaction; a move
// past either end writes nothing.
void ListaSorrendIras(TDataSet* aLista, TTervixQuery* aEgySor, int aIrany);

// Opens the code-list editor of the property; true when an entry was posted or deleted.
bool KodNevSzerkesztes(const TTVEPropLeiro& aLeiro, bool aMenu);
