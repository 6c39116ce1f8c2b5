/*
 * Business code calls Execute on one program-wide list, which passes the event on to the
 * procedures that forms have registered there. A TTervixDevExForm does not register in its
 * constructor: the form manager calls AddingToFormManager and RemovingFromFormManager, and these
 * add and remove OnTervixErtesites. The form also finds its main layout control, applies the
 * skin's look, fits itself to the content and routes F1 and the help icon to a handler. Look and
 * size are settled before the base class loads the user's stored placement, so the stored values
 * win.
 */
#include "framework/tervixformdevexunit.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/gui/layoutcontrol.h"

#include <QKeyEvent>
#include <QWhatsThis>

// --- TTervixErtesitesList ---------------------------------------------------------

TTervixErtesitesList::TTervixErtesitesList(QObject* owner)
    : QObject(owner)
{
}

TTervixErtesitesList::~TTervixErtesitesList() = default;

void TTervixErtesitesList::AddProc(QObject* aTervixErtesitesProcOwner,
                                   const TTervixErtesitesProc& ATervixErtesitesTag)
{
    auto entry = std::make_shared<TTervixErtesitesListObject>();
    entry->FTervixErtesitesTag = ATervixErtesitesTag;
    entry->FEljaras_Owner = aTervixErtesitesProcOwner;
    // Looked up before the push, or the new entry would count as an earlier one. An owner with an
    // entry in the list is already connected, so three procedures of one form share one
    // connection.
    const bool knownOwner = aTervixErtesitesProcOwner
                            && std::any_of(FList.begin(), FList.end(), [&](const auto& e) {
                                   return e->FEljaras_Owner == aTervixErtesitesProcOwner;
                               });
    FList.push_back(entry);
    if (aTervixErtesitesProcOwner && !knownOwner)
        connect(aTervixErtesitesProcOwner, &QObject::destroyed, this,
                [this, aTervixErtesitesProcOwner] { OwnerDestroyed(aTervixErtesitesProcOwner); });
}

void TTervixErtesitesList::RemoveProc(const TTervixErtesitesProc& ATervixErtesitesTag)
{
    // If either method key is empty, the entries match only when both are empty and the object is
    // the same and not null. A keyed method and a plain callable of one object therefore never
    // match.
    const auto same = [&](const std::shared_ptr<TTervixErtesitesListObject>& e) {
        const TTervixErtesitesProc& p = e->FTervixErtesitesTag;
        if (ATervixErtesitesTag.MethodKey.isEmpty() || p.MethodKey.isEmpty())
            return p.Object != nullptr && p.Object == ATervixErtesitesTag.Object
                   && p.MethodKey == ATervixErtesitesTag.MethodKey;
        return p.SameAs(ATervixErtesitesTag);
    };
    FList.erase(std::remove_if(FList.begin(), FList.end(), same), FList.end());
}

// Runs while the owner is being destroyed, so its pointer is compared but never dereferenced.
void TTervixErtesitesList::OwnerDestroyed(QObject* owner)
{
    FList.erase(std::remove_if(FList.begin(), FList.end(),
                               [owner](const auto& e) { return e->FEljaras_Owner == owner; }),
                FList.end());
}

bool TTervixErtesitesList::Execute(TTervixEsemenyTipus ATipus, const QVariant& AParams)
{
    // A snapshot: receivers may add or remove procedures, or free forms.
    const auto snapshot = FList;
    // Every successful call sets this back to true: if the second of three procedures throws and
    // the third returns, the result is true.
    bool lastOk = true;
    for (const auto& entry : snapshot) {
        // The snapshot's shared pointers keep a removed entry in memory, but its object may be
        // gone, so the live list decides whether it is still called. Procedures added during the
        // run wait for the next Execute.
        if (std::find(FList.begin(), FList.end(), entry) == FList.end())
            continue;   // removed by an earlier receiver
        const TTervixErtesitesProc& proc = entry->FTervixErtesitesTag;
        if (!proc.Call)
            continue;
        try {
            proc.Call(ATipus, AParams);
            lastOk = true;
        } catch (const std::exception& e) {
            lastOk = false;
            TervixNaplo::NaplozHiba(QStringLiteral("Értesítés hiba (%1, %2): %3")
                                        .arg(int(ATipus))
                                        .arg(proc.Description(), ExceptionMessage(e)));
        } catch (...) {
            lastOk = false;
            TervixNaplo::NaplozHiba(QStringLiteral("Értesítés hiba (%1, %2)").arg(int(ATipus)).arg(proc.Description()));
        }
    }
    return lastOk;
}

TTervixErtesitesListObject* TTervixErtesitesList::Objects(int index) const
{
    return index >= 0 && index < int(FList.size()) ? FList.at(index).get() : nullptr;
}

// --- TTervixDevExForm -----------------------------------------------------------------

TTervixDevExForm::TTervixDevExForm(QObject* AOwner)
    : TTervixBaseForm(AOwner)
{
}

// From the base destructor the virtual RemovingFromFormManager would no longer reach this class.
// That destructor repeats the call, but then the form is no longer listed and nothing happens
// twice.
TTervixDevExForm::~TTervixDevExForm()
{
    // Leave the manager while our own overrides still run.
    DestroyWithoutHandlers();
}

void TTervixDevExForm::RefreshFormProperties()
{
    // Must come before the base step, which either restores the stored size over this one or
    // centres the form by its final size.
    DoCheckDevExLayout();
    TTervixBaseForm::RefreshFormProperties();
    UpdateHelpIcon();
}

void TTervixDevExForm::DoSetFont(const QFont& AFont)
{
    if (TLayoutControl* lc = MainLayoutControl()) {
        lc->BeginUpdate();
        setFont(AFont);
        lc->EndUpdate();
    }
    RefreshFormProperties();
}

// AddForm calls this before it appends the form, so the test is true on the first listing. A
// procedure assigned after that is not registered.
void TTervixDevExForm::AddingToFormManager(TTervixFormManager* Manager)
{
    if (!Manager->FormIsInTheList(this) && OnTervixErtesites)
        TervixFormDevExUnit::GlobalErtesitesList()->AddProc(this, OnTervixErtesites);
}

// RemoveForm calls this while the form is still listed; after the removal the test would fail and
// the procedure would stay.
void TTervixDevExForm::RemovingFromFormManager(TTervixFormManager* Manager)
{
    if (Manager->FormIsInTheList(this) && OnTervixErtesites)
        TervixFormDevExUnit::GlobalErtesitesList()->RemoveProc(OnTervixErtesites);
}

TLayoutControl* TTervixDevExForm::MainLayoutControl()
{
    // The QPointer turns null when the control is destroyed, and the next call then searches
    // again.
    if (FMainLayoutControl)
        return FMainLayoutControl;
    const auto all = findChildren<TLayoutControl*>();
    for (TLayoutControl* lc : all)
        if (lc->parentWidget() == this)
            FMainLayoutControl = lc;
    return FMainLayoutControl;
}

void TTervixDevExForm::DoCheckDevExLayout()
{
    const auto all = findChildren<TLayoutControl*>();
    TTervixDevexSkinComponentsRec rec;
    bool haveSkin = false, asked = false;
    for (TLayoutControl* lc : all) {
        if (lc->LookAndFeel())
            continue;
        // The skin is asked for at most once per pass, and only if some control has no look of its
        // own yet.
        if (!asked) {
            asked = true;
            haveSkin = dmSkin::GetSkinComponents(rec);
        }
        if (haveSkin)
            lc->SetLookAndFeel(rec.cdxAlapSkin);
    }
    ResizeByLayout();
}

void TTervixDevExForm::ResizeByLayout()
{
    try {
        TLayoutControl* lc = MainLayoutControl();
        if (!lc)
            return;
        ResizeToContent(lc->ContentSize());
    } catch (...) {
        // The form keeps its previous size.
    }
}

bool TTervixDevExForm::DoHelp(int HelpData)
{
    if (FDoTervixHelp) {
        FDoTervixHelp(this, HelpData);
        return true;
    }
    if (OnHelp) {
        bool callHelp = false;   // never the platform's help system
        // Neither the handler's result nor callHelp is used: an assigned OnHelp counts as handled.
        OnHelp(0, HelpData, callHelp);
        return true;
    }
    return false;
}

void TTervixDevExForm::SetDoTervixHelp(THelpProc value)
{
    FDoTervixHelp = std::move(value);
    UpdateHelpIcon();
}

void TTervixDevExForm::UpdateHelpIcon()
{
    // The icon follows DoTervixHelp alone; with only OnHelp assigned, help is still reached by F1.
    const int icons = FDoTervixHelp ? (BorderIcons() | biHelp) : (BorderIcons() & ~biHelp);
    if (icons != BorderIcons())
        SetBorderIcons(icons);
}

bool TTervixDevExForm::event(QEvent* e)
{
    if (e->type() == QEvent::EnterWhatsThisMode) {
        // The help border icon.
        QWhatsThis::leaveWhatsThisMode();
        DoHelp(0);
        return true;
    }
    return TTervixBaseForm::event(e);
}

void TTervixDevExForm::keyPressEvent(QKeyEvent* e)
{
    // Without a help handler F1 goes on to the base class like any other key.
    if (e->key() == Qt::Key_F1 && DoHelp(0)) {
        e->accept();
        return;
    }
    TTervixBaseForm::keyPressEvent(e);
}

// --- unit routines ---------------------------------------------------------------------

namespace TervixFormDevExUnit {

TTervixErtesitesList* GlobalErtesitesList()
{
    // Never deleted, so forms destroyed during program exit can still unregister.
    static TTervixErtesitesList* list = [] {
        auto* l = new TTervixErtesitesList(nullptr);
        l->setObjectName(QStringLiteral("GlobalErtesitesList"));
        return l;
    }();
    return list;
}

TModalResult ShowFormModal(const TFormClass& FormClass, bool ReleaseAfter)
{
    return TervixFormUnit::ShowFormModal(FormClass, ReleaseAfter);
}

void TervixShowMessage(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    frmTervixMsgDialog::TervixShowMessage(Text, DefaultButton, Parent, Unused, Flags);
}

void TervixErrorMessage(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    frmTervixMsgDialog::TervixErrorMessage(Text, DefaultButton, Parent, Unused, Flags);
}

bool TervixQuestion(const QString& Text, int DefaultButton, QWidget* Parent, bool Unused, int Flags)
{
    return frmTervixMsgDialog::TervixQuestion(Text, DefaultButton, Parent, Unused, Flags);
}

}  // namespace TervixFormDevExUnit
