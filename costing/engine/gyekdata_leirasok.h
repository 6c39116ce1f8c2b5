#pragma once
// One-line technical descriptions for costing sheets and letters: the
// product-type parameters of a flexo job and the sheet-fed part summary of
// the Tolvenk installations. The words are the print shop's shorthand.

#include <QString>

class TDataSet;

namespace GyekDataModule {

// TermekTipusok: the product-type list ("tertip_kod", "tertip_param1kell",
// "tertip_param1nev", "tertip_param1jel" and the same for parameter 2).
QString GetFlexoTermekparameterek(TDataSet* AMunka, bool AJel, TDataSet* TermekTipusok);
// Empty when the text cannot be built (a missing field, "vagas" 0).
QString GetTolvenkTagLeiras(TDataSet* dsTag, TDataSet* dsMunka);

}  // namespace GyekDataModule
