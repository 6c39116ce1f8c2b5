// A new job bag: the bare row (its number held by the unique index), the
// defaults of a new job bag, its folders and to-do list, and the partner
// warnings.
#include "gyekdata_ujtaska.h"

#include "gyekdata_konyvtarak.h"
#include "gyekdata_mezok.h"
#include "gyekdatamodule.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/cxtervixdevcombo.h"
#include "ui/guidatamodule.h"

#include <QDir>

#include <memory>
#include "hooks/interfaceshooks.h"

using GyekMezok::Fd;
using GyekMezok::Ir;
using GyekMezok::IrHaVan;
using TervixCommonTools::GetPartnerData;
using TervixCommonTools::GetTaskaDataTaskaszammal;
using TervixCommonTools::GetVtszQuery;
using TervixCommonTools::IsNyomda1;
using TervixCommonTools::IsNyomda431;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::Nyomda114Kod;
using TervixCommonTools::Nyomda238Kod;
using TervixCommonTools::Nyomda251Kod;
using TervixCommonTools::PartnerCegkod;
using TervixCommonTools::TaskaDataReset;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

// Texts pass through here before they are stored in the row, so the row keeps the wording of the
// language in use at that moment.
QString Fordit(const QString& Text) { return kxsimpletranstools::GlobalTransTool()->CrossTransEx(Text); }

}  // namespace

namespace GyekDataModule {

// Mode 2 with 30 days gives "Átutalás 30 nap", mode 2 with 0 days just "Átutalás". The number
// stays outside the translated words.
QString FizmodSzoveg(int Fizmod, int Nap, const QString& Regi)
{
    QString s = Regi;
    switch (Fizmod) {
    case 1: s = Fordit(QStringLiteral("Készpénz")); break;
    case 2: s = Fordit(QStringLiteral("Átutalás")); break;
    case 3: s = Fordit(QStringLiteral("Utánvétel")); break;
    case 4: s = Fordit(QStringLiteral("Bankkártya")); break;
    default: break;
    }
    if (Nap > 0)
        s += QLatin1Char(' ') + QString::number(Nap) + QLatin1Char(' ') + Fordit(QStringLiteral("nap"));
    return s;
}

// Adding 90 days to a date in November or December always lands in the next year: 1 November gives
// 30 January. So 31 October 2024 yields the end of 2024 and 1 November 2024 the end of 2025.
QDateTime Nyomda1Szallitas(const QDate& Ma)
{
    const int ev = Ma.month() <= 10 ? Ma.year() : Ma.addDays(90).year();
    return QDateTime(QDate(ev, 12, 31), QTime(23, 59, 59, 999));
}

// With setting 2 a quote (fTaskas false) gets the warning and a job bag does not; setting 3
// matches both, 0 neither.
bool FigyelmeztetesAlkalmazando(int Beallitas, bool fTaskas)
{
    return Beallitas == 3 || Beallitas == (fTaskas ? 1 : 2);
}

// Joins with exactly one delimiter between folder and line, whether or not the folder ends with
// one.
QString TaskaAlkonyvtar(const QString& Mappa, const QString& Sor)
{
    const QString s = Sor.trimmed();
    if (s.isEmpty())
        return QString();
    // The delimiter is taken from the folder itself, not from the running system: one backslash
    // anywhere in it selects the backslash.
    const QChar delim = Mappa.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    QString m = Mappa;
    // A line with its own leading slash replaces the folder's trailing delimiters: "/srv/12/" and
    // "/proof" give "/srv/12/proof", not a double slash.
    if (s.startsWith(QLatin1Char('/'))) {
        while (m.endsWith(delim))
            m.chop(1);
        return m + s;
    }
    return (m.endsWith(delim) ? m : m + delim) + s;
}

}  // namespace GyekDataModule

using GyekDataModule::AdmParam;
using GyekDataModule::FigyelParam;
using GyekDataModule::FigyelmeztetesAlkalmazando;
using GyekDataModule::FizmodSzoveg;
using GyekDataModule::GetTaskaDirectory;
using GyekDataModule::Nyomda1Szallitas;
using GyekDataModule::TaskaAlkonyvtar;
using TervixCommonTools::AktUserKod;
using TervixCommonTools::Nyomda;
using TervixCommonTools::TaskaParam;

namespace {

// Today at midnight, so date fields filled from it carry no time of day.
QDateTime Ma() { return QDateTime(QDate::currentDate(), QTime(0, 0)); }

// The job-bag number is held by the unique index of taska.taskaszam.
bool TaskaszamFoglalt(const EPgError& e)
{
    // SQLSTATE 23505 is PostgreSQL's unique violation for any index, so the index name is checked
    // too. Renaming the index in the database means changing it here, or a taken number would be
    // treated as a general failure.
    return e.SqlState() == QLatin1String("23505") && e.Message().contains(QLatin1String("ux_taska_taskaszam"));
}

}  // namespace

// Returns false for an expected refusal (number taken, no right, missing tax number) and throws
// for anything else. A taken number is found in two places: by the lookup at the start and by the
// unique index when the row is posted, which catches another user who was quicker.
bool TGyekData::UresTaskaLetrehozasa(const QString& taskaszam, int pkod, int kategkod, bool* SzamFoglalt)
{
    if (SzamFoglalt)
        *SzamFoglalt = false;
    // A caller that passes SzamFoglalt gets the flag and no message, so it can go on with another
    // number; without the pointer the user is told.
    const auto foglalt = [this, SzamFoglalt] {
        if (SzamFoglalt)
            *SzamFoglalt = true;
        else
            Uzenet(QStringLiteral("A táskaszám már létezik!"));
    };
    TTervixTaskaData* letezo = GetTaskaDataTaskaszammal(taskaszam, true);
    if (letezo && letezo->Letezik()) {
        foglalt();
        return false;
    }
    TaskaDataReset();
    if (!GuiDatamodule::JogEllenorzes(6)) {
        Uzenet(QStringLiteral("Nincs jogosultsága táskát létrehozni!"));
        return false;
    }
    TTervixPartnerData* p = GetPartnerData(pkod, true);
    if (IsNyomda(Nyomda114Kod()) && p->daAdoszam().isEmpty()) {
        Uzenet(QStringLiteral("A megrendelő adószáma nincs kitöltve!"));
        return false;
    }
    try {
        std::unique_ptr<TTervixTaskaData> td(TervixTaskaData::UresTaskaData(nullptr));
        // A savepoint, so that a number taken meanwhile leaves the caller's
        // transaction usable.
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::SavepointIfOpen);
        td->Open();
        td->Append();
        Ir(td.get(), "taskaszam", taskaszam);
        Ir(td.get(), "partner", pkod);
        // The dates all start as today. AfterUjtaska may set several of them again, among them
        // Szallitas.
        for (const char* d : {"anyagle", "kelt", "Szallitas", "Reszdatum", "nyomasd", "rogzit"})
            Ir(td.get(), d, Ma());
        Ir(td.get(), "userkod", AktUserKod);
        Ir(td.get(), "cim", Fordit(QStringLiteral("Új munka")));
        Ir(td.get(), "kereskedo", p->FieldByName(QStringLiteral("ugyintezo"))->AsVariant());
        // The installation's default for szallit; it must come before the partner's own
        // nyomdaszallit below, which overrides it when that field exists.
        Ir(td.get(), "szallit", Nyomda.NyomdaSzallit);
        Ir(td.get(), "termekdij", Nyomda.AlapTD);
        if (kategkod > 0)
            Ir(td.get(), "kateg", kategkod);
        if (IsNyomda(Nyomda114Kod())) {
            const QString cr2 = QStringLiteral("\r\r");
            Ir(td.get(), "szamlamemo", Fordit(QStringLiteral("Gép:")) + QLatin1Char(' ') + cr2 + Fordit(QStringLiteral("Kereskedő"))
                                           + QStringLiteral(": ") + cr2 + Fordit(QStringLiteral("Alvállalkozó"))
                                           + QStringLiteral(": "));
        }
        // FindField yields null when the partner data has no such column, so each use tests the
        // pointer first.
        TField* muszaki = p->FindField(QStringLiteral("muszaki"));
        if (muszaki)
            Ir(td.get(), "muszaki", muszaki->AsVariant());
        if (TField* sz = p->FindField(QStringLiteral("nyomdaszallit")))
            Ir(td.get(), "szallit", sz->AsBoolean());
        // A missing column and a value of 0 both bring the reminder, but the job bag is still
        // created.
        if (IsNyomda1() && (!muszaki || muszaki->AsInteger() == 0))
            Uzenet(QStringLiteral("A partnernél nincs megadva a műszaki példányok száma!"));
        // Carries four fields over from the partner's latest job bag. The query runs before Post,
        // so the highest szam belongs to an earlier job bag and not to the row being built.
        if (IsNyomda(Nyomda251Kod()) && !Fd(td.get(), "vr")->AsBoolean()) {
            std::unique_ptr<TTervixQuery> elozo(CreateTervixQuery(
                nullptr, QStringLiteral("select betutipus, grafikaallomany, szakertoszam, pszafszam from taska"
                                        " where partner=:partner order by szam desc limit 1")));
            elozo->ParamByName(QStringLiteral("partner"))->SetAsInteger(pkod);
            elozo->Open();
            // For a partner's first job bag there is nothing to copy and the fields keep what they
            // have.
            if (!elozo->IsEmpty())
                for (const char* m : {"betutipus", "grafikaallomany", "szakertoszam", "pszafszam"})
                    Ir(td.get(), m, Fd(elozo.get(), m)->AsVariant());
        }
        if (IsNyomda(439))
            Ir(td.get(), "tobbletatvesztipus", 0);
        // Only a clash on the job-bag number is handled here; every other database error goes on
        // to the outer handler, which tells the user and throws it again.
        try {
            td->Post();
        } catch (const EPgError& e) {
            if (!TaskaszamFoglalt(e))
                throw;
            // The unposted row is dropped first, then the savepoint is rolled back: PostgreSQL
            // refuses further statements in a transaction after an error until that is done. The
            // message comes last, when the rollback is already over.
            td->Cancel();
            tr.Rollback();
            Naploz(QStringLiteral("A táskaszám közben foglalt lett: ") + taskaszam);
            foglalt();
            return false;
        }
        tr.Commit();
        td->Close();
    } catch (const std::exception&) {
        Uzenet(QStringLiteral("A táska létrehozása nem sikerült!"));
        throw;
    }
    return true;
}

// Fills TD field by field without posting it, so TD must be in insert or edit state and the caller
// posts. The problema row, the folders and the to-do items, however, are written at once and do
// not wait for that post.
void TGyekData::AfterUjtaska(TDataSet* TD, bool aDatumis)
{
    if (InterfacesHooks.TaskaInfoExportProc)
        InterfacesHooks.TaskaInfoExportProc(TD);
    // Cleared first, because the approval check below may set it to true again.
    Ir(TD, "problema", false);
    const int pkod = Fd(TD, "partner")->AsInteger();
    TTervixPartnerData* p = GetPartnerData(pkod, true);
    auto pm = [p](const char* Name) { return p->FieldByName(L(Name)); };

    // The partner's mode and days decide the text; the row's present value survives only when the
    // mode is unknown.
    Ir(TD, "fizmod", FizmodSzoveg(pm("FIZMOD")->AsInteger(), pm("NAP")->AsInteger(), Fd(TD, "fizmod")->AsString()));
    const QString dev = pm("dev")->AsString();
    // Currency and rate are set together, and only if the partner has a currency and the row's ear
    // is above 0.
    if (!dev.isEmpty() && Fd(TD, "ear")->AsFloat() > 0) {
        Ir(TD, "dev", dev);
        Ir(TD, "szamlaarfolyam", cxTervixDevCombo::GetDevizaArfolyam(dev));
    }
    Ir(TD, "raklapfo", pm("raklapfo")->AsVariant());
    Ir(TD, "webre", true);
    if (pm("VIP")->AsBoolean()) {
        Ir(TD, "VIP", true);
        // The note goes on a new line after the existing memo; trimming removes the leading line
        // break when the memo was empty.
        Ir(TD, "memo", (Fd(TD, "memo")->AsString() + QLatin1Char('\r') + Fordit(QStringLiteral("Fontos partner"))).trimmed());
    }
    const int engedely = p->daEngedely();
    const int szam = Fd(TD, "szam")->AsInteger();
    // From level 2 up the job bag is marked and a problema row asks for the approval of the
    // finance department. The parameter :most fills both the creation time and the deadline.
    if (IsNyomda1() && engedely > 1) {
        Ir(TD, "problema", true);
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into problema (taska, cim, memo, letrehozta, letrehozva, szallitas, hatarido)"
                           " values (:taska, :cim, :memo, :user, :most, :ma, :most)"),
            {QStringLiteral("taska"), QStringLiteral("cim"), QStringLiteral("memo"), QStringLiteral("user"),
             QStringLiteral("most"), QStringLiteral("ma")},
            {szam, QStringLiteral("Engedély"),
             QStringLiteral("A gyártás elindításának feltétele a pénzügyi osztály engedélye"), AktUserKod,
             QDateTime::currentDateTime(), Ma()});
    }
    for (const char* m : {"Allapot", "tas_fajldb", "diszpoverzio", "lezarta", "cimke"})
        Ir(TD, m, 0);
    // With aDatumis false the dates in this block keep what the row brought with it; ROGZIT and
    // Kelt below are set to today in either case.
    if (aDatumis) {
        Ir(TD, "Anyagle", Ma());
        if (IsNyomda431())
            for (const char* m : {"boritoanyagle", "boritoimprimalas", "boritobeerk"})
                Ir(TD, m, Ma());
        if (IsNyomda1()) {
            Ir(TD, "torolt", false);
            Ir(TD, "Szallitas", Nyomda1Szallitas(QDate::currentDate()));
        } else {
            Ir(TD, "Szallitas", Ma());
        }
        Ir(TD, "Reszdatum", Ma());
        Ir(TD, "nyomasd", Ma());
    }
    Ir(TD, "USERKOD", AktUserKod);
    Ir(TD, "ROGZIT", Ma());
    Ir(TD, "Kelt", Ma());
    Ir(TD, "ceg", PartnerCegkod(pkod));
    for (const char* m : {"Kotprogramozas", "programozas", "terv", "lezartdiszpo", "storno", "lezarva"})
        Ir(TD, m, false);
    Ir(TD, "szerkesztes", true);
    // Cleared to null rather than set to a date, to go with lezarva being false.
    Fd(TD, "lezarasd")->Clear();
    if (IsNyomda(Nyomda238Kod())) {
        Ir(TD, "proofkell", 1);
        Ir(TD, "proofuserkod", -1);
        Ir(TD, "proofidopont", QDateTime::currentDateTime());
    }
    IrHaVan(TD, "feladva", false);
    if (TaskaParam.VIPtaska) {
        // The partner's job bags with this one, posted or not.
        QVariant db;
        // Counts the other job bags and then adds this one, so the result is the same before and
        // after posting. With two others darab is 3: a limit of 3 still makes it VIP with the memo
        // "3. táskája a partnernek.", a limit of 2 does not.
        TervixQuery::GetSQLValue(QStringLiteral("select count(szam) as db from taska where partner=:p and szam<>:s"),
                                 {QStringLiteral("p"), QStringLiteral("s")},
                                 {pkod, Fd(TD, "szam")->IsNull() ? -1 : szam}, QStringLiteral("db"), db);
        const int darab = db.toInt() + 1;
        if (darab <= TaskaParam.VIPTaskadb) {
            Ir(TD, "VIP", true);
            Ir(TD, "memo", (Fd(TD, "memo")->AsString() + QLatin1Char('\r') + QString::number(darab)
                            + QStringLiteral(". ") + Fordit(QStringLiteral("táskája a partnernek.")))
                               .trimmed());
        }
    }
    // Called after the defaults, so it can change them. What it puts into vtsz is kept, since the
    // default below fills only an empty one.
    if (SajatTaskaAfterInsert)
        SajatTaskaAfterInsert(TD);
    // Folders are made here only if the attachment settings have a TSK row with KELLALKONYVTAR
    // set.
    TTVDS_Naplozo* b = fajl_csatolas_funkciok::CsatolasBeallitasok();
    if (b && b->Locate(QStringLiteral("JEL"), QStringLiteral("TSK"), loCaseInsensitive)
        && b->FieldByName(QStringLiteral("KELLALKONYVTAR"))->AsBoolean())
        CreateDirectories(Fd(TD, "taskaszam")->AsString());
    // The tariff number and its tax rate are written as a pair, and only if the default number is
    // found in the table.
    if (Fd(TD, "vtsz")->AsString().isEmpty() && !AdmParam.alapVtsz.isEmpty()
        && TervixQuery::TableExists(QStringLiteral("vtsz"))) {
        TTervixQuery* v = GetVtszQuery(AdmParam.alapVtsz);
        if (v && !v->IsEmpty()) {
            Ir(TD, "vtsz", AdmParam.alapVtsz);
            Ir(TD, "afa", v->FieldByName(QStringLiteral("afa"))->AsVariant());
        }
    }
    Naploz(QStringLiteral("TODO lista felvétele"));
    // The items must exist before their states are set below.
    TodoLezaras::TaskaTodokLetrehozasa(TD);
    const int utan = Fd(TD, "utan")->AsInteger();
    if (utan == 1 || utan == 3)
        TodoLezaras::TaskaTodoAllapotSQL(szam, 1, 5);
    // Items 8 and 9 follow the partner's approval level: level 0 sets both to 5, level 1 sets item
    // 8 to 5 and item 9 to 0, level 2 and above sets both to 0. CheckFigyelmeztetes reads the same
    // two items.
    TodoLezaras::TaskaTodoAllapotBeallitasa(szam, 8, engedely >= 2 ? 0 : 5);
    TodoLezaras::TaskaTodoAllapotBeallitasa(szam, 9, engedely >= 1 ? 0 : 5);
}

// Gathers all warnings that apply into one text, shows it in a single message and returns the
// partner's approval level. It blocks nothing itself; what the level means for the next step is up
// to the caller.
int TGyekData::CheckFigyelmeztetes(bool fTaskas, int pkod, int taskaszam, bool PartnerFrissites)
{
    const TFigyelParam& f = FigyelParam;
    QString s;
    // Trimming after each step drops the separator when nothing stood before it, and also when the
    // added text is empty.
    auto hozza = [&s](const QString& Elvalaszto, const QString& Szoveg) { s = (s + Elvalaszto + Szoveg).trimmed(); };
    const QString cr = QStringLiteral("\r");
    const QString cr2 = QStringLiteral("\r\r");
    auto alk = [fTaskas](int Beallitas) { return FigyelmeztetesAlkalmazando(Beallitas, fTaskas); };

    TTervixPartnerData* p = GetPartnerData(pkod, PartnerFrissites);
    if (alk(f.nincsszerzodes) && !p->VanSzerzodese())
        hozza(cr, Fordit(QStringLiteral("A partnernek nincs szerződése!")));
    if (p->VanSzerzodese() && alk(f.lejartszerzodes) && !p->ErvenyesaSzerzodese())
        hozza(QString(), Fordit(QStringLiteral("A partnernek lejárt a szerződése!")));
    // The overdue list is shared and stays open between calls. InitGyekdata normally sets its
    // date; today is used only if the parameter is still null.
    if (!Lejartsql->Active()) {
        if (Lejartsql->ParamByName(QStringLiteral("datum"))->IsNull())
            Lejartsql->ParamByName(QStringLiteral("datum"))->SetValue(QDate::currentDate());
        Lejartsql->Open();
    }
    const bool lejart = Lejartsql->Locate(QStringLiteral("partner"), pkod);
    // The query gives the partner's oldest due date. With lejartnap 15 an invoice due on 1 March
    // brings no warning on 16 March (15 days) but does on 17 March (16 days).
    if (alk(f.lejartszamlanap) && lejart
        && Date() - Fd(Lejartsql, "fizetes")->AsDateTime() > f.lejartnap)
        hozza(cr, QString::number(f.lejartnap) + QLatin1Char(' ') + Fordit(QStringLiteral("napja lejárt számlája van a partnernek!")));
    // The overdue sum exact against the limits.
    if (alk(f.lejartszamlaft) && lejart && Fd(Lejartsql, "ertek")->AsBCD() > TBcd::FromDouble(f.lejartft))
        hozza(QString(), Fordit(QStringLiteral("A partnernek a megengedett összegnél több lejárt számlája van!")));
    if (alk(f.nincsminosites) && p->FieldByName(QStringLiteral("partmintip_kod"))->AsInteger() < 1)
        hozza(QString(), Fordit(QStringLiteral("A partner nincs minősítve!")));
    const int engedely = p->daEngedely();
    if (!fTaskas && engedely == 3)
        hozza(cr2, Fordit(QStringLiteral("A megrendelőnek ajánlatot csak engedéllyel adhat!")));
    // For a job bag the warning stops once the matching to-do item has state 3: item 8 for levels
    // 2 and above, item 9 for level 1.
    if (fTaskas) {
        if (engedely >= 2 && TodoLezaras::TaskaTodoAllapot(taskaszam, 8) != 3)
            hozza(cr2, Fordit(QStringLiteral("A megrendelőnek táskát csak engedéllyel indíthat!")));
        else if (engedely == 1 && TodoLezaras::TaskaTodoAllapot(taskaszam, 9) != 3)
            hozza(QString(), Fordit(QStringLiteral("A megrendelőnek csak engedéllyel lehet szállítani!")));
    }
    hozza(cr2, p->daFigyelmeztetes());
    const bool kint = alk(f.kintlevosegtul);
    const bool lejarttul = alk(f.lejarttul);
    if (kint || lejarttul) {
        TervixQuery::ReopenByParam(CheckKintLejart, QStringLiteral("kod"), pkod, true);
        // CheckKintLejart joins the partner to its rating category, so a partner without one gives
        // no row and these limits are skipped.
        if (!CheckKintLejart->IsEmpty()) {
            const double hitelkeret = Fd(CheckKintLejart, "hitelkeret")->AsFloat();
            const double tartozas = Fd(CheckKintLejart, "tartozas")->AsFloat();
            const double kintlevoseg = Fd(CheckKintLejart, "kintlevoseg")->AsFloat();
            // Added to what was gathered: the earlier warnings stay.
            if (kint && hitelkeret > 0 && tartozas > hitelkeret)
                hozza(cr, Fordit(QStringLiteral("A partner kintlévősége meghaladja az engedélyezettet!")));
            else if (kint && hitelkeret <= 0 && kintlevoseg > 0 && tartozas > kintlevoseg)
                hozza(cr, Fordit(QStringLiteral("A partner kintlévősége meghaladja a kategória engedélyezettet!")));
            const double lejartKeret = Fd(CheckKintLejart, "lejart")->AsFloat();
            // Needs a limit above 0 and a row in the overdue list, on which Lejartsql still stands
            // from the Locate above.
            if (lejarttul && lejartKeret > 0 && lejart
                && Fd(Lejartsql, "ertek")->AsBCD() > TBcd::FromDouble(lejartKeret))
                s += cr + Fordit(QStringLiteral("A partner lejárt tartozása meghaladja az engedélyezettet!"));
        }
        CheckKintLejart->Close();
    }
    if (!s.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(s);
    return engedely;
}

// Returns the job bag's main folder, empty if there is none. A sub-folder that cannot be made is
// only logged, and the loop goes on with the next line.
QString TGyekData::CreateDirectories(const QString& s)
{
    Naploz(QStringLiteral("Könyvtárak létrehozása: ") + s);
    const QString mappa = GetTaskaDirectory(s, true);
    Naploz(QStringLiteral("Táska könyvtár: ") + mappa);
    if (!mappa.isEmpty()) {
        for (const QString& sor : AdmParam.TaskaKonyvtarak) {
            const QString ut = TaskaAlkonyvtar(mappa, sor);
            // Blank lines of the setting arrive here as empty paths and are passed over.
            if (ut.isEmpty())
                continue;
            Naploz(QStringLiteral("Létrehozás ide: ") + ut);
            // mkpath creates missing parent folders as well and succeeds when the folder already
            // exists, so repeated calls for one job bag do no harm.
            if (!QDir().mkpath(ut))
                NaplozHiba(QStringLiteral("A könyvtár nem hozható létre: ") + ut);
        }
    }
    Naploz(QStringLiteral("Könyvtárak létrehozása kész."));
    return mappa;
}
