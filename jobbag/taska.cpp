#include "jobbag/taska.h"
#include "framework/tervixrovid.h"
#include "jobbag/taskacikk.h"

#include "communication/followup/todolezaras.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "jobbag/taskalezardatum.h"
#include "jobbag/taskaprofil.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

bool TaskaToroltJelzo = false;
unsigned ErintettTodoTipusok = 0;

namespace {

using TervixRovid::Fd;
using TervixRovid::Ford;
QString IgenNem(bool b) { return b ? L("igen") : L("nem"); }
bool Jog(int Kod) { return TervixJogok::VanJogosultsag(Kod); }

QPointer<TTaskaForm> GTaskaForm;

// Node roles of the tree's items.
constexpr int NevSzerep = Qt::UserRole + 1;

}  // namespace

// ------------------------------------------------------------------ TLapBetolto

void TLapBetolto::Formbezaras()
{
    if (!LayoutLap)
        return;
    for (QWidget* w : LayoutLap->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->hide();
}

// ------------------------------------------------------------------ TTaskaForm

TTaskaForm::TTaskaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    EgyszeruMod = false;
    EgyszerutechKod = -1;
    Naploz(L("Táska ablak létrehozása."));
    FMegnyitottak = false;

    Taska = CreateTervixQuery(this, L("select * from taska where taskaszam=:tsz"), true, L("szam"),
                              L("taska_szam_seq"));
    Taska->setObjectName(L("Taska"));
    Taska->SetUpdatingTable(L("taska"));
    Taska->BeforePost.AddListener([this](TDataSet* d) { TaskaBeforePost(d); });
    TaskaSource = new TDataSource(this);
    TaskaSource->setObjectName(L("TaskaSource"));
    TaskaSource->SetDataSet(Taska);

    Munka = CreateTervixQuery(this, L("select * from munka where taska=:taska order by kod"), true, L("kod"),
                              L("munka_kod_seq"));
    Munka->setObjectName(L("Munka"));
    Munka->SetUpdatingTable(L("munka"));
    MunkaSource = new TDataSource(this);
    MunkaSource->setObjectName(L("MunkaSource"));
    MunkaSource->SetDataSet(Munka);

    const bool csalad488 = TNyomdaProfil::Aktualis().Csalad488();
    TaskaTag = CreateTervixQuery(
        this, L("select tag.*, gep.nev as gepnev, \n"
                "(tag.papirnev || ' ' || cast(tag.papirsuly as varchar(5)) || \n"
                "' ' || cast(tag.papirx as varchar(5)) || 'x' || cast(tag.papiry as varchar(5)) || ' ' || tag.szi) "
                "as papirtipus\n"
                "from tag\n"
                "left join gep on gep.kod=tag.gep \n"
                "where tag.munka=:munkakod\n") +
                  (csalad488 ? L("order by tag.tag_fosorszam, tag.tag_masterkod, tag.kod")
                             : L("order by tag.kod")));
    TaskaTag->setObjectName(L("TaskaTag"));
    TagSource = new TDataSource(this);
    TagSource->setObjectName(L("TagSource"));
    TagSource->SetDataSet(TaskaTag);
    TagSource->SetEnabled(false);

    // One row of counters of the job bag.
    TaskainfoSQL = CreateTervixQuery(
        this, L("select t.szam, "
                "(select count(*) from crm c where c.adattipus=2 and c.adat=t.taskaszam) as crmdb, "
                "(select count(*) from isotetel i where i.taska=t.taskaszam) as isodb, "
                "(select count(*) from fileok f where f.taska=t.szam) as fajlokdb, "
                "(select count(*) from feljegyzesek n where n.tipus='TSK' and n.kod=t.szam and n.x_aktiv) as commentdb, "
                "(select count(*) from qw_webfajlok w where w.taska=cast(t.szam as varchar)) as qwfajldb, "
                "utan.szam as utan_szam, utan.taskaszam as utan_taskaszam, "
                "(select p.kod from proofok p where p.partner_kod=t.partner and p.szamlazando and not p.szamlazva "
                "order by p.kod limit 1) as proofkod, "
                "(select min(d.kod) from qw_webdiszpo d where d.taska_kod=t.szam and not d.rendben) as ujqwdiszpokod, "
                "(select count(*) from qw_komment q where q.hivatkozas_tipus=3 and q.hivatkozas_tervix_id=t.szam) as qwkommentdb, "
                "(select a.kod from alvrend a where a.taska=t.taskaszam limit 1) as alvrendkod, "
                "(select count(*) from taskacikkek c where c.taska=t.szam) as taskacikkdb "
                // the first reprint, found by one search
                "from taska t left join lateral (select u.szam, u.taskaszam from taska u "
                "where u.utannyomas=t.taskaszam order by u.szam limit 1) utan on true "
                "where t.szam=:szam"));
    TaskainfoSQL->setObjectName(L("TaskainfoSQL"));

    Szamla = CreateTervixQuery(this, L("select * from szamla where taska=:szam order by kod"), true, L("kod"),
                               L("szamla_kod_seq"));
    Szamla->setObjectName(L("Szamla"));
    Szamla->SetUpdatingTable(L("szamla"));
    SzamlaSource = new TDataSource(this);
    SzamlaSource->setObjectName(L("SzamlaSource"));
    SzamlaSource->SetDataSet(Szamla);

    Todo = CreateTervixQuery(
        this, L("select taskatodo.*, taska.szam, taska.taskaszam, allapot.nev as taskaallapot, "
                "partner.company as partnernev, taska.cim, taska.anyagle, taska.szallitas, taska.problema, "
                "taska.terv, taska.storno, taska.partner, taska.userkod "
                "from taskatodo inner join taska on taska.szam=taskatodo.taska "
                "left join allapot on allapot.kod=taska.allapot "
                "left join partner on partner.code=taska.partner "
                "where taskatodo.taska=:taska order by taskatodo.kod"),
        true, L("kod"), L("taskatodo_kod_seq"));
    Todo->setObjectName(L("Todo"));
    // the to-do routines set states on the editor's rows
    Todo->SetUpdatingTable(L("taskatodo"));

    TaskaVissza = CreateTervixQuery(this, L("select * from visszafo where taskaszam=:taska order by kod"), true,
                                    L("kod"), L("visszafo_kod_seq"));
    TaskaVissza->setObjectName(L("TaskaVissza"));
    TaskaVissza->SetUpdatingTable(L("visszafo"));
    VisszaSource = new TDataSource(this);
    VisszaSource->setObjectName(L("VisszaSource"));
    VisszaSource->SetDataSet(TaskaVissza);

    EsemenySQL = CreateTervixQuery(this, L("select esemeny, feltetelnev from esemenyek where esemenyek.taska=:szam"));
    EsemenySQL->setObjectName(L("EsemenySQL"));
    TaskaImprimalok = CreateTervixQuery(
        this, L("select nev.nev as impnev, taskaimprimalo.* from taskaimprimalo inner join nev on "
                "nev.kod=taskaimprimalo.nev where taska=:taska order by kod"),
        true, L("kod"), L("taskaimprimalo_kod_seq"));
    TaskaImprimalok->setObjectName(L("TaskaImprimalok"));
    TaskaImprimalok->SetUpdatingTable(L("taskaimprimalo"));

    Taskakiszereles = CreateTervixQuery(
        this, L("select taskakiszereles.* from taskakiszereles where taskisz_taska=:taska"), true, L("taskisz_kod"),
        L("taskakiszereles_taskisz_kod_seq"));
    Taskakiszereles->setObjectName(L("Taskakiszereles"));
    Taskakiszereles->SetUpdatingTable(L("taskakiszereles"));
    Taskakiszereles->AfterInsert.AddListener([this](TDataSet* d) {
        Fd(d, "taskisz_taska")->SetAsInteger(Fd(Taska, "szam")->AsInteger());
        QVariant v;
        TervixQuery::GetSQLValue(L("select par_toldasinfo from partner where code=:p"), {L("p")},
                                 {Fd(Taska, "partner")->AsInteger()}, L("par_toldasinfo"), v);
        Fd(d, "taskisz_toldasinfo")->SetValue(v);
    });

    Allapot = new TClientDataSet(this);
    Allapot->setObjectName(L("Allapot"));
    MemTaska = new TClientDataSet(this);
    MemTaska->setObjectName(L("MemTaska"));

    Naploz(L("Diszpó beállítások."));
    FTaskaDiszpo = new TTervixDiszpoData(this);
    FTaskaDiszpo->setObjectName(L("FTaskaDiszpo"));
    DiszpoSource = new TDataSource(this);
    DiszpoSource->setObjectName(L("DiszpoSource"));
    DiszpoSource->SetDataSet(FTaskaDiszpo);
    FTaskaDiszpo->AfterPost.AddListener([](TDataSet* d) {
        Naploz(L("Diszpó sor mentve: ") + Fd(d, "kod")->AsString());
    });

    setupUi(this);
    guitools::SizeByShownPage(pageFo);
    TASKASZAM->SetReadOnly(true);
    TaskaFeladatok = new QTextEdit(pageInfolap);
    TaskaFeladatok->setObjectName(L("TaskaFeladatok"));
    TaskaFeladatok->setReadOnly(true);
    vl_pageInfolap->insertWidget(vl_pageInfolap->count() - 1, TaskaFeladatok);

    UtanCombo->addItems({L("Új munka"), L("Változatlan utángyártás"), L("Módosított utángyártás"), L("Javítás"),
                         L("Altáska"), L("Grafikai"), L("Sorozat")});
    connect(UtanCombo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { UtanComboChange(); });
    connect(Elozo, &QPushButton::clicked, this, [this] { ElozoClick(); });
    connect(Kovetkezo, &QPushButton::clicked, this, [this] { KovetkezoClick(); });
    connect(btnKilepes, &QPushButton::clicked, this, [this] { btnKilepesClick(); });
    connect(Lezarasbtn, &QPushButton::clicked, this, [this] { LezarasbtnClick(); });
    connect(btnLezaras3, &QPushButton::clicked, this, [this] { btnLezaras3Click(); });
    connect(cbTorolt, &QCheckBox::toggled, this, [this](bool b) {
        if (Taska->Active() && !Taska->IsEmpty() && Fd(Taska, "torolt")->AsBoolean() != b) {
            if (Taska->State() == dsBrowse)
                Taska->Edit();
            Fd(Taska, "torolt")->SetAsBoolean(b);
        }
        cbToroltClick();
    });
    connect(btnTaskaMasolas, &QPushButton::clicked, this, [this] {
        if (!Taska->Active() || Taska->IsEmpty())
            return;
        TaskaMentesEsEllenorzes();
        int uj = 0;
        Taska::TaskaMasolas(Fd(Taska, "szam")->AsInteger(), uj, true);
    });
    connect(TaskaMenu, &QTreeWidget::itemSelectionChanged, this, [this] { TaskaMenuSelectionChanged(); });
    ParancsokBeallitasa();
    KoltsegGombokBeallitasa();

    // Installation items of the creation.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    for (const char* n : {"lcbtnCikkszamok", "lcKZWMUnkaszam", "lcCikknevbe", "lcVQNXMunkaszamBtn",
                          "lcVqnxBiztfokozat", "lcEgysegar"})
        if (QWidget* w = Item(L(n)))
            w->setVisible(p.Csalad488());
    Item(L("lcTaskafejlec"))->setVisible(p.Csalad1());
    Item(L("lcbtnPrepressAllitas"))->setVisible(p.Csalad431());
    Item(L("lcLemezKikezelni"))->setVisible(p.Technologia(22));
    PartnerPanelLetrehozas();
    LapElemekLetrehozas();
    Naploz(L("Táska ablak létrehozás vége."));
    InitForm();
}

TTaskaForm::~TTaskaForm()
{
    FZarolo.reset();
    if (GTaskaForm == this)
        GTaskaForm = nullptr;
}

QWidget* TTaskaForm::Item(const QString& Nev) const
{
    QPointer<QWidget>& w = FElemek[Nev];
    if (!w || w->objectName() != Nev)
        w = findChild<QWidget*>(Nev);
    return w.data();
}

// ------------------------------------------------------------------ lock

int TTaskaForm::ZaroltSzam() const { return FZarolo ? FZaroltSzam : 0; }

void TTaskaForm::ZarAtvetel(int Szam)
{
    if (Szam <= 0 || (FZarolo && FZaroltSzam == Szam))
        return;
    // The new lock first: a refusal leaves the held one as it was.
    auto uj = std::make_unique<TTvxRekordZarolo>(L("táska"), QString::number(Szam));
    FZarolo = std::move(uj);
    FZaroltSzam = Szam;
}

void TTaskaForm::ZarFeloldas()
{
    FZarolo.reset();
    FZaroltSzam = 0;
}

// ------------------------------------------------------------------ set-up

void TTaskaForm::InitForm()
{
    Naploz(L("Táska ablak létrehozásának kezdete."));
    Naploz(L("Layout előkészítés kezdete."));
    CreateTaskaNodes();
    Naploz(L("Layout előkészítés vége."));
    TaskaProfil::TeteleketBeallit(this, TNyomdaProfil::Aktualis(), TaskaProfil::TKornyezet::Aktualis(),
                                  TaskaProfil::TJogok::Aktualis());
    KiegeszitoBeallitasok();
    Naploz(L("Memória táska létrehozása."));
    // Every state; the selector's list is narrowed per job bag (AllapotListaSzures).
    Allapot->Close();
    Allapot->FieldDefs().Clear();
    Allapot->FieldDefs().Add(L("kod"), ftInteger);
    Allapot->FieldDefs().Add(L("nev"), ftString, 50);
    Allapot->CreateDataSet();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, nev from allapot order by kod")));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        Allapot->Append();
        Fd(Allapot, "kod")->SetAsInteger(Fd(q.get(), "kod")->AsInteger());
        Fd(Allapot, "nev")->SetAsString(Fd(q.get(), "nev")->AsString());
        Allapot->Post();
    }
    AllapotListaSzures(false);
    UtanCombo->setItemText(6, dmKonstansok::TaskaUtanNev(6));
    if (TNyomdaProfil::Aktualis().Csalad431())
        UtanCombo->setItemText(5, L("Kapcsolt"));
    TaskaFormLetrehozas();
    Naploz(L("Táska ablak létrehozásának vége."));
}

void TTaskaForm::AllapotListaSzures(bool Szurt)
{
    const QSignalBlocker b(AllapotCombo);
    AllapotCombo->clear();
    const TBookmark hely = Allapot->GetBookmark();
    for (Allapot->First(); !Allapot->Eof(); Allapot->Next()) {
        const int kod = Fd(Allapot, "kod")->AsInteger();
        if (!Szurt || kod < 99)
            AllapotCombo->addItem(Fd(Allapot, "nev")->AsString(), kod);
    }
    if (Allapot->BookmarkValid(hely))
        Allapot->GotoBookmark(hely);
}

void TTaskaForm::SetTaskaMod(bool aEgyszeru, int atechKod)
{
    Naploz(L("Táska mód beállítás kezdete."));
    Naploz(L("Egyszerű: ") + IgenNem(aEgyszeru));
    if (aEgyszeru) {
        Naploz(L("Tech kód: ") + QString::number(atechKod));
        EgyszerutechKod = atechKod;
        SetTaskaListaNode(L("tagform"), QString(), 1, -1, -1, -1);
    } else {
        EgyszerutechKod = -1;
        SetTaskaListaNode(L("tagform"), QString(), 0, -1, -1, -1);
    }
    EgyszeruMod = aEgyszeru;
    Naploz(L("Táska mód beállítás vége."));
}

void TTaskaForm::SetTaskaTipus()
{
    const bool vr = Fd(Taska, "tas_keszaru")->AsBoolean();
    for (const char* n : {"taska", "infolap", "elo", "nyomas", "kot", "alv", "sorszam", "diszpo", "anyag"})
        SetTaskaListaNode(L(n), QString(), vr ? 0 : 1, -1, -1, -1);
    if (TervixCommonTools::VanTekercsesTechnologia())
        SetTaskaListaNode(L("kiszereles"), QString(), vr ? 0 : 1, -1, -1, -1);
    SetTaskaListaNode(L("vrdiszpo"), QString(), vr ? 1 : 0, -1, -1, -1);
    Naploz(L("VR táska: ") + QString::number(vr ? 1 : 0));
    if (TTaskaCikkForm* cikkek = TaskaCikk::TaskaCikkFormHaVan())
        cikkek->SetVRTaskaForm(vr);
    Item(L("lcInfolap"))->setEnabled(!vr);
    if (!vr && !Jog(6))
        return;
    Item(L("lcbtnKalkModositas"))->setVisible(!vr);
}

void TTaskaForm::SetLezart(bool aLezart)
{
    for (const char* n : {"lcCsereBtn", "lcTreeMenu", "lcTaskabtn", "lckapcsolodoBtn"})
        Item(L(n))->setEnabled(!aLezart);
    Item(L("lcElozo"))->setEnabled(!aLezart);
    Item(L("lcKovetkezo"))->setEnabled(!aLezart);
}

void TTaskaForm::cbToroltClick()
{
    QString c = Ford(L("Táska-szerkesztő"));
    if (cbTorolt->isChecked())
        c += QString(26, QLatin1Char(' ')) + Ford(L("MEGSZÜNTETETT"));
    SetCaption(c);
}

// ------------------------------------------------------------------ loading

void TTaskaForm::TablakBezarasa()
{
    Naploz(L("Adathalmazok bezárása."));
    LapBetoltokBejarasa(1);
    FTaskaDiszpo->Close();
    for (TDataSet* d : {static_cast<TDataSet*>(Szamla), static_cast<TDataSet*>(TaskaVissza),
                        static_cast<TDataSet*>(TaskainfoSQL), static_cast<TDataSet*>(TaskaImprimalok)})
        if (d->Active()) {
            if (d->State() != dsBrowse)
                d->Cancel();
            d->Close();
        }
    Naploz(L("Esemény bezárás."));
    EsemenySQL->Close();
    Naploz(L("Munka bezárás."));
    if (Munka->Active() && Munka->State() != dsBrowse)
        Munka->Cancel();
    Munka->Close();
    TaskaTag->Close();
    JutalekUser->Close();
    Todo->Close();
    if (Taskakiszereles->Active() && Taskakiszereles->State() != dsBrowse)
        Taskakiszereles->Cancel();
    Taskakiszereles->Close();
}

bool TTaskaForm::GetTaska(const QString& Taskaszam)
{
    Naploz(L("Táska ablak megmutatásának kezdete."));
    Naploz(L("Táska layout tiltása."));
    // Cursor, layout and notification come back however the load ends.
    const TWaitCursor homokora;
    const bool frissult = updatesEnabled();
    setUpdatesEnabled(false);
    TRestoreGuard helyreallitas([this, frissult] {
        setUpdatesEnabled(frissult);
        frmTvxNotificationMsg::HideNotificationMsg();
    });
    FZarMegtagadva = false;
    const QString tsz = Taskaszam.trimmed();
    if (tsz.isEmpty())
        return false;
    int szam = 0;
    {
        QVariant v;
        // The upper-case condition lets the unique index find the row.
        TervixQuery::GetSQLValue(L("select szam from taska where upper(taskaszam)=upper(:tsz) and taskaszam=:tsz"),
                                 {L("tsz")}, {tsz}, L("szam"), v);
        szam = v.toInt();
    }
    if (szam <= 0)
        return false;
    // The lock moves with the editor: the new job bag's first, the old one
    // released once the new one is loaded.
    std::unique_ptr<TTvxRekordZarolo> regiZar;
    int regiSzam = 0;
    if (!(FZarolo && FZaroltSzam == szam)) {
        std::unique_ptr<TTvxRekordZarolo> uj;
        try {
            Naploz(L("Táska rekord zárolás."));
            uj = std::make_unique<TTvxRekordZarolo>(L("táska"), QString::number(szam));
        } catch (const Exception& e) {
            Naploz(L("A zárolás nem sikerült: ") + e.Message());
            FZarMegtagadva = true;
            // The holder as the lock tells it (its name, time and item).
            const int sor = e.Message().indexOf(QLatin1Char('\r'));
            TervixShowMessage(Ford(L("A táskát egy másik felhasználó már megnyitotta!")) +
                              (sor >= 0 ? e.Message().mid(sor) : L("\r") + e.Message()));
            return false;
        }
        regiZar = std::move(FZarolo);
        regiSzam = FZaroltSzam;
        FZarolo = std::move(uj);
        FZaroltSzam = szam;
    }
    bool ok = false;
    {
        TRestoreGuard vissza([&] {
            FZarolo = std::move(regiZar);
            FZaroltSzam = regiSzam;
        });
        TablakBezarasa();
        if (Taska->Active() && Taska->State() != dsBrowse)
            Taska->Cancel();
        Taska->Close();
        Taska->ParamByName(L("tsz"))->SetAsString(tsz);
        Taska->Open();
        if (!Taska->IsEmpty()) {
            Taska->Edit();
            ok = true;
        }
        vissza.Dismiss();
    }
    if (!ok) {
        // Nothing loaded: the lock stays where it was.
        FZarolo = std::move(regiZar);
        FZaroltSzam = regiSzam;
        return false;
    }
    regiZar.reset();

    FBetoltes = true;
    FFrissPartner = 0;
    const TRestoreGuard betoltesVege([this] {
        FBetoltes = false;
        FFrissPartner = 0;
    });
    frmTvxNotificationMsg::ShowNotificationMsg(L("Táska adatok betöltése..."), false, false, -1, false);
    Munka->ParamByName(L("taska"))->SetAsInteger(szam);
    Munka->Open();
    ElotaskaKezeles();
    Naploz(L("Táska adatforrás bekapcsolása."));
    TaskaSource->SetEnabled(true);
    Naploz(L("Állapotok állítása."));
    TaskaToroltJelzo = false;
    ErintettTodoTipusok = 0;
    FEredetiAllapot = Fd(Taska, "allapot")->AsInteger();
    const bool allapotJog = Jog(85);
    Item(L("lcAllapotCombo"))->setEnabled(FEredetiAllapot < 99 || allapotJog);
    AllapotListaSzures(FEredetiAllapot <= 98 && !allapotJog);
    const int idx = AllapotCombo->findData(FEredetiAllapot);
    AllapotCombo->setCurrentIndex(idx);
    Naploz(L("A kapcsolódó adatok betöltése."));
    frmTvxNotificationMsg::ShowNotificationMsg(L("Kapcsolódó adatok betöltése..."), false, false, 40, false);
    TaskaTag->ParamByName(L("munkakod"))->SetAsInteger(Munka->IsEmpty() ? -1 : Fd(Munka, "kod")->AsInteger());
    TaskaTag->Open();
    TaskainfoSQL->ParamByName(L("szam"))->SetAsInteger(szam);
    TaskainfoSQL->Open();
    Item(L("lcCRM2"))->setEnabled(Jog(35) && Fd(TaskainfoSQL, "crmdb")->AsInteger() > 0);
    Todo->ParamByName(L("taska"))->SetAsInteger(szam);
    Todo->Open();
    if (TervixCommonTools::IsFlexoProgram()) {
        Taskakiszereles->ParamByName(L("taska"))->SetAsInteger(szam);
        Taskakiszereles->Open();
    }
    const int utanSzam = Fd(TaskainfoSQL, "utan_szam")->AsInteger();
    Item(L("lcKovetkezo"))->setVisible(utanSzam > 0);
    Kovetkezo->setToolTip(utanSzam > 0 ? Fd(TaskainfoSQL, "utan_taskaszam")->AsString() : QString());
    Item(L("lcbtnIsolapok"))->setEnabled(Fd(TaskainfoSQL, "isodb")->AsInteger() > 0);
    FCRMDb = Fd(TaskainfoSQL, "crmdb")->AsInteger();
    FVanAlv = Fd(TaskainfoSQL, "alvrendkod")->AsInteger() > 0;
    Szamla->ParamByName(L("szam"))->SetAsInteger(szam);
    // visszafo.taskaszam holds the internal number.
    TaskaVissza->ParamByName(L("taska"))->SetAsInteger(szam);
    Naploz(L("Szerkesztő beállítása."));
    frmTvxNotificationMsg::ShowNotificationMsg(L("Szerkesztő beállítása..."), false, false, 80, false);
    SzamlaSource->SetEnabled(true);
    Naploz(L("Info ablak beállítása."));
    if (TButton* iso = Gomb(L("btnIsolapok")))
        iso->setStyleSheet(Item(L("lcbtnIsolapok"))->isEnabled() ? L("background-color: rgb(255, 0, 0);") : QString());
    TagSource->SetEnabled(true);
    if (tvTagok && TNyomdaProfil::Aktualis().Csalad488())
        tvTagok->expandAll();
    Naploz(L("Egyéb beállítások"));
    UtanCombo->setCurrentIndex(Fd(Taska, "utan")->AsInteger());
    SetUnyGomb();
    {
        const QSignalBlocker b(cbTorolt);
        cbTorolt->setChecked(Fd(Taska, "torolt")->AsBoolean());
    }
    cbToroltClick();
    ParancsokBetoltes();
    KoltsegGombokBetoltes(true);
    PartnerPanelBetoltes();
    Naploz(L("Táska feladat beállítás kezdete."));
    Taska::TaskaFeladatBeallitas(this);
    SetTaskaLezaras();
    UpdateTaskaNodes(true, QString());
    Item(L("lcQWBtn"))->setEnabled(!Fd(Taska, "xml")->AsString().isEmpty());
    if (Fd(TaskainfoSQL, "ujqwdiszpokod")->AsInteger() > 0)
        TervixShowMessage(Ford(L("A táskához feldolgozatlan webes diszpó sorok tartoznak!")));
    if (TervixCommonTools::UserParams.TaskaLapokKibontva)
        TaskaMenu->expandAll();
    MemTaskaBetoltes();
    Naploz(L("Táska ablak megmutatásának vége."));
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaSzerkesztoBetoltes, tsz);
    SetTaskaTipus();
    ValasztNode(Fd(Taska, "tas_keszaru")->AsBoolean() ? L("termekadatok") : L("infolap"));
    Naploz(L("Táska mód?"));
    SetTaskaMod(Fd(Taska, "egyszerumod")->AsBoolean(), Fd(Taska, "egyszerutechmod")->AsInteger());
    Naploz(L("Globális munka beállítása."));
    if (EgyszeruMod) {
        Naploz(L("Egyszerű mód tag betöltése."));
        if (TTagTechFormKezelo* k = AktivTechFormKezelo(); k && k->tagBetoltes)
            k->tagBetoltes(TaskaTag->Active() && !TaskaTag->IsEmpty() ? Fd(TaskaTag, "kod")->AsInteger() : -1);
    }
    BetoltesKiegeszites();
    LapElemekBetoltes();
    if (BetoltesUtan)
        BetoltesUtan();
    Naploz(L("Eljárás eredmény: ok"));
    return true;
}

void TTaskaForm::MemTaskaBetoltes()
{
    std::vector<TField*> forras;
    for (TField* f : Taska->Fields())
        if (f->FieldKind() == fkData)
            forras.push_back(f);
    // The copy's structure is made again only when the job bag's columns
    // differ from the last load's.
    bool azonos = MemTaska->Active() && MemTaska->FieldCount() == int(forras.size());
    for (size_t i = 0; azonos && i < forras.size(); ++i) {
        const TField* m = MemTaska->Fields()[int(i)];
        azonos = m->FieldKind() == fkData && m->FieldName() == forras[i]->FieldName()
                 && m->DataType() == forras[i]->DataType() && m->Size() == forras[i]->Size();
    }
    if (azonos) {
        MemTaska->EmptyDataSet();
    } else {
        MemTaska->Close();
        MemTaska->FieldDefs().Clear();
        for (TField* f : forras)
            MemTaska->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
        MemTaska->CreateDataSet();
    }
    MemTaska->Append();
    for (size_t i = 0; i < forras.size(); ++i) {
        TField* m = MemTaska->Fields()[int(i)];
        if (m->FieldName() != forras[i]->FieldName())
            m = MemTaska->FieldByName(forras[i]->FieldName());
        m->SetValue(forras[i]->AsVariant());
    }
    MemTaska->Post();
}

void TTaskaForm::SetLapokEsDatasettek()
{
    QWidget* lap = pageFo->currentWidget();
    const QString nev = lap ? lap->objectName() : QString();
    const int szam = Fd(Taska, "szam")->AsInteger();
    if (nev == L("pageVissza") && !TaskaVissza->Active())
        TaskaVissza->Open();
    if ((nev == L("pageElokeszit") || nev == L("pageNyomas")) && !TaskaImprimalok->Active()) {
        TaskaImprimalok->ParamByName(L("taska"))->SetAsInteger(szam);
        TaskaImprimalok->Open();
    }
    if (nev == L("pageDiszpo"))
        TaskaDiszpo();
    if (nev == L("page_egyenimezok"))
        EgyeniMezokMutatasa();
    if (nev == L("pageEsemeny") && !EsemenySQL->Active()) {
        EsemenySQL->ParamByName(L("szam"))->SetAsInteger(szam);
        EsemenySQL->Open();
    }
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaSzerkesztoLapValtas, Fd(Taska, "taskaszam")->AsString());
}

TTervixDiszpoData* TTaskaForm::TaskaDiszpo()
{
    if (Taska->Active() && !Taska->IsEmpty()) {
        const int szam = Fd(Taska, "szam")->AsInteger();
        if (!FTaskaDiszpo->Active() || FTaskaDiszpo->Taskakod() != szam)
            FTaskaDiszpo->ListaMegnyitas(szam);
    }
    return FTaskaDiszpo;
}

void TTaskaForm::UtanComboChange()
{
    const int i = UtanCombo->currentIndex();
    if (Taska->Active() && !Taska->IsEmpty() && Fd(Taska, "utan")->AsInteger() != i) {
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Fd(Taska, "utan")->SetAsInteger(i);
    }
    SetUnyGomb();
}

void TTaskaForm::SetUnyGomb()
{
    const bool l = UtanCombo->currentIndex() > 0;
    Item(L("lcElozo"))->setVisible(l);
    Item(L("lcUny"))->setVisible(l);
    Item(L("lcTaskakereses"))->setVisible(l);
}

void TTaskaForm::TaskaBeforePost(TDataSet* d)
{
    // Memo columns never store the character 0.
    for (const QString& n : L("nyommemo;elomemo;kotmemo;szamlamemo;alvmemo;szallmemo").split(u';')) {
        TField* f = d->FindField(n);
        if (!f || f->IsNull())
            continue;
        const QString s = f->AsString();
        if (s.contains(QChar(0)))
            f->SetAsString(QString(s).remove(QChar(0)));
    }
}

// ------------------------------------------------------------------ warnings panel

void TTaskaForm::TaskaFeladatSor(const QString& Szoveg, const QColor& Szin, bool Felkover)
{
    QTextCharFormat fmt;
    fmt.setForeground(Szin);
    fmt.setFontWeight(Felkover ? QFont::Bold : QFont::Normal);
    QTextCursor c(TaskaFeladatok->document());
    c.movePosition(QTextCursor::End);
    if (!TaskaFeladatok->document()->isEmpty())
        c.insertBlock();
    c.insertText(Ford(Szoveg), fmt);
}

namespace Taska {

void TaskaFeladatBeallitas(TTaskaForm* Form)
{
    TTaskaForm* f = Form ? Form : TaskaForm();
    if (!f)
        return;
    Naploz(L("Táska feladat beállítás kezdete."));
    if (!f->Taska->Active() || f->Taska->IsEmpty()) {
        NaplozHiba(L("Hiányzó táska rekord."));
        return;
    }
    f->TaskaFeladatok->clear();
    int sorok = 0;
    const auto sor = [&](const QString& s, const QColor& c, bool b) {
        f->TaskaFeladatSorPublic(s, c, b);
        ++sorok;
    };
    const QColor piros(255, 0, 0), kek(0, 0, 255), fekete(0, 0, 0);
    const int szam = Fd(f->Taska, "szam")->AsInteger();
    const int partner = Fd(f->Taska, "partner")->AsInteger();
    // The credit figures: from the partner's record when the load has just
    // read it, else read now.
    TDataSet* pd = nullptr;
    std::unique_ptr<TTervixQuery> p;
    if (partner > 0 && f->FrissPartner() == partner) {
        TTervixPartnerData* d = TervixCommonTools::GetPartnerData(partner, false);
        if (d->Letezik())
            pd = d;
    } else {
        p.reset(CreateTervixQuery(
            nullptr, L("select coalesce(hitelkeret, 0) as hitelkeret, coalesce(tartozas, 0) as tartozas, engedely "
                       "from partner where code=:p")));
        p->ParamByName(L("p"))->SetAsInteger(partner);
        p->Open();
        if (!p->IsEmpty())
            pd = p.get();
    }
    if (pd) {
        const int keret = Fd(pd, "hitelkeret")->AsInteger();
        if (keret > 0 && keret < Fd(pd, "tartozas")->AsInteger())
            sor(L("A megrendelő kintlévősége meghaladja a beállított összeget!"), piros, true);
        const int eng = Fd(pd, "engedely")->AsInteger();
        if (eng > 1) {
            if (TodoLezaras::TaskaTodoAllapot(szam, 8) == 3) {
                if (TodoLezaras::TaskaTodoAllapot(szam, 9) != 3)
                    sor(L("Csak engedéllyel lehet szállítani!"), piros, true);
            } else {
                sor(L("Táskát csak engedéllyel indíthat!"), piros, true);
            }
        } else if (eng == 1 && TodoLezaras::TaskaTodoAllapot(szam, 9) != 3) {
            sor(L("Csak engedéllyel lehet szállítani!"), piros, true);
        }
    }
    const int lejart = GyekDataModule::FigyelParam.lejartszamlanap;
    if (lejart == 1 || lejart == 3) {
        const int napok = GyekDataModule::FigyelParam.lejartnap;
        if (TervixQuery::SQLHasRows(L("select kod from szamfo where partner=:p and (storno=false and stornozott=false) "
                                      "and fizetett<netto+afa and fizetes < :hatar"),
                                    {L("p"), L("hatar")},
                                    {Fd(f->Taska, "partner")->AsInteger(), QDate::currentDate().addDays(-napok)}))
            sor(Ford(L("A megrendelőnek ennyi napja lejárt számlája van: ")) + QString::number(napok), piros, true);
    }
    if (Fd(f->Taska, "terv")->AsBoolean())
        sor(L("Tervezett táska"), kek, true);
    if (f->Todo->Active()) {
        const TDateTime most = Now();
        for (f->Todo->First(); !f->Todo->Eof(); f->Todo->Next()) {
            const int allapot = Fd(f->Todo, "allapot")->AsInteger();
            if (!TodoLezaras::TodoNyitott(allapot))
                continue;
            TField* h = Fd(f->Todo, "hatarido");
            const bool lejartTodo = !h->IsNull() && most > h->AsDateTime();
            sor(TodoLezaras::TodoTipusNev(Fd(f->Todo, "tipus")->AsInteger()) + L(": ") +
                    TodoLezaras::TodoAllapotNev(allapot) + L(" (") +
                    (h->IsNull() ? QString() : FormatDateTime(L("yy.mm.dd hh:nn"), h->AsDateTime())) + L(")"),
                lejartTodo ? piros : fekete, false);
        }
        f->Todo->First();
    }
    f->lcTaskaFeladatok->setText(sorok ? L("<<") + QString::number(sorok) + L("<<") : L("OK"));
    if (f->Item(L("lcbtnIsolapok"))->isEnabled())
        sor(L("A táskához Hibajelentő tartozik."), fekete, false);
    f->TaskaFeladatok->moveCursor(QTextCursor::Start);
    Naploz(L("Táska feladat beállítás vége."));
}

}  // namespace Taska

void TTaskaForm::TaskaFeladatSorPublic(const QString& Szoveg, const QColor& Szin, bool Felkover)
{
    TaskaFeladatSor(Szoveg, Szin, Felkover);
}

// ------------------------------------------------------------------ moving and closing page

bool TTaskaForm::Ugras(const QString& Cel, const QString& Kezdet, const QString& Vege)
{
    if (!Kezdet.isEmpty()) {
        Naploz(Kezdet);
        TaskaMentesEsEllenorzes();
    }
    bool ok = false;
    if (!Cel.trimmed().isEmpty()) {
        TaskaSource->SetEnabled(false);
        const QString regi = Fd(Taska, "taskaszam")->AsString();
        {
            TRestoreGuard vissza([&] { TaskaSource->SetEnabled(true); });
            ok = GetTaska(Cel);
            if (ok) {
                TervixFormDevExUnit::GlobalErtesitesList()->Execute(seTaskaSzerkesztoBetoltes, Cel);
            } else {
                GetTaska(regi);
            }
        }
        if (Taska->Active() && !Taska->IsEmpty() && Taska->State() == dsBrowse)
            Taska->Edit();
    }
    Naploz(Vege);
    return ok;
}

void TTaskaForm::ElozoClick()
{
    Naploz(L("Előző funkció kezdete."));
    TaskaMentesEsEllenorzes();
    const QString cel = Fd(Taska, "utannyomas")->AsString();
    if (!cel.trimmed().isEmpty())
        Naploz(L("Előző átállítása."));
    Ugras(cel, QString(), L("Előző funkció vége."));
}

void TTaskaForm::KovetkezoClick()
{
    Naploz(L("Következő állítás funkció kezdete."));
    TaskaMentesEsEllenorzes();
    QString cel;
    if (TaskainfoSQL->Active() && Fd(TaskainfoSQL, "utan_szam")->AsInteger() > 0) {
        Naploz(L("Következő beállítása."));
        cel = Fd(TaskainfoSQL, "utan_taskaszam")->AsString();
    }
    Ugras(cel, QString(), L("Következő állítás funkció vége."));
}

void TTaskaForm::Ugrastaskara(const QString& Taskaszam)
{
    if (Taskaszam.trimmed().isEmpty())
        return;
    Ugras(Taskaszam, L("Ugrás táskára kezdete."), L("Ugrás táskára vége."));
}

void TTaskaForm::btnLezaras3Click()
{
    if (!Taska::KapcsolodoTaskaValasztasProc)
        return;
    const QString cel = Taska::KapcsolodoTaskaValasztasProc(Fd(Taska, "taskaszam")->AsString());
    if (!cel.isEmpty())
        Ugrastaskara(cel);
}

void TTaskaForm::LezarasbtnClick()
{
    if (Fd(Taska, "lezarva")->AsBoolean()) {
        if (!TervixQuestion(Ford(L("Feloldja a táskát?"))))
            return;
    } else {
        TDateTime d = Date();
        if (!TaskalezarDatum::LezarasDatum(d))
            return;
        if (Taska->State() == dsBrowse)
            Taska->Edit();
        Fd(Taska, "lezarva")->SetAsBoolean(true);
        Fd(Taska, "lezarasd")->SetAsDateTime(d);
        Fd(Taska, "lezarta")->SetAsInteger(TervixCommonTools::AktUserKod);
        SetTenyErtekek();
        if (OnTaskaLezaras)
            OnTaskaLezaras(Lezarasbtn);
        SetTaskaLezaras();
        return;
    }
    if (Taska->State() == dsBrowse)
        Taska->Edit();
    Fd(Taska, "lezarva")->SetAsBoolean(false);
    Fd(Taska, "lezarasd")->Clear();
    Fd(Taska, "lezarta")->SetAsInteger(0);
    SetTaskaLezaras();
}

void TTaskaForm::SetTaskaLezaras()
{
    LezartaDatum->clear();
    LezartaNev->clear();
    const bool lezarva = Fd(Taska, "lezarva")->AsBoolean();
    if (lezarva) {
        TField* d = Fd(Taska, "lezarasd");
        LezartaDatum->setText(d->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), d->AsDateTime()));
        QVariant nev;
        TervixQuery::GetSQLValue(L("select nev from felhasznalo where kod=:k"), {L("k")},
                                 {Fd(Taska, "lezarta")->AsInteger()}, L("nev"), nev);
        LezartaNev->setText(nev.isNull() || nev.toString().isEmpty() ? L("-") : nev.toString());
    }
    Lezarasbtn->setText(Ford(lezarva ? L("Felold") : L("Lezárás")));
    SetTaskaListaNode(L("lezaras"), QString(), -1, -1, lezarva ? 1 : 0, -1);
}

void TTaskaForm::btnKilepesClick()
{
    Naploz(L("Táska bezárás gombra kattintás kezdete."));
    if (IsModal())
        SetModalResult(mrOk);
    else
        Close();
    Naploz(L("Táska bezárás gombra kattintás vége."));
}

void TTaskaForm::keyPressEvent(QKeyEvent* e)
{
    if (isWindow() && e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        if (!VanFuggoModositas() || TervixQuestion(L("A módosítások mentésre kerülnek. Bezárja az ablakot?")))
            btnKilepes->click();
        return;
    }
    TTervixDevExForm::keyPressEvent(e);
}

bool TTaskaForm::VanFuggoModositas() const
{
    for (const TDataSet* d : {static_cast<TDataSet*>(Taska), static_cast<TDataSet*>(Munka)})
        if (d->Active() && (d->State() == dsEdit || d->State() == dsInsert))
            return true;
    return false;
}

bool TTaskaForm::CloseQuery()
{
    return TTervixDevExForm::CloseQuery() && FormCloseQuery();
}

void TTaskaForm::DoClose(TCloseAction& action)
{
    TTervixDevExForm::DoClose(action);
    if (!FormClose())
        action = caNone;
}

bool TTaskaForm::Bezaras()
{
    if (!FormCloseQuery())
        return false;
    return FormClose();
}

void TTaskaForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FHandle = QString::number(quintptr(winId()));
    Naploz(L("Táska ablak leíró: ") + FHandle);
    FMegnyitottak = true;
    if (FKVDodez_SzlaQuery) {
        FKVDodez_SzlaQuery->Close();
        FKVDodez_SzlaQuery->Open();
    }
    // The totals follow the job, which may have been loaded after the row.
    if (TNyomdaProfil::Aktualis().Csalad431() && Taska->Active() && !Taska->IsEmpty())
        Taska->Resync();
    // brought to the front once the show has finished
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + 13369)));
}

// ------------------------------------------------------------------ page tree

void TTaskaForm::CreateTaskaListaNode(const QString& aSzulo, const QString& aNev, TLapBetolto* aLb, int aColor,
                                      bool aBold, int aStateIndex, const QString& aLap, const QString& aCaption)
{
    QTreeWidgetItem* szulo = nullptr;
    if (!aSzulo.isEmpty()) {
        auto it = FNodes.find(aSzulo);
        if (it == FNodes.end())
            throw Exception(L("Ismeretlen node = ") + aSzulo);
        szulo = it->second.Item;
    }
    TTaskaNode n;
    n.tckod = ++FNodeTag + 100;
    n.tcNev = aNev;
    n.tcLb = aLb;
    n.tcLapnev = !aLap.isEmpty() ? aLap : (aLb && aLb->LayoutLap ? aLb->LayoutLap->objectName() : QString());
    n.tcCaption = Ford(aCaption);
    n.tcSzin = aColor;
    n.tcBold = aBold;
    n.Kep = aStateIndex;
    n.Item = szulo ? new QTreeWidgetItem(szulo) : new QTreeWidgetItem(TaskaMenu);
    n.Item->setData(0, NevSzerep, aNev);
    NodeFestes(n);
    FNodes[aNev] = n;
    FNodeSorrend << aNev;
}

void TTaskaForm::NodeFestes(TTaskaNode& n)
{
    n.Item->setText(0, n.tcCaption);
    QFont f = n.Item->font(0);
    f.setBold(n.tcBold);
    n.Item->setFont(0, f);
    if (n.tcSzin >= 0)
        n.Item->setForeground(0, QColor(n.tcSzin & 0xff, (n.tcSzin >> 8) & 0xff, (n.tcSzin >> 16) & 0xff));
    else
        n.Item->setData(0, Qt::ForegroundRole, QVariant());
    n.Item->setData(0, Qt::UserRole + 2, n.Kep);
    n.Item->setIcon(0, TaskaMenuKepek && n.Kep >= 0 ? TaskaMenuKepek->Icon(n.Kep) : QIcon());
}

const TTaskaNode* TTaskaForm::Node(const QString& aNev) const
{
    auto it = FNodes.find(aNev);
    return it == FNodes.end() ? nullptr : &it->second;
}

void TTaskaForm::SetTaskaListaNode(const QString& aNev, const QString& aCaption, int aEnabled, int aColor, int aBold,
                                   int aStateIndex)
{
    auto it = FNodes.find(aNev);
    if (it == FNodes.end())
        return;
    TTaskaNode& n = it->second;
    if (!aCaption.isEmpty())
        n.tcCaption = Ford(aCaption);
    if (aEnabled >= 0)
        n.Item->setHidden(aEnabled == 0);
    if (aColor >= 0)
        n.tcSzin = aColor;
    if (aBold >= 0)
        n.tcBold = aBold != 0;
    if (aStateIndex >= 0)
        n.Kep = aStateIndex;
    NodeFestes(n);
}

void TTaskaForm::CreateTaskaNodes()
{
    Naploz(L("Táska opciók létrehozásának kezdete."));
    Naploz(L("Táska opció fa felépítése."));
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const auto lb = [this](const QString& nev) {
        auto* b = new TLapBetolto(this);
        auto* lap = new QWidget(pageFo);
        lap->setObjectName(L("lap_") + nev);
        pageFo->addWidget(lap);
        b->LayoutLap = lap;
        b->Lapbetoltes = [this, nev](TLapBetolto* s) {
            auto it = Taska::LapBetoltoProcok.find(nev);
            if (it != Taska::LapBetoltoProcok.end())
                it->second(this, s->LayoutLap, true);
        };
        b->Lapbezaras = [this, nev](TLapBetolto* s) {
            auto it = Taska::LapBetoltoProcok.find(nev);
            if (it != Taska::LapBetoltoProcok.end())
                it->second(this, s->LayoutLap, false);
        };
        return b;
    };
    const bool p5099 = p.TaskaFSCGepindulasNelkul();
    CreateTaskaListaNode(QString(), L("infolap"), nullptr, -1, false, 4, L("pageInfolap"), L("Infolap"));
    CreateTaskaListaNode(QString(), L("termekadatok"), lb(L("termekadatok")), -1, false, 14, QString(), L("Termékek"));
    if (p.Csalad251())
        CreateTaskaListaNode(QString(), L("vrtaska"), nullptr, -1, false, 4, L("pageInfolap"), L("VR táska"));
    CreateTaskaListaNode(L("infolap"), L("tagform"), nullptr, -1, false, 12, L("pageTaskaForm"), L("Paraméterek"));
    CreateTaskaListaNode(QString(), L("taska"), nullptr, -1, false, 13, L("pageElokeszit"), L("Táska"));
    CreateTaskaListaNode(L("taska"), L("elo"), nullptr, -1, false, 1, L("pageElokeszit"), L("Előkészítés"));
    if (!p5099)
        CreateTaskaListaNode(L("elo"), L("imprimalas"), nullptr, -1, false, 7, L("pageElokeszit"), L("Imprimálás"));
    CreateTaskaListaNode(L("taska"), L("nyomas"), nullptr, -1, false, 1, L("pageNyomas"), L("Nyomás"));
    if (!p5099)
        CreateTaskaListaNode(L("nyomas"), L("gepindul"), nullptr, -1, false, 7, L("pageNyomas"), L("Gépindulás"));
    CreateTaskaListaNode(L("taska"), L("kot"), nullptr, -1, false, 1, L("pageKoteszet"),
                         p.Csomagolo() ? L("Csomagolás") : L("Kötészet"));
    CreateTaskaListaNode(L("taska"), L("alv"), nullptr, -1, false, 1, L("pageAlvall"), L("Alvállalkozó"));
    CreateTaskaListaNode(L("taska"), L("sorszam"), nullptr, -1, false, 1, L("pageSorszam"), L("Sorszámozás"));
    if (TervixCommonTools::VanTekercsesTechnologia())
        CreateTaskaListaNode(QString(), L("kiszereles"), lb(L("kiszereles")), -1, false, 14, QString(), L("Kiszerelés"));
    CreateTaskaListaNode(QString(), L("alvrend"), lb(L("alvrend")), -1, false, 5, QString(),
                         L("Alvállalkozói megrendelés"));
    CreateTaskaListaNode(QString(), L("anyag"), lb(L("anyag")), -1, false, 1, QString(), L("Anyagutalvány"));
    CreateTaskaListaNode(QString(), L("diszpo"), nullptr, -1, false, 5, L("pageDiszpo"), L("Szállítás"));
    CreateTaskaListaNode(L("diszpo"), L("tobblet"), lb(L("tobblet")), -1, false, 1, QString(), L("Többlet példány"));
    CreateTaskaListaNode(QString(), L("vrdiszpo"), lb(L("vrdiszpo")), -1, false, 5, QString(), L("Szállítás"));
    if (p.Csalad488())
        CreateTaskaListaNode(L("diszpo"), L("taskaminta"), lb(L("taskaminta")), -1, false, 1, QString(),
                             L("Minta példányok"));
    TLapBetolto* szamla = lb(L("szamla"));
    CreateTaskaListaNode(QString(), L("szamla"), szamla, -1, false, 10, QString(), L("Számla"));
    CreateTaskaListaNode(L("szamla"), L("termekdij"), szamla, -1, false, 5, QString(), L("Termékdíj nyilatkozat"));
    CreateTaskaListaNode(L("szamla"), L("ukszamla"), lb(L("ukszamla")), -1, false, 10, QString(), L("Egyéb számlák"));
    CreateTaskaListaNode(L("szamla"), L("ukalvall"), lb(L("ukalvall")), -1, false, 5, QString(), L("Egyéb költségek"));
    CreateTaskaListaNode(L("szamla"), L("lezaras"), nullptr, -1, false, 11, L("pageLezaras"), L("Lezárás"));
    CreateTaskaListaNode(QString(), L("visszaig"), nullptr, -1, false, 5, L("pageVissza"), L("Visszaigazolás"));
    CreateTaskaListaNode(QString(), L("fajlok"), lb(L("fajlok")), -1, false, 9, QString(), L("Fájlok"));
    CreateTaskaListaNode(QString(), L("qwfajlok"), lb(L("qwfajlok")), -1, false, 14, QString(), L("QW Fájlok"));
    TLapBetolto* komm = lb(L("komm"));
    CreateTaskaListaNode(QString(), L("komm"), komm, -1, false, 8, QString(), L("Kommunikáció"));
    CreateTaskaListaNode(L("komm"), L("kommbelso"), komm, -1, false, 16, QString(), L("Tervix üzenet"));
    CreateTaskaListaNode(L("komm"), L("kommCRM"), lb(L("kommCRM")), -1, false, 14, QString(), L("Események"));
    CreateTaskaListaNode(L("komm"), L("webkomment"), lb(L("webkomment")), -1, false, 14, QString(), L("Web üzenetek"));
    CreateTaskaListaNode(L("komm"), L("tvxconuzenet"), lb(L("tvxconuzenet")), -1, false, 14, QString(),
                         L("QC üzenetek"));
    CreateTaskaListaNode(QString(), L("urlapok"), lb(L("urlapok")), -1, false, 16, QString(), L("Űrlapok"));
    CreateTaskaListaNode(QString(), L("komment"), lb(L("komment")), -1, false, 1, QString(), L("Feljegyzések"));
    CreateTaskaListaNode(QString(), L("naplo"), lb(L("naplo")), -1, false, 1, QString(), L("Napló"));
    CreateTaskaListaNode(QString(), L("esemenyek"), nullptr, -1, false, 5, L("pageEsemeny"), L("Értesítések"));
    CreateTaskaListaNode(QString(), L("problemak"), lb(L("problemak")), -1, false, 2, QString(), L("Problémák"));
    CreateTaskaListaNode(QString(), L("egyenimezok"), nullptr, -1, false, 14, L("page_egyenimezok"),
                         L("Egyéni mezők"));
    CreateTaskaListaNode(QString(), L("feladatok"), lb(L("feladatok")), -1, false, 6, QString(), L("Táska feladatok"));
    Naploz(L("Táska opció fa felépítés vége."));
    Naploz(L("Táska opciók létrehozásának vége."));
}

void TTaskaForm::LapBetoltokBejarasa(int Muvelet)
{
    QList<TLapBetolto*> volt;
    for (const QString& nev : FNodeSorrend) {
        TLapBetolto* b = FNodes[nev].tcLb;
        if (!b || volt.contains(b))
            continue;
        volt << b;
        if (Muvelet == 0 && b->Lapbetoltes)
            b->Lapbetoltes(b);
        else if (Muvelet == 1 && b->Lapbezaras)
            b->Lapbezaras(b);
        else if (Muvelet == 2)
            b->Formbezaras();
    }
}

bool TTaskaForm::ValasztNode(const QString& aNev)
{
    const TTaskaNode* n = Node(aNev);
    if (!n)
        return false;
    TaskaMenu->setCurrentItem(n->Item);
    return true;
}

void TTaskaForm::TaskaMenuSelectionChanged()
{
    QTreeWidgetItem* it = TaskaMenu->currentItem();
    if (!it)
        return;
    const TTaskaNode* n = Node(it->data(0, NevSzerep).toString());
    if (!n)
        return;
    QWidget* lap = pageFo->findChild<QWidget*>(n->tcLapnev);
    if (lap && pageFo->indexOf(lap) >= 0) {
        if (n->tcLb && n->tcLb->Lapbetoltes && Taska->Active() && !Taska->IsEmpty())
            n->tcLb->Lapbetoltes(n->tcLb);
        pageFo->setCurrentWidget(lap);
        if (Taska->Active() && !Taska->IsEmpty())
            SetLapokEsDatasettek();
    }
    TaskaMenu->viewport()->update();
}

void TTaskaForm::TodoAllapotKijelzes(const QString& NodeNev, int Tipus, TButton* Gomb)
{
    if (!Todo->Active())
        return;
    const QVariant allapot = Todo->Lookup(L("tipus"), Tipus, L("allapot"));
    if (allapot.isNull() || !allapot.isValid()) {
        if (Gomb)
            Gomb->setText(L("---"));
        return;
    }
    const int a = allapot.toInt();
    const int kep = a == 3 ? 6 : (a == 4 || a == 5) ? 7 : 15;
    if (!NodeNev.isEmpty()) {
        const QVariant h = Todo->Lookup(L("tipus"), Tipus, L("hatarido"));
        bool lejart = false;
        if (h.isValid() && !h.isNull() && TodoLezaras::TodoNyitott(a))
            lejart = h.toDateTime() < QDateTime::currentDateTime();
        SetTaskaListaNode(NodeNev, QString(), -1, lejart ? 255 : 0, -1, kep);
    }
    if (Gomb)
        Gomb->setText(TodoLezaras::TodoAllapotNev(a));
}

void TTaskaForm::UpdateTaskaNodes(bool mind, const QString& NodeNev)
{
    Naploz(L("Táska opció fa elem felülírásának kezdete."));
    try {
        if (!Taska->Active() || Taska->IsEmpty())
            return;
        const auto kell = [&](const char* n) { return mind || NodeNev == L(n); };
        const auto szoveges = [&](const char* mezo) {
            QString s = Fd(Taska, mezo)->AsString();
            if (GuiAdatmodul && s.startsWith(L("{\\rtf")))
                GuiAdatmodul->RTFSzovegge(s, false, s);
            return !s.trimmed().isEmpty();
        };
        const std::pair<const char*, const char*> memok[] = {
            {"elo", "elomemo"}, {"nyomas", "nyommemo"}, {"kot", "kotmemo"}, {"alv", "alvmemo"}};
        for (const auto& [node, mezo] : memok)
            if (kell(node))
                SetTaskaListaNode(L(node), QString(), -1, -1, szoveges(mezo) ? 1 : 0, -1);
        if (kell("sorszam"))
            SetTaskaListaNode(L("sorszam"), QString(), -1, -1,
                              (!Fd(Taska, "sorszamjel")->AsString().trimmed().isEmpty() ||
                               Fd(Taska, "sorszamtol")->AsInteger() != 0 || Fd(Taska, "sorszamig")->AsInteger() != 0)
                                  ? 1
                                  : 0,
                              -1);
        if (kell("gepindul")) {
            const bool e = Fd(Taska, "ertesites")->AsBoolean();
            SetTaskaListaNode(L("gepindul"), QString(), -1, -1, e ? 1 : 0, e ? 6 : 7);
        }
        if (kell("imprimalas")) {
            const bool i = Fd(Taska, "imprimalas")->AsBoolean();
            SetTaskaListaNode(L("imprimalas"), QString(), -1, -1, i ? 1 : 0, i ? 6 : 7);
            TodoAllapotKijelzes(L("imprimalas"), 7, Gomb(L("btnImprimalasAllitas")));
        }
        if (kell("elo")) {
            TodoAllapotKijelzes(QString(), 1, Gomb(L("btnAnyagleAllapot")));
            if (TNyomdaProfil::Aktualis().Csalad431())
                TodoAllapotKijelzes(QString(), 10, Gomb(L("btnPrepressAllitas")));
        }
        if (kell("visszaig"))
            TodoAllapotKijelzes(QString(), 5, Gomb(L("btnVisszaAllapot")));
        if (kell("diszpo"))
            TodoAllapotKijelzes(QString(), 3, Gomb(L("btnDiszpoAllapot")));
        if (kell("tobblet"))
            TodoAllapotKijelzes(L("tobblet"), 6, nullptr);
        if (kell("alvrend"))
            SetTaskaListaNode(L("alvrend"), QString(), -1, -1, FVanAlv ? 1 : 0, -1);
        const std::pair<const char*, const char*> szamlalok[] = {{"fajlok", "fajlokdb"},
                                                                  {"komment", "commentdb"},
                                                                  {"webkomment", "qwkommentdb"},
                                                                  {"qwfajlok", "qwfajldb"}};
        const auto szamlalo = [&](const QString& node, int db) {
            auto it = FNodes.find(node);
            if (it == FNodes.end())
                return;
            static const std::map<QString, QString> alap = {
                {L("fajlok"), L("Fájlok")},     {L("komment"), L("Feljegyzések")}, {L("webkomment"), L("Web üzenetek")},
                {L("qwfajlok"), L("QW Fájlok")}, {L("kommCRM"), L("Események")}};
            it->second.tcCaption = Ford(alap.at(node)) + (db >= 1 ? L(" (") + QString::number(db) + L(" db)") : QString());
            it->second.tcBold = db >= 1;
            NodeFestes(it->second);
        };
        if (TaskainfoSQL->Active())
            for (const auto& [node, mezo] : szamlalok)
                if (kell(node))
                    szamlalo(L(node), Fd(TaskainfoSQL, mezo)->AsInteger());
        if (kell("kommCRM"))
            szamlalo(L("kommCRM"), FCRMDb);
        if (kell("lezaras"))
            SetTaskaListaNode(L("lezaras"), QString(), -1, -1, Fd(Taska, "lezarva")->AsBoolean() ? 1 : 0, -1);
        if (kell("problemak")) {
            const bool pr = Fd(Taska, "problema")->AsBoolean();
            auto it = FNodes.find(L("problemak"));
            if (it != FNodes.end()) {
                it->second.tcSzin = pr ? 255 : -1;
                it->second.tcBold = pr;
                NodeFestes(it->second);
            }
        }
        if (kell("termekadatok") && TaskainfoSQL->Active())
            SetTaskaListaNode(L("termekadatok"), QString(), -1, -1,
                              Fd(TaskainfoSQL, "taskacikkdb")->AsInteger() >= 1 ? 1 : 0, -1);
    } catch (const Exception& e) {
        Naploz(L("Ismeretlen hiba: ") + e.Message());
    }
    Naploz(L("Táska opció fa elem felülírásának vége."));
}

// ------------------------------------------------------------------ the unit's state

namespace Taska {

std::function<QString(const QString&)> KapcsolodoTaskaValasztasProc;
std::map<QString, std::function<void(TTaskaForm*, QWidget*, bool)>> LapBetoltoProcok;

void AblakLap(const QString& Nev, std::function<QWidget*()> Letrehozas,
              std::function<void(TTaskaForm* Form, QWidget* Ablak)> Kotes)
{
    LapBetoltoProcok[Nev] = [Letrehozas, Kotes](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        if (!Betoltes || !Lap || !Form->Taska->Active() || Form->Taska->IsEmpty())
            return;
        auto* w = qobject_cast<QWidget*>(Lap->property("tvxLapAblak").value<QObject*>());
        if (!w) {
            w = Letrehozas();
            if (!Lap->layout())
                new QVBoxLayout(Lap);
            Lap->layout()->setContentsMargins(0, 0, 0, 0);
            w->setParent(Lap, Qt::Widget);
            Lap->layout()->addWidget(w);
            Lap->setProperty("tvxLapAblak", QVariant::fromValue<QObject*>(w));
            w->show();
        }
        Kotes(Form, w);
    };
}

TTaskaForm* TaskaForm() { return GTaskaForm.data(); }

void TaskaSzerkesztoLetrehozas()
{
    if (GTaskaForm)
        return;
    Naploz(L("Táska dialógus létrehozása."));
    GTaskaForm = CreateForm<TTaskaForm>(nullptr);
    GTaskaForm->setObjectName(L("TaskaForm"));
    Naploz(L("Táska dialógus létrehozás vége."));
    Naploz(L("Inicializálás kész."));
}

void TaskaSzerkesztoFelszabaditas()
{
    if (GTaskaForm) {
        TTaskaForm* f = GTaskaForm.data();
        GTaskaForm = nullptr;
        f->Free();
    }
}

}  // namespace Taska
