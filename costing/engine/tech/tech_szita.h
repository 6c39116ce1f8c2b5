#pragma once
// Screen-print rows of a sheet-fed part (make-ready, costs, ink) and the
// booklet pass; the engine's members SzitaSorKoltseg, BookletSzamitas and
// BookletKoltseg are in tech_szita.cpp too.

class TDataSet;

namespace KalkMotor {

// Adds the screen rows' make-ready sheets to T and their surcharge
// percent to H, for the amount a of sheets per form.
void SzitaSorBeigazitas(double a, double& T, double& H, TDataSet* part);
// Ink cost of the part's screen rows (0 without rows); writes their
// "festekKg", nothing else of the rows.
double SzitaSorFestekKoltseg(TDataSet* part);

}  // namespace KalkMotor
