#pragma once
// TTervixBaseForm, the base of every window of the program, and
// TTervixFormManager, the program-wide list of open base forms with a
// publish/subscribe list of form events.
//
// The base form restores and saves each user's position and size in
// locals.ini, translates itself once created and offers "E&redeti állapot"
// (back to the design size, centred) in its system menu, shown here as the
// form's context menu.

#include "framework/kxsimpletranstools.h"
#include "platform/gui/forms.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

class TKXSimpleTransTool;
class TTervixForditoObjektum;
class TTervixBaseForm;
class TTervixFormManager;

enum TTervixNotifyEvent {
    sneAfterCreate, sneBeforeShow, sneAfterShow, sneBeforeActivate, sneAfterActivate,
    sneBeforeCloseQuery, sneAfterCloseQuery, sneBeforeClose, sneAfterClose,
    sneBeforeHide, sneAfterHide, sneBeforeDestroy
};
// Bit n for the n-th event.
using TTervixNotifyEventSet = int;
constexpr TTervixNotifyEventSet NotifyEventSet(TTervixNotifyEvent e) { return 1 << int(e); }
// Name without the "sne" prefix ("AfterCreate").
QString TervixNotifyEventName(TTervixNotifyEvent e);

// A method of an object, comparable with another (same object, same method).
struct TTervixMethodRef {
    const void* Object = nullptr;
    QByteArray MethodKey;    // identity of the member function
    QString ClassName;
    QString MethodName;      // empty: not published
    bool SameAs(const TTervixMethodRef& other) const
    {
        return Object == other.Object && !MethodKey.isEmpty() && MethodKey == other.MethodKey;
    }
    // "Class.Method" or "Class.(N/A, function probably not published)"
    QString Description() const;
};

template <class M>
QByteArray MethodKeyOf(M method)
{
    QByteArray key(int(sizeof(M)), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
}

template <class T>
QString ClassNameOf(T* object)
{
    if constexpr (std::is_base_of_v<QObject, T>)
        return QString::fromLatin1(object->metaObject()->className());
    else
        return QString::fromLatin1(typeid(T).name());
}

// false vetoes.
struct TTervixNotifyFunction : TTervixMethodRef {
    std::function<bool(const QVariant& aObjectParams, const QVariant& aCallParams)> Call;
};
// Action starts as caMinimize; caNone vetoes.
struct TTervixCloseHandler : TTervixMethodRef {
    std::function<void(QObject* Sender, TCloseAction& Action)> Call;
};
// CanClose starts as true; false vetoes.
struct TTervixCloseQueryHandler : TTervixMethodRef {
    std::function<void(QObject* Sender, bool& CanClose)> Call;
};

template <class T>
TTervixNotifyFunction NotifyMethod(T* object, bool (T::*method)(const QVariant&, const QVariant&),
                                   const QString& name = QString())
{
    TTervixNotifyFunction f;
    f.Object = object;
    f.MethodKey = MethodKeyOf(method);
    f.ClassName = ClassNameOf(object);
    f.MethodName = name;
    f.Call = [object, method](const QVariant& o, const QVariant& c) { return (object->*method)(o, c); };
    return f;
}

template <class T>
TTervixCloseHandler CloseMethod(T* object, void (T::*method)(QObject*, TCloseAction&),
                                const QString& name = QString())
{
    TTervixCloseHandler f;
    f.Object = object;
    f.MethodKey = MethodKeyOf(method);
    f.ClassName = ClassNameOf(object);
    f.MethodName = name;
    f.Call = [object, method](QObject* s, TCloseAction& a) { (object->*method)(s, a); };
    return f;
}

template <class T>
TTervixCloseQueryHandler CloseQueryMethod(T* object, void (T::*method)(QObject*, bool&),
                                          const QString& name = QString())
{
    TTervixCloseQueryHandler f;
    f.Object = object;
    f.MethodKey = MethodKeyOf(method);
    f.ClassName = ClassNameOf(object);
    f.MethodName = name;
    f.Call = [object, method](QObject* s, bool& c) { (object->*method)(s, c); };
    return f;
}

// One subscription.
class TTervixNotifyBasicItem {
public:
    enum TKind { nkFunction, nkClose, nkCloseQuery };
    QObject* Owner = nullptr;
    TTervixNotifyEvent TervixNotifyEvent = sneAfterCreate;
    int Priority = 0;   // kept, not used for ordering
    TKind Kind = nkFunction;
    TTervixNotifyFunction Function;
    TTervixCloseHandler CloseHandler;
    TTervixCloseQueryHandler CloseQueryHandler;
    QVariant ObjectParams;
    QVariant CallParams;
    bool Executing = false;
    const TTervixMethodRef& Method() const;
};

class TTervixFormManager : public QObject {
    Q_OBJECT
public:
    explicit TTervixFormManager(QObject* owner = nullptr);
    ~TTervixFormManager() override;

    void AddForm(TTervixBaseForm* AForm);
    void RemoveForm(TTervixBaseForm* AForm);
    bool FormIsInTheList(const TTervixBaseForm* AForm) const;
    const QList<TTervixBaseForm*>& Forms() const { return FFormList; }
    // "%d form(s) exists:" and the forms' names, one per line.
    QString GetFormList() const;

    // Raise "Subscription requires an Owner!" without owner and
    // "Subscription already exists!..." for the same owner, event and method.
    bool EventSubscription(QObject* AOwner, TTervixNotifyEvent AEvent, const QVariant& aCallParams,
                           const QVariant& aObjectParams, const TTervixNotifyFunction& AFunction);
    bool EventSubscription(QObject* AOwner, TTervixNotifyEvent AEvent, const TTervixCloseHandler& AHandler);
    bool EventSubscription(QObject* AOwner, TTervixNotifyEvent AEvent,
                           const TTervixCloseQueryHandler& AHandler);
    // Runs AOwner's subscriptions of the events in the set, in list order;
    // the first refusal stops the walk and gives false. A subscriber that
    // raises counts as refusing; its error is shown to the user.
    bool ExecuteAll(TTervixNotifyEventSet aNotifyEventSet, QObject* AOwner);

    int SubscriptionCount(const QObject* AOwner = nullptr) const;
    void RemoveByForm(const QObject* AForm);
    void RemoveItem(const TTervixNotifyBasicItem* AItem);

    void RefreshAllFormProperties();
    void RefreshAllSysMenus();
    void SetFormFont(const QFont& AFont);
    // Erases (when asked) every per-user form section of locals.ini, then
    // gives every open form with a base rectangle its base size, centred.
    void ResetAllUserFormProperties(bool aEraseIniSections);

private:
    void CheckNew(QObject* AOwner, TTervixNotifyEvent AEvent, const TTervixMethodRef& m) const;
    TTervixNotifyBasicItem* Append(QObject* AOwner, TTervixNotifyEvent AEvent);

    QList<TTervixBaseForm*> FFormList;
    std::vector<std::unique_ptr<TTervixNotifyBasicItem>> FNotifyList;
};

// A filter on its form's events: OnFormMessage sees each event first; set
// Handled to keep it from the form.
class TTervixFormHook : public QObject {
    Q_OBJECT
public:
    explicit TTervixFormHook(QObject* owner);
    TForm* Form() const { return FForm; }
    std::function<void(QEvent* Message, bool& Handled)> OnFormMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPointer<TForm> FForm;
};

using TTervixFormLogEvent = std::function<void(const QString& Text, bool Hiba)>;

class TTervixBaseForm : public TForm {
    Q_OBJECT
public:
    static constexpr int SC_EREDETI_ALLAPOT = 2934;

    explicit TTervixBaseForm(QObject* AOwner = nullptr);
    ~TTervixBaseForm() override;

    // The creation steps that need the whole form: listing in the form
    // manager, the main form's font, user position, system menu, translation.
    void AfterConstruction() override;

    // --- the new virtual operations -------------------------------------------
    virtual void RefreshFormProperties();
    virtual void DoSetFont(const QFont& AFont);
    virtual void AddingToFormManager(TTervixFormManager* Manager);
    virtual void RemovingFromFormManager(TTervixFormManager* Manager);

    bool LoadUserSettings();
    void SaveUserSettings();
    void PositionToCenter();
    // locals.ini section of this form's settings.
    QString UserSettingsSection() const;
    // Design size and position, taken at the first LoadUserSettings.
    QRect BaseRect() const { return FBaseRect; }

    bool EventSubscription(TTervixNotifyEvent AEvent, const QVariant& aObjectParams,
                           const QVariant& aCallParams, const TTervixNotifyFunction& AFunction);

    TKXSimpleTransTool* TransTool() const;
    void TranslateThis(QObject* aCmp);
    void IgnoreThem(std::initializer_list<QObject*> aThese);
    TTervixForditoObjektum* Translator() const { return FTranslator; }
    // Forwarded to the translator object.
    const TOnPropertyTranslation& OnPropertyTranslation() const;
    void SetOnPropertyTranslation(TOnPropertyTranslation value);

    void SystemCommand(int command) override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;

    // --- properties ------------------------------------------------------------
    bool IsLoaded() const { return FIsLoaded; }
    bool CanSaveUserSetting() const { return FCanSaveUserSetting; }
    void SetCanSaveUserSetting(bool value) { FCanSaveUserSetting = value; }
    bool UseWSPopupMode() const { return FUseWSPopupMode; }
    void SetUseWSPopupMode(bool value) { FUseWSPopupMode = value; }
    TTervixFormHook* TervixFormHook() const { return FTervixFormHook; }
    void SetTervixFormHook(TTervixFormHook* value) { FTervixFormHook = value; }
    TNotifyEvent OnLoaded;
    TNotifyEvent OnSwitchON;
    TNotifyEvent OnSwitchOFF;
    // Show and close traces; nothing in the program assigns it.
    TTervixFormLogEvent TervixFormLogEvent;

protected:
    void DoCreate() override;
    void DoShow() override;
    void DoHide() override;
    void Activate() override;
    void DoDestroy() override;
    void Trace(const QString& text, bool hiba = false);
    // For destructors: the destroy subscribers (unless DoDestroy ran) and
    // leaving the manager, without the form's own handlers.
    void DestroyWithoutHandlers();

private:
    bool FormSettingsAllowed() const;
    // The stepped events around the platform step; errors only traced.
    void Stepped(const char* step, TTervixNotifyEvent before, TTervixNotifyEvent after,
                 const std::function<void()>& platformStep);

    TTervixForditoObjektum* FTranslator = nullptr;
    QRect FBaseRect;
    bool FIsLoaded = false;
    bool FCanSaveUserSetting = true;
    bool FUseWSPopupMode = false;
    QPointer<TTervixFormHook> FTervixFormHook;
};

namespace TervixFormUnit {

// The program-wide form manager, created on first use and freed at program
// end; FormManagerFreed tells whether that happened.
TTervixFormManager* GlobalFormManager();
bool FormManagerFreed();

// Creates a form of the class owned by the application, shows it modally,
// then releases (ReleaseAfter) or frees it.
TModalResult ShowFormModal(const TFormClass& FormClass, bool ReleaseAfter);

// Program name prefix of the form sections: lower-case program name + "_fs_".
QString FormSectionPrefix();

}  // namespace TervixFormUnit
