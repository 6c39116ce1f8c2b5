#include "finishedgoods/finishedgoodsinit.h"

#include "finishedgoods/getszigsorszform.h"
#include "finishedgoods/keszarurendelesisor.h"
#include "finishedgoods/partnerkeszletform.h"
#include "finishedgoods/sorszamokform.h"
#include "finishedgoods/stampegyediarform.h"
#include "hooks/finishedgoodshooks.h"
#include "jobbag/taskacikk.h"

namespace FinishedGoodsInit {

void Initialization()
{
    FinishedGoodsHooks.SzigoruSorszamProc = SzigSorsz::SzigSorszValasztas;
    FinishedGoodsHooks.SorszamokProc = SzigSorsz::SorszamokMegjelenites;
    FinishedGoodsHooks.BelyegzoArlistakProc = StampArak::BelyegzoArlistak;
    FinishedGoodsHooks.PartnerKeszletProc = StampKeszlet::Partner_Keszlet;
    // "Új Rendelés" of the job bag's article lines.
    TaskaCikk::KeszaruRendelesProc = [](int Kod, int Ceg, double Db) {
        KeszarurRendelesiSorForm::KeszaruRendelesTaskacikkbol(Kod, nullptr, Ceg, Db);
    };
}

}  // namespace FinishedGoodsInit
