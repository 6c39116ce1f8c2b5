/*
 * Defines the shared hook objects through which lower layers reach services of the layers above
 * them without including those layers' code, and reports which hooks are filled. Each hook is a
 * std::function that starts empty; other code assigns it at run time, and a caller has to test it
 * first, because calling an empty one throws std::bad_function_call. The objects are global, so an
 * assignment is visible to the whole program. Hookok() tests the hooks at the moment of the call
 * and returns one row for each. Compile-time size checks tie that handwritten list to the structs,
 * so a struct that grows or shrinks stops the build.
 */
#include "hooks/hooklista.h"

#include "hooks/kommunikaciohooks.h"
#include "hooks/egyedimezohooks.h"
#include "hooks/kalkulaciohooks.h"
#include "hooks/kalkszerkesztohooks.h"
#include "hooks/tagszerkesztohooks.h"
#include "hooks/partnerhooks.h"
#include "hooks/quoteshooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/jobsheetshooks.h"
#include "hooks/productionhooks.h"
#include "hooks/stockhooks.h"
#include "hooks/stockitemshooks.h"
#include "hooks/purchasinghooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/dispatchhooks.h"
#include "hooks/invoicinghooks.h"
#include "hooks/invoiceoutputhooks.h"
#include "hooks/highbayhooks.h"
#include "hooks/portalhooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/editionshooks.h"
#include "hooks/installerhooks.h"
#include "hooks/uihooks.h"

#include "base/basehooks.h"

// These are the single definitions behind the extern declarations in the hook headers; a second
// definition elsewhere would break the link. The objects are constructed during static
// initialisation, and the order between source files is not fixed. Assign hooks from code that
// runs after main has started, not from another file's static constructor, or the assignment may
// touch an object that is constructed later and ends up empty.
TKommunikacioHooks KommunikacioHooks;
// The one hook here is a factory: it takes the button and gives back a TForm pointer. The pointer
// is raw, so the signature does not say who deletes the window; look at the assigned factory
// before changing lifetimes. TForm and the button class are only forward declared in the header,
// which is enough here because nothing in this file uses them beyond the signature.
TEgyediMezoHooks EgyediMezoHooks;
// A std::function holds one target. A second assignment to the same member replaces the first
// without any notice, so these hooks are not a list of subscribers: if two modules need to react
// to one call, the assigned function has to call both.
TKalkulacioHooks KalkulacioHooks;
// Assigning nullptr to a member empties it again, and the next Hookok() then reports it as not
// assigned. Code that takes a hook back this way must expect callers that tested it earlier to
// test it again before their next call.
TKalkSzerkesztoHooks KalkSzerkesztoHooks;
// The members are filled one by one, so an assigned member says nothing about its neighbours. A
// caller has to test the very member it is about to call, not another one of the same struct as a
// sign that the subsystem is there.
TTagSzerkesztoHooks TagSzerkesztoHooks;
// Use the object itself, not a copy of it. Copying the struct copies the functions as they are at
// that moment, so a copy taken before the assignments stays empty while PartnerHooks is filled
// later.
TPartnerHooks PartnerHooks;
// Whatever an assigned lambda captures stays alive as long as the hook holds it, which can be
// until static destruction after main. A lambda that captures a pointer or reference to a window
// must be replaced or emptied before that window goes, or the next call works on a dead object.
TQuotesHooks QuotesHooks;
// There is no lock around these objects. Reading a member while another thread assigns it is a
// data race in C++, so the assignments have to be finished before other threads start to test or
// call the hooks.
TJobbagHooks JobbagHooks;
// The object's name occurs twice in every one of its rows below, once as text and once as code.
// Renaming the variable makes the compiler point at the code, but the text in QStringLiteral stays
// old and has to be changed by hand.
TJobSheetsHooks JobSheetsHooks;
// The members are addressed by name throughout the list, so their order inside the struct has no
// effect on the rows. They can be regrouped in the header without touching this file, as long as
// their number stays the same.
TProductionHooks ProductionHooks;
// Changing the parameters or the result type of a hook goes unnoticed in this file: neither the
// size check nor the test for an assigned function looks at the signature. The errors appear where
// the hook is assigned and where it is called.
TStockHooks StockHooks;
// The member names do not follow one pattern: UjTerhelesProc ends in Proc, while Letrehozas,
// Csomag_Terhelesei and Cikk_Valasztas do not. A text search for the ending misses those, so
// search for the object's name when looking for all the places that use its hooks.
TStockItemsHooks StockItemsHooks;
// Several names here are close to each other but stand for separate hooks, for example
// Minimum_Alatti_MenupontProc and MinimumAlattiCikkek, or SendTvxConUzenetProc and
// TvxConUzenetKuldesProc. Filling one leaves the other empty, so compare the whole name when
// assigning or calling.
TPurchasingHooks PurchasingHooks;
// The hooks with a bool result need a decision from the caller when they are empty, and it differs
// by member: without SzamlaSorDialogusProc the line is cancelled, without SzamlaSorSzerkesztesProc
// it is posted as filled. KaruCikkValasztas answers in two ways, by its result and through the int
// reference, so the caller's variable must be initialised before the call if it is read after a
// false result.
TFinishedGoodsHooks FinishedGoodsHooks;
// DiszpoFelvitel and DiszpoFelvitelProc are two members and need two assignments. In the same way
// KaruCikkValasztasProc in this object is independent of KaruCikkValasztas in FinishedGoodsHooks:
// one can be filled while the other is empty, and Hookok() reports them under different subsystem
// numbers, 19 and 18.
TDispatchHooks DispatchHooks;
// Not every hook about invoices is found here. SzamlaSorDialogusProc and SzamlaSorSzerkesztesProc,
// which work on invoice lines, belong to FinishedGoodsHooks. The struct follows the subsystem that
// provides the service, not the data the service handles.
TInvoicingHooks InvoicingHooks;
// KimenoSzamlaMegtekintesProc, PartStatKimenoSzamlaMegtekintesProc and
// TervixProjectKimenoSzamlaMegtekintesProc are three separate hooks with no fallback from one to
// another in this file. If they are to lead to the same function, it has to be assigned three
// times.
TInvoiceOutputHooks InvoiceOutputHooks;
// The hook returns a piece of SQL. When it is empty the caller gets no join, so the column named
// by Oszlop does not exist in its query either; the caller has to leave out both the join and
// every mention of that column, or supply a constant in its place, for the statement to stay
// valid.
THighBayHooks HighBayHooks;
// WebesDiszpoMegnyitas sits in this object although its name resembles the members of
// DispatchHooks. Its row therefore carries 23, and a check that looks only at subsystem 19 does
// not show whether it is assigned.
TPortalHooks PortalHooks;
// A prefix in a member's name does not tell which object holds it: VQNXTagKalkulacioProc and
// VQNXMunkaszamProc are here, VQNXTagtipSzerkesztesProc is in EditionsHooks. Upper and lower case
// differ as well, as in getKZWUgyfelekProc beside KZWUgyfelLekeresProc, which matters when a row's
// text is compared with a name.
TInterfacesHooks InterfacesHooks;
// VQNXTagtipSzerkesztesProc receives a second function, Torolheto, as an argument. That one can be
// empty even when the hook is assigned, so the assigned function has to test it before calling it.
// SajatSzerkesztoProc must return false when it did not take the opening, because true keeps the
// caller's editor closed and the user would then see neither.
TEditionsHooks EditionsHooks;
// This object belongs to the layers below the numbered business subsystems, so both its rows carry
// 0. The number alone does not identify it, because BaseHooks and InstallerHooks share the 0; the
// struct name in Csoport tells them apart.
TUiHooks UiHooks;
// Objects in one source file are constructed from top to bottom and destroyed in reverse, so this
// one goes first at program end and KommunikacioHooks last. A destructor of a captured object must
// not call into a hook object defined further down, because that object is already gone by then.
TInstallerHooks InstallerHooks;

namespace HookLista {

namespace {
// A member added to a struct must be listed below as well.
constexpr std::size_t Hook = sizeof(std::function<void()>);
// The struct must be exactly as large as the given number of hooks. If a std::function takes 32
// bytes, 5 * Hook is 160; a sixth member makes the struct 192 and the build stops here, which is
// the reminder to add its row to Hookok().
static_assert(sizeof(TKommunikacioHooks) == 5 * Hook);
// If this single member were ever removed, take the whole line out rather than writing 0 * Hook: a
// C++ struct without members still has a size of at least 1, so the comparison with 0 would fail.
static_assert(sizeof(TEgyediMezoHooks) == 1 * Hook);
// The number is compared with the struct, not with the rows of the list. Raising it from 5 to 6
// satisfies the compiler even when no row was added, and the new hook would then be absent from
// the report, so write the row first and change the number last.
static_assert(sizeof(TKalkulacioHooks) == 5 * Hook);
// The check also rests on the struct holding nothing but hooks. One bool beside the five would add
// at least a byte plus padding, for example 168 bytes instead of 160 with 8-byte alignment, and
// the comparison would fail although no hook was added.
static_assert(sizeof(TKalkSzerkesztoHooks) == 5 * Hook);
// Replacing one hook by another in a single change keeps the count at 9, so this line stays quiet.
// The row of the removed member then fails to compile, which shows half of the change; the row for
// the new member has to be remembered without help.
static_assert(sizeof(TTagSzerkesztoHooks) == 9 * Hook);
// To add a hook, declare the member in the header, add its row next to the others of this struct
// in Hookok(), and then raise the count here, in this case from 7 to 8. Removing one takes the
// same three places with 7 becoming 6.
static_assert(sizeof(TPartnerHooks) == 7 * Hook);
// All these lines assume that std::function has the same size for every signature, since Hook is
// measured on std::function<void()> only. The language does not promise this, but the common
// standard libraries keep the signature out of the size.
static_assert(sizeof(TQuotesHooks) == 10 * Hook);
// The byte size of a std::function differs between standard libraries, which is why the count is
// multiplied by a measured size. Sixteen hooks are 512 bytes at 32 each and 1024 at 64 each, and
// the same line holds in both cases.
static_assert(sizeof(TJobbagHooks) == 16 * Hook);
// The comparison is made while compiling and costs nothing at run time. A change in the header
// recompiles this file because it includes that header, so a wrong count shows up in the next
// build and not first in the report.
static_assert(sizeof(TJobSheetsHooks) == 11 * Hook);
// TJobbagHooks and TInvoicingHooks also have 16 members. A copied line that still names one of
// those would pass and leave this struct unchecked, so make sure that the struct name changes
// along with the number when lines are copied.
static_assert(sizeof(TProductionHooks) == 16 * Hook);
// A virtual function in the struct would add a hidden pointer: with 32-byte hooks and 8-byte
// pointers the size becomes 104 instead of 96, and the check fails. The hook structs therefore
// have to stay plain groups of functions.
static_assert(sizeof(TStockHooks) == 3 * Hook);
// The rows of this struct do not stand in one block: twelve come before the HighBayHooks row and
// seven after it, which together make the 19. When counting rows against this number, do not stop
// at the interruption.
static_assert(sizeof(TStockItemsHooks) == 19 * Hook);
// The 32 is the number of members and has nothing to do with the size of one std::function, even
// where that happens to be 32 bytes as well; the struct would then take 1024 bytes.
static_assert(sizeof(TPurchasingHooks) == 32 * Hook);
// Count declarations in the header, not lines or comments: SorszamokProc is spread over three
// lines and is one hook, while one comment stands above the three hooks BelyegzoArlistakProc,
// PartnerKeszletProc and AktivRendelesekProc.
static_assert(sizeof(TFinishedGoodsHooks) == 12 * Hook);
// This is the largest struct, and its 60 rows are hard to compare with the header by eye. Count
// the rows whose second field is DispatchHooks and then look for repeated member names, because
// one row entered twice can hide another that was left out.
static_assert(sizeof(TDispatchHooks) == 60 * Hook);
static_assert(sizeof(TInvoicingHooks) == 16 * Hook);
// The size says nothing about whether a row tests the right member. If a row is copied and only
// its text is changed, this check still passes and the report shows the state of the neighbouring
// hook under the new name.
static_assert(sizeof(TInvoiceOutputHooks) == 17 * Hook);
// With a single member, the count and the one row under number 22 have to agree. A second hook
// added to this struct would need 2 * Hook here and its own row, which can stand anywhere in the
// list because each row carries its own subsystem number.
static_assert(sizeof(THighBayHooks) == 1 * Hook);
// If a member were declared only under a preprocessor condition, its row and this count would need
// the same condition. Otherwise either the size check or the row itself fails in the builds where
// the member is left out.
static_assert(sizeof(TPortalHooks) == 12 * Hook);
// Only data members count towards the size. A static std::function or an ordinary member function
// added to the struct would leave it at 55 * Hook, so the check would not ask for a row; hooks
// have to be plain members to be noticed.
static_assert(sizeof(TInterfacesHooks) == 55 * Hook);
// The header contains std::function six times, but the struct has five members: the
// std::function<bool()> inside VQNXTagtipSzerkesztesProc is a parameter type and takes no room in
// the struct. A text search therefore gives one more than the number that belongs here.
static_assert(sizeof(TEditionsHooks) == 5 * Hook);
// This struct belongs to the base layer and its object is not among the definitions above; it
// comes in through base/basehooks.h. It is checked here all the same, because the list below reads
// its member and must follow when the struct changes.
static_assert(sizeof(TBaseHooks) == 1 * Hook);
// The two rows that belong to this count are FrissitesGridPoziciovalProc and
// IsDeveloperMachineProc. They stand near the top of the list with the other rows numbered 0, not
// next to the last business subsystem as the place of this line might suggest.
static_assert(sizeof(TUiHooks) == 2 * Hook);
// The counts of all these lines add up to 321, of which 4 belong to the rows numbered 0 and 317 to
// subsystems 5 to 25. Hookok() has to return the same number of rows, so comparing its size with
// this sum finds a forgotten or repeated row that the single checks let through.
static_assert(sizeof(TInstallerHooks) == 1 * Hook);
}  // namespace

// Builds a new list on every call and keeps nothing between calls. The Kitoltott values are copied
// results, so a list taken before a subsystem assigned its hooks goes on saying false; ask again
// after start-up is complete. The function only tests the hooks and does not run them, so it has
// no side effects on the subsystems. To find what is still waiting, a caller keeps the rows where
// Kitoltott is false and can group them by Alrendszer.
QList<THook> Hookok()
{
    // Each row fills a THook in the order of its fields: number, struct name, member name, state.
    // Reordering the fields of THook would put the values in the wrong places, and the two QString
    // fields could change places without an error. The bool(...) around each hook is needed
    // because the conversion of std::function to bool is explicit. The rows are nearly sorted by
    // number, but a 22 stands among the 16s, so a reader that starts a new group at each change of
    // number would split subsystem 16 in two.
    return {
        // The layers below the business subsystems (0): the framework fills
        // the base layer's, the shared windows and the installer the framework's.
        {0, QStringLiteral("BaseHooks"), QStringLiteral("ShowMessageProc"), bool(BaseHooks.ShowMessageProc)},
        {0, QStringLiteral("UiHooks"), QStringLiteral("FrissitesGridPoziciovalProc"), bool(UiHooks.FrissitesGridPoziciovalProc)},
        {0, QStringLiteral("UiHooks"), QStringLiteral("IsDeveloperMachineProc"), bool(UiHooks.IsDeveloperMachineProc)},
        {0, QStringLiteral("InstallerHooks"), QStringLiteral("FajlMasolasAblakkalProc"), bool(InstallerHooks.FajlMasolasAblakkalProc)},
        {5, QStringLiteral("KommunikacioHooks"), QStringLiteral("AlkonyvtarLetrehozasaProc"), bool(KommunikacioHooks.AlkonyvtarLetrehozasaProc)},
        {5, QStringLiteral("KommunikacioHooks"), QStringLiteral("KimenoEmailekHivas"), bool(KommunikacioHooks.KimenoEmailekHivas)},
        {5, QStringLiteral("KommunikacioHooks"), QStringLiteral("UjUzenetMegnyitasProc"), bool(KommunikacioHooks.UjUzenetMegnyitasProc)},
        {5, QStringLiteral("KommunikacioHooks"), QStringLiteral("EmailSzerkesztoMegnyitasaProc"), bool(KommunikacioHooks.EmailSzerkesztoMegnyitasaProc)},
        {5, QStringLiteral("KommunikacioHooks"), QStringLiteral("AutoUzenetKuldesProc"), bool(KommunikacioHooks.AutoUzenetKuldesProc)},
        {6, QStringLiteral("EgyediMezoHooks"), QStringLiteral("EgyeniMezoGyujtoGyarto"), bool(EgyediMezoHooks.EgyeniMezoGyujtoGyarto)},
        {7, QStringLiteral("KalkulacioHooks"), QStringLiteral("TaskaMappaBeallitasokProc"), bool(KalkulacioHooks.TaskaMappaBeallitasokProc)},
        {7, QStringLiteral("KalkulacioHooks"), QStringLiteral("TaskaKonyvtarakLetrehozasaProc"), bool(KalkulacioHooks.TaskaKonyvtarakLetrehozasaProc)},
        {7, QStringLiteral("KalkulacioHooks"), QStringLiteral("TechKontrollerForditoProc"), bool(KalkulacioHooks.TechKontrollerForditoProc)},
        {7, QStringLiteral("KalkulacioHooks"), QStringLiteral("TekercsesInfokLevelreProc"), bool(KalkulacioHooks.TekercsesInfokLevelreProc)},
        {7, QStringLiteral("KalkulacioHooks"), QStringLiteral("TechnologiaObjektumProc"), bool(KalkulacioHooks.TechnologiaObjektumProc)},
        {8, QStringLiteral("KalkSzerkesztoHooks"), QStringLiteral("CheckListValasztasProc"), bool(KalkSzerkesztoHooks.CheckListValasztasProc)},
        {8, QStringLiteral("KalkSzerkesztoHooks"), QStringLiteral("ListaTorzsSzerkesztesProc"), bool(KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc)},
        {8, QStringLiteral("KalkSzerkesztoHooks"), QStringLiteral("MeretNevProc"), bool(KalkSzerkesztoHooks.MeretNevProc)},
        {8, QStringLiteral("KalkSzerkesztoHooks"), QStringLiteral("EgyebMuveletProc"), bool(KalkSzerkesztoHooks.EgyebMuveletProc)},
        {8, QStringLiteral("KalkSzerkesztoHooks"), QStringLiteral("TagokValtoztakProc"), bool(KalkSzerkesztoHooks.TagokValtoztakProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("TermekTipusProc"), bool(TagSzerkesztoHooks.TermekTipusProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("TechnologiaLevelTetelekProc"), bool(TagSzerkesztoHooks.TechnologiaLevelTetelekProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("KTablaLevelTetelekProc"), bool(TagSzerkesztoHooks.KTablaLevelTetelekProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("TekercsIgenylesProc"), bool(TagSzerkesztoHooks.TekercsIgenylesProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("KtgListaFrameLetrehozasProc"), bool(TagSzerkesztoHooks.KtgListaFrameLetrehozasProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("KTablaUjSorProc"), bool(TagSzerkesztoHooks.KTablaUjSorProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("KTablaSzerkesztesProc"), bool(TagSzerkesztoHooks.KTablaSzerkesztesProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("TechnologiakRegisztralasaProc"), bool(TagSzerkesztoHooks.TechnologiakRegisztralasaProc)},
        {9, QStringLiteral("TagSzerkesztoHooks"), QStringLiteral("TagMegosztasProc"), bool(TagSzerkesztoHooks.TagMegosztasProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("PartnerKapcsolattartoValasztasProc"), bool(PartnerHooks.PartnerKapcsolattartoValasztasProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("LekerdezesParameterKezeloMegnyitasProc"), bool(PartnerHooks.LekerdezesParameterKezeloMegnyitasProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("FigyelmeztetesProc"), bool(PartnerHooks.FigyelmeztetesProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("UzenetNyomtatasProc"), bool(PartnerHooks.UzenetNyomtatasProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("ProjektMegnyitasProc"), bool(PartnerHooks.ProjektMegnyitasProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("UjCRMEsemenyProc"), bool(PartnerHooks.UjCRMEsemenyProc)},
        {10, QStringLiteral("PartnerHooks"), QStringLiteral("KapcsolattartoValasztasProc"), bool(PartnerHooks.KapcsolattartoValasztasProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("UjSzotarSzoBekeresProc"), bool(QuotesHooks.UjSzotarSzoBekeresProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("Level2HTMLMegnyitasProc"), bool(QuotesHooks.Level2HTMLMegnyitasProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("UzenetOlvasasAjanlatSzerkesztoMegnyitasProc"), bool(QuotesHooks.UzenetOlvasasAjanlatSzerkesztoMegnyitasProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("KalkOsszesitoFeltoltesProc"), bool(QuotesHooks.KalkOsszesitoFeltoltesProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("AjanlatPartnerProc"), bool(QuotesHooks.AjanlatPartnerProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("AjanlatOsszesitoFrissitesProc"), bool(QuotesHooks.AjanlatOsszesitoFrissitesProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("PartnerStatisztikaMegnyitasProc"), bool(QuotesHooks.PartnerStatisztikaMegnyitasProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("UjAjanlatLetrehozasProc"), bool(QuotesHooks.UjAjanlatLetrehozasProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("TervixProjectAjanlatSzerkesztoMegnyitasProc"), bool(QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc)},
        {11, QStringLiteral("QuotesHooks"), QStringLiteral("UjTagProc"), bool(QuotesHooks.UjTagProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TodoListaTaskaSzerkesztoMegnyitasProc"), bool(JobbagHooks.TodoListaTaskaSzerkesztoMegnyitasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("FelhasznaloValasztasProc"), bool(JobbagHooks.FelhasznaloValasztasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaUrlaptipusokLekerdezesProc"), bool(JobbagHooks.TaskaUrlaptipusokLekerdezesProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("SablonAdatlapProc"), bool(JobbagHooks.SablonAdatlapProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("LekerTaskaSzerkesztoMegnyitasProc"), bool(JobbagHooks.LekerTaskaSzerkesztoMegnyitasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TDNyilatkozatokMegnyitasProc"), bool(JobbagHooks.TDNyilatkozatokMegnyitasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("UresTaskaLetrehozasProc"), bool(JobbagHooks.UresTaskaLetrehozasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TervixProjectTaskaSzerkesztoMegnyitasProc"), bool(JobbagHooks.TervixProjectTaskaSzerkesztoMegnyitasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaMasolasProc"), bool(JobbagHooks.TaskaMasolasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaListaAlapMezokProc"), bool(JobbagHooks.TaskaListaAlapMezokProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaPopupMenuProc"), bool(JobbagHooks.TaskaPopupMenuProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaSzerkesztoMegnyitasProc"), bool(JobbagHooks.TaskaSzerkesztoMegnyitasProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaszamBekeresProc"), bool(JobbagHooks.TaskaszamBekeresProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("InitButtonProc"), bool(JobbagHooks.InitButtonProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaMegnyitoProc"), bool(JobbagHooks.TaskaMegnyitoProc)},
        {12, QStringLiteral("JobbagHooks"), QStringLiteral("TaskaInfoMegnyitasProc"), bool(JobbagHooks.TaskaInfoMegnyitasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("ProblemaDialogusProc"), bool(JobSheetsHooks.ProblemaDialogusProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("TaskaHibalapokProc"), bool(JobSheetsHooks.TaskaHibalapokProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("PartStatIsoTetelNyomtatasProc"), bool(JobSheetsHooks.PartStatIsoTetelNyomtatasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("TervixProjectIsoTetelNyomtatasProc"), bool(JobSheetsHooks.TervixProjectIsoTetelNyomtatasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("TaskaKepArchivalasProc"), bool(JobSheetsHooks.TaskaKepArchivalasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("HibalapokProc"), bool(JobSheetsHooks.HibalapokProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("EgyediTaskaNyomtatasProc"), bool(JobSheetsHooks.EgyediTaskaNyomtatasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("InfolapNyomtatasProc"), bool(JobSheetsHooks.InfolapNyomtatasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("MontirvazlatNyomtatasProc"), bool(JobSheetsHooks.MontirvazlatNyomtatasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("BoritolapNyomtatasProc"), bool(JobSheetsHooks.BoritolapNyomtatasProc)},
        {13, QStringLiteral("JobSheetsHooks"), QStringLiteral("TaskaRiportValasztasProc"), bool(JobSheetsHooks.TaskaRiportValasztasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("MontirvazlatTaskakProc"), bool(ProductionHooks.MontirvazlatTaskakProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("PartszinTaskakProc"), bool(ProductionHooks.PartszinTaskakProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("UjKlisesetProc"), bool(ProductionHooks.UjKlisesetProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("KlisesetValasztasProc"), bool(ProductionHooks.KlisesetValasztasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("KlisesetMegtekintesProc"), bool(ProductionHooks.KlisesetMegtekintesProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("TagStancMegjelenitesProc"), bool(ProductionHooks.TagStancMegjelenitesProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("StancValasztasTaghozProc"), bool(ProductionHooks.StancValasztasTaghozProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("StancValasztasProc"), bool(ProductionHooks.StancValasztasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("AlakValasztasProc"), bool(ProductionHooks.AlakValasztasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("HeidiTagokMegnyitasProc"), bool(ProductionHooks.HeidiTagokMegnyitasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("HeidelbergTaskaFeladasProc"), bool(ProductionHooks.HeidelbergTaskaFeladasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("TaskaStancListaProc"), bool(ProductionHooks.TaskaStancListaProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("ProgramHelyzetProc"), bool(ProductionHooks.ProgramHelyzetProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("HeidelbergAutoFeladasProc"), bool(ProductionHooks.HeidelbergAutoFeladasProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("HeidelbergTortenetProc"), bool(ProductionHooks.HeidelbergTortenetProc)},
        {14, QStringLiteral("ProductionHooks"), QStringLiteral("StancErtekekSzovegkentProc"), bool(ProductionHooks.StancErtekekSzovegkentProc)},
        {15, QStringLiteral("StockHooks"), QStringLiteral("KeszletKiadasProc"), bool(StockHooks.KeszletKiadasProc)},
        {15, QStringLiteral("StockHooks"), QStringLiteral("BizalErtekSQLProc"), bool(StockHooks.BizalErtekSQLProc)},
        {15, QStringLiteral("StockHooks"), QStringLiteral("KeszletreVetelProc"), bool(StockHooks.KeszletreVetelProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("UjTerhelesProc"), bool(StockItemsHooks.UjTerhelesProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("AnyagTerhelesVanProc"), bool(StockItemsHooks.AnyagTerhelesVanProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("PartszinCikkValasztasProc"), bool(StockItemsHooks.PartszinCikkValasztasProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("CikkNevProc"), bool(StockItemsHooks.CikkNevProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("KeszletCikkValasztasProc"), bool(StockItemsHooks.KeszletCikkValasztasProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("UjInzertCikkValasztasProc"), bool(StockItemsHooks.UjInzertCikkValasztasProc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Tekercsek_Csoportos_Beolvasasa"), bool(StockItemsHooks.Tekercsek_Csoportos_Beolvasasa)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Egyseg_Cimke_Nyomtatas_Proc"), bool(StockItemsHooks.Egyseg_Cimke_Nyomtatas_Proc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Uj_Bizonylat_Trigger_Futtatas_Proc"), bool(StockItemsHooks.Uj_Bizonylat_Trigger_Futtatas_Proc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Cikk_Azonosito_Lap_Nyomtatas_Proc"), bool(StockItemsHooks.Cikk_Azonosito_Lap_Nyomtatas_Proc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("ReszstornoOszlopok_SQL_Proc"), bool(StockItemsHooks.ReszstornoOszlopok_SQL_Proc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Halmozasi_Sorrend_Order_By_Proc"), bool(StockItemsHooks.Halmozasi_Sorrend_Order_By_Proc)},
        {22, QStringLiteral("HighBayHooks"), QStringLiteral("Elteresek_Join_SQL_Proc"), bool(HighBayHooks.Elteresek_Join_SQL_Proc)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("CikkTartomany_Szerkeszto"), bool(StockItemsHooks.CikkTartomany_Szerkeszto)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Letrehozas"), bool(StockItemsHooks.Letrehozas)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Csomag_Terhelesei"), bool(StockItemsHooks.Csomag_Terhelesei)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Egyszeru_Csomaglista_Nyomtatas"), bool(StockItemsHooks.Egyszeru_Csomaglista_Nyomtatas)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("Cikk_Valasztas"), bool(StockItemsHooks.Cikk_Valasztas)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("CikkTartomany_Feldolgozas"), bool(StockItemsHooks.CikkTartomany_Feldolgozas)},
        {16, QStringLiteral("StockItemsHooks"), QStringLiteral("CikkTortenetProc"), bool(StockItemsHooks.CikkTortenetProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("AlvallalkozoiAjanlatAtvetelProc"), bool(PurchasingHooks.AlvallalkozoiAjanlatAtvetelProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("AjanlatkeresekProc"), bool(PurchasingHooks.AjanlatkeresekProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TvxConUzenetekMegnyitasProc"), bool(PurchasingHooks.TvxConUzenetekMegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("UzenetGombBeallitasaProc"), bool(PurchasingHooks.UzenetGombBeallitasaProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("KedvencPartnerValasztasProc"), bool(PurchasingHooks.KedvencPartnerValasztasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("UtolsoPartnerValasztasProc"), bool(PurchasingHooks.UtolsoPartnerValasztasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TervixProjectAlvMegrendelesLevelProc"), bool(PurchasingHooks.TervixProjectAlvMegrendelesLevelProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("BeszallitasMegnyitasProc"), bool(PurchasingHooks.BeszallitasMegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("AlvFoTaskahozProc"), bool(PurchasingHooks.AlvFoTaskahozProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("AlvkeresAlvMegrendelesLevelProc"), bool(PurchasingHooks.AlvkeresAlvMegrendelesLevelProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TaskaAnyagokProc"), bool(PurchasingHooks.TaskaAnyagokProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("KalkanyagTorzsKliseMegnyitasProc"), bool(PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Cikk_Keszlet_Valtozott"), bool(PurchasingHooks.Cikk_Keszlet_Valtozott)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Cikk_Minimum_Ala_Csokkent"), bool(PurchasingHooks.Cikk_Minimum_Ala_Csokkent)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Auto_Rendeles_Irasa"), bool(PurchasingHooks.Auto_Rendeles_Irasa)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Rendeles_TerhelesbolProc"), bool(PurchasingHooks.Rendeles_TerhelesbolProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Cikk_Jovo_MegmutatasProc"), bool(PurchasingHooks.Cikk_Jovo_MegmutatasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Anyagszukseglet_BiztositottProc"), bool(PurchasingHooks.Anyagszukseglet_BiztositottProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Problemas_Cikkek_MegnyitasProc"), bool(PurchasingHooks.Problemas_Cikkek_MegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Minimum_Alatti_MenupontProc"), bool(PurchasingHooks.Minimum_Alatti_MenupontProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("AnyagInfo_MegnyitasProc"), bool(PurchasingHooks.AnyagInfo_MegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("MinimumAlattiCikkek"), bool(PurchasingHooks.MinimumAlattiCikkek)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("IdegenCikkszamSzerkesztesProc"), bool(PurchasingHooks.IdegenCikkszamSzerkesztesProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("KereskedoiCikkInformacioProc"), bool(PurchasingHooks.KereskedoiCikkInformacioProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("RendelesLevelMegjelenites"), bool(PurchasingHooks.RendelesLevelMegjelenites)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Tenyanyag_MegnyitasProc"), bool(PurchasingHooks.Tenyanyag_MegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("Rendeles_Level_MegnyitasProc"), bool(PurchasingHooks.Rendeles_Level_MegnyitasProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("SendTvxConUzenetProc"), bool(PurchasingHooks.SendTvxConUzenetProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TvxConUzenetSzalProc"), bool(PurchasingHooks.TvxConUzenetSzalProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TvxConTokenDigestProc"), bool(PurchasingHooks.TvxConTokenDigestProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TvxConKuldesProc"), bool(PurchasingHooks.TvxConKuldesProc)},
        {17, QStringLiteral("PurchasingHooks"), QStringLiteral("TvxConUzenetKuldesProc"), bool(PurchasingHooks.TvxConUzenetKuldesProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("BelyegzoArlistakProc"), bool(FinishedGoodsHooks.BelyegzoArlistakProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("PartnerKeszletProc"), bool(FinishedGoodsHooks.PartnerKeszletProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("AktivRendelesekProc"), bool(FinishedGoodsHooks.AktivRendelesekProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("SorszamokProc"), bool(FinishedGoodsHooks.SorszamokProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("SzigoruSorszamProc"), bool(FinishedGoodsHooks.SzigoruSorszamProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("SzamlaSorDialogusProc"), bool(FinishedGoodsHooks.SzamlaSorDialogusProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("SzamlaSorSzerkesztesProc"), bool(FinishedGoodsHooks.SzamlaSorSzerkesztesProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("RVRtaskaFormProc"), bool(FinishedGoodsHooks.RVRtaskaFormProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("KaruCikkKartyaProc"), bool(FinishedGoodsHooks.KaruCikkKartyaProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("KeszaruRendelesProc"), bool(FinishedGoodsHooks.KeszaruRendelesProc)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("KaruCikkValasztas"), bool(FinishedGoodsHooks.KaruCikkValasztas)},
        {18, QStringLiteral("FinishedGoodsHooks"), QStringLiteral("mrFelkeszbolKeszaru"), bool(FinishedGoodsHooks.mrFelkeszbolKeszaru)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TaskaDiszpoProc"), bool(DispatchHooks.TaskaDiszpoProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DobozKalkulacioProc"), bool(DispatchHooks.DobozKalkulacioProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DobozBeallitasokTorleseProc"), bool(DispatchHooks.DobozBeallitasokTorleseProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RiportMegtekintesVagyNyomtatasProc"), bool(DispatchHooks.RiportMegtekintesVagyNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("PartnerLapElemekEtikettValasztasProc"), bool(DispatchHooks.PartnerLapElemekEtikettValasztasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("SzallitoMegtekintesProc"), bool(DispatchHooks.SzallitoMegtekintesProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("UjCMRProc"), bool(DispatchHooks.UjCMRProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("CMRNyomtatasProc"), bool(DispatchHooks.CMRNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoInzertProc"), bool(DispatchHooks.DiszpoInzertProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("GS1CsomagcimkeGeneralasProc"), bool(DispatchHooks.GS1CsomagcimkeGeneralasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KotegcimkeNyomtatasProc"), bool(DispatchHooks.KotegcimkeNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoRaklapokProc"), bool(DispatchHooks.DiszpoRaklapokProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TaskaSzallitolevelekProc"), bool(DispatchHooks.TaskaSzallitolevelekProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("CsomagkiseroValasztasProc"), bool(DispatchHooks.CsomagkiseroValasztasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TermekkiseroLapProc"), bool(DispatchHooks.TermekkiseroLapProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoImportProc"), bool(DispatchHooks.DiszpoImportProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoAktualizalasProc"), bool(DispatchHooks.DiszpoAktualizalasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("VevoiCimkeProc"), bool(DispatchHooks.VevoiCimkeProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoFelvitel"), bool(DispatchHooks.DiszpoFelvitel)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoSzerkesztes"), bool(DispatchHooks.DiszpoSzerkesztes)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoSzallithatoraAllitas"), bool(DispatchHooks.DiszpoSzallithatoraAllitas)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("SzallitasDiszpobol"), bool(DispatchHooks.SzallitasDiszpobol)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoUjraSzallitas"), bool(DispatchHooks.DiszpoUjraSzallitas)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoTekercsek"), bool(DispatchHooks.DiszpoTekercsek)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("NyomtatasiModKerdes"), bool(DispatchHooks.NyomtatasiModKerdes)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TaskaDiszpoNyomtatas"), bool(DispatchHooks.TaskaDiszpoNyomtatas)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoDatumokAktualizalasaProc"), bool(DispatchHooks.DiszpoDatumokAktualizalasaProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TobbletPldSzerkesztesProc"), bool(DispatchHooks.TobbletPldSzerkesztesProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TekercsCimkeNyomtatasProc"), bool(DispatchHooks.TekercsCimkeNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TekercsDobozCimkeNyomtatasProc"), bool(DispatchHooks.TekercsDobozCimkeNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TaskaTekercsekMegnyitasProc"), bool(DispatchHooks.TaskaTekercsekMegnyitasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TekercskiszerelesEtikettValasztasProc"), bool(DispatchHooks.TekercskiszerelesEtikettValasztasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("NyomtatasiCelValasztasProc"), bool(DispatchHooks.NyomtatasiCelValasztasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("UjSzallitolevelSzoveggelProc"), bool(DispatchHooks.UjSzallitolevelSzoveggelProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapLapNyomtatas"), bool(DispatchHooks.RaklapLapNyomtatas)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("VagolapNyomtatas"), bool(DispatchHooks.VagolapNyomtatas)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("CsomagCimkeNyomtatasKoddal"), bool(DispatchHooks.CsomagCimkeNyomtatasKoddal)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("CimkeTipusokProc"), bool(DispatchHooks.CimkeTipusokProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("CsomagCimkeMeretBeallitasProc"), bool(DispatchHooks.CsomagCimkeMeretBeallitasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapListaFrissitesProc"), bool(DispatchHooks.RaklapListaFrissitesProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapMozgasRogzitesProc"), bool(DispatchHooks.RaklapMozgasRogzitesProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpolistaBeagyazasProc"), bool(DispatchHooks.DiszpolistaBeagyazasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("CsomagBontasProc"), bool(DispatchHooks.CsomagBontasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("TomegesBeszallitasProc"), bool(DispatchHooks.TomegesBeszallitasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KeszaruCsomagCimkeProc"), bool(DispatchHooks.KeszaruCsomagCimkeProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapCimkeProc"), bool(DispatchHooks.RaklapCimkeProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("PalettaInfoProc"), bool(DispatchHooks.PalettaInfoProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KeszaruRakhelyValasztasProc"), bool(DispatchHooks.KeszaruRakhelyValasztasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KaruCikkValasztasProc"), bool(DispatchHooks.KaruCikkValasztasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KaruCikkMegnyitasProc"), bool(DispatchHooks.KaruCikkMegnyitasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KaruCikkKiutalasProc"), bool(DispatchHooks.KaruCikkKiutalasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KeszaruBizonylatNyomtatasProc"), bool(DispatchHooks.KeszaruBizonylatNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KaruCikkMegtekintesProc"), bool(DispatchHooks.KaruCikkMegtekintesProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("KaruRendelesListCikkProc"), bool(DispatchHooks.KaruRendelesListCikkProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapokBekereseProc"), bool(DispatchHooks.RaklapokBekereseProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapFoglalasProc"), bool(DispatchHooks.RaklapFoglalasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("SzallitoReportNyomtatasProc"), bool(DispatchHooks.SzallitoReportNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("RaklapCimkeNyomtatasProc"), bool(DispatchHooks.RaklapCimkeNyomtatasProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("DiszpoFelvitelProc"), bool(DispatchHooks.DiszpoFelvitelProc)},
        {19, QStringLiteral("DispatchHooks"), QStringLiteral("VRSzallitoProc"), bool(DispatchHooks.VRSzallitoProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("KintlevosegMegjelenitesProc"), bool(InvoicingHooks.KintlevosegMegjelenitesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("UjSzamlaMegnyitasProc"), bool(InvoicingHooks.UjSzamlaMegnyitasProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("TaskaSzamlaiMegjelenitesProc"), bool(InvoicingHooks.TaskaSzamlaiMegjelenitesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("TaskaSzallitokMegjelenitesProc"), bool(InvoicingHooks.TaskaSzallitokMegjelenitesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("TaskaszamlaTDFtProc"), bool(InvoicingHooks.TaskaszamlaTDFtProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("TaskaKulonArasTetelekProc"), bool(InvoicingHooks.TaskaKulonArasTetelekProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("SzamlazandoKtgProc"), bool(InvoicingHooks.SzamlazandoKtgProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("CheckSzamlaTaskaAranyProc"), bool(InvoicingHooks.CheckSzamlaTaskaAranyProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("PartnerTartozasFrissitesProc"), bool(InvoicingHooks.PartnerTartozasFrissitesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("SzamlaInfoMemoProc"), bool(InvoicingHooks.SzamlaInfoMemoProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("KaruProformaSzerkesztoProc"), bool(InvoicingHooks.KaruProformaSzerkesztoProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("SablonSzerkesztesProc"), bool(InvoicingHooks.SablonSzerkesztesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("SajatBankSzerkesztesProc"), bool(InvoicingHooks.SajatBankSzerkesztesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("TaskaJogcimKodProc"), bool(InvoicingHooks.TaskaJogcimKodProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("KulcsAFADefSzerkesztesProc"), bool(InvoicingHooks.KulcsAFADefSzerkesztesProc)},
        {20, QStringLiteral("InvoicingHooks"), QStringLiteral("MegaOraAFADefSzerkesztesProc"), bool(InvoicingHooks.MegaOraAFADefSzerkesztesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("PartStatKimenoSzamlaMegtekintesProc"), bool(InvoiceOutputHooks.PartStatKimenoSzamlaMegtekintesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("EDIHasznalatbanProc"), bool(InvoiceOutputHooks.EDIHasznalatbanProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("NAVVerzioProc"), bool(InvoiceOutputHooks.NAVVerzioProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("AdoszamVizsgalatProc"), bool(InvoiceOutputHooks.AdoszamVizsgalatProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("TervixProjectKimenoSzamlaMegtekintesProc"), bool(InvoiceOutputHooks.TervixProjectKimenoSzamlaMegtekintesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("ESzamlaEladoParameterekProc"), bool(InvoiceOutputHooks.ESzamlaEladoParameterekProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("KimenoSzamlaMegtekintesProc"), bool(InvoiceOutputHooks.KimenoSzamlaMegtekintesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("NAVBekuldesKellProc"), bool(InvoiceOutputHooks.NAVBekuldesKellProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("NAVHelyesbitokBekuldveProc"), bool(InvoiceOutputHooks.NAVHelyesbitokBekuldveProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("NAVSugoProc"), bool(InvoiceOutputHooks.NAVSugoProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("PartnerNAVEllenorzesProc"), bool(InvoiceOutputHooks.PartnerNAVEllenorzesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("PeldanyszamKerdesProc"), bool(InvoiceOutputHooks.PeldanyszamKerdesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("ProformaKimenetProc"), bool(InvoiceOutputHooks.ProformaKimenetProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("UjSzamlaElonezetProc"), bool(InvoiceOutputHooks.UjSzamlaElonezetProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("NAVRogzitesProc"), bool(InvoiceOutputHooks.NAVRogzitesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("SzamlaMegtekintesProc"), bool(InvoiceOutputHooks.SzamlaMegtekintesProc)},
        {21, QStringLiteral("InvoiceOutputHooks"), QStringLiteral("SzovegTisztitasProc"), bool(InvoiceOutputHooks.SzovegTisztitasProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("PortalKapcsolatProc"), bool(PortalHooks.PortalKapcsolatProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("QWXmlSzolgaltatasCimProc"), bool(PortalHooks.QWXmlSzolgaltatasCimProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("PortalLevelTorlesProc"), bool(PortalHooks.PortalLevelTorlesProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("LevelFeltoltesProc"), bool(PortalHooks.LevelFeltoltesProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("AjanlatMeghivoURLProc"), bool(PortalHooks.AjanlatMeghivoURLProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("PortalHivasProc"), bool(PortalHooks.PortalHivasProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("SoftproofListaProc"), bool(PortalHooks.SoftproofListaProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("QWMegrendelesProc"), bool(PortalHooks.QWMegrendelesProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("WebesDiszpoMegnyitas"), bool(PortalHooks.WebesDiszpoMegnyitas)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("ESzamlaTipusBeallitasProc"), bool(PortalHooks.ESzamlaTipusBeallitasProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("ESzamlaIsmeteltFeladasProc"), bool(PortalHooks.ESzamlaIsmeteltFeladasProc)},
        {23, QStringLiteral("PortalHooks"), QStringLiteral("ESzamlaLetoltesiInfokProc"), bool(PortalHooks.ESzamlaLetoltesiInfokProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VqkarUjIvesTagProc"), bool(InterfacesHooks.VqkarUjIvesTagProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VqkarNyomottTagModositasProc"), bool(InterfacesHooks.VqkarNyomottTagModositasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KZWArakFrissiteseProc"), bool(InterfacesHooks.KZWArakFrissiteseProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KZWCikkKeresesProc"), bool(InterfacesHooks.KZWCikkKeresesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("SetPapirKZWCikkValasztasProc"), bool(InterfacesHooks.SetPapirKZWCikkValasztasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KZWArLekerdezesProc"), bool(InterfacesHooks.KZWArLekerdezesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KZWFelhasznaloProc"), bool(InterfacesHooks.KZWFelhasznaloProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VQNXKalklapInitProc"), bool(InterfacesHooks.VQNXKalklapInitProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VQNXKalklapCimProc"), bool(InterfacesHooks.VQNXKalklapCimProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("TaskaInfoExportProc"), bool(InterfacesHooks.TaskaInfoExportProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VQNXTagKalkulacioProc"), bool(InterfacesHooks.VQNXTagKalkulacioProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KtgListaAdatokKZWCikkValasztasProc"), bool(InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NAVCikktorzsProc"), bool(InterfacesHooks.NAVCikktorzsProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VQNXSzerkesztoRegisztralasProc"), bool(InterfacesHooks.VQNXSzerkesztoRegisztralasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("TermeklapMegjelenitesProc"), bool(InterfacesHooks.TermeklapMegjelenitesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NMPartnerKiegyenlitesekProc"), bool(InterfacesHooks.NMPartnerKiegyenlitesekProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("DodezKapcsolatProc"), bool(InterfacesHooks.DodezKapcsolatProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KZWPartnerMezokProc"), bool(InterfacesHooks.KZWPartnerMezokProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("getKZWUgyfelekProc"), bool(InterfacesHooks.getKZWUgyfelekProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("getKZWUgyfelAdoszamProc"), bool(InterfacesHooks.getKZWUgyfelAdoszamProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("getKZWUgyfelNevProc"), bool(InterfacesHooks.getKZWUgyfelNevProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("AnyacegSzerkesztesProc"), bool(InterfacesHooks.AnyacegSzerkesztesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("JutalekSzerkesztesProc"), bool(InterfacesHooks.JutalekSzerkesztesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NavisionPartnerSyncProc"), bool(InterfacesHooks.NavisionPartnerSyncProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("PartnerParFajlIrasaProc"), bool(InterfacesHooks.PartnerParFajlIrasaProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("ZUPPartnerFeladasProc"), bool(InterfacesHooks.ZUPPartnerFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NMSzamlakProc"), bool(InterfacesHooks.NMSzamlakProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NMPartnerStatProc"), bool(InterfacesHooks.NMPartnerStatProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("PartnerFeladasProc"), bool(InterfacesHooks.PartnerFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NavisionEgyenlegProc"), bool(InterfacesHooks.NavisionEgyenlegProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("KZWUgyfelLekeresProc"), bool(InterfacesHooks.KZWUgyfelLekeresProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VJBCheckTagOldalszamProc"), bool(InterfacesHooks.VJBCheckTagOldalszamProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VJBProofkellProc"), bool(InterfacesHooks.VJBProofkellProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("SzamlaFeladasProc"), bool(InterfacesHooks.SzamlaFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("SzamlaFeladasTesztProc"), bool(InterfacesHooks.SzamlaFeladasTesztProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("CikkszamFeladasProc"), bool(InterfacesHooks.CikkszamFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("ZUPTaskaFeladasProc"), bool(InterfacesHooks.ZUPTaskaFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("HurolTaskaFeladasProc"), bool(InterfacesHooks.HurolTaskaFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("QELTInterfeszAktivProc"), bool(InterfacesHooks.QELTInterfeszAktivProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("QELTTaskaIgenyAllapotFeladasProc"), bool(InterfacesHooks.QELTTaskaIgenyAllapotFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NavisionTaskaFeladasProc"), bool(InterfacesHooks.NavisionTaskaFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NavisionAnyagigenyFeladasProc"), bool(InterfacesHooks.NavisionAnyagigenyFeladasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("NavisionAnyagigenyTorlesProc"), bool(InterfacesHooks.NavisionAnyagigenyTorlesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VJBUjTerhelesProc"), bool(InterfacesHooks.VJBUjTerhelesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VJBTerhelesTorlesProc"), bool(InterfacesHooks.VJBTerhelesTorlesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("DzumPapirKeszletMegnyitasProc"), bool(InterfacesHooks.DzumPapirKeszletMegnyitasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("VQNXMunkaszamProc"), bool(InterfacesHooks.VQNXMunkaszamProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("QELTIgenyValasztasProc"), bool(InterfacesHooks.QELTIgenyValasztasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("DodezPartnerKodProc"), bool(InterfacesHooks.DodezPartnerKodProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("DodezCikkszamValasztasProc"), bool(InterfacesHooks.DodezCikkszamValasztasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("DodezOpciokMegnyitasProc"), bool(InterfacesHooks.DodezOpciokMegnyitasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("SAPCikkszamHozzarendelesProc"), bool(InterfacesHooks.SAPCikkszamHozzarendelesProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("BizonylatFeladvaTiltasProc"), bool(InterfacesHooks.BizonylatFeladvaTiltasProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("PartnerCikkszamokProc"), bool(InterfacesHooks.PartnerCikkszamokProc)},
        {24, QStringLiteral("InterfacesHooks"), QStringLiteral("PartnerKontirOszlopokProc"), bool(InterfacesHooks.PartnerKontirOszlopokProc)},
        {25, QStringLiteral("EditionsHooks"), QStringLiteral("TolvenkKalkulacioProc"), bool(EditionsHooks.TolvenkKalkulacioProc)},
        {25, QStringLiteral("EditionsHooks"), QStringLiteral("PelmosKalklapProc"), bool(EditionsHooks.PelmosKalklapProc)},
        {25, QStringLiteral("EditionsHooks"), QStringLiteral("TolvenkParambetoltesProc"), bool(EditionsHooks.TolvenkParambetoltesProc)},
        {25, QStringLiteral("EditionsHooks"), QStringLiteral("VQNXTagtipSzerkesztesProc"), bool(EditionsHooks.VQNXTagtipSzerkesztesProc)},
        {25, QStringLiteral("EditionsHooks"), QStringLiteral("SajatSzerkesztoProc"), bool(EditionsHooks.SajatSzerkesztoProc)},
    };
}

}  // namespace HookLista
