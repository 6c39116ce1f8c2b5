/*
 * Builds one UPDATE of szallit from the values that are set and runs it over the chosen open rows
 * of a job bag; the rest makes a clipboard line and tests a row's direction. Frissites collects
 * the assignments first and the row condition after them, both drawing on one parameter list, so
 * the placeholder numbers follow the order of the calls. MasolasSor reads one instruction with its
 * job bag and passes the figures to BruttoErtek.
 */
#include "dispatch/instructions/diszpofrissites.h"

#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QStringList>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace DiszpoFrissites {

namespace {

// Rounds half away from zero, so 2.5 is bound as 3. V is dereferenced without a test: call it only
// for a value that is set.
QVariant Egesz(const std::optional<double>& V) { return QVariant(static_cast<int>(std::lround(*V))); }

}  // namespace

int Frissites(int Szam, const TBeallitas& B, const QList<int>& Kijelolt)
{
    if (B.Sorok == TSorok::Nincs)
        throw Exception(L("Nincs megadva, hogy melyik sorokat aktualizáljuk!"));
    // The assignments of the chosen values; every value a bound parameter.
    QStringList set;
    QVariantList p;
    // Appends the value and returns its 1-based placeholder: with only Datum and Koteg set, datum
    // takes $1, koteg $2, x_mod_user $3 and taskaszam $4.
    auto par = [&p](const QVariant& V) {
        p << V;
        return QStringLiteral("$%1").arg(p.size());
    };
    if (B.Datum) {
        // Without a time only the day changes: the row's own time of day is added to the new date,
        // and a row with no datum gets 00:00.
        if (B.Ido)
            set << QStringLiteral("datum = %1").arg(par(QDateTime(*B.Datum, *B.Ido)));
        else
            set << QStringLiteral("datum = cast(%1 as date) + coalesce(cast(datum as time), time '00:00')")
                       .arg(par(*B.Datum));
    }
    if (B.Felpakolas)
        set << QStringLiteral("felpakolas = %1").arg(par(*B.Felpakolas));
    if (B.Koteg)
        set << QStringLiteral("koteg = %1").arg(par(Egesz(B.Koteg)));
    if (B.Forgatas)
        set << QStringLiteral("forgatas = %1").arg(par(Egesz(B.Forgatas)));
    if (B.Alap)
        set << QStringLiteral("alap = %1").arg(par(Egesz(B.Alap)));
    if (B.Raklapsor)
        set << QStringLiteral("raklapsor = %1").arg(par(Egesz(B.Raklapsor)));
    if (B.RaklapTipus)
        set << QStringLiteral("raklapkod = %1").arg(par(*B.RaklapTipus));
    if (B.Fuvar)
        set << QStringLiteral("autokod = %1").arg(par(*B.Fuvar));
    if (B.CsomagcimkeTorles)
        set << QStringLiteral("cimke = -1");
    if (B.RaklapcimkeTorles)
        set << QStringLiteral("raklapfo = (select t.raklapfo from taska t where t.szam = szallit.taskaszam)");
    if (B.Sajat)
        set << QStringLiteral("sajat = %1").arg(par(*B.Sajat));
    if (B.Csomagkateg)
        set << QStringLiteral("csomagkateg = %1").arg(par(*B.Csomagkateg));
    if (B.Doboz)
        set << QStringLiteral("dobozkod = %1").arg(par(*B.Doboz));
    // Kept to four decimals: 12.34567 becomes 123456.7, rounds to 123457 and is bound as 12.3457.
    if (B.Suly)
        set << QStringLiteral("ekaer_suly = %1").arg(par(std::round(*B.Suly * 10000) / 10000));
    // Isz decides for the whole address: Varos and Utca are ignored without it.
    if (B.Isz) {
        const QString isz = par(*B.Isz);
        const QString varos = par(B.Varos.value_or(QString()));
        const QString utca = par(B.Utca.value_or(QString()));
        set << QStringLiteral("isz = %1, varos = %2, utca = %3").arg(isz, varos, utca);
    }
    if (B.Ceg)
        set << QStringLiteral("ceg = %1").arg(par(*B.Ceg));
    if (B.Belso)
        set << QStringLiteral("belso = %1").arg(par(*B.Belso));
    // Tested before the change stamp is added, else a call with no values would still write
    // x_mod_user and x_mod_date on the rows.
    if (set.isEmpty())
        return 0;
    set << QStringLiteral("x_mod_user = %1, x_mod_date = current_timestamp").arg(par(TervixCommonTools::AktUserKod));
    QString hol = QStringLiteral("taskaszam = %1 and adattipus = 0 and not ok").arg(par(Szam));
    // The selected keys travel as one array parameter, 12 and 15 as {12,15}; an empty selection
    // gives {} and matches no row. The job bag condition still applies, so a key of another job
    // bag is not updated.
    if (B.Sorok == TSorok::Kijeloltek) {
        QStringList k;
        for (const int x : Kijelolt)
            k << QString::number(x);
        hol += QStringLiteral(" and kod = any(cast(%1 as integer[]))").arg(par(QStringLiteral("{%1}").arg(k.join(u','))));
    } else if (B.Sorok == TSorok::Megrendeloi) {
        hol += QStringLiteral(" and tipus < 3");
    }
    TPgTransaction tr(GlobalPgConnection.data());
    const int n = tr.Connection()->ExecSQL(
        QStringLiteral("update szallit set %1 where %2").arg(set.join(QStringLiteral(", ")), hol),  // sql-from-code: assignments of fixed columns, values bound
        p);
    tr.Commit();
    return n;
}

qint64 BruttoErtek(double Szamlazni, double Ear, double Tetelek, double Afa)
{
    // 100 x 2.5 plus 51 of invoice lines at 27 percent is 382.27, returned as 383. The small
    // subtraction keeps floating-point noise just above a whole amount from adding one more.
    const double v = (Szamlazni * Ear + Tetelek) * (Afa + 100) / 100;
    return static_cast<qint64>(std::ceil(v - 1e-9));
}

QString MasolasSor(int DiszpoKod)
{
    // The left join and the coalesce calls give a line with value 0 for an instruction without a
    // job bag; a missing instruction gives an empty string.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select s.ceg, s.isz, s.varos, s.utca, coalesce(t.szamlazni, 0) as szamlazni,"
                                " coalesce(t.ear, 0) as ear, coalesce(t.afa, 0) as afa, coalesce((select sum(sz.db *"
                                " sz.netto) from szamla sz where sz.taska = t.szam), 0) as tetelek from szallit s left"
                                " join taska t on t.szam = s.taskaszam where s.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(DiszpoKod);
    q->Open();
    if (q->Eof())
        return QString();
    auto f = [&q](const char* m) { return q->FieldByName(QString::fromLatin1(m)); };
    return f("ceg")->AsString() + u'\t' + f("isz")->AsString() + u' ' + f("varos")->AsString() + L(", ") +
           f("utca")->AsString() + L("\t\t\t") +
           QString::number(BruttoErtek(f("szamlazni")->AsFloat(), f("ear")->AsFloat(), f("tetelek")->AsFloat(),
                                       f("afa")->AsFloat()));
}

bool KimenoIrany(const QString& Ki)
{
    return Ki == kxsimpletranstools::GlobalTransTool()->CrossTransEx(QStringLiteral("KI"));
}

}  // namespace DiszpoFrissites
