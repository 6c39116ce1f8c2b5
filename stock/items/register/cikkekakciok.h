#pragma once
// The actions of the stock-items register that live in their own units
// (new articles and categories, maintenance actions, lookups and views,
// the movement history). The register's buttons and menu items call these
// hooks with the register's current state; the units that build an action
// assign its hook in StockItemsInit::Initialization(). An unassigned hook
// leaves its button without effect.

#include <QString>

#include <functional>

class QWidget;
class TDataSet;

namespace CikkekAkciok {

// What an action gets of the register when its button is pressed.
struct TCikkekAkcio {
    QWidget* Owner = nullptr;        // the register window
    TDataSet* Cikkek = nullptr;      // the article list, on the current article
    TDataSet* Kategoriak = nullptr;  // the category query, on the current category
    int CikkKod = 0;                 // current article's kod, 0 when the list is empty
    QString Cikkszam;                // current article's cikkszam
    int Tag = 0;                     // button tag or menu choice (see the hook)
    // Reload the article list keeping the current article ("Frissítés" without a sender).
    std::function<void()> Frissites;
    // Reopen the category tree on a category.
    std::function<void(int KategKod)> RefreshCikkCsoportok;
    // Position the register on an article number (filters may be cleared).
    std::function<void(const QString& Cikkszam, bool SzurokKikapcsolhatok)> Cikkreallas;
};

using TAkcio = std::function<void(const TCikkekAkcio&)>;

// New articles, copies and the category tree.
extern TAkcio UjCikkClick;             // Tag: 0 new, 1 copy, 2 internal article
extern TAkcio CikkTorlesClick;         // "Törlés" under the article list
extern TAkcio UjFoKategClick;          // "Új főkateg."
extern TAkcio UjAlKategClick;          // "Új alkateg."
extern TAkcio KategModositClick;       // "Módosít"
extern TAkcio KategTorlesClick;        // "Törlés" of the category tree
extern TAkcio FocsoportElszamolasiMod; // Tag: value type, 10 settlement price, 30 average price

// Maintenance actions of the card.
extern TAkcio CskKodMindenCsomagra;          // ">" beside "Csk. kód:"
extern TAkcio CikkAllapotModositas;          // "Cikk állapot módosítása (aktív/inaktív)"
extern TAkcio CikkTiltas;                    // Tag: 1 block, 0 unblock (usability label menu)
extern TAkcio CsomagTipusValtas;             // Tag: the new package type, 50 or 100
extern TAkcio EgyebModositas;                // "Egyéb módosítás"; Tag: the menu item
extern TAkcio ErtekTipusModositas;           // ".." beside "Értékképzés módja:"
extern TAkcio SulyValtas;                    // the button beside "Váltószám:"
extern TAkcio KapcsoltCikkModositas;         // Tag: 0 own company, 1 other company

extern TAkcio NyitoErtekClick;            // "Ny. érték"
extern TAkcio FelhasznalhatoKeszlet;      // "Felhasználható készlet"
extern TAkcio KulsoCikkszamKereses;       // "Keresés külső cikkszám alapján"
extern TAkcio HolVanACsomag;              // "Hol van a csomag?"
extern TAkcio CsomagKereses;              // "Csom. keresés"
extern TAkcio TekercsBeallitasok;         // "Beállítások"; Tag: 0 "Alap beállítások", 1-3 the reel items
extern TAkcio SajatClick;                 // "Saját"
extern TAkcio SajatListaClick;            // "Saját lista"
extern TAkcio TerhelesekClick;            // "Terhelések"
extern TAkcio MozgasokClick;              // "Mozgások"
extern TAkcio ModositasokClick;           // "Módosítások"
extern TAkcio AzonositoClick;             // "Azonosító"
extern TAkcio UzenetClick;                // "Üzenet"
extern TAkcio VagolapraClick;             // "Vágólapra"
extern TAkcio KeszletRaktarankent;        // "Készlet raktáranként"
extern TAkcio DzumKeszletOsszevetes;      // "Dzúm / Tervix készlet összevetés"
extern TAkcio EgyszeruCsomaglista;        // "Egyszerű csomaglista nyomtatása (teljes, szabad készlet)"
extern TAkcio CikkCsomagok;               // "<package unit> lista"
extern TAkcio BontasClick;                // "Bontás"
extern TAkcio KiadasStornoClick;          // "Kiadás stornó"
extern TAkcio ImportClick;                // "Import"
extern TAkcio TesztelesClick;             // "Tesztelés"
extern TAkcio CsomagokMegtekintese;       // "Csomagok megtekintése"
extern TAkcio HelykodLekeres;             // "Lekérés"; Tag: the warehouse kind, 0 any, 1 internal, 2 external
extern TAkcio MiACsomagkod;               // "Mi a csomagkód?"
extern TAkcio CsomagInfo;                 // "Csomag info"
extern TAkcio HelyiNyomtato;              // "Helyi nyomtató?"; Tag: the label layout
extern TAkcio CimkePeldanyszam;           // "Db?"; Tag: the label layout
extern TAkcio KeszletElvarasok;           // "Raktárankénti készletelvárások."

// Movement history of an article ("Bizonylatok").
extern std::function<void(int CikkKod, int BizalId)> Cikk_Tortenet_Megnyitas;

}  // namespace CikkekAkciok
