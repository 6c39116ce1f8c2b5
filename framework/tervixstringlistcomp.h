#pragma once
// A component that only holds a list of texts, so that a form can keep one.

#include <QObject>
#include <QStringList>

class TTervixStringListComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)
public:
    explicit TTervixStringListComponent(QObject* AOwner = nullptr);
    ~TTervixStringListComponent() override;

    // Compared without regard to case, like a default string list.
    const QStringList& Strings() const { return FStrings; }
    QStringList& Strings() { return FStrings; }
    void SetStrings(const QStringList& Value) { FStrings = Value; }
    // Position of a line compared without regard to case; -1 when absent.
    int IndexOf(const QString& S) const;

private:
    QStringList FStrings;
};
