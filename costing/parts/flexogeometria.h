#pragma once
// The geometry of labels on a roll: lanes across the web, labels round a
// printing cylinder and the gap between them, the two imposition
// alternatives of the flexo and label-gap dialogs and of the digital press,
// the derived values of a flexo part, the cliché set and tool comparison
// and the gaps of the cylinder picker. Plain values in, plain values out:
// the editors and dialogs fill the inputs from their rows and write the
// results back.
//
// Every count here is bounded: a label of no size, or a label plus gap that
// does not advance, "does not fit" (0 lanes, no cylinder) instead of
// counting forever.

#include "costing/parts/tekercselonezet.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace FlexoGeometria {

// (Meret - n * L) / n style gaps rounded up to a whole thousandth of a
// millimetre (toward +infinity, below zero too, so the gaps of growing
// counts never rise). Within 1e-6 of a thousandth counts as that
// thousandth, so 6.0000000000001 stays 6.000.
double FelfeleEzredre(double X);
// Rounded to thousandths: X * 1000 plus 0.01 (minus below zero), to the
// nearest integer with ties to even, divided by 1000.
double EzredreKerekit(double X);

// --- Lanes across the web ----------------------------------------------------
// The largest n >= 1 with n * W + (n - 1) * Koz <= Netto; 0 when not even one
// label fits, when W <= 0 and when a label and its gap do not advance
// (W + Koz <= 0). Closed form, no loop.
int PalyaSzam(double W, double Netto, double Koz);

// --- Cylinders ----------------------------------------------------------------
struct THenger {
    int Kod = 0;
    double Meret = 0;  // circumference, mm
    QString Nev;
    QString Megjegyzes;
};

// The cylinder choice of the flexo imposition for a label of length L and a
// smallest gap MinGap.
struct THengerValasztas {
    int Kod = -1;    // -1: nothing fits
    int Prod = 0;    // labels round the cylinder
    double Gap = 0;  // the gap of the choice, rounded up to thousandths
    int Index = -1;  // the cylinder's index in the list
};

// Cylinders in ascending circumference: for each, the counts i = 1, 2, ...
// whose rounded-up gap (Meret - i * L) / i is not below MinGap; the smallest
// gap of all wins, ties keep the smaller cylinder and the smaller count. L
// <= 0 or L + MinGap <= 0 fits nothing (the counts would never end).
THengerValasztas GetHenger(const std::vector<THenger>& Hengerek, double L, double MinGap);
// Without cylinders (label-gap presses): Prod = whole part of MaxY / (L +
// MinGap) and Kod 1 when 0 < L + MinGap < MaxY, else Kod -1.
THengerValasztas GetHengerMaxY(double L, double MinGap, double MaxY);

// --- The flexo and label-gap imposition ----------------------------------------
// Direction of the product type: 0 both, 1 running direction only, 2
// perpendicular only.
bool FutasbanEngedett(int Irany);
bool MerolegesenEngedett(int Irany);

struct TKilovesBemenet {
    double Meretx = 0;           // label length along the web (the product's unrolled Y)
    double MeretY = 0;           // label width across (the product's unrolled X)
    double MJobb = 0, MBal = 0;  // mark strips in force
    double MinGap = 2;
    double Palyakoz = 2;
    double Kifuto = 0;
    bool KifutoLathato = false;  // the label-gap launcher's bleed field
    double MaxPapirX = 0;
    int Irany = 0;
    // true: technology 40, cylinders of the machine; false: the repeat is
    // limited by the machine's MaxY.
    bool Hengeres = true;
    std::vector<THenger> Hengerek;  // ascending circumference
    double MaxY = 0;
};

struct TKilovesAlternativa {
    bool Befer = false;      // the direction is allowed and something fits
    int HengerKod = -1;      // the cylinder (Hengeres), 1 or -1 otherwise
    double HengerMeret = 0;  // its circumference; 0 without cylinders
    QString HengerSzoveg;    // "<nev> <megjegyzes> (<meret> mm)" or "- - - - "
    int Prod = 0;
    double Gap = 0;
    double Ismetles = 0;
    int Palya = 0;
    double NettoX = 0;
    double PapirX = 0;
    double Termek100m = 0;
};

struct TKilovesEredmeny {
    TKilovesAlternativa Futasban;     // label length Meretx along the web
    TKilovesAlternativa Merolegesen;  // turned by 90 degrees
};

TKilovesEredmeny Szamolas(const TKilovesBemenet& Be);

// What the dialog opens with, from the part and its machine.
struct TKilovesTag {
    double Palyakoz = 0;
    double Nezj = -1, Nezb = -1, Nezf = -1;  // -1: the machine's value
    double Futo = 0;
};
struct TKilovesGep {
    double MJobb = 0, MBal = 0, Maxx = 0, Maxy = 0;
};
// X, Y: the product's unrolled size (its Y runs along the web first).
// Hengeres: the cylinder launcher (minimum gap 0 in the flexo edition, else
// 2); otherwise the label-gap launcher (minimum gap = the part's `futo`, the
// bleed field where KifutoLathato).
TKilovesBemenet KilovesNyitas(const TKilovesTag& Tag, const TKilovesGep& Gep, int Irany, double X, double Y,
                              bool Hengeres, bool FlexoProgram, bool KifutoLathato, std::vector<THenger> Hengerek);

// The columns the imposition writes into the part on OK.
struct TKilovesTagErtekek {
    double Palyakoz = 0;
    std::optional<double> Nezf;  // only with the bleed field
    int Palya = 0, Prody = 0;
    double Meretx = 0, Merety = 0, Papirx = 0, Vagottx = 0;
    std::optional<double> Nezj, Nezb;  // only when changed from the opening values
    std::optional<int> Maxoldal;       // technology 42
    std::optional<double> Henger;      // cylinders: the chosen one's circumference
    std::optional<double> Futo;        // label-gap presses: the gap typed
};

// The message of an OK on an alternative that does not fit.
QString NemFerElUzenet();
// OK on alternative Futasban (rbX) or Merolegesen: the values to write, or
// nothing (and no write) when the chosen alternative does not fit.
// NyitoMJobb/NyitoMBal: the mark widths shown on opening.
std::optional<TKilovesTagErtekek> MentesTagba(const TKilovesBemenet& Be, const TKilovesEredmeny& E, bool Futasban,
                                              double NyitoMJobb, double NyitoMBal, int TechKod);

// The preview of the chosen alternative: the cylinder's circumference as the
// roll length shown, or the repeat length where there is no cylinder.
TTekercsElonezetBemenet KilovesElonezet(const TKilovesBemenet& Be, const TKilovesEredmeny& E, bool Futasban);

// --- The digital-flexo imposition ----------------------------------------------
struct TDigitAlternativa {
    int Prod = 0;       // lanes
    double Perc = 100;  // waste percent of the usable width
    double Mm = 0;      // waste width
};

struct TDigitKilovesEredmeny {
    double Netto = 0;
    TDigitAlternativa Futasban, Merolegesen;
};

// The digital dialog's opening: the roll width is the part's `papirx`, or
// the machine's maximum when that is 0.
struct TDigitNyitas {
    double Meretx = 0, MeretY = 0, MJobb = 0, MBal = 0, Futo = 0, PapirX = 0, MaxPapirX = 0;
};
TDigitNyitas DigitKilovesNyitas(const TKilovesTag& Tag, double Papirx, const TKilovesGep& Gep, double X, double Y);

// Meretx along the web, MeretY across; Futo the gap between lanes. With no
// lane the waste width keeps the value shown before (ElozoMm1, ElozoMm2).
TDigitKilovesEredmeny DigitSzamolas(double PapirX, double MJobb, double MBal, double Futo, double Meretx, double MeretY,
                                    double ElozoMm1 = 0, double ElozoMm2 = 0);

// The columns the digital-flexo imposition writes on OK; nothing when the
// chosen alternative has no lane.
struct TDigitTagErtekek {
    int Maxoldal = 0;
    double Meretx = 0, Merety = 0;
    std::optional<double> Nezj, Nezb;
    double Palyakoz = 0, Papirx = 0;
};
std::optional<TDigitTagErtekek> DigitMentesTagba(const TDigitKilovesEredmeny& E, bool Futasban, double Meretx,
                                                 double MeretY, double MJobb, double MBal, double NyitoMJobb,
                                                 double NyitoMBal, double Futo, double PapirX);

// --- Derived values of a flexo part --------------------------------------------
struct TFlexoTagAdatok {
    int TechKod = 40;
    bool Szonyeg = false;  // continuous printing, no repeat
    double L = 0, W = 0;   // along and across the web (TagMeretX/YTechSzerint)
    double Nezj = -1, Nezb = -1, Nezf = -1;
    double GepMJobb = 0, GepMBal = 0, GepMaxY = 0;
    int Prody = 0;
    double Henger = 0;
    double Futo = 0;
    double Vagottx = 0, Pregkoz = 0, Palyakoz = 0;
    int Palya = 0, Maxoldal = 0;
    int Tomlo = 0;              // 2: a tube
    bool Kifutos = false;       // the installation adds the bleed to the roll width
    bool Szerkeszto42 = false;  // the editor serves technology 42: lanes in maxoldal
    int Rendelesme = 0;         // 0 metres, 1 pieces, 2 kg
    double Rendelt = 0, Db = 0;
    double Pld = 0;  // the calculation's copies
};

struct TFlexoSzarmaztatott {
    double Jobbsav = 0, Balsav = 0;
    double Gap = 0;
    int Futasprod = 0;
    int Palyaszam = 0;
    int Tekercsszel = 0;
    qint64 Darab = 0;  // pieces for the roll data
};

int TagPalyaSzam(const TFlexoTagAdatok& T);
TFlexoSzarmaztatott Szarmaztatott(const TFlexoTagAdatok& T);

// Photo-mark position of `fotojel` ("B" 1, "J" 2, "BJ" 3, "K" 4, else 0) and
// the label direction of `tekmod` ("A1"/"A5" 2, "A3"/"A7" 1, "A4"/"A8" 3,
// else 0).
int FotoJelHelye(const QString& Fotojel);
int CimkeIrany(const QString& Tekmod);
// The part editor's preview inputs (the defaults of TekercsElonezetAlap).
TTekercsElonezetBemenet TagElonezet(const TFlexoTagAdatok& T, const TFlexoSzarmaztatott& S, bool GepSzinenkent,
                                    const QString& Fotojel, const QString& Tekmod);

struct TFestekSor {
    double Telitett = 0;  // coverage %
    double Terulet = 0;   // g/m2
};
struct TReteg {
    double Papirsuly = 0, Ragasztosuly = 0;
};
// Weight per square metre of the printed product.
double FestekSuly(const QList<TFestekSor>& Festekek, double FestekMod, const QList<TReteg>& Retegek, double Papirsuly,
                  bool Laminalas, double Papirsuly2);

// --- Cliché set and tools --------------------------------------------------------
struct TKliseTag {
    int Palya = 0;  // the part's lane count (maxoldal for technology 42)
    double Henger = 0, Meretx = 0, Merety = 0;
    int Prody = 0;
    double Palyakoz = 0;
};
struct TKliseset {
    QString Nev;
    double X = 0, Y = 0;
    int Palya = 0;
    double Palyakoz = 0;
    int Prod = 0;
    double KliseY = 0;
};
// The lines "\r\n<label>: <part> <> <set>" of every differing value; true
// when there is any (Kulonbseg holds them untrimmed).
bool CheckKlise(const TKliseTag& Tag, const TKliseset& Set, QString& Kulonbseg);
QString KliseElteresUzenet(const QString& Kulonbseg);
QString KliseAtvetelKerdes(const QString& Kulonbseg);

// One row of the check grid ("kalk", "klise", "szerszam").
struct TEllenorSor {
    QString Tipus;
    double X = 0, Y = 0;
    int Palya = 0;
    double Palyakoz = 0;
    double Gap = 0;
    QString Nev;
};
// Gap round the cylinder of a cliché set or tool: Hossz / Prod - Y rounded
// up to thousandths; nothing when Prod or Hossz is not positive.
std::optional<double> KorGap(double Hossz, int Prod, double Y);
TEllenorSor KalkSor(const TKliseTag& Tag, double Gap);
// Set: nothing when the part has none; an unknown set is the caller's
// ("Ismeretlen garnitúra!", the row unchanged).
TEllenorSor KliseSor(const std::optional<TKliseset>& Set);
struct TSzerszam {
    int Kod = 0;
    QString Nev;
    double X = 0, Y = 0;
    int Palya = 0;
    double Palyakoz = 0;
    double LemezY = 0;
    int ProdY = 0;
};
TEllenorSor SzerszamSor(const TSzerszam& Sz);

// --- Gaps of the cylinder picker -----------------------------------------------
struct TProdGap {
    bool Van = false;  // false: the row's prod and gap stay empty
    int Prod = 0;
    double Gap = 0;
};
// gap(n) = (M - n * L) / n rounded up to thousandths. "Minimum gap:": the
// last n from 1 on whose gap is not below MinGap.
TProdGap MinimumGap(double M, double L, double MinGap);
// "Nincs gap": Trunc(M / L) labels, gap 0; nothing for L <= 0.
TProdGap NincsGap(double M, double L);
// "Nincs gap" lists only cylinders whose circumference is a whole multiple
// of the label length.
bool NincsGapLathato(double M, double L);

}  // namespace FlexoGeometria
