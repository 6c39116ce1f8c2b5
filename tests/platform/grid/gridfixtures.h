#pragma once
// Fixtures of the grid export and print tests: a small data set of
// products with Hungarian texts, a grouped grid's rows (two group levels,
// group footers and a footer), and readers that run outside this program.

#include "platform/grid/gridexportsource.h"

#include <QJsonObject>
#include <QString>

#include <memory>

class TClientDataSet;

namespace gridtest {

// Fields: nev "Megnevezés" (string), db "Mennyiség" (integer), ar "Egységár"
// (BCD), datum "Dátum" (date), aktiv "Aktív" (Boolean), megjegyzes
// "Megjegyzés" (memo), belso (integer, hidden). Four records, the third
// with every value null but its name.
std::unique_ptr<TClientDataSet> Products();

// As a grouped grid hands its rows over: by maker, then by kind.
class TGroupedSource : public TGridExportSource {
public:
    TGroupedSource();
    QString Title() const override { return QStringLiteral("Készlet gyártónként"); }
    QList<TGridExportColumn> Columns() const override;
    int RowCount() const override { return int(FRows.size()); }
    TGridExportRow Row(int index) const override { return FRows.at(index); }

private:
    QList<TGridExportRow> FRows;
};

// A source of count data rows "Sor 1" ... with the numbers 1 ...
class TManyRowsSource : public TGridExportSource {
public:
    explicit TManyRowsSource(int count) : FCount(count) {}
    QString Title() const override { return QStringLiteral("Hosszú lista"); }
    QList<TGridExportColumn> Columns() const override;
    int RowCount() const override { return FCount; }
    TGridExportRow Row(int index) const override;

private:
    int FCount;
};

QString GoldenPath(const QString& name);
QByteArray ReadBytes(const QString& path);
// readexport.py kind file, as JSON (fails the test when the reader fails).
QJsonObject ReadExport(const QString& kind, const QString& path);
// Output of a poppler tool (pdftotext -layout, pdfinfo) on a PDF file.
QString Poppler(const QString& tool, const QString& path);

}  // namespace gridtest
