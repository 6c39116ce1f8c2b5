#pragma once
// The Dodez link's settings window: the partner of the Dodez item numbers,
// the unit-name substitutions, the movement kinds whose vouchers are
// posted and the Dodez codes of each posted kind, and the vouchers whose
// posting answer was lost, for their release. The connection values
// (addresses, logins, the passwords masked) are carried through hidden;
// a warning shows when the server's address is not https.

#include "framework/tervixformdevexunit.h"
#include "ui_frmkvdodezopciok.h"

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_KVDodezOpciok : public TTervixDevExForm, public Ui::Tfrm_KVDodezOpciok {
    Q_OBJECT
public:
    explicit Tfrm_KVDodezOpciok(QObject* AOwner = nullptr);
    ~Tfrm_KVDodezOpciok() override;

    TClientDataSet* cds_Mozgasok;
    TDataSource* dso_Mozgasok;
    TcxGridDBTableView* tvMozgasok;
    TTervixQuery* q_Megszakadt;
    TDataSource* dso_Megszakadt;
    TcxGridDBTableView* tvMegszakadt;

    void FormCreate();
    void Prepare();
    void cxButton1Click();   // "Mentés"
    void cxButton2Click();   // "Bezárás"
    void cxButton4Click();   // "Módosítás"
    void btnFeloldasClick();  // "Feladás feloldása"
    int PartnerKod() const { return FPartnerKod; }

private:
    void PartnerMutatasa();
    int FPartnerKod = 0;
};

namespace frmKVDodezOpciok {
void DodezOpciokMegnyitasa();
}  // namespace frmKVDodezOpciok
