/*
 * Holds two things that work together: a lookup table of Pantone codes, and the form that edits
 * the colours of a partner. The table is read from a resource once and only queried afterwards;
 * the form asks it for the swatch beside the entered code. All form actions work on the current
 * record of one query, qSzin, and those that change which rows belong in the list reopen it
 * through Ujranyitas. Megnyitas has to run before the form is shown, since it sets the partner and
 * opens the query. Deleting only clears x_aktiv, which the query filters on.
 */
#include "costing/editor/partszin.h"

#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/productionhooks.h"
#include "hooks/stockitemshooks.h"

using TervixNaplo::NaplozHiba;

using TervixCommonTools::AktUserKod;
using TervixCommonTools::CrossTrans;

// Stays outside the namespace because Q_INIT_RESOURCE declares a function that must resolve at
// global scope; inside Partszin it would not link.
static void PartszinResourceInit() { Q_INIT_RESOURCE(partszin); }

namespace Partszin {

// Replaces the whole content. FKod maps the upper-case code to the row's index in FSorok, so the
// two are filled in step, and pointers handed out by Keres do not survive another load.
void TPantoneTabla::Betoltes(const QString& Szoveg)
{
    FSorok.clear();
    FKod.clear();
    for (const QString& sor : Szoveg.split(QStringLiteral("\r\n"))) {
        if (!sor.contains(u'\t'))
            continue;
        const QStringList r = sor.split(u'\t');
        TPantoneSor p;
        // The cut to 20 characters comes before the duplicate test, so two codes that agree in
        // their first 20 characters count as one and the first row wins.
        p.code = r.value(0).left(20);
        if (FKod.contains(p.code.toUpper()))
            continue;
        // A column that is absent gives an empty text through value(), so short rows load with 0
        // for the colours they lack.
        auto egesz = [&r](int i) {
            bool ok = false;
            const int v = r.value(i).trimmed().toInt(&ok);
            return ok ? v : 0;
        };
        p.r = egesz(1);
        p.g = egesz(2);
        p.b = egesz(3);
        // Red is in the lowest byte: 255, 128, 0 gives 255 + 32768 + 0 = 33023, while the web form
        // puts red first, "#FF8000".
        p.color = p.r + p.g * 256 + p.b * 65536;
        p.web = QStringLiteral("#%1%2%3")
                    .arg(p.r & 0xFF, 2, 16, QLatin1Char('0'))
                    .arg(p.g & 0xFF, 2, 16, QLatin1Char('0'))
                    .arg(p.b & 0xFF, 2, 16, QLatin1Char('0'))
                    .toUpper()
                    .left(7);
        FKod.insert(p.code.toUpper(), int(FSorok.size()));
        FSorok << p;
    }
}

const TPantoneSor* TPantoneTabla::Keres(const QString& Kod) const
{
    const auto it = FKod.constFind(Kod.toUpper());
    return it == FKod.constEnd() ? nullptr : &FSorok[*it];
}

// Tries from exact to loose and stops at the first hit. "185 U" is looked up as it stands, then as
// "185", then as "185 U C"; "185" has no space and goes straight on to "185 C". The suffix is
// added to the whole code, not to its first word.
const TPantoneSor* TPantoneTabla::Szinkereses(const QString& Kod) const
{
    const TPantoneSor* s = Keres(Kod);
    if (!s && Kod.contains(u' '))
        s = Keres(Kod.left(Kod.indexOf(u' ')));
    if (!s)
        s = Keres(Kod + QStringLiteral(" C"));
    return s;
}

const TPantoneTabla& PantoneTabla()
{
    // Built on the first call and kept until the program ends, so the returned reference and the
    // rows in it stay valid. If the resource cannot be opened the table is empty and every lookup
    // misses.
    static const TPantoneTabla tabla = [] {
        PartszinResourceInit();
        TPantoneTabla t;
        QFile f(QStringLiteral(":/costing/editor/PantoneDataText"));
        if (f.open(QIODevice::ReadOnly))
            t.Betoltes(QString::fromUtf8(f.readAll()));
        return t;
    }();
    return tabla;
}

// Szin is written in both cases, so the caller need not set it beforehand.
bool PantoneSzin(const QString& Kod, int& Szin)
{
    const TPantoneSor* s = PantoneTabla().Szinkereses(Kod);
    Szin = s ? s->color : NincsSzin;
    return s != nullptr;
}

bool PartszinValasztas(QString& Szin, int Partner, int Id)
{
    TPartszinForm f;
    f.Megnyitas(Partner);
    // Positioning has to follow Megnyitas, which opens the query.
    if (Id > 0)
        f.qSzin->Locate(QStringLiteral("id"), Id);
    f.btnOK->setVisible(true);
    // OK on an empty list counts as no choice. Szin keeps the caller's value whenever false is
    // returned.
    if (f.ShowModal() != mrOk || f.qSzin->IsEmpty())
        return false;
    Szin = f.qSzin->FBN(QStringLiteral("szin"))->AsString();
    return true;
}

}  // namespace Partszin

// ------------------------------------------------------------------------ the form

TPartszinForm::TPartszinForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The query and its data source are made before Init, because the grid view created there is
    // bound to dsSzin. The computed column kozos is true for rows whose partner is -1, the mark of
    // a shared colour.
    qSzin = TorzsRacs::Tabla(this,
                              QStringLiteral("select partszin.*, partszin.partner=-1 as kozos from partszin"
                                             " where partner in (:kozos, :kod) and x_aktiv=true order by szin, id"),
                              QStringLiteral("partszin"), QStringLiteral("id"), QStringLiteral("qSzin"));
    qSzin->AfterScroll.AddListener([this](TDataSet*) { Mozgas(); });
    qSzin->AfterOpen.AddListener([this](TDataSet*) { Mozgas(); });
    // Any kind but a sample has no sample handed in.
    qSzin->BeforePost.AddListener([](TDataSet* ds) {
        if (ds->FieldByName(QStringLiteral("szintipus"))->AsInteger() != 0)
            ds->FieldByName(QStringLiteral("mintaok"))->SetAsBoolean(false);
    });
    // Matches the search text anywhere in the name, without regard to case. It reads edKereses,
    // which exists only after setupUi, so filtering must not be switched on before Init.
    qSzin->OnFilterRecord = [this](TDataSet* ds, bool& Accept) {
        Accept = ds->FieldByName(QStringLiteral("szin"))->AsString().contains(edKereses->text(), Qt::CaseInsensitive);
    };
    dsSzin = TorzsRacs::Forras(this, qSzin, QStringLiteral("dsSzin"));
    Init();
}

TPartszinForm::~TPartszinForm() = default;

void TPartszinForm::Init()
{
    setupUi(this);

    rgSzintipus->SetItems({{QStringLiteral("Minta"), 0}, {QStringLiteral("Pantone"), 1}, {QStringLiteral("LAB"), 2},
                           {QStringLiteral("HKS"), 3}});
    rgSzintipus->SetColumns(4);
    for (TcxDBRadioGroup* r : {rgMintaok, rgMerve}) {
        r->SetItems({{CrossTrans(QStringLiteral("Igen")), true}, {CrossTrans(QStringLiteral("Nem")), false}});
        r->SetColumns(2);
    }
    cbPantonetipus->SetItems({QStringLiteral("U"), QStringLiteral("C"), QStringLiteral("GC")});
    // Changing the kind or the code does not move the record, so the scroll listener would not
    // refresh the dependent controls; these handlers do it.
    rgSzintipus->OnEditValueChanged = [this](QObject*) { Mozgas(); };
    edPantone->OnEditValueChanged = [this](QObject*) { PantoneMinta(); };
    edMemo->OnExit = [this](QObject*) {
        if (qSzin->Active() && qSzin->State() != dsBrowse)
            qSzin->Post();
    };

    const TGridColumns tvSzinOszlopok = {{QStringLiteral("kozos"), QStringLiteral("Közös"), {}, 0, true, true},
                                         {QStringLiteral("szin"), QStringLiteral("Megnevezés"), {}, 0, true, true}};
    tvSzin = CreateGridView(
        cxGrid1, QStringLiteral("tvSzin"), dsSzin, tvSzinOszlopok,
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("id"), .ColumnPrefix = QStringLiteral("col")});

    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    lblArEgyseg->setText(p.Csalad251() ? QStringLiteral("EUR/Kg") : QStringLiteral("Ft/kg"));
    grpKZW->setVisible(p.Csalad488());
    btnKereses->setVisible(p.Csalad488());
    // Hidden by default; PartszinValasztas shows it, and its visibility is also what tells the
    // double click below that the form is used as a picker.
    btnOK->setVisible(false);

    connect(btnUjEgyedi, &QPushButton::clicked, this, [this] { UjClick(false); });
    connect(btnUjKozos, &QPushButton::clicked, this, [this] { UjClick(true); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnTipusValtas, &QPushButton::clicked, this, [this] { TipusValtasClick(); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] { TaskakClick(); });
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnCikk, &QPushButton::clicked, this, [this] { CikkClick(); });
    connect(btnCikkTorles, &QPushButton::clicked, this, [this] { CikkTorlesClick(); });
    connect(cbKozosIs, &QCheckBox::toggled, this, [this] { Ujranyitas(-1); });
    // Switching the filter off and on again makes the records pass through OnFilterRecord with the
    // new text. An empty text leaves it off and shows the full list.
    connect(edKereses, &QLineEdit::textChanged, this, [this](const QString& t) {
        qSzin->SetFiltered(false);
        qSzin->SetFiltered(!t.isEmpty());
    });
    tvSzin->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                    Qt::KeyboardModifiers, bool& AHandled) {
        if (btnOK->isVisible()) {
            btnOK->click();
            AHandled = true;
        }
    };
    // The pending edit is stored before the form closes with mrOk, so the caller reads the saved
    // name. If Post raises, the result is not set and the form stays open.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (qSzin->State() != dsBrowse)
            qSzin->Post();
        SetModalResult(mrOk);
    });
    btnBezaras->SetModalResult(mrCancel);
}

// With no partner (0 or less) only shared colours can be listed and added, so the button for an
// own colour is disabled and the check box hidden.
void TPartszinForm::Megnyitas(int Partner)
{
    FPartner = Partner;
    btnUjEgyedi->setEnabled(Partner > 0);
    cbKozosIs->setVisible(Partner > 0);
    // Without the blocker, ticking the box would fire toggled and run the query once more than
    // needed.
    const QSignalBlocker b(cbKozosIs);
    cbKozosIs->setChecked(true);
    Ujranyitas(-1);
}

void TPartszinForm::Ujranyitas(int Id)
{
    qSzin->Close();
    // Shared rows carry partner -1. For partner 7 the list is in (-1, 7) when the box is ticked
    // and in (-99, 7) when it is not, which leaves the shared rows out. Without a partner -1 is
    // always asked for.
    qSzin->ParamByName(QStringLiteral("kozos"))->SetAsInteger(cbKozosIs->isChecked() || FPartner <= 0 ? -1 : -99);
    qSzin->ParamByName(QStringLiteral("kod"))->SetAsInteger(FPartner);
    qSzin->Open();
    if (Id > 0)
        qSzin->Locate(QStringLiteral("id"), Id);
}

// Brings the controls that are not bound to a field in line with the current record. The article
// name needs a positive code and an assigned hook, otherwise "---" is shown. The sample group is
// disabled for kind 1, Pantone.
void TPartszinForm::Mozgas()
{
    if (!qSzin->Active())
        return;
    const bool ures = qSzin->IsEmpty();
    QString nev;
    const int cikk = ures ? -1 : qSzin->FBN(QStringLiteral("cikk_kod"))->AsInteger();
    if (cikk > 0 && StockItemsHooks.CikkNevProc)
        nev = StockItemsHooks.CikkNevProc(cikk);
    lblCikk->setText(nev.isEmpty() ? QStringLiteral("---") : nev);
    grpMinta->setEnabled(ures || qSzin->FBN(QStringLiteral("szintipus"))->AsInteger() != 1);
    PantoneMinta();
}

void TPartszinForm::PantoneMinta()
{
    int szin = Partszin::NincsSzin;
    const QString kod = qSzin->Active() && !qSzin->IsEmpty() ? qSzin->FBN(QStringLiteral("pantone"))->AsString().trimmed()
                                                              : QString();
    const bool van = !kod.isEmpty() && Partszin::PantoneSzin(kod, szin);
    // Takes the colour value apart in the order Betoltes packed it: 33023 is 0x80FF, so red 255,
    // green 128, blue 0. An empty or unknown code shows white.
    const QColor c = van ? QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF) : QColor(Qt::white);
    lblPantoneSzin->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(c.name()));
}

// An edit still open is stored first. The new row gets its owner before the name is asked for, and
// giving up the name drops the row. Reopening puts the colour in its place in the name order and
// selects it again.
void TPartszinForm::UjClick(bool Kozos)
{
    if (qSzin->State() != dsBrowse)
        qSzin->Post();
    qSzin->Append();
    qSzin->FBN(QStringLiteral("partner"))->SetAsInteger(Kozos ? -1 : FPartner);
    qSzin->FBN(QStringLiteral("x_ins_user"))->SetAsInteger(AktUserKod);
    qSzin->FBN(QStringLiteral("x_aktiv"))->SetAsBoolean(true);
    if (!MTetel::MezoErtekBevitel(dsSzin, QStringLiteral("szin"))) {
        qSzin->Cancel();
        return;
    }
    qSzin->Post();
    Ujranyitas(qSzin->FBN(QStringLiteral("id"))->AsInteger());
}

void TPartszinForm::TorlesClick()
{
    if (qSzin->IsEmpty() || !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli a színt?"))))
        return;
    // Kept for the error path, which reopens the list and returns to the same colour.
    const int id = qSzin->FBN(QStringLiteral("id"))->AsInteger();
    try {
        if (qSzin->State() == dsBrowse)
            qSzin->Edit();
        qSzin->FBN(QStringLiteral("x_aktiv"))->SetAsBoolean(false);
        qSzin->FBN(QStringLiteral("x_mod_user"))->SetAsInteger(AktUserKod);
        qSzin->FBN(QStringLiteral("x_mod_date"))->SetAsDateTime(Now());
        qSzin->Post();
        Ujranyitas(-1);
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
        // Gives up the unsaved deletion marks, so that the reopened list shows the colour as it is
        // stored.
        if (qSzin->State() != dsBrowse)
            qSzin->Cancel();
        Ujranyitas(id);
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("A szín törlése nem sikerült: ")) + e.Message());
    }
}

void TPartszinForm::TipusValtasClick()
{
    if (qSzin->IsEmpty())
        return;
    const bool kozos = qSzin->FBN(QStringLiteral("partner"))->AsInteger() == -1;
    if (kozos && FPartner <= 0)
        return;  // no partner to give the colour to
    const QString kerdes =
        kozos ? QStringLiteral("Átállítja a színt egyedinek? A továbbiakban csak ennél a partnernél jelenik meg!")
              : QStringLiteral("Átállítja a színt közösnek? A továbbiakban minden partnernél megjelenik!");
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(kerdes)))
        return;
    const int id = qSzin->FBN(QStringLiteral("id"))->AsInteger();
    if (qSzin->State() == dsBrowse)
        qSzin->Edit();
    // With partner 7 a shared colour goes from -1 to 7 and any other goes to -1. If shared colours
    // are not being listed, one just made shared leaves the list and the Locate in Ujranyitas
    // finds nothing.
    qSzin->FBN(QStringLiteral("partner"))->SetAsInteger(kozos ? FPartner : -1);
    qSzin->Post();
    Ujranyitas(id);
}

// Leaves the record in edit state; it is stored by a later Post, for example on OK or on closing.
// Mozgas is called because setting the field does not scroll.
void TPartszinForm::CikkClick()
{
    int cikk = -1;
    if (qSzin->IsEmpty() || !StockItemsHooks.PartszinCikkValasztasProc || !StockItemsHooks.PartszinCikkValasztasProc(cikk))
        return;
    if (qSzin->State() == dsBrowse)
        qSzin->Edit();
    qSzin->FBN(QStringLiteral("cikk_kod"))->SetAsInteger(cikk);
    Mozgas();
}

void TPartszinForm::CikkTorlesClick()
{
    if (qSzin->IsEmpty() ||
        !frmTervixMsgDialog::TervixQuestion(CrossTrans(QStringLiteral("Valóban törli a cikk beállítást?"))))
        return;
    if (qSzin->State() == dsBrowse)
        qSzin->Edit();
    // -1 stands for no article; Mozgas then shows "---".
    qSzin->FBN(QStringLiteral("cikk_kod"))->SetAsInteger(-1);
    Mozgas();
}

// The hook gets the current article number and returns the chosen number and name. The name
// overwrites the colour's own name, and the change stays unsaved until a later Post.
void TPartszinForm::KeresesClick()
{
    QString cikkszam, nev;
    if (qSzin->IsEmpty() || !InterfacesHooks.KZWCikkKeresesProc ||
        !InterfacesHooks.KZWCikkKeresesProc(qSzin->FBN(QStringLiteral("vqnx_kzwcikkszam"))->AsString(), cikkszam, nev))
        return;
    if (qSzin->State() == dsBrowse)
        qSzin->Edit();
    qSzin->FBN(QStringLiteral("vqnx_kzwcikkszam"))->SetAsString(cikkszam);
    qSzin->FBN(QStringLiteral("szin"))->SetAsString(nev);
}

void TPartszinForm::TaskakClick()
{
    // A row that has no positive id yet has nothing to look tasks up by.
    if (!qSzin->IsEmpty() && qSzin->FBN(QStringLiteral("id"))->AsInteger() > 0 && ProductionHooks.PartszinTaskakProc)
        ProductionHooks.PartszinTaskakProc(qSzin->FBN(QStringLiteral("id"))->AsInteger());
}

// Stores an open edit whichever way the form is closed, Cancel included. It runs before the
// inherited close, which is not reached if Post raises.
void TPartszinForm::DoClose(TCloseAction& Action)
{
    if (qSzin->Active() && qSzin->State() != dsBrowse)
        qSzin->Post();
    TTervixDevExForm::DoClose(Action);
}
