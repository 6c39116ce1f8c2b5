/*
 * Checks the lines of an order list, splits them by delivery day into sub-orders and sends these
 * to the merchant one after the other. Papyrus_Rendeles runs the checks, then starts
 * Papyrus_Rendeles_Futtatas under a progress window; that first settles earlier sub-orders of
 * unknown outcome, then groups, sends and closes the rest. The rows of papyrusv3_log tie the runs
 * together: each attempt is committed before sending and completed after the answer, so a later
 * run can tell what to ask about. Lines leave the form's Rendal dataset only once the merchant
 * holds them.
 */
#include "purchasing/orders/papyrusrendeles.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/guitools.h"
#include "purchasing/merchant/papyrus40_funkciok.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "purchasing/merchant/papyrusinteractions40.h"
#include "purchasing/orders/ujrend.h"
#include "ui/frmshowanymemo.h"
#include "ui/progress_modal.h"

#include <QLayout>
#include <QMap>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace UjRend {

QVariant Vendor_Cikklista_Mezo(const QString& aCikkszam, const QString& aMezo)
{
    static const QStringList oszlopok = {L("vndcl_nev"), L("vndcl_csomag"), L("vndcl_csomagvip"), L("vndcl_me"),
                                         L("vndcl_x"), L("vndcl_y"), L("vndcl_suly"), L("vndcl_kategnev"),
                                         L("vndcl_raklap"), L("vndcl_szi"), L("vndcl_kategkod"),
                                         L("vndcl_megjegyzes")};
    // The name becomes part of the SQL text, so it is normalised and has to be one of the listed
    // columns; an unknown name throws before a statement is built. " VNDCL_X " is accepted as
    // vndcl_x.
    const QString mezo = aMezo.trimmed().toLower();
    if (!oszlopok.contains(mezo))
        throw Exception(L("Ismeretlen beszállítói cikklista mező: ") + aMezo);
    QVariant v;
    TervixQuery::GetSQLValue(L("select ") + TPgConnection::QuoteIdent(mezo) +
                                 L(" from vnd_cikklista where vndcl_sc_partnerkod=:vendor and vndcl_cikkszam=:cikkszam"
                                   " order by vndcl_kod"),
                             {L("vendor"), L("cikkszam")}, {PapyrusVendorKod, aCikkszam}, mezo, v);
    return v;
}

}  // namespace UjRend

namespace PapyrusRendeles {

int CsomagMennyiseg(const QString& aCikkszam)
{
    // Three printing-house codes read the pack size from a column of their own, the others from
    // vndcl_csomag. A missing, non-numeric, zero or negative value gives 0, which the callers take
    // as no pack size to keep to.
    const QVariant v = UjRend::Vendor_Cikklista_Mezo(
        aCikkszam, TervixCommonTools::IsNyomdaIn({998, 142, 425}) ? L("vndcl_csomagvip") : L("vndcl_csomag"));
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && d > 0 ? int(std::lround(d)) : 0;
}

int CsomagraKerekites(int aMennyiseg, int aCsomag)
{
    // The pack test comes first, so the remainder is never taken with a zero divisor. Whole
    // multiples, 0 included, come back unchanged.
    if (aCsomag <= 0 || aMennyiseg % aCsomag == 0)
        return aMennyiseg;
    // Integer division cuts toward zero, so only a positive amount needs one more pack to round
    // up: 1050 with packs of 500 gives (2 + 1) * 500 = 1500, while -1050 gives -2 * 500 = -1000.
    return (aMennyiseg / aCsomag + (aMennyiseg > 0 ? 1 : 0)) * aCsomag;
}

TDateTime KertSzallitas(TDateTime aNap, TDateTime aMost)
{
    // Works in days with the time as a fraction. A day whose midnight has passed gets one minute
    // from now: today asked at 14:30 gives 14:31. A result at exactly midnight is moved to 08:00,
    // so a future day is asked for 08:00 and not for its first moment.
    TDateTime d = std::floor(aNap);
    if (d < aMost)
        d = aMost + 60.0 / 86400.0;
    if (d == std::floor(d))
        d += 8.0 / 24.0;
    return d;
}

QList<TAlmegrendeles> Csoportositas(int aFejKod, const QList<TRendelesSor>& aSorok, int aElso)
{
    QList<TAlmegrendeles> csoportok;
    for (const TRendelesSor& s : aSorok) {
        // Only the day counts, the time of the line is dropped. Groups are numbered from aElso in
        // the order their day first appears: with aFejKod 5000, aElso 3 and lines on days 10, 12
        // and 10, the first and third lines form 5000-3 and the second 5000-4.
        const int nap = int(std::floor(s.Szallitas));
        auto it = std::find_if(csoportok.begin(), csoportok.end(), [nap](const TAlmegrendeles& c) { return c.Nap == nap; });
        if (it == csoportok.end()) {
            TAlmegrendeles c;
            c.Nr = int(csoportok.size()) + aElso;
            c.Nap = nap;
            c.Hivatkozas = QString::number(aFejKod) + u'-' + QString::number(c.Nr);
            csoportok.append(c);
            // Appending can move the list's storage, so the iterator is taken again before it is
            // used.
            it = csoportok.end() - 1;
        }
        it->Kodok.append(s.Pkod);
    }
    return csoportok;
}

}  // namespace PapyrusRendeles

namespace PapyrusRendeles {

namespace {

using TervixNaplo::Naploz;

using TervixRovid::Fd;

int Egesz(double v)
{
    return int(std::lround(v));
}

QString Idopont(TDateTime d)
{
    return FormatDateTime(L("yyyy.mm.dd hh:nn:ss"), d);
}

QString Sor(const QString& c, int n)
{
    // Repeats the first character of c, so c must not be empty.
    return QString(n, c.at(0));
}

// One line of a sub-order as it goes to the log table.
// What a run gathers: the accepted sub-orders' confirmations, whether any
// was accepted.
struct TFutas {
    QStringList Elfogadott;
    bool VoltSikeres = false;
};

int SzallitasiCim(TUjRendForm* F)
{
    // The chosen address counts only while its box is shown on the form and has a value; otherwise
    // the default address is used. isVisibleTo asks about the box relative to the form, so the
    // answer does not depend on the form itself being on screen.
    if (F->cbSzallitasiCim->isVisibleTo(F) && !F->cbSzallitasiCim->EditValue().isNull())
        return F->cbSzallitasiCim->EditValue().toInt();
    return Papyrus40_Funkciok::AlapSzallitasiCimID();
}

void Kezelo(TPapyrus40_Kezelo& k, TUjRendForm* F)
{
    PapyrusCikkInfoV40::PapyrusKezeloBeallitas(&k, SzallitasiCim(F));
}

// The lines of aKodok leave the list as ordered.
void Lezaras(TUjRendForm* F, int aFej, const QList<int>& aKodok)
{
    // The order lines are closed first and then taken out of the list, so an exception from the
    // closing leaves them visible. The loop goes by code because Delete moves the current row; a
    // code no longer in the list is passed over.
    UjRend::RendelesLezaras(aFej, aKodok);
    for (int kod : aKodok) {
        if (F->Rendal->Locate(L("PKOD"), kod))
            F->Rendal->Delete();
        Naploz(L(" - kész."));
    }
}

}  // namespace

QList<int> NaploSorokIrasa(TPgConnection* c, const QList<TNaploSor>& aNaplo, qsizetype aTol,
                           const QList<TNaploKozos>& aKozos, bool aAllapot)
{
    QList<int> kodok;
    // Rows before aTol are skipped. With aTol equal to the size, nothing is left and the function
    // returns without any SQL, which the outcome step uses when the attempt already has its rows.
    const size_t n = size_t(std::max<qsizetype>(aNaplo.size() - aTol, 0));
    if (n == 0)
        return kodok;
    TPgColumnRows sorok(n);
    std::vector<int> rendal, db, allapot;
    std::vector<bool> nincsAllapot;
    std::vector<QVariant> ido;
    std::vector<QByteArray> cikkszam, megjegyzes;
    for (qsizetype i = aTol; i < aNaplo.size(); ++i) {
        const TNaploSor& s = aNaplo.at(i);
        rendal.push_back(s.RendalKod);
        ido.push_back(DateTimeToQDateTime(s.Szallitas));
        cikkszam.push_back(s.Cikkszam.toUtf8());
        db.push_back(s.Db);
        megjegyzes.push_back(s.Megjegyzes.toUtf8());
        allapot.push_back(s.Allapot);
        // A negative status means none is known yet; the flag marks such rows when the status
        // column is written.
        nincsAllapot.push_back(s.Allapot < 0);
    }
    sorok.Ints(L("rendal_kod"), rendal);
    sorok.Values(L("szallitas"), ido);
    sorok.Values(L("ido"), ido);
    sorok.Texts(L("cikkszam"), cikkszam);
    sorok.Ints(L("db"), db);
    sorok.Texts(L("megjegyzes"), megjegyzes);
    if (aAllapot)
        sorok.Ints(L("pap_allapot"), allapot, &nincsAllapot);
    // These values are the same on every row of the sub-order, so they are given once instead of
    // one vector each.
    for (const TNaploKozos& k : aKozos)
        sorok.Same(k.Nev, k.Ertek);
    QString sql;
    QVariantList p;
    sorok.Statement(L("papyrusv3_log"), sql, p);
    // Insert and key list take one round trip. The keys come back in ascending order and
    // NaploKimenetIrasa later pairs them with the lines by position, so the rows have to be
    // numbered in the order of the vectors.
    for (const QString& k :
         c->QueryValue(L("with t as (%1 returning kod) select string_agg(kod::text, ',' order by kod) from t")
                           .arg(sql),   // sql-from-code: TPgColumnRows' insert of QuoteIdent'ed names
                       p)
             .toString()
             .split(u',', Qt::SkipEmptyParts))
        kodok << k.toInt();
    // A short key list would put outcomes on the wrong lines. The exception comes before the
    // caller's commit.
    if (size_t(kodok.size()) != n)
        throw Exception(L("A rendelés naplósorainak írása nem sikerült."));
    return kodok;
}

void NaploKimenetIrasa(TPgConnection* c, const QList<int>& aKodok, const QList<TNaploSor>& aNaplo,
                       const QString& aInfo, const QString& aHiba, const QVariant& aOrderId)
{
    std::vector<int> kod, allapot;
    std::vector<bool> nincs;
    // Key i belongs to line i. Without keys, as when the attempt was never logged, nothing is
    // updated.
    for (qsizetype i = 0; i < aNaplo.size() && i < aKodok.size(); ++i) {
        kod.push_back(aKodok.at(i));
        allapot.push_back(aNaplo.at(i).Allapot);
        nincs.push_back(aNaplo.at(i).Allapot < 0);
    }
    if (kod.empty())
        return;
    // One update serves all rows: the two arrays are unnested side by side into key and status
    // pairs, while text, error and order id are shared. A null order id means that no answer came,
    // an empty one that the merchant answered without making an order.
    c->ExecSQL(L("update papyrusv3_log l set rendeles_info = $1, hibas = $2, hiba = $3, pap_order_id = $4,"
                 " pap_allapot = u.a from unnest($5, $6) u(k, a) where l.kod = u.k"),
               {aInfo, !aHiba.isEmpty(), aHiba, aOrderId, PgIntArray(kod), PgIntArray(allapot, &nincs)});
}

namespace {

// The latest log row of each listed line that may have reached the merchant
// without its outcome being known: no answer came (no order id), or an
// order id came with a sub-order that failed or whose lines were not closed.
// Asked by the merchant's order id, else by the sub-order's reference; the
// lines the merchant holds are closed and not sent again.
void KorabbiAlmegrendelesek(TUjRendForm* F, Tfrm_Progress_Modal* P, int aFej, TFutas& aFutas)
{
    QStringList kodok;
    for (F->Rendal->First(); !F->Rendal->Eof(); F->Rendal->Next())
        kodok << QString::number(Fd(F->Rendal, "PKOD")->AsInteger());
    // An empty list has to stop here, since "in ()" is not valid SQL.
    if (kodok.isEmpty())
        return;
    // The inner select keeps the newest log row of each line and the conditions are applied only
    // afterwards, so an old open attempt does not come back once a newer one is settled. If a line
    // has row 10 with a null order id and row 15 with an empty one, row 15 is picked and then
    // filtered out, and the line can be sent again.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select * from (select distinct on (rendal_kod) kod, rendal_kod, cikkszam, hivatkozas,"
                   " pap_order_id, pap_allapot from papyrusv3_log where rendal_kod in (") +
                     kodok.join(u',') +
                     L(") order by rendal_kod, kod desc) u where hivatkozas is not null and"
                       " pap_order_id is distinct from '' and pap_allapot is distinct from 1 order by kod")));
    q->Open();
    struct TKorabbi {
        int Naplo, Kod;
        QString Cikkszam;
    };
    // The map sorts by key, so this list keeps the order in which the keys were read, oldest log
    // row first.
    QList<QString> kulcsok;
    QMap<QString, QList<TKorabbi>> sorok;
    for (q->First(); !q->Eof(); q->Next()) {
        const QString id = Fd(q.get(), "pap_order_id")->AsString();
        const QString kulcs = id.isEmpty() ? Fd(q.get(), "hivatkozas")->AsString() : id;
        if (!sorok.contains(kulcs))
            kulcsok << kulcs;
        sorok[kulcs].append({Fd(q.get(), "kod")->AsInteger(), Fd(q.get(), "rendal_kod")->AsInteger(),
                             Fd(q.get(), "cikkszam")->AsString()});
    }
    for (const QString& kulcs : kulcsok) {
        P->Statusz(L("Korábbi rendelés lekérdezése: ") + kulcs, true);
        Naploz(L("Korábbi Papyrus rendelés lekérdezése: ") + kulcs);
        TPapyrus40_Kezelo k;
        Kezelo(k, F);
        TPapyrusGetOrderKi o;
        QString hiba;
        // The call is false for any order no longer in its first state: an
        // answer with an order id is what counts.
        k.GetOrder(kulcs, o, hiba);
        // Without an answer it is still open whether the merchant has the lines, and sending them
        // again could order them twice. The exception ends the whole run before anything new is
        // sent; earlier orders already closed in this loop stay closed.
        if (!k.LastAnswered())
            throw Exception(L("A korábbi Papyrus rendelés (") + kulcs +
                            L(") eredménye nem ismert, a tételeit nem küldjük el újra:\r") + hiba);
        // An answer without an order id means that the order is not there. Its lines stay in the
        // list and are sent in this run under a new reference.
        if (o.oOrderId.isEmpty()) {
            Naploz(L("A Papyrus nem ismeri a rendelést, újra küldjük: ") + hiba);
            continue;
        }
        // Each merchant line may answer for one log row only. If an article was ordered twice but
        // the merchant holds it once, the first row takes that line and the second finds nothing.
        QList<bool> hasznalt(o.o_ArticleNumber.size(), false);
        QList<int> megvan;
        std::vector<int> naploKod, allapotok;
        for (const TKorabbi& s : sorok.value(kulcs)) {
            // Rejected is the starting value, so a line missing from the merchant's order counts
            // as not held and stays to be sent again.
            int allapot = int(Papyrus40::OrderStatusEnum::Rejected);
            for (qsizetype i = 0; i < o.o_ArticleNumber.size(); ++i)
                if (!hasznalt.at(i) && o.o_ArticleNumber.at(i) == s.Cikkszam) {
                    hasznalt[i] = true;
                    allapot = int(o.o_OrderLineStatus.value(i));
                    break;
                }
            naploKod.push_back(s.Naplo);
            allapotok.push_back(allapot);
            if (allapot != int(Papyrus40::OrderStatusEnum::Rejected))
                megvan << s.Kod;
        }
        // The order id and each line's status onto its log row, by one update.
        GlobalPgConnection->ExecSQL(L("update papyrusv3_log l set pap_order_id = $1, pap_allapot = u.a from unnest($2, $3)"
                                      " u(k, a) where l.kod = u.k"),
                                    {o.oOrderId, PgIntArray(naploKod), PgIntArray(allapotok)});
        if (megvan.isEmpty())
            continue;
        // The order id is already on the log rows at this point. If closing fails, the next run
        // finds the order by that id and tries the closing again.
        Lezaras(F, aFej, megvan);
        aFutas.VoltSikeres = true;
        aFutas.Elfogadott << L("Korábban befogadott rendelés, a tételei nem lettek újra elküldve.\r") +
                                 L("Papyrus rendelési szám: ") + o.oOrderId + L("\rHivatkozás: ") +
                                 o.oOrderReferenceId + L("\rTételek száma: ") + QString::number(megvan.size());
    }
}

// The log rows of a sub-order about to be sent, committed on their own: the
// reference and the lines, no outcome (no order id, no status, failed until
// an answer says otherwise). Their keys in line order; when they cannot be
// written the sub-order is not sent.
QList<int> KiserletNaplozasa(int aFej, const QList<TNaploSor>& aNaplo, const QString& aSzallMemo, const QString& aInfo,
                             int aCim, const QString& aHivatkozas)
{
    QList<int> kodok;
    try {
        // The transaction is opened in New mode and committed here, so the rows are there whatever
        // happens during sending. The final false leaves out the status column, and no order id is
        // passed, which marks the outcome as unknown.
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        kodok = NaploSorokIrasa(tr.Connection(), aNaplo, 0,
                                {{L("rendfo_kod"), aFej}, {L("szall_memo"), aSzallMemo}, {L("szamla_memo"), L("")},
                                 {L("sajat_szam"), L("Rendelésszám: ") + QString::number(aFej)},
                                 {L("rendeles_info"), aInfo}, {L("hibas"), true}, {L("hiba"), L("")},
                                 {L("szallitasi_cim_id"), aCim}, {L("hivatkozas"), aHivatkozas}},
                                false);
        tr.Commit();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Naplózási hiba: ") + QString::fromUtf8(e.what()));
        // Thrown on to Papyrus_Almegrendeles_Kuldes, whose catch turns it into a failed sub-order;
        // PlaceOrder is then not reached.
        throw Exception(L("A rendelés naplózása nem sikerült, ezért az almegrendelés nem lett elküldve:\r") +
                        QString::fromUtf8(e.what()));
    }
    return kodok;
}

// Prepares one sub-order, logs the attempt, sends it, reads the answer and logs the outcome.
// Standard exceptions up to the answer end up as text in hiba, so the logging after the try runs
// for good and failed sub-orders alike. The result is true only when hiba stayed empty; closing
// the lines is left to the caller.
bool Papyrus_Almegrendeles_Kuldes(TUjRendForm* F, int aFej, const TAlmegrendeles& aCsoport, TFutas& aFutas)
{
    TDataSet* R = F->Rendal;
    const int cim = SzallitasiCim(F);
    QList<TNaploSor> naplo;
    QStringList info{L("Előkészítés")};
    QString hiba, visszaigazolas, szallMemo, orderId;
    bool valasz = true;   // nothing sent yet: no order at the merchant
    const TDateTime most = Now();
    // One deadline serves the whole group, since its lines share the day. The same value goes into
    // the order, the log rows and the texts.
    const TDateTime kert = KertSzallitas(aCsoport.Nap, most);
    info << L("Szállítási határidő: ") + Idopont(kert);
    TPapyrusPlaceOrderBe be;
    QStringList tetelSzovegek;
    QList<int> naploKodok;   // the attempt's log rows
    bool kiserlet = false;   // their write was tried: a failed one is not repeated
    try {
        QStringList taskak;
        for (int kod : aCsoport.Kodok) {
            if (!R->Locate(L("PKOD"), kod))
                throw Exception(L("A rendelés altétel nem található: ") + QString::number(kod));
            const int taska = Fd(R, "TASKA")->AsInteger();
            // Each job number appears once in the delivery note, however many lines belong to it;
            // lines without a positive number add nothing.
            if (taska > 0 && !taskak.contains(TervixCommonTools::SzambolTaskaszam(taska)))
                taskak << TervixCommonTools::SzambolTaskaszam(taska);
            std::unique_ptr<TTervixQuery> cikk(
                CreateTervixQuery(nullptr, L("select cikkszam, nev, x, y, szalirany from cikk  where kod =  :kod")));
            cikk->ParamByName(L("kod"))->SetAsInteger(Fd(R, "CIKK")->AsInteger());
            cikk->Open();
            QString szam;
            PapyrusCikkInfoV40::PapyrusCikkszam(Fd(R, "CIKK")->AsInteger(), szam);
            std::unique_ptr<TTervixQuery> vnd(CreateTervixQuery(
                nullptr, L("select * from vnd_cikklista  where vndcl_sc_partnerkod=1300 and vndcl_cikkszam =  :cikkszam")));
            vnd->ParamByName(L("cikkszam"))->SetAsString(szam);
            vnd->Open();
            const int db = Egesz(Fd(R, "rendeltmennyiseg")->AsFloat());
            QString megj = Fd(R, "MEGJEGYZES")->AsString();
            // The line break pair is replaced before the single characters, so "a\r\nb" becomes "a
            // | b" with one separator, not two. Only the readable text is flattened; the order and
            // the log row take the note as it was typed.
            megj.replace(L("\r\n"), L(" | ")).replace(u'\n', L(" | ")).replace(u'\r', L(" | "));
            tetelSzovegek << QStringList{L("Tervix cikkszám: ") + Fd(cikk.get(), "cikkszam")->AsString(),
                                         L("Tervix cikk név: ") + Fd(cikk.get(), "nev")->AsString(),
                                         L("Méret: ") + Fd(cikk.get(), "x")->AsString() + u'x' +
                                             Fd(cikk.get(), "y")->AsString(),
                                         L("Szálirány: ") + Fd(cikk.get(), "szalirany")->AsString(),
                                         L("Papyrus cikkszám: ") + szam,
                                         L("Megnevezés: ") + Fd(vnd.get(), "vndcl_nev")->AsString(),
                                         L("Ív méret: ") + Fd(vnd.get(), "vndcl_x")->AsString() + u'x' +
                                             Fd(vnd.get(), "vndcl_y")->AsString(),
                                         L("Mennyiség: ") + FormatFloat(L(",##0.00##"), db),
                                         L("Megjegyzés: ") + megj}
                                 .join(u'\n');
            // The request is a set of parallel lists, where index i in each describes line i.
            // Every list therefore gets an entry on each pass, also for values that are not used,
            // and naplo grows in the same step so that the answer can be matched by index.
            be.a_ArticleNumber << szam;
            be.a_Quantity << db;
            be.a_RequestedDeliveryDate << kert;
            be.a_OrderLineNote << Fd(R, "MEGJEGYZES")->AsString();
            be.a_PrintStart << most;
            be.a_PFCustomer << TervixCommonTools::Nyomda.nev;
            be.a_PFMachineNumber << QString();
            be.a_PFObject_ << QString();
            be.a_PFReference << QString();
            be.a_Cut << false;
            be.a_CutLength << 0;
            be.a_CutWidth << 0;
            be.a_CutDustFree << false;
            be.a_CutInAngle << false;
            be.a_CutPackaging << Papyrus40::PackagingEnum::UNREAMED;
            naplo.append({kod, kert, szam, db, Fd(R, "MEGJEGYZES")->AsString()});
        }
        info << L("Cikkek száma: ") + QString::number(aCsoport.Kodok.size())
             << L("Cikkek:\r") + tetelSzovegek.join(u',');
        const QString memo = Fd(F->Rendfo, "memo")->AsString();
        szallMemo = (L("Táskaszámok: ") + taskak.join(L(", ")) + L("\r\n") + L("Egyéb megjegyzés: ") + memo).trimmed();
        info << L("Szállítás megjegyzés:") << szallMemo << L("Rendelésszám: ") + QString::number(aFej);

        info << L("Rendelés indítása.") << L("Szállítási cím ID: ") + QString::number(cim);
        // The attempt is on record before anything goes out: a sub-order
        // whose outcome stays unknown is asked about by the next run.
        kiserlet = true;
        // The text gathered so far goes onto the rows. If the write throws, kiserlet is already
        // true, so the outcome step does not insert the rows a second time.
        naploKodok = KiserletNaplozasa(aFej, naplo, szallMemo, info.join(L("\r\n")), cim, aCsoport.Hivatkozas);
        be.aLastUpdated = TervixQuery::GetServerTime();
        // The same reference stands in the log rows, which is how KorabbiAlmegrendelesek can ask
        // about this order when no order id came back.
        be.aOrderReferenceId = aCsoport.Hivatkozas;
        be.aProductionPlanning = false;
        be.aDeliveryNote = szallMemo;
        TPapyrusPlaceOrderKi o;
        QString hibak;
        bool sikeres = false;
        {
            TPapyrus40_Kezelo k;
            Kezelo(k, F);
            sikeres = k.PlaceOrder(be, o, hibak);
            info << L("Sikeres: ") + (sikeres ? L("igen") : L("nem"))
                 << L("SOAP kérés:\r\n") + k.LastSOAPRequestXML() << L("SOAP válasz:\r\n") + k.LastSOAPResponseXML();
            // No answer: the merchant may hold the order; the next run asks.
            valasz = k.LastAnswered();
            orderId = o.oOrderId;   // empty with an answer: the merchant made no order
            // Statuses are taken over only from a real answer, line by line. A reject reason
            // outweighs the status sent with it, and lines the answer does not cover keep the
            // status they had.
            for (qsizetype i = 0; valasz && i < naplo.size() && i < o.o_OrderStatus.size(); ++i)
                naplo[i].Allapot = !o.o_RejectReason.value(i).isEmpty() ? int(Papyrus40::OrderStatusEnum::Rejected)
                                                                        : int(o.o_OrderStatus.at(i));
        }
        QStringList v{L("A visszaigazolás:"), L("Rendelés fej:")};
        if (!o.oOrderId.isEmpty())
            v << L("Papyrus rendelési szám: ") + o.oOrderId << L("Ár: ") + FloatToStr(o.oPrice) + u' ' + o.oCurrency
              << L("Rendelési kör: ") + QString::number(o.oShippingTour) << Sor(L("-"), 40);
        else
            v << L("Üres, a rendelés nem jött létre.");
        if (!o.o_OrderStatus.isEmpty()) {
            v << L("Rendelés tételek:") << Sor(L("-"), 10);
            for (qsizetype i = 0; i < o.o_OrderStatus.size(); ++i) {
                // A rejected line is described by what was asked for, from be; an accepted one by
                // what the merchant confirmed, from o. Both use the same index, and value() gives
                // a default where a list is shorter.
                const bool elutasitott = !o.o_RejectReason.value(i).isEmpty();
                v << QString::number(i + 1) + L(".) tétel: ");
                if (elutasitott)
                    v << L("Igényelt cikkszám: ") + be.a_ArticleNumber.value(i)
                      << L("Igényelt mennyiség: ") + QString::number(be.a_Quantity.value(i))
                      << L("Kért dátum: ") + DateTimeToStr(be.a_RequestedDeliveryDate.value(i));
                else
                    v << L("Cikkszám: ") + o.o_ArticleNumber.value(i) << L("Mennyiség: ") + QString::number(o.o_Quantity.value(i))
                      << L("Ár: ") + FloatToStr(o.o_Price.value(i)) + u' ' + o.o_Currency.value(i)
                      << L("Dátum: ") + DateTimeToStr(o.o_RequestedDeliveryDate.value(i))
                      << L("Elfogadott dátum: ") + DateToStr(o.o_ConfirmedDeliveryDate.value(i));
                v << L("Státusz: ") + QString::number(int(o.o_OrderStatus.at(i)));
                if (elutasitott)
                    v << L("*** A visszautasítás oka: ") + o.o_RejectReason.value(i);
                const QStringList dij = o.o_FeeId.value(i);
                if (!dij.isEmpty()) {
                    v << L("Költségek: ");
                    for (qsizetype j = 0; j < dij.size(); ++j)
                        v << dij.at(j) + L(" > ") + o.o_FeeDescription.value(i).value(j) + L(": ") +
                                 FloatToStr(o.o_FeePrice.value(i).value(j)) + u' ' + o.o_FeeCurrency.value(i).value(j);
                }
                if (!elutasitott)
                    v << L("Vágások: ") + QString::number(o.o_CutNumberOfCuts.value(i))
                      << L("Alvágások: ") + QString::number(o.o_CutNumberOfDaughters.value(i));
            }
        }
        // An error text counts as failure even when the call reported success, and a failed call
        // without a text gets a general one. The confirmation is stored before the throw, so the
        // dialog at the end can still show what the merchant answered.
        if (!hibak.isEmpty() || !sikeres) {
            if (hibak.isEmpty())
                hibak = L("A rendelés nem jött létre.");
            v << Sor(L("-"), 20) << L("Hibák:") << hibak;
            info << L("### Hibás megrendelés! ###") << L("Rendelés visszautasításra került.") << L("Hibák:\r\n") + hibak;
            visszaigazolas = v.join(L("\r"));
            throw Exception(L("Papyrus megrendelési hiba:\r\n") + hibak);
        }
        visszaigazolas = v.join(L("\r"));
        // Reached only by an accepted sub-order, so a failed one does not get into the summary
        // shown after the run.
        aFutas.Elfogadott << L("Kért szállítási határidő: ") + Idopont(kert) + L("\r\r") + L("Cikkek:\r") +
                                 tetelSzovegek.join(L("\r")) + Sor(L("-"), 40) + L("\r") + visszaigazolas;
        info << L("Sikeres rendelés.");
    } catch (const std::exception& e) {
        hiba = L("### Papyrus termék rendelési hiba. A hibaüzenet: ###\r") + ExceptionMessage(e);
        info << hiba;
    }

    const QString infoSzoveg = info.join(L("\r\n"));
    Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, L("PAPYRUS_RENDELES_V4"),
                                                    QString::number(aFej), infoSzoveg);
    try {
        TPgTransaction tr(GlobalPgConnection.data());
        // The outcome onto the attempt's rows; a sub-order that failed
        // before its attempt was written gets its rows here.
        const QVariant id = valasz ? QVariant(orderId) : QVariant();
        // Exactly one of the next two calls can write rows. After a logged attempt this one
        // updates them; before it there are no keys and it returns at once.
        NaploKimenetIrasa(tr.Connection(), naploKodok, naplo, infoSzoveg, hiba, id);
        // Starting at the size inserts nothing: with three lines and an attempt tried, aTol is 3
        // and no row remains. If the preparation failed on the second line, aTol is 0 and the one
        // line gathered so far gets its row.
        NaploSorokIrasa(tr.Connection(), naplo, kiserlet ? naplo.size() : 0,
                        {{L("rendfo_kod"), aFej}, {L("szall_memo"), szallMemo}, {L("szamla_memo"), L("")},
                         {L("sajat_szam"), L("Rendelésszám: ") + QString::number(aFej)},
                         {L("rendeles_info"), infoSzoveg}, {L("hibas"), !hiba.isEmpty()}, {L("hiba"), hiba},
                         {L("pap_order_id"), id}, {L("szallitasi_cim_id"), cim},
                         {L("hivatkozas"), aCsoport.Hivatkozas}},
                        true);
        tr.Commit();
    } catch (const std::exception& e) {
        // The error is only logged and does not change the result, because the order may already
        // stand at the merchant. An accepted sub-order still returns true and the caller closes
        // its lines.
        TervixNaplo::NaplozHiba(L("Naplózási hiba: ") + QString::fromUtf8(e.what()));
    }

    // The dialog comes after the transaction has ended, so waiting for the user does not hold it
    // open.
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba + (visszaigazolas.isEmpty() ? QString() : L("\r\r") + visszaigazolas));
    return hiba.isEmpty();
}

void Papyrus_Rendeles_Futtatas(TUjRendForm* F, Tfrm_Progress_Modal* P, bool& aSikeres)
{
    TDataSet* R = F->Rendal;
    const int fej = Fd(F->Rendfo, "kod")->AsInteger();
    TFutas futas;
    bool hibas = false;
    try {
        P->Statusz(L("Előkészítés"), true);
        // The lines are claimed for the run: a letter or another merchant
        // order of them is refused until it ends.
        QList<int> kodok;
        for (R->First(); !R->Eof(); R->Next())
            kodok << Fd(R, "PKOD")->AsInteger();
        // The claim is tied to this object and ends when the try block is left, by an exception
        // too. It covers the full list as it was before earlier orders are settled.
        const UjRend::TTetelFoglalas foglalas(kodok);
        // Has to run before the lines are collected for sending, because it removes those the
        // merchant already holds. If it removes all of them, no group is formed and the run counts
        // as a full success.
        KorabbiAlmegrendelesek(F, P, fej, futas);
        QList<TRendelesSor> sorok;
        for (R->First(); !R->Eof(); R->Next())
            sorok.append({Fd(R, "PKOD")->AsInteger(), Fd(R, "SZALLITAS")->AsDateTime()});
        QVariant eddig;
        // Numbering goes on after the references already logged for this order. With two distinct
        // ones the next sub-order gets number 3, so a new attempt does not reuse a logged
        // reference.
        TervixQuery::GetSQLValue(L("select count(distinct hivatkozas) as n from papyrusv3_log where rendfo_kod=:fej"),
                                 {L("fej")}, {fej}, L("n"), eddig);
        const QList<TAlmegrendeles> csoportok = Csoportositas(fej, sorok, eddig.toInt() + 1);
        if (csoportok.size() > 1)
            frmTervixMsgDialog::TervixShowMessage(L("A teljes megrendelést a szállítási határidők alapján ") +
                                                  QString::number(csoportok.size()) + L(" db almegrendelésre bontottuk!"));
        for (const TAlmegrendeles& c : csoportok) {
            P->Statusz(QString::number(c.Nr) + L(". rendelés elküldés..."), true);
            // The first failure stops the run. The sub-orders after it are not sent and their
            // lines stay in the list for another try.
            if (!Papyrus_Almegrendeles_Kuldes(F, fej, c, futas)) {
                hibas = true;
                break;
            }
            // Set before the closing, so that if closing throws, the message still says the order
            // succeeded in part.
            futas.VoltSikeres = true;
            Lezaras(F, fej, c.Kodok);
        }
    } catch (const Exception& e) {
        hibas = true;
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
    if (hibas)
        frmTervixMsgDialog::TervixShowMessage(L("A Papyrus rendelés ") + (futas.VoltSikeres ? L("részben") : L("nem")) +
                                              L(" sikerült!"));
    else {
        frmTervixMsgDialog::TervixShowMessage(L("A teljes Papyrus rendelés sikerült!"));
        aSikeres = true;
    }
    // Shown after a failed run as well, since the sub-orders accepted before the failure remain
    // valid.
    if (!futas.Elfogadott.isEmpty())
        frmShowAnyMemo::ShowAnyMemo(L("Befogadott Papyrus rendelések listája"),
                                    futas.Elfogadott.join(L("\r\r") + Sor(L("-"), 80) + L("\r")), true);
    F->Papyrus_Osszesites();
}

}  // namespace

bool Papyrus_Tetel_Ellenorzes(TUjRendForm* F, QString& aHiba)
{
    aHiba.clear();
    TDataSet* R = F->Rendal;
    // Works on the current row of Rendal. A quantity of zero or less is refused here, before the
    // article number and pack size are looked up.
    const double rendelt = Fd(R, "rendeltmennyiseg")->AsFloat();
    if (rendelt <= 0) {
        aHiba = L("Érvénytelen mennyiség!");
        return false;
    }
    QString szam;
    PapyrusCikkInfoV40::PapyrusCikkszam(Fd(R, "CIKK")->AsInteger(), szam);
    const int csomag = CsomagMennyiseg(szam);
    const int db = Egesz(rendelt);
    // An unknown pack size, 0, skips the test. For 1050 pieces in packs of 500 the user is offered
    // 1500; saying no leaves the line unchanged and makes it faulty.
    if (csomag > 0 && db % csomag != 0) {
        const int kerekitett = CsomagraKerekites(db, csomag);
        const QString alap = L("A megrendelt mennyiség (") + QString::number(db) +
                             L(") nem osztható a csomagolási mennyiséggel (") + QString::number(csomag) + L(")!");
        if (!frmTervixMsgDialog::TervixQuestion(alap + L(" \rFelkerekíti a rendelt mennyiséget ") +
                                                QString::number(kerekitett) + u' ' + Fd(R, "ME")->AsString() +
                                                L("-ra?"))) {
            aHiba = alap;
            return false;
        }
        // The table is updated first and the row in the list after it, so a failed update leaves
        // the list with its old amounts. Both quantity fields get the rounded value.
        TervixQuery::ExecSQLParams(L("update rendal set mennyiseg=:db, rendeltmennyiseg=:db1 where rendal.pkod=:pkod"),
                                   {L("db"), L("db1"), L("pkod")}, {kerekitett, kerekitett, Fd(R, "PKOD")->AsInteger()});
        R->Edit();
        Fd(R, "rendeltmennyiseg")->SetAsFloat(kerekitett);
        Fd(R, "MENNYISEG")->SetAsFloat(kerekitett);
        R->Post();
    }
    // The delivery check comes last, so it sees the rounded quantity. Any text it puts in aHiba
    // makes the line faulty.
    PapyrusCikkInfoV40::SzallitasiHataridoEllenorzes(R, true, L("cikk"), L("rendeltmennyiseg"), L("szallitas"), aHiba);
    return aHiba.isEmpty();
}

bool Papyrus_Rendeles(TUjRendForm* F)
{
    TDataSet* R = F->Rendal;
    // Claiming, logging and closing all go by PKOD, so a line without one stops the order before
    // any check or change is made.
    for (R->First(); !R->Eof(); R->Next())
        if (Fd(R, "PKOD")->AsInteger() <= 0)
            throw Exception(L("A rendelés tétel egyedi kódja üres!"));
    QStatusBar* status = F->StatusBar1;
    {
        std::unique_ptr<TWaitCursor> homok(new TWaitCursor);
        // ProcessMessages below lets clicks through, so the button is disabled to keep a second
        // order from starting inside this one. Each way out of the loop enables it again.
        F->PapyrusBtn->setEnabled(false);
        R->First();
        while (!R->Eof()) {
            const QString nev = Fd(R, "MEGNEVEZES")->AsString();
            status->showMessage(L("Ellenőrzés - ") + nev + L("..."));
            guitools::ProcessMessages();
            QString hiba;
            bool jo = false;
            try {
                jo = Papyrus_Tetel_Ellenorzes(F, hiba);
            } catch (const Exception& e) {
                // The cursor, button and status bar are restored before the dialog opens, so the
                // form is usable again when the function returns.
                homok.reset();
                F->PapyrusBtn->setEnabled(true);
                status->clearMessage();
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
                return false;
            }
            if (jo) {
                // Only a good line moves the list on. After a faulty one is removed, the loop
                // checks whichever row has become current.
                R->Next();
                continue;
            }
            homok.reset();
            F->PapyrusBtn->setEnabled(true);
            status->showMessage(L("Hibás tétel: ") + nev);
            const QString kerdes = L("A megrendelést nem lehet elküldeni egy hiba miatt:\r") + hiba + L("\r\r") +
                                   Sor(L("-"), 16) + L("\r") + L("Tétel info: \r") + L("Név: ") + nev + L("\r") +
                                   L("Súly: ") + Fd(R, "SULY")->AsString() + L("\r") + L("Méret: ") +
                                   Fd(R, "MERETX")->AsString() + u'x' + Fd(R, "MERETY")->AsString() + L("\r\r") +
                                   L("Feladja a többi tételt?");
            if (!frmTervixMsgDialog::TervixQuestion(kerdes)) {
                status->clearMessage();
                return false;
            }
            // Yes drops the faulty line and goes on with the rest; no, above, ends the order with
            // the line still in the list.
            F->RendalTorles();
            homok.reset(new TWaitCursor);
            F->PapyrusBtn->setEnabled(false);
        }
        F->PapyrusBtn->setEnabled(true);
        status->clearMessage();
    }
    F->Papyrus_Osszesites();
    // True for a list that was empty from the start and for one whose lines were all removed as
    // faulty.
    if (R->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs megrendelhető tétel a listában!"));
        return false;
    }
    bool sikeres = false, hibaVolt = false;
    QString hiba;
    // The lambda writes its result through a reference to sikeres, which turns true only after a
    // run without a failure. Exceptions of type Exception are handled inside the run; an error
    // reported in hibaVolt is shown here and the order counts as failed.
    Progress_Modal::FolyamatFuttatas(
        L("Papyrus rendelés"), true, false,
        [&](QObject* s) { Papyrus_Rendeles_Futtatas(F, qobject_cast<Tfrm_Progress_Modal*>(s), sikeres); }, hibaVolt,
        hiba, false);
    if (hibaVolt) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return false;
    }
    return sikeres;
}

}  // namespace PapyrusRendeles
