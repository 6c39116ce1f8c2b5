#pragma once
// Linking an article to an SAP material: its row in idegencikk under the
// SAP partner, after the checks of the material, of the numbers already
// linked and of the units; and the guard that keeps stock vouchers posted
// to SAP from being changed.

#include <QString>

namespace KVexSAP_Cikktorzs {

// The article's unit converted by the list against SAP's base unit (SAPMe)
// or, when set, against the article's own SAP unit (CikkSAPMe); false with
// Msg1 (own SAP unit: worth a question) or Msg2 (base unit: refused).
bool MertekegysegEllenorzes(const QString& Lista, const QString& Cikkszam, const QString& Me, QString& Msg1,
                            QString& Msg2, QString& Atvaltott, const QString& SAPMe, const QString& CikkSAPMe);

// Links the article to the material; every refusal is an error message and
// false, nothing written. False without a message when the link is off.
bool SAPCikkOsszekotes(int Cikk, const QString& SAPCikkszam);

bool BizonylatFeladva(int BizfoKod);
// True, after the error message, when the link is on and the voucher posted.
bool BizonylatFeladvaTiltas(int BizfoKod);

// Assigns the stock vouchers' posted-voucher guard of the interfaces hooks.
void Initialization();

}  // namespace KVexSAP_Cikktorzs
