// The field table of a document: the editor's fields it makes, the row it
// writes and the value it reads back, each rule of a column kept apart.
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/clientdataset.h"
#include "platform/db/mezotabla.h"

#include <QDate>

#include <gtest/gtest.h>

namespace test_mezotabla {

namespace {

struct TErtek {
    QString Nev, Megjegyzes;
    int Partner = 0, Kategoria = 0, Szotar = 0;
    TBcd Db;
    TDateTime Kelt = 0, Rogzitve = 0;
    QDate Csomag;
};

using MezoTabla::TNulla;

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
        r[8].NemOszlop = true;   // the remark: the caller writes its column
        r[9].CsakSor = true;     // the dictionary: another control gives it
        return r;
    }();
    return t;
}

QString Nev(const TPgRowValues& Sor)
{
    QStringList l;
    for (const TPgColumnValue& v : Sor)
        l << v.Name;
    return l.join(u',');
}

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
    MezoTabla::Mezok(&ds, Tabla(), {"rejtett"});
    ds.CreateDataSet();
    QStringList nevek;
    for (TField* f : ds.Fields())
        nevek << f->FieldName();
    EXPECT_EQ(nevek.join(u','), QStringLiteral("KOD,NEV,partner,kateg,db,kelt,rogzitve,csomagdatum,megjegyzes,szotar,Total"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->DataType(), ftString);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->Size(), 40);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NEV"))->DisplayLabel(), QStringLiteral("Megnevezés"));
    auto* db = qobject_cast<TNumericField*>(ds.FieldByName(QStringLiteral("db")));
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
    e.Kelt = EncodeDate(2024, 3, 5) + 0.5;
    e.Rogzitve = EncodeDate(2024, 3, 5) + 0.5;
    e.Csomag = QDate(2024, 2, 1);
    e.Szotar = 7;
    const TPgRowValues r = MezoTabla::Sor(e, Tabla());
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

}  // namespace test_mezotabla
