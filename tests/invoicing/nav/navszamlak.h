/*
 * Builds the invoices that reporting tests save and checks a finished XML document against a
 * schema. Torzsadatok has to be executed first, since the head made by Szamla refers to a partner
 * by its code. A test adds lines from Sor to that head, changes what it needs on its own copy and
 * hands it to the save. Hibak needs no database, just the document and the schema's path.
 */
#pragma once
// Saved outgoing invoices for the reporting tests: the master rows of the
// issuing company and two partners, a head and lines by value, and the
// authority's schema check of a document with xmllint.

#include "invoicing/szamlamentes.h"
#include "platform/core/datetime.h"
#include "tests/support/bcdtext.h"
#include "tests/support/navmappa.h"
#include "tests/support/pgfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace navtest {

using TervixSzamlaMentes::TSor;
using TervixSzamlaMentes::TSzamla;
using tvxtest::Bcd;

// Partner 5 is domestic (orszagtipus 0) and partner 6 foreign (1). The "&" in the company's name
// has to be escaped when it gets into XML.
inline constexpr const char* Torzsadatok =
    "insert into szadm (jel) values ('21/');"
    "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
    "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, euadoszam, utcanev, utcajelleg, hazszam,"
    " emelet, ajto) values"
    " (0, true, 'Nyomda & Társa Kft.', '1052', 'Budapest', '12345678-2-41', 'HU12345678', 'Váci', 'út', '10', '2', '');"
    "insert into partner (code, company, orszag, orszagtipus, iso_orszagkod, adoszam, hitelkeret) values"
    " (5, 'Vevő Kft.', '', 0, '', '11111111-2-42', 0), (6, 'Külföldi GmbH', 'Ausztria', 1, 'AT', 'ATU1234567', 0)";

inline QString NavDir() { return tvxtest::NavMappa(); }

// Empty text means a valid document. A file that cannot be written or a run that does not finish
// also returns text, so comparing with an empty string catches these too.
inline QString Hibak(const QByteArray& Xml, const QString& Sema)
{
    QTemporaryDir t;
    const QString f = t.filePath(QStringLiteral("doc.xml"));
    QFile o(f);
    if (!o.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + f;
    o.write(Xml);
    // Closing writes out the buffered bytes before xmllint opens the file.
    o.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), Sema, f});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// Amounts come as text and go straight to Bcd, so no binary rounding touches them.
inline TSor Sor(const char* Nev, const char* Db, const char* Netto, const char* Afa, const char* Kod = "")
{
    TSor s;
    s.Nev = QString::fromUtf8(Nev);
    s.Me = QStringLiteral("db");
    s.Vtsz = QStringLiteral("4911");
    s.Db = Bcd(Db);
    s.Netto = Bcd(Netto);
    s.Afa = Bcd(Afa);
    s.NavAdomentesId = QString::fromLatin1(Kod);
    return s;
}

// Returns a head without lines; the caller fills Sorok.
inline TSzamla Szamla(int Partner, const char* Dev, const char* Arfolyam)
{
    TSzamla sz;
    sz.Fej.Partner = Partner;
    sz.Fej.Nev = QStringLiteral("Vevő <Kft.>");
    sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
    sz.Fej.Isz = QStringLiteral("1134");
    sz.Fej.Varos = QStringLiteral("Budapest");
    sz.Fej.Cim = QStringLiteral("Váci út 12/B.");
    sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2026, 3, 1);
    sz.Fej.Fizetes = EncodeDate(2026, 3, 9);
    sz.Fej.Dev = QString::fromLatin1(Dev);
    sz.Fej.Arfolyam = Bcd(Arfolyam);
    sz.Fej.Bank = QStringLiteral("11111111-22222222");
    sz.Fej.Memo = QStringLiteral("Köszönjük a megrendelést; \"sürgős\"");
    return sz;
}

}  // namespace navtest
