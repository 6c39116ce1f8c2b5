/*
 * Turns an invoice held in plain structs into the INST_INVOICE text, posts it over SOAP and
 * records what came back. IFSSzamlaXML builds the text, TIfsRIO::Kuld sends it as the RequestXml
 * of loadInstantInvoice and reads the answer into a TIFSResponseObject, and IFSFeladasNaplozas
 * then stores that object in the invoice's IFSfeladva row. The service registration, the address
 * and the client all draw on one settings object, read from tervix4.ini at first use. Kuld and
 * IFSFeladasNaplozas report failures through their return value and an error text, so a caller has
 * to look at both.
 */
#include "interfaces/ifs/ifs_interface.h"

#include "framework/mailsecret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/core/xmlload.h"
#include "platform/db/pgconnection.h"

#include "base/kxmsapptools.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <optional>
#include <sstream>

namespace IFS_Interface {

namespace {

// Every name here becomes an operation with a request and a response type in
// CMidSysInterfaceService. Kuld invokes loadInstantInvoice by name, so that entry has to stay and
// keep its spelling.
const char* const Muveletek[] = {"newDocument",          "receiveIndirectTransaction", "receiveOperationTransaction",
                                 "getDopOrderOperationInfo", "shopOrdReceiveToStock", "getOpenCustOrders",
                                 "newSupplierInvoice",   "newCustomerOrderDM",         "loadInstantInvoice",
                                 "mergeCoLinesIntoDop",  "getManufInfo",               "newPostalMatters"};

// The project's own Exception carries its text as a QString in Message(); any other exception
// offers only what(), which is decoded as UTF-8.
QString Hiba(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

// A file of the log folder; failures are logged, never raised.
void MentesNaploMappaba(const QString& Nev, const QByteArray& Adat)
{
    // Nev is added straight to the folder text, with no separator put between them. An existing
    // file of the same name is replaced, so a fixed name keeps only the latest content. A short
    // write counts as a failure just like a file that cannot be opened.
    const QString fajl = TervixNaplo::NaploMappa() + Nev;
    QFile f(fajl);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Adat) != Adat.size())
        TervixNaplo::NaplozHiba(QStringLiteral("IFS teszt mentési hiba: ") + fajl + QStringLiteral(": ") + f.errorString());
}

// Looks at direct children only and ignores case, so a field of the answer is not picked up from a
// deeper level. With no match it returns a null node, which tests false and can still be handed to
// ElemSzoveg.
pugi::xml_node GyermekElem(pugi::xml_node n, const QString& Nev)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && soapxml::LocalName(c).compare(Nev, Qt::CaseInsensitive) == 0)
            return c;
    return {};
}

// Searches the whole subtree depth first: a child is tested before its own descendants, and those
// before the next sibling, so the first match in document order wins. The node passed in is not
// tested itself.
pugi::xml_node ElemKeres(pugi::xml_node n, const QString& Nev)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (soapxml::LocalName(c).compare(Nev, Qt::CaseInsensitive) == 0)
            return c;
        if (pugi::xml_node m = ElemKeres(c, Nev))
            return m;
    }
    return {};
}

// pugixml gives an empty text for a null node, so a missing element and an empty one both come
// back as an empty string.
QString ElemSzoveg(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }

}  // namespace

// Where the struct has a default, that value is passed as the fallback, so a missing key leaves it
// in force: 60000 ms for the read timeout, for instance. Keys without a default come back empty.
TIFSBeallitasok TIFSBeallitasok::FromIni(const QString& iniFile)
{
    const TIniFile ini(iniFile);
    const QString s = QStringLiteral("ifs");
    TIFSBeallitasok b;
    b.Host = ini.ReadString(s, QStringLiteral("host"), QString());
    b.Nevter = ini.ReadString(s, QStringLiteral("nevter"), b.Nevter);
    b.Felhasznalo = ini.ReadString(s, QStringLiteral("felhasznalo"), QString());
    b.Ceg = ini.ReadString(s, QStringLiteral("ceg"), b.Ceg);
    b.HttpFelhasznalo = ini.ReadString(s, QStringLiteral("http_felhasznalo"), QString());
    const QString jelszo = ini.ReadString(s, QStringLiteral("http_jelszo"), QString());
    // The ini holds the protected form; only the result of UnprotectSecret goes into the settings,
    // ready for the HTTP login.
    b.HttpJelszo = MailSecret::UnprotectSecret(jelszo, QStringLiteral("ifs/http_jelszo"));
    b.CaFajl = ini.ReadString(s, QStringLiteral("cafajl"), QString());
    b.OlvasasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("olvasasi_idokorlat_ms"), b.OlvasasiIdokorlatMs);
    return b;
}

// The ini next to the executable is read at the first call and kept for the life of the process,
// so a later edit of the file shows only after a restart. The reference is not const: a change
// made through it is seen by all later callers.
TIFSBeallitasok& IFSBeallitasok()
{
    static std::optional<TIFSBeallitasok> b;
    if (!b)
        b = TIFSBeallitasok::FromIni(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return *b;
}

// The registration is assembled anew at each call, with Nevter as its namespace. The types are
// described in a line-based text that soapregistry::AddTypes takes in, and each operation refers
// to its two types by the names given there.
TSoapInterfaceReg CMidSysInterfaceService(const QString& Nevter)
{
    TSoapInterfaceReg I;
    I.Name = QStringLiteral("CMidSysInterfaceService");
    I.Namespace = Nevter;
    I.Encoding = QStringLiteral("UTF-8");
    I.Style = TSoapStyle::DocumentLiteral;
    QString types = QStringLiteral("runAsIdentity2=runAsIdentity:\n"
                                   "ServiceException2=ServiceException: extraInfo string?, message_>message string?, "
                                   "type_>type string?\n");
    // Each operation adds two type lines and one registration. For newDocument the lines declare
    // newDocument2 for the element newDocument, holding RequestXml, and newDocumentResponse2 for
    // newDocumentResponse, holding ResponseXml. The names with the 2 must be the same in the text
    // and in TSoapOperationReg.
    for (const char* m : Muveletek) {
        const QString n = QString::fromLatin1(m);
        types += n + QStringLiteral("2=") + n + QStringLiteral(": RequestXml string?\n") + n
                 + QStringLiteral("Response2=") + n + QStringLiteral("Response: ResponseXml string?\n");
        I.Operations << TSoapOperationReg{n, n, n + QLatin1Char('2'), n + QStringLiteral("Response2")};
    }
    soapregistry::AddTypes(I, types, true);
    I.HeaderType = QStringLiteral("runAsIdentity2");
    I.FaultClasses << QStringLiteral("ServiceException");
    return I;
}

// A colon in the host setting is taken as the sign of a port. So "erp" becomes https on erp:58080,
// while "erp:8443" is used as it stands. The scheme is fixed, so a setting cannot switch the call
// to plain http.
QString IFSSzolgaltatasURL()
{
    QString host = IFSBeallitasok().Host;
    if (!host.contains(QLatin1Char(':')))
        host += QStringLiteral(":58080");
    return QStringLiteral("https://") + host + QStringLiteral("/ifssvc/CMidSysInterface");
}

// --- the invoice document ----------------------------------------------------------

QString IFSLevagas(const QString& Text, int N) { return Text.left(N); }

// A date of 0 means not set and gives an empty text, which IFSSzamlaXML writes as an empty element
// instead of a day at the start of the calendar.
QString IFSDatum(TDateTime Date) { return Date > 0 ? FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date) : QString(); }

// QString::number ignores the user's locale, so the decimal sign is a point on a Hungarian system
// too: 12.5 gives "12.500000". There are six decimals whatever the value.
QString IFSSzamFormatum(double Value) { return QString::number(Value, 'f', 6); }

// Builds the document in the order head, item lines, note lines, and replaces whatever XML held.
// Texts limited by IFSLevagas are cut without any notice, so a code longer than its limit goes out
// shortened and not refused.
void IFSSzamlaXML(const TIFSSzamlaObject& Szamla, const QList<TIFSSzamlaTetelObject>& Tetelek, QString& XML,
                  const QList<TIFSSzamlaMegjObject>& Megjegyzesek)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("INST_INVOICE");
    // The element is added even when the value is empty, so the document has the same set of
    // elements for every invoice. Special characters need no care here, since pugixml escapes them
    // on saving.
    auto elem = [](pugi::xml_node p, const char* name, const QString& v) {
        pugi::xml_node n = p.append_child(name);
        if (!v.isEmpty())
            n.text().set(v.toUtf8().constData());
    };
    pugi::xml_node h = root.append_child("INVOICE_HEAD");
    elem(h, "COMPANY", IFSLevagas(Szamla.company, 20));
    elem(h, "IDENTITY", IFSLevagas(Szamla.identity, 20));
    elem(h, "INVOICE_ADDRESS_ID", IFSLevagas(Szamla.invoice_address_id, 50));
    elem(h, "DELIVERY_ADDRESS_ID", IFSLevagas(Szamla.delivery_address_id, 50));
    elem(h, "CURRENCY", IFSLevagas(Szamla.currency, 3));
    elem(h, "COMPANY_INVOICE_ADDRESS_ID", IFSLevagas(Szamla.company_invoice_address_id, 50));
    elem(h, "INVOICE_DATE", IFSDatum(Szamla.invoice_date));
    elem(h, "DELIVERY_DATE", IFSDatum(Szamla.delivery_date));
    elem(h, "PAY_TERM_BASE_DATE", IFSDatum(Szamla.pay_term_base_date));
    elem(h, "PAY_TERM_ID", IFSLevagas(Szamla.pay_term_id, 20));
    elem(h, "DUE_DATE", IFSDatum(Szamla.due_date));
    elem(h, "WANTED_VOUCHER_DATE", QString());
    elem(h, "LANGUAGE_CODE_DB", IFSLevagas(Szamla.language_code_db, 20));
    // The pointers and the names are paired by index, so both lists must keep the same order and
    // the same nine entries. The names are used again for the codes of each line below.
    const QString* kodok[] = {&Szamla.code_b, &Szamla.code_c, &Szamla.code_d, &Szamla.code_e, &Szamla.code_f,
                              &Szamla.code_g, &Szamla.code_h, &Szamla.code_i, &Szamla.code_j};
    const char* const nevek[] = {"CODE_B", "CODE_C", "CODE_D", "CODE_E", "CODE_F", "CODE_G", "CODE_H", "CODE_I", "CODE_J"};
    for (int i = 0; i < 9; ++i)
        elem(h, nevek[i], IFSLevagas(*kodok[i], 10));
    elem(h, "AUTO_PRINT", Szamla.auto_print);
    pugi::xml_node sorok = root.append_child("INVOICE_LINES");
    for (const TIFSSzamlaTetelObject& t : Tetelek) {
        pugi::xml_node l = sorok.append_child("LINE");
        elem(l, "POSITION", IFSLevagas(t.position, 8));
        elem(l, "OBJECT_ID", IFSLevagas(t.object_id, 100));
        elem(l, "DESCRIPTION", IFSLevagas(t.description, 256));
        elem(l, "QUANTITY", IFSSzamFormatum(t.quantity));
        elem(l, "PRICE", IFSSzamFormatum(t.price));
        const QString* tk[] = {&t.code_b, &t.code_c, &t.code_d, &t.code_e, &t.code_f,
                               &t.code_g, &t.code_h, &t.code_i, &t.code_j};
        for (int i = 0; i < 9; ++i)
            elem(l, nevek[i], IFSLevagas(*tk[i], 10));
    }
    // Notes go into the same INVOICE_LINES as further LINE elements after the items. They carry a
    // TEXT_ID in place of the object, quantity, price and codes.
    for (const TIFSSzamlaMegjObject& m : Megjegyzesek) {
        pugi::xml_node l = sorok.append_child("LINE");
        elem(l, "POSITION", IFSLevagas(m.position, 8));
        elem(l, "TEXT_ID", IFSLevagas(m.text_id, 10));
        elem(l, "DESCRIPTION", IFSLevagas(m.description, 256));
    }
    // The document is saved as UTF-8 bytes, and fromStdString decodes the same encoding, so
    // accented letters survive the way back into a QString.
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    XML = QString::fromStdString(out.str());
}

// A plain text search that needs no well-formed XML, which is why Kuld can use it on an answer
// that does not parse. The opening tag must be bare: with an attribute or a namespace prefix it is
// not found.
QString TagTartalom(const QString& XML, const QString& Tag)
{
    const QString nyito = QLatin1Char('<') + Tag + QLatin1Char('>');
    const QString zaro = QStringLiteral("</") + Tag + QLatin1Char('>');
    const qsizetype a = XML.indexOf(nyito, 0, Qt::CaseInsensitive);
    const qsizetype b = XML.indexOf(zaro, 0, Qt::CaseInsensitive);
    // Both searches start at the beginning, so a closing tag standing before the opening one also
    // gives an empty result. Example: RESULT opens at 0 with its 8-character tag and holds "OK",
    // so the closing tag is at 10 and mid(8, 2) is returned.
    if (a < 0 || b < 0 || b < a + nyito.size())
        return {};
    return XML.mid(a + nyito.size(), b - a - nyito.size());
}

// --- the client ------------------------------------------------------------------------

TIfsRIO::TIfsRIO(const QString& Url)
    : TTervixBaseRIO([&Url] {
          // The base class takes its settings in its constructor, so they are put together in a
          // lambda called within the initializer list. Timeout and login follow in the body
          // through setters.
          TSoapSettings s;
          s.Url = Url;
          s.CaFile = IFSBeallitasok().CaFajl;
          return s;
      }())
{
    SetFunctionName(QStringLiteral("IFS"));
    SetReceive_Timeout(IFSBeallitasok().OlvasasiIdokorlatMs);
    // Without a user name no login is set up at all, and a password alone in the ini has no
    // effect.
    if (!IFSBeallitasok().HttpFelhasznalo.isEmpty()) {
        SetAuth_Mod(1);
        SetAuth_LoginName(IFSBeallitasok().HttpFelhasznalo);
        SetAuth_Password(IFSBeallitasok().HttpJelszo);
    }
}

// Keeps the request as it is handed over for sending; with DoAfterExecute it gives a pair of files
// for one call when TesztSave is on.
void TIfsRIO::DoBeforeExecute(const QString& MethodName, const QByteArray& Request)
{
    TesztMentes(QStringLiteral("BEFORE"), MethodName, Request);
}

void TIfsRIO::DoAfterExecute(const QString& MethodName, const QByteArray& Response)
{
    TesztMentes(QStringLiteral("AFTER"), MethodName, Response);
}

void TIfsRIO::TesztMentes(const QString& Phase, const QString& MethodName, const QByteArray& Message) const
{
    if (!TesztSave)
        return;
    // The name is made of the phase, the method and the time to the millisecond, such as
    // BEFORE.loadInstantInvoice and the digits of the time. Successive postings thus keep their
    // own files, unlike ResponseXML.xml, which is overwritten by each.
    MentesNaploMappaba(Phase + QLatin1Char('.') + MethodName
                           + QDateTime::currentDateTime().toString(QStringLiteral("yyMMddHHmmsszzz"))
                           + QStringLiteral(".xml"),
                       Message);
}

// The inner try turns a failed call into a text in Hibak; the outer one covers the handling of the
// answer. True says only that an answer came back, so a refusal by the ERP is also true and has to
// be read from Valasz.resp_Result. False comes with Hibak filled, and the invoice may still have
// reached the ERP.
bool TIfsRIO::Kuld(const QString& RequestXML, TIFSResponseObject& Valasz, QString& Hibak, QString& ResponseXML)
{
    // All three outputs are reset first, so nothing of an earlier posting remains. Hibak also
    // serves below as the sign of failure and has to start empty.
    Hibak.clear();
    ResponseXML.clear();
    Valasz = TIFSResponseObject();
    QString hibaKod, hibaSzoveg;
    try {
        try {
            TSoapRecord kerdes;
            kerdes.Set(QStringLiteral("RequestXml"), RequestXML);
            TSoapRecord fejlec;
            fejlec.Set(QStringLiteral("Value"), IFSBeallitasok().Felhasznalo);
            const TSoapRecord valasz = soapregistry::Invoke(*this, CMidSysInterfaceService(IFSBeallitasok().Nevter),
                                                            QStringLiteral("loadInstantInvoice"), kerdes, &fejlec);
            ResponseXML = valasz.Text(QStringLiteral("ResponseXml"));
            if (TesztSave) {
                TervixNaplo::Naploz(QStringLiteral("IFS ResponseXML:\r\n") + ResponseXML);
                MentesNaploMappaba(QStringLiteral("ResponseXML.xml"), ResponseXML.toUtf8());
            }
        } catch (const ESoapFault& f) {
            // A fault without a message falls back to its code, which gives the user something to
            // read and marks the call as failed. Code and message are also kept apart for the two
            // error fields of Valasz.
            Hibak = f.Message().isEmpty() ? f.FaultCode() : f.Message();
            hibaKod = f.FaultCode();
            hibaSzoveg = f.Message();
        } catch (const std::exception& e) {
            // Failures other than a fault, such as a lost connection, have no code. hibaKod and
            // hibaSzoveg stay empty, and the reason is handed on in Hibak alone.
            Hibak = Hiba(e);
        }
        if (!Hibak.isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(Hibak);
            if (TesztSave)
                MentesNaploMappaba(QStringLiteral("ResponseXML.xml"), Hibak.toUtf8());
        }

        // Request and answer are stored before the outcome is sorted out, so the posting log gets
        // the request text of a failed call too. The result set here is provisional; each branch
        // below replaces it.
        Valasz.resp_Result = QStringLiteral("HIBA!");
        Valasz.requ_XML = RequestXML;
        Valasz.resp_XML = ResponseXML;
        if (!Hibak.isEmpty()) {
            Valasz.resp_Result = QStringLiteral("HIBA KÜLDÉSKOR VÁSSZAL");
            Valasz.resp_ERROR_TEXT = hibaKod;
            Valasz.resp_ERROR_DETAILS = hibaSzoveg;
            return false;
        }
        // The answer is read as XML, so no text inside an element can pose
        // as another; the text search only for an answer that does not parse.
        pugi::xml_document doc;
        const QByteArray bytes = ResponseXML.toUtf8();
        if (!bytes.isEmpty() && TryLoadOutsideXml(doc, bytes)) {
            pugi::xml_node load = ElemKeres(doc, QStringLiteral("INST_INVOICE_LOAD"));
            // The fault fields are looked for inside INST_INVOICE_LOAD when it is there, otherwise
            // in the whole answer.
            pugi::xml_node hiba = load ? load : pugi::xml_node(doc);
            if (load) {
                Valasz.resp_Result = ElemSzoveg(GyermekElem(load, QStringLiteral("RESULT")));
                Valasz.resp_INVOICE_ID = ElemSzoveg(GyermekElem(load, QStringLiteral("INVOICE_ID")));
                Valasz.resp_SERIES_ID = ElemSzoveg(GyermekElem(load, QStringLiteral("SERIES_ID")));
                Valasz.resp_INVOICE_NO = ElemSzoveg(GyermekElem(load, QStringLiteral("INVOICE_NO")));
                Valasz.resp_ERROR_TEXT = ElemSzoveg(GyermekElem(load, QStringLiteral("ERROR_TEXT")));
                Valasz.resp_ERROR_DETAILS = ElemSzoveg(GyermekElem(load, QStringLiteral("ERROR_DETAILS")));
            }
            // Either the load element is missing or it has no RESULT. The two cases get different
            // result texts, and the error fields are refilled from faultcode and faultstring. None
            // of this makes Kuld return false.
            if (!load || Valasz.resp_Result.isEmpty()) {
                Valasz.resp_Result = load ? QStringLiteral("HIBA URES RESULT") : QStringLiteral("HIBA NINCS RESPONSEXML");
                Valasz.resp_ERROR_TEXT = ElemSzoveg(ElemKeres(hiba, QStringLiteral("faultcode")));
                Valasz.resp_ERROR_DETAILS = ElemSzoveg(ElemKeres(hiba, QStringLiteral("faultstring")));
            }
            return true;
        }
        // The same reading by text search, with the same result texts. An empty answer arrives
        // here as well and ends as "HIBA NINCS RESPONSEXML" with empty error fields.
        const QString load = TagTartalom(ResponseXML, QStringLiteral("INST_INVOICE_LOAD"));
        const QString miben = load.isEmpty() ? ResponseXML : load;
        if (!load.isEmpty()) {
            Valasz.resp_Result = TagTartalom(load, QStringLiteral("RESULT"));
            Valasz.resp_INVOICE_ID = TagTartalom(load, QStringLiteral("INVOICE_ID"));
            Valasz.resp_SERIES_ID = TagTartalom(load, QStringLiteral("SERIES_ID"));
            Valasz.resp_INVOICE_NO = TagTartalom(load, QStringLiteral("INVOICE_NO"));
            Valasz.resp_ERROR_TEXT = TagTartalom(load, QStringLiteral("ERROR_TEXT"));
            Valasz.resp_ERROR_DETAILS = TagTartalom(load, QStringLiteral("ERROR_DETAILS"));
        }
        if (load.isEmpty() || Valasz.resp_Result.isEmpty()) {
            Valasz.resp_Result = load.isEmpty() ? QStringLiteral("HIBA NINCS RESPONSEXML") : QStringLiteral("HIBA URES RESULT");
            Valasz.resp_ERROR_TEXT = TagTartalom(miben, QStringLiteral("faultcode"));
            Valasz.resp_ERROR_DETAILS = TagTartalom(miben, QStringLiteral("faultstring"));
        }
        return true;
    } catch (const std::exception& e) {
        // Reached when something throws outside the inner handlers, for example while the answer
        // is being read. ResponseXML may already be filled then, so fault texts are still looked
        // for in it.
        Valasz.resp_Result = QStringLiteral("HIBA KÜLDÉSKOR");
        Valasz.resp_ERROR_TEXT = TagTartalom(ResponseXML, QStringLiteral("faultcode"));
        Valasz.resp_ERROR_DETAILS = TagTartalom(ResponseXML, QStringLiteral("faultstring"));
        Hibak = Hiba(e);
        return false;
    }
}

// --- switches and the posting log --------------------------------------------------------

bool IFSFeladasAktivKod(int Kod) { return Kod == 986; }

bool IFSTesztAndSaveKod(int Kod, bool Kapcsolo) { return Kapcsolo && (Kod == 986 || Kod == 237); }

// Decided by the installation code currently in Nyomda, so it has to be loaded before this is
// asked.
bool IFSFeladasAktiv() { return IFSFeladasAktivKod(TervixCommonTools::Nyomda.kod); }

bool IFSTesztAndSave()
{
    return IFSTesztAndSaveKod(TervixCommonTools::Nyomda.kod,
                              kxmsapptools::HasCmdLineParam(QStringLiteral("/IFS_Feladas_TesztAndSave")));
}

// Inserts the invoice's row or, when pszamfo_kod is already there, updates it: request, answer and
// history are appended after a line break, the other fields hold the last posting only. The
// conflict clause needs a unique key on pszamfo_kod. Response is not const because resp_Feladva is
// filled here.
bool IFSFeladasNaplozas(int SzamlaKod, TIFSResponseObject& Response, QString& Hiba, bool HalozatiHiba)
{
    try {
        // For an unknown outcome the fixed text is stored as the last result in place of the one
        // from Kuld. IFSSzamlaFeladas compares with the same constant before the next posting, so
        // the two must stay equal.
        const QString szo = HalozatiHiba ? QString::fromLatin1(IFSIsmeretlenEredmeny) : Response.resp_Result;
        // Only the exact text SUCCESS marks the invoice as posted; any other result clears the
        // mark, also one left by an earlier success, since the update overwrites the column.
        Response.resp_Feladva = Response.resp_Result == QLatin1String("SUCCESS") ? QStringLiteral("Feladva") : QString();
        const QString most = DateTimeToStr(Now());
        // One history entry: result, invoice number and error text in brackets, then the time. A
        // success with number 1001 and no error begins "SUCCESS (1001 ) -> ".
        const QString tortenet = szo + QStringLiteral(" (") + Response.resp_INVOICE_NO + QLatin1Char(' ')
                                 + Response.resp_ERROR_TEXT + QStringLiteral(") -> ") + most;
        // Thrown into this function's own handler, so a missing connection reaches the caller as
        // false with a text, like a failed statement does.
        if (!GlobalPgConnection)
            throw Exception(QStringLiteral("Nincs adatbázis kapcsolat."));
        // One statement: a row made by another posting at the same time gets the entry appended.
        GlobalPgConnection->ExecSQL(
            QStringLiteral(
                "insert into IFSfeladva (pszamfo_kod, feladasdatum, requ_XML, resp_XML, resp_ResultHist, resp_Result, "
                "resp_INVOICE_ID, resp_SERIES_ID, resp_INVOICE_NO, resp_ERROR_TEXT, resp_ERROR_DETAILS, resp_Feladva) "
                "values ($1, localtimestamp, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) on conflict (pszamfo_kod) do "
                "update set feladasdatum = excluded.feladasdatum, "
                "requ_XML = coalesce(IFSfeladva.requ_XML || E'\\r\\n', '') || excluded.requ_XML, "
                "resp_XML = coalesce(IFSfeladva.resp_XML || E'\\r\\n', '') || excluded.resp_XML, "
                "resp_ResultHist = coalesce(IFSfeladva.resp_ResultHist || E'\\r\\n', '') || excluded.resp_ResultHist, "
                "resp_Result = excluded.resp_Result, resp_INVOICE_ID = excluded.resp_INVOICE_ID, "
                "resp_SERIES_ID = excluded.resp_SERIES_ID, resp_INVOICE_NO = excluded.resp_INVOICE_NO, "
                "resp_ERROR_TEXT = excluded.resp_ERROR_TEXT, resp_ERROR_DETAILS = excluded.resp_ERROR_DETAILS, "
                "resp_Feladva = excluded.resp_Feladva"),
            {SzamlaKod, most + QStringLiteral("\r\n") + Response.requ_XML, most + QStringLiteral("\r\n") + Response.resp_XML,
             tortenet, szo, Response.resp_INVOICE_ID, Response.resp_SERIES_ID, Response.resp_INVOICE_NO,
             Response.resp_ERROR_TEXT, Response.resp_ERROR_DETAILS, Response.resp_Feladva});
        // Comes after the statement, so these files exist only for postings that were recorded.
        // Their names are fixed and each posting replaces the last pair.
        if (IFSTesztAndSave()) {
            MentesNaploMappaba(QStringLiteral("loadInstantInvoice_request.xml"), Response.requ_XML.toUtf8());
            MentesNaploMappaba(QStringLiteral("loadInstantInvoice_respond.xml"), Response.resp_XML.toUtf8());
        }
        return true;
    } catch (const std::exception& e) {
        // The parameter Hiba hides the function of the same name, so the function needs its
        // namespace in front.
        Hiba = IFS_Interface::Hiba(e);
        TervixNaplo::NaplozHiba(QStringLiteral("IFS feladás DB naplózás nem sikerült. A hibaüzenet: ") + Hiba);
        return false;
    }
}

}  // namespace IFS_Interface
