/*
 * Lists the active charge items of one charge, job bag or package, or of the whole stock, and
 * issues them through the package issue engine. The opening function sets the mode and the machine
 * choice, then Elokeszit turns the given code into a filter and loads the list. Tetel_Kiadas walks
 * that list, re-reads each item from the database, hands it to a fresh engine object and reloads
 * the list at the end. FMod steers both the filter and the visible fields, so it must be set
 * before Elokeszit runs. FValtozott gathers the result that the caller gets back.
 */
#include "stock/items/charges/frmcikkcsomagterheleskiadas.h"

#include "stock/engine/tervixcikkdata.h"
#include "stock/items/charges/cikkcsomagkiadasmotor.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"

#include <QLabel>

#include <memory>
#include "platform/core/utf8.h"

namespace {

void Log(const QString& s) { TervixNaplo::Naploz(s); }

// The opening function reads the remembered machine with the same section and key written as
// literals. Change both places together, or the last choice is no longer found.
const QString IniSzekcio = QStringLiteral("KESZLET");
const QString IniGep = QStringLiteral("SARZS_KIADAS_MGEP");

// The widths of the columns the filters are compared with.
constexpr int TaskaszamHossz = 30;
constexpr int CsomagAzoHossz = 20;

// A typed filter value that can stand in its column: printable characters,
// no longer than the column.
bool Szurhato(const QString& aErtek, int aHossz)
{
    // Length is tested against the column, so a package id of 20 characters passes and one of 21
    // fails. An empty value passes too, because neither test rejects it.
    if (aErtek.size() > aHossz)
        return false;
    for (QChar c : aErtek)
        if (!c.isPrint())
            return false;
    return true;
}

}  // namespace

Tfrm_CikkCsomagTerhelesKiadas::Tfrm_CikkCsomagTerhelesKiadas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Created without SQL: Kiadas_Lista_Frissites builds the text for the current mode before it
    // opens the query. The machine query has its text from the start, but stays closed until the
    // opening function needs it.
    qLista = CreateTervixQuery(this, QString());
    qLista->setObjectName(QStringLiteral("qLista"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(qLista);
    qMgep = CreateTervixQuery(this, QStringLiteral("select * from mgep order by nev"));
    qMgep->setObjectName(QStringLiteral("qMgep"));
    dsMgep = new TDataSource(this);
    dsMgep->setObjectName(QStringLiteral("dsMgep"));
    dsMgep->SetDataSet(qMgep);

    setupUi(this);

    // The same constants limit the editors and the check in Kiadas_Lista_Frissites, so the two
    // must stay in step with the column widths.
    e_csomag_azo->SetMaxLength(CsomagAzoHossz);
    e_taskaszam->SetMaxLength(TaskaszamHossz);
    lcb_mgep->SetListSource(dsMgep);
    lcb_mgep->SetKeyFieldNames(QStringLiteral("kod"));
    lcb_mgep->SetListFieldNames(QStringLiteral("nev"));

    const TGridColumns tvListaOszlopok = {
        {"taskaszam", "Táska"},
        {"terhel_kod", "Terhelés id"},
        {"kod", "T. tétel id"},
        {"cikkszam", "Cikkszám"},
        {"cikk_nev", "Cikk név"},
        {"csomag_azo", "Csomag azo"},
        {"mennyiseg", "Mennyiség"},
    };
    tvLista = CreateGridView(cxGrid1, QStringLiteral("tvLista"), dsLista, tvListaOszlopok,
        {.GroupByBox = true, .Editing = false, .ColumnPrefix = "tvLista"});

    // The package id is upper case, as printed.
    e_csomag_azo->OnEditValueChanged = [this](QObject*) {
        const QString t = e_csomag_azo->Text();
        // The comparison stops a loop should SetText raise the change event again: "ab1" becomes
        // "AB1", and a second call finds nothing left to change.
        if (t != t.toUpper())
            e_csomag_azo->SetText(t.toUpper());
    };
    e_csomag_azo->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
            Kiadas_Lista_Frissites();
    };
    connect(btnFrissit, &QPushButton::clicked, this, [this] { Kiadas_Lista_Frissites(); });
    connect(btnKiadEgyet, &QPushButton::clicked, this, [this] { Tetel_Kiadas(true); });
    connect(btnMindetKiadja, &QPushButton::clicked, this, [this] { Tetel_Kiadas(false); });
    connect(btnBezar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnActivate = [this](QObject*) { FormActivate(); };
}

Tfrm_CikkCsomagTerhelesKiadas::~Tfrm_CikkCsomagTerhelesKiadas() = default;

// Expects FMod to be set. The meaning of aElem_Kod follows the mode: a charge code, the internal
// number of a job bag or a package code; with ModMind it is not used.
void Tfrm_CikkCsomagTerhelesKiadas::Elokeszit(int aElem_Kod)
{
    // All four filter widgets are hidden first, so a mode has to show just its own pair.
    for (QWidget* w : {static_cast<QWidget*>(e_csomag_azo), static_cast<QWidget*>(l_csomag_azo),
                       static_cast<QWidget*>(e_taskaszam), static_cast<QWidget*>(l_taskaszam)})
        w->setVisible(false);
    switch (FMod) {
    case ModTerheles:
        FTerhel_Kod = aElem_Kod;
        break;
    case ModTaska: {
        QVariant v;
        // The list filters on the job-bag text, not on the internal number, so the number is
        // translated here. As the filter is read back from the editor, the user can type another
        // job bag and refresh.
        TervixQuery::LookupFieldValue(QStringLiteral("taska"), QStringLiteral("szam"), aElem_Kod,
                                      QStringLiteral("taskaszam"), v);
        e_taskaszam->SetText(v.toString());
        e_taskaszam->setVisible(true);
        l_taskaszam->setVisible(true);
        break;
    }
    case ModCsomag: {
        QVariant v;
        TervixQuery::LookupFieldValue(QStringLiteral("cikk_csomag"), QStringLiteral("kod"), aElem_Kod,
                                      QStringLiteral("csomag_azonosito"), v);
        e_csomag_azo->SetText(v.toString());
        e_csomag_azo->setVisible(true);
        l_csomag_azo->setVisible(true);
        break;
    }
    case ModMind:
        // With all active items listed there is no button for issuing the lot; items are then
        // issued one at a time.
        btnMindetKiadja->setVisible(false);
        break;
    default:
        break;
    }
    Kiadas_Lista_Frissites();
}

bool Tfrm_CikkCsomagTerhelesKiadas::Kiadas_Lista_Frissites()
{
    // State 1 marks an active item. The left joins keep items whose package, article or job bag is
    // not found, with empty columns; a filter on the job bag or the package id drops such rows
    // again.
    QString sql = QStringLiteral(
        "select terhel_csomag.terhel_kod, terhel_csomag.kod, terhel_csomag.csomag_kod,"
        " cikk_csomag.csomag_azonosito as csomag_azo, cikk.cikkszam, cikk.nev as cikk_nev, taska.taskaszam,"
        " terhel_csomag.mennyiseg, terhel.taska"
        " from terhel_csomag inner join terhel on terhel.kod = terhel_csomag.terhel_kod"
        " left join cikk_csomag on cikk_csomag.kod = terhel_csomag.csomag_kod"
        " left join cikk on cikk.kod = cikk_csomag.cikk_kod"
        " left join taska on taska.szam = terhel.taska"
        " where terhel_csomag.allapot = 1");
    QString ertek;
    if (FMod == ModTerheles) {
        sql += QStringLiteral(" and terhel_csomag.terhel_kod = :terhel_kod");
    } else if (FMod == ModTaska) {
        ertek = e_taskaszam->Text().trimmed();
        // The check runs before the query is closed, so after a refused filter the previous list
        // is still on show and can still be issued from.
        if (!Szurhato(ertek, TaskaszamHossz)) {
            frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen táskaszám!"));
            return false;
        }
        sql += QStringLiteral(" and taska.taskaszam = :szuro");
    } else if (FMod == ModCsomag) {
        // Upper case is applied here as well, so the filter does not depend on the editor's change
        // handler having run.
        ertek = e_csomag_azo->Text().trimmed().toUpper();
        if (!Szurhato(ertek, CsomagAzoHossz)) {
            frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen csomag azonosító!"));
            return false;
        }
        sql += QStringLiteral(" and cikk_csomag.csomag_azonosito = :szuro");
    }
    qLista->Close();
    qLista->SetSQLText(sql);
    // The parameter must match the condition added above: terhel_kod for a charge, szuro for the
    // two text filters, and none for ModMind, whose SQL has no parameter.
    if (FMod == ModTerheles)
        qLista->ParamByName(QStringLiteral("terhel_kod"))->SetAsInteger(FTerhel_Kod);
    else if (FMod == ModTaska || FMod == ModCsomag)
        qLista->ParamByName(QStringLiteral("szuro"))->SetAsString(ertek);
    qLista->Open();
    return true;
}

void Tfrm_CikkCsomagTerhelesKiadas::FormActivate()
{
    if (FKiadas_Azonnal) {
        // Cleared before the click because the form can be activated again, for instance when a
        // message box closes, and the automatic issue must run once.
        FKiadas_Azonnal = false;
        btnMindetKiadja->click();
    }
}

// With aEgyet the current row is issued and the loop ends; otherwise the walk covers the list from
// its first row. An empty or unopened list ends the call without a message.
void Tfrm_CikkCsomagTerhelesKiadas::Tetel_Kiadas(bool aEgyet)
{
    Log(L("Tétel kiadás."));
    const bool van = qLista->Active() && !qLista->IsEmpty();
    Log(Format(L("Van tétel: %s"), {kxsystools::BoolToYesNo(van)}));
    if (!van)
        return;
    int gep = 0;
    // isHidden tells whether the machine field was switched off explicitly, whatever the state of
    // its parent window. The machine query is open just when the field is shown, so Locate must
    // stay inside this branch.
    if (!lcb_mgep->isHidden()) {
        gep = lcb_mgep->EditValue().toInt();
        if (gep <= 0 || !qMgep->Locate(QStringLiteral("kod"), gep)) {
            frmTervixMsgDialog::TervixErrorMessage(L("Érvénytelen gép!"));
            return;
        }
        TTervixLocalAppStore* s = TervixLocalAppStore::GlobalLocalAppStore();
        // Saved before the issue starts, so the choice is kept for the next opening even if the
        // user cancels a quantity later.
        s->LocalIni()->WriteInteger(IniSzekcio, IniGep, gep);
        s->LocalIni()->UpdateFile();
    }
    Log(Format(L("Egyet: %s"), {kxsystools::BoolToYesNo(aEgyet)}));
    QStringList kodok;
    if (!aEgyet) {
        Log(L("Kódok kigyűjtése."));
        // A first pass collects the distinct package codes for the label decision below. It leaves
        // the cursor at the end, so First is needed before the issuing loop, which would otherwise
        // find nothing to do.
        for (qLista->First(); !qLista->Eof(); qLista->Next()) {
            const QString k = qLista->FieldByName(QStringLiteral("csomag_kod"))->AsString();
            if (!kodok.contains(k))
                kodok << k;
        }
        Log(L("Kód lista: ") + kodok.join(QStringLiteral(", ")));
        qLista->First();
    }
    Log(Format(L("Lista vége: %s"), {kxsystools::BoolToYesNo(qLista->Eof())}));
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    QStringList cimkezett;
    while (!qLista->Eof()) {
        const int terhelKod = qLista->FieldByName(QStringLiteral("terhel_kod"))->AsInteger();
        const int tetelKod = qLista->FieldByName(QStringLiteral("kod"))->AsInteger();
        TervixNaplo::NaplozFmt(L("Terhelés megnyitása. Kód: %d"), {terhelKod});
        std::unique_ptr<TTervixQuery> terhel(
            CreateTervixQuery(nullptr, QStringLiteral("select * from terhel where kod = :kod")));
        terhel->ParamByName(QStringLiteral("kod"))->SetAsInteger(terhelKod);
        kxdstools::OpenAndCheckNotEmpty(terhel.get(), L("terhelés"));
        TervixNaplo::NaplozFmt(L("Terhelés tétel megnyitása a kódhoz: %d"), {tetelKod});
        std::unique_ptr<TTervixQuery> tetel(
            CreateTervixQuery(nullptr, QStringLiteral("select * from terhel_csomag where kod = :kod")));
        tetel->ParamByName(QStringLiteral("kod"))->SetAsInteger(tetelKod);
        kxdstools::OpenAndCheckNotEmpty(tetel.get(), L("terhelés tétel"));
        // The list may be older than the database, as another user can issue the item meanwhile.
        // The state is therefore tested on the freshly read row, and the exception ends the whole
        // run before the reload.
        if (tetel->FieldByName(QStringLiteral("allapot"))->AsInteger() != 1)
            throw Exception(L("A tétel állapota már nem aktív!"));
        Log(L("Kiadási motor létrehozása."));
        std::unique_ptr<TTervixCikkCsomagKiadasMotor> m(new TTervixCikkCsomagKiadasMotor(this));
        const int csomag = tetel->FieldByName(QStringLiteral("csomag_kod"))->AsInteger();
        Log(L("Csomag kód: ") + QString::number(csomag));
        bool vagolap = true;
        if (tekercses) {
            const double foglalt = tetel->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
            // The item's full quantity is the starting value, and what the user leaves in the
            // field goes to the engine.
            double menny = foglalt;
            if (!frmGetValue::GetFloatValue(L("Kiadás"), L("Kiadandó mennyiség"), menny, false, QVariant(),
                                            foglalt))
                return;   // the whole issue ends, unrefreshed
            m->Tekercs_Uzemmod = true;
            m->Torolje_A_Terhelesrol = true;
            m->Kiadando_Tekercs_Mennyiseg = menny;
            m->Legyen_Csendes = true;
            vagolap = false;
            // Without a machine field gep is still 0, and the engine's cost-centre setting is left
            // alone.
            if (gep > 0)
                m->KoltsegHely_Legyen_Ebbol_A_Munkalap_Gepbol = gep;
        }
        bool cimke = false;
        if (!tekercses) {
            if (aEgyet) {
                cimke = true;
            } else {
                // Once per package: with its first issued item.
                const QString k = QString::number(csomag);
                // With rows of packages 5, 5 and 7, kodok holds 5 and 7. The first row prints and
                // puts 5 into cimkezett, the second finds it there and prints nothing, and the
                // third prints for 7.
                cimke = kodok.contains(k) && !cimkezett.contains(k);
                if (cimke)
                    cimkezett << k;
            }
        }
        Log(Format(L("Kell címke nyomtatás: %s"), {kxsystools::BoolToYesNo(cimke)}));
        m->Megjegyzes_Az_Elejere = te_megj->Text();
        int naplo = 0, raktar = 0;
        bool valtozott = false;
        QString bizSzam, hiba;
        m->Kiadas(tetelKod, vagolap, cimke, true, naplo, valtozott, raktar, bizSzam, true, hiba);
        // Set but not reset here, so one changed item is enough for the opening function to return
        // true.
        if (valtozott)
            FValtozott = true;
        m.reset();
        if (aEgyet) {
            Log(L("Csak egy tétel - kilépés a ciklusból."));
            break;
        }
        qLista->Next();
    }
    Log(L("Ciklus vége."));
    Log(L("Frissítés."));
    // Running the query again drops the items that are no longer in state 1. A single issue gets
    // here too, through the break.
    Kiadas_Lista_Frissites();
}

namespace CikkCsomagTerhelesKiadas {

// The form's fields are set before Elokeszit, which loads the list, and the list is loaded before
// ShowModal, because activation may start issuing at once.
bool CikkCsomagTerhelesKiadas_Megnyitas(int aMod, int aElem_Kod, bool aKiadas_Azonnal, const QString& aMegjegyzes)
{
    std::unique_ptr<Tfrm_CikkCsomagTerhelesKiadas> f(CreateForm<Tfrm_CikkCsomagTerhelesKiadas>(nullptr));
    f->FMod = aMod;
    f->FKiadas_Azonnal = aKiadas_Azonnal;
    f->te_megj->SetText(aMegjegyzes.trimmed());
    f->lcb_mgep->setVisible(false);
    f->l_mgep->setVisible(false);
    if (TervixCommonTools::IsTekercsesNyomda()) {
        // The machine is asked for when this movement record opens and its ktghely flag is set; in
        // other cases the field stays hidden and no machine is passed on.
        TTervixMozgasData m;
        if (m.Megnyitas_Koddal(TervixCommonTools::KAdmParam.felhasznal, true)
            && m.FieldByName(QStringLiteral("ktghely"))->AsBoolean()) {
            f->qMgep->Open();
            f->lcb_mgep->setVisible(true);
            f->l_mgep->setVisible(true);
            // With nothing saved the value is 0, which Tetel_Kiadas refuses until the user picks a
            // machine.
            const int gep = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadInteger(
                QStringLiteral("KESZLET"), QStringLiteral("SARZS_KIADAS_MGEP"), 0);
            f->lcb_mgep->SetEditValue(gep);
        }
    }
    f->Elokeszit(aElem_Kod);
    f->ShowModal();
    return f->FValtozott;
}

}  // namespace CikkCsomagTerhelesKiadas
