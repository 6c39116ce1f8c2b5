/*
 * Queries a company-data web service and turns its answers into a local record, a client dataset,
 * XML text or readable text. Settings from the ini file give the address, timeouts and two
 * accounts; Proxy picks one account and builds a service client for a single request. A detailed
 * lookup resets the caller's record, calls the service and lets Masol copy the answer into plain
 * members and lists. That record can then go to XML and back through matching save and load
 * methods, or to numbered text blocks for display. Service errors are rethrown with a prefix
 * naming the failed request.
 */
#include "partners/tervixbisnodeiface.h"

#include "framework/mailsecret.h"
#include "framework/tervixcds.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/disablecontrols.h"
#include "platform/gui/guitools.h"
#include "ui/kxnativexmltools.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QSet>

#include <memory>
#include <optional>

using kxnativexmltools::AddXMLChild;
using kxnativexmltools::AddXMLChildValue;
using kxnativexmltools::CreateKXNativeXML;
using kxnativexmltools::FloatToXMLString;
using kxnativexmltools::GetRequiredChildNode;
using kxnativexmltools::ReadRequiredNodeString;
using kxnativexmltools::VariantToXMLDateString;
using kxnativexmltools::XMLDateStringToVariant;
using kxnativexmltools::XMLStringToFloat;

// --- Settings ------------------------------------------------------------------------

namespace {

// A password of [bisnode]: a protected value is decrypted with the mail key;
// a plaintext one is read as it is, with a warning once per file and key.
QString ReadPassword(const TIniFile& ini, const QString& iniFile, const QString& section, const QString& key)
{
    // A missing key gives an empty text here. If that does not count as protected, it is returned
    // empty without a warning, and Proxy later rejects the account when it is used.
    const QString stored = ini.ReadString(section, key, QString());
    if (!MailSecret::IsProtected(stored)) {
        // Both statics live as long as the process, so the warning is given once per run and not
        // once per settings object.
        static QMutex mutex;
        static QSet<QString> warned;
        bool first = false;
        if (!stored.isEmpty()) {
            // The lock covers only the lookup and insert in the shared set; the log is written
            // after it is released. Testing and inserting under one lock keeps two threads from
            // both seeing the key as new.
            const QMutexLocker lock(&mutex);
            // The set key joins file and setting, such as "tervix4.ini|jelszo1", so jelszo2 of the
            // same file still gets its own warning.
            first = !warned.contains(iniFile + QLatin1Char('|') + key);
            if (first)
                warned.insert(iniFile + QLatin1Char('|') + key);
        }
        // first stays false for an empty value and for a repeated one, so neither is logged. The
        // message carries the file, section and key but not the password.
        if (first)
            TervixNaplo::Naploz(QStringLiteral("Figyelmeztetés: a(z) %1 [%2] %3 jelszava nyílt szövegként van tárolva; "
                                               "védett (ENC1:) formában tárolandó (scripts/tvx-protect-secret).")
                                    .arg(iniFile, section, key));
        return stored;
    }
    try {
        return MailSecret::UnprotectSecret(stored);
    } catch (const Exception& e) {
        // Rethrown so that the text tells which setting and which key file are concerned, with the
        // inner message at the end.
        throw Exception(QStringLiteral("A(z) %1 [%2] %3 jelszava nem olvasható vissza a(z) %4 kulcsfájllal: %5")
                            .arg(iniFile, section, key, MailSecret::SystemKeyFilePath(), e.Message()));
    }
}

}  // namespace

// Builds the settings from one ini section. The text values fall back to empty, so a missing file
// or key shows up only when the settings are used.
TBisnodeBeallitasok TBisnodeBeallitasok::FromIni(const QString& iniFile)
{
    const TIniFile ini(iniFile);
    const QString s = QStringLiteral("bisnode");
    TBisnodeBeallitasok b;
    b.Cim = ini.ReadString(s, QStringLiteral("cim"), QString());
    b.Felhasznalo1 = ini.ReadString(s, QStringLiteral("felhasznalo1"), QString());
    // Both accounts are read at once. A protected password that cannot be decrypted therefore ends
    // the whole load with an exception, whichever account is wanted later.
    b.Jelszo1 = ReadPassword(ini, iniFile, s, QStringLiteral("jelszo1"));
    b.Felhasznalo2 = ini.ReadString(s, QStringLiteral("felhasznalo2"), QString());
    b.Jelszo2 = ReadPassword(ini, iniFile, s, QStringLiteral("jelszo2"));
    // The value b starts with is passed as the fallback, so a missing key keeps the default of the
    // settings type. Values are in milliseconds.
    b.KapcsolodasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("kapcsolodasi_idokorlat_ms"), b.KapcsolodasiIdokorlatMs);
    b.OlvasasiIdokorlatMs = ini.ReadInteger(s, QStringLiteral("olvasasi_idokorlat_ms"), b.OlvasasiIdokorlatMs);
    b.CaFajl = ini.ReadString(s, QStringLiteral("cafajl"), QString());
    return b;
}

// The installed settings come from the ini file beside the executable, not from the current
// directory. The file is read again on each call.
TBisnodeBeallitasok BisnodeTelepitesiBeallitasok()
{
    return TBisnodeBeallitasok::FromIni(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
}

namespace Tervix_bisNode_Iface {

// Chooses the login by account code: 1 and 2 are known, any other code gives false. True does not
// mean that the login is filled in; Proxy tests for empty values itself.
bool BelepesiAdatok(const TBisnodeBeallitasok& Beallitasok, int CegKod, QString& Felhasznalo, QString& Jelszo)
{
    // Cleared before the choice, so an unknown code leaves both outputs empty and not with the
    // values of an earlier call.
    Felhasznalo.clear();
    Jelszo.clear();
    if (CegKod == 1) {
        Felhasznalo = Beallitasok.Felhasznalo1;
        Jelszo = Beallitasok.Jelszo1;
    } else if (CegKod == 2) {
        Felhasznalo = Beallitasok.Felhasznalo2;
        Jelszo = Beallitasok.Jelszo2;
    } else {
        return false;
    }
    return true;
}

}  // namespace Tervix_bisNode_Iface

// --- XML of the summary record -------------------------------------------------------

namespace {

QString Date(const QVariant& v)
{
    return VariantToXMLDateString(v);
}

// The result can be a clear variant when the node holds no date, which is why ReadDateTime tests
// for it before converting.
QVariant ReadDate(pugi::xml_node n, const char* name)
{
    return XMLDateStringToVariant(ReadRequiredNodeString(n, QString::fromUtf8(name)));
}

QString ReadStr(pugi::xml_node n, const char* name)
{
    return ReadRequiredNodeString(n, QString::fromUtf8(name));
}

// Reads the node as text first, so numbers follow the same required-node rule as strings.
int ReadInt(pugi::xml_node n, const char* name)
{
    return StrToInt(ReadStr(n, name));
}

double ReadNum(pugi::xml_node n, const char* name)
{
    return XMLStringToFloat(ReadStr(n, name));
}

void Add(pugi::xml_node n, const char* name, const QString& value)
{
    AddXMLChildValue(n, QString::fromUtf8(name), value);
}

// Only the calendar day is written. A time stamp of 5 March 14:30 is stored as 5 March and comes
// back through ReadDateTime as midnight of that day.
QString DateTimeXml(TDateTime v)
{
    return VariantToXMLDateString(QVariant(DateTimeToQDate(v)));
}

// These members are plain TDateTime values that cannot be null, so 0 stands for "no date".
TDateTime ReadDateTime(pugi::xml_node n, const char* name)
{
    const QVariant v = ReadDate(n, name);
    return VarIsClear(v) ? 0 : QDateToDateTime(v.toDate());
}

// Writes a list as one node called name with an "Elem" child per item. The outer node is written
// for an empty list too, because LoadList looks it up as a required node.
template <class T>
void SaveList(pugi::xml_node root, const char* name, const QList<T>& items)
{
    pugi::xml_node list = AddXMLChild(root, QString::fromUtf8(name));
    for (const T& item : items)
        item.SaveToNode(list.append_child("Elem"));
}

// Replaces items with the "Elem" children of the named node. Names are compared without regard to
// case and other nodes are skipped: children Elem, Mas and elem give two items.
template <class T>
void LoadList(pugi::xml_node root, const char* name, QList<T>& items)
{
    // Clearing before the later resize makes every item start from its default state; otherwise
    // the old items would be loaded over.
    items.clear();
    const pugi::xml_node list = GetRequiredChildNode(root, QString::fromUtf8(name));
    QList<pugi::xml_node> elems;
    for (pugi::xml_node c = list.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && QString::fromUtf8(c.name()).compare(QLatin1String("Elem"), Qt::CaseInsensitive) == 0)
            elems.append(c);
    // The nodes were collected first, so the list gets its final size in one step and each item is
    // loaded in place, in document order.
    items.resize(elems.size());
    for (qsizetype i = 0; i < elems.size(); ++i)
        items[i].LoadFromNode(elems[i]);
}

// The relation fields persons and companies share, in their written order.
template <class T>
void SaveJogviszony(pugi::xml_node aNode, const T& r)
{
    // The record type is a template parameter, so any type with these six members can be written.
    // Sajat_Kod is a number here, unlike the text code of the event records.
    Add(aNode, "Hatalyossag_Datuma", Date(r.Hatalyossag_Datuma));
    Add(aNode, "Sajat_Kod", QString::number(r.Sajat_Kod));
    Add(aNode, "Bejegyzes_Datuma", Date(r.Bejegyzes_Datuma));
    Add(aNode, "Jogviszony_Kezdete", Date(r.Jogviszony_Kezdete));
    Add(aNode, "Jogviszony_Vege", Date(r.Jogviszony_Vege));
    Add(aNode, "Adoszam", r.Adoszam);
}

// Counterpart of SaveJogviszony; the node names must stay the same in both. The fields lie
// directly in the record's own node, not in a child.
template <class T>
void LoadJogviszony(pugi::xml_node aNode, T& r)
{
    r.Hatalyossag_Datuma = ReadDate(aNode, "Hatalyossag_Datuma");
    r.Sajat_Kod = ReadInt(aNode, "Sajat_Kod");
    r.Bejegyzes_Datuma = ReadDate(aNode, "Bejegyzes_Datuma");
    r.Jogviszony_Kezdete = ReadDate(aNode, "Jogviszony_Kezdete");
    r.Jogviszony_Vege = ReadDate(aNode, "Jogviszony_Vege");
    r.Adoszam = ReadStr(aNode, "Adoszam");
}

}  // namespace

// The node names of the SaveToNode methods are the stored format. A name changed here must be
// changed in LoadFromNode as well, and text saved earlier would then lack the node that loading
// requires.
void TBN_Cim::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Varos", Varos);
    Add(aNode, "Orszag", Orszag);
    Add(aNode, "Utca", Utca);
    Add(aNode, "Irsz", Irsz);
}

void TBN_Cim::LoadFromNode(pugi::xml_node aNode)
{
    Varos = ReadStr(aNode, "Varos");
    Orszag = ReadStr(aNode, "Orszag");
    Utca = ReadStr(aNode, "Utca");
    Irsz = ReadStr(aNode, "Irsz");
}

// The amount goes through the XML number helpers in both directions, not through the FloatToStr
// used for the display text.
void TBN_Eladosodottsag_Rekord::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Ertek", FloatToXMLString(Ertek));
    Add(aNode, "Leiras", Leiras);
    Add(aNode, "Kezdete", Date(Kezdete));
    Add(aNode, "Vege", Date(Vege));
}

void TBN_Eladosodottsag_Rekord::LoadFromNode(pugi::xml_node aNode)
{
    Ertek = ReadNum(aNode, "Ertek");
    Leiras = ReadStr(aNode, "Leiras");
    Kezdete = ReadDate(aNode, "Kezdete");
    Vege = ReadDate(aNode, "Vege");
}

// The address becomes a child node whose tag the caller chooses, so person records can keep it
// under different names. LoadWithAddress must be given the same tag.
void TBN_Szemely_Rekord::SaveWithAddress(pugi::xml_node aNode, const QString& aCimTag) const
{
    Cim.SaveToNode(AddXMLChild(aNode, aCimTag));
    Add(aNode, "AnyjaNeve", AnyjaNeve);
    Add(aNode, "Neve", Neve);
    SaveJogviszony(aNode, *this);
    Add(aNode, "Tisztseg", Tisztseg);
}

void TBN_Szemely_Rekord::LoadWithAddress(pugi::xml_node aNode, const QString& aCimTag)
{
    // The address node is required: it is written even when the address is empty, so its absence
    // means the text did not come from SaveWithAddress.
    Cim.LoadFromNode(GetRequiredChildNode(aNode, aCimTag));
    AnyjaNeve = ReadStr(aNode, "AnyjaNeve");
    Neve = ReadStr(aNode, "Neve");
    LoadJogviszony(aNode, *this);
    Tisztseg = ReadStr(aNode, "Tisztseg");
}

// Like a person record, but with the fixed address tag "cim" in lower case and a type description
// in place of the office held.
void TBN_Ceg_Record::SaveToNode(pugi::xml_node aNode) const
{
    Cim.SaveToNode(AddXMLChild(aNode, QStringLiteral("cim")));
    Add(aNode, "Neve", Neve);
    SaveJogviszony(aNode, *this);
    Add(aNode, "Tipus_Megnevezese", Tipus_Megnevezese);
}

void TBN_Ceg_Record::LoadFromNode(pugi::xml_node aNode)
{
    Cim.LoadFromNode(GetRequiredChildNode(aNode, QStringLiteral("cim")));
    Neve = ReadStr(aNode, "Neve");
    LoadJogviszony(aNode, *this);
    Tipus_Megnevezese = ReadStr(aNode, "Tipus_Megnevezese");
}

void TBN_Bank_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Szamlaszam", Szamlaszam);
    Add(aNode, "Neve", Neve);
}

void TBN_Bank_Record::LoadFromNode(pugi::xml_node aNode)
{
    Szamlaszam = ReadStr(aNode, "Szamlaszam");
    Neve = ReadStr(aNode, "Neve");
}

// Letszam is the headcount and Ev the year it applies to, as the text output pairs them.
void TBN_Alkalmazottak_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Letszam", QString::number(Letszam));
    Add(aNode, "Ev", QString::number(Ev));
}

void TBN_Alkalmazottak_Record::LoadFromNode(pugi::xml_node aNode)
{
    Letszam = ReadInt(aNode, "Letszam");
    Ev = ReadInt(aNode, "Ev");
}

// One figure of a financial statement with the period it covers; both ends of the period are
// variants and may be empty.
void TBN_Penzugyi_Kimutatas_Intervallum_Sor_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Osszeg", FloatToXMLString(Osszeg));
    Add(aNode, "Sajat_Kod", QString::number(Sajat_Kod));
    Add(aNode, "Penzugyi_Adat_Megnevezese", Penzugyi_Adat_Megnevezese);
    Add(aNode, "Beszamolo_Kezdete", Date(Beszamolo_Kezdete));
    Add(aNode, "Beszamolo_Vege", Date(Beszamolo_Vege));
}

void TBN_Penzugyi_Kimutatas_Intervallum_Sor_Record::LoadFromNode(pugi::xml_node aNode)
{
    Osszeg = ReadNum(aNode, "Osszeg");
    Sajat_Kod = ReadInt(aNode, "Sajat_Kod");
    Penzugyi_Adat_Megnevezese = ReadStr(aNode, "Penzugyi_Adat_Megnevezese");
    Beszamolo_Kezdete = ReadDate(aNode, "Beszamolo_Kezdete");
    Beszamolo_Vege = ReadDate(aNode, "Beszamolo_Vege");
}

// Shared by the event records. Sajat_Kod is text here and is stored as it is, so a code need not
// be numeric.
void TBN_Esemeny_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Sajat_Kod", Sajat_Kod);
    Add(aNode, "Hatalyossag_Datuma", Date(Hatalyossag_Datuma));
    Add(aNode, "Megnevezes", Megnevezes);
}

void TBN_Esemeny_Record::LoadFromNode(pugi::xml_node aNode)
{
    Sajat_Kod = ReadStr(aNode, "Sajat_Kod");
    Hatalyossag_Datuma = ReadDate(aNode, "Hatalyossag_Datuma");
    Megnevezes = ReadStr(aNode, "Megnevezes");
}

// Has the same shape as the indebtedness record, and Masol fills both from the same ratios, but
// the node names differ, so the two are not interchangeable in XML.
void TBN_Partnerkontrol_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Mertek", FloatToXMLString(Mertek));
    Add(aNode, "Megnevezes", Megnevezes);
    Add(aNode, "Idoszak_Kezdete", Date(Idoszak_Kezdete));
    Add(aNode, "Idoszak_Vege", Date(Idoszak_Vege));
}

void TBN_Partnerkontrol_Record::LoadFromNode(pugi::xml_node aNode)
{
    Mertek = ReadNum(aNode, "Mertek");
    Megnevezes = ReadStr(aNode, "Megnevezes");
    Idoszak_Kezdete = ReadDate(aNode, "Idoszak_Kezdete");
    Idoszak_Vege = ReadDate(aNode, "Idoszak_Vege");
}

void TBN_Teaor_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Teaor_kod", Teaor_kod);
    Add(aNode, "Tevekenyseg", Tevekenyseg);
    Add(aNode, "Fotevekenyseg", QString::number(Fotevekenyseg));
    Add(aNode, "Tevekenyseg_Kezdete", Date(Tevekenyseg_Kezdete));
    Add(aNode, "Teaor_eve", QString::number(Teaor_eve));
}

void TBN_Teaor_Record::LoadFromNode(pugi::xml_node aNode)
{
    Teaor_kod = ReadStr(aNode, "Teaor_kod");
    Tevekenyseg = ReadStr(aNode, "Tevekenyseg");
    // The member has 16 bits while ReadInt gives an int, hence the explicit cast. Only values from
    // -32768 to 32767 survive it unchanged.
    Fotevekenyseg = qint16(ReadInt(aNode, "Fotevekenyseg"));
    Tevekenyseg_Kezdete = ReadDate(aNode, "Tevekenyseg_Kezdete");
    Teaor_eve = ReadInt(aNode, "Teaor_eve");
}

void TBN_Telefonszamok_Record::SaveToNode(pugi::xml_node aNode) const
{
    Add(aNode, "Telefonszam", Telefonszam);
    Add(aNode, "Korzetszam", Korzetszam);
}

void TBN_Telefonszamok_Record::LoadFromNode(pugi::xml_node aNode)
{
    Telefonszam = ReadStr(aNode, "Telefonszam");
    Korzetszam = ReadStr(aNode, "Korzetszam");
}

// Serialises the record under the root BISNODE_CEGADAT, the name LoadFromXML checks for. Plain
// fields come first, then one list node per list. The result is the UTF-8 document decoded back
// into a QString.
QString TTervix_BisNode_IFace_Partner_Reszletes_Zanza::SaveToXML() const
{
    // CreateKXNativeXML hands over ownership of the document, so it is held in a unique_ptr. r
    // only points into it and must not outlive it.
    std::unique_ptr<TKXNativeXML> xml(CreateKXNativeXML(QStringLiteral("BISNODE_CEGADAT"), QStringLiteral("UTF-8")));
    pugi::xml_node r = xml->Root();
    Add(r, "Adoszam", Adoszam);
    Add(r, "Felhasznaloi_Nev", Felhasznaloi_Nev);
    Add(r, "A_Valasz_Idopontja", DateTimeXml(A_Valasz_Idopontja));
    Add(r, "CegjegyzekSzam", CegjegyzekSzam);
    Add(r, "KSH_Szamjel", KSH_Szamjel);
    Add(r, "BejegyzettNev", BejegyzettNev);
    Add(r, "Rovidnev", Rovidnev);
    Add(r, "Email", Email);
    Add(r, "BejegyzettCim_Orszag", BejegyzettCim_Orszag);
    Add(r, "BejegyzettCim_Irsz", BejegyzettCim_Irsz);
    Add(r, "BejegyzettCim_Varos", BejegyzettCim_Varos);
    Add(r, "BejegyzettCim_Cim", BejegyzettCim_Cim);
    Add(r, "CegStatusz", CegStatusz);
    // The flag is stored as "1" or "0"; loading takes exactly "1" as true and any other text as
    // false.
    Add(r, "Negativ_Esemeny_Statusz", Negativ_Esemeny_Statusz ? QStringLiteral("1") : QStringLiteral("0"));
    Add(r, "Tarsasagi_Forma", Tarsasagi_Forma);
    Add(r, "Tarsasagi_Forma_Kod", QString::number(Tarsasagi_Forma_Kod));
    // The founding and registration dates of the company itself are texts and are stored
    // unchanged. The registration date of a person or owner is a variant and goes through the date
    // helpers.
    Add(r, "Alapitas_Datuma", Alapitas_Datuma);
    Add(r, "Bejegyzes_Datuma", Bejegyzes_Datuma);
    Add(r, "Jegyzett_Toke_Ertek", FloatToXMLString(Jegyzett_Toke_Ertek));
    Add(r, "Jegyzett_Toke_DevNem", Jegyzett_Toke_DevNem);
    Add(r, "Ceg_Adoszama", Ceg_Adoszama);
    Add(r, "Fotevekenyseg_Datum", DateTimeXml(Fotevekenyseg_Datum));
    Add(r, "Fotevekenyseg_Leiras", Fotevekenyseg_Leiras);
    Add(r, "Fotevekenyseg_Teaor", Fotevekenyseg_Teaor);
    Add(r, "Fotevekenyseg_Tipus", Fotevekenyseg_Tipus);
    Add(r, "Kozossegi_Adoszam", Kozossegi_Adoszam);
    Add(r, "PCLink", PCLink);
    SaveList(r, "Alairok", Alairok);
    SaveList(r, "Eladosodottsag", Eladosodottsag);
    SaveList(r, "Bank", Bank);
    SaveList(r, "Alkalmazottak", Alkalmazottak);
    SaveList(r, "Tulajdonosok", Tulajdonosok);
    SaveList(r, "Konyvvizsgalok", Konyvvizsgalok);
    SaveList(r, "Teaor", Teaor);
    SaveList(r, "Telefonszamok", Telefonszamok);
    SaveList(r, "Partnerkontrol", Partnerkontrol);
    SaveList(r, "Pozitiv_Esemenyek", Pozitiv_Esemenyek);
    SaveList(r, "Penzugyiadatok", Penzugyiadatok);
    QByteArray bytes;
    xml->SaveToStringAsUTF8(bytes);
    return QString::fromUtf8(bytes);
}

// Restores the record from text made by SaveToXML. It raises an exception when the root has
// another name; the required nodes are found by name.
void TTervix_BisNode_IFace_Partner_Reszletes_Zanza::LoadFromXML(const QString& aXMLStr)
{
    // An empty text is not an error: the record simply keeps what it had.
    if (aXMLStr.isEmpty())
        return;
    TKXNativeXML xml;
    xml.LoadFromWideString(aXMLStr);
    const pugi::xml_node r = xml.Root();
    // The root is checked before any field, so a foreign document is refused with a clear message
    // and not with one about a missing node. Case does not matter.
    if (QString::fromUtf8(r.name()).compare(QLatin1String("BISNODE_CEGADAT"), Qt::CaseInsensitive) != 0)
        throw Exception(QStringLiteral("Az XML fejléc nem az elvárt!"));

    // Read into a copy: a failure leaves this record as it was.
    TTervix_BisNode_IFace_Partner_Reszletes_Zanza t = *this;
    t.Adoszam = ReadStr(r, "Adoszam");
    t.Felhasznaloi_Nev = ReadStr(r, "Felhasznaloi_Nev");
    t.A_Valasz_Idopontja = ReadDateTime(r, "A_Valasz_Idopontja");
    t.CegjegyzekSzam = ReadStr(r, "CegjegyzekSzam");
    t.KSH_Szamjel = ReadStr(r, "KSH_Szamjel");
    t.BejegyzettNev = ReadStr(r, "BejegyzettNev");
    t.Rovidnev = ReadStr(r, "Rovidnev");
    t.Email = ReadStr(r, "Email");
    t.BejegyzettCim_Orszag = ReadStr(r, "BejegyzettCim_Orszag");
    t.BejegyzettCim_Irsz = ReadStr(r, "BejegyzettCim_Irsz");
    t.BejegyzettCim_Varos = ReadStr(r, "BejegyzettCim_Varos");
    t.BejegyzettCim_Cim = ReadStr(r, "BejegyzettCim_Cim");
    t.CegStatusz = ReadStr(r, "CegStatusz");
    t.Negativ_Esemeny_Statusz = ReadStr(r, "Negativ_Esemeny_Statusz") == QLatin1String("1");
    t.Tarsasagi_Forma = ReadStr(r, "Tarsasagi_Forma");
    t.Tarsasagi_Forma_Kod = ReadInt(r, "Tarsasagi_Forma_Kod");
    t.Alapitas_Datuma = ReadStr(r, "Alapitas_Datuma");
    t.Bejegyzes_Datuma = ReadStr(r, "Bejegyzes_Datuma");
    t.Jegyzett_Toke_Ertek = ReadNum(r, "Jegyzett_Toke_Ertek");
    t.Jegyzett_Toke_DevNem = ReadStr(r, "Jegyzett_Toke_DevNem");
    t.Ceg_Adoszama = ReadStr(r, "Ceg_Adoszama");
    t.Fotevekenyseg_Datum = ReadDateTime(r, "Fotevekenyseg_Datum");
    t.Fotevekenyseg_Leiras = ReadStr(r, "Fotevekenyseg_Leiras");
    t.Fotevekenyseg_Teaor = ReadStr(r, "Fotevekenyseg_Teaor");
    t.Fotevekenyseg_Tipus = ReadStr(r, "Fotevekenyseg_Tipus");
    t.Kozossegi_Adoszam = ReadStr(r, "Kozossegi_Adoszam");
    t.PCLink = ReadStr(r, "PCLink");
    // LoadList empties each list of the copy first, so loading twice does not double the items.
    // Members with no node in the XML, such as Web and TrafficLight, keep the values copied from
    // this record.
    LoadList(r, "Eladosodottsag", t.Eladosodottsag);
    LoadList(r, "Bank", t.Bank);
    LoadList(r, "Alkalmazottak", t.Alkalmazottak);
    LoadList(r, "Partnerkontrol", t.Partnerkontrol);
    LoadList(r, "Konyvvizsgalok", t.Konyvvizsgalok);
    LoadList(r, "Teaor", t.Teaor);
    LoadList(r, "Telefonszamok", t.Telefonszamok);
    LoadList(r, "Pozitiv_Esemenyek", t.Pozitiv_Esemenyek);
    LoadList(r, "Penzugyiadatok", t.Penzugyiadatok);
    LoadList(r, "Tulajdonosok", t.Tulajdonosok);
    LoadList(r, "Alairok", t.Alairok);
    *this = std::move(t);
}

// --- Client --------------------------------------------------------------------------

namespace {

// The three prefixes end in a carriage return, so the error text appended to them starts on its
// own line.
const QString KonkretHiba =
    QStringLiteral("A konkrét cég adatok lekérése a BN interfész segítségével nem sikerült! A hibaüzenet:\r");
const QString NevListaHiba =
    QStringLiteral("A cégnév lista lekérése a BN interfész segítségével nem sikerült! A hibaüzenet:\r");
const QString KreditHiba =
    QStringLiteral("A kreditek lekérése a BN interfész segítségével nem sikerült! A hibaüzenet:\r");

// An Exception carries its message as a QString, which is used directly. Other standard exceptions
// offer only bytes, which are read as UTF-8.
QString ErrorText(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

// Turns an optional time stamp into a date variant: the time of day is dropped, and a missing
// value becomes an invalid QVariant, which D prints as empty text.
QVariant VDate(const std::optional<QDateTime>& d)
{
    return d ? QVariant(d->date()) : QVariant();
}

// A missing address gives a default record, so callers need no test of their own.
TBN_Cim ToCim(const std::optional<Address2>& a)
{
    TBN_Cim c;
    if (a) {
        c.Varos = a->City;
        c.Orszag = a->Country;
        c.Utca = a->StreetNo;
        c.Irsz = a->Zip;
    }
    return c;
}

// Signatories and auditors arrive as the same service type but are kept in different record types,
// so the target is a template parameter. T needs the person members assigned here.
template <class T>
T ToSzemely(const Person2& p)
{
    T s;
    s.Cim = ToCim(p.Address);
    s.AnyjaNeve = p.MotherName;
    s.Neve = p.Name;
    s.Hatalyossag_Datuma = VDate(p.OperativeDate);
    s.Sajat_Kod = p.OwnerType;
    s.Bejegyzes_Datuma = VDate(p.RegDate);
    s.Jogviszony_Kezdete = VDate(p.RelationShipStartDate);
    s.Jogviszony_Vege = VDate(p.RelationShipEndDate);
    s.Adoszam = p.TaxNumber;
    s.Tisztseg = p.TypeDescr;
    return s;
}

template <class T>
T ToEsemeny(const LglEvent2& e)
{
    T r;
    r.Sajat_Kod = e.Code;
    r.Hatalyossag_Datuma = VDate(e.Date);
    r.Megnevezes = e.Descr;
    return r;
}

// Copies a service answer into the local record. The lists are appended to and missing optional
// parts leave their members untouched, so r must be freshly reset, as Konkret_Ceg_Lekerdezes2
// does. On a used record, a second answer with 3 banks after one with 2 would give 5.
void Masol(const BisnodeResponse2& a, TTervix_BisNode_IFace_Partner_Reszletes_Zanza& r)
{
    r.Adoszam = a.TaxNumber;
    r.Felhasznaloi_Nev = a.Username;
    // Without a response date the member becomes 0, the value ReadDateTime also uses for "no
    // date".
    r.A_Valasz_Idopontja = a.ResponseDate ? QDateTimeToDateTime(*a.ResponseDate) : 0;
    r.CegjegyzekSzam = a.RegnNbr;
    r.KSH_Szamjel = a.KshNbr;
    r.BejegyzettNev = a.RegName;
    r.Rovidnev = a.ShortName;
    r.Email = a.Email;
    if (a.RegAddress) {
        r.BejegyzettCim_Orszag = a.RegAddress->Country;
        r.BejegyzettCim_Irsz = a.RegAddress->Zip;
        r.BejegyzettCim_Varos = a.RegAddress->City;
        r.BejegyzettCim_Cim = a.RegAddress->StreetNo;
    }
    r.CegStatusz = a.Status;
    // A missing event status counts as "no negative event".
    r.Negativ_Esemeny_Statusz = a.LglEventStatus.value_or(false);
    if (a.LegalForm) {
        r.Tarsasagi_Forma = a.LegalForm->Descr;
        r.Tarsasagi_Forma_Kod = a.LegalForm->FormId;
    }
    r.Alapitas_Datuma = a.EstabDate;
    r.Bejegyzes_Datuma = a.RegDate;
    if (a.Capital) {
        r.Jegyzett_Toke_Ertek = a.Capital->Amount;
        r.Jegyzett_Toke_DevNem = a.Capital->Currency;
    }
    r.Ceg_Adoszama = a.FullTaxNbr;
    if (a.MainInds) {
        // The main activity and its date are optional separately: an activity without a date still
        // has its description, code and type copied.
        if (a.MainInds->Date)
            r.Fotevekenyseg_Datum = QDateTimeToDateTime(*a.MainInds->Date);
        r.Fotevekenyseg_Leiras = a.MainInds->Descr;
        r.Fotevekenyseg_Teaor = a.MainInds->Teaor;
        r.Fotevekenyseg_Tipus = a.MainInds->Type;
    }
    r.Kozossegi_Adoszam = a.EuTaxNbr;
    r.PCLink = a.PcLink;
    // Each ratio goes into two lists, the indebtedness list and the partner control list, so both
    // have the same length and order after copying.
    for (const PcRatio2& p : a.PcRatios) {
        // The braces fill the members by position, here and in the appends below. Reordering
        // members of equal type in a record would swap values without a compile error.
        r.Eladosodottsag.append({p.Amount, p.Descr, VDate(p.From), VDate(p.To)});
        r.Partnerkontrol.append({p.Amount, p.Descr, VDate(p.From), VDate(p.To)});
    }
    for (const Person2& p : a.AuthorizedSignatories)
        r.Alairok.append(ToSzemely<TBN_Szemely_Rekord>(p));
    for (const Bank2& b : a.Banks)
        r.Bank.append({b.Account, b.Name});
    // Owners are companies with a type description and no mother's name or office, so they are
    // filled member by member and not through ToSzemely.
    for (const Company2& c : a.CompOwners) {
        TBN_Ceg_Record t;
        t.Cim = ToCim(c.Address);
        t.Neve = c.Name;
        t.Hatalyossag_Datuma = VDate(c.OperativeDate);
        t.Sajat_Kod = c.OwnerType;
        t.Bejegyzes_Datuma = VDate(c.RegDate);
        t.Jogviszony_Kezdete = VDate(c.RelationShipStartDate);
        t.Jogviszony_Vege = VDate(c.RelationShipEndDate);
        t.Adoszam = c.TaxNumber;
        t.Tipus_Megnevezese = c.TypeDescr;
        r.Tulajdonosok.append(t);
    }
    for (const EmployeeItem2& e : a.Employees)
        r.Alkalmazottak.append({e.Number, e.Year});
    for (const Person2& p : a.PersAuditors)
        r.Konyvvizsgalok.append(ToSzemely<TBN_Konyvvizsgalok_Record>(p));
    for (const TEAOR2& t : a.TEAORS)
        r.Teaor.append({t.Code, t.Descr, t.Main, VDate(t.OperativeDate), t.Type});
    for (const TelNumber2& t : a.TelNumbers)
        r.Telefonszamok.append({t.Area, t.Number});
    for (const FinancialStatementIntervalRow2& f : a.FinancialDataInterval)
        r.Penzugyiadatok.append({f.Amount, f.Code, f.Descr, VDate(f.From), VDate(f.To)});
    // Negative and positive events share one service shape and one local layout; ToEsemeny only
    // changes the record type they end up in.
    for (const LglEvent2& e : a.LglEvents)
        r.Negativ_Esemenyek.append(ToEsemeny<TBN_Negativ_Esemenyek_Record>(e));
    for (const PosEvent2& e : a.PosEvents)
        r.Pozitiv_Esemenyek.append(ToEsemeny<TBN_Pozitiv_Esemenyek_Record>(e));
    for (const Address2& p : a.Premises)
        r.Telephelyek.append(ToCim(p));
    r.Web = a.Web;
    r.TrafficLight = a.TrafficLight;
}

}  // namespace

// Reads the installed settings and delegates to the other constructor. A protected password that
// cannot be decrypted raises here, before any request is made.
TTervix_BisNode_IFace_Object::TTervix_BisNode_IFace_Object(QObject* AOwner)
    : TTervix_BisNode_IFace_Object(BisnodeTelepitesiBeallitasok(), AOwner)
{
}

// Takes ready settings, so no ini file is read. The account and its login are checked only when a
// request calls Proxy.
TTervix_BisNode_IFace_Object::TTervix_BisNode_IFace_Object(const TBisnodeBeallitasok& Beallitasok, QObject* AOwner)
    : QObject(AOwner), FBeallitasok(Beallitasok)
{
}

// Creates a configured client for the account in FCegKod and also returns the login, because each
// service method takes user and password as arguments. The caller owns the client. It raises for
// an unknown account code and for a login with an empty user or password.
std::unique_ptr<IBisnodeService> TTervix_BisNode_IFace_Object::Proxy(QString& Felhasznalo, QString& Jelszo) const
{
    if (!Tervix_bisNode_Iface::BelepesiAdatok(FBeallitasok, FCegKod, Felhasznalo, Jelszo))
        throw Exception(QStringLiteral("Ismeretlen BN fiók: %1. Csak az 1. és a 2. fiók használható.").arg(FCegKod));
    // Tested here and not left to the service, so an account that was never set up gives a local
    // message and no request.
    if (Felhasznalo.isEmpty() || Jelszo.isEmpty())
        throw Exception(QStringLiteral("A(z) %1. BN fiók belépési adatai nincsenek beállítva.").arg(FCegKod));
    TSoapSettings s;
    s.Url = FBeallitasok.Cim;
    s.Policy.ConnectTimeoutMs = FBeallitasok.KapcsolodasiIdokorlatMs;
    s.Policy.ReceiveIdleTimeoutMs = FBeallitasok.OlvasasiIdokorlatMs;
    s.CaFile = FBeallitasok.CaFajl;
    std::unique_ptr<IBisnodeService> proxy = bisnodeservice::GetIBisnodeService(s);
    // The login and the log handler are set before the client is returned, so both are in place
    // for its first request.
    proxy->Transport().Secrets = {Felhasznalo, Jelszo};
    // The handler captures nothing, so it does not depend on this object or on the local variables
    // still being alive.
    proxy->Transport().OnLog = [](const QString& line) { TervixNaplo::Naploz(line); };
    return proxy;
}

// Runs one detailed lookup and returns the raw answer. An error, including one raised by Proxy, is
// rethrown with the KonkretHiba prefix, and then the closing log line is not written.
BisnodeResponse2 TTervix_BisNode_IFace_Object::Konkret_Ceg_Lekerdezes(const QString& aAdoszam, int aLekerdezesKod)
{
    TervixNaplo::Naploz(QStringLiteral("Bisnode - konkrét cég lekérdezés kezdete."));
    BisnodeResponse2 eredmeny;
    {
        // The inner block ends the wait cursor before the closing log line; being a local object,
        // it also ends when the request raises.
        TWaitCursor wait;
        try {
            TervixNaplo::Naploz(QStringLiteral("Interfész példányosítása. Kód: ") + QString::number(aLekerdezesKod));
            QString felhasznalo, jelszo;
            std::unique_ptr<IBisnodeService> proxy = Proxy(felhasznalo, jelszo);
            TervixNaplo::Naploz(QStringLiteral("Lekérdezés. Adószám: ") + aAdoszam);
            eredmeny = proxy->GetBisnodeResponse(felhasznalo, jelszo, aAdoszam, aLekerdezesKod, QString());
            // Logged just before the client is destroyed, which happens when the try block is
            // left.
            TervixNaplo::Naploz(QStringLiteral("Interfész felszabadítása."));
        } catch (const std::exception& e) {
            throw Exception(KonkretHiba + ErrorText(e));
        }
    }
    TervixNaplo::Naploz(QStringLiteral("Bisnode - konkrét cég lekérdezés vége."));
    return eredmeny;
}

// Runs the lookup and fills the local record. It returns false when the service found nothing. An
// error passes through without a second prefix, as the called method has already added one.
bool TTervix_BisNode_IFace_Object::Konkret_Ceg_Lekerdezes2(const QString& aAdoszam, int aLekerdezesKod,
                                                           TTervix_BisNode_IFace_Partner_Reszletes_Zanza& oRekord)
{
    TervixNaplo::Naploz(QStringLiteral("Bisnode - konkrét cég lekérdezés 2 kezdete."));
    // Reset before the request, so after an error or an empty result the caller does not keep the
    // data of a previous company. It also gives Masol the empty lists it needs.
    oRekord = TTervix_BisNode_IFace_Partner_Reszletes_Zanza();
    const BisnodeResponse2 valasz = Konkret_Ceg_Lekerdezes(aAdoszam, aLekerdezesKod);
    TervixNaplo::Naploz(QStringLiteral("ResultFound értéke: ") + QString::number(valasz.ResultFound));
    // With no result the record stays in its reset state, and the closing log line is left out.
    if (valasz.ResultFound == 0)
        return false;
    TervixNaplo::Naploz(QStringLiteral("Az adatok átmásolása helyi rekordokba."));
    Masol(valasz, oRekord);
    TervixNaplo::Naploz(QStringLiteral("Bisnode - konkrét cég lekérdezés 2 vége."));
    return true;
}

// Makes aDS an open, empty dataset for the name list. Field definitions already present are kept
// unless aMindenkeppenKreald is true; in that case fields and indexes are defined anew.
void TTervix_BisNode_IFace_Object::NevLista_Adathalmaz_Krealasa(TTervixClientDataSet* aDS, bool aMindenkeppenKreald)
{
    // The structure may be changed only while the dataset is closed.
    aDS->Close();
    if (aDS->FieldDefs().Count() == 0 || aMindenkeppenKreald) {
        TFieldDefs& d = aDS->FieldDefs();
        d.Clear();
        // An automatically numbered key: NevLista_Lekerese does not assign it when adding rows.
        d.Add(QStringLiteral("kod"), ftAutoInc);
        d.Add(QStringLiteral("rovid_nev"), ftString, 250);
        d.Add(QStringLiteral("teljes_nev"), ftString, 2048);
        d.Add(QStringLiteral("adoszam"), ftString, 30);
        d.Add(QStringLiteral("irsz"), ftString, 20);
        d.Add(QStringLiteral("varos"), ftString, 250);
        d.Add(QStringLiteral("utca"), ftString, 250);
        d.Add(QStringLiteral("statusz"), ftString, 50);
        d.Add(QStringLiteral("teljes_nev_adoszammal"), ftString, 2048);
        aDS->IndexDefs().Clear();
        // The index refers to the field kod, so both are defined together in this branch.
        aDS->IndexDefs().Add(QStringLiteral("kod"), QStringLiteral("kod"), ixPrimary);
    }
    aDS->CreateDataSet();
    aDS->Open();
}

// Searches companies by name and loads the hits into aDS. The dataset is rebuilt before the
// request, so when the service fails the earlier list is already gone.
void TTervix_BisNode_IFace_Object::NevLista_Lekerese(const QString& aNev, TTervixClientDataSet* aDS)
{
    TWaitCursor wait;
    // Linked controls stay disabled until the method is left, also by an exception, so they do not
    // follow every appended row.
    const TDisableControls tiltas(aDS);
    try {
        NevLista_Adathalmaz_Krealasa(aDS, false);
        // A successful run ends by making the dataset read-only, so a repeated search has to lift
        // that before it can append.
        aDS->SetReadOnly(false);
        QString felhasznalo, jelszo;
        std::unique_ptr<IBisnodeService> proxy = Proxy(felhasznalo, jelszo);
        const BisnodeSearchResult2 lista = proxy->GetBisnodeSearchResult(felhasznalo, jelszo, aNev);
        for (const CompanySearchItem2& c : lista.List) {
            aDS->Append();
            aDS->FieldByName(QStringLiteral("rovid_nev"))->SetAsString(c.ShortName);
            aDS->FieldByName(QStringLiteral("teljes_nev"))->SetAsString(c.Name);
            aDS->FieldByName(QStringLiteral("adoszam"))->SetAsString(c.TaxNbr);
            aDS->FieldByName(QStringLiteral("irsz"))->SetAsString(c.Zip);
            aDS->FieldByName(QStringLiteral("varos"))->SetAsString(c.City);
            aDS->FieldByName(QStringLiteral("utca"))->SetAsString(c.StreetNo);
            aDS->FieldByName(QStringLiteral("statusz"))->SetAsString(c.Status);
            // Joins name and tax number for display in one column: "Alfa" with "123" becomes "Alfa
            // | 123".
            aDS->FieldByName(QStringLiteral("teljes_nev_adoszammal"))->SetAsString(c.Name + QStringLiteral(" | ") + c.TaxNbr);
            aDS->Post();
        }
        // Appending leaves the cursor on the last row; the list should be shown from its start,
        // and is then closed to editing.
        aDS->First();
        aDS->SetReadOnly(true);
    } catch (const std::exception& e) {
        throw Exception(NevListaHiba + ErrorText(e));
    }
}

// Gets the paid and the used credits of the selected account. Both outputs are written only after
// the call has succeeded, so on an error they keep their old values.
void TTervix_BisNode_IFace_Object::Kredit_Felhasznalas_Lekerese(int& oFizetett, int& oFelhasznalt)
{
    TWaitCursor wait;
    try {
        QString felhasznalo, jelszo;
        std::unique_ptr<IBisnodeService> proxy = Proxy(felhasznalo, jelszo);
        const GetCreditResponse2 k = proxy->GetCredit(felhasznalo, jelszo);
        oFizetett = k.CreditPaid;
        oFelhasznalt = k.CreditUsed;
    } catch (const std::exception& e) {
        throw Exception(KreditHiba + ErrorText(e));
    }
}

// --- The lists as text ---------------------------------------------------------------

namespace {

using TervixRovid::CRLF;

// A date for display, empty when there is none. The cut to 10 characters drops what a date format
// adds after the day: "2024.03.05." has 11 characters and becomes "2024.03.05".
QString D(const QVariant& v)
{
    if (VarIsClear(v) || !v.isValid())
        return QString();
    return DateToStr(QDateToDateTime(v.toDate())).left(10);
}

// Uses FloatToStr, as this text is for display and not read back by the code here.
QString F(double v)
{
    return FloatToStr(v);
}

QString I(int v)
{
    return QString::number(v);
}

// One block per item: the head line, the lines, an empty line.
template <class T, class Lines>
void Blokkok(QString& s, const QString& cim, const QList<T>& items, Lines lines)
{
    // Numbering starts at 1 and cim brings its own trailing space, so two banks give "Számlaszám
    // 1:" and "Számlaszám 2:". An empty list writes nothing, not even a heading.
    for (qsizetype i = 0; i < items.size(); ++i) {
        s += cim + QString::number(i + 1) + QStringLiteral(":") + CRLF;
        // lines can be a function or a lambda that takes an item and returns its text lines; each
        // is ended with CRLF.
        for (const QString& l : lines(items[i]))
            s += l + CRLF;
        s += CRLF;
    }
}

// Gives the same four lines for any address; an empty part leaves its label with nothing after it.
QStringList CimSorok(const TBN_Cim& c)
{
    return {QStringLiteral("Ország: ") + c.Orszag, QStringLiteral("Irányítószám: ") + c.Irsz,
            QStringLiteral("Város: ") + c.Varos, QStringLiteral("Utca: ") + c.Utca};
}

// Takes single values and not a record, so person and company records can both use it.
QStringList JogviszonySorok(const QString& adoszam, const QVariant& hatalyossag, int sajatKod,
                            const QVariant& bejegyzes, const QVariant& kezdete, const QVariant& vege)
{
    return {QStringLiteral("Adószáma: ") + adoszam, QStringLiteral("Hatályosság dátuma: ") + D(hatalyossag),
            QStringLiteral("Saját kódja: ") + I(sajatKod), QStringLiteral("Bejegyzés dátuma: ") + D(bejegyzes),
            QStringLiteral("Jogviszony kezdete: ") + D(kezdete),
            QStringLiteral("Jogviszony eseteges vége: ") + D(vege)};
}

// Works for signatories and auditors alike: name and office first, then the address, then the
// relation data.
QStringList SzemelySorok(const TBN_Szemely_Rekord& p)
{
    return QStringList{QStringLiteral("Neve: ") + p.Neve, QStringLiteral("Anyja neve: ") + p.AnyjaNeve,
                       QStringLiteral("Tisztsége: ") + p.Tisztseg}
           + CimSorok(p.Cim)
           + JogviszonySorok(p.Adoszam, p.Hatalyossag_Datuma, p.Sajat_Kod, p.Bejegyzes_Datuma, p.Jogviszony_Kezdete,
                             p.Jogviszony_Vege);
}

// The description stands alone as the first line, without a label.
QStringList EsemenySorok(const TBN_Esemeny_Record& e)
{
    return {e.Megnevezes, QStringLiteral("Saját kód: ") + e.Sajat_Kod,
            QStringLiteral("Hatályosság dátuma: ") + D(e.Hatalyossag_Datuma)};
}

}  // namespace

// Puts the lists of the record into one text, a group of blocks per list in a fixed order. It
// reads only R, so it needs no service call. A record with empty lists and no web address or
// traffic light gives an empty text.
QString TTervix_BisNode_IFace_Object::QULA51SpecialitasokSzovegkent(const TTervix_BisNode_IFace_Partner_Reszletes_Zanza& R)
{
    QString s;
    Blokkok(s, QStringLiteral("Aláíró "), R.Alairok, SzemelySorok);
    // An open period keeps its suffixes: a start of 2024.01.01 without an end reads
    // "2024.01.01-tól -ig ".
    Blokkok(s, QStringLiteral("Eladósodottság "), R.Eladosodottsag, [](const TBN_Eladosodottsag_Rekord& e) {
        return QStringList{QStringLiteral("Eladósodottság leírása: ") + e.Leiras,
                           QStringLiteral("Eladósodottság Mértéke: ") + F(e.Ertek),
                           QStringLiteral("Időszak : ") + D(e.Kezdete) + QStringLiteral("-tól ") + D(e.Vege)
                               + QStringLiteral("-ig ")};
    });
    Blokkok(s, QStringLiteral("Számlaszám "), R.Bank, [](const TBN_Bank_Record& b) {
        return QStringList{b.Neve + QStringLiteral(": ") + b.Szamlaszam};
    });
    Blokkok(s, QStringLiteral("Tulajdonos "), R.Tulajdonosok, [](const TBN_Ceg_Record& c) {
        return QStringList{QStringLiteral("Neve: ") + c.Neve, QStringLiteral("Típus megnevezése: ") + c.Tipus_Megnevezese}
               + CimSorok(c.Cim)
               + JogviszonySorok(c.Adoszam, c.Hatalyossag_Datuma, c.Sajat_Kod, c.Bejegyzes_Datuma,
                                 c.Jogviszony_Kezdete, c.Jogviszony_Vege);
    });
    // Each year is a block of its own: Ev 2023 with Letszam 12 gives "2023-ben a létszám: 12".
    Blokkok(s, QStringLiteral("Alkalmazottak "), R.Alkalmazottak, [](const TBN_Alkalmazottak_Record& a) {
        return QStringList{I(a.Ev) + QStringLiteral("-ben ") + QStringLiteral("a létszám: ") + I(a.Letszam)};
    });
    Blokkok(s, QStringLiteral("Pénzügyi adatok "), R.Penzugyiadatok,
            [](const TBN_Penzugyi_Kimutatas_Intervallum_Sor_Record& p) {
                return QStringList{QStringLiteral("Összeg: ") + F(p.Osszeg) + QStringLiteral(" Ft"),
                                   QStringLiteral("Saját kód: ") + I(p.Sajat_Kod),
                                   QStringLiteral("Pénzügyi adat megnevezése: ") + p.Penzugyi_Adat_Megnevezese,
                                   QStringLiteral("Időszak: ") + D(p.Beszamolo_Kezdete) + QStringLiteral("-tól ")
                                       + D(p.Beszamolo_Vege) + QStringLiteral("-ig ")};
            });
    Blokkok(s, QStringLiteral("Negatív események "), R.Negativ_Esemenyek, EsemenySorok);
    Blokkok(s, QStringLiteral("Pozitív események "), R.Pozitiv_Esemenyek, EsemenySorok);
    // The premises are plain addresses, so CimSorok serves directly as the line function.
    Blokkok(s, QStringLiteral("Telephelyek "), R.Telephelyek, CimSorok);
    Blokkok(s, QStringLiteral("Partnerkontrol "), R.Partnerkontrol, [](const TBN_Partnerkontrol_Record& p) {
        return QStringList{QStringLiteral("Mérték: ") + F(p.Mertek), QStringLiteral("Megnevezés: ") + p.Megnevezes,
                           QStringLiteral("Időszak kezdete: ") + D(p.Idoszak_Kezdete),
                           QStringLiteral("Időszak vége: ") + D(p.Idoszak_Vege)};
    });
    // SzemelySorok takes the common person record, which the auditor records must stay convertible
    // to.
    Blokkok(s, QStringLiteral("Könyvvizsgálók "), R.Konyvvizsgalok, SzemelySorok);
    Blokkok(s, QStringLiteral("Teáor "), R.Teaor, [](const TBN_Teaor_Record& t) {
        return QStringList{QStringLiteral("Teáor kód: ") + t.Teaor_kod, QStringLiteral("Tevékenység: ") + t.Tevekenyseg,
                           QStringLiteral("Főtevékenység: ") + I(t.Fotevekenyseg),
                           QStringLiteral("Tevékenység kezdete: ") + D(t.Tevekenyseg_Kezdete),
                           QStringLiteral("Teáor éve: ") + I(t.Teaor_eve)};
    });
    Blokkok(s, QStringLiteral("Telefonszám "), R.Telefonszamok, [](const TBN_Telefonszamok_Record& t) {
        return QStringList{QStringLiteral("Körzetszám: ") + t.Korzetszam, QStringLiteral("Telefonszám: ") + t.Telefonszam};
    });
    // The two single values have no block heading, so they are written only when filled; the
    // double CRLF sets them apart in the same way as a block.
    if (!R.Web.isEmpty())
        s += QStringLiteral("Webcím: ") + R.Web + CRLF + CRLF;
    if (!R.TrafficLight.isEmpty())
        s += QStringLiteral("Jelzőlámpa: ") + R.TrafficLight + CRLF + CRLF;
    return s;
}
