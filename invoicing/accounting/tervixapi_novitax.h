#pragma once
// The client of the tax-accounting package's inbound-invoice service: JSON
// answers over HTTPS, an invoice sent as a form, the three identification
// headers on every request. The exchange goes to the log with every
// credential masked.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

struct TNovitaxInboundInvoiceItem {
    QString name;
    double price = 0;
    QString _unit;
    double quantity = 0;
    int tax_id = 0;
};

struct TNovitaxInboundInvoice {
    QString partner_name, partner_tax_number, partner_zip_code, partner_town, partner_address, partner_country_code;
    QDateTime fulfill_date, create_date, payment_due_date;
    QString type_code, currency_code, language_code;
    double currency_rate = 0, tax_currency_rate = 0, accounting_currency_rate = 0;
    int invoice_array_id = 0, brutto_prices = 0;
    QString original_id;
    QList<TNovitaxInboundInvoiceItem> invoice_items;
    QString partner_eu_tax_number, partner_group_tax_number, order_number, partner_foreign_tax_number;
    int exchange_place_id = 0;
};

namespace TervixAPI_Novitax {

// Start-up: the unit's revision line into the log (debug).
void Initialization();

// The connection: database id (32), tax number (11), authorization (64),
// cut to their lengths, and the demo switch.
void NovitaxBeallitas(const QString& DbUid, const QString& Taxnumber, const QString& Authorization, bool Demo);
// The service's addresses (demo and production) and an extra trusted CA
// file; settings, empty until set.
void CimBeallitas(const QString& DemoCim, const QString& EblesCim, const QString& CaFile = QString());

// True on 200 or 201 with the answer; otherwise the error text of the
// status (and the service's message after a CR).
bool rest_GET(const QString& Path, QString& Answer, QString& Error);
bool rest_POST(const QString& Path, QString& Answer, QString& Error, const QList<QPair<QString, QString>>* Fields);

bool getNovitax_InboundInvoice(QList<TNovitaxInboundInvoice>& Invoices, QString& Error, int Id = 0);
bool sendNovitax_InboundInvoice(const TNovitaxInboundInvoice& Invoice, QString& Error);

// The form of an invoice, the fields in the service's order.
QList<QPair<QString, QString>> Urlap(const TNovitaxInboundInvoice& Invoice);
// The invoices of an answer: an array, or one object as a one-element array.
QList<TNovitaxInboundInvoice> Beolvasas(const QByteArray& Json);

}  // namespace TervixAPI_Novitax
