#pragma once
// The process-flow search ("Listázás"): the flow rows by job-bag number,
// area, arrival dates, ordering partner and open rows, one line per work of
// the job bag with its quantity, net weight and gross paper weight.

#include "framework/tervixformdevexunit.h"
#include "ui_folykeres.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTaskaPopupMenu;
class TTervixQuery;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;

namespace FolyKeres {

// The ticked filters.
struct TSzuro {
    bool Taskaszam = false;
    QString TSz;
    bool Terulet = false;
    int TeruletKod = -1;
    bool Erkezett = false;
    QDate Tol, Ig;
    bool Megrendelo = false;
    int Partner = 0;
    bool CsakAktiv = false;
};

// The search statement of the filters; every value is a parameter, whose
// names and values are appended to Nevek and Ertekek.
QString FolyamatSQL(const TSzuro& Szuro, QStringList& Nevek, QVariantList& Ertekek);
// The translated name of a flow row's state.
QString AllapotNev(int Allapot);

}  // namespace FolyKeres

class TFolyKeresForm : public TTervixDevExForm, public Ui::TFolyKeresForm {
    Q_OBJECT
public:
    explicit TFolyKeresForm(QObject* AOwner = nullptr);
    ~TFolyKeresForm() override;

    TTervixQuery* Folyamat;
    TDataSource* FolyamatSource;
    TTervixQuery* Teruletek;
    TDataSource* TeruletSource;
    TTervixQuery* Partnerek;
    TDataSource* PartnerSource;
    TcxGridDBTableView* TableView1;
    TTaskaPopupMenu* Popup = nullptr;

    // The filters as the controls hold them.
    FolyKeres::TSzuro Szuro() const;
    void btnStartClick();
    void btnTorlesClick();
    void btnSzurokClick();

private:
    void OszlopokLetrehozasa();
    bool FMezokKesz = false;
};

namespace FolyKeres {

// The search on the job bag (filter panel hidden) or, without a number,
// the empty form; modal.
void FolyamatKereses(const QString& Taskaszam);

}  // namespace FolyKeres
