#pragma once
// Small routines beside the outside system's link that other subsystems
// call: the company-code conversion of job-bag invoicing, the captions and
// column names of one customer's extra ledger-code columns in the customs
// tariff register, and the commission and parent-company dialogs of the
// partner register.

#include "framework/tervixformdevexunit.h"
#include "invoicing/registers/vtszform.h"
#include "ui_anyaceg.h"
#include "ui_ujjutalek.h"

#include <QString>

class TDataSet;
class Tdm_CRMExtProps;
class TDataSource;
class TTervixQuery;

namespace ZUPSegedek {

// A job bag's firm index as the company code of its invoice (value + 1).
int CegKodbolAktivCegIndex(int Ertek);
// The extra column of the tariff register: ledger code (Kontir) or VAT
// code, outgoing or incoming (Bejovo), region 0 home, 1 EU, 2 other.
QString KontirOszlopFelirat(bool Kontir, bool Bejovo, int Regio);
QString KontirOszlopMezonev(bool Kontir, bool Bejovo, int Regio);
// The commission dialog on the current row of Jog: true on OK. The row is
// neither saved nor cancelled here.
bool UjJutalekSzerkesztes(TDataSet* Jog);
// The parent-company dialog of a partner: "Anyacég:" (kiszallitunk) and
// the parent company (anyaceg, a partner code); OK saves the row, "Mégsem"
// leaves it. An unknown partner: "A partner nem található".
void AnyacegSzerkesztes(int PartnerKod);
// The KAMSADOR article numbers (kamsa_cikkszamok), modal; the tariff
// register's button opens it.
void KamsaCikkekMegnyitasa();
// The twelve extra columns of the tariff register (field, caption):
// outgoing then incoming, each region's ledger code then VAT code.
QList<QPair<QString, QString>> KontirOszlopok();
// The extended-properties data module of the custom-fields summary: one
// for the run, made on the first call.
Tdm_CRMExtProps* CRMExtPropsModul();

}  // namespace ZUPSegedek

class TUjJutalekForm : public TTervixDevExForm, public Ui::TUjJutalekForm {
    Q_OBJECT
public:
    explicit TUjJutalekForm(QObject* AOwner = nullptr);
    ~TUjJutalekForm() override;

    TDataSource* Source;
    TDataSource* UserSource;
    TTervixQuery* qUserek;
};

class TAnyacegForm : public TTervixDevExForm, public Ui::TAnyacegForm {
    Q_OBJECT
public:
    explicit TAnyacegForm(QObject* AOwner = nullptr);
    ~TAnyacegForm() override;

    TTervixQuery* Partner;
    TDataSource* Source;
    TTervixQuery* qPartnerek;
    TDataSource* PartnerekSource;
    // Reads the partner; false when it is not found.
    bool Megnyitas(int PartnerKod);
};

class Tfrm_Kamsa_Cikkek : public Tfrm_Revo_Cikkek {
    Q_OBJECT
public:
    explicit Tfrm_Kamsa_Cikkek(QObject* AOwner = nullptr);
};
