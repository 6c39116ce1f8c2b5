#include "framework/kxsimpletranstools.h"

TKXSimpleConstDict::TKXSimpleConstDict(const QString& aLangCode) : FLangCode(aLangCode.toUpper()) {}
void TKXSimpleConstDict::AddBase(const QString& aName, const QString& aText) { FDicts.insert(aName, aText); }
void TKXSimpleConstDict::SetLoaded(const QStringList&) {}
QString TKXSimpleConstDict::Find(const QString& aName) const { return FDicts.value(aName); }

TKXSimpleTransTool::TKXSimpleTransTool(QObject* aOwner)
    : QObject(aOwner), FDefLangCode(QStringLiteral("HUN")), FLangCode(QStringLiteral("HUN")) {}
TKXSimpleTransTool::~TKXSimpleTransTool() = default;
void TKXSimpleTransTool::Init(const QString&, const QStringList&, const QStringList&) {}
void TKXSimpleTransTool::SelectLang(const QString&, const QStringList&, const QStringList&) {}
void TKXSimpleTransTool::Add_Base_Const(const QString&, const QString&, const QString&) {}
bool TKXSimpleTransTool::CrossTrans(const QString& aDefText, QString& vTransText) const
{
    vTransText = aDefText;
    return false;
}
QString TKXSimpleTransTool::CrossTrans2(const QString& aDefText) const { return aDefText; }
QString TKXSimpleTransTool::CrossTransEx(const QString& aDefText) const { return aDefText; }
QString TKXSimpleTransTool::ConstTrans(const QString&, const QString& aDefStr) const { return aDefStr; }
void TKXSimpleTransTool::ListCrossTransEx(QStringList&) const {}
bool TKXSimpleTransTool::IsDefLang() const { return true; }
bool TKXSimpleTransTool::IsHunLang() const { return true; }
int TKXSimpleTransTool::LocaleID() const { return 1038; }
QString TKXSimpleTransTool::HTMLLangCode() const { return QStringLiteral("hu"); }
int TKXSimpleTransTool::GetItemIndexFromLangCode(const QString&, int aDefItemIndex) const { return aDefItemIndex; }
QString TKXSimpleTransTool::GetLangCodeFromItemIndex(int, const QString& aDefLangCode) const { return aDefLangCode; }
TKXSimpleConstDict& TKXSimpleTransTool::ConstDictOf(const QString& aLangCode)
{
    FConstDictList.push_back(std::make_unique<TKXSimpleConstDict>(aLangCode));
    return *FConstDictList.back();
}
const TKXSimpleConstDict* TKXSimpleTransTool::FindConstDict(const QString&) const { return nullptr; }
void TKXSimpleTransTool::SetCrossDict(const QStringList&) {}

TKXSimpleTransObject::TKXSimpleTransObject(QObject* aOwner) : QObject(aOwner) {}
TKXSimpleTransObject::~TKXSimpleTransObject() = default;
bool TKXSimpleTransObject::FormTranslation(QObject*, bool) { return false; }
void TKXSimpleTransObject::TranslateThis(QObject*) {}
void TKXSimpleTransObject::IgnoreThem(std::initializer_list<QObject*>) {}
bool TKXSimpleTransObject::IsIgnored(const QObject*) const { return false; }
void TKXSimpleTransObject::TranslateText(QObject*, QObject*, const QString&, const QString&,
                                         const std::function<void(const QString&)>&) {}
void TKXSimpleTransObject::TranslateProperty(QObject*, QObject*, const char*) {}

namespace kxsimpletranstools {

TKXSimpleTransTool* GlobalTransTool()
{
    static TKXSimpleTransTool tool;
    return &tool;
}
int LangIndexOf(const QString&) { return -1; }
QString LangCode2Of(const QString&) { return QString(); }

}  // namespace kxsimpletranstools
