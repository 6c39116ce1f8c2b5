#pragma once
// A partner's credit rating and background: rating type, evaluation, company
// and procedure ratings, balance-sheet figures, this year's order volume and
// payment days computed on demand, and the partner's financial documents.

#include "framework/tervixformdevexunit.h"
#include "ui_parthatterstat.h"

#include <QVariant>

#include <memory>

class QGroupBox;
class QLineEdit;
class QTabWidget;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxDBSzotarComboBox;
class TcxGrid;
class TcxGridDBTableView;

namespace PartHatterStat {

// Rights 70, 71 and 72, read once on opening.
struct TJogok {
    bool MinositesModosit = false;   // 70: the rating page
    bool PenzugyLathato = false;     // 71: the financial panel is shown
    bool PenzugyModosit = false;     // 72: it and the company and procedure ratings are edited
};
TJogok JogokBeolvasasa();
// The company and procedure rating groups are enabled only while an
// evaluation exists and right 72 is held.
bool ErtekelesCsoportokEngedelyezve(int Ertekeles, const TJogok& Jogok);

struct TMegrendeles {
    double Osszeg = 0;   // szamlazni × ear, as a whole number
    int Darab = 0;
};
// The partner's job bags, from 1 January of this year when CsakIdei.
TMegrendeles MegrendeltAllomany(int PartnerKod, bool CsakIdei);
// Average days from issue to due date over the partner's fully paid, not
// stornoed invoices, from 1 January of this year when CsakIdei; null
// without such invoices.
QVariant KesedelmesNapokAtlaga(int PartnerKod, bool CsakIdei);

}  // namespace PartHatterStat

class Tfrm_PartHatterStat : public TTervixDevExForm, public Ui::Tfrm_PartHatterStat {
    Q_OBJECT
public:
    explicit Tfrm_PartHatterStat(QObject* AOwner = nullptr);
    ~Tfrm_PartHatterStat() override;

    TTervixQuery* Partner;
    TDataSource* PartnerSource;
    TTervixQuery* Doksi;
    TDataSource* DoksiSource;
    TClientDataSet* Szamitott;
    TDataSource* SzamitottSource;
    TTervixQuery* MinTipus;
    TDataSource* MinTipusSource;

    TcxGridDBTableView *PartnerView, *DoksiView;

    PartHatterStat::TJogok FJogok;

    // Reads the rights and stands on the partner.
    void Megnyitas(int PartnerKod);
    void NevSzuroValtozas();
    // "Igen, az alábbi" (1) or "Nem, nincs" (0).
    void ErtekelesBeallitas(int Ertekeles);
    void ErtekelesGombokFrissitese();
    void Ujraszamolas(bool AdottEv);
    void MinositesTipusokClick();
    void DokUjClick();
    void DokModositClick();
    void DokTorolClick();
    void DokMegtekintClick();
    void StatisztikaClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void PartnerValtozas();
};

namespace frmPartHatterStat {
// The window on a partner, modal; it lives for the call.
void PartnerHatterStatisztika(int PartnerKod);
}  // namespace frmPartHatterStat
