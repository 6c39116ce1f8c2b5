#include "stock/items/register/hist.h"

#include "base/kxdstools.h"
#include "communication/attachments/fajlok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "platform/grid/cxgrid.h"
#include "stock/documents/dmvirel.h"
#include "stock/documents/frmelszamoloarnyitoelkeszitese.h"
#include "stock/documents/rbizonylat.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/items/valuation/dodezertektipusok.h"
#include "stock/items/valuation/frmkezdoertekek.h"
#include "stock/items/register/histprofil.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/valuation/kezdoertekek.h"
#include "ui/frmelemzogrid.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

bool Dodez() { return TNyomdaProfil::Aktualis().Csalad251(); }

// Plain text of an HTML remark of the order.
QString SimaSzoveg(const QString& Html)
{
    QTextDocument d;
    d.setHtml(Html);
    return d.toPlainText();
}

}  // namespace

namespace Hist {

QString Tortenet_SQL(const QString& MozgasTabla)
{
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const bool dodez = Dodez();
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    QStringList s;
    s << L("select bizfo.kod bizfo_kod, bizfo.partner, bizfo.mozgas, bizfo.datum, bizfo.megjegyzes, bizfo.ktghely, "
           "mozgas.beszerzes, ktghely.nev as ktghely_nev, bizfo.bfo_tipus, taskapartner.company as taska_partnere, ");
    if (TervixCommonTools::IsAtlagarasKeszletSzukitett())
        s << Halmozo::ReszstornoOszlopokSQL();
    QString tipusNev;
    TervixBizonylatGenerator::Bizonylat_Tipus_Nev_SQL(L("bizfo"), tipusNev);
    s << tipusNev + L(", ");
    if (tekercses)
        s << L("rsbizfo.szam as rsbizfo_szam, (select string_agg(rs.szam, ', ' order by rs.kod) from bizfo rs "
               "where rs.bfo_reszstornozott_bizfo_kod = bizfo.kod) as rshivbiz_szamok, ");
    s << L("bizfo2.szam as bfo_hiv_szam, bizfo.szamla, bizfo.szam, bizfo.szallito, bizfo.taska, bizal.mennyiseg, "
           "bizal.ertek, bizal.*, ");
    if (dodez)
        s << L("mt.dodez_keszletmod, bizfo.rogzitve, ");
    s << L("bizal.ertek * bizal.mennyiseg as Biz_tetel_ertek, ");
    if (TervixQuery::FieldExists(L("bizfo"), L("letrehozva")))
        s << L("bizfo.letrehozva, ");
    if (alabontasos)
        s << L("bizfo.mod_usernev, ");
    s << (tekercses ? L("taska2.taskaszam as eredeti_taskaszam, ")
                    : L("cast(null as varchar(30)) as eredeti_taskaszam, "));
    s << L("(mozgas.keszletmod * bizal.mennyiseg) as mennyiseg_irannyal, partner.company as partnernev, "
           "mozgas.nev as mozgasnev, cast(mozgas.keszletmod as integer) as keszletmod, taska.taskaszam, "
           "taska.cim as taskacim ");
    s << L("from bizal inner join bizfo on bizfo.kod = bizal.kod "
           "left join partner on partner.code = bizfo.partner "
           "left join taska on taska.szam = bizfo.taska "
           "left join cikk on bizal.cikk = cikk.kod "
           "left join mozgas on mozgas.kod = bizfo.mozgas "
           "left join ktghely on ktghely.kod = bizfo.ktghely "
           "left join bizfo bizfo2 on bizfo2.kod = bizfo.bfo_hivatkozott_bizfo_kod "
           "left join partner taskapartner on taska.partner = taskapartner.code ");
    if (tekercses)
        s << L("left join taska taska2 on taska2.szam = bizfo.eredeti_taska_kod "
               "left join bizfo rsbizfo on bizfo.bfo_reszstornozott_bizfo_kod = rsbizfo.kod ");
    // The table name comes from the posting-rule unit, never from outside.
    if (dodez)
        s << L("left join ") + MozgasTabla
                 + L(" mt on mt.cikkcsoport = cast(nullif(substr(cikk.cikkszam, 1, 2), '') as integer) "
                     "and mt.mozgas_kod = bizfo.mozgas ");
    s << L("where bizal.cikk = :kod ");
    if (dodez)
        s << L("order by bizfo.datum asc, mt.dodez_keszletmod desc, bizfo.szam asc, bizal.id asc");
    else
        s << Halmozo::Halmozasi_Sorrend_Order_By(false, true);
    return s.join(QString());
}

QString Rendeles_Uzenet(TDataSet* R)
{
    auto S = [R](const char* m) { return R->FieldByName(L(m))->AsString(); };
    QString t = L("Rendelés száma: ") + S("kod") + L("\r") + L("Elküldve: ") + S("kelt") + L("\r")
                + L("Rendelt mennyiség: ") + S("rendeltmennyiseg") + L(" ") + S("me") + L("\r") + L("Rendelt ár: ")
                + S("rendeltar") + L(" ") + S("ft") + L("/") + S("ftme");
    if (R->FieldByName(L("arfolyam"))->AsFloat() != 1)
        t += L("\rÁrfolyam: ") + S("arfolyam") + L(" Ft/") + S("ft");
    t += L("\r\r") + L("Belső: ") + S("megjegyzes2") + L("\r") + L("Megjegyzés: ") + SimaSzoveg(S("megjegyzes"))
         + L("\r") + SimaSzoveg(S("memo"));
    return t.trimmed();
}

void Cikk_Tortenet_Megnyitas(int CikkKod, int BizalID)
{
    if (CikkKod < 0)
        return;
    std::unique_ptr<THistForm> f(CreateForm<THistForm>(nullptr));
    f->FCikk_Kod = CikkKod;
    f->FCikk->ParamByName(L("kod"))->SetAsInteger(CikkKod);
    f->FCikk->Open();
    if (f->FCikk->IsEmpty())
        throw Exception(Format(L("Az adott cikket (kód: %d) nem találom!"), {CikkKod}));
    f->SetUgras_Erre_A_Bizalra(BizalID);
    f->ShowModal();
}

}  // namespace Hist

THistForm::THistForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    FCikk = CreateTervixQuery(this, L("select * from cikk where kod=:kod"), true, L("kod"));
    FCikk->setObjectName(L("FCikk"));
    dsCikk = new TDataSource(this);
    dsCikk->setObjectName(L("dsCikk"));
    Hist = CreateTervixQuery(this, QString());
    Hist->setObjectName(L("Hist"));
    dsHist = new TDataSource(this);
    dsHist->setObjectName(L("dsHist"));
    dsHist->SetDataSet(Hist);
    Szamla = CreateTervixQuery(this, L("select szam, kod from bszamfo where szamlaszam=:szamla"));
    rendeles = CreateTervixQuery(this, L("select rendfo.*, rendal.* from rendal left outer join rendfo on "
                                         "rendfo.kod=rendal.kod where rendal.pkod=:kod"));
    q_terhel_naplo = CreateTervixQuery(this, L("select kod from terhel_naplo where kod in ( select terhel_naplo_kod "
                                               "from vagolap_altetel where bizal_id = :id )"));

    setupUi(this);
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edCikkszam, edNev, edX, edY, edSuly, edRaktar, edMe,
                                                                   mMegjegyzes})
        e->SetReadOnly(true);

    pmEgyebFunkciok = new QMenu(this);
    men_csomag_alabontas = pmEgyebFunkciok->addAction(L("Bizonylat tétel alábontás (csomagok)"));
    men_vagolap = pmEgyebFunkciok->addAction(L("Vágólap"));
    men_biz_datum_modositas = pmEgyebFunkciok->addAction(L("Bizonylat dátum módosítása"));
    men_biz_napon_beluli_sorrend = pmEgyebFunkciok->addAction(L("Bizonylat napon belüli sorrend állítása"));
    men_biz_partner_mod = pmEgyebFunkciok->addAction(L("Bizonylat partner módosítása"));
    men_ktghely = pmEgyebFunkciok->addAction(L("Költséghely módosítása"));
    men_megsem = pmEgyebFunkciok->addAction(L("Mégsem"));
    btnEgyebFunkciok->setMenu(pmEgyebFunkciok);
    pmBevetStorno = new QMenu(this);
    men_bev_biz_teljes_storno = pmBevetStorno->addAction(L("Bevét bizonylat teljes stornózása"));
    men_biz_reszleges_storno = pmBevetStorno->addAction(L("Bizonylat részleges stornózása"));
    men_bevet_megsem = pmBevetStorno->addAction(L("Mégsem"));
    btnBevetStorno->setMenu(pmBevetStorno);
    pmGrid = new QMenu(this);
    Halmozotttlagrkezdrtk1 = pmGrid->addAction(L("Halmozott átlagár kezdőérték"));
    Aktuliselszmolr1 = pmGrid->addAction(L("Aktuális elszámoló ár"));
    men_biz_ertek_mutatasa = pmGrid->addAction(L("Bizonylat értékek mutatása"));
    men_biz_ertek_mutatasa->setCheckable(true);

    // Every handler's error is shown, the window stays.
    auto kot = [this](auto* Forras, auto Jel, void (THistForm::*Kezelo)()) {
        connect(Forras, Jel, this, [this, Kezelo] {
            try {
                (this->*Kezelo)();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                TervixErrorMessage(e.Message());
            }
        });
    };
    kot(BitBtn1, &QPushButton::clicked, &THistForm::BitBtn1Click);
    kot(szamlabtn, &QPushButton::clicked, &THistForm::szamlabtnClick);
    kot(BitBtn3, &QPushButton::clicked, &THistForm::BitBtn3Click);
    kot(cxButton1, &QPushButton::clicked, &THistForm::cxButton1Click);
    kot(ErtModBtn, &QPushButton::clicked, &THistForm::ErtModBtnClick);
    kot(b_ujrahalmoz, &QPushButton::clicked, &THistForm::b_ujrahalmozClick);
    kot(b_kezdoparameter, &QPushButton::clicked, &THistForm::b_kezdoparameterClick);
    kot(btnFajlok, &QPushButton::clicked, &THistForm::btnFajlokClick);
    kot(b_szurestaskara, &QPushButton::clicked, &THistForm::b_szurestaskaraClick);
    kot(cb_szurestaskara, &QCheckBox::toggled, &THistForm::b_szurestaskaraClick);
    kot(b_szurestaskara_torles, &QPushButton::clicked, &THistForm::b_szurestaskara_torlesClick);
    kot(BitBtn2, &QPushButton::clicked, &THistForm::BitBtn2Click);
    kot(Halmozotttlagrkezdrtk1, &QAction::triggered, &THistForm::Halmozotttlagrkezdrtk1Click);
    kot(Aktuliselszmolr1, &QAction::triggered, &THistForm::Aktuliselszmolr1Click);
    kot(men_biz_ertek_mutatasa, &QAction::triggered, &THistForm::men_biz_ertek_mutatasaClick);
    kot(men_biz_datum_modositas, &QAction::triggered, &THistForm::men_biz_datum_modositasClick);
    kot(men_biz_napon_beluli_sorrend, &QAction::triggered, &THistForm::men_biz_napon_beluli_sorrendClick);
    kot(men_biz_partner_mod, &QAction::triggered, &THistForm::men_biz_partner_modClick);
    kot(men_ktghely, &QAction::triggered, &THistForm::men_ktghelyClick);
    kot(men_bev_biz_teljes_storno, &QAction::triggered, &THistForm::men_bev_biz_teljes_stornoClick);
    kot(men_biz_reszleges_storno, &QAction::triggered, &THistForm::men_biz_reszleges_stornoClick);
    kot(men_csomag_alabontas, &QAction::triggered, &THistForm::men_csomag_alabontasClick);
    kot(men_vagolap, &QAction::triggered, &THistForm::men_vagolapClick);
    TervixTaskaBtn1->onGetTaskaszam = [this] { return TervixTaskaBtn1GetTaskaszam(); };
    dsHist->OnDataChange = [this](TDataSource*, TField*) { HistSourceDataChange(); };
    FormCreate();
}

THistForm::~THistForm() = default;

void THistForm::FormCreate()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool dodez = p.Csalad251();
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    if (dodez)
        DodezErtekTipusok::DodezKonyvelesiSzabalyTabla(FMozgas_Tabla);
    Hist->SetSQLText(Hist::Tortenet_SQL(FMozgas_Tabla));
    Hist->BeforeOpen = [this](TDataSet*) { Hist->ParamByName(L("kod"))->SetAsInteger(FCikk_Kod); };
    Hist->AddAllFields();
    const bool letrehozva = Hist->FindField(L("letrehozva")) != nullptr;
    // The calculated fields.
    Hist->AddCalcField(L("jel"), DefaultFieldClass(ftString), 2);
    Hist->AddCalcField(L("total"), DefaultFieldClass(ftFloat), 0);
    Hist->AddCalcField(L("kg"), DefaultFieldClass(ftFloat), 0);
    Hist->AddCalcField(L("kgar"), DefaultFieldClass(ftFloat), 0);
    if (!dodez)
        Hist->AddCalcField(L("rogzitve"), DefaultFieldClass(ftDateTime), 0)->SetVisible(false);
    else {
        Hist->AddCalcField(L("dodez_keszletmod_c"), DefaultFieldClass(ftString), 3);
        Hist->AddCalcField(L("c_szin"), DefaultFieldClass(ftInteger), 0);
    }
    Hist->OnCalcFields = [this](TDataSet* d) { HistCalcFields(d); };
    Hist->AfterOpen = [this](TDataSet*) { HistAfterOpen(); };

    struct TOszlop {
        const char* Mezo;
        const char* Felirat;
        const char* Formatum;
    };
    const TOszlop oszlopok[] = {
        {"jel", "Jel", nullptr},
        {"SZAM", "Szám", nullptr},
        {"DATUM", "Dátum", "yyyy.mm.dd. hh:nn"},
        {"mozgasnev", "Mozgás", nullptr},
        {"PartnerNev", "Partner", nullptr},
        {"taskaszam", "Táskaszám", nullptr},
        {"taskacim", "Táska cím", nullptr},
        {"taska_partnere", "Táska partner", nullptr},
        {"MENNYISEG", "Mennyiség", "# ### ##0.00#"},
        {"ERTEK", "E.ár", "# ###.##"},
        {"Biz_tetel_ertek", "Biz. tétel érték", ",0.00"},
        {"hmennyiseg", "Záró mennyiség", "# ### ##0.00#"},
        {"hertek", "Halmozott e.ár", nullptr},
        {"hnegamennyiseg", "Halm. menny. negatívra fut", nullptr},
        {"total", "Érték", "# ### ##0"},
        {"kg", "2. Mennyiség", "# ###"},
        {"kgar", "2. E.ár ", "# ##0.##"},
        {"ktghely_nev", "Költséghely", nullptr},
        {"szamla", "Számla", nullptr},
        {"szallito", "Szállító", nullptr},
        {"beszerzes", "Beszerzés", nullptr},
        {"bfo_tipus_nev", "Bizonylat típus", nullptr},
        {"bfo_hiv_szam", "Hivatkozás", nullptr},
        {"rsbizfo_szam", "R. stornózott bizonylat", nullptr},
        {"rshivbiz_szamok", "R. stornó bizonylatok", nullptr},
        {"eredeti_taskaszam", "Eredeti táskaszám", nullptr},
        {"mod_usernev", "Felh. / Dolg. név", nullptr},
        {"letrehozva", "Létrehozva", "yyyy.mm.dd. hh:nn"},
        {"rogzitve", "Rögzítve", "yyyy.mm.dd. hh:nn"},
        {"id", "ID", nullptr},
    };
    TGridColumns tabla;
    for (const TOszlop& o : oszlopok) {
        TField* f = Hist->FindField(L(o.Mezo));
        if (!f)
            continue;
        f->SetDisplayLabel(L(o.Felirat));
        if (o.Formatum)
            kxdstools::SetDisplayFormatProp(f, L(o.Formatum));
        tabla.push_back({f->FieldName(), L(o.Felirat), L("col_") + f->FieldName().toLower(), 0, true, true});
    }
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), dsHist, tabla, {.KeyFieldNames = L("id")});
    auto oszlop = [this](const char* mezo) {
        return cxGrid1DBTableView1->GetColumnByFieldName(L(mezo));
    };
    if (TcxGridDBColumn* c = oszlop("id"))
        c->SetVisible(false);
    if (TcxGridDBColumn* c = oszlop("rogzitve"))
        c->SetVisible(dodez);
    if (TcxGridDBColumn* c = oszlop("letrehozva"))
        c->SetVisible(letrehozva);
    if (TcxGridDBColumn* c = oszlop("mod_usernev"))
        c->SetVisible(alabontasos);
    // Purchase rows in yellow.
    auto* sarga = new TcxStyle(this);
    sarga->setObjectName(L("styleSarga"));
    if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(L("styleSarga"))) {
        sarga->Color = s->Color;
        sarga->TextColor = s->TextColor;
    }
    cxGrid1DBTableView1->OnGetContentStyle = [sarga](TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                     TcxGridDBColumn*, TcxStyle*& s) {
        const int rec = r.RecordIndex();
        if (rec < 0)
            return;
        const QVariant b = v->DataController()->Values(rec, L("beszerzes"));
        if (b.isValid() && b.toBool())
            s = sarga;
    };
    ElemzoGrid1->SetGridNev(L("HIST_GRID"));
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    resize(1024, 635);

    // Installation variants.
    if (tekercses) {
        men_bev_biz_teljes_storno->setVisible(TervixJogok::VanJogosultsag(5));
        men_biz_reszleges_storno->setVisible(TervixJogok::VanJogosultsag(5));
        btnBevetStorno->setVisible(men_bev_biz_teljes_storno->isVisible() || men_biz_reszleges_storno->isVisible());
        men_ktghely->setVisible(true);
        men_ktghely->setEnabled(TervixJogok::VanJogosultsag(83));
        for (const char* m : {"ERTEK", "hertek", "total", "kgar"}) {
            TcxGridDBColumn* c = oszlop(m);
            TervixKeszletRutinok::Ar_Oszlop_Elrejtes(c, false);
        }
    } else {
        btnBevetStorno->setVisible(false);
        men_ktghely->setVisible(false);
        for (const char* m : {"rsbizfo_szam", "rshivbiz_szamok", "bfo_tipus_nev", "bfo_hiv_szam", "eredeti_taskaszam"})
            if (TcxGridDBColumn* c = oszlop(m))
                cxGrid1DBTableView1->DeleteColumn(c);
    }
    men_csomag_alabontas->setVisible(alabontasos);
    btnEgyebFunkciok->setVisible(alabontasos || !dodez);
    const bool halmozott = HistProfil::HalmozottOszlopok();
    for (const char* m : {"hmennyiseg", "hertek"})
        if (TcxGridDBColumn* c = oszlop(m))
            c->SetVisible(halmozott);
    if (TcxGridDBColumn* c = oszlop("total"))
        c->SetVisible(TervixCommonTools::IsAtlagarasKeszlet());
    if (dodez) {
        TGridColumns dodezOszlopok;
        for (const TOszlop& o : {TOszlop{"h_hasznalt_mennyiseg", "F. mennyiség", nullptr},
                                 TOszlop{"elszamolo_ar", "Elsz. ár", nullptr},
                                 TOszlop{"dodez_keszletmod_c", "L. irány", nullptr},
                                 TOszlop{"dodez_elszamolando_osszar", "Dodez összár", nullptr},
                                 TOszlop{"tetelhiba", "Tétel hiba", nullptr}}) {
            if (!Hist->FindField(L(o.Mezo)))
                continue;
            dodezOszlopok.push_back({L(o.Mezo), L(o.Felirat), {}, 0, true, true});
        }
        AddGridColumns(cxGrid1DBTableView1, dodezOszlopok, L("col_"));
        if (TcxGridDBColumn* c = oszlop("dodez_elszamolando_osszar"))
            c->SetWidth(102);
        if (TcxGridDBColumn* c = oszlop("tetelhiba"))
            c->SetWidth(128);
        cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cxGrid1, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { pmGrid->popup(cxGrid1->mapToGlobal(p)); });
    }
    ErtModBtn->setVisible(!dodez);
    ErtModBtn->setEnabled(TervixJogok::VanJogosultsag(83));
    b_ujrahalmoz->setVisible(alabontasos && p.Csalad1());
    b_ujrahalmoz->setEnabled(TervixJogok::VanJogosultsag(83));
    b_kezdoparameter->setVisible(false);
    MenuJogok();
}

void THistForm::MenuJogok()
{
    men_biz_datum_modositas->setVisible(HistProfil::DatumModositas()
                                        && (TervixJogok::VanJogosultsag(2) || TervixJogok::VanJogosultsag(1875)));
    men_biz_napon_beluli_sorrend->setVisible(men_biz_datum_modositas->isVisible()
                                             && TervixCommonTools::IsAtlagarasKeszletSzukitett());
    men_biz_partner_mod->setVisible(HistProfil::PartnerModositas() && TervixJogok::VanJogosultsag(1874));
    bool vagolap = false;
    if (TervixCommonTools::IsAlabontasosNyomda())
        vagolap = TervixCommonTools::KAdmParam.felhasznal > 0 && TervixQuery::TableExists(L("terhel_naplo"));
    else
        vagolap = TervixQuery::FieldExists(L("bizal"), L("terhel_kod"));
    men_vagolap->setVisible(vagolap);
}

void THistForm::DoShow()
{
    TTervixDevExForm::DoShow();
    SetCaption(L("Bizonylatok"));
    edCikkszam->SetEditValue(FCikk->FieldByName(L("cikkszam"))->AsString());
    edNev->SetEditValue(FCikk->FieldByName(L("nev"))->AsString());
    FValto = FCikk->FieldByName(L("valto"))->AsFloat();
    // the stock as a quantity, unless the opener's field has its own format
    if (auto* raktar = qobject_cast<TNumericField*>(FCikk->FindField(L("raktar"))); raktar && raktar->DisplayFormat().isEmpty())
        raktar->SetDisplayFormat(L(",0.####"));
    dsCikk->SetDataSet(FCikk);
    Hist->SetFiltered(false);
    Hist->SetFilter(QString());
    Hist->Close();
    Hist->Open();
    Hist->Last();
    if (FUgras_Erre_A_Bizalra > 0 && !Hist->Locate(L("id"), FUgras_Erre_A_Bizalra))
        TervixShowMessage(L("Nem találom az adott bizonylat tételt!"));
    BitBtn1->setEnabled(!Hist->IsEmpty());
    if (Dodez()) {
        const int tipus = FCikk->FieldByName(L("dodez_ertek_tipus"))->AsInteger();
        for (const char* m : {"hmennyiseg", "hertek", "h_hasznalt_mennyiseg"})
            if (TcxGridDBColumn* c = cxGrid1DBTableView1->GetColumnByFieldName(L(m)))
                c->SetVisible(tipus == 30);
        if (TcxGridDBColumn* c = cxGrid1DBTableView1->GetColumnByFieldName(L("elszamolo_ar")))
            c->SetVisible(tipus == 10);
        b_kezdoparameter->setVisible(tipus == 10 || tipus == 30);
    }
    HistSourceDataChange();
}

void THistForm::DoClose(TCloseAction& Action)
{
    FUgras_Erre_A_Bizalra = 0;
    dsCikk->SetDataSet(nullptr);
    Hist->Close();
    TTervixDevExForm::DoClose(Action);
}

void THistForm::HistAfterOpen()
{
    if (auto* b = qobject_cast<TBooleanField*>(Hist->FindField(L("beszerzes"))))
        b->SetDisplayValues(L("igen;"));
    if (!Dodez())
        return;
    for (const char* m : {"mennyiseg", "hmennyiseg", "hertek", "elszamolo_ar", "ertek"})
        if (auto* n = qobject_cast<TNumericField*>(Hist->FindField(L(m))))
            n->SetDisplayFormat(QString());
    if (auto* n = qobject_cast<TNumericField*>(Hist->FindField(L("dodez_elszamolando_osszar"))))
        n->SetDisplayFormat(L(",##0.0000"));
    FBizErtekMutatas = false;
    men_biz_ertek_mutatasa->setChecked(false);
    // The unit price shows on purchase rows only until the item is ticked;
    // the raw value stays for editing.
    if (TField* e = Hist->FindField(L("ertek")))
        e->OnGetText = [this](TField* f, QString& text, bool display) {
            TDataSet* d = f->DataSet();
            if (display && !FBizErtekMutatas && !d->FieldByName(L("beszerzes"))->AsBoolean())
                text.clear();
            else
                text = display ? FormatFloat(L("# ###.##"), f->AsFloat()) : f->AsString();
        };
    if (TField* r = Hist->FindField(L("rogzitve"))) {
        auto* virel = new Tdm_Virel(this);
        r->OnGetText = [virel](TField* f, QString& text, bool display) {
            virel->BizonylatRogzitveMezoGetText(f, text, display);
        };
    }
}

void THistForm::HistCalcFields(TDataSet* d)
{
    const int km = d->FieldByName(L("keszletmod"))->AsInteger();
    d->FieldByName(L("jel"))->SetAsString(km == -1 ? L("Ki") : km == 1 ? L("Be") : QString());
    d->FieldByName(L("total"))->SetAsFloat(d->FieldByName(L("hmennyiseg"))->AsFloat()
                                           * d->FieldByName(L("hertek"))->AsFloat());
    d->FieldByName(L("kg"))->SetAsFloat(d->FieldByName(L("mennyiseg"))->AsFloat() * FValto);
    if (FValto != 0)
        d->FieldByName(L("kgar"))->SetAsFloat(d->FieldByName(L("ertek"))->AsFloat() / FValto);
    if (Dodez()) {
        const int dk = d->FieldByName(L("dodez_keszletmod"))->AsInteger();
        d->FieldByName(L("dodez_keszletmod_c"))->SetAsString(dk == -1 ? L("[-]") : dk == 1 ? L("[+]") : QString());
        TField* h = d->FindField(L("tetelhiba"));
        d->FieldByName(L("c_szin"))->SetAsInteger(h && !h->AsString().isEmpty() ? 1 : 0);
    }
}

bool THistForm::VanSor() const { return Hist->Active() && !Hist->IsEmpty(); }
int THistForm::AktBizfo() const { return VanSor() ? Hist->FieldByName(L("bizfo_kod"))->AsInteger() : 0; }
int THistForm::AktBizal() const { return VanSor() ? Hist->FieldByName(L("id"))->AsInteger() : 0; }

void THistForm::HistSourceDataChange()
{
    szamlabtn->setEnabled(VanSor() && !Hist->FieldByName(L("szamla"))->AsString().trimmed().isEmpty());
    BitBtn1->setEnabled(VanSor());
    if (men_vagolap->isVisible())
        Vagolap_Engedelyezes();
}

void THistForm::Vagolap_Engedelyezes()
{
    men_vagolap->setEnabled(false);
    if (!VanSor())
        return;
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        if (Hist->FieldByName(L("mozgas"))->AsInteger() != TervixCommonTools::KAdmParam.felhasznal)
            return;
        q_terhel_naplo->Close();
        q_terhel_naplo->ParamByName(L("id"))->SetAsInteger(AktBizal());
        q_terhel_naplo->Open();
        men_vagolap->setEnabled(!q_terhel_naplo->IsEmpty());
        q_terhel_naplo->Close();
    } else if (TField* t = Hist->FindField(L("terhel_kod"))) {
        men_vagolap->setEnabled(t->AsInteger() > 0);
    }
}

void THistForm::FrissitesUgyanarra()
{
    int id = AktBizal(), kovetkezo = 0;
    if (VanSor()) {
        const TBookmark b = Hist->GetBookmark();
        Hist->Next();
        if (!Hist->Eof())
            kovetkezo = AktBizal();
        Hist->GotoBookmark(b);
    }
    Hist->Close();
    Hist->Open();
    if (id > 0 && Hist->Locate(L("id"), id))
        return;
    if (kovetkezo > 0 && Hist->Locate(L("id"), kovetkezo))
        return;
    Hist->Last();
}

void THistForm::BitBtn1Click()
{
    if (VanSor())
        RBizonylat::Keszlet_Bizonylat_Nyomtatas(AktBizfo(), false);
}

void THistForm::szamlabtnClick()
{
    if (!VanSor())
        return;
    Szamla->Close();
    Szamla->ParamByName(L("szamla"))->SetAsString(Hist->FieldByName(L("szamla"))->AsString());
    Szamla->Open();
    if (Szamla->IsEmpty()) {
        TervixShowMessage(L("Nincs a bizonylathoz számla!"));
        return;
    }
    Fajlok::FajlokMegjelenitese(L("BSZ"), Szamla->FieldByName(L("kod"))->AsInteger(),
                                Szamla->FieldByName(L("szam"))->AsString(), false);
}

void THistForm::BitBtn3Click()
{
    if (!VanSor() || Hist->FieldByName(L("rendeles"))->AsInteger() <= 0)
        return;
    rendeles->Close();
    rendeles->ParamByName(L("kod"))->SetAsInteger(Hist->FieldByName(L("rendeles"))->AsInteger());
    rendeles->Open();
    if (rendeles->IsEmpty())
        return;
    TervixShowMessage(Hist::Rendeles_Uzenet(rendeles));
}

void THistForm::cxButton1Click()
{
    if (!VanSor() || Hist->FieldByName(L("rendeles"))->AsInteger() <= 0)
        return;
    rendeles->Close();
    rendeles->ParamByName(L("kod"))->SetAsInteger(Hist->FieldByName(L("rendeles"))->AsInteger());
    rendeles->Open();
    if (rendeles->IsEmpty() || !PurchasingHooks.RendelesLevelMegjelenites)
        return;
    // rendfo.kod comes first in the select list.
    PurchasingHooks.RendelesLevelMegjelenites(rendeles->FieldByName(L("kod"))->AsInteger());
}

void THistForm::ErtModBtnClick()
{
    if (!VanSor() || Dodez())
        return;
    KezdoErtekek::Bizal_Ertek_Modositas(Hist->FieldByName(L("beszerzes"))->AsBoolean(), AktBizfo(), AktBizal(),
                                        L("id"), Hist, Hist->FieldByName(L("ertek"))->AsFloat(), FCikk_Kod,
                                        Hist->FieldByName(L("datum"))->AsDateTime());
}

void THistForm::b_ujrahalmozClick()
{
    if (!TNyomdaProfil::Aktualis().Csalad1())
        return;
    const int regi = TervixCommonTools::ScreenCursorLekeres();
    TervixCommonTools::ScreenCursorBeallitas(-11);
    {
        TRestoreGuard vissza([&] { TervixCommonTools::ScreenCursorBeallitas(regi); });
        Halmozo::Cikk_Ertek_Helyreallitas_Futtatas(FCikk_Kod, false, nullptr, Halmozo::UjrahalmozasKezdoDatum());
    }
    FrissitesUgyanarra();
}

void THistForm::b_kezdoparameterClick()
{
    if (!Dodez())
        return;
    const int tipus = FCikk->FieldByName(L("dodez_ertek_tipus"))->AsInteger();
    const QString cikkszam = FCikk->FieldByName(L("cikkszam"))->AsString();
    if (tipus == 10)
        frmElszamoloArNyitoElkeszitese::Elszamolo_Ar_Nyito(cikkszam, true);
    else if (tipus == 30)
        KezdoErtekek::HalmElsoErtekekMegnyitas(cikkszam, false);
}

int THistForm::TervixTaskaBtn1GetTaskaszam()
{
    if (!VanSor())
        return -1;
    const QString t = Hist->FieldByName(L("taskaszam"))->AsString();
    return t.trimmed().isEmpty() ? -1 : TervixCommonTools::TaskaszambolSzam(t);
}

void THistForm::btnFajlokClick()
{
    if (!VanSor())
        return;
    Fajlok::FajlokMegjelenitese(L("BIZ"), AktBizfo(), Hist->FieldByName(L("szam"))->AsString(),
                                !TervixJogok::VanJogosultsag(5));
}

void THistForm::b_szurestaskaraClick()
{
    if (!cb_szurestaskara->isChecked()) {
        Hist->SetFiltered(false);
        return;
    }
    const QString t = ed_szurestaskara->text().trimmed();
    TTervixTaskaData* taska = t.isEmpty() ? nullptr : TervixCommonTools::GetTaskaDataTaskaszammal(t);
    const int szam = taska ? taska->daSzam() : -1;
    Hist->SetFilter(L("taska = ") + QString::number(szam));
    Hist->SetFiltered(true);
    HistSourceDataChange();
}

void THistForm::b_szurestaskara_torlesClick()
{
    cb_szurestaskara->setChecked(false);
    b_szurestaskaraClick();
}

void THistForm::BitBtn2Click() { Close(); }

void THistForm::Halmozotttlagrkezdrtk1Click()
{
    if (FCikk->FieldByName(L("dodez_ertek_tipus"))->AsInteger() == 30)
        KezdoErtekek::HalmElsoErtekekMegnyitas(FCikk->FieldByName(L("cikkszam"))->AsString(), true);
    else
        TervixShowMessage(L("Nem átlagáras cikk!"));
}

void THistForm::Aktuliselszmolr1Click()
{
    if (FCikk->FieldByName(L("dodez_ertek_tipus"))->AsInteger() != 10) {
        TervixShowMessage(L("Nem elszámoló áras cikk!"));
        return;
    }
    TField* e = FCikk->FieldByName(L("elszamar"));
    TervixShowMessage(L("Az aktuális elszámoló ár: ")
                      + (e->IsNull() ? L("<nincs kitöltve>") : FormatFloat(L(",##0.00##"), e->AsFloat())));
}

void THistForm::men_biz_ertek_mutatasaClick()
{
    FBizErtekMutatas = men_biz_ertek_mutatasa->isChecked();
    cxGrid1DBTableView1->Invalidate();
}
