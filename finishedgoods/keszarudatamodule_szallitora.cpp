// The delivery from a customer order: every check and question first,
// read-only, then the high-bay list removals, the picking splits, the note
// and the closing of its finished lines in one transaction.

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"
#include "finishedgoods/keszarukomissio.h"

#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcsomagkodok.h"

#include <QStringList>

namespace keszarudatamodule {

namespace {

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

constexpr int CSzallitasEngedely = 9;   // the to-do "Szállítás engedély"
constexpr int CKaruCsomagElem = 3;      // a finished-goods package on the high-bay lists

// Only the states 0, 1 and 2 hold a delivery back. A negative state or one from 3 up lets it pass.
bool Nyitott(int aAllapot)
{
    return aAllapot >= 0 && aAllapot <= 2;
}

bool Csalad5012()
{
    return TNyomdaProfil::Aktualis().Csalad5012();
}

bool Kerdes(const QString& aSzoveg)
{
    return frmTervixMsgDialog::TervixQuestion(aSzoveg);
}

}  // namespace

// Collects into v what SzallitoraKeszites will carry out, without changing any row. False means
// that the user answered no or that a message has already been shown; the hard stops throw
// instead. In both cases v may be half filled, so a plan may be used only after true.
bool SzallitoraEllenorzes(int aRendelfej, TSzallitoraTerv& v)
{
    // A plan object used before must not bring along the packages of an earlier order.
    v = {};
    // One row comes back for each active allocation, so a package that serves two order lines
    // appears twice; the contains test keeps its first place. Allocations on packages 7, 9, 7 give
    // the list 7, 9. Lines with status 30, which SzallitoraKeszites sets on finished lines, are
    // left out.
    for (auto q = Nyit(L("select cs.kod as csomagkod from karurendeltet rt join karucikk c on c.kod=rt.cikk join"
                         " karukiutalasnaplo kn on (kn.rendeltet=rt.kod)and(kn.aktiv=1) join karucsomag cs on"
                         " cs.kod=kn.csomag where (rt.rendelfej=:kod)and(rt.statusz<30)and(rt.kiutalt>0) order by"
                         " kn.kod"),
                       {{"kod", aRendelfej}});
         !q->Eof(); q->Next())
        if (!v.Csomagok.contains(q->Fields()[0]->AsInteger()))
            v.Csomagok << q->Fields()[0]->AsInteger();
    // An order with nothing allocated goes on: the note tells it.
    if (TervixCommonTools::IsAlabontasosKeszlet() && !v.Csomagok.isEmpty()) {
        QString lista;
        // This is a stop and not a question: a package registered inside the high-bay warehouse
        // has to be moved out first, while an entry on a movement list can be deleted during the
        // booking.
        if (Karucsomagok_MagasraktarbanLista(v.Csomagok, lista))
            throw Exception(L("A kiutalt csomagok közül az alábbi(ak) automata raktárban van(nak) nyilvántartva:\r") +
                            lista + L("\rSzállítás előtt ezeket ki kell tárolnia!"));
        // Asks once for the whole order, then picks out the packages that are on the list. True
        // means that the list is clear or the user agreed to the removal. Nothing is deleted here:
        // vLista is worked off inside the transaction of SzallitoraKeszites, so a later no leaves
        // the lists as they were.
        const auto listan = [&v](bool aBetarolas, QVector<int>& vLista, const QString& aSzoveg) {
            if (!Karucsomagok_MozgasTervben(v.Csomagok, aBetarolas))
                return true;
            if (!Kerdes(aSzoveg))
                return false;
            for (int k : v.Csomagok)
                if (Karucsomag_MozgasTervben(k, aBetarolas))
                    vLista << k;
            return true;
        };
        if (!listan(true, v.Betarolasbol,
                    L("A kiutalt csomagok némelyike jelenleg egy automata raktár BETÁROLÁSI listáján szerepel!\r"
                      "Szállítás előtt ezeket el kell távolítania!\rKívánja törölni a betárolási listáról?")))
            return false;
        if (!listan(false, v.Kitarolasbol,
                    L("A kiutalt csomagok némelyike jelenleg egy automata raktár KITÁROLÁSI listáján szerepel!\r"
                      "Szállítás előtt ezeket el kell távolítania!\rKívánja törölni a kitárolási listáról?")))
            return false;
        // One package in status 10 among those collected is enough to stop the whole delivery.
        if (Ertek(L("select count(1) from karucsomag where (statusz=10)and(kod = any(cast(:lista as integer[])))"),
                  {{"lista", IntTomb(v.Csomagok)}})
                .toInt() > 0)
            throw Exception(L("A kiutalt csomagok között ZÁROLT CSOMAG is szerepel!"));
        // Outside the Csalad5012 profile a partly allocated package must be picked by hand
        // beforehand. Inside it the plan only notes that splitting is needed; which packages are
        // split is tested again, one by one, at booking.
        if (KaruCsomagok_ReszbenKiutalva(v.Csomagok)) {
            if (!Csalad5012())
                throw Exception(L("A kiutalt csomagok némelyike még komissiózásra vár!\rSzállítás előtt ezeket meg"
                                  " kell bontania!"));
            v.Bontas = true;
        }
    }
    // A missing price matters only on lines that still have something to deliver. With 100
    // ordered, 60 delivered and 40 waived, 100 > 100 is false and no question comes up.
    if (Ertek(L("select count(1)\r from karurendeltet \r where (rendelfej=:kod)\r   and (coalesce(egyedi_cikk_ar,0)=0)"
                "\r   and (kiutalt>0)\r   and (mennyiseg>(leszallitott+nem_kell_szallitani))"),
              {{"kod", aRendelfej}})
                .toInt() >= 1 &&
        !Kerdes(L("A szállítandó tételek között olyan elem is szerepel, melynek nincs egységára!\rEnnek ellenére"
                  " folytatja?")))
        return false;
    QString proformak;
    // The order of the conditions counts: the proforma query runs only in this profile, and it
    // must fill proformak before the question text is put together.
    if (Csalad5012() && KaruRendelFizetetlenProformak(aRendelfej, proformak) &&
        !Kerdes(L("A megrendeléshez kiegyenlítetlen proforma számla tartozik (") + proformak +
                L(")!\rEnnek ellenére folytatja?")))
        return false;
    // Zero stands for an order without a taska, and the permit lookup is then skipped.
    const int taska = Ertek(L("select coalesce(taska, 0) from karurendelfej where kod=:kod"), {{"kod", aRendelfej}}).toInt();
    if (taska >= 1 && Nyitott(TodoLezaras::TaskaTodoAllapot(taska, CSzallitasEngedely))) {
        frmTervixMsgDialog::TervixErrorMessage(L("FIGYELEM!\rA megrendeléshez tartozó táska beállításai alapján, csak"
                                                 " engedéllyel lehet szállítani!"));
        return false;
    }
    QString tiltott;
    // The permit is also checked for the taska of each package, which need not be that of the
    // order. The blocked packages are gathered first, so the user sees them in one message.
    for (int k : v.Csomagok) {
        try {
            auto q = Nyit(L("select taskaszam, ") + CsomagszamKifejezes(QStringLiteral("csomagszam"), QStringLiteral("kod")) +
                              L(" as csomagszam\r from karucsomag\r where kod=:csomagkod"),
                          {{"csomagkod", k}});
            if (q->Eof())
                continue;
            const int allapot = TodoLezaras::TaskaTodoAllapotTaskaszambol(q->Fields()[0]->AsString(), CSzallitasEngedely);
            if (Nyitott(allapot))
                tiltott += QStringLiteral("%1 [%2]\r").arg(q->Fields()[1]->AsString(), TodoLezaras::TodoAllapotNev(allapot));
        } catch (const Exception& E) {
            // A lookup that throws is logged and the loop goes on with the next package; the
            // failed one adds no line to the message.
            NaplozHiba(L("Csomag ellenőrzése táskaszám alapján: ") + E.Message());
        }
    }
    if (!tiltott.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("FIGYELEM!\rAz alábbi kiutalt csomagokhoz tartozó táska beállításai"
                                                 " alapján, csak engedéllyel lehet szállítani:\r") +
                                               tiltott);
        return false;
    }
    return true;
}

// Books the plan of a check that returned true for the same order, and returns the code of the
// delivery note. Each failure is thrown before Commit is reached, so list removals, splits and
// note stand or fall together.
int SzallitoraKeszites(int aRendelfej, const TSzallitoraTerv& aTerv, int aAutoKod, const TKaruSzallitoAdatok& aAdatok)
{
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    // An empty aProc counts as nothing to do. Only a call that answers false stops the delivery.
    const auto levesz = [](const std::function<bool(int, int, const QString&)>& aProc, int aCsomag, const QString& aLista) {
        if (aProc && !aProc(CKaruCsomagElem, aCsomag, L("Szállítás")))
            throw Exception(QStringLiteral("A(z) %1 csomag nem törölhető a(z) %2 listáról!")
                                .arg(CsomagSzamSzoveg(QString(), aCsomag), aLista));
    };
    TPgTransaction tr(Kapcsolat());
    // The order's head first, before the picking locks packages and stock
    // rows: the lock order of every finished-goods booking.
    Nyit(L("select kod from karurendelfej where kod = :kod for update"), {{"kod", aRendelfej}});
    for (int k : aTerv.Betarolasbol)
        levesz(mr.mrCsomagBetarolasiListabolTorol, k, L("betárolási"));
    for (int k : aTerv.Kitarolasbol)
        levesz(mr.mrCsomagKitarolasiListabolTorol, k, L("kitárolási"));
    if (aTerv.Bontas)
        for (int k : aTerv.Csomagok) {
            // Only a package that holds more than its allocations is split.
            if (!KaruCsomagok_ReszbenKiutalva({k}))
                continue;
            // The codes of the new packages are not needed here. The picking runs nested in tr and
            // undoes only its own work when it fails; the throw is what ends the whole delivery.
            QStringList uj;
            QString hiba;
            if (!KeszaruKomissio::KomissioEsCsomagCimke(tr, k, true, uj, hiba))
                throw Exception(L("Az automatikus komissió során hiba lépett fel:\r") + hiba);
        }
    // The note comes after the splits, because these move the allocations from the parent package
    // to the new ones.
    const int szallfej = KeszaruSzallitoKeszites(tr, aRendelfej, aAdatok);
    // Closes the lines that have nothing left: 100 ordered with 70 delivered and 30 waived goes to
    // status 30, with only 60 delivered it stays open. Without the test for a quantity above zero,
    // an empty line would match as 0 = 0 + 0 and be closed too.
    Vegrehajt(L("update karurendeltet set statusz=30 where (rendelfej=:kod)   and (coalesce(mennyiseg,0)>0)   and"
                " (coalesce(mennyiseg,0) =          (coalesce(leszallitott,0) + coalesce(nem_kell_szallitani,0))"
                "        )"),
              {{"kod", aRendelfej}});
    DiszpoSync(tr, aRendelfej, aAutoKod);
    tr.Commit();
    // Logged after the commit, so the line stands only for a delivery that was saved.
    Naploz(QStringLiteral("Szállítóra (%1): %2").arg(aRendelfej).arg(szallfej));
    return szallfej;
}

}  // namespace keszarudatamodule
