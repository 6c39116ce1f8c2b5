// The job-part grid of the editor (a tree on the 488 family) with its
// state colours, state pop-ups and double click, and the small field
// hooks: the category fields, the imprimatur contacts, the sample check
// box, the subcontractor list and the material charges, and the message
// that brings the editor to the front.
#include "jobbag/taska.h"
#include "framework/tervixrovid.h"
#include "costing/parts/vqnxtv.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/papireslemezallapotok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"

#include "ui_taska.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QTreeWidget>

#include <map>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace Taska {

// Receives the plate flag, the part's kod, its present state and the cursor position. A true
// result makes TagAllapotPopup reread the parts; while it is unassigned, the pop-up does nothing.
std::function<bool(bool, int, int, const QPoint&)> TagPLAllapotPopupProc;

}  // namespace Taska

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;

// The message the editor posts to itself when shown (13369).
constexpr QEvent::Type ElorehozasEsemeny = QEvent::Type(QEvent::User + 13369);

// Leaving a widget (focus out) runs the handler.
class TKilepesFigyelo : public QObject {
public:
    // The parent owns the filter, so it lives as long as the widget it is created for.
    TKilepesFigyelo(QObject* Szulo, std::function<void()> Kilepes) : QObject(Szulo), FKilepes(std::move(Kilepes)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The handler is called without a test, so it must not be empty. The event then goes on to
        // the base class, and the widget still handles its own loss of focus.
        if (e->type() == QEvent::FocusOut)
            FKilepes();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> FKilepes;
};

}  // namespace

// Returns an invalid colour for "leave the cell as it is": for states of 0 or below, and when
// looking up the state raises an Exception. The drawing handler tests isValid for this.
QColor TTaskaForm::TagAllapotSzin(bool Lemez, int Allapot)
{
    if (Allapot <= 0)
        return QColor();
    try {
        TCustomAllapotKezelo* k = Lemez ? static_cast<TCustomAllapotKezelo*>(GlobalLemezAllapotKezelo())
                                        : static_cast<TCustomAllapotKezelo*>(GlobalPapirAllapotKezelo());
        const int c = k->AllapotObjektum(Allapot)->Szin;
        // The lowest byte is red and the third is blue, so 0x0000FF becomes (255, 0, 0).
        return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
    } catch (const Exception&) {
        return QColor();
    }
}

void TTaskaForm::TagokLetrehozas()
{
    QLayout* hely = lcTagok->layout();
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    cxGrid1 = new TcxGrid(lcTagok);
    cxGrid1->setObjectName(L("cxGrid1"));
    hely->addWidget(cxGrid1);
    // The columns pnev, lnev and kg, and outside Csalad1 also tipusnev, show calculated fields
    // that PartnerPanelLetrehozas adds to TaskaTag.
    const TGridColumns gvTagokOszlopok = {
        {"tipusnev", "Tag", "gcTipus", 0, true, true},
        {"papirtipus", "Papír", "gcPapir", 0, true, true},
        {"gepnev", "Gép", "gcGep", 0, true, true},
        {"oldal", "Oldal", "gcOldal", 0, TervixCommonTools::VanAltalanosTechnologia(), true},
        {"lnev", "Forma", "gcForma", 0, true, true},
        {"pnev", "Anyag", "gcAnyag", 0, true, true},
        {"kg", "kg", "gcKg", 0, true, true},
    };
    gvTagok = CreateGridView(cxGrid1, L("gvTagok"), TagSource, gvTagokOszlopok,
                             {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("kod")});
    gvTagok->SetColumnsCustomized(true);
    // These pointers are kept because the drawing and click handlers recognise a column by
    // comparing against them.
    gcOldal = gvTagok->FindItemByName(L("gcOldal"));
    gcForma = gvTagok->FindItemByName(L("gcForma"));
    gcAnyag = gvTagok->FindItemByName(L("gcAnyag"));
    gvTagok->OnCustomDrawCell = [this](TcxGridDBTableView*, TcxCanvas& c, const TcxGridTableDataCellViewInfo& v,
                                       bool&) {
        if (!v.GridRecord.IsData() || (v.Item != gcForma && v.Item != gcAnyag))
            return;
        const bool lemez = v.Item == gcForma;
        // The cell displays the state's name, while the colour needs its number, so the value is
        // read from the record by field name.
        const QVariant a = gvTagok->DataController()->Values(v.GridRecord.RecordIndex(),
                                                              lemez ? L("lallapot") : L("pallapot"));
        const QColor szin = TagAllapotSzin(lemez, a.toInt());
        if (szin.isValid())
            c.Brush = szin;
    };
    gvTagok->OnCellClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo& v, Qt::MouseButton b,
                                  Qt::KeyboardModifiers, bool& Kezelve) {
        if (b != Qt::LeftButton || !v.GridRecord.IsData())
            return;
        // The Forma column needs right 44 and the Anyag column right 45. Without the right,
        // Kezelve stays untouched and the click is treated as an ordinary one.
        if (v.Item == gcForma && TervixJogok::VanJogosultsag(44)) {
            TagAllapotPopup(true);
            Kezelve = true;
        } else if (v.Item == gcAnyag && TervixJogok::VanJogosultsag(45)) {
            TagAllapotPopup(false);
            Kezelve = true;
        }
    };
    gvTagok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& Kezelve) {
        cxGrid1DblClick();
        Kezelve = true;
    };
    if (p.Csalad488()) {
        // The costing edition shows its parts as its own tree under their parent part.
        VQNXTVForm = new TVQNXTVForm(this);
        // The tree is taken out of VQNXTVForm and placed in the editor's layout, while the form
        // object stays behind to build it and pass on double clicks. The grid is still created in
        // full and merely hidden.
        tvTagok = VQNXTVForm->tvTagok;
        tvTagok->setParent(lcTagok);
        hely->addWidget(tvTagok);
        VQNXTVForm->SetNevMezo(L("tipusnev"));
        VQNXTVForm->SetDataSource(TagSource);
        VQNXTVForm->OnDblClick = [this] { cxGrid1DblClick(); };
        cxGrid1->hide();
    }

    // the imprimatur contacts of the preparation page
    auto* imp = new TcxGrid(pageElokeszit);
    imp->setObjectName(L("cxGridImprimalok"));
    vl_pageElokeszit->addWidget(imp);
    auto* impSource = new TDataSource(this);
    impSource->setObjectName(L("ImprimalokSource"));
    impSource->SetDataSet(TaskaImprimalok);
    TcxGridDBTableView* iv =
        CreateGridView(imp, L("gvImprimalok"), impSource, {}, {.GroupByBox = true, .KeyFieldNames = L("kod")});
    // Focus may sit on the grid or on the view's inner widget, so both are watched. If both report
    // leaving, the second ImprimalokExit finds the dataset browsing and does nothing.
    imp->installEventFilter(new TKilepesFigyelo(imp, [this] { ImprimalokExit(); }));
    if (QWidget* s = iv->Site())
        s->installEventFilter(new TKilepesFigyelo(s, [this] { ImprimalokExit(); }));

    // the category fields run the product category's consequences on exit
    dbeKategTree->OnExit = [this](QObject*) { KategoriaExit(true); };
    TcxDBTextEdit* kateg = cbTaskaKateg;
    // The value on entry is kept in the "Tag" property, against which KategoriaExit compares on
    // leaving.
    kateg->OnEnter = [kateg](QObject*) { kateg->setProperty("Tag", kateg->EditValue()); };
    cbTaskaKateg->OnExit = [this](QObject*) { KategoriaExit(false); };

    // the sample check box
    if (p.Csalad1())
        cbMintaOk->setText(L("Kalkulációhoz minta volt"));
    connect(cbMintaOk, &QCheckBox::toggled, this, [this](bool b) {
        // toggled also fires when the program sets the box. Comparing with the field first keeps
        // the display of a loaded row from putting that row into edit.
        if (VanSor(Taska) && Fd(Taska, "mintaok")->AsBoolean() != b) {
            if (Taska->State() == dsBrowse)
                Taska->Edit();
            Fd(Taska, "mintaok")->SetAsBoolean(b);
        }
        cbMintaOkChange();
    });
}

void TTaskaForm::TaskaTagAfterOpen(TDataSet*)
{
    // The tree exists only on the 488 family and has to be rebuilt after each opening; the plain
    // grid is bound to TagSource and needs no call.
    if (VQNXTVForm)
        VQNXTVForm->Felepites();
}

// Works on the current row of TaskaTag, not on a record passed in by the grid.
void TTaskaForm::TagAllapotPopup(bool Lemez)
{
    if (!VanSor(TaskaTag) || !Taska::TagPLAllapotPopupProc)
        return;
    const int kod = Fd(TaskaTag, "kod")->AsInteger();
    const int allapot = Fd(TaskaTag, Lemez ? "lallapot" : "pallapot")->AsInteger();
    if (Taska::TagPLAllapotPopupProc(Lemez, kod, allapot, QCursor::pos()))
        AfterTagPLSet(kod);
}

// The pop-up procedure receives codes and not the dataset, so the rows are reread by closing and
// opening. Reopening loses the position, and Locate brings back the part that was changed.
void TTaskaForm::AfterTagPLSet(int TagKod)
{
    if (!TaskaTag->Active())
        return;
    TaskaTag->Close();
    TaskaTag->Open();
    TaskaTag->Locate(L("kod"), TagKod);
}

void TTaskaForm::cxGrid1DblClick()
{
    // click() ignores a disabled button but not a hidden one, so visibility is tested too. A
    // double click can then do no more than the button itself.
    if (btnKalkModositas->isVisible() && btnKalkModositas->isEnabled())
        btnKalkModositas->click();
}

void TTaskaForm::AlvrendAfterOpen(TDataSet* d)
{
    // Set before the tree refresh that follows; a null, closed or empty dataset counts as having
    // no subcontractor rows.
    FVanAlv = d && d->Active() && !d->IsEmpty();
    UpdateTaskaNodes(false, L("alvrend"));
}

// Leaving the tree field applies the category each time, leaving the combo only if its value
// changed since entry. Questions answered with no are thus not repeated by merely passing through
// the combo.
void TTaskaForm::KategoriaExit(bool Fa)
{
    if (Fa) {
        SetTermekKateg(dbeKategTree);
        return;
    }
    if (cbTaskaKateg->EditValue() != cbTaskaKateg->property("Tag"))
        SetTermekKateg(cbTaskaKateg);
    cbTaskaKateg->setProperty("Tag", cbTaskaKateg->EditValue());
}

void TTaskaForm::ImprimalokExit()
{
    // Post is valid only while a row is being edited or inserted, and leaving the grid often
    // happens without either.
    if (TaskaImprimalok->Active() && TaskaImprimalok->State() != dsBrowse)
        TaskaImprimalok->Post();
}

void TTaskaForm::cbMintaOkChange()
{
    QFont f = cbMintaOk->font();
    f.setBold(cbMintaOk->isChecked());
    cbMintaOk->setFont(f);
    QPalette pal = cbMintaOk->palette();
    // Unchecking takes the colour from the application palette, since the widget's own palette may
    // still hold the red.
    pal.setColor(QPalette::WindowText, cbMintaOk->isChecked() ? QColor(255, 0, 0)
                                                             : QApplication::palette().color(QPalette::WindowText));
    cbMintaOk->setPalette(pal);
}

void TTaskaForm::customEvent(QEvent* e)
{
    if (e->type() == ElorehozasEsemeny) {
        // raise changes only the stacking order; activateWindow is needed to give the window the
        // keyboard focus.
        raise();
        activateWindow();
        return;
    }
    TTervixDevExForm::customEvent(e);
}
