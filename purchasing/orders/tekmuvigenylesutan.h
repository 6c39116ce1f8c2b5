#pragma once
// What becomes of a reel once it is assigned to a charge: nothing, rolled
// to the press, or put on one of the press's two branches.

#include "framework/tervixformdevexunit.h"
#include "ui_tekmuvigenylesutan.h"

#include <QStringList>

class Tfrm_TekMuvIgenylesUtan : public TTervixDevExForm, public Ui::Tfrm_TekMuvIgenylesUtan {
    Q_OBJECT
public:
    explicit Tfrm_TekMuvIgenylesUtan(QObject* AOwner = nullptr);
    ~Tfrm_TekMuvIgenylesUtan() override;

    int FMGEP_Kod = 0;

    // The chosen action (-1: none) and branch.
    int Muvelet() const;
    void SetMuvelet(int aIndex);
    // Closes with OK when the choice can be carried out.
    void btnOKClick();
};

namespace TekMuvIgenylesUtan {

// vMuvelet: 0 "Semmit, csak hozzárendelem", 1 "Leforgatom a géphez",
// 2 "Bekészítem a gépre"; true on OK with the action and the branch (1, 2).
bool TekMuvIgenylesUtan_Megnyitas(int& vMuvelet, int aMGep_Kod, int& oAg);
// The branches "1" and "2" of the press that carry a reel put on it.
QStringList Foglalt_Gep_Agak(int aMGep_Kod);
// False when both branches are taken; else branch 2 when only branch 1
// is, otherwise 1.
bool Szabad_Gep_Ag(const QStringList& aFoglalt, int& oAg);

}  // namespace TekMuvIgenylesUtan
