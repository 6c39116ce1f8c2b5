/*
 * Keeps the texts in one list member; the look-up scans from the front, so the first of equal
 * lines wins.
 */
#include "framework/tervixstringlistcomp.h"

TTervixStringListComponent::TTervixStringListComponent(QObject* AOwner) : QObject(AOwner) {}

TTervixStringListComponent::~TTervixStringListComponent() = default;

int TTervixStringListComponent::IndexOf(const QString& S) const
{
    for (int i = 0; i < FStrings.size(); ++i)
        if (FStrings.at(i).compare(S, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
