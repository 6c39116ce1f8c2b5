#pragma once
// The technology controller: the cost-procedure lists that the part editors
// fill and the cost datasets run, the copy events, the costing-mode
// multiplier and the make-ready table of hard-cover materials.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDataSet;

using TOnCopyMunka = std::function<void(int oldkod, int newkod)>;
using TTervixListktg = std::function<void(int kod, TDataSet* Tktg)>;
using TTervixListTagktg = std::function<void(TDataSet* dsTag, TDataSet* Tktg)>;
using TTervixEditTag = std::function<void(int kod, int techkod)>;
using TForditoFuggveny = std::function<QString(const QString& be)>;

class TTervixListTagKtgObject {
public:
    TTervixListTagktg FTervixListTagktg;
    // False when the procedure raised (the error is logged).
    bool Exec(TDataSet* aParam1, TDataSet* aParam2);
};

class TTervixListTagKtgList {
public:
    void AddProc(const TTervixListTagktg& ATervixListTagktg);
    // Runs the procedures in order; with aStopOnError the first failure
    // ends the walk. True when every procedure that ran succeeded.
    bool Execute(TDataSet* aParam1, TDataSet* aParam2, bool aStopOnError);
    int Count() const { return int(FList.size()); }

private:
    std::vector<std::unique_ptr<TTervixListTagKtgObject>> FList;
};

// Make-ready values of the hard-cover materials: [1][t] amount, [2][t]
// extra copies, t = 1..12 (index 0 unused).
using Tktbeig = double[3][13];

class TTechKontroller : public QObject {
    Q_OBJECT
public:
    explicit TTechKontroller(QObject* AOwner = nullptr);
    ~TTechKontroller() override;

    // Menu slots of the host window (none in this program).
    QObject* FKalkAnyagMenu = nullptr;
    QObject* FParamMenu = nullptr;
    QObject* FTermekekMenu = nullptr;
    TOnCopyMunka FOnCopyMunka;
    TOnCopyMunka FOnCopyTag;
    TTervixListktg FOnListKtg;
    TTervixListTagktg FOnListTagKtg;
    TForditoFuggveny FForditofuggveny;
    // 2 on the installations of the 325 group, else 0 (the engine reads 0 as 1).
    int fZUPMod = 0;
    QString FTermekarArkepzes;
    Tktbeig KtBeig = {};

    TTervixListTagKtgList* TervixListTagKtgList() { return &FTervixListTagKtgList; }
    TTervixListTagKtgList* TagTerhelesList() { return &FTagTerhelesList; }
    TTervixListTagKtgList* MunkaTerhelesList() { return &FMunkaTerhelesList; }
    int ZUPMod() const { return fZUPMod; }
    void SetZUPMod(int Value) { fZUPMod = Value; }

private:
    TTervixListTagKtgList FTervixListTagKtgList;
    TTervixListTagKtgList FTagTerhelesList;
    TTervixListTagKtgList FMunkaTerhelesList;
};
