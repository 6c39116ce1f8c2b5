#pragma once
// The installer chooser: the window in which the user picks the module, the
// target folder, the shortcut and run options and gives the privacy consent
// before the install run starts; the module display names and the install
// table.

#include "installer/tervixproselfupdate.h"
#include "platform/gui/forms.h"

#include <QList>
#include <QString>

#include <QCheckBox>

class QComboBox;
class QLabel;
class QLineEdit;

// A check box whose caption wraps at the width it is given.
class TWrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TWrapCheckBox(QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;

private:
    QSize IndicatorSize() const;
    int TextLeft() const;
};

// After the check box class: the generated form promotes it from this header.
#include "ui_tervixtelepitovalaszto.h"

// The design is the Qt Designer form tervixtelepitovalaszto.ui; the layout
// items of the design are the widgets that hold a control and its caption.
class TfrmTervixTelepitoValaszto : public TForm, public Ui::TfrmTervixTelepitoValaszto {
    Q_OBJECT
public:
    explicit TfrmTervixTelepitoValaszto(QObject* AOwner = nullptr);


    void FormCreate(QObject* Sender);
    void cxButton1Click(QObject* Sender);
    void cxComboBox1PropertiesChange(QObject* Sender);
    void cxLabel1Click(QObject* Sender);
    void btnOkClick(QObject* Sender);

    // An install run was started and failed.
    bool TelepitesSikertelen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// One entry of the install table.
struct TTelepitoBejegyzes {
    TupdModul Modul = suTeszt;
    QString Almappa;    // sub-folder under the target folder
    QString Program;    // executable file in it
};

namespace TervixTelepitoValaszto {

// Member name and display name pairs ("suVendor=TervixVendor"), joined by
// ";", in the order of the enumeration.
QString TelepitoModulNevek();
// The display name of a module; empty when it has none.
QString TelepitoModulMegjelenitettNev(TupdModul Modul);
// The install entry of a module; false for a module that cannot be installed.
bool TelepitoBejegyzes(TupdModul Modul, TTelepitoBejegyzes& Bejegyzes);

// The offered modules (unit state; empty at start).
const QList<TupdModul>& TelepitoModulok();
void SetTelepitoModulok(const QList<TupdModul>& Modulok);
// Display names of the offered modules in their order, joined by ";".
QString TelepitoModulLista();
// The module of a display name (case ignored); suTeszt when none matches.
TupdModul TelepitoModulByName(const QString& Nev);

// The default target folder: the home folder + "TervixPRO/".
QString AlapCelMappa();
// The address of the privacy-policy page.
QString AdatvedelmiCim();

// Stores the offered modules (the default pair suTervixPRO, suOnline when
// empty), turns on the message boxes' icons, shows the chooser modally and frees it when it closes. False when
// an install run was started and failed.
bool ShowTelepitoValaszto(const QList<TupdModul>& Modulok);

}  // namespace TervixTelepitoValaszto
