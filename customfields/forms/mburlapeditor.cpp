/*
 * Turns the field rows of a form type into working input controls and moves their values to and
 * from the database. A registry maps the type text of a field to a factory that creates, fills and
 * reads the control; a TIMBUR_Control ties that control to its layout item and its database
 * helper. TMBUR_Editor must get its main group through Init, then Build_Editor creates the
 * wrappers, Load_Data fills them and Save_Data checks and stores them. The wrappers share the
 * editor's queries and its cached field rows, so they work one after the other.
 */
#include "customfields/forms/mburlapeditor.h"
#include "customfields/forms/frmmburlapkodnev.h"
#include "customfields/forms/kepmegtekinto.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/fields.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"
#include "customfields/mezorovid.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSet>

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using frmTvxNotificationMsg::ShowNotificationMsg;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using GuiDatamodule::FajlMegnyitasUzenettel;

namespace {

using MezoRovid::VanErtek;

const QString URLHint = QStringLiteral("URL megnyitása: Ctrl + bal egérgomb, vagy Ctrl + Enter");

}  // namespace

// --- Visual controls ----------------------------------------------------------------------

TMBUR_TVURL::TMBUR_TVURL(QWidget* parent)
    : TcxTextEdit(parent)
{
    QFont f = font();
    f.setBold(true);
    f.setUnderline(true);
    setFont(f);
    setToolTip(URLHint);
    if (InnerControl()) {
        InnerControl()->installEventFilter(this);
        // With tracking on, move events also arrive while no button is pressed, so the cursor can
        // change during plain hovering.
        InnerControl()->setMouseTracking(true);
    }
}

void TMBUR_TVURL::Megnyitas()
{
    const QString cim = Text().trimmed();
    if (!cim.isEmpty() && !TervixQuestion(QStringLiteral("Valóban megnyitja az adott címet?")))
        return;
    FajlMegnyitasUzenettel(cim);
}

// Returning true swallows the event: the Ctrl + Enter or Ctrl + click that opened the address does
// not reach the edit as input. The other events go on to the base class, including those that only
// changed the cursor.
bool TMBUR_TVURL::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InnerControl()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            const bool ctrl = k->modifiers() & Qt::ControlModifier;
            // Pressing Ctrl switches the cursor at once, without waiting for the mouse to move.
            InnerControl()->setCursor(ctrl ? Qt::PointingHandCursor : Qt::IBeamCursor);
            if (ctrl && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                Megnyitas();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease:
            InnerControl()->setCursor(Qt::IBeamCursor);
            break;
        case QEvent::MouseMove: {
            const bool ctrl = static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier;
            InnerControl()->setCursor(ctrl ? Qt::PointingHandCursor : Qt::IBeamCursor);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ControlModifier)) {
                Megnyitas();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return TcxTextEdit::eventFilter(watched, event);
}

TMBUR_TVCheckBox::TMBUR_TVCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

// QCheckBox has no read-only state of its own, so it is imitated: mouse events pass through and
// the box takes no focus, hence no keys. Unlike disabling, this keeps the normal look, and
// setChecked still works, so loading a value is not affected.
void TMBUR_TVCheckBox::SetReadOnly(bool value)
{
    FReadOnly = value;
    setAttribute(Qt::WA_TransparentForMouseEvents, value);
    setFocusPolicy(value ? Qt::NoFocus : Qt::StrongFocus);
}

TMBUR_TVFix_Kep::TMBUR_TVFix_Kep(QWidget* parent)
    : TcxImage(parent)
{
    SetReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    if (View())
        View()->installEventFilter(this);
}

// The double click is caught on the inner view and swallowed; the viewer is modal, so the filter
// returns after it has been closed.
bool TMBUR_TVFix_Kep::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View() && event->type() == QEvent::MouseButtonDblClick) {
        ::KepMegtekintes(this, false);
        return true;
    }
    return TcxImage::eventFilter(watched, event);
}

// --- Editor factories --------------------------------------------------------------------

void TMBUR_SzerkesztoGyar::Beallitas(QWidget*, const TMBURMezoLeiro&, const TMBUR_MezoSor&) const {}

// Reaches controls derived from TcxCustomEdit and silently leaves others alone. A kind built on
// another widget needs its own override, as TUrlapIgenNemGyar has for the check box.
void TMBUR_SzerkesztoGyar::SetCsakOlvashato(QWidget* aCtrl, bool aCsakOlvashato) const
{
    if (auto* e = qobject_cast<TcxCustomEdit*>(aCtrl))
        e->SetReadOnly(aCsakOlvashato);
}

namespace {

template <class TCtrl>
using TGyar = TTypedEditorFactory<TCtrl, TMBUR_SzerkesztoGyar>;

// The trimmed text, none when empty. A fixed text shows the field's fixed
// content and takes no value; aOlvasott: its text is still read.
template <class TCtrl>
class TUrlapSzovegGyar : public TGyar<TCtrl> {
public:
    TUrlapSzovegGyar(TEditorKinds aKinds, bool aFix, bool aOlvasott)
        : TGyar<TCtrl>(std::move(aKinds)), FFix(aFix), FOlvasott(aOlvasott)
    {
    }
    // A fixed kind gets its content here, once, when the control is made. Write skips fixed kinds,
    // so loading or clearing a form's value cannot overwrite it.
    void Beallitas(QWidget* aCtrl, const TMBURMezoLeiro&, const TMBUR_MezoSor& aSor) const override
    {
        if (auto* c = qobject_cast<TCtrl*>(aCtrl); c && FFix)
            c->SetEditValue(aSor.FixUrl);
    }

protected:
    TEditorValue Read(const TCtrl* c) const override
    {
        TEditorValue v;
        // The text "  abc " is read as "abc", while blanks alone give no value. With FOlvasott
        // false the result is empty whatever the control shows.
        if (const QString t = c->Text().trimmed(); FOlvasott && !t.isEmpty())
            v.Scalar = t;
        return v;
    }
    void Write(TCtrl* c, const TEditorValue& v) const override
    {
        if (!FFix)
            c->SetEditValue(VanErtek(v.Scalar) ? QVariant(VarToStr(v.Scalar)) : QVariant());
    }

private:
    bool FFix;
    bool FOlvasott;
};

// The control's value as it is (dates, times), or a whole number (aEgesz).
template <class TCtrl>
class TErtekGyar : public TGyar<TCtrl> {
public:
    TErtekGyar(TEditorKinds aKinds, bool aEgesz) : TGyar<TCtrl>(std::move(aKinds)), FEgesz(aEgesz) {}

protected:
    TEditorValue Read(const TCtrl* c) const override
    {
        TEditorValue v;
        // An empty control yields an empty result instead of being converted, so a missing number
        // is not turned into 0.
        if (VanErtek(c->EditValue()))
            v.Scalar = FEgesz ? QVariant(VarToInt(c->EditValue())) : c->EditValue();
        return v;
    }
    void Write(TCtrl* c, const TEditorValue& v) const override
    {
        // The same rule in the other direction: no value empties the control, and the conversion
        // to a whole number is done only for a value that exists.
        c->SetEditValue(!VanErtek(v.Scalar) ? QVariant() : FEgesz ? QVariant(VarToInt(v.Scalar)) : v.Scalar);
    }

private:
    bool FEgesz;
};

// Ticked or not, always a value; captioned with the field's fixed text or "Igen".
class TUrlapIgenNemGyar : public TGyar<TMBUR_TVCheckBox> {
public:
    using TTypedEditorFactory::TTypedEditorFactory;
    void Beallitas(QWidget* aCtrl, const TMBURMezoLeiro&, const TMBUR_MezoSor& aSor) const override
    {
        if (auto* c = qobject_cast<TMBUR_TVCheckBox*>(aCtrl))
            c->setText(aSor.FixUrl.isEmpty() ? QStringLiteral("Igen") : aSor.FixUrl);
    }
    void SetCsakOlvashato(QWidget* aCtrl, bool aCsakOlvashato) const override
    {
        if (auto* c = qobject_cast<TMBUR_TVCheckBox*>(aCtrl))
            c->SetReadOnly(aCsakOlvashato);
    }

protected:
    TEditorValue Read(const TMBUR_TVCheckBox* c) const override { return {c->isChecked(), {}}; }
    // No value is shown as unticked, so clearing the control before a load also removes an earlier
    // tick.
    void Write(TMBUR_TVCheckBox* c, const TEditorValue& v) const override { c->setChecked(VanErtek(v.Scalar) && v.Scalar.toBool()); }
};

// The field's stored picture; no value.
class TKepGyar : public TGyar<TMBUR_TVFix_Kep> {
public:
    using TTypedEditorFactory::TTypedEditorFactory;
    // The picture belongs to the field, not to the filled-in form: it is fetched by field code and
    // modification date when the control is made. Read and Write do nothing, so loading and saving
    // form values leave it alone.
    void Beallitas(QWidget* aCtrl, const TMBURMezoLeiro& aLeiro, const TMBUR_MezoSor& aSor) const override
    {
        auto* c = qobject_cast<TMBUR_TVFix_Kep*>(aCtrl);
        if (!c)
            return;
        QImage kep;
        MBUrlapDataModule()->Fix_Kep_Betoltese(int(aLeiro.Kod), aSor.ModDate, kep);
        c->SetPicture(kep);
    }
    bool Kep() const override { return true; }

protected:
    TEditorValue Read(const TMBUR_TVFix_Kep*) const override { return {}; }
    void Write(TMBUR_TVFix_Kep*, const TEditorValue&) const override {}
};

// A fixed list: the chosen item's text and key, shown again by its text. An
// editable list: the trimmed text.
class TUrlapListaGyar : public TGyar<TMBUR_TVComboBox> {
public:
    TUrlapListaGyar(TEditorKinds aKinds, bool aSzerkesztheto) : TTypedEditorFactory(std::move(aKinds), true), FSzerkesztheto(aSzerkesztheto) {}
    void SetEntries(QWidget* aEditor, const QList<TEditorEntry>& aEntries) const override
    {
        if (auto* cb = qobject_cast<TMBUR_TVComboBox*>(aEditor))
            TVEE_ComboElemei(cb, aEntries);
    }

protected:
    TMBUR_TVComboBox* NewEditor() const override { return TVEE_UjCombo<TMBUR_TVComboBox>(FSzerkesztheto); }
    TEditorValue Read(const TMBUR_TVComboBox* cb) const override { return TVEE_ComboErteke(cb, FSzerkesztheto); }
    void Write(TMBUR_TVComboBox* cb, const TEditorValue& v) const override
    {
        if (FSzerkesztheto) {
            cb->SetEditValue(VanErtek(v.Scalar) ? QVariant(VarToStr(v.Scalar)) : QVariant());
            return;
        }
        // Clearing first matters when the text is not in the list: the combo then stays empty
        // instead of keeping the previous choice.
        cb->SetEditValue(QVariant());
        // The item is looked up by its text, not by its key, and -1 stands for a value without
        // entries. The list must therefore be filled before the value is written.
        const int i = v.Entries.isEmpty() ? -1 : int(cb->Items().indexOf(v.Entries.first().Text));
        if (i >= 0)
            cb->SetEditValue(cb->Items().at(i));
    }

private:
    bool FSzerkesztheto;
};

}  // namespace

const TEditorFactoryRegistry& MBUrlapSzerkesztok()
{
    // Built on the first call and never deleted, so the factory pointers kept in the
    // TIMBUR_Control objects stay valid until the program ends. C++ guarantees that the
    // initializer of a local static runs once, even with several threads.
    static const TEditorFactoryRegistry* gyarak = [] {
        auto* r = new TEditorFactoryRegistry();
        // Takes over the factory made by make_unique and hands its ownership to the registry under
        // the given type text. The same text is repeated as the factory's own kind, so a new entry
        // needs it in both places.
        const auto reg = [r](const char* aTipus, auto aGyar) {
            r->Register(QString::fromLatin1(aTipus), std::unique_ptr<TMBUR_SzerkesztoGyar>(std::move(aGyar)));
        };
        const auto tipus = [](const char* aTipus) { return TEditorKinds(QStringList{QString::fromLatin1(aTipus)}); };
        reg("str", std::make_unique<TUrlapSzovegGyar<TMBUR_TVEdit>>(tipus("str"), false, true));
        reg("url", std::make_unique<TUrlapSzovegGyar<TMBUR_TVURL>>(tipus("url"), false, true));
        reg("memo", std::make_unique<TUrlapSzovegGyar<TMBUR_TVMemo>>(tipus("memo"), false, true));
        reg("int", std::make_unique<TErtekGyar<TMBUR_TVInt>>(tipus("int"), true));
        reg("date", std::make_unique<TErtekGyar<TMBUR_TVDateEdit>>(tipus("date"), false));
        reg("time", std::make_unique<TErtekGyar<TMBUR_TVTimeEdit>>(tipus("time"), false));
        reg("bool", std::make_unique<TUrlapIgenNemGyar>(tipus("bool")));
        reg("lista1", std::make_unique<TUrlapListaGyar>(tipus("lista1"), false));
        reg("listaedit1", std::make_unique<TUrlapListaGyar>(tipus("listaedit1"), true));
        reg("fiximg", std::make_unique<TKepGyar>(tipus("fiximg")));
        // The two flags are aFix and aOlvasott: a fixed address keeps its content but is still
        // read as a value, whereas the fixed text in the next entry yields none.
        reg("fixurl", std::make_unique<TUrlapSzovegGyar<TMBUR_TVFix_URL>>(tipus("fixurl"), true, true));
        reg("fixszoveg", std::make_unique<TUrlapSzovegGyar<TMBUR_TVFix_Szoveg>>(tipus("fixszoveg"), true, false));
        return r;
    }();
    return *gyarak;
}

const TMBUR_SzerkesztoGyar* MBUrlapSzerkeszto(const QString& aTipus)
{
    // Every factory of the registry is one of the forms'.
    return static_cast<const TMBUR_SzerkesztoGyar*>(MBUrlapSzerkesztok().FactoryFor(aTipus));
}

// --- TIMBUR_Control ---------------------------------------------------------------------------

TIMBUR_Control::TIMBUR_Control(QObject* aOwner)
    : QObject(aOwner)
    , FSeged(new TMBUR_DB_Muvelet_Seged(this))
{
}

// Both members are QPointers, which turn null when their object is destroyed elsewhere. If the
// layout is already gone, or deleting the item takes the control with it, the remaining delete
// acts on null and does nothing.
TIMBUR_Control::~TIMBUR_Control()
{
    delete FLayoutItem.data();
    delete FAssocCtrl.data();
}

// Binds the wrapper to its field, control and layout item. The control must already have its
// object name, because the item's name is derived from it: M_17 gives LI_M_17.
void TIMBUR_Control::Init(TMBUR_Editor* aEditor, TLayoutGroup* aMainGroup, QWidget* aCtrl,
                          const TMBURMezoLeiro& aLeiro, bool aCsakOlvashato)
{
    FEditor = aEditor;
    FMainGroup = aMainGroup;
    FAssocCtrl = aCtrl;
    FGyar = MBUrlapSzerkeszto(aLeiro.Mezo_Tipus);
    const bool fix = MBUrlapFixTipus(aLeiro.Mezo_Tipus);
    // The helper keeps the field description; RefreshLayoutItem and MezoRec read it back from
    // there, so it has to be set before them.
    FSeged->SetLeiro(aLeiro);
    // Fixed kinds are read-only even on an editable form. The call needs FGyar and FAssocCtrl,
    // which are set above.
    SetCsakOlvashato(fix || aCsakOlvashato);
    FCaption = aLeiro.Nev;
    if (TLayoutControl* lc = aEditor->LayoutControl()) {
        FLayoutItem = lc->CreateItem(aCtrl, FCaption, QStringLiteral("LI_") + aCtrl->objectName());
        aMainGroup->InsertChild(FLayoutItem);
        if (auto* label = FLayoutItem->findChild<QLabel*>()) {
            label->setToolTip(aLeiro.Leiras);
            // Clicks on the caption arrive in eventFilter through this label and open the list of
            // choices.
            label->installEventFilter(this);
        }
    }
    FSaveThis = true;
    RefreshLayoutItem();
}

void TIMBUR_Control::SetCsakOlvashato(bool value)
{
    FCsakOlvashato = value;
    if (FGyar && FAssocCtrl)
        FGyar->SetCsakOlvashato(FAssocCtrl, value);
}

// Brings visibility and caption in line with the wrapper's state. A required field named "Szín" is
// captioned "*Szín".
void TIMBUR_Control::RefreshLayoutItem()
{
    if (!FLayoutItem)
        return;
    FLayoutItem->SetVisible(FSaveThis);
    const TMBURMezoLeiro l = FSeged->Leiro();
    FLayoutItem->SetCaption((l.Kotelezo ? QStringLiteral("*") : QString()) + l.Nev);
}

bool TIMBUR_Control::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && FLayoutItem && watched == FLayoutItem->findChild<QLabel*>())
        LayoutItemCaptionClick();
    return QObject::eventFilter(watched, event);
}

// Replaces the shown value with the one stored for the given form. The steps depend on each other:
// clear, read, rebuild the list, then show.
void TIMBUR_Control::Load_From_DB(int aUrlap_Kod)
{
    FSaveThis = false;
    // Empties the control and FErtek first, so nothing of a previously loaded form remains if this
    // one has no value for the field.
    SetValue_To_Control(TMBUR_DB_Muvelet_Seged_Ertek());
    TMBUR_DB_Muvelet_Seged_Ertek ertek;
    FSeged->Betoltes(aUrlap_Kod, FEditor->AdatQuery(), FEditor->LookupQuery1(), FEditor->LookupQuery2(), ertek);
    // The list comes before the value, because a fixed list can only select an item it already
    // holds.
    RefreshValues_From_DB(ertek);
    SetValue_To_Control(ertek);
    FUrlap_Kod = aUrlap_Kod;
    FSaveThis = true;
    RefreshLayoutItem();
}

// Rebuilds the choices from the cached field row and does nothing for kinds without a list. A
// stored value that has since been removed from the choices is appended, so an old form can still
// show it: choices Piros and Kék with stored Zöld give three items.
void TIMBUR_Control::RefreshValues_From_DB(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek)
{
    if (!FGyar || !FGyar->HasEntries() || !FAssocCtrl)
        return;
    const TMBURMezoLeiro l = FSeged->Leiro();
    QList<TEditorEntry> elemek;
    QStringList nevek;
    const QStringList lines = FEditor->MezoSor(l.Kod).Valaszthato.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : lines) {
        // With Windows line ends an empty line arrives here as a lone carriage return, which
        // SkipEmptyParts does not drop. Hence the second check for emptiness after the removal.
        line.remove(QLatin1Char('\r'));
        if (line.isEmpty())
            continue;
        elemek << TEditorEntry{line, 0};
        nevek << line;
    }
    if (aErtek.VanErteke) {
        const QString text = VarToStr(aErtek.Erteke);
        if (!nevek.contains(text, Qt::CaseInsensitive))
            elemek << TEditorEntry{text, FErtek.VanErteke ? VarToInt(FErtek.Kodja) : 0};
    }
    FGyar->SetEntries(FAssocCtrl, elemek);
}

// Fills both halves of the editor value, since the factory decides which one it uses: a fixed list
// takes the entry, while texts, numbers and dates take the scalar. No value leaves both empty,
// which clears the control.
void TIMBUR_Control::SetValue_To_Control(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek)
{
    TEditorValue v;
    if (aErtek.VanErteke) {
        v.Scalar = aErtek.Erteke;
        v.Entries << TEditorEntry{VarToStr(aErtek.Erteke), VarToInt(aErtek.Kodja)};
    }
    if (FGyar && FAssocCtrl)
        FGyar->SetValue(FAssocCtrl, v);
    // Kept as the last known value, so that the list can be rebuilt later without reading the
    // database again.
    FErtek = aErtek;
}

// An entry takes precedence over the scalar, because it carries the key besides the text. Without
// a factory or a control the result is an empty value.
void TIMBUR_Control::GetValue_From_Control(TMBUR_DB_Muvelet_Seged_Ertek& oErtek) const
{
    oErtek = TMBUR_DB_Muvelet_Seged_Ertek();
    if (!FGyar || !FAssocCtrl)
        return;
    const TEditorValue v = FGyar->Value(FAssocCtrl);
    if (!v.Entries.isEmpty()) {
        oErtek.VanErteke = true;
        oErtek.Erteke = v.Entries.first().Text;
        oErtek.Kodja = v.Entries.first().Key;
        return;
    }
    oErtek.Erteke = v.Scalar;
    // An empty string counts as no value, so it does not satisfy a required field.
    oErtek.VanErteke = VanErtek(oErtek.Erteke) && !(VarIsStr(oErtek.Erteke) && oErtek.Erteke.toString().isEmpty());
}

// Checks just the required rule, and only while the field is to be saved. On failure it tells the
// user the field's name itself, so the caller need not show another message.
bool TIMBUR_Control::IsValueOK()
{
    TMBUR_DB_Muvelet_Seged_Ertek e;
    GetValue_From_Control(e);
    const TMBURMezoLeiro l = FSeged->Leiro();
    if (l.Kotelezo && FSaveThis && !e.VanErteke) {
        TervixShowMessage(QStringLiteral("Egy kötelező mező (\"%1\") nincs kitöltve!").arg(l.Nev));
        return false;
    }
    return true;
}

// A field with FSaveThis off is passed on as an empty value rather than skipped. Elmentes receives
// no form code; the helper is given one in Load_From_DB, through Betoltes, so loading comes before
// saving.
bool TIMBUR_Control::Save_To_DB()
{
    TMBUR_DB_Muvelet_Seged_Ertek e;
    GetValue_From_Control(e);
    if (!FSaveThis)
        e = TMBUR_DB_Muvelet_Seged_Ertek();
    FSeged->Elmentes(e, FEditor->UpdateQuery());
    FErtek = e;
    return true;
}

// Lets the user edit the choices of a list field by clicking its caption. Read-only fields and
// kinds without a list ignore the click.
void TIMBUR_Control::LayoutItemCaptionClick()
{
    if (FCsakOlvashato || !FGyar || !FGyar->HasEntries())
        return;
    const TMBURMezoLeiro l = FSeged->Leiro();
    ::KodListaSzerkesztese(l);
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select valaszthato_ertekek from MBUR_mezo where kod = :k"),
                             {QStringLiteral("k")}, {l.Kod}, QString(), v);
    // The editor's field rows are read when the form is built, so the edited choices must be put
    // into that cache before RefreshValues_From_DB uses it.
    FEditor->SetValaszthato(l.Kod, VanErtek(v) ? v.toString() : QString());
    RefreshValues_From_DB(FErtek);
    // Reads what the control holds after the list was replaced and writes it back, which also
    // brings FErtek in line with the control.
    TMBUR_DB_Muvelet_Seged_Ertek most;
    GetValue_From_Control(most);
    SetValue_To_Control(most);
}

// --- TMBUR_Editor -------------------------------------------------------------------------------

TMBUR_Editor::TMBUR_Editor(QObject* aOwner)
    : QObject(aOwner)
    , FAdatQuery(CreateTervixQuery(this, QString()))
    , FUpdateQuery(CreateTervixQuery(this, QString(), true, QStringLiteral("kod")))
    , FLookupQuery1(CreateTervixQuery(this, QString()))
    , FLookupQuery2(CreateTervixQuery(this, QString()))
    , FTipusQuery(CreateTervixQuery(this, QString()))
{
    setObjectName(QStringLiteral("MBUR_Editor_Component"));
    FUpdateQuery->SetDefaultValues(true);
}

TMBUR_Editor::~TMBUR_Editor()
{
    ClearControls();
}

void TMBUR_Editor::Init(TLayoutGroup* aMainGroup)
{
    FMainGroup = aMainGroup;
}

// Deleting a wrapper also removes its layout item and input control. The wrappers are QObject
// children of the editor too; Qt takes a deleted child off its parent, so the editor's destructor
// does not free it twice. Pointers from Controls() are invalid afterwards.
void TMBUR_Editor::ClearControls()
{
    for (TIMBUR_Control* c : FControls)
        delete c;
    FControls.clear();
}

TIMBUR_Control* TMBUR_Editor::ControlOf(quint32 aMezoKod) const
{
    for (TIMBUR_Control* c : FControls)
        if (c->MezoRec().Kod == aMezoKod)
            return c;
    return nullptr;
}

// Reads the cached field row, so FMezoDS must be filled first; an unknown code gives an empty row.
// The result is null for a type without a factory, and the caller owns a new control.
QWidget* TMBUR_Editor::ControlLetrehozasa(const TMBURMezoLeiro& aLeiro)
{
    const TMBUR_SzerkesztoGyar* gyar = MBUrlapSzerkeszto(aLeiro.Mezo_Tipus);
    if (!gyar)
        return nullptr;
    QWidget* c = gyar->Create();
    gyar->Beallitas(c, aLeiro, FMezoDS.value(aLeiro.Kod));
    return c;
}

// Discards the previous controls and builds new ones for a form type; values are not loaded here.
// A form code of 0 or more decides the type by itself, and aUrlapTipus_Kod counts only when the
// form code is negative. vVanUjMezo tells the caller that some item has no place in the layout
// yet.
void TMBUR_Editor::Build_Editor(int aUrlap_Kod, int aUrlapTipus_Kod, TLayoutControl* aMainLayoutControl, QMenu*,
                                bool& vVanUjMezo, bool aTervezesre)
{
    Naploz(QStringLiteral("Űrlap szerkesztő létrehozása."));
    vVanUjMezo = false;
    FLayoutControl = aMainLayoutControl;
    Naploz(QStringLiteral("Előtörlések."));
    FMezoDS.clear();
    aMainLayoutControl->BeginUpdate();
    if (FMainGroup)
        FMainGroup->SetVisible(false);
    // Runs on every way out, including exceptions. Without it a failed build would leave the main
    // group hidden and the layout control between BeginUpdate and EndUpdate.
    auto vissza = qScopeGuard([&] {
        if (FMainGroup)
            FMainGroup->SetVisible(true);
        aMainLayoutControl->EndUpdate();
        Naploz(QStringLiteral("Nézet visszakapcsolva."));
    });
    Naploz(QStringLiteral("Előző elemek törlése."));
    ClearControls();

    Naploz(QStringLiteral("Űrlaptípus és kapcsolódó adatok betöltése."));
    int tipus = aUrlapTipus_Kod;
    if (aUrlap_Kod >= 0) {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        MBUrlapUrlapMegnyitas(aUrlap_Kod, q.get());
        tipus = q->FieldByName(QStringLiteral("urlaptipus_kod"))->AsInteger();
    }
    MBUrlapTipusMegnyitas(tipus, FTipusQuery);
    FUrlapTipus_Kod = tipus;
    // The stored layout is copied out before the query is closed; it can be applied only later,
    // when the items exist.
    const QByteArray kinezet = FTipusQuery->FieldByName(QStringLiteral("urlap_kinezet"))->AsBytes();
    FTipusQuery->Close();

    Naploz(QStringLiteral("Űrlap mezők betöltése."));
    // This order becomes the order of FControls, and so also the order in which fields are loaded,
    // checked and saved.
    std::unique_ptr<TTervixQuery> mezok(CreateTervixQuery(
        nullptr, QStringLiteral(" select m.*, 0  from MBUR_mezo m  where m.urlaptipus_kod = :kod  and m.aktiv = True "
                                " order by  m.sorrend, m.nev, m.kod ")));
    mezok->ParamByName(QStringLiteral("kod"))->SetAsInteger(tipus);
    mezok->Open();
    // The limit is exclusive: 30 fields build without the notification, 31 show it.
    FNagyMeretu = mezok->RecordCount() > 30;
    if (FNagyMeretu)
        ShowNotificationMsg(QStringLiteral("Űrlap szerkesztő létrehozása."), false, false, -1, false);
    Naploz(QStringLiteral("Választható értékek betöltése."));
    // A separate first pass, because ControlLetrehozasa in the second one takes the fixed content
    // and the picture date from FMezoDS.
    for (mezok->First(); !mezok->Eof(); mezok->Next()) {
        TMezoSor s;
        s.Valaszthato = mezok->FieldByName(QStringLiteral("valaszthato_ertekek"))->AsString();
        s.FixUrl = mezok->FieldByName(QStringLiteral("fix_url"))->AsString();
        s.ModDate = mezok->FieldByName(QStringLiteral("x_mod_date"))->AsVariant();
        FMezoDS.insert(quint32(mezok->FieldByName(QStringLiteral("kod"))->AsInteger()), s);
    }
    // At this point the old controls are already gone, so after this exception the editor has no
    // controls.
    if (mezok->IsEmpty())
        throw Exception(QStringLiteral("Az űrlap nem tartalmaz mezőket!"));

    aMainLayoutControl->SetAllowCustomize(aTervezesre);
    Naploz(QStringLiteral("Mező kontrollok felépítése."));
    // Control names are the layout's item names: a name already used by an
    // element of the layout or an earlier field falls back to the field's code.
    QSet<QString> foglalt;
    for (TLayoutItem* i : aMainLayoutControl->Items())
        if (i->Control())
            foglalt.insert(i->Control()->objectName());
    for (mezok->First(); !mezok->Eof(); mezok->Next()) {
        TMBURMezoLeiro leiro;
        MBUrlapLeiroBetoltes(mezok.get(), leiro);
        MBUrlapMezoTipusEllenorzes(leiro.Mezo_Tipus);
        auto* wrapper = new TIMBUR_Control(this);
        QWidget* ctrl = ControlLetrehozasa(leiro);
        ctrl->move(10000, 10000);
        ctrl->setObjectName(EgyediNev(leiro, foglalt));
        ctrl->setToolTip(leiro.Leiras);
        // Listed before Init, so that ClearControls can still find and delete the wrapper if Init
        // throws.
        FControls.push_back(wrapper);
        wrapper->Init(this, FMainGroup, ctrl, leiro, FCsakOlvashato);
    }

    Naploz(QStringLiteral("Kinézet betöltése."));
    if (!kinezet.isEmpty()) {
        try {
            // A layout that cannot be restored is logged and does not stop the build; the fields
            // remain usable as Init placed them.
            aMainLayoutControl->RestoreFromBytes(kinezet, QStringLiteral("LC"));
        } catch (const Exception& e) {
            NaplozHiba(e.Message());
        }
    }
    Naploz(QStringLiteral("Elemek beállítása."));
    for (TIMBUR_Control* c : FControls) {
        TLayoutItem* item = c->LayoutItem();
        if (!item)
            continue;
        item->SetEnabled(true);
        // An item without a parent group is one the restored layout did not place, such as a field
        // added after the layout was stored. Uj_Mezok_Hozzaadasa can then put it into the main
        // group.
        if (!TLayoutControl::ParentGroup(item))
            vVanUjMezo = true;
        // Done after the restore, so the caption and hint come from the current field row whatever
        // the restore did to the item.
        item->SetCaption(c->Caption());
        item->setToolTip(c->MezoRec().Leiras);
    }
    // Has to follow the loop above, which gives picture items a caption too; outside design mode
    // it is cleared again here.
    A_KepCimek_Be_Es_Kikapcsolasa(aTervezesre);
    Naploz(QStringLiteral("Kész."));
    Naploz(QStringLiteral("Űrlap szerkesztő létrehozás vége."));
}

// Picks the field's own name if it is free, otherwise one made from its code. For code 17 with a
// taken name the result is M_17, and if that is taken as well, M_17_2, then M_17_3. The chosen
// name is added to aFoglalt, so later fields avoid it.
QString TMBUR_Editor::EgyediNev(const TMBURMezoLeiro& aLeiro, QSet<QString>& aFoglalt)
{
    const QString kodNev = QStringLiteral("M_%1").arg(aLeiro.Kod);
    QString nev = aLeiro.mezonev.isEmpty() ? kodNev : aLeiro.mezonev;
    if (aFoglalt.contains(nev)) {
        QString uj = kodNev;
        for (int n = 2; aFoglalt.contains(uj); ++n)
            uj = kodNev + QStringLiteral("_%1").arg(n);
        NaplozHiba(QStringLiteral("Foglalt mezőnév (\"%1\"): a %2 kódú mező neve %3.").arg(nev).arg(aLeiro.Kod).arg(uj));
        nev = uj;
    }
    aFoglalt.insert(nev);
    return nev;
}

void TMBUR_Editor::Load_Data(int aUrlap_Kod)
{
    Naploz(QStringLiteral("Adatbetöltés az editorba. Elemszám: %1").arg(FControls.size()));
    FUrlap_Kod = aUrlap_Kod;
    for (TIMBUR_Control* c : FControls)
        c->Load_From_DB(aUrlap_Kod);
    Naploz(QStringLiteral("Adatbetöltés vége."));
}

// Two passes, so that nothing is written unless every field passes its check. The first failing
// field ends the check, and the user sees one message at a time.
bool TMBUR_Editor::Save_Data()
{
    for (TIMBUR_Control* c : FControls)
        if (!c->IsValueOK())
            return false;
    for (TIMBUR_Control* c : FControls)
        c->Save_To_DB();
    return true;
}

// Gives a place to items that have no parent group, and leaves those already placed where they
// are. The result is false if an inserted item did not end up in the main group; the loop still
// goes on to the remaining ones.
bool TMBUR_Editor::Uj_Mezok_Hozzaadasa()
{
    bool ok = true;
    for (TIMBUR_Control* c : FControls) {
        TLayoutItem* item = c->LayoutItem();
        if (!item)
            continue;
        if (!FCsakOlvashato)
            item->SetEnabled(true);
        if (!TLayoutControl::ParentGroup(item)) {
            FMainGroup->InsertChild(item);
            ok = ok && TLayoutControl::ParentGroup(item) == FMainGroup;
        }
    }
    return ok;
}

void TMBUR_Editor::A_KepCimek_Be_Es_Kikapcsolasa(bool aBe)
{
    for (TIMBUR_Control* c : FControls)
        if (c->Factory() && c->Factory()->Kep() && c->LayoutItem())
            c->LayoutItem()->SetCaption(aBe ? c->Caption() : QString());
}

// Fills two parallel lists: the name at an index of SL belongs to the code at the same index of
// Kodok. Both are emptied first, so a field without rows gives empty lists. With Ordered the rows
// follow sorrend and nev only breaks ties.
void TMBUR_Editor::ReloadComboItems(QStringList& SL, QList<int>& Kodok, const TMBURMezoLeiro& aMezoLeiro,
                                    bool Ordered)
{
    SL.clear();
    Kodok.clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, nev from MBUR_kodnev where mezo_kod = :pk order by ") +
                     (Ordered ? QStringLiteral("sorrend, nev") : QStringLiteral("nev"))));
    q->ParamByName(QStringLiteral("pk"))->SetAsInteger(int(aMezoLeiro.Kod));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        SL << q->FieldByName(QStringLiteral("nev"))->AsString();
        Kodok << q->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
}
