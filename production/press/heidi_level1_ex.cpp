/*
 * Builds the Ex ticket as a pugixml document and places it in the import folder, with its settings
 * loaded from and saved to the global option table. XML_Generalas reads the job and partner data,
 * stores them with SetAdatok and runs the section methods, which all write into the shared
 * document. Their order matters: AlapXML_Generalasa makes the root, ResourceSzekcio_Generalasa the
 * two pools, and the partner and closing sections fill those pools and link to each other by ID. A
 * file name has to be generated before XML_Mentese, which leaves the file work to heidi_level1.
 */
#include "production/press/heidi_level1_ex.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "production/press/heidi_edb_adatkinyeres.h"
#include "production/press/heidi_level1.h"

#include <QDir>

#include <pugixml.hpp>

using TervixNaplo::Naploz;
using heidi_shared::DatumIdoToXS;
using heidi_shared::FajlNevBiztos;
using heidi_shared::JDFNamespace;
using heidi_shared::MunkaLeiras;
using heidi_shared::SzerepkorNormalizalas;
using heidi_shared::UjJegyAzonosito;
using heidi_shared::XMLSzoveg;

namespace {
const QString CRLF_Ex = QStringLiteral("\r\n");
// Betoltes and Mentes both build their keys here, so a setting is found again under the name it
// was saved with.
QString ExKulcs(const char* Nev) { return heidi_level1_ex::Opcio + QLatin1String(Nev); }
}  // namespace

void THeidelberg_Ex_Feladasi_Parameterek::Betoltes()
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    JDF_Import_Utvonal = o->ReadText(ExKulcs("FELADAS_MAPPA"), QString());
    Kontakt_Feladasi_Mod = o->ReadInt(ExKulcs("KONTAKT_FELADAS_MOD"), 0);
    // The default role appears twice: as the value for a missing option and as the fallback handed
    // to SzerepkorNormalizalas for a stored one.
    Szerepkor1 = SzerepkorNormalizalas(o->ReadText(ExKulcs("SZEREPKOR1"), QStringLiteral("Customer")), QStringLiteral("Customer"));
    Szerepkor2 = SzerepkorNormalizalas(o->ReadText(ExKulcs("SZEREPKOR2"), QStringLiteral("Supplier")), QStringLiteral("Supplier"));
    LastEnd_Mezo_Tartalom = o->ReadInt(ExKulcs("LASTEND"), 0);
    Komment_Sablon = o->ReadText(ExKulcs("KOMMENT_SABLON"), QString());
    ProjectID_Tartalma = o->ReadInt(ExKulcs("PROJECTID"), 0);
    Level_1_Ex = o->ReadBool(ExKulcs("LEVEL_1_EX"), false);
    // Reduced to a clean list of codes on loading, so later comparisons work on plain number
    // strings.
    Csak_Ezen_Cegeknek = heidi_level1_ex::CegLista(o->ReadText(ExKulcs("CSAK_EZEN_CEGEKNEK"), QString()));
    Level_1_Ex_Legyen_Mindenkinek = o->ReadBool(ExKulcs("LEVEL_1_EX_LEGYEN_MINDENKINEK"), false);
    Level_1_Ex_Kulfoldiek_Tiltasa = o->ReadBool(ExKulcs("LEVEL_1_EX.KULFOLDIEK_TILTVA"), false);
}

// The keys and value types must match those in Betoltes; a key changed in one of the two alone
// would lose the setting at the next load.
void THeidelberg_Ex_Feladasi_Parameterek::Mentes() const
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteText(ExKulcs("FELADAS_MAPPA"), JDF_Import_Utvonal);
    o->WriteInt(ExKulcs("KONTAKT_FELADAS_MOD"), Kontakt_Feladasi_Mod);
    o->WriteText(ExKulcs("SZEREPKOR1"), Szerepkor1);
    o->WriteText(ExKulcs("SZEREPKOR2"), Szerepkor2);
    o->WriteInt(ExKulcs("LASTEND"), LastEnd_Mezo_Tartalom);
    o->WriteText(ExKulcs("KOMMENT_SABLON"), Komment_Sablon);
    o->WriteInt(ExKulcs("PROJECTID"), ProjectID_Tartalma);
    o->WriteBool(ExKulcs("LEVEL_1_EX"), Level_1_Ex);
    // Written one code per line, the form CegLista splits again: the codes 12 and 7 are stored as
    // "12\r\n7".
    o->WriteText(ExKulcs("CSAK_EZEN_CEGEKNEK"), Csak_Ezen_Cegeknek.join(CRLF_Ex));
    o->WriteBool(ExKulcs("LEVEL_1_EX_LEGYEN_MINDENKINEK"), Level_1_Ex_Legyen_Mindenkinek);
    o->WriteBool(ExKulcs("LEVEL_1_EX.KULFOLDIEK_TILTVA"), Level_1_Ex_Kulfoldiek_Tiltasa);
}

namespace heidi_level1_ex {

// Keeps the lines that are whole numbers, in their first order and without repeats: the lines
// "12", "abc", "012" and "7" give 12 and 7. Empty text gives an empty list.
QStringList CegLista(const QString& Szoveg)
{
    QStringList l;
    // "\r\n" stands first in the pattern, so a Windows line end is one break and not two.
    for (const QString& sor : Szoveg.trimmed().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        bool ok = false;
        const int k = sor.trimmed().toInt(&ok);
        // Compared after conversion to a number and back, so "012" counts as a repeat of "12". A
        // number too large for int fails the conversion and is dropped.
        if (ok && !l.contains(QString::number(k)))
            l << QString::number(k);
    }
    return l;
}

void Heidi_JDF_Feladasi_Mod_Lista(TClientDataSet* D)
{
    // The data set is closed and its fields defined anew, so a repeated call does not add the
    // field definitions a second time.
    D->Close();
    D->FieldDefs().Clear();
    D->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    D->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    D->CreateDataSet();
    for (const auto& [kod, nev] : {std::pair{10, "Helyi feladás beállítás szerint (Customer / Supplier)"},
                                   {100, "Prinect Portál típusú feladás (Approver)"}}) {
        D->Append();
        D->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        // The names are UTF-8 literals with accented letters, hence the explicit decoding.
        D->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(nev));
        D->Post();
    }
}

// The generator does not ask this itself: it goes by Nyelvi_Valtozat, so the permission has to be
// checked where that flag is set.
bool Heidi_Nyelvi_Valtozat_Engedelyezett()
{
    return TNyomdaProfil::Aktualis().Csalad1() || TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/heidi_l1ext_lang"));
}

}  // namespace heidi_level1_ex

THeidi_Ex_Level1_Taska_Generator::THeidi_Ex_Level1_Taska_Generator(QObject* AOwner) : QObject(AOwner) {}

THeidi_Ex_Level1_Taska_Generator::~THeidi_Ex_Level1_Taska_Generator() { Clear(); }

// Drops the document and the run log but keeps the stored job and partner data and the file name.
void THeidi_Ex_Level1_Taska_Generator::Clear()
{
    FXML.reset();
    FNaplo.clear();
}

// The section methods read these stored copies, so the data must be set before AlapXML_Generalasa
// runs.
void THeidi_Ex_Level1_Taska_Generator::SetAdatok(const THeidi_Ex_JDF_Taska_Alapadatok& A,
                                                 const THeidi_Ex_JDF_Partner_AlapAdatok& P)
{
    FAlapAdat = A;
    FPartnerAdat = P;
}

void THeidi_Ex_Level1_Taska_Generator::XML_Generalas()
{
    Clear();
    FNaplo = QStringLiteral("Táskaszám: ") + TaskaSzam;
    const THeidelberg_Ex_Feladasi_Parameterek& fp = Feladasi_Parameterek;
    // The job data is read first because it supplies the partner ID and the contact and user codes
    // for the partner query below. Both reads receive the run log.
    THeidi_Ex_JDF_Taska_Alapadatok a =
        heidi_adatok::TaskaAlapadat({TaskaSzam, fp.Kontakt_Feladasi_Mod, fp.ProjectID_Tartalma, true}, FNaplo);
    heidi_adatok::TPartnerOlvasas p;
    p.PartnerID = a.Partner_ID;
    p.Kontakt_Kodok = a.Kontakt_Kodok;
    p.User_Kodok = a.User_Kodok;
    p.KontaktMod = fp.Kontakt_Feladasi_Mod;
    p.Szerepkor1 = fp.Szerepkor1;
    p.Szerepkor2 = fp.Szerepkor2;
    p.Ex = true;
    p.NyelviValtozat = Nyelvi_Valtozat;
    p.Robot = TNyomdaProfil::Aktualis().Csalad1();
    const THeidi_Ex_JDF_Partner_AlapAdatok pa = heidi_adatok::PartnerAlapadat(p, FNaplo);
    SetAdatok(a, pa);
    // The sections follow each other in the order of the elements in the ticket. The last two
    // throw if the pools have not been made yet.
    AlapXML_Generalasa();
    Kommentek_Generalasa();
    AuditSzekcio_Generalasa();
    ResourceSzekcio_Generalasa();
    Partner_Info_Generalasa();
    Befejezo_Resz();
}

QString THeidi_Ex_Level1_Taska_Generator::Egyedi_ID(const QString& Prefix)
{
    // One counter serves all prefixes, so no number is used twice in a ticket: with a fresh
    // counter the customer gets CUSI_ID_1 and the node info then NODI_ID_2.
    return Prefix + QStringLiteral("_ID_") + QString::number(++FEgyediGUID_ID);
}

void THeidi_Ex_Level1_Taska_Generator::AlapXML_Generalasa()
{
    // Replaces any earlier document, so node handles taken from that one are no longer valid.
    FXML = std::make_unique<pugi::xml_document>();
    pugi::xml_node decl = FXML->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node r = FXML->append_child("JDF");
    const THeidiXMLIro X(true);
    FTervixEgyediKod = UjJegyAzonosito();
    // Restarting the counter makes these IDs unique within one ticket but not across tickets; the
    // root's own ID comes from UjJegyAzonosito instead.
    FEgyediGUID_ID = 0;
    // The same cleaning as in the file name, so the job ID in the ticket and the file name carry
    // the same form of the job number.
    FJobID = FajlNevBiztos(FAlapAdat.TaskaSzam);
    X.Attr(r, "DescriptiveName", FAlapAdat.TaskaCim);
    X.Attr(r, "ID", FTervixEgyediKod);
    X.Attr(r, "JobID", FJobID);
    X.Attr(r, "JobPartID", FJobID);
    X.Attr(r, "ProjectID", FAlapAdat.ProjectID);
    X.Attr(r, "RelatedJobID", FAlapAdat.Hivatkozott_TaskaSzam);
    X.Attr(r, "Type", QStringLiteral("Product"));
    X.Attr(r, "Status", QStringLiteral("Waiting"));
    X.Attr(r, "Version", QStringLiteral("1.3"));
    // pugixml treats the namespace as an ordinary attribute, which is why the other methods find
    // the root by the plain name "JDF".
    X.Attr(r, "xmlns", JDFNamespace);
}

void THeidi_Ex_Level1_Taska_Generator::Kommentek_Generalasa()
{
    Naploz(QStringLiteral("Kommentek generálása."));
    const THeidiXMLIro X(true);
    pugi::xml_node r = FXML->child("JDF");
    pugi::xml_node c = X.Elem(r, "Comment");
    // Numbered from the tick counter and not by Egyedi_ID, so the comment does not use up a number
    // of the shared counter.
    X.Attr(c, "ID", QStringLiteral("Comment_ID_") + QString::number(HeidiKornyezet().TickSzamlalo()));
    X.Attr(c, "Name", TNyomdaProfil::Aktualis().Csalad251() ? QString() : QStringLiteral("JobDescription"));
    const QString szoveg = MunkaLeiras(FAlapAdat, Feladasi_Parameterek.Komment_Sablon, true);
    X.Szoveg(c, szoveg);
    Naploz(QStringLiteral("Komment:") + CRLF_Ex + szoveg);
}

void THeidi_Ex_Level1_Taska_Generator::AuditSzekcio_Generalasa()
{
    const THeidiXMLIro X(true);
    pugi::xml_node r = FXML->child("JDF");
    pugi::xml_node a = X.Elem(r, "AuditPool");
    pugi::xml_node c = X.Elem(a, "Created");
    X.Attr(c, "AgentName", QStringLiteral("Tervix"));
    X.Attr(c, "AgentVersion", QStringLiteral("V1.00"));
    X.Attr(c, "Author", QStringLiteral("Tervix"));
    X.Attr(c, "TimeStamp", DatumIdoToXS(HeidiKornyezet().Most()));
}

// Creates the two pools empty. It must run once per ticket, after the root exists and before
// Partner_Info_Generalasa and Befejezo_Resz, which add the resources and their links.
void THeidi_Ex_Level1_Taska_Generator::ResourceSzekcio_Generalasa()
{
    pugi::xml_node r = FXML->child("JDF");
    r.append_child("ResourcePool");
    r.append_child("ResourceLinkPool");
}

pugi::xml_node THeidi_Ex_Level1_Taska_Generator::ResourcePool_Node() const
{
    // In pugixml a child of an empty node is again empty, so the one test below covers a missing
    // document, root and pool.
    pugi::xml_node n = FXML ? FXML->child("JDF").child("ResourcePool") : pugi::xml_node();
    if (!n)
        throw Exception(QStringLiteral("Hiányzó XML elem: ResourcePool"));
    return n;
}

pugi::xml_node THeidi_Ex_Level1_Taska_Generator::ResourceLinkPool_Node() const
{
    // The same check as for the resource pool, so a wrong call order ends in an exception and not
    // in elements lost on an empty node.
    pugi::xml_node n = FXML ? FXML->child("JDF").child("ResourceLinkPool") : pugi::xml_node();
    if (!n)
        throw Exception(QStringLiteral("Hiányzó XML elem: ResourceLinkPool"));
    return n;
}

void THeidi_Ex_Level1_Taska_Generator::Partner_Info_Generalasa()
{
    const THeidiXMLIro X(true);
    pugi::xml_node pool = ResourcePool_Node();
    pugi::xml_node links = ResourceLinkPool_Node();
    // This ID is also the stem of the contact IDs: with CUSI_ID_1, a contact whose ID is 17
    // becomes CUSI_ID_1_c17.
    FCustomerInfoID = Egyedi_ID(QStringLiteral("CUSI"));
    const QString& id = FCustomerInfoID;
    pugi::xml_node ci = X.Elem(pool, "CustomerInfo");
    X.Attr(ci, "Class", QStringLiteral("Parameter"));
    X.Attr(ci, "CustomerID", FPartnerAdat.ID);
    // The language variant leaves these two attributes out and instead adds a descriptive name to
    // the company and a language to the person further down.
    if (!Nyelvi_Valtozat) {
        X.Attr(ci, "DescriptiveName", FPartnerAdat.Nev);
        X.Attr(ci, "PartUsage", QStringLiteral("Implicit"));
    }
    X.Attr(ci, "ID", id);
    X.Attr(ci, "Status", QStringLiteral("Available"));
    // Two passes over the contacts: the references belong inside CustomerInfo, while the Contact
    // elements stand beside it in the pool. Both passes must build the ID the same way or the
    // references point nowhere, and the contact IDs must differ from each other.
    for (const THeidiJDF_Kontakt_AlapAdatok& k : FPartnerAdat.Kontakt_Adatok) {
        pugi::xml_node ref = X.Elem(ci, "ContactRef");
        X.Attr(ref, "rRef", id + QStringLiteral("_c") + k.ID);
    }
    for (const THeidiJDF_Kontakt_AlapAdatok& k : FPartnerAdat.Kontakt_Adatok) {
        pugi::xml_node c = X.Elem(pool, "Contact");
        X.Attr(c, "Class", QStringLiteral("Parameter"));
        X.Attr(c, "ContactTypes", SzerepkorNormalizalas(k.Heidi_Szerepkor, QStringLiteral("Supplier")));
        X.Attr(c, "ID", id + QStringLiteral("_c") + k.ID);
        pugi::xml_node co = X.Elem(c, "Company");
        // A contact marked as an internal user is listed under the printing house's own name, the
        // others under the partner's.
        const QString szervezet = k.Belso_Felhasznalo ? TervixCommonTools::Nyomda.nev : FPartnerAdat.Nev;
        X.Attr(co, "Class", QStringLiteral("Parameter"));
        X.Attr(co, "OrganizationName", szervezet);
        if (Nyelvi_Valtozat)
            X.Attr(co, "DescriptiveName", szervezet);
        pugi::xml_node a = X.Elem(c, "Address");
        X.Attr(a, "Class", QStringLiteral("Parameter"));
        X.Attr(a, "City", k.Varos);
        X.Attr(a, "Country", k.Orszag);
        X.Attr(a, "CountryCode", k.OrszagKod);
        X.Attr(a, "PostalCode", k.Irsz);
        X.Attr(a, "Street", k.Utca);
        pugi::xml_node p = X.Elem(c, "Person");
        X.Attr(p, "FamilyName", k.Nev);
        X.Attr(p, "FirstName", k.KeresztNev);
        X.Attr(p, "JobTitle", k.Munkakor);
        X.Attr(p, "DescriptiveName", k.Nev);
        X.Attr(p, "NamePrefix", k.Titulus);
        X.Attr(p, "AdditionalNames", k.EgyebNev);
        // A contact without a language code is given Hungarian.
        if (Nyelvi_Valtozat)
            X.Attr(p, "Languages", k.NyelvKod.isEmpty() ? QStringLiteral("HU") : k.NyelvKod);
        // Adds one channel element per kind for each contact, without testing whether the value is
        // empty.
        for (const auto& [tipus, ertek] :
             {std::pair{"Phone", k.Tel}, {"Fax", k.Fax}, {"Email", k.Email}, {"WWW", k.Web}}) {
            pugi::xml_node ch = X.Elem(p, "ComChannel");
            X.Attr(ch, "ChannelType", QString::fromLatin1(tipus));
            X.Attr(ch, "Locator", ertek);
        }
    }
    // Ties the customer resource to the job as an input; its rRef has to equal the ID given to
    // CustomerInfo above.
    pugi::xml_node l = X.Elem(links, "CustomerInfoLink");
    X.Attr(l, "Usage", QStringLiteral("Input"));
    X.Attr(l, "rRef", id);
}

void THeidi_Ex_Level1_Taska_Generator::Befejezo_Resz()
{
    const THeidiXMLIro X(true);
    pugi::xml_node pool = ResourcePool_Node();
    pugi::xml_node links = ResourceLinkPool_Node();
    // 0 takes the delivery date as the end date, any other value the printing date.
    const TDateTime lastEnd = Feladasi_Parameterek.LastEnd_Mezo_Tartalom != 0 ? FAlapAdat.Nyomasi_Datum
                                                                               : FAlapAdat.Szallitasi_Datum;
    QString nodeID;
    // A date of zero means there is none. nodeID then stays empty, and neither the NodeInfo nor
    // its link further down is written.
    if (lastEnd > 0) {
        nodeID = Egyedi_ID(QStringLiteral("NODI"));
        pugi::xml_node n = X.Elem(pool, "NodeInfo");
        X.Attr(n, "ID", nodeID);
        X.Attr(n, "LastEnd", DatumIdoToXS(lastEnd));
    }
    pugi::xml_node c = X.Elem(pool, "Component");
    X.Attr(c, "Class", QStringLiteral("Quantity"));
    X.Attr(c, "ComponentType", QStringLiteral("FinalProduct"));
    // A fixed ID is enough because a ticket gets a single Component; the link below must repeat
    // the same text.
    X.Attr(c, "ID", QStringLiteral("FinalProductID"));
    X.Attr(c, "Status", QStringLiteral("Unavailable"));
    pugi::xml_node l = X.Elem(links, "ComponentLink");
    X.Attr(l, "Usage", QStringLiteral("Output"));
    X.Attr(l, "Amount", QString::number(FAlapAdat.Peldany));
    X.Attr(l, "rRef", QStringLiteral("FinalProductID"));
    // Written after the component link and only when the NodeInfo exists, so the link cannot refer
    // to a missing resource.
    if (!nodeID.isEmpty()) {
        pugi::xml_node nl = X.Elem(links, "NodeInfoLink");
        X.Attr(nl, "Usage", QStringLiteral("Input"));
        X.Attr(nl, "rRef", nodeID);
    }
}

QByteArray THeidi_Ex_Level1_Taska_Generator::XMLSzoveg() const
{
    // The qualified name is needed, since inside the class XMLSzoveg means this method. Without a
    // document the result is empty.
    return FXML ? heidi_shared::XMLSzoveg(*FXML) : QByteArray();
}

// Must run before XML_Mentese, and with the import folder already set, because the name is tested
// for being free in that folder.
void THeidi_Ex_Level1_Taska_Generator::Egyedi_FajlNev_Generalasa()
{
    FEgyedi_FajlNev = heidi_level1::Egyedi_FajlNev(Feladasi_Parameterek.JDF_Import_Utvonal, TaskaSzam);
}

void THeidi_Ex_Level1_Taska_Generator::XML_Mentese()
{
    if (!FXML)
        throw Exception(QStringLiteral("Csak generált XML-t lehet menteni!"));
    // Logged before the placing, so the log names the target of a failed attempt too.
    Naploz(QStringLiteral("JDF mentése a feladás mappába: ") + Teljes_FajlNev());
    // The document is turned into text at this point, so changes made to it up to the save are
    // included. The run log is extended with the target and the text as written.
    heidi_level1::JDFElhelyezes(Feladasi_Parameterek.JDF_Import_Utvonal, FEgyedi_FajlNev, XMLSzoveg(), FNaplo);
}

QString THeidi_Ex_Level1_Taska_Generator::Teljes_FajlNev() const
{
    // Uses the import folder as it is now; changing the setting after the save makes this path
    // differ from where the file went.
    return QDir::cleanPath(Feladasi_Parameterek.JDF_Import_Utvonal) + u'/' + FEgyedi_FajlNev;
}

// Forwards to the classic generator, so both produce the same base document; the caller owns the
// result.
std::unique_ptr<pugi::xml_document> THeidi_Ex_Level1_Taska_Generator::MDS_PartnerAdat_AlaXML_Generalasa() const
{
    return THeidi_JDF_Generator::MDS_PartnerAdat_AlaXML_Generalasa();
}

void THeidi_Ex_Level1_Taska_Generator::MDS_PartnerAdat_Generalasa(pugi::xml_node Root) const
{
    // Passes on the partner data stored by SetAdatok, so that must have been called first.
    THeidi_JDF_Generator::MDS_PartnerAdat_Generalasa(Root, false, FPartnerAdat, true, QStringLiteral("Supplier"));
}
