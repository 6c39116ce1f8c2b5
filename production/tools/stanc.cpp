/*
 * Shows the tools of one category as a list, with tabs for the details of the current tool, and
 * lets callers pick a tool, attach tools to a job part or just look one up. The StancKartya
 * functions fill the form's public fields before ShowModal, because showEvent reads them to choose
 * the category and row. SetSQL rebuilds the list, AktualisValtozas refreshes the visible tab, and
 * Tarolas settles pending edits before actions that depend on the stored row. A second, small form
 * edits one accessory row that its caller has already put into edit or insert state and later
 * posts or cancels.
 */
#include "production/tools/stanc.h"

#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "communication/followup/feljegyzesek.h"
#include "costing/editor/amod.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "production/tools/alak.h"
#include "production/tools/stancfunkciok.h"
#include "production/tools/stanclista.h"
#include "production/tools/stancrendeles.h"
#include "production/tools/stanctulajdonsag.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/framekep.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QMenu>
#include <QTabWidget>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;

bool Szerkesztes(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

namespace StancKartya {

// Kod preselects the tool and is overwritten only on OK, with the code DoClose saved in
// SelectedStancKod. That code is -1 when no tool was current, and the function then returns false.
// Tag supplies the sizes if the user creates a new tool from here.
bool StancValasztasTaghoz(int& Kod, const QString& Taskaszam, const QString& Taskacim, int Partner, TDataSet* Tag,
                          QObject*)
{
    std::unique_ptr<TStancForm, TFormDeleter> f(CreateForm<TStancForm>(nullptr));
    f->SelectedStancKod = Kod;
    f->taskaszam = Taskaszam;
    if (!Taskacim.isEmpty())
        f->taskacim = Taskacim;
    f->pkod = Partner;
    f->Ftag = Tag;
    if (f->ShowModal() != mrOk)
        return false;
    Kod = f->SelectedStancKod;
    return Kod > 0;
}

// Tools can be added one after another with btnFelvesz while the form stays open. OK adds the
// current tool as well, after the form has closed but before it is destroyed; the other button
// adds nothing further.
void StancFelvetelTaghoz(TDataSet* Tagstanc, int Tag, const QString&, const QString& Taskacim, int Partner)
{
    std::unique_ptr<TStancForm, TFormDeleter> f(CreateForm<TStancForm>(nullptr));
    f->FTagstanc = Tagstanc;
    f->FTagkod = Tag;
    if (!Taskacim.isEmpty())
        f->taskacim = Taskacim;
    f->pkod = Partner;
    f->btnFelvesz->setVisible(true);
    f->btnMegsem->setText(L("Bezár"));
    if (f->ShowModal() == mrOk)
        f->FelveszClick();
}

void StancKartyaMegjelenites(int Kod, QObject*)
{
    TervixNaplo::Naploz(L("Szerszám lista mutatása kezdete."));
    std::unique_ptr<TStancForm, TFormDeleter> f(CreateForm<TStancForm>(nullptr));
    TervixNaplo::Naploz(L("Stanc kód beállítása: ") + QString::number(Kod));
    f->SelectedStancKod = Kod;
    TervixNaplo::Naploz(L("Megjelenítés."));
    f->ShowModal();
    TervixNaplo::Naploz(L("Megsemmisítés."));
    // Destroyed explicitly so that the form's teardown falls between the two log lines instead of
    // after the last one.
    f.reset();
    TervixNaplo::Naploz(L("Szerszám lista mutatása vége"));
}

// The row must already be in edit or insert state. The dialog neither posts nor cancels it; the
// caller does so according to the result.
bool StancTartozekSzerkesztes(TDataSet* Tartozek)
{
    std::unique_ptr<TStancTartozekForm, TFormDeleter> f(CreateForm<TStancTartozekForm>(nullptr));
    f->SetDataSet(Tartozek);
    return f->ShowModal() == mrOk;
}

}  // namespace StancKartya

// ---------------------------------------------------------------------------

TStancForm::TStancForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Returns no rows: this is only a placeholder until SetSQL puts in the real list query when
    // the form is shown.
    Stanc = CreateTervixQuery(this, L("select s.* from stanca s where false"), true, L("kod"), L("stanca_kod_seq"));
    Stanc->SetUpdatingTable(L("stanca"));
    Stanc->SetDefaultValues(true);
    STancTip = CreateTervixQuery(this, L("select * from stanctip where stanc_tul_kod=:kod order by nev"), true, L("kod"),
                                 L("stanctip_kod_seq"));
    STancTip->SetUpdatingTable(L("stanctip"));
    // A new type belongs to the current category.
    STancTip->OnNewRecord = [this](TDataSet* d) { F(d, "stanc_tul_kod")->SetAsInteger(AktKateg()); };
    Tartozekok = CreateTervixQuery(this,
                                   L("select t.*, sz.nev as tipusnev from stanctartozek t"
                                     " left join tervixszotar sz on sz.kod = t.stanctarozektipus"
                                     " where t.stanckod = :kod order by t.id"),
                                   true, L("id"), L("stanctartozek_id_seq"));
    Tartozekok->SetUpdatingTable(L("stanctartozek"));
    StacTulSQL = CreateTervixQuery(this, StancFunkciok::ErtekekSQL());
    Kategoriak = CreateTervixQuery(this, L("select kod, nev from tervixszotar where szuro = 'stanckateg' order by sorrend, nev"));
    Partnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    // Starts without a data set; SetSQL attaches the query once it is open and its calculated
    // fields exist.
    dsStanc = forras("dsStanc", nullptr);
    dsSTancTip = forras("dsSTancTip", STancTip);
    dsTartozekok = forras("dsTartozekok", Tartozekok);
    dsStacTulSQL = forras("dsStacTulSQL", StacTulSQL);
    dsKategoriak = forras("dsKategoriak", Kategoriak);
    dsPartnerek = forras("dsPartnerek", Partnerek);
    FKitty = StancFunkciok::SkinStilus(this, "styleKozepKitty");
    setupUi(this);
    btnFelvesz->setVisible(false);
    btnMegsem->SetModalResult(mrCancel);
    cmbKategoria->SetListSource(dsKategoriak);
    cmbKategoria->SetKeyFieldNames(L("kod"));
    cmbKategoria->SetListFieldNames(L("nev"));
    cmbTipus->SetListSource(dsSTancTip);
    cmbTipus->SetKeyFieldNames(L("kod"));
    cmbTipus->SetListFieldNames(L("nev"));
    cmbPartner->SetListSource(dsPartnerek);
    cmbPartner->SetKeyFieldNames(L("code"));
    cmbPartner->SetListFieldNames(L("company"));
    new TCheckKotes(cbMegkerdezni, dsStanc, L("megkerdezni"));
    KepFrame = new TKepFrame(tsKep);
    tsKep->layout()->addWidget(KepFrame);
    pmAllapot = new QMenu(btnAllapot);
    for (const StancFunkciok::TAllapotElem& e : StancFunkciok::AllapotMenu()) {
        QAction* a = pmAllapot->addAction(e.Allapot);
        a->setData(e.Tag);
        // The item is captured by value, because the loop's reference is gone by the time the menu
        // entry is chosen.
        connect(a, &QAction::triggered, this, [this, e] { AllapotValasztas(e.Allapot, e.Tag); });
    }
    btnAllapot->setMenu(pmAllapot);

    tvStanc = StancFunkciok::RacsNezet(cxGrid1, L("tvStanc"), dsStanc,
                                       {{"kod", "#"}, {"sorszam", "Azon."}, {"nev", "Megnevezés"}, {"allapot", "Állapot"},
                                        {"rogzitve", ""}});
    // The grid asks for the style of rows other than the current one, so the status is read from
    // the grid's stored values by record index and not from the data set. A missing column means
    // the whole row is being asked about.
    tvStanc->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* c,
                                        TcxStyle*& Stilus) {
        if (R.IsData() && (!c || c->DataBinding.FieldName == L("nev")) &&
            StancFunkciok::EltuntAllapot(tvStanc->DataController()->Values(R.RecordIndex(), L("allapot")).toString()))
            Stilus = FKitty;
    };
    tvTul = StancFunkciok::RacsNezet(cxGridTul, L("tvTul"), dsStacTulSQL, {{"nev", "Tulajdonság"}, {"ertek", "Érték"}});
    tvTartozek = StancFunkciok::RacsNezet(cxGridTartozek, L("tvTartozek"), dsTartozekok,
                                          {{"tipusnev", "Típus"}, {"hely", "Hely"}, {"megjegyzes", "Megjegyzés"},
                                           {"azonosito", "Azonosító"}, {"rogzitette", "Rögzítette"}});

    // Rights.
    btnTorzsadatok->setEnabled(GuiDatamodule::JogEllenorzes(84));
    cmbTarolo->SetTablanev(L("stanc"));
    cmbTarolo->Button(1)->SetEnabled(GuiDatamodule::JogEllenorzes(84));
    {
        // The pick list from listak (the cached copy when the program has one).
        QStringList lista;
        if (cxTervixDBComboBox::ListakDataSet) {
            cxTervixDBComboBox::GetListakLista(L("stanc"), L("tarolo"), lista);
        } else {
            QVariant v;
            TervixQuery::GetSQLValue(L("select lista from listak where mezo = :mezo"), {L("mezo")},
                                     {QVariant(L("stanc.tarolo"))}, L("lista"), v);
            lista = cxTervixDBComboBox::ListaItems(v.toString());
        }
        cmbTarolo->SetItems(lista);
    }
    btnUjSzerszam->setEnabled(GuiDatamodule::JogEllenorzes(54));
    btnTorles->setEnabled(GuiDatamodule::JogEllenorzes(58));
    // Right 56 governs changes to the tool's data as a whole: the file list is created read-only
    // without it, and the data groups and the accessory tab are disabled. The picture and the
    // notes check the same right when they are opened.
    const bool adat = GuiDatamodule::JogEllenorzes(56);
    Fajlok::FajlokFormLetrehozasa(L(StancFunkciok::STN), 0, QString(), Stancfajlokform, !adat, false);
    Stancfajlokform->setObjectName(L("Stancfajlokform"));
    // The file list is a form of its own, shown inside a tab: it loses its window flags and border
    // and is then given the tab as parent.
    Stancfajlokform->setWindowFlags(Qt::Widget);
    Stancfajlokform->SetBorderStyle(bsNone);
    Stancfajlokform->setParent(tsFajlok);
    static_cast<QBoxLayout*>(tsFajlok->layout())->addWidget(Stancfajlokform, 1);
    // Changing the parent hides a widget in Qt, so it has to be shown again explicitly.
    static_cast<QWidget*>(Stancfajlokform)->setVisible(true);
    OnSwitchOFF = [this](QObject*) { SwitchOff(); };
    OnSwitchON = [this](QObject*) { SwitchOn(); };
    gbAdatok->setEnabled(adat);
    gbBeerkezes->setEnabled(adat);
    tsTartozekok->setEnabled(adat);
    btnSelejtezes->setEnabled(GuiDatamodule::JogEllenorzes(57));
    const bool tekercs = TervixCommonTools::VanTekercsesTechnologia();
    pcLapok->setTabVisible(pcLapok->indexOf(tsMagneslemez), tekercs);
    // The special tab becomes current only if it is also visible. The tab is chosen before
    // currentChanged is connected, so the choice does not trigger a refresh of a list that is not
    // open yet.
    pcLapok->setCurrentWidget(tekercs && TervixCommonTools::IsNyomda(5048) ? tsMagneslemez : tsTulajdonsagok);

    connect(cbElo, &QCheckBox::toggled, this, [this] { SetSQL(); });
    cmbKategoria->OnEditValueChanged = [this](QObject*) { SetSQL(); };
    // Moves the cursor and hides nothing. The text may stand anywhere in the code: with tools 7,
    // 112 and 120, typing 12 stops at 112. If no row matches, the cursor goes to the first one,
    // and an empty box leaves it where it is.
    edSorszamKereses->OnChange = [this](QObject*) {
        const QString t = edSorszamKereses->Text();
        if (t.isEmpty() || !Stanc->Active())
            return;
        // the first row whose number contains the text
        for (Stanc->First(); !Stanc->Eof(); Stanc->Next())
            if (F(Stanc, "kod")->AsString().contains(t))
                return;
        Stanc->First();
    };
    // The filter is switched off before its condition is replaced and on again only for a
    // non-empty text, so clearing the box brings back the full list. The text is captured by
    // value, since the condition is used after this handler returns.
    edNevSzuro->OnChange = [this](QObject*) {
        const QString t = edNevSzuro->Text();
        Stanc->SetFiltered(false);
        if (!t.isEmpty()) {
            Stanc->OnFilterRecord = [t](TDataSet* d, bool& Accept) {
                Accept = d->FieldByName(QStringLiteral("nev"))->AsString().contains(t, Qt::CaseInsensitive);
            };
            Stanc->SetFiltered(true);
        }
    };
    connect(pcLapok, &QTabWidget::currentChanged, this, [this] { AktualisValtozas(); });
    connect(btnUjSzerszam, &QPushButton::clicked, this, [this] { UjSzerszamClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    // The month buttons add fixed numbers of days, 30 for each month, not calendar months.
    connect(btn1ho, &QPushButton::clicked, this, [this] { SelejtNapok(30); });
    connect(btn3ho, &QPushButton::clicked, this, [this] { SelejtNapok(90); });
    connect(btn6ho, &QPushButton::clicked, this, [this] { SelejtNapok(180); });
    connect(btnAlak, &QPushButton::clicked, this, [this] { AlakClick(); });
    connect(btnTartUj, &QPushButton::clicked, this, [this] { TartozekUj(false); });
    connect(btnTartModositas, &QPushButton::clicked, this, [this] { TartozekUj(true); });
    connect(btnTartTorles, &QPushButton::clicked, this, [this] { TartozekTorles(); });
    connect(btnTartLog, &QPushButton::clicked, this, [this] {
        if (!Tartozekok->IsEmpty())
            Autolog::AutologMegjelenitese(12, F(Tartozekok, "id")->AsInteger());
    });
    // The search hands back both a tool and its category, which may differ from the one shown. The
    // category has to be set before SetSQL, as the list holds one category only and Locate could
    // not find the tool otherwise.
    connect(btnKereses, &QPushButton::clicked, this, [this] {
        int kod = AktKod(), kateg = AktKateg();
        const int tipus = Stanc->Active() && !Stanc->IsEmpty() ? F(Stanc, "tipus")->AsInteger() : 0;
        if (StancLista::StancKereses(kod, kateg, tipus)) {
            cmbKategoria->SetEditValue(kateg);
            SetSQL();
            Stanc->Locate(L("kod"), kod);
        }
    });
    // Pending edits are saved first, so the order window starts from the stored row. The list is
    // reloaded afterwards to pick up what was changed there, and the cursor is put back by code.
    connect(btnMegrendeles, &QPushButton::clicked, this, [this] {
        if (AktKod() <= 0 || !Tarolas())
            return;
        const int kod = AktKod();
        StancRendeles::StancRendelesekMegjelenitese(kod, KategNev(), this);
        SetSQL();
        Stanc->Locate(L("kod"), kod);
    });
    connect(btnSelejtezes, &QPushButton::clicked, this, [this] { StancRendeles::StancSelejtezesMegjelenites(KategNev()); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancLista::StancTaskak(AktKod());
    });
    connect(btnTortenet, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancFunkciok::StancTortenetMegjelenites(AktKod());
    });
    connect(btnProgramban, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancLista::StancProgramban(AktKod());
    });
    connect(btnBekeszites, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            Autolog::AutologMegjelenitese(11, AktKod());
    });
    connect(btnFeljegyzesek, &QPushButton::clicked, this, [this] {
        if (AktKod() <= 0)
            return;
        Feljegyzesek::FeljegyzesekMegjelenitese(-1, L(StancFunkciok::STN), AktKod(), !GuiDatamodule::JogEllenorzes(56));
        Feljegyzesek::FeljegyzesekGombBeallitasa(L(StancFunkciok::STN), AktKod(), btnFeljegyzesek);
    });
    // The category list is reopened because the master data may have changed; the selected
    // category is saved before and restored after.
    connect(btnTorzsadatok, &QPushButton::clicked, this, [this] {
        StancTulajdonsag::StancTorzsadatok();
        const QVariant k = cmbKategoria->EditValue();
        Kategoriak->Close();
        Kategoriak->Open();
        cmbKategoria->SetEditValue(k);
        SetSQL();
    });
    connect(btnTipusTorzs, &QPushButton::clicked, this, [this] {
        // A type that a tool has may not be deleted.
        Amod::ListaTorzsSzerkesztes(STancTip, false, true, QString(), [this] {
            // The check does not look at x_aktiv, so a type is still kept by a tool that the list
            // no longer shows.
            return !TervixQuery::SQLHasRows(L("select 1 from stanca where tipus = :t"), {L("t")},
                                            {F(STancTip, "kod")->AsInteger()});
        });
        STancTip->Close();
        STancTip->Open();
    });
    connect(btnTulajdonsagok, &QPushButton::clicked, this, [this] {
        if (AktKod() <= 0)
            return;
        StancTulajdonsag::StancTulajdonsagMegjelenites(AktKod(), AktKateg());
        AktualisValtozas();
    });
    // While SetSQL or TorlesClick reopens the query, the flag keeps the passing cursor moves from
    // reloading the tab; both refresh it themselves at the end.
    Stanc->AfterScroll.AddListener([this](TDataSet*) {
        if (!FFrissites)
            AktualisValtozas();
    });
    Kategoriak->Open();
    Partnerek->Open();
}

TStancForm::~TStancForm()
{
    Stancfajlokform->FormClose();
    // Only direct children are detached, so the sources made by this form are covered and those
    // deeper inside the embedded forms are left alone.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// Besides a closed or empty list, a row still being inserted also gives -1. The buttons that test
// for a positive code therefore do nothing until a new tool has been stored.
int TStancForm::AktKod() const
{
    return Stanc->Active() && !Stanc->IsEmpty() && Stanc->State() != dsInsert ? F(Stanc, "kod")->AsInteger() : -1;
}

// An empty selection reads as 0, which SetSQL's coalesce matches to the tools that have no
// category.
int TStancForm::AktKateg() const { return cmbKategoria->EditValue().toInt(); }

QString TStancForm::KategNev() const { return StancFunkciok::KategoriaNev(AktKateg()); }

// Reloads types and tools for the selected category and tries to stay on the same tool. Callers
// that need a particular tool call Locate afterwards.
void TStancForm::SetSQL()
{
    // When Tarolas returns false, because the edit was dropped or could not be saved, the list is
    // left as it stands; going on would close the query over a row that may still be in edit.
    if (Stanc->Active() && Szerkesztes(Stanc) && !Tarolas())
        return;
    const int kod = AktKod();
    FFrissites = true;
    STancTip->Close();
    STancTip->ParamByName(L("kod"))->SetAsInteger(AktKateg());
    STancTip->Open();
    Stanc->Close();
    // The shape's active flag is tested in the join and not in the where clause, so a tool whose
    // shape was removed stays in the list and only loses the shape's name.
    QString sql = L("select s.*, a.nev as alaknev from stanca s left join alak a on a.kod = s.sta_alakkod and a.x_aktiv\n"
                    "where s.x_aktiv and coalesce(s.stanc_tul_kod, 0) = :kateg");
    if (cbElo->isChecked())
        sql += L(" and s.allapot in ('Új', 'Aktív', 'Megrendelve')");
    Stanc->SetSQLText(sql + L("\norder by s.kod"));
    Stanc->ParamByName(L("kateg"))->SetAsInteger(AktKateg());
    // Done once: the first call adds the calculated fields and the handlers, and later calls find
    // gap and skip the block, so only the SQL text and the parameter change.
    if (!Stanc->FindField(L("gap"))) {
        Stanc->AddAllFields();
        Stanc->AddCalcField(L("gap"), TFloatField::Create, 0);
        Stanc->AddCalcField(L("bekeszitallapotnev"), TStringField::Create, 25);
        Stanc->OnCalcFields = [](TDataSet* d) {
            const auto g = StancFunkciok::Gap(F(d, "sta_lemezy")->AsFloat(), F(d, "sta_prody")->AsInteger(),
                                              F(d, "x")->AsFloat());
            if (g)
                F(d, "gap")->SetAsFloat(*g);
            else
                F(d, "gap")->Clear();
        };
        // This handler and the next drive each other: a tooth count sets the plate length, and a
        // plate length sets the tooth count. The state test keeps them from writing while rows are
        // merely being read.
        F(Stanc, "sta_fogszam")->OnChange = [this](TField* f) {
            if (Szerkesztes(Stanc) && f->AsInteger() >= 1)
                F(Stanc, "sta_lemezy")->SetAsFloat(StancFunkciok::LemezFogszambol(f->AsInteger()));
        };
        F(Stanc, "sta_lemezy")->OnChange = [this](TField* f) {
            if (!Szerkesztes(Stanc) || f->AsFloat() <= 0)
                return;
            const int fog = StancFunkciok::FogszamLemezbol(f->AsFloat());
            // Writing only a different count ends the mutual calls. A typed length that gives a
            // new count is replaced by the exact length for that count; one that gives the same
            // count stays as typed.
            if (F(Stanc, "sta_fogszam")->AsInteger() != fog)
                F(Stanc, "sta_fogszam")->SetAsInteger(fog);
        };
    }
    Stanc->Open();
    dsStanc->SetDataSet(Stanc);
    FFrissites = false;
    // The previous tool may be missing from the new list because of the category or the cbElo
    // restriction; the cursor then goes to the highest code. With no previous tool the cursor is
    // not moved.
    if (kod > 0 && !Stanc->Locate(L("kod"), kod))
        Stanc->Last();
    AktualisValtozas();
}

void TStancForm::FormShowBeallitas()
{
    FNincsMenteskerdes = false;
    // With no tool requested, the category already chosen is kept and the first one is taken only
    // if none is set. The cursor then goes to the last row, which has the highest code.
    if (SelectedStancKod < 1) {
        if (cmbKategoria->EditValue().isNull() && !Kategoriak->IsEmpty()) {
            Kategoriak->First();
            cmbKategoria->SetEditValue(F(Kategoriak, "kod")->AsInteger());
        }
        SetSQL();
        Stanc->Last();
    } else {
        // The list shows one category at a time, so the requested tool's category has to be looked
        // up before the list is loaded. A tool without one gives 0, which SetSQL also understands.
        QVariant k;
        TervixQuery::GetSQLValue(L("select stanc_tul_kod from stanca where kod = :kod"), {L("kod")}, {SelectedStancKod},
                                 L("stanc_tul_kod"), k);
        cmbKategoria->SetEditValue(k.toInt());
        SetSQL();
        Stanc->Locate(L("kod"), SelectedStancKod);
    }
    AktualisValtozas();
    FajlDropRegisztralas();
}

void TStancForm::FajlokBeallitas()
{
    const int kod = AktKod();
    // Returning to the tab with the same tool current does not load its files again.
    if (Stancfajlokform->kod != kod)
        Stancfajlokform->SetUjKod(kod, QString::number(kod));
}

void TStancForm::FajlDropRegisztralas()
{
    // A read-only list takes no files.
    if (Stancfajlokform->CsakLista)
        return;
    Stancfajlokform->LegyenDragAndDrop(
        this,
        [this](QWidget* S, TSUDND_DropTargetImp_Format Fm, const QStringList& N, QBuffer* B) {
            // A file can be dropped anywhere on the form. Nothing is accepted without a stored
            // current tool, and a pending edit has to be settled first.
            if (AktKod() <= 0 || (Szerkesztes(Stanc) && !Tarolas()))
                return;
            // The file list follows the current tool only while its tab is visible, so it is
            // brought up to date here; otherwise a drop on another tab would go to the tool shown
            // there earlier.
            FajlokBeallitas();
            Stancfajlokform->CallBackProc(S, Fm, N, B);
        },
        true);
}

void TStancForm::SwitchOff()
{
    // Leaving the form settles a pending edit with the usual question; answering no drops the
    // changes.
    if (Stanc->Active() && Szerkesztes(Stanc))
        Tarolas();
}

void TStancForm::SwitchOn()
{
    // The drop target is registered again only on the first switch back after a show; later
    // switches do nothing.
    if (!FirstSwitchAfterShow)
        return;
    FirstSwitchAfterShow = false;
    FajlDropRegisztralas();
}

void TStancForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    FirstSwitchAfterShow = true;
    FormShowBeallitas();
}

// Loads only the visible tab; the others are filled when they are selected, because the tab change
// calls this too. With no current tool the key is -1, which matches no accessory, so that list
// opens empty instead of keeping the rows of the tool before.
void TStancForm::AktualisValtozas()
{
    const int kod = AktKod();
    if (pcLapok->currentWidget() == tsTulajdonsagok) {
        StacTulSQL->Close();
        StacTulSQL->ParamByName(L("kod"))->SetAsInteger(kod);
        StacTulSQL->Open();
    } else if (pcLapok->currentWidget() == tsTartozekok) {
        Tartozekok->Close();
        Tartozekok->ParamByName(L("kod"))->SetAsInteger(kod);
        Tartozekok->Open();
    } else if (pcLapok->currentWidget() == tsFajlok) {
        FajlokBeallitas();
    } else if (pcLapok->currentWidget() == tsKep && kod > 0) {
        KepFrame->LoadKep(L(StancFunkciok::STN), kod, 300, !GuiDatamodule::JogEllenorzes(56));
    }
    if (kod > 0)
        Feljegyzesek::FeljegyzesekGombBeallitasa(L(StancFunkciok::STN), kod, btnFeljegyzesek);
    AllapotGombBeallitas();
}

// Changes appearance only and writes no field. It has to run after each change of row or status,
// since the button's text and colour are not bound to the data.
void TStancForm::AllapotGombBeallitas()
{
    const QString a = Stanc->Active() && !Stanc->IsEmpty() ? F(Stanc, "allapot")->AsString() : QString();
    btnAllapot->setText(a);
    QFont f = btnAllapot->font();
    f.setBold(true);
    btnAllapot->setFont(f);
    const QString szin = a == StancFunkciok::AllapotAktiv ? L("green")
                         : StancFunkciok::EltuntAllapot(a) ? L("red")
                                                           : L("olive");
    btnAllapot->setStyleSheet(L("color: ") + szin);
    // A new tool is created with type 0, so the box stays coloured until a type has been chosen
    // and this runs again.
    const bool tipus = Stanc->Active() && !Stanc->IsEmpty() && F(Stanc, "tipus")->AsInteger() > 0;
    cmbTipus->setStyleSheet(tipus ? QString() : L("background-color: rgb(255, 128, 128)"));
    QFont d = dtHatarido->font();
    d.setItalic(a == StancFunkciok::AllapotUj);
    dtHatarido->setFont(d);
}

void TStancForm::AllapotValasztas(const QString& Allapot, int Tag)
{
    const int kod = AktKod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Átállítja a szerszám státuszát?")))
        return;
    if (Szerkesztes(Stanc)) {
        // The user has just agreed to the change, so the save question is suppressed for this one
        // call. The flag must be cleared straight after, or later edits would be saved without
        // asking.
        FNincsMenteskerdes = true;
        const bool ok = Tarolas();
        FNincsMenteskerdes = false;
        if (!ok)
            return;
    }
    StancFunkciok::StancAllapotValtas(kod, Allapot, Tag, StancFunkciok::TValtasHelye::Kartya, KategNev());
    // The status is changed by StancAllapotValtas and not through the field, so the row has to be
    // read again.
    SetSQL();
    Stanc->Locate(L("kod"), kod);
    AllapotGombBeallitas();
}

// True means nothing is pending any more: there was nothing to save or it was saved. False covers
// two cases that Szerkesztes tells apart: a dropped edit is no longer in edit state, while a
// failed Post leaves the row open for correction.
bool TStancForm::Tarolas()
{
    if (!Szerkesztes(Stanc))
        return true;
    // A blank name drops the whole change without a message, for a new row and an existing one
    // alike.
    if (F(Stanc, "nev")->AsString().trimmed().isEmpty()) {
        Stanc->Cancel();
        return false;
    }
    // Read before Post, which ends the insert state. A new row is saved without the question and
    // is logged as created once it has been stored.
    const bool uj = Stanc->State() == dsInsert;
    if (!uj && !FNincsMenteskerdes && !frmTervixMsgDialog::TervixQuestion(L("Menti a szerszám új adatait?"))) {
        Stanc->Cancel();
        return false;
    }
    try {
        Stanc->Post();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        frmTervixMsgDialog::TervixErrorMessage(L("A ") + F(Stanc, "kod")->AsString() +
                                               L(" számú tétel már szerepel a listában! Ellenőrizze a számot!"));
        return false;
    }
    if (uj)
        StancFunkciok::StancNaplozas(F(Stanc, "kod")->AsInteger(), TervixCommonTools::AktUserKod, L("Létrehozva"));
    return true;
}

void TStancForm::UjSzerszamClick()
{
    // The task's title is offered as the name. Cancelling here returns before any pending edit is
    // touched.
    QString nev = taskacim;
    if (!frmGetValue::GetStringValue(L("Új szerszám"), L("Megnevezés:"), nev, 200))
        return;
    // Declining to save the previous tool does not stop the new one, as that edit is then already
    // cancelled. Only a row that could not be saved, and is still in edit, stops it.
    if (!Tarolas() && Szerkesztes(Stanc))
        return;
    if (AktKateg() <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs kiválasztott kategória!"));
        return;
    }
    Stanc->Append();
    F(Stanc, "tipus")->SetAsInteger(0);
    F(Stanc, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    // The scrap date starts 730 days, two years, from today; the month buttons move it further.
    F(Stanc, "selejtdatum")->SetAsDateTime(Date() + 730);
    if (TervixCommonTools::IsNyomda(5099))
        F(Stanc, "selejtnap")->SetAsInteger(365);
    F(Stanc, "stanc_tul_kod")->SetAsInteger(AktKateg());
    F(Stanc, "allapot")->SetAsString(StancFunkciok::AllapotUj);
    F(Stanc, "nev")->SetAsString(nev);
    F(Stanc, "taskaszam")->SetAsString(taskaszam);
    if (pkod > 0)
        F(Stanc, "partner")->SetAsInteger(pkod);
    if (TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda1Kod()))
        F(Stanc, "hatarido")->Clear();
    // Takes over the sizes of the job part the form was opened for, skipping any field its data
    // set does not have. Setting sta_lemezy also runs its change handler, which fills in the tooth
    // count and may adjust the length.
    if (Ftag) {
        for (const auto& [tagmezo, mezo] : {std::pair{"meretx", "x"}, std::pair{"merety", "y"},
                                            std::pair{"vagotty", "sta_lemezx"}, std::pair{"henger", "sta_lemezy"},
                                            std::pair{"palya", "sta_palya"}, std::pair{"palyakoz", "sta_palyakoz"},
                                            std::pair{"prody", "sta_prody"}})
            if (TField* f = Ftag->FindField(QString::fromLatin1(tagmezo)))
                Stanc->FieldByName(QString::fromLatin1(mezo))->SetAsFloat(f->AsFloat());
    }
    if (!Tarolas())
        return;
    // The message, the file folder and the log entry are all keyed by the tool's code, so they
    // come after the successful save.
    const int kod = F(Stanc, "kod")->AsInteger();
    Feljegyzesek::FeljegyzesekGombBeallitasa(L(StancFunkciok::STN), kod, btnFeljegyzesek);
    StancFunkciok::StancUjUzenet(kod, nev, taskaszam, KategNev(), AktKateg());
    Stancfajlokform->SetUjKod(kod, QString::number(kod));
    Fajlok::AlkonyvtarLetrehozasa(L(StancFunkciok::STN), kod);
    StancFunkciok::StancNaplozas(kod, TervixCommonTools::AktUserKod, L("Új szerszám"));
    SetSQL();
    Stanc->Locate(L("kod"), kod);
    edNev->setFocus();
}

void TStancForm::TorlesClick()
{
    // If the pending edit is dropped or cannot be saved, the deletion stops here as well.
    if (Szerkesztes(Stanc) && !Tarolas())
        return;
    const int kod = AktKod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a tételt?")))
        return;
    if (!StancFunkciok::StancTorles(kod))
        return;
    // The position by number: the next row when the tool is gone.
    FFrissites = true;
    Stanc->Close();
    Stanc->Open();
    FFrissites = false;
    // The list is ordered by code, so the first code not below the deleted one is its successor.
    // With 3, 7 and 9, deleting 7 stops at 9; deleting 9 runs off the end and the last row, 7, is
    // taken.
    for (Stanc->First(); !Stanc->Eof() && F(Stanc, "kod")->AsInteger() < kod; Stanc->Next()) {
    }
    if (Stanc->Eof())
        Stanc->Last();
    AktualisValtozas();
}

// Does nothing unless the form was opened for a job part and a stored tool is current. Each call
// posts one link row at once, so it can be repeated for other tools.
void TStancForm::FelveszClick()
{
    if (!FTagstanc || AktKod() <= 0)
        return;
    FTagstanc->Append();
    FTagstanc->FieldByName(L("tag"))->SetAsInteger(FTagkod);
    FTagstanc->FieldByName(L("szerszam"))->SetAsInteger(AktKod());
    FTagstanc->Post();
}

void TStancForm::SelejtNapok(int Nap)
{
    if (!Stanc->Active() || Stanc->IsEmpty())
        return;
    if (!Szerkesztes(Stanc))
        Stanc->Edit();
    TField* f = F(Stanc, "selejtdatum");
    // Counts from the stored date, or from today if there is none, so presses add up: two of 30
    // days give 60. The row stays in edit until Tarolas settles it.
    f->SetAsDateTime((f->IsNull() ? Date() : f->AsDateTime()) + Nap);
}

void TStancForm::AlakClick()
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    int alak = F(Stanc, "sta_alakkod")->AsInteger();
    // The shape is written directly to the table, so other pending edits must be settled first; if
    // that fails, the chosen shape is not stored either.
    if (!Alak::AlakValasztas(alak) || !Tarolas())
        return;
    TervixQuery::ExecSQLParams(L("update stanca set sta_alakkod = :alak where kod = :kod"), {L("alak"), L("kod")},
                               {alak, kod});
    // The reload also fetches the shape's name, which comes from the join and not from the tool's
    // row.
    SetSQL();
    Stanc->Locate(L("kod"), kod);
}

// Asking to modify while the list is empty adds a new row instead.
void TStancForm::TartozekUj(bool Modositas)
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    if (Modositas && !Tartozekok->IsEmpty())
        Tartozekok->Edit();
    else {
        Tartozekok->Append();
        F(Tartozekok, "stanckod")->SetAsInteger(kod);
        F(Tartozekok, "rogzitette")->SetAsString(TervixCommonTools::CurUserData.nev);
    }
    if (!StancKartya::StancTartozekSzerkesztes(Tartozekok)) {
        Tartozekok->Cancel();
        return;
    }
    Tartozekok->Post();
    // The id is read after Post and before Close, then used to find the row again. The reopening
    // is needed for the type's name, which comes from a join.
    const int id = F(Tartozekok, "id")->AsInteger();
    Tartozekok->Close();
    Tartozekok->Open();
    Tartozekok->Locate(L("id"), id);
}

void TStancForm::TartozekTorles()
{
    if (!Tartozekok->Active() || Tartozekok->IsEmpty() ||
        !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return;
    // Removes the row itself; accessories are not marked inactive the way shapes are.
    Tartozekok->Delete();
}

void TStancForm::DoClose(TCloseAction& Action)
{
    Stancfajlokform->FormClose();
    // This is the value StancValasztasTaghoz hands back. The code and the description are read
    // while the row is still current; a row being inserted counts as no tool.
    SelectedStancKod = AktKod();
    SelectedLeiras = SelectedStancKod > 0 ? F(Stanc, "leiras")->AsString() : QString();
    Tarolas();
    TTervixDevExForm::DoClose(Action);
}

// ---------------------------------------------------------------------------

TStancTartozekForm::TStancTartozekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Tipusok = CreateTervixQuery(this, L("select kod, nev from tervixszotar where szuro = 'stanctartozektipus' order by nev"));
    dsTartozek = new TDataSource(this);
    dsTartozek->setObjectName(L("dsTartozek"));
    dsTipusok = new TDataSource(this);
    dsTipusok->SetDataSet(Tipusok);
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    cmbTipus->SetListSource(dsTipusok);
    cmbTipus->SetKeyFieldNames(L("kod"));
    cmbTipus->SetListFieldNames(L("nev"));
    // The dialog closes with OK only if the check passes; otherwise it stays open with the row
    // still in edit.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
    Tipusok->Open();
}

TStancTartozekForm::~TStancTartozekForm()
{
    // The accessory data set belongs to the caller and outlives this dialog, so the source lets go
    // of it before the form is destroyed.
    dsTartozek->SetDataSet(nullptr);
    dsTipusok->SetDataSet(nullptr);
}

void TStancTartozekForm::SetDataSet(TDataSet* d) { dsTartozek->SetDataSet(d); }

bool TStancTartozekForm::OkClick()
{
    // A new accessory has no type until one is chosen, and 0 is not accepted as one. The row is
    // only checked here; posting is left to TartozekUj.
    if (F(dsTartozek->DataSet(), "stanctarozektipus")->AsInteger() == 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen típus!"));
        return false;
    }
    return true;
}
