/*
 * Builds the column values of a new row in table szallit and writes rows of that table together
 * with their history. UjDiszpoErtekek only reads the database and fills a map keyed by column
 * name; the caller may change that map before UjDiszpoMentes inserts it and returns the new key.
 * DiszpoModositasMentes does the same for an existing row, but takes only the changed columns.
 * Both saves join the caller's transaction and do not commit, so nothing lasts until the caller
 * commits.
 */
#include "dispatch/instructions/ujdiszpo.h"

#include "dispatch/notes/szallitdata.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace UjDiszpo {

// Asked at save time, so a dialog left open over midnight is judged by the day on which the row is
// written.
std::function<QDate()> MaiNap = [] { return QDate::currentDate(); };

namespace {

using TervixRovid::Tr;

// The one parameter is named kod in each query passed here, though it is matched against
// taska.szam and munka.taska as well. The caller owns the opened query.
std::unique_ptr<TTervixQuery> Sor(const QString& Sql, int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

using TervixRovid::MezoErtek;

QVariant V(TDataSet* D, const char* Mezo)
{
    return MezoErtek(D->FindField(QString::fromLatin1(Mezo)));
}

// A null value comes out as an empty string, so the address fallback in UjDiszpoErtekek treats
// null and empty alike.
QString S(TDataSet* D, const char* Mezo) { return V(D, Mezo).toString(); }

}  // namespace

// The copy and forward modes read row Forras and ignore Taska, Pld and TaskaCikk; the others build
// from the job bag and ignore Forras and CimkeMasolas. A false result means that the source row or
// the job bag was not found, and E is then empty.
bool UjDiszpoErtekek(int Taska, TUjDiszpoMod Mod, double Pld, int Forras, int TaskaCikk, bool CimkeMasolas,
                     QVariantMap& E)
{
    E.clear();
    if (Mod == udmMasolat || Mod == udmTovabbszallitas) {
        auto f = Sor(QStringLiteral("select * from szallit where kod = :kod"), Forras);
        if (f->Eof())
            return false;
        // Going by the fields of the result carries over whatever columns szallit has. The key is
        // left out, so the insert yields a new one.
        for (int i = 0; i < f->FieldCount(); ++i) {
            TField* m = f->Fields()[i];
            if (m->FieldName() != QLatin1String("kod"))
                E.insert(m->FieldName(), MezoErtek(m));
        }
        // A copy starts open, whatever its source delivered.
        E[QStringLiteral("ok")] = false;
        E[QStringLiteral("okdb")] = 0;
        // Removed rather than set to null, so that the insert does not name these columns and the
        // database defaults apply.
        for (const char* m : {"x_ins_date", "x_mod_user", "x_mod_date"})
            E.remove(QString::fromLatin1(m));
        E[QStringLiteral("x_ins_user")] = TervixCommonTools::AktUserKod;
        // Zero means no label of its own; values that are zero or negative already are left as
        // they are.
        if (E.value(QStringLiteral("cimke")).toInt() > 0 && !CimkeMasolas)
            E[QStringLiteral("cimke")] = 0;
        if (Mod == udmMasolat) {
            E[QStringLiteral("sor")] = QVariant();
        } else {
            // A forward delivery counts on from its source: "4" becomes "5", while text such as
            // "4a" does not convert and stays unchanged.
            bool szam = false;
            const int sor = E.value(QStringLiteral("sor")).toString().trimmed().toInt(&szam);
            if (szam)
                E[QStringLiteral("sor")] = QString::number(sor + 1);
            const QString ki = Tr("KI");
            // The direction turns round: KI becomes BE, and anything else, an empty value
            // included, becomes KI. Both sides of the comparison are the translated text.
            E[QStringLiteral("ki")] = E.value(QStringLiteral("ki")).toString() == ki ? Tr("BE") : ki;
        }
        return true;
    }
    // The lateral subquery gives at most one default address, the one with the lowest kod, so
    // several defaults do not multiply the row. The left joins keep a job bag that has no partner
    // or no such address.
    auto t = Sor(QStringLiteral("select t.*, p.company, p.city, p.street, p.zip, p.adoszam as padoszam, c.ceg as cceg,"
                                " c.varos as cvaros, c.utca as cutca, c.isz as cisz, c.adoszam as cadoszam, c.belso as"
                                " cbelso, c.memo as cmemo from taska t left join partner p on p.code = t.partner left"
                                " join lateral (select * from partcimek c where c.partner = t.partner and"
                                " c.alapertelmezett order by c.kod limit 1) c on true where t.szam = :kod"),
                 Taska);
    if (t->Eof())
        return false;
    TDataSet* d = t.get();
    // The fallback works field by field, not for the address as a whole: with cceg filled and
    // cvaros empty, the name comes from the default address and the city from the partner.
    auto cim = [d](const char* Sajat, const char* Partner) {
        const QString s = S(d, Sajat);
        return s.isEmpty() ? V(d, Partner) : QVariant(s);
    };
    E[QStringLiteral("ki")] = Tr("KI");
    E[QStringLiteral("ceg")] = cim("cceg", "company");
    E[QStringLiteral("varos")] = cim("cvaros", "city");
    E[QStringLiteral("utca")] = cim("cutca", "street");
    E[QStringLiteral("isz")] = cim("cisz", "zip");
    E[QStringLiteral("adoszam")] = cim("cadoszam", "padoszam");
    E[QStringLiteral("belso")] = V(d, "cbelso");
    E[QStringLiteral("memo")] = V(d, "cmemo");
    E[QStringLiteral("pld")] = Pld;
    E[QStringLiteral("taskaszam")] = Taska;
    E[QStringLiteral("me")] = V(d, "me");
    E[QStringLiteral("sorhossz")] = V(d, "sorszamhossz");
    // The deadline at the dispatch hour on the delivery date; none without a date.
    const QVariant szallitas = V(d, "szallitas");
    QVariant datum;
    if (!szallitas.isNull()) {
        const QDateTime sz = szallitas.toDateTime();
        // Without exact delivery times in the profile, eight hours are added to the stored value,
        // so midnight becomes 08:00 of the same day.
        datum = TNyomdaProfil::Aktualis().DiszpoSzallitasPontosIdo() ? sz : sz.addSecs(8 * 3600);
    }
    E[QStringLiteral("datum")] = datum;
    E[QStringLiteral("felpakolas")] = datum;
    E[QStringLiteral("sajat")] = V(d, "szallit").toBool();
    E[QStringLiteral("vtsz")] = V(d, "vtsz");
    E[QStringLiteral("raklapfo")] = V(d, "raklapfo");
    auto m = Sor(QStringLiteral("select * from munka where taska = :kod order by kod limit 1"), Taska);
    // Guards the division below. Without a munka row or with a zero quantity the two ekaer columns
    // stay out of the map.
    if (!m->Eof() && m->FieldByName(QStringLiteral("pld"))->AsFloat() > 0) {
        double k = 0;
        for (const char* c : {"elokeszit", "nyomas", "koteszet", "alvall", "anyag"})
            k += V(m.get(), c).toDouble();
        // The value of one piece, cut to two decimals. With costs of 123 for 1000 pieces, 12.3 +
        // 0.01 is cut to 12 and gives 0.12. The added 0.01 makes up for floating point error, so
        // 28.9999999 still gives 0.29.
        E[QStringLiteral("ekaer_ertek")] =
            std::trunc(100 * k / m->FieldByName(QStringLiteral("pld"))->AsFloat() + 0.01) / 100;
        E[QStringLiteral("ekaer_suly")] = 0;
    }
    // Must follow the general assignments, because the sample replaces the quantity taken from
    // Pld. Type 5 is the fifth entry of the type list that the dialog builds.
    if (Mod == udmMinta) {
        E[QStringLiteral("tipus")] = 5;
        E[QStringLiteral("megjegyzes")] = Tr("Minta") + L("/Proof");
        E[QStringLiteral("pld")] = 1;
    }
    if (TaskaCikk > 0)
        E[QStringLiteral("taskacikk")] = TaskaCikk;
    E[QStringLiteral("x_ins_user")] = TervixCommonTools::AktUserKod;
    return true;
}

// Each entry of E becomes a column of the insert, so its keys must be column names of szallit.
int UjDiszpoMentes(TPgTransaction& Tr_, TUjDiszpoMod Mod, const QVariantMap& E)
{
    TPgTransaction tr(Tr_, TPgNesting::Join);
    TPgRowValues sor;
    for (auto i = E.cbegin(); i != E.cend(); ++i)
        sor.emplace_back(i.key(), i.value());
    const bool uj = Mod == udmUj || Mod == udmKozvetlen;
    const QDateTime datum = E.value(QStringLiteral("datum")).toDateTime();
    // Only the day counts, so an hour already past still qualifies. A null datum converts to an
    // invalid QDateTime and sends nothing.
    if (uj && datum.isValid() && datum.date() == MaiNap()) {
        TervixCommonTools::TAutoUzenetRekord r;
        GuiDatamodule::AutoUzenetRekordTaskakodbol(r, E.value(QStringLiteral("taskaszam")).toInt());
        r.Esemeny = 1105;
        r.Feltetel = 0;
        r.Relacio = L("=");
        // The coalesce around the subquery covers both a missing job bag and a null title; either
        // gives an empty string.
        const QString cim = tr.Connection()
                                ->QueryValue(QStringLiteral("select coalesce((select cim from taska where szam = $1), '')"),
                                             {E.value(QStringLiteral("taskaszam"))})
                                .toString();
        r.Uzenetszoveg = Tr("A mai napra új diszpót rögzítettek: ") + cim + L("\r\r") + Tr("Cím") + L(": ") +
                         E.value(QStringLiteral("ceg")).toString() + L("\r\r") + E.value(QStringLiteral("isz")).toString() +
                         L(" ") + E.value(QStringLiteral("varos")).toString() + L(", ") +
                         E.value(QStringLiteral("utca")).toString();
        KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
    }
    // The history, its check and the autolog all need the key that this insert returns.
    const int kod = PgInsertRow(tr.Connection(), QStringLiteral("szallit"), sor).toInt();
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("szallit"), QStringLiteral("kod"), kod,
                                              TervixCommonTools::AktUserKod, false, 0);
    // The history writer keeps its errors to itself; the row stands or falls with it.
    if (!tr.Connection()
             ->QueryValue(QStringLiteral("select exists (select 1 from tervix_history where tablanev = 'szallit' and"
                                         " tablakod = $1)"),
                          {kod})
             .toBool())
        throw Exception(L("A diszpo előzményei nem menthetők!"));
    if (uj)
        TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::Diszpo, kod, SzallitAutolog::DiszpoUj);
    return kod;
}

void DiszpoModositasMentes(TPgTransaction& Tr_, int Kod, const QVariantMap& Valtozott)
{
    TPgTransaction tr(Tr_, TPgNesting::Join);
    // An edit without changes leaves no trace: neither an update nor a history record.
    if (Valtozott.isEmpty())
        return;
    const QStringList oszlopok = tr.Connection()
                                     ->QueryValue(QStringLiteral("select string_agg(column_name, ',') from"
                                                                 " information_schema.columns where table_schema ="
                                                                 " current_schema() and table_name = 'szallit'"))
                                     .toString()
                                     .split(QLatin1Char(','));
    QStringList sets;
    // Kod takes $1, so the first changed value gets $2. With Kod 12 and the changes koteg 50 and
    // pld 600, the statement sets koteg = $2 and pld = $3 from the values 12, 50, 600.
    QVariantList ertekek{Kod};
    for (auto i = Valtozott.cbegin(); i != Valtozott.cend(); ++i) {
        // The comparison is case sensitive, so a key must match the stored column name exactly.
        // The names go into the SQL text, which is why they are checked here and quoted below.
        if (!oszlopok.contains(i.key()) || i.key() == QLatin1String("kod"))
            throw Exception(L("Ismeretlen diszpo mező: ") + i.key());
        ertekek << i.value();
        sets << TPgConnection::QuoteIdent(i.key()) + QStringLiteral(" = $") + QString::number(ertekek.size());
    }
    // Any row count other than one raises before the history is written, for example when the row
    // was deleted meanwhile.
    if (tr.Connection()->ExecSQL(QStringLiteral("update szallit set %1 where kod = $1").arg(sets.join(L(", "))),  // sql-from-code: checked column names
                                 ertekek) != 1)
        throw Exception(L("A diszpo nem található!"));
    TervixDataSetHistoryLog::LogRecordHistory(QStringLiteral("szallit"), QStringLiteral("kod"), Kod,
                                              TervixCommonTools::AktUserKod, false, 0);
}

}  // namespace UjDiszpo
