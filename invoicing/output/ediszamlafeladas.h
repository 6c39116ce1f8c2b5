#pragma once
// Sending an invoice's INVOIC message to the EDI provider set in the
// options: Editel by a SOAP 1.2 sendInterchange call over HTTPS, EdiNET as
// a file in the provider's folder. Every sending is recorded per invoice in
// EDIfeladva (times, requests with the password masked, answers, result
// history). A sending whose outcome is unknown (a time-out, a lost answer)
// is asked about before it is repeated, as an accepted one is.

#include <QByteArray>
#include <QString>

namespace ediszamlafeladas {

struct TEDIResponseObject {
    QString requ_Editext, resp_Editext, resp_Result, resp_Trans_ID, resp_ERROR_TEXT, resp_ResultHist, resp_Feladva;
};

// The SOAP 1.2 envelope of a message (XML-escaped credentials, the message
// as CDATA); the login and password are the stored ones, unprotected here.
QByteArray EDISoapBoritek(const QString& Uzenet);
// Posts the envelope; fills the response (the password masked in the
// stored request) and answers whether the provider answered the call.
bool EDIEditelKuldes(const QString& Url, const QByteArray& Boritek, QString& oHiba, TEDIResponseObject& Valasz);
// Records one sending (a failed one as "FOGADO VAGY NET HIBA"); false with
// the error when the row could not be written.
bool EDIFeladasNaplozas(int SzamfoKod, const QString& Szolgaltato, const TEDIResponseObject& Valasz, QString& oHiba,
                        bool Sikertelen);
// The sending road of the invoice list and the editor's after-save step.
void EDISzamlaFeladas(int SzamfoKod, bool Kuld = true);
// The EdiNET file of a message: folder/EdinetSzamla_<digits>_<time>.dat in
// the message's declared character set (ISO 8859-2), never over another
// file; the path written.
QString EdinetFajlMentes(const QString& Konyvtar, const QString& Szamlaszam, const QString& Interchange);

}  // namespace ediszamlafeladas
