#include "portal/portalinit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "hooks/portalhooks.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "jobbag/taska.h"
#include "jobbag/taskainfo.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "portal/frmqwdiszpo.h"
#include "portal/frmeszamlaismeteltfeladas.h"
#include "portal/frmeszamlamitkeszitkerdes.h"
#include "portal/frmqwkomment.h"
#include "portal/frmsoftproof.h"
#include "portal/nwsc.h"
#include "portal/qw_eszamla.h"
#include "portal/qw_hivaskezelo.h"
#include "portal/qw_urltipusok.h"
#include "portal/qwfajlok.h"
#include "portal/qwrendeles.h"
#include "ui/kxxmltools.h"

#include <QPointer>
#include <QTabBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace PortalInit {

namespace {

bool PortalKapcsolat()
{
    try {
        qw_urltipusok::QWAlapCim(qw_urltipusok::GetQWURLTipus());
        return !qw_urltipusok::QWBeallitasok().So.isEmpty();
    } catch (const Exception&) {
        return false;
    }
}

QString SzolgaltatasCim()
{
    try {
        return NWSCAlapURL();
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("QW szolgáltatás címe: ") + e.Message());
        return QString();
    }
}

void LevelTorles(int LevelKod)
{
    TnWSCObject* o = GetNWSCObject();
    if (!o->dellevel(LevelKod))
        TervixNaplo::NaplozHiba(QStringLiteral("A levél (%1) törlése a portálról nem sikerült: %2 %3")
                                    .arg(LevelKod)
                                    .arg(o->hibakod)
                                    .arg(o->hibauzi));
}

bool LevelFeltoltes(int NyomdaKod, const QString& XML, QString& Hiba)
{
    TAltalanos_QW_Hivas_Kezelo* k = GetPortalHivasKezelo();
    k->Init(NyomdaKod);
    bool ok = false;
    try {
        std::unique_ptr<TXMLDocument> d(new TXMLDocument());
        kxxmltools::LoadXMLDocumentFromString(d.get(), XML);
        k->Kuldendo_XML_Beallitasa(d.get());
        ok = k->Futtatas(2, false);
        QString naplo;
        k->Eredmeny_Lekeres(naplo, Hiba);
    } catch (const Exception& e) {
        Hiba = e.Message();
    }
    k->Clear();
    return ok;
}

QString MeghivoLink(int NyomdaKod, int LevelKod)
{
    try {
        return qw_urltipusok::QWAjanlatMeghivoLink(NyomdaKod, LevelKod);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("QW meghívó link: ") + e.Message());
        return QString();
    }
}

// Kind 3 registers the partner, kind 1 invites its contact with the bill-only right.
bool PortalHivas(int Hivas, int PartnerKod, const QString& Nev, const QString& Email, QString& Hiba)
{
    TAltalanos_QW_Hivas_Kezelo k;
    k.Init(TervixCommonTools::Nyomda.kod);
    try {
        const TQWAddPartnerRekord p = PortalPartnerRekordFeltoltes(PartnerKod);
        if (Hivas == 3)
            k.Partner_HozzaAdasa_Rekord_Beallitasa(p);
        else
            k.Partner_Invitalas_Rekord_Beallitasa(PartnerInvitalasRekordKeszites(p, Nev, Email, true));
        const bool ok = k.Futtatas(Hivas, false);
        QString naplo;
        k.Eredmeny_Lekeres(naplo, Hiba);
        return ok;
    } catch (const std::exception& e) {
        Hiba = ExceptionMessage(e);
        return false;
    }
}

// A window of the job-bag editor's page tree: made once for the program's
// run (Beallitas then shapes it for the page) and put into the page that
// loads it.
template <class TAblak>
TAblak* LapAblak(QPointer<TAblak>& Ablak, QWidget* Lap, const QString& Naplo,
                 const std::function<void(TAblak*)>& Beallitas)
{
    if (!Ablak) {
        TervixNaplo::Naploz(Naplo);
        Ablak = CreateForm<TAblak>(nullptr);
        if (Beallitas)
            Beallitas(Ablak);
    }
    if (Ablak->parentWidget() != Lap) {
        if (!Lap->layout())
            new QVBoxLayout(Lap);
        Lap->layout()->setContentsMargins(0, 0, 0, 0);
        Ablak->setParent(Lap, Qt::Widget);
        Lap->layout()->addWidget(Ablak);
    }
    Ablak->show();
    return Ablak;
}

int LapTaska(TTaskaForm* Form)
{
    if (!Form->Taska->Active() || Form->Taska->IsEmpty())
        return 0;
    return Form->Taska->FieldByName(QStringLiteral("szam"))->AsInteger();
}

// The portal files of the edited job bag: no customer filter, file-list
// or close button and no tabs, the upload link shown; the list closes with
// the page.
void FajlokLap(TTaskaForm* Form, QWidget* Lap, bool Betoltes)
{
    static QPointer<TQWFajlokForm> ablak;
    if (!Betoltes) {
        if (ablak)
            ablak->SQL->Close();
        return;
    }
    const int szam = LapTaska(Form);
    if (!Lap || szam == 0)
        return;
    TQWFajlokForm* f = LapAblak<TQWFajlokForm>(ablak, Lap, QStringLiteral("QW fájlok alablak létrehozása."),
                                               [](TQWFajlokForm* w) {
                                                   w->lcPartnerSzuro->setVisible(false);
                                                   w->lcbtnFajloklista->setVisible(false);
                                                   w->lcbtnKilepes->setVisible(false);
                                                   w->lcbtnFeltoltesLink->setVisible(true);
                                                   w->pageFo->tabBar()->setVisible(false);
                                               });
    if (!f->SQL->Active() || f->FeltoltesLinkTaska != szam)
        f->SetTaska(szam);
}

// The job bag's own portal comments (kind 3), reopened at every load and
// closed with the page.
void KommentLap(TTaskaForm* Form, QWidget* Lap, bool Betoltes)
{
    static QPointer<TQWKommentForm> ablak;
    if (!Betoltes) {
        if (ablak)
            ablak->Kommentek->Close();
        return;
    }
    const int szam = LapTaska(Form);
    if (!Lap || szam == 0)
        return;
    LapAblak<TQWKommentForm>(ablak, Lap, QStringLiteral("QW komment alablak létrehozása."), nullptr)->Megnyitas(szam);
}

}  // namespace

void Initialization()
{
    Taska::LapBetoltoProcok[QStringLiteral("qwfajlok")] = FajlokLap;
    Taska::LapBetoltoProcok[QStringLiteral("webkomment")] = KommentLap;
    PortalHooks.PortalKapcsolatProc = PortalKapcsolat;
    // The invoice list starts the portal's e-invoice work.
    PortalHooks.ESzamlaIsmeteltFeladasProc = [](TDataSet* DataSet, const QString& KulcsMezo) {
        ESzamlaIsmeteltFeladasAblak::ESzamlaIsmeteltFeladasMegnyitas(DataSet, KulcsMezo);
    };
    PortalHooks.ESzamlaLetoltesiInfokProc = [] { return qw_eszamla::ESzamlaAllapotokFrissiteseAblakban(); };
    PortalHooks.QWXmlSzolgaltatasCimProc = SzolgaltatasCim;
    PortalHooks.PortalLevelTorlesProc = LevelTorles;
    PortalHooks.LevelFeltoltesProc = LevelFeltoltes;
    PortalHooks.AjanlatMeghivoURLProc = MeghivoLink;
    PortalHooks.PortalHivasProc = PortalHivas;
    PortalHooks.SoftproofListaProc = frmSoftproof::SoftproofokMegjelenitese;
    PortalHooks.WebesDiszpoMegnyitas = frmQWDiszpo::QWDiszpoMegjelenitese;
    // The job-bag editor shows the order with its prices, the info window without.
    PortalHooks.QWMegrendelesProc = [](const QString& Xml) { qwrendeles::QWRendelesMegjelenitese(Xml, false, true); };
    TaskaInfo::AblakProcok[QStringLiteral("QWBtn")] = [](const QString&, int Szam) {
        QVariant xml;
        TervixQuery::GetSQLValue(QStringLiteral("select xml from taska where szam = :szam"), {QStringLiteral("szam")},
                                 {Szam}, QString(), xml);
        qwrendeles::QWRendelesMegjelenitese(xml.isNull() ? QString() : xml.toString(), false, false);
    };
    // The paper-or-e-invoice question of the invoice editor before saving.
    PortalHooks.ESzamlaTipusBeallitasProc = ESzamlaTipus::ESzamlaTipusBeallitas;
    // The e-invoice step of a saved invoice. The upload runs after the
    // step's commit, so a failed or cut upload is never queued again: the
    // invoice waits in state 10 for the repeated sending. A paper invoice's
    // image is stored with the step; its failure is logged, not retried.
    TervixSzamlaMentes::Regisztral(QStringLiteral("ESZAMLA"), [](int Kod) {
        TPgConnection* c = DefaultPgConnection();
        RunAfterCommit(c, [Kod] { qw_eszamla::ESzamlaBekuldesMentesUtan(Kod, true); });
        try {
            TPgTransaction sp(c, TPgTransactionMode::SavepointIfOpen);
            qw_eszamla::NormalSzamlaPDFTarolas(Kod);
            sp.Commit();
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("Normál számla PDF tárolása nem sikerült. A hibaüzenet: ")
                                    + e.Message());
        }
    });
}

void Finalization()
{
    PortalHivasKezeloFinalizacio();
    NWSCFinalizacio();
    qw_urltipusok::Finalizacio();
}

}  // namespace PortalInit
