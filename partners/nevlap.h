#pragma once
// The register's contacts page as an editor of the contacts: the contact's
// fields on the page, "Új név" through the contact dialog, the name search,
// the e-mail link, the contact's CRM properties, CRM summary and custom
// fields.

#include <QString>

class QWidget;
class TDataSet;
class TPartnerForm;

namespace NevLap {

// "Új név": a row of the current partner in the contact dialog; posted on
// OK with a name, else dropped. True when a contact was added.
bool UjNev(TDataSet* Nev, int PartnerKod);
// The first contact whose name begins with the text, ignoring case; the
// row stays where it was when none does.
bool NevKereses(TDataSet* Nev, const QString& Szoveg);
// The page's editors and buttons, added when the register is built.
void Epites(TPartnerForm* F, QWidget* Lap, QWidget* Gombsor);

}  // namespace NevLap
