/*
 * Shows and edits the invoicing page of a job bag: its prices, the items waiting for an invoice,
 * and the packaging lines behind the product fee. A single page instance is placed into the job
 * bag window on loading and taken out on unloading; Kotes binds it to the window's data sets, and
 * InitSzamla then fills what depends on the job bag. Taska, Munka and Szamla belong to the job bag
 * window and are reached through FForm, whereas TaskaCSK and Kalk are the page's own queries.
 * FForm is null while the page is unbound, so handlers test it before use. The rules for prices,
 * declarations and merging are plain functions in the namespace Taskaszamla, and the form feeds
 * them with field values.
 */
#include "invoicing/taskaszamla.h"

#include "communication/followup/todolezaras.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "hooks/invoicinghooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/quoteshooks.h"
#include "invoicing/szamlalista.h"
#include "invoicing/reszszamla.h"
#include "invoicing/szamlakisero.h"
#include "invoicing/sztaska.h"
#include "invoicing/sztaskaform.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "jobbag/szamlaarak.h"
#include "jobbag/ujtaskaszamla.h"
#include "jobbag/taska.h"
#include "jobbag/taskatobblet.h"
#include "jobbag/tdnyilatkozatok.h"
#include "invoicing/data/szdata.h"
#include "invoicing/ujszamla.h"
#include "partners/taskakereses.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/quickrep.h"
#include "ui/cxtervixdevcombo.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"
#include "ui/tervixdatasethistorylog.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <functional>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

using TervixRovid::VanSor;

// A null data set, a missing field and a null value all read as 0. That is why callers test
// amounts with "> 0" to see whether they were given.
double Sz(const TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(QString::fromLatin1(n)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// A field the data set doesn't have is skipped silently, so a mistyped name loses the value
// without an error. The data set has to be in edit or insert state already.
void Ir(TDataSet* d, const char* n, const QVariant& v)
{
    if (TField* f = d->FindField(QString::fromLatin1(n)))
        f->SetValue(v);
}

// Rule R to Tizedes places.
double R(double x, int Tizedes)
{
    // The value is scaled up by a power of ten, made whole by BiztonsagosTrunc and scaled back.
    // Callers here pass 0 places, where the scale is 1, and do the scaling themselves, as in R(x *
    // 100, 0) / 100 for two decimals.
    const double s = std::pow(10.0, Tizedes);
    return double(TervixUtils::BiztonsagosTrunc(x * s)) / s;
}

// Only a browsing data set is switched to editing. A row being inserted or edited stays as it is,
// with its pending values.
void Szerkeszt(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

}  // namespace

namespace Taskaszamla {

// A weight given on the job bag wins over the calculated one. With no given weight, Suly 120,
// Suly2 20 and a fee of 50 per kg the result is 100 * 50 = 5000; with a given weight of 80 it is
// 4000.
double TermekdijOsszeg(double Tdsuly, double Suly, double Suly2, double Td)
{
    return (Tdsuly > 0 ? Tdsuly : Suly - Suly2) * Td;
}

// Gives six entries with or without a euro rate, so that an index means the same entry when
// EgysegarValasztas builds the list again and picks from it.
std::vector<TEgysegarMenupont> EgysegarMenu(double Ear, double Total, double Pld, double Eur, const QDate& EurDatum)
{
    std::vector<TEgysegarMenupont> m(6);
    m[0] = {FormatFloat(L("# ##0.00"), Ear) + L(" ") + Ford(L("Ft/db")), true, true, Ear, 1, Pld, 1, Ford(L("Ft"))};
    m[1] = {FormatFloat(L("# ### ##0"), Total) + L(" ") + Ford(L("Ft")), true, true, Total, 1, 1, 1, Ford(L("Ft"))};
    if (Eur > 0) {
        // The price per piece is kept to four decimals, the price per thousand and the total to
        // two. An Ear of 40 at a rate of 400 gives 0.1 EUR per piece, and 0.1 * 100000 / 100 = 100
        // EUR per 1000 pieces.
        const double db = R(Ear / Eur * 10000, 0) / 10000, ezer = R(Ear / Eur * 100000, 0) / 100,
                     ossz = R(Total / Eur * 100, 0) / 100;
        m[2] = {FormatFloat(L("# ##0.0000"), db) + L(" ") + Ford(L("EUR/db")), true, true, db, Eur, Pld, 1, L("EUR")};
        // The quantity is divided by 1000 along with the unit, so price times quantity is kept:
        // 5000 copies become 5, and 5 * 100 EUR equals 5000 * 0.1 EUR.
        m[3] = {FormatFloat(L("# ##0.00"), ezer) + L(" ") + Ford(L("EUR/1000db")), true, true, ezer, Eur, Pld / 1000, 1000,
                L("EUR")};
        m[4] = {FormatFloat(L("# ##0.00"), ossz) + L(" ") + Ford(L("EUR")), true, true, ossz, Eur, 1, 1, L("EUR")};
    } else {
        // Without a positive rate the euro entries stay in their places as dashes with zero
        // amounts, which also keeps the division by the rate from running.
        m[2] = {L("---"), true, false, 0, 0, 0, 1, {}};
        m[3] = {L("---"), true, false, 0, 0, 0, 1000, {}};
        m[4] = {L("---"), true, false, 0, 0, 0, 1, {}};
    }
    // The last entry only displays the rate and its date.
    m[5] = {FloatToStr(Eur) + L(" ") + Ford(L("Ft/EUR")) + L(" (") + EurDatum.toString(L("yy.MM.dd")) + L(")"), false,
            false, 0, 1, 0, 1, {}};
    return m;
}

// Type 0 takes the whole surplus, type 2 at most the quantity of the list, and other types
// nothing. A surplus of 300 with a list quantity of 200 gives 300, 200 and 0.
double TobbletDb(int Tipus, double Tobbletdb, double ListaDb)
{
    switch (Tipus) {
    case 0:
        return Tobbletdb;
    case 2:
        return std::min(Tobbletdb, ListaDb);
    default:
        return 0;
    }
}

// The price loses its fraction before the percentage is taken: 12.9 at 50 percent gives 12 * 50 /
// 100 = 6, and a price below 1 gives 0.
double TobbletAr(double Ear, double Szazalek) { return double(qint64(Ear)) * Szazalek / 100; }

// Collects every mismatch instead of stopping at the first, one per line, and sets Rendben to true
// only when there is none. A line that needs no declaration counts as being in order.
QString NyilatkozatAllapot(const TCSKSor& Sor, bool& Rendben)
{
    Rendben = true;
    if (!Sor.NyilatkozatKell)
        return Ford(L("Nem kell nyilatkozat"));
    QStringList h;
    // With no declaration linked there is nothing to compare, so this is the only problem
    // reported.
    if (Sor.Nyilatkozat <= 0) {
        h << Ford(L("Nincs nyilatkozat"));
    } else {
        if (Sor.Partner != Sor.TaskaPartner)
            h << Ford(L("Másik partner nyilatkozata"));
        // Only periodic declarations are checked for dates. A missing delivery date fails, a
        // missing start or end leaves that side open, and both limits are included: with a start
        // of 1 March and no end, a delivery on 1 March passes.
        if (Sor.Idoszakos
            && (!Sor.Szallitas.isValid() || (Sor.Tol.isValid() && Sor.Szallitas < Sor.Tol)
                || (Sor.Ig.isValid() && Sor.Szallitas > Sor.Ig)))
            h << Ford(L("Nem jó időszak"));
        if (Sor.Jelleg.trimmed() != Sor.NyJelleg.trimmed())
            h << Ford(L("Nem egyező jelleg"));
        // The declaration may list several materials parted by commas, semicolons or spaces. The
        // line's code has to equal one whole item: "12; 34" covers 12 but not 1.
        const QStringList anyagok = Sor.NyAnyagok.split(QRegularExpression(L("[,; ]+")), Qt::SkipEmptyParts);
        if (!anyagok.contains(Sor.Anyag.trimmed()))
            h << Ford(L("Nem egyező anyag típus"));
        if (Sor.Penzugy.trimmed() != Sor.NyPenzugy.trimmed())
            h << Ford(L("Nem egyező pénzügy típus"));
    }
    Rendben = h.isEmpty();
    return Rendben ? Ford(L("Rendben")) : h.join(L("\n"));
}

// Adds up the grams by group, the group being the code's entry in Tars. With A at 10 g and B at 20
// g, both mapped to X, the result is a single group X of 30 g.
std::vector<TCSKCsoport> CSKOsszevonasCsoportok(const std::vector<std::pair<QString, double>>& Sorok,
                                                const std::map<QString, QString>& Tars)
{
    std::vector<TCSKCsoport> cs;
    // One code alone stays itself.
    const bool egyKod = std::all_of(Sorok.begin(), Sorok.end(), [&](const auto& s) { return s.first == Sorok.front().first; });
    // Lines that share one code return here, before Tars is looked at, so their code isn't
    // replaced by its group. The test for empty is needed because all_of is also true for an empty
    // list, where front() must not be called.
    if (!Sorok.empty() && egyKod) {
        TCSKCsoport c{Sorok.front().first, 0};
        for (const auto& s : Sorok)
            c.Gramm += s.second;
        return {c};
    }
    for (const auto& [kod, gramm] : Sorok) {
        const auto t = Tars.find(kod);
        // A code with no entry in Tars, or with a blank one, forms a group under its own name.
        const QString csoport = t == Tars.end() || t->second.trimmed().isEmpty() ? kod : t->second;
        auto it = std::find_if(cs.begin(), cs.end(), [&](const TCSKCsoport& c) { return c.Kod == csoport; });
        if (it == cs.end())
            cs.push_back({csoport, gramm});
        else
            it->Gramm += gramm;
    }
    // Heaviest first, since callers offer the first group as the default. The stable sort leaves
    // groups of equal weight in the order in which they first appeared.
    std::stable_sort(cs.begin(), cs.end(), [](const TCSKCsoport& a, const TCSKCsoport& b) { return a.Gramm > b.Gramm; });
    return cs;
}

// Kod is written only when a choice was confirmed. On cancel, or with nothing selected in the
// list, it keeps the caller's value and the result is false.
bool CSKOsszevonasValasztas(const std::vector<TCSKCsoport>& Jeloltek, QString& Kod)
{
    std::unique_ptr<TCSKOsszeForm, TFormDeleter> f(CreateForm<TCSKOsszeForm>(nullptr));
    f->Jeloltek(Jeloltek);
    if (f->ShowModal() != mrOk || f->cbAnyag->currentIndex() < 0)
        return false;
    Kod = f->cbAnyag->currentText();
    return true;
}

namespace {
// A QPointer turns null by itself when the form is destroyed, so Lap can then create a new page
// instead of using a dangling pointer.
QPointer<TTaskaszamlaForm>& Peldany()
{
    static QPointer<TTaskaszamlaForm> p;
    return p;
}
}  // namespace

TTaskaszamlaForm* Lap()
{
    if (!Peldany())
        Peldany() = CreateForm<TTaskaszamlaForm>(nullptr);
    return Peldany();
}

// Unlike Lap this never creates the page, so the result may be null and has to be tested.
TTaskaszamlaForm* HaVan() { return Peldany(); }

void Regisztracio()
{
    Taska::LapBetoltoProcok[L("szamla")] = [](TTaskaForm* Form, QWidget* Hely, bool Betoltes) {
        // Unloading uses HaVan, so that a page isn't created merely to be taken out again.
        TTaskaszamlaForm* lap = Betoltes ? Lap() : HaVan();
        if (!lap)
            return;
        if (!Betoltes || !Hely) {
            lap->hide();
            // A Qt parent deletes its children, so the page has to leave its place before the job
            // bag window is destroyed. It then stays available for the next load, and
            // Kotes(nullptr) lets go of that window's data sets.
            lap->setParent(nullptr);
            lap->Kotes(nullptr);
            return;
        }
        // A place that already has a layout from an earlier load keeps it; a second layout on the
        // same widget would be refused by Qt.
        if (!Hely->layout())
            new QVBoxLayout(Hely);
        Hely->layout()->setContentsMargins(0, 0, 0, 0);
        lap->setParent(Hely, Qt::Widget);
        Hely->layout()->addWidget(lap);
        // Giving a widget a new parent hides it in Qt, so it has to be shown again explicitly.
        lap->show();
        lap->Kotes(Form);
    };
    // The hooks act on an existing page only. The fee amount is refreshed just when the page is
    // bound to a job bag as well.
    InvoicingHooks.TaskaszamlaTDFtProc = [] {
        if (TTaskaszamlaForm* l = HaVan(); l && l->TaskaForm())
            l->SetTDFt();
    };
    InvoicingHooks.SzamlaInfoMemoProc = [](const QString& Szoveg) {
        if (TTaskaszamlaForm* l = HaVan())
            l->SzamlaInfo(Szoveg);
    };
}

}  // namespace Taskaszamla

// The data sets come first, because the later steps hand them to the lists and grids that setupUi
// creates.
TTaskaszamlaForm::TTaskaszamlaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    AdatkeszletekLetrehozasa();
    setupUi(this);
    MezokBeallitasa();
    connect(btnKiSzamlara, &QPushButton::clicked, this, [this] { KiSzamlaraClick(); });
    // Leaving the lines' or the packaging lines' grid posts its pending change.
    connect(qApp, &QApplication::focusChanged, this, &TTaskaszamlaForm::on_qApp_focusChanged);
    ListakEsRacsok();
    // The price menu starts empty and is filled each time it is about to open, since the
    // calculation and the euro rate can change in between.
    auto* menu = new QMenu(btnEgysegar);
    btnEgysegar->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, &TTaskaszamlaForm::on_btnEgysegar_menuAboutToShow);
    connect(cbTermekdij, &QComboBox::activated, this, &TTaskaszamlaForm::on_cbTermekdij_activated);
    edTdsuly->OnExit = [this](QObject*) { SetTDFt(); };
    GombokBekotese();
    FeladasEsKiemeles();
}

void TTaskaszamlaForm::AdatkeszletekLetrehozasa()
{
    // The columns from tdnyilatkozatok are joined in so that CSKCalcFields can compare a line with
    // its declaration without a query per row. The left join keeps lines that have none, and lines
    // switched off by tcsk_x_aktiv don't appear.
    TaskaCSK = CreateTervixQuery(
        this,
        L("select taskacsk.*, td.idoszakos, td.datumtol, td.datumig, td.kod as tdkod, td.tdny_cskjelleg,"
          " td.tdny_cskpenzugy, td.tdny_csktipusok, td.partner"
          " from taskacsk left join tdnyilatkozatok td on td.kod = taskacsk.tcsk_tdnyilatkozatkod"
          " where tcsk_x_aktiv = true and tcsk_taska = :szam order by tcsk_kod"),
        true, L("tcsk_kod"), L("taskacsk_tcsk_kod_seq"));
    TaskaCSK->setObjectName(L("TaskaCSK"));
    // The statement reads two tables, so the one to be written on Post is named here.
    TaskaCSK->SetUpdatingTable(L("taskacsk"));
    TaskaCSK->AddAllFields();
    // These four are computed in CSKCalcFields and have no column behind them, so they are added
    // by hand next to the fields of the statement.
    TaskaCSK->AddCalcField(L("leiras"), DefaultFieldClass(ftString), 1000);
    TaskaCSK->AddCalcField(L("nyilatkozatkell"), DefaultFieldClass(ftBoolean), 0);
    TaskaCSK->AddCalcField(L("nyilatkozatok"), DefaultFieldClass(ftBoolean), 0);
    TaskaCSK->AddCalcField(L("nyilatkozatallapot"), DefaultFieldClass(ftString), 1000);
    TaskaCSK->OnCalcFields = [this](TDataSet* d) { CSKCalcFields(d); };
    // Only the calculation with the lowest key of the job bag is used on this page.
    Kalk = CreateTervixQuery(this, L("select * from munka where taska = :taska order by kod limit 1"));
    Kalk->setObjectName(L("Kalk"));
    GyekDataModule::AddMunkaOszlopokEsMezok(Kalk, Kalk);
    // The sources are direct children of the form, and the destructor relies on that to find and
    // detach them.
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    // These two stay without a data set until Kotes connects them to the job bag window.
    dsTaska = forras("dsTaska", nullptr);
    dsSzamla = forras("dsSzamla", nullptr);
    dsCSK = forras("dsCSK", TaskaCSK);
    VtszLista = CreateTervixQuery(this, L("select kod, nev, afa from vtsz order by kod"));
    VtszLista->setObjectName(L("VtszLista"));
    dsVtsz = forras("dsVtsz", VtszLista);
    Kategoriak = CreateTervixQuery(this, L("select kod, nev from taskateg order by nev"));
    Kategoriak->setObjectName(L("Kategoriak"));
    dsKategoriak = forras("dsKategoriak", Kategoriak);
}

void TTaskaszamlaForm::MezokBeallitasa()
{
    cbSzamlame->SetItems({L("db"), L("pld"), L("ív"), L("kg"), L("m")});
    cbFizmod->SetItems({L("átutalással (számla kelte után 8 nap)"), L("átutalással (számla kelte után 15 nap)"),
                        L("átutalással (számla kelte után 30 nap)"), L("átutalással (számla kelte után 60 nap)"),
                        L("készpénzzel")});
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    lbl7->setVisible(ny.Csalad114() || ny.Csalad427());
    // isVisible() would be false for a label whose window isn't shown yet. isHidden() tells
    // whether the label itself was hidden, so the edit follows the label's setting already here.
    edKereskedoar->setVisible(!lbl7->isHidden());
    // The payment method is locked only when the profile ties it to a right and the user lacks
    // right 7; with either condition missing it can be edited.
    cbFizmod->setEnabled(!(ny.SzamlaFizmodJoggal() && !TervixJogok::VanJogosultsag(7)));
    cbTermekdij->setEnabled(!ny.Csomagolo());
    btnEgysegarba->setVisible(ny.Csalad431());
    // The quoted amounts with their currencies and totals: the 431 family's.
    gbBontas->setVisible(ny.Csalad431());
    edTotal->SetReadOnly(true);
    edUjtotal->SetReadOnly(true);
}

void TTaskaszamlaForm::ListakEsRacsok()
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    // The tariff numbers' list (325 lists the name first); a tariff number
    // brings its VAT rate.
    edVtsz->SetListSource(dsVtsz);
    edVtsz->SetKeyFieldNames(L("kod"));
    edVtsz->SetListFieldNames(ny.VtszNevSzerint() ? L("nev;kod;afa") : L("kod;nev;afa"));
    edVtsz->SetListFieldIndex(ny.VtszNevSzerint() ? 1 : 0);
    // Choosing from the list and leaving the field both lead to VtszValtozas. It does nothing
    // while the job bag is only being browsed, so passing through the field changes no data.
    edVtsz->OnClick = [this](QObject*) { VtszValtozas(); };
    edVtsz->OnExit = [this](QObject*) { VtszValtozas(); };
    // A changed product category hands over to the editor's category change.
    cbKateg->SetListSource(dsKategoriak);
    cbKateg->SetKeyFieldNames(L("kod"));
    cbKateg->SetListFieldNames(L("nev"));
    cbKateg->OnExit = [this](QObject*) { KategoriaValtozas(); };
    tvSzamla = CreateGridView(gSzamla, L("tvSzamla"), dsSzamla,
                              {{"nev", Ford(L("Megjegyzés"))},
                               {"vtsz", Ford(L("VTSz"))},
                               {"afa", Ford(L("ÁFA"))},
                               {"db", Ford(L("Mennyiség")), {}, 0, true, false, L(",0.####")},
                               {"me", Ford(L("M.e."))},
                               {"netto", Ford(L("Egységár")), {}, 0, true, false, L(",0.00")},
                               {"dev", Ford(L("Dev"))},
                               {"arfolyam", Ford(L("Árfolyam"))},
                               {"belso", Ford(L("Belső"))}},
                              {.KeyFieldNames = L("kod")});
    // Several lines can be selected here because OsszevonClick merges the selected ones. The last
    // two columns are calculated texts.
    tvCSK = CreateGridView(gCSK, L("tvCSK"), dsCSK,
                           {{"tcsk_nev", Ford(L("Megnevezés"))},
                            {"tcsk_jelleg", Ford(L("Jelleg"))},
                            {"tcsk_anyag", Ford(L("Anyag"))},
                            {"tcsk_penzugy", Ford(L("Pénzügy"))},
                            {"tcsk_ujra", Ford(L("Újra"))},
                            {"tcsk_gramm", Ford(L("g/termék"))},
                            {"tcsk_dij", Ford(L("Ft/kg"))},
                            {"leiras", Ford(L("Leírás")), {}, 0, true, true},
                            {"nyilatkozatallapot", Ford(L("Nyilatkozat")), {}, 0, true, true}},
                           {.MultiSelect = true, .KeyFieldNames = L("tcsk_kod")});
}

void TTaskaszamlaForm::GombokBekotese()
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    connect(btnUjTetel, &QPushButton::clicked, this, [this] { UjTetelClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { MasolClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { ModositClick(); });
    tvSzamla->OnCellDblClick = std::bind_front(&TTaskaszamlaForm::on_tvSzamla_CellDblClick, this);
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnTDSzamlara, &QPushButton::clicked, this, [this] { TermekdijSzamlaraClick(); });
    connect(btnKulonAras, &QPushButton::clicked, this, [this] { KulonArasClick(); });
    connect(btnEgysegarba, &QPushButton::clicked, this, [this] { EgysegarbaClick(); });
    connect(btnCSKUj, &QPushButton::clicked, this, [this] { CSKUjClick(); });
    connect(btnCSKTorles, &QPushButton::clicked, this, [this] { CSKTorlesClick(); });
    connect(btnKalkTomeg, &QPushButton::clicked, this, [this] { KalkTomegClick(); });
    // Filling the lines from the calculation is offered only with web or flexo technology.
    btnCSKFeltoltes->setVisible(TervixCommonTools::VanTekercsesTechnologia() || TervixCommonTools::IsFlexoProgram());
    connect(btnCSKFeltoltes, &QPushButton::clicked, this, [this] { CSKFeltoltesClick(); });
    connect(btnNyilatkozatKapcsolas, &QPushButton::clicked, this, [this] { NyilatkozatKapcsolasClick(); });
    connect(btnTdNyilatkozatok, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnTdNyilatkozatok_clicked);
    btnUjProforma->setVisible(ny.UjProforma());
    if (ny.Csalad431())
        btnUjProforma->setText(Ford(L("Új nyers sz.")));
    connect(btnUjProforma, &QPushButton::clicked, this, [this] { UjProformaClick(); });
    connect(btnOsszevon, &QPushButton::clicked, this, [this] { OsszevonClick(); });
    // Merging needs two lines at least.
    btnOsszevon->setEnabled(false);
    tvCSK->OnSelectionChanged = std::bind_front(&TTaskaszamlaForm::on_tvCSK_SelectionChanged, this);
    connect(btnSzamlak, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnSzamlak_clicked);
    connect(btnKintlevoseg, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnKintlevoseg_clicked);
    connect(btnTobblet, &QPushButton::clicked, this, [this] { TobbletClick(); });
    connect(btnMasikTaskabol, &QPushButton::clicked, this, [this] { MasikTaskabolClick(); });
    connect(btnModositasok, &QPushButton::clicked, this, [this] { ModositasokClick(); });
    connect(btnSzamlaInfolap, &QPushButton::clicked, this, [this] { SzamlaInfolapClick(); });
    btnReszszamlak->setVisible(ny.Csalad372());
    connect(btnReszszamlak, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnReszszamlak_clicked);
    connect(btnProformak, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnProformak_clicked);
    connect(btnKapcsolodo, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnKapcsolodo_clicked);
    connect(btnKalklap, &QPushButton::clicked, this, [this] { KalklapClick(); });
}

void TTaskaszamlaForm::FeladasEsKiemeles()
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    // The 114 family posts the invoice to its business system; the family of
    // 1 fills the invoicing prices from the quote's calculation instead.
    btnSzamlaFeladas->setVisible(ny.Csalad114() || ny.Csalad1());
    if (ny.Csalad1())
        btnSzamlaFeladas->setText(Ford(L("Feltöltés")));
    // One button serves both families; SzamlaFeladasClick looks at the profile again to decide
    // what a click does.
    connect(btnSzamlaFeladas, &QPushButton::clicked, this, [this] { SzamlaFeladasClick(); });
    chkSzamlaFeladva->setVisible(ny.Csalad114());
    chkSzamlaFeladva->setEnabled(TervixJogok::VanJogosultsag(22));
    chkTarolassal->setVisible(ny.Csalad1());
    btnMorvakTeszt->setVisible(TervixCommonTools::IsTesztKapcsolo(L("/morvak_szamla_feladas")));
    connect(btnMorvakTeszt, &QPushButton::clicked, this, [this] { FeladasTesztClick(); });
    connect(btnStatisztika, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnStatisztika_clicked);
    // The fields that settle the invoice stand out at 998 and 102.
    if (ny.SzamlaKiemeltMezok())
        for (QWidget* w : std::initializer_list<QWidget*>{edVtsz, edEar, edSzamlazni, cbFizmod, cbTermekdij}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, QColor(255, 255, 128));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
    // Hidden until InitSzamla finds proofs of the partner still to be invoiced.
    btnProofok->setVisible(false);
    connect(btnProofok, &QPushButton::clicked, this, &TTaskaszamlaForm::on_btnProofok_clicked);
}

void TTaskaszamlaForm::on_btnEgysegar_menuAboutToShow()
{
    QMenu* menu = btnEgysegar->menu();
    menu->clear();
    // The menu has been cleared by now, so without a calculation it stays empty.
    if (!FForm || !VanSor(Kalk))
        return;
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    // Without an option table the rate is 0, and EgysegarMenu then shows dashes for the euro
    // prices.
    const auto m = Taskaszamla::EgysegarMenu(Sz(Kalk, "ear"), Sz(Kalk, "total"), Sz(Kalk, "pld"),
                                             o ? o->ReadFloat(L("adm.arfolyam"), 0) : 0,
                                             o ? DateTimeToQDate(o->ReadDate(L("adm.arfolyamd"), Date())) : QDate());
    // Only the index is captured. EgysegarValasztas works out the entry again on the click, so no
    // copy of the prices has to outlive this method.
    for (int i = 0; i < int(m.size()); ++i)
        menu->addAction(m[i].Felirat, this, [this, i] { EgysegarValasztas(i); });
}

// The job bag's number, empty without a job bag.
QString TTaskaszamlaForm::AktTaskaszam() const
{
    return FForm && VanSor(FForm->Taska) ? FForm->Taska->FieldByName(L("taskaszam"))->AsString() : QString();
}

void TTaskaszamlaForm::on_btnSzamlak_clicked()
{
    if (!AktTaskaszam().isEmpty() && InvoicingHooks.TaskaSzamlaiMegjelenitesProc)
        InvoicingHooks.TaskaSzamlaiMegjelenitesProc(AktTaskaszam());
}

void TTaskaszamlaForm::on_btnProformak_clicked()
{
    if (!AktTaskaszam().isEmpty())
        SzamlaLista::TaskaSzamlai(AktTaskaszam(), true);
}

void TTaskaszamlaForm::on_qApp_focusChanged(QWidget* Regi, QWidget* Uj)
{
    // The grid itself and its descendants count as inside, so moving between the grid and a cell's
    // editor doesn't post. A null widget counts as outside, so the change is also posted when the
    // focus goes nowhere within the application.
    const auto benne = [](QWidget* w, QWidget* g) { return w && (w == g || g->isAncestorOf(w)); };
    for (const auto& [g, d] : {std::pair<QWidget*, TDataSet*>{gSzamla, FForm ? FForm->Szamla : nullptr},
                               std::pair<QWidget*, TDataSet*>{gCSK, TaskaCSK}})
        if (d && benne(Regi, g) && !benne(Uj, g) && (d->State() == dsEdit || d->State() == dsInsert)) {
            // The handler runs as a Qt slot, which exceptions must not leave, so a refused post
            // ends in a message.
            try {
                d->Post();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixShowMessage(e.Message());
            }
        }
}

// The signal activated comes only from the user's choice, so the setCurrentIndex call in
// InitSzamla doesn't write the job bag.
void TTaskaszamlaForm::on_cbTermekdij_activated()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    const int kod = cbTermekdij->currentData().toInt();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select ar, nyilatkozatkell from termekdij where kod = :k")));
    q->ParamByName(L("k"))->SetValue(kod);
    q->Open();
    Szerkeszt(FForm->Taska);
    Ir(FForm->Taska, "termekdij", kod);
    // The category's price is copied into the job bag, and SetTDFt works from that copy. The empty
    // choice has code 0; when no row is found for a code, the price becomes 0.
    Ir(FForm->Taska, "td", q->IsEmpty() ? 0.0 : Sz(q.get(), "ar"));
    // The declaration to-do follows the category (the routine asks first).
    if (!q->IsEmpty()
        && TodoLezaras::TaskaTodoFelvetelLevetel(FForm->Taska->FieldByName(L("szam"))->AsInteger(),
                                                 q->FieldByName(L("nyilatkozatkell"))->AsBoolean(), FForm->Todo, 2))
        FForm->UpdateTaskaNodes(false, L("termekdij"));
    SetTDFt();
}

void TTaskaszamlaForm::on_tvSzamla_CellDblClick(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&,
                                                Qt::MouseButton, Qt::KeyboardModifiers, bool& Kezelve)
{
    ModositClick();
    // Marks the double click as handled, after the line editor has already run.
    Kezelve = true;
}

void TTaskaszamlaForm::on_btnTdNyilatkozatok_clicked()
{
    if (FForm && VanSor(FForm->Taska))
        TDNyilatkozatok::TDNyilatkozatokKezelese(FForm->Taska->FieldByName(L("partner"))->AsInteger());
}

void TTaskaszamlaForm::on_tvCSK_SelectionChanged(TcxGridDBTableView*)
{
    // Counts selected rows, not the focused one, so the merge button needs a real multiple
    // selection.
    btnOsszevon->setEnabled(tvCSK->Controller()->SelectedRecordIndexes().size() > 1);
}

void TTaskaszamlaForm::on_btnKintlevoseg_clicked()
{
    if (FForm && VanSor(FForm->Taska) && InvoicingHooks.KintlevosegMegjelenitesProc)
        InvoicingHooks.KintlevosegMegjelenitesProc(FForm->Taska->FieldByName(L("partner"))->AsInteger());
}

void TTaskaszamlaForm::on_btnReszszamlak_clicked()
{
    if (FForm && VanSor(FForm->Taska))
        Reszszamla::ReszszamlakMegnyitas(FForm->Taska);
}

void TTaskaszamlaForm::on_btnKapcsolodo_clicked()
{
    if (FForm && VanSor(FForm->Taska))
        FForm->btnLezaras3Click();
}

void TTaskaszamlaForm::on_btnStatisztika_clicked()
{
    if (FForm && VanSor(FForm->Taska) && QuotesHooks.PartnerStatisztikaMegnyitasProc)
        QuotesHooks.PartnerStatisztikaMegnyitasProc(FForm->Taska->FieldByName(L("partner"))->AsInteger());
}

void TTaskaszamlaForm::on_btnProofok_clicked()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    SzTaska::ProofokProc(FForm->Taska->FieldByName(L("partner"))->AsInteger(),
                         FForm->Taska->FieldByName(L("szam"))->AsInteger());
    // SzamlaMegnyitas opens the items only when they are closed. Closing them first forces a fresh
    // read, so lines added in the proof window show up.
    FForm->Szamla->Close();
    SzamlaMegnyitas();
}

TCSKOsszeForm::TCSKOsszeForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TCSKOsszeForm::~TCSKOsszeForm() = default;

// Expects the groups in the order of CSKOsszevonasCsoportok, heaviest first, as the first one is
// preselected. The table takes ownership of the items created here.
void TCSKOsszeForm::Jeloltek(const std::vector<Taskaszamla::TCSKCsoport>& Csoportok)
{
    tblKodok->setRowCount(int(Csoportok.size()));
    cbAnyag->clear();
    for (int i = 0; i < int(Csoportok.size()); ++i) {
        tblKodok->setItem(i, 0, new QTableWidgetItem(Csoportok[size_t(i)].Kod));
        auto* g = new QTableWidgetItem(FormatFloat(L("0.000"), Csoportok[size_t(i)].Gramm));
        g->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblKodok->setItem(i, 1, g);
        cbAnyag->addItem(Csoportok[size_t(i)].Kod);
    }
    // The heaviest first.
    cbAnyag->setCurrentIndex(Csoportok.empty() ? -1 : 0);
}

// Detaches the sources before the widgets and data sets go. Two of them point to data sets of the
// job bag window, which this form doesn't own.
TTaskaszamlaForm::~TTaskaszamlaForm()
{
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// Binds the page to a job bag window, or unbinds it with null. The window's data sets must stay
// alive until the unbinding call.
void TTaskaszamlaForm::Kotes(TTaskaForm* Form)
{
    FForm = Form;
    dsTaska->SetDataSet(Form ? Form->Taska : nullptr);
    dsSzamla->SetDataSet(Form ? Form->Szamla : nullptr);
    if (!Form) {
        TaskaCSK->Close();
        // With -1 remembered, the next InitSzamla treats even the same job bag as a new one and
        // loads everything again.
        FSzam = -1;
        return;
    }
    // Closed and reopened on each binding, so that changes made to the lists meanwhile are picked
    // up.
    VtszLista->Close();
    VtszLista->Open();
    Kategoriak->Close();
    Kategoriak->Open();
    cbTermekdij->clear();
    // The blank first item with code 0 stands for no category; InitSzamla falls back to it by its
    // index 0, so it has to stay first.
    cbTermekdij->addItem(QString(), 0);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, nev from termekdij order by nev")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cbTermekdij->addItem(q->FieldByName(L("nev"))->AsString(), q->FieldByName(L("kod"))->AsInteger());
    SzamlaInfo(Form->SzamlaInfoSzoveg());
    // Comes last because it looks up the job bag's category in the combo filled above.
    InitSzamla();
}

void TTaskaszamlaForm::KalklapClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        dmTaskaPopupmenu::TaskaKalklapNyomtatas(FForm->Taska->FieldByName(L("szam"))->AsInteger());
        return;
    }
    // Elsewhere the job bag's own calculation, after its costing header.
    FForm->BitBtn12Click();
}

void TTaskaszamlaForm::SzamlaFeladasClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        // The family of 1 fills the prices here, and the fee amount is worked out again only when
        // that reports success.
        if (SzamlaArak::SzamlaArakMegnyitas(FForm))
            SetTDFt();
        return;
    }
    if (InterfacesHooks.SzamlaFeladasProc)
        InterfacesHooks.SzamlaFeladasProc(FForm->Taska);
}

void TTaskaszamlaForm::FeladasTesztClick()
{
    if (!FForm || !VanSor(FForm->Taska) || !InterfacesHooks.SzamlaFeladasTesztProc)
        return;
    const QString fajl = InterfacesHooks.SzamlaFeladasTesztProc(FForm->Taska);
    if (fajl.isEmpty())
        return;  // a job bag the posting leaves out: no file
    frmTervixMsgDialog::TervixShowMessage(Ford(L("Sikeres feladás a következő fájlban:")) + L("\r\n") + fajl);
}

void TTaskaszamlaForm::SzamlaInfo(const QString& Szoveg)
{
    // Carriage returns in the text are turned into line feeds for the memo, on a copy, as the
    // parameter is constant.
    memoInfo->setPlainText(QString(Szoveg).replace(u'\r', u'\n'));
}

// Has to run before lines are appended or read, since the items may still be closed. An open set
// is left alone and keeps its position.
void TTaskaszamlaForm::SzamlaMegnyitas()
{
    if (FForm && !FForm->Szamla->Active())
        FForm->CheckSzamlaOpen();
}

// Can be called repeatedly for the same job bag: the items, the proof check and the fee are redone
// only on a change, while the packaging lines, the calculation and the category are handled on
// every call.
void TTaskaszamlaForm::InitSzamla()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    const int szam = FForm->Taska->FieldByName(L("szam"))->AsInteger();
    // The second condition covers items that were closed from outside while the job bag stayed the
    // same.
    if (szam != FSzam || !FForm->Szamla->Active()) {
        FSzam = szam;
        // Remembers the category as loaded, so that KategoriaValtozas can tell a real change from
        // merely leaving the field.
        FKateg = FForm->Taska->FieldByName(L("kateg"))->AsVariant();
        SzamlaMegnyitas();
        std::unique_ptr<TTervixQuery> p(CreateTervixQuery(
            nullptr, L("select exists (select 1 from proofok where partner_kod = :p and szamlazando and not szamlazva)")));
        p->ParamByName(L("p"))->SetValue(FForm->Taska->FieldByName(L("partner"))->AsInteger());
        p->Open();
        btnProofok->setVisible(p->Fields()[0]->AsBoolean());
        QFont b = btnKulonAras->font();
        // Bold marks a job bag that has separately charged costs.
        b.setBold(Sz(FForm->Munka, "kulonktg") > 0);
        btnKulonAras->setFont(b);
        SetTDFt();
    }
    TervixQuery::ReopenByParam(TaskaCSK, L("szam"), szam, false);
    TervixQuery::ReopenByParam(Kalk, L("taska"), szam, true);
    const int i = cbTermekdij->findData(FForm->Taska->FieldByName(L("termekdij"))->AsInteger());
    // findData gives -1 for a category that isn't in the list, and max turns that into 0, the
    // blank item.
    cbTermekdij->setCurrentIndex(std::max(i, 0));
}

// Only the label changes; the amount isn't stored in the job bag. It has to be called again after
// a change of the given weight, the fee price or the calculation.
void TTaskaszamlaForm::SetTDFt()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    TervixNaplo::Naploz(L("Termékdíj frissítés kezdete."));
    const double osszeg = Taskaszamla::TermekdijOsszeg(Sz(FForm->Taska, "tdsuly"), Sz(FForm->Munka, "suly"),
                                                       Sz(FForm->Munka, "mun_suly2"), Sz(FForm->Taska, "td"));
    lblTDFt->setText(FormatFloat(L(",0;-,0"), osszeg));
    TervixNaplo::Naploz(L("Termékdíj frissítés vége."));
}

void TTaskaszamlaForm::EgysegarValasztas(int Index)
{
    if (!FForm || !VanSor(FForm->Taska) || !VanSor(Kalk))
        return;
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    // The same list as in the menu, built again from the current values. The date only appears in
    // a caption, so an empty one will do here.
    const auto m = Taskaszamla::EgysegarMenu(Sz(Kalk, "ear"), Sz(Kalk, "total"), Sz(Kalk, "pld"),
                                             o ? o->ReadFloat(L("adm.arfolyam"), 0) : 0, QDate());
    if (Index < 0 || Index >= int(m.size()) || !m[Index].Beallit)
        return;
    const Taskaszamla::TEgysegarMenupont& p = m[Index];
    TDataSet* t = FForm->Taska;
    Szerkeszt(t);
    Ir(t, "tas_szamlaegyseg", p.Egyseg);
    // An entry that isn't complete, such as a euro entry without a rate, sets just the price unit
    // and leaves price, currency and quantity as they were.
    if (!p.Teljes)
        return;
    Ir(t, "EAR", p.Ear);
    Ir(t, "dev", p.Dev);
    Ir(t, "szamlaarfolyam", p.Arfolyam);
    // Price, rate, quantity and unit have to come from the same entry. For the price per thousand
    // with 5000 copies that means unit 1000 and quantity 5.
    Ir(t, "szamlazni", p.Szamlazni);
}

void TTaskaszamlaForm::EgysegarbaClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    TDataSet* t = FForm->Taska;
    const auto dev = [t](const char* n) {
        const TField* f = t->FindField(QString::fromLatin1(n));
        return f ? f->AsString().trimmed() : QString();
    };
    const QString d = dev("tas_kimuvdev");
    // Amounts in different currencies can't stand behind one price, so all four have to agree with
    // the first before the job bag is touched.
    if (d != dev("tas_kianyagdev") || d != dev("tas_kialvdev") || d != dev("tas_kiegyebdev")) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Külüönböző devizanemek!")));
        return;
    }
    Szerkeszt(t);
    // The whole ujtotal becomes the price, with the common currency beside it; the quantity and
    // the unit aren't changed here.
    Ir(t, "EAR", Sz(t, "ujtotal"));
    Ir(t, "dev", d);
}

void TTaskaszamlaForm::VtszValtozas()
{
    // In browse state nothing was edited, so leaving the field must not start a change of the job
    // bag.
    if (!FForm || !VanSor(FForm->Taska) || FForm->Taska->State() == dsBrowse)
        return;
    QVariant afa;
    TervixQuery::GetSQLValue(L("select afa from vtsz where kod = :kod"), {L("kod")},
                             {FForm->Taska->FieldByName(L("vtsz"))->AsString()}, L("afa"), afa);
    // An unknown tariff number, or one without a rate, leaves the VAT rate as it is.
    if (!afa.isNull())
        Ir(FForm->Taska, "afa", afa.toDouble());
}

void TTaskaszamlaForm::KategoriaValtozas()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    const QVariant kateg = FForm->Taska->FieldByName(L("kateg"))->AsVariant();
    if (kateg == FKateg)
        return;
    // Stored before the call, so that a further exit from the field finds no difference and
    // doesn't start the category change again.
    FKateg = kateg;
    FForm->SetTermekKateg(nullptr);
}

// Makes up to four items from the job bag's quoted amounts, one for each amount above zero, and
// posts each directly without opening the line editor.
void TTaskaszamlaForm::KiSzamlaraClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    SzamlaMegnyitas();
    TDataSet* t = FForm->Taska;
    TDataSet* s = FForm->Szamla;
    struct TOsszeg {
        const char* Mezo;
        const char* Dev;
        const char* Nev;
    };
    const TOsszeg osszegek[] = {{"kimuv", "tas_kimuvdev", " Művelet"},
                                {"ujanyag", "tas_kianyagdev", " Papír"},
                                {"kialv", "tas_kialvdev", " Alvállalkozó"},
                                {"kiegyeb", "tas_kiegyebdev", " Egyéb"}};
    // The quantity to invoice counts from 1 upwards; below that the copies of the calculation are
    // used. With 0.5 given and 2000 copies, the lines get 2000.
    const double db = Sz(t, "szamlazni") >= 1 ? Sz(t, "szamlazni") : Sz(FForm->Munka, "pld");
    for (const TOsszeg& o : osszegek) {
        const double osszeg = Sz(t, o.Mezo);
        if (osszeg <= 0)
            continue;
        const QString dev = t->FieldByName(QString::fromLatin1(o.Dev))->AsString();
        s->Append();
        Ir(s, "taska", t->FieldByName(L("szam"))->AsInteger());
        Ir(s, "nev", t->FieldByName(L("taskaszam"))->AsString() + L(". ") + t->FieldByName(L("cim"))->AsString()
                         + Ford(L(o.Nev)));
        Ir(s, "dev", dev);
        Ir(s, "me", L("pld"));
        Ir(s, "vtsz", t->FieldByName(L("vtsz"))->AsString());
        Ir(s, "afa", Sz(t, "afa"));
        Ir(s, "db", db);
        Ir(s, "netto", osszeg);
        // The rate is looked up for each line, because the four amounts may be in different
        // currencies.
        Ir(s, "arfolyam", cxTervixDevCombo::GetDevizaArfolyam(dev));
        s->Post();
    }
}

void TTaskaszamlaForm::UjTetelClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    SzamlaMegnyitas();
    TDataSet* s = FForm->Szamla;
    // The line is only started here with the job bag's defaults. SorSzerkesztes posts it after the
    // user's confirmation or cancels it, so a declined line leaves nothing behind.
    s->Append();
    Ir(s, "taska", FForm->Taska->FieldByName(L("szam"))->AsInteger());
    Ir(s, "nev", FForm->Taska->FieldByName(L("cim"))->AsString());
    Ir(s, "vtsz", FForm->Taska->FieldByName(L("vtsz"))->AsString());
    Ir(s, "afa", Sz(FForm->Taska, "afa"));
    Ir(s, "rogzitette", (GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(TervixCommonTools::AktUserKod) : QString()));
    SorSzerkesztes();
}

void TTaskaszamlaForm::ModositClick()
{
    if (!FForm || !VanSor(FForm->Szamla))
        return;
    FForm->Szamla->Edit();
    SorSzerkesztes();
}

void TTaskaszamlaForm::MasolClick()
{
    if (!FForm || !VanSor(FForm->Szamla))
        return;
    TervixUtils::RekordDuplikalas(FForm->Szamla, true);
    // The copy is a line of its own.
    QVariant uj;
    // The duplicate would carry the original's key, so a new one is taken from the sequence before
    // the line can be posted.
    TervixQuery::GetSQLValue(L("select nextval('szamla_kod_seq') as k"), L("k"), uj);
    Ir(FForm->Szamla, "kod", uj);
    SorSzerkesztes();
}

// Expects Szamla in edit or insert state and ends it either way: a confirmed line is posted and
// logged, a refused one is cancelled, which also drops a newly appended or copied row.
bool TTaskaszamlaForm::SorSzerkesztes()
{
    TDataSet* s = FForm->Szamla;
    if (!UjTaskaSzamla::UjTaskaSzamla_Szerkesztes(s)) {
        s->Cancel();
        return false;
    }
    QVariant ar;
    // The fee price of the chosen category is stored on the line itself, with 0 when there is no
    // such category. It is read after the editor closes, because the user may have changed the
    // category there.
    TervixQuery::GetSQLValue(L("select ar from termekdij where kod = :k"), {L("k")},
                             {s->FieldByName(L("termekdij"))->AsInteger()}, L("ar"), ar);
    Ir(s, "tdar", ar.isNull() ? 0.0 : ar.toDouble());
    s->Post();
    // Logged after the post, as the log refers to the line by its key.
    SorNaplo();
    return true;
}

void TTaskaszamlaForm::TorlesClick()
{
    if (!FForm || !VanSor(FForm->Szamla))
        return;
    if (frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a kijelölt sort?"))))
        FForm->Szamla->Delete();
}

// Starts an item that passes the product fee on: the weight in kg is the quantity and the fee per
// kg the price, so 80 kg at 50 makes 4000. The user can still change it in the line editor.
void TTaskaszamlaForm::TermekdijSzamlaraClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    SzamlaMegnyitas();
    TDataSet* t = FForm->Taska;
    TDataSet* s = FForm->Szamla;
    s->Append();
    Ir(s, "taska", t->FieldByName(L("szam"))->AsInteger());
    Ir(s, "nev", Ford(L("Továbbszámlázott termékdíj")));
    Ir(s, "vtsz", t->FieldByName(L("vtsz"))->AsString());
    Ir(s, "afa", Sz(t, "afa"));
    // Where the profile keeps categories on invoice items, the line gets the fixed category 171,
    // otherwise the job bag's own.
    Ir(s, "kateg", TNyomdaProfil::Aktualis().SzamlaTetelKategoria() ? QVariant(171) : t->FieldByName(L("kateg"))->Value());
    Ir(s, "me", L("kg"));
    Ir(s, "db", Sz(t, "tdsuly") > 0 ? Sz(t, "tdsuly") : Sz(FForm->Munka, "suly"));
    Ir(s, "netto", Sz(t, "td"));
    Ir(s, "rogzitette", (GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(TervixCommonTools::AktUserKod) : QString()));
    SorSzerkesztes();
}

void TTaskaszamlaForm::KulonArasClick()
{
    if (FForm && VanSor(FForm->Taska) && InvoicingHooks.SzamlazandoKtgProc)
        InvoicingHooks.SzamlazandoKtgProc(FForm->Taska, FForm->Szamla);
}

// Runs for each packaging line shown. It copies the fields into a plain TCSKSor, lets
// NyilatkozatAllapot judge it, and writes only the four calculated fields back.
void TTaskaszamlaForm::CSKCalcFields(TDataSet* d)
{
    QString leiras;
    if (GuiAdatmodul)
        GuiAdatmodul->TermekdijKodokSzoveg(d->FieldByName(L("tcsk_jelleg"))->AsString(),
                                           d->FieldByName(L("tcsk_anyag"))->AsString(),
                                           d->FieldByName(L("tcsk_penzugy"))->AsString(),
                                           d->FieldByName(L("tcsk_ujra"))->AsString(), leiras);
    Taskaszamla::TCSKSor s;
    s.NyilatkozatKell = GuiAdatmodul && GuiAdatmodul->PenzugyiKodNyilatkozatKell(d->FieldByName(L("tcsk_penzugy"))->AsString());
    // When the left join found no declaration this is 0, which the check reports as a missing
    // declaration.
    s.Nyilatkozat = d->FieldByName(L("tdkod"))->AsInteger();
    s.Partner = d->FieldByName(L("partner"))->AsInteger();
    s.TaskaPartner = FForm && VanSor(FForm->Taska) ? FForm->Taska->FieldByName(L("partner"))->AsInteger() : 0;
    s.Idoszakos = d->FieldByName(L("idoszakos"))->AsBoolean();
    // A null date has to become an invalid QDate. The check reads that as an open limit for the
    // period and as a missing delivery date for the job bag.
    const auto datum = [](TField* f) { return f->IsNull() ? QDate() : DateTimeToQDate(f->AsDateTime()); };
    s.Tol = datum(d->FieldByName(L("datumtol")));
    s.Ig = datum(d->FieldByName(L("datumig")));
    if (FForm && VanSor(FForm->Taska))
        s.Szallitas = datum(FForm->Taska->FieldByName(L("szallitas")));
    s.Jelleg = d->FieldByName(L("tcsk_jelleg"))->AsString();
    s.NyJelleg = d->FieldByName(L("tdny_cskjelleg"))->AsString();
    s.Anyag = d->FieldByName(L("tcsk_anyag"))->AsString();
    s.NyAnyagok = d->FieldByName(L("tdny_csktipusok"))->AsString();
    s.Penzugy = d->FieldByName(L("tcsk_penzugy"))->AsString();
    s.NyPenzugy = d->FieldByName(L("tdny_cskpenzugy"))->AsString();
    bool rendben = true;
    const QString allapot = Taskaszamla::NyilatkozatAllapot(s, rendben);
    d->FieldByName(L("leiras"))->SetAsString(leiras);
    d->FieldByName(L("nyilatkozatkell"))->SetAsBoolean(s.NyilatkozatKell);
    d->FieldByName(L("nyilatkozatok"))->SetAsBoolean(rendben);
    d->FieldByName(L("nyilatkozatallapot"))->SetAsString(allapot);
}

void TTaskaszamlaForm::CSKUjClick()
{
    if (!FForm || !VanSor(FForm->Taska) || !TaskaCSK->Active())
        return;
    // The line is posted right away with little more than its job bag, and the user fills in the
    // rest in the grid.
    TaskaCSK->Append();
    Ir(TaskaCSK, "tcsk_taska", FForm->Taska->FieldByName(L("szam"))->AsInteger());
    Ir(TaskaCSK, "tcsk_x_ins_user", TervixCommonTools::AktUserKod);
    TaskaCSK->Post();
}

void TTaskaszamlaForm::CSKTorlesClick()
{
    if (!VanSor(TaskaCSK) || !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban törli a sort?"))))
        return;
    // The row isn't removed but switched off, with the user and time noted. The list's statement
    // reads only active rows, so the line disappears on the reload below.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("update taskacsk set tcsk_x_aktiv = false, tcsk_x_del_date = now(), tcsk_x_del_user = :u"
                   " where tcsk_kod = :k")));
    q->ParamByName(L("u"))->SetValue(TervixCommonTools::AktUserKod);
    q->ParamByName(L("k"))->SetValue(TaskaCSK->FieldByName(L("tcsk_kod"))->AsInteger());
    q->ExecSQL();
    TervixQuery::ReopenByParam(TaskaCSK, L("szam"), FSzam, true);
}

void TTaskaszamlaForm::KalkTomegClick()
{
    if (!FForm || !VanSor(TaskaCSK))
        return;
    // The weight is divided by the copies further on, so a calculation without them is refused
    // first.
    if (Sz(FForm->Munka, "pld") <= 0) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Hiányos kalkuláció!")));
        return;
    }
    const double suly = Sz(FForm->Taska, "tdsuly") > 0 ? Sz(FForm->Taska, "tdsuly") : Sz(FForm->Munka, "suly");
    Szerkeszt(TaskaCSK);
    // Turns the whole weight into grams per copy, scaled for two decimals: 125 kg over 10000
    // copies gives 125 * 1000 / 10000 = 12.5 g.
    Ir(TaskaCSK, "tcsk_gramm", R(suly * 1000 / Sz(FForm->Munka, "pld") * 100, 0) / 100);
    TaskaCSK->Post();
}

// Replaces the selected packaging lines by one that carries their total grams. All questions come
// before the transaction, so a cancelled choice leaves the database as it was.
void TTaskaszamlaForm::OsszevonClick()
{
    if (!VanSor(TaskaCSK))
        return;
    QList<int> kodok;
    std::vector<std::pair<QString, double>> sorok;
    for (int i : tvCSK->Controller()->SelectedRecordIndexes()) {
        const int kod = tvCSK->DataController()->Values(i, L("tcsk_kod")).toInt();
        // The selection gives grid positions, so each is turned into a key and looked up. A row
        // that can't be found is left out, which is why the count is checked again after the loop.
        if (!TaskaCSK->Locate(L("tcsk_kod"), kod))
            continue;
        kodok << kod;
        sorok.emplace_back(TaskaCSK->FieldByName(L("tcsk_anyag"))->AsString(), Sz(TaskaCSK, "tcsk_gramm"));
    }
    if (kodok.size() < 2)
        return;
    std::map<QString, QString> tars;
    TDataSet* tipusok = GuiAdatmodul ? GuiAdatmodul->TermekdijKodok2 : nullptr;
    for (const auto& s : sorok)
        if (tipusok && tipusok->Active() && tipusok->Locate(L("kod"), s.first) && tipusok->FindField(L("tarscsk")))
            tars[s.first] = tipusok->FieldByName(L("tarscsk"))->AsString();
    const auto csoportok = Taskaszamla::CSKOsszevonasCsoportok(sorok, tars);
    double ossz = 0;
    for (const auto& s : sorok)
        ossz += s.second;
    QString kod = csoportok.front().Kod;
    // A single group needs no question and its code is used directly. With several groups the user
    // picks the code for the merged line.
    if (csoportok.size() > 1 && !Taskaszamla::CSKOsszevonasValasztas(csoportok, kod))
        return;
    // The merged line comes and the old ones go in one transaction; the list
    // shows what the database holds on every way out.
    TRestoreGuard ujranyitas([this] { TervixQuery::ReopenByParam(TaskaCSK, L("szam"), FSzam, true); });
    // Declared after the reload guard on purpose: C++ destroys locals in reverse order, so the
    // transaction is finished before the list is read again.
    TPgTransaction tr(DefaultPgConnection());
    TaskaCSK->Locate(L("tcsk_kod"), kodok.front());
    // The first selected line is the pattern. What isn't set below, such as its name, character
    // and financial code, carries over to the merged line.
    TervixUtils::RekordDuplikalas(TaskaCSK, true);
    // The copy has a key of its own and is a new, live line of this user.
    QVariant uj;
    TervixQuery::GetSQLValue(L("select nextval('taskacsk_tcsk_kod_seq') as k"), L("k"), uj);
    Ir(TaskaCSK, "tcsk_kod", uj);
    Ir(TaskaCSK, "tcsk_anyag", kod);
    Ir(TaskaCSK, "tcsk_gramm", ossz);
    Ir(TaskaCSK, "tcsk_x_aktiv", true);
    Ir(TaskaCSK, "tcsk_x_ins_user", TervixCommonTools::AktUserKod);
    // Empties whatever the copied row held in the deletion columns, so the merged line doesn't
    // look like a deleted one.
    Ir(TaskaCSK, "tcsk_x_del_user", QVariant());
    Ir(TaskaCSK, "tcsk_x_del_date", QVariant());
    TaskaCSK->Post();
    QStringList lista;
    for (int k : kodok)
        lista << QString::number(k);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("update taskacsk set tcsk_x_aktiv = false, tcsk_x_del_date = now(), tcsk_x_del_user = :u"
                   " where tcsk_kod = any(string_to_array(:kodok, ',')::int[])")));
    q->ParamByName(L("u"))->SetValue(TervixCommonTools::AktUserKod);
    q->ParamByName(L("kodok"))->SetValue(lista.join(u','));
    q->ExecSQL();
    tr.Commit();
}

void TTaskaszamlaForm::SzamlaInfolapClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    try {
        // Saved before the report is prepared, because the calculation is then read again from the
        // database.
        FForm->TaskaMentesEsEllenorzes();
        TervixQuery::ReopenByParam(Kalk, L("taska"), FForm->Taska->FieldByName(L("szam"))->AsInteger(), true);
        SzamlaMegnyitas();
        TrSzamlaKiseroReport r;
        r.Init(FForm->Taska, Kalk, FForm->Szamla);
        kxquickreptools::PreviewReportModal(r.Report);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const QString uzenet = Ford(L("Számla info lap megtekintési/nyomtatási hiba: ")) + e.Message();
        TervixNaplo::NaplozHiba(uzenet);
        frmTervixMsgDialog::TervixShowMessage(uzenet);
    }
}

void TTaskaszamlaForm::TobbletClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    SzamlaMegnyitas();
    // The surplus window is created once, owned by this form, and bound again on each click,
    // because the job bag may have changed since.
    if (!FTobblet)
        FTobblet = CreateForm<TTaskaTobbletForm>(this);
    FTobblet->Bind(FForm->Taska, FForm->Munka, FForm->Szamla, FForm->Todo);
    const int elotte = FForm->Szamla->RecordCount();
    FTobblet->btnSzamlazandoClick();
    // A higher record count is the sign that the surplus window added an item; without one there
    // is nothing to log.
    if (FForm->Szamla->RecordCount() > elotte)
        SorNaplo();
}

// Copies the waiting items of another job bag of the same partner to this one. The source is read
// with a query of its own, so the position in Szamla doesn't matter.
void TTaskaszamlaForm::MasikTaskabolClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    int kod = 0;
    if (!Taskakereses::TaskaValasztas(kod, FForm->Taska->FieldByName(L("partner"))->AsInteger(), false) || kod <= 0)
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from szamla where taska = :t order by kod")));
    q->ParamByName(L("t"))->SetValue(kod);
    q->Open();
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Az előző táskához nem volt számlázandó tétel!")));
        return;
    }
    SzamlaMegnyitas();
    TDataSet* s = FForm->Szamla;
    const int szam = FForm->Taska->FieldByName(L("szam"))->AsInteger();
    const QString user = GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(TervixCommonTools::AktUserKod) : QString();
    for (; !q->Eof(); q->Next()) {
        s->Append();
        for (int i = 0; i < q->FieldCount(); ++i) {
            TField* f = q->Fields()[i];
            TField* c = s->FindField(f->FieldName());
            // Fields are matched by name, and calculated or lookup fields of the target are passed
            // over. The key kod is skipped, since copying it would clash with the original line.
            if (c && f->FieldName().compare(L("kod"), Qt::CaseInsensitive) != 0 && c->FieldKind() == fkData)
                c->SetValue(f->AsVariant());
        }
        // Written after the copy loop, which has just put the other job bag's number and the
        // earlier recorder's name into these fields.
        Ir(s, "taska", szam);
        Ir(s, "rogzitette", user);
        s->Post();
        SorNaplo();
    }
}

// Logs the current item, so it has to be called straight after Post, while the cursor is still on
// the line concerned.
void TTaskaszamlaForm::SorNaplo()
{
    if (!FForm || !VanSor(FForm->Szamla))
        return;
    TervixDataSetHistoryLog::LogRecordHistory(L("szamla"), L("kod"), FForm->Szamla->FieldByName(L("kod"))->AsInteger(),
                                              TervixCommonTools::AktUserKod, false,
                                              FForm->Taska->FieldByName(L("szam"))->AsInteger());
}

void TTaskaszamlaForm::ModositasokClick()
{
    if (!FForm || !VanSor(FForm->Szamla))
        return;
    TervixDataSetHistoryLog::ShowRecordHistory(L("szamla"), FForm->Szamla->FieldByName(L("kod"))->AsInteger(),
                                               FForm->Szamla);
}

// Replaces the packaging lines by the materials of the calculation. A part with a face layer is
// split in two: with 150 g in total and 70 g of face, the carrier counts 80 g at the full sheet,
// and the face 70 g at the shape's share. A part without a shape counts at 100 percent.
void TTaskaszamlaForm::CSKFeltoltesClick()
{
    if (!FForm || !VanSor(FForm->Taska) || !VanSor(Kalk))
        return;
    // The question is asked only when there are lines to lose; an empty list is filled at once.
    if (VanSor(TaskaCSK) && !frmTervixMsgDialog::TervixQuestion(Ford(L("Valóban felülírja a listát a kalkuláció adataival?"))))
        return;
    // Every part of the calculation by its materials: grams per square metre,
    // the shape's share of the sheet, the CSK code and the sheet size in mm.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        L("select 'Termék' as nev, t.papirsuly as suly, coalesce(a.arany, 100) as arany, t.tag_csk as csk, t.meretx,"
          " t.merety from tag t left join alak a on a.kod = t.alakkod where t.munka = :kod and coalesce(t.tag_face, 0) = 0"
          " union select 'Hordozó', t.papirsuly - t.tag_face, 100, t.tag_csk, t.meretx, t.merety from tag t"
          " where t.munka = :kod and coalesce(t.tag_face, 0) <> 0"
          " union select 'Face', t.tag_face, coalesce(a.arany, 100), t.tag_facecsk, t.meretx, t.merety from tag t"
          " left join alak a on a.kod = t.alakkod where t.munka = :kod and coalesce(t.tag_face, 0) <> 0"
          " union select 'Lamináló anyag', t.papirsuly2, coalesce(a.arany, 100), t.tag_csk2, t.meretx, t.merety"
          " from tag t left join alak a on a.kod = t.alakkod where t.munka = :kod and t.laminalas"
          " union select 'Társított anyag', sum(k.papirsuly), coalesce(a.arany, 100), k.flxkas_csk, t.meretx, t.merety"
          " from tag t join flxkasiranyag k on k.tag = t.kod left join alak a on a.kod = t.alakkod"
          " where t.munka = :kod group by t.kod, a.arany, k.flxkas_csk, t.meretx, t.merety"
          " order by 1, 4")));
    q->ParamByName(L("kod"))->SetValue(Kalk->FieldByName(L("kod"))->AsInteger());
    q->Open();
    // Checked before anything is switched off, so a calculation without materials leaves the old
    // lines in place.
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford(L("Nincs anyag!")));
        return;
    }
    const int szam = FForm->Taska->FieldByName(L("szam"))->AsInteger();
    // The old lines go and the new ones come in one transaction; the list
    // shows what the database holds on every way out.
    TRestoreGuard ujranyitas([this, szam] { TervixQuery::ReopenByParam(TaskaCSK, L("szam"), szam, true); });
    // The transaction stands after the reload guard for the same reason as in OsszevonClick: it
    // has to end before the list is read again.
    TPgTransaction tr(DefaultPgConnection());
    std::unique_ptr<TTervixQuery> torles(CreateTervixQuery(
        nullptr, L("update taskacsk set tcsk_x_aktiv = false, tcsk_x_del_date = now(), tcsk_x_del_user = :u"
                   " where tcsk_taska = :t and tcsk_x_aktiv")));
    torles->ParamByName(L("u"))->SetValue(TervixCommonTools::AktUserKod);
    torles->ParamByName(L("t"))->SetValue(szam);
    torles->ExecSQL();
    // Read again inside the transaction, so the old lines are gone from the data set before the
    // new ones are appended.
    TervixQuery::ReopenByParam(TaskaCSK, L("szam"), szam, true);
    for (; !q->Eof(); q->Next()) {
        TaskaCSK->Append();
        Ir(TaskaCSK, "tcsk_x_ins_user", TervixCommonTools::AktUserKod);
        Ir(TaskaCSK, "tcsk_taska", szam);
        Ir(TaskaCSK, "tcsk_nev", q->FieldByName(L("nev"))->AsString());
        Ir(TaskaCSK, "tcsk_anyag", q->FieldByName(L("csk"))->AsString());
        // Grams per square metre times the share times the area in square metres, scaled for two
        // decimals. 80 g at 100 percent on 200 x 100 mm gives 80 * 0.2 * 0.1 = 1.6 g.
        Ir(TaskaCSK, "tcsk_gramm", R(Sz(q.get(), "suly") * Sz(q.get(), "arany") / 100 * Sz(q.get(), "meretx") / 1000 *
                                         Sz(q.get(), "merety") / 1000 * 100,
                                     0) / 100);
        TaskaCSK->Post();
    }
    tr.Commit();
}

void TTaskaszamlaForm::NyilatkozatKapcsolasClick()
{
    if (!FForm || !VanSor(FForm->Taska) || !VanSor(TaskaCSK))
        return;
    // Carries the present declaration into the chooser and the selected one out of it.
    int kod = TaskaCSK->FieldByName(L("tcsk_tdnyilatkozatkod"))->AsInteger();
    const TDateTime szallitas = FForm->Taska->FieldByName(L("szallitas"))->AsDateTime();
    if (!TDNyilatkozatok::TDNyilatkozatValasztas(kod, FForm->Taska->FieldByName(L("partner"))->AsInteger(),
                                                 TaskaCSK->FieldByName(L("tcsk_jelleg"))->AsString(),
                                                 TaskaCSK->FieldByName(L("tcsk_penzugy"))->AsString(),
                                                 TaskaCSK->FieldByName(L("tcsk_anyag"))->AsString(),
                                                 DateTimeToQDate(szallitas)))
        return;
    const int sor = TaskaCSK->FieldByName(L("tcsk_kod"))->AsInteger();
    Szerkeszt(TaskaCSK);
    Ir(TaskaCSK, "tcsk_tdnyilatkozatkod", kod);
    TaskaCSK->Post();
    // The declaration's columns come from the join, so the line has to be read again before its
    // status can be worked out from the new link. The key saved above brings the cursor back to
    // the same line.
    TervixQuery::ReopenByParam(TaskaCSK, L("szam"), FSzam, true);
    TaskaCSK->Locate(L("tcsk_kod"), sor);
}

// Makes a new invoice from this job bag under the job bag's own company and opens it in the
// invoice editor. The company switch lasts for the whole block, including the time the editor is
// open.
void TTaskaszamlaForm::UjProformaClick()
{
    if (!FForm || !VanSor(FForm->Taska))
        return;
    TDataSet* t = FForm->Taska;
    const int regi = SzData::AktivCeg();
    const int ceg = t->FieldByName(L("ceg"))->AsInteger();
    {
        // The active company comes back on every way out.
        TRestoreGuard visszaallitas([regi] {
            if (SzData::AktivCeg() != regi)
                SzData::SetAktivCeg(regi);
        });
        // Switched before the invoice is created, so that the creation already runs under the job
        // bag's company.
        SzData::SetAktivCeg(ceg);
        TDataSet *fej = nullptr, *tetelek = nullptr;
        const int partner = t->FieldByName(L("partner"))->AsInteger();
        if (!UjSzamla::UjSzamlaLetrehozas(true, fej, tetelek, partner))
            return;
        TUjSzamlaForm* szerkeszto = UjSzamla::UjSzamlaFormPeldany();
        szerkeszto->PrepareSzamfo(fej, 3, partner);
        Szerkeszt(fej);
        Ir(fej, "cegkod", ceg);
        // The waiting items must be open here, since TaskaSzamlara takes them along with the job
        // bag.
        SzamlaMegnyitas();
        // A quantity not given or a currency change declined: no invoice.
        if (!SzTaska::TaskaSzamlara(fej, tetelek, t, -1, FForm->Szamla))
            return;
        // The job bag is saved before the editor takes over.
        FForm->TaskaMentesEsEllenorzes();
        szerkeszto->ShowModal();
    }
    // A job bag left in browse state after the save goes back into editing, so the user can carry
    // on in its window.
    if (VanSor(t) && t->State() == dsBrowse)
        t->Edit();
}
