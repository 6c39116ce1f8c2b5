#pragma once
// The second XML document kind: a document class with UTF-8 saving, child
// look-up without regard to case, the missing-child error, and number and
// date texts in XML form.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

class QIODevice;

class TKXNativeXML {
public:
    TKXNativeXML();
    ~TKXNativeXML();
    TKXNativeXML(const TKXNativeXML&) = delete;
    TKXNativeXML& operator=(const TKXNativeXML&) = delete;

    pugi::xml_document& Doc() { return FDoc; }
    pugi::xml_node Root() const { return FDoc.document_element(); }
    // The document's encoding string (that of its declaration).
    QString EncodingString;

    pugi::xml_node AddNode(pugi::xml_node aParentNode, const QString& aName);
    pugi::xml_node AddNodeEx(pugi::xml_node aParentNode, const QString& aName, const QString& aValue);
    // The text as it stands, whatever encoding it declares.
    void LoadFromWideString(const QString& aXMLStr);
    // Bytes in the encoding they declare (UTF-8 when none).
    void LoadFromBytes(const QByteArray& aBytes);
    void SaveToFileAsUTF8(const QString& aFileName);
    void SaveToStreamAsUTF8(QIODevice* aStream, bool aRemoveBOM);
    void SaveToString(QString& oXMLStr, bool aWithoutBom);
    // The UTF-8 bytes of the document, to be written out as 8-bit text.
    void SaveToStringAsUTF8(QByteArray& oXMLStr);

private:
    QByteArray Utf8Bytes(bool indent, bool bom);
    pugi::xml_document FDoc;
};

namespace kxnativexmltools {

TKXNativeXML* CreateKXNativeXML(const QString& RootName, const QString& Encoding);
void FindChildNodes(pugi::xml_node Node, const QString& Name, QList<pugi::xml_node>& List);
pugi::xml_node FindChildNode(pugi::xml_node Node, const QString& Name);
void CheckXMLNodeAssigned(pugi::xml_node Node, const QString& Name);
pugi::xml_node GetRequiredChildNode(pugi::xml_node Node, const QString& Name);
QString ReadRequiredNodeString(pugi::xml_node Node, const QString& Name);
pugi::xml_node AddXMLChild(pugi::xml_node Node, const QString& Name);
pugi::xml_node AddXMLChildValue(pugi::xml_node Node, const QString& Name, const QString& Value);
void SetNodeAttribute(pugi::xml_node Node, const QString& Name, const QString& Value);
QString FloatToXMLString(double Value);
double XMLStringToFloat(const QString& Text);
QString VariantToXMLDateString(const QVariant& Value);
QVariant XMLDateStringToVariant(const QString& Text);

}  // namespace kxnativexmltools
