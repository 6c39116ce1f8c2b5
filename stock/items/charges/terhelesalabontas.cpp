/*
 * Assigns stock packages to a material charge: rows are collected in memory, written to
 * terhel_csomag in one transaction, and the reservation figures of the charge and of the touched
 * packages are then brought up to date. The window loads the charge with its open rows and keeps a
 * snapshot of three charge figures; the save compares that snapshot with the locked charge and
 * refuses on a difference. A second entry point reserves a single package without the window, and
 * the machine mode writes no rows but moves reels to or from a machine, one transaction per
 * package. Package operations go through one shared operator, which has to be requested and given
 * its package key before use.
 */
#include "stock/items/charges/terhelesalabontas.h"

#include "framework/tervixrovid.h"
#include "platform/db/disablecontrols.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixkeszlethibak.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/items/valuation/tekercsallapotok.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"

#include <QComboBox>
#include <QListWidget>
#include <QMap>

#include <memory>
#include "platform/core/utf8.h"

namespace {

void Log(const QString& s) { TervixNaplo::Naploz(s); }
using TervixRovid::R4;

const QString MentesHiba = QStringLiteral("A terhelés csomagok mentése nem sikerült. A hibaüzenet:\r");
// First entry of cb_hely. Gep_Lista_Frissites recognises it by index 0 and not by this text, so it
// has to stay the first item.
const QString MindenHely = QStringLiteral("* Bármelyik *");

// The reservation figures compared to four decimals, null only with null.
bool Egyezik(const QVariant& A, const QVariant& B)
{
    if (A.isNull() || B.isNull())
        return A.isNull() == B.isNull();
    return R4(A.toDouble()) == R4(B.toDouble());
}

// Builds a PostgreSQL array literal, for example {12,15} for the keys 12 and 15, so that a list of
// any length travels as one string parameter and is cast to integer[] in the SQL. An empty list
// gives {}, which "= any" matches with no row.
QString KodTomb(const QList<int>& Kodok)
{
    QStringList s;
    for (int k : Kodok)
        s << QString::number(k);
    return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

// One package row locked for the rest of the transaction.
struct TZaroltCsomag {
    QString Azo;
    // The difference of these two is what can still be reserved; a null szamitott_foglalas arrives
    // here as 0.
    double Mennyiseg = 0, Foglalas = 0;
    int Cikk = 0, Allapot = 0;
};

// Locks the packages with "for update" and returns their figures as read under the lock, by
// package key. It needs an open transaction, since the locks last until that ends. A key without a
// row is simply absent from the map, so a caller that relies on a package has to check for it.
QMap<int, TZaroltCsomag> Csomagok_Zarolasa(const QList<int>& Kodok)
{
    QMap<int, TZaroltCsomag> r;
    if (Kodok.isEmpty())
        return r;
    TPgQuery q;
    // The same connection the callers open their transaction on; on another one the locks would
    // not belong to that transaction.
    q.SetConnection(GlobalPgConnection.data());
    // Rows locked in key order: two workstations queue instead of deadlocking.
    q.SetSQLText(QStringLiteral("select kod, csomag_azonosito, mennyiseg, coalesce(szamitott_foglalas, 0) as fogl,"
                                " cikk_kod, allapot from cikk_csomag where kod = any(cast(:kodok as integer[]))"
                                " order by kod for update"));
    q.ParamByName(QStringLiteral("kodok"))->SetAsString(KodTomb(Kodok));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TZaroltCsomag c;
        c.Azo = q.FieldByName(QStringLiteral("csomag_azonosito"))->AsString();
        c.Mennyiseg = R4(q.FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
        c.Foglalas = R4(q.FieldByName(QStringLiteral("fogl"))->AsFloat());
        c.Cikk = q.FieldByName(QStringLiteral("cikk_kod"))->AsInteger();
        c.Allapot = q.FieldByName(QStringLiteral("allapot"))->AsInteger();
        r.insert(q.FieldByName(QStringLiteral("kod"))->AsInteger(), c);
    }
    return r;
}

// Makes the editable query through which terhel_csomag rows are inserted and changed. The key
// field and its sequence are handed over here, and the inserting code below never sets kod itself.
// There is no owner object, so the returned pointer alone keeps the query alive.
std::unique_ptr<TTervixQuery> TerhelCsomagIras(const QString& aSQL)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSQL, true, QStringLiteral("kod"),
                                                      QStringLiteral("terhel_csomag_kod_seq")));
    q->SetUpdatingTable(QStringLiteral("terhel_csomag"));
    return q;
}

}  // namespace

// --- The save -----------------------------------------------------------------------------

namespace TerhelesAlabontas {

// aMod selects the work: adding inserts the rows whose Kod is 0, deleting marks the rows listed in
// aToroltek, and another mode writes no row. aTerheles must hold the figures as they were when the
// rows were loaded, because it is what reveals a change made meanwhile. A failure at any step
// leaves before the commit and reaches the caller as one exception with a readable text.
void Terhel_Csomagok_Mentese(int aTerhel_Kod, int aMod, const TAlabontasTerhelesAllapot& aTerheles,
                             const QList<TAlabontasSor>& aSorok, const QList<int>& aToroltek)
{
    // Declared outside the try block because it is filled inside the transaction but read after
    // the commit.
    TTerheles_AllapotValtozas_Rekord valtozas;
    try {
        Log(L("Tranzakció indítás."));
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        // The packages first, then the charge: the lock order of every
        // routine that writes packages and charges.
        if (aMod == Tfrm_TerhelesAlabontas::ModHozzaadas) {
            // Rows with a key are already stored and need no new quantity, so just the new ones
            // lock their package, once even if several rows share it.
            QList<int> uj;
            for (const TAlabontasSor& s : aSorok)
                if (s.Kod == 0 && !uj.contains(s.Csomag_Kod))
                    uj << s.Csomag_Kod;
            Csomagok_Zarolasa(uj);
        } else if (aMod == Tfrm_TerhelesAlabontas::ModTorles && !aToroltek.isEmpty()) {
            // The deleted rows are known by their terhel_csomag keys alone, so their packages have
            // to be looked up before they can be locked; distinct, as two rows may belong to the
            // same package.
            QList<int> torolt;
            TPgQuery q;
            q.SetConnection(GlobalPgConnection.data());
            q.SetSQLText(QStringLiteral("select distinct csomag_kod from terhel_csomag"
                                        " where kod = any(cast(:kodok as integer[]))"));
            q.ParamByName(QStringLiteral("kodok"))->SetAsString(KodTomb(aToroltek));
            q.Open();
            for (; !q.Eof(); q.Next())
                torolt << q.Fields()[0]->AsInteger();
            TervixBizonylatGenerator::Csomagok_Zarolasa(torolt);
        }
        Log(L("Változott-e a terhelés?"));
        {
            // The charge stays locked until the commit: a second save of it waits, then sees the change.
            TPgQuery q;
            q.SetConnection(GlobalPgConnection.data());
            q.SetSQLText(QStringLiteral("select db, dbok, szamitott_foglalas from terhel where kod = :kod for update"));
            q.ParamByName(QStringLiteral("kod"))->SetAsInteger(aTerhel_Kod);
            q.Open();
            if (q.Eof())
                throw Exception(L("Hiányzó terhelés!"));
            // Example: the window was loaded with dbok 0 and another workstation has since issued
            // 200. The locked row now says 200, the comparison fails, and nothing is written on
            // the basis of the outdated remainder.
            if (!Egyezik(q.FieldByName(QStringLiteral("db"))->AsVariant(), aTerheles.DB)
                || !Egyezik(q.FieldByName(QStringLiteral("dbok"))->AsVariant(), aTerheles.DBOK)
                || !Egyezik(q.FieldByName(QStringLiteral("szamitott_foglalas"))->AsVariant(), aTerheles.Foglalas))
                throw Exception(L("A terhelést időközben valaki módosította! Kérem, zárja be az ablakot!"));
        }
        // Collects the packages whose rows are really inserted or changed below, each once; the
        // recalculation at the end runs over this list.
        QList<int> csomagok;
        if (aMod == Tfrm_TerhelesAlabontas::ModHozzaadas) {
            Log(L("Új tételek hozzáadása."));
            // The new rows are summed per package before the check. With 100 free, two rows of 60
            // would each fit alone, but their total of 120 is refused.
            QMap<int, double> osszegek;
            for (const TAlabontasSor& s : aSorok)
                if (s.Kod == 0)
                    osszegek[s.Csomag_Kod] = R4(osszegek.value(s.Csomag_Kod) + R4(s.Mennyiseg));
            // These rows were locked at the start of the transaction, so this call does not wait
            // for anyone; it is repeated for the figures, which can no longer change under the
            // check.
            const QMap<int, TZaroltCsomag> zarolt = Csomagok_Zarolasa(osszegek.keys());
            const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
            for (auto i = osszegek.cbegin(); i != osszegek.cend(); ++i) {
                // The map lacks packages that were deleted in the meantime, and reading zarolt
                // without this test would yield an empty record.
                if (!zarolt.contains(i.key()))
                    throw Exception(Format(L("A csomag nem létezik (kód: %d)!"), {i.key()}));
                const TZaroltCsomag& c = zarolt[i.key()];
                // Where reels are used, a reel with any reservation is refused as a whole, even if
                // part of it is free and even if the earlier reservation belongs to this same
                // charge.
                if (tekercses && c.Foglalas > 0)
                    throw Exception(L("Nem foglalható olyan tekercs, amely már le volt foglalva előzőleg!"));
                // Example: a quantity of 500 with 450 reserved leaves 50. A request for 50 passes,
                // a request for 51 throws and names the package and both figures.
                const double szabad = R4(c.Mennyiseg - c.Foglalas);
                if (szabad < i.value())
                    throw Exception(Format(L("Az adott csomaghoz (%s) tartozó új foglalások már nem megvalósíthatóak"
                                             " (igény: %f > kiadható: %f)!"),
                                           {c.Azo, i.value(), szabad}));
            }
            // The condition is there to select nothing: the query supplies the table's fields for
            // Append without loading existing rows.
            auto ins = TerhelCsomagIras(QStringLiteral("select * from terhel_csomag where kod = -1"));
            ins->Open();
            for (const TAlabontasSor& s : aSorok) {
                // Without this skip a row that is already stored would be inserted a second time.
                if (s.Kod != 0)
                    continue;
                ins->Append();
                ins->FieldByName(QStringLiteral("terhel_kod"))->SetAsInteger(aTerhel_Kod);
                ins->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(s.Csomag_Kod);
                ins->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(R4(s.Mennyiseg));
                ins->FieldByName(QStringLiteral("allapot"))->SetAsInteger(TervixBizonylatGenerator::TerhelCsomagNyitott);
                TervixBizonylatGenerator::Modositasi_Adatok_Kitoltese(ins.get());
                ins->Post();
                if (!csomagok.contains(s.Csomag_Kod))
                    csomagok << s.Csomag_Kod;
            }
            // Unlike the insert above, this loop covers the stored rows too, and a package with
            // two rows is passed twice. The transaction is handed over, so the call belongs to the
            // same unit of work.
            for (const TAlabontasSor& s : aSorok)
                TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(tr, s.Csomag_Kod, false, true, 0, QString(), -1);
        } else if (aMod == Tfrm_TerhelesAlabontas::ModTorles) {
            Log(L("Tételek törlése."));
            auto upd = TerhelCsomagIras(QStringLiteral("select * from terhel_csomag where kod = :kod"));
            // One query is closed, given the next key and reopened for each deleted row.
            for (int kod : aToroltek) {
                upd->Close();
                upd->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
                upd->Open();
                // A row that no longer exists is passed over; for the user it is already gone, so
                // it is no reason to fail the whole save.
                if (upd->Eof())
                    continue;
                upd->Edit();
                // The row is kept and changes state instead of being removed. The window loads
                // rows in the open state, so a marked one does not come back at the next refresh.
                upd->FieldByName(QStringLiteral("allapot"))->SetAsInteger(TervixBizonylatGenerator::TerhelCsomagTorolt);
                TervixBizonylatGenerator::Modositasi_Adatok_Kitoltese(upd.get());
                upd->Post();
                const int cs = upd->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
                if (!csomagok.contains(cs))
                    csomagok << cs;
            }
        }
        Log(L("Tételek mentve."));
        // These two calls have to follow the posting of the rows, since the charge's reservation
        // depends on them. The charge is still locked here, so no other save can slip in between
        // the rows and its figures.
        TervixBizonylatGenerator::Terheles_Foglalas_Szumma_Korrekcio(aTerhel_Kod);
        TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(aTerhel_Kod, valtozas);
        Log(L("Csomag foglalások újrahalmozása."));
        for (int cs : csomagok) {
            // The shared operator is requested anew and given the package key before each
            // operation; keep the two lines together, or the operation would not be tied to this
            // package.
            TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
            op->SetCsomagKod(cs);
            op->A_Foglalas_Mezo_Ujraszamitasa(aMod == Tfrm_TerhelesAlabontas::ModTorles);
            // Adding also moves the package to state 60, which the log text calls assigned to a
            // job bag. In the delete mode no state is set here.
            if (aMod == Tfrm_TerhelesAlabontas::ModHozzaadas) {
                Log(L("Állapota legyen táskához rendelt."));
                op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                op->SetCsomagKod(cs);
                op->Csomag_Allapot_Allitas(60);
            }
        }
        // The shared operator is requested once more on both ways out, here before the commit and
        // first thing in the handler. A new exit from this block needs the same call.
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        Log(L("Tranzakció zárás."));
        tr.Commit();
        Log(L("Kész."));
    } catch (const std::exception& e) {
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        // The log receives the raw exception text, while the caller gets the wording of
        // TervixKeszletHibak::Uzenet behind the same introduction.
        TervixNaplo::NaplozHiba(MentesHiba + ExceptionMessage(e));
        throw Exception(MentesHiba + TervixKeszletHibak::Uzenet(e));
    }
    // Reached after a successful commit only, because the handler above throws. The state log
    // therefore never mentions a change that was not kept.
    if (valtozas.Valtozas_Tortent)
        TervixCommonTools::TerhelesAllapotNaplo(valtozas.Terheles_Kod, valtozas.Uj_Allapot);
}

// Shows the window modally and answers whether it was closed by a successful save. In the machine
// mode the answer is false even if reels were moved, as that mode does not save. oKiadasAzonnal is
// copied from the window whichever way it was closed.
bool TerhelesAlabontas_Megnyitas(int aTerhel_Kod, int aMod, bool& oKiadasAzonnal)
{
    oKiadasAzonnal = false;
    std::unique_ptr<Tfrm_TerhelesAlabontas> f(CreateForm<Tfrm_TerhelesAlabontas>(nullptr));
    f->Beallitas(aTerhel_Kod, aMod);
    const bool ok = f->ShowModal() == mrOk;
    oKiadasAzonnal = f->FKiadasAzonnal;
    return ok;
}

// Reserves the whole free quantity of one package for the charge, not just what is needed: a
// charge lacking 100 and a package with 250 free give a row of 250. Errors do not leave the
// function; they come back as false with the text in oHibaUzenet. With aCsakTeszt the writes are
// carried out and then rolled back, so a trial meets the same checks and database errors as a real
// run.
bool Gyujtocsomag_Terheles(int aTerhel_Kod, int aCsomag_Kod, QString& oHibaUzenet, bool aCsakTeszt, int aMGep_Ag,
                           int aMGep_Kod, int aCelAllapot)
{
    Log(L("Gyűjtőcsomag terhelés kezdete. Terhelés: ") + QString::number(aTerhel_Kod) + L(" / Csomag kód: ")
        + QString::number(aCsomag_Kod));
    oHibaUzenet.clear();
    bool eredmeny = false;
    try {
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(aCsomag_Kod, true);
        TTervixCCSIRekord info;
        TervixCikkData::CCSI_Rekord_Kitoltese(cs.daCikk_Kod(), true, true, info);
        // An automatically handled article has no packages to be reserved by hand; the window
        // applies the same rule when it saves.
        if (info.Auto)
            throw Exception(L("A cikk nem alábontott (sarzs) típusú!"));
        QString selejt;
        if (TekercsAllapotok::TekercsSelejtDontesUzenet(cs.daAllapot(), selejt))
            throw Exception(selejt);
        // Kept as a lambda because it runs twice: here, to fail early before the user is asked
        // anything, and again under the package's lock. It refuses a package that already has a
        // row in state 1 on some charge, and one with nothing left to reserve.
        auto Ellenorzes = [&](double& oSzabad) {
            if (TervixQuery::SQLHasRows(QStringLiteral("select 1 from terhel_csomag where csomag_kod = :cs and allapot = 1"),
                                        {QStringLiteral("cs")}, {aCsomag_Kod}))
                throw Exception(L("A csomag már hozzá van adva egy terheléshez!"));
            oSzabad = R4(cs.daMennyiseg() - cs.daSzamitott_Foglalas());
            Log(L("Csomag kiadható: ") + FloatToStr(oSzabad));
            if (oSzabad <= 0)
                throw Exception(L("A csomagon nincs már lefoglalható mennyiség!"));
        };
        double szabad = 0;
        Ellenorzes(szabad);
        std::unique_ptr<TTervixQuery> terhel(
            CreateTervixQuery(nullptr, QStringLiteral("select * from terhel where kod = :kod")));
        terhel->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTerhel_Kod);
        terhel->Open();
        if (terhel->Eof())
            throw Exception(L("Hiányzó terhelés!"));
        // Requested minus issued: 1000 requested and 400 issued leave 600. Zero or less means
        // there is nothing to reserve for.
        const double kiadando = R4(terhel->FieldByName(QStringLiteral("db"))->AsFloat()
                                   - terhel->FieldByName(QStringLiteral("dbok"))->AsFloat());
        Log(L("Terhelésen kiadandó: ") + FloatToStr(kiadando));
        if (terhel->FieldByName(QStringLiteral("allapot"))->AsInteger() == TervixBizonylatGenerator::TerhelesAllapotTorolt)
            throw Exception(L("A terhelés már törölt állapotú!"));
        if (kiadando <= 0)
            throw Exception(L("A terhelés már ki lett adva!"));
        if (terhel->FieldByName(QStringLiteral("cikk"))->AsInteger() != cs.daCikk_Kod())
            throw Exception(L("Az igénylésen szereplő és a tekercs cikk nem egyezik!"));
        const double foglalas = R4(terhel->FieldByName(QStringLiteral("szamitott_foglalas"))->AsFloat());
        Log(L("Foglalás: ") + FloatToStr(foglalas));
        // A charge that is already covered is merely noted in the log; with 600 to issue and 600
        // reserved a further package is still accepted.
        if (kiadando <= foglalas)
            Log(L("  A terheléshez már kész a lefoglalás!"));
        // The mobile collecting program skips this question. Elsewhere a scrap restriction on the
        // reel has to be confirmed, and a refusal ends in the same false result as an error. The
        // question comes before the transaction, so no row stays locked while the user thinks.
        if (!TervixCommonTools::IsProgramKod(QStringLiteral("TERVIXALTALANOSMOBILGYUJTO"))) {
            const QString megkotes = cs.daSelejt_Megkotes().trimmed();
            if (!megkotes.isEmpty()
                && !frmTervixMsgDialog::TervixQuestion(
                    L("A tekercshez selejt megkötés kapcsolódik. Ennek ellenére folytaja a műveletet?") + L("\r")
                    + megkotes))
                throw Exception(L("Felhasználói megszakítás!"));
        }
        TTerheles_AllapotValtozas_Rekord valtozas;
        {
            TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
            try {
                // Under the package's lock the checks are made again: another
                // workstation may have reserved it since.
                Csomagok_Zarolasa({aCsomag_Kod});
                // The lambda reads quantity and reservation from cs, so the package has to be
                // loaded again after the lock; otherwise the second check would repeat the first
                // one on old figures.
                cs.Megnyitas_Koddal2(aCsomag_Kod, true);
                Ellenorzes(szabad);
                Log(L("Mennyi legyen a csomagból: ") + FloatToStr(szabad));
                auto ins = TerhelCsomagIras(QStringLiteral("select * from terhel_csomag where kod = -1"));
                ins->Open();
                ins->Append();
                ins->FieldByName(QStringLiteral("terhel_kod"))->SetAsInteger(aTerhel_Kod);
                ins->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(aCsomag_Kod);
                ins->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(szabad);
                ins->FieldByName(QStringLiteral("allapot"))->SetAsInteger(TervixBizonylatGenerator::TerhelCsomagNyitott);
                TervixBizonylatGenerator::Modositasi_Adatok_Kitoltese(ins.get());
                ins->Post();
                TervixBizonylatGenerator::Terheles_Foglalas_Szumma_Korrekcio(aTerhel_Kod);
                TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(aTerhel_Kod, valtozas);
                Log(L("Csomag foglalás újrahalmozása."));
                TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                op->SetCsomagKod(aCsomag_Kod);
                op->A_Foglalas_Mezo_Ujraszamitasa(false);
                Log(L("Állapota legyen táskához rendelt."));
                op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                op->SetCsomagKod(aCsomag_Kod);
                op->Csomag_Allapot_Allitas(60);
                // Targets 70 and 72 both begin with assigning the package to machine aMGep_Kod; 72
                // then tries to mount it as well. With another target the package stays in state
                // 60 and the machine parameters are not used.
                if (aCelAllapot == 70 || aCelAllapot == 72) {
                    Log(L("Állapot módosítása speciális értékekre."));
                    op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                    op->SetCsomagKod(aCsomag_Kod);
                    op->Csomag_Leforgatas_Erre_A_Gepre(aMGep_Kod, false);
                    if (aCelAllapot == 72) {
                        Log(L("Hány tétel van már gépre rakva?"));
                        QVariant db;
                        TervixQuery::GetSQLValue(QStringLiteral("select count(*) from cikk_csomag where mgep_kod = :g"
                                                                " and mennyiseg > 0"),
                                                 {QStringLiteral("g")}, {aMGep_Kod}, QString(), db);
                        Log(L("DB: ") + QString::number(db.toInt()));
                        // The count covers packages with a quantity left that are recorded on this
                        // machine. At 0 or 1 the package is mounted on branch aMGep_Ag; at 2 or
                        // more it stays merely assigned to the machine, which is logged but is not
                        // an error.
                        if (db.toInt() > 1) {
                            Log(L("Már nincs hely, csak leforgatjuk."));
                        } else {
                            op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                            op->SetCsomagKod(aCsomag_Kod);
                            op->Csomag_Felrakasa_A_Gepre(aMGep_Ag);
                        }
                    }
                }
                TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                // The trial is undone here, after the last write, so that everything before it has
                // really been tried against the database.
                if (aCsakTeszt)
                    tr.Rollback();
                else
                    tr.Commit();
                Log(L("Kész."));
            } catch (const std::exception& e) {
                TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                TervixNaplo::NaplozHiba(ExceptionMessage(e));
                Log(L("Tr. visszaforgatás: ") + ExceptionMessage(e));
                // Passed on to the outer handler, which turns it into the error text and the false
                // result.
                throw;
            }
        }
        // A trial run has been rolled back, so its state change must not reach the log.
        if (valtozas.Valtozas_Tortent && !aCsakTeszt)
            TervixCommonTools::TerhelesAllapotNaplo(valtozas.Terheles_Kod, valtozas.Uj_Allapot);
        eredmeny = true;
    } catch (const std::exception& e) {
        oHibaUzenet = L("A csomagok terheléshez rendelése nem sikerült:\r\n") + ExceptionMessage(e);
        eredmeny = false;
    }
    Log(L("Eredmény: ") + kxsystools::BoolToYesNo(eredmeny));
    Log(L("Hibaüzenet: ") + oHibaUzenet);
    Log(L("Gyűjtőcsomag terhelés vége."));
    return eredmeny;
}

}  // namespace TerhelesAlabontas

// --- The window ----------------------------------------------------------------------------

Tfrm_TerhelesAlabontas::Tfrm_TerhelesAlabontas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The left join keeps a charge without a job bag in the result; an inner join would make it
    // look missing.
    qTerhel = CreateTervixQuery(this, QStringLiteral("select terhel.*, taska.taskaszam, taska.cim as taska_cim"
                                                     " from terhel left join taska on taska.szam = terhel.taska"
                                                     " where terhel.kod = :kod"));
    // Created without SQL; Gep_Lista_Frissites writes it according to the chosen place.
    qGep = CreateTervixQuery(this, QString());
    dsGep = new TDataSource(this);
    dsGep->SetDataSet(qGep);
    // The rows live in this in-memory table, so adding and deleting in the window touch no
    // database row until the save.
    c_fogl = new TClientDataSet(this);
    c_fogl->setObjectName(QStringLiteral("c_fogl"));
    // Null on a row added in the window, filled on a stored one. The row colours, the deletion and
    // the save all tell the two apart by this field.
    c_fogl->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    c_fogl->FieldDefs().Add(QStringLiteral("terhel_kod"), ftInteger);
    c_fogl->FieldDefs().Add(QStringLiteral("csomag_kod"), ftInteger);
    c_fogl->FieldDefs().Add(QStringLiteral("allapot"), ftInteger);
    c_fogl->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
    c_fogl->FieldDefs().Add(QStringLiteral("megvalosult_mennyiseg"), ftFloat);
    c_fogl->FieldDefs().Add(QStringLiteral("bizal_id"), ftInteger);
    // From here on the fields exist for display, apart from the machine key: they are taken from
    // the package and its machine and are not written back.
    c_fogl->FieldDefs().Add(QStringLiteral("azo"), ftString, 20);
    c_fogl->FieldDefs().Add(QStringLiteral("magasraktarban"), ftBoolean);
    c_fogl->FieldDefs().Add(QStringLiteral("mgep_kod"), ftInteger);
    c_fogl->FieldDefs().Add(QStringLiteral("mgep_nev"), ftString, 100);
    c_fogl->FieldDefs().Add(QStringLiteral("allapot_nev"), ftString, 50);
    c_fogl->CreateDataSet();
    ds_fogl = new TDataSource(this);
    ds_fogl->SetDataSet(c_fogl);

    setupUi(this);

    m_terheles->SetReadOnly(true);
    for (TcxCurrencyEdit* e : {ce_terheles, ce_kiadva, ce_maradek, ce_eddigi, ce_meg_szukseges}) {
        e->SetReadOnly(true);
        e->SetDecimalPlaces(4);
        e->SetDisplayFormat(QStringLiteral(",0.0000;-,0.0000"));
    }
    lcb_gep->SetListSource(dsGep);
    lcb_gep->SetKeyFieldNames(QStringLiteral("kod"));
    lcb_gep->SetListFieldNames(QStringLiteral("nev"));

    const TGridColumns tvFoglOszlopok = {
        {"azo", "Csomag azo."},
        {"mennyiseg", "Mennyiség"},
        {"magasraktarban", "Magasraktárban?"},
        {"allapot_nev", "Állapot"},
        {"mgep_nev", "Gépen"},
        {"kod", "kod"},
    };
    tvFogl = CreateGridView(cxGrid1, QStringLiteral("tvFogl"), ds_fogl, tvFoglOszlopok,
        {.GroupByBox = true, .Editing = false, .ColumnPrefix = "tvFogl"});
    tvFogl->GetColumnByFieldName(QStringLiteral("magasraktarban"))->Properties.Kind = epkCheckBox;
    // Hidden but not to be removed from the column list, since the colouring below reads the row's
    // key through this column.
    tvFogl->GetColumnByFieldName(QStringLiteral("kod"))->SetVisible(false);
    // New rows light yellow, saved ones light blue.
    auto* uj = new TcxStyle(this);
    uj->Color = QColor(255, 255, 196);
    auto* mentett = new TcxStyle(this);
    mentett->Color = QColor(185, 185, 255);
    tvFogl->OnGetContentStyle = [uj, mentett, this](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord,
                                                    TcxGridDBColumn*, TcxStyle*& AStyle) {
        if (ARecord.IsData())
            AStyle = ARecord.Values(tvFogl->GetColumnByFieldName(QStringLiteral("kod"))->Index()).isNull() ? uj
                                                                                                              : mentett;
    };

    connect(btnValasztas, &QPushButton::clicked, this, [this] { btnValasztasClick(); });
    connect(btnVonalkod, &QPushButton::clicked, this, [this] { btnVonalkodClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnMentes, &QPushButton::clicked, this, [this] { btnMentesClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnLeforgat, &QPushButton::clicked, this, [this] { Leforgatas(false); });
    connect(btnMindLeforgat, &QPushButton::clicked, this, [this] { Leforgatas(true); });
    connect(btnVisszaforgat, &QPushButton::clicked, this, [this] { btnVisszaforgatClick(); });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { Alabontas_Frissites(); });
    // The activated signal comes from a choice made by the user, so filling the box in Beallitas
    // does not start a query here. isHidden looks at the panel's own setting, whereas isVisible
    // would also be false while the window is not yet shown.
    connect(cb_hely, &QComboBox::activated, this, [this] {
        if (!gb_gep->isHidden())
            Gep_Lista_Frissites();
    });
}

Tfrm_TerhelesAlabontas::~Tfrm_TerhelesAlabontas() = default;

// Has to run before the window is shown: it stores the charge and the mode, shows the controls of
// that mode and loads the data. The three modes are exclusive, with the add panel, the delete
// button and the machine panel each belonging to one of them.
void Tfrm_TerhelesAlabontas::Beallitas(int aTerhel_Kod, int aMod)
{
    if (!TervixCommonTools::IsTekercsesNyomda())
        tvFogl->GetColumnByFieldName(QStringLiteral("mgep_nev"))->SetVisible(false);
    FTerhel_Kod = aTerhel_Kod;
    FMod = aMod;
    gb_hozzaadas->setVisible(aMod == ModHozzaadas);
    btnTorles->setVisible(aMod == ModTorles);
    gb_gep->setVisible(aMod == ModGep);
    // Reel movements are committed at once, so there is nothing to save and the cancel button
    // serves as a plain close button.
    if (aMod == ModGep) {
        btnMentes->setVisible(false);
        btnMegsem->setText(L("Bezárás"));
    }
    cb_hely->clear();
    cb_hely->addItem(MindenHely);
    // This profile offers two places, and index 1 preselects the first of them; index 0 would mean
    // no restriction. For other profiles the list holds just the general entry.
    if (TNyomdaProfil::Aktualis().Csalad431()) {
        cb_hely->addItem(QStringLiteral("Csepel"));
        cb_hely->addItem(QStringLiteral("Vác"));
        cb_hely->setCurrentIndex(1);
    }
    // Follows the filling of cb_hely, because the query takes its place filter from the current
    // index.
    Gep_Lista_Frissites();
    Alabontas_Frissites();
}

// Lists the machines whose program is flagged as a printing machine, ordered by name. Although the
// join is a left join, the condition on program drops machines without one.
void Tfrm_TerhelesAlabontas::Gep_Lista_Frissites()
{
    QString sql = QStringLiteral("select mgep.* from mgep left join program on mgep.program = program.kod"
                                 " where program.nyomdagep");
    // Index 0 is the general entry and -1 an empty box; both mean no place filter.
    const bool mind = cb_hely->currentIndex() <= 0;
    if (!mind)
        sql += QStringLiteral(" and program.hely = :hely");
    sql += QStringLiteral(" order by mgep.nev");
    qGep->Close();
    qGep->SetSQLText(sql);
    // The parameter exists only if the condition was appended above, so both tests have to stay in
    // step.
    if (!mind)
        qGep->ParamByName(QStringLiteral("hely"))->SetAsString(cb_hely->currentText());
    qGep->Open();
}

// Adds a message unless the same text is already listed; each refresh runs the same checks again
// and would otherwise repeat it.
void Tfrm_TerhelesAlabontas::Hiba(const QString& aSzoveg)
{
    if (lb_hibalista->findItems(aSzoveg, Qt::MatchExactly).isEmpty())
        lb_hibalista->addItem(aSzoveg);
}

// Sums the rows in the window, stored and new alike, so unsaved additions count at once. The walk
// moves the dataset's cursor, and the bookmark puts it back so the user keeps the selected row; on
// an empty table there may be no valid place to return to.
double Tfrm_TerhelesAlabontas::Eddigi_Foglalas() const
{
    double s = 0;
    TBookmark b = c_fogl->GetBookmark();
    for (c_fogl->First(); !c_fogl->Eof(); c_fogl->Next())
        s = R4(s + R4(c_fogl->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()));
    if (c_fogl->BookmarkValid(b))
        c_fogl->GotoBookmark(b);
    return s;
}

// Has to be called after each change of the rows. The missing quantity may turn negative: with 600
// left to issue and rows of 250 and 400 the sum is 650 and the field shows -50.
void Tfrm_TerhelesAlabontas::Szamok_Frissitese()
{
    const double eddigi = Eddigi_Foglalas();
    ce_eddigi->SetValue(eddigi);
    ce_meg_szukseges->SetValue(R4(FMaradek - eddigi));
}

// Reloads the charge and its open rows from the database and rebuilds the window's table.
// Additions not yet saved and deletions still pending are dropped. It also renews the snapshot the
// save compares with, so figures and rows always come from the same load.
void Tfrm_TerhelesAlabontas::Alabontas_Frissites()
{
    {
        // Keeps the grid from following each inserted row; the inner block ends the suspension as
        // soon as the figures are set.
        const TDisableControls tiltas(c_fogl);
        qTerhel->Close();
        qTerhel->ParamByName(QStringLiteral("kod"))->SetAsInteger(FTerhel_Kod);
        qTerhel->Open();
        if (qTerhel->Eof())
            throw Exception(L("Hiányzó terhelés!"));
        // Stored as variants and not as numbers, so that a null stays distinguishable from 0 when
        // the save compares them.
        FTerheles.DB = qTerhel->FieldByName(QStringLiteral("db"))->AsVariant();
        FTerheles.DBOK = qTerhel->FieldByName(QStringLiteral("dbok"))->AsVariant();
        FTerheles.Foglalas = qTerhel->FieldByName(QStringLiteral("szamitott_foglalas"))->AsVariant();
        TervixCikkData::CCSI_Rekord_Kitoltese(qTerhel->FieldByName(QStringLiteral("cikk"))->AsInteger(), false, true,
                                              FCikk_Info);
        // Here it is just a line in the error list, because the user must still be able to open
        // the window and remove the rows; the save is what refuses while rows remain.
        if (FCikk_Info.Auto)
            Hiba(L("A cikk automatikus kezelésű, nem lehet terhelése - kérem törölje róla a tételeket!"));
        m_terheles->SetLines({L("Táska: ") + qTerhel->FieldByName(QStringLiteral("taskaszam"))->AsString() + L(" - ")
                                  + qTerhel->FieldByName(QStringLiteral("taska_cim"))->AsString(),
                              L("Cikk: ") + FCikk_Info.CikkSzam + L(" - ") + FCikk_Info.Nev,
                              L("X: ") + FCikk_Info.X.toString() + L(" Súly: ") + FloatToStr(FCikk_Info.GrammSuly),
                              L("[Azo: ") + QString::number(FTerhel_Kod) + L("]")});
        const double db = R4(FTerheles.DB.toDouble()), dbok = R4(FTerheles.DBOK.toDouble());
        // What is still to be issued, regardless of reservations: 1000 requested and 400 issued
        // give 600. The reserved rows are subtracted from it later, in Szamok_Frissitese.
        FMaradek = R4(db - dbok);
        ce_terheles->SetValue(db);
        ce_kiadva->SetValue(dbok);
        ce_maradek->SetValue(FMaradek);
        ce_eddigi->SetValue(R4(FTerheles.Foglalas.toDouble()));
        // The pending deletions go together with the rows. If they were kept, a later save would
        // delete rows that this reload has just put back on the screen.
        FToroltek.clear();
        c_fogl->EmptyDataSet();
        QString s, f, w;
        TervixBizonylatGenerator::Terhel_Csomag_SQL(s, f, w, FTerhel_Kod, TervixBizonylatGenerator::TerhelCsomagNyitott,
                                                    true);
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, s + f + w + QStringLiteral(" order by terhel_csomag.kod")));
        q->Open();
        const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
        for (; !q->Eof(); q->Next()) {
            c_fogl->Append();
            // These names are used on both sides, so a new entry must exist in the query's result
            // as well as in the in-memory table.
            for (const char* m : {"kod", "terhel_kod", "csomag_kod", "allapot", "mennyiseg", "megvalosult_mennyiseg",
                                  "bizal_id"})
                c_fogl->FieldByName(QString::fromLatin1(m))->SetAsVariant(q->FieldByName(QString::fromLatin1(m))->AsVariant());
            TTervixCikkCsomagData cs;
            // If the package cannot be opened, the row still appears with its key and quantity,
            // just without the descriptive fields, and can still be deleted.
            if (cs.Megnyitas_Koddal(q->FieldByName(QStringLiteral("csomag_kod"))->AsInteger(), true)) {
                c_fogl->FieldByName(QStringLiteral("azo"))->SetAsString(cs.daAzonosito());
                c_fogl->FieldByName(QStringLiteral("magasraktarban"))->SetAsBoolean(
                    TervixCikkData::Automata_MRRaktar(cs.daMRRaktar_Kod()));
                c_fogl->FieldByName(QStringLiteral("allapot_nev"))->SetAsString(
                    TekercsAllapotok::TekercsAllapotNev(cs.daAllapot()));
                c_fogl->FieldByName(QStringLiteral("mgep_kod"))->SetAsInteger(cs.daMGEP_Kod());
                // The name is looked up for reel installations alone; elsewhere Beallitas hides
                // the column, and the extra query per row is spared.
                if (tekercses && cs.daMGEP_Kod() > 0) {
                    QVariant nev;
                    TervixQuery::LookupFieldValue(QStringLiteral("mgep"), QStringLiteral("kod"), cs.daMGEP_Kod(),
                                                  QStringLiteral("nev"), nev);
                    c_fogl->FieldByName(QStringLiteral("mgep_nev"))->SetAsString(nev.toString());
                }
            }
            c_fogl->Post();
        }
        c_fogl->First();
        Szamok_Frissitese();
    }
}

// Appends one unsaved row, leaving kod null to mark it as new. It checks neither the article nor
// the free quantity, and it does not refresh the totals; both are left to the callers and,
// finally, to the save.
void Tfrm_TerhelesAlabontas::Sor_Hozzaadasa(int aCsomag_Kod, double aMennyiseg)
{
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag_Kod, true);
    c_fogl->Append();
    c_fogl->FieldByName(QStringLiteral("terhel_kod"))->SetAsInteger(FTerhel_Kod);
    c_fogl->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(aCsomag_Kod);
    c_fogl->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(R4(aMennyiseg));
    c_fogl->FieldByName(QStringLiteral("azo"))->SetAsString(cs.daAzonosito());
    c_fogl->FieldByName(QStringLiteral("magasraktarban"))->SetAsBoolean(TervixCikkData::Automata_MRRaktar(cs.daMRRaktar_Kod()));
    c_fogl->FieldByName(QStringLiteral("allapot_nev"))->SetAsString(TekercsAllapotok::TekercsAllapotNev(cs.daAllapot()));
    c_fogl->FieldByName(QStringLiteral("mgep_kod"))->SetAsInteger(cs.daMGEP_Kod());
    if (TervixCommonTools::IsTekercsesNyomda() && cs.daMGEP_Kod() > 0) {
        QVariant nev;
        TervixQuery::LookupFieldValue(QStringLiteral("mgep"), QStringLiteral("kod"), cs.daMGEP_Kod(),
                                      QStringLiteral("nev"), nev);
        c_fogl->FieldByName(QStringLiteral("mgep_nev"))->SetAsString(nev.toString());
    }
    c_fogl->Post();
}

void Tfrm_TerhelesAlabontas::btnValasztasClick()
{
    // The selection window is an assigned function; as long as none is assigned, the button does
    // nothing.
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas)
        return;
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    // The quantity offered to the selection is what the rows do not cover yet: 600 left to issue
    // with 250 in the rows gives 350.
    const double kell = R4(FMaradek - Eddigi_Foglalas());
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas(FCikk_Info.Cikk_Kod, true, kell, -1, false, kodok,
                                                         mennyisegek, true, false, false, QVariant(), igeny, 0,
                                                         TervixCommonTools::IsTekercsesNyomda()))
        return;
    // The two lists run in parallel; a package without a matching quantity is added with 0.
    for (int i = 0; i < kodok.size(); ++i)
        Sor_Hozzaadasa(kodok[i].toInt(), i < mennyisegek.size() ? mennyisegek[i] : 0);
    Szamok_Frissitese();
}

// Turns a scanned or typed identifier into a package and adds it as a new row. The lookup accepts
// packages in a usable state with a quantity left, lowest key first. The checks here give an
// early, clear message; the binding ones are made by the save under lock.
void Tfrm_TerhelesAlabontas::btnVonalkodClick()
{
    QString azo;
    if (!frmGetValue::GetBarCodeValue(L("Csomag hozzáadás"), L("Külső/belső azonosító:"), azo, 30))
        return;
    TSQLFeltetel f;
    TervixBizonylatGenerator::Vonalkod_Szures_SQL(azo, QStringLiteral("cikk_csomag"), f);
    // Stays -1 when the identifier yields no filter or no package matches.
    int kod = -1;
    if (!f.SQL.isEmpty()) {
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select kod from cikk_csomag where (") + f.SQL
                                     + QStringLiteral(") and allapot in (") + TekercsAllapotok::HasznalhatoTekercsAllapotok()
                                     + QStringLiteral(") and mennyiseg > 0 order by kod"),
                                 f.ParamNevek, f.ParamErtekek, QString(), v);
        if (!v.isNull())
            kod = v.toInt();
    }
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal(kod, true);
    cs.Csak_Letezzen();
    cs.Csak_Aktiv_Lehet();
    // A package of another article cannot cover this charge.
    if (cs.daCikk_Kod() != FCikk_Info.Cikk_Kod) {
        frmTervixMsgDialog::TervixErrorMessage(L("Az igénylésen szereplő és a tekercs cikk nem egyezik!"));
        return;
    }
    // The same rule the save enforces: a reel that is already reserved cannot be shared, whatever
    // is left on it.
    if (TervixCommonTools::IsTekercsesNyomda() && R4(cs.daSzamitott_Foglalas()) > 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A csomag már lefoglalásra került más munkához!"));
        return;
    }
    // Based on the stored reservation, which does not include unsaved rows of this window; the
    // save adds up the new rows per package to account for those.
    const double szabad = R4(cs.daMennyiseg() - cs.daSzamitott_Foglalas());
    if (szabad <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("A csomag már teljes egészében lefoglalt!"));
        return;
    }
    const double kell = R4(FMaradek - Eddigi_Foglalas());
    // Takes no more than the charge lacks and no more than the package has: with 100 lacking, a
    // package with 250 free gives 100 and one with 80 free gives 80.
    Sor_Hozzaadasa(cs.daKod(), std::min(szabad, kell));
    Szamok_Frissitese();
}

void Tfrm_TerhelesAlabontas::btnTorlesClick()
{
    if (c_fogl->IsEmpty())
        return;
    // A stored row leaves its key behind for the save, which marks it as deleted. A row that was
    // never saved has no key and simply disappears.
    if (!c_fogl->FieldByName(QStringLiteral("kod"))->IsNull())
        FToroltek << c_fogl->FieldByName(QStringLiteral("kod"))->AsInteger();
    c_fogl->Delete();
    Szamok_Frissitese();
}

// Hands the rows to the save and closes the window on success. If the save throws, the modal
// result is not set, so the window stays open with the user's rows. False is returned in the
// machine mode, where nothing is saved.
bool Tfrm_TerhelesAlabontas::btnMentesClick()
{
    if (FMod == ModGep)
        return false;
    Log(L("Mentés kezdete."));
    // With the rows removed the save goes through, which is how wrongly assigned packages are
    // cleared from such an article.
    if (FCikk_Info.Auto && !c_fogl->IsEmpty())
        throw Exception(L("A cikk automatikus kezelésű, törölje róla a csomagokat!"));
    QList<TAlabontasSor> sorok;
    for (c_fogl->First(); !c_fogl->Eof(); c_fogl->Next()) {
        TAlabontasSor s;
        // A null key reads as 0, and 0 is how the save recognises a new row.
        s.Kod = c_fogl->FieldByName(QStringLiteral("kod"))->AsInteger();
        s.Csomag_Kod = c_fogl->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
        s.Mennyiseg = c_fogl->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        s.Azo = c_fogl->FieldByName(QStringLiteral("azo"))->AsString();
        sorok << s;
    }
    TerhelesAlabontas::Terhel_Csomagok_Mentese(FTerhel_Kod, FMod, FTerheles, sorok, FToroltek);
    Log(L("Mentés vége."));
    SetModalResult(mrOk);
    return true;
}

// Assigns the current row's reel, or with aMind those of all rows, to the selected machine. It
// works in two passes: the states are checked and the packages collected first, and the movements
// start only after that.
void Tfrm_TerhelesAlabontas::Leforgatas(bool aMind)
{
    if (c_fogl->IsEmpty())
        return;
    const int gep = lcb_gep->EditValue().toInt();
    // Locate also positions qGep on the machine, from which the name in the question is read. A
    // machine that is not in the list for the chosen place ends the action silently.
    if (gep <= 0 || !qGep->Locate(QStringLiteral("kod"), gep))
        return;
    const QString gepNev = qGep->FieldByName(QStringLiteral("nev"))->AsString();
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban leforgatja a tekercs") + (aMind ? L("ek") : QString())
                                            + L("et a gépre (") + gepNev + L(")?")))
        return;
    QList<int> csomagok;
    // Reads the package's current state from the database and not from the grid. States 70 and 72
    // are skipped as done, 60 and 1 are collected, and another state reports an error and stops
    // everything. Example: states 60, 70 and 1 yield two packages to move.
    auto Gyujt = [&]() -> bool {
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(c_fogl->FieldByName(QStringLiteral("csomag_kod"))->AsInteger(), true);
        const int a = cs.daAllapot();
        if (a == 70 || a == 72)
            return true;
        if (a == 60 || a == 1) {
            csomagok << cs.daKod();
            return true;
        }
        frmTervixMsgDialog::TervixErrorMessage(L("A tekercs állapota nem megfelelő!"));
        return false;
    };
    if (aMind) {
        // The first unsuitable reel returns from the whole action, before any reel has been moved.
        for (c_fogl->First(); !c_fogl->Eof(); c_fogl->Next())
            if (!Gyujt())
                return;
    } else if (!Gyujt()) {
        return;
    }
    if (csomagok.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs teendő!"));
        return;
    }
    // Each package has its own transaction and the first failure ends the loop. If the second of
    // three fails, the first stays moved and the third is not tried.
    for (int kod : csomagok) {
        Log(L("Csomag leforgatása a géphez: ") + QString::number(kod));
        try {
            Log(L("Tranzakció nyitása."));
            TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
            TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
            op->SetCsomagKod(kod);
            op->Csomag_Leforgatas_Erre_A_Gepre(gep, true);
            TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
            tr.Commit();
            Log(L("Tr. zárása."));
        } catch (const std::exception& e) {
            TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
            TervixNaplo::NaplozHiba(L("Tr. visszaforgatás: ") + ExceptionMessage(e));
            frmTervixMsgDialog::TervixErrorMessage(L("A művelet meghiúsult. A hibaüzenet: ") + ExceptionMessage(e)
                                                   + L("\r") + L("Kérem frissítse a nézetet!"));
            break;
        }
    }
    // Runs after a failure too, since earlier packages may have been moved and the rows on the
    // screen would show old states and machines.
    Alabontas_Frissites();
}

// Takes the current row's reel back from the machine. The state is read afresh, because another
// workstation may have changed it since the window was loaded; anything other than 70 is refused,
// including a reel in state 72.
void Tfrm_TerhelesAlabontas::btnVisszaforgatClick()
{
    if (c_fogl->IsEmpty())
        return;
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(c_fogl->FieldByName(QStringLiteral("csomag_kod"))->AsInteger(), true);
    if (cs.daAllapot() != 70) {
        frmTervixMsgDialog::TervixErrorMessage(L("A tekercs állapota nem \"leforgatott\"!"));
        return;
    }
    const QString gepNev = c_fogl->FieldByName(QStringLiteral("mgep_nev"))->AsString();
    // The question is asked when the row has a machine recorded; without one there is no name to
    // show and the action goes ahead directly.
    if (c_fogl->FieldByName(QStringLiteral("mgep_kod"))->AsInteger() > 0
        && !frmTervixMsgDialog::TervixQuestion(L("Valóban visszaforgatja a tekercset a gépről (") + gepNev + L(")?")))
        return;
    try {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        op->SetCsomagKod(cs.daKod());
        op->Csomag_Visszaforgatas();
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        tr.Commit();
    } catch (const std::exception& e) {
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        TervixNaplo::NaplozHiba(L("Tr. visszaforgatás: ") + ExceptionMessage(e));
        frmTervixMsgDialog::TervixErrorMessage(L("A művelet meghiúsult. A hibaüzenet: ") + ExceptionMessage(e) + L("\r")
                                               + L("Kérem frissítse a nézetet!"));
    }
    // Reloads on success and on failure alike, so that the row shows what the database really
    // holds.
    Alabontas_Frissites();
}
