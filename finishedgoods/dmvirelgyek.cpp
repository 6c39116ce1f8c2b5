/*
 * Adds the security-printing data to the job-bag editor through a single TVirelData, which owns
 * the queries and follows the editor extended last. Regisztralas enters the extension under "251";
 * Virel_Taska_Kiegeszites then creates the data object once, subscribes it to the global
 * notifications, adds pages and controls to the editor and takes over its two print buttons. When
 * a job bag is loaded, TaskaMegnyitas reopens the queries by its number and customer, and
 * TaskaTipus arranges the page tree by `vr`. The print handlers post pending edits first and then
 * choose the VR print or the ordinary one.
 */
#include "finishedgoods/dmvirelgyek.h"

#include "finishedgoods/virel_vevoiform.h"
#include "finishedgoods/rvrtaska.h"
#include "finishedgoods/virel_epapirform.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"
#include "hooks/jobsheetshooks.h"
#include "ui/guidatamodule.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <functional>
#include <utility>

#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

// Set on the first extension of an editor and cleared by the destructor. It does not own the
// object; the application instance does, as its QObject parent.
TVirelData* GVirelData = nullptr;

// Tests Active first, so a closed dataset simply counts as having nothing to save.
bool Szerkesztheto(TDataSet* d) { return d->Active() && (d->State() == dsEdit || d->State() == dsInsert); }

// The data source belongs to Owner and is freed with it; the dataset is only referenced.
TDataSource* Forras(QObject* Owner, const char* Nev, TDataSet* d)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(L(Nev));
    s->SetDataSet(d);
    return s;
}

// A labelled item of the editor's info page, placed after its links.
QWidget* InfolapElem(TTaskaForm* Form, const QString& Nev, const QString& Felirat, QWidget* Szerkeszto)
{
    auto* item = new QWidget(Form->pageInfolap);
    item->setObjectName(Nev);
    auto* sor = new QHBoxLayout(item);
    sor->setContentsMargins(0, 0, 0, 0);
    if (!Felirat.isEmpty()) {
        auto* felirat = new QLabel(Felirat, item);
        felirat->setMinimumWidth(110);
        sor->addWidget(felirat);
    }
    Szerkeszto->setParent(item);
    sor->addWidget(Szerkeszto);
    // Each item goes directly below lcKapcs, so a later one pushes the earlier ones down. With
    // lcKapcs at index 3, the "Védett termék" row lands at 4, then the "Dodez minősítés:" row
    // takes 4 and moves it to 5. If lcKapcs is not in the layout, indexOf gives -1 and the item
    // goes to the top.
    Form->vl_pageInfolap->insertWidget(Form->vl_pageInfolap->indexOf(Form->lcKapcs) + 1, item);
    return item;
}

}  // namespace

TVirelData::TVirelData(QObject* AOwner) : QObject(AOwner)
{
    // The article columns come from subselects, so an item whose article is missing still appears,
    // with nulls in them.
    VRtetel = CreateTervixQuery(this,
                                L("select vrtetel.*,\n"
                                  "(select cikkszam from cikk where cikk.kod=vrtetel.cikk) as cikkszam,\n"
                                  "(select nev from cikk where cikk.kod=vrtetel.cikk) as cikknev,\n"
                                  "(select vtsz from cikk where cikk.kod = vrtetel.cikk) vtsz\n"
                                  "from vrtetel\n"
                                  "where taska=:szam"),
                                true, L("kod"), L("vrtetel_kod_seq"));
    VRtetel->setObjectName(L("VRtetel"));
    ertekpapir = CreateTervixQuery(this, L("select * from ertekpapir where taska=:szam order by kod"), true, L("kod"),
                                   L("ertekpapir_kod_seq"));
    ertekpapir->setObjectName(L("ertekpapir"));
    VirelEpapir::SorszamFormatum(ertekpapir);
    Ecikk = CreateTervixQuery(this, L("select * from Ecikk where partner=:partnerkod order by kod"), true, L("kod"),
                              L("ecikk_kod_seq"));
    Ecikk->setObjectName(L("Ecikk"));
    // Looks the value up when a row is added, not when the handler is set, so it follows whichever
    // job bag is in the editor at that moment. Szerkeszto is a QPointer and turns null with the
    // form; without an editor or a loaded job bag the result is an empty QVariant.
    const auto taskabol = [this](const char* Oszlop) -> QVariant {
        if (!Szerkeszto || !Szerkeszto->Taska->Active() || Szerkeszto->Taska->IsEmpty())
            return {};
        return Szerkeszto->Taska->FieldByName(L(Oszlop))->AsVariant();
    };
    // The three handlers give a new row the key its query selects by; without it the row would be
    // missing after the next reopen.
    Ecikk->OnNewRecord = [taskabol](TDataSet* d) { d->FieldByName(L("partner"))->SetValue(taskabol("partner")); };
    ertekpapir->OnNewRecord = [taskabol](TDataSet* d) { d->FieldByName(L("taska"))->SetValue(taskabol("szam")); };
    VRtetel->OnNewRecord = [taskabol](TDataSet* d) { d->FieldByName(L("taska"))->SetValue(taskabol("szam")); };
    VRtetelSource = Forras(this, "VRtetelSource", VRtetel);
    ErtekpapirSource = Forras(this, "ErtekpapirSource", ertekpapir);
    EcikkSource = Forras(this, "EcikkSource", Ecikk);
    // Ecikk and ertekpapir are opened at once with key 0, so they are active before any job bag is
    // loaded. VRtetel stays closed until TaskaMegnyitas.
    Ecikk->ParamByName(L("partnerkod"))->SetAsInteger(0);
    Ecikk->Open();
    ertekpapir->ParamByName(L("szam"))->SetAsInteger(0);
    ertekpapir->Open();
}

TVirelData::~TVirelData()
{
    // The check keeps the end of some other instance from clearing the pointer to the registered
    // one.
    if (GVirelData == this)
        GVirelData = nullptr;
}

void TVirelData::TaskaMegnyitas(TTervixEsemenyTipus ATipus, const QVariant&)
{
    // The notification list is global and passes other event types too, so all but the editor's
    // load event are ignored, as is a load without an open job bag.
    if (ATipus != seTaskaSzerkesztoBetoltes || !Szerkeszto || !Szerkeszto->Taska->Active())
        return;
    TDataSet* t = Szerkeszto->Taska;
    const int szam = t->FieldByName(L("szam"))->AsInteger();
    // Read afresh also when the same job bag is loaded again (another
    // workstation may have changed its rows); a pending edit is kept.
    for (TTervixQuery* q : {VRtetel, ertekpapir})
        if (Szerkesztheto(q))
            q->Post();
    // Comes after the posts above, because reopening replaces the rows in the dataset.
    TervixQuery::ReopenByParam(VRtetel, L("szam"), szam, true);
    TervixQuery::ReopenByParam(ertekpapir, L("szam"), szam, true);
    // The value articles follow the job bag's customer.
    TervixQuery::ReopenByParam(Ecikk, L("partnerkod"), t->FieldByName(L("partner"))->AsInteger(), true);
}

void TVirelData::TaskaBezaras(TTervixEsemenyTipus ATipus, const QVariant&)
{
    // Posts a security still being edited when the editor closes, so that its last changes are
    // kept.
    if (ATipus == seTaskaSzerkesztoBezaras && Szerkesztheto(ertekpapir))
        ertekpapir->Post();
}

void TVirelData::TaskaTipus(TTaskaForm* Form)
{
    if (!Form->Taska->Active() || Form->Taska->IsEmpty())
        return;
    const bool vr = Form->Taska->FieldByName(L("vr"))->AsBoolean();
    // A VR job bag gets 0 for these eight nodes and 1 for "vrtaska"; any other gets the reverse.
    // Both cases are written out because the same editor can load one kind after the other.
    for (const char* n : {"taska", "infolap", "elo", "nyomas", "kot", "alv", "sorszam", "anyag"})
        Form->SetTaskaListaNode(L(n), QString(), vr ? 0 : 1, -1, -1, -1);
    Form->SetTaskaListaNode(L("vrtaska"), QString(), vr ? 1 : 0, -1, -1, -1);
    if (QWidget* w = Form->Item(L("lcInfolap")))
        w->setEnabled(!vr);
    if (QWidget* w = Form->Item(L("lcbtnKalkModositas")))
        w->setVisible(!vr);
    // Selects a node that has just been given 1, so the editor does not stay on a page that
    // belongs to the other kind of job bag.
    Form->ValasztNode(vr ? L("vrtaska") : L("infolap"));
}

void TVirelData::e_libraminositesExit()
{
    // Null once the editor that held the control is gone, as the data object outlives it.
    if (!e_libraminosites)
        return;
    QString hiba;
    if (!Taska::Taska_Minosites_Ellenorzes(e_libraminosites->Text(), hiba))
        frmTervixMsgDialog::TervixShowMessage(TervixRovid::Ford(hiba));
}

namespace {

// The VR job-bag print of the editor's job bag: its items merged into runs.
void VRNyomtatas(TTaskaForm* Form, const char* ElottiSor, const char* UtanaSor)
{
    // The print form is reached through RVRtaska and its query may be open from an earlier print,
    // so it is closed before the new job-bag number is set.
    TRVRtaskaForm* vr = VirelVR::RVRtaska();
    vr->FTaskaSQL->Close();
    vr->FTaskaSQL->ParamByName(L("tsz"))->SetAsString(Form->Taska->FieldByName(L("taskaszam"))->AsString());
    // The items are selected by the key `szam`, whereas the query above goes by the job-bag number
    // `taskaszam`; the two must not be swapped.
    GuiAdatmodul->VRTetelTabla(vr, Form->Taska->FieldByName(L("szam"))->AsInteger(), vr->Osszesen);
    if (ElottiSor)
        Naploz(L(ElottiSor));
    vr->Elonezet();
    if (UtanaSor)
        Naploz(L(UtanaSor));
    // Osszesen stays open while the preview runs and is closed only afterwards.
    vr->Osszesen->Close();
}

void TaskaSzerkesztesbe(TDataSet* t)
{
    // Edit is called only from browse state; a row already being edited or inserted is left as it
    // is.
    if (t->State() == dsBrowse)
        t->Edit();
}

void Mentes(TDataSet* d)
{
    if (Szerkesztheto(d))
        d->Post();
}

}  // namespace

void TVirelData::RTaskaClick()
{
    TTaskaForm* f = Szerkeszto;
    if (!f || !f->Taska->Active() || f->Taska->IsEmpty())
        return;
    // Edit followed by Post puts the job bag through a post even when nothing was pending.
    TaskaSzerkesztesbe(f->Taska);
    Mentes(f->Taska);
    TGyekData* gyek = GetGyekData();
    gyek->PrepareTKtg(f->Munka);
    gyek->TKtg->SetIndexName(L("MUVELET"));
    // Restores the TM index and puts the job bag back into edit state on every way out of the
    // function, including an exception during printing. It is declared right after the switch to
    // MUVELET so that all that follows is covered.
    struct TVissza {
        TGyekData* g;
        TDataSet* t;
        ~TVissza()
        {
            g->TKtg->SetIndexName(L("TM"));
            if (t->Active() && t->State() == dsBrowse)
                t->Edit();
        }
    } vissza{gyek, f->Taska};
    // Saves whatever has put the job bag back into edit state since the first post; in browse
    // state it does nothing. The Edit after it keeps the editor writable during the print.
    Mentes(f->Taska);
    f->Taska->Edit();
    Mentes(ertekpapir);
    // An ordinary job bag is printed by the installed hook; if none is set, the click only saves.
    if (f->Taska->FieldByName(L("vr"))->AsBoolean())
        VRNyomtatas(f, nullptr, nullptr);
    else if (JobSheetsHooks.InfolapNyomtatasProc)
        JobSheetsHooks.InfolapNyomtatasProc(f->Taska, f->Munka);
}

void TVirelData::RTaska2Click(int Tag)
{
    TTaskaForm* f = Szerkeszto;
    if (!f || !f->Taska->Active() || f->Taska->IsEmpty())
        return;
    Naploz(L("Táska megtekintés kezdete."));
    TaskaSzerkesztesbe(f->Taska);
    // Munka is posted before the job bag, and Edit then returns the job bag to the state the
    // editor works in.
    Mentes(f->Munka);
    Mentes(f->Taska);
    f->Taska->Edit();
    const QString taskaszam = f->Taska->FieldByName(L("taskaszam"))->AsString();
    // Captures taskaszam by reference, which holds because the lambda is called only within this
    // function.
    const auto normal = [&taskaszam] {
        Naploz(L("Normál táska."));
        if (GuiAdatmodul)
            GuiAdatmodul->TaskakepMutatas(taskaszam);
    };
    // A button with a nonzero Tag shows the ordinary picture even for a VR job bag, and leaves
    // pending securities unposted. Only Tag 0 saves them and lets `vr` decide.
    if (Tag != 0) {
        normal();
    } else {
        Naploz(L("Értékpapír adatok mentése."));
        Mentes(ertekpapir);
        if (f->Taska->FieldByName(L("vr"))->AsBoolean()) {
            Naploz(L("VR táska."));
            VRNyomtatas(f, "A kimutatás megmutatása.", "Összesítés bezárása.");
        } else {
            normal();
        }
    }
    Naploz(L("Táska megtekintés vége."));
}

namespace VirelGyek {

TVirelData* VirelData() { return GVirelData; }

void Virel_Taska_Kiegeszites(TTaskaForm* Form)
{
    // Creation and subscription belong together: a second AddProc for each further editor would
    // run the handlers several times per event.
    if (!GVirelData) {
        // Lives as long as the program, its notifications with it.
        GVirelData = new TVirelData(QCoreApplication::instance());
        TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
            GVirelData, ErtesitesMethod(GVirelData, &TVirelData::TaskaMegnyitas, L("TVirelData.TaskaMegnyitas")));
        TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
            GVirelData, ErtesitesMethod(GVirelData, &TVirelData::TaskaBezaras, L("TVirelData.TaskaBezaras")));
    }
    TVirelData* d = GVirelData;
    // The latest editor replaces the previous one, and all handlers of the data object then work
    // on its job bag.
    d->Szerkeszto = Form;
    VirelVR::RVRtaska();
    d->Epapir = VirelEpapir::Virel_Epapir_Lap(Form, d->ertekpapir);
    VirelVevoi::Virel_Vevoi_Lap(Form, d);
    // "Infolap" and "Táska" print through the data form.
    const std::pair<const char*, std::function<void(TButton*)>> gombok[] = {
        {"btnInfolap", [d](TButton*) { d->RTaskaClick(); }},
        {"btnTaskaNyomtatas", [d](TButton* b) { d->RTaska2Click(b->property("Tag").toInt()); }}};
    for (const auto& [nev, kezelo] : gombok) {
        TButton* b = Form->Gomb(L(nev));
        if (!b)
            continue;
        // Removes the editor's own click handlers, those with Form as receiver; otherwise one
        // click would print by both ways.
        QObject::disconnect(b, &QPushButton::clicked, Form, nullptr);
        // Drops the enabling conditions the editor keeps for this button, so that they no longer
        // govern it after the setEnabled below.
        std::erase_if(Form->FGombFeltetelek, [b](const auto& g) { return g.first.data() == b; });
        b->setEnabled(true);
        // With Form as context the connection ends with the editor, while d lives on with the
        // application, so the captured pointer stays valid.
        QObject::connect(b, &QPushButton::clicked, Form, [b, kezelo] { kezelo(b); });
    }
    auto* vedett = new TcxDBCheckBox(Form);
    vedett->setObjectName(L("virelVedett"));
    vedett->SetCaption(L("Védett termék"));
    // Bound to the editor's own job-bag source, so the flag is saved with the job bag and needs no
    // handling here.
    vedett->DataBinding()->SetDataSource(Form->TaskaSource);
    vedett->DataBinding()->SetDataField(L("vedett"));
    InfolapElem(Form, L("lcVedett"), QString(), vedett)->setVisible(true);
    auto* minosites = new TcxDBTextEdit(Form);
    minosites->setObjectName(L("e_libraminosites"));
    minosites->DataBinding()->SetDataSource(Form->TaskaSource);
    minosites->DataBinding()->SetDataField(L("dodez_minosites"));
    minosites->OnExit = [d](QObject*) { d->e_libraminositesExit(); };
    d->e_libraminosites = minosites;
    InfolapElem(Form, L("lc_libraminosites"), L("Dodez minősítés:"), minosites)->setVisible(true);
    // Ties the page tree to loading, since `vr` is known only once a job bag has been read.
    Form->BetoltesUtan = [d, Form] { d->TaskaTipus(Form); };
}

void Regisztralas()
{
    // Assigning by key means that a repeated call replaces the entry instead of adding a second
    // one.
    Taska::TaskaFormKiegeszitok[L("251")] = [](TTaskaForm* Form) { Virel_Taska_Kiegeszites(Form); };
}

}  // namespace VirelGyek
