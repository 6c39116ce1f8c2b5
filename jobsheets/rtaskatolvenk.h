#pragma once
// The job-bag sheet of installations 1 and 111: title block and banners,
// articles, imprint and overrun agreements, the memos per department, a
// section per job part with its paper figures, numbering, colours, tools
// and cost rows, the job's own cost rows, packing and dispatch.

#include "jobsheets/tervixtaskabaseform.h"

#include <memory>

class TQRBand;
class TQRLabel;
class TQRMemo;
class TTervixQuery;

class TRTaskatolvenkForm : public TTervixTaskaBaseForm {
    Q_OBJECT
public:
    explicit TRTaskatolvenkForm(QObject* AOwner = nullptr);
    ~TRTaskatolvenkForm() override;

    TQuickRep* Report() override { return FReport; }
    TDataSet* TaskaSQL() override;
    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // The unit name of a cost-row quantity kind; empty when unknown.
    static QString KtgTipusNev(int Kod);
    // The imposition text of the part row T stands on.
    static QString KilovesSzoveg(const TDataSet* T);
    // The numbering lines of a part spread over three columns: four lines a
    // column, the rest in the third.
    static void SorszamOszlopok(const QString& Sorszam, QStringList& Elso, QStringList& Masodik,
                                QStringList& Harmadik);
    // The partner flag x_aktiv marks a deleted (inactive) partner.
    static bool InaktivPartner(const TDataSet* Taska);

    std::unique_ptr<TTervixQuery> FTaskaSQL, TagSQL, ktgsql, TasInfoSQL, DiszpoSQL, StancSQL, TagSzinek, Hanyadik;

private:
    void FReportBeforePrint();
    void Cimblokk();
    void Cikkek();
    void Memok();
    void Tagok();
    void Vege();
    void Oldaljelek();

    TQuickRep* FReport = nullptr;
    QString FTanusitvany;   // the certification text of the run
    TQRBand* FTanusitvanyBand = nullptr;
    TQRBand* FOsszesito = nullptr;
    TQRBand* FElomemoFej = nullptr;    // the memo chain, header of the part rows
    TQRBand* FMunkaKtgLab = nullptr;   // after the job's own cost rows
    TQRLabel* FTaskaszam = nullptr;
    TQRLabel* FDarab = nullptr;
    TQRLabel* FDarabSzam = nullptr;
    TQRMemo* FSorszam[3] = {nullptr, nullptr, nullptr};
    bool FMemoVolt[5] = {};        // the customer's memo of a department printed
    QString FDobozSz, FRaklapSz;   // box and pallet texts of the job
};
