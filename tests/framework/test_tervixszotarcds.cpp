// The dictionary data set, the client data set and the named string lists.

#include "framework/kxcdstools.h"
#include "framework/tervixcds.h"
#include "framework/tervixmultistringlist.h"
#include "framework/tervixstringlistcomp.h"
#include "framework/tervixszotarcds.h"

#include "base/kxdstools.h"
#include "platform/db/datasource.h"
#include "tests/support/pgfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

namespace test_tervixszotarcds {

namespace {

// Checks that dictionary rows survive a save and reload, and that the client data set and the
// named lists answer lookups as callers expect. AddRow posts rows straight into the inner data
// set. StoredDictionary fills a component this way, turns it into text with DataSetToXML and hands
// back XMLData. Tests that need a filled dictionary feed that text to a fresh component with
// SetXMLData and then query it. The remaining tests build their own field definitions or lists and
// do not share state.
void AddRow(TTervixSzotarCDS& d, const QString& jelzo, int kod, const QString& ertek)
{
    TTervixClientDataSet* in = d.insideDataSet();
    in->Append();
    in->FieldByName(QStringLiteral("jelzo"))->SetAsString(jelzo);
    in->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
    in->FieldByName(QStringLiteral("ertek"))->SetAsString(ertek);
    in->Post();
}

// XMLData of a dictionary with three allapot and two tipus rows.
QString StoredDictionary()
{
    TTervixSzotarCDS d;
    d.Loaded();
    // Rows go in out of order, allapot 3 before 1 and 2, so a later reading of 1, 2, 3 cannot come
    // from insertion order.
    AddRow(d, QStringLiteral("allapot"), 3, QStringLiteral("Lezárt"));
    AddRow(d, QStringLiteral("tipus"), 1, QStringLiteral("Ív"));
    AddRow(d, QStringLiteral("allapot"), 1, QStringLiteral("Új – ÁRVÍZTŰRŐ tükörfúrógép"));
    AddRow(d, QStringLiteral("allapot"), 2, QStringLiteral("Folyamatban"));
    AddRow(d, QStringLiteral("tipus"), 2, QStringLiteral("Tekercs"));
    d.DataSetToXML();
    return d.XMLData();
}

TEST(SzotarCDS, StoredTextRestoresTheRowsOnAFreshComponent)
{
    const QString stored = StoredDictionary();
    ASSERT_FALSE(stored.isEmpty());
    TTervixSzotarCDS d;
    d.SetXMLData(stored);
    EXPECT_EQ(d.GetSzotarErtek(QStringLiteral("allapot"), 1), QStringLiteral("Új – ÁRVÍZTŰRŐ tükörfúrógép"));
    // The marker matches without regard to case, and so does the value looked up with GetSzotarKod
    // below. A missing code gives N/A and a missing value gives 0, so a caller cannot tell 0 from
    // a row stored under code 0.
    EXPECT_EQ(d.GetSzotarErtek(QStringLiteral("ALLAPOT"), 3), QStringLiteral("Lezárt"));
    EXPECT_EQ(d.GetSzotarErtek(QStringLiteral("allapot"), 9), QStringLiteral("N/A"));
    EXPECT_EQ(d.GetSzotarKod(QStringLiteral("tipus"), QStringLiteral("tekercs")), 2);
    EXPECT_EQ(d.GetSzotarKod(QStringLiteral("tipus"), QStringLiteral("nincs")), 0);
    EXPECT_EQ(d.insideDataSet()->RecordCount(), 5);

    // Saving again gives the same text: the packet's bytes survive.
    d.DataSetToXML();
    EXPECT_EQ(d.XMLData(), stored);
}

TEST(SzotarCDS, PerMarkerDataSets)
{
    QObject owner;
    TTervixSzotarCDS d;
    d.SetXMLData(StoredDictionary());
    // The caller's owner becomes the Qt parent. It is declared before d, so it is destroyed after
    // d, and the data sets handed to it outlive the dictionary.
    TTervixClientDataSet* allapot = d.GetSzotar(QStringLiteral("allapot"), &owner);
    ASSERT_NE(allapot, nullptr);
    EXPECT_EQ(allapot->parent(), &owner);
    EXPECT_EQ(allapot->RecordCount(), 3);
    EXPECT_EQ(allapot->RecNo(), 1);
    QList<int> kods;
    QStringList nevs;
    for (allapot->First(); !allapot->Eof(); allapot->Next()) {
        kods << allapot->FieldByName(QStringLiteral("kod"))->AsInteger();
        // The text stored as ertek in the dictionary is read here under the field name nev.
        nevs << allapot->FieldByName(QStringLiteral("nev"))->AsString();
    }
    EXPECT_EQ(kods, QList<int>({1, 2, 3}));
    EXPECT_EQ(nevs.last(), QStringLiteral("Lezárt"));
    // GetSzotar must leave the shared inner data set unfiltered, or later lookups would see the
    // rows of one marker alone.
    EXPECT_FALSE(d.insideDataSet()->Filtered());

    // The marker holds a quote and an or clause. Spliced into a filter expression it would select
    // the two tipus rows, so a count of 0 shows it is compared as one literal value. With no owner
    // given, the dictionary itself becomes the parent.
    TTervixClientDataSet* unknown = d.GetSzotar(QStringLiteral("nincs' or jelzo='tipus"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->parent(), &d);
    EXPECT_EQ(unknown->RecordCount(), 0);

    TDataSource* src = d.GetSzotarDS(QStringLiteral("tipus"), &owner);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->parent(), &owner);
    ASSERT_NE(src->DataSet(), nullptr);
    EXPECT_EQ(src->DataSet()->RecordCount(), 2);

    // The old entry must be gone afterwards: the list is replaced, not extended. Five rows give
    // two markers, each listed once.
    QStringList markers{QStringLiteral("régi")};
    d.GetSzotarLista(&markers);
    EXPECT_EQ(markers, QStringList({QStringLiteral("allapot"), QStringLiteral("tipus")}));
    d.GetSzotarLista(nullptr);
}

TEST(SzotarCDS, AnEmptyDictionary)
{
    TTervixSzotarCDS d;
    // A dictionary without rows gives null, while an unknown marker in a filled one gives an empty
    // data set. Callers must handle both.
    EXPECT_EQ(d.GetSzotar(QStringLiteral("allapot")), nullptr);
    EXPECT_EQ(d.GetSzotarDS(QStringLiteral("allapot")), nullptr);
    EXPECT_EQ(d.GetSzotarErtek(QStringLiteral("allapot"), 1), QStringLiteral("N/A"));
    EXPECT_EQ(d.GetSzotarKod(QStringLiteral("allapot"), QStringLiteral("x")), 0);
    QStringList markers{QStringLiteral("marad")};
    d.GetSzotarLista(&markers);
    // With nothing to list the caller's entry stays, unlike the filled case, where the old content
    // is replaced.
    EXPECT_EQ(markers, QStringList({QStringLiteral("marad")}));
    // Text that is no packet must not raise, and saving with no rows replaces it with empty text
    // instead of keeping the x.
    d.SetXMLData(QStringLiteral("x"));
    d.DataSetToXML();
    EXPECT_TRUE(d.XMLData().isEmpty());
    EXPECT_EQ(d.insideDataSet()->IndexName(), QStringLiteral("pk_jelzokod"));
}

TEST(SzotarCDS, DuplicateCodesOfAMarkerAreRefused)
{
    TTervixSzotarCDS d;
    d.Loaded();
    AddRow(d, QStringLiteral("a"), 1, QStringLiteral("x"));
    // The pair of jelzo and kod must be unique, whatever ertek holds. Code 1 may still occur under
    // two markers, as it does in StoredDictionary.
    EXPECT_ANY_THROW(AddRow(d, QStringLiteral("a"), 1, QStringLiteral("y")));
}

TEST(ClientDataSet, RecreateAndJSON)
{
    QTemporaryDir dir;
    TTervixClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("ok"), ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    ds.CreateDataSet();
    const QString file = dir.filePath(QStringLiteral("a.json"));
    // Without rows the save reports false and leaves no file behind.
    EXPECT_FALSE(ds.SaveToJSON(file));
    EXPECT_FALSE(QFile::exists(file));
    kxdstools::AppendRecordValues(&ds, {1, QStringLiteral("Ős"), true, 1.25});
    // Just kod is set here, so the other three fields of the second row stay null.
    ds.Append();
    ds.FieldByName(QStringLiteral("kod"))->SetAsInteger(2);
    ds.Post();
    ASSERT_TRUE(ds.SaveToJSON(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(f.readAll()).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("nev")).toString(), QStringLiteral("Ős"));
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("ar")).toDouble(), 1.25);
    EXPECT_EQ(rows[0].toObject().value(QStringLiteral("ok")), QJsonValue(true));
    // An absent key would give an undefined value, for which isNull is false. This therefore
    // passes when the key is written with an explicit null, not false and not left out.
    EXPECT_TRUE(rows[1].toObject().value(QStringLiteral("ok")).isNull());
    // The field is defined as Kod, but its JSON key is lower case; FieldNames below keeps the
    // defined spelling.
    EXPECT_TRUE(rows[1].toObject().contains(QStringLiteral("kod")));

    // Recreating drops the rows, keeps the field definitions and leaves the data set open.
    ds.RecreateDataSet();
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.FieldNames(), QStringList({QStringLiteral("Kod"), QStringLiteral("nev"), QStringLiteral("ok"), QStringLiteral("ar")}));
}

TEST(ClientDataSet, JSONPairsInFieldOrderMatchGolden)
{
    QTemporaryDir dir;
    TTervixClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Zona"), ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("Kod"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("ar"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("ok"), ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("Megj"), ftString, 20);
    ds.CreateDataSet();
    kxdstools::AppendRecordValues(&ds, {QStringLiteral("Ős \"x\""), 12, 1.25, true, QVariant()});
    kxdstools::AppendRecordValues(&ds, {QStringLiteral("b"), 2, QVariant(), false, QStringLiteral("é")});
    const QString file = dir.filePath(QStringLiteral("r.json"));
    ASSERT_TRUE(ds.SaveToJSON(file));
    QFile out(file), golden(tvxtest::SourceDir() + QStringLiteral("/tests/framework/golden/records.json"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // QJsonObject sorts its keys, so parsing the file would hide the order of the pairs. Comparing
    // bytes also pins escaping, nulls and white space.
    EXPECT_EQ(out.readAll(), golden.readAll());
}

TEST(MultiStringList, ListsByNameAndPosition)
{
    TTervixMultiStringList m;
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.IdxByName(QStringLiteral("a")), -1);
    EXPECT_EQ(m.ByName(QStringLiteral("a")), QString());
    EXPECT_EQ(m.ByIndex(0), QString());
    EXPECT_EQ(m.Description(0), QString());

    // The entries are the lines of one XML text. A value broken over two entries is joined with CR
    // LF, and the root element is not counted.
    m.SetItems({QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<TervixMultiStringList>"),
                QStringLiteral("  <fejlec comment=\"A lap feje\">Tervix &amp; társa</fejlec>"),
                QStringLiteral("  <lablec>első sor"), QStringLiteral("második sor</lablec>"),
                QStringLiteral("  <fejlec>másik</fejlec>"), QStringLiteral("</TervixMultiStringList>")});
    EXPECT_EQ(m.Count(), 3);
    // Two elements are named fejlec: the name finds the first, and the second is reached by
    // position 2.
    EXPECT_EQ(m.ByName(QStringLiteral("fejlec")), QStringLiteral("Tervix & társa"));
    EXPECT_EQ(m.ByName(QStringLiteral("lablec")), QStringLiteral("első sor\r\nmásodik sor"));
    EXPECT_EQ(m.ByIndex(2), QStringLiteral("másik"));
    EXPECT_EQ(m.ByIndex(3), QString());
    EXPECT_EQ(m.ByIndex(-1), QString());
    EXPECT_EQ(m.IdxByName(QStringLiteral("lablec")), 1);
    EXPECT_EQ(m.IdxByName(QStringLiteral("LABLEC")), -1);
    EXPECT_EQ(m.Description(QStringLiteral("fejlec")), QStringLiteral("A lap feje"));
    EXPECT_EQ(m.Description(1), QString());

    // XML that cannot be parsed empties the list, so the three earlier items are gone too.
    m.SetItems({QStringLiteral("<nem zárt")});
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.IdxByName(QStringLiteral("nem")), -1);
}

TEST(StringListComponent, HoldsAList)
{
    TTervixStringListComponent c;
    c.SetStrings({QStringLiteral("Alma"), QStringLiteral("körte")});
    EXPECT_EQ(c.Strings().size(), 2);
    EXPECT_EQ(c.IndexOf(QStringLiteral("ALMA")), 0);
    EXPECT_EQ(c.IndexOf(QStringLiteral("szilva")), -1);
    // Strings gives access to the held list itself, so the appended item shows up in the Qt
    // property as well.
    c.Strings() << QStringLiteral("szilva");
    EXPECT_EQ(c.property("Strings").toStringList().size(), 3);
}

}  // namespace

}  // namespace test_tervixszotarcds
