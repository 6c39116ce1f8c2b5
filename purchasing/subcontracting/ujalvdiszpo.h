#pragma once
// Subcontractor orders (alvmegr): the dialog of one delivery row (alval)
// with its address sources, the order's one-line title and the HTML order
// letter ("Alvállalkozói levél") of the letter builder.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <functional>
#include <memory>

class TDataSet;
class TDataSource;
class TTervixLevel;
class TcxDBCurrencyEdit;
class TcxDBDateEdit;
class TcxDBRadioGroup;
class TcxDBTextEdit;
namespace Ui {
class TUjAlvDiszpoForm;
}

class TUjAlvDiszpoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjAlvDiszpoForm(QObject* AOwner = nullptr);
    ~TUjAlvDiszpoForm() override;

    // Connected by the caller to the delivery rows being edited.
    TDataSource* Source;
    TcxDBRadioGroup* rgKiszallitas;
    TcxDBTextEdit *edCeg, *edIsz, *edVaros, *edUtca, *edIdo, *edMegjegyzes;
    TcxDBCurrencyEdit* edPld;
    TcxDBDateEdit* deDatum;
    TButton *SpeedButton1, *BitBtn1, *SpeedButton3, *cxButton1, *btnOK, *btnMegsem;

    void SpeedButton1Click();   // partner
    void SpeedButton3Click();   // "Megrendelő"
    void BitBtn1Click();        // "Címek"
    void cxButton1Click();      // "Nyomdába"

    // The partner of the job bag open in the job bag window (0: none).
    static std::function<int()> TaskaPartnerProc;

private:
    void PartnerCim(int Kod);
    std::unique_ptr<Ui::TUjAlvDiszpoForm> FUi;
};

namespace UjAlvDiszpo {

QString AlvMegrendeles_Cim(TDataSet* aRendeles);
void AlvMegrendeles_Cim(TDataSet* aRendeles, QString& vCim);
void AlvMegrendeles_Level(int aKod, bool aArakkal);
void AlvMegrendeles_LevelMegjelenites(TDataSet* aFej, TDataSet* aAl, TDataSet* aAr, TDataSet* aParam, bool aArakkal);
void AlvMegrendeles_LevelSzoveg(int aKod, bool aReset, QString& vHTML);
void AlvMegrendeles_LevelOsszeallitas(TTervixLevel& aLevel, TDataSet* aFej, TDataSet* aAl, TDataSet* aAr,
                                      TDataSet* aParam, bool aArakkal, bool aReset);
// The four queries of an order: created, opened (true when the head exists) and freed.
void AlvMegrendeles_Adatok(int aKod);
bool AlvMegrendeles_Megnyitas();
void AlvMegrendeles_Felszabaditas();
TDataSet* Fej();
TDataSet* Al();
TDataSet* Ar();
TDataSet* Param();

}  // namespace UjAlvDiszpo
