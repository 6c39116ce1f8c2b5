/*
 * Loads, writes and searches pugixml documents, converting between bytes in a declared encoding,
 * QString and the UTF-8 the tree holds. Loading bytes runs from DetectXMLEncoding through
 * DecodeXMLBytes to ParseXMLText, which also removes layout whitespace. Saving runs through
 * SerializeUtf8 to EncodeXMLText, which turns characters the target encoding lacks into references
 * where XML allows them. The search functions look at direct children only, and the "required"
 * ones raise an exception where the others return an empty node or a default.
 */
#include "ui/kxxmltools.h"

#include "platform/core/exceptions.h"
#include "platform/core/xmlload.h"

#include <QList>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <sstream>

TXMLDocument::TXMLDocument(QObject* AOwner) : QObject(AOwner), FDoc(std::make_unique<pugi::xml_document>()) {}
TXMLDocument::~TXMLDocument() = default;

namespace kxxmltools {

namespace {

// An empty name counts as UTF-8, the XML default, so a document that declares no encoding is
// written that way.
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
    // The declaration is a top-level node, so only the document's own children are searched. The
    // empty node tests as false, which SaveXMLDocumentToBytes relies on to fall back to
    // Document->Encoding.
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
    // Only the first 400 characters are looked at, and the pattern cannot pass a ">", so an
    // "encoding" attribute further down in the document is not taken for the declared one.
    const auto m = re.match(text.left(400));
    return m.hasMatch() ? m.captured(1) : QString();
}

QString DetectXMLEncoding(const QByteArray& bytes)
{
    // A byte order mark outranks the declaration. It must be tested first: read as Latin-1 it
    // would stand before the declaration, and the pattern would not match.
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
    // Stateless, because the whole input comes in one call: a sequence cut off at the end counts
    // as an error instead of being held back for more bytes.
    QStringDecoder dec(enc.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!dec.isValid())
        throw Exception(QStringLiteral("Ismeretlen XML kódolás: %1").arg(enc));
    QString text = dec(bytes);
    if (dec.hasError())
        throw Exception(QStringLiteral("Az XML érvénytelen bájtot tartalmaz a(z) %1 kódolásban.").arg(enc));
    // A leading U+FEFF would keep DeclaredXMLEncoding from finding the declaration, which has to
    // come first apart from whitespace.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

namespace {

// Where a character of serialised XML stands: only text and attribute
// values take character references.
enum class TXmlPlace { Text, Value, Name, CData, Comment, Instruction, DocType };

// Walks serialised XML one character (or surrogate pair) at a time.
class TXmlPlaces {
public:
    explicit TXmlPlaces(const QString& text) : S(text) {}
    bool AtEnd() const { return I >= S.size(); }
    // The next character and its place; markup characters count as names.
    QStringView Next(TXmlPlace& place)
    {
        if (P == TXmlPlace::Text && S.at(I) == u'<') {
            if (Starts(u"<![CDATA["))
                return Markup(9, TXmlPlace::CData, place);
            if (Starts(u"<!--"))
                return Markup(4, TXmlPlace::Comment, place);
            if (Starts(u"<?"))
                return Markup(2, TXmlPlace::Instruction, place);
            if (Starts(u"<!"))
                return Markup(2, TXmlPlace::DocType, place);
            return Markup(1, TXmlPlace::Name, place);
        }
        switch (P) {
        case TXmlPlace::CData: if (Starts(u"]]>")) return Markup(3, TXmlPlace::Text, place); break;
        case TXmlPlace::Comment: if (Starts(u"-->")) return Markup(3, TXmlPlace::Text, place); break;
        case TXmlPlace::Instruction: if (Starts(u"?>")) return Markup(2, TXmlPlace::Text, place); break;
        // Declarations inside the square brackets have their own ">". With one ENTITY declaration
        // there, its ">" comes at Depth 1 and is passed over; the ">" after "]" comes at Depth 0
        // and ends the document type.
        case TXmlPlace::DocType:
            if (S.at(I) == u'[')
                ++Depth;
            else if (S.at(I) == u']')
                --Depth;
            else if (S.at(I) == u'>' && Depth <= 0)
                return Markup(1, TXmlPlace::Text, place);
            break;
        case TXmlPlace::Name:
            if (S.at(I) == u'>')
                return Markup(1, TXmlPlace::Text, place);
            if (S.at(I) == u'"' || S.at(I) == u'\'') {
                // The opening quote is kept because a value may contain the other kind: in "it's"
                // the apostrophe does not end the value. A ">" inside a value does not end the tag
                // either.
                Quote = S.at(I);
                return Markup(1, TXmlPlace::Value, place);
            }
            break;
        case TXmlPlace::Value:
            if (S.at(I) == Quote)
                return Markup(1, TXmlPlace::Name, place);
            break;
        case TXmlPlace::Text: break;
        }
        place = P;
        // A surrogate pair is handed out whole, since its halves cannot be encoded separately.
        const qsizetype n = S.at(I).isHighSurrogate() && I + 1 < S.size() ? 2 : 1;
        I += n;
        return QStringView(S).mid(I - n, n);
    }

private:
    bool Starts(QStringView s) const { return QStringView(S).mid(I).startsWith(s); }
    // Steps over a whole marker at once. The marker itself is reported as Name, and the new place
    // holds from the character after it: for b="x", x alone is reported as Value and both quotes
    // as Name.
    QStringView Markup(qsizetype n, TXmlPlace next, TXmlPlace& place)
    {
        place = TXmlPlace::Name;
        P = next;
        I += n;
        return QStringView(S).mid(I - n, n);
    }
    // A reference, not a copy: the text must outlive the walker and the views Next returns.
    const QString& S;
    qsizetype I = 0;
    TXmlPlace P = TXmlPlace::Text;
    QChar Quote;
    int Depth = 0;
};

QString PlaceName(TXmlPlace p)
{
    // The phrase fills the last gap in EncodeXMLText's error message. The default serves Name
    // only, because Text and Value take a reference and raise nothing there.
    switch (p) {
    case TXmlPlace::CData: return QStringLiteral("CDATA-szakaszban");
    case TXmlPlace::Comment: return QStringLiteral("megjegyzésben");
    case TXmlPlace::Instruction: return QStringLiteral("feldolgozási utasításban");
    case TXmlPlace::DocType: return QStringLiteral("dokumentumtípus-deklarációban");
    default: return QStringLiteral("elem- vagy attribútumnévben");
    }
}

}  // namespace

QByteArray EncodeXMLText(const QString& text, const QString& encoding)
{
    if (IsUtf8Name(encoding))
        return text.toUtf8();
    const QByteArray name = encoding.toLatin1();
    QStringEncoder enc(name.constData(), QStringConverter::Flag::Stateless);
    QStringDecoder dec(name.constData(), QStringConverter::Flag::Stateless);
    if (!enc.isValid() || !dec.isValid())
        throw Exception(QStringLiteral("Ismeretlen XML kódolás: %1").arg(encoding));
    // Single-byte encoders write "?" for what they lack without an error:
    // a character counts as written only when it decodes back to itself.
    QByteArray out = enc(text);
    // When the whole text survives the round trip, it is done in one go; the slower walk below is
    // needed only if some character failed.
    if (!enc.hasError() && QString(dec(out)) == text && !dec.hasError())
        return out;
    out.clear();
    TXmlPlaces walk(text);
    while (!walk.AtEnd()) {
        TXmlPlace place;
        const QStringView ch = walk.Next(place);
        // New converters for each character, so that an error on one does not count against the
        // next.
        QStringEncoder one(name.constData(), QStringConverter::Flag::Stateless);
        QStringDecoder back(name.constData(), QStringConverter::Flag::Stateless);
        const QByteArray b = one(ch);
        if (!one.hasError() && QString(back(b)) == ch && !back.hasError()) {
            out += b;
            continue;
        }
        // Elsewhere a character reference would be read literally or break the syntax, so saving
        // fails rather than changing the document.
        if (place != TXmlPlace::Text && place != TXmlPlace::Value)
            throw Exception(QStringLiteral("Az XML nem írható %1 kódolással: a(z) \"%2\" (U+%3) karakter %4 nem "
                                           "szerepelhet.")
                                .arg(encoding, ch.toString(),
                                     QStringLiteral("%1").arg(ch.toString().toUcs4().value(0), 4, 16, QLatin1Char('0'))
                                         .toUpper(),
                                     PlaceName(place)));
        // For ISO-8859-1, "ő" (U+0151) becomes &#337;. toUcs4 joins a surrogate pair, so U+1F600
        // gives the single reference &#128512;. The reference goes through the encoder too, as the
        // target encoding need not use ASCII bytes.
        const QByteArray ref = "&#" + QByteArray::number(ch.toString().toUcs4().value(0)) + ';';
        out += one(QString::fromLatin1(ref));
    }
    return out;
}

namespace {

// Blank text counts as well: what ParseXMLText left in the tree is data, and WriteIndented must
// not alter it.
bool IsText(const pugi::xml_node n)
{
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// Whitespace between the elements of element-only content is layout, not
// data; in mixed content it is kept. Walks the tree without recursion.
void DropLayoutWhitespace(pugi::xml_node root)
{
    QList<pugi::xml_node> pending{root};
    while (!pending.isEmpty()) {
        pugi::xml_node parent = pending.takeLast();
        bool text = false, elements = false;
        // All children are checked before any is removed, because real text late in an element
        // makes the blanks before it data too.
        for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_cdata || (c.type() == pugi::node_pcdata &&
                                                 !QString::fromUtf8(c.value()).trimmed().isEmpty()))
                text = true;
            else if (c.type() == pugi::node_element)
                elements = true;
        }
        // A blank is removed only if no real text or CDATA stands beside it and it has a sibling.
        // As an only child it is the element's value: an element holding just two spaces keeps
        // them. The next sibling is read first, since removal invalidates the current node.
        for (pugi::xml_node c = parent.first_child(); c;) {
            const pugi::xml_node next = c.next_sibling();
            if (c.type() == pugi::node_element)
                pending.append(c);
            else if (!text && (elements || c != parent.first_child() || next) && c.type() == pugi::node_pcdata)
                parent.remove_child(c);
            c = next;
        }
    }
}

// Indented output that leaves the content of an element holding text as it
// stands, so a load and an indented save change no text.
void WriteIndented(const pugi::xml_node n, TByteWriter& w, unsigned depth)
{
    bool hasText = false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        hasText = hasText || IsText(c);
    // Three cases: an element with direct text is printed raw, including everything nested in it;
    // childless elements and other nodes are left to pugixml's own indenting; element-only content
    // goes on to the recursion below.
    if (n.type() != pugi::node_element || !n.first_child() || hasText) {
        if (hasText) {
            w.Out += QByteArray(qsizetype(depth) * 2, ' ');
            n.print(w, "", pugi::format_raw, pugi::encoding_utf8);
            w.Out += '\n';
        } else {
            n.print(w, "  ", pugi::format_indent, pugi::encoding_utf8, depth);
        }
        return;
    }
    // A copy with the attributes but no children yields just the two tags. The format flag forces
    // a separate closing tag, so the output can be cut at the last "</": the first part goes
    // before the children, the rest after them.
    pugi::xml_document shell;
    pugi::xml_node copy = shell.append_child(n.name());
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        copy.append_copy(a);
    TByteWriter tags;
    copy.print(tags, "", pugi::format_raw | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
    const qsizetype end = tags.Out.lastIndexOf("</");
    const QByteArray pad(qsizetype(depth) * 2, ' ');
    w.Out += pad + tags.Out.left(end) + '\n';
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        WriteIndented(c, w, depth + 1);
    w.Out += pad + tags.Out.mid(end) + '\n';
}

}  // namespace

void ParseXMLText(pugi::xml_document& doc, const QString& text)
{
    // parse_ws_pcdata keeps blank text nodes that pugixml would otherwise drop, so
    // DropLayoutWhitespace can tell a blank value from layout. parse_declaration keeps the node
    // whose encoding SaveXMLDocumentToBytes reads.
    LoadOutsideXml(doc, text.toUtf8(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata,
                   pugi::encoding_utf8);
    for (pugi::xml_node c = doc.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata)
            doc.remove_child(c);   // blanks around the root
        else if (c.type() == pugi::node_element)
            DropLayoutWhitespace(c);
        c = next;
    }
}

QByteArray SerializeUtf8(const pugi::xml_document& doc, bool indent)
{
    TByteWriter w;
    // Without format_no_declaration, pugixml would put a default declaration before a document
    // that has none.
    if (!indent) {
        // The declaration node of the document is written as it stands.
        doc.save(w, "  ", pugi::format_no_declaration | pugi::format_raw, pugi::encoding_utf8);
        return w.Out;
    }
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
        WriteIndented(c, w, 0);
    return w.Out;
}

TXMLDocument* CreateXMLDocument(QObject* Owner, const QString& Encoding, const QString& RootName)
{
    auto* d = new TXMLDocument(Owner);
    d->Encoding = Encoding;
    d->Active = true;
    pugi::xml_node decl = d->Doc().append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    // An empty Encoding leaves the attribute out, and such a document is saved as UTF-8. An empty
    // RootName likewise leaves the root for the caller to add.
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
    // Set only after parsing, so an exception from it leaves Encoding and Active as they were.
    Document->Encoding = DeclaredXMLEncoding(Text);
    Document->Active = true;
}

void LoadXMLDocumentFromBytes(TXMLDocument* Document, const QByteArray& Bytes)
{
    const QString text = DecodeXMLBytes(Bytes);
    ParseXMLText(Document->Doc(), text);
    // This is the declared name, not the detected one: UTF-16 bytes recognised by their mark alone
    // leave Encoding empty, and a later save writes UTF-8.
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
    // The declaration outranks Document->Encoding, so the bytes agree with what they declare. One
    // without an encoding attribute gives an empty name and therefore UTF-8, whatever
    // Document->Encoding holds.
    const QString enc = decl ? QString::fromUtf8(decl.attribute("encoding").value()) : Document->Encoding;
    return EncodeXMLText(SaveXMLDocumentToString(Document), enc);
}

void AddEncodingToXMLDeclaration(QByteArray& Text, const QString& Encoding)
{
    static const QByteArray bare = "<?xml version=\"1.0\"?>";
    // Only a text starting with exactly this declaration, in either case, is changed; one that
    // already names an encoding stays as it is. The bytes are not converted, so Encoding must be
    // the one Text is already in.
    if (!Text.left(bare.size()).toLower().startsWith(bare))
        return;
    const QByteArray decl = "<?xml version=\"1.0\"" +
                            QStringLiteral(" encoding=\"%1\" ").arg(Encoding).toLatin1() + "?>";
    Text = decl + Text.mid(bare.size());
}

// Accepts null and sets the caller's pointer to null, so a second call does nothing.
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
        // An empty Name lets through children of every kind, text nodes included. Otherwise case
        // matters.
        if (!Name.isEmpty() && QString::fromUtf8(c.name()).trimmed() != Name)
            continue;
        bool ok = true;
        for (const TXMLAttrFilter& a : Attrs) {
            const pugi::xml_attribute at = c.attribute(a.Name.toUtf8().constData());
            // A missing attribute fails the filter even when the wanted value is empty, and all
            // filters must match.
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
        // Name "ID" with Context "Row" gives: Hiányzó XML tag "ID" (Row)!
        QString msg = QStringLiteral("Hiányzó XML tag \"%1\"").arg(Name);
        if (!Context.isEmpty())
            msg += QStringLiteral(" (%1)").arg(Context);
        throw Exception(msg + u'!');
    }
    return n;
}

QString NodeText(pugi::xml_node Node)
{
    // Elements and documents have no value of their own; text() gives their first direct text or
    // CDATA child, or an empty string. Text after a nested element is therefore not included.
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
    // Both branches return a string, so a default of 7 comes back as "7". An element that exists
    // but is empty gives an empty string, not the default.
    return n ? QVariant(NodeText(n)) : QVariant(Default.toString());
}

}  // namespace kxxmltools
