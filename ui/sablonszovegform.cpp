#include "ui/sablonszovegform.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace TervixUtils;

TSablonszovegForm::TSablonszovegForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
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

TSablonszovegForm::~TSablonszovegForm() = default;

void TSablonszovegForm::SetSQL()
{
    q_Szoveg->Close();
    q_Szoveg->SetSQLText(QStringLiteral("select * from sabszov where mezo = :mezo\norder by mezo"));
    q_Szoveg->ParamByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    PrepareFields();
    q_Szoveg->Open();
    BindTemplateEditor();
    FillGrid();
}

void TSablonszovegForm::FillGrid()
{
    Grid->clear();
    if (!q_Szoveg->Active())
        return;
    q_Szoveg->First();
    while (!q_Szoveg->Eof()) {
        const QString cimke = q_Szoveg->FieldByName(QStringLiteral("cimke"))->AsString();
        const QString text = GridText();
        Grid->addItem(Csoportositva ? cimke + QStringLiteral(" | ") + text : text);
        q_Szoveg->Next();
    }
    q_Szoveg->First();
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
    labels.sort();
    const QSignalBlocker b(CimkeCombo);
    CimkeCombo->clear();
    CimkeCombo->addItems(labels);
    Csoportositva = labels.size() > 1;
    cimkek->Close();
    FillGrid();
}

void TSablonszovegForm::UjSablonClick()
{
    kxdstools::PostIfEditing(q_Szoveg);
    q_Szoveg->Append();
    q_Szoveg->FieldByName(QStringLiteral("mezo"))->SetAsString(Mezo);
    FocusTemplateEditor();
}

void TSablonszovegForm::TorlesClick()
{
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
    kxdstools::CheckBrowseModeIfActive(q_Szoveg);
    q_Szoveg->Close();
    TTervixDevExForm::closeEvent(e);
}
