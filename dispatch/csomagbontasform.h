#pragma once
// The split of a finished-goods package into new packages whose quantities
// add up to its own, booked as one stock voucher of movement type 3: the
// new packages in, the split package out and switched off. The split on
// request (an exact quantity cut off a package, for the allocation) runs
// without a window.

#include "framework/tervixformdevexunit.h"
#include "ui_csomagbontasform.h"

#include <QString>
#include <QVector>


class QWidget;
class TPgTransaction;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace CsomagBontasForm {

// One package to create.
struct TUjCsomag {
    QString Csomagszam;   // empty: none
    double Mennyiseg = 0;
    int Raktar = 0;
    int Rakhely = 0;
};

// The quantities of an automatic split of Mennyiseg by Egyseg: whole units
// while the rest is larger, then the rest.
QVector<double> AutomatikusBontas(double aMennyiseg, double aEgyseg);

// Books the split inside the caller's transaction, nested: false after an
// error, which is logged and shown, with the split's writes undone and the
// caller's transaction usable.
bool CsomagBontas(TPgTransaction& aTr, int aCsomag, const QVector<TUjCsomag>& aUjCsomagok, const QString& aMegjegyzes);
// The same in a transaction of its own; inside an open one it is refused.
bool CsomagBontas(int aCsomag, const QVector<TUjCsomag>& aUjCsomagok, const QString& aMegjegyzes);

// The split on request: the rest and then aElvart as two new packages at
// the package's place. True when booked; the key of the package of aElvart
// is UtolsoCsomag(). Without aElvart (<= 0) the split window opens, with
// the automatic split offered first; true when it booked and closed with OK.
bool CsomagBontasInditasa(int aCsomag, QWidget* aOwner, double aElvart);
// The split on request (aElvart above 0) inside the caller's transaction:
// the automatic store's list entry and the split are the caller's to commit.
bool CsomagBontasInditasa(TPgTransaction& aTr, int aCsomag, QWidget* aOwner, double aElvart);
int UtolsoCsomag();

}  // namespace CsomagBontasForm

class TfrmCsomagBontas : public TTervixDevExForm, public Ui::TfrmCsomagBontas {
    Q_OBJECT
public:
    explicit TfrmCsomagBontas(QObject* AOwner = nullptr);
    ~TfrmCsomagBontas() override;

    // Reads the package to split and titles the window.
    void Init(int aCsomag);
    // A new row with the package's place and prices; aMennyiseg < 0: the
    // quantity still missing from the list.
    void UjSor(double aMennyiseg = -1, const QString& aCsomagszam = QString());
    double CsomagMennyiseg() const;
    double ListaOsszeg() const;
    // Books the rows; false after a shown error, the dialog as it was.
    bool CsomagBontas();
    void btnUjClick();
    void btnTorolClick();
    void btnKiuritClick();
    void btnOKClick();
    void GombokBeallitasa();

    TTervixQuery* qCsomag = nullptr;
    TDataSource* dsCsomag = nullptr;
    TClientDataSet* mdUjCsomagok = nullptr;
    TDataSource* dsUjCsomagok = nullptr;
    TDataSource* dsRakhely = nullptr;
    TcxGridDBTableView* tvUjCsomagok = nullptr;
    int lRaktar = 0, lRakhely = 0;

private:
    void Osszegzes();
    int FCsomag = 0;
    double FOsszeg = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_qCsomag_CalcFields(TDataSet* d);
    void on_csomagszam_GetText(TField* f, QString& text, bool);
    void on_mdUjCsomagok_NewRecord(TDataSet* d);
    void on_mdUjCsomagok_BeforePost(TDataSet* d);
    void on_rakhely_Change(TField* f);
    void on_rakhely_GetText(TField* f, QString& text, bool aMegjelenites);

    // The constructor's steps.
    void CsomagAdatkeszlet();
    void UjCsomagokAdatkeszlet();
    void UjCsomagokRacs();
};
