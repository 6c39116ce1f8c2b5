#include "stock/items/register/cikkek.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/feljegyzesek.h"
#include "customfields/dmegyenimezok.h"
#include "customfields/frmegyenimezok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "platform/gui/styles.h"
#include "platform/db/clientdataset.h"
#include "stock/documents/dmvirel.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/items/packages/partnerrendelesparam.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/register/cikkkarbantartas.h"
#include "stock/items/valuation/dodezertektipusok.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/framekep.h"
#include "ui/tervixcimkecombo.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/tervixdatasethistorylog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

// The last article of the run: kept when the register closes.
int UtolsoCikkKod = 0;
QPointer<TCikkekForm> Peldany;

void Naplo(const QString& s) { TervixNaplo::Naploz(s); }

QString AllapotLista()
{
    QStringList l;
    for (int a : TervixCikkData::Hasznalhato_Csomag_Allapotok)
        l << QString::number(a);
    return l.join(QLatin1Char(','));
}

// A fixed code list (kod, nev) for a lookup editor.
TClientDataSet* KodNevLista(QObject* Owner, std::initializer_list<std::pair<int, const char*>> Sorok)
{
    auto* d = new TClientDataSet(Owner);
    d->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    d->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    d->CreateDataSet();
    for (const auto& [kod, nev] : Sorok) {
        d->Append();
        d->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        d->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(nev));
        d->Post();
    }
    return d;
}

// Numbers in the shortest general form ("5", "0.5", "1000").
QString Szam(double x) { return QString::number(x, 'g', 15); }

}  // namespace

QString CikkSorStilus(const TCikkSorAllapot& s, TCikkOszlop Oszlop, bool Csoport325)
{
    const bool minimumAlatt = s.Keszlet < s.Minimum;
    const bool maradek = s.Maradek && s.Keszlet > 0;
    QString st;
    switch (Oszlop) {
    case TCikkOszlop::Cikkszam:
        if (s.Fsc)
            st = L("styleZold");
        break;
    case TCikkOszlop::Keszlet:
        if (maradek)
            st = L("styleSarga");
        if (s.Fsc)
            st = L("styleZold");
        if (Csoport325 && s.Belso)
            st = L("styleAqua");
        if (minimumAlatt)
            st = L("styleKisKitty");
        break;
    case TCikkOszlop::Egyeb:
        if (s.Fsc)
            st = L("styleZold");
        if (minimumAlatt)
            st = L("styleKisKitty");
        if (maradek)
            st = L("styleSarga");
        if (s.Vedett)
            st = L("styleLila");
        if (Csoport325 && s.Belso)
            st = L("styleAqua");
        if (!s.Aktiv)
            st = L("styleSzurke");
        break;
    }
    return st;
}

// ---------------------------------------------------------------------------- creation

TCikkekForm::TCikkekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Cikkcsoportok = CreateTervixQuery(this, QString());
    Cikkcsoportok->setObjectName(L("Cikkcsoportok"));
    dsCikkcsoportok = new TDataSource(this);
    dsCikkcsoportok->setObjectName(L("dsCikkcsoportok"));
    dsCikkcsoportok->SetDataSet(Cikkcsoportok);
    Cikkek = CreateTervixQuery(this, QString(), true, L("kod"), L("cikk_kod_seq"));
    Cikkek->setObjectName(L("Cikkek"));
    Cikkek->SetUpdatingTable(L("cikk"));
    Cikkek->SetDefaultValues(true);
    // The list comes from the server in pieces as it is scrolled.
    Cikkek->SetFetchRows(200);
    dsCikkek = new TDataSource(this);
    dsCikkek->setObjectName(L("dsCikkek"));
    dsCikkek->SetDataSet(Cikkek);
    qMrCikk = CreateTervixQuery(this, L("select * from mrcikk where cikktipus=1 and cikk=:cikk"), true, L("kod"),
                                L("mrcikk_kod_seq"));
    qMrCikk->setObjectName(L("qMrCikk"));
    dsMrCikk = new TDataSource(this);
    dsMrCikk->setObjectName(L("dsMrCikk"));
    dsMrCikk->SetDataSet(qMrCikk);
    // Supplier numbers with the supplier's name (kept for a deleted partner)
    // and the article's units for the price text.
    qIdegen = CreateTervixQuery(this,
                                L("select idegencikk.*, coalesce(partner.company, '<Törölt partner>') as partnernev,"
                                  " cikk.me as cikk_me, cikk.me2 as cikk_me2, cikk.valto as cikk_valto"
                                  " from idegencikk"
                                  " join cikk on cikk.kod = idegencikk.cikk"
                                  " left join partner on partner.code = idegencikk.partner"
                                  " where idegencikk.cikk = :cikk order by partnernev"),
                                true, L("kod"), L("idegencikk_kod_seq"));
    qIdegen->setObjectName(L("qIdegen"));
    qIdegen->SetUpdatingTable(L("idegencikk"));
    dsIdegen = new TDataSource(this);
    dsIdegen->setObjectName(L("dsIdegen"));
    dsIdegen->SetDataSet(qIdegen);
    qVevoi = CreateTervixQuery(this,
                               L("select vridegencikk.*, partner.company as partnernev from vridegencikk"
                                 " join partner on partner.code = vridegencikk.vric_partner"
                                 " where vridegencikk.vric_cikk = :cikk order by partner.company"),
                               true, L("vric_cikk;vric_partner"));
    qVevoi->setObjectName(L("qVevoi"));
    qVevoi->SetUpdatingTable(L("vridegencikk"));
    dsVevoi = new TDataSource(this);
    dsVevoi->setObjectName(L("dsVevoi"));
    dsVevoi->SetDataSet(qVevoi);
    qVonalkod = CreateTervixQuery(this,
                                  L("select * from cikk_vonalkodok where cikvk_cikkkod = :cikk order by cikvk_kod"));
    qVonalkod->setObjectName(L("qVonalkod"));
    dsVonalkod = new TDataSource(this);
    dsVonalkod->setObjectName(L("dsVonalkod"));
    dsVonalkod->SetDataSet(qVonalkod);
    qMrKateg = CreateTervixQuery(this, L("select kod, nev from mrkateg order by nev"));
    qMrKateg->setObjectName(L("qMrKateg"));
    qMrRaktar = CreateTervixQuery(
        this, L("select kod, nev, case raktartipus when 1 then 'Alapanyag' when 2 then 'Félkész termék'"
                " when 3 then 'Készáru' else 'N/A' end as tipusnev, x_del_date is null as aktiv"
                " from mrraktar order by nev"));
    qMrRaktar->setObjectName(L("qMrRaktar"));
    qKtghely = CreateTervixQuery(this, L("select kod, nev from ktghely order by nev"));
    qKtghely->setObjectName(L("qKtghely"));
    cdsForgas = KodNevLista(this, {{1, "Lassú"}, {2, "Normál"}, {3, "Gyors"}});
    cdsRakodas = KodNevLista(this, {{1, "Nem rakodható"}, {2, "Csak azonos cikkre"}, {3, "Bármely cikkre"}});
    cdsCsomagTipus = KodNevLista(this, {{50, "nem sarzs (nincs alábontás)"}, {100, "sarzs (alábontott)"}});
    cdsErtekTipus = new TClientDataSet(this);
    DodezErtekTipusok::DodezErtekTipusokTabla(cdsErtekTipus);

    setupUi(this);
    guitools::SizeByShownPage(pcAdatlap);
    // The small picker buttons beside their fields keep the fields wide.
    for (TButton* g : {btnMeret, btnKontir, btnKtghely, btnVtszTorles})
        g->setMaximumWidth(32);
    edKapcsoltSajat->SetReadOnly(true);
    edKapcsoltIdegen->SetReadOnly(true);

    FormCreate();
}

TCikkekForm::~TCikkekForm() = default;

void TCikkekForm::FormCreate()
{
    const TCikkekBeallitas& b = FBeallitas = TCikkekBeallitas::Aktualis();
    CikkTorzsJog = b.CikkTorzsJog;
    FAdatTipus = 0;
    grpCeg->setVisible(false);
    grpSap->setVisible(b.SapInterfesz);
    Naplo(L("Cikk dialógus létrehozás kezdete."));
    FA_Cikk_Eppen_Beszuras_Alatt_Van = false;
    FAlapertelmezettAutomataRaktar = 0;

    // The category tree and the filters.
    tlKateg->KeyField = L("kod");
    tlKateg->ParentField = L("focsoport");
    TcxDBTreeListColumn* c = tlKateg->CreateColumn();
    c->DataBinding.FieldName = L("eloesnev");
    c->Caption = L("Kategória");
    c->Width = 260;
    tlKateg->SetDataSource(dsCikkcsoportok);
    cbUresIs->setChecked(b.UresIs);
    cbAbc->setChecked(b.Abc);
    cbAktiv->setChecked(b.AktivCikkek);
    cmbAdatTipus->addItems({L("Alapanyag"), L("Készáru")});
    cmbAdatTipus->setVisible(b.Teszt998);

    // The article list: persistent fields made on the first SetSQL.
    tvCikk = CreateGridView(gridCikk, L("tvCikk"), dsCikkek, {}, {.KeyFieldNames = L("kod")});
    Ujratoltes = true;
    SetSQL(true);
    Ujratoltes = false;

    Naplo(L("Nézet beállítások."));
    TGridColumns tvCikkOszlopok;
    const auto oszlop = [&tvCikkOszlopok](const char* mezo, const char* felirat, int szelesseg) {
        tvCikkOszlopok.push_back(
            {QLatin1String(mezo), L(felirat), {}, TervixBizonylatGenerator::Felirattal_Szelesseg(L(felirat), szelesseg)});
    };
    oszlop("cikkszam", "Cikkszám", 90);
    oszlop("nev", "Megnevezés", 220);
    oszlop("x", "X", 50);
    oszlop("y", "Y", 50);
    if (b.ZMeret)
        oszlop("cikk_z", "Z", 50);
    oszlop("suly", "Súly", 50);
    oszlop("raktar", "Készlet", 80);
    oszlop("me", "M.e.", 40);
    oszlop("kg", "Kg", 70);
    if (b.BeszArLathato) {
        oszlop("ubear", "Utolsó besz. ár", 80);
        oszlop("kgar", "Kg ár", 70);
    }
    oszlop("kgminimum", "Kg minimum", 70);
    oszlop("idegencikk", "Idegen tulajdon", 60);
    if (b.Csoport325)
        oszlop("belsokeszlet", "Belső készlet", 80);
    if (b.TobbCeges)
        oszlop("cegnev", "Cég", 80);
    AddGridColumns(tvCikk, tvCikkOszlopok, L("col_"));
    tvCikk->DataChanged();

    // Row colours from the skin's styles.
    const auto stilus = [this](const char* nev) {
        auto* st = new TcxStyle(this);
        st->setObjectName(L(nev));
        if (TStyle* s = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L(nev)) : nullptr) {
            st->Color = s->Color;
            st->TextColor = s->TextColor;
        }
        return st;
    };
    FZold = stilus("styleZold"), FKisKitty = stilus("styleKisKitty"), FSarga = stilus("styleSarga");
    FLila = stilus("styleLila"), FAqua = stilus("styleAqua"), FSzurke = stilus("styleSzurke");
    tvCikk->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* o,
                                       TcxStyle*& st) {
        if (!r.IsData())
            return;
        try {
            auto ertek = [&](const char* mezo) {
                TcxGridDBColumn* e = v->GetColumnByFieldName(QLatin1String(mezo));
                return e ? r.Values(e->Index()) : QVariant();
            };
            // Values of columns not shown come from the record itself.
            const int rec = r.RecordIndex();
            auto mezo = [&](const char* n) -> QVariant {
                const QVariant x = ertek(n);
                if (x.isValid())
                    return x;
                return v->DataController()->Values(rec, QLatin1String(n));
            };
            TCikkSorAllapot s;
            s.Fsc = mezo("fsc").toBool();
            s.Vedett = mezo("vedett").toBool();
            s.Maradek = mezo("eselek").toBool();
            s.Belso = mezo("belso").toBool();
            s.Aktiv = mezo("aktiv").toBool();
            s.Keszlet = mezo("raktar").toDouble();
            s.Minimum = mezo("minimum").toDouble();
            const QString f = o ? o->DataBinding.FieldName.toLower() : QString();
            const TCikkOszlop k = f == L("cikkszam") ? TCikkOszlop::Cikkszam
                                  : f == L("raktar") ? TCikkOszlop::Keszlet
                                                     : TCikkOszlop::Egyeb;
            const QString nev = CikkSorStilus(s, k, FBeallitas.Csoport325);
            for (TcxStyle* x : {FZold, FKisKitty, FSarga, FLila, FAqua, FSzurke})
                if (x->objectName() == nev)
                    st = x;
        } catch (const Exception&) {
            // A value that cannot be read leaves the row uncoloured.
        }
    };

    KartyaLetrehozas();

    Naplo(L("Cikk adatok megnyitása."));
    if (b.AlabontasosKeszlet)
        qMrKateg->Open();
    pcAdatlap->setCurrentIndex(0);
    Naplo(L("Láthatóságok beállítása."));
    btnBelso->setVisible(b.BelsoGombok());
    cbCsakBelso->setVisible(b.BelsoGombok());
    cbBelsoNelkul->setVisible(b.Csoport325);
    grpBelsoCikk->setVisible(b.Csoport325);
    grpForrasFeladas->setVisible(b.ForrasFeladas());
    grpKapcsolt->setVisible(b.KapcsoltCikkek());
    // The merchant's buttons need its partner; Dodez and SAP their links.
    auto* papyrusMenu = new QMenu(this);
    miPapyrusInfo = papyrusMenu->addAction(L("Cikk információk"));
    miPapyrusKapcsolatok = papyrusMenu->addAction(L("Cikk kapcsolatok"));
    btnPapyrusFunkciok->setMenu(papyrusMenu);
    FPapyrusPartnerKod = CikkKarbantartas::PapirKereskedoPartnerKod();
    btnPapyrusCikkszam->setVisible(FPapyrusPartnerKod > 0);
    btnPapyrusFunkciok->setVisible(FPapyrusPartnerKod > 0);
    btnDodezCikkszam->setVisible(b.KulsoCikkRendszer);
    btnSapCikkszam->setVisible(b.SapInterfesz);
    if (b.Csoport325) {
        const CikkKarbantartas::TBelsoMozgasok m = CikkKarbantartas::BelsoMozgasok();
        FBelsoNovelMozgas = m.Novel;
        FBelsoCsokkentMozgas = m.Csokkent;
    }
    btnBelsoNovel->setEnabled(FBelsoNovelMozgas > 0);
    btnBelsoCsokkent->setEnabled(FBelsoCsokkentMozgas > 0);
    grpKulsoCikkszam->setVisible(b.KulsoCikkszam);
    grpSap->setVisible(b.SapInterfesz);
    grpZMeret->setVisible(b.ZMeret);
    btnImport->setVisible(b.ImportGomb());
    if (b.ImportGomb())
        btnImport->setToolTip(L("Axapta cikktörzs importálása."));
    btnCsomKereses->setVisible(b.Alabontasos);
    btnEgyebInfo->setVisible(b.Alabontasos || b.TekercsCimkes);
    btnEgyebModositas->setVisible(b.EgyebModositasGomb());
    grpCsomag->setVisible(b.Alabontasos);
    auto* tipusMenu = new QMenu(this);
    miSarzs = tipusMenu->addAction(L("Legyen sarzs (alábontott)"));
    miNemSarzs = tipusMenu->addAction(L("Legyen nem sarzs (automatikus)"));
    btnCsomagTipus->setMenu(tipusMenu);
    connect(miSarzs, &QAction::triggered, this, [this] { Akcio(CikkekAkciok::CsomagTipusValtas, 100); });
    connect(miNemSarzs, &QAction::triggered, this, [this] { Akcio(CikkekAkciok::CsomagTipusValtas, 50); });
    lblHasznalhato->setVisible(b.HasznalhatosagCimke());
    pcAdatlap->setTabVisible(pcAdatlap->indexOf(tsCsomagAdatok), b.Csalad251);
    if (b.Csalad251) {
        // The warehouse kinds and the label layouts of the package data.
        dmVirel::Raktartipus_Combo_Feltoltese(cmbRaktarTipus);
        TClientDataSet tipusok;
        VirelQRPCikkCsomagCimke::CsomagCimkeTipusokFeltoltese(&tipusok);
        for (tipusok.First(); !tipusok.Eof(); tipusok.Next())
            cmbCimkeTipus->addItem(tipusok.FieldByName(L("nev"))->AsString(),
                                   tipusok.FieldByName(L("kod"))->AsInteger());
    }
    pcAdatlap->setTabVisible(pcAdatlap->indexOf(tsEladasiArak), b.VevoiArak);
    if (auto* a = qobject_cast<TcxDBCheckBox*>(edAktiv))
        a->SetReadOnly(b.AktivCsakOlvashato());
    // Roll labels: purchase prices only for users who may see them.
    if (b.TekercsCimkes && !b.BeszArLathato)
        for (QWidget* w : std::initializer_list<QWidget*>{edUbear, lblUbear, lblKgAr, edElszamar, edElszamard})
            w->setVisible(false);
    edUbear->setEnabled(b.UtolsoBeszArSzerkesztheto);
    Naplo(L("Alap nézet."));
    Naplo(L("Cikk lista adathalmaz létrehozása."));
    Naplo(L("Cikkcsoport fa frissítése."));

    // The menu of the lookups under "Egyéb info".
    auto* menu = new QMenu(this);
    const auto menupont = [this, menu](const char* felirat, const CikkekAkciok::TAkcio* h, bool lathato) {
        QAction* a = menu->addAction(L(felirat));
        a->setVisible(lathato);
        connect(a, &QAction::triggered, this, [this, h] { Akcio(*h); });
    };
    menupont("Felhasználható készlet", &CikkekAkciok::FelhasznalhatoKeszlet, b.TekercsCimkes);
    menupont("Cikk állapot módosítása (aktív/inaktív)", &CikkekAkciok::CikkAllapotModositas, b.TekercsCimkes);
    menupont("Dzúm / Tervix készlet összevetés", &CikkekAkciok::DzumKeszletOsszevetes, b.TekercsCimkes);
    menupont("Egyszerű csomaglista nyomtatása (teljes, szabad készlet)", &CikkekAkciok::EgyszeruCsomaglista,
             b.TekercsCimkes);
    menupont("Készlet raktáranként", &CikkekAkciok::KeszletRaktarankent, true);
    menupont("Keresés külső cikkszám alapján", &CikkekAkciok::KulsoCikkszamKereses, true);
    menupont("A készlet 0 vagy minimum alá esik?", &PurchasingHooks.MinimumAlattiCikkek, true);
    btnEgyebInfo->setMenu(menu);

    Gombok();
    KartyaGombok();
    FFulek_Frissithetoek = true;
    // The first inner tab of the basic data.
    pcAlapBelso->setCurrentWidget(b.MegjegyzesFulElol() ? tsMegjegyzes : tsKonyveles);
    Ujratoltes = true;
    Naplo(L("Cikk dialógus létrehozás vége."));
}

void TCikkekForm::Gombok()
{
    using namespace CikkekAkciok;
    const auto kot = [this](TButton* g, const TAkcio* h, int Tag = 0) {
        connect(g, &QPushButton::clicked, this, [this, h, Tag] { Akcio(*h, Tag); });
    };
    kot(btnUjCikk, &UjCikkClick, 0);
    kot(btnMasolas, &UjCikkClick, 1);
    kot(btnBelso, &UjCikkClick, 2);
    kot(btnCikkTorles, &CikkTorlesClick);
    kot(btnUjFoKateg, &UjFoKategClick);
    kot(btnUjAlKateg, &UjAlKategClick);
    kot(btnKategModosit, &KategModositClick);
    kot(btnKategTorles, &KategTorlesClick);
    kot(btnAzonosito, &AzonositoClick);
    kot(btnCsomKereses, &CsomagKereses);
    kot(btnSajat, &SajatClick);
    kot(btnSajatLista, &SajatListaClick);
    kot(btnVagolapra, &VagolapraClick);
    kot(btnImport, &ImportClick);
    kot(btnTerhelesek, &TerhelesekClick);
    kot(btnMozgasok, &MozgasokClick);
    kot(btnModositasok, &ModositasokClick);
    kot(btnUzenet, &UzenetClick);
    kot(btnEgyebModositas, &EgyebModositas);
    kot(btnCsomagLista, &CikkCsomagok);
    kot(btnBontas, &BontasClick);
    kot(btnKiadasStorno, &KiadasStornoClick);
    kot(btnCsomagKereses, &CsomagKereses);
    kot(btnCsomagokMegtekintese, &CsomagokMegtekintese);
    kot(btnMiACsomagkod, &MiACsomagkod);
    kot(btnCsomagInfo, &CsomagInfo);
    kot(btnKeszletElvarasok, &KeszletElvarasok);
    // The combos' choice is the tag; no choice is -1.
    const auto valasztassal = [this](TButton* g, const TAkcio* h, QComboBox* c) {
        connect(g, &QPushButton::clicked, this,
                [this, h, c] { Akcio(*h, c->currentIndex() < 0 ? -1 : c->currentData().toInt()); });
    };
    valasztassal(btnLekeres, &HelykodLekeres, cmbRaktarTipus);
    valasztassal(btnHelyiNyomtato, &HelyiNyomtato, cmbCimkeTipus);
    valasztassal(btnCimkeDb, &CimkePeldanyszam, cmbCimkeTipus);
    connect(btnBizonylatok, &QPushButton::clicked, this, [this] {
        if (CikkekAkciok::Cikk_Tortenet_Megnyitas && AktualisCikkKod() > 0)
            CikkekAkciok::Cikk_Tortenet_Megnyitas(AktualisCikkKod(), 0);
    });
    connect(btnFrissites, &QPushButton::clicked, this, [this] { FrissitesGomb(); });
    connect(btnRakeres, &QPushButton::clicked, this, [this] { RakeresClick(true); });
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { MegsemClick(); });
    tvCikk->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                    Qt::KeyboardModifiers, bool& Handled) {
        Handled = true;
        OKClick();
    };

    for (QCheckBox* c : {cbKeszleten, cbAktiv, cbCsakBelso, cbBelsoNelkul})
        connect(c, &QCheckBox::clicked, this, [this] { SetSQL(); });
    connect(cbUresIs, &QCheckBox::clicked, this, [this] {
        RefreshCikkCsoportok(Cikkcsoportok->Active() && !Cikkcsoportok->IsEmpty()
                                 ? Cikkcsoportok->FieldByName(L("kod"))->AsInteger()
                                 : 0);
    });
    connect(cbAbc, &QCheckBox::clicked, this, [this] {
        RefreshCikkCsoportok(Cikkcsoportok->Active() && !Cikkcsoportok->IsEmpty()
                                 ? Cikkcsoportok->FieldByName(L("kod"))->AsInteger()
                                 : 0);
    });
    connect(cmbAdatTipus, &QComboBox::activated, this, [this](int i) {
        FAdatTipus = i;
        RefreshCikkCsoportok(0);
    });
    Cikkcsoportok->AfterScroll.AddListener([this](TDataSet*) {
        if (!Cikkcsoportok->ControlsDisabled())
            SetBox();
    });
    Cikkek->AfterScroll.AddListener([this](TDataSet*) { CikkAfterScroll(); });
    Cikkek->BeforePost.AddListener([this](TDataSet* d) { CikkBeforePost(d); });
    Cikkek->AfterPost.AddListener([this](TDataSet* d) { CikkAfterPost(d); });
    Cikkek->OnCalcFields = [this](TDataSet* d) {
        if (FBeallitas.TobbCeges)
            d->FieldByName(L("cegnev"))->SetAsString(
                TervixCommonTools::CegNevIndexbol(d->FieldByName(L("cegkod"))->AsInteger()).left(20));
        const double valto = d->FieldByName(L("valto"))->AsFloat();
        if (valto == 0) {
            for (const char* n : {"kg", "kgar", "kgminimum"})
                d->FieldByName(L(n))->Clear();
            return;
        }
        d->FieldByName(L("kg"))->SetAsFloat(d->FieldByName(L("raktar"))->AsFloat() * valto);
        d->FieldByName(L("kgar"))->SetAsFloat(d->FieldByName(L("ubear"))->AsFloat() / valto);
        d->FieldByName(L("kgminimum"))->SetAsFloat(d->FieldByName(L("minimum"))->AsFloat() * valto);
    };
    // Switching back: the first time after showing only registers the drop
    // target; later the list is refreshed unless the card is being edited.
    OnSwitchON = [this](QObject*) {
        if (FirstSwitchAfterShow) {
            FirstSwitchAfterShow = false;
            FajlBehuzasRegisztracio();
            return;
        }
        Frissites();
    };
    dsCikkek->OnStateChange = [this](TDataSource*) {
        HasznalhatosagCimke();
        CsomagTipusGombok();
    };
    connect(pcAdatlap, &QTabWidget::currentChanged, this, [this](int) { KartyaFrissites(); });
    connect(pcAlapBelso, &QTabWidget::currentChanged, this, [this](int) { KartyaFrissites(); });
}

void TCikkekForm::Akcio(const CikkekAkciok::TAkcio& h, int Tag)
{
    if (!h)
        return;
    CikkekAkciok::TCikkekAkcio a;
    a.Owner = this;
    a.Cikkek = Cikkek;
    a.Kategoriak = Cikkcsoportok;
    a.CikkKod = AktualisCikkKod();
    a.Cikkszam = AktualisCikkszam();
    a.Tag = Tag;
    a.Frissites = [this] { Frissites(); };
    a.RefreshCikkCsoportok = [this](int k) { RefreshCikkCsoportok(k); };
    a.Cikkreallas = [this](const QString& s, bool k) { Cikkreallas(s, k); };
    h(a);
}

int TCikkekForm::AktualisCikkKod() const
{
    return Cikkek->Active() && !Cikkek->IsEmpty() ? Cikkek->FieldByName(L("kod"))->AsInteger() : 0;
}

QString TCikkekForm::AktualisCikkszam() const
{
    return Cikkek->Active() && !Cikkek->IsEmpty() ? Cikkek->FieldByName(L("cikkszam"))->AsString() : QString();
}

QString TCikkekForm::AktualisElo() const
{
    return Cikkcsoportok->Active() && !Cikkcsoportok->IsEmpty() ? Cikkcsoportok->FieldByName(L("elo"))->AsString()
                                                                : QString();
}

// ---------------------------------------------------------------------------- category tree and list

void TCikkekForm::Init()
{
    const bool abc = cbAbc->isChecked();
    QString rend;
    if (FBeallitas.SorrendRendezes)
        rend = L("sorrend, ");
    rend += abc ? L("nev, elo") : L("elo");
    Cikkcsoportok->Close();
    Cikkcsoportok->SetSQLText(
        L("select kateg.*, case when szint=1 then sorszam else 999 end as sorrend,"
          " cast(elo || ' - ' || nev as varchar(150)) as eloesnev"
          " from kateg"
          " where ktg_tipus = :tipus"
          " and (:uresis or exists (select 1 from cikk where cikk.aktiv = true"
          " and starts_with(cikk.cikkszam, kateg.elo)))"
          " order by ")
        + rend);
    Cikkcsoportok->ParamByName(L("tipus"))->SetAsInteger(FAdatTipus);
    Cikkcsoportok->ParamByName(L("uresis"))->SetAsBoolean(cbUresIs->isChecked());
    Cikkcsoportok->Open();
    Cikkcsoportok->First();
}

void TCikkekForm::RefreshCikkCsoportok(int aKategKod)
{
    Ujratoltes = true;
    {
        TRestoreGuard vissza([&] { Ujratoltes = false; });
        Init();
        if (aKategKod > 0)
            Cikkcsoportok->Locate(L("kod"), aKategKod);
    }
    SetBox();
}

QString TCikkekForm::CikkListaSQL() const
{
    const TCikkekBeallitas& b = FBeallitas;
    QStringList s;
    s << L("select cikk.*, v_feljegyzesek.v_fjegy_db ");
    if (b.Csoport325)
        s << L(", sum(belsok.raktar) as belsokeszlet");
    else
        s << L(", false as belso, 0.0 as belsokeszlet");
    if (b.Alabontasos)
        s << L(", (select coalesce(sum(cikk_csomag.mennyiseg), 0.0) from cikk_csomag"
               " where cikk_csomag.cikk_kod = cikk.kod and not cikk_csomag.blokkolt"
               " and cikk_csomag.allapot in (")
                 + AllapotLista() + L(")) as nem_blokkolt_keszlet");
    else
        s << L(", 0.0 as nem_blokkolt_keszlet");
    if (b.Csalad431)
        s << L(", sajat.nev as sajatnev, idegen.nev as idegennev");
    s << L("from cikk");
    s << L("left join v_feljegyzesek on v_fjegy_tipus='CIK' and v_fjegy_kod = cikk.kod");
    if (b.Csalad431) {
        s << L("left join cikk sajat on sajat.kod = cikk.kapcsoltsajat ");
        s << L("left join cikk idegen on idegen.kod = cikk.kapcsoltidegen ");
    }
    if (b.Csoport325)
        s << L("left join cikk belsok on belsok.belsocikkszam=cikk.cikkszam");
    s << L("where cikk.cikkszam between :ctol and :cig");
    if (!Cikkcsoportok->Active() || Cikkcsoportok->IsEmpty())
        s << L("and false");
    if (cbKeszleten->isChecked())
        s << L("and cikk.raktar>0");
    if (cbAktiv->isChecked())
        s << L("and cikk.aktiv=true");
    if (b.Csoport325) {
        if (CsakBelso || cbCsakBelso->isChecked())
            s << L("and cikk.belso=true");
        else if (cbBelsoNelkul->isChecked())
            s << L("and cikk.belso=false");
        if (b.TipusCegenkent)
            s << L("and cikk.tipus=:ceg");
    }
    if (b.Csoport325) {
        QString g = L("group by cikk.kod, v_fjegy_db");
        if (b.Csalad431)
            g += L(", sajat.nev, idegennev, v_fjegy_db");
        s << g;
    }
    s << L("order by cikk.cikkszam");
    return s.join(QLatin1Char('\n'));
}

void TCikkekForm::SetSQL(bool aElsoNyitasMezoLetrehozashoz)
{
    int kod = 0;
    if (Cikkek->Active())
        kod = AktualisCikkKod();
    if (Cikkek->Active() && Cikkek->State() != dsBrowse)
        Cikkek->Post();
    Cikkek->Close();
    const QString sql = CikkListaSQL();
    Cikkek->SetSQLText(sql);
    const QString elo = AktualisElo();
    Cikkek->ParamByName(L("ctol"))->SetAsString(elo);
    Cikkek->ParamByName(L("cig"))->SetAsString(elo + L("9999"));
    if (TParam* p = Cikkek->Params().FindParam(L("ceg")))
        p->SetAsInteger(TervixCommonTools::CurUserData.ceg);
    if (Ujratoltes && !aElsoNyitasMezoLetrehozashoz)
        return;
    cikklistabetoltes = true;
    if (!FMezokKesz) {
        TervixQuery::CreateFieldsFromSQL(Cikkek, Cikkek, sql);
        const auto szam = [this](const char* nev, const char* forma) {
            auto* f = new TFloatField(Cikkek);
            f->SetFieldName(L(nev));
            f->SetCalculated(true);
            f->SetDisplayFormat(L(forma));
            f->SetDataSet(Cikkek);
        };
        szam("kg", "# ##0.00##");
        szam("kgar", "# ### ##0.00");
        szam("kgminimum", "# ### ##0.00");
        auto* ceg = new TStringField(Cikkek);
        ceg->SetFieldName(L("cegnev"));
        ceg->SetSize(20);
        ceg->SetCalculated(true);
        ceg->SetDataSet(Cikkek);
        if (auto* f = dynamic_cast<TFloatField*>(Cikkek->FindField(L("raktar"))))
            f->SetDisplayFormat(L("# ##0.00##"));
        if (auto* f = dynamic_cast<TFloatField*>(Cikkek->FindField(L("ubear"))))
            f->SetDisplayFormat(L("# ### ##0.00"));
        // A new settlement price dates itself.
        Cikkek->FieldByName(L("elszamar"))->OnChange = [this](TField*) {
            Cikkek->FieldByName(L("elszamard"))->SetAsDateTime(Date());
        };
        FMezokKesz = true;
    }
    if (!aElsoNyitasMezoLetrehozashoz) {
        Cikkek->Open();
        if (kod > 0)
            Cikkek->Locate(L("kod"), kod);
    }
    cikklistabetoltes = false;
    if (!aElsoNyitasMezoLetrehozashoz) {
        CikkAfterScroll();
        FulAllapot();
    }
}

void TCikkekForm::SetBox()
{
    if (Ujratoltes)
        return;
    if (Cikkek->Active() && Cikkek->State() != dsBrowse)
        Cikkek->Post();
    {
        cikklistabetoltes = true;
        TRestoreGuard helyreallitas([this] { cikklistabetoltes = false; });
        const TDisableControls tiltas(Cikkek);  // enabled while the flag still stands
        Cikkek->Close();
        Cikkek->SetSQLText(CikkListaSQL());
        const QString elo = AktualisElo();
        Cikkek->ParamByName(L("ctol"))->SetAsString(elo);
        Cikkek->ParamByName(L("cig"))->SetAsString(elo + L("9999"));
        if (TParam* p = Cikkek->Params().FindParam(L("ceg")))
            p->SetAsInteger(TervixCommonTools::CurUserData.ceg);
        Cikkek->Open();
        Cikkek->First();
        const int szint = Cikkcsoportok->Active() && !Cikkcsoportok->IsEmpty()
                              ? Cikkcsoportok->FieldByName(L("szint"))->AsInteger()
                              : 0;
        btnUjAlKateg->setEnabled(CikkTorzsJog && (szint == 1 || szint == 2));
        btnUjCikk->setEnabled(CikkTorzsJog && szint == 3);
        btnMasolas->setEnabled(CikkTorzsJog && szint == 3 && !Cikkek->IsEmpty());
        btnBelso->setEnabled(btnMasolas->isEnabled() && FBeallitas.Csoport325);
        btnCikkTorles->setEnabled(!Cikkek->IsEmpty() && CikkTorzsJog);
    }
    CikkAfterScroll();
    FulAllapot();
}

void TCikkekForm::Cikkreallas(const QString& aCikkszam, bool aSzuroket_Kikapcsolhat)
{
    Ujratoltes = true;
    {
        TRestoreGuard vissza([&] { Ujratoltes = false; });
        QString szam = aCikkszam;
        if (FBeallitas.NevreszletUgras) {
            const QString talalt = Cikkek::CikkszamNevreszletbol(aCikkszam);
            if (!talalt.isEmpty())
                szam = talalt;
        }
        const QString elo = szam.left(FBeallitas.KategoriaElotagHossz);
        if (Cikkcsoportok->Active() && Cikkcsoportok->Locate(L("elo"), elo)) {
            Ujratoltes = false;
            SetBox();
            bool megvan = Cikkek->Locate(L("cikkszam"), szam);
            if (!megvan && aSzuroket_Kikapcsolhat) {
                cbKeszleten->setChecked(false);
                cbAktiv->setChecked(false);
                cbCsakBelso->setChecked(false);
                SetSQL();
                megvan = Cikkek->Locate(L("cikkszam"), szam);
            }
            if (!megvan)
                TervixErrorMessage(Format(L("Nem találtam a \"%s\" cikkszámú cikket a csoportban (\"%s\")!"),
                                          {szam, elo}));
        } else {
            TervixShowMessage(Format(L("Nem találtam a \"%s\" cikkcsoportot!"), {elo}));
            Ujratoltes = false;
            SetBox();
        }
    }
}

void TCikkekForm::RakeresClick(bool aKuldovel)
{
    QString szam = FUgorjACikkSzamra;
    if (aKuldovel && !frmGetValue::GetStringValue(L("Ugrás cikkre"), L("Cikkszám vagy kezdete"), szam, 12))
        return;
    Cikkreallas(szam, true);
}

void TCikkekForm::KeresesClick()
{
    const int kod = CikkKer::Cikk_Kereses_Rekorddal(this, FCikkKeresesRekord);
    if (kod > 0)
        FUgorjACikkKodra = kod;
}

void TCikkekForm::FrissitesGomb()
{
    // While the card is edited the button only offers to drop the edit.
    if (Cikkek->Active() && Cikkek->State() != dsBrowse) {
        if (TervixQuestion(L("Nem frissíthető a nézet, amíg a cikk szerkesztés alatt áll. Eldobja a változtatásokat?")))
            Cikkek->Cancel();
        return;
    }
    Frissites();
}

void TCikkekForm::Frissites()
{
    if (Cikkek->Active() && Cikkek->State() != dsBrowse)
        return;
    SetSQL();
}

// ---------------------------------------------------------------------------- card

void TCikkekForm::CikkAfterScroll()
{
    if (Cikkek->ControlsDisabled())
        return;
    if (Cikkek->Active() && !Cikkek->IsEmpty())
        FAktualis_Cikk_Csomag_Tipus = Cikkek->FieldByName(L("cikk_csomag_tipus"))->AsInteger();
    HasznalhatosagCimke();
    CsomagTipusGombok();
    MennyisegiCsoportok();
    KartyaFrissites();
}

void TCikkekForm::KartyaFrissites()
{
    if (!FFulek_Frissithetoek)
        return;
    Naplo(L("Adatlap fülek frissítése."));
    Naplo(L("Aktív fül: ") + QString::number(pcAdatlap->currentIndex()));
    Naplo(L("Frissíthető: ") + BoolToStr(FFulek_Frissithetoek, true));
    const bool van = Cikkek->Active() && !Cikkek->IsEmpty();
    const int kod = van ? AktualisCikkKod() : 0;
    if (!cikklistabetoltes && van) {
        const QString szam = AktualisCikkszam();
        // Each part is reopened only when its article changed.
        if (CikkFajlokform && FulLathato(tsFajlok)
            && (CikkFajlokform->kod != kod || !CikkFajlokform->Fajlok->Active()))
            CikkFajlokform->SetUjKod(kod, szam);
        if (CikkFeljegyzesekform && FulLathato(tsFeljegyzesek) && CikkFeljegyzesekform->kod != kod)
            CikkFeljegyzesekform->SetUjKod(-1, kod);
        if (FEgyeniMezoForm && FulLathato(tsEgyeniMezok) && FEgyeniMezoKod != kod) {
            FEgyeniMezoKod = kod;
            FEgyeniMezoForm->Elem_Mutatasa(L("cikk"), L("Cikkszám: ") + szam, kod, QString(), true);
        }
        if (FBeallitas.AlabontasosKeszlet && FulLathato(tsEgyebInfo))
            MrCikkMegnyitas(false);
        if (FulLathato(tsEladasiArak))
            TervixQuery::ReopenByParam(qVevoi, L("cikk"), kod, false);
        if (pcAlapBelso->isTabVisible(pcAlapBelso->indexOf(tsVonalkodok)))
            TervixQuery::ReopenByParam(qVonalkod, L("cikk"), kod, false);
        if (FulLathato(tsBeszerzes)) {
            QVariant nev;
            const int partner = Cikkek->FieldByName(L("cikk_alapert_beszallito_kod"))->AsInteger();
            if (partner > 0)
                TervixQuery::GetSQLValue(L("select company from partner where code=:p"), {L("p")}, {partner},
                                         L("company"), nev);
            lblAlapBeszallitoNev->setText(nev.toString());
        }
        const int jegyzet = Cikkek->FieldByName(L("v_fjegy_db"))->AsInteger();
        const int fajl = Cikkek->FieldByName(L("cik_fajldb"))->AsInteger();
        pcAdatlap->setTabText(pcAdatlap->indexOf(tsFeljegyzesek),
                              jegyzet ? L("Feljegyzések - ") + QString::number(jegyzet) + L(" db")
                                      : L("Feljegyzések"));
        pcAdatlap->setTabText(pcAdatlap->indexOf(tsFajlok),
                              fajl ? L("Fájlok - ") + QString::number(fajl) + L(" db") : L("Fájlok"));
    }
    // The supplier numbers are open only while their tab is the active one.
    if (van && pcAdatlap->currentWidget() == tsIdegen)
        TervixQuery::ReopenByParam(qIdegen, L("cikk"), kod, false);
    else if (qIdegen->Active()) {
        if (qIdegen->State() != dsBrowse)
            qIdegen->Post();
        qIdegen->Close();
    }
    Naplo(L("Idegen cikk nyitva: ") + BoolToStr(qIdegen->Active(), true));
    Naplo(L("Egyéb fülek frissítése."));
    if (KepFrame && FulLathato(tsKep) && (KepFrame->Adat() != kod || KepFrame->Tipus().isEmpty()))
        KepFrame->LoadKep(L("CIK"), kod, 300, !CikkTorzsJog);
    if (grpCeg->isVisibleTo(this) && van) {
        const QSignalBlocker z(cmbCeg);
        cmbCeg->setCurrentIndex(Cikkek->FieldByName(L("cegkod"))->AsInteger());
    }
    if (FBeallitas.Csoport325)
        grpBelsoCikk->setEnabled(van && Cikkek->FieldByName(L("belso"))->AsBoolean());
    Naplo(L("Adatlap fülek frissítésének vége."));
}

void TCikkekForm::FulAllapot()
{
    const bool van = Cikkek->Active() && !Cikkek->IsEmpty();
    pcAdatlap->setEnabled(van);
    tsAlapadatok->setEnabled(CikkTorzsJog || FBeallitas.Csalad251);
    tsIdegen->setEnabled(CikkTorzsJog);
    tsFeljegyzesek->setEnabled(CikkTorzsJog);
    tsEgyeniMezok->setEnabled(CikkTorzsJog);
    tsEgyebInfo->setEnabled(FBeallitas.EgyebInfo());
    tsCsomagAdatok->setEnabled(FBeallitas.Csalad251);
    if (FBeallitas.Alabontasos) {
        // "Csomag (alábontás)": usable with 2020 or 1861, its data, "Bontás"
        // and the settings with 2020.
        grpCsomag->setEnabled(FBeallitas.CsomagCsoportJog);
        grpCsomagAdat->setEnabled(FBeallitas.CsomagAdatSzerkesztheto());
        btnBontas->setEnabled(FBeallitas.CsomagAdatJog);
        btnBeallitasok->setEnabled(FBeallitas.CsomagAdatJog);
    }
}

void TCikkekForm::HasznalhatosagCimke()
{
    if (!FBeallitas.HasznalhatosagCimke())
        return;
    const bool tiltott = Cikkek->Active() && !Cikkek->IsEmpty() && Cikkek->FieldByName(L("tiltott"))->AsBoolean();
    if (tiltott) {
        lblHasznalhato->setText(L("LETILTOTT"));
        lblHasznalhato->setToolTip(L("A cikk nem használható a bizonylatokban!"));
        lblHasznalhato->setStyleSheet(L("color: red"));
    } else {
        lblHasznalhato->setText(L("HASZNÁLHATÓ"));
        lblHasznalhato->setToolTip(L("Ez a cikk szabadon használható!"));
        lblHasznalhato->setStyleSheet(QString());
    }
}

void TCikkekForm::CsomagTipusGombok()
{
    if (!FBeallitas.Alabontasos)
        return;
    const bool van = Cikkek->Active() && !Cikkek->IsEmpty();
    const int tipus = van ? Cikkek->FieldByName(L("cikk_csomag_tipus"))->AsInteger() : 0;
    const bool ismert = van && (tipus == 50 || tipus == 100);
    // A known type of 11 or more changes on an article with stock only by right 1847.
    const bool keszlet = van && Cikkek->FieldByName(L("raktar"))->AsFloat() != 0;
    btnCsomagTipus->setEnabled(!ismert || tipus < 11 || !keszlet || FBeallitas.CsomagTipusValtasJog);
    miSarzs->setVisible(tipus != 100);
    miNemSarzs->setVisible(tipus != 50);
    btnKiadasStorno->setVisible(tipus != 50);
    QString nev = van ? Cikkek->FieldByName(L("csomag_megnevezes"))->AsString().trimmed() : QString();
    if (nev.isEmpty())
        nev = L("csomag");
    btnCsomagLista->setText(nev.left(1).toUpper() + nev.mid(1) + L(" lista"));
}

void TCikkekForm::MrCikkMegnyitas(bool Letrehoz)
{
    const int kod = AktualisCikkKod();
    TervixQuery::ReopenByParam(qMrCikk, L("cikk"), kod, false);
    if (qMrCikk->IsEmpty() && Letrehoz) {
        qMrCikk->Append();
        qMrCikk->FieldByName(L("cikktipus"))->SetAsInteger(1);
        qMrCikk->FieldByName(L("cikk"))->SetAsInteger(kod);
        qMrCikk->FieldByName(L("rakodasimod"))->SetAsInteger(3);
        if (FA_Cikk_Eppen_Beszuras_Alatt_Van && FAlapertelmezettAutomataRaktar > 0)
            qMrCikk->FieldByName(L("raktar"))->SetAsInteger(FAlapertelmezettAutomataRaktar);
    }
}

void TCikkekForm::CikkBeforePost(TDataSet* d)
{
    const bool uj = d->State() == dsInsert;
    if (!uj && !TervixQuestion(L("Módosítja a cikk adatait?"))) {
        if (FBeallitas.AlabontasosKeszlet && qMrCikk->Active() && qMrCikk->State() != dsBrowse)
            qMrCikk->Cancel();
        d->Cancel();
        Abort();
    }
    if (FBeallitas.Csalad251) {
        Halmozo::VirelHalmozasZarEllenorzes();
        if (d->FieldByName(L("dodez_ertek_tipus"))->AsInteger() == 10 && d->FieldByName(L("elszamar"))->AsFloat() == 0)
            TervixErrorMessage(L("Az elszámolási ár kitöltetlen!"));
    }
    if (FBeallitas.AlabontasosKeszlet) {
        try {
            MrCikkMegnyitas(true);
            if (qMrCikk->State() == dsBrowse)
                qMrCikk->Edit();
            qMrCikk->FieldByName(L("csomagnev"))->SetAsString(d->FieldByName(L("csomag_megnevezes"))->AsString());
        } catch (const Exception&) {
            // The automatic-warehouse row is filled as far as it goes.
        }
        if (FBeallitas.Csalad1 && !FA_Cikk_Eppen_Beszuras_Alatt_Van
            && d->FieldByName(L("cikk_csomag_tipus"))->AsInteger() == 100 && qMrCikk->Active()
            && qMrCikk->FieldByName(L("raktar"))->AsInteger() <= 0) {
            if (qMrCikk->State() != dsBrowse)
                qMrCikk->Cancel();
            throw Exception(L("Sarzs cikkeknél az alapértelmezett automataraktár kitöltése kötelező!"));
        }
    }
    if (d->FieldByName(L("me"))->AsString().trimmed().isEmpty())
        TervixErrorMessage(L("A cikk mértékegység üres!\r\nCikkszám: ") + d->FieldByName(L("cikkszam"))->AsString());
}

void TCikkekForm::CikkAfterPost(TDataSet* d)
{
    if (FBeallitas.AlabontasosKeszlet && qMrCikk->Active() && qMrCikk->State() != dsBrowse)
        qMrCikk->Post();
    TervixDataSetHistoryLog::LogRecordHistory(L("cikk"), L("kod"), d->FieldByName(L("kod"))->AsInteger(),
                                              TervixCommonTools::AktUserKod, false, 0);
}

// ---------------------------------------------------------------------------- card tabs and frames

QString IdegenCikkArSzoveg(double aEgysegar, const QString& aDev, const QString& aMe, const QString& aMe2,
                           double aValto)
{
    const auto ar = [&](double x, const QString& me) {
        return FormatFloat(L(",##0.###"), x) + L(" ") + aDev + L("/") + me;
    };
    QString s = ar(aEgysegar, aMe);
    if (aMe.compare(aMe2, Qt::CaseInsensitive) != 0 || aValto != 1)
        s += L(" (") + ar(aValto == 0 ? 0.0 : aEgysegar / aValto, aMe2) + L(")");
    return s;
}

void TCikkekForm::KartyaLetrehozas()
{
    const TCikkekBeallitas& b = FBeallitas;

    // Layout per installation.
    if (b.TobbCeges)
        TervixCommonTools::CegComboFeltoltes(cmbCeg, QString(), grpCeg);
    grpTervezes->setVisible(b.TervezesCsoport());
    grpCimke->setVisible(b.CimkeCsoport());
    grpCsomagAdat->setVisible(b.Alabontasos);
    grpCsomagAdat->setEnabled(b.CsomagAdatSzerkesztheto());
    grpAutomata->setVisible(b.AlabontasosKeszlet);
    grpAutomata->setEnabled(b.CsomagAdatSzerkesztheto());
    grpMKtghely->setVisible(b.MKoltseghely());
    lMKtghely->setVisible(b.MKoltseghely());
    btnErtekTipus->setVisible(b.ErtekTipusGomb());
    btnNyitoErtek->setVisible(b.Csalad251);
    btnMennyisegiEgysegek->setVisible(b.MennyisegiCsoportokZarva());
    grpMennyiseg1->setEnabled(!b.MennyisegiCsoportokZarva());
    grpMennyiseg2->setEnabled(!b.MennyisegiCsoportokZarva());
    // Family 251: leaving the pack count or the factor with too small a
    // value asks first; No keeps the user on the field.
    if (b.Csalad251) {
        edCsomagolas->OnExit = [this](QObject*) {
            if (!CikkKarbantartas::CsomagolasKilepes(edCsomagolas->EditingText()))
                edCsomagolas->setFocus();
        };
        edValto->OnExit = [this](QObject*) {
            if (!CikkKarbantartas::ValtoKilepes(edValto->EditingText()))
                edValto->setFocus();
        };
    }
    // "Beállítások": the package settings, and the reel items in roll-label
    // installations.
    pmBeallitasok = new QMenu(this);
    const auto beallitas = [this](const char* felirat, int Tag) {
        QAction* a = pmBeallitasok->addAction(L(felirat));
        connect(a, &QAction::triggered, this, [this, Tag] { Akcio(CikkekAkciok::TekercsBeallitasok, Tag); });
        return a;
    };
    beallitas("Alap beállítások", 0);
    beallitas("Tekercs selejt raktárak", 1)->setVisible(b.TekercsCimkes);
    beallitas("Tekercs selejtezési indokok", 2)->setVisible(b.TekercsCimkes);
    QMenu* specialis = pmBeallitasok->addMenu(L("Tekercs speciális raktárak"));
    specialis->menuAction()->setVisible(b.TekercsCimkes);
    connect(specialis->addAction(L("\"Üzemi terület\" raktár")), &QAction::triggered, this,
            [this] { Akcio(CikkekAkciok::TekercsBeallitasok, 3); });
    pmBeallitasok->addAction(L("Mégsem"));
    btnBeallitasok->setMenu(pmBeallitasok);
    if (auto* e = qobject_cast<TcxDBLookupComboBox*>(lcErtekTipus))
        e->SetReadOnly(b.ErtekTipusCsakOlvashato());
    for (TcxDBComboBox* c : {cmbCimke, cmbCimke251})
        for (const char* i : {"0", "1", "2"})
            c->AddItem(L(i));
    for (const char* i : {"H", "K", "-"})
        edSzalirany->AddItem(L(i));
    for (TcxDBComboBox* c : {edMe, edMe2})
        for (const char* i : {"ív", "kg", "db", "doboz", "m", "m2"})
            c->AddItem(L(i));
    for (const char* i : {"FM", "IV", "KG", "M", "ST"})
        edSapMe->AddItem(L(i));
    edRendelesre->SetReadOnly(true);
    // The storage place's usual values (listak "cikk.hely").
    edHely->SetTablanev(L("cikk"));
    if (cxTervixDBComboBox::ListakDataSet) {
        edHely->Loaded();
    } else {
        QVariant v;
        TervixQuery::GetSQLValue(L("select lista from listak where mezo = :mezo"), {L("mezo")},
                                 {edHely->ListaKulcs()}, L("lista"), v);
        edHely->SetItems(cxTervixDBComboBox::ListaItems(v.toString()));
    }
    edCsomagnev->SetReadOnly(true);
    ListaForrasok();

    // The form-like tabs keep their rows at the top.
    for (QWidget* t : {tsBeszerzes, tsEgyebInfo, tsCsomagAdatok})
        if (auto* l = qobject_cast<QBoxLayout*>(t->layout()))
            l->addStretch(1);

    // The lists of the tabs.
    const auto nezet = [this](TcxGrid* g, TDataSource* ds, const char* kulcs,
                              std::initializer_list<std::pair<const char*, const char*>> oszlopok) {
        TGridColumns tabla;
        for (const auto& [mezo, felirat] : oszlopok)
            tabla.push_back({L(mezo), L(felirat)});
        TcxGridDBTableView* v =
            CreateGridView(g, QString(), ds, tabla, {.Editing = false, .KeyFieldNames = L(kulcs)});
        v->DataChanged();
    };
    {
        const QString sql = qIdegen->SQL()->Text();
        TervixQuery::CreateFieldsFromSQL(qIdegen, qIdegen, sql);
        auto* f = new TStringField(qIdegen);
        f->SetFieldName(L("calc_ear"));
        f->SetSize(100);
        f->SetCalculated(true);
        f->SetDataSet(qIdegen);
        qIdegen->OnCalcFields = [](TDataSet* d) {
            d->FieldByName(L("calc_ear"))
                ->SetAsString(IdegenCikkArSzoveg(d->FieldByName(L("egysegar"))->AsFloat(),
                                                 d->FieldByName(L("dev"))->AsString(),
                                                 d->FieldByName(L("cikk_me"))->AsString(),
                                                 d->FieldByName(L("cikk_me2"))->AsString(),
                                                 d->FieldByName(L("cikk_valto"))->AsFloat()));
        };
    }
    nezet(gridIdegen, dsIdegen, "kod",
          {{"partnernev", "Szállító"}, {"cikkszam", "Cikkszám"}, {"megnevezes", "Megnevezés"}, {"calc_ear", "Ár"},
           {"aktiv", "Aktív"}, {"ervenyesseg_datuma", "Érvényes"}, {"frissitve", "Frissítve"}});
    nezet(gridVevoi, dsVevoi, "vric_partner",
          {{"partnernev", "Vevő"}, {"vric_cikkszam", "Cikkszám"}, {"vric_megnevezes", "Megnevezés"},
           {"vric_egysegar", "Egységár"}, {"vric_dev", "Deviza"}, {"vric_aktiv", "Aktív"},
           {"vric_ervenyesseg_datuma", "Érvényes"}});
    nezet(gridVonalkod, dsVonalkod, "cikvk_kod", {{"cikvk_vonalkod", "Vonalkód"}});
    // The order quantities of a supplier number are saved when left.
    for (TcxDBCurrencyEdit* e : {edIdgcMin, edIdgcNov, edIdgcMax})
        e->OnExit = [this](QObject*) {
            try {
                if (qIdegen->Active() && qIdegen->State() != dsBrowse)
                    qIdegen->Post();
            } catch (const Exception& e) {
                TervixErrorMessage(e.Message());
            }
        };
    // The customer prices' fields edit only a row the list has.
    const auto vevoiAdat = [this](TDataSet*) { grpVevoiAdat->setEnabled(qVevoi->Active() && !qVevoi->IsEmpty()); };
    qVevoi->AfterOpen.AddListener(vevoiAdat);
    qVevoi->AfterClose.AddListener(vevoiAdat);
    qVevoi->AfterScroll.AddListener(vevoiAdat);
    qVevoi->AfterDelete.AddListener(vevoiAdat);
    grpVevoiAdat->setEnabled(false);
    // The customer prices' fields save a pending edit when left.
    for (TcxCustomEdit* e : grpVevoiAdat->findChildren<TcxCustomEdit*>())
        e->OnExit = [this](QObject*) {
            if (qVevoi->Active() && qVevoi->State() != dsBrowse)
                qVevoi->Post();
        };

    Naplo(L("Egyéni mező beállítások."));
    const auto beagyaz = [](TForm* Keret, QWidget* Hely) {
        Keret->setWindowFlags(Qt::Widget);
        Keret->SetBorderStyle(bsNone);
        Keret->setParent(Hely);
        static_cast<QBoxLayout*>(Hely->layout())->addWidget(Keret, 1);
        static_cast<QWidget*>(Keret)->setVisible(true);
    };
    if (b.EgyeniMezok) {
        FEgyeniMezoForm = new Tfrm_EgyeniMezok(this);
        FEgyeniMezoForm->setObjectName(L("FEgyeniMezoForm"));
        beagyaz(FEgyeniMezoForm, tsEgyeniMezok);
    }
    pcAdatlap->setTabVisible(pcAdatlap->indexOf(tsEgyeniMezok), b.EgyeniMezok);

    Naplo(L("Fájl keret beállítása."));
    Fajlok::FajlokFormLetrehozasa(L("CIK"), 0, QString(), CikkFajlokform, !CikkTorzsJog, false);
    CikkFajlokform->setObjectName(L("CikkFajlokform"));
    CikkFajlokform->setMinimumWidth(400);
    beagyaz(CikkFajlokform, tsFajlok);
    CikkFajlokform->FajlokDBValtozott = [this] {
        const int kod = AktualisCikkKod();
        if (kod <= 0)
            return;
        // The article's count of files, then the row and the caption.
        TervixQuery::ExecSQLParams(L("update cikk set cik_fajldb = (select count(*) from fajlok"
                                     " where tipus = 'CIK' and kod = :kod) where kod = :kod"),
                                   {L("kod")}, {kod});
        SorFrissites();
    };

    Naplo(L("Feljegyzés keret beállítása."));
    Feljegyzesek::FeljegyzesekFormLetrehozasa(CikkFeljegyzesekform, -1, L("CIK"), 0, !CikkTorzsJog, this);
    CikkFeljegyzesekform->setObjectName(L("CikkFeljegyzesekform"));
    beagyaz(CikkFeljegyzesekform, tsFeljegyzesek);
    CikkFeljegyzesekform->FeljegyzesSzamValtozott = [this](QObject*) {
        const int kod = AktualisCikkKod();
        if (kod <= 0)
            return;
        QVariant db;
        TervixQuery::GetSQLValue(L("select count(id) as v_fjegy_db from feljegyzesek"
                                   " where x_aktiv=true and tipus='CIK' and kod=:kod"),
                                 {L("kod")}, {kod}, L("v_fjegy_db"), db);
        pcAdatlap->setTabText(pcAdatlap->indexOf(tsFeljegyzesek),
                              db.toInt() ? L("Feljegyzések - ") + db.toString() + L(" db") : L("Feljegyzések"));
        SorFrissites();
    };

    // The picture of the article.
    KepFrame = new TKepFrame(tsKep);
    KepFrame->setObjectName(L("KepFrame"));
    static_cast<QBoxLayout*>(tsKep->layout())->addWidget(KepFrame, 1);
    KepFrame->InitKepFrame();

    // The category tree's menu.
    pmKateg = new QMenu(this);
    connect(pmKateg->addAction(L("Minden ág zárása")), &QAction::triggered, this, [this] { tlKateg->FullCollapse(); });
    connect(pmKateg->addAction(L("Minden ág nyitása")), &QAction::triggered, this, [this] { tlKateg->FullExpand(); });
    QMenu* elszamolas = pmKateg->addMenu(L("Főcsoport elszámolási mód"));
    miFocsoportElszamolasiMod = elszamolas->menuAction();
    connect(elszamolas->addAction(L("Elszámoló ár")), &QAction::triggered, this,
            [this] { Akcio(CikkekAkciok::FocsoportElszamolasiMod, DodezErtekTipusok::DodezElszamoloAr); });
    connect(elszamolas->addAction(L("Átlagár")), &QAction::triggered, this,
            [this] { Akcio(CikkekAkciok::FocsoportElszamolasiMod, DodezErtekTipusok::DodezAtlagar); });
    tlKateg->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tlKateg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmKateg->popup(tlKateg->mapToGlobal(p)); });

    // The usability label's menu.
    pmHasznalhato = new QMenu(this);
    miEngedelyezes = pmHasznalhato->addAction(L("A cikk engedélyezése"));
    miLetiltas = pmHasznalhato->addAction(L("A cikk letiltása"));
    lblHasznalhato->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lblHasznalhato, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (HasznalhatosagMenuElokeszites())
            pmHasznalhato->popup(lblHasznalhato->mapToGlobal(p));
    });
}

void TCikkekForm::ListaForrasok()
{
    const auto lista = [this](TcxDBLookupComboBox* e, TDataSet* d, const char* mezok = "nev") {
        if (!d)
            return;
        auto* ds = new TDataSource(this);
        ds->SetDataSet(d);
        e->SetListSource(ds);
        e->SetKeyFieldNames(L("kod"));
        e->SetListFieldNames(L(mezok));
    };
    lista(lcForgas, cdsForgas);
    lista(lcRakodas, cdsRakodas);
    lista(lcMrKategoria, qMrKateg);
    lista(lcMrRaktar, qMrRaktar, "nev;tipusnev;aktiv");
    lista(lcErtekTipus, cdsErtekTipus);
    lista(lcCsomagTipus, cdsCsomagTipus);
    lista(lcMKtghely, qKtghely);
    // The package type changes through its button only.
    lcCsomagTipus->SetReadOnly(true);
    lcCsomagTipus->setMinimumWidth(180);
    // The dictionaries: the article type (its master list hidden in
    // installation 325, where only right -10 chooses it), the ordering mode
    // and the network right.
    lcTipus->SetSzuro(L("cikktipus"));
    lcTipus->SetTorzsGomb(!FBeallitas.TipusTorzsRejtett());
    lcTipus->SetReadOnly(!FBeallitas.TipusSzerkesztheto());
    lcAutorendeles->SetSzuro(L("autorendeles"));
    lcVendorJog->SetSzuro(L("vndjog"));
    Naplo(L("Típus választó beállítása."));
    for (TcxDBSzotarComboBox* c : {lcTipus, lcAutorendeles, lcVendorJog})
        c->RefreshList();
}

void TCikkekForm::KartyaGombok()
{
    using namespace CikkKarbantartas;
    const auto kattintas = [this](TButton* g, std::function<void()> f) {
        connect(g, &QPushButton::clicked, this, [f = std::move(f)] { f(); });
    };
    kattintas(btnUjIdegen, [this] {
        const int kod = AktualisCikkKod();
        if (kod > 0 && UjIdegenCikkszam(kod, this) > 0) {
            TervixQuery::ReopenByParam(qIdegen, L("cikk"), kod, true);
            qIdegen->Last();
        }
    });
    kattintas(btnIdegenModositas, [this] { IdegenModositasClick(); });
    kattintas(btnPapyrusCikkszam, [this] { PapyrusCikkszamClick(); });
    kattintas(btnDodezCikkszam, [this] { DodezCikkszamClick(); });
    kattintas(btnSapCikkszam, [this] { SapCikkszamClick(); });
    connect(miPapyrusInfo, &QAction::triggered, this, [this] { PapyrusInfoClick(); });
    connect(miPapyrusKapcsolatok, &QAction::triggered, this, [this] { PapyrusKapcsolatokClick(); });
    qIdegen->AfterScroll.AddListener([this](TDataSet*) { IdegenGombok(); });
    qIdegen->AfterOpen.AddListener([this](TDataSet*) { IdegenGombok(); });
    qIdegen->AfterClose.AddListener([this](TDataSet*) { IdegenGombok(); });
    kattintas(btnMeret, [this] { MeretValasztas(Cikkek); });
    kattintas(btnKontir, [this] { KontirValasztas(Cikkek); });
    kattintas(btnKtghely, [this] { KtghelyValasztas(Cikkek); });
    kattintas(btnVtszTorles, [this] { VtszTorles(Cikkek); });
    kattintas(btnBelsoNovel, [this] { BelsoMozgas(FBelsoNovelMozgas); });
    kattintas(btnBelsoCsokkent, [this] { BelsoMozgas(FBelsoCsokkentMozgas); });
    kattintas(btnKapcsoltSajat, [this] { Akcio(CikkekAkciok::KapcsoltCikkModositas, 0); });
    kattintas(btnKapcsoltIdegen, [this] { Akcio(CikkekAkciok::KapcsoltCikkModositas, 1); });
    kattintas(btnKapcsoltSajatTorles, [this] {
        if (KapcsoltCikkTorles(Cikkek, false))
            Frissites();
    });
    kattintas(btnKapcsoltIdegenTorles, [this] {
        if (KapcsoltCikkTorles(Cikkek, true))
            Frissites();
    });
    kattintas(btnIdegenTorles, [this] {
        if (qIdegen->Active() && !qIdegen->IsEmpty()
            && IdegenCikkszamTorles(AktualisCikkKod(), qIdegen->FieldByName(L("partner"))->AsInteger()))
            TervixQuery::ReopenByParam(qIdegen, L("cikk"), AktualisCikkKod(), true);
    });
    kattintas(btnUjVevoi, [this] {
        const int kod = AktualisCikkKod();
        const int partner = kod > 0 ? UjVevoiCikk(kod, this) : 0;
        if (partner > 0) {
            TervixQuery::ReopenByParam(qVevoi, L("cikk"), kod, true);
            qVevoi->Locate(L("vric_partner"), partner);
            edVricCikkszam->setFocus();
        }
    });
    kattintas(btnVevoiTorles, [this] {
        if (qVevoi->Active() && !qVevoi->IsEmpty()
            && VevoiCikkTorles(AktualisCikkKod(), qVevoi->FieldByName(L("vric_partner"))->AsInteger()))
            TervixQuery::ReopenByParam(qVevoi, L("cikk"), AktualisCikkKod(), true);
    });
    kattintas(btnUjVonalkod, [this] {
        const int kod = AktualisCikkKod();
        const int uj = kod > 0 ? UjVonalkod(kod) : 0;
        if (uj > 0) {
            TervixQuery::ReopenByParam(qVonalkod, L("cikk"), kod, true);
            qVonalkod->Locate(L("cikvk_kod"), uj);
        }
    });
    kattintas(btnVonalkodTorles, [this] {
        if (qVonalkod->Active() && !qVonalkod->IsEmpty()
            && VonalkodTorles(qVonalkod->FieldByName(L("cikvk_kod"))->AsInteger()))
            TervixQuery::ReopenByParam(qVonalkod, L("cikk"), AktualisCikkKod(), true);
    });
    kattintas(btnCskKod, [this] { Akcio(CikkekAkciok::CskKodMindenCsomagra); });
    kattintas(btnSulyValtas, [this] { Akcio(CikkekAkciok::SulyValtas); });
    kattintas(btnNyitoErtek, [this] { Akcio(CikkekAkciok::NyitoErtekClick); });
    kattintas(btnHolVan, [this] { Akcio(CikkekAkciok::HolVanACsomag); });
    kattintas(btnMennyisegiEgysegek, [this] { MennyisegiEgysegekClick(); });
    kattintas(btnBeszallitoBeallitasok, [this] {
        const int partner = Cikkek->Active() && !Cikkek->IsEmpty()
                                ? Cikkek->FieldByName(L("cikk_alapert_beszallito_kod"))->AsInteger()
                                : 0;
        if (partner > 0)
            PartnerRendelesParam::RendelesBeallitasok(partner);
    });
    kattintas(btnErtekTipus, [this] { Akcio(CikkekAkciok::ErtekTipusModositas); });
    connect(miEngedelyezes, &QAction::triggered, this, [this] {
        Akcio(CikkekAkciok::CikkTiltas, 0);
        HasznalhatosagCimke();
    });
    connect(miLetiltas, &QAction::triggered, this, [this] {
        Akcio(CikkekAkciok::CikkTiltas, 1);
        HasznalhatosagCimke();
    });
    connect(cmbCeg, &QComboBox::activated, this, [this](int i) { CegValasztas(i); });
}

// ---------------------------------------------------------------------------- supplier numbers: edit, merchant, Dodez, SAP

void TCikkekForm::IdegenGombok()
{
    const bool sor = qIdegen->Active() && !qIdegen->IsEmpty();
    btnIdegenModositas->setEnabled(sor);
    // The merchant's functions only on the merchant's row.
    btnPapyrusFunkciok->setEnabled(sor && FPapyrusPartnerKod > 0
                                   && qIdegen->FieldByName(L("partner"))->AsInteger() == FPapyrusPartnerKod);
}

void TCikkekForm::IdegenUjraolvasas(int Partner)
{
    const int kod = AktualisCikkKod();
    if (kod <= 0)
        return;
    TervixQuery::ReopenByParam(qIdegen, L("cikk"), kod, true);
    if (Partner <= 0 || !qIdegen->Locate(L("partner"), Partner))
        qIdegen->Last();
}

void TCikkekForm::IdegenModositasClick()
{
    if (!qIdegen->Active() || qIdegen->IsEmpty())
        return;
    const int partner = qIdegen->FieldByName(L("partner"))->AsInteger();
    if (CikkKarbantartas::IdegenCikkszamModositas(qIdegen->FieldByName(L("cikk"))->AsInteger(), partner))
        IdegenUjraolvasas(partner);
}

void TCikkekForm::PapyrusCikkszamClick()
{
    if (CikkKarbantartas::KereskedoiCikkszam(Cikkek, FPapyrusPartnerKod))
        IdegenUjraolvasas(FPapyrusPartnerKod);
}

void TCikkekForm::PapyrusInfoClick()
{
    if (qIdegen->Active() && !qIdegen->IsEmpty())
        CikkKarbantartas::KereskedoiCikkInformacio(qIdegen->FieldByName(L("cikkszam"))->AsString());
}

void TCikkekForm::PapyrusKapcsolatokClick()
{
    const int partner = qIdegen->Active() && !qIdegen->IsEmpty() ? qIdegen->FieldByName(L("partner"))->AsInteger() : 0;
    CikkKarbantartas::KereskedoiCikkKapcsolatok();
    IdegenUjraolvasas(partner);
}

void TCikkekForm::DodezCikkszamClick()
{
    if (CikkKarbantartas::DodezCikkszam(AktualisCikkKod()) > 0)
        IdegenUjraolvasas(0);
}

void TCikkekForm::SapCikkszamClick()
{
    const int partner = CikkKarbantartas::SapCikkszam(AktualisCikkKod());
    if (partner > 0)
        IdegenUjraolvasas(partner);
}

void TCikkekForm::BelsoMozgas(int MozgasKod)
{
    if (MozgasKod > 0 && CikkKarbantartas::BelsoCikkMozgas(MozgasKod, AktualisCikkKod()))
        Frissites();
}

bool TCikkekForm::FulLathato(QWidget* aFul) const
{
    const int i = pcAdatlap->indexOf(aFul);
    return i >= 0 && pcAdatlap->isTabVisible(i);
}

void TCikkekForm::SorFrissites()
{
    Frissites();
}

void TCikkekForm::MennyisegiCsoportok()
{
    // Outside editing another row closes the quantity groups again.
    if (!FBeallitas.MennyisegiCsoportokZarva())
        return;
    if (!Cikkek->Active() || Cikkek->IsEmpty() || Cikkek->State() == dsBrowse) {
        grpMennyiseg1->setEnabled(false);
        grpMennyiseg2->setEnabled(false);
    }
}

void TCikkekForm::MennyisegiEgysegekClick()
{
    const int kod = AktualisCikkKod();
    if (kod > 0 && CikkKarbantartas::MennyisegiEgysegekModositasa(kod)) {
        grpMennyiseg1->setEnabled(true);
        grpMennyiseg2->setEnabled(true);
    }
}

bool TCikkekForm::HasznalhatosagMenuElokeszites()
{
    if (!FBeallitas.HasznalhatosagCimke() || FBeallitas.TiltasMenuNelkul)
        return false;
    const bool letiltott = lblHasznalhato->text() == L("LETILTOTT");
    miEngedelyezes->setEnabled(letiltott);
    miLetiltas->setEnabled(!letiltott);
    return true;
}

void TCikkekForm::CegValasztas(int aIndex)
{
    if (aIndex < 0 || !Cikkek->Active() || Cikkek->IsEmpty())
        return;
    if (Cikkek->FieldByName(L("cegkod"))->AsInteger() == aIndex && Cikkek->State() == dsBrowse)
        return;
    if (Cikkek->State() == dsBrowse)
        Cikkek->Edit();
    Cikkek->FieldByName(L("cegkod"))->SetAsInteger(aIndex);
    try {
        Cikkek->Post();
    } catch (const EAbort&) {
        // Answered No: the edit was cancelled; the combo follows the row.
        const QSignalBlocker z(cmbCeg);
        cmbCeg->setCurrentIndex(Cikkek->FieldByName(L("cegkod"))->AsInteger());
    }
}

void TCikkekForm::FajlBehuzasRegisztracio()
{
    // A read-only attachment list takes no files.
    if (!CikkFajlokform || CikkFajlokform->CsakLista)
        return;
    CikkFajlokform->LegyenDragAndDrop(
        pcAdatlap,
        [this](QWidget* S, TSUDND_DropTargetImp_Format Fm, const QStringList& N, QBuffer* B) {
            const int kod = AktualisCikkKod();
            if (kod <= 0)
                return;
            if (CikkFajlokform->kod != kod)
                CikkFajlokform->SetUjKod(kod, AktualisCikkszam());
            CikkFajlokform->CallBackProc(S, Fm, N, B);
        },
        true);
}

// ---------------------------------------------------------------------------- show, close, switch

void TCikkekForm::DoShow()
{
    Naplo(L("Cikktörzs ablak megnyitása."));
    if (!Cikkcsoportok->Active())
        Init();
    Naplo(L("Cikkcsoport Handle frissítés."));
    Naplo(L("Fordítás."));
    Naplo(L("Jogosultságok lekérése/beállítása."));
    FKivalasztottCikkKod = 0;
    FKivalasztottCikkSzam.clear();
    btnOK->setVisible(true);
    btnMegsem->setVisible(true);
    edRaktar->setEnabled(false);
    btnUjCikk->setEnabled(CikkTorzsJog);
    btnMasolas->setEnabled(btnUjCikk->isEnabled());
    btnCikkTorles->setEnabled(btnUjCikk->isEnabled());
    for (TButton* g : {btnUjFoKateg, btnUjAlKateg, btnKategModosit, btnKategTorles})
        g->setEnabled(btnUjCikk->isEnabled());
    edMinimum->setEnabled(FBeallitas.MinimumSzerkesztheto());
    edVtsz->setEnabled(!FBeallitas.Csalad251 || FBeallitas.MinimumSzerkesztheto());
    edMegjegyzes->setEnabled(FBeallitas.MegjegyzesSzerkesztheto());
    edMemo->setEnabled(FBeallitas.MegjegyzesSzerkesztheto());
    edElszamar->setEnabled(FBeallitas.ElszamArSzerkesztheto());
    edElszamard->setEnabled(FBeallitas.ElszamArSzerkesztheto());
    edUbear->setEnabled(FBeallitas.UtolsoBeszArSzerkesztheto);
    // "Főcsoport elszámolási mód" and the value-type button with right -450.
    miFocsoportElszamolasiMod->setEnabled(FBeallitas.ErtekTipusJog);
    btnErtekTipus->setEnabled(FBeallitas.ErtekTipusJog);
    FulAllapot();
    // The cost centres of "M. költséghely:".
    if (FBeallitas.MKoltseghely()) {
        qKtghely->Close();
        qKtghely->Open();
    }
    if (FBeallitas.AlabontasosKeszlet) {
        qMrKateg->Close();
        qMrKateg->Open();
        qMrRaktar->Close();
        qMrRaktar->Open();
    }
    Naplo(L("Cikktörzs lekérése."));
    SetSQL();

    int kod = FUgorjACikkKodra;
    if (kod > 0 && !TervixQuery::SQLHasRows(L("select kod from cikk where kod=:kod"), {L("kod")}, {kod})) {
        Naplo(L("Az adott cikk kód nem létezik: ") + QString::number(kod));
        kod = 0;
    }
    if (kod < 1) {
        Naplo(L("Nincs mire ugrani. Volt már cikk kód kiválasztva előtte?"));
        if (UtolsoCikkKod >= 1
            && TervixQuery::SQLHasRows(L("select kod from cikk where kod=:kod"), {L("kod")}, {UtolsoCikkKod})) {
            Naplo(L("Igen, érvényes cikk, erre próbálunk állni: ") + QString::number(UtolsoCikkKod));
            kod = UtolsoCikkKod;
        }
    }
    Naplo(L("Ugorjon erre a cikk kódra: ") + QString::number(kod));
    if (kod < 1) {
        Naplo(L("Nézet beállítása."));
        Ujratoltes = false;
        Cikkcsoportok->First();
        if (tlKateg->Count() > 0) {
            tlKateg->Root(0)->SetFocused(true);
            tlKateg->Root(0)->MakeVisible();
        }
        SetBox();
    } else {
        Naplo(L("Cikk cikkszámának lekérése."));
        QVariant v;
        TervixQuery::GetSQLValue(L("select cikkszam from cikk where kod=:kod"), {L("kod")}, {kod}, L("cikkszam"), v);
        if (v.isNull())
            TervixQuery::GetSQLValue(L("select cikkszam from (select cikkszam from cikk"
                                       " where coalesce(cikkszam, '') <> '' order by cikkszam limit 10) t"),
                                     L("cikkszam"), v);
        if (!v.isNull()) {
            Naplo(L("Cikkre ugrás."));
            Cikkreallas(v.toString(), true);
        }
    }
    Ujratoltes = false;
    Naplo(L("Adatcsoportok frissítése."));
    KartyaFrissites();
    Naplo(L("Fájl behúzás regisztráció."));
    FajlBehuzasRegisztracio();
    if (FEgyeniMezoForm && AktualisCikkKod() > 0 && FEgyeniMezoKod != AktualisCikkKod()) {
        FEgyeniMezoKod = AktualisCikkKod();
        FEgyeniMezoForm->Elem_Mutatasa(L("cikk"), L("Cikkszám: ") + AktualisCikkszam(), FEgyeniMezoKod, QString(),
                                       true);
    }
    FirstSwitchAfterShow = true;
    // A window without a parent comes to the front a moment later.
    if (!parentWidget())
        QTimer::singleShot(10, this, [this] {
            raise();
            activateWindow();
        });
    Naplo(L("Cikktörzs ablak megnyitás vége."));
    TTervixDevExForm::DoShow();
}

void TCikkekForm::DoClose(TCloseAction& action)
{
    FUgorjACikkKodra = AktualisCikkKod();
    UtolsoCikkKod = FUgorjACikkKodra;
    ACikkszam = AktualisCikkszam();
    Cikkinfo->setVisible(false);
    FCikkKeresesRekord.aktiv = false;
    try {
        if (Cikkek->Active() && Cikkek->State() != dsBrowse)
            Cikkek->Post();
    } catch (const EAbort&) {
    }
    if (qMrCikk->Active() && qMrCikk->State() != dsBrowse)
        qMrCikk->Post();
    qMrCikk->Close();
    if (qIdegen->Active() && qIdegen->State() != dsBrowse)
        qIdegen->Post();
    qIdegen->Close();
    if (qVevoi->Active() && qVevoi->State() != dsBrowse)
        qVevoi->Post();
    qVevoi->Close();
    qVonalkod->Close();
    if (CikkFajlokform)
        CikkFajlokform->FormClose();
    FEgyeniMezoKod = 0;
    Cikkek->Close();
    Ujratoltes = true;
    TTervixDevExForm::DoClose(action);
    action = caHide;
}

void TCikkekForm::OKClick()
{
    FKivalasztottCikkKod = 0;
    FKivalasztottCikkSzam.clear();
    if (Cikkek->Active() && (!Cikkek->IsEmpty() || Cikkek->State() != dsBrowse)) {
        FKivalasztottCikkKod = AktualisCikkKod();
        FKivalasztottCikkSzam = AktualisCikkszam();
    }
    SetModalResult(mrOk);
}

void TCikkekForm::MegsemClick() { SetModalResult(mrCancel); }

QString TCikkekForm::CikkinfoSzoveg(const TCikkkeresesRekord& r)
{
    if (!r.aktiv)
        return QString();
    QString s = L("Keresett anyag: ") + r.nev + L(" ") + Szam(r.suly) + L(" g/m2 ") + Szam(r.x) + L("x") + Szam(r.y);
    if (r.z > 0)
        s += L("x") + Szam(r.z);
    s += L(" mm \"") + r.szi + L("\": ") + Szam(r.mennyiseg);
    return s;
}

// ---------------------------------------------------------------------------- entry points

namespace Cikkek {

TCikkekForm* CikkekForm_Peldany()
{
    if (Peldany)
        return Peldany;
    frmTvxNotificationMsg::ShowNotificationMsg(L("Cikk törzs betöltése..."), false, false, -1, false);
    {
        TRestoreGuard vissza([&] { frmTvxNotificationMsg::HideNotificationMsg(); });
        Peldany = new TCikkekForm(qApp);
        Peldany->Init();
    }
    return Peldany;
}

bool CikkekForm_Lathato() { return Peldany && Peldany->isVisible(); }

void CikkekForm_Felszabaditas()
{
    delete Peldany.data();
    Peldany = nullptr;
    UtolsoCikkKod = 0;
}

bool Cikk_Valasztas_Nyilvantartasbol(int& aCikk_Kod, bool aCsakBelso)
{
    TCikkekForm* f = CikkekForm_Peldany();
    if (f->isVisible())
        return false;
    const QString info = TCikkekForm::CikkinfoSzoveg(f->FCikkKeresesRekord);
    f->Cikkinfo->setText(info);
    f->Cikkinfo->setVisible(!info.isEmpty());
    f->CsakBelso = aCsakBelso;
    f->FUgorjACikkKodra = aCikk_Kod;
    if (f->ShowModal() != mrOk)
        return false;
    aCikk_Kod = f->FUgorjACikkKodra;
    return true;
}

bool Cikk_Valasztas_Cikkszammal(QString& aCikkszam)
{
    TCikkekForm* f = CikkekForm_Peldany();
    if (f->isVisible())
        return false;
    f->ACikkszam = aCikkszam;
    f->FUgorjACikkKodra = 0;
    if (!aCikkszam.isEmpty()) {
        QVariant v;
        TervixQuery::GetSQLValue(L("select kod from cikk where cikkszam=:cikkszam"), {L("cikkszam")}, {aCikkszam},
                                 L("kod"), v);
        f->FUgorjACikkKodra = v.toInt();
    }
    if (f->ShowModal() != mrOk)
        return false;
    aCikkszam = f->ACikkszam;
    return true;
}

void Papir_Adatok_Cikkbol(TDataSet* aDS, TCikkkeresesRekord& vRekord)
{
    vRekord.aktiv = true;
    vRekord.x = aDS->FieldByName(L("papirx"))->AsFloat();
    vRekord.y = aDS->FieldByName(L("papiry"))->AsFloat();
    vRekord.suly = aDS->FieldByName(L("papirsuly"))->AsFloat();
    const double vagas = aDS->FieldByName(L("vagas"))->AsFloat();
    if (vagas > 0)
        vRekord.mennyiseg = double(TervixUtils::FelfeleKerekit(aDS->FieldByName(L("biv"))->AsFloat() / vagas));
    vRekord.nev = aDS->FieldByName(L("papirnev"))->AsString();
    vRekord.szi = aDS->FieldByName(L("szi"))->AsString();
}

QString CikkszamNevreszletbol(const QString& aNevreszlet)
{
    QVariant v;
    // (GetSQLValue reads the first row only: "limit 1".)
    TervixQuery::GetSQLValue(L("select cikkszam from cikk where lower(nev) like :nev order by cikkszam"),
                             {L("nev")}, {TervixQuery::SQLLikeMinta(aNevreszlet.toLower(), true, true)},
                             L("cikkszam"), v);
    return v.isNull() ? QString() : v.toString();
}

bool CikkekForm_Megjelenites(int& aCikk_Kod)
{
    TCikkekForm* f = CikkekForm_Peldany();
    if (f->isVisible())
        return false;
    f->FUgorjACikkKodra = aCikk_Kod;
    f->ShowModal();
    aCikk_Kod = f->FUgorjACikkKodra;
    return aCikk_Kod > 0;
}

}  // namespace Cikkek
