/*
 * Connects the stock-items windows and services to the hooks through which the rest of the program
 * calls them. StockItemsInit::Initialization does the wiring: it registers the after-save work,
 * fills the hook objects with functions or small adapters, and then sets the actions of the
 * article register. Those actions get a TCikkekAkcio with the current article, the category data
 * set, a Tag from the control and callbacks into the register window. They do their work in other
 * units and use the callbacks to refresh the list or to move to an article or category. Nothing is
 * opened or printed during the wiring; that happens when a hook is called.
 */
#include "jobbag/taskacikk.h"
#include "stock/items/stockitemsinit.h"

#include "costing/editor/igenyles.h"
#include "costing/editor/setpapir.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "stock/documents/dmvirel.h"
#include "stock/documents/keszletcikkszolgaltatasok.h"
#include "stock/engine/keszletutomunka.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/virelbizonylatmodul.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/charges/frmcikkcsomagterheleskiadas.h"
#include "stock/items/charges/frmcikktartszerkeszto.h"
#include "stock/packages/cikkcsomagparancsok.h"
#include "stock/packages/cikkvalasztas.h"
#include "stock/packages/frmcskkodszerinticsoportositas.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/charges/dzumkeszletosszevetes.h"
#include "stock/items/charges/terheles.h"
#include "stock/items/packages/cikkcsomagkereso.h"
#include "stock/items/packages/frmaxaptacikkimportfo.h"
#include "stock/items/packages/frmcikkcsomagbeallitasok.h"
#include "stock/items/packages/frmcsomagkeresesbeszalapjan.h"
#include "stock/items/packages/mrcikkraktar_lista.h"
#include "stock/items/packages/qrpegyszerucsomaglista.h"
#include "stock/items/packages/vndfogyas.h"
#include "stock/items/variant/frmhelykodszerintilista.h"
#include "stock/items/valuation/razonform.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "stock/packages/cikkcsomagvisszavet.h"
#include "stock/packages/frmcsomagbontas.h"
#include "stock/packages/razon_zup_tekercs.h"
#include "framework/frmtervixmsgdialog.h"
#include "ui/frmgetvalue.h"
#include "ui/kontirtorzs.h"
#include "ui/tervixdatasethistorylog.h"
#include "stock/items/packages/tekercsekcsoportosbeolvasasa.h"
#include "stock/items/register/cikkek.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/register/cikkkarbantartas.h"
#include "stock/items/register/cikkkategoriak.h"
#include "stock/items/register/cikklekerdezesek.h"
#include "stock/items/register/sajatcikk.h"
#include "stock/items/register/ujcikk.h"
#include "stock/items/register/hist.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "stock/items/valuation/ujbizonylattrigger.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "stock/items/variant/frmcsomagbonto.h"
#include "stock/items/variant/frmcsomagsorsa.h"
#include "stock/items/variant/frmlokaciovalasztas.h"
#include "stock/items/variant/frmsorszamedit.h"
#include "stock/items/variant/frmuj_egyseg.h"
#include "stock/items/variant/ktghelytorzs.h"
#include "stock/items/variant/szamolo.h"
#include "stock/items/variant/virelbizonylat.h"
#include "stock/items/variant/virelbizonylatdm.h"
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"
#include "hooks/purchasinghooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

// The after-save work kind of the new-voucher event messages.
constexpr const char* UtomunkaTrigger = "UJBIZONYLAT";

// The current category's kod and data kind of the register; 0 without one.
int KategKod(const CikkekAkciok::TCikkekAkcio& a)
{
    // The tests stand in this order so that kod is read just from an open data set with a row.
    // Callers treat 0 as "no category" and do nothing or pass it on.
    return a.Kategoriak && a.Kategoriak->Active() && !a.Kategoriak->IsEmpty()
               ? a.Kategoriak->FieldByName(L("kod"))->AsInteger()
               : 0;
}

int AdatTipus(const CikkekAkciok::TCikkekAkcio& a)
{
    // FindField is used because the category data set may come without the ktg_tipus column; the
    // data kind is then 0, as it is without a category.
    TField* f = KategKod(a) > 0 ? a.Kategoriak->FindField(L("ktg_tipus")) : nullptr;
    return f ? f->AsInteger() : 0;
}

// The callbacks of an action are optional. An action called without a refresh callback still does
// its work, it just leaves the list as it was.
void Frissit(const CikkekAkciok::TCikkekAkcio& a)
{
    if (a.Frissites)
        a.Frissites();
}

// Kod is mostly the direct result of a category dialog, where 0 means that there is no category to
// go to, so the tree stays where it is.
void Kategoriara(const CikkekAkciok::TCikkekAkcio& a, int Kod)
{
    if (Kod > 0 && a.RefreshCikkCsoportok)
        a.RefreshCikkCsoportok(Kod);
}

// An empty number is the normal outcome of a search without a choice. It is filtered here, so the
// actions can pass on the result of a search without testing it.
void Cikkre(const CikkekAkciok::TCikkekAkcio& a, const QString& Cikkszam)
{
    if (!Cikkszam.isEmpty() && a.Cikkreallas)
        a.Cikkreallas(Cikkszam, true);
}

// The register positions by article number while most functions give a kod, so this translates.
// For an unknown kod v has no value, the result is empty and Cikkre then does nothing.
QString Cikkszam(int Kod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select cikkszam from cikk where kod=:kod"), {L("kod")}, {Kod}, QString(), v);
    return v.toString();
}

// The register's actions built in the register's own units.
void RegiszterAkciok()
{
    using namespace CikkekAkciok;
    // The control's Tag is the creation mode itself, so it must match TUjCikkMod: 0 new, 1 copy, 2
    // internal. The current article is passed as the source, which the mode 0 does not use.
    UjCikkClick = [](const TCikkekAkcio& a) {
        const int kod = UjCikk::UjCikkLetrehozas(UjCikk::TUjCikkMod(a.Tag), KategKod(a), a.CikkKod, AdatTipus(a), a.Owner);
        if (kod > 0) {
            // The list is refreshed first, because the register cannot stand on the new article
            // before its list contains it.
            Frissit(a);
            Cikkre(a, Cikkszam(kod));
        }
    };
    CikkTorlesClick = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0 && CikkKategoriak::CikkTorles(a.CikkKod, a.Owner))
            Frissit(a);
    };
    // Needs no current category: a main category can be made in an empty tree, where AdatTipus
    // gives 0.
    UjFoKategClick = [](const TCikkekAkcio& a) { Kategoriara(a, CikkKategoriak::UjFokategoria(AdatTipus(a), a.Owner)); };
    UjAlKategClick = [](const TCikkekAkcio& a) {
        if (KategKod(a) > 0)
            Kategoriara(a, CikkKategoriak::UjAlkategoria(KategKod(a), a.Owner));
    };
    KategModositClick = [](const TCikkekAkcio& a) {
        if (KategKod(a) > 0 && CikkKategoriak::KategoriaModositas(KategKod(a), a.Owner))
            Kategoriara(a, KategKod(a));
    };
    KategTorlesClick = [](const TCikkekAkcio& a) {
        const int kod = KategKod(a);
        if (kod <= 0)
            return;
        // The tree moves to the next row once the category is gone.
        a.Kategoriak->Next();
        // The neighbour has to be noted before the deletion, while the row is still there to step
        // from. With categories 12 and 15 in this order, deleting 12 leads to 15; deleting 15, the
        // last one, gives 0.
        const int kovetkezo = a.Kategoriak->Eof() ? 0 : a.Kategoriak->FieldByName(L("kod"))->AsInteger();
        // Moves the cursor back to the category to be deleted. If it is not found again nothing is
        // deleted.
        if (!a.Kategoriak->Locate(L("kod"), kod))
            return;
        // Called directly and not through Kategoriara, which ignores 0: after the last category
        // has been deleted the tree must be refreshed as well.
        if (CikkKategoriak::KategoriaTorles(kod, a.Owner) && a.RefreshCikkCsoportok)
            a.RefreshCikkCsoportok(kovetkezo);
    };
    FocsoportElszamolasiMod = [](const TCikkekAkcio& a) {
        if (KategKod(a) > 0 && CikkKategoriak::FocsoportElszamolasiMod(KategKod(a), a.Tag, a.Owner))
            Frissit(a);
    };

    CskKodMindenCsomagra = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkKarbantartas::CskKodMindenCsomagra(a.CikkKod);
    };
    CikkAllapotModositas = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0 && CikkKarbantartas::CikkAllapotModositas(a.CikkKod))
            Frissit(a);
    };
    // Tag 1 passes true and another value false, so two controls can share this action for the two
    // directions.
    CikkTiltas = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkKarbantartas::CikkTiltas(a.Cikkek, a.Tag == 1);
    };
    CsomagTipusValtas = [](const TCikkekAkcio& a) {
        bool ujraleltarozva = false;
        // Tag carries the target package type itself, 50 or 100, the same values that the
        // new-article dialog offers. Another Tag does nothing.
        if (a.Cikkek && (a.Tag == 50 || a.Tag == 100)) {
            CikkKarbantartas::CsomagTipusValtas(a.Cikkek, a.Tag, &ujraleltarozva);
            // The list is reloaded just when the function reports through this flag that the stock
            // was taken again, since the flag starts as false and is passed by address.
            if (ujraleltarozva)
                Frissit(a);
        }
    };
    EgyebModositas = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkKarbantartas::EgyebModositasValasztas(a.Cikkek);
    };
    ErtekTipusModositas = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkKarbantartas::ErtekTipusModositas(a.Cikkek);
    };
    SulyValtas = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkKarbantartas::SulyValtas(a.Cikkek);
    };
    KapcsoltCikkModositas = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0 && CikkKarbantartas::KapcsoltCikkModositas(a.Cikkek, a.Tag == 1))
            Frissit(a);
    };

    NyitoErtekClick = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkLekerdezesek::NyitoErtek(a.CikkKod);
    };
    // The history hook is looked up when the row is clicked and not when this is assigned, so it
    // does not matter which of the two is set first.
    CikkLekerdezesek::CikkTortenetSorraProc = [](int CikkKod, int BizalId) {
        if (Cikk_Tortenet_Megnyitas)
            Cikk_Tortenet_Megnyitas(CikkKod, BizalId);
    };
    FelhasznalhatoKeszlet = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkLekerdezesek::FelhasznalhatoKeszlet(a.CikkKod);
    };
    KulsoCikkszamKereses = [](const TCikkekAkcio& a) { Cikkre(a, CikkLekerdezesek::KulsoCikkszamKereses()); };
    HolVanACsomag = [](const TCikkekAkcio& a) { Cikkre(a, CikkLekerdezesek::HolVanACsomag(a.CikkKod)); };
    // Tag chooses the settings window, 0 to 3. These are general settings, so no current article
    // is required.
    TekercsBeallitasok = [](const TCikkekAkcio& a) {
        switch (a.Tag) {
        case 0:
            frmCikkCsomagBeallitasok::CikkCsomagBeallitasokMegnyitasa();
            break;
        case 1:
            CikkLekerdezesek::TekercsSelejtRaktarak();
            break;
        case 2:
            CikkLekerdezesek::TekercsSelejtezesiIndokok();
            break;
        case 3:
            CikkLekerdezesek::UzemiTeruletRaktar();
            break;
        default:
            break;
        }
    };
    SajatClick = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            SajatCikk::SajatListaraFelvetel(a.CikkKod);
    };
    // Works without a current article too: the user's list can be opened from an empty register,
    // and the article is just the one to stand on. With 0 as the result the register does not
    // move.
    SajatListaClick = [](const TCikkekAkcio& a) {
        const int kod = SajatCikk::SajatListaMegnyitas(a.CikkKod);
        if (kod > 0)
            Cikkre(a, Cikkszam(kod));
    };
    UzenetClick = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkLekerdezesek::UzenetClick(a.CikkKod);
    };
    VagolapraClick = [](const TCikkekAkcio& a) {
        if (a.CikkKod > 0)
            CikkLekerdezesek::VagolapraClick(a.CikkKod);
    };
}

// A pending edit of the card is saved before an action that reads the article.
void Mentes(const CikkekAkciok::TCikkekAkcio& a)
{
    // Post is called in the editing states alone; in browse state or on a closed data set there is
    // nothing to save. If Post raises an error, the action that called this does not go on, so it
    // does not work from half-entered data.
    if (a.Cikkek && a.Cikkek->State() != dsBrowse && a.Cikkek->State() != dsInactive)
        a.Cikkek->Post();
}

// The register's buttons that open other windows for the current article.
void RegiszterNezetek()
{
    using namespace CikkekAkciok;
    // Wraps an action so that it does nothing without a current article. The parameter is a plain
    // function pointer, which a lambda converts to when it captures nothing; the pointer is copied
    // into the returned action, so the action stays valid after this function ends.
    const auto cikkel = [](void (*f)(const TCikkekAkcio&)) -> CikkekAkciok::TAkcio {
        return [f](const TCikkekAkcio& a) {
            if (a.CikkKod > 0)
                f(a);
        };
    };
    // The window belongs to purchasing and is reached through its hook. The hook is tested at the
    // click, so the button has no effect as long as purchasing has not set it.
    TerhelesekClick = cikkel([](const TCikkekAkcio& a) {
        if (PurchasingHooks.Cikk_Jovo_MegmutatasProc)
            PurchasingHooks.Cikk_Jovo_MegmutatasProc(a.CikkKod, 0);
    });
    MozgasokClick = cikkel([](const TCikkekAkcio& a) { VndFogyas::CikkFogyas(a.CikkKod); });
    ModositasokClick = cikkel([](const TCikkekAkcio& a) {
        TervixDataSetHistoryLog::ShowRecordHistory(L("cikk"), a.CikkKod, a.Cikkek);
    });
    AzonositoClick = cikkel([](const TCikkekAkcio& a) {
        // The question is asked when the setting calls for it. Just a "no" leads to the reel
        // sheet; with "yes", or with the setting off, the normal sheet below is printed.
        if (TCikkekBeallitas::Aktualis().AzonositoLapKerdes &&
            !frmTervixMsgDialog::TervixQuestion(L("Normál méretben (IGEN), vagy tekercshez (nem)?"))) {
            RAzon_ZUP_Tekercs::Tekercs_Azonosito_Lap(a.CikkKod);
            return;
        }
        RAzonForm::Cikk_Azonosito_Lap_Cikkre(a.CikkKod);
    });
    KeszletRaktarankent = cikkel([](const TCikkekAkcio& a) {
        TervixBizonylatGenerator::Cikk_Keszlet_Raktarankent({QString::number(a.CikkKod)}, false, QVariant(), true);
    });
    // The action and a global namespace have the same name. Both are written out in full, because
    // the using directive above would make the short name ambiguous.
    CikkekAkciok::DzumKeszletOsszevetes = [](const TCikkekAkcio&) { ::DzumKeszletOsszevetes::Osszevetes_Megnyitas(); };
    EgyszeruCsomaglista = cikkel([](const TCikkekAkcio& a) { QRPEgyszeruCsomagLista::CikkCsomagLista(a.CikkKod); });
    CikkCsomagok = cikkel([](const TCikkekAkcio& a) {
        TervixBizonylatGenerator::Kiegeszito_Raktari_Adatok_Ellenorzes(a.CikkKod);
        CikkCsomagValaszto::CikkCsomag_Megtekintes(a.CikkKod, 0);
    });
    BontasClick = cikkel([](const TCikkekAkcio& a) {
        if (frmCsomagBontas::Csomag_Bontas(0, a.CikkKod, true))
            Frissit(a);
    });
    // Not wrapped in cikkel, since the issue to be reversed is not tied to the current article:
    // the call gets an empty string and no article.
    KiadasStornoClick = [](const TCikkekAkcio& a) {
        if (CikkCsomagVisszavet::Kiadas_Storno(QString()))
            Frissit(a);
    };
    // The refresh runs after the import whatever its outcome was, as the call gives nothing back
    // here to decide by.
    ImportClick = [](const TCikkekAkcio& a) {
        frmAxaptaCikkImportFo::AxaptaCikkImport();
        Frissit(a);
    };
    TesztelesClick = cikkel([](const TCikkekAkcio& a) {
        Mentes(a);
        TervixKeszletRutinok::Cikk_Auto_Ujrarendeles(a.CikkKod, a.Cikkek);
    });
    CsomagokMegtekintese = cikkel([](const TCikkekAkcio& a) {
        Mentes(a);
        // The chooser is used for viewing here: it gets no list of packages to leave out and no
        // mixing check, and the selection it returns in kodok is dropped.
        QStringList kodok;
        Bizonylat_Egyseg_Kivalaszto::Csomagok_Kivalasztasa(a.CikkKod, nullptr, 0, tkbmesz_Nincs, 0, false, kodok);
    });
    HelykodLekeres = cikkel([](const TCikkekAkcio& a) {
        frmHelykodSzerintiLista::Helykod_Szerinti_Lista(a.Cikkszam, a.Tag);
    });
    MiACsomagkod = [](const TCikkekAkcio&) { frmCsomagKeresesBeszAlapjan::CsomagKereses(); };
    // kod and cikk are filled by the call but not used; the text alone is shown. If no package was
    // identified, no message appears.
    CsomagInfo = [](const TCikkekAkcio&) {
        int kod = 0, cikk = 0;
        QString info;
        if (VirelQRPCikkCsomagCimke::CsomagVonalkodAlapjan(kod, cikk, info))
            frmTervixMsgDialog::TervixShowMessage(info);
    };
    HelyiNyomtato = [](const TCikkekAkcio& a) {
        if (a.Tag >= 0)
            VirelQRPCikkCsomagCimke::CimkeNyomtatasiCelBeallitasa(a.Tag);
    };
    CimkePeldanyszam = [](const TCikkekAkcio& a) {
        // Tag names the label kind whose number of copies is set; a negative one stands for none.
        if (a.Tag < 0)
            return;
        // The stored number is the starting value of the input. Leaving the input without OK
        // returns before the save, so the stored number stays.
        int db = VirelQRPCikkCsomagCimke::CimkePeldanyszam(a.Tag);
        if (!frmGetValue::GetIntegerValue(L("Címke másolatok beállítása"), L("Példányszám (másolatok, db):"), db, false,
                                          1))
            return;
        VirelQRPCikkCsomagCimke::CimkePeldanyszamMentese(a.Tag, db);
        frmTervixMsgDialog::TervixShowMessage(L("Sikeres beállítás!"));
    };
    // The article's stock expectations by warehouse, when it has an
    // automatic-warehouse row.
    KeszletElvarasok = cikkel([](const TCikkekAkcio& a) {
        int mrKod = 0;
        // The list below is keyed by the kod of the automatic-warehouse row and not by the
        // article's, so an article without such a row has nothing to show and the action ends
        // silently.
        if (!TervixBizonylatGenerator::Raktari_Cikkadat_Kod(a.CikkKod, mrKod) || mrKod <= 0)
            return;
        // The article data set may be missing from the action; the caption then shows just the
        // number in brackets, for example "(AB0007) " without a name.
        const QString nev = a.Cikkek ? a.Cikkek->FieldByName(L("nev"))->AsString() : QString();
        mrCikkRaktar_Lista::MRCikkRaktarListaMutatasa(mrKod, L("(") + a.Cikkszam + L(") ") + nev, a.Owner);
    });
    // The card's chart-of-accounts and cost-centre pickers: the code trees.
    CikkKarbantartas::KodValasztasFabolProc = Kontirtorzs::KodValasztasFabol;
    // "Keresés" and "Csom. keresés": a chosen package's article is shown and
    // positioned on; unless only the article was asked for, its packages
    // open on the package.
    CsomagKereses = [](const TCikkekAkcio& a) {
        int csomag = 0, cikk = 0;
        bool csakCikk = false;
        // The search fills all three variables. It ends here when nothing was chosen, and also
        // when the package found has no article, since there would be nothing to stand on.
        if (!CikkCsomagKereso::CsomagKereses(csomag, cikk, csakCikk, true, true) || cikk <= 0)
            return;
        const QString szam = Cikkszam(cikk);
        frmTervixMsgDialog::TervixShowMessage(L("A csomag cikkszáma: ") + szam);
        Cikkre(a, szam);
        // The register is positioned before the packages open, so it already shows the package's
        // article behind that window and after it is closed.
        if (!csakCikk)
            CikkCsomagValaszto::CikkCsomag_Megtekintes(cikk, csomag);
    };
}

}  // namespace

void VirelQRPCikkCsomagCimke::Csomag_Eletut(int aKod)
{
    frmCsomagSorsa::Csomag_Eletut(aKod);
}

// vCikkKod is passed on by reference, so a change that the register makes to it reaches the
// voucher editor.
bool VirelBizonylat::CikkekForm_Megjelenites(int& vCikkKod)
{
    return Cikkek::CikkekForm_Megjelenites(vCikkKod);
}

void CikkKer::CikkreallasProc(QObject* Register, const QString& Cikkszam)
{
    // Register arrives as a plain QObject. The cast gives null for a null pointer or for another
    // kind of window, and then nothing is positioned.
    if (auto* f = qobject_cast<TCikkekForm*>(Register))
        f->Cikkreallas(Cikkszam, true);
}

namespace StockItemsInit {

// Has to run before the hooks are used, as they get their functions from here. The order inside
// matters where one hook is copied from another; elsewhere the assignments are independent.
void Initialization()
{
    // The after-save work of a stock voucher: the engine queues it in the
    // voucher's transaction where it applies, the queue runs it after.
    KeszletUtomunka::Regisztral(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaHalmozas),
                                [](int BizfoKod) { Halmozo::Bizonylat_Halmozas_Futtatas(BizfoKod); });
    // The key is the engine's own constant. The queue finds the function by this text, so
    // registering under a different spelling would leave the queued work without its function.
    KeszletUtomunka::Regisztral(QString::fromLatin1(TervixBizonylatGenerator::UtomunkaFeladas),
                                [](int BizfoKod) { HurolFeladas::Bizonylat_Feladas_Fajlba(BizfoKod); });
    // The posting files of a job bag at its close (".tas", with its
    // partner's) and of a partner's "Feladás" (".par").
    InterfacesHooks.HurolTaskaFeladasProc = HurolFeladas::Taska_Feladas_Fajlba;
    InterfacesHooks.PartnerParFajlIrasaProc = [](int PartnerKod) { HurolFeladas::Partner_Feladas_Fajlba(PartnerKod); };
    // The new-voucher event messages: queued with the voucher and sent once it
    // is committed, so a failing trigger never touches the voucher.
    KeszletUtomunka::Regisztral(QString::fromLatin1(UtomunkaTrigger), UjBizonylatTrigger::Uj_Bizonylat_Trigger_Futtatas);
    // This puts the voucher in the queue and sends nothing itself. The queue later calls the
    // function registered above under the same key, which is why both use UtomunkaTrigger.
    StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc = [](int BizfoKod) {
        KeszletUtomunka::Sorba(QString::fromLatin1(UtomunkaTrigger), BizfoKod);
    };
    // The accumulation order and the partial-reversal columns of the stock queries.
    StockItemsHooks.Halmozasi_Sorrend_Order_By_Proc = [](bool Csokkeno) {
        return Halmozo::Halmozasi_Sorrend_Order_By(Csokkeno, true);
    };
    StockItemsHooks.ReszstornoOszlopok_SQL_Proc = Halmozo::ReszstornoOszlopokSQL;
    // Whether the job bag has material charges.
    StockItemsHooks.AnyagTerhelesVanProc = [](int Taska) {
        return TervixQuery::SQLHasRows(QStringLiteral("select 1 from terhel where taska=:taska"), {QStringLiteral("taska")},
                                       {Taska});
    };
    // The article ID sheets of a saved purchase voucher.
    StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc = RAzonForm::Cikk_Azonosito_Lap_Nyomtatas;
    // A calculation's requisition makes its charges through the editor.
    StockItemsHooks.UjTerhelesProc = [](TDataSet* Lista, int Taska, bool CikkKereses, const QDateTime& Datum) {
        return UjTerhel::UjTerheles_Kalkulaciobol(Lista, Taska, CikkKereses, Datum);
    };
    // The closed-period check and the accumulation of the stock documents.
    KeszletDokumentumok::TKeszletCikkSzolgaltatasok& d = KeszletDokumentumok::KeszletCikk();
    // d is a reference to the service object and not a copy, so what is assigned here is seen by
    // the stock documents that use the same object.
    d.Lezart_Idoszak_Ellenorzes = [](TDateTime Datum) { return Halmozo::LezartIdoszakEllenorzes(Datum); };
    d.Bizonylat_Halmozas_Futtatas = [](int BizfoKod) { Halmozo::Bizonylat_Halmozas_Futtatas(BizfoKod); };
    // The kg/price calculator of a voucher line and the cost-centre register.
    d.Szamolo_Megnyitas = Szamolo::Szamolo_Megnyitas;
    d.KtgHely_Torzs_Megnyitas = KtghelyTorzs::KtgHely_Torzs_Megnyitas;
    // A package-split movement is entered in the customer-variant voucher editor.
    d.Virel_Bizonylat_Felvitele = VirelBizonylat::Bizonylat_Szerkesztese;
    // The location picker, the package dialog and the serial dialog of the
    // customer-variant voucher editor.
    VirelBizonylat::Lokacio_Valasztas = [](int aRaktarTipus, int& vLokacioKod) {
        // The adapter exists because the order differs: the hook gets the warehouse type first,
        // the picker expects the location first. Both are integers, so a mix-up would compile
        // without an error.
        return frmLokacioValasztas::Lokacio_Valasztas(vLokacioKod, aRaktarTipus);
    };
    VirelBizonylat::Uj_Egyseg_Megnyitas = frmUj_Egyseg::Uj_Egyseg_Megnyitas;
    VirelBizonylat::Sorszam_Szerkesztes = frmSorszamEdit::Sorszam_Szerkesztes;
    // The customer-variant voucher module the engine's generator drives.
    StockItemsHooks.Letrehozas = [](QObject* Owner) -> TVirelBizonylatModul* {
        // Creates a new module at each call and passes Owner on to it; the engine works with it
        // through its base type TVirelBizonylatModul.
        return new Tdm_VirelBizonylat(Owner);
    };
    // The article ranges of the package movements query.
    StockItemsHooks.CikkTartomany_Feldolgozas = Halmozo::CikkTartomanyFeldolgozas;
    StockItemsHooks.CikkTartomany_Szerkeszto = CikkTartSzerkeszto::CikkTartomany_Szerkesztes;
    // The picker's "Terhelések": the charge-issue window on the package.
    StockItemsHooks.Csomag_Terhelesei = [](int CsomagKod) {
        return CikkCsomagTerhelesKiadas::CikkCsomagTerhelesKiadas_Megnyitas(Tfrm_CikkCsomagTerhelesKiadas::ModCsomag,
                                                                             CsomagKod, false, QString());
    };
    // The picker's simple package list of the article.
    StockItemsHooks.Egyszeru_Csomaglista_Nyomtatas = QRPEgyszeruCsomagLista::CikkCsomagLista;
    CikkekAkciok::Cikk_Tortenet_Megnyitas = Hist::Cikk_Tortenet_Megnyitas;
    // "Bizonylatok" of a job bag's article lines: no voucher line preselected.
    StockItemsHooks.CikkTortenetProc = [](int CikkKod) { Hist::Cikk_Tortenet_Megnyitas(CikkKod, -1); };
    // The package labels of a saved customer-variant purchase voucher.
    StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc = [](int BizfoKod) {
        VirelQRPCikkCsomagCimke::BizonylatCsomagCimkeinekNyomtatasa(BizfoKod, 1);
    };
    // The voucher editor's package chooser: the packages already on the
    // voucher excluded, the internal/external mix asked about.
    VirelBizonylat::Csomagok_Kivalasztasa = [](int CikkKod, const QStringList& MarFelvett, int CelRaktarTipus,
                                               QStringList& Valasztottak) {
        // The hook gets the list by reference while the chooser takes a pointer, where null means
        // no list, as the register's viewing action uses it. The address is valid for the length
        // of this call.
        return Bizonylat_Egyseg_Kivalaszto::Csomagok_Kivalasztasa(CikkKod, &MarFelvett, CelRaktarTipus,
                                                                  tkbmesz_Ellenoriz, 0, true, Valasztottak);
    };
    // The chooser's and the labels' split and package history.
    Bizonylat_Egyseg_Kivalaszto::Csomag_Bontasa = frmCsomagBonto::Csomag_Bontasa;
    // The bulk reel reading of the package breakdown: whole barcodes and weights.
    StockItemsHooks.Tekercsek_Csoportos_Beolvasasa = [](QList<QPair<QString, double>>& Tekercsek) {
        // The reading goes into two local lists first, so a cancelled reading leaves Tekercsek
        // untouched. Packages that are already in Tekercsek stay, the new ones are added after
        // them.
        QStringList vonalkodok;
        QList<int> sulyok;
        if (!TekercsekCsoportosBeolvasasa::TekercsekBeolvasasa(vonalkodok, sulyok))
            return false;
        // Barcode and weight belong together by position, so both lists must have the same length.
        // Barcodes A and B with weights 410 and 395 become the pairs (A, 410.0) and (B, 395.0).
        for (qsizetype i = 0; i < vonalkodok.size(); ++i)
            Tekercsek.append({vonalkodok.at(i), double(sulyok.at(i))});
        return true;
    };
    // Every window that chooses an article picks it in the register.
    StockItemsHooks.Cikk_Valasztas = Cikkek::Cikk_Valasztas_Nyilvantartasbol;
    StockItemsHooks.PartszinCikkValasztasProc = [](int& CikkKod) {
        return Cikkek::Cikk_Valasztas_Nyilvantartasbol(CikkKod, false);
    };
    // Copies the function that the hook above holds at this moment, so this line must stay after
    // it. A later change of the first hook does not reach this one.
    StockItemsHooks.UjInzertCikkValasztasProc = StockItemsHooks.PartszinCikkValasztasProc;
    StockItemsHooks.CikkNevProc = [](int CikkKod) {
        // Stays without a value when the article is not found, and the name returned is then
        // empty.
        QVariant nev;
        TervixQuery::GetSQLValue(QStringLiteral("select nev from cikk where kod=:kod"), {QStringLiteral("kod")}, {CikkKod},
                                 QStringLiteral("nev"), nev);
        return nev.toString();
    };
    // The paper pickers' "Készlet" and "Maradék": the register, its search
    // prepared from the paper (for a remnant: its grammage, remnants only).
    StockItemsHooks.KeszletCikkValasztasProc = [](const SetPapir::TKeszletKereses& Kereses,
                                                   const std::function<void(const TDataSet& Cikk)>& Valasztott) {
        TCikkekForm* f = Cikkek::CikkekForm_Peldany();
        // A reference into the register window, not a copy: the search reaches the register
        // through this record, so it has to be filled before the register opens for choosing.
        TCikkkeresesRekord& r = f->FCikkKeresesRekord;
        // Clears what an earlier search left behind; otherwise its conditions could narrow this
        // one through fields that are not set below.
        r = TCikkkeresesRekord{};
        r.aktiv = true;
        r.nev = Kereses.Nev;
        r.x = Kereses.X;
        r.y = Kereses.Y;
        r.suly = Kereses.Suly;
        r.maradek = Kereses.Maradek;
        r.sulytol = Kereses.SulyTol;
        r.sulyig = Kereses.SulyIg;
        // Goes in as the article the paper already has and comes back as the chosen one.
        int kod = Kereses.Cikkkod;
        const bool valasztott = Cikkek::Cikk_Valasztas_Nyilvantartasbol(kod, false);
        // Switched off before the result is tested, so also after a cancelled choice. Otherwise
        // the next opening of the register would still find the paper's search active.
        r.aktiv = false;
        if (!valasztott)
            return false;
        // The register gives back just the kod, while the paper picker wants the article's data,
        // so the whole row is loaded here.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from cikk where kod=:kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        q->Open();
        // If the chosen article cannot be read any more, Valasztott is not called and the result
        // is the same as for a cancelled choice.
        if (q->IsEmpty())
            return false;
        // The row belongs to q, which is destroyed at the return. The receiver has to take over
        // the values it needs during the call and must not keep the reference.
        Valasztott(*q);
        return true;
    };
    d.Cikk_Valasztas = Cikkek::Cikk_Valasztas_Nyilvantartasbol;
    VirelBizonylat::Cikk_Valasztas = [](int& Kod) { return Cikkek::Cikk_Valasztas_Nyilvantartasbol(Kod, false); };
    // The article search's "Választ" positions the register that opened it.
    RegiszterAkciok();
    RegiszterNezetek();
}

}  // namespace StockItemsInit
