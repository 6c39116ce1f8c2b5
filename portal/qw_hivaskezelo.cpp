#include "portal/qw_hivaskezelo.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "ui/kxxmltools.h"

namespace {

std::unique_ptr<TAltalanos_QW_Hivas_Kezelo>& Megosztott()
{
    static std::unique_ptr<TAltalanos_QW_Hivas_Kezelo> k;
    return k;
}

QString ModNev(int aMod)
{
    switch (aMod) {
    case 1: return QStringLiteral("partner invitálás");
    case 2: return QStringLiteral("levél feltöltés");
    case 3: return QStringLiteral("partner hozzáadás");
    default: return QString();
    }
}

}  // namespace

TAltalanos_QW_Hivas_Kezelo::TAltalanos_QW_Hivas_Kezelo(QObject* aOwner) : QObject(aOwner) {}
TAltalanos_QW_Hivas_Kezelo::~TAltalanos_QW_Hivas_Kezelo() { Clear(); }

void TAltalanos_QW_Hivas_Kezelo::Init(int aNyomdaKod)
{
    Clear();
    FQWIface = std::make_unique<TQWAltalanosIFace_V1_Object>();
    FParams = std::make_unique<TAltalanos_QW_Hivas_Kezelo_Params>();
    FNyomdaKod = aNyomdaKod;
    FNaplo.clear();
    FHibaUzenet.clear();
}

void TAltalanos_QW_Hivas_Kezelo::Clear()
{
    FQWIface.reset();
    FParams.reset();
}

void TAltalanos_QW_Hivas_Kezelo::Kuldendo_XML_Beallitasa(TXMLDocument* aKuldendo_XML)
{
    if (FParams)
        FParams->Kuldendo_XML = aKuldendo_XML;
}

void TAltalanos_QW_Hivas_Kezelo::Partner_Invitalas_Rekord_Beallitasa(const TQWPartnerInvitalasRekord& aRekord)
{
    if (FParams)
        FParams->PartnerInvitalasRekord = aRekord;
}

void TAltalanos_QW_Hivas_Kezelo::Partner_HozzaAdasa_Rekord_Beallitasa(const TQWAddPartnerRekord& aRekord)
{
    if (FParams)
        FParams->AddPartnerRekord = aRekord;
}

bool TAltalanos_QW_Hivas_Kezelo::Futtatas(int aHivasMod, bool aEredmenyMutatas)
{
    if (!FQWIface || !FParams)
        throw Exception(QStringLiteral("Az interfész meghíváshoz inicializálásra van szükség!"));
    if (ModNev(aHivasMod).isEmpty())
        throw Exception(QStringLiteral("Ismeretlen interfész futtatási kód: %1!").arg(aHivasMod));
    // Each run reports its own outcome, not the one before it.
    FHibaUzenet.clear();
    FNaplo.clear();
    try {
        FQWIface->Altalanos_Inicializalas([](const QString& s) { TervixNaplo::Naploz(s); });
        bool ok = false;
        switch (aHivasMod) {
        case 1: ok = FQWIface->PartnerInvitalas_Hivas(FNyomdaKod, FParams->PartnerInvitalasRekord); break;
        case 2:
            if (!FParams->Kuldendo_XML)
                throw Exception(QStringLiteral("Nincs feltöltendő levél!"));
            ok = FQWIface->Level_Direkt_Feltoltese(FNyomdaKod, FParams->Kuldendo_XML);
            break;
        default: ok = FQWIface->AddPartner_Hivas(FNyomdaKod, FParams->AddPartnerRekord); break;
        }
        if (!ok)
            FHibaUzenet = FQWIface->HibaSzoveg_Generalasa();
        FNaplo = FQWIface->Kuldesi_Naplo();
    } catch (const std::exception& e) {
        FHibaUzenet = ExceptionMessage(e);
    }
    const bool siker = FHibaUzenet.isEmpty();
    if (!siker)
        FHibaUzenet = QStringLiteral("A(z) ") + ModNev(aHivasMod) + QStringLiteral(" során hiba történt. A hibaüzenet:\r\n")
                      + FHibaUzenet;
    if (aEredmenyMutatas && Uzenet_Esemeny) {
        if (siker)
            Uzenet_Esemeny(QStringLiteral("A(z) ") + ModNev(aHivasMod) + QStringLiteral(" sikeresen lezajlott!"), false);
        else
            Uzenet_Esemeny(FHibaUzenet, true);
    }
    return siker;
}

void TAltalanos_QW_Hivas_Kezelo::Eredmeny_Lekeres(QString& oNaplo, QString& oHibaUzenet) const
{
    oNaplo = FNaplo;
    oHibaUzenet = FHibaUzenet;
}

TAltalanos_QW_Hivas_Kezelo* GetPortalHivasKezelo()
{
    if (!Megosztott())
        Megosztott() = std::make_unique<TAltalanos_QW_Hivas_Kezelo>();
    return Megosztott().get();
}

void PortalHivasKezeloFinalizacio() { Megosztott().reset(); }

TQWAddPartnerRekord PartnerAdathalmazbolRekord(TDataSet* d)
{
    TQWAddPartnerRekord r;
    if (!d || !d->Active() || d->IsEmpty())
        throw Exception(QStringLiteral("Üres partner adathalmaz!"));
    const auto sz = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsString(); };
    r.Partner_Kod = d->FieldByName(QStringLiteral("code"))->AsInteger();
    r.Partner_Rogzitve = d->FieldByName(QStringLiteral("rogzitve"))->AsDateTime();
    r.Nev = sz("company");
    r.Isz = sz("ZIP");
    r.Varos = sz("city");
    r.Utca = sz("street");
    r.SzamlaCegNev = sz("CEG");
    r.SzamlaIsz = sz("ISZ");
    r.SzamlaVaros = sz("VAROS");
    r.SzamlaUtca = sz("UTCA");
    r.Adoszam = sz("ADOSZAM");
    return r;
}

TQWAddPartnerRekord PortalPartnerRekordFeltoltes(int aPartnerKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select code, rogzitve, company, zip, city, street, ceg, isz, varos, utca, adoszam "
                                "from partner where code = :code")));
    q->ParamByName(QStringLiteral("code"))->SetAsInteger(aPartnerKod);
    q->Open();
    if (q->IsEmpty())
        throw Exception(QStringLiteral("Nem található partner az adott kóddal (%1)!").arg(aPartnerKod));
    return PartnerAdathalmazbolRekord(q.get());
}

TQWPartnerInvitalasRekord PartnerInvitalasRekordKeszites(const TQWAddPartnerRekord& aPartner,
                                                         const QString& aKontaktNev, const QString& aEmail,
                                                         bool aCsakSzamlaJog)
{
    TQWPartnerInvitalasRekord r;
    r.Partner_Kod = aPartner.Partner_Kod;
    r.Partner_Rogzitve = aPartner.Partner_Rogzitve;
    r.EmailCim = aEmail;
    r.Nev = aKontaktNev;
    r.CsakSzamlaJog = aCsakSzamlaJog;
    return r;
}
