/*
 * Connects the dispatch windows, prints and bookings to the function variables through which other
 * parts of the program call them, so the callers need only the hook headers. Initialization
 * creates the shared delivery-note data object if there is none yet and then runs the group
 * functions, each of which fills the hooks of one subject. It has to run before any of these hooks
 * is used. Many hooks are small lambdas that adapt the arguments: they reorder them, fill in fixed
 * values or drop some. Three functions declared in other headers are also defined here and forward
 * one module's call to another.
 */
#include "dispatch/dispatchinit.h"

#include "dispatch/instructions/addktg.h"
#include "dispatch/cikkkiutalasform.h"
#include "dispatch/csomagbontasform.h"
#include "dispatch/notes/frmcmrdoc.h"
#include "dispatch/notes/frmcmredit.h"
#include "dispatch/labels/frmcikkcsomagcimkenyomtbeallitas.h"
#include "dispatch/labels/qrpcikkcsomagcimke.h"
#include "dispatch/pallets/rraklap.h"
#include "dispatch/labels/etikettsablon.h"
#include "dispatch/labels/rkarucsomagcimke.h"
#include "finishedgoods/tizvacimke.h"
#include "ui/frmnyomtasicelvalasztasa.h"
#include "dispatch/labels/gs1csomagcimkeform.h"
#include "dispatch/instructions/diszpoallapot.h"
#include "dispatch/instructions/diszpofrissitesform.h"
#include "dispatch/instructions/diszpoimportform.h"
#include "dispatch/instructions/diszpoinzert.h"
#include "dispatch/karubizonylat_listaform.h"
#include "dispatch/instructions/kotegcimke.h"
#include "dispatch/labels/kotegcimkeselect.h"
#include "dispatch/karucikk_listaform.h"
#include "dispatch/notes/karuszallitolevel_listaform.h"
#include "dispatch/notes/nyomtat.h"
#include "dispatch/pallets/palettainforecord.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/instructions/rdispo.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/instructions/taskatekercsek.h"
#include "dispatch/instructions/tobbletpld.h"
#include "dispatch/instructions/diszpolistaform.h"
#include "dispatch/pallets/getpalettak.h"
#include "dispatch/instructions/ujdiszpoform.h"
#include "dispatch/pallets/rakhelydobozkalkform.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "dispatch/notes/ujszallit.h"
#include "dispatch/notes/ujszallit2.h"
#include "dispatch/notes/ujszallittekercs.h"
#include "dispatch/notes/ujvrszallito.h"
#include "jobbag/taskacikk.h"
#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/karurendeles_listform.h"
#include "dispatch/rkarubizonylat.h"
#include "dispatch/notes/rtermekkiserolap.h"
#include "dispatch/wambrelminbiz.h"
#include "dispatch/notes/rszallitobase.h"
#include "finishedgoods/karutomegesbeszallitas_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarukomissio.h"
#include "framework/tervixdiszpodata.h"
#include "hooks/dispatchhooks.h"
#include "hooks/kalkszerkesztohooks.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcsomagkodok.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

// Owns the object that the global SzallitData points to. The global is a plain pointer, so it must
// not be deleted elsewhere, and it is valid only while this owner holds the object.
std::unique_ptr<TSzallitData> FSzallitData;

}  // namespace

// The voucher list's multiple choice of articles is answered by the article list. The chosen
// numbers come back in vCikkszamok, and the picker opens without an owner window.
bool KaruBizonylat_ListaForm::KaruCikkMultiSelectProc(QString& vCikkszamok)
{
    return KaruCikk_ListaForm::KaruCikk_MultiSelect(vCikkszamok, nullptr);
}

void KaruCikk_ListaForm::KaruCikk_SzallitoleveleiProc(int aKaruCikk, QObject* aOwner)
{
    KaruSzallitoLevel_ListaForm::KaruCikk_Szallitolevelei(aKaruCikk, aOwner);
}

// Gives the pallet picker its way to the pallet label window, so that the link between the two is
// made here and not in the picker.
void GetPalettak::RaklapcimkeProc(int Kod)
{
    UjRaklapcimke::RaklapcimkeMegnyitas(Kod);
}

namespace DispatchInit {

namespace {

void SzallitolevelNyomtatas()
{
    // The print of a stored delivery note, into a PDF file when one is named,
    // and its preview by number.
    UjSzallit::SzallitoNyomtatasProc = [](int Szam, const QString& PdfFajl) {
        // An empty file name means paper. The true in the printing call is what separates it from
        // the preview hook below, which calls the same function with false.
        if (PdfFajl.isEmpty())
            RSzallito::SzallitoNyomtatas(Szam, true);
        else
            RSzallito::SzallitoPdfbe(Szam, PdfFajl);
    };
    // A finished-goods note prints on the delivery-note layout from its own datasets.
    DispatchHooks.SzallitoReportNyomtatasProc = [](TDataSet* Tetelek, TDataSet* Fej, bool Nyomtat, int SzallFej) {
        // A fixed false goes in before Nyomtat. The two bools stand side by side, so swapping them
        // would still compile and change what the report does.
        RSzallito::SzallitoReportNyomtatas(Tetelek, Fej, false, Nyomtat, SzallFej);
    };
    DispatchHooks.SzallitoMegtekintesProc = [](int Szam) {
        RSzallito::SzallitoNyomtatas(Szam, false);
    };
}

void KeszaruAblakok()
{
    // The finished-goods lists reach the article picker and the package split.
    // A finished-goods note of installation family 1 books its pallets with kind "KÁKI".
    DispatchHooks.RaklapokBekereseProc = [] {
        // The data set is handed over as a shared_ptr to its base class: the caller needs no
        // knowledge of the concrete type, and the last holder frees it.
        return std::shared_ptr<TDataSet>(KaruSzallitoLevel_ListaForm::RaklapokBekerese());
    };
    DispatchHooks.RaklapFoglalasProc = [](TPgTransaction& Tr, TDataSet* Raklapok, const QString& Szam, int Partner,
                                               int SzallFej) {
        // The caller's transaction is passed on, so the pallet booking belongs to the same unit of
        // work as the note it is made for.
        RaklapKeszlet::RaklapKeszletModositas(Tr, Raklapok, L("KÁKI"), Szam, false, Partner, SzallFej);
    };
    DispatchHooks.CsomagBontasProc = [](int aCsomag, QWidget* aOwner) {
        // The 0 stands for no requested quantity, so the user splits the package in the window. A
        // true result means the package was replaced by new ones and a list that shows it is out
        // of date.
        return CsomagBontasForm::CsomagBontasInditasa(aCsomag, aOwner, 0);
    };
    // The finished-goods windows reach each other: bulk intake, the item
    // card and picker, the orders of an item and the allocation window.
    DispatchHooks.TomegesBeszallitasProc = [](QWidget* aOwner) {
        return KaruTomegesBeszallitas_ItemForm::KaruTomegesBeszallitas_Megnyitas(aOwner, 0);
    };
    DispatchHooks.KaruCikkMegtekintesProc = [](int aCikk, QWidget* aOwner) {
        KaruCikk_ItemForm::KaruCikk_Megtekintes(aCikk, aOwner);
    };
    DispatchHooks.KaruRendelesListCikkProc = [](int aCikk, QWidget* aOwner) {
        KaruRendeles_ListForm::KaruRendeles_List_Cikk(aCikk, aOwner);
    };
    // The choice travels through vCikk by reference, so the caller's variable has to outlive the
    // call. aPartner moves to third place, behind the owner, which is null here.
    DispatchHooks.KaruCikkValasztasProc = [](int& vCikk, int aPartner) {
        return KaruCikk_ListaForm::KaruCikkValasztas(vCikk, nullptr, aPartner, false);
    };
    // Opening for viewing returns false in every case, since there is nothing for the caller to
    // take over; only the editing branch passes on a real result.
    DispatchHooks.KaruCikkMegnyitasProc = [](int aCikk, bool aCsakNezet) {
        if (!aCsakNezet)
            return KaruCikk_ItemForm::KaruCikk_Megnyitas(aCikk, nullptr);
        KaruCikk_ItemForm::KaruCikk_Megtekintes(aCikk, nullptr);
        return false;
    };
    DispatchHooks.KaruCikkKiutalasProc = [](int aCikk, int aRendeltet) {
        return CikkKiutalasForm::KaruCikkKiutalas(aCikk, aRendeltet);
    };
}

void DiszpoEsSzallito()
{
    DispatchHooks.DiszpoSzallithatoraAllitas = [](int Kod) { return DiszpoAllapot::DiszpoSzallithatoValtas(Kod); };
    DispatchHooks.DiszpoUjraSzallitas = [](int Kod) { return DiszpoAllapot::DiszpoUjraSzallithato(Kod); };
    // The mode arrives as a plain int and is cast unchecked, so callers have to pass a value of
    // TUjDiszpoMod. Forras and Pld change places on the way: int and double convert into each
    // other silently, so a wrong order would not be noticed at compile time. The last argument,
    // the article line, is 0 here.
    DispatchHooks.DiszpoFelvitel = [](int Szam, int Mod, int& UjKod, int Forras, double Pld) {
        return UjDiszpo::DiszpoFelvitel(Szam, static_cast<UjDiszpo::TUjDiszpoMod>(Mod), UjKod, Pld, Forras, 0);
    };
    DispatchHooks.DiszpoSzerkesztes = [](int Kod) { return UjDiszpo::DiszpoSzerkesztes(Kod); };
    // Assigned directly, without a lambda, because its parameters already fit the hook; a change
    // to either signature has to be made in both.
    DispatchHooks.RaklapMozgasRogzitesProc = &TSzallitData::RaklapMozgasRogzites;
    // Returns the key of the new document, or 0 when the editor reports no success, so callers can
    // treat 0 as nothing created.
    DispatchHooks.UjCMRProc = [] {
        int kod = 0;
        return frmCMREdit::CMRSzerkesztes(kod, 0) ? kod : 0;
    };
    DispatchHooks.CMRNyomtatasProc = [](int Kod) { frmCMRDoc::CMRNyomtatas(Kod); };
    DispatchHooks.SzallitasDiszpobol = [](int Kod) { return UjSzallit::UjSzallitoDiszpobol(Kod, false); };
    // Only the partner and the text are used. The two unnamed parameters belong to the hook's
    // signature, and their values are dropped.
    DispatchHooks.UjSzallitolevelSzoveggelProc = [](int Partner, const QString& Szoveg, double, const QString&) {
        UjSzallit2::EgyebSzallitoKeszites(Partner, Szoveg);
    };
    // The hook takes the instruction's key first, the window takes Szam first. Both are ints, so
    // only the order written here keeps them apart.
    DispatchHooks.DiszpoInzertProc = [](int DiszpoKod, int Szam) {
        DiszpoInzert::DiszpoInzertMegnyitas(Szam, DiszpoKod, false);
    };
    DispatchHooks.DiszpoImportProc = [](int Szam) { DiszpoImportForm::DiszpoImport(Szam); };
    // The article lines' delivery note of a finished-goods job bag.
    DispatchHooks.VRSzallitoProc = UjVRSzallito::UjVRSzallito_Megnyitas;
    // Adds an instruction for an article line: the mode is fixed to udmUj, Forras is 0 and the
    // line goes last. A call with Szam 500, Sor 3 and Pld 2000 becomes DiszpoFelvitel(500, udmUj,
    // UjKod, 2000, 0, 3), and the new key returns through UjKod.
    DispatchHooks.DiszpoFelvitelProc = [](int Szam, int Sor, double Pld, int& UjKod) {
        return UjDiszpo::DiszpoFelvitel(Szam, UjDiszpo::udmUj, UjKod, Pld, 0, Sor);
    };
}

void Cimkek()
{
    // Package labels: one package printed, the label types, the size window.
    DispatchHooks.CsomagCimkeNyomtatasKoddal = [](int Kod) { QRPCikkCsomagCimke::CsomagCimkeNyomtatasKoddal(Kod, true); };
    DispatchHooks.CimkeTipusokProc = [] { return QRPCikkCsomagCimke::CimkeTipusok(); };
    // The stock engine's labels of the packages a voucher made: one run per label type.
    TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa = [](const QStringList& Kodok) {
        // The whole list goes over in one call and not package by package, because the grouping by
        // label type needs all the keys together.
        QRPCikkCsomagCimke::MixeltCimkeNyomtatas(Kodok, true);
    };
    DispatchHooks.CsomagCimkeMeretBeallitasProc = [](int Tipus) {
        frmCikkCsomagCimkeNyomtBeallitas::CsomagCimkeMeretBeallitas(Tipus);
    };
    // The pallet sheet of a charge and the cutting sheet of its log record.
    DispatchHooks.RaklapLapNyomtatas = [](int Terhel, const QString& BizSzam, bool Nyomtatas, double Mennyiseg) {
        RRaklap::RaklapLapNyomtatas(Terhel, BizSzam, Nyomtatas, Mennyiseg);
    };
    DispatchHooks.VagolapNyomtatas = [](int Naplo, int Dummy, bool Nyomtatas) {
        RRaklap::VagolapNyomtatas(Naplo, Dummy, Nyomtatas);
    };
    DispatchHooks.KeszaruCsomagCimkeProc = [](int aCsomag, QWidget* aOwner) {
        RKaruCsomagCimke::KeszaruCsomagCimkeNyomtatas(aCsomag, aOwner);
    };
    DispatchHooks.PalettaInfoProc = [](int aPaletta, QWidget* aOwner) {
        PalettaInfoRecord::PalettaInfoMegnyitas(aPaletta, aOwner);
    };
    // vRakhely is passed through by reference, so the choice lands directly in the caller's
    // variable and the result tells how the window ended.
    DispatchHooks.KeszaruRakhelyValasztasProc = [](int& vRakhely, QWidget* aOwner) {
        return PalettaInfoRecord::KeszaruRakhelyValasztas(vRakhely, aOwner);
    };
    DispatchHooks.RaklapCimkeProc = [](int aPaletta, bool aNyomtat) {
        // Prints through a second function variable that Raklapok fills. It is looked up at the
        // time of the call, so it does not matter that Cimkek runs earlier; while it is empty, the
        // request does nothing.
        if (UjRaklapcimke::RaklapCimkeNyomtatasProc)
            UjRaklapcimke::RaklapCimkeNyomtatasProc(aPaletta, aNyomtat);
    };
    DispatchHooks.VevoiCimkeProc = [](const QString& Taskaszam, const QString& Cim, const QString& Cikkszam,
                                      const QString& Csomagolas) {
        TizvaCimke::TizvaCimkeNyomtatas(Taskaszam, Cim, Cikkszam, Csomagolas);
    };
    // Reel and reel-box labels from the packing screen's templates, and its
    // template choice.
    DispatchHooks.TekercsCimkeNyomtatasProc = [](int Sablon, const QList<int>& Tekercsek) {
        // One print call per reel, in the order of the list; an empty list prints nothing. The
        // hook names the template first, the report function the reel, and both are ints.
        for (int t : Tekercsek)
            EtikettReport::TekercsCimkeNyomtatas(t, Sablon, true);
    };
    // Here too the template and the box change places between the hook and the report function.
    DispatchHooks.TekercsDobozCimkeNyomtatasProc = [](int Sablon, int Doboz) {
        EtikettReport::TekercsDobozCimkeNyomtatas(Doboz, Sablon, true);
    };
    // The template's key is read and written through Kod, which the picker expects before the
    // type.
    DispatchHooks.TekercskiszerelesEtikettValasztasProc = [](int Tipus, int& Kod) {
        return KotegCimkeSelect::EtikettValasztas(Kod, Tipus);
    };
    // The bundle-label template picker of the partner register, the job
    // bag's own bundle label and the labels of its current instruction.
    DispatchHooks.PartnerLapElemekEtikettValasztasProc = [](int& Kod) {
        // The same picker as for the reels, with the type fixed to 0 because this hook has no type
        // parameter.
        return KotegCimkeSelect::EtikettValasztas(Kod, 0);
    };
    DispatchHooks.CsomagkiseroValasztasProc = [](int Szam) { return Kotegcimke::KotegcimkeMegnyitas(Szam, -1, false, false); };
    DispatchHooks.KotegcimkeNyomtatasProc = [](int DiszpoKod) { Kotegcimke::DiszpoKotegcimke(DiszpoKod, false); };
}

void TaskaKapcsolatok()
{
    // The pharmaceutical end customer's panel of the job-bag editor.
    Taska::TaskaFormKiegeszitok[QStringLiteral("wambrel")] = [](TTaskaForm* Form) { WambrelMinbiz::PanelBeillesztes(Form); };
    // The product accompanying sheet from the job-bag editor and its information window.
    DispatchHooks.TermekkiseroLapProc = [](int Szam) { RTermekKiseroLap::TermekKiseroLapNyomtatas(Szam); };
    // The entry is found by its text key. A different spelling still compiles but creates a
    // separate entry, and the menu item would then not reach this function. The key parameter
    // itself is not needed in the body.
    TaskaInfo::AblakProcok[QStringLiteral("men_termekkisero_nyomtatas")] = [](const QString&, int Szam) {
        RTermekKiseroLap::TermekKiseroLapNyomtatas(Szam);
    };
    // The job bag's dispatch rows as its editor lists them.
    DispatchHooks.TaskaDiszpoProc = []() -> TDataSet* {
        // Without an open job-bag editor the result is null, which callers have to check. The data
        // set belongs to the form, so it must not be freed or kept beyond the form's life.
        TTaskaForm* f = Taska::TaskaForm();
        return f != nullptr ? f->FTaskaDiszpo : nullptr;
    };
    DispatchHooks.GS1CsomagcimkeGeneralasProc = [](int Szam) { GS1CsomagCimkeForm::CimkesorozatLetrehozasa(Szam); };
    DispatchHooks.TaskaDiszpoNyomtatas = [](int Szam, bool Nyomtat) { RDispo::DiszpoNyomtatas(Szam, Nyomtat); };
    // Pld is cut to a whole number, not rounded: 1250.9 is passed on as 1250.
    DispatchHooks.DiszpoTekercsek = [](int Kod, int Szam, double Pld) {
        return UjSzallitTekercs::DiszpoTekercsekKivalasztasa(Kod, Szam, static_cast<int>(Pld));
    };
    DispatchHooks.TaskaTekercsekMegnyitasProc = [](int Taska, int Doboz) {
        Taskatekercsek::TaskaTekercseiMegjelenites(Taska, Doboz);
    };
    DispatchHooks.TobbletPldSzerkesztesProc = [](int Szam) { return TobbletPld::TobbletPldRogzites(Szam); };
    DispatchHooks.DiszpoAktualizalasProc = [](TDataSet* Taska, TTervixDiszpoData* Diszpo, bool Datum,
                                              const QList<int>& Kijelolt) {
        return Diszpofrissites::DiszpoAktualizalas(Taska, Diszpo, Datum, Kijelolt);
    };
}

void Raklapok()
{
    // The pallets of an instruction: the job bag's pallet button opens the
    // plain list, the pallet pick the editor; the job-bag info window's
    // dispatch list.
    DispatchHooks.DiszpoRaklapokProc = [](int Kod) { UjRaklapcimke::DiszpoPalettakMegnyitas(Kod); };
    // Callers get only the SQL member of the embedded list, not the list itself. It is read
    // through the returned pointer, so the embedding has to deliver a list each time.
    DispatchHooks.DiszpolistaBeagyazasProc = [](QWidget* Hely, const QString& Sql, bool Teljes) {
        return Diszpolista::DiszpolistaBeagyazas(Hely, Sql, Teljes)->SQL;
    };
    DispatchHooks.RaklapListaFrissitesProc = [] { UjRaklapcimke::ListakFrissitese(); };
    // The box calculation of a work's editor.
    DispatchHooks.DobozKalkulacioProc = [](int Kod, double X, double Y, int Partner, double RaklapMagassag, double Pld,
                                           int Suly, double Vastagsag) {
        // A null pointer is inserted after Y and the remaining values keep their order. Nearly all
        // of them are numbers that convert into each other, so a shifted argument would compile
        // and give wrong boxes.
        RakhelyDobozKalk::DobozKalkulacio(Kod, X, Y, nullptr, Partner, RaklapMagassag, Pld, Suly, Vastagsag);
    };
    DispatchHooks.DobozBeallitasokTorleseProc = [](int Kod) { return RakhelyDobozKalk::DobozBeallitasokTorlese(Kod); };
    // The pallet labels from their templates: one printed or previewed, or
    // the selected ones into one PDF.
    UjRaklapcimke::RaklapCimkeNyomtatasProc = [](int Paletta, bool Nyomtat) {
        // Cimkek's RaklapCimkeProc ends up here. The empty string leaves the file name out, and
        // the last argument is false for a pallet key; the picking station's hook below passes
        // true with a package key.
        EtikettReport::RaklapCimkeNyomtatas(Paletta, Nyomtat, QString(), false);
    };
    // The picking station's label of each split package, on the printer.
    DispatchHooks.RaklapCimkeNyomtatasProc = [](int aCsomag) {
        EtikettReport::RaklapCimkeNyomtatas(aCsomag, true, QString(), true);
    };
    UjRaklapcimke::RaklapCimkekPDFProc = [](const QList<int>& Palettak, const QString& PdfFajl) {
        EtikettReport::RaklapCimkekPDF(Palettak, PdfFajl);
    };
    // Registered in the same table as the accompanying sheet's menu item, under the button's name;
    // the list opens for the job bag number alone.
    TaskaInfo::AblakProcok[QStringLiteral("DiszpoBtn")] = [](const QString&, int Szam) {
        Diszpolista::DiszpolistaMegnyitas(Szam);
    };
}

void NyomtatasEsKalkulacio()
{
    // The hand-made cost line of a part's cost list.
    KalkSzerkesztoHooks.EgyebMuveletProc = [](TDataSet* KtgSor) { return AddKtg::EgyebMuvelet(KtgSor); };
    DispatchHooks.KeszaruBizonylatNyomtatasProc = [](int BizFej) {
        RKaruBizonylat::KaruBizonylatNyomtatas(BizFej, false);
    };
    DispatchHooks.NyomtatasiModKerdes = [] { return Nyomtat::NyomtatasiModKerdes(); };
    DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [](TQuickRep* Report) {
        Nyomtat::RiportMegtekintesVagyNyomtatas(Report);
    };
    // The target function takes the same values in another order: the caption and the settings key
    // change places, as do the two bool references for the own tray and the preview. Neighbours of
    // equal type would swap without a compile error, so both lists have to be changed together.
    // Peldany, CsakElonezet, Talca and EgyediTalca are references, through which the user's choice
    // returns to the caller.
    DispatchHooks.NyomtatasiCelValasztasProc = [](const QString& NyomtatoNev, bool PeldanyMutatas, int& Peldany,
                                                  bool& CsakElonezet, bool ElonezetKinalas,
                                                  TTervixEgyediTalcaInfoRec& Talca, const QString& TalcaFelirat,
                                                  const QString& BeallitasKulcs, bool& EgyediTalca) {
        return frmNyomtasiCelValasztasa::NyomtatasiCelValasztas(NyomtatoNev, PeldanyMutatas, Peldany, EgyediTalca,
                                                                BeallitasKulcs, TalcaFelirat, Talca, ElonezetKinalas,
                                                                CsakElonezet);
    };
}

}  // namespace

// May be called again: the data object is kept and the hooks are assigned the same functions once
// more.
void Initialization()
{
    // An existing object is not replaced, so pointers already taken from SzallitData stay valid.
    if (!FSzallitData) {
        FSzallitData = std::make_unique<TSzallitData>();
        SzallitData = FSzallitData.get();
    }
    // The groups may run in any order, because their lambdas only store what to call and look up
    // other hooks when they are used. A new hook belongs in the group of its subject; a new group
    // has to be called here to take effect.
    SzallitolevelNyomtatas();
    KeszaruAblakok();
    DiszpoEsSzallito();
    Cimkek();
    TaskaKapcsolatok();
    Raklapok();
    NyomtatasEsKalkulacio();
}

}  // namespace DispatchInit
