#pragma once
// Transfers of incoming invoices: the payments of one incoming invoice
// ("Kiegyenlítések") and the dialog of one transfer ("Átutalás"), which
// remembers the last voucher number and bank date for the next new
// transfer. A posted transfer resettles the invoice in the same
// transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_atut.h"
#include "ui_atut2.h"

#include "platform/core/datetime.h"

class TDataSet;
class TDataSource;
class TTervixBejovoSzamlaData;
class TcxGridDBTableView;

class TAtut2Form : public TTervixDevExForm, public Ui::TAtut2Form {
    Q_OBJECT
public:
    explicit TAtut2Form(QObject* AOwner = nullptr);
    ~TAtut2Form() override;

    TTervixBejovoSzamlaData* FSzamla = nullptr;
    TDataSource* dsAtutalasok = nullptr;
    TcxGridDBTableView* tvAtutalasok = nullptr;

    // False when no incoming invoice has that key.
    bool Megnyitas(int Kod);
    // "Új átutalás" and "Módosítás": a new row, or (Modositas with a row)
    // the current one, in the transfer dialog.
    void Atutalas(bool Modositas);
};

class TAtutForm : public TTervixDevExForm, public Ui::TAtutForm {
    Q_OBJECT
public:
    explicit TAtutForm(QObject* AOwner = nullptr);
    ~TAtutForm() override;

    TDataSource* dsAtutalas = nullptr;
    // The bank date of the last transfer entered (0: none yet).
    TDateTime FUtolso_Datum = 0;
};

namespace Atut {

// The payments of the incoming invoice of that key, modally
// ("Ismertetlen számla!" when there is none).
void BejovoSzamlaAtutalasok(int Kod);
// The transfer dialog on the current row of the payments (in insert or
// edit state): "OK" posts it with the settlement, "Mégsem" cancels it;
// true on "OK".
bool AtutalasSzerkesztes(TDataSet* Fizetesek);
// Forgets the remembered voucher number and bank date (a new program run).
void Felejt();

}  // namespace Atut
