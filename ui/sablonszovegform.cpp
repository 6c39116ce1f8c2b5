/*
 * Lists the template texts of one memo field in a grid and lets the user edit, label, filter and
 * insert them. Mezo selects the field and must be set before SetSQL opens q_Szoveg; showing the
 * window then fills the label combo from the separate cimkek query and groups the grid. Posting
 * with the save button or deleting a row runs SetCimkeCombo again, because either can change the
 * set of labels. The editors and the way of inserting come from the derived class through the
 * virtual methods.
 */
#include "ui/sablonszovegform.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

using TervixUtils::DataSetFrissites;
using TervixUtils::SorTorlesKerdessel;

TSablonszovegForm::TSablonszovegForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetCaption(QStringLiteral("Sablonszövegek"));
    resize(949, 514);
    // Created without a statement, as Mezo is not known yet; SetSQL supplies it.
    q_Szoveg = CreateTervixQuery(this, QString(), true, QStringLiteral("id"), QStringLiteral("sabszov_id_seq"));
    q_Szoveg->setObjectName(QStringLiteral("q_Szoveg"));
    SzovegSource = new TDataSource(this);
    SzovegSource->SetDataSet(q_Szoveg);
    cimkek = CreateTervixQuery(this, QStringLiteral("select distinct cimke from sabszov where mezo=:mezo"));
    dsDataSource = new TDataSource(this);

    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Szűrés:")));
    e_szures = new QLineEdit(this);
    e_szures->setClearButtonEnabled(true);
    top->addWidget(e_szures);
    btnOsszecsuk = new QPushButton(this);
    btnOsszecsuk->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    btnOsszecsuk->setToolTip(QStringLiteral("Csoportok összecsukása"));
    top->addWidget(btnOsszecsuk);
    top->addWidget(new QLabel(QStringLiteral("Címke:")));
    CimkeCombo = new QComboBox(this);
    CimkeCombo->setEditable(true);
    top->addWidget(CimkeCombo, 1);
    l->addLayout(top);
    auto* split = new QSplitter(this);
    Grid = new TcxGrid(split);
    Grid->SetName(QStringLiteral("Grid"));
    // The order matters: gcCimke and gcSablon are picked by index 0 and 1 below. The field
    // rovidszoveg is no column of the table but the calculated field that SetSQL adds.
    const TGridColumns GridViewOszlopok = {{"cimke", "Címke", "gcCimke", 0, false},
                                           {"rovidszoveg", "Sablon", "gcSablon", 300}};
    GridView = CreateGridView(Grid, QStringLiteral("GridDBTableView1"), SzovegSource, GridViewOszlopok,
                              {.Editing = false, .Deleting = false, .KeyFieldNames = QStringLiteral("id")});
    GridView->FindPanel().SetDisplayMode(fpdmNever);
    gcCimke = GridView->Columns(0);
    gcSablon = GridView->Columns(1);
    auto* editors = new QWidget(split);
    EditorsLayout = new QVBoxLayout(editors);
    l->addWidget(split, 1);
    auto* bottom = new QHBoxLayout;
    btnUjSablon = new QPushButton(QStringLiteral("Új sablon"), this);
    btnTorles = new QPushButton(QStringLiteral("Törlés"), this);
    btnFelvesz = new QPushButton(QStringLiteral("Felvesz"), this);
    btnMent = new QPushButton(QStringLiteral("Ment"), this);
    btnElvet = new QPushButton(QStringLiteral("Elvet"), this);
    btnBezaras = new QPushButton(QStringLiteral("Bezárás"), this);
    for (QPushButton* b : {btnUjSablon, btnTorles, btnFelvesz, btnMent, btnElvet, btnBezaras})
        bottom->addWidget(b);
    l->addLayout(bottom);

    connect(btnUjSablon, &QPushButton::clicked, this, &TSablonszovegForm::UjSablonClick);
    connect(btnTorles, &QPushButton::clicked, this, &TSablonszovegForm::TorlesClick);
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { Felvesz(); });
    // The labels are read again only when PostIfEditing returns true, since a posted record may
    // have brought in a new label or dropped an old one.
    connect(btnMent, &QPushButton::clicked, this, [this] {
        if (kxdstools::PostIfEditing(q_Szoveg))
            SetCimkeCombo();
    });
    connect(btnElvet, &QPushButton::clicked, this, [this] { kxdstools::CancelIfEditing(q_Szoveg); });
    connect(btnBezaras, &QPushButton::clicked, this, &QWidget::close);
    GridView->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo& info,
                                      Qt::MouseButton, Qt::KeyboardModifiers, bool& handled) {
        // Group rows carry no template, so a double click on one is left to the grid's own
        // handling.
        if (info.GridRecord.IsData()) {
            Felvesz();
            handled = true;
        }
    };
    connect(btnOsszecsuk, &QPushButton::clicked, this, [this] { GridView->DataController()->Groups_FullCollapse(); });
    connect(CimkeCombo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // Writes the chosen or typed label into the current record. The comparison keeps a text
        // equal to the stored label from opening an edit; at Eof or with the query closed there is
        // no record to write to.
        if (q_Szoveg->Active() && q_Szoveg->State() != dsInactive && !q_Szoveg->Eof() &&
            q_Szoveg->FieldByName(QStringLiteral("cimke"))->AsString() != t) {
            // Only a browsing data set needs Edit; a record being inserted or edited already
            // accepts the value.
            if (q_Szoveg->State() == dsBrowse)
                q_Szoveg->Edit();
            q_Szoveg->FieldByName(QStringLiteral("cimke"))->SetAsString(t);
        }
    });
    connect(e_szures, &QLineEdit::textChanged, this, [this](const QString& t) { GridView->FindPanel().SetSearchText(t); });
    e_szures->installEventFilter(this);
}

TSablonszovegForm::~TSablonszovegForm() = default;

void TSablonszovegForm::SetSQL()
{
    // Closed first, because the statement and its parameter are replaced.
    q_Szoveg->Close();
    q_Szoveg->SetSQLText(QStringLiteral("select * from sabszov where mezo = :mezo\norder by mezo"));
    q_Szoveg->ParamByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    // The fields are built on the first call only; a later call finds them in place and does not
    // add rovidszoveg a second time.
    if (!q_Szoveg->HasFields()) {
        q_Szoveg->AddAllFields();
        // The short text is cut to 100 characters to match the size given here. RovidSzoveg is
        // virtual, so each kind of window strips its own markup.
        q_Szoveg->AddCalcField(QStringLiteral("rovidszoveg"), DefaultFieldClass(ftString), 100);
        q_Szoveg->OnCalcFields = [this](TDataSet* ds) {
            ds->FieldByName(QStringLiteral("rovidszoveg"))
                ->SetAsString(RovidSzoveg(ds->FieldByName(QStringLiteral("szoveg"))->AsString()).left(100));
        };
    }
    q_Szoveg->Open();
    BindTemplateEditor();
}

void TSablonszovegForm::SetCsoportositas(bool Csoportos)
{
    Csoportositva = Csoportos;
    GridView->BeginUpdate();
    // Index 0 makes the label the first grouping level, -1 takes the grouping off. The update pair
    // around it makes the grid treat this as one change.
    gcCimke->SetGroupIndex(Csoportos ? 0 : -1);
    GridView->EndUpdate();
    if (!Csoportos)
        return;
    // Everything is collapsed first, then the loop opens the first group row it meets and stops,
    // so one group is left open.
    GridView->ViewData()->Collapse(true);
    for (int i = 0; i < GridView->ViewData()->RowCount(); ++i) {
        TcxCustomGridRecord r = GridView->ViewData()->Rows(i);
        if (r.IsGroup()) {
            r.Expand(false);
            break;
        }
    }
}

bool TSablonszovegForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == e_szures && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Clearing the box emits textChanged, which also removes the search text from the grid.
        // Returning true consumes the key, so Escape goes no further.
        e_szures->clear();
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, event);
}

void TSablonszovegForm::SetCimkeCombo()
{
    cimkek->ParamByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    DataSetFrissites(cimkek);
    QStringList labels;
    cimkek->First();
    while (!cimkek->Eof()) {
        labels << cimkek->FieldByName(QStringLiteral("cimke"))->AsString();
        cimkek->Next();
    }
    // The query has no order of its own, so the labels are sorted here.
    labels.sort();
    // Without the blocker, clearing and refilling the combo would fire currentTextChanged, and its
    // handler would write those texts into the current template's label.
    const QSignalBlocker b(CimkeCombo);
    CimkeCombo->clear();
    CimkeCombo->addItems(labels);
    // One label or none leaves the grid flat. Templates without a label count as well: "A" beside
    // a null label makes two rows of the distinct select, so the grid is grouped.
    SetCsoportositas(labels.size() > 1);
    cimkek->Close();
}

void TSablonszovegForm::UjSablonClick()
{
    // An unfinished edit is posted before the new record is begun.
    kxdstools::PostIfEditing(q_Szoveg);
    q_Szoveg->Append();
    // Without the key the new row would not match the where clause of SetSQL and would be absent
    // the next time the window opens.
    q_Szoveg->FieldByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    FocusTemplateEditor();
}

void TSablonszovegForm::TorlesClick()
{
    // The labels are refreshed only when the helper returns true.
    if (SorTorlesKerdessel(q_Szoveg))
        SetCimkeCombo();
}

void TSablonszovegForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    SetCimkeCombo();
}

void TSablonszovegForm::closeEvent(QCloseEvent* e)
{
    // Has to come before Close, while the data set is still open and an unfinished edit can be
    // dealt with.
    kxdstools::CheckBrowseModeIfActive(q_Szoveg);
    q_Szoveg->Close();
    TTervixDevExForm::closeEvent(e);
}
