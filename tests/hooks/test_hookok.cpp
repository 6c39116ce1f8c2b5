// The hooks still empty after the program's whole start-up: every one of them
// is listed here with the work that will assign it, and nothing else may be
// empty. Each piece of work that builds a subsystem removes its own lines.
#include "app/init/alrendszerinit.h"
#include "hooks/hooklista.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <iostream>
#include <map>

namespace {

struct TVaro {
    const char* Csoport;
    const char* Nev;
    const char* Munka;  // the coming work that assigns it
};

// Hooks of built subsystems whose routine is not built and that no coming
// piece of work names yet.
constexpr const char* Nincs = "not named by any coming work";
// Routines in the tree whose hook the corrections of the built subsystems
// assign, with the behaviour they change.
constexpr const char* Javitasok = "Corrections from reviews of subsystems 8–17";

const TVaro Varok[] = {
    {"HighBayHooks", "Elteresek_Join_SQL_Proc", "High-bay warehouse"},
    {"EgyediMezoHooks", "EgyeniMezoGyujtoGyarto", Nincs},
    {"KalkSzerkesztoHooks", "CheckListValasztasProc", Nincs},
    {"KalkSzerkesztoHooks", "EgyebMuveletProc", Nincs},
    {"KalkSzerkesztoHooks", "TagokValtoztakProc", Nincs},
    {"TagSzerkesztoHooks", "TermekTipusProc", Nincs},
    {"TagSzerkesztoHooks", "UjTagProc", Nincs},
    {"TagSzerkesztoHooks", "TagMegosztasProc", Nincs},
    {"TagSzerkesztoHooks", "KonfekcioGepProc", Nincs},
    {"JobbagHooks", "TaskaUrlaptipusokLekerdezesProc", Nincs},
    {"JobbagHooks", "SablonAdatlapProc", Nincs},
    {"ProductionHooks", "KliseGepListaProc", Nincs},
    {"StockHooks", "KeszletKiadasProc", Nincs},
    {"StockItemsHooks", "TaskaTerhelesListaProc", Nincs},
    {"StockItemsHooks", "FrissitesClick", Nincs},
    {"PurchasingHooks", "KedvencPartnerValasztasProc", "Purchase orders and a job bag's materials"},
    {"PurchasingHooks", "BeszallitasMegnyitasProc", "Subcontracting"},
    {"PurchasingHooks", "AlvFoTaskahozProc", "Subcontracting"},
    {"PurchasingHooks", "TaskaAnyagokProc", "Purchase orders and a job bag's materials"},
    {"PurchasingHooks", "KalkanyagTorzsKliseMegnyitasProc", "Purchase orders and a job bag's materials"},
    {"PurchasingHooks", "Cikk_Keszlet_Valtozott", Nincs},
    {"PurchasingHooks", "Cikk_Minimum_Ala_Csokkent", Nincs},
    {"PurchasingHooks", "Tenyanyag_MegnyitasProc", "Purchase orders and a job bag's materials"},
    {"PurchasingHooks", "Rendeles_Level_MegnyitasProc", "Purchase orders and a job bag's materials"},
    {"FinishedGoodsHooks", "BelyegzoArlistakProc", "Security printing and rubber stamps"},
    {"FinishedGoodsHooks", "PartnerKeszletProc", "Security printing and rubber stamps"},
    {"FinishedGoodsHooks", "AktivRendelesekProc", "Security printing and rubber stamps"},
    {"FinishedGoodsHooks", "SorszamokProc", "Security printing and rubber stamps"},
    {"FinishedGoodsHooks", "SzigoruSorszamProc", "Security printing and rubber stamps"},
    {"FinishedGoodsHooks", "CikkszamValasztasProc", "Job-bag articles"},
    {"FinishedGoodsHooks", "SzamlaSorDialogusProc", "Job-bag articles"},
    {"FinishedGoodsHooks", "SzamlaSorSzerkesztesProc", "Job-bag articles"},
    {"DispatchHooks", "TaskaDiszpoProc", "Dispatch instructions"},
    {"DispatchHooks", "DobozKalkulacioProc", "Pallets and the dispatch list"},
    {"DispatchHooks", "RiportMegtekintesVagyNyomtatasProc", "Finished-goods stock"},
    {"DispatchHooks", "PartnerLapElemekEtikettValasztasProc", "Labels"},
    {"DispatchHooks", "SzallitoMegtekintesProc", "Delivery notes"},
    {"DispatchHooks", "UjCMRProc", "Delivery notes"},
    {"DispatchHooks", "CMRNyomtatasProc", "Delivery notes"},
    {"DispatchHooks", "DiszpoInzertProc", "Dispatch instructions"},
    {"DispatchHooks", "GS1CsomagcimkeGeneralasProc", "Labels"},
    {"DispatchHooks", "KotegcimkeNyomtatasProc", "Pallets and the dispatch list"},
    {"DispatchHooks", "DiszpoRaklapokProc", "Pallets and the dispatch list"},
    {"DispatchHooks", "TaskaSzallitolevelekProc", "Delivery notes"},
    {"DispatchHooks", "CsomagkiseroValasztasProc", "Pallets and the dispatch list"},
    {"DispatchHooks", "TermekkiseroLapProc", "Pallets and the dispatch list"},
    {"DispatchHooks", "DiszpoImportProc", "Dispatch instructions"},
    {"DispatchHooks", "DiszpoAktualizalasProc", "Pallets and the dispatch list"},
    {"DispatchHooks", "VevoiCimkeProc", "Labels"},
    {"DispatchHooks", "DiszpoFelvitel", "Dispatch instructions"},
    {"DispatchHooks", "DiszpoSzerkesztes", "Dispatch instructions"},
    {"DispatchHooks", "DiszpoSzallithatoraAllitas", "Dispatch instructions"},
    {"DispatchHooks", "SzallitasDiszpobol", "Delivery notes"},
    {"DispatchHooks", "DiszpoUjraSzallitas", "Dispatch instructions"},
    {"DispatchHooks", "DiszpoTekercsek", "Dispatch instructions"},
    {"DispatchHooks", "NyomtatasiModKerdes", "Finished-goods stock"},
    {"DispatchHooks", "TaskaDiszpoNyomtatas", "Dispatch instructions"},
    {"DispatchHooks", "DiszpoDatumokAktualizalasaProc", "Dispatch instructions"},
    {"DispatchHooks", "TobbletPldSzerkesztesProc", "Dispatch instructions"},
    {"DispatchHooks", "TekercsCimkeNyomtatasProc", "Labels"},
    {"DispatchHooks", "TekercsDobozCimkeNyomtatasProc", "Labels"},
    {"DispatchHooks", "TaskaTekercsekMegnyitasProc", "Dispatch instructions"},
    {"DispatchHooks", "TekercskiszerelesEtikettValasztasProc", "Labels"},
    {"DispatchHooks", "NyomtatasiCelValasztasProc", Nincs},
    {"DispatchHooks", "UjSzallitolevelSzoveggelProc", "Delivery notes"},
    {"DispatchHooks", "RaklapLapNyomtatas", "Labels"},
    {"DispatchHooks", "VagolapNyomtatas", "Labels"},
    {"DispatchHooks", "CsomagCimkeNyomtatasKoddal", "Labels"},
    {"DispatchHooks", "CimkeTipusokProc", "Labels"},
    {"InvoicingHooks", "KintlevosegMegjelenitesProc", "Money after the invoice"},
    {"InvoicingHooks", "UjSzamlaMegnyitasProc", "Outgoing invoices"},
    {"InvoicingHooks", "TaskaSzamlaiMegjelenitesProc", "Invoicing job bags"},
    {"InvoicingHooks", "TaskaSzallitokMegjelenitesProc", "Invoicing job bags"},
    {"InvoicingHooks", "TaskaszamlaTDFtProc", "Invoicing job bags"},
    {"InvoicingHooks", "TaskaKulonArasTetelekProc", "Invoicing job bags"},
    {"InvoicingHooks", "SzamlazandoKtgProc", "Invoicing job bags"},
    {"InvoicingHooks", "CheckSzamlaTaskaAranyProc", "Outgoing invoices"},
    {"InvoiceOutputHooks", "PartStatKimenoSzamlaMegtekintesProc", "Invoice output"},
    {"InvoiceOutputHooks", "EDIHasznalatbanProc", "Invoice output"},
    {"InvoiceOutputHooks", "NAVVerzioProc", "Online invoice data reporting to the tax authority"},
    {"InvoiceOutputHooks", "AdoszamVizsgalatProc", "Online invoice data reporting to the tax authority"},
    {"InvoiceOutputHooks", "TervixProjectKimenoSzamlaMegtekintesProc", "Invoice output"},
    {"PortalHooks", "PortalKapcsolatProc", "Web-to-print portal link"},
    {"PortalHooks", "QWXmlSzolgaltatasCimProc", "Web-to-print portal link"},
    {"PortalHooks", "PortalLevelTorlesProc", "Web-to-print portal link"},
    {"PortalHooks", "LevelFeltoltesProc", "Web-to-print portal link"},
    {"PortalHooks", "AjanlatMeghivoURLProc", "Web-to-print portal link"},
    {"PortalHooks", "PortalHivasProc", "Web-to-print portal link"},
    {"PortalHooks", "SoftproofListaProc", "Web-to-print portal link"},
    {"PortalHooks", "QWMegrendelesProc", "Web-to-print portal link"},
    {"PortalHooks", "WebesDiszpoMegnyitas", "Web-to-print portal link"},
    {"InterfacesHooks", "VqkarUjIvesTagProc", "The VQNX edition"},
    {"InterfacesHooks", "VqkarNyomottTagModositasProc", "The VQNX edition"},
    {"InterfacesHooks", "KZWArakFrissiteseProc", "The VQNX edition"},
    {"InterfacesHooks", "KZWCikkKeresesProc", "The VQNX edition"},
    {"InterfacesHooks", "SetPapirKZWCikkValasztasProc", "The VQNX edition"},
    {"InterfacesHooks", "KZWArLekerdezesProc", "The VQNX edition"},
    {"InterfacesHooks", "VQNXKalklapInitProc", "The VQNX edition"},
    {"InterfacesHooks", "VQNXKalklapCimProc", "The VQNX edition"},
    {"InterfacesHooks", "TaskaInfoExportProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "VQNXTagKalkulacioProc", "The VQNX edition"},
    {"InterfacesHooks", "KtgListaAdatokKZWCikkValasztasProc", "The VQNX edition"},
    {"InterfacesHooks", "NAVCikktorzsProc", "Customer ERP link over page and codeunit web services"},
    {"InterfacesHooks", "VQNXSzerkesztoRegisztralasProc", "The VQNX edition"},
    {"InterfacesHooks", "TermeklapMegjelenitesProc", "The VQNX edition"},
    {"InterfacesHooks", "NMPartnerKiegyenlitesekProc", "Postings through shared tables"},
    {"InterfacesHooks", "DodezKapcsolatProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "KZWPartnerMezokProc", "The VQNX edition"},
    {"InterfacesHooks", "getKZWUgyfelekProc", "The VQNX edition"},
    {"InterfacesHooks", "getKZWUgyfelAdoszamProc", "The VQNX edition"},
    {"InterfacesHooks", "getKZWUgyfelNevProc", "The VQNX edition"},
    {"InterfacesHooks", "AnyacegSzerkesztesProc", "Postings through shared tables"},
    {"InterfacesHooks", "JutalekSzerkesztesProc", "Postings through shared tables"},
    {"InterfacesHooks", "NavisionPartnerSyncProc", "Customer ERP link over page and codeunit web services"},
    {"InterfacesHooks", "PartnerParFajlIrasaProc", "Customer ERP link over page and codeunit web services"},
    {"InterfacesHooks", "ZUPPartnerFeladasProc", "Postings through shared tables"},
    {"InterfacesHooks", "NMSzamlakProc", "Postings through shared tables"},
    {"InterfacesHooks", "NMPartnerStatProc", "Postings through shared tables"},
    {"InterfacesHooks", "PartnerFeladasProc", "Postings through shared tables"},
    {"InterfacesHooks", "NavisionEgyenlegProc", "Customer ERP link over page and codeunit web services"},
    {"InterfacesHooks", "KZWUgyfelLekeresProc", "The VQNX edition"},
    {"InterfacesHooks", "VJBCheckTagOldalszamProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "VJBProofkellProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "SzamlaFeladasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "CikkszamFeladasProc", "The VQNX edition"},
    {"InterfacesHooks", "ZUPTaskaFeladasProc", "Postings through shared tables"},
    {"InterfacesHooks", "HurolTaskaFeladasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "QELTInterfeszAktivProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "QELTTaskaIgenyAllapotFeladasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "NavisionTaskaFeladasProc", "Customer ERP link over page and codeunit web services"},
    {"InterfacesHooks", "VQNXMunkaszamProc", "The VQNX edition"},
    {"InterfacesHooks", "QELTIgenyValasztasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "DodezPartnerKodProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "DodezCikkszamValasztasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "DodezOpciokMegnyitasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"InterfacesHooks", "SAPCikkszamHozzarendelesProc", "Customer ERP links over SOAP, first part"},
    {"InterfacesHooks", "BizonylatFeladvaTiltasProc", "Stock vouchers to the Dodez system and the links of single installations"},
    {"EditionsHooks", "TolvenkKalkulacioProc", "The Tolvenk costing edition and the Pelmos costing sheet"},
    {"EditionsHooks", "PelmosKalklapProc", "The Tolvenk costing edition and the Pelmos costing sheet"},
    {"EditionsHooks", "TolvenkParambetoltesProc", "The Tolvenk edition's job bag and quotes"},
};

TEST(Hookok, CsakAListazottakUresekAzIndulasUtan)
{
    AlrendszerInit::Initialization();
    const QList<HookLista::THook> hookok = HookLista::Hookok();

    QMap<QString, const TVaro*> varok;
    for (const TVaro& v : Varok) {
        const QString kulcs = QString::fromUtf8(v.Csoport) + QLatin1Char('.') + QString::fromUtf8(v.Nev);
        EXPECT_FALSE(varok.contains(kulcs)) << "listed twice: " << kulcs.toStdString();
        varok.insert(kulcs, &v);
    }

    QSet<QString> letezo;
    std::map<int, std::map<QString, QStringList>> uresek;  // subsystem -> work -> hooks
    for (const HookLista::THook& h : hookok) {
        const QString kulcs = h.Csoport + QLatin1Char('.') + h.Nev;
        letezo.insert(kulcs);
        const TVaro* v = varok.value(kulcs);
        if (h.Kitoltott) {
            EXPECT_EQ(v, nullptr) << kulcs.toStdString() << " is assigned now: remove it from the list";
            continue;
        }
        EXPECT_NE(v, nullptr) << kulcs.toStdString()
                              << " is empty after the start-up: assign it in its subsystem's Initialization()";
        uresek[h.Alrendszer][v ? QString::fromUtf8(v->Munka) : QStringLiteral("?")] << kulcs;
    }
    for (auto it = varok.cbegin(); it != varok.cend(); ++it)
        EXPECT_TRUE(letezo.contains(it.key())) << it.key().toStdString() << " is listed but is no hook";

    // The list the closing notes quote: subsystem, work, hooks.
    for (const auto& [alrendszer, munkak] : uresek) {
        std::cout << "subsystem " << alrendszer << "\n";
        for (const auto& [munka, nevek] : munkak)
            std::cout << "  " << munka.toStdString() << ": " << nevek.join(QStringLiteral(", ")).toStdString() << "\n";
    }
}

}  // namespace
