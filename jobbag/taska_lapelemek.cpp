// The editor's rich-text notes, the ledger account of the outside
// accounting link, the commission list, the pictures of the page tree's
// nodes, the imprimatur and web job-bag check boxes and the job fields.
#include "jobbag/taska.h"

#include "communication/followup/todolezaras.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/richedit.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/imagelist.h"
#include "ui/framerichedit.h"
#include "ui/tervixtaskabtn.h"

#include "ui_taska.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Fd;
using TervixRovid::VanSor;

// The page tree's pictures, 16 x 16, by image index: 1 page, 2 problem,
// 4 info, 5 list, 6 done, 7 not needed, 8 messages, 9 files, 10 invoice,
// 11 closing, 12 parameters, 13 job bag, 14 data, 15 to-do open, 16 internal.
QPixmap LapKep(int Index)
{
    QPixmap p(16, 16);
    // A new pixmap starts with undefined content, so it is cleared to transparent before anything
    // is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Draws the page shape shared by several pictures. It leaves its grey pen and fill set on the
    // painter, so the cases that draw lines on the page choose their own pen afterwards.
    const auto lap = [&g](const QColor& Szin) {
        g.setPen(QColor(60, 60, 60));
        g.setBrush(Szin);
        g.drawRect(3, 1, 10, 14);
    };
    switch (Index) {
    case 2:  // problem: a red triangle
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(220, 0, 0));
        g.drawPolygon(QPolygon({QPoint(8, 1), QPoint(15, 14), QPoint(1, 14)}));
        g.setPen(QPen(Qt::white, 2));
        g.drawLine(8, 5, 8, 10);
        break;
    case 4:  // info: a blue disc
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 90, 200));
        g.drawEllipse(1, 1, 14, 14);
        g.setPen(QPen(Qt::white, 2));
        g.drawLine(8, 7, 8, 12);
        g.drawPoint(8, 4);
        break;
    case 5:  // list: lines on a page
        lap(Qt::white);
        g.setPen(QColor(0, 0, 160));
        // The lines are three pixels apart and stay inside the page, which runs from y = 1 to y =
        // 15.
        for (int y : {4, 7, 10, 13})
            g.drawLine(5, y, 11, y);
        break;
    case 6:  // done: a green tick
        g.setPen(QPen(QColor(0, 160, 0), 3));
        g.drawPolyline(QPolygon({QPoint(2, 8), QPoint(6, 12), QPoint(14, 3)}));
        break;
    case 7:  // not needed: a grey circle
        g.setPen(QPen(QColor(150, 150, 150), 2));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(2, 2, 12, 12);
        break;
    case 8:  // messages: a speech bubble
        g.setPen(QColor(60, 60, 60));
        g.setBrush(QColor(255, 230, 120));
        g.drawRoundedRect(1, 2, 14, 9, 3, 3);
        g.drawPolygon(QPolygon({QPoint(4, 11), QPoint(4, 15), QPoint(8, 11)}));
        break;
    case 9:  // files: a folder
        g.setPen(QColor(120, 90, 0));
        g.setBrush(QColor(240, 200, 80));
        g.drawRect(1, 4, 14, 10);
        g.drawRect(1, 2, 6, 2);
        break;
    case 10:  // invoice: a page with a sum
        lap(QColor(230, 255, 230));
        g.setPen(QColor(0, 110, 0));
        g.drawLine(5, 11, 11, 11);
        g.drawLine(5, 13, 11, 13);
        break;
    case 11:  // closing: a padlock
        g.setPen(QPen(QColor(90, 90, 90), 2));
        g.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A
        // start of 0 and a span of 180 * 16 = 2880 therefore give the upper half of the ellipse.
        g.drawArc(4, 1, 8, 9, 0, 180 * 16);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 150, 0));
        g.drawRect(3, 7, 10, 8);
        break;
    case 12:  // parameters: a gear-like square
        g.setPen(QColor(60, 60, 60));
        g.setBrush(QColor(180, 180, 220));
        g.drawEllipse(2, 2, 12, 12);
        g.setBrush(Qt::white);
        g.drawEllipse(6, 6, 4, 4);
        break;
    case 13:  // job bag: a brown bag
        g.setPen(QColor(90, 50, 0));
        g.setBrush(QColor(190, 120, 50));
        g.drawRect(1, 5, 14, 10);
        g.drawRect(5, 2, 6, 3);
        break;
    case 14:  // data: a grid
        g.setPen(QColor(0, 100, 140));
        g.setBrush(QColor(220, 240, 255));
        g.drawRect(1, 2, 14, 12);
        g.drawLine(1, 6, 15, 6);
        g.drawLine(1, 10, 15, 10);
        g.drawLine(6, 2, 6, 14);
        break;
    case 15:  // an open to-do: an orange clock
        g.setPen(QPen(QColor(230, 120, 0), 2));
        g.setBrush(Qt::white);
        g.drawEllipse(2, 2, 12, 12);
        g.drawLine(8, 8, 8, 4);
        g.drawLine(8, 8, 11, 8);
        break;
    case 16:  // internal message: an envelope
        g.setPen(QColor(60, 60, 60));
        g.setBrush(QColor(255, 255, 220));
        g.drawRect(1, 3, 14, 10);
        g.drawPolyline(QPolygon({QPoint(1, 3), QPoint(8, 9), QPoint(15, 3)}));
        break;
    // An index without a case of its own also ends here and gets a plain white page; 3 gets a
    // cream one.
    default:  // 0, 1, 3: a page
        lap(Index == 3 ? QColor(255, 240, 200) : Qt::white);
        break;
    }
    return p;
}

}  // namespace

QList<TRichEditFrame*> TTaskaForm::RichEditFrames() const
{
    // The search goes through nested widgets too, so frames placed deep inside the pages are
    // found.
    return findChildren<TRichEditFrame*>();
}

// Builds the parts of the editor that are made in code: the tree pictures, the optional ledger
// account list, the commission query with its grid, and the handlers of the check boxes and job
// fields. It needs to run once, before LapElemekBetoltes, which reopens the commission query
// created here.
void TTaskaForm::LapElemekLetrehozas()
{
    Naploz(L("RTF editorook beállítása."));
    for (TRichEditFrame* f : RichEditFrames())
        f->Format->setVisible(true);

    TaskaMenuKepek = new TImageList(this, 16, 16);
    TaskaMenuKepek->setObjectName(L("TaskaMenuKepek"));
    // A picture's place in the list is its index, so the 17 pictures have to be added in ascending
    // order without gaps.
    for (int i = 0; i <= 16; ++i)
        TaskaMenuKepek->Add(LapKep(i));
    TaskaMenu->setIconSize(QSize(16, 16));

    // the ledger accounts of the outside accounting link
    if (TervixTaskaBtn::DodezKapcsolatAktiv()) {
        // The query, its data source and the visible selector exist just when the accounting link
        // is active. Other code has to allow for the query not having been created.
        FKVDodez_SzlaQuery =
            CreateTervixQuery(this, L("select * from dodez_fokonyvi_szamok order by libfksz_kod"));
        FKVDodez_SzlaQuery->setObjectName(L("FKVDodez_SzlaQuery"));
        FKVDodez_SzlaDSO = new TDataSource(this);
        FKVDodez_SzlaDSO->setObjectName(L("FKVDodez_SzlaDSO"));
        FKVDodez_SzlaDSO->SetDataSet(FKVDodez_SzlaQuery);
        FKVDodez_SzlaQuery->Open();
        lc_dbluc_kvlibra_fokonyi_szla->setVisible(true);
        dbluc_kvlibra_fokonyi_szla->SetKeyFieldNames(L("libfksz_kod"));
        dbluc_kvlibra_fokonyi_szla->SetListFieldNames(L("libfksz_kod;libfksz_nev"));
        dbluc_kvlibra_fokonyi_szla->SetListSource(FKVDodez_SzlaDSO);
    }

    // the users' commissions of the partner on the closing date
    Naploz(L("Jutalék SQL."));
    // BETWEEN includes both ends, so a commission valid from 1 January to 31 December still
    // applies to a job bag closed at midnight on 31 December. A null closing date matches no row,
    // and the list stays empty.
    QString sql = L("select u.nev, parjog.* from parjog inner join usertabla u on u.kod=parjog.userkod "
                    "where parjog.partner=:partner and :lezarasd between parjog.tol and parjog.ig order by nev");
    TervixUserData::ConvertLegacySQLText(sql);
    JutalekUser = CreateTervixQuery(this, sql);
    JutalekUser->setObjectName(L("JutalekUser"));
    // The columns of the select are added first, followed by jutalekft, which is not in the select
    // and is worked out row by row in JutalekUserCalcFields.
    JutalekUser->AddAllFields();
    if (auto* f = qobject_cast<TNumericField*>(JutalekUser->AddCalcField(L("jutalekft"), DefaultFieldClass(ftLargeint), 0)))
        f->SetDisplayFormat(L("# ### ###"));
    JutalekUser->OnCalcFields = [this](TDataSet* d) { JutalekUserCalcFields(d); };
    // it follows the job bag's partner and closing date
    JutalekUser->SetMasterFields(L("partner;lezarasd"));
    JutalekUser->SetMasterSource(TaskaSource);
    JutalekSource = new TDataSource(this);
    JutalekSource->setObjectName(L("JutalekSource"));
    JutalekSource->SetDataSet(JutalekUser);
    cxGridJutalek = new TcxGrid(pageJutalek);
    cxGridJutalek->setObjectName(L("cxGridJutalek"));
    hl_pageJutalek->addWidget(cxGridJutalek, 1);
    const TGridColumns gvJutalekOszlopok = {
        {"nev", "Név"}, {"tol", "Tól"}, {"ig", "Ig"}, {"jutalek", "Jutalék %"}, {"jutalekft", "Jutalék Ft"}};
    CreateGridView(cxGridJutalek, L("gvJutalek"), JutalekSource, gvJutalekOszlopok,
                   {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("id"), .ColumnPrefix = L("gcJutalek_")})
        ->SetColumnsCustomized(true);

    // the check boxes of the imprimatur and of the web job bag
    connect(cbImprimalas, &QCheckBox::toggled, this, [this](bool b) {
        // The field is written just when it differs from the box, so a toggle that brings no
        // change does not put the record into editing. The follow-up method runs after the field
        // is set.
        if (VanSor(Taska) && Fd(Taska, "imprimalas")->AsBoolean() != b) {
            if (Taska->State() == dsBrowse)
                Taska->Edit();
            Fd(Taska, "imprimalas")->SetAsBoolean(b);
        }
        cbImprimalasClick();
    });
    connect(cbWebre, &QCheckBox::toggled, this, [this](bool b) {
        if (VanSor(Taska) && Fd(Taska, "webre")->AsBoolean() != b) {
            if (Taska->State() == dsBrowse)
                Taska->Edit();
            Fd(Taska, "webre")->SetAsBoolean(b);
        }
        cbWebreClick();
    });

    // the second costing-sheet button (the installation 1 family's header)
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });

    // leaving a job field posts the job
    for (TcxCustomEdit* e : findChildren<TcxCustomEdit*>())
        if (e->DataSourceName() == L("MunkaSource"))
            e->OnExit = [this](QObject*) { DBEdit4Exit(); };
}

// Copies the two flags of the loaded job bag into their check boxes and reloads the commissions.
void TTaskaForm::LapElemekBetoltes()
{
    {
        // setChecked emits toggled when the state changes. Without the blocker, loading a job bag
        // would run the handler as if the user had clicked. The braces end the block right after
        // the box is set.
        const QSignalBlocker b(cbImprimalas);
        cbImprimalas->setChecked(Fd(Taska, "imprimalas")->AsBoolean());
    }
    {
        const QSignalBlocker b(cbWebre);
        cbWebre->setChecked(Fd(Taska, "webre")->AsBoolean());
    }
    JutalekUserUjranyitas();
}

// Closing and opening runs the query again and with it the calculated column, so a new invoiced
// amount shows in the commissions. BitBtn79Click and LapElemekBetoltes both rely on this.
void TTaskaForm::JutalekUserUjranyitas()
{
    if (!VanSor(Taska))
        return;
    JutalekUser->Close();
    JutalekUser->Open();
}

// Works out the commission of a row from its percentage and the invoiced amount shown on the form.
// The amount comes from the edit box, not from the database, so the box has to be filled before
// the query is reopened.
void TTaskaForm::JutalekUserCalcFields(TDataSet* d)
{
    const QLineEdit* sz = Szamlazott;
    // An empty or unreadable text converts to 0, so commissions can be calculated before the
    // invoiced amount has been worked out.
    const double szamlazott = sz->text().trimmed().toDouble();
    Fd(d, "jutalekft")->SetValue(JutalekFt(szamlazott, Fd(d, "jutalek")->AsFloat()));
}

// Brings the to-do entry of the job bag into line with the imprimatur box, then refreshes the tree
// node and the tasks. While the form is not visible, a toggle has no further effect.
void TTaskaForm::cbImprimalasClick()
{
    if (!isVisible() || !VanSor(Taska))
        return;
    // The box decides between adding and removing the entry. When the call reports true, type 7 is
    // noted among the affected types; the set is copied, extended and stored back.
    if (TodoLezaras::TaskaTodoFelvetelLevetel(Fd(Taska, "szam")->AsInteger(), cbImprimalas->isChecked(), Todo, 7))
    {
        TodoLezaras::TTaskaTodoTipusok t = TodoLezaras::TTaskaTodoTipusok(ErintettTodoTipusok);
        TodoLezaras::TaskaTodoTipusHozzaadasa(t, 7);
        ErintettTodoTipusok = t;
    }
    UpdateTaskaNodes(false, L("imprimalas"));
    Taska::TaskaFeladatBeallitas(this);
}

void TTaskaForm::cbWebreClick()
{
    Setwebestaska(cbWebre->isChecked());
}

void TTaskaForm::Setwebestaska(bool)
{
    // nothing follows the web flag in this edition
}

// Posts the job when one of its fields loses focus. In the browse state nothing is pending and a
// Post would be out of place, so simply tabbing through the fields writes nothing.
void TTaskaForm::DBEdit4Exit()
{
    if (Munka->Active() && Munka->State() != dsBrowse)
        Munka->Post();
}
