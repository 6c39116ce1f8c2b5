#pragma once
// The roll print preview: a to-scale picture of a printed roll (its width,
// one repeat of its length, the non-printable edge strips, the lanes and
// rows of labels, the hatched lane block, photo marks and unwinding arrows)
// and whether the lanes fit the usable width. A plain object with no window:
// its hosts set the inputs and hand it a picture to paint on.

#include "base/kxgraphicstools.h"

#include <QList>

class QImage;

// The inputs of one picture. Sizes in mm, colours 0x00BBGGRR.
struct TTekercsElonezetBemenet {
    double TekercsW = 0, TekercsH = 0;
    int PalyaSzam = 0;
    double CimkeW = 0, CimkeH = 0;
    int Cimke_Irany = 0;
    double Felso_Margo = 0;
    double BalNemNyomtathatoSzegely = 0, JobbNemNyomtathatoSzegely = 0;
    double PalyaKoz = 0;
    double GAP_CimkeKoz = 0;
    bool GAP_CimkeKoz_Ujraosztas = false;
    int FotoJel_Helye = 0;  // 1 left, 2 right, 3 both, 4 centre below, other none
    TColor Tekercs_Hatterszin = 0;
    TColor Hasznos_Terulet_Szin = 0;
    bool Hasznos_Terulet_Keret = false;
    bool Sraffozott_Terulet_Magassaga_Legyen_A_Tekercse = false;
    TColor Sraffozott_Terulet_Szin = 0;
    TColor HatterSzin = 0;
    bool operator==(const TTekercsElonezetBemenet&) const = default;
};

// The defaults both hosts create their generator with.
TTekercsElonezetBemenet TekercsElonezetAlap();

// The four pictures of a label's print direction, Meret x Meret pixels on a
// transparent ground: an arrow to the label's head, upright in picture 0
// (foot off the roll first) and turned a quarter clockwise in each next one
// (1 right side, 2 head, 3 left side first; the web runs down the preview).
QList<QImage> CimkeIranyKepek(int Meret = 32);

class TTekercs_Nyomtatas_Elonezet_Generator {
public:
    TTekercsElonezetBemenet Be;
    // Pictures of the label's print direction; empty: none drawn.
    QList<QImage> Cimke_Ikonlista;
    // The target and its size in pixels.
    QImage* KepVaszon = nullptr;
    int KepVaszonW = 0, KepVaszonH = 0;

    // Draws the current inputs onto KepVaszon at (0, 0).
    void Elonezet_Generalas();
    // Draws only when the inputs, the target or its size differ from the
    // last drawing; true when it drew.
    bool Frissites();

    bool Hiba() const { return Tullog_E_W || Kritikus_Hiba(); }
    bool Kritikus_Hiba() const { return !(Ervenyes_E && Kiszamolt_Sorok_Szama > 0); }

    // Outputs of the last drawing.
    bool Ervenyes_E = false;
    bool Kilog_E_W = false;
    bool Tullog_E_W = false;
    double Palyakoz_Hiany = 0;
    double Kiszamolt_W = 0;
    double Kiszamolt_Hasznos_W = 0;
    int Kiszamolt_Sorok_Szama = 0;
    double Korrigalt_Cimkekoz = 0;

    // The scale of the last drawing: pixels per mm, whether the width limits
    // it, the roll picture's size and its offset on the target.
    double Arany() const { return FArany; }
    bool VizszintesMeretATeljes() const { return FVizszintes_Meret_A_Teljes; }
    int KepW() const { return FKepW; }
    int KepH() const { return FKepH; }
    int KepBal() const { return FKepBal; }
    int KepFelso() const { return FKepFelso; }

    static constexpr int FFixMargoW = 10;
    static constexpr int FFixMargoHFelul = 10;
    static constexpr int FFixMargoHAlul = 60;

private:
    bool KepMeretezes(int W, int H);
    // False when the scale fails (nothing drawn).
    bool CimkekRajzolasa(QImage& Teljes);

    double FArany = 0;
    bool FVizszintes_Meret_A_Teljes = false;
    int FKepW = 0, FKepH = 0, FKepBal = 0, FKepFelso = 0;

    bool FVanRajz = false;
    TTekercsElonezetBemenet FRajzolt;
    const QImage* FRajzoltVaszon = nullptr;
    int FRajzoltW = 0, FRajzoltH = 0;
};
