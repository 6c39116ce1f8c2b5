#pragma once
// One purchase-order line (rendal) for an article, without an order head:
// supplier, article, the ordered quantity and price in the supplier's unit
// and currency with their conversion to the stock unit and to HUF, the
// deadline, remarks and the goods-movement reporting state.

#include "framework/tervixformdevexunit.h"
#include "ui_ujrendal.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxComboBox;
class TcxDBCheckBox;
class TcxDBComboBox;
class TcxDBCurrencyEdit;
class TcxDBDateEdit;
class TcxDBTextEdit;

class TUjRendAlForm : public TTervixDevExForm, public Ui::TUjRendAlForm {
    Q_OBJECT
public:
    explicit TUjRendAlForm(QObject* AOwner = nullptr);
    ~TUjRendAlForm() override;

    TTervixQuery* udRendal;     // "select * from rendal where pkod=:kod"
    TTervixQuery* Cikk;         // the line's article
    TTervixQuery* IdegenCikk;   // the supplier's number of the article
    TDataSource* dsRendal;
    int FUtolsoPartnerKod = 0;

    QLabel *lblCskKod, *lblLepakolas, *lblMeretZ, *lblElorendelesDatum;

    // The stock quantity and the stock price (HUF per stock unit) of the line.
    double KeszletMennyiseg() const;
    double KeszletAr() const;
    // Recomputes and shows both.
    void Atszamolas();
    // Unit combos, article data and supplier's number shown for the line.
    void CheckRendelheto();
    void SetPapBtn();

    void FormShow();
    void btnOKClick();
    void btnPartnerClick();
    void btnElozoPartnerClick();
    void btnCikkClick();
    void btnArNullaClick();
    void HataridoNoveles(int Napok);
    void btnBeallitClick();
    void btnPapInfoClick();

private:
    bool PartnerValasztva(int Kod);
    void _setnev();
    bool KereskedoiCikkValasztas();
    double Valto() const;
    QString CikkMe() const;
};

namespace UjRendAl {

// Creates a line for the article from a charge or another purchasing
// screen and shows the dialog; true with the saved line's key. Partner -1
// asks for the supplier first; a price of 0 or less is no price.
bool Rendeles_Terhelesbol(int& vRendalKod, int aCikk, int aPartner, double aAr, const QString& aMegjegyzes,
                          int aTaska, double aMennyiseg);
// Copies the article into the line (also used by the automatic ordering).
void Rendeles_Cikk_Adatok(TDataSet* aRendal, TDataSet* aCikk);
// Applies the supplier's foreign article data to the line.
void Idegen_Cikk_Adatok(TDataSet* aRendal);

// The article picker of the stock items register: true with the chosen
// article's key.
bool CikkValasztas(int& CikkKod);

}  // namespace UjRendAl
