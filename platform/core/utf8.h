#pragma once

#include <QString>

// A QString of a literal of the sources, which are UTF-8.
inline QString L(const char* s)
{
    return QString::fromUtf8(s);
}
