#include "purchasing/merchant/purchasinginit.h"

#include "costing/parts/nyomdaar.h"
#include "framework/tervixquery.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "jobbag/alvkeres.h"
#include "jobbag/taskainfo.h"
#include "partners/partner.h"
#include "partners/tervixproject.h"
#include "framework/kereskedoiszolgaltatas.h"
#include "framework/szolgaltatasok.h"
#include "communication/letters/tervixlevel.h"
#include "purchasing/merchant/frmutolsopartnervalaszto.h"
#include "purchasing/orders/autorendeles.h"
#include "purchasing/rfq/kerolist.h"
#include "purchasing/merchant/papyruscikkinfov40.h"
#include "purchasing/orders/anyaginfo.h"
#include "purchasing/orders/anyagrendeles.h"
#include "purchasing/merchant/papcikktorzs.h"
#include "purchasing/orders/checkjovo.h"
#include "purchasing/orders/jovo.h"
#include "purchasing/orders/kalkanyagtorzs.h"
#include "purchasing/orders/kedvencpartner.h"
#include "purchasing/orders/keszletminimumalattlista.h"
#include "purchasing/orders/ujrend.h"
#include "purchasing/orders/papyrusrendeles.h"
#include "purchasing/orders/taskaterheles.h"
#include "purchasing/orders/tenyanyag.h"
#include "purchasing/orders/ujrendal.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "jobbag/taska.h"
#include "platform/db/fields.h"
#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/beszallitasinfo.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"
#include "quotes/ajanlatlevel.h"
#include "stock/items/charges/terheles.h"
#include "stock/items/register/cikkek.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/register/cikkkarbantartas.h"
#include "purchasing/merchant/frmidegencikk.h"
#include "stock/items/register/hist.h"
#include "ui/tervixhtpreviewframe.h"

#include <QAbstractButton>
#include <QLayout>
#include <QVBoxLayout>
#include "hooks/purchasinghooks.h"

bool UjRend::ElektronikusRendelesProc(TUjRendForm* Form)
{
    return PapyrusRendeles::Papyrus_Rendeles(Form);
}

bool Kerolist::NyomdaArProc(TDataSet* Ajanlat, TDataSet* Egyebek)
{
    return NyomdaAr::NyomdaArMegadas(Ajanlat, Egyebek);
}

namespace PurchasingInit {

void Initialization()
{
    // The job-bag info window's "Utalványok": the job bag's material info.
    // The actual material use: from the material info, the job bag's
    // "Anyagok" and the info window's "Tény anyag".
    PurchasingHooks.Tenyanyag_MegnyitasProc = [](int Taska) { TenyAnyag::Tenyanyag_Megnyitas(Taska); };
    PurchasingHooks.TaskaAnyagokProc = [](int Szam) { TenyAnyag::Tenyanyag_Megnyitas(Szam); };
    TaskaInfo::AblakProcok[QStringLiteral("SpeedButton5")] = [](const QString&, int Szam) {
        TenyAnyag::Tenyanyag_Megnyitas(Szam);
    };
    TaskaInfo::AblakProcok[QStringLiteral("BitBtn3")] = [](const QString&, int Szam) {
        AnyagInfo::AnyagInfo_Megnyitas(Szam);
    };
    PurchasingHooks.Auto_Rendeles_Irasa = [](TDataSet* Cikk) { return Autorendeles::Auto_Rendeles_Irasa(Cikk); };
    // The quote editor's requests for quotation and the cost line's
    // subcontractor offer.
    PurchasingHooks.AjanlatkeresekProc = Kerolist::Kerolista_Ajanlathoz;
    PurchasingHooks.AlvallalkozoiAjanlatAtvetelProc = Kerolist::AlvallalkozoiArAtvetel;
    // "Ár megadása" of the received offers: the job-part editors' price window.
    PurchasingHooks.RendelesLevelMegjelenites = [](int RendfoKod) {
        TTervixLevel level;
        Anyagrendeles::Anyagrendeles_Level(level, RendfoKod);
        TervixHtPreviewFrame::ShowHtmlPrintPreview(level.Text(), QString(), QStringLiteral("Rendelés"), 900, 700);
    };
    // The merchant links of the stock items make their links through the merchant article picker.
    BeszerzesSzolgaltatas::KereskedoiCikkHozzarendelesProc = [](int CikkKod, int VendorKod, int PartnerKod,
                                                                 double Suly, double X, double Y) {
        return PapCikktorzs::Kereskedoi_Cikk_Hozzarendeles(CikkKod, VendorKod, PartnerKod, Suly, X, Y);
    };
    // The register's supplier numbers: "Módosítás" edits the row, the
    // merchant row's "Cikk információk" opens the merchant article form.
    PurchasingHooks.IdegenCikkszamSzerkesztesProc = [](int CikkKod, int Partner) {
        return frmIdegenCikk::IdegenCikkszamSzerkesztes(CikkKod, Partner, false, QString());
    };
    PurchasingHooks.KereskedoiCikkInformacioProc = [](const QString& Cikkszam, int Mennyiseg) {
        PapyrusCikkInfoV40::PapyrusCikkInfoMegnyitas(Cikkszam, Mennyiseg, -1, -1);
    };
    // A purchase-order line picks its article in the stock-items register.
    TaskaTerheles::LapRegisztralas();
    PurchasingHooks.UtolsoPartnerValasztasProc = [](TPartnerForm* Form, int& Kod) {
        QString nev;
        return frmUtolsoPartnerValaszto::UtolsoPartnerValasztas(Form, Kod, nev);
    };
    // Subcontracting: the tasks of a job bag (the info window's button), an
    // incoming delivery (the project and delivery lists), and the task list
    // as the job-bag editor's page.
    PurchasingHooks.AlvFoTaskahozProc = [](int Szam) { AlvFo::AlvFo_Taskahoz(Szam); };
    PurchasingHooks.BeszallitasMegnyitasProc = [](int Szam) { return BeszallitasInfo::Beszallitas_Megnyitas(Szam); };
    Taska::AblakLap(
        QStringLiteral("alvrend"), [] { return AlvFo::AlvFoFormLetrehozas(nullptr, true); },
        [](TTaskaForm* Form, QWidget* Ablak) {
            auto* w = static_cast<TAlvFoForm*>(Ablak);
            w->FTaskaMentesEsEllenorzes = [Form] { Form->TaskaMentesEsEllenorzes(); };
            w->SetTaskahoz(Form->Taska->FieldByName(QStringLiteral("szam"))->AsInteger());
        });
    PurchasingHooks.AlvkeresAlvMegrendelesLevelProc = [](int Kod, bool Arak) { UjAlvDiszpo::AlvMegrendeles_Level(Kod, Arak); };
    // The project window shows the letter as it is sent, prices included.
    PurchasingHooks.TervixProjectAlvMegrendelesLevelProc = [](int Kod) { UjAlvDiszpo::AlvMegrendeles_Level(Kod, true); };
    // The print-shop network: token, calls and the message thread.
    PurchasingHooks.TvxConTokenDigestProc = [](const QString& Text) { return TvxConUzenet::TvxConHash(Text); };
    PurchasingHooks.TvxConKuldesProc = [](int NyomdaKod, int TvxConKod, int Muvelet, QString& Uzenet) {
        return TvxConUzenet::qconn_Feladas(NyomdaKod, TvxConKod, Muvelet, Uzenet);
    };
    PurchasingHooks.TvxConUzenetKuldesProc = [](int NyomdaKod, int UzenetKod, QString& Uzenet) {
        return TvxConUzenet::qconn_UzenetFeladas(NyomdaKod, UzenetKod, Uzenet);
    };
    PurchasingHooks.SendTvxConUzenetProc = [](const QString& Uzenet, const QString& Token, const QString& Url) {
        TvxConUzenet::SendTvxConUzenet(Uzenet, Token, Url);
    };
    PurchasingHooks.TvxConUzenetSzalProc = [](QWidget* Hely, const QString& Token) {
        auto* f = Hely->findChild<TTvxConUzenetForm*>(QString(), Qt::FindDirectChildrenOnly);
        if (!f) {
            f = CreateForm<TTvxConUzenetForm>(Hely);
            f->setParent(Hely, Qt::Widget);
            if (!Hely->layout())
                new QVBoxLayout(Hely);
            Hely->layout()->addWidget(f);
            f->show();
        }
        f->SetUzenetToken(Token);
        return f->Uzenetek->RecordCount();
    };
    // The quote letters open the thread of the quote's token and colour their button.
    PurchasingHooks.TvxConUzenetekMegnyitasProc = [](const QString& Token, const QString& Tipus, const QString& Mappa,
                                                   int Kod) {
        TvxConUzenet::TvxConUzenetekMegnyitas(Token, Tipus, Mappa, Kod);
    };
    PurchasingHooks.UzenetGombBeallitasaProc = [](QWidget* Gomb, const QString& Token) {
        if (auto* b = qobject_cast<QAbstractButton*>(Gomb))
            TvxConUzenet::TvxConUzenetGombSzinezes(b, Token);
    };
    // The material charge list: the order of a charge's need, the projected
    // stock, the articles running short and the below-minimum menu item.
    PurchasingHooks.Rendeles_TerhelesbolProc = [](int Cikk, const QString& Rendelesre, int Taska, double Mennyiseg) {
        int rendal = -1;
        return UjRendAl::Rendeles_Terhelesbol(rendal, Cikk, -1, 0, Rendelesre, Taska, Mennyiseg);
    };
    PurchasingHooks.Cikk_Jovo_MegmutatasProc = [](int Cikk, int Taska) { Jovo::Cikk_Jovo_Megmutatas(Cikk, Taska); };
    // The master button of the plate dialogs.
    PurchasingHooks.KalkanyagTorzsKliseMegnyitasProc = [] { Kalkanyagtorzs::KalkanyagtorzsMegnyitas(); };
    // "Saját lista" of the partner register.
    PurchasingHooks.KedvencPartnerValasztasProc = [](int& Kod) { return KedvencPartner::Kedvenc_Partner_Valasztas(Kod); };
    // "Rendelés" of the projected stock: the supplier's purchase order letter.
    PurchasingHooks.Rendeles_Level_MegnyitasProc = [](int Partner) { return UjRend::Rendeles_Level_Megnyitas(Partner); };
    // "Utalványok": the material info of the production item's job bag.
    PurchasingHooks.AnyagInfo_MegnyitasProc = [](int Taska) { AnyagInfo::AnyagInfo_Megnyitas(Taska); };
    PurchasingHooks.Anyagszukseglet_BiztositottProc = [](int Cikk, double Extra) {
        return Jovo::Keszlet_Fedezet_Ellenorzes(Cikk, Extra);
    };
    // The problem lists and the merchant's article form open the projected stock without a job bag.
    CheckJovo::Cikk_Jovo_MegmutatasProc = [](int Cikk) { Jovo::Cikk_Jovo_Megmutatas(Cikk, 0); };
    PurchasingHooks.Problemas_Cikkek_MegnyitasProc = [] { CheckJovo::Problemas_Cikkek_Megnyitas(); };
    PurchasingHooks.Minimum_Alatti_MenupontProc = [](QAction* Menupont) {
        KeszletMinimumAlattLista::Minimum_Alatti_Menupont(Menupont);
    };
    // The register's "A készlet 0 vagy minimum alá esik?".
    PurchasingHooks.MinimumAlattiCikkek = [](const CikkekAkciok::TCikkekAkcio&) {
        KeszletMinimumAlattLista::Lista_Megnyitas();
    };
}

}  // namespace PurchasingInit
