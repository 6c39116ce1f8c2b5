#pragma once
// "Hengerek": the cylinders of a press that take a label of the given
// length, with the labels round each cylinder and the gap between them, in
// one of two modes ("Minimum gap:" and "Nincs gap"); OK hands back the
// labels round and the circumference of the chosen cylinder. "Szerszámok"
// takes a die-cutting tool onto the part and offers its lanes, lane gap and
// shape to the part; the part editor's "Szerszám" does the same.

#include "framework/tervixformdevexunit.h"
#include "ui_flexohenger.h"

#include <QList>
#include <QString>

#include <memory>

class QRadioButton;
class TDataSet;
class TDataSource;
class TClientDataSet;
class TNyomdaProfil;
class TTervixQuery;

namespace FlexoHenger {

// One cylinder of the press with the labels round it and their gap (empty
// when not even one label keeps the minimum gap).
struct THengerSor {
    int Fog = 0;
    double Meret = 0;
    QString Nev, Megjegyzes;
    bool Van = false;
    int Prod = 0;
    double Gap = 0;
};
// The rows shown for label length L: "Nincs gap" lists only the cylinders
// holding a whole number of labels, each with gap 0; "Minimum gap:" lists
// all, with the most labels whose gap is not below MinGap.
QList<THengerSor> Sorok(const QList<THengerSor>& Hengerek, double L, bool NincsGapMod, double MinGap);
// The picker's starting mode and minimum gap.
bool AlapNincsGap(bool FlexoProgram);
double AlapMinimumGap(const TNyomdaProfil& Profil);

// The sizes the tool picker is preset to for a label of length L and width
// W (the installation may take them exchanged).
struct TSzerszamMeret {
    int Y = 0, X = 0;
};
TSzerszamMeret SzerszamMeret(double L, double W, const TNyomdaProfil& Profil);

// The tool picked for the part: linked after "Felveszi a szerszámot a
// taghoz?" unless linked already; then, one question each, the tool's lanes
// into PalyaMezo (palya or maxoldal), its lane gap and its shape, each only
// when positive and different from the part's. The part row (put into edit
// when a value is taken) is left for the editor to save.
struct TSzerszamFelvetel {
    bool Felveve = false;
    bool AlakValtozott = false;
};
TSzerszamFelvetel SzerszamFelvetel(TDataSet* Tag, int Szerszam, const QString& PalyaMezo);

// The picker for the part on press Gep with a label MeretX long and MeretY
// wide; true on OK with the chosen cylinder's labels round and circumference.
bool HengerValasztas(TDataSet* Tag, int Gep, double MeretX, double MeretY, int& Prod, double& Meret);

}  // namespace FlexoHenger

class TFlexoHengerForm : public TTervixDevExForm, public Ui::TFlexoHengerForm {
    Q_OBJECT
public:
    explicit TFlexoHengerForm(QObject* AOwner = nullptr);
    ~TFlexoHengerForm() override;

    TTervixQuery* qHengerek;
    TClientDataSet* mdHengerek;
    TDataSource* dsHengerek;

    void Megnyitas(TDataSet* Tag, int Gep, double MeretX, double MeretY);
    // Re-reads the press's cylinders and computes the rows of the mode.
    void Frissites();
    bool NincsGapMod() const;
    // "Szerszámok": a tool for the part, the cylinder of its teeth chosen.
    void SzerszamokClick();
    // The chosen cylinder (false without one).
    bool Valasztott(int& Prod, double& Meret) const;
    Ui::TFlexoHengerForm& Elemek() { return *this; }

private:
    TDataSet* FTag = nullptr;
    double FMeretX = 0, FMeretY = 0;
};
