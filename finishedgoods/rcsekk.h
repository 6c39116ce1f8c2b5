#pragma once
// The cheque data sheet of a job bag: its number, customer, title and
// delivery date, then one block per cheque kind with its printed fields.

#include <QObject>

class TDataSet;
class TQRBand;
class TQuickRep;
class TTervixQuery;

class TRCsekkForm : public QObject {
    Q_OBJECT
public:
    // Csekk: the page's cheque query (not owned); the job bag is its taska.
    explicit TRCsekkForm(TDataSet* Csekk, int Taska, QObject* AOwner = nullptr);
    ~TRCsekkForm() override;

    TDataSet* Csekk;
    TTervixQuery* qTaska;
    TQuickRep* Report;
    TQRBand *Fejlec, *Blokk;

private:
    // The bands in the order they print.
    void FejlecKeszites();
    void BlokkKeszites();
    // The printed values, on_<label>_Print.
    QString on_Azonosito_Print() const;
};
