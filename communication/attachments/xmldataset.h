#pragma once
// Loads a data set stored as XML text into a client data set: the field
// definitions from the Meta element, then the rows of the Records element.
// Only reads; the XML is written elsewhere.

#include "platform/core/datetime.h"
#include "platform/db/fields.h"

#include <QString>

#include <pugixml.hpp>

class TClientDataSet;

namespace xmldataset {

// How a Value text is stored in a field of that type.
enum TXMLMezoErtekTipus { xeSzoveg, xeEgesz, xeLogikai, xeValos, xeDatum, xeIdo, xeDatumIdo, xeBlob, xeIsmeretlen };
TXMLMezoErtekTipus XMLMezoErtekTipus(TFieldType Tipus);

// Loads one DataSet of the document into Target: the first without a name,
// else the first whose Name matches without regard to case; a name that
// matches none leaves Target unchanged. A document without any DataSet
// raises the missing-tag error.
void XMLDataSetBetoltesSzovegbol(const QString& XML, TClientDataSet* Target, const QString& Nev = QString());
// Replaces Target's structure and rows by those of the element; its Name.
QString XMLDataSetBetoltes(pugi::xml_node DataSet, TClientDataSet* Target);
void XMLDataSetMetaBetoltes(pugi::xml_node DataSet, TClientDataSet* CDS);
void XMLDataSetRekordokBetoltese(pugi::xml_node DataSet, TClientDataSet* CDS);

// "YYYY-MM-DD[ hh:mm:ss[.zzz]][+hh[:mm[:ss]]]". A text with an offset is
// the instant it names, given in the workstation's own zone at that
// instant. Raises "Invalid date part!", "Invalid time part!", "Invalid msec
// part!" or "Invalid/unknown part of the datetime value!".
TDateTime ISOStrToDateTime(const QString& Text);

}  // namespace xmldataset
