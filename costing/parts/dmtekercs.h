#pragma once
// Cost lines, material requests and letter items of the roll-fed offset
// part (technology 10) and the two continuous-form parts (12 and 14). The
// routines only read the part row the engine has priced; a part whose
// figures cannot be listed (no cut count, no speed, more lanes than width
// columns) raises EKalkHiba naming the part and the field before any of
// its lines is written.

#include <QString>

class TDataSet;
class TIgenylesLista;

namespace dmTekercs {

// Technology 10: make-ready, printing, washing, paper (one line per paper
// variant, or per lane with the packaging loss), ink, plate and the plate
// wear lines of the 431 family.
void ListTekercsTagktg(TDataSet* Tag, TDataSet* Ktg);
// Technology 12: paper from the part's variants.
void ListLeporelloTagKtg(TDataSet* Tag, TDataSet* Ktg);
// Technology 14: printing in hours, the part's own paper and its ink rows.
void ListDBLeporelloTagKtg(TDataSet* Tag, TDataSet* Ktg);

// The requests of the calculation's roll-fed parts without paper variants
// (per lane width) and of every paper variant of the calculation.
void ListTekercsIgenyles(TIgenylesLista& Lista, int MunkaKod);

// The name of a delivery mode; empty when there is none.
QString GetLevezetesNev(int Kod);

// Letter items of the part's paper variants.
void TagPapirLevelTetelek(TDataSet* Tag, TDataSet* Levelal);

// Registers the three cost lists with the costing run, the requests with
// the material requisition and the letter items with the registration.
void Regisztralas();

}  // namespace dmTekercs
