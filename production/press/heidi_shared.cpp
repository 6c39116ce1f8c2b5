/*
 * Builds JDF job tickets and employee lists as pugixml documents, and holds the text, date and
 * number conversions they need. A ticket grows step by step: AlapXML_Generalasa starts a fresh
 * document with a new ID, the other steps append to its root, and SaveXMLTo writes it out under
 * that ID. The resource section has to exist before the partner and closing steps, which otherwise
 * add nothing. Attribute values and text pass through THeidiXMLIro, which replaces characters XML
 * can't hold. Clock, GUID, tick count and UTC offset come from one shared, replaceable
 * environment.
 */
#include "production/press/heidi_shared.h"

#include "base/kxsystools.h"
#include "base/kxtextfiles.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/outtext.h"
#include "platform/core/sysutils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QUuid>

#include <pugixml.hpp>

#include <sstream>

namespace {

THeidiKornyezet RendszerKornyezet()
{
    THeidiKornyezet k;
    k.Most = [] { return QDateTime::currentDateTime(); };
    // Id128 gives 32 hexadecimal digits without braces or hyphens, so the result fits into IDs and
    // file names.
    k.UjGUID = [] { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); };
    // Milliseconds since the system started (the monotonic clock), so the
    // comments of two runs do not repeat their numbers.
    k.TickSzamlalo = [] {
        // start() stamps the timer with the present clock reading, and that reading is what gets
        // returned.
        QElapsedTimer e;
        e.start();
        return quint64(e.msecsSinceReference());
    };
    // The offset, in seconds, is the one valid at the given time, so a summer and a winter date
    // can differ.
    k.UTCEltolas = [](TDateTime DT) { return DateTimeToQDateTime(DT).offsetFromUtc(); };
    return k;
}

QString Tr(const QString& S)
{
    // Without a global translator the text is used untranslated.
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(S) : S;
}

// UTF-8 of a value fit for XML 1.0, its replacements logged under its name.
std::string U8(const QString& S, const char* Nev)
{
    int csere = 0;
    const QString s = heidi_shared::XMLKarakterek(S, &csere);
    // One log entry per value, with the number of replaced characters, rather than one per
    // character.
    if (csere > 0)
        TervixNaplo::Naploz(QStringLiteral("JDF: a(z) \"%1\" érték %2 XML-ben nem használható karakterét szóközre cseréltük.")
                                .arg(QString::fromUtf8(Nev))
                                .arg(csere));
    return s.toStdString();
}

}  // namespace

THeidiKornyezet& HeidiKornyezet()
{
    // Created on first use and handed out by reference, so assigning one of its functions changes
    // it for everyone who asks later. HeidiKornyezetAlapra puts the system functions back.
    static THeidiKornyezet k = RendszerKornyezet();
    return k;
}

void HeidiKornyezetAlapra() { HeidiKornyezet() = RendszerKornyezet(); }

namespace heidi_shared {

const QStringList& JDFKontaktTipusok()
{
    // These exact spellings go into ContactTypes; SzerepkorNormalizalas returns the entry from
    // here, not the text it was given.
    static const QStringList l{"Administrator", "Accounting", "Agency", "Approver", "ArtReturn",
                               "Author", "Billing", "Customer", "Delivery", "DeliveryCharge",
                               "Designer", "Editor", "Illustrator", "Owner", "Photographer",
                               "Pickup", "Sender", "Supplier", "SurplusReturn", "TelephoneSanitizer"};
    return l;
}

QString SzerepkorNormalizalas(const QString& Szerepkor, const QString& Alapertelmezett)
{
    // Case is ignored: "customer" becomes "Customer". An empty or unknown role gives the default,
    // which is not itself checked against the list.
    for (const QString& t : JDFKontaktTipusok())
        if (t.compare(Szerepkor, Qt::CaseInsensitive) == 0)
            return t;
    return Alapertelmezett;
}

QString FajlNevBiztos(const QString& Szoveg)
{
    QString r = Szoveg;
    // Each bad character becomes one underscore, so "12/345:A" turns into "12_345_A" and the
    // length stays the same. Different inputs can end up equal, as "1/2" and "1:2" do.
    for (QChar& c : r)
        if (c.unicode() < 32 || QStringLiteral("\"*/:<>?\\|").contains(c))
            c = u'_';
    return r;
}

// Seventeen digits down to the millisecond, with no separators, so that texts sort by time.
QString DatumIdoToStr(const QDateTime& DT) { return DT.toString(QStringLiteral("yyyyMMddHHmmsszzz")); }

QString DatumIdoToXS(TDateTime DT, int EltolasMp)
{
    const QDateTime d = DateTimeToQDateTime(DT);
    QString s = d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    // The time is written as it stands and only labelled with the offset, not converted. A zero
    // offset is written as Z.
    if (EltolasMp == 0)
        return s + u'Z';
    // The sign is handled apart from the size: -12600 seconds is 210 minutes and gives "-03:30",
    // while 3600 gives "+01:00". Seconds beyond a whole minute are dropped.
    const int p = std::abs(EltolasMp) / 60;
    return s + (EltolasMp < 0 ? u'-' : u'+') + QStringLiteral("%1:%2").arg(p / 60, 2, 10, QChar(u'0')).arg(p % 60, 2, 10, QChar(u'0'));
}

// A TDateTime carries no zone, so the environment supplies the offset for that date.
QString DatumIdoToXS(TDateTime DT) { return DatumIdoToXS(DT, HeidiKornyezet().UTCEltolas(DT)); }

// Here the offset comes from the value itself and the environment isn't asked.
QString DatumIdoToXS(const QDateTime& DT) { return DatumIdoToXS(QDateTimeToDateTime(DT), DT.offsetFromUtc()); }

QString UjJegyAzonosito()
{
    // The prefix makes the ID start with a letter, as an XML ID must. Time and GUID together keep
    // tickets made in the same millisecond apart.
    return QStringLiteral("TERVIXJDF_") + DatumIdoToStr(HeidiKornyezet().Most()) + HeidiKornyezet().UjGUID();
}

// Whole number with grouped thousands, meant for people to read; amounts in attributes are written
// with plain digits instead.
QString SzamFormatum(int Ertek) { return FormatFloat(QStringLiteral(",##0."), Ertek); }

namespace {
QString IgenNem(bool B) { return B ? QStringLiteral("igen") : QStringLiteral("nem"); }
QString Datum(const QString& Fmt, TDateTime DT) { return FormatDateTime(Fmt, DT); }
}  // namespace

QStringList HelyettesitoSzotar(const THeidiJDF_Taska_Alapadatok& A)
{
    const std::pair<const char*, QString> t[] = {
        {"TAB", QStringLiteral("\t")},
        {"x", SzamFormatum(A.MeretX)},
        {"y", SzamFormatum(A.MeretY)},
        {"terjedelem", A.Terjedelem},
        {"anyagleadás", Datum(QStringLiteral("yy.mm.dd"), A.AnyagLeadas_Datuma)},
        {"példány", SzamFormatum(A.Peldany)},
        {"hozott anyag", A.Hozott_Anyag},
        {"kötészet", A.Koteszet},
        {"lemez archiválás", IgenNem(A.LemezArchivalas)},
        {"gyekes neve", A.Gyekes_Nev},
        {"csomagolás", A.Csomagolas},
        {"előkészítési utasítás", A.Elokeszites_Memo_Teljes},
        {"nyomási utasítás", A.Nyomas_Memo_Teljes},
        {"kötészeti utasítás", A.Koteszet_Memo_Teljes},
        {"táska megjegyzés", A.Taska_Megjegyzes},
        {"alvállalkozó megjegyzés", A.Alvallalkozo_Memo_Teljes},
        {"szállítás megjegyzés", A.Szallitas_Memo_Teljes},
        {"partner táska megjegyzés", A.Partner_TaskaMemo},
        {"gépindulás megjegyzés", A.GepIndulas_Memo},
    };
    QStringList l;
    // Each entry reads "<NAME>=value", such as "<X>=210". The name is put in capitals first and
    // translated afterwards, so a translation has to exist for the capital form.
    for (const auto& [nev, ertek] : t)
        l << u'<' + Tr(QString::fromUtf8(nev).toUpper()) + QStringLiteral(">=") + ertek;
    return l;
}

QString MunkaLeiras(const THeidiJDF_Taska_Alapadatok& A, const QString& Sablon, bool ExUtasitas)
{
    // A template replaces the built-in text completely, so the profile's variants and the
    // preparation switch below have no effect on it.
    if (!Sablon.isEmpty()) {
        TKXSimpleStringReplacer r;
        r.SetTheText(Sablon);
        r.ReplDict() = HelyettesitoSzotar(A);
        return r.SearchAndReplace();
    }
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const QString TAB = QStringLiteral("\t"), CRLF = QStringLiteral("\r\n");
    // Gives, for instance, "Méret: 210 x 297 mm"; an empty extent shows as a question mark.
    QString s = QStringLiteral("Méret: ") + SzamFormatum(A.MeretX) + QStringLiteral(" x ") + SzamFormatum(A.MeretY) +
                QStringLiteral(" mm") + TAB + TAB + QStringLiteral("Terjedelem: ") +
                (A.Terjedelem.isEmpty() ? QStringLiteral("?") : A.Terjedelem) + QStringLiteral(" oldal") + CRLF;
    // The 114 family gets the material deadline here, and plate archiving with the responsible
    // person below. Others get copies and delivery date, then packaging.
    if (p.Csalad114())
        s += QStringLiteral("Anyagleadás: ") + Datum(QStringLiteral("yy.mm.dd"), A.AnyagLeadas_Datuma) + CRLF;
    else
        s += QStringLiteral("Példány: ") + SzamFormatum(A.Peldany) + QStringLiteral(" példány") + TAB + TAB +
             QStringLiteral("Szállítás: ") + Datum(QStringLiteral("yyyy.mm.dd"), A.Szallitasi_Datum) + CRLF;
    s += QStringLiteral("Hozott anyag: ") + A.Hozott_Anyag + TAB + TAB + QStringLiteral("Kötészet: ") + A.Koteszet + CRLF;
    if (p.Csalad114())
        s += QStringLiteral("Állományt archiválni: ") + IgenNem(A.LemezArchivalas) + TAB + TAB +
             QStringLiteral("Gyekes: ") + A.Gyekes_Nev;
    else
        s += QStringLiteral("Csomagolás: ") + A.Csomagolas;
    // ExUtasitas just picks which of two profile switches decides about the preparation
    // instruction; an empty instruction is left out either way.
    const bool utasitas = ExUtasitas ? p.HeidiExElokeszitesiUtasitas() : p.HeidiElokeszitesiUtasitas();
    if (utasitas && !A.Elokeszites_Memo_Teljes.isEmpty())
        s += CRLF + QStringLiteral("Előkészítési utasítás: ") + A.Elokeszites_Memo_Teljes;
    return s;
}

QString XMLKarakterek(const QString& Szoveg, int* Csere) { return OutText(Szoveg, true, Csere); }

QByteArray XMLSzoveg(const pugi::xml_document& Doc)
{
    std::ostringstream o;
    // Saves with two-space indentation in UTF-8, the encoding that UjDokumentum declares.
    Doc.save(o, "  ", pugi::format_default, pugi::encoding_utf8);
    return QByteArray::fromStdString(o.str());
}

}  // namespace heidi_shared

void THeidiXMLIro::Attr(pugi::xml_node& Node, const char* Nev, const QString& Ertek) const
{
    // An empty value either drops the attribute or writes it as Nev="", depending on how the
    // writer was created.
    if (FUresKihagyas && Ertek.isEmpty())
        return;
    // append_attribute does not look for an existing attribute of the same name, so writing one
    // twice on a node would give invalid XML.
    Node.append_attribute(Nev).set_value(U8(Ertek, Nev).c_str());
}

void THeidiXMLIro::Szoveg(pugi::xml_node& Node, const QString& Ertek) const
{
    // The element's name serves as the label in the log. Unlike attributes, an empty text is not
    // skipped.
    Node.text().set(U8(Ertek, Node.name()).c_str());
}

// New elements go last, so the order of calls is the order in the document. The returned handle is
// valid only as long as its document lives.
pugi::xml_node THeidiXMLIro::Elem(pugi::xml_node& Szulo, const char* Nev) const { return Szulo.append_child(Nev); }

using heidi_shared::DatumIdoToStr;
using heidi_shared::DatumIdoToXS;
using heidi_shared::FajlNevBiztos;
using heidi_shared::HelyettesitoSzotar;
using heidi_shared::JDFKontaktTipusok;
using heidi_shared::JDFNamespace;
using heidi_shared::MDSImportNamespace;
using heidi_shared::MDSNamespace;
using heidi_shared::MunkaLeiras;
using heidi_shared::SzamFormatum;
using heidi_shared::SzerepkorNormalizalas;
using heidi_shared::UjJegyAzonosito;
using heidi_shared::XMLKarakterek;
using heidi_shared::XMLSzoveg;
using heidi_shared::XSINamespace;

namespace {

std::unique_ptr<pugi::xml_document> UjDokumentum(const char* Gyoker)
{
    auto d = std::make_unique<pugi::xml_document>();
    // pugixml writes its own declaration when a document has none; this node takes its place and
    // adds the encoding.
    pugi::xml_node decl = d->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    d->append_child(Gyoker);
    return d;
}

void ComChannelek(const THeidiXMLIro& X, pugi::xml_node& Szulo, const QString& Tel, const QString& Fax,
                  const QString& Email, const QString& Web)
{
    // The four channels are written even without a locator. With a writer that skips empty values,
    // such a channel keeps its ChannelType alone.
    for (const auto& [tipus, ertek] : {std::pair{"Phone", Tel}, {"Fax", Fax}, {"Email", Email}, {"WWW", Web}}) {
        pugi::xml_node c = X.Elem(Szulo, "ComChannel");
        X.Attr(c, "ChannelType", QString::fromLatin1(tipus));
        X.Attr(c, "Locator", ertek);
    }
}

void Cim(const THeidiXMLIro& X, pugi::xml_node& Szulo, const QString& Orszag, const QString& OrszagKod,
         const QString& Irsz, const QString& Utca, const QString& Varos)
{
    // Serves the employee list, for both the firm and the contact. The ticket's contacts write
    // their Address separately, with City first.
    pugi::xml_node a = X.Elem(Szulo, "Address");
    X.Attr(a, "Class", QStringLiteral("Parameter"));
    X.Attr(a, "Country", Orszag);
    X.Attr(a, "CountryCode", OrszagKod);
    X.Attr(a, "PostalCode", Irsz);
    X.Attr(a, "Street", Utca);
    X.Attr(a, "City", Varos);
}

}  // namespace

THeidi_JDF_Generator::THeidi_JDF_Generator(QObject* AOwner) : QObject(AOwner), FXML(UjDokumentum("JDF")) {}

THeidi_JDF_Generator::~THeidi_JDF_Generator() = default;

void THeidi_JDF_Generator::AlapXML_Generalasa()
{
    // The former document is destroyed here, so node handles taken from it must not be used any
    // more.
    FXML = UjDokumentum("JDF");
    const THeidiXMLIro X(false);
    pugi::xml_node r = FXML->child("JDF");
    FTervixEgyediKod = UjJegyAzonosito();
    // Link numbering starts again with each ticket, so its first link is Link-1.
    FEgyediGUID_ID = 0;
    X.Attr(r, "DescriptiveName", FAlapAdat.TaskaCim);
    X.Attr(r, "ID", FTervixEgyediKod);
    // The job number passes through the file name filter, so "12/345" appears as "12_345" here.
    X.Attr(r, "JobID", FajlNevBiztos(FAlapAdat.TaskaSzam));
    X.Attr(r, "JobPartID", QStringLiteral("T") + QString::number(FTagKod));
    X.Attr(r, "ProjectID", FAlapAdat.ProjectID);
    // The writer keeps empty values, so this check is what leaves the attribute out when there is
    // no related job.
    if (!FAlapAdat.Hivatkozott_TaskaSzam.isEmpty())
        X.Attr(r, "RelatedJobID", FAlapAdat.Hivatkozott_TaskaSzam);
    X.Attr(r, "Type", QStringLiteral("Product"));
    X.Attr(r, "Status", QStringLiteral("Waiting"));
    X.Attr(r, "Version", QStringLiteral("1.3"));
    X.Attr(r, "xmlns", JDFNamespace);
}

void THeidi_JDF_Generator::Kommentek_Generalasa(int aLastEnd_Forras, const QString& aKomment_Sablon)
{
    const THeidiXMLIro X(false);
    pugi::xml_node r = FXML->child("JDF");
    // 0 takes the delivery date as the job's end, and any other setting takes the printing date.
    const TDateTime lastEnd = aLastEnd_Forras != 0 ? FAlapAdat.Nyomasi_Datum : FAlapAdat.Szallitasi_Datum;
    // A date that isn't set is 0, and then the whole NodeInfo element is left out rather than
    // giving the zero date as a deadline.
    if (lastEnd > 0) {
        pugi::xml_node n = X.Elem(r, "NodeInfo");
        X.Attr(n, "LastEnd", DatumIdoToXS(lastEnd));
    }
    pugi::xml_node c = X.Elem(r, "Comment");
    X.Attr(c, "ID", QStringLiteral("Comment_ID_") + QString::number(HeidiKornyezet().TickSzamlalo()));
    // For the 251 family the attribute is still present, but empty.
    X.Attr(c, "Name", TNyomdaProfil::Aktualis().Csalad251() ? QString() : QStringLiteral("JobDescription"));
    X.Szoveg(c, MunkaLeiras(FAlapAdat, aKomment_Sablon, false));
}

void THeidi_JDF_Generator::AuditSzekcio_Generalasa()
{
    const THeidiXMLIro X(false);
    pugi::xml_node r = FXML->child("JDF");
    pugi::xml_node a = X.Elem(r, "AuditPool");
    pugi::xml_node c = X.Elem(a, "Created");
    X.Attr(c, "AgentName", QStringLiteral("Tervix"));
    X.Attr(c, "AgentVersion", QStringLiteral("V1.00"));
    X.Attr(c, "Author", QStringLiteral("Tervix"));
    // Most() returns a QDateTime, so this uses the overload that takes the offset from the time
    // itself.
    X.Attr(c, "TimeStamp", DatumIdoToXS(HeidiKornyezet().Most()));
}

void THeidi_JDF_Generator::ResourceSzekcio_Generalasa()
{
    pugi::xml_node r = FXML->child("JDF");
    // To be called once per ticket: a second call would append another pair of pools, while the
    // two getters below keep returning the first.
    r.append_child("ResourcePool");
    r.append_child("ResourceLinkPool");
}

// Gives an empty handle if the pool hasn't been created; the steps that use it test for that.
pugi::xml_node THeidi_JDF_Generator::ResourcePool_Node() const { return FXML->child("JDF").child("ResourcePool"); }

pugi::xml_node THeidi_JDF_Generator::ResourceLinkPool_Node() const
{
    return FXML->child("JDF").child("ResourceLinkPool");
}

QString THeidi_JDF_Generator::Kovetkezo_Link_ID() { return QStringLiteral("Link-") + QString::number(++FEgyediGUID_ID); }

void THeidi_JDF_Generator::Partner_Info_Generalasa(bool Kiegeszitett_Kontakt_Mezok)
{
    const THeidiXMLIro X(false);
    pugi::xml_node pool = ResourcePool_Node();
    pugi::xml_node links = ResourceLinkPool_Node();
    // Without the resource section nothing is written and no link number is used up.
    if (!pool || !links)
        return;
    // This ID names the customer and prefixes its contacts: with Link-1, contact 42 becomes
    // "Link-1_c42". Reference and contact build the text in the same way, so a change has to be
    // made in both loops.
    const QString id = Kovetkezo_Link_ID();
    pugi::xml_node ci = X.Elem(pool, "CustomerInfo");
    X.Attr(ci, "Class", QStringLiteral("Parameter"));
    X.Attr(ci, "CustomerID", FPartnerAdat.ID);
    X.Attr(ci, "CustomerJobName", QString());
    X.Attr(ci, "CustomerOrderID", QString());
    X.Attr(ci, "DescriptiveName", FPartnerAdat.Nev);
    X.Attr(ci, "PartUsage", QStringLiteral("Implicit"));
    X.Attr(ci, "ID", id);
    X.Attr(ci, "Status", QStringLiteral("Available"));
    for (const THeidiJDF_Kontakt_AlapAdatok& k : FPartnerAdat.Kontakt_Adatok) {
        pugi::xml_node ref = X.Elem(ci, "ContactRef");
        X.Attr(ref, "rRef", id + QStringLiteral("_c") + k.ID);
    }
    for (const THeidiJDF_Kontakt_AlapAdatok& k : FPartnerAdat.Kontakt_Adatok) {
        pugi::xml_node c = X.Elem(pool, "Contact");
        X.Attr(c, "Class", QStringLiteral("Parameter"));
        X.Attr(c, "ContactTypes", SzerepkorNormalizalas(k.Heidi_Szerepkor, QStringLiteral("Administrator")));
        X.Attr(c, "ID", id + QStringLiteral("_c") + k.ID);
        pugi::xml_node co = X.Elem(c, "Company");
        X.Attr(co, "Class", QStringLiteral("Parameter"));
        // An in-house contact is listed under the printing house's name, others under the
        // partner's.
        X.Attr(co, "OrganizationName", k.Belso_Felhasznalo ? TervixCommonTools::Nyomda.nev : FPartnerAdat.Nev);
        pugi::xml_node a = X.Elem(c, "Address");
        X.Attr(a, "Class", QStringLiteral("Parameter"));
        X.Attr(a, "City", k.Varos);
        X.Attr(a, "Country", k.Orszag);
        X.Attr(a, "CountryCode", k.OrszagKod);
        X.Attr(a, "PostalCode", k.Irsz);
        X.Attr(a, "Street", k.Utca);
        pugi::xml_node p = X.Elem(c, "Person");
        // With the extended fields the surname is written, otherwise the full name. FirstName is
        // filled from KeresztNev in both cases.
        X.Attr(p, "FamilyName", Kiegeszitett_Kontakt_Mezok ? k.VezetekNev : k.Nev);
        X.Attr(p, "FirstName", k.KeresztNev);
        X.Attr(p, "JobTitle", k.Munkakor);
        X.Attr(p, "DescriptiveName", k.Nev);
        X.Attr(p, "NamePrefix", k.Titulus);
        X.Attr(p, "AdditionalNames", k.EgyebNev);
        ComChannelek(X, p, k.Tel, k.Fax, k.Email, k.Web);
    }
    // Ties the customer data to the job as an input; rRef has to equal the CustomerInfo ID above.
    pugi::xml_node l = X.Elem(links, "CustomerInfoLink");
    X.Attr(l, "Usage", QStringLiteral("Input"));
    X.Attr(l, "rRef", id);
}

void THeidi_JDF_Generator::Befejezo_Resz()
{
    const THeidiXMLIro X(false);
    pugi::xml_node pool = ResourcePool_Node();
    pugi::xml_node links = ResourceLinkPool_Node();
    if (!pool || !links)
        return;
    pugi::xml_node c = X.Elem(pool, "Component");
    X.Attr(c, "Class", QStringLiteral("Quantity"));
    X.Attr(c, "ComponentType", QStringLiteral("FinalProduct"));
    // A fixed ID is enough because a ticket has one final product. Running this step twice would
    // duplicate it.
    X.Attr(c, "ID", QStringLiteral("FinalProductID"));
    X.Attr(c, "Status", QStringLiteral("Unavailable"));
    pugi::xml_node l = X.Elem(links, "ComponentLink");
    X.Attr(l, "Usage", QStringLiteral("Output"));
    // Plain digits without grouping, since this is a number for a program to read.
    X.Attr(l, "Amount", QString::number(FAlapAdat.Peldany));
    X.Attr(l, "rRef", QStringLiteral("FinalProductID"));
}

// The namespace has to be spelled out, because inside the class the plain name means this method.
QByteArray THeidi_JDF_Generator::XMLSzoveg() const { return heidi_shared::XMLSzoveg(*FXML); }

QString THeidi_JDF_Generator::SaveXMLTo(const QString& JDFDir)
{
    // The ID is set by AlapXML_Generalasa and forms the file name, so there is nothing to save
    // under before that step.
    if (FTervixEgyediKod.isEmpty() || !FXML)
        throw Exception(QStringLiteral("Csak generált XML-t lehet menteni!"));
    const QString dir = QDir::cleanPath(JDFDir) + u'/';
    const QByteArray szoveg = XMLSzoveg();
    for (int n = 1; n <= 99999; ++n) {
        const QString cel = dir + FTervixEgyediKod + u'-' + QStringLiteral("%1").arg(n, 5, 10, QChar(u'0')) +
                            QStringLiteral(".JDF");
        // The text is written to a .tmp file and renamed when complete, so a program watching for
        // .JDF files doesn't pick up a half-written ticket. The first attempt uses the ending
        // "-00001.JDF".
        const QString munka = cel.left(cel.size() - 4) + QStringLiteral(".tmp");
        if (QFile::exists(munka))
            continue;
        // NewOnly refuses a file that has appeared since the check above. That case throws just
        // like a folder that can't be written.
        QFile f(munka);
        if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
            throw Exception(QStringLiteral("A \"%1\" mappába nem sikerült írni!").arg(JDFDir));
        const bool irva = f.write(szoveg) == szoveg.size() && f.flush();
        // Closed before the rename, which Windows refuses for a file that is still open.
        f.close();
        // A name that is taken is not overwritten; the next number is tried.
        if (irva && !QFile::exists(cel) && QFile::rename(munka, cel))
            return cel;
        // Reached when writing failed or the name was taken: the temporary file is removed and the
        // next number follows.
        QFile::remove(munka);
    }
    // An empty result means that no number up to 99999 worked, so the caller has to check for it.
    return QString();
}

int THeidi_JDF_Generator::CheckFileExistence(const QString& JDFFileName)
{
    // Returns 0 while the file is in its folder, 1 if it is in the "ok" subfolder, 2 if in "error"
    // and -1 if in none of them. The folder itself is checked first, so it wins over a file of the
    // same name in a subfolder.
    const QFileInfo fi(JDFFileName);
    if (fi.exists())
        return 0;
    if (QFileInfo::exists(fi.absolutePath() + QStringLiteral("/ok/") + fi.fileName()))
        return 1;
    if (QFileInfo::exists(fi.absolutePath() + QStringLiteral("/error/") + fi.fileName()))
        return 2;
    return -1;
}

std::unique_ptr<pugi::xml_document> THeidi_JDF_Generator::MDS_PartnerAdat_AlaXML_Generalasa()
{
    auto d = UjDokumentum("mdsi:EmployeeList");
    pugi::xml_node r = d->child("mdsi:EmployeeList");
    const THeidiXMLIro X(false);
    // The root element's own name uses the mdsi prefix, so the list is not valid XML without this
    // declaration.
    X.Attr(r, "xmlns:mdsi", MDSImportNamespace);
    X.Attr(r, "xmlns:mds", MDSNamespace);
    X.Attr(r, "xmlns:xsi", XSINamespace);
    X.Attr(r, "xsi:schemaLocation",
           MDSImportNamespace +
               QStringLiteral("..\\..\\..\\MasterDataService-J\\misc\\MDStorage\\XMLSchemaImport\\ImportEmployeeList.xsd"));
    return d;
}

void THeidi_JDF_Generator::MDS_PartnerAdat_Generalasa(pugi::xml_node Root, bool Kiegeszitett_Kontakt_Mezok,
                                                      const THeidiJDF_Partner_AlapAdatok& P, bool UresKihagyas,
                                                      const QString& AlapSzerepkor)
{
    // UresKihagyas decides for the whole list whether empty values are written. If set, the fixed
    // empty attributes such as Comment and MisID vanish too.
    const THeidiXMLIro X(UresKihagyas);
    // One Employee per contact, each repeating the firm's data; a partner without contacts adds
    // nothing.
    for (const THeidiJDF_Kontakt_AlapAdatok& k : P.Kontakt_Adatok) {
        pugi::xml_node e = X.Elem(Root, "Employee");
        X.Attr(e, "AdditionalName", k.EgyebNev);
        // The surname alone is written only if the extended fields are on and empty values are
        // kept; in the other three combinations it is the full name.
        X.Attr(e, "FamilyName", Kiegeszitett_Kontakt_Mezok && !UresKihagyas ? k.VezetekNev : k.Nev);
        X.Attr(e, "FirstName", k.KeresztNev);
        X.Attr(e, "Comment", QString());
        X.Attr(e, "JobTitle", k.Munkakor);
        X.Attr(e, "NamePrefix", k.Titulus);
        X.Attr(e, "NameSuffix", QString());
        X.Attr(e, "Nickname", k.Nev);
        X.Attr(e, "PersonalID", k.ID);
        X.Attr(e, "MisID", QString());
        X.Attr(e, "ContactTypes", SzerepkorNormalizalas(k.Heidi_Szerepkor, AlapSzerepkor));
        pugi::xml_node ou = X.Elem(e, "OrganizationalUnit");
        X.Attr(ou, "ID", P.ID);
        X.Attr(ou, "Name", P.Nev);
        pugi::xml_node o = X.Elem(ou, "Organization");
        X.Attr(o, "ID", P.ID);
        X.Attr(o, "OrganizationName", P.Nev);
        X.Attr(o, "MisID", QString());
        Cim(X, ou, P.Orszag, P.OrszagKod, P.Irsz, P.Utca, P.Varos);
        ComChannelek(X, ou, P.Tel, P.Fax, P.Email, P.Web);
        // The firm's address and channels go under OrganizationalUnit, the contact's own directly
        // under Employee.
        Cim(X, e, k.Orszag, k.OrszagKod, k.Irsz, k.Utca, k.Varos);
        ComChannelek(X, e, k.Tel, k.Fax, k.Email, k.Web);
    }
}
