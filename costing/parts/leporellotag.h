#pragma once
// The continuous part editors ("Leporelló tag") as configurations of the
// part-editor presenter: technology 12 with its lanes (tagpapir rows, each
// with its paper and colours) and the customer variant, technology 14, with
// one paper and a list of inks. The finishing options a press allows, the
// delivery mode, the width proposal of a new lane and the roll width check
// of the lane dialog; the lane and ink row operations of the editors.

#include "costing/parts/tagszerkesztoalap.h"

#include <QString>

#include <functional>
#include <vector>

class TDataSet;

namespace LeporelloTag {

constexpr int TechKod = 12;
constexpr int LDBTechKod = 14;

// The editors' descriptions: data sets Leporellobeig and levezetes of the
// part's press, and TagPapir (12) or Szitatag (14) of the part.
TagSzerkeszto::TTagSzerkesztoLeiras Leiras();
TagSzerkeszto::TTagSzerkesztoLeiras LDBLeiras();

// The finishing options of the technology: 5 (12) or 6 (14).
int BeigSzam(int TechKod);
// Option i (index i - 1) is shown when the press's list has a row with
// beigkod i whose lehet is set.
std::vector<bool> BeigLathatok(TDataSet* Beig, int Db);
// A hidden option ticked on a part in edit state is cleared.
void BeigTorles(TDataSet* Tag, const std::vector<bool>& Lathato);

// The press change: false for a press that is not among the active presses
// of the technology (nothing else happens). Otherwise the press's finishing
// list and delivery modes are reopened, the hidden options cleared and the
// delivery mode chosen again; Lathato gets the shown options.
bool GepValtas(TagSzerkeszto::TTagSzerkesztoAlap& P, std::vector<bool>& Lathato);
// The delivery mode: a part whose mode is not among the press's takes the first.
void Setlev(TagSzerkeszto::TTagSzerkesztoAlap& P);

// The width of a new lane: the current lane's, else meretx x ivpalya
// (1 for 0), whole mm.
double UjPalyaSzelesseg(double Aktualis, double Meretx, int Ivpalya);
// The roll width check of the lane dialog against the press's widest and
// narrowest roll (0: no limit); empty when the width fits.
QString TekercsSzelessegHiba(double Maxx, double Minx, double Papirx);
// The same against the part's press as the engine knows it.
QString TekercsSzelessegHiba(int Gep, double Papirx);

// The roll material picker of a lane (mode 1 copies every move, 0 only on
// "Választ") and the lane dialog; both true on OK.
using TPalyaValaszto = std::function<bool(TDataSet* Palya, TDataSet* Tag, int Mod)>;
using TPalyaDialogus = std::function<bool(TDataSet* Palya)>;
// "Új pálya": a lane with the proposed width, the picker, the dialog; OK
// posts the lane, anything else cancels it. True when a lane was added.
bool UjPalya(TagSzerkeszto::TTagSzerkesztoAlap& P, const TPalyaValaszto& Valaszto, const TPalyaDialogus& Dialogus);
// "Módosít": the current lane in the dialog; without lanes "Új pálya".
bool PalyaModositas(TagSzerkeszto::TTagSzerkesztoAlap& P, const TPalyaValaszto& Valaszto,
                    const TPalyaDialogus& Dialogus);
// "Másol": the current lane duplicated and posted.
bool PalyaMasolas(TagSzerkeszto::TTagSzerkesztoAlap& P);
// "Törlés" / "Töröl": the current row of the set after the question.
bool SorTorles(TDataSet* Sorok);

// The ink rows of a technology-14 part (ink dialog kind 2, the
// calculation's partner): "Új", "Módosít" (without rows "Új"), "Másol"
// (the copy goes to "Módosít"; nothing without rows).
bool FestekUj(TagSzerkeszto::TTagSzerkesztoAlap& P);
bool FestekModositas(TagSzerkeszto::TTagSzerkesztoAlap& P);
bool FestekMasolas(TagSzerkeszto::TTagSzerkesztoAlap& P);

}  // namespace LeporelloTag
