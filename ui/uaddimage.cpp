/*
 * Asks for a picture, given as a file or an address, with its alignment, size and embedding, and
 * turns the chosen source into a URL. The dialog stores nothing itself: after mrOk the caller
 * reads the public controls and can pass the two source texts to KepURL. OkClick is the gate that
 * keeps the dialog open while both sources are blank.
 */
#include "ui/uaddimage.h"

#include "ui/okmegsemgombok.h"

#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

TAddImageForm::TAddImageForm(QObject* owner) : TForm(owner)
{
    setObjectName(QStringLiteral("AddImageForm"));
    SetCaption(QStringLiteral("Kép hozzáadása"));
    auto* l = new QFormLayout(this);
    auto* fileRow = new QHBoxLayout;
    edFile = new QLineEdit(this);
    edFile->setObjectName(QStringLiteral("edFile"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    // A cancelled file dialog leaves the text of edFile as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        TOpenDialog d;
        d.Title = QStringLiteral("Select Image File");
        d.Options = ofFileMustExist;
        if (d.Execute(this))
            edFile->setText(d.FileName);
    });
    fileRow->addWidget(edFile);
    fileRow->addWidget(browse);
    l->addRow(QStringLiteral("Fájl:"), fileRow);
    edUrl = new QLineEdit(this);
    edUrl->setObjectName(QStringLiteral("edUrl"));
    l->addRow(QStringLiteral("vagy URL"), edUrl);
    auto* g = new QGroupBox(QStringLiteral("Igazítás"), this);
    auto* gl = new QVBoxLayout(g);
    rbSzovegben = new QRadioButton(QStringLiteral("Szövegben"), g);
    rbBal = new QRadioButton(QStringLiteral("Bal"), g);
    rbJobb = new QRadioButton(QStringLiteral("Jobb"), g);
    rbHatter = new QRadioButton(QStringLiteral("Beállítás háttérként"), g);
    // The radio buttons share the group box as parent, so Qt keeps them mutually exclusive;
    // checking this one gives the caller a defined alignment from the start.
    rbSzovegben->setChecked(true);
    cbElement = new QComboBox(g);
    cbElement->setEnabled(false);
    // The element list matters for a background picture, so it starts disabled and follows that
    // radio button both ways.
    connect(rbHatter, &QRadioButton::toggled, cbElement, &QComboBox::setEnabled);
    for (QWidget* w : {static_cast<QWidget*>(rbSzovegben), static_cast<QWidget*>(rbBal),
                       static_cast<QWidget*>(rbJobb), static_cast<QWidget*>(rbHatter),
                       static_cast<QWidget*>(cbElement)})
        gl->addWidget(w);
    l->addRow(g);
    seWidth = new QSpinBox(this);
    seWidth->setRange(0, 10000);
    seHeight = new QSpinBox(this);
    seHeight->setRange(0, 10000);
    l->addRow(QStringLiteral("Szélesség:"), seWidth);
    l->addRow(QStringLiteral("Magasság:"), seHeight);
    cbEmbed = new QCheckBox(QStringLiteral("A kép dokumentumba illesztése"), this);
    l->addRow(cbEmbed);
    l->addRow(OkMegsemGombok(this, [this] { OkClick(); }));
}

// Replaces a plain OK: the modal result is set here and not by the button, so returning early is
// enough to keep the dialog open. Texts of spaces count as empty.
void TAddImageForm::OkClick()
{
    if (edFile->text().trimmed().isEmpty() && edUrl->text().trimmed().isEmpty())
        return;
    SetModalResult(mrOk);
}

namespace uAddImage {

QString KepURL(const QString& FileName, const QString& Url)
{
    if (!FileName.isEmpty()) {
        QString u = FileName;
        u.replace(u'\\', u'/');
        if (!u.toLower().startsWith(u"file://"))
            u = QStringLiteral("file://") + u;
        return u;
    }
    const QString l = Url.toLower();
    if (l.startsWith(u"http://") || l.startsWith(u"https://"))
        return Url;
    return QStringLiteral("http://") + Url;
}

}  // namespace uAddImage
