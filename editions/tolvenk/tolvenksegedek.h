#pragma once

// The figures of the Tolvenk quote's small dialogs: the commissions of a
// job, the price difference of a part for another paper weight, and the
// spine thickness of a book job.

#include <QList>
#include <QString>
#include <QStringList>

namespace TolvenkSegedek {

// --- Commissions -------------------------------------------------------------------

struct TJutalekSor {
    double Osszeg = 0;   // the total
    double Peldany = 0;  // per copy, to the hundredth (0 without a quantity)
};
struct TJutalekok {
    TJutalekSor Sajat, CegesFix, CegesValtozo, MaganFix, MaganValtozo, Kiajanlott;
};

// With own price Sajat, the percentages Jut1 (company) and Jut3 (private),
// the amounts Jut2 and Jut4 and the partner's largest commission (0: none).
TJutalekok JutalekSzamitas(double Sajat, double Jut1, double Jut2, double Jut3, double Jut4, double Pld,
                           double MaxJutalek);

// --- Another paper weight ------------------------------------------------------------

struct TMasSulyTag {
    double Biv = 0, Vagas = 0, PapirX = 0, PapirY = 0, Papirsuly = 0, Papirar = 0;
};
struct TMasSuly {
    double Kulonbseg = 0;  // the total difference
    double Peldany = 0;    // per copy, one decimal kept (cut off)
    bool VanPeldany = false;
};
// The price difference of the part's paper at weight G with margin Afedezet
// percent over Pld copies; the paper price counts per kg.
TMasSuly MasPapirsulyAr(const TMasSulyTag& Tag, double G, double Afedezet, double Pld);
// The job text of the difference: "<type>: Alapár <paper> <weight> grammra
// számolva, <G> grammra" with "+" after it unless the per-copy text is negative.
QString MasSulyMondat(const QString& Tipus, const QString& Papirnev, const QString& Suly, const QString& G,
                      const QString& PeldanyText);

// --- Spine thickness -------------------------------------------------------------------

struct TGerincSor {
    QString Tipusnev;
    int Oldal = 0;
    double Papirsuly = 0, Volumen = 0;
    int Db = 0;
};
// The row's thickness in mm: copies x leaves x weight x volume / 1000, or the
// volume itself when it is not above 0.
double GerincVastagsag(const TGerincSor& Sor);
double GerincOsszeg(const QList<TGerincSor>& Sorok);
// The row of "Rag.köt +1mm".
TGerincSor RagasztottKotesSor();

// --- Cut sheet and part split ---------------------------------------------------------

// The cut sheet of a parent sheet (sizes in mm) for a cut count; false, and
// X and Y untouched, for a count the table does not know.
bool IvMeret(int Vagas, double PapirX, double PapirY, double& VagottX, double& VagottY);
// The message for such a count.
QString IsmeretlenVagasszam();

// The pages of a part worth a part of their own: the rest over whole sheets
// (of half sheets with double production), or for a part of at most one
// sheet above half of it, what lies above the half. 0 when there is none.
int BontasMaradek(int Maxoldal, int Oldal, bool Dupla);

// --- Part checks ---------------------------------------------------------------------

struct TTagMeretek {
    double Maxoldal = 0, MeretX = 0, MeretY = 0;    // pages per sheet, the product's size
    double VagottX = 0, VagottY = 0, Vagas = 0;     // the printed sheet and the cut count
    double PapirX = 0, PapirY = 0;                  // the raw sheet
    bool Sf = false, Nonsf = false;
};
struct TGepMeretek {
    double MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
};
// The plausibility warnings of a part against its sheets and its machine,
// in their order; empty when there are none.
QStringList TagEllenorzes(const TTagMeretek& T, const TGepMeretek& G);

}  // namespace TolvenkSegedek
