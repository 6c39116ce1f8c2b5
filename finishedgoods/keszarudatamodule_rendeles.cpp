// Customer-order services: the order number, the dispatch synchronisation
// that recounts the order's state and keeps its shipping row, and the SQL
// column that turns codes into names.

#include "finishedgoods/keszarudatamodule.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

#include <vector>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace keszarudatamodule {

namespace {

// A date of 0 asks the database server for the day, so workstations whose clocks differ still
// agree on it. Inside a transaction current_date stays at the day the transaction began.
QDate Mai(double aMa)
{
    if (aMa != 0)
        return DateTimeToQDate(aMa);
    return Ertek(L("select current_date")).toDate();
}

// The day's N-th number of a partner: "0042/261230-07".
QString NapiSzam(int aPartner, const QDate& aMa, int aN)
{
    // The widths are minimums, nothing is cut: partner 12345 keeps five digits and the day's 100th
    // number ends in "-100".
    return QStringLiteral("%1/%2-%3")
        .arg(aPartner, 4, 10, QLatin1Char('0'))
        .arg(aMa.toString(QStringLiteral("yyMMdd")))
        .arg(aN, 2, 10, QLatin1Char('0'));
}

bool SzamFoglalt(const QString& aSzam)
{
    // The look-up spans the whole table and leaves no order out, so a number the order itself
    // already holds counts as taken too.
    return Ertek(L("select kod from karurendelfej where megrendelesszam=:szam limit 1"), {{"szam", aSzam}}).isValid();
}

}  // namespace

// Works out a number but stores nothing and takes no lock. Two workstations calling this at once
// can get the same number; KaruRendel_MegrendelesSzamMentes holds the partner's lock around both
// the call and the update.
QString KaruRendel_UjMegrendelesSzam(int aKod, int aPartner, int aEltolas, double aMa)
{
    QString szam;
    const QDate ma = Mai(aMa);
    switch (GlobalOpcioTabla()->ReadInt(QStringLiteral("def_karu_rendelfej_szam_mod"), 0)) {
    case 0: {
        int db = 1;
        try {
            // The half-open range takes in orders of the day at whatever time kelt carries.
            // Leaving out aKod keeps an already inserted order from counting itself: with three
            // other orders that day db is 4 whether or not this one is in the table.
            db = Ertek(L("select coalesce(count(kod), 0)+1 from karurendelfej where (partner = :partner)"
                         "and kelt >= cast(:ma as date) and kelt < cast(:ma as date) + 1 and kod <> :kod"),
                       {{"partner", aPartner}, {"ma", ma.toString(Qt::ISODate)}, {"kod", aKod}})
                     .toInt();
        } catch (const Exception& E) {
            // Inside a saving transaction the failure ends the save; alone the
            // count starts again at 1 and the look-up below skips taken numbers.
            if (Kapcsolat()->InTransaction())
                throw;
            NaplozHiba(E.Message());
            db = 1;
        }
        // The count is only a starting point, since after a deletion or a changed date it can
        // point at a number in use. With db 4, offset 0 and "-04" taken, the result ends in "-05".
        for (int eltolas = aEltolas;; ++eltolas) {
            szam = NapiSzam(aPartner, ma, eltolas + db);
            if (!SzamFoglalt(szam))
                break;
        }
        break;
    }
    case 1:
        // Built from kod and the year alone, hence no count or look-up: kod 1234 in 2026 gives
        // "26/00001234".
        szam = ma.toString(QStringLiteral("yy")) + QStringLiteral("/%1").arg(aKod, 8, 10, QLatin1Char('0'));
        break;
    default:
        // Other settings leave the number empty, which the saving routines take as nothing to
        // store.
        break;
    }
    NaplozFmt(L("KaruRendel_UjMegrendelesSzam(%d, %d): %s"), {aKod, aPartner, szam});
    return szam;
}

QString KaruRendel_MegrendelesSzamMentes(TPgTransaction& aTr, int aKod, int aPartner)
{
    // The advisory lock taken below is released only when the surrounding transaction ends, so the
    // caller's transaction should stay short. The partner is part of the lock's key, so orders of
    // different partners don't normally wait for each other.
    TPgTransaction tr(aTr, TPgNesting::Join);
    // Orders of one partner are numbered one at a time: the second workstation
    // waits here and then counts the first one's committed order.
    Ertek(L("select pg_advisory_xact_lock(hashtext('karurendelfej.megrendelesszam'), :partner)"),
          {{"partner", aPartner}});
    const QString szam = KaruRendel_UjMegrendelesSzam(aKod, aPartner, 0);
    // An empty number leaves the stored one as it is.
    if (!szam.isEmpty())
        Vegrehajt(L("update karurendelfej set megrendelesszam=:szam where kod=:kod"), {{"szam", szam}, {"kod", aKod}});
    tr.Commit();
    return szam;
}

// Numbers a whole list as if its orders were saved one after another, but with one count, windowed
// look-ups and one update. The result runs parallel to aKodok, one entry for each kod in the same
// order.
QStringList KaruRendel_MegrendelesSzamokMentese(TPgTransaction& aTr, const QList<int>& aKodok, int aPartner)
{
    TPgTransaction tr(aTr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    QStringList szamok;
    if (aKodok.isEmpty())
        return szamok;
    // The same key as in the single-order routine, so the two also wait for each other.
    Ertek(L("select pg_advisory_xact_lock(hashtext('karurendelfej.megrendelesszam'), :partner)"),
          {{"partner", aPartner}});
    std::vector<int> kodok(aKodok.begin(), aKodok.end());
    switch (GlobalOpcioTabla()->ReadInt(QStringLiteral("def_karu_rendelfej_szam_mod"), 0)) {
    case 0: {
        // Each order counts the partner's orders of the day but itself: the
        // others, and those of the list before it (the later ones did not
        // exist yet); then the first free number from there on.
        const QDate ma = Mai(0);
        const QString nap = ma.toString(Qt::ISODate);
        // One value carries both answers: "3:17,19" means three orders of the day outside the
        // list, and that 17 and 19 of the list are dated today. Without the coalesce an empty
        // second part would turn the whole text null.
        const QString napiak =
            c->QueryValue(QStringLiteral("select count(*) filter (where kod <> all($3)) || ':' || coalesce(string_agg("
                                         "kod::text, ',') filter (where kod = any($3)), '') from karurendelfej where"
                                         " partner = $1 and kelt >= cast($2 as date) and kelt < cast($2 as date) + 1"),
                          {aPartner, nap, PgIntArray(kodok)})
                .toString();
        const int masok = napiak.section(QLatin1Char(':'), 0, 0).toInt();
        const QStringList maiak = napiak.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The taken numbers among the candidates, read a window at a time.
        QSet<QString> foglalt;
        // Starts at masok because the first candidate is masok + 1; lower numbers are never tried.
        int olvasva = masok;   // candidates up to this one are read
        const auto olvas = [&](int Ig) {
            std::vector<QByteArray> jeloltek;
            // Reads on from where the last window ended, so the numbers known to foglalt have no
            // gap.
            for (int n = olvasva + 1; n <= Ig; ++n)
                jeloltek.push_back(NapiSzam(aPartner, ma, n).toUtf8());
            for (const QString& sz :
                 c->QueryValue(QStringLiteral("select coalesce(string_agg(megrendelesszam, chr(10)), '') from"
                                              " karurendelfej where megrendelesszam = any($1)"),
                               {PgTextArray(jeloltek)})
                     .toString()
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                foglalt.insert(sz);
            olvasva = Ig;
        };
        // Listed orders of today that already have their number. With masok 3 and the list 17, 18,
        // 19, where only 17 and 19 are dated today, 17 starts at 4, and 18 and 19 both start at 5;
        // 18 takes 5, so 19 moves on to 6.
        int elottem = 0;
        for (int kod : aKodok) {
            const int db = masok + elottem + 1;
            QString szam;
            for (int n = db;; ++n) {
                // With masok 3 and two orders the first pass reads candidates 4 to 38, so a
                // further query is needed only after a long run of taken numbers.
                if (n > olvasva)
                    olvas(n + int(aKodok.size()) + 32);
                szam = NapiSzam(aPartner, ma, n);
                if (!foglalt.contains(szam))
                    break;
            }
            // The update comes after the loop, so the database doesn't know this number yet;
            // without this the next order could be given it again.
            foglalt.insert(szam);
            szamok << szam;
            if (maiak.contains(QString::number(kod)))
                ++elottem;
        }
        break;
    }
    case 1: {
        const QString ev = Mai(0).toString(QStringLiteral("yy"));
        for (int kod : aKodok)
            szamok << ev + QStringLiteral("/%1").arg(kod, 8, 10, QLatin1Char('0'));
        break;
    }
    default:
        // One empty entry for each kod keeps the list parallel for the loop below and for the
        // caller.
        for (qsizetype i = 0; i < aKodok.size(); ++i)
            szamok << QString();
        break;
    }
    std::vector<QByteArray> szoveg;
    for (qsizetype i = 0; i < aKodok.size(); ++i) {
        // Logged under the single routine's name and in its form, so both ways of numbering read
        // alike in the log.
        NaplozFmt(L("KaruRendel_UjMegrendelesSzam(%d, %d): %s"), {aKodok.at(i), aPartner, szamok.at(i)});
        szoveg.push_back(szamok.at(i).toUtf8());
    }
    // The setting is read once for the list, so the numbers are all empty or all filled and the
    // first one decides. first() relies on the early return for an empty list. unnest pairs the
    // two arrays by position, so they must keep the same order and length.
    if (!szamok.first().isEmpty())
        c->ExecSQL(QStringLiteral("update karurendelfej f set megrendelesszam = u.szam from unnest($1, $2) u(kod, szam)"
                                  " where f.kod = u.kod"),
                   {PgIntArray(kodok), PgTextArray(szoveg)});
    tr.Commit();
    return szamok;
}

QString KaruRendel_MegrendelesSzamMentes(int aKod, int aPartner)
{
    // The lock, the count and the update share this transaction, so a waiting workstation goes on
    // only once the number is committed.
    TPgTransaction tr(Kapcsolat());
    const QString szam = KaruRendel_MegrendelesSzamMentes(tr, aKod, aPartner);
    tr.Commit();
    return szam;
}

namespace {

// The shared body of both DiszpoSync overloads; it opens no transaction and reports errors only by
// exception. The "for update" holds the order's row until the caller's transaction ends, so two
// synchronisations of one order run one after the other. A null state is read as 5.
void DiszpoSyncTorzs(int aKod, int aAutoKod)
{
    auto fej = Nyit(L("select coalesce(statusz, 5) from karurendelfej where kod=:kod for update"), {{"kod", aKod}});
    if (fej->Eof())
        throw Exception(QStringLiteral("A %1 számú rendelés nem található").arg(aKod));
    int statusz = fej->Fields()[0]->AsInteger();
    // An order at 30 or above keeps its state whatever its lines say.
    if (aKod > 0 && statusz < 30) {
        // Lines of offers, planned and released orders (2, 5, 8) are open like normal ones.
        auto s = Nyit(L("select sum(case when statusz in (2,5,8,10) then 1 else 0 end) normal"
                        " ,sum(case when statusz=20 then 1 else 0 end) fuggo"
                        " ,sum(case when statusz=30 then 1 else 0 end) kesz"
                        " ,sum(case when statusz=40 then 1 else 0 end) torolt"
                        " ,count(kod) ossz from karurendeltet where rendelfej=:kod"),
                      {{"kod", aKod}});
        if (s->Fields()[4]->AsInteger() > 0) {
            if (s->Fields()[1]->AsInteger() > 0)
                statusz = 20;
            else if (s->Fields()[0]->AsInteger() == 0 && s->Fields()[2]->AsInteger() > 0)
                statusz = 30;
        }
        NaplozFmt(L("  Státusz: %d"), {statusz});
        Vegrehajt(L("update karurendelfej set statusz=:statusz where kod=:kod"), {{"statusz", statusz}, {"kod", aKod}});
    }
    // Uses the state just recounted, so an order that has now reached 30 loses its shipping row in
    // the same call.
    const bool aktiv = statusz > 5 && statusz < 30;
    const QVariant sor = Ertek(L("select kod from szallit where (adattipus=10) and (taskaszam=:kod) limit 1"),
                               {{"kod", aKod}});
    if (aktiv) {
        if (sor.isValid())
            NaplozFmt(L("  karurendelesfej(%d)->szallit(%d)"), {aKod, sor.toInt()});
        else
            NaplozFmt(L("  karurendelesfej(%d)->új diszpó)"), {aKod});
        // The insert decides by itself between a new row and an update, and needs a unique index
        // on taskaszam limited to adattipus 10. An update keeps the row's kod and the columns not
        // listed, but overwrites the listed ones from the order. The weight is summed per line:
        // tomeg 50 with 200 allotted adds 10. An order without lines gets null for both sums.
        Vegrehajt(L("insert into szallit (adattipus, taskaszam, datum, ceg, isz, varos, utca, kontakt, tel,"
                    " megjegyzes, belso, ekaer_ertek, ekaer_suly, sajat, pld, autokod)"
                    " select 10, rf.kod, rf.szallitas_datuma, rf.ceg, rf.isz, rf.varos, rf.utca, rf.kontakt,"
                    " rf.tel, rf.megjegyzes, rf.belso,"
                    " (select sum(kc.listaar*kc.arfolyam*(rt.kiutalt)) from karurendeltet rt join karucikk kc"
                    " on kc.kod=rt.cikk where rt.rendelfej=rf.kod),"
                    " (select sum(kc.tomeg*(rt.kiutalt)/1000) from karurendeltet rt join karucikk kc"
                    " on kc.kod=rt.cikk where rt.rendelfej=rf.kod),"
                    " rf.nyomda_szallit = 1, 1, :autokod from karurendelfej rf where rf.kod=:kod"
                    " on conflict (taskaszam) where adattipus = 10 do update set datum=excluded.datum,"
                    " ceg=excluded.ceg, isz=excluded.isz, varos=excluded.varos, utca=excluded.utca,"
                    " kontakt=excluded.kontakt, tel=excluded.tel, megjegyzes=excluded.megjegyzes,"
                    " belso=excluded.belso, ekaer_ertek=excluded.ekaer_ertek, ekaer_suly=excluded.ekaer_suly,"
                    " sajat=excluded.sajat, pld=excluded.pld, autokod=excluded.autokod"),
                  {{"kod", aKod}, {"autokod", aAutoKod}});
    } else if (sor.isValid()) {
        NaplozFmt(L("  karurendelesfej(%d)->szallit(%d) diszpó törlés"), {aKod, sor.toInt()});
        Vegrehajt(L("delete from szallit where kod=:kod"), {{"kod", sor.toInt()}});
    }
}

}  // namespace

// Inside the caller's transaction an error goes to the caller, whose whole
// change rolls back.
void DiszpoSync(TPgTransaction& aTr, int aKod, int aAutoKod)
{
    NaplozFmt(L("DiszpoSync (%d) >"), {aKod});
    TPgTransaction tr(aTr, TPgNesting::Join);
    try {
        DiszpoSyncTorzs(aKod, aAutoKod);
        tr.Commit();
    } catch (const Exception& E) {
        NaplozFmt(L("  %s"), {E.Message()}, true);
        // Rethrown as it came, so the caller can still tell a database error from others by its
        // type.
        throw;
    }
    NaplozFmt(L("DiszpoSync vége: %s"), {QStringLiteral("True")});
}

// Alone, the error is shown and nothing is written.
bool DiszpoSync(int aKod, int aAutoKod)
{
    NaplozFmt(L("DiszpoSync (%d) >"), {aKod});
    TPgTransaction tr(Kapcsolat());
    try {
        DiszpoSyncTorzs(aKod, aAutoKod);
        tr.Commit();
    } catch (const Exception& E) {
        NaplozFmt(L("  %s"), {E.Message()}, true);
        // Rolled back before the message appears; otherwise the order's row would stay locked for
        // as long as the user leaves the window open.
        tr.Rollback();
        frmTervixMsgDialog::TervixShowMessage(L("A megrendelés diszpóját nem sikerült frissíteni. A hibaüzenet: ") +
                                              E.Message());
        NaplozFmt(L("DiszpoSync vége: %s"), {QStringLiteral("False")});
        return false;
    }
    NaplozFmt(L("DiszpoSync vége: %s"), {QStringLiteral("True")});
    return true;
}

// Builds a select-list item beginning with a comma, to be put after an existing column, in the
// form ", cast(case x when 5 then 'Name' else 'N/A' end as varchar(50)) as alias". aKifejezes and
// aAlias go in unquoted, so they must be SQL text from the program, not user input. The cast cuts
// names to 50 characters.
QString KodlistaCaseKifejezes(const QString& aKifejezes, TDataSet* aLista, const QString& aKodMezo,
                              const QString& aAlias, const QString& aNevMezo)
{
    // A case without a single "when" is a syntax error, so an empty list yields no column, and the
    // caller's query then lacks that alias.
    if (!aLista || aLista->IsEmpty())
        return QString();
    // Quotes doubled; a name holding a backslash goes as an escape string
    // with the backslash doubled too, so it means the same text whatever
    // standard_conforming_strings says.
    const auto idez = [](const QString& s) {
        // O'Hara becomes 'O''Hara', and a\b becomes E'a\\b'.
        const QString q = QString(s).replace(QLatin1Char('\''), QStringLiteral("''"));
        if (!q.contains(QLatin1Char('\\')))
            return QLatin1Char('\'') + q + QLatin1Char('\'');
        return QStringLiteral("E'") + QString(q).replace(QLatin1Char('\\'), QStringLiteral("\\\\")) + QLatin1Char('\'');
    };
    QString r = QStringLiteral("\r, cast(case ") + aKifejezes;
    // Walks the caller's own dataset, moving its cursor. If a code occurs twice, the first
    // record's name wins, as SQL takes the first matching "when".
    for (aLista->First(); !aLista->Eof(); aLista->Next())
        r += QStringLiteral("\r   when ") + QString::number(aLista->FieldByName(aKodMezo)->AsInteger()) +
             QStringLiteral(" then ") + idez(aLista->FieldByName(aNevMezo)->AsString());
    r += QStringLiteral("\r   else ") + idez(QStringLiteral("N/A")) + QStringLiteral("\r end as varchar(50)) as ") +
         aAlias;
    // The cursor is left on the first record, not where the caller had it.
    aLista->First();
    return r;
}

}  // namespace keszarudatamodule
