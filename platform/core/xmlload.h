#pragma once
// The one loader of XML that comes from outside (service answers, files of
// other programs): the document is parsed without recursion, and refused when
// it nests deeper than a small limit or carries a document type declaration.
// No entity is ever expanded (only the five predefined ones and character
// references are read), so a declared entity cannot grow the text.

#include "platform/core/exceptions.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <cstddef>

// A document the loader's limits refuse (too deep, a document type declaration).
class EXmlRefused : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EXmlRefused"); }
};

inline constexpr int OutsideXmlMaxDepth = 256;

// Parses the bytes into doc (cleared first). A parse error raises Exception
// "XML hiba (%1. pozíció): %2"; the limits raise EXmlRefused.
void LoadOutsideXml(pugi::xml_document& doc, const char* data, std::size_t size,
                    unsigned options = pugi::parse_default, pugi::xml_encoding encoding = pugi::encoding_auto,
                    int maxDepth = OutsideXmlMaxDepth);
void LoadOutsideXml(pugi::xml_document& doc, const QByteArray& bytes, unsigned options = pugi::parse_default,
                    pugi::xml_encoding encoding = pugi::encoding_auto, int maxDepth = OutsideXmlMaxDepth);

// LoadOutsideXml parsing the bytes in place: they become the document's
// text and must outlive doc. With maxDepth 0 the depth is left to the
// caller, whose own walk of every element must refuse an element deeper
// than OutsideXmlMaxDepth (the root is 1) with xmlload::DepthText.
void LoadOutsideXmlInPlace(pugi::xml_document& doc, QByteArray& bytes, unsigned options = pugi::parse_default,
                           pugi::xml_encoding encoding = pugi::encoding_auto, int maxDepth = OutsideXmlMaxDepth);

// LoadOutsideXml without raising: false (doc empty) for a parse error or a refusal.
bool TryLoadOutsideXml(pugi::xml_document& doc, const QByteArray& bytes, unsigned options = pugi::parse_default,
                       pugi::xml_encoding encoding = pugi::encoding_auto);

// The depth of the deepest element (the root is 1), counted without recursion.
int XmlDepth(const pugi::xml_node& node);

namespace xmlload {
QString DepthText(int maxDepth);
QString DoctypeText();
}  // namespace xmlload
