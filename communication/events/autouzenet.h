#pragma once
// Automatic event messages: the users' event rules decide who hears of an
// event, as an internal notification, a row of the mail or SMS queue, or a
// comment on the portal. One installation resolves the rules in the client;
// every other one hands the event to the database function F_AutoUzenet.

#include "framework/tervixcommontools.h"

#include <QString>

namespace AutoUzenet {

using TervixCommonTools::TAutoUzenetRekord;

// Sends one event: the client route on installation 331, else the database
// route. Html is a ready body (may be empty); IsHtml makes the mail rows
// HTML; an empty Subject means the event type's name, " - " and TaskaCim.
// An unknown comparison operator in Relacio is refused; an empty one means
// "=". The event's rows are written together or not at all.
void AutoUzenetKuldes(TAutoUzenetRekord Record, const QString& Html, bool IsHtml, const QString& Subject);
void AutoUzenetKliensOldal(TAutoUzenetRekord Record, const QString& Html, bool IsHtml, const QString& Subject);
void AutoUzenetAdatbazisban(TAutoUzenetRekord Record, const QString& Html, bool IsHtml, const QString& Subject);

// Digits only; more than 12 digits give an empty text; a leading "06"
// becomes "36".
QString SMSSzamFormazas(const QString& Szam);

// The comparison operator of a rule condition: one of = <> < <= > >=; an
// empty text is "="; anything else raises.
QString Relacio(const QString& Text);

}  // namespace AutoUzenet
