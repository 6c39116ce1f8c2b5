/*
 * Converts a DataSet element into the structure and rows of a client data set. The Meta element
 * gives the field definitions, then each Record is appended with its texts converted by field
 * type. Both steps fill a temporary set, and the target takes over its data only after everything
 * has been read. Broken structure, counts or values end in exceptions, not in partly loaded
 * targets.
 */
#include "communication/attachments/xmldataset.h"

#include "base/kxcrypttools.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "ui/kxnativexmltools.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

namespace xmldataset {

namespace {

// Names match without regard to case, so "field" also fits "Field"; text and comment nodes never
// match.
bool SameName(pugi::xml_node n, const char* Name)
{
    return n.type() == pugi::node_element && QString::fromUtf8(n.name()).compare(QLatin1String(Name), Qt::CaseInsensitive) == 0;
}

// The first element of that name anywhere below Node, depth first.
pugi::xml_node FindBelow(pugi::xml_node Node, const char* Name)
{
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
        if (SameName(c, Name))
            return c;
        // The search goes below c before it looks at c's next sibling, so a nested match in an
        // earlier branch wins over a later direct child.
        if (pugi::xml_node d = FindBelow(c, Name))
            return d;
    }
    return {};
}

pugi::xml_node RequiredBelow(pugi::xml_node Node, const char* Name)
{
    pugi::xml_node n = FindBelow(Node, Name);
    // Raises the missing-tag error for a null node, so callers can use the result unchecked.
    kxnativexmltools::CheckXMLNodeAssigned(n, QLatin1String(Name));
    return n;
}

// Takes direct children only, in document order; elements of the same name deeper down are left
// out.
QList<pugi::xml_node> Children(pugi::xml_node Node, const char* Name)
{
    QList<pugi::xml_node> out;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (SameName(c, Name))
            out.append(c);
    return out;
}

QString Attr(pugi::xml_node n, const char* Name)
{
    return QString::fromUtf8(n.attribute(Name).value());
}

int IntAttr(pugi::xml_node n, const char* Name, int Default)
{
    const pugi::xml_attribute a = n.attribute(Name);
    // The default stands in only for a missing attribute; one that is present but empty still goes
    // through StrToInt.
    return a ? StrToInt(QString::fromUtf8(a.value())) : Default;
}

void SetFieldValue(TField* f, const QString& Value)
{
    switch (XMLMezoErtekTipus(f->DataType())) {
    case xeSzoveg:
    case xeEgesz:
        f->SetAsString(Value);
        break;
    case xeLogikai:
        // Only the exact text "1" is true; any other text, "true" included, is stored as false.
        f->SetAsBoolean(Value == QLatin1String("1"));
        break;
    case xeValos: {
        QString t = Value;
        // The XML has a decimal point while StrToFloat expects the workstation's separator: with a
        // comma set, "1.5" becomes "1,5" first.
        t.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
        f->SetAsFloat(StrToFloat(t));
        break;
    }
    case xeDatum:
        // Drops the time: "2021-03-05 10:20:30" is stored as 2021-03-05.
        f->SetAsDateTime(DateOf(ISOStrToDateTime(Value)));
        break;
    case xeIdo:
        f->SetAsDateTime(TimeOf(ISOStrToDateTime(Value)));
        break;
    case xeDatumIdo:
        f->SetAsDateTime(ISOStrToDateTime(Value));
        break;
    case xeBlob: {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        kxcrypttools::HexToStream(Value, buf);
        f->SetAsBytes(buf.data());
        break;
    }
    case xeIsmeretlen:
        // Reached only when a record gives a value for such a field; the definition alone does not
        // raise here.
        throw Exception(QStringLiteral("Invalid Field Type!"));
    }
}

}  // namespace

TXMLMezoErtekTipus XMLMezoErtekTipus(TFieldType Tipus)
{
    switch (Tipus) {
    case ftString: case ftMemo: case ftFixedChar: case ftWideString:
        return xeSzoveg;
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint:
        return xeEgesz;
    case ftBoolean:
        return xeLogikai;
    case ftFloat: case ftCurrency:
        return xeValos;
    case ftDate:
        return xeDatum;
    case ftTime:
        return xeIdo;
    case ftDateTime: case ftTimeStamp:
        return xeDatumIdo;
    case ftBlob: case ftGraphic:
        return xeBlob;
    default:
        return xeIsmeretlen;
    }
}

TDateTime ISOStrToDateTime(const QString& Text)
{
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the milliseconds, 8 the offset's sign and 9
    // to 11 its hours, minutes and seconds. An offset may follow a date that has no time.
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?: (\d{2}):(\d{2}):(\d{2})(?:\.(\d{3}))?)?(?:([+-])(\d{2})(?::(\d{2})(?::(\d{2}))?)?)?$)"));
    const QString t = Text.trimmed();
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) {
        // Name the first part that does not fit.
        static const QRegularExpression datePart(QStringLiteral(R"(^\d{4}-\d{2}-\d{2})"));
        static const QRegularExpression timePart(QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"));
        static const QRegularExpression msecPart(QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3})"));
        if (!datePart.match(t).hasMatch())
            throw EConvertError(QStringLiteral("Invalid date part!"));
        // Position 10 is just after the date and 19 just after the seconds. "2021-03-05 10:2"
        // therefore fails here, and "2021-03-05 10:20:30.12" fails at the milliseconds.
        if (t.size() > 10 && t.at(10) == QLatin1Char(' ') && !timePart.match(t).hasMatch())
            throw EConvertError(QStringLiteral("Invalid time part!"));
        if (t.size() > 19 && t.at(19) == QLatin1Char('.') && !msecPart.match(t).hasMatch())
            throw EConvertError(QStringLiteral("Invalid msec part!"));
        throw EConvertError(QStringLiteral("Invalid/unknown part of the datetime value!"));
    }
    // Groups left out count as 0, so a date alone means midnight.
    const auto num = [&](int i) { return m.capturedView(i).isEmpty() ? 0 : m.capturedView(i).toInt(); };
    const QDate d(num(1), num(2), num(3));
    // The pattern checks only digits; a day such as 2021-02-30 fits it and is refused here.
    if (!d.isValid())
        throw EConvertError(QStringLiteral("Invalid date part!"));
    const QTime tm(num(4), num(5), num(6), num(7));
    if (!tm.isValid())
        throw EConvertError(QStringLiteral("Invalid time part!"));
    // Without an offset the text is already local clock time and is not shifted.
    if (m.capturedView(8).isEmpty())
        return QDateTimeToDateTime(QDateTime(d, tm));
    // The offset fixes the instant; the local clock at that instant follows
    // the zone's own rules (summer time included).
    int offset = num(9) * 3600 + num(10) * 60 + num(11);
    // The sign covers the whole offset: "-01:30" is 3600 + 1800 = 5400, then -5400 seconds.
    if (m.capturedView(8) == QLatin1String("-"))
        offset = -offset;
    // "2021-07-01 12:00:00+02:00" has an offset of 7200 seconds, so it is 10:00 UTC; a workstation
    // one hour ahead of UTC gets 11:00.
    const QDateTime utc(d, tm, QTimeZone(offset));
    return QDateTimeToDateTime(utc.toTimeZone(QTimeZone::systemTimeZone()));
}

void XMLDataSetMetaBetoltes(pugi::xml_node DataSet, TClientDataSet* CDS)
{
    CDS->Close();
    // Old definitions have to go first, or CreateDataSet would build them along with those from
    // Meta.
    CDS->FieldDefs().Clear();
    CDS->IndexDefs().Clear();
    for (pugi::xml_node f : Children(RequiredBelow(DataSet, "Meta"), "Field")) {
        TFieldType tipus = ftUnknown;
        FieldTypeByIdent(Attr(f, "Type"), tipus);
        CDS->FieldDefs().Add(Attr(f, "Name"), tipus, IntAttr(f, "Size", 0), IntAttr(f, "Req", 0) != 0);
    }
    CDS->CreateDataSet();
}

void XMLDataSetRekordokBetoltese(pugi::xml_node DataSet, TClientDataSet* CDS)
{
    const pugi::xml_node records = RequiredBelow(DataSet, "Records");
    const QList<pugi::xml_node> rows = Children(records, "Record");
    // Checked before the first Append: Count="3" with two Record elements raises, and so does a
    // missing Count, even when there are no records.
    if (!records.attribute("Count") || IntAttr(records, "Count", -1) != rows.size())
        throw Exception(QStringLiteral("Invalid record count in XML DataSet!"));
    for (pugi::xml_node r : rows) {
        CDS->Append();
        // Values are matched by field name, so their order in the record is free; fields the
        // record leaves out are not set here.
        for (pugi::xml_node f : Children(r, "Field"))
            SetFieldValue(CDS->FieldByName(Attr(f, "Name")), Attr(f, "Value"));
        CDS->Post();
    }
}

QString XMLDataSetBetoltes(pugi::xml_node DataSet, TClientDataSet* Target)
{
    // An exception while loading leaves this function before Target is closed, so Target keeps its
    // earlier structure and rows.
    TClientDataSet temp;
    XMLDataSetMetaBetoltes(DataSet, &temp);
    XMLDataSetRekordokBetoltese(DataSet, &temp);
    Target->Close();
    Target->SetData(temp.Data());
    return Attr(DataSet, "Name");
}

void XMLDataSetBetoltesSzovegbol(const QString& XML, TClientDataSet* Target, const QString& Nev)
{
    TKXNativeXML xml;
    xml.LoadFromWideString(XML);
    // Only sets directly under the root count; one nested deeper is treated as absent.
    const QList<pugi::xml_node> sets = Children(xml.Root(), "DataSet");
    if (sets.isEmpty())
        kxnativexmltools::CheckXMLNodeAssigned(pugi::xml_node(), QStringLiteral("DataSet"));
    for (pugi::xml_node s : sets)
        if (Nev.isEmpty() || Attr(s, "Name").compare(Nev, Qt::CaseInsensitive) == 0) {
            XMLDataSetBetoltes(s, Target);
            return;
        }
}

}  // namespace xmldataset
