#pragma once
// The partners' rating and financial query: the filter dialog, the filter
// record it fills, and the statistics window over the partners it selects.

#include "framework/tervixformdevexunit.h"
#include "ui_partnerstat2szuro.h"
#include "ui_partnerstat2.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QTabWidget;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxSzotarComboBox;
class TcxTextEdit;
struct TPartnerStat2FilterRecord {
    QDate SDate, EDate;
    QString PartnerKodok;
    int MinositesiKod = -1;
    int KeredkedoKod = -1;
    int PartnerCegKod = -1;
    double ps_arbevetel_1 = -1, ps_arbevetel_2 = -1;
    double ps_eredmeny_1 = -1, ps_eredmeny_2 = -1;
    double ps_sajateszkoz_1 = -1, ps_sajateszkoz_2 = -1;
    double ps_egyebeszkoz_1 = -1, ps_egyebeszkoz_2 = -1;
    double c_megrallomany_1 = -1, c_megrallomany_2 = -1;
    double c_kesednapok_1 = -1, c_kesednapok_2 = -1;
    int partcegmin_kod = -1, parteljmin_kod = -1;
    int partcegmin_datum = -1, parteljmin_datum = -1;
};

// The one filter shared by the dialog and the statistics window.
extern TPartnerStat2FilterRecord PartnerStat2Filter;

namespace PartnerStat2 {

// What the filter dialog holds, control by control.
struct TSzuroBemenet {
    bool Kereskedo = false;
    int KereskedoKod = -1;   // the picked user; -1: none
    bool Minosites = false;
    int MinositesKod = -1;   // the chosen rating type; -1: none
    struct TTartomany {
        bool Bejelolt = false;
        QString Also, Felso;
    };
    TTartomany Arbevetel, Eredmeny, SajatToke, EgyebEszkoz, Megrendeles, Kesedelem;
    bool CegLathato = false;
    bool Ceg = false;
    int CegIndex = -1;
    bool CegMinosites = false;
    int CegMinositesKod = -1;
    bool CegEv = false;
    int CegEvErtek = 0;
    bool EljMinosites = false;
    int EljMinositesKod = -1;
    bool EljEv = false;
    int EljEvErtek = 0;
};

// Checks the dialog's values in order into Filter; false with the first
// failure's message.
bool SzuroBeolvasas(const TSzuroBemenet& Be, TPartnerStat2FilterRecord& Filter, QString& Hiba);

// The codes of the partners the filter selects (deleted ones included).
QList<int> KivalasztottPartnerek(const TPartnerStat2FilterRecord& Filter);

// The statistics of the selected partners with this year's job-bag and
// invoice aggregates and the order-volume and payment-day bounds applied,
// as one statement: the codes go in as one array parameter.
QString StatisztikaSQL();
// Binds the parameters of StatisztikaSQL on Query (closed) from the filter.
void StatisztikaParameterek(TTervixQuery* Query, const TPartnerStat2FilterRecord& Filter,
                            const QList<int>& Kodok);

// The partner register as a picker on a partner; assigned by the register.
extern std::function<void(int PartnerKod)> PartnerValasztoMegnyitasProc;

}  // namespace PartnerStat2

class Tfrm_PartnerStat2Szuro : public TTervixDevExForm, public Ui::Tfrm_PartnerStat2Szuro {
    Q_OBJECT
public:
    explicit Tfrm_PartnerStat2Szuro(QObject* AOwner = nullptr);
    ~Tfrm_PartnerStat2Szuro() override;

    // The controls' values as the check reads them.
    PartnerStat2::TSzuroBemenet Bemenet() const;
    // Checks the filter; on success opens the statistics window.
    void OKClick();
    // Refreshes the rating-type and dictionary lists.
    void ListakFrissitese();
};

class Tfrm_PartnerStat2 : public TTervixDevExForm, public Ui::Tfrm_PartnerStat2 {
    Q_OBJECT
public:
    explicit Tfrm_PartnerStat2(QObject* AOwner = nullptr);
    ~Tfrm_PartnerStat2() override;

    TTervixQuery* FPartstat2_Vegleges;
    TDataSource* VeglegesSource;
    TcxGridDBTableView* TableView1;

    // Runs the query of the shared filter, staying on the current partner.
    void Frissites();
    void ReszletekClick();
};

namespace frmPartnerStat2Szuro {
// Shows the filter dialog modally (one instance for the program's run).
void PartnerStatSzuroMegnyitas();
Tfrm_PartnerStat2Szuro* Peldany();
}  // namespace frmPartnerStat2Szuro

namespace frmPartnerStat2 {
// Runs the query and shows the statistics window modally (one instance).
void PartnerStatMegnyitas();
Tfrm_PartnerStat2* Peldany();
}  // namespace frmPartnerStat2
