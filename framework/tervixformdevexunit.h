#pragma once
// TTervixDevExForm, the usual base of the program's windows: a base form
// whose content is one layout control; it takes the skin's layout look,
// sizes itself to the content and registers its notification procedure.
// TTervixErtesitesList, the program-wide list of notification procedures
// through which business code tells open forms that something changed.

#include "framework/tervixformunit.h"

#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TLayoutControl;

enum TTervixEsemenyTipus {
    seUzenet, seJeloltUzenet, seCRM, seSajatGombok, seUserCsoport, seProject,
    sePartnerValtozas, sePartnerGep, seTvxConUzenet, seMuveletTorzs, seKalkgeptorzs,
    seAjanlatSzerkesztoBetoltes, seTaskafeladat, seTaskaTervProblema,
    seTaskaSzerkesztoBetoltes, seTaskaSzerkesztoBezaras, seQWRendeles,
    seTaskaSzerkesztoLapValtas, seTerheles, seRendeles, seKeszletMozgas,
    seCtPLemezValtozott, seMunkalaptorzs, seSzamlaellenorzes, seSzamlaCegValtozott,
    seISOlap, seTMKlap, seTMKHang
};

// A notification procedure: a method of an object (comparable), or any
// callable (then compared by its object only).
struct TTervixErtesitesProc : TTervixMethodRef {
    std::function<void(TTervixEsemenyTipus ATipus, const QVariant& AParams)> Call;
    explicit operator bool() const { return bool(Call); }
};

template <class T>
TTervixErtesitesProc ErtesitesMethod(T* object, void (T::*method)(TTervixEsemenyTipus, const QVariant&),
                                     const QString& name = QString())
{
    TTervixErtesitesProc p;
    p.Object = object;
    p.MethodKey = MethodKeyOf(method);
    p.ClassName = ClassNameOf(object);
    p.MethodName = name;
    p.Call = [object, method](TTervixEsemenyTipus t, const QVariant& v) { (object->*method)(t, v); };
    return p;
}

// One registered procedure and its owner.
class TTervixErtesitesListObject {
public:
    TTervixErtesitesProc FTervixErtesitesTag;
    QObject* FEljaras_Owner = nullptr;
};

class TTervixErtesitesList : public QObject {
    Q_OBJECT
public:
    explicit TTervixErtesitesList(QObject* owner = nullptr);
    ~TTervixErtesitesList() override;

    // Appends the procedure (the same one may be added again); the entry
    // goes when its owner is destroyed.
    void AddProc(QObject* aTervixErtesitesProcOwner, const TTervixErtesitesProc& ATervixErtesitesTag);
    // Removes every entry of this procedure (same method of the same object).
    void RemoveProc(const TTervixErtesitesProc& ATervixErtesitesTag);
    // Calls every procedure in list order. A procedure that raises is logged
    // and the others still run. True when there is none or the last one
    // called finished without error.
    bool Execute(TTervixEsemenyTipus ATipus, const QVariant& AParams);
    int Count() const { return int(FList.size()); }
    TTervixErtesitesListObject* Objects(int index) const;

private:
    void OwnerDestroyed(QObject* owner);
    std::vector<std::shared_ptr<TTervixErtesitesListObject>> FList;
};

class TTervixDevExForm : public TTervixBaseForm {
    Q_OBJECT
public:
    explicit TTervixDevExForm(QObject* AOwner = nullptr);
    ~TTervixDevExForm() override;

    void RefreshFormProperties() override;
    void DoSetFont(const QFont& AFont) override;
    void AddingToFormManager(TTervixFormManager* Manager) override;
    void RemovingFromFormManager(TTervixFormManager* Manager) override;

    // The last layout control whose parent is the form (cached).
    TLayoutControl* MainLayoutControl();
    // Gives the skin's layout look to the form's layout controls that have
    // none, then ResizeByLayout.
    void DoCheckDevExLayout();
    // Client size := the main layout's content; maximized when the nearest
    // monitor is lower or narrower. Errors are swallowed.
    void ResizeByLayout();

    // Help: F1 or the help border icon. Runs DoTervixHelp, else OnHelp;
    // true when either is assigned.
    bool DoHelp(int HelpData);
    using THelpProc = std::function<void(QObject* Sender, int HelpData)>;
    const THelpProc& DoTervixHelp() const { return FDoTervixHelp; }
    void SetDoTervixHelp(THelpProc value);
    std::function<bool(int Command, int Data, bool& CallHelp)> OnHelp;

    bool IsSetupForm() const { return FIsSetupForm; }
    void SetIsSetupForm(bool value) { FIsSetupForm = value; }
    QString Wiki() const { return FWiki; }
    void SetWiki(const QString& value) { FWiki = value; }
    bool FirstSwitchAfterShow = false;
    // Assign in the constructor: registered when the form is listed.
    TTervixErtesitesProc OnTervixErtesites;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void UpdateHelpIcon();
    QPointer<TLayoutControl> FMainLayoutControl;
    THelpProc FDoTervixHelp;
    bool FIsSetupForm = false;
    QString FWiki;
};

namespace TervixFormDevExUnit {

TTervixErtesitesList* GlobalErtesitesList();

TModalResult ShowFormModal(const TFormClass& FormClass, bool ReleaseAfter);

// The message routines of frmTervixMsgDialog, for units of the layout form.
void TervixShowMessage(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                       bool Unused = false, int Flags = 0);
void TervixErrorMessage(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                        bool Unused = false, int Flags = 16);
bool TervixQuestion(const QString& Text, int DefaultButton = -1, QWidget* Parent = nullptr,
                    bool Unused = false, int Flags = 32);

}  // namespace TervixFormDevExUnit
