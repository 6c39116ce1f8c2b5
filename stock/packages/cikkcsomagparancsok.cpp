/*
 * Carries out the commands given on stock packages: moving them to another article, blocking,
 * remarks, identifiers, storing, retrieving, scrapping and labels. Most commands read the package,
 * ask the user, change it through a package operator and return false when nothing was done.
 * Moving and scrapping also write stock vouchers, whose follow-up work runs after the commit. Some
 * commands report a failure themselves while others let the exception reach the caller, so callers
 * must be ready for both. Several services are reached through hooks that may be unassigned, and
 * are tested before use.
 */
#include "stock/packages/cikkcsomagparancsok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/packages/cikkcsomagvalasztologika.h"
#include "stock/packages/cikkvalasztas.h"
#include "ui/frmgetvalue.h"

#include <QDate>

#include <memory>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

// The application's own exception carries its text as a QString, which is taken unchanged; other
// exceptions give a byte string that is read in the local encoding, so accented letters depend on
// the system setting there.
QString Uzenet(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

namespace CikkCsomagParancsok {

// Builds and saves one voucher, the outgoing or the incoming half of a transfer, with one line per
// package. It saves inside the caller's transaction and leaves the commit to the caller. aBontasok
// works in both directions: an outgoing voucher fills it with the packages' opened flags, and an
// incoming one reads them from it.
void Attarolasi_Bizonylat(TPgTransaction& aTranzakcio, TTervixBizonylatGenerator& aGenerator, int aMozgasKod,
                          int aTaska_Kod, int aCikk_Kod, bool aCsomagArazas, double aErtek, const QString& aMegjegyzes,
                          QList<bool>& aBontasok, const QList<double>& aMennyisegek, const QStringList& aKodok,
                          int aPartner_Kod)
{
    bool beszerzes = false;
    int irany = 0;
    TervixBizonylatGenerator::Mozgas_Irany_Es_Beszerzes(aMozgasKod, beszerzes, irany);
    TervixNaplo::Naploz(L("Bizonylat előkészítése."));
    TTervixBizonylatGenerator& g = aGenerator;
    g.Uj_Bizonylat_Keszitese(aMozgasKod);
    g.Datum_Mezo()->SetAsDateTime(Date());
    // Codes of 0 or less mean "not given", and the voucher field is left untouched.
    if (aTaska_Kod > 0)
        g.Taska_Kod_Mezo()->SetAsInteger(aTaska_Kod);
    if (aPartner_Kod > 0)
        g.Partner_Kod_Mezo()->SetAsInteger(aPartner_Kod);
    QString taska;
    // The task may not be found, in which case the remark simply starts without its text.
    if (aTaska_Kod > 0)
        if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(aTaska_Kod))
            taska = t->daTaskaszamPartnerCim();
    g.Megjegyzes_Mezo()->SetAsString(taska + L(" ") + aMegjegyzes);
    g.Konszignacio_Vagy_Attarolas = true;
    TervixNaplo::Naploz(L("A csomagok felvétele."));
    // The loop below indexes aBontasok for every package, so a shorter list, such as the empty one
    // of the first call, is filled up with false.
    while (aBontasok.size() < aKodok.size())
        aBontasok << false;
    TTervixCCSIRekord cikk;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, true, true, cikk);
    for (int i = 0; i < aKodok.size(); ++i) {
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(aKodok[i].toInt(), true);
        // A package with a reservation stops the whole voucher. Nothing of this voucher has been
        // saved yet, since saving follows the loop, and the exception also keeps the caller from
        // committing earlier steps.
        if (cs.daSzamitott_Foglalas() > 0)
            throw Exception(
                Format(L("Az egyik csomagon (\"%s\") előfoglalás van, ezért nem használható! Törölje a foglalást!"),
                       {cs.daAzonosito()}));
        // Only the outgoing voucher reads the flag from the package; the incoming one must use the
        // value remembered from before the transfer.
        if (irany == -1)
            aBontasok[i] = cs.daMegbontott();
        // The fixed price aErtek applies to every line unless package pricing is on. Then it is
        // replaced, by the article's last purchase price or by the package's own unit price, as
        // the setting decides.
        double ertek = aErtek;
        if (aCsomagArazas)
            ertek = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol ? cikk.Utolso_Beszerzesi_Ar
                                                                                : cs.daEgysegAr();
        QString kod = aKodok[i];
        // Quantities are paired with packages by index. value(i) gives 0 when the quantity list is
        // shorter than the code list, so callers must pass lists of equal length.
        g.Csomag_Hozzaadasa(aCikk_Kod, aMennyisegek.value(i), ertek, aBontasok[i],
                            cs.daMRRaktar_Kod() > 0 ? QString::number(cs.daMRRaktar_Kod()) : QString(), cs.daHelyKod(),
                            QString(), QString(), kod);
    }
    TervixNaplo::Naploz(L("Csomagok felvéve."));
    g.Bizonylat_Mentese(aTranzakcio);
}

// Moves packages to another article in three steps: out of stock on the source, change of the
// article on the packages, into stock on the target. The order matters, because each voucher has
// to meet the packages while they belong to its own article. Each step wraps its error in a
// message naming the step, and the transaction is left uncommitted.
void Attarolas_Vegrehajtasa(bool aKonszignacio, int aForras_Cikk, int aCel_Cikk, const QStringList& aKodok,
                            const QList<double>& aMennyisegek)
{
    const TervixCommonTools::TKAdmParam& p = TervixCommonTools::KAdmParam;
    TTervixCCSIRekord forras, cel;
    TervixCikkData::CCSI_Rekord_Kitoltese(aForras_Cikk, true, true, forras);
    TervixCikkData::CCSI_Rekord_Kitoltese(aCel_Cikk, true, true, cel);
    // Tested before anything is written. A consignment transfer needs a source settlement price
    // above 0, unless the target article accepts zero or negative values: a price of 0 stops here
    // when that flag is off.
    if (aKonszignacio && forras.Elszamolo_Ar <= 0 && !cel.Ertek0EsNegativIsLehet)
        throw Exception(L("A cikk elszámoló ára nem lesz megfelelő a bevételezéséhez!"));

    TPgConnection* c = GlobalPgConnection.data();
    // The three steps stand or fall together: a failure after the out
    // voucher would leave the packages out of stock on neither article.
    TPgTransaction tr(c, TPgTransactionMode::New);
    // Both generators are declared outside the try blocks because their follow-up work still needs
    // them after the commit.
    TTervixBizonylatGenerator ki, be;
    // Filled by the outgoing voucher and handed to the incoming one, so a package keeps its opened
    // state through the transfer.
    QList<bool> bontasok;
    TervixNaplo::Naploz(L("Konszignációs/áttárolási kivezetés."));
    try {
        Attarolasi_Bizonylat(tr, ki, aKonszignacio ? p.konszigKivet : p.Csomag_Cikk_Attarolas_Kivet, 0, aForras_Cikk, false,
                             -1, QString(), bontasok, aMennyisegek, aKodok, 0);
    } catch (const std::exception& e) {
        throw Exception(L("A konszignációval beszerzett/áttárolandó cikk kivezetése nem sikerült!\r") + Uzenet(e));
    }
    TervixNaplo::Naploz(L("Kivezetés kész."));
    TervixNaplo::Naploz(L("A csomag kódokon szereplő cikkek módosítása."));
    try {
        // A savepoint inside tr: its commit closes this step alone, and the changes become final
        // only with the commit of tr at the end.
        TPgTransaction cikkvaltas(tr, TPgNesting::Savepoint);
        for (const QString& kod : aKodok) {
            TTervixCsomagOperator op;
            op.SetCsomagKod(kod.toInt());
            op.Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(aCel_Cikk);
        }
        TervixNaplo::Naploz(L("Tranzakció zárás."));
        cikkvaltas.Commit();
    } catch (const std::exception& e) {
        throw Exception(L("A csomagok cikk módosítása nem sikerült!\r") + Uzenet(e));
    }
    TervixNaplo::Naploz(L("Cikk módosítás vége."));
    TervixNaplo::Naploz(L("Konszignációs/áttárolási visszavezetés."));
    try {
        // By default the incoming lines are priced per package, and ertek is then not used. In a
        // consignment transfer under the Csalad1 profile, package pricing is off and every line
        // gets the source's settlement price: with 12.5, each package comes in at 12.5.
        bool arazas = true;
        double ertek = cel.Utolso_Beszerzesi_Ar;
        if (aKonszignacio && TNyomdaProfil::Aktualis().Csalad1()) {
            arazas = false;
            ertek = forras.Elszamolo_Ar;
        }
        Attarolasi_Bizonylat(tr, be, aKonszignacio ? p.konszigBevet : p.Csomag_Cikk_Attarolas_Bevet, 0, aCel_Cikk, arazas,
                             ertek, QString(), bontasok, aMennyisegek, aKodok, 0);
    } catch (const std::exception& e) {
        throw Exception(L("A konszignációs/áttárolandó nyomda cikk bevezetése nem sikerült!\r") + Uzenet(e));
    }
    TervixNaplo::Naploz(L("Bevezetés kész."));
    // The follow-up work comes after this commit, so it deals with vouchers that are already
    // final; an error there can no longer undo the transfer.
    tr.Commit();
    ki.Bizonylat_Elkeszulte_Utani_Muveletek(false);
    be.Bizonylat_Elkeszulte_Utani_Muveletek(!p.kellbizonylat);
}

// Chooses the source article and its packages, asks for confirmation, and then runs the transfer
// to the current article. False means that the user backed out or a check failed before any
// change; errors of the transfer itself leave as exceptions.
bool Csomag_Attarolas(TCikkCsomagValasztoLogika& aLogika, bool aKonszignacio)
{
    // A null variant says that there is no required amount, which is different from a required
    // amount of 0.
    const QVariant igeny = aLogika.VanIgeny() ? QVariant(aLogika.MegSzukseges) : QVariant();
    int forras = 0;
    // In a consignment transfer the source is given by the logic object; otherwise the user picks
    // it, and it has to pass the checks below.
    if (aKonszignacio) {
        forras = aLogika.FKonszigBeszCikkKod;
        if (forras <= 0)
            return false;
    } else {
        frmTervixMsgDialog::TervixShowMessage(
            L("Kérem, hogy válassza ki a forrás cikket (amelyikről áthelyezzük a csomagokat))!"));
        // An unassigned selection hook is treated like a cancelled selection.
        if (!StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(forras, false))
            return false;
        TTervixCCSIRekord r;
        TervixCikkData::CCSI_Rekord_Kitoltese(forras, true, true, r);
        if (r.Auto) {
            frmTervixMsgDialog::TervixErrorMessage(L("A cél cikk nem sarzs!"));
            return false;
        }
        // Source and target must differ, or the packages would go out of and back into the same
        // article.
        if (forras == aLogika.FCikk_Kod) {
            frmTervixMsgDialog::TervixErrorMessage(L("A választott cikk maga az aktuális!"));
            return false;
        }
    }
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igenyMod;
    // The picker fills two parallel lists: the quantity at index i belongs to the code at index i,
    // which is how the voucher lines are later built.
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas
        || !TervixBizonylatGenerator::CikkCsomag_Valasztas(forras, true, igeny, -1, false, kodok, mennyisegek, false,
                                                           true, true, QVariant(), igenyMod, 0, false))
        return false;
    if (kodok.isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem választott semmit!"));
        return false;
    }
    if (!frmTervixMsgDialog::TervixQuestion(
            L("Valóban átváltja a kiválasztott konszignációs/normál anyagot az aktuális cikkre?")))
        return false;
    Attarolas_Vegrehajtasa(aKonszignacio, forras, aLogika.FCikk_Kod, kodok, mennyisegek);
    frmTervixMsgDialog::TervixShowMessage(aKonszignacio
                                              ? L("A konszignációs cikkek közötti csomag váltás sikeresen lezajlott!")
                                              : L("Az áttárolás sikeresen lezajlott!"));
    // The list still shows the packages as they were before the transfer, so it is refreshed only
    // after success.
    aLogika.Frissites();
    return true;
}

// Opens the package for editing before asking, so the dialog shows the value just read. Each way
// out after the question closes the operator, because it comes from a common getter and is not
// destroyed here.
bool Blokkolas(int aCsomag_Kod)
{
    TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
    op->SetCsomagKod(aCsomag_Kod);
    TDataSet* ds = nullptr;
    op->Megnyitas_Szerkesztesre(ds);
    // Serves as the preset of the dialog and receives the answer.
    bool blokkolt = ds->FieldByName(L("blokkolt"))->AsBoolean();
    if (!frmGetValue::GetYesNoValue(L("Csomag blokkolás"), L("Blokkolt"), blokkolt)) {
        op->Lezaras();
        return false;
    }
    ds->FieldByName(L("blokkolt"))->SetAsBoolean(blokkolt);
    op->Csomag_Modositas();
    op->Lezaras();
    frmTervixMsgDialog::TervixShowMessage(L("Sikeresen módosítva!"));
    return true;
}

// Follows the same open, ask, save and close order as Blokkolas. The remark is stored without
// outer blanks, and success is reported by the result alone.
bool Megjegyzes_Modositasa(int aCsomag_Kod)
{
    TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
    op->SetCsomagKod(aCsomag_Kod);
    TDataSet* ds = nullptr;
    op->Megnyitas_Szerkesztesre(ds);
    QString szoveg = ds->FieldByName(L("megjegyzesek"))->AsString();
    const QString azo = ds->FieldByName(L("csomag_azonosito"))->AsString();
    if (!frmGetValue::GetMemoValue(L("Megjegyzések a csomaghoz - ") + azo, L("Új megjegyzés:"), szoveg, true)) {
        op->Lezaras();
        return false;
    }
    ds->FieldByName(L("megjegyzesek"))->SetAsString(szoveg.trimmed());
    op->Csomag_Modositas();
    op->Lezaras();
    return true;
}

// Reads the flag through a data object, so nothing is open for editing while the dialog waits; the
// operator is created after the answer. An accepted dialog writes the flag even if it has not
// changed.
bool Bontas_Jelzo(int aCsomag_Kod)
{
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    bool bontott = cs.daMegbontott();
    if (!frmGetValue::GetYesNoValue(L("Megbontás jelző módosítása"), L("Megbontott"), bontott))
        return false;
    TTervixCsomagOperator op;
    op.SetCsomagKod(aCsomag_Kod);
    op.Csomag_Bontas_Allitas(bontott);
    return true;
}

// Overwrites the code of all the given packages after one question, or two when the current codes
// differ. Returns false for an empty list without asking.
bool CSK_Kod_Modositas(const QString& aCikk_CSK_Kod, const QList<int>& aKodok, const QStringList& aCSK_Kodok,
                       const QString& aUj_CSK_Kod)
{
    if (aKodok.isEmpty())
        return false;
    // Gathers the distinct trimmed codes, the article's own first. A blank article code is left
    // out, but a blank package code counts as a value: article "A" with packages "A " and "" gives
    // two entries, which brings up the second question.
    QStringList kodok;
    if (!aCikk_CSK_Kod.trimmed().isEmpty())
        kodok << aCikk_CSK_Kod.trimmed();
    for (const QString& k : aCSK_Kodok)
        if (!kodok.contains(k.trimmed()))
            kodok << k.trimmed();
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban módosítja a Csk kódot erre:\rÚj kód:") + aUj_CSK_Kod))
        return false;
    if (kodok.size() > 1
        && !frmTervixMsgDialog::TervixQuestion(L("A kijelölt tételekben többféle Csk. kód is szerepel:\r")
                                               + kodok.join(L("\r")) + L("\r") + L("Valóban felülírja őket?")))
        return false;
    // Every package gets its own operator. An exception ends the loop and goes to the caller, so
    // the packages after it are not reached.
    for (int kod : aKodok) {
        TTervixCsomagOperator op;
        op.SetCsomagKod(kod);
        op.Csomag_CSK_Kod_Allitas(aUj_CSK_Kod);
    }
    return true;
}

// Returns false without a message when the right is missing; the archiving of external identifiers
// below tests the same right.
bool Kulso_Azo(int aCsomag_Kod)
{
    if (!TervixJogok::VanJogosultsag(2023))
        return false;
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    QString azo = cs.daKulso_Azo();
    if (!frmGetValue::GetBarCodeValue(L("Vonalkód beolvasás"), L("Vonalkód"), azo, 30, false))
        return false;
    // Started after the dialog, so no transaction is held open while the user is scanning. If an
    // exception comes before the commit, the destructor of tr undoes the change and the exception
    // goes on to the caller.
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    TTervixCsomagOperator op;
    op.SetCsomagKod(aCsomag_Kod);
    TDataSet* ds = nullptr;
    op.Megnyitas_Szerkesztesre(ds);
    ds->FieldByName(L("kulso_azo"))->SetAsString(azo.trimmed());
    op.Csomag_Modositas();
    tr.Commit();
    return true;
}

// Unlike Kulso_Azo, this one catches the error: it is logged and false is returned without an
// error box, so the caller sees the same result as after a cancel.
bool Selejt_Megkotes(int aCsomag_Kod)
{
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    QString szoveg = cs.daSelejt_Megkotes();
    if (!frmGetValue::GetMemoValue(L("Módosítás"), L("Selejt megkötés"), szoveg, true))
        return false;
    TPgConnection* c = GlobalPgConnection.data();
    // Held by a pointer so that the catch block can end the transaction at a chosen moment and log
    // how that went.
    auto tr = std::make_unique<TPgTransaction>(c, TPgTransactionMode::New);
    try {
        TTervixCsomagOperator op;
        op.SetCsomagKod(aCsomag_Kod);
        TDataSet* ds = nullptr;
        op.Megnyitas_Szerkesztesre(ds);
        ds->FieldByName(L("selejt_megkotes"))->SetAsString(szoveg.trimmed());
        op.Csomag_Modositas();
        tr->Commit();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Módosítási hiba történt. A hibaüzenet:") + Uzenet(e));
        QString visszaforgatas = L("OK");
        try {
            // Destroying the uncommitted transaction rolls it back. A failure of the rollback is
            // caught separately, so it is logged as well and does not replace the handling of the
            // first error.
            tr.reset();
        } catch (const std::exception& r) {
            visszaforgatas = Uzenet(r);
        }
        TervixNaplo::Naploz(L("Tr. visszaforgatás: ") + visszaforgatas);
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("Sikeresen módosítva!"));
    return true;
}

// Recalculates the package's reservation in a transaction of its own. On an error it rolls back
// first and then shows the message, so the transaction is not left open while the box is on the
// screen.
bool Foglalas_Ujraszamitasa(int aCsomag_Kod)
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban újraszámítja a tekercs foglalását?")))
        return false;
    TPgConnection* c = GlobalPgConnection.data();
    TervixNaplo::Naploz(L("Tr. indítása."));
    auto tr = std::make_unique<TPgTransaction>(c, TPgTransactionMode::New);
    try {
        TTervixCsomagOperator op;
        op.SetCsomagKod(aCsomag_Kod);
        op.A_Foglalas_Mezo_Ujraszamitasa(true);
        TervixNaplo::Naploz(L("Tr. lezárása."));
        tr->Commit();
        TervixNaplo::Naploz(L(" - kész."));
    } catch (const std::exception& e) {
        QString visszaforgatas = L("OK");
        try {
            tr.reset();
        } catch (const std::exception& r) {
            visszaforgatas = Uzenet(r);
        }
        TervixNaplo::Naploz(L("Tr. vissza: ") + visszaforgatas);
        TervixNaplo::NaplozHiba(Uzenet(e));
        frmTervixMsgDialog::TervixErrorMessage(L("Újraszámítási hiba: ") + Uzenet(e));
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("Sikeres újraszámítás."));
    return true;
}

// Sorts the packages before acting: those already in an automatic high-bay warehouse or already on
// the storing list are reported in one message, and the rest go on together. True means that the
// service accepted that rest, even if some packages were left out.
bool Betarolas(const QList<int>& aKodok, QObject* aOwner)
{
    TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
    QStringList sorok, kodok;
    for (int kod : aKodok) {
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(kod, true);
        // The list test works only when its hook is assigned; without it a package goes on to the
        // service. Of three packages, one stored and one listed, the message has two lines and one
        // code remains.
        if (TervixCikkData::Automata_MRRaktar(cs.daMRRaktar_Kod()))
            sorok << cs.daAzonosito() + L(": már magasraktárban van.");
        else if (mr.mrCsomagBetarolasiListanVan && mr.mrCsomagBetarolasiListanVan(1, kod))
            sorok << cs.daAzonosito() + L(": már betárolási listán van.");
        else
            kodok << QString::number(kod);
    }
    if (!sorok.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(sorok.join(L("\n")));
    if (kodok.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs mit betárolni!"));
        return false;
    }
    try {
        // An unassigned hook and a refusal by the service end in the same message and in false.
        if (mr.mrCsomagBetarolasiListahozAd
            && mr.mrCsomagBetarolasiListahozAd(1, kodok, aOwner, QString(), false, 0, false)) {
            frmTervixMsgDialog::TervixShowMessage(L("A csomagok betárolási listára vagy betárolásra kerültek!"));
            return true;
        }
        frmTervixMsgDialog::TervixShowMessage(
            L("A csomagok betárolása nem sikerült, vagy már a betárolási listán / betárolva voltak!"));
    } catch (const Exception& e) {
        // Only the application's own exception type is handled here; other exceptions leave the
        // function.
        frmTervixMsgDialog::TervixErrorMessage(L("A csomagok betárolása közben hiba történt:\r") + e.Message());
    }
    return false;
}

// Puts the packages on the retrieval list one by one. aSikeres receives just those added now,
// while listan also counts those that were already listed. With three codes, one of them listed
// before, listan is 3 and aSikeres has 2 entries, so the result is true and the message speaks of
// partial success.
bool Kitarolas(const QList<int>& aKodok, QList<int>& aSikeres)
{
    TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
    aSikeres.clear();
    int listan = 0;
    for (int kod : aKodok) {
        try {
            TTervixCikkCsomagData cs;
            cs.Megnyitas_Koddal2(kod, true);
            // Each package goes on the list on its own.
            TPgTransaction tr(GlobalPgConnection.data());
            if (mr.mrCsomagKitarolasiListanVan && mr.mrCsomagKitarolasiListanVan(tr, 1, kod)) {
                // The test ran inside the transaction, so it is closed properly before the next
                // package.
                tr.Commit();
                ++listan;
                continue;
            }
            const bool ok = TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(tr, kod, false, false, 0, QString(), -1);
            tr.Commit();
            if (ok) {
                aSikeres << kod;
                ++listan;
            }
        } catch (const Exception& e) {
            // An error concerns its own package: it is shown, the transaction of that package is
            // dropped, and the loop continues.
            frmTervixMsgDialog::TervixErrorMessage(L("Kitárolási hiba:\r") + e.Message());
        }
    }
    // Nothing is on the list, so no summary is shown; errors have already had their own boxes.
    if (listan == 0)
        return false;
    frmTervixMsgDialog::TervixShowMessage(
        aSikeres.size() == aKodok.size()
            ? L("A csomagok kitárolási listára vétele v. kitárolása sikerült!")
            : L("A csomagok kitárolási listára vétele v. kitárolása nem minden esetben sikerült!"));
    return true;
}

// Archives the external identifiers of used-up packages. All packages are tested before the
// question and before any change, so a single unfit one stops the whole command.
bool Kulso_Azo_Archivalas(const QList<int>& aKodok)
{
    if (!TervixCommonTools::IsTekercsesNyomda() || !TervixJogok::VanJogosultsag(2023))
        return false;
    for (int kod : aKodok) {
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(kod, true);
        // A package passes with no quantity left and a usable state; one with a quantity of 5, or
        // in another state, ends the command with the message.
        if (cs.daMennyiseg() > 0 || !TervixCikkData::Csomag_Allapot_Hasznalhato(cs.daAllapot())) {
            frmTervixMsgDialog::TervixErrorMessage(
                L("A listában van olyan csomag, aminek az állapota nem aktív, vagy a mennyisége nem 0!"));
            return false;
        }
    }
    // An empty list runs through the loop above without effect and stops here, with no question
    // asked.
    if (aKodok.isEmpty()
        || !frmTervixMsgDialog::TervixQuestion(
            L("Valóban átállítja az itt szereplő csomagok külső vonalkódját archiváltra?\r\n"
              "Fontos: többé ezeket nem fogja megtalálni a rendszer!")))
        return false;
    QStringList kodok;
    for (int kod : aKodok)
        kodok << QString::number(kod);
    int atallitva = 0, kihagyva = 0;
    QString jelentes;
    TervixNaplo::Naploz(L("Tr. indítás."));
    auto tr = std::make_unique<TPgTransaction>(GlobalPgConnection.data(), TPgTransactionMode::New);
    try {
        // Fills the two counters and the report text; the general log entry below stores that
        // text, so it has to come second.
        TervixBizonylatGenerator::Kulso_Azonositok_Archivalasa(kodok, atallitva, kihagyva, jelentes);
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, L("CSOM_KULSO_AZO_ARCH"),
                                                        L("-1"), jelentes);
        TervixNaplo::Naploz(L("Tr. mentés."));
        tr->Commit();
        TervixNaplo::Naploz(L(" - kész."));
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(Uzenet(e));
        QString visszaforgatas = L("OK");
        try {
            tr.reset();
        } catch (const std::exception& r) {
            visszaforgatas = Uzenet(r);
        }
        TervixNaplo::Naploz(L("Tr. vissza: ") + visszaforgatas);
        frmTervixMsgDialog::TervixErrorMessage(L("A folyamat közben hiba történt!\r\n") + Uzenet(e));
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(L("Az archiválás véget ért!\r\nÁtállítva: ") + QString::number(atallitva)
                                          + L(" / kihagyva: ") + QString::number(kihagyva) + L(" db."));
    return true;
}

// Books the full quantity of a reel out of stock and marks it as scrap. Failed checks show a
// message and return false, while an error during the booking is thrown on with an added text, so
// callers must handle exceptions too.
bool Tekercs_Teljes_Selejtezes(int aCsomag_Kod)
{
    const int mozgas = TervixCommonTools::KAdmParam.Tekercs_Selejtezes;
    // The movement is looked up first, as no voucher can be made without it; a null or an empty
    // result means that it is not set up.
    TTervixQuery* m = TervixKeszletRutinok::Mozgas_Lekerdezes_Koddal(mozgas, true);
    if (!m || m->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A selejtezés mozgásnem nincs beállítva a rendszerben!"));
        return false;
    }
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    if (!frmTervixMsgDialog::TervixQuestion(
            L("Valóban szeretné a tekercset kivezetni a készletről és selejtként nyilvántartani?\r\n"
              "Vonalkód: ")
            + cs.daKulso_Azo() + L("\r\n") + L("Egyedi kód: ") + cs.daAzonosito() + L("\r\n") + L("Mennyiség: ")
            + FloatToStr(cs.daMennyiseg())))
        return false;
    // Read again because the package may have changed while the question was open; the checks
    // below must judge the present state, quantity and reservation.
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    if (cs.daAllapot() != TervixCikkData::Csomag_Allapot_Aktiv
        && cs.daAllapot() != TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var) {
        frmTervixMsgDialog::TervixErrorMessage(L("A tekercs állapota nem megfelelő! Esetleg frissítse a nézetet!"));
        return false;
    }
    if (cs.daMennyiseg() <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A tekercs mennyisége jelenleg 0, nem selejtezhető!"));
        return false;
    }
    if (cs.daSzamitott_Foglalas() > 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A tekercshez van foglalás!"));
        return false;
    }
    // Fixed once after the checks, so the voucher line and the scrap marking work with the same
    // quantity.
    const double menny = cs.daMennyiseg();
    TTervixBizonylatGenerator g;
    try {
        g.Uj_Bizonylat_Keszitese(mozgas);
        g.Datum_Mezo()->SetAsDateTime(Now());
        TervixBizonylatGenerator::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(aCsomag_Kod);
        QString kod = QString::number(aCsomag_Kod);
        g.Csomag_Hozzaadasa(cs.daCikk_Kod(), menny, 1, false, QString(), QString(), QString(), QString(), kod);
        // The check before saving runs ahead of the transaction, so a refusal comes before the
        // voucher is written.
        g.Eloellenorzes_Mentesre(0);
        {
            TPgTransaction tr(GlobalPgConnection.data());
            // The scrap marking is handed to the save as a callback, so it belongs to the same
            // transaction as the voucher: the stock cannot go out without the package being
            // marked, nor the other way round.
            g.Bizonylat_Mentese(tr, [&] {
                TTervixCsomagOperator op;
                op.SetCsomagKod(aCsomag_Kod);
                op.Csomag_Teljes_Selejt(menny);
            });
            tr.Commit();
        }
        g.Bizonylat_Elkeszulte_Utani_Muveletek(true);
    } catch (const std::exception& e) {
        throw Exception(L("A teljes selejtezés során a következő hiba történt: ") + Uzenet(e));
    }
    frmTervixMsgDialog::TervixShowMessage(L("Sikeresen leselejtezve!"));
    return true;
}

// Codes of 0 or less are dropped. If none remain, or the printing hook is not assigned, nothing
// happens and no message is shown.
void Cimkek(const QList<int>& aKodok)
{
    QStringList kodok;
    for (int kod : aKodok)
        if (kod > 0)
            kodok << QString::number(kod);
    if (!kodok.isEmpty() && TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa)
        TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa(kodok);
}

}  // namespace CikkCsomagParancsok
