// The gallery lines of interfaces/: the customer engine's article window
// with two articles, their supplier prices and units, and two article
// groups; the SAP material master with three materials, one linked; the
// SAP call log with a successful and a failed call; the NAV item master
// with three items and the NAV progress window during an item import; the
// customer product page of an imported job bag with its order changes;
// the outside paper stock's newest load; the customer's requisition list;
// the imported job bag's attribute list and status log; the
// material usage label of a scanned package in the program's preview.

#include "tests/gallery/gallery.h"

#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtermeklap.h"
#include "interfaces/kzw/kzw_cikk_lista.h"
#include "interfaces/kzw/vqnxcikkszamfeladasform.h"
#include "interfaces/navision/navcimke.h"
#include "interfaces/navision/nav_itemform.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/dodez/frmkvdodezcikkszamvalaszto.h"
#include "interfaces/dodez/frmkvdodezopciok.h"
#include "interfaces/navision/navgyartaskoziform.h"
#include "interfaces/sap/kvexsap_cikktorzs.h"
#include "interfaces/sap/kvs_soap_naplok.h"
#include "interfaces/kzw/tervixapi.kzw.h"
#include "interfaces/nm/dmdzum.h"
#include "interfaces/nm/frm_nmpartnerkiegy.h"
#include "interfaces/nm/frm_nmpartnerstat.h"
#include "interfaces/nm/frm_nmszamlaklistaja.h"
#include "interfaces/nm/frm_nmszamlamegtekintes.h"
#include "interfaces/nm/frm_nmtetelallapotok.h"
#include "interfaces/nm/frm_szamlamegtekintes.h"
#include "interfaces/nm/lsspec.h"
#include "interfaces/nm/qelt_igeny_lista.h"
#include "interfaces/nm/statuslog.h"
#include "interfaces/nm/vjbtaska.h"
#include "interfaces/nm/zupsegedek.h"

#include "ui/frmnyomtasicelvalasztasa.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxtreelist.h"
#include "ui/tervixqrprevform.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using namespace TervixAPI::KZW;

// Turns a JSON array literal into dataset rows: each object goes through _AppendRecord with the
// field map chosen by Terkep and its position in the array as the row index. Ds must already be
// created with the matching columns. An empty array adds no rows.
void Sorok(TClientDataSet* Ds, TKZWTerkep Terkep, const char* Json)
{
    // fromJson does not throw: text that fails to parse gives a null document, whose array() is
    // empty. A typo in one of the literals therefore shows up as an empty grid, not as an error.
    const QJsonArray sorok = QJsonDocument::fromJson(Json).array();
    for (int i = 0; i < sorok.size(); ++i)
        _AppendRecord(Ds, i, KZWTerkep(Terkep), sorok.at(i).toObject());
    // Appending leaves the cursor on the last row; First puts it back on the first.
    Ds->First();
}

// Group rows are put in the database for the tree, while articles, prices and units never touch
// it: they are built as three in-memory datasets and handed to the form. The three are tied
// together by ck_code.
QWidget* CikkLista()
{
    // The tree comes from the parent column: '01' and '02' carry '-1' as roots, and '0101' names
    // '01' as its parent. The conflict clause lets the insert run again on a database that already
    // holds the groups.
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into vqnx_cikkcsoport (jel, nev, parent) values"
                                               " ('01', 'Papírok', '-1'), ('0101', 'Ofszet papírok', '01'),"
                                               " ('02', 'Festékek', '-1') on conflict do nothing"));
    auto* f = CreateForm<TfrmKZW_Cikk_Lista>(nullptr);
    // Reopening makes the query read the groups afresh. The tree is then rebuilt from the query
    // before it is expanded, since expanding first would act on the old nodes.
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
    // The paper has two suppliers so that a foreign price can be seen beside a local one. For HUF
    // the price and ckb_alapdar are equal (60 and 60), while 0.16 EUR stands beside 62.4, that is
    // 390 HUF to the euro.
    Sorok(ar.get(), TKZWTerkep::CikkBesz,
          R"([{"ck_code":"0101-0130","ckb_ugyfc":501,"ckb_ugyfc_name":"Papír Zrt.","ckb_ar":60,"ckb_deviza":"HUF","ckb_alapdar":60},
              {"ck_code":"0101-0130","ckb_ugyfc":502,"ckb_ugyfc_name":"Paper GmbH","ckb_ar":0.16,"ckb_deviza":"EUR","ckb_alapdar":62.4},
              {"ck_code":"0201-0007","ckb_ugyfc":503,"ckb_ugyfc_name":"Festék Kft.","ckb_ar":4100,"ckb_deviza":"HUF","ckb_alapdar":4100}])");
    // Only the paper has a unit row. Its mc_to_code 26 is the same code as the article's own
    // ck_mee; the ink, with ck_mee 3, gets none.
    Sorok(me.get(), TKZWTerkep::Meec, R"([{"ck_code":"0101-0130","mc_to_code":26,"mc_mult":500}])");
    // The form takes over the three datasets by move, so ck, ar and me must not be used after this
    // call. All rows have to be in before it.
    f->AdatokMegjelenitese(std::move(ck), std::move(ar), std::move(me));
    return f;
}

// The submission of a book: a printed and a cut semi-finished article with
// their lines, checked and created, the finished product known, and the
// log of the run.
QWidget* CikkszamFeladas()
{
    // The category has to exist before qKategoriak is reopened below, because the combo box is
    // then set to the key 99930.
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into vqnxkateg (vqnxk_kod, vqnxk_jel, vqnxk_nev, vqnxk_termek)"
                                               " values (99930, 'KB', 'Könyv', 41) on conflict do nothing"));
    auto* f = CreateForm<TVQNXCikkszamFeladasForm>(nullptr);
    f->qKategoriak->Close();
    f->qKategoriak->Open();
    f->lcbKategoria->SetEditValue(99930);
    f->edCikkszamElotag->SetText(QStringLiteral("KB-0042"));
    f->edCikkNevbe->SetText(QStringLiteral("Kötött könyv"));
    // This dataset hangs off the global VQNXData object and not off the form, so it can still hold
    // rows from an earlier user. It is emptied before the sample rows go in.
    TClientDataSet* d = VQNXData::Global()->mdVQNXCikkszamok;
    d->EmptyDataSet();
    // Felkesz ties the lines of one semi-finished article together: a "sor" row opens the group, a
    // row with an empty type is the work, and "anyagsor" is the material. Total is quantity times
    // price, so 5 × 20000 = 100000, and 1035 × 52.5 = 54337.5 is kept rounded as 54338. The second
    // group consumes the first one's product, marked by Link, and its 1035 sheets yield 2070
    // pieces, two from each sheet.
    const struct {
        int Kod, Felkesz;
        const char *Tipus, *Cikkszam, *Nev, *Me;
        double Mennyiseg, Ar, Total;
        bool Link;
    } sorok[] = {{1, 1, "sor", "FKB-0042-01-1", "Belív 4+4 nyomott", "ív", 1035, 0, 0, false},
                 {1, 1, "", "M-NYOMAS", "Nyomás Speedmaster", "óra", 5, 20000, 100000, false},
                 {1, 1, "anyagsor", "0101-0115", "Műnyomó 115 g/m2 70×100", "ív", 1035, 52.5, 54338, false},
                 {2, 2, "sor", "FKB-0042-01-2", "Belív vágott", "db", 2070, 0, 0, false},
                 {2, 2, "", "M-VAGAS", "Vágás", "óra", 0.5, 12000, 6000, false},
                 {2, 2, "anyagsor", "FKB-0042-01-1", "Belív 4+4 nyomott", "ív", 1035, 0, 0, true},
                 {3, 3, "cim", "KB-0042", "Kötött könyv", "pld", 1000, 0, 0, false}};
    for (const auto& s : sorok) {
        d->Append();
        // Taking a QVariant lets one helper write integers, doubles, booleans and strings. It
        // writes to the current record, so it is only valid between Append and Post.
        const auto ir = [d](const char* n, const QVariant& v) { d->FieldByName(QString::fromLatin1(n))->SetAsVariant(v); };
        ir("kod", s.Kod);
        // The rows use kod 1 to 3, so -1 matches none of them and no row has a parent; the
        // grouping rests on felkeszszam alone.
        ir("parentkod", -1);
        ir("felkeszszam", s.Felkesz);
        ir("tipus", QString::fromUtf8(s.Tipus));
        ir("cikkszam", QString::fromUtf8(s.Cikkszam));
        ir("nev", QString::fromUtf8(s.Nev));
        ir("me", QString::fromUtf8(s.Me));
        ir("mennyiseg", s.Mennyiseg);
        ir("ar", s.Ar);
        ir("total", s.Total);
        ir("Linkeles", s.Link);
        ir("KZWmennyiseg", s.Mennyiseg);
        // The reference quantity is the 1000 copies of the "cim" row, and the same 1000 is passed
        // to VQNXTermeklapKitoltes below. Change all three together.
        ir("KZWRefMennyiseg", 1000.0);
        d->Post();
    }
    // The product sheet is filled from the dataset, so this call has to follow the loop that posts
    // the rows.
    f->Termeklap->VQNXTermeklapKitoltes(d, 1000);
    // The finished product appears twice with the same code and name. The two rows differ only in
    // Kesz, which also decides ck_tip below.
    const struct {
        const char *Eredmeny, *Kod, *Nev;
        int Felkesz;
        bool Kesz;
    } cikkek[] = {{"Sikeres létrehozás", "FKB-0042-01-1", "Belív 4+4 nyomott", 1, false},
                  {"Sikeres létrehozás", "FKB-0042-01-2", "Belív vágott", 2, false},
                  {"Létező: Kötött könyv", "KB-0042", "Kötött könyv", 3, false},
                  {"Létező: Kötött könyv", "KB-0042", "Kötött könyv", 3, true}};
    for (const auto& c : cikkek) {
        TDataSet* m = f->mdCikkszamok;
        m->Append();
        m->FieldByName(QStringLiteral("eredmeny"))->SetAsString(QString::fromUtf8(c.Eredmeny));
        m->FieldByName(QStringLiteral("ck_code"))->SetAsString(QString::fromUtf8(c.Kod));
        m->FieldByName(QStringLiteral("ck_name"))->SetAsString(QString::fromUtf8(c.Nev));
        m->FieldByName(QStringLiteral("ck_stcode"))->SetAsInteger(701);
        // The first three rows get '40' and only the last one, with Kesz true, gets '50'. The
        // keszcikk flag is written from the same value, so the two fields cannot disagree.
        m->FieldByName(QStringLiteral("ck_tip"))->SetAsString(c.Kesz ? QStringLiteral("50") : QStringLiteral("40"));
        m->FieldByName(QStringLiteral("felkeszkod"))->SetAsInteger(c.Felkesz);
        m->FieldByName(QStringLiteral("keszcikk"))->SetAsBoolean(c.Kesz);
        m->Post();
    }
    // The log is written line by line from literals. The leading spaces are part of the text and
    // show the nesting of the steps.
    for (const char* sor : {"**************Cikkszámok feltöltése**************", " Félkész cikkszám: FKB-0042-01-1",
                            "      --Nincs ilyen--", "      Félkész létrehozva. Üzenet: OK", "      Megvan...."})
        f->Naplo(QString::fromUtf8(sor));
    // Brings the page with the article results to the front, after both the product sheet and the
    // result rows are filled.
    f->pcLapok->setCurrentWidget(f->tabCikkszamok);
    return f;
}

// Two invoices of a partner posted to the outside job system, one taken over
// and invoiced there, with the partner's balance snapshot of today.
void NMAdatok()
{
    // Eight makers in InterfacesWindows call this, so a repeat must add nothing. Rows inserted
    // with a fixed key rely on the conflict clause; parjog, nm_szamla_fej and nm_kiegyen are
    // tested with "not exists" instead. The sums agree across tables: 120000 + 32400 = 152400 is
    // fully paid, while 48000 + 12960 = 60960 is unpaid and returns as the debt in nm_kiegyen,
    // with 26/9921 as the open invoice. Dates count from current_date; the debt falls due in eight
    // days, so its overdue part is 0.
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

// The link between a SAP material and an own article needs three things to agree: the material
// number, the idegencikk row and the partner code held in the option table. All are set before the
// form is created.
QWidget* SAPCikktorzs()
{
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into kvsap_cikkek (MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, BRGEW, NTGEW, VOLUM, "
        "frissitve, naplo) values ('000000000000100001', 'ROH', 'Műnyomó 130g 70x100', 'P01', 'KG', '3000', 'V', 'IV', "
        "1.300, 1.280, 0, '2026-12-18 09:12', '---- 2026.12.18. 09:12:00 - új tétel:'), ('000000000000100002', 'ROH', "
        "'Ofszet festék cián', 'F02', 'KG', '3000', 'V', 'KG', 1, 1, 0, '2026-12-18 09:12', null), "
        "('000000000000100003', 'VERP', 'Raklap EUR', 'R01', 'KG', '3100', 'S', 'DB', 25, 22, 0.2, "
        "'2026-12-19 07:40', null) on conflict do nothing"));
    // The link goes to whichever article has the lowest kod, since no article is inserted here.
    // With an empty cikk table the select returns no row, and the material stays unlinked without
    // an error.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into idegencikk (cikk, partner, cikkszam) select kod, 802, '000000000000100001' from cikk "
        "order by kod limit 1 on conflict do nothing"));
    // Must be the same 802 as the partner of the idegencikk row above; with another value the link
    // would belong to a different partner.
    GlobalOpcioTabla()->WriteInt(QStringLiteral("KORAVEX.KESZLET.SAP.PARTNER"), 802);
    auto* f = CreateForm<Tfrm_KVexSAP_Cikktorzs>(nullptr);
    // Calls the form's filter handler directly, in place of a click, once the materials, the link
    // and the option are in.
    f->SzuresClick();
    return f;
}

// The options hold codes of other tables, so the partner and the two stock movements are inserted
// first and the options written next. Prepare runs last, when both are there.
QWidget* DodezOpciok()
{
    // The two movements differ in keszletmod: 1 for the receipt, -1 for the usage.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into partner (code, company) values (99930, 'Koravex Papír Zrt.') on conflict do nothing;"
        "insert into mozgas (kod, keszletmod, nev) values (99931, 1, 'Dodez bevételezés'), (99932, -1, 'Dodez "
        "felhasználás') on conflict do nothing"));
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    o->WriteInt(QStringLiteral("KV.Dodez.PartnerKod"), 99930);
    // One option holds several movement codes, separated by a comma. Both must be kod values of
    // the mozgas rows inserted above.
    o->WriteText(QStringLiteral("KV.Dodez.KeszletMozgasok"), QStringLiteral("99931,99932"));
    // One pair to a line, own unit on the left of the equals sign and the outside unit on the
    // right, with CR LF between the lines.
    o->WriteText(QStringLiteral("KV.Dodez.ME.Atvaltas"), QStringLiteral("ív=IV\r\nkg=KG"));
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_Bevet_Mozgas"), QStringLiteral("BE01"));
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_Bevet_Raktar_Kod"), QStringLiteral("PAPIR"));
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_B_IktatoKonyv"), QStringLiteral("KB"));
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_Fogyas_Mozgas"), QStringLiteral("KI02"));
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_Fogyas_Raktar_Kod"), QStringLiteral("GYARTAS"));
    o->WriteText(QStringLiteral("KV.Dodez.Keszlet_F_IktatoKonyv"), QStringLiteral("KF"));
    auto* f = CreateForm<Tfrm_KVDodezOpciok>(nullptr);
    f->Prepare();
    // Page indexes start at 0, so this opens the second page.
    f->cxPageControl1->setCurrentIndex(1);
    return f;
}

// The result list is filled by hand, so the rows shown do not come from a search. The search text
// and the check box are set to fit those rows.
QWidget* DodezCikkszamValaszto()
{
    auto* f = CreateForm<Tfrm_KVDodezCikkszamValaszto>(nullptr);
    // The first activation's search is spent on an empty text: the list
    // below stands for its answer.
    f->FormActivate();
    // Set only after FormActivate, so the activation still sees an empty box.
    f->e_dodez_cikkszam->setText(QStringLiteral("KAR-70"));
    // KAR-70 is only the beginning of the codes listed below (KAR-7010, KAR-7014, KAR-7020). An
    // exact match would find none of them, so the box has to be off for the picture to make sense.
    f->c_pontos->setChecked(false);
    const struct {
        int Id;
        const char* Kod;
        const char* Nev;
    } sorok[] = {{4711, "KAR-7010", "Karton 70x100 300 g"}, {4712, "KAR-7014", "Karton 70x140 350 g"},
                 {4713, "KAR-7020", "Karton 70x100 250 g, fehér hátoldal"}};
    for (const auto& r : sorok) {
        f->c_result->Append();
        f->c_result->FieldByName(QStringLiteral("ID"))->SetAsInteger(r.Id);
        f->c_result->FieldByName(QStringLiteral("KOD"))->SetAsString(QString::fromUtf8(r.Kod));
        f->c_result->FieldByName(QStringLiteral("NEV"))->SetAsString(QString::fromUtf8(r.Nev));
        f->c_result->Post();
    }
    // Without this the cursor would stay on the last appended row, 4713, instead of KAR-7010.
    f->c_result->First();
    return f;
}

// One call with an answer and one without: the second row has an empty soap_after, sikeres false
// and the error text in hibauzenet. The ids are fixed, but idopont is the moment of the insert.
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
    // The list is refreshed explicitly, after both log rows are in the table.
    f->NaplokFrissitese();
    return f;
}

// Besides making its own window, this supplies the item rows for NavGyartaskozi, so changing P-100
// or P-101 here also changes what that form shows.
QWidget* NavCikktorzs()
{
    // Length and width are in millimetres while the names give centimetres: 1000 and 700 go with
    // 70x100, 860 and 610 with 61x86. The ink has no sheet size, so its three dimensions are 0,
    // and its tracking code is empty.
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
    // Called for the navcikk rows it inserts; the usage rows below refer to P-100 and P-101 by
    // ItemNo.
    NavCikktorzs();
    // x_if_date tells the sent row from the others: only 99931 has one. JobNo repeats the job
    // bag's taskaszam, and the first two rows carry the same Bar value, so they are two usages of
    // one package.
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
    // The job number must equal the JobNo of the inserted rows, or the earlier usages would belong
    // to another job.
    f->Megnyitas(QStringLiteral("26/9930"), QStringLiteral("Katalógus 2026"), 7, QStringLiteral("Kiss Anna"));
    // The barcode is the item number and the package mark joined by a semicolon. It is the Bar
    // value of rows 99931 and 99932, so the scanned package already has usages of 1200 and 35
    // behind it.
    f->eVonalkod->setText(QStringLiteral("P-100;B1"));
    // The useful and the waste quantity are only put into the editors; nothing here records them
    // as a new usage row.
    f->ceHasznos->setValue(800);
    f->ceSelejt->setValue(20);
    return f;
}

// The progress window in the middle of an item import.
QWidget* NavFolyamat()
{
    // Made with plain new and no parent, unlike the other forms, which go through CreateForm. The
    // pointer is returned to the caller.
    auto* w = new TfrmTervixNavisionInterface(nullptr);
    w->show();
    for (const char* sor : {"ifTervixNav_GetItemSync.Begin", "Create NAVI-SOAP Connection",
                            " NAVI-SOAP - URL: https://nav.example:7047/DynamicsNAV71/WS/Nyomda%20Kft/Page/WS_Item",
                            " NAVI-SOAP - 'ReadMultiple' BeforeExecute", " NAVI-SOAP - 'ReadMultiple' AfterExecute",
                            "Cikkimportálás indítása (2480 cikk)"})
        w->LogLine(QString::fromUtf8(sor));
    // The counter ends at 2479 although the log speaks of 2480 articles, which fits counting from
    // 0. The bar value agrees with the text: 1500 / 2479 is about 60.5 percent, given as 60.
    w->SetStatus(QStringLiteral("Cikkimportálás: 1500/2479"), true, 60);
    w->SetEstimate(QStringLiteral("Várható befejezés: 00:00:14"));
    return w;
}


// The customer's attribute list of the imported job bag and its machines'
// status reports.
QWidget* VJBSpecifikacio()
{
    // The three attributes share one solutionid, lot and linenum, and belong to the job through
    // the taska column. That column must hold the 99238 passed to Megnyitas; the job row itself is
    // inserted by VJBPanel, not here.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into lsspecs (id, solutionid, lot, linenum, attributename, attributevalue, attributeuom, taska)"
        " values (992381, 4711, 55012, 2, 'Number of Total pages', '96', 'pcs', 99238),"
        " (992382, 4711, 55012, 2, 'Paper Body', 'Munken Print White 80 g', '', 99238),"
        " (992383, 4711, 55012, 2, 'Binding Type', 'Saddle stitched', '', 99238) on conflict do nothing"));
    auto* f = CreateForm<TLSSpecForm>(nullptr);
    f->Megnyitas(99238);
    return f;
}

QWidget* VJBStatusLog()
{
    // The guard looks at the job number, not at single rows: if the log already has any entry for
    // 2380417, neither of the two is added. The casts in the values list give the time column its
    // type.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into dolgozo (kod, nev) values (99238, 'Nagy Péter') on conflict do nothing;"
        "insert into statuslog (ido, taskaszam, gep, dolgozo, status, ok, muvelet, memo) select * from (values"
        " (timestamp '2026-03-05 06:12', '2380417', 0, 99238, 'START', true, 21, 'Műszakkezdés'),"
        " (timestamp '2026-03-05 09:40', '2380417', 0, 99238, 'STOP', false, 21, 'Papírszakadás a 3. tornyon')) v"
        " where not exists (select 1 from statuslog where taskaszam = '2380417')"));
    auto* f = CreateForm<TStatusLogForm>(nullptr);
    // The status log is keyed by the job's printed number, a string, where the attribute list
    // above is opened by the numeric 99238.
    f->Megnyitas(QStringLiteral("2380417"));
    return f;
}

// Four requisitions fetched from the customer's service, one already on a
// job bag.
QWidget* QELTIgenyek()
{
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into qelt_igenylista (igeny_azo, x_ins_user, x_ins_date) values"
        " ('PIR-2026-00412', 1, '2026-03-02 08:14'), ('PIR-2026-00415', 1, '2026-03-02 08:14'),"
        " ('PIR-2026-00431', 1, '2026-03-03 10:02'), ('PIR-2026-00440', 1, '2026-03-04 07:55')"
        " on conflict do nothing"));
    auto* f = CreateForm<Tfrm_QELT_Igeny_Lista>(nullptr);
    // The id passed is the third of the inserted requisitions, so it has to stay in the list
    // above.
    f->Megnyitas(QStringLiteral("PIR-2026-00431"));
    // Written after Megnyitas so that opening the form cannot overwrite it.
    f->m_status->SetText(QStringLiteral("Rendben."));
    return f;
}

// Two loads of the outside stock file, the newer one shown.
QWidget* DzumKeszlet()
{
    // Two loads are told apart by fajl_datum alone, as the file name is the same. The paper
    // MNY-130-70100 is in both, with 12500 and then 11800, so the quantity shows which load is on
    // screen; the newer one has three rows. The guard tests the whole table: if it holds any row
    // at all, none of these four is added.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into pelmos_dzum_if_papirkeszlet (fajlnev, fajl_datum, raktar_kod, raktar_nev, papir_kod, papir_nev,"
        " akt_szabad_keszlet) select * from (values"
        " ('papirkeszlet.csv', timestamp '2026-03-01 06:00', 'R01', 'Központi raktár', 'MNY-130-70100',"
        " 'Műnyomó matt 130 g 70x100', 12500::float8),"
        " ('papirkeszlet.csv', timestamp '2026-03-02 06:00', 'R01', 'Központi raktár', 'MNY-130-70100',"
        " 'Műnyomó matt 130 g 70x100', 11800::float8),"
        " ('papirkeszlet.csv', timestamp '2026-03-02 06:00', 'R01', 'Központi raktár', 'OFS-080-61086',"
        " 'Ofszet 80 g 61x86', 40250::float8),"
        " ('papirkeszlet.csv', timestamp '2026-03-02 06:00', 'R02', 'Bérraktár Gyál', 'KRT-300-70100',"
        " 'Karton GC1 300 g 70x100', 2200::float8)) v"
        " where not exists (select 1 from pelmos_dzum_if_papirkeszlet)"));
    auto* f = CreateForm<Tfrm_DzumPapirKeszlet>(nullptr);
    f->Elokeszites();
    return f;
}

// An imported job bag of installation 238 with three order changes, the
// newest a quantity change not yet accepted.
QWidget* VJBPanel()
{
    // Job and orders meet on three values: solutionid 4711, linenum 2, and the order's lot, which
    // equals the job's rendszam. Each change shows against the row before it: the date moves from
    // 2026-03-02 to 2026-03-09 with duedatechanged 'Y', then the quantity rises from 5000 to 6500
    // with quantitychanged 'Y'. The last row has tervixprocessed 'N' and no incident text, which
    // makes it the open one.
    GlobalPgConnection->ExecSQL(QStringLiteral(
        "insert into taska (szam, taskaszam, cim, rendszam, solutionid, linenum, importalt, code, version, familycode,"
        " family, nyelv, csomagolas, vevoiszam, cust_po, cikkszam) values (99238, '2380417', 'Használati útmutató',"
        " 'RD-55012', 4711, 2, true, 'UM-4431', '03', 'UM', 'User manuals', 'HU', 'fóliázva', 'VR-2291', 'PO-88120',"
        " 'CI-4431-03') on conflict do nothing;"
        "insert into ms_orders (solutionid, lot, linenum, description, orderstatus, quantity, quantitychanged, duedate,"
        " duedatechanged, tervixprocessed, incidens_taskak, incidens_naplo) select 4711, 'RD-55012', 2, d, s, q, qc,"
        " dd::timestamp, dc, p, t, n from (values ('Initial order', 'SENT', 5000, 'N', '2026-03-02', 'N', 'Y', '[2380417]',"
        " 'Kézzel feldolgozva. [2026.02.20. 09:12:40 - Kiss Anna]'), ('Due date moved', 'SENT', 5000, 'N', '2026-03-09',"
        " 'Y', 'Y', '[2380417]', 'Új dátum: 2026.03.09. [2026.02.24. 14:03:11 - Kiss Anna]'), ('Quantity raised',"
        " 'SENT', 6500, 'Y', '2026-03-09', 'N', 'N', null, null)) v(d, s, q, qc, dd, dc, p, t, n)"
        " where not exists (select 1 from ms_orders where lot = 'RD-55012')"));
    auto* f = CreateForm<TVJBTaskaForm>(nullptr);
    auto* t = CreateTervixQuery(f, QStringLiteral("select * from taska where szam = 99238"));
    // No munka rows are inserted for this job here, so the query may be empty. It is opened all
    // the same, since SetTaskaAdatok takes both datasets.
    auto* m = CreateTervixQuery(f, QStringLiteral("select * from munka where taska = 99238"));
    t->Open();
    m->Open();
    // The order matters: both queries are open before the form receives them, and Betoltes comes
    // only when the form has its data.
    f->SetTaskaAdatok(t, m);
    f->Betoltes();
    return f;
}

// The label of a package of the usage form's item, previewed on a stored
// label printer.
void NavCimkeElonezet()
{
    // The same key is used to store the print target and to remove it at the end, and it comes
    // from the constant of the label code, so the entry is the one meant for this label.
    const QString kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(kulcs, {QStringLiteral("Címkenyomtató"), 0, 0, QString()});
    // Opens the bracket that Finalization closes below; the label is printed between the two.
    TervixQRPrevForm::Initialization();
    // Quantities arrive as finished text with a space for thousands and a decimal comma, so no
    // number formatting is needed for them here. Barcode, item number and name repeat those of
    // item P-100.
    NavCimke::JQHCimkenyomtatas(QStringLiteral("P-100;B1"), QStringLiteral("MNY130-70100"),
                                QStringLiteral("Műnyomó 130g 70x100"), QStringLiteral("1 200,00"),
                                QStringLiteral("840,00"), QStringLiteral("IV"), QStringLiteral("700x1000"), true);
    TervixQRPrevForm::Finalization();
    // Removes the made-up label printer, so the stored print targets do not keep it after the
    // preview.
    frmNyomtasiCelValasztasa::EgyediTalcaInfoTorles(kulcs);
}

}  // namespace

// Ties each form class to its window title and to the function that builds it. The makers are
// either the functions above or short lambdas, and the inserts sit inside them, so building the
// list touches no data. The NM lambdas each call NMAdatok themselves and so do not depend on which
// window is made first.
QList<TGalleryWindow> InterfacesWindows()
{
    return {
        Daily(GALLERY_MADE(TfrmKZW_Cikk_Lista, "KZW Cikk (QCTEST)", CikkLista)),
        GALLERY_MADE(TVQNXCikkszamFeladasForm, "Cikkszám feladás", CikkszamFeladas),
        GALLERY_MADE(Tfrm_NMTetelAllapotokLekerese, "NM tételek állapota", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMTetelAllapotokLekerese>(nullptr);
            // Prepare takes no arguments here, so the kind and the number of the item must be in
            // the fields before it is called. The number is the paid invoice from NMAdatok.
            f->FTipus = NMTetelAllapotok::ttSzamla;
            f->FTetelKod = QStringLiteral("26/9920");
            f->Prepare();
            // The cast sets the lambda's deduced return type to QWidget*, the same as that of the
            // named makers, instead of a pointer to the form class.
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NMPartnerKiegy, "Partner NM kiegyenlítések", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMPartnerKiegy>(nullptr);
            // Passes 0 and not the sample partner's 99920. The handler called next stands in for
            // the button press.
            f->Prepare(0);
            f->b_eloreClick();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NMPartnerStat, "Cég tartozás / állapot", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_NMPartnerStat>(nullptr);
            // The partner code and the name are set one by one, both before Frissites runs. They
            // must describe the same partner, as nothing here looks the name up.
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
            // The insert in NMAdatok does not set _kod, so its value is not known in advance and
            // is looked up by the fixed szamla_fej_id. A variant left unset would become 0 in
            // toInt.
            TervixQuery::GetSQLValue(QStringLiteral("select _kod from nm_szamla_fej where szamla_fej_id = 99920"), QString(), kod);
            f->Prepare(kod.toInt());
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_SzamlaMegtekintes, "Számla megtekintése", [] {
            NMAdatok();
            auto* f = CreateForm<Tfrm_SzamlaMegtekintes>(nullptr);
            // This form is opened by the invoice number in szamfo, while the one above takes the
            // _kod of nm_szamla_fej.
            f->Prepare(QStringLiteral("26/9920"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjJutalekForm, "Jutalék", [] {
            NMAdatok();
            auto* f = CreateForm<TUjJutalekForm>(nullptr);
            // NMAdatok makes sure that the partner has a parjog row, with a rate of 2.5. The query
            // is opened first and then bound to the form through its data source.
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from parjog where partner = 99920"));
            q->Open();
            f->Source->SetDataSet(q);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TAnyacegForm, "Anyacég", [] {
            NMAdatok();
            // NMAdatok has to run first, because an update of a missing partner 99920 would change
            // nothing and raise no error. The parent company 99921 is inserted before the update
            // points anyaceg at it.
            GlobalPgConnection->ExecSQL(QStringLiteral(
                "insert into partner (code, company) values (99921, 'Plakát Holding Zrt.') on conflict do nothing;"
                "update partner set kiszallitunk = true, anyaceg = 99921 where code = 99920"));
            auto* f = CreateForm<TAnyacegForm>(nullptr);
            f->Megnyitas(99920);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_KVexSAP_Cikktorzs, "SAP cikktörzs", SAPCikktorzs),
        GALLERY_MADE(Tfrm_KVS_SOAP_Naplok, "SAP interfész napló", SAPNaplo),
        GALLERY_MADE(Tfrm_KVDodezOpciok, "Dodez opciók", DodezOpciok),
        GALLERY_MADE(Tfrm_KVDodezCikkszamValaszto, "Dodez cikkszám választás", DodezCikkszamValaszto),
        GALLERY_MADE(TfrmNAVItem, "NAV Cikktörzs", NavCikktorzs),
        Daily(GALLERY_MADE(TVJBTaskaForm, "Termék adatok", VJBPanel)),
        Daily(GALLERY_MADE(Tfrm_DzumPapirKeszlet, "Dzúm interfész - papír készlet", DzumKeszlet)),
        Daily(GALLERY_MADE(Tfrm_QELT_Igeny_Lista, "QELT igény lista", QELTIgenyek)),
        GALLERY_MADE(TLSSpecForm, "Specifikáció", VJBSpecifikacio),
        GALLERY_MADE(TStatusLogForm, "Státus log", VJBStatusLog),
        GALLERY_MADE(TfrmTervixNavisionInterface, "Tervix JQNAV Interface (WS_27)", NavFolyamat),
        GALLERY_MADE(TfrmNavGyartaskoziFelhasznalas, "Gyártásközi felhasználás rögzítése", NavGyartaskozi),
        Named(GALLERY_SHOWN(Tfrm_NyomtatasiKep, "Előnézet: Anyagfelhasználás címke", NavCimkeElonezet, false),
              "Tfrm_NyomtatasiKep_NavCimke"),
        GALLERY_MADE(Tfrm_Kamsa_Cikkek, "KAMSADOR cikkek listája", [] {
            // The codes are inserted before the form is created and opened, and a second run
            // leaves existing ones alone.
            GlobalPgConnection->ExecSQL(QStringLiteral(
                "insert into kamsa_cikkszamok (cikkszam) values ('KD-1001'), ('KD-1002'), ('KD-2040') on conflict do nothing"));
            auto* f = CreateForm<Tfrm_Kamsa_Cikkek>(nullptr);
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
    };
}
