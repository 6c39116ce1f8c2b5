#pragma once
// The invoice data document of one saved outgoing invoice: head, items,
// partner and the issuing company's seller data mapped onto the document
// objects, the amounts in the invoice currency and in HUF, the operation
// (create, storno, modify) with its reference to the earlier invoice.

#include <QByteArray>
#include <QString>

namespace NAVGenerator {

struct TNAVSzamlaXML {
    QByteArray Xml;
    QByteArray Base64;
    QString Szamlaszam;
    QString SupplierAdoszam, CustomerAdoszam;
    // "CREATE", "STORNO" or "MODIFY".
    QString Muvelet;
    // The number of the invoice referred to; empty for CREATE.
    QString Kapcsoltszamla;
};

// Schema "3.0", else 2.0. HivatkozottFeltoltve: the invoice referred to
// has been reported. Raises on a missing invoice (a proforma's key is not
// an outgoing invoice's), partner or referred invoice, and on what the
// document cannot carry; writes nothing.
TNAVSzamlaXML SzamlaXML(int SzamlaKod, bool HivatkozottFeltoltve, const QString& Verzio);

// The document's bytes for an invoice key in the version in force.
QByteArray SzamlaXMLBajtok(int SzamlaKod, bool HivatkozottFeltoltve, const QString& Verzio);

}  // namespace NAVGenerator
