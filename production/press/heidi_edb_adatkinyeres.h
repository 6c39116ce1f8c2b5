#pragma once
// The job-bag, partner, contact and user data of a press workflow ticket,
// read from the database.

#include "production/press/heidi_shared.h"

#include <QObject>
#include <QString>

class QComboBox;

// The contact submission modes (which contacts and users, which role).
namespace heidi_adatok {

enum TKontaktMod { kmOsszesKontakt = 0, kmKapcsolattartok = 1, kmGyekesKulso = 2, kmGyekesKulsoBelso = 3,
                   kmFajlFeltolto = 1000, kmTovabbiImprimatorok = 1010 };

// The texts of modes 0 to 3 in the submission dialog.
QStringList FeladasiModSzovegek();
// Fills a combo with the six modes of the test dialog, each item carrying
// its mode number as data.
void Kontakt_Feladasi_Modok_Feltoltese(QComboBox* Items);

struct TTaskaOlvasas {
    QString Taskaszam;
    int KontaktMod = 0;
    int ProjectID_Tartalma = 0;
    bool Ex = false;
};
struct TPartnerOlvasas {
    QString PartnerID, Kontakt_Kodok, User_Kodok;
    int KontaktMod = 0;
    QString Szerepkor1, Szerepkor2;
    bool Kiegeszitett_Kontakt_Mezok = false;
    bool Ex = false, NyelviValtozat = false, Robot = false;
};

// The job record; raises "Az adott táskaszám ("%s") nem létezik!". Log lines
// of the Ex path go to Naplo.
THeidiJDF_Taska_Alapadatok TaskaAlapadat(const TTaskaOlvasas& P, QString& Naplo);
// The partner record with its contacts and users; raises "Érvénytelen (nem
// létező) partner (kód: "%s")!".
THeidiJDF_Partner_AlapAdatok PartnerAlapadat(const TPartnerOlvasas& P, QString& Naplo);
// HUN, ENG, DEU to HU, EN, DE; anything else counts as HUN.
QString NyelvKod(const QString& Nyelv);

}  // namespace heidi_adatok

// The abstract data source of the classic generator.
class THeidi_CustomDB_AdatGenerator : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString TaskaSzam, PartnerID, Alapertelmezett_Szerepkor;
    bool Kiegeszitett_Kontakt_Mezok = false;
    QString Alapertelmezett_Szerepkor2, Kontakt_Kodok, User_Kodok;
    int Kontakt_Feladas_Mod = 0;
    int ProjectID_Tartalma = 0;

    virtual THeidiJDF_Taska_Alapadatok Taska_Alapadat() = 0;
    virtual THeidiJDF_Partner_AlapAdatok Partner_AlapAdat() = 0;
};

// The data source on the global connection.
class THeidi_EDB_AdatGenerator : public THeidi_CustomDB_AdatGenerator {
    Q_OBJECT
public:
    using THeidi_CustomDB_AdatGenerator::THeidi_CustomDB_AdatGenerator;
    QString SessionNev, DBNev;
    THeidiJDF_Taska_Alapadatok Taska_Alapadat() override;
    THeidiJDF_Partner_AlapAdatok Partner_AlapAdat() override;
};
