/*
 * Carries out the changes a user can make to a project: milestones, responsible, closing,
 * deletion, partner, and linked quotes and job bags. The writing routines mostly follow one
 * pattern: open a transaction that joins a running one, update, log through Naplo, sometimes send
 * a message, then commit. Milestone changes run as a chain: HataridokSzamolasa derives the
 * deadlines, then MerfoldkovekSzamolasa carries progress and the latest deadline to the project
 * and may hand it to a new responsible through SetUjFelelos. State lives in the database, so each
 * step reads what the previous one wrote.
 */
#include "partners/projektmuveletek.h"

#include "communication/letters/visszaigazololevel.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixprojectdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QVariant>

#include <algorithm>
#include <memory>
#include <vector>

namespace ProjektMuveletek {

namespace {

using TervixRovid::Nyit;

using TervixCommonTools::CrossTrans;

TPgConnection* Kapcsolat()
{
    return GlobalPgConnection.data();
}

// Every routine of a user action shares the action's transaction.
TPgTransaction Tranzakcio()
{
    // JoinOrStart lets a routine work alone or inside another: MerfoldkoAllitas calls
    // HataridokSzamolasa and MerfoldkovekSzamolasa, which open their own transaction object in
    // this same way.
    return TPgTransaction(Kapcsolat(), TPgTransactionMode::JoinOrStart);
}

// A copy of one prj_milestone row, with Nev taken from its template. It doesn't follow later
// updates, so code that needs fresh values has to call Merfoldkovek again.
struct TMerfoldko {
    int Kod = 0;
    int Sorrend = 0;
    int Elkeszult = 0;
    int Napok = 0;
    QDateTime Hatarido, TervHatarido, Lezarva;
    bool Fix = false, Lezart = false;
    QString Nev;
};

std::vector<TMerfoldko> Merfoldkovek(int ProjektKod)
{
    // The order by sorrend, then kod is what the deadline chain, the first open milestone, the
    // percentages and the moves rely on. The left join keeps a milestone whose template row is
    // missing, so it still counts in the chain and merely has no name.
    std::unique_ptr<TTervixQuery> q =
        Nyit(QStringLiteral("select m.kod, m.sorrend, m.elkeszult, m.napok, m.hatarido, m.tervhatarido, m.lezarva,"
                            " m.fixhatarido, m.lezart, s.nev from prj_milestone m"
                            " left join prj_milestoneok s on s.kod = m.milestonekod"
                            " where m.projectkod = :kod order by m.sorrend, m.kod"),
             {QStringLiteral("kod")}, {ProjektKod});
    std::vector<TMerfoldko> l;
    for (; !q->Eof(); q->Next()) {
        TMerfoldko m;
        m.Kod = q->FBN(QStringLiteral("kod"))->AsInteger();
        m.Sorrend = q->FBN(QStringLiteral("sorrend"))->AsInteger();
        m.Elkeszult = q->FBN(QStringLiteral("elkeszult"))->AsInteger();
        m.Napok = q->FBN(QStringLiteral("napok"))->AsInteger();
        m.Hatarido = q->FBN(QStringLiteral("hatarido"))->AsVariant().toDateTime();
        m.TervHatarido = q->FBN(QStringLiteral("tervhatarido"))->AsVariant().toDateTime();
        m.Lezarva = q->FBN(QStringLiteral("lezarva"))->AsVariant().toDateTime();
        m.Fix = q->FBN(QStringLiteral("fixhatarido"))->AsBoolean();
        m.Lezart = q->FBN(QStringLiteral("lezart"))->AsBoolean();
        m.Nev = q->FBN(QStringLiteral("nev"))->AsString();
        l.push_back(m);
    }
    return l;
}

QDateTime Letrehozva(int ProjektKod)
{
    // Gives an invalid date when the project doesn't exist or has no creation date. Datum later
    // turns such a value into null.
    return Kapcsolat()
        ->QueryValue(QStringLiteral("select x_ins_date from project where kod = $1"), {ProjektKod})
        .toDateTime();
}

QVariant Datum(const QDateTime& D)
{
    // Binds an invalid date as SQL null, so a deadline that can't be worked out is cleared in the
    // row.
    return D.isValid() ? QVariant(D) : QVariant();
}

}  // namespace

// ------------------------------------------------------------------- log, messages

void Naplo(int ProjektKod, const QString& Cim, const QString& Szoveg)
{
    // Without the data module the entry is silently skipped, and the caller isn't told. Only the
    // title goes through CrossTrans, while the text is stored as passed.
    if (GuiAdatmodul)
        GuiAdatmodul->NaploBejegyzes(nullptr, QStringLiteral("PRJ"), ProjektKod, CrossTrans(Cim), Szoveg);
}

QString CimSor(int ProjektKod)
{
    TTervixProjectData* p = TervixCommonTools::GetProjectData(ProjektKod, true);
    // Returns an empty string when no data is found for the project, so callers need no null
    // check.
    return p ? QStringLiteral("P:") + p->daSzamPartnerCim() : QString();
}

void AutoUzenet(int ProjektKod, int Esemeny, const QString& Szoveg)
{
    TervixCommonTools::TAutoUzenetRekord r;
    TervixCommonTools::GetProjectData(ProjektKod, true);
    VisszaigazoloLevel::ProjektLevelAdatok(r, ProjektKod);
    r.Esemeny = Esemeny;
    // The text follows TaskaCim with no separator, which is why the callers' texts begin with a
    // space. ProjektLevelAdatok has to run before this line, since it gets the record to fill.
    r.Uzenetszoveg = r.TaskaCim + Szoveg;
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
}

// ------------------------------------------------------------------- milestones

void HataridokSzamolasa(int ProjektKod)
{
    TPgTransaction t = Tranzakcio();
    const QDateTime kezdet = Letrehozva(ProjektKod);
    // Two chains start from the creation date. The actual one follows real closing times, and the
    // planned one ignores them. Created on 1 March with milestones of 5 and 3 days, the plan is 6
    // and 9 March. If the first is closed on 10 March, the second one's actual deadline becomes 13
    // March while its plan stays 9 March.
    QDateTime tenyleges = kezdet, terv = kezdet;
    for (const TMerfoldko& m : Merfoldkovek(ProjektKod)) {
        // A closed milestone passes its closing time on to the next one, but its own stored
        // deadline is left as it was. When the closing time is missing, the branches below treat
        // it like an open one.
        if (m.Lezart && m.Lezarva.isValid()) {
            tenyleges = m.Lezarva;
        } else if (m.Fix && m.Hatarido.isValid()) {
            // A fixed deadline is not recalculated. It restarts the count, so the milestones after
            // it are measured from that date whatever happened before.
            tenyleges = m.Hatarido;
        } else {
            tenyleges = tenyleges.addDays(m.Napok);
            // Rows are written only when the value differs, so a second run without changes issues
            // no updates.
            if (m.Hatarido != tenyleges)
                Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set hatarido = $1 where kod = $2"),
                                     {Datum(tenyleges), m.Kod});
        }
        terv = m.Fix && m.Hatarido.isValid() ? m.Hatarido : terv.addDays(m.Napok);
        if (m.TervHatarido != terv)
            Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set tervhatarido = $1 where kod = $2"),
                                 {Datum(terv), m.Kod});
    }
    t.Commit();
}

int ElsoNyitottMerfoldko(int ProjektKod)
{
    for (const TMerfoldko& m : Merfoldkovek(ProjektKod))
        if (!m.Lezart)
            return m.Kod;
    // Returned when the project has no milestones or when they are all closed.
    // MerfoldkovekSzamolasa tests for it with elso > 0.
    return -1;
}

std::optional<TFelelos> SablonFelelos(int ProjektKod, int MilestoneKod)
{
    // Both codes are in the condition, so a milestone belonging to another project finds nothing.
    // The join to the template is an inner one here: no template means no responsible.
    std::unique_ptr<TTervixQuery> q =
        Nyit(QStringLiteral("select s.felelostipus, s.felelos_userkod, s.felelos_csoportkod, p.gazdakod"
                            " from prj_milestone m join prj_milestoneok s on s.kod = m.milestonekod"
                            " join project p on p.kod = m.projectkod where m.kod = :m and m.projectkod = :p"),
             {QStringLiteral("m"), QStringLiteral("p")}, {MilestoneKod, ProjektKod});
    if (q->IsEmpty())
        return std::nullopt;
    const auto mezo = [&q](const char* Nev) { return q->FBN(QLatin1String(Nev)); };
    // Reads a code field and treats null, 0 and negative values alike as not set, so that a
    // placeholder such as -1 never becomes the responsible.
    const auto kod = [&mezo](const char* Nev) -> std::optional<int> {
        if (mezo(Nev)->IsNull() || mezo(Nev)->AsInteger() < 1)
            return std::nullopt;
        return mezo(Nev)->AsInteger();
    };
    std::optional<int> k;
    int tipus = 0;
    // The template's type is not the type stored on the project. Template types 1 (the project's
    // gazdakod) and 2 (a given user) both become Tipus 0, and 3 (a group) becomes Tipus 1. Other
    // values mean that the template names nobody.
    switch (mezo("felelostipus")->AsInteger()) {
    case 1:
        k = kod("gazdakod");
        break;
    case 2:
        k = kod("felelos_userkod");
        break;
    case 3:
        k = kod("felelos_csoportkod");
        tipus = 1;
        break;
    default:
        return std::nullopt;
    }
    if (!k)
        return std::nullopt;
    return TFelelos{tipus, *k};
}

int MerfoldkovekSzamolasa(int ProjektKod, int ElozoElsoNyitott)
{
    TPgTransaction t = Tranzakcio();
    const std::vector<TMerfoldko> l = Merfoldkovek(ProjektKod);
    // Progress is the highest percentage among closed milestones, not a sum. With 25 and 50 closed
    // and 75 open the project stands at 50, and with none closed at 0.
    int elkeszult = 0;
    // The project deadline is the latest milestone deadline, starting from the creation date, so a
    // project without milestones gets its creation date. The stored deadlines are used, so
    // HataridokSzamolasa has to run first when dates or closings have changed.
    QDateTime hatarido = Letrehozva(ProjektKod);
    for (const TMerfoldko& m : l) {
        if (m.Lezart)
            elkeszult = std::max(elkeszult, m.Elkeszult);
        if (m.Hatarido.isValid() && m.Hatarido > hatarido)
            hatarido = m.Hatarido;
    }
    // "is distinct from" treats null as a comparable value: a null field is filled in, and a row
    // that already has the value isn't touched.
    Kapcsolat()->ExecSQL(QStringLiteral("update project set elkeszult = $1 where kod = $2 and elkeszult is distinct from $1"),
                         {elkeszult, ProjektKod});
    Kapcsolat()->ExecSQL(QStringLiteral("update project set hatarido = $1 where kod = $2 and hatarido is distinct from $1"),
                         {Datum(hatarido), ProjektKod});
    const int elso = ElsoNyitottMerfoldko(ProjektKod);
    // The responsible changes only when the first open milestone has moved since the caller
    // looked. Recalculating with the same one leaves a responsible set by hand in place. If the
    // template names nobody, the current responsible stays.
    if (elso > 0 && elso != ElozoElsoNyitott)
        if (const std::optional<TFelelos> f = SablonFelelos(ProjektKod, elso))
            SetUjFelelos(ProjektKod, *f);
    t.Commit();
    return elso;
}

void MerfoldkoAllitas(int ProjektKod, int MilestoneKod, TMerfoldkoAllitas Mit)
{
    TPgTransaction t = Tranzakcio();
    const std::vector<TMerfoldko> l = Merfoldkovek(ProjektKod);
    const auto it = std::find_if(l.begin(), l.end(), [MilestoneKod](const TMerfoldko& m) { return m.Kod == MilestoneKod; });
    // An unknown milestone, or one of another project, ends the call before anything is written,
    // logged or sent.
    if (it == l.end())
        return;
    // Has to be read before the updates below. Afterwards the old first open milestone could no
    // longer be found, and MerfoldkovekSzamolasa couldn't tell whether it had moved.
    const int elozoElso = ElsoNyitottMerfoldko(ProjektKod);
    const bool kesz = Mit == TMerfoldkoAllitas::EddigKesz;
    // With positions 1 to 4 and the third one picked, EddigKesz closes 1 to 3 and leaves 4 as it
    // is. The other choice closes 1 and 2 and opens 3 and 4. The "not lezart" condition keeps the
    // closing times of milestones closed earlier.
    if (kesz)
        Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set lezart = true, lezarva = localtimestamp(0)"
                                            " where projectkod = $1 and sorrend <= $2 and not lezart"),
                             {ProjektKod, it->Sorrend});
    else
        // a milestone closed here without a closing time gets one, so the
        // deadline chain has a date to count from
        Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set lezart = (sorrend < $2),"
                                            " lezarva = case when sorrend < $2 then coalesce(lezarva, localtimestamp(0))"
                                            " else lezarva end where projectkod = $1"),
                             {ProjektKod, it->Sorrend});
    const QString elotag = kesz ? QStringLiteral("Új érték: ") : QStringLiteral("Visszaállítás: ");
    Naplo(ProjektKod, QStringLiteral("Mérföldkő állítás"), elotag + it->Nev);
    AutoUzenet(ProjektKod, 1114, QStringLiteral(" projekt mérföldkő állítás.") + QStringLiteral("\r\r") + elotag + it->Nev);
    // The order matters: the second call takes the project deadline from the milestone deadlines
    // that the first one writes.
    HataridokSzamolasa(ProjektKod);
    MerfoldkovekSzamolasa(ProjektKod, elozoElso);
    t.Commit();
}

int KovetkezoSorrend(int ProjektKod)
{
    const QVariant v = Kapcsolat()->QueryValue(
        QStringLiteral("select max(sorrend) from prj_milestone where projectkod = $1"), {ProjektKod});
    // max over no rows is null, so the first milestone gets 1. Otherwise the new one goes behind
    // the highest position, and gaps in the numbering are not filled.
    return v.isNull() ? 1 : v.toInt() + 1;
}

void SzazalekElosztas(int ProjektKod)
{
    const std::vector<TMerfoldko> l = Merfoldkovek(ProjektKod);
    // Also protects the division below from a zero count.
    if (l.empty())
        return;
    TPgTransaction t = Tranzakcio();
    // Integer division, so the remainder ends up in the first step. Walking backwards from the
    // last milestone makes that one exactly 100: three milestones get 34, 67 and 100, not 33, 66
    // and 99.
    const int lepes = 100 / int(l.size());
    int ertek = 100;
    for (auto it = l.rbegin(); it != l.rend(); ++it, ertek -= lepes)
        if (it->Elkeszult != ertek)
            Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set elkeszult = $1 where kod = $2"),
                                 {ertek, it->Kod});
    t.Commit();
}

void MerfoldkoMozgatas(int ProjektKod, int MilestoneKod, int Irany)
{
    QList<int> kulcsok;
    for (const TMerfoldko& m : Merfoldkovek(ProjektKod))
        kulcsok << m.Kod;
    const int regi = int(kulcsok.indexOf(MilestoneKod));
    // Nothing to do when the milestone isn't in this project or is its only one.
    if (regi < 0 || kulcsok.size() < 2)
        return;
    // The key is taken out first, so the positions below refer to the shortened list, and its size
    // is the index for appending at the end. From A, B, C, D, moving B one down leaves A, C, D and
    // inserts at 2, giving A, C, B, D.
    kulcsok.removeAt(regi);
    int uj = regi;
    // -2 and 2 go to the very start and end, -1 and 1 move one place and stop at the edges.
    // Another value leaves the order unchanged, though the renumbering below still runs.
    switch (Irany) {
    case -2:
        uj = 0;
        break;
    case -1:
        uj = std::max(0, regi - 1);
        break;
    case 1:
        uj = std::min(int(kulcsok.size()), regi + 1);
        break;
    case 2:
        uj = int(kulcsok.size());
        break;
    default:
        break;
    }
    kulcsok.insert(uj, MilestoneKod);
    TPgTransaction t = Tranzakcio();
    // Renumbers the whole list from 0, which also removes gaps and duplicate positions. Rows
    // already at the right position are not written.
    for (int i = 0; i < kulcsok.size(); ++i)
        Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set sorrend = $1 where kod = $2 and sorrend is distinct from $1"),
                             {i, kulcsok.at(i)});
    t.Commit();
}

bool SablonHasznalatban(int SablonKod)
{
    // Looks across the milestones of all projects, closed and deleted projects included.
    return Kapcsolat()
        ->QueryValue(QStringLiteral("select exists (select 1 from prj_milestone where milestonekod = $1)"), {SablonKod})
        .toBool();
}

// ------------------------------------------------------------------- responsible

QString FelelosNev(const TFelelos& Felelos)
{
    // A Tipus other than 0 means a group. An unknown group gives an empty name, while an unknown
    // user in the query below gives "-".
    if (Felelos.Tipus != 0) {
        std::unique_ptr<TTervixQuery> q =
            Nyit(QStringLiteral("select nev from csoport where kod = :kod"), {QStringLiteral("kod")}, {Felelos.Kod});
        return q->IsEmpty() ? QString() : q->FBN(QStringLiteral("nev"))->AsString();
    }
    // The data module answers user names when it exists, and the query is the fallback for running
    // without it.
    if (GuiAdatmodul)
        return GuiAdatmodul->FelhasznaloNev(Felelos.Kod);
    std::unique_ptr<TTervixQuery> q =
        Nyit(QStringLiteral("select nev from felhasznalo where kod = :kod"), {QStringLiteral("kod")}, {Felelos.Kod});
    return q->IsEmpty() ? QStringLiteral("-") : q->FBN(QStringLiteral("nev"))->AsString();
}

bool SetUjFelelos(int ProjektKod, const TFelelos& Uj)
{
    std::unique_ptr<TTervixQuery> p =
        Nyit(QStringLiteral("select felelostipus, feleloskod, gazdakod, cim from project where kod = :kod"),
             {QStringLiteral("kod")}, {ProjektKod});
    if (p->IsEmpty())
        return false;
    const TFelelos regi{p->FBN(QStringLiteral("felelostipus"))->AsInteger(),
                        p->FBN(QStringLiteral("feleloskod"))->AsInteger()};
    // The same responsible again is not a change, so there is no log entry and no message. The
    // null check makes sure that a project with no responsible yet is always written, even if the
    // values read from it happen to match.
    if (regi == Uj && !p->FBN(QStringLiteral("feleloskod"))->IsNull())
        return false;
    const int gazda = p->FBN(QStringLiteral("gazdakod"))->AsInteger();
    TPgTransaction t = Tranzakcio();
    Kapcsolat()->ExecSQL(QStringLiteral("update project set felelostipus = $1, feleloskod = $2 where kod = $3"),
                         {Uj.Tipus, Uj.Kod, ProjektKod});
    const QString nev = FelelosNev(Uj);
    Naplo(ProjektKod, QStringLiteral("Felelős változott"), QStringLiteral("Új érték: ") + nev);

    QList<int> cimzettek;
    // Collects recipients once each and skips codes of 0 or below, so an owner who is also the new
    // responsible or a group member gets a single entry.
    const auto cimzett = [&cimzettek](int Kod) {
        if (Kod > 0 && !cimzettek.contains(Kod))
            cimzettek << Kod;
    };
    cimzett(gazda);
    if (Uj.Tipus == 0) {
        cimzett(Uj.Kod);
    } else {
        // A group is resolved to its members at this moment. People who join it later are not
        // among the recipients of this message.
        std::unique_ptr<TTervixQuery> tagok =
            Nyit(QStringLiteral("select userkod from csopuser where csoport = :cs order by userkod"),
                 {QStringLiteral("cs")}, {Uj.Kod});
        for (; !tagok->Eof(); tagok->Next())
            cimzett(tagok->FBN(QStringLiteral("userkod"))->AsInteger());
    }
    TTervixProjectData* adat = TervixCommonTools::GetProjectData(ProjektKod, true);
    KommunikacioSzolgaltatas::TUjUzenetParameterek u;
    u.Szoveg = QStringLiteral("Felelős változott!\r\rProjekt: ") + QString::number(ProjektKod) + QStringLiteral(". ") +
               (adat ? adat->daMegrendelonev() : QString()) + QStringLiteral(" - ") +
               p->FBN(QStringLiteral("cim"))->AsString() + QStringLiteral("\r\r") + QStringLiteral("Új felelős: ") + nev;
    u.UzenetTipus = QStringLiteral("PRJ");
    u.Taskaszam = QString::number(ProjektKod);
    u.Cimzettek = cimzettek;
    // The message is marked Csendes only when there is at least one recipient.
    u.Csendes = !cimzettek.isEmpty();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
    t.Commit();
    return true;
}

// ------------------------------------------------------------------- closing, deleting

bool LezarasValtas(int ProjektKod)
{
    TPgTransaction t = Tranzakcio();
    // The state is read inside the transaction and then reversed, so the caller doesn't say which
    // way to go but learns the new state from the return value.
    const bool lezart =
        Kapcsolat()->QueryValue(QStringLiteral("select lezart from project where kod = $1"), {ProjektKod}).toBool();
    if (lezart) {
        // Unlocking changes only the project's lezart and lezarta. The milestones stay closed, and
        // elkeszult stays at 100 until MerfoldkovekSzamolasa runs again.
        Kapcsolat()->ExecSQL(QStringLiteral("update project set lezart = false, lezarta = -1 where kod = $1"), {ProjektKod});
        Naplo(ProjektKod, QStringLiteral("Projekt feloldás"), QString());
    } else {
        Kapcsolat()->ExecSQL(QStringLiteral("update project set lezart = true, lezarta = $2, lezarva = localtimestamp(0),"
                                            " elkeszult = 100 where kod = $1"),
                             {ProjektKod, TervixCommonTools::AktUserKod});
        // The closing time of the milestones is not set here. HataridokSzamolasa copes with that
        // by counting such rows from their fixed date or their number of days.
        Kapcsolat()->ExecSQL(QStringLiteral("update prj_milestone set lezart = true where projectkod = $1"), {ProjektKod});
        Naplo(ProjektKod, QStringLiteral("Projekt lezárás"), QString());
        AutoUzenet(ProjektKod, 1115, QStringLiteral(" projektet lezárták."));
    }
    t.Commit();
    // True means the project is now closed.
    return !lezart;
}

bool TorlesValtas(int ProjektKod)
{
    TPgTransaction t = Tranzakcio();
    const bool el =
        Kapcsolat()->QueryValue(QStringLiteral("select x_aktiv from project where kod = $1"), {ProjektKod}).toBool();
    if (el) {
        // Deletion only clears x_aktiv. The row, its milestones and its links stay, which is what
        // lets the other branch restore the project.
        Kapcsolat()->ExecSQL(QStringLiteral("update project set x_aktiv = false, x_mod_user = $2,"
                                            " x_mod_date = localtimestamp(0) where kod = $1"),
                             {ProjektKod, TervixCommonTools::AktUserKod});
        Naplo(ProjektKod, QStringLiteral("Projekt törlés"), QString());
        AutoUzenet(ProjektKod, 1115, QStringLiteral(" projektet törölték."));
    } else {
        Kapcsolat()->ExecSQL(QStringLiteral("update project set x_aktiv = true, x_mod_user = -1 where kod = $1"), {ProjektKod});
        Naplo(ProjektKod, QStringLiteral("Projekt visszaállítás"), QString());
    }
    t.Commit();
    // True means the project is now deleted.
    return !el;
}

void PartnerValtas(int ProjektKod, int PartnerKod, int NevKod)
{
    TPgTransaction t = Tranzakcio();
    Kapcsolat()->ExecSQL(QStringLiteral("update project set partnerkod = $1, nev = $2 where kod = $3"),
                         {PartnerKod, NevKod > 0 ? QVariant(NevKod) : QVariant(), ProjektKod});
    // The coalesce stands around the whole subselect, so an unknown partner code also gives an
    // empty string and not a missing value.
    const QVariant nev = Kapcsolat()->QueryValue(
        QStringLiteral("select coalesce((select company from partner where code = $1), '')"), {PartnerKod});
    Naplo(ProjektKod, QStringLiteral("Partner változott"), QStringLiteral("Új érték: ") + nev.toString());
    t.Commit();
}

// ------------------------------------------------------------------- quotes, job bags

namespace {

struct TKapcsoltTabla {
    QString Tabla, Szam, Elotag, HozzaCim, ElCim;
};

// The table and column names that the functions below join into their SQL come from these two
// fixed sets, while numbers are bound as parameters. A new kind of linked record needs its own
// branch here, as everything that isn't Ajanlat is taken for a job bag. The quote number is cast
// to text because it is combined with '' in a coalesce.
TKapcsoltTabla Tabla(TKapcsolt Mit)
{
    if (Mit == TKapcsolt::Ajanlat)
        return {QStringLiteral("ajanlat"), QStringLiteral("cast(t.szam as text)"), QStringLiteral("Ajánlat: "),
                QStringLiteral("Ajánlat hozzáadva"), QStringLiteral("Ajánlat eltávolítva")};
    return {QStringLiteral("taska"), QStringLiteral("t.taskaszam"), QStringLiteral("Táska: "),
            QStringLiteral("Táska hozzáadva"), QStringLiteral("Táska eltávolítva")};
}

// "Ajánlat: " + number + ". " + partner + " - " + title.
QString KapcsoltSzoveg(TKapcsolt Mit, int Szam)
{
    const TKapcsoltTabla t = Tabla(Mit);
    // Each part has its own coalesce, because in SQL joining text with null gives null and one
    // missing title would empty the whole line.
    return t.Elotag
           + Kapcsolat()
                 ->QueryValue(QStringLiteral("select coalesce(") + t.Szam
                                  + QStringLiteral(
                                      ", '') || '. ' || coalesce(p.company, '') || ' - ' || coalesce(t.cim, '') from ")
                                  + t.Tabla
                                  + QStringLiteral(" t left join partner p on p.code = t.partner where t.szam = $1"),
                              {Szam})
                 .toString();
}

void ProjektBeallitas(int ProjektKod, TKapcsolt Mit, int Szam, bool Be)
{
    const TKapcsoltTabla tabla = Tabla(Mit);
    TPgTransaction t = Tranzakcio();
    const QString szoveg = KapcsoltSzoveg(Mit, Szam);
    // Removing writes -1 and not null, the value KapcsoltProjekt reports for an unlinked record. A
    // record has a single projectkod, so adding it to a project replaces its earlier link.
    Kapcsolat()->ExecSQL(QStringLiteral("update ") + tabla.Tabla + QStringLiteral(" set projectkod = $1 where szam = $2"),
                         {Be ? ProjektKod : -1, Szam});
    Naplo(ProjektKod, Be ? tabla.HozzaCim : tabla.ElCim, szoveg);
    t.Commit();
}

}  // namespace

std::optional<int> KapcsoltProjekt(TKapcsolt Mit, int Szam)
{
    // Keeps two cases apart: an empty optional means that no such record exists, and -1 that it
    // exists without a project. A null projectkod is reported as -1 too.
    std::unique_ptr<TTervixQuery> q = Nyit(QStringLiteral("select coalesce(projectkod, -1) as projectkod from ")
                                               + Tabla(Mit).Tabla + QStringLiteral(" where szam = :szam"),
                                           {QStringLiteral("szam")}, {Szam});
    if (q->IsEmpty())
        return std::nullopt;
    return q->FBN(QStringLiteral("projectkod"))->AsInteger();
}

void Hozzaadas(int ProjektKod, TKapcsolt Mit, int Szam)
{
    ProjektBeallitas(ProjektKod, Mit, Szam, true);
}

void Eltavolitas(int ProjektKod, TKapcsolt Mit, int Szam)
{
    ProjektBeallitas(ProjektKod, Mit, Szam, false);
}

bool AjanlatAllapotAllitas(int AjanlatSzam, int Allapot)
{
    // Gives true only when a row really changed. Setting the state a quote already has, or naming
    // an unknown quote, gives false. No log entry is made here.
    return Kapcsolat()->ExecSQL(QStringLiteral("update ajanlat set mod = $1 where szam = $2 and mod is distinct from $1"),
                                {Allapot, AjanlatSzam}) > 0;
}

}  // namespace ProjektMuveletek
