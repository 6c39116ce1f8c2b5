#pragma once
// The contact persons of a partner (table nev): the contact dialog
// ("Kontakt", also the read-only card "Névjegy"), the contact list of one
// partner ("Nevek") with its picker, and the card opener.

#include "framework/tervixformdevexunit.h"
#include "ui_nev.h"
#include "ui_nevek.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
class TcxDBSzotarComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TNevForm : public TTervixDevExForm, public Ui::TNevForm {
    Q_OBJECT
public:
    explicit TNevForm(QObject* AOwner = nullptr);
    ~TNevForm() override;

    TDataSource* Source;

protected:
    void showEvent(QShowEvent* e) override;
};

class TNevekForm : public TTervixDevExForm, public Ui::TNevekForm {
    Q_OBJECT
public:
    explicit TNevekForm(QObject* AOwner = nullptr);
    ~TNevekForm() override;

    int Partnerkod = 0;
    int NevKod = -1;
    QString ujnev, ujbeosztas;

    TTervixQuery* Nev;
    TDataSource* dsNev;
    TcxGridDBTableView* tvNev;

    // "Új név": a row with the proposed name and position in the contact
    // dialog; posted on OK with a name, else cancelled.
    void UjNevClick();
    // "Törlés" after the question; a refused delete leaves the row quietly.
    void TorlesClick();

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;
};

namespace Nevek {

// Posts the contact's row after the contact dialog's OK when its trimmed
// name is not empty, cancels it otherwise; true when posted.
bool NevDialogusEredmenye(TDataSet* Nev, TModalResult Eredmeny);
// Shows the contact dialog on the positioned row and posts or cancels.
bool NevSzerkesztes(TDataSet* Nev);
// The city of a postcode into varos while the row is edited (or inserted,
// with Beszuraskor).
void VarosIranyitoszambol(TDataSet* Nev, bool Beszuraskor);

// "E-mail:": the composer to the contact (TO: name and address, subject
// "---", the contact's partner); false without an address.
bool KontaktEmail(TDataSet* Nev);

// The contact list of the partner, positioned on Kontakt; on OK true and
// the current contact in Kontakt.
bool KapcsolattartoValasztas(int Partner, int& Kontakt, const QString& Nev, const QString& Beosztas);
// The same list for maintenance; only the OK flag.
bool KapcsolattartoValasztas(int Partner);
// The read-only card of a contact.
void NevjegyMegnyitas(int Kontakt);

}  // namespace Nevek
