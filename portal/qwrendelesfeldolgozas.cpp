/*
 * Turns a portal order into a job bag, or rejects it, by writing the order, job-bag and web tables
 * in one transaction. Vegrehajtas and Visszautasitas follow the same path: RendelesZarolas locks
 * the order row, TaskaTaskaszamra looks up the job bag it already points to, the tables are
 * updated, and JelentesFelvetel marks the new state before the commit. Storno collects former
 * states in a TStornok list while the transaction runs, and StornoErtesites sends them once it is
 * committed. KontaktFeloldas belongs before all this, since it shows messages and finds the
 * contacts that TFeladat carries in.
 */
#include "portal/qwrendelesfeldolgozas.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taska.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "portal/qwrendelesallapot.h"
#include "ui/guidatamodule.h"

#include <QDateTime>
#include <QTime>

#include <memory>
#include <utility>
#include <vector>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

TPgConnection* C() { return DefaultPgConnection(); }

// A TDateTime of 0 stands for no date and goes into the table as null.
QVariant Datum(TDateTime D) { return D == 0 ? QVariant() : QVariant(DateTimeToQDateTime(D)); }

// The deadline's time of day from its note ("16:00"), on the deadline's date.
QVariant Hatarido(TDateTime Nap, const QString& Megjegyzes)
{
    // The note is free text: "8:30" and "16:00" parse, while "16 óra" does not and leaves the
    // deadline null.
    const QTime t = QTime::fromString(Megjegyzes.trimmed(), QStringLiteral("H:mm"));
    if (Nap == 0 || !t.isValid())
        return {};
    return QDateTime(DateTimeToQDate(Nap), t);
}

// Szam 0 means that no job bag was found.
struct TTaskaAdat {
    int Szam = 0;
    bool Elotaska = false;
};

TTaskaAdat TaskaTaskaszamra(const QString& Taskaszam)
{
    // A rejected order holds an empty number, which must not match a job bag that has no number
    // either.
    if (Taskaszam.trimmed().isEmpty())
        return {};
    // Should several job bags share the number, the one with the lowest internal number is taken.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select szam, elotaska from taska where taskaszam = :t order by szam")));
    q->ParamByName(L("t"))->SetAsString(Taskaszam);
    q->Open();
    if (q->IsEmpty())
        return {};
    return {q->FieldByName(L("szam"))->AsInteger(), q->FieldByName(L("elotaska"))->AsBoolean()};
}

// The order row under lock: its state and job-bag number.
std::pair<int, QString> RendelesZarolas(int Szam)
{
    // The lock lasts until the surrounding transaction ends, so call this with one open. A second
    // client waits here and then reads the values the first one committed.
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select allapot, taskaszam from qw_rendeles where szam = :szam for update")));
    q->ParamByName(L("szam"))->SetAsInteger(Szam);
    q->Open();
    if (q->IsEmpty())
        throw Exception(Ford("A rendelés nem található!"));
    return {q->FieldByName(L("allapot"))->AsInteger(), q->FieldByName(L("taskaszam"))->AsString()};
}

// The pre-job-bags cancelled, with their former states, for the state messages after the commit.
using TStornok = std::vector<std::pair<int, int>>;

void Storno(int Szam, TStornok& Stornok)
{
    // The former state has to be read before the update overwrites it with 99.
    const int regi = C()->QueryValue(L("select allapot from taska where szam = $1"), {Szam}).toInt();
    // Clearing elotaska also stops TaskaTaskaszamra from reporting the cancelled job bag as a
    // waiting one. A title "Doboz" becomes "Doboz - TÖRÖLVE!".
    C()->ExecSQL(L("update taska set storno = true, cim = coalesce(cim, '') || ' - ' || $1, allapot = 99,"
                   " elotaska = false where szam = $2"),
                 {Ford("TÖRÖLVE!"), Szam});
    if (GuiAdatmodul)
        GuiAdatmodul->NaploBejegyzes(nullptr, L("TSK"), Szam, Ford("Megrendelés visszamondás"), QString());
    Stornok.emplace_back(Szam, regi);
}

// Runs after the commit: sent earlier, the messages could announce a cancellation that is then
// rolled back.
void StornoErtesites(const TStornok& Stornok)
{
    if (!GuiAdatmodul)
        return;
    for (const auto& [szam, regi] : Stornok)
        GuiAdatmodul->TaskaAllapotModositas2(szam, 99, regi);
}

void RendelesTaskaba(const QWRendelesFeldolgozas::TFeladat& F, int Taska, bool Elotaska)
{
    const TQWRendelesAdatok& a = F.Adatok;
    // The flag is set by a choice other than the first option: with options A, B and C, B gives
    // true and A false. An empty option list gives false.
    const bool imprimalas = !F.ImprimalasOpciok.isEmpty() && a.imprimalas != F.ImprimalasOpciok.first();
    // The values go in by position, $1 to $21. A null for $8 or $18 keeps what the job bag already
    // has, and $20 true turns elotaska off while false leaves it as it is.
    C()->ExecSQL(L("update taska set anyagle = $1, szallitas = $2, cim = $3, nev = $4, ertnev = $5, anyaglenev = $6,"
                   " impnev = $7, termekdij = coalesce($8, termekdij), userkod = $9, ajanlat = $10, verzio = $11,"
                   " imptipus = $12, impmemo = $13, imprimalas = $14, ertesites = $15, rendszam = $16, xml = $17,"
                   " nyommemo = coalesce($18, nyommemo), szallido = $19, elotaska = elotaska and not $20"
                   " where szam = $21"),
                 {Datum(a.anyagle), Datum(a.Szallitas), a.cim, F.Kontaktok.Felado, F.Kontaktok.Ert,
                  F.Kontaktok.Anyagle, F.Kontaktok.Imp, a.termekdijKod >= 0 ? QVariant(a.termekdijKod) : QVariant(),
                  TervixCommonTools::AktUserKod, F.AjanlatSzam, F.Verzio, a.imprimalas, a.imprimalasMegjegyzes,
                  imprimalas, a.gepindul, a.po, F.Xml,
                  a.gepindul && !a.GepindulasSzoveg.trimmed().isEmpty() ? QVariant(L("Gépindulás: ") + a.GepindulasSzoveg)
                                                                        : QVariant(),
                  Hatarido(a.Szallitas, a.szallitasido), Elotaska, Taska});
}

}  // namespace

namespace QWRendelesFeldolgozas {

int KontaktKod(int Partner, int Portalkod, const QString& Email)
{
    // When several contacts match by portal id or e-mail, the one with the lowest kod wins.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select nev.kod from nev where partner=:partner and (portalkod=:portalkod or email=:email) order by kod")));
    q->ParamByName(L("partner"))->SetAsInteger(Partner);
    q->ParamByName(L("portalkod"))->SetAsInteger(Portalkod);
    q->ParamByName(L("email"))->SetAsString(Email);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName(L("kod"))->AsInteger();
}

bool KontaktFeloldas(const TQWRendelesAdatok& A, TKontaktok& K, TQWRendelesAdatok::TKontakt& Hianyzo)
{
    // Codes left from an earlier call must not survive, since 0 is what marks a contact as not
    // found.
    K = TKontaktok();
    K.Felado = KontaktKod(A.partner, A.Felado.kod, A.Felado.email);
    // The sender is looked up even without a portal id; finding nobody is an error only when the
    // portal gave one.
    if (A.Felado.kod > 0 && K.Felado == 0) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A kontakt nincs hozzárendelve a törzsadatokhoz!"));
        Hianyzo = A.Felado;
        return false;
    }
    // Kod refers into K, so storing a result in the loop below fills the caller's struct directly.
    const struct {
        const TQWRendelesAdatok::TKontakt& Kontakt;
        int& Kod;
        const char* Uzenet;
    } tovabbiak[] = {
        {A.Ert, K.Ert, "A gépindulás kontakt nincs hozzárendelve a törzsadatokhoz!"},
        {A.Anyagle, K.Anyagle, "A anyagleadás kontakt nincs hozzárendelve a törzsadatokhoz!"},
        {A.Imp, K.Imp, "Az imprimálás kontakt nincs hozzárendelve a törzsadatokhoz!"},
    };
    for (const auto& t : tovabbiak) {
        // The order names nobody for this role; its code stays 0 and no message is shown.
        if (t.Kontakt.kod < 1)
            continue;
        t.Kod = KontaktKod(A.partner, t.Kontakt.kod, t.Kontakt.email);
        if (t.Kod == 0) {
            frmTervixMsgDialog::TervixShowMessage(Ford(t.Uzenet));
            Hianyzo = t.Kontakt;
            return false;
        }
    }
    return true;
}

QString ElotaskaSzama(const QString& Taskaszam)
{
    const TTaskaAdat t = TaskaTaskaszamra(Taskaszam);
    return t.Szam > 0 && t.Elotaska ? Taskaszam : QString();
}

int Vegrehajtas(const TFeladat& F, QStringList* Uzenetek)
{
    const int szam = F.Adatok.szam;
    TStornok stornok;
    int cel = 0;
    bool masolat = false;
    QStringList uzenetek;
    {
        // Leaving this block without Commit, by return or by exception, undoes everything written
        // in it.
        TPgTransaction tr(C());
        const auto [allapot, taskaszam] = RendelesZarolas(szam);
        // This is checked only under the lock: if the window read state 10 and another client has
        // since committed 20, the order is refused here before anything is written.
        if (allapot != F.LatottAllapot || taskaszam != F.LatottTaskaszam)
            throw Exception(Ford("A megrendelést időközben más is feldolgozta, nyissa meg újra!"));
        const TTaskaAdat elozo = TaskaTaskaszamra(taskaszam);
        bool elotaskaba = false;
        // Three cases for the job bag the order already points to. An ordinary one stays and at
        // most loses its xml; a pre-job-bag is cancelled when a different existing job bag was
        // chosen; for a new job bag or a reprint the pre-job-bag itself becomes the target.
        if (elozo.Szam > 0 && !elozo.Elotaska) {
            if (F.ElozoXmlTorles)
                C()->ExecSQL(L("update taska set xml = null where szam = $1"), {elozo.Szam});
        } else if (elozo.Szam > 0 && F.Mod == TMod::MeglevoTaska) {
            if (elozo.Szam != F.Valasztott)
                Storno(elozo.Szam, stornok);
        } else if (elozo.Szam > 0) {
            elotaskaba = true;
            cel = elozo.Szam;
        }
        if (F.Mod == TMod::MeglevoTaska) {
            cel = F.Valasztott;
        } else if (!elotaskaba) {
            // A quote gone meanwhile is said after the rollback, not in a
            // message while the order row is locked.
            if (F.Mod == TMod::UjTaska
                && C()->QueryValue(L("select count(*) from ajanlat a where a.szam = $1 and exists (select 1 from munka m"
                                     " where (m.kod = $2 or ($2 < 1 and m.ajanlat = $1 and m.verzio = $3 and m.taska = -1)))"),
                                   {F.AjanlatSzam, F.MunkaKod, F.Verzio})
                           .toInt()
                       == 0)
                throw Exception(Ford("Az ajánlat nem található!"));
            QStringList naplo;
            // Both branches leave the new job bag's internal number in cel: TaskaAjanlatbol
            // through its argument, the reprint through the assignment.
            const bool ok = F.Mod == TMod::UjTaska
                                ? Taska::TaskaAjanlatbol(F.AjanlatSzam, F.Verzio, cel, F.UjTaskaszam.isEmpty(),
                                                         F.MunkaKod, false, F.UjTaskaszam)
                                : (cel = Taska::TaskaMasolasAblakNelkul(tr, F.Valasztott, F.Masolas, F.Adatok.partner,
                                                                        naplo, uzenetek)) > 0;
            // Nothing is committed yet, so the order keeps its state and number and can be carried
            // out again.
            if (!ok || cel <= 0)
                return 0;
            // Remembered for the print log after the commit; a reprint into a waiting pre-job-bag
            // does not set it.
            masolat = F.Mod == TMod::Utannyomas;
        } else if (F.Mod == TMod::Utannyomas) {
            std::unique_ptr<TTervixQuery> t(
                CreateTervixQuery(nullptr, L("select * from taska where szam = :szam"), true, L("szam")));
            t->ParamByName(L("szam"))->SetAsInteger(cel);
            t->Open();
            t->Edit();
            // The pre-job-bag keeps its own number.
            Taska::TMasolasOpciok o = F.Masolas;
            o.Taskaszam = t->FieldByName(L("taskaszam"))->AsString();
            QStringList naplo;
            Taska::TaskaRekordMasolas(tr, t.get(), F.Valasztott, naplo, false, o, uzenetek);
        }
        // The number is read back from the row, since it may have been generated just now. A
        // chosen job bag that has gone in the meantime also shows here, as a null.
        const QVariant uj = C()->QueryValue(L("select taskaszam from taska where szam = $1"), {cel});
        if (uj.isNull())
            throw Exception(Ford("A táska nem található!"));
        C()->ExecSQL(L("update qw_rendeles set taskaszam = $1, allapot = 20 where szam = $2"), {uj.toString(), szam});
        QWRendelesAllapot::JelentesFelvetel(tr, szam);
        C()->ExecSQL(L("update qw_webdiszpo set taska_kod = $1 where megrendeles_kod = $2"), {cel, szam});
        // A chosen existing job bag receives only the order's document; its title, contacts and
        // dates stay as they are.
        if (F.Mod == TMod::MeglevoTaska)
            C()->ExecSQL(L("update taska set xml = $1 where szam = $2"), {F.Xml, cel});
        else
            RendelesTaskaba(F, cel, elotaskaba);
        if (elotaskaba && F.Mod == TMod::UjTaska) {
            // The pre-job-bag's own job gives way to a copy of the quoted one.
            TGyekData* gyek = GetGyekData();
            // Gives the job with the lowest kod, or 0 when the pre-job-bag has none to delete.
            const int munka =
                C()->QueryValue(L("select coalesce(min(kod), 0) from munka where taska = $1"), {cel}).toInt();
            if (munka > 0)
                gyek->MunkaTorles(munka);
            // A negative result raises, and the rollback then brings back the job deleted above.
            if (gyek->VerzioMasolas(F.MunkaKod, -1, cel, 0, false) < 0)
                throw Exception(Ford("Az ajánlat nem található!"));
            std::unique_ptr<TTervixQuery> t(
                CreateTervixQuery(nullptr, L("select * from taska where szam = :szam"), true, L("szam")));
            t->ParamByName(L("szam"))->SetAsInteger(cel);
            t->Open();
            t->Edit();
            gyek->AfterUjtaska(t.get(), false);
            t->Post();
            // Written a second time, so that the order's values stand over anything AfterUjtaska
            // put into the row.
            RendelesTaskaba(F, cel, true);
        }
        // This table takes the internal number as text, while qw_webdiszpo above takes it as a
        // number.
        C()->ExecSQL(L("update qw_webfajlok set taska = $1 where megrendeles_kod = $2"), {QString::number(cel), szam});
        tr.Commit();
    }
    StornoErtesites(stornok);
    if (masolat) {
        // The new copy's job sheet goes to the print log, as every copy's does.
        QString hiba;
        Taska::TaskaNyomtatasNaplozas(cel, C()->QueryValue(L("select taskaszam from taska where szam = $1"), {cel}).toString(),
                                      hiba);
    }
    // The notes reach the caller only on success; the early return of 0 leaves the caller's list
    // as it was.
    if (Uzenetek)
        *Uzenetek = uzenetek;
    return cel;
}

void Visszautasitas(int Szam)
{
    TStornok stornok;
    {
        TPgTransaction tr(C());
        // Taken before the update empties the number, since the job bag is looked up by it below.
        const QString regi = RendelesZarolas(Szam).second;
        C()->ExecSQL(L("update qw_rendeles set taskaszam = '', allapot = 30 where szam = $1"), {Szam});
        QWRendelesAllapot::JelentesFelvetel(tr, Szam);
        const TTaskaAdat t = TaskaTaskaszamra(regi);
        // Only a waiting pre-job-bag is cancelled; an ordinary job bag made for the order stays.
        if (t.Szam > 0 && t.Elotaska)
            Storno(t.Szam, stornok);
        tr.Commit();
    }
    StornoErtesites(stornok);
}

void ElotaskaStorno(int Szam)
{
    TStornok s;
    Storno(Szam, s);
}

}  // namespace QWRendelesFeldolgozas
