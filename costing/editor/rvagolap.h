#pragma once
// The material voucher: the requisition list of a calculation printed for
// the warehouse, with the job bag's or the quote's data and signature
// lines; a Code 128 of the job bag's cost centre where the installation
// keeps one.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TClientDataSet;
class TDataSet;
class TIgenylesLista;
class TQRBand;
class TQRBarcode;
class TQRLabel;
class TQRPrintable;
class TQuickRep;
class TTervixQuery;

class TRVagoLapForm : public QObject {
    Q_OBJECT
public:
    explicit TRVagoLapForm(QObject* AOwner = nullptr);
    ~TRVagoLapForm() override;

    TDataSet* dsMunka = nullptr;   // not owned
    TTervixQuery* FejlecSQL;
    TClientDataSet* _tterhel;
    TQuickRep* Report;
    TQRBand *PageHeader, *TaskaBand, *Oszlopfej, *Sor, *Sor238, *Osszesito, *PageFooter;
    TQRLabel* KoltseghelyText;
    TQRBarcode* KoltseghelyKep;

    // The report of the calculation at Munka's current row with the list
    // built with the check code; ready for the preview or the printer.
    void Elokeszites(TDataSet* Munka, const QString& EllenorzoKod, TIgenylesLista& Lista);

    // The installation-431 sums of the printed rows.
    double OsszDB = 0, OsszMennyiseg2 = 0;

private:
    // Controls of the title band printed together, with their own tops.
    struct TBlokk {
        QList<TQRPrintable*> Elemek;
        QList<double> Tetok;
        double Magassag = 0;
    };
    TBlokk FTaskaBlokk, F238Blokk, FFscBlokk, FAjanlatBlokk;
    void Init();
    void SorNyomtatas(bool& Nyomtat);
    void FejlecNyitas(bool Taska);
    QString FFelhasznalo;
    bool FTaskahoz = false;
};

namespace RVagolap {

// Builds and hands the voucher of the calculation to the output choice.
void AnyagutalvanyNyomtatas(TDataSet* Munka, const QString& EllenorzoKod);
// The voucher of a job bag's first calculation; "A táska nem található!"
// when it has none.
void TaskaAnyagutalvanyNyomtatas(int Szam);
// Hands a report to that choice.
void RiportMegtekintesVagyNyomtatas(TQuickRep* Report);

}  // namespace RVagolap
