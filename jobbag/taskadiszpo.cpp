/*
 * Creates, copies, closes, deletes and prints the dispatch instructions of a job bag, the rows of
 * table szallit. Creation and printing go through the functions assigned in DispatchHooks, and an
 * unassigned one makes them do nothing. Closing and reopening the list is one toggle that keeps
 * the rows' szerkesztes and the job bag's lezartdiszpo and diszpoverzio in step. The row functions
 * work on the caller's open data set, and a row marked ok is refused for change, delivery and
 * deletion.
 */
#include "jobbag/taskadiszpo.h"

#include "base/kxdstools.h"
#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "jobbag/taskafolyamat.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <cmath>
#include <memory>
#include "hooks/dispatchhooks.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace DiszpoSzolgaltatas {

}  // namespace DiszpoSzolgaltatas

namespace TaskaDiszpo {

namespace {

using TervixRovid::CR;

using TervixRovid::Tr;

using TervixRovid::F;

// The program's own Exception carries its text as a QString, taken directly; for other exceptions
// what() is read as UTF-8.
QString Hiba(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

// The order matters: a null pointer stops the test before Active, and a closed data set before
// IsEmpty.
bool VanAktualisSor(TDataSet* D) { return D && D->Active() && !D->IsEmpty(); }

}  // namespace

int UjDiszpoTaskahoz(int Szam, int Mod, double APld, double MunkaPld, int Forras)
{
    Naploz(QStringLiteral("Új diszpó táskához kezdete."));
    // A quantity below 1 counts as not given: with MunkaPld 5000, APld 0 gives 5000 and APld 200
    // stays 200.
    const double pld = APld < 1 ? MunkaPld : APld;
    Naploz(QStringLiteral("Diszpó létrehozás."));
    int uj = 0;
    // The key is set back to 0 because the function may have written it before returning false, so
    // a caller can rely on 0 meaning that nothing was created.
    if (!DispatchHooks.DiszpoFelvitel || !DispatchHooks.DiszpoFelvitel(Szam, Mod, uj, Forras, pld))
        uj = 0;
    Naploz(QStringLiteral("Új diszpó táskához vége."));
    return uj;
}

namespace {

// Copies the rows of job bag Regi to Uj in key order and returns how many were written. Rows of
// tipus 3 are left out unless AAlvotis asks for them. The rows are written all or none, since the
// commit comes only after the last one.
int SorokMasolasa(TPgTransaction* Kulso, int Uj, int Regi, bool AAlvotis, bool Raklapozas)
{
    Naploz(QStringLiteral("Diszpó másolás: ") + QString::number(Regi) + QStringLiteral(" -> ") + QString::number(Uj));
    std::unique_ptr<TTervixQuery> forras(
        CreateTervixQuery(nullptr, QStringLiteral("select * from szallit where taskaszam=:regi order by kod")));
    forras->ParamByName(QStringLiteral("regi"))->SetAsInteger(Regi);
    std::unique_ptr<TTervixQuery> cel(CreateTervixQuery(nullptr, QStringLiteral("select * from szallit where false"), true,
                                                        QStringLiteral("kod"), QStringLiteral("szallit_kod_seq")));
    // Midnight of the new day: today, or three days ahead, depending on the profile.
    const TDateTime ma = std::floor(Now()) + (TNyomdaProfil::Aktualis().DiszpoMasolasMaNapra() ? 0 : 3);
    int db = 0;
    // Inside a caller's transaction this is only a savepoint, so the commit below doesn't make the
    // rows permanent; the caller's own commit does. Without one it is a full transaction.
    const auto sajat = Kulso ? std::make_unique<TPgTransaction>(*Kulso, TPgNesting::Savepoint)
                             : std::make_unique<TPgTransaction>(DefaultPgConnection());
    TPgTransaction& tr = *sajat;
    forras->Open();
    cel->Open();
    for (forras->First(); !forras->Eof(); forras->Next()) {
        if (F(forras.get(), "tipus")->AsInteger() == 3 && !AAlvotis)
            continue;
        cel->Append();
        // The resets below have to follow the copy, which would otherwise bring the old values
        // back.
        kxdstools::CopyRecord(forras.get(), cel.get(), QStringLiteral("kod"), false);
        const TDateTime regiDatum = F(forras.get(), "datum")->AsDateTime();
        // The whole part of a TDateTime is the day, the fraction the time. An old 45000.25 (6:00)
        // copied on day 45100 becomes 45103.25, or 45100.25 when the profile copies to today.
        F(cel.get(), "datum")->SetAsDateTime(ma + (regiDatum - std::floor(regiDatum)));
        F(cel.get(), "ok")->SetAsBoolean(false);
        F(cel.get(), "okdb")->SetAsInteger(0);
        F(cel.get(), "pld")->SetAsInteger(0);
        // The copy must not keep pointing at an order or article line of the old job bag.
        F(cel.get(), "rendkod")->SetAsInteger(-1);
        F(cel.get(), "taskacikk")->SetAsInteger(-1);
        F(cel.get(), "szallithato")->SetAsBoolean(false);
        // The copy starts open for editing even if the old list was closed.
        F(cel.get(), "szerkesztes")->SetAsBoolean(true);
        F(cel.get(), "taskaszam")->SetAsInteger(Uj);
        if (!Raklapozas) {
            F(cel.get(), "raklapsor")->SetAsInteger(0);
            F(cel.get(), "alap")->SetAsInteger(0);
            F(cel.get(), "cimke")->SetAsInteger(0);
        }
        cel->Post();
        // Comes after Post because the log entry needs the new row's key.
        TervixCommonTools::AutologBeirasAktUser(7, F(cel.get(), "kod")->AsInteger(), 0);
        ++db;
    }
    tr.Commit();
    return db;
}

}  // namespace

int DiszpoMasolas(int Uj, int Regi, bool AAlvotis, bool Raklapozas)
{
    return SorokMasolasa(nullptr, Uj, Regi, AAlvotis, Raklapozas);
}

// For callers that copy as part of a larger change: if they roll back, the copied rows go too.
int DiszpoMasolas(TPgTransaction& Tr, int Uj, int Regi, bool AAlvotis, bool Raklapozas)
{
    return SorokMasolasa(&Tr, Uj, Regi, AAlvotis, Raklapozas);
}

TListaValtas SzallitasiListaValtas(TDataSet* Taska, TTervixDiszpoData* Diszpo, TDataSet* Todo)
{
    TListaValtas v;
    if (Taska->State() != dsEdit && Taska->State() != dsInsert)
        Taska->Edit();
    const int szam = F(Taska, "szam")->AsInteger();
    const bool voltLezart = F(Taska, "lezartdiszpo")->AsBoolean();
    // szerkesztes takes the old closed state, which is the new open state: a list that was closed
    // gives its rows true and becomes editable.
    TervixQuery::ExecSQLParams(QStringLiteral("update szallit set szerkesztes=:sz where szallit.taskaszam=:szam"),
                               {QStringLiteral("sz"), QStringLiteral("szam")}, {voltLezart, szam});
    // The update went past the data set, so it is reopened to show the new szerkesztes values.
    if (Diszpo && Diszpo->Active()) {
        Diszpo->Close();
        Diszpo->Open();
    }
    v.Lezart = !voltLezart;
    F(Taska, "lezartdiszpo")->SetAsBoolean(v.Lezart);
    v.Verzio = F(Taska, "diszpoverzio")->AsInteger();

    TervixCommonTools::TAutoUzenetRekord r;
    // Filled before the branch because both the optional message and the automatic one use its
    // TaskaCim.
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, szam);
    if (v.Lezart) {
        if (Todo)
            v.TodoValtozott = TodoLezaras::TaskaTodoLezarasa(Todo, szam, 3, false,
                                                             QStringLiteral("Lezárja a Szállítási lista feladatot?"), true)
                              == 1;
        // Only closing raises the version. Starting from 0, the first closing gives 1, reopening
        // keeps 1 and the next closing gives 2.
        v.Verzio += 1;
        F(Taska, "diszpoverzio")->SetAsInteger(v.Verzio);
        TaskaFolyamat::AddNaplo(szam, QStringLiteral("Diszpo lezárva, verzió") + QStringLiteral(": ") + QString::number(v.Verzio),
                                Tr(QStringLiteral("Időpont")) + QStringLiteral(": ")
                                    + FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn"), Now()) + CR
                                    + Tr(QStringLiteral("Felhasználó")) + QStringLiteral(": ")
                                    + TervixCommonTools::CurUserData.nev);
        if (GlobalOpcioTabla()->ReadBool(QStringLiteral("adm.diszpolezarasuzenettel"), false)) {
            KommunikacioSzolgaltatas::TUjUzenetParameterek p;
            // Version 1 announces a closed list; a later version means a list already announced
            // has changed, and that message is marked urgent.
            p.Szoveg = v.Verzio == 1 ? r.TaskaCim + QStringLiteral(" >>> diszpo lista lezárva")
                                     : r.TaskaCim + QStringLiteral(" >>> diszpo változott, verziószám: ")
                                           + QString::number(v.Verzio);
            p.Surgos = v.Verzio != 1;
            p.UzenetTipus = QStringLiteral("TSK");
            p.Taskaszam = F(Taska, "taskaszam")->AsString();
            KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
        }
    }
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    r.Esemeny = v.Lezart ? 7 : 8;
    r.Uzenetszoveg = (v.Lezart ? QStringLiteral("A szállítási utasítás lezárva.")
                               : QStringLiteral("A szállítási utasítás szerkesztésre megnyitva!"))
                     + QStringLiteral("\r\r") + QStringLiteral("Táska: ") + r.TaskaCim + CR
                     + QStringLiteral("Diszpo verzió: ") + QString::number(v.Verzio);
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    return v;
}

// The caption names what a click will do, so it is the opposite of the present state; both flags
// are true only while the list is open.
TGombAllapot SzallitasGombok(bool Lezart)
{
    return {Tr(Lezart ? QStringLiteral("Szállítási lista szerkesztése") : QStringLiteral("Szállítási lista lezárása")),
            !Lezart, !Lezart};
}

// ok is tested first, so a finished row is grey even when it is also deliverable. Green needs a
// data row, so other grid rows stay uncoloured.
TSorSzin DiszpoSorSzin(bool Adatsor, bool Szallithato, bool Ok)
{
    if (Ok)
        return szSzurke;
    return Adatsor && Szallithato ? szZold : szNincs;
}

// One question covers all the keys. The first pass picks the rows that may go and tells the user
// about the refused ones, the second deletes the picked ones together. With keys 11, 12 and 13,
// where 12 is ok and 13 has pallets, only 11 is deleted and the result is 1.
int DiszpoSorokTorlese(TDataSet* Diszpo, const QList<int>& Kodok, int Szam)
{
    if (!VanAktualisSor(Diszpo) || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a diszposort?")))
        return 0;
    QList<int> torlendo;
    {
        const TDisableControls tiltas(Diszpo);
        // Locate moves the caller's current row, so its key is kept and restored after the loop.
        const QVariant hely = F(Diszpo, "kod")->AsVariant();
        for (int kod : Kodok) {
            if (!Diszpo->Locate(QStringLiteral("kod"), kod))
                continue;
            if (F(Diszpo, "ok")->AsBoolean()) {
                frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Lezárt tétel, nem törölhető!"));
                continue;
            }
            if (TervixQuery::SQLHasRows(QStringLiteral("select kod from palettak where diszpokod=:kod"),
                                        {QStringLiteral("kod")}, {kod})) {
                frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A diszpóhoz raklapok tartoznak, nem törölhető!"));
                continue;
            }
            torlendo << kod;
        }
        Diszpo->Locate(QStringLiteral("kod"), hely);
    }

    int db = 0;
    if (!torlendo.isEmpty()) {
        TPgTransaction tr(DefaultPgConnection());
        try {
            for (int kod : torlendo) {
                // The history has to be logged while the row still exists, and in the same
                // transaction, ahead of its delete.
                TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("szallit"), QStringLiteral("kod"), kod,
                                                          TervixCommonTools::AktUserKod, true, Szam);
                db += TervixQuery::ExecSQLParams(QStringLiteral("delete from szallit where kod=:kod"),
                                                 {QStringLiteral("kod")}, {kod});
            }
            tr.Commit();
        } catch (const std::exception& e) {
            // The count may already include deletes that the rollback undoes.
            db = 0;
            // A failing rollback is swallowed so that the user sees the error that caused it.
            try {
                tr.Rollback();
            } catch (const std::exception&) {
            }
            NaplozHiba(QStringLiteral("Diszpó sor törlési hiba: ") + Hiba(e));
            frmTervixMsgDialog::TervixErrorMessage(Hiba(e));
        }
    }
    // Runs also when nothing was deleted or the deletion failed, so the grid shows the table's
    // real state.
    TervixUtils::FrissitesKulcsPozicioval(Diszpo, QStringLiteral("kod"));
    return db;
}

// Without a current row the answer is false with no message; only an ok row is explained to the
// user.
bool DiszpoModosithato(TDataSet* Diszpo)
{
    if (!VanAktualisSor(Diszpo))
        return false;
    if (F(Diszpo, "ok")->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Lezárt diszpó, nem módosítható!"));
        return false;
    }
    return true;
}

bool DiszpoSzallithato(TDataSet* Diszpo)
{
    if (!VanAktualisSor(Diszpo))
        return false;
    if (F(Diszpo, "ok")->AsBoolean()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Lezárt diszpó sor!"));
        return false;
    }
    return true;
}

// Needs a current row, as it doesn't check for one. With pld 500 and okdb 200 it gives 300, and it
// turns negative when okdb exceeds pld.
double DiszpoHatralevoPld(TDataSet* Diszpo)
{
    return F(Diszpo, "pld")->AsFloat() - F(Diszpo, "okdb")->AsFloat();
}

void DiszpoNyomtatas(int Szam)
{
    Naploz(QStringLiteral("Táska diszpó nyomtatás kezdete."));
    // Without the question assigned the mode is 0, and nothing is previewed or printed.
    const int mod = DispatchHooks.NyomtatasiModKerdes ? DispatchHooks.NyomtatasiModKerdes() : 0;
    // 1 previews, 2 prints (the dispatch's print-mode question).
    if ((mod == 1 || mod == 2) && DispatchHooks.TaskaDiszpoNyomtatas)
        DispatchHooks.TaskaDiszpoNyomtatas(Szam, mod == 2);
    Naploz(QStringLiteral("Táska diszpó nyomtatás vége."));
}

}  // namespace TaskaDiszpo
