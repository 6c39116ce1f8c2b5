// The field table of a document: the editor's fields it makes, the row it
// writes and the value it reads back, each rule of a column kept apart.
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/clientdataset.h"
#include "platform/db/mezotabla.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "tests/support/pgfixture.h"

#include <QDate>

#include <gtest/gtest.h>

namespace test_mezotabla {

namespace {

// Every number and moment starts at zero and the QDate starts invalid. The column rules act on
// just these values, so a test sets only the members it needs and the others show how an empty one
// is stored.
struct TErtek {
    QString Nev, Megjegyzes;
    int Partner = 0, Kategoria = 0, Szotar = 0;
    TBcd Db;
    TDateTime Kelt = 0, Rogzitve = 0;
    QDate Csomag;
};

using MezoTabla::TNulla;

// Built once, on the first call, and handed out by const reference, so all tests share one table.
// The lambda is there because two entries need flags that are set after the list is made.
const MezoTabla::TTabla<TErtek>& Tabla()
{
    static const MezoTabla::TTabla<TErtek> t = [] {
        MezoTabla::TTabla<TErtek> r = {
            MezoTabla::CsakAdat<TErtek>("KOD", {ftAutoInc}),
            {"nev", &TErtek::Nev, TNulla::Ertek, false, {ftString, 40, nullptr, nullptr, "Megnevezés", "NEV"}},
            {"partner", &TErtek::Partner, TNulla::Ures, false, {ftInteger}},
            {"kateg", &TErtek::Kategoria, TNulla::UresSorban, false, {ftSmallint}},
            {"db", &TErtek::Db, TNulla::Ertek, false, {ftFMTBcd, 4, "### ##0.####", "#.####", "Mennyiség"}},
            MezoTabla::Nap<TErtek>("kelt", &TErtek::Kelt, {ftDate, 0, "yyyy.mm.dd"}),
            MezoTabla::Datum<TErtek>("rogzitve", &TErtek::Rogzitve, {ftDateTime}),
            {"csomagdatum", &TErtek::Csomag, TNulla::Ertek, false, {ftDate}},
            {"megjegyzes", &TErtek::Megjegyzes, TNulla::Ertek, false, {ftString, 100}},
            {"szotar", &TErtek::Szotar, TNulla::Ertek, false, {ftInteger}},
            MezoTabla::CsakAdat<TErtek>("Total", {ftFMTBcd, 2, "### ##0.00", nullptr, "Érték", nullptr, fkCalculated}),
            MezoTabla::CsakAdat<TErtek>("rejtett", {ftBoolean}),
        };
        // Entries are addressed by position, counted from 0 at KOD: megjegyzes is 8 and szotar is
        // 9. An entry inserted before them moves these numbers, and the flags would then land on
        // another column without any error here.
        r[8].NemOszlop = true;   // the remark: the caller writes its column
        r[9].CsakSor = true;     // the dictionary: another control gives it
        return r;
    }();
    return t;
}

// Joins the column names in row order, so one comparison pins both which columns a row has and how
// they are ordered.
QString Nev(const TPgRowValues& Sor)
{
    QStringList l;
    for (const TPgColumnValue& v : Sor)
        l << v.Name;
    return l.join(u',');
}

// A missing column is recorded as a failure, yet the test goes on with an invalid QVariant. That
// value also counts as null, so without the recorded failure an isNull check would pass for a
// column that is not there.
QVariant Oszlop(const TPgRowValues& Sor, const char* Nev)
{
    for (const TPgColumnValue& v : Sor)
        if (v.Name == QLatin1String(Nev))
            return v.Value;
    ADD_FAILURE() << "no column " << Nev;
    return {};
}

}  // namespace

TEST(MezoTabla, TheEditorsFieldsComeFromTheTableWithTheirKindSizeFormatsAndCaption)
{
    TClientDataSet ds;
    // The last argument names entries to leave out: rejtett is in the table but gets no field, and
    // so it is absent from the list of names expected below.
    MezoTabla::Mezok(&ds, Tabla(), {"rejtett"});
    ds.CreateDataSet();
    QStringList nevek;
    for (TField* f : ds.Fields())
        nevek << f->FieldName();
    // The entry nev makes a field called NEV because its last attribute gives the field another
    // name. The column keeps the name nev, as the row test shows.
    EXPECT_EQ(nevek.join(u','), QStringLiteral("KOD,NEV,partner,kateg,db,kelt,rogzitve,csomagdatum,megjegyzes,szotar,Total"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->DataType(), ftString);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->Size(), 40);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->DisplayLabel(), QStringLiteral("Megnevezés"));
    auto* db = qobject_cast<TNumericField*>(ds.FieldByName(QStringLiteral("db")));
    // Fatal on purpose: the cast gives null for a field of another class, and the next lines use
    // the pointer.
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->DataType(), ftFMTBcd);
    EXPECT_EQ(db->DisplayFormat(), QStringLiteral("### ##0.####"));
    EXPECT_EQ(db->EditFormat(), QStringLiteral("#.####"));
    auto* kelt = qobject_cast<TDateTimeField*>(ds.FieldByName(QStringLiteral("kelt")));
    ASSERT_NE(kelt, nullptr);
    EXPECT_EQ(kelt->DisplayFormat(), QStringLiteral("yyyy.mm.dd"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Total"))->FieldKind(), fkCalculated);
}

TEST(MezoTabla, TheRowLeavesOutTheFieldsOfTheDataSetOnlyAndTheColumnsTheCallerWrites)
{
    TErtek e;
    e.Nev = QStringLiteral("A");
    e.Db = TBcd::FromDouble(1.2345);
    // Kelt and Rogzitve get the same moment, noon of one day. Any difference between the two
    // columns then comes from their entries, Nap for the one and Datum for the other.
    e.Kelt = EncodeDate(2024, 3, 5) + 0.5;
    e.Rogzitve = EncodeDate(2024, 3, 5) + 0.5;
    e.Csomag = QDate(2024, 2, 1);
    e.Szotar = 7;
    const TPgRowValues r = MezoTabla::Sor(e, Tabla());
    // Of the twelve entries four are missing: KOD, Total and rejtett are CsakAdat, and megjegyzes
    // has NemOszlop. An entry with CsakSor, szotar, still belongs to the row.
    EXPECT_EQ(Nev(r), QStringLiteral("nev,partner,kateg,db,kelt,rogzitve,csomagdatum,szotar"));
    // Zeros by their rule: NULL for a key and a kind stored as none.
    EXPECT_TRUE(Oszlop(r, "partner").isNull());
    EXPECT_TRUE(Oszlop(r, "kateg").isNull());
    EXPECT_EQ(Oszlop(r, "db").value<TBcd>(), TBcd::FromDouble(1.2345));
    // A day without its time, a moment with it.
    EXPECT_EQ(Oszlop(r, "kelt").typeId(), QMetaType::QDate);
    EXPECT_EQ(Oszlop(r, "kelt").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(Oszlop(r, "rogzitve").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    EXPECT_EQ(Oszlop(r, "csomagdatum").toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(Oszlop(r, "szotar").toInt(), 7);
    // An invalid QDate and a zero TDateTime both mean no day, and both have to reach the row as
    // NULL rather than as some first day of the calendar.
    e.Csomag = QDate();
    e.Kelt = 0;
    const TPgRowValues ures = MezoTabla::Sor(e, Tabla());
    EXPECT_TRUE(Oszlop(ures, "csomagdatum").isNull());
    EXPECT_TRUE(Oszlop(ures, "kelt").isNull());
}

TEST(MezoTabla, TheValueGoesThroughTheDataSetAndBackExceptWhatAnotherControlGives)
{
    TClientDataSet ds;
    MezoTabla::Mezok(&ds, Tabla());
    ds.CreateDataSet();
    // Opens a new row for the fields to be written into. No Post follows, so Adatbol reads the
    // values from the row that is still being edited.
    ds.Append();
    TErtek e;
    e.Nev = QStringLiteral("Árvíztűrő");
    e.Megjegyzes = QStringLiteral("m");
    e.Partner = 12;
    e.Db = TBcd::FromDouble(0.125);
    e.Kelt = EncodeDate(2024, 3, 5);
    e.Csomag = QDate(2024, 2, 1);
    e.Szotar = 9;
    MezoTabla::Adatba(e, &ds, Tabla());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->AsString(), e.Nev);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("szotar"))->IsNull());
    // Three different numbers tell the sources apart: 9 in the value written, 3 in the field and 5
    // in the target. The 5 that is left at the end shows that Adatbol does not touch a CsakSor
    // member, just as Adatba left its field null.
    ds.FieldByName(QStringLiteral("szotar"))->SetAsInteger(3);
    TErtek v;
    v.Szotar = 5;
    MezoTabla::Adatbol(&ds, Tabla(), v);
    EXPECT_EQ(v.Nev, e.Nev);
    EXPECT_EQ(v.Megjegyzes, e.Megjegyzes);
    EXPECT_EQ(v.Partner, 12);
    EXPECT_EQ(v.Kategoria, 0);
    EXPECT_EQ(v.Db, e.Db);
    EXPECT_EQ(v.Kelt, e.Kelt);
    EXPECT_EQ(v.Csomag, e.Csomag);
    EXPECT_EQ(v.Szotar, 5);
}

namespace {

// Every kind of member, each zero rule.
struct TMinden {
    QString Szoveg;
    // Most types come twice so that one member can follow the plain rule and its pair another:
    // Egesz and Kulcs, Nagy and NagyKulcs, Szam and SzamUres. Ido and Datum pair a moment with a
    // day.
    int Egesz = 0, Kulcs = 0;
    qint64 Nagy = 0, NagyKulcs = 0;
    bool Jelzo = false;
    double Valos = 0;
    TBcd Szam, SzamUres;
    QDate Nap;
    TDateTime Ido = 0, Datum = 0;
};

const MezoTabla::TTabla<TMinden>& MindenTabla()
{
    static const MezoTabla::TTabla<TMinden> t = [] {
        MezoTabla::TTabla<TMinden> r = {
            {"szoveg", &TMinden::Szoveg},
            {"egesz", &TMinden::Egesz},
            {"kulcs", &TMinden::Kulcs, TNulla::Ures},
            {"nagy", &TMinden::Nagy},
            {"nagykulcs", &TMinden::NagyKulcs, TNulla::UresSorban},
            {"jelzo", &TMinden::Jelzo},
            {"valos", &TMinden::Valos},
            {"szam", &TMinden::Szam},
            {"szamures", &TMinden::SzamUres, TNulla::UresSorban},
            {"nap", &TMinden::Nap},
            MezoTabla::Datum<TMinden>("ido", &TMinden::Ido),
            MezoTabla::Nap<TMinden>("datum", &TMinden::Datum),
            {"kihagyott", &TMinden::Egesz},
        };
        // The last entry points at Egesz a second time, but neither table created by the test has
        // a column kihagyott. Without this flag both ways of inserting would name an unknown
        // column and fail.
        r.back().NemOszlop = true;
        return r;
    }();
    return t;
}

class MezoTablaOszlopok : public tvxtest::DbSuite {};

}  // namespace

// The values written as one insert of one array per column land as the rows
// an insert of Sor's row per value writes: texts with quotes and braces,
// zeros by each column's rule, numbers past the column's scale, a 64-bit
// key, dates and moments, in order.
TEST_F(MezoTablaOszlopok, TheColumnsOfOneInsertAreTheRowsOfAnInsertPerValue)
{
    TPgConnection* c = Conn();
    for (const char* t : {"oszlopban", "soronkent"})
        c->ExecSQL(QStringLiteral("create temp table %1 (id serial primary key, fej integer, szoveg varchar(40),"
                                  " egesz smallint, kulcs integer, nagy bigint, nagykulcs bigint, jelzo boolean,"
                                  " valos double precision, szam numeric(12,3), szamures numeric(12,3), nap date,"
                                  " ido timestamp, datum date)")
                       .arg(QLatin1String(t)));
    std::vector<TMinden> ertekek;
    // The members use different divisors, so zeros, empty texts and missing dates fall on
    // different rows and each column array mixes NULLs with values.
    for (int i = 0; i < 70; ++i) {
        TMinden e;
        e.Szoveg = i % 4 == 0 ? QString() : QStringLiteral("ő \"%1\" ' \\ ,{}").arg(i);
        e.Egesz = i % 3 - 1;
        e.Kulcs = i % 5 == 0 ? 0 : 100 + i;
        e.Nagy = i % 2 ? 0 : 5000000000LL + i;
        e.NagyKulcs = i % 3 == 0 ? 0 : -7000000000LL - i;
        e.Jelzo = i % 2;
        e.Valos = i % 6 == 0 ? 0 : 0.1 * i;
        // The column keeps three decimals, so the server has to round: for i = 1 the value is
        // about 1234.710707 and is stored as 1234.711.
        e.Szam = i % 7 == 0 ? TBcd() : TBcd::FromDouble(1234.56785 + i / 7.0);
        e.SzamUres = i % 4 == 1 ? TBcd() : TBcd::FromDouble(-0.0005 * i);
        e.Nap = i % 5 == 2 ? QDate() : QDate(2024, 2, 28).addDays(i);
        e.Ido = i % 6 == 3 ? 0 : EncodeDate(2024, 3, 31) + i / 13.0;
        // The added 0.75 is a time of 18:00, which must not reach the date column.
        e.Datum = i % 8 == 5 ? 0 : EncodeDate(2023, 12, 31) + i + 0.75;
        ertekek.push_back(e);
    }
    // Both ways for the values under the head fej; the rows written.
    auto iras = [&](const std::vector<TMinden>& Ertekek, int Fej) {
        // The object is told the number of rows first. Same gives one value to all of them, and
        // Oszlopok then adds one array for each column of the table.
        TPgColumnRows oszlopok(Ertekek.size());
        oszlopok.Same(QStringLiteral("fej"), Fej);
        MezoTabla::Oszlopok(Ertekek, MindenTabla(), oszlopok);
        int utasitasok = 0;
        SetStatementHook(c, [&](const QString&) { ++utasitasok; });
        EXPECT_EQ(oszlopok.Insert(c, QStringLiteral("oszlopban")), int(Ertekek.size()));
        // The hook holds a reference to the local counter, so it has to be removed before the
        // lambda returns. Removing it here also keeps the single inserts below out of the count.
        SetStatementHook(c, {});
        EXPECT_EQ(utasitasok, 1);
        for (const TMinden& e : Ertekek) {
            TPgRowValues r{{QStringLiteral("fej"), Fej}};
            for (TPgColumnValue& v : MezoTabla::Sor(e, MindenTabla()))
                r.push_back(std::move(v));
            PgInsertRow(c, QStringLiteral("soronkent"), r, QStringLiteral("id"));
        }
    };
    // Turns all rows of one head into a single text in insert order. A row cast to text writes
    // NULL as nothing and an empty text as two quotes, so the comparison tells them apart.
    auto sorok = [&](const char* t, int Fej) {
        return c->QueryValue(QStringLiteral("select string_agg(row(fej, szoveg, egesz, kulcs, nagy, nagykulcs, jelzo,"
                                            " valos, szam, szamures, nap, ido, datum)::text, E'\\n' order by id)"
                                            " from %1 where fej = %2")
                                 .arg(QLatin1String(t))
                                 .arg(Fej))
            .toString();
    };
    iras(ertekek, 42);
    const QString egyben = sorok("oszlopban", 42);
    EXPECT_EQ(egyben.count(QLatin1Char('\n')), 69);
    // This is row i = 0. Its zeros in kulcs, nagykulcs and szamures come out as NULL by their
    // rules, while the zeros of valos and szam stay zeros and the null QString is stored as an
    // empty text.
    EXPECT_TRUE(egyben.startsWith(QStringLiteral("(42,\"\",-1,,5000000000,,f,0,0.000,,2024-02-28,")))
        << egyben.left(80).toStdString();
    EXPECT_EQ(egyben, sorok("soronkent", 42));
    // Values whose every date is none: a column of NULLs only.
    iras(std::vector<TMinden>(3), 43);
    EXPECT_EQ(sorok("oszlopban", 43), sorok("soronkent", 43));
    // In a default value szamures, nap, ido and datum are all NULL, so each of the three rows ends
    // in this pattern once.
    EXPECT_EQ(sorok("oszlopban", 43).count(QStringLiteral(",,,)")), 3);
    // A column left out is the caller's to give; no rows, no statement.
    TPgColumnRows kihagyva(ertekek.size());
    MezoTabla::Oszlopok(ertekek, MindenTabla(), kihagyva, {"szoveg", "ido"});
    QString sql;
    QVariantList p;
    ASSERT_TRUE(kihagyva.Statement(QStringLiteral("oszlopban"), sql, p));
    EXPECT_FALSE(sql.contains(QStringLiteral("szoveg")));
    EXPECT_FALSE(sql.contains(QStringLiteral("\"ido\"")));
    // Thirteen entries less kihagyott make twelve, and the two names left out bring it to ten, one
    // array parameter for each column. There is no parameter for fej because Same was not called
    // on this object.
    EXPECT_EQ(p.size(), 10);
    EXPECT_FALSE(TPgColumnRows(0).Statement(QStringLiteral("oszlopban"), sql, p));
}

}  // namespace test_mezotabla
