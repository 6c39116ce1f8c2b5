#pragma once
// Download links of the maker's web services among an invoice's attachments:
// the link kinds, and one download of a linked file into a local cache
// folder under the user's cache folder, with a modal progress window.

#include <QString>

#include <memory>

class THttpClient;
class Tfrm_Progress_Modal;

enum TSLURLTipus {
    tslut_Egyeb = 0,
    tslut_QWSzallito = 1,
    tslut_KonvertaltSzallito = 2,
    tslut_Attachment = 3,
    tslut_ESzamla = 4,
};

struct TMunkaRekord {
    QString URL;
    TSLURLTipus URLTipus = tslut_Egyeb;
    QString SubURL;          // base of the local file name
    QString TempKonyvtar;    // cache folder of the kind, with a trailing "/"
    bool LetezoTempFajl = false;
    QString TempFajlNev;     // full local path
};

// The maker's web and portal addresses (https, ending in "/") and the
// client's settings; set by the installation's configuration.
struct TTVPXLetoltoBeallitas {
    QString WebCim;
    QString PortalCim;
    QString CaFile;          // extra trusted CA certificates; empty: the system store
    int ConnectTimeoutMs = 30000;
    int IdleTimeoutMs = 60000;
    // A download announcing no size ends here; one announcing its size ends
    // once it passes that.
    qint64 MaxMeret = 512LL * 1024 * 1024;
};

// The transfer run inside the progress window.
class TLocalIdHTTP {
public:
    TLocalIdHTTP(const TMunkaRekord& munka, Tfrm_Progress_Modal* progressForm);
    ~TLocalIdHTTP();

    TMunkaRekord Munka;
    Tfrm_Progress_Modal* FProgressForm;   // not owned
    qint64 FKezdoTick = 0;
    qint64 TeljesMeret = 0;
    bool Megszakadt = false;

    void ModalCallBackProc();

private:
    std::unique_ptr<THttpClient> FHttp;
};

namespace TVPX_Fajl_Letolto {

TTVPXLetoltoBeallitas& Beallitas();

bool QWSzallitoLink(const QString& Link);
bool KonvSzallitoLink(const QString& Link);
bool AttachmentLink(const QString& Link);
bool ESzamlaLink(const QString& Link);
bool SajatWebLink(const QString& Link);
bool LetolthetoLink(const QString& Link);

// The root of the cache folders ("<XDG cache>/tervix/TVPX/").
QString GyorsitotarMappa();
// The file name of a Content-Disposition header: filename*, else filename;
// empty when neither is there. Not decoded.
QString ContentDispositionFajlnev(const QByteArray& Header);
// A header's or a link's file name made plain: URL-decoded, without its
// "utf-8''" (or any charset and language up to the first "''").
QString FajlnevDekodolas(const QString& Nev);

bool LetoltesiMunkaRekord(const QString& Link, TMunkaRekord& Munka, QString& Hiba);
bool FajlLetoltes(const QString& Link, bool& Megszakitva, bool& MarLetezett, QString& Hiba, QString& HelyiFajl);

}  // namespace TVPX_Fajl_Letolto
