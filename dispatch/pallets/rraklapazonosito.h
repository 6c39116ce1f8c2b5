#pragma once
// "Raklapazonosító címke": one landscape A4 sheet for every form (printed
// signature) of a job bag, part by part, with the job-bag number, the
// customer's product data, the form's type and running number, a Code 39
// of the job-bag number and boxes filled in by hand.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class TDataSet;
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

    // The handlers of the controls and data sets, on_<control>_<event>.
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
