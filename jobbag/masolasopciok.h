#pragma once
// What a job-bag copy takes over from the old job bag: the new-job-bag
// dialog's number, copy type and copy options, and the answers to the
// copy's questions, so that the copy itself runs without a window.

#include <QString>

namespace Taska {

struct TMasolasOpciok {
    QString Taskaszam;   // the new job bag's number
    int Utan = 0;        // copy type: the dialog's "utan" choice
    bool Egysegar = false, Szamlamemo = false, Cikkszam = false, Rendszam = false, Tobblet = false,
         Fajl = false, SzamlaEgyeb = false, Diszpo = false, AlvIs = false, Raklapozas = false, Datumok = false,
         Ajanlatszam = false;
    // "Ehhez a táskához is rendelkezésre áll a minta?" answered yes.
    bool Minta = false;
    // "Megszünteti az előző ... táskát?" answered yes.
    bool ElozoMegszuntetes = false;
};

}  // namespace Taska
