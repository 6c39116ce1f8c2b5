#pragma once
// The picking of finished-goods packages: a package split into one new
// package per active allocation (each allocation moved to its new package)
// in one transaction under the package's lock, and the scanner-driven
// station that loads a package, splits it and guides the operator through
// taking each allocated quantity off the pallet with a label per package.

#include "framework/tervixformdevexunit.h"
#include "ui_keszarukomissio.h"

#include <QString>
#include <QStringList>

#include <functional>

class TPgTransaction;

class QTimer;

namespace KeszaruKomissio {

// Splits package aCsomag by its active allocations in one transaction
// (with aBizonylat a voucher of movement type 3 books the move); vCsomagok
// gets "key=quantity" per new package, then the parent's rest. False with
// the error in vHiba and nothing written.
bool KomissioEsCsomagCimke(int aCsomag, bool aBizonylat, QStringList& vCsomagok, QString& vHiba);
// The same nested in the caller's transaction: false with its own work
// undone and the caller's transaction still usable.
bool KomissioEsCsomagCimke(TPgTransaction& aTr, int aCsomag, bool aBizonylat, QStringList& vCsomagok, QString& vHiba);
// The split without the station, with a voucher; false when the package
// has no allocation or the split failed (vHiba).
bool KeszaruKomissio_Szetbontas(int aCsomag, QString& vHiba);
// Shows the station modally.
void KeszaruKomissio_Megnyitas(QObject* aOwner);

}  // namespace KeszaruKomissio

class TfrmKeszaruKomissio : public TTervixDevExForm, public Ui::TfrmKeszaruKomissio {
    Q_OBJECT
public:
    explicit TfrmKeszaruKomissio(QObject* AOwner = nullptr);
    ~TfrmKeszaruKomissio() override;

    // Loads package aKod, or without it the package of the barcode field's
    // text; false after an error shown in the info memo.
    bool CsomagBetoltes(bool aKepernyorol = true, int aKod = 0);
    void btnOkClick();
    void btnSzetbontasClick();
    void btnCimkeNyomtatasClick();
    // A command barcode read into the scanner field.
    void Parancs(const QString& aKod);
    // Guidance step n over the split's result; past the last one the
    // station resets.
    void Lepes(int n);

    int FCsomag = 0;
    QStringList rCsomagKodok;
    int FLepes = -1;
    int FLepesCsomag = 0;
    // The pause after a scan before the command acts (ms).
    int SzunetMs = 300;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void InfoSzin(const QColor& aSzin);
    // The colour of the skin's style of that name (aAlap without a skin).
    static QColor SkinSzin(const char* aStilus, const QColor& aAlap);
    QTimer* FSzunet = nullptr;
    QString FParancs;
};
