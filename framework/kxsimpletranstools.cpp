/*
 * Looks texts up in in-memory dictionaries and writes the translations into live objects. Cross
 * lookups are keyed by the default-language text, constant lookups by a symbolic name, and both
 * follow the selected language. Init has to come before SelectLang; until then a language change
 * is ignored and lookups give back their defaults. The form walker visits an object and its
 * descendants and sends their texts through the one global translator. A callback may change or
 * veto a result before a setter writes it.
 */
#include "framework/kxsimpletranstools.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/layoutcontrol.h"

#include "platform/core/exceptions.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMetaProperty>
#include <QTabWidget>
#include <QWidget>

namespace {

// Both language codes start with this value, so IsDefLang holds before Init and CrossTransEx
// returns its input.
const QString HunCode = QStringLiteral("HUN");

// name=value lines into a map; the first line of a name wins, as a string
// list's Values[] does.
void LoadNameValues(const QStringList& lines, QHash<QString, QString>& target, bool upperKeys)
{
    target.clear();
    target.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // The split is at the first "=", so "A=B=C" gives the name "A" and the value "B=C". A line
        // without "=" (-1) or with nothing before it (0) has no name and is skipped.
        if (eq <= 0)
            continue;
        QString name = line.left(eq);
        if (upperKeys)
            name = name.toUpper();
        // With upperKeys, names that differ only in case share a key: "Ab=1" followed by "AB=2"
        // leaves AB with the value 1.
        if (!target.contains(name))
            target.insert(name, line.mid(eq + 1));
    }
}

QString ReplaceEscapes(QString value)
{
    if (value.contains(u'\\')) {
        // Each marker is the word with three backslashes on either side, in upper or lower case.
        // The dictionaries keep the markers as they came; they are replaced when a value is handed
        // out.
        value.replace(QStringLiteral("\\\\\\CRLF\\\\\\"), QStringLiteral("\r\n"), Qt::CaseInsensitive);
        value.replace(QStringLiteral("\\\\\\EQSIGN\\\\\\"), QStringLiteral("="), Qt::CaseInsensitive);
    }
    return value;
}

QString ElsoNagybetu(const QString& s)
{
    // Only the first character changes: "fájl neve" becomes "Fájl neve".
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1);
}

QString ElsoKisbetu(const QString& s)
{
    return s.isEmpty() ? s : s.left(1).toLower() + s.mid(1);
}

// The row position is the index LangIndexOf returns, so a new row belongs at the end to keep
// existing indexes.
struct TLangRow {
    const char* Code2;
    const char* Code3;
};
// Two- and three-letter codes of the wider language table, in order.
const TLangRow LangTable[] = {
    {"HU", "HUN"}, {"EN", "ENG"}, {"DE", "DEU"}, {"FR", "FRA"}, {"ES", "SPA"}, {"RO", "ROM"},
};

// The two item index functions are inverses through the row position; inserting a row in the
// middle would shift the later indexes. The first two letters of Code also serve as the HTML
// language code.
struct TItemRow {
    const char* Code;
    int LocaleId;
};
// The languages of the language pickers (item index = position).
const TItemRow ItemTable[] = {{"HUN", 1038}, {"ENG", 2057}, {"ROM", 1048}};

}  // namespace

// --- TKXSimpleConstDict ------------------------------------------------------

TKXSimpleConstDict::TKXSimpleConstDict(const QString& aLangCode)
    : FLangCode(aLangCode.toUpper())
{
}

void TKXSimpleConstDict::AddBase(const QString& aName, const QString& aText)
{
    // The first text given for a name stays; a later call with the same name is ignored, even when
    // the stored text is empty.
    if (!FDicts.contains(aName))
        FDicts.insert(aName, aText);
}

void TKXSimpleConstDict::SetLoaded(const QStringList& aConstDict)
{
    // Replaces the whole loaded set but leaves the base constants alone, so those survive every
    // language change.
    LoadNameValues(aConstDict, FLoaded, false);
}

QString TKXSimpleConstDict::Find(const QString& aName) const
{
    // An empty result means "not found" to the callers, so an empty base text does not hide a
    // loaded one.
    QString value = FDicts.value(aName);
    if (value.isEmpty())
        value = FLoaded.value(aName);
    return value;
}

// --- TKXSimpleTransTool ------------------------------------------------------

TKXSimpleTransTool::TKXSimpleTransTool(QObject* aOwner)
    : QObject(aOwner), FDefLangCode(HunCode), FLangCode(HunCode)
{
}

TKXSimpleTransTool::~TKXSimpleTransTool() = default;

// Finds the language's dictionary or creates an empty one. The list holds pointers, so a returned
// reference stays valid when the list grows.
TKXSimpleConstDict& TKXSimpleTransTool::ConstDictOf(const QString& aLangCode)
{
    const QString code = aLangCode.toUpper();
    for (const auto& dict : FConstDictList)
        if (dict->LangCode() == code)
            return *dict;
    FConstDictList.push_back(std::make_unique<TKXSimpleConstDict>(code));
    return *FConstDictList.back();
}

// Read-only counterpart of ConstDictOf: null for an unknown language instead of adding an entry
// during a lookup.
const TKXSimpleConstDict* TKXSimpleTransTool::FindConstDict(const QString& aLangCode) const
{
    const QString code = aLangCode.toUpper();
    for (const auto& dict : FConstDictList)
        if (dict->LangCode() == code)
            return dict.get();
    return nullptr;
}

// Both maps are built from the same lines and replaced together, so the exact and the case-blind
// lookup cannot mix two languages.
void TKXSimpleTransTool::SetCrossDict(const QStringList& aCrossDict)
{
    LoadNameValues(aCrossDict, FCrossDict, false);
    LoadNameValues(aCrossDict, FCrossDict_Insensitive, true);
}

void TKXSimpleTransTool::Init(const QString& aDefLangCode, const QStringList& aCrossDict,
                              const QStringList& aConstDict)
{
    FDefLangCode = aDefLangCode.toUpper();
    ConstDictOf(FDefLangCode).SetLoaded(aConstDict);
    SetCrossDict(aCrossDict);
    // Keeps the caller's letter case. That is enough because FindConstDict upper-cases the code
    // and the other comparisons ignore case.
    FLangCode = aDefLangCode;
    FInit = true;
}

void TKXSimpleTransTool::SelectLang(const QString& aLangCode, const QStringList& aCrossDict,
                                    const QStringList& aConstDict)
{
    if (!FInit)
        return;
    SetCrossDict(aCrossDict);
    if (aLangCode.compare(FDefLangCode, Qt::CaseInsensitive) == 0) {
        // Back to the default language: its texts need no dictionary, and
        // the constants given at Init stay unless new ones are handed in.
        if (!aConstDict.isEmpty())
            ConstDictOf(FDefLangCode).SetLoaded(aConstDict);
        FLangCode = FDefLangCode;
        return;
    }
    // Only this language's loaded constants are replaced, and an empty list clears them. The
    // default language's dictionary stays loaded because ConstTrans falls back to it.
    ConstDictOf(aLangCode).SetLoaded(aConstDict);
    FLangCode = aLangCode.toUpper();
}

void TKXSimpleTransTool::Add_Base_Const(const QString& aName, const QString& aDefText,
                                        const QString& aLangCode)
{
    // Works before Init too, since the dictionary is created on demand; Init later adds the loaded
    // constants beside the base ones.
    ConstDictOf(aLangCode).AddBase(aName, aDefText);
}

bool TKXSimpleTransTool::CrossTrans(const QString& aDefText, QString& vTransText) const
{
    // Set first, so both early false returns leave the caller with the original text.
    vTransText = aDefText;
    if (!FInit || aDefText.isEmpty())
        return false;
    // Goes from the exact key to looser ones. With only "Mentés=Save" loaded, "mentés" misses,
    // then hits the capitalised key, and the result is lowered to "save". "MENTÉS" misses all
    // three case-sensitive tries and gets "Save" unchanged from the upper-case map.
    QString value = FCrossDict.value(aDefText);
    if (value.isEmpty()) {
        value = ElsoKisbetu(FCrossDict.value(ElsoNagybetu(aDefText)));
        if (value.isEmpty()) {
            value = ElsoNagybetu(FCrossDict.value(ElsoKisbetu(aDefText)));
            if (value.isEmpty())
                value = FCrossDict_Insensitive.value(aDefText.toUpper());
        }
    }
    // An entry with nothing after "=" ends here as well: it counts as untranslated.
    if (value.isEmpty())
        return false;
    vTransText = ReplaceEscapes(value);
    return true;
}

QString TKXSimpleTransTool::CrossTrans2(const QString& aDefText) const
{
    QString result;
    CrossTrans(aDefText, result);
    return result;
}

QString TKXSimpleTransTool::CrossTransEx(const QString& aDefText) const
{
    if (IsDefLang())
        return aDefText;
    if (aDefText.isEmpty())
        return QString();
    QString text = aDefText;
    // The colon is cut before the lookup and put back after it, so one entry "Név=Name" serves
    // both "Név" and "Név:".
    const bool colon = text.endsWith(u':');
    if (colon)
        text.chop(1);
    // Dictionary keys are looked up without the shortcut mark: "&Név:" is searched as "Név" and
    // comes back as "Name:", with no shortcut letter.
    text.remove(u'&');
    QString result;
    CrossTrans(text, result);
    if (colon)
        result += u':';
    // The test compares texts, so an entry whose translation equals its key is reported too.
    if (result == aDefText && FOnCantTranslate)
        FOnCantTranslate(aDefText);
    return result;
}

QString TKXSimpleTransTool::ConstTrans(const QString& aName, const QString& aDefStr) const
{
    QString value;
    if (FInit) {
        if (const TKXSimpleConstDict* dict = FindConstDict(FLangCode))
            value = dict->Find(aName);
        // The second search runs only for another language; in the default language it would
        // search the same dictionary again.
        if (value.isEmpty() && !IsDefLang())
            if (const TKXSimpleConstDict* dict = FindConstDict(FDefLangCode))
                value = dict->Find(aName);
    }
    if (!value.isEmpty())
        return ReplaceEscapes(value);
    // An empty aDefStr makes the constant mandatory. Before Init no dictionary is consulted, so
    // the outcome depends on aDefStr alone.
    if (aDefStr.isEmpty())
        throw Exception(QStringLiteral("The language constanst doesn't exist/A nyelvi konstans nem található: \"")
                        + aName + QStringLiteral("\"!"));
    return aDefStr;
}

void TKXSimpleTransTool::MemdataCrossTransEx(TDataSet* aMemdata, const QString& aFieldname) const
{
    if (!aMemdata || !aMemdata->Active())
        return;
    TField* field = aMemdata->FieldByName(aFieldname);
    // Walks from the first record to the end and leaves the data set there; a caller that needs
    // its current record must restore it. The translations overwrite the source texts, so a second
    // call would look up already translated text.
    aMemdata->First();
    while (!aMemdata->Eof()) {
        aMemdata->Edit();
        field->SetAsString(CrossTransEx(field->AsString()));
        aMemdata->Post();
        aMemdata->Next();
    }
}

void TKXSimpleTransTool::DisplayValueCrossTransEx(TField* aField) const
{
    // Null and non-boolean fields both give a null cast and are left alone.
    auto* field = dynamic_cast<TBooleanField*>(aField);
    if (!field || IsDefLang() || field->DisplayValues().isEmpty())
        return;
    // Each half is looked up by itself: "Igen;Nem" needs the entries "Igen" and "Nem", not one for
    // the pair.
    QStringList parts = field->DisplayValues().split(QLatin1Char(';'));
    for (QString& part : parts)
        part = CrossTransEx(part);
    field->SetDisplayValues(parts.join(QLatin1Char(';')));
}

void TKXSimpleTransTool::ListCrossTransEx(QStringList& aList) const
{
    for (QString& item : aList)
        item = CrossTransEx(item);
}

bool TKXSimpleTransTool::IsDefLang() const
{
    return FLangCode.compare(FDefLangCode, Qt::CaseInsensitive) == 0;
}

// Compares with the fixed Hungarian code, so it differs from IsDefLang when Init was given another
// default language.
bool TKXSimpleTransTool::IsHunLang() const
{
    return FLangCode.compare(HunCode, Qt::CaseInsensitive) == 0;
}

int TKXSimpleTransTool::LocaleID() const
{
    // Only the picker languages have an id; "DEU" is in the wider table but yields 0 here.
    for (const TItemRow& row : ItemTable)
        if (FLangCode.compare(QLatin1String(row.Code), Qt::CaseInsensitive) == 0)
            return row.LocaleId;
    return 0;
}

QString TKXSimpleTransTool::HTMLLangCode() const
{
    for (const TItemRow& row : ItemTable)
        if (FLangCode.compare(QLatin1String(row.Code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.Code, 2).toLower();
    return QString();
}

int TKXSimpleTransTool::GetItemIndexFromLangCode(const QString& aLangCode, int aDefItemIndex) const
{
    for (int i = 0; i < int(std::size(ItemTable)); ++i)
        if (aLangCode.compare(QLatin1String(ItemTable[i].Code), Qt::CaseInsensitive) == 0)
            return i;
    return aDefItemIndex;
}

QString TKXSimpleTransTool::GetLangCodeFromItemIndex(int aItemIndex, const QString& aDefLangCode) const
{
    if (aItemIndex >= 0 && aItemIndex < int(std::size(ItemTable)))
        return QString::fromLatin1(ItemTable[aItemIndex].Code);
    return aDefLangCode;
}

// --- TKXSimpleTransObject ----------------------------------------------------

TKXSimpleTransObject::TKXSimpleTransObject(QObject* aOwner) : QObject(aOwner) {}

TKXSimpleTransObject::~TKXSimpleTransObject() = default;

bool TKXSimpleTransObject::IsIgnored(const QObject* aObj) const
{
    // The cast is only for the list's element type; the object is not changed. Null is never
    // ignored.
    return aObj && FIgnoreList.contains(const_cast<QObject*>(aObj));
}

void TKXSimpleTransObject::IgnoreThem(std::initializer_list<QObject*> aThese)
{
    for (QObject* obj : aThese) {
        // Skipping known objects also keeps it to one destroyed connection per listed object.
        if (!obj || FIgnoreList.contains(obj))
            continue;
        FIgnoreList.append(obj);
        // Without this a dead pointer would stay listed, and a new object at the same address
        // would be ignored by mistake.
        connect(obj, &QObject::destroyed, this, [this, obj] { FIgnoreList.removeAll(obj); });
    }
}

bool TKXSimpleTransObject::FormTranslation(QObject* aThis, bool aCheckFormClass)
{
    if (!aThis)
        return false;
    if (aCheckFormClass) {
        const auto* widget = qobject_cast<const QWidget*>(aThis);
        // inherits() compares class names at run time, so this code needs no headers of the form
        // classes.
        const bool isForm = (widget && widget->isWindow()) || aThis->inherits("TForm")
                            || aThis->inherits("TFrame") || aThis->inherits("TDataModule");
        if (!isForm)
            return false;
    }
    if (FTranslated.contains(aThis))
        return false;
    // Forgets the form when it is destroyed, so a new form at the same address is translated
    // again.
    connect(aThis, &QObject::destroyed, this, [this, aThis] { FTranslated.removeAll(aThis); });
    try {
        TranslateThis(aThis);
    } catch (...) {
        // Errors of the translation are ignored: the text stays untranslated.
    }
    const QList<QObject*> owned = aThis->findChildren<QObject*>();
    for (QObject* obj : owned) {
        // Each object has its own try block, so a failure in one does not stop the rest.
        try {
            TranslateThis(obj);
        } catch (...) {
            // Errors of the translation are ignored: the text stays untranslated.
        }
    }
    // Recorded whatever happened to the single objects, also when the default language was
    // selected. Later calls for the same object return false.
    FTranslated.append(aThis);
    return true;
}

void TKXSimpleTransObject::TranslateText(QObject* aMain, QObject* aSub, const QString& aPropName,
                                         const QString& aText,
                                         const std::function<void(const QString&)>& aWrite)
{
    QString trans = aText;
    // Blank text skips the lookup, so it never fires OnCantTranslate, but the property callback
    // below still sees it.
    if (!aText.trimmed().isEmpty())
        trans = kxsimpletranstools::GlobalTransTool()->CrossTransEx(aText);
    bool translateIt = true;
    // The callback is asked even when no translation was found, so it can supply its own text in
    // trans or clear translateIt to block the write.
    if (FOnPropertyTranslation)
        FOnPropertyTranslation(this, aMain, aSub, aPropName, aText, translateIt, trans);
    // An unchanged text is not written back, which spares the object a needless setter call.
    if (translateIt && trans != aText)
        aWrite(trans);
}

void TKXSimpleTransObject::TranslateProperty(QObject* aMain, QObject* aSub, const char* aPropName)
{
    QObject* target = aSub ? aSub : aMain;
    const QMetaObject* meta = target->metaObject();
    // A missing property is normal: the caller tries the same five names on every kind of object.
    const int index = meta->indexOfProperty(aPropName);
    if (index < 0)
        return;
    const QMetaProperty prop = meta->property(index);
    if (prop.metaType().id() != QMetaType::QString || !prop.isWritable())
        return;
    try {
        const QString text = prop.read(target).toString();
        TranslateText(aMain, aSub, QString::fromLatin1(aPropName), text,
                      [&](const QString& value) { prop.write(target, value); });
    } catch (...) {
        // Errors of the translation are ignored: the text stays untranslated.
    }
}

void TKXSimpleTransObject::TranslateThis(QObject* aCmp)
{
    if (!aCmp || IsIgnored(aCmp) || kxsimpletranstools::GlobalTransTool()->IsDefLang())
        return;
    // The editors inside combos and spin boxes show data, not captions.
    if (QObject* parent = aCmp->parent())
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
            return;

    // Column titles of grids and trees.
    // (A header view shows its table's titles; the table translates them.)
    auto* view = qobject_cast<QAbstractItemView*>(aCmp);
    if (view && !qobject_cast<QHeaderView*>(aCmp)) {
        // Ignoring a model leaves out only the column titles; the view's own properties are still
        // translated. The model goes to the callback as the sub-object, the view as the main one.
        if (QAbstractItemModel* model = view->model(); model && !IsIgnored(model)) {
            for (int col = 0; col < model->columnCount(); ++col) {
                const QVariant title = model->headerData(col, Qt::Horizontal, Qt::DisplayRole);
                // A model without titles of its own answers with a section number, which must not
                // be looked up as text.
                if (title.metaType().id() != QMetaType::QString)
                    continue;
                TranslateText(aCmp, model, QStringLiteral("HeaderText"), title.toString(),
                              [&](const QString& value) {
                                  model->setHeaderData(col, Qt::Horizontal, value, Qt::DisplayRole);
                              });
            }
        }
    }
    // Page captions and hints of tab controls.
    if (auto* tabs = qobject_cast<QTabWidget*>(aCmp)) {
        for (int i = 0; i < tabs->count(); ++i) {
            TranslateText(aCmp, nullptr, QStringLiteral("TabText"), tabs->tabText(i),
                          [&](const QString& value) { tabs->setTabText(i, value); });
            TranslateText(aCmp, nullptr, QStringLiteral("TabToolTip"), tabs->tabToolTip(i),
                          [&](const QString& value) { tabs->setTabToolTip(i, value); });
        }
    }
    // Fields: the display values of boolean fields, else the display label.
    if (auto* field = dynamic_cast<TField*>(aCmp)) {
        // Boolean fields go straight to the translator, so OnPropertyTranslation is not called for
        // them.
        if (dynamic_cast<TBooleanField*>(field)) {
            kxsimpletranstools::GlobalTransTool()->DisplayValueCrossTransEx(field);
        } else if (!field->DisplayLabel().isEmpty()) {
            TranslateText(aCmp, nullptr, QStringLiteral("DisplayLabel"), field->DisplayLabel(),
                          [&](const QString& value) { field->SetDisplayLabel(value); });
        }
        // A field is finished here; the general properties below are not tried on it.
        return;
    }
    // Captions of layout items.
    if (auto* item = qobject_cast<TLayoutItem*>(aCmp)) {
        TranslateText(aCmp, nullptr, QStringLiteral("Caption"), item->Caption(),
                      [&](const QString& value) { item->SetCaption(value); });
    }
    // Caption, Text and Hint of the object itself.
    for (const char* name : {"windowTitle", "title", "text", "toolTip", "statusTip"})
        TranslateProperty(aCmp, nullptr, name);
}

// --- Unit routines -----------------------------------------------------------

namespace kxsimpletranstools {

TKXSimpleTransTool* GlobalTransTool()
{
    // The static pointer owns the translator, which has no parent object. Callers must not delete
    // it; it lives until program exit.
    static std::unique_ptr<TKXSimpleTransTool> tool;
    if (!tool)
        tool = std::make_unique<TKXSimpleTransTool>();
    return tool.get();
}

int LangIndexOf(const QString& aLangCode3)
{
    // The result is the row position: "DEU" gives 2, and LangCode2Of turns that into "DE".
    for (int i = 0; i < int(std::size(LangTable)); ++i)
        if (aLangCode3.compare(QLatin1String(LangTable[i].Code3), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString LangCode2Of(const QString& aLangCode3)
{
    const int i = LangIndexOf(aLangCode3);
    return i < 0 ? QString() : QString::fromLatin1(LangTable[i].Code2);
}

}  // namespace kxsimpletranstools
