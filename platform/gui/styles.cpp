/*
 * Lays a style's font settings over a base font and finds styles by name, the first one added
 * winning.
 */
#include "platform/gui/styles.h"

QFont TStyle::ApplyFont(const QFont& base) const
{
    QFont f = base;
    if (!HasFont)
        return f;
    if (!FontName.isEmpty())
        f.setFamily(FontName);
    if (FontSize > 0)
        f.setPointSize(FontSize);
    // These flags replace the base font's own: a bold base with FontStyles 0 comes back plain.
    f.setBold(FontStyles & fsBold);
    f.setItalic(FontStyles & fsItalic);
    f.setUnderline(FontStyles & fsUnderline);
    f.setStrikeOut(FontStyles & fsStrikeOut);
    return f;
}

TStyle* TStyleRepository::Add(const QString& name)
{
    auto* s = new TStyle(this);
    s->setObjectName(name);
    FItems.append(s);
    return s;
}

TStyle* TStyleRepository::FindByName(const QString& name) const
{
    for (TStyle* s : FItems)
        if (s->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}
