/*
 * Attaches a job bag menu to grid views and colours the state columns of those grids. A right
 * click reaches GVCellClick(), CheckTaska() takes the job bag from the current row, and
 * dxTaskaPopupMenuPopup() loads its data with one query and sets captions, styles and visibility
 * before the menu is shown. FTaskakod and FTaskaszam hold the chosen job bag until an item is
 * clicked. Most items find their handler in MenuProcok() by object name, so a window can be
 * registered from elsewhere. The grid colouring is a separate step, SetOszlopIndex(), which also
 * sets up the columns it reads.
 */
#include "jobbag/dmtaskapopupmenu.h"
#include "hooks/kommunikaciohooks.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/problemak.h"
#include "costing/editor/kalklap.h"
#include "customfields/forms/frmurlapkezeles.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "jobbag/folykeres.h"
#include "jobbag/taska.h"
#include "partners/beszallinfo.h"
#include "partners/crmlista.h"
#include "partners/mlinfo.h"
#include "partners/taskauzenetek.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmnyomtatasinaplomegtekinto.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QPainter>

#include <memory>

#include "communication/messages/ujuzenet.h"
#include "hooks/jobbaghooks.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Tr;

// Besides holding the style, the presence of this property tells dxTaskaPopupMenuPopup() which
// items are enabled from the handler table.
const char* const StilusProp = "tvxStilus";

// An action's font can show bold but no colour, so the font only separates stAlap from the rest;
// the exact style is kept in the property, where Stilus() reads it.
void StilusBeallitas(QAction* a, TTaskaPopupMenu::TStilus s)
{
    QFont f = a->font();
    f.setBold(s != TTaskaPopupMenu::stAlap);
    a->setFont(f);
    a->setProperty(StilusProp, int(s));
}

// The menus alive, which reload their form types when the types change.
QList<TTaskaPopupMenu*>& EloMenuk()
{
    // Created on first use. The menus enter and leave the list in their constructor and
    // destructor, so it holds no dead pointer.
    static QList<TTaskaPopupMenu*> l;
    return l;
}

}  // namespace

namespace dmTaskaPopupmenu {

// A replaceable entry point for the form window; callers test it for being empty. The third value
// is the form type, and "Mind" passes -1 there.
std::function<void(int, int, int)> UrlapkezelesMegnyitasProc = [](int Tipus, int Kod, int Urlap) {
    UrlapkezelesMegnyitas(Tipus, Kod, Urlap);
};

// Keys are the object names of the menu items. Each handler gets both the code and the number of
// the job bag and uses the one its window needs. The table is returned by reference, so entries
// can be added or replaced at run time; Futtat() looks them up at the click, but an item is
// enabled only if its entry is there when the menu opens.
std::map<QString, TMenuProc>& MenuProcok()
{
    static std::map<QString, TMenuProc> procok{
        {L("btnTaska"), [](int, const QString& Tsz) { TaskaSzolgaltatas::TaskaInfoMegnyitas(Tsz); }},
        {L("btnProblema"), [](int Kod, const QString&) { Problemak::TaskaProblemakMegjelenitese(Kod, true); }},
        {L("btnGepindulas"), [](int Kod, const QString&) {
             if (GuiAdatmodul)
                 GuiAdatmodul->GepindulasInfo(Kod);
         }},
        {L("btnFajlok"), [](int Kod, const QString& Tsz) { Fajlok::TaskaFajlokMegjelenitese(Kod, Tsz); }},
        {L("btnUzenetek"), [](int, const QString& Tsz) { TaskaUzenetek::TaskaUzenetekMegnyitas(L("TSK"), Tsz); }},
        {L("btnEsemenyek"), [](int, const QString& Tsz) { CrmLista::CRMEsemenyekMegnyitas(2, Tsz); }},
        {L("btnBeszallitasok"), [](int Kod, const QString&) { BeszallInfo::BeszallitasokMegnyitas(Kod); }},
        {L("btnMunkalapok"), [](int, const QString& Tsz) { MLInfo::MLInfoMegnyitas(Tsz, -1); }},
        {L("btnFolyamatok"), [](int, const QString& Tsz) { FolyKeres::FolyamatKereses(Tsz); }},
        {L("btnTaskaTortenet"), [](int Kod, const QString&) {
             frmNyomtatasiNaploMegtekinto::NyomtatasiNaploMegtekintes(Tr(L("Táska nyomtatási képek")), L("RTASKA2"),
                                                                      L("TASKA"), Kod);
         }},
        {L("btnSzerkesztes"), [](int, const QString& Tsz) { Taska::TaskaSzerkesztoMegnyitas(Tsz); }},
    };
    return procok;
}

void UrlapTipusokFrissitese()
{
    for (TTaskaPopupMenu* m : EloMenuk())
        m->UrlapTipusokBetoltese();
}

// Subselects instead of joins keep the result at one row per job bag and the counts independent of
// each other: 3 files and 2 notes would join to 6 rows. The events and isotetel rows are tied to
// the text number taskaszam, the files, notes and forms to szam. The form types come as one text
// such as "3,7".
QString TaskainfoSQLSzoveg()
{
    return L("select (select Count(crm.kod) from crm where crm.adat=taska.taskaszam and crm.adattipus=2) as crmdb,\n"
             " (select Count(isotetel.kod) from isotetel where isotetel.taska = taska.taskaszam) as isodb,\n"
             " (select Count(fileok.kod) from fileok where fileok.taska=taska.szam) as fajlokdb,\n"
             " (select Count(taskafeljegyzes.kod) from taskafeljegyzes where taskafeljegyzes.taska=taska.szam)"
             " as commentdb,\n"
             " taska.szallitas, taska.kateg, taska.partner, taska.szam, taska.termekdij,\n"
             // The rest of what the menu shows, so that a popup is one query.
             " taska.taskaszam, taska.problema, taska.ertesites, taska.userkod, taska.kereskedo,\n"
             " taska.nev, (select nev.nev from nev where nev.kod=taska.nev) as nev_nev,\n"
             " taska.ertnev, (select nev.nev from nev where nev.kod=taska.ertnev) as ertnev_nev,\n"
             " taska.anyaglenev, (select nev.nev from nev where nev.kod=taska.anyaglenev) as anyaglenev_nev,\n"
             " taska.impnev, (select nev.nev from nev where nev.kod=taska.impnev) as impnev_nev,\n"
             " (select partner.ugyintezo from partner where partner.code=taska.partner) as partner_ugyintezo,\n"
             " (select partner.belsos from partner where partner.code=taska.partner) as partner_belsos,\n"
             " array_to_string(array(select distinct mbur_urlapok.urlaptipus_kod from mbur_urlapok"
             " where mbur_urlapok.entitas_kod=taska.szam), ',') as urlaptipusok\n"
             "from taska\n"
             "where taska.szam=:szam");
}

// Null, like any value outside 0 to 5, gives "-"; 0 gives "Aktív" and 5 "Nem szükséges", both
// translated.
QString EngedelyAllapotSzoveg(const QVariant& Allapot)
{
    const int a = Allapot.isNull() ? -1 : Allapot.toInt();
    static const char* const nevek[] = {"Aktív", "Folyamatban", "Probléma", "Rendben", "Törölt", "Nem szükséges"};
    if (a < 0 || a > 5)
        return L("-");
    return Tr(L(nevek[a]));
}

// Adds readable names beside the key fields of a job bag list as calculated fields, for the keys
// that the query really has. The query's own calculation handler is kept, and an open query is
// open again at the end.
void TaskaListaAlapMezok(TTervixQuery* Query)
{
    // A query without fields gets them from its own text first, otherwise no key field would be
    // found below.
    if (Query->FieldCount() == 0)
        TervixQuery::CreateFieldsFromSQL(Query, Query, Query->SQL()->Text());
    struct TNev {
        const char* Mezo;
        const char* Kulcs;
        bool Allapot;
    };
    static const TNev nevek[] = {{"allapotnev", "allapot", true},
                                 {"keszitette", "userkod", false},
                                 {"ugyintezonev", "ugyintezo", false},
                                 {"kereskedonev", "kereskedo", false}};
    QList<TNev> uj;
    const bool aktiv = Query->Active();
    for (const TNev& n : nevek) {
        // An existing name field is left alone, so a second call on the same query adds nothing
        // and doesn't wrap the handler again.
        if (!Query->FindField(L(n.Kulcs)) || Query->FindField(L(n.Mezo)))
            continue;
        // The field list is changed on a closed query. The flag was read before the loop, so the
        // reopening at the end doesn't depend on how many fields were added.
        if (aktiv)
            Query->Close();
        auto* f = new TStringField(Query);
        f->SetFieldName(L(n.Mezo));
        f->SetSize(25);
        f->SetCalculated(true);
        f->SetDataSet(Query);
        uj << n;
    }
    // Nothing was added, so the query was not closed either and can be left as it is.
    if (uj.isEmpty())
        return;
    // The state names come from the job-bag state table, not from the user list.
    auto allapotok = std::make_shared<QHash<int, QString>>();
    // The states are read once, and only if the state name was added. The calculation handler
    // shares ownership of the map, so it outlives this function; a state renamed later is not seen
    // by this query.
    for (const TNev& n : uj) {
        if (!n.Allapot)
            continue;
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, nev from allapot")));
        q->Open();
        for (; !q->Eof(); q->Next())
            allapotok->insert(q->FieldByName(L("kod"))->AsInteger(), q->FieldByName(L("nev"))->AsString());
    }
    // The earlier handler is copied and run first, so the query's own calculated fields are filled
    // as before.
    auto elozo = Query->OnCalcFields;
    Query->OnCalcFields = [elozo, uj, allapotok](TDataSet* d) {
        if (elozo)
            elozo(d);
        for (const TNev& n : uj) {
            TField* k = d->FieldByName(L(n.Kulcs));
            QString nev;
            // A null key leaves the name empty, and so does a state number missing from the map.
            if (!k->IsNull()) {
                if (n.Allapot)
                    nev = allapotok->value(k->AsInteger());
                else if (GuiAdatmodul)
                    nev = GuiAdatmodul->FelhasznaloNev(k->AsInteger());
            }
            // Cut to the 25 characters the field was created with.
            d->FieldByName(L(n.Mezo))->SetAsString(nev.left(25));
        }
    };
    if (aktiv)
        Query->Open();
}

// The menu belongs to the view and is freed with it, so callers needn't keep the result. DBs makes
// each popup read the job bag from the current row of Source.
TTaskaPopupMenu* TaskaPopupMenuNezethez(TcxGridDBTableView* View, TDataSource* Source, const QString& KodMezoNev,
                                        const QString& TaskaszamMezoNev)
{
    auto* p = new TTaskaPopupMenu(View);
    p->Datasource = Source;
    p->KodMezoNev = KodMezoNev;
    p->TaskaszamMezonev = TaskaszamMezoNev;
    p->SetView(View);
    p->DBs = true;
    if (View->Site())
        View->Site()->setCursor(Qt::WhatsThisCursor);
    return p;
}

TTaskaPopupMenu* TaskaPopupMenuLetrehozas(TcxGridDBTableView* View, const QString& KodMezoNev,
                                          const QString& TaskaszamMezoNev, tTaskaGridMezokFlags Flags)
{
    TervixNaplo::Naploz(L("Táska popup menü létrehozás kezdete."));
    TTaskaPopupMenu* p =
        TaskaPopupMenuNezethez(View, View->DataController()->DataSource(), KodMezoNev, TaskaszamMezoNev);
    // Called after the menu is hooked to the view, as it is independent of the click handling; it
    // adds the columns and the drawing.
    p->SetOszlopIndex(View, Flags);
    TervixNaplo::Naploz(L("Táska popup menü létrehozás vége."));
    return p;
}

}  // namespace dmTaskaPopupmenu

// ------------------------------------------------------------------ the menu

TTaskaPopupMenu::TTaskaPopupMenu(QObject* AOwner) : QObject(AOwner)
{
    // Entered in the list before the items are built, so the menu is reached by every later
    // UrlapTipusokFrissitese().
    EloMenuk() << this;
    TaskainfoSQL = CreateTervixQuery(this, dmTaskaPopupmenu::TaskainfoSQLSzoveg(), true, L("szam"));
    // The owner is a plain QObject and cannot be the parent of a QMenu, so the menu is held by
    // FMenu; dxTaskaPopupMenu is just a second pointer to it.
    FMenu = std::make_unique<QMenu>();
    dxTaskaPopupMenu = FMenu.get();
    dxTaskaPopupMenu->setObjectName(L("dxTaskaPopupMenu"));
    // Replaceable way of showing the menu. popup() returns at once, without waiting for a choice,
    // so the handlers depend on the job bag kept in the members.
    Megjelenites = [](QMenu* m) { m->popup(QCursor::pos()); };
    FormCreate();
}

TTaskaPopupMenu::~TTaskaPopupMenu()
{
    // Taken off the list first, so a reload of the form types can't reach a menu being destroyed.
    EloMenuk().removeAll(this);
    Unhook();
}

TTaskaPopupMenu::TStilus TTaskaPopupMenu::Stilus(const QAction* Item)
{
    return TStilus(Item->property(StilusProp).toInt());
}

// A name without an entry, or with an empty one, does nothing.
void TTaskaPopupMenu::Futtat(const QString& Nev)
{
    auto& procok = dmTaskaPopupmenu::MenuProcok();
    auto it = procok.find(Nev);
    if (it != procok.end() && it->second)
        it->second(FTaskakod, FTaskaszam);
}

void TTaskaPopupMenu::FormCreate()
{
    QMenu* m = dxTaskaPopupMenu;
    // Creates an item served by the handler table: the object name is its key there, and the style
    // set here marks it as one to be enabled or disabled at each popup.
    auto elem = [this](QMenu* Menu, const char* Nev, const char* Felirat) {
        QAction* a = Menu->addAction(L(Felirat));
        a->setObjectName(L(Nev));
        const QString nev = L(Nev);
        connect(a, &QAction::triggered, this, [this, nev] { Futtat(nev); });
        StilusBeallitas(a, stAlap);
        return a;
    };
    auto al = [](QMenu* Menu, const char* Nev, const char* Felirat) {
        QMenu* s = Menu->addMenu(L(Felirat));
        s->setObjectName(L(Nev));
        return s;
    };
    btnTaska = elem(m, "btnTaska", "&Táska");
    btnProblema = elem(m, "btnProblema", "Probléma");
    btnGepindulas = elem(m, "btnGepindulas", "Gépindulás");
    m->addSeparator();
    btnFajlok = elem(m, "btnFajlok", "Fájlok");
    btnFeljegyzesek = elem(m, "btnFeljegyzesek", "Feljegyzések");
    subCsatolt = al(m, "subCsatolt", "Csatolt anyagok");
    btnSzerszam = elem(subCsatolt, "btnSzerszam", "Szerszám");
    btnMontirvazlat = elem(subCsatolt, "btnMontirvazlat", "Montírvázlat");
    btnInzertek = elem(subCsatolt, "btnInzertek", "Inzertek");
    subCsatolt->addSeparator();
    btnTermekdij = elem(subCsatolt, "btnTermekdij", "Termékdíj nyilatkozatok");
    // Added without elem, so it has no style property and the popup doesn't touch its enabled
    // state; that is decided by a right at the end of this method.
    btnKalklap = subCsatolt->addAction(L("Kalklap"));
    btnKalklap->setObjectName(L("btnKalklap"));
    connect(btnKalklap, &QAction::triggered, this, [this] { KalklapClick(); });
    subUrlapok = al(m, "subUrlapok", "Űrlapok");
    // Also outside the handler table: it opens the forms of the job bag without choosing a type,
    // for which -1 is passed.
    btnUrlapMind = subUrlapok->addAction(L("Mind"));
    btnUrlapMind->setObjectName(L("btnUrlapMind"));
    connect(btnUrlapMind, &QAction::triggered, this, [this] {
        if (dmTaskaPopupmenu::UrlapkezelesMegnyitasProc)
            dmTaskaPopupmenu::UrlapkezelesMegnyitasProc(1, FTaskakod, -1);
    });
    m->addSeparator();
    subUzenetkuldes = al(m, "subUzenetkuldes", "Üzenetküldés");
    btnUjUzenet = subUzenetkuldes->addAction(L("Új üzenet"));
    btnUjUzenet->setObjectName(L("btnUjUzenet"));
    subUzenetkuldes->addSeparator();
    btnSablonBeallitas = elem(subUzenetkuldes, "btnSablonBeallitas", "Sablonok beállítása");
    // A second connection beside the one made by elem. Qt calls them in the order they were made,
    // so a registered handler runs first and the templates are read again after it returns.
    connect(btnSablonBeallitas, &QAction::triggered, this, [this] { SablonUzenetekBetoltese(); });
    subKontaktok = al(m, "subKontaktok", "Kontaktok");
    btnKontakt = subKontaktok->addAction(QString());
    btnKontaktGepindulas = subKontaktok->addAction(QString());
    btnKontaktAnyagleadas = subKontaktok->addAction(QString());
    btnKontaktImprimalas = subKontaktok->addAction(QString());
    // The four contacts share the handler "btnKontakt". It gets the contact's code, stored in the
    // action by SetKontaktok(), where other handlers get the job bag's code, and an empty number.
    for (QAction* a : {btnKontakt, btnKontaktGepindulas, btnKontaktAnyagleadas, btnKontaktImprimalas})
        connect(a, &QAction::triggered, this, [a] {
            auto& procok = dmTaskaPopupmenu::MenuProcok();
            auto it = procok.find(L("btnKontakt"));
            if (it != procok.end() && it->second)
                it->second(a->data().toInt(), QString());
        });
    subKapcsolattartok = al(m, "subKapcsolattartok", "Kapcsolattartók");
    btnGyekes = subKapcsolattartok->addAction(QString());
    btnKereskedo = subKapcsolattartok->addAction(QString());
    btnKapcsolattarto = subKapcsolattartok->addAction(QString());
    btnBelso = subKapcsolattartok->addAction(QString());
    // Prepares a message to one user. The job bag is read at the click, since only this and not
    // the numbers are captured; if its record isn't found, the message opens without the prepared
    // text.
    auto uzenet = [this](int Cimzett) {
        if (!KommunikacioHooks.UjUzenetMegnyitasProc)
            return;
        KommunikacioSzolgaltatas::TUjUzenetParameterek p;
        if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaskakod))
            p.Szoveg = t->daTaskaszamPartnerCimFontos();
        p.CimzettUser = Cimzett;
        p.UzenetTipus = L("TSK");
        p.Taskaszam = FTaskaszam;
        KommunikacioHooks.UjUzenetMegnyitasProc(p);
    };
    // The recipient is the user code that SetKontaktok() stores in each action.
    for (QAction* a : {btnGyekes, btnKereskedo, btnKapcsolattarto, btnBelso})
        connect(a, &QAction::triggered, this, [a, uzenet] { uzenet(a->data().toInt()); });
    // The general new message goes to the user given by daGyekesKod(); without a job bag record
    // nothing opens.
    connect(btnUjUzenet, &QAction::triggered, this, [this, uzenet] {
        if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaskakod))
            uzenet(t->daGyekesKod());
    });
    btnUzenetek = elem(m, "btnUzenetek", "Üzenetek");
    btnEsemenyek = elem(m, "btnEsemenyek", "Események");
    m->addSeparator();
    subSzallitasok = al(m, "subSzallitasok", "Szállítások");
    btnDiszpok = elem(subSzallitasok, "btnDiszpok", "Diszpók");
    btnSzallitasok = elem(subSzallitasok, "btnSzallitasok", "Szállítások");
    btnBeszallitasok = elem(subSzallitasok, "btnBeszallitasok", "Beszállítások");
    subSzallitasok->addSeparator();
    btnPalettak = elem(subSzallitasok, "btnPalettak", "Paletták");
    btnCMR = elem(subSzallitasok, "btnCMR", "CMR dokumentumok");
    subTermeles = al(m, "subTermeles", "Termelés");
    btnProgram = elem(subTermeles, "btnProgram", "Program");
    btnMunkalapok = elem(subTermeles, "btnMunkalapok", "Munkalapok");
    btnFolyamatok = elem(subTermeles, "btnFolyamatok", "Folyamatok");
    btnCTP = elem(subTermeles, "btnCTP", "CTP/Lemez");
    btnAlvallalkozo = elem(subTermeles, "btnAlvallalkozo", "Alvállalkozó");
    subTermeles->addSeparator();
    btnAnyagutalvany = elem(subTermeles, "btnAnyagutalvany", "Anyagutalvány");
    btnTenyAnyagok = elem(subTermeles, "btnTenyAnyagok", "Tény anyagok");
    subTermeles->addSeparator();
    btnGyartaskoziPaletta = elem(subTermeles, "btnGyartaskoziPaletta", "Gyártásközi paletták");
    m->addSeparator();
    btnHibabejelento = elem(m, "btnHibabejelento", "Hibabejelentő");
    btnFeladatok = elem(m, "btnFeladatok", "Feladatok");
    subLogok = al(m, "subLogok", "Logok");
    btnNaplo = elem(subLogok, "btnNaplo", "Napló");
    btnTaskaTortenet = elem(subLogok, "btnTaskaTortenet", "Táska történet");
    btnKapcsolodo = elem(m, "btnKapcsolodo", "Kapcsolódó táskák");
    btnVagolap = m->addAction(L("Táskaszám és cím a vágólapra"));
    btnVagolap->setObjectName(L("btnVagolap"));
    // Puts the number and the title on the clipboard, separated by a space.
    connect(btnVagolap, &QAction::triggered, this, [this] {
        QString cim;
        if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaskakod))
            cim = t->daCim();
        QApplication::clipboard()->setText(FTaskaszam + L(" ") + cim);
    });
    subNAV = al(m, "subNAV", "NAV Interface");
    btnNAVGyartaskozi = elem(subNAV, "btnNAVGyartaskozi", "Gyártásközi felhasználás rögzítése (kijelölt táskához)");
    btnNAVAnyagigeny = elem(subNAV, "btnNAVAnyagigeny", "Anyagigény feladása (kijelölt táskához)");
    btnNAVTaska = elem(subNAV, "btnNAVTaska", "Táska feladás (kijelölt táskához)");
    btnNAVEloUto = elem(subNAV, "btnNAVEloUto", "Elő-Utó kalkuláció (kijelölt táskához)");
    m->addSeparator();
    btnSzerkesztes = elem(m, "btnSzerkesztes", "Szerkesztés");

    // Both need their submenus to exist: the templates are inserted before btnSablonBeallitas, and
    // the form types are placed after btnUrlapMind.
    SablonUzenetekBetoltese();
    UrlapTipusokBetoltese();
    // The visibility set from here on depends on the profile and the user's rights, not on the job
    // bag. It is decided once per menu, so a right granted later shows in menus created after it.
    btnFolyamatok->setVisible(TNyomdaProfil::Aktualis().Technologia(2));
    btnCTP->setVisible(TNyomdaProfil::Aktualis().Technologia(6) || TNyomdaProfil::Aktualis().Technologia(22));
    subNAV->menuAction()->setVisible(TervixCommonTools::IsNavisionFeladasAktiv() && TervixJogok::VanJogosultsag(2));
    btnKalklap->setVisible(TNyomdaProfil::Aktualis().Csalad1() || TNyomdaProfil::Aktualis().Fejleszto());
    btnKalklap->setEnabled(TervixJogok::VanJogosultsag(6));
    // With false, a job bag code that has no taska row gives no menu.
    UresIslehet = false;
}

void TTaskaPopupMenu::SablonUzenetekBetoltese()
{
    // Deleting an action also takes it out of the menu. The list is emptied right after, so it
    // keeps no dead pointers. btnSablonBeallitas, whose click leads here, is not in the list and
    // survives.
    for (QAction* a : FSablonGombok)
        delete a;
    FSablonGombok.clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select * from sabuzenet where program=:program and taska order by kod")));
    q->ParamByName(L("program"))->SetAsInteger(TervixCommonTools::ProgramKod.toInt());
    q->Open();
    for (; !q->Eof(); q->Next()) {
        // The caption is the first 50 characters of the template's text.
        QAction* a = new QAction(q->FieldByName(L("memo"))->AsString().left(50), subUzenetkuldes);
        const int kod = q->FieldByName(L("kod"))->AsInteger();
        a->setData(kod);
        connect(a, &QAction::triggered, this, [this, kod] {
            UjUzenet::SablonUzenetTaskahoz(kod, FTaskakod);
        });
        // Each template goes directly before the settings item, so they keep the order of the
        // query and stay below the separator.
        subUzenetkuldes->insertAction(btnSablonBeallitas, a);
        FSablonGombok << a;
    }
}

void TTaskaPopupMenu::UrlapTipusokBetoltese()
{
    // actions() returns a copy of the list, so removing while walking it does no harm. The
    // separators between the areas go too; only "Mind" stays.
    for (QAction* a : subUrlapok->actions())
        if (a != btnUrlapMind) {
            subUrlapok->removeAction(a);
            delete a;
        }
    FUrlapGombok.clear();
    // A type is listed if everybody may read or write it, if the user has right 999, or if a
    // permission row names the user or one of the user's groups. The column felh_v_csoport_kod
    // holds either kind of number and ez_csoport tells which, so user 5 is not mistaken for group
    // 5.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        L("select mbur_urlaptipus.* from mbur_urlaptipus\n"
          "where mbur_urlaptipus.aktiv and entitas_tipus_kod=1 \n"
          " and (mindenki_olvashatja or mindenki_irhatja or :jog999 or kod in (\n"
          "  select urlaptipus_kod from mbur_urlaptipus_jogok where not ez_csoport and felh_v_csoport_kod=:user\n"
          "  union select urlaptipus_kod from mbur_urlaptipus_jogok\n"
          "  inner join csopuser on csopuser.csoport=mbur_urlaptipus_jogok.felh_v_csoport_kod\n"
          "  where ez_csoport and csopuser.userkod=:user))\n"
          "order by mbur_urlaptipus.urlap_terulet_kod, mbur_urlaptipus.nev")));
    q->ParamByName(L("jog999"))->SetAsBoolean(TervixJogok::VanJogosultsag(999));
    q->ParamByName(L("user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->Open();
    QVariant terulet;
    bool elso = true;
    for (; !q->Eof(); q->Next()) {
        const QVariant t = q->FieldByName(L("urlap_terulet_kod"))->AsVariant();
        // A separator opens each area: areas 1, 1, 2 give one before the first type and one before
        // the third. The flag is needed because the first area can be null, which could pass as
        // equal to the still empty terulet.
        if (elso || t != terulet)
            subUrlapok->addSeparator();
        elso = false;
        terulet = t;
        QAction* a = subUrlapok->addAction(q->FieldByName(L("nev"))->AsString());
        const int kod = q->FieldByName(L("kod"))->AsInteger();
        // The popup compares this code with the types already filled in for the job bag.
        a->setData(kod);
        StilusBeallitas(a, stAlap);
        connect(a, &QAction::triggered, this, [this, kod] {
            if (dmTaskaPopupmenu::UrlapkezelesMegnyitasProc)
                dmTaskaPopupmenu::UrlapkezelesMegnyitasProc(1, FTaskakod, kod);
        });
        FUrlapGombok << a;
    }
}

// Moves the menu to another view. The old view gets its click handler back before the new one's is
// saved, and null just detaches the menu.
void TTaskaPopupMenu::SetView(TcxGridDBTableView* Value)
{
    if (FView == Value)
        return;
    Unhook();
    FView = Value;
    if (!FView)
        return;
    // Saved so that GVCellClick() can run it first and Unhook() can put it back.
    FOriginalCellClick = FView->OnCellClick;
    FView->OnCellClick = [this](TcxGridDBTableView* Sender, const TcxGridTableDataCellViewInfo& Info,
                                Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                bool& Handled) { GVCellClick(Sender, Info, Button, Shift, Handled); };
}

// Puts back the handler found at hooking time, whatever the view holds by now. Several menus on
// one view therefore have to be taken off in reverse order.
void TTaskaPopupMenu::Unhook()
{
    if (FView)
        FView->OnCellClick = FOriginalCellClick;
    FOriginalCellClick = nullptr;
    FView = nullptr;
}

// Reads the job bag from the current row and fills in whichever of number and code is missing from
// the other. A closed or empty dataset raises EAbort; true means that a positive code was found.
bool TTaskaPopupMenu::CheckTaska()
{
    TDataSet* d = Datasource ? Datasource->DataSet() : nullptr;
    if (!d || !d->Active() || d->IsEmpty())
        throw EAbort();
    // A field the dataset doesn't have leaves the member as it was, which is why the popup clears
    // both members before calling this.
    if (!TaskaszamMezonev.isEmpty())
        if (TField* f = d->FindField(TaskaszamMezonev))
            FTaskaszam = f->AsString();
    if (!KodMezoNev.isEmpty())
        if (TField* f = d->FindField(KodMezoNev))
            FTaskakod = f->AsInteger();
    // With only the code known the number comes from the job bag's record, and below with only the
    // number known the code does. If both are in the row, no record is looked up.
    if (FTaskaszam.isEmpty() && FTaskakod > 0)
        if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaskakod))
            FTaskaszam = t->daTaskaszam();
    if (FTaskakod <= 0 && !FTaskaszam.isEmpty())
        if (TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(FTaskaszam))
            FTaskakod = t->daSzam();
    return FTaskakod > 0;
}

void TTaskaPopupMenu::GVCellClick(TcxGridDBTableView* Sender, const TcxGridTableDataCellViewInfo& ACellViewInfo,
                                  Qt::MouseButton AButton, Qt::KeyboardModifiers AShift, bool& AHandled)
{
    // The view's earlier handler has the first word and can claim the click, in which case no menu
    // appears.
    if (FOriginalCellClick)
        FOriginalCellClick(Sender, ACellViewInfo, AButton, AShift, AHandled);
    if (AHandled || AButton != Qt::RightButton)
        return;
    // EAbort means that there is no job bag to show, and the click is dropped without a message.
    // Other exceptions go on to the caller.
    try {
        if (!CheckTaska() || !dxTaskaPopupMenuPopup())
            return;
    } catch (const EAbort&) {
        return;
    }
    Megjelenites(dxTaskaPopupMenu);
    // Claimed only after the menu is shown; a refused click stays unhandled.
    AHandled = true;
}

// Prepares the menu for one job bag without showing it. False means that no data was found for the
// code, and EAbort that there was no row or callback to take the code from.
bool TTaskaPopupMenu::dxTaskaPopupMenuPopup()
{
    // CheckTaska() looks up only what is missing, so old values must go: with just a number field
    // in the grid, the code of the previous row would otherwise be kept beside the new number.
    FTaskaszam.clear();
    FTaskakod = 0;
    if (DBs) {
        CheckTaska();
    } else {
        // Outside a grid the caller supplies the code through a callback, and the number is read
        // from the query below.
        if (!GetTaskaszam)
            throw EAbort();
        FTaskakod = GetTaskaszam();
    }
    // For the same job bag as last time the open query is refreshed, otherwise it is reopened with
    // the new code. Either way the counts are current at each popup.
    if (FInfoSzam != FTaskakod || !TaskainfoSQL->Active()) {
        TaskainfoSQL->Close();
        TaskainfoSQL->ParamByName(L("szam"))->SetAsInteger(FTaskakod);
        TaskainfoSQL->Open();
        FInfoSzam = FTaskakod;
    } else {
        TaskainfoSQL->Refresh();
    }
    // The number of the shared job-bag record, read with the counts.
    if (!DBs && !TaskainfoSQL->IsEmpty())
        FTaskaszam = TaskainfoSQL->FieldByName(L("taskaszam"))->AsString();
    if (TaskainfoSQL->IsEmpty() && !UresIslehet)
        return false;
    auto db = [this](const char* m) { return TaskainfoSQL->FieldByName(L(m))->AsInteger(); };
    // From here on visibility, style and caption are set in both directions, because the same menu
    // object served another job bag before.
    btnHibabejelento->setVisible(db("isodb") >= 1);
    StilusBeallitas(btnProblema, TaskainfoSQL->FieldByName(L("problema"))->AsBoolean() ? stPirosFelkover : stAlap);
    btnGepindulas->setVisible(TaskainfoSQL->FieldByName(L("ertesites"))->AsBoolean());
    btnEsemenyek->setVisible(TervixJogok::VanJogosultsag(35) && db("crmdb") >= 1);
    btnInzertek->setVisible(TNyomdaProfil::Aktualis().Csalad431());
    // Three files give "Fájlok 3 db" in the highlighted style, none gives the plain caption.
    const int fajlok = db("fajlokdb");
    if (fajlok > 0) {
        StilusBeallitas(btnFajlok, stPirosFelkover);
        btnFajlok->setText(Tr(L("Fájlok")) + L(" ") + QString::number(fajlok) + L(" ") + Tr(L("db")));
    } else {
        StilusBeallitas(btnFajlok, stAlap);
        btnFajlok->setText(L("Fájlok"));
    }
    {
        // A text "3,7" becomes the set of 3 and 7, and the types in it are highlighted. An empty
        // text gives an empty set, as empty parts are skipped.
        QSet<int> kitoltott;
        for (const QString& k : TaskainfoSQL->FieldByName(L("urlaptipusok"))->AsString().split(u',', Qt::SkipEmptyParts))
            kitoltott.insert(k.toInt());
        for (QAction* a : FUrlapGombok)
            StilusBeallitas(a, kitoltott.contains(a->data().toInt()) ? stKekFelkover : stAlap);
    }
    SetfeljegyzesBtnColor();
    SetKontaktok();
    // Windows not built here stay disabled.
    const auto& procok = dmTaskaPopupmenu::MenuProcok();
    // The search goes down into the submenus. The style property leaves out the items with their
    // own handling, such as the clipboard or the new message, and btnSablonBeallitas is excepted
    // because it works without an entry in the table. The form types have no object name and are
    // passed over as well.
    for (QAction* a : dxTaskaPopupMenu->findChildren<QAction*>()) {
        const QString n = a->objectName();
        if (n.startsWith(L("btn")) && a->property(StilusProp).isValid() && a != btnSablonBeallitas) {
            auto it = procok.find(n);
            a->setEnabled(it != procok.end() && bool(it->second));
        }
    }
    return true;
}

void TTaskaPopupMenu::SetfeljegyzesBtnColor()
{
    const int db = TaskainfoSQL->FieldByName(L("commentdb"))->AsInteger();
    // The caption follows the same pattern as that of the files: two notes give "Feljegyzés 2 db".
    if (db < 1) {
        StilusBeallitas(btnFeljegyzesek, stAlap);
        btnFeljegyzesek->setText(Tr(L("Feljegyzés")));
    } else {
        StilusBeallitas(btnFeljegyzesek, stPirosFelkover);
        btnFeljegyzesek->setText(Tr(L("Feljegyzés")) + L(" ") + QString::number(db) + L(" ") + Tr(L("db")));
    }
}

void TTaskaPopupMenu::SetKontaktok()
{
    // The contacts and persons come with the counts (TaskainfoSQL).
    const auto mezo = [this](const QString& Nev) { return TaskainfoSQL->FieldByName(Nev); };
    struct TK {
        QAction* Elem;
        const char* Cimke;
        const char* Mezo;
    };
    // Each contact has a code field and a name field whose name is the same with "_nev" added, as
    // TaskainfoSQLSzoveg() selects them.
    const TK kontaktok[] = {{btnKontakt, "Kontakt", "nev"},
                            {btnKontaktGepindulas, "Gépindulás", "ertnev"},
                            {btnKontaktAnyagleadas, "Anyagleadás", "anyaglenev"},
                            {btnKontaktImprimalas, "Imprimálás", "impnev"}};
    bool van = false;
    for (const TK& k : kontaktok) {
        const QVariant kod = mezo(L(k.Mezo))->AsVariant();
        TField* nev = mezo(L(k.Mezo) + L("_nev"));
        // Null, 0 and negative codes count as no contact.
        const bool kodVan = !kod.isNull() && kod.toInt() >= 1;
        k.Elem->setVisible(kodVan && !nev->IsNull());
        // Kept for the shared contact handler, which reads it at the click.
        k.Elem->setData(kod.toInt());
        k.Elem->setText(Tr(L(k.Cimke)) + L(": ") + (kodVan ? nev->AsString() : QString()));
        van = van || kodVan;
    }
    // The whole submenu disappears when none of the four contacts has a code.
    subKontaktok->menuAction()->setVisible(van);

    // A person is shown only if the code is positive and GuiAdatmodul gives a name for it. The
    // code stored here becomes the recipient of the message.
    auto szemely = [](QAction* a, const char* Cimke, int UserKod) {
        const QString nev = GuiAdatmodul && UserKod > 0 ? GuiAdatmodul->FelhasznaloNev(UserKod) : QString();
        a->setVisible(!nev.isEmpty());
        a->setData(UserKod);
        a->setText(Tr(L(Cimke)) + L(": ") + nev);
    };
    szemely(btnGyekes, "Gyekes", mezo(L("userkod"))->AsInteger());
    szemely(btnKereskedo, "Kereskedő", mezo(L("kereskedo"))->AsInteger());
    szemely(btnKapcsolattarto, "Kapcsolattartó", mezo(L("partner_ugyintezo"))->AsInteger());
    szemely(btnBelso, "Belső", mezo(L("partner_belsos"))->AsInteger());
}

// In the Csalad1 profile the sheet is that of the attached quotation, found through the job bag's
// ajanlat and verzio; in other profiles it is that of the job bag's own first munka.
void dmTaskaPopupmenu::TaskaKalklapNyomtatas(int Taskakod)
{
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        QVariant ajanlat, verzio;
        TervixQuery::GetSQLValue(L("select ajanlat as a from taska where szam=:szam"), {L("szam")}, {Taskakod},
                                 L("a"), ajanlat);
        // A null ajanlat also reads as 0, so this covers a job bag without a quotation.
        if (ajanlat.toInt() == 0) {
            frmTervixMsgDialog::TervixShowMessage(L("Nincs csatolt árajánlat!"));
            return;
        }
        QVariant kod;
        // Several munka rows can share the quotation and version; the first by kod is taken.
        TervixQuery::GetSQLValue(L("select kod from munka where ajanlat=:a and verzio=(select verzio from taska"
                                   " where szam=:szam) order by kod"),
                                 {L("a"), L("szam")}, {ajanlat.toInt(), Taskakod}, L("kod"), kod);
        if (kod.isNull()) {
            frmTervixMsgDialog::TervixShowMessage(L("A csatolt árajánlat nem található!"));
            return;
        }
        RKalkLap::KalkulaciosLapNyomtatas(kod.toInt(), true);
        return;
    }
    RKalkLap::KalkulaciosLapNyomtatas(TervixCommonTools::TaskaElsoMunka(Taskakod), true);
}

void TTaskaPopupMenu::KalklapClick() { dmTaskaPopupmenu::TaskaKalklapNyomtatas(FTaskakod); }

void TTaskaPopupMenu::TaskaGridallapotStylesGetContentStyle(const TcxCustomGridRecord& ARecord,
                                                            TcxGridDBColumn* AItem, TcxStyle*& AStyle)
{
    try {
        // A style chosen by an earlier handler is kept, and without the state column or
        // GuiAdatmodul there is nothing to colour by.
        if (AStyle || !FAllapotIndex || !GuiAdatmodul)
            return;
        const QVariant a = ARecord.Values(FAllapotIndex->Index());
        // A null state is looked up as 0. A negative colour means that the state has none, and the
        // cell keeps its look.
        const int szin = GuiAdatmodul->KodhozSzin(a.isNull() ? 0 : a.toInt());
        if (szin < 0)
            return;
        // Asked for each cell drawn, so the styles are kept as children of the menu and found by
        // name, one per colour. Colour 255 creates "allapot_255" once, with red 255 and green and
        // blue 0, and later cells reuse it.
        auto* st = findChild<TcxStyle*>(L("allapot_%1").arg(szin));
        if (!st) {
            st = new TcxStyle(this);
            st->setObjectName(L("allapot_%1").arg(szin));
            // Windows colour values: blue-green-red bytes.
            st->Color = QColor(szin & 0xFF, (szin >> 8) & 0xFF, (szin >> 16) & 0xFF);
        }
        (void)AItem;
        AStyle = st;
    } catch (...) {
        // A row without a state colour keeps the grid's style.
    }
}

// Finds the columns that the colouring reads and hooks the view's style and drawing events. The
// handlers capture the menu and Unhook() doesn't take them off, so the menu has to live as long as
// the view draws.
void TTaskaPopupMenu::SetOszlopIndex(TcxGridDBTableView* aView, tTaskaGridMezokFlags ANeLegyenMezoFlags)
{
    // Record values are reached through a column's index, so a field has to have a column even if
    // nobody is meant to see it. A column created here is also kept out of the column chooser.
    auto oszlop = [aView](const char* Mezo, bool Letrehoz) {
        TcxGridDBColumn* c = aView->GetColumnByFieldName(L(Mezo));
        if (!c && Letrehoz) {
            c = AddGridColumns(aView, {{L(Mezo), {}, {}, 0, false}});
            c->SetVisibleForCustomization(false);
        }
        return c;
    };
    FTervIndex = oszlop("terv", true);
    FProblemaIndex = oszlop("problema", true);
    FStornoIndex = oszlop("storno", true);
    FAllapotIndex = oszlop("allapot", true);
    // The flags only prevent creating the column; one that the view already has is still found.
    FCegkodIndex = oszlop("cegkod", !(ANeLegyenMezoFlags & tgCegkod));
    FFontosIndex = oszlop("vip", !(ANeLegyenMezoFlags & tgFontos));
    // These are not created. Where the view lacks one the pointer is null, and its branch in the
    // handlers below never applies.
    FAllapotNevIndex = oszlop("allapotnev", false);
    Ftaska_engedelyallapotIndex = oszlop("taska_engedelyallapot", false);
    FTaskaSzamIndex = oszlop("taskaszam", false);
    FUserkodIndex = oszlop("keszitette", false);
    FUgyintezoIndex = oszlop("ugyintezonev", false);
    FCimIndex = oszlop("cim", false);
    Ftaska_anyagleadasallapotIndex = oszlop("taska_anyagleadasallapot", false);
    Ftaska_ImprimalasallapotIndex = oszlop("taska_imprimalasallapot", false);

    auto kek = new TcxStyle(this);
    kek->TextColor = QColor(0, 0, 200);
    auto kitty = new TcxStyle(this);
    kitty->Color = QColor(255, 200, 200);
    kitty->Font.setBold(true);
    kitty->HasFont = true;
    // The earlier handler runs first and its style wins, as the branches below act only while no
    // style is set.
    auto elozoStilus = aView->OnGetContentStyle;
    aView->OnGetContentStyle = [this, elozoStilus, kek, kitty](TcxGridDBTableView* Sender,
                                                                const TcxCustomGridRecord& R, TcxGridDBColumn* Item,
                                                                TcxStyle*& Style) {
        if (elozoStilus)
            elozoStilus(Sender, R, Item, Style);
        // Needed before the comparisons: a null item would equal the pointer of a column that the
        // view doesn't have.
        if (!Item)
            return;
        try {
            if (Item == FAllapotNevIndex) {
                TaskaGridallapotStylesGetContentStyle(R, Item, Style);
            } else if (Item == Ftaska_engedelyallapotIndex && !Style) {
                const QVariant v = R.Values(Item->Index());
                const int a = v.isNull() ? -1 : v.toInt();
                // Marks 0, 1 and 2, shown as "Aktív", "Folyamatban" and "Probléma"; the later
                // states and null, read as -1, stay plain.
                if (a >= 0 && a <= 2)
                    Style = kitty;
            } else if ((Item == FUserkodIndex || Item == FUgyintezoIndex) && !Style) {
                // Compares the name shown in the cell with the current user's, so that one's own
                // job bags stand out in blue.
                if (R.DisplayTexts(Item->Index()) == TervixCommonTools::CurUserData.nev)
                    Style = kek;
            }
        } catch (...) {
            // A row that cannot be read keeps the grid's style.
        }
    };
    auto elozoRajz = aView->OnCustomDrawCell;
    aView->OnCustomDrawCell = [this, elozoRajz](TcxGridDBTableView* Sender, TcxCanvas& C,
                                                const TcxGridTableDataCellViewInfo& Info, bool& Done) {
        if (elozoRajz)
            elozoRajz(Sender, C, Info, Done);
        // Only the state name cell is drawn here, and only if the earlier handler hasn't finished
        // it.
        if (Done || Info.Item != FAllapotNevIndex || !C.Painter)
            return;
        try {
            // A column that isn't there counts as false.
            auto ertek = [&Info](TcxGridDBColumn* c) {
                return c && Info.GridRecord.Values(c->Index()).toBool();
            };
            const bool storno = ertek(FStornoIndex), problema = ertek(FProblemaIndex), terv = ertek(FTervIndex);
            // With Done set the grid draws nothing itself, so the background and the text have to
            // be drawn here as well.
            C.Painter->fillRect(Info.Bounds, C.Brush.isValid() ? C.Brush : QColor(Qt::white));
            // One icon place of 17 pixels is reserved if at least one flag is set; the text then
            // starts 19 pixels from the left edge, otherwise 2. Without skin data the place stays
            // blank.
            const int ikon = storno || problema || terv ? 17 : 0;
            C.Painter->setPen(C.FontColor.isValid() ? C.FontColor : QColor(Qt::black));
            C.Painter->drawText(Info.Bounds.adjusted(ikon + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, Info.Text);
            if (ikon)
                if (TSkinData* s = dmSkin::GlobalSkinData())
                    s->DrawTaskaStatuszIkon(*C.Painter, Info.Bounds.left(), Info.Bounds.top(), terv, problema, storno);
            Done = true;
        } catch (...) {
            // The cell falls back to the grid's own drawing (Done stays false).
        }
    };
    if (Ftaska_engedelyallapotIndex)
        Ftaska_engedelyallapotIndex->Options.Sorting = false;
    // The field shows the state's name in place of its number. This is set on the field object
    // present now, so the view's source and its dataset with its fields must be in place before
    // this call; where they are not, the step is skipped.
    if (TDataSet* d = aView->DataController()->DataSource() ? aView->DataController()->DataSource()->DataSet()
                                                            : nullptr)
        if (TField* f = d->FindField(L("taska_engedelyallapot")))
            f->OnGetText = [](TField* Sender, QString& Text, bool) {
                Text = dmTaskaPopupmenu::EngedelyAllapotSzoveg(Sender->IsNull() ? QVariant() : Sender->AsVariant());
            };
}
