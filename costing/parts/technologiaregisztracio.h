#pragma once
// The registration of the part editors in the calculation editor: which
// technologies an installation registers, in which order, with which
// new-part button, edit and cost procedure, as a table computed from the
// installation alone; and the step that applies it through the editors
// that exist. A part editor plugs in with one factory under its routine's
// name. Also the letter items of a part by technology and the
// placeholder machine of the info-like editors.

#include "costing/engine/techkontrollerunit.h"

#include <QString>

#include <functional>
#include <vector>

class TDataSet;
class TMunkaForm;
class TNyomdaProfil;
class TPgConnection;

namespace TechnologiaRegisztracio {

// One registration: the routine, the technology code it registers (-1
// none), its new-part button (no caption: none), the technology of the
// editor instance and the names of its operations.
struct TTechRegisztracio {
    QString Rutin;
    int Kod = -1;
    QString Felirat;
    bool Forditott = false;   // the caption goes through the translator
    int FormTechKod = 0;
    QString UjTag;            // the editor's new-part operation
    QString EditProc;
    QString KtgProc;
};

// The registrations of an installation in the order of their buttons; empty
// for the customer edition (488 family), which registers its own.
std::vector<TTechRegisztracio> TechnologiaRegisztraciok(const TNyomdaProfil& Profil);

// What a part editor hands over when it registers: its new-part operation,
// its edit procedure (part code, technology code) and, for some, a cost
// procedure of the technology controller.
struct TTagSzerkeszto {
    std::function<void()> UjTag;
    TTervixEditTag EditTag;
    TTervixListTagktg KtgProc;
};
// Makes (once) the editor of a registration for the calculation editor.
using TTagSzerkesztoGyar = std::function<TTagSzerkeszto(const TTechRegisztracio& R, TMunkaForm& Form)>;

// A part editor's factory under its routine's name ("dmDigit.DigitRegisztralas").
void SzerkesztoGyarRegisztralas(const QString& Rutin, TTagSzerkesztoGyar Gyar);
void SzerkesztoGyarTorles(const QString& Rutin);

// The dispatcher, run once by the calculation editor's initialisation: for
// each registration whose editor exists, the editor is made, its button
// added, its edit procedure put into the editor's list, its code recorded
// as having an editor and its cost procedure given to the controller. In
// the 488 family only the edition's own registration runs.
void TechnologiakRegisztralasa(TMunkaForm& Form);

// The letter items of one part by technology, in this order: booklet
// (251 family), lamination (switch 11), paper variants (switch 9),
// laminate layers (switch 37). Each comes from its editor's unit.
void TechnologiaLevelTetelek(TDataSet* Tag, TDataSet* Levelal);
extern std::function<void(TDataSet* Tag, TDataSet* Levelal)> BookletLevelTetelekProc;
extern std::function<void(TDataSet* Tag, TDataSet* Levelal)> KasirLevelTetelProc;
extern std::function<void(TDataSet* Tag, TDataSet* Levelal)> TagPapirLevelTetelekProc;
extern std::function<void(TDataSet* Tag, TDataSet* Levelal)> TarsitottAnyagLevelTetelekProc;

// The machine of technology TechKod: the first one there is, else the
// placeholder "- - -", created once however many connections ask at once.
int HelyettesitoGep(TPgConnection* Kapcsolat, int TechKod);
// The info machine (technology 50), looked up on the first call of the
// program and remembered.
int InfoGepLetrehozas();

}  // namespace TechnologiaRegisztracio
