#pragma once
// Checks of a partner's data: the tax number and the group tax number, the
// bank account field's hint, the comma in e-mail lists and the postcode
// look-up that every address field of the partner area uses.

#include <QString>

class TField;

namespace Partner {

// False when the trimmed number is empty (message empty); true otherwise,
// Message then holding zero or more lines, each starting with "\r\n".
// OrszagTipus is the country type as text: "0" domestic, "1" EU; the other
// types are not examined.
bool AdoszamEllenorzes(const QString& Adoszam, const QString& OrszagTipus, QString& Message);
// The digits of the text: base number (8), VAT code (1) and county code (2).
void AdoszamBontas(const QString& Adoszam, QString& Alap, QString& AfaKod, QString& MegyeKod);
// False only for a domestic number of VAT code 4 without a group number of
// VAT code 5.
bool CsoportAdoszamEllenorzes(const QString& Adoszam, const QString& CsoportAdoszam, const QString& OrszagTipus);
// The message shown when the group rule fails.
QString CsoportAdoszamHiba();
// The digits of a domestic tax number, what duplicate checks compare; other
// country types compare the trimmed text.
QString AdoszamKulcs(const QString& Adoszam, int OrszagTipus);

// The hint of the bank account field: empty for an empty or valid number.
QString BankszamlaHint(const QString& Text);

// The settlement of a postcode: the large cities by range, else the postcode
// directory; empty when not found.
QString GetCityName(const QString& Irsz);

// On installation family 1 only: commas of the field's e-mail list become
// semicolons (the row put into edit), with the message shown; true when it
// replaced something.
bool EmailVesszoCsere(TField* Field);

}  // namespace Partner
