#pragma once
// The line editor of a job bag's article lines ("Cikk") with its defaults
// from the job bag in the editor, and the quantity and date of the
// requisition row linked to a line.

#include "framework/tervixformdevexunit.h"
#include "ui_ujtaskacikk.h"

#include <QString>
#include <QVariant>

class TDataSource;
class TTervixQuery;

class TUjTaskaCikkForm : public TTervixDevExForm, public Ui::TUjTaskaCikkForm {
    Q_OBJECT
public:
    explicit TUjTaskaCikkForm(QObject* AOwner = nullptr);
    ~TUjTaskaCikkForm() override;

    TTervixQuery* Taskacikkek;
    TTervixQuery* Termekdijak;
    TDataSource* dsTaskacikkek;
    TDataSource* dsTermekdijak;

    // "OK": the VAT of the line's tariff number from the code table (kept
    // when the number is not in it), then closes with OK.
    void cxButton6Click();
};

namespace UjTaskaCikk {

// The requisition row's quantity and date.
void TerhelesModositas(int Kod, double Db, const QVariant& Datum);
// Edits the line Kod, or appends one to job bag TaskaKod with the serial,
// the job bag's and its work's defaults, the finished-goods item's data
// (KeszaruKod above 0) and the order number; true when OK posted it.
bool TaskaCikkSzerkesztes(int Kod, int TaskaKod, int Sorszam, int KeszaruKod, const QString& Rendszam);

}  // namespace UjTaskaCikk
