#pragma once

// The services of the high-bay warehouse (subsystem 22) that the lower subsystems call.
// Nothing assigns them until the subsystem is built; an unassigned hook does nothing.

#include <functional>
#include <QString>

struct THighBayHooks {
    // The join that gives a package's location differences (forbidden
    // location, article type, article) as the column Oszlop of the package
    // list. Unassigned: no differences.
    std::function<QString(const QString& Alias, const QString& Oszlop, int ElemTipus, const QString& Kulcs)> Elteresek_Join_SQL_Proc;
};

extern THighBayHooks HighBayHooks;
