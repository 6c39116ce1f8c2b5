/*
 * Edits the cost lines of one master record: a tree of items to add, a grid of the lines with
 * editors for the current one, and further pages for tools, materials, texts and a picture.
 * Buttons and editors pass the work to the TKtgListaAdatok object in FAdatok, whose changes come
 * back through Valtozott and SorValtozott. The constructor only builds the widgets; KtgListaInit
 * has to create FAdatok before Setenabled2 opens a master record or a button is used. FFa and the
 * tree's table hold the same elements in the same order, which is how a node finds its element.
 */
#include "framektglistak.h"

#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/gui/styles.h"
#include "ui/cxtervixdevcombo.h"
#include "ui/framekep.h"
#include "ui/framerichedit.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include "hooks/kalkszerkesztohooks.h"

namespace {

const QColor CAblakSzin = QColor(Qt::white);
const QColor CGombSzin = QColor(0xF0, 0xF0, 0xF0);

// Converts as Latin-1, so it suits plain ASCII field and object names. Captions with accents go
// through QStringLiteral or fromUtf8 instead.
QString F(const char* nev)
{
    return QString::fromLatin1(nev);
}

}  // namespace

TKtgListaFrame::TKtgListaFrame(QWidget* parent) : QWidget(parent)
{
    // The table behind the tree. id is the element's index in FFa and szulo the index of its
    // parent, left null for a root.
    FFaData = new TClientDataSet(this);
    FFaData->setObjectName(QStringLiteral("KtgFa"));
    FFaData->FieldDefs().Add(F("id"), ftInteger);
    FFaData->FieldDefs().Add(F("szulo"), ftInteger);
    FFaData->FieldDefs().Add(F("kod"), ftInteger);
    FFaData->FieldDefs().Add(F("nev"), ftString, 250);
    FFaData->FieldDefs().Add(F("hint"), ftString, 500);
    FFaData->FieldDefs().Add(F("sablon"), ftBoolean);
    FFaData->CreateDataSet();
    FFaSource = new TDataSource(this);
    FFaSource->SetDataSet(FFaData);
    // Comes after the table is created, because Init binds the tree to FFaSource.
    Init();
}

TKtgListaFrame::~TKtgListaFrame()
{
    // The notification list is global and not owned by the frame, so the frame's entry is taken
    // out before the frame is gone. KtgListaInit puts it in.
    TervixFormDevExUnit::GlobalErtesitesList()->RemoveProc(
        ErtesitesMethod(this, &TKtgListaFrame::TervixErtesites, QStringLiteral("TervixErtesites")));
}

// The design is framektglistak.ui; here the tree's and grids' columns and
// the wiring.
void TKtgListaFrame::Init()
{
    setupUi(this);
    // However narrow the frame, a button keeps room for its caption.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (!b->text().isEmpty())
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'))
                               + 2 * (b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + 2));

    // The tree: the name (shown; first, as it carries the branches), the
    // item code, the hint and the template flag.
    tlKtg->KeyField = F("id");
    tlKtg->ParentField = F("szulo");
    for (const char* f : {"nev", "kod", "hint", "sablon"}) {
        auto* c = tlKtg->CreateColumn();
        c->DataBinding.FieldName = F(f);
        c->Visible = QLatin1String(f) == QLatin1String("nev");
        c->Caption = c->Visible ? QStringLiteral("Megnevezés") : QString();
    }
    tlKtg->SetDataSource(FFaSource);
    KeresoSegito = new TcxTervixTreeListIncrementalSearchHelper(this);
    KeresoSegito->SetTreeList(tlKtg);
    // Column 0 is nev, the first one created above, so the search runs on the names.
    KeresoSegito->SetColumnIndex(0);
    tlKtg->OnFocusedNodeChanged = [this](TcxDBTreeList*, TcxTreeListNode*, TcxTreeListNode* n) { FaNodeValtozott(n); };
    // Key events arrive at the view and mouse events at its viewport, so eventFilter has to watch
    // both.
    if (auto* v = tlKtg->findChild<QTreeView*>()) {
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
    }

    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnEgyeb, &QPushButton::clicked, this, [this] { btnEgyebClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnVegere, &QPushButton::clicked, this, [this] { btnVegereClick(); });
    connect(btnAlvallalkozo, &QPushButton::clicked, this, [this] { btnAlvallalkozoClick(); });
    connect(btnSzerszamUj, &QPushButton::clicked, this, [this] { btnSzerszamUjClick(); });
    connect(btnSzerszamModositas, &QPushButton::clicked, this, [this] { btnSzerszamModositasClick(); });
    connect(btnSzerszamKereses, &QPushButton::clicked, this, [this] { btnSzerszamKeresesClick(); });
    connect(btnSzerszamTorles, &QPushButton::clicked, this, [this] { btnSzerszamTorlesClick(); });
    connect(btnAnyagUj, &QPushButton::clicked, this, [this] { btnAnyagUjClick(); });
    connect(btnAnyagModositas, &QPushButton::clicked, this, [this] { btnAnyagModositasClick(); });
    connect(btnAnyagMasolas, &QPushButton::clicked, this, [this] { btnAnyagMasolasClick(); });
    connect(btnAnyagTorles, &QPushButton::clicked, this, [this] { btnAnyagTorlesClick(); });
    connect(tabOldal, &QTabWidget::currentChanged, this, [this] { tabOldalChange(); });
    const bool felkesz = TNyomdaProfil::Aktualis().Csalad488();
    const TGridColumns tvKtgOszlopok = {
        {"nev", "Megnevezés", {}, 220},
        {.FieldName = "db", .Caption = "Db", .DisplayFormat = ",0.####"},
        {.FieldName = "ar", .Caption = "Ár", .DisplayFormat = ",0.00"},
        {.FieldName = "perdb", .Caption = "/db", .DisplayFormat = ",0.####"},
        {"tipus", "Egység"},
        {"muvelet", "Művelet"},
        {"fix", "Fix", {}, 0, true, false, {}, epkCheckBox},
        {"kulonar", "Külön ár", {}, 0, true, false, {}, epkCheckBox},
        {"taskan", "Táskán", {}, 0, true, false, {}, epkCheckBox},
        {"kiemelt", "Kiemelt", {}, 0, true, false, {}, epkCheckBox},
        {"tktg_fixsavos", "Nem sávos", {}, 0, true, false, {}, epkCheckBox},
        {"tktg_fixkulonar", "Beáll. külön", {}, 0, true, false, {}, epkCheckBox},
        {"tktg_felkeszlesz", "Félkész", {}, 0, felkesz, false, {}, epkCheckBox},
        {"figyelleiras", "Megjegyzés", {}, 0, true, true},
    };
    // The grid's own deleting is off. The Delete key goes through eventFilter to KtgGridKeyDown
    // and from there to Torles of the data object.
    tvKtg = CreateGridView(grdKtg, QStringLiteral("tvKtg"), nullptr, tvKtgOszlopok,
                           {.GroupByBox = true, .Deleting = false, .ColumnPrefix = QStringLiteral("tvKtg")});
    // The remark's hint is its text; a fixed-quantity line in the skin's
    // fixed-data style.
    cxgridhint::ShowCellTextAsHint(tvKtg->GetColumnByFieldName(F("figyelleiras")));
    // Created even when there is no skin data or no such style; the fixed lines then get a style
    // with nothing set.
    FFixStilus = new TcxStyle(this);
    FFixStilus->setObjectName(F("FFixStilus"));
    if (TStyle* s = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(F("styleFixadat")) : nullptr) {
        FFixStilus->Color = s->Color;
        FFixStilus->TextColor = s->TextColor;
        FFixStilus->Font = s->ApplyFont(QFont());
        FFixStilus->HasFont = s->HasFont;
    }
    tvKtg->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord, TcxGridDBColumn*,
                                      TcxStyle*& AStyle) {
        // The value is read only on data records, as a group row has no line behind it.
        const TcxGridDBColumn* fix = tvKtg->GetColumnByFieldName(F("fix"));
        if (ARecord.IsData() && fix && ARecord.Values(fix->Index()).toBool())
            AStyle = FFixStilus;
    };
    tvKtg->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                   Qt::KeyboardModifiers, bool& handled) {
        handled = true;
        // SorValtozott enables grpSor only while there is a line and editing is allowed, so Edit
        // is not reached on an empty list. The hook's result decides whether its changes to the
        // line are posted or dropped.
        if (grpSor->isEnabled() && FAdatok->Munka_enabled && KalkSzerkesztoHooks.EgyebMuveletProc) {
            TDataSet* q = FAdatok->KtgQuery();
            q->Edit();
            if (KalkSzerkesztoHooks.EgyebMuveletProc(q))
                q->Post();
            else
                q->Cancel();
        }
    };
    // The grid's keys (not those of a cell being edited).
    if (QWidget* site = tvKtg->Site())
        for (QTableView* w : site->findChildren<QTableView*>())
            w->installEventFilter(this);

    const TGridColumns tvSzerszamOszlopok = {{"szerszam", "Szám", {}, 0, true, true},
                                             {"sorszam", "Azon.", {}, 0, true, true},
                                             {"nev", "Megnevezés", {}, 0, true, true},
                                             {"allapot", "Állapot", {}, 0, true, true}};
    tvSzerszam =
        CreateGridView(grdSzerszam, QStringLiteral("tvSzerszam"), nullptr, tvSzerszamOszlopok, {.GroupByBox = true});
    // Leaving the memo posts a pending change of the tool row. The state is checked first because
    // there may be nothing to post.
    mSzerszamMemo->OnExit = [this](QObject*) {
        TDataSet* d = FAdatok->TagStanc();
        if (d->State() == dsEdit || d->State() == dsInsert)
            d->Post();
    };

    const TGridColumns tvAnyagOszlopok = {{"munkaany_nev", "Megnevezés", {}, 0, true, true},
                                          {"munkaany_x", "X", {}, 0, true, true},
                                          {"munkaany_y", "Y", {}, 0, true, true},
                                          {"munkaany_suly", "Súly", {}, 0, true, true},
                                          {"munkaany_iv", "Szükséglet", {}, 0, true, true},
                                          {"munkaany_ar", "Ár", {}, 0, true, true},
                                          {"munkaany_dev", "Deviza", {}, 0, true, true}};
    tvAnyag = CreateGridView(grdAnyag, QStringLiteral("tvAnyag"), nullptr, tvAnyagOszlopok, {.GroupByBox = true});

    cbDev->SetArfolyamMezo(F("tktg_arfolyam"));
    // removeTab does not delete a page, so both stay available: SetBrokerAnyag puts the materials
    // back and KtgListaFrameLetrehozas the tools. Removing can fire tabOldalChange while FAdatok
    // is still null, which LapFrissites allows for.
    tabOldal->removeTab(tabOldal->indexOf(tabAnyagok));
    tabOldal->removeTab(tabOldal->indexOf(tabSzerszam));
    tabAnyagok->hide();
    tabSzerszam->hide();
}

// Can be called again with another filter or table: it replaces the data object, binds the widgets
// to the new one and rebuilds the tree. The translation runs on the first call only.
void TKtgListaFrame::KtgListaInit(const QString& AFilter, const QString& ATabla)
{
    if (!FTrans) {
        FTrans = new TKXSimpleTransObject(this);
        FTrans->FormTranslation(this, false);
    }
    FFilter = KtgListaAdatok::SzuroOszlop(AFilter);
    // Holds the previous data object, null on the first call, so that it outlives the rebinding of
    // the grids and the memo below.
    std::unique_ptr<TKtgListaAdatok> regi(FAdatok);
    FAdatok = new TKtgListaAdatok(FFilter, ATabla, this);
    // Takes over a dataset given to SetdsTag before this call; a later SetdsTag passes it on
    // itself.
    FAdatok->dsTag = FdsTag;
    FAdatok->OnValtozott = [this] { Valtozott(); };
    // The host gets the "new" button as the sender here, while btnSzerszamTorlesClick passes the
    // delete button, so it can tell a deletion from other changes.
    FAdatok->OnSzerszamValtozott = [this] {
        if (OnSzerszamListaChanged)
            OnSzerszamListaChanged(btnSzerszamUj);
    };
    TKtgListaAdatok* a = FAdatok;
    tvKtg->DataController()->SetDataSource(a->KtgSource());
    tvSzerszam->DataController()->SetDataSource(a->TagStancSource());
    tvAnyag->DataController()->SetDataSource(a->MunkaanyagSource());
    mSzerszamMemo->DataBinding()->SetDataSource(a->TagStancSource());
    // Runs the row handler on the source's data changes, so read-only states follow both a move to
    // another line and a change of a tick box.
    a->KtgSource()->OnDataChange = [this](TDataSource*, TField*) { SorValtozott(); };
    // With no tool row there is nothing for the memo's text to belong to. The same check is needed
    // on opening, when no scroll may follow.
    a->TagStanc()->AfterScroll = [this](TDataSet* d) { mSzerszamMemo->SetReadOnly(d->IsEmpty()); };
    a->TagStanc()->AfterOpen = [this](TDataSet* d) { mSzerszamMemo->SetReadOnly(d->IsEmpty()); };
    // The grids and the memo now use the new sources, so the old object can go.
    regi.reset();

    // The editors of the line: bound in the design to dsKtgLista, which
    // the data object owns.
    for (TcxCustomEdit* e : grpSor->findChildren<TcxCustomEdit*>()) {
        e->DataBinding()->SetDataSource(a->KtgSource());
        // Leaving any editor of the line saves the line, so there is no separate save button to
        // wait for.
        e->OnExit = [this](QObject*) { FAdatok->SaveKtgDS(); };
    }
    // Set after the loop, so it replaces the general handler if cbDev is among those editors. The
    // exchange rate has to be in the line before the line is saved.
    cbDev->OnExit = [this](QObject*) {
        cbDev->SetArfolyam();
        FAdatok->SaveKtgDS();
    };
    if (dmKonstansok::KonstansData) {
        auto* tipusok = new TDataSource(this);
        tipusok->SetDataSet(dmKonstansok::KonstansData->KtgTipusok);
        cbTipus->SetListSource(tipusok);
        auto* muveletek = new TDataSource(this);
        muveletek->SetDataSet(dmKonstansok::KonstansData->Muvelet);
        cbMuvelet->SetListSource(muveletek);
        for (TcxLookupComboBox* c : {cbTipus, cbMuvelet}) {
            c->SetKeyFieldNames(F("kod"));
            c->SetListFieldNames(F("nev"));
        }
        // The grid stores codes in these two columns; the lookup shows the names from the same
        // lists the editors use.
        for (const auto& [mezo, forras] : {std::pair{"tipus", tipusok}, std::pair{"muvelet", muveletek}}) {
            TcxGridDBColumn* c = tvKtg->GetColumnByFieldName(F(mezo));
            c->Properties.Kind = epkLookupCombo;
            c->Properties.ListSource = forras;
            c->Properties.KeyFieldNames = F("kod");
            c->Properties.ListFieldNames = F("nev");
        }
    }

    {
        TTervixErtesitesList* l = TervixFormDevExUnit::GlobalErtesitesList();
        const TTervixErtesitesProc p =
            ErtesitesMethod(this, &TKtgListaFrame::TervixErtesites, QStringLiteral("TervixErtesites"));
        // Once, however often the frame is initialised.
        l->RemoveProc(p);
        l->AddProc(this, p);
    }
    // The tree is built before Set_enabled, which refreshes the hint and the add button from the
    // focused node.
    CreateKtgLista(-1);
    // Passing the data object its own value looks idle, but it brings the widgets into line with
    // it.
    Set_enabled(FAdatok->Munka_enabled);
    FEgyKlikk = TervixCommonTools::UserParams.Egyklikkfelvetel;
    tabOldal->setCurrentWidget(tabMuveletek);
}

void TKtgListaFrame::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus == seMuveletTorzs)
        CreateKtgLista(-1);
}

// Rebuilds FFa and the tree's table together. The two must not be changed apart, since NodeElem
// uses a record's index as an index into FFa.
void TKtgListaFrame::CreateKtgLista(int Techkod)
{
    // An empty filter is treated as "tag".
    std::vector<TKtgFaElem> fa = KtgListaAdatok::KtgFaElemek(FFilter.isEmpty() ? F("tag") : FFilter, Techkod);
    FFa = std::move(fa);
    {
        // Lives only to the end of this block, so the tree does not follow each appended record
        // and FullRefresh below shows the whole result at once.
        const TDisableControls tiltas(FFaData);
        FFaData->EmptyDataSet();
        for (size_t i = 0; i < FFa.size(); ++i) {
            const TKtgFaElem& e = FFa[i];
            FFaData->Append();
            FFaData->FieldByName(F("id"))->SetAsInteger(int(i));
            // A negative parent leaves szulo null, which makes a root. With elements 0 (Szulo -1)
            // and 1 (Szulo 0), record 0 is a root and record 1 its child.
            if (e.Szulo >= 0)
                FFaData->FieldByName(F("szulo"))->SetAsInteger(e.Szulo);
            FFaData->FieldByName(F("kod"))->SetAsInteger(e.Kod);
            FFaData->FieldByName(F("nev"))->SetAsString(e.Nev);
            FFaData->FieldByName(F("hint"))->SetAsString(e.Hint);
            FFaData->FieldByName(F("sablon"))->SetAsBoolean(e.Sablon);
            FFaData->Post();
        }
    }
    tlKtg->FullRefresh();
    // Column visibility is applied to the view again after the refresh, so that only the name
    // shows.
    if (auto* v = tlKtg->findChild<QTreeView*>())
        for (int i = 0; i < tlKtg->ColumnCount(); ++i)
            v->setColumnHidden(i, !tlKtg->Columns(i)->Visible);
    Q_EMIT KtgFaFelepult();
}

// The pointer leads into FFa and is valid only until the next CreateKtgLista. It is null when
// there is no node or its index is outside the list.
const TKtgFaElem* TKtgListaFrame::NodeElem(TcxTreeListNode* Node) const
{
    if (!Node)
        return nullptr;
    // The tree's records are the elements, in the same order.
    const int index = Node->RecordIndex();
    return index >= 0 && index < int(FFa.size()) ? &FFa[size_t(index)] : nullptr;
}

void TKtgListaFrame::FaNodeValtozott(TcxTreeListNode* Node)
{
    const TKtgFaElem* e = NodeElem(Node);
    lblHint->setText(e ? e->Hint : QString());
    // Roots are headings and cannot be added with the button: Szulo -1 disables it, Szulo 0
    // enables it if editing is allowed. FAdatok is tested because the tree can report a node
    // before KtgListaInit.
    btnFelvesz->setEnabled(e && e->Szulo >= 0 && FAdatok && FAdatok->Munka_enabled);
}

void TKtgListaFrame::Setenabled2(int AMasterkod, bool AEnabled)
{
    TervixNaplo::Naploz(QStringLiteral("Ktglista  beállítása"));
    // The source stays off while the data object moves to the new master record. SorValtozott and
    // LapFrissites are then called directly to bring the editors and the current page up to date.
    FAdatok->KtgSource()->SetEnabled(false);
    Set_enabled(AEnabled);
    if (TervixCommonTools::UserParams.MuveletekKibontva)
        tlKtg->FullExpand();
    else
        tlKtg->FullCollapse();
    FAdatok->Megnyitas(AMasterkod);
    FAdatok->KtgSource()->SetEnabled(true);
    SorValtozott();
    LapFrissites();
}

void TKtgListaFrame::Set_enabled(bool AEnabled)
{
    // Stored first, because SorValtozott and FaNodeValtozott below both read it.
    FAdatok->Munka_enabled = AEnabled;
    for (QWidget* w : {grpGombok, static_cast<QWidget*>(btnMasol), static_cast<QWidget*>(btnVegere),
                       static_cast<QWidget*>(grpSor), static_cast<QWidget*>(tlKtg)})
        w->setEnabled(AEnabled);
    // Has to follow the loop: it narrows what the loop allowed. With AEnabled true but no line in
    // the list, grpSor ends up disabled.
    SorValtozott();
    FaNodeValtozott(tlKtg->FocusedNode());
}

int TKtgListaFrame::Masterkod() const
{
    return FAdatok ? FAdatok->Masterkod() : 0;
}

bool TKtgListaFrame::Munka_enabled() const
{
    return FAdatok && FAdatok->Munka_enabled;
}

QString TKtgListaFrame::Filter() const
{
    return FFilter;
}

TDataSet* TKtgListaFrame::dsTag() const
{
    return FdsTag;
}

void TKtgListaFrame::SetdsTag(TDataSet* Value)
{
    FdsTag = Value;
    if (FAdatok)
        FAdatok->dsTag = Value;
}

void TKtgListaFrame::SetBrokerAnyag()
{
    // The page is added once, however often this is called. Its presence also matters later, as
    // btnAlvallalkozoClick passes it on as a flag.
    if (tabOldal->indexOf(tabAnyagok) < 0)
        tabOldal->addTab(tabAnyagok, TervixCommonTools::CrossTrans(QStringLiteral("Anyagok")));
    FAdatok->AnyagMegnyitas(false);
}

void TKtgListaFrame::TekercsNyomasos()
{
    if (!dmKonstansok::KonstansData)
        return;
    // Replaces the list of the type editor. It has to come after KtgListaInit, which sets the
    // general list again.
    auto* s = new TDataSource(this);
    s->SetDataSet(dmKonstansok::KonstansData->TekNyomKtgTipusok);
    cbTipus->SetListSource(s);
}

void TKtgListaFrame::SaveKtgDS()
{
    if (FAdatok)
        FAdatok->SaveKtgDS();
}

void TKtgListaFrame::KtgFrameOff()
{
    TervixNaplo::Naploz(QStringLiteral("Ktg keret kikapcsolás kezdete."));
    // Runs while the source is still enabled; the source is switched off afterwards and stays off
    // until the next Setenabled2.
    FAdatok->Lezaras();
    FAdatok->KtgSource()->SetEnabled(false);
    tlKtg->CancelIncSearching();
    TervixNaplo::Naploz(QStringLiteral("Ktg keret kikapcsolás vége."));
}

void TKtgListaFrame::Valtozott()
{
    if (KtgListaValtozott)
        KtgListaValtozott();
}

void TKtgListaFrame::SorValtozott()
{
    TDataSet* q = FAdatok->KtgQuery();
    // Nothing is adjusted while the query's controls are disabled, as its current row may be only
    // a passing one.
    if (q->ControlsDisabled())
        return;
    // Each field read below is guarded by this, so a closed or empty query gives false for all the
    // flags.
    const bool van = q->Active() && !q->IsEmpty();
    // without a line the line's editors have nothing to edit: typing into
    // one would start a line with neither cost item nor quantity
    grpSor->setEnabled(van && FAdatok->Munka_enabled);
    // A banded price cannot be typed over. With savos true and tktg_fixsavos false the price is
    // grey and read-only; ticking tktg_fixsavos frees it and enables the three amounts below.
    const bool savos = van && q->FieldByName(F("savos"))->AsBoolean()
                       && !q->FieldByName(F("tktg_fixsavos"))->AsBoolean();
    edAr->SetStyleColor(savos ? CGombSzin : CAblakSzin);
    edAr->setToolTip(savos ? TervixCommonTools::CrossTrans(QStringLiteral("Sávos ár!")) : QString());
    edAr->SetReadOnly(savos);
    // "Nem sávos": the overriding amounts while ticked.
    const bool nemSavos = van && q->FieldByName(F("tktg_fixsavos"))->AsBoolean();
    for (TcxCurrencyEdit* e : {edTktgMuvelet, edTktgAnyag, edTktgAlvall})
        e->setEnabled(nemSavos);
    // The quantity can be typed only on a fixed line. Without a line fix is false, so the field is
    // read-only then too.
    const bool fix = van && q->FieldByName(F("fix"))->AsBoolean();
    edMennyiseg->SetReadOnly(!fix);
    edMennyiseg->SetStyleColor(fix ? CAblakSzin : CGombSzin);
}

// ---- line operations

void TKtgListaFrame::btnFelveszClick()
{
    if (const TKtgFaElem* e = NodeElem(tlKtg->FocusedNode()))
        FAdatok->Felvesz(*e);
    // Gives the keyboard back to the tree after the button was pressed, so the next item can be
    // picked at once.
    tlKtg->setFocus();
}

void TKtgListaFrame::btnEgyebClick()
{
    FAdatok->Egyeb();
}

void TKtgListaFrame::btnTorolClick()
{
    FAdatok->Torles();
}

void TKtgListaFrame::btnMasolClick()
{
    FAdatok->Masolas();
}

void TKtgListaFrame::btnVegereClick()
{
    FAdatok->Vegere();
}

void TKtgListaFrame::btnAlvallalkozoClick()
{
    FAdatok->AlvallalkozoiAjanlat(tabOldal->indexOf(tabAnyagok) >= 0);
}

// True means the key was used and eventFilter stops it there. When editing is not allowed, Delete
// and F9 are left to the grid like other keys.
bool TKtgListaFrame::KtgGridKeyDown(int Key)
{
    if (!FAdatok || !FAdatok->Munka_enabled)
        return false;
    if (Key == Qt::Key_Delete) {
        FAdatok->Torles();
        return true;
    }
    if (Key == Qt::Key_F9) {
        FAdatok->Vegere();
        return true;
    }
    return false;
}

// ---- tools and materials

void TKtgListaFrame::btnSzerszamUjClick()
{
    FAdatok->SzerszamUj();
}

void TKtgListaFrame::btnSzerszamModositasClick()
{
    FAdatok->SzerszamModositas();
}

void TKtgListaFrame::btnSzerszamKeresesClick()
{
    FAdatok->SzerszamKereses();
}

void TKtgListaFrame::btnSzerszamTorlesClick()
{
    // The host is told only when a tool was really deleted, that is, when SzerszamTorles returns
    // true.
    if (FAdatok->SzerszamTorles() && OnSzerszamListaChanged)
        OnSzerszamListaChanged(btnSzerszamTorles);
}

void TKtgListaFrame::btnAnyagUjClick()
{
    FAdatok->AnyagUj();
}

void TKtgListaFrame::btnAnyagModositasClick()
{
    FAdatok->AnyagModositas();
}

void TKtgListaFrame::btnAnyagMasolasClick()
{
    FAdatok->AnyagMasolas();
}

void TKtgListaFrame::btnAnyagTorlesClick()
{
    FAdatok->AnyagTorles();
}

void TKtgListaFrame::tabOldalChange()
{
    // The host is told first, so whatever it does on the change happens before the page's data is
    // loaded.
    if (OnKTGListaTabChanged)
        OnKTGListaTabChanged(tabOldal);
    LapFrissites();
}

// Loads data only for the page in front, which is why it runs both on a page change and when
// Setenabled2 opens another master record.
void TKtgListaFrame::LapFrissites()
{
    if (!FAdatok)
        return;
    QWidget* lap = tabOldal->currentWidget();
    if (lap == tabSzerszam && tabOldal->indexOf(tabSzerszam) >= 0)
        FAdatok->SzerszamMegnyitas(true);
    // tabKep is null until KepLap has made the page.
    if (tabKep && lap == tabKep)
        if (auto* k = tabKep->findChild<TKepFrame*>())
            k->LoadKep(QStringLiteral("TAG"), FAdatok->Masterkod(), 300, false);
}

void TKtgListaFrame::LeirasLapok()
{
    // The pages are bound to FdsTag as they are made, so SetdsTag has to come first. tabLeiras
    // doubles as the mark that they exist, which makes a second call harmless.
    if (!FdsTag || tabLeiras)
        return;
    auto* forras = new TDataSource(this);
    forras->SetDataSet(FdsTag);
    // lap points at the member that receives the new page, so one loop fills both tabLeiras and
    // tabUtasitas.
    struct TLap { const char* nev; const char* felirat; const char* mezo; QWidget** lap; };
    for (const TLap& l : {TLap{"tagleiras", "Leírás", "tag_memo", &tabLeiras},
                          TLap{"tagUtasitas", "Utasítás", "tag_utasitas", &tabUtasitas}}) {
        auto* lap = new QWidget;
        auto* lay = new QHBoxLayout(lap);
        lay->setContentsMargins(0, 0, 0, 0);
        auto* re = new TRichEditFrame(lap);
        // A number of its own keeps the names unique in any host.
        static int sorszam = 0;
        re->setObjectName(objectName() + F(l.nev) + QString::number(++sorszam));
        re->SetDataBinding(forras, F(l.mezo));
        lay->addWidget(re);
        tabOldal->addTab(lap, TervixCommonTools::CrossTrans(QString::fromUtf8(l.felirat)));
        *l.lap = lap;
    }
}

void TKtgListaFrame::KepLap()
{
    // Made once, and only when there is a part dataset. The picture itself is loaded by
    // LapFrissites when the page comes to the front.
    if (!FdsTag || tabKep)
        return;
    tabKep = new QWidget;
    auto* lay = new QHBoxLayout(tabKep);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* k = new TKepFrame(tabKep);
    k->InitKepFrame();
    lay->addWidget(k);
    tabOldal->addTab(tabKep, TervixCommonTools::CrossTrans(QStringLiteral("Kép")));
}

bool TKtgListaFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* v = tlKtg->findChild<QTreeView*>();
    // The filter is installed only on the tree and on the cost grid's views, so a key press that
    // is not from the tree is from the grid.
    const bool fa = v && (watched == v || watched == v->viewport());
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (fa) {
            // Left closes the parent's branch and moves to the parent, even from an open node. On
            // a root, or with Shift, the tree's own handling applies.
            if (k->key() == Qt::Key_Left && !(k->modifiers() & Qt::ShiftModifier)) {
                if (TcxTreeListNode* n = tlKtg->FocusedNode())
                    if (TcxTreeListNode* p = n->Parent()) {
                        p->SetExpanded(false);
                        p->SetFocused(true);
                        return true;
                    }
            }
        } else if (KtgGridKeyDown(k->key())) {
            return true;
        }
    } else if (fa && watched == v->viewport()
               && (event->type() == QEvent::MouseButtonDblClick
                   || (FEgyKlikk && event->type() == QEvent::MouseButtonRelease))) {
        // With FEgyKlikk a single click is enough to add the item. The event is not consumed, so
        // the tree still handles the click itself.
        btnFelveszClick();
    }
    return QWidget::eventFilter(watched, event);
}

namespace frameKtglistak {

// Creates a frame, initialises it and fits it to the program and print shop profile. Hely becomes
// its parent and so owns it; with a null Hely the caller has to delete it.
void KtgListaFrameLetrehozas(TKtgListaFrame*& Frame, QWidget* Hely, const QString& Filter, const QString& Tabla,
                             bool VanSzerszam, TDataSet* Tag)
{
    Frame = new TKtgListaFrame(Hely);
    if (Hely) {
        // A layout that Hely already has is reused, since a widget can have only one.
        auto* lay = Hely->layout() ? Hely->layout() : new QHBoxLayout(Hely);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(Frame);
        if (auto* item = qobject_cast<TLayoutItem*>(Hely->parentWidget()))
            item->SetCaption(QString());
    }
    // Comes before KtgListaInit so that the data object gets the part dataset at once, and before
    // LeirasLapok and KepLap, which do nothing without it.
    Frame->SetdsTag(Tag);
    Frame->KtgListaInit(Filter, Tabla);

    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    const bool broker = TervixCommonTools::IsBrokerProgram();
    const bool csomagolo = profil.Csomagolo();
    for (const char* n : {"lblDev", "cbDev", "lblArfolyam", "edArfolyam"})
        if (auto* w = Frame->findChild<QWidget*>(F(n)))
            w->setVisible(broker || csomagolo);
    const bool partner = TervixCommonTools::IsPartnerProgram();
    for (const char* n : {"lblTktgMuvelet", "edTktgMuvelet", "lblTktgAnyag", "edTktgAnyag", "lblTktgAlvall",
                          "edTktgAlvall"})
        if (auto* w = Frame->findChild<QWidget*>(F(n)))
            w->setVisible(partner);
    for (const char* m : {"tktg_fixsavos", "tktg_fixkulonar"})
        Frame->tvKtg->GetColumnByFieldName(F(m))->SetVisible(partner);
    Frame->lblPerdb->setText(broker ? QStringLiteral("/") : QStringLiteral("Ft/"));
    GuiDatamodule::EuroFelirat(Frame->lblPerdb);
    if (VanSzerszam)
        Frame->tabOldal->addTab(Frame->tabSzerszam, TervixCommonTools::CrossTrans(QStringLiteral("Szerszám")));
    // The broker program shows the tab bar even without the tools page, as SetBrokerAnyag can add
    // the materials page later.
    Frame->tabOldal->tabBar()->setVisible(VanSzerszam || broker);
    const bool c488 = profil.Csalad488();
    for (const char* n : {"lblFixCikkszam", "edFixCikkszam", "lblKzwMenny", "edKzwMenny", "lblKzwRefMenny",
                          "edKzwRefMenny"})
        if (auto* w = Frame->findChild<QWidget*>(F(n)))
            w->setVisible(c488);
    if (c488) {
        Frame->LeirasLapok();
        Frame->btnEgyeb->setText(TervixCommonTools::CrossTrans(QStringLiteral("Anyag")));
    }
    // The frame is left hidden, so the caller has to show it.
    Frame->hide();
    if (VanSzerszam && csomagolo) {
        // Does nothing if the c488 branch above has already made these pages.
        Frame->LeirasLapok();
        Frame->KepLap();
    }
}

}  // namespace frameKtglistak
