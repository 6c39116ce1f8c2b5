#pragma once
// A light, list-shaped reader and writer of the option table tervixparams:
// a sorted list of NAME=value lines loaded by Refresh, typed getters and
// setters over it, and SaveToDB. It never inserts an option; it updates
// only those that exist. Its encodings are those of the option store.

#include "platform/core/datetime.h"

#include <QString>
#include <QStringList>

class TTervixParamList {
public:
    TTervixParamList() = default;

    bool AutoUpdate() const { return FAutoUpdate; }
    void SetAutoUpdate(bool v) { FAutoUpdate = v; }

    // The lines, NAME=value, sorted by name.
    const QStringList& Lines() const { return FLines; }
    int Count() const { return int(FLines.size()); }

    void Refresh();

    QString AsString(const QString& Name, const QString& Default) const;
    int AsInteger(const QString& Name, int Default) const;
    bool AsBoolean(const QString& Name, bool Default) const;
    double AsDouble(const QString& Name, double Default) const;
    TDateTime AsDate(const QString& Name, TDateTime Default) const;
    TDateTime AsDateTime(const QString& Name, TDateTime Default) const;
    TDateTime AsTime(const QString& Name, TDateTime Default) const;

    void SetAsString(const QString& Name, const QString& Value);
    void SetAsInteger(const QString& Name, int Value);
    void SetAsBoolean(const QString& Name, bool Value);
    void SetAsDouble(const QString& Name, double Value);
    void SetAsDate(const QString& Name, TDateTime Value);
    void SetAsDateTime(const QString& Name, TDateTime Value);
    void SetAsTime(const QString& Name, TDateTime Value);

    // Name: comma-separated names, or empty for every line. A name without
    // a row in the table is logged as an error, not as saved.
    void SaveToDB(const QString& Name);

private:
    int IndexOfName(const QString& Name) const;
    bool Find(const QString& Name, QString& Value) const;
    void Store(const QString& Name, const QString& Value);
    template <class T, class Read, class Encode>
    void SetTyped(const QString& Name, const T& Value, Read read, Encode encode);

    QStringList FLines;
    bool FAutoUpdate = false;
};

// Exists from program start, empty until Refresh.
TTervixParamList& GlobalParamList();
