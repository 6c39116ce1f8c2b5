#pragma once
// The portal's operating modes and addresses: which portal a call talks to
// and as which print shop, the digest that protects the addresses, the
// invitation link of quote letters and the proxy of the portal calls.
//
// Every base address, the salt word and the invitation phrase are settings
// (options; the two shared words stored protected as the mail passwords
// are); the program carries none of them. A mode without an address
// refuses to run instead of falling back to another portal.

#include <QString>
#include <QStringList>

#include <optional>

struct THttpSettings;
struct TNetPolicy;

enum class TQWURLTipus {
    tqwut_Testing = 0,
    tqwut_Sandbox = 1,
    tqwut_Demo = 2,
    tqwut_ElesVigyazzVele = 3,   // live
};

struct TQWProxyParams {
    QString ProxySetting;   // "0" default, "1" direct, "2" the named proxy
    QString ProxyServer;
    QString ProxyBypassList;
    QString ProxyUserName;
    QString ProxyPassword;
};

// The portal settings as read from the options (QWBeallitasokOpciokbol).
struct TQWBeallitasok {
    QString ElesCim;      // live base address, "https://host/"
    QString TesztCim;     // testing mode; empty: the live address
    QString SandboxCim;
    QString DemoCim;
    QString So;           // the salt word shared with the portal (plain)
    QString MeghivoKifejezes;   // the invitation phrase shared with the portal (plain)
    QString CaFile;       // extra trusted CA certificates (PEM), besides the system store
};

namespace qw_urltipusok {

extern const QString QWElesCimOpcio;          // "QW_ELES_CIM"
extern const QString QWTesztCimOpcio;         // "QW_TESZT_CIM"
extern const QString QWSandboxCimOpcio;       // "QW_SANDBOX_CIM"
extern const QString QWDemoCimOpcio;          // "QW_DEMO_CIM"
extern const QString QWSoOpcio;               // "QW_SO" (protected)
extern const QString QWMeghivoKifejezesOpcio; // "QW_MEGHIVO_KIFEJEZES" (protected)
extern const QString QWCaFajlOpcio;           // "QW_CA_FAJL"
extern const QString QWTesztMukodesiModOpcio; // "QW_TESZT_MUKODESI_MOD"

// Reads the settings from the global options; protected values are
// decrypted (a plain stored value is read as it is).
TQWBeallitasok QWBeallitasokOpciokbol();
// The settings in force: loaded from the options on first use, or those set.
const TQWBeallitasok& QWBeallitasok();
void SetQWBeallitasok(const TQWBeallitasok& Beallitasok);
// Forgets the loaded or set settings and the live-mode cache.
void Finalizacio();

// The command line the switches are read from: the process's, or the one set.
QStringList QWParancssor();
void SetQWParancssor(const std::optional<QStringList>& Parancssor);

bool QWElesMod();
TQWURLTipus GetQWURLTipus();
// The base address of the mode, ending with "/"; raises when it is not set.
QString QWAlapCim(TQWURLTipus Tipus);
// The print-shop code to send; raises when "/nyomdakod" would send another
// shop's code to the live portal address.
int QWNyomdaKod(int aNyomdaKod);
// MD5 of the salt-protected text as 32 upper-case hex digits.
QString QWAuthErtek(const QString& KodSzoveg);
QString QWAjanlatToken(int aNyomdaKod, int aAjanlatKod);
QString QWAjanlatMeghivoLink(int aNyomdaKod, int aAjanlatKod);
TQWProxyParams QWProxyBeallitasok();
// The limits of the portal's calls: 120 s to connect, 300 s without a byte
// either way, a 600 s deadline and a 64 MiB answer (the largest document the
// portal returns, an invoice PDF, is well below it).
TNetPolicy QWPolicy();
// The extra CA file and the proxy of every portal call, mapped once here.
void QWHttpBeallitasok(THttpSettings& Settings);

}  // namespace qw_urltipusok

class QIODevice;

namespace kxcrypttools_md5 {
// The digest of the whole stream (rewound first), 32 upper-case hex digits.
QString MD5StreamHex(QIODevice& Stream);
// The digest of the text's windows-1250 bytes, 32 upper-case hex digits.
QString MD5StringHex(const QString& Text);
}  // namespace kxcrypttools_md5
