#include "tests/platform/db/kinds.h"

#include "platform/core/datetime.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

namespace dbtest {

namespace {

struct TRow {
    int Kod;
    QVariant Nev, Tabla;
    int Gep, Ivtol;
    QVariant Ar, Aktiv, Datum, Ido, Megj;
};

QVariant N() { return Null(); }

std::vector<TRow> Rows()
{
    return {
        {1, QStringLiteral("Ablak"), QStringLiteral("x"), 12, 1000, 1234.50, true, QDate(2024, 3, 5),
         QDateTime(QDate(2024, 3, 5), QTime(10, 30)), QStringLiteral("első")},
        {2, QStringLiteral("ajtó"), QStringLiteral("y"), 12, 2000, 99.90, false, QDate(2024, 1, 10),
         QDateTime(QDate(2024, 1, 10), QTime(8, 0)), N()},
        {3, QStringLiteral("Abrosz"), QStringLiteral("x"), 14, 1500, 0.0, true, QDate(2024, 2, 29),
         QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), QString(QStringLiteral(""))},
        {4, QStringLiteral("Szék"), QStringLiteral("z"), 14, 800, 45000.0, N(), N(), N(), QStringLiteral("negyedik")},
        {5, QString(QStringLiteral("")), QStringLiteral("x"), 12, 1500, 10.50, false, QDate(2023, 12, 31),
         QDateTime(QDate(2023, 12, 31), QTime(0, 0)), N()},
        {6, N(), QStringLiteral("y"), 16, 3000, N(), true, QDate(2024, 6, 1), QDateTime(QDate(2024, 6, 1), QTime(12, 0)),
         QStringLiteral("hat")},
    };
}

void DefineProducts(TClientDataSet* ds)
{
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger, 0, true);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 50);
    ds->FieldDefs().Add(QStringLiteral("tabla"), ftWideString, 10);
    ds->FieldDefs().Add(QStringLiteral("gep"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("ivtol"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("ar"), ftBCD, 2);
    ds->FieldDefs()[5].Precision = 12;
    ds->FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    ds->FieldDefs().Add(QStringLiteral("datum"), ftDate);
    ds->FieldDefs().Add(QStringLiteral("ido"), ftDateTime);
    ds->FieldDefs().Add(QStringLiteral("megj"), ftWideMemo);
}

QString Lit(const QVariant& v)
{
    if (VarIsNull(v))
        return QStringLiteral("NULL");
    switch (v.metaType().id()) {
    case QMetaType::QString: return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate: return QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    case QMetaType::QDateTime: return QLatin1Char('\'') + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
    default: return v.toString();
    }
}

}  // namespace

std::vector<int> Kods(TDataSet* ds, const QString& field)
{
    std::vector<int> out;
    ds->First();
    while (!ds->Eof()) {
        out.push_back(ds->FieldByName(field)->AsInteger());
        ds->Next();
    }
    return out;
}

// ---------------------------------------------------------------- memory

std::unique_ptr<TDataSet> TMemKind::Products(TPgConnection*)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->setObjectName(QStringLiteral("termek"));
    DefineProducts(ds.get());
    ds->CreateDataSet();
    const QStringList names = {QStringLiteral("kod"), QStringLiteral("nev"), QStringLiteral("tabla"),
                               QStringLiteral("gep"), QStringLiteral("ivtol"), QStringLiteral("ar"),
                               QStringLiteral("aktiv"), QStringLiteral("datum"), QStringLiteral("ido"),
                               QStringLiteral("megj")};
    for (const TRow& r : Rows()) {
        ds->Append();
        ds->SetFieldValues(names.join(QLatin1Char(';')),
                           QVariantList{r.Kod, r.Nev, r.Tabla, r.Gep, r.Ivtol, r.Ar, r.Aktiv, r.Datum, r.Ido, r.Megj});
        ds->Post();
    }
    ds->Close();
    return ds;
}

std::unique_ptr<TDataSet> TMemKind::EmptyProducts(TPgConnection*)
{
    auto ds = std::make_unique<TClientDataSet>();
    DefineProducts(ds.get());
    ds->CreateDataSet();
    ds->Close();
    return ds;
}

std::unique_ptr<TDataSet> TMemKind::Items(TPgConnection*, TDataSource* master)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger, 0, true);
    ds->FieldDefs().Add(QStringLiteral("gep"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("leiras"), ftWideString, 20);
    ds->CreateDataSet();
    const std::vector<std::tuple<int, int, QString>> rows = {
        {1, 12, QStringLiteral("a")}, {2, 12, QStringLiteral("b")}, {3, 14, QStringLiteral("c")},
        {4, 16, QStringLiteral("d")}, {5, 12, QStringLiteral("e")}};
    for (const auto& [k, g, l] : rows) {
        ds->Append();
        ds->SetFieldValues(QStringLiteral("kod;gep;leiras"), QVariantList{k, g, l});
        ds->Post();
    }
    ds->SetIndexFieldNames(QStringLiteral("gep;kod"));
    ds->SetMasterFields(QStringLiteral("gep"));
    ds->SetMasterSource(master);
    return ds;
}

std::unique_ptr<TDataSet> TMemKind::Amounts(TPgConnection*)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->setObjectName(QStringLiteral("osszeg"));
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger, 0, true);
    ds->FieldDefs().Add(QStringLiteral("penz"), ftBCD, 4);
    ds->FieldDefs()[1].Precision = 18;
    ds->FieldDefs().Add(QStringLiteral("szam"), ftFMTBcd, 10);
    ds->FieldDefs()[2].Precision = 38;
    ds->CreateDataSet();
    ds->Close();
    return ds;
}

// ---------------------------------------------------------------- PostgreSQL

void TPgKind::CreateTables(const tvxtest::TTestDatabase& db)
{
    db.ExecFile(QStringLiteral("tests/platform/db/kinds.sql"));
}

void TPgKind::ResetData(const tvxtest::TTestDatabase& db)
{
    QString sql = QStringLiteral("TRUNCATE termek, ds_tetel, osszeg;");
    for (const TRow& r : Rows()) {
        sql += QStringLiteral("INSERT INTO termek VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10);")
                   .arg(r.Kod)
                   .arg(Lit(r.Nev), Lit(r.Tabla))
                   .arg(r.Gep)
                   .arg(r.Ivtol)
                   .arg(Lit(r.Ar), Lit(r.Aktiv), Lit(r.Datum), Lit(r.Ido), Lit(r.Megj));
    }
    sql += QStringLiteral("INSERT INTO ds_tetel VALUES (1,12,'a'),(2,12,'b'),(3,14,'c'),(4,16,'d'),(5,12,'e');");
    db.Exec(sql);
}

std::unique_ptr<TPgConnection> TPgKind::Connect(const tvxtest::TTestDatabase& db) { return db.Connect(); }

std::unique_ptr<TDataSet> TPgKind::Products(TPgConnection* conn)
{
    auto q = std::make_unique<TPgQuery>();
    q->setObjectName(QStringLiteral("termek"));
    q->SetConnection(conn);
    q->SetSQLText(QStringLiteral("select * from termek order by kod"));
    q->SetKeyFields(QStringLiteral("kod"));
    return q;
}

std::unique_ptr<TDataSet> TPgKind::EmptyProducts(TPgConnection* conn)
{
    auto q = std::make_unique<TPgQuery>();
    q->SetConnection(conn);
    q->SetSQLText(QStringLiteral("select * from termek where false"));
    q->SetKeyFields(QStringLiteral("kod"));
    return q;
}

std::unique_ptr<TDataSet> TPgKind::Items(TPgConnection* conn, TDataSource* master)
{
    auto q = std::make_unique<TPgQuery>();
    q->SetConnection(conn);
    q->SetSQLText(QStringLiteral("select * from ds_tetel where gep = :gep order by kod"));
    q->SetMasterSource(master);
    q->Open();
    return q;
}

std::unique_ptr<TDataSet> TPgKind::Amounts(TPgConnection* conn)
{
    auto q = std::make_unique<TPgQuery>();
    q->setObjectName(QStringLiteral("osszeg"));
    q->SetConnection(conn);
    q->SetSQLText(QStringLiteral("select * from osszeg order by kod"));
    q->SetKeyFields(QStringLiteral("kod"));
    return q;
}

}  // namespace dbtest
