#include "platform/archive/spreadsheetreader.h"

#include "platform/archive/biffworkbook.h"
#include "platform/archive/compoundfile.h"
#include "platform/core/boundedread.h"
#include "platform/core/exceptions.h"
#include "platform/core/xmlload.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QtEndian>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace spreadsheetreader {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

[[noreturn]] void Hiba(const QString& FileName, const QString& Mi)
{
    throw Exception(QStringLiteral("%1: %2").arg(FileName, Mi));
}

// An .xls workbook larger than this is refused unread.
constexpr qint64 MaxXlsMeret = 128LL * 1024 * 1024;

// The sheet's bounds: A1:XFD1048576.
constexpr qint64 MaxSor = 1048576;
constexpr int MaxOszlop = 16384;

// What is read of one part of a workbook when inflated.
constexpr qint64 MaxReszMeret = 128LL * 1024 * 1024;

// The cells that hold a value, (row, column) from 0, into headers and rows:
// the first row of the sheet (FejSor) gives the headers; a later row keeps
// the cells under a header up to its last one that holds a value, and a row
// without any is left out.
TSheet Tablazat(const QMap<int, QMap<int, QVariant>>& Cellak, int FejSor)
{
    TSheet t;
    const QMap<int, QVariant> fej = Cellak.value(FejSor);
    const int oszlopok = fej.isEmpty() ? 0 : fej.lastKey() + 1;
    for (int c = 0; c < oszlopok; ++c)
        t.Headers << fej.value(c).toString().trimmed();
    for (auto it = Cellak.upperBound(FejSor); it != Cellak.end(); ++it) {
        int utolso = -1;
        for (auto c = it->begin(); c != it->end() && c.key() < oszlopok; ++c)
            if (!c->isNull() && !c->toString().isEmpty())
                utolso = c.key();
        if (utolso < 0)
            continue;
        QVariantList sor;
        sor.reserve(utolso + 1);
        for (int c = 0; c <= utolso; ++c)
            sor << it->value(c);
        t.Rows << sor;
    }
    return t;
}

// --- BIFF (.xls)

// The workbook's cells read by our own record walk (biffworkbook.h) on the
// container checked whole (compoundfile.h): no part of the file is trusted
// to size a table, so a cut record, a string past its record or a sheet
// declaring its full grid costs no more than the file's own bytes.
TSheet XlsOlvasas(const QString& FileName, const QString& SheetName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        Hiba(FileName, f.errorString());
    std::optional<biffworkbook::TCells> cellak;
    try {
        QMap<QString, QByteArray> folyamok = compoundfile::RootStreams(ReadAllWithin(f, MaxXlsMeret));
        f.close();
        QByteArray munkafuzet;
        for (const char* nev : {"Workbook", "Book"})
            for (auto i = folyamok.begin(); i != folyamok.end() && munkafuzet.isEmpty(); ++i)
                if (i.key().compare(QLatin1String(nev), Qt::CaseInsensitive) == 0)
                    munkafuzet = std::exchange(i.value(), QByteArray());
        folyamok.clear();
        if (munkafuzet.isEmpty())
            throw Exception(QStringLiteral("nincs munkafüzet folyam"));
        cellak = biffworkbook::ReadSheetCells(munkafuzet, SheetName);
    } catch (const EInOutError&) {
        throw;
    } catch (const Exception& e) {
        Hiba(FileName, QStringLiteral("nem olvasható XLS munkafüzet: ") + e.Message());
    }
    if (!cellak)
        Hiba(FileName, QStringLiteral("nincs \"%1\" munkalap").arg(SheetName));
    return Tablazat(*cellak, 0);
}

// --- Office Open XML (.xlsx)

// A part inflated, at most MaxReszMeret bytes of it.
QByteArray Resz(zip_t* z, const QString& FileName, const QString& Nev)
{
    zip_file_t* f = zip_fopen(z, Nev.toUtf8().constData(), 0);
    if (!f)
        return {};
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> zar(f, zip_fclose);
    QByteArray b;
    char puffer[16384];
    zip_int64_t n;
    while ((n = zip_fread(f, puffer, sizeof puffer)) > 0) {
        if (b.size() + n > MaxReszMeret)
            Hiba(FileName, QStringLiteral("a(z) \"%1\" rész kibontva nagyobb, mint %2 MB").arg(Nev).arg(MaxReszMeret >> 20));
        b.append(puffer, int(n));
    }
    return b;
}

// A part's XML (empty when the part is absent); one that does not load, is
// nested too deep or declares a document type refuses the file.
pugi::xml_document Xml(const QString& FileName, const QByteArray& b)
{
    pugi::xml_document d;
    if (b.isEmpty())
        return d;
    try {
        LoadOutsideXml(d, b);
    } catch (const Exception& e) {
        Hiba(FileName, QStringLiteral("nem olvasható XLSX munkafüzet: %1").arg(e.Message()));
    }
    return d;
}

// Every text of a node (a shared string with rich-text runs).
QString Szoveg(const pugi::xml_node& n)
{
    QString s;
    for (const pugi::xpath_node& t : n.select_nodes(".//*[local-name()='t']"))
        s += U(t.node().child_value());
    return s;
}

[[noreturn]] void Kivul(const QString& FileName, const QString& Mi)
{
    Hiba(FileName, QStringLiteral("%1 a munkalap határain (A1:XFD1048576) kívül esik").arg(Mi));
}

// "BC12" -> column 54 (from 0); -1 when there is no reference. A reference
// outside the sheet, or not of letters and digits, is refused naming it.
int Oszlop(const QString& FileName, const QString& Hivatkozas)
{
    if (Hivatkozas.isEmpty())
        return -1;
    qint64 c = 0, sor = 0;
    int betuk = 0, jegyek = 0;
    for (QChar ch : Hivatkozas) {
        const char16_t u = ch.toUpper().unicode();
        if (u >= 'A' && u <= 'Z' && jegyek == 0 && betuk < 4) {
            c = c * 26 + (u - 'A' + 1);
            ++betuk;
        } else if (u >= '0' && u <= '9' && betuk > 0 && jegyek < 8) {
            sor = sor * 10 + (u - '0');
            ++jegyek;
        } else {
            Kivul(FileName, QStringLiteral("a(z) \"%1\" cella").arg(Hivatkozas));
        }
    }
    if (betuk == 0 || jegyek == 0 || c > MaxOszlop || sor < 1 || sor > MaxSor)
        Kivul(FileName, QStringLiteral("a(z) \"%1\" cella").arg(Hivatkozas));
    return int(c - 1);
}

TSheet XlsxOlvasas(const QString& FileName, const QString& SheetName)
{
    int hibakod = 0;
    zip_t* z = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &hibakod);
    if (!z)
        Hiba(FileName, QStringLiteral("nem olvasható XLSX munkafüzet"));
    std::unique_ptr<zip_t, void (*)(zip_t*)> zar(z, zip_discard);

    // The sheet's relation id in the workbook, its part in the relations.
    const pugi::xml_document wb = Xml(FileName, Resz(z, FileName, QStringLiteral("xl/workbook.xml")));
    QString rid;
    for (const pugi::xpath_node& s : wb.select_nodes("//*[local-name()='sheet']"))
        if (U(s.node().attribute("name").value()).compare(SheetName, Qt::CaseInsensitive) == 0)
            for (const pugi::xml_attribute& a : s.node().attributes())
                if (QByteArray(a.name()).endsWith(":id"))
                    rid = U(a.value());
    if (rid.isEmpty())
        Hiba(FileName, QStringLiteral("nincs \"%1\" munkalap").arg(SheetName));
    QString cel;
    const pugi::xml_document rels = Xml(FileName, Resz(z, FileName, QStringLiteral("xl/_rels/workbook.xml.rels")));
    for (const pugi::xpath_node& r : rels.select_nodes("//*[local-name()='Relationship']"))
        if (U(r.node().attribute("Id").value()) == rid)
            cel = U(r.node().attribute("Target").value());
    if (cel.startsWith(QLatin1Char('/')))
        cel = cel.mid(1);
    else
        cel = QStringLiteral("xl/") + cel;

    QStringList kozos;
    const pugi::xml_document sst = Xml(FileName, Resz(z, FileName, QStringLiteral("xl/sharedStrings.xml")));
    for (const pugi::xpath_node& si : sst.select_nodes("//*[local-name()='si']"))
        kozos << Szoveg(si.node());

    const QByteArray lapXml = Resz(z, FileName, cel);
    if (lapXml.isEmpty())
        Hiba(FileName, QStringLiteral("hiányzó munkalap: %1").arg(cel));
    const pugi::xml_document lap = Xml(FileName, lapXml);
    QMap<int, QMap<int, QVariant>> cellak;
    int sorIndex = 0, fejSor = -1;
    for (const pugi::xpath_node& sn : lap.select_nodes("//*[local-name()='sheetData']/*[local-name()='row']")) {
        const pugi::xml_node sor = sn.node();
        qint64 r = sorIndex;
        if (sor.attribute("r")) {
            bool ok = false;
            r = QByteArray(sor.attribute("r").value()).toLongLong(&ok) - 1;
            if (!ok)
                r = -1;
        }
        if (r < 0 || r >= MaxSor)
            Kivul(FileName, QStringLiteral("a(z) \"%1\" sor").arg(sor.attribute("r") ? U(sor.attribute("r").value())
                                                                                     : QString::number(r + 1)));
        sorIndex = int(r) + 1;
        fejSor = fejSor < 0 ? int(r) : std::min(fejSor, int(r));
        int oszlopIndex = 0;
        for (pugi::xml_node c = sor.first_child(); c; c = c.next_sibling()) {
            if (QByteArray(c.name()).split(':').last() != "c")
                continue;
            int o = Oszlop(FileName, U(c.attribute("r").value()));
            if (o < 0)
                o = oszlopIndex;
            if (o >= MaxOszlop)
                Kivul(FileName, QStringLiteral("a(z) %1. sor %2. cellája").arg(r + 1).arg(o + 1));
            oszlopIndex = o + 1;
            const QByteArray t = c.attribute("t").value();
            pugi::xml_node v;
            for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
                if (QByteArray(k.name()).split(':').last() == "v")
                    v = k;
            QVariant e;
            const auto hibasCella = [&](const char* mi) {
                Hiba(FileName, QStringLiteral("a(z) %1. sor %2. cellájának %3 hibás: \"%4\"")
                                   .arg(r + 1)
                                   .arg(o + 1)
                                   .arg(QString::fromUtf8(mi), U(v.child_value()).left(40)));
            };
            if (t == "s") {
                bool ok = false;
                const int index = U(v.child_value()).trimmed().toInt(&ok);
                if (!ok || index < 0 || index >= kozos.size())
                    hibasCella("megosztott szöveg sorszáma");
                e = kozos.at(index);
            } else if (t == "b") {
                const QString b = U(v.child_value()).trimmed();
                if (b != QLatin1String("0") && b != QLatin1String("1"))
                    hibasCella("logikai értéke");
                e = double(b.toInt());
            } else if (t == "inlineStr") {
                e = Szoveg(c);
            } else if (t == "str" || t == "e") {
                e = U(v.child_value());
            } else if (v) {
                e = U(v.child_value()).toDouble();
            }
            if (!e.isNull())
                cellak[int(r)][o] = e;
        }
    }
    return Tablazat(cellak, fejSor);
}

}  // namespace

TSheet ReadSheet(const QString& FileName, const QString& SheetName)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        Hiba(FileName, f.errorString());
    const QByteArray fej = f.read(8);
    f.close();
    if (fej.startsWith("PK"))
        return XlsxOlvasas(FileName, SheetName);
    if (fej.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
        return XlsOlvasas(FileName, SheetName);
    Hiba(FileName, QStringLiteral("sem XLS, sem XLSX munkafüzet"));
}

}  // namespace spreadsheetreader
