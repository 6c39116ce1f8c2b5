#pragma once
// The program-wide translator. The program's texts are Hungarian (the default
// language); other languages come from dictionaries handed in as name=value
// lines: cross dictionaries keyed by the Hungarian text, constant
// dictionaries keyed by a symbolic name per language. While the default
// language is selected every translation returns its input unchanged.
//
// TKXSimpleTransObject walks a form (a QWidget tree) and translates the texts
// of its objects through the global translator.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TDataSet;
class TField;

using TOnCantTranslateText = std::function<void(const QString& aText)>;

// Constants of one language: base constants (Add_Base_Const) and the loaded
// constant dictionary (Init / SelectLang).
class TKXSimpleConstDict {
public:
    explicit TKXSimpleConstDict(const QString& aLangCode);

    const QString& LangCode() const { return FLangCode; }   // upper case
    void AddBase(const QString& aName, const QString& aText);
    void SetLoaded(const QStringList& aConstDict);
    // First non-empty value of the name: base constants, then loaded ones.
    QString Find(const QString& aName) const;

private:
    QString FLangCode;
    QHash<QString, QString> FDicts;    // base constants
    QHash<QString, QString> FLoaded;   // loaded constant dictionary
};

class TKXSimpleTransTool : public QObject {
    Q_OBJECT
public:
    explicit TKXSimpleTransTool(QObject* aOwner = nullptr);
    ~TKXSimpleTransTool() override;

    // Default language, its constants and the cross dictionary; selects the
    // default language.
    void Init(const QString& aDefLangCode, const QStringList& aCrossDict,
              const QStringList& aConstDict);
    // Selects a language with its dictionaries (only after Init). Selecting
    // the default language switches back to it.
    void SelectLang(const QString& aLangCode, const QStringList& aCrossDict,
                    const QStringList& aConstDict);
    void Add_Base_Const(const QString& aName, const QString& aDefText, const QString& aLangCode);

    // Cross dictionary lookup; vTransText is aDefText when nothing is found.
    bool CrossTrans(const QString& aDefText, QString& vTransText) const;
    QString CrossTrans2(const QString& aDefText) const;
    // The main entry point: unchanged in the default language; "&" removed,
    // a trailing ":" kept; fires OnCantTranslate when nothing is found.
    QString CrossTransEx(const QString& aDefText) const;
    // Constant of the selected language (falls back to the default language);
    // aDefStr when none; raises when aDefStr is empty as well.
    QString ConstTrans(const QString& aName, const QString& aDefStr) const;
    void ListCrossTransEx(QStringList& aList) const;
    // Replaces the field's text in every record of an open in-memory data set
    // by its translation.
    void MemdataCrossTransEx(TDataSet* aMemdata, const QString& aFieldname) const;
    // Translates the "true;false" display values of a boolean field.
    void DisplayValueCrossTransEx(TField* aField) const;

    bool IsDefLang() const;
    bool IsHunLang() const;
    const QString& LangCode() const { return FLangCode; }
    const QString& DefLangCode() const { return FDefLangCode; }
    int LocaleID() const;
    QString HTMLLangCode() const;
    int GetItemIndexFromLangCode(const QString& aLangCode, int aDefItemIndex) const;
    QString GetLangCodeFromItemIndex(int aItemIndex, const QString& aDefLangCode) const;

    const TOnCantTranslateText& OnCantTranslate() const { return FOnCantTranslate; }
    void SetOnCantTranslate(TOnCantTranslateText value) { FOnCantTranslate = std::move(value); }

private:
    TKXSimpleConstDict& ConstDictOf(const QString& aLangCode);
    const TKXSimpleConstDict* FindConstDict(const QString& aLangCode) const;
    void SetCrossDict(const QStringList& aCrossDict);

    bool FInit = false;
    QString FDefLangCode;
    QString FLangCode;
    QHash<QString, QString> FCrossDict;               // case-sensitive
    QHash<QString, QString> FCrossDict_Insensitive;   // keyed by upper case
    std::vector<std::unique_ptr<TKXSimpleConstDict>> FConstDictList;
    TOnCantTranslateText FOnCantTranslate;
};

// Sender, main object, sub-object (or null), property name, default text,
// var translate-it, var translation.
class TKXSimpleTransObject;
using TOnPropertyTranslation = std::function<void(
    TKXSimpleTransObject* Sender, QObject* aMainComponent, QObject* aSubObject,
    const QString& aPropertyName, const QString& aDefText, bool& vTranslateIt,
    QString& vTransText)>;

// Translates the texts of a form and the objects inside it once.
class TKXSimpleTransObject : public QObject {
    Q_OBJECT
public:
    explicit TKXSimpleTransObject(QObject* aOwner = nullptr);
    ~TKXSimpleTransObject() override;

    // Translates aThis and every object inside it (all descendants); false
    // when aThis was already translated, or when aCheckFormClass is set and
    // aThis is no form, frame or data module (a window widget, or a TForm,
    // TFrame or TDataModule). Never throws.
    bool FormTranslation(QObject* aThis, bool aCheckFormClass);
    // Translates one object's texts when a language other than the default
    // is selected: windowTitle, title, text, toolTip, statusTip, tab texts
    // and tips, column titles of item views.
    void TranslateThis(QObject* aCmp);
    void IgnoreThem(std::initializer_list<QObject*> aThese);

    const TOnPropertyTranslation& OnPropertyTranslation() const { return FOnPropertyTranslation; }
    void SetOnPropertyTranslation(TOnPropertyTranslation value) { FOnPropertyTranslation = std::move(value); }

private:
    bool IsIgnored(const QObject* aObj) const;
    void TranslateText(QObject* aMain, QObject* aSub, const QString& aPropName,
                       const QString& aText, const std::function<void(const QString&)>& aWrite);
    void TranslateProperty(QObject* aMain, QObject* aSub, const char* aPropName);

    QList<QObject*> FIgnoreList;
    QList<QObject*> FTranslated;
    TOnPropertyTranslation FOnPropertyTranslation;
};

// The base forms' translator object (no behaviour of its own).
class TTervixForditoObjektum : public TKXSimpleTransObject {
    Q_OBJECT
public:
    using TKXSimpleTransObject::TKXSimpleTransObject;
};

namespace kxsimpletranstools {

// The program-wide translator, created on first use.
TKXSimpleTransTool* GlobalTransTool();

// Index of a three-letter code in the language table (HUN, ENG, DEU, FRA,
// SPA, ROM), case ignored; -1 when absent.
int LangIndexOf(const QString& aLangCode3);
// Two-letter code of a three-letter code; empty when absent.
QString LangCode2Of(const QString& aLangCode3);

}  // namespace kxsimpletranstools
