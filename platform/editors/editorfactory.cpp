/*
 * Gives the default text form of an editor's value, built on the Value and SetValue of the
 * concrete factory, and a registry that owns the factories. The registry is a plain list searched
 * from the front, so registration order decides which factory serves a field kind.
 */
#include "editorfactory.h"

bool TEditorValue::IsEmpty() const
{
    return Entries.isEmpty() && (!Scalar.isValid() || Scalar.isNull());
}

QList<int> TEditorValue::Keys() const
{
    QList<int> keys;
    for (const TEditorEntry& e : Entries)
        keys << e.Key;
    return keys;
}

void TEditorFactory::SetEntries(QWidget*, const QList<TEditorEntry>&) const {}

QString TEditorFactory::Text(const QWidget* aEditor) const
{
    const TEditorValue v = Value(aEditor);
    if (v.Entries.isEmpty())
        return v.IsEmpty() ? QString() : v.Scalar.toString();
    QStringList texts;
    for (const TEditorEntry& e : v.Entries)
        texts << e.Text;
    return texts.join(QLatin1Char('\n')).trimmed();
}

void TEditorFactory::SetText(QWidget* aEditor, const QString& aText) const
{
    if (HasEntries())
        return;
    TEditorValue v;
    // Left alone, Scalar stays invalid, so IsEmpty holds for the value that SetValue gets.
    if (!aText.isEmpty())
        v.Scalar = aText;
    SetValue(aEditor, v);
}

TEditorFactoryRegistry::TEditorFactoryRegistry() = default;
TEditorFactoryRegistry::~TEditorFactoryRegistry() = default;

void TEditorFactoryRegistry::Register(const QString& aName, std::unique_ptr<TEditorFactory> aFactory)
{
    for (TEntry& e : FEntries)
        if (e.Name == aName) {
            // The move destroys the old factory, so pointers to it handed out by Factory or
            // FactoryFor end here; the place in the search order stays.
            e.Factory = std::move(aFactory);
            return;
        }
    FEntries.push_back({aName, std::move(aFactory)});
}

const TEditorFactory* TEditorFactoryRegistry::Factory(const QString& aName) const
{
    for (const TEntry& e : FEntries)
        if (e.Name == aName)
            return e.Factory.get();
    return nullptr;
}

const TEditorFactory* TEditorFactoryRegistry::FactoryFor(const QString& aKind) const
{
    for (const TEntry& e : FEntries)
        if (e.Factory && e.Factory->Supports(aKind))
            return e.Factory.get();
    return nullptr;
}

QStringList TEditorFactoryRegistry::Names() const
{
    QStringList names;
    for (const TEntry& e : FEntries)
        names << e.Name;
    return names;
}
