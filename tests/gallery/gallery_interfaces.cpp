// The gallery lines of interfaces/: the customer engine's article window
// with two articles, their supplier prices and units, and two article
// groups; the SAP material master with three materials, one linked; the
// SAP call log with a successful and a failed call; the NAV item master
// with three items and the NAV progress window during an item import; the
// material usage label of a scanned package in the program's preview.

#include "tests/gallery/gallery.h"

#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/navision/navcimke.h"
#include "interfaces/navision/nav_itemform.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navgyartaskoziform.h"
#include "interfaces/sap/kvexsap_cikktorzs.h"
#include "interfaces/sap/kvs_soap_naplok.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "interfaces/nm/frm_nmpartnerkiegy.h"
#include "interfaces/nm/frm_nmpartnerstat.h"
#include "interfaces/nm/frm_nmszamlaklistaja.h"
#include "interfaces/nm/frm_nmszamlamegtekintes.h"
#include "interfaces/nm/frm_nmtetelallapotok.h"
#include "interfaces/nm/frm_szamlamegtekintes.h"
#include "interfaces/nm/zupsegedek.h"

#include "dispatch/frmnyomtasicelvalasztasa.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxtreelist.h"
#include "ui/tervixqrprevform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace TervixAPI::KZW;

void Sorok(TClientDataSet* Ds, TKZWTerkep Terkep, const char* Json)
{
    const QJsonArray sorok = QJsonDocument::fromJson(Json).array();
    for (int i = 0; i < sorok.size(); ++i)
        _AppendRecord(Ds, i, KZWTerkep(Terkep), sorok.at(i).toObject());
    Ds->First();
}

QWidget* CikkLista()
{
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into vqnx_cikkcsoport (jel, nev, parent) values"
                                               " ('01', 'Papírok', '-1'), ('0101', 'Ofszet papírok', '01'),"
                                               " ('02', 'Festékek', '-1') on conflict do nothing"));
    auto* f = CreateForm<TfrmKZW_Cikk_Lista>(nullptr);
    f->qCsoportok->Close();
    f->qCsoportok->Open();
    f->tlCsoportok->FullRefresh();
    f->tlCsoportok->FullExpand();
    auto ck = CreateKZWCikkDataSet();
    auto ar = CreateKZWCikkBeszDataSet();
    auto me = CreateKZWMeecDataSet();
    Sorok(ck.get(), TKZWTerkep::Cikk,
          R"([{"ck_code":"0101-0130","ck_name":"Műnyomó papír 130 g 70x100","ck_fazis":"1","ck_w":700,"ck_h":1000,
               "ck_cksp_gsuly":130,"ck_mee":26,"ck_elszar":61.5},
              {"ck_code":"0201-0007","ck_name":"Ofszet festék cián","ck_fazis":"1","ck_mee":3,"ck_elszar":4200}])");
    Sorok(ar.get(), TKZWTerkep::CikkBesz,
          R"([{"ck_code":"0101-0130","ckb_ugyfc":501,"ckb_ugyfc_name":"Papír Zrt.","ckb_ar":60,"ckb_deviza":"HUF","ckb_alapdar":60},
              {"ck_code":"0101-0130","ckb_ugyfc":502,"ckb_ugyfc_name":"Paper GmbH","ckb_ar":0.16,"ckb_deviza":"EUR","ckb_alapdar":62.4},
              {"ck_code":"0201-0007","ckb_ugyfc":503,"ckb_ugyfc_name":"Festék Kft.","ckb_ar":4100,"ckb_deviza":"HUF","ckb_alapdar":4100}])");
    Sorok(me.get(), TKZWTerkep::Meec, R"([{"ck_code":"0101-0130","mc_to_code":26,"mc_mult":500}])");
    f->AdatokMegjelenitese(std::move(ck), std::move(ar), std::move(me));
    return f;
}

// Two invoices of a partner posted to the outside job system, one taken over
// and invoiced there, with the partner's balance snapshot of today.
void NMAdatok()
{
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into partner (code, company, isz, varos, utca) values (99920, 'Szegedi Plakát Kft.', '6720', 'Szeged',"
        " 'Kárász utca 9.') on conflict do nothing;"
        "insert into szamfo (kod, szamlaszam, partner, cegkod, kelt, netto, afa, fizetett, dev) values"
        " (99920, '26/9920', 99920, 1, current_date - 3, 120000, 32400, 152400, 'HUF'),"
        " (99921, '26/9921', 99920, 1, current_date - 1, 48000, 12960, 0, 'HUF') on conflict do nothing;"
        "insert into parjog (partner, userkod, tol, ig, jutalek) select 99920, 1, current_date - 30, current_date + 335, 2.5"
        " where not exists (select 1 from parjog where partner = 99920);"
        "insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, partner_id, szamla_datum, _feladas_allapot,"
        " isfeldolgozva_netmaster, isfeldolgozva_tvpx, netmaster_szamla_id, szamlaszam, bizonylatszam, kiegyenlites,"
        " fizetesimod, szamla_statusz_id, szamla_tipus_id, deviza, nettohuf, bruttohuf)"
        " select 99920, 1, 1, 99920, current_date - 3, 'fogadva', 1, 0, 880412, 'NM-26-0412', 'B-0412', 2, 3, 2, 1, 'HUF',"
        " 120000, 152400 where not exists (select 1 from nm_szamla_fej where szamla_fej_id = 99920);"
        "insert into nm_szamla_fej (szamla_fej_id, szamla_tipus, szamla_irany, partner_id, szamla_datum, _feladas_allapot,"
        " fizetesimod, szamla_tipus_id, deviza)"
        " select 99921, 1, 1, 99920, current_date - 1, 'feladva', 3, 1, 'HUF'"
        " where not exists (select 1 from nm_szamla_fej where szamla_fej_id = 99921);"
        "insert into nm_kiegyen (partner_id, insert_datum, fizetes_hatarido, tartozas_bruttodev, tartozas_bruttohuf,"
        " lejart_tartozas_bruttodev, lejart_tartozas_bruttohuf, utolso_utalas_datuma, nyitottszamla_szamok)"
        " select 99920, current_date + time '06:10', current_date + 8, 60960, 60960, 0, 0, current_date - 2, '26/9921'"
        " where not exists (select 1 from nm_kiegyen where partner_id = 99920)"));
}

QWidget* SAPCikktorzs()
{
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into kvsap_cikkek (MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, BRGEW, NTGEW, VOLUM, "
        "frissitve, naplo) values ('000000000000100001', 'ROH', 'Műnyomó 130g 70x100', 'P01', 'KG', '3000', 'V', 'IV', "
        "1.300, 1.280, 0, '2026-12-18 09:12', '---- 2026.12.18. 09:12:00 - új tétel:'), ('000000000000100002', 'ROH', "
        "'Ofszet festék cián', 'F02', 'KG', '3000', 'V', 'KG', 1, 1, 0, '2026-12-18 09:12', null), "
        "('000000000000100003', 'VERP', 'Raklap EUR', 'R01', 'KG', '3100', 'S', 'DB', 25, 22, 0.2, "
        "'2026-12-19 07:40', null) on conflict do nothing"));
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into idegencikk (cikk, partner, cikkszam) select kod, 802, '000000000000100001' from cikk "
        "order by kod limit 1 on conflict do nothing"));
    GlobalOpcioTabla()->WriteInt(QStringLiteral("KORAVEX.KESZLET.SAP.PARTNER"), 802);
    auto* f = CreateForm<Tfrm_KVexSAP_Cikktorzs>(nullptr);
    f->SzuresClick();
    return f;
}

QWidget* SAPNaplo()
{
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into kvsap_naplo (egyedi_id, idopont, felh_kod, info, eljaras, iface_azo, iface_fn, soap_url, "
        "soap_before, soap_after, sikeres, sap_hiba, hibauzenet) values "
        "('SWE-261219091200-6F1C2A0B9D8E4F7A8B6C5D4E3F2A1B0C', localtimestamp, 1, 'Dátum: 2026.12.19.', "
        "'SAP CIKK LEKÉRÉS', 'MM004', 'ZMM_GM', 'https://sap.example/sap/bc/srt/rfc/sap/zmm_serv/400/zmm_intf/zmm_intf', "
        "'<s:Envelope>...</s:Envelope>', '<soap-env:Envelope>...</soap-env:Envelope>', true, true, null), "
        "('SWE-261219091500-0A1B2C3D4E5F60718293A4B5C6D7E8F9', localtimestamp, 1, '', 'SAP AKTÍV?', 'PP002', "
        "'ZMM_AKTIV', 'https://sap.example/sap/bc/srt/rfc/sap/zmm_serv/400/zmm_intf/zmm_intf', "
        "'<s:Envelope>...</s:Envelope>', '', false, true, 'SAP WS IF hiba: HTTP 401 Unauthorized') "
        "on conflict do nothing"));
    auto* f = CreateForm<Tfrm_KVS_SOAP_Naplok>(nullptr);
    f->NaplokFrissitese();
    return f;
}

QWidget* NavCikktorzs()
{
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into navcikk (No, No2, Description, BaseUnitofMeasure, InventoryPostingGroup, Length, Width, Thickness, "
        "Weight, UnitCost, LastDirectCost, TariffNo, ItemTrackingCode) values "
        "('P-100', 'MNY130-70100', 'Műnyomó 130g 70x100', 'IV', 'PAPIR', 1000, 700, 0.11, 130, 41.5, 40.2, '4810', 'ADAG'), "
        "('P-101', 'OFS80-6186', 'Ofszet 80g 61x86', 'IV', 'PAPIR', 860, 610, 0.1, 80, 18.25, 18.1, '4802', 'ADAG'), "
        "('F-200', 'CIAN-1', 'Ofszet festék cián', 'KG', 'FESTEK', 0, 0, 0, 1, 3900, 3850, '3215', '') "
        "on conflict do nothing"));
    return CreateForm<TfrmNAVItem>(nullptr);
}

// The usage form on a job bag with a package scanned and three earlier
// rows: one sent, one NAV refused, brought material.
QWidget* NavGyartaskozi()
{
    NavCikktorzs();
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into taska (szam, taskaszam, cim) values (99930, '26/9930', 'Katalógus 2026') on conflict do nothing;"
        "insert into navgyartaskozi (kod, JobNo, LineNo, DocumentNo, PostingDate, ItemNo, Description, Quantity, "
        "UnitofMeasure, Bar, CreatorName, CostCenter, jogcim, x_if_date, locationcode) values "
        "(99931, '26/9930', 99931, '99931', '2026-03-02', 'P-100', 'Műnyomó 130g 70x100', 1200, 'IV', 'P-100;B1', "
        "'Kiss Anna', '5', '1', '2026-03-02 10:15', 'GYÁRTÓ'), "
        "(99932, '26/9930', 99932, '99932', '2026-03-02', 'P-100', 'Műnyomó 130g 70x100', 35, 'IV', 'P-100;B1', "
        "'Kiss Anna', '5', '3', null, 'GYÁRTÓ'), "
        "(99933, '26/9930', 99933, '99933', '2026-03-02', 'P-101', 'Ofszet 80g 61x86', 4.5, 'IV', 'P-101;B4', "
        "'Kiss Anna', '5', '5', null, 'GYÁRTÓ') on conflict do nothing"));
    auto* f = CreateForm<TfrmNavGyartaskoziFelhasznalas>(nullptr);
    f->Megnyitas(QStringLiteral("26/9930"), QStringLiteral("Katalógus 2026"), 7, QStringLiteral("Kiss Anna"));
    f->eVonalkod->setText(QStringLiteral("P-100;B1"));
    f->ceHasznos->setValue(800);
    f->ceSelejt->setValue(20);
    return f;
}

// The progress window in the middle of an item import.
QWidget* NavFolyamat()
{
    auto* w = new TfrmTervixNavisionInterface(nullptr);
    w->show();
    for (const char* sor : {"ifTervixNav_GetItemSync.Begin", "Create NAVI-SOAP Connection",
                            " NAVI-SOAP - URL: https://nav.example:7047/DynamicsNAV71/WS/Nyomda%20Kft/Page/WS_Item",
                            " NAVI-SOAP - 'ReadMultiple' BeforeExecute", " NAVI-SOAP - 'ReadMultiple' AfterExecute",
                            "Cikkimportálás indítása (2480 cikk)"})
        w->LogLine(QString::fromUtf8(sor));
    w->SetStatus(QStringLiteral("Cikkimportálás: 1500/2479"), true, 60);
    w->SetEstimate(QStringLiteral("Várható befejezés: 00:00:14"));
    return w;
}

// The label of a package of the usage form's item, previewed on a stored
// label printer.
void NavCimkeElonezet()
{
    const QString kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(kulcs, {QStringLiteral("Címkenyomtató"), 0, 0, QString()});
    TervixQRPrevForm::Initialization();
    NavCimke::JQHCimkenyomtatas(QStringLiteral("P-100;B1"), QStringLiteral("MNY130-70100"),
                                QStringLiteral("Műnyomó 130g 70x100"), QStringLiteral("1 200,00"),
                                QStringLiteral("840,00"), QStringLiteral("IV"), QStringLiteral("700x1000"), true);
    TervixQRPrevForm::Finalization();
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(kulcs);
}

}  // namespace

QList<TGalleryWindow> InterfacesWindows()
{
    return {
        Daily(GALLERY_MADE(TfrmKZW_Cikk_Lista, "KZW Cikk (QCTEST)", CikkLista)),
        GALLERY_MADE(Tfrm_NMTetelAllapotokLekerese, "NM tételek állapota", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMTetelAllapotokLekerese>(nullptr);
            f->FTipus = NMTetelAllapotok::ttSzamla;
            f->FTetelKod = QStringLiteral("26/9920");
            f->Prepare();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NMPartnerKiegy, "Partner NM kiegyenlítések", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMPartnerKiegy>(nullptr);
            f->Prepare(0);
            f->b_eloreClick();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NMPartnerStat, "Cég tartozás / állapot", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMPartnerStat>(nullptr);
            f->FPartner_Kod = 99920;
            f->e_nev->SetText(QStringLiteral("Szegedi Plakát Kft."));
            f->Frissites();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NMSzamlakListaja, "NM számlák listája", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMSzamlakListaja>(nullptr);
            f->b_eloreClick();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NMSzamlaMegtekintes, "NM számla megtekintése", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMSzamlaMegtekintes>(nullptr);
            QVariant kod;
            TervixQuery::GetSQLValue(QStringLiteral("select _kod from nm_szamla_fej where szamla_fej_id = 99920"), QString(), kod);
            f->Prepare(kod.toInt());
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_SzamlaMegtekintes, "Számla megtekintése", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_SzamlaMegtekintes>(nullptr);
            f->Prepare(QStringLiteral("26/9920"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjJutalekForm, "Jutalék", [] {
            NMAdatok();
            auto* f = CreateForm<TUjJutalekForm>(nullptr);
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from parjog where partner = 99920"));
            q->Open();
            f->Source->SetDataSet(q);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TAnyacegForm, "Anyacég", [] {
            NMAdatok();
            GlobalPgConnection->ExecSQL(QStringLiteral(
                "insert into partner (code, company) values (99921, 'Plakát Holding Zrt.') on conflict do nothing;"
                "update partner set kiszallitunk = true, anyaceg = 99921 where code = 99920"));
            auto* f = CreateForm<TAnyacegForm>(nullptr);
            f->Megnyitas(99920);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_KVexSAP_Cikktorzs, "SAP cikktörzs", SAPCikktorzs),
        GALLERY_MADE(Tfrm_KVS_SOAP_Naplok, "SAP interfész napló", SAPNaplo),
        GALLERY_MADE(TfrmNAVItem, "NAV Cikktörzs", NavCikktorzs),
        GALLERY_MADE(TfrmTervixNavisionInterface, "Tervix JQNAV Interface (WS_27)", NavFolyamat),
        GALLERY_MADE(TfrmNavGyartaskoziFelhasznalas, "Gyártásközi felhasználás rögzítése", NavGyartaskozi),
        Named(GALLERY_SHOWN(Tfrm_NyomtatasiKep, "Előnézet: Anyagfelhasználás címke", NavCimkeElonezet, false),
              "Tfrm_NyomtatasiKep_NavCimke"),
        GALLERY_MADE(Tfrm_Kamsa_Cikkek, "KAMSADOR cikkek listája", [] {
            GlobalPgConnection->ExecSQL(QStringLiteral(
                "insert into kamsa_cikkszamok (cikkszam) values ('KD-1001'), ('KD-1002'), ('KD-2040') on conflict do nothing"));
            auto* f = CreateForm<Tfrm_Kamsa_Cikkek>(nullptr);
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
    };
}
