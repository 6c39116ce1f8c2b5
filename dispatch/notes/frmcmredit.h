#pragma once
// The CMR consignment note editor ("CMR dokumentum szerkesztése"): a new
// document prefilled from a delivery note or a finished-goods delivery note,
// its 25 boxes on four pages; the head and its consignment, payment and
// vehicle lines are kept in memory and written by "OK" in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_frmcmredit.h"

class TClientDataSet;
class TDataSource;
class TcxGridDBTableView;

class Tfrm_CMREdit : public TTervixDevExForm, public Ui::Tfrm_CMREdit {
    Q_OBJECT
public:
    explicit Tfrm_CMREdit(QObject* AOwner = nullptr);
    ~Tfrm_CMREdit() override;

    // A new head from delivery note Szam (blank when not positive).
    void Prepare(int& Kod, int Szam);
    // A new head from finished-goods delivery note Kod.
    void KeszaruPrepare(int& Kod, int Szam);
    // Writes the head and its lines; the new key.
    int Mentes();
    // "Megrendelő adatainak beillesztése".
    void MegrendeloBeillesztes();

    TClientDataSet* Fej = nullptr;
    TClientDataSet* Kuldemeny = nullptr;
    TClientDataSet* Fiz = nullptr;
    TClientDataSet* Jarmu = nullptr;
    TDataSource* dsFej = nullptr;
    TcxGridDBTableView *tvKuldemeny = nullptr, *tvFiz = nullptr, *tvJarmu = nullptr;
    QString FMegrendeloNev, FMegrendeloirsz, FMegrendelovaros, FMegrendelocim;

private:
    void TablakElokeszitese();
    void UjFej(bool Keszaru);
    void Felado(int Cegkod);
    void KuldemenySor(const QString& Jel, double Db, const QString& Nev, const QVariant& Suly);
};

namespace frmCMREdit {

// The line weight: pieces x grams / 1000, from 10 kg up to a whole number,
// below to one decimal.
double SorSuly(double Db, double GrammDb);

// A new CMR from delivery note Szam (blank when not positive); true when
// saved, with its key in Kod.
bool CMRSzerkesztes(int& Kod, int Szam);
// The same from a finished-goods delivery note.
bool CMRKeszaruSzerkesztes(int& Kod, int Szam);

}  // namespace frmCMREdit
