/*
 * Changes the state of die-cutting tools in the stanca table, logs each change, sends the matching
 * messages and shows a tool's history. A state change or deletion first reads the tool, commits
 * its update, then writes stanclog and raises messages from the data read at the start. Logging
 * and message sending catch their own exceptions, so a failure there leaves the committed change
 * in place. The rest is shared help for tool screens: state names and groups, plate size and gap
 * arithmetic, grid and style building, and a history dialog that reads the stanclog rows back.
 */
#include "production/tools/stancfunkciok.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <cmath>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::CR;

// Feltetel and Relacio together state the condition "category = KategKod" for the message. The
// partner, job and person codes are zeroed, so the record carries no link to a particular job;
// StancUjUzenet, which needs one, fills its record another way.
TervixCommonTools::TAutoUzenetRekord StancUzenetRekord(int Esemeny, const QString& Szoveg, const QString& Cim,
                                                      int KategKod)
{
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = Esemeny;
    r.Uzenetszoveg = Szoveg;
    r.Feltetel = KategKod;
    r.Relacio = QStringLiteral("=");
    r.TaskaCim = Cim;
    r.GyekesKod = 0;
    r.Partner = 0;
    r.Taska = 0;
    r.NevKod = 0;
    r.Cegkod = TervixCommonTools::AktCegKod;
    return r;
}

void StancUzenetKuldes(const TervixCommonTools::TAutoUzenetRekord& r)
{
    try {
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    } catch (const std::exception& e) {
        // a message never stops the operation that raised it
        TervixNaplo::NaplozHiba(L("Szerszám üzenet: ") + QString::fromUtf8(e.what()));
    }
}

// Without a global translation tool the text comes back unchanged.
QString StancFordit(const QString& s)
{
    auto* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

// The fields a state change needs.
struct TStancAdat {
    // Stays false when the code matches no row; callers must test it before using the other
    // fields.
    bool Van = false;
    QString Nev;
    int Partner = 0, Kateg = 0;
    QString KategNev, PartnerNev;
};

// The left joins keep a tool that has no category or partner: its codes become 0 and the joined
// names come from null fields. There is no filter on x_aktiv, so a tool already deleted by
// StancTorles is still found.
TStancAdat StancBeolvasas(int Kod)
{
    TStancAdat a;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select s.nev, coalesce(s.partner, 0) as partner, coalesce(s.stanc_tul_kod, 0) as kateg,"
                   " k.nev as kategnev, p.company from stanca s"
                   " left join tervixszotar k on k.kod = s.stanc_tul_kod"
                   " left join partner p on p.code = s.partner where s.kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->IsEmpty())
        return a;
    a.Van = true;
    a.Nev = q->FieldByName(L("nev"))->AsString();
    a.Partner = q->FieldByName(L("partner"))->AsInteger();
    a.Kateg = q->FieldByName(L("kateg"))->AsInteger();
    a.KategNev = q->FieldByName(L("kategnev"))->AsString();
    a.PartnerNev = q->FieldByName(L("company"))->AsString();
    return a;
}

}  // namespace

namespace StancFunkciok {

// These texts are themselves the values stored in stanca.allapot and compared by exact match.
// Rewording one would cut off the rows already saved with the old text.
const QString AllapotUj = QStringLiteral("Új");
const QString AllapotMegrendelve = QStringLiteral("Megrendelve");
const QString AllapotAktiv = QStringLiteral("Aktív");
const QString AllapotAlvallalkozonal = QStringLiteral("Alvállalkozónál");
const QString AllapotHibas = QStringLiteral("Hibás/javítandó");
const QString AllapotModositas = QStringLiteral("Módosítás alatt");
const QString AllapotSelejtezheto = QStringLiteral("Selejtezhető");
const QString AllapotVisszaadva = QStringLiteral("Visszaadva");
const QString AllapotKidobva = QStringLiteral("Kidobva");
const QString AllapotTorolt = QStringLiteral("-X-TÖRÖLT-X-");

// The tag marks the two states that need extra steps in StancAllapotValtas when chosen on the
// card; the others carry 0. The deleted mark is left out, as StancTorles sets it. The list is
// built on the first call and the reference stays valid afterwards.
const QList<TAllapotElem>& AllapotMenu()
{
    static const QList<TAllapotElem> m{{AllapotUj, 0},           {AllapotMegrendelve, 0},  {AllapotAktiv, 0},
                                       {AllapotAlvallalkozonal, 0}, {AllapotHibas, HibasTag}, {AllapotModositas, 0},
                                       {AllapotSelejtezheto, 0}, {AllapotVisszaadva, VisszaadvaTag},
                                       {AllapotKidobva, 0}};
    return m;
}

// Not the opposite of EltuntAllapot: a tool at a subcontractor or under modification, for example,
// belongs to neither group.
bool EloAllapot(const QString& Allapot)
{
    return Allapot == AllapotUj || Allapot == AllapotAktiv || Allapot == AllapotMegrendelve;
}

bool EltuntAllapot(const QString& Allapot) { return Allapot == AllapotKidobva || Allapot == AllapotVisszaadva; }

// Runs after the caller's commit, so a failed insert costs the history entry but not the change.
// The time and id that the history dialog sorts by are not given here and are left to the
// database.
void StancNaplozas(int Kod, int UserKod, const QString& Esemeny)
{
    try {
        TervixQuery::ExecSQLParams(L("insert into stanclog (kod, userkod, esemeny) values (:kod, :user, :esemeny)"),
                                   {L("kod"), L("user"), L("esemeny")}, {Kod, UserKod, Esemeny});
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Szerszám napló: ") + QString::fromUtf8(e.what()));
    }
}

// A faulty tool raises two messages: the general 1002 and then 1137, both under the same category
// condition.
void StancAllapotUzenet(const QString& Cim, const QString& UjAllapot, const QString& KategNev, bool Hibas,
                        int KategKod)
{
    StancUzenetKuldes(StancUzenetRekord(1002,
                                        L("Szerszám állapot változott. ") + Cim + CR + L("Új állapot: ") + UjAllapot +
                                            CR + CR + L("Kategória: ") + KategNev,
                                        Cim, KategKod));
    if (Hibas)
        StancUzenetKuldes(StancUzenetRekord(1137, L("Hibás/javítandó szerszám ") + Cim + CR + CR + L("Kategória: ") + KategNev,
                                            Cim, KategKod));
}

void StancElvitteUzenet(const QString& Cim, const QString& KategNev, int KategKod)
{
    StancUzenetKuldes(StancUzenetRekord(1107, L("A szerszámot a megrendelő elvitte:") + Cim + CR + CR + L("Kategória: ") + KategNev,
                                        Cim, KategKod));
}

// The job lookup fills the record first, so its links to the job are kept; the fields set
// afterwards overwrite the rest. The lookup can throw too, hence a try block here besides the one
// in StancUzenetKuldes.
void StancUjUzenet(int Kod, const QString& Nev, const QString& Taskaszam, const QString& KategNev, int KategKod)
{
    try {
        TervixCommonTools::TAutoUzenetRekord r;
        GuiDatamodule::AutoUzenetRekordTaskaszambol(r, Taskaszam);
        // Saved now because TaskaCim is replaced by the tool's name below, while the message text
        // still needs the job title.
        const QString taskacim = r.TaskaCim;
        r.Esemeny = 1001;
        r.Uzenetszoveg = L("Új szerszámot rögzítettek: ") + QString::number(Kod) + L(". ") + Nev + CR + CR +
                         L("Táska: ") + taskacim + CR + L("Kategória: ") + KategNev;
        r.Feltetel = KategKod;
        r.Relacio = QStringLiteral("=");
        r.TaskaCim = Nev;
        StancUzenetKuldes(r);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Szerszám üzenet: ") + QString::fromUtf8(e.what()));
    }
}

// The hook is optional: when it is not set, answering yes creates nothing. The item text is built
// like "Category - 12. Name", with a quantity of 1 "db".
void StancSzallitolevelKerdes(int Partner, int Kod, const QString& KategNev, const QString& Nev)
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Készít szállítólevelet a szerszámhoz?")))
        return;
    if (DispatchHooks.UjSzallitolevelSzoveggelProc)
        DispatchHooks.UjSzallitolevelSzoveggelProc(Partner, KategNev + L(" - ") + QString::number(Kod) + L(". ") + Nev, 1, L("db"));
}

// If the lookup leaves v unset, the result is an empty string.
QString KategoriaNev(int KategKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select nev from tervixszotar where kod = :kod"), {L("kod")}, {KategKod}, L("nev"), v);
    return v.toString();
}

// The inverse of FogszamLemezbol: 96 teeth give 304.8, and 304.8 / 3.175 + 0.01 = 96.01 truncates
// back to 96.
double LemezFogszambol(int Fogszam) { return Fogszam * 3.175; }

// The integer part, with a 0.01 allowance for the stored decimals.
int FogszamLemezbol(double Lemezy) { return int(std::trunc(Lemezy / 3.175 + 0.01)); }

// The space left between products along the plate: its length divided by the product count, less
// the product size X. With 304.8, 3 and 100 that is 101.6 - 100 = 1.6, rounded in thousandths. The
// result is negative when X exceeds the share of one product. A missing count or plate size gives
// no value, which also rules out division by zero.
std::optional<double> Gap(double Lemezy, int Prody, double X)
{
    if (Prody <= 0 || Lemezy <= 0)
        return std::nullopt;
    return double(TervixUtils::FelfeleKerekit((Lemezy / Prody - X) * 1000)) / 1000;
}

// Returns false, with an error shown and nothing logged or sent, if the tool is missing or the
// update fails. On the card, Tag selects the extra steps and the title includes the tool number.
// Elsewhere Tag is ignored: the returned state is recognised by its text, and neither the 1107 nor
// the 1137 message is sent.
bool StancAllapotValtas(int Kod, const QString& UjAllapot, int Tag, TValtasHelye Hely, const QString& KategNev)
{
    const TStancAdat a = StancBeolvasas(Kod);
    if (!a.Van) {
        frmTervixMsgDialog::TervixErrorMessage(L("A szerszám nem található!"));
        return false;
    }
    // The caller's name affects the texts alone; the message condition still uses the category
    // code read from the database.
    const QString kategnev = KategNev.isEmpty() ? a.KategNev : KategNev;
    try {
        TPgTransaction tr(GlobalPgConnection);
        TervixQuery::ExecSQLParams(L("update stanca set allapot = :allapot, x_mod_user = :user, x_mod_date = now()"
                                     " where kod = :kod"),
                                   {L("allapot"), L("user"), L("kod")}, {UjAllapot, TervixCommonTools::AktUserKod, Kod});
        tr.Commit();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // Placed after the commit so that the history does not record a change that failed.
    StancNaplozas(Kod, TervixCommonTools::AktUserKod, UjAllapot);
    const QString cim = Hely == TValtasHelye::Kartya ? QString::number(Kod) + L(". ") + a.Nev : a.Nev;
    if (Hely == TValtasHelye::Kartya) {
        if (Tag == VisszaadvaTag) {
            StancSzallitolevelKerdes(a.Partner, Kod, kategnev, a.Nev);
            // The partner's name is added for this message alone; the general one below uses the
            // plain title.
            StancElvitteUzenet(cim + L(" ") + StancFordit(L("Megrendelő")) + L(": ") + a.PartnerNev, kategnev, a.Kateg);
        }
        StancAllapotUzenet(cim, UjAllapot, kategnev, Tag == HibasTag, a.Kateg);
    } else {
        StancAllapotUzenet(cim, UjAllapot, kategnev, false, a.Kateg);
        if (UjAllapot == AllapotVisszaadva)
            StancSzallitolevelKerdes(a.Partner, Kod, kategnev, a.Nev);
    }
    return true;
}

// The row is kept and marked inactive, so its stanclog history still has a tool to refer to.
// Unlike a state change, an unknown code returns false without an error message.
bool StancTorles(int Kod)
{
    const TStancAdat a = StancBeolvasas(Kod);
    if (!a.Van)
        return false;
    try {
        TPgTransaction tr(GlobalPgConnection);
        TervixQuery::ExecSQLParams(L("update stanca set x_aktiv = false, allapot = :allapot, x_mod_user = :user,"
                                     " x_mod_date = now() where kod = :kod"),
                                   {L("allapot"), L("user"), L("kod")}, {AllapotTorolt, TervixCommonTools::AktUserKod, Kod});
        tr.Commit();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    StancNaplozas(Kod, TervixCommonTools::AktUserKod, L("Törölve!"));
    StancAllapotUzenet(QString::number(Kod) + L(". ") + a.Nev, AllapotTorolt, a.KategNev, false, a.Kateg);
    return true;
}

// An empty caption hides the column but keeps its field in the view. Captions are read as UTF-8
// because they hold accented letters; field names must be plain Latin-1.
TcxGridDBTableView* RacsNezet(TcxGrid* Grid, const QString& Nev, TDataSource* Forras,
                              std::initializer_list<std::pair<const char*, const char*>> Oszlopok)
{
    TGridColumns oszlopok;
    for (const auto& [mezo, felirat] : Oszlopok)
        oszlopok.push_back(
            {.FieldName = QString::fromLatin1(mezo), .Caption = QString::fromUtf8(felirat), .Visible = *felirat != 0});
    return CreateGridView(Grid, Nev, Forras, oszlopok, {.ReadOnly = true, .ColumnPrefix = L("col_")});
}

// The caller must set :kod to the tool. The inner join drops values whose property is no longer
// active, and properties with equal sorrend follow by name.
QString ErtekekSQL()
{
    return QStringLiteral("select stanc_tul.nev, stanc_ertek.ertek from stanc_ertek"
                          " join stanc_tul on stanc_tul.kod = stanc_ertek.stanc_tul_kod and stanc_tul.aktiv"
                          " where stanc_ertek.stanc_szerszam_kod = :kod order by stanc_tul.sorrend, stanc_tul.nev");
}

// The fixed colour remains when there is no skin data or the skin lacks the named style. The
// skin's colour is copied once, at creation.
TcxStyle* SkinStilus(QObject* Owner, const char* Nev)
{
    auto* s = new TcxStyle(Owner);
    s->Color = QColor(255, 202, 205);
    if (TSkinData* d = dmSkin::GlobalSkinData())
        if (TStyle* st = d->GetStyleByName(QLatin1String(Nev)))
            s->Color = st->Color;
    return s;
}

void StancTortenetMegjelenites(int Kod)
{
    std::unique_ptr<TStancHistForm, TFormDeleter> f(CreateForm<TStancHistForm>(nullptr));
    f->Megnyitas(Kod);
    f->ShowModal();
}

}  // namespace StancFunkciok

// The order matters: the SQL is converted before the query is created from it, and the grid view
// comes after setupUi, which creates cxGrid1. The left join keeps log entries whose user no longer
// exists.
TStancHistForm::TStancHistForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    QString sql = L("select stanclog.ido, felhasznalo.nev as felhasznalo, stanclog.esemeny from stanclog\n"
                    "left join felhasznalo on felhasznalo.kod = stanclog.userkod\n"
                    "where stanclog.kod = :kod order by stanclog.ido, stanclog.id");
    TervixUserData::ConvertLegacySQLText(sql);
    Naplo = CreateTervixQuery(this, sql);
    dsNaplo = new TDataSource(this);
    dsNaplo->SetDataSet(Naplo);
    setupUi(this);
    tvNaplo = StancFunkciok::RacsNezet(cxGrid1, L("tvNaplo"), dsNaplo,
                                       {{"ido", "Időpont"}, {"felhasznalo", "Felhasználó"}, {"esemeny", "Esemény"}});
    btnBezaras->SetModalResult(mrCancel);
}

// Unlinks the data source from the query before the base class destroys the objects owned by the
// form.
TStancHistForm::~TStancHistForm() { dsNaplo->SetDataSet(nullptr); }

// Closing first lets the same form be reopened for another tool, since the new parameter takes
// effect when the query is opened again.
void TStancHistForm::Megnyitas(int Kod)
{
    Naplo->Close();
    Naplo->ParamByName(L("kod"))->SetAsInteger(Kod);
    Naplo->Open();
}

void TStancHistForm::DoClose(TCloseAction& Action)
{
    Naplo->Close();
    TTervixDevExForm::DoClose(Action);
}
