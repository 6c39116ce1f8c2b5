#include "ui/html_sablonszoveg.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "ui/framedbhtmleditor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace TervixUtils;

THTML_SablonszovegForm::THTML_SablonszovegForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("HTML_SablonszovegForm"));
    SetCaption(QStringLiteral("Sablonszövegek"));
    resize(949, 514);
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
    top->addWidget(e_szures);
    top->addWidget(new QLabel(QStringLiteral("Címke:")));
    CimkeCombo = new QComboBox(this);
    CimkeCombo->setEditable(true);
    top->addWidget(CimkeCombo, 1);
    l->addLayout(top);
    auto* split = new QSplitter(this);
    Grid = new QListWidget(split);
    auto* editors = new QWidget(split);
    auto* el = new QVBoxLayout(editors);
    DBHtmlEditorFrame2 = new TDBHtmlEditorFrame(editors);
    DBHtmlEditorFrame1 = new TDBHtmlEditorFrame(editors);
    DBHtmlEditorFrame2->HidebbSablonok();
    DBHtmlEditorFrame1->HidebbSablonok();
    el->addWidget(DBHtmlEditorFrame2);
    el->addWidget(DBHtmlEditorFrame1);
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

    connect(btnUjSablon, &QPushButton::clicked, this, &THTML_SablonszovegForm::UjSablonClick);
    connect(btnTorles, &QPushButton::clicked, this, &THTML_SablonszovegForm::TorlesClick);
    connect(btnFelvesz, &QPushButton::clicked, this, &THTML_SablonszovegForm::Felvesz);
    connect(btnMent, &QPushButton::clicked, this, [this] {
        if (kxdstools::PostIfEditing(q_Szoveg))
            SetCimkeCombo();
    });
    connect(btnElvet, &QPushButton::clicked, this, [this] { kxdstools::CancelIfEditing(q_Szoveg); });
    connect(btnBezaras, &QPushButton::clicked, this, &QWidget::close);
    connect(Grid, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || !q_Szoveg->Active())
            return;
        kxdstools::PostIfEditing(q_Szoveg);
        q_Szoveg->First();
        for (int i = 0; i < row && !q_Szoveg->Eof(); ++i)
            q_Szoveg->Next();
    });
    connect(Grid, &QListWidget::itemDoubleClicked, this, [this] { Felvesz(); });
    connect(CimkeCombo, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (q_Szoveg->Active() && q_Szoveg->State() != dsInactive && !q_Szoveg->Eof() &&
            q_Szoveg->FieldByName(QStringLiteral("cimke"))->AsString() != t) {
            if (q_Szoveg->State() == dsBrowse)
                q_Szoveg->Edit();
            q_Szoveg->FieldByName(QStringLiteral("cimke"))->SetAsString(t);
        }
    });
    connect(e_szures, &QLineEdit::textChanged, this, [this](const QString& t) {
        for (int i = 0; i < Grid->count(); ++i)
            Grid->item(i)->setHidden(!t.isEmpty() && !Grid->item(i)->text().contains(t, Qt::CaseInsensitive));
    });
}

THTML_SablonszovegForm::~THTML_SablonszovegForm() = default;

void THTML_SablonszovegForm::SetSQL()
{
    q_Szoveg->Close();
    q_Szoveg->SetSQLText(QStringLiteral("select * from sabszov where mezo = :mezo\norder by mezo"));
    q_Szoveg->ParamByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    if (!q_Szoveg->HasFields()) {
        q_Szoveg->AddAllFields();
        q_Szoveg->AddCalcField(QStringLiteral("rovidszoveg"), DefaultFieldClass(ftString), 100);
        q_Szoveg->OnCalcFields = [](TDataSet* ds) {
            ds->FieldByName(QStringLiteral("rovidszoveg"))
                ->SetAsString(HTMLbolSzoveg(ds->FieldByName(QStringLiteral("szoveg"))->AsString()).left(100));
        };
    }
    q_Szoveg->Open();
    DBHtmlEditorFrame2->SetDataBinding(SzovegSource, QStringLiteral("szoveg"));
    FillGrid();
}

void THTML_SablonszovegForm::FillGrid()
{
    Grid->clear();
    if (!q_Szoveg->Active())
        return;
    q_Szoveg->First();
    while (!q_Szoveg->Eof()) {
        const QString cimke = q_Szoveg->FieldByName(QStringLiteral("cimke"))->AsString();
        const QString rov = q_Szoveg->FieldByName(QStringLiteral("rovidszoveg"))->AsString();
        Grid->addItem(Csoportositva ? cimke + QStringLiteral(" | ") + rov : rov);
        q_Szoveg->Next();
    }
    q_Szoveg->First();
}

void THTML_SablonszovegForm::SetCimkeCombo()
{
    cimkek->ParamByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    DataSetFrissites(cimkek);
    QStringList labels;
    cimkek->First();
    while (!cimkek->Eof()) {
        labels << cimkek->FieldByName(QStringLiteral("cimke"))->AsString();
        cimkek->Next();
    }
    labels.sort();
    const QSignalBlocker b(CimkeCombo);
    CimkeCombo->clear();
    CimkeCombo->addItems(labels);
    Csoportositva = labels.size() > 1;
    cimkek->Close();
    FillGrid();
}

void THTML_SablonszovegForm::CheckMemoHTMLe()
{
    q_Szoveg->First();
    while (!q_Szoveg->Eof()) {
        TField* f = q_Szoveg->FieldByName(QStringLiteral("szoveg"));
        const QString t = f->AsString();
        if (!t.isEmpty() && !IsHTMLSzoveg(t)) {
            q_Szoveg->Edit();
            f->SetAsString(QStringLiteral("<P>") + MezoSzovegHTMLbe(f, true, QString()) + QStringLiteral("</P>"));
            q_Szoveg->Post();
        }
        q_Szoveg->Next();
    }
    q_Szoveg->First();
    FillGrid();
}

void THTML_SablonszovegForm::Felvesz()
{
    kxdstools::PostIfEditing(q_Szoveg);
    TDataSet* ds = dsDataSource->DataSet();
    if (!ds || !q_Szoveg->Active() || q_Szoveg->Eof())
        return;
    TField* target = ds->FieldByName(DBHtmlEditorFrame1->DataField());
    const QString targetHtml = target->AsString();
    const QString sablon = HTMLTorzsTisztitas(q_Szoveg->FieldByName(QStringLiteral("szoveg"))->AsString());
    const QString plain = HTMLbolSzoveg(targetHtml).trimmed();
    if (ds->State() == dsBrowse)
        ds->Edit();
    if (!plain.isEmpty())
        target->SetAsString(QStringLiteral("<BODY>") + HTMLTorzsTisztitas(targetHtml) + u'\r' + sablon +
                            QStringLiteral("</BODY>"));
    else
        target->SetAsString(QStringLiteral("<BODY>") + sablon + QStringLiteral("</BODY>"));
    DBHtmlEditorFrame1->LoadFromField();
}

void THTML_SablonszovegForm::UjSablonClick()
{
    kxdstools::PostIfEditing(q_Szoveg);
    q_Szoveg->Append();
    q_Szoveg->FieldByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    DBHtmlEditorFrame2->HtmlEditor->setFocus();
}

void THTML_SablonszovegForm::TorlesClick()
{
    if (SorTorlesKerdessel(q_Szoveg))
        SetCimkeCombo();
}

void THTML_SablonszovegForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    SetCimkeCombo();
}

void THTML_SablonszovegForm::closeEvent(QCloseEvent* e)
{
    kxdstools::CheckBrowseModeIfActive(q_Szoveg);
    q_Szoveg->Close();
    TTervixDevExForm::closeEvent(e);
}

namespace HTML_Sablonszoveg {

void SablonszovegValasztas(const QString& Key, const QString& FieldName, TDataSet* DataSet)
{
    THTML_SablonszovegForm f;
    f.dsDataSource->SetDataSet(DataSet);
    f.DBHtmlEditorFrame1->SetDataBinding(f.dsDataSource, FieldName);
    f.Mezo = Key.toLower();
    f.SetSQL();
    f.CheckMemoHTMLe();
    f.ShowModal();
}

}  // namespace HTML_Sablonszoveg
