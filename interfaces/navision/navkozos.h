#pragma once
// What every operation of the NAV link shares: the service addresses from
// the options, the logging transport with the link's login and time-outs
// (2 s connect, 5 s send, 20 s receive), the side files of every request and
// answer, the conversions between program and wire values, the pack id, the
// record of accepted postings in navision_feladas and the operation frame.
//
// Options: JGNAV_WS_BASE (the base address, without a trailing slash),
// JGNAV_USERNAME, JGNAV_USERPASS (stored protected, "ENC1:", like the mail
// passwords; never written to a log or a window), JGNAV_CAFILE (extra
// trusted CA certificates of the customer's own CA; the platform's
// verification always applies). Without a base address nothing is sent.

#include "interfaces/soap/soapregistry.h"
#include "interfaces/soap/tervixbaserio.h"
#include "platform/net/httpclient.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;
class TTervixQuery;

namespace NavKozos {

struct TNavBeallitasok {
    QString Alapcim;
    QString Felhasznalo;
    QString Jelszo;
    QString CaFajl;
    // Option JGNAV_AUTH: "Basic" (empty; sent with every request), "NTLM",
    // "Negotiate", "Digest" or "Any" (the best the server's challenge offers).
    THttpAuth Hitelesites = THttpAuth::Basic;
};
// Read from the option table on every call.
TNavBeallitasok Beallitasok();

// The address of a service by its index (0 WS_Item ... 10 WS_Location);
// another index gives the base. Raises "Navision kapcsolat elérhetősége
// nincs beállítva!" without a base address.
QString GetInterfaceURL(int Index);
// The address index of a page by its record name, 7 for the codeunit.
int InterfaceIndex(const QString& PageName);

// The link's client: the login by the set scheme (basic on every request
// unless set otherwise), the side files "<log base name>DDHHNNSSZZZ_1B.log" /
// "_2A.log" beside the application log, the envelopes re-indented into the
// application log, the last answer kept for NavisionFeladasRogzitese.
class TTvxNavSOAPTrio : public TTervixBaseRIO {
public:
    explicit TTvxNavSOAPTrio(const QString& Url);
    ~TTvxNavSOAPTrio() override;

protected:
    void DoBeforeExecute(const QString& MethodName, const QByteArray& Request) override;
    void DoAfterExecute(const QString& MethodName, const QByteArray& Response) override;
};

// The side file of a message (tag "1B" or "2A"); failures are logged and
// never stop the call. Returns the file written, empty on failure.
QString LogStream(const QString& Tag, const QString& MethodName, const QByteArray* Stream);
// The side file's name for a log file and a time: the log's name without
// its extension, "DDHHNNSSZZZ", "_", the tag and ".log".
QString SideFileName(const QString& LogFile, const QDateTime& Time, const QString& Tag);

// One call of a page's or the codeunit's operation.
TSoapRecord Hivas(const TSoapInterfaceReg& Iface, const QString& Operation, const TSoapRecord& Request);
// ReadMultiple with setSize 0 and an empty bookmark; the records of the answer.
QList<TSoapRecord> ReadMultiple(const QString& PageName, const QList<TSoapRecord>& Filters);

// 32 upper-case hexadecimal digits of a new random GUID whose third group is "0101".
QString ifTervixNav_NewPackID();

// The last answer of the link, parsed; nullptr after one that was not well-formed.
const pugi::xml_document* UtolsoValasz();
QString& UtolsoHiba();

// Records the record of the last answer (its element and Key) for the
// program's row; nothing when any of them is missing. Never raises.
void NavisionFeladasRogzitese(const QString& Tabla, int Kod, int UserKod, const QString& PackID = QString());

// Conversions.
QString XmlDate(const QDate& d);
QString XmlDecimal(double v);
double FloatOf(const TSoapRecord& r, const QString& Member);
// Cut to at most n characters.
QString Cut(const QString& s, int n);

enum class TMuveletFajta { Lekerdezes, Feladas };
enum class TZaras {
    Letrehozo,        // after a failure modal; freed when this call made it
    MindigFelszabadit,// after a failure modal; always freed
    Silent            // never shows or closes the window
};

// The frame of an operation: ".Begin", the wait cursor, the window unless
// silent, the work (an Exception ends it as a failure with
// "    ERROR: (<name>) <message>"), the success status, ".End - Success:"
// and the closing. Returns the success flag.
bool Muvelet(const QString& Nev, const QString& BeginSor, QWidget* Owner, bool Silent, TMuveletFajta Fajta,
             TZaras Zaras, const std::function<void()>& Munka);

}  // namespace NavKozos
