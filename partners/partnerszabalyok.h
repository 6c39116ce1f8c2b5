#pragma once
// Which items of the partner register are shown and enabled, from the
// installation, the user's rights and the options: one rule over all of
// them, which the window applies and the tests read as a table.

#include "framework/nyomdaprofil.h"

#include <QMap>
#include <QString>

#include <functional>

struct TPartnerAblakFeltetelek {
    TNyomdaProfil Profil{0, {}};
    std::function<bool(int)> Jog;        // the user's rights by number
    bool Fejleszto = false;              // a developer machine
    int CikkszamPrefix = 0;              // option KeszaruCikk.CikkszamPrefix
    bool BorvintaKapcsolo = false;       // command-line switch /borvinta
    bool EDI = false;                    // EDI in use
    bool VendorProgram = false;
    bool PartnerProgram = false;
    bool KVSAP = false;                  // the SAP interface is active
    bool JDF = false;                    // JDF posting modes in use
    bool KonyvelesiFeladas = false;      // partner posting to the accounting link
    bool Nyomda1Ellenorzes = false;
    bool TobbCeges = false;              // a multi-company installation
    bool AlabontasosKeszlet = false;
    bool NavisionFeladas = false;
    bool TekercsesTechnologia = false;
    bool GepekProgram = false;           // program code VIDEDERAVAV
    bool JutalekModul = false;
    bool CRMModul = false;
};

struct TPartnerElem {
    bool Lathato = true;
    bool Engedelyezett = true;
    bool CsakOlvashato = false;
    QString Felirat;                     // a caption that depends on the rule, else empty
    QString Mezo;                        // a field binding that depends on the rule, else empty
};

namespace PartnerSzabalyok {

// Every named item of the window and its state; items not named keep the
// design's state. Names are the window's control names, or for states that
// are not one control: fajlokSzerkesztheto, feljegyzesekSzerkesztheto,
// crmTorzsSzerkesztheto.
QMap<QString, TPartnerElem> Allapot(const TPartnerAblakFeltetelek& F);

// The conditions of this run: the installation, the rights of the user and
// the options and switches the tree knows.
TPartnerAblakFeltetelek Aktualis();

}  // namespace PartnerSzabalyok
