#include "portal/qw_urltipusok.h"

#include "framework/mailsecret.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/codepage.h"
#include "platform/core/exceptions.h"
#include "platform/core/strutils.h"
#include "platform/gui/dialogs.h"
#include "platform/net/httpclient.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>

namespace qw_urltipusok {

const QString QWElesCimOpcio = QStringLiteral("QW_ELES_CIM");
const QString QWTesztCimOpcio = QStringLiteral("QW_TESZT_CIM");
const QString QWSandboxCimOpcio = QStringLiteral("QW_SANDBOX_CIM");
const QString QWDemoCimOpcio = QStringLiteral("QW_DEMO_CIM");
const QString QWSoOpcio = QStringLiteral("QW_SO");
const QString QWMeghivoKifejezesOpcio = QStringLiteral("QW_MEGHIVO_KIFEJEZES");
const QString QWCaFajlOpcio = QStringLiteral("QW_CA_FAJL");
const QString QWTesztMukodesiModOpcio = QStringLiteral("QW_TESZT_MUKODESI_MOD");

namespace {

enum class TElesCache { Ismeretlen, Eles, NemEles };

struct TAllapot {
    bool Betoltve = false;
    TQWBeallitasok Beallitasok;
    std::optional<QStringList> Parancssor;
    TElesCache Eles = TElesCache::Ismeretlen;
};

TAllapot& Allapot()
{
    static TAllapot a;
    return a;
}

bool VanKapcsolo(const QString& Nev)
{
    for (const QString& p : QWParancssor())
        if (p.compare(Nev, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The value after ":" of "/nyomdakod:<n>"; empty when absent.
QString KapcsoloErtek(const QString& Nev)
{
    const QString elotag = Nev + u':';
    for (const QString& p : QWParancssor())
        if (p.startsWith(elotag, Qt::CaseInsensitive))
            return p.mid(elotag.size());
    return QString();
}

bool HibakeresoAlattFut()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& sor : f.readAll().split('\n'))
        if (sor.startsWith("TracerPid:"))
            return sor.mid(10).trimmed() != "0";
    return false;
}

QString Normalt(QString Cim)
{
    Cim = Cim.trimmed();
    if (!Cim.isEmpty() && !Cim.endsWith(u'/'))
        Cim += u'/';
    return Cim;
}

QString Vedett(TTervixOpcioTabla* o, const QString& Kulcs)
{
    return MailSecret::UnprotectSecret(o->ReadOption(Kulcs, QString()), Kulcs);
}

}  // namespace

TQWBeallitasok QWBeallitasokOpciokbol()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TQWBeallitasok b;
    b.ElesCim = o->ReadOption(QWElesCimOpcio, QString()).trimmed();
    b.TesztCim = o->ReadOption(QWTesztCimOpcio, QString()).trimmed();
    b.SandboxCim = o->ReadOption(QWSandboxCimOpcio, QString()).trimmed();
    b.DemoCim = o->ReadOption(QWDemoCimOpcio, QString()).trimmed();
    b.So = Vedett(o, QWSoOpcio);
    b.MeghivoKifejezes = Vedett(o, QWMeghivoKifejezesOpcio);
    b.CaFile = o->ReadOption(QWCaFajlOpcio, QString()).trimmed();
    return b;
}

const TQWBeallitasok& QWBeallitasok()
{
    if (!Allapot().Betoltve) {
        Allapot().Beallitasok = QWBeallitasokOpciokbol();
        Allapot().Betoltve = true;
    }
    return Allapot().Beallitasok;
}

void SetQWBeallitasok(const TQWBeallitasok& Beallitasok)
{
    Allapot().Beallitasok = Beallitasok;
    Allapot().Betoltve = true;
}

void Finalizacio()
{
    Allapot().Betoltve = false;
    Allapot().Beallitasok = TQWBeallitasok();
    Allapot().Eles = TElesCache::Ismeretlen;
}

QStringList QWParancssor()
{
    if (Allapot().Parancssor)
        return *Allapot().Parancssor;
    QStringList l;
    for (int i = 1; i <= ParamCount(); ++i)
        l << ParamStr(i);
    return l;
}

void SetQWParancssor(const std::optional<QStringList>& Parancssor) { Allapot().Parancssor = Parancssor; }

bool QWElesMod()
{
    if (Allapot().Eles != TElesCache::Ismeretlen)
        return Allapot().Eles == TElesCache::Eles;
    const bool teszt = GlobalOpcioTabla()->ReadBool(QWTesztMukodesiModOpcio, false);
    if (!teszt && HibakeresoAlattFut() && !VanKapcsolo(QStringLiteral("\\QWForceReleaseMode"))) {
        dialogs::MessageBox(QStringLiteral("Hiba"),
                            QStringLiteral("Az alkalmazás hibakereső eszköz alatt fut, a portál viszont nem teszt "
                                           "működési módban van!"),
                            {{QStringLiteral("OK"), mrOk}});
        return false;
    }
    Allapot().Eles = teszt ? TElesCache::NemEles : TElesCache::Eles;
    return !teszt;
}

TQWURLTipus GetQWURLTipus()
{
    if (QWElesMod())
        return TQWURLTipus::tqwut_ElesVigyazzVele;
    const bool sandbox = VanKapcsolo(QStringLiteral("/qwsandbox"));
    if (VanKapcsolo(QStringLiteral("/qwdemo")))
        throw Exception(QStringLiteral("A QW DEMO mód nem engedélyezett!"));
    return sandbox ? TQWURLTipus::tqwut_Sandbox : TQWURLTipus::tqwut_Testing;
}

QString QWAlapCim(TQWURLTipus Tipus)
{
    const TQWBeallitasok& b = QWBeallitasok();
    QString cim, opcio;
    switch (Tipus) {
    case TQWURLTipus::tqwut_Testing:
        cim = b.TesztCim.isEmpty() ? b.ElesCim : b.TesztCim;
        opcio = b.TesztCim.isEmpty() ? QWElesCimOpcio : QWTesztCimOpcio;
        break;
    case TQWURLTipus::tqwut_Sandbox: cim = b.SandboxCim; opcio = QWSandboxCimOpcio; break;
    case TQWURLTipus::tqwut_Demo: cim = b.DemoCim; opcio = QWDemoCimOpcio; break;
    case TQWURLTipus::tqwut_ElesVigyazzVele: cim = b.ElesCim; opcio = QWElesCimOpcio; break;
    }
    cim = Normalt(cim);
    if (cim.isEmpty())
        throw Exception(QStringLiteral("A portál címe nincs beállítva (%1)!").arg(opcio));
    if (!cim.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
        throw Exception(QStringLiteral("A portál címe csak https:// kezdetű lehet (%1)!").arg(opcio));
    return cim;
}

int QWNyomdaKod(int aNyomdaKod)
{
    const TQWURLTipus t = GetQWURLTipus();
    if (t != TQWURLTipus::tqwut_Testing && t != TQWURLTipus::tqwut_Sandbox)
        return aNyomdaKod;
    bool ok = false;
    const int kod = KapcsoloErtek(QStringLiteral("/nyomdakod")).toInt(&ok);
    if (!ok)
        return aNyomdaKod;
    // Another shop's code may only go to a portal other than the live one.
    if (QWAlapCim(t).compare(Normalt(QWBeallitasok().ElesCim), Qt::CaseInsensitive) == 0)
        throw Exception(QStringLiteral("A /nyomdakod kapcsoló az éles portál címével nem használható!"));
    return kod;
}

QString QWAuthErtek(const QString& KodSzoveg)
{
    const QString so = QWBeallitasok().So;
    if (so.isEmpty())
        throw Exception(QStringLiteral("A portál kulcsszava nincs beállítva (%1)!").arg(QWSoOpcio));
    return kxcrypttools_md5::MD5StringHex(KodSzoveg + so);
}

QString QWAjanlatToken(int aNyomdaKod, int aAjanlatKod)
{
    return QWAuthErtek(QString::number(aNyomdaKod) + u'_' + QString::number(aAjanlatKod));
}

QString QWAjanlatMeghivoLink(int aNyomdaKod, int aAjanlatKod)
{
    return QWAlapCim(GetQWURLTipus())
           + QStringLiteral("meghivo/%1/egyjog/ajanlat").arg(QWAjanlatToken(aNyomdaKod, aAjanlatKod));
}

TQWProxyParams QWProxyBeallitasok()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TQWProxyParams p;
    p.ProxySetting = o->ReadOption(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYSETTING"), QString());
    p.ProxyServer = o->ReadOption(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYSERVER"), QString());
    p.ProxyBypassList = o->ReadOption(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYBYPASSLIST"), QString());
    p.ProxyUserName = o->ReadOption(QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYUSERNAME"), QString());
    p.ProxyPassword = Vedett(o, QStringLiteral("QORVANTA.PROXYSETTINGS..PROXYPASSWORD"));
    return p;
}

TNetPolicy QWPolicy()
{
    TNetPolicy p;
    p.ConnectTimeoutMs = 120000;
    p.SendIdleTimeoutMs = 300000;
    p.ReceiveIdleTimeoutMs = 300000;
    p.DeadlineMs = 600000;
    p.MaxAnswerBytes = 64LL * 1024 * 1024;
    return p;
}

void QWHttpBeallitasok(THttpSettings& Settings)
{
    Settings.MaxRedirects = 0;
    Settings.CaFile = QWBeallitasok().CaFile;
    const TQWProxyParams proxy = QWProxyBeallitasok();
    if (proxy.ProxySetting.trimmed() == u"2") {
        Settings.Proxy.Mode = TProxyMode::Server;
        Settings.Proxy.Server = proxy.ProxyServer;
        Settings.Proxy.Bypass = proxy.ProxyBypassList;
        Settings.Proxy.UserName = proxy.ProxyUserName;
        Settings.Proxy.Password = proxy.ProxyPassword;
    } else if (proxy.ProxySetting.trimmed() == u"1") {
        Settings.Proxy.Mode = TProxyMode::None;
    }
}

}  // namespace qw_urltipusok

namespace kxcrypttools_md5 {

QString MD5StreamHex(QIODevice& Stream)
{
    Stream.seek(0);
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(&Stream);
    return QString::fromLatin1(h.result().toHex().toUpper());
}

QString MD5StringHex(const QString& Text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(codepage::EncodeAnsi(Text), QCryptographicHash::Md5).toHex().toUpper());
}

}  // namespace kxcrypttools_md5
