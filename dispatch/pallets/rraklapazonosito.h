#pragma once
// "Raklapazonosító címke": one landscape A4 sheet for every form (printed
// signature) of a job bag, part by part, with the job-bag number, the
// customer's product data, the form's type and running number, a Code 39
// of the job-bag number and boxes filled in by hand.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TDataSet;
class TQRBand;
class TQRBarcode;
class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TRraklapazonositoForm : public QObject {
    Q_OBJECT
public:
    explicit TRraklapazonositoForm(QObject* AOwner = nullptr);
    ~TRraklapazonositoForm() override;

    // Builds the form list of the job bag; false when it is not found.
    bool Betoltes(int aSzam);

    TTervixQuery* Taska = nullptr;
    TQuickRep* Report = nullptr;
    TQRLabel* qrlTaskaszam = nullptr;
    TQRBarcode* Vonalkod = nullptr;
    int formak = 0;
    // (total, running number) per part type 0 to 50; higher types share 50.
    std::array<std::pair<int, int>, 51> Oldal{};
    QStringList OldalLista;

private:
    int FOldal = 0;

    // The sheet's parts from the top; each answers where the next begins.
    double FejDobozok(TQRBand* b, double bal, double jobb);
    double TermekAdatok(TQRBand* b, double y, double bal);
    double KeziDobozok(TQRBand* b, double bal, double jobb);
    // Field n of the job bag's row as it prints, empty when missing.
    std::function<QString()> MezoErtek(const char* n) const;
    // The handlers of the controls and data sets and the printed values,
    // on_<control>_<event>.
    QString on_FormSzam_Print() const;
    QString on_Formatum_Print() const;
    void on_Report_NeedData(QObject*, bool& More);
    void on_Report_BeforePrint(TQuickRep*, bool&);
};

namespace RRaklapazonosito {

// The Code 39 text of a job-bag number: "*", the trimmed number, shorter
// than 6 characters led by "1" and zeros to 5 characters before it, "*".
QString VonalkodSzoveg(const QString& aTaskaszam);
// The forms of a part: its sheet count times max(kotiv, 1), rounded up.
int FormaSzam(int aIvSzam, double aKotiv);
// The sheets of the job bag in the modal preview; "A táska nem található!"
// when it is missing.
void RaklapazonositoNyomtatas(int aSzam);

}  // namespace RRaklapazonosito
