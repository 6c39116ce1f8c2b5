// The query component and the query routines on the test server, through
// the global connection.

#include "framework/tervixquery.h"

#include "base/kxdstools.h"
#include "base/kxrangeparser.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace test_tervixquery {

using ::testing::HasSubstr;

namespace {

using tvxtest::RaisedMessage;

using TQueryPtr = std::unique_ptr<TTervixQuery>;

class Query : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().ExecFile(QStringLiteral("tests/framework/test_tervixquery.sql"));
    }

protected:
    void SetUp() override
    {
        Log.clear();
        kxsystools::LogCallback = [this](const QString& text, bool isError) {
            Log << (isError ? QStringLiteral("H ") : QStringLiteral("N ")) + text;
        };
    }
    void TearDown() override
    {
        kxsystools::LogCallback = nullptr;
        GetScreenCursorProc = nullptr;
        SetScreenCursorProc = nullptr;
        QueryBeforeOpenProc = nullptr;
        if (Conn()->InTransaction())
            Conn()->Rollback();
    }
    static TQueryPtr Make(const QString& sql, bool editable = false, const QString& keys = QString(),
                          const QString& sequence = QString())
    {
        return TQueryPtr(CreateTervixQuery(nullptr, sql, editable, keys, sequence));
    }

    QStringList Log;
};

// --- The component -----------------------------------------------------------------

// One class-name mechanism: the meta object names the field kinds of forms.
TEST(QueryFields, FieldsThatFormsDeclareNameTheirOwnClass)
{
    TTervixStringField text;
    TTervixMemoField memo;
    EXPECT_EQ(text.ClassName(), QStringLiteral("TTervixStringField"));
    EXPECT_EQ(memo.ClassName(), QStringLiteral("TTervixMemoField"));
    EXPECT_TRUE(text.inherits("TWideStringField"));
    EXPECT_TRUE(memo.inherits("TBlobField"));
}

TEST_F(Query, FactoryMakesReadOnlyOrEditableQueriesOnTheGlobalConnection)
{
    TQueryPtr ro = Make(QStringLiteral("select 1"));
    EXPECT_TRUE(ro->ReadOnly());
    EXPECT_FALSE(ro->RequestSensitive());
    EXPECT_EQ(ro->Connection(), nullptr) << "it asks the connection provider";
    EXPECT_TRUE(ro->DefaultValues());
    TQueryPtr rw = Make(QStringLiteral("select 1"), true, QStringLiteral("kod"), QStringLiteral("teszt_partner_kod_seq"));
    EXPECT_FALSE(rw->ReadOnly());
    EXPECT_TRUE(rw->RequestSensitive());
    EXPECT_EQ(rw->KeyFields(), QStringLiteral("kod"));
    EXPECT_EQ(rw->KeySequence(), QStringLiteral("teszt_partner_kod_seq"));

    TTervixQuery plain;
    EXPECT_TRUE(plain.ReadOnly());
    EXPECT_EQ(plain.Connection(), nullptr) << "no copy of the global connection is kept";
}

TEST_F(Query, QueriesAskTheConnectionProviderEachTimeTheyRun)
{
    TPgConnection other;
    other.SetDatabase(Db().Name());
    other.Connect();
    TQueryPtr q = Make(QStringLiteral("select pg_backend_pid()"));
    TTervixExecSQL stmt;
    stmt.SetSQLText(QStringLiteral("update victim set id = id"));
    const auto pidNow = [&] {
        q->Close();
        q->Open();
        return q->Fields()[0]->AsInteger();
    };
    EXPECT_EQ(pidNow(), Conn()->BackendPid());
    UseGlobalConnection(&other);
    EXPECT_EQ(pidNow(), other.BackendPid()) << "the same query follows the global connection";
    other.StartTransaction();
    stmt.ExecSQL();
    EXPECT_EQ(stmt.RowsAffected(), 1);
    EXPECT_TRUE(other.InTransaction());
    other.Rollback();
    UseGlobalConnection(Conn());
    q->Close();
}

TEST_F(Query, ReadOnlyAndRequestSensitiveStayOpposite)
{
    TQueryPtr q = Make(QStringLiteral("select 1"));
    q->SetReadOnly(false);
    EXPECT_TRUE(q->RequestSensitive());
    q->SetRequestSensitive(false);
    EXPECT_TRUE(q->ReadOnly());
    q->SetRequestSensitive(true);
    EXPECT_FALSE(q->ReadOnly());
    q->Open();
    EXPECT_THROW(q->SetReadOnly(true), EDatabaseError);
    EXPECT_THROW(q->SetRequestSensitive(false), EDatabaseError);
    EXPECT_FALSE(q->ReadOnly());
    EXPECT_TRUE(q->RequestSensitive());
}

TEST_F(Query, AnExplicitConnectionIsKept)
{
    const auto other = Db().Connect();
    TQueryPtr q = Make(QStringLiteral("select pg_backend_pid()"));
    q->SetConnection(other.get());
    q->Open();
    EXPECT_EQ(q->Connection(), other.get());
    EXPECT_EQ(q->Fields()[0]->AsInteger(), other->BackendPid());

    TTervixExecSQL stmt;
    stmt.SetSQLText(QStringLiteral("update victim set id = id"));
    stmt.ExecSQL();
    EXPECT_EQ(stmt.Connection(), nullptr);
    EXPECT_EQ(stmt.RowsAffected(), 1);
}

TEST_F(Query, EditableQueryWritesByItsKeyAndSequence)
{
    TQueryPtr q = Make(QStringLiteral("select * from teszt_partner order by kod"), true, QStringLiteral("kod"),
                       QStringLiteral("teszt_partner_kod_seq"));
    q->Open();
    q->Append();
    const int kod = q->FBN(QStringLiteral("kod"))->AsInteger();
    EXPECT_GT(kod, 3) << "the key comes from the sequence before Post";
    EXPECT_TRUE(q->FBN(QStringLiteral("aktiv"))->AsBoolean()) << "server default";
    q->FBN(QStringLiteral("nev"))->SetAsString(QStringLiteral("O'Brien; drop table victim"));
    q->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nev from teszt_partner where kod = %1").arg(kod)),
              QStringLiteral("O'Brien; drop table victim"));
    q->Edit();
    q->FBN(QStringLiteral("varos"))->SetAsString(QStringLiteral("Eger"));
    q->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select varos from teszt_partner where kod = %1").arg(kod)), QStringLiteral("Eger"));
    q->Delete();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from teszt_partner where kod = %1").arg(kod)), QStringLiteral("0"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("1"));

    TQueryPtr ro = Make(QStringLiteral("select * from teszt_partner"));
    ro->Open();
    EXPECT_THROW(ro->Edit(), EDatabaseError);
}

TEST_F(Query, DupeRekordCopiesAllButTheKey)
{
    TQueryPtr q = Make(QStringLiteral("select * from teszt_partner order by kod"), true);
    q->Open();
    EXPECT_EQ(RaisedMessage([&] { q->DupeRekord(); }),
              QStringLiteral("select * from teszt_partner order by kod: A kulcs mező üres!"));
    EXPECT_EQ(q->State(), dsBrowse);

    q->Close();
    q->SetKeyFields(QStringLiteral("kod"));
    q->Open();
    const int oldKod = q->FBN(QStringLiteral("kod"))->AsInteger();
    ASSERT_TRUE(q->DupeRekord());
    EXPECT_EQ(q->State(), dsInsert);
    EXPECT_NE(q->FBN(QStringLiteral("kod"))->AsInteger(), oldKod) << "the key takes its default";
    EXPECT_EQ(q->FBN(QStringLiteral("nev"))->AsString(), QStringLiteral("alma"));
    EXPECT_EQ(q->FBN(QStringLiteral("megj"))->AsString(), QStringLiteral("első"));
    EXPECT_DOUBLE_EQ(q->FBN(QStringLiteral("ar"))->AsFloat(), 12.5);
    q->Post();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from teszt_partner where nev = 'alma'")), QStringLiteral("2"));
    Db().Exec(QStringLiteral("delete from teszt_partner where nev = 'alma' and kod <> %1").arg(oldKod));
}

TEST_F(Query, DupeRekordReportsAFieldThatCouldNotBeCopied)
{
    TervixNaplo::NaploPufferbeIs(true, true);
    TQueryPtr q = Make(QStringLiteral("select * from teszt_partner order by kod"), true, QStringLiteral("kod"));
    q->Open();
    q->FBN(QStringLiteral("nev"))->OnValidate = [](TField* f) {
        if (f->AsString() == QLatin1String("alma"))
            throw Exception(QStringLiteral("nem lehet"));
    };
    EXPECT_FALSE(q->DupeRekord());
    EXPECT_EQ(q->FBN(QStringLiteral("varos"))->AsString(), QStringLiteral("Pécs")) << "the other fields are copied";
    q->Cancel();
    const QString logged = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_THAT(logged.toStdString(), HasSubstr("\"nev\" mező nem másolható: nem lehet"));
}

TEST_F(Query, RekordMasolasFindsFieldsByPrefixes)
{
    TClientDataSet src;
    src.FieldDefs().Add(QStringLiteral("KOD"), ftInteger);
    src.FieldDefs().Add(QStringLiteral("SRC_NEV"), ftString, 40);
    src.FieldDefs().Add(QStringLiteral("varos"), ftString, 40);
    src.FieldDefs().Add(QStringLiteral("db"), ftString, 10);
    src.FieldDefs().Add(QStringLiteral("felvetel"), ftDate);
    src.CreateDataSet();
    kxdstools::AppendRecordValues(&src, {99, QStringLiteral("forrás"), QStringLiteral("Szeged"), QStringLiteral("12"),
                                         QDate(2023, 5, 6)});

    TQueryPtr q = Make(QStringLiteral("select kod, nev, varos as p_varos, db, felvetel, megj from teszt_partner"), true);
    q->Open();
    EXPECT_EQ(RaisedMessage([&] { q->RekordMasolas(&src, QString(), QString()); }), QStringLiteral("A kulcs mező üres!"));
    q->Close();
    q->SetKeyFields(QStringLiteral("kod"));
    q->Open();
    q->Append();
    q->FBN(QStringLiteral("megj"))->SetAsString(QStringLiteral("marad"));
    EXPECT_TRUE(q->RekordMasolas(&src, QStringLiteral("src_"), QStringLiteral("p_")));
    EXPECT_TRUE(q->FBN(QStringLiteral("kod"))->IsNull() || q->FBN(QStringLiteral("kod"))->AsInteger() != 99);
    EXPECT_EQ(q->FBN(QStringLiteral("nev"))->AsString(), QStringLiteral("forrás"));
    EXPECT_EQ(q->FBN(QStringLiteral("p_varos"))->AsString(), QStringLiteral("Szeged"));
    EXPECT_EQ(q->FBN(QStringLiteral("db"))->AsInteger(), 12);
    EXPECT_EQ(q->FBN(QStringLiteral("felvetel"))->AsDateTime(), EncodeDate(2023, 5, 6));
    EXPECT_EQ(q->FBN(QStringLiteral("megj"))->AsString(), QStringLiteral("marad"));

    // A value that does not fit: the result says so, the rest is copied.
    src.Edit();
    src.FieldByName(QStringLiteral("db"))->SetAsString(QStringLiteral("sok"));
    src.FieldByName(QStringLiteral("varos"))->SetAsString(QStringLiteral("Vác"));
    src.Post();
    EXPECT_FALSE(q->RekordMasolas(&src, QStringLiteral("src_"), QStringLiteral("p_")));
    EXPECT_EQ(q->FBN(QStringLiteral("p_varos"))->AsString(), QStringLiteral("Vác"));
    q->Cancel();
}

TEST_F(Query, SaveToJSONWritesUtf8WithNullsAndNumbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("partner.json"));
    TQueryPtr q = Make(QStringLiteral("select kod, nev, aktiv, felvetel, ar, db from teszt_partner where kod <= 2 order by kod"));
    EXPECT_FALSE(q->SaveToJSON(file));
    q->Open();
    q->Last();
    ASSERT_TRUE(q->SaveToJSON(file));
    TQueryPtr empty = Make(QStringLiteral("select * from teszt_partner where false"));
    empty->Open();
    EXPECT_FALSE(empty->SaveToJSON(dir.filePath(QStringLiteral("empty.json"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.json"))));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("k\xc3\xb6rte")) << "UTF-8";
    const QJsonArray rows = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject first = rows[0].toObject(), second = rows[1].toObject();
    EXPECT_EQ(first.value(QStringLiteral("kod")).toDouble(), 1.0);
    EXPECT_EQ(first.value(QStringLiteral("nev")).toString(), QStringLiteral("alma"));
    EXPECT_EQ(first.value(QStringLiteral("aktiv")), QJsonValue(true));
    EXPECT_EQ(first.value(QStringLiteral("felvetel")).toString(), QStringLiteral("2024.01.31."));
    EXPECT_TRUE(first.value(QStringLiteral("ar")).isString()) << "numeric columns are written as text";
    EXPECT_EQ(first.value(QStringLiteral("db")).toDouble(), 3.0);
    EXPECT_TRUE(second.value(QStringLiteral("aktiv")).isNull()) << "a null Boolean is null, not false";
    EXPECT_TRUE(second.value(QStringLiteral("db")).isNull());
}

TEST_F(Query, WaitCursorWhileOpening)
{
    QList<int> calls;
    int screen = 7;
    GetScreenCursorProc = [&] { calls << -1; return screen; };
    SetScreenCursorProc = [&](int c) { calls << c; };
    TQueryPtr q = Make(QStringLiteral("select 1"));
    q->Open();
    q->Close();
    EXPECT_TRUE(calls.isEmpty()) << "off unless asked";
    q->SetChangeScreenCursorOnOpen(true);
    q->Open();
    EXPECT_EQ(calls, QList<int>({-1, TervixSQLWaitCursor, 7}));
    calls.clear();
    q->Close();
    EXPECT_TRUE(calls.isEmpty()) << "closing never touches the cursor";

    q->SetSQLText(QStringLiteral("select * from nincs_ilyen_tabla"));
    EXPECT_THROW(q->Open(), EPgError);
    EXPECT_EQ(calls, QList<int>({-1, TervixSQLWaitCursor, 7})) << "restored after a failed open";

    calls.clear();
    GetScreenCursorProc = [&]() -> int { throw Exception(QStringLiteral("nincs képernyő")); };
    q->SetSQLText(QStringLiteral("select 1"));
    q->Open();
    EXPECT_TRUE(calls.isEmpty()) << "a failing hook is swallowed and nothing is restored";
}

TEST_F(Query, BeforeOpenHookSeesEveryQuery)
{
    QStringList seen;
    QueryBeforeOpenProc = [&](TPgQuery* q) {
        seen << q->SQL()->Text();
        throw Exception(QStringLiteral("a hook error never reaches the caller"));
    };
    TQueryPtr q = Make(QStringLiteral("select 2"));
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsInteger(), 2);
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select 3"), QString(), v);
    // The statement routines run on a work query of the factory as well.
    EXPECT_EQ(TervixQuery::ExecSQLText(QStringLiteral("select 4")), 1);
    EXPECT_EQ(seen, QStringList({QStringLiteral("select 2"), QStringLiteral("select 3 limit 1"),
                                 QStringLiteral("select 4")}));
}

TEST_F(Query, LoadedRenamesTheOldUserField)
{
    TQueryPtr master = Make(QStringLiteral("select 1 as kod, 2 as userkod, 'x' as nev"));
    TDataSource ds;
    ds.SetDataSet(master.get());
    TQueryPtr q = Make(QStringLiteral("select :kod + 1 as userkod, 5 as kod"));
    auto* f = new TIntegerField(q.get());
    f->SetFieldName(QStringLiteral("User"));
    f->SetDataSet(q.get());
    auto* lookup = new TStringField(q.get());
    lookup->SetFieldName(QStringLiteral("nev"));
    lookup->SetFieldKind(fkLookup);
    lookup->SetKeyFields(QStringLiteral("USER"));
    lookup->SetLookupKeyFields(QStringLiteral("user"));
    lookup->SetLookupDataSet(master.get());
    lookup->SetLookupResultField(QStringLiteral("nev"));
    lookup->SetDataSet(q.get());
    q->SetDatasource(&ds);
    q->Loaded();
    EXPECT_EQ(f->FieldName(), QStringLiteral("userkod"));
    EXPECT_EQ(lookup->KeyFields(), QStringLiteral("userkod"));
    EXPECT_EQ(lookup->LookupKeyFields(), QStringLiteral("userkod"));
    EXPECT_EQ(q->MasterSource(), &ds);
    master->Open();
    q->Open();
    EXPECT_EQ(f->AsInteger(), 2) << "the parameter comes from the master";
    EXPECT_EQ(lookup->AsString(), QStringLiteral("x"));
}

TEST_F(Query, FieldsFromSQLWithoutRows)
{
    struct Case {
        QString sql, expected;
    };
    const Case cases[] = {
        {QStringLiteral("select * from teszt_partner order by nev"),
         QStringLiteral("select * from teszt_partner  where false order by nev limit 0")},
        {QStringLiteral("select * from teszt_partner"), QStringLiteral("select * from teszt_partner where false  limit 0")},
        {QStringLiteral("select varos, count(*) from teszt_partner group by varos order by 1 limit 5"),
         QStringLiteral("select varos, count(*) from teszt_partner  where false group by varos order by 1 limit 5")},
        {QStringLiteral("select * from teszt_partner where kod in (select kod from teszt_partner where nev='where') limit 3"),
         QStringLiteral("select * from teszt_partner where kod in (select kod from teszt_partner where (0=1) and  nev='where') limit 3")},
        {QStringLiteral("select 'order' from teszt_partner"), QStringLiteral("select 'order' from teszt_partner where false  limit 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        EXPECT_EQ(TervixQuery::NoRowsSQL(c.sql), c.expected);
    }

    TQueryPtr q = Make(QStringLiteral("select kod, nev, megj from teszt_partner where kod = :kod order by nev"));
    q->AddAllFields();
    EXPECT_EQ(q->FieldNames(), QStringList({QStringLiteral("kod"), QStringLiteral("nev"), QStringLiteral("megj")}));
    EXPECT_TRUE(q->HasFields());
    TField* calc = q->AddCalcField(QStringLiteral("hossz"), &TIntegerField::Create, 0);
    q->OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("hossz"))->SetAsInteger(int(ds->FieldByName(QStringLiteral("nev"))->AsString().size()));
    };
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->FBN(QStringLiteral("nev"))->AsString(), QStringLiteral("körte"));
    EXPECT_EQ(calc->AsInteger(), 5);
    EXPECT_THROW(q->FBN(QStringLiteral("nincs")), EDatabaseError);

    TClientDataSet cds;
    const QStringList exclude{QStringLiteral("MEGJ")};
    TervixQuery::CreateFieldsFromTable(&cds, &cds, QStringLiteral("Teszt_Partner"), &exclude);
    EXPECT_EQ(cds.FieldDefs().Count(), 8);
    EXPECT_FALSE(cds.FieldNames().contains(QStringLiteral("megj")));
    EXPECT_TRUE(cds.FieldNames().contains(QStringLiteral("felvetel")));
}

// --- Routines ----------------------------------------------------------------------

TEST_F(Query, StatementsAndValues)
{
    using namespace TervixQuery;
    EXPECT_EQ(ExecSQLText(QStringLiteral(" SELECT * from teszt_partner")), 3);
    EXPECT_EQ(ExecSQLParams(QStringLiteral("update teszt_partner set db = db where varos = :v"), {QStringLiteral("v")},
                            {QStringLiteral("Pécs")}),
              2);
    EXPECT_EQ(RaisedMessage([] { ExecSQLParams(QStringLiteral("delete from victim"), {QStringLiteral("a")}, {}); }),
              QStringLiteral("A paraméternevek és -értékek száma nem egyezik meg!"));

    QVariant v = 1;
    GetSQLValue(QStringLiteral("select nev from teszt_partner where false"), QStringLiteral("nev"), v);
    EXPECT_TRUE(VarIsNull(v));
    GetSQLValue(QStringLiteral("select nev, varos from teszt_partner order by kod"), QStringLiteral("nincs"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("alma"));
    GetSQLValue(QStringLiteral("select nev, varos from teszt_partner order by kod"), QStringLiteral("VAROS"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("Pécs"));
    // A text that limits itself keeps its own limit (callers write one).
    GetSQLValue(QStringLiteral("select varos from teszt_partner where kod = 2 LIMIT 1 "), QString(), v);
    EXPECT_EQ(v.toString(), QStringLiteral("Győr"));
    EXPECT_TRUE(SQLHasRows(QStringLiteral("select 1 from teszt_partner")));
    EXPECT_FALSE(SQLHasRows(QStringLiteral("select 1 from teszt_partner where false")));

    TKXKeyValueArray params, row;
    kxsystools::KeyValueSet(QStringLiteral("k"), 3, params);
    EXPECT_EQ(SelectFirstRowAsKeyValues(QStringLiteral("select nev, megj from teszt_partner where kod = :k"), params, row), 1);
    EXPECT_EQ(kxsystools::KeyValueGet(QStringLiteral("megj"), row).toString(), QStringLiteral("a\"b"));
    LookupFieldValue(QStringLiteral("teszt_partner"), QStringLiteral("kod"), 2, QStringLiteral("varos"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("Győr"));
    EXPECT_TRUE(RecordExists(QStringLiteral("teszt_partner"), QStringLiteral("nev;varos"), {QStringLiteral("alma"), QStringLiteral("Pécs")}));
    EXPECT_FALSE(RecordExists(QStringLiteral("teszt_partner"), QStringLiteral("nev"), {QStringLiteral("alma' or '1'='1")}));
    EXPECT_THROW(RecordExists(QStringLiteral("teszt_partner; drop table victim"), QStringLiteral("kod"), {1}), EPgError);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("1"));

    const TDateTime server = GetServerTime();
    EXPECT_LT(std::abs(server - Now()), 1.0 / 24 / 60) << "within a minute of the local clock";
    EXPECT_GE(GetServerTime(), server);

    TQueryPtr q = Make(QStringLiteral("select * from teszt_partner order by kod"));
    q->Open();
    EXPECT_EQ(GetAutoIncValue(QStringLiteral("teszt_partner"), QStringLiteral("kod"), q.get()), 1);
    CancelAndClose(q.get());
    EXPECT_FALSE(q->Active());
    CancelAndClose(nullptr);
}

TEST_F(Query, ReopenByParamSkipsAReopenWithTheSameValue)
{
    TQueryPtr q = Make(QStringLiteral("select * from teszt_partner where kod = :kod"));
    int opens = 0;
    q->AfterOpen = [&](TDataSet*) { ++opens; };
    EXPECT_TRUE(TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), 1, false));
    EXPECT_TRUE(TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), 1, false));
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), 1, true));
    EXPECT_EQ(opens, 2);
    EXPECT_FALSE(TervixQuery::ReopenByParam(q.get(), QStringLiteral("kod"), 99, false));
    EXPECT_EQ(opens, 3);

    TQueryPtr s = Make(QStringLiteral("select * from teszt_partner where nev = :nev"));
    s->AfterOpen = [&](TDataSet*) { ++opens; };
    EXPECT_TRUE(TervixQuery::ReopenByParam(s.get(), QStringLiteral("nev"), QStringLiteral("körte"), false));
    EXPECT_TRUE(TervixQuery::ReopenByParam(s.get(), QStringLiteral("nev"), QStringLiteral("körte"), false));
    EXPECT_FALSE(TervixQuery::ReopenByParam(s.get(), QStringLiteral("nev"), QStringLiteral("Körte"), false));
    EXPECT_EQ(opens, 5);
}

TEST_F(Query, StartTransactionRollsBackALeftoverOneAndRaises)
{
    using namespace TervixQuery;
    StartTransaction({QStringLiteral("victim")});
    EXPECT_TRUE(InTransaction());
    ExecSQLText(QStringLiteral("insert into victim values (2)"));
    const QString msg = RaisedMessage([] { StartTransaction(); }).value_or(QString());
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Kritikus hiba:\r\n"))) << msg.toStdString();
    EXPECT_FALSE(InTransaction()) << "no transaction is left open";
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("1"))
        << "the unfinished work is not committed";
    EXPECT_TRUE(Log.contains(QStringLiteral("N {KXPGST} Automatikus tr. elvetés.")));
    EXPECT_FALSE(Log.contains(QStringLiteral("N {KXPGST} Automatikus tr. lezárás.")));

    StartTransaction();
    ExecSQLText(QStringLiteral("insert into victim values (3)"));
    CommitTransaction();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("2"));
    EXPECT_EQ(RaisedMessage([] { CommitTransaction(); }), QStringLiteral("A tranzakció nem volt megnyitva!"));
    StartTransaction();
    ExecSQLText(QStringLiteral("delete from victim where id = 3"));
    RollbackTransaction();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("2"));
    Db().Exec(QStringLiteral("delete from victim where id = 3"));
}

TEST_F(Query, APostRefusedInsideTheLoggedTransactionUndoesOnlyItself)
{
    using namespace TervixQuery;
    StartTransaction();
    ExecSQLText(QStringLiteral("insert into victim values (4)"));
    // The key matches both partners of the town: the update is undone.
    TQueryPtr q = Make(QStringLiteral("select * from teszt_partner where varos = 'Pécs' order by kod"), true,
                       QStringLiteral("varos"));
    q->Open();
    q->Edit();
    q->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("közös"));
    EXPECT_THROW(q->Post(), EDatabaseError);
    q->Cancel();
    EXPECT_TRUE(InTransaction());
    CommitTransaction();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from victim")), QStringLiteral("2"));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from teszt_partner where nev = 'közös'")),
              QStringLiteral("0"));
    Db().Exec(QStringLiteral("delete from victim where id = 4"));
}

TEST_F(Query, TryRollbackReturnsTheErrorText)
{
    QString error = QStringLiteral("régi");
    TervixQuery::TryRollbackTransaction(error);
    EXPECT_TRUE(error.isEmpty());

    const auto lost = Db().Connect();
    lost->StartTransaction();
    Conn()->QueryValue(QStringLiteral("select pg_terminate_backend($1)"), {lost->BackendPid()});
    UseGlobalConnection(lost.get());
    TervixQuery::TryRollbackTransaction(error);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(Query, LockTimeouts)
{
    using namespace TervixQuery;
    EXPECT_EQ(LockTimeoutScope(true), QStringLiteral("local"));
    EXPECT_EQ(LockTimeoutScope(false), QStringLiteral("session"));
    SetLockTimeout(2, false);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("show lock_timeout")).toString(), QStringLiteral("2s"));
    StartTransaction();
    SetLockTimeout(5, true);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("show lock_timeout")).toString(), QStringLiteral("5s"));
    RollbackTransaction();
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("show lock_timeout")).toString(), QStringLiteral("2s"));
    ClearLockTimeout(false);
    EXPECT_EQ(Conn()->QueryValue(QStringLiteral("show lock_timeout")).toString(), QStringLiteral("0"));
}

TEST_F(Query, RangeConditionWithParameters)
{
    TKXRange range;
    QString error;
    kxrangeparser::ParseRange(QStringLiteral("1-5,7"), range, true, true, error);
    ASSERT_TRUE(error.isEmpty());
    TQueryPtr q = Make(QStringLiteral("select * from cikk where true"));
    TervixQuery::AddRangeCondition(q.get(), range, QStringLiteral("cikk.cikkszam"));
    const QStringList lines = q->SQL()->Lines().mid(1);
    EXPECT_EQ(lines, QStringList({QStringLiteral(" and ( "), QStringLiteral("("),
                                  QStringLiteral("  (\"cikk\".\"cikkszam\" >= :cikk_cikkszam_0_1)"), QStringLiteral("and"),
                                  QStringLiteral(" (\"cikk\".\"cikkszam\" <= :cikk_cikkszam_0_2)"), QStringLiteral(")"),
                                  QStringLiteral(" or "), QStringLiteral(" (\"cikk\".\"cikkszam\" = :cikk_cikkszam_1_1)"),
                                  QStringLiteral(")")}));
    EXPECT_EQ(q->ParamByName(QStringLiteral("cikk_cikkszam_0_2"))->AsString(), QStringLiteral("5"));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 6);

    TKXRange open;
    kxrangeparser::ParseRange(QStringLiteral("8-"), open, true, true, error);
    TQueryPtr o = Make(QStringLiteral("select * from cikk where true"));
    TervixQuery::AddRangeCondition(o.get(), open, QStringLiteral("cikkszam"), QStringLiteral("x"));
    EXPECT_EQ(o->SQL()->Count(), 6);
    o->Open();
    EXPECT_EQ(o->RecordCount(), 3);

    TQueryPtr none = Make(QStringLiteral("select * from cikk"));
    TervixQuery::AddRangeCondition(none.get(), TKXRange(), QStringLiteral("cikkszam"));
    EXPECT_EQ(none->SQL()->Count(), 1);
}

TEST_F(Query, TempTablesOnTheGlobalConnection)
{
    using namespace TervixQuery;
    TQueryPtr q = Make(QStringLiteral("select kod, nev, felvetel from teszt_partner"));
    q->AddAllFields();
    QString name;
    CreateTempTableFromDataSet(q.get(), false, true, {QStringLiteral("kod")}, {QStringLiteral("nev")}, true,
                               QString(), name);
    EXPECT_TRUE(TableExists(name));
    EXPECT_TRUE(FieldExists(name, QStringLiteral("FELVETEL")));
    EXPECT_EQ(ExecSQLText(QStringLiteral("select * from \"") + name.toLower() + QStringLiteral("\"")), 0)
        << "structure only";

    QString copy;
    CreateTempTableAs(copy, QStringLiteral("select * from teszt_partner"), true, {QStringLiteral("varos")});
    EXPECT_EQ(ExecSQLText(QStringLiteral("select * from \"") + copy.toLower() + QStringLiteral("\"")), 3);
    DeleteAllRows(copy);
    EXPECT_EQ(ExecSQLText(QStringLiteral("select * from \"") + copy.toLower() + QStringLiteral("\"")), 0);
    DropTable(copy, true);
    EXPECT_FALSE(TableExists(copy));

    QString pref, sql;
    UniqueTempTableNamePrefixed(QStringLiteral("kalk"), pref);
    EXPECT_TRUE(pref.startsWith(QStringLiteral("TMP_kalk")));
    CreateTempTableSQL(pref, QStringLiteral("(a integer)"), sql);
    ExecSQLText(sql);
    CreateIndexes(pref, {QStringLiteral("a")});
    EXPECT_TRUE(TableExists(pref));
}

TEST_F(Query, SQLTextBuilders)
{
    using namespace TervixQuery;
    const TDateTime d = EncodeDate(2024, 1, 2) + EncodeTime(3, 4, 5, 6);
    struct Case {
        QString got, expected;
    };
    const Case cases[] = {
        {SQLTimestampLiteral(d), QStringLiteral("cast('2024-01-02 03:04:05.006' as timestamp) ")},
        {SQLDateLiteral(false, d), QStringLiteral("cast('2024-01-02' as date) ")},
        {SQLDateLiteral(true, d), QStringLiteral("cast('2024-01-02 03:04:05.006' as timestamp) ")},
        {SQLLimitClause(10), QStringLiteral(" limit 10")},
        {SQLStringAgg(QStringLiteral("nev"), QStringLiteral(", "), QStringLiteral("order by nev")),
         QStringLiteral("string_agg(nev, ', ' order by nev)")},
        {SQLCollateC(QStringLiteral("nev")), QStringLiteral("(nev collate \"C\")")},
        {SQLRoundDouble(QStringLiteral("ar"), 2), QStringLiteral("cast(round(cast(ar as numeric), 2) as double precision)")},
        {SQLCastVarchar(QStringLiteral("abc"), false, 0), QStringLiteral("cast('abc' as varchar(6))")},
        {SQLCastVarchar(QStringLiteral("nev"), true, 20), QStringLiteral("lower(cast(nev as varchar(20)))")},
        {SQLCastVarchar(QStringLiteral("it's"), false, 0), QStringLiteral("cast('it''s' as varchar(8))")},
        {SQLMinutesInterval(QStringLiteral("perc")), QStringLiteral("((perc||' minute')::interval)")},
        {SQLTextTypeName(), QStringLiteral("text")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    QVariant v;
    GetSQLValue(QStringLiteral("select ") + SQLStringAgg(QStringLiteral("nev"), QStringLiteral("'; "), QStringLiteral("order by kod"))
                    + QStringLiteral(" from teszt_partner"),
                QString(), v);
    EXPECT_EQ(v.toString(), QStringLiteral("alma'; körte'; szilva"));
    GetSQLValue(QStringLiteral("select ") + SQLCastVarchar(QStringLiteral("a\\b"), false, 0), QString(), v);
    EXPECT_EQ(v.toString(), QStringLiteral("a\\b"));
}

TEST_F(Query, WithoutAConnectionQueriesCannotOpen)
{
    UseGlobalConnection(nullptr);
    TQueryPtr q = Make(QStringLiteral("select 1"));
    EXPECT_EQ(q->Connection(), nullptr);
    EXPECT_THROW(q->Open(), EDatabaseError);
    EXPECT_THROW(TervixQuery::TableExists(QStringLiteral("teszt_partner")), EDatabaseError);
    UseGlobalConnection(Conn());
    q->Open();
    EXPECT_EQ(q->Connection(), nullptr) << "the provider is asked, nothing is bound";
}

}  // namespace

namespace {

TEST_F(Query, BoundLookupsTakeValuesThatWouldBreakTheText)
{
    using namespace TervixQuery;
    const QString nev = QStringLiteral("O'Brien'; drop table teszt_partner; --");
    QVariant v;
    GetSQLValue(QStringLiteral("select 1 as y, cast(:a as text) || '|' || cast(:b as text) as x"),
                {QStringLiteral("a"), QStringLiteral("b")}, {nev, 7}, QStringLiteral("x"), v);
    EXPECT_EQ(v.toString(), nev + QStringLiteral("|7"));
    GetSQLValue(QStringLiteral("select 1 where cast(:a as text) = 'x'"), {QStringLiteral("a")}, {nev}, QString(), v);
    EXPECT_TRUE(v.isNull());
    EXPECT_TRUE(SQLHasRows(QStringLiteral("select 1 where cast(:a as text) = 'O''Brien''; drop table teszt_partner; --'"),
                           {QStringLiteral("a")}, {nev}));
    EXPECT_FALSE(SQLHasRows(QStringLiteral("select 1 where cast(:a as text) = 'x'"), {QStringLiteral("a")}, {nev}));
    EXPECT_EQ(RaisedMessage([] { SQLHasRows(QStringLiteral("select :a"), {QStringLiteral("a"), QStringLiteral("b")}, {1}); }),
              QStringLiteral("A paraméternevek és -értékek száma nem egyezik meg!"));
}

}  // namespace

}  // namespace test_tervixquery
