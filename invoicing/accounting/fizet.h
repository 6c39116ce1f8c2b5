#pragma once
// The payment desk of outgoing invoices ("Kiegyenlítések"): an invoice
// found by its number, a payment recorded against it, earlier payments
// corrected ("Módosítás") or deleted, what is still owed; the picker of
// unsettled invoices ("Kiegyenlítetlen számlák"). Every change is saved at
// once with the head's settlement and the partner's debt in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_fizet.h"
#include "ui_kiegylist.h"
#include "ui_kiegystat.h"
#include "ui_ujfizet.h"

#include <QString>

#include <memory>

class TDataSource;
class TTervixKimenoSzamlaData;
class TTervixQuery;
class TcxGridDBTableView;

class TFizetForm : public TTervixDevExForm, public Ui::TFizetForm {
    Q_OBJECT
public:
    explicit TFizetForm(QObject* AOwner = nullptr);
    ~TFizetForm() override;

    TTervixKimenoSzamlaData* FSzamla = nullptr;
    TDataSource *dsSzamla = nullptr, *dsFizetesek = nullptr;
    TcxGridDBTableView* tvFizetesek = nullptr;

    // The state of an opening: with a number the search is filled, locked
    // and run at once; without one it is cleared and the picker shown.
    void Megnyitas(const QString& Szamlaszam);
    // The invoice of the search text in the active company; Kilepes: as on
    // leaving the field (amount, its colour, the currency's mark).
    void SzamlaKereses(bool Kilepes);
    void btnOKClick();
    void btnJavitasClick();
    void btnTorlesClick();
    void btnKiegyenlitetlenClick();
    void btnSzamlaClick();
    void btnEsemenyekClick();
};

// The correction of one payment, on the payments' current row.
class TUjFizetForm : public TTervixDevExForm, public Ui::TUjFizetForm {
    Q_OBJECT
public:
    explicit TUjFizetForm(QObject* AOwner = nullptr);
    ~TUjFizetForm() override;
    TDataSource* dsFizetes = nullptr;
};

class TKiegylistForm : public TTervixDevExForm, public Ui::TKiegylistForm {
    Q_OBJECT
public:
    explicit TKiegylistForm(QObject* AOwner = nullptr);
    ~TKiegylistForm() override;
    TTervixQuery* Szamlak = nullptr;
    TDataSource* dsSzamlak = nullptr;
    TcxGridDBTableView* tvSzamlak = nullptr;
    // Opens the unsettled invoices of the active company, on the last row.
    void SetSQL();
};

// The payment query ("Kiegyenlítések lekérdezése"): payments of outgoing
// invoices, or with Bejovo of incoming ones, in a period with the filters
// ticked; "Export" writes them as an HTML table.
class TRKiegyStatForm;

class TKiegystatform : public TTervixDevExForm, public Ui::TKiegystatform {
    Q_OBJECT
public:
    explicit TKiegystatform(QObject* AOwner = nullptr);
    ~TKiegystatform() override;
    bool Bejovo = false;
    TTervixQuery* Lekerdezes = nullptr;
    TTervixQuery* Partnerek = nullptr;
    TDataSource* dsPartnerek = nullptr;
    // Reopens the query of the mode with the filters of the controls.
    void Megnyitas();
    void btnExportClick();
    // The printout of the mode over the reopened query, titled with the
    // caption and the period; "OK" previews it.
    std::unique_ptr<TRKiegyStatForm> Nyomtatvany();
    void btnOKClick();
};

namespace Fizet {

// Opens the payment form (one per program run) modally.
void SzamlaKiegyenlitesMegnyitas(const QString& Szamlaszam);
// The picker: true and the chosen number on "OK".
bool KiegyenlitetlenSzamlaValasztas(QString& Szamlaszam);
// The form kept for the run (nullptr before the first opening).
TFizetForm* AktivFizetForm();

}  // namespace Fizet
