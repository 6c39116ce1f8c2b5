#pragma once
// The VQNX edition's part chains in table tag: a head part (tag_parent -1)
// and the steps that work on its output, each pointing to the step before
// it; tag_masterkod names the head, tag_sorrend orders the chain from 100
// downwards. Each operation runs in one transaction and reads the chain
// with a guard against a cycle of tag_parent.

#include <QList>

class TPgTransaction;

namespace VQNXTagLanc {

struct TLepes {
    int kod = 0;
    int tag_parent = 0;
    int tag_sorrend = 0;
};

// The chain's steps as the editor lists them (tag_sorrend desc, kod).
QList<TLepes> Lepesek(int Master);
// The steps from the head (tag_parent -1, else the first listed) along
// tag_parent; raises EVQNXHiba when that path comes round again or leaves
// a step out.
QList<TLepes> Bejaras(int Master);

// The head gets 100, each following step one less (only changed rows): a
// transaction of its own, or part of the caller's.
void SorbaRendezes(int Master);
void SorbaRendezes(TPgTransaction& Tr, int Master);
// "Fel": the step changes place with its predecessor (nothing when it is
// the head); "Le": with its successor (nothing when it is the last).
// Both renumber the chain.
void Fel(int Master, int Kod);
void Le(int Master, int Kod);
// "OK": every step points to the one before it in the listed order, the
// first to -1 (only changed rows).
void Ujralancolas(int Master);
// A new step after the tail, duplicated from Forras (the tail itself when
// Forras is 0): it takes the source's cut sheet as its input. A copy
// brings the source's inks and cost rows; a next step clears the form
// fields and works on Gep (when 1 or more). Returns its kod.
int UjLepes(int Master, int Forras, bool Masolat, bool CsakVagas, int Gep);
// The step's cut size becomes X x Y; each later step whose input or cut
// size was the old one gets the new one.
void Vagas(int Master, int Kod, double X, double Y);
// The same when the step's cut was RegiX x RegiY before.
void VagasTovabb(int Master, int Kod, double RegiX, double RegiY, double X, double Y);
// Only the last step can go: false (nothing deleted) when one follows it.
bool Torles(int Master, int Kod);

}  // namespace VQNXTagLanc
