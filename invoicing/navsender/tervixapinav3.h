#pragma once
// The maker's REST gateway (not the tax authority's interface) behind the
// schema-3.0 tax-number check: the GET
// with the cloud's client-credentials token (up to three attempts, a fresh
// token after a 401) and the reading of its JSON answer. The API host
// ("host[:port][/path]") is a setting of the caller; the token never reaches
// a log.

#include <QString>
#include <QStringList>

namespace TervixAPI_NAV3 {

// GET of Kind ("Adoszam": "/adoszam/" + the id to check, with the company,
// the user and the issuer's id as query values). True with the body in
// Valasz on a 200; otherwise Hiba holds the answer's error_description
// ("N/A" when it has none) or the transport's error.
bool saGetNAVToken(const QString& ApiHost, const QString& Fajta, int Szam, int Ceg, int User,
                   const QString& KibocsatoAdoszam, const QString& EllenorzendoAdoszam, QString& Valasz,
                   QString& Hiba, QStringList& Lista);

// The check of an 8-digit taxpayer id: 0 valid (Reszletek holds the
// taxpayer's data line by line, Szervezet when it is an organisation), 1
// not valid or refused (the reasons in Lista and Hiba), 255 the call failed.
// Raises "A JSON adathalmaz feldolgozás közben hiba történt. ..." on an
// answer it cannot read.
int saGetNAVAdoszam(const QString& ApiHost, int Ceg, int User, const QString& KibocsatoAdoszam,
                    const QString& EllenorzendoAdoszam, QString& Reszletek, QString& Hiba, QStringList& Lista,
                    bool& Szervezet);

// The numbered error lines of a "reason" array (empty when there is none).
QString ReasonHibak(const QString& JsonObjektum);

}  // namespace TervixAPI_NAV3
