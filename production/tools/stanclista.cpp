/*
 * Searches the register of production tools, shows which tools a job bag uses, edits the tools
 * attached to its parts, and lists the job bags that use a given tool, plate set or ink. The free
 * functions build SQL as text with bound parameters, or open one of three modal forms and read its
 * public fields after it closes. The search form turns its filter boxes into a TSzurok, KeresesSQL
 * makes the statement with matching name and value lists, and StartClick binds and runs them. The
 * job-bag form opens the attachment form and reloads itself afterwards.
 */
#include "production/tools/stanclista.h"

#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "production/tools/stanc.h"
#include "production/tools/stancfunkciok.h"
#include "production/tools/stanctulajdonsag.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/guidatamodule.h"
#include "ui/tervixsqlfuttato.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <functional>
#include "platform/core/utf8.h"

namespace {

QString MeretSzam(const QString& s) { return s.trimmed().replace(QLatin1Char(','), QLatin1Char('.')); }

// One axis of the size search: between min and max, or equal to min.
QString TengelyFeltetel(const QString& Oszlop, const QString& Min, const QString& Max, const QString& Nev,
                        QStringList& n, QVariantList& v)
{
    // Each placeholder put in the text also gets one entry in n and one in v, in the same order,
    // because the caller binds them by index. "s.x", "98", "102", "ax" gives "(s.x between :axmin
    // and :axmax)"; with an empty Max it is "s.x = :axmin". Min must not be empty, as it would be
    // bound as 0.
    n << Nev + L("min");
    v << MeretSzam(Min).toDouble();
    if (MeretSzam(Max).isEmpty())
        return Oszlop + L(" = :") + Nev + L("min");
    n << Nev + L("max");
    v << MeretSzam(Max).toDouble();
    return L("(") + Oszlop + L(" between :") + Nev + L("min and :") + Nev + L("max)");
}

// Elokeszites sets the query up further before it runs.
void LekerdezesFuttatas(const QString& Cim, const QString& SQL, int Kod, const QStringList& Mezok,
                        const std::function<void(TTervixSQLFuttato*)>& Elokeszites = {})
{
    // The runner lives only until this function returns, so a hook may set it up but must not keep
    // the pointer.
    auto q = std::make_unique<TTervixSQLFuttato>();
    q->SetSQLText(SQL);
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Cim = Cim;
    q->Dtolkell = false;
    q->Digkell = false;
    q->SetMezoCimek(Mezok);
    // The hook comes after the common settings, so it can override them, and before Futtatas, so
    // that the run sees its changes.
    if (Elokeszites)
        Elokeszites(q.get());
    q->Futtatas();
}

}  // namespace

namespace StancLista {

// Collects the size conditions for the tool as stored in a and for the tool turned by 90 degrees
// in b. An axis counts only when its minimum is filled in; a maximum alone is ignored.
QString MeretFeltetel(const TMeretSzuro& M, QStringList& n, QVariantList& v)
{
    QStringList a, b;
    const bool x = !MeretSzam(M.MinX).isEmpty(), y = !MeretSzam(M.MinY).isEmpty(), z = !MeretSzam(M.MinZ).isEmpty();
    // With a height the tool is never turned.
    if (x) {
        // The same typed range is bound twice, as ax for s.x and as bx for s.y, so that each
        // placeholder in the text has its own entry in n and v.
        a << TengelyFeltetel(L("s.x"), M.MinX, M.MaxX, L("ax"), n, v);
        if (!z)
            b << TengelyFeltetel(L("s.y"), M.MinX, M.MaxX, L("bx"), n, v);
    }
    if (y) {
        a << TengelyFeltetel(L("s.y"), M.MinY, M.MaxY, L("ay"), n, v);
        if (!z)
            b << TengelyFeltetel(L("s.x"), M.MinY, M.MaxY, L("by"), n, v);
    }
    // With a height b has stayed empty, so only the stored orientation is returned and no turned
    // parameters are left in n and v.
    if (z) {
        a << TengelyFeltetel(L("s.z"), M.MinZ, M.MaxZ, L("az"), n, v);
        return L("(") + a.join(L(" and ")) + L(")");
    }
    // A neutral condition, because the caller has already written " and " in front of it.
    if (a.isEmpty())
        return L("true");
    // With X 98 to 102 and Y 48 to 52 a 100 x 50 tool matches the first half and a 50 x 100 tool
    // the second. With only X given it reads "((s.x = :axmin) or (s.y = :bxmin))". The outer
    // brackets keep the "or" from escaping into the other filters joined by "and".
    return L("((") + a.join(L(" and ")) + L(") or (") + b.join(L(" and ")) + L("))");
}

QString KeresesSQL(const TSzurok& Sz, QStringList& n, QVariantList& v)
{
    // The lists are emptied first, so a caller may reuse them; afterwards n[i] names the parameter
    // that takes v[i].
    n.clear();
    v.clear();
    // s.* has to stay: the form reads kod, stanc_tul_kod, sta_fogszam and allapot from the result.
    // The first subquery takes the title of the lowest numbered job bag with the tool's taskaszam,
    // the second the latest date of the job bags whose parts are linked to the tool.
    QString s = L("select s.*, p.company as megrendelo, t.nev as tipusnev, a.nev as alaknev,\n"
                  " (select tk.cim from taska tk where tk.taskaszam = s.taskaszam order by tk.szam limit 1) as taskacim,\n"
                  " (select max(tt.kelt) from tagstanc ts join tag on tag.kod = ts.tag join munka m on m.kod = tag.munka\n"
                  "   join taska tt on tt.szam = m.taska where ts.szerszam = s.kod) as utolsofelhasznalas\n"
                  "from stanca s\n");
    // Without the customer filter a left join keeps the tools that have no partner; with it,
    // s.partner has to equal a given code anyway.
    s += Sz.Megrendelo ? L("join partner p on p.code = s.partner\n") : L("left join partner p on p.code = s.partner\n");
    s += L("left join stanctip t on t.kod = s.tipus\nleft join alak a on a.kod = s.sta_alakkod and a.x_aktiv\nwhere s.x_aktiv");
    // The name given here must be the placeholder in the text just added, without the colon.
    const auto param = [&](const char* nev, const QVariant& ertek) {
        n << QString::fromLatin1(nev);
        v << ertek;
    };
    if (Sz.Kategoria) {
        s += L(" and s.stanc_tul_kod = :kateg");
        param("kateg", Sz.KategKod);
    }
    if (Sz.Megrendelo) {
        s += L(" and s.partner = :partner");
        param("partner", Sz.Partner);
    }
    // A case-insensitive match anywhere in the name. The typed text is bound, not pasted into the
    // SQL; an empty text matches each tool that has a name.
    if (Sz.Nev) {
        s += L(" and s.nev ilike '%' || :nev || '%'");
        param("nev", Sz.NevSzoveg);
    }
    // Unlike the name, the storage place must match as a whole, apart from upper and lower case.
    if (Sz.Hely) {
        s += L(" and lower(s.tarolo) = lower(:hely)");
        param("hely", Sz.HelySzoveg);
    }
    if (Sz.Tipus) {
        s += L(" and s.tipus = :tipus");
        param("tipus", Sz.TipusKod);
    }
    if (Sz.Allapot) {
        s += L(" and s.allapot = :allapot");
        param("allapot", Sz.AllapotSzoveg);
    }
    // A null type and a type of 0 or less both count as no type. Together with a filter on a
    // positive type code the result is empty.
    if (Sz.NincsTipus)
        s += L(" and coalesce(s.tipus, 0) < 1");
    // MeretFeltetel appends to the same n and v; its names (axmin, bymax and the like) do not
    // clash with those used above.
    if (Sz.Meret)
        s += L(" and ") + MeretFeltetel(Sz.M, n, v);
    return s + L("\norder by s.kod");
}

bool StancKereses(int& Kod, int& KategKod, int Tipus)
{
    // Kod and KategKod are written only when a tool was chosen, so after a false return the caller
    // still has its own values.
    std::unique_ptr<TSTancListForm, TFormDeleter> f(CreateForm<TSTancListForm>(nullptr));
    if (KategKod > 0) {
        f->cbKategoria->setChecked(true);
        f->cmbKategoria->SetEditValue(KategKod);
        // Loads the types of this category, so that cmbTipus has its list before a type is set in
        // it.
        f->KategoriaValtozas();
        if (Tipus > 0) {
            f->cbTipus->setChecked(true);
            f->cmbTipus->SetEditValue(Tipus);
        }
    }
    // DoClose fills ValasztottKod while the window closes, whatever button was used, so the modal
    // result has to be checked as well. The code is -1 when the list had no current row.
    if (f->ShowModal() != mrOk || f->ValasztottKod <= 0)
        return false;
    Kod = f->ValasztottKod;
    KategKod = f->ValasztottKateg;
    return true;
}

bool StancValasztas(int& Kod, double& Fogszam, double X, double Y)
{
    std::unique_ptr<TSTancListForm, TFormDeleter> f(CreateForm<TSTancListForm>(nullptr));
    // Known sizes start the search at once with a tolerance of 2 on both sides: 100 x 50 looks for
    // 98 to 102 by 48 to 52, and through MeretFeltetel also for the turned tool. Without sizes the
    // window opens unsearched.
    if (X + Y > 0) {
        f->cbMeret->setChecked(true);
        f->edMinX->SetText(QString::number(X - 2));
        f->edMaxX->SetText(QString::number(X + 2));
        f->edMinY->SetText(QString::number(Y - 2));
        f->edMaxY->SetText(QString::number(Y + 2));
        f->StartClick();
    }
    if (f->ShowModal() != mrOk || f->ValasztottKod <= 0)
        return false;
    Kod = f->ValasztottKod;
    Fogszam = f->ValasztottFogszam;
    return true;
}

void TaskaStancLista(int Szam, int Tag)
{
    std::unique_ptr<TStancListaForm, TFormDeleter> f(CreateForm<TStancListaForm>(nullptr));
    // The query is filled before the window appears. Tag only picks the rows to highlight; the
    // list covers the whole job bag.
    f->Megnyitas(Szam, Tag);
    f->ShowModal();
}

void TagStancMegjelenites(int Tag, int, QObject*)
{
    std::unique_ptr<TTagstancForm, TFormDeleter> f(CreateForm<TTagstancForm>(nullptr));
    f->TagMegnyitas(Tag);
    f->ShowModal();
}

void MunkaTagStancMegjelenites(int Munka)
{
    std::unique_ptr<TTagstancForm, TFormDeleter> f(CreateForm<TTagstancForm>(nullptr));
    // MunkaMegnyitas has already told the user when there are no parts, so the window is simply
    // not shown.
    if (f->MunkaMegnyitas(Munka))
        f->ShowModal();
}

QString TaskakSQL(int Fajta)
{
    // Fajta is the index into all three arrays and must be 0 to 3; a new kind needs an entry in
    // each of them. Every source must supply the table tag, which the joins to munka and taska
    // start from. A job bag comes up once for each matching part, so it can be listed more than
    // once.
    static const char* const forras[] = {
        "from tagstanc ts join tag on tag.kod = ts.tag", "from tag", "from tag",
        "from szitatag sz join tag on tag.kod = sz.tag"};
    static const char* const feltetel[] = {"ts.szerszam = :kod", "tag.montirvazlatkod = :kod",
                                           "tag.tag_klisesetkod = :kod", "sz.partszin_kod = :kod"};
    static const char* const megj[] = {"ts.memo", "taska.elomemo", "taska.elomemo", "sz.megjegyzes"};
    // KlisesetProgramban inserts a condition before "\norder by", so that text must occur exactly
    // once and directly follow the where clause.
    return L("select taska.taskaszam, taska.szam, taska.cim, taska.partner, taska.anyagle::date as anyagle,"
             " taska.szallitas::date as szallitas, taska.utan, taska.utannyomas, taska.terv, taska.problema,"
             " taska.storno, taska.allapot, taska.vip, taska.userkod, taska.ceg as cegkod, partner.company,"
             " partner.ugyintezo, taska.kelt, munka.pld::integer as pld, ") +
           QString::fromLatin1(megj[Fajta]) + L(" as megjegyzes\n") + QString::fromLatin1(forras[Fajta]) +
           L("\njoin munka on munka.kod = tag.munka\njoin taska on taska.szam = munka.taska\n"
             "left join partner on partner.code = taska.partner\nwhere ") +
           QString::fromLatin1(feltetel[Fajta]) + L("\norder by taska.taskaszam");
}

namespace {

// Pairs of field and caption. allapotnev is not selected by TaskakSQL; it relies on the standard
// list fields that TaskakFuttatas adds.
const QStringList CTaskaMezok{QStringLiteral("taskaszam=Szám"), QStringLiteral("company=Partner"),
                              QStringLiteral("cim=Cím"), QStringLiteral("kelt=Kelt"), QStringLiteral("pld=Pld"),
                              QStringLiteral("allapotnev=Állapot"), QStringLiteral("megjegyzes=Megjegyzés")};
// The same field names as in CTaskaMezok, here in display order: the position in this list becomes
// the column index.
const QStringList CTaskaOszlopok{QStringLiteral("taskaszam"), QStringLiteral("company"), QStringLiteral("cim"),
                                 QStringLiteral("kelt"),      QStringLiteral("pld"),     QStringLiteral("allapotnev"),
                                 QStringLiteral("megjegyzes")};

// A list of job bags: the standard list's state and user names, and the
// shared job-bag popup on the grid.
void TaskakFuttatas(const QString& Cim, const QString& SQL, int Kod)
{
    // Fields are set up before the run, the grid in AblakBeallitas, once there is a window. The
    // cast relies on that window being a TTervixSQLFuttatasForm. Columns are placed from left to
    // right, so a later move does not disturb those already set, and a field without a column is
    // skipped.
    LekerdezesFuttatas(Cim, SQL, Kod, CTaskaMezok, [](TTervixSQLFuttato* q) {
        q->CsakEzenMezoketMutassa = CTaskaOszlopok;
        dmTaskaPopupmenu::TaskaListaAlapMezok(q);
        q->AblakBeallitas = [](QObject* w) {
            TcxGridDBTableView* v = static_cast<TTervixSQLFuttatasForm*>(w)->TableView1;
            dmTaskaPopupmenu::TaskaPopupMenuLetrehozas(v, L("szam"), L("taskaszam"), 0);
            // the columns in their list's order, the state name among them
            for (int i = 0; i < CTaskaOszlopok.size(); ++i)
                if (TcxGridDBColumn* c = v->GetColumnByFieldName(CTaskaOszlopok[i]))
                    c->SetIndex(i);
        };
    });
}

}  // namespace

// In these four functions the number picks the TaskakSQL entry and Kod is compared with a
// different field: 0 with tagstanc.szerszam, 1 with tag.montirvazlatkod, 2 with
// tag.tag_klisesetkod, 3 with szitatag.partszin_kod.
void StancTaskak(int Kod) { TaskakFuttatas(L("Szerszám lista"), TaskakSQL(0), Kod); }
void MontirvazlatTaskak(int Kod) { TaskakFuttatas(L("Montírvázlat"), TaskakSQL(1), Kod); }
void KlisesetTaskak(int Kod) { TaskakFuttatas(L("Klise garnitúra"), TaskakSQL(2), Kod); }
void FestekTaskak(int Kod) { TaskakFuttatas(L("Festékek"), TaskakSQL(3), Kod); }

void KlisesetProgramban(int Kod)
{
    // Narrows the plate set's job bags to parts with an active, unfinished row in termel. The
    // condition is spliced in by text: if "\norder by" were no longer found, replace would change
    // nothing and the full list would appear without an error.
    QString sql = TaskakSQL(2);
    sql.replace(L("\norder by"), L(" and exists (select 1 from termel where termel.tag = tag.kod and termel.x_aktiv"
                                     " and not termel.ok)\norder by"));
    TaskakFuttatas(L("Klise garnitúra"), sql, Kod);
}

QString ProgramSQL()
{
    // The machine condition keeps only rows on machines assigned to the tool's category, because a
    // part linked to the tool may also be scheduled on machines that do not use it. :kod occurs
    // twice but is bound once by name. taska has no caption in the list; the popup menu needs it.
    return L("select termel.idopont, program.nev as gep, termel.taska_info, termel.hints, termel.hossza_perc,"
             " termel.taska\nfrom termel\njoin program on program.kod = termel.gep\n"
             "where termel.x_aktiv and not termel.ok\n"
             " and termel.tag in (select tag from tagstanc where szerszam = :kod)\n"
             " and termel.gep in (select g.proggep from stanckateggep g join stanca s on s.stanc_tul_kod = g.stanckateg"
             " where s.kod = :kod)\norder by termel.idopont");
}

void StancProgramban(int Kod)
{
    // The query is first tried for rows, so the user gets a message instead of an empty window.
    if (!TervixQuery::SQLHasRows(ProgramSQL(), {L("kod")}, {Kod})) {
        frmTervixMsgDialog::TervixShowMessage(L("A szerszám nincs programozva."));
        return;
    }
    LekerdezesFuttatas(L("Szerszám a programban"), ProgramSQL(), Kod,
                       {L("idopont=Kezdés"), L("gep=Gép"), L("taska_info=Táska"), L("hints=Leírás"),
                        L("hossza_perc=Időtartam (perc)")},
                       [](TTervixSQLFuttato* q) {
                           // The popup finds the job bag through the taska field of the current
                           // row, so that field must stay in ProgramSQL.
                           q->AblakBeallitas = [](QObject* w) {
                               auto* f = static_cast<TTervixSQLFuttatasForm*>(w);
                               dmTaskaPopupmenu::TaskaPopupMenuNezethez(f->TableView1, f->TableView1->DataController()->DataSource(), L("taska"),
                                                                        QString());
                           };
                       });
}

}  // namespace StancLista

// ---------------------------------------------------------------------------

TSTancListForm::TSTancListForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // A placeholder statement that is never opened here; StartClick replaces the text with the
    // real search. Until then AktKod reports no tool.
    Stanc = CreateTervixQuery(this, L("select * from stanca where false"));
    Kategoriak = CreateTervixQuery(this, L("select kod, nev from tervixszotar where szuro = 'stanckateg' order by nev"));
    Tipusok = CreateTervixQuery(this, L("select kod, nev from stanctip where stanc_tul_kod = :kod order by nev"));
    Partnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    StacTulSQL = CreateTervixQuery(this, StancFunkciok::ErtekekSQL());
    const auto forras = [this](TDataSet* d) {
        auto* s = new TDataSource(this);
        s->SetDataSet(d);
        return s;
    };
    // The sources are children of the form, and the destructor detaches them from their queries.
    dsStanc = forras(Stanc);
    dsKategoriak = forras(Kategoriak);
    dsTipusok = forras(Tipusok);
    dsPartnerek = forras(Partnerek);
    dsStacTulSQL = forras(StacTulSQL);
    FKitty = StancFunkciok::SkinStilus(this, "styleKozepKitty");
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    // The key field is what EditValue returns, and Szurok reads it as an integer code; the list
    // field is only what the user sees.
    for (auto [c, d, k, l] : {std::tuple{cmbKategoria, dsKategoriak, "kod", "nev"}, std::tuple{cmbTipus, dsTipusok, "kod", "nev"},
                              std::tuple{cmbPartner, dsPartnerek, "code", "company"}}) {
        c->SetListSource(d);
        c->SetKeyFieldNames(QString::fromLatin1(k));
        c->SetListFieldNames(QString::fromLatin1(l));
    }
    cmbAllapot->SetItems({StancFunkciok::AllapotUj, StancFunkciok::AllapotMegrendelve, StancFunkciok::AllapotAktiv,
                          StancFunkciok::AllapotVisszaadva, StancFunkciok::AllapotKidobva});
    // Index 2 counts from zero and is "Aktív" in the list above, so reordering that list changes
    // the preset state.
    cmbAllapot->SetItemIndex(2);
    // Sizes: digits and one decimal separator only.
    for (TcxTextEdit* e : {edMinX, edMinY, edMinZ, edMaxX, edMaxY, edMaxZ})
        if (auto* le = e->findChild<QLineEdit*>())
            le->setValidator(new QRegularExpressionValidator(QRegularExpression(L("[0-9]*[.,]?[0-9]*")), le));
    // Tipusok is not opened here, because it needs a category code; KategoriaValtozas opens it.
    Kategoriak->Open();
    Partnerek->Open();
    tvStanc = StancFunkciok::RacsNezet(
        cxGrid1, L("tvStanc"), dsStanc,
        {{"kod", "#"}, {"sorszam", "Azon."}, {"nev", "Megnevezés"}, {"tipusnev", "Típus"}, {"leiras", "Leírás"},
         {"megrendelo", "Megrendelő"}, {"taskacim", "Táska"}, {"allapot", "Állapot"}, {"tarolo", "Tárolási hely"},
         {"x", "X"}, {"y", "Y"}, {"z", "Z"}, {"sta_fogszam", "Fogszám"}, {"utolsofelhasznalas", "Utolsó felhasználás"},
         {"sta_palya", "Pálya"}, {"bekeszitallapot", ""}});
    // Only the display depends on roll technology. The query still returns both fields, and
    // DoClose reads sta_fogszam either way.
    const bool tekercs = TervixCommonTools::VanTekercsesTechnologia();
    tvStanc->GetColumnByFieldName(L("sta_fogszam"))->SetVisible(tekercs);
    tvStanc->GetColumnByFieldName(L("sta_palya"))->SetVisible(tekercs);
    // Greys tools that were thrown out or returned. Rows without data have no state to look up and
    // keep the grid's style.
    tvStanc->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                        TcxStyle*& Stilus) {
        if (R.IsData() &&
            StancFunkciok::EltuntAllapot(tvStanc->DataController()->Values(R.RecordIndex(), L("allapot")).toString()))
            Stilus = FKitty;
    };
    lblRigid->setVisible(TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda1Kod()));
    // The read-only attachment list of the files/properties group.
    Fajlok::FajlokFormLetrehozasa(L(StancFunkciok::STN), 0, QString(), Fajlokform, true, false);
    // Embeds a whole form as an ordinary child widget. Qt hides a widget when its window flags or
    // parent change, so it has to be made visible again at the end. The cast needs pnlFajlok to
    // have a box layout.
    Fajlokform->setObjectName(L("Stancfajlokform"));
    Fajlokform->setWindowFlags(Qt::Widget);
    Fajlokform->SetBorderStyle(bsNone);
    Fajlokform->setParent(pnlFajlok);
    static_cast<QBoxLayout*>(pnlFajlok->layout())->addWidget(Fajlokform, 1);
    static_cast<QWidget*>(Fajlokform)->setVisible(true);
    tvTul = StancFunkciok::RacsNezet(cxGridTul, L("tvTul"), dsStacTulSQL, {{"nev", "Tulajdonság"}, {"ertek", "Érték"}});
    pnlFajlokTul->setVisible(false);
    // While the group is closed FajlokTulFrissites returns at once, so scrolling loads no
    // attachments or properties. Opening it must therefore refresh, to catch up with the current
    // tool.
    connect(gbFajlokTul, &QGroupBox::toggled, this, [this](bool Nyitva) {
        pnlFajlokTul->setVisible(Nyitva);
        FajlokTulFrissites();
    });
    Stanc->AfterScroll.AddListener([this](TDataSet*) { FajlokTulFrissites(); });
    connect(btnSzuroBeallitasok, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                              {gbSzurok});
    });
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnSzuroTorles, &QPushButton::clicked, this, [this] { SzuroTorles(); });
    // Hiding the panel does not switch the filters off: Szurok reads the boxes whether they are
    // visible or not.
    connect(btnSzurok, &QPushButton::clicked, this, [this] { gbSzurok->setVisible(!gbSzurok->isVisible()); });
    cmbKategoria->OnEditValueChanged = [this](QObject*) { KategoriaValtozas(); };
    // AktKod is -1 without a current row, so the buttons do nothing on an empty or unsearched
    // list.
    connect(btnTaskak, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancLista::StancTaskak(AktKod());
    });
    connect(btnTortenet, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancFunkciok::StancTortenetMegjelenites(AktKod());
    });
    connect(btnTulajdonsagok, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancTulajdonsag::StancTulajdonsagMegjelenites(AktKod(), Stanc->FieldByName(L("stanc_tul_kod"))->AsInteger());
    });
}

TSTancListForm::~TSTancListForm()
{
    // Detaches the queries before the base class deletes the form's children, so that no source
    // still points to a query during the teardown.
    for (TDataSource* d : {dsStanc, dsKategoriak, dsTipusok, dsPartnerek, dsStacTulSQL})
        d->SetDataSet(nullptr);
}

int TSTancListForm::AktKod() const
{
    return Stanc->Active() && !Stanc->IsEmpty() ? Stanc->FieldByName(L("kod"))->AsInteger() : -1;
}

void TSTancListForm::FajlokTulFrissites()
{
    if (!gbFajlokTul->isChecked())
        return;
    // Without a current tool both lists are asked for -1, which replaces the details of the tool
    // shown before.
    const int kod = AktKod();
    Fajlokform->SetUjKod(kod, QString::number(kod));
    StacTulSQL->Close();
    StacTulSQL->ParamByName(L("kod"))->SetAsInteger(kod);
    StacTulSQL->Open();
}

void TSTancListForm::KategoriaValtozas()
{
    // The new category code takes effect only through closing and reopening. With no category
    // chosen EditValue converts to 0.
    Tipusok->Close();
    Tipusok->ParamByName(L("kod"))->SetAsInteger(cmbKategoria->EditValue().toInt());
    Tipusok->Open();
}

void TSTancListForm::SzuroTorles()
{
    // Only the boxes are cleared. The typed and chosen values stay for later use, and the grid
    // keeps its rows until the next search.
    for (QCheckBox* c : {cbKategoria, cbMegrendelo, cbNev, cbHely, cbTipus, cbAllapot, cbNincsTipus, cbMeret})
        c->setChecked(false);
}

StancLista::TSzurok TSTancListForm::Szurok() const
{
    // Values are copied even when their box is off; KeresesSQL looks at the flags. An empty combo
    // gives code 0.
    StancLista::TSzurok sz;
    sz.Kategoria = cbKategoria->isChecked();
    sz.KategKod = cmbKategoria->EditValue().toInt();
    sz.Megrendelo = cbMegrendelo->isChecked();
    sz.Partner = cmbPartner->EditValue().toInt();
    sz.Nev = cbNev->isChecked();
    sz.NevSzoveg = edNev->Text();
    sz.Hely = cbHely->isChecked();
    sz.HelySzoveg = edHely->Text();
    sz.Tipus = cbTipus->isChecked();
    sz.TipusKod = cmbTipus->EditValue().toInt();
    sz.Allapot = cbAllapot->isChecked();
    sz.AllapotSzoveg = cmbAllapot->Text();
    sz.NincsTipus = cbNincsTipus->isChecked();
    sz.Meret = cbMeret->isChecked();
    // Filled by position, so the order minimum then maximum for X, Y and Z must follow the member
    // order of TMeretSzuro.
    sz.M = {edMinX->Text(), edMaxX->Text(), edMinY->Text(), edMaxY->Text(), edMinZ->Text(), edMaxZ->Text()};
    return sz;
}

void TSTancListForm::StartClick()
{
    QStringList n;
    QVariantList v;
    const QString sql = StancLista::KeresesSQL(Szurok(), n, v);
    // The query is closed before its text changes, and the parameters can be bound only once the
    // new text is set.
    Stanc->Close();
    Stanc->SetSQLText(sql);
    for (int i = 0; i < n.size(); ++i)
        Stanc->ParamByName(n[i])->SetValue(v[i]);
    Stanc->Open();
    // A direct call, so that the details are right whether or not opening the query raises
    // AfterScroll, for instance when nothing was found.
    FajlokTulFrissites();
    SetCaption(L("Szerszámok - ") + QString::number(Stanc->RecordCount()) + L(" tétel"));
}

void TSTancListForm::DoClose(TCloseAction& Action)
{
    // The choice must be saved before Stanc is closed, since AktKod gives -1 on a closed query.
    // Without a row the category and tooth count are left alone; the callers read them only when
    // ValasztottKod is positive.
    ValasztottKod = AktKod();
    if (ValasztottKod > 0) {
        ValasztottKateg = Stanc->FieldByName(L("stanc_tul_kod"))->AsInteger();
        ValasztottFogszam = Stanc->FieldByName(L("sta_fogszam"))->AsFloat();
    }
    Stanc->Close();
    Fajlokform->FormClose();
    TTervixDevExForm::DoClose(Action);
}

// ---------------------------------------------------------------------------

TStancListaForm::TStancListaForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // One row for each link of a part and a tool, so a tool used by two parts appears twice and a
    // part without tools not at all. s.* supplies kod as the tool's code, which is why the part's
    // own code is renamed to tagkod. :nyomda1 decides which field captions the part.
    Lista = CreateTervixQuery(
        this, L("select tag.kod as tagkod, tag.tipus as tagtipus, case when :nyomda1 then tag.tipusnev else tag.megj end"
                " as megj, k.nev as kategnev, ts.memo, s.*\n"
                "from munka join tag on tag.munka = munka.kod\n"
                "join tagstanc ts on ts.tag = tag.kod\njoin stanca s on s.kod = ts.szerszam\n"
                "left join tervixszotar k on k.kod = s.stanc_tul_kod\n"
                "where munka.taska = :szam order by tag.kod"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(L("dsLista"));
    dsLista->SetDataSet(Lista);
    FSarga = StancFunkciok::SkinStilus(this, "styleSarga");
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    mMemo->SetReadOnly(true);
    tvLista = StancFunkciok::RacsNezet(cxGrid1, L("tvLista"), dsLista,
                                       {{"megj", "Tag"}, {"kategnev", "Típusnév"}, {"kod", "Szám"}, {"nev", "Megnevezés"},
                                        {"leiras", "Leírás"}, {"allapot", "Állapot"}, {"hatarido", "Határidő"},
                                        {"tagkod", ""}});
    // Stilus is assigned only for highlighted rows, so the others keep what the grid passed in.
    tvLista->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                        TcxStyle*& Stilus) {
        if (R.IsData())
            if (TcxStyle* s = SorStilus(tvLista->DataController()->Values(R.RecordIndex(), L("tagkod")).toInt()))
                Stilus = s;
    };
    btnCsatolas->setEnabled(GuiDatamodule::JogEllenorzes(2435));
    // The handlers capture this lambda by value, because the local variable is gone once the
    // constructor ends. It gives -1 without a current row.
    const auto akt = [this] { return Lista->Active() && !Lista->IsEmpty() ? Lista->FieldByName(L("kod"))->AsInteger() : -1; };
    connect(btnTorzsadat, &QPushButton::clicked, this, [akt] {
        if (akt() > 0)
            StancKartya::StancKartyaMegjelenites(akt(), nullptr);
    });
    connect(btnTulajdonsagok, &QPushButton::clicked, this, [this, akt] {
        if (akt() > 0)
            StancTulajdonsag::StancTulajdonsagMegjelenites(akt(), Lista->FieldByName(L("stanc_tul_kod"))->AsInteger());
    });
    connect(btnProgramban, &QPushButton::clicked, this, [akt] {
        if (akt() > 0)
            StancLista::StancProgramban(akt());
    });
    // Links may have been added, changed or removed in that window, so the list is read again with
    // the remembered job bag and part.
    connect(btnCsatolas, &QPushButton::clicked, this, [this] {
        StancLista::MunkaTagStancMegjelenites(TervixCommonTools::TaskaElsoMunka(FSzam));
        Megnyitas(FSzam, FTag);
    });
}

TStancListaForm::~TStancListaForm() { dsLista->SetDataSet(nullptr); }

// The test for a positive FTag matters because a missing part code converts to 0 and would
// otherwise match when no part was given.
TcxStyle* TStancListaForm::SorStilus(int Tagkod) const { return Tagkod == FTag && FTag > 0 ? FSarga : nullptr; }

void TStancListaForm::Megnyitas(int Szam, int Tag)
{
    // Both values are kept for the reload after attaching tools and for SorStilus.
    FSzam = Szam;
    FTag = Tag;
    Lista->Close();
    Lista->ParamByName(L("szam"))->SetAsInteger(Szam);
    Lista->ParamByName(L("nyomda1"))->SetAsBoolean(TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda1Kod()));
    Lista->Open();
}

// ---------------------------------------------------------------------------

TTagstancForm::TTagstancForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Tagok = CreateTervixQuery(this, L("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod = tag.gep"
                                      " where tag.munka = :munka order by tag.kod"));
    // The stanca columns are for display only, so SetUpdatingTable directs the writes to tagstanc.
    // New rows take their key from the sequence. The left join keeps a link visible even if its
    // tool row is missing.
    Tagstanc = CreateTervixQuery(this,
                                 L("select tagstanc.*, s.nev, s.sorszam, s.allapot from tagstanc"
                                   " left join stanca s on s.kod = tagstanc.szerszam where tagstanc.tag = :tag"
                                   " order by tagstanc.kod"),
                                 true, L("kod"), L("tagstanc_kod_seq"));
    Tagstanc->SetUpdatingTable(L("tagstanc"));
    dsTagok = new TDataSource(this);
    dsTagok->SetDataSet(Tagok);
    dsTagstanc = new TDataSource(this);
    dsTagstanc->setObjectName(L("dsTagstanc"));
    dsTagstanc->SetDataSet(Tagstanc);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    tvTagok = StancFunkciok::RacsNezet(cxGridTagok, L("tvTagok"), dsTagok,
                                       {{"tipusnev", "Név"}, {"oldal", "Oldal"}, {"meretx", "E."}, {"merety", "H."},
                                        {"gepnev", "Gép"}, {"anyagtipus", "Anyag"}, {"suly", "Súly"}});
    tvStanc = StancFunkciok::RacsNezet(cxGridStanc, L("tvStanc"), dsTagstanc,
                                       {{"szerszam", "Szám"}, {"sorszam", "Azon."}, {"nev", "Megnevezés"}, {"allapot", "Állapot"}});
    // Moving to another part reloads its tools. When the form is opened for a single part, Tagok
    // stays closed and FTag does not change.
    Tagok->AfterScroll.AddListener([this](TDataSet*) {
        if (Tagok->Active() && !Tagok->IsEmpty()) {
            FTag = Tagok->FieldByName(L("kod"))->AsInteger();
            StancFrissites();
        }
    });
    connect(btnUj, &QPushButton::clicked, this, [this] { UjModositas(false); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { UjModositas(true); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

TTagstancForm::~TTagstancForm()
{
    dsTagok->SetDataSet(nullptr);
    dsTagstanc->SetDataSet(nullptr);
}

void TTagstancForm::StancFrissites()
{
    // An edit still pending belongs to the part being left, so it is stored before the query is
    // closed and reopened for the new FTag.
    if (Tagstanc->Active() && Tagstanc->State() != dsBrowse)
        Tagstanc->Post();
    Tagstanc->Close();
    Tagstanc->ParamByName(L("tag"))->SetAsInteger(FTag);
    Tagstanc->Open();
    // Without a link row there is nothing to hold a description.
    mLeiras->SetReadOnly(Tagstanc->IsEmpty());
}

void TTagstancForm::TagMegnyitas(int Tag)
{
    FTag = Tag;
    // The part is fixed in this mode, so there is nothing to choose from.
    cxGridTagok->setVisible(false);
    StancFrissites();
}

bool TTagstancForm::MunkaMegnyitas(int Munka)
{
    Tagok->Close();
    Tagok->ParamByName(L("munka"))->SetAsInteger(Munka);
    Tagok->Open();
    if (Tagok->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nincs tag!"));
        return false;
    }
    // FTag and the tool list are set directly instead of relying on the AfterScroll listener
    // having run.
    Tagok->First();
    FTag = Tagok->FieldByName(L("kod"))->AsInteger();
    StancFrissites();
    return true;
}

void TTagstancForm::UjModositas(bool Modositas)
{
    // A change on an empty list is handled as a new link; kod is then -1, meaning that no tool is
    // preselected.
    const bool modosit = Modositas && !Tagstanc->IsEmpty();
    int kod = modosit ? Tagstanc->FieldByName(L("szerszam"))->AsInteger() : -1;
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, L("select taska.taskaszam, taska.cim, coalesce(taska.partner, 0) as partner, tag.* from tag"
                   " join munka on munka.kod = tag.munka join taska on taska.szam = munka.taska where tag.kod = :tag")));
    t->ParamByName(L("tag"))->SetAsInteger(FTag);
    t->Open();
    // The job bag's number, title and partner and the part's fields go along to the selection. If
    // the part is not found, the selection opens without them.
    const bool ok = t->IsEmpty()
                        ? StancKartya::StancValasztasTaghoz(kod, QString(), QString(), 0, nullptr, nullptr)
                        : StancKartya::StancValasztasTaghoz(kod, t->FieldByName(L("taskaszam"))->AsString(),
                                                            t->FieldByName(L("cim"))->AsString(),
                                                            t->FieldByName(L("partner"))->AsInteger(), t.get(), nullptr);
    // Tagstanc is switched to edit or append only after this point, so a cancelled selection
    // leaves no half-made row behind.
    if (!ok)
        return;
    if (modosit)
        Tagstanc->Edit();
    else {
        Tagstanc->Append();
        Tagstanc->FieldByName(L("tag"))->SetAsInteger(FTag);
    }
    Tagstanc->FieldByName(L("szerszam"))->SetAsInteger(kod);
    Tagstanc->Post();
    // The key must be read before StancFrissites closes the query. The reload is needed because
    // name, identifier and state come from the joined tool, and Locate then returns to the row
    // just saved.
    const int linkkod = Tagstanc->FieldByName(L("kod"))->AsInteger();
    StancFrissites();
    Tagstanc->Locate(L("kod"), linkkod);
}

void TTagstancForm::TorlesClick()
{
    // An empty list returns before the question is asked. Only the link in tagstanc is deleted;
    // the tool stays in the register.
    if (Tagstanc->IsEmpty() || !frmTervixMsgDialog::TervixConfirmDelete(L("Valóban törli a kijelölt sort?")))
        return;
    try {
        Tagstanc->Delete();
    } catch (const std::exception& e) {
        // the list keeps its rows until refreshed
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

void TTagstancForm::DoClose(TCloseAction& Action)
{
    // Closing does not discard: although the close button has mrCancel as its result, a pending
    // edit is stored before the query closes.
    if (Tagstanc->Active() && Tagstanc->State() != dsBrowse)
        Tagstanc->Post();
    Tagstanc->Close();
    TTervixDevExForm::DoClose(Action);
}
