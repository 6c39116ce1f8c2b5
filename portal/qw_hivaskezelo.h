#pragma once
// The portal call runner: one interface object with the parameters of a
// partner invitation, a quote-letter upload or a new partner, run by mode,
// its outcome turned into one message and optionally shown. Also the
// partner records of those calls, filled from the partner register.

#include "portal/qw_altalanos_ifacev1.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TXMLDocument;

using TUzenetDialogusProc = std::function<void(const QString& aUzenet, bool aHiba)>;

struct TAltalanos_QW_Hivas_Kezelo_Params {
    TXMLDocument* Kuldendo_XML = nullptr;   // not owned
    TQWPartnerInvitalasRekord PartnerInvitalasRekord;
    TQWAddPartnerRekord AddPartnerRekord;
};

class TAltalanos_QW_Hivas_Kezelo : public QObject {
    Q_OBJECT
public:
    explicit TAltalanos_QW_Hivas_Kezelo(QObject* aOwner = nullptr);
    ~TAltalanos_QW_Hivas_Kezelo() override;

    void Init(int aNyomdaKod);
    void Clear();
    void Kuldendo_XML_Beallitasa(TXMLDocument* aKuldendo_XML);
    void Partner_Invitalas_Rekord_Beallitasa(const TQWPartnerInvitalasRekord& aRekord);
    void Partner_HozzaAdasa_Rekord_Beallitasa(const TQWAddPartnerRekord& aRekord);
    // Modes: 1 partner invitation, 2 letter upload, 3 new partner. Raises
    // only without Init and for a mode outside these.
    bool Futtatas(int aHivasMod, bool aEredmenyMutatas);
    // The call's send log (masked) and the error message of the last run.
    void Eredmeny_Lekeres(QString& oNaplo, QString& oHibaUzenet) const;

    TUzenetDialogusProc Uzenet_Esemeny;

private:
    std::unique_ptr<TQWAltalanosIFace_V1_Object> FQWIface;
    std::unique_ptr<TAltalanos_QW_Hivas_Kezelo_Params> FParams;
    int FNyomdaKod = 0;
    QString FHibaUzenet;
    QString FNaplo;
};

TAltalanos_QW_Hivas_Kezelo* GetPortalHivasKezelo();
void PortalHivasKezeloFinalizacio();

TQWAddPartnerRekord PartnerAdathalmazbolRekord(TDataSet* aDataSet);
TQWAddPartnerRekord PortalPartnerRekordFeltoltes(int aPartnerKod);
TQWPartnerInvitalasRekord PartnerInvitalasRekordKeszites(const TQWAddPartnerRekord& aPartner,
                                                         const QString& aKontaktNev, const QString& aEmail,
                                                         bool aCsakSzamlaJog);
