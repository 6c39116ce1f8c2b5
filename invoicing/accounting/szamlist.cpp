/*
 * Lists outgoing, incoming and proforma invoices in one window; the kind is held in Jel as ' ',
 * 'B' or 'P'. SzamlaFajtaBeallitas fits controls, columns and tabs to the kind, Szuro gathers the
 * filters, and btnStartClick turns them into the head query. Moving in the list or changing the
 * tab goes to Reszletek, which loads the details of the current row. Actions that change an
 * invoice end in Frissites, which reads the list again and returns to the row. The constructor
 * must read the services in use before it builds the grids.
 */
#include "invoicing/accounting/szamlist.h"
#include "hooks/portalhooks.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "base/kxdstools.h"
#include "base/kxfilesystools.h"
#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "invoicing/lists/navszamlafeladas.h"
#include "invoicing/lists/navszamlainfok.h"
#include "invoicing/lists/navtransactions.h"
#include "invoicing/nav/tervixnav2018.h"
#include "partners/crmlista.h"
#include "partners/partnerlista.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "partners/ujcrm.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/guidatamodule.h"
#include "ui/tervixtaskabtn.h"
#include "interfaces/ifs/ifs_interface.h"
#include "interfaces/ifs/ifs_tervix_interface.h"
#include "invoicing/accounting/atut.h"
#include "invoicing/accounting/fizet.h"
#include "invoicing/accounting/ntaxfeladas.h"
#include "invoicing/accounting/octx_tablak.h"
#include "invoicing/accounting/szamalmodos.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/accounting/szamlistnyomtatas.h"
#include "platform/report/quickrep.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/editervix.h"
#include "invoicing/output/ediszamlafeladas.h"
#include "invoicing/output/szamlaelrendezes.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "invoicing/registers/vtszform.h"
#include "invoicing/sztaska.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "framework/nyomdaprofil.h"
#include "hooks/invoiceoutputhooks.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <cmath>

namespace {

using TervixRovid::Ford;

// One flag for the whole program run and not for a window: it keeps its state when the list is
// closed and opened again.
bool FMasolatJelNelkul = false;

const char* const ForintFormatum = "### ### ###";
// Foreign currency amounts show up to two decimals, while the forint format has none.
const char* const DevizaFormatum = "# ### ##0.##";

// Fields are looked up by name, and those that are missing or not numeric are passed over, so one
// list serves the queries of the three kinds. Called after each opening of the head query.
void Formatumok(TDataSet* D)
{
    for (const char* m : {"netto", "afa", "fizetett", "total", "tartozik", "nyitotteloleg", "eloleg", "felhasznalteloleg"})
        if (auto* f = qobject_cast<TNumericField*>(D->FindField(QString::fromLatin1(m))))
            f->SetDisplayFormat(QString::fromLatin1(ForintFormatum));
    for (const char* m : {"dnetto", "dafa", "dfizetett", "dbrutto", "dtartozik"})
        if (auto* f = qobject_cast<TNumericField*>(D->FindField(QString::fromLatin1(m))))
            f->SetDisplayFormat(QString::fromLatin1(DevizaFormatum));
}

// Holds the one list window. The QPointer turns null if the form is deleted, and the next
// SzamlaListaMegnyitasa then builds a new one.
QPointer<TSzamListForm>& ListaPeldany()
{
    static QPointer<TSzamListForm> f;
    return f;
}

// The dates go along even when the box is unticked; the first member tells whether they count.
SzamList::TIdoszak Idoszak(const QCheckBox* Cb, const TcxDateEdit* Tol, const TcxDateEdit* Ig)
{
    return {Cb->isChecked(), Tol->Date(), Ig->Date()};
}

SzamList::TValasztas Valasztas(const QCheckBox* Cb, const TcxLookupComboBox* Lc)
{
    // A ticked box with nothing chosen counts as no filter; without this test the null value would
    // be taken as code 0.
    return {Cb->isChecked() && !Lc->EditValue().isNull(), Lc->EditValue().toInt(), Lc->Text()};
}

}  // namespace

namespace SzamList {


// Collects in one place which outside services are in use. The form takes this copy in its
// constructor, so a setting changed later reaches a form built after it.
TSzolgaltatasok TSzolgaltatasok::Aktualis()
{
    TSzolgaltatasok s;
    s.ESzamlazas = szamlanyomtatas::ESzamlazasBekapcsolva();
    // A company without its seller data has no reporting: the list still opens.
    try {
        s.NAV = szamlaelrendezes::NAVOnlineFeladasBekapcsolva(2);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        s.NAV = false;
    }
    // With no version hook assigned the reporting counts as version 3.0; an assigned hook has to
    // return exactly "3.0".
    s.NAV30 = !InvoiceOutputHooks.NAVVerzioProc || InvoiceOutputHooks.NAVVerzioProc() == QLatin1String("3.0");
    s.EDI = editervix::EDIFeladasBeallitva();
    s.EDIHasznalat = editervix::EDIHasznalatban();
    s.IFS = IFS_Interface::IFSFeladasAktiv();
    s.NTAX = VTSzRegiszter::NTAXAktiv();
    s.WebTax = NTAXFeladas::WebTaxFeladasAktiv();
    s.SaldoSoft = SzTaska::SaldoSoftFeladasAktiv();
    s.KimenoKontir = SzData::Rekord().KimenoKontir;
    s.Csalad379 = TNyomdaProfil::Aktualis().Csalad379();
    return s;
}

bool MasolatJelNelkul() { return FMasolatJelNelkul; }
void MasolatJelValtas() { FMasolatJelNelkul = !FMasolatJelNelkul; }

// Turns the complaint mark over after a question and returns true when the row was updated, so
// that the caller knows whether to reload. A null mark counts as not complained, and the aggregate
// gives false for an unknown key too.
bool ReklamaltValtas(int SzamlaKod)
{
    const bool reklamalt =
        DefaultPgConnection()->QueryValue(QStringLiteral("select coalesce(bool_or(problemas), false) from szamfo where kod = $1"), {SzamlaKod})
            .toBool();
    if (reklamalt) {
        if (!frmTervixMsgDialog::TervixQuestion(Ford("Valóban átállítja a számlát nem reklamáltra?")))
            return false;
        // Taking the mark off leaves the time and user of the last complaint in the row; setting
        // it again overwrites both.
        DefaultPgConnection()->ExecSQL(QStringLiteral("update szamfo set problemas = false where kod = $1"), {SzamlaKod});
    } else {
        if (!frmTervixMsgDialog::TervixQuestion(Ford("Valóban átállítja a számlát reklamáltra?")))
            return false;
        DefaultPgConnection()->ExecSQL(QStringLiteral("update szamfo set problemas = true, problemaido = current_timestamp,"
                                                      " problemauser = $2 where kod = $1"),
                                       {SzamlaKod, TervixCommonTools::AktUserKod});
    }
    return true;
}

TSzamListForm* AktivSzamListForm() { return ListaPeldany().data(); }

// Prepares the single window and, with Show, runs it modally. Show false gives the caller a window
// whose filters can still be set, as PartnerKintlevosegei does.
void SzamlaListaMegnyitasa(int Fajta, bool Show, const QString& Iktatoszam)
{
    if (!ListaPeldany()) {
        TervixNaplo::Naploz(L("Számla lista ablak létrehozása."));
        ListaPeldany() = CreateForm<TSzamListForm>(nullptr);
    } else if (ListaPeldany()->isVisible()) {
        // A window already on screen is left alone: neither its kind nor its filters change under
        // the user.
        return;
    }
    TSzamListForm* f = ListaPeldany();
    static const char jelek[] = {' ', 'B', 'P'};
    // Fajta 0, 1 and 2 select ' ', 'B' and 'P'; 1, for example, opens the incoming invoices. Any
    // other number, such as -1, keeps the kind the window had last. SzamlaFajtaBeallitas runs in
    // each case and closes the old data.
    f->SzamlaFajtaBeallitas(Fajta >= 0 && Fajta <= 2 ? QLatin1Char(jelek[Fajta]) : f->Jel);
    // The range from and to the same number finds the one invoice. The date filter is unticked and
    // the state set to the first entry, because the usual presets could hide it.
    if (!Iktatoszam.isEmpty()) {
        f->cbIktato->setChecked(true);
        f->edIktatoTol->SetText(Iktatoszam);
        f->edIktatoIg->SetText(Iktatoszam);
        f->cbKelt->setChecked(false);
        f->cmbAllapot->setCurrentIndex(0);
    }
    if (Show)
        f->ShowModal();
}

void PartnerKintlevosegei(int Partner)
{
    // Opened without showing, so that the partner and payment filters are in place before the user
    // sees the window.
    SzamlaListaMegnyitasa(0, false);
    TSzamListForm* f = ListaPeldany();
    // If the list was already on screen, the call above changed nothing, and the filters must not
    // be touched either.
    if (!f || f->isVisible())
        return;
    f->ClearFilter();
    f->cbPartner->setChecked(true);
    f->lcPartner->SetEditValue(Partner);
    f->cbKiegyenlites->setChecked(true);
    f->cmbKiegyenlites->setCurrentIndex(1);
    // The query runs before ShowModal, which blocks until the window closes; the list is therefore
    // filled when it appears.
    f->btnStartClick();
    f->ShowModal();
}

}  // namespace SzamList

// The order matters: queries and their sources first, then setupUi for the controls, the services,
// the grids, the presets, and the event connections last. Filling the presets therefore does not
// start handlers such as Reszletek.
TSzamListForm::TSzamListForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    const auto forras = [this](TDataSet* d) {
        auto* s = new TDataSource(this);
        s->SetDataSet(d);
        return s;
    };
    // Created without a text: btnStartClick sets the head and item queries, and Reszletek those of
    // Al and Kiegy, since their tables depend on the kind.
    SQL = CreateTervixQuery(this, QString());
    SQL->setObjectName(QStringLiteral("SQL"));
    TetelSQL = CreateTervixQuery(this, QString());
    TetelSQL->setObjectName(QStringLiteral("TetelSQL"));
    // the items are re-coded in place (Módosítás)
    Al = CreateTervixQuery(this, QString(), true);
    Kiegy = CreateTervixQuery(this, QString());
    Partnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company, code"));
    Fizmodok = CreateTervixQuery(this, QStringLiteral("select kod, nev from fizmod order by kod"));
    Felhasznalok = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo order by nev, kod"));
    Cimkek = CreateTervixQuery(this, QStringLiteral("select kod, nev from tervixszotar where szuro = 'ptipus' order by nev, kod"));
    dsSQL = forras(SQL);
    dsAl = forras(Al);
    dsKiegy = forras(Kiegy);
    dsPartnerek = forras(Partnerek);
    dsFizmodok = forras(Fizmodok);
    dsFelhasznalok = forras(Felhasznalok);
    dsCimkek = forras(Cimkek);
    // the partner's contact and internal user by name
    kxdstools::AddLookupField(SQL, this, QStringLiteral("ugyintezonev"), DefaultFieldClass(ftString), 100, Felhasznalok,
                   QStringLiteral("ugyintezo"), QStringLiteral("kod"), QStringLiteral("nev"));
    kxdstools::AddLookupField(SQL, this, QStringLiteral("belsosnev"), DefaultFieldClass(ftString), 100, Felhasznalok,
                   QStringLiteral("belsos"), QStringLiteral("kod"), QStringLiteral("nev"));
    setupUi(this);
    // Must come before the text of q_prevtrans, RacsokEpitese and Bekotes, which all read Szolg.
    Szolg = SzamList::TSzolgaltatasok::Aktualis();
    SQ_Taskateg = CreateTervixQuery(this, QStringLiteral("Select * from Taskateg"));
    // the reporting attempts of the invoice, the latest first
    q_prevtrans = CreateTervixQuery(
        this, QStringLiteral("select nav_trans.*, f.nev as x_ins_user_nev") + (Szolg.NAV30 ? QStringLiteral(", uzenet statuszindok ")
                                                                                           : QStringLiteral(" "))
                  + QStringLiteral(" from nav_trans  left join felhasznalo f on (f.kod = nav_trans.x_ins_user)"
                                   "  where nav_trans.szamfo_kod = :kod")
                  + Tervix_NAV_2018::NAVTesztSzures(QStringLiteral("nav_trans")) + QStringLiteral(" order by x_ins_date desc "));
    q_prevtrans->setObjectName(QStringLiteral("q_prevtrans"));
    ds_prevtrans = forras(q_prevtrans);

    RacsokEpitese();

    Alapertekek();
    Bekotes();
}

// The grids of the heads, the lines, the reporting attempts and the
// payments.
void TSzamListForm::RacsokEpitese()
{
    const QString ft = QString::fromLatin1(ForintFormatum), dv = QString::fromLatin1(DevizaFormatum);
    tvSQL = CreateGridView(gSQL, QStringLiteral("tvSQL"), dsSQL,
                           {{"szamlaszam", Ford("Számlaszám")},
                            {"jel", Ford("Jel")},
                            {"adoszam", Ford("Adószám")},
                            {"partnernev", Ford("Partner")},
                            {"nev", Ford("Számlán partner név")},
                            {"varos", Ford("Város")},
                            {"utca", Ford("Utca")},
                            {"isz", Ford("Isz.")},
                            {"kelt", Ford("Kelt")},
                            {"teljesites", Ford("Teljesítés")},
                            {"fizetes", Ford("Fiz.hat")},
                            {"fiznev", Ford("Fiz.mód")},
                            {"eszamla", Ford("E-számla")},
                            {"netto", Ford("Nettó"), {}, 0, true, false, ft},
                            {"afa", Ford("ÁFA"), {}, 0, true, false, ft},
                            {"total", Ford("Bruttó"), {}, 0, true, false, ft},
                            {"fizetett", Ford("Fizetett"), {}, 0, true, false, ft},
                            {"fizetettd", Ford("Fizetés dátuma")},
                            {"tartozik", Ford("Tartozik"), {}, 0, true, false, ft},
                            {"megjegyzes", Ford("Megjegyzés")},
                            {"szam", Ford("Sorszám")},
                            {"dev", Ford("Dev.")},
                            {"arfolyam"},
                            {"kapcsoltszamla"},
                            {"usernev", Ford("Rögzítette")},
                            {"bankszamlaszam"},
                            {"dnetto", Ford("Dev nettó"), {}, 0, true, false, dv},
                            {"dafa", {}, {}, 0, true, false, dv},
                            {"dfizetett", Ford("Dev fizetett"), {}, 0, true, false, dv},
                            {"dbrutto", Ford("Dev bruttó"), {}, 0, true, false, dv},
                            {"allapot"},
                            {"allapotnev", Ford("Státusz"), {}, 0, false},
                            {"partner", QStringLiteral("pkod")},
                            {"szamviteli_datum", Ford("Számviteli dátum")},
                            {"letolto_ip"},
                            {"letolto_felh"},
                            {"letoltes_ideje"},
                            {"feltoltes_ideje"},
                            {"eszamla_url"},
                            {"normal", Ford("Normál"), {}, 0, true, false, ft},
                            {"termekdij", Ford("Termékdíj"), {}, 0, true, false, ft},
                            {"eloleg", Ford("Előleg"), {}, 0, true, false, ft},
                            {"felhasznalteloleg", Ford("Felhasznált előleg"), {}, 0, true, false, ft},
                            {"partneradoszam", Ford("Partner adószám")},
                            {"problemas", Ford("Reklamált")},
                            {"ugyintezonev", Ford("Kapcsolattartó")},
                            {"belsosnev", Ford("Belsős")},
                            {"resp_feladva", Ford("IFS feladva")},
                            {"resp_resulthist"},
                            {"partner_ot", Ford("Partner országtípus")},
                            {"edi_feladva"},
                            {"edi_resulthist"},
                            {"webtax_feladva"},
                            {"webtax_resulthist"},
                            {"ntax_feladva", Ford("NTAX feladva")},
                            {"nav_statusz"},
                            {"nav_statusznev", Ford("NAV Státusz"), {}, 0, false},
                            {"orszagtipusnev", Ford("Ország típus"), {}, 0, false},
                            {"parter_kapcstarto_nev", Ford("Partner kapcsolattartó")},
                            {"szorszagtipus"},
                            {"vanesemeny", Ford("Esemény")}},
                           {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    // the invoice count under the number, in the footer and in each group
    tvSQL->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("szamlaszam"), skCount,
                                                                QStringLiteral("# ##0 ") + Ford("db"));
    tvSQL->DataController()->Summary().DefaultGroupSummaryItems().Add(QStringLiteral("szamlaszam"), skCount,
                                                                      QStringLiteral("# ### ") + Ford("db"));
    tvAl = CreateGridView(gAl, QStringLiteral("tvAl"), dsAl,
                          {{"nev", Ford("Megnevezés")},
                           {"taska", Ford("Táska")},
                           {"db", Ford("Mennyiség")},
                           {"netto", Ford("Nettó e.ár")},
                           {"afa", Ford("ÁFA")}},
                          {.ReadOnly = true, .CellSelect = false});
    // The column gets a fixed name because SzamlaFajtaBeallitas finds it by that name to hide it.
    // Its field, termekkategoria, is a lookup that the same method adds to Al.
    if (Szolg.SaldoSoft) {
        // the product category of the posting, by name
        SQ_Taskateg->Open();
        if (auto* c = tvAl->CreateColumn()) {
            c->SetName(QStringLiteral("tvAltermekkategoria"));
            c->SetFieldName(QStringLiteral("termekkategoria"));
            c->SetCaption(Ford("Termék kategória"));
            c->SetWidth(100);
        }
    }
    TGridColumns navOszlopok = {{"kod", Ford("Tr. fej azo")},
                                {"x_ins_date", Ford("Beszúrva")},
                                {"feladando", Ford("Feladandó")},
                                {"feladas_indoka", Ford("Indoklás")},
                                {"teszt_feladas", Ford("Teszt?")},
                                {"statusz_nev", Ford("Státusz")},
                                {"kuldesideje", Ford("Küldés idő")},
                                {"utolso_lekerdezes_ideje", Ford("Utolsó lekérdezés")},
                                {"nav_statusz", Ford("NAV státusz")},
                                {"transaction_id", Ford("NAV tranzakció ID")},
                                {"x_mod_date", Ford("Módosítva")},
                                {"x_ins_user_nev", Ford("Felhasználó")},
                                {"verzio", Ford("Verzió")}};
    // Matches the query: uzenet is selected as statuszindok under version 3.0 and is absent
    // otherwise.
    if (Szolg.NAV30)
        navOszlopok.push_back({"statuszindok", Ford("(!) Figyelmeztetés indoka")});
    tv_nav_trans = CreateGridView(g_nav_trans, QStringLiteral("g_nav_transDBTableView1"), ds_prevtrans, navOszlopok,
                                  {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    // The grid may hold more than one header view, so the horizontal ones are picked out; h is
    // passed along so that the slot can read the caption from the clicked header.
    for (QHeaderView* h : g_nav_trans->findChildren<QHeaderView*>())
        if (h->orientation() == Qt::Horizontal)
            connect(h, &QHeaderView::sectionClicked, this,
                    [this, h](int Oszlop) { on_g_nav_trans_sectionClicked(h, Oszlop); });
    tvKiegy = CreateGridView(gKiegy, QStringLiteral("tvKiegy"), dsKiegy,
                             {{"datum", Ford("Dátum")},
                              {"szam", Ford("Szám")},
                              {"dertek", Ford("Érték"), {}, 0, true, false, QString::fromLatin1(DevizaFormatum)}},
                             {.ReadOnly = true, .CellSelect = false});
}

// A click on the warning reason's column head shows the reason.
void TSzamListForm::on_g_nav_trans_sectionClicked(QHeaderView* h, int Oszlop)
{
    // The column is recognised by its translated caption, not by its index, so moving it does no
    // harm. The caption here and the one given in RacsokEpitese must stay the same text.
    if (h->model()->headerData(Oszlop, Qt::Horizontal).toString() == Ford("(!) Figyelmeztetés indoka"))
        StatuszIndokMegjelenites();
}

// The filters' presets and pick lists.
void TSzamListForm::Alapertekek()
{
    // On 31 March the fulfilment range would start as 1 March to 31 March and the due date range
    // as 31 March to 10 April. These are presets: a range counts once its box is ticked.
    const QDate ma = DateTimeToQDate(Date());
    deKeltTol->SetDate(ma);
    deKeltIg->SetDate(ma);
    deTeljTol->SetDate(ma.addDays(-30));
    deTeljIg->SetDate(ma);
    deFizhatTol->SetDate(ma);
    deFizhatIg->SetDate(ma.addDays(10));
    deKiegyTol->SetDate(ma.addDays(-30));
    deKiegyIg->SetDate(ma);
    deSzamvitTol->SetDate(ma.addDays(-30));
    deSzamvitIg->SetDate(ma);
    Partnerek->Open();
    Fizmodok->Open();
    Felhasznalok->Open();
    Cimkek->Open();
    lcCimke->SetListSource(dsCimkek);
    lcCimke->SetKeyFieldNames(QStringLiteral("kod"));
    lcCimke->SetListFieldNames(QStringLiteral("nev"));
    for (TcxLookupComboBox* lc : {lcPartner, lcAnyaceg}) {
        lc->SetListSource(dsPartnerek);
        lc->SetKeyFieldNames(QStringLiteral("code"));
        lc->SetListFieldNames(QStringLiteral("company"));
    }
    // the parent-company filter is of installation 107
    for (QWidget* w : std::initializer_list<QWidget*>{cbAnyaceg, lcAnyaceg})
        w->setVisible(TNyomdaProfil::Aktualis().PartnerBelyegzo());
    // both start on the current row of the shared partner list
    if (const int partner = PartnerLista::AktualisPartner(); partner > 0)
        for (TcxLookupComboBox* lc : {lcPartner, lcAnyaceg})
            lc->SetEditValue(partner);
    lcFizmod->SetListSource(dsFizmodok);
    lcFizmod->SetKeyFieldNames(QStringLiteral("kod"));
    lcFizmod->SetListFieldNames(QStringLiteral("nev"));
    // Just a starting value: Szuro passes the payment method on as a filter when cbFizmod is
    // ticked.
    lcFizmod->SetEditValue(1);
    // The three user pickers start on the user logged in, which makes a filter on one's own
    // invoices a single tick.
    for (TcxLookupComboBox* lc : {lcGyekes, lcKapcsolattarto, lcBelsos}) {
        lc->SetListSource(dsFelhasznalok);
        lc->SetKeyFieldNames(QStringLiteral("kod"));
        lc->SetListFieldNames(QStringLiteral("nev"));
        lc->SetEditValue(TervixCommonTools::AktUserKod);
    }
    cmbKiegyenlites->setCurrentIndex(0);
    cmbAllapot->setCurrentIndex(1);
    cbTablaSorrend->setChecked(true);
    pcReszletek->setCurrentWidget(tsAdatok);
    // The callback is in place before Loaded() is called; it supplies the job bag number of the
    // current item.
    TervixTaskaBtn1->onGetTaskaszam = [this] { return TervixTaskaBtn1GetTaskaszam(); };
    TervixTaskaBtn1->Loaded();
    ElemzoGrid1->InitFrame(gSQL, this, false);
}

// The buttons, menus and data-set events.
void TSzamListForm::Bekotes()
{
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    // Hides the filter panel to give the list more room; the filters stay in force, because Szuro
    // reads the controls whether they are visible or not, except for the product filter.
    connect(btnSzurok, &QPushButton::clicked, this, [this] { pnlSzurok->setVisible(!pnlSzurok->isVisible()); });
    connect(btnSzuroBeallitasok, &QPushButton::clicked, this, &TSzamListForm::on_btnSzuroBeallitasok_clicked);
    connect(btnTorles, &QPushButton::clicked, this, &TSzamListForm::on_btnTorles_clicked);
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnKiegyenlites, &QPushButton::clicked, this, [this] { btnKiegyenlitesClick(); });
    connect(btnReklamalt, &QPushButton::clicked, this, [this] { btnReklamaltClick(); });
    connect(btnKilepes, &QPushButton::clicked, this, [this] { Close(); });
    connect(FeladasBtn, &QPushButton::clicked, this, [this] { FeladasBtnClick(); });
    connect(b_eszamla_export, &QPushButton::clicked, this, [this] { b_eszamla_exportClick(); });
    connect(b_e_feladas, &QPushButton::clicked, this, [this] { b_e_feladasClick(); });
    connect(b_e_szamla_letoltesi_infok_qw, &QPushButton::clicked, this, [this] { b_e_szamla_letoltesi_infok_qwClick(); });
    connect(b_eszla_allapot_mod, &QPushButton::clicked, this, [this] { b_eszla_allapot_modClick(); });
    auto* egyeb = new QMenu(btnEgyeb);
    LetroltszmlakpekPDFexportlsa1 = egyeb->addAction(Ford("Letárolt számlaképek (PDF) exportálása"));
    connect(LetroltszmlakpekPDFexportlsa1, &QAction::triggered, this, [this] { LetroltszmlakpekPDFexportlsa1Click(); });
    btnEgyeb->setMenu(egyeb);
    // The tab change and the row change share one handler, as items and payments are loaded just
    // for the page on top.
    connect(pcReszletek, &QTabWidget::currentChanged, this, [this] { Reszletek(); });
    // Assigned as the single handler; btnListaClick takes it off and puts it back, and relies on
    // there being one function to save.
    SQL->AfterScroll = [this](TDataSet*) { Reszletek(); };
    connect(btNyomtat, &QPushButton::clicked, this, [this] { btNyomtatClick(); });
    connect(btnLista, &QPushButton::clicked, this, [this] { btnListaClick(); });
    connect(BModosbtn, &QPushButton::clicked, this, [this] { BModosbtnClick(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { btnFajlokClick(); });
    connect(btntetelekkel, &QPushButton::clicked, this, [this] { btntetelekkelClick(); });
    connect(BitBtn61, &QPushButton::clicked, this, [this] { BitBtn61Click(); });
    connect(BitBtn60, &QPushButton::clicked, this, [this] { BitBtn60Click(); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { cxButton3Click(); });
    connect(cxButton4, &QPushButton::clicked, this, [this] { cxButton4Click(); });
    connect(cxButton5, &QPushButton::clicked, this, [this] { cxButton5Click(); });
    connect(b_nav_online_feladas, &QPushButton::clicked, this, [this] { b_nav_online_feladasClick(); });
    // Lets eventFilter see the keys pressed on this button, where N brings up the reporting
    // button.
    cxButton2->installEventFilter(this);
    // The fields of the query are added first, then statusz_nev, which the query does not bring.
    // It is worked out in OnCalcFields and shown by the grid column of the same name.
    q_prevtrans->AddAllFields();
    q_prevtrans->AddCalcField(QStringLiteral("statusz_nev"), DefaultFieldClass(ftString), 100);
    q_prevtrans->OnCalcFields = [](TDataSet* d) { Tervix_NAV_2018::NAVStatuszNevekBeallitasa(d); };
    q_prevtrans->AfterScroll = [this](TDataSet*) { NAVFeladasGombBeallitas(); };
    mEredmeny->SetReadOnly(true);
    // Before version 3.0 the button is visible all the time. From 3.0 it starts hidden and
    // NAVFeladasGombBeallitas decides for each invoice.
    b_nav_online_feladas->setVisible(!Szolg.NAV30);
    btnKilepes->SetModalResult(mrCancel);
    // the heads get most of the room, the details below them the rest
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 120});
    // Starts as the list of outgoing invoices. It stands at the end because it switches grids,
    // tabs and buttons that must exist by now, and it sets NAVLap.
    SzamlaFajtaBeallitas(QLatin1Char(' '));
}

void TSzamListForm::on_btnSzuroBeallitasok_clicked()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                           {pnlSzurok});
}

// Unticks each box found on the panel except the table order, which is no filter. Dates, texts and
// choices stay, so ticking a box brings back its former value. ClearFilter works from a fixed list
// of boxes and resets some choices too.
void TSzamListForm::on_btnTorles_clicked()
{
    for (QCheckBox* c : pnlSzurok->findChildren<QCheckBox*>())
        if (c != cbTablaSorrend)
            c->setChecked(false);
}

TSzamListForm::~TSzamListForm() = default;

// Switches the window to another kind. It closes the old data, since the tables differ, and then
// sets each control both ways, visible or hidden, so that nothing is left over from the previous
// kind. It loads nothing: the user or the caller starts the query afterwards.
void TSzamListForm::SzamlaFajtaBeallitas(QChar AJel)
{
    // Any blank character becomes the plain space that the other methods compare with.
    Jel = AJel.isSpace() ? QLatin1Char(' ') : AJel;
    const bool bejovo = Jel == u'B', proforma = Jel == u'P', kimeno = !bejovo && !proforma;
    static const char* const cimek[] = {"Kimenő számlák", "Bejövő számlák", "PROFORMA számlák"};
    setWindowTitle(Ford("Listázás") + QStringLiteral(" - ") + Ford(cimek[bejovo ? 1 : proforma ? 2 : 0]));
    // Closed before the lookup field below is removed or added, which must not happen on open
    // data.
    SQL->Close();
    Al->Close();
    Kiegy->Close();
    // the product category looked up on the outgoing items (the incoming
    // items have none)
    if (TField* f = Al->FindField(QStringLiteral("termekkategoria")); f && !(kimeno && Szolg.SaldoSoft))
        delete f;
    else if (!f && kimeno && Szolg.SaldoSoft)
        kxdstools::AddLookupField(Al, this, QStringLiteral("termekkategoria"), DefaultFieldClass(ftString), 100, SQ_Taskateg,
                       QStringLiteral("taskateg_kod"), QStringLiteral("kod"), QStringLiteral("nev"));
    if (auto* c = tvAl->FindItemByName(QStringLiteral("tvAltermekkategoria")))
        c->SetVisible(kimeno);
    // Saved first because clear() loses it. The position is kept where it still exists: the
    // incoming list has seven entries and the others six, so index 6 falls back to 0 when leaving
    // the incoming invoices.
    const int rendezes = cmbRendezes->currentIndex();
    cmbRendezes->clear();
    if (bejovo)
        cmbRendezes->addItems({Ford("Sorszám"), Ford("Szállító"), Ford("Számlaszám")});
    else
        cmbRendezes->addItems({Ford("Számlaszám"), Ford("Vevő")});
    cmbRendezes->addItems({Ford("Fizetési határidő"), Ford("Teljesítés"), Ford("Kelt"), Ford("Deviza")});
    cmbRendezes->setCurrentIndex(rendezes < 0 || rendezes >= cmbRendezes->count() ? 0 : rendezes);
    cmbAllapot->setItemText(2, bejovo ? Ford("Csak a Sztornó számlák")
                                      : proforma ? Ford("Csak a kiszámlázottak") : Ford("Csak a Sztornó számlák"));
    cbTipus->setVisible(!bejovo);
    cmbTipus->setVisible(!bejovo);
    // Unticked as well as hidden, because Szuro reads the tick and does not look at whether the
    // box is shown.
    if (bejovo)
        cbTipus->setChecked(false);
    cbIktato->setVisible(bejovo);
    edIktatoTol->setVisible(bejovo);
    edIktatoIg->setVisible(bejovo);
    cbESzamla->setVisible(kimeno);
    btnReklamalt->setVisible(kimeno);
    btNyomtat->setVisible(!bejovo);
    b_eszamla_export->setVisible(kimeno && Szolg.ESzamlazas);
    // Needs the portal's hook besides the kind and the service; without the hook the button would
    // do nothing.
    b_e_feladas->setVisible(kimeno && Szolg.ESzamlazas && PortalHooks.ESzamlaIsmeteltFeladasProc);
    b_e_szamla_letoltesi_infok_qw->setVisible(kimeno && Szolg.ESzamlazas && PortalHooks.ESzamlaLetoltesiInfokProc);
    b_eszla_allapot_mod->setVisible(kimeno && Szolg.ESzamlazas);
    btnEgyeb->setVisible(kimeno);
    btnKiegyenlites->setVisible(!proforma);
    // The tab's position is looked up from its page, so the tabs can be reordered in the form
    // without a change here.
    pcReszletek->setTabVisible(pcReszletek->indexOf(tsKiegy), !proforma);
    // the rights of the user
    btnKiegyenlites->setEnabled(GuiDatamodule::JogEllenorzes(bejovo ? 25 : 24));
    // The kind hides a button, while a missing right greys it out, so the user can see that the
    // function exists.
    BModosbtn->setEnabled(GuiDatamodule::JogEllenorzes(bejovo ? 23 : 22));
    btnReklamalt->setEnabled(GuiDatamodule::JogEllenorzes(22));
    BitBtn61->setEnabled(GuiDatamodule::JogEllenorzes(34));
    BitBtn60->setEnabled(GuiDatamodule::JogEllenorzes(35));
    const bool termek = !bejovo && TNyomdaProfil::Aktualis().SzamlaListaTermekSzuro();
    cbTermek->setVisible(termek);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTermekJel, edTermekJel, lblTermekSorszam, seTermekSorszam})
        w->setVisible(termek);
    BitBtn12->setVisible(bejovo);
    btnFajlok->setVisible(!proforma);
    pcReszletek->setTabVisible(pcReszletek->indexOf(tsEsemenyek), !proforma || Szolg.IFS);
    if (auto* c = tvSQL->GetColumnByFieldName(QStringLiteral("problemas")))
        c->SetVisible(kimeno);
    // The database is asked just when the first two conditions hold. to_regclass gives null for a
    // missing table where a plain select would fail. Every opening of q_prevtrans depends on
    // NAVLap, so a database without nav_trans never runs that query.
    NAVLap = kimeno && Szolg.NAV
             && DefaultPgConnection()->QueryValue(QStringLiteral("select to_regclass('nav_trans') is not null"), {}).toBool();
    pcReszletek->setTabVisible(pcReszletek->indexOf(tsNAV), NAVLap);
    const bool nav = NAVLap;
    for (const char* m : {"nav_statusznev", "orszagtipusnev"})
        if (auto* c = tvSQL->GetColumnByFieldName(QString::fromLatin1(m)))
            c->SetVisible(nav);
    if (auto* c = tvSQL->GetColumnByFieldName(QStringLiteral("allapotnev")))
        c->SetVisible(bejovo || (kimeno && Szolg.ESzamlazas));
    // the postings this list drives: the accounting package's interface
    // tables (installation family 1), the posting files of the 427 family
    // (outgoing), the tax-accounting service (incoming) and, for proformas,
    // the customer's IFS system
    const bool tolvenk = TNyomdaProfil::Aktualis().Csalad1();
    const bool hurol = kimeno && TNyomdaProfil::Aktualis().Csalad427();
    const bool edi = kimeno && Szolg.EDIHasznalat;
    // Visible when at least one posting fits the kind. The caption below names the first that
    // matches, but FeladasBtnClick may run several: with family 1 and EDI both in use, an outgoing
    // invoice shows "Feladás" and goes through both.
    FeladasBtn->setVisible(tolvenk || hurol || edi || (bejovo && Szolg.WebTax) || (proforma && Szolg.IFS));
    FeladasBtn->setText(tolvenk                       ? Ford("Feladás")
                        : proforma && Szolg.IFS       ? Ford("IFS Feladás")
                        : edi                         ? Ford("EDI Feladás")
                        : bejovo && Szolg.WebTax      ? Ford("Webtax Feladás")
                                                      : Ford("Feladás"));
    pcReszletek->setTabVisible(pcReszletek->indexOf(tsESzamla), kimeno && Szolg.ESzamlazas);
    // the coding fields of the data page: the incoming heads' ledger code,
    // cost centre and topic on installation 107; the others' ledger code
    // with the outgoing coding, their category on 107
    const bool ceg107 = TNyomdaProfil::Aktualis().SzamlaTetelKategoria();
    // One pair of labels serves two fields: the cost centre of incoming invoices and the category
    // of the others. Adatok makes the same choice for the value.
    lblcKtghely->setText(bejovo ? Ford("Ktghely:") : Ford("Kategória:"));
    // On incoming invoices it depends on the installation, on the others on the company's coding
    // setting.
    for (QLabel* l : {lblcKontir, lblKontir})
        l->setVisible(bejovo ? ceg107 : Szolg.KimenoKontir);
    for (QLabel* l : {lblcKtghely, lblKtghely})
        l->setVisible(ceg107);
    for (QLabel* l : {lblcTema, lblTema})
        l->setVisible(bejovo && ceg107);
    // the columns of this kind and of the services in use
    const std::pair<const char*, bool> oszlopok[] = {
        {"utca", bejovo},
        {"szam", bejovo},
        {"partner", ceg107},
        {"resp_feladva", Szolg.IFS},
        {"resp_resulthist", Szolg.IFS},
        {"edi_feladva", Szolg.EDI},
        {"edi_resulthist", Szolg.EDI},
        {"webtax_feladva", Szolg.WebTax},
        {"webtax_resulthist", Szolg.WebTax},
        {"ntax_feladva", kimeno && Szolg.NTAX},
        {"feltoltes_ideje", kimeno && Szolg.ESzamlazas},
        {"letoltes_ideje", kimeno && Szolg.ESzamlazas},
        {"letolto_felh", kimeno && Szolg.ESzamlazas},
        {"letolto_ip", kimeno && Szolg.ESzamlazas}};
    // A column the grid does not have is passed over. The rest get an explicit true or false, so a
    // column hidden for one kind comes back for the next.
    for (const auto& [m, latszik] : oszlopok)
        if (auto* c = tvSQL->GetColumnByFieldName(QString::fromLatin1(m)))
            c->SetVisible(latszik);
}

// The branches do not exclude each other: each posting that fits the kind and the installation
// runs in turn for the same invoice. The key is read once at the top, because Frissites reopens
// the list in between.
void TSzamListForm::FeladasBtnClick()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return;
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    const bool bejovo = Jel == u'B';
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        if (bejovo)
            FeladasTolvenk::BejovoSzamlaFeladas(kod);
        else if (Jel == u' ')
            FeladasTolvenk::KimenoSzamlaFeladas(kod);
    }
    // a failed posting has been logged, mailed and shown
    if (Jel == u' ' && TNyomdaProfil::Aktualis().Csalad427())
        HurolFeladas::Szamla_Feladas(kod);
    const bool ifs = Jel == u'P' && Szolg.IFS;
    if (ifs)
        IFS_Tervix_Interface::IFSSzamlaFeladas(kod);
    // Both conditions are checked before posting and each has its own message: first the general
    // EDI settings, then the partner's GLN code. Nothing is sent and the list is not reloaded when
    // one is missing.
    if (Jel == u' ' && Szolg.EDIHasznalat) {
        if (!editervix::EDIFeladasBeallitva()) {
            frmTervixMsgDialog::TervixShowMessage(Ford("Nincs beállítva az EDI feladás a Számla beállítások ablakban!"));
        } else if (!editervix::PartnerEDIGLNKod(SQL->FieldByName(QStringLiteral("partner"))->AsInteger())) {
            frmTervixMsgDialog::TervixShowMessage(Ford("Nem EDI partner! Nincs megadva EDI GLN kód a partnertötzsben!"));
        } else {
            ediszamlafeladas::EDISzamlaFeladas(kod, true);
            Frissites(kod);
        }
    }
    // The incoming posting is done here, the IFS one was done above. Both end in a reload, so that
    // the posting date and the history show the result.
    if ((bejovo && Szolg.WebTax) || ifs) {
        if (bejovo)
            NTAXFeladas::WebTaxBejovoSzamlaFeladas(kod);
        Frissites(kod);
    }
}

void TSzamListForm::b_e_feladasClick()
{
    // Hands over the list's dataset itself, standing on the current row, with the name of its key
    // field.
    if (PortalHooks.ESzamlaIsmeteltFeladasProc)
        PortalHooks.ESzamlaIsmeteltFeladasProc(SQL, QStringLiteral("kod"));
}

void TSzamListForm::b_e_szamla_letoltesi_infok_qwClick()
{
    if (!PortalHooks.ESzamlaLetoltesiInfokProc)
        return;
    // The hook answers with the error text, and an empty text means success. The list is not
    // reloaded here, hence the request in the message.
    const QString hiba = PortalHooks.ESzamlaLetoltesiInfokProc();
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    else
        frmTervixMsgDialog::TervixShowMessage(
            Ford("A e-számla letöltési információk frissítése sikerült! Kérem, hogy frissítse a nézetet is!"));
}

// Used before a search set up by code. Values behind a tick box may stay, as they count for
// nothing without the tick. The job bag number has no box and is passed on by Szuro each time, so
// it has to be emptied.
void TSzamListForm::ClearFilter()
{
    for (QCheckBox* c : {cbPartner, cbKelt, cbTeljesites, cbKiegyenlites, cbFizmod, cbSzoveg, cbSzamlaszam, cbDeviza, cbTipus,
                         cbBelsos, cbMegjegyzes, cbKapcsolattarto, cbKiegyDatum, cbFizhat, cbGyekes, cbAnyaceg, cbOrszagtipus,
                         cbSzamviteli, cbTolerancia, cbIktato, cbCimke, cbTermek})
        c->setChecked(false);
    edTaskaszam->SetText(QString());
    cmbKiegyenlites->setCurrentIndex(1);
    cmbAllapot->setCurrentIndex(1);
}

// Copies the state of the controls into a plain structure for SzamList::Epites. Nothing is checked
// here; btnStartClick tests the tolerance.
SzamList::TSzuro TSzamListForm::Szuro() const
{
    SzamList::TSzuro sz;
    sz.Ceg = SzData::AktivCeg();
    sz.Partner = Valasztas(cbPartner, lcPartner);
    sz.Kelt = Idoszak(cbKelt, deKeltTol, deKeltIg);
    sz.Orszagtipus = {cbOrszagtipus->isChecked(), cmbOrszagtipus->currentIndex(), cmbOrszagtipus->currentText()};
    sz.Teljesites = Idoszak(cbTeljesites, deTeljTol, deTeljIg);
    sz.Fizhat = Idoszak(cbFizhat, deFizhatTol, deFizhatIg);
    sz.KiegyDatum = Idoszak(cbKiegyDatum, deKiegyTol, deKiegyIg);
    sz.Szamviteli = Idoszak(cbSzamviteli, deSzamvitTol, deSzamvitIg);
    sz.SzamlaszamBe = cbSzamlaszam->isChecked();
    sz.SzamlaszamTol = edSzamlaszamTol->Text().trimmed();
    sz.SzamlaszamIg = edSzamlaszamIg->Text().trimmed();
    sz.IktatoBe = cbIktato->isChecked();
    sz.IktatoTol = edIktatoTol->Text().trimmed();
    sz.IktatoIg = edIktatoIg->Text().trimmed();
    // -1 stands for an unticked box, because 0 is already the first entry of the list. Deviza and
    // Tipus follow the same rule.
    sz.Kiegyenlites = cbKiegyenlites->isChecked() ? cmbKiegyenlites->currentIndex() : -1;
    sz.Allapot = cmbAllapot->currentIndex();
    sz.SzovegBe = cbSzoveg->isChecked();
    sz.Szoveg = edSzoveg->Text();
    sz.Deviza = cbDeviza->isChecked() ? cmbDeviza->currentIndex() : -1;
    sz.Fizmod = Valasztas(cbFizmod, lcFizmod);
    sz.Taskaszam = edTaskaszam->Text();
    sz.ESzamla = cbESzamla->isChecked();
    sz.Fsc = cbFsc->isChecked();
    sz.Gyekes = Valasztas(cbGyekes, lcGyekes);
    sz.Kapcsolattarto = Valasztas(cbKapcsolattarto, lcKapcsolattarto);
    sz.MegjegyzesBe = cbMegjegyzes->isChecked();
    sz.Megjegyzes = edMegjegyzes->Text();
    sz.Belsos = Valasztas(cbBelsos, lcBelsos);
    sz.Anyaceg = Valasztas(cbAnyaceg, lcAnyaceg);
    sz.Cimke = Valasztas(cbCimke, lcCimke);
    // The box may still be ticked after the kind has hidden it, so that case is excluded. isHidden
    // tells whether the box itself was hidden; isVisible would also be false while the window is
    // not yet shown, as when PartnerKintlevosegei starts the query.
    sz.TermekBe = cbTermek->isChecked() && !cbTermek->isHidden();
    sz.TermekJel = edTermekJel->Text().trimmed();
    sz.TermekSorszam = seTermekSorszam->Value();
    sz.Tipus = cbTipus->isChecked() ? cmbTipus->currentIndex() : -1;
    sz.TolerenciaBe = cbTolerancia->isChecked();
    // Cut to whole forints, not rounded: 4.9 becomes 4.
    sz.Tolerancia = qint64(std::trunc(ceTolerancia->Value()));
    sz.Rendezes = cmbRendezes->currentIndex();
    // A valid Ma replaces today's date in the query; otherwise the date is read at each start, so
    // a window left open overnight goes on with the new day.
    sz.Ma = Ma.isValid() ? Ma : QDate::currentDate();
    return sz;
}

void TSzamListForm::btnStartClick()
{
    const SzamList::TSzuro sz = Szuro();
    // Tests the value of the box and not the one in sz, which is already cut to a whole number:
    // -0.5 would have become 0 and passed.
    if (sz.TolerenciaBe && ceTolerancia->Value() < 0) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A kiegyenlítés differencia nem lehet 0-nál kisebb!"));
        return;
    }
    const SzamList::TLekerdezes l = SzamList::Epites(Jel, sz, Szolg);
    // Kept for the item export, which therefore covers the list last started, even if the filters
    // have been changed since.
    FLekerdezes = l;
    Cim = l.Cim;
    FOrderMezok = l.OrderMezok;
    // Items and payments of the old list are closed before the heads change under them.
    Al->Close();
    Kiegy->Close();
    SzamList::Beallitas(SQL, l.Fej, l);
    // Just gets its text and parameters here and is not opened.
    SzamList::Beallitas(TetelSQL, l.Tetel, l);
    {
        // Lives until the closing brace, so the wait cursor goes away after the opening, also when
        // that fails.
        TWaitCursor homokora;
        SQL->Open();
    }
    Formatumok(SQL);
    // Called although opening may already have moved the cursor: the labels take the fields'
    // display text, and the number formats have been set just above.
    Reszletek();
}

// Loads what belongs to the current row. All detail queries are closed first, so an empty list or
// a page without data cannot go on showing the previous invoice. Runs on each row change, which is
// why items and payments are read just when their tab is on top.
void TSzamListForm::Reszletek()
{
    const bool bejovo = Jel == u'B';
    // Prefix of the table names: "b" for incoming, "p" for proforma, nothing for outgoing. It
    // gives bszamal, pszamal and szamal, and likewise bfizetes and fizetes.
    const QString k = Jel == u' ' ? QString() : QString(Jel).toLower();
    const bool van = SQL->Active() && !SQL->IsEmpty();
    pcReszletek->setEnabled(van);
    // Called before the test for an empty list, so that the labels are cleared too.
    Adatok();
    Al->Close();
    Kiegy->Close();
    q_prevtrans->Close();
    mEredmeny->SetText(QString());
    if (!van)
        return;
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    // the history of the kind's own service (the others' columns are empty)
    const char* tortenet = Jel == u'P' ? "resp_resulthist" : Jel == u'B' ? "webtax_resulthist" : "edi_resulthist";
    // The query of the kind may lack the column, and then the box stays empty.
    if (TField* f = SQL->FindField(QString::fromLatin1(tortenet)))
        mEredmeny->SetText(f->AsString());
    if (NAVLap) {
        q_prevtrans->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        q_prevtrans->Open();
        NAVFeladasGombBeallitas();
    }
    if (pcReszletek->currentWidget() == tsTetelek) {
        // Incoming items point to their invoice by bszamfo and have a kod of their own: "select *
        // from bszamal where bszamfo = :kod order by kod". The others carry the invoice's key in
        // kod and are ordered by id: "select * from szamal where kod = :kod order by id".
        Al->SetSQLText(QStringLiteral("select * from ") + k + QStringLiteral("szamal where ")
                       + (bejovo ? QStringLiteral("bszamfo") : QStringLiteral("kod")) + QStringLiteral(" = :kod order by ")
                       + (bejovo ? QStringLiteral("kod") : QStringLiteral("id")));
        Al->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        Al->Open();
    } else if (pcReszletek->currentWidget() == tsKiegy && Jel != u'P') {
        Kiegy->SetSQLText(QStringLiteral("select * from ") + k + QStringLiteral("fizetes where kod = :kod order by id"));
        Kiegy->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        Kiegy->Open();
    }
}

void TSzamListForm::btnReklamaltClick()
{
    // The complaint mark is kept on szamfo, so the other kinds are turned away: their keys belong
    // to other tables.
    if (Jel != u' ' || !SQL->Active() || SQL->IsEmpty())
        return;
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (!SzamList::ReklamaltValtas(kod))
        return;
    Frissites(kod);
}

void TSzamListForm::btnExportClick()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return;
    QString fajl;
    TervixUtils::ExportHTMLFajlba(SQL, true, fajl);
}

// The two payment windows take different keys: the incoming one the invoice's kod, the outgoing
// one its invoice number. The list is read again whatever the user did there, since the paid
// amounts may have changed.
void TSzamListForm::btnKiegyenlitesClick()
{
    if (!SQL->Active() || SQL->IsEmpty() || Jel == u'P')
        return;
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (Jel == u'B')
        Atut::BejovoSzamlaAtutalasok(kod);
    else
        Fizet::SzamlaKiegyenlitesMegnyitas(SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString());
    Frissites(kod);
}

void TSzamListForm::FormKeyDown(int Key)
{
    if (Key != Qt::Key_F12)
        return;
    SzamList::MasolatJelValtas();
    // Reports the state after the switch: "Bekapcsolva." means that invoices are now shown without
    // the copy mark.
    frmTervixMsgDialog::TervixShowMessage(SzamList::MasolatJelNelkul() ? Ford("Bekapcsolva.") : Ford("Kikapcsolva."));
}

// F12 ends here; the other keys go on to the base form, which would otherwise lose its own key
// handling.
void TSzamListForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        FormKeyDown(e->key());
        return;
    }
    TTervixDevExForm::keyPressEvent(e);
}

// Builds the chosen printout over the list's own dataset. The caller owns the returned object;
// Report points into it and may be used just as long as that object lives.
std::unique_ptr<QObject> TSzamListForm::ListaNyomtatvany(const TSzamListOpciok& Opciok, bool Egyszerusitett, TQuickRep*& Report)
{
    const QString cim = Cim.isEmpty() ? QString() : Ford("Listázás") + QStringLiteral("   (") + Cim + QLatin1Char(')');
    const int rendezes = cmbRendezes->currentIndex();
    if (Egyszerusitett) {
        auto r = std::make_unique<TRSzamList2Form>();
        r->Init(SQL, Jel, Opciok);
        // The band belongs to the order by partner, the second entry of the sort list for each
        // kind. The full printout gets the order itself through Csoportositas.
        r->QRBand6->Enabled = rendezes == 1;
        if (!cim.isEmpty())
            r->QRLabel1->Caption = cim;
        Report = r->Report;
        return r;
    }
    auto r = std::make_unique<TRSzamListForm>();
    r->Init(SQL, Jel, Opciok);
    r->Csoportositas(rendezes);
    if (!cim.isEmpty())
        r->QRLabel1->Caption = cim;
    Report = r->Report;
    return r;
}

void TSzamListForm::btnListaClick()
{
    if (!SQL->Active())
        return;
    TervixNaplo::Naploz(L("Számla lista nyomtatás kezdete."));
    std::unique_ptr<TSzLParamForm, TFormDeleter> p(CreateForm<TSzLParamForm>(nullptr));
    if (p->ShowModal() == mrOk) {
        TSzamListOpciok o;
        o.Tetelekkel = p->cbTetelekkel->isChecked();
        o.Kiegyenlitessel = p->cbKiegyenlitessel->isChecked();
        o.Megjegyzessel = p->cbMegjegyzessel->isChecked();
        o.Devizaban = p->cbDevizaban->isChecked();
        o.Esemenyekkel = p->cbEsemenyekkel->isChecked();
        const bool egyszeru = p->cbEgyszerusitett->isChecked();
        const QString nev = egyszeru ? QStringLiteral("Számla lista1") : QStringLiteral("Számla lista2");
        // the list's details stay still while the printout walks the heads
        const TDataSetEvent gorgetes = SQL->AfterScroll;
        SQL->AfterScroll = nullptr;
        dsSQL->SetEnabled(false);
        // Remembers the row the user stood on; 0 marks an empty list, which can be printed as
        // well.
        const int kod = SQL->IsEmpty() ? 0 : SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
        try {
            TervixNaplo::Naploz(nev + L(" kezdete."));
            TQuickRep* r = nullptr;
            std::unique_ptr<QObject> ny = ListaNyomtatvany(o, egyszeru, r);
            r->PreviewModal();
            TervixNaplo::Naploz(nev + L(" megsemmisítése."));
            // The printout is deleted while the handler is still off and the source disabled, so
            // nothing of it is left on the dataset when the window comes alive again.
            ny.reset();
            TervixNaplo::Naploz(nev + L(" vége."));
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(nev + L(" nyomtatási hiba: ") + ExceptionMessage(e));
            // The same two steps as on the normal way. Without them a failed print would leave a
            // list whose details no longer follow the rows.
            SQL->AfterScroll = gorgetes;
            dsSQL->SetEnabled(true);
            throw;
        }
        SQL->AfterScroll = gorgetes;
        dsSQL->SetEnabled(true);
        // Comes after the handler is back, so the move to the remembered row also refreshes the
        // details.
        if (kod)
            SQL->Locate(QStringLiteral("kod"), kod);
    }
    TervixNaplo::Naploz(L("Számla lista nyomtatás vége."));
}

// Al is open when the tab of the items is on top, so on another tab the button does nothing. The
// row is put into edit here, changed by the dialog in place, and posted or cancelled here by its
// result.
void TSzamListForm::BModosbtnClick()
{
    if (!Al->Active() || Al->IsEmpty())
        return;
    const bool bejovo = Jel == u'B';
    // The item type before the change, to be compared after the post; incoming items are not split
    // by type.
    const int tipus = bejovo ? 0 : Al->FieldByName(QStringLiteral("tipus"))->AsInteger();
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    Al->Edit();
    TModalResult mr = mrCancel;
    if (bejovo) {
        // The form lives to the end of this block, so it is gone before the row is posted or
        // cancelled.
        std::unique_ptr<TBszamalModosForm, TFormDeleter> f(CreateForm<TBszamalModosForm>(nullptr));
        f->Megnyitas(Al);
        mr = f->ShowModal();
    } else {
        std::unique_ptr<TSzamalModosForm, TFormDeleter> f(CreateForm<TSzamalModosForm>(nullptr));
        f->Megnyitas(Al);
        mr = f->ShowModal();
    }
    // Closing the dialog in any way other than OK drops the changes.
    if (mr != mrOk) {
        Al->Cancel();
        return;
    }
    Al->Post();
    if (bejovo)
        return;
    // an advance deduction changes what its advance invoice has used
    const int ujTipus = Al->FieldByName(QStringLiteral("tipus"))->AsInteger();
    if (ujTipus == 3 && Al->FieldByName(QStringLiteral("adattipus"))->AsInteger() == 1)
        TervixSzamlaData::ElolegFelhasznalasFrissites(Al->FieldByName(QStringLiteral("adat"))->AsString(),
                                                      SQL->FieldByName(QStringLiteral("cegkod"))->AsInteger());
    // Redone just when the type really changed. It stands last because the reload behind it closes
    // Al, from which the fields above are read.
    if (ujTipus != tipus)
        TipusFelosztasFrissites(kod);
}

// Loads the whole invoice by its key, lets it work out its amounts by type, and reloads the list
// so that the new amounts show. An invoice no longer found is left without an error.
void TSzamListForm::TipusFelosztasFrissites(int Kod)
{
    TTervixKimenoSzamlaData sz;
    sz.Megnyitas(Kod);
    if (!sz.Letezik())
        return;
    sz.TipusFelosztas();
    Frissites(Kod);
}

void TSzamListForm::btNyomtatClick()
{
    if (Jel == u'B' || !SQL->Active() || SQL->IsEmpty())
        return;
    // The flag means "without copy mark" while the parameter asks for the mark, hence the
    // negation. The last argument is true for a proforma, as incoming invoices were turned away
    // above.
    szamlanyomtatas::KimenoSzamlaMegtekintes(L("SZÁMLA LISTA"), SQL->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                             !SzamList::MasolatJelNelkul(), -1, szamlanyomtatas::TEszkoz::Kerdes,
                                             Jel != u' ');
}

bool TSzamListForm::VanSor() const { return SQL->Active() && !SQL->IsEmpty(); }

// Reads the list again with the same text and parameters. Reopening loses the position, so the row
// is looked up by its key. An invoice that no longer fits the filter, such as one just paid in a
// list of unpaid ones, is not found and the cursor stays where the opening put it.
void TSzamListForm::Frissites(int Kod)
{
    SQL->Close();
    SQL->Open();
    Formatumok(SQL);
    SQL->Locate(QStringLiteral("kod"), Kod);
}

bool TSzamListForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // The key is looked at and not used up: the event still goes on to the base class, so the
    // button reacts to it as usual.
    if (Watched == cxButton2 && Event->type() == QEvent::KeyPress)
        cxButton2KeyPress(static_cast<QKeyEvent*>(Event)->key());
    return TTervixDevExForm::eventFilter(Watched, Event);
}

void TSzamListForm::btnFajlokClick()
{
    // Proformas have no attachments here; their button is hidden too.
    if (!VanSor() || Jel == u'P')
        return;
    const int kod = SQL->FieldByName(QStringLiteral("kod"))->AsInteger();
    const bool bejovo = Jel == u'B';
    // the registration or invoice number names a folder: no separators, no
    // bad characters
    const QString mappa = kxfilesystools::MakeValidFileName(
        SQL->FieldByName(bejovo ? QStringLiteral("szam") : QStringLiteral("szamlaszam"))->AsString(), false, QStringLiteral("_"),
        false);
    Fajlok::FajlokMegjelenitese(bejovo ? QStringLiteral("BSZ") : QStringLiteral("KSZ"), kod, mappa, false);
}

void TSzamListForm::BitBtn61Click()
{
    if (!VanSor())
        return;
    // Incoming invoices use 4 and the others 3. BitBtn60Click lists the events by the same numbers
    // and the same invoice number, so a change here must be made there as well.
    UjCRM::UjCRMBejegyzes(SQL->FieldByName(QStringLiteral("partner"))->AsInteger(), 0, Jel == u'B' ? 4 : 3,
                          SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString(), QString(), QString(), 0, QString(), QString(),
                          0);
}

void TSzamListForm::BitBtn60Click()
{
    if (VanSor())
        CrmLista::CRMEsemenyekMegnyitas(Jel == u'B' ? 4 : 3, SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString());
}

void TSzamListForm::BitBtn12Click()
{
    if (VanSor() && Jel == u'B')
        Autolog::AutologMegjelenitese(3, SQL->FieldByName(QStringLiteral("kod"))->AsInteger());
}

void TSzamListForm::btntetelekkelClick()
{
    if (!SQL->Active())
        return;
    std::unique_ptr<TTetelExportForm, TFormDeleter> d(CreateForm<TTetelExportForm>(nullptr));
    if (d->ShowModal() != mrOk)
        return;
    // Works on a copy, so that whatever the export does to the query, the stored one can be
    // exported again with other settings.
    SzamList::TLekerdezes l = FLekerdezes;
    const QString sql = SzamList::TetelExportSQL(l, d->StatSzam());
    SzamList::Beallitas(TetelSQL, sql, l);
    // Opened for the time of the result window and closed after it; the export's text replaces the
    // one set by btnStartClick.
    TetelSQL->Open();
    frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("TetelSQL"), Ford("Lekérdezés"), TetelSQL, this, 0, 0, false,
                                             QString(), QString(), {}, {}, {}, {}, {}, {}, false, QString(), {});
    TetelSQL->Close();
}

// Reads the reporting attempts of the current invoice again without reloading the list. Without
// NAVLap the query must not run, as its table may be missing.
void TSzamListForm::cxButton2Click()
{
    if (!NAVLap || !VanSor())
        return;
    q_prevtrans->Close();
    q_prevtrans->ParamByName(QStringLiteral("kod"))->SetAsInteger(SQL->FieldByName(QStringLiteral("kod"))->AsInteger());
    q_prevtrans->Open();
    NAVFeladasGombBeallitas();
}

void TSzamListForm::cxButton2KeyPress(int Key)
{
    // Shows the reporting button even where the rules of NAVFeladasGombBeallitas hide it, until
    // those rules are applied again or, under 3.0, the button has been used.
    if (Key == Qt::Key_N)
        b_nav_online_feladas->setVisible(true);
}

void TSzamListForm::cxButton3Click() { NAV_Onl_Szamla_Infok::SzamlaszamTranzakciobol(); }

void TSzamListForm::cxButton4Click()
{
    if (VanSor())
        NAV_Transactions::NAVTranzakciokMegjelenitese(SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString());
}

void TSzamListForm::cxButton5Click() { NAV_Onl_Szamla_Infok::NAVOnlineSzamlaInfokMegjelenitese(); }

void TSzamListForm::b_nav_online_feladasClick()
{
    if (!VanSor())
        return;
    // The version of the attempt the grid stands on, or an empty text for an invoice with no
    // attempt yet.
    const QString verzio = q_prevtrans->Active() && !q_prevtrans->IsEmpty()
                               ? q_prevtrans->FieldByName(QStringLiteral("verzio"))->AsString()
                               : QString();
    NAV_Szamla_Feladas::NAVSzamlaFeladasMegjelenitese(SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString(), verzio);
    // Hidden after use; the next row change or a click on cxButton2 decides again whether it is
    // needed.
    if (Szolg.NAV30)
        b_nav_online_feladas->setVisible(false);
}

void TSzamListForm::StatuszIndokMegjelenites()
{
    if (!q_prevtrans->Active() || q_prevtrans->IsEmpty())
        return;
    // The column is missing from the query below version 3.0, and then no message appears.
    if (TField* f = q_prevtrans->FindField(QStringLiteral("statuszindok")))
        frmTervixMsgDialog::TervixShowMessageCaption(Ford("(!) Figyelmeztetés indoka"), f->AsString());
}

// Offers reporting where it still makes sense. With no attempt the version is empty and differs
// from "3.0", so the button shows; an attempt of "2.0" shows it too. A "3.0" attempt hides it
// unless the invoice's state is "Hiba!" or "Sikertelen!". Those two texts are compared literally,
// so they must match what the query returns.
void TSzamListForm::NAVFeladasGombBeallitas()
{
    if (!Szolg.NAV30 || !NAVLap)
        return;
    const QString verzio = q_prevtrans->Active() && !q_prevtrans->IsEmpty()
                               ? q_prevtrans->FieldByName(QStringLiteral("verzio"))->AsString()
                               : QString();
    const QString allapot = VanSor() ? SQL->FieldByName(QStringLiteral("nav_statusznev"))->AsString() : QString();
    b_nav_online_feladas->setVisible(verzio != QLatin1String("3.0") || allapot == QLatin1String("Hiba!")
                                     || allapot == QLatin1String("Sikertelen!"));
}

// Turns the current item's job bag code into the numeric key of the bag. The answer is 0 when no
// items are open, when the item has no bag and when the code is unknown, as max and coalesce give
// a value even without a row.
int TSzamListForm::TervixTaskaBtn1GetTaskaszam()
{
    if (!Al->Active() || Al->IsEmpty())
        return 0;
    const QString taska = Al->FieldByName(QStringLiteral("taska"))->AsString().trimmed();
    if (taska.isEmpty())
        return 0;
    return DefaultPgConnection()
        ->QueryValue(QStringLiteral("select coalesce(max(szam), 0) from taska where taskaszam = $1"), {taska})
        .toInt();
}

void TSzamListForm::Adatok()
{
    const bool van = SQL->Active() && !SQL->IsEmpty();
    // Gives an empty text when there is no row or the query has no such column, so one list of
    // labels serves the three kinds. The display text is used to keep the number formats set by
    // Formatumok.
    const auto ertek = [this, van](const char* Mezo) {
        TField* f = van ? SQL->FindField(QString::fromLatin1(Mezo)) : nullptr;
        return f ? f->DisplayText().trimmed() : QString();
    };
    const std::pair<QLabel*, const char*> mezok[] = {
        {lblNetto, "netto"},         {lblAfa, "afa"},           {lblBrutto, "total"},          {lblFizetett, "fizetett"},
        {lblTartozik, "tartozik"},   {lblDNetto, "dnetto"},     {lblDAfa, "dafa"},             {lblDBrutto, "dbrutto"},
        {lblDFizetett, "dfizetett"}, {lblDTartozik, "dtartozik"}, {lblArfolyam, "arfolyam"},   {lblFeltoltes, "feltoltes_ideje"},
        {lblLetoltes, "letoltes_ideje"}, {lblLetoltoFelh, "letolto_felh"}, {lblLetoltoIp, "letolto_ip"},
        {lblESzamlaUrl, "eszamla_url"}};
    for (const auto& [l, m] : mezok)
        l->setText(ertek(m));
    lblDevizaFej->setText(ertek("dev"));
    lblDevizaFej2->setText(lblDevizaFej->text());
    const bool bejovo = Jel == u'B';
    // The same labels read khkod and ktghely on incoming heads, kontir and kateg on the others;
    // the topic exists for incoming invoices and is blanked otherwise.
    lblKontir->setText(ertek(bejovo ? "khkod" : "kontir"));
    lblKtghely->setText(ertek(bejovo ? "ktghely" : "kateg"));
    lblTema->setText(bejovo ? ertek("tema") : QString());
}
