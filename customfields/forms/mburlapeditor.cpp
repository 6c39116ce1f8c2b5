#include "customfields/forms/mburlapeditor.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/fields.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSet>

#include <memory>

using namespace TervixNaplo;
using namespace frmTvxNotificationMsg;
using namespace frmTervixMsgDialog;
using namespace GuiDatamodule;

std::function<void(const TMBURMezoLeiro& aLeiro)> MBUrlapKodListaSzerkesztesProc;
std::function<void(TcxImage* aImage, bool aMaximized)> MBUrlapKepMegtekintesProc;

namespace {

const QString URLHint = QStringLiteral("URL megnyitása: Ctrl + bal egérgomb, vagy Ctrl + Enter");

bool VanErtek(const QVariant& v)
{
    return v.isValid() && !VarIsNull(v);
}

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

bool TMBUR_TVURL::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InnerControl()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            const bool ctrl = k->modifiers() & Qt::ControlModifier;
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

bool TMBUR_TVFix_Kep::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == View() && event->type() == QEvent::MouseButtonDblClick) {
        if (MBUrlapKepMegtekintesProc)
            MBUrlapKepMegtekintesProc(this, false);
        return true;
    }
    return TcxImage::eventFilter(watched, event);
}

// --- TIMBUR_Control ---------------------------------------------------------------------------

TIMBUR_Control::TIMBUR_Control(QObject* aOwner)
    : QObject(aOwner)
    , FSeged(new TMBUR_DB_Muvelet_Seged(this))
{
}

TIMBUR_Control::~TIMBUR_Control()
{
    delete FLayoutItem.data();
    delete FAssocCtrl.data();
}

void TIMBUR_Control::Init(TMBUR_Editor* aEditor, TLayoutGroup* aMainGroup, QWidget* aCtrl,
                          const TMBURMezoLeiro& aLeiro, bool aCsakOlvashato)
{
    FEditor = aEditor;
    FMainGroup = aMainGroup;
    FAssocCtrl = aCtrl;
    const bool fix = MBUrlapFixTipus(aLeiro.Mezo_Tipus);
    FSeged->SetLeiro(aLeiro);
    SetCsakOlvashato(fix || aCsakOlvashato);
    FCaption = aLeiro.Nev;
    if (TLayoutControl* lc = aEditor->LayoutControl()) {
        FLayoutItem = lc->CreateItem(aCtrl, FCaption, QStringLiteral("LI_") + aCtrl->objectName());
        aMainGroup->InsertChild(FLayoutItem);
        if (auto* label = FLayoutItem->findChild<QLabel*>()) {
            label->setToolTip(aLeiro.Leiras);
            label->installEventFilter(this);
        }
    }
    FSaveThis = true;
    RefreshLayoutItem();
}

void TIMBUR_Control::SetCsakOlvashato(bool value)
{
    FCsakOlvashato = value;
    if (auto* e = qobject_cast<TcxCustomEdit*>(FAssocCtrl))
        e->SetReadOnly(value);
    else if (auto* c = qobject_cast<TMBUR_TVCheckBox*>(FAssocCtrl))
        c->SetReadOnly(value);
}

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

void TIMBUR_Control::Load_From_DB(int aUrlap_Kod)
{
    FSaveThis = false;
    SetValue_To_Control(TMBUR_DB_Muvelet_Seged_Ertek());
    TMBUR_DB_Muvelet_Seged_Ertek ertek;
    FSeged->Betoltes(aUrlap_Kod, FEditor->AdatQuery(), FEditor->LookupQuery1(), FEditor->LookupQuery2(), ertek);
    RefreshValues_From_DB(ertek);
    SetValue_To_Control(ertek);
    FUrlap_Kod = aUrlap_Kod;
    FSaveThis = true;
    RefreshLayoutItem();
}

void TIMBUR_Control::RefreshValues_From_DB(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek)
{
    auto* combo = qobject_cast<TMBUR_TVComboBox*>(FAssocCtrl);
    if (!combo)
        return;
    const TMBURMezoLeiro l = FSeged->Leiro();
    QStringList items;
    QList<int> kodok;
    const QStringList lines = FEditor->MezoSor(l.Kod).Valaszthato.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.isEmpty())
            continue;
        items << line;
        kodok << 0;
    }
    if (aErtek.VanErteke) {
        const QString text = VarToStr(aErtek.Erteke);
        if (!items.contains(text, Qt::CaseInsensitive)) {
            items << text;
            kodok << (FErtek.VanErteke ? VarToInt(FErtek.Kodja) : 0);
        }
    }
    combo->SetItems(items);
    combo->Kulcsok = kodok;
}

void TIMBUR_Control::SetValue_To_Control(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek)
{
    QWidget* c = FAssocCtrl;
    const QString tipus = FSeged->Leiro().Mezo_Tipus;
    if (auto* combo = qobject_cast<TMBUR_TVComboBox*>(c)) {
        if (MBUrlapIsLista1(tipus)) {
            combo->SetEditValue(QVariant());
            if (aErtek.VanErteke) {
                const int i = combo->Items().indexOf(VarToStr(aErtek.Erteke));
                combo->SetEditValue(i >= 0 ? QVariant(combo->Items().at(i)) : QVariant());
            }
        } else {
            combo->SetEditValue(aErtek.VanErteke ? QVariant(VarToStr(aErtek.Erteke)) : QVariant());
        }
    } else if (qobject_cast<TMBUR_TVFix_URL*>(c) || qobject_cast<TMBUR_TVFix_Szoveg*>(c) ||
               qobject_cast<TMBUR_TVFix_Kep*>(c)) {
        // fixed content
    } else if (auto* i = qobject_cast<TMBUR_TVInt*>(c)) {
        i->SetEditValue(aErtek.VanErteke ? QVariant(VarToInt(aErtek.Erteke)) : QVariant());
    } else if (auto* b = qobject_cast<TMBUR_TVCheckBox*>(c)) {
        b->setChecked(aErtek.VanErteke && aErtek.Erteke.toBool());
    } else if (auto* e = qobject_cast<TcxCustomEdit*>(c)) {
        const bool szoveg = qobject_cast<TMBUR_TVEdit*>(c) || qobject_cast<TMBUR_TVURL*>(c) ||
                            qobject_cast<TMBUR_TVMemo*>(c);
        if (szoveg)
            e->SetEditValue(aErtek.VanErteke ? QVariant(VarToStr(aErtek.Erteke)) : QVariant());
        else
            e->SetEditValue(aErtek.VanErteke ? aErtek.Erteke : QVariant());
    }
    FErtek = aErtek;
}

void TIMBUR_Control::GetValue_From_Control(TMBUR_DB_Muvelet_Seged_Ertek& oErtek) const
{
    oErtek = TMBUR_DB_Muvelet_Seged_Ertek();
    QWidget* c = FAssocCtrl;
    const QString tipus = FSeged->Leiro().Mezo_Tipus;
    if (auto* combo = qobject_cast<TMBUR_TVComboBox*>(c)) {
        if (MBUrlapIsLista1(tipus)) {
            const int i = combo->ItemIndex();
            if (i >= 0) {
                oErtek.VanErteke = true;
                oErtek.Erteke = combo->Items().at(i);
                oErtek.Kodja = combo->Kulcsok.value(i);
            }
        } else {
            const QString t = combo->Text().trimmed();
            if (!t.isEmpty()) {
                oErtek.VanErteke = true;
                oErtek.Erteke = t;
            }
        }
        return;
    }
    if (auto* b = qobject_cast<TMBUR_TVCheckBox*>(c)) {
        oErtek.VanErteke = true;
        oErtek.Erteke = b->isChecked();
        return;
    }
    if (qobject_cast<TMBUR_TVFix_Szoveg*>(c) || qobject_cast<TMBUR_TVFix_Kep*>(c))
        return;
    if (auto* e = qobject_cast<TcxCustomEdit*>(c)) {
        if (qobject_cast<TMBUR_TVEdit*>(c) || qobject_cast<TMBUR_TVURL*>(c) || qobject_cast<TMBUR_TVMemo*>(c)) {
            const QString t = e->Text().trimmed();
            if (!t.isEmpty())
                oErtek.Erteke = t;
        } else if (qobject_cast<TMBUR_TVInt*>(c)) {
            if (VanErtek(e->EditValue()))
                oErtek.Erteke = VarToInt(e->EditValue());
        } else {
            oErtek.Erteke = e->EditValue();
        }
    }
    oErtek.VanErteke = VanErtek(oErtek.Erteke) && !(VarIsStr(oErtek.Erteke) && oErtek.Erteke.toString().isEmpty());
}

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

void TIMBUR_Control::LayoutItemCaptionClick()
{
    if (FCsakOlvashato || !qobject_cast<TMBUR_TVComboBox*>(FAssocCtrl))
        return;
    const TMBURMezoLeiro l = FSeged->Leiro();
    if (MBUrlapKodListaSzerkesztesProc)
        MBUrlapKodListaSzerkesztesProc(l);
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select valaszthato_ertekek from MBUR_mezo where kod = :k"),
                             {QStringLiteral("k")}, {l.Kod}, QString(), v);
    FEditor->SetValaszthato(l.Kod, VanErtek(v) ? v.toString() : QString());
    RefreshValues_From_DB(FErtek);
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

QWidget* TMBUR_Editor::ControlLetrehozasa(const TMBURMezoLeiro& aLeiro)
{
    const QString t = aLeiro.Mezo_Tipus;
    const TMezoSor sor = FMezoDS.value(aLeiro.Kod);
    if (t == QLatin1String("str"))
        return new TMBUR_TVEdit();
    if (t == QLatin1String("url"))
        return new TMBUR_TVURL();
    if (t == QLatin1String("memo"))
        return new TMBUR_TVMemo();
    if (t == QLatin1String("int"))
        return new TMBUR_TVInt();
    if (t == QLatin1String("date"))
        return new TMBUR_TVDateEdit();
    if (t == QLatin1String("time"))
        return new TMBUR_TVTimeEdit();
    if (t == QLatin1String("bool")) {
        auto* c = new TMBUR_TVCheckBox();
        c->setText(sor.FixUrl.isEmpty() ? QStringLiteral("Igen") : sor.FixUrl);
        return c;
    }
    if (t == QLatin1String("lista1") || t == QLatin1String("listaedit1")) {
        auto* c = new TMBUR_TVComboBox();
        c->SetDropDownListStyle(t == QLatin1String("lista1") ? lsFixedList : lsEditList);
        return c;
    }
    if (t == QLatin1String("fiximg")) {
        auto* c = new TMBUR_TVFix_Kep();
        QImage kep;
        MBUrlapDataModule()->Fix_Kep_Betoltese(int(aLeiro.Kod), sor.ModDate, kep);
        c->SetPicture(kep);
        return c;
    }
    if (t == QLatin1String("fixurl")) {
        auto* c = new TMBUR_TVFix_URL();
        c->SetEditValue(sor.FixUrl);
        return c;
    }
    if (t == QLatin1String("fixszoveg")) {
        auto* c = new TMBUR_TVFix_Szoveg();
        c->SetEditValue(sor.FixUrl);
        return c;
    }
    return nullptr;
}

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
    const QByteArray kinezet = FTipusQuery->FieldByName(QStringLiteral("urlap_kinezet"))->AsBytes();
    FTipusQuery->Close();

    Naploz(QStringLiteral("Űrlap mezők betöltése."));
    std::unique_ptr<TTervixQuery> mezok(CreateTervixQuery(
        nullptr, QStringLiteral(" select m.*, 0  from MBUR_mezo m  where m.urlaptipus_kod = :kod  and m.aktiv = True "
                                " order by  m.sorrend, m.nev, m.kod ")));
    mezok->ParamByName(QStringLiteral("kod"))->SetAsInteger(tipus);
    mezok->Open();
    FNagyMeretu = mezok->RecordCount() > 30;
    if (FNagyMeretu)
        ShowNotificationMsg(QStringLiteral("Űrlap szerkesztő létrehozása."), false, false, -1, false);
    Naploz(QStringLiteral("Választható értékek betöltése."));
    for (mezok->First(); !mezok->Eof(); mezok->Next()) {
        TMezoSor s;
        s.Valaszthato = mezok->FieldByName(QStringLiteral("valaszthato_ertekek"))->AsString();
        s.FixUrl = mezok->FieldByName(QStringLiteral("fix_url"))->AsString();
        s.ModDate = mezok->FieldByName(QStringLiteral("x_mod_date"))->AsVariant();
        FMezoDS.insert(quint32(mezok->FieldByName(QStringLiteral("kod"))->AsInteger()), s);
    }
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
        FControls.push_back(wrapper);
        wrapper->Init(this, FMainGroup, ctrl, leiro, FCsakOlvashato);
    }

    Naploz(QStringLiteral("Kinézet betöltése."));
    if (!kinezet.isEmpty()) {
        try {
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
        if (!TLayoutControl::ParentGroup(item))
            vVanUjMezo = true;
        item->SetCaption(c->Caption());
        item->setToolTip(c->MezoRec().Leiras);
    }
    A_KepCimek_Be_Es_Kikapcsolasa(aTervezesre);
    Naploz(QStringLiteral("Kész."));
    Naploz(QStringLiteral("Űrlap szerkesztő létrehozás vége."));
}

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

bool TMBUR_Editor::Save_Data()
{
    for (TIMBUR_Control* c : FControls)
        if (!c->IsValueOK())
            return false;
    for (TIMBUR_Control* c : FControls)
        c->Save_To_DB();
    return true;
}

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
        if (qobject_cast<TMBUR_TVFix_Kep*>(c->AssocCtrl()) && c->LayoutItem())
            c->LayoutItem()->SetCaption(aBe ? c->Caption() : QString());
}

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
