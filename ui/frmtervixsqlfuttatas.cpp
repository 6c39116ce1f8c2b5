#include "ui/frmtervixsqlfuttatas.h"

#include "framework/tervixnaplo.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"
#include "ui/tervixsqlfuttato.h"

#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool IsWholeNumberType(TFieldType t)
{
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftLargeint: case ftLongWord: case ftShortint:
        return true;
    default:
        return false;
    }
}

bool IsFloatType(TFieldType t)
{
    switch (t) {
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftExtended: case ftSingle:
        return true;
    default:
        return false;
    }
}

QString OwnFormat(const TField* f)
{
    const auto* n = qobject_cast<const TNumericField*>(f);
    return n ? n->DisplayFormat() : QString();
}

// The display format of a floating field: its own, else ",0" for amounts
// in forints, else ",0.0###".
QString FloatFormat(const TField* f)
{
    const QString own = OwnFormat(f);
    if (!own.isEmpty())
        return own;
    return f->FieldName().contains(QStringLiteral("huf"), Qt::CaseInsensitive) ? QStringLiteral(",0")
                                                                             : QStringLiteral(",0.0###");
}

}  // namespace

TTervixSQLFuttatasForm::TTervixSQLFuttatasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("TervixSQLFuttatasForm"));
    SetCaption(QStringLiteral("Lekérdezés"));
    resize(846, 450);
    SQLSource = new TDataSource(this);
    auto* root = new QVBoxLayout(this);
    lcFejlec = new QWidget(this);
    auto* head = new QHBoxLayout(lcFejlec);
    head->addWidget(new QLabel(QStringLiteral("Időszak:"), lcFejlec));
    Dtol = new QDateEdit(QDate::currentDate().addDays(-30), lcFejlec);
    head->addWidget(Dtol);
    head->addWidget(new QLabel(QStringLiteral("-"), lcFejlec));
    DIg = new QDateEdit(QDate::currentDate(), lcFejlec);
    head->addWidget(DIg);
    btnStart = new QPushButton(QStringLiteral("START"), lcFejlec);
    head->addWidget(btnStart);
    connect(btnStart, &QPushButton::clicked, this, &TTervixSQLFuttatasForm::btnStartClick);
    root->addWidget(lcFejlec);
    ElemzoGrid1 = new TElemzoGrid(this);
    root->addWidget(ElemzoGrid1);
    cxGrid1 = new TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The columns follow the statement's fields.
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), SQLSource, {},
                                {.ColumnAutoWidth = true, .ReadOnly = true, .CellSelect = false});
    root->addWidget(cxGrid1, 1);
    auto* bottom = new QHBoxLayout;
    InfoGomb1 = new QToolButton(this);
    InfoGomb1->setText(QStringLiteral("Info"));
    InfoGomb1->setVisible(false);
    InfoGomb2 = new QToolButton(this);
    InfoGomb2->setText(QStringLiteral("Részletek"));
    InfoGomb2->setVisible(false);
    labInfo = new QLabel(this);
    labInfo->setAlignment(Qt::AlignCenter);
    bBezar = new TButton(QStringLiteral("Bezárás"), this);
    bBezar->setObjectName(QStringLiteral("bBezar"));
    bBezar->SetModalResult(mrCancel);
    bBezar->SetCancel(true);
    bRendben = new TButton(QStringLiteral("Rendben"), this);
    bRendben->setObjectName(QStringLiteral("bRendben"));
    bRendben->SetModalResult(mrOk);
    bRendben->SetDefault(true);
    bRendben->setVisible(false);
    bMegsem = new TButton(QStringLiteral("Mégsem"), this);
    bMegsem->setObjectName(QStringLiteral("bMegsem"));
    bMegsem->SetModalResult(mrCancel);
    bMegsem->SetCancel(true);
    bMegsem->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{InfoGomb1, InfoGomb2})
        bottom->addWidget(w);
    bottom->addWidget(labInfo, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{bRendben, bMegsem, bBezar})
        bottom->addWidget(w);
    root->addLayout(bottom);
    labComment = new QLabel(this);
    labComment->setAlignment(Qt::AlignCenter);
    labComment->setWordWrap(true);
    labComment->setStyleSheet(QStringLiteral("background-color: #FFF8DC;"));
    labComment->setVisible(false);
    root->addWidget(labComment);
    pmActions = new QMenu(this);
}

TTervixSQLFuttatasForm::~TTervixSQLFuttatasForm() = default;

void TTervixSQLFuttatasForm::UpdateCounter()
{
    try {
        QString text = QStringLiteral("%1 bejegyzés").arg(TableView1->DataController()->FilteredRecordCount());
        if (MultiSelect)
            text += QStringLiteral(", %1 kijelölt").arg(TableView1->Controller()->SelectedRecordCount());
        labInfo->setText(text);
    } catch (...) {
        labInfo->clear();
    }
}

void TTervixSQLFuttatasForm::btnStartClick()
{
    if (FFuttatoParams) {
        if (FFuttatoParams->SQLFrissites) {
            FFuttatoParams->SQLFrissites(FFuttatoParams);
        } else {
            FFuttatoParams->Close();
            if (FFuttatoParams->Dtolkell)
                FFuttatoParams->ParamByName(QStringLiteral("dtol"))->SetValue(Dtol->date());
            if (FFuttatoParams->Digkell)
                FFuttatoParams->ParamByName(QStringLiteral("dig"))->SetValue(DIg->date());
            TervixUtils::DataSetFrissites(FFuttatoParams);
        }
    }
    UpdateCounter();
}

namespace frmTervixSQLFuttatas {

void AdatforrasEllenorzes(const QString& aNev, QObject* aObject, const QStringList& aMezok)
{
    TervixNaplo::Naploz(aNev);
    auto* ds = qobject_cast<TDataSet*>(aObject);
    if (!ds)
        throw Exception(aNev + QStringLiteral(": Hibás függvény hívás!"));
    for (const QString& m : aMezok)
        if (!ds->FindField(m))
            throw Exception(aNev + QStringLiteral(": Hiányos adatforrás (") + m + QStringLiteral(")"));
}

void AkcioHozzaadas(TAkciok& aActions, const QString& aCaption, const TNotifyEvent& aHandler)
{
    aActions << TAkcio{aCaption, aHandler};
}

int AdathalmazMutatasa(const QString& aGridNev, const QString& aCim, TDataSet* aDataSet, QObject* aOwner,
                       int aClientWidth, int aClientHeight, bool aOkCancel, const QString& aInfo1Caption,
                       const QString& aInfo2Caption, const TNotifyEvent& aInfo1Click, const TNotifyEvent& aInfo2Click,
                       const QStringList& aSumFields, const QStringList& aGroupFields,
                       const TGetContentStyleEvent& aContentStyle, const TAkciok& aActions, bool aMultiSelect,
                       const QString& aComment, const TNotifyEvent& aInit)
{
    auto form = std::make_unique<TTervixSQLFuttatasForm>(aOwner);
    TTervixSQLFuttatasForm* f = form.get();
    if (aOwner)
        f->SetPosition(poOwnerFormCenter);
    if (aClientWidth > 0)
        f->SetClientWidth(aClientWidth);
    if (aClientHeight > 0)
        f->SetClientHeight(aClientHeight);
    f->SQLSource->SetDataSet(aDataSet);
    f->SetCaption(aCim);
    f->ElemzoGrid1->SetGridNev(aGridNev);
    f->ElemzoGrid1->FilterRowButton(true);
    f->ElemzoGrid1->dxComponentPrinterLink1.Title = aCim;
    aDataSet->setProperty("TervixSQLFuttatasForm", QVariant::fromValue(static_cast<QObject*>(f)));
    f->lcFejlec->setVisible(false);
    f->ElemzoGrid1->InitFrame(f->cxGrid1, f, false);

    TTervixSQLFuttato* futtato = f->FFuttatoParams;
    if (!aActions.isEmpty()) {
        f->aActions = aActions;
        for (int i = 0; i < aActions.size(); ++i) {
            QAction* item = f->pmActions->addAction(aActions[i].Caption);
            item->setData(i);
            // A "-" caption is a separator between groups of actions.
            item->setSeparator(aActions[i].Caption == QLatin1String("-"));
            const TNotifyEvent execute = aActions[i].OnExecute;
            QObject::connect(item, &QAction::triggered, f, [execute, aDataSet] {
                if (execute)
                    execute(aDataSet);
            });
        }
        f->InfoGomb1->setMenu(f->pmActions);
        f->InfoGomb1->setPopupMode(QToolButton::InstantPopup);
    } else {
        f->button1Click = aInfo1Click;
        QObject::connect(f->InfoGomb1, &QToolButton::clicked, f, [f, aDataSet, futtato] {
            if (f->button1Click)
                f->button1Click(aDataSet);
            else if (futtato && futtato->Infogomb1Click)
                futtato->Infogomb1Click(futtato);
        });
    }
    f->button2Click = aInfo2Click;
    QObject::connect(f->InfoGomb2, &QToolButton::clicked, f, [f, aDataSet, futtato] {
        if (f->button2Click)
            f->button2Click(aDataSet);
        else if (futtato && futtato->Infogomb2Click)
            futtato->Infogomb2Click(futtato);
    });
    f->InfoGomb1->setText(aInfo1Caption);
    f->InfoGomb2->setText(aInfo2Caption);
    f->InfoGomb1->setVisible(bool(aInfo1Click) || !aActions.isEmpty());
    f->InfoGomb2->setVisible(bool(aInfo2Click));
    const QString comment = aComment.trimmed();
    f->labComment->setText(comment);
    f->labComment->setVisible(!comment.isEmpty());

    TcxGridDBTableView* view = f->TableView1;
    kxdevextools::RecreateGridColumns(view);
    auto setupColumns = [&] {
        for (int i = 0; i < view->ColumnCount(); ++i) {
            TcxGridDBColumn* c = view->Columns(i);
            const TField* fld = c->Field();
            if (!fld)
                continue;
            const TFieldType t = fld->DataType();
            if (IsWholeNumberType(t)) {
                c->Properties.Kind = epkCalc;
                c->Properties.DisplayFormat = OwnFormat(fld).isEmpty() ? QStringLiteral(",0") : OwnFormat(fld);
            } else if (t == ftBoolean) {
                c->Properties.Kind = epkCheckBox;
            } else if (IsFloatType(t)) {
                c->Properties.Kind = epkCalc;
                c->Properties.DisplayFormat = FloatFormat(fld);
            } else if (t == ftDate) {
                c->Properties.Kind = epkDate;
            } else if (t == ftTime) {
                c->Properties.Kind = epkTime;
            } else if (t == ftDateTime || t == ftTimeStamp) {
                c->Properties.Kind = epkDateTime;
            }
        }
    };
    setupColumns();
    if (aOkCancel) {
        f->bRendben->setVisible(true);
        f->bMegsem->setVisible(true);
        f->bBezar->setVisible(false);
        view->OnCellDblClick = [f](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                   Qt::KeyboardModifiers, bool&) { f->SetModalResult(mrOk); };
    }
    auto& summary = view->DataController()->Summary();
    if (!aSumFields.isEmpty()) {
        summary.FooterSummaryItems().Clear();
        summary.DefaultGroupSummaryItems().Clear();
        kxdevextools::RecreateGridColumns(view);
        setupColumns();
        for (const QString& name : aSumFields) {
            TcxGridDBColumn* c = kxdevextools::FindGridColumnByFieldName(name, view);
            const TField* fld = c ? c->Field() : nullptr;
            if (!fld)
                continue;
            QString format;
            if (IsWholeNumberType(fld->DataType()))
                format = QStringLiteral(",0");
            else if (IsFloatType(fld->DataType()))
                format = FloatFormat(fld);
            else
                continue;
            summary.FooterSummaryItems().Add(fld->FieldName(), skSum, format);
            summary.DefaultGroupSummaryItems().Add(fld->FieldName(), skSum, format);
            c->SetGroupIndex(-1);
        }
        view->OptionsView().SetFooter(true);
    }
    for (int i = 0; i < view->ColumnCount(); ++i) {
        const TField* fld = view->Columns(i)->Field();
        view->Columns(i)->SetVisible(fld && fld->Visible());
        view->Columns(i)->SetVisibleForCustomization(fld && fld->Visible());
    }
    int grouped = 0;
    for (const QString& name : aGroupFields)
        for (int i = 0; i < view->ColumnCount(); ++i)
            if (view->Columns(i)->DataBinding.FieldName == name) {
                view->Columns(i)->SetGroupIndex(grouped++);
                view->Columns(i)->SetVisible(false);
            }
    if (grouped > 0) {
        if (!f->ElemzoGrid1->GroupByBtn->isChecked())
            f->ElemzoGrid1->GroupByBtnClick();
        view->OptionsView().SetGroupByBox(true);
    }
    if (aContentStyle)
        view->OnGetContentStyle = aContentStyle;
    const int afterOpen = aDataSet->AfterOpen.AddListener([f](TDataSet*) { f->ElemzoGrid1->LoadDisplayLabels(); });
    view->ApplyBestFit();
    f->ElemzoGrid1->SaveDisplayLabels();
    f->ElemzoGrid1->btnLoadLayoutClick();
    if (!aActions.isEmpty() && aMultiSelect) {
        view->OptionsSelection.MultiSelect = true;
        view->OptionsSelection.CellSelect = false;
        f->MultiSelect = true;
    }
    auto selection = view->OnSelectionChanged;
    view->OnSelectionChanged = [f, selection](TcxGridDBTableView* v) {
        if (selection)
            selection(v);
        f->UpdateCounter();
    };
    auto filter = view->DataController()->Filter().OnChanged;
    view->DataController()->Filter().OnChanged = [f, filter] {
        if (filter)
            filter();
        f->UpdateCounter();
    };
    f->UpdateCounter();
    const TRestoreGuard detach([&] {
        aDataSet->AfterOpen.RemoveListener(afterOpen);
        aDataSet->setProperty("TervixSQLFuttatasForm", QVariant());
        view->DataController()->SetDataSource(nullptr);
    });
    if (aInit)
        aInit(f);
    return f->ShowModal();
}

}  // namespace frmTervixSQLFuttatas
