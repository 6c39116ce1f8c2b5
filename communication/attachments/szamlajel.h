#pragma once
// The year sign of invoice numbering (21/, or 2021/ in installation 446)
// and the reminder shown when the stored sign of szadm is behind today's.

#include "platform/core/datetime.h"

#include <QString>

namespace szamlajel {

int SzamlaJelEvHossz();
QString SzamlaJelFormatum();
QString SzamlaJelDatumbol(TDateTime Datum);
QString SzamlaJelMai();
// jel of the first row of szadm; empty when there is none.
QString SzamlaJelOlvasas();
// The stored sign is less than today's in plain text order.
bool SzamlaJelElavult();
// The reminder text naming today's sign.
QString UjEvFigyelmeztetesSzoveg();
void UjEvSzamlaSorszamFigyelmeztetes();

}  // namespace szamlajel
