/*
 * Carries the calls to the Navision web services: settings and page addresses come from the global
 * option table, Hivas builds a transport for one call, and the transport logs the request and the
 * answer. The last well-formed answer stays parsed in one shared holder, from which
 * NavisionFeladasRogzitese takes the record key for the navision_feladas table. It therefore has
 * to run after the call it records and before another one replaces the answer. Muvelet is the
 * frame around a whole operation: it handles the window, turns an Exception into a false result
 * and keeps its text in UtolsoHiba.
 */
#include "interfaces/navision/navkozos.h"

#include "base/kxmswintools.h"
#include "base/kxsystools.h"
#include "framework/mailsecret.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navregisztraciok.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/xmlload.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/guitools.h"
#include "platform/net/credmask.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <sstream>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace NavKozos {

namespace {

// Empty until the first answer that parses, and empty again after one that does not.
// DoAfterExecute is the only writer; other code reads it through UtolsoValasz.
std::unique_ptr<pugi::xml_document>& Valasz()
{
    static std::unique_ptr<pugi::xml_document> v;
    return v;
}

QString Reason(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

// The namespace a node's prefix stands for, looked up through its ancestors.
QString NamespaceOf(pugi::xml_node n)
{
    // A name such as "s:Body" is looked up as the attribute "xmlns:s", a name without a prefix as
    // plain "xmlns".
    const QString name = QString::fromUtf8(n.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const QByteArray attr = colon < 0 ? QByteArray("xmlns") : ("xmlns:" + name.left(colon).toUtf8());
    // The nearest declaration wins, as XML scoping requires, so the walk starts at the node
    // itself.
    for (pugi::xml_node p = n; p; p = p.parent())
        if (pugi::xml_attribute a = p.attribute(attr.constData()))
            return QString::fromUtf8(a.value());
    return {};
}

// Skips whitespace text and comments between tags. A null node has no children and gives a null
// node back, so calls can be chained without checks in between.
pugi::xml_node FirstElement(pugi::xml_node n)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            return c;
    return {};
}

// The XML re-indented into the application log; raises when not well-formed.
void XmlNaplozasa(const QByteArray& Xml, pugi::xml_document* Into)
{
    pugi::xml_document local;
    // With Into the caller keeps the parsed tree; without it the tree serves the log only and is
    // dropped on return.
    pugi::xml_document& doc = Into ? *Into : local;
    try {
        LoadOutsideXml(doc, Xml);
    } catch (const Exception& e) {
        // Only the first 64 KB of malformed data goes into the log. The exception is then passed
        // on, as the two callers react to it differently.
        NaplozHiba(QStringLiteral("XML formátum hiba: ") + e.Message() + QLatin1Char('\n')
                   + LogExcerpt(QString::fromUtf8(Xml.left(64 * 1024))));
        throw;
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent);
    Naploz(QString::fromStdString(out.str()));
}

// One destination per line: the open interface window if there is one, otherwise the application
// log.
void AblakbaVagyNaplo(const QString& Text)
{
    if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
        w->LogLine(Text);
    else
        Naploz(Text);
}

}  // namespace

TNavBeallitasok Beallitasok()
{
    TNavBeallitasok b;
    b.Alapcim = GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_WS_BASE"), QString()).trimmed();
    b.Felhasznalo = GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_USERNAME"), QString());
    b.Jelszo = MailSecret::UnprotectSecret(GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_USERPASS"), QString()),
                                          QStringLiteral("JGNAV_USERPASS"));
    b.CaFajl = GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_CAFILE"), QString());
    const QString mod = GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_AUTH"), QString()).trimmed();
    // The first entry makes a missing option mean Basic. The comparison ignores case, so "ntlm"
    // selects Ntlm.
    const std::pair<const char*, THttpAuth> modok[] = {{"", THttpAuth::Basic},
                                                       {"Basic", THttpAuth::Basic},
                                                       {"NTLM", THttpAuth::Ntlm},
                                                       {"Negotiate", THttpAuth::Negotiate},
                                                       {"Digest", THttpAuth::Digest},
                                                       {"Any", THttpAuth::Any}};
    const auto it = std::find_if(std::begin(modok), std::end(modok), [&mod](const auto& m) {
        return mod.compare(QLatin1String(m.first), Qt::CaseInsensitive) == 0;
    });
    // An unknown mode raises instead of falling back to Basic, so a mistyped option cannot quietly
    // change how the login is sent.
    if (it == std::end(modok))
        throw Exception(QStringLiteral("Ismeretlen Navision hitelesítési mód (JGNAV_AUTH): \"%1\"").arg(mod));
    b.Hitelesites = it->second;
    return b;
}

// The position in Utak is the contract with InterfaceIndex: both lists must keep the same order,
// and a new page goes to the same place in both. Index 5 appends "/Page/WS_Job_Movement" to the
// base. An index out of range, such as -1, returns the base address alone, while an empty base
// raises.
QString GetInterfaceURL(int Index)
{
    static const char* const Utak[] = {"/Page/WS_Item",
                                       "/Page/WS_Customer",
                                       "/Page/WS_Job",
                                       "/Page/WS_Tervix_Material_Request",
                                       "/Page/ItemLocation",
                                       "/Page/WS_Job_Movement",
                                       "/Page/WS_JobEntry",
                                       "/Codeunit/Inteface_Functions",
                                       "/Page/WS_ProductCategories",
                                       "/Page/WS_PaymentInformation",
                                       "/Page/WS_Location"};
    QString url = GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_WS_BASE"), QString()).trimmed();
    if (url.isEmpty())
        throw Exception(QStringLiteral("Navision kapcsolat elérhetősége nincs beállítva!"));
    if (Index >= 0 && Index < int(std::size(Utak)))
        url += QString::fromLatin1(Utak[Index]);
    Naploz(QStringLiteral("GetInterfaceURL: %1").arg(url));
    return url;
}

// Exact, case-sensitive match; an unknown name gives -1, which GetInterfaceURL answers with the
// bare base address.
int InterfaceIndex(const QString& PageName)
{
    static const QStringList nevek{QStringLiteral("WS_Item"),
                                   QStringLiteral("WS_Customer"),
                                   QStringLiteral("WS_Job"),
                                   QStringLiteral("WS_Tervix_Material_Request"),
                                   QStringLiteral("ItemLocation"),
                                   QStringLiteral("WS_Job_Movement"),
                                   QStringLiteral("WS_JobEntry"),
                                   QStringLiteral("Inteface_Functions"),
                                   QStringLiteral("WS_ProductCategories"),
                                   QStringLiteral("WS_PaymentInformation"),
                                   QStringLiteral("WS_Location")};
    return int(nevek.indexOf(PageName));
}

// --- the transport ------------------------------------------------------------------

TTvxNavSOAPTrio::TTvxNavSOAPTrio(const QString& Url)
    : TTervixBaseRIO([&Url] {
          // Runs before the base class exists, so it must not touch any member of this object. An
          // unknown authentication mode raises here, and then no transport is created.
          TSoapSettings s;
          s.Url = Url;
          s.CaFile = GlobalOpcioTabla()->ReadText(QStringLiteral("JGNAV_CAFILE"), QString());
          s.AuthScheme = Beallitasok().Hitelesites;
          // The item master arrives in one answer.
          s.Policy.MaxAnswerBytes = 256LL * 1024 * 1024;
          return s;
      }())
{
    if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
        w->LogLine(QStringLiteral("Create NAVI-SOAP Connection"));
    const TNavBeallitasok b = Beallitasok();
    SetAuth_Mod(1);
    SetAuth_LoginName(b.Felhasznalo);
    SetAuth_Password(b.Jelszo);
    SetConnect_Timeout(2000);
    SetSend_Timeout(5000);
    SetReceive_Timeout(20000);
    // The handler already in place is kept and called first, so the address logged is the one it
    // leaves in the settings.
    const auto alap = OnBeforePost;
    OnBeforePost = [alap](TSoapSettings& s) {
        alap(s);
        AblakbaVagyNaplo(QStringLiteral(" NAVI-SOAP - URL: %1").arg(s.Url));
    };
}

TTvxNavSOAPTrio::~TTvxNavSOAPTrio()
{
    if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
        w->LogLine(QStringLiteral("Destroy NAVI-SOAP Connection"));
}

void TTvxNavSOAPTrio::DoBeforeExecute(const QString& MethodName, const QByteArray& Request)
{
    AblakbaVagyNaplo(QStringLiteral(" NAVI-SOAP - '%1' BeforeExecute").arg(MethodName));
    LogStream(QStringLiteral("1B"), MethodName, &Request);
    // The pretty-printed log is a side product: a request that cannot be parsed must not stop the
    // call.
    try {
        XmlNaplozasa(Request, nullptr);
    } catch (const Exception&) {
        // Logged as an XML error already; the request goes out as it is.
    }
}

void TTvxNavSOAPTrio::DoAfterExecute(const QString& MethodName, const QByteArray& Response)
{
    AblakbaVagyNaplo(QStringLiteral(" NAVI-SOAP - '%1' AfterExecute").arg(MethodName));
    LogStream(QStringLiteral("2A"), MethodName, &Response);
    // Parsed into a fresh document, so the shared holder changes only when the whole answer has
    // been read.
    auto doc = std::make_unique<pugi::xml_document>();
    try {
        XmlNaplozasa(Response, doc.get());
        Valasz() = std::move(doc);
    } catch (const Exception&) {
        // Dropping the earlier answer matters: otherwise NavisionFeladasRogzitese could store the
        // key of a previous call under the current record.
        Valasz().reset();
    }
}

// The extension is replaced by day, time to the millisecond and the tag: "app.log" with tag "1B"
// on the 5th at 14:03:07.123 becomes "app05140307123_1B.log".
QString SideFileName(const QString& LogFile, const QDateTime& Time, const QString& Tag)
{
    const QFileInfo fi(LogFile);
    QString base = LogFile;
    if (!fi.suffix().isEmpty())
        base.chop(fi.suffix().size() + 1);
    return base + Time.toString(QStringLiteral("ddHHmmsszzz")) + QLatin1Char('_') + Tag + QStringLiteral(".log");
}

// Returns the name of the file written, or an empty string when there is no stream or the writing
// failed. Standard exceptions end here in the log, so a full disk does not break the SOAP call.
QString LogStream(const QString& Tag, const QString& MethodName, const QByteArray* Stream)
{
    try {
        Naploz(QStringLiteral("Stream naplózása: ") + Tag + QStringLiteral(" / ") + MethodName);
        if (!Stream) {
            Naploz(QStringLiteral("Üres, nincs teendő!"));
            return {};
        }
        const QString logFile = TervixNaplo::AktualisNaploFajlNev();
        QString name;
        // The name changes with the clock, so waiting 50 ms gives a new candidate and no existing
        // file is overwritten. After 100 tries, about five seconds, or at once when there is no
        // current log file, the temporary file is used.
        for (int i = 0; i < 100 && !logFile.isEmpty(); ++i) {
            const QString candidate = SideFileName(logFile, QDateTime::currentDateTime(), Tag);
            if (!QFile::exists(candidate)) {
                name = candidate;
                break;
            }
            QThread::msleep(50);
        }
        if (name.isEmpty()) {
            Naploz(QStringLiteral("Nem sikerült új stream napló fájlt generálni! Cél: a temp mappa!"));
            name = kxmswintools::CreateTempFileName(QStringLiteral("NSN"), QStringLiteral(".xml.log"));
        }
        QFile f(name);
        // A short write counts as an error too, and the flush brings out buffered write errors
        // before the name is reported as good.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(*Stream) != Stream->size()
            || !f.flush())
            throw EInOutError(name + QStringLiteral(": ") + f.errorString());
        Naploz(QStringLiteral("A stream külső napló fájl neve: ") + name);
        return name;
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("Stream naplózási hiba: ") + Reason(e));
        return {};
    }
}

// --- calls ----------------------------------------------------------------------------

TSoapRecord Hivas(const TSoapInterfaceReg& Iface, const QString& Operation, const TSoapRecord& Request)
{
    // The address is resolved first, so a missing base address raises before a transport is built.
    const QString url = GetInterfaceURL(InterfaceIndex(Iface.Name));
    TTvxNavSOAPTrio trio(url);
    trio.SetFunctionName(Iface.Name);
    return soapregistry::Invoke(trio, Iface, Operation, Request);
}

QList<TSoapRecord> ReadMultiple(const QString& PageName, const QList<TSoapRecord>& Filters)
{
    TSoapRecord req;
    req.SetList(QStringLiteral("filter"), Filters);
    // A single request is sent with no loop over bookmarks, so the list returned is exactly what
    // that one answer holds.
    req.Set(QStringLiteral("bookmarkKey"), QString());
    req.Set(QStringLiteral("setSize"), QStringLiteral("0"));
    return Hivas(navregisztraciok::Page(PageName), QStringLiteral("ReadMultiple"), req)
        .List(QStringLiteral("ReadMultiple_Result"));
}

QString ifTervixNav_NewPackID()
{
    // Gives 32 upper-case hex digits without separators: 8 from data1, 4 from data2, the fixed
    // "0101", then 16 from the eight bytes of data4. Zero padding keeps the length constant, for
    // example 0x1a2b in data1 becomes "00001A2B".
    const QUuid u = QUuid::createUuid();
    QString s = QStringLiteral("%1%2").arg(u.data1, 8, 16, QLatin1Char('0')).arg(u.data2, 4, 16, QLatin1Char('0'));
    s += QStringLiteral("0101");
    for (unsigned char b : u.data4)
        s += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return s.toUpper();
}

// The document stays owned here: the pointer may be null and must not be kept across another call,
// which can replace or drop it.
const pugi::xml_document* UtolsoValasz() { return Valasz().get(); }

// Muvelet writes it on failure and does not clear it on success, so it is meaningful only right
// after a false result.
QString& UtolsoHiba()
{
    static QString h;
    return h;
}

void NavisionFeladasRogzitese(const QString& Tabla, int Kod, int UserKod, const QString& PackID)
{
    QString rekordNev, kulcs, eredmenyNev;
    try {
        const pugi::xml_document* doc = UtolsoValasz();
        if (!doc)
            return;
        // The body found by its namespace, whatever prefix the answer uses.
        pugi::xml_node body;
        const pugi::xml_node env = doc->document_element();
        for (pugi::xml_node c = env.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element && soapxml::LocalName(c) == QLatin1String("Body")
                && NamespaceOf(c) == QLatin1String(SoapEnvelopeNamespace))
                body = c;
        // Expected shape: Body, then the result element, then the record, then its Key. If a level
        // is missing, the null nodes lead to empty names and the check below returns without a
        // row.
        const pugi::xml_node eredmeny = FirstElement(body);
        const pugi::xml_node rekord = FirstElement(eredmeny);
        eredmenyNev = soapxml::LocalName(eredmeny);
        rekordNev = soapxml::LocalName(rekord);
        kulcs = soapxml::Text(soapxml::Child(rekord, "Key"));
    } catch (const std::exception&) {
        return;
    }
    if (rekordNev.trimmed().isEmpty() || kulcs.trimmed().isEmpty() || Tabla.trimmed().isEmpty() || Kod <= 0
        || UserKod <= 0)
        return;
    // The answer has already arrived by now, so a failed insert is only logged and does not make
    // the operation look unsuccessful. Texts are cut to the lengths given here, and an empty
    // PackID is stored as NULL.
    try {
        GlobalPgConnection->ExecSQL(
            QStringLiteral("insert into navision_feladas (if_nev, if_key, info, tervix_tabla, tervix_kod, x_ins_user, "
                           "packid) values ($1, $2, $3, $4, $5, $6, $7)"),
            {Cut(rekordNev, 300), Cut(kulcs, 300), Cut(eredmenyNev, 100), Cut(Tabla, 100), Kod, UserKod,
             PackID.isEmpty() ? QVariant() : QVariant(PackID)});
        Naploz(QStringLiteral("  Navision_feladas: %1/%2 -> %3/%4").arg(Tabla).arg(Kod).arg(rekordNev, kulcs));
    } catch (const std::exception& e) {
        Naploz(QStringLiteral("  NavisionSOAPNaplo: %1/%2 -> %3/%4").arg(Tabla).arg(Kod).arg(rekordNev, kulcs));
        Naploz(QStringLiteral("     >") + Reason(e));
    }
}

// --- conversions ----------------------------------------------------------------------

QString XmlDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

QString XmlDecimal(double v) { return kxsystools::FloatToStrSep(QLatin1Char('.'), v); }

// A missing or blank value counts as 0, while text that is not a number raises with the member's
// name. The separator is a point, so "12.5" gives 12.5.
double FloatOf(const TSoapRecord& r, const QString& Member)
{
    const QString t = r.Text(Member).trimmed();
    if (t.isEmpty())
        return 0;
    try {
        return kxsystools::StrToFloatSep(t, QLatin1Char('.'));
    } catch (const Exception&) {
        throw Exception(QStringLiteral("A(z) %1 mező értéke nem szám: \"%2\"").arg(Member, t));
    }
}

QString Cut(const QString& s, int n) { return s.left(n); }

// --- the frame ------------------------------------------------------------------------

bool Muvelet(const QString& Nev, const QString& BeginSor, QWidget* Owner, bool Silent, TMuveletFajta Fajta,
             TZaras Zaras, const std::function<void()>& Munka)
{
    Naploz(BeginSor.isEmpty() ? Nev + QStringLiteral(".Begin") : BeginSor);
    bool letrehozta = false;
    bool ok = false;
    {
        TWaitCursor wait;
        if (!Silent && Zaras != TZaras::Silent)
            letrehozta = NavAblak::ShowInterfaceForm(Owner);
        // Another kind of error passes through; the window this call made goes with it.
        TRestoreGuard closeOnError([&letrehozta] {
            // Runs only when something other than Exception leaves Munka, since the closing steps
            // at the end are then skipped.
            if (letrehozta)
                NavAblak::CloseInterfaceForm(true);
        });
        try {
            Munka();
            ok = true;
        } catch (const Exception& e) {
            UtolsoHiba() = e.Message();
            NavAblak::Naplo(QStringLiteral("    ERROR: (") + Nev + QStringLiteral(") ") + e.Message(), true);
        }
        // From here the normal closing below is responsible; without this the window would be
        // closed before the success status is shown.
        closeOnError.Dismiss();
        if (ok)
            if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
                w->SetStatus(Fajta == TMuveletFajta::Lekerdezes ? QStringLiteral(" *** SIKERES LEKÉRDEZÉS ***")
                                                                : QStringLiteral(" *** SIKERES FELADÁS ***"),
                             true, 100);
    }
    Naploz(Nev + QStringLiteral(".End - Success:") + (ok ? QStringLiteral("True") : QStringLiteral("False")));
    // A silent call neither shows nor closes the window.
    if (Zaras == TZaras::Silent || Silent)
        return ok;
    // A failure closes with false first, even a window that was open before this call. The call
    // with true follows only if this call created the window or Zaras is MindigFelszabadit. After
    // a success in a window opened earlier, neither runs and it stays for the outer operation.
    if (!ok && NavAblak::Aktualis())
        NavAblak::CloseInterfaceForm(false);
    if (letrehozta || Zaras == TZaras::MindigFelszabadit)
        NavAblak::CloseInterfaceForm(true);
    return ok;
}

}  // namespace NavKozos
