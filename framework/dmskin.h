#pragma once
// The skin data module: the program-wide look (skin controller, layout
// looks, edit styles), the shared image lists and the named colour styles
// with which grids colour their rows and cells. Applies each user's skin
// choice from locals.ini.
//
// On this platform a skin is a Qt palette shown with the Fusion style (see
// platform/gui/skins.h); the image lists are drawn at first use, each image
// at its fixed index.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QPainter;
class TImageList;
class TLayoutLookAndFeel;
class TSkinController;
class TStyle;
class TStyleRepository;

// The print-preview engine's settings.
class TPrintEngineController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool Active = true;
    QString PreviewDialogStyle = QStringLiteral("Ribbon");
};

// The default look of edit controls.
class TEditStyleController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QFont Font;
    QColor TextColor = QColor(0, 0, 0);
    QColor DisabledTextColor = QColor(128, 128, 128);
    bool ScaleFont = true;
    void SetTextColor(const QColor& value);
    void SetFont(const QFont& value);
    std::function<void(QObject* Sender)> OnStyleChanged;

private:
    void Changed();
};

struct TTervixDevExSkinOpcioRec {
    int SkinTipus = 2;            // 0 native, 1 built-in, 2 named skin
    int InternalSkin = 0;         // 0 standard, 1 flat, 2 ultra flat, 3 Office 2003
    QString OuterSkinName = QStringLiteral("LondonLiquidSky");
    int FontSize = -1;            // style fonts get FontSize + 8 points
    bool CanSaveUserFormSetting = true;
    bool DefaultEditorSettingsByDPIRatio = false;
    bool DontScaleDefaultEditorSettings = false;
};

enum TTervixActualSkinCompHolder { tsasch_Global, tsasch_MainDataModule };

struct TTervixDevexSkinComponentsRec {
    TTervixActualSkinCompHolder HolderType = tsasch_Global;
    QString CompName;
    QObject* CompsHolder = nullptr;
    TLayoutLookAndFeel* cdxAlapSkin = nullptr;
    TSkinController* cdxSkinController = nullptr;
    TLayoutLookAndFeel* cdxRootLookAndFeel = nullptr;
    TImageList* cdxButtonImageList = nullptr;
};

class TSkinData : public QObject {
    Q_OBJECT
public:
    // Fixed indexes of BtnImageList.
    static constexpr int imgOK = 0;
    static constexpr int imgMegsem = 5;
    static constexpr int imgTaskaTerv = 34;
    static constexpr int imgTaskaStorno = 47;
    static constexpr int imgTaskaProblema = 48;
    static constexpr int imgFelhoFajl = 114;   // a file on the file service
    static constexpr int imgFajl = 119;
    static constexpr int BtnImageCount = 120;
    static constexpr int FlexoSablonCount = 16;

    explicit TSkinData(QObject* owner = nullptr);
    ~TSkinData() override;

    void SetGlobalSkin();
    TStyle* GetStyleByName(const QString& aNev) const;
    // The first style of that colour; a new unnamed one when there is none.
    TStyle* GetStyleByColor(const QColor& aSzin);
    // Job-bag status icon at (Left + 1, Top + 1): cancelled, else problem,
    // else planned, else nothing.
    void DrawTaskaStatuszIkon(QPainter& Canvas, int Left, int Top, bool bTerv, bool bProblema, bool bStorno);
    // Picks the eight flexo pictures by the options "flexokep0".."flexokep7".
    void SetFlexoKepek();
    void cxDefaultEditStyleController1StyleChanged(QObject* Sender);

    TPrintEngineController* dxPSEngineController1;
    TSkinController* dxSkinController1;
    QObject* dxLayoutLookAndFeelList1;
    TLayoutLookAndFeel* AlapSkin;
    TLayoutLookAndFeel* dxLayoutStandardLookAndFeel1;
    TLayoutLookAndFeel* FrameRoot2;
    TLayoutLookAndFeel* FrameRoot;
    TLayoutLookAndFeel* RootLookAndFeel;   // the look of controls outside layouts
    TImageList* BtnImageList;
    TStyleRepository* Styleok;
    TEditStyleController* cxDefaultEditStyleController1;
    TImageList* FlexoLarge;
    TImageList* FlexoSmall;
    TImageList* FlexoLargeSablon;
    TImageList* FlexoSmallSablon;
    TImageList* imlist24x24;
    TImageList* imlistKisikonok;
    TImageList* CegImageList;
    TImageList* cxImageList1;
    TEditStyleController* HibridStyleController;
    QObject* HibridLookAndFeelList;
    TLayoutLookAndFeel* HibridLandF;
    TLayoutLookAndFeel* HibridLF;
    TLayoutLookAndFeel* dxLayoutCxLookAndFeelMetropolisDark;
    TLayoutLookAndFeel* dxLayoutCxLookAndFeelNavy;
    TStyleRepository* HibridStyleRepository;

private:
    void CreateStyles();
    void CreateImages();
};

namespace dmSkin {

// The program-wide skin data module, created on first use.
TSkinData* GlobalSkinData();

bool GetSkinComponents(TTervixDevexSkinComponentsRec& rec);
void GetSkinOptions(TTervixDevExSkinOpcioRec& options);
// Reads the options from locals.ini when not read yet, or always with force.
void LoadSkinOptions(bool force);
bool SetActualSkin(bool ForceNative);
bool GetAvailableSkinNames(QStringList& list);
bool IsSkinAvailable(const QString& name);
bool LoadUserSkin();
// The user skin file ("DevEx/AllSkins.skinres" of the per-user Tervix4
// folder), copied from the all-users folder when missing.
QString PrepareSkinFile();
void AutoSizeCheckBox(QCheckBox* CheckBox);

}  // namespace dmSkin
