/*
 * Shows the current data of one package in a vertical grid and its logged earlier states in a
 * table below one search field. Nyitas checks the starting value and fills the search field, and
 * Frissites does the real loading from whatever that field and cb_tipus hold. Both queries are
 * built from Csomaglista_SQL, once for the live record and once for the log, and the code of the
 * found record links the two. Rows, columns and the analysis frame are created at the first
 * successful load and reused afterwards. ValasztClick fills the same search field from the article
 * and package pickers.
 */
#include "stock/packages/cikkcsomagtortenet.h"

#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/packages/cikkvalasztas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxverticalgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QEvent>
#include <QLabel>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

// These values are also the item positions in cb_tipus, so the order given to SetItems must follow
// them.
constexpr int TipusAzonosito = 0;
constexpr int TipusKod = 1;

// The code typed for a search by code; raises when it is not a whole number.
int Csomag_Kod(const QString& aSzoveg)
{
    // Surrounding spaces are accepted: " 125 " gives 125, while "12a" or an empty text raises.
    int kod = 0;
    if (!TryStrToInt(aSzoveg.trimmed(), kod))
        throw Exception(L("Érvénytelen csomag kód!"));
    return kod;
}

// Looks up a caption in a list of "field=caption" entries, ignoring case in the field name. With
// "kod=Kód" the field KOD gives "Kód"; only the first equals sign separates, so a caption may
// contain more of them. An entry with nothing before the sign is passed over, and no match gives
// an empty string, which Frissites uses to hide the row.
QString Felirat(const QStringList& aFeliratok, const QString& aMezo)
{
    for (const QString& f : aFeliratok) {
        const qsizetype i = f.indexOf(QLatin1Char('='));
        if (i > 0 && f.left(i).compare(aMezo, Qt::CaseInsensitive) == 0)
            return f.mid(i + 1);
    }
    return QString();
}

}  // namespace

namespace CikkCsomagTortenet {

// A null or empty aErtek still opens the window, with an empty search field; a value that matches
// no package shows an error and the window never appears.
void CikkCsomag_Tortenet(int aKeresesTipus, const QVariant& aErtek)
{
    std::unique_ptr<Tfrm_CsomagTortenet, TFormDeleter> f(CreateForm<Tfrm_CsomagTortenet>(nullptr));
    if (!f->Nyitas(aKeresesTipus, aErtek))
        return;
    f->ShowModal();
}

}  // namespace CikkCsomagTortenet

// The queries start with a statement that returns no rows, because the real one is known only in
// Frissites. For the same reason the history view is created without columns.
Tfrm_CsomagTortenet::Tfrm_CsomagTortenet(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    q_csomag = CreateTervixQuery(this, L("select 1 where false"));
    q_naplo = CreateTervixQuery(this, L("select 1 where false"));
    ds_csomag = new TDataSource(this);
    ds_csomag->SetDataSet(q_csomag);
    ds_naplo = new TDataSource(this);
    ds_naplo->SetDataSet(q_naplo);
    setupUi(this);
    b_bezar->SetModalResult(mrCancel);
    cb_tipus->SetItems({L("Azonosító"), L("Kód")});
    cb_tipus->SetDropDownListStyle(lsFixedList);
    cb_tipus->SetItemIndex(TipusAzonosito);
    vg_csomag->SetDataSource(ds_csomag);
    tv_tortenet = CreateGridView(g_tortenet, L("tv_tortenet"), ds_naplo, {}, {.GroupByBox = true});
    kxdevextools::SetGridViewReadOnly(tv_tortenet);
    FElemzoGrid->SetGridNev(L("CIKK_CSOMAG_TORTENET_GRID"));
    connect(b_megnyit, &QPushButton::clicked, this, [this] { FrissitesHibaval(); });
    connect(b_valaszt, &QPushButton::clicked, this, [this] { ValasztClick(); });
}

Tfrm_CsomagTortenet::~Tfrm_CsomagTortenet() = default;

bool Tfrm_CsomagTortenet::Nyitas(int aKeresesTipus, const QVariant& aErtek)
{
    FElso = true;
    e_keres->SetText(QString());
    // Any search type other than TipusKod is treated as a search by identifier.
    cb_tipus->SetItemIndex(aKeresesTipus == TipusKod ? TipusKod : TipusAzonosito);
    if (aErtek.isNull() || aErtek.toString().isEmpty())
        return true;
    const QString ertek = aErtek.toString();
    e_keres->SetText(ertek);
    TTervixCikkCsomagData cs;
    bool van = false;
    if (aKeresesTipus == TipusKod) {
        int kod = 0;
        // Text that is not a number leaves van false, so it ends in the same "not found" message
        // as an unknown code and raises nothing.
        van = TryStrToInt(ertek.trimmed(), kod) && cs.Megnyitas_Koddal(kod, true);
    } else {
        // The value is bound, never part of the statement.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, L("select cikk_kod from cikk_csomag where csomag_azonosito = :azo")));
        q->ParamByName(L("azo"))->SetAsString(ertek);
        q->Open();
        van = !q->IsEmpty();
        if (van)
            Cikk_Info(q->Fields()[0]->AsInteger());
    }
    if (!van) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem található csomag a megadott kóddal: ") + ertek + L("!"));
        return false;
    }
    // Only the search by code opens cs; the identifier branch has already filled the article info
    // from its own query.
    if (aKeresesTipus == TipusKod)
        Cikk_Info(cs.daCikk_Kod());
    return true;
}

// Keeps the article code as well as the text, since ValasztClick offers this article as the
// starting choice.
void Tfrm_CsomagTortenet::Cikk_Info(int aCikk_Kod)
{
    FCikk_Kod = aCikk_Kod;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, false, true, FCikk_Info);
    l_cikk_info->setText(FCikk_Info.Info);
}

bool Tfrm_CsomagTortenet::event(QEvent* e)
{
    const bool r = TTervixDevExForm::event(e);
    if (e->type() == QEvent::WindowActivate && FElso) {
        // Paints the window at once, so it is visible while the queries below hold up the event
        // loop.
        repaint();
        FrissitesHibaval();
    }
    return r;
}

// Frissites reports bad input and a missing package by raising; this wrapper turns that into a
// message. The wait cursor object is already destroyed by then, as the stack is unwound before the
// handler runs.
void Tfrm_CsomagTortenet::FrissitesHibaval()
{
    try {
        Frissites();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void Tfrm_CsomagTortenet::Frissites()
{
    TWaitCursor varakozas;
    // Both queries are closed before the input is checked, so a failed search does not leave the
    // previous package on screen.
    q_csomag->Close();
    q_naplo->Close();
    QString sel, from, where;
    QStringList szelessegek, feliratok;
    // The conditions below are appended with "and", so the where part must already hold at least
    // one condition.
    TervixBizonylatGenerator::Csomaglista_SQL(false, sel, from, szelessegek, feliratok, where);
    const QString szoveg = e_keres->Text().trimmed();
    const bool kodra = cb_tipus->ItemIndex() == TipusKod;
    const int kod0 = kodra ? Csomag_Kod(szoveg) : 0;
    where += kodra ? L(" and c.kod = :csomag_kod") : L(" and c.csomag_azonosito = :csomag_azo");
    q_csomag->SetSQLText(sel + from + where);
    if (kodra)
        q_csomag->ParamByName(L("csomag_kod"))->SetAsInteger(kod0);
    else
        q_csomag->ParamByName(L("csomag_azo"))->SetAsString(szoveg);
    q_csomag->Open();
    if (q_csomag->IsEmpty()) {
        q_csomag->Close();
        throw Exception(L("Az adott csomag nem található!"));
    }
    // The rows are built once, from the fields of the first result, and bound by field name, so
    // later searches only change the data. Fields without a caption get a hidden row.
    if (vg_csomag->RowCount() == 0) {
        vg_csomag->BeginUpdate();
        for (int i = 0; i < q_csomag->FieldCount(); ++i) {
            const QString mezo = q_csomag->Fields()[i]->FieldName();
            TcxDBEditorRow* r = vg_csomag->Add();
            r->Properties.DataBinding.FieldName = mezo;
            r->Properties.Caption = Felirat(feliratok, mezo);
            r->Visible = !r->Properties.Caption.isEmpty();
        }
        vg_csomag->EndUpdate();
    }
    // Taken from the found record and not from the search text, so the history loads the same way
    // for both search types.
    const int kod = q_csomag->FieldByName(L("kod"))->AsInteger();
    QString nsel, nfrom, nwhere;
    QStringList nszelessegek, nfeliratok;
    TervixBizonylatGenerator::Csomaglista_SQL(true, nsel, nfrom, nszelessegek, nfeliratok, nwhere);
    // Log rows have their own kod; naplo_eredeti_rekord_id holds the code of the package they
    // belong to, and ordering by kod lists them in ascending log code.
    q_naplo->SetSQLText(nsel + nfrom + nwhere + L(" and c.naplo_eredeti_rekord_id = :kod") + L("\r\norder by kod"));
    q_naplo->ParamByName(L("kod"))->SetAsInteger(kod);
    q_naplo->Open();
    if (tv_tortenet->ColumnCount() == 0)
        TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(tv_tortenet, nfeliratok, nszelessegek, {});
    // Runs after the columns exist, and once per window however many searches follow.
    if (!FInicializalva) {
        FElemzoGrid->InitFrame(g_tortenet, this, true);
        FInicializalva = true;
    }
}

// Lets the user pick an article, then one of its packages. The form's fields are written only at
// the end, so a cancelled picker, an unset hook or an empty choice leaves the current search as it
// was.
void Tfrm_CsomagTortenet::ValasztClick()
{
    int cikk = FCikk_Kod;
    if (!StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(cikk, false))
        return;
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas)
        return;
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    if (!TervixBizonylatGenerator::CikkCsomag_Valasztas(cikk, false, QVariant(), QVariant(), false, kodok, mennyisegek,
                                                        false, false, false, QVariant(), igeny, 0, false)
        || kodok.isEmpty())
        return;
    // The picker returns package codes, so the search type is switched to code to match. When
    // several packages were chosen only the first is used.
    cb_tipus->SetItemIndex(TipusKod);
    e_keres->SetText(kodok.first());
    FCsomagKod = kodok.first().toInt();
    Cikk_Info(cikk);
}
