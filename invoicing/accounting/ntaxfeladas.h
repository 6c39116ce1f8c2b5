#pragma once
// Incoming invoices to the tax-accounting package's web service: an invoice
// is built from the incoming head, its lines and its partner, sent with the
// inbound-invoice client and its outcome recorded per invoice in
// ntax_feladas_be. The POST's answer alone decides; the read-back after it
// is only reported.

#include <QList>
#include <QString>

struct TNovitaxInboundInvoice;

namespace NTAXFeladas {

// The package's posting is on and the option "Novitax.WebTax.Feladas" set.
bool WebTaxFeladasAktiv();
// Sends the incoming invoice Kod; true when sent, or when the user chose
// not to send an already sent one again.
bool WebTaxBejovoSzamlaFeladas(int Kod);
// The connection from the options, then the first invoice sent.
bool WebTaxKuldes(const QList<TNovitaxInboundInvoice>& Szamlak, QString& Hiba);
// One attempt in ntax_feladas_be; false (logged) when it cannot be written.
bool NTAXFeladasRogzites(int Kod, bool Storno, const QString& Hiba);
// The request of the incoming invoice Kod; raises on a wrong tax number,
// VAT rate or an invoice without lines.
TNovitaxInboundInvoice SzamlaOsszeallitas(int Kod);

}  // namespace NTAXFeladas
