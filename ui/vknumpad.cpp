#include "ui/vknumpad.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/sysutils.h"
#include "platform/editors/editors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TVKNumPadForm::TVKNumPadForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("VKNumPadForm"));
    SetBorderStyle(bsDialog);
    SetCaption(QStringLiteral("Tervix"));
    resize(385, 587);
    SetPosition(poScreenCenter);

    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    SpeedButton13 = new TButton(QStringLiteral("C"));
    SpeedButton13->setObjectName(QStringLiteral("SpeedButton13"));
    Label1 = new QLabel;
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    bPlusMinus = new TButton(QStringLiteral("+/-"));
    bPlusMinus->setObjectName(QStringLiteral("bPlusMinus"));
    bPlusMinus->setVisible(false);
    Edit1 = new TcxCurrencyEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->SetReadOnly(true);
    Edit1->SetDecimalPlaces(2);
    Edit1->SetDisplayFormat(QString());
    Edit1->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(SpeedButton13);
    top->addWidget(Label1, 1);
    top->addWidget(bPlusMinus);
    lay->addLayout(top);
    lay->addWidget(Edit1);

    KeyPanel = new QWidget(this);
    KeyPanel->setObjectName(QStringLiteral("KeyPanel"));
    auto* grid = new QGridLayout(KeyPanel);
    const int order[9] = {7, 8, 9, 6, 5, 4, 3, 2, 1};
    for (int d = 0; d < 10; ++d) {
        SpeedButton_N[d] = new TButton(QString::number(d));
        SpeedButton_N[d]->setObjectName(QStringLiteral("SpeedButton_N%1").arg(d));
        SpeedButton_N[d]->setProperty("Tag", d);
        SpeedButton_N[d]->setMinimumSize(110, 90);
        TButton* b = SpeedButton_N[d];
        connect(b, &QPushButton::clicked, this, [this, b] { SpeedButton_N7Click(b); });
    }
    for (int i = 0; i < 9; ++i)
        grid->addWidget(SpeedButton_N[order[i]], i / 3, i % 3);
    SpeedButton_Del = new TButton(QStringLiteral("Del"));
    SpeedButton_Del->setObjectName(QStringLiteral("SpeedButton_Del"));
    SpeedButton_Comma = new TButton(QStringLiteral(","));
    SpeedButton_Comma->setObjectName(QStringLiteral("SpeedButton_Comma"));
    grid->addWidget(SpeedButton_Del, 3, 0);
    grid->addWidget(SpeedButton_N[0], 3, 1);
    grid->addWidget(SpeedButton_Comma, 3, 2);
    btnOK = new TButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->SetModalResult(mrOk);
    btnOK->SetDefault(true);
    btnMegsem = new TButton(QStringLiteral("Mégsem"));
    btnMegsem->setObjectName(QStringLiteral("btnMegsem"));
    btnMegsem->SetModalResult(mrCancel);
    btnMegsem->SetCancel(true);
    grid->addWidget(btnOK, 4, 0, 1, 2);
    grid->addWidget(btnMegsem, 4, 2);
    lay->addWidget(KeyPanel, 1);

    connect(SpeedButton_Del, &QPushButton::clicked, this, [this] { SpeedButton_DelClick(SpeedButton_Del); });
    connect(SpeedButton_Comma, &QPushButton::clicked, this, [this] { SpeedButton_CommaClick(SpeedButton_Comma); });
    connect(SpeedButton13, &QPushButton::clicked, this, [this] { SpeedButton13Click(SpeedButton13); });
    connect(bPlusMinus, &QPushButton::clicked, this, [this] { bPlusMinusClick(bPlusMinus); });
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnCloseQuery = [this](QObject* s, bool& c) { TervixDevExFormCloseQuery(s, c); };
}

TVKNumPadForm::~TVKNumPadForm()
{
    BeforeDestruction();
}

QString TVKNumPadForm::Text() const { return Edit1->LineEdit()->text(); }
double TVKNumPadForm::Value() const { return Edit1->Value(); }

void TVKNumPadForm::SetText(const QString& text)
{
    double v = 0;
    if (TryStrToFloat(text, v))
        Edit1->SetValue(v);
    else if (text.isEmpty())
        Edit1->SetEditValue(QVariant());
    Edit1->LineEdit()->setText(text);
}

void TVKNumPadForm::SpeedButton_N7Click(QObject* Sender)
{
    auto* b = qobject_cast<QObject*>(Sender);
    SetText(Text() + QString::number(b->property("Tag").toInt()));
}

void TVKNumPadForm::SpeedButton_CommaClick(QObject*) { SetText(Text() + FormatSettings().DecimalSeparator); }

void TVKNumPadForm::SpeedButton_DelClick(QObject*)
{
    QString t = Text();
    if (t.isEmpty())
        return;
    t.chop(1);
    SetText(t.isEmpty() ? QStringLiteral("0") : t);
}

void TVKNumPadForm::SpeedButton13Click(QObject*) { SetText(QString()); }

void TVKNumPadForm::bPlusMinusClick(QObject*)
{
    QString t = Text();
    if (t.contains(QLatin1Char('-')))
        t.remove(QLatin1Char('-'));
    else
        t.prepend(QLatin1Char('-'));
    SetText(t);
}

void TVKNumPadForm::FormCreate(QObject*)
{
    // the client area follows the key panel (its keys as laid out)
    KeyPanel->adjustSize();
    SetClientWidth(qMax(ClientWidth(), KeyPanel->sizeHint().width() + 24));
}

void TVKNumPadForm::FormShow(QObject*) { Label1->setText(Caption()); }

void TVKNumPadForm::TervixDevExFormCloseQuery(QObject*, bool& CanClose)
{
    // asked when the value is taken: a cancelled keypad gives no value
    if (ModalResult() != mrOk || Value() != 0)
        return;
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban nulla mennyiséget rögzít?"), -1, nullptr,
                                           false, 48))
        CanClose = false;
}
