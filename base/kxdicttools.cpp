#include "base/kxdicttools.h"

#include "platform/core/exceptions.h"


// ---------------------------------------------------------------------------
// TKXCustomDictObject

TKXCustomDictObject::TKXCustomDictObject(bool aCaseSensitive) : FCaseSensitive(aCaseSensitive) {}

TKXCustomDictObject::~TKXCustomDictObject() = default;

void TKXCustomDictObject::PrepareKey(const QString& aKeyName)
{
    F_ActKeyName = FCaseSensitive ? aKeyName : aKeyName.toUpper();
    KeyPrepared();
}

void TKXCustomDictObject::_SetItems(const QString& aKeyName, const QVariant& aValue)
{
    PrepareKey(aKeyName);
    Locate();
    if (!F_ActItem) {
        AddItem(aValue);
        ++FCount;
    } else {
        F_ActItem->Value = aValue;
    }
}

void TKXCustomDictObject::LocateOrRaise()
{
    Locate();
    if (!F_ActItem)
        throw Exception(QStringLiteral("Invalid keyname \"%1\"!").arg(F_ActKeyName));
}

void TKXCustomDictObject::KeyPrepared() {}

void TKXCustomDictObject::Locate()
{
    F_ActItemIndex = -1;
    F_ActItem = nullptr;
}

void TKXCustomDictObject::GetKeys(QStringList& Keys)
{
    Keys.clear();
    Keys.reserve(FCount);
    QList<TPKXDictItem> items;
    CopyItemsToList(items);
    for (TPKXDictItem item : items)
        Keys.append(item->KeyName);
}

void TKXCustomDictObject::SetCaseSensitive(bool Value)
{
    if (Value == FCaseSensitive)
        return;
    if (FCount != 0)
        throw Exception(QStringLiteral("Sensitivity can be modified in empty state!"));
    FCaseSensitive = Value;
}

void TKXCustomDictObject::Clear()
{
    ClearStorage();
    FCount = 0;
    F_ActItemIndex = -1;
    F_ActItem = nullptr;
}

bool TKXCustomDictObject::HasKey(const QString& aKeyName)
{
    PrepareKey(aKeyName);
    Locate();
    return F_ActItem != nullptr;
}

QVariant TKXCustomDictObject::_GetItems(const QString& aKeyName)
{
    PrepareKey(aKeyName);
    LocateOrRaise();
    return F_ActItem->Value;
}

QVariant TKXCustomDictObject::_GetItemsEx(const QString& aKeyName, const QVariant& DefValue)
{
    PrepareKey(aKeyName);
    Locate();
    return F_ActItem ? F_ActItem->Value : DefValue;
}

void TKXCustomDictObject::Delete(const QString& aKeyName)
{
    PrepareKey(aKeyName);
    DeleteCurrent();
    --FCount;
}

TKXDictItemArray TKXCustomDictObject::GetItems()
{
    QList<TPKXDictItem> items;
    CopyItemsToList(items);
    TKXDictItemArray result;
    result.reserve(items.size());
    for (TPKXDictItem item : items)
        result.append(*item);
    return result;
}

void TKXCustomDictObject::GetFirstItem(QString& aKeyName, QVariant& aValue)
{
    if (FCount == 0)
        throw Exception(QStringLiteral("Empty dictionary!"));
    TPKXDictItem item = FirstItem();
    aKeyName = item->KeyName;
    aValue = item->Value;
}

QString TKXCustomDictObject::GetFirstKey()
{
    QString key;
    QVariant value;
    GetFirstItem(key, value);
    return key;
}

QVariant TKXCustomDictObject::GetFirstValue()
{
    QString key;
    QVariant value;
    GetFirstItem(key, value);
    return value;
}

void TKXCustomDictObject::SetItemsAsPointer(const QString& aKeyName, const void* aPointer)
{
    _SetItems(aKeyName, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(aPointer)));
}

void* TKXCustomDictObject::GetItemsAsPointer(const QString& aKeyName)
{
    return reinterpret_cast<void*>(_GetItems(aKeyName).value<quintptr>());
}

void TKXCustomDictObject::__SelfTestWithSortSomeTimes(int, int, int) {}

// ---------------------------------------------------------------------------
// TKXSimpleDictObject

TKXSimpleDictObject::TKXSimpleDictObject(bool aCaseSensitive) : TKXCustomDictObject(aCaseSensitive)
{
    CreateStorage();
}

TKXSimpleDictObject::~TKXSimpleDictObject()
{
    Clear();
    FreeStorage();
}

void TKXSimpleDictObject::Assign(TKXCustomDictObject& D)
{
    if (&D == this)
        return;   // clearing first would lose every item
    Clear();
    QStringList keys;
    D.GetKeys(keys);
    for (const QString& key : keys)
        _SetItems(key, D._GetItems(key));
}

void TKXSimpleDictObject::CopyItemsToList(QList<TPKXDictItem>& List)
{
    List.reserve(List.size() + qsizetype(FList->size()));
    for (const auto& item : *FList)
        List.append(item.get());
}

void TKXSimpleDictObject::CreateStorage()
{
    FList = std::make_unique<std::vector<std::unique_ptr<TKXDictItem>>>();
}

void TKXSimpleDictObject::FreeStorage()
{
    FList.reset();
}

void TKXSimpleDictObject::Locate()
{
    TKXCustomDictObject::Locate();
    for (std::size_t i = 0; i < FList->size(); ++i) {
        if ((*FList)[i]->KeyName == F_ActKeyName) {
            F_ActItemIndex = int(i);
            F_ActItem = (*FList)[i].get();
            return;
        }
    }
}

void TKXSimpleDictObject::AddItem(const QVariant& aValue)
{
    auto item = std::make_unique<TKXDictItem>();
    item->KeyName = F_ActKeyName;
    item->Value = aValue;
    F_ActItem = item.get();
    FList->push_back(std::move(item));
    F_ActItemIndex = int(FList->size()) - 1;
}

void TKXSimpleDictObject::ClearStorage()
{
    if (FList)
        FList->clear();
}

TPKXDictItem TKXSimpleDictObject::FirstItem()
{
    return FList->empty() ? nullptr : FList->front().get();
}

void TKXSimpleDictObject::DeleteCurrent()
{
    LocateOrRaise();
    FList->erase(FList->begin() + F_ActItemIndex);
    F_ActItemIndex = -1;
    F_ActItem = nullptr;
}
