#pragma once

// Short helpers that several portal sources used to declare for themselves;
// shared, those sources compile in one unity batch. A source brings the ones
// it uses in by using-declarations (`using PortalRovid::Elem;`).

#include "platform/core/sysutils.h"

#include <QString>

#include <pugixml.hpp>

namespace PortalRovid {

inline const QString LB = QStringLiteral("\r\n");

// A child element of Szulo with the text Ertek.
inline void Elem(pugi::xml_node Szulo, const char* Nev, const QString& Ertek)
{
    Szulo.append_child(Nev).append_child(pugi::node_pcdata).set_value(Ertek.toUtf8().constData());
}

inline void Elem(pugi::xml_node Szulo, const char* Nev, int Ertek) { Elem(Szulo, Nev, QString::number(Ertek)); }

// A count of bytes with thousands separators.
inline QString Ezres(qint64 n) { return FormatFloat(QStringLiteral(",##0."), double(n)); }

} // namespace PortalRovid
