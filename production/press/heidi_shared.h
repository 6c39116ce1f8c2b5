#pragma once
// The JDF job ticket of the Heidelberg Prinect link: input records, the
// classic ticket writer, the date, name and role rules both layouts share,
// the job description with its placeholders and the MDS employee list.

#include "platform/core/datetime.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// One contact person or user of a ticket.
struct THeidiJDF_Kontakt_AlapAdatok {
    QString ID, Nev, Titulus, VezetekNev, KeresztNev, EgyebNev;
    QString NyelvKod;  // two-letter language code (Ex layout only)
    bool Ferfi = false;
    QString Heidi_Szerepkor, Munkakor, Email, Tel, Fax, Web, Irsz, Varos, Utca, Munka, Orszag, OrszagKod;
    bool Belso_Felhasznalo = false;
};
using THeidi_Ex_JDF_Kontakt_AlapAdatok = THeidiJDF_Kontakt_AlapAdatok;

struct THeidiJDF_Partner_AlapAdatok {
    QString ID, Nev, Orszag, OrszagKod, Irsz, Varos, Utca, Email, Tel, Fax, Web;
    QVector<THeidiJDF_Kontakt_AlapAdatok> Kontakt_Adatok;
};
using THeidi_Ex_JDF_Partner_AlapAdatok = THeidiJDF_Partner_AlapAdatok;

struct THeidi_Ex_JDF_Tag_Adatok {
    QString Nev, Leiras;
    int Mennyiseg = 0;
    QString Koteszet, Szinszam;
};

// The job-bag data of a ticket (the Ex layout's record holds the same and
// the imposition number and the parts, which no element carries).
struct THeidiJDF_Taska_Alapadatok {
    QString TaskaSzam, TaskaCim, Taska_Cikkszam, Partner_ID, MontirungSzam, UtanNyomas_Kod;
    TDateTime Nyomasi_Datum = 0, Szallitasi_Datum = 0, AnyagLeadas_Datuma = 0;
    QString Terjedelem;
    int Peldany = 0, MeretX = 0, MeretY = 0;
    bool LemezArchivalas = false;
    QString Taska_Megjegyzes, Hozott_Anyag, Koteszet, Csomagolas, Gyekes_Nev, Hivatkozott_TaskaSzam;
    QString Elokeszites_Memo_Teljes, Nyomas_Memo_Teljes, Koteszet_Memo_Teljes, Alvallalkozo_Memo_Teljes,
        Szallitas_Memo_Teljes, Partner_TaskaMemo, GepIndulas_Memo;
    QString Kontakt_Kodok, User_Kodok;
    QVector<THeidi_Ex_JDF_Tag_Adatok> Tagok;
    QString ProjectID;
};
using THeidi_Ex_JDF_Taska_Alapadatok = THeidiJDF_Taska_Alapadatok;

// What a ticket takes from the world: the clock, new GUIDs and the tick
// counter. Tests replace them to get tickets byte for byte.
struct THeidiKornyezet {
    std::function<QDateTime()> Most;          // local time with its UTC offset
    std::function<QString()> UjGUID;          // 32 upper-case hexadecimal digits
    std::function<quint64()> TickSzamlalo;    // milliseconds since an arbitrary start
    std::function<int(TDateTime)> UTCEltolas; // seconds east of UTC of a local date-time
};
// The process-wide environment (the system's by default).
THeidiKornyezet& HeidiKornyezet();
// Restores the system's environment.
void HeidiKornyezetAlapra();

namespace heidi_shared {

inline const QString JDFNamespace = QStringLiteral("http://www.CIP4.org/JDFSchema_1_1");
inline const QString MDSImportNamespace = QStringLiteral("http://www.heidelberg.com/schema/prinect/MDSImport");
inline const QString MDSNamespace = QStringLiteral("http://www.heidelberg.com/schema/prinect/MDS");
inline const QString XSINamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The 20 JDF contact types in their order.
const QStringList& JDFKontaktTipusok();
// The role as the list spells it, or Alapertelmezett when it is none of them.
QString SzerepkorNormalizalas(const QString& Szerepkor, const QString& Alapertelmezett);

// Every character a Windows file name may not hold becomes "_".
QString FajlNevBiztos(const QString& Szoveg);
// "YYYYMMDDHHMMSSZZZ".
QString DatumIdoToStr(const QDateTime& DT);
// XML Schema dateTime with milliseconds and the offset ("Z" for none).
QString DatumIdoToXS(TDateTime DT, int EltolasMp);
QString DatumIdoToXS(TDateTime DT);  // offset from the environment
QString DatumIdoToXS(const QDateTime& DT);
// "TERVIXJDF_" + time + GUID.
QString UjJegyAzonosito();
// ",##0." of the workstation.
QString SzamFormatum(int Ertek);

// The placeholder dictionary of a comment template, name=value lines.
QStringList HelyettesitoSzotar(const THeidiJDF_Taska_Alapadatok& A);
// The comment: the template filled in, or the default description.
// ExUtasitas: the Ex layout's set of installations gets the instruction line.
QString MunkaLeiras(const THeidiJDF_Taska_Alapadatok& A, const QString& Sablon, bool ExUtasitas);

// The XML text of a document as the writers save it (UTF-8, indented).
QByteArray XMLSzoveg(const pugi::xml_document& Doc);

// The text with each character that XML 1.0 forbids (NUL and the other C0
// controls but TAB, LF and CR; U+FFFE, U+FFFF; a lone surrogate) replaced
// by a space, the rest of the value kept; *Csere counts the replacements.
QString XMLKarakterek(const QString& Szoveg, int* Csere = nullptr);

}  // namespace heidi_shared

// The writer's element builder: attributes in the order added; with
// UresKihagyas empty values are left out (the Ex layout). Values and texts
// go through XMLKarakterek; a replacement is logged with the value's name.
class THeidiXMLIro {
public:
    explicit THeidiXMLIro(bool UresKihagyas) : FUresKihagyas(UresKihagyas) {}
    void Attr(pugi::xml_node& Node, const char* Nev, const QString& Ertek) const;
    void Szoveg(pugi::xml_node& Node, const QString& Ertek) const;
    pugi::xml_node Elem(pugi::xml_node& Szulo, const char* Nev) const;
    bool UresKihagyas() const { return FUresKihagyas; }

private:
    bool FUresKihagyas;
};

// The classic ticket writer.
class THeidi_JDF_Generator : public QObject {
    Q_OBJECT
public:
    explicit THeidi_JDF_Generator(QObject* AOwner = nullptr);
    ~THeidi_JDF_Generator() override;

    const THeidiJDF_Taska_Alapadatok& AlapAdat() const { return FAlapAdat; }
    void SetAlapAdat(const THeidiJDF_Taska_Alapadatok& V) { FAlapAdat = V; }
    const THeidiJDF_Partner_AlapAdatok& PartnerAdat() const { return FPartnerAdat; }
    void SetPartnerAdat(const THeidiJDF_Partner_AlapAdatok& V) { FPartnerAdat = V; }
    int TagKod() const { return FTagKod; }
    void SetTagKod(int V) { FTagKod = V; }

    void AlapXML_Generalasa();
    void Kommentek_Generalasa(int aLastEnd_Forras, const QString& aKomment_Sablon);
    void AuditSzekcio_Generalasa();
    void ResourceSzekcio_Generalasa();
    void Partner_Info_Generalasa(bool Kiegeszitett_Kontakt_Mezok);
    void Befejezo_Resz();

    pugi::xml_document& XML() { return *FXML; }
    QByteArray XMLSzoveg() const;
    const QString& TervixEgyediKod() const { return FTervixEgyediKod; }
    pugi::xml_node ResourcePool_Node() const;
    pugi::xml_node ResourceLinkPool_Node() const;
    QString Kovetkezo_Link_ID();

    // Numbered save: JDFDir + ID + "-00001.JDF" ...; the saved name.
    QString SaveXMLTo(const QString& JDFDir);
    // -1 gone, 0 still there, 1 in "ok", 2 in "error".
    static int CheckFileExistence(const QString& JDFFileName);

    // The MDS employee list.
    static std::unique_ptr<pugi::xml_document> MDS_PartnerAdat_AlaXML_Generalasa();
    static void MDS_PartnerAdat_Generalasa(pugi::xml_node Root, bool Kiegeszitett_Kontakt_Mezok,
                                           const THeidiJDF_Partner_AlapAdatok& Partner_Adat, bool UresKihagyas = false,
                                           const QString& AlapSzerepkor = QStringLiteral("Administrator"));

private:
    int FEgyediGUID_ID = 0;
    std::unique_ptr<pugi::xml_document> FXML;
    THeidiJDF_Taska_Alapadatok FAlapAdat;
    QString FTervixEgyediKod;
    int FTagKod = 0;
    THeidiJDF_Partner_AlapAdatok FPartnerAdat;
};
