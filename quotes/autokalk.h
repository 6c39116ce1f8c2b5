#pragma once
// "Autokalkuláció": a catalogue product priced without a manual calculation.
// The wanted parts are priced per quantity on the template job's parts with
// the costing engine, their pages distributed over the cheapest suitable
// template parts, and each quantity saved as a version of the quote.

#include "framework/tervixformdevexunit.h"
#include "ui_autokalk.h"

#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TClientDataSet;
class TTervixQuery;
class TKalkMotor;
class TcxGrid;
class TcxGridDBTableView;
class TcxComboBox;
class TcxSpinEdit;
class TcxDBMemo;
class QLabel;
class QStackedWidget;
class QRadioButton;
class QCheckBox;

namespace AutoKalk {

// Shows the wizard modally over the quote AAjanlat stands on (nullptr: a new
// quote is made at "Mentés"); true when a version was saved.
bool AutokalkMegnyitas(TDataSet* AAjanlat);

// A condition row of a template part against the value: relation "=",
// "<>", "<" or ">" with the value first; another relation holds.
bool FeltetelTeljesul(int Ertek, const QString& Relacio, int Mihez);

}  // namespace AutoKalk

class TAutokalkForm : public TTervixDevExForm, public Ui::TAutokalkForm {
    Q_OBJECT
public:
    explicit TAutokalkForm(QObject* AOwner = nullptr);
    ~TAutokalkForm() override;

    // ---- catalogue and in-memory tables
    TTervixQuery* qTermekek;
    TTervixQuery* qMeretek;
    TDataSource *dsTermekek, *dsMeretek;
    TClientDataSet *mdTipusok, *mdSzinek, *mdAnyagok, *mdTagok, *mdPeldanyszamok;
    TClientDataSet *mdMunka, *mdMunkaKtg, *mdTag, *mdTagKtg, *mdFeltetelek, *mdEredmeny;
    TDataSource *dsTagok, *dsPeldanyszamok, *dsEredmeny;

    // ---- controls
    TcxGridDBTableView *tvTermekek, *tvMeretek, *tvTagok, *tvPeldanyszamok, *tvEredmeny;

    // ---- state
    TDataSet* FAjanlat = nullptr;
    bool FVoltuj = false;
    int FFilterOldal = 0;
    int FFilterGep = -1;
    // A wanted part of the last START was not distributed: nothing to save.
    bool FLeosztasHiba = false;

    // ---- pages
    void TovabbClick();
    void VisszaClick();
    // Selecting a type: options refiltered, the page spin set up.
    void TipusValtozas();
    void FelveszClick();
    void ModositasClick();
    void TorlesClick();
    // Adds a quantity (kept in order); quantities below 1 are refused.
    void PeldanyszamFelvetel(int Pld);
    void PldTorlesClick();
    void DemoClick();
    void StartClick();
    void MentesClick();

    // Prices and distributes the current wanted part for the current
    // quantity; false when its pages were not all distributed.
    bool CreateTag(TKalkMotor* Motor);
    // Adds aOldal (negative to release) to the allocated pages of a type.
    void TipusOldalszamModositas(int aTipuskod, int aOldal);

    // The colour and material texts the combos offer for the selected type.
    QStringList SzinLista() const;
    QStringList AnyagLista() const;
    // Engine runs of the last START.
    int MotorHivasok() const { return FMotorHivasok; }

private:
    void Init();
    void TermekValtozas();
    void ParameterekBetoltese();
    void SablonBetoltes();
    void EredmenySzures();
    void MentesTiltas();
    void GombokAllapota();
    // Assign of the distribution: returns the pages left.
    int Kioszt(int Oldal, int Gep);
    bool Jelolt(int Pld, int Suly, int Minoseg);
    int AktPldKod() const;
    int AktPld() const;
    bool Mentes();
    int FMotorHivasok = 0;
    int FKovPldKod = 1;
    bool FBetoltes = false;
};
