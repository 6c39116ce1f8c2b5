#pragma once
// The package chooser of the allocation: the item's packages with free
// quantity. Partial mode (batch-level stock) takes a quantity per package
// and books it itself; whole-package mode returns the selected packages.

#include "framework/tervixformdevexunit.h"
#include "ui_csomagkiutalasvalasztoform.h"

#include <QString>

class QWidget;
class TClientDataSet;
class TDataSource;
class TcxGridDBTableView;

namespace CsomagKiutalasValasztoForm {

// True when confirmed: in partial mode the allocations are booked and
// vKodok is empty; in whole-package mode vKodok lists the chosen packages
// ("1,2,3") in selection order.
bool CsomagKiutalasValasztas(int aCikk, int aRendeltet, QString& vKodok, QWidget* aOwner, double aMennyiseg);

}  // namespace CsomagKiutalasValasztoForm

class TfrmCsomagKiutalasValaszto : public TTervixDevExForm, public Ui::TfrmCsomagKiutalasValaszto {
    Q_OBJECT
public:
    explicit TfrmCsomagKiutalasValaszto(QObject* AOwner = nullptr);
    ~TfrmCsomagKiutalasValaszto() override;

    void Init(int aCikk, int aRendeltet, double aMennyiseg);
    void Betoltes();
    // The total of the "Kiutalás" column (partial) or of the selected rows' quantities.
    double Osszeg() const;
    void Osszegzes();
    // Partial mode: the focused row takes what is still missing, up to its free quantity.
    void DuplaKattintas();
    void btnCsomagbontasClick();
    // Checks, books (partial mode) and closes; the dialog stays after an error.
    void btnRendbenClick();
    QString Kodok() const { return FKodok; }

    TClientDataSet* mdCsomagok = nullptr;
    TDataSource* dsCsomagok = nullptr;
    TcxGridDBTableView* tvCsomagok = nullptr;
    int iCikk = 0;
    int rtKod = 0;
    double fMaxValue = 0;
    bool Reszleges = false;

private:
    QString FKodok;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_mdCsomagok_BeforePost(TDataSet* d);
    void on_tvCsomagok_FocusedRecordChanged(TcxGridDBTableView*, int, int);

    // The constructor's steps.
    void Adatkeszlet();
    void CsomagokRacs();
};
