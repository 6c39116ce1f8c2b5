/*
 * Shows, edits, designs and prints one user-defined form. The entry routines at the end create the
 * window, set its mode and codes, and open the form and type rows; RecreateEditor then builds the
 * type's own fields through FEditor and adds the fixed elements, such as dates and task data,
 * which are filled by numeric code. LoadUrlap switches an existing window to another form and
 * rebuilds only when the type differs. Values are saved in CloseQuery, driven by the modal result,
 * while design mode saves the layout into the type row instead. Printing redraws the laid-out
 * items with a painter.
 */
#include "customfields/forms/frmmburlapeditor.h"

#include "base/kxdstools.h"
#include "customfields/forms/mburlapeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "platform/editors/editors.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

#include <memory>

using TervixCommonTools::CurUserData;
using TervixCommonTools::KoteszetFelirat;
using TervixCommonTools::TerjedelemFelirat;
using TervixNaplo::Naploz;
using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTvxNotificationMsg::HideNotificationMsg;
using frmTvxNotificationMsg::ShowNotificationMsg;

namespace {

// Reads a column as text and treats a closed query, an empty result and an absent column alike, as
// an empty string, so the element setters need no tests of their own.
QString Szoveg(TTervixQuery* q, const char* mezo)
{
    if (!q->Active() || q->IsEmpty())
        return QString();
    TField* f = q->FindField(QString::fromLatin1(mezo));
    return f ? f->AsString() : QString();
}

}  // namespace

Tfrm_MBUrlap_Editor::Tfrm_MBUrlap_Editor(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_MBUrlap_Editor"));
    resize(760, 620);
    dxLayoutControl1 = AblakElrendezes(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));

    dxlc_kontener = new TLayoutControl();
    dxlc_kontener->setObjectName(QStringLiteral("dxlc_kontener"));
    dxlc_kontenerGroup_Root = dxlc_kontener->Root();
    dxlc_kontenerGroup_Root->setObjectName(QStringLiteral("dxlc_kontenerGroup_Root"));
    dxLayoutControl1->AddItem(dxlc_kontener);

    TLayoutGroup* gombok = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    auto gomb = [&](const char* nev, const QString& felirat) {
        auto* b = new TButton(felirat);
        b->setObjectName(QString::fromLatin1(nev));
        gombok->AddItem(b);
        return b;
    };
    TervixTaskaBtn1 = new TTervixTaskaBtn();
    TervixTaskaBtn1->setObjectName(QStringLiteral("TervixTaskaBtn1"));
    gombok->AddItem(TervixTaskaBtn1);
    b_uj_elemek = gomb("b_uj_elemek", QStringLiteral("Új elemek felvétele"));
    btnTervezo = gomb("btnTervezo", QStringLiteral("Tervező"));
    btnNyomtatas = gomb("btnNyomtatas", QStringLiteral("Nyomtatás"));
    // Two buttons carry the caption "Mentés". UrlapSzerkesztoMegnyitas never shows both: this one
    // appears only in design mode, where the editor is read-only and bbtn_save is hidden.
    b_save_layout = gomb("b_save_layout", QStringLiteral("Mentés"));
    bbtn_save = gomb("bbtn_save", QStringLiteral("Mentés"));
    btn_close = gomb("btn_close", QStringLiteral("Mégsem"));
    connect(bbtn_save, &QPushButton::clicked, this, [this] { bbtn_saveClick(); });
    connect(btn_close, &QPushButton::clicked, this, [this] { btn_closeClick(); });
    connect(b_save_layout, &QPushButton::clicked, this, [this] {
        // An exception must not leave a slot and reach the Qt event loop, so it is turned into a
        // message here; the window stays open.
        try {
            b_save_layoutClick();
        } catch (const Exception& e) {
            TervixErrorMessage(e.Message());
        }
    });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] {
        try {
            btnNyomtatasClick();
        } catch (const Exception& e) {
            TervixErrorMessage(e.Message());
        }
    });
    connect(btnTervezo, &QPushButton::clicked, this, [this] { btnTervezoClick(); });
    connect(b_uj_elemek, &QPushButton::clicked, this, [this] { b_uj_elemekClick(); });

    // Only the menu is made here, without handlers; RecreateEditor passes it to Build_Editor in
    // design mode and a null pointer otherwise.
    pm_tervezes = new QMenu(this);
    pm_tervezes->addAction(QStringLiteral("A magasság legyen alapértelmezett"));
    pm_tervezes->addAction(QStringLiteral("Legyen dupla magas"));

    q_urlap = CreateTervixQuery(this, QStringLiteral("select * from MBUR_urlapok where kod = :kod"));
    q_urlaptipus = CreateTervixQuery(this, QStringLiteral("select * from MBUR_urlaptipus where kod = :kod"));
    // A task can have several munka rows; the order and the limit keep the one with the lowest
    // code. The left joins still return a row for a task with no partner or munka, with those
    // columns null.
    q_taskainfo = CreateTervixQuery(
        this, QStringLiteral("select taska.szam, taska.taskaszam, taska.cim, partner.company as partner_nev, "
                             "taska.szallitas, taska.rendszam, taska.cikkszam, taska.vtsz, taska.ear, "
                             "taska.csomagolas, taska.peldanyszam, taska.dev, taska.terjedelem, taska.tdsuly, "
                             "taska.isbn, taska.nyomasd, munka.pld, munka.oldal, munka.meretx, munka.merety, "
                             "munka.kottipus, munka.suly "
                             "from taska left join partner on partner.code = taska.partner "
                             "left join munka on munka.taska = taska.szam "
                             "where taska.szam = :tsz order by munka.kod limit 1"));
    q_Taskawambrel = CreateTervixQuery(this, QStringLiteral("select * from taskawambrel where taska=:taska"));
    // A tag's own note takes the place of its type name. Coalesce skips only null, so a note that
    // is an empty string also wins and shows as blank.
    q_tagok = CreateTervixQuery(
        this, QStringLiteral("select tag.kod, coalesce(tag.megj, tagtip.nev) as tipusnev, tag.papirnev, "
                             "tag.papirsuly, tag.felulet, tag.szin1, tag.szin2, tag.oldal "
                             "from tag join munka on munka.kod = tag.munka "
                             "left join tagtip on tagtip.kod = tag.tipus "
                             "where munka.taska = :taska order by tag.kod"));
    ds_tagok = new TDataSource(this);
    ds_tagok->SetDataSet(q_tagok);
    // The button asks for the task when it needs it, so it follows the current form. A form that
    // belongs to no opened task answers 0.
    TervixTaskaBtn1->onGetTaskaszam = [this] {
        return q_taskainfo->Active() && !q_taskainfo->IsEmpty()
                   ? q_taskainfo->FieldByName(QStringLiteral("szam"))->AsInteger()
                   : 0;
    };

    FEditor = new TMBUR_Editor(this);
}

Tfrm_MBUrlap_Editor::~Tfrm_MBUrlap_Editor()
{
    // Deleted by hand while the layout and the queries still exist; left to the base class as a
    // child object, it would go after this destructor's body has removed the fixed elements.
    delete FEditor;
    FEditor = nullptr;
    for (TFixElem& e : c_fix_elemek) {
        delete e.lc.data();
        delete e.ctrl.data();
    }
}

// The pointer leads into c_fix_elemek, so do not keep it across FixElemLetrehozas, which appends
// to that container.
Tfrm_MBUrlap_Editor::TFixElem* Tfrm_MBUrlap_Editor::FixElem(int aKod)
{
    for (TFixElem& e : c_fix_elemek)
        if (e.kod == aKod)
            return &e;
    return nullptr;
}

void Tfrm_MBUrlap_Editor::FixElemLetrehozas(int aKod, const QString& aCaption, const QString& aNev)
{
    // RecreateEditor asks for the whole set each time. An element whose control is already in the
    // window is found by its object name and left alone, so c_fix_elemek gets no second entry for
    // the code.
    if (findChild<QWidget*>(aNev))
        return;
    QWidget* ctrl;
    // Code 1000 is the one element that is a table; the others are read-only text boxes.
    // FixElemErtekBeallitas later tells the two apart by the class of the control.
    if (aKod == 1000) {
        auto* grid = new TcxGrid();
        const TGridColumns vOszlopok = {
            {"tipusnev", "Típus", {}, 80},
            {"oldal", "Oldal", {}, 68},
            {"szin1", "Szín 1", {}, 40},
            {"szin2", "Szín 2", {}, 40},
            {"felulet", "Felület", {}, 100},
            {"papirnev", "Papír", {}, 100},
            {"papirsuly", "g/m2", {}, 40},
        };
        TcxGridDBTableView* v = CreateGridView(grid, aNev + QStringLiteral("DBTableView1"), nullptr, vOszlopok,
            {.ColumnAutoWidth = true, .Editing = false});
        // The grid shows whatever q_tagok holds, so filling it means reopening that query, not
        // setting cells.
        v->DataController()->SetDataSource(ds_tagok);
        ctrl = grid;
    } else {
        auto* e = new TcxTextEdit();
        e->SetReadOnly(true);
        ctrl = e;
    }
    ctrl->setObjectName(aNev);
    ctrl->setProperty("Tag", aKod);
    ctrl->setMinimumWidth(192);
    TFixElem elem;
    elem.kod = aKod;
    elem.nev = aCaption;
    elem.ctrl = ctrl;
    elem.caption = aCaption;
    elem.lc = dxlc_kontener->CreateItem(ctrl, aCaption, QStringLiteral("lc_") + aNev);
    elem.lc->setProperty("Tag", aKod);
    c_fix_elemek.push_back(elem);
}

// Puts a value into the element with this code. An unknown code or a control that no longer exists
// is passed over silently, so the setters can list their codes without checking.
void Tfrm_MBUrlap_Editor::FixElemErtekBeallitas(int aKod, const QString& aText)
{
    TFixElem* e = FixElem(aKod);
    if (!e || !e->ctrl)
        return;
    if (qobject_cast<TcxGrid*>(e->ctrl)) {
        // For the grid the text is a task code, not something to display. Text that is not a
        // number becomes 0.
        q_tagok->Close();
        q_tagok->ParamByName(QStringLiteral("taska"))->SetAsInteger(aText.toInt());
        q_tagok->Open();
    } else if (auto* t = qobject_cast<TcxTextEdit*>(e->ctrl)) {
        t->SetEditValue(aText);
    }
}

void Tfrm_MBUrlap_Editor::FixElemekLetrehozasa()
{
    // The captions of these two elements can be set elsewhere; the built-in words serve only when
    // that setting is empty.
    const QString terjedelem = TerjedelemFelirat.isEmpty() ? QStringLiteral("Terjedelem") : TerjedelemFelirat;
    const QString koteszet = KoteszetFelirat.isEmpty() ? QStringLiteral("Kötészet") : KoteszetFelirat;
    // The code ties an element to its value: DatumIdoElemek fills 1 to 3, UrlapEsTaskaElemek the
    // rest. A new row here stays blank until one of them sets its code. The name must be unique in
    // the window, since FixElemLetrehozas takes a known name as already created.
    const struct {
        int kod;
        QString felirat;
        const char* nev;
    } elemek[] = {
        {1, QStringLiteral("Dátum"), "fe_datum"},
        {2, QStringLiteral("Idő"), "fe_ido"},
        {3, QStringLiteral("Dátum és idő"), "fe_datumido"},
        {4, QStringLiteral("Sorszám"), "fe_urlapkod"},
        {50, QStringLiteral("Táskaszám"), "fe_taskaszam"},
        {51, QStringLiteral("Táska cím"), "fe_taskacim"},
        {52, QStringLiteral("Megrendelő"), "fe_taskapartnernev"},
        {53, QStringLiteral("Szállítási határidő"), "fe_taskaszallitashatido"},
        {54, QStringLiteral("Rendelési szám"), "fe_taskarendszam"},
        {55, QStringLiteral("Cikkszám"), "fe_taskacikkszam"},
        {56, QStringLiteral("Mennyiség"), "fe_taskamennyiseg"},
        {57, terjedelem, "fe_taskaterjedelem"},
        {58, QStringLiteral("Termék méret"), "fe_taskameretxy"},
        {59, koteszet, "fe_taskakotmuv"},
        {60, QStringLiteral("Termék tömeg"), "fe_taskasuly"},
        {61, QStringLiteral("VTSZ"), "fe_taskavtsz"},
        {62, QStringLiteral("Egységár"), "fe_taskaegysegar"},
        {64, QStringLiteral("Csomagolás"), "fe_taskacsomagolas"},
        {65, QStringLiteral("Azonosító"), "fe_taskaISBN"},
        {66, QStringLiteral("Nyomás dátuma"), "fe_taskanyomasd"},
        {200, QStringLiteral("Wambrel WB szám"), "fe_wambrel_rgszam"},
        {201, QStringLiteral("Wambrel WB cikkszám"), "fe_wambrel_rgcikkszam"},
        {1000, QStringLiteral("Tagok"), "fg_tagtablazat"},
    };
    for (const auto& e : elemek)
        FixElemLetrehozas(e.kod, e.felirat, QString::fromLatin1(e.nev));
}

void Tfrm_MBUrlap_Editor::DatumIdoElemek()
{
    // Read once, so that the date, the time and the combined element cannot disagree when a second
    // or midnight passes between the calls.
    const TDateTime most = Now();
    const TFormatSettings& fs = FormatSettings();
    FixElemErtekBeallitas(1, FormatDateTime(fs.ShortDateFormat, most));
    FixElemErtekBeallitas(2, FormatDateTime(fs.LongTimeFormat, most));
    FixElemErtekBeallitas(3, FormatDateTime(fs.ShortDateFormat + QStringLiteral(" ") + fs.LongTimeFormat, most));
}

void Tfrm_MBUrlap_Editor::UrlapEsTaskaElemek()
{
    // A negative code means that there is no stored form, as in design mode, and the serial number
    // stays blank.
    FixElemErtekBeallitas(4, FUrlap_Kod >= 0 ? QString::number(FUrlap_Kod) : QString());
    TTervixQuery* t = q_taskainfo;
    const bool taska = FEntitas_Tipus_Kod == 1;
    // LoadUrlap reopens q_taskainfo only for entity type 1, so the query may still hold the
    // previous form's task. Testing the type here keeps those old values off a form of another
    // type.
    auto ertek = [&](const char* mezo) { return taska ? Szoveg(t, mezo) : QString(); };
    FixElemErtekBeallitas(50, ertek("taskaszam"));
    FixElemErtekBeallitas(51, ertek("cim"));
    FixElemErtekBeallitas(52, ertek("partner_nev"));
    FixElemErtekBeallitas(53, ertek("szallitas"));
    FixElemErtekBeallitas(54, ertek("rendszam"));
    FixElemErtekBeallitas(55, ertek("cikkszam"));
    const QString pld = ertek("peldanyszam");
    // The task's own quantity comes first and the munka row's pld replaces it only when it is
    // empty; the extent below falls back to oldal in the same way.
    FixElemErtekBeallitas(56, pld.isEmpty() ? ertek("pld") : pld);
    const QString terj = ertek("terjedelem");
    FixElemErtekBeallitas(57, terj.isEmpty() ? ertek("oldal") : terj);
    // Joins width and height: 210 and 297 become "210x297".
    FixElemErtekBeallitas(58, taska ? ertek("meretx") + QStringLiteral("x") + ertek("merety") : QString());
    FixElemErtekBeallitas(59, ertek("kottipus"));
    // The task's own weight counts only when it is above zero; null or 0 falls back to the weight
    // of the munka row. The query state is tested first because FieldByName needs an open row.
    const bool tdsuly = taska && t->Active() && !t->IsEmpty() &&
                        t->FieldByName(QStringLiteral("tdsuly"))->AsFloat() > 0;
    FixElemErtekBeallitas(60, tdsuly ? ertek("tdsuly") : ertek("suly"));
    FixElemErtekBeallitas(61, ertek("vtsz"));
    FixElemErtekBeallitas(62, taska ? ertek("ear") + QStringLiteral(" ") + ertek("dev") : QString());
    FixElemErtekBeallitas(64, ertek("csomagolas"));
    FixElemErtekBeallitas(65, ertek("isbn"));
    FixElemErtekBeallitas(66, ertek("nyomasd"));
    FixElemErtekBeallitas(200, taska && FVanWambrel ? Szoveg(q_Taskawambrel, "rgszam") : QString());
    FixElemErtekBeallitas(201, taska && FVanWambrel ? Szoveg(q_Taskawambrel, "rgcikkszam") : QString());
    // Minus one is sent for a form without a task, so that the grid query runs again and drops the
    // rows of the task shown before.
    FixElemErtekBeallitas(1000, QString::number(taska ? FEnt_Kod : -1));
}

// Needs FEnt_Kod to be set already. Closing first lets the same query run again with the new task
// code.
void Tfrm_MBUrlap_Editor::TaskaInfoMegnyitas()
{
    q_taskainfo->Close();
    q_taskainfo->ParamByName(QStringLiteral("tsz"))->SetAsInteger(FEnt_Kod);
    q_taskainfo->Open();
    // The table is not taken for granted: without it the query would fail, so it is opened only
    // when the table exists, and the flag tells UrlapEsTaskaElemek whether to read it.
    FVanWambrel = TervixQuery::TableExists(QStringLiteral("taskawambrel"));
    if (FVanWambrel) {
        q_Taskawambrel->Close();
        q_Taskawambrel->ParamByName(QStringLiteral("taska"))->SetAsInteger(FEnt_Kod);
        q_Taskawambrel->Open();
    }
}

// Builds the whole editing surface for FUrlap_Kod and FUrlapTipus_Kod, which must be set before,
// as must FEntitas_Tipus_Kod and the task queries. The order matters: old controls go, the fixed
// elements are made and unplaced, then Build_Editor arranges the fields and Load_Data fills them.
void Tfrm_MBUrlap_Editor::RecreateEditor(bool aTervezesre)
{
    Naploz(QStringLiteral("Editor újrakreálása."));
    dxLayoutControl1->BeginUpdate();
    dxlc_kontener->BeginUpdate();
    // The updates end in reverse order, also when a step below raises; otherwise both layouts
    // would stay frozen.
    auto vissza = qScopeGuard([this] {
        dxlc_kontener->EndUpdate();
        dxLayoutControl1->EndUpdate();
        Naploz(QStringLiteral("Elemek engedélyezve."));
    });
    Naploz(QStringLiteral("Előtörlés."));
    FEditor->ClearControls();
    Naploz(QStringLiteral("Inicializálás."));
    FEditor->Init(dxlc_kontenerGroup_Root);
    Naploz(QStringLiteral("Fix elemek létrehozása."));
    FixElemekLetrehozasa();
    // The fixed elements wait among the available items until a stored layout
    // or the designer places them.
    for (TFixElem& e : c_fix_elemek)
        if (e.lc)
            dxlc_kontener->Unplace(e.lc);
    FEditor->Build_Editor(FUrlap_Kod, FUrlapTipus_Kod, dxlc_kontener, aTervezesre ? pm_tervezes : nullptr,
                          FVanUjMezo, aTervezesre);
    FEditor->Load_Data(FUrlap_Kod);
    Naploz(QStringLiteral("Elemek korrekciója."));
    for (TFixElem& e : c_fix_elemek)
        if (e.lc) {
            // Runs after Build_Editor so that the captions of this program run have the last word
            // over whatever the layout step left on the items.
            e.lc->SetCaption(e.caption);
            e.lc->SetEnabled(true);
        }
    if (aTervezesre)
        b_uj_elemek->setVisible(FVanUjMezo);
    Naploz(QStringLiteral("Kész."));
    Naploz(QStringLiteral("Közös mezők."));
    // The values go in last, when the fixed elements surely exist and no later step rebuilds them.
    DatumIdoElemek();
    UrlapEsTaskaElemek();
    Naploz(QStringLiteral("Editor újrakreálva."));
}

void Tfrm_MBUrlap_Editor::LoadUrlap(int aUrlap_Kod)
{
    // Asking for the form already shown does nothing, so this is not a way to reload changed data.
    if (aUrlap_Kod == FUrlap_Kod)
        return;
    FUrlap_Kod = aUrlap_Kod;
    q_urlap->Close();
    q_urlap->ParamByName(QStringLiteral("kod"))->SetAsInteger(aUrlap_Kod);
    q_urlap->Open();
    if (q_urlap->IsEmpty())
        return;
    FEnt_Kod = q_urlap->FieldByName(QStringLiteral("entitas_kod"))->AsInteger();
    const int tipus = q_urlap->FieldByName(QStringLiteral("urlaptipus_kod"))->AsInteger();
    // RecreateEditor opens its own update on the same container inside this one, so the two pairs
    // nest and the container is released only at the outer end.
    dxlc_kontener->BeginUpdate();
    auto vissza = qScopeGuard([this] { dxlc_kontener->EndUpdate(); });
    // With the type unchanged and the fields already built, only the values are replaced. Going
    // from form 10 to form 11 of the same type keeps all controls; a form of another type takes
    // the other branch and is rebuilt.
    if (tipus == FUrlapTipus_Kod && !FEditor->Controls().empty()) {
        FEntitas_Tipus_Kod = q_urlaptipus->FieldByName(QStringLiteral("entitas_tipus_kod"))->AsInteger();
        if (FEntitas_Tipus_Kod == 1)
            TaskaInfoMegnyitas();
        FEditor->Load_Data(aUrlap_Kod);
        UrlapEsTaskaElemek();
    } else {
        FUrlapTipus_Kod = tipus;
        q_urlaptipus->Close();
        q_urlaptipus->ParamByName(QStringLiteral("kod"))->SetAsInteger(tipus);
        q_urlaptipus->Open();
        FEntitas_Tipus_Kod = q_urlaptipus->FieldByName(QStringLiteral("entitas_tipus_kod"))->AsInteger();
        // The task row has to be open before RecreateEditor, which copies its columns into the
        // fixed elements.
        if (FEntitas_Tipus_Kod == 1)
            TaskaInfoMegnyitas();
        RecreateEditor(FTervezesre);
    }
}

// The designer opens after the base class has shown the window, and only in design mode.
void Tfrm_MBUrlap_Editor::DoShow()
{
    TTervixDevExForm::DoShow();
    if (FTervezesre)
        dxlc_kontener->Customize();
}

void Tfrm_MBUrlap_Editor::Activate()
{
    TTervixDevExForm::Activate();
    // Takes down the loading message that UrlapSzerkesztoMegnyitas put up. The flag limits this to
    // the first activation, so returning to the window later does not hide someone else's message.
    if (FElsoAktivalas) {
        FElsoAktivalas = false;
        HideNotificationMsg();
    }
}

// Decides whether the window may close, and does the saving. A false return keeps it open with the
// entered values still in the controls.
bool Tfrm_MBUrlap_Editor::CloseQuery()
{
    if (!TTervixDevExForm::CloseQuery())
        return false;
    // Only "Mentés" saves; cancel and the close box leave the stored values alone.
    if (FEditor->CsakOlvashato() || ModalResult() != mrOk)
        return true;
    bool mentve = false;
    try {
        // The transaction lives only inside the try block. It is gone before the error message or
        // the question appears, so no open transaction waits for the user's answer.
        TPgTransaction tr(DefaultPgConnection());
        mentve = FEditor->Save_Data();
        if (mentve)
            tr.Commit();
    } catch (const Exception& e) {
        TervixErrorMessage(QStringLiteral("Nem sikerült az űrlap mentése. A hibaüzenet:\n") + e.Message());
        mentve = false;
    }
    if (mentve)
        return true;
    // Reached when Save_Data returned false or raised. Yes changes the result to mrCancel, so the
    // opener sees an unsaved form, and UjUrlapEntitashoz then deletes the new record.
    if (TervixQuestion(QStringLiteral("Bezárja a szerkesztő ablakot és elveti a módosításokat?"))) {
        SetModalResult(mrCancel);
        return true;
    }
    // Clears the mrOk of the failed attempt, so that the window goes on running and the next press
    // of a button starts afresh.
    SetModalResult(mrNone);
    return false;
}

void Tfrm_MBUrlap_Editor::bbtn_saveClick()
{
    // Saves nothing itself: mrOk closes the window and CloseQuery does the saving on the way.
    SetModalResult(mrOk);
}

void Tfrm_MBUrlap_Editor::btn_closeClick()
{
    SetModalResult(mrCancel);
}

// Stores the current arrangement in the type row, so it applies to all forms of the type. It uses
// its own updatable query, because q_urlaptipus is only for reading.
void Tfrm_MBUrlap_Editor::KinezetMentes()
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from MBUR_urlaptipus where kod = :kod"), true, QStringLiteral("kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(FUrlapTipus_Kod);
    kxdstools::OpenAndCheckNotEmpty(q.get(), QStringLiteral("űrlap típus"));
    q->Edit();
    q->FieldByName(QStringLiteral("urlap_kinezet"))->SetAsBytes(dxlc_kontener->StoreToBytes(QStringLiteral("LC")));
    // The server's clock is used, so stamps written from different machines can be compared.
    q->FieldByName(QStringLiteral("x_mod_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    q->Post();
}

void Tfrm_MBUrlap_Editor::b_save_layoutClick()
{
    // If storing raises, the modal result is not set; the window stays open and the button's
    // handler shows the message.
    KinezetMentes();
    SetModalResult(mrOk);
}

void Tfrm_MBUrlap_Editor::btnTervezoClick()
{
    dxlc_kontener->Customize();
}

void Tfrm_MBUrlap_Editor::b_uj_elemekClick()
{
    // The button disappears once the new fields have been added; when nothing was added it stays
    // for another try.
    if (FEditor->Uj_Mezok_Hozzaadasa())
        b_uj_elemek->setVisible(false);
}

void Tfrm_MBUrlap_Editor::btnNyomtatasClick()
{
    Nyomtatas(false);
}

void Tfrm_MBUrlap_Editor::Nyomtatas(bool)
{
    QPrinter printer(QPrinter::HighResolution);
    NyomtatasPrinterre(printer);
}

void Tfrm_MBUrlap_Editor::NyomtatasPrinterre(QPrinter& aPrinter)
{
    // Refreshed here so that the sheet carries the moment of printing, not that of opening the
    // window.
    DatumIdoElemek();
    FEditor->A_KepCimek_Be_Es_Kikapcsolasa(false);
    // Picture captions are off on paper. The guard brings them back also after an exception, but
    // only in design mode; elsewhere they stay off.
    auto vissza = qScopeGuard([this] {
        if (FTervezesre)
            FEditor->A_KepCimek_Be_Es_Kikapcsolasa(true);
    });
    const QString cim = q_urlaptipus->Active() && !q_urlaptipus->IsEmpty()
                            ? q_urlaptipus->FieldByName(QStringLiteral("nev"))->AsString()
                            : windowTitle();
    aPrinter.setDocName(windowTitle());
    // The margins are half an inch, 12.7 mm, on each side. Without full-page mode the painter's
    // origin is the corner inside them.
    aPrinter.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&aPrinter))
        throw Exception(QStringLiteral("A nyomtatás nem indítható."));
    const QRectF lap = aPrinter.pageLayout().paintRectPixels(aPrinter.resolution());
    const double mmPx = aPrinter.resolution() / 25.4;
    // The header band is a quarter of an inch: at 600 dots per inch, 6.35 mm comes to 150 pixels.
    // It is drawn before the painter is scaled, so these are real page pixels.
    const double fejlec = 6.35 * mmPx;
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, lap.width(), fejlec), Qt::AlignLeft | Qt::AlignVCenter, cim);
    // The sheet as laid out on the screen, scaled to the page width below
    // the header: each shown item's caption and value drawn as text, frames
    // as lines and pictures as images.
    dxlc_kontener->adjustSize();
    // At least one pixel each way, which keeps the divisions below from dividing by zero.
    const QSize meret = dxlc_kontener->size().expandedTo(QSize(1, 1));
    // The smaller ratio wins, so the sheet fits both ways and keeps its proportions. At 600 dots
    // per inch the printable area is about 4361 by 6416 pixels; a sheet of 760 by 620 gives 5.74
    // across and 10.1 down, so 5.74 is used.
    const double arany = qMin(lap.width() / meret.width(), (lap.height() - fejlec) / meret.height());
    // Moves first and scales second, so the header height is counted in page pixels and is not
    // enlarged by arany.
    p.translate(0, fejlec);
    p.scale(arany, arany);
    // Sizes in screen pixels: the painter's scale maps them onto the page.
    auto kepernyoBetu = [](const QWidget* w) {
        QFont f = w->font();
        // A font in points would be sized by the printer's resolution and then enlarged again by
        // the scale; a pixel size is only scaled once.
        f.setPixelSize(QFontInfo(w->font()).pixelSize());
        return f;
    };
    const QFont normal = kepernyoBetu(dxlc_kontener);
    for (TLayoutItem* item : dxlc_kontener->Items()) {
        // An item without a parent group has not been placed on the sheet, which is how the unused
        // fixed elements are left out.
        if (!item->isVisibleTo(dxlc_kontener) || !TLayoutControl::ParentGroup(item))
            continue;
        p.setFont(normal);
        p.setPen(Qt::black);
        if (auto* label = item->findChild<QLabel*>(); label && label->isVisibleTo(item) && !label->text().isEmpty())
            p.drawText(QRect(label->mapTo(dxlc_kontener, QPoint()), label->size()), Qt::AlignLeft | Qt::AlignVCenter,
                       label->text());
        QWidget* c = item->Control();
        if (!c)
            continue;
        // Positions are taken relative to the container, however deep the control is nested,
        // because the painter's coordinates are those of the container.
        const QRect r(c->mapTo(dxlc_kontener, QPoint()), c->size());
        if (auto* img = qobject_cast<TcxImage*>(c)) {
            if (img->HasPicture()) {
                // The picture keeps its proportions and is centred in its control: a square
                // picture in a 200 by 100 control becomes 100 by 100 and starts 50 pixels from the
                // left.
                const QImage kep = img->Picture().scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p.drawImage(QPoint(r.x() + (r.width() - kep.width()) / 2, r.y() + (r.height() - kep.height()) / 2), kep);
            }
            continue;
        }
        if (auto* cb = qobject_cast<QCheckBox*>(c)) {
            // A check box is drawn by hand as a 12-pixel square centred in the height, with two
            // diagonals when checked. Its text starts at 18, which leaves a gap of 6.
            const QRect doboz(r.x(), r.y() + (r.height() - 12) / 2, 12, 12);
            p.drawRect(doboz);
            if (cb->isChecked()) {
                p.drawLine(doboz.topLeft(), doboz.bottomRight());
                p.drawLine(doboz.topRight(), doboz.bottomLeft());
            }
            p.setFont(kepernyoBetu(cb));
            p.drawText(r.adjusted(18, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, cb->text());
            continue;
        }
        p.setPen(Qt::gray);
        // An outline drawn with drawRect reaches one pixel past the width and height, so the
        // rectangle is shrunk to stay inside the control.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        if (auto* e = qobject_cast<TcxCustomEdit*>(c)) {
            p.setFont(kepernyoBetu(c));
            // A memo starts at the top, single-line editors are centred in height. A control that
            // is no known editor, such as the tag grid, gets only its frame here.
            p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | (qobject_cast<TcxMemo*>(c) ? Qt::AlignTop : Qt::AlignVCenter) |
                                                     Qt::TextWordWrap,
                       e->Text());
        }
    }
    p.end();
}

// --- Entry routines ------------------------------------------------------------------------------

bool UrlapSzerkesztoMegnyitas(int aUrlap_Kod, bool aCsakOlvashato, bool aTervezesre, int aUrlapTipus_Kod,
                              int aEntitas_Kod, bool aNyomtatasra)
{
    Naploz(QStringLiteral("Űrlap editor felület létrehozása."));
    ShowNotificationMsg(QStringLiteral("Űrlap szerkesztő betöltése."), false, false, -1, false);
    std::unique_ptr<Tfrm_MBUrlap_Editor> f(new Tfrm_MBUrlap_Editor());
    f->b_uj_elemek->setVisible(false);
    f->FTervezesre = aTervezesre;
    // Design mode is read-only for values: CloseQuery then skips Save_Data, and only the layout
    // can be saved.
    f->FEditor->SetCsakOlvashato(aCsakOlvashato || aTervezesre);
    f->bbtn_save->setVisible(!f->FEditor->CsakOlvashato());
    f->b_save_layout->setVisible(aTervezesre);
    f->btnTervezo->setVisible(aTervezesre);
    Naploz(QStringLiteral("Űrlap rekord betöltés."));
    f->q_urlap->ParamByName(QStringLiteral("kod"))->SetAsInteger(aUrlap_Kod);
    f->q_urlap->Open();
    Naploz(QStringLiteral(" - betöltve."));
    f->btnNyomtatas->setVisible(!aNyomtatasra);
    f->FNyomtatasra = aNyomtatasra;
    if (aTervezesre) {
        // Design works on a type without a stored form: minus one leaves the serial number blank,
        // and the type and entity come from the caller. Otherwise both are taken from the form
        // row, and the caller's values are not used.
        f->FUrlap_Kod = -1;
        f->FUrlapTipus_Kod = aUrlapTipus_Kod;
        f->FEnt_Kod = aEntitas_Kod;
    } else {
        // The message is taken down before raising, because the window that would hide it on its
        // first activation never appears.
        if (f->q_urlap->IsEmpty()) {
            HideNotificationMsg();
            throw Exception(QStringLiteral("Hiányzó űrlap!"));
        }
        f->FUrlap_Kod = aUrlap_Kod;
        f->FUrlapTipus_Kod = f->q_urlap->FieldByName(QStringLiteral("urlaptipus_kod"))->AsInteger();
        f->FEnt_Kod = f->q_urlap->FieldByName(QStringLiteral("entitas_kod"))->AsInteger();
    }
    // Needs the type code chosen just above, and must be open before the caption and the entity
    // type are read from it.
    f->q_urlaptipus->ParamByName(QStringLiteral("kod"))->SetAsInteger(f->FUrlapTipus_Kod);
    kxdstools::OpenAndCheckNotEmpty(f->q_urlaptipus, QStringLiteral("űrlap típus"));
    f->SetCaption(QStringLiteral("Űrlap szerkesztése - ") +
                  f->q_urlaptipus->FieldByName(QStringLiteral("nev"))->AsString());
    f->FEntitas_Tipus_Kod = f->q_urlaptipus->FieldByName(QStringLiteral("entitas_tipus_kod"))->AsInteger();
    if (f->FEntitas_Tipus_Kod == 1) {
        f->TaskaInfoMegnyitas();
        f->TervixTaskaBtn1->setVisible(!aTervezesre);
    } else {
        f->TervixTaskaBtn1->setVisible(false);
    }
    // Comes after the codes, the entity type and the task queries are in place, since it builds
    // and fills everything from them.
    f->RecreateEditor(aTervezesre);
    Naploz(QStringLiteral("Ablak mutatása."));
    const bool ok = f->ShowModal() == mrOk;
    // Prints after the window has closed with a successful save; the form object still holds its
    // controls and values until this function returns. Cancelling prints nothing.
    if (ok && aNyomtatasra)
        f->Nyomtatas(false);
    Naploz(QStringLiteral("Űrlap editor felület létrehozás vége."));
    HideNotificationMsg();
    return ok;
}

int UjUrlapRekord(int aUrlapTipus_Kod, int aEntitas_Kod)
{
    // The condition is false on purpose: no existing row is fetched, only the columns needed for
    // an append.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from MBUR_urlapok where false"),
                                                      true, QStringLiteral("kod")));
    q->SetDefaultValues(true);
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("entitas_kod"))->SetAsInteger(aEntitas_Kod);
    q->FieldByName(QStringLiteral("urlaptipus_kod"))->SetAsInteger(aUrlapTipus_Kod);
    q->FieldByName(QStringLiteral("letrehozo_felhasznalo"))->SetAsString(CurUserData.nev);
    q->FieldByName(QStringLiteral("letrehozo_felhasznalo_kod"))->SetAsInteger(CurUserData.kod);
    q->FieldByName(QStringLiteral("letrehozva"))->SetAsVariant(QDateTime::currentDateTime());
    // Read before Post, so the code must already be in the appended row; the default values
    // switched on above are what can put it there.
    const int kod = q->FieldByName(QStringLiteral("kod"))->AsInteger();
    q->Post();
    return kod;
}

void UrlapTorlese(int aUrlap_Kod)
{
    // The values go before the form they belong to, and Commit comes last, so a failure at either
    // step never commits half a deletion.
    TPgTransaction tr(DefaultPgConnection());
    TervixQuery::ExecSQLParams(QStringLiteral("delete from mbur_adat where urlap_kod = :kod"), {QStringLiteral("kod")},
                               {aUrlap_Kod});
    TervixQuery::ExecSQLParams(QStringLiteral("delete from MBUR_urlapok where kod = :kod"), {QStringLiteral("kod")},
                               {aUrlap_Kod});
    tr.Commit();
}

bool UjUrlapEntitashoz(int aUrlapTipus_Kod, int aEntitas_Kod, bool aNyomtatasra)
{
    // The record is created before the editor opens, because the editor loads its form by code
    // from the database.
    const int kod = UjUrlapRekord(aUrlapTipus_Kod, aEntitas_Kod);
    // A form that is not saved is deleted again, also when the editor fails.
    TRestoreGuard torles([kod] { UrlapTorlese(kod); });
    const bool ok = UrlapSzerkesztoMegnyitas(kod, false, false, aUrlapTipus_Kod, aEntitas_Kod, aNyomtatasra);
    // Only a saved form cancels the deletion; any other way of closing removes the record just
    // made.
    if (ok)
        torles.Dismiss();
    return ok;
}

// Makes a read-only window to be shown by the caller and filled through LoadUrlap; aOwner is
// passed on as its owner. The codes start at minus one so that the first real form differs from
// them and gets a full build.
Tfrm_MBUrlap_Editor* UrlapNezetLetrehozas(QObject* aOwner)
{
    auto* f = new Tfrm_MBUrlap_Editor(aOwner);
    f->FEditor->SetCsakOlvashato(true);
    f->FUrlap_Kod = -1;
    f->FUrlapTipus_Kod = -1;
    f->FEnt_Kod = -1;
    return f;
}
