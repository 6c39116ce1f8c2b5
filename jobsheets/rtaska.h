#pragma once
// The job-bag info sheet: the head of the job bag, one block per job part
// with its press and paper figures and its operations, the job's own
// operations and the notes; the operation rows leave boxes for the actual
// quantity and the signature. The operations are the costing module's
// cost lines (TKtg) prepared by the caller and ordered by operation.

#include "framework/tervixformdevexunit.h"

#include <QPointer>
#include <QString>

class TDataSet;
class TQRBand;
class TQRGroup;
class TQRLabel;
class TQRSubDetail;
class TQuickRep;
class TTervixQuery;

class TRTaskaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    // Taska: the job-bag row the sheet is printed for; Ktg: the cost lines.
    TRTaskaForm(TDataSet* Taska, TDataSet* Ktg, QObject* AOwner = nullptr);
    ~TRTaskaForm() override;

    TQuickRep* Report;
    TTervixQuery *TaskaSQL, *TagSQL;
    TQRBand *QRBand1, *QRBand2, *QRBand5, *QRBand6, *GroupHeaderBand1, *GroupHeaderBand2;
    TQRSubDetail *QRSubDetail1, *subTag, *subTermek;
    TQRGroup* QRGroup1;
    TQRLabel *cimkeTervezett, *lblFolytatas, *lblHozott;

    // The figures of a part block (the row of TagSQL).
    static QString FormaSzoveg(int Oldal, int Maxoldal);
    // Sheets per form: X / forms, halves away from zero, by thousands.
    static QString IvPerForma(double X, int Oldal, int Maxoldal);
    // Raw sheets: Biv / Vagas, halves to even, by thousands.
    static QString NyersIv(double Biv, double Vagas);

private:
    void FormCreate();
    void Fej();
    void TagBlokk();
    void Muveletek(TQRSubDetail* Sav, TQRBand* Fejlec, int Magassag);
    void Zaro();
    void ReportBeforePrint(bool& PrintReport);
    void ReportAfterPrint();
    void KtgSzures(int Tag);
    QPointer<TDataSet> FTaska, FKtg;
};

namespace RTaska {

// The info sheet of the editor's job bag through the user's choice of
// preview or print; the cost lines are those of the costing module.
void InfolapNyomtatas(TDataSet* Taska, TDataSet* Munka);

}  // namespace RTaska
