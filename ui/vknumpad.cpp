/*
 * Builds a number from key presses in a read-only edit. Each key handler takes the current text,
 * changes it and hands it to SetText, which sets the value and the displayed text together. OK and
 * cancel close the form through their modal results, and the close query asks for confirmation
 * before a zero is accepted.
 */
#include "ui/vknumpad.h"

#include "framework/frmtervixmsgdialog.h"
#include "platform/core/sysutils.h"
#include "platform/editors/editors.h"

#include <QLineEdit>

TVKNumPadForm::TVKNumPadForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);

    setupUi(this);
    // Read-only for typing, so the text changes through the key handlers and SetText.
    Edit1->SetReadOnly(true);
    Edit1->SetDecimalPlaces(2);
    Edit1->SetDisplayFormat(QString());
    Edit1->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // One handler serves the ten digit keys; the button is captured by value because the loop
    // variable is gone when the click arrives.
    for (TButton* b : {SpeedButton_N0, SpeedButton_N1, SpeedButton_N2, SpeedButton_N3, SpeedButton_N4, SpeedButton_N5,
                       SpeedButton_N6, SpeedButton_N7, SpeedButton_N8, SpeedButton_N9})
        connect(b, &QPushButton::clicked, this, [this, b] { SpeedButton_N7Click(b); });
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
    // Called here, while the members of this class still exist; they are gone by the time the base
    // destructor runs.
    BeforeDestruction();
}

QString TVKNumPadForm::Text() const { return Edit1->LineEdit()->text(); }
double TVKNumPadForm::Value() const { return Edit1->Value(); }

// The value is set first and the text last, so the display keeps what was keyed in, such as "12,"
// with its separator still at the end. A text that is neither a number nor empty, such as "-",
// skips the value step; an empty one clears the value.
void TVKNumPadForm::SetText(const QString& text)
{
    double v = 0;
    if (TryStrToFloat(text, v))
        Edit1->SetValue(v);
    else if (text.isEmpty())
        Edit1->SetEditValue(QVariant());
    Edit1->LineEdit()->setText(text);
}

// The digit comes from the button's Tag property: with "12" shown, a key with Tag 7 gives "127".
void TVKNumPadForm::SpeedButton_N7Click(QObject* Sender)
{
    auto* b = qobject_cast<QObject*>(Sender);
    SetText(Text() + QString::number(b->property("Tag").toInt()));
}

void TVKNumPadForm::SpeedButton_CommaClick(QObject*) { SetText(Text() + FormatSettings().DecimalSeparator); }

// Deleting the last character leaves "0", not an empty text: "12" becomes "1", then "0". An empty
// text stays empty.
void TVKNumPadForm::SpeedButton_DelClick(QObject*)
{
    QString t = Text();
    if (t.isEmpty())
        return;
    t.chop(1);
    SetText(t.isEmpty() ? QStringLiteral("0") : t);
}

void TVKNumPadForm::SpeedButton13Click(QObject*) { SetText(QString()); }

// Toggles the sign in the text: "12" becomes "-12" and then "12" again. On an empty text it leaves
// a lone "-", to which digits can be added.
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
    // The window is widened when the keys need it, never narrowed; 24 is added to the panel's
    // width.
    SetClientWidth(qMax(ClientWidth(), KeyPanel->sizeHint().width() + 24));
}

// Copied at showing time, so a caption set after construction still reaches the label.
void TVKNumPadForm::FormShow(QObject*) { Label1->setText(Caption()); }

void TVKNumPadForm::TervixDevExFormCloseQuery(QObject*, bool& CanClose)
{
    // asked when the value is taken: a cancelled keypad gives no value
    if (ModalResult() != mrOk || Value() != 0)
        return;
    // A refusal keeps the keypad open so that another value can be entered.
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban nulla mennyiséget rögzít?"), -1, nullptr,
                                           false, 48))
        CanClose = false;
}
