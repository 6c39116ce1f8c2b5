#pragma once
// The imposition view ("Kirakás"): how the product of a sheet-printed part
// lies on its printed sheet in two orientations, the count per sheet, the
// minimum sheet and the paper waste of each, and the chosen count and
// settings written back into the part row. The geometry is in plain
// routines (nezetform::Kalkulal and the rest) that the window binds to.

#include "framework/tervixformdevexunit.h"
#include "ui_nezetform.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;
class TDataSet;
class TNyomdaProfil;
class TQuickRep;

namespace nezetform {

// The inputs of one computation: the view's working copy of a part.
struct TKilovesBemenet {
    double papirx = 0, papiry = 0;   // printed sheet
    double alakx = 0, alaky = 0;     // product
    // Margin edits: right, left, top, bottom.
    double Jobb = 0, Bal = 0, Fent = 0, Lent = 0;
    double KifutoX = 0, KifutoY = 0;
    bool ElteroKifutok = false;
    bool DuplaTuzes = false;   // "Dupla (kivágókés)": two products per cell
    int Kes = 0;               // knife width between them
    double Gerinc = 0;
    int OldalIndex = 0;        // 0 "Lap", 1 "Oldalpár", 2..6 leporellos
    bool VanKiloves = true;    // the part row has a kiloves column
    int Kiloves = 0;           // 1 work-and-turn, 2 work-and-tumble
    bool Sw = false;
    bool Hszi = false;         // the part's grain flag
    int Techkod = 0;
    double Kepszam = 0;        // tag_kepszam
};

// The result of one orientation.
struct TKilovesElrendezes {
    int nx = 0, ny = 0;
    int Darab = 0;
    double CellaX = 0, CellaY = 0;
    QChar Szi;                 // 'K' or 'H'
    QString Felirat;           // the panel's caption
    QStringList Info;          // minimum sheet, current sheet, waste
    QString Figyelmeztetes;    // the work-and-turn / tumble warning, or empty
};

struct TKilovesEredmeny {
    std::array<TKilovesElrendezes, 2> E;   // 0 straight, 1 rotated
    int N = 1, D = 1, Kes = 0;
    double Gerinc = 0, bx = 0, by = 0;
    double J = 0, B = 0, F = 0, L = 0;     // margins used
};

// The count and the drawing data of both layouts.
TKilovesEredmeny Kalkulal(const TKilovesBemenet& Be, const TNyomdaProfil& Profil);

// The layout chosen when the view opens: 0 "Egyéb", 1 or 2.
int AlapValasztas(int Maxoldal, int Darab1, int Darab2);

// Margins: right, left, top, bottom.
struct TMargok {
    double Jobb = 0, Bal = 0, Fent = 0, Lent = 0;
};
// The machine's margins for a part: the plotter and large format print to
// the top edge; elsewhere the larger of top and bottom goes on top, the
// smaller at the bottom (the larger too for work-and-tumble or sw).
TMargok GepMargok(double mjobb, double mbal, double mfent, double mlent, int Techkod, int Kiloves, bool Sw);
// The part's own margins (nezj, nezb, nezf, nezl), each -1 for the
// machine's.
TMargok TagMargok(const TMargok& Nez, const TMargok& Gep);
// What the view stores: -1 in all four when the margins are the machine's
// raw values (mjobb, mbal, mfent, mlent), else the rounded margins.
TMargok TarolandoMargok(const TMargok& Margok, double mjobb, double mbal, double mfent, double mlent);

// The page layout an opening selects (-1 keeps the list's current choice).
int AlapOldalIndex(int Nezoldal, int Oldal, int Techkod, const TNyomdaProfil& Profil);

// The picture of one layout (0 or 1) on a square of Oldal pixels; the screen
// picture carries the grain label.
QImage KilovesKep(const TKilovesBemenet& Be, const TKilovesEredmeny& Er, int Elrendezes, int Oldal,
                  bool Kepernyo);

// The four lines of the text file saved beside the picture.
QStringList MentesSorok(double meretx, double merety, const QString& KifutoX, double vagottx, double vagotty,
                        const TMargok& Margok);
// Saves the picture as a bitmap and the lines in a text file named like it
// with "txt" as its last three characters (an old one is replaced), in the
// system code page with CR LF line ends.
void KilovesMentes(const QString& FileName, const QImage& Kep, const QStringList& Sorok);

}  // namespace nezetform

class TNezetForm1 : public TTervixDevExForm, public Ui::TNezetForm1 {
    Q_OBJECT
public:
    explicit TNezetForm1(QObject* AOwner = nullptr);
    ~TNezetForm1() override;

    // The part row shown.
    TDataSet* dsTag = nullptr;
    double papirx = 0, papiry = 0, alakx = 0, alaky = 0;
    double jmargo = 0, bmargo = 0, fmargo = 0, amargo = 0;
    double kifutoX = 0, kifutoY = 0;
    bool eltero_kifutok = false;
    bool DuplaTuzesKell = false;
    int duplatuzeskes_meret = 0;
    bool Hszi = false;
    QChar Szi;
    int darab = 0;
    int duplatuzeskes_helyi = 0;
    double kifutoX_helyi = 0, kifutoY_helyi = 0;
    // The machine's raw margins, for "Törzsadatból" and for storing -1.
    double mjobb = 0, mbal = 0, mfent = 0, mlent = 0;
    int Techkod = 0;
    int Kiloves = 0;
    bool Sw = false;
    double Kepszam = 0;
    // Report heading lines set on opening.
    QString MunkaSzoveg, MegrendeloSzoveg;

    // Loads the part (and its machine) into the view; false with the message
    // shown when its sheet or product size is missing.
    bool Betoltes(TDataSet* Tag);
    // The view's inputs from its edits.
    nezetform::TKilovesBemenet Bemenet() const;
    // Recomputes both layouts and redraws them (only while visible, unless
    // forced).
    void Kalkulal(bool Mindig = false);
    const nezetform::TKilovesEredmeny& Eredmeny() const { return FEredmeny; }
    const QImage& KepernyoKep(int Elrendezes) const { return FKepernyo[Elrendezes]; }
    // The chosen layout: 0 "Egyéb", 1, 2.
    int Valasztas() const;
    // The margins read back from the edits.
    nezetform::TMargok Margok() const;
    // Hides or shows the page layout choices and "Egyéb".
    void ValasztasokLathatok(bool Lathato);

    // The lines of the printed report, from "Papír méret:" to "Megrendelő:".
    QStringList NyomtatasSorok() const;
    // The print of a layout (0 or 1): the description lines, the picture, the date.
    void NyomtatasRiport(TQuickRep& rep, int Elrendezes) const;

    void OKClick();
    void MentesClick(int Elrendezes);
    void NyomtatasClick(int Elrendezes);
    void MargoLinkClick();
    void GreifferNelkulClick();
    void TorzsadatbolClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Init();
    void Szinezes();
    void Rajzolas();
    void MargoValtozas(QLineEdit* Forras);
    nezetform::TKilovesEredmeny FEredmeny;
    std::array<QImage, 2> FKepernyo, FNyomtatas;
    int FHarmadik = 0;
    bool FMargoLink = true;
    bool FBetoltes = false;
    int FOldal = 0;   // side of the pictures
};

namespace nezetform {

// The shared view, created on first use.
TNezetForm1* GetNezetForm();
// Checks, loads, shows the view modally on the part and saves the choice
// into the part row (left in edit state, not posted). Munka is the
// calculation row (taska, ajanlat, lezart). On a closed calculation the
// choice is not written and the user is told so.
void KilovesMegjelenites(TDataSet* Munka, TDataSet* Tag);
// Frees the shared view (the program's end, a test's).
void NezetFormFelszabaditas();

}  // namespace nezetform
