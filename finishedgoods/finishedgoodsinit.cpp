#include "finishedgoods/finishedgoodsinit.h"
#include "hooks/dispatchhooks.h"

#include "finishedgoods/aktrendform.h"
#include "finishedgoods/dmvirelgyek.h"
#include "finishedgoods/getszigsorszform.h"
#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/karurendeles_listform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarurendelesisor.h"
#include "finishedgoods/mrfelkeszkeszaru.h"
#include "finishedgoods/partnerkeszletform.h"
#include "finishedgoods/recikk.h"
#include "finishedgoods/rvrtaska.h"
#include "finishedgoods/sorszamokform.h"
#include "finishedgoods/stampegyediarform.h"
#include "finishedgoods/virel_csekkform.h"
#include "hooks/finishedgoodshooks.h"
#include "jobbag/taskacikk.h"
#include "jobbag/taskainfo.h"
#include "stock/highbay/magasraktardatamodule.h"

#include "platform/core/utf8.h"

void keszarudatamodule::RaktarkoziSzallitoNyomtatasProc(int aSzallFej)
{
    keszarudatamodule::Keszaru_Szallitolevel_Nyomtatas(aSzallFej, QStringLiteral("karuszallfej"),
                                                       QStringLiteral("karuszalltet"), false);
}

namespace FinishedGoodsInit {

void Initialization()
{
    FinishedGoodsHooks.SzigoruSorszamProc = SzigSorsz::SzigSorszValasztas;
    FinishedGoodsHooks.SorszamokProc = SzigSorsz::SorszamokMegjelenites;
    FinishedGoodsHooks.BelyegzoArlistakProc = StampArak::BelyegzoArlistak;
    FinishedGoodsHooks.PartnerKeszletProc = StampKeszlet::Partner_Keszlet;
    // The inter-store note of a package move and of the voucher list, and its preview.
    keszarudatamodule::UjRaktarkoziSzallitoProc = [](int aBizFej) {
        int szallfej = 0;
        return keszarudatamodule::UjRaktarkoziSzallito(aBizFej, szallfej, nullptr) ? szallfej : 0;
    };
    FinishedGoodsHooks.AktivRendelesekProc = StampRendeles::Aktiv_Rendelesek;
    // The job-bag editor's cheque page (the cheque switch of the installation).
    VirelCsekk::Regisztralas();
    VirelGyek::Regisztralas();
    FinishedGoodsHooks.RVRtaskaFormProc = []() -> KeszaruSzolgaltatas::TRVRtaskaForm* { return VirelVR::RVRtaska(); };
    // The job-bag info window's "Értékpapír": the securities sheet.
    TaskaInfo::AblakProcok[L("btnErtekpapir")] = [](const QString& Taskaszam, int) {
        VirelEpapir::Ertekpapir_Nyomtatas(Taskaszam);
    };
    // "Új Rendelés" of the job bag's article lines.
    // "Félkészből készáru..." of a high-bay location's stored items.
    FinishedGoodsHooks.mrFelkeszbolKeszaru = MRFelkeszbolKeszaru::_mrFelkeszbolKeszaru;
    // "Cikk adatok..." of the high bay's stock list on a finished-goods row.
    FinishedGoodsHooks.KaruCikkKartyaProc = [](int aKaruCikk, QObject* aOwner) {
        return KaruCikk_ItemForm::KaruCikk_Megnyitas(aKaruCikk, aOwner);
    };
    // The high bay's finished-goods article picker is the order's one.
    FinishedGoodsHooks.KaruCikkValasztas = [](int& aKaruCikk, QObject*) {
        return DispatchHooks.KaruCikkValasztasProc && DispatchHooks.KaruCikkValasztasProc(aKaruCikk, 0);
    };
    FinishedGoodsHooks.KeszaruRendelesProc = [](int Kod, int Ceg, double Db) {
        KeszarurRendelesiSorForm::KeszaruRendelesTaskacikkbol(Kod, nullptr, Ceg, Db);
    };
    // The page's group "Készáru műveletek"; the picker is the one the
    // dispatch gives the customer orders.
    TaskaCikk::KeszaruProcok.CikkValasztas = [](int& Cikk, int Partner) {
        return DispatchHooks.KaruCikkValasztasProc && DispatchHooks.KaruCikkValasztasProc(Cikk, Partner);
    };
    TaskaCikk::KeszaruProcok.CikkLetrehozas = [](TPgTransaction& Tr, int& Cikk, int Sor, bool Lehivasos,
                                                 const QString& Cikkszam) {
        return KaruCikk_ItemForm::CreateKaruCikkFromTaskaCikk(Tr, Cikk, Sor, Lehivasos, Cikkszam);
    };
    TaskaCikk::KeszaruProcok.CikkMegnyitas = [](int Cikk) { KaruCikk_ItemForm::KaruCikk_Megnyitas(Cikk, nullptr); };
    TaskaCikk::KeszaruProcok.Rendelesek = [](int Cikk) {
        KaruRendeles_ListForm::KaruRendeles_List_Cikk(Cikk, nullptr);
    };
    TaskaCikk::KeszaruProcok.RendelMind = [](int Szam) {
        int kod = 0;
        karurendeles_itemform::KaruRendeles_Taskabol(kod, Szam, nullptr);
    };
}

}  // namespace FinishedGoodsInit
