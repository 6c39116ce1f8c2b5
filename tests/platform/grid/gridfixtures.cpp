/*
 * Builds fixed data for the grid export tests and reads the exported files back for comparison.
 * The data comes as a filled client data set, as a hand-written grouped source and as a source
 * that computes its rows on request; the sources hand out columns and rows whose texts and values
 * match by position. For reading back, outside programs run through one helper that turns their
 * standard output into JSON or text. Failures along the way are recorded as non-fatal test
 * failures, so a caller still gets a result, possibly an empty one.
 */
#include "tests/platform/grid/gridfixtures.h"

#include "platform/core/currency.h"
#include "platform/db/clientdataset.h"
#include "tests/support/pgfixture.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace gridtest {

// Returns a new open data set of four rows, owned by the caller and standing on the first. The
// rows cover accented letters, quotes and markup characters, line breaks and tabs in a memo, a
// negative and a large quantity, and missing values.
std::unique_ptr<TClientDataSet> Products()
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 40);
    ds->FieldDefs().Add(QStringLiteral("db"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("ar"), ftBCD);
    ds->FieldDefs().Add(QStringLiteral("datum"), ftDate);
    ds->FieldDefs().Add(QStringLiteral("aktiv"), ftBoolean);
    ds->FieldDefs().Add(QStringLiteral("megjegyzes"), ftMemo);
    ds->FieldDefs().Add(QStringLiteral("belso"), ftInteger);
    ds->CreateDataSet();
    // Captions differ from the field names, so a test can tell which of the two was exported. The
    // field belso gets no caption, as it is hidden below.
    const struct {
        const char* Name;
        const char* Label;
    } labels[] = {{"nev", "Megnevezés"}, {"db", "Mennyiség"}, {"ar", "Egységár"}, {"datum", "Dátum"},
                  {"aktiv", "Aktív"}, {"megjegyzes", "Megjegyzés"}};
    for (const auto& l : labels)
        ds->FieldByName(QString::fromLatin1(l.Name))->SetDisplayLabel(QString::fromUtf8(l.Label));
    ds->FieldByName(QStringLiteral("belso"))->SetVisible(false);

    // The columns that may lack a value are taken as variants, so that a row can pass an invalid
    // QVariant for them; nev and belso are given in every row.
    auto add = [&](const QString& nev, const QVariant& db, const QVariant& ar, const QVariant& datum,
                   const QVariant& aktiv, const QVariant& megj, int belso) {
        ds->Append();
        ds->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
        ds->FieldByName(QStringLiteral("db"))->SetAsVariant(db);
        ds->FieldByName(QStringLiteral("ar"))->SetAsVariant(ar);
        ds->FieldByName(QStringLiteral("datum"))->SetAsVariant(datum);
        ds->FieldByName(QStringLiteral("aktiv"))->SetAsVariant(aktiv);
        ds->FieldByName(QStringLiteral("megjegyzes"))->SetAsVariant(megj);
        ds->FieldByName(QStringLiteral("belso"))->SetAsInteger(belso);
        ds->Post();
    };
    add(QStringLiteral("Árvíztűrő tükörfúrógép"), 12, QVariant::fromValue(Currency::FromRaw(12345000)),
        QDate(2024, 3, 15), true, QStringLiteral("Első sor\r\nmásodik sor"), 901);
    // The name holds a literal "&amp;" beside real tags and quotes, so an export that escapes too
    // little or twice gives a different text.
    add(QStringLiteral("Ő \"idézett\" <b>&amp;</b>"), -3, QVariant::fromValue(Currency::FromRaw(5)),
        QDate(1899, 12, 30), false, QStringLiteral("tab\there"), 902);
    // Five invalid variants here, while the next row passes an empty string as its memo: no value
    // and an empty value are separate cases.
    add(QStringLiteral("Üres értékek"), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 903);
    add(QStringLiteral("ŰŐ nagybetűk"), 1000000, QVariant::fromValue(Currency(0)), QDate(2026, 12, 31), true,
        QString(), 904);
    // Appending leaves the cursor on the last row, so it is moved back for the caller.
    ds->First();
    return ds;
}

namespace {

// Rows without typed values, here the group headers and footers, leave the last argument out and
// carry texts alone.
TGridExportRow MakeRow(TGridExportRow::TKind kind, int level, const QStringList& texts,
                   const QVariantList& values = {})
{
    TGridExportRow r;
    r.Kind = kind;
    r.Level = level;
    r.Texts = texts;
    r.Values = values;
    return r;
}

}  // namespace

TGroupedSource::TGroupedSource()
{
    using R = TGridExportRow;
    // Rows stand in display order, each group's header before its contents and its footer after
    // them, with Level giving the depth. The totals are typed in, not computed, so a changed
    // quantity must be carried through by hand: 1200 + 350 = 1550, with 7.5 more it is 1557.5 for
    // the first maker, and with the 40 of the second 1597.5 in the last row. Data rows hold both
    // the formatted text and the typed value, such as "1 200" and 1200.
    FRows << MakeRow(R::GroupHeader, 0, {QStringLiteral("Gyártó: Ábel és Társa Kft.")})
          << MakeRow(R::GroupHeader, 1, {QStringLiteral("Fajta: Papír")})
          << MakeRow(R::Data, 2, {QStringLiteral("Ofszetpapír 80 g"), QStringLiteral("1 200"), QStringLiteral("2024.01.05.")},
                 {QStringLiteral("Ofszetpapír 80 g"), 1200, QDate(2024, 1, 5)})
          << MakeRow(R::Data, 2, {QStringLiteral("Műnyomó 130 g"), QStringLiteral("350"), QStringLiteral("2024.02.29.")},
                 {QStringLiteral("Műnyomó 130 g"), 350, QDate(2024, 2, 29)})
          << MakeRow(R::GroupFooter, 1, {QString(), QStringLiteral("Σ 1 550"), QString()})
          << MakeRow(R::GroupHeader, 1, {QStringLiteral("Fajta: Festék")})
          << MakeRow(R::Data, 2, {QStringLiteral("Cián (CMYK)"), QStringLiteral("7,5"), QString()},
                 {QStringLiteral("Cián (CMYK)"), 7.5, QVariant()})
          << MakeRow(R::GroupFooter, 1, {QString(), QStringLiteral("Σ 7,5"), QString()})
          << MakeRow(R::GroupFooter, 0, {QString(), QStringLiteral("Σ 1 557,5"), QString()})
          << MakeRow(R::GroupHeader, 0, {QStringLiteral("Gyártó: Őrs Nyomdaipari Zrt.")})
          << MakeRow(R::GroupHeader, 1, {QStringLiteral("Fajta: Lemez")})
          << MakeRow(R::Data, 2, {QStringLiteral("CTP lemez \"A\""), QStringLiteral("40"), QStringLiteral("2023.11.30.")},
                 {QStringLiteral("CTP lemez \"A\""), 40, QDate(2023, 11, 30)})
          << MakeRow(R::GroupFooter, 1, {QString(), QStringLiteral("Σ 40"), QString()})
          << MakeRow(R::GroupFooter, 0, {QString(), QStringLiteral("Σ 40"), QString()})
          << MakeRow(R::Footer, 0, {QStringLiteral("Összesen"), QStringLiteral("1 597,5"), QString()});
}

// The order is that of the Texts and Values in the rows above; a column added or moved here needs
// the same change in every data and footer row.
QList<TGridExportColumn> TGroupedSource::Columns() const
{
    return {{QStringLiteral("Megnevezés"), QStringLiteral("nev"), 180, Qt::AlignLeft},
            {QStringLiteral("Mennyiség"), QStringLiteral("menny"), 80, Qt::AlignRight},
            {QStringLiteral("Beérkezés"), QStringLiteral("erk"), 90, Qt::AlignHCenter}};
}

QList<TGridExportColumn> TManyRowsSource::Columns() const
{
    return {{QStringLiteral("Sor"), QStringLiteral("sor"), 120, Qt::AlignLeft},
            {QStringLiteral("Szám"), QStringLiteral("szam"), 60, Qt::AlignRight}};
}

// Computed from the index on each call, so a long list needs no storage. Numbering starts at one:
// index 0 gives "Sor 1" and "1".
TGridExportRow TManyRowsSource::Row(int index) const
{
    return MakeRow(TGridExportRow::Data, 0,
                         {QStringLiteral("Sor %1").arg(index + 1), QString::number(index + 1)}, {index + 1, index + 1});
}

QString GoldenPath(const QString& name)
{
    return tvxtest::SourceDir() + QStringLiteral("/tests/platform/grid/golden/") + name;
}

// EXPECT is used because ASSERT needs a function returning void. A file that can't be opened fails
// the test and yields an empty array.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

namespace {

// Waits up to 60 seconds, then expects a normal exit with code 0. Standard error is kept apart
// from the returned output and goes into the message when the exit code is wrong. A process still
// running at the end is killed as p is destroyed.
QByteArray Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

}  // namespace

// The script receives the kind and the path and must print one JSON object and nothing else.
// Output that doesn't parse fails the test with its first 500 bytes shown; valid JSON that isn't
// an object passes that check but returns an empty object.
QJsonObject ReadExport(const QString& kind, const QString& path)
{
    const QString script = tvxtest::SourceDir() + QStringLiteral("/tests/platform/grid/readexport.py");
    // Debian's interpreter, the one python3-openpyxl is installed for (a
    // python3 earlier on the PATH may lack it).
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                            : QStringLiteral("python3");
    const QByteArray out = Run(python, {script, kind, path});
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.left(500).toStdString();
    return doc.object();
}

QString Poppler(const QString& tool, const QString& path)
{
    QStringList args;
    // The final "-" sends the text to standard output, where pdftotext would otherwise write a
    // file, and the UTF-8 encoding matches the decoding below. Other tools get just the path, so
    // they must print their result unasked.
    if (tool == QLatin1String("pdftotext"))
        args << QStringLiteral("-layout") << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path
             << QStringLiteral("-");
    else
        args << path;
    return QString::fromUtf8(Run(tool, args));
}

}  // namespace gridtest
