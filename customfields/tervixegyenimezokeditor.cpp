#include "tervixegyenimezokeditor.h"

#include "base/kxsystools.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

std::function<bool(const TTVEPropLeiro& aLeiro, bool aMenu)> KodNevSzerkesztesProc;

namespace {

bool VanErtek(const QVariant& v) { return v.isValid() && !VarIsNull(v); }

TImageList* GombKepek()
{
    TTervixDevexSkinComponentsRec rec;
    if (dmSkin::GetSkinComponents(rec) && rec.cdxButtonImageList)
        return rec.cdxButtonImageList;
    return nullptr;
}

}  // namespace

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
    static_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout())->addWidget(b);
    FButtons << b;
    return b;
}

// --- Editing controls ------------------------------------------------------------------------

TTVEE_Memo::TTVEE_Memo(QWidget* parent) : TcxMemo(parent) { SetScrollBars(ssVertical); }

TTVEE_Int::TTVEE_Int(QWidget* parent) : TcxCurrencyEdit(parent)
{
    SetDecimalPlaces(0);
    SetDisplayFormat(QStringLiteral(",0.;-,0."));
}

TTVEE_Double::TTVEE_Double(QWidget* parent) : TcxCurrencyEdit(parent)
{
    SetDecimalPlaces(8);
    SetDisplayFormat(QStringLiteral(",0.########;-,0.########"));
}

TTVEE_CheckBox::TTVEE_CheckBox(QWidget* parent) : TcxCheckListBox(parent)
{
    static int counter = 0;
    setObjectName(QStringLiteral("TVEE_CheckBox_%1").arg(++counter));
    ListBox()->setFrameShape(QFrame::NoFrame);
    OnClickCheck = [this](QObject*, int index) { CheckClick(index); };
}

void TTVEE_CheckBox::Elemek()
{
    Clear();
    AddItem(QStringLiteral("Igen"));
    AddItem(QStringLiteral("Nem"));
    ListBox()->setFlow(QListView::LeftToRight);
    setFixedHeight(qMax(20, ListBox()->sizeHintForRow(0) + 4));
}

bool TTVEE_CheckBox::Checked() const { return Count() > 0 && TcxCheckListBox::Checked(0); }

void TTVEE_CheckBox::SetChecked(bool value)
{
    FValtas = true;
    TcxCheckListBox::SetChecked(0, value);
    TcxCheckListBox::SetChecked(1, !value);
    FValtas = false;
}

bool TTVEE_CheckBox::Choosen() const
{
    return Count() > 1 && (TcxCheckListBox::Checked(0) || TcxCheckListBox::Checked(1));
}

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
    TcxCheckListBox::SetChecked(1 - index, !TcxCheckListBox::Checked(index));
    FValtas = false;
}

// --- TITVEE_Control --------------------------------------------------------------------------

TITVEE_Control::TITVEE_Control(QObject* aOwner)
    : QObject(aOwner),
      FSeged(new TTVE_DB_Muvelet_Seged(this)),
      FComboQuery(CreateTervixQuery(this, QStringLiteral("select * from EGYM_kodnev where \"prop_kod\" = :pk ")))
{
}

TITVEE_Control::~TITVEE_Control()
{
    delete FControlItem.data();
    delete FAssocCtrl.data();
    delete FGroup.data();
}

void TITVEE_Control::Init(TLayoutGroup* aGroup, QWidget* aCtrl, const TTVEPropLeiro& aLeiro, bool aCsakOlvashato)
{
    FMainGroup = aGroup;
    FGroup = new TTVEE_GroupBox();
    FGroup->setObjectName(QStringLiteral("grp_") + aCtrl->objectName());
    aGroup->AddItem(FGroup, QString(), ahClient);
    TImageList* kepek = GombKepek();
    const QSize meret = kepek ? QSize(kepek->Width() + 8, kepek->Height() + 8) : QSize(8, 8);
    QToolButton* elemek = FGroup->AddHeaderButton(QStringLiteral("Elemek szerkesztése"));
    QToolButton* mentse = FGroup->AddHeaderButton(QStringLiteral("Mentse-e?"));
    for (QToolButton* b : {elemek, mentse}) {
        b->setMinimumSize(meret);
        if (kepek)
            b->setIcon(kepek->Icon(8));
    }
    connect(elemek, &QToolButton::clicked, this, [this] { ElemekSzerkesztese(); });
    connect(mentse, &QToolButton::clicked, this, [this] { Mentes_Valtas(); });
    FCsakOlvashato = aCsakOlvashato;
    FSeged->SetLeiro(aLeiro);
    FAssocCtrl = aCtrl;
    FControlItem = FGroup->Body()->AddItem(aCtrl, QString(), ahClient);
    FSaveThis = true;
    Allapot_Frissitese();
}

void TITVEE_Control::Allapot_Frissitese()
{
    if (!FGroup)
        return;
    if (FControlItem)
        FControlItem->SetVisible(FSaveThis);
    const TTVEPropLeiro& l = FSeged->Leiro();
    FGroup->SetCaption((l.Kotelezo ? QStringLiteral("*") : QString()) + l.Nev + QStringLiteral(":"));
    if (QToolButton* mentse = FGroup->HeaderButton(1)) {
        TImageList* kepek = GombKepek();
        mentse->setIcon(kepek ? kepek->Icon(FSaveThis ? 0 : 5) : QIcon());
        mentse->setCheckable(true);
        mentse->setChecked(FSaveThis);
    }
    if (QToolButton* elemek = FGroup->HeaderButton(0))
        elemek->setEnabled(qobject_cast<TTVEE_ComboBox*>(FAssocCtrl) || qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl));
}

void TITVEE_Control::Mentes_Valtas()
{
    FSaveThis = !FSaveThis;
    Allapot_Frissitese();
}

void TITVEE_Control::Load_From_DB(int aKapcsolt_Kod)
{
    FSaveThis = false;
    Allapot_Frissitese();
    Ertek_Megjelenitese(TTVE_DB_Muvelet_Seged_Ertek());
    TTVE_DB_Muvelet_Seged_Ertek ertek;
    FSeged->Betoltes(aKapcsolt_Kod, ertek);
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
    if (!TipusAdatai(FSeged->Leiro().Tipus, mezo, lista) || !lista)
        return;
    QStringList nevek;
    QList<int> kulcsok;
    TTervixEgyeniMezok_Editor::ReloadComboItems(nevek, kulcsok, FSeged->Leiro(), true);
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
        const QString text = cb->Text();
        cb->SetItems(nevek);
        cb->Kulcsok = kulcsok;
        cb->SetEditValue(text);
    } else if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        cl->Clear();
        for (int i = 0; i < nevek.size(); ++i)
            cl->AddItem(nevek[i], kulcsok[i], false);
    }
}

TTVE_DB_Muvelet_Seged_Ertek TITVEE_Control::Ertek_Kiolvasasa() const
{
    TTVE_DB_Muvelet_Seged_Ertek e;
    const QString tipus = FSeged->Leiro().Tipus;
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
        if (tipus == QLatin1String("lista1")) {
            const int i = cb->ItemIndex();
            if (i >= 0 && i < cb->Kulcsok.size()) {
                e.VanErteke = true;
                e.Kodja = cb->Kulcsok[i];
                e.Erteke = cb->Items().value(i);
            }
        } else {
            const QString t = cb->Text().trimmed();
            if (!t.isEmpty()) {
                e.VanErteke = true;
                e.Erteke = t;
            }
        }
        return e;
    }
    if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        QList<int> keys;
        QStringList names;
        for (int i = 0; i < cl->Count(); ++i)
            if (cl->Checked(i)) {
                keys << int(cl->ItemObject(i));
                names << cl->ItemText(i);
            }
        if (!keys.isEmpty()) {
            e.VanErteke = true;
            e.Kodja = KodokSzovegkent(keys);
            e.Erteke = names.join(QStringLiteral("; "));
        }
        return e;
    }
    if (auto* ed = qobject_cast<TTVEE_Edit*>(FAssocCtrl)) {
        const QString t = ed->Text().trimmed();
        if (!t.isEmpty())
            e.Erteke = t;
    } else if (auto* m = qobject_cast<TTVEE_Memo*>(FAssocCtrl)) {
        const QString t = m->Text().trimmed();
        if (!t.isEmpty())
            e.Erteke = t;
    } else if (auto* i = qobject_cast<TTVEE_Int*>(FAssocCtrl)) {
        if (VanErtek(i->EditValue()))
            e.Erteke = qint64(qRound64(i->EditValue().toDouble()));
    } else if (auto* d = qobject_cast<TTVEE_Double*>(FAssocCtrl)) {
        if (VanErtek(d->EditValue()))
            e.Erteke = d->EditValue().toDouble();
    } else if (auto* c = qobject_cast<TTVEE_CheckBox*>(FAssocCtrl)) {
        if (c->Choosen())
            e.Erteke = c->Checked();
    }
    e.VanErteke = VanErtek(e.Erteke);
    return e;
}

void TITVEE_Control::Ertek_Megjelenitese(const TTVE_DB_Muvelet_Seged_Ertek& aErtek)
{
    const QString tipus = FSeged->Leiro().Tipus;
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
        cb->SetEditValue(QString());
        if (aErtek.VanErteke) {
            if (tipus == QLatin1String("lista1")) {
                bool ok = false;
                const int k = aErtek.Kodja.toString().toInt(&ok);
                const int i = cb->Kulcsok.indexOf(ok ? k : 0);
                if (i >= 0)
                    cb->SetEditValue(cb->Items().value(i));
            } else {
                cb->SetEditValue(aErtek.Erteke.toString());
            }
        }
    } else if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        for (int i = 0; i < cl->Count(); ++i)
            cl->SetChecked(i, false);
        if (aErtek.VanErteke)
            for (const QString& part : aErtek.Kodja.toString().split(QLatin1Char(','))) {
                bool ok = false;
                const int k = part.trimmed().toInt(&ok);
                for (int i = 0; ok && i < cl->Count(); ++i)
                    if (cl->ItemObject(i) == k)
                        cl->SetChecked(i, true);
            }
    } else if (auto* ed = qobject_cast<TTVEE_Edit*>(FAssocCtrl)) {
        ed->SetText(aErtek.VanErteke ? aErtek.Erteke.toString() : QString());
    } else if (auto* m = qobject_cast<TTVEE_Memo*>(FAssocCtrl)) {
        m->SetText(aErtek.VanErteke ? aErtek.Erteke.toString() : QString());
    } else if (auto* i = qobject_cast<TTVEE_Int*>(FAssocCtrl)) {
        i->SetEditValue(QVariant());
        if (aErtek.VanErteke)
            i->SetEditValue(double(aErtek.Erteke.toLongLong()));
    } else if (auto* d = qobject_cast<TTVEE_Double*>(FAssocCtrl)) {
        d->SetEditValue(QVariant());
        if (aErtek.VanErteke)
            d->SetEditValue(aErtek.Erteke.toDouble());
    } else if (auto* c = qobject_cast<TTVEE_CheckBox*>(FAssocCtrl)) {
        if (aErtek.VanErteke)
            c->SetChecked(aErtek.Erteke.toBool());
        else
            c->SetChoosen(false);
    }
    FErtek = aErtek;
}

void TITVEE_Control::ElemekSzerkesztese()
{
    if (FCsakOlvashato || !(qobject_cast<TTVEE_ComboBox*>(FAssocCtrl) || qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)))
        return;
    const TTVE_DB_Muvelet_Seged_Ertek ertek = Ertek_Kiolvasasa();
    if (KodNevSzerkesztesProc)
        KodNevSzerkesztesProc(FSeged->Leiro(), false);
    RefreshValues_From_DB();
    Ertek_Megjelenitese(ertek);
}

bool TITVEE_Control::IsValueOK()
{
    const TTVE_DB_Muvelet_Seged_Ertek ertek = Ertek_Kiolvasasa();
    if (FSeged->Leiro().Kotelezo && FSaveThis && !ertek.VanErteke) {
        frmTervixMsgDialog::TervixShowMessage(
            QStringLiteral("Egy kötelező mező (\"%1\") nincs kitöltve!").arg(FSeged->Leiro().Nev));
        return false;
    }
    return true;
}

bool TITVEE_Control::Save_To_DB()
{
    TTVE_DB_Muvelet_Seged_Ertek ertek = Ertek_Kiolvasasa();
    const bool ok = IsValueOK();
    if (!FSaveThis)
        ertek.VanErteke = false;
    FSeged->Elmentes(ertek);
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

    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.*, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev "
                                "from EGYM_tulajdonsag t left join EGYM_kategoria k on (k.kod = t.kateg_kod) "
                                "where k.tabla = :kt order by k.sorrend, k.nev, t.sorrend, t.nev")));
    q->ParamByName(QStringLiteral("kt"))->SetAsString(FSzuloAdat_TipusNev);
    q->Open();
    TTVEE_TabSheet* page = nullptr;
    int elozo = 0;
    bool voltElozo = false;
    int szamlalo = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int kateg = q->FieldByName(QStringLiteral("kateg_kod"))->AsInteger();
        if (!voltElozo || kateg != elozo) {
            page = UjLap(new TTVEE_TabSheet(FPGC), kateg, q->FieldByName(QStringLiteral("kateg_nev"))->AsString());
            elozo = kateg;
            voltElozo = true;
        }
        ++szamlalo;
        const TTVEPropLeiro l = PropLeiroMezokbol(q.get());
        QWidget* ctrl = nullptr;
        if (l.Tipus == QLatin1String("str"))
            ctrl = new TTVEE_Edit();
        else if (l.Tipus == QLatin1String("memo"))
            ctrl = new TTVEE_Memo();
        else if (l.Tipus == QLatin1String("int"))
            ctrl = new TTVEE_Int();
        else if (l.Tipus == QLatin1String("double"))
            ctrl = new TTVEE_Double();
        else if (l.Tipus == QLatin1String("bool"))
            ctrl = new TTVEE_CheckBox();
        else if (l.Tipus == QLatin1String("lista1") || l.Tipus == QLatin1String("listaedit1")) {
            auto* cb = new TTVEE_ComboBox();
            cb->SetDropDownListStyle(l.Tipus == QLatin1String("lista1") ? lsFixedList : lsEditList);
            ctrl = cb;
        } else if (l.Tipus == QLatin1String("listamulti"))
            ctrl = new TTVEE_CheckListBox();
        if (!ctrl)
            continue;
        auto* unit = new TITVEE_Control(page);
        ctrl->setObjectName(QStringLiteral("CTR_%1_%2_%3").arg(szamlalo).arg(l.Tipus, kxsystools::EscapeNonIdentChars(l.Nev)));
        ctrl->setToolTip(l.Leiras);
        unit->Init(page->Group(), ctrl, l, !FSzerkeszthetiATorzsadatot);
        if (auto* c = qobject_cast<TTVEE_CheckBox*>(ctrl))
            c->Elemek();
    }
    return LapokLezarasa();
}

void TTervixEgyeniMezok_Editor::Load_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    for (TITVEE_Control* c : list)
        c->Load_From_DB(FSzuloAdat_Kod);
}

bool TTervixEgyeniMezok_Editor::Save_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    bool valamiMentve = false, kotelezoKimarad = false;
    for (TITVEE_Control* c : list) {
        if (!c->IsValueOK())
            return false;
        if (c->SaveThis())
            valamiMentve = true;
        else if (c->PropRec().Kotelezo)
            kotelezoKimarad = true;
    }
    if (valamiMentve && kotelezoKimarad)
        throw Exception(QStringLiteral("A kötelező mezők egyike kitöltetlen/nem kerül mentésre, míg más mezők igen!"));
    // The values of the record are saved together or not at all.
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
    for (TITVEE_Control* c : list)
        c->Save_To_DB();
    tr.Commit();
    return true;
}

void TTervixEgyeniMezok_Editor::Uncheck_All()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    for (TITVEE_Control* c : list) {
        c->SetSaveThis(false);
        c->Allapot_Frissitese();
    }
}
