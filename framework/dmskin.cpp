/*
 * Holds the application's shared look in one global module and applies the user's skin choice to
 * it. The options are read once from the local ini file, corrected to usable values and cached;
 * SetActualSkin then turns them into native style, a built-in kind or a named skin on the
 * controller and two layout looks. Building the module also fills the style repositories and
 * paints the icon lists in code. GlobalSkinData creates the module on first use, and the skin
 * routines find some of its components by object name, so those names must stay as the constructor
 * sets them.
 */
#include "framework/dmskin.h"

#include "base/kxtracetools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/inifile.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/gui/skins.h"
#include "platform/gui/styles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <optional>

namespace {

// Empty until the first LoadSkinOptions; afterwards it answers GetSkinOptions without touching the
// ini file again until a forced reload.
std::optional<TTervixDevExSkinOpcioRec> cachedOptions;
// The OuterSkinName last loaded from the skin file under the name UserSkin. LoadUserSkin compares
// against it to avoid loading the same skin twice.
QString loadedUserSkinName;
QPointer<TSkinData> globalSkinData;

const QString DevEx = QStringLiteral("DevEx");
const QString SkinFileName = QStringLiteral("AllSkins.skinres");

// Paints a square transparent picture by handing the callback an antialiased painter and the side
// length as a real number. The callbacks use fractions of that length, so s * .5 is 8 in a 16
// pixel picture. The callback runs before Glyph returns, so it may capture locals of its caller.
QPixmap Glyph(int size, const std::function<void(QPainter&, qreal)>& draw)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, qreal(size));
    return pm;
}

// The button images the program names by index; the others are plain dots.
QPixmap ButtonImage(int index)
{
    switch (index) {
    case TSkinData::imgOK:
        return Glyph(16, [](QPainter& p, qreal s) {
            p.setPen(QPen(QColor(30, 140, 40), s / 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(s * .2, s * .55), QPointF(s * .42, s * .78), QPointF(s * .82, s * .25)}));
        });
    case TSkinData::imgMegsem:
        return Glyph(16, [](QPainter& p, qreal s) {
            p.setPen(QPen(QColor(200, 30, 30), s / 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(s * .25, s * .25), QPointF(s * .75, s * .75));
            p.drawLine(QPointF(s * .75, s * .25), QPointF(s * .25, s * .75));
        });
    case TSkinData::imgTaskaTerv:
        return Glyph(16, [](QPainter& p, qreal s) {
            p.setPen(QPen(QColor(20, 70, 160), s / 12));
            p.setBrush(QColor(200, 220, 250));
            p.drawEllipse(QRectF(s * .1, s * .1, s * .8, s * .8));
            p.drawLine(QPointF(s * .5, s * .5), QPointF(s * .5, s * .22));
            p.drawLine(QPointF(s * .5, s * .5), QPointF(s * .72, s * .5));
        });
    case TSkinData::imgTaskaStorno:
        return Glyph(16, [](QPainter& p, qreal s) {
            p.setPen(QPen(QColor(200, 0, 0), s / 8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(s * .12, s * .12, s * .76, s * .76));
            p.drawLine(QPointF(s * .25, s * .75), QPointF(s * .75, s * .25));
        });
    case TSkinData::imgTaskaProblema:
        return Glyph(16, [](QPainter& p, qreal s) {
            QPainterPath tri;
            tri.moveTo(s * .5, s * .08);
            tri.lineTo(s * .95, s * .9);
            tri.lineTo(s * .05, s * .9);
            tri.closeSubpath();
            p.setPen(QPen(QColor(150, 90, 0), s / 16));
            p.setBrush(QColor(255, 170, 0));
            p.drawPath(tri);
            // The round cap also shapes the drawPoint below, which becomes a dot as wide as the
            // pen: 16 / 9, about 1.8 pixels.
            p.setPen(QPen(Qt::black, s / 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(s * .5, s * .35), QPointF(s * .5, s * .6));
            p.drawPoint(QPointF(s * .5, s * .76));
        });
    case TSkinData::imgFajl:
        return Glyph(16, [](QPainter& p, qreal s) {
            QPainterPath lap;
            lap.moveTo(s * .2, s * .08);
            lap.lineTo(s * .6, s * .08);
            lap.lineTo(s * .82, s * .3);
            lap.lineTo(s * .82, s * .92);
            lap.lineTo(s * .2, s * .92);
            lap.closeSubpath();
            p.setPen(QPen(QColor(70, 70, 90), s / 14));
            p.setBrush(QColor(250, 250, 255));
            p.drawPath(lap);
            p.drawPolyline(QPolygonF({QPointF(s * .6, s * .08), QPointF(s * .6, s * .3), QPointF(s * .82, s * .3)}));
            p.setPen(QPen(QColor(110, 130, 170), s / 16));
            // Three text lines on the page; at 16 pixels they lie at about 7.7, 9.9 and 12.2.
            for (qreal y : {.48, .62, .76})
                p.drawLine(QPointF(s * .32, s * y), QPointF(s * .7, s * y));
        });
    case TSkinData::imgFelhoFajl:
        return Glyph(16, [](QPainter& p, qreal s) {
            QPainterPath felho;
            felho.addEllipse(QRectF(s * .08, s * .4, s * .4, s * .4));
            felho.addEllipse(QRectF(s * .28, s * .2, s * .46, s * .46));
            felho.addEllipse(QRectF(s * .52, s * .4, s * .4, s * .4));
            // Fills the gap between the two lower circles and gives the cloud a flat base.
            felho.addRect(QRectF(s * .28, s * .6, s * .44, s * .2));
            // The circles and the rectangle overlap. With the default odd-even rule the overlaps
            // would become holes, so the winding rule has to be set before simplified() merges the
            // shapes into one outline.
            felho.setFillRule(Qt::WindingFill);
            p.setPen(QPen(QColor(40, 90, 160), s / 14));
            p.setBrush(QColor(190, 215, 250));
            p.drawPath(felho.simplified());
        });
    default:
        return Glyph(16, [index](QPainter& p, qreal s) {
            p.setPen(Qt::NoPen);
            // Steps the hue by 37 degrees per index and wraps at 360, so neighbouring dots differ
            // clearly: index 9 gives 333, index 10 gives 370 - 360 = 10.
            p.setBrush(QColor::fromHsv((index * 37) % 360, 90, 200));
            p.drawEllipse(QRectF(s * .3, s * .3, s * .4, s * .4));
        });
    }
}

// A rounded tile with its own index written on it, so a template can be recognised after
// SetFlexoKepek has rearranged the pictures. The hue moves by 47 degrees per index, for example 7
// * 47 = 329.
QPixmap FlexoImage(int index, int size)
{
    return Glyph(size, [index](QPainter& p, qreal s) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor::fromHsv((index * 47) % 360, 120, 230));
        // The one pixel inset keeps the outline inside the picture: at size 32 the tile spans 1 to
        // 31.
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), s / 6, s / 6);
        QFont f = p.font();
        f.setPixelSize(int(s * .5));
        p.setFont(f);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QString::number(index));
    });
}

// Creates a layout look with its name, kind and skin. The object name matters for AlapSkin, which
// GetSkinComponents looks up by it.
TLayoutLookAndFeel* MakeLook(QObject* owner, const char* name, TLookAndFeelKind kind,
                             const QString& skin = QString())
{
    auto* l = new TLayoutLookAndFeel(owner);
    l->setObjectName(QLatin1String(name));
    l->SetKind(kind);
    l->SetSkinName(skin);
    return l;
}

// Reads the skin options and forces them into the ranges the rest of the code relies on. SkinTipus
// ends as 0 (native style), 1 (built-in kind) or 2 (named skin), and InternalSkin as 0 to 3.
// Missing keys take the defaults given here; a failed read is not passed on to the caller.
TTervixDevExSkinOpcioRec ReadOptions()
{
    TTervixDevExSkinOpcioRec o;
    try {
        TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
        o.SkinTipus = ini->ReadInteger(DevEx, QStringLiteral("SkinTipus"), 2);
        o.InternalSkin = ini->ReadInteger(DevEx, QStringLiteral("InternalSkin"), 0);
        o.OuterSkinName = ini->ReadString(DevEx, QStringLiteral("OuterSkinName"), QStringLiteral("LondonLiquidSky"));
        o.FontSize = ini->ReadInteger(DevEx, QStringLiteral("FontSize"), -1);
        o.CanSaveUserFormSetting = ini->ReadBool(DevEx, QStringLiteral("CanSaveUserFormSetting"), true);
        o.DefaultEditorSettingsByDPIRatio =
            ini->ReadBool(DevEx, QStringLiteral("DefaultEditorSettingsByDPIRatio"), false);
        o.DontScaleDefaultEditorSettings =
            ini->ReadBool(DevEx, QStringLiteral("DontScaleDefaultEditorSettings"), false);
    } catch (...) {
        // Drops the values read before the exception, so the result is never half ini file and
        // half defaults. The range checks below still run on the fresh record.
        o = TTervixDevExSkinOpcioRec();
    }
    if (o.SkinTipus < 0 || o.SkinTipus > 2)
        o.SkinTipus = 0;
    // A named skin without a name cannot be applied, so a blank or all-space name falls back to
    // native style.
    if (o.SkinTipus == 2 && o.OuterSkinName.trimmed().isEmpty())
        o.SkinTipus = 0;
    // InternalSkin indexes the four element kinds array in SetActualSkin; this check is what keeps
    // that access in bounds. A stored 4 becomes 0.
    if (o.InternalSkin < 0 || o.InternalSkin > 3)
        o.InternalSkin = 0;
    return o;
}

}  // namespace

// --- TEditStyleController ----------------------------------------------------------

void TEditStyleController::SetTextColor(const QColor& value)
{
    TextColor = value;
    Changed();
}

void TEditStyleController::SetFont(const QFont& value)
{
    Font = value;
    Changed();
}

// The handler is optional; without one a change is simply stored.
void TEditStyleController::Changed()
{
    if (OnStyleChanged)
        OnStyleChanged(this);
}

// --- TSkinData --------------------------------------------------------------------------

TSkinData::TSkinData(QObject* owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("SkinData"));
    dxPSEngineController1 = new TPrintEngineController(this);
    dxPSEngineController1->setObjectName(QStringLiteral("dxPSEngineController1"));
    dxSkinController1 = new TSkinController(this);
    dxSkinController1->setObjectName(QStringLiteral("dxSkinController1"));
    dxSkinController1->BeginUpdate();   // settings only; SetActualSkin applies them
    dxSkinController1->SetKind(lfFlat);
    dxSkinController1->SetNativeStyle(false);
    dxSkinController1->SetSkinName(QStringLiteral("LondonLiquidSky"));
    dxSkinController1->EndUpdate(false);

    // A bare named object. The looks below are owned by the module and not by this list, which
    // GetSkinComponents depends on because it searches direct children only.
    dxLayoutLookAndFeelList1 = new QObject(this);
    dxLayoutLookAndFeelList1->setObjectName(QStringLiteral("dxLayoutLookAndFeelList1"));
    AlapSkin = MakeLook(this, "AlapSkin", lfUltraFlat, QStringLiteral("LondonLiquidSky"));
    dxLayoutStandardLookAndFeel1 = MakeLook(this, "dxLayoutStandardLookAndFeel1", lfStandard);
    dxLayoutStandardLookAndFeel1->SetGroupColor(QColor(255, 0, 255));
    FrameRoot2 = MakeLook(this, "FrameRoot2", lfStandard);
    FrameRoot2->SetOffset(0);
    FrameRoot = MakeLook(this, "FrameRoot", lfUltraFlat, QStringLiteral("LondonLiquidSky"));
    FrameRoot->SetOffset(0);
    RootLookAndFeel = MakeLook(this, "RootLookAndFeel", lfFlat);

    BtnImageList = new TImageList(this, 16, 16);
    BtnImageList->setObjectName(QStringLiteral("BtnImageList"));
    Styleok = new TStyleRepository(this);
    Styleok->setObjectName(QStringLiteral("Styleok"));

    cxDefaultEditStyleController1 = new TEditStyleController(this);
    cxDefaultEditStyleController1->setObjectName(QStringLiteral("cxDefaultEditStyleController1"));
    cxDefaultEditStyleController1->Font = QFont(QStringLiteral("Tahoma"), 8);
    // From here on a change through SetFont or SetTextColor also refreshes the disabled text
    // colour. The font above was written straight to the field and triggers nothing.
    cxDefaultEditStyleController1->OnStyleChanged = [this](QObject* s) {
        cxDefaultEditStyleController1StyleChanged(s);
    };

    // FlexoLarge and FlexoSmall hold the pictures in the configured order; the two Sablon lists
    // hold the templates they are copied from.
    FlexoLarge = new TImageList(this, 32, 32);
    FlexoLarge->setObjectName(QStringLiteral("FlexoLarge"));
    FlexoSmall = new TImageList(this, 16, 16);
    FlexoSmall->setObjectName(QStringLiteral("FlexoSmall"));
    FlexoLargeSablon = new TImageList(this, 32, 32);
    FlexoLargeSablon->setObjectName(QStringLiteral("FlexoLargeSablon"));
    FlexoSmallSablon = new TImageList(this, 16, 16);
    FlexoSmallSablon->setObjectName(QStringLiteral("FlexoSmallSablon"));
    imlist24x24 = new TImageList(this, 24, 24);
    imlist24x24->setObjectName(QStringLiteral("imlist24x24"));
    imlistKisikonok = new TImageList(this, 16, 16);
    imlistKisikonok->setObjectName(QStringLiteral("imlistKisikonok"));
    CegImageList = new TImageList(this, 64, 32);
    CegImageList->setObjectName(QStringLiteral("CegImageList"));
    cxImageList1 = new TImageList(this, 16, 16);
    cxImageList1->setObjectName(QStringLiteral("cxImageList1"));

    HibridStyleController = new TEditStyleController(this);
    HibridStyleController->setObjectName(QStringLiteral("HibridStyleController"));
    HibridStyleController->Font = QFont(QStringLiteral("Segoe UI"), 12);
    HibridStyleController->TextColor = QColor(0, 0, 128);
    HibridLookAndFeelList = new QObject(this);
    HibridLookAndFeelList->setObjectName(QStringLiteral("HibridLookAndFeelList"));
    HibridLandF = MakeLook(this, "HibridLandF", lfUltraFlat);
    HibridLF = MakeLook(this, "HibridLF", lfUltraFlat);
    dxLayoutCxLookAndFeelMetropolisDark =
        MakeLook(this, "dxLayoutCxLookAndFeelMetropolisDark", lfUltraFlat, QStringLiteral("MetropolisDark"));
    dxLayoutCxLookAndFeelNavy = MakeLook(this, "dxLayoutCxLookAndFeelNavy", lfUltraFlat);
    dxLayoutCxLookAndFeelNavy->SetGroupColor(QColor(0, 0, 128));
    HibridStyleRepository = new TStyleRepository(this);
    HibridStyleRepository->setObjectName(QStringLiteral("HibridStyleRepository"));

    // Both calls fill repositories and image lists created above, so they must stay after the last
    // of them.
    CreateStyles();
    CreateImages();
    TervixNaplo::Naploz(QStringLiteral("Skin adatmodul létrehozás."));
}

TSkinData::~TSkinData()
{
    TervixNaplo::Naploz(QStringLiteral("Skin adatmodul megsemmisítés."));
}

// Fills both style repositories from tables. A style made with font set to true has HasFont on,
// and SetGlobalSkin later gives it the configured size if it is in Styleok; the Hibrid styles keep
// their size.
void TSkinData::CreateStyles()
{
    const QColor skyBlue(166, 202, 240), silver(192, 192, 192), fuchsia(255, 0, 255), purple(128, 0, 128);
    struct Def {
        const char* name;
        QColor color;
        int fontStyles;
        bool font;
        QColor textColor;
    };
    // A default QColor is invalid and stands for "no colour set". GetStyleByColor tests isValid()
    // to pass over such styles.
    const QColor none;
    // The order counts where colours repeat, because GetStyleByColor returns the first match: sky
    // blue finds styleKek, not styleAqua or styleKekBold, and the light red of stylePiros wins
    // over stylePirosBold.
    const Def defs[] = {
        {"styleKisKitty", QColor(255, 223, 225), 0, false, none},
        {"styleNagyKitty", QColor(255, 108, 108), 0, false, none},
        {"styleKozepKitty", QColor(255, 202, 205), 0, false, none},
        {"styleSarga", QColor(255, 255, 128), 0, false, none},
        {"stylePiros", QColor(255, 128, 128), 0, false, none},
        {"styleZold", QColor(187, 255, 187), 0, false, none},
        {"styleKek", skyBlue, 0, false, none},
        {"styleSzurke", silver, 0, false, none},
        {"styleFixadat", QColor(196, 225, 255), 0, false, none},
        {"styleLila", fuchsia, 0, false, none},
        {"styleAqua", skyBlue, 0, false, none},
        {"styleSotetLila", purple, 0, false, none},
        {"stylePirosBold", QColor(255, 128, 128), fsBold, true, none},
        {"styleSargaBold", QColor(255, 255, 128), fsBold, true, none},
        {"styleZoldBold", QColor(187, 255, 187), fsBold, true, none},
        {"styleKekBold", skyBlue, fsBold, true, QColor(255, 128, 128)},
        {"styleSzurkeBold", silver, fsBold, true, none},
        {"styleNarancs", QColor(255, 184, 113), 0, false, none},
        {"styleBoldPirosText", none, fsBold, true, QColor(255, 0, 0)},
        {"styleSimaBold", none, fsBold, true, none},
        {"styleBoldKitty", QColor(255, 223, 225), fsBold, true, none},
        {"styleDoltFont", none, fsItalic, true, none},
        {"styleBoldFont", none, fsBold, true, none},
        {"styleSargaUL", QColor(255, 255, 128), fsUnderline, true, none},
        {"styleZoldUL", none, fsUnderline, true, QColor(187, 255, 187)},
        {"styleNarancsDolt", QColor(255, 184, 113), fsItalic, true, none},
        {"styleSargaDolt", QColor(255, 255, 128), fsItalic, true, none},
        {"styleAquaDolt", skyBlue, fsItalic, true, none},
    };
    for (const Def& d : defs) {
        TStyle* s = Styleok->Add(QLatin1String(d.name));
        s->Color = d.color;
        s->HasFont = d.font;
        s->FontStyles = d.fontStyles;
        s->TextColor = d.textColor;
    }

    // These go to their own repository, so GetStyleByName and GetStyleByColor do not find them.
    const Def hibrid[] = {
        {"styleHibridContent", none, 0, false, none},
        {"styleHibridHeader", none, 0, false, QColor(128, 128, 128)},
        {"cxStyle3", QColor(224, 229, 242), 0, false, QColor(0, 0, 0)},
        {"styleHibridSelect", none, fsBold, true, none},
        {"cxStyle5", QColor(255, 255, 255), 0, false, none},
        {"stEmplCaption", none, 0, false, QColor(128, 128, 128)},
        {"stEmplContent", none, 0, false, none},
        {"styleHibridContentKisKitty", QColor(255, 223, 225), 0, false, none},
    };
    for (const Def& d : hibrid) {
        TStyle* s = HibridStyleRepository->Add(QLatin1String(d.name));
        s->Color = d.color;
        s->HasFont = d.font;
        s->FontStyles = d.fontStyles;
        s->TextColor = d.textColor;
    }
}

void TSkinData::CreateImages()
{
    for (int i = 0; i < BtnImageCount; ++i)
        BtnImageList->Add(ButtonImage(i));
    // The templates must be complete before SetFlexoKepek copies from them.
    for (int i = 0; i < FlexoSablonCount; ++i) {
        FlexoLargeSablon->Add(FlexoImage(i, 32));
        FlexoSmallSablon->Add(FlexoImage(i, 16));
    }
    SetFlexoKepek();
    // The two small lists continue the button numbering: imlistKisikonok starts at picture 8 and
    // cxImageList1 at picture 16, so position 3 holds pictures 11 and 19.
    for (int i = 0; i < 8; ++i) {
        imlist24x24->Add(FlexoImage(i, 24));
        imlistKisikonok->Add(ButtonImage(i + 8));
        cxImageList1->Add(ButtonImage(i + 16));
    }
}

// Runs after each SetFont or SetTextColor on the default controller. It writes the field directly,
// so it does not trigger another notification.
void TSkinData::cxDefaultEditStyleController1StyleChanged(QObject*)
{
    // Disabled editors stay readable.
    cxDefaultEditStyleController1->DisabledTextColor = cxDefaultEditStyleController1->TextColor;
}

// Applies the skin, then adjusts this module's editor font scaling and style fonts to the same
// cached options. Changed ini values take effect here only after LoadSkinOptions(true).
void TSkinData::SetGlobalSkin()
{
    dmSkin::SetActualSkin(false);
    TTervixDevExSkinOpcioRec o;
    dmSkin::GetSkinOptions(o);
    // Scaling is only switched off here; clearing the option later does not switch it on again.
    if (o.DontScaleDefaultEditorSettings)
        cxDefaultEditStyleController1->ScaleFont = false;
    for (int i = 0; i < Styleok->Count(); ++i) {
        TStyle* s = Styleok->Items(i);
        // FontSize is an offset from 8 points: the default -1 gives 7, and 2 gives 10. Styles
        // without a font of their own are left alone.
        if (s->HasFont)
            s->FontSize = o.FontSize + 8;
    }
}

TStyle* TSkinData::GetStyleByName(const QString& aNev) const
{
    return Styleok->FindByName(aNev);
}

// Returns the first style with this background colour, or adds a nameless one. The added style is
// found by the next call with the same valid colour, so the repository grows once per new colour.
// The style is shared, and changing it affects all its users.
TStyle* TSkinData::GetStyleByColor(const QColor& aSzin)
{
    for (int i = 0; i < Styleok->Count(); ++i)
        if (Styleok->Items(i)->Color.isValid() && Styleok->Items(i)->Color == aSzin)
            return Styleok->Items(i);
    TStyle* s = Styleok->Add(QString());
    s->Color = aSzin;
    return s;
}

// Draws at most one icon although several flags may be set: storno wins over problema, and
// problema over terv. With no flag set nothing is painted. The picture is placed one pixel in from
// the given corner, so 10, 20 becomes 11, 21.
void TSkinData::DrawTaskaStatuszIkon(QPainter& Canvas, int Left, int Top, bool bTerv, bool bProblema,
                                     bool bStorno)
{
    int index = -1;
    if (bStorno)
        index = imgTaskaStorno;
    else if (bProblema)
        index = imgTaskaProblema;
    else if (bTerv)
        index = imgTaskaTerv;
    if (index >= 0)
        BtnImageList->Draw(Canvas, Left + 1, Top + 1, index);
}

// Rebuilds the eight displayed pictures from the templates, large and small in the same order. An
// option flexokep3 with value 5 puts template 5 at position 3; without the option position 3 keeps
// template 3. Call it again after the options change or the database becomes available.
void TSkinData::SetFlexoKepek()
{
    FlexoLarge->Clear();
    FlexoSmall->Clear();
    for (int i = 0; i < 8; ++i) {
        int n = i;
        try {
            n = GlobalOpcioTabla()->ReadInt(QStringLiteral("flexokep") + QString::number(i), i);
        } catch (...) {
            // Before the login (no database yet) the pictures keep their order.
            n = i;
        }
        FlexoLarge->Replace(i, FlexoLargeSablon->Image(n));
        FlexoSmall->Replace(i, FlexoSmallSablon->Image(n));
    }
}

// --- unit routines -------------------------------------------------------------------------

namespace dmSkin {

// The pointer is set only after the constructor has returned, so nothing the constructor runs may
// call this function, or it would start building a second module. The application object owns the
// module.
TSkinData* GlobalSkinData()
{
    if (!globalSkinData)
        globalSkinData = new TSkinData(qApp);
    return globalSkinData;
}

// Clears the record, then fills it from the global module. The result is false if the base look,
// the controller or the button list is not found by name. The root look is not part of that test,
// so callers must check it for null themselves.
bool GetSkinComponents(TTervixDevexSkinComponentsRec& rec)
{
    rec = TTervixDevexSkinComponentsRec();
    TSkinData* data = GlobalSkinData();
    rec.HolderType = tsasch_Global;
    rec.CompName = data->objectName();
    rec.CompsHolder = data;
    rec.cdxAlapSkin = data->findChild<TLayoutLookAndFeel*>(QStringLiteral("AlapSkin"), Qt::FindDirectChildrenOnly);
    rec.cdxSkinController =
        data->findChild<TSkinController*>(QStringLiteral("dxSkinController1"), Qt::FindDirectChildrenOnly);
    rec.cdxRootLookAndFeel = data->RootLookAndFeel;
    rec.cdxButtonImageList = data->findChild<TImageList*>(QStringLiteral("BtnImageList"), Qt::FindDirectChildrenOnly);
    return rec.cdxAlapSkin && rec.cdxSkinController && rec.cdxButtonImageList;
}

// Reads the ini file on the first call or when forced. Use force after the stored options have
// been changed, otherwise the old values stay in use.
void LoadSkinOptions(bool force)
{
    if (force || !cachedOptions)
        cachedOptions = ReadOptions();
}

void GetSkinOptions(TTervixDevExSkinOpcioRec& options)
{
    LoadSkinOptions(false);
    options = *cachedOptions;
}

// Applies the cached options to the base look, the skin controller and the root look; the module's
// other looks keep their constructor settings. Returns false, with no look changed, when a
// required component is missing.
bool SetActualSkin(bool ForceNative)
{
    kxtracetools::TraceLine(QStringLiteral("SetActualSkin"));
    TSkinData* data = GlobalSkinData();
    data->dxPSEngineController1->PreviewDialogStyle = QStringLiteral("Ribbon2010");
    kxtracetools::TraceLine(QStringLiteral("Skin komponensek lekérése."));
    TTervixDevexSkinComponentsRec rec;
    if (!GetSkinComponents(rec))
        return false;
    kxtracetools::TraceLine(QStringLiteral("Skin opciók betöltése."));
    TTervixDevExSkinOpcioRec o;
    GetSkinOptions(o);
    // Changes only the local copy, so the next call without ForceNative uses the user's choice
    // again.
    if (ForceNative)
        o.SkinTipus = 0;
    kxtracetools::TraceValue(QStringLiteral("SkinTipus"), o.SkinTipus);
    kxtracetools::TraceValue(QStringLiteral("InternalSkin"), o.InternalSkin);
    kxtracetools::TraceValue(QStringLiteral("OuterSkinName"), o.OuterSkinName);
    kxtracetools::TraceValue(QStringLiteral("FontSize"), o.FontSize);
    kxtracetools::TraceValue(QStringLiteral("CanSaveUserFormSetting"), o.CanSaveUserFormSetting);
    kxtracetools::TraceValue(QStringLiteral("DefaultEditorSettingsByDPIRatio"), o.DefaultEditorSettingsByDPIRatio);
    kxtracetools::TraceValue(QStringLiteral("DontScaleDefaultEditorSettings"), o.DontScaleDefaultEditorSettings);

    QString skinName;
    if (o.SkinTipus == 2) {
        // A registered skin is used under its own name. Otherwise LoadUserSkin tries the skin
        // file, where success means the skin is now registered as UserSkin, whatever its stored
        // name is. If both fail, skinName stays empty.
        if (skins::IsSkinRegistered(o.OuterSkinName))
            skinName = o.OuterSkinName;
        else if (LoadUserSkin())
            skinName = QStringLiteral("UserSkin");
    }
    // The order gives InternalSkin its meaning, so 2 selects lfUltraFlat; reordering would change
    // the look of existing settings.
    const TLookAndFeelKind kinds[] = {lfStandard, lfFlat, lfUltraFlat, lfOffice11};
    kxtracetools::TraceLine(QStringLiteral("A stílusok beállítása."));
    TWaitCursor wait;
    // Sets one look between BeginUpdate and EndUpdate so that the changes belong to a single
    // update. For SkinTipus 0 only the native flag changes; kind and skin name keep their earlier
    // values.
    auto applyLook = [&](TLayoutLookAndFeel* l) {
        l->BeginUpdate();
        l->SetNativeStyle(o.SkinTipus == 0);
        if (o.SkinTipus == 1) {
            l->SetSkinName(QString());
            l->SetKind(kinds[o.InternalSkin]);
        } else if (o.SkinTipus == 2) {
            l->SetSkinName(skinName);
        }
        l->EndUpdate();
    };
    applyLook(rec.cdxAlapSkin);
    // The controller is a different type from the layout looks, so the same steps are repeated
    // here instead of going through applyLook.
    TSkinController* c = rec.cdxSkinController;
    c->BeginUpdate();
    c->SetNativeStyle(o.SkinTipus == 0);
    if (o.SkinTipus == 1) {
        c->SetSkinName(QString());
        c->SetKind(kinds[o.InternalSkin]);
    } else if (o.SkinTipus == 2) {
        c->SetSkinName(skinName);
    }
    c->EndUpdate();
    if (rec.cdxRootLookAndFeel)
        applyLook(rec.cdxRootLookAndFeel);
    return true;
}

bool GetAvailableSkinNames(QStringList& list)
{
    list = skins::SkinNames();
    return !list.isEmpty();
}

bool IsSkinAvailable(const QString& name)
{
    return skins::IsSkinRegistered(name);
}

// Returns the path of the user's skin file, first copying the shared one there if the user has
// none. An existing user file is never replaced, so a newer shared file does not reach that user.
// An empty result means the user's folder could not be determined; a non-empty one does not prove
// that the file exists, which callers must test.
QString PrepareSkinFile()
{
    QString special, userApp;
    try {
        TervixLocalAppStore::GetLocalAppPaths(tsifp_LocalApplication, special, userApp);
    } catch (...) {
        return QString();
    }
    const QString file = userApp + QStringLiteral("/DevEx/") + SkinFileName;
    if (!QFile::exists(file)) {
        try {
            QString allSpecial, allApp;
            TervixLocalAppStore::GetLocalAppPaths(tsifp_AllUsersApplication, allSpecial, allApp);
            const QString shared = allApp + QStringLiteral("/DevEx/") + SkinFileName;
            if (QFile::exists(shared)) {
                // QFile::copy does not create folders, so the target folder has to exist first.
                QDir().mkpath(userApp + QStringLiteral("/DevEx"));
                QFile::copy(shared, file);
            }
        } catch (...) {
            // No shared copy: the user has none either.
        }
    }
    return file;
}

// Makes the chosen skin available as UserSkin from the skin file. False does not always mean an
// error: it is also the answer when another SkinTipus is chosen or the skin is already registered
// under its own name. It reads the cached options, so a ForceNative given to SetActualSkin is not
// seen here.
bool LoadUserSkin()
{
    TTervixDevExSkinOpcioRec o;
    GetSkinOptions(o);
    if (o.SkinTipus != 2) {
        loadedUserSkinName.clear();
        return false;
    }
    // The name UserSkin is excepted because it is the registration name used below; being
    // registered does not make it an ordinary skin that needs no file.
    if (skins::IsSkinRegistered(o.OuterSkinName) && o.OuterSkinName.compare(QStringLiteral("UserSkin"), Qt::CaseInsensitive) != 0)
        return false;
    const QString file = PrepareSkinFile();
    if (file.isEmpty() || !QFile::exists(file)) {
        loadedUserSkinName.clear();
        return false;
    }
    // The same skin is already loaded, so the file is not read again. Case is ignored in the
    // comparison.
    if (!loadedUserSkinName.isEmpty() && loadedUserSkinName.compare(o.OuterSkinName, Qt::CaseInsensitive) == 0)
        return true;
    if (!skins::LoadSkinFromFile(file, o.OuterSkinName, QStringLiteral("UserSkin")))
        return false;
    // Recorded only after a successful load, so a failed attempt is retried on the next call.
    loadedUserSkinName = o.OuterSkinName;
    return true;
}

// Fixes the width to the text, the box, the gap between them and 8 spare pixels. With a 60 pixel
// text, a 13 pixel box and a 6 pixel gap the result is 60 + 8 + 19 = 87. The width does not follow
// later changes, so call it again after changing the text, font or style. A null pointer is
// ignored.
void AutoSizeCheckBox(QCheckBox* CheckBox)
{
    if (!CheckBox)
        return;
    const int mark = CheckBox->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, CheckBox)
                     + CheckBox->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, CheckBox);
    CheckBox->setFixedWidth(CheckBox->fontMetrics().horizontalAdvance(CheckBox->text()) + 8 + mark);
}

}  // namespace dmSkin
