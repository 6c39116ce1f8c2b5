#pragma once
// The technology controller: the cost-procedure lists that the part editors
// fill and the cost datasets run, the copy events, the costing-mode
// multiplier and the make-ready table of hard-cover materials. The edit
// procedures of the part editors use the same kind of list (it belongs to
// the calculation editor).

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class TDataSet;

using TOnCopyMunka = std::function<void(int oldkod, int newkod)>;
using TTervixListktg = std::function<void(int kod, TDataSet* Tktg)>;
using TTervixListTagktg = std::function<void(TDataSet* dsTag, TDataSet* Tktg)>;
using TTervixEditTag = std::function<void(int kod, int techkod)>;
using TForditoFuggveny = std::function<QString(const QString& be)>;

class TTervixListTagKtgObject {
public:
    TTervixListTagktg FTervixListTagktg;
    // False when the procedure raised; the message is logged and kept in
    // Hiba for the list's report.
    bool Exec(TDataSet* aParam1, TDataSet* aParam2);
    QString Hiba;
};

class TTervixListTagKtgList {
public:
    void AddProc(const TTervixListTagktg& ATervixListTagktg);
    // Runs the procedures in the order they were added. The result is the
    // last procedure's result (true for an empty list); with aStopOnError
    // the first failure ends the walk with false. Every failure of the
    // walk is in Hibak() until the next Execute.
    bool Execute(TDataSet* aParam1, TDataSet* aParam2, bool aStopOnError);
    int Count() const { return int(FList.size()); }
    const QStringList& Hibak() const { return FHibak; }

private:
    std::vector<std::unique_ptr<TTervixListTagKtgObject>> FList;
    QStringList FHibak;
};

class TTervixEditTagListObject {
public:
    TTervixEditTag FTervixEditTag;
    // False when the procedure raised; the message is shown.
    bool Exec(int aParam1, int aParam2);
};

class TTervixEditTagList {
public:
    void AddProc(const TTervixEditTag& ATervixEditTag);
    // As TTervixListTagKtgList::Execute, with the part's key and technology.
    bool Execute(int aParam1, int aParam2, bool aStopOnError);
    int Count() const { return int(FList.size()); }

private:
    std::vector<std::unique_ptr<TTervixEditTagListObject>> FList;
};

// Make-ready values of the hard-cover materials: [1][t] amount, [2][t]
// extra copies, t = 1..12 (index 0 unused).
using Tktbeig = double[3][13];

class TTechKontroller : public QObject {
    Q_OBJECT
public:
    explicit TTechKontroller(QObject* AOwner = nullptr);
    ~TTechKontroller() override;

    // Menu slots of the host window: actions (a sub-menu's action for the
    // first two) that customer editions add their entries to; none unless
    // the host sets them. Not owned.
    QAction* FKalkAnyagMenu = nullptr;
    QAction* FParamMenu = nullptr;
    QAction* FTermekekMenu = nullptr;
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
    QAction* KalkAnyagMenu() const { return FKalkAnyagMenu; }
    void SetKalkAnyagMenu(QAction* Value) { FKalkAnyagMenu = Value; }
    QAction* ParamMenu() const { return FParamMenu; }
    void SetParamMenu(QAction* Value) { FParamMenu = Value; }
    QAction* TermekekMenu() const { return FTermekekMenu; }
    void SetTermekekMenu(QAction* Value) { FTermekekMenu = Value; }
    const TOnCopyMunka& OnCopyMunka() const { return FOnCopyMunka; }
    void SetOnCopyMunka(TOnCopyMunka Value) { FOnCopyMunka = std::move(Value); }
    const TOnCopyMunka& OnCopyTag() const { return FOnCopyTag; }
    void SetOnCopyTag(TOnCopyMunka Value) { FOnCopyTag = std::move(Value); }
    const TTervixListktg& OnListKtg() const { return FOnListKtg; }
    void SetOnListKtg(TTervixListktg Value) { FOnListKtg = std::move(Value); }
    const TTervixListTagktg& OnListTagKtg() const { return FOnListTagKtg; }
    void SetOnListTagKtg(TTervixListTagktg Value) { FOnListTagKtg = std::move(Value); }
    const TForditoFuggveny& Forditofuggveny() const { return FForditofuggveny; }
    void SetForditofuggveny(TForditoFuggveny Value) { FForditofuggveny = std::move(Value); }
    int ZUPMod() const { return fZUPMod; }
    void SetZUPMod(int Value) { fZUPMod = Value; }
    const QString& TermekarArkepzes() const { return FTermekarArkepzes; }
    void SetTermekarArkepzes(const QString& Value) { FTermekarArkepzes = Value; }

private:
    TTervixListTagKtgList FTervixListTagKtgList;
    TTervixListTagKtgList FTagTerhelesList;
    TTervixListTagKtgList FMunkaTerhelesList;
};
