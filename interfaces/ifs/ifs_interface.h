#pragma once
// The IFS ERP's middle-system service and the posting of one invoice to
// it: the registration of the service (document/literal, an empty SOAP
// action, the runAsIdentity header, the ServiceException fault), the
// INST_INVOICE document, the client and its send routine with the reading
// of the ERP's answer, the switches and the posting log in IFSfeladva.

#include "interfaces/soap/soapregistry.h"
#include "interfaces/soap/tervixbaserio.h"
#include "platform/core/datetime.h"

#include <QList>
#include <QString>

namespace IFS_Interface {

// Keys of [ifs] in tervix4.ini: host ("host[:port]", port 58080 when none),
// nevter (the namespace of the installed server's WSDL), felhasznalo (the
// ERP user of the runAsIdentity header), ceg (the ERP company code, default
// "SKEVA"), http_felhasznalo and http_jelszo (HTTP basic authentication
// when the server asks for it; the password stored protected, "ENC1:"),
// cafajl (extra trusted CA certificates).
struct TIFSBeallitasok {
    QString Host;
    QString Nevter = QStringLiteral("http://www.ifsworld.com/midsys/");
    QString Felhasznalo;
    QString Ceg = QStringLiteral("SKEVA");
    QString HttpFelhasznalo, HttpJelszo;
    QString CaFajl;
    int OlvasasiIdokorlatMs = 60000;
    static TIFSBeallitasok FromIni(const QString& iniFile);
};
TIFSBeallitasok& IFSBeallitasok();

// The registration of CMidSysInterfaceService in the namespace of the settings.
TSoapInterfaceReg CMidSysInterfaceService(const QString& Nevter);
// "https://" + host + ":58080/ifssvc/CMidSysInterface".
QString IFSSzolgaltatasURL();

struct TIFSSzamlaObject {
    QString runAsIdentity, company, identity, invoice_address_id, delivery_address_id, currency,
        company_invoice_address_id;
    TDateTime invoice_date = 0, delivery_date = 0, pay_term_base_date = 0;
    QString pay_term_id;
    TDateTime due_date = 0;
    QString wanted_voucher_date, language_code_db, code_b, code_c, code_d, code_e, code_f, code_g, code_h, code_i,
        code_j, auto_print;
};

struct TIFSSzamlaTetelObject {
    QString position, object_id, description;
    double quantity = 0, price = 0;
    QString code_b, code_c, code_d, code_e, code_f, code_g, code_h, code_i, code_j;
};

struct TIFSSzamlaMegjObject {
    QString position, text_id, description;
};

struct TIFSResponseObject {
    QString resp_Result, requ_XML, resp_XML, resp_INVOICE_ID, resp_SERIES_ID, resp_INVOICE_NO, resp_ERROR_TEXT,
        resp_ERROR_DETAILS, resp_ResultHist, resp_Feladva;
};

QString IFSLevagas(const QString& Text, int N);
QString IFSDatum(TDateTime Date);
QString IFSSzamFormatum(double Value);
// The INST_INVOICE text, indented, without an XML declaration.
void IFSSzamlaXML(const TIFSSzamlaObject& Szamla, const QList<TIFSSzamlaTetelObject>& Tetelek, QString& XML,
                  const QList<TIFSSzamlaMegjObject>& Megjegyzesek);
// The text between the first <Tag> and </Tag>, case ignored; empty when missing.
QString TagTartalom(const QString& XML, const QString& Tag);

// The client: no file log of its own; with TesztSave every request and
// answer is saved in the log folder.
class TIfsRIO : public TTervixBaseRIO {
public:
    explicit TIfsRIO(const QString& Url);
    bool TesztSave = false;

    // One posting of the request text: true when the call went through,
    // whatever the ERP answered; the answer read into Valasz.
    bool Kuld(const QString& RequestXML, TIFSResponseObject& Valasz, QString& Hibak, QString& ResponseXML);

protected:
    void DoBeforeExecute(const QString& MethodName, const QByteArray& Request) override;
    void DoAfterExecute(const QString& MethodName, const QByteArray& Response) override;

private:
    void TesztMentes(const QString& Phase, const QString& MethodName, const QByteArray& Message) const;
};

// Posting runs only at installation 986; the switch "/IFS_Feladas_TesztAndSave"
// adds the test-save files at 986 and 237.
bool IFSFeladasAktivKod(int Kod);
bool IFSTesztAndSaveKod(int Kod, bool Kapcsolo);
bool IFSFeladasAktiv();
bool IFSTesztAndSave();

inline constexpr const char* IFSIsmeretlenEredmeny = "FOGADO VAGY NET HIBA";

// Records one posting in the invoice's IFSfeladva row (history appended);
// false with Hiba when the log could not be written.
bool IFSFeladasNaplozas(int SzamlaKod, TIFSResponseObject& Response, QString& Hiba, bool HalozatiHiba);

}  // namespace IFS_Interface
