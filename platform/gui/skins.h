#pragma once
// Skins of the Linux build: a skin is a named palette shown with the Fusion
// style. Built-in skins are registered at first use; further ones come from
// a skin file, an ini text whose sections are skin names and whose keys are
// palette roles (Window, WindowText, Base, AlternateBase, Text, Button,
// ButtonText, Highlight, HighlightedText, ToolTipBase, ToolTipText) with
// colours as "#rrggbb".

#include <QPalette>
#include <QString>
#include <QStringList>

#include "platform/gui/layoutcontrol.h"

namespace skins {

QStringList SkinNames();   // registered skins, in registration order
bool IsSkinRegistered(const QString& name);   // case ignored
void RegisterSkin(const QString& name, const QPalette& palette);
// The skin's palette; the standard palette when not registered.
QPalette SkinPalette(const QString& name);
// Palette of a built-in kind.
QPalette KindPalette(TLookAndFeelKind kind);
// Loads section skinName of the skin file and registers it as asName;
// false when the file or the section is missing or unreadable.
bool LoadSkinFromFile(const QString& fileName, const QString& skinName, const QString& asName);

}  // namespace skins

// The program-wide look: applied to the application's style and palette.
class TSkinController : public QObject {
    Q_OBJECT
public:
    explicit TSkinController(QObject* owner = nullptr);
    bool NativeStyle() const { return FNativeStyle; }
    void SetNativeStyle(bool value) { FNativeStyle = value; Apply(); }
    TLookAndFeelKind Kind() const { return FKind; }
    void SetKind(TLookAndFeelKind value) { FKind = value; Apply(); }
    QString SkinName() const { return FSkinName; }
    void SetSkinName(const QString& value) { FSkinName = value; Apply(); }
    void BeginUpdate() { ++FUpdateCount; }
    // Applies the settings when the last update ends (unless told not to).
    void EndUpdate(bool apply = true);
    // Sets the application's style and palette from the settings above.
    void Apply();
    // Name of the platform's own style (the native look).
    static QString NativeStyleName();

private:
    bool FNativeStyle = false;
    TLookAndFeelKind FKind = lfFlat;
    QString FSkinName;
    int FUpdateCount = 0;
};
