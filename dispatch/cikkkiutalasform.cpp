// The allocation window of one finished-goods item.

#include "dispatch/cikkkiutalasform.h"

#include "dispatch/csomagkiutalasvalasztoform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

using namespace keszarubelso;

namespace CikkKiutalasForm {

namespace {

using TervixRovid::R4;

// One row for each open order line of the item. mennyiseg is the open need: 100 ordered, 30
// delivered and 10 not to deliver give 60, and a line whose need has reached 0 is left out. The
// lateral sum yields a row even for a line without active log rows, so that line stays listed with
// 0 allocated. kiutalhato comes from the item's stock row and not from the line. The text has to
// end inside its where clause, because Frissites appends a condition and the order by.
const char* const ListaSql =
    "select rt.kod, rt.rendelfej, rt.cikk, p.company, rf.kelt, rf.megrendelesszam, rf.szallitas_datuma,"
    " rf.megjegyzes, coalesce(trim(rf.kulsomegrszam), '') kulsomegrszam, rt.cikkszam, rt.cikknev,"
    " rt.mennyiseg - (coalesce(rt.leszallitott, 0) + coalesce(rt.nem_kell_szallitani, 0)) mennyiseg, c.listaar,"
    " coalesce(c.listaar, 0) * coalesce(n.kiutalt, 0) osszeg, coalesce(n.kiutalt, 0) kiutalt,"
    " coalesce(k.mennyiseg, 0) keszlet, coalesce(k.mennyiseg, 0) - coalesce(k.kiutalt, 0) kiutalhato"
    " from karurendeltet rt join karurendelfej rf on rf.kod = rt.rendelfej left join partner p on p.code ="
    " rf.partner left join karucikk c on c.kod = rt.cikk left join karucikkkeszlet k on k.cikk = rt.cikk"
    " left join lateral (select tervix_r4(sum(l.mennyiseg)) kiutalt from karukiutalasnaplo l where l.rendeltet ="
    " rt.kod and l.aktiv = 1) n on true where rt.cikk = :cikk and coalesce(rf.statusz, 0) < 30 and"
    " coalesce(rt.leszallitott, 0) + coalesce(rt.nem_kell_szallitani, 0) < rt.mennyiseg";

}  // namespace

// Returns the window's Modified flag and not its modal result, since the close button yields
// mrCancel even after bookings.
bool KaruCikkKiutalas(int aCikk, int aRendeltet, QWidget* aOwner)
{
    // Approval is asked for in family 1 alone; the short circuit spares the other installations
    // the query.
    if (TNyomdaProfil::Aktualis().Csalad1() &&
        Ertek(L("select x_cnf_user from karucikk where kod = :kod"), {{"kod", aCikk}}).isNull()) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a cikk még nincs jóváhagyva, így nem kiutalható!"), -1, aOwner);
        return false;
    }
    std::unique_ptr<TfrmCikkKiutalas> f(CreateForm<TfrmCikkKiutalas>(aOwner));
    // Has to precede ShowModal: the constructor leaves both queries closed and the item unset.
    f->Megnyitas(aCikk, aRendeltet);
    f->ShowModal();
    return f->Modified;
}

}  // namespace CikkKiutalasForm

using namespace CikkKiutalasForm;

// The data sources are made first, because the grids bind to them, and setupUi comes before the
// grid steps, because they build on its controls.
TfrmCikkKiutalas::TfrmCikkKiutalas(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    FIFO = GlobalOpcioTabla()->ReadBool(QStringLiteral("def_karu_fifo"), true);
    AutomatikusCsomagbontas = !TervixCommonTools::IsAlabontasosKeszlet();
    // Kept apart from the query's own text, so that each refresh starts from the bare select and
    // conditions do not pile up.
    sql = L(ListaSql);
    qLista = CreateTervixQuery(this, sql);
    qLista->setObjectName(QStringLiteral("qLista"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(QStringLiteral("dsLista"));
    dsLista->SetDataSet(qLista);
    // Created without text: Frissites writes the SQL, which depends on the checkbox.
    qKiutalasok = CreateTervixQuery(this, QString());
    qKiutalasok->setObjectName(QStringLiteral("qKiutalasok"));
    dsKiutalasok = new TDataSource(this);
    dsKiutalasok->setObjectName(QStringLiteral("dsKiutalasok"));
    dsKiutalasok->SetDataSet(qKiutalasok);
    styleSarga = new TcxStyle(this);
    styleSarga->Color = QColor(0xff, 0xff, 0xc0);
    stylePiros = new TcxStyle(this);
    stylePiros->Color = QColor(0xff, 0xc0, 0xc0);

    setupUi(this);
    SetCaption(L("Készárucikk kiutalás"));
    ListaRacs();
    // Yellow: ordered and allocated differ; red: the rest exceeds the stock.
    tvLista->OnGetContentStyle = std::bind_front(&TfrmCikkKiutalas::on_tvLista_GetContentStyle, this);
    tvLista->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { GombokBeallitasa(); };

    KiutalasokRacs();

    connect(btnKeziKiutalas, &QPushButton::clicked, this, [this] { btnKeziKiutalasClick(); });
    connect(btnAutoKiutalas, &QPushButton::clicked, this, [this] { btnAutoKiutalasClick(); });
    connect(btnVisszavon, &QPushButton::clicked, this, [this] { btnVisszavonClick(); });
    connect(cbMindenKiutalas, &QCheckBox::clicked, this, [this] { cbMindenKiutalasClick(); });
    btnBezar->SetModalResult(mrCancel);
}

void TfrmCikkKiutalas::ListaRacs()
{
    const TGridColumns listaOszlopok = {
        {"kod", "kod", "colKod", 0, false},
        {"rendelfej", "rendelfej", "colRendelfej", 0, false},
        {"cikk", "cikk", "colCikk", 0, false},
        {"company", "Partner", "colCompany"},
        {"kelt", "Rendelési dátum", "colKelt"},
        {"megrendelesszam", "Megr.szám", "colMegrendelesszam"},
        {"szallitas_datuma", "Szállítás dátuma", "colSzallitasDatuma"},
        {"megjegyzes", "megjegyzes", "colMegjegyzes", 0, false},
        {"kulsomegrszam", "Partner PO", "colKulsomegrszam", 0, false},
        {"cikkszam", "Cikkszám", "colCikkszam"},
        {"cikknev", "Cikknév", "colCikknev"},
        {"mennyiseg", "Rendelt mennyiség", "colMennyiseg", 0, true, false, ",0.####"},
        {"listaar", "listaar", "colListaar", 0, false},
        {"osszeg", "Összeg", "colOsszeg", 0, true, false, ",0.00"},
        {"kiutalt", "Kiutalt", "colKiutalt", 0, true, false, ",0.####"},
        {"keszlet", "Készleten", "colKeszlet", 0, true, false, ",0.####"},
        {"kiutalhato", "Kiutalható", "colKiutalhato", 0, true, false, ",0.####"},
    };
    // kod is the grid's key and also the field by which Frissites finds the focused line again.
    tvLista = CreateGridView(cxGrid1, QStringLiteral("tvLista"), dsLista, listaOszlopok,
                             {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    tvLista->OptionsView().SetFooter(true);
    auto& osszesen = tvLista->DataController()->Summary().FooterSummaryItems();
    osszesen.Add(QStringLiteral("mennyiseg"), skSum, L(",0.####"));
    osszesen.Add(QStringLiteral("osszeg"), skSum, L(",0.00"));
    osszesen.Add(QStringLiteral("kiutalt"), skSum, L(",0.####"));
    // Stock and free quantity belong to the item and repeat on each line, so a sum would multiply
    // them: three lines with a stock of 50 have to show 50, not 150.
    osszesen.Add(QStringLiteral("keszlet"), skMax, L(",0.####"));
    osszesen.Add(QStringLiteral("kiutalhato"), skMax, L(",0.####"));
}

void TfrmCikkKiutalas::KiutalasokRacs()
{
    const TGridColumns kiutalasOszlopok = {
        {"kod", "Kiutalás", "colNaploKod"},
        {"rendelfej", "rendelfej", "colNaploRendelfej", 0, false},
        {"rendeltet", "rendeltet", "colNaploRendeltet", 0, false},
        {"cikk", "cikk", "colNaploCikk", 0, false},
        {"csomag", "csomag", "colNaploCsomag", 0, false},
        {"csomagszam", "Csomagszám", "colNaploCsomagszam"},
        {"kulsomegrszam", "Csomag rendelés száma", "colNaploKulsomegrszam"},
        {"taskaszam", "Táskaszám", "colNaploTaskaszam"},
        {"csomagdatum", "Csomagdátum", "colNaploCsomagdatum", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"mennyiseg", "Mennyiség", "colNaploMennyiseg", 0, true, false, ",0.####"},
        {"raktar", "Raktár", "colNaploRaktar"},
        {"rakhely", "Rakhely", "colNaploRakhely"},
    };
    tvKiutalasok = CreateGridView(cxGrid2, QStringLiteral("tvKiutalasok"), dsKiutalasok, kiutalasOszlopok,
                                  {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    tvKiutalasok->OptionsView().SetFooter(true);
    tvKiutalasok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("mennyiseg"), skSum,
                                                                      L(",0.####"));
    // Revocation takes the focused allocation, so a change of focus in this grid matters to the
    // buttons too.
    tvKiutalasok->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { GombokBeallitasa(); };
}

void TfrmCikkKiutalas::on_tvLista_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                                  TcxStyle*& style)
{
    if (!r.IsData())
        return;
    const auto ertek = [&](const char* n) {
        return r.Values(v->GetColumnByFieldName(QString::fromLatin1(n))->Index()).toDouble();
    };
    const double rendelt = R4(ertek("mennyiseg")), kiutalt = R4(ertek("kiutalt"));
    // Red is tested first, because a line short of stock also differs in its quantities and would
    // otherwise turn yellow. With 100 needed and 40 allocated the rest is 60: a stock of 50 gives
    // red, a stock of 60 yellow. The stock compared is the item's whole stock, with what is
    // already allocated still in it.
    if (R4(rendelt - kiutalt) > R4(ertek("keszlet")))
        style = stylePiros;
    else if (rendelt != kiutalt)
        style = styleSarga;
}

TfrmCikkKiutalas::~TfrmCikkKiutalas() = default;

// An aRendeltet of 0 or less means no particular line: the box starts checked and the item's open
// lines are all listed. setChecked does not emit clicked, so the list is loaded by the explicit
// Frissites at the end.
void TfrmCikkKiutalas::Megnyitas(int aCikk, int aRendeltet)
{
    fCikk = aCikk;
    FRendeltet = aRendeltet;
    cbMindenKiutalas->setProperty("Tag", aRendeltet);
    cbMindenKiutalas->setChecked(aRendeltet <= 0);
    Frissites();
}

void TfrmCikkKiutalas::Frissites()
{
    // Read before qLista closes, as the focused row is lost then. On the first load, or after an
    // empty list, the line given to Megnyitas takes its place.
    const int fokusz = qLista->Active() && !qLista->IsEmpty() ? qLista->FieldByName(QStringLiteral("kod"))->AsInteger()
                                                               : FRendeltet;
    // Without a given line an unchecked box restricts nothing. The same flag decides on the
    // condition and on setting its parameter, because :rendeltet is in the text only together with
    // the condition.
    const bool szukitett = FRendeltet > 0 && !cbMindenKiutalas->isChecked();
    qLista->Close();
    qLista->SetSQLText(sql + (szukitett ? L(" and (rt.kod = :rendeltet)") : QString()) +
                       L(" order by rf.kelt, rt.kod"));
    qLista->ParamByName(QStringLiteral("cikk"))->SetAsInteger(fCikk);
    if (szukitett)
        qLista->ParamByName(QStringLiteral("rendeltet"))->SetAsInteger(FRendeltet);
    qLista->Open();
    if (fokusz > 0)
        qLista->Locate(QStringLiteral("kod"), fokusz, {});
    // The allocations follow the checkbox and not the focused line: with the box checked, those of
    // the item's other open orders are listed as well.
    qKiutalasok->Close();
    qKiutalasok->SetSQLText(
        L("select n.kod, rt.rendelfej, n.rendeltet, cs.cikk, n.csomag,") +
        keszarudatamodule::CsomagszamKifejezes(QStringLiteral("cs.csomagszam"), QStringLiteral("cs.kod")) +
        L(" csomagszam, cs.kulsomegrszam, cs.taskaszam, cs.csomagdatum, n.mennyiseg, r.nev raktar, rh.nev rakhely"
          " from karukiutalasnaplo n join karurendeltet rt on rt.kod = n.rendeltet join karurendelfej rf on rf.kod ="
          " rt.rendelfej join karucsomag cs on cs.kod = n.csomag left join karuraktar r on r.kod = cs.raktar"
          " left join karurakhely rh on rh.kod = cs.rakhely where n.aktiv = 1 and cs.cikk = :cikk and"
          " coalesce(rf.statusz, 0) < 30") +
        (szukitett ? L(" and n.rendeltet = :rendeltet") : QString()) + L(" order by n.rendeltet, cs.csomagdatum desc"));
    qKiutalasok->ParamByName(QStringLiteral("cikk"))->SetAsInteger(fCikk);
    if (szukitett)
        qKiutalasok->ParamByName(QStringLiteral("rendeltet"))->SetAsInteger(FRendeltet);
    qKiutalasok->Open();
    // Comes last, because the buttons depend on the rows of both reloaded queries.
    GombokBeallitasa();
}

void TfrmCikkKiutalas::GombokBeallitasa()
{
    // Also runs on focus changes, so each query is checked for being open and filled before a
    // field is read.
    const bool sor = qLista->Active() && !qLista->IsEmpty();
    // Without a row each quantity counts as 0, which makes the comparisons below false.
    const auto m = [&](const char* n) { return sor ? R4(qLista->FieldByName(QString::fromLatin1(n))->AsFloat()) : 0.0; };
    // Allocation needs an open rest and free stock at once: a need of 60 with 60 allocated
    // disables both buttons, and so does a free quantity of 0 or less.
    const bool kiutalhato = sor && qLista->FieldByName(QStringLiteral("kod"))->AsInteger() >= 1 &&
                            m("mennyiseg") > m("kiutalt") && m("kiutalhato") > 0;
    btnKeziKiutalas->setEnabled(kiutalhato);
    btnAutoKiutalas->setEnabled(kiutalhato);
    // Matches the two sources btnVisszavonClick draws on: the focused allocation, or else one of
    // the focused line.
    btnVisszavon->setEnabled((sor && m("kiutalt") > 0) ||
                             (qKiutalasok->Active() && !qKiutalasok->IsEmpty() &&
                              qKiutalasok->FieldByName(QStringLiteral("kod"))->AsInteger() > 0));
}

void TfrmCikkKiutalas::btnKeziKiutalasClick()
{
    if (qLista->IsEmpty())
        return;
    const int rendeltet = qLista->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The rest is handed to the chooser: a need of 60 with 40 allocated gives 20.
    const double kiutalando = R4(qLista->FieldByName(QStringLiteral("mennyiseg"))->AsFloat() -
                                 qLista->FieldByName(QStringLiteral("kiutalt"))->AsFloat());
    QString kodok;
    if (!CsomagKiutalasValasztoForm::CsomagKiutalasValasztas(fCikk, rendeltet, kodok, this, kiutalando))
        return;
    // Whole packages come back as keys and are booked here. With an empty kodok this method books
    // nothing itself but still reloads, as after a booking.
    if (!kodok.isEmpty())
        CsomagKiutalasEgesz(kodok, rendeltet);
    Modified = true;
    Frissites();
}

void TfrmCikkKiutalas::btnAutoKiutalasClick()
{
    if (qLista->IsEmpty())
        return;
    if (AutomatikusKiutalas(qLista->FieldByName(QStringLiteral("kod"))->AsInteger(), FIFO, AutomatikusCsomagbontas,
                            this))
        Modified = true;
    // Reloads whatever the outcome, while the revocation reloads only after a success.
    Frissites();
}

void TfrmCikkKiutalas::btnVisszavonClick()
{
    // The focused allocation; on a line without one in view, its first.
    int naplo = 0;
    if (qKiutalasok->Active() && !qKiutalasok->IsEmpty())
        naplo = qKiutalasok->FieldByName(QStringLiteral("kod"))->AsInteger();
    // Reached when the lower grid has no row or no valid key. The line's active log row with the
    // lowest key is taken then.
    if (naplo <= 0 && !qLista->IsEmpty())
        naplo = Ertek(L("select kod from karukiutalasnaplo where rendeltet = :r and aktiv = 1 order by kod limit 1"),
                      {{"r", qLista->FieldByName(QStringLiteral("kod"))->AsInteger()}})
                    .toInt();
    // With false the user is asked first; after a no the window stays as it is.
    if (KiutalasVisszavonas(naplo, false)) {
        Modified = true;
        Frissites();
    }
}

void TfrmCikkKiutalas::cbMindenKiutalasClick()
{
    Frissites();
}
