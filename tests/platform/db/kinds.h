#pragma once
// The two kinds of data set built over the same records, for the tests that
// every kind must pass.
//
// Products (termek), in kod order:
//   kod nev      tabla gep ivtol ar       aktiv datum      ido                 megj
//   1   Ablak    x     12  1000  1234.50  t     2024-03-05 2024-03-05 10:30:00 első
//   2   ajtó     y     12  2000  99.90    f     2024-01-10 2024-01-10 08:00:00 null
//   3   Abrosz   x     14  1500  0.00     t     2024-02-29 2024-02-29 23:59:59 ''
//   4   Szék     z     14  800   45000.00 null  null       null                negyedik
//   5   ''       x     12  1500  10.50    f     2023-12-31 2023-12-31 00:00:00 null
//   6   null     y     16  3000  null     t     2024-06-01 2024-06-01 12:00:00 hat
// Items (ds_tetel): kod gep leiras: (1,12,a) (2,12,b) (3,14,c) (4,16,d) (5,12,e)
// Amounts (osszeg), empty: kod integer key, penz numeric(18,4) (a BCD field),
//   szam numeric(38,10) (an FMT BCD field).

#include "platform/db/dataset.h"
#include "platform/db/pgconnection.h"
#include "tests/support/pgfixture.h"

#include <memory>

class TDataSource;

namespace dbtest {

struct TMemKind {
    static const char* Name() { return "memory"; }
    static void CreateTables(const tvxtest::TTestDatabase&) {}
    static void ResetData(const tvxtest::TTestDatabase&) {}
    static std::unique_ptr<TPgConnection> Connect(const tvxtest::TTestDatabase&) { return nullptr; }
    // Closed data sets holding the records above.
    static std::unique_ptr<TDataSet> Products(TPgConnection* conn);
    static std::unique_ptr<TDataSet> EmptyProducts(TPgConnection* conn);
    // Open, following the gep of master's current record.
    static std::unique_ptr<TDataSet> Items(TPgConnection* conn, TDataSource* master);
    static std::unique_ptr<TDataSet> Amounts(TPgConnection* conn);
};

struct TPgKind {
    static const char* Name() { return "postgresql"; }
    static void CreateTables(const tvxtest::TTestDatabase& db);
    static void ResetData(const tvxtest::TTestDatabase& db);
    static std::unique_ptr<TPgConnection> Connect(const tvxtest::TTestDatabase& db);
    static std::unique_ptr<TDataSet> Products(TPgConnection* conn);
    static std::unique_ptr<TDataSet> EmptyProducts(TPgConnection* conn);
    static std::unique_ptr<TDataSet> Items(TPgConnection* conn, TDataSource* master);
    static std::unique_ptr<TDataSet> Amounts(TPgConnection* conn);
};

// The fixture of the suites that every kind must pass: a database with the
// kind's tables, the records reset before each test.
template <class K>
class TKindSuite : public tvxtest::DbSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::DbSuite::SetUpTestSuite();
        K::CreateTables(Db());
    }

protected:
    void SetUp() override
    {
        K::ResetData(Db());
        FConn = K::Connect(Db());
    }

    std::unique_ptr<TDataSet> Products() { return K::Products(FConn.get()); }
    std::unique_ptr<TDataSet> OpenProducts()
    {
        auto ds = Products();
        ds->Open();
        return ds;
    }
    std::unique_ptr<TDataSet> EmptyProducts() { return K::EmptyProducts(FConn.get()); }
    std::unique_ptr<TDataSet> Items(TDataSource* master) { return K::Items(FConn.get(), master); }

    std::unique_ptr<TPgConnection> FConn;
};

struct TMemKind;
struct TPgKind;
using TKinds = ::testing::Types<TMemKind, TPgKind>;
class TKindNames {
public:
    template <class T>
    static std::string GetName(int) { return T::Name(); }
};

// A connection to a test database.

// The kod values of the records in the data set's order (from the first record).
std::vector<int> Kods(TDataSet* ds, const QString& field = QStringLiteral("kod"));

}  // namespace dbtest
