#pragma once
// Roll quantities of a label part: copies per roll, metres per roll, roll
// diameter and number of rolls from the one statement the customer made.

class TDataSet;

namespace GyekDataModule {

struct TTekercsMennyisegek {
    int k_tek_pld = 0;      // copies per roll
    double k_tek_m = 0;     // running metres per roll
    double k_tek_mm = 0;    // outer roll diameter, mm
    double k_tek_db = 0;    // rolls, two decimals
};

// Dudak: the cores ("kod", "kulso"); a core not there counts as 0 mm.
void SettekercsNyomasClacFieldsKalk(const TDataSet* ATag, int aMennyiseg, double& k_tek_m, double& k_tek_mm,
                                    double& k_tek_db, int& k_tek_pld, double ATarsitottMikron, TDataSet* Dudak);
TTekercsMennyisegek TekercsMennyisegek(const TDataSet* ATag, int aMennyiseg, double ATarsitottMikron,
                                        TDataSet* Dudak);
// Writes the four results into the part row (which must be in edit state).
void SettekercsNyomasClacFields(TDataSet* ATag, int aMennyiseg, double ATarsitottMikron, TDataSet* Dudak);
// Rolls of a part for a quantity, rounded up; no laminated thickness.
int GetTekercsSzam(const TDataSet* ATag, int aMennyiseg, TDataSet* Dudak);

}  // namespace GyekDataModule
