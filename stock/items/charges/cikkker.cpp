/*
 * Runs the article search dialog: the filter fields are turned into one parameterised SELECT on
 * cikk, the result is shown in a grid, and the chosen article code goes back to the caller. The
 * Cikk_ functions at the end all go through Futtatas, which creates the form, optionally prefills
 * it from a searched article and starts the search before showing it modally. btnStartClick builds
 * the query text and its parameters from the same flags, and on the first search it also creates
 * the fields and the grid columns. qCikk is the shared state: the buttons and menu items work on
 * its current row through AktualisCikk or walk all its rows. A searched article kept in FKeresett
 * additionally drives the red marking of cells that differ from it.
 */
#include "stock/items/charges/cikkker.h"
#include "stock/items/register/hist.h"

#include "base/kxrangeparser.h"
#include "customfields/cxtervixegyenimezobutton.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixcds.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/charges/dzumkeszletosszevetes.h"
#include "stock/items/charges/frmcikktartszerkeszto.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/valuation/razonform.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include "hooks/dispatchhooks.h"
#include "hooks/egyedimezohooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace CikkKer {

void CikkTortenet(int CikkKod) { Hist::Cikk_Tortenet_Megnyitas(CikkKod, 0); }

// Replaces each character above 'z' (code 122) by an underscore, which LIKE reads as any one
// character, so "kék" becomes "k_k" and matches with or without the accent. The digits, the ASCII
// letters and the characters %, _ and backslash lie at or below 122 and stay as they are, which
// NevMinta relies on.
QString Ekezet_Helyettesites(const QString& Szoveg)
{
    QString s = Szoveg;
    for (QChar& c : s)
        if (c.unicode() > 122)
            c = QLatin1Char('_');
    return s;
}

}  // namespace CikkKer

namespace {

// The outside (old) article number is shown: 5025, 370, 5099, the 431 and
// 374 families and the roll-label installations.
bool KulsoCikkszamLathato(const TNyomdaProfil& p)
{
    return p.KodIn({5025, 370, 5099, 374, 10374}) || p.Csalad431() || TervixCommonTools::IsTekercsesNyomda();
}

// The number of a filter field; text that is no number raises the
// conversion error before anything is sent to the database.
double Szam(const QLineEdit* e) { return StrToFloat(e->text().trimmed()); }
// A ticked filter with a blank field sets no bound; without this test the blank text would reach
// Szam and fail to convert.
bool Kitoltve(const QLineEdit* e) { return !e->text().trimmed().isEmpty(); }

// A name part as a LIKE pattern: what the user typed is matched literally,
// only the accented letters stand for any one character.
QString NevMinta(const QString& Szoveg)
{
    // Lower case matches the lower(cikk.nev) of the query. The backslash has to be doubled before
    // the other two replacements, otherwise the backslashes they add would be doubled as well.
    // Typing "Ív 50%" gives "ív 50%", then "ív 50\%", and with the accent replaced and the outer
    // wildcards added "%_v 50\%%".
    QString s = Szoveg.toLower();
    s.replace(QLatin1Char('\\'), L("\\\\"));
    s.replace(QLatin1Char('%'), L("\\%"));
    s.replace(QLatin1Char('_'), L("\\_"));
    return QLatin1Char('%') + CikkKer::Ekezet_Helyettesites(s) + QLatin1Char('%');
}

// Joins the usable package states into a comma-separated list for an SQL "in (...)". The items are
// integers, so they can stand in the query text without parameters.
QString AllapotLista()
{
    QStringList l;
    for (int a : TervixCikkData::Hasznalhato_Csomag_Allapotok)
        l << QString::number(a);
    return l.join(QLatin1Char(','));
}

}  // namespace

// The order matters: the query and its data source exist before the grid view is bound to them,
// and setupUi creates the widgets that every later step uses. The label types are loaded here
// because Oszlopok later copies them from the combo box into the grid's lookup list.
TCikkKerForm::TCikkKerForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qCikk = CreateTervixQuery(this, L("select * from cikk where false"));
    qCikk->setObjectName(L("qCikk"));
    dsCikk = new TDataSource(this);
    dsCikk->setObjectName(L("dsCikk"));
    dsCikk->SetDataSet(qCikk);

    setupUi(this);

    // The columns are made once the query has its fields (Oszlopok).
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsCikk, {}, {.KeyFieldNames = L("kod")});
    ElemzoGrid1 = new TElemzoGrid(this);
    ElemzoGrid1->SetGridNev(L("CIKK_KERESO_GRID"));
    ElemzoGrid1->InitFrame(cxGrid1, this, false);

    pmEgyeb = new QMenu(this);
    miKeszletRaktarankent = pmEgyeb->addAction(L("Készlet raktáranként"));
    miDzum = pmEgyeb->addAction(L("Dzúm / Tervix készlet összevetés"));
    QMenu* alabontott = pmEgyeb->addMenu(L("Alábontott készlet"));
    miAlabontott = alabontott->menuAction();
    miTeljes = alabontott->addAction(L("Teljes"));
    miMegtalalt = alabontott->addAction(L("A keresőben megtalált cikkek"));
    miKizartTartomany = alabontott->addAction(L("Kizárt (íves) cikk tartomány beállítása"));
    miAzonositoLap = pmEgyeb->addAction(L("Azonosító lap nyomtatása"));
    miMegsem = pmEgyeb->addAction(L("Mégsem"));
    btnEgyeb->setMenu(pmEgyeb);

    cmbSzalirany->addItems({L("H"), L("K"), L("-")});
    cmbCimkeRelacio->addItems({L("egyenlő"), L("nem egyenlő")});

    // The custom-field button of articles in the filter area.
    TLayoutGroup* g = nullptr;
    cxTervixEgyeniMezoButton::EgyeniMezoButtonLetrehozas(this, lcEgyeniMezo->Root(), L("cikk"), FEgyeniMezoGomb, g,
                                                         false, QString(), 0);
    // The group is shown only where a producer for the custom-field collector is registered in the
    // hooks.
    grpEgyeniMezo->setVisible(bool(EgyediMezoHooks.EgyeniMezoGyujtoGyarto));

    // Installation set-up.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    const bool tekercsCimkes = TervixCommonTools::IsTekercsesNyomda();
    cbSzabadSzamitas->setVisible(tekercsCimkes);
    btnAlabontas->setVisible(alabontasos);
    // The filter needs a roll-label installation, while the column of the same value in Oszlopok
    // follows KulsoCikkszamLathato alone and so can also be shown elsewhere.
    grpKulso->setVisible(tekercsCimkes && KulsoCikkszamLathato(p));
    miAzonositoLap->setVisible(alabontasos && p.KodIn({5012, 15012, 996}));
    miKeszletRaktarankent->setVisible(tekercsCimkes);
    miDzum->setVisible(tekercsCimkes);
    miAlabontott->setVisible(tekercsCimkes);
    grpCimke->setVisible(alabontasos);
    TipusSzotar();
    CimkeTipusok();
    PartnerLista();
    // Default periods: recorded in the last seven days, and free stock looked at seven days ahead.
    // They take effect only when the matching box is ticked.
    const QDate ma = QDate::currentDate();
    deRogzTol->setDate(ma.addDays(-7));
    deRogzIg->setDate(ma);
    deSzabad->setDate(ma.addDays(7));
    // Nothing can be chosen before a search; the AfterOpen handler set in Gombok enables these two
    // buttons once there are rows.
    btnValaszt->setEnabled(false);
    btnTerhelesek->setEnabled(false);

    Gombok();
}

TCikkKerForm::~TCikkKerForm() = default;

// Connects the buttons and menu items and sets the handlers of the query and the grid. It runs
// last in the constructor because it uses the menu actions, qCikk and TableView1 created there.
void TCikkKerForm::Gombok()
{
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnValaszt, &QPushButton::clicked, this, [this] { btnValasztClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { btnBezarasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { btnSzurokClick(); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] { btnBeallitasokClick(); });
    connect(btnBizonylatok, &QPushButton::clicked, this, [this] { btnBizonylatokClick(); });
    connect(btnTerhelesek, &QPushButton::clicked, this, [this] { btnTerhelesekClick(); });
    connect(btnAlabontas, &QPushButton::clicked, this, [this] { btnAlabontasClick(); });
    connect(btnCikkszamTartomany, &QPushButton::clicked, this, [this] { btnCikkszamTartomanyClick(); });
    connect(miKeszletRaktarankent, &QAction::triggered, this, [this] { miKeszletRaktarankentClick(); });
    connect(miDzum, &QAction::triggered, this, [this] { miDzumClick(); });
    connect(miTeljes, &QAction::triggered, this, [this] { miTeljesClick(); });
    connect(miMegtalalt, &QAction::triggered, this, [this] { miMegtalaltClick(); });
    connect(miKizartTartomany, &QAction::triggered, this, [this] { miKizartTartomanyClick(); });
    connect(miAzonositoLap, &QAction::triggered, this, [this] { miAzonositoLapClick(); });
    // Runs after each search, since btnStartClick closes and reopens the query. AfterClose
    // disables the buttons first, so they stay disabled if opening fails or finds no rows.
    qCikk->AfterOpen = [this](TDataSet*) {
        btnValaszt->setEnabled(!qCikk->IsEmpty());
        btnTerhelesek->setEnabled(!qCikk->IsEmpty());
    };
    qCikk->AfterClose = [this](TDataSet*) {
        btnValaszt->setEnabled(false);
        btnTerhelesek->setEnabled(false);
    };
    // Row colours, and the cells that differ from the searched article.
    auto* zold = new TcxStyle(this);
    // The styles are children of the form and the handler below keeps plain pointers to them, so
    // they have to live as long as the grid can ask for a style.
    zold->Color = QColor(0xC8, 0xF0, 0xC8);
    auto* lila = new TcxStyle(this);
    lila->Color = QColor(0xE0, 0xC8, 0xF0);
    auto* piros = new TcxStyle(this);
    piros->TextColor = Qt::red;
    piros->HasFont = true;
    piros->Font.setBold(true);
    TableView1->OnGetContentStyle = [this, zold, lila, piros](TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                              TcxGridDBColumn* c, TcxStyle*& st) {
        if (!r.IsData())
            return;
        // Reads a field of the row being drawn through its grid column, not through qCikk, whose
        // current record may be another row. The column name must carry the same "col_" prefix
        // that Oszlopok passes; a column that was not made gives an empty value.
        auto ertek = [&](const char* mezo) {
            TcxGridDBColumn* o = v->FindItemByName(L("col_") + QLatin1String(mezo));
            return o ? r.Values(o->Index()) : QVariant();
        };
        // The cell mark comes before the row colour: a differing cell gets the bold red text and
        // returns, so it does not take the violet or green of its row. The column may be null, and
        // then only the row colour applies.
        if (c && CikkKer::ElteroErtek(FKeresettCikk, FKeresett, c->DataBinding.FieldName,
                                      ertek(c->DataBinding.FieldName.toLatin1().constData()))) {
            st = piros;
            return;
        }
        switch (CikkKer::SorSzin(ertek("fsc").toBool(), ertek("vedett").toBool())) {
        case CikkKer::ssVedett: st = lila; break;
        case CikkKer::ssFsc: st = zold; break;
        case CikkKer::ssNincs: break;
        }
    };
}

// Fills the type filter with the name as text and the code as item data. Without the dictionary
// the list stays empty with no current item, and btnStartClick then leaves the type condition out
// even if its box is ticked.
void TCikkKerForm::TipusSzotar()
{
    cmbTipus->clear();
    TTervixSzotarCDS* szotar = dmKonstansok::GlobalTervixSzotar();
    std::unique_ptr<TTervixClientDataSet> t(szotar ? szotar->GetSzotar(L("cikktipus"), nullptr) : nullptr);
    if (!t)
        return;
    // Detached from any parent, so the unique_ptr is the sole owner and frees the data set on
    // return.
    t->setParent(nullptr);
    for (t->First(); !t->Eof(); t->Next())
        cmbTipus->addItem(t->FieldByName(L("nev"))->AsString(), t->FieldByName(L("kod"))->AsInteger());
}

// Without a registered provider the list holds the single entry 0. Code 0 is preselected, and if
// the provider does not offer it findData returns -1 and qMax falls back to the first entry.
void TCikkKerForm::CimkeTipusok()
{
    cmbCimkeTipus->clear();
    const QList<QPair<int, QString>> tipusok =
        DispatchHooks.CimkeTipusokProc ? DispatchHooks.CimkeTipusokProc() : QList<QPair<int, QString>>{{0, L("0")}};
    for (const auto& [kod, nev] : tipusok)
        cmbCimkeTipus->addItem(nev, kod);
    cmbCimkeRelacio->setCurrentIndex(0);
    cmbCimkeTipus->setCurrentIndex(qMax(0, cmbCimkeTipus->findData(0)));
}

// Offers only partners that have at least one row in idegencikk, because the partner filter in
// btnStartClick looks for matches in that table.
void TCikkKerForm::PartnerLista()
{
    cmbIdPartner->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select distinct partner.code, partner.company from idegencikk"
                   " inner join partner on partner.code = idegencikk.partner order by partner.company")));
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        cmbIdPartner->addItem(q->FieldByName(L("company"))->AsString(), q->FieldByName(L("code"))->AsInteger());
}

// Prefills the filters from a searched article but does not start the search; Futtatas does that
// afterwards. An inactive record is stored and leaves the fields as they are, and it also switches
// the red marking off.
void TCikkKerForm::KeresettCikkBeallitas(const TCikkkeresesRekord& Rekord)
{
    FKeresett = Rekord;
    FKeresettCikk = Rekord.aktiv;
    if (!Rekord.aktiv)
        return;
    // The same value goes into both the from and the to field, so the range branch of
    // btnStartClick runs with equal bounds. An article of 70 x 100 then finds both 70 x 100 and
    // 100 x 70.
    edXTol->setText(FloatToStr(Rekord.x));
    edXIg->setText(FloatToStr(Rekord.x));
    edYTol->setText(FloatToStr(Rekord.y));
    edYIg->setText(FloatToStr(Rekord.y));
    edSulyTol->setText(FloatToStr(Rekord.suly));
    edSulyIg->setText(FloatToStr(Rekord.suly));
    edKeszletTol->setText(FloatToStr(Rekord.mennyiseg));
    edNev1->setText(Rekord.nev);
    cmbSzalirany->setCurrentText(Rekord.szi);
    const QString szi = Rekord.szi.toUpper();
    // Only H and K are real values to filter on; with "-" or another text the grain direction is
    // not restricted.
    cbSzalirany->setChecked(szi == L("H") || szi == L("K"));
    if (TNyomdaProfil::Aktualis().Csalad1())
        cbNev->setChecked(true);
    cbSuly->setChecked(true);
    cbMeret->setChecked(true);
    // The searched quantity is written into the field above but is not applied until the user
    // ticks the box.
    cbKeszlet->setChecked(false);
    // For remainders the exact weight is replaced by the weight range of the record, the size is
    // not compared, and only articles flagged eselek are listed.
    if (Rekord.maradek) {
        edSulyTol->setText(FloatToStr(Rekord.sulytol));
        edSulyIg->setText(FloatToStr(Rekord.sulyig));
        cbMeret->setChecked(false);
        cbMaradek->setChecked(true);
    }
}

// Creates the grid columns. It must run after the fields of qCikk exist, because the presence of
// cegkod is tested on them, and it must run once only, which btnStartClick ensures with
// FOszlopokKeszek.
void TCikkKerForm::Oszlopok()
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    struct TOszlop {
        const char* Mezo;
        const char* Felirat;
    };
    static const TOszlop oszlopok[] = {
        {"cikkszam", "Cikkszám"}, {"nev", "Megnevezés"}, {"x", "X"}, {"y", "Y"}, {"meretz", "Z"},
        {"suly", "Súly"}, {"szalirany", "Sz.i."}, {"raktar", "Készlet"}, {"lefoglalt", "Munkához lefoglalva"},
        {"selejt", "Selejt raktárban"}, {"rendeles", "Rendelések"}, {"terheles", "Terhelések"},
        {"szabadkeszlet", "Várható szabad"}, {"cegkod", "Cég"}, {"fsc", "fsc"}, {"vedett", "vedett"},
        {"focsoportnev", "Főcsoport"}, {"cimke_tipus_kod", "Címke típus név"}, {"regicikkszam", "Külső cikkszám"}};
    TGridColumns tabla;
    for (const TOszlop& o : oszlopok) {
        const QString mezo = QLatin1String(o.Mezo);
        // Columns with no field of the query at this installation stay out.
        if (mezo == L("meretz") && !TervixCommonTools::IsCsomagoloNyomda())
            continue;
        if (mezo == L("cimke_tipus_kod") && !TervixCommonTools::IsAlabontasosNyomda())
            continue;
        if (mezo == L("cegkod") && !qCikk->FindField(mezo))
            continue;
        // The vedett column is created but hidden: the row colouring reads its value through the
        // column, so leaving it out would lose the violet rows.
        const bool lathato = mezo == L("vedett")         ? false
                             : mezo == L("cegkod")       ? p.Csalad431()
                             : mezo == L("regicikkszam") ? KulsoCikkszamLathato(p)
                                                         : true;
        tabla.push_back({mezo, QString::fromUtf8(o.Felirat), {}, 0, lathato, true,
                         mezo == L("raktar") ? L("0.00") : QString()});
    }
    AddGridColumns(TableView1, tabla, L("col_"));
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        // The loop above added this column under the same installation test, so it is found here.
        TcxGridDBColumn* c = TableView1->GetColumnByFieldName(L("cimke_tipus_kod"));
        c->Properties.Kind = epkLookupCombo;
        // A small in-memory table of code and name copied from the combo box, so that the grid
        // shows the name of a label type instead of its code. The form owns it together with its
        // data source, because the column needs both for as long as it is displayed.
        auto* tipusok = new TClientDataSet(this);
        tipusok->FieldDefs().Add(L("kod"), ftInteger);
        tipusok->FieldDefs().Add(L("nev"), ftString, 100);
        tipusok->CreateDataSet();
        for (int i = 0; i < cmbCimkeTipus->count(); ++i) {
            tipusok->Append();
            tipusok->FieldByName(L("kod"))->SetAsInteger(cmbCimkeTipus->itemData(i).toInt());
            tipusok->FieldByName(L("nev"))->SetAsString(cmbCimkeTipus->itemText(i));
            tipusok->Post();
        }
        auto* ds = new TDataSource(this);
        ds->SetDataSet(tipusok);
        c->Properties.ListSource = ds;
        c->Properties.KeyFieldNames = L("kod");
        c->Properties.ListFieldNames = L("nev");
    }
}

// Works in fixed steps: read and check the input, build the query text, fill the parameters,
// create fields and columns on the first run, then open. Input errors end the method before qCikk
// is closed, so the previous result stays in the grid.
void TCikkKerForm::btnStartClick()
{
    const bool alabontasos = TervixCommonTools::IsAlabontasosNyomda();
    const bool tekercsCimkes = TervixCommonTools::IsTekercsesNyomda();

    TKXRange tartomany;
    if (cbCikkszam->isChecked()) {
        QString hiba;
        Halmozo::CikkTartomanyFeldolgozas(edCikkszam->text().trimmed(), tartomany, hiba);
        if (!hiba.isEmpty()) {
            TervixShowMessage(hiba);
            return;
        }
    }
    // Every number first: one that does not convert stops here.
    const bool suly1 = cbSuly->isChecked() && Kitoltve(edSulyTol), suly2 = cbSuly->isChecked() && Kitoltve(edSulyIg);
    const double s1 = suly1 ? Szam(edSulyTol) : 0, s2 = suly2 ? Szam(edSulyIg) : 0;
    struct TMeret {
        const QLineEdit* Mezo;
        bool Ki;
        double Ertek;
    };
    // The order is width from, width to, height from, height to. The condition and parameter
    // arrays below use the same order, so the four must be changed together; indexes 1 and 3 are
    // the "to" fields.
    TMeret m[4] = {{edXTol, false, 0}, {edXIg, false, 0}, {edYTol, false, 0}, {edYIg, false, 0}};
    for (TMeret& e : m) {
        e.Ki = cbMeret->isChecked() && Kitoltve(e.Mezo);
        e.Ertek = e.Ki ? Szam(e.Mezo) : 0;
    }
    const bool keszlet1 = cbKeszlet->isChecked() && Kitoltve(edKeszletTol);
    const bool keszlet2 = cbKeszlet->isChecked() && Kitoltve(edKeszletIg);
    const double k1 = keszlet1 ? Szam(edKeszletTol) : 0, k2 = keszlet2 ? Szam(edKeszletIg) : 0;
    const bool szabad = cbSzabad->isChecked();
    const bool szabadSzamitas = tekercsCimkes && cbSzabadSzamitas->isChecked();
    QString egyeniFeltetel;
    if (FEgyeniMezoGomb)
        FEgyeniMezoGomb->SQLFeltetel_Generalas_Alap(L("cikk.kod"), egyeniFeltetel);

    // From here on the earlier result is gone, and AfterClose has disabled the buttons that need a
    // row.
    qCikk->Close();
    TSQLStrings* s = qCikk->SQL();
    s->Clear();
    s->Add(L("select cikk.kod, cikk.nev, cikk.cikkszam, cikk.x, cikk.y, cikk.suly, cikk.szalirany, cikk.raktar,"));
    if (alabontasos)
        s->Add(L(" cikk.cimke_tipus_kod, "));
    if (TervixCommonTools::IsCsomagoloNyomda())
        s->Add(L(" cikk.cikk_z as meretz, "));
    s->Add(L("cikk.fsc, cikk.vedett,  cast(focsoport.elo || ' ' || focsoport.nev as varchar(100)) as focsoportnev,"));
    if (TervixCommonTools::IsTobbCegesKeszlet())
        s->Add(L("cikk.cegkod, "));
    s->Add(L("cikk.regicikkszam, "));
    if (szabadSzamitas) {
        const QString allapotok = AllapotLista();
        const QStringList selejt = TervixBizonylatGenerator::Selejt_Raktarkodok();
        QStringList raktarak;
        for (const QString& r : selejt) {
            bool ok = false;
            // Only codes that convert to a whole number get into the query text; others are
            // skipped.
            const int kod = r.trimmed().toInt(&ok);
            if (ok)
                raktarak << QString::number(kod);
        }
        s->Add(L("(select sum(cs.szamitott_foglalas) from cikk_csomag cs where cs.cikk_kod = cikk.kod"
                 " and cs.allapot in (") + allapotok + L(")) as lefoglalt,"));
        // With no scrap warehouse the list becomes "in (NULL)", which is valid SQL and matches no
        // package, whereas empty brackets would be a syntax error.
        s->Add(L("(select sum(cs.mennyiseg) from cikk_csomag cs where cs.cikk_kod = cikk.kod and cs.allapot in (") +
               allapotok + L(") and cs.mrraktar_kod in (") +
               (raktarak.isEmpty() ? L("NULL") : raktarak.join(QLatin1Char(','))) + L(")) as selejt,"));
    } else {
        // Constants stand in for the two sums so that the query returns the same columns with the
        // option on or off. The fields are created only at the first search and have to fit every
        // later one.
        s->Add(L("0.0 as lefoglalt, 0.0 as selejt,"));
    }
    if (szabad) {
        // Adds up the open part of the charges due up to the chosen day: one of 100 with 30
        // already issued counts as 70. The next sub-select does the same for purchase orders, and
        // both use the one date parameter.
        s->Add(L("(select sum(terhel.db-terhel.dbok) from terhel where terhel.cikk = cikk.kod and terhel.allapot < 3"
                 " and terhel.db>terhel.dbok and terhel.datum <= :szabaddatum) as terheles,"));
        s->Add(L("(select sum(rendal.MENNYISEG-rendal.keszdb) from rendal where rendal.cikk = cikk.kod"
                 " and rendal.allapot < 3 and rendal.MENNYISEG>rendal.keszdb and rendal.SZALLITAS <= :szabaddatum)"
                 " as rendeles"));
    } else {
        s->Add(L("0.0 as terheles, 0.0 as rendeles"));
    }
    s->Add(L("from cikk "));
    // The main group is found by the first two characters of the article number; the left join
    // keeps articles that have no such group.
    s->Add(L("left join kateg focsoport on focsoport.elo=substring(CIKK.CIKKSZAM, 1, 2)"));
    // Gives the query a first condition, so each optional filter after it can begin with "and". It
    // also keeps out code 0, which AktualisCikk uses for "no article".
    s->Add(L("where cikk.kod>0"));
    if (cbFsc->isChecked())
        s->Add(L("and fsc"));
    if (cbMaradek->isChecked())
        s->Add(L("and eselek"));
    if (cbKeszleten->isChecked())
        s->Add(L("and cikk.raktar>0"));
    if (cbCikkszam->isChecked())
        TervixQuery::AddRangeCondition(qCikk, tartomany, L("cikk.cikkszam"), L("csz"));
    if (cbNev->isChecked())
        s->Add(L("and lower(cikk.nev) like :n1 "));
    if (cbEs->isChecked())
        s->Add(L("and lower(cikk.nev) like :n2 "));
    if (cbSzalirany->isChecked())
        s->Add(L("and lower(cikk.szalirany)= :szi"));
    if (suly1)
        s->Add(L("and cikk.suly>= :s1"));
    if (suly2)
        s->Add(L("and cikk.suly<= :s2"));
    // As soon as one "to" field is filled, the filled fields act as bounds. With width 60 to 80
    // and height up to 90, an article of 30 x 70 fails in the normal orientation because 30 < 60,
    // but is found turned: 70 lies within 60 to 80 and 30 is at most 90.
    if (m[1].Ki || m[3].Ki) {
        // Width from/to and height from/to, in the normal and the turned
        // orientation.
        static const char* normal[4] = {"cikk.x >= :mx1", "cikk.x <= :mx2", "cikk.y >= :my1", "cikk.y <= :my2"};
        static const char* forditott[4] = {"cikk.y >= :mx1", "cikk.y <= :mx2", "cikk.x >= :my1", "cikk.x <= :my2"};
        QStringList a, b;
        for (int i = 0; i < 4; ++i)
            if (m[i].Ki) {
                a << L(normal[i]);
                b << L(forditott[i]);
            }
        s->Add(L(" and ((") + a.join(L(" and ")) + L(")"));
        s->Add(L(" or (") + b.join(L(" and ")) + L("))"));
    } else if (m[0].Ki || m[2].Ki) {
        // Only the "from" fields: an exact size in either orientation (a
        // missing side is not compared).
        QStringList a, b;
        // Width 70 and height 100 give (x=70 and y=100) or (y=70 and x=100). Width 70 alone gives
        // x=70 or y=70, whatever the other side is.
        if (m[0].Ki) {
            a << L("cikk.x=:mx1");
            b << L("cikk.y=:mx1");
        }
        if (m[2].Ki) {
            a << L("cikk.y=:my1");
            b << L("cikk.x=:my1");
        }
        s->Add(L(" and ((") + a.join(L(" and ")) + L(") or (") + b.join(L(" and ")) + L(")) "));
    }
    if (keszlet1)
        s->Add(L("and cikk.raktar>= :k1"));
    if (keszlet2)
        s->Add(L("and cikk.raktar<= :k2"));
    // A ticked box without a selected type sets no condition. The flag is kept because the
    // parameter below exists only if the condition was added.
    const bool tipus = cbTipus->isChecked() && cmbTipus->currentIndex() >= 0;
    if (tipus)
        s->Add(L("and cikk.tipus= :tipus"));
    if (cbRogzitve->isChecked())
        s->Add(L("and cikk.rogzitve between :rogz1 and :rogz2"));
    if (!egyeniFeltetel.isEmpty())
        s->Add(egyeniFeltetel);
    // isVisibleTo asks whether the group would be visible once the form is shown. A plain
    // isVisible would be false when Futtatas starts the search before ShowModal, and the filter
    // would then be dropped.
    const bool cimke = grpCimke->isVisibleTo(this) && cbCimke->isChecked();
    if (cimke)
        s->Add(L(" and coalesce(cikk.cimke_tipus_kod, 0) ") +
               (cmbCimkeRelacio->currentIndex() == 1 ? L("<>") : L("=")) + L(" :cimketipus"));
    const bool kulso = grpKulso->isVisibleTo(this) && cbKulso->isChecked();
    if (kulso)
        s->Add(L("and regicikkszam= :kulso"));
    const bool idegen = cbIdegen->isChecked();
    const bool idPartner = cbIdPartner->isChecked() && cmbIdPartner->currentIndex() >= 0;
    // Both conditions apply to the same idegencikk row, so with both ticked the number must be the
    // chosen partner's own number for the article. Using "in" lists an article once even if
    // several rows match.
    if (idegen || idPartner) {
        QString f = L(" and cikk.kod in ( select ic.cikk from idegencikk ic where True ");
        if (idegen)
            f += L(" and (upper(ic.cikkszam) = upper(:idegen))");
        if (idPartner)
            f += L(" and (ic.partner = :idpartner)");
        s->Add(f + L(")"));
    }
    s->Add(L("order by cikk.nev, cikk.suly, cikk.x"));

    // Each parameter is set under the same condition that added it to the text above; a filter
    // changed in one place has to be changed in the other as well.
    auto P = [this](const char* n) { return qCikk->ParamByName(L(n)); };
    if (szabad)
        P("szabaddatum")->SetAsDate(QDateToDateTime(deSzabad->date()));
    if (cbNev->isChecked())
        P("n1")->SetAsString(NevMinta(edNev1->text()));
    if (cbEs->isChecked())
        P("n2")->SetAsString(NevMinta(edNev2->text()));
    // The text is lowered to match lower(cikk.szalirany) in the condition.
    if (cbSzalirany->isChecked())
        P("szi")->SetAsString(CikkKer::Ekezet_Helyettesites(cmbSzalirany->currentText().toLower()));
    if (suly1)
        P("s1")->SetAsFloat(s1);
    if (suly2)
        P("s2")->SetAsFloat(s2);
    static const char* meretParam[4] = {"mx1", "mx2", "my1", "my2"};
    for (int i = 0; i < 4; ++i)
        if (m[i].Ki && qCikk->Params().FindParam(L(meretParam[i])))
            P(meretParam[i])->SetAsFloat(m[i].Ertek);
    if (keszlet1)
        P("k1")->SetAsFloat(k1);
    if (keszlet2)
        P("k2")->SetAsFloat(k2);
    if (tipus)
        P("tipus")->SetAsInteger(cmbTipus->currentData().toInt());
    if (cbRogzitve->isChecked()) {
        P("rogz1")->SetAsDate(QDateToDateTime(deRogzTol->date()));
        // The upper bound is the midnight after the chosen last day, so that records made during
        // that day are included: for 1 to 8 March the range ends at 9 March 00:00.
        P("rogz2")->SetAsDate(QDateToDateTime(deRogzIg->date().addDays(1)));
    }
    if (cimke)
        P("cimketipus")->SetAsInteger(cmbCimkeTipus->currentData().toInt());
    if (kulso)
        P("kulso")->SetAsString(edKulso->text());
    if (idegen)
        P("idegen")->SetAsString(edIdegen->text());
    if (idPartner)
        P("idpartner")->SetAsInteger(cmbIdPartner->currentData().toInt());

    // The first search makes the fields (the columns are the same for
    // every search of an installation) with the free stock computed on them.
    if (!FOszlopokKeszek) {
        qCikk->AddAllFields();
        qCikk->AddCalcField(L("szabadkeszlet"), DefaultFieldClass(ftFloat), 0);
        // Stock minus open charges plus open orders: 100 in stock, 30 charged and 20 on order give
        // 90. The handler is kept for later searches, so the three source fields must stay in
        // every form of the query.
        qCikk->OnCalcFields = [](TDataSet* d) {
            d->FieldByName(L("szabadkeszlet"))
                ->SetAsFloat(d->FieldByName(L("raktar"))->AsFloat() - d->FieldByName(L("terheles"))->AsFloat() +
                             d->FieldByName(L("rendeles"))->AsFloat());
        };
        Oszlopok();
        FOszlopokKeszek = true;
    }
    // These columns hold real values only when the free stock was asked for; otherwise charges and
    // orders are the constant 0, so they are hidden. This runs at each search because the box can
    // change between two searches.
    for (const char* n : {"col_szabadkeszlet", "col_terheles", "col_rendeles"})
        if (TcxGridDBColumn* c = TableView1->FindItemByName(L(n)))
            c->SetVisible(szabad);
    for (const char* n : {"col_lefoglalt", "col_selejt"})
        if (TcxGridDBColumn* c = TableView1->FindItemByName(L(n)))
            c->SetVisible(szabadSzamitas);
    qCikk->Open();
}

// Returns 0 when there is no open query or no row, which the button handlers test before they act.
// The search lists only codes above 0, so 0 cannot be a found article.
int TCikkKerForm::AktualisCikk() const
{
    return qCikk->Active() && !qCikk->IsEmpty() ? qCikk->FieldByName(L("kod"))->AsInteger() : 0;
}

namespace CikkKer {

// The protected flag takes precedence: an article that is both protected and fsc is coloured as
// protected.
TSorSzin SorSzin(bool Fsc, bool Vedett) { return Vedett ? ssVedett : Fsc ? ssFsc : ssNincs; }

// Tells whether a cell differs from the searched article. Only grain direction, width, height and
// weight are compared; for other fields the searched value stays 0, and a searched value of 0 or
// less never marks anything. With a searched weight of 80 a cell of 90 is marked and one of 80 is
// not.
bool ElteroErtek(bool Keresett, const TCikkkeresesRekord& Rekord, const QString& Mezo, const QVariant& Ertek)
{
    if (!Keresett)
        return false;
    const QString m = Mezo.toLower();
    // A searched "-" means the direction does not matter, so no cell is marked; letter case is
    // ignored.
    if (m == L("szalirany"))
        return Rekord.szi != L("-") && Ertek.toString().compare(Rekord.szi, Qt::CaseInsensitive) != 0;
    const double keresett = m == L("x") ? Rekord.x : m == L("y") ? Rekord.y : m == L("suly") ? Rekord.suly : 0;
    return keresett > 0 && Ertek.toDouble() != keresett;
}

}  // namespace CikkKer

void TCikkKerForm::btnValasztClick()
{
    if (!AktualisCikk())
        return;
    // When the dialog was opened from a form, that form is positioned on the chosen article number
    // before the dialog closes; callers without a form rely on the returned code alone.
    if (FCikkekForm)
        CikkKer::CikkreallasProc(FCikkekForm, qCikk->FieldByName(L("cikkszam"))->AsString());
    selectedcikk = AktualisCikk();
    SetModalResult(mrOk);
}

void TCikkKerForm::btnBezarasClick()
{
    // Futtatas hands this -2 on to its caller, which tells closing with this button apart from a
    // chosen article, whose code is above 0.
    selectedcikk = -2;
    SetModalResult(mrCancel);
}

void TCikkKerForm::btnTorlesClick() { Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese(gbSzurok); }

void TCikkKerForm::btnSzurokClick() { gbSzurok->setVisible(!gbSzurok->isVisible()); }

void TCikkKerForm::btnBeallitasokClick()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {L("SZ")}, L("CikkKerForm"),
                                                                          {gbSzurok});
}

void TCikkKerForm::btnBizonylatokClick()
{
    if (AktualisCikk())
        CikkKer::CikkTortenet(AktualisCikk());
}

void TCikkKerForm::btnTerhelesekClick()
{
    // Does nothing where no handler is registered for showing the future movements of an article.
    if (AktualisCikk() && PurchasingHooks.Cikk_Jovo_MegmutatasProc)
        PurchasingHooks.Cikk_Jovo_MegmutatasProc(AktualisCikk(), 0);
}

void TCikkKerForm::btnAlabontasClick()
{
    if (AktualisCikk())
        CikkCsomagValaszto::CikkCsomag_Megtekintes(AktualisCikk(), 0);
}

void TCikkKerForm::miKeszletRaktarankentClick()
{
    if (AktualisCikk())
        TervixBizonylatGenerator::Cikk_Keszlet_Raktarankent({QString::number(AktualisCikk())}, false, QVariant(),
                                                            true);
}

void TCikkKerForm::miDzumClick() { DzumKeszletOsszevetes::Osszevetes_Megnyitas(); }

void TCikkKerForm::miTeljesClick() { TervixBizonylatGenerator::Alabontott_Keszlet_Lekerdezes({}); }

// Collects the codes of all listed articles by walking the shared query, then returns to the row
// the user was on, because moving the query also moves the grid's current row.
void TCikkKerForm::miMegtalaltClick()
{
    if (!qCikk->Active())
        return;
    QStringList kodok;
    const QVariant hol = qCikk->FieldByName(L("kod"))->AsVariant();
    for (qCikk->First(); !qCikk->Eof(); qCikk->Next())
        kodok << qCikk->FieldByName(L("kod"))->AsString();
    qCikk->Locate(L("kod"), hol);
    // An empty list is not passed on: miTeljesClick uses exactly that to ask for the complete
    // stock, so a search without hits would otherwise start the full query.
    if (!kodok.isEmpty())
        TervixBizonylatGenerator::Alabontott_Keszlet_Lekerdezes(kodok);
}

void TCikkKerForm::miKizartTartomanyClick()
{
    // Changing the range needs right 1864, tested before the editor opens. The range is written
    // back only when the editor returns true.
    if (!GuiDatamodule::JogEllenorzes(1864)) {
        TervixErrorMessage(L("Nincs jog ehhez a funkcióhoz!"));
        return;
    }
    QString t = TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany();
    if (CikkTartSzerkeszto::CikkTartomany_Szerkesztes(L("Nem tekercses cikktartomány"), false, t))
        TervixBizonylatGenerator::Nem_Tekercses_Cikktartomany_Iras(t);
}

void TCikkKerForm::miAzonositoLapClick()
{
    if (!AktualisCikk())
        return;
    QStringList kodok;
    // Yes prints the sheet of the current article only. No offers every found article in a check
    // list, and kodok receives the codes that were ticked.
    if (TervixQuestion(L("Csak az aktuálisat nyomtatja?"))) {
        kodok << QString::number(AktualisCikk());
    } else {
        QList<QPair<QString, int>> tetelek;
        const QVariant hol = qCikk->FieldByName(L("kod"))->AsVariant();
        for (qCikk->First(); !qCikk->Eof(); qCikk->Next())
            tetelek << qMakePair(qCikk->FieldByName(L("cikkszam"))->AsString() + QLatin1Char(' ') +
                                     qCikk->FieldByName(L("nev"))->AsString(),
                                 qCikk->FieldByName(L("kod"))->AsInteger());
        // The row is restored before the list is shown, so the grid stands where it was even if
        // the user cancels, in which case nothing is printed.
        qCikk->Locate(L("kod"), hol);
        if (!frmGetValue::GetCheckListValues(L("Nyomtatás"), L("Válassza ki a nyomtatandó cikkeket"), tetelek, kodok))
            return;
    }
    for (const QString& k : kodok)
        RAzonForm::Cikk_Azonosito_Lap_Cikkre(k.toInt());
}

void TCikkKerForm::btnCikkszamTartomanyClick()
{
    // The editor works on a copy, so the field keeps its text unless the editor returns true. The
    // filter box is not ticked here; the range counts only if cbCikkszam is checked.
    QString t = edCikkszam->text();
    if (CikkTartSzerkeszto::CikkTartomany_Szerkesztes(L("Cikkszám:"), true, t))
        edCikkszam->setText(t);
}

namespace CikkKer {

namespace {

// Common body of the three entry points. With a record the fields are filled and the search is run
// before the dialog appears, so it opens with the hits already listed. The form is destroyed on
// return, after selectedcikk has been read for the result.
int Futtatas(QObject* CikkekForm, const TCikkkeresesRekord* Rekord, bool Valaszthato)
{
    std::unique_ptr<TCikkKerForm> f(CreateForm<TCikkKerForm>(qApp));
    f->FCikkekForm = CikkekForm;
    f->btnValaszt->setVisible(Valaszthato);
    if (Rekord) {
        f->KeresettCikkBeallitas(*Rekord);
        f->btnStartClick();
    }
    f->ShowModal();
    return f->selectedcikk;
}

}  // namespace

// Without a calling form the dialog is for looking only: the choose button is hidden.
int Cikk_Kereses(QObject* CikkekForm) { return Futtatas(CikkekForm, nullptr, CikkekForm != nullptr); }

int Cikk_Kereses_Rekorddal(QObject* CikkekForm, const TCikkkeresesRekord& Rekord)
{
    return Futtatas(CikkekForm, &Rekord, CikkekForm != nullptr);
}

// Here choosing is allowed although no form is passed, since the caller takes the article from the
// return value.
int Cikk_Valasztas_Keresesbol(const TCikkkeresesRekord& Rekord) { return Futtatas(nullptr, &Rekord, true); }

}  // namespace CikkKer
