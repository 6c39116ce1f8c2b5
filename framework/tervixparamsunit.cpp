/*
 * Keeps the option table in memory as upper-case NAME=value lines and converts the values on the
 * way in and out. Refresh has to run first: on an empty list the getters return their defaults and
 * the setters do nothing. A setter reads the old value the way its getter does, and only a
 * difference reaches Store, which passes the name on to SaveToDB when AutoUpdate is on. Otherwise
 * the change stays in memory until SaveToDB is called.
 */
#include "framework/tervixparamsunit.h"

#include "base/kxsystools.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <memory>
#include <optional>

namespace {

QString NameOf(const QString& line)
{
    return line.section(QLatin1Char('='), 0, 0);
}

// Readings of the stored text that give 0 on anything unparsable.
int IntOf(const QString& s)
{
    return StrToIntDef(s, 0);
}

// Turns a decoding error into 0, so a getter's Default covers only a missing option, not an
// unreadable one.
double FloatOf(const QString& s)
{
    try {
        return TTervixAlapOpcioTabla::DecodeFloat(s);
    } catch (const Exception&) {
        return 0;
    }
}

// Cuts the text to ten characters first, so that a stored date with a time after it still reads as
// a date.
TDateTime DateOf10(const QString& s)
{
    try {
        return TTervixAlapOpcioTabla::DecodeDate(s.left(10));
    } catch (const Exception&) {
        return 0;
    }
}

TDateTime DateTimeOf(const QString& s)
{
    try {
        return TTervixAlapOpcioTabla::DecodeDateTime(s);
    } catch (const Exception&) {
        return 0;
    }
}

TDateTime TimePartOf(QString s)
{
    // More than 8 characters means a date stands in front: ten for the date and one separator are
    // dropped, so a 19-character date-time leaves its last 8.
    if (s.size() > 8)
        s = s.mid(11).trimmed();
    try {
        return TTervixAlapOpcioTabla::DecodeTime(s);
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

void TTervixParamList::Refresh()
{
    // Emptied before the query, so if the query throws, the list stays empty rather than stale.
    FLines.clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select opcionev, ertek from tervixparams order by opcionev")));
    q->Open();
    QStringList lines;
    for (; !q->Eof(); q->Next())
        lines << q->Fields()[0]->AsString().toUpper() + QLatin1Char('=') + q->Fields()[1]->AsString();
    // Sorted again here because the database orders by its own collation and by the names before
    // upper-casing, which can differ from QString's comparison.
    std::sort(lines.begin(), lines.end(),
              [](const QString& a, const QString& b) { return NameOf(a) < NameOf(b); });
    FLines = lines;
}

// A linear search that ignores the case of Name, since the stored names are upper-case. If two
// rows differ only in case, the first line found wins.
int TTervixParamList::IndexOfName(const QString& Name) const
{
    const QString n = Name.toUpper();
    for (int i = 0; i < FLines.size(); ++i)
        if (NameOf(FLines[i]) == n)
            return i;
    return -1;
}

bool TTervixParamList::Find(const QString& Name, QString& Value) const
{
    const int i = IndexOfName(Name);
    if (i < 0)
        return false;
    // Takes everything after the first equals sign, so a value may contain the sign itself: X=a=b
    // gives a=b.
    Value = FLines[i].section(QLatin1Char('='), 1);
    return true;
}

QString TTervixParamList::AsString(const QString& Name, const QString& Default) const
{
    QString v;
    return Find(Name, v) ? v : Default;
}

int TTervixParamList::AsInteger(const QString& Name, int Default) const
{
    QString v;
    return Find(Name, v) ? IntOf(v) : Default;
}

bool TTervixParamList::AsBoolean(const QString& Name, bool Default) const
{
    QString v;
    return Find(Name, v) ? kxsystools::IsTrueStr(v) : Default;
}

double TTervixParamList::AsDouble(const QString& Name, double Default) const
{
    QString v;
    return Find(Name, v) ? FloatOf(v) : Default;
}

TDateTime TTervixParamList::AsDate(const QString& Name, TDateTime Default) const
{
    QString v;
    return Find(Name, v) ? DateOf10(v) : Default;
}

TDateTime TTervixParamList::AsDateTime(const QString& Name, TDateTime Default) const
{
    QString v;
    return Find(Name, v) ? DateTimeOf(v) : Default;
}

TDateTime TTervixParamList::AsTime(const QString& Name, TDateTime Default) const
{
    QString v;
    return Find(Name, v) ? TimePartOf(v) : Default;
}

// Name must already be in the list, as the line is replaced at the index found without a check.
// Both callers make sure of it with Find.
void TTervixParamList::Store(const QString& Name, const QString& Value)
{
    const int i = IndexOfName(Name);
    FLines[i] = Name.toUpper() + QLatin1Char('=') + Value;
    if (FAutoUpdate)
        SaveToDB(Name);
}

void TTervixParamList::SetAsString(const QString& Name, const QString& Value)
{
    QString cur;
    if (Find(Name, cur) && cur != Value)
        Store(Name, Value);
}

// Compares typed values, not texts, so another spelling of the same value causes no write. With
// 007 stored, setting 7 changes nothing, while setting 8 stores 8. The read function must be the
// one the matching getter uses.
template <class T, class Read, class Encode>
void TTervixParamList::SetTyped(const QString& Name, const T& Value, Read read, Encode encode)
{
    QString cur;
    if (Find(Name, cur) && read(cur) != Value)
        Store(Name, encode(Value));
}

void TTervixParamList::SetAsInteger(const QString& Name, int Value)
{
    SetTyped(Name, Value, IntOf, [](int v) { return QString::number(v); });
}

void TTervixParamList::SetAsBoolean(const QString& Name, bool Value)
{
    SetTyped(Name, Value, kxsystools::IsTrueStr, TTervixAlapOpcioTabla::EncodeBool);
}

void TTervixParamList::SetAsDouble(const QString& Name, double Value)
{
    SetTyped(Name, Value, FloatOf, TTervixAlapOpcioTabla::EncodeFloat);
}

void TTervixParamList::SetAsDate(const QString& Name, TDateTime Value)
{
    SetTyped(Name, Value, DateOf10, TTervixAlapOpcioTabla::EncodeDate);
}

void TTervixParamList::SetAsDateTime(const QString& Name, TDateTime Value)
{
    SetTyped(Name, Value, DateTimeOf, TTervixAlapOpcioTabla::EncodeDateTime);
}

void TTervixParamList::SetAsTime(const QString& Name, TDateTime Value)
{
    SetTyped(Name, Value, TimePartOf, TTervixAlapOpcioTabla::EncodeTime);
}

// Writes the values held in the list, not those in the table. Database errors of single names are
// logged and the loop goes on with the next name.
void TTervixParamList::SaveToDB(const QString& Name)
{
    QStringList names;
    if (!Name.isEmpty()) {
        for (const QString& n : Name.split(QLatin1Char(',')))
            names << n.trimmed();
    } else {
        for (const QString& l : FLines)
            names << NameOf(l);
    }
    // One transaction for all the names; a failing name rolls back alone.
    TPgConnection* c = DefaultPgConnection();
    std::optional<TPgTransaction> all;
    // Without an open connection there is no outer transaction, and each name gets one of its own
    // below.
    if (c && c->Connected())
        all.emplace(c, TPgTransactionMode::JoinOrStart);
    for (const QString& n : names) {
        const QString name = n.toUpper();
        const QString value = AsString(name, QString());
        try {
            // PostgreSQL refuses further statements in a transaction after an error until it is
            // rolled back, so without a savepoint per name one failure would spoil all later
            // updates.
            const auto own = all ? std::make_unique<TPgTransaction>(*all, TPgNesting::Savepoint)
                                 : std::make_unique<TPgTransaction>(c);
            TPgTransaction& one = *own;
            // Both sides are upper-cased because the list holds upper-case names while the table
            // may hold any case.
            const int rows = TervixQuery::ExecSQLParams(
                QStringLiteral("update tervixparams set ertek=:ertek where upper(opcionev)=upper(:opcionev)"),
                {QStringLiteral("ertek"), QStringLiteral("opcionev")}, {value, name});
            if (rows == 0) {
                TervixNaplo::NaplozFmt(QStringLiteral("TTervixParamList.SaveToDB: %s"),
                          {QStringLiteral("Nincs ilyen opció: ") + name}, true);
                // Leaves without Commit; there is nothing to keep, since no row was changed.
                continue;
            }
            one.Commit();
            TervixNaplo::Naploz(name + QStringLiteral(" >> ") + value);
        } catch (const Exception& e) {
            TervixNaplo::NaplozFmt(QStringLiteral("TTervixParamList.SaveToDB: %s"), {e.Message()}, true);
        }
    }
    try {
        // The released savepoints become permanent only with this commit, or with the caller's
        // when an already open transaction was joined.
        if (all)
            all->Commit();
    } catch (const Exception& e) {
        TervixNaplo::NaplozFmt(QStringLiteral("TTervixParamList.SaveToDB: %s"), {e.Message()}, true);
    }
}

TTervixParamList& GlobalParamList()
{
    static TTervixParamList list;
    return list;
}
