#pragma once
// The program's own XML copy of an invoice in the 2005 e-invoice schema of
// the tax authority (root szamla): seller, buyer, invoice data, items, VAT
// rows and totals, in the invoice currency. The VAT rows are the sums of
// the written items, and the totals are the head's stored amounts.

#include "platform/core/datetime.h"

#include <QString>

#include <memory>

class QIODevice;
class TBcd;
class TDataSet;
namespace pugi {
class xml_document;
}

namespace sajatszamlaxml {

// The namespace URI of the 2005 invoice schema.
extern const char* const SzamlaNevter;

// The document of the current head and all its items; leaves the items on
// their first row. Raises the seller's, the partner's and the data sets'
// errors (nothing half built is returned).
std::unique_ptr<pugi::xml_document> SajatSzamlaXML(TDataSet* Fej, TDataSet* Tetelek, const QString& Nyelv);
// The same with language "hu", written into the stream as UTF-8.
void SajatSzamlaXMLStreambe(TDataSet* Fej, TDataSet* Tetelek, QIODevice& Stream);

// "YYYY-MM-DD" of the date part; empty for no date.
QString XMLDatum(TDateTime Datum);
// Decimals places, a point, no thousands separator.
QString XMLSzam(int Tizedes, const TBcd& Ertek);
// A FormatFloat mask ("0.00##") with a point.
QString XMLFormatSzam(const QString& Maszk, const TBcd& Ertek);

}  // namespace sajatszamlaxml
