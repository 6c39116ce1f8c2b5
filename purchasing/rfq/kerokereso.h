#pragma once
// "Ajánlat kérések": the subcontractor offers of every quote, filtered by
// supplier, ordering customer and date, with their other costs, received
// letter, message thread and files; also the picker of an offer's price.

#include "framework/tervixformdevexunit.h"
#include "ui_kerokereso.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QCheckBox;
class QGroupBox;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

namespace KeroKereso {

// The ticked filters with their values.
struct TSzuro {
    bool Alvallalkozo = false;
    int AlvallalkozoKod = 0;
    bool Megrendelo = false;
    int MegrendeloKod = 0;
    bool Datum = false;
    QDate Tol, Ig;
};

// The search statement of the filters; every value is a parameter, whose
// names and values are appended to Nevek and Ertekek. The date range takes
// whole days, both ends included.
QString KeresesSQL(const TSzuro& Szuro, QStringList& Nevek, QVariantList& Ertekek);

}  // namespace KeroKereso

class TKeroKeresoForm : public TTervixDevExForm, public Ui::TKeroKeresoForm {
    Q_OBJECT
public:
    explicit TKeroKeresoForm(QObject* AOwner = nullptr);
    ~TKeroKeresoForm() override;

    TTervixQuery *Lista, *Egyebek;
    TDataSource *dsLista, *dsEgyebek;
    TTervixQuery *Alvallalkozok, *Megrendelok;
    TDataSource *dsAlvallalkozok, *dsMegrendelok;

    TcxGridDBTableView *tvLista, *tvEgyebek;

    // The filters as the controls hold them; a ticked partner filter
    // without a partner chosen counts as unticked.
    KeroKereso::TSzuro Szuro() const;
    // Builds and runs the search, keeping the current offer.
    void btnStartClick();
    void btnTorlesClick();
    void btnSzurokClick();
    void btnSClevelClick();
    void btnScUzenetClick();
    void btnfajlokClick();
    void btnOKClick();
    void GombAllapot();
};
