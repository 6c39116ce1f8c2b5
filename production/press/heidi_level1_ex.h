#pragma once
// The "Level 1 Ex" job-ticket generator, the link's settings and the
// services the partner register uses.

#include "production/press/heidi_shared.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TClientDataSet;

struct THeidelberg_Ex_Feladasi_Parameterek {
    QString JDF_Import_Utvonal;
    int Kontakt_Feladasi_Mod = 0;
    QString Szerepkor1 = QStringLiteral("Customer");
    QString Szerepkor2 = QStringLiteral("Supplier");
    int LastEnd_Mezo_Tartalom = 0;
    QString Komment_Sablon;
    int ProjectID_Tartalma = 0;
    bool Level_1_Ex = false;
    QStringList Csak_Ezen_Cegeknek;
    bool Level_1_Ex_Legyen_Mindenkinek = false;
    bool Level_1_Ex_Kulfoldiek_Tiltasa = false;

    void Betoltes();
    void Mentes() const;
};

namespace heidi_level1_ex {

inline const QString Opcio = QStringLiteral("HEIDELBERG.INTERFACE.");
// The partner codes of the option text: integers, each once.
QStringList CegLista(const QString& Szoveg);
// The partner form's lookup list of submission modes.
void Heidi_JDF_Feladasi_Mod_Lista(TClientDataSet* DataSet);
// The language variant may be used: the 1 family, or 999 and 998 started
// with "/heidi_l1ext_lang".
bool Heidi_Nyelvi_Valtozat_Engedelyezett();

}  // namespace heidi_level1_ex

class THeidi_Ex_Level1_Taska_Generator : public QObject {
    Q_OBJECT
public:
    explicit THeidi_Ex_Level1_Taska_Generator(QObject* AOwner = nullptr);
    ~THeidi_Ex_Level1_Taska_Generator() override;

    QString TaskaSzam;
    THeidelberg_Ex_Feladasi_Parameterek Feladasi_Parameterek;
    bool Nyelvi_Valtozat = false;

    void Clear();
    void XML_Generalas();
    void Egyedi_FajlNev_Generalasa();
    void XML_Mentese();
    QString Teljes_FajlNev() const;
    const QString& Naplo() const { return FNaplo; }
    const QString& Egyedi_FajlNev() const { return FEgyedi_FajlNev; }
    QByteArray XMLSzoveg() const;
    const QString& TervixEgyediKod() const { return FTervixEgyediKod; }

    // The writing steps (the data read or set before them).
    void SetAdatok(const THeidi_Ex_JDF_Taska_Alapadatok& A, const THeidi_Ex_JDF_Partner_AlapAdatok& P);
    void AlapXML_Generalasa();
    void Kommentek_Generalasa();
    void AuditSzekcio_Generalasa();
    void ResourceSzekcio_Generalasa();
    void Partner_Info_Generalasa();
    void Befejezo_Resz();
    QString Egyedi_ID(const QString& Prefix);

    std::unique_ptr<pugi::xml_document> MDS_PartnerAdat_AlaXML_Generalasa() const;
    void MDS_PartnerAdat_Generalasa(pugi::xml_node Root) const;

private:
    pugi::xml_node ResourcePool_Node() const;
    pugi::xml_node ResourceLinkPool_Node() const;

    QString FNaplo;
    std::unique_ptr<pugi::xml_document> FXML;
    QString FJobID;
    THeidi_Ex_JDF_Taska_Alapadatok FAlapAdat;
    QString FTervixEgyediKod;
    THeidi_Ex_JDF_Partner_AlapAdatok FPartnerAdat;
    int FEgyediGUID_ID = 0;
    QString FEgyedi_FajlNev;
    QString FCustomerInfoID;
};
