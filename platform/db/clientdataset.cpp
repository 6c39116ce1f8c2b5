/*
 * Holds records in memory and turns them into binary, XML or JSON packets and back. Saving goes
 * through Packet, which hands the structure, indexes and ordered rows to one writer. Loading goes
 * through SetData, which picks a reader by the first bytes, fills a TPacket and lets ApplyPacket
 * replace the data set's contents and reopen it. FStructure describes the columns of the stored
 * rows, and FCreated says that both exist, so opening keeps the rows instead of starting empty.
 * The rest layers automatic numbers, unique checks, sort keys and the master-detail range over the
 * base class, which calls these overrides.
 */
#include "platform/db/clientdataset.h"

#include "platform/core/boundedread.h"
#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/variants.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/internal/datasetdata.h"
#include "platform/db/internal/dbintern.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

using dbintern::CompareValues;
using dbintern::SameValue;
using dbintern::SplitFieldNames;
using dbintern::TPostRecord;
using dbintern::TRecordStore;
using dbintern::TSortKey;
using dbintern::ToCanonical;

namespace {

// A data packet file larger than this is refused unread.
constexpr qint64 MaxPacketFileSize = 256LL * 1024 * 1024;

// Six characters go into the packet without the closing zero, so the 6 in WriteBinary and
// ReadBinary must change together with this text.
const char kMagic[] = "TVXCDS";
// 2: BCD and FMT BCD values as exact decimal text (1 wrote them as doubles).
constexpr quint32 kBinaryVersion = 2;

// kDecimal: BCD (Currency) and FMT BCD (TBcd), written as exact decimal text.
enum TKind { kText, kInt, kFloat, kDecimal, kBool, kDate, kBytes };

// The kind decides how a value is written and read in every packet format, so moving a type to
// another kind changes what existing packets mean. The first match wins: the decimals are picked
// out before the general numeric test, which keeps them from travelling as doubles. A type that no
// test knows travels as text.
TKind KindOf(TFieldType t)
{
    if (t == ftBoolean)
        return kBool;
    if (t == ftBCD || t == ftFMTBcd)
        return kDecimal;
    if (IsIntegerType(t))
        return kInt;
    if (IsNumericType(t))
        return kFloat;
    if (IsDateTimeType(t))
        return kDate;
    if (IsTextType(t))
        return kText;
    if (IsBlobType(t) || t == ftBytes || t == ftVarBytes)
        return kBytes;
    return kText;
}

// Fixed widths matter here, because ParseDateText cuts the date off after ten characters. A full
// value looks like 2024-03-05T14:07:09.250; ftDate keeps only the part before the T and ftTime
// only the part after it.
QString DateText(TFieldType t, double d)
{
    int y, mo, da, h, mi, s, ms;
    DecodeDateTime(d, y, mo, da, h, mi, s, ms);
    const QString date = QStringLiteral("%1-%2-%3").arg(y, 4, 10, QLatin1Char('0')).arg(mo, 2, 10, QLatin1Char('0')).arg(da, 2, 10, QLatin1Char('0'));
    const QString time = QStringLiteral("%1:%2:%3.%4").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0'))
                             .arg(s, 2, 10, QLatin1Char('0')).arg(ms, 3, 10, QLatin1Char('0'));
    if (t == ftDate)
        return date;
    if (t == ftTime)
        return time;
    return date + QLatin1Char('T') + time;
}

// Reverses DateText and returns false instead of raising, leaving the message to the caller.
// Seconds and milliseconds may be missing, so 14:07 is a valid time, but hours and minutes are
// both needed once there is a time part.
bool ParseDateText(TFieldType t, const QString& s, double& out)
{
    int y = 1899, mo = 12, da = 30, h = 0, mi = 0, sec = 0, ms = 0;
    QString timePart;
    if (t == ftTime) {
        timePart = s;
    } else {
        const QString datePart = s.left(10);
        const QStringList dp = datePart.split(QLatin1Char('-'));
        if (dp.size() != 3)
            return false;
        bool ok1, ok2, ok3;
        y = dp[0].toInt(&ok1);
        mo = dp[1].toInt(&ok2);
        da = dp[2].toInt(&ok3);
        if (!ok1 || !ok2 || !ok3)
            return false;
        // The time starts behind the separator at position 10. A bare date of ten characters has
        // no time part and stays at midnight.
        if (s.size() > 11)
            timePart = s.mid(11);
    }
    if (!timePart.isEmpty()) {
        const QStringList tp = timePart.split(QLatin1Char(':'));
        if (tp.size() < 2)
            return false;
        h = tp[0].toInt();
        mi = tp[1].toInt();
        if (tp.size() > 2) {
            const QStringList sp = tp[2].split(QLatin1Char('.'));
            sec = sp[0].toInt();
            // The fraction is padded on the right to three digits and cut after them: .5 becomes
            // 500 ms, .25 becomes 250 ms and .1234 becomes 123 ms.
            if (sp.size() > 1)
                ms = sp[1].left(3).leftJustified(3, QLatin1Char('0')).toInt();
        }
    }
    TDateTime dd = 0, tt = 0;
    // For ftTime the day part stays 0, so the result is the fraction of a day alone.
    if (t != ftTime && !TryEncodeDate(y, mo, da, dd))
        return false;
    if (!TryEncodeTime(h, mi, sec, ms, tt))
        return false;
    // In a negative date-time the fraction still counts forward within the day, as a magnitude.
    // Day -2 at 06:00 is therefore -2.25, where a plain sum would give -1.75, a time on another
    // day.
    out = dd < 0 ? dd - tt : dd + tt;
    return true;
}

// "-1234.5678": Currency and TBcd values exactly, '.' as the point.
QByteArray DecimalText(const QVariant& c)
{
    // A BCD value arrives as Currency and an FMT BCD value as TBcd. Currency is widened to TBcd
    // first, so neither passes through a double.
    if (c.metaType() == QMetaType::fromType<Currency>())
        return TBcd(c.value<Currency>()).ToString().toLatin1();
    return c.value<TBcd>().Text();
}

// Parses what DecimalText wrote and gives back the canonical type of the field: Currency for
// ftBCD, TBcd otherwise.
QVariant DecimalValue(TFieldType t, const QString& s)
{
    TBcd b;
    // A value that is not finite is refused for ftBCD, which has to become a Currency; for
    // ftFMTBcd it is let through if TBcd can parse it.
    if (!TBcd::TryFromText(s.toLatin1(), b) || (t == ftBCD && !b.IsFinite()))
        DatabaseError(QStringLiteral("Invalid data packet: '%1' is not a number").arg(s));
    if (t == ftBCD)
        return QVariant::fromValue(b.ToCurrency());
    return QVariant::fromValue(b);
}

// Text form of a canonical value in the XML packet.
QString ValueToText(TFieldType t, const QVariant& c)
{
    switch (KindOf(t)) {
    case kText: return c.toString();
    case kInt: return QString::number(c.toLongLong());
    // Seventeen significant digits are enough for any finite double to read back as exactly the
    // same value; fewer would change some of them.
    case kFloat: return QString::number(c.toDouble(), 'g', 17);
    case kDecimal: return QString::fromLatin1(DecimalText(c));
    case kBool: return c.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case kDate: return DateText(t, c.toDouble());
    case kBytes: return QString::fromLatin1(c.toByteArray().toBase64());
    }
    return c.toString();
}

// Reverses ValueToText for the XML reader and also serves ValueOfJson, so both formats refuse the
// same bad numbers and dates. Bad text raises a database error that quotes it.
QVariant TextToValue(TFieldType t, const QString& s)
{
    switch (KindOf(t)) {
    case kText: return s;
    case kInt: {
        bool ok;
        const qlonglong n = s.toLongLong(&ok);
        // Integer types other than ftLargeint and ftLongWord are held as int, so their range is
        // tested before the cast. 3000000000 is refused for ftInteger but accepted for ftLargeint,
        // which keeps 64 bits.
        const bool small = IsIntegerType(t) && t != ftLargeint && t != ftLongWord;
        if (!ok || (small && (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())))
            DatabaseError(QStringLiteral("Invalid data packet: '%1' is not an integer").arg(s));
        return small ? QVariant(int(n)) : QVariant(n);
    }
    case kFloat: {
        bool ok;
        const double d = s.toDouble(&ok);
        if (!ok)
            DatabaseError(QStringLiteral("Invalid data packet: '%1' is not a number").arg(s));
        return d;
    }
    case kDecimal: return DecimalValue(t, s);
    // Only TRUE, in any case, counts as true; all other text reads as false without an error.
    case kBool: return s.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    case kDate: {
        double d;
        if (!ParseDateText(t, s, d))
            DatabaseError(QStringLiteral("Invalid data packet: '%1' is not a date").arg(s));
        return d;
    }
    case kBytes: return QByteArray::fromBase64(s.toLatin1());
    }
    return s;
}

// Characters XML 1.0 cannot carry at all.
bool XmlRepresentable(const QString& s)
{
    for (QChar c : s) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    // Lone surrogates.
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A high surrogate must be followed by a low one, and the pair is then skipped as a unit.
        // A low surrogate met on its own therefore has no partner.
        if (s.at(i).isHighSurrogate()) {
            if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (s.at(i).isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

// Appends s to out in a form that fits inside a double-quoted attribute. Working on UCS-4 code
// points makes a surrogate pair one character, so U+1F600 becomes the single reference &#x1F600;
// and not two invalid halves.
void XmlEscape(QString& out, const QString& s, bool ascii)
{
    const QList<uint> ucs = s.toUcs4();
    for (uint u : ucs) {
        switch (u) {
        case '&': out += QStringLiteral("&amp;"); continue;
        case '<': out += QStringLiteral("&lt;"); continue;
        case '>': out += QStringLiteral("&gt;"); continue;
        case '"': out += QStringLiteral("&quot;"); continue;
        default: break;
        }
        // Tabs and line breaks are written as references because an XML parser turns raw ones in
        // an attribute into spaces, which would alter memo text. With ascii set, everything above
        // the tilde is written as a reference too.
        if (u < 0x20 || (ascii && u > 0x7E)) {
            out += QStringLiteral("&#x") + QString::number(u, 16).toUpper() + QLatin1Char(';');
        } else {
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
        }
    }
}

// Tells whether a field name can serve directly as a row attribute. The test is narrower than XML
// itself: names starting with xml are reserved, and a dot is refused, which keeps a plain name
// from looking like one with the .b64 suffix of WriteXml.
bool IsXmlName(const QString& s)
{
    if (s.isEmpty() || !(s.at(0).isLetter() || s.at(0) == QLatin1Char('_')))
        return false;
    if (s.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')))
            return false;
    return true;
}

// XML and JSON packets carry the options as these words, while the binary packet stores the flags
// as a number. A new option needs a word here and in OptionsFromText, or it is lost in the text
// formats.
QString OptionsText(TIndexOptions o)
{
    QStringList parts;
    if (o.testFlag(ixPrimary)) parts << QStringLiteral("primary");
    if (o.testFlag(ixUnique)) parts << QStringLiteral("unique");
    if (o.testFlag(ixDescending)) parts << QStringLiteral("descending");
    if (o.testFlag(ixCaseInsensitive)) parts << QStringLiteral("caseinsensitive");
    return parts.join(QLatin1Char(' '));
}

// Words are matched exactly, in lower case, and an unknown word is passed over without an error.
TIndexOptions OptionsFromText(const QString& s)
{
    TIndexOptions o;
    for (const QString& p : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("primary")) o |= ixPrimary;
        else if (p == QLatin1String("unique")) o |= ixUnique;
        else if (p == QLatin1String("descending")) o |= ixDescending;
        else if (p == QLatin1String("caseinsensitive")) o |= ixCaseInsensitive;
    }
    return o;
}

// An unknown type name stops the whole load, since without the type the values of that column
// could not be interpreted.
TFieldType TypeFromIdent(const QString& ident)
{
    TFieldType t;
    if (!FieldTypeByIdent(ident, t))
        DatabaseError(QStringLiteral("Invalid data packet: unknown field type '%1'").arg(ident));
    return t;
}

// Compares whole names without regard to case, so Name is not found in a list that holds only
// LastName.
bool ContainsName(const QString& list, const QString& name)
{
    for (const QString& n : SplitFieldNames(list))
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- TIndexDefs

void TIndexDefs::Add(const QString& name, const QString& fields, TIndexOptions options)
{
    // The fields for descending and case-insensitive order stay empty here, so the options apply
    // to the index as a whole. The call to the other overload brings in the check for duplicates.
    TIndexDef d;
    d.Name = name;
    d.Fields = fields;
    d.Options = options;
    Add(d);
}

void TIndexDefs::Add(const TIndexDef& def)
{
    // IndexOf ignores case, so ByName and BYNAME count as the same index. This keeps a lookup by
    // name unambiguous.
    if (IndexOf(def.Name) >= 0)
        DatabaseError(QStringLiteral("Duplicate index name '%1'").arg(def.Name));
    FItems.push_back(def);
}

int TIndexDefs::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The pointer leads into the vector itself: adding or deleting a definition can make it invalid,
// so it should be used at once and not kept.
const TIndexDef* TIndexDefs::Find(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &FItems[size_t(i)];
}

void TIndexDefs::Delete(int index)
{
    // An index outside the list, such as the -1 of a failed IndexOf, is ignored.
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}

// ---------------------------------------------------------------- packet

struct TClientDataSet::TPacket {
    // A packet is parsed completely into this structure before the data set is touched. A reader
    // that raises halfway therefore leaves the current records and definitions as they were.
    std::vector<TFieldDef> Defs;
    std::vector<TIndexDef> Indexes;
    QString IndexName;
    // Each row has one entry per element of Defs, in the same order. An invalid QVariant stands
    // for null, which is different from an empty string.
    std::vector<std::vector<QVariant>> Rows;
};

namespace {

using TPacketRows = std::vector<std::vector<QVariant>>;

// Layout: magic, version, field definitions, index definitions, active index name, row count, then
// the rows. ReadBinary takes the parts in exactly this order and width, so a change here needs a
// new version number and a matching branch there.
QByteArray WriteBinary(const std::vector<TFieldDef>& defs, const TIndexDefs& indexes, const QString& indexName,
                       const TRecordStore& store)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    QDataStream s(&buf);
    // Pins the encoding of strings, byte arrays and doubles, so that a build with a newer Qt
    // writes the same bytes. The reader must set the same version.
    s.setVersion(QDataStream::Qt_6_0);
    s.writeRawData(kMagic, 6);
    s << kBinaryVersion << quint32(defs.size());
    for (const TFieldDef& d : defs)
        s << d.Name << FieldTypeIdent(d.DataType) << qint32(d.Size) << qint32(d.Precision) << d.Required << d.ReadOnly;
    s << quint32(indexes.Count());
    for (const TIndexDef& i : indexes)
        s << i.Name << i.Fields << i.DescFields << i.CaseInsFields << quint32(i.Options.toInt());
    s << indexName << quint32(store.Order.size());
    // Rows are written in the sequence of Order, not by their place in the store, and the count
    // above comes from the same list. A stored row that Order does not name is not saved.
    for (int row : store.Order) {
        for (size_t c = 0; c < defs.size(); ++c) {
            const QVariant v = store.Value(row, int(c));
            // A null is a single 0 byte with nothing after it; any other value is a 1 byte
            // followed by its data.
            if (!v.isValid()) {
                s << quint8(0);
                continue;
            }
            s << quint8(1);
            switch (KindOf(defs[c].DataType)) {
            case kText: s << v.toString(); break;
            // Every integer type takes 64 bits in the packet, so the reader needs no width per
            // type and narrows the value itself.
            case kInt: s << qint64(v.toLongLong()); break;
            case kFloat: case kDate: s << v.toDouble(); break;
            case kDecimal: s << DecimalText(v); break;
            case kBool: s << v.toBool(); break;
            case kBytes: s << v.toByteArray(); break;
            }
        }
    }
    return out;
}

// Appends to the output lists in step with WriteBinary and raises on a wrong magic, an unknown
// version, an unknown type or missing data. Lists filled before an error are left partial, so the
// caller must discard them.
void ReadBinary(const QByteArray& data, std::vector<TFieldDef>& defs, std::vector<TIndexDef>& indexes,
                QString& indexName, TPacketRows& rows)
{
    QDataStream s(data);
    s.setVersion(QDataStream::Qt_6_0);
    char magic[6];
    if (s.readRawData(magic, 6) != 6 || memcmp(magic, kMagic, 6) != 0)
        DatabaseError(QStringLiteral("Invalid data packet"));
    quint32 version = 0, nf = 0;
    s >> version >> nf;
    // Version 1 is still read; it differs in the decimal values, which are handled by their own
    // branch below.
    if (version != kBinaryVersion && version != 1)
        DatabaseError(QStringLiteral("Unsupported data packet version %1").arg(version));
    // The declared count is not relied on by itself: testing the status ends the loop after a
    // failed read, so a huge count in a short packet does not keep adding definitions.
    for (quint32 i = 0; i < nf && s.status() == QDataStream::Ok; ++i) {
        TFieldDef d;
        QString type;
        qint32 size, prec;
        s >> d.Name >> type >> size >> prec >> d.Required >> d.ReadOnly;
        d.DataType = TypeFromIdent(type);
        d.Size = size;
        d.Precision = prec;
        // Field numbers start at 1, while columns in a row start at 0.
        d.FieldNo = int(i) + 1;
        defs.push_back(d);
    }
    quint32 ni = 0;
    s >> ni;
    for (quint32 i = 0; i < ni && s.status() == QDataStream::Ok; ++i) {
        TIndexDef x;
        quint32 opts;
        s >> x.Name >> x.Fields >> x.DescFields >> x.CaseInsFields >> opts;
        x.Options = TIndexOptions::fromInt(int(opts));
        indexes.push_back(x);
    }
    quint32 nr = 0;
    s >> indexName >> nr;
    // Every row holds a presence byte per field: a count the rest cannot hold
    // (or rows without fields) is refused before anything is made.
    if (nr > 0 && (defs.empty() || qint64(nr) * qint64(defs.size()) > s.device()->bytesAvailable()))
        DatabaseError(QStringLiteral("Invalid data packet: %1 rows declared that the packet cannot hold").arg(nr));
    for (quint32 r = 0; r < nr && s.status() == QDataStream::Ok; ++r) {
        std::vector<QVariant> row(defs.size());
        for (size_t c = 0; c < defs.size(); ++c) {
            quint8 present;
            // Each value begins with this byte. A 0 leaves the entry invalid, which means null,
            // and no further bytes may be consumed for it.
            s >> present;
            if (!present)
                continue;
            switch (KindOf(defs[c].DataType)) {
            case kText: { QString v; s >> v; row[c] = v; break; }
            case kInt: {
                qint64 v;
                s >> v;
                const TFieldType t = defs[c].DataType;
                // The variant must have the same type that TextToValue gives for this field type,
                // 64 bits for ftLargeint and ftLongWord and int for the others, so that rows look
                // alike whichever format they came from.
                row[c] = t == ftLargeint || t == ftLongWord ? QVariant(qlonglong(v)) : QVariant(int(v));
                break;
            }
            case kFloat: case kDate: { double v; s >> v; row[c] = v; break; }
            case kDecimal:
                // Version 1 stored decimals as 8-byte doubles and version 2 stores them as text in
                // a byte array. Reading one as the other would also shift every value after it.
                if (version == 1) {
                    double v;
                    s >> v;
                    row[c] = ToCanonical(defs[c].DataType, v);
                } else {
                    QByteArray v;
                    s >> v;
                    row[c] = DecimalValue(defs[c].DataType, QString::fromLatin1(v));
                }
                break;
            case kBool: { bool v; s >> v; row[c] = v; break; }
            case kBytes: { QByteArray v; s >> v; row[c] = v; break; }
            }
        }
        rows.push_back(std::move(row));
    }
    // QDataStream does not raise by itself; a short read only sets the status. Without this last
    // test, values missing at the end would pass as real data.
    if (s.status() != QDataStream::Ok)
        DatabaseError(QStringLiteral("Invalid data packet: the data ends early"));
}

// Builds the whole document as one string. With ascii set, names and values hold only ASCII
// characters, the rest being written as references; otherwise they appear directly, encoded as
// UTF-8.
QByteArray WriteXml(const std::vector<TFieldDef>& defs, const TIndexDefs& indexes, const QString& indexName,
                    const TRecordStore& store, bool ascii)
{
    QString x;
    x += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATAPACKET Version=\"1\">\n<METADATA>\n<FIELDS>\n");
    std::vector<QString> attr(defs.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        const TFieldDef& d = defs[i];
        // A row holds its values as attributes, so each column needs a legal attribute name. The
        // field Total keeps its own name, while Unit Price as the fourth column becomes c3, and
        // rowattr on its FIELD element tells the reader so.
        attr[i] = IsXmlName(d.Name) ? d.Name : QStringLiteral("c%1").arg(i);
        x += QStringLiteral("<FIELD attrname=\"");
        XmlEscape(x, d.Name, ascii);
        x += QStringLiteral("\" fieldtype=\"") + FieldTypeIdent(d.DataType) + QLatin1Char('"');
        if (attr[i] != d.Name)
            x += QStringLiteral(" rowattr=\"") + attr[i] + QLatin1Char('"');
        // Zero sizes, zero precisions and false flags are left out; the reader gets 0 or false for
        // a missing attribute, so nothing is lost.
        if (d.Size)
            x += QStringLiteral(" WIDTH=\"%1\"").arg(d.Size);
        if (d.Precision)
            x += QStringLiteral(" DECIMALS=\"%1\"").arg(d.Precision);
        if (d.Required)
            x += QStringLiteral(" required=\"true\"");
        if (d.ReadOnly)
            x += QStringLiteral(" readonly=\"true\"");
        x += QStringLiteral("/>\n");
    }
    x += QStringLiteral("</FIELDS>\n<INDEXES>\n");
    for (const TIndexDef& i : indexes) {
        x += QStringLiteral("<INDEX name=\"");
        XmlEscape(x, i.Name, ascii);
        x += QStringLiteral("\" fields=\"");
        XmlEscape(x, i.Fields, ascii);
        x += QStringLiteral("\" options=\"") + OptionsText(i.Options) + QStringLiteral("\" descfields=\"");
        XmlEscape(x, i.DescFields, ascii);
        x += QStringLiteral("\" caseinsfields=\"");
        XmlEscape(x, i.CaseInsFields, ascii);
        x += QStringLiteral("\"/>\n");
    }
    x += QStringLiteral("</INDEXES>\n<PARAMS indexname=\"");
    XmlEscape(x, indexName, ascii);
    x += QStringLiteral("\"/>\n</METADATA>\n<ROWDATA>\n");
    for (int row : store.Order) {
        x += QStringLiteral("<ROW");
        for (size_t c = 0; c < defs.size(); ++c) {
            const QVariant v = store.Value(row, int(c));
            // A null is expressed by leaving the attribute out. An empty string still writes the
            // attribute with empty quotes, which keeps the two apart.
            if (!v.isValid())
                continue;
            const QString text = ValueToText(defs[c].DataType, v);
            if (XmlRepresentable(text)) {
                x += QLatin1Char(' ') + attr[c] + QStringLiteral("=\"");
                XmlEscape(x, text, ascii);
            } else {
                // Characters XML cannot hold travel as Base64 of UTF-8.
                x += QLatin1Char(' ') + attr[c] + QStringLiteral(".b64=\"") + QString::fromLatin1(text.toUtf8().toBase64());
            }
            x += QLatin1Char('"');
        }
        x += QStringLiteral("/>\n");
    }
    x += QStringLiteral("</ROWDATA>\n</DATAPACKET>\n");
    return x.toUtf8();
}

// Goes through the start tags in document order and looks only at their names, not at their
// nesting. FIELD elements must come before the ROW elements, because a row is sized and converted
// by the fields read so far.
void ReadXml(const QByteArray& data, std::vector<TFieldDef>& defs, std::vector<TIndexDef>& indexes,
             QString& indexName, TPacketRows& rows)
{
    QXmlStreamReader r(data);
    std::vector<QString> attr;
    bool sawPacket = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const QStringView n = r.name();
        const QXmlStreamAttributes a = r.attributes();
        if (n == QLatin1String("DATAPACKET")) {
            sawPacket = true;
        } else if (n == QLatin1String("FIELD")) {
            TFieldDef d;
            d.Name = a.value(QLatin1String("attrname")).toString();
            d.DataType = TypeFromIdent(a.value(QLatin1String("fieldtype")).toString());
            d.Size = a.value(QLatin1String("WIDTH")).toInt();
            d.Precision = a.value(QLatin1String("DECIMALS")).toInt();
            d.Required = a.value(QLatin1String("required")) == QLatin1String("true");
            d.ReadOnly = a.value(QLatin1String("readonly")) == QLatin1String("true");
            d.FieldNo = int(defs.size()) + 1;
            const QString ra = a.value(QLatin1String("rowattr")).toString();
            // Holds the attribute name for each column, in step with defs. Without rowattr the
            // field name itself is the attribute.
            attr.push_back(ra.isEmpty() ? d.Name : ra);
            defs.push_back(d);
        } else if (n == QLatin1String("INDEX")) {
            TIndexDef x;
            x.Name = a.value(QLatin1String("name")).toString();
            x.Fields = a.value(QLatin1String("fields")).toString();
            x.Options = OptionsFromText(a.value(QLatin1String("options")).toString());
            x.DescFields = a.value(QLatin1String("descfields")).toString();
            x.CaseInsFields = a.value(QLatin1String("caseinsfields")).toString();
            indexes.push_back(x);
        } else if (n == QLatin1String("PARAMS")) {
            indexName = a.value(QLatin1String("indexname")).toString();
        } else if (n == QLatin1String("ROW")) {
            std::vector<QVariant> row(defs.size());
            for (size_t c = 0; c < defs.size(); ++c) {
                // The plain attribute is tried first, then the one with the .b64 suffix. When
                // neither is there, the entry stays invalid and the field is null.
                if (a.hasAttribute(attr[c])) {
                    row[c] = TextToValue(defs[c].DataType, a.value(attr[c]).toString());
                } else {
                    // Undoes the detour of WriteXml: Base64 to UTF-8 bytes, to text, and then the
                    // usual conversion for the field type.
                    const QString b = attr[c] + QStringLiteral(".b64");
                    if (a.hasAttribute(b))
                        row[c] = TextToValue(defs[c].DataType,
                                             QString::fromUtf8(QByteArray::fromBase64(a.value(b).toLatin1())));
                }
            }
            rows.push_back(std::move(row));
        }
    }
    // The parser ends its loop on an error just as at the end of the document, so the error has to
    // be looked for afterwards. Rows read up to that point are given up by the raise.
    if (r.hasError() || !sawPacket)
        DatabaseError(QStringLiteral("Invalid XML data packet: %1").arg(r.hasError() ? r.errorString() : QStringLiteral("no DATAPACKET")));
}

// Chooses a JSON form that ValueOfJson can turn back. Null becomes JSON null; decimals, dates and
// bytes become strings.
QJsonValue JsonOf(TFieldType t, const QVariant& v)
{
    if (!v.isValid())
        return QJsonValue::Null;
    switch (KindOf(t)) {
    case kText: return v.toString();
    case kInt: {
        const qint64 n = v.toLongLong();
        // Beyond 2^53 a JSON number is not exact.
        if (n > (qint64(1) << 53) || n < -(qint64(1) << 53))
            return QString::number(n);
        return double(n);
    }
    case kFloat: return v.toDouble();
    // A JSON number is a double: exact decimals go as text.
    case kDecimal: return QString::fromLatin1(DecimalText(v));
    case kBool: return v.toBool();
    case kDate: return DateText(t, v.toDouble());
    case kBytes: return QString::fromLatin1(v.toByteArray().toBase64());
    }
    return v.toString();
}

// Accepts what JsonOf writes and also plain numbers for integer and decimal fields. Null, or a
// value that is not there, gives an invalid variant and so a null field.
QVariant ValueOfJson(TFieldType t, const QJsonValue& j)
{
    if (j.isNull() || j.isUndefined())
        return QVariant();
    switch (KindOf(t)) {
    case kInt:
        if (j.isString())
            return TextToValue(t, j.toString());
        {
            // Through the text path: a fraction or a value beyond the field's range is refused, never cast.
            const double d = j.toDouble();
            // The magnitude is tested before the cast, since casting a double beyond the 64-bit
            // range is undefined; 9.2e18 lies just below 2^63. 42.0 becomes the text 42 and
            // passes, whereas 2.5 stays 2.5 and TextToValue refuses it.
            const bool whole = std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18;
            return TextToValue(t, whole ? QString::number(qlonglong(d)) : QString::number(d, 'g', 17));
        }
    case kFloat: return j.toDouble();
    case kDecimal:
        // A decimal given as a JSON number has already been a double by now and is converted from
        // that. Only the string form keeps all its digits.
        if (j.isDouble())
            return ToCanonical(t, j.toDouble());
        return TextToValue(t, j.toString());
    case kBool: return j.toBool();
    default: return TextToValue(t, j.toString());
    }
}

// Each row is an array without names, whose positions match the fields array. Reordering one
// without the other would put values into the wrong columns.
QByteArray WriteJson(const std::vector<TFieldDef>& defs, const TIndexDefs& indexes, const QString& indexName,
                     const TRecordStore& store)
{
    QJsonObject root;
    QJsonArray fields;
    for (const TFieldDef& d : defs) {
        QJsonObject f;
        f[QStringLiteral("name")] = d.Name;
        f[QStringLiteral("type")] = FieldTypeIdent(d.DataType);
        // Zero and false members are omitted, and ReadJson gets the same values back as defaults.
        if (d.Size) f[QStringLiteral("size")] = d.Size;
        if (d.Precision) f[QStringLiteral("precision")] = d.Precision;
        if (d.Required) f[QStringLiteral("required")] = true;
        if (d.ReadOnly) f[QStringLiteral("readonly")] = true;
        fields.append(f);
    }
    QJsonArray idx;
    for (const TIndexDef& i : indexes) {
        QJsonObject o;
        o[QStringLiteral("name")] = i.Name;
        o[QStringLiteral("fields")] = i.Fields;
        o[QStringLiteral("options")] = OptionsText(i.Options);
        o[QStringLiteral("descfields")] = i.DescFields;
        o[QStringLiteral("caseinsfields")] = i.CaseInsFields;
        idx.append(o);
    }
    QJsonArray rows;
    for (int row : store.Order) {
        QJsonArray r;
        // Nulls are appended as JSON null and not skipped, because a missing element would move
        // all later values one column to the left.
        for (size_t c = 0; c < defs.size(); ++c)
            r.append(JsonOf(defs[c].DataType, store.Value(row, int(c))));
        rows.append(r);
    }
    // ReadJson recognises a packet by the presence of this key; it does not look at the number.
    root[QStringLiteral("datapacket")] = 1;
    root[QStringLiteral("fields")] = fields;
    root[QStringLiteral("indexes")] = idx;
    root[QStringLiteral("indexname")] = indexName;
    root[QStringLiteral("rows")] = rows;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Raises when the text is not JSON, is not an object or lacks the datapacket key. Lists that are
// missing read as empty, so a packet without fields gets through here and is refused in
// ApplyPacket.
void ReadJson(const QByteArray& data, std::vector<TFieldDef>& defs, std::vector<TIndexDef>& indexes,
              QString& indexName, TPacketRows& rows)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &err);
    if (doc.isNull() || !doc.isObject() || !doc.object().contains(QStringLiteral("datapacket")))
        DatabaseError(QStringLiteral("Invalid JSON data packet: %1").arg(err.error ? err.errorString() : QStringLiteral("no data packet")));
    const QJsonObject root = doc.object();
    for (const QJsonValue& fv : root.value(QStringLiteral("fields")).toArray()) {
        const QJsonObject f = fv.toObject();
        TFieldDef d;
        d.Name = f.value(QStringLiteral("name")).toString();
        d.DataType = TypeFromIdent(f.value(QStringLiteral("type")).toString());
        d.Size = f.value(QStringLiteral("size")).toInt();
        d.Precision = f.value(QStringLiteral("precision")).toInt();
        d.Required = f.value(QStringLiteral("required")).toBool();
        d.ReadOnly = f.value(QStringLiteral("readonly")).toBool();
        d.FieldNo = int(defs.size()) + 1;
        defs.push_back(d);
    }
    for (const QJsonValue& iv : root.value(QStringLiteral("indexes")).toArray()) {
        const QJsonObject o = iv.toObject();
        TIndexDef x;
        x.Name = o.value(QStringLiteral("name")).toString();
        x.Fields = o.value(QStringLiteral("fields")).toString();
        x.Options = OptionsFromText(o.value(QStringLiteral("options")).toString());
        x.DescFields = o.value(QStringLiteral("descfields")).toString();
        x.CaseInsFields = o.value(QStringLiteral("caseinsfields")).toString();
        indexes.push_back(x);
    }
    indexName = root.value(QStringLiteral("indexname")).toString();
    for (const QJsonValue& rv : root.value(QStringLiteral("rows")).toArray()) {
        const QJsonArray a = rv.toArray();
        std::vector<QVariant> row(defs.size());
        // A row shorter than the field list leaves the remaining fields null, and surplus elements
        // are ignored.
        for (size_t c = 0; c < defs.size() && c < size_t(a.size()); ++c)
            try {
                // The conversion does not know which column it works for, so the error is raised
                // again with the field name added.
                row[c] = ValueOfJson(defs[c].DataType, a.at(qsizetype(c)));
            } catch (const EDatabaseError& e) {
                DatabaseError(e.Message() + QStringLiteral(" (field '%1')").arg(defs[c].Name));
            }
        rows.push_back(std::move(row));
    }
}

}  // namespace

// ---------------------------------------------------------------- TClientDataSet

TClientDataSet::TClientDataSet(QObject* owner) : TDataSet(owner) {}

// The call has to be made in this destructor: once the base destructor runs, virtual calls no
// longer reach the overrides of this class.
TClientDataSet::~TClientDataSet() { CloseForDestroy(); }

// Starts a new, empty set of records and opens it. The structure comes from the field definitions
// or, when there are none, from the data fields that already exist. Records from an earlier
// creation are dropped.
void TClientDataSet::CreateDataSet()
{
    CheckInactive();
    std::vector<TFieldDef> defs(FieldDefs().begin(), FieldDefs().end());
    if (defs.empty()) {
        for (TField* f : Fields()) {
            // Only data fields have a column in the store; fields of other kinds get no
            // definition.
            if (f->FieldKind() != fkData)
                continue;
            TFieldDef d;
            d.Name = f->FieldName();
            d.DataType = f->DataType();
            d.Size = f->Size();
            d.Required = f->Required();
            if (auto* b = dynamic_cast<TBCDField*>(f))
                d.Precision = b->Precision();
            d.FieldNo = int(defs.size()) + 1;
            defs.push_back(d);
        }
        // Definitions derived from fields are copied back to FieldDefs, because CheckUnique finds
        // columns through FieldDefs and values through FStructure, and both must have the same
        // order.
        for (const TFieldDef& d : defs) {
            FieldDefs().Add(d.Name, d.DataType, d.Size, d.Required);
            FieldDefs()[FieldDefs().Count() - 1].Precision = d.Precision;
        }
    }
    if (defs.empty())
        DatabaseError(QStringLiteral("Cannot create a dataset without field definitions"), this);
    FStructure = defs;
    Store().Reset(int(defs.size()));
    FAutoIncNext.clear();
    // Must be set before Open, so that InternalOpen takes over the structure and store prepared
    // here.
    FCreated = true;
    Open();
}

// Removes the records but keeps the structure and the indexes, and the data set stays open. A
// pending edit is cancelled first, before the row it may belong to goes away.
void TClientDataSet::EmptyDataSet()
{
    CheckActive();
    Cancel();
    Store().Reset(int(FStructure.size()));
    // With the counters cleared and no rows left, automatic numbers start again at 1.
    FAutoIncNext.clear();
    StoreChanged();
    DataEvent(deDataSetChange);
}

// With FCreated set, the stored rows are kept and only the definitions are brought back in line.
// Otherwise an empty store is made from the field definitions, or from the data fields when there
// are no definitions; with neither there is nothing to open and it raises.
void TClientDataSet::InternalOpen()
{
    if (!FCreated) {
        // A data set with definitions but no records yet starts empty.
        if (FieldDefs().Count() == 0) {
            bool hasData = false;
            for (TField* f : Fields())
                hasData = hasData || f->FieldKind() == fkData;
            if (!hasData)
                DatabaseError(QStringLiteral("Missing data provider or data packet"), this);
            for (TField* f : Fields()) {
                if (f->FieldKind() != fkData)
                    continue;
                FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
            }
        }
        FStructure.assign(FieldDefs().begin(), FieldDefs().end());
        Store().Reset(int(FStructure.size()));
        FAutoIncNext.clear();
        FCreated = true;
    } else {
        // The rows were laid out by FStructure, so it overrides whatever was done to FieldDefs
        // while the data set was closed.
        FieldDefs().Clear();
        for (const TFieldDef& d : FStructure) {
            TFieldDef& nd = FieldDefs().AddFieldDef();
            nd = d;
            nd.FieldNo = FieldDefs().Count();
        }
    }
    // FIndexName may name an index that has since gone. Raising at this point is clearer than
    // failing later while sorting.
    if (!FIndexName.isEmpty() && FIndexDefs.IndexOf(FIndexName) < 0)
        DatabaseError(QStringLiteral("Index '%1' not found").arg(FIndexName), this);
    FRangeDirty = true;
    // The range is in force only with an open master and at least one master field. Without these,
    // all records are shown.
    SetRangeActive(MasterDataSet() && MasterDataSet()->Active() && !MasterFields().trimmed().isEmpty());
}

// Fills in automatic numbers, then checks the unique indexes, then moves the counters on. The
// order matters: the check has to see the final values, and a record it refuses must not use up a
// number.
void TClientDataSet::InternalPost(TPostRecord& rec)
{
    // FAutoIncNext has one counter per column, and 0 means not worked out yet. Clearing the vector
    // anywhere therefore forces a new count at the next post.
    FAutoIncNext.resize(FStructure.size(), 0);
    for (size_t c = 0; c < FStructure.size() && c < rec.Values.size(); ++c) {
        if (FStructure[c].DataType != ftAutoInc)
            continue;
        int& next = FAutoIncNext[c];
        // The first use looks through the existing rows for the highest number: 3 and 7 give 8,
        // and no rows give 1. Later posts use the counter without a scan.
        if (next == 0) {
            next = 1;
            for (int row : Store().Order) {
                const QVariant v = Store().Value(row, int(c));
                if (v.isValid())
                    next = std::max(next, v.toInt() + 1);
            }
        }
        // A number supplied by the caller is kept. If it is 20 and the counter stood at 8, the
        // loop at the end moves the counter to 21.
        if (!rec.Values[c].isValid()) {
            rec.Values[c] = next;
            rec.Assigned[c] = 1;
        }
    }
    CheckUnique(rec);
    // Numbers are used up only by records that were posted.
    for (size_t c = 0; c < FStructure.size() && c < rec.Values.size(); ++c)
        if (FStructure[c].DataType == ftAutoInc && rec.Values[c].isValid())
            FAutoIncNext[c] = std::max(FAutoIncNext[c], rec.Values[c].toInt() + 1);
}

// Nothing needs undoing here. A counter that was already worked out is not lowered, so the number
// of a deleted record is not handed out again while that counter lasts.
void TClientDataSet::InternalDelete(TPostRecord&) {}

// Compares the record with every other one for each unique or primary index, so the cost of a post
// grows with the number of records. Raises on the first match in all index fields.
void TClientDataSet::CheckUnique(const TPostRecord& rec) const
{
    for (const TIndexDef& idx : FIndexDefs) {
        if (!(idx.Options & (ixUnique | ixPrimary)))
            continue;
        std::vector<int> cols;
        std::vector<bool> ci;
        for (const QString& n : SplitFieldNames(idx.Fields)) {
            const int c = FieldDefs().IndexOf(n);
            if (c < 0)
                DatabaseError(QStringLiteral("Field '%1' not found").arg(n), this);
            cols.push_back(c);
            ci.push_back(idx.Options.testFlag(ixCaseInsensitive) || ContainsName(idx.CaseInsFields, n));
        }
        for (int row : Store().Order) {
            // An edited record is already in the store and would otherwise collide with its own
            // old values.
            if (row == rec.Row)
                continue;
            bool same = true;
            // Stops at the first field that differs; a violation needs equality in all of them.
            for (size_t k = 0; k < cols.size() && same; ++k)
                same = CompareValues(FStructure[size_t(cols[k])].DataType, Store().Value(row, cols[k]),
                                     rec.Values[size_t(cols[k])], ci[k]) == 0;
            if (same)
                DatabaseError(QStringLiteral("Key violation."), this);
        }
    }
}

void TClientDataSet::GetSortKeys(std::vector<TSortKey>& keys) const
{
    // Field names set directly take precedence over a named index, and the base class deals with
    // those, as it does when neither is set.
    if (!IndexFieldNames().isEmpty() || FIndexName.isEmpty()) {
        TDataSet::GetSortKeys(keys);
        return;
    }
    const TIndexDef* idx = FIndexDefs.Find(FIndexName);
    if (!idx)
        DatabaseError(QStringLiteral("Index '%1' not found").arg(FIndexName), this);
    for (const QString& n : SplitFieldNames(idx->Fields)) {
        TSortKey k;
        k.Field = FieldByName(n);
        // The descending option covers the whole index only when no fields are listed separately.
        // For an index on City and Name with Name as its descending field, City sorts upwards and
        // Name downwards, even if the option is set. Case is handled in the same way.
        k.Descending = idx->Options.testFlag(ixDescending) && idx->DescFields.isEmpty();
        k.Descending = k.Descending || ContainsName(idx->DescFields, n);
        k.CaseInsensitive = (idx->Options.testFlag(ixCaseInsensitive) && idx->CaseInsFields.isEmpty()) ||
                            ContainsName(idx->CaseInsFields, n);
        keys.push_back(k);
    }
}

// Only registers the definition: the order does not change until SetIndexName selects it. Field
// names are not checked here but when the index is used; a name already taken raises.
void TClientDataSet::AddIndex(const QString& name, const QString& fields, TIndexOptions options,
                              const QString& descFields, const QString& caseInsFields)
{
    TIndexDef d;
    d.Name = name;
    d.Fields = fields;
    d.Options = options;
    d.DescFields = descFields;
    d.CaseInsFields = caseInsFields;
    FIndexDefs.Add(d);
}

void TClientDataSet::DeleteIndex(const QString& name)
{
    const int i = FIndexDefs.IndexOf(name);
    if (i < 0)
        DatabaseError(QStringLiteral("Index '%1' not found").arg(name), this);
    // An index in use is deselected before it is deleted, so FIndexName never points at a
    // definition that is gone when the sort keys are asked for.
    if (FIndexName.compare(name, Qt::CaseInsensitive) == 0)
        SetIndexName(QString());
    FIndexDefs.Delete(i);
}

// An empty name switches the index off. An unknown name raises before anything has changed.
void TClientDataSet::SetIndexName(const QString& name)
{
    if (!name.isEmpty() && FIndexDefs.IndexOf(name) < 0)
        DatabaseError(QStringLiteral("Index '%1' not found").arg(name), this);
    // Has to come before the new name is set: if it raises, the old index stays in force.
    if (Active())
        CheckBrowseMode();
    FIndexName = name;
    // Field names left in place would win over the new index in GetSortKeys, so they are cleared,
    // and that also rebuilds the order. Only when there were none is a separate Resync needed.
    if (!IndexFieldNames().isEmpty())
        SetIndexFieldNames(QString());   // rebuilds
    else if (Active())
        Resync();
}

// Gives the fields that are matched by position with the master fields: the first with the first,
// and so on. They come from IndexFieldNames if set, otherwise from the selected index; with
// neither the list is empty.
std::vector<TField*> TClientDataSet::DetailFields() const
{
    std::vector<TField*> out;
    QString names = IndexFieldNames();
    QStringList list;
    if (!names.isEmpty()) {
        std::vector<TSortKey> keys;
        TDataSet::GetSortKeys(keys);
        for (const TSortKey& k : keys)
            out.push_back(k.Field);
        return out;
    }
    if (const TIndexDef* idx = FIndexDefs.Find(FIndexName))
        for (const QString& n : SplitFieldNames(idx->Fields))
            out.push_back(FieldByName(n));
    return out;
}

// Decides whether the current record belongs to the master's current record. The master values are
// converted once and kept in FRangeValues until FRangeDirty is set again, since this runs for one
// record after another.
bool TClientDataSet::InternalRecordInRange() const
{
    if (MasterFields().trimmed().isEmpty())
        return true;
    const std::vector<TField*> detail = DetailFields();
    if (FRangeDirty) {
        FRangeDirty = false;
        FRangeEmpty = false;
        FRangeValues.clear();
        const std::vector<TField*> master = MasterFieldList();
        if (detail.size() < master.size())
            DatabaseError(QStringLiteral("The detail needs index fields for the master fields"), this);
        for (size_t i = 0; i < master.size(); ++i) {
            QVariant mv;
            try {
                // Master values are brought to the type of the detail field, so an integer key can
                // match a decimal one. Dates are taken as date-time values rather than through the
                // variant.
                mv = master[i]->IsNull() ? QVariant()
                                         : (IsDateTimeType(master[i]->DataType())
                                                ? ToCanonical(detail[i]->DataType(), QVariant(master[i]->AsDateTime()), detail[i])
                                                : ToCanonical(detail[i]->DataType(), master[i]->AsVariant(), detail[i]));
            } catch (const Exception&) {
                // A master value that cannot be converted to the detail type is treated like null:
                // no detail record matches, and browsing the master goes on without an error.
                mv = QVariant();
            }
            // A null master value matches no detail record.
            FRangeEmpty = FRangeEmpty || !mv.isValid();
            FRangeValues << mv;
        }
    }
    if (FRangeEmpty)
        return false;
    // Only as many detail fields are compared as there are master values. With an index on CustNo
    // and OrderNo and the single master field CustNo, OrderNo affects the order but not the range.
    for (int i = 0; i < FRangeValues.size(); ++i) {
        const TField* f = detail[size_t(i)];
        if (f->IsNull())
            return false;
        const QVariant dv = IsDateTimeType(f->DataType()) ? QVariant(f->AsDateTime())
                                                          : ToCanonical(f->DataType(), f->AsVariant(), f);
        if (!SameValue(f->DataType(), dv, FRangeValues[i], false, false))
            return false;
    }
    return true;
}

// Drops the cached master values and has the records chosen again. The mark is set even when this
// data set is closed, and the range state is settled before StoreChanged, so that the new
// selection uses the new values.
void TClientDataSet::MasterChanged()
{
    FRangeDirty = true;
    if (!Active())
        return;
    CheckBrowseMode();
    SetRangeActive(MasterDataSet() && MasterDataSet()->Active() && !MasterFields().trimmed().isEmpty());
    StoreChanged();
    DataEvent(deDataSetChange);
}

// ---- packets

QByteArray TClientDataSet::Packet(TDataPacketFormat format) const
{
    // The packet is made from the store and not through the cursor, so it can be written while the
    // data set is closed, as long as a structure was created or loaded once.
    if (!FCreated)
        DatabaseError(QStringLiteral("Missing data provider or data packet"), this);
    switch (format) {
    case dfBinary: return WriteBinary(FStructure, FIndexDefs, FIndexName, Store());
    case dfXML: return WriteXml(FStructure, FIndexDefs, FIndexName, Store(), true);
    case dfXMLUTF8: return WriteXml(FStructure, FIndexDefs, FIndexName, Store(), false);
    case dfJSON: return WriteJson(FStructure, FIndexDefs, FIndexName, Store());
    }
    return QByteArray();
}

QByteArray TClientDataSet::Data() const { return Packet(dfBinary); }

QString TClientDataSet::XMLData() const { return QString::fromUtf8(Packet(dfXMLUTF8)); }

// SetData looks at the content, so a JSON packet passed as text is accepted here as well.
void TClientDataSet::SetXMLData(const QString& xml) { SetData(xml.toUtf8()); }

// The binary mark is tested on the untouched bytes, while the text formats are recognised by their
// first character after white space. The data set itself is not changed until ApplyPacket.
void TClientDataSet::SetData(const QByteArray& packet)
{
    TPacket p;
    if (packet.startsWith(kMagic)) {
        ReadBinary(packet, p.Defs, p.Indexes, p.IndexName, p.Rows);
    } else {
        const QByteArray t = packet.trimmed();
        if (t.startsWith('<'))
            ReadXml(packet, p.Defs, p.Indexes, p.IndexName, p.Rows);
        else if (t.startsWith('{'))
            ReadJson(packet, p.Defs, p.Indexes, p.IndexName, p.Rows);
        else
            DatabaseError(QStringLiteral("Unknown data packet format"), this);
    }
    ApplyPacket(p);
}

// Replaces definitions, indexes and rows with those of the packet and opens the data set. The rows
// are moved out of p, which should not be used afterwards.
void TClientDataSet::ApplyPacket(TPacket& p)
{
    if (p.Defs.empty())
        DatabaseError(QStringLiteral("Invalid data packet: no fields"), this);
    Close();
    FieldDefs().Clear();
    for (const TFieldDef& d : p.Defs) {
        TFieldDef& nd = FieldDefs().AddFieldDef();
        nd = d;
        // Numbers are assigned anew from the position, since columns in the rows are found by
        // position.
        nd.FieldNo = FieldDefs().Count();
    }
    FIndexDefs.Clear();
    for (const TIndexDef& i : p.Indexes)
        FIndexDefs.Add(i);
    // InternalOpen raises on an unknown index, so a name without a definition in the packet is
    // dropped and the records load without that index.
    FIndexName = FIndexDefs.IndexOf(p.IndexName) >= 0 ? p.IndexName : QString();
    FStructure = p.Defs;
    Store().Reset(int(FStructure.size()));
    FAutoIncNext.clear();
    // AddRow only stores the values and returns the row's number; the record becomes part of the
    // data set by being listed in Order.
    for (auto& row : p.Rows)
        Store().Order.push_back(Store().AddRow(std::move(row)));
    FCreated = true;
    Open();
}

void TClientDataSet::SaveToStream(QIODevice* device, TDataPacketFormat format) const
{
    if (!device)
        return;
    const QByteArray bytes = Packet(format);
    // A write that takes fewer bytes than the packet has counts as a failure, because a cut packet
    // cannot be loaded again.
    if (device->write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Cannot write the data packet: %1").arg(device->errorString()));
}

void TClientDataSet::LoadFromStream(QIODevice* device)
{
    if (!device)
        return;
    // Reads from the device's present position to its end, so the packet must be the last thing in
    // the stream.
    SetData(device->readAll());
}

void TClientDataSet::SaveToFile(const QString& fileName) const
{
    // The extension matters only for saving: xml and json in any case select those formats, and
    // everything else is binary. Loading goes by the content.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    SaveToFile(fileName, ext == QLatin1String("xml") ? dfXMLUTF8 : (ext == QLatin1String("json") ? dfJSON : dfBinary));
}

void TClientDataSet::SaveToFile(const QString& fileName, TDataPacketFormat format) const
{
    // The packet is built before the file is opened, since opening empties it. If there is nothing
    // to save, the error comes while an existing file is still intact.
    const QByteArray bytes = Packet(format);
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\": %2").arg(fileName, f.errorString()));
    if (f.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\": %2").arg(fileName, f.errorString()));
}

void TClientDataSet::LoadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\": %2").arg(fileName, f.errorString()));
    // The size limit is enforced while reading, before any parsing starts.
    SetData(ReadAllWithin(f, MaxPacketFileSize));
}

// ---- copies

void TClientDataSet::CopyStructure(TDataSet* source)
{
    if (!source)
        return;
    Close();
    FieldDefs().Clear();
    // The old rows no longer fit the new definitions. With this flag off, the next Open builds a
    // new structure and an empty store.
    FCreated = false;
    // The fields of the source are preferred, with those that are not data left out. Its
    // definitions are used only if it has no fields, as can be the case before it is opened.
    if (source->FieldCount() > 0) {
        for (TField* f : source->Fields()) {
            if (f->FieldKind() != fkData)
                continue;
            FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
            TFieldDef& d = FieldDefs()[FieldDefs().Count() - 1];
            if (auto* b = dynamic_cast<TBCDField*>(f))
                d.Precision = b->Precision();
        }
    } else {
        for (const TFieldDef& sd : source->FieldDefs()) {
            TFieldDef& d = FieldDefs().AddFieldDef();
            d = sd;
            d.FieldNo = FieldDefs().Count();
        }
    }
}

// Tries to share the rows of a source with identical columns and otherwise copies them one by one,
// matching columns by name. With copyStructure this data set is first recreated after the source;
// without it, it must already be open.
void TClientDataSet::CopyDataSet(TDataSet* source, bool copyStructure)
{
    if (!source)
        return;
    if (!source->Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"), source);
    if (copyStructure) {
        CopyStructure(source);
        CreateDataSet();
    }
    CheckActive();
    CheckBrowseMode();
    std::vector<TField*> from(FStructure.size(), nullptr);
    // One source field per own column; a column that the source lacks stays a null pointer here
    // and null in every copied row.
    for (size_t c = 0; c < FStructure.size(); ++c)
        from[c] = source->FindField(FStructure[c].Name);
    // The same data columns in the same order and kinds: the rows need no
    // copy when the source's store can be shared as it is.
    bool sameColumns = source->FieldDefs().Count() == int(FStructure.size());
    for (size_t c = 0; sameColumns && c < FStructure.size(); ++c) {
        const TField* f = from[c];
        const TField* own = FindField(FStructure[c].Name);
        // Shared rows are read by position, so each column must have the same number and type in
        // the source's field, in the source's definitions and in this data set's own field, if it
        // has one. Names alone are not enough: the same two fields in swapped order must be
        // copied.
        sameColumns = f && f->FieldKind() == fkData && f->FieldNo() == int(c) + 1
                      && f->DataType() == FStructure[c].DataType
                      && source->FieldDefs()[int(c)].DataType == FStructure[c].DataType
                      && (!own || (own->FieldNo() == int(c) + 1 && own->DataType() == FStructure[c].DataType));
    }
    // ShareRows can still decline, in which case the row-by-row copy below does the work.
    if (sameColumns && dbintern::TDataSetData::ShareRows(this, source)) {
        FAutoIncNext.clear();
        StoreChanged();
        DataEvent(deDataSetChange);
        return;
    }
    const TDisableControls disabled(source);
    // Declared after the object that disables the controls and so destroyed before it: the source
    // returns to its old position while its controls are still disabled. This also happens when
    // the copy raises.
    TRestoreGuard restore([source, bm = source->GetBookmark()] {
        try {
            if (source->BookmarkValid(bm))
                source->GotoBookmark(bm);
        } catch (...) {
            // A lost position is left: the copy itself succeeded.
        }
    });
    source->First();
    while (!source->Eof()) {
        std::vector<QVariant> row(FStructure.size());
        for (size_t c = 0; c < FStructure.size(); ++c) {
            const TField* f = from[c];
            if (!f || f->IsNull())
                continue;
            const TFieldType t = FStructure[c].DataType;
            // Date values go to date and numeric columns as a date-time number, and to all other
            // columns as text, so that a text column receives a readable date.
            if (IsDateTimeType(f->DataType()))
                row[c] = ToCanonical(t, IsDateTimeType(t) || IsNumericType(t) ? QVariant(f->AsDateTime())
                                                                               : QVariant(f->AsString()));
            else if (f->IsBlob() && KindOf(t) == kBytes)
                row[c] = f->AsBytes();
            else
                row[c] = ToCanonical(t, f->AsVariant());
        }
        Store().Order.push_back(Store().AddRow(std::move(row)));
        source->Next();
    }
    // Clearing the counters makes the next post look through the copied rows, so new automatic
    // numbers follow the highest one that came with them.
    FAutoIncNext.clear();
    StoreChanged();
    DataEvent(deDataSetChange);
}
