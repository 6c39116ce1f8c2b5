/*
 * Answers every query by parsing the string list afresh: a temporary TParsedLists joins the lines,
 * loads the XML and collects the root's child elements, which the accessors then pick by name or
 * position. Nothing is cached, so edits made through Items() show at the next call, and each call
 * costs a whole parse.
 */
#include "framework/tervixmultistringlist.h"

#include <pugixml.hpp>

namespace {

// The lists of the document: every child element of the root, in order.
struct TParsedLists {
    pugi::xml_document Doc;
    // Handles into Doc, valid only while this object lives, so callers copy the text out first.
    std::vector<pugi::xml_node> Lists;

    explicit TParsedLists(const QStringList& items)
    {
        const QByteArray text = items.join(QStringLiteral("\r\n")).toUtf8();
        // Unparsable text leaves Lists empty: Count gives 0 and look-ups find nothing.
        if (!Doc.load_buffer(text.constData(), size_t(text.size()),
                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8))
            return;
        const pugi::xml_node root = Doc.document_element();
        for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling())
            if (n.type() == pugi::node_element)
                Lists.push_back(n);
    }

    // Compares UTF-8 bytes, case-sensitively; of duplicate names the first wins, the later ones
    // being reachable only by index.
    int IndexOf(const QString& name) const
    {
        const QByteArray n = name.toUtf8();
        for (size_t i = 0; i < Lists.size(); ++i)
            if (n == Lists[i].name())
                return int(i);
        return -1;
    }
};

QString Text(const pugi::xml_node& node)
{
    // Takes only the first character-data child, so text following a nested element is left out.
    QString t = QString::fromUtf8(node.text().get());
    // The parser gives line feeds; the system's texts end lines in CR LF.
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

QString Comment(const pugi::xml_node& node)
{
    // A missing attribute gives an empty string, the same answer as for an unknown list.
    return QString::fromUtf8(node.attribute("comment").value());
}

}  // namespace

TTervixMultiStringList::TTervixMultiStringList(QObject* AOwner) : QObject(AOwner) {}

TTervixMultiStringList::~TTervixMultiStringList() = default;

int TTervixMultiStringList::Count() const
{
    return int(TParsedLists(FItems).Lists.size());
}

QString TTervixMultiStringList::ByName(const QString& Name) const
{
    TParsedLists p(FItems);
    const int i = p.IndexOf(Name);
    return i < 0 ? QString() : Text(p.Lists[size_t(i)]);
}

QString TTervixMultiStringList::ByIndex(int Index) const
{
    TParsedLists p(FItems);
    if (Index < 0 || Index >= int(p.Lists.size()))
        return QString();
    return Text(p.Lists[size_t(Index)]);
}

QString TTervixMultiStringList::Description(int Index) const
{
    TParsedLists p(FItems);
    if (Index < 0 || Index >= int(p.Lists.size()))
        return QString();
    return Comment(p.Lists[size_t(Index)]);
}

QString TTervixMultiStringList::Description(const QString& Name) const
{
    TParsedLists p(FItems);
    const int i = p.IndexOf(Name);
    return i < 0 ? QString() : Comment(p.Lists[size_t(i)]);
}

int TTervixMultiStringList::IdxByName(const QString& Name) const
{
    return TParsedLists(FItems).IndexOf(Name);
}
