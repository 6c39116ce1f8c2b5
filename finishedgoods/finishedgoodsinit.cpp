#include "finishedgoods/finishedgoodsinit.h"

#include "finishedgoods/getszigsorszform.h"
#include "finishedgoods/partnerkeszletform.h"
#include "finishedgoods/sorszamokform.h"
#include "finishedgoods/stampegyediarform.h"
#include "hooks/finishedgoodshooks.h"

namespace FinishedGoodsInit {

void Initialization()
{
    FinishedGoodsHooks.SzigoruSorszamProc = SzigSorsz::SzigSorszValasztas;
    FinishedGoodsHooks.SorszamokProc = SzigSorsz::SorszamokMegjelenites;
    FinishedGoodsHooks.BelyegzoArlistakProc = StampArak::BelyegzoArlistak;
    FinishedGoodsHooks.PartnerKeszletProc = StampKeszlet::Partner_Keszlet;
}

}  // namespace FinishedGoodsInit
