#pragma once
// The reels a dispatch instruction delivers: the reels and boxes on offer
// for a job bag, picking them by box, by reel, by a typed or scanned code or
// from an imported list, and the assignment rows written with the reels'
// states.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TPgTransaction;

namespace DiszpoTekercsek {

inline constexpr int TekercsKeszleten = 10;
inline constexpr int TekercsDiszpon = 20;
// dtek_allapot of an assignment that is no longer current.
inline constexpr int HozzarendelesVege = 10;

struct TTekercs {
    int Kod = 0;
    int Doboz = 0;
    int Pld = 0;
};

// Sets the reel's state with its autolog inside Tr.
void TekercsAllapotAllitas(TPgTransaction& Tr, int Tekercs, int Allapot);

// The picker's logic over the reels on offer for a job bag: its own reels
// and those of the partner's job bags with the same, non-empty, article
// number, in state 10 and active.
class TTekercsValasztas {
public:
    TTekercsValasztas(int Taska, int Kert, std::vector<TTekercs> Valasztott = {});
    bool VanKeszlet() const { return !FElerheto.empty(); }
    const std::vector<TTekercs>& Valasztott() const { return FValasztott; }
    int Kert() const { return FKert; }
    int Hianyzo() const { return FHianyzo; }
    // The boxes holding reels on offer (tdob_kod).
    const QList<int>& Dobozok() const { return FDobozok; }

    // Pick a reel (an error box for one not on offer; one already picked is
    // ignored), every reel of a box, or what a code names: "*" and a box,
    // else a reel.
    void Addtekercs(int Tekercs);
    void AddDoboz(int Doboz);
    void Kereses(const QString& Kod);
    // Each line's text before its first ","; a line without one is skipped.
    void Import(const QStringList& Sorok);
    void Torles(int Tekercs);

private:
    int FTaska = 0;
    int FKert = 0;
    int FHianyzo = 0;
    std::vector<TTekercs> FElerheto;
    std::vector<TTekercs> FValasztott;
    QList<int> FDobozok;
};

// The instruction's current assignments.
std::vector<TTekercs> Hozzarendelesek(int Diszpo);
// Writes the picked reels of the instruction inside Tr: a new pick gets its
// assignment row and state 20; a reel no longer picked gets state 10 and its
// row is ended (dtek_allapot 10) in the same step.
void DiszpoTekercsekMentes(TPgTransaction& Tr, int Diszpo, const std::vector<TTekercs>& Valasztott);

}  // namespace DiszpoTekercsek
