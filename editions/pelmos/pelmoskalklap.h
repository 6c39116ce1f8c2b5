#pragma once
// "Kalklap": the costing sheet of installations 431 and 5060, every cost of a
// calculation split into a one-off part (Setup) and a part per thousand
// copies (Variable), with margins, discounts and the exchange rate applied.

#include "framework/tervixformdevexunit.h"
#include "ui_pelmoskalklap.h"

#include <QString>
#include <QVariant>

#include <vector>

class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGridDBTableView;

namespace PelmosKalklap {

// The calculation's figures the sheet reads.
struct TMunka {
    int Kod = 0;
    double Pld = 0, Arfolyam = 0;
    double Fedezet = 0, AFedezet = 0, FedAlv = 0;
    double ScoMuv = 0, ScoAnyag = 0, ScoAlv = 0, Egyeb = 0;
    double Koteszet = 0, FixKot = 0, MutacioKtg = 0, Alvall = 0, FixAlv = 0;
};

struct TTag {
    QString Nev;
    double Forma = 0;
    double FixNyomas = 0, Nyomas = 0;
    double FixKg = 0, ValtozoKg = 0, FixKgAr = 0, ValtozoKgAr = 0;
    QString NyomasSzoveg, Papir;
};

struct TFuvar {
    double Fuvar = 0, Csomagolas = 0, CsomagolasDb = 0;
};

struct TSor {
    QString Nev;
    QVariant Db;  // null when the row has no count
    QVariant Sconto;
    double Fix = 0, Valtozo = 0, Total = 0;
    QString Tipus, Nyomas, Papir;
};

// The calculation row's figures (fields kod, pld, arfolyam, fedezet, ...).
TMunka MunkaAdatok(const TDataSet* Munka);
// The parts and the freight and packing sums of calculation Kod.
std::vector<TTag> Tagok(int Kod);
TFuvar Fuvar(int Kod);
// The sheet's rows. A quotient by 0 copies or a 0 rate is shown as 0.
std::vector<TSor> Feltoltes(const TMunka& M, const std::vector<TTag>& Tagok, const TFuvar& F);

// Opens the sheet of the calculation row modally.
void PelmosKalklapMegnyitas(TDataSet* Munka);

}  // namespace PelmosKalklap

class TPelmosKalklapForm : public TTervixDevExForm, public Ui::TPelmosKalklapForm {
    Q_OBJECT
public:
    explicit TPelmosKalklapForm(QObject* AOwner = nullptr);
    ~TPelmosKalklapForm() override;

    TClientDataSet* Eredmeny;
    TDataSource* EredmenySource;
    TcxGridDBTableView* TableView1;

    // Fills the result table from the calculation's rows.
    void Feltoltes(const PelmosKalklap::TMunka& M, const std::vector<PelmosKalklap::TTag>& Tagok,
                   const PelmosKalklap::TFuvar& F);

private:
    void Toltes(const std::vector<PelmosKalklap::TSor>& Sorok);
};
