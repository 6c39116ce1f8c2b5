/*
 * Keeps the process-wide state of the program and the helpers built on it: installation and
 * edition tests, shared current records, opening and copying of records, the mail queue and debug
 * logging. Inicializacio hooks the logging, cursor, message and exception handlers in, and the
 * last matching Finalizacio takes handlers out and resets the installation data. The installation
 * tests compare against Nyomda.kod, so their answers mean something only once Nyomda is filled.
 * The record getters hand out shared queries that are reopened on a change of key, so a pointer
 * kept from an earlier call shows the record of the latest one. Lookups that need no sharing use a
 * short-lived query of their own.
 */
#include "framework/tervixcommontools.h"
#include "hooks/kalkulaciohooks.h"

#include "base/basehooks.h"
#include "hooks/uihooks.h"
#include "base/kxmsapptools.h"
#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "base/kxdstools.h"
#include "framework/tervixcds.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixuserdata.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/params.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixutils.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/db/pgquery.h"
#include "platform/gui/forms.h"
#include "platform/gui/guiapplication.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QPointer>
#include <QUuid>

#include <cmath>
#include <map>

#include <memory>

namespace TervixCommonTools {

// Nyomda.kod steers the installation tests, while TobbCeg and CegNevekLista steer the choice of
// company. Finalizacio puts a default-constructed value back.
TNyomda Nyomda;
TCurUserData CurUserData;
THeaders Headers;
TTaskaParam TaskaParam;
TKAdmParam KAdmParam;
TModulJelzok ModulJelzok;
TUserParams UserParams;
QString ProgramKod;
// Stays -1 until a user is set, and the first Inicializacio puts it back to -1.
// AutologBeirasAktUser and TerhelesAllapotNaplo write whatever stands here into the log rows.
int AktUserKod = -1;
int AktDolgozoKod = -1;
int AktCegKod = 0;
int DiszpoAlapOra = 8;
int KalkulacioTesztAg = 0;
bool TekercsesSarzsKezeles = true;
QString MeretEgyseg = QStringLiteral("mm");
QString DatumNapFormatum = QStringLiteral("yy.mm.dd DDD");
QString NyomasFelirat = QStringLiteral("Nyomás");
QString KoteszetFelirat = QStringLiteral("Kötészet");
QString TerjedelemFelirat = QStringLiteral("Terjedelem");
QString GrafikaFelirat = QStringLiteral("Grafika száma");
QString PeldanyFelirat = QStringLiteral("pld");
int PapirKereskedoPartnerKod = 0;
QStringList HTMLStilusLista;
QString MunkaMappa;
int AllapotigAlap = 0, AktivTerulet = 0, UjRendelesAllapot = 0;

namespace {

// Counts nested Inicializacio calls: the hooks go in on the step from 0 to 1 and come out on the
// step from 1 to 0.
int g_inicializalva = 0;
// The handler found at start-up, kept so that Finalizacio can put it back.
guiapplication::TExceptionHandler g_elozoKivetelKezelo;
// Set once the application has begun to quit.
bool g_kilepesAlatt = false;
// The cursor number set last. It is kept as a number because the lookup hook has to return the
// same kind of value that the setter received.
int g_screenCursor = 0;
// -1 means that the option has not been read yet.
int g_corpFormXID = -1;
std::unique_ptr<TTervixClientDataSet> g_technologiak;

// The cached records; the application object owns them.
QPointer<TTervixPartnerData> g_partnerData;
QPointer<TTervixNevData> g_nevData;
QPointer<TTervixUserData> g_userData;
QPointer<TTervixProjectData> g_projectData;
QPointer<TTervixTaskaData> g_taskaData;
QPointer<TTervixTaskaData> g_taskaDataTaskaszammal;
// The application object is the parent of these queries. A QPointer turns null when its query is
// destroyed, so a later request builds a new query and does not follow a dangling pointer.
QPointer<TTervixQuery> g_vtsz, g_cimke, g_csoport, g_etikettfo, g_taskacikk, g_stanca, g_taskateg;
// These queries have no parent, so the unique_ptr is their only owner.
std::unique_ptr<TTervixQuery> g_helyettes, g_munkaPartner, g_rowCopy;
// Per-table queries by lower-case table name: the key field of the first
// request and the query.
std::map<QString, std::pair<QString, QPointer<TTervixQuery>>> g_tablaQueryLista;
// Alias list: lower-case alias to (key field, caption); built on first use.
std::map<QString, std::pair<QString, QString>> g_entitasLista;

// Ends in a space so that a where clause can be appended directly. The left join keeps a taska
// without a munka row, with null sizes; the inner join drops a taska whose partner row is missing.
// Several munka rows for one taska give several result rows.
const QString TaskaSQL = QStringLiteral(
    "select partner.company as partnernev, taska.*, munka.meretx, munka.merety, munka.pld, munka.suly "
    "from taska left join munka on munka.taska=taska.szam inner join partner on partner.code=taska.partner ");

template <class T>
T* Cached(QPointer<T>& holder)
{
    // Null on first use, and again if the application object has destroyed the record in the
    // meantime.
    if (!holder)
        holder = new T(QCoreApplication::instance());
    return holder.data();
}

// SQL counts only when the query is created; later calls return the existing query whatever text
// they pass. Each holder must therefore belong to a single SQL text.
TTervixQuery* CachedQuery(QPointer<TTervixQuery>& holder, const QString& SQL)
{
    if (!holder)
        holder = CreateTervixQuery(QCoreApplication::instance(), SQL);
    return holder.data();
}

// Like CachedQuery, but without a parent, so the lifetime follows the holder and not the
// application object.
TTervixQuery* OwnQuery(std::unique_ptr<TTervixQuery>& holder, const QString& SQL)
{
    if (!holder)
        holder.reset(CreateTervixQuery(nullptr, SQL));
    return holder.get();
}

// Reopens only when closed, forced, or asked for another key; true when it
// reopened.
template <class Q, class V>
bool ReopenIfNeeded(Q* Query, const QString& Param, const V& Kod, bool ForceRefresh)
{
    // A query that is open on this key but found no row still counts as current, so a missing row
    // is not asked for again. Changes made in the database show up only after a change of key, a
    // close or ForceRefresh.
    if (!ForceRefresh && Query->Active() && Query->ParamByName(Param)->Value() == QVariant(Kod))
        return false;
    // The new key takes effect only with the Open below; rows fetched for the old key must be gone
    // first.
    Query->Close();
    Query->ParamByName(Param)->SetValue(QVariant(Kod));
    Query->Open();
    return true;
}

// For callers that need the query itself and not whether it was reopened.
template <class V>
TTervixQuery* ReopenByKey(TTervixQuery* Query, const QString& Param, const V& Kod, bool ForceRefresh)
{
    ReopenIfNeeded(Query, Param, Kod, ForceRefresh);
    return Query;
}

// The SQL text must name its parameter :kod, since that name is fixed here.
template <class V>
TTervixQuery* KodQuery(QPointer<TTervixQuery>& holder, const QString& SQL, const V& Kod, bool ForceRefresh)
{
    return ReopenByKey(CachedQuery(holder, SQL), QStringLiteral("kod"), Kod, ForceRefresh);
}

// Lowers the rest of the text too: "mOZGAS" becomes "Mozgas". Empty text comes back as it is.
QString FirstUpper(const QString& s)
{
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1).toLower();
}

void EntitasListaEpites()
{
    if (!g_entitasLista.empty())
        return;
    // A small line format split at carriage returns: "[name]" sets the key field for the aliases
    // after it, and the other lines read "alias; caption". So partner gets key code and caption
    // "Partner", taska gets szam and "Táska", and cikk gets kod and "Cikk".
    const QString text = QStringLiteral(
        "[code]\rpartner\r[szam]\rtaska; Táska\r[kod]\ruser; Felhasználó\rmozgas; Mozgás\rcikk\rbizfo; Bizonylat fej");
    QString key;
    for (const QString& line : text.split(u'\r')) {
        if (line.isEmpty())
            continue;
        // Strips the brackets: "[code]" has 6 characters, so mid(1, 4) leaves "code". The field
        // stays in force until the next bracketed line.
        if (line.startsWith(u'[')) {
            key = line.mid(1, line.size() - 2);
            continue;
        }
        // -1 when the line has no caption; the whole line is then the alias and the caption is
        // made from it.
        const int semi = line.indexOf(u';');
        const QString alias = (semi < 0 ? line : line.left(semi)).trimmed();
        QString caption = semi < 0 ? QString() : line.mid(semi + 1).trimmed();
        if (caption.isEmpty())
            caption = FirstUpper(alias);
        // Stored in lower case because EntitasAdatok looks up the lower-cased alias; together they
        // make the lookup independent of case.
        g_entitasLista[alias.toLower()] = {key, caption};
    }
}

// Turns a clear variant into empty text, so messages and text results need no null test of their
// own.
QString VarText(const QVariant& v)
{
    return VarIsClear(v) ? QString() : v.toString();
}

constexpr int crDefault = 0;
constexpr int crSQLWait = -17;

// Many functions below have a parameter that is also called Kod. It hides this helper inside them,
// so such a function has to call IsNyomdaIn.
bool Kod(std::initializer_list<int> Codes) { return IsNyomdaIn(Codes); }

// The 157 codes of the lot-level (batch) stock installations.
bool AlabontasosLista()
{
    // The NyomdaNKod() entries widen the list: Nyomda238Kod() lets both 238 and 240 match, and
    // Nyomda1Kod() lets 1, 111 and 1111 match. Codes that occur twice change nothing, since the
    // search stops at the first hit.
    return IsNyomdaIn({Nyomda1Kod(), Nyomda431Kod(), Nyomda5012Kod(), Nyomda238Kod(), 5091, 6039, 375, 5099,
        308, 5034, 5092, 5082, 5044, 420, 449, 445, 5040, 6033, 5037, 5039, 5097, 456, 5079, 397, 5071, 447,
        451, 450, 6032, 5049, 460, 5036, 5098, 454, Nyomda458Kod(), 458, 455, 6001, 468, 5089, 5095, 5090,
        6039, 6005, 5006, 428, 5078, 367, 991, 439, 5087, 457, 6044, 5002, 5038, 5017, 398, 995, 5096, 986,
        6002, 6038, 6055, 6051, 5047, 6016, 6014, 6060, 6054, 5085, 6019, 5043, 6012, 6021, 6050, 6045, 5033,
        5075, 5026, 5023, 5081, 6008, 5042, 6006, 6000, 5041, 5083, 6015, 5076, 6024, 5029, 5013, 5074, 5093,
        6020, 5073, 6027, 6042, 5015, 6035, 5021, 5048, 5030, 6007, 5080, 5022, 5051, 5008, 6043, 5072, 6010,
        6058, 6059, 401, 5018, 6062, 980, 5077, 6052, 5031, 64000, 6041, 5028, 96, 6018, 6034, 6017, 6037,
        6036, 6025, 6026, 12345, 5035, 5010, 5003, 5004, 5032, 5045, 5019, 5011, 5009, 5014, 5007, 6061,
        6013, 5094, 6046, 6028, 6053, 398, 460, 5020, 303, 453, 396, 6022, 996});
}

}  // namespace

// --- Start-up -------------------------------------------------------------------

void NaploCallback(const QString& Text, bool IsError)
{
    TervixNaplo::NaploBejegyzesIrasa(Text, IsError);
}

// Without an application object there is no cursor to tell, and the answer is -1 in place of the
// stored number.
int ScreenCursorLekeres()
{
    return QGuiApplication::instance() ? g_screenCursor : -1;
}

// Translates the program's cursor numbers into Qt override cursors. It may be called before a GUI
// application exists, and it lets no exception out.
void ScreenCursorBeallitas(int Cursor)
{
    try {
        // Tested before anything is stored, so a "nothing to restore" call leaves both the shown
        // cursor and the remembered number alone.
        if (Cursor == TervixNoCursorToRestore)
            return;
        if (Cursor == TervixSQLWaitCursor)
            Cursor = crSQLWait;
        // A console or test process has no cursor to change. The number is still remembered, so
        // the lookup hook answers consistently.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            g_screenCursor = Cursor;
            return;
        }
        // Qt keeps override cursors on a stack. Removing the previous one before setting the next
        // keeps at most one entry from here on it: default to SQL wait pushes one, and SQL wait
        // back to default removes it and pushes none.
        if (g_screenCursor != crDefault)
            QGuiApplication::restoreOverrideCursor();
        g_screenCursor = Cursor;
        // The SQL wait number shows the busy cursor; every other number except the default shows
        // the plain wait cursor.
        if (Cursor != crDefault)
            QGuiApplication::setOverrideCursor(QCursor(Cursor == crSQLWait ? Qt::BusyCursor : Qt::WaitCursor));
    } catch (...) {
        // The cursor is cosmetic: its errors are ignored.
    }
}

// Calls may be nested; each one needs its own Finalizacio. Only the first does the work, so a
// nested call does not clear the current user.
void Inicializacio()
{
    if (g_inicializalva++ > 0)
        return;
    // Set first, so that messages of the steps below already have somewhere to go.
    kxsystools::LogCallback = NaploCallback;
    GetScreenCursorProc = ScreenCursorLekeres;
    SetScreenCursorProc = ScreenCursorBeallitas;
    // Runs ahead of query opens. SQLDebugNaplo swallows its own errors, so a logging problem
    // cannot stop a query.
    QueryBeforeOpenProc = SQLDebugNaplo;
    BaseHooks.ShowMessageProc = [](const QString& Text) { frmTervixMsgDialog::TervixShowMessage(Text); };
    // An exception that reaches the event loop is logged and shown.
    g_elozoKivetelKezelo = guiapplication::SetExceptionHandler(&frmTervixMsgDialog::TervixExceptionHandler);
    // Cleared for a restart within the same process; the aboutToQuit handler below may have set it
    // in an earlier round.
    g_kilepesAlatt = false;
    // Remembers which application object already has the aboutToQuit connection. A second start on
    // the same object adds no second connection, while a new application object gets its own.
    static QPointer<QCoreApplication> figyeltApp;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && figyeltApp != app) {
        figyeltApp = app;
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { g_kilepesAlatt = true; });
    }
    AktUserKod = -1;
    CurUserData = TCurUserData();
}

// Does its work only at the call that matches the first Inicializacio.
void Finalizacio()
{
    // The zero test comes first, so an unmatched call cannot push the counter below zero and spoil
    // the next start.
    if (g_inicializalva == 0 || --g_inicializalva > 0)
        return;
    GetScreenCursorProc = nullptr;
    SetScreenCursorProc = nullptr;
    BaseHooks.ShowMessageProc = nullptr;
    kxsystools::LogCallback = nullptr;
    // The stored handler is moved out, so it can be put back only once per start.
    guiapplication::SetExceptionHandler(std::move(g_elozoKivetelKezelo));
    Headers = THeaders();
    TaskaParam = TTaskaParam();
    CurUserData = TCurUserData();
    Nyomda = TNyomda();
    KAdmParam = TKAdmParam();
    g_technologiak.reset();
    // Deletes the per-table queries now and does not wait for the application object, their
    // parent, to do it.
    TablaQueryListaFelszabaditas();
    g_entitasLista.clear();
}

// --- Installation tests -------------------------------------------------------------

bool IsNyomda(int Code) { return Nyomda.kod == Code; }

// An empty list matches no installation.
bool IsNyomdaIn(std::initializer_list<int> Codes)
{
    for (int c : Codes)
        if (c == Nyomda.kod)
            return true;
    return false;
}

// Each function of this group folds alternative codes into a base code: it returns the running
// code if that is one of the alternatives, otherwise the base. With Nyomda.kod 111 it returns 111
// and IsNyomda1 is true; with 7 it returns 1 and IsNyomda1 is false. The result is thus something
// to compare with, not the code of the running installation.
int Nyomda1Kod() { return Kod({1111, 111}) ? Nyomda.kod : 1; }
int Nyomda364Kod() { return IsNyomda(10364) ? 10364 : 364; }
int Nyomda374Kod() { return IsNyomda(10374) ? 10374 : 374; }
int Nyomda427Kod() { return IsNyomda(10427) ? 10427 : 427; }
// Two alternatives lead here, so the running code itself is returned: 10252 stays 10252 and does
// not become 10251.
int Nyomda251Kod() { return Kod({10251, 10252}) ? Nyomda.kod : 251; }
int Nyomda431Kod() { return IsNyomda(5060) ? 5060 : 431; }
int Nyomda238Kod() { return IsNyomda(240) ? 240 : 238; }
int Nyomda369Kod() { return IsNyomda(5055) ? 5055 : 369; }
int Nyomda379Kod() { return IsNyomda(5056) ? 5056 : 379; }
int Nyomda488Kod() { return Kod({10488, 489}) ? Nyomda.kod : 488; }
// 455 counts as an alternative of 458, so a list that contains this call matches both codes.
int Nyomda458Kod() { return IsNyomda(455) ? 455 : 458; }
int Nyomda366Kod() { return Kod({6003, 6023}) ? Nyomda.kod : 366; }
int Nyomda372Kod() { return IsNyomda(3730) ? 3730 : 372; }
int Nyomda114Kod() { return IsNyomda(10114) ? 10114 : 114; }
int Nyomda424Kod() { return IsNyomda(10424) ? 10424 : 424; }
int Nyomda5012Kod() { return IsNyomda(15012) ? 15012 : 5012; }

bool IsNyomda1() { return IsNyomda(Nyomda1Kod()); }
bool Nyomda1Aktiv() { return IsNyomda1(); }
bool Nyomda1Ellenorzes() { return IsNyomda1(); }
bool IsNyomda431() { return IsNyomda(Nyomda431Kod()); }
// The same set that IsNyomda(Nyomda488Kod()) accepts, written out. A new alternative code has to
// be added in both places.
bool IsNyomda488() { return Kod({488, 489, 10488}); }
bool IsNyomda5099() { return IsNyomda(5099); }
bool IsNyomda998() { return IsNyomda(998); }

// Lets a feature be tried on installations 999 and 998 by a command line switch. On any other code
// the switch has no effect; an empty Switch asks only whether this is one of the two.
bool IsTesztKapcsolo(const QString& Switch)
{
    if (!Kod({999, 998}))
        return false;
    return Switch.isEmpty() || kxmsapptools::HasCmdLineParam(Switch);
}

// --- Feature lists ------------------------------------------------------------------

bool IsTekercsesNyomdaKod(int Code)
{
    // The code is a parameter, but Nyomda431Kod() follows the running installation: on 5060 it
    // returns 5060, so asking about 431 there gives false.
    return Code == Nyomda431Kod()
           || (Code == 996 && kxmsapptools::HasCmdLineParam(QStringLiteral("/tekercs_teszt")));
}

bool IsTekercsesNyomda() { return IsTekercsesNyomdaKod(Nyomda.kod); }

// The wide test: fixed codes, the roll installations, or 999 and 998 with the switch.
bool IsAtlagarasKeszlet()
{
    return Kod({237, 102, Nyomda431Kod(), Nyomda369Kod(), 5099, 142, 996}) || IsTekercsesNyomda()
           || IsTesztKapcsolo(QStringLiteral("/atlagaras_keszlet"));
}

bool IsAtlagarasKeszletSzukitett()
{
    // Narrower than IsAtlagarasKeszlet: it leaves out 237 and the installations that are let in by
    // the command line switch alone.
    return (IsAtlagarasKeszlet() && Kod({102, Nyomda431Kod(), Nyomda369Kod(), 5099, 142, 996}))
           || IsTekercsesNyomda();
}

bool IsTobbCegesKeszlet()
{
    // The installation list is not enough by itself; the installation must also be set up for
    // several companies.
    return (IsTekercsesNyomda() || Kod({Nyomda431Kod(), Nyomda374Kod(), 996})) && Nyomda.TobbCeg;
}

bool IsNyomda5074() { return IsNyomda(5074) || IsTesztKapcsolo(QStringLiteral("/borvinta")); }
bool IsAlabontasosNyomda() { return AlabontasosLista(); }
bool AlabontasosNyomda() { return AlabontasosLista(); }

bool IsAlabontasosKeszlet()
{
    // The backslash is doubled only in the source: the switch is typed as \magasraktar, unlike the
    // switches that begin with a slash.
    return AlabontasosLista()
           || (Kod({999, 998}) && kxmsapptools::HasCmdLineParam(QStringLiteral("\\magasraktar")));
}

// 5099 and 986 are on the lot-level list but are taken out here.
bool IsCsendesBizonylatMentes() { return AlabontasosLista() && !Kod({5099, 986}); }

// Not interchangeable with IsNyomda325Csoport: 5077, 6002, 5099 and 6078 are accepted only here,
// while Nyomda431Kod() and the roll installations are accepted only there.
bool IsNyomda325CsoportTablaval()
{
    return Kod({325, 485, Nyomda369Kod(), Nyomda379Kod(), 5077, 6002, 5099, 6078});
}

bool IsNyomda325Csoport()
{
    return Kod({325, 485, Nyomda369Kod(), Nyomda379Kod(), 5055, Nyomda431Kod()}) || IsTekercsesNyomda();
}

bool IsNyomda325vagy485() { return Kod({325, 485}); }

bool IsWyskAktiv()
{
    if (Kod({325, 485, 426}))
        return true;
    // The hook may be unset, so it is tested before it is called. On 999 all three conditions are
    // needed: the hook, its yes and the switch.
    return IsNyomda(999) && UiHooks.IsDeveloperMachineProc && UiHooks.IsDeveloperMachineProc()
           && kxmsapptools::HasCmdLineParam(QStringLiteral("\\wysk_teszt"));
}

bool IsNyomda5088Csoport() { return Kod({5088, 6048, -998, 7000, 439, 995, 5048}); }
bool IsCsomagoloNyomda() { return Kod({5099, 6078}); }

// The packaging installations count automatically; 998 needs the switch.
bool IsZMeretNyomda()
{
    return IsCsomagoloNyomda() || Kod({Nyomda5012Kod(), 425, 102})
           || (IsNyomda(998) && kxmsapptools::HasCmdLineParam(QStringLiteral("/z_meret")));
}

bool IsSzamlaFeladasNyomda114()
{
    return IsNyomda(Nyomda114Kod()) || IsTesztKapcsolo(QStringLiteral("/morvak_szamla_feladas"));
}

bool IsNavisionFeladasAktiv()
{
    // The option is read only on the listed installations, since && stops before it elsewhere. A
    // missing option counts as switched off.
    const bool aktiv = Kod({999, Nyomda369Kod(), Nyomda379Kod(), 5055})
                       && GlobalOpcioTabla()->ReadBool(QStringLiteral("JGNAV_AKTIV"), false);
    // Written on every call, also when the answer is no, so frequent calls fill the log.
    TervixNaplo::Naploz(QStringLiteral("JQNAV2015_Feladas_Aktiv_E: %1").arg(kxsystools::BoolToYesNo(aktiv)));
    return aktiv;
}

bool IsKaruCsomagAktiv() { return ModulJelzok.KaruCsomagAktiv; }

// A guard more than a question: it either throws or returns false, and true is not a possible
// result.
bool KeszletFunkcioEllenorzes()
{
    if (IsNyomda(Nyomda251Kod()))
        throw Exception(QStringLiteral("Ez a készlet funkció még nem elérhető ebből a programból!"));
    return false;
}

// The opposite of AlabontasosKeszletKotelezo: throws on the lot-level installations and returns
// false on the rest.
bool AlabontasosKeszletTiltas()
{
    if (IsAlabontasosNyomda())
        throw Exception(QStringLiteral("Ez a készlet funkció alábontásos (sarzs) nyomdánál nem használható!"));
    return false;
}

// Throws outside the lot-level installations, so a caller that gets past it can count on lot-level
// stock.
bool AlabontasosKeszletKotelezo()
{
    if (!IsAlabontasosNyomda())
        throw Exception(QStringLiteral("Ez a készlet funkció csak alábontásos (sarzs) nyomdánál használható!"));
    return true;
}

// --- Editions ---------------------------------------------------------------------

bool IsProgramKod(const QString& Code)
{
    // Both sides are put in upper case, so the case of ProgramKod does not matter.
    return QString::localeAwareCompare(ProgramKod.toUpper(), Code.toUpper()) == 0;
}

bool IsKliseProgram() { return IsProgramKod(QStringLiteral("VIDEDERAVAV")); }
bool IsVendorProgram() { return IsProgramKod(QStringLiteral("TERVIXVENDOR")); }
bool IsLabelLiteProgram() { return IsProgramKod(QStringLiteral("TERVIXLABELLITE")); }
// This edition is recognised either by the program code or by the installation code;
// IsBrokerProgram works the same way.
bool IsPartnerProgram() { return IsProgramKod(QStringLiteral("TERVIXPARTNER")) || IsNyomda(6044); }
bool IsBrokerProgram() { return IsProgramKod(QStringLiteral("TERVIXBROKER")) || IsNyomda(5084); }
// The module flag switches the flexo behaviour on in any edition.
bool IsFlexoProgram() { return IsProgramKod(QStringLiteral("TERVIXFLEXO")) || ModulJelzok.FlexoProgram; }

// The number belonging to the running edition; 255 stands for an edition that is not in the table.
// Both online editions give 10, so the number cannot be turned back into a code.
quint8 ProgramModulSzam()
{
    static const struct { const char* kod; quint8 szam; } modulok[] = {
        {"TERVIXKALKULACIO41", 1}, {"TERVIXPROG4", 2},     {"TERVIXKESZLET4", 3},   {"TERVIXSZALLIT4", 4},
        {"TERVIXCTP4", 5},         {"TERVIXSZAMLA4", 6},   {"TERVIXISO4", 7},       {"TERVIXKESZARU4", 8},
        {"TERVIXMUNKALAP4", 9},    {"TERVIXONLINE4", 10},  {"TERVIXONLINEVJB", 10}, {"TERVIXRAKLAP4", 11},
        {"TERVIXTMK4", 12},        {"TERVIXFOLYAMAT4", 13}, {"TERVIXKER4", 14},     {"SHIFTLEADER4", 15},
    };
    for (const auto& m : modulok)
        if (IsProgramKod(QLatin1String(m.kod)))
            return m.szam;
    return 255;
}

QString ExeProgramKod()
{
    // completeBaseName drops only the last suffix: "tervix.v4.exe" gives "TERVIX.V4".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
}

// --- Technologies -------------------------------------------------------------------

bool IsIvesTechKod(int Code) { return Code == 1 || Code == 15 || Code == 28; }

// Code 10, which TechnologiaLista captions "Tekercses ofszet", is not in this set. PapirSulyKg
// likewise handles 10 apart from 40, 42 and 43.
bool IsTekercsesTechKod(int Code)
{
    return Code == 40 || Code == 42 || Code == 43 || Code == 45 || Code == 46;
}

// Two flags have similar names: VanOfszetTekercs counts here, while VanTekercsesOfszet counts in
// VanAltalanosTechnologia.
bool VanTekercsesTechnologia()
{
    return ModulJelzok.VanFlexo || ModulJelzok.VanDigitTekercs || ModulJelzok.VanOfszetTekercs || IsNyomda(5099);
}

bool VanAltalanosTechnologia()
{
    const TModulJelzok& m = ModulJelzok;
    return m.VanIvesDigit || m.VanSzita || m.VanInfo || m.VanIvesOfszet || m.VanTablaNyomtatas
           || m.VanTekercsesOfszet;
}

// Needs g_technologiak to exist with its two fields, which TechnologiaLista sees to before it
// calls this. Post closes each row, so the next Append starts a fresh one.
void TechnologiaListaHozzaad(int Kod, const QString& Nev)
{
    TTervixClientDataSet* ds = g_technologiak.get();
    ds->Append();
    ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    ds->FieldByName(QStringLiteral("nev"))->SetAsString(Nev);
    ds->Post();
}

// Builds the list of enabled technologies in memory once and returns the same object afterwards.
// If ModulJelzok changes later, the list follows only with Rebuild. The object stays owned here
// and goes away in Finalizacio.
TTervixClientDataSet* TechnologiaLista(bool Rebuild)
{
    if (!g_technologiak) {
        g_technologiak = std::make_unique<TTervixClientDataSet>();
        g_technologiak->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        g_technologiak->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
        g_technologiak->CreateDataSet();
        // The index orders the rows by code, so the order of the array below does not matter: 10
        // comes out between 1 and 20 though it is added after 22.
        g_technologiak->SetIndexFieldNames(QStringLiteral("kod"));
    }
    TTervixClientDataSet* ds = g_technologiak.get();
    // With no module enabled the list stays empty, so each call goes through the filling again.
    if (!ds->IsEmpty() && !Rebuild)
        return ds;
    // Removes the rows but keeps the fields and the index, so the structure is created only once.
    ds->EmptyDataSet();
    const TModulJelzok& m = ModulJelzok;
    const struct { bool on; int kod; const char* nev; } techs[] = {
        {m.VanIvesOfszet, 1, "Íves ofszet"},       {m.VanIvesDigit, 20, "Íves digit."},
        {m.VanPlotter, 22, "Plotter"},             {m.VanTekercsesOfszet, 10, "Tekercses ofszet"},
        {m.VanFlexo, 40, "Flexo"},                 {m.VanLeporello, 12, "Leporello"},
        {m.VanSzita, 30, "Szita"},                 {m.VanInfo, 50, "Info"},
        {m.VanTablaNyomtatas, 23, "Tábla nyomtatás"}, {m.VanNagyFormatum, 24, "Nagy formátum"},
        {m.VanDigitTekercs, 42, "Digit. tekercs"}, {m.VanOfszetTekercs, 43, "Ofszet tekercs"},
    };
    for (const auto& t : techs)
        if (t.on)
            TechnologiaListaHozzaad(t.kod, QString::fromUtf8(t.nev));
    return ds;
}

// --- Companies and installation data -----------------------------------------------------

QString CegNevIndexbol(int Index)
{
    // Falls back to the installation's own name for a single-company setup and for an index
    // outside the list, so -1 may be passed for "no company".
    if (Nyomda.TobbCeg && Index >= 0 && Index < Nyomda.CegNevekLista.size())
        return Nyomda.CegNevekLista[Index];
    return Nyomda.nev;
}

// Fills the box with the company names and tells whether there is a real choice, that is, more
// than one name. The caller can use the result to decide whether the selection counts.
bool CegComboFeltoltesEx(QComboBox* Combo, const QString& FirstItem, QWidget* LayoutItem, bool ForceFill,
                         bool FillAlways)
{
    Combo->setEditable(false);
    Combo->clear();
    bool result = false;
    // ForceFill without FillAlways leaves the box empty even with several companies; the other
    // three combinations of the two flags fill it.
    if (Nyomda.TobbCeg && (!ForceFill || FillAlways)) {
        Combo->addItems(Nyomda.CegNevekLista);
        result = Nyomda.CegNevekLista.size() > 1;
    }
    // With one company or none there is nothing to choose, so the row of the form is hidden.
    if (LayoutItem)
        LayoutItem->setVisible(result);
    if (result) {
        // An extra first entry shifts the companies by one: company i then stands at position i +
        // 1. With an empty FirstItem the position is the company index itself.
        if (!FirstItem.isEmpty())
            Combo->insertItem(0, FirstItem);
        Combo->setCurrentIndex(0);
    }
    return result;
}

bool CegComboFeltoltes(QComboBox* Combo, const QString& FirstItem, QWidget* LayoutItem)
{
    return CegComboFeltoltesEx(Combo, FirstItem, LayoutItem, false, false);
}

QStringList LevelCSS = {
    QStringLiteral("<style type=\"text/css\">"),
    QStringLiteral("table.level { width: 700px; font-family: Arial, Helvetica, sans-serif; font-size: 10pt; }"),
    QStringLiteral("p.text, td.text { font-size: 10pt; }"),
    QStringLiteral("p.iktszam { text-align: right; }"),
    QStringLiteral("table.sor { width: 100%; }"),
    QStringLiteral("tr.tablazat td { vertical-align: top; }"),
    QStringLiteral("td.ar_cimke, td.ar { font-weight: bold; }"),
    QStringLiteral("td.ar { text-align: right; }"),
    QStringLiteral("tr.separator td, tr.verzioelvalaszto td { font-size: 4pt; }"),
    QStringLiteral("td.nev { font-weight: bold; }"),
    QStringLiteral("</style>")};

// The index counts from zero while the fields count from one: 1 means ceg2 and 2 means ceg3. An
// empty header or any other index falls back to ceg1.
QString GetCegFejlec(int CegIndex)
{
    if (CegIndex == 1 && !Headers.ceg2.isEmpty())
        return Headers.ceg2;
    if (CegIndex == 2 && !Headers.ceg3.isEmpty())
        return Headers.ceg3;
    return Headers.ceg1;
}

// Throws if no positive code can be read, so the caller gets a usable value or an exception.
int CorpFormXID()
{
    // A missing option reads as -1, so the next call asks again; a positive value is kept and a
    // later change of the option is not noticed.
    if (g_corpFormXID == -1)
        g_corpFormXID = GlobalOpcioTabla()->ReadInt(QStringLiteral("TERVIX_CORPFORM_XID"), -1);
    if (g_corpFormXID > 0)
        return g_corpFormXID;
    throw Exception(QStringLiteral("Az adott cég kódja nem kiolvasható az adatbázisból!"));
}

QDate KeszletLezarasDatum()
{
    // Read straight from the database, past the loaded option rows, so a closing date set
    // meanwhile on another workstation counts at once.
    const QString s = GlobalOpcioTabla()->ReadOptionAsLive(QStringLiteral("KESZLETLEZARAS"), QString());
    // With no closing recorded, the first day of 2010 serves as the closing date, so callers have
    // a date to compare with in this case too.
    if (s.isEmpty())
        return QDate(2010, 1, 1);
    return DateTimeToQDate(TTervixAlapOpcioTabla::_StrToDate(s));
}

QString TervixIniErtek(const QString& Key, const QString& Default)
{
    // The file stands beside the executable and is opened anew on each call, so an edited value
    // takes effect without a restart.
    const TIniFile ini(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return ini.ReadString(QStringLiteral("tervix"), Key, Default);
}

// --- Cached current records -----------------------------------------------------------

namespace {

// The program-wide record of its kind, opened on Kod (reopened only for a new key).
template <class T>
T* OpenedCached(QPointer<T>& holder, int Kod, bool ForceRefresh)
{
    // One object per kind serves the whole program. A caller that needs two records at once must
    // copy the values of the first before asking for the second.
    T* d = Cached(holder);
    d->MegNyitas(Kod, ForceRefresh);
    return d;
}

}  // namespace

TTervixPartnerData* GetPartnerData(int Kod, bool ForceRefresh) { return OpenedCached(g_partnerData, Kod, ForceRefresh); }
TTervixNevData* GetNevData(int Kod, bool ForceRefresh) { return OpenedCached(g_nevData, Kod, ForceRefresh); }
TTervixUserData* GetUserData(int Kod, bool ForceRefresh) { return OpenedCached(g_userData, Kod, ForceRefresh); }
TTervixProjectData* GetProjectData(int Kod, bool ForceRefresh) { return OpenedCached(g_projectData, Kod, ForceRefresh); }

int PartnerCegkod(int PartnerKod)
{
    // On these installations the company of the logged-in user decides and the partner record is
    // not opened at all.
    if (Kod({384, 325, Nyomda431Kod(), Nyomda374Kod()}))
        return CurUserData.ceg;
    return GetPartnerData(PartnerKod)->FBN(QStringLiteral("cegkod"))->AsInteger();
}

namespace {

// Where counts only when the object is created, so each holder must be used with one clause; a
// different clause needs a holder of its own.
TTervixTaskaData* TaskaQuery(QPointer<TTervixTaskaData>& holder, const QString& Where)
{
    if (!holder) {
        holder = new TTervixTaskaData(QCoreApplication::instance());
        holder->SetSQLText(TaskaSQL + Where);
    }
    return holder.data();
}

template <class V>
TTervixTaskaData* OpenTaska(TTervixTaskaData* q, const QString& Param, const V& Key, bool ForceRefresh)
{
    // ResetMunka runs only after a real reopening. When the same taska is asked for again, the
    // munka state held beside it is kept.
    if (ReopenIfNeeded(q, Param, Key, ForceRefresh))
        q->ResetMunka();
    return q;
}

}  // namespace

TTervixTaskaData* GetTaskaData(int Szam, bool ForceRefresh)
{
    return OpenTaska(TaskaQuery(g_taskaData, QStringLiteral("where szam=:szam")), QStringLiteral("szam"), Szam,
                     ForceRefresh);
}

TTervixTaskaData* GetTaskaDataTaskaszammal(const QString& Taskaszam, bool ForceRefresh)
{
    // The exact comparison makes the search sensitive to case. It implies the upper() pair, which
    // adds a condition that the server can answer from an index on upper(taskaszam) if there is
    // one.
    return OpenTaska(TaskaQuery(g_taskaDataTaskaszammal, QStringLiteral("where upper(taskaszam)=upper(:taskaszam) and taskaszam=:taskaszam")),
                     QStringLiteral("taskaszam"), Taskaszam, ForceRefresh);
}

// Makes the next request for a taska read the database again, even for the same key. Objects that
// were not created yet are skipped.
void TaskaDataReset()
{
    if (g_taskaData) {
        g_taskaData->Close();
        // The old key is replaced as well, so opening the query without the getter does not bring
        // the previous taska back.
        g_taskaData->ParamByName(QStringLiteral("szam"))->SetAsInteger(-1);
    }
    if (g_taskaDataTaskaszammal) {
        g_taskaDataTaskaszammal->Close();
        g_taskaDataTaskaszammal->ParamByName(QStringLiteral("taskaszam"))
            ->SetAsString(QStringLiteral("naezmiilyennincs"));
    }
}

// The key is text here; the other getters of this group take a number.
TTervixQuery* GetVtszQuery(const QString& Kod, bool ForceRefresh)
{
    return KodQuery(g_vtsz, QStringLiteral("select * from vtsz where kod=:kod"), Kod, ForceRefresh);
}

TTervixQuery* GetCimkeQuery(int Kod, bool ForceRefresh)
{
    // The inner join means that a cimke row without its etikettfo row is not found at all.
    return KodQuery(g_cimke, QStringLiteral("select etikettfo.nev, cimke.* from cimke  inner join "
                                                           "etikettfo on cimke.etikett=etikettfo.kod where cimke.kod=:kod"), Kod, ForceRefresh);
}

TTervixQuery* GetCsoportQuery(int Kod, bool ForceRefresh)
{
    return KodQuery(g_csoport, QStringLiteral("select * from csoport where kod=:kod"), Kod, ForceRefresh);
}

TTervixQuery* GetEtikettfoQuery(int Kod, bool ForceRefresh)
{
    return KodQuery(g_etikettfo, QStringLiteral("select etikettfo.* from etikettfo where kod=:kod"), Kod, ForceRefresh);
}

TTervixQuery* GetTaskacikkQuery(int Kod, bool ForceRefresh)
{
    return KodQuery(g_taskacikk, QStringLiteral("select taskacikkek.* from taskacikkek where "
                                                               "taskacikkek.kod=:kod"), Kod, ForceRefresh);
}

TTervixQuery* GetStancaQuery(int Kod, bool ForceRefresh)
{
    return KodQuery(g_stanca, QStringLiteral("select stanca.* from stanca where stanca.kod=:kod"), Kod, ForceRefresh);
}

// Offers no ForceRefresh: while the same Kod is asked for, a change of the row in the database is
// not seen.
TTervixQuery* GetTaskategQuery(int Kod)
{
    return KodQuery(g_taskateg, QStringLiteral("select * from taskateg where kod=:kod"), Kod, false);
}

// The active substitutes of a user today. Both ends of the date range count, and current_date is
// taken when the query is opened. The distinct folds a person entered for overlapping periods into
// one row.
TTervixQuery* GetHelyettesQuery(int UserKod)
{
    TTervixQuery* q = OwnQuery(g_helyettes, QStringLiteral(
        "select distinct helyetteskod as kod, u.nev as nev from helyettes  inner join felhasznalo u on "
        "u.kod=helyettes.helyetteskod where helyettes.x_aktiv=true and helyettes.userkod=:ukod  and "
        "helyettes.datumtol<=current_date and helyettes.datumig>=current_date"));
    TervixQuery::ReopenByParam(q, QStringLiteral("ukod"), UserKod, false);
    return q;
}

namespace {

// Finds the partner of a munka row: through the ajanlat if its number is above zero, otherwise
// through the taska. MunkaPartnerKod and MunkaPartnerKtgKateg read two columns of this same row.
TTervixQuery* MunkaPartnerQuery(int MunkaKod)
{
    TTervixQuery* q = OwnQuery(g_munkaPartner, QStringLiteral(
        "select partner.code, partner.par_ktgkateg from partner inner join munka on munka.kod=:kod and "
        "partner.code=(case when ajanlat>0 then ( select partner from ajanlat where szam=munka.ajanlat) else "
        "(select partner from taska where szam=munka.taska) end)"));
    TervixQuery::ReopenByParam(q, QStringLiteral("kod"), MunkaKod, false);
    return q;
}

}  // namespace

int MunkaPartnerKod(int MunkaKod)
{
    return MunkaPartnerQuery(MunkaKod)->FBN(QStringLiteral("code"))->AsInteger();
}

int MunkaPartnerKtgKateg(int MunkaKod)
{
    return MunkaPartnerQuery(MunkaKod)->FBN(QStringLiteral("par_ktgkateg"))->AsInteger();
}

TTervixQuery* TablaRekordQuery(const QString& Table, const QString& KeyField)
{
    // Lower-casing makes "Partner" and "partner" share one query. The [] operator adds an empty
    // entry for a table seen for the first time.
    auto& entry = g_tablaQueryLista[Table.toLower()];
    // Also true when the application object has destroyed the query; the remembered key field is
    // then used again for the new one.
    if (!entry.second) {
        // The key field of the first request stays the table's key field.
        if (entry.first.isEmpty())
            entry.first = KeyField;
        // Names of tables and fields cannot be bound as parameters, so they go into the text as
        // given; only the key value is bound.
        entry.second = CreateTervixQuery(QCoreApplication::instance(),
                                         QStringLiteral("select * from ") + Table + QStringLiteral(" where ")
                                             + entry.first + QStringLiteral("=:kod"));
    }
    return entry.second.data();
}

// After the first request for a table KeyField has no effect, so Kod must be a value of the field
// named in that first request.
TTervixQuery* GetTablaRekordQuery(const QString& Table, const QString& KeyField, int Kod, bool ForceRefresh)
{
    return ReopenByKey(TablaRekordQuery(Table, KeyField), QStringLiteral("kod"), Kod, ForceRefresh);
}

// Pointers handed out by GetTablaRekordQuery become invalid here. Deleting a QPointer that is
// already null does nothing, so queries destroyed earlier cause no trouble.
void TablaQueryListaFelszabaditas()
{
    for (auto& [name, entry] : g_tablaQueryLista)
        delete entry.second.data();
    g_tablaQueryLista.clear();
}

// --- Opening records by table and key ---------------------------------------------------

bool EntitasAdatok(const QString& Alias, QString& Caption, QString& KeyField)
{
    // Fills the alias list if this is the first use or if Finalizacio has emptied it.
    EntitasListaEpites();
    const auto it = g_entitasLista.find(Alias.toLower());
    if (it == g_entitasLista.end()) {
        // Both results are emptied on a miss, so a caller that reuses its variables does not go on
        // with the previous table's data.
        Caption.clear();
        KeyField.clear();
        return false;
    }
    KeyField = it->second.first;
    Caption = it->second.second;
    return true;
}

// For callers that cannot go on without a key field: an unknown alias ends in an exception.
void EntitasAdatokKotelezo(const QString& Alias, QString& Caption, QString& KeyField)
{
    if (!EntitasAdatok(Alias, Caption, KeyField))
        throw Exception(QStringLiteral("Az adott táblához (\"%1\") nincs megadva alapadat!").arg(Alias));
}

void RekordNemTalalhatoHiba(const QString& Table, const QString& KeyField, const QVariant& KeyValue)
{
    // A table outside the alias list still gets a readable name: "munka" becomes "Munka". The key
    // found here is dropped, since the message shows the field that was really searched.
    QString caption, key;
    if (!EntitasAdatok(Table, caption, key))
        caption = FirstUpper(Table);
    throw Exception(QStringLiteral("A táblában (\"%1\".\"%2\") nem található rekord a kóddal (\"%3\")!")
                        .arg(caption, KeyField, VarText(KeyValue)));
}

// Opens one record of any table in the caller's query and returns the number of rows found.
// Without RaiseIfMissing a missing record is simply 0.
int RekordMegnyitasKulccsal(TTervixQuery* Query, const QString& Table, const QString& KeyField,
                            const QVariant& KeyValue, bool RaiseIfMissing, bool Editable)
{
    Query->Close();
    // Asks for an editable result; it has to be set while the query is closed, ahead of Open.
    Query->SetRequestSensitive(Editable);
    const QString sql = QStringLiteral("select * from ") + Table + QStringLiteral(" where ") + KeyField
                        + QStringLiteral("= :idvalue");
    // The text is replaced only when it differs, so reopening the same table keeps the statement.
    // Trimming is needed because the text of a line list can end in a line break.
    if (Query->SQL()->Text().trimmed() != sql)
        Query->SetSQLText(sql);
    Query->ParamByName(QStringLiteral("idvalue"))->SetValue(KeyValue);
    Query->Open();
    const int count = Query->RecordCount();
    // When the exception is thrown, the query is left open on its empty result.
    if (RaiseIfMissing && count == 0)
        RekordNemTalalhatoHiba(Table, KeyField, KeyValue);
    return count;
}

int RekordMegnyitasTablaval(TTervixQuery* Query, const QString& Alias, const QVariant& KeyValue, bool Editable,
                            bool RaiseIfMissing)
{
    QString caption, key;
    EntitasAdatokKotelezo(Alias, caption, key);
    // The two flags change places between these functions: Editable comes first here and
    // RaiseIfMissing first in RekordMegnyitasKulccsal. Both are bool, so the compiler does not
    // notice a mix-up.
    return RekordMegnyitasKulccsal(Query, Alias, key, KeyValue, RaiseIfMissing, Editable);
}

// The strict form: an unknown alias and a missing record both end in an exception.
int RekordMegnyitasEntitas(TTervixQuery* Query, const QString& Alias, const QVariant& KeyValue, bool Editable)
{
    return RekordMegnyitasTablaval(Query, Alias, KeyValue, Editable, true);
}

int QueryNyitasParameterekkel(TTervixQuery* Query, const QStringList& Names, const QVariantList& Values)
{
    // Checked before the query is touched, so it stays as it was if this throws. Surplus values
    // are accepted and ignored.
    if (Values.size() < Names.size())
        throw Exception(QStringLiteral("QueryNyitasParameterekkel: kevesebb érték, mint név!"));
    Query->Close();
    for (int i = 0; i < Names.size(); ++i)
        Query->ParamByName(Names[i])->SetValue(Values[i]);
    Query->Open();
    return Query->RecordCount();
}

void RekordNemTalalhatoHibaErtekekkel(const QString& Table, const QStringList& Names, const QVariantList& Values)
{
    QString pairs;
    // value(i) gives an empty variant past the end of the list, so a short value list still yields
    // a message. One name szam with value 5 gives szam: "5".
    for (int i = 0; i < Names.size(); ++i)
        pairs += u' ' + Names[i] + QStringLiteral(": \"") + VarText(Values.value(i)) + u'"';
    throw Exception(QStringLiteral("Nem található az adott rekord!\rTábla: \"%1\". Értékek: \"%2\".\r"
                                   "Kérem, frissítse a nézetet!")
                        .arg(Table, pairs.trimmed()));
}

// Returns at least 1; an empty result ends in an exception that lists the names and values
// searched for.
int QueryNyitasKotelezo(TTervixQuery* Query, const QStringList& Names, const QString& Table,
                        const QVariantList& Values)
{
    const int count = QueryNyitasParameterekkel(Query, Names, Values);
    if (count == 0)
        RekordNemTalalhatoHibaErtekekkel(Table, Names, Values);
    return count;
}

// --- Posting and keys -----------------------------------------------------------------

void RekordSzerkesztesEllenorzes(TDataSet* Query, const QString& KeyField, bool& IsNew)
{
    // The two checks stand before the field access, so the key is read from a data set that is
    // open and in editing.
    kxdstools::CheckDataSetActive(Query);
    kxdstools::CheckEditing(Query);
    // Only ever raised from false to true: a caller that already knows the row is new is not
    // contradicted by a key filled in beforehand. It has to be asked before Post, while the key
    // may still be empty.
    if (!IsNew)
        IsNew = Query->FieldByName(KeyField)->IsNull();
}

void RekordPostKodLekeres(TDataSet* Query, bool& IsNew, const QString& KeyField, const QString&, int& NewKod)
{
    RekordSzerkesztesEllenorzes(Query, KeyField, IsNew);
    // Takes the key as it stands in the edited row just before Post.
    NewKod = Query->FieldByName(KeyField)->AsInteger();
    Query->Post();
}

// For callers that do not care whether the row is new. Starting from true skips the null test, and
// the flag is then dropped.
void RekordPostKod(TDataSet* Query, const QString& KeyField, const QString& Table, int& Kod)
{
    bool isNew = true;
    RekordPostKodLekeres(Query, isNew, KeyField, Table, Kod);
}

// --- Record snapshots ------------------------------------------------------------------

bool GetDataSetRecord(const TDataSet* DataSet, QVariantList& Values)
{
    // Emptied first, so each failure leaves an empty list, which CompareDataSetRecord does not
    // take for equal to anything.
    Values.clear();
    try {
        if (!DataSet || !DataSet->Active() || DataSet->IsEmpty())
            return false;
        // The values follow the order of the fields, so two snapshots can be compared only if they
        // were taken with the same field list.
        for (int i = 0; i < DataSet->FieldCount(); ++i)
            Values << DataSet->Fields()[i]->Value();
        return !Values.isEmpty();
    } catch (const std::exception& e) {
        // A read error is logged and answered with false. Values may hold the fields read up to
        // then, so the result has to be checked.
        TervixNaplo::NaplozHiba(QStringLiteral("GetDataSetRecord(%1): %2")
                                    .arg(DataSet ? DataSet->Name() : QString(), QString::fromUtf8(e.what())));
        return false;
    }
}

bool CompareDataSetRecord(const QVariantList& A, const QVariantList& B)
{
    // Two empty lists count as different: an empty list comes from a snapshot that failed, and
    // that must not pass for an unchanged record.
    if (A.size() != B.size() || A.isEmpty())
        return false;
    try {
        for (int i = 0; i < A.size(); ++i) {
            const QVariant& a = A[i];
            const QVariant& b = B[i];
            // Nulls are settled before the comparison: null against null is equal, and null
            // against a value, even 0 or empty text, is a difference.
            if (VarIsNull(a) || VarIsNull(b)) {
                if (VarIsNull(a) != VarIsNull(b))
                    return false;
                continue;
            }
            const QPartialOrdering order = QVariant::compare(a, b);
            // Types without a common order give Unordered. The exception is caught below, so the
            // pair lands in the log and the result is false.
            if (order == QPartialOrdering::Unordered)
                throw Exception(QStringLiteral("Az értékek nem hasonlíthatók össze (%1, %2)")
                                    .arg(QString::fromLatin1(a.typeName()), QString::fromLatin1(b.typeName())));
            if (order != QPartialOrdering::Equivalent)
                return false;
        }
        return true;
    } catch (const std::exception& e) {
        // A comparison that could not be made is no proof of equality.
        TervixNaplo::NaplozHiba(QStringLiteral("CompareDataSetRecord: %1").arg(QString::fromUtf8(e.what())));
        return false;
    }
}

// --- Copies ---------------------------------------------------------------------

int RowCopy(const QString& Table, const QString& ParentField, const QString& OrderField, int OldParentKod,
            int NewParentKod)
{
    // The copying is done by the database function f_row_copy; a select is used because the
    // function returns the number of rows copied.
    TTervixQuery* q = OwnQuery(g_rowCopy, QStringLiteral(
        "select f_row_copy(:tnev, :sorrendmezo, :fnev, :oldkod, :newkod)"));
    // The query object is reused, and a result left open by an interrupted call must be closed
    // before the new parameters are set.
    q->Close();
    q->ParamByName(QStringLiteral("tnev"))->SetAsString(Table);
    q->ParamByName(QStringLiteral("sorrendmezo"))->SetAsString(OrderField);
    q->ParamByName(QStringLiteral("fnev"))->SetAsString(ParentField);
    q->ParamByName(QStringLiteral("oldkod"))->SetAsInteger(OldParentKod);
    q->ParamByName(QStringLiteral("newkod"))->SetAsInteger(NewParentKod);
    q->Open();
    // Read before the Close below, after which the row is gone.
    const int copied = q->Fields()[0]->AsInteger();
    q->Close();
    return copied;
}

// Rebuilds ClientDataSet with the fields of Query and, as far as Count allows, its rows.
// Everything the target held before is lost, including its field objects, so pointers to its
// fields must be fetched again.
void QueryToClientDataSet(TDataSet* Query, TClientDataSet* ClientDataSet, const QStringList& IndexFields,
                          bool FromFirst, int Count)
{
    // Keeps bound controls quiet until the function is left, on the early returns as well.
    const TDisableControls tiltas(ClientDataSet);
    ClientDataSet->Close();
    // Relies on a deleted field leaving the list, so the first entry is a new one each time until
    // the list is empty.
    while (ClientDataSet->Fields().Count() > 0)
        delete ClientDataSet->Fields()[0];
    ClientDataSet->FieldDefs().Clear();
    ClientDataSet->IndexDefs().Clear();
    // With no source the call is a plain reset: the target stays closed, without fields and
    // indexes.
    if (!Query)
        return;
    // Rows are collected in a data set of their own and handed over in one step, so the target
    // does not go through the row-by-row filling.
    TClientDataSet temp;
    kxdstools::CopyFieldDefs(Query, &temp, false, true);
    for (int i = 0; i < temp.FieldDefs().Count(); ++i) {
        // A copied row may hold null in a required field, and read-only fields could not be filled
        // at all; both limits are lifted for the copy.
        temp.FieldDefs()[i].Required = false;
        temp.FieldDefs()[i].ReadOnly = false;
    }
    // Each index carries the name of its own field, so the target can be sorted by giving the
    // field name.
    for (const QString& index : IndexFields)
        temp.IndexDefs().Add(index, index);
    if (temp.FieldDefs().Count() == 0)
        return;
    temp.CreateDataSet();
    // -1 copies all rows and a positive Count at most that many. With 0, another negative value or
    // a closed Query only the structure is made.
    if (Query->Active() && (Count > 0 || Count == -1)) {
        TKXDataSetProcessor p(Query, FromFirst, Count);
        while (!p.Eof()) {
            temp.Append();
            kxdstools::CopyRecord(Query, &temp, QString(), false);
            temp.Post();
            // Step moves the source on; a true result ends the copying before the end of the
            // source is reached.
            if (p.Step())
                break;
        }
    }
    ClientDataSet->SetData(temp.Data());
    // Adds only the indexes that are not in the target yet, since a second one of the same name
    // would clash.
    for (const auto& index : temp.IndexDefs())
        if (ClientDataSet->IndexDefs().IndexOf(index.Name) < 0)
            ClientDataSet->IndexDefs().Add(index);
}

QString MezoSzoveg(TField* Field)
{
    QString text;
    TervixTaskaData::RTFFieldToPlainText(Field, false, text);
    return text;
}

void MemoNullKarakterTorles(TDataSet* DataSet, const QString& FieldNames)
{
    // Does nothing unless a row is being edited, because the cleaned text has to be written into
    // the edit buffer.
    if (!DataSet->Active() || DataSet->IsEmpty() || !kxdstools::IsEditing(DataSet) || FieldNames.isEmpty())
        return;
    for (const QString& name : FieldNames.split(u';', Qt::SkipEmptyParts)) {
        TField* f = DataSet->FindField(name.trimmed());
        // Unknown names, other field types and null memos are passed over, so one list of names
        // can serve several data sets.
        if (!f || (f->DataType() != ftMemo && f->DataType() != ftWideMemo) || f->IsNull())
            continue;
        const QString text = f->AsString();
        // PostgreSQL text cannot hold the zero character, so a memo that contains one could not be
        // saved. Memos without it are not written, which keeps them from being marked as changed.
        if (text.contains(QChar(0)))
            f->SetAsString(QString(text).remove(QChar(0)));
    }
}

// --- Queries by SQL -------------------------------------------------------------------

namespace {

// Runs a query of its own and returns the first column of the first row, or Null() if there is no
// row. The query is freed on return, so no shared record is moved. Values must hold an entry for
// each name.
QVariant FirstValue(const QString& SQL, const QStringList& Names = {}, const QVariantList& Values = {})
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
    for (int i = 0; i < Names.size(); ++i)
        q->ParamByName(Names[i])->SetValue(Values[i]);
    q->Open();
    return q->IsEmpty() ? Null() : q->Fields()[0]->Value();
}

}  // namespace

// Gives empty text for an unknown number.
QString SzambolTaskaszam(int Szam)
{
    return VarText(FirstValue(QStringLiteral("select taskaszam from taska where szam=:szam"), {QStringLiteral("szam")}, {Szam}));
}

// Gives 0 when no taska has this text. The comparison is exact, so case and spaces count.
int TaskaszambolSzam(const QString& Taskaszam)
{
    const QVariant v = FirstValue(QStringLiteral("select szam from taska where taskaszam=:taskaszam"),
                                  {QStringLiteral("taskaszam")}, {Taskaszam});
    return VarIsClear(v) ? 0 : v.toInt();
}

// Goes from tag through its munka to the taska; 0 if either link is missing.
int TagTaskaja(int TagKod)
{
    const QVariant v = FirstValue(QStringLiteral("select munka.taska from tag inner join munka on "
                                                 "munka.kod=tag.munka where tag.kod=:kod"),
                                  {QStringLiteral("kod")}, {TagKod});
    return VarIsClear(v) ? 0 : v.toInt();
}

int TaskaElsoMunka(int Szam)
{
    const QVariant v = FirstValue(QStringLiteral("select kod from munka where taska=:szam"), {QStringLiteral("szam")}, {Szam});
    return VarIsClear(v) ? 0 : v.toInt();
}

TBcd PartnerHitelkeret(int PartnerKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral(
        "select partner.hitelkeret, part_mintipus.kintlevoseg from partner  left join part_mintipus on "
        "part_mintipus.kod=partner.partmintip_kod where partner.code=:kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(PartnerKod);
    q->Open();
    // The higher of the partner's own limit and that of the partner's type applies: 300000 and
    // 500000 give 500000. The left join keeps partners that have no type.
    return qMax(q->Fields()[0]->AsBCD(), q->Fields()[1]->AsBCD());
}

// The existence of a row grants the right, whatever its other columns hold. The two text arguments
// are not used.
bool JogTablaEllenorzes(int UserKod, int JogKod, const QString&, const QString&)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral(
        "select * from jog where jog = :j and userkod = :u")));
    q->ParamByName(QStringLiteral("j"))->SetAsInteger(JogKod);
    q->ParamByName(QStringLiteral("u"))->SetAsInteger(UserKod);
    q->Open();
    return !q->IsEmpty();
}

// --- Job-part figures -----------------------------------------------------------------

namespace {

// Reads a figure as double, so the divisions below keep their fractions whatever the type of the
// field.
double F(const TDataSet* ds, const char* name)
{
    return ds->FieldByName(QString::fromLatin1(name))->AsFloat();
}

}  // namespace

int IvSzam(const TDataSet* DataSet)
{
    const double maxOldal = F(DataSet, "MaxOldal");
    // Also protects the division below, which would otherwise meet a zero.
    if (maxOldal < 1)
        return 1;
    // With MaxOldal 16 and Oldal 20, one sheet takes 16 pages and 20 / 16 = 1.25 gives 2 sheets.
    // With Dupla it takes 8, and 20 / 8 = 2.5 gives 3. A started sheet counts as a whole one.
    const double perIv = DataSet->FieldByName(QStringLiteral("Dupla"))->AsBoolean() ? maxOldal / 2 : maxOldal;
    return int(std::ceil(F(DataSet, "Oldal") / perIv));
}

// Total paper area in the unit that MeretValto leads to: sizes in mm with MeretValto 1000 give
// square metres.
double PapirFelulet(const TDataSet* DataSet)
{
    const double vagas = F(DataSet, "vagas");
    const double mv = Nyomda.MeretValto;
    // Without a cut count or a size unit there is no area to tell.
    if (vagas == 0 || mv <= 0)
        return 0;
    // Sheets before cutting times the area of one: biv 1000, vagas 2, papirx 700, papirY 1000 and
    // MeretValto 1000 give 500 * 0.7 * 1.0 = 350.
    return F(DataSet, "biv") / vagas * (F(DataSet, "papirx") / mv) * (F(DataSet, "papirY") / mv);
}

// Rounds up, so 350.2 becomes 351.
qint64 PapirFeluletKerekitve(const TDataSet* DataSet)
{
    return qint64(std::ceil(PapirFelulet(DataSet)));
}

// Paper weight rounded up to whole kilograms; 0 when the cut count or the size unit is missing.
qint64 PapirSulyKg(const TDataSet* DataSet)
{
    const double vagas = F(DataSet, "vagas");
    const double mv = Nyomda.MeretValto;
    if (vagas == 0 || mv <= 0)
        return 0;
    const int tech = DataSet->FieldByName(QStringLiteral("techkod"))->AsInteger();
    const double iv = F(DataSet, "biv") / vagas * (F(DataSet, "papirx") / mv);
    // papirsuly is divided by 1000 to come from grams to kilograms.
    const double gramm = F(DataSet, "papirsuly") / 1000;
    // For these technologies papirY is left out of the product. With biv 1000, vagas 2, papirx
    // 700, papirY 500, MeretValto 1000 and papirsuly 90 the result is 350 * 0.09 = 31.5, so 32;
    // the sheet formula below gives 350 * 0.5 * 0.09 = 15.75, so 16.
    if (tech == 25 || tech == 40 || tech == 42 || tech == 43)
        return qint64(std::ceil(iv * gramm));
    qint64 kg = qint64(std::ceil(iv * (F(DataSet, "papirY") / mv) * gramm));
    // Applied after the rounding, and only with the whole part of palya: 16 kg with palya 3.9
    // gives 48. A palya below 1 gives 0.
    if (tech == 10)
        kg *= qint64(std::trunc(F(DataSet, "palya")));
    return kg;
}

// 1.23456 gives 1.2346. In the default rounding mode nearbyint takes an exact half to the even
// neighbour: 0.03125 becomes 312.5, then 312, so the result is 0.0312.
double Kerekit4Tizedes(double X) { return std::nearbyint(X * 10000) / 10000; }
double Kerekit4Tizedes2(double X) { return Kerekit4Tizedes(X); }


QObject* GetTechObjektum(TDataSet* JobPartQuery)
{
    // The calculation module supplies the hook; as long as it is not set, the answer is nullptr
    // and callers have to be ready for it.
    return KalkulacioHooks.TechnologiaObjektumProc ? KalkulacioHooks.TechnologiaObjektumProc(JobPartQuery) : nullptr;
}

// "Lap" with 3 and separator "-" gives "Lap-3". With 1 and OmitOne the text stays "Lap"; without
// OmitOne it is "Lap-1".
void SzovegSzammal(const QString& Text, int Number, const QString& Separator, bool OmitOne, QString& Result)
{
    Result = (Number == 1 && OmitOne) ? Text : Text + Separator + QString::number(Number);
}

bool RekordValtozasJelzes(int, const QVariant&, const QVariant&) { return true; }
bool RekordValtozasJelzesBool(int Kod, bool Value) { return RekordValtozasJelzes(Kod, Value, Null()); }
bool MindigIgaz() { return true; }

// --- Mail queue and automatic log ---------------------------------------------------

const QString FejlesztoiEmailCimekOpcio = QStringLiteral("Tervix.Fejlesztok.EmailCimek");

namespace {

// The developer addresses from the options. Having none is a normal state: it is logged and the
// list comes back empty.
QStringList FejlesztoiCimLista()
{
    QString cimek;
    // A failed read is treated like a missing setting, so a caller that is already reporting an
    // error is not hit by a second one.
    try {
        cimek = GlobalOpcioTabla()->ReadOption(FejlesztoiEmailCimekOpcio, QString());
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Fejlesztői email címek olvasási hiba: ") + ExceptionMessage(e));
    }
    // Both separators are accepted and blank entries are dropped: "x; y,,z" gives x, y and z.
    cimek.replace(u';', u',');
    QStringList lista;
    for (const QString& c : cimek.split(u','))
        if (!c.trimmed().isEmpty())
            lista << c.trimmed();
    if (lista.isEmpty())
        TervixNaplo::Naploz(QStringLiteral("Nincs beállított fejlesztői email cím, a levél nem kerül a sorba."));
    return lista;
}

}  // namespace

// Puts one row per recipient into the queue table; the sending itself does not happen here. Errors
// are logged and turn the result false, but rows already posted stay. A list without a recipient
// queues nothing and still returns true.
bool AddMailToSend(const QString& Recipients, const QString& Subject, const QString& Body)
{
    bool ok = true;
    try {
        QString cimzettek = Recipients;
        cimzettek.replace(u';', u',');
        std::unique_ptr<TTervixQuery> q;
        for (const QString& part : cimzettek.split(u',')) {
            const QString cim = part.trimmed();
            if (cim.isEmpty())
                continue;
            // Created at the first real recipient, so an empty list does not touch the database.
            if (!q) {
                // The condition 0=1 fetches no rows: the query is opened only to append to it.
                q.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from mailtosend where 0=1"), true));
                q->Open();
            }
            // Guards each recipient separately, so one refused row does not keep the others from
            // being queued.
            try {
                q->Append();
                q->FieldByName(QStringLiteral("cimzett"))->SetAsString(cim);
                q->FieldByName(QStringLiteral("targy"))->SetAsString(Subject);
                q->FieldByName(QStringLiteral("uzenet"))->SetAsString(Body);
                q->Post();
            } catch (const std::exception& e) {
                ok = false;
                TervixNaplo::NaplozHiba(QStringLiteral("Tervix email (") + cim + QStringLiteral(")bejegyzési hiba: ")
                                        + ExceptionMessage(e));
                // A failed Post leaves the row in insert state; without the cancel the next Append
                // would start on top of the unfinished row.
                try {
                    if (q->State() != dsBrowse)
                        q->Cancel();
                } catch (...) {
                    // The entry error is logged above; the cancel is best effort.
                }
            }
        }
    } catch (const std::exception& e) {
        ok = false;
        TervixNaplo::NaplozHiba(QStringLiteral("Tervix email bejegyzési hiba: ") + ExceptionMessage(e));
    }
    return ok;
}

// Goes to all developer addresses, whereas LevelAFejlesztoknek writes to the first one only. With
// no address set it returns false.
bool LevelAFejlesztoknekSzoveg(const QString& Subject, const QString& Body)
{
    const QStringList cimek = FejlesztoiCimLista();
    return !cimek.isEmpty() && AddMailToSend(cimek.join(u','), Subject, Body);
}

// Queues a mail with the newest part of the current log. Failures are logged and reported as
// false, so it can be called from error handling.
bool LevelAFejlesztoknek(const QString& Reason)
{
    try {
        TervixNaplo::Naploz(QStringLiteral("Levél küldése a fejlesztőknek. Oka: ") + Reason);
        const QStringList cimek = FejlesztoiCimLista();
        if (cimek.isEmpty())
            return false;
        const QString fajlNev = TervixNaplo::AktualisNaploFajlNev();
        if (fajlNev.isEmpty() || !QFileInfo::exists(fajlNev))
            throw Exception(QStringLiteral("Érvénytelen log fájl név!"));
        QFile f(fajlNev);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Érvénytelen log fájl név!"));
        // Only the newest part of a long log goes into the mail.
        const qint64 maxBytes = qint64(FejlesztoiNaploMaxMeret) * 4;
        // Reads more than is kept. A QString unit takes at most 3 bytes in UTF-8, so 4 bytes per
        // unit are enough: with a limit of 1000, the 4000 bytes read give at least about 1333
        // units.
        if (f.size() > maxBytes)
            f.seek(f.size() - maxBytes);
        // The seek may have landed inside a character. The damaged start does no harm, because the
        // cut to the last part below removes it.
        QString naplo = QString::fromUtf8(f.readAll());
        // Matters only for a log read from its beginning, where a byte order mark can stand.
        if (naplo.startsWith(QChar(0xFEFF)))
            naplo.remove(0, 1);
        // Counts characters, unlike the byte limit above; the leading dots show that the beginning
        // was left out.
        if (naplo.size() > FejlesztoiNaploMaxMeret)
            naplo = QStringLiteral("...") + naplo.right(FejlesztoiNaploMaxMeret);
        const QString body = Reason + QStringLiteral("\r\r\rA napló:\r\r") + naplo + QStringLiteral("...");
        const bool ok = AddMailToSend(cimek.first(), Reason, body);
        if (ok)
            TervixNaplo::Naploz(QStringLiteral(" - kész."));
        return ok;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        return false;
    }
}

// Writes a log row on a best effort basis: a database error is logged and returned as false, and
// the caller's work goes on.
bool AutologBeiras(int Tipus, int Kod, int Allapot, int UserKod)
{
    try {
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into autolog (tipus, kod, allapot, userkod) Values (:t,:k,:a,:u)"),
            {QStringLiteral("t"), QStringLiteral("k"), QStringLiteral("a"), QStringLiteral("u")},
            {Tipus, Kod, Allapot, UserKod});
        return true;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Autolog bejegyzési hiba: ") + ExceptionMessage(e));
        return false;
    }
}

// Unlike AutologBeiras it lets a database error through to the caller, and it takes the user from
// AktUserKod.
void AutologBeirasAktUser(int Tipus, int Kod, int Allapot)
{
    TervixQuery::ExecSQLParams(
        QStringLiteral("insert into autolog (userkod, tipus, kod, allapot) values (:u, :t, :k, :a)"),
        {QStringLiteral("u"), QStringLiteral("t"), QStringLiteral("k"), QStringLiteral("a")},
        {AktUserKod, Tipus, Kod, Allapot});
}

bool TerhelesAllapotNaplo(int Kod, int Allapot)
{
    TervixNaplo::Naploz(QStringLiteral("Terhelés állapot változás naplózása."));
    // Status changes are logged as type 1 under the current user; a failed entry shows only in the
    // result.
    return AutologBeiras(1, Kod, Allapot, AktUserKod);
}

// --- Mail hand-off settings --------------------------------------------------------

namespace {

// The first name is looked up only in the local ini file, the other three both in the option store
// and in the ini file.
const QString MAPIHelyiKulcs = QStringLiteral("Tervix.MAPI.UseLocalSettings");
const QString MAPISMTPKulcs = QStringLiteral("Tervix.MAPI.UseSMTPPrefix");
const QString MAPISzuloKulcs = QStringLiteral("Tervix.MAPI.UseParentWindowHandle");
const QString MAPITitkosKulcs = QStringLiteral("Tervix.MAPI.UseSecretCharToPreserveBody");

}  // namespace

// Reads both sets of settings and leaves the choice to the caller, who has to follow UseLocal.
void MAPIBeallitasok(bool& UseLocal, TMAPIBeallitas& FromOptions, TMAPIBeallitas& FromLocal)
{
    // A default-constructed object supplies the defaults for both sources, so they are kept in one
    // place.
    const TMAPIBeallitas d;
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    FromOptions.UseSMTPPrefix = o->ReadBool(MAPISMTPKulcs, d.UseSMTPPrefix);
    FromOptions.UseParentWindowHandle = o->ReadBool(MAPISzuloKulcs, d.UseParentWindowHandle);
    FromOptions.UseSecretCharToPreserveBody = o->ReadBool(MAPITitkosKulcs, d.UseSecretCharToPreserveBody);
    TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
    // The place is chosen before the ini file is asked for. The store is shared, so this choice
    // stays in force after the call.
    store->SetIniFilePlace(tsifp_LocalApplication);
    const TIniFile* ini = store->LocalIni();
    const QString section = QStringLiteral("MAPI");
    UseLocal = ini->ReadBool(section, MAPIHelyiKulcs, false);
    FromLocal.UseSMTPPrefix = ini->ReadBool(section, MAPISMTPKulcs, d.UseSMTPPrefix);
    FromLocal.UseParentWindowHandle = ini->ReadBool(section, MAPISzuloKulcs, d.UseParentWindowHandle);
    FromLocal.UseSecretCharToPreserveBody = ini->ReadBool(section, MAPITitkosKulcs, d.UseSecretCharToPreserveBody);
}

// Builds the mail and logs which settings were used. The last two arguments are ignored.
TTervixKXMAPIMail* MAPILevelObjektum(QObject* Owner, const QString& Sender, const QString& Subject,
                                     const QString& Body, const QStringList* Recipients,
                                     const QString& AttachmentFile, const QStringList* Attachments,
                                     const QString&, int)
{
    TervixNaplo::Naploz(QStringLiteral("KXMAPIMail objektum létrehozása."));
    // Held by a unique_ptr while it is being filled, so an exception on the way frees it.
    auto mail = std::make_unique<TTervixKXMAPIMail>(Owner);
    mail->SetSenderAddress(Sender);
    mail->SetSubject(Subject);
    mail->SetBody(Body);
    if (Recipients)
        mail->SetRecipients(kxtextfiles::JoinStrings(*Recipients, QStringLiteral(";")));
    // A single attachment takes precedence: if AttachmentFile is given, the Attachments list is
    // not looked at.
    if (!AttachmentFile.trimmed().isEmpty())
        mail->AddAttachment(AttachmentFile);
    else if (Attachments)
        for (const QString& a : *Attachments)
            mail->AddAttachment(a);
    bool useLocal = false;
    TMAPIBeallitas fromOptions, fromLocal;
    MAPIBeallitasok(useLocal, fromOptions, fromLocal);
    TervixNaplo::Naploz(QStringLiteral("Lokális beállítások szerint: ") + kxsystools::BoolToYesNo(useLocal));
    // One set is taken as a whole; local and central values are not mixed.
    const TMAPIBeallitas& b = useLocal ? fromLocal : fromOptions;
    mail->SetUseSMTPPrefix(b.UseSMTPPrefix);
    TervixNaplo::Naploz(QStringLiteral("SMTP prefix: ") + kxsystools::BoolToYesNo(mail->UseSMTPPrefix()));
    mail->SetUseParentWindowHandle(b.UseParentWindowHandle);
    TervixNaplo::Naploz(QStringLiteral("Szülő ablak használata: ")
                        + kxsystools::BoolToYesNo(mail->UseParentWindowHandle()));
    // A single no-break space makes the body non-empty without showing anything. A body that has
    // text is left alone.
    if (mail->Body().isEmpty() && b.UseSecretCharToPreserveBody) {
        TervixNaplo::Naploz(QStringLiteral("A szöveg helyett legyen melléklet."));
        mail->SetBody(QString(QChar(0x00A0)));
    }
    // The unique_ptr gives up the object here, so from now on it lives under Owner or the caller.
    return mail.release();
}

// --- Debug logs -----------------------------------------------------------------

namespace {

// Tells by its name whether a parameter's value must stay out of the log. A fragment anywhere in
// the name is enough and case does not matter, so "UserToken" and "KULCS2" are both hidden. A new
// kind of secret needs a matching name or a new fragment here.
bool TitkosNev(const QString& Name)
{
    // Static, so the pattern is compiled once and not for each parameter.
    static const QRegularExpression re(
        QStringLiteral("secret|titok|titkos|token|passw|pwd|jelsz[oó]|key|kulcs|credential|hitelesit"),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(Name).hasMatch();
}

QString ParamErtekSzoveg(const TParam* p)
{
    try {
        // The null test comes before the name test, so a secret without a value shows as NULL,
        // which helps the search for errors and reveals nothing more.
        if (p->IsNull())
            return QStringLiteral("NULL");
        // Decided before the value is fetched, so the text of a hidden parameter does not get into
        // this function at all.
        if (TitkosNev(p->Name()))
            return QStringLiteral("***");
        const QVariant v = p->Value();
        if (!v.canConvert<QString>())
            return QStringLiteral("N/A");
        return v.toString();
    } catch (const std::exception& e) {
        // An unreadable value puts its error text in brackets into the line, and the remaining
        // parameters are still written.
        return u'[' + ExceptionMessage(e) + u']';
    }
}

}  // namespace

// Installed by Inicializacio to run ahead of query opens, and writes the name, parameters and SQL
// of the query.
void SQLDebugNaplo(TPgQuery* Query)
{
    try {
        // Without one of the two switches it returns before any text is built, so normal runs pay
        // only for the test.
        if (!Query
            || !(kxmsapptools::HasCmdLineParam(QStringLiteral("-sqldebug"))
                 || kxmsapptools::HasCmdLineParam(QStringLiteral("/sqldebug"))))
            return;
        QString text;
        if (!Query->Name().isEmpty()) {
            text += u'\r';
            // The class of the parent goes before the name, since query names alone can repeat
            // from one form to another.
            if (const QObject* owner = Query->parent())
                text += QString::fromLatin1(owner->metaObject()->className()) + u'.';
            text += Query->Name();
        }
        const TParams& params = Query->Params();
        if (params.Count() > 0) {
            text += QStringLiteral("\rParams:");
            for (int i = 0; i < params.Count(); ++i) {
                const TParam* p = params[i];
                text += QStringLiteral("\r  ") + p->Name() + QStringLiteral(" [") + FieldTypeIdent(p->DataType())
                        + QStringLiteral("] = ") + ParamErtekSzoveg(p);
            }
        }
        text += QStringLiteral("\rSQL:\r") + Query->SQL()->Text() + QStringLiteral("\r- -");
        TervixNaplo::Naploz(text);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

// True only if the form closes with mrCancel while the application is quitting, so that a caller
// can tell this from a user who pressed cancel. A null form gives false.
bool AblakBezarasVizsgalat(TForm* Form)
{
    TervixNaplo::Naploz(QStringLiteral("Az ablak bezárás vizsgálat kezdete."));
    if (!Form)
        return false;
    bool result = false;
    try {
        TervixNaplo::Naploz(QStringLiteral("Ablak típus és név: ") + QString::fromLatin1(Form->metaObject()->className())
                            + u'.' + Form->objectName());
        // The flag is set from aboutToQuit on; closingDown covers the time when the application
        // object is already being destroyed.
        const bool kilepes = g_kilepesAlatt || QCoreApplication::closingDown();
        // Both conditions are needed: a cancel during normal work gives false, and so does another
        // modal result during the exit.
        result = kilepes && Form->ModalResult() == mrCancel;
        TervixNaplo::Naploz(QStringLiteral("Modalresult: ") + QString::number(Form->ModalResult()));
        TervixNaplo::Naploz(QStringLiteral("Cancelled: ") + kxsystools::BoolToYesNo(result));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        result = false;
    }
    TervixNaplo::Naploz(QStringLiteral("Az ablak bezárás vizsgálat vége."));
    return result;
}

// --- General helpers -------------------------------------------------------------

QString HTMLFejlec(const QString& Title)
{
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">")
          << QStringLiteral("<HTML>")
          << QStringLiteral("<head><title>") + Title + QStringLiteral("</title>")
          << QStringLiteral("<meta content=\"text/html; charset=utf-8\" http-equiv=\"content-type\">")
          << QStringLiteral("<meta content=\"Tervix Kalkulációs Rendszer\" name=\"author\">")
          << QStringLiteral("<meta content=\"") + Nyomda.nev + QStringLiteral("\" name=\"description\">");
    // The style lines have to stand inside the head, so they go in before it is closed. The html
    // element is left open, and the caller adds the body and the end tag.
    lines += HTMLStilusLista;
    lines << QStringLiteral("</head>");
    return lines.join(u'\r');
}

QString EgySorosSzoveg(const QString& Text)
{
    QString s = Text;
    s.replace(u'\t', u' ');
    // Line breaks are replaced before the control characters, because CR and LF are control
    // characters themselves and would otherwise be handled by the next step.
    s = kxtextfiles::ReplaceLineBreaks(s, QStringLiteral(" "));
    s = kxtextfiles::ReplaceControlChars(s, QStringLiteral(" "));
    // Trimmed last, so that spaces made from tabs and breaks at the two ends disappear as well.
    return s.trimmed();
}

QString CrossTrans(const QString& Text)
{
    return kxsimpletranstools::GlobalTransTool()->CrossTransEx(Text);
}

// "A" gives "A, ", while empty text stays empty, so joined parts leave no lone comma behind.
QString SzovegVesszovel(const QString& Text)
{
    return Text.isEmpty() ? QString() : Text + QStringLiteral(", ");
}

QString ListaElemVesszovel(const QString& Text) { return SzovegVesszovel(Text); }

// Unlike the ?: operator, these helpers have both values computed before the call, so neither
// argument may depend on Flag to be valid, such as a pointer that is tested by it.
QString IfThenStr(bool Flag, const QString& A, const QString& B) { return Flag ? A : B; }
int IfThenInt(bool Flag, int A, int B) { return Flag ? A : B; }
double IfThenFloat(bool Flag, double A, double B) { return Flag ? A : B; }
QObject* IfThenObject(bool Flag, QObject* A, QObject* B) { return Flag ? A : B; }
QWidget* IfThenForm(bool Flag, QWidget* A, QWidget* B) { return Flag ? A : B; }

// Folds the listed names of the forint into HUF in any case of letters. Other codes come back
// unchanged, so "eur" stays "eur". Empty text becomes HUF only if EmptyIsHUF is set.
QString PenznemNormalizalas(const QString& Code, bool EmptyIsHUF)
{
    for (const char* alias : {"Ft", "HU", "HUN", "Forint"})
        if (Code.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0)
            return QStringLiteral("HUF");
    if (Code.isEmpty() && EmptyIsHUF)
        return QStringLiteral("HUF");
    return Code;
}

bool PenznemEgyezik(const QString& A, const QString& B, bool EmptyIsHUF)
{
    // Both sides are normalised first, so "Ft" equals "huf". Empty text equals "Ft" only with
    // EmptyIsHUF.
    return PenznemNormalizalas(A, EmptyIsHUF).compare(PenznemNormalizalas(B, EmptyIsHUF), Qt::CaseInsensitive)
           == 0;
}

QString GUIDSzoveg(bool Upper, bool Braces, bool Hyphens, bool SetVersion, int Hi, int Lo)
{
    QUuid g = QUuid::createUuid();
    // Overwrites the third group of the random identifier with the two numbers: Hi 4 and Lo 18
    // give 4 * 256 + 18 = 1042, shown as 0412. Hi and Lo are meant as bytes; a larger sum is cut
    // to 16 bits.
    if (SetVersion)
        g.data3 = quint16(Hi * 256 + Lo);
    QString d4;
    // Each byte is padded to two digits; without that a value such as 5 would shorten the text and
    // shift the groups.
    for (uchar b : g.data4)
        d4 += QStringLiteral("%1").arg(b, 2, 16, QChar(u'0'));
    QString s = QStringLiteral("%1").arg(g.data1, 8, 16, QChar(u'0'));
    const QString g2 = QStringLiteral("%1").arg(g.data2, 4, 16, QChar(u'0'));
    const QString g3 = QStringLiteral("%1").arg(g.data3, 4, 16, QChar(u'0'));
    // The 16 digits of d4 are split after the fourth, which gives the usual 8-4-4-4-12 grouping.
    // Without hyphens the same 32 digits follow one another.
    if (Hyphens)
        s += u'-' + g2 + u'-' + g3 + u'-' + d4.left(4) + u'-' + d4.mid(4);
    else
        s += g2 + g3 + d4;
    s = s.toUpper();
    if (Braces)
        s = u'{' + s + u'}';
    return Upper ? s.toUpper() : s;
}

}  // namespace TervixCommonTools
