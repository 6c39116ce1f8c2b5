#pragma once
// The job-bag sheet of envelopes: the department sections of the job
// (prepress, material, production, press, dies, after-work, subcontracting,
// packing and delivery) with the envelope-making steps of each part (die
// cutting, windows, gluing and closure), its flexo and offset colours and
// the boxes and pallets of each part.

#include "jobsheets/tervixtaskabaseform.h"

#include <QStringList>

#include <map>
#include <memory>

class TQRTextPropsContList;
class TTervixQuery;

class TRTaskaBoritekForm : public TTervixTaskaBaseForm {
    Q_OBJECT
public:
    explicit TRTaskaBoritekForm(QObject* AOwner = nullptr);
    ~TRTaskaBoritekForm() override;

    TQuickRep* Report() override { return FReport; }
    TDataSet* TaskaSQL() override;
    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // Section-title style: white on black with NegativCimek, else near-black.
    static void SzekcioCimSzinezes(class TQRLabel* Label);

    TQuickRep* FReport;
    TTervixQuery *FTaskaSQL, *TagSQL, *ktgsql, *StancSQL, *Taskacikkek, *AltaskaSQL, *SzitaSQL;
    QStringList FLog;

private:
    void FormCreate();
    void FReportBeforePrint();
    void FReportAfterPrint();
    void FejlecSavok();
    void SzakaszSavok();
    // A band of cost lines of one operation kind (with KotAlvEgyben, after-
    // work takes the subcontracting lines too).
    class TQRSubDetail* KtgSav(const QString& Nev, QList<int> Muveletek, bool PerDb);
    void CsomagolasSavok();

    std::unique_ptr<TQRTextPropsContList> FJellemzokList;
    std::map<int, QString> FTagNevek;   // display name by part code
};
