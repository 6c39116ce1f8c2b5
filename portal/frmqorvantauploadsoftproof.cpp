/*
 * Builds the XML that describes a soft proof and uploads it with the PDF to the portal while a
 * modal progress form is shown. SoftProofFeltoltes fills the form's fields and calls ShowModal;
 * the first activation starts a timer, whose Inditas runs Atvitel and then queues the close.
 * Atvitel sends the request and ValaszEllenorzes judges the answer. Both report through FErrorMsg,
 * FEredmeny, FAborted and FAllapot, which SoftProofFeltoltes copies out once the form has closed.
 */
#include "portal/frmqorvantauploadsoftproof.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/net/httpclient.h"
#include "portal/qw_altalanos_ifacev1.h"
#include "portal/qw_hivaskezelo.h"
#include "portal/qw_urltipusok.h"
#include "ui/kxxmltools.h"

#include <QApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"
#include "portal/portalrovid.h"

namespace {

using PortalRovid::Elem;
using PortalRovid::Ezres;

// The answer as text: an XML document in its declared code page.
QString ValaszSzoveg(const QByteArray& Body)
{
    // Blank space before the declaration is ignored, and so is letter case. Anything else, such as
    // a plain error page, is read as UTF-8, which is also the fallback when decoding fails.
    if (Body.trimmed().left(5).toUpper() != "<?XML")
        return QString::fromUtf8(Body);
    try {
        return kxxmltools::DecodeXMLBytes(Body);
    } catch (const Exception&) {
        return QString::fromUtf8(Body);
    }
}

}  // namespace

namespace frmQorVantaUploadSoftProof {

QString SoftProofXMLKeszites(const TSoftProofUplParams& P)
{
    // The code page declared here must stay the one SoftProofXMLBajtok encodes to, or the portal
    // would misread the accented letters.
    std::unique_ptr<TXMLDocument> d(
        kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("WINDOWS-1250"), QStringLiteral("softproofok")));
    pugi::xml_node sp = d->DocumentElement().append_child("softproof");
    Elem(sp, "kod", QString::number(P.Kod));
    Elem(sp, "nyomda", QString::number(P.Nyomda_Kod));
    if (!P.Taska.isEmpty())
        Elem(sp, "taska", P.Taska);

    QVariant partner;
    TervixQuery::GetSQLValue(QStringLiteral("select partner from taska where szam = :szam"), {QStringLiteral("szam")},
                             {StrToInt(P.Taska)}, QString(), partner);
    // When the job has no partner the key passed on is 0, so the partner node is still added.
    AddPartner_Node_Feltoltese(PortalPartnerRekordFeltoltes(partner.isNull() ? 0 : partner.toInt()),
                               sp.append_child("partner"));

    if (!P.Lemez.isEmpty())
        Elem(sp, "lemezrendeles_qw_id", P.Lemez);
    Elem(sp, "megnevezes", P.Megnevezes);
    Elem(sp, "hatarido", FormatDateTime(QStringLiteral("yyyy-mm-dd"), P.Hatarido) + u'T'
                             + FormatDateTime(QStringLiteral("hh:nn:ss"), P.Hatarido) + QStringLiteral("+01:00"));

    std::unique_ptr<TTervixQuery> c(
        CreateTervixQuery(nullptr, QStringLiteral("select nev, email, mobil, tel, tel2 from nev where kod = :kod")));
    c->ParamByName(QStringLiteral("kod"))->SetAsInteger(P.Cimzett_kod);
    c->Open();
    // An unknown recipient key leaves the whole cimzett node out instead of writing an empty one.
    if (!c->IsEmpty()) {
        pugi::xml_node ci = sp.append_child("cimzett");
        Elem(ci, "tervix_id", QString::number(P.Cimzett_kod));
        Elem(ci, "nev", c->FieldByName(QStringLiteral("nev"))->AsString());
        Elem(ci, "email", c->FieldByName(QStringLiteral("email"))->AsString());
        QString tel;
        // The first number filled in wins, in the order mobil, tel, tel2. When all three are
        // empty, telefon is written empty.
        for (const char* m : {"mobil", "tel", "tel2"}) {
            tel = c->FieldByName(L(m))->AsString();
            if (!tel.isEmpty())
                break;
        }
        Elem(ci, "telefon", tel);
        Elem(ci, "nyelv", QStringLiteral("hu"));
    }
    return kxxmltools::SaveXMLDocumentToString(d.get());
}

QByteArray SoftProofXMLBajtok(const QString& XML)
{
    return kxxmltools::EncodeXMLText(XML, QStringLiteral("windows-1250"));
}

bool SoftProofFeltoltes(const QString& URL, const QString& FileName, const QString& XMLString, QString& Valasz,
                        bool& Megszakitva, QString& HibaUzenet, TSoftProofFeltoltesAllapot& Allapot)
{
    // The outputs are cleared first, so an early return cannot leave values from an earlier upload
    // in the caller's variables.
    Valasz.clear();
    Megszakitva = false;
    HibaUzenet.clear();
    Allapot = TSoftProofFeltoltesAllapot();
    std::unique_ptr<Tfrm_QorVantaUploadSoftProof, TFormDeleter> f(CreateForm<Tfrm_QorVantaUploadSoftProof>(nullptr));
    const QFileInfo fi(FileName);
    // The file is checked before the form appears; a missing path or a folder fails here with a
    // message and nothing is sent.
    if (!fi.isFile()) {
        HibaUzenet = QStringLiteral("Fájl (\"%1\") méret lekérési hiba: ").arg(FileName) + L("A fájl nem létezik!");
        return false;
    }
    f->FFileName = FileName;
    f->FFileSize = fi.size();
    f->FURL = URL;
    f->FXMLString = XMLString;
    // Arms the start: FormActivate does nothing until this is true, so the other fields have to be
    // filled before ShowModal.
    f->FElso = true;
    f->lblFajlnev->setText(FileName);
    f->lblMeret->setText(Ezres(f->FFileSize));
    f->lblCel->setText(URL);
    f->ShowModal();
    Megszakitva = f->FAborted;
    HibaUzenet = f->FErrorMsg;
    Valasz = f->FEredmeny;
    Allapot = f->FAllapot;
    // Success needs both no abort and no error text. An abort before the transfer starts leaves
    // the text empty, so the flag has to be tested too.
    return !Megszakitva && HibaUzenet.isEmpty();
}

// For callers that need neither the HTTP code nor the sign that the outcome is unknown.
bool SoftProofFeltoltes(const QString& URL, const QString& FileName, const QString& XMLString, QString& Valasz,
                        bool& Megszakitva, QString& HibaUzenet)
{
    TSoftProofFeltoltesAllapot a;
    return SoftProofFeltoltes(URL, FileName, XMLString, Valasz, Megszakitva, HibaUzenet, a);
}

}  // namespace frmQorVantaUploadSoftProof

Tfrm_QorVantaUploadSoftProof::Tfrm_QorVantaUploadSoftProof(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    SetBorderStyle(bsDialog);
    setupUi(this);
    connect(TervixPNGButton1, &QPushButton::clicked, this, [this] { TervixPNGButton1Click(); });
    // A single shot with zero delay puts the transfer off until control is back in the event loop,
    // so it does not run inside the activation itself.
    FIndito = new QTimer(this);
    FIndito->setSingleShot(true);
    FIndito->setInterval(0);
    connect(FIndito, &QTimer::timeout, this, [this] { Inditas(); });
}

Tfrm_QorVantaUploadSoftProof::~Tfrm_QorVantaUploadSoftProof() = default;

void Tfrm_QorVantaUploadSoftProof::Activate()
{
    TTervixDevExForm::Activate();
    FormActivate();
}

void Tfrm_QorVantaUploadSoftProof::FormActivate()
{
    // A window can be activated many times, for instance when the user comes back from another
    // program; only the first time starts the upload.
    if (!FElso)
        return;
    FElso = false;
    FIndito->start();
}

void Tfrm_QorVantaUploadSoftProof::Inditas()
{
    FIndito->stop();
    if (FElindult)
        return;
    FElindult = true;
    Atvitel();
    // The close is queued and so runs from the event loop after this method has returned. It
    // follows success, failure and abort alike.
    QMetaObject::invokeMethod(this, [this] { Close(); }, Qt::QueuedConnection);
}

// Only sets the flag. The transfer stops when IdHTTP1Work next returns false, or at the next check
// in Atvitel.
void Tfrm_QorVantaUploadSoftProof::TervixPNGButton1Click() { FAborted = true; }

bool Tfrm_QorVantaUploadSoftProof::IdHTTP1Work(qint64 Kuldve)
{
    lblPozicio->setText(Ezres(Kuldve));
    // 250000 bytes of a 1000000 byte file show 25. A zero size shows 0 and avoids the division.
    ProgressBar1->setValue(FFileSize > 0 ? int(std::lround(double(Kuldve) * 100.0 / double(FFileSize))) : 0);
    // The transfer runs on the form's own thread, so without this call the window would not
    // repaint and the click on the abort button would not arrive before the return below reads
    // FAborted.
    QApplication::processEvents();
    return !FAborted;
}

void Tfrm_QorVantaUploadSoftProof::Atvitel()
{
    if (FAborted)
        return;
    try {
        // The portal is reached over TLS only, by the address's own scheme and port.
        if (!FURL.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
            throw Exception(QStringLiteral("A portál címe csak https:// kezdetű lehet: %1").arg(FURL));
        THttpClient http(qw_urltipusok::QWPolicy());
        qw_urltipusok::QWHttpBeallitasok(http.Settings);
        // Caps the answer held in memory at 16 MiB, 16777216 bytes.
        http.Policy.MaxAnswerBytes = 16LL * 1024 * 1024;
        qint64 kuldve = 0;
        // Runs for both requests below. The highest count is kept, so a later, lower report cannot
        // lower it, and the false of an aborted form goes back to the client to cancel the
        // transfer.
        http.OnProgress = [this, &kuldve](const TNetProgress& p) {
            if (p.UploadNow > kuldve)
                kuldve = p.UploadNow;
            return IdHTTP1Work(p.UploadNow);
        };

        THttpRequest fej;
        fej.Method = "HEAD";
        fej.Url = FURL;
        fej.Headers = {{"Cache-Control", "no-cache"}, {"Connection", "keep-alive"}};
        http.Execute(fej);   // its outcome does not matter

        QString szoveg;
        int kod = 0;
        bool atvitelHiba = false;
        bool megszakitva = FAborted;
        // An abort during the HEAD request is caught here, before any of the proof is posted.
        if (!megszakitva) {
            // The copy takes over the address and headers of the HEAD request; only the method and
            // the form parts differ.
            THttpRequest req = fej;
            req.Method = "POST";
            // The XML goes as ready-made bytes, so its encoding matches both the charset given
            // here and the declaration inside the document.
            req.Form.AddFormFieldBytes(QStringLiteral("XML"), frmQorVantaUploadSoftProof::SoftProofXMLBajtok(FXMLString),
                                       QStringLiteral("text/xml; charset=WINDOWS-1250"));
            req.Form.AddFile(QStringLiteral("PROOFILE"), FFileName, QString(), QStringLiteral("application/pdf"));
            const THttpResponse r = http.Execute(req);
            kod = r.StatusCode;
            // Stored at once, so the caller gets the status even when the transfer or the answer
            // check then fails.
            FAllapot.HTTPKod = kod;
            if (r.Ok()) {
                if (kod >= 400)
                    szoveg += QStringLiteral("\rHTTP kód: %1 %2").arg(kod).arg(r.StatusText);
                else
                    szoveg = ValaszSzoveg(r.Body);
            } else {
                // Cut short, too large or timed out after the status came:
                // a failure, not an answer to check.
                atvitelHiba = true;
                megszakitva = r.Error == TNetError::Cancelled || FAborted;
                szoveg += QStringLiteral("\rEgyedi hiba: ") + r.ErrorText;
                // All of the file out and no answer: the portal may have it.
                FAllapot.Ismeretlen = FFileSize > 0 && kuldve >= FFileSize;
            }
        }
        // The abort text replaces whatever was collected, but Ismeretlen keeps its value: a user
        // who aborts after the whole file has gone out still gets the sign that the portal may
        // have it.
        if (megszakitva) {
            FAborted = true;
            szoveg = L("Felhasználói megszakítás!");
        }
        // Set before the answer is checked, so the caller receives the portal's text even when
        // ValaszEllenorzes rejects it.
        FEredmeny = szoveg;
        // Only status 200 goes on to the check; a 204 or a 302 counts as a failure just as a 500
        // does.
        if (megszakitva || atvitelHiba || kod != 200)
            FErrorMsg = QStringLiteral("HTTP fájl feltöltési hiba:\r") + szoveg;
        else
            ValaszEllenorzes(szoveg);
    } catch (const std::exception& e) {
        FErrorMsg = L("Ismeretlen feltöltési hiba: ") + ExceptionMessage(e);
    }
}

// Leaves FErrorMsg untouched when the answer is good, and that empty text is what
// SoftProofFeltoltes takes as success. Each failed step writes its own message and returns.
void Tfrm_QorVantaUploadSoftProof::ValaszEllenorzes(const QString& Valasz)
{
    if (Valasz.left(5).compare(QStringLiteral("<?XML"), Qt::CaseInsensitive) != 0) {
        FErrorMsg = L("Az eredmény nem XML formátumú: \r") + Valasz;
        return;
    }
    pugi::xml_document d;
    try {
        kxxmltools::ParseXMLText(d, Valasz);
    } catch (const Exception&) {
        FErrorMsg = L("Hibás XML dokumentum: ") + Valasz;
        return;
    }
    int kod = 0;
    QString szoveg;
    // A missing node and a RespCode that is not a number end in the same message, with the full
    // answer attached.
    try {
        const QString ctx = QStringLiteral("softproof");
        pugi::xml_node sp = kxxmltools::GetRequiredXMLNode(d.document_element(), ctx, ctx);
        kod = StrToInt(kxxmltools::NodeText(kxxmltools::GetRequiredXMLNode(sp, QStringLiteral("RespCode"), ctx)).trimmed());
        szoveg = kxxmltools::NodeText(kxxmltools::GetRequiredXMLNode(sp, QStringLiteral("RespText"), ctx));
    } catch (const Exception&) {
        FErrorMsg = L("XML hiba: ") + Valasz;
        return;
    }
    // RespCode is the portal's own code, separate from the HTTP status: 100 to 199 is success, so
    // 99 and 200 are both errors here.
    if (kod < 100 || kod > 199)
        FErrorMsg = L("QorVantá hiba. Hibakód: ") + QString::number(kod) + L(" Hibaüzenet: ") + szoveg;
}
