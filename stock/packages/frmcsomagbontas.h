#pragma once
// Splitting one package into several ("Csomag bontás"): the plan of the
// resulting quantities, by a number of pieces or by typed quantities, and
// the split itself through the package operator in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcsomagbontas.h"

#include <QList>
#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class TDataSource;
class TTervixCikkCsomagData;
class TcxCurrencyEdit;
class TcxTextEdit;

namespace frmCsomagBontas {

// The plan of aDarab pieces of aMennyiseg: n - 1 pieces of the rounded
// share (halves to even) and the remainder last; empty for a quantity of 0
// or less. False with the message when the count is not above 1.
bool Bontas_Darabra(double aMennyiseg, double aDarab, QList<double>& oDarabok, QString& oHiba);
// The plan of the quantities typed as "a,b,..." (the user's number format),
// a positive remainder appended. False with the message when they exceed
// the quantity or one is not a number.
bool Bontas_Mennyisegekre(double aMennyiseg, const QString& aSzoveg, QList<double>& oDarabok, QString& oHiba);

// aCsomag_Kod 0: no package yet, the user chooses one ("Választ" shown only
// with aValaszto). True when a split was made.
bool Csomag_Bontas(int aCsomag_Kod, int aCikk_Kod, bool aValaszto);

}  // namespace frmCsomagBontas

class Tfrm_CsomagBontas : public TTervixDevExForm, public Ui::Tfrm_CsomagBontas {
    Q_OBJECT
public:
    explicit Tfrm_CsomagBontas(QObject* AOwner = nullptr);
    ~Tfrm_CsomagBontas() override;

    int FCikk_Kod = 0;
    TTervixCikkCsomagData* FCSD;   // owned (child)
    QList<double> FDarabok;

    TDataSource* dsCSD;

    void Csomag_Betoltes(int aCsomag_Kod);
    void ValasztClick();
    void BontasDarabraClick();
    void BontasMennyisegekreClick();
    // True when the split was made (the window then closes with OK).
    bool MegbontasClick();

private:
    void Terv_Listazasa();
    double FMutatott = 0;
};
