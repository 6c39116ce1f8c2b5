/*
 * Turns the custom-field properties of a bound table into editing controls and moves their values
 * between the controls and the database. Build_Editor reads the properties, and a registry of
 * factories keyed by the property type makes, reads and writes the matching control. All factories
 * exchange the same neutral value, either a scalar or a list of entries with keys, which
 * TITVEE_Control converts to and from the stored form. List controls must have their entries
 * before a value is shown, because stored choices are matched by key. Save_Data checks all
 * controls first and then writes them in one transaction.
 */
#include "tervixegyenimezokeditor.h"
#include "customfields/frmegyenimezokkodnev.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/layoutcontrol.h"
#include "customfields/mezorovid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <type_traits>

namespace {

using MezoRovid::VanErtek;

}  // namespace

// The new layout installs itself on aForm, so the form must not have one yet. Both objects are
// owned by the form through Qt's parent relation.
TLayoutControl* AblakElrendezes(QWidget* aForm)
{
    auto* formLayout = new QVBoxLayout(aForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* lc = new TLayoutControl(aForm);
    lc->SetAutoSize(false);
    formLayout->addWidget(lc);
    return lc;
}

// --- TTVEE_GroupBox -------------------------------------------------------------------------

TTVEE_GroupBox::TTVEE_GroupBox(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(4);
    // This row must remain the first item of the vertical layout, because AddHeaderButton finds it
    // by position 0. The stretch after the caption pushes later buttons to the right edge.
    auto* head = new QHBoxLayout();
    head->setSpacing(2);
    FCaption = new QLabel(this);
    head->addWidget(FCaption);
    head->addStretch(1);
    v->addLayout(head);
    FBody = new TLayoutGroup(ldVertical, this);
    v->addWidget(FBody);
}

QString TTVEE_GroupBox::Caption() const { return FCaption->text(); }

void TTVEE_GroupBox::SetCaption(const QString& caption) { FCaption->setText(caption); }

QToolButton* TTVEE_GroupBox::AddHeaderButton(const QString& hint)
{
    auto* b = new QToolButton(this);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // Item 0 is the header row built in the constructor. The casts are unchecked, so inserting
    // something above that row would break this line.
    static_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout())->addWidget(b);
    FButtons << b;
    return b;
}

// --- Editing controls ------------------------------------------------------------------------

TTVEE_Memo::TTVEE_Memo(QWidget* parent) : TcxMemo(parent) { SetScrollBars(ssVertical); }

TTVEE_Int::TTVEE_Int(QWidget* parent) : TcxCurrencyEdit(parent)
{
    SetDecimalPlaces(0);
    // The comma asks for digit grouping, and the part after the semicolon formats negative
    // numbers.
    SetDisplayFormat(QStringLiteral(",0.;-,0."));
}

TTVEE_Double::TTVEE_Double(QWidget* parent) : TcxCurrencyEdit(parent)
{
    // The eight # places of the format match this limit, so the two should change together.
    // Trailing zeros are not shown: 2.50 appears with one decimal.
    SetDecimalPlaces(8);
    SetDisplayFormat(QStringLiteral(",0.########;-,0.########"));
}

TTVEE_CheckBox::TTVEE_CheckBox(QWidget* parent) : TcxCheckListBox(parent)
{
    // Gives the controls of a run distinct object names; the first one ends in 1.
    static int counter = 0;
    setObjectName(QStringLiteral("TVEE_CheckBox_%1").arg(++counter));
    ListBox()->setFrameShape(QFrame::NoFrame);
    OnClickCheck = [this](QObject*, int index) { CheckClick(index); };
}

// Item 0 is yes and item 1 is no, and the methods below address them by these numbers. Until this
// has run the control has no items and its value can't be set.
void TTVEE_CheckBox::Elemek()
{
    Clear();
    AddItem(QStringLiteral("Igen"));
    AddItem(QStringLiteral("Nem"));
    ListBox()->setFlow(QListView::LeftToRight);
    // The height follows the font with a floor of 20: a row hint of 17 gives 21, while 14 would
    // give 18 and is raised to 20.
    setFixedHeight(qMax(20, ListBox()->sizeHintForRow(0) + 4));
}

bool TTVEE_CheckBox::Checked() const { return Count() > 0 && TcxCheckListBox::Checked(0); }

void TTVEE_CheckBox::SetChecked(bool value)
{
    // FValtas makes CheckClick ignore changes made by code, so setting one item does not set off
    // the pairing again.
    FValtas = true;
    TcxCheckListBox::SetChecked(0, value);
    TcxCheckListBox::SetChecked(1, !value);
    FValtas = false;
}

// Tells an answer of no from no answer at all, which Checked alone can't do, as it is false in
// both cases.
bool TTVEE_CheckBox::Choosen() const
{
    return Count() > 1 && (TcxCheckListBox::Checked(0) || TcxCheckListBox::Checked(1));
}

// True on a control without an answer ticks yes; an answer already given is kept. False clears
// both items, the one way back to the unanswered state.
void TTVEE_CheckBox::SetChoosen(bool value)
{
    if (value) {
        if (!Choosen())
            SetChecked(true);
        return;
    }
    FValtas = true;
    TcxCheckListBox::SetChecked(0, false);
    TcxCheckListBox::SetChecked(1, false);
    FValtas = false;
}

void TTVEE_CheckBox::CheckClick(int index)
{
    if (FValtas || index < 0 || index > 1 || Count() < 2)
        return;
    FValtas = true;
    // The other item gets the opposite of the clicked one. Ticking yes clears no, and unticking
    // yes ticks no, so a click by the user never leaves both empty.
    TcxCheckListBox::SetChecked(1 - index, !TcxCheckListBox::Checked(index));
    FValtas = false;
}

// --- Editor factories -------------------------------------------------------------------------

namespace {

// The trimmed text, none when empty; Text gives the text as typed.
template <class TCtrl>
class TSzovegGyar : public TTypedEditorFactory<TCtrl> {
public:
    // A scroll value of -1 leaves the control's own setting alone, 0 turns the scroll bar off and
    // another non-negative value turns the vertical one on.
    TSzovegGyar(TEditorKinds aKinds, int aGorgeto = -1) : TTypedEditorFactory<TCtrl>(std::move(aKinds), false), FGorgeto(aGorgeto) {}
    QString Text(const QWidget* aEditor) const override
    {
        const auto* c = qobject_cast<const TCtrl*>(aEditor);
        return c ? c->Text() : QString();
    }

protected:
    TCtrl* NewEditor() const override
    {
        auto* c = new TCtrl();
        // The scroll bar call is compiled only for memo controls, so the template also fits edits
        // that have no such method.
        if constexpr (std::is_base_of_v<TcxMemo, TCtrl>) {
            if (FGorgeto >= 0)
                c->SetScrollBars(FGorgeto ? ssVertical : ssNone);
        }
        return c;
    }
    TEditorValue Read(const TCtrl* c) const override
    {
        TEditorValue v;
        // Text made up of blanks becomes an empty value, so it does not satisfy a mandatory field.
        const QString t = c->Text().trimmed();
        if (!t.isEmpty())
            v.Scalar = t;
        return v;
    }
    void Write(TCtrl* c, const TEditorValue& v) const override { c->SetText(VanErtek(v.Scalar) ? v.Scalar.toString() : QString()); }

private:
    int FGorgeto;
};

// The number held; an integer control rounds to a whole number.
template <class TCtrl, bool Egesz>
class TSzamGyar : public TTypedEditorFactory<TCtrl> {
public:
    explicit TSzamGyar(TEditorKinds aKinds) : TTypedEditorFactory<TCtrl>(std::move(aKinds), false) {}

protected:
    TEditorValue Read(const TCtrl* c) const override
    {
        TEditorValue v;
        // An empty control gives no value, which is different from a typed 0.
        if (VanErtek(c->EditValue())) {
            if constexpr (Egesz)
                v.Scalar = qint64(qRound64(c->EditValue().toDouble()));
            else
                v.Scalar = c->EditValue().toDouble();
        }
        return v;
    }
    void Write(TCtrl* c, const TEditorValue& v) const override
    {
        // Cleared first, so that writing an empty value doesn't leave the previous number in the
        // control.
        c->SetEditValue(QVariant());
        if (!VanErtek(v.Scalar))
            return;
        if constexpr (Egesz)
            c->SetEditValue(double(v.Scalar.toLongLong()));
        else
            c->SetEditValue(v.Scalar.toDouble());
    }
};

// "Igen"/"Nem": a boolean once one is ticked; as text "igen" or "nem", and
// back by the first letter.
class TIgenNemGyar : public TTypedEditorFactory<TTVEE_CheckBox> {
public:
    explicit TIgenNemGyar(TEditorKinds aKinds) : TTypedEditorFactory(std::move(aKinds), false) {}
    QString Text(const QWidget* aEditor) const override
    {
        // Goes through Value, so an unanswered control gives empty text and not "nem".
        const TEditorValue v = Value(aEditor);
        return VanErtek(v.Scalar) ? kxsystools::BoolToYesNo(v.Scalar.toBool()) : QString();
    }
    void SetText(QWidget* aEditor, const QString& aText) const override
    {
        TEditorValue v;
        // Only the first letter counts, in either case: "Igen" and "i" give true, other non-empty
        // text gives false. Empty text leaves the value unset and clears the answer.
        if (!aText.isEmpty())
            v.Scalar = aText.at(0).toLower() == QLatin1Char('i');
        SetValue(aEditor, v);
    }

protected:
    TTVEE_CheckBox* NewEditor() const override
    {
        auto* c = new TTVEE_CheckBox();
        // The two items must exist before the first Write, which sets them by index.
        c->Elemek();
        return c;
    }
    TEditorValue Read(const TTVEE_CheckBox* c) const override
    {
        TEditorValue v;
        // Without an answer the value stays empty, so a mandatory yes/no property still counts as
        // not filled in.
        if (c->Choosen())
            v.Scalar = c->Checked();
        return v;
    }
    void Write(TTVEE_CheckBox* c, const TEditorValue& v) const override
    {
        if (VanErtek(v.Scalar))
            c->SetChecked(v.Scalar.toBool());
        else
            c->SetChoosen(false);
    }
};

// A fixed list: the chosen entry with its key. An editable list: the
// trimmed text typed or chosen.
class TListaGyar : public TTypedEditorFactory<TTVEE_ComboBox> {
public:
    TListaGyar(TEditorKinds aKinds, bool aSzerkesztheto) : TTypedEditorFactory(std::move(aKinds), true), FSzerkesztheto(aSzerkesztheto) {}
    // The text shown stays when it is still an item.
    void SetEntries(QWidget* aEditor, const QList<TEditorEntry>& aEntries) const override
    {
        auto* cb = qobject_cast<TTVEE_ComboBox*>(aEditor);
        if (!cb)
            return;
        // Replacing the items may disturb the text, so it is saved first and set again afterwards.
        const QString text = cb->Text();
        TVEE_ComboElemei(cb, aEntries);
        cb->SetEditValue(text);
    }

protected:
    TTVEE_ComboBox* NewEditor() const override { return TVEE_UjCombo<TTVEE_ComboBox>(FSzerkesztheto); }
    TEditorValue Read(const TTVEE_ComboBox* cb) const override { return TVEE_ComboErteke(cb, FSzerkesztheto); }
    void Write(TTVEE_ComboBox* cb, const TEditorValue& v) const override
    {
        // Emptied first: if the key is no longer among the items, the combo shows nothing instead
        // of the former choice.
        cb->SetEditValue(QString());
        if (FSzerkesztheto) {
            if (VanErtek(v.Scalar))
                cb->SetEditValue(v.Scalar.toString());
        } else if (!v.Entries.isEmpty()) {
            // A fixed list holds one choice, so only the first entry is looked at. The place of
            // its key in Kulcsok is also the place of its text in Items.
            const int i = int(cb->Kulcsok.indexOf(v.Entries.first().Key));
            if (i >= 0)
                cb->SetEditValue(cb->Items().value(i));
        }
    }

private:
    bool FSzerkesztheto;
};

// Every ticked entry with its key, in item order.
class TTobbesListaGyar : public TTypedEditorFactory<TTVEE_CheckListBox> {
public:
    explicit TTobbesListaGyar(TEditorKinds aKinds) : TTypedEditorFactory(std::move(aKinds), true) {}
    void SetEntries(QWidget* aEditor, const QList<TEditorEntry>& aEntries) const override
    {
        auto* cl = qobject_cast<TTVEE_CheckListBox*>(aEditor);
        if (!cl)
            return;
        // Clearing removes the ticks along with the items, and the new items start unticked. The
        // value therefore has to be written again after the entries are replaced.
        cl->Clear();
        for (const TEditorEntry& e : aEntries)
            cl->AddItem(e.Text, e.Key, false);
    }

protected:
    TEditorValue Read(const TTVEE_CheckListBox* cl) const override
    {
        TEditorValue v;
        for (int i = 0; i < cl->Count(); ++i)
            if (cl->Checked(i))
                v.Entries << TEditorEntry{cl->ItemText(i), int(cl->ItemObject(i))};
        return v;
    }
    void Write(TTVEE_CheckListBox* cl, const TEditorValue& v) const override
    {
        const QList<int> kulcsok = v.Keys();
        // Sets every item, ticked or not, so choices left from an earlier value disappear. A key
        // without an item has no effect.
        for (int i = 0; i < cl->Count(); ++i)
            cl->SetChecked(i, kulcsok.contains(int(cl->ItemObject(i))));
    }
};

}  // namespace

// Fills texts and keys from the same loop, which keeps Items and Kulcsok parallel; reading and
// writing a fixed list both depend on that.
void TVEE_ComboElemei(TTVEE_ComboBox* aCombo, const QList<TEditorEntry>& aEntries)
{
    QStringList nevek;
    QList<int> kulcsok;
    for (const TEditorEntry& e : aEntries) {
        nevek << e.Text;
        kulcsok << e.Key;
    }
    aCombo->SetItems(nevek);
    aCombo->Kulcsok = kulcsok;
}

TEditorValue TVEE_ComboErteke(const TTVEE_ComboBox* aCombo, bool aSzerkesztheto)
{
    TEditorValue v;
    if (aSzerkesztheto) {
        const QString t = aCombo->Text().trimmed();
        if (!t.isEmpty())
            v.Scalar = t;
    } else if (const int i = aCombo->ItemIndex(); i >= 0 && i < aCombo->Kulcsok.size()) {
        // The index is checked against the keys as well; with nothing chosen the value returned is
        // empty.
        v.Entries << TEditorEntry{aCombo->Items().value(i), aCombo->Kulcsok[i]};
    }
    return v;
}

std::unique_ptr<TEditorFactory> TVEE_SzovegGyar(TEditorKinds aTipusok)
{
    return std::make_unique<TSzovegGyar<TTVEE_Edit>>(std::move(aTipusok));
}

std::unique_ptr<TEditorFactory> TVEE_MemoGyar(TEditorKinds aTipusok, bool aGorgeto)
{
    // Always an explicit 0 or 1, so a memo made here doesn't keep the setting of its constructor.
    return std::make_unique<TSzovegGyar<TTVEE_Memo>>(std::move(aTipusok), aGorgeto ? 1 : 0);
}

std::unique_ptr<TEditorFactory> TVEE_EgeszGyar(TEditorKinds aTipusok)
{
    return std::make_unique<TSzamGyar<TTVEE_Int, true>>(std::move(aTipusok));
}

std::unique_ptr<TEditorFactory> TVEE_ValosGyar(TEditorKinds aTipusok)
{
    return std::make_unique<TSzamGyar<TTVEE_Double, false>>(std::move(aTipusok));
}

std::unique_ptr<TEditorFactory> TVEE_IgenNemGyar(TEditorKinds aTipusok) { return std::make_unique<TIgenNemGyar>(std::move(aTipusok)); }

std::unique_ptr<TEditorFactory> TVEE_ListaGyar(TEditorKinds aTipusok, bool aSzerkesztheto)
{
    return std::make_unique<TListaGyar>(std::move(aTipusok), aSzerkesztheto);
}

std::unique_ptr<TEditorFactory> TVEE_TobbesListaGyar(TEditorKinds aTipusok)
{
    return std::make_unique<TTobbesListaGyar>(std::move(aTipusok));
}

// The shared registry is built on the first call and is never deleted, so references to its
// factories stay valid until the program ends. A new property type needs an entry here under the
// same name that its descriptor carries in Tipus.
const TEditorFactoryRegistry& EgyeniMezoSzerkesztok()
{
    static const TEditorFactoryRegistry* gyarak = [] {
        auto* r = new TEditorFactoryRegistry();
        r->Register(QStringLiteral("str"), TVEE_SzovegGyar(QStringList{QStringLiteral("str")}));
        r->Register(QStringLiteral("memo"), TVEE_MemoGyar(QStringList{QStringLiteral("memo")}, true));
        r->Register(QStringLiteral("int"), TVEE_EgeszGyar(QStringList{QStringLiteral("int")}));
        r->Register(QStringLiteral("double"), TVEE_ValosGyar(QStringList{QStringLiteral("double")}));
        r->Register(QStringLiteral("bool"), TVEE_IgenNemGyar(QStringList{QStringLiteral("bool")}));
        // lista1 and listaedit1 share one factory class: the first yields an entry with its key,
        // the second plain text that need not be among the items.
        r->Register(QStringLiteral("lista1"), TVEE_ListaGyar(QStringList{QStringLiteral("lista1")}, false));
        r->Register(QStringLiteral("listaedit1"), TVEE_ListaGyar(QStringList{QStringLiteral("listaedit1")}, true));
        r->Register(QStringLiteral("listamulti"), TVEE_TobbesListaGyar(QStringList{QStringLiteral("listamulti")}));
        return r;
    }();
    return *gyarak;
}

// --- TITVEE_Control --------------------------------------------------------------------------

TITVEE_Control::TITVEE_Control(QObject* aOwner)
    : TITVEE_ControlAlap(aOwner),
      FSeged(new TTVE_DB_Muvelet_Seged(this)),
      FComboQuery(CreateTervixQuery(this, QStringLiteral("select * from EGYM_kodnev where \"prop_kod\" = :pk ")))
{
}

TITVEE_Control::~TITVEE_Control() = default;

void TITVEE_Control::Init(TLayoutGroup* aGroup, QWidget* aCtrl, const TTVEPropLeiro& aLeiro, bool aCsakOlvashato)
{
    FSeged->SetLeiro(aLeiro);
    // The property's type alone decides which factory goes with the control, so aCtrl must be of
    // the kind that factory handles.
    Elhelyezes(aGroup, aCtrl, EgyeniMezoSzerkesztok().FactoryFor(aLeiro.Tipus), aCsakOlvashato);
}

// Shows the value that belongs to the given record. If the load throws, the control is left empty
// and marked as not to be saved, instead of showing the value of the previous record.
void TITVEE_Control::Load_From_DB(int aKapcsolt_Kod)
{
    FSaveThis = false;
    Allapot_Frissitese();
    Ertek_Megjelenitese(TTVE_DB_Muvelet_Seged_Ertek());
    TTVE_DB_Muvelet_Seged_Ertek ertek;
    FSeged->Betoltes(aKapcsolt_Kod, ertek);
    // The entries are reloaded before the value is displayed, since a stored key can only select
    // an entry that is present.
    RefreshValues_From_DB();
    Ertek_Megjelenitese(ertek);
    FKapcsolt_Kod = aKapcsolt_Kod;
    FSaveThis = true;
    Allapot_Frissitese();
}

void TITVEE_Control::RefreshValues_From_DB()
{
    QString mezo;
    bool lista = false;
    // Nothing to do for a type that is unknown or no list, or when the control holds no list.
    if (!TipusAdatai(FSeged->Leiro().Tipus, mezo, lista) || !lista || !ListaVezerlo())
        return;
    QStringList nevek;
    QList<int> kulcsok;
    TTervixEgyeniMezok_Editor::ReloadComboItems(nevek, kulcsok, FSeged->Leiro(), true);
    QList<TEditorEntry> bejegyzesek;
    // Names and keys come back as parallel lists and are paired by index.
    for (int i = 0; i < nevek.size(); ++i)
        bejegyzesek << TEditorEntry{nevek[i], kulcsok[i]};
    FFactory->SetEntries(FAssocCtrl, bejegyzesek);
}

// Converts what the control holds now into the form used for storage, without changing FErtek.
TTVE_DB_Muvelet_Seged_Ertek TITVEE_Control::Ertek_Kiolvasasa() const
{
    TTVE_DB_Muvelet_Seged_Ertek e;
    if (!FFactory)
        return e;
    const TEditorValue v = FFactory->Value(FAssocCtrl);
    if (!v.Entries.isEmpty()) {
        QStringList nevek;
        for (const TEditorEntry& b : v.Entries)
            nevek << b.Text;
        e.Kodja = KodokSzovegkent(v.Keys());
        // For lists both parts are kept: the keys, which restore the choice, and the names for
        // reading. Two ticked entries A and B give "A; B".
        e.Erteke = nevek.join(QStringLiteral("; "));
    } else if (VanErtek(v.Scalar)) {
        e.Erteke = v.Scalar;
    }
    e.VanErteke = !v.IsEmpty();
    return e;
}

void TITVEE_Control::Ertek_Megjelenitese(const TTVE_DB_Muvelet_Seged_Ertek& aErtek)
{
    TEditorValue v;
    if (aErtek.VanErteke) {
        v.Scalar = aErtek.Erteke;
        // Stored keys, "," between them; a part that is no number matches no entry.
        if (VanErtek(aErtek.Kodja))
            for (const QString& part : aErtek.Kodja.toString().split(QLatin1Char(','))) {
                bool ok = false;
                const int k = part.trimmed().toInt(&ok);
                if (ok)
                    v.Entries << TEditorEntry{QString(), k};
            }
    }
    // A missing value is written too, as an empty one, which clears the control.
    if (FFactory)
        FFactory->SetValue(FAssocCtrl, v);
    FErtek = aErtek;
}

void TITVEE_Control::ElemekSzerkesztese()
{
    if (FCsakOlvashato || !ListaVezerlo())
        return;
    // The choice is read before the list editor opens and shown again after the reload. As it is
    // matched by key, a renamed entry stays chosen, while a removed one is no longer selected.
    const TTVE_DB_Muvelet_Seged_Ertek ertek = Ertek_Kiolvasasa();
    ::KodNevSzerkesztes(FSeged->Leiro(), false);
    RefreshValues_From_DB();
    Ertek_Megjelenitese(ertek);
}

bool TITVEE_Control::IsValueOK()
{
    const TTVE_DB_Muvelet_Seged_Ertek ertek = Ertek_Kiolvasasa();
    // An empty mandatory property is refused only when the control is marked for saving. Unmarked
    // ones pass here, and Save_Data judges them together with the rest.
    if (FSeged->Leiro().Kotelezo && FSaveThis && !ertek.VanErteke) {
        frmTervixMsgDialog::TervixShowMessage(
            QStringLiteral("Egy kötelező mező (\"%1\") nincs kitöltve!").arg(FSeged->Leiro().Nev));
        return false;
    }
    return true;
}

bool TITVEE_Control::Save_To_DB(TPgTransaction& aTr)
{
    TTVE_DB_Muvelet_Seged_Ertek ertek = Ertek_Kiolvasasa();
    const bool ok = IsValueOK();
    // A control not marked for saving passes on an absent value, whatever it shows.
    if (!FSaveThis)
        ertek.VanErteke = false;
    // Written whatever the check returned, so a caller that wants to refuse bad input must call
    // IsValueOK beforehand, as Save_Data does.
    FSeged->Elmentes(aTr, ertek);
    FErtek = ertek;
    return ok;
}

// --- TTVEE_TabSheet ------------------------------------------------------------------------------

TTVEE_TabSheet::TTVEE_TabSheet(QObject* aOwner) : TTVEE_TabSheetAlap(aOwner, QStringLiteral("EGYM_Kategoria_")) {}

// --- TTervixEgyeniMezok_Editor ---------------------------------------------------------------------

TTervixEgyeniMezok_Editor::TTervixEgyeniMezok_Editor(QObject* aOwner)
    : TTVEE_EditorAlap(aOwner, QStringLiteral("EGYM_Editor_Component"))
{
}

TTervixEgyeniMezok_Editor::~TTervixEgyeniMezok_Editor() = default;

// Fills both lists with the entries of one property. With aRendezett they come in their set order
// and then by name, otherwise by name alone.
void TTervixEgyeniMezok_Editor::ReloadComboItems(QStringList& aLista, QList<int>& aKulcsok, const TTVEPropLeiro& aLeiro,
                                                 bool aRendezett)
{
    TVEE_KodNevekBetoltese(
        aLista, aKulcsok,
        QStringLiteral("select * from EGYM_kodnev where \"prop_kod\" = :pk ") +
            (aRendezett ? QStringLiteral("order by sorrend, nev") : QStringLiteral(" order by nev ")),
        aLeiro.Kod);
}

bool TTervixEgyeniMezok_Editor::Build_Editor(TLayoutControl* aLayout)
{
    Q_UNUSED(aLayout);
    if (!LapokKezdese(QStringLiteral("EGYM_Kategoriak")))
        return false;
    // Sorting by category first delivers the properties of a category one after another.
    // Properties without a category are left out, because the condition on k.tabla fails for them.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.*, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev "
                                "from EGYM_tulajdonsag t left join EGYM_kategoria k on (k.kod = t.kateg_kod) "
                                "where k.tabla = :kt order by k.sorrend, k.nev, t.sorrend, t.nev")));
    q->ParamByName(QStringLiteral("kt"))->SetAsString(FSzuloAdat_TipusNev);
    q->Open();
    // The lambda turns the current row into a descriptor, and the registry supplies the factory
    // for its type.
    return LapokEpitese(q.get(), [](TDataSet* d) { return PropLeiroMezokbol(d); }, EgyeniMezoSzerkesztok());
}

void TTervixEgyeniMezok_Editor::Load_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    // All controls are loaded for the same record, so FSzuloAdat_Kod must be set beforehand.
    for (TITVEE_Control* c : list)
        c->Load_From_DB(FSzuloAdat_Kod);
}

bool TTervixEgyeniMezok_Editor::Save_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    bool valamiMentve = false, kotelezoKimarad = false;
    for (TITVEE_Control* c : list) {
        // The first missing mandatory value stops the save; IsValueOK has shown the message, and
        // nothing has been written yet.
        if (!c->IsValueOK())
            return false;
        if (c->SaveThis())
            valamiMentve = true;
        else if (c->PropRec().Kotelezo)
            kotelezoKimarad = true;
    }
    // Either a mandatory property is marked for saving or nothing is. Two marked controls beside
    // an unmarked mandatory one end in the exception, while a record with no marked control at all
    // goes through.
    if (valamiMentve && kotelezoKimarad)
        throw Exception(QStringLiteral("A kötelező mezők egyike kitöltetlen/nem kerül mentésre, míg más mezők igen!"));
    // The values of the record are saved together or not at all.
    TPgTransaction tr(GlobalPgConnection.data());
    // Unmarked controls are included as well and pass on their absent value.
    for (TITVEE_Control* c : list)
        c->Save_To_DB(tr);
    tr.Commit();
    return true;
}
