#pragma once
// Removing a folder with everything in it.

#include <QString>

namespace filetree {

// Deletes Path and everything below it, silently. Symbolic links are removed
// themselves and never followed, so nothing outside Path is touched (Path
// itself being a link removes just the link). True when nothing is left;
// a path that does not exist counts as done; "/" is refused. Entries that cannot be removed
// stay, and the rest is still deleted.
bool DeleteTree(const QString& Path);

}  // namespace filetree
