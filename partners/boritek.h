#pragma once
// Envelope printing with the installation's stored print offsets, the window
// that shows a text as a QR code, and the opener of an outside accounting
// system's partner settlement view.

#include "framework/tervixformdevexunit.h"
#include "ui_boritek.h"
#include "ui_qrkodmegjelenites.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class TQuickRep;
class TQRMemo;

class TBoritekForm : public TTervixDevExForm, public Ui::TBoritekForm {
    Q_OBJECT
public:
    explicit TBoritekForm(QObject* AOwner = nullptr);
    ~TBoritekForm() override;

    // The envelope report: A4, margins 10 mm, one address memo.
    TQuickRep* QuickRep1;
    TQRMemo* QRMemo1;

    // The memo's lines into the report at the dialog's offsets.
    void JelentesBeallitas();

private:
    void Init();
};

namespace Boritek {

// The envelope dialog for an address; on OK the envelope is printed and the
// offsets are stored for the next print ("boritek.x" top, "boritek.y" left).
void BoritekNyomtatas(const QString& Nev, const QString& Varos, const QString& Utca, const QString& Irsz);

}  // namespace Boritek

class TQRKodMegjelenitesForm : public TTervixDevExForm, public Ui::TQRKodMegjelenitesForm {
    Q_OBJECT
public:
    explicit TQRKodMegjelenitesForm(QObject* AOwner = nullptr);
    ~TQRKodMegjelenitesForm() override;

    void SetSzoveg(const QString& Szoveg);

private:
    void Init();
};

namespace QRKodMegjelenites {

// The text as a QR code symbol, without readable text (modal).
void QRKodMegjelenitese(const QString& Szoveg);

}  // namespace QRKodMegjelenites

namespace frmNMPartnerKiegy {

void NMPartnerKiegyenlitesek(int Partner);

}  // namespace frmNMPartnerKiegy
