#pragma once
// The posting of a proforma invoice to the IFS ERP: the proforma turned
// into the INST_INVOICE document, the questions before posting again, the
// messages of each outcome and the record in IFSfeladva.

#include <QString>

namespace IFS_Tervix_Interface {

// The salesperson code of a name: the part before the first space in upper
// case and the first letter after it, without Hungarian accents.
QString Monogram(const QString& Name);

// The document of the proforma; raises "Nem található számla a megadott
// kóddal (%d)!" and "Ismeretlen számla partner!". The head's CODE_J carries
// the proforma's key, the same at every posting of it.
void Szamla_XML_Generalas(int aSzamlaKod, QString& oSzamlaszam, QString& oXMLString);

// Posts one proforma with its questions and messages. A proforma whose last
// posting succeeded, or whose outcome is unknown (the answer never came),
// is posted again only after the user says so.
void IFSSzamlaFeladas(int SzamlaKod);

}  // namespace IFS_Tervix_Interface
