#pragma once
// Binds a contact person the portal sent with an order to a contact record
// of the customer ("Név importálás"): the portal's id goes into the
// contact's portalkod (and out of every other contact), the name, phones
// and e-mail refreshed from the portal's data where the user agrees.

#include "framework/tervixformdevexunit.h"
#include "ui_qwnevkapocs.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TQWNevkapocsForm : public TTervixDevExForm, public Ui::TQWNevkapocsForm {
    Q_OBJECT
public:
    explicit TQWNevkapocsForm(QObject* AOwner = nullptr);
    ~TQWNevkapocsForm() override;

    int partnerkod = 0;
    int portalkod = 0;
    TTervixQuery* Nev = nullptr;
    TDataSource* dsNev = nullptr;
    TcxGridDBTableView* tvNev = nullptr;

    // Opens the contacts and goes to the best match of the portal's data.
    void FormShow();
    void BitBtn1Click();   // "Új név"
    void BitBtn2Click();   // "Kapcsolás"
    void FormClose();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;

private:
    void Kizarolagos(int Kod);
};

namespace QWNevkapocs {

// The dialog for the customer's contact that the portal knows by Portalkod.
void NevKapcsolas(int Partnerkod, int Portalkod, const QString& Nev, const QString& Email, const QString& Tel,
                  const QString& Mobil);

}  // namespace QWNevkapocs
