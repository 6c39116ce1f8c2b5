#pragma once
// String-keyed dictionary of variant values. TKXCustomDictObject holds the key
// handling, the case switch and the public operations; TKXSimpleDictObject
// keeps the items in a list in insertion order and searches it from the front.
// Keys of a case-insensitive dictionary are stored upper-cased.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct TKXDictItem {
    QString KeyName;
    QVariant Value;
};
using TPKXDictItem = TKXDictItem*;
using TKXDictItemArray = QList<TKXDictItem>;

class TKXCustomDictObject {
public:
    // C++ constructors cannot call the storage's virtual operations, so each
    // storage kind calls CreateStorage from its own constructor and
    // Clear + FreeStorage from its own destructor.
    explicit TKXCustomDictObject(bool aCaseSensitive);
    virtual ~TKXCustomDictObject();
    TKXCustomDictObject(const TKXCustomDictObject&) = delete;
    TKXCustomDictObject& operator=(const TKXCustomDictObject&) = delete;

    // Virtual operations, in their slot order.
    virtual void _SetItems(const QString& aKeyName, const QVariant& aValue);
protected:
    virtual void LocateOrRaise();
    virtual void KeyPrepared();
    virtual void CopyItemsToList(QList<TPKXDictItem>& List) = 0;
    virtual void CreateStorage() = 0;
    virtual void FreeStorage() = 0;
    virtual void Locate();
    virtual void AddItem(const QVariant& aValue) = 0;
    virtual void ClearStorage() = 0;
    virtual TPKXDictItem FirstItem() = 0;
    virtual void DeleteCurrent() = 0;
public:
    virtual void GetKeys(QStringList& Keys);

    bool CaseSensitive() const { return FCaseSensitive; }
    // Raises "Sensitivity can be modified in empty state!" when not empty.
    void SetCaseSensitive(bool Value);
    int Count() const { return FCount; }

    void Clear();
    bool HasKey(const QString& aKeyName);
    // A copy of the value; raises "Invalid keyname \"%s\"!" for a missing key.
    QVariant _GetItems(const QString& aKeyName);
    // The value, or DefValue for a missing key.
    QVariant _GetItemsEx(const QString& aKeyName, const QVariant& DefValue);
    void Delete(const QString& aKeyName);
    TKXDictItemArray GetItems();
    // Raise "Empty dictionary!" when empty.
    void GetFirstItem(QString& aKeyName, QVariant& aValue);
    QString GetFirstKey();
    QVariant GetFirstValue();

    // Pointers are stored pointer-sized (quintptr); they are not owned.
    void SetItemsAsPointer(const QString& aKeyName, const void* aPointer);
    void* GetItemsAsPointer(const QString& aKeyName);

    // Frees the object held by the first item's pointer and deletes that item
    // (one item per call). T is the class the pointers were stored as.
    template <class T>
    void ClearAsObjectList()
    {
        QString key;
        QVariant value;
        GetFirstItem(key, value);
        delete static_cast<T*>(reinterpret_cast<void*>(value.value<quintptr>()));
        Delete(key);
    }

    void __SelfTestWithSortSomeTimes(int InsertCount, int TotalCount, int KeyMaxSize);

protected:
    void PrepareKey(const QString& aKeyName);

    int FCount = 0;
    bool FCaseSensitive = false;
    int F_ActItemIndex = -1;
    QString F_ActKeyName;
    TPKXDictItem F_ActItem = nullptr;
};

class TKXSimpleDictObject : public TKXCustomDictObject {
public:
    explicit TKXSimpleDictObject(bool aCaseSensitive);
    ~TKXSimpleDictObject() override;

    // Clear, then every key of D in its order with its value.
    void Assign(TKXCustomDictObject& D);

protected:
    void CopyItemsToList(QList<TPKXDictItem>& List) override;
    void CreateStorage() override;
    void FreeStorage() override;
    void Locate() override;
    void AddItem(const QVariant& aValue) override;
    void ClearStorage() override;
    TPKXDictItem FirstItem() override;
    void DeleteCurrent() override;

private:
    std::unique_ptr<std::vector<std::unique_ptr<TKXDictItem>>> FList;
};
