/*
 * A form manager keeps the list of open forms and the subscriptions to their life-cycle events,
 * and the base form reports each step of its life to it. AfterConstruction lists the form;
 * creating, showing, activating, hiding, closing and destroying then run the matching subscribers
 * through ExecuteAll, whose false result can stop a close. The form also restores its placement
 * from a per-user ini file when its properties are refreshed and saves it when a close goes
 * through. RemoveForm must run before the form is gone, as it calls the form's virtual hook and
 * drops its subscriptions. The manager itself is freed at program end, so the destruction paths
 * ask FormManagerFreed first.
 */
#include "framework/tervixformunit.h"

#include "base/kxsystools.h"
#include "base/kxvcltools.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/strutils.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString DevExSection = QStringLiteral("DevEx");

// The per-user locals.ini, also when the store was moved to all users.
TIniFile* UserIni()
{
    TTervixLocalAppStore* store = TervixLocalAppStore::GlobalLocalAppStore();
    if (store->IniFilePlace() == tsifp_LocalApplication)
        return store->LocalIni();
    // Kept between calls and replaced only when the file name changes. Callers must not delete the
    // result or hold on to it, since a later call may replace the object.
    static std::unique_ptr<TIniFile> own;
    QString special, app;
    TervixLocalAppStore::GetLocalAppPaths(tsifp_LocalApplication, special, app);
    const QString name = app + QStringLiteral("/locals.ini");
    if (!own || own->FileName() != name)
        own = std::make_unique<TIniFile>(name);
    return own.get();
}

// Saving counts as allowed when the key is missing and also when the file cannot be read.
bool CanSaveUserFormSetting()
{
    try {
        return UserIni()->ReadBool(DevExSection, QStringLiteral("CanSaveUserFormSetting"), true);
    } catch (...) {
        return true;
    }
}

void FlushUserIni()
{
    try {
        UserIni()->UpdateFile();
    } catch (...) {
        // A failing write is noticed by the read-back of SaveUserSettings.
    }
}

}  // namespace

QString TervixNotifyEventName(TTervixNotifyEvent e)
{
    // Indexed by the event's numeric value, so the order must match the enum; a value outside the
    // table gives an empty string.
    static const char* const names[] = {
        "AfterCreate", "BeforeShow", "AfterShow", "BeforeActivate", "AfterActivate",
        "BeforeCloseQuery", "AfterCloseQuery", "BeforeClose", "AfterClose",
        "BeforeHide", "AfterHide", "BeforeDestroy"};
    const int i = int(e);
    return i >= 0 && i < int(std::size(names)) ? QString::fromLatin1(names[i]) : QString();
}

QString TTervixMethodRef::Description() const
{
    const QString cls = ClassName.isEmpty() ? QStringLiteral("TObject") : ClassName;
    if (MethodName.isEmpty())
        return cls + QStringLiteral(".(N/A, function probably not published)");
    return cls + u'.' + MethodName;
}

// Kind decides which of the three handlers is valid, so it must be set together with the handler.
// CheckNew compares subscriptions through this method.
const TTervixMethodRef& TTervixNotifyBasicItem::Method() const
{
    switch (Kind) {
    case nkClose:
        return CloseHandler;
    case nkCloseQuery:
        return CloseQueryHandler;
    case nkFunction:
        break;
    }
    return Function;
}

// --- TTervixFormManager ----------------------------------------------------------

TTervixFormManager::TTervixFormManager(QObject* owner)
    : QObject(owner)
{
    // Skinned system menus need no hook here: the system menu is the form's
    // own context menu, skinned or not.
}

TTervixFormManager::~TTervixFormManager() = default;

// The hook runs before the append, because overrides use FormIsInTheList to tell a first listing
// from a repeated one. Null and already listed forms are ignored.
void TTervixFormManager::AddForm(TTervixBaseForm* AForm)
{
    if (!AForm || FFormList.contains(AForm))
        return;
    AForm->AddingToFormManager(this);
    FFormList.append(AForm);
}

// The reverse order of AddForm: the hook still sees the form as listed, then its subscriptions go,
// then the list entry. A second call for the same form does nothing, which lets several
// destruction paths call it.
void TTervixFormManager::RemoveForm(TTervixBaseForm* AForm)
{
    if (!AForm || !FFormList.contains(AForm))
        return;
    AForm->RemovingFromFormManager(this);
    RemoveByForm(AForm);
    FFormList.removeAll(AForm);
}

bool TTervixFormManager::FormIsInTheList(const TTervixBaseForm* AForm) const
{
    return FFormList.contains(const_cast<TTervixBaseForm*>(AForm));
}

QString TTervixFormManager::GetFormList() const
{
    QString s = QStringLiteral("%1 form(s) exists:").arg(FFormList.size());
    for (const TTervixBaseForm* f : FFormList)
        s += u'\r' + (f ? f->Name() : QString());
    return s;
}

// Throws for a null owner and for the same method of the same owner and event. One method may
// still subscribe to two different events, or to one event for two owners.
void TTervixFormManager::CheckNew(QObject* AOwner, TTervixNotifyEvent AEvent,
                                  const TTervixMethodRef& m) const
{
    if (!AOwner)
        throw Exception(QStringLiteral("Subscription requires an Owner!"));
    for (const auto& item : FNotifyList) {
        if (item->Owner == AOwner && item->TervixNotifyEvent == AEvent && item->Method().SameAs(m))
            throw Exception(QStringLiteral("Subscription already exists!\r\r") + QStringLiteral("Owner: ")
                            + AOwner->objectName() + QStringLiteral("\rEvent: ")
                            + TervixNotifyEventName(AEvent) + QStringLiteral("\rFunction: ")
                            + m.Description());
    }
}

TTervixNotifyBasicItem* TTervixFormManager::Append(QObject* AOwner, TTervixNotifyEvent AEvent)
{
    auto item = std::make_unique<TTervixNotifyBasicItem>();
    item->Owner = AOwner;
    item->TervixNotifyEvent = AEvent;
    TTervixNotifyBasicItem* raw = item.get();
    // Counted before the push, so the owner's first subscription finds 0 and makes the connection,
    // and a second finds 1 and does not. Forms need no connection, as RemoveForm drops their
    // subscriptions.
    const bool firstOfOwner = SubscriptionCount(AOwner) == 0;
    FNotifyList.push_back(std::move(item));
    // Subscriptions die with their owner.
    if (firstOfOwner && !qobject_cast<TTervixBaseForm*>(AOwner))
        connect(AOwner, &QObject::destroyed, this, [this, AOwner] { RemoveByForm(AOwner); });
    // The pointer stays valid when the vector grows, since only the unique pointers move and not
    // the items. The caller must fill in Kind and the handler at once.
    return raw;
}

// Call parameters come before object parameters here, the other way round from TTervixBaseForm's
// method of the same name. Both are QVariant, so the compiler does not notice a swap.
bool TTervixFormManager::EventSubscription(QObject* AOwner, TTervixNotifyEvent AEvent,
                                           const QVariant& aCallParams, const QVariant& aObjectParams,
                                           const TTervixNotifyFunction& AFunction)
{
    CheckNew(AOwner, AEvent, AFunction);
    TTervixNotifyBasicItem* item = Append(AOwner, AEvent);
    item->Kind = TTervixNotifyBasicItem::nkFunction;
    item->Function = AFunction;
    item->CallParams = aCallParams;
    item->ObjectParams = aObjectParams;
    return true;
}

bool TTervixFormManager::EventSubscription(QObject* AOwner, TTervixNotifyEvent AEvent,
                                           const TTervixCloseHandler& AHandler)
{
    CheckNew(AOwner, AEvent, AHandler);
    TTervixNotifyBasicItem* item = Append(AOwner, AEvent);
    item->Kind = TTervixNotifyBasicItem::nkClose;
    item->CloseHandler = AHandler;
    return true;
}

bool TTervixFormManager::EventSubscription(QObject* AOwner, TTervixNotifyEvent AEvent,
                                           const TTervixCloseQueryHandler& AHandler)
{
    CheckNew(AOwner, AEvent, AHandler);
    TTervixNotifyBasicItem* item = Append(AOwner, AEvent);
    item->Kind = TTervixNotifyBasicItem::nkCloseQuery;
    item->CloseQueryHandler = AHandler;
    return true;
}

// Runs the owner's subscriptions to the given events in the order they were made and stops at the
// first that refuses or throws. With no subscription the result is true.
bool TTervixFormManager::ExecuteAll(TTervixNotifyEventSet aNotifyEventSet, QObject* AOwner)
{
    // A snapshot: callbacks may subscribe or unsubscribe.
    std::vector<TTervixNotifyBasicItem*> run;
    for (const auto& item : FNotifyList)
        if (item->Owner == AOwner && (aNotifyEventSet & NotifyEventSet(item->TervixNotifyEvent)))
            run.push_back(item.get());
    for (TTervixNotifyBasicItem* item : run) {
        // An earlier callback may have deleted this item, so its address is looked up in the live
        // list before it is dereferenced. Executing skips an item whose own callback led back
        // here, which prevents endless recursion.
        const bool alive = std::any_of(FNotifyList.begin(), FNotifyList.end(),
                                       [item](const auto& p) { return p.get() == item; });
        if (!alive || item->Executing)
            continue;
        bool ok = true;
        item->Executing = true;
        try {
            switch (item->Kind) {
            case TTervixNotifyBasicItem::nkFunction:
                // A subscription without a callable counts as agreement. The object parameters are
                // passed first, then the call parameters.
                ok = !item->Function.Call || item->Function.Call(item->ObjectParams, item->CallParams);
                break;
            case TTervixNotifyBasicItem::nkClose: {
                // Only caNone refuses the close. Any other action the handler sets is dropped here
                // and does not reach the form's own close action.
                TCloseAction action = caMinimize;
                if (item->CloseHandler.Call)
                    item->CloseHandler.Call(AOwner, action);
                ok = action != caNone;
                break;
            }
            case TTervixNotifyBasicItem::nkCloseQuery: {
                bool canClose = true;
                if (item->CloseQueryHandler.Call)
                    item->CloseQueryHandler.Call(AOwner, canClose);
                ok = canClose;
                break;
            }
            }
        } catch (const std::exception& e) {
            ok = false;
            item->Executing = false;
            kxvcltools::AppMessageBox(ExceptionMessage(e));
        } catch (...) {
            ok = false;
            item->Executing = false;
            kxvcltools::AppMessageBox(QStringLiteral("Unknown error"));
        }
        // The item may be gone when its callback freed the owner.
        if (std::any_of(FNotifyList.begin(), FNotifyList.end(),
                        [item](const auto& p) { return p.get() == item; }))
            item->Executing = false;
        // Later subscribers are not asked after a refusal, so with three of them and a refusal by
        // the second, the third never runs.
        if (!ok)
            return false;
    }
    return true;
}

int TTervixFormManager::SubscriptionCount(const QObject* AOwner) const
{
    // A null owner means the count of all subscriptions.
    if (!AOwner)
        return int(FNotifyList.size());
    return int(std::count_if(FNotifyList.begin(), FNotifyList.end(),
                             [AOwner](const auto& p) { return p->Owner == AOwner; }));
}

// Compares addresses only, so it also works for an owner that is already being destroyed. It
// serves owners that are not forms as well.
void TTervixFormManager::RemoveByForm(const QObject* AForm)
{
    FNotifyList.erase(std::remove_if(FNotifyList.begin(), FNotifyList.end(),
                                     [AForm](const auto& p) { return p->Owner == AForm; }),
                      FNotifyList.end());
}

void TTervixFormManager::RemoveItem(const TTervixNotifyBasicItem* AItem)
{
    FNotifyList.erase(std::remove_if(FNotifyList.begin(), FNotifyList.end(),
                                     [AItem](const auto& p) { return p.get() == AItem; }),
                      FNotifyList.end());
}

void TTervixFormManager::RefreshAllFormProperties()
{
    // Works on a copy, so a form that joins or leaves during the refresh does not disturb the
    // loop.
    const auto forms = FFormList;
    for (TTervixBaseForm* f : forms)
        f->RefreshFormProperties();
}

void TTervixFormManager::RefreshAllSysMenus()
{
    const auto forms = FFormList;
    for (TTervixBaseForm* f : forms) {
        // The reset comes first, or each refresh would add another separator and item.
        // AfterConstruction adds the same two entries, so a change to one place belongs in the
        // other too.
        f->ResetSystemMenu();
        f->AddSystemMenuSeparator();
        f->AddSystemMenuItem(QStringLiteral("E&redeti állapot"), TTervixBaseForm::SC_EREDETI_ALLAPOT);
    }
}

void TTervixFormManager::SetFormFont(const QFont& AFont)
{
    const auto forms = FFormList;
    for (TTervixBaseForm* f : forms)
        f->DoSetFont(AFont);
}

void TTervixFormManager::ResetAllUserFormProperties(bool aEraseIniSections)
{
    if (aEraseIniSections) {
        TIniFile* ini = UserIni();
        const QString prefix = TervixFormUnit::FormSectionPrefix();
        // The names are read into a list of their own before any section is erased. Only sections
        // with this module's form prefix go; other settings in the same file stay.
        const QStringList sections = ini->ReadSections();
        for (const QString& s : sections)
            if (s.startsWith(prefix, Qt::CaseInsensitive))
                ini->EraseSection(s);
        FlushUserIni();
    }
    const auto forms = FFormList;
    for (TTervixBaseForm* f : forms) {
        // An empty base rectangle means LoadUserSettings has not run for this form yet, so there
        // is no size to return to.
        const QRect base = f->BaseRect();
        if (base.isEmpty())
            continue;
        f->resize(base.width(), base.height());
        f->PositionToCenter();
    }
}

// --- TTervixFormHook -----------------------------------------------------------------

TTervixFormHook::TTervixFormHook(QObject* owner)
    : QObject(owner)
{
    // The search starts with the owner itself and goes up through its parents to the nearest form.
    // If there is none, no filter is installed and OnFormMessage is never called.
    for (QObject* o = owner; o; o = o->parent()) {
        if (auto* f = qobject_cast<TForm*>(o)) {
            FForm = f;
            break;
        }
    }
    if (FForm)
        FForm->installEventFilter(this);
}

bool TTervixFormHook::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == FForm && OnFormMessage) {
        bool handled = false;
        OnFormMessage(e, handled);
        if (handled) {
            // A handled close must not close the window.
            if (e->type() == QEvent::Close)
                e->ignore();
            // Returning true ends the event here, so the form does not see it.
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

// --- TTervixBaseForm -----------------------------------------------------------------

TTervixBaseForm::TTervixBaseForm(QObject* AOwner)
    : TForm(AOwner)
    , FTranslator(new TTervixForditoObjektum(this))
{
    FTranslator->setObjectName(QStringLiteral("TervixForditoObjektum"));
}

// Needed for forms whose own class does not make this call in its destructor. For the others the
// form has already left the manager, and the call changes nothing.
TTervixBaseForm::~TTervixBaseForm()
{
    DestroyWithoutHandlers();
}

void TTervixBaseForm::DestroyWithoutHandlers()
{
    if (TervixFormUnit::FormManagerFreed())   // a form freed after the program's end
        return;
    // The flag keeps sneBeforeDestroy from being sent again by the second destructor. The
    // notification must precede RemoveForm, which deletes the subscriptions it runs on. A form
    // that came through DoDestroy has already lost them, so its subscribers are not told twice.
    if (!Destroying()) {
        MarkDestroying();
        try {
            TervixFormUnit::GlobalFormManager()->ExecuteAll(NotifyEventSet(sneBeforeDestroy), this);
        } catch (...) {
            // A failing notification does not stop the form's destruction.
        }
    }
    TervixFormUnit::GlobalFormManager()->RemoveForm(this);
}

// Holds the steps that call virtual methods, which would not reach a descendant's overrides from
// the base constructor. By now the descendant's constructor has also assigned what its
// AddingToFormManager uses.
void TTervixBaseForm::AfterConstruction()
{
    if (IsConstructed())
        return;
    FUseWSPopupMode = false;
    FBaseRect = QRect();
    FCanSaveUserSetting = true;
    FIsLoaded = false;
    TervixFormUnit::GlobalFormManager()->AddForm(this);
    TForm* main = Application()->MainForm();
    // Only a different point size makes the form take over the main form's font; a different
    // family alone does not.
    if (main && main != this && main->font().pointSizeF() != font().pointSizeF())
        DoSetFont(main->font());
    // Called explicitly because the base DoSetFont does not refresh a form that is not loaded yet.
    // The first refresh also records the base rectangle.
    RefreshFormProperties();
    AddSystemMenuSeparator();
    AddSystemMenuItem(QStringLiteral("E&redeti állapot"), SC_EREDETI_ALLAPOT);
    FTranslator->FormTranslation(this, true);
    TForm::AfterConstruction();
}

void TTervixBaseForm::Trace(const QString& text, bool hiba)
{
    if (!TervixFormLogEvent)
        return;
    try {
        TervixFormLogEvent(QString::fromLatin1(metaObject()->className()) + QStringLiteral(": ") + text, hiba);
    } catch (...) {
        // Errors of the log are ignored: the log never throws.
    }
}

// Centres the form only when no stored placement was applied. A maximized form is left as it is.
void TTervixBaseForm::RefreshFormProperties()
{
    if (!LoadUserSettings() && WindowState() != wsMaximized)
        PositionToCenter();
}

void TTervixBaseForm::DoSetFont(const QFont& AFont)
{
    Trace(QStringLiteral("TTervixBaseForm.DoSetFont(") + Name() + QStringLiteral("): ") + AFont.family());
    setFont(AFont);
    // Before the first activation only the font changes. Afterwards the placement is applied anew,
    // so the stored position and size replace the current ones.
    if (FIsLoaded)
        RefreshFormProperties();
}

void TTervixBaseForm::AddingToFormManager(TTervixFormManager*)
{
}

void TTervixBaseForm::RemovingFromFormManager(TTervixFormManager*)
{
}

// The platform's create step comes first, so subscribers to sneAfterCreate run after it.
void TTervixBaseForm::DoCreate()
{
    TForm::DoCreate();
    TervixFormUnit::GlobalFormManager()->ExecuteAll(NotifyEventSet(sneAfterCreate), this);
}

// Subscribers' results are ignored, so unlike a close, showing and hiding cannot be refused. If
// the platform step throws, the exception passes on and the subscribers for the step after it do
// not run.
void TTervixBaseForm::Stepped(const char* step, TTervixNotifyEvent before, TTervixNotifyEvent after,
                              const std::function<void()>& platformStep)
{
    const QString name = QStringLiteral("TTervixBaseForm.") + QLatin1String(step) + u'(' + Name() + u')';
    auto subscribers = [&](TTervixNotifyEvent e) {
        // ExecuteAll already reports what a callback throws; this catches an error that still gets
        // out, so that the platform step is not skipped.
        try {
            TervixFormUnit::GlobalFormManager()->ExecuteAll(NotifyEventSet(e), this);
        } catch (const std::exception& ex) {
            Trace(QStringLiteral(" .") + QLatin1String(step) + QStringLiteral(": ") + ExceptionMessage(ex), true);
        }
    };
    Trace(name + QStringLiteral(".Before"));
    subscribers(before);
    platformStep();
    Trace(name + QStringLiteral(".After"));
    subscribers(after);
    Trace(name + QStringLiteral(".Finished"));
}

void TTervixBaseForm::DoShow()
{
    Stepped("DoShow", sneBeforeShow, sneAfterShow, [this] { TForm::DoShow(); });
}

void TTervixBaseForm::DoHide()
{
    Stepped("DoHide", sneBeforeHide, sneAfterHide, [this] { TForm::DoHide(); });
}

void TTervixBaseForm::Activate()
{
    TTervixFormManager* m = TervixFormUnit::GlobalFormManager();
    m->ExecuteAll(NotifyEventSet(sneBeforeActivate), this);
    TForm::Activate();
    // OnLoaded runs once, at the first activation, between the platform's step and the
    // sneAfterActivate subscribers. The flag is set only after it returns, so if it throws, the
    // next activation runs it again.
    if (!FIsLoaded) {
        if (OnLoaded)
            OnLoaded(this);
        FIsLoaded = true;
    }
    m->ExecuteAll(NotifyEventSet(sneAfterActivate), this);
}

bool TTervixBaseForm::CloseQuery()
{
    // The platform's forms have no MDI parent or children, so there is no
    // child to ask before the subscribers.
    TTervixFormManager* m = TervixFormUnit::GlobalFormManager();
    // Three parties are asked in turn: the subscribers before, the platform's own query, the
    // subscribers after. The first no ends the query, and the rest are not asked.
    if (!m->ExecuteAll(NotifyEventSet(sneBeforeCloseQuery), this))
        return false;
    if (!TForm::CloseQuery())
        return false;
    return m->ExecuteAll(NotifyEventSet(sneAfterCloseQuery), this);
}

// A refusal before the close skips the platform's step entirely. A refusal after it only turns the
// action into caNone, since that step has already run.
void TTervixBaseForm::DoClose(TCloseAction& action)
{
    const QString name = QStringLiteral("TTervixBaseForm.DoClose(") + Name() + u')';
    Trace(name + QStringLiteral(".Before"));
    TTervixFormManager* m = TervixFormUnit::GlobalFormManager();
    if (m->ExecuteAll(NotifyEventSet(sneBeforeClose), this)) {
        TForm::DoClose(action);
        if (action != caNone && !m->ExecuteAll(NotifyEventSet(sneAfterClose), this))
            action = caNone;
    } else {
        action = caNone;
    }
    // Placement is saved only for a close that goes through, after the subscribers have had their
    // say.
    if (action != caNone)
        SaveUserSettings();
    Trace(name + QStringLiteral(".Finished"));
}

// Errors of the notification are only traced, so the platform's step and the removal from the
// manager still follow.
void TTervixBaseForm::DoDestroy()
{
    Trace(QStringLiteral("TTervixBaseForm.DoDestroy(") + Name() + QStringLiteral(").Before"));
    try {
        if (!TervixFormUnit::FormManagerFreed())
            TervixFormUnit::GlobalFormManager()->ExecuteAll(NotifyEventSet(sneBeforeDestroy), this);
    } catch (...) {
        Trace(QStringLiteral("TTervixBaseForm.DoDestroy(") + Name() + QStringLiteral(").Before DoDestroy"), true);
    }
    TForm::DoDestroy();
    // Leave the manager while the whole form is still there, so that the
    // descendants' RemovingFromFormManager runs.
    if (!TervixFormUnit::FormManagerFreed())
        TervixFormUnit::GlobalFormManager()->RemoveForm(this);
}

// One section per form name and module: with a module named Abc, the form frmList gets
// abc_fs_frmList. Renaming a form therefore loses its stored placement.
QString TTervixBaseForm::UserSettingsSection() const
{
    return TervixFormUnit::FormSectionPrefix() + Name();
}

bool TTervixBaseForm::FormSettingsAllowed() const
{
    return CanSaveUserFormSetting();
}

bool TTervixBaseForm::LoadUserSettings()
{
    // Recorded once, before anything stored is applied, and even when loading is not allowed. The
    // reset commands return to this size, so it must not be taken after the resize below.
    if (FBaseRect.isEmpty())
        FBaseRect = QRect(Left(), Top(), ClientWidth(), ClientHeight());
    if (!FCanSaveUserSetting || !FormSettingsAllowed())
        return false;
    TIniFile* ini = nullptr;
    try {
        ini = UserIni();
    } catch (...) {
        return false;
    }
    const QString section = UserSettingsSection();
    // False tells RefreshFormProperties that nothing was applied, and it centres the form unless
    // it is maximized.
    if (!ini->SectionExists(section))
        return false;
    SetPosition(poDesigned);
    int top = Top(), left = Left();
    // For a maximized form the stored position is not read; the current one goes through the
    // checks below.
    const bool maximized = ini->ReadBool(section, QStringLiteral("Maximized"), false);
    if (!maximized) {
        top = ini->ReadInteger(section, QStringLiteral("Top"), Top());
        left = ini->ReadInteger(section, QStringLiteral("Left"), Left());
        // Forms with other borders keep their size and take only the position. A missing key falls
        // back to the current value, here as well as for the position.
        if (BorderStyle() == bsSizeable || BorderStyle() == bsSizeToolWin) {
            resize(ini->ReadInteger(section, QStringLiteral("ClientWidth"), ClientWidth()),
                   ini->ReadInteger(section, QStringLiteral("ClientHeight"), ClientHeight()));
            // The user's size: the show fits it to the screen only.
            SetUserSized(true);
        }
    }
    // Keep the form where some monitor can show it.
    int minTop = 0, minLeft = 0, maxWidth = 0, maxHeight = 0;
    for (int i = 0; i < Screen()->MonitorCount(); ++i) {
        const QRect m = Screen()->Monitors(i);
        // The first monitor sets the starting value, so the minimum is not held at 0. With
        // monitors whose left edges are -1920 and 0, minLeft becomes -1920.
        if (i == 0 || m.top() < minTop)
            minTop = m.top();
        if (i == 0 || m.left() < minLeft)
            minLeft = m.left();
        maxWidth = qMax(maxWidth, m.width());
        maxHeight = qMax(maxHeight, m.height());
    }
    if (top >= minTop && top <= maxHeight && left >= minLeft && left <= maxWidth) {
        move(left, top);
    } else {
        move(0, 0);
        SetPosition(poScreenCenter);
    }
    // Last: moving a hidden window drops its maximized state.
    if (maximized)
        SetWindowState(wsMaximized);
    return true;
}

void TTervixBaseForm::SaveUserSettings()
{
    if (!FCanSaveUserSetting)
        return;
    QString section, fileName;
    bool ok = true;
    try {
        TIniFile* ini = UserIni();
        fileName = ini->FileName();
        section = UserSettingsSection();
        // Only the flag is written, so a position and size stored earlier stay in the file until
        // the form is next closed unmaximized. This branch ends without the read-back.
        if (WindowState() == wsMaximized) {
            ini->WriteBool(section, QStringLiteral("Maximized"), true);
            FlushUserIni();
            return;
        }
        ini->WriteBool(section, QStringLiteral("Maximized"), false);
        ini->WriteInteger(section, QStringLiteral("Top"), Top());
        ini->WriteInteger(section, QStringLiteral("Left"), Left());
        ini->WriteInteger(section, QStringLiteral("ClientWidth"), ClientWidth());
        ini->WriteInteger(section, QStringLiteral("ClientHeight"), ClientHeight());
        FlushUserIni();
        // Read back what reached the disk.
        TIniFile check(fileName);
        // Each default differs from the expected value by one, so a missing key counts as a
        // failure: with Top at 100 the default is 99 and the comparison fails.
        ok = check.ReadInteger(section, QStringLiteral("Top"), Top() - 1) == Top()
             && check.ReadInteger(section, QStringLiteral("Left"), Left() - 1) == Left()
             && check.ReadInteger(section, QStringLiteral("ClientWidth"), ClientWidth() - 1) == ClientWidth()
             && check.ReadInteger(section, QStringLiteral("ClientHeight"), ClientHeight() - 1) == ClientHeight();
    } catch (...) {
        ok = false;
    }
    if (ok)
        return;
    // A failed save is only logged to a file in the temporary folder; the user gets no message and
    // the close goes on.
    try {
        kxsystools::AppLogInit(QDir::tempPath() + QStringLiteral("/tervixformerror.log"), true, true, false,
                               false, 0, true);
        kxsystools::AppLog(true, QStringLiteral("TTervixBaseForm.SaveUserSettings:"), 3);
        kxsystools::AppLog(true, QStringLiteral("Ini: ") + fileName, 3);
        kxsystools::AppLog(true, QStringLiteral("Failed to save form position with ") + section, 3);
    } catch (...) {
        // Errors of the error log are ignored: the log never throws.
    }
}

void TTervixBaseForm::PositionToCenter()
{
    CenterInWorkArea();
}

// The two parameter sets change places on the way to the manager, whose method takes the call
// parameters first.
bool TTervixBaseForm::EventSubscription(TTervixNotifyEvent AEvent, const QVariant& aObjectParams,
                                        const QVariant& aCallParams, const TTervixNotifyFunction& AFunction)
{
    Trace(QStringLiteral(" .EventSubscription(") + Name() + QStringLiteral("): ") + AFunction.Description());
    return TervixFormUnit::GlobalFormManager()->EventSubscription(this, AEvent, aCallParams, aObjectParams,
                                                                  AFunction);
}

TKXSimpleTransTool* TTervixBaseForm::TransTool() const
{
    return kxsimpletranstools::GlobalTransTool();
}

void TTervixBaseForm::TranslateThis(QObject* aCmp)
{
    FTranslator->TranslateThis(aCmp);
}

void TTervixBaseForm::IgnoreThem(std::initializer_list<QObject*> aThese)
{
    FTranslator->IgnoreThem(aThese);
}

const TOnPropertyTranslation& TTervixBaseForm::OnPropertyTranslation() const
{
    return FTranslator->OnPropertyTranslation();
}

void TTervixBaseForm::SetOnPropertyTranslation(TOnPropertyTranslation value)
{
    FTranslator->SetOnPropertyTranslation(std::move(value));
}

void TTervixBaseForm::SystemCommand(int command)
{
    if (command != SC_EREDETI_ALLAPOT) {
        TForm::SystemCommand(command);
        return;
    }
    // When form settings are not allowed the command does nothing at all: the form is neither
    // resized nor moved.
    if (!FormSettingsAllowed())
        return;
    try {
        UserIni()->EraseSection(UserSettingsSection());
        FlushUserIni();
    } catch (...) {
        // The stored settings may stay; the form returns to its base size all the same.
    }
    // The state goes back to normal first, so that the size below applies to the normal window and
    // not to a maximized one.
    if (WindowState() != wsNormal)
        SetWindowState(wsNormal);
    resize(FBaseRect.width(), FBaseRect.height());
    // Takes back the mark LoadUserSettings sets when it restores a user's size, since the form has
    // its base size again.
    SetUserSized(false);
    PositionToCenter();
}

// --- unit routines -------------------------------------------------------------------

namespace TervixFormUnit {

namespace {

// Set once the manager has been freed at program end.
bool ManagerFreed = false;

// The flag is set only after the manager is deleted. It is a plain bool outside the holder, so
// forms freed even later can still read it.
struct TManagerHolder {
    std::unique_ptr<TTervixFormManager> Manager;
    ~TManagerHolder()
    {
        Manager.reset();
        ManagerFreed = true;
    }
};

}  // namespace

// Created on the first call. Once the holder is destroyed there is no manager to return, so code
// that may run that late must ask FormManagerFreed before calling this.
TTervixFormManager* GlobalFormManager()
{
    // Freed at program end, after main returns (also through std::exit), so
    // that forms the application object frees still reach it.
    static TManagerHolder holder{[] {
        auto m = std::make_unique<TTervixFormManager>(nullptr);
        m->setObjectName(QStringLiteral("GlobalFormManager"));
        return m;
    }()};
    return holder.Manager.get();
}

bool FormManagerFreed()
{
    return ManagerFreed;
}

TModalResult ShowFormModal(const TFormClass& FormClass, bool ReleaseAfter)
{
    return kxvcltools::ShowModalForm(FormClass, nullptr, ReleaseAfter);
}

// Used both to build a form's section name and to find all such sections for erasing, so the two
// stay in step. Changing it would orphan the settings already stored.
QString FormSectionPrefix()
{
    return (TervixNaplo::ModulNev() + QStringLiteral("_fs_")).toLower();
}

}  // namespace TervixFormUnit
