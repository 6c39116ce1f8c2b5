/*
 * Lists the archived prints of a job bag and opens the chosen one, in the report preview or in a
 * PDF tab. NyomtatasiNaploMegtekintes fills the form's fields, then Prepare checks them and runs
 * the first query through Lekerdezes; the refresh button repeats it with the date boxes as they
 * then stand. Grid and query share one current record: selecting a row moves q, and Megnez reads
 * that record. FLastPDFFN names the temporary PDF on disk, which ClearPDF deletes before another
 * is opened, on closing and on destruction.
 */
#include "ui/frmnyomtatasinaplomegtekinto.h"

#include "framework/dmskin.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/datasetmodel.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/framepdfviewer.h"
#include "ui/wmfprintingtodb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Runs a handler; its error is shown as the program shows errors.
template <class F>
void Guarded(F&& f)
{
    // Button slots run their work through here, since Qt does not support exceptions that leave a
    // slot. EAbort ends the handler without a message; clauses are tried in order, so the general
    // one has to stay second.
    try {
        f();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TervixFormDevExUnit::TervixErrorMessage(ExceptionMessage(e));
    }
}

}  // namespace

Tfrm_NyomtatasiNaploMegtekinto::Tfrm_NyomtatasiNaploMegtekinto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_NyomtatasiNaploMegtekinto"));
    SetPosition(poScreenCenter);
    resize(919, 543);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* lc = new TLayoutControl(this);
    lc->setObjectName(QStringLiteral("dxLayoutControl1"));
    lc->SetLookAndFeel(dmSkin::GlobalSkinData()->AlapSkin);
    formLayout->addWidget(lc);

    g_alap = new QTabWidget;
    g_alap->setObjectName(QStringLiteral("g_alap"));
    lc->AddItem(g_alap);

    g_ker_felt = new QWidget;
    g_ker_felt->setObjectName(QStringLiteral("g_ker_felt"));
    auto* kerLayout = new QVBoxLayout(g_ker_felt);
    auto* feltetelek = new QGroupBox(QStringLiteral("Feltételek"));
    auto* grid = new QGridLayout(feltetelek);
    CheckBox1 = new QCheckBox(QStringLiteral("Időszak:"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = new QDateEdit;
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Vége:"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    DateTimePicker2 = new QDateEdit;
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setCalendarPopup(true);
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    auto* edit1Label = new QLabel(QStringLiteral("Táskaszám:"));
    grid->addWidget(new QLabel(QStringLiteral("Nyomtatva:")), 0, 0);
    grid->addWidget(CheckBox1, 0, 1);
    grid->addWidget(DateTimePicker1, 0, 2);
    grid->addWidget(CheckBox2, 0, 3);
    grid->addWidget(DateTimePicker2, 0, 4);
    grid->addWidget(edit1Label, 0, 5);
    grid->addWidget(Edit1, 0, 6);
    grid->setColumnStretch(7, 1);
    // Hidden but in use: Prepare puts the job bag number into Edit1 and Lekerdezes reads it from
    // there.
    edit1Label->setVisible(false);
    Edit1->setVisible(false);
    kerLayout->addWidget(feltetelek);

    q = CreateTervixQuery(this, QString());
    q->setObjectName(QStringLiteral("q"));
    ds = new TDataSource(this);
    ds->SetDataSet(q);
    FModel = new TDataSetModel(this);
    FModel->SetDataSource(ds);
    cxGrid1 = new QTableView;
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(FModel);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->setSortingEnabled(false);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    // Must follow setModel, which gives the view a new selection model; an earlier connection
    // would stay with the old one. Rows count from 0 and RecNo from 1, so row 4 is record 5. The
    // comparison skips a move to the record q is already on.
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && q->Active() && q->RecNo() != current.row() + 1)
                    q->SetRecNo(current.row() + 1);
            });
    connect(cxGrid1, &QTableView::doubleClicked, this, [this] { TervixPNGButton3Click(TervixPNGButton3); });
    kerLayout->addWidget(cxGrid1, 1);
    g_alap->addTab(g_ker_felt, QStringLiteral("Keresési feltételek"));

    g_pdf_nezet = new QWidget;
    g_pdf_nezet->setObjectName(QStringLiteral("g_pdf_nezet"));
    auto* pdfLayout = new QVBoxLayout(g_pdf_nezet);
    pdfLayout->setContentsMargins(0, 0, 0, 0);
    FPDFFrame = new TPDFViewerFrame(g_pdf_nezet);
    pdfLayout->addWidget(FPDFFrame);
    g_alap->addTab(g_pdf_nezet, QStringLiteral("PDF nézet"));
    // Stays hidden until Megnez has loaded a PDF. The page has to be added first, or indexOf would
    // not find it.
    g_alap->setTabVisible(g_alap->indexOf(g_pdf_nezet), false);

    auto* buttons = new QWidget;
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    TervixPNGButton2 = new TButton(QStringLiteral("Frissítés"));
    TervixPNGButton2->setObjectName(QStringLiteral("TervixPNGButton2"));
    TervixPNGButton3 = new TButton(QStringLiteral("Megnéz"));
    TervixPNGButton3->setObjectName(QStringLiteral("TervixPNGButton3"));
    TervixPNGButton1 = new TButton(QStringLiteral("Bezárás"));
    TervixPNGButton1->setObjectName(QStringLiteral("TervixPNGButton1"));
    buttonLayout->addWidget(TervixPNGButton2);
    buttonLayout->addWidget(TervixPNGButton3);
    buttonLayout->addStretch(1);
    buttonLayout->addWidget(TervixPNGButton1);
    lc->AddItem(buttons);
    connect(TervixPNGButton1, &QPushButton::clicked, this, [this] { TervixPNGButton1Click(TervixPNGButton1); });
    connect(TervixPNGButton2, &QPushButton::clicked, this, [this] { TervixPNGButton2Click(TervixPNGButton2); });
    connect(TervixPNGButton3, &QPushButton::clicked, this, [this] { TervixPNGButton3Click(TervixPNGButton3); });

    FWPT = new TTervixWMFPrintingTool(this);
    const QDate today = QDate::currentDate();
    // The range is the last month, but both check boxes start unticked, so neither date limits the
    // first query. addMonths stops at the month's last day: 31 March gives 28 or 29 February.
    DateTimePicker1->setDate(today.addMonths(-1));
    DateTimePicker2->setDate(today);
    g_alap->setCurrentWidget(g_ker_felt);
}

Tfrm_NyomtatasiNaploMegtekinto::~Tfrm_NyomtatasiNaploMegtekinto()
{
    // ClearPDF uses FPDFFrame, a child widget that the base class destructor deletes later.
    ClearPDF();
    BeforeDestruction();
}

void Tfrm_NyomtatasiNaploMegtekinto::Prepare()
{
    // Prints under the given report name are listed, and archived PDFs as well where the image
    // table exists. The names must be in place before Lekerdezes reads the archive through FWPT.
    FWPT->ReportNevek = {FReportNev};
    if (WMFPrintingToDB::NaploKepekTablaVan())
        FWPT->ReportNevek << WMFPrintingToDB::TaskakepPDFNev;
    // A throw here or in the first query comes before the window is shown; the caller's unique_ptr
    // then frees the form.
    if (FAdatTipus.compare(QStringLiteral("TASKA"), Qt::CaseInsensitive) != 0)
        throw Exception(QStringLiteral("Hibás adattípus!"));
    // A code of 0 or less leaves Edit1 empty, and Lekerdezes then sets Kapcsolodo_Kod to 0.
    if (FKonkretAdatKod > 0)
        Edit1->setText(TervixCommonTools::SzambolTaskaszam(FKonkretAdatKod));
    Lekerdezes();
}

void Tfrm_NyomtatasiNaploMegtekinto::Lekerdezes()
{
    const QString taskaszam = Edit1->text().trimmed();
    int kod = 0;
    if (!taskaszam.isEmpty()) {
        TTervixTaskaData* taska = TervixCommonTools::GetTaskaDataTaskaszammal(taskaszam);
        // An unknown number stops before FWPT and q are touched, so the list already shown stays.
        if (!taska || !taska->Letezik()) {
            TervixFormDevExUnit::TervixShowMessage(QStringLiteral("Hibás táskaszám!"));
            return;
        }
        kod = taska->daSzam();
    }
    FWPT->Kapcsolodo_Kod = kod;
    QString conditions;
    // A condition brings its parameter into the statement only when its box is ticked, and the
    // same test guards the ParamByName calls below; the two must agree. The cast drops the time of
    // day, so a print made at 14:30 on the closing day still passes the <= test.
    if (CheckBox1->isChecked())
        conditions += QStringLiteral(" and cast(modositva as date) >= :datum_tol");
    if (CheckBox2->isChecked())
        conditions += QStringLiteral(" and cast(modositva as date) <= :datum_ig");
    QString fields, joins;
    if (FAdatTipus.compare(QStringLiteral("TASKA"), Qt::CaseInsensitive) == 0) {
        fields = QStringLiteral(", taska.taskaszam adatmezo");
        // The left join keeps archive rows whose job bag is gone; their adatmezo is null.
        joins = QStringLiteral(" left join taska on (taska.szam = kapcsolodo_kod) ");
    }
    FWPT->NaploOlvasas(q, fields, 0, conditions, joins);
    if (CheckBox1->isChecked())
        q->ParamByName(QStringLiteral("datum_tol"))->SetValue(DateTimePicker1->date());
    if (CheckBox2->isChecked())
        q->ParamByName(QStringLiteral("datum_ig"))->SetValue(DateTimePicker2->date());
    q->Open();
    ShowColumns();
}

void Tfrm_NyomtatasiNaploMegtekinto::ShowColumns()
{
    struct TColumn {
        const char* name;
        const char* label;
    };
    static const TColumn columns[] = {{"usernev", "Felhasználó"}, {"modositva", "Módosítva"}};
    // Works on the fields of the opened query. With every field hidden first, only the columns
    // listed above can appear; a listed name the query lacks is skipped.
    for (TField* f : q->Fields())
        f->SetVisible(false);
    for (const TColumn& c : columns)
        if (TField* f = q->FindField(QString::fromLatin1(c.name))) {
            f->SetVisible(true);
            f->SetDisplayLabel(QString::fromUtf8(c.label));
        }
    // Kept, but not shown: the title.
    if (TField* f = q->FindField(QStringLiteral("report_cim")))
        f->SetDisplayLabel(QStringLiteral("Cím"));
    FModel->SetDataSource(ds);
    if (!q->IsEmpty())
        cxGrid1->selectRow(q->RecNo() - 1);
}

void Tfrm_NyomtatasiNaploMegtekinto::ClearPDF()
{
    // The viewer lets go of the file first, because some systems refuse to delete an open one.
    // Emptying the name makes a repeated call harmless, as when closing is followed by
    // destruction.
    FPDFFrame->Clear();
    if (!FLastPDFFN.isEmpty())
        QFile::remove(FLastPDFFN);
    FLastPDFFN.clear();
}

void Tfrm_NyomtatasiNaploMegtekinto::Megnez()
{
    ClearPDF();
    if (!q->Active() || q->IsEmpty())
        return;
    const QString nev = q->FieldByName(QStringLiteral("report_nev"))->AsString();
    // The report name picks the viewer: this exact, case-sensitive match goes to the preview of
    // FWPT, any other row is taken as a PDF and fetched by its kod.
    if (nev == QStringLiteral("RTASKA2")) {
        FWPT->Megtekintes(q);
        return;
    }
    if (!WMFPrintingToDB::NaploKepekTablaVan())
        throw Exception(QStringLiteral("Ismeretlen nyomtatás napló rekordtípus (") + nev + QStringLiteral(")!"));
    // The file name is stored before the load, so if LoadFromFile throws, the next ClearPDF still
    // deletes the file.
    WMFPrintingToDB::TaskakepPDFFajlba(q->FieldByName(QStringLiteral("kod"))->AsInteger(), FLastPDFFN);
    FPDFFrame->LoadFromFile(FLastPDFFN);
    g_alap->setTabVisible(g_alap->indexOf(g_pdf_nezet), true);
    g_alap->setCurrentWidget(g_pdf_nezet);
}

void Tfrm_NyomtatasiNaploMegtekinto::TervixPNGButton1Click(QObject*)
{
    Close();
}

void Tfrm_NyomtatasiNaploMegtekinto::TervixPNGButton2Click(QObject*)
{
    Guarded([this] { Lekerdezes(); });
}

void Tfrm_NyomtatasiNaploMegtekinto::TervixPNGButton3Click(QObject*)
{
    Guarded([this] { Megnez(); });
}

void Tfrm_NyomtatasiNaploMegtekinto::DoClose(TCloseAction& Action)
{
    TTervixDevExForm::DoClose(Action);
    // Removes the file at closing time; the form object itself lives on until
    // NyomtatasiNaploMegtekintes returns.
    ClearPDF();
}

namespace frmNyomtatasiNaploMegtekinto {

void NyomtatasiNaploMegtekintes(const QString& Caption, const QString& ReportNev, const QString& AdatTipus,
                                int RekordSzam)
{
    std::unique_ptr<Tfrm_NyomtatasiNaploMegtekinto, TFormDeleter> form(
        CreateForm<Tfrm_NyomtatasiNaploMegtekinto>(nullptr));
    // Prepare and its query read these fields, so they are set first; ShowModal comes last, with
    // the list already filled.
    form->FReportNev = ReportNev;
    form->FAdatTipus = AdatTipus;
    form->FKonkretAdatKod = RekordSzam;
    form->SetCaption(Caption);
    form->Prepare();
    form->ShowModal();
}

}  // namespace frmNyomtatasiNaploMegtekinto
