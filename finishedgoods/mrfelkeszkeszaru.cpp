/*
 * Turns semi-finished pallets selected in a high-bay location list into finished-goods packages
 * that stay in the same place. The menu handler gathers the selection into rows, checks them, lets
 * the user pick the target article and passes both to the conversion. Inside one transaction the
 * conversion closes each pallet's records, creates a package with its quantity and location, and
 * adds a line to a shared voucher. The steps for a row are chained by the keys they return, so
 * their order matters. A failure is logged, rolled back and raised again for the handler to show.
 */
#include "finishedgoods/mrfelkeszkeszaru.h"
#include "hooks/dispatchhooks.h"

#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarlistak.h"
#include "ui/frmtervixsqlfuttatas.h"

#include "platform/core/utf8.h"
#include <exception>
#include <initializer_list>
#include <memory>
#include <utility>

using TervixNaplo::NaplozFmt;

namespace MRFelkeszbolKeszaru {

namespace {

using TervixRovid::Nyit;
using TervixRovid::Vegrehajt;

// Gives the first column of the first row, or 0 when there is no row. It also runs "insert ...
// returning kod", where 0 means that nothing was inserted.
int EgeszErtekFK(const QString& aSql, const QVariantMap& aParamok = {})
{
    auto q = Nyit(aSql, aParamok);
    return q->Eof() ? 0 : q->Fields()[0]->AsInteger();
}

// Blank is judged on the trimmed text, but any other value comes back untrimmed: "  " gives "-",
// while " A1 " stays " A1 ".
QString Kotojel(const QString& s)
{
    return s.trimmed().isEmpty() ? L("-") : s;
}

}  // namespace

// Takes the lowest-numbered linked store, then that store's lowest-numbered location. With stores
// 3 and 7 linked it settles on 3, and if 3 has no location the answer is false even when 7 has
// one. Both outputs are written in every case, 0 standing for not found.
bool KapcsoltKeszaruRaktar(int& aRaktar, int& aRakhely)
{
    aRaktar = EgeszErtekFK(L("select kod from karuraktar where mrraktar is not null order by kod limit 1"));
    aRakhely = aRaktar > 0 ? EgeszErtekFK(L("select kod from karurakhely where raktar=:raktar order by kod limit 1"),
                                   {{"raktar", aRaktar}})
                           : 0;
    return aRaktar > 0 && aRakhely > 0;
}

// Stops at the first row of another type; an empty list passes.
void Ellenorzes(const QList<TFelkeszSor>& aSorok)
{
    for (const TFelkeszSor& s : aSorok)
        if (s.Cikktipus != MagasRaktarDatamodule::etFelkeszTermek)
            throw Exception(L("A kijelölt elemek között csak félkész termék szerepelhet!"));
}

int Atminosites(const QList<TFelkeszSor>& aSorok, int aKaruCikk)
{
    namespace MR = MagasRaktarDatamodule;
    // Repeated here although the handler has already checked, so that the rule holds for other
    // callers too. Like the store check below, it comes before the transaction and has nothing to
    // undo.
    Ellenorzes(aSorok);
    int raktar = 0, rakhely = 0;
    if (!KapcsoltKeszaruRaktar(raktar, rakhely))
        throw Exception(L("FIGYELEM! A készáru raktáraknál hiányosan van beállítva az automata raktári kapcsolat!"));
    const QString cikkszam = Nyit(L("select cikkszam from karucikk where kod=:kod"), {{"kod", aKaruCikk}})
                                 ->FieldByName(L("cikkszam"))
                                 ->AsString();
    TPgTransaction tr(GlobalPgConnection);
    try {
        const int elem = MR::mrCikkToMRCIKK(MR::etKeszaru, cikkszam, MR::rmNemRakodhato, 0, true);
        NaplozFmt(L("  félkész > készáru: %d (%s) mrcikk: %d"), {aKaruCikk, cikkszam, elem});
        // One head is made before the loop and every row adds its line to it; its key is also the
        // return value.
        const int fej = keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasBeszallitas, QString(),
                                                                 QString(), L("félkészből készáru"), 0, QString());
        for (const TFelkeszSor& s : aSorok) {
            const QString szam = Kotojel(s.Csomagszam), taska = Kotojel(s.Taskaszam);
            // The location's name has to be read now, because the contents row it is reached
            // through is deleted further down. The new package keeps it as text in mrrakhelynev.
            const QString helynev = Nyit(L("select h.nev from mrrakhelycikk rc join mrrakhely h on h.kod=rc.mrrakhely"
                                           " where rc.kod=:kod"),
                                         {{"kod", s.Tartalom}})
                                        ->Fields()[0]
                                        ->AsString();
            // Quiet: a failure is this conversion's, raised below.
            int terv = 0;
            if (!MR::mrCsomagKitarolasiListahozAd(tr, MR::etFelkeszTermek, s.Paletta, false, Now(), 0, true, terv)
                || terv == 0)
                throw Exception(L("Nem sikerült kitárolási listára venni a félkész terméket!\n") + szam);
            // The retrieval plan is closed at once, not deleted: the putaway plan below is copied
            // from this row and needs its store, location, sizes and weight.
            Vegrehajt(L("update mrmozgasterv set aktiv=false, x_cls_comm='Átminősített', x_cls_date=current_timestamp,"
                        " x_cls_user=:user where kod=:kod"),
                      {{"user", TervixCommonTools::AktUserKod}, {"kod", terv}});
            NaplozFmt(L("  paletta inaktiválás: %d"), {s.Paletta});
            // The pallet's own row stays, inactive, and the new package refers to it through its
            // paletta column. Its contents row is really deleted, which frees the place for the
            // package's contents row.
            Vegrehajt(L("update palettak set aktiv=false, statusz=30 where kod=:kod"), {{"kod", s.Paletta}});
            Vegrehajt(L("delete from mrrakhelycikk where kod=:kod"), {{"kod", s.Tartalom}});
            const int csomag = EgeszErtekFK(
                L("insert into karucsomag (csomagszam, cikk, raktar, rakhely, mennyiseg, cikkbeszarnetto, taskaszam,"
                  " mrrakhelynev, mrraktar, paletta) values (:szam, :cikk, :raktar, :rakhely, :menny, 0, :taska,"
                  " :helynev, :mrraktar, :paletta) returning kod"),
                {{"szam", szam},
                 {"cikk", aKaruCikk},
                 {"raktar", raktar},
                 {"rakhely", rakhely},
                 {"menny", s.Mennyiseg},
                 {"taska", taska},
                 {"helynev", helynev},
                 {"mrraktar", s.Raktar},
                 {"paletta", s.Paletta}});
            // The key is needed by the voucher line, the putaway plan and, through that plan, the
            // contents row, so the loop can't go on without it.
            if (csomag == 0)
                throw Exception(L("A csomag létrehozása nem sikerült!"));
            keszarudatamodule::UjKeszaruBizonylatTetel(fej, aKaruCikk, csomag, rakhely, raktar, s.Mennyiseg, 0, true,
                                                       1, 0, 0);
            NaplozFmt(L("  új csomag: %d (%s)"), {csomag, szam});
            // The new package stored where the pallet was: a closed putaway
            // plan copied from the retrieval one, and its contents row.
            const int betarolas = EgeszErtekFK(
                L("insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrrakhely, rakhelynev, oszlopok, meret_x,"
                  " meret_y, magassag, tomeg, mrcikk, csomagkod, csomagszam, cikkszam, x_ins_user, x_ins_date,"
                  " x_cls_user, x_cls_date, x_cls_comm)"
                  " select false, true, mrraktar, mrrakhely, rakhelynev, oszlopok, meret_x, meret_y, magassag, tomeg,"
                  " :elem, :csomag, :szam, :cikkszam, :user, current_timestamp, :user, current_timestamp,"
                  " 'Átminősített' from mrmozgasterv where kod=:terv returning kod"),
                {{"elem", elem},
                 {"csomag", csomag},
                 {"szam", szam},
                 {"cikkszam", cikkszam},
                 {"user", TervixCommonTools::AktUserKod},
                 {"terv", terv}});
            // The insert selects from the retrieval plan, so 0 means that no row was found there
            // to copy.
            if (betarolas == 0)
                throw Exception(L("Sikertelen automatikus betárolás!"));
            // Everything but the package type comes from the putaway plan just written, and
            // mrtervkod points back to it. It must therefore follow that insert.
            Vegrehajt(L("insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus, magassag, tomeg,"
                        " mrtervkod) select mrrakhely, mrcikk, csomagkod, 3, magassag, tomeg, kod from mrmozgasterv"
                        " where kod=:kod"),
                      {{"kod", betarolas}});
        }
        tr.Commit();
        return fej;
    } catch (const std::exception& e) {
        // Logged before the rollback, so the cause is on record even if the rollback fails as
        // well.
        TervixNaplo::NaplozHiba(L("_mrFelkeszbolKeszaru: ") + QString::fromUtf8(e.what()));
        QString szoveg;
        // A rollback error is caught here and kept as text only; otherwise it would leave the
        // handler in place of the error that caused it.
        try {
            tr.Rollback();
        } catch (const std::exception& r) {
            szoveg = QString::fromUtf8(r.what());
        }
        // Written after a successful rollback too, then with no text after the colon.
        TervixNaplo::NaplozHiba(L("_mrFelkeszbolKeszaru rollback: ") + szoveg);
        // Raises the conversion's original exception again, since the inner handler has already
        // finished with its own.
        throw;
    }
}

void _mrFelkeszbolKeszaru(QObject* Sender)
{
    frmTervixSQLFuttatas::AdatforrasEllenorzes(L("_mrFelkeszbolKeszaru"), Sender,
                                               {L("raktarkod"), L("csomagkod"), L("cikktipus"), L("csomagszam")});
    auto* lista = qobject_cast<TDataSet*>(Sender);
    // Checked before any question is put to the user. The two values serve this test only, as the
    // conversion looks them up again for itself.
    int raktar = 0, rakhely = 0;
    if (!KapcsoltKeszaruRaktar(raktar, rakhely)) {
        frmTervixMsgDialog::TervixShowMessage(
            L("FIGYELEM! A készáru raktáraknál hiányosan van beállítva az automata raktári kapcsolat!"));
        return;
    }
    namespace MRL = MagasRaktarListak;
    // Each call collects one field over the selected rows, so the lists run in parallel: index i
    // means the same row in all of them.
    const auto ertekek = [lista](const char* m) { return MRL::KijeloltErtekek(lista, QLatin1String(m)); };
    const QList<QVariant> tartalmak = ertekek("kod"), csomagok = ertekek("csomagkod"), tipusok = ertekek("cikktipus"),
                          szamok = ertekek("csomagszam"), mennyisegek = ertekek("mennyiseg"),
                          taskak = ertekek("taskaszam"), raktarak = ertekek("raktarkod");
    // The package codes decide how many rows there are; the other lists are only read by index.
    if (csomagok.isEmpty())
        return;
    // A single row goes on without this question, as the article choice below can still be
    // cancelled.
    if (csomagok.size() > 1
        && !frmTervixMsgDialog::TervixQuestion(
            Format(L("Mind a(z) %d kijelölt elemet átminősíti?"), {int(csomagok.size())})))
        return;
    QList<TFelkeszSor> sorok;
    // The values are given by position and must follow the field order of TFelkeszSor: the row's
    // "kod" becomes Tartalom and "csomagkod" becomes Paletta. value(i) yields 0 or an empty string
    // where a list is shorter, instead of reading past its end.
    for (int i = 0; i < csomagok.size(); ++i)
        sorok << TFelkeszSor{tartalmak.value(i).toInt(),    csomagok[i].toInt(),          szamok.value(i).toString(),
                             mennyisegek.value(i).toDouble(), taskak.value(i).toString(), raktarak.value(i).toInt(),
                             tipusok.value(i).toInt()};
    // Run before the article is chosen, and outside the try below, so its exception passes on to
    // the caller of this handler.
    Ellenorzes(sorok);
    int cikk = 0;
    // Ends quietly when no chooser is installed, when the user cancels or when no valid key comes
    // back.
    if (!DispatchHooks.KaruCikkValasztasProc || !DispatchHooks.KaruCikkValasztasProc(cikk, 0)
        || cikk <= 0)
        return;
    try {
        Atminosites(sorok, cikk);
    } catch (const std::exception& e) {
        // Rolled back and logged by the conversion; the user sees it too.
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
    }
    // Reached after a failed conversion as well as a successful one. Converted pallets have lost
    // their contents rows, so the list has to be read again; a data set of another class is left
    // as it is.
    if (auto* q = qobject_cast<TTervixQuery*>(lista)) {
        q->Close();
        q->Open();
    }
}

}  // namespace MRFelkeszbolKeszaru
