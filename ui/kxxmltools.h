#pragma once
// XML documents on pugixml: creating, loading from and saving to text, child
// look-up by exact name and required values with the missing-tag error. The
// encoding a document declares is the one it is read and written in (UTF-8
// when it declares none).

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <pugixml.hpp>

// One XML document; owned by its Qt owner (or by the caller without one).
class TXMLDocument : public QObject {
public:
    explicit TXMLDocument(QObject* AOwner = nullptr);
    ~TXMLDocument() override;

    pugi::xml_document& Doc() { return *FDoc; }
    pugi::xml_node DocumentElement() const { return FDoc->document_element(); }
    // The encoding written into the declaration and used to save.
    QString Encoding;
    bool Active = false;
    bool AutoIndent = true;

private:
    std::unique_ptr<pugi::xml_document> FDoc;
};

using TKXXMLNodeArray = QList<pugi::xml_node>;

// Holds one node while nodes are collected.
struct TKXXMLNode {
    pugi::xml_node Node;
};

namespace kxxmltools {

// --- Encodings shared by the XML units ------------------------------------
// The encoding of an XML byte text: its byte-order mark, else the encoding of
// its declaration, else "UTF-8".
QString DetectXMLEncoding(const QByteArray& bytes);
// The encoding a text's declaration names, or empty.
QString DeclaredXMLEncoding(const QString& text);
// Bytes of a document in the detected encoding as text (byte-order mark
// dropped); bytes invalid in that encoding raise an error.
QString DecodeXMLBytes(const QByteArray& bytes);
// Text as bytes in the encoding; characters the encoding lacks become
// character references in text and attribute values and raise an error in
// names, CDATA, comments and processing instructions.
QByteArray EncodeXMLText(const QString& text, const QString& encoding);
// Parses text (already decoded) through the outside-XML loader (its depth
// limit, no document type declaration); parser errors raise their
// description, the limits EXmlRefused. Blank text between elements is
// dropped unless the element also holds text.
void ParseXMLText(pugi::xml_document& doc, const QString& text);
// The document serialised as UTF-8 (no byte-order mark); indenting leaves
// the content of an element that holds text as it stands.
QByteArray SerializeUtf8(const pugi::xml_document& doc, bool indent);

// --- The document routines -------------------------------------------------
TXMLDocument* CreateXMLDocument(QObject* Owner, const QString& Encoding, const QString& RootName);
void LoadXMLDocumentFromString(TXMLDocument* Document, const QString& Text);
QString SaveXMLDocumentToString(TXMLDocument* Document);
// Byte forms for files and streams: read in the detected encoding, written in
// the declared one.
void LoadXMLDocumentFromBytes(TXMLDocument* Document, const QByteArray& Bytes);
QByteArray SaveXMLDocumentToBytes(TXMLDocument* Document);
void AddEncodingToXMLDeclaration(QByteArray& Text, const QString& Encoding);
void FreeXMLDocument(TXMLDocument*& Document);

// A pair of attribute name and value that a found node must carry.
struct TXMLAttrFilter {
    QString Name, Value;
};
TKXXMLNodeArray FindXMLNodes(pugi::xml_node Node, const QString& Name,
                             const QList<TXMLAttrFilter>& Attrs = {});
pugi::xml_node FindXMLNode(pugi::xml_node Node, const QString& Name);
pugi::xml_node GetRequiredXMLNode(pugi::xml_node Node, const QString& Name, const QString& Context);
QVariant GetRequiredXMLNodeValue(pugi::xml_node Node, const QString& Name, const QString& Context);
QVariant GetXMLNodeValueDef(pugi::xml_node Node, const QString& Name, const QVariant& Default);

// Text of a node: its own value, or the text of its children for an element.
QString NodeText(pugi::xml_node Node);

}  // namespace kxxmltools
