#pragma once
// The surplus copies of a job bag: the customer's surplus policy, the
// record of the surplus, the dispatch instruction it may put on, and the
// message to the people concerned, saved together.

#include <QString>

class TPgTransaction;

namespace TobbletPld {

// The copies to dispatch under policy Atvesztipus with the customer's
// maximum Tobbletdb and the surplus Tobblet.
int TobbletPeldanyszam(int Atvesztipus, double Tobbletdb, double Tobblet);
// The text of the policy shown under "Egyeztetés:".
QString EgyeztetesSzoveg(int Atvesztipus, double Tobbletdb);

// What the surplus dialog decided.
struct TTobblet {
    int Taska = 0;               // taska.szam
    double Mennyiseg = 0;        // the surplus; 0 with NemLettTobblet
    bool NemLettTobblet = false;
    bool Diszpora = false;       // put the copies to dispatch on an instruction
    QString Megjegyzes;
};
struct TTobbletEredmeny {
    int Kiszallitando = 0;   // the copies to dispatch by the policy
    int Diszpo = 0;          // the new instruction, 0 for none
    bool Ok = false;         // the surplus is handled
};

// The copies to dispatch of the job bag's policy for a surplus.
int Kiszallitando(int Taska, double Mennyiseg);
// Saves the surplus row, the instruction and the message inside Tr: all or
// nothing. A surplus of 0 without NemLettTobblet is refused (raises
// "Nem adott meg mennyiséget!").
TTobbletEredmeny TobbletMentes(TPgTransaction& Tr, const TTobblet& T);

// The surplus dialog for the job bag: true when closed with "OK" or "Nem
// lett többlet" (the surplus then saved).
bool TobbletPldRogzites(int Taska);
// Opens the dialog for a customer delivery (type 1 or 2) of a job bag that
// has no surplus row yet; true only when the dialog was confirmed.
bool TobbletEllenorzes(int Taska, int Tipus);

}  // namespace TobbletPld
