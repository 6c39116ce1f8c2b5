#pragma once
// The gateway (the maker's, not the tax authority's interface): form fields
// posted over HTTPS and its small JSON
// answer read into name=value pairs. Every step goes into the caller's
// client log and, with the data scrambled, into the program log; the token
// (the form field and the answer member) is masked wherever it is written.

#include <QString>
#include <QStringList>

namespace Tervix_NAV_2018 {

// What stands for the token in every log.
inline const QString NAVTokenMaszk = QStringLiteral("***");

// The gateway's address of a schema version: the base address (tervix4.ini
// [tervix] NAVPortalCim) + "/nav/v" + the version. Raises when the base is
// not set or is not an https:// address.
QString NAVPortalElotag(const QString& Verzio);

// The connect and idle time-outs of a gateway call (ms).
inline int NAVPortalIdokorlatMs = 75000;

// Posts the name=value lines as a form (HEAD only: sends a HEAD request and
// answers "OK"). 0 when a 2xx answer came; otherwise Hiba is filled and the
// result is -2 when the gateway may hold the request (a time-out or a cut
// after the connection stood, a 5xx status) and -1 when it holds nothing
// (no connection, a refused certificate, another status). Never raises.
// The server's certificate is always verified (an extra CA file:
// tervix4.ini [tervix] NAVPortalCAFajl).
int NAVPortalHivas(const QString& Url, const QStringList& Mezok, QString& Valasz, QString& Hiba,
                   QStringList& KliensNaplo, bool CsakHead);

// The answer of kind "Token", "Szamla" or "Adoszam" as name=value lines:
// status, success, requestId, hibak (the numbered reasons) and the kind's
// own member. Raises on an answer it cannot read; always answers false.
bool NAVPortalValaszElemzes(const QString& Tipus, const QString& Valasz, QStringList& Eredmeny,
                            QStringList& KliensNaplo);

// The value of Nev among name=value lines; empty when absent.
QString NAVErtek(const QStringList& Lista, const QString& Nev);

}  // namespace Tervix_NAV_2018
