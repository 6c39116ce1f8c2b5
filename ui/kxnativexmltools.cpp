/*
 * Wraps a pugixml document that is loaded from text or bytes and saved as UTF-8, with free
 * functions to build, search and read nodes. Loading ends in LoadFromWideString, which parses the
 * text and records its declared encoding; bytes are decoded first. The byte savers go through
 * Utf8Bytes, which rewrites the declaration and EncodingString, so such a save also changes the
 * document. SaveToString leaves both alone and refuses a document whose EncodingString is not
 * UTF-8.
 */
#include "ui/kxnativexmltools.h"

#include "base/kxsystools.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "ui/kxxmltools.h"

#include <QBuffer>
#include <QFile>

namespace {

// Everything before the first '<' left out.
QByteArray FromFirstTag(const QByteArray& b)
{
    // Without a '<' the result is empty, not the input unchanged, and SaveToStreamAsUTF8 then
    // writes nothing.
    const qsizetype p = b.indexOf('<');
    return p < 0 ? QByteArray() : b.mid(p);
}

// An existing declaration keeps its other attributes. A new one goes in front of the other nodes,
// because XML allows the declaration only at the very start.
void SetDeclarationEncoding(pugi::xml_document& doc, const char* enc)
{
    pugi::xml_node decl = doc.first_child();
    if (decl.type() != pugi::node_declaration) {
        decl = doc.prepend_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
    }
    pugi::xml_attribute a = decl.attribute("encoding");
    if (!a)
        a = decl.append_attribute("encoding");
    a = enc;
}

}  // namespace

TKXNativeXML::TKXNativeXML() = default;
TKXNativeXML::~TKXNativeXML() = default;

pugi::xml_node TKXNativeXML::AddNode(pugi::xml_node aParentNode, const QString& aName)
{
    return kxnativexmltools::AddXMLChild(aParentNode, aName);
}

pugi::xml_node TKXNativeXML::AddNodeEx(pugi::xml_node aParentNode, const QString& aName, const QString& aValue)
{
    return kxnativexmltools::AddXMLChildValue(aParentNode, aName, aValue);
}

void TKXNativeXML::LoadFromWideString(const QString& aXMLStr)
{
    kxxmltools::ParseXMLText(FDoc, aXMLStr);
    EncodingString = kxxmltools::DeclaredXMLEncoding(aXMLStr);
}

void TKXNativeXML::LoadFromBytes(const QByteArray& aBytes)
{
    LoadFromWideString(kxxmltools::DecodeXMLBytes(aBytes));
}

QByteArray TKXNativeXML::Utf8Bytes(bool indent, bool bom)
{
    // Set before serialising, so the declared encoding agrees with the bytes produced.
    SetDeclarationEncoding(FDoc, "UTF-8");
    EncodingString = QStringLiteral("UTF-8");
    QByteArray out = kxxmltools::SerializeUtf8(FDoc, indent);
    return bom ? "\xEF\xBB\xBF" + out : out;
}

void TKXNativeXML::SaveToFileAsUTF8(const QString& aFileName)
{
    QFile f(aFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Nem írható a fájl: %1").arg(aFileName));
    f.write(Utf8Bytes(true, true));
}

void TKXNativeXML::SaveToStreamAsUTF8(QIODevice* aStream, bool aRemoveBOM)
{
    QByteArray b = Utf8Bytes(true, true);
    if (aRemoveBOM)
        b = FromFirstTag(b);
    if (!b.isEmpty())
        aStream->write(b);
}

void TKXNativeXML::SaveToString(QString& oXMLStr, bool aWithoutBom)
{
    // The test reads EncodingString, not the declaration. A default-constructed document has it
    // empty and is refused until it is loaded, saved as UTF-8 bytes or given the string.
    if (EncodingString.compare(u"UTF-8", Qt::CaseInsensitive) != 0)
        throw Exception(QStringLiteral("Az XML nem UTF-8 kódolású!"));
    // The byte-order mark stays in the text unless asked otherwise.
    const QString text = QString::fromUtf8(kxxmltools::SerializeUtf8(FDoc, false));
    // Without a '<' the index is -1 and is raised to 0, so the text stays whole.
    oXMLStr = aWithoutBom ? text.mid(std::max<qsizetype>(0, text.indexOf(u'<'))) : QChar(0xFEFF) + text;
}

void TKXNativeXML::SaveToStringAsUTF8(QByteArray& oXMLStr)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    SaveToStreamAsUTF8(&buf, true);
    oXMLStr = FromFirstTag(buf.data());
}

namespace kxnativexmltools {

// The caller owns the returned document and must delete it.
TKXNativeXML* CreateKXNativeXML(const QString& RootName, const QString& Encoding)
{
    auto* x = new TKXNativeXML;
    pugi::xml_node decl = x->Doc().append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = Encoding.toUtf8().constData();
    x->EncodingString = Encoding;
    x->Doc().append_child(RootName.toUtf8().constData());
    return x;
}

// Only direct element children are compared, so text and comments can't match. A null Node has no
// children in pugixml and gives an empty list.
void FindChildNodes(pugi::xml_node Node, const QString& Name, QList<pugi::xml_node>& List)
{
    List.clear();
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && QString::fromUtf8(c.name()).compare(Name, Qt::CaseInsensitive) == 0)
            List.append(c);
}

// Returns the first match in document order, or a null node, which GetRequiredChildNode turns into
// an exception.
pugi::xml_node FindChildNode(pugi::xml_node Node, const QString& Name)
{
    QList<pugi::xml_node> l;
    FindChildNodes(Node, Name, l);
    return l.isEmpty() ? pugi::xml_node() : l.first();
}

void CheckXMLNodeAssigned(pugi::xml_node Node, const QString& Name)
{
    if (!Node)
        throw Exception(QStringLiteral("Hiányzó XML tag (név: \"%1\")!").arg(Name));
}

pugi::xml_node GetRequiredChildNode(pugi::xml_node Node, const QString& Name)
{
    pugi::xml_node n = FindChildNode(Node, Name);
    CheckXMLNodeAssigned(n, Name);
    return n;
}

QString ReadRequiredNodeString(pugi::xml_node Node, const QString& Name)
{
    return kxxmltools::NodeText(GetRequiredChildNode(Node, Name));
}

pugi::xml_node AddXMLChild(pugi::xml_node Node, const QString& Name)
{
    return Node.append_child(Name.toUtf8().constData());
}

pugi::xml_node AddXMLChildValue(pugi::xml_node Node, const QString& Name, const QString& Value)
{
    pugi::xml_node n = AddXMLChild(Node, Name);
    n.text().set(Value.toUtf8().constData());
    return n;
}

// The attribute name is matched with its case, unlike the child look-up: setting "Id" beside an
// existing "ID" adds a second attribute.
void SetNodeAttribute(pugi::xml_node Node, const QString& Name, const QString& Value)
{
    const QByteArray n = Name.toUtf8();
    pugi::xml_attribute a = Node.attribute(n.constData());
    if (!a)
        a = Node.append_attribute(n.constData());
    a = Value.toUtf8().constData();
}

QString FloatToXMLString(double Value)
{
    return kxsystools::FloatToStrSep(u'.', Value);
}

double XMLStringToFloat(const QString& Text)
{
    return kxsystools::StrToFloatSep(Text.trimmed(), u'.');
}

QString VariantToXMLDateString(const QVariant& Value)
{
    if (VarIsClear(Value))
        return QString();
    return kxsystools::DateToISOStr(VarToDateTime(Value));
}

// Empty text becomes an unassigned value, the counterpart of the empty string that
// VariantToXMLDateString gives for a cleared one.
QVariant XMLDateStringToVariant(const QString& Text)
{
    if (Text.isEmpty())
        return Unassigned();
    return QVariant(DateTimeToQDate(kxsystools::ISOStrToDate(Text)));
}

}  // namespace kxnativexmltools
