#pragma once
// The print of a CMR consignment note ("CMR dokumentum"): the 25 boxes of
// the convention's form with their trilingual titles, in numbered copies,
// each copy from a new page.

#include <QObject>
#include <QString>

#include <functional>

class QObject;
class TQRBand;
class TQuickRep;
class TTervixQuery;

class TCMRDocform : public QObject {
    Q_OBJECT
public:
    explicit TCMRDocform(QObject* AOwner = nullptr);
    ~TCMRDocform() override;

    // Opens the document's rows and builds the report; raises
    // "Az adott CMR dokumentum nem létezik!" without a head.
    void Elokeszites();

    int CMR_Dokumentum_Kod = 0;
    int OsszPld = 1;
    TQuickRep* Report = nullptr;
    TTervixQuery *Fej = nullptr, *Kuldemeny = nullptr, *Jarmu = nullptr, *Fiz = nullptr;

private:
    int FPeldany = 1;
    int FKert = 0;   // the copies asked for so far
    TQRBand* FLap = nullptr;

    // The rows, then the page's parts from the top.
    void Megnyitas();
    void FejlecKeszites(double w);
    void FelekDobozai(double w);
    void KuldemenyDobozai(double w);
    void FizetesDobozai(double w);
    void ZaroDobozok(double w);
    void Doboz(double X, double Y, double W, double H, const QString& Cim, std::function<QString()> Szoveg);
    // The handlers of the report and the printed values, on_<control>_<event>.
    QString on_Peldany_Print() const;
    QString on_Atvetel_Print() const;
    QString on_Fuvardij_Print() const;
    QString on_Jarmu_Print() const;
    void on_Report_NeedData(QObject*, bool& Tobb);
    void on_DetailBand1_AfterPrint(TQRBand*, bool);
};

namespace frmCMRDoc {

// The address line: postcode, city, street, the empty parts left out with
// their separators.
QString CimSor(const QString& Irsz, const QString& Varos, const QString& Cim);
// "TVX" and the key padded to eight digits.
QString Sorszam(int Kod);

// Asks for the copies (1 to 10, the last count of the run, 5 at first) and
// previews document Kod.
void CMRNyomtatas(int Kod);

}  // namespace frmCMRDoc
