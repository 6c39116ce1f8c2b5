#pragma once
// What the stock-items register shows, enables and allows at this
// installation for the logged-on user: read once from the installation's
// profile and the user's rights, then applied to the window.

#include <QString>

struct TCikkekBeallitas {
    // Rights.
    bool CikkTorzsJog = false;         // 33: master editing, new/copy/delete, categories, card groups
    bool UtolsoBeszArJog = false;      // 83: the last purchase price may be edited
    bool CsomagTipusValtasJog = false; // 1847: the package type of an article with stock may be switched
    bool CsomagAdatJog = false;        // 2020: package data, split, settings, automatic-warehouse data
    bool CsomagCsoportJog = false;     // 1861 (or 2020): the package group is usable
    bool TipusJog = false;             // -10 (installation 325): the type may be chosen, every company listed
    bool TiltasMenuNelkul = false;     // -425: no block/unblock menu on the usability label
    bool MinimumVtszJog = false;       // -444 (family 251)
    bool MegjegyzesJog = false;        // -445 (family 251)
    bool ErtekTipusJog = false;        // -450 (family 251)
    bool EgysegJavitasJog = false;     // -468 (family 251)

    // The installation.
    bool Csalad1 = false;
    bool Csalad251 = false;
    bool Csalad427 = false;
    bool Csalad431 = false;
    bool Csalad372 = false;
    bool Csoport325 = false;           // installation group 325: internal articles
    bool Nyomda325 = false;            // installation 325 itself
    bool TipusCegenkent = false;       // installation 325: the list limited to the user's company without -10
    bool Alabontasos = false;          // lot-level installations
    bool AlabontasosKeszlet = false;   // lot-level stock (automatic-warehouse data)
    bool TekercsCimkes = false;        // roll-label installations
    bool TobbCeges = false;            // multi-company stock
    bool ZMeret = false;               // third size in use
    bool Teszt998 = false;             // the data-kind combo
    bool SapInterfesz = false;
    bool KulsoCikkRendszer = false;    // the Dodez link: "Dodez cikkszám" shown
    bool KulsoCikkszam = false;        // "Külső cikkszám:" shown
    bool BeszArLathato = true;         // purchase prices may be shown
    int KategoriaElotagHossz = 6;      // characters of a number that find its category
    bool NevreszletUgras = false;      // "Rákeres" takes the text as part of a name first
    bool AzonositoLapKerdes = false;   // 325, 485, family 369: "Azonosító" asks normal or reel sheet
    bool VevoiArak = false;            // the customer-price feature: "Eladási árak" shown
    bool EgyeniMezok = true;           // custom fields available: "Egyéni mezők" embedded

    // The initial state of the filters and the tree.
    bool UresIs = true;                // "Üres is" ticked
    bool Abc = true;                   // "ABC" ticked: siblings by name, else by prefix
    bool SorrendRendezes = true;       // main groups first by their sequence
    bool AktivCikkek = false;          // "Aktív cikkek" ticked

    // Derived visibilities and states of the window.
    bool BelsoGombok() const { return Csoport325; }            // "Belső", "Csak a belső", "Belső nélkül"
    bool UtolsoBeszArSzerkesztheto = false;                   // "Utolsó besz. ár:" enabled
    bool AktivCsakOlvashato() const { return TekercsCimkes; }  // the card's "Aktív" box
    bool EgyebModositasGomb() const { return Csalad251 && !CikkTorzsJog; }
    bool HasznalhatosagCimke() const { return Csalad251; }
    bool ImportGomb() const { return Csalad372; }
    bool ForrasFeladas() const { return Csalad427; }          // "Forrás feladás" and "Csoport kód:"
    bool KapcsoltCikkek() const { return Csalad431; }         // linked articles, "Paper group:", "Régi Tervix:"
    bool EgyebInfo() const { return CikkTorzsJog || CsomagAdatJog || CsomagCsoportJog; }
    bool MinimumSzerkesztheto() const { return CikkTorzsJog || (Csalad251 && MinimumVtszJog); }
    bool MegjegyzesSzerkesztheto() const { return CikkTorzsJog || !Csalad251 || MegjegyzesJog; }
    bool ElszamArSzerkesztheto() const { return CikkTorzsJog || !Csalad251; }
    // The card's parts.
    bool TervezesCsoport() const { return Csalad1; }            // the planning group of "Beszerzés"
    bool CimkeCsoport() const { return !Csalad251; }            // the label-layout group of the package data
    bool MKoltseghely() const { return TekercsCimkes; }         // "M. költséghely:"
    bool ErtekTipusGomb() const { return Csalad251; }  // ".." beside "Értékképzés módja:" (enabled with -450)
    bool ErtekTipusCsakOlvashato() const { return Csalad251; }
    bool MegjegyzesFulElol() const { return Csalad1; }          // "Megjegyzés" first, else "Könyvelés"
    bool CsomagAdatSzerkesztheto() const { return CsomagAdatJog; }  // package data and automatic-warehouse data
    bool MennyisegiCsoportokZarva() const { return Csalad251; }  // the quantity groups wait for the unit correction
    bool TipusTorzsRejtett() const { return Nyomda325; }        // the type's master-list button hidden
    bool TipusSzerkesztheto() const { return !Nyomda325 || TipusJog; }  // "Típus:" editable

    // The installation setting of the customer-price feature.
    static const QString VevoiArakOpcio;

    // The set-up of the running installation and user.
    static TCikkekBeallitas Aktualis();
};
