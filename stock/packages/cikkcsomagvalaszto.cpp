/*
 * Shows the packages of one item in a modal window, lets the user mark and select them with
 * quantities, and hands the selection back to the caller. The form owns a logic object that holds
 * the filters, both data sets and the totals; the form copies its widgets into the filters, asks
 * the logic to load, then draws what the logic holds. The logic reaches the grid through callbacks
 * set in the constructor. The caller must fill the logic's fields, then run Inditas, Elokeszites
 * and ShowModal in that order. Package commands run from buttons and menus, and most reload the
 * list only when the command reports a change.
 */
#include "stock/packages/cikkcsomagvalaszto.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/packages/cikkcsomagparancsok.h"
#include "stock/packages/cikkcsomagrelokacio.h"
#include "stock/packages/cikkcsomagtortenet.h"
#include "stock/packages/cikkcsomagvalasztologika.h"
#include "stock/packages/cikkcsomagvisszavet.h"
#include "stock/packages/frmcikkcsomagraklapmeretek.h"
#include "stock/packages/frmcskkodszerinticsoportositas.h"
#include "stock/packages/frmcsomagbontas.h"
#include "stock/packages/tekercs_athelyezes_selejtraktarba.h"
#include "ui/frmelemzogrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <functional>
#include <memory>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

// At most four decimals, with trailing zeros dropped: 3.0 becomes "3" and 2.50004 becomes "2.5".
QString Szam(double x)
{
    return FormatFloat(L("0.####"), x);
}

// Starts from an empty palette each time, so an invalid colour removes an earlier highlight
// instead of leaving it in place.
void Szinez(QLineEdit* e, const QColor& c)
{
    QPalette p;
    if (c.isValid())
        p.setColor(QPalette::Base, c);
    e->setPalette(p);
}

// Searches by the column's own name, such as "colKiv_kiadando", not by its field name. A missing
// column raises, so callers use the result without a null check.
TcxGridDBColumn* Oszlop(TcxGridDBTableView* v, const QString& Nev)
{
    for (int i = 0; i < v->ColumnCount(); ++i)
        if (v->Columns(i)->Name() == Nev)
            return v->Columns(i);
    throw Exception(QStringLiteral("Column not found: ") + Nev);
}

// In this format mm is the month and nn the minutes.
const QString CIdopont = QStringLiteral("yyyy.mm.dd. hh:nn");

}  // namespace

// Builds everything that doesn't depend on the item. The logic comes first because the data
// sources take its data sets, and setupUi must run before any widget is touched. Whatever depends
// on the item or on the caller's settings waits for Elokeszites.
Tfrm_CikkCsomagValaszto::Tfrm_CikkCsomagValaszto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    FLogika = new TCikkCsomagValasztoLogika(this);
    FLogika->setObjectName(L("Logika"));
    dsLista = new TDataSource(this);
    dsLista->setObjectName(L("dsLista"));
    dsLista->SetDataSet(FLogika->Lista());
    dsKiv = new TDataSource(this);
    dsKiv->setObjectName(L("dsKiv"));
    dsKiv->SetDataSet(FLogika->Kivalasztott());
    FJeloltStilus = new TcxStyle(this);
    FJeloltStilus->Color = QColor(0xB3, 0xB3, 0xFF);
    FSargaStilus = new TcxStyle(this);
    FSargaStilus->Color = QColor(0xFF, 0xFF, 0x80);
    FKiadniStilus = new TcxStyle(this);
    FKiadniStilus->Color = QColor(0x62, 0xFF, 0xB0);

    setupUi(this);
    // The logic's default period goes into the date boxes, because SzurokAtvetele later reads the
    // dates back from them.
    de_kezdet->setDate(FLogika->Szurok.Kezdet);
    de_vege->setDate(FLogika->Szurok.Vege);
    // The state's code travels as item data; the filter and the templates work with that code, not
    // with the text or the position.
    for (int a : TervixCikkData::Csomag_Allapotok)
        cmb_allapot->addItem(TervixCikkData::Csomag_Allapot_Lista_Nev(a), a);

    // The list's columns follow its statement (ListaOszlopok).
    tvLista = CreateGridView(Grid, L("tvLista"), dsLista, {}, {.GroupByBox = true, .KeyFieldNames = L("kod")});
    // Colours whole rows. A marked row takes the mark colour first; the yellow is tried only for
    // unmarked rows.
    tvLista->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                        TcxStyle*& s) {
        const int rec = r.RecordIndex();
        // Rows with no record behind them, such as group headers, have a negative index and no
        // values to read.
        if (rec < 0)
            return;
        if (v->DataController()->Values(rec, L("_kiv")).toBool())
            s = FJeloltStilus;
        else if (TNyomdaProfil::Aktualis().Csalad1() && FLogika->Lista()->FindField(L("raktar_fifo_sorrend"))
                 && !v->DataController()->Values(rec, L("raktar_fifo_sorrend")).isNull()
                 && !v->DataController()->Values(rec, L("raktar_fifo_sorrend")).toBool())
            s = FSargaStilus;
    };
    // Only "kiadando" can be edited in the selection grid; the sixth value of each entry is its
    // read-only flag. The column prefix below gives the names that Oszlop looks up, for example
    // "colKiv_" + "kiadando".
    TGridColumns tvKivOszlopok;
    for (auto [mezo, felirat] : {std::pair{"azo", "Azonosító"}, {"kiadando", "Kiadni"}, {"db", "Max."},
                                 {"opt_menny", "Optimális"}, {"raktar_nev", "Raktár"}, {"helykod", "Helykód"},
                                 {"letrehozva", "Létrehozva"}, {"kod", "Kód"}})
        tvKivOszlopok.push_back({L(mezo), L(felirat), {}, 0, true, QLatin1String(mezo) != QLatin1String("kiadando"),
                                 QLatin1String(mezo) == QLatin1String("letrehozva") ? CIdopont : QString()});
    tvKiv = CreateGridView(GridKiv, L("tvKiv"), dsKiv, tvKivOszlopok,
                           {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = L("colKiv_")});
    tvKiv->GetColumnByFieldName(L("kiadando"))->ContentStyle = FKiadniStilus;

    // These callbacks let the logic ask for the focused row, move the focus and learn the row
    // order without knowing the grid.
    FLogika->FokuszaltKod = [this] { return FokuszaltKod(); };
    FLogika->Fokuszal = [this](int kod) { tvLista->DataController()->LocateByKey(kod); };
    // Returns the codes of the rows that pass the grid's own filter, in the grid's order. Jeloltek
    // builds on it, so a marked row hidden by that filter is left out of the commands.
    FLogika->LathatoSorrend = [this] {
        QList<int> r;
        const TcxGridDBDataController* dc = tvLista->DataController();
        for (int i = 0; i < dc->FilteredRecordCount(); ++i)
            r << dc->Values(dc->FilteredRecordIndex(i), L("kod")).toInt();
        return r;
    };
    // The totals and colours are redrawn when the logic reports a change, so the click handlers
    // don't refresh them.
    FLogika->OnValtozas = [this] { ReCalc(); };

    pmEgyeb = new QMenu(this);
    miMegjegyzes = pmEgyeb->addAction(L("Megjegyzés módosítása"));
    miBlokkolas = pmEgyeb->addAction(L("Blokkolás"));
    miBlokkolas->setToolTip(L("Csomag blokkolása"));
    miKiadasStorno = pmEgyeb->addAction(L("Kiadás stornó"));
    miRaklapMeret = pmEgyeb->addAction(L("Raklap méret"));
    miRaklapMeret->setEnabled(false);
    // Roll-only commands are created in any case and hidden elsewhere, so the member pointers are
    // valid for every profile.
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    if (tekercses)
        pmEgyeb->addSeparator();
    miSelejtMegkotes = pmEgyeb->addAction(L("Selejt megkötés módosítása"));
    miFoglalasUjraszamitas = pmEgyeb->addAction(L("Tekercs foglalás újraszámítása"));
    miTeljesSelejtezes = pmEgyeb->addAction(L("Tekercs teljes selejtezése"));
    miTeljesSelejtezes->setEnabled(TervixJogok::VanJogosultsag(1866));
    miReklamacio = pmEgyeb->addAction(L("Tekercs reklamációs adatok szerkesztése"));
    miReklamacio->setVisible(tekercses);
    miKulsoAzoArchivalas = pmEgyeb->addAction(L("Csomag külső azonosítók archiválása"));
    miKulsoAzoArchivalas->setVisible(tekercses && TervixJogok::VanJogosultsag(2023));
    for (QAction* a : {miSelejtMegkotes, miFoglalasUjraszamitas, miTeljesSelejtezes})
        a->setVisible(tekercses);
    b_kulso_azo->setEnabled(TervixJogok::VanJogosultsag(2023));
    pmAttarolasok = pmEgyeb->addMenu(L("Áttárolások"));
    miKonszigAttarolas = pmAttarolasok->addAction(L("Konszignációs áttárolás"));
    miAttarolas = pmAttarolasok->addAction(L("Csomag áttárolás más cikkre (pl. áttulajdonlás)"));
    miSelejtRaktarba = pmAttarolasok->addAction(L("Áttárolás selejt raktárba"));
    miSelejtRaktarba->setVisible(tekercses);
    miEgyszeruCsomaglista = pmEgyeb->addAction(L("Egyszerű csomaglista nyomtatása (teljes, szabad készlet)"));
    b_egyeb_fn->setMenu(pmEgyeb);
    QMenu* sablonok = new QMenu(this);
    int i = 0;
    for (const char* n : {"Aktív tételek", "Visszavételre váró tételek", "Törlendő tételek", "Mégsem"}) {
        // Templates are numbered from 1 in the order of the list above. Each handler needs its own
        // constant copy, since i goes on changing.
        const int sablon = ++i;
        connect(sablonok->addAction(L(n)), &QAction::triggered, this, [this, sablon] {
            // The user's current filters go into the logic first, so the template alters those and
            // not older ones. The result is then written back to the widgets; without that, the
            // next SzurokAtvetele would undo the template.
            SzurokAtvetele();
            FLogika->Feltetel_Sablon(sablon);
            const TCikkCsomagSzurok& sz = FLogika->Szurok;
            cb_csak_aktivak->setChecked(sz.CsakAktivak);
            cb_menny_nem_nulla->setChecked(sz.MennyisegNemNulla);
            cb_menny_limit->setChecked(!sz.MennyisegLimit.isNull());
            cb_allapot->setChecked(!sz.Allapot.isNull());
            // The state box has to show the template's state too, because the next reload takes
            // the state from the box. Templates 2 and 4 leave its choice as it is.
            if (sablon == 1)
                cmb_allapot->setCurrentIndex(cmb_allapot->findData(TervixCikkData::Csomag_Allapot_Aktiv));
            if (sablon == 3)
                cmb_allapot->setCurrentIndex(cmb_allapot->findData(TervixCikkData::Csomag_Allapot_Kiadva));
            cb_kezdet->setChecked(sz.KezdetBe);
            cb_vege->setChecked(sz.VegeBe);
            de_vege->setDate(sz.Vege);
        });
    }
    b_felt_sabl->setMenu(sablonok);

    // Wraps a member function as a click handler. Qt doesn't support exceptions leaving a slot, so
    // an Exception ends here as an error box and the window stays open.
    auto gomb = [this](TButton* b, void (Tfrm_CikkCsomagValaszto::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] {
            try {
                (this->*h)();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnFrissit, &Tfrm_CikkCsomagValaszto::btnFrissitClick);
    gomb(b_kijeloltek_hozzaadasa, &Tfrm_CikkCsomagValaszto::b_kijeloltek_hozzaadasaClick);
    gomb(b_jelolest_torol, &Tfrm_CikkCsomagValaszto::b_jelolest_torolClick);
    gomb(b_kijelol_mennyiseggel, &Tfrm_CikkCsomagValaszto::b_kijelol_mennyiseggelClick);
    gomb(b_torol_egyet, &Tfrm_CikkCsomagValaszto::b_torol_egyetClick);
    gomb(b_torol_mind, &Tfrm_CikkCsomagValaszto::b_torol_mindClick);
    gomb(b_fel, &Tfrm_CikkCsomagValaszto::b_felClick);
    gomb(b_le, &Tfrm_CikkCsomagValaszto::b_leClick);
    gomb(b_auto_Mennyiseg, &Tfrm_CikkCsomagValaszto::b_auto_MennyisegClick);
    gomb(b_ok, &Tfrm_CikkCsomagValaszto::b_okClick);
    gomb(b_ok2, &Tfrm_CikkCsomagValaszto::b_okClick);
    gomb(b_bontas_jelzo, &Tfrm_CikkCsomagValaszto::b_bontas_jelzoClick);
    gomb(b_csk_kod, &Tfrm_CikkCsomagValaszto::b_csk_kodClick);
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // The same protection for menu actions, taking any callable instead of a member function.
    auto menu = [this](QAction* a, std::function<void()> h) {
        connect(a, &QAction::triggered, this, [h] {
            try {
                h();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    // Turns a command on one package code into a handler: it does nothing without a focused row
    // and reloads only if the command returns true. The inner lambda copies h, because it outlives
    // this call.
    auto fokuszalt = [this](bool (*h)(int)) {
        return [this, h] {
            const int kod = FokuszaltKod();
            if (kod > 0 && h(kod))
                Frissites();
        };
    };
    menu(miSelejtMegkotes, fokuszalt(&CikkCsomagParancsok::Selejt_Megkotes));
    menu(miFoglalasUjraszamitas, fokuszalt(&CikkCsomagParancsok::Foglalas_Ujraszamitasa));
    menu(miTeljesSelejtezes, fokuszalt(&CikkCsomagParancsok::Tekercs_Teljes_Selejtezes));
    // Works on all marked rows in view, unlike the three commands above, which take the focused
    // one.
    menu(miKulsoAzoArchivalas, [this] {
        if (CikkCsomagParancsok::Kulso_Azo_Archivalas(Jeloltek()))
            Frissites();
    });
    // As menu, but for buttons. The connected slot keeps its own copy of h, so nothing refers to
    // the constructor's locals after it returns.
    auto gombMenu = [&](TButton* b, std::function<void()> h) {
        connect(b, &QPushButton::clicked, this, [h] {
            try {
                h();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gombMenu(b_kulso_azo, fokuszalt(&CikkCsomagParancsok::Kulso_Azo));
    gombMenu(b_megbontas, [this] {
        const int kod = FokuszaltKod();
        if (kod > 0 && frmCsomagBontas::Csomag_Bontas(kod, FLogika->FCikk_Kod, false))
            Frissites();
    });
    // Type 1 means the value is a package code. Viewing the history changes nothing in the list,
    // so there is no reload.
    gombMenu(b_tortenet, [this] {
        const int kod = FokuszaltKod();
        if (kod > 0)
            CikkCsomagTortenet::CikkCsomag_Tortenet(1, kod);
    });
    gombMenu(b_helykod, [this] {
        const int kod = FokuszaltKod();
        if (kod <= 0)
            return;
        // Relocation takes the identifier while the list gives the code, so the package is opened
        // by code first. An Exception from the opening or the active check skips the relocation
        // and the reload.
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(kod, true);
        cs.Csak_Aktiv_Lehet();
        if (CikkCsomagRelokacio::CikkCsomag_Relokacio(cs.daAzonosito()))
            Frissites();
    });
    gombMenu(b_terhelesek, [this] {
        const int kod = FokuszaltKod();
        // The hook may be unset, so it is tested before the call; the button then does nothing.
        if (kod > 0 && StockItemsHooks.Csomag_Terhelesei && StockItemsHooks.Csomag_Terhelesei(kod))
            Frissites();
    });
    gombMenu(cxButton2, [] { frmCSKKodSzerintiCsoportositas::CSK_Kod_Szerinti_Lekeres(); });
    gombMenu(b_betarolas, [this] {
        if (CikkCsomagParancsok::Betarolas(Jeloltek(), this))
            Frissites();
    });
    // The command fills sikeres with the packages it took out. Those lose their mark before the
    // reload, and the others are not unmarked here, so they can be tried again.
    gombMenu(b_kitarolas, [this] {
        QList<int> sikeres;
        if (CikkCsomagParancsok::Kitarolas(Jeloltek(), sikeres)) {
            for (int kod : sikeres)
                FLogika->Jeloles(kod, false);
            Frissites();
        }
    });
    // The three label buttons differ in their source: this one prints the selected packages,
    // cxButton4 the focused row and cxButton5 the marked rows. Eredmeny returns the codes as text,
    // hence the conversion; the quantities are not needed.
    gombMenu(b_cimke, [this] {
        QStringList kodok;
        QList<double> m;
        FLogika->Eredmeny(kodok, m);
        QList<int> k;
        for (const QString& s : kodok)
            k << s.toInt();
        CikkCsomagParancsok::Cimkek(k);
    });
    gombMenu(cxButton4, [this] { CikkCsomagParancsok::Cimkek({FokuszaltKod()}); });
    gombMenu(cxButton5, [this] { CikkCsomagParancsok::Cimkek(Jeloltek()); });
    menu(miKiadasStorno, [this] {
        const int kod = FokuszaltKod();
        if (kod <= 0)
            return;
        // The cancellation also works by identifier, so the code from the list is resolved first.
        TTervixCikkCsomagData cs;
        cs.Megnyitas_Koddal2(kod, true);
        if (CikkCsomagVisszavet::Kiadas_Storno(cs.daAzonosito()))
            Frissites();
    });
    // Calls the same function as the move to the scrap store below, but with false and without the
    // check that the roll can be moved.
    menu(miReklamacio, [this] {
        const int kod = FokuszaltKod();
        if (kod > 0 && Tekercs_Athelyezes_SelejtRaktarba::Tekercs_Selejt_Raktarba(kod, false))
            Frissites();
    });
    menu(miSelejtRaktarba, [this] {
        const int kod = FokuszaltKod();
        if (kod <= 0)
            return;
        QString uzenet;
        // The check fills uzenet with the reason when the roll can't be moved; the user sees it
        // and nothing is started.
        if (!TervixBizonylatGenerator::Tekercs_Selejt_Raktarba_Mozgathato(kod, uzenet)) {
            frmTervixMsgDialog::TervixErrorMessage(uzenet);
            return;
        }
        if (Tekercs_Athelyezes_SelejtRaktarba::Tekercs_Selejt_Raktarba(kod, true))
            Frissites();
    });
    menu(miRaklapMeret, [this] {
        const int kod = FokuszaltKod();
        if (kod > 0)
            frmCikkCsomagRaklapMeretek::Raklap_Meretek_Szerkesztese(kod);
    });
    menu(miEgyszeruCsomaglista, [this] {
        // The focused row only proves that the list isn't empty. The printout is made for the
        // item, not for that package.
        if (FokuszaltKod() > 0 && StockItemsHooks.Egyszeru_Csomaglista_Nyomtatas)
            StockItemsHooks.Egyszeru_Csomaglista_Nyomtatas(FLogika->FCikk_Kod);
    });
    menu(miMegjegyzes, [this] { MegjegyzesClick(); });
    menu(miBlokkolas, [this] { BlokkolasClick(); });
    menu(miKonszigAttarolas, [this] { AttarolasClick(true); });
    menu(miAttarolas, [this] { AttarolasClick(false); });
    // The box also changes while the form is being set up, so a reload waits until the logic is
    // initialised.
    connect(cmb_raktarozasi_mod, &QComboBox::currentIndexChanged, this, [this] {
        if (FLogika->FInicializalva && TNyomdaProfil::Aktualis().Csalad1())
            btnFrissitClick();
    });
    // Typed text is turned to upper case. textEdited fires only for the user's edits, so the
    // setText here doesn't call this handler again.
    connect(e_kereses, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            e_kereses->setText(t.toUpper());
    });
    // Takes the need when editing ends, not at each key. Both decimal signs work: "12,5" is read
    // as 12.5. Empty or unreadable text gives a null need, which is different from a need of 0.
    connect(ce_igeny, &QLineEdit::editingFinished, this, [this] {
        const QString t = ce_igeny->text().trimmed();
        bool ok = false;
        const double v = QString(t).replace(u',', u'.').toDouble(&ok);
        FLogika->Igeny = t.isEmpty() || !ok ? QVariant() : QVariant(v);
        FLogika->ReCalc();
    });
    QFont nagy = font();
    nagy.setPointSize(nagy.pointSize() + 3);
    for (QWidget* w : std::initializer_list<QWidget*>{ce_kiv, ce_kij, ce_kiv_plus_kij, ce_elteres, ce_megkell, b_ok2})
        w->setFont(nagy);
}

Tfrm_CikkCsomagValaszto::~Tfrm_CikkCsomagValaszto() = default;

// Codes of the marked rows in the order seen on the screen. A closed list gives an empty result,
// and rows hidden by the grid's filter are skipped even if marked.
QList<int> Tfrm_CikkCsomagValaszto::Jeloltek() const
{
    QList<int> r;
    TDataSet* t = FLogika->Lista();
    if (!t->Active())
        return r;
    for (int kod : FLogika->LathatoSorrend())
        if (t->Lookup(L("kod"), kod, L("_kiv")).toBool())
            r << kod;
    return r;
}

// Reads the current record of the list's data set. The result 0 means there is no row, so callers
// test for a code above 0 before using it.
int Tfrm_CikkCsomagValaszto::FokuszaltKod() const
{
    TDataSet* t = FLogika->Lista();
    if (!t->Active() || t->IsEmpty())
        return 0;
    return t->FieldByName(L("kod"))->AsInteger();
}

// Fits the window to the item and the caller's settings, then loads the first list. It reads the
// logic's fields, so they must be set and Inditas must have run before. The two lists are the
// selection to start with.
void Tfrm_CikkCsomagValaszto::Elokeszites(const QStringList& aKodok, const QList<double>& aMennyisegek)
{
    TCikkCsomagValasztoLogika& l = *FLogika;
    const TTervixCCSIRekord& c = l.FCikk_Info;
    const bool auto_ = c.Auto;
    // Store location commands are offered only outside load mode and for items without the Auto
    // flag.
    const bool helyek = !l.FTerheleshez && !auto_;
    b_betarolas->setVisible(helyek);
    b_kitarolas->setVisible(helyek);
    b_helykod->setVisible(helyek);
    miRaklapMeret->setVisible(helyek);
    miKiadasStorno->setEnabled(helyek);
    b_megbontas->setVisible(!auto_);
    b_bontas_jelzo->setVisible(!auto_);
    b_megsem->setVisible(!l.FCsakMegtekintes);
    b_ok->setText(l.FCsakMegtekintes ? L("Bezárás") : L("OK"));
    b_ok2->setVisible(l.FTerheleshez);
    ce_igeny->setText(l.VanIgeny() ? Szam(l.IgenyErtek()) : QString());
    ce_igeny->setReadOnly(!l.IgenySzerkesztheto);
    if (l.Visszavetel())
        Oszlop(tvKiv, L("colKiv_kiadando"))->SetCaption(L("Visszavételezhető"));

    cmb_raktar->clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from mrraktar order by nev")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cmb_raktar->addItem(q->FieldByName(L("nev"))->AsString(), q->FieldByName(L("kod"))->AsInteger());
    // With no store given, the box stays on its first entry. A code that isn't in the table gives
    // index -1, which SzurokAtvetele passes on as a null store.
    if (!l.FRaktar.isNull())
        cmb_raktar->setCurrentIndex(cmb_raktar->findData(l.FRaktar.toInt()));
    cmb_raktarozasi_mod->setVisible(TNyomdaProfil::Aktualis().Csalad1());

    SetCaption(c.Csomag_Nev + L(" választás"));
    lbl_cikk->setText(c.Info + L(" - X: ") + c.X.toString() + L(" - Súly: ") + FloatToStr(c.GrammSuly));
    gb_mennyisegek->setTitle(L("Mennyiségek (m. e: ") + c.Csomag_Nev + L(")"));

    pmAttarolasok->menuAction()->setVisible(false);
    // In this mode the quantities are fixed: the column is locked, automatic filling is off and
    // the transfer submenu stays hidden. Otherwise the submenu appears, with the consignment entry
    // only if such an item exists.
    if (l.FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas) {
        Oszlop(tvKiv, L("colKiv_kiadando"))->Properties.ReadOnly = true;
        Oszlop(tvKiv, L("colKiv_kiadando"))->Options.Editing = false;
        b_auto_Mennyiseg->setEnabled(false);
    } else {
        pmAttarolasok->menuAction()->setVisible(true);
        miKonszigAttarolas->setVisible(l.FKonszigBeszCikkLetezik);
    }
    // The logic loads before the columns are made, because ListaOszlopok needs the fields of the
    // open list.
    FLogika->Elokeszites(aKodok, aMennyisegek);
    // These two filters are copied back from the logic after its preparation; otherwise the next
    // Frissites would overwrite them with the old state of the widgets.
    e_kereses->setText(FLogika->Szurok.Kereses);
    cb_menny_nem_nulla->setChecked(FLogika->Szurok.MennyisegNemNulla);
    ListaOszlopok();
    BetoltesUtan();
}

// Creates the columns once. If the list has no fields yet it leaves without doing anything, and a
// later call after a load makes them. That is why it can be called after every load.
void Tfrm_CikkCsomagValaszto::ListaOszlopok()
{
    if (tvLista->ColumnCount() > 0 || FLogika->Lista()->FieldCount() == 0)
        return;
    QString s, f, w;
    QStringList szelessegek, feliratok;
    TervixBizonylatGenerator::Csomaglista_SQL(false, s, f, szelessegek, feliratok, w);
    // The mark column isn't in the generator's lists, so it is put in front of both. The loop
    // below relies on it being column 0.
    feliratok.prepend(L("_kiv=*"));
    szelessegek.prepend(L("_kiv=24"));
    TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(tvLista, feliratok, szelessegek, {});
    for (int i = 0; i < tvLista->ColumnCount(); ++i) {
        TcxGridDBColumn* c = tvLista->Columns(i);
        const QString mezo = c->DataBinding.FieldName;
        c->SetName(L("col_") + mezo);
        const bool jel = i == 0;
        // Only the mark can be edited in this grid; the package data is read-only.
        c->Properties.ReadOnly = !jel;
        c->Options.Editing = jel;
        if (jel)
            c->Properties.Kind = epkCheckBox;
        if (mezo == L("kiadhato") && FLogika->Visszavetel())
            c->SetCaption(L("Visszavételezhető"));
        if (mezo == L("kulso_azo") && TNyomdaProfil::Aktualis().Csalad1())
            c->SetVisible(false);
        if (mezo == L("megjegyzesek"))
            cxgridhint::ShowCellTextAsHint(c);
        // times without their seconds
        if (const TField* f = FLogika->Lista()->FindField(mezo);
            f && (f->DataType() == ftDateTime || f->DataType() == ftTimeStamp))
            c->Properties.DisplayFormat = CIdopont;
    }
}

// Copies the widgets into the logic's filters, one way. It must run before anything that uses the
// filters, or the logic works with the previous ones.
void Tfrm_CikkCsomagValaszto::SzurokAtvetele()
{
    TCikkCsomagSzurok& sz = FLogika->Szurok;
    sz.CsakAktivak = cb_csak_aktivak->isChecked();
    sz.MennyisegNemNulla = cb_menny_nem_nulla->isChecked();
    sz.NemBlokkolt = cb_nem_blokkolt->isChecked();
    // A null value means the filter is off, so a limit of 0 with the box checked is still a limit.
    sz.MennyisegLimit = cb_menny_limit->isChecked() ? QVariant(ce_menny_limit->value()) : QVariant();
    sz.Allapot = cb_allapot->isChecked() && cmb_allapot->currentIndex() >= 0 ? cmb_allapot->currentData() : QVariant();
    sz.KezdetBe = cb_kezdet->isChecked();
    sz.Kezdet = de_kezdet->date();
    sz.VegeBe = cb_vege->isChecked();
    sz.Vege = de_vege->date();
    sz.Kereses = e_kereses->text();
    sz.KeresesTipus = cmb_kereses_tipus->currentIndex() == 1 ? TCikkCsomagSzurok::Kod : TCikkCsomagSzurok::Azonosito;
    sz.HelyKod = e_helykod->text();
    sz.RaktarBe = cb_raktar->isChecked();
    sz.Raktar = cmb_raktar->currentIndex() >= 0 ? cmb_raktar->currentData() : QVariant();
    // With nothing chosen the index is -1; it is raised to 0, the first mode, before the cast.
    sz.RaktarozasiMod = TCikkCsomagSzurok::TRaktarozasiMod(qMax(0, cmb_raktarozasi_mod->currentIndex()));
}

// The order matters: filters first, then the load, then the columns, which need the loaded fields,
// and last the layout, which needs the columns.
void Tfrm_CikkCsomagValaszto::Frissites()
{
    SzurokAtvetele();
    FLogika->Frissites();
    ListaOszlopok();
    BetoltesUtan();
}

// Runs after each load, once the columns exist.
void Tfrm_CikkCsomagValaszto::BetoltesUtan()
{
    // Roll labels: the external id with two blanks after its eighth character.
    if (TField* k = FLogika->Lista()->FindField(L("kulso_azo")); k && TervixCommonTools::IsTekercsesNyomda())
        k->OnGetText = [](TField* f, QString& t, bool) {
            // Changes only the displayed text, not the stored value. "ABCDEFGH123" is shown as
            // "ABCDEFGH  123"; an id of eight characters or fewer stays whole.
            t = f->AsString().trimmed();
            if (t.size() > 8)
                t.insert(8, L("  "));
        };
    if (!FElrendezesBetoltve && FLogika->FInicializalva) {
        // The saved column layout, per direction, once.
        FElrendezesBetoltve = true;
        // Each direction keeps its own layout: direction 2 uses
        // "CIKK_CSOMAG_VALASZTO_GRID_IRANY_2", and no direction uses the bare name.
        QString nev = L("CIKK_CSOMAG_VALASZTO_GRID");
        if (FLogika->FIrany.isValid() && !FLogika->FIrany.isNull())
            nev += L("_IRANY_") + QString::number(FLogika->FIrany.toInt());
        ElemzoGrid->SetGridNev(nev);
        ElemzoGrid->InitFrame(Grid, this, true);
    }
}

// Writes the logic's totals, colours and button state to the window; it calculates nothing itself.
// It runs through OnValtozas.
void Tfrm_CikkCsomagValaszto::ReCalc()
{
    const TCikkCsomagValasztoLogika& l = *FLogika;
    ce_kiv->setText(Szam(l.Kivalasztva));
    ce_kij->setText(Szam(l.Kijelolve));
    ce_kiv_plus_kij->setText(Szam(l.KivalasztottJelolt));
    ce_elteres->setText(l.Elteres.isNull() ? QString() : Szam(l.Elteres.toDouble()));
    ce_megkell->setText(Szam(l.MegSzukseges));
    // Fills the need only when the box is empty, so that it doesn't overwrite what the user is
    // typing.
    if (l.VanIgeny() && ce_igeny->text().trimmed().isEmpty())
        ce_igeny->setText(Szam(l.IgenyErtek()));
    Szinez(ce_kij, l.SzinKijelolve);
    Szinez(ce_kiv_plus_kij, l.SzinKivalasztottJelolt);
    Szinez(ce_elteres, l.SzinElteres);
    Szinez(ce_megkell, l.SzinMegSzukseges);
    b_ok2->setEnabled(l.Ok2Engedelyezve);
    // Row colours depend on the marks, so the grid has to be painted again when they change.
    tvLista->Invalidate();
}

void Tfrm_CikkCsomagValaszto::btnFrissitClick()
{
    Frissites();
}
// This and the next handlers only pass the click to the logic; the window follows when the logic
// calls OnValtozas.
void Tfrm_CikkCsomagValaszto::b_kijeloltek_hozzaadasaClick()
{
    FLogika->Kijeloltek_Hozzaadasa();
}
void Tfrm_CikkCsomagValaszto::b_jelolest_torolClick()
{
    FLogika->Jelolesek_Torlese();
}
void Tfrm_CikkCsomagValaszto::b_kijelol_mennyiseggelClick()
{
    FLogika->Ajanlas();
}
void Tfrm_CikkCsomagValaszto::b_torol_egyetClick()
{
    FLogika->Torol_Egyet();
}
void Tfrm_CikkCsomagValaszto::b_torol_mindClick()
{
    FLogika->Torol_Mind();
}
void Tfrm_CikkCsomagValaszto::b_felClick()
{
    FLogika->Fel();
}
void Tfrm_CikkCsomagValaszto::b_leClick()
{
    FLogika->Le();
}
void Tfrm_CikkCsomagValaszto::b_auto_MennyisegClick()
{
    FLogika->Auto_Mennyiseg();
}

// Closes the window only if the logic accepts the selection. Otherwise it stays open, and the need
// is shown again as the logic holds it.
void Tfrm_CikkCsomagValaszto::b_okClick()
{
    if (FLogika->OK())
        SetModalResult(mrOk);
    else if (FLogika->VanIgeny())
        ce_igeny->setText(Szam(FLogika->IgenyErtek()));
}

// Works on the focused package and ignores the marks, like the note and blocking commands below.
void Tfrm_CikkCsomagValaszto::b_bontas_jelzoClick()
{
    const int kod = FokuszaltKod();
    if (kod > 0 && CikkCsomagParancsok::Bontas_Jelzo(kod))
        Frissites();
}

// Changes the csk_kod of the marked packages or, if none is marked, of the focused one. kodok and
// csk run in parallel: the entry at a given position in csk is the current value of the package at
// that position in kodok.
void Tfrm_CikkCsomagValaszto::b_csk_kodClick()
{
    TDataSet* t = FLogika->Lista();
    if (!t->Active() || t->IsEmpty())
        return;
    QList<int> kodok = Jeloltek();
    QStringList csk;
    for (int kod : kodok)
        csk << t->Lookup(L("kod"), kod, L("csk_kod")).toString().trimmed();
    if (kodok.isEmpty()) {
        kodok << FokuszaltKod();
        csk << t->FieldByName(L("csk_kod"))->AsString().trimmed();
    }
    if (CikkCsomagParancsok::CSK_Kod_Modositas(FLogika->FCikk_Info.CSK_Kod, kodok, csk, cb_uj_csk_kod->currentText()))
        Frissites();
}

void Tfrm_CikkCsomagValaszto::MegjegyzesClick()
{
    const int kod = FokuszaltKod();
    if (kod > 0 && CikkCsomagParancsok::Megjegyzes_Modositasa(kod))
        Frissites();
}

void Tfrm_CikkCsomagValaszto::BlokkolasClick()
{
    const int kod = FokuszaltKod();
    if (kod > 0 && CikkCsomagParancsok::Blokkolas(kod))
        Frissites();
}

// The command gets the whole logic object, so the filters are brought up to date first. Afterwards
// the columns are made if they don't exist yet.
void Tfrm_CikkCsomagValaszto::AttarolasClick(bool aKonszignacio)
{
    SzurokAtvetele();
    CikkCsomagParancsok::Csomag_Attarolas(*FLogika, aKonszignacio);
    ListaOszlopok();
}

namespace CikkCsomagValaszto {

// Opens the window and returns true only when the user accepts a selection. On cancel, or in
// view-only mode, the two lists and aIgenyMod keep the values the caller passed in. The lists
// serve both ways: the starting selection goes in and the accepted one comes out.
bool CikkCsomag_Valasztas(int aCikk_Kod, bool aCsakAktivakatEngedi, const QVariant& aSzuksegesMennyiseg,
                          const QVariant& aIrany, bool aCsakMegtekintes, QStringList& aCsomagKodok,
                          QList<double>& aMennyisegek, bool aTerheleshez,
                          bool aMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato,
                          bool aKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas, const QVariant& aRaktar,
                          TCikkCsomagValasztas_IgenyMod_Rekord& aIgenyMod, int aPozicio_Kod,
                          bool aFoglalt_Csomagok_Nem_Valaszthatoak)
{
    // Whatever the check raises, the user gets this one message about the package type, before any
    // window is made.
    try {
        TervixBizonylatGenerator::Cikk_Csomag_Tipus_Ellenorzes(aCikk_Kod);
    } catch (const Exception&) {
        throw Exception(L("A cikkhez tartozó csomag típus nem kitöltött, vagy hibás!"));
    }
    std::unique_ptr<Tfrm_CikkCsomagValaszto> f(CreateForm<Tfrm_CikkCsomagValaszto>(nullptr));
    // All settings go in before Inditas and Elokeszites, which work from them. The reference stays
    // valid until the function returns, because f owns the form and the form owns the logic.
    TCikkCsomagValasztoLogika& l = *f->Logika();
    l.FCikk_Kod = aCikk_Kod;
    l.FCsakAktivakatEngedi = aCsakAktivakatEngedi;
    l.FSzuksegesMennyiseg = aSzuksegesMennyiseg;
    l.FIrany = aIrany;
    l.FCsakMegtekintes = aCsakMegtekintes;
    l.FTerheleshez = aTerheleshez;
    l.FMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato =
        aMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato;
    l.FKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas =
        aKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas;
    l.FRaktar = aRaktar;
    l.FSzabadon_Atirhato_Az_Igeny = aIgenyMod;
    l.FPozicio_Kod = aPozicio_Kod;
    l.FFoglalt_Csomagok_Nem_Valaszthatoak = aFoglalt_Csomagok_Nem_Valaszthatoak;
    l.Inditas();
    f->Elokeszites(aCsomagKodok, aMennyisegek);
    // In view-only mode the OK button serves as "Bezárás", so even mrOk doesn't count as a
    // selection.
    if (f->ShowModal() != mrOk || l.FCsakMegtekintes)
        return false;
    l.Eredmeny(aCsomagKodok, aMennyisegek);
    aIgenyMod = l.FSzabadon_Atirhato_Az_Igeny;
    return true;
}

// View-only call: no need, direction or store is given, and the lists are local and dropped. The
// package code is passed as aPozicio_Kod, not as a selection.
void CikkCsomag_Megtekintes(int aCikk_Kod, int aCsomag_Kod)
{
    QStringList kodok;
    QList<double> mennyisegek;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    CikkCsomag_Valasztas(aCikk_Kod, true, QVariant(), QVariant(), true, kodok, mennyisegek, false, false, false,
                         QVariant(), igeny, aCsomag_Kod, false);
}

}  // namespace CikkCsomagValaszto
