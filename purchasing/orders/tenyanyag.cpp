/*
 * Shows the stock voucher lines booked to one job bag together with the net use per article, and
 * takes a partly used reel back into stock. Betoltes builds one query whose field names stay the
 * same with and without the package breakdown, then sums its rows into Osszesito. The buttons work
 * on the current row of SQL, so its cursor decides which article or voucher line they use. For a
 * return, miVisszavetelezesClick finds the package, Visszavetelezes collects the user's answers,
 * and Tekercs_Visszavetel writes the result in one transaction before the form reloads.
 */
#include "purchasing/orders/tenyanyag.h"

#include "purchasing/orders/egyszerucikkcsomaglista.h"
#include "purchasing/orders/jovo.h"
#include "purchasing/orders/tekercshozzarendelesigenyleshez.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/items/register/hist.h"
#include "stock/packages/cikkcsomagtortenet.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/tervixsqlfuttato.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::R4;

void Naploz(const QString& s) { TervixNaplo::Naploz(s); }

using TervixRovid::Nyit;

// The roll-label columns (hidden until the user shows them).
struct TTekercsOszlop {
    // Mezo is the field name in the query result, Felirat the column caption.
    const char *Mezo, *Felirat;
};
// etaskaszam, mgep_nev and ktghely_nev are aliases that Betoltes selects under the same
// IsTekercsesNyomda test that adds these columns, so a renamed alias must be changed in both
// places.
constexpr TTekercsOszlop cTekercsOszlopok[] = {{"etaskaszam", "Eredeti táskaszám"},
                                                {"mod_usernev", "Felh. / Dolg. név"},
                                                {"mgep_nev", "Gép név"},
                                                {"ktghely_nev", "Ktghely név"}};

}  // namespace

namespace TenyAnyag {

// Takes the newest terhel_csomag row by its kod, in state 1 or 2: with rows 10 and 14 the charge
// of row 14 is returned. The inner joins drop a row whose charge or job bag is not found, so the
// sub-query can give no value. Leave aAlias empty when the text is used inside a comparison, as
// Visszavetelezes does; an alias fits a select list.
QString Utolso_Terheles_SQL(const QString& aAlias, int aCsomag_Kod)
{
    QString s = L("(select terhel.kod from terhel_csomag tcs join terhel on terhel.kod = tcs.terhel_kod"
                  " join taska on taska.szam = terhel.taska where tcs.csomag_kod = ")
                + QString::number(aCsomag_Kod) + L(" and tcs.allapot in (1, 2) order by tcs.kod desc limit 1)");
    if (!aAlias.isEmpty())
        s += L(" as ") + aAlias;
    return s;
}

// Asks nothing and expects aAdat to be complete. The order matters: open charges are detached
// first, then the quantity is read, the difference is put on a voucher, the charge is corrected
// and the reel's state is set last. What has to follow a successful commit stands after the try
// block.
TVisszavetelEredmeny Tekercs_Visszavetel(const TVisszavetel& aAdat)
{
    const int csomag = aAdat.Csomag;
    TVisszavetelEredmeny e;
    // allapot and g are declared outside the try block because they are used again after the
    // commit, when the transaction object is already gone.
    TTerheles_AllapotValtozas_Rekord allapot;
    std::unique_ptr<TTervixBizonylatGenerator> g;
    try {
        TPgTransaction tr(GlobalPgConnection.data());
        Naploz(L("Aktív terhelések keresése."));
        // State 1 marks the open rows. Finding none is not an error: the loop is skipped and the
        // return goes on.
        auto nyitott = Nyit(L("select kod from terhel_csomag where csomag_kod = :cs and allapot = 1 order by kod"),
                            {L("cs")}, {csomag});
        if (nyitott->IsEmpty())
            Naploz(L("Nincs aktív terhelés."));
        for (; !nyitott->Eof(); nyitott->Next()) {
            const int sor = nyitott->Fields()[0]->AsInteger();
            Naploz(L("Terhelés tétel kód: ") + QString::number(sor));
            try {
                TervixBizonylatGenerator::Csomag_Levalasztasa_Terhelesrol(csomag, sor);
            } catch (const std::exception& x) {
                // Leaving the loop at the first failed row abandons the whole return, so a reel is
                // not left detached from some of its charges and attached to others.
                throw Exception(L("A terhelés leválasztása nem sikerült!\r") + ExceptionMessage(x));
            }
        }
        TervixBizonylatGenerator::Csomagok_Zarolasa({csomag});
        TTervixCikkCsomagData cs;
        // The quantity is loaded after the detaching and the Csomagok_Zarolasa call, so the
        // difference is measured against the figure valid at this point, not the one the user saw
        // in the weight question.
        cs.Megnyitas_Koddal2(csomag, true);
        const double aktualis = cs.daMennyiseg();
        // Negative means that more was used than booked, positive that more is left. With 200
        // booked, an entered 170 gives -30 and an entered 250 gives 50.
        e.Elteres = R4(aAdat.Suly - aktualis);
        Naploz(L("Aktuális mennyiség: ") + FloatToStr(aktualis));
        Naploz(L("Eltérés: ") + FloatToStr(e.Elteres));

        // The charge's issued quantity follows what the reel really gave:
        // more for an extra use, less for a return.
        const auto terhelKorrekcio = [&] {
            // Without a known charge there is nothing to correct; the voucher and the reel's state
            // are still handled.
            if (aAdat.Terhel <= 0)
                return;
            Naploz(L("Előző terhelés keresése: ") + QString::number(aAdat.Terhel));
            // The row lock holds until the transaction ends, so another session cannot change dbok
            // between this read and the update below.
            auto t = Nyit(L("select dbok from terhel where kod = :kod for update"), {L("kod")}, {aAdat.Terhel});
            if (t->IsEmpty())
                return;
            Naploz(L("Van ilyen."));
            Naploz(L("DB Ok: ") + FloatToStr(t->Fields()[0]->AsFloat()));
            // Subtracting the signed difference serves both directions: with dbok 500, a
            // difference of -30 gives 530 and 50 gives 450. A missing dbok counts as 0, and
            // greatest keeps the result from going below 0, so 20 with a difference of 50 ends at
            // 0.
            const double uj = GlobalPgConnection->QueryValue(
                                                    L("update terhel set dbok = greatest(0, round((coalesce(dbok, 0) - $1)"
                                                      "::numeric, 4)) where kod = $2 returning dbok"),
                                                    {e.Elteres, aAdat.Terhel})
                                  .toDouble();
            Naploz(L("Új DB Ok: ") + FloatToStr(uj));
            Naploz(L("Átírás."));
            // Runs after dbok is written, so that the charge's state is examined with the new
            // quantity. The outcome is kept in allapot and logged after the commit.
            TervixBizonylatGenerator::Terheles_Allapotvaltozas_Vizsgalat(aAdat.Terhel, allapot);
            TervixBizonylatGenerator::Terheles_Papir_Allapot_Modositas(aAdat.Terhel);
            Naploz(L(" - kész."));
        };

        // When the entered weight equals the booked one no voucher is made: g stays null and
        // BizonylatSzam empty. The charge and state steps below run all the same.
        if (e.Elteres != 0) {
            const bool tobblet = e.Elteres < 0;
            // The sign picks the movement: a negative difference is booked as further consumption,
            // a positive one with the movement set up for reel returns.
            const int mozgas = tobblet ? TervixCommonTools::KAdmParam.felhasznal
                                       : TervixCommonTools::KAdmParam.Csomag_Visszavetelezes_Mozgas_Tekercshez;
            g = std::make_unique<TTervixBizonylatGenerator>();
            g->Uj_Bizonylat_Keszitese(mozgas);
            g->Extra_Parametereket_Ne_Ellenorizze = true;
            g->Datum_Mezo()->SetAsDateTime(Now());
            if (aAdat.Ktghely > 0)
                g->KtgHely_Mezo()->SetAsInteger(aAdat.Ktghely);
            if (aAdat.Taska > 0) {
                // The bag is recorded on the voucher even if the query below finds no row for it;
                // then just the partner and the remark are left out.
                g->Taska_Kod_Mezo()->SetAsInteger(aAdat.Taska);
                auto taska = Nyit(L("select taska.taskaszam, taska.partner, partner.company, taska.cim from taska"
                                    " left join partner on partner.code = taska.partner where taska.szam = :szam"),
                                  {L("szam")}, {aAdat.Taska});
                if (!taska->IsEmpty()) {
                    TTervixMozgasData md;
                    md.Megnyitas_Koddal2(mozgas, true);
                    // The partner is filled in when the movement's own partner flag is set and the
                    // bag has one, so a movement without that flag gets a voucher with no partner.
                    if (md.FieldByName(L("partner"))->AsBoolean() && !F(taska.get(), "partner")->IsNull())
                        g->Partner_Kod_Mezo()->SetAsInteger(F(taska.get(), "partner")->AsInteger());
                    g->Megjegyzes_Mezo()->SetAsString(F(taska.get(), "taskaszam")->AsString() + L(" ")
                                                      + F(taska.get(), "company")->AsString() + L(" ")
                                                      + F(taska.get(), "cim")->AsString());
                }
            }
            TTervixCCSIRekord ccsi;
            TervixCikkData::CCSI_Rekord_Kitoltese(cs.daCikk_Kod(), true, true, ccsi);
            // A parameter decides the unit price: the article's last purchase price or the price
            // held on the package itself.
            const double ertek = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol ? ccsi.Utolso_Beszerzesi_Ar
                                                                                             : cs.daEgysegAr();
            QString kod = QString::number(csomag);
            // The quantity is passed without its sign because the movement chosen above already
            // carries the direction: -30 becomes 30 on a consumption voucher.
            g->Csomag_Hozzaadasa(cs.daCikk_Kod(), std::fabs(e.Elteres), ertek, cs.daMegbontott(),
                                 cs.daMRRaktar_Kod() > 0 ? QString::number(cs.daMRRaktar_Kod()) : QString(),
                                 cs.daHelyKod(), cs.daCSK_Kod(), cs.daKulso_Azo(), kod, L("Visszavét"));
            // The voucher is saved within the same transaction as the charge and the reel, and its
            // number is read after saving.
            g->Bizonylat_Mentese(tr);
            e.BizonylatSzam = g->Elkeszult_Bizonylat_Szam();
        }
        // Called outside the difference test, so the charge's state is examined even when the
        // weight did not change.
        terhelKorrekcio();
        // A return with no job bag is allowed once the user has agreed to it in Visszavetelezes;
        // this message is then sent with the package and the entered weight.
        if (aAdat.Taska <= 0) {
            Naploz(L("Nem volt táska kód, auto üzenet küldés."));
            TervixBizonylatGenerator::Visszavet_Taska_Nelkul_Auto_Uzenet(csomag, aAdat.Suly);
        }

        // The reel's state in the same transaction: a return never stands
        // half made.
        cs.Megnyitas_Koddal2(csomag, true);
        cs.Csak_Aktiv_Lehet();
        // A reel assigned to a job bag keeps that state. This is reported through TaskahozRendelt
        // and not raised, so the voucher and the charge correction still get committed.
        if (cs.daAllapot() == TervixCikkData::Csomag_Allapot_Taskahoz_Rendelve) {
            e.TaskahozRendelt = true;
        } else {
            Naploz(L("A csomag állapota legyen aktív."));
            try {
                // The call with true is repeated after the state change and in the handler below,
                // so neither outcome leaves the operator set to this package for its next user.
                TTervixCsomagOperator* op = TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                op->SetCsomagKod(csomag);
                // GepMelle decides the new state: active for a reel kept beside the press, waiting
                // for inspection otherwise.
                op->Csomag_Allapot_Allitas(aAdat.GepMelle ? TervixCikkData::Csomag_Allapot_Aktiv
                                                          : TervixCikkData::Csomag_Allapot_Ellenorzesre_Var);
                TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
            } catch (const std::exception& x) {
                TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
                throw Exception(L("A csomag állapot módosítása nem sikerült. ") + ExceptionMessage(x));
            }
        }
        Naploz(L("Tranzakció lezárás."));
        tr.Commit();
        Naploz(L(" - kész."));
    } catch (const std::exception& x) {
        // By now tr has been destroyed, since it lives inside the try block. The error is logged
        // and passed on as Exception, the type that Visszavetelezes catches to show the message.
        TervixBizonylatGenerator::Kozos_Csomag_Operator(true);
        TervixNaplo::NaplozHiba(L("Visszavételezési hiba: ") + ExceptionMessage(x));
        Naploz(L("Tr. visszaforgatás: ") + ExceptionMessage(x));
        throw Exception(L("Visszavételezési hiba: ") + ExceptionMessage(x));
    }
    // Runs after the commit, so a state change that was rolled back is not logged as if it had
    // happened.
    if (allapot.Valtozas_Tortent)
        TervixCommonTools::TerhelesAllapotNaplo(allapot.Terheles_Kod, allapot.Uj_Allapot);
    // The voucher's follow-up steps also wait for the commit. An exception from here on does not
    // pass through the handler above, and the return itself stays in the database.
    if (g)
        g->Bizonylat_Elkeszulte_Utani_Muveletek(true);
    return e;
}

// The job bag number must be set before Betoltes, which binds it to the query. Loading comes
// before ShowModal, so the form opens already filled. The query is closed once the dialog ends,
// and the smart pointer then disposes of the form.
void Tenyanyag_Megnyitas(int aTaska_Kod)
{
    std::unique_ptr<TTenyanyagForm, TFormDeleter> f(CreateForm<TTenyanyagForm>(nullptr));
    f->FTaska_Kod = aTaska_Kod;
    f->Betoltes();
    f->ShowModal();
    f->SQL->Close();
}

}  // namespace TenyAnyag

// The data sets and sources are created first because the grid views are bound to them, and
// setupUi must run before anything that uses the form's controls. No data is loaded here, since
// FTaska_Kod is not known yet.
TTenyanyagForm::TTenyanyagForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SQL = CreateTervixQuery(this, QString());
    Osszesito = new TClientDataSet(this);
    Osszesito->setObjectName(L("Osszesito"));
    dsSQL = new TDataSource(this);
    dsSQL->setObjectName(L("dsSQL"));
    dsSQL->SetDataSet(SQL);
    dsOsszesito = new TDataSource(this);
    dsOsszesito->setObjectName(L("dsOsszesito"));
    dsOsszesito->SetDataSet(Osszesito);

    setupUi(this);

    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    TGridColumns r;
    for (auto [m, f] : {std::pair{"datum", "Dátum"}, {"szam", "Biz.szám"}, {"mozgasnev", "Mozgás"},
                        {"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"x", "X"}, {"y", "Y"}, {"suly", "Súly"},
                        {"szalirany", "Sz.i."}, {"mennyiseg", "Mennyiség"}, {"ertek", "Egységár"},
                        {"usernev", "Rögzítette"}, {"megjegyzes", "Megjegyzés"}})
        r.push_back({L(m), L(f), {}, 0, true, true});
    // The false in the fifth place makes this column start hidden, as with the roll-label columns
    // and the signed quantity below.
    r.push_back({L("letrehozva"), L("Létrehozva"), {}, 0, false, true});
    for (auto [m, f] : {std::pair{"csomag_azonosito", "Cs. azo"}, {"kulso_azo", "Cs. külső azo"},
                        {"csomag_mennyiseg", "Cs. mennyiség"}, {"csom_menny_elojellel", "Csomag menny. előjellel"}})
        r.push_back({L(m), L(f), {}, 0, true, true});
    if (tekercses)
        for (const TTekercsOszlop& o : cTekercsOszlopok)
            r.push_back({L(o.Mezo), L(o.Felirat), {}, 0, false, true});
    // Kept hidden at first, but Betoltes selects it in both variants and sums it when there is no
    // breakdown.
    r.push_back({L("menny_elojellel"), L("Mennyiség előjellel"), {}, 0, false, true});
    // the program's formats: quantities, the unit price as the article list shows it, the time without seconds
    for (TGridColumn& c : r) {
        if (c.FieldName == L("datum"))
            c.DisplayFormat = L("yyyy.mm.dd. hh:nn");
        else if (c.FieldName == L("ertek"))
            c.DisplayFormat = L(",0.00##;-,0.00##");
        else if (c.FieldName == L("mennyiseg") || c.FieldName == L("csomag_mennyiseg")
                 || c.FieldName == L("csom_menny_elojellel") || c.FieldName == L("menny_elojellel"))
            c.DisplayFormat = L(",0.####");
    }
    tvReszletek = CreateGridView(gridReszletek, L("tvReszletek"), dsSQL, r, {.GroupByBox = true, .ColumnPrefix = L("col_")});

    // The summary shows article fields and the total. Osszesito also holds voucher fields, but
    // those come from the first line found for the article and would mislead here.
    TGridColumns o;
    for (auto [m, f] : {std::pair{"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"x", "X"}, {"y", "Y"},
                        {"suly", "Súly"}, {"szalirany", "Sz.i."}, {"c_menny", "Felhasznált mennyiség"}})
        o.push_back({L(m), L(f), {}, 0, true, true});
    o.back().DisplayFormat = L(",0.####");
    tvOsszesites = CreateGridView(gridOsszesites, L("tvOsszesites"), dsOsszesito, o, {.ColumnPrefix = L("colo_")});

    // Hiding cbAlabontas does more than tidy the form: Alabontas() then returns false, so the
    // package tables are left out of the query.
    const bool csomagos = TervixCommonTools::IsAlabontasosKeszlet();
    btnCsomagLista->setVisible(csomagos);
    btnCsomagLista->setToolTip(L("Egyszerűsített csomaglista"));
    cbAlabontas->setVisible(csomagos);
    btnFestek->setVisible(TNyomdaProfil::Aktualis().Csalad431());
    pmEgyeb = new QMenu(this);
    miFrissites = pmEgyeb->addAction(L("Frissítés"));
    miVisszavetelezes = pmEgyeb->addAction(L("Visszavételezés"));
    miCsomagTortenet = pmEgyeb->addAction(L("Csomag történet"));
    miMegsem = pmEgyeb->addAction(L("Mégsem"));
    btnEgyeb->setMenu(pmEgyeb);
    btnEgyeb->setVisible(tekercses);

    FElemzoGrid->SetGridNev(L("TENYANYAGFORM_GRID"));
    bool elemzo = false;
    // The lambda owns a copy of elemzo, which is why it is mutable. The first activation sets the
    // copy and initialises the frame; later activations return at once, so the frame is not set up
    // again when the user comes back to the window.
    OnActivate = [this, elemzo](QObject*) mutable {
        if (elemzo)
            return;
        elemzo = true;
        FElemzoGrid->InitFrame(gridReszletek, this, true);
        FElemzoGrid->setFixedHeight(36);
    };

    connect(btnFrissites, &QPushButton::clicked, this, [this] { Betoltes(); });
    connect(cbAlabontas, &QCheckBox::clicked, this, [this] { Betoltes(); });
    connect(btnVagolap, &QPushButton::clicked, this, [this] { btnVagolapClick(); });
    connect(btnBizonylatok, &QPushButton::clicked, this, [this] { btnBizonylatokClick(); });
    connect(btnTervezett, &QPushButton::clicked, this, [this] { btnTervezettClick(); });
    connect(btnFestek, &QPushButton::clicked, this, [this] { btnFestekClick(); });
    connect(btnCsomagLista, &QPushButton::clicked, this, [this] { btnCsomagListaClick(); });
    connect(miFrissites, &QAction::triggered, this, [this] { Betoltes(); });
    connect(miVisszavetelezes, &QAction::triggered, this, [this] { miVisszavetelezesClick(); });
    connect(miCsomagTortenet, &QAction::triggered, this, [this] { miCsomagTortenetClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TTenyanyagForm::~TTenyanyagForm() = default;

// isVisibleTo asks whether the box would show if the form were shown. Plain isVisible would be
// false during the first Betoltes, which runs before ShowModal.
bool TTenyanyagForm::Alabontas() const { return cbAlabontas->isVisibleTo(this) && cbAlabontas->isChecked(); }

// Can be called again at any time: from the refresh commands, the breakdown box and after a
// return. It ends with the first row current, so the user's earlier position in the list is not
// kept.
void TTenyanyagForm::Betoltes()
{
    Tabok->setCurrentIndex(0);
    const bool alabontas = Alabontas();
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    // bizfo, bizal and cikk each have a kod column, so a plain "kod" would be ambiguous in the
    // result. bizal_id and cikk_kod name the two keys clearly, and the handlers rely on them.
    QString s = L("select bizal.id as bizal_id, cikk.kod as cikk_kod, bizfo.*, bizal.*, cikk.*,"
                  " mozgas.keszletmod * bizal.mennyiseg as menny_elojellel, mozgas.nev as mozgasnev,"
                  " felhasznalo.nev as usernev");
    if (tekercses)
        s += L(", etaska.taskaszam as etaskaszam, mgep.nev as mgep_nev, ktghely.nev as ktghely_nev");
    // With the breakdown a voucher line appears once for each of its packages. The other branch
    // returns typed nulls under the same names, so the grid columns and the handlers find their
    // fields in both cases.
    if (alabontas)
        s += L(", cikk_csomag.kod as csomag_kod, cikk_csomag.kulso_azo, cikk_csomag.csomag_azonosito,"
               " bizal_csomag.mennyiseg as csomag_mennyiseg,"
               " bizal_csomag.mennyiseg * mozgas.keszletmod as csom_menny_elojellel");
    else
        s += L(", cast(null as integer) as csomag_kod, cast(null as varchar(50)) as kulso_azo,"
               " cast(null as varchar(50)) as csomag_azonosito, cast(null as double precision) as csomag_mennyiseg,"
               " cast(null as double precision) as csom_menny_elojellel");
    // A line needs its voucher, movement and article to appear, while a missing user record leaves
    // just the name empty.
    s += L(" from bizfo join bizal on bizal.kod = bizfo.kod join mozgas on mozgas.kod = bizfo.mozgas"
           " left join felhasznalo on felhasznalo.kod = bizfo.userkod join cikk on cikk.kod = bizal.cikk");
    if (tekercses)
        s += L(" left join taska etaska on etaska.szam = bizfo.eredeti_taska_kod"
               " left join mgep on mgep.kod = bizfo.mgep_kod left join ktghely on ktghely.kod = bizfo.ktghely");
    // Left joins keep voucher lines that have no package; their package fields are null, which
    // miCsomagTortenetClick tests for.
    if (alabontas)
        s += L(" left join bizal_csomag on bizal_csomag.bizal_id = bizal.id"
               " left join cikk_csomag on cikk_csomag.kod = bizal_csomag.csomag_kod");
    s += L(" where bizfo.taska = :szam order by bizfo.datum, bizal.cikk");
    // The extra sort key gives the packages of a line a fixed order. It can be added only here, as
    // bizal_csomag is not joined otherwise.
    if (alabontas)
        s += L(", bizal_csomag.kod");
    SQL->Close();
    SQL->SetSQLText(s);
    // The parameter is set after the text, because the text is what defines it.
    SQL->ParamByName(L("szam"))->SetAsInteger(FTaska_Kod);
    for (const char* m : {"csomag_azonosito", "kulso_azo", "csomag_mennyiseg", "csom_menny_elojellel"})
        if (TcxGridDBColumn* c = tvReszletek->GetColumnByFieldName(L(m)))
            c->SetVisible(alabontas);
    SQL->Open();

    // Issues minus returns per article.
    Osszesito->Close();
    Osszesito->FieldDefs().Clear();
    // The summary copies the fields of the open query and adds c_menny, so SQL has to be opened
    // first. The old structure is dropped because a switch of the breakdown or a refresh comes
    // through here again.
    Osszesito->CopyStructure(SQL);
    Osszesito->FieldDefs().Add(L("c_menny"), ftFloat);
    Osszesito->CreateDataSet();
    // The signed field must match the row level. A line of 100 split into packages of 60 and 40
    // gives two rows; adding the line quantity twice would show 200, while the package quantities
    // give 100.
    const char* elojel = alabontas ? "csom_menny_elojellel" : "menny_elojellel";
    for (SQL->First(); !SQL->Eof(); SQL->Next()) {
        // One summary row per article: a known article is edited, a new one is appended with the
        // fields of its first line and a total of 0.
        if (Osszesito->Locate(L("cikk_kod"), F(SQL, "cikk_kod")->AsInteger())) {
            Osszesito->Edit();
        } else {
            Osszesito->Append();
            for (TField* m : SQL->Fields())
                if (TField* c = Osszesito->FindField(m->FieldName()))
                    c->SetValue(m->AsVariant());
            F(Osszesito, "c_menny")->SetAsFloat(0);
        }
        // Issues carry a negative sign, so subtracting turns them into positive use: an issue of
        // -100 and a return of 20 give 0 + 100 - 20 = 80.
        F(Osszesito, "c_menny")->SetAsFloat(F(Osszesito, "c_menny")->AsFloat() - F(SQL, elojel)->AsFloat());
        Osszesito->Post();
    }
    Osszesito->First();
    SQL->First();
}

// Returns 0 when the query is closed or empty; the callers take that as "nothing selected" and do
// nothing.
int TTenyanyagForm::AktualisCikk() const
{
    return SQL->Active() && !SQL->IsEmpty() ? F(SQL, "cikk_kod")->AsInteger() : 0;
}

void TTenyanyagForm::btnVagolapClick()
{
    if (SQL->Active() && !SQL->IsEmpty())
        QGuiApplication::clipboard()->setText(F(SQL, "cikkszam")->AsString());
}

void TTenyanyagForm::btnBizonylatokClick()
{
    if (const int cikk = AktualisCikk(); cikk > 0)
        Hist::Cikk_Tortenet_Megnyitas(cikk, F(SQL, "bizal_id")->AsInteger());
}

void TTenyanyagForm::btnTervezettClick()
{
    if (const int cikk = AktualisCikk(); cikk > 0)
        Jovo::Cikk_Jovo_Megmutatas(cikk, FTaska_Kod);
}

// The ink table refers to the bag by its taskaszam, whereas the form holds the internal number, so
// the sub-select translates one into the other.
void TTenyanyagForm::btnFestekClick()
{
    auto q = std::make_unique<TTervixSQLFuttato>();
    q->SetSQLText(L("select dolgozo.nev as dolgozonev, mgep.nev as gepnev, ff.munkalap_szam as munkalapszam,"
                    " ff.c_l, ff.m_l, ff.y_l, ff.k_l, ff.c_h, ff.m_h, ff.y_h, ff.k_h, ff.rogzitve"
                    " from festekfogyas ff left join dolgozo on dolgozo.kod = ff.dolgozo_kod"
                    " left join mgep on mgep.kod = ff.mgep_kod"
                    " where ff.taska = (select taskaszam from taska where szam = :szam) order by ff.rogzitve"));
    q->ParamByName(L("szam"))->SetAsInteger(FTaska_Kod);
    q->Cim = L("Lekérdezés");
    q->Dtolkell = false;
    q->Digkell = false;
    q->Infogomb1kell = false;
    // Each entry pairs a result field with its caption in the form "field=caption"; the field
    // names have to follow the aliases of the select above.
    q->SetMezoCimek({L("DolgozoNev=Dolgozó"), L("GepNev=Gép"), L("MunkalapSzam=Munkalap"), L("Rogzitve=Rögzítve"),
                     L("c_l=C(L)"), L("m_l=M(L)"), L("y_l=Y(L)"), L("k_l=K(L)"), L("c_h=C(H)"), L("m_h=M(H)"),
                     L("y_h=Y(H)"), L("k_h=K(H)")});
    q->Futtatas();
}

void TTenyanyagForm::btnCsomagListaClick()
{
    if (const int cikk = AktualisCikk(); cikk > 0)
        EgyszeruCikkCsomagLista::EgyszeruCikkCsomagLista_Megnyitas(cikk);
}

// Needs the breakdown, since without it csomag_kod is null in every row and no single package is
// selected.
void TTenyanyagForm::miCsomagTortenetClick()
{
    if (!Alabontas() || AktualisCikk() <= 0)
        return;
    TTervixCCSIRekord ccsi;
    TervixCikkData::CCSI_Rekord_Kitoltese(AktualisCikk(), true, true, ccsi);
    if (ccsi.Auto) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem sarzs anyag!"));
        return;
    }
    if (!F(SQL, "csomag_kod")->IsNull())
        CikkCsomagTortenet::CikkCsomag_Tortenet(1, F(SQL, "csomag_kod")->AsInteger());
}

// Finds out which reel the current line means and whether it may be returned, then hands over to
// Visszavetelezes. Refusals are thrown inside the try block so that they end in one error box and
// a false result.
bool TTenyanyagForm::miVisszavetelezesClick()
{
    const int cikk = AktualisCikk();
    if (cikk <= 0)
        return false;
    try {
        TTervixCCSIRekord ccsi;
        TervixCikkData::CCSI_Rekord_Kitoltese(cikk, true, true, ccsi);
        if (ccsi.Auto)
            throw Exception(L("Nem sarzs anyag!"));
        const int id = F(SQL, "bizal_id")->AsInteger();
        // The movement is read afresh by the line's id, so the decision rests on the stored
        // voucher and not on the rows loaded earlier.
        auto sor = Nyit(L("select bizal.kod, mozgas.kod as mozgas, mozgas.keszletmod from bizal"
                          " join bizfo on bizfo.kod = bizal.kod join mozgas on mozgas.kod = bizfo.mozgas"
                          " where bizal.id = :id"),
                        {L("id")}, {id});
        if (sor->IsEmpty())
            throw Exception(L("Nem található a bizonylat tétel (id: ") + QString::number(id) + L(")"));
        // Both conditions must hold: the movement reduces stock and is the configured consumption
        // movement. Another kind of issue is refused as well.
        if (F(sor.get(), "keszletmod")->AsInteger() != -1
            || F(sor.get(), "mozgas")->AsInteger() != TervixCommonTools::KAdmParam.felhasznal)
            throw Exception(L("Nem kiadás jellegű mozgás!"));
        int csomag = 0;
        // With the breakdown the row names the reel itself. Without it the line must contain
        // exactly one package: none is an error, and with two the user is sent to the breakdown
        // view to pick one.
        if (Alabontas()) {
            csomag = F(SQL, "csomag_kod")->AsInteger();
        } else {
            auto cs = Nyit(L("select csomag_kod from bizal_csomag where bizal_id = :id"), {L("id")}, {id});
            if (cs->IsEmpty())
                throw Exception(L("Nem találom a bizonylat tétel alábontást (id: ") + QString::number(id) + L(")!"));
            if (cs->RecordCount() > 1)
                throw Exception(L("Ezen a bizonylat tételen több csomag is található!\r\nAz alábontás nézetben tudja"
                                  " konkrétan kiválasztani, melyiket akarja használni!"));
            csomag = cs->Fields()[0]->AsInteger();
        }
        TTervixCikkCsomagData d;
        d.Megnyitas_Koddal(csomag, true);
        d.Csak_Letezzen();
        d.Csak_Aktiv_Lehet();
        // The kod passed here is bizal.kod, which joins to bizfo.kod. It identifies the voucher
        // head, not the line, whose key is id.
        return Visszavetelezes(csomag, F(sor.get(), "kod")->AsInteger());
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
}

// Gathers the bag, cost centre, charge, weight and destination before anything is written, so
// cancelling a question up to the Tekercs_Visszavetel call leaves the data unchanged. Returns true
// once the return has been made, whatever happens in the press assignment afterwards.
bool TTenyanyagForm::Visszavetelezes(int aCsomag, int aBizfo)
{
    TenyAnyag::TVisszavetel a;
    a.Csomag = aCsomag;
    Naploz(L("Csomag visszavét: ") + QString::number(aCsomag));
    Naploz(L("Előző bizonylat keresése."));
    auto fej =
        Nyit(L("select bizfo.kod, bizfo.taska, bizfo.ktghely from bizfo where bizfo.kod = :kod"), {L("kod")}, {aBizfo});
    if (!fej->IsEmpty()) {
        a.Taska = F(fej.get(), "taska")->AsInteger();
        a.Ktghely = F(fej.get(), "ktghely")->AsInteger();
    }
    Naploz(L("Bizonylat / táska / Ktghely kód: ") + QString::number(aBizfo) + L(" / ") + QString::number(a.Taska)
           + L(" / ") + QString::number(a.Ktghely));
    if (a.Taska > 0) {
        Naploz(L("Terhelés a bizonylat tételről."));
        // The voucher may hold several lines, so the package narrows the search; if more than one
        // line matches, the lowest id is taken.
        auto t = Nyit(L("select bizal.terhel_kod from bizal join bizal_csomag on bizal_csomag.bizal_id = bizal.id"
                        " where bizal.kod = :kod and bizal_csomag.csomag_kod = :cs order by bizal.id limit 1"),
                      {L("kod"), L("cs")}, {aBizfo, aCsomag});
        if (!t->IsEmpty())
            a.Terhel = t->Fields()[0]->AsInteger();
        Naploz(L("Terhel kód: ") + QString::number(a.Terhel));
    } else {
        Naploz(L("Nem volt táska, megkeressük a hozzárendelt terhelést."));
        // With no bag on the voucher, the reel's latest charge supplies it. Its code goes to the
        // log but not into a.Terhel, which stays 0, so Tekercs_Visszavetel leaves the quantity of
        // that charge alone.
        auto t =
            Nyit(L("select kod, taska from terhel where kod = ") + TenyAnyag::Utolso_Terheles_SQL(QString(), aCsomag),
                 {}, {});
        int h = 0;
        if (!t->IsEmpty()) {
            h = F(t.get(), "kod")->AsInteger();
            a.Taska = F(t.get(), "taska")->AsInteger();
        }
        Naploz(L("H. terhelés / Táska kód: ") + QString::number(h) + L(" / ") + QString::number(a.Taska));
    }
    // Reached with no bag from either source. The user may still go on, and the voucher is then
    // made without a bag.
    if (a.Taska <= 0
        && !frmTervixMsgDialog::TervixQuestion(L("Nem találtam hozzákapcsolt táskát sem előző bizonylaton, sem"
                                                 " terhelésen!\r\nA módosításhoz így nem fog táskaszám kapcsolódni."
                                                 " Mégis folytatja?")))
        return false;
    // Checked before the weight is known, so the setting is required even if the entry turns out
    // to be extra use, which is booked with another movement.
    if (TervixCommonTools::KAdmParam.Csomag_Visszavetelezes_Mozgas_Tekercshez <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Visszavét mozgásnem nincs kitöltve!"));
        return false;
    }
    TTervixCikkCsomagData cs;
    cs.Megnyitas_Koddal2(aCsomag, true);
    const int cikk = cs.daCikk_Kod();
    const double eredeti = cs.daEredeti_Mennyiseg();
    double suly = cs.daMennyiseg();
    // The box starts with the booked quantity and is given 0 and the original quantity as limits.
    // A reel of 500 originally and 320 now may be set to 350, which becomes a return of 30.
    if (!frmGetValue::GetFloatValue(L("Visszavételezés - mennyiség"), L("Kérem adja meg a tekercs aktuális súlyát:"),
                                    suly, false, 0.0, eredeti))
        return false;
    Naploz(L("Mennyiség / Eredeti: ") + FloatToStr(suly) + L(" / ") + FloatToStr(eredeti));
    if (suly > eredeti) {
        frmTervixMsgDialog::TervixErrorMessage(L("A mennyiség nem lehet több, mint az eredeti mennyiség!"));
        return false;
    }
    a.Suly = suly;
    int valasztas = 0;
    // The position in the list is the answer: 0 sends the reel to inspection, 1 keeps it beside
    // the press. Changing the order of the texts would swap the two outcomes.
    if (!frmGetValue::GetComboItemIndex(L("Teendő"), L("Válasszon az alábbiak közül:"), valasztas,
                                        {L("Visszavételezi \"Ellenőrzésre vár\" állapotba?"),
                                         L("Javítás miatt bekészíti a gép mellé?")},
                                        true)
        || valasztas < 0)
        return false;
    a.GepMelle = valasztas == 1;
    TenyAnyag::TVisszavetelEredmeny e;
    try {
        e = TenyAnyag::Tekercs_Visszavetel(a);
    } catch (const Exception& x) {
        frmTervixMsgDialog::TervixErrorMessage(x.Message());
        return false;
    }
    // For information: the return has been committed by now, and just the reel's state was left as
    // it was.
    if (e.TaskahozRendelt)
        frmTervixMsgDialog::TervixErrorMessage(L("A tekercs állapota \"Táskához rendelt\", nem módosítjuk!"));
    // Assigning the reel to a press is a separate step after the commit. If the check fails or no
    // press is chosen, the return still stands and the success message below appears.
    if (a.GepMelle) {
        int tekercs = aCsomag;
        QVariant gep;
        if (TekercsHozzaRendelesIgenyleshez::Tekercs_Ellenorzes(tekercs, QString(), cikk)
            && frmGetValue::GetLookupValueSQL(L("Gép"), L("Válasszon gépet:"), gep,
                                              L("select kod, nev from mgep where program in (select kod from program"
                                                " where nyomdagep) order by nev"),
                                              L("kod"), L("nev"), L("Gép"))
            && !gep.isNull()) {
            int terh = 0;
            TekercsHozzaRendelesIgenyleshez::TekercsHozzaRendeles_Megnyitas(tekercs, gep.toInt(), false, terh, false,
                                                                            cikk);
        }
    }
    frmTervixMsgDialog::TervixShowMessage(L("A művelet sikeres volt!"));
    // Reloads so that the new voucher and the changed totals show up in both grids.
    Betoltes();
    return true;
}
