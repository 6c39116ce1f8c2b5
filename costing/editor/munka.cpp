/*
 * Runs the modal window in which one calculation or job bag item is edited: its sizes, quantity
 * and title, its list of parts and its binding elements. Munka::MunkaModositas fetches the single
 * shared form, Megnyitas loads a record into it, ShowModal runs it and Bezaras stores what is
 * pending, in that order. Because the form is reused, Megnyitas has to set again whatever depends
 * on the record or the mode. The handlers take the current part from AktTag, change data through
 * FSzerkesztes, MunkaTagok or a registered hook, mostly mark the change with Valtozas, and reread
 * qTag so that the list and the buttons follow. FSzerkesztheto carries the right to edit for the
 * whole window, and the installation's profile decides which controls exist for the user.
 */
#include "costing/editor/munka.h"

#include "communication/attachments/fajlok.h"

#include "costing/editor/checktag.h"
#include "costing/editor/meret.h"
#include "costing/editor/modell.h"
#include "costing/editor/munkakit.h"
#include "costing/editor/nezetform.h"
#include "costing/editor/raklap.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/munkadobozok.h"
#include "costing/engine/techkontrollerunit.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include "hooks/dispatchhooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/stockitemshooks.h"
#include "hooks/tagszerkesztohooks.h"

using MunkaTagok::TMeret;

namespace Munka {
// The calculation dataset of the shared form, open to code outside this class. It is set in
// InitMunkaForm and again at each normal opening, and the form's destructor clears it. The pointer
// does not own the query.
TDataSet* AktMunka = nullptr;
}  // namespace Munka

namespace {

using TervixRovid::Tr;

// A QPointer turns null by itself when the form is destroyed, from whatever side, so GetMunkaForm
// can test it and build a new form instead of using a dangling pointer.
QPointer<TMunkaForm> MunkaForm;

}  // namespace

// Builds the datasets and their data sources first and calls Init last, because the grids, the
// tree and the edits set up there bind to dsMunka, dsTag and dsKTabla. Everything is owned by the
// form. Nothing is opened here; the record is chosen later in Megnyitas.
TMunkaForm::TMunkaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), EditTagList(std::make_unique<TTervixEditTagList>()),
      FSzerkesztes(TNyomdaProfil::Aktualis())
{
    qMunka = CreateTervixQuery(this, QStringLiteral("select * from munka where kod=:kod"), true, QStringLiteral("kod"),
                               QStringLiteral("munka_kod_seq"));
    qMunka->setObjectName(QStringLiteral("qMunka"));
    dsMunka = new TDataSource(this);
    dsMunka->setObjectName(QStringLiteral("dsMunka"));
    dsMunka->SetDataSet(qMunka);
    // Both statements return the same columns and differ in order alone. The tree edition sorts by
    // tag_fosorszam first, so that FelLeClick can move a part by exchanging that number; elsewhere
    // the list follows the part's code, which puts a part with a newly drawn, higher code at the
    // end.
    const QString tagSql = FSzerkesztes.Profil().Csalad488()
        ? QStringLiteral("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep where munka=:kod"
                         " order by tag.tag_fosorszam, tag.tag_masterkod, tag.kod")
        : QStringLiteral("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep where munka=:kod"
                         " order by tag.kod");
    qTag = CreateTervixQuery(this, tagSql);
    qTag->setObjectName(QStringLiteral("qTag"));
    qTag->AddAllFields();
    qTag->AddCalcField(QStringLiteral("tipus_nev"), DefaultFieldClass(ftString), 50);
    // Runs for each row to fill the calculated type name. Without GuiAdatmodul the text stays
    // empty, so the list can still be shown.
    qTag->OnCalcFields = [](TDataSet* ds) {
        QString s;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(ds, s);
        ds->FieldByName(QStringLiteral("tipus_nev"))->SetAsString(s);
    };
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
    dsTag->SetDataSet(qTag);
    // The lookup list of cbOfku. It is opened in InitMunkaForm for the tree edition and stays
    // closed in the others, which is why TervixErtesites tests Active before refreshing it.
    qOfku = CreateTervixQuery(this, QStringLiteral("select kod, nev from ktg where muvelet=1 and ktg_x_aktiv = true"));
    qOfku->setObjectName(QStringLiteral("qOfku"));
    qKTabla = CreateTervixQuery(this, QStringLiteral("select * from ktabla where munka=:kod order by kod"), true,
                                QStringLiteral("kod"), QStringLiteral("ktabla_kod_seq"));
    qKTabla->setObjectName(QStringLiteral("qKTabla"));
    qKTabla->AddAllFields();
    qKTabla->AddCalcField(QStringLiteral("tipusnev"), DefaultFieldClass(ftString), 20);
    qKTabla->OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("tipusnev"))
            ->SetAsString(dmKonstansok::KotesElemNev(ds->FieldByName(QStringLiteral("tipus"))->AsInteger()));
    };
    dsKTabla = new TDataSource(this);
    dsKTabla->setObjectName(QStringLiteral("dsKTabla"));
    dsKTabla->SetDataSet(qKTabla);
    Init();
}

// The global pointer is cleared when it still points to this form's query; if another dataset has
// been put there meanwhile, it is left alone.
TMunkaForm::~TMunkaForm()
{
    if (Munka::AktMunka == qMunka)
        Munka::AktMunka = nullptr;
}

// The design is munka.ui (the size, quantity and title edits bound to
// dsMunka there); here the grid's columns, the installation's variants and
// the handlers.
void TMunkaForm::Init()
{
    // Must come first: every widget used below, such as grdKTabla, cxGrid1 or the buttons, is
    // created by this call.
    setupUi(this);

    const TGridColumns tvKTablaOszlopok = {
        {"tipusnev", "Típus"},
        {"nev", "Megnevezés"},
        {"meretx", "X"},
        {"merety", "Y"},
        {"ar", "Ár"},
        {"db", "Mennyiség"},
        {"me", "M.e."},
    };
    // Cell editing is off, so a row changes through btnKTablaModositasClick, which a double click
    // starts as well. That way the edit, the post or cancel and the change mark stay in one place.
    tvKTabla = CreateGridView(grdKTabla, QStringLiteral("tvKTabla"), dsKTabla, tvKTablaOszlopok,
        {.Editing = false, .KeyFieldNames = QStringLiteral("kod")});
    tvKTabla->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        btnKTablaModositasClick();
    };
    connect(btnKTablaUj, &QPushButton::clicked, this, [this] { btnKTablaUjClick(); });
    connect(btnKTablaModositas, &QPushButton::clicked, this, [this] { btnKTablaModositasClick(); });
    connect(btnKTablaTorles, &QPushButton::clicked, this, [this] { btnKTablaTorlesClick(); });

    // The last three and the extent shown by installation and context.
    const bool csomagolo = FSzerkesztes.Profil().Csomagolo();
    const TGridColumns TableView1Oszlopok = {
        {QStringLiteral("kod"), QStringLiteral("#"), QStringLiteral("colKod")},
        {QStringLiteral("tipus_nev"), QStringLiteral("Típus"), QStringLiteral("colTipusNev")},
        {QStringLiteral("megj"), QStringLiteral("Név"), QStringLiteral("colMegj")},
        {QStringLiteral("oldal"), Tr(TervixCommonTools::TerjedelemFelirat), QStringLiteral("colOldal"), 0, !csomagolo},
        {QStringLiteral("szin1"), QStringLiteral("E."), QStringLiteral("colSzin1")},
        {QStringLiteral("szin2"), QStringLiteral("H."), QStringLiteral("colSzin2")},
        {QStringLiteral("gepnev"), QStringLiteral("Gép"), QStringLiteral("colGepnev")},
        {QStringLiteral("papirnev"), QStringLiteral("Anyag"), QStringLiteral("colPapirnev")},
        {QStringLiteral("papirsuly"), csomagolo ? QStringLiteral("Súly/Sűrűség") : QStringLiteral("g/m2"),
         QStringLiteral("colPapirsuly")},
        {QStringLiteral("felulet"), QStringLiteral("Felület"), QStringLiteral("colFelulet"), 0, false},
        {QStringLiteral("papirz"), QStringLiteral("Vastagság"), QStringLiteral("colPapirz"), 0, csomagolo},
        {QStringLiteral("db"), QStringLiteral("Db/termék"), QStringLiteral("colDb"), 0, csomagolo},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), dsTag, TableView1Oszlopok,
                                {.KeyFieldNames = QStringLiteral("kod")});
    // The columns are looked up by the object names given in the table above. A renamed column
    // must be renamed here too, since Lathatosag uses three of these pointers without a null test.
    colOldal = TableView1->FindItemByName(QStringLiteral("colOldal"));
    colPapirnev = TableView1->FindItemByName(QStringLiteral("colPapirnev"));
    colPapirsuly = TableView1->FindItemByName(QStringLiteral("colPapirsuly"));
    colFelulet = TableView1->FindItemByName(QStringLiteral("colFelulet"));
    colPapirz = TableView1->FindItemByName(QStringLiteral("colPapirz"));
    colDb = TableView1->FindItemByName(QStringLiteral("colDb"));
    rgMunFixpld->SetItems({{QStringLiteral("db/kit"), false}, {QStringLiteral("db"), true}});
    rgMunFixpld->SetColumns(2);
    cbMeretkateg->SetItems({QStringLiteral("B4"), QStringLiteral("A4"), QStringLiteral("B5"), QStringLiteral("A5")});
    cbMeretkateg->SetDropDownListStyle(lsFixedList);
    cbPapirkateg->SetItems({QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cbPapirkateg->SetDropDownListStyle(lsFixedList);
    cbKottipus->SetTablanev(QStringLiteral("munka"));
    lblKottipus->setText(Tr(TervixCommonTools::KoteszetFelirat));
    if (FSzerkesztes.Profil().Csalad488()) {
        AddGridColumns(TableView1,
                       {{QStringLiteral("tag_fosorszam"), QStringLiteral("##"), QStringLiteral("colFosorszam")},
                        {QStringLiteral("tag_sorrend"), QStringLiteral("###"), QStringLiteral("colSorrend")}});
    }
    // Installation 239: a part whose area differs from the calculation's by
    // more than a tenth shows its name in red bold.
    if (FSzerkesztes.Profil().TagTermekMeretEllenorzes()) {
        auto* piros = new TcxStyle(this);
        piros->TextColor = Qt::red;
        piros->Font.setBold(true);
        piros->HasFont = true;
        TcxGridDBColumn* nev = TableView1->GetColumnByFieldName(QStringLiteral("megj"));
        // Called for each cell while the grid paints. Other columns, group rows and a closed
        // calculation keep their normal style; the last test is needed because the comparison
        // reads meretx and merety from qMunka.
        TableView1->OnGetContentStyle = [this, piros, nev](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord,
                                                           TcxGridDBColumn* AItem, TcxStyle*& AStyle) {
            if (AItem != nev || !ARecord.IsData() || !qMunka->Active())
                return;
            auto v = [&ARecord, this](const char* mezo) {
                return TableView1->DataController()->Values(ARecord.RecordIndex(), QString::fromLatin1(mezo)).toDouble();
            };
            if (MunkaTagok::MeretElteres(v("meretx"), v("merety"),
                                         qMunka->FieldByName(QStringLiteral("meretx"))->AsFloat(),
                                         qMunka->FieldByName(QStringLiteral("merety"))->AsFloat()))
                AStyle = piros;
        };
    }
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        btnModositClick();
    };
    // The customer edition lists its parts as a tree over `tag_parent` (root
    // value -1, which names no part); the other installations keep the grid.
    if (FSzerkesztes.Profil().Csalad488()) {
        // The tree takes the grid's place in the layout, while the grid is hidden and not deleted:
        // TableView1 and its columns are still used by Megnyitas and Lathatosag. Both views read
        // dsTag, so the current row of qTag is the selected part in either.
        tlTagok = new TcxDBTreeList(cxGrid1->parentWidget());
        tlTagok->setObjectName(QStringLiteral("tlTagok"));
        tlTagok->KeyField = QStringLiteral("kod");
        tlTagok->ParentField = QStringLiteral("tag_parent");
        const std::pair<const char*, QString> fa[] = {
            {"tipus_nev", QStringLiteral("Típus")}, {"oldal", QStringLiteral("Terjedelem")},
            {"szin1", QStringLiteral("E.")}, {"szin2", QStringLiteral("H.")}, {"gepnev", QStringLiteral("Gép")},
            {"papirnev", QStringLiteral("Anyag")}, {"papirsuly", QStringLiteral("g/m2")},
            {"maxoldal", QStringLiteral("Kilövés")}, {"kod", QStringLiteral("#")},
            {"tag_fosorszam", QStringLiteral("##")}, {"tag_sorrend", QStringLiteral("###")}};
        for (const auto& [mezo, felirat] : fa) {
            TcxDBTreeListColumn* c = tlTagok->CreateColumn();
            c->DataBinding.FieldName = QString::fromLatin1(mezo);
            c->Caption = felirat;
        }
        tlTagok->SetDataSource(dsTag);
        // replaceWidget hands the old layout item over to the caller, so it is deleted here. The
        // item is just the layout's wrapper; cxGrid1 itself lives on under its parent. Deleting a
        // null result does nothing.
        if (QLayout* l = cxGrid1->parentWidget()->layout())
            delete l->replaceWidget(cxGrid1, tlTagok);
        cxGrid1->hide();
    }
    // Mouse events of the list arrive at the viewport and not at the scroll area, so the filter
    // goes there. It lets eventFilter react to a double click where there is no row and therefore
    // no cell to click.
    if (QAbstractScrollArea* lista = MunkaKit::ListaTerulet(TableView1)) {
        FListaTerulet = lista->viewport();
        FListaTerulet->installEventFilter(this);
    }

    const TNyomdaProfil& p = FSzerkesztes.Profil();
    // The same edit serves two fields: with this profile it is relabelled and bound to kivagokes
    // instead of the field set in the design.
    if (p.KivagokesMeret()) {
        lblKantni->setText(QStringLiteral("Kivágókés"));
        edKantni->SetDataFieldName(QStringLiteral("kivagokes"));
    }
    for (TButton* b : {btnUjTag488, btnKotTag, btnUjTekercs488, btnKovetkezo, btnCsakVagas})
        b->setVisible(p.Csalad488());
    connect(btnUjTag488, &QPushButton::clicked, this, [this] { UjTag488(false, false); });
    connect(btnKotTag, &QPushButton::clicked, this, [this] { UjTag488(true, false); });
    connect(btnUjTekercs488, &QPushButton::clicked, this, [this] { UjTag488(false, true); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { GyerekTag488(false); });
    connect(btnCsakVagas, &QPushButton::clicked, this, [this] { GyerekTag488(true); });
    // The state of the buttons depends on the selected part, so it is worked out again whenever
    // the current row of qTag moves.
    qTag->AfterScroll.AddListener([this](TDataSet*) { TagGombok(); });
    btnFel->setVisible(p.Csalad488());
    btnLe->setVisible(p.Csalad488());
    btnVegere->setVisible(!p.Csalad488());
    cbOfku->setVisible(p.Csalad488());
    lblOfku->setVisible(p.Csalad488());
    edVeszteseg->setVisible(p.Csalad488());
    lblVeszteseg->setVisible(p.Csalad488());
    auto* ofku = new TDataSource(this);
    ofku->SetDataSet(qOfku);
    cbOfku->SetListSource(ofku);
    cbOfku->SetKeyFieldNames(QStringLiteral("kod"));
    cbOfku->SetListFieldNames(QStringLiteral("nev"));
    btnKotforma->setVisible(p.KotesformaSorszamozas());
    chSorszamozas->setVisible(p.KotesformaSorszamozas());
    cbPapirkateg->setVisible(p.KivagokesMeret());
    lblPapirkateg->setVisible(p.KivagokesMeret());
    pnlKtgLista->setVisible(!p.MunkaKtgListaRejtett());

    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnVegere, &QPushButton::clicked, this, [this] { btnVegereClick(); });
    connect(btnFel, &QPushButton::clicked, this, [this] { FelLeClick(true); });
    connect(btnLe, &QPushButton::clicked, this, [this] { FelLeClick(false); });
    connect(btnKotforma, &QPushButton::clicked, this, [this] { btnKotformaClick(); });
    connect(btnCim, &QPushButton::clicked, this, [this] { btnCimClick(); });
    connect(btnArak, &QPushButton::clicked, this, [this] { btnArakClick(); });
    connect(btnSablon, &QPushButton::clicked, this, [this] { btnSablonClick(); });
    connect(btnModell, &QPushButton::clicked, this, [this] { btnModellClick(); });
    connect(btnAnyagutalvany, &QPushButton::clicked, this, [this] { btnAnyagutalvanyClick(); });
    connect(btnKiloves, &QPushButton::clicked, this, [this] { btnKilovesClick(); });
    connect(btnEllenorzes, &QPushButton::clicked, this, [this] { btnEllenorzesClick(); });
    connect(btnSzabvanyMeret, &QPushButton::clicked, this, [this] { MeretValasztasClick(); });
    connect(btnDobozok, &QPushButton::clicked, this, [this] { btnDobozokClick(); });
    connect(btnDobozTorles, &QPushButton::clicked, this, [this] { btnDobozTorlesClick(); });
    // Delete and F9 in the part list.
    for (QWidget* lista : {static_cast<QWidget*>(cxGrid1), static_cast<QWidget*>(tlTagok)}) {
        if (!lista)
            continue;
        auto* torles = new QShortcut(QKeySequence(Qt::Key_Delete), lista);
        torles->setContext(Qt::WidgetWithChildrenShortcut);
        connect(torles, &QShortcut::activated, this, [this] { btnTorlesClick(); });
    }
    // F9 belongs to the grid alone. In the tree edition the grid is hidden and so is btnVegere, so
    // the command is absent there by key and by button alike.
    auto* vegere = new QShortcut(QKeySequence(Qt::Key_F9), cxGrid1);
    vegere->setContext(Qt::WidgetWithChildrenShortcut);
    connect(vegere, &QShortcut::activated, this, [this] { btnVegereClick(); });
    // The button closes the dialog with mrCancel, yet nothing is discarded: MunkaModositas ignores
    // the modal result and Bezaras posts the pending record.
    btnBezaras->SetModalResult(mrCancel);

    // The parts follow a changed size of the calculation.
    const std::pair<TcxDBTextEdit*, TMeret> meretek[] = {
        {edMeretx, TMeret::X}, {edMerety, TMeret::Y}, {edMeretz, TMeret::Z}};
    // The edit and the dimension are copied into locals and captured by value, because the
    // handlers run long after this loop and its array are gone.
    for (const auto& [ed, m] : meretek) {
        const TMeret meret = m;
        TcxDBTextEdit* e = ed;
        // The two handlers form a pair: entering reports the size before the edit, leaving reports
        // the size after it. A result above zero from MeretKilepes means the parts were affected,
        // and the list is then reread with the cursor kept on the same code.
        ed->OnEnter = [this, e, meret](QObject*) { FSzerkesztes.MeretBelepes(meret, e->EditValue().toDouble()); };
        ed->OnExit = [this, e, meret](QObject*) {
            try {
                if (FSzerkesztes.MeretKilepes(meret, e->EditValue().toDouble()) > 0)
                    TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
            } catch (const std::exception& ex) {
                Hiba(ex);
            }
        };
    }
    // F2 opens the size picker from any of the three size edits. Key is set to 0 so that the
    // keystroke counts as used up and is not processed further.
    for (TcxDBTextEdit* ed : {edMeretx, edMerety, edMeretz})
        ed->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_F2) {
                Key = 0;
                MeretValasztasClick();
            }
        };
    edPld->OnEnter = [this](QObject*) { MennyisegBelepes(); };
    edPld->OnExit = [this](QObject*) { MennyisegKilepes(); };
}

// The second, one-time stage of the setup, run by GetMunkaForm after the constructor. It applies
// what depends on the global settings and on the hooks registered by other modules, so those have
// to be in place before the form is first requested. The flag makes a repeated call harmless,
// which matters since technology buttons and the notification handler would otherwise be added
// twice.
void TMunkaForm::InitMunkaForm()
{
    if (FInicializalva)
        return;
    FInicializalva = true;
    const TNyomdaProfil& p = FSzerkesztes.Profil();
    // The third size is shown when the global setting asks for it or when the profile has the
    // casting technology; in the latter case its label becomes a plus sign.
    const bool melyseg = TervixCommonTools::Nyomda.MeretZ || p.OntesTechnologia();
    edMeretz->setVisible(melyseg);
    lblMeretz->setVisible(melyseg);
    grpDobozok->setVisible(p.Technologia(20));
    btnDobozok->setVisible(bool(DispatchHooks.DobozKalkulacioProc));
    grpKotes->setVisible(p.Technologia(1) || p.Technologia(29));
    grpKTabla->setVisible(p.Technologia(1));
    cbMeretkateg->setVisible(p.Technologia(21));
    lblMeretkateg->setVisible(p.Technologia(21));
    if (p.OntesTechnologia())
        lblMeretz->setText(QStringLiteral("+"));
    Munka::AktMunka = qMunka;
    // FKtgLista stays null when no module registered the hook or when the profile hides the cost
    // list. Its users therefore test the pointer and then the single function they want to call.
    // The callback lets the frame report its own edits as changes of this calculation.
    if (TagSzerkesztoHooks.KtgListaFrameLetrehozasProc && !p.MunkaKtgListaRejtett())
        FKtgLista = std::make_unique<Munka::TMunkaKtgLista>(
            TagSzerkesztoHooks.KtgListaFrameLetrehozasProc(pnlKtgLista, [this] { FSzerkesztes.Valtozas(); }));
    lblMeretEgyseg->setText(Tr(QStringLiteral("mm")));
    if (p.Csalad488())
        qOfku->Open();
    // Subscribes the form to the program-wide notifications, which arrive in TervixErtesites.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TMunkaForm::TervixErtesites, QStringLiteral("TervixErtesites")));
    TervixNaplo::Naploz(QStringLiteral("Technológiák hozzáadása..."));
    // The progress text is replaced just when a notification window is already on screen, so this
    // step does not bring one up by itself.
    if (frmTvxNotificationMsg::NotificationMsgForm() && frmTvxNotificationMsg::NotificationMsgForm()->isVisible())
        frmTvxNotificationMsg::ShowNotificationMsg(Tr(QStringLiteral("Technológiák hozzáadása...")), false, false, -1,
                                                   false);
    // The technology modules receive the form here and can add their buttons through
    // AddUjTechGomb. The widgets and datasets are complete by now, which such a module may rely
    // on.
    if (TagSzerkesztoHooks.TechnologiakRegisztralasaProc)
        TagSzerkesztoHooks.TechnologiakRegisztralasaProc(*this);
}

// Reacts to a change of the operation master by rereading the lookup list of cbOfku; the other
// events are ignored.
void TMunkaForm::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    if (ATipus == seMuveletTorzs && qOfku->Active())
        qOfku->Refresh();
}

// A double click on an empty part list starts a new part by clicking the first technology button
// that is visible inside grpUjTag. If the calculation may not be edited, the group and so its
// buttons are disabled, and click() on a disabled button does nothing. The event counts as handled
// even when no button was found. With at least one part in the list the event passes on, and the
// view's own double click opens the editor.
bool TMunkaForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == FListaTerulet && e->type() == QEvent::MouseButtonDblClick && qTag->Active() && qTag->IsEmpty()) {
        for (TButton* b : FUjTechGombok)
            if (b->isVisibleTo(grpUjTag)) {
                b->click();
                break;
            }
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

// Adds one button for a technology and returns it for the caller to label and connect. The number
// of buttons so far serves as name and position: with two present, the third is called btnUjTech3
// and inserted at index 2, so the buttons keep the order of registration and stand before the
// widgets from the design.
TButton* TMunkaForm::AddUjTechGomb()
{
    auto* b = new TButton(grpUjTag);
    b->setObjectName(QStringLiteral("btnUjTech%1").arg(FUjTechGombok.size() + 1));
    b->setMinimumWidth(90);
    if (TSkinData* skin = dmSkin::GlobalSkinData())
        b->setIcon(skin->BtnImageList->Icon(1));
    // The cast is unchecked and relies on grpUjTag having a horizontal box layout in the design;
    // another layout type there would make this access invalid.
    auto* l = static_cast<QHBoxLayout*>(grpUjTag->layout());
    l->insertWidget(int(FUjTechGombok.size()), b);
    FUjTechGombok.append(b);
    return b;
}

// Loads a record into the reused form and returns false when it is not found. A true result has
// two meanings: the form is ready to be shown, or the record is a kit and Kitnek() is set. In the
// second case the form's own datasets have not been reopened, so the caller must test Kitnek()
// before showing it. A locked version is still opened, for viewing. TaskaDataSet stays the
// caller's and must live as long as the title edit is bound to it.
bool TMunkaForm::Megnyitas(int Kod, const QString& Caption, TMunkaFormMod Mod, TDataSet* TaskaDataSet)
{
    FEzLegyenATaskaDataSet = TaskaDataSet;
    TervixNaplo::Naploz(QStringLiteral("Munka módosítás kezdete."));
    if (!FSzerkesztes.Megnyitas(Kod, Mod)) {
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("A kalkuláció nem található!")));
        return false;
    }
    if (FSzerkesztes.Lezart())
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Lezárt verzió, nem módosítható!")));
    if (FSzerkesztes.Profil().Csomagolo()
        && TervixQuery::SQLHasRows(QStringLiteral("select kod from munka where kod=:kod and mun_techkod=70"),
                                   {QStringLiteral("kod")}, {Kod})) {
        FKitnek = true;
        return true;
    }
    // Reset on the normal path, since the flag may still be set from a kit opened earlier in the
    // same form.
    FKitnek = false;
    TervixNaplo::Naploz(QStringLiteral("Kalkuláció keresése."));
    // qMunka has to be open before the steps below: the window title, Lathatosag and the check of
    // the user's rights all read its ajanlat field.
    TervixQuery::ReopenByParam(qMunka, QStringLiteral("kod"), Kod, true);
    Munka::AktMunka = qMunka;
    if (Mod == mfmSablon || qMunka->FieldByName(QStringLiteral("ajanlat"))->AsInteger() == -2)
        setWindowTitle(Tr(QStringLiteral("Sablon")));
    else if (!Caption.isEmpty())
        setWindowTitle(Caption);
    grpCim->setEnabled(Mod != mfmSablon);
    // Kept for btnModellClick, which runs after this method has returned and needs to know whether
    // it is in a job bag or a quote.
    FMod = Mod;
    TervixNaplo::Naploz(QStringLiteral("Tag megnyitása, láthatóság beállítása."));
    TervixQuery::ReopenByParam(qTag, QStringLiteral("kod"), Kod, true);
    Lathatosag(Mod);
    TervixNaplo::Naploz(QStringLiteral("Adatforrás beállítása."));
    // In mfmAutokalk the user can filter, group and sort the list. Those settings would survive in
    // the reused view and could hide or reorder the parts of the next calculation, so they are
    // cleared at each opening.
    TableView1->DataController()->Filter().Clear();
    for (int i = 0; i < TableView1->ColumnCount(); ++i) {
        TableView1->Columns(i)->SetGroupIndex(-1);
        TableView1->Columns(i)->SetSortOrder(soNone);
    }
    // The title: of the job bag in its context, else of the calculation.
    if (Mod == mfmTaska && FEzLegyenATaskaDataSet) {
        if (!FTaskaDSO) {
            FTaskaDSO = new TDataSource(this);
            FTaskaDSO->setObjectName(QStringLiteral("FTaskaDSO"));
        }
        FTaskaDSO->SetDataSet(FEzLegyenATaskaDataSet);
        edCim->DataBinding()->SetDataSource(FTaskaDSO);
    } else {
        edCim->DataBinding()->SetDataSource(dsMunka);
    }
    cbKottipus->Loaded();
    TervixNaplo::Naploz(QStringLiteral("Munka dialógus mutatása."));
    // Shows the wait cursor until the method returns, by whichever path, because the object
    // restores it when it goes out of scope.
    TWaitCursor homokora;
    const bool jog = GuiDatamodule::JogEllenorzes(7);
    if (qMunka->FieldByName(QStringLiteral("ajanlat"))->AsInteger() > 0 && !jog)
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Nincs jogosultsága a kalkuláció módosítására!")));
    // Mode, lock and the user's right are reduced to one flag. It has to be set before TagGombok
    // runs below, and many handlers test it again, because keyboard shortcuts reach them without
    // passing through a disabled button.
    FSzerkesztheto = MunkaTagok::Szerkesztheto(Mod, FSzerkesztes.Lezart(), jog);
    grpUjTag->setEnabled(FSzerkesztheto);
    grpDobozok->setEnabled(FSzerkesztheto);
    grpKTabla->setEnabled(FSzerkesztheto);
    pnlKtgLista->setEnabled(FSzerkesztheto);
    if (FKtgLista && FKtgLista->Setenabled2)
        FKtgLista->Setenabled2(Kod, FSzerkesztheto);
    if (FKtgLista && FKtgLista->SetBrokerAnyag && TervixCommonTools::IsBrokerProgram())
        FKtgLista->SetBrokerAnyag();
    // The boxes and the binding elements are read just for installations that have the matching
    // technology. Elsewhere qKTabla stays closed, and its handlers leave at once on their Active
    // test.
    if (FSzerkesztes.Profil().Technologia(20))
        DobozokFrissites();
    if (FSzerkesztes.Profil().Technologia(1))
        TervixQuery::ReopenByParam(qKTabla, QStringLiteral("kod"), Kod, true);
    // The part list was just read: the buttons follow it without a refresh.
    TagGombok();
    edMeretx->setFocus();
    TervixNaplo::Naploz(QStringLiteral("Munka dialógus mutatás vége."));
    return true;
}

// Shows or hides controls for the mode and for the kind of record. The two quantity groups exclude
// each other: with ajanlat -99 grpKitDb appears in place of grpMennyiseg, and in mfmAutokalk
// neither is shown. It needs qMunka open on the record, and since the form is reused it sets both
// the on and the off state of each control.
void TMunkaForm::Lathatosag(TMunkaFormMod Mod)
{
    const bool autokalk = Mod == mfmAutokalk;
    const bool komponens = qMunka->FieldByName(QStringLiteral("ajanlat"))->AsInteger() == -99;
    grpMennyiseg->setVisible(!autokalk && !komponens);
    grpKitDb->setVisible(!autokalk && komponens);
    btnCim->setVisible(!autokalk);
    btnSablon->setVisible(Mod == mfmAjanlat || Mod == mfmTaska);
    btnModell->setVisible(Mod == mfmAjanlat || Mod == mfmTaska);
    btnAnyagutalvany->setVisible(Mod == mfmAjanlat || Mod == mfmTaska);
    btnArak->setVisible(Mod == mfmAjanlat || autokalk || FSzerkesztes.Profil().Csalad488());
    colPapirsuly->SetVisible(!autokalk);
    colPapirnev->SetVisible(!autokalk);
    colFelulet->SetVisible(autokalk);
    // Grouping, sorting and filtering belong to mfmAutokalk. In the other modes the parts stay in
    // the order of the query, which moving parts and stepping to the next one depend on.
    for (int i = 0; i < TableView1->ColumnCount(); ++i) {
        TcxGridDBColumn* c = TableView1->Columns(i);
        c->Options.Grouping = autokalk;
        c->Options.Sorting = autokalk;
        c->Options.Filtering = autokalk;
    }
    TableView1->OptionsView().SetGroupByBox(autokalk);
}

// Rereads the part list and brings the buttons into line. A positive code is that of a new part:
// it is selected, and the calculation is marked as changed. With -1 the selection stays where it
// can and no change is marked, so btnMasolClick calls Valtozas itself. Locate has to follow the
// refresh, as the new row is not in the list before it.
void TMunkaForm::SetGombok(int NewKod)
{
    TervixNaplo::Naploz(QStringLiteral("Gombok beállítása."));
    TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
    if (NewKod > 0) {
        qTag->Locate(QStringLiteral("kod"), NewKod);
        FSzerkesztes.Valtozas();
    }
    TagGombok();
}

// Sets the enabled state of the buttons from the right to edit and from the current row. It
// changes no data, so it can be called at any time, also while qTag is closed. The impression view
// and the check need just a selected part and stay available when the calculation may not be
// edited.
void TMunkaForm::TagGombok()
{
    const bool van = FSzerkesztheto && qTag->Active() && !qTag->IsEmpty();
    for (TButton* b : {btnModosit, btnMasol, btnTorles, btnVegere, btnFel, btnLe, btnKotforma})
        b->setEnabled(van);
    btnKiloves->setEnabled(qTag->Active() && !qTag->IsEmpty());
    btnEllenorzes->setEnabled(qTag->Active() && !qTag->IsEmpty());
    btnSzabvanyMeret->setEnabled(FSzerkesztheto);
    for (TButton* b : {btnUjTag488, btnKotTag, btnUjTekercs488})
        b->setEnabled(FSzerkesztheto);
    btnKovetkezo->setEnabled(van);
    btnArak->setEnabled(FSzerkesztheto);
    // Example: part A with tag_parent -1 has one child B. On A, copying and moving are enabled,
    // but next part and delete are not, because A has a child. On B it is the reverse. A lone
    // top-level part allows all of them.
    if (van && FSzerkesztes.Profil().Csalad488()) {
        // In the tree: only a part without children takes a next part or is
        // deleted; only a top-level part is copied or moved.
        const bool level = !MunkaTagok::VanGyereke(AktTag());
        const bool felso = qTag->FieldByName(QStringLiteral("tag_parent"))->AsInteger() == -1;
        btnKovetkezo->setEnabled(level);
        btnTorles->setEnabled(level);
        for (TButton* b : {btnMasol, btnFel, btnLe})
            b->setEnabled(felso);
    }
    // Both buttons lead to GyerekTag488 and so share one condition. This line has to stay after
    // the tree rules, which may have switched btnKovetkezo off.
    btnCsakVagas->setEnabled(btnKovetkezo->isEnabled());
}

// The code of the selected part, or 0 when the list is closed or empty. The callers treat any
// value <= 0 as no selection and return.
int TMunkaForm::AktTag() const
{
    if (!qTag->Active() || qTag->IsEmpty())
        return 0;
    return qTag->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// The common end of the handlers' catch blocks: an error is shown to the user here and does not
// leave the handler into the event loop. The exception text is read as UTF-8.
void TMunkaForm::Hiba(const std::exception& e)
{
    frmTervixMsgDialog::TervixShowMessage(QString::fromUtf8(e.what()));
}

// Opens the editor of one part and then rereads the list. qTag must already stand on Kod, because
// techkod and tag_masterkod are taken from its current row and not looked up by the code.
// Exceptions are left to the caller, which shows them through Hiba.
void TMunkaForm::TagModositas(int Kod)
{
    TervixNaplo::Naploz(QStringLiteral("Tag módosítás kezdete."));
    // Cleared before each editor, so that a request for the next part left over from the previous
    // one cannot keep the loop in btnModositClick going.
    KovetkezoTagEdit = false;
    const int techkod = qTag->FieldByName(QStringLiteral("techkod"))->AsInteger();
    // These two technologies are edited by a registered hook, which takes the master part's code
    // as well; the others go to the editor list. The calculation is marked as changed afterwards
    // whichever way was taken.
    if (techkod == 5 || techkod == 7) {
        if (InterfacesHooks.VqkarNyomottTagModositasProc)
            InterfacesHooks.VqkarNyomottTagModositasProc(qTag->FieldByName(QStringLiteral("tag_masterkod"))->AsInteger(), Kod);
    } else {
        EditTagList->Execute(Kod, techkod, false);
    }
    FSzerkesztes.Valtozas();
    TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
    // UpdateAlTagok may alter parts that depend on the edited one, so the list is read a second
    // time to show its result.
    if (FSzerkesztes.Profil().Csalad488()) {
        MunkaTagok::UpdateAlTagok(Kod);
        TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
    }
    TervixNaplo::Naploz(QStringLiteral("Tag módosítás vége."));
}

// Edits the selected part and goes on down the list as long as the editor sets KovetkezoTagEdit.
// With three parts, starting on the second: 2 < 3 moves to the third and edits it, then 3 < 3
// fails and the loop ends even if another part was asked for. Next relies on TagModositas keeping
// the cursor on the edited part while it rereads the list.
void TMunkaForm::btnModositClick()
{
    int kod = AktTag();
    if (kod <= 0)
        return;
    try {
        TagModositas(kod);
        // The editor asked for the next part: down the list.
        while (KovetkezoTagEdit && qTag->RecNo() < qTag->RecordCount()) {
            qTag->Next();
            const int kovetkezo = AktTag();
            // Stops if the cursor did not reach another part, which would otherwise open the same
            // editor again.
            if (kovetkezo == kod)
                break;
            kod = kovetkezo;
            TagModositas(kod);
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Starts a new top-level part. Where GyerekTag488 passes the selected part's code, this passes -1,
// the value that tag_parent has at the root of the tree, together with a new main number for the
// calculation.
void TMunkaForm::UjTag488(bool KotesTag, bool Tekercs)
{
    if (!FSzerkesztheto || !InterfacesHooks.VqkarUjIvesTagProc)
        return;
    try {
        InterfacesHooks.VqkarUjIvesTagProc(-1, KotesTag, MunkaTagok::UjFoSorszam(FSzerkesztes.Munka()), Tekercs);
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Starts a part under the selected one, so it needs a selection. It gives 0 in place of a main
// number. CsakVagas travels in the same argument of the hook that carries KotesTag in UjTag488, so
// the two must be kept apart by the first argument.
void TMunkaForm::GyerekTag488(bool CsakVagas)
{
    const int kod = AktTag();
    if (kod <= 0 || !FSzerkesztheto || !InterfacesHooks.VqkarUjIvesTagProc)
        return;
    try {
        InterfacesHooks.VqkarUjIvesTagProc(kod, CsakVagas, 0, false);
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

void TMunkaForm::btnMasolClick()
{
    const int kod = AktTag();
    if (kod <= 0 || !FSzerkesztheto)
        return;
    try {
        // In the tree edition the copy covers the whole chain below the selected part, and no
        // editor is opened for it afterwards.
        if (FSzerkesztes.Profil().Csalad488()) {
            MunkaTagok::LancMasolas(FSzerkesztes.Munka(), kod);
            FSzerkesztes.Valtozas();
            SetGombok(-1);
            qTag->Last();
            return;
        }
        // The message merely informs about a part with a fixed quantity; the copy is made in any
        // case.
        if (FSzerkesztes.Profil().FixPldTagFigyelmeztetes() && qTag->FieldByName(QStringLiteral("fixpld"))->AsBoolean())
            frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Fix példányos tag!")));
        const int uj = GetGyekData()->TagMasolas(kod, FSzerkesztes.Munka(), true, -1, -1);
        FSzerkesztes.Valtozas();
        TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
        // The cursor has to be on the copy before TagModositas reads techkod from the current row.
        // The list is sorted by code here, so a copy with the highest code is the last row.
        qTag->Last();
        if (uj > 0)
            TagModositas(uj);
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Also reached by the Delete key, which bypasses the disabled state of btnTorles; the right to
// edit and, in the tree edition, the absence of children are therefore checked again here.
void TMunkaForm::btnTorlesClick()
{
    const int kod = AktTag();
    if (kod <= 0 || !FSzerkesztheto)
        return;
    try {
        if (FSzerkesztes.Profil().Csalad488() && MunkaTagok::VanGyereke(kod)) {
            frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Csak a sorban utolsó tagot törölheti!")));
            return;
        }
        const bool igen =
            frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("Valóban törölni kívánja a kiválasztott tagot?")));
        // The answer is passed on even when it is no, so Torles is called either way and gets the
        // decision as its second argument. The list is reread in both cases.
        FSzerkesztes.Torles(kod, igen);
        SetGombok(-1);
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Also reached by F9, hence the repeated checks. MunkaTagok::Vegere is told whether the
// calculation belongs to a job bag. Afterwards the cursor goes to the first part and not to the
// one just handled.
void TMunkaForm::btnVegereClick()
{
    const int kod = AktTag();
    if (kod <= 0 || !FSzerkesztheto)
        return;
    try {
        MunkaTagok::Vegere(FSzerkesztes.Munka(), kod, FSzerkesztes.Taska() > 0);
        FSzerkesztes.Valtozas();
        TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
        qTag->First();
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Moves a top-level part by exchanging main numbers with a neighbour. When FoSorszamCsere reports
// false nothing was exchanged, so neither a change is marked nor the list reread. Otherwise Locate
// keeps the selection on the moved part, so that repeated clicks carry the same one further.
void TMunkaForm::FelLeClick(bool Fel)
{
    const int kod = AktTag();
    if (kod <= 0 || !FSzerkesztheto || qTag->FieldByName(QStringLiteral("tag_parent"))->AsInteger() != -1)
        return;
    try {
        if (MunkaTagok::FoSorszamCsere(FSzerkesztes.Munka(), kod, Fel)) {
            FSzerkesztes.Valtozas();
            qTag->Refresh();
            qTag->Locate(QStringLiteral("kod"), kod);
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

void TMunkaForm::btnKotformaClick()
{
    if (!FSzerkesztheto || !frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("Kitörli a meglévő sorszámokat?"))))
        return;
    try {
        MunkaTagok::KotesformaSorszamozas(FSzerkesztes.Munka());
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Builds the title from the quantity as it stands in the edit: 1000 gives "1000 pld". EditingText
// is used because the typed value need not have reached the field yet. Edit is called in the
// browse state alone, since a record already being edited or inserted takes the value directly.
void TMunkaForm::btnCimClick()
{
    if (qMunka->State() == dsBrowse)
        qMunka->Edit();
    qMunka->FieldByName(QStringLiteral("cim"))
        ->SetAsString(edPld->EditingText().trimmed() + QStringLiteral(" pld"));
}

void TMunkaForm::btnKilovesClick()
{
    const int kod = AktTag();
    if (kod <= 0)
        return;
    try {
        // The view writes its choice into an editable row of the part.
        std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=:kod"),
                                                            true, QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
        tag->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        tag->Open();
        nezetform::KilovesMegjelenites(qMunka, tag.get());
        // The edit state is the sign that the view wrote something. If the user chose nothing, the
        // row is still being browsed, and there is nothing to post and no change to mark.
        if (tag->State() == dsEdit) {
            tag->Post();
            FSzerkesztes.Valtozas();
            TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

void TMunkaForm::btnEllenorzesClick()
{
    const int kod = AktTag();
    if (kod <= 0)
        return;
    try {
        Checktag::TagEllenorzes(kod, FSzerkesztes.Munka(), nullptr);
        Checktag::CheckTagMegjelenites();
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Takes a standard size from the picker into the calculation and carries it over to the parts.
// Cancelling the picker leaves everything as it was.
void TMunkaForm::MeretValasztasClick()
{
    if (!FSzerkesztheto)
        return;
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return;
    try {
        if (qMunka->State() == dsBrowse)
            qMunka->Edit();
        TField* fx = qMunka->FieldByName(QStringLiteral("meretx"));
        TField* fy = qMunka->FieldByName(QStringLiteral("merety"));
        // Both old sizes are read before the fields are overwritten, because MeretAtvitel needs
        // the old and the new value of each direction. The two counts are added up so that the
        // list is reread at most once.
        const double regiX = fx->AsFloat(), regiY = fy->AsFloat();
        fx->SetAsFloat(x);
        fy->SetAsFloat(y);
        const int db = MunkaTagok::MeretAtvitel(FSzerkesztes.Munka(), TMeret::X, regiX, x)
            + MunkaTagok::MeretAtvitel(FSzerkesztes.Munka(), TMeret::Y, regiY, y);
        if (db > 0)
            TervixUtils::FrissitesKulcsPozicioval(qTag, QStringLiteral("kod"));
        if (edPld->isVisible())
            edPld->setFocus();
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Saves the calculation as a template and returns the new template's code, or 0 when the user
// declines or an error is shown.
int TMunkaForm::btnSablonClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("Elmenti a munkát sablonként?"))))
        return 0;
    try {
        // The copy is made from the calculation's code alone, so edits still held in the form have
        // to be posted first to be part of it.
        if (qMunka->State() == dsEdit || qMunka->State() == dsInsert)
            qMunka->Post();
        // ajanlat -2 marks a template.
        const int uj = GetGyekData()->VerzioMasolas(FSzerkesztes.Munka(), -2, -1, 0, false);
        if (uj <= 0)
            return 0;
        if (JobbagHooks.SablonAdatlapProc)
            JobbagHooks.SablonAdatlapProc(uj);
        Fajlok::AlkonyvtarLetrehozasa(QStringLiteral("SAB"), uj);
        return uj;
    } catch (const std::exception& e) {
        Hiba(e);
    }
    return 0;
}

void TMunkaForm::btnModellClick()
{
    // Reads one column for one code as text. A value that stays null becomes an empty string, so a
    // missing partner leaves the company blank.
    auto ertek = [](const QString& SQL, int Kod, const char* Mezo) {
        QVariant v;
        TervixQuery::GetSQLValue(SQL, {QStringLiteral("kod")}, {Kod}, QString::fromLatin1(Mezo), v);
        return v.toString();
    };
    // The placeholder takes the table name, as job bags and quotes offer the same columns here;
    // the number is bound as a parameter. The left join keeps the row when there is no partner.
    const QString fej = QStringLiteral("select f.*, p.company from %1 f left join partner p on p.code=f.partner "
                                       "where f.szam=:kod");
    if (FMod == mfmTaska) {
        const int taska = qMunka->FieldByName(QStringLiteral("taska"))->AsInteger();
        const QString sql = fej.arg(QStringLiteral("taska"));
        Modell::ModellMegnyitas(ertek(sql, taska, "taskaszam"), ertek(sql, taska, "company"),
                                ertek(sql, taska, "cim"));
    } else {
        const int ajanlat = qMunka->FieldByName(QStringLiteral("ajanlat"))->AsInteger();
        const QString sql = fej.arg(QStringLiteral("ajanlat"));
        // A quote is identified by its number and version: quote 123 in version 2 becomes 123/2.
        Modell::ModellMegnyitas(QString::number(ajanlat) + u'/' + qMunka->FieldByName(QStringLiteral("verzio"))->AsString(),
                                ertek(sql, ajanlat, "company"), ertek(sql, ajanlat, "cim"));
    }
}

// Pending edits are posted first so that the material slip is made from stored values.
void TMunkaForm::btnAnyagutalvanyClick()
{
    try {
        if (qMunka->State() == dsEdit || qMunka->State() == dsInsert)
            qMunka->Post();
        Raklap::MunkaAnyagutalvany(qMunka, QString());
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Reloads operation data from the master. The tree edition hands this to its hook and returns.
// Elsewhere two independent questions follow: refusing the reload still leads to the partner's
// margins, if PartnerFedezetek offers them.
void TMunkaForm::btnArakClick()
{
    if (!FSzerkesztheto)
        return;
    const int kod = FSzerkesztes.Munka();
    try {
        if (FSzerkesztes.Profil().Csalad488()) {
            if (InterfacesHooks.KZWArakFrissiteseProc)
                InterfacesHooks.KZWArakFrissiteseProc(kod);
            return;
        }
        if (frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral(
                "Valóban újratölti a kalkuláció műveleti paramétereit a törzs alapján? (A beigazítási árak nem "
                "frissülnek!)")))) {
            FSzerkesztes.Valtozas();
            // The cost list is saved before the refresh, so that its unsaved edits are not lost or
            // written over the new values, and reopened after it to show them.
            if (FKtgLista && FKtgLista->Mentes)
                FKtgLista->Mentes();
            GetGyekData()->MuveletFrissites(kod, true);
            if (FKtgLista && FKtgLista->Ujranyitas)
                FKtgLista->Ujranyitas();
        }
        const char* mezok[3] = {"fedezet", "afedezet", "fedalv"};
        double munka[3], partner[3];
        for (int i = 0; i < 3; ++i)
            munka[i] = qMunka->FieldByName(QString::fromLatin1(mezok[i]))->AsFloat();
        if (MunkaTagok::PartnerFedezetek(TervixCommonTools::MunkaPartnerKod(kod), munka, partner)
            && frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("A partner fedezetekkel is frissít?")))) {
            if (qMunka->State() == dsBrowse)
                qMunka->Edit();
            // The three arrays share the order of the field names. The margins are put into the
            // record being edited and are stored with its next post, at the latest in Bezaras.
            for (int i = 0; i < 3; ++i)
                qMunka->FieldByName(QString::fromLatin1(mezok[i]))->SetAsFloat(partner[i]);
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Shows the box settings as text. The same text goes into the tooltip, where a long description
// can be read in full; without settings the tooltip is emptied.
void TMunkaForm::DobozokFrissites()
{
    QString s;
    const bool van = MunkaDobozok::MunkaDobozokLeiras(FSzerkesztes.Munka(), s);
    lblDobozok->setText(van ? s : Tr(QStringLiteral("Nincs kiválasztva")));
    lblDobozok->setToolTip(van ? s : QString());
}

// Opens the box calculation with the product's current data. The order matters: post the edits,
// let Szamol compute from the stored record, then refresh qMunka, because the weight and thickness
// handed over below are read from it.
void TMunkaForm::btnDobozokClick()
{
    if (!DispatchHooks.DobozKalkulacioProc)
        return;
    const int kod = FSzerkesztes.Munka();
    try {
        if (qMunka->State() == dsEdit || qMunka->State() == dsInsert)
            qMunka->Post();
        GetGyekData()->Szamol(kod);
        // The orderer and its pallet height: of the job bag, else of the quote.
        const QString megrendelo = QStringLiteral(
            "select p.code, p.raklapmagassag from munka m join partner p on p.code ="
            " (case when m.taska >= 1 then (select partner from taska where szam=m.taska)"
            " else (select partner from ajanlat where szam=m.ajanlat) end) where m.kod=:kod");
        QVariant partner, magassag;
        TervixQuery::GetSQLValue(megrendelo, {QStringLiteral("kod")}, {kod}, QStringLiteral("code"), partner);
        TervixQuery::GetSQLValue(megrendelo, {QStringLiteral("kod")}, {kod}, QStringLiteral("raklapmagassag"),
                                 magassag);
        qMunka->Refresh();
        auto f = [this](const char* n) { return qMunka->FieldByName(QString::fromLatin1(n))->AsFloat(); };
        DispatchHooks.DobozKalkulacioProc(kod, f("meretx"), f("merety"), partner.toInt(), magassag.toDouble(), f("pld"),
                                   MunkaTagok::PeldanySuly(f("suly"), f("pld")), f("vastagsag"));
        DobozokFrissites();
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// The question is asked just when there are box settings to delete. Unlike most handlers, this one
// refreshes the box label and not the part list.
void TMunkaForm::btnDobozTorlesClick()
{
    const int kod = FSzerkesztes.Munka();
    try {
        if (MunkaTagok::VannakDobozok(kod)
            && frmTervixMsgDialog::TervixQuestion(Tr(QStringLiteral("Valóban törlni a gyűjtődoboz beállításokat?")))) {
            MunkaTagok::DobozokTorlese(kod);
            DobozokFrissites();
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Remembers the state before the quantity is edited. FRegiPld gets the old quantity when the title
// was made from it: with quantity 1000 and the title "1000 pld" it is 1000, with a title of the
// user's own it is -1. The property keeps the plain old value in both cases, for the comparison on
// leaving.
void TMunkaForm::MennyisegBelepes()
{
    const QString cim = qMunka->FieldByName(QStringLiteral("cim"))->AsString().trimmed();
    const QString pld = edPld->EditingText().trimmed();
    const int ertek = qMunka->FieldByName(QStringLiteral("pld"))->AsInteger();
    FRegiPld = cim == pld + QLatin1Char(' ') + Tr(QStringLiteral("pld")) ? ertek : -1;
    edPld->setProperty("belepoPld", ertek);
}

// Counterpart of MennyisegBelepes and dependent on the two values stored there. MennyisegCim
// decides from them what the title becomes.
void TMunkaForm::MennyisegKilepes()
{
    const int regi = edPld->property("belepoPld").toInt();
    const int uj = qMunka->FieldByName(QStringLiteral("pld"))->AsInteger();
    const QString cim = qMunka->FieldByName(QStringLiteral("cim"))->AsString().trimmed();
    const QString ujCim = MunkaTagok::MennyisegCim(cim, edPld->EditingText(), FRegiPld, uj, Tr(QStringLiteral("pld")),
                                                   Tr(QStringLiteral("Alap verzió")));
    // The record is put into edit just for a title that really differs, so passing through the
    // field does not open an edit by itself.
    if (ujCim != cim) {
        if (qMunka->State() == dsBrowse)
            qMunka->Edit();
        qMunka->FieldByName(QStringLiteral("cim"))->SetAsString(ujCim);
    }
    try {
        GetGyekData()->SetTagFlexoPld(FSzerkesztes.Munka(), FRegiPld, uj);
    } catch (const std::exception& e) {
        Hiba(e);
    }
    // Compares with the stored entry value and not with FRegiPld, which may be -1 and would then
    // report a change each time the field is left.
    if (uj != regi)
        FSzerkesztes.Valtozas();
}

void TMunkaForm::btnKTablaUjClick()
{
    if (!qKTabla->Active() || !TagSzerkesztoHooks.KTablaUjSorProc)
        return;
    TagSzerkesztoHooks.KTablaUjSorProc(qKTabla, qMunka);
    FSzerkesztes.Valtozas();
}

// Edits the selected binding element. On an empty list it adds a new one instead, so a double
// click or the button works there too. The row is opened for editing before the hook is called; a
// false result cancels it and leaves the calculation unmarked.
void TMunkaForm::btnKTablaModositasClick()
{
    if (!qKTabla->Active())
        return;
    if (qKTabla->IsEmpty()) {
        btnKTablaUjClick();
        return;
    }
    if (!TagSzerkesztoHooks.KTablaSzerkesztesProc)
        return;
    qKTabla->Edit();
    if (!TagSzerkesztoHooks.KTablaSzerkesztesProc(qKTabla, qMunka)) {
        qKTabla->Cancel();
        return;
    }
    qKTabla->Post();
    FSzerkesztes.Valtozas();
    // When the job bag already has material booked, the change does not alter those slips, so the
    // user is reminded to check them.
    const int taska = qMunka->FieldByName(QStringLiteral("taska"))->AsInteger();
    if (taska > 0 && StockItemsHooks.AnyagTerhelesVanProc && StockItemsHooks.AnyagTerhelesVanProc(taska))
        frmTervixMsgDialog::TervixShowMessage(Tr(QStringLiteral("Ellenőrizze az anyagutalványokat is!")));
}

// The question and the deletion are done by SorTorlesKerdessel, which returns an error as text. A
// failed deletion also marks the calculation as changed; a refusal without an error does not.
void TMunkaForm::btnKTablaTorlesClick()
{
    if (!qKTabla->Active() || qKTabla->IsEmpty())
        return;
    QString hiba;
    const bool torolve = TervixUtils::SorTorlesKerdessel(qKTabla, &hiba);
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(
            Tr(QStringLiteral("A törlés során hiba történt. A hibaüzenet: ")) + hiba);
    if (torolve || !hiba.isEmpty())
        FSzerkesztes.Valtozas();
}

// Runs after the dialog has closed, whichever way that happened. The calculation record is posted
// before FSzerkesztes.Lezaras, so that the closing work sees the last edits. An exception in one
// step skips those after it and is shown to the user.
void TMunkaForm::Bezaras()
{
    TervixNaplo::Naploz(QStringLiteral("Munka dialógus bezárás kezdete."));
    try {
        if (qMunka->Active() && (qMunka->State() == dsEdit || qMunka->State() == dsInsert))
            qMunka->Post();
        FSzerkesztes.Lezaras();
        if (FKtgLista && FKtgLista->KtgFrameOff)
            FKtgLista->KtgFrameOff();
        if (qKTabla->Active()) {
            // Settles a row still being edited before the dataset is closed, since closing would
            // drop it.
            qKTabla->CheckBrowseMode();
            qKTabla->Close();
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
    TervixNaplo::Naploz(QStringLiteral("Munka dialógus bezárás vége."));
}

namespace Munka {

// Creates the shared form on first use and returns the same one afterwards. Building it takes long
// enough to show a notification, and the local guard object hides that on every way out, including
// an exception.
TMunkaForm* GetMunkaForm()
{
    if (!MunkaForm) {
        struct TErtesites {
            ~TErtesites() { frmTvxNotificationMsg::HideNotificationMsg(); }
        } ertesites;
        const QString szoveg = Tr(QStringLiteral("Termék szerkesztő betöltése..."));
        TervixNaplo::Naploz(szoveg);
        frmTvxNotificationMsg::ShowNotificationMsg(szoveg, false, false, -1, false);
        // The global pointer is set after InitMunkaForm has succeeded. If the setup throws, the
        // half-built form is destroyed and the next call starts afresh. Until then the pointer is
        // null, so code run by the setup must use the form it is given and not call GetMunkaForm,
        // which would start a second one.
        std::unique_ptr<TMunkaForm> f(new TMunkaForm());
        f->InitMunkaForm();
        MunkaForm = f.release();
    }
    return MunkaForm;
}

// Safe without a form, as deleting null does nothing. The QPointer resets itself, so a later
// GetMunkaForm builds a new form.
void MunkaFormFelszabaditas()
{
    delete MunkaForm.data();
}

// The entry point for other modules. It returns false when the record is not found and true
// otherwise, whether or not anything was changed. A kit is handed over to its own window with the
// same arguments, and this form is then not shown.
bool MunkaModositas(int Kod, const QString& Caption, TMunkaFormMod Mod, TDataSet* TaskaDataSet)
{
    TMunkaForm* f = GetMunkaForm();
    if (!f->Megnyitas(Kod, Caption, Mod, TaskaDataSet))
        return false;
    if (f->Kitnek()) {
        MunkaKit::MunkaKitMegnyitas(Kod, Caption, Mod, TaskaDataSet);
        return true;
    }
    TervixNaplo::Naploz(QStringLiteral("Munka ablak megnyitása."));
    f->ShowModal();
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
    f->Bezaras();
    TervixNaplo::Naploz(QStringLiteral("Munka módosítás vége."));
    return true;
}

}  // namespace Munka
