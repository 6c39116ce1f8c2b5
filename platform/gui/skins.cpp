/*
 * Keeps a process-wide list of named colour palettes and applies one of them, or a built-in look
 * or the platform's own style, to the whole application. The functions in skins look up, add and
 * load palettes by name, while TSkinController decides which one takes effect and sets it together
 * with a widget style. Palettes are held by value, so a changed registry entry shows on screen
 * only after the controller's next Apply. The controller has to be constructed before anything
 * changes the application style, because its constructor records the native one.
 */
#include "platform/gui/skins.h"

#include "platform/core/inifile.h"

#include <QApplication>
#include <QFileInfo>
#include <QList>
#include <QStyle>
#include <QStyleFactory>

#include <utility>

namespace {

struct TSkin {
    QString Name;
    QPalette Palette;
};

// Expands five or six colours into a full palette. Highlighted text is white unless given; skins
// with a pale highlight, such as (255, 217, 140), pass black to stay readable.
QPalette MakePalette(QColor window, QColor text, QColor base, QColor button, QColor highlight,
                     QColor highlightedText = Qt::white)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window.lighter(104));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, highlightedText);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, text.lighter(160));
    // setColor without a group writes every group, so the grey for disabled text has to come after
    // the calls above or they would overwrite it.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return p;
}

// Built on first use, so it does not depend on the initialisation order of other globals. Callers
// get the live list, and its order is the order SkinNames returns.
QList<TSkin>& Registry()
{
    static QList<TSkin> list = [] {
        const QColor black(0, 0, 0), white(255, 255, 255);
        QList<TSkin> l;
        l.append({QStringLiteral("LondonLiquidSky"),
                  MakePalette(QColor(227, 236, 247), black, white, QColor(214, 228, 245), QColor(60, 127, 177))});
        l.append({QStringLiteral("MetropolisDark"),
                  MakePalette(QColor(43, 43, 43), QColor(230, 230, 230), QColor(30, 30, 30),
                              QColor(60, 60, 60), QColor(0, 120, 215))});
        l.append({QStringLiteral("Office2007Blue"),
                  MakePalette(QColor(213, 228, 242), black, white, QColor(199, 218, 240), QColor(255, 217, 140), black)});
        l.append({QStringLiteral("Office2010Silver"),
                  MakePalette(QColor(232, 236, 240), black, white, QColor(220, 225, 231), QColor(255, 226, 148), black)});
        l.append({QStringLiteral("Seven"),
                  MakePalette(QColor(240, 240, 240), black, white, QColor(229, 229, 229), QColor(51, 153, 255))});
        l.append({QStringLiteral("Whiteprint"),
                  MakePalette(white, black, white, QColor(245, 245, 245), QColor(90, 90, 90))});
        l.append({QStringLiteral("Black"),
                  MakePalette(QColor(56, 56, 56), white, QColor(40, 40, 40), QColor(70, 70, 70), QColor(255, 160, 60), black)});
        l.append({QStringLiteral("Caramel"),
                  MakePalette(QColor(243, 227, 196), black, white, QColor(235, 214, 176), QColor(176, 120, 60))});
        l.append({QStringLiteral("Lilian"),
                  MakePalette(QColor(244, 228, 244), black, white, QColor(236, 214, 236), QColor(160, 80, 160))});
        l.append({QStringLiteral("Money Twins"),
                  MakePalette(QColor(214, 230, 247), black, white, QColor(200, 220, 243), QColor(80, 130, 200))});
        return l;
    }();
    return list;
}

// Ignores case, so "black" finds "Black". Returns -1 when there is no match.
int IndexOf(const QString& name)
{
    const auto& r = Registry();
    for (int i = 0; i < r.size(); ++i)
        if (r.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

namespace skins {

QStringList SkinNames()
{
    QStringList names;
    for (const TSkin& s : Registry())
        names.append(s.Name);
    return names;
}

bool IsSkinRegistered(const QString& name)
{
    return !name.isEmpty() && IndexOf(name) >= 0;
}

// Replacing keeps the entry's position and its original spelling: registering "SEVEN" changes the
// palette of "Seven" and adds no second entry.
void RegisterSkin(const QString& name, const QPalette& palette)
{
    const int i = IndexOf(name);
    if (i >= 0)
        Registry()[i].Palette = palette;
    else
        Registry().append({name, palette});
}

// An unknown name gives the standard palette rather than an error; call IsSkinRegistered first to
// tell the two apart.
QPalette SkinPalette(const QString& name)
{
    const int i = IndexOf(name);
    if (i < 0)
        return KindPalette(lfStandard);
    return Registry().at(i).Palette;
}

QPalette KindPalette(TLookAndFeelKind kind)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    switch (kind) {
    case lfStandard:
        // Leaves the switch for the Fusion palette below, as does any value without a case.
        break;
    case lfFlat:
        return MakePalette(QColor(240, 240, 240), black, white, QColor(236, 236, 236), QColor(48, 140, 198));
    case lfUltraFlat:
        return MakePalette(QColor(247, 247, 247), black, white, QColor(242, 242, 242), QColor(48, 140, 198));
    case lfOffice11:
        return MakePalette(QColor(227, 239, 255), black, white, QColor(210, 226, 248), QColor(255, 213, 140), black);
    }
    // The caller owns a style made by the factory, so the palette is copied out before the style
    // is deleted. A null result falls through to a default palette.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QPalette p = fusion->standardPalette();
        delete fusion;
        return p;
    }
    return QPalette();
}

// Reads section skinName and registers it as asName. It is all or nothing: colours gather in a
// local palette, and the registry is touched only once every key has been read. Any exception on
// the way also ends as false.
bool LoadSkinFromFile(const QString& fileName, const QString& skinName, const QString& asName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    try {
        TIniFile ini(fileName);
        if (!ini.SectionExists(skinName))
            return false;
        // Roles the file leaves out keep their standard colour, so a section with just Window and
        // Text is enough.
        QPalette p = KindPalette(lfStandard);
        static const std::pair<const char*, QPalette::ColorRole> roles[] = {
            {"Window", QPalette::Window},       {"WindowText", QPalette::WindowText},
            {"Base", QPalette::Base},           {"AlternateBase", QPalette::AlternateBase},
            {"Text", QPalette::Text},           {"Button", QPalette::Button},
            {"ButtonText", QPalette::ButtonText}, {"Highlight", QPalette::Highlight},
            {"HighlightedText", QPalette::HighlightedText}, {"ToolTipBase", QPalette::ToolTipBase},
            {"ToolTipText", QPalette::ToolTipText},
        };
        int found = 0;
        for (const auto& [key, role] : roles) {
            const QString v = ini.ReadString(skinName, QString::fromLatin1(key), QString());
            if (v.isEmpty())
                continue;
            const QColor c = QColor::fromString(v);
            // An absent or empty key is skipped, but one unparsable colour rejects the whole skin.
            if (!c.isValid())
                return false;
            // Sets the disabled group too, so a Text colour from the file also replaces the
            // standard one for disabled widgets.
            p.setColor(QPalette::All, role, c);
            ++found;
        }
        if (found == 0)
            return false;
        RegisterSkin(asName, p);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace skins

// --- TSkinController ----------------------------------------------------------------

TSkinController::TSkinController(QObject* owner)
    : QObject(owner)
{
    NativeStyleName();   // remember the platform's style before any change
}

// The static is filled by the first call and never changes, so later calls still return the
// starting style after Apply has switched to Fusion. Without an application object at that first
// call, it stays "fusion".
QString TSkinController::NativeStyleName()
{
    static const QString name = qApp && QApplication::style() ? QApplication::style()->name()
                                                               : QStringLiteral("fusion");
    return name;
}

void TSkinController::EndUpdate(bool apply)
{
    // Only the call that brings the count to zero applies: from 2, the first call leaves 1 and
    // does nothing, the second reaches 0. Calls at zero are ignored, so the count cannot go
    // negative. The apply argument matters only on that last call.
    if (FUpdateCount > 0 && --FUpdateCount == 0 && apply)
        Apply();
}

// Precedence is native style, then a registered skin, then the look-and-feel kind, which also
// covers an empty or unknown skin name.
void TSkinController::Apply()
{
    if (FUpdateCount > 0 || !qApp)
        return;
    if (FNativeStyle) {
        QApplication::setStyle(NativeStyleName());
        // Must follow setStyle, since style() has to be the native style by now; otherwise the
        // palette would come from the previous one.
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    // Fusion draws from the palette on every platform, whereas native styles may ignore parts of
    // it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(skins::IsSkinRegistered(FSkinName) ? skins::SkinPalette(FSkinName)
                                                                : skins::KindPalette(FKind));
}
