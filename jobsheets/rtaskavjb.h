#pragma once
// The job-bag sheet of installations 238 and 240: the customer's part,
// version, family and charge codes, a Code 39 symbol of the job-bag number,
// prepress, pressroom, bindery, tools and materials. The same form prints
// the simplified sheet (SetBandEnabled(false)).

#include "jobsheets/tervixtaskabaseform.h"

#include <QList>
#include <QPointer>

#include <map>
#include <memory>

class TQRBand;
class TQRLabel;
class TQRPrintable;
class TQRShape;
class TTervixQuery;

class TRTaskaVJBForm : public TTervixTaskaBaseForm {
    Q_OBJECT
public:
    explicit TRTaskaVJBForm(QObject* AOwner = nullptr);
    ~TRTaskaVJBForm() override;

    TQuickRep* Report() override { return FReport; }
    TDataSet* TaskaSQL() override;
    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // false: the bands tagged 1 and the copies, deadline, bindery title,
    // pressroom figures and cost quantities are left out; true: the sheet
    // as designed again.
    void SetBandEnabled(bool aEnabled);
    // The display name of the part row d stands on.
    static QString getTagSQLNev(const TDataSet* d);
    // The Code 39 text of a job-bag number: six digits led by 1 for short
    // numbers, framed by asterisks.
    static QString VonalkodSzoveg(const QString& Taskaszam);

    std::unique_ptr<TTervixQuery> FTaskaSQL, TagSQL, StancSQL, SzitaSQL, ktgsql;

private:
    void FReportBeforePrint(bool& PrintReport);
    void Fejlec();
    void Elokeszites();
    void Gepterem();
    void Koteszet();
    void Zaras();

    TQuickRep* FReport = nullptr;
    QString FKtgSQL;              // the text of the cost rows (PGSQL)
    double FFormakSzama = 0;      // printing forms counted over the prepress rows
    bool FArchiv = false;
    std::map<TQRBand*, bool> FTervezett;   // enabled state of each band as designed
    QList<TQRPrintable*> FEgyszerusitettMezok;   // blank on the simplified sheet
    TQRLabel* FTaskaszam = nullptr;
    TQRShape* FTaskaszamKeret = nullptr;
    TQRLabel* FFolytatas = nullptr;
};
