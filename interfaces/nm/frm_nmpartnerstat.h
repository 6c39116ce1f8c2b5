#pragma once
// "Cég tartozás / állapot": one partner's invoices counted by how far their
// posting to the outside system has come, and the taken-over normal
// invoices totalled against their payments.

#include "framework/tervixformdevexunit.h"
#include "ui_frm_nmpartnerstat.h"

#include <QString>

#include <vector>

class TClientDataSet;
class TDataSource;
class TcxGridDBTableView;

namespace NMPartnerStat {

struct TSor {
    QString Nev;
    int Db = 0;
    double Ertek = 0;
    double Fizetett = 0;
};

// The six lines of the partner, in order; every figure from one statement
// with the partner bound.
std::vector<TSor> Statisztika(int PartnerKod);
// Raises "Nem létező partner (%d)!" for an unknown code; else shows the form.
void NMPartnerStatisztika(int PartnerKod);

}  // namespace NMPartnerStat

class Tfrm_NMPartnerStat : public TTervixDevExForm, public Ui::Tfrm_NMPartnerStat {
    Q_OBJECT
public:
    explicit Tfrm_NMPartnerStat(QObject* AOwner = nullptr);
    ~Tfrm_NMPartnerStat() override;

    int FPartner_Kod = 0;
    TClientDataSet* cd_eredmeny;
    TDataSource* ds_eredmeny;
    TcxGridDBTableView* tv_eredmeny;

    void Frissites();
    void EredmenySor(const QString& Nev, int Db, double Ertek);
};
