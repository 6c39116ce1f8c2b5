/*
 * Colours the selected rows of a grid from a menu or a strip of swatches and stores the colour by
 * grid name and row key in gridszinezes. A click goes through SzinIndexKattintas to SzinBeallitas,
 * which writes the row, puts the colour into the FCR cache and repaints. Painting asks
 * GetRecordColor, which tries the cache first and then the colour column that the join brings into
 * the list. The grid name and key field must be set before the join is built or a colour is
 * stored, and the list query needs the grid name bound before it opens.
 */
#include "ui/gridszinezopopup.h"

#include "framework/dmskin.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/restoreguard.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/kxdevextools.h"
#include "ui/tervixgridrowcolorizer.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace {

// GetRecordColor finds the colour column by this field name, so it must equal the alias written
// out in QueryJoinMezok. Changing only one of them leaves the stored colours unseen.
const QString ColorField = QStringLiteral("gridszinezes_szin");
const QString GridNevParam = QStringLiteral("gridszinezes_gridnev");
const QString Section = QStringLiteral("GRIDSZINEZO");

// Both the custom entry and the last valid index: the table in ColorText has entries 0 to 11, and
// the menu and strip loops stop here. Another colour means changing the table and this number
// together.
constexpr int CustomIndex = 11;

TColor FromQColor(const QColor& c) { return kxgraphicstools::RGBToColor(c.red(), c.green(), c.blue()); }

QString ItemCaption(int index)
{
    if (index == 0)
        return QStringLiteral("Színt töröl");
    QString s = QStringLiteral("Szín %1.").arg(index);
    if (index == CustomIndex)
        s += QStringLiteral(" (egyedi)");
    return s;
}

}  // namespace

using kxdevextools::ToQColor;

// FQSzin is only created here; SzinBeallitas opens it for one key at a time. It filters by key and
// grid name but not by user, so a colour set by one user replaces another's, and userkod records
// who set it last.
TGridSzinezes_Popup_Helper::TGridSzinezes_Popup_Helper(QObject* AOwner)
    : QObject(AOwner), FCR(new TBaseTervixGridRowColorizer(this)), FCustomColor(ColorOfText(QStringLiteral("clMaroon"))),
      FQSzin(CreateTervixQuery(this, QStringLiteral(" select * from gridszinezes where kulcs = :k and gridnev = :gn "),
                               true, QStringLiteral("kod"), QStringLiteral("gridszinezes_kod_seq")))
{
}

TGridSzinezes_Popup_Helper::~TGridSzinezes_Popup_Helper() = default;

// ---------------------------------------------------------------- colours

QString TGridSzinezes_Popup_Helper::ColorText(int aIndex)
{
    // The entry at index 11 is not what the custom item uses: SzinIndexKattintas and SwatchPixmap
    // take FCustomColor for that index. An index outside the table gives an empty text.
    static const char* const texts[] = {"",          "clRed",     "clGreen",   "$00FF8000", "$004080FF", "$0080FFFF",
                                        "$00FF80FF", "$0080FF80", "clAqua",    "$005353FF", "$00FF66B3", "clMaroon"};
    return aIndex >= 0 && aIndex <= CustomIndex ? QString::fromLatin1(texts[aIndex]) : QString();
}

// Accepts a colour name in any letter case, "$" with hex digits, or a decimal number, and throws
// on anything else. Red is the lowest byte: "$00FF8000" is blue 255, green 128, red 0.
TColor TGridSzinezes_Popup_Helper::ColorOfText(const QString& aText)
{
    static const QHash<QString, TColor> names = {
        {QStringLiteral("clblack"), 0x000000}, {QStringLiteral("clmaroon"), 0x000080},
        {QStringLiteral("clgreen"), 0x008000}, {QStringLiteral("clolive"), 0x008080},
        {QStringLiteral("clnavy"), 0x800000},  {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x808000},  {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0}, {QStringLiteral("clred"), 0x0000FF},
        {QStringLiteral("cllime"), 0x00FF00},  {QStringLiteral("clyellow"), 0x00FFFF},
        {QStringLiteral("clblue"), 0xFF0000},  {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0xFFFF00},  {QStringLiteral("clwhite"), 0xFFFFFF},
    };
    const QString t = aText.trimmed();
    if (const auto it = names.constFind(t.toLower()); it != names.constEnd())
        return *it;
    bool ok = false;
    const TColor v = t.startsWith(u'$') ? TColor(t.mid(1).toUInt(&ok, 16)) : TColor(t.toInt(&ok));
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(t));
    return v;
}

// Always eight hex digits after the "$", which ColorOfText reads back unchanged: maroon, 0x000080,
// becomes "$00000080".
QString TGridSzinezes_Popup_Helper::TextOfColor(TColor aColor)
{
    return QStringLiteral("$") + QStringLiteral("%1").arg(quint32(aColor), 8, 16, QLatin1Char('0')).toUpper();
}

// ---------------------------------------------------------------- the join

QString TGridSzinezes_Popup_Helper::QueryJoinMezok() { return QStringLiteral(" gridszinezes.szin as gridszinezes_szin"); }

QString TGridSzinezes_Popup_Helper::JoinGridNevParam() { return GridNevParam; }

// Uses FKulcsMezoNev as it stands at the call, so the key field must be set first. It is a left
// join, so rows without a stored colour stay in the list with a null colour.
QString TGridSzinezes_Popup_Helper::QueryJoinTabla(const QString& aMutatottTablaNev, bool aCastKeyToString)
{
    QString key = aMutatottTablaNev + QStringLiteral(".") + FKulcsMezoNev;
    // Colour keys are stored as text, and PostgreSQL does not compare an integer column with a
    // text one without a cast.
    if (aCastKeyToString)
        key = QStringLiteral("cast(") + key + QStringLiteral(" as varchar(20)) ");
    // New SQL means the list will be read again and bring the stored colours itself; entries left
    // in the cache would hide newer ones.
    FCR->Clear();
    return QStringLiteral(" left join gridszinezes on (gridszinezes.gridnev = :") + GridNevParam
           + QStringLiteral(" and ") + key + QStringLiteral(" = gridszinezes.kulcs) ");
}

void TGridSzinezes_Popup_Helper::BuildQueryJoin(const QString& aMutatottTablaNev, QString& vColSzinMezo,
                                                bool aCastKeyToString, QString& vSzinezoJoin, QString& vSQLSzinMezo)
{
    vColSzinMezo = ColorField;
    vSQLSzinMezo = QStringLiteral(" gridszinezes.szin");
    vSzinezoJoin = QueryJoinTabla(aMutatottTablaNev, aCastKeyToString);
}

void TGridSzinezes_Popup_Helper::SetQueryJoinParams(TPgQuery* aQuery) const
{
    // A query built without the join has no such parameter and is left alone, so this can be
    // called for either kind.
    if (TParam* p = aQuery->Params().FindParam(GridNevParam))
        p->SetAsString(FGridNev);
}

// ---------------------------------------------------------------- colours of records

QVariant TGridSzinezes_Popup_Helper::GetRecordColor(const TcxGridDBTableView* aView,
                                                    const TcxCustomGridRecord& aRecord) const
{
    // Group rows and the like are not data records and hold no key to look up.
    if (!aView || !aRecord.IsValid() || !aRecord.IsData())
        return QVariant();
    const TcxGridDBColumn* key = kxdevextools::FindGridColumnByFieldName(FKulcsMezoNev, aView);
    const TcxGridDBColumn* color = kxdevextools::FindGridColumnByFieldName(ColorField, aView);
    if (!key || !color)
        return QVariant();
    QVariant c;
    // An answer from the cache is final, even a null one: a colour just cleared must not come back
    // from the list's column, which still holds the old value until the next read.
    if (FCR->GetRowColor(aRecord.Values(key->Index()).toString(), c))
        return c;
    const QVariant v = aRecord.Values(color->Index());
    return v.isNull() ? QVariant() : v;
}

void TGridSzinezes_Popup_Helper::GetRowContentStyle(TcxGridDBTableView* Sender, const TcxCustomGridRecord& ARecord,
                                                    TcxGridDBColumn*, TcxStyle*& AStyle)
{
    const QVariant c = GetRecordColor(Sender, ARecord);
    bool ok = false;
    // A null colour becomes -1, and a null, negative or non-numeric value leaves AStyle as the
    // grid had it.
    const qint64 v = c.isNull() ? -1 : c.toLongLong(&ok);
    if (ok && v >= 0)
        AStyle = kxdevextools::StyleByColor(TColor(v));
}

void TGridSzinezes_Popup_Helper::DrawRow(TcxGridDBTableView* Sender, TcxCanvas& ACanvas,
                                         const TcxGridTableDataCellViewInfo& AViewInfo, bool&)
{
    const QVariant c = GetRecordColor(Sender, AViewInfo.GridRecord);
    bool ok = false;
    const qint64 v = c.isNull() ? -1 : c.toLongLong(&ok);
    if (ok && v >= 0 && AViewInfo.Text != QStringLiteral("True"))
        ACanvas.Brush = ToQColor(TColor(v));
}

// ---------------------------------------------------------------- storing colours

TcxGridDBTableView* TGridSzinezes_Popup_Helper::ActiveTableView() const
{
    return FGrid ? FGrid->ActiveView() : nullptr;
}

// Goes through the selected rows one by one, writing the table first and the cache after it. Does
// nothing without a view, a grid name, a key field name or a key column.
void TGridSzinezes_Popup_Helper::SzinBeallitas(const QString& aSzin)
{
    TcxGridDBTableView* view = ActiveTableView();
    if (!view || FGridNev.isEmpty() || FKulcsMezoNev.isEmpty())
        return;
    const TcxGridDBColumn* key = kxdevextools::FindGridColumnByFieldName(FKulcsMezoNev, view);
    if (!key)
        return;
    // The selection may change while the rows are written: take it first.
    QStringList keys;
    for (int i = 0; i < view->Controller()->SelectedRecordCount(); ++i)
        keys << view->Controller()->SelectedRecords(i).Values(key->Index()).toString();
    // Runs when the method is left, also by an exception, so rows already recoloured show their
    // new colour even if a later one fails.
    const TRestoreGuard repaint([this] { RepaintGrid(); });
    for (const QString& k : std::as_const(keys)) {
        if (k.isEmpty())
            throw Exception(QStringLiteral("Ismeretlen hiba: a rekord kulcs üres!"));
        FQSzin->Close();
        FQSzin->ParamByName(QStringLiteral("gn"))->SetAsString(FGridNev);
        FQSzin->ParamByName(QStringLiteral("k"))->SetAsString(k);
        FQSzin->Open();
        // Reduces duplicates for the same grid and key to one row, which is then edited or deleted
        // below. Two rows would make the left join return the list row twice.
        while (FQSzin->RecordCount() > 1)
            FQSzin->Delete();
        if (aSzin.isEmpty()) {
            while (!FQSzin->IsEmpty())
                FQSzin->Delete();
            FCR->ClearRowColor(k);
        } else {
            const TColor color = ColorOfText(aSzin);
            if (FQSzin->IsEmpty())
                FQSzin->Append();
            else
                FQSzin->Edit();
            FQSzin->FieldByName(QStringLiteral("gridnev"))->SetAsString(FGridNev);
            FQSzin->FieldByName(QStringLiteral("kulcs"))->SetAsString(k);
            FQSzin->FieldByName(QStringLiteral("userkod"))->SetAsInteger(FAktualis_UserKod);
            FQSzin->FieldByName(QStringLiteral("szin"))->SetAsInteger(color);
            FQSzin->Post();
            FCR->SetRowColor(k, int(color));
        }
    }
}

// Index 0 clears, 1 to 10 take the fixed colour text, and 11 takes the current custom colour as
// hex text. Negative tags belong to the colour dialog entry and are ignored here.
void TGridSzinezes_Popup_Helper::SzinIndexKattintas(int aTag)
{
    if (aTag < 0)
        return;
    if (aTag == 0)
        SzinBeallitas(QString());
    else
        SzinBeallitas(aTag == CustomIndex ? TextOfColor(FCustomColor) : ColorText(aTag));
}

void TGridSzinezes_Popup_Helper::SetCustomColor(TColor Value)
{
    FCustomColor = Value;
    RedrawCustomSwatch();
}

// Changes only the colour behind index 11 and its two icons; no row is coloured until that entry
// is clicked. A cancelled dialog returns an invalid colour and changes nothing.
void TGridSzinezes_Popup_Helper::EgyediSzinModositas()
{
    const QColor chosen = dialogs::GetColor(ToQColor(FCustomColor));
    if (chosen.isValid())
        SetCustomColor(FromQColor(chosen));
}

// ---------------------------------------------------------------- local setting

bool TGridSzinezes_Popup_Helper::Allapot_Betoltese() const
{
    // Grids are told apart only by FGridNev, the key within the section; one never saved counts as
    // switched off.
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadBool(Section, FGridNev, false);
}

void TGridSzinezes_Popup_Helper::Allapot_Mentese(bool aBekapcsolva) const
{
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    ini->WriteBool(Section, FGridNev, aBekapcsolva);
    ini->UpdateFile();
}

void TGridSzinezes_Popup_Helper::InitSwitchCheckBox(TGridSzinezes_Popup_Helper* aHelper, QCheckBox* aCheckBox,
                                                    const QList<QWidget*>& aItems)
{
    // Hidden first, so without a helper the controls stay hidden and the check box is not touched.
    for (QWidget* w : aItems)
        w->setVisible(false);
    if (!aHelper)
        return;
    aCheckBox->setChecked(aHelper->Allapot_Betoltese());
    if (aCheckBox->isChecked())
        for (QWidget* w : aItems)
            w->setVisible(true);
}

// ---------------------------------------------------------------- menu and swatches

QPixmap TGridSzinezes_Popup_Helper::SwatchPixmap(int aIndex, int aWidth, int aHeight) const
{
    QPixmap pm(aWidth, aHeight);
    // The clearing entry has no colour of its own, so it is drawn as red hatching on the button
    // colour.
    if (aIndex == 0) {
        pm.fill(QApplication::palette().color(QPalette::Button));
        QPainter p(&pm);
        p.setBrush(QBrush(Qt::red, Qt::FDiagPattern));
        p.setPen(Qt::NoPen);
        p.drawRect(pm.rect());
    } else {
        pm.fill(ToQColor(aIndex == CustomIndex ? FCustomColor : ColorOfText(ColorText(aIndex))));
    }
    return pm;
}

void TGridSzinezes_Popup_Helper::RedrawCustomSwatch()
{
    // Either control may not have been built, or may be gone already; the QPointers are null then.
    if (FCustomColorMenuItem)
        FCustomColorMenuItem->setIcon(QIcon(SwatchPixmap(CustomIndex, 48, 8)));
    if (FCustomColorImg)
        FCustomColorImg->setIcon(QIcon(SwatchPixmap(CustomIndex, 24, 24)));
}

void TGridSzinezes_Popup_Helper::Init_Popup(QMenu* aMenu)
{
    if (!aMenu)
        return;
    // Removes whatever the menu held and deletes the actions it owns, so FMenuItems is emptied too
    // or it would keep dangling pointers.
    aMenu->clear();
    FMenu = aMenu;
    FMenuItems.clear();
    auto add = [&](int tag, const QString& caption, const QIcon& icon) {
        QAction* a = aMenu->addAction(icon, caption);
        a->setData(tag);
        // The helper is the context object, so the connection ends with it and a menu that
        // outlives it calls nothing.
        connect(a, &QAction::triggered, this, [this, tag] {
            if (tag < 0)
                EgyediSzinModositas();
            else
                SzinIndexKattintas(tag);
        });
        FMenuItems << a;
        return a;
    };
    add(0, ItemCaption(0), QIcon());
    aMenu->addSeparator();
    for (int i = 1; i <= CustomIndex; ++i) {
        QAction* a = add(i, ItemCaption(i), QIcon(SwatchPixmap(i, 48, 8)));
        if (i == CustomIndex)
            FCustomColorMenuItem = a;
    }
    aMenu->addSeparator();
    add(-1, QStringLiteral("Egyedi szín módosítása"), QIcon());
}

void TGridSzinezes_Popup_Helper::Init_Frame(TLayoutGroup* aGroup, bool aLeftToRight)
{
    if (!aGroup)
        return;
    // The swatches get a sub-group of their own inside aGroup; each call adds another strip, so
    // call it once per group.
    TLayoutGroup* strip = aGroup->AddGroup(aLeftToRight ? ldHorizontal : ldVertical, ahLeft);
    FSwatches.clear();
    auto button = [&](int tag, const QString& hint, const QIcon& icon) {
        auto* b = new QToolButton(strip);
        b->setFixedSize(22, 22);
        b->setAutoRaise(true);
        b->setIcon(icon);
        b->setIconSize(QSize(22, 22));
        b->setToolTip(hint);
        b->setProperty("Tag", tag);
        connect(b, &QToolButton::clicked, this, [this, tag] {
            if (tag < 0)
                EgyediSzinModositas();
            else
                SzinIndexKattintas(tag);
        });
        strip->AddItem(b);
        FSwatches << b;
        return b;
    };
    auto separator = [&] {
        auto* line = new QFrame(strip);
        // Separators stand across the strip's direction: vertical lines in a horizontal strip,
        // horizontal ones in a vertical strip.
        line->setFrameShape(aLeftToRight ? QFrame::VLine : QFrame::HLine);
        strip->AddItem(line);
    };
    button(0, ItemCaption(0), QIcon(SwatchPixmap(0, 24, 24)));
    separator();
    for (int i = 1; i <= CustomIndex; ++i) {
        QToolButton* b = button(i, ItemCaption(i), QIcon(SwatchPixmap(i, 24, 24)));
        if (i == CustomIndex)
            FCustomColorImg = b;
    }
    separator();
    button(-1, QStringLiteral("Egyedi szín módosítása"), dmSkin::GlobalSkinData()->BtnImageList->Icon(107));
}

// Forgets only the cached colours; the stored rows stay, and the list's own colour column decides
// again.
void TGridSzinezes_Popup_Helper::Clear()
{
    FCR->Clear();
    RepaintGrid();
}

void TGridSzinezes_Popup_Helper::RepaintGrid()
{
    if (!FGrid)
        return;
    if (TcxGridDBTableView* view = FGrid->ActiveView())
        view->Invalidate();
    else
        FGrid->update();
}

namespace GridSzinezoPopup {

TGridSzinezes_Popup_Helper* GridSzinezesLetrehozas(QObject* aForm, QMenu* aMenu, TLayoutGroup* aGroup,
                                                   bool aLeftToRight, const QString& aKulcsMezoNev,
                                                   int aUserKod, TcxGrid* aGrid, TcxGridDBColumn* aColorColumn,
                                                   const QString& aGridNev)
{
    auto* h = new TGridSzinezes_Popup_Helper(aForm);
    h->SetGridNev(aGridNev);
    h->SetGrid(aGrid);
    h->SetAktualis_UserKod(aUserKod);
    h->SetKulcsMezoNev(aKulcsMezoNev);
    h->Init_Popup(aMenu);
    h->Init_Frame(aGroup, aLeftToRight);
    // Columns are added to the first view, while SzinBeallitas works on the active one; another
    // view needs its own key and colour columns.
    TcxGridDBTableView* view = aGrid && aGrid->ViewCount() > 0 ? aGrid->Views(0) : nullptr;
    if (aColorColumn) {
        aColorColumn->SetFieldName(ColorField);
    } else if (view) {
        TcxGridDBColumn* c = view->CreateColumn();
        c->SetName(view->Name() + QStringLiteral("gridszinezes_szin"));
        c->SetFieldName(ColorField);
        c->SetVisible(false);
        c->SetVisibleForCustomization(false);
    }
    // GetRecordColor and SzinBeallitas both read the key through a column of the view, so a hidden
    // one is added when the list does not show the key.
    if (view && !kxdevextools::FindGridColumnByFieldName(aKulcsMezoNev, view)) {
        TcxGridDBColumn* c = view->CreateColumn();
        c->SetName(view->Name() + aKulcsMezoNev);
        c->SetFieldName(aKulcsMezoNev);
        c->SetVisible(false);
    }
    if (aGroup)
        aGroup->SetVisible(true);
    return h;
}

}  // namespace GridSzinezoPopup
