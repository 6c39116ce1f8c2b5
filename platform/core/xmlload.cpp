/*
 * Parses XML into a pugixml document and then checks the result before the caller may use it. The
 * loading functions differ in where the bytes live and how failure is reported, but they all end
 * in CheckLoaded, which looks first at the parse result, then for a DOCTYPE, then at the nesting
 * depth.
 */
#include "platform/core/xmlload.h"

namespace xmlload {

QString DepthText(int maxDepth)
{
    return QStringLiteral("Az XML dokumentum túl mélyen tagolt (több mint %1 szint); nem dolgozható fel.").arg(maxDepth);
}

QString DoctypeText()
{
    return QStringLiteral("Az XML dokumentum típusdeklarációt (DOCTYPE) tartalmaz; nem dolgozható fel.");
}

}  // namespace xmlload

// Walks the tree with parent and sibling links, so deep input cannot exhaust the stack. Only
// elements raise the result, though text and comments are visited too. For a document with a
// holding b and c, and c holding d, depth reaches 3 at d and the result is 3.
int XmlDepth(const pugi::xml_node& node)
{
    int depth = 0, deepest = 0;
    pugi::xml_node n = node.first_child();
    if (!n)
        return 0;
    depth = 1;
    while (n) {
        if (n.type() == pugi::node_element && depth > deepest)
            deepest = depth;
        if (n.first_child()) {
            n = n.first_child();
            ++depth;
            continue;
        }
        // Climbs until a node with a next sibling is found. Stopping at the start node keeps the
        // walk out of that node's own siblings.
        while (n && !n.next_sibling() && n != node) {
            n = n.parent();
            --depth;
        }
        if (!n || n == node)
            break;
        n = n.next_sibling();
    }
    return deepest;
}

namespace {

// The checks of a loaded document (r its parse's result).
void CheckLoaded(pugi::xml_document& doc, const pugi::xml_parse_result& r, int maxDepth, bool walkDepth)
{
    if (!r)
        throw Exception(QStringLiteral("XML hiba (%1. pozíció): %2")
                            .arg(qint64(r.offset))
                            .arg(QString::fromUtf8(r.description())));
    // DOCTYPE nodes are looked for among the document's direct children. The document is emptied
    // before the throw, so a caller that catches the refusal holds no refused content.
    for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_doctype) {
            doc.reset();
            throw EXmlRefused(xmlload::DoctypeText());
        }
    if (walkDepth && XmlDepth(doc) > maxDepth) {
        doc.reset();
        throw EXmlRefused(xmlload::DepthText(maxDepth));
    }
}

}  // namespace

void LoadOutsideXml(pugi::xml_document& doc, const char* data, std::size_t size, unsigned options,
                    pugi::xml_encoding encoding, int maxDepth)
{
    doc.reset();
    // parse_doctype is added whatever the caller's options are, because pugixml otherwise skips
    // the declaration and the check would find nothing.
    CheckLoaded(doc, doc.load_buffer(data, size, options | pugi::parse_doctype, encoding), maxDepth, true);
}

void LoadOutsideXmlInPlace(pugi::xml_document& doc, QByteArray& bytes, unsigned options, pugi::xml_encoding encoding,
                           int maxDepth)
{
    doc.reset();
    CheckLoaded(doc,
                doc.load_buffer_inplace(bytes.data(), std::size_t(bytes.size()), options | pugi::parse_doctype,
                                        encoding),
                maxDepth, maxDepth > 0);
}

void LoadOutsideXml(pugi::xml_document& doc, const QByteArray& bytes, unsigned options, pugi::xml_encoding encoding,
                    int maxDepth)
{
    LoadOutsideXml(doc, bytes.constData(), std::size_t(bytes.size()), options, encoding, maxDepth);
}

bool TryLoadOutsideXml(pugi::xml_document& doc, const QByteArray& bytes, unsigned options, pugi::xml_encoding encoding)
{
    try {
        LoadOutsideXml(doc, bytes, options, encoding);
        return true;
    } catch (const Exception&) {
        // A failed parse can leave part of a tree behind, so the document is emptied here as well.
        doc.reset();
        return false;
    }
}
