#include "communication/mail/tervixemail.h"

#include "communication/mail/mailhibakezeles.h"
#include "communication/mail/emailcimkereso.h"
#include "communication/mail/frmtervixsmtpmailsettings.h"
#include "communication/mail/universaltervixsmtp.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixstringlistcomp.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "base/kxsystools.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "ui/framenagyhtmleditor.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/tervix_univerzalis_draganddrop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

using MailHibakezeles::Guarded;

using TervixNaplo::Naploz;

const QStringList Tipusok{QStringLiteral("TO"), QStringLiteral("CC"), QStringLiteral("BCC")};

QString Azonosito(const QObject* Form)
{
    return QStringLiteral("%1(0x%2)")
        .arg(Form->objectName())
        .arg(quintptr(Form), 0, 16);
}

QString IgenNem(bool B)
{
    return kxsystools::BoolToYesNo(B);
}

QString AllapotSor(const QString& Elotag, bool Smtp, bool Sajat, bool Pdf)
{
    return Elotag + QStringLiteral(" SMTP: ") + IgenNem(Smtp) + QStringLiteral(" | Saját: ") + IgenNem(Sajat)
           + QStringLiteral(" | PDF: ") + IgenNem(Pdf);
}

// The address query of the partner's contacts, the partner and its invoicing address.
const QStringList CimzettListaSQL{
    QStringLiteral("select * from ("),
    QStringLiteral(" select 1 as sor, nev, email, beosztas from nev"),
    QStringLiteral("  where partner = :partnerkod and coalesce(email, '') <> ''"),
    QStringLiteral(" union all"),
    QStringLiteral(" select 2, company, email, cast('Központ' as varchar(100)) from partner where code = :partnerkod"),
    QStringLiteral(" union all"),
    QStringLiteral(" select 3, company, szamlaemail, cast('Pénzügy' as varchar(100)) from partner"),
    QStringLiteral("  where code = :partnerkod"),
    QStringLiteral(") cimek order by sor"),
};

bool IsNyomda1Csoport()
{
    return TervixCommonTools::IsNyomdaIn({1, 111, 1111});
}

std::array<QPointer<TTervixEmailForm>, 4> g_pool;

}  // namespace

// ---------------------------------------------------------------------------- the window

TTervixEmailForm::TTervixEmailForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Naploz(QStringLiteral("Dialógus létrehozás eljárás kezdete."));
    setObjectName(QStringLiteral("TervixEmailForm"));
    SetCaption(QStringLiteral("E-mail küldés"));
    SetPosition(poScreenCenter);
    resize(1000, 720);

    mdCimzettek = new TClientDataSet(this);
    mdCimzettek->setObjectName(QStringLiteral("mdCimzettek"));
    mdCimzettek->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 255);
    mdCimzettek->FieldDefs().Add(QStringLiteral("to"), ftWideString, 5);
    mdCimzettek->CreateDataSet();
    mdCimzettek->OnNewRecord = [](TDataSet* ds) { ds->FieldByName(QStringLiteral("to"))->SetAsString("TO"); };
    mdCimzettek->FieldByName(QStringLiteral("to"))->OnGetText = [](TField* f, QString& text, bool) {
        static const QStringList nevek{QStringLiteral("Címzett"), QStringLiteral("Másolat"),
                                       QStringLiteral("Titkos másolat")};
        const int i = Tipusok.indexOf(f->AsString());
        text = i >= 0 ? nevek[i] : f->AsString();
    };
    mdCimzettek->FieldByName(QStringLiteral("to"))->SetDisplayLabel(QStringLiteral("Típus"));
    mdCimzettek->FieldByName(QStringLiteral("nev"))->SetDisplayLabel(QStringLiteral("Címzett"));
    mdCsatolmany = new TClientDataSet(this);
    mdCsatolmany->setObjectName(QStringLiteral("mdCsatolmany"));
    mdCsatolmany->FieldDefs().Add(QStringLiteral("url"), ftWideString, 500);
    mdCsatolmany->CreateDataSet();
    mdCsatolmany->FieldByName(QStringLiteral("url"))->SetDisplayLabel(QStringLiteral("Csatolmány"));
    dsCimzettek = new TDataSource(this);
    dsCimzettek->SetDataSet(mdCimzettek);
    dsCsatolmany = new TDataSource(this);
    dsCsatolmany->SetDataSet(mdCsatolmany);
    mdCimzettek->AfterScroll = [this](TDataSet*) { CimzettSzerkesztoFrissites(); };
    mdCsatolmany->AfterScroll = [this](TDataSet*) { CsatolmanySzerkesztoFrissites(); };

    PGSQL = new TTervixStringListComponent(this);
    PGSQL->setObjectName(QStringLiteral("PGSQL"));
    PGSQL->SetStrings(CimzettListaSQL);
    CimzettLista = CreateTervixQuery(this, QString());
    CimzettLista->setObjectName(QStringLiteral("CimzettLista"));

    auto* root = new QVBoxLayout(this);
    dxLayoutControl1 = new QWidget(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(dxLayoutControl1);
    auto* main = new QVBoxLayout(dxLayoutControl1);

    Naploz(QStringLiteral("Képek."));
    // Recipients: the grid and the editors of its focused row.
    auto* top = new QHBoxLayout;
    auto* cimzettBox = new QVBoxLayout;
    gridCimzettek = new TcxGrid(dxLayoutControl1);
    gridCimzettek->setObjectName(QStringLiteral("gridCimzettek"));
    const TGridColumns tvCimzettekOszlopok = {{"to"},
         {"nev"}};
    tvCimzettek = CreateGridView(gridCimzettek, QStringLiteral("tvCimzettek"), dsCimzettek, tvCimzettekOszlopok,
        {.ColumnAutoWidth = true, .Editing = false, .CellSelect = false});
    tvCimzettek->Columns(0)->SetName(QStringLiteral("gcTipus"));
    tvCimzettek->Columns(0)->SetWidth(110);
    tvCimzettek->Columns(1)->SetName(QStringLiteral("gcCimzettOszlop"));
    tvCimzettek->SetColumnsCustomized(true);
    cimzettBox->addWidget(gridCimzettek, 1);
    auto* entry = new QHBoxLayout;
    gcTo = new QComboBox(dxLayoutControl1);
    gcTo->setObjectName(QStringLiteral("gcTo"));
    gcTo->addItems({QStringLiteral("Címzett"), QStringLiteral("Másolat"), QStringLiteral("Titkos másolat")});
    gcCimzett = new QComboBox(dxLayoutControl1);
    gcCimzett->setObjectName(QStringLiteral("gcCimzett"));
    gcCimzett->setEditable(true);
    gcCimzett->setMaxVisibleItems(12);
    gcCimzett->setInsertPolicy(QComboBox::NoInsert);
    gcCimzett->setToolTip(QStringLiteral("Keresés: Ctrl + Enter"));
    entry->addWidget(gcTo);
    entry->addWidget(gcCimzett, 1);
    Naploz(QStringLiteral("Gombook."));
    const char* const cimzettGombok[] = {"Keresés (CTRL+Enter)", "Partnertörzs", "Kapcsolattartó", "Törlés", "Új"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(dxLayoutControl1);
        b->setText(QString::fromUtf8(cimzettGombok[i]));
        b->setToolTip(b->text());
        b->setObjectName(QStringLiteral("gcCimzettButton%1").arg(i + 1));
        connect(b, &QToolButton::clicked, this, [this, i] { Guarded([this, i] { gcCimzettButtonClick(i + 1); }); });
        gcCimzettButtons << b;
        entry->addWidget(b);
    }
    gcCimzettButtons[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    cimzettBox->addLayout(entry);
    auto* cimzettGombSor = new QHBoxLayout;
    b_add = new TButton(QStringLiteral("+"), dxLayoutControl1);
    b_add->setObjectName(QStringLiteral("b_add"));
    cxButton3 = new TButton(QStringLiteral("-"), dxLayoutControl1);
    cxButton3->setObjectName(QStringLiteral("cxButton3"));
    cimzettGombSor->addWidget(b_add);
    cimzettGombSor->addWidget(cxButton3);
    cimzettGombSor->addStretch(1);
    cimzettBox->addLayout(cimzettGombSor);
    top->addLayout(cimzettBox, 2);

    // Attachments.
    auto* csatBox = new QVBoxLayout;
    gridCsatolmany = new TcxGrid(dxLayoutControl1);
    gridCsatolmany->setObjectName(QStringLiteral("gridCsatolmany"));
    tvCsatolmany = CreateGridView(gridCsatolmany, QStringLiteral("tvCsatolmany"), dsCsatolmany, {{"url"}},
                                  {.ColumnAutoWidth = true, .Editing = false, .CellSelect = false});
    tvCsatolmany->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&,
                                          Qt::MouseButton, Qt::KeyboardModifiers, bool& handled) {
        handled = true;
        gcFileUrlButtonClick(1);
    };
    csatBox->addWidget(gridCsatolmany, 1);
    auto* pathRow = new QHBoxLayout;
    gcFileUrl = new QLineEdit(dxLayoutControl1);
    gcFileUrl->setObjectName(QStringLiteral("gcFileUrl"));
    pathRow->addWidget(gcFileUrl, 1);
    const char* const fajlGombok[] = {"...", "Megnyitás", "Törlés", "Új"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(dxLayoutControl1);
        b->setText(QString::fromUtf8(fajlGombok[i]));
        b->setObjectName(QStringLiteral("gcFileUrlButton%1").arg(i));
        connect(b, &QToolButton::clicked, this, [this, i] { Guarded([this, i] { gcFileUrlButtonClick(i); }); });
        gcFileUrlButtons << b;
        pathRow->addWidget(b);
    }
    csatBox->addLayout(pathRow);
    top->addLayout(csatBox, 1);
    main->addLayout(top);

    Naploz(QStringLiteral("Egyéb."));
    auto* targySor = new QHBoxLayout;
    targySor->addWidget(new QLabel(QStringLiteral("Tárgy:"), dxLayoutControl1));
    teTargy = new QLineEdit(dxLayoutControl1);
    teTargy->setObjectName(QStringLiteral("teTargy"));
    targySor->addWidget(teTargy, 1);
    main->addLayout(targySor);
    EditorFrame = new TNagyHTMLEditorFrame(dxLayoutControl1);
    EditorFrame->setObjectName(QStringLiteral("EditorFrame"));
    EditorFrame->acNew->setVisible(false);
    EditorFrame->acOpen->setVisible(false);
    EditorFrame->acSave->setVisible(false);
    main->addWidget(EditorFrame, 1);

    auto* bottom = new QHBoxLayout;
    rbMAPI = new QRadioButton(QStringLiteral("Külső levelező program használata"), dxLayoutControl1);
    rbMAPI->setObjectName(QStringLiteral("rbMAPI"));
    rbSMTP = new QRadioButton(QStringLiteral("Azonnali e-mail küldés"), dxLayoutControl1);
    rbSMTP->setObjectName(QStringLiteral("rbSMTP"));
    rbSMTP->setChecked(true);
    cbNekemis = new QCheckBox(QStringLiteral("Titkos másolat magamnak"), dxLayoutControl1);
    cbNekemis->setObjectName(QStringLiteral("cbNekemis"));
    cbNekemis->setChecked(true);
    cbPDFkentis = new QCheckBox(QStringLiteral("Levél csatolása PDFként is"), dxLayoutControl1);
    cbPDFkentis->setObjectName(QStringLiteral("cbPDFkentis"));
    btnKuldes = new TButton(QStringLiteral("Küldés"), dxLayoutControl1);
    btnKuldes->setObjectName(QStringLiteral("btnKuldes"));
    btnMegsem = new TButton(QStringLiteral("Mégsem"), dxLayoutControl1);
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnMegsem->SetModalResult(mrCancel);
    for (QWidget* w : std::initializer_list<QWidget*>{rbMAPI, rbSMTP, cbNekemis, cbPDFkentis})
        bottom->addWidget(w);
    bottom->addStretch(1);
    bottom->addWidget(btnKuldes);
    bottom->addWidget(btnMegsem);
    main->addLayout(bottom);

    connect(btnKuldes, &QPushButton::clicked, this, [this] { btnKuldesClick(); });
    connect(b_add, &QPushButton::clicked, this, [this] { Guarded([this] { b_addClick(); }); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { Guarded([this] { cxButton3Click(); }); });
    connect(gcCimzett, &QComboBox::editTextChanged, this, [this] { CimzettBeiras(); });
    connect(gcTo, &QComboBox::currentIndexChanged, this, [this] { CimzettBeiras(); });
    connect(gcFileUrl, &QLineEdit::textEdited, this, [this] { CsatolmanyBeiras(); });

    CimzettLista->SQL()->SetText(PGSQL->Strings().join(u'\n'));
    Naploz(QStringLiteral("Dialógus létrehozás eljárás vége."));
}

TTervixEmailForm::~TTervixEmailForm()
{
    BeforeDestruction();
    Naploz(QStringLiteral("Tervix email form megsemmisítés esemény: ") + Azonosito(this));
}

QString TTervixEmailForm::TempMappa()
{
    if (!FTempDir || !FTempDir->isValid())
        FTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tervixemail-XXXXXX"));
    if (!FTempDir->isValid())
        throw Exception(QStringLiteral("Az ideiglenes mappa nem hozható létre: ") + FTempDir->errorString());
    return FTempDir->path();
}

// ---- the editors of the focused rows

void TTervixEmailForm::CimzettSzerkesztoFrissites()
{
    if (FSzerkesztoToltes)
        return;
    FSzerkesztoToltes = true;
    const bool row = !mdCimzettek->IsEmpty() || mdCimzettek->State() == dsInsert;
    gcCimzett->setEditText(row ? mdCimzettek->FieldByName(QStringLiteral("nev"))->AsString() : QString());
    gcTo->setCurrentIndex(
        row ? std::max(0, int(Tipusok.indexOf(mdCimzettek->FieldByName(QStringLiteral("to"))->AsString()))) : 0);
    FSzerkesztoToltes = false;
}

void TTervixEmailForm::CsatolmanySzerkesztoFrissites()
{
    if (FSzerkesztoToltes)
        return;
    FSzerkesztoToltes = true;
    const bool row = !mdCsatolmany->IsEmpty() || mdCsatolmany->State() == dsInsert;
    gcFileUrl->setText(row ? mdCsatolmany->FieldByName(QStringLiteral("url"))->AsString() : QString());
    FSzerkesztoToltes = false;
}

// The focused row of DataSet takes Values (field, text); a row is made
// when there is none.
static void SorBeiras(TDataSet* DataSet, const QList<QPair<QString, QString>>& Values)
{
    if (DataSet->State() == dsBrowse) {
        if (DataSet->IsEmpty())
            DataSet->Append();
        else
            DataSet->Edit();
    }
    for (const auto& v : Values)
        DataSet->FieldByName(v.first)->SetAsString(v.second);
}

// Drops the focused row: a new one is cancelled, a stored one deleted.
static void SorTorles(TDataSet* DataSet)
{
    if (DataSet->State() == dsInsert) {
        DataSet->Cancel();
    } else if (!DataSet->IsEmpty()) {
        DataSet->Cancel();
        DataSet->Delete();
    }
}

void TTervixEmailForm::CimzettBeiras()
{
    if (FSzerkesztoToltes)
        return;
    FSzerkesztoToltes = true;
    SorBeiras(mdCimzettek, {{QStringLiteral("nev"), gcCimzett->currentText()},
                            {QStringLiteral("to"), Tipusok.value(gcTo->currentIndex(), QStringLiteral("TO"))}});
    FSzerkesztoToltes = false;
}

void TTervixEmailForm::CsatolmanyBeiras()
{
    if (FSzerkesztoToltes)
        return;
    FSzerkesztoToltes = true;
    SorBeiras(mdCsatolmany, {{QStringLiteral("url"), gcFileUrl->text()}});
    FSzerkesztoToltes = false;
}

// ---- filling

void TTervixEmailForm::SetCimzettLista()
{
    Naploz(QStringLiteral("SetCimzettLista"));
    gcCimzett->blockSignals(true);
    gcCimzett->clear();
    if (FPartnerKod > 0) {
        CimzettLista->Close();
        CimzettLista->ParamByName(QStringLiteral("partnerkod"))->SetValue(FPartnerKod);
        CimzettLista->Open();
        QStringList items;
        for (CimzettLista->First(); !CimzettLista->Eof(); CimzettLista->Next()) {
            const QString email = CimzettLista->FieldByName(QStringLiteral("email"))->AsString();
            if (!email.trimmed().isEmpty())
                items << TervixUtils::EmailCimFormazas(CimzettLista->FieldByName(QStringLiteral("nev"))->AsString(),
                                                       email, QString());
        }
        CimzettLista->Close();
        items.sort(Qt::CaseInsensitive);
        gcCimzett->addItems(items);
    }
    gcCimzett->blockSignals(false);
}

void TTervixEmailForm::InitForm(const QString& aHTML, const QString& aTipus, int aKod, int aPartnerKod,
                                bool aAddRobot, const QString& aTargy, const QString& aCimzettek,
                                const QString& aCsatolmany)
{
    Naploz(QStringLiteral(" Emailform init!"));
    FHTML = aHTML;
    FTipus = aTipus;
    FKod = aKod;
    FPartnerKod = aPartnerKod;
    FAddRobot = aAddRobot;
    teTargy->setText(aTargy);

    FSzerkesztoToltes = true;
    mdCimzettek->Cancel();
    mdCsatolmany->Cancel();
    mdCimzettek->EmptyDataSet();
    mdCsatolmany->EmptyDataSet();
    FSzerkesztoToltes = false;
    SetCimzettLista();

    Naploz(QStringLiteral(" SortByRecipType!"));
    QStringList lists[3];
    UniversalTervixSMTP::SortByRecipType(aCimzettek, false, lists[0], lists[1], lists[2], QStringLiteral(" "), true,
                                      true);
    const char* const naplo[] = {" AddCimzettek TO!", " AddCimzettek CC!", " AddCimzettek BCC!"};
    FSzerkesztoToltes = true;
    for (int k = 0; k < 3; ++k) {
        Naploz(QString::fromLatin1(naplo[k]));
        for (const QString& c : lists[k]) {
            mdCimzettek->Append();
            mdCimzettek->FieldByName(QStringLiteral("nev"))->SetAsString(c);
            mdCimzettek->FieldByName(QStringLiteral("to"))->SetAsString(Tipusok[k]);
            mdCimzettek->Post();
        }
    }
    if (mdCimzettek->IsEmpty())
        mdCimzettek->Append();

    Naploz(QStringLiteral(" Csatolmányok"));
    for (const QString& line : QString(aCsatolmany).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   .replace(u'\r', u'\n')
                                   .split(u'\n')) {
        if (line.trimmed().isEmpty())
            continue;
        mdCsatolmany->Append();
        mdCsatolmany->FieldByName(QStringLiteral("url"))->SetAsString(line);
        mdCsatolmany->Post();
    }
    if (!mdCsatolmany->IsEmpty())
        mdCsatolmany->First();
    FSzerkesztoToltes = false;
    CimzettSzerkesztoFrissites();
    CsatolmanySzerkesztoFrissites();
}

void TTervixEmailForm::DoShow()
{
    Naploz(QStringLiteral("Dialógus megmutatás kezdete."));
    Naploz(QStringLiteral("HTML betöltése a frame-be."));
    EditorFrame->LoadHTMLs(FHTML, QString());
    Naploz(QStringLiteral("DragDrop."));
    LegyenDragAndDrop(gridCsatolmany, true);
    Naploz(QStringLiteral("Beállítások."));
    BeallitasBetoltes();
    TTervixDevExForm::DoShow();
    Naploz(QStringLiteral("Dialógus megmutatás vége."));
}

void TTervixEmailForm::DoClose(TCloseAction& Action)
{
    TTervixDevExForm::DoClose(Action);
    if (FDNDHolder)
        FDNDHolder->Clear();
    delete FDNDHolder;
    BeallitasMentes();
}

void TTervixEmailForm::LegyenDragAndDrop(QWidget* aWhoAcceptsDragAndDrop, bool aTorolje_Ha_Volt)
{
    try {
        if (FDNDHolder) {
            if (!aTorolje_Ha_Volt)
                return;
            FDNDHolder->Clear();
            delete FDNDHolder;
        }
        FDNDHolder = Tervix_Univerzalis_DragAndDrop::RegisterDropTarget(
            aWhoAcceptsDragAndDrop, nullptr,
            [this](QWidget* s, TSUDND_DropTargetImp_Format f, const QStringList& files, QBuffer* stream) {
                CallBackProc(s, int(f), files, stream);
            });
    } catch (const std::exception& e) {
        Naploz(ExceptionMessage(e));
    }
}

void TTervixEmailForm::CallBackProc(QWidget*, int aFormat, const QStringList& aFiles, QBuffer*)
{
    if (aFormat != sudtif_FileNames)
        return;
    TervixEmail::PostOrDiscard(mdCsatolmany, QStringLiteral("url"));
    FSzerkesztoToltes = true;
    for (const QString& f : aFiles) {
        mdCsatolmany->Append();
        mdCsatolmany->FieldByName(QStringLiteral("url"))->SetAsString(f);
        mdCsatolmany->Post();
    }
    FSzerkesztoToltes = false;
    CsatolmanySzerkesztoFrissites();
}

// ---- recipient and attachment buttons

void TTervixEmailForm::b_addClick()
{
    TervixEmail::PostOrDiscard(mdCimzettek, QStringLiteral("nev"));
    mdCimzettek->Append();
    CimzettSzerkesztoFrissites();
    gcCimzett->setFocus();
}

void TTervixEmailForm::cxButton3Click()
{
    SorTorles(mdCimzettek);
    CimzettSzerkesztoFrissites();
}

void TTervixEmailForm::gcCimzettButtonClick(int AButtonIndex)
{
    auto beiras = [this](const QString& text) {
        gcCimzett->setEditText(text);
        CimzettBeiras();
    };
    switch (AButtonIndex) {
    case 1: {
        QString text;
        if (EmailCimKereso::EmailCimKereses(text))
            beiras(text);
        break;
    }
    case 2: {
        int partner = FPartnerKod, kontakt = -1;
        if (EmailCimKereso::PartnerKapcsolattartoValasztas(partner, kontakt) && kontakt > 0) {
            TTervixNevData* nev = TervixCommonTools::GetNevData(kontakt, true);
            if (nev)
                beiras(TervixUtils::EmailCimFormazas(nev->daNev(), nev->daEmail(), QString()));
        }
        break;
    }
    case 3:
        if (FPartnerKod >= 1) {
            TTervixPartnerData* p = TervixCommonTools::GetPartnerData(FPartnerKod, true);
            TTervixUserData* u = p ? p->dsKapcsolttarto() : nullptr;
            if (u && u->Letezik() && !u->daEmail().trimmed().isEmpty())
                beiras(TervixUtils::EmailCimFormazas(u->daNev(), u->daEmail(), QString()));
        }
        break;
    case 4:
        cxButton3Click();
        break;
    case 5:
        b_addClick();
        break;
    default:
        break;
    }
}

void TTervixEmailForm::gcFileUrlButtonClick(int AButtonIndex)
{
    switch (AButtonIndex) {
    case 0: {
        TOpenDialog od;
        od.FileName = gcFileUrl->text();
        if (!gcFileUrl->text().isEmpty())
            od.InitialDir = QFileInfo(gcFileUrl->text()).absolutePath();
        if (od.Execute(this)) {
            gcFileUrl->setText(od.FileName);
            CsatolmanyBeiras();
        }
        break;
    }
    case 1:
        if (!gcFileUrl->text().trimmed().isEmpty())
            TervixUtils::FajlMegnyitas(this, gcFileUrl->text().trimmed());
        break;
    case 2:
        SorTorles(mdCsatolmany);
        if (mdCsatolmany->IsEmpty())
            mdCsatolmany->Append();
        CsatolmanySzerkesztoFrissites();
        break;
    case 3:
        TervixEmail::PostOrDiscard(mdCsatolmany, QStringLiteral("url"));
        mdCsatolmany->Append();
        CsatolmanySzerkesztoFrissites();
        gcFileUrl->setFocus();
        break;
    default:
        break;
    }
}

// ---- sending

QStringList TTervixEmailForm::CimzettSorok() const
{
    QStringList sorok;
    TBookmark b = mdCimzettek->GetBookmark();
    for (mdCimzettek->First(); !mdCimzettek->Eof(); mdCimzettek->Next()) {
        const QString nev = mdCimzettek->FieldByName(QStringLiteral("nev"))->AsString();
        if (!nev.trimmed().isEmpty())
            sorok << mdCimzettek->FieldByName(QStringLiteral("to"))->AsString() + QStringLiteral(": ") + nev;
    }
    if (!b.IsEmpty() && mdCimzettek->BookmarkValid(b))
        mdCimzettek->GotoBookmark(b);
    return sorok;
}

QString TTervixEmailForm::RobotSor() const
{
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    if (FAddRobot && ny.LegyenRobotEmail && !ny.RobotEmail.trimmed().isEmpty())
        return QStringLiteral("CC: \"Nekem is - TervixPRO.MailBot\" <") + ny.RobotEmail + u'>';
    return QString();
}

QString TTervixEmailForm::CimzettSzoveg() const
{
    QString text = CimzettSorok().join(QStringLiteral("; "));
    const QString robot = RobotSor();
    if (!robot.isEmpty())
        text += QStringLiteral("; ") + robot;
    const QString sajat = TervixCommonTools::CurUserData.email;
    if (cbNekemis->isChecked() && !sajat.isEmpty() && !text.contains(sajat, Qt::CaseSensitive))
        text += QStringLiteral("; BCC: ") + sajat;
    return text;
}

bool TTervixEmailForm::SMTPSend()
{
    Naploz(QStringLiteral("TervixEmailForm.SMTPSend kezdete."));
    if (!frmTervixSMTPMailSettings::VanEgyediSmtpBeallitas(QStringLiteral("tervix"))) {
        Naploz(QStringLiteral("User beállítások betöltése."));
        frmTervixSMTPMailSettings::SmtpBeallitasokMegnyitasa(TervixCommonTools::AktUserKod, true);
        if (!frmTervixSMTPMailSettings::VanEgyediSmtpBeallitas(QStringLiteral("tervix")))
            return false;
    }
    TWaitCursor wait;
    Naploz(QStringLiteral("Címzettek."));
    const QString cimzettek = CimzettSzoveg();

    QStringList csatolmanyok;
    if (cbPDFkentis->isChecked()) {
        Naploz(QStringLiteral("PDF-ként mentés."));
        const QString pdf = TempMappa() + u'/' + TervixUtils::FajlnevTisztitas(FTipus + QString::number(FKod))
                            + QStringLiteral(".pdf");
        EditorFrame->SavePDFbe(pdf);
        csatolmanyok << pdf;
        Naploz(QStringLiteral(" - kész."));
    }
    Naploz(QStringLiteral("Csatolmányok."));
    QStringList csatolmanySorok;
    for (mdCsatolmany->First(); !mdCsatolmany->Eof(); mdCsatolmany->Next()) {
        const QString url = mdCsatolmany->FieldByName(QStringLiteral("url"))->AsString();
        csatolmanyok << url;
        csatolmanySorok << url;
    }
    const QString csatolmanySzoveg = csatolmanySorok.join(u'\r').trimmed();

    Naploz(QStringLiteral("CSS hack."));
    const QString html = EditorFrame->OuterHTML();
    const QString body = TervixEmail::CSSInline(html);

    Naploz(QStringLiteral("Unverzális levélküldés kezdete."));
    TMailSettings settings;
    UniversalTervixSMTP::LoadMailSettings(TervixCommonTools::AktUserKod, QStringLiteral("tervix"), settings);
    const bool elkuldve = UniversalTervixSMTP::UniversalTervixMail(TervixCommonTools::AktUserKod, cimzettek,
                                                                   teTargy->text(), body, &csatolmanyok, settings,
                                                                   false);
    Naploz(QStringLiteral("Unverzális levélküldés vége."));
    if (elkuldve && !FTipus.isEmpty()) {
        Naploz(QStringLiteral("Levél elmentése."));
        LevelMentes(cimzettek, csatolmanySzoveg, teTargy->text(), true);
    }
    Naploz(QStringLiteral("TervixEmailForm.SMTPSend vége."));
    return elkuldve;
}

bool TTervixEmailForm::MapiSend()
{
    Naploz(QStringLiteral("EmailForm.MAPISend kezdete."));
    Naploz(QStringLiteral("Címzettek."));
    QStringList sorok = CimzettSorok();
    const QString robot = RobotSor();
    if (!robot.isEmpty()) {
        Naploz(QStringLiteral("Robot."));
        sorok << robot;
    }
    const QString fajl = TempMappa() + u'/' + TervixUtils::FajlnevTisztitas(FTipus + QString::number(FKod))
                         + QStringLiteral(".html");
    Naploz(QStringLiteral("Fájl: ") + fajl);
    Naploz(QStringLiteral("HTML mentés."));
    QFile f(fajl);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("A fájl nem írható: ") + fajl);
    f.write(EditorFrame->OuterHTML().toUtf8());
    f.close();
    Naploz(QStringLiteral("Csatolmányok."));
    QStringList csatolmanyok{fajl};
    for (mdCsatolmany->First(); !mdCsatolmany->Eof(); mdCsatolmany->Next())
        csatolmanyok << mdCsatolmany->FieldByName(QStringLiteral("url"))->AsString();
    const int r = TervixUtils::MAPILevelKuldes(TervixCommonTools::CurUserData.email, teTargy->text(), QString(),
                                               &sorok, QString(), &csatolmanyok, this);
    Naploz(QStringLiteral("EmailForm.MAPISend vége."));
    return r == 0;
}

void TTervixEmailForm::LevelMentes(const QString& aCimzett, const QString& aCsatolmany, const QString& aTargy,
                                   bool aElkuldve)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from kimenoemail where false"),
                                                      true, QStringLiteral("kod"),
                                                      QStringLiteral("kimenoemail_kod_seq")));
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("tipus"))->SetAsString(FTipus);
    q->FieldByName(QStringLiteral("levelkod"))->SetAsInteger(FKod);
    q->FieldByName(QStringLiteral("x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->FieldByName(QStringLiteral("html_level"))->SetAsString(EditorFrame->OuterHTML());
    q->FieldByName(QStringLiteral("csatolmanyok"))->SetAsString(aCsatolmany);
    q->FieldByName(QStringLiteral("cimzettek"))->SetAsString(aCimzett);
    q->FieldByName(QStringLiteral("elkuldve"))->SetAsBoolean(aElkuldve);
    q->FieldByName(QStringLiteral("targy"))->SetAsString(aTargy);
    q->Post();
}

void TTervixEmailForm::btnKuldesClick()
{
    Naploz(QStringLiteral("Email küldés funkció kezdete."));
    auto wait = std::make_unique<TWaitCursor>();
    dxLayoutControl1->setEnabled(false);
    bool ok = false;
    try {
        Naploz(QStringLiteral("Értesítés zárása."));
        frmTvxNotificationMsg::HideNotificationMsg();
        Naploz(QStringLiteral("Adathalmazok mentése."));
        TervixEmail::PostOrDiscard(mdCimzettek, QStringLiteral("nev"));
        TervixEmail::PostOrDiscard(mdCsatolmany, QStringLiteral("url"));
        Naploz(QStringLiteral("Ellenőrzés."));
        if (rbSMTP->isChecked() && mdCimzettek->IsEmpty()) {
            TervixFormDevExUnit::TervixErrorMessage(QStringLiteral("Nincs címzett!"));
        } else if (rbMAPI->isChecked()) {
            Naploz(QStringLiteral("Értesítés ablak."));
            frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("Külső levelező program megnyitása."), false,
                                                       false, -1, false);
            Naploz(QStringLiteral("MAPI hívása."));
            if (MapiSend()) {
                Naploz(QStringLiteral("MAPI hívás vége."));
                Naploz(QStringLiteral("Eredmény: OK."));
                ok = true;
            } else {
                Naploz(QStringLiteral("MAPI hívás hiba."));
            }
        } else {
            Naploz(QStringLiteral("Értesítés ablak."));
            frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("Azonnali levélküldés."), false, false, -1,
                                                       false);
            Naploz(QStringLiteral("Direkt SMTP hívása."));
            if (SMTPSend()) {
                Naploz(QStringLiteral("Direkt SMTP hívása vége."));
                frmTvxNotificationMsg::HideNotificationMsg();
                if (!IsNyomda1Csoport())
                    TervixFormDevExUnit::TervixShowMessage(QStringLiteral("A levél sikeresen elküldve."));
                Naploz(QStringLiteral("Eredmény: OK."));
                ok = true;
            } else {
                Naploz(QStringLiteral("Direkt SMTP hívása hiba."));
                frmTvxNotificationMsg::HideNotificationMsg();
                TervixFormDevExUnit::TervixErrorMessage(
                    QStringLiteral("Az azonnali levélküldés nincs beállítva, vagy nem sikerült!"));
            }
        }
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        frmTvxNotificationMsg::HideNotificationMsg();
        TervixFormDevExUnit::TervixErrorMessage(ExceptionMessage(e));
    }
    dxLayoutControl1->setEnabled(true);
    wait.reset();
    frmTvxNotificationMsg::HideNotificationMsg();
    Naploz(QStringLiteral("Email küldés funkció vége."));
    if (ok)
        SetModalResult(mrOk);
}

// ---- the user's choices

void TTervixEmailForm::BeallitasBetoltes()
{
    Naploz(QStringLiteral("EmailForm: ") + Azonosito(this));
    Naploz(QStringLiteral("Email beállítások betöltése."));
    const TervixCommonTools::TUserParams& p = TervixCommonTools::UserParams;
    rbSMTP->setChecked(p.EmailSMTP);
    rbMAPI->setChecked(!p.EmailSMTP);
    if (IsNyomda1Csoport()) {
        cbNekemis->setChecked(true);
        cbNekemis->setEnabled(false);
    } else {
        cbNekemis->setEnabled(true);
        cbNekemis->setChecked(p.EmailBCC);
    }
    cbPDFkentis->setChecked(p.EmailPDFis);
    Naploz(AllapotSor(QStringLiteral("Levél beállítások az ablakban."), rbSMTP->isChecked(), cbNekemis->isChecked(),
                      cbPDFkentis->isChecked()));
}

void TTervixEmailForm::BeallitasMentes()
{
    TervixCommonTools::TUserParams& p = TervixCommonTools::UserParams;
    Naploz(QStringLiteral("EmailForm: ") + Azonosito(this));
    Naploz(AllapotSor(QStringLiteral("Levél beállítások az ablakban."), rbSMTP->isChecked(), cbNekemis->isChecked(),
                      cbPDFkentis->isChecked()));
    Naploz(AllapotSor(QStringLiteral("Levél beállítások a felhasználónál."), p.EmailSMTP, p.EmailBCC, p.EmailPDFis));
    Naploz(QStringLiteral("Kell email beállítás mentés?"));
    if (p.EmailSMTP == rbSMTP->isChecked() && p.EmailBCC == cbNekemis->isChecked()
        && p.EmailPDFis == cbPDFkentis->isChecked()) {
        Naploz(QStringLiteral(" - nem szükséges!"));
        return;
    }
    Naploz(QStringLiteral(" - igen, szükséges."));
    p.EmailSMTP = rbSMTP->isChecked();
    p.EmailBCC = cbNekemis->isChecked();
    p.EmailPDFis = cbPDFkentis->isChecked();
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    ini->WriteBool(QStringLiteral("userparams"), QStringLiteral("EmailSMTP"), p.EmailSMTP);
    ini->WriteBool(QStringLiteral("userparams"), QStringLiteral("EmailBCC"), p.EmailBCC);
    ini->WriteBool(QStringLiteral("userparams"), QStringLiteral("EmailPDFis"), p.EmailPDFis);
    ini->UpdateFile();
    Naploz(QStringLiteral(" - elmentve."));
}

// ---------------------------------------------------------------------------- routines

namespace TervixEmail {

void PostOrDiscard(TDataSet* DataSet, const QString& Field)
{
    const TDataSetState s = DataSet->State();
    if (s != dsInsert && s != dsEdit)
        return;
    if (!DataSet->FieldByName(Field)->AsString().trimmed().isEmpty()) {
        DataSet->Post();
        return;
    }
    DataSet->Cancel();
    if (s == dsEdit)
        DataSet->Delete();
}

int PoolCount()
{
    int n = 0;
    for (const auto& f : g_pool)
        n += f ? 1 : 0;
    return n;
}

TTervixEmailForm* EmailFormKeres()
{
    Naploz(QStringLiteral("Tervix email ablakra van szükség."));
    for (int i = 0; i < int(g_pool.size()); ++i) {
        if (g_pool[i] && g_pool[i]->isVisible())
            continue;
        if (g_pool[i]) {
            Naploz(QStringLiteral("Tervix email form nem látható, használhatjuk: %1 / ").arg(i)
                   + Azonosito(g_pool[i]));
            return g_pool[i];
        }
        Naploz(QStringLiteral("Tervix email form létrehozása. Index: %1").arg(i));
        TTervixEmailForm* f = CreateForm<TTervixEmailForm>(nullptr);
        Application()->OwnForm(f);
        g_pool[i] = f;
        Naploz(QStringLiteral("Tervix email form létrehozva: ") + Azonosito(f));
        return f;
    }
    Naploz(QStringLiteral("Nem találtunk használható email formot, újat hozunk létre."));
    TTervixEmailForm* f = CreateForm<TTervixEmailForm>(nullptr);
    Naploz(QStringLiteral("Azonosítója: ") + Azonosito(f));
    return f;
}

void EmailFormVisszaad(TTervixEmailForm* Form)
{
    Naploz(QStringLiteral("Tervix email form bezárása: ") + Azonosito(Form));
    for (int i = 0; i < int(g_pool.size()); ++i)
        if (g_pool[i] == Form) {
            Naploz(QStringLiteral("Megtaláltam ezen az indexen: %1").arg(i));
            return;
        }
    Naploz(QStringLiteral("A form nem volt a listában, megsemmisítésre kerül."));
    Form->Free();
}

bool EmailSzerkesztoMegnyitasa(const QString& aHTML, const QString& aTipus, int aKod, int aPartnerKod,
                               bool aAddRobot, const QString& aTargy, const QString& aCimzettek,
                               const QString& aCsatolmany)
{
    TTervixEmailForm* f = EmailFormKeres();
    const TRestoreGuard giveBack([f] { EmailFormVisszaad(f); });
    f->InitForm(aHTML, aTipus, aKod, aPartnerKod, aAddRobot, aTargy, aCimzettek, aCsatolmany);
    return f->ShowModal() == mrOk;
}

QString CSSInline(const QString& Html)
{
    static const QString nyito = QStringLiteral("<STYLE TYPE=\"TEXT/CSS\">");
    const int start = Html.indexOf(nyito, 0, Qt::CaseInsensitive);
    if (start < 0)
        return Html;
    const int from = start + nyito.size();
    int end = Html.indexOf(QStringLiteral("</STYLE>"), from, Qt::CaseInsensitive);
    if (end < 0)
        end = Html.size();
    QString sheet = Html.mid(from, end - from);
    sheet.remove(u'\r').remove(u'\n').remove(u'\t').remove(u' ');
    sheet.replace(u'{', u'=').replace(QStringLiteral("}"), QStringLiteral(";\n")).replace(QStringLiteral(";;"),
                                                                                         QStringLiteral(";"));
    QString text = Html;
    static const QString classAttr = QStringLiteral("class=\"");
    static const QString styleAttr = QStringLiteral("style=\"");
    for (const QString& rule : sheet.split(u'\n')) {
        const int eq = rule.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString selector = rule.left(eq);
        const QString decl = rule.mid(eq + 1);
        QString elem = selector, cls;
        const int dot = selector.indexOf(u'.');
        if (dot >= 0) {
            elem = selector.left(dot);
            cls = selector.mid(dot + 1);
        }
        const QString needle = u'<' + elem;
        int pos = 0;
        while ((pos = text.indexOf(needle, pos, Qt::CaseInsensitive)) >= 0) {
            const int close = text.indexOf(u'>', pos);
            if (close < 0)
                break;
            const QString tag = text.mid(pos, close - pos);
            const bool styled = cls.isEmpty() ? !tag.contains(classAttr, Qt::CaseInsensitive)
                                              : tag.contains(classAttr + cls, Qt::CaseInsensitive);
            int next = close + 1;
            if (styled) {
                const int st = tag.indexOf(styleAttr, 0, Qt::CaseInsensitive);
                if (st < 0) {
                    const QString ins = QStringLiteral(" style=\"") + decl + u'"';
                    text.insert(close, ins);
                    next += ins.size();
                } else {
                    text.insert(pos + st + styleAttr.size(), decl);
                    next += decl.size();
                }
            }
            pos = next;
        }
    }
    return text;
}

}  // namespace TervixEmail
