#pragma once
// The client of the company-information service: the name list, the detailed
// company data (raw or as the local summary record), the record's lists as
// text and the credit balance. The summary record also goes to and comes
// from its XML text "BISNODE_CEGADAT".
//
// The service address, the time-outs and the two service accounts are
// installation settings (section [bisnode] of tervix4.ini).

#include "partners/bisnodeservice.h"
#include "platform/core/datetime.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

class TTervixClientDataSet;

// --- Settings ------------------------------------------------------------------------

struct TBisnodeBeallitasok {
    QString Cim;                           // "https://host[:port]" of the service provider
    QString Felhasznalo1, Jelszo1;         // account 1
    QString Felhasznalo2, Jelszo2;         // account 2
    int KapcsolodasiIdokorlatMs = 15000;   // connect time-out
    int OlvasasiIdokorlatMs = 60000;       // read time-out
    QString CaFajl;                        // extra trusted CA certificates (PEM); empty: none

    // Keys cim, felhasznalo1, jelszo1, felhasznalo2, jelszo2,
    // kapcsolodasi_idokorlat_ms, olvasasi_idokorlat_ms, cafajl of [bisnode].
    // The passwords are stored protected ("ENC1:", MailSecret with the
    // provisioned key, see scripts/tvx-protect-secret); an unreadable one
    // raises naming its key, never its value. A plaintext password is still
    // read, with a warning in the log once per file and key.
    static TBisnodeBeallitasok FromIni(const QString& iniFile);
};

// The installation's settings: tervix4.ini beside the program.
TBisnodeBeallitasok BisnodeTelepitesiBeallitasok();

namespace Tervix_bisNode_Iface {

// The user name and password of an account (1 or 2); false and both empty
// for any other account.
bool BelepesiAdatok(const TBisnodeBeallitasok& Beallitasok, int CegKod, QString& Felhasznalo, QString& Jelszo);

}  // namespace Tervix_bisNode_Iface

// --- Summary record --------------------------------------------------------------------
// Dates of list items are QVariants holding a QDate, or empty.

struct TBN_Cim {
    QString Varos, Orszag, Utca, Irsz;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Eladosodottsag_Rekord {
    double Ertek = 0;
    QString Leiras;
    QVariant Kezdete, Vege;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Szemely_Rekord {
    TBN_Cim Cim;
    QString AnyjaNeve, Neve;
    QVariant Hatalyossag_Datuma;
    int Sajat_Kod = 0;
    QVariant Bejegyzes_Datuma, Jogviszony_Kezdete, Jogviszony_Vege;
    QString Adoszam, Tisztseg;
    void SaveToNode(pugi::xml_node aNode) const { SaveWithAddress(aNode, QStringLiteral("Cim")); }
    void LoadFromNode(pugi::xml_node aNode) { LoadWithAddress(aNode, QStringLiteral("Cim")); }

protected:
    void SaveWithAddress(pugi::xml_node aNode, const QString& aCimTag) const;
    void LoadWithAddress(pugi::xml_node aNode, const QString& aCimTag);
};

// Written with its address group named "cim".
struct TBN_Konyvvizsgalok_Record : TBN_Szemely_Rekord {
    void SaveToNode(pugi::xml_node aNode) const { SaveWithAddress(aNode, QStringLiteral("cim")); }
    void LoadFromNode(pugi::xml_node aNode) { LoadWithAddress(aNode, QStringLiteral("cim")); }
};

struct TBN_Ceg_Record {
    TBN_Cim Cim;
    QString Neve;
    QVariant Hatalyossag_Datuma;
    int Sajat_Kod = 0;
    QVariant Bejegyzes_Datuma, Jogviszony_Kezdete, Jogviszony_Vege;
    QString Adoszam, Tipus_Megnevezese;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Bank_Record {
    QString Szamlaszam, Neve;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Alkalmazottak_Record {
    int Letszam = 0, Ev = 0;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Penzugyi_Kimutatas_Intervallum_Sor_Record {
    double Osszeg = 0;
    int Sajat_Kod = 0;
    QString Penzugyi_Adat_Megnevezese;
    QVariant Beszamolo_Kezdete, Beszamolo_Vege;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Esemeny_Record {
    QString Sajat_Kod;
    QVariant Hatalyossag_Datuma;
    QString Megnevezes;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};
struct TBN_Negativ_Esemenyek_Record : TBN_Esemeny_Record {};
struct TBN_Pozitiv_Esemenyek_Record : TBN_Esemeny_Record {};

struct TBN_Partnerkontrol_Record {
    double Mertek = 0;
    QString Megnevezes;
    QVariant Idoszak_Kezdete, Idoszak_Vege;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Teaor_Record {
    QString Teaor_kod, Tevekenyseg;
    qint16 Fotevekenyseg = 0;
    QVariant Tevekenyseg_Kezdete;
    int Teaor_eve = 0;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TBN_Telefonszamok_Record {
    QString Korzetszam, Telefonszam;
    void SaveToNode(pugi::xml_node aNode) const;
    void LoadFromNode(pugi::xml_node aNode);
};

struct TTervix_BisNode_IFace_Partner_Reszletes_Zanza {
    QString Adoszam;
    QString Felhasznaloi_Nev;
    TDateTime A_Valasz_Idopontja = 0;
    QString CegjegyzekSzam, KSH_Szamjel, BejegyzettNev, Rovidnev, Email;
    QString BejegyzettCim_Orszag, BejegyzettCim_Irsz, BejegyzettCim_Varos, BejegyzettCim_Cim;
    QString CegStatusz;
    bool Negativ_Esemeny_Statusz = false;
    QString Tarsasagi_Forma;
    qint32 Tarsasagi_Forma_Kod = 0;
    QString Alapitas_Datuma, Bejegyzes_Datuma;
    double Jegyzett_Toke_Ertek = 0;
    QString Jegyzett_Toke_DevNem;
    QString Ceg_Adoszama;
    TDateTime Fotevekenyseg_Datum = 0;
    QString Fotevekenyseg_Leiras, Fotevekenyseg_Teaor, Fotevekenyseg_Tipus;
    QString Kozossegi_Adoszam;
    QString PCLink;
    QList<TBN_Eladosodottsag_Rekord> Eladosodottsag;
    QList<TBN_Szemely_Rekord> Alairok;
    QList<TBN_Bank_Record> Bank;
    QList<TBN_Ceg_Record> Tulajdonosok;
    QList<TBN_Alkalmazottak_Record> Alkalmazottak;
    QList<TBN_Partnerkontrol_Record> Partnerkontrol;
    QList<TBN_Konyvvizsgalok_Record> Konyvvizsgalok;
    QList<TBN_Teaor_Record> Teaor;
    QList<TBN_Telefonszamok_Record> Telefonszamok;
    QList<TBN_Penzugyi_Kimutatas_Intervallum_Sor_Record> Penzugyiadatok;
    QList<TBN_Negativ_Esemenyek_Record> Negativ_Esemenyek;
    QList<TBN_Pozitiv_Esemenyek_Record> Pozitiv_Esemenyek;
    QList<TBN_Cim> Telephelyek;
    // The web address and traffic-light rating of the answer this record was
    // copied from (not part of the XML).
    QString Web, TrafficLight;

    QString SaveToXML() const;
    // An empty text changes nothing; a failure changes nothing either.
    void LoadFromXML(const QString& aXMLStr);
};

// --- Client --------------------------------------------------------------------------

class TTervix_BisNode_IFace_Object : public QObject {
    Q_OBJECT
public:
    // With the installation's settings.
    explicit TTervix_BisNode_IFace_Object(QObject* AOwner = nullptr);
    TTervix_BisNode_IFace_Object(const TBisnodeBeallitasok& Beallitasok, QObject* AOwner = nullptr);

    void SetCegKod(int Value) { FCegKod = Value; }
    int CegKod() const { return FCegKod; }

    // The raw detailed answer.
    BisnodeResponse2 Konkret_Ceg_Lekerdezes(const QString& aAdoszam, int aLekerdezesKod);
    // The detailed answer copied into oRekord; false (and an empty record)
    // when the service did not find the company.
    bool Konkret_Ceg_Lekerdezes2(const QString& aAdoszam, int aLekerdezesKod,
                                 TTervix_BisNode_IFace_Partner_Reszletes_Zanza& oRekord);
    void NevLista_Adathalmaz_Krealasa(TTervixClientDataSet* aDS, bool aMindenkeppenKreald);
    void NevLista_Lekerese(const QString& aNev, TTervixClientDataSet* aDS);
    void Kredit_Felhasznalas_Lekerese(int& oFizetett, int& oFelhasznalt);

    static QString QULA51SpecialitasokSzovegkent(const TTervix_BisNode_IFace_Partner_Reszletes_Zanza& R);

private:
    // The proxy with the current account's credentials; raises for an unknown account.
    std::unique_ptr<IBisnodeService> Proxy(QString& Felhasznalo, QString& Jelszo) const;

    int FCegKod = 1;
    TBisnodeBeallitasok FBeallitasok;
};
