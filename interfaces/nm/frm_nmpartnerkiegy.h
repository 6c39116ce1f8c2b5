#pragma once
// "Partner NM kiegyenlítések": the outside side's balance snapshot of one
// day, for one partner or for all, with a warning when the snapshots have
// stopped coming.

#include "framework/tervixformdevexunit.h"
#include "ui_frm_nmpartnerkiegy.h"

#include <QDateTime>

#include <functional>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace NMPartnerKiegy {

// The clock the freshness is measured by (the local time by default).
extern std::function<QDateTime()> MostProc;
// Opens the view modally; a partner code above 0 selects it and runs the
// query ("A partner nem található!" for an unknown code, no view).
void NMPartnerKiegyenlitesek(int PartnerKod);

}  // namespace NMPartnerKiegy

class Tfrm_NMPartnerKiegy : public TTervixDevExForm, public Ui::Tfrm_NMPartnerKiegy {
    Q_OBJECT
public:
    explicit Tfrm_NMPartnerKiegy(QObject* AOwner = nullptr);
    ~Tfrm_NMPartnerKiegy() override;

    QDateTime FLastTime;
    bool FTooOld = false;
    TTervixQuery *q_partnerek, *q_adat;
    TDataSource *ds_partnerek, *ds_adat;
    TcxGridDBTableView* tv_adat;

    void Prepare(int PartnerKod);
    void b_eloreClick();
    void TervixAlapButton4Click();
    void q_adatAfterOpen();
};
