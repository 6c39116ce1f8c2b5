#pragma once
// Costing-sheet lines of the roll label parts: flexo (technology 40), film
// production (45), converting (46) and offset roll (43), with the shared
// lines of the machine extras, the roll finishing machine and the roll
// materials; the cliché cost and the laminate letter items of a flexo part.
// The lines only arrange what the engine computed into the part row.

class TDataSet;

namespace FlexoTag {

void FlexoTagKtgLista(TDataSet* Tag, TDataSet* Munka, TDataSet* Ktg);
void FoliaTagKtgLista(TDataSet* Tag, TDataSet* Ktg);
void KonfekcioTagKtgLista(TDataSet* Tag, TDataSet* Munka, TDataSet* Ktg);
void OfszetTekercsTagKtgLista(TDataSet* Tag, TDataSet* Ktg);

// The lines of each extras row; Gep is the finishing machine's row, or
// nullptr for the press's own extras.
void ExtrakKtgLista(TDataSet* Tag, TDataSet* Extrak, TDataSet* Ktg, TDataSet* Gep);
// The roll finishing machine of the part and its extras.
void TekFelGepKtgLista(TDataSet* Tag, TDataSet* Ktg);
// Carrier, laminate, laminate layers and cores.
void FlexoAnyagKtgLista(TDataSet* Tag, TDataSet* Ktg, double Arfolyam);

// Mounting and cliché making of a flexo part in the flexo edition, else 0.
double KliseKoltseg(TDataSet* Tag);
void TarsitottAnyagLevelTetelek(TDataSet* Tag, TDataSet* Levelal);

// Registers the four cost lists and the letter items.
void Regisztralas();

}  // namespace FlexoTag
