// The hooks still empty after the program's whole start-up: every one of them
// is listed here with the coming work that will assign it (or why it stays
// empty), and nothing else may be empty. Each piece of work that builds a
// subsystem removes its own lines.
#include "app/init/alrendszerinit.h"
#include "framework/tervixcommontools.h"
#include "hooks/hooklista.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <iostream>
#include <map>

namespace test_hookok {

namespace {

// The coming work (by its issue number) that builds the subsystem which
// assigns the hook.
const std::map<int, const char*> Munkak = {
    {72, "Finished-goods stock"},
    {73, "Dispatch instructions"},
    {75, "Delivery notes"},
    {76, "Labels"},
    {77, "Pallets and the dispatch list"},
    {78, "Job-bag articles"},
    {79, "Purchase orders and a job bag's materials"},
    {80, "Subcontracting"},
    {81, "Security printing and rubber stamps"},
    {82, "Outgoing invoices"},
    {83, "Web-to-print portal link"},
    {84, "Invoice output"},
    {85, "Online invoice data reporting to the tax authority"},
    {86, "Invoicing job bags"},
    {87, "Money after the invoice"},
    {88, "High-bay warehouse"},
    {90, "Customer ERP link over page and codeunit web services"},
    {91, "Stock vouchers to the Dodez system and the links of single installations"},
    {92, "Postings through shared tables"},
    {93, "The VQNX edition"},
    {94, "The Tolvenk costing edition and the Pelmos costing sheet"},
    {95, "The Tolvenk edition's job bag and quotes"},
};

struct TVaro {
    const char* Csoport;
    const char* Nev;
    int Munka;                      // the coming work that assigns it; 0: kept empty
    const char* Dontes = nullptr;   // why a hook with no coming work stays empty
};

// Hooks of built subsystems that stay empty on purpose.
constexpr const char* Gyujto =
    "kept empty: no collector window is given; the button raises its error and the article search hides it";
constexpr const char* Megosztas = "kept empty: no split rule is given; the sheet-fed OK accepts every part";
constexpr const char* CikkEsemeny = "kept empty: extension points of the article record that nothing assigns";
// Their subsystems' issues have ended without building them.
constexpr const char* Elteresek =
    "kept empty: the high bay builds no location-difference join; the package list joins a column of no differences";
constexpr const char* DiszpoDatumok =
    "kept empty: the deadline editor has only the job bag's number, the instructions' update "
    "(DiszpoAktualizalasProc) takes the job-bag editor's data sets; the deadline editor's \"Igen\" moves nothing";

const TVaro Varok[] = {
    {"HighBayHooks", "Elteresek_Join_SQL_Proc", 0, Elteresek},
    {"EgyediMezoHooks", "EgyeniMezoGyujtoGyarto", 0, Gyujto},
    {"TagSzerkesztoHooks", "TagMegosztasProc", 0, Megosztas},
    {"PurchasingHooks", "Cikk_Keszlet_Valtozott", 0, CikkEsemeny},
    {"PurchasingHooks", "Cikk_Minimum_Ala_Csokkent", 0, CikkEsemeny},
    {"DispatchHooks", "DiszpoDatumokAktualizalasaProc", 0, DiszpoDatumok},
};

TEST(Hookok, CsakAListazottakUresekAzIndulasUtan)
{
    // The program's start-up: the shared routines, then every subsystem.
    TervixCommonTools::Inicializacio();
    AlrendszerInit::Initialization();
    const QList<HookLista::THook> hookok = HookLista::Hookok();

    QMap<QString, const TVaro*> varok;
    for (const TVaro& v : Varok) {
        const QString kulcs = QString::fromUtf8(v.Csoport) + QLatin1Char('.') + QString::fromUtf8(v.Nev);
        EXPECT_FALSE(varok.contains(kulcs)) << "listed twice: " << kulcs.toStdString();
        EXPECT_TRUE(v.Munka == 0 ? v.Dontes != nullptr : Munkak.count(v.Munka) == 1)
            << kulcs.toStdString() << ": name the coming work or the decision";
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
        QString munka = QStringLiteral("?");
        if (v && v->Munka > 0)
            munka = QStringLiteral("issue %1 %2").arg(v->Munka).arg(QString::fromUtf8(Munkak.at(v->Munka)));
        else if (v)
            munka = QString::fromUtf8(v->Dontes);
        uresek[h.Alrendszer][munka] << kulcs;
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

}  // namespace test_hookok
