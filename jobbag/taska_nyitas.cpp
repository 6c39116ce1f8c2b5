// The job-bag editor's openers: opening a job bag under its lock, new empty
// job bags, job bags from quote versions and copies of job bags.
#include "jobbag/taska.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/problemak.h"
#include "communication/followup/todolezaras.h"
#include "costing/editor/munka.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskadiszpo.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/ujtaska.h"
#include "base/kxdstools.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "quotes/ajanlat.h"
#include "ui/cxtervixdevcombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLineEdit>

#include <memory>
#include "hooks/jobsheetshooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using TervixRovid::Fd;
using TervixRovid::Ford;
QString IgenNem(bool b) { return b ? L("igen") : L("nem"); }
bool Jog(int Kod) { return TervixJogok::VanJogosultsag(Kod); }
using TQ = std::unique_ptr<TTervixQuery>;

// The program's default quantity unit.
const QString AlapMennyisegiEgyseg = QStringLiteral("pld");

// Nevek and Ertekek run in parallel, so each name needs a value at the same index. The query comes
// back already open and belongs to the caller. Szerk, Kulcs and Tabla matter only for a row that
// is to be edited; plain reads leave them at their defaults.
TQ Lekerdezes(const QString& Sql, const QStringList& Nevek, const QVariantList& Ertekek, bool Szerk = false,
              const QString& Kulcs = QString(), const QString& Tabla = QString())
{
    TQ q(CreateTervixQuery(nullptr, Sql, Szerk, Kulcs));
    if (!Tabla.isEmpty())
        q->SetUpdatingTable(Tabla);
    for (int i = 0; i < Nevek.size(); ++i)
        q->ParamByName(Nevek[i])->SetValue(Ertekek[i]);
    q->Open();
    return q;
}

// The editable row of one job bag.
TQ TaskaRekord(int Szam)
{
    // An unknown number still gives an open query, only without a row, so a caller that can't be
    // sure of the number tests IsEmpty before touching a field.
    return Lekerdezes(L("select * from taska where szam=:szam"), {L("szam")}, {Szam}, true, L("szam"), L("taska"));
}

int Exec(const QString& Sql, const QStringList& Nevek, const QVariantList& Ertekek)
{
    return TervixQuery::ExecSQLParams(Sql, Nevek, Ertekek);
}

// The internal number of a job bag just made (read from the table, not from
// the shared cache of job-bag records).
int UjSzamLekerdezes(const QString& Taskaszam)
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select szam from taska where taskaszam=:t"), {QStringLiteral("t")},
                             {Taskaszam}, QStringLiteral("szam"), v);
    // A QVariant that never received a value converts to 0, so 0 here stands for no row with that
    // number.
    return v.toInt();
}

// Writes a field only if the dataset has it. A column that is absent from the table is skipped
// without an error, which suits columns that not every database need have.
void Beir(TDataSet* d, const char* Mezo, const QVariant& v)
{
    if (TField* f = d->FindField(L(Mezo)))
        f->SetValue(v);
}

}  // namespace

namespace Taska {

// Opens one job bag by its number, runs the modal editor on it, then closes the dataset and gives
// the lock back on every path after the editor exists. The result is that of
// TaskaSzerkesztoMegnyitas2: true means the window was shown, not that anything was saved. A
// missing job bag, a refused lock or a missing right gives false.
bool TaskaSzerkesztoMegnyitas(const QString& Taskaszam)
{
    // A tag that lets the start and end lines of one opening be paired in the log. It is the low
    // 32 bits of the millisecond clock as eight hex digits, so a clock value of 4294967301 (2^32 +
    // 5) becomes 00000005. Values repeat after about 49.7 days.
    const QString tick = QString::number(quint32(QDateTime::currentMSecsSinceEpoch()), 16).rightJustified(8, u'0');
    Naploz(L("Táska szerkesztő megnyitás kezdete (") + tick + L(")."));
    Naploz(QString());
    if (TTaskaForm* f = TaskaForm()) {
        if (f->isVisible()) {
            TervixErrorMessage(Ford(L("Már van egy megnyitott táska ablak!")));
            return false;
        }
    }
    TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = TaskaForm();
    bool eredmeny = false;
    bool modalis = false;
    {
        // Covers only the case when an exception leaves this block: on the normal way out the
        // guard is dismissed and the same closing is done below. An Exception from Cancel or Close
        // is logged and swallowed here, so the lock is still released afterwards.
        TRestoreGuard bezaras([&] {
            Naploz(L("Táska adathalmaz zárása."));
            try {
                f->Taska->Cancel();
                f->Taska->Close();
            } catch (const Exception& e) {
                NaplozHiba(e.Message());
            }
            f->ZarFeloldas();
        });
        // Cleared before loading, so a true value afterwards can only come from this attempt. It
        // keeps the "not found" message from appearing when the job bag exists but its lock was
        // refused.
        f->FZarMegtagadva = false;
        if (f->GetTaska(Taskaszam)) {
            modalis = true;
            eredmeny = TaskaSzerkesztoMegnyitas2();
        } else if (!f->FZarMegtagadva) {
            TervixShowMessage(Ford(L("A táska nem található!")));
        }
        bezaras.Dismiss();
    }
    Naploz(L("Táska adathalmaz zárása."));
    try {
        // Cancel is needed only while an edit or insert is pending; in dsBrowse there is nothing
        // to drop.
        if (f->Taska->Active() && f->Taska->State() != dsBrowse)
            f->Taska->Cancel();
        f->Taska->Close();
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
    }
    f->ZarFeloldas();
    if (modalis) {
        // The editor can ask for a quote to be opened after it closes. The request is served only
        // here, once the dataset is closed and the lock released, and the flag is cleared first so
        // that the same request isn't served twice.
        if (f->AjanlatNyitas) {
            f->AjanlatNyitas = false;
            int szam = f->AjanlatNyitasSzam;
            Ajanlat::AjanlatSzerkesztoMegnyitas(szam, f->AjanlatNyitasVerzio, true);
        }
        Naploz(L("Táska ablak info: ") + QString::fromLatin1(f->metaObject()->className()) + L(".") + f->objectName() +
               L(" látható: ") + IgenNem(f->isVisible()));
        Naploz(L("Táska szerkesztő megnyitás vége (") + tick + L(")."));
        Naploz(QString());
    }
    return eredmeny;
}

// Expects the job bag to be loaded in the editor's Taska dataset already, by GetTaska in both
// callers here. It checks the rights, puts the row into edit state and blocks until the window
// closes. Loading, closing and unlocking stay with the caller.
bool TaskaSzerkesztoMegnyitas2()
{
    Naploz(L("Táska szerkesztő megnyitás2 kezdete."));
    TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = TaskaForm();
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (!p.TaskaJogNelkul() && !Jog(6)) {
        TervixShowMessage(Ford(L("Nincs jogosultsága táskát módosítani!")));
        return false;
    }
    // Under this profile a job bag of a company other than the current one needs right 1853 as
    // well; with the same company code the right isn't looked at.
    if (p.TaskaMasCegJog() && !Jog(1853) && Fd(f->Taska, "ceg")->AsInteger() != TervixCommonTools::AktCegKod) {
        TervixShowMessage(Ford(L("Nincs jogosultsága táskát módosítani!")));
        return false;
    }
    try {
        // A row that is already being edited is left as it is. When Edit raises an Exception, the
        // user is told that somebody else has the job bag open, and the window doesn't appear.
        if (f->Taska->State() == dsBrowse)
            f->Taska->Edit();
    } catch (const Exception&) {
        TervixShowMessage(Ford(L("A táskát egy másik felhasználó már megnyitotta!")));
        return false;
    }
    // Kept before the window opens, because the title in the dataset can change during editing.
    f->FElozo_TaskaCim = Fd(f->Taska, "cim")->AsString();
    Naploz(L("Modális megnyitás kezdete."));
    f->AjanlatNyitas = false;
    f->ShowModal();
    Naploz(L("Modális megnyitás vége."));
    Naploz(L("Táska szerkesztő megnyitás2 vége."));
    return true;
}

// Makes an empty job bag with its first munka row. UjTaska::SzammalLetrehozas settles the number
// and gets the creation as a callback, so everything that belongs to one attempt is inside the
// lambda. Szam is set only when the creation got through; with false the caller has no new job
// bag.
bool UjUresTaska(int Partner, int Kontakt, int Kateg, const QString& Cikkszam, const QString& Taskaszam,
                 int EgyszeruTechkod, bool EgyszeruMod, const QString& Rendszam, int Projekt, const QString& Cim,
                 bool Megnyitas, int& Szam)
{
    Naploz(L("Új üres táska létrehozás kezdete."));
    TaskaSzerkesztoLetrehozas();
    QString szam = Taskaszam.trimmed();
    if (szam.isEmpty())
        Naploz(L("Új táska ablak."));
    TGyekData* gyek = GetGyekData();
    // One attempt with one number, in its own transaction. Its szam parameter hides the outer
    // szam: inside, the number being tried counts, while the outer one is used afterwards to open
    // the editor. Returning false or throwing skips the Commit, and Foglalt carries back whether
    // the number was taken.
    const auto letrehozas = [&](const QString& szam, bool* Foglalt) {
        TPgTransaction tr(DefaultPgConnection());
        Naploz(L("Üres táska létrehozása."));
        if (!gyek->UresTaskaLetrehozasa(szam, Partner, 0, Foglalt))
            return false;
        Naploz(L("Meglévő táska megnyitása."));
        const int uj = UjSzamLekerdezes(szam);
        TQ t = TaskaRekord(uj);
        t->Edit();
        // The contact is written even when it is 0. The optional values after it are written only
        // when given, so an empty text or a 0 leaves what the creation of the empty job bag put
        // there.
        Fd(t.get(), "nev")->SetAsInteger(Kontakt);
        if (!Cim.isEmpty())
            Fd(t.get(), "cim")->SetAsString(Cim);
        if (Projekt > 0)
            Fd(t.get(), "projectkod")->SetAsInteger(Projekt);
        if (!Rendszam.isEmpty())
            Fd(t.get(), "rendszam")->SetAsString(Rendszam);
        if (!Cikkszam.isEmpty())
            Fd(t.get(), "cikkszam")->SetAsString(Cikkszam);
        Fd(t.get(), "egyszerutechmod")->SetAsInteger(EgyszeruTechkod);
        Fd(t.get(), "egyszerumod")->SetAsBoolean(EgyszeruMod);
        if (Kateg > 0)
            Fd(t.get(), "kateg")->SetAsInteger(Kateg);
        gyek->AfterUjtaska(t.get(), true);
        // The job bag is stored before any munka row refers to it, then put back into edit state.
        // The closing Post further down tests the state, as the steps between may already have
        // posted it.
        t->Post();
        t->Edit();
        Naploz(L("Munka megnyitása."));
        TQ m = Lekerdezes(L("select * from munka where taska=:taska"), {L("taska")}, {uj}, true, L("kod"), L("munka"));
        m->Append();
        Fd(m.get(), "taska")->SetAsInteger(uj);
        Fd(m.get(), "verzio")->SetAsInteger(0);
        gyek->SetMunkaParams(m.get(), Partner, Kateg, true, Cim);
        // SetMunkaParams may leave the row posted, hence the test. The kod is read only after
        // this, when the row is surely stored, because the cost and tag steps below refer to it.
        if (m->State() != dsBrowse)
            m->Post();
        const int munkakod = Fd(m.get(), "kod")->AsInteger();
        // In normal mode the munka gets its automatic costs; in simple mode the tag comes from a
        // hook. With no hook set, a simple job bag is made without this step.
        if (!EgyszeruMod)
            gyek->AddMunkaAutoKtg(munkakod);
        else if (Ajanlat::UjTagLetrehozasProc)
            Ajanlat::UjTagLetrehozasProc(munkakod, EgyszeruTechkod, Partner);
        // A flexo program also gets a taskakiszereles row with the partner's par_toldasinfo. The
        // row is inserted even when the partner has no such value.
        if (TervixCommonTools::IsFlexoProgram()) {
            QVariant toldas;
            TervixQuery::GetSQLValue(L("select par_toldasinfo from partner where code=:p"), {L("p")}, {Partner},
                                     L("par_toldasinfo"), toldas);
            Exec(L("insert into taskakiszereles (taskisz_taska, taskisz_toldasinfo) values (:t, :i)"),
                 {L("t"), L("i")}, {uj, toldas});
        }
        if (t->State() != dsBrowse)
            t->Post();
        Szam = uj;
        tr.Commit();
        return true;
    };
    if (!UjTaska::SzammalLetrehozas(szam, letrehozas))
        return false;
    Naploz(L("Táska adat létrehozások vége."));
    // The editor opens only after the creation has ended and its transaction is committed. The
    // outcome of the opening doesn't change the result, as the job bag exists by now.
    if (Megnyitas)
        TaskaSzerkesztoMegnyitas(szam);
    Naploz(L("Új üres táska létrehozás vége."));
    return true;
}

// Turns a quote version into a job bag: the head fields come from the quote and the munka row,
// then the version itself is copied under the new number. A MunkaKod of 1 or more selects the
// munka directly and Verzio is then ignored; otherwise the quote and version pick it. UjSzam is
// written only on success.
bool TaskaAjanlatbol(int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int MunkaKod, bool Megnyitas,
                     const QString& Taskaszam)
{
    Naploz(L("Táska ajánlatból kezdete."));
    TaskaSzerkesztoLetrehozas();
    QString szam = Taskaszam.trimmed();
    // A number given by the caller or generated stands; one asked in the
    // dialog is asked again when another workstation takes it first.
    if (szam.isEmpty() && AutoSzam)
        UjTaska::TaskaszamGeneralas(szam);
    TQ a = Lekerdezes(L("select * from ajanlat where szam=:szam"), {L("szam")}, {AjanlatSzam}, true, L("szam"),
                      L("ajanlat"));
    // The quote's own version (taska -1), not a job bag's copy of it.
    TQ m = MunkaKod >= 1 ? Lekerdezes(L("select * from munka where kod=:kod"), {L("kod")}, {MunkaKod}, true, L("kod"),
                                      L("munka"))
                         : Lekerdezes(L("select * from munka where ajanlat=:a and verzio=:v and taska=-1 order by kod"),
                                      {L("a"), L("v")}, {AjanlatSzam, Verzio}, true, L("kod"), L("munka"));
    // Both sources are checked before the number is settled, so a wrong quote or version doesn't
    // lead to a number dialog.
    if (a->IsEmpty() || m->IsEmpty()) {
        TervixShowMessage(Ford(L("Az ajánlat nem található!")));
        return false;
    }
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TGyekData* gyek = GetGyekData();
    const int munkakod = Fd(m.get(), "kod")->AsInteger();
    int uj = 0;
    const auto letrehozas = [&](const QString& szam, bool* Foglalt) {
        // Joins a transaction that is already running, so the job bag can be made as one part of a
        // larger operation; otherwise it starts its own.
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        if (!gyek->UresTaskaLetrehozasa(szam, Fd(a.get(), "partner")->AsInteger(), Fd(a.get(), "kateg")->AsInteger(),
                                        Foglalt))
            return false;
        uj = UjSzamLekerdezes(szam);
        TQ t = TaskaRekord(uj);
        t->Edit();
        TDataSet* T = t.get();
        TDataSet* A = a.get();
        TDataSet* M = m.get();
        Fd(T, "egyszerumod")->SetAsBoolean(Fd(A, "egyszerumod")->AsBoolean());
        Fd(T, "egyszerutechmod")->SetAsInteger(Fd(A, "egyszerutechmod")->AsInteger());
        const int etech = Fd(A, "egyszerutechmod")->AsInteger();
        // For these two technology codes the quantity to invoice comes from the tag rows of the
        // munka, read in kod order; for other codes it is the pld of the munka.
        if (etech == 40 || etech == 46) {
            QVariant rendelt;
            TervixQuery::GetSQLValue(L("select rendelt from tag where munka=:m order by kod"), {L("m")},
                                     {munkakod}, L("rendelt"), rendelt);
            Fd(T, "szamlazni")->SetValue(rendelt);
        } else {
            Fd(T, "szamlazni")->SetValue(Fd(M, "pld")->AsVariant());
        }
        Fd(T, "nev")->SetValue(Fd(A, "nev")->AsVariant());
        QString cim = Fd(A, "cim")->AsString();
        // With an automatic number in a packaging plant the version title is joined on: quote
        // "Doboz" and version "A" give "Doboz - A".
        if (AutoSzam && TervixCommonTools::IsCsomagoloNyomda())
            cim = cim + L(" - ") + Fd(M, "cim")->AsString();
        Fd(T, "ear")->SetValue(Fd(M, "kitotal")->AsVariant());
        QString dev = Fd(M, "dev")->AsString();
        if (p.Csalad1())
            if (TField* mi = A->FindField(L("aj_minta")))
                Fd(T, "tas_minta")->SetAsBoolean(mi->AsBoolean());
        // Must come before dev is stored and before its exchange rate is looked up, so that both
        // use the same code. The comparison ignores case: "Ft" and "FT" both become "HUF".
        if (p.Csalad488() && dev.compare(L("ft"), Qt::CaseInsensitive) == 0)
            dev = L("HUF");
        Fd(T, "dev")->SetAsString(dev);
        QString me = Fd(M, "kime")->AsString();
        // The unit is reduced in this order: anything from the first plus sign is cut, an empty
        // rest becomes the default unit, and a unit containing 1000 becomes "db". So "pld+10"
        // gives "pld", "+10" gives "pld", and "1000 pld+10" gives "1000 pld" and then "db".
        if (me.contains(u'+'))
            me = me.left(me.indexOf(u'+'));
        if (me.isEmpty())
            me = AlapMennyisegiEgyseg;
        if (me.contains(L("1000")))
            me = L("db");
        Fd(T, "me")->SetAsString(me);
        Fd(T, "szamlaarfolyam")->SetAsFloat(cxTervixDevCombo::GetDevizaArfolyam(dev));
        Fd(T, "kateg")->SetValue(Fd(A, "kateg")->AsVariant());
        {
            // The category supplies defaults for vtsz and termekdij, each only if taskateg has
            // that column. A quote whose category has no row leaves both fields as they were.
            TQ k = Lekerdezes(L("select * from taskateg where kod=:k"), {L("k")}, {Fd(A, "kateg")->AsInteger()});
            if (!k->IsEmpty()) {
                if (TField* v = k->FindField(L("vtsz")))
                    Fd(T, "vtsz")->SetValue(v->AsVariant());
                if (TField* td = k->FindField(L("termekdij")))
                    Fd(T, "termekdij")->SetValue(td->AsVariant());
                Naploz(L(" Termékdíj kategória beállítva"));
            }
        }
        // The memo is gathered in a local text and written once at the end. The parts are joined
        // by carriage returns and only the outer ends are trimmed: quote memo "A" with version
        // memo "B" and an empty memo2 gives "A", "B", while an empty version memo between "A" and
        // "C" leaves a blank line.
        QString memo = Fd(A, "memo")->AsString();
        if (p.TaskaMunkaCimMemoban())
            memo = (memo + L("\r") + Fd(M, "cim")->AsString()).trimmed();
        if (p.Csalad325())
            cim = cim + L(" - ") + Fd(M, "cim")->AsString();
        Fd(T, "cim")->SetAsString(cim);
        Fd(T, "rendszam")->SetValue(Fd(A, "rendszam")->AsVariant());
        // The quote and version numbers come from the munka row, not from the parameters, because
        // with MunkaKod the row found need not match Verzio.
        Fd(T, "ajanlat")->SetValue(Fd(M, "ajanlat")->AsVariant());
        Fd(T, "verzio")->SetValue(Fd(M, "verzio")->AsVariant());
        Fd(T, "ceg")->SetValue(Fd(A, "ceg")->AsVariant());
        if (!p.Csalad1()) {
            memo = (memo + L("\r") + Fd(M, "memo")->AsString() + L("\r") + Fd(M, "memo2")->AsString()).trimmed();
            if (!Fd(M, "atfutas")->AsString().isEmpty())
                memo = (memo + L("\r") + Ford(L("Ajánlatban adott átfutási idő")) + L(": ") +
                        Fd(M, "atfutas")->AsString())
                           .trimmed();
            // Unless the profile keeps versions open, the source version is closed and gets a note
            // with the new number. The job bag's memo was gathered above, so the note doesn't get
            // into it. A taken number returns earlier, so trying again with another number doesn't
            // add a second note.
            if (!p.TaskaVerzioNyitva()) {
                M->Edit();
                Fd(M, "memo")->SetAsString(Fd(M, "memo")->AsString() + L(" ") + Ford(L("A verzióból táska készült")) +
                                           L(": ") + szam);
                Fd(M, "lezart")->SetAsBoolean(true);
                M->Post();
            }
        } else if (TField* fsc = M->FindField(L("fsctipus"))) {
            // Only the exact text "nem" turns the flag off; other texts, an empty one included,
            // turn it on.
            Fd(T, "fsc")->SetAsBoolean(fsc->AsString() != L("nem"));
        }
        Fd(T, "memo")->SetAsString(memo);
        gyek->AfterUjtaska(T, true);
        t->Post();
        // A negative result means that the version couldn't be copied. The exception leaves the
        // lambda before its Commit, so no job bag without its version is committed here.
        if (gyek->VerzioMasolas(munkakod, -1, uj, -1, false) < 0)
            throw Exception(Ford(L("A verzió nem található!")));
        const int megrendelt = GyekDataModule::MegrendeltAllapot;
        // A quote without a state counts as -1, which differs from every positive state, so it
        // gets the ordered state too. A quote already in that state is neither updated nor logged
        // again.
        const int regi = Fd(A, "mod")->IsNull() ? -1 : Fd(A, "mod")->AsInteger();
        if (megrendelt > 0 && megrendelt != regi) {
            try {
                // In PostgreSQL a failed statement blocks the rest of its transaction until a
                // rollback. The savepoint limits that to these two steps, so a failure here is
                // logged and the job bag is still committed.
                TPgTransaction belso(tr, TPgNesting::Savepoint);
                Exec(L("update ajanlat set mod=:mod where szam=:szam"), {L("mod"), L("szam")}, {megrendelt, AjanlatSzam});
                TervixCommonTools::AutologBeirasAktUser(16, AjanlatSzam, megrendelt);
                belso.Commit();
            } catch (const Exception& e) {
                NaplozHiba(e.Message());
            }
        }
        tr.Commit();
        return true;
    };
    if (!UjTaska::SzammalLetrehozas(szam, letrehozas))
        return false;
    // Asked only when the number wasn't automatic, and only if the quote has files; the order of
    // the conditions keeps the question from appearing otherwise. The files are copied after the
    // creation has ended, outside its transaction.
    if (!AutoSzam && AjanlatSzam > 0 &&
        TervixQuery::SQLHasRows(L("select kod from fajlok where tipus='AJ' and kod=:k limit 1"), {L("k")},
                                {AjanlatSzam}) &&
        TervixQuestion(Ford(L("Kapcsolja a fájlokat is?"))))
        Fajlok::FajlokMasolasa(L("AJ"), AjanlatSzam, uj, L("TSK"));
    UjSzam = uj;
    QString hiba;
    // The outcome of the archiving isn't checked here: the job bag is finished by now, and a
    // failure doesn't turn the result into false.
    TaskaNyomtatasNaplozas(uj, szam, hiba);
    if (Megnyitas)
        TaskaSzerkesztoMegnyitas(szam);
    Naploz(L("Táska ajánlatból vége."));
    return true;
}

// Reads the choices from the shared dialog, whose widgets keep their state after it closes. Minta
// and ElozoMegszuntetes have no widget here; MasolasKerdesek fills them, or the caller carries
// them over.
TMasolasOpciok MasolasOpciokAblakbol()
{
    const TUjTaskaForm* d = UjTaska::UjTaskaAblak();
    TMasolasOpciok o;
    o.Taskaszam = d->Szam->text().trimmed();
    o.Utan = d->UtanCombo->currentIndex();
    o.Egysegar = d->cbEgysegarmasol->isChecked();
    o.Szamlamemo = d->cbSzamlamemomasol->isChecked();
    o.Cikkszam = d->cbCikkszamMasol->isChecked();
    o.Rendszam = d->cbRendszamMasol->isChecked();
    o.Tobblet = d->cbTobblet->isChecked();
    o.Fajl = d->cbFajlmasol->isChecked();
    o.SzamlaEgyeb = d->cbEgyebSzamlara->isChecked();
    o.Diszpo = d->cbDiszpomasol->isChecked();
    o.AlvIs = d->cbAlvIs->isChecked();
    o.Raklapozas = d->cbRaklapozasmasol->isChecked();
    o.Datumok = d->cbDatumok->isChecked();
    o.Ajanlatszam = d->cbAjnalatszamMasol->isChecked();
    return o;
}

// Asks the questions that depend on the old record, and only for the Csalad1 profile; otherwise
// both answers stay false. With Utan 0 only the sample question can come up, with 1 only the one
// about the previous job bag, and with 2 both.
void MasolasKerdesek(int RegiSzam, TMasolasOpciok& O)
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    O.Minta = false;
    O.ElozoMegszuntetes = false;
    if (!p.Csalad1())
        return;
    TQ regi = TaskaRekord(RegiSzam);
    if (regi->IsEmpty())
        return;
    // The copy takes the old record's sample flag.
    if (Fd(regi.get(), "tas_minta")->AsBoolean() && O.Utan != 1)
        O.Minta = TervixQuestion(Ford(L("Ehhez a táskához is rendelkezésre áll a minta?")));
    if (O.Utan != 0)
        O.ElozoMegszuntetes = TervixQuestion(L("Megszünteti az előző, \"") + Fd(regi.get(), "taskaszam")->AsString() +
                                             L(" ") + Fd(regi.get(), "cim")->AsString() + L("\" táskát?"));
}

// The variant with windows: it takes the choices from the dialog, asks its questions, and shows
// the collected messages once the copy has run. The work itself is in the overload below, which
// shows no message of its own.
void TaskaRekordMasolas(TPgTransaction& Tr, TDataSet* UjTaska, int RegiSzam, QStringList& Naplo, bool VerzioMasolas)
{
    TMasolasOpciok o = MasolasOpciokAblakbol();
    MasolasKerdesek(RegiSzam, o);
    QStringList uzenetek;
    TaskaRekordMasolas(Tr, UjTaska, RegiSzam, Naplo, VerzioMasolas, o, uzenetek);
    for (const QString& u : uzenetek)
        TervixShowMessage(u);
}

// Fills an existing, empty job bag from an old one. UjTaska must stand on the new row, with its
// szam already set. The old record is copied whole first, then the fields that must differ are
// corrected, then the subtables follow. It never commits Tr: that is the caller's task, and
// messages for the user go into Uzenetek.
void TaskaRekordMasolas(TPgTransaction& Tr, TDataSet* UjTaska, int RegiSzam, QStringList& Naplo, bool VerzioMasolas,
                        const TMasolasOpciok& O, QStringList& Uzenetek)
{
    const auto lista = [&Naplo](const QString& s) {
        Naploz(s);
        Naplo << s;
    };
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TQ regi = TaskaRekord(RegiSzam);
    TDataSet* R = regi.get();
    TDataSet* T = UjTaska;
    const int uj = Fd(T, "szam")->AsInteger();
    if (T->State() == dsBrowse)
        T->Edit();
    lista(L("Táska rekord másolása."));
    kxdstools::CopyRecord(R, T, L("szam"), true);
    lista(L("Mezők beállítása:"));
    lista(L(" - Alap."));
    const int utan = O.Utan;
    // The record copy brings the old job bag's values along, so the number and the values that
    // belong to one job bag alone are replaced from here on. Moving these lines before the copy
    // would lose them.
    Fd(T, "taskaszam")->SetAsString(O.Taskaszam.trimmed());
    Fd(T, "utan")->SetAsInteger(utan);
    Fd(T, "vip")->SetAsBoolean(false);
    Fd(T, "sorszamtol")->SetAsInteger(0);
    Fd(T, "sorszamig")->SetAsInteger(0);
    Fd(T, "isbn")->Clear();
    Fd(T, "xml")->Clear();
    // The condition matches the one in MasolasKerdesek, so O.Minta is used only where the question
    // was put. With utan 1 the copied flag stays on.
    if (p.Csalad1() && Fd(T, "tas_minta")->AsBoolean() && utan != 1)
        Fd(T, "tas_minta")->SetAsBoolean(O.Minta);
    // The closing data of the old record must not come along. An empty QVariant stands for no
    // value, and Beir skips the columns that the table doesn't have.
    Beir(T, "anyag_lezaro_user_kod", QVariant());
    Beir(T, "anyag_lezarva", false);
    Beir(T, "anyag_lezaras_datuma", QVariant());
    if (!O.Egysegar) {
        lista(L(" - Egységár."));
        Fd(T, "szamlazni")->SetAsInteger(0);
        Fd(T, "ear")->SetAsInteger(0);
    }
    lista(L(" - Kimaradó mezők törlése."));
    if (!O.Szamlamemo)
        Fd(T, "szamlamemo")->Clear();
    if (!O.Cikkszam)
        Fd(T, "cikkszam")->Clear();
    if (!O.Rendszam)
        Fd(T, "rendszam")->Clear();
    // When the surplus settings are kept, a type other than 0 and 3 also sets a to-do state for
    // the new job bag: type 2 does, type 3 doesn't. When they aren't kept, the type becomes 5 with
    // a count of 0.
    if (O.Tobblet) {
        const int tt = Fd(T, "tobbletatvesztipus")->AsInteger();
        if (tt != 0 && tt != 3)
            TodoLezaras::TaskaTodoAllapotBeallitasa(uj, 6, 3);
    } else {
        lista(L(" - Többlet."));
        Fd(T, "tobbletatvesztipus")->SetAsInteger(5);
        Fd(T, "tobbletdb")->SetAsInteger(0);
    }
    lista(L(" - Nyomás, példányszám."));
    if (p.TaskaKereskedoFelhasznalo())
        Fd(T, "kereskedo")->SetAsInteger(TervixCommonTools::AktUserKod);
    Fd(T, "tdsuly")->SetAsInteger(0);
    const QString regiTaskaszam = Fd(R, "taskaszam")->AsString();
    // Links the copy to its source by the visible number, not by szam. TaskaMasolasElokeszites
    // searches this field to warn that a reprint already exists.
    Fd(T, "utannyomas")->SetAsString(regiTaskaszam);
    if (!Fd(T, "peldanyszam")->AsString().isEmpty())
        Uzenetek << Ford(L("A táskán a példányszámnál")) + L(" \"") + Fd(T, "peldanyszam")->AsString() + L("\" ") +
                        Ford(L("szerepel."));
    {
        // isotetel refers to the job bag by its visible number, so the text is the parameter here,
        // not the internal RegiSzam.
        TQ iso = Lekerdezes(L("select taska, kelt as datum, kod from isotetel where isotetel.taska = :t order by kod"),
                            {L("t")}, {regiTaskaszam});
        if (!iso->IsEmpty()) {
            // The warning goes above the old memo: a banner between two rows of 46 asterisks, then
            // one line for each report. The vip flag was cleared earlier in this method, so
            // turning it on has to come after that.
            QString memo = QString(46, u'*') + L("\r") + Ford(L("AZ ELŐZŐ TÁSKÁHOZ ISO HIBABEJELENTŐ TARTOZIK!!")) +
                           L("\r") + QString(46, u'*') + L("\r");
            for (; !iso->Eof(); iso->Next())
                memo = (memo + L("\r") + Fd(iso.get(), "datum")->AsString() + L(" Száma: ") +
                        Fd(iso.get(), "kod")->AsString() + L(". Táskaszám: ") + regiTaskaszam)
                           .trimmed();
            Fd(T, "memo")->SetAsString(memo + L("\r") + Fd(R, "memo")->AsString());
            if (TervixCommonTools::TaskaParam.VIPTaskaISO)
                Fd(T, "vip")->SetAsBoolean(true);
        }
    }
    lista(L("Táska létrehozás trigger futtatása."));
    // Keeping the dates passes false as the second argument; new job bags made elsewhere in this
    // code pass true. The ceg is written again from the old record afterwards, so the copy stays
    // with the old company whatever this call puts there.
    GetGyekData()->AfterUjtaska(T, !O.Datumok);
    lista(L("Cég beállítás."));
    Fd(T, "ceg")->SetValue(Fd(R, "ceg")->AsVariant());
    // The link to the quote survives only when it was asked for and the profile isn't Csalad114;
    // in the other cases both fields are emptied together.
    if (!(O.Ajanlatszam && !p.Csalad114())) {
        lista(L("Szám és verzió törlése."));
        Fd(T, "ajanlat")->Clear();
        Fd(T, "verzio")->Clear();
    }
    lista(L("Táska mentése."));
    // The record is stored before the subtables are copied under its number, and reopened for the
    // last Post at the end.
    T->Post();
    T->Edit();
    lista(L("Altábla másolása: Irka"));
    // The irka table need not exist in a database. Without the test, a failing statement would
    // block the whole PostgreSQL transaction.
    if (TervixQuery::TableExists(L("irka")))
        TervixCommonTools::RowCopy(L("irka"), L("taska"), L("kod"), RegiSzam, uj);
    TervixCommonTools::RowCopy(L("taskakiszereles"), L("taskisz_taska"), L("taskisz_kod"), RegiSzam, uj);
    if (O.Fajl) {
        lista(L("Altábla másolása: Fileok"));
        Fajlok::FajlokMasolasa(L("TSK"), RegiSzam, uj, L("TSK"));
    }
    if (O.SzamlaEgyeb) {
        lista(L("Altábla másolása: Szamla"));
        TervixCommonTools::RowCopy(L("szamla"), L("taska"), L("kod"), RegiSzam, uj);
    }
    if (O.Diszpo) {
        lista(L("Altábla másolása: Diszpo"));
        TaskaDiszpo::DiszpoMasolas(Tr, uj, RegiSzam, O.AlvIs, O.Raklapozas);
    }
    if (p.Csalad1() && utan != 0 && O.ElozoMegszuntetes) {
        lista(L("Előző táska megszüntetése"));
        try {
            // Only marks the old job bag as deleted. The savepoint keeps a failure from spoiling
            // the copy: the user gets a message and the rest goes on.
            TPgTransaction sp(Tr, TPgNesting::Savepoint);
            Exec(L("update taska set torolt=true where szam=:szam"), {L("szam")}, {RegiSzam});
            sp.Commit();
        } catch (const Exception&) {
            Uzenetek << Ford(L("Nem sikerült megszüntetni az előző táskát!"));
        }
    }
    lista(L("Verzió másolás."));
    if (VerzioMasolas) {
        // An old job bag without a munka gives no positive code here, and the copy is then made
        // without a version.
        const int elso = TervixCommonTools::TaskaElsoMunka(RegiSzam);
        if (elso > 0)
            GetGyekData()->VerzioMasolas(elso, -1, uj, -1, false);
    }
    T->Post();
}

// Does the checks, questions and the dialog before any copying, so false means that nothing was
// copied. With RejtettTaskaszam the number is fixed by the caller and the dialog is used only for
// the options. Elore presets those options as "key=value" texts.
bool TaskaMasolasElokeszites(int RegiSzam, TMasolasOpciok& O, const QStringList& Elore,
                             const QString& RejtettTaskaszam)
{
    Naploz(L("Táska ellenőrzése: ") + QString::number(RegiSzam));
    TQ regi = TaskaRekord(RegiSzam);
    if (regi->IsEmpty()) {
        Naploz(L("Nincs ilyen."));
        TervixErrorMessage(Ford(L("A táska nem található!")));
        return false;
    }
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.AjanlatArErvenyesseg() && Fd(regi.get(), "ajanlat")->AsInteger() > 0) {
        TQ a = Lekerdezes(L("select a_thermoarervenyes from ajanlat where szam=:szam"), {L("szam")},
                          {Fd(regi.get(), "ajanlat")->AsInteger()});
        // The last valid day still counts as valid: with the 10th as the date, the question comes
        // from the 11th on. A missing quote or an empty date asks nothing.
        if (!a->IsEmpty() && !Fd(a.get(), "a_thermoarervenyes")->IsNull() &&
            QDate::currentDate() > DateTimeToQDate(Fd(a.get(), "a_thermoarervenyes")->AsDateTime()) &&
            !TervixQuestion(L("Az eredeti ajánlat érvényessége lejár! Így is lemásolja a táskát?")))
            return false;
    }
    Naploz(L("Előző táska keresése."));
    const QString regiTaskaszam = Fd(regi.get(), "taskaszam")->AsString();
    {
        // Only copies with utan 1 or 2 count as reprints. The rows are in szam order, so Last
        // gives the reprint with the highest internal number, and that one is named in the
        // question.
        TQ u = Lekerdezes(L("select taskaszam from taska where utan in (1,2) and cast(utannyomas as varchar(15))=:t "
                            "order by szam"),
                          {L("t")}, {regiTaskaszam});
        Naploz(L("Rekordszám: ") + QString::number(u->RecordCount()));
        if (!u->IsEmpty()) {
            Naploz(L("Van ilyen, végére állás + kérdés."));
            u->Last();
            if (!TervixQuestion(Ford(L("Erről a táskáról már készült utánnyomás")) + L(": ") +
                                Fd(u.get(), "taskaszam")->AsString() + L(". ") + Ford(L("Folytatja?"))))
                return false;
        }
    }
    Naploz(L("Problémák megmutatása."));
    Problemak::TaskaProblemakMegjelenitese(RegiSzam, false);
    Naploz(L("Új táska ablak megjelenítése."));
    TUjTaskaForm* d = RejtettTaskaszam.isEmpty() ? UjTaska::UjTaska_Szam_Bekeres()
                                                 : UjTaska::UjTaska_Masolas_Sajat_Szammal(RejtettTaskaszam);
    if (RejtettTaskaszam.isEmpty())
        d->SetRejtettSzam(false);
    d->lcMasolas->show();
    if (!Elore.isEmpty()) {
        QMap<QString, QString> e;
        for (const QString& s : Elore) {
            const int i = s.indexOf(u'=');
            // Only the first equals sign splits: "tipus=1" gives the key "tipus" and the value
            // "1". A text without one gives a key with an empty value, which leaves its box
            // unticked.
            e[(i < 0 ? s : s.left(i)).trimmed()] = i < 0 ? QString() : s.mid(i + 1);
        }
        if (e.contains(L("tipus")))
            d->UtanCombo->setCurrentIndex(e.value(L("tipus")).toInt());
        const std::pair<const char*, QCheckBox*> kulcsok[] = {
            {"diszpo", d->cbDiszpomasol},      {"fajl", d->cbFajlmasol},          {"szamlamemo", d->cbSzamlamemomasol},
            {"egysegar", d->cbEgysegarmasol},   {"cikkszam", d->cbCikkszamMasol},  {"rendszam", d->cbRendszamMasol},
            {"szamlaegyeb", d->cbEgyebSzamlara}, {"ajanlatszam", d->cbAjnalatszamMasol}, {"tobblet", d->cbTobblet},
            {"taskacikk", d->cbTaskacikk},      {"raklapozas", d->cbRaklapozasmasol}, {"datumok", d->cbDatumok}};
        // Every box in the list is set, so a key that isn't given unticks its box. What counts is
        // that the value isn't empty: "fajl=1" ticks the box, and so does "fajl=0".
        for (const auto& [k, cb] : kulcsok)
            cb->setChecked(!e.value(L(k)).isEmpty());
    }
    const bool ok = d->ShowModal() == mrOk;
    // The shared dialog goes back to showing its number for the next use.
    const QString szam = d->Szam->text().trimmed();
    if (!RejtettTaskaszam.isEmpty())
        d->SetRejtettSzam(false);
    if (!ok)
        return false;
    // The options are read only after the dialog was accepted, and the number is then overwritten
    // with the one fixed by the caller or read above. MasolasKerdesek comes last, so a cancelled
    // dialog asks nothing more and the answers fit the final Utan.
    O = MasolasOpciokAblakbol();
    O.Taskaszam = RejtettTaskaszam.isEmpty() ? szam : RejtettTaskaszam;
    MasolasKerdesek(RegiSzam, O);
    return true;
}

// Makes the empty job bag and fills it from the old one within the caller's transaction, without a
// commit or a window. It returns the new internal number, or 0 if the empty job bag couldn't be
// made. A taken number is reported through Foglalt; if the caller passes null there, it is thrown
// as an exception instead. A missing old job bag always throws.
int TaskaMasolasAblakNelkul(TPgTransaction& Tr, int RegiSzam, const TMasolasOpciok& O, int Partner, QStringList& Naplo,
                            QStringList& Uzenetek, bool* Foglalt)
{
    const auto lista = [&Naplo](const QString& s) {
        Naploz(s);
        Naplo << s;
    };
    if (Foglalt)
        *Foglalt = false;
    TQ regi = TaskaRekord(RegiSzam);
    if (regi->IsEmpty())
        throw Exception(Ford(L("A táska nem található!")));
    TervixCommonTools::TaskaDataReset();
    lista(L("Táska másolási funkció kezdete."));
    lista(L("Új táskaszám: ") + O.Taskaszam);
    lista(L("Régi kód: ") + QString::number(RegiSzam));
    lista(L("Üres táska létrehozása."));
    bool foglalt = false;
    if (!GetGyekData()->UresTaskaLetrehozasa(O.Taskaszam, Partner ? Partner : Fd(regi.get(), "partner")->AsInteger(),
                                             Fd(regi.get(), "kateg")->AsInteger(), &foglalt)) {
        if (Foglalt)
            *Foglalt = foglalt;
        else if (foglalt)
            throw Exception(Ford(L("Létező szám!")) + L(" ") + O.Taskaszam);
        return 0;
    }
    const int uj = UjSzamLekerdezes(O.Taskaszam);
    lista(L("Új táska kódja: ") + QString::number(uj));
    lista(L("Új táska előkészítése."));
    lista(L("Új táska megnyitása."));
    TQ t = TaskaRekord(uj);
    TaskaRekordMasolas(Tr, t.get(), RegiSzam, Naplo, true, O, Uzenetek);
    // The record copy writes the old partner over the one given at creation, so the wanted partner
    // is set again at the end. A Partner of 0 keeps the old one and needs no update.
    if (Partner)
        Exec(L("update taska set partner=:p where szam=:szam"), {L("p"), L("szam")}, {Partner, uj});
    return uj;
}

// The full copy with windows: preparation, the copy in one transaction, then loading it into the
// editor, with calculation and opening if NyitasEsSzamolas is set. Visszahivas gets the new row
// before the commit, so it can still change it, and an exception from it undoes the copy.
bool TaskaMasolas(int RegiSzam, int& UjSzam, bool NyitasEsSzamolas,
                  const std::function<void(TDataSet* UjTaska)>& Visszahivas, int Partner, const QStringList& Elore)
{
    Naploz(L("Új táska másolás funkció kezdete."));
    TaskaSzerkesztoLetrehozas();
    TTaskaForm* f = TaskaForm();
    QStringList naplo;
    const auto lista = [&naplo](const QString& s) {
        Naploz(s);
        naplo << s;
    };
    Naploz(L("Táska adatok alapállapot."));
    TervixCommonTools::TaskaDataReset();
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    TMasolasOpciok o;
    if (!TaskaMasolasElokeszites(RegiSzam, o, Elore))
        return false;
    TUjTaskaForm* d = UjTaska::UjTaskaAblak();
    QString ujTaskaszam;
    int uj = 0;
    bool sikeres = false;
    QStringList uzenetek;
    // Runs again only if the number turned out to be taken. The flag starts as true just to enter
    // the loop, and every round has its own transaction and an empty message list.
    for (bool foglalt = true; foglalt;) {
        ujTaskaszam = o.Taskaszam;
        foglalt = false;
        // The whole copy or nothing: one transaction.
        TPgTransaction tr(DefaultPgConnection());
        try {
            uzenetek.clear();
            uj = TaskaMasolasAblakNelkul(tr, RegiSzam, o, Partner, naplo, uzenetek, &foglalt);
            if (uj <= 0) {
                if (!foglalt)
                    return false;
                // Taken by another workstation since the dialog's test: the
                // dialog again, with the next proposal.
                tr.Rollback();
                // The transaction was ended first, so none stays open while the user sits at the
                // dialog.
                Naploz(L("A táskaszám közben foglalt lett: ") + ujTaskaszam);
                TervixShowMessage(Ford(L("Létező szám!")) + L(" ") + Ford(L("Új számot ajánlunk fel.")));
                d->FixSzam = false;
                d->lcMasolas->show();
                if (d->ShowModal() != mrOk)
                    return false;
                // Reading the dialog again doesn't fill the two answers given to MasolasKerdesek,
                // so they are carried over from the previous options instead of asking twice.
                const TMasolasOpciok elozo = o;
                o = MasolasOpciokAblakbol();
                o.Minta = elozo.Minta;
                o.ElozoMegszuntetes = elozo.ElozoMegszuntetes;
                continue;
            }
            if (Visszahivas) {
                TQ t = TaskaRekord(uj);
                Visszahivas(t.get());
            }
            lista(L("Erőforrások zárása."));
            tr.Commit();
            sikeres = true;
        } catch (const std::exception& e) {
            // The messages collected so far describe a copy that no longer exists, so they are
            // dropped along with the transaction. The user sees the error and the step log, whose
            // last line shows how far the copy got.
            tr.Rollback();
            uzenetek.clear();
            const QString uzenet = QString::fromUtf8(e.what());
            NaplozHiba(uzenet);
            TervixErrorMessage(L("Hiba:\r\n") + L("A táska másolás során hiba lépett fel.\rA hibaüzenet az alábbi:\r") +
                               uzenet + L("\r\r") + L("A napló:\r") + QString(40, u'=') + L("\r") + naplo.join(L("\r")));
        }
    }
    // Shown only now, so no transaction waits for the user to close the windows.
    for (const QString& u : uzenetek)
        TervixShowMessage(u);
    Naploz(L("Másolás vége."));
    if (!sikeres) {
        Naploz(L("Új táska másolás funkció vége."));
        return false;
    }
    // The committed copy goes into the editor, which takes its lock.
    lista(L("Táska visszatöltése."));
    if (!f->GetTaska(ujTaskaszam))
        return false;
    const int elso = TervixCommonTools::TaskaElsoMunka(uj);
    if (NyitasEsSzamolas && !p.Csalad1() && !Fd(f->Taska, "egyszerumod")->AsBoolean()) {
        lista(L("Munka módosítása."));
        Munka::MunkaModositas(elso, ujTaskaszam + L(". ") + Fd(f->Taska, "cim")->AsString(), mfmTaska, f->Taska);
    }
    if (NyitasEsSzamolas && elso > 0) {
        lista(L("Számolás..."));
        GetGyekData()->Szamol(elso);
        lista(L("Munka újranyitás."));
        // The calculation works on the munka by its code, so the editor's open datasets must be
        // read again to show the new figures: first the munka, then its tags.
        f->Munka->Close();
        f->Munka->Open();
        lista(L("Tag újranyitás."));
        f->TaskaTag->Close();
        f->TaskaTag->Open();
        lista(L("Kész."));
    }
    lista(L("Új táska ID: ") + QString::number(uj));
    lista(L("Mentés nyomtatás naplóba."));
    {
        QString hiba;
        TaskaNyomtatasNaplozas(uj, ujTaskaszam, hiba);
    }
    UjSzam = uj;
    if (NyitasEsSzamolas) {
        Naploz(L("Nyitással. Látható: ") + IgenNem(f->isVisible()));
        // An editor that is already on screen only goes into edit state. Otherwise the modal
        // window opens here and the code goes on after it closes, so the closing steps below then
        // apply to it.
        if (f->isVisible()) {
            Naploz(L("Szerkesztés."));
            if (f->Taska->State() == dsBrowse)
                f->Taska->Edit();
        } else {
            Naploz(L("Az ablak nem látható, meg kell nyitni."));
            TaskaSzerkesztoMegnyitas2();
        }
    }
    // The editor shown around the copy keeps the lock of the job bag it
    // shows; otherwise the copy's lock ends here.
    if (!f->isVisible()) {
        Naploz(L("Zárolás feloldása."));
        // Unsaved changes are dropped first, then the dependent tables and the job bag are closed.
        // The lock goes last, so nobody else gets the job bag while it is still open here.
        if (f->Taska->Active() && f->Taska->State() != dsBrowse)
            f->Taska->Cancel();
        f->TablakBezarasa();
        f->Taska->Close();
        f->ZarFeloldas();
    }
    Naploz(L("Új táska másolás funkció vége."));
    return true;
}

// Passes the job bag to the archiving hook. True also covers the cases with nothing to do: the
// deleted flag is set or no hook is installed. An Exception from the hook doesn't get out; it
// becomes false with its message in HibaSzoveg.
bool TaskaNyomtatasNaplozas(int Szam, const QString& Taskaszam, QString& HibaSzoveg)
{
    HibaSzoveg.clear();
    Naploz(L("Táska mentés nyomtatás naplóba. Törlés volt: ") + IgenNem(TaskaToroltJelzo));
    if (TaskaToroltJelzo) {
        Naploz(L(" - nem kell menteni."));
        return true;
    }
    if (!JobSheetsHooks.TaskaKepArchivalasProc) {
        Naploz(L(" - nincs táskalap archiválás."));
        return true;
    }
    bool ok = false;
    try {
        ok = JobSheetsHooks.TaskaKepArchivalasProc(Szam, Taskaszam, HibaSzoveg);
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        HibaSzoveg = e.Message();
    }
    Naploz(L("Sikeres: ") + IgenNem(ok));
    // The explanation goes before whatever text the hook or the exception left, so a failure gives
    // a non-empty message even if the hook supplied none.
    if (!ok)
        HibaSzoveg = L("Táska nyomtatási kép mentési hiba. A hibaüzenet:\r") + HibaSzoveg;
    return ok;
}

}  // namespace Taska
