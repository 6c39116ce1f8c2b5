#include "platform/archive/spreadsheetreader.h"

#include "platform/core/exceptions.h"

#include <QFile>
#include <QHash>
#include <QMap>

#include <freexl.h>
#include <pugixml.hpp>
#include <zip.h>

#include <memory>

namespace spreadsheetreader {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

[[noreturn]] void Hiba(const QString& FileName, const QString& Mi)
{
    throw Exception(QStringLiteral("%1: %2").arg(FileName, Mi));
}

// The grid of cells (row, column) into headers and rows.
TSheet Tablazat(const QMap<int, QMap<int, QVariant>>& Cellak)
{
    TSheet t;
    if (Cellak.isEmpty())
        return t;
    const QMap<int, QVariant> fej = Cellak.first();
    const int oszlopok = fej.isEmpty() ? 0 : fej.lastKey() + 1;
    for (int c = 0; c < oszlopok; ++c)
        t.Headers << fej.value(c).toString().trimmed();
    for (auto it = std::next(Cellak.begin()); it != Cellak.end(); ++it) {
        QVariantList sor;
        bool ures = true;
        for (int c = 0; c < oszlopok; ++c) {
            const QVariant v = it->value(c);
            ures = ures && (v.isNull() || v.toString().isEmpty());
            sor << v;
        }
        if (!ures)
            t.Rows << sor;
    }
    return t;
}

// --- BIFF (.xls)

TSheet XlsOlvasas(const QString& FileName, const QString& SheetName)
{
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(FileName).constData(), &h) != FREEXL_OK)
        Hiba(FileName, QStringLiteral("nem olvasható XLS munkafüzet"));
    std::unique_ptr<const void, int (*)(const void*)> zar(h, freexl_close);
    unsigned int lapok = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &lapok);
    int lap = -1;
    for (unsigned int i = 0; i < lapok && lap < 0; ++i) {
        const char* nev = nullptr;
        if (freexl_get_worksheet_name(h, static_cast<unsigned short>(i), &nev) == FREEXL_OK && nev &&
            U(nev).compare(SheetName, Qt::CaseInsensitive) == 0)
            lap = int(i);
    }
    if (lap < 0)
        Hiba(FileName, QStringLiteral("nincs \"%1\" munkalap").arg(SheetName));
    freexl_select_active_worksheet(h, static_cast<unsigned short>(lap));
    unsigned int sorok = 0;
    unsigned short oszlopok = 0;
    freexl_worksheet_dimensions(h, &sorok, &oszlopok);
    QMap<int, QMap<int, QVariant>> cellak;
    for (unsigned int r = 0; r < sorok; ++r)
        for (unsigned short c = 0; c < oszlopok; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                continue;
            QVariant e;
            switch (v.type) {
            case FREEXL_CELL_INT: e = double(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: e = v.value.double_value; break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: e = U(v.value.text_value); break;
            default: break;
            }
            cellak[int(r)][int(c)] = e;
        }
    return Tablazat(cellak);
}

// --- Office Open XML (.xlsx)

QByteArray Resz(zip_t* z, const QString& Nev)
{
    zip_file_t* f = zip_fopen(z, Nev.toUtf8().constData(), 0);
    if (!f)
        return {};
    QByteArray b;
    char puffer[16384];
    zip_int64_t n;
    while ((n = zip_fread(f, puffer, sizeof puffer)) > 0)
        b.append(puffer, int(n));
    zip_fclose(f);
    return b;
}

pugi::xml_document Xml(const QByteArray& b)
{
    pugi::xml_document d;
    d.load_buffer(b.constData(), size_t(b.size()));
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

// "BC12" -> column 54 (from 0); -1 when it is no reference.
int Oszlop(const QString& Hivatkozas)
{
    int c = 0, betuk = 0;
    for (QChar ch : Hivatkozas) {
        if (!ch.isLetter())
            break;
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
        ++betuk;
    }
    return betuk ? c - 1 : -1;
}

TSheet XlsxOlvasas(const QString& FileName, const QString& SheetName)
{
    int hibakod = 0;
    zip_t* z = zip_open(QFile::encodeName(FileName).constData(), ZIP_RDONLY, &hibakod);
    if (!z)
        Hiba(FileName, QStringLiteral("nem olvasható XLSX munkafüzet"));
    std::unique_ptr<zip_t, void (*)(zip_t*)> zar(z, zip_discard);

    // The sheet's relation id in the workbook, its part in the relations.
    const pugi::xml_document wb = Xml(Resz(z, QStringLiteral("xl/workbook.xml")));
    QString rid;
    for (const pugi::xpath_node& s : wb.select_nodes("//*[local-name()='sheet']"))
        if (U(s.node().attribute("name").value()).compare(SheetName, Qt::CaseInsensitive) == 0)
            for (const pugi::xml_attribute& a : s.node().attributes())
                if (QByteArray(a.name()).endsWith(":id"))
                    rid = U(a.value());
    if (rid.isEmpty())
        Hiba(FileName, QStringLiteral("nincs \"%1\" munkalap").arg(SheetName));
    QString cel;
    const pugi::xml_document rels = Xml(Resz(z, QStringLiteral("xl/_rels/workbook.xml.rels")));
    for (const pugi::xpath_node& r : rels.select_nodes("//*[local-name()='Relationship']"))
        if (U(r.node().attribute("Id").value()) == rid)
            cel = U(r.node().attribute("Target").value());
    if (cel.startsWith(QLatin1Char('/')))
        cel = cel.mid(1);
    else
        cel = QStringLiteral("xl/") + cel;

    QStringList kozos;
    const pugi::xml_document sst = Xml(Resz(z, QStringLiteral("xl/sharedStrings.xml")));
    for (const pugi::xpath_node& si : sst.select_nodes("//*[local-name()='si']"))
        kozos << Szoveg(si.node());

    const QByteArray lapXml = Resz(z, cel);
    if (lapXml.isEmpty())
        Hiba(FileName, QStringLiteral("hiányzó munkalap: %1").arg(cel));
    const pugi::xml_document lap = Xml(lapXml);
    QMap<int, QMap<int, QVariant>> cellak;
    int sorIndex = 0;
    for (const pugi::xpath_node& sn : lap.select_nodes("//*[local-name()='sheetData']/*[local-name()='row']")) {
        const pugi::xml_node sor = sn.node();
        const int r = sor.attribute("r") ? sor.attribute("r").as_int() - 1 : sorIndex;
        sorIndex = r + 1;
        int oszlopIndex = 0;
        for (pugi::xml_node c = sor.first_child(); c; c = c.next_sibling()) {
            if (QByteArray(c.name()).split(':').last() != "c")
                continue;
            int o = Oszlop(U(c.attribute("r").value()));
            if (o < 0)
                o = oszlopIndex;
            oszlopIndex = o + 1;
            const QByteArray t = c.attribute("t").value();
            pugi::xml_node v;
            for (pugi::xml_node k = c.first_child(); k; k = k.next_sibling())
                if (QByteArray(k.name()).split(':').last() == "v")
                    v = k;
            QVariant e;
            if (t == "s")
                e = kozos.value(U(v.child_value()).toInt());
            else if (t == "inlineStr")
                e = Szoveg(c);
            else if (t == "str" || t == "e")
                e = U(v.child_value());
            else if (t == "b")
                e = double(U(v.child_value()).toInt());
            else if (v)
                e = U(v.child_value()).toDouble();
            cellak[r][o] = e;
        }
    }
    return Tablazat(cellak);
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
