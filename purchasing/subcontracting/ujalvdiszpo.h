#pragma once
// Subcontractor orders: the dialog of one delivery row with its address
// sources, the one-line title of an order and the order letter
// ("Alvállalkozói levél") built with the letter builder.

#include "framework/tervixformdevexunit.h"
#include "ui_ujalvdiszpo.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixLevel;
class TcxDBDateEdit;
class TcxDBLookupComboBox;
class TcxDBMemo;
class TcxDBTextEdit;
class TClientDataSet;

class TUjAlvDiszpoForm : public TTervixDevExForm, public Ui::TUjAlvDiszpoForm {
    Q_OBJECT
public:
    explicit TUjAlvDiszpoForm(QObject* AOwner = nullptr);
    ~TUjAlvDiszpoForm() override;

    // The caller connects it to the delivery rows; the dialog edits the
    // current one.
    TDataSource* Source;
    TClientDataSet* Iranyok;   // kiszallitas, nev: the delivery directions

    void SpeedButton1Click();   // partner picker
    void BitBtn1Click();        // the job-bag partner's addresses
    void SpeedButton3Click();   // the job-bag partner ("Megrendelő")
    void cxButton1Click();      // to the print shop ("Nyomdába")

private:
    void Cim(const QString& Ceg, const QString& Isz, const QString& Varos, const QString& Utca, bool Kiszallitas);
    void PartnerCime(int PartnerKod);
};

namespace UjAlvDiszpo {

// Letter type of the stored letter rows.
inline constexpr const char* LevelTipus = "alvrendeles";

// rendkod + ". megrendelés (T:<job bag> <title>) " + targy, with the version
// from 2 on.
QString AlvMegrendeles_Cim(TDataSet* Rendeles);

// The four queries of an order: head, delivery rows, billable items and
// part parameters. Megnyitas answers whether the head row exists.
void AlvMegrendeles_Adatok(int Kod);
bool AlvMegrendeles_Megnyitas();
void AlvMegrendeles_Felszabaditas();

// Writes the letter into the builder; Reset first deletes its stored rows.
void AlvMegrendeles_LevelOsszeallitas(TTervixLevel& Level, TDataSet* Fej, TDataSet* Szallitas, TDataSet* Tetelek,
                                      TDataSet* Parameterek, bool Arak, bool Reset);
void AlvMegrendeles_LevelMegjelenites(TDataSet* Fej, TDataSet* Szallitas, TDataSet* Tetelek, TDataSet* Parameterek,
                                      bool Arak);
// Shows the letter of the order ("A megrendelés nem található!" without one).
void AlvMegrendeles_Level(int Kod, bool Arak);
// The letter's HTML with prices; empty when the order does not exist.
QString AlvMegrendeles_LevelSzoveg(int Kod, bool Reset);

}  // namespace UjAlvDiszpo
