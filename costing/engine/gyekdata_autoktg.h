#pragma once
// The automatic cost types of new jobs and parts, and the adding of one
// cost type to a cost-row list. The methods belong to TGyekData; this unit
// holds the names of the cost-row tables a caller may target.

#include <QString>

namespace GyekDataModule {

// True for the cost-row tables of jobs and parts ("munkaktg", "tagktg").
bool KtgSorTabla(const QString& aTablaNev);

}  // namespace GyekDataModule
