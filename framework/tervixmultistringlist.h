#pragma once
// Several named texts kept as one XML document in a string list: the root
// has one child element per list, named by the list, holding its text, with
// the list's description in the attribute "comment".

#include <QObject>
#include <QString>
#include <QStringList>

class TTervixMultiStringList : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int Count READ Count)
public:
    explicit TTervixMultiStringList(QObject* AOwner = nullptr);
    ~TTervixMultiStringList() override;

    // Root name of a document made from nothing.
    static QString DefaultRootName() { return QStringLiteral("TervixMultiStringList"); }

    const QStringList& Items() const { return FItems; }
    QStringList& Items() { return FItems; }
    void SetItems(const QStringList& Value) { FItems = Value; }
    // Number of lists; 0 when the document has no root.
    int Count() const;

    // Texts; empty when there is no such list.
    QString ByName(const QString& Name) const;
    QString ByIndex(int Index) const;
    QString Description(int Index) const;
    QString Description(const QString& Name) const;
    // -1 when there is no such list or no root.
    int IdxByName(const QString& Name) const;

private:
    QStringList FItems;
};
