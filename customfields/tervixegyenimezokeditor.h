#pragma once
// The run-time editor of the custom fields of one record: one tab page per
// category and one framed control per property, built into a layout group
// of the host; values loaded, checked and saved in one transaction. The
// control family (framed group with header buttons, the editing controls
// per type) is shared with the other property editors.

#include "customfields/dmegyenimezok.h"
#include "customfields/tveeszerkesztoalap.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editorfactory.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class TPgTransaction;
class QLabel;
class QToolButton;
class TTervixQuery;

// A framed group: caption at the top left, header buttons at the top right,
// and a body group for its items.
class TTVEE_GroupBox : public QFrame {
    Q_OBJECT
public:
    explicit TTVEE_GroupBox(QWidget* parent = nullptr);
    QString Caption() const;
    void SetCaption(const QString& caption);
    QToolButton* AddHeaderButton(const QString& hint);
    QToolButton* HeaderButton(int index) const { return FButtons.value(index); }
    TLayoutGroup* Body() const { return FBody; }

private:
    QLabel* FCaption;
    QList<QToolButton*> FButtons;
    TLayoutGroup* FBody;
};

// The layout control filling a window of the custom fields.
TLayoutControl* AblakElrendezes(QWidget* aForm);

// The editing controls, one class per value path.
class TTVEE_Edit : public TcxTextEdit {
    Q_OBJECT
public:
    using TcxTextEdit::TcxTextEdit;
};

class TTVEE_Memo : public TcxMemo {
    Q_OBJECT
public:
    explicit TTVEE_Memo(QWidget* parent = nullptr);
};

class TTVEE_Int : public TcxCurrencyEdit {
    Q_OBJECT
public:
    explicit TTVEE_Int(QWidget* parent = nullptr);
};

class TTVEE_Double : public TcxCurrencyEdit {
    Q_OBJECT
public:
    explicit TTVEE_Double(QWidget* parent = nullptr);
};

// Two items, "Igen" and "Nem": once one is ticked exactly one stays ticked.
class TTVEE_CheckBox : public TcxCheckListBox {
    Q_OBJECT
public:
    explicit TTVEE_CheckBox(QWidget* parent = nullptr);
    using TcxCheckListBox::Checked;
    using TcxCheckListBox::SetChecked;
    bool Checked() const;
    void SetChecked(bool value);
    bool Choosen() const;
    void SetChoosen(bool value);
    // The two items, height and columns (done by the editor).
    void Elemek();

private:
    void CheckClick(int index);
    bool FValtas = false;
};

class TTVEE_ComboBox : public TcxComboBox {
    Q_OBJECT
public:
    using TcxComboBox::TcxComboBox;
    // The entry keys of the items, in item order.
    QList<int> Kulcsok;
};

class TTVEE_CheckListBox : public TcxCheckListBox {
    Q_OBJECT
public:
    using TcxCheckListBox::TcxCheckListBox;
};

// A new combo box of class TCombo: an editable list or a fixed one.
template <class TCombo>
TCombo* TVEE_UjCombo(bool aSzerkesztheto)
{
    auto* cb = new TCombo();
    cb->SetDropDownListStyle(aSzerkesztheto ? lsEditList : lsFixedList);
    return cb;
}
// The entries into a combo box's items and keys, in order.
void TVEE_ComboElemei(TTVEE_ComboBox* aCombo, const QList<TEditorEntry>& aEntries);
// A combo box's value: its trimmed text (aSzerkesztheto), else its chosen entry.
TEditorValue TVEE_ComboErteke(const TTVEE_ComboBox* aCombo, bool aSzerkesztheto);

// The factories of the editing controls, for the property types given. Text
// controls hold their trimmed text, number controls their number, the yes/no
// control a boolean (as text "igen"/"nem"), list controls their chosen entries
// (the editable combo box its trimmed text).
std::unique_ptr<TEditorFactory> TVEE_SzovegGyar(TEditorKinds aTipusok);
// aGorgeto: with the vertical scroll bar.
std::unique_ptr<TEditorFactory> TVEE_MemoGyar(TEditorKinds aTipusok, bool aGorgeto);
std::unique_ptr<TEditorFactory> TVEE_EgeszGyar(TEditorKinds aTipusok);
std::unique_ptr<TEditorFactory> TVEE_ValosGyar(TEditorKinds aTipusok);
std::unique_ptr<TEditorFactory> TVEE_IgenNemGyar(TEditorKinds aTipusok);
// aSzerkesztheto: an editable list whose value is the typed text.
std::unique_ptr<TEditorFactory> TVEE_ListaGyar(TEditorKinds aTipusok, bool aSzerkesztheto);
std::unique_ptr<TEditorFactory> TVEE_TobbesListaGyar(TEditorKinds aTipusok);

// The editing controls of the custom fields by property type.
const TEditorFactoryRegistry& EgyeniMezoSzerkesztok();

class TTVEE_TabSheet;

// One property's editing unit.
class TITVEE_Control : public TITVEE_ControlAlap {
    Q_OBJECT
public:
    explicit TITVEE_Control(QObject* aOwner = nullptr);
    ~TITVEE_Control() override;

    void Init(TLayoutGroup* aGroup, QWidget* aCtrl, const TTVEPropLeiro& aLeiro, bool aCsakOlvashato);
    void Load_From_DB(int aKapcsolt_Kod);
    void RefreshValues_From_DB();
    bool IsValueOK();
    bool Save_To_DB(TPgTransaction& aTr);
    TTVE_DB_Muvelet_Seged_Ertek Ertek_Kiolvasasa() const;
    void Ertek_Megjelenitese(const TTVE_DB_Muvelet_Seged_Ertek& aErtek);
    void ElemekSzerkesztese() override;

    TTVEPropLeiro PropRec() const { return FSeged->Leiro(); }

protected:
    QString Felirat() const override { return FSeged->Leiro().Nev; }
    bool Kotelezo() const override { return FSeged->Leiro().Kotelezo; }

private:
    TTVE_DB_Muvelet_Seged* FSeged;
    TTVE_DB_Muvelet_Seged_Ertek FErtek;
    TTervixQuery* FComboQuery;
    int FKapcsolt_Kod = 0;
};

// One category page.
class TTVEE_TabSheet : public TTVEE_TabSheetAlap<TITVEE_Control> {
    Q_OBJECT
public:
    explicit TTVEE_TabSheet(QObject* aOwner = nullptr);
};

class TTervixEgyeniMezok_Editor : public TTVEE_EditorAlap<TTVEE_TabSheet> {
    Q_OBJECT
public:
    explicit TTervixEgyeniMezok_Editor(QObject* aOwner = nullptr);
    ~TTervixEgyeniMezok_Editor() override;

    bool Build_Editor(TLayoutControl* aLayout);
    void Load_Data();
    // Checks every control, then saves them all in one transaction.
    bool Save_Data();
    static void ReloadComboItems(QStringList& aLista, QList<int>& aKulcsok, const TTVEPropLeiro& aLeiro,
                                 bool aRendezett);

    int SzuloAdat_Kod() const { return FSzuloAdat_Kod; }
    void SetSzuloAdat_Kod(int v) { FSzuloAdat_Kod = v; }

private:
    int FSzuloAdat_Kod = 0;
};
