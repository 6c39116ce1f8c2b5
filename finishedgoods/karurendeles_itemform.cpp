// The user transitions of a finished-goods customer order.

#include "finishedgoods/karurendeles_itemform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <functional>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using keszarubelso::VegrehajtNevesitett;
using TervixNaplo::NaplozFmt;

namespace karurendeles_itemform {

namespace {

// Moves a customer order's head record from one status to another, with each public transition
// described as a TAtmenet and carried out by Vegrehajtas. That function checks the user's right,
// tests the state, asks its question if there is one, then repeats the test under a row lock
// before writing. Head, history, lines and the DiszpoSync step share one transaction, committed
// last. A transition returns true after the commit and false when the right is missing or the
// question is dismissed; a refused state or a missing order raises an exception.
enum class TKerdes { Nincs, Megjegyzes, IgenNem };

// Filled by position in the transitions below, so a new or reordered field means changing every
// initializer.
struct TAtmenet {
    // Becomes part of a format string in the log call, so it must not contain a percent sign.
    const char* Nev;
    int Jog;
    // The message of a refused state, empty when the state allows the transition.
    std::function<QString(int Statusz)> Ellenorzes;
    TKerdes Kerdes;
    QString KerdesSzoveg;
    int UjStatusz;
    // The head's audit columns, set by a fixed SQL text.
    QString Audit;
    // The lines below this state are lifted to it; 0 leaves them.
    int SorStatusz;
};

// Decides two things below: whether approval requires at least status 8, and whether withdrawing
// approval returns to 8 or to 5.
bool KiadasiCsoport() { return TNyomdaProfil::Aktualis().Csalad1(); }

// With aZarolva the row stays locked until the surrounding transaction ends, so that form belongs
// inside one. An unknown aKod raises an exception instead of yielding a status.
int Allapot(int aKod, bool aZarolva)
{
    auto q = Nyit(aZarolva ? L("select statusz from karurendelfej where kod=:kod for update")
                           : L("select statusz from karurendelfej where kod=:kod"),
                  {{"kod", aKod}});
    if (q->Eof())
        throw Exception(QStringLiteral("A keresett bejegyzés nem található (%1)").arg(aKod));
    return q->Fields()[0]->AsInteger();
}

bool Vegrehajtas(const TAtmenet& A, int aKod, QWidget* aOwner)
{
    if (!GuiDatamodule::JogEllenorzes(A.Jog)) {
        frmTervixMsgDialog::TervixShowMessage(L("Önnek nincs joga ehhez a művelethez!"), -1, aOwner);
        return false;
    }
    NaplozFmt(QString::fromLatin1(A.Nev) + QStringLiteral("(%d)"), {aKod});
    TWaitCursor homokora;
    const int autokod = KaruRendeles_DiszpoAuto(aKod);
    // A first test without a lock, so a refused order is reported before the user is asked
    // anything.
    QString hiba = A.Ellenorzes(Allapot(aKod, false));
    if (!hiba.isEmpty())
        throw Exception(hiba);
    QString megjegyzes;
    if (A.Kerdes == TKerdes::Megjegyzes) {
        if (!frmGetValue::GetStringValue(L("Ügyfél visszajelzés rögzítése az ajánlat elfogadásáról"),
                                         L("Megjegyzés:"), megjegyzes, 100, false, true))
            return false;
        megjegyzes = megjegyzes.trimmed();
    } else if (A.Kerdes == TKerdes::IgenNem && !frmTervixMsgDialog::TervixQuestion(A.KerdesSzoveg, -1, aOwner))
        return false;
    // Opened after the dialogs, so no row lock is held while a user thinks.
    TPgTransaction tr(Kapcsolat());
    // The state again under the row's lock: another workstation may have
    // moved the order while the question was open.
    hiba = A.Ellenorzes(Allapot(aKod, true));
    if (!hiba.isEmpty())
        throw Exception(hiba);
    // Audit is pasted into the statement, so it must remain fixed text from this code; the user's
    // remark travels as a parameter.
    VegrehajtNevesitett(QStringLiteral("update karurendelfej set statusz=:statusz, ") + A.Audit + QStringLiteral(" where kod=:kod"),
              {{"statusz", A.UjStatusz},
               {"user", TervixCommonTools::AktUserKod},
               {"megj", megjegyzes},
               {"kod", aKod}});
    // The highest history key before logging, 0 if the order has none. If it is 41 here, the check
    // after logging needs 42 or more; finding 41 again raises an exception before the commit.
    const int elotte = Ertek(L("select coalesce(max(_kod), 0) from tervix_history where tablanev='karurendelfej'"
                               " and tablakod=:kod"),
                             {{"kod", aKod}})
                           .toInt();
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("karurendelfej"), QStringLiteral("kod"), aKod,
                                              TervixCommonTools::AktUserKod, false, 0);
    if (Ertek(L("select coalesce(max(_kod), 0) from tervix_history where tablanev='karurendelfej' and tablakod=:kod"),
              {{"kod", aKod}})
            .toInt() <= elotte)
        throw Exception(L("A rendelés előzményét nem sikerült rögzíteni!"));
    // Lines are raised, never lowered: with 10, lines at 5 and 8 become 10 while one at 12 stays.
    // Both withdrawals pass 0, so their lines keep their status.
    if (A.SorStatusz > 0)
        Vegrehajt(L("update karurendeltet set statusz = :statusz where (statusz<:statusz) and (rendelfej=:kod)"),
                  {{"statusz", A.SorStatusz}, {"kod", aKod}});
    keszarudatamodule::DiszpoSync(tr, aKod, autokod);
    tr.Commit();
    return true;
}

// An empty result means the transition is allowed, which is how Vegrehajtas reads it.
QString Ha(bool aFeltetel, const char* aUzenet) { return aFeltetel ? L(aUzenet) : QString(); }

}  // namespace

int KaruRendeles_DiszpoAuto(int aKod)
{
    return Ertek(L("select autokod from szallit where (adattipus=10) and (taskaszam=:kod)"), {{"kod", aKod}}).toInt();
}

// Accepts exactly status 2 and moves the head to 5. The remark typed by the user is stored in
// x_ugyfel_comm.
bool KaruRendeles_UgyfelElfogadta(int aKod, QWidget* aOwner)
{
    return Vegrehajtas({"KaruRendeles_UgyfelElfogadta", 1820,
                        [](int s) { return Ha(s != 2, "Ez a megrendelés nem ajánlat státuszú!"); }, TKerdes::Megjegyzes,
                        QString(), 5,
                        QStringLiteral("x_ugyfel_user=:user, x_ugyfel_date=localtimestamp, x_ugyfel_comm=:megj"), 5},
                       aKod, aOwner);
}

bool KaruRendeles_Engedelyezes(int aKod, QWidget* aOwner)
{
    return Vegrehajtas({"KaruRendeles_Engedelyezes", 1830,
                        [](int s) { return Ha(s > 7, "Ez a megrendelés már engedélyezett státuszú!"); }, TKerdes::Nincs,
                        QString(), 8, QStringLiteral("x_vld_user=:user, x_vld_date=localtimestamp"), 8},
                       aKod, aOwner);
}

// Status 9 still passes and 10 is refused. The head returns to 5, the x_vld columns are emptied,
// and the withdrawing user is recorded in x_mod_user.
bool KaruRendeles_EngedelyezesVisszavonas(int aKod, QWidget* aOwner)
{
    return Vegrehajtas({"KaruRendeles_EngedelyezesVisszavonas", 1830,
                        [](int s) { return Ha(s > 9, "Ez a megrendelés már jóváhagyott státuszú!"); },
                        TKerdes::IgenNem, L("Biztosan visszavonja az engedélyt?"), 5,
                        QStringLiteral("x_vld_user=null, x_vld_date=null, x_mod_user=:user, x_mod_date=localtimestamp"),
                        0},
                       aKod, aOwner);
}

bool KaruRendeles_Jovahagyas(int aKod, QWidget* aOwner)
{
    return Vegrehajtas({"KaruRendeles_Jovahagyas", 1831,
                        [](int s) {
                            // Where KiadasiCsoport holds, just 8 and 9 can be approved; elsewhere
                            // any status up to 9 can, so an order at 5 may skip the permission
                            // step.
                            if (KiadasiCsoport() && s < 8)
                                return L("Ez a megrendelés még nincs engedélyezve!");
                            return Ha(s > 9, "Ez a megrendelés már jóváhagyott státuszú!");
                        },
                        TKerdes::Nincs, QString(), 10, QStringLiteral("x_cnf_user=:user, x_cnf_date=localtimestamp"),
                        10},
                       aKod, aOwner);
}

// Status 10 passes and 11 is refused, since work on the order has then begun.
bool KaruRendeles_JovahagyasVisszavonas(int aKod, QWidget* aOwner)
{
    return Vegrehajtas({"KaruRendeles_JovahagyasVisszavonas", 1831,
                        [](int s) { return Ha(s > 10, "Ez a megrendelés már folyamatban van!"); }, TKerdes::IgenNem,
                        L("Biztosan visszavonja a jóváhagyást?"), KiadasiCsoport() ? 8 : 5,
                        QStringLiteral("x_cnf_user=null, x_cnf_date=null, x_mod_user=:user, x_mod_date=localtimestamp"),
                        0},
                       aKod, aOwner);
}

}  // namespace karurendeles_itemform
