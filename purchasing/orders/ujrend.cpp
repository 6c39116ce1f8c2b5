/*
 * Orders material lines from a supplier by letter. A modal window gathers the partner's lines in
 * state 1 under a newly stored head; the letter is built from the database and mailed through the
 * composer, and then the lines move to state 2. The window edits an in-memory copy of the lines,
 * while the send and close functions work on the rendal rows. Session locks claim the lines while
 * the composer is open, and their state is checked again under row locks before it changes.
 * Notices to a partner's network code follow the commit.
 */
#include "purchasing/orders/ujrend.h"

#include "base/kxdsmultitext.h"
#include "base/kxrangeparser.h"
#include "communication/letters/tervixlevel.h"
#include "communication/mail/tervixemail.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/core/utf8.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"
#include "partners/partner.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/merchant/papyrus40_funkciok.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "purchasing/orders/anyagrendeles.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/framedbhtmleditor.h"
#include "ui/guidatamodule.h"

#include <QLayout>
#include <QMap>
#include <QStatusBar>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

using TervixNaplo::Naploz;

namespace UjRend {

// TetelTervek searches this shared list for an entry whose lokalkod is the partner and takes its
// kod; the first match wins. With an empty list no line is planned with a connect state, so
// ConnectAllapot is -1 throughout.
QList<TConnectPartner> ConnectPartnerek;

namespace {

using TervixRovid::F;

// A null, blank or non-numeric value gives 0, because toInt returns 0 on failure; callers take 1
// and above as a partner with a network code. So " 42 " gives 42, while "12a" gives 0.
int HalozatiKod(int aPartner)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select qc_nyomdakod from partner where code=:kod"), {L("kod")}, {aPartner},
                             L("qc_nyomdakod"), v);
    return v.toString().trimmed().toInt();
}

// The letter of the head as stored rows; its text.
QString LevelEpites(int aFejKod)
{
    // The head and its lines must already be in the database, since this gets nothing but the head
    // code. RendelesKuldes calls it twice: on the trial rows for the mail text, and again on the
    // final rows.
    TTervixLevel l;
    Anyagrendeles::Anyagrendeles_Level(l, aFejKod);
    return l.Text();
}

// Of aPkodok the lines still orderable, locked until the caller's
// transaction ends; the others are logged and left as they are.
QList<int> Rendelhetok(const QList<int>& aPkodok)
{
    const std::vector<int> v(aPkodok.cbegin(), aPkodok.cend());
    // The inner select takes the row locks in pkod order, so two callers with overlapping lists do
    // not block each other crosswise. It is a subquery because PostgreSQL refuses FOR UPDATE
    // beside an aggregate. If no line is left, coalesce gives an empty string, which splits into
    // an empty list.
    const QVariant r = GlobalPgConnection->QueryValue(
        L("select coalesce(string_agg(pkod::text, ',' order by pkod), '') from (select pkod from rendal"
          " where pkod = any($1) and allapot = 1 order by pkod for update) t"),
        {PgIntArray(v)});
    QList<int> jok;
    for (const QString& k : r.toString().split(u',', Qt::SkipEmptyParts))
        jok << k.toInt();
    for (int pkod : aPkodok)
        if (!jok.contains(pkod))
            TervixNaplo::NaplozHiba(L("A tétel már nem rendelhető, kimarad: ") + QString::number(pkod));
    // The query answers in pkod order, so the caller's order is rebuilt here. Asked for 7, 3, 9
    // with 9 already in state 2, the query gives "3,7", 9 is logged, and the result is 7, 3.
    QList<int> sorrend;
    for (int pkod : aPkodok)
        if (jok.contains(pkod))
            sorrend << pkod;
    return sorrend;
}

}  // namespace

// Claims the lines one by one without waiting, and throws as soon as one is held by another
// session. The claim belongs to the database session, not to a transaction, so the rollback and
// commit in RendelesKuldes leave it in place until the object is destroyed.
TTetelFoglalas::TTetelFoglalas(const QList<int>& aPkodok) : FKapcsolat(GlobalPgConnection.data())
{
    for (int pkod : aPkodok) {
        // PostgreSQL counts session locks: a line locked twice needs two unlocks. Skipping a
        // repeated code keeps one lock per entry of FPkodok, which is what Elengedes gives back.
        if (FPkodok.contains(pkod))
            continue;
        // A session lock per line (class: the claim of an order line).
        const bool megvan =
            FKapcsolat->QueryValue(L("select pg_try_advisory_lock(hashtext('rendal.rendeles'), $1)::integer"), {pkod})
                .toInt() == 1;
        // The destructor does not run for an object whose constructor throws, so the locks taken
        // so far are given back by hand. With 4 and 5 claimed and 6 refused, 4 and 5 are released
        // before the exception leaves.
        if (!megvan) {
            Elengedes();
            throw Exception(L("A tételt egy másik levél vagy rendelés már rendeli! Tétel kód: ") +
                            QString::number(pkod));
        }
        FPkodok << pkod;
    }
}

TTetelFoglalas::~TTetelFoglalas()
{
    // An exception escaping a destructor would end the program, so a failed unlock is logged
    // instead.
    try {
        Elengedes();
    } catch (const std::exception& e) {
        // A connection gone took its session locks with it.
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

// The list is emptied before anything else, so a second call finds nothing to release. If the
// connection is gone, the codes are simply forgotten.
void TTetelFoglalas::Elengedes()
{
    const QList<int> kodok = std::exchange(FPkodok, {});
    if (!FKapcsolat || !FKapcsolat->Connected())
        return;
    if (kodok.isEmpty())
        return;
    const std::vector<int> v(kodok.begin(), kodok.end());
    // Counting the unlock results makes the server run the unlock for each code in the array, yet
    // return one value, so one round trip is enough. The hashtext key must stay the same as in the
    // constructor, or the unlock would miss the locks.
    FKapcsolat->QueryValue(L("select count(pg_advisory_unlock(hashtext('rendal.rendeles'), u.k)) from"
                             " unnest($1::integer[]) with ordinality u(k, i)"),
                           {PgIntArray(v)});
}

namespace {

// Changes one line and writes its log entry. With aQuery the dataset's current row is edited, and
// an aPkod of 0 means that the code is read from that row; without aQuery the row is fetched by
// aPkod. A null Kulso gives the change a transaction of its own, otherwise it runs in a savepoint
// inside the caller's.
void TetelAllapot(TPgTransaction* Kulso, TDataSet* aQuery, int aPkod, int aAllapot, const QVariant& aFejKod,
                  int aVndAllapot, int aConnectAllapot, const QString& aToken)
{
    Naploz(L("Rendelés tétel állapot módosítás kezdete erre: ") + QString::number(aAllapot));
    // Declared outside the try block because q may point to this query, and the catch block still
    // uses q.
    std::unique_ptr<TTervixQuery> sajat;
    TDataSet* q = aQuery;
    int pkod = aPkod;
    if (q) {
        if (pkod == 0)
            pkod = F(q, "pkod")->AsInteger();
    } else {
        sajat.reset(CreateTervixQuery(nullptr, L("select * from rendal where pkod = :pkod"), true, L("pkod"),
                                      L("rendal_pkod_seq")));
        sajat->ParamByName(L("pkod"))->SetAsInteger(pkod);
        q = sajat.get();
    }
    Naploz(L("Rendelés altétel kód: ") + QString::number(pkod));
    try {
        // The transaction object lives inside the try block, so it is already destroyed when the
        // handler runs. The handler throws again, so a caller that does not catch it never reaches
        // its own commit.
        const auto sajatTr = Kulso ? std::make_unique<TPgTransaction>(*Kulso, TPgNesting::Savepoint)
                                   : std::make_unique<TPgTransaction>(GlobalPgConnection.data());
        TPgTransaction& tr = *sajatTr;
        if (!q->Active())
            q->Open();
        if (q->IsEmpty())
            throw Exception(L("A tétel nem található!"));
        q->Edit();
        F(q, "allapot")->SetAsInteger(aAllapot);
        // The head code goes in together with state 2 and a non-null aFejKod; in other cases the
        // line keeps the kod it has.
        if (aAllapot == 2 && !aFejKod.isNull()) {
            Naploz(L("A rendelés fej kód felülírása: ") + aFejKod.toString());
            F(q, "kod")->SetAsVariant(aFejKod);
        }
        Naploz(L("Egyéb mezők."));
        // The limits differ: 0 is a value to store for aVndAllapot, but means "leave alone" for
        // aConnectAllapot. RendelesLezaras passes -1, -1 and an empty token, so these optional
        // fields stay untouched.
        if (aVndAllapot >= 0)
            F(q, "rnal_vndallapot")->SetAsInteger(aVndAllapot);
        if (aConnectAllapot > 0) {
            F(q, "connectallapot")->SetAsInteger(aConnectAllapot);
            F(q, "connectpartner")->SetAsInteger(1);
        }
        if (!aToken.isEmpty())
            F(q, "rnal_token")->SetAsString(aToken);
        Naploz(L("Rendelés altétel mentése."));
        q->Post();
        Naploz(L(" - mentve."));
        Naploz(L("Log."));
        // Logged before the commit: if this throws, the commit is not reached and the new state is
        // not kept without its log entry.
        TervixCommonTools::AutologBeirasAktUser(2, pkod, aAllapot);
        Naploz(L("Log kész."));
        tr.Commit();
    } catch (const Exception& e) {
        // A dataset that failed to open is not in browse state either, hence the Active test
        // before Cancel. Cancelling matters most for a dataset passed in by the caller, which
        // would otherwise be handed back in the middle of an edit.
        if (q->State() != dsBrowse && q->Active())
            q->Cancel();
        TervixNaplo::NaplozHiba(e.Message());
        // The line code and the state are put into the message because callers go through several
        // lines, and the reader has to learn which one stopped the run.
        throw Exception(L("Nem sikerült a rendelés tétel állapotát módosítani!Tétel kód: ") + QString::number(pkod) +
                        L("\rÁllapot: ") + QString::number(aAllapot) + L("\rA hibaüzenet:\r") + e.Message());
    }
    Naploz(L("Rendelés altétel állapotmódosítás vége."));
}

}  // namespace

// For a single change outside a larger transaction: when this returns, the change is already
// committed.
void Rendeles_Tetel_Allapot_Modositas(TDataSet* aQuery, int aPkod, int aAllapot, const QVariant& aFejKod,
                                      int aVndAllapot, int aConnectAllapot, const QString& aToken)
{
    TetelAllapot(nullptr, aQuery, aPkod, aAllapot, aFejKod, aVndAllapot, aConnectAllapot, aToken);
}

// For use inside a larger transaction: the change becomes permanent when the caller commits Tr,
// together with whatever else was done there.
void Rendeles_Tetel_Allapot_Modositas(TPgTransaction& Tr, TDataSet* aQuery, int aPkod, int aAllapot,
                                      const QVariant& aFejKod, int aVndAllapot, int aConnectAllapot,
                                      const QString& aToken)
{
    TetelAllapot(&Tr, aQuery, aPkod, aAllapot, aFejKod, aVndAllapot, aConnectAllapot, aToken);
}

// Fills in at most one <név> and one {név}. "Tisztelt <név>!" with "Anna" gives "Tisztelt Anna!";
// an empty name just removes the placeholder, and a template without placeholders comes back
// unchanged.
QString Megszolitas(const QString& aSablon, const QString& aNev)
{
    QString s = aSablon;
    if (s.contains(L("<név>"))) {
        const int i = s.indexOf(L("<név>"), 0, Qt::CaseInsensitive);
        // Both placeholders are five characters long, brackets included; a placeholder of another
        // length would need another count here.
        s.replace(i, 5, aNev);
    }
    const int j = s.indexOf(L("{név}"), 0, Qt::CaseInsensitive);
    if (j >= 0)
        s.replace(j, 5, aNev);
    return s;
}

// Adds up the quantities per date and unit. Dates keep the order of their first appearance, units
// are sorted by the map's key. Lines of 100 kg, 20 db and 50 kg for one date give the date with a
// colon, then "20 db", then "150 kg". An empty list gives an empty string.
QString Osszesites(const QList<TOsszesitoSor>& aSorok)
{
    QStringList datumok;
    QMap<QString, QMap<QString, double>> osszegek;
    for (const TOsszesitoSor& r : aSorok) {
        if (!datumok.contains(r.Datum))
            datumok << r.Datum;
        // Both map levels create a missing entry on access, and a new quantity starts from 0, so
        // the first line of a unit needs no special case.
        osszegek[r.Datum][r.Me] += r.Mennyiseg;
    }
    QStringList sorok;
    for (const QString& d : datumok) {
        sorok << d + u':';
        const QMap<QString, double>& m = osszegek[d];
        for (auto i = m.cbegin(); i != m.cend(); ++i)
            sorok << FloatToStr(i.value()) + u' ' + i.key();
    }
    return sorok.join(u'\n');
}

// Works out one plan per item, in the order of the items. RendelesKuldes uses the same plans for
// the trial, the state change and the notices, so the three agree on tokens and states.
QList<TTetelTerv> TetelTervek(int aPartner, const QList<TLevelTetel>& aTetelek)
{
    int connect = 0;
    for (const TConnectPartner& c : ConnectPartnerek)
        if (c.lokalkod == aPartner) {
            connect = c.kod;
            break;
        }
    TKXRange festek;
    if (connect > 0) {
        QString hiba;
        // Parsed just for a partner found in the list. For others festek stays empty and is not
        // consulted, since connect > 0 is tested first in the loop.
        kxrangeparser::ParseRange(TervixCommonTools::KAdmParam.FestekCikkszam, festek, false, false, hiba);
    }
    const int halozat = HalozatiKod(aPartner);
    QList<TTetelTerv> tervek;
    for (const TLevelTetel& t : aTetelek) {
        TTetelTerv r;
        r.Pkod = t.Pkod;
        r.Megnevezes = t.Megnevezes;
        // A listed partner and an item number inside the range give 10. An unlisted partner or a
        // number outside the range gives -1, which TetelAllapot does not write.
        r.ConnectAllapot = connect > 0 && kxrangeparser::ValueInRange(t.Cikkszam, festek) ? 10 : -1;
        if (halozat >= 1) {
            // The token is requested per line and later stored in rnal_token. Without a network
            // code Token and VndAllapot stay as TTetelTerv sets them up.
            GuiDatamodule::TvxConToken(halozat, 100, t.Pkod, r.Token);
            r.VndAllapot = 5;
        }
        tervek << r;
    }
    return tervek;
}

// Returns true once the mail has gone and the lines are stored, false when the composer reports no
// sending; database errors are thrown. The order matters: claim, trial, mail, state change,
// notices. Changing the states before the mail would leave lines marked as ordered when the user
// drops the letter.
bool RendelesKuldes(int aFejKod, int aPartner, const QList<TLevelTetel>& aTetelek)
{
    Naploz(L("A megrendelt tételek kódjainak kigyűjtése."));
    QList<int> kodok;
    for (const TLevelTetel& t : aTetelek)
        kodok << t.Pkod;
    // Claimed before anything is read, so that a second letter of these
    // lines is refused while this one waits in the composer.
    const TTetelFoglalas foglalas(kodok);
    const QList<TTetelTerv> tervek = TetelTervek(aPartner, aTetelek);

    Naploz(L("HTML generálás."));
    QString html;
    {
        // The letter reads the lines under the head: built on them as they
        // will be, then undone until the mail is sent.
        // Every line by one statement; the first line it left out is named.
        TPgTransaction proba(GlobalPgConnection.data(), TPgTransactionMode::New);
        std::vector<int> pkodok;
        for (const TTetelTerv& t : tervek)
            pkodok.push_back(t.Pkod);
        // The trial sets kod alone and leaves allapot at 1. RETURNING lists the lines really
        // changed: with 11 and 12 asked and 12 no longer in state 1, irt holds just "11", and the
        // loop below throws for 12 before the composer opens.
        const QStringList irt = proba.Connection()
                                    ->QueryValue(L("with u as (update rendal set kod = $1 where pkod = any($2::integer[])"
                                                   " and allapot = 1 returning pkod) select coalesce(string_agg(pkod::text,"
                                                   " ','), '') from u"),
                                                 {aFejKod, PgIntArray(pkodok)})
                                    .toString()
                                    .split(u',', Qt::SkipEmptyParts);
        for (const TTetelTerv& t : tervek)
            if (!irt.contains(QString::number(t.Pkod)))
                throw Exception(L("Nem sikerült a rendelés tétel állapotát módosítani!Tétel kód: ") +
                                QString::number(t.Pkod) + L("\rÁllapot: 2\rA hibaüzenet:\rA tétel nem található!"));
        html = LevelEpites(aFejKod);
        // Rolling back here, not after the mail, frees the row locks before the composer starts
        // waiting for the user. The session claim in foglalas outlives the rollback and goes on
        // holding the lines.
        proba.Rollback();
    }

    // A head without a name gives code 0. When no existing name record is found, name and email
    // stay empty and the composer is still opened.
    QVariant nevKod;
    TervixQuery::GetSQLValue(L("select nev from rendfo where kod=:kod"), {L("kod")}, {aFejKod}, L("nev"), nevKod);
    const TTervixNevData* n = TervixCommonTools::GetNevData(nevKod.toInt());
    const QString nev = n && n->Letezik() ? n->daNev() : QString();
    const QString email = n && n->Letezik() ? n->daEmail() : QString();
    Naploz(L("Címzett:\rNév: ") + nev + L("\rEmail: ") + email);

    // The trial was rolled back, so a letter that is not sent leaves nothing to undo in the lines;
    // the claim ends when foglalas is destroyed on return.
    if (!TervixEmail::EmailSzerkesztoMegnyitasa(html, L("RND"), aFejKod, aPartner, false,
                                                QString::number(aFejKod) + L(". megrendelés"),
                                                TervixUtils::EmailCimFormazas(nev, email, L("TO:")), QString())) {
        Naploz(L("A levél nem ment el, a tételek rendelhetők maradnak."));
        return false;
    }

    {
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
        // The composer may have been open for long. The claim holds back those who ask for it, not
        // a plain update of the state, so the states are read again, now with row locks held until
        // tr ends.
        const QList<int> rendelhetok = Rendelhetok(kodok);
        for (const TTetelTerv& t : tervek)
            if (rendelhetok.contains(t.Pkod))
                Rendeles_Tetel_Allapot_Modositas(tr, nullptr, t.Pkod, 2, aFejKod, t.VndAllapot, t.ConnectAllapot,
                                                 t.Token);
        // The text is dropped, as the mail has already gone. The call is repeated because the
        // trial's rows were rolled back, and the letter has to exist with the final lines when tr
        // commits.
        LevelEpites(aFejKod);
        tr.Commit();
    }

    // The notices come after the commit, so an exception from here on leaves the lines ordered.
    const int halozat = HalozatiKod(aPartner);
    if (halozat >= 1)
        for (const TTetelTerv& t : tervek)
            if (t.ConnectAllapot > 0)
                GuiDatamodule::TvxConFeladas(halozat, 0, t.Pkod, QString(), t.Megnevezes, 110,
                                             TervixCommonTools::AktUserKod);
    if (halozat > 0 && !tervek.isEmpty()) {
        const QString partner = QString::number(aPartner);
        std::unique_ptr<TTervixQuery> fej(CreateTervixQuery(nullptr, L("select * from rendfo where kod=:kod")));
        fej->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        // The left join keeps lines whose item has no number recorded for this partner in
        // idegencikk; idegencikkszam is then null.
        std::unique_ptr<TTervixQuery> al(CreateTervixQuery(
            nullptr, L("select rendal.*, cikk.cikkszam, ic.cikkszam as idegencikkszam  from rendal"
                       " inner join cikk on cikk.kod = rendal.cikk  left join idegencikk ic on ic.cikk=cikk.kod"
                       " and ic.partner=:partner where rendal.kod=:kod order by rendal.pkod")));
        al->ParamByName(L("partner"))->SetAsInteger(aPartner);
        al->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        std::unique_ptr<TTervixQuery> level(CreateTervixQuery(
            nullptr, L("select * from tervixlevel where leveltipus='anyagrendeles' and levelkod=:kod order by kod")));
        level->ParamByName(L("kod"))->SetAsInteger(aFejKod);
        fej->Open();
        al->Open();
        level->Open();
        // This message carries the whole order but is filed under the code of the last line. That
        // is why an empty tervek is ruled out above: last() on an empty list is not allowed. The
        // datasets were opened after the commit, so the XML shows the stored result.
        GuiDatamodule::TvxConFeladas(halozat, 0, tervek.last().Pkod, Rendeles_XML(fej.get(), al.get(), level.get()),
                                     QString::number(aFejKod) + L(". anyagrendelés"), 130,
                                     TervixCommonTools::AktUserKod);
    }
    return true;
}

// Puts lines under the head and into state 2 without a letter or notices. Lines no longer in state
// 1 are logged and skipped by Rendelhetok, not treated as an error, but an exception on a
// remaining line stops the run before the commit.
void RendelesLezaras(int aFejKod, const QList<int>& aKodok)
{
    Naploz(L("A rendelés altételek lezárása."));
    // Opened before Rendelhetok because row locks last as long as the transaction; without it they
    // would be gone by the time the lines are changed.
    TPgTransaction tr(GlobalPgConnection.data());
    for (int kod : Rendelhetok(aKodok))
        Rendeles_Tetel_Allapot_Modositas(tr, nullptr, kod, 2, aFejKod, -1, -1, QString());
    tr.Commit();
    Naploz(L(" - kész."));
}

// Packs head, lines and letter rows into one XML text under the names FEJ, TETEL and LEVEL.
// RendelesKuldes opens the three datasets before passing them in.
QString Rendeles_XML(TDataSet* aFej, TDataSet* aTetel, TDataSet* aLevel)
{
    TKXDSXMLStorage t;
    t.Add(L("FEJ"), aFej);
    t.Add(L("TETEL"), aTetel);
    t.Add(L("LEVEL"), aLevel);
    QString s;
    t.SaveToString(s);
    return s;
}

// Returns true when the window was closed with mrOk. partnerkod has to be set first, since
// Feltoltes and FejLetrehozas read it. The head is created after the check for lines, so a partner
// with nothing to order leaves no head behind.
bool Rendeles_Level_Megnyitas(int aPartner)
{
    std::unique_ptr<TUjRendForm, TFormDeleter> f(CreateForm<TUjRendForm>(nullptr));
    f->partnerkod = aPartner;
    f->Feltoltes();
    if (f->Rendal->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("A levélhez nincs tétel!"));
        return false;
    }
    f->FejLetrehozas();
    // Read before the window runs, so the clean-up below does not depend on the state in which
    // Rendfo is left.
    const int kod = F(f->Rendfo, "kod")->AsInteger();
    if (f->ShowModal() == mrOk) {
        if (f->Rendfo->State() != dsBrowse)
            f->Rendfo->Post();
        return true;
    }
    // The pending edit is dropped first, so that nothing is left to be saved to a row that is
    // about to be deleted.
    if (f->Rendfo->State() != dsBrowse)
        f->Rendfo->Cancel();
    // a head that lines were ordered under (a merchant run in part) stays
    TervixQuery::ExecSQLParams(L("delete from rendfo where kod=:kod and not exists (select 1 from rendal where"
                                 " rendal.kod=:kod1)"),
                               {L("kod"), L("kod1")}, {kod, kod});
    return false;
}

}  // namespace UjRend

// ---------------------------------------------------------------------------- the window

namespace {

TField* FF(TDataSet* d, const char* n) { return d->FieldByName(L(n)); }

// The owner frees the source. A null dataset is allowed and gives a source to be bound later, as
// with dsRendfo.
TDataSource* Forras(QObject* owner, const char* nev, TDataSet* d)
{
    auto* s = new TDataSource(owner);
    s->setObjectName(L(nev));
    s->SetDataSet(d);
    return s;
}

}  // namespace

// Builds in a fixed order: datasets, their sources, the widgets by setupUi, then the bindings and
// handlers. The editors exist only after setupUi, so code that touches them cannot move above it.
TUjRendForm::TUjRendForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Rendfo = CreateTervixQuery(this, L("select * from rendfo where kod=:kod"), true, L("kod"), L("rendfo_kod_seq"));
    Rendfo->setObjectName(L("rendfo"));
    // An in-memory copy of the order lines: taking a line off the letter changes this dataset,
    // while the row in rendal stays as it is.
    Rendal = new TClientDataSet(this);
    Rendal->setObjectName(L("Rendal"));
    struct TMezo {
        const char* Nev;
        TFieldType Tipus;
        int Meret;
    };
    for (const TMezo& m : {TMezo{"MEGNEVEZES", ftWideString, 100}, TMezo{"SZALIRANY", ftWideString, 10},
                           TMezo{"SULY", ftFloat, 0}, TMezo{"MERETX", ftFloat, 0}, TMezo{"MERETY", ftFloat, 0},
                           TMezo{"AR", ftFloat, 0}, TMezo{"MENNYISEG", ftFloat, 0}, TMezo{"ME", ftWideString, 5},
                           TMezo{"SZALLITAS", ftDate, 0}, TMezo{"CIKK", ftInteger, 0},
                           TMezo{"MEGJEGYZES", ftWideString, 50}, TMezo{"rendeltmennyiseg", ftFloat, 0},
                           TMezo{"TASKA", ftInteger, 0}, TMezo{"PKOD", ftInteger, 0}, TMezo{"ft", ftWideString, 10},
                           TMezo{"rendeltar", ftFloat, 0}, TMezo{"cikkszam", ftWideString, 50},
                           TMezo{"idegencikkszam", ftWideString, 50}, TMezo{"vendorkeszlet", ftFloat, 0}})
        Rendal->FieldDefs().Add(L(m.Nev), m.Tipus, m.Meret);
    Rendal->CreateDataSet();
    for (const char* n : {"MENNYISEG", "vendorkeszlet"})
        if (auto* nf = qobject_cast<TNumericField*>(FF(Rendal, n)))
            nf->SetDisplayFormat(L(",0.00"));
    // Holds one row per supplier item number with the merchant's stock; Feltoltes fills it and
    // copies the stock to the matching lines.
    PapKeszlet = new TClientDataSet(this);
    PapKeszlet->FieldDefs().Add(L("cikkszam"), ftWideString, 50);
    PapKeszlet->FieldDefs().Add(L("keszlet"), ftFloat);
    PapKeszlet->CreateDataSet();
    SzallitasiCimek = new TClientDataSet(this);
    Sablonok = CreateTervixQuery(this, L("select * from levelsablon where tipus = 6 order by id"));
    Nevek = CreateTervixQuery(this, L("select kod, nev, beosztas, email from nev where partner = :partner order by nev"));
    Userek = CreateTervixQuery(
        this, L("select kod, nev, beosztas from felhasznalo where not coalesce(torol, false) order by nev"));
    dsRendal = Forras(this, "dsRendal", Rendal);
    dsSablonok = Forras(this, "dsSablonok", Sablonok);
    dsNevek = Forras(this, "dsNevek", Nevek);
    dsUserek = Forras(this, "dsUserek", Userek);
    dsSzallitasiCimek = Forras(this, "dsSzallitasiCimek", SzallitasiCimek);
    // Bound after the editors are made.
    dsRendfo = Forras(this, "dsRendfo", nullptr);

    setupUi(this);
    for (QWidget* w : std::initializer_list<QWidget*>{SablonCombo, edMegszolit, cbFizetes, cbAlairo, edSzallito,
                                                       DBLookupComboBox1, cbSzallitasiCim, cbCeg})
        w->setMinimumWidth(300);
    SablonCombo->SetListSource(dsSablonok);
    SablonCombo->SetKeyFieldNames(L("id"));
    SablonCombo->SetListColumns({{L("nev"), QString()}});
    SablonCombo->SetShowHeader(false);
    SablonCombo->SetDropDownListStyle(lsFixedList);
    cbFizetes->SetTablanev(L("rendfo"));
    cbAlairo->SetListSource(dsUserek);
    cbAlairo->SetKeyFieldNames(L("kod"));
    cbAlairo->SetListColumns({{L("nev"), QString()}});
    cbAlairo->SetShowHeader(false);
    cbAlairo->SetDropDownListStyle(lsFixedList);
    edSzallito->SetReadOnly(true);
    Nev2->setVisible(false);
    DBLookupComboBox1->SetListSource(dsNevek);
    DBLookupComboBox1->SetKeyFieldNames(L("kod"));
    DBLookupComboBox1->SetListFieldNames(L("nev;beosztas"));
    DBLookupComboBox1->SetColumnCaption(0, L("Név"));
    DBLookupComboBox1->SetColumnCaption(1, L("Beosztás"));
    DBLookupComboBox1->SetDropDownRows(25);
    cbSzallitasiCim->SetListSource(dsSzallitasiCimek);
    cbSzallitasiCim->SetKeyFieldNames(L("azo"));
    cbSzallitasiCim->SetListColumns({{L("cim"), L("Cím")}});
    cbSzallitasiCim->SetDropDownListStyle(lsFixedList);
    lblSzallitasiCim->setVisible(false);
    cbSzallitasiCim->setVisible(false);
    lblCeg->setVisible(false);
    cbCeg->setVisible(false);
    memoOsszesen->SetReadOnly(true);
    DBHtmlEditorFrame1 = new TDBHtmlEditorFrame(pnlMemo);
    DBHtmlEditorFrame1->setObjectName(L("DBHtmlEditorFrame1"));
    DBHtmlEditorFrame1->SetDataBinding(dsRendfo, L("memo"));
    pnlMemo->layout()->addWidget(DBHtmlEditorFrame1);
    dsRendfo->SetDataSet(Rendfo);

    FPiros = new TcxStyle(this);
    FPiros->TextColor = Qt::red;
    FPiros->Font.setBold(true);
    FPiros->HasFont = true;
    const TGridColumns oszlopok = {
        {.FieldName = "MEGNEVEZES", .Caption = "Megnevezés", .Sorting = false, .Filtering = false},
        {.FieldName = "SULY", .Caption = "Súly", .Sorting = false, .Filtering = false},
        {.FieldName = "MERETX", .Caption = "X", .Sorting = false, .Filtering = false},
        {.FieldName = "MERETY", .Caption = "Y", .Sorting = false, .Filtering = false},
        {.FieldName = "SZALIRANY", .Caption = "Sz.i.", .Sorting = false, .Filtering = false},
        {.FieldName = "AR", .Caption = "Ár", .DisplayFormat = ",0.00", .Sorting = false, .Filtering = false},
        {.FieldName = "ME", .Caption = "M.e.", .Sorting = false, .Filtering = false},
        {.FieldName = "MENNYISEG", .Caption = "Mennyiség", .DisplayFormat = ",0.00", .Sorting = false,
         .Filtering = false},
        {.FieldName = "SZALLITAS", .Caption = "Szállítás", .Sorting = false, .Filtering = false},
        {.FieldName = "idegencikkszam", .Caption = "Beszállító cikkszám", .Sorting = false, .Filtering = false},
        {.FieldName = "vendorkeszlet", .Caption = "Beszállító készlet", .Name = "gcvendorkeszlet", .Visible = false,
         .DisplayFormat = ",0.00", .Sorting = false, .Filtering = false},
    };
    tvRendal = CreateGridView(cxGrid1, L("tvRendal"), dsRendal, oszlopok,
                              {.ReadOnly = true, .KeyFieldNames = L("PKOD"), .ColumnPrefix = L("col_")});
    tvRendal->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                         TcxStyle*& st) {
        // gcvendorkeszletStylesGetContentStyle: more asked than the merchant holds.
        if (!c || c->DataBinding.FieldName != L("vendorkeszlet") || r.RecordIndex() < 0)
            return;
        // 500 asked against a stock of 200 turns red and bold; 200 against 200 stays plain, as the
        // comparison is strict.
        const double menny = v->DataController()->Values(r.RecordIndex(), L("MENNYISEG")).toDouble();
        const double keszlet = v->DataController()->Values(r.RecordIndex(), L("vendorkeszlet")).toDouble();
        if (menny > keszlet)
            st = FPiros;
    };

    SablonCombo->OnClick = [this](QObject*) { SablonComboClick(); };
    DBLookupComboBox1->OnClick = [this](QObject*) { DBLookupComboBox1Click(); };
    connect(Nev2, &QPushButton::clicked, this, [this] { Nev2Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(PapyrusBtn, &QPushButton::clicked, this, [this] { PapyrusBtnClick(); });
    OnShow = [this](QObject*) { FormShow(); };
    TervixDevExFormCreate();
}

// Sources and datasets are both children of the form, and most datasets were created before their
// sources. Detaching first keeps a source from pointing to a dataset that has already been
// destroyed.
TUjRendForm::~TUjRendForm()
{
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
    Sablonok->Close();
}

// The company selector is shown when the installation keeps stock for several companies. Its list
// comes from the shared data module, so that module and its Cegadat are tested before binding.
void TUjRendForm::TervixDevExFormCreate()
{
    const bool tobbCeg = TervixCommonTools::IsTobbCegesKeszlet();
    lblCeg->setVisible(tobbCeg);
    cbCeg->setVisible(tobbCeg);
    if (tobbCeg && !GuiAdatmodul.isNull() && GuiAdatmodul->Cegadat) {
        cbCeg->SetListSource(Forras(this, "dsCegek", GuiAdatmodul->Cegadat));
        cbCeg->SetKeyFieldNames(L("kod"));
        cbCeg->SetListColumns({{L("nev"), QString()}});
    }
}

// Loads the partner's lines in state 1 into the window. For the merchant partner it also asks for
// stock and shows the extra controls. partnerkod must be set before the call.
void TUjRendForm::Feltoltes()
{
    Rendal->EmptyDataSet();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select rendal.*, cikk.cikkszam, ic.cikkszam as idegencikkszam from rendal"
                   " inner join cikk on cikk.kod=rendal.cikk left join idegencikk ic on ic.cikk=cikk.kod"
                   " and ic.partner=:partner where allapot=1 and rendal.partner=:partner order by rendal.pkod")));
    q->ParamByName(L("partner"))->SetAsInteger(partnerkod);
    q->Open();

    const int papyrus = PapyrusCikkInfoV40::PapyrusPartnerKod();
    // The test for a positive code keeps an unset 0 from matching a partner code of 0. The flag
    // then governs the stock column, the electronic order button, the totals and the question in
    // BitBtn1Click.
    FPapyrusMod = papyrus > 0 && partnerkod == papyrus;
    tvRendal->GetColumnByFieldName(L("vendorkeszlet"))->SetVisible(FPapyrusMod);
    PapyrusBtn->setVisible(FPapyrusMod && true);
    if (FPapyrusMod) {
        Papyrus40_Funkciok::SzallitasiCimLista(SzallitasiCimek);
        cbSzallitasiCim->SetEditValue(Papyrus40_Funkciok::AlapSzallitasiCimID());
        // The address selector appears from two addresses upwards; with a single one the default
        // set above needs no choice.
        const bool tobb = SzallitasiCimek->RecordCount() > 1;
        lblSzallitasiCim->setVisible(tobb);
        cbSzallitasiCim->setVisible(tobb);
    }

    PapKeszlet->EmptyDataSet();
    for (q->First(); !q->Eof(); q->Next()) {
        Rendal->Append();
        TervixUtils::MezokMasolasa(q.get(), Rendal, QString(), true);
        Rendal->Post();
        const QString idegen = FF(q.get(), "idegencikkszam")->AsString();
        // each number once: the merchant answers a number once
        if (FPapyrusMod && !idegen.isEmpty() && !PapKeszlet->Locate(L("cikkszam"), idegen)) {
            PapKeszlet->Append();
            FF(PapKeszlet, "cikkszam")->SetAsString(idegen);
            PapKeszlet->Post();
        }
    }
    if (FPapyrusMod && !PapKeszlet->IsEmpty()) {
        try {
            // The numbers are sent in the row order of PapKeszlet and the answer is matched back
            // by position, so the second walk has to follow the same order.
            QStringList szamok;
            for (PapKeszlet->First(); !PapKeszlet->Eof(); PapKeszlet->Next())
                szamok << FF(PapKeszlet, "cikkszam")->AsString();
            QList<int> keszletek;
            PapyrusCikkInfoV40::PapyrusCikkekRaktarInfo(Papyrus40_Funkciok::AlapSzallitasiCimID(), szamok, keszletek);
            int i = 0;
            for (PapKeszlet->First(); !PapKeszlet->Eof(); PapKeszlet->Next(), ++i) {
                PapKeszlet->Edit();
                // value(i) gives 0 when the answer is shorter than the question: numbers A and B
                // answered with just 40 give A 40 and B 0.
                FF(PapKeszlet, "keszlet")->SetAsFloat(keszletek.value(i));
                PapKeszlet->Post();
                // every line of the number, not only the first
                for (Rendal->First(); !Rendal->Eof(); Rendal->Next())
                    if (FF(Rendal, "idegencikkszam")->AsString() == FF(PapKeszlet, "cikkszam")->AsString()) {
                        Rendal->Edit();
                        FF(Rendal, "vendorkeszlet")->SetAsFloat(keszletek.value(i));
                        Rendal->Post();
                    }
            }
        } catch (const std::exception& e) {
            // the merchant's stock is a hint: the column stays empty
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        }
    }
    // The loops above leave the cursor at the end, so it is put back to the first line for the
    // grid.
    Rendal->First();
    Nevek->Close();
    Nevek->ParamByName(L("partner"))->SetAsInteger(partnerkod);
    Nevek->Open();
}

// Stores the head at once, because lines and letter refer to it by kod. If the window is cancelled
// and no line was ordered under it, Rendeles_Level_Megnyitas deletes it again.
void TUjRendForm::FejLetrehozas()
{
    Rendfo->Close();
    // Opening with -1 is meant to give an empty result that a new row can be appended to, without
    // loading existing heads.
    Rendfo->ParamByName(L("kod"))->SetAsInteger(-1);
    Rendfo->Open();
    Rendfo->Append();
    FF(Rendfo, "partner")->SetAsInteger(partnerkod);
    FF(Rendfo, "fizetes")->SetAsString(TervixCommonTools::KAdmParam.RendelesFizmod);
    FF(Rendfo, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    FF(Rendfo, "kelt")->SetAsDateTime(Date());
    FF(Rendfo, "alanev")->SetAsString(TervixCommonTools::CurUserData.nev);
    FF(Rendfo, "alabeoszt")->SetAsString(TervixCommonTools::CurUserData.beosztas);
    Rendfo->Post();
    const int kod = FF(Rendfo, "kod")->AsInteger();
    // Reopened by its new code, the dataset holds the row as the database stored it. It is left in
    // edit mode for the bound editors.
    Rendfo->Close();
    Rendfo->ParamByName(L("kod"))->SetAsInteger(kod);
    Rendfo->Open();
    Rendfo->Edit();
}

// Gives the lines as they now stand in the window, without those taken off, as plain values, so
// RendelesKuldes does not depend on the dataset. Although const, it moves Rendal's cursor to the
// end.
QList<UjRend::TLevelTetel> TUjRendForm::Tetelek() const
{
    QList<UjRend::TLevelTetel> t;
    for (Rendal->First(); !Rendal->Eof(); Rendal->Next())
        t << UjRend::TLevelTetel{FF(Rendal, "PKOD")->AsInteger(), FF(Rendal, "cikkszam")->AsString(),
                                 FF(Rendal, "MEGNEVEZES")->AsString()};
    return t;
}

// Runs after Feltoltes and FejLetrehozas, and relies on both: the lines are there for the totals,
// and the head is there to receive the template's text.
void TUjRendForm::FormShow()
{
    memoOsszesen->SetEditValue(QString());
    const TTervixPartnerData* p = TervixCommonTools::GetPartnerData(partnerkod);
    edSzallito->SetEditValue(p ? p->daCegnev() : QString());
    // the totals belong to the merchant's letter
    lblOsszesen->setVisible(FPapyrusMod);
    // Has to come before the totals: Papyrus_Osszesites returns at once when this memo is hidden.
    memoOsszesen->setVisible(FPapyrusMod);
    Papyrus_Osszesites();

    Sablonok->Close();
    Sablonok->Open();
    QVariant sablon;
    QVariant v;
    TervixQuery::GetSQLValue(L("select par_rendsablon from partner where code=:kod"), {L("kod")}, {partnerkod},
                             L("par_rendsablon"), v);
    // The choice falls through three steps: the partner's own template if it still exists, then
    // the one marked default_, then the first by id. With no template at all the value stays null
    // and SablonComboClick leaves the head alone.
    if (v.toInt() > 0 && Sablonok->Locate(L("id"), v.toInt()))
        sablon = v.toInt();
    else if (Sablonok->Locate(L("default_"), true))
        sablon = FF(Sablonok, "id")->AsInteger();
    else if (!Sablonok->IsEmpty()) {
        Sablonok->First();
        sablon = FF(Sablonok, "id")->AsInteger();
    }
    SablonCombo->SetEditValue(sablon);
    // Called directly so that the template's text reaches the head, whether or not setting the
    // value in code raises a click.
    SablonComboClick();

    Userek->Close();
    Userek->Open();
    cbAlairo->SetEditValue(TervixCommonTools::AktUserKod);
}

// Reads the pattern from the current row of Sablonok, so that row must already be the chosen
// template; SablonComboClick sees to it with Locate. Without a template the result is empty.
QString TUjRendForm::Megszolitas() const
{
    const QString minta = Sablonok->Active() && !Sablonok->IsEmpty() ? FF(Sablonok, "megszolitas")->AsString() : QString();
    return UjRend::Megszolitas(minta, DBLookupComboBox1->Text());
}

// Copies the chosen template into the head and replaces what is there, including a memo the user
// has already edited. A null choice or an id not in the list changes nothing.
void TUjRendForm::SablonComboClick()
{
    if (SablonCombo->EditValue().isNull() || !Sablonok->Active() ||
        !Sablonok->Locate(L("id"), SablonCombo->EditValue().toInt()))
        return;
    if (Rendfo->State() == dsBrowse)
        Rendfo->Edit();
    // The template's date is added to the dictionary text as one more name=value line, separated
    // by a carriage return.
    FF(Rendfo, "szotar")->SetAsString(FF(Sablonok, "szotar")->AsString() + u'\r' + L("Dátum=") +
                                      FF(Sablonok, "datum")->AsString());
    for (const char* n : {"udv", "levstart", "levend"})
        FF(Rendfo, n)->SetAsString(FF(Sablonok, n)->AsString());
    FF(Rendfo, "memo")->SetAsString(FF(Sablonok, "levmemo")->AsString());
    FF(Rendfo, "megszolit")->SetAsString(Megszolitas());
}

void TUjRendForm::DBLookupComboBox1Click()
{
    // Choices made before the window is on screen are ignored, so they cannot overwrite the head
    // while it is being set up.
    if (!isVisible())
        return;
    if (Rendfo->State() == dsBrowse)
        Rendfo->Edit();
    FF(Rendfo, "ugyi")->SetAsString(DBLookupComboBox1->Text());
    // Built again from the template's pattern, because the salutation stored in the head no longer
    // has a placeholder to replace.
    FF(Rendfo, "megszolit")->SetAsString(Megszolitas());
}

void TUjRendForm::Nev2Click()
{
    int kod = FF(Rendfo, "partner")->AsInteger();
    if (!Partner::PartnerValasztoMegnyitas(kod, this))
        return;
    if (Rendfo->State() == dsBrowse)
        Rendfo->Edit();
    FF(Rendfo, "partner")->SetAsInteger(kod);
}

// After a confirmation, stores the chosen template for the partner in par_rendsablon, the column
// FormShow looks at first when the window is next opened for this partner.
void TUjRendForm::cxButton1Click()
{
    if (SablonCombo->EditValue().isNull())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(
            L("Valóban beállítja a sablont a beszállító alapértelmezett sablonjának?")))
        return;
    TervixQuery::ExecSQLParams(L("update partner set par_rendsablon=:sablon where code=:kod"),
                               {L("sablon"), L("kod")}, {SablonCombo->EditValue().toInt(), partnerkod});
    TervixCommonTools::GetPartnerData(partnerkod, true);
}

// Sums the window's current lines into the memo, so it has to be called again after a line is
// removed. For partners other than the merchant the memo is hidden and nothing is calculated.
void TUjRendForm::Papyrus_Osszesites()
{
    if (!memoOsszesen->isVisibleTo(this))
        return;
    QList<UjRend::TOsszesitoSor> sorok;
    for (Rendal->First(); !Rendal->Eof(); Rendal->Next())
        sorok << UjRend::TOsszesitoSor{FF(Rendal, "SZALLITAS")->AsString(), FF(Rendal, "ME")->AsString(),
                                       FF(Rendal, "MENNYISEG")->AsFloat()};
    // After the totals the first line is the current one, so the next removal takes that line
    // unless another is selected.
    Rendal->First();
    memoOsszesen->SetEditValue(UjRend::Osszesites(sorok));
}

void TUjRendForm::RendalTorles()
{
    if (!Rendal->IsEmpty())
        Rendal->Delete();
}

// Takes the current line off the letter; in rendal it stays orderable. When the last one goes, the
// window closes as cancelled, and the unused head is deleted by Rendeles_Level_Megnyitas.
void TUjRendForm::BitBtn3Click()
{
    RendalTorles();
    if (Rendal->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Üres levél!"));
        SetModalResult(mrCancel);
        return;
    }
    Papyrus_Osszesites();
}

// On success the window closes with mrOk, which makes Rendeles_Level_Megnyitas keep the head.
// Otherwise it stays open and the letter can still be sent by mail.
void TUjRendForm::PapyrusBtnClick()
{
    if (UjRend::ElektronikusRendelesProc(this)) {
        FPapyrus_V40_Rendeles_Sikeres_Volt = true;
        SetModalResult(mrOk);
    }
}

void TUjRendForm::BitBtn1Click()
{
    // The question asks whether the user really does not want to order electronically, so a "no"
    // leads to the electronic order and a "yes" goes on to the mail.
    if (FPapyrusMod && PapyrusBtn->isVisibleTo(this) &&
        !frmTervixMsgDialog::TervixQuestion(L("Biztos nem elektronikusan küldi be a rendelést?"), -1, this, false, 48)) {
        PapyrusBtnClick();
        return;
    }
    Naploz(L("A levél elküldése."));
    Naploz(L("Fejléc módosítása és mentése."));
    if (Rendfo->State() == dsBrowse)
        Rendfo->Edit();
    FF(Rendfo, "alanev")->SetAsString(cbAlairo->Text());
    // The signer's name is the text shown in the combo, but the position comes from the user
    // record; when no record is found it is left empty.
    const TTervixUserData* u = TervixCommonTools::GetUserData(cbAlairo->EditValue().toInt());
    FF(Rendfo, "alabeoszt")->SetAsString(u ? u->daBeosztas() : QString());
    // Must be saved before RendelesKuldes, which gets just the head's code and reads the rest from
    // the database; unsaved edits would be missing from the letter.
    Rendfo->Post();
    Naploz(L(" - kész."));
    const int kod = FF(Rendfo, "kod")->AsInteger();
    // The window stays open when the mail did not go: its lines are still orderable.
    if (UjRend::RendelesKuldes(kod, partnerkod, Tetelek()))
        SetModalResult(mrOk);
    else
        Rendfo->Edit();
}

