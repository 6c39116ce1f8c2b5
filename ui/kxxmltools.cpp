#include "ui/kxxmltools.h"

#include "platform/core/exceptions.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sstream>

TXMLDocument::TXMLDocument(QObject* AOwner) : QObject(AOwner), FDoc(std::make_unique<pugi::xml_document>()) {}
TXMLDocument::~TXMLDocument() = default;

namespace kxxmltools {

namespace {

bool IsUtf8Name(const QString& e)
{
    const QString n = e.trimmed().toLower();
    return n.isEmpty() || n == u"utf-8" || n == u"utf8";
}

// Writes into a QByteArray for pugixml's save.
struct TByteWriter : pugi::xml_writer {
    QByteArray Out;
    void write(const void* data, size_t size) override
    {
        Out.append(static_cast<const char*>(data), qsizetype(size));
    }
};

// The declaration of a document, or an empty node.
pugi::xml_node Declaration(pugi::xml_document& doc)
{
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_declaration)
            return n;
    return {};
}

}  // namespace

QString DeclaredXMLEncoding(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*<\?xml[^>]*?\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text.left(400));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString DetectXMLEncoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8");
    if (bytes.startsWith("\xFF\xFE"))
        return QStringLiteral("UTF-16LE");
    if (bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16BE");
    // The declaration is ASCII in every 8-bit encoding.
    const QString declared = DeclaredXMLEncoding(QString::fromLatin1(bytes.left(400)));
    return declared.isEmpty() ? QStringLiteral("UTF-8") : declared;
}

QString DecodeXMLBytes(const QByteArray& bytes)
{
    const QString enc = DetectXMLEncoding(bytes);
    QStringDecoder dec(enc.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!dec.isValid())
        throw Exception(QStringLiteral("Ismeretlen XML kódolás: %1").arg(enc));
    QString text = dec(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QByteArray EncodeXMLText(const QString& text, const QString& encoding)
{
    if (IsUtf8Name(encoding))
        return text.toUtf8();
    QStringEncoder enc(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!enc.isValid())
        throw Exception(QStringLiteral("Ismeretlen XML kódolás: %1").arg(encoding));
    QByteArray out = enc(text);
    if (!enc.hasError())
        return out;
    // Characters outside the encoding are written as character references.
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
        const QString ch = text.mid(i, pair ? 2 : 1);
        QStringEncoder one(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
        const QByteArray b = one(ch);
        if (one.hasError())
            out += "&#" + QByteArray::number(ch.toUcs4().value(0)) + ';';
        else
            out += b;
        if (pair)
            ++i;
    }
    return out;
}

void ParseXMLText(pugi::xml_document& doc, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    const pugi::xml_parse_result r = doc.load_buffer(
        utf8.constData(), size_t(utf8.size()),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!r)
        throw Exception(QStringLiteral("XML hiba (%1. pozíció): %2")
                            .arg(qint64(r.offset))
                            .arg(QString::fromUtf8(r.description())));
}

QByteArray SerializeUtf8(const pugi::xml_document& doc, bool indent)
{
    TByteWriter w;
    unsigned flags = pugi::format_no_declaration;
    flags |= indent ? pugi::format_indent : pugi::format_raw;
    // The declaration node of the document is written as it stands.
    doc.save(w, "  ", flags, pugi::encoding_utf8);
    return w.Out;
}

TXMLDocument* CreateXMLDocument(QObject* Owner, const QString& Encoding, const QString& RootName)
{
    auto* d = new TXMLDocument(Owner);
    d->Encoding = Encoding;
    d->Active = true;
    pugi::xml_node decl = d->Doc().append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    if (!Encoding.isEmpty())
        decl.append_attribute("encoding") = Encoding.toUtf8().constData();
    if (!RootName.isEmpty())
        d->Doc().append_child(RootName.toUtf8().constData());
    return d;
}

void LoadXMLDocumentFromString(TXMLDocument* Document, const QString& Text)
{
    // The text is already Unicode: parsed as it is, whatever it declares.
    ParseXMLText(Document->Doc(), Text);
    Document->Encoding = DeclaredXMLEncoding(Text);
    Document->Active = true;
}

void LoadXMLDocumentFromBytes(TXMLDocument* Document, const QByteArray& Bytes)
{
    const QString text = DecodeXMLBytes(Bytes);
    ParseXMLText(Document->Doc(), text);
    Document->Encoding = DeclaredXMLEncoding(text);
    Document->Active = true;
}

QString SaveXMLDocumentToString(TXMLDocument* Document)
{
    return QString::fromUtf8(SerializeUtf8(Document->Doc(), Document->AutoIndent));
}

QByteArray SaveXMLDocumentToBytes(TXMLDocument* Document)
{
    pugi::xml_node decl = Declaration(Document->Doc());
    const QString enc = decl ? QString::fromUtf8(decl.attribute("encoding").value()) : Document->Encoding;
    return EncodeXMLText(SaveXMLDocumentToString(Document), enc);
}

void AddEncodingToXMLDeclaration(QByteArray& Text, const QString& Encoding)
{
    static const QByteArray bare = "<?xml version=\"1.0\"?>";
    if (!Text.left(bare.size()).toLower().startsWith(bare))
        return;
    const QByteArray decl = "<?xml version=\"1.0\"" +
                            QStringLiteral(" encoding=\"%1\" ").arg(Encoding).toLatin1() + "?>";
    Text = decl + Text.mid(bare.size());
}

void FreeXMLDocument(TXMLDocument*& Document)
{
    if (!Document)
        return;
    Document->Active = false;
    delete Document;
    Document = nullptr;
}

TKXXMLNodeArray FindXMLNodes(pugi::xml_node Node, const QString& Name, const QList<TXMLAttrFilter>& Attrs)
{
    TKXXMLNodeArray out;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
        if (!Name.isEmpty() && QString::fromUtf8(c.name()).trimmed() != Name)
            continue;
        bool ok = true;
        for (const TXMLAttrFilter& a : Attrs) {
            const pugi::xml_attribute at = c.attribute(a.Name.toUtf8().constData());
            if (!at || QString::fromUtf8(at.value()) != a.Value) {
                ok = false;
                break;
            }
        }
        if (ok)
            out.append(c);
    }
    return out;
}

pugi::xml_node FindXMLNode(pugi::xml_node Node, const QString& Name)
{
    const TKXXMLNodeArray a = FindXMLNodes(Node, Name);
    return a.isEmpty() ? pugi::xml_node() : a.first();
}

pugi::xml_node GetRequiredXMLNode(pugi::xml_node Node, const QString& Name, const QString& Context)
{
    pugi::xml_node n = FindXMLNode(Node, Name);
    if (!n) {
        QString msg = QStringLiteral("Hiányzó XML tag \"%1\"").arg(Name);
        if (!Context.isEmpty())
            msg += QStringLiteral(" (%1)").arg(Context);
        throw Exception(msg + u'!');
    }
    return n;
}

QString NodeText(pugi::xml_node Node)
{
    if (Node.type() != pugi::node_element && Node.type() != pugi::node_document)
        return QString::fromUtf8(Node.value());
    return QString::fromUtf8(Node.text().get());
}

QVariant GetRequiredXMLNodeValue(pugi::xml_node Node, const QString& Name, const QString& Context)
{
    return QVariant(NodeText(GetRequiredXMLNode(Node, Name, Context)));
}

QVariant GetXMLNodeValueDef(pugi::xml_node Node, const QString& Name, const QVariant& Default)
{
    pugi::xml_node n = FindXMLNode(Node, Name);
    return n ? QVariant(NodeText(n)) : QVariant(Default.toString());
}

}  // namespace kxxmltools
