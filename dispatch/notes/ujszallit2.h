#pragma once
// The quick delivery note ("Egyéb szállítólevél"): a note of type 5 for a
// partner with free lines, touching no dispatch instruction, job-bag state
// or message. "OK" stores the head with its number, the lines, the pallet
// bookings and the EUR pallet movements in one transaction; the print and
// the attachment folder follow the commit.

#include "framework/tervixformdevexunit.h"
#include "ui_ujszallit2.h"

class TClientDataSet;
class TDataSource;
class TcxGridDBTableView;

class TUjSzallit2Form : public TTervixDevExForm, public Ui::TUjSzallit2Form {
    Q_OBJECT
public:
    explicit TUjSzallit2Form(QObject* AOwner = nullptr);
    ~TUjSzallit2Form() override;

    // A new head for partner Partner.
    void CreateSzallitofej(int Partner);
    // A line: with a text one of 1 "db", else an empty one of 0 "pld".
    void UjSor(const QString& Szoveg = QString());
    // "OK": true when the note was stored.
    bool btnOKClick();
    void btnTorlesClick();
    void btnMegsemClick();
    // The head's partner and address from the partner picker, and its
    // contacts as the receivers offered.
    void btnPartnerClick();
    // Leaving "Táskaszám:": an existing job bag names an empty line.
    void TaskaszamElhagyas();

    TClientDataSet* Szallito = nullptr;
    TClientDataSet* TSzallital = nullptr;
    TClientDataSet* Raklapok = nullptr;
    TDataSource* dsSzallito = nullptr;
    TDataSource* dsTetel = nullptr;
    TcxGridDBTableView* tvTetelek = nullptr;
    int FLetrehozott_Szallito_Kodja = 0;

private:
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnUjSor_clicked();
    void on_btnCimek_clicked();

    // The constructor's steps.
    void Adatkeszletek();
    void MezokBeallitasa();
};

namespace UjSzallit2 {

// The quick note for Partner with one line (Szoveg: 1 "db" of it), shown modally.
void EgyebSzallitoKeszites(int Partner, const QString& Szoveg);

}  // namespace UjSzallit2
