#pragma once
// The job-bag sheet of roll products (labels and other work printed from
// the reel, converted packaging): per job part its material with the roll
// lengths, the laminated materials, the press data, colours, dies and
// operations with the winding direction, then the roll chain of the part
// (rewinding, roll make-up, splices, converting).

#include "jobsheets/tervixtaskabaseform.h"

#include <QImage>
#include <QStringList>

#include <map>
#include <memory>

class TQRPrintable;
class TQRTextPropsContList;
class TTervixQuery;

class TRTaskaMTekercsForm : public TTervixTaskaBaseForm {
    Q_OBJECT
public:
    explicit TRTaskaMTekercsForm(QObject* AOwner = nullptr);
    ~TRTaskaMTekercsForm() override;

    TQuickRep* Report() override { return FReport; }
    TDataSet* TaskaSQL() override;
    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // The cylinder's name of the current part when it differs from its size.
    QString HengerNev();
    // The photo-mark text of the current part.
    QString GetFotojel() const;
    // Total thickness (µm) of the materials laminated onto a part.
    double TarsitottMikron(int TagKod) const;

    TQuickRep* FReport;
    TTervixQuery *FTaskaSQL, *TagSQL, *ktgsql, *StancSQL, *Taskacikkek, *AltaskaSQL, *Flxszinek, *flxkasiranyag;
    TTervixQuery* dsHengerek = nullptr;
    QStringList FLog;

private:
    void FormCreate();
    void FReportBeforePrint();
    void FReportAfterPrint();
    void TagSQLCalcFields(TDataSet* d);
    void FejlecSavok();
    void TagSavok();
    void TekercsSavok(class TQRSubDetail* Tag);
    void ZaroSavok();
    int AktTag() const;
    QImage FlexoKep(const QString& Kod) const;

    std::unique_ptr<TQRTextPropsContList> FJellemzokList;
    std::map<int, double> FTarsitott;   // laminated thickness by part code
    bool p_teker = false;
};
