/*
 * Stores row colours in a hash under the lower-cased key text, so writes and lookups fold case the
 * same way: "Ab1" and "AB1" share one entry.
 */
#include "ui/tervixgridrowcolorizer.h"

TBaseTervixGridRowColorizer::TBaseTervixGridRowColorizer(QObject* AOwner) : QObject(AOwner) {}

TBaseTervixGridRowColorizer::~TBaseTervixGridRowColorizer() { Clear(); }

void TBaseTervixGridRowColorizer::Clear() { FColorRecords.clear(); }

bool TBaseTervixGridRowColorizer::GetRowColor(const QString& aKeyValue, QVariant& aColor) const
{
    const auto it = FColorRecords.constFind(aKeyValue.toLower());
    if (it == FColorRecords.constEnd()) {
        aColor = QVariant();
        return false;
    }
    aColor = (*it)->Color;
    return true;
}

void TBaseTervixGridRowColorizer::LoadRecordForComponent(QObject*) { Clear(); }

void TBaseTervixGridRowColorizer::ClearRowColor(const QString& aKeyValue) { SetRowColor(aKeyValue, QVariant()); }

void TBaseTervixGridRowColorizer::SetRowColor(const QString& aKeyValue, const QVariant& aColor)
{
    // The index operator inserts an empty pointer for a new key, so the record is made here. Later
    // writes change the colour only; KeyValue keeps the spelling of the first.
    auto& entry = FColorRecords[aKeyValue.toLower()];
    if (!entry) {
        entry = std::make_shared<TTervixGridRowColorObj>();
        entry->KeyValue = aKeyValue;
    }
    entry->Color = aColor;
}
