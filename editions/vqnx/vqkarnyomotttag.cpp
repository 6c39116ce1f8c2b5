/*
 * Edits a chain of production steps, the rows of table tag that share one tag_masterkod. A single
 * form is kept and reused: VqkarNyomottTagSzerkesztes has Megnyitas load the head into AlapTag and
 * the steps into Ivestag, then shows it modally. Moving to another step runs LepesValtas, which
 * brings the controls in line with it. Changes to the chain itself go through VQNXTagLanc on the
 * stored rows, so such a handler posts pending edits first and reloads the steps with Ujranyitas
 * afterwards. FBetoltes silences the step events while rows are loaded or filled by code.
 */
#include "editions/vqnx/vqkarnyomotttag.h"

#include "editions/vqnx/vqkarvagas.h"
#include "editions/vqnx/vqnxdata.h"
#include "editions/vqnx/vqnxtaglanc.h"

#include "costing/editor/checktag.h"
#include "costing/editor/meret.h"
#include "costing/editor/munka.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/setatereszto.h"
#include "costing/editor/setlpap.h"
#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdata_tagtip.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/parts/framektglistak.h"
#include "costing/parts/ktglistaadatok.h"
#include "costing/parts/szitaszinpanel.h"
#include "costing/parts/technologiaregisztracio.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "hooks/productionhooks.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/gridcolumns.h"

#include <QMenu>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// Created at the first call of NyomottTagForm and kept between openings, so what one opening sets
// (filters, visibility, enabled state) is still there at the next.
std::unique_ptr<TVqkarNyomottTagForm> g_Form;

TField* F(TDataSet* d, const char* n) { return d->FieldByName(L(n)); }

// Starts an edit from browse state only, so an insert or an edit already under way goes on
// undisturbed.
void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

// Posts an edit or an insert under way; a closed dataset or one in browse state is left alone, so
// it can be called at any time.
void Mentes(TDataSet* d)
{
    if (d->Active() && d->State() != dsBrowse)
        d->Post();
}

// Rounds up, but forgives a rounding error of a billionth: 2.0000000001 gives 2 and 2.1 gives 3.
// Without the tolerance, noise in a quotient would add a whole pass or form.
int FK(double x) { return int(std::ceil(x - 1e-9)); }

// Style and tip are both replaced at each call, so a call with Jelolt false also clears an earlier
// mark and its tip.
void Jeloles(QWidget* w, bool Jelolt, const QString& Tipp = {})
{
    w->setStyleSheet(Jelolt ? L("background-color: rgb(255, 128, 128);") : QString());
    w->setToolTip(Tipp);
}

// The step's columns that the head gives to every step, in the order of
// the statement that writes them.
constexpr const char* AlapMezok[] = {"oldal", "futo", "meretx", "merety", "db", "vqnx_tagveszteseg", "fixpld"};

}  // namespace

namespace VqkarNyomottTag {

// Machine passes for Iv sheets when one pass prints Werk colours. With Werk 4 and 1000 sheets: SW
// adds the two sides, 4+4 gives 8 / 4 = 2 passes, 2000; SF counts the side with more colours
// twice, 4+1 gives 2 x 1, 2000; otherwise the sides are rounded up one by one, so 4+0 gives 1000
// and 5+1 gives 2 + 1 = 3000. SW goes before SF when both are set, and a Werk below 1 gives 0.
int Fordulat(int Werk, bool SW, bool SF, int Szin1, int Szin2, int Iv)
{
    if (Werk < 1)
        return 0;
    const double w = Werk;
    if (SW)
        return FK((Szin1 + Szin2) / w) * Iv;
    if (SF)
        return FK(std::max(Szin1, Szin2) / w) * 2 * Iv;
    return (FK(Szin1 / w) + FK(Szin2 / w)) * Iv;
}

// The pages divided by the pages of one form, rounded up: 20 pages by 16 give 2 forms. Dupla
// halves the divisor, so 20 by 8 give 3. With no Maxoldal there is nothing to divide by, and the
// answer is 1.
int Formaszam(int Oldal, int Maxoldal, bool Dupla)
{
    if (Maxoldal < 1)
        return 1;
    const double m = Dupla ? Maxoldal / 2.0 : Maxoldal;
    return m > 0 ? FK(Oldal / m) : 1;
}

}  // namespace VqkarNyomottTag

// Ivestag is sorted by tag_sorrend downwards, so its first row is the head of the chain, on which
// Megnyitas and AnyagClick rely. AlapTag reads the same table by kod, which means that the head's
// row can be held by both queries at once.
TVqkarNyomottTagForm::TVqkarNyomottTagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      AlapTag(CreateTervixQuery(this, L("select * from tag where kod=:kod"), true, L("kod"), L("tag_kod_seq"))),
      Ivestag(CreateTervixQuery(this, L("select * from tag where tag_masterkod=:kod and munka=:munkakod"
                                        " order by tag_sorrend desc, kod"),
                                true, L("kod"), L("tag_kod_seq"))),
      IvesGep(CreateTervixQuery(this, L("select * from gep where techkod=5 and aktiv=true order by nev"))),
      Gepkateg(CreateTervixQuery(this, L("select vqnxgk_kod, vqnxgk_nev from vqnx_gepkateg where vqnxgk_x_aktiv=true"
                                         " and vqnxgk_gep=:kod order by vqnxgk_kod"))),
      qElozo(CreateTervixQuery(this, L("select oldal,tipus, megj,papirnev, papirsuly,szi, fixpld, db, papirx, papiry,"
                                       " vagottx, vagotty, vagas, maxoldal, meretx, merety from tag where kod=:kod"))),
      qPartner(CreateTervixQuery(this, L("select code as kod, company as nev from partner order by company"))),
      qTagtip(CreateTervixQuery(this, L("select kod, nev from tagtip order by kod"))),
      dsAlapTag(new TDataSource(this)), dsIvestag(new TDataSource(this)), dsIvesGep(new TDataSource(this)),
      dsGepkateg(new TDataSource(this)), dsPartner(new TDataSource(this)), dsTagtip(new TDataSource(this)),
      Beepulok(this), GepMenu(new QMenu())
{
    dsAlapTag->setObjectName(L("dsAlapTag"));
    dsIvestag->setObjectName(L("dsIvestag"));
    dsAlapTag->SetDataSet(AlapTag);
    dsIvestag->SetDataSet(Ivestag);
    dsIvesGep->SetDataSet(IvesGep);
    dsGepkateg->SetDataSet(Gepkateg);
    dsPartner->SetDataSet(qPartner);
    dsTagtip->SetDataSet(qTagtip);
    setupUi(this);
    Beepulok.Racs(gridBeepulo, L("tvBeepulo"), true);
    // The window flags are handed on because setParent without them resets them, and the menu
    // would become a plain child widget instead of a popup.
    GepMenu->setParent(this, GepMenu->windowFlags());
    btnKovetkezo->setMenu(GepMenu);
}

// Undoes the AddProc of InitTagform; otherwise the global list would go on calling a method of a
// destroyed form.
TVqkarNyomottTagForm::~TVqkarNyomottTagForm()
{
    TervixFormDevExUnit::GlobalErtesitesList()->RemoveProc(
        ErtesitesMethod(this, &TVqkarNyomottTagForm::TervixErtesites, L("TervixErtesites")));
}

// Runs once for a form, straight after its creation in NyomottTagForm. The fields come first,
// because the handlers and the controls set up below find them by name.
void TVqkarNyomottTagForm::InitTagform()
{
    for (TTervixQuery* q : {AlapTag, Ivestag})
        q->AddAllFields();
    for (const char* n : {"iv", "Fordulat", "tlemez", "produkcio", "formaszam"})
        Ivestag->AddCalcField(L(n), DefaultFieldClass(ftInteger), 0);
    // tag has a stored tipusnev of its own: the looked-up name goes beside it.
    Ivestag->AddCalcField(L("tipusnev_lk"), DefaultFieldClass(ftString), 50);
    Ivestag->AddCalcField(L("gepnev"), DefaultFieldClass(ftString), 50);
    for (const char* n : {"iv", "Fordulat"})
        if (auto* f = qobject_cast<TNumericField*>(Ivestag->FindField(L(n))))
            f->SetDisplayFormat(L("# ### ###"));
    for (TTervixQuery* q : {AlapTag, Ivestag})
        for (auto [n, sz] : {std::pair{"fixpld", "pld;db/pld"}, std::pair{"ivesar", "Ft/ív;Ft/kg"},
                             std::pair{"ivesar2", "Ft/ív;Ft/kg"}, std::pair{"phoziv", "ív;%"}})
            if (auto* f = qobject_cast<TBooleanField*>(q->FindField(L(n))))
                f->SetDisplayValues(L(sz));
    for (TTervixQuery* q : {AlapTag, Ivestag})
        for (const char* n : {"oldal", "maxoldal"})
            F(q, n)->OnValidate = [](TField* s) { GetGyekData()->TagOLDALValidate(s); };
    // Fills the calculated columns of one step. On the way it moves IvesGep and qTagtip to the
    // machine and the type of that row; the machine is searched only when IvesGep does not stand
    // on it already.
    Ivestag->OnCalcFields = [this](TDataSet* d) {
        const int gep = F(d, "gep")->AsInteger();
        if (IvesGep->Active() && (IvesGep->IsEmpty() || F(IvesGep, "kod")->AsInteger() != gep))
            IvesGep->Locate(L("kod"), gep);
        // After a search without a hit IvesGep still stands on some other machine, so the code is
        // compared once more. An unknown machine then counts as 0 colours, and Fordulat becomes 0.
        const bool vanGep = IvesGep->Active() && !IvesGep->IsEmpty() && F(IvesGep, "kod")->AsInteger() == gep;
        TDataSet* m = Munka::AktMunka;
        // With no open job the sheet count is 0, and the passes derived from it are 0 as well.
        const int iv = int(std::nearbyint(m && m->Active() ? GetGyekData()->GetTagIv(d, m) : 0));
        F(d, "iv")->SetAsInteger(iv);
        F(d, "Fordulat")
            ->SetAsInteger(VqkarNyomottTag::Fordulat(vanGep ? F(IvesGep, "werk")->AsInteger() : 0, F(d, "sw")->AsBoolean(),
                                                     F(d, "sf")->AsBoolean(), F(d, "szin1")->AsInteger(),
                                                     F(d, "szin2")->AsInteger(), iv));
        F(d, "tlemez")->SetAsInteger(GetGyekData()->GetTagLemezszam(d));
        F(d, "produkcio")->SetAsInteger(GetGyekData()->GetTagProdszam(d));
        F(d, "formaszam")->SetAsInteger(
            VqkarNyomottTag::Formaszam(F(d, "oldal")->AsInteger(), F(d, "maxoldal")->AsInteger(), F(d, "dupla")->AsBoolean()));
        F(d, "gepnev")->SetAsString(GetGyekData()->GetGepNev(gep).left(50));
        F(d, "tipusnev_lk")->SetAsString(
            qTagtip->Active() && qTagtip->Locate(L("kod"), F(d, "tipus")->AsInteger()) ? F(qTagtip, "nev")->AsString() : QString());
    };
    // Only a change made in the editor may run GepValtozas. While a new part is being filled by
    // code it would overwrite the tool number and the category.
    F(Ivestag, "gep")->OnChange = [this](TField*) {
        if (!FBetoltes)
            GepValtozas();
    };
    // Reopening moves the cursor several times; Ujranyitas holds these calls back and runs
    // LepesValtas once at its end.
    Ivestag->AfterScroll = [this](TDataSet*) {
        if (!FBetoltes)
            LepesValtas();
    };
    tvLepesek = CreateGridView(gridLepesek, L("tvLepesek"), dsIvestag,
                               {{"gepnev", "Gép"}, {"szin1", "E"}, {"szin2", "H"}, {"vagas", "Vágás"},
                                {"vagottx", "Vágott X"}, {"vagotty", "Vágott Y"}, {"maxoldal", "Kilövés"},
                                {"tipusnev_lk", "Típus"}},
                               {.ReadOnly = true, .CellSelect = false});
    frameKtglistak::KtgListaFrameLetrehozas(frameKtglistak, lcKtg, L("tag"), L("TagKtg"), true, Ivestag);
    frameKtglistak->show();
    pnlSzita = new TSzitaSzinPanel(TNyomdaProfil::Aktualis(), this);
    pnlSzita->setObjectName(L("pnlSzita"));
    bal->addWidget(pnlSzita);
    const auto lookup = [](TcxLookupComboBox* c, TDataSource* s, const char* Kulcs, const char* Nev) {
        c->SetListSource(s);
        c->SetKeyFieldNames(L(Kulcs));
        c->SetListFieldNames(L(Nev));
    };
    lookup(cbTipus, dsTagtip, "kod", "nev");
    lookup(cbGep, dsIvesGep, "kod", "nev");
    lookup(cbKategoria, dsGepkateg, "vqnxgk_kod", "vqnxgk_nev");
    lookup(cbAlvallalkozo, dsPartner, "kod", "nev");
    cbTipus->SetDropDownRows(25);
    GyekDataModule::TagTipGomb(cbTipus);
    lblMeretEgyseg->setText(TervixCommonTools::MeretEgyseg.isEmpty() ? L("mm") : TervixCommonTools::MeretEgyseg);
    cbGep->SetDropDownRows(15);
    // This query belongs to the shared VQNXData, so it may be open already and is not closed here.
    TTervixQuery* gye = VQNXData::Global()->Gyartoeszkoz;
    if (!gye->Active())
        gye->Open();
    auto* dsGye = new TDataSource(this);
    dsGye->SetDataSet(gye);
    // The item number is both the key and the text shown, so the step stores exactly what the user
    // sees.
    for (TcxLookupComboBox* c : {static_cast<TcxLookupComboBox*>(cbForma1), static_cast<TcxLookupComboBox*>(cbForma2)}) {
        lookup(c, dsGye, "vqnxgy_cikkszam", "vqnxgy_cikkszam");
        c->SetListColumns({{L("vqnxgy_cikkszam"), L("Cikkszám"), 0}, {L("vqnxgy_nev"), L("Megnevezés"), 160}});
        c->SetDropDownListStyle(lsEditList);
    }
    Listak.Hozzaad(cbFixpld, dsAlapTag, L("fixpld"), L("pld"), L("db/pld"));
    Listak.Hozzaad(cbAteresztoivben, dsAlapTag, L("vqnx_ateresztoivben"), L("ív"), L("%"));
    Listak.Hozzaad(cbPhoziv, dsIvestag, L("phoziv"), L("ív"), L("%"));
    cbSzi->SetItems({L("H"), L("K"), L("-")});
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edIv), static_cast<TcxCustomEdit*>(edFordulat),
                             static_cast<TcxCustomEdit*>(edTlemez), static_cast<TcxCustomEdit*>(edProdukcio),
                             static_cast<TcxCustomEdit*>(edFormaszam)})
        e->SetReadOnly(true);
    // activated is sent for a choice of the user and not for setCurrentIndex, so showing another
    // step does not write to it.
    connect(cbKiloves, &QComboBox::activated, this, [this](int i) { KilovesValtas(i); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { Copytag(false, false, -1); });
    connect(btnCsakVagas, &QPushButton::clicked, this, [this] { Copytag(false, true, -1); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { Copytag(true, false, -1); });
    connect(btnTorlesTag, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnFel, &QPushButton::clicked, this, [this] { FelClick(); });
    connect(btnLe, &QPushButton::clicked, this, [this] { LeClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnVagas, &QPushButton::clicked, this, [this] { VagasClick(); });
    connect(btnMindUgyanez, &QPushButton::clicked, this, [this] { MindUgyanezClick(); });
    connect(btnAnyag, &QPushButton::clicked, this, [this] { AnyagClick(); });
    connect(btnAtereszto, &QPushButton::clicked, this, [this] { AteresztoClick(); });
    connect(btnSzabvany, &QPushButton::clicked, this, [this] { SzabvanyosMeretClick(); });
    connect(btnForma1Kereses, &QPushButton::clicked, this, [this] { GyartoeszkozKeresesClick(1); });
    connect(btnForma2Kereses, &QPushButton::clicked, this, [this] { GyartoeszkozKeresesClick(2); });
    connect(btnAlvTorles, &QPushButton::clicked, this, [this] { AlvallalkozoTorlesClick(); });
    // The step's die-cutting tools, then the frame's tool list when it is open.
    connect(btnSzerszamok, &QPushButton::clicked, this, [this] {
        if (AktKod() <= 0)
            return;
        if (ProductionHooks.TagStancMegjelenitesProc)
            ProductionHooks.TagStancMegjelenitesProc(AktKod());
        if (frameKtglistak && frameKtglistak->Adatok() && frameKtglistak->Adatok()->TagStanc()->Active())
            frameKtglistak->Adatok()->SzerszamMegnyitas(true);
    });
    connect(btnSugo, &QPushButton::clicked, this, [] { Checktag::CheckTagMegjelenites(); });
    connect(btnKiloves, &QPushButton::clicked, this, [this] {
        if (Munka::AktMunka)
            nezetform::KilovesMegjelenites(Munka::AktMunka, Ivestag);
    });
    // Both codes are read at the moment of the click. In the handlers below the comma has the
    // pending edits posted first, so a new built-in row is attached to a step that is already
    // stored.
    const auto tag = [this] { return AktKod(); };
    const auto munka = [this] { return F(Ivestag, "munka")->AsInteger(); };
    connect(btnUjTag, &QPushButton::clicked, this, [this, tag, munka] { Mentes(), Beepulok.Uj(0, munka(), tag()); });
    connect(btnUjCikk, &QPushButton::clicked, this, [this, tag, munka] { Mentes(), Beepulok.Uj(1, munka(), tag()); });
    connect(btnUjGye, &QPushButton::clicked, this, [this, tag, munka] { Mentes(), Beepulok.Uj(2, munka(), tag()); });
    connect(btnBeepuloModositas, &QPushButton::clicked, this,
            [this, tag, munka] { Mentes(), Beepulok.Modositas(munka(), tag(), true); });
    connect(btnBeepuloTorles, &QPushButton::clicked, this, [this, tag] { Beepulok.Torles(tag()); });
    // clicked comes from the user alone; when the step changes, LepesValtas applies the two rules
    // itself.
    for (TcxCheckBox* c : {static_cast<TcxCheckBox*>(cbLcs), static_cast<TcxCheckBox*>(cbTipusCikknevbe),
                           static_cast<TcxCheckBox*>(cbLcs2)})
        connect(c->CheckBox(), &QCheckBox::clicked, this, [this] { CsereSzabaly(); });
    for (TcxCheckBox* c : {static_cast<TcxCheckBox*>(cbFixzu), static_cast<TcxCheckBox*>(cbFixatereszto)})
        connect(c->CheckBox(), &QCheckBox::clicked, this, [this] { FixSzabaly(); });
    // Entering a head's edit posts the step; leaving it gives its values to the chain.
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edDb), static_cast<TcxCustomEdit*>(edMeretx),
                             static_cast<TcxCustomEdit*>(edMerety), static_cast<TcxCustomEdit*>(edOldal),
                             static_cast<TcxCustomEdit*>(edFuto),
                             static_cast<TcxCustomEdit*>(edBemenoX), static_cast<TcxCustomEdit*>(edBemenoY),
                             static_cast<TcxCustomEdit*>(edVeszteseg), static_cast<TcxCustomEdit*>(edAlvar)}) {
        // The global function is called on purpose: the member Mentes would post the head as well.
        e->OnEnter = [this](QObject*) { ::Mentes(Ivestag); };
        e->OnExit = [this](QObject*) {
            // A head in browse state has no new values, so tabbing through the edits does not
            // rewrite the chain.
            if (AlapTag->State() != dsBrowse)
                AlapMasolas();
        };
    }
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TVqkarNyomottTagForm::TervixErtesites, L("TervixErtesites")));
    IvesGep->Open();
    qTagtip->Open();
    CreateGepMenu();
}

// 0 stands for no step, whether Ivestag is closed or empty.
int TVqkarNyomottTagForm::AktKod() const
{
    return Ivestag->Active() && !Ivestag->IsEmpty() ? F(Ivestag, "kod")->AsInteger() : 0;
}

// Comes before every operation on the chain: VQNXTagLanc is given only codes, so it can work only
// from stored values, and Ujranyitas closes the query that holds the edits.
void TVqkarNyomottTagForm::Mentes()
{
    ::Mentes(AlapTag);
    ::Mentes(Ivestag);
}

// Reads the chain of FMaster again and goes back to step Kod; with -1 the cursor stays on the
// head. The parameter munkakod is not set here, so Megnyitas or UjIvesTag must have set it before.
void TVqkarNyomottTagForm::Ujranyitas(int Kod)
{
    FBetoltes = true;
    Ivestag->Close();
    Ivestag->ParamByName(L("kod"))->SetAsInteger(FMaster);
    Ivestag->Open();
    if (Kod > 0)
        Ivestag->Locate(L("kod"), Kod);
    FBetoltes = false;
    LepesValtas();
}

// Loads a chain and stands on step Kod. Master is kept in FMaster, which all later operations on
// the chain use.
void TVqkarNyomottTagForm::Megnyitas(int Master, int Kod)
{
    FMaster = Master;
    TDataSet* m = Munka::AktMunka;
    // Without an open job the job's code is taken from the master row itself.
    const int munka = m && m->Active() ? F(m, "kod")->AsInteger()
                                       : DefaultPgConnection()->QueryValue(L("select munka from tag where kod = $1"), {Master}).toInt();
    Ivestag->ParamByName(L("munkakod"))->SetAsInteger(munka);
    Ujranyitas(-1);
    if (Ivestag->IsEmpty())
        return;
    // The head is whatever row comes first in the order, and AlapTag is opened by that row's own
    // code.
    Ivestag->First();
    TervixQuery::ReopenByParam(AlapTag, L("kod"), F(Ivestag, "kod")->AsInteger(), true);
    // The head of a numbered chain carries 100. Any other value means that the numbering is not in
    // place yet, so it is made and the steps are read again in the new order.
    if (F(Ivestag, "tag_sorrend")->AsInteger() != 100) {
        VQNXTagLanc::SorbaRendezes(Master);
        Ujranyitas(-1);
    }
    Ivestag->Locate(L("kod"), Kod);
}

// Starts a new chain: appends its head, has the paper chosen, stores it and opens the editor on
// it. False when there is no open job or the paper choice was given up, and then no row is kept;
// true comes back only after the editor has been closed.
bool TVqkarNyomottTagForm::UjIvesTag(int AParent, bool AKotesszetitag, int AFosorszam, bool ATekercs)
{
    TDataSet* m = Munka::AktMunka;
    if (!m || !m->Active())
        return false;
    Ivestag->ParamByName(L("munkakod"))->SetAsInteger(F(m, "kod")->AsInteger());
    // A master of -1 is meant to match no row, so the append starts from an empty list.
    FMaster = -1;
    Ujranyitas(-1);
    // Ujranyitas has just cleared the flag. It is set again so that writing gep below does not run
    // GepValtozas on a half-filled row.
    FBetoltes = true;
    Ivestag->Append();
    GetGyekData()->Filltag(Ivestag, m);
    // The code is drawn before the post because the head is its own master: the same number goes
    // into kod and tag_masterkod.
    const int kod = int(DefaultPgConnection()->QueryValue(L("select nextval('tag_kod_seq')")).toLongLong());
    F(Ivestag, "kod")->SetAsInteger(kod);
    F(Ivestag, "vqnx_tekercs")->SetAsBoolean(ATekercs);
    // 7 marks a binding part and 5 a printed one; DoShow tells the two apart by the same value.
    F(Ivestag, "techkod")->SetAsInteger(AKotesszetitag ? 7 : 5);
    if (!IvesGep->Active())
        IvesGep->Open();
    // The default machine is the one marked alap, or else the first of the list. With an empty
    // list the part keeps what Filltag gave it.
    if (!IvesGep->Locate(L("alap"), true))
        IvesGep->First();
    if (!IvesGep->IsEmpty()) {
        F(Ivestag, "gep")->SetAsInteger(F(IvesGep, "kod")->AsInteger());
        F(Ivestag, "sw")->SetAsBoolean(F(IvesGep, "sw")->AsBoolean());
    }
    F(Ivestag, "tag_parent")->SetAsInteger(AParent);
    F(Ivestag, "tag_masterkod")->SetAsInteger(kod);
    F(Ivestag, "tag_fosorszam")->SetAsInteger(AFosorszam);
    // Stays true for a binding part, which is not asked for paper here.
    bool ok = true;
    if (ATekercs) {
        std::unique_ptr<TSetLPapForm> p(CreateForm<TSetLPapForm>(nullptr));
        ok = p->SetLepPapir(Ivestag, Ivestag, 1);
        if (ok) {
            // Inches to millimetres: a vqnx_coll of 24 gives 609.6. On a web this length is both
            // the paper's height and the cut height.
            const double y = F(Ivestag, "vqnx_coll")->AsFloat() * 25.4;
            F(Ivestag, "papiry")->SetAsFloat(y);
            F(Ivestag, "vagotty")->SetAsFloat(y);
            F(Ivestag, "vagottx")->SetAsFloat(F(Ivestag, "papirx")->AsFloat());
            F(Ivestag, "ivesar")->SetAsBoolean(false);
        }
    } else if (!AKotesszetitag) {
        // mode 1: a new part's paper is chosen freely
        ok = SetPapir::SetPapirValasztas(Ivestag, IvesGep, pmSemmi);
    }
    FBetoltes = false;
    // Cancel drops the appended row; the number drawn from the sequence is simply not used.
    if (!ok) {
        Ivestag->Cancel();
        Ivestag->Close();
        return false;
    }
    // The row must be stored before its automatic costs are added, as AddTagAutoKtg gets nothing
    // but the code.
    Ivestag->Post();
    GetGyekData()->AddTagAutoKtg(kod);
    Ivestag->Close();
    VqkarNyomottTag::VqkarNyomottTagSzerkesztes(kod, kod);
    return true;
}

// Builds a submenu for each machine group with the machines in it; choosing one adds a step on
// that machine. Groups without a name appear as "-". The old entries are cleared first, so it can
// run again when the machine list changes.
void TVqkarNyomottTagForm::CreateGepMenu()
{
    GepMenu->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select distinct Coalesce(s.nev,  '-') as nev, gep.vqnx_csoport from gep  left join tervixszotar s"
                   " on s.kod = vqnx_csoport where techkod=5 and aktiv=true order by nev")));
    q->Open();
    if (!IvesGep->Active())
        IvesGep->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        QMenu* al = GepMenu->addMenu(F(q.get(), "nev")->AsString());
        const QVariant csoport = F(q.get(), "vqnx_csoport")->AsVariant();
        al->menuAction()->setData(csoport);
        for (IvesGep->First(); !IvesGep->Eof(); IvesGep->Next()) {
            const QVariant g = F(IvesGep, "vqnx_csoport")->AsVariant();
            // A machine without a group belongs only to the entry without a group. The null test
            // comes first because toInt would turn null into 0 and mix it up with a group of that
            // number.
            if (g.isNull() != csoport.isNull() || (!g.isNull() && g.toInt() != csoport.toInt()))
                continue;
            const int kod = F(IvesGep, "kod")->AsInteger();
            QAction* a = al->addAction(F(IvesGep, "nev")->AsString());
            a->setData(kod);
            // The code is captured by value, since IvesGep has moved on by the time the entry is
            // chosen.
            connect(a, &QAction::triggered, this, [this, kod] { Copytag(false, false, kod); });
        }
    }
}

// Adds a step and shows it. The machine is the one chosen in the menu, or else the one IvesGep
// stands on, or -1 when there is none. The current step's code is passed on only for a copy; 0
// says that there is no source step.
void TVqkarNyomottTagForm::Copytag(bool Masolat, bool CsakVagas, int Gep)
{
    Mentes();
    if (Ivestag->IsEmpty())
        return;
    const int gep = Gep >= 1 ? Gep : (IvesGep->Active() && !IvesGep->IsEmpty() ? F(IvesGep, "kod")->AsInteger() : -1);
    const int uj = VQNXTagLanc::UjLepes(FMaster, Masolat ? AktKod() : 0, Masolat, CsakVagas, gep);
    Ujranyitas(uj);
}

void TVqkarNyomottTagForm::FelClick()
{
    Mentes();
    // The code is taken before the move, so that the same step is current again in its new place.
    const int kod = AktKod();
    VQNXTagLanc::Fel(FMaster, kod);
    Ujranyitas(kod);
}

void TVqkarNyomottTagForm::LeClick()
{
    Mentes();
    const int kod = AktKod();
    VQNXTagLanc::Le(FMaster, kod);
    Ujranyitas(kod);
}

// Removes the last step of the chain. When no step is left there is nothing to edit, and the form
// closes with mrOk.
void TVqkarNyomottTagForm::TorlesClick()
{
    Mentes();
    const int kod = AktKod();
    if (kod <= 0)
        return;
    // A step named as tag_parent by another row cannot go, as its child would point to a missing
    // row. The database is asked, not the list on screen.
    if (DefaultPgConnection()->QueryValue(L("select exists (select 1 from tag where tag_parent = $1)"), {kod}).toBool()) {
        frmTervixMsgDialog::TervixShowMessage(L("Csak az utolsó tag törölhető!"));
        return;
    }
    // yes/no with the warning icon
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a tagot?"), -1, nullptr, false, 48))
        return;
    VQNXTagLanc::Torles(FMaster, kod);
    Ujranyitas(-1);
    if (Ivestag->IsEmpty())
        SetModalResult(mrOk);
}

// Both tests stand before Mentes, so a refusal leaves the form open with the edits still pending.
// After the post the chain is linked anew and the form closes.
void TVqkarNyomottTagForm::OkClick()
{
    if (F(Ivestag, "oldal")->AsInteger() == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg terjedelmet!"));
        return;
    }
    if (F(Ivestag, "maxoldal")->AsInteger() == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Nem adott meg kilövést!"));
        return;
    }
    Mentes();
    VQNXTagLanc::Ujralancolas(FMaster);
    Ujranyitas(AktKod());
    SetModalResult(mrOk);
}

void TVqkarNyomottTagForm::VagasClick()
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    TervixQuery::ReopenByParam(qElozo, L("kod"), F(Ivestag, "tag_parent")->AsInteger(), true);
    // The cut size from before the dialog is needed afterwards: VagasTovabb gets the old and the
    // new size to carry the change on along the chain.
    const double a = F(Ivestag, "vagottx")->AsFloat(), b = F(Ivestag, "vagotty")->AsFloat();
    Szerkesztesbe(Ivestag);
    if (!VQkarvagas::VQkarvagasSzerkesztes(Ivestag, qElozo))
        return;
    Ivestag->Post();
    VQNXTagLanc::VagasTovabb(FMaster, kod, a, b, F(Ivestag, "vagottx")->AsFloat(), F(Ivestag, "vagotty")->AsFloat());
    Ujranyitas(kod);
}

void TVqkarNyomottTagForm::MindUgyanezClick()
{
    Mentes();
    const int kod = AktKod();
    // Gives the current step's type to the whole chain in one statement. "is distinct from" also
    // compares nulls, so a step without a type is filled and one that has this type already is not
    // written.
    DefaultPgConnection()->ExecSQL(L("update tag set tipus = $1 where tag_masterkod = $2 and munka = $3"
                                     " and tipus is distinct from $1"),
                                   {F(Ivestag, "tipus")->AsVariant(), FMaster, F(Ivestag, "munka")->AsInteger()});
    Ujranyitas(kod);
}

// Copies the head's common values to every other step of the chain. The head is posted and read
// again first, so the values passed on are the stored ones.
void TVqkarNyomottTagForm::AlapMasolas()
{
    ::Mentes(AlapTag);
    ::Mentes(Ivestag);
    TervixQuery::ReopenByParam(AlapTag, L("kod"), F(AlapTag, "kod")->AsInteger(), true);
    const int kod = AktKod();
    QVariantList ertekek;
    // The order of AlapMezok gives the parameters 1 to 7, then come master, job and head as 8 to
    // 10. A new column needs its place in the list, in the SET part and in the comparison alike,
    // and the last three numbers shift.
    for (const char* n : AlapMezok)
        ertekek.append(F(AlapTag, n)->AsVariant());
    ertekek << FMaster << F(AlapTag, "munka")->AsInteger() << F(AlapTag, "kod")->AsInteger();
    DefaultPgConnection()->ExecSQL(
        L("update tag set oldal = $1, futo = $2, meretx = $3, merety = $4, db = $5, vqnx_tagveszteseg = $6, fixpld = $7"
          " where tag_masterkod = $8 and munka = $9 and kod <> $10 and (oldal is distinct from $1 or futo is distinct from $2"
          " or meretx is distinct from $3 or merety is distinct from $4 or db is distinct from $5"
          " or vqnx_tagveszteseg is distinct from $6 or fixpld is distinct from $7)"),
        ertekek);
    Ujranyitas(kod);
}

// Marks the machine box when the step's machine is not in IvesGep, for example because it is no
// longer active, and gives its name as the tip. The search also leaves IvesGep on the step's
// machine, which is where Copytag looks for its default.
void TVqkarNyomottTagForm::SetGepComboSzin()
{
    TervixNaplo::Naploz(L("Gép combó beállítása"));
    const int gep = F(Ivestag, "gep")->AsInteger();
    const bool van = IvesGep->Active() && IvesGep->Locate(L("kod"), gep);
    Jeloles(cbGep, !van, van ? QString() : GetGyekData()->GetGepNev(gep));
    // The number of tools the machine takes: 0 hides both tool rows, 1 shows the first, 2 or more
    // show both. An unknown machine counts as 0.
    const int gyeSzam = van ? F(IvesGep, "vqnx_gye_szam")->AsInteger() : 0;
    for (QWidget* w : {static_cast<QWidget*>(lblForma1), static_cast<QWidget*>(cbForma1), static_cast<QWidget*>(btnForma1Kereses),
                       static_cast<QWidget*>(cbFixforma), static_cast<QWidget*>(edFormaszam1)})
        w->setVisible(gyeSzam > 0);
    for (QWidget* w : {static_cast<QWidget*>(lblForma2), static_cast<QWidget*>(cbForma2), static_cast<QWidget*>(btnForma2Kereses),
                       static_cast<QWidget*>(edFormaszam2), static_cast<QWidget*>(lblForma2Db), static_cast<QWidget*>(cbLcs2), static_cast<QWidget*>(edLemezcsere2)})
        w->setVisible(gyeSzam > 1);
}

// Runs when the step gets another machine and resets what belonged to the old one: the tool number
// comes from the new machine, and the four nez fields go back to -1.
void TVqkarNyomottTagForm::GepValtozas()
{
    SetGepComboSzin();
    const int gep = F(Ivestag, "gep")->AsInteger();
    Szerkesztesbe(Ivestag);
    if (IvesGep->Locate(L("kod"), gep)) {
        Jeloles(cbGep, false);
        F(Ivestag, "tag_vqformacikkszam")->SetAsString(F(IvesGep, "gep_vqnxformacikkszam1")->AsString());
    } else {
        Jeloles(cbGep, true, L("Ismeretlen gép!"));
        F(Ivestag, "tag_vqformacikkszam")->SetAsString(QString());
    }
    TervixQuery::ReopenByParam(Gepkateg, L("kod"), gep, true);
    // A category that the new machine does not have is replaced by -1; one that it has is kept.
    if (!Gepkateg->Locate(L("vqnxgk_kod"), F(Ivestag, "tag_vqnxkateg")->AsInteger()))
        F(Ivestag, "tag_vqnxkateg")->SetAsInteger(-1);
    for (const char* n : {"nezj", "nezb", "nezf", "nezl"})
        F(Ivestag, n)->SetAsInteger(-1);
}

// Brings the controls in line with the current step. It is reached by scrolling, after each
// Ujranyitas and from DoShow, and does nothing when there is no step.
void TVqkarNyomottTagForm::LepesValtas()
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    // The enabled state of gbAnyag serves as the flag for an editable job. DoShow sets it, so it
    // must do that before it calls this method.
    const bool anyag = gbAnyag->isEnabled();
    if (frameKtglistak)
        frameKtglistak->Setenabled2(kod, anyag);
    TervixQuery::ReopenByParam(Gepkateg, L("kod"), F(Ivestag, "gep")->AsInteger(), true);
    Beepulok.Betoltes(kod);
    if (pnlSzita) {
        TDataSet* m = Munka::AktMunka;
        pnlSzita->Megnyitas(kod, m && m->Active() && !m->IsEmpty() ? GetGyekData()->GetPartnerCodeFormMunka(m) : 0);
    }
    // A step without a parent has nothing above it to change places with.
    btnFel->setEnabled(F(Ivestag, "tag_parent")->AsInteger() > 0);
    SetGepComboSzin();
    // Only a missing value is marked; 0 colours on a side is a valid entry.
    Jeloles(edSzin1, F(Ivestag, "szin1")->IsNull());
    Jeloles(edSzin2, F(Ivestag, "szin2")->IsNull());
    Jeloles(cbSzi, F(Ivestag, "szi")->AsString().isEmpty());
    // A step that only cuts has no tools to set, even when the job can be edited.
    const bool gye = anyag && !F(Ivestag, "tag_vqnxcsakvagas")->AsBoolean();
    gbGyartoeszkoz->setEnabled(gye);
    {
        const QSignalBlocker b(cbKiloves);
        cbKiloves->setCurrentIndex(F(Ivestag, "kiloves")->AsInteger());
    }
    CsereSzabaly();
    FixSzabaly();
}

// Index 1 and 2 switch sf on, any other index switches it off, and through sf the choice changes
// Fordulat. Choosing the same entry again does not put the step into edit state.
void TVqkarNyomottTagForm::KilovesValtas(int Index)
{
    if (Index == F(Ivestag, "kiloves")->AsInteger())
        return;
    Szerkesztesbe(Ivestag);
    F(Ivestag, "kiloves")->SetAsInteger(Index);
    F(Ivestag, "sf")->SetAsBoolean(Index == 1 || Index == 2);
}

void TVqkarNyomottTagForm::CsereSzabaly() { edLemezcsere->setEnabled(!cbLcs->Checked()); }

// Either the two fixed allowances or the additional one can be typed in, never both kinds at once.
void TVqkarNyomottTagForm::FixSzabaly()
{
    const bool fix = cbFixzu->Checked();
    edNhozalek->setEnabled(fix);
    edKhozalek->setEnabled(fix);
    edPlushoz->setEnabled(!fix);
}

// The paper belongs to the head, so it is chosen on AlapTag whichever step is current; the reload
// then returns to that step.
void TVqkarNyomottTagForm::AnyagClick()
{
    ::Mentes(Ivestag);
    const int kod = AktKod();
    // Going to the head also runs LepesValtas, which puts IvesGep on the head's machine before it
    // is handed to the paper choice.
    Ivestag->First();
    Szerkesztesbe(AlapTag);
    if (F(AlapTag, "vqnx_tekercs")->AsBoolean()) {
        std::unique_ptr<TSetLPapForm> p(CreateForm<TSetLPapForm>(nullptr));
        if (p->SetLepPapir(AlapTag, AlapTag, 0)) {
            // The same conversion as for a new web part: a vqnx_coll of 20 gives 508 for each of
            // the three heights.
            const double y = F(AlapTag, "vqnx_coll")->AsFloat() * 25.4;
            for (const char* n : {"papiry", "vagotty", "tag_papiry2"})
                F(AlapTag, n)->SetAsFloat(y);
            F(AlapTag, "vagottx")->SetAsFloat(F(AlapTag, "papirx")->AsFloat());
        }
    } else {
        SetPapir::SetPapirValasztas(AlapTag, IvesGep, pmMind);
    }
    ::Mentes(AlapTag);
    Ujranyitas(kod);
}

void TVqkarNyomottTagForm::AteresztoClick()
{
    Szerkesztesbe(AlapTag);
    const bool tekercs = F(AlapTag, "vqnx_tekercs")->AsBoolean();
    // The dialog opens for both kinds of part; the height is derived only for a web and only when
    // the choice was accepted. The head stays in edit state until a later Mentes posts it.
    if (SetAtereszto::SetAteresztoValasztas(AlapTag, pmMind, tekercs) && tekercs)
        F(AlapTag, "tag_papiry2")->SetAsFloat(F(AlapTag, "vqnx_coll")->AsFloat() * 25.4);
}

void TVqkarNyomottTagForm::SzabvanyosMeretClick()
{
    Szerkesztesbe(AlapTag);
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    F(AlapTag, "meretx")->SetAsFloat(x);
    F(AlapTag, "merety")->SetAsFloat(y);
    // The focus does more than help typing: when edOldal is left, its OnExit finds the head in
    // edit state and copies the new size to the other steps.
    edOldal->setFocus();
}

// Sor 1 writes the first tool number, any other value the second. The choice itself is made by a
// hook; when none is set or the user gives up, the step is not even put into edit state.
void TVqkarNyomottTagForm::GyartoeszkozKeresesClick(int Sor)
{
    const char* mezo = Sor == 1 ? "tag_vqformacikkszam" : "tag_vqformacikkszam2";
    TKZWCikkRecord cikk;
    cikk.Cikkszam = F(Ivestag, mezo)->AsString();
    if (!InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc
        || !InterfacesHooks.KtgListaAdatokKZWCikkValasztasProc(cikk, this))
        return;
    Szerkesztesbe(Ivestag);
    F(Ivestag, mezo)->SetAsString(cikk.Cikkszam);
}

void TVqkarNyomottTagForm::AlvallalkozoTorlesClick()
{
    Szerkesztesbe(Ivestag);
    // -1 stands for no subcontractor, and the price goes with it so that none is left behind
    // without its owner.
    F(Ivestag, "vqnx_alvkod")->SetAsInteger(-1);
    F(Ivestag, "vqnx_alvar")->SetAsFloat(0);
}

// Only a change of the machine list matters here. The menu is rebuilt along with the query because
// its entries hold machine codes.
void TVqkarNyomottTagForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus != seKalkgeptorzs)
        return;
    IvesGep->Close();
    IvesGep->Open();
    CreateGepMenu();
}

void TVqkarNyomottTagForm::DoShow()
{
    TervixNaplo::Naploz(L("Íves tag formshow kezdete."));
    TTervixDevExForm::DoShow();
    const bool kotes = F(AlapTag, "techkod")->AsInteger() == 7;
    // The form is reused, so the filter is written in both cases; otherwise a printed part opened
    // after a binding part would still see binding machines only.
    IvesGep->SetFilter(kotes ? L("vqnx_kotgep=true") : QString());
    IvesGep->SetFiltered(kotes);
    SetCaption(kotes ? L("Kötészeti tag") : F(Ivestag, "vqnx_tekercs")->AsBoolean() ? L("Tekercses tag") : L("Íves tag"));
    TDataSet* m = Munka::AktMunka;
    // Only a closed job without a job bag is locked: taska 0 with lezart set gives false, taska 5
    // with lezart set still gives true.
    const bool anyag = !m || !m->Active() || F(m, "taska")->AsInteger() > 0 || !F(m, "lezart")->AsBoolean();
    for (QWidget* w : {static_cast<QWidget*>(gbAnyag), static_cast<QWidget*>(gbNyomas), static_cast<QWidget*>(btnOk),
                       static_cast<QWidget*>(pnlSzita)})
        w->setEnabled(anyag);
    for (QWidget* w : {static_cast<QWidget*>(gbAtereszto), static_cast<QWidget*>(wSzin), static_cast<QWidget*>(cbKiloves),
                       static_cast<QWidget*>(pnlSzita)})
        w->setVisible(!kotes);
    for (QWidget* w : {static_cast<QWidget*>(lblBemeno), static_cast<QWidget*>(edBemenoX), static_cast<QWidget*>(edBemenoY)})
        w->setVisible(kotes);
    // Comes after the filter and the enabled states, since it reads both: the machine is searched
    // in the filtered list, and gbAnyag decides what may be edited.
    LepesValtas();
    edOldal->setFocus();
}

void TVqkarNyomottTagForm::DoClose(TCloseAction& Action)
{
    // The colour panel and the cost frame finish their work before the base class closes the form;
    // either of them may be absent.
    if (pnlSzita)
        pnlSzita->Bezaras();
    if (frameKtglistak)
        frameKtglistak->KtgFrameOff();
    TTervixDevExForm::DoClose(Action);
}

namespace VqkarNyomottTag {

TVqkarNyomottTagForm* NyomottTagForm()
{
    if (!g_Form) {
        g_Form.reset(CreateForm<TVqkarNyomottTagForm>(nullptr));
        g_Form->InitTagform();
    }
    return g_Form.get();
}

// Pointers from NyomottTagForm are invalid after this; its next call builds and initialises a new
// form.
void FreeNyomottTagForm() { g_Form.reset(); }

// An empty chain is not shown at all. Edits still pending when the form closes are posted here,
// whichever way it was closed.
void VqkarNyomottTagSzerkesztes(int Master, int Kod)
{
    TVqkarNyomottTagForm* f = NyomottTagForm();
    f->Megnyitas(Master, Kod);
    if (f->Ivestag->IsEmpty())
        return;
    f->ShowModal();
    ::Mentes(f->AlapTag);
    ::Mentes(f->Ivestag);
}

void VQNXTagszerkesztokBeallitasa(TMunkaForm& Form)
{
    // The handler below keeps this plain pointer, so the form behind it must live as long as the
    // list can call the handler.
    TVQNXKotTagForm* kot = VQNXKotTag::KotTagForm();
    Form.EditTagList->AddProc([kot](int Kod, int Techkod) { kot->EditInfoTag(Kod, Techkod); });
    // Called for its effect alone: the form is built now and not at the first part opened.
    NyomottTagForm();
    TechnologiaRegisztracio::InfoGepLetrehozas();
}

}  // namespace VqkarNyomottTag
