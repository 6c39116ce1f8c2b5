#pragma once
// Editor factories by field kind, for windows whose controls follow the
// data: a factory says which field kinds it serves, makes the editing
// control of a field and moves a value in and out of it; a registry maps
// names to factories and finds the one for a field kind.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// One entry of a list editor: its text and key.
struct TEditorEntry {
    QString Text;
    int Key = 0;
    bool operator==(const TEditorEntry&) const = default;
};

// What an editor holds: a single value (invalid or null for none) or, for a
// list editor, the chosen entries in item order.
struct TEditorValue {
    QVariant Scalar;
    QList<TEditorEntry> Entries;
    bool IsEmpty() const;
    // The keys of the entries, in order.
    QList<int> Keys() const;
};

// The field kinds a factory serves: names compared exactly, or a test.
class TEditorKinds {
public:
    TEditorKinds(QStringList aNames) : FNames(std::move(aNames)) {}
    TEditorKinds(std::function<bool(const QString&)> aTest) : FTest(std::move(aTest)) {}
    bool Contains(const QString& aKind) const { return FTest ? FTest(aKind) : FNames.contains(aKind); }

private:
    QStringList FNames;
    std::function<bool(const QString&)> FTest;
};

class TEditorFactory {
public:
    explicit TEditorFactory(TEditorKinds aKinds) : FKinds(std::move(aKinds)) {}
    virtual ~TEditorFactory() = default;
    TEditorFactory(const TEditorFactory&) = delete;
    TEditorFactory& operator=(const TEditorFactory&) = delete;

    bool Supports(const QString& aKind) const { return FKinds.Contains(aKind); }
    // A new editing control without a parent; the caller places and owns it.
    virtual QWidget* Create() const = 0;
    virtual TEditorValue Value(const QWidget* aEditor) const = 0;
    virtual void SetValue(QWidget* aEditor, const TEditorValue& aValue) const = 0;
    // The value as one text (chosen entries: their texts, one per line,
    // trimmed), and back (empty text: no value); list editors ignore the write.
    virtual QString Text(const QWidget* aEditor) const;
    virtual void SetText(QWidget* aEditor, const QString& aText) const;
    // List editors choose among entries given at run time.
    virtual bool HasEntries() const { return false; }
    virtual void SetEntries(QWidget* aEditor, const QList<TEditorEntry>& aEntries) const;

private:
    TEditorKinds FKinds;
};

// A factory of one control class TCtrl over the factory base TBase (a
// family's own base derives from TEditorFactory): Create makes the control
// with NewEditor, and the value is read and written by Read and Write; a
// control of another class reads as no value and ignores writes.
template <class TCtrl, class TBase = TEditorFactory>
class TTypedEditorFactory : public TBase {
public:
    explicit TTypedEditorFactory(TEditorKinds aKinds, bool aHasEntries = false) : TBase(std::move(aKinds)), FHasEntries(aHasEntries) {}
    QWidget* Create() const override { return NewEditor(); }
    TEditorValue Value(const QWidget* aEditor) const override
    {
        const auto* c = qobject_cast<const TCtrl*>(aEditor);
        return c ? Read(c) : TEditorValue();
    }
    void SetValue(QWidget* aEditor, const TEditorValue& aValue) const override
    {
        if (auto* c = qobject_cast<TCtrl*>(aEditor))
            Write(c, aValue);
    }
    bool HasEntries() const override { return FHasEntries; }

protected:
    virtual TCtrl* NewEditor() const { return new TCtrl(); }
    virtual TEditorValue Read(const TCtrl* aEditor) const = 0;
    virtual void Write(TCtrl* aEditor, const TEditorValue& aValue) const = 0;

private:
    bool FHasEntries;
};

class TEditorFactoryRegistry {
public:
    TEditorFactoryRegistry();
    ~TEditorFactoryRegistry();
    TEditorFactoryRegistry(const TEditorFactoryRegistry&) = delete;
    TEditorFactoryRegistry& operator=(const TEditorFactoryRegistry&) = delete;

    // A name registered again gets the new factory in the old place.
    void Register(const QString& aName, std::unique_ptr<TEditorFactory> aFactory);
    // The factory of a name, null when none is registered.
    const TEditorFactory* Factory(const QString& aName) const;
    // The first factory, in registration order, that supports aKind; null for none.
    const TEditorFactory* FactoryFor(const QString& aKind) const;
    QStringList Names() const;

private:
    struct TEntry {
        QString Name;
        std::unique_ptr<TEditorFactory> Factory;
    };
    std::vector<TEntry> FEntries;
};
