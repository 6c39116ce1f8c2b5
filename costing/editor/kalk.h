#pragma once
// The costing header ("Kalkuláció"): the margins, discounts, category,
// commission and EUR rate of a calculation set just before it is priced.
// It edits the caller's calculation row and prices nothing itself.

#include "framework/tervixformdevexunit.h"
#include "ui_kalk.h"

#include <QMap>
#include <QPointer>
#include <QVariant>

#include <memory>

class QComboBox;
class QGroupBox;
class QWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBCurrencyEdit;
class TcxDBLookupComboBox;

class TKalkForm : public TTervixDevExForm, public Ui::TKalkForm {
    Q_OBJECT
public:
    explicit TKalkForm(QObject* AOwner = nullptr);
    ~TKalkForm() override;

    TDataSource* MunkaSource = nullptr;
    // The product categories of the combo.
    TTervixQuery* Kategoriak = nullptr;

    // Binds the editors to the calculation row and shows the dialog
    // modally; true when closed with "START". The grid view is kept unused.
    bool GetKalkSzazalek(TDataSet* dsMunka, QObject* ArGridView);

    void StartClick();
    void MegsemClick();
    void AktualizalClick();
    void ArfolyamAktualizalClick();
    // The rate editor on the highlight colour when it differs from the
    // program's current rate.
    void ArfolyamKiemeles();
    bool ArfolyamKiemelt() const { return FKiemelt; }

private:
    void Init();
    void Beallitas();
    void Szerkesztes();
    QPointer<TDataSet> dsMunka;
    QPointer<QObject> FArGridView;
    // The dialog's fields as they were when it opened.
    QMap<QString, QVariant> FMentes;
    bool FKiemelt = false;
};

namespace Kalk {

// The shared dialog, created on first use.
TKalkForm* GetKalkForm();
// The fields the dialog edits (those the calculation row has).
QStringList SzerkesztettMezok(TDataSet* Munka);

}  // namespace Kalk
