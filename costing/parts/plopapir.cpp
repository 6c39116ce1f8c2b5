/*
 * Lets the user pick a roll or plotter material from plopapir into a part, maintains that table
 * and prints its list. One base class serves both pickers and another both maintenance windows,
 * with FTekercs choosing the fields, captions and copied values. A picker's controls give a
 * TSzuro, ListaSQL turns it into the query, and the description from Leiras says which list
 * columns go into which part fields. The pickers are single windows kept between uses, so state
 * belonging to one run is set before it and reset after it.
 */
#include "costing/parts/plopapir.h"

#include "costing/editor/setpapir.h"
#include "costing/parts/settpap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include "hooks/interfaceshooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

// The empty last item lets the type be cleared again; where the profile uses paper types, the roll
// picker's OKClick refuses an empty one.
const QStringList& Anyagtipusok()
{
    static const QStringList l{L("Papír"), L("Vinyl"), L("PVC"), L("Textil"), L("Táblás"), L("Blueback ofszet"), QString()};
    return l;
}

void LookupLista(TcxLookupComboBox* cb, TDataSource* ds, const QString& Kulcs, const QString& Nev)
{
    cb->SetListSource(ds);
    cb->SetKeyFieldNames(Kulcs);
    cb->SetListFieldNames(Nev);
}

void Lathato(std::initializer_list<QWidget*> Elemek, bool Be)
{
    for (QWidget* w : Elemek)
        w->setVisible(Be);
}

}  // namespace

namespace PloPapir {

// Only a filter that has a value adds its condition; 1=1 lets each of them start with "and". With
// Gep and Suly set the text is "select * from plopapir where 1=1 and gep=:gep and suly=:suly order
// by nev".
QString ListaSQL(const TSzuro& Szuro)
{
    QString s = L("select * from plopapir where 1=1");
    if (!Szuro.Gep.isNull())
        s += L(" and gep=:gep");
    if (!Szuro.Csoport.isNull())
        s += L(" and csoport=:csoport");
    if (!Szuro.Suly.isNull())
        s += L(" and suly=:suly");
    return s + L(" order by nev");
}

TAnyagValasztoLeiras Leiras(bool Tekercs, std::function<TSzuro()> Szuro)
{
    TAnyagValasztoLeiras l;
    l.Tabla = L("plopapir");
    l.Rendezes = L("nev");
    l.CsoportMezo = L("csoport");
    l.SulyMezo = L("suly");
    l.Vedelmek = {L("P")};
    // Szuro is called each time the list is set up, so the query follows the current state of the
    // controls. The null tests must match those in ListaSQL, otherwise a parameter would be set
    // that the text does not contain, or one left without a value.
    l.ListaBeallitas = [Szuro](TTervixQuery* q) {
        const TSzuro s = Szuro();
        q->SetSQLText(ListaSQL(s));
        if (!s.Gep.isNull())
            q->ParamByName(L("gep"))->SetAsInteger(s.Gep.toInt());
        if (!s.Csoport.isNull())
            q->ParamByName(L("csoport"))->SetAsInteger(s.Csoport.toInt());
        if (!s.Suly.isNull())
            q->ParamByName(L("suly"))->SetAsInteger(s.Suly.toInt());
    };
    const QList<int> p{0};
    // Condition for columns that plopapir need not have: the copy is made only when the opened
    // list has the field. The name is captured as a string of its own, because the condition runs
    // long after this function has returned.
    auto listaban = [](const char* Mezo) {
        return [m = L(Mezo)](const TAnyagValaszto& v) { return v.Lista()->FindField(m) != nullptr; };
    };
    // In each entry the part's field comes first and the list's column second, so vagottx is
    // filled from x and papirar from ar.
    l.Masolasok = {{L("papirnev"), L("nev"), p, {}, {}}};
    if (Tekercs)
        l.Masolasok.push_back({L("anyagtipus"), L("anyagtipus"), p,
                               [](const TAnyagValaszto&) { return TNyomdaProfil::Aktualis().PapirAnyagtipus(); }, {}});
    l.Masolasok.append({{L("papirsuly"), L("suly"), p, {}, {}},
                        {L("papirar"), L("ar"), p, {}, {}},
                        {L("vagottx"), L("x"), p, {}, {}},
                        {L("festekmod"), L("festekmod"), p, listaban("festekmod"), {}}});
    if (Tekercs)
        for (const char* m : {"tekercs", "befuzes", "selejt", "volumen"})
            l.Masolasok.push_back({L(m), L(m), p, listaban(m), {}});
    return l;
}

// Writes a stock article into the part in place of a plopapir row, so the fields a listed material
// would fill must be covered here too. The caller passes the profile, which decides where the
// width and the price come from.
void KeszletCikkAtvetel(TAnyagValaszto& v, const TDataSet& Cikk, const TNyomdaProfil& Profil)
{
    const auto c = [&Cikk](const char* Nev) {
        // A column the article does not have gives an empty value, which counts as 0 when used as
        // a number.
        TField* f = Cikk.FindField(L(Nev));
        return f ? f->AsVariant() : QVariant();
    };
    const auto szam = [&c](const char* Nev) { return c(Nev).toDouble(); };
    v.TagIras(L("papirnev"), c("nev"));
    v.TagIras(L("papirsuly"), c("suly"));
    // Here the width is taken from the article's y and the price is divided by the conversion
    // factor: ubear 1200 with valto 4 gives 300, while with valto 0 it stays 1200. In the other
    // branch the width is x and the price is taken as it is.
    if (Profil.TekercsKeszletCikkValtoval()) {
        v.TagIras(L("vagottx"), c("y"));
        // an article without a conversion factor keeps its price unconverted
        const double valto = szam("valto");
        v.TagIras(L("papirar"), valto > 0 ? szam("ubear") / valto : szam("ubear"));
    } else {
        v.TagIras(L("papirar"), c("ubear"));
        v.TagIras(L("vagottx"), c("x"));
    }
    // These three are not read from the article; fixed values replace what an earlier chosen
    // material may have left in the part.
    v.TagIras(L("festekmod"), 1.0);
    v.TagIras(L("befuzes"), 1.0);
    v.TagIras(L("selejt"), 0);
    v.TagIras(L("volumen"), c("volumen"));
    // The same article key goes into both fields, as text into papirkod and unchanged into
    // cikkkod.
    v.TagIras(L("papirkod"), c("kod").toString());
    v.TagIras(L("cikkkod"), c("kod"));
}

// Only lays the report out on the given dataset; the caller previews it and has to keep the
// dataset open until then.
void PlotterLista(TQuickRep& Rep, TDataSet* Anyagok)
{
    Rep.ReportTitle = TervixCommonTools::CrossTrans(L("Kalkulációs anyagok - plotter anyagok"));
    Rep.SetDataSet(Anyagok);
    TQRBand* cim = Rep.CreateBand(rbTitle);
    cim->Height = 30;
    auto* c = cim->Add<TQRLabel>();
    c->SetBounds(0, 0, 700, 24);
    c->Caption = Rep.ReportTitle;
    TQRBand* sor = Rep.CreateBand(rbDetail);
    sor->Height = 20;
    const auto szoveg = [&](const char* Mezo, double Bal, double Szel, const char* Utana) {
        auto* t = sor->Add<TQRDBText>();
        t->SetDataSet(Anyagok);
        t->DataField = L(Mezo);
        t->SetBounds(Bal, 0, Szel, 18);
        // The unit is appended to the printed text, so 1500 becomes "1500 Ft/m2". It is captured
        // by value because the handler runs during printing, after this function has ended.
        if (Utana)
            t->OnPrint = [u = L(Utana)](TQRPrintable*, QString& Ertek) { Ertek += QLatin1Char(' ') + u; };
        return t;
    };
    // a long name wraps within its column, the row as tall as its lines
    TQRDBText* nev = szoveg("nev", 0, 300, nullptr);
    nev->WordWrap = true;
    nev->AutoStretch = true;
    szoveg("ar", 310, 130, "Ft/m2");
    szoveg("suly", 450, 110, "g/m2");
    szoveg("x", 570, 130, "mm");
    TQRBand* lab = Rep.CreateBand(rbPageFooter);
    lab->Height = 22;
    auto* ido = lab->Add<TQRSysData>();
    ido->SetBounds(0, 2, 400, 18);
    ido->Data = qrsDate;
    ido->Text = TervixCommonTools::CrossTrans(L("Nyomtatva: "));
}

}  // namespace PloPapir

TPloPapValasztoAlap::TPloPapValasztoAlap(bool Tekercs, QObject* AOwner)
    : TValasztoAblakAlap(AOwner), FTekercs(Tekercs)
{
    dsGep = new TDataSource(this);
    // The filter function reads controls that setupUi creates, so the list must not be opened
    // between this line and the next one.
    ValasztoBeallitas(PloPapir::Leiras(Tekercs, [this] { return Szuro(); }));
    setupUi(this);
    RacsBeallitas(cxGrid1, {{L("nev"), L("Megnevezés")}, {L("suly"), L("g/m2")}, {L("x"), L("Szél.")}, {L("ar"), L("Ár")}});
    LookupLista(cbGep, dsGep, L("kod"), L("nev"));
    cbAnyagtipus->SetItems(Anyagtipusok());
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    lblAr->setText(p.TekercsAnyagArM2() ? L("Ft/m2") : L("EUR/m2"));
    btnTorzs->setEnabled(GuiDatamodule::JogEllenorzes(15));
    Lathato({chkGep, cbGep}, Tekercs);
    Lathato({lblAnyagtipus, cbAnyagtipus}, Tekercs && p.PapirAnyagtipus());
    Lathato({lblVolumen, edVolumen}, p.TekercsAnyagArKg());
    Lathato({btnKeszlet, btnHozott}, Tekercs);
    grpTekercs->setVisible(Tekercs);
    // The machine filter starts switched on only in the roll picker of a profile that uses paper
    // types.
    chkGep->setChecked(Tekercs && p.PapirAnyagtipus());
    chkCsoport->setText(Tekercs ? L("Szűrés:") : L("Csoport:"));
    // the plotter picker's width in the installation's size unit
    lblMeretEgyseg->setVisible(!Tekercs);
    lblMeretEgyseg->setText(TervixCommonTools::MeretEgyseg.isEmpty() ? L("mm") : TervixCommonTools::MeretEgyseg);

    connect(btnValaszt, &QPushButton::clicked, this, [this] { ValasztClick(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    // the roll picker's list finds a material by a typed letter
    if (Tekercs)
        if (auto* racs = TableView1->Site()->findChild<QTableView*>())
            racs->installEventFilter(this);
    connect(btnTorzs, &QPushButton::clicked, this, [this] {
        TorzsMegnyitas([this] {
            // Both maintenance windows are cast to their common base so that the two branches have
            // one type and one pointer can own either.
            std::unique_ptr<TPloPapTorzsAlap, TFormDeleter> f(
                FTekercs ? static_cast<TPloPapTorzsAlap*>(CreateForm<TNFPapTorzsForm>(nullptr))
                         : static_cast<TPloPapTorzsAlap*>(CreateForm<TPPapTorzsForm>(nullptr)));
            f->ShowModal();
        });
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(chkGep, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    // Choosing a machine also changes the part, not just the filter. An emptied combo, or a change
    // while no part is bound, leaves the part's gep alone, but the list is refreshed in every
    // case.
    cbGep->OnEditValueChanged = [this](QObject*) {
        if (Tag() && !cbGep->EditValue().isNull())
            Valaszto()->TagIras(L("gep"), cbGep->EditValue());
        SzuresClick();
    };
    SzuroBeallitas(chkCsoport, cbCsoport, L("select kod, nev from pcsoport order by nev"), chkSuly, cbSuly,
                   L("select distinct suly from plopapir order by suly"), L("suly"));
}

TPloPapValasztoAlap::~TPloPapValasztoAlap() = default;

// A ticked box with an empty combo gives a null value, which ListaSQL treats as no filter. The
// machine counts only in the roll picker.
PloPapir::TSzuro TPloPapValasztoAlap::Szuro() const
{
    PloPapir::TSzuro s;
    if (FTekercs && chkGep->isChecked())
        s.Gep = cbGep->EditValue();
    if (chkCsoport->isChecked())
        s.Csoport = cbCsoport->EditValue();
    if (chkSuly->isChecked())
        s.Suly = cbSuly->EditValue();
    return s;
}

bool TPloPapValasztoAlap::Futtatas(TDataSet* Tag, int Modos)
{
    // Set before the window runs, because Megjelenites takes the copying mode and the visibility
    // of the pick button from it.
    FModos = Modos;
    return Valasztas(Tag) == mrOk;
}

// With mode 1 the part is set to take the values and the pick button is offered; any other mode
// starts with pmSemmi and without the button. The festekmod controls appear only if the part's
// dataset has that field.
void TPloPapValasztoAlap::Megjelenites()
{
    Valaszto()->SetModositas(FModos == 1 ? pmMind : pmSemmi);
    btnValaszt->setVisible(FModos == 1);
    lblFestekmod->setVisible(Tag()->FindField(L("festekmod")) != nullptr);
    edFestekmod->setVisible(Tag()->FindField(L("festekmod")) != nullptr);
    SzuresClick();
}

void TPloPapValasztoAlap::ValasztClick()
{
    // From here the window behaves as if opened in another mode than 1: the pick has been made and
    // its button goes away. The plotter picker stays open, so the copied values can still be
    // edited before OK.
    FModos = 0;
    Valaszto()->Valaszt();
    btnValaszt->hide();
    // the roll picker takes the material and closes
    if (FTekercs)
        OKClick();
}

void TPloPapValasztoAlap::HozottAnyagClick()
{
    Valaszto()->HozottAnyag(L("papirnev"), L("papirlevelen"), L("papirar"));
}

void TPloPapValasztoAlap::KeszletClick()
{
    if (!Tag())
        return;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // A yes ends the click here even when no item list is connected; only a no, or a profile
    // without this option, goes on to the stock articles.
    if (p.NAVCikktorzs() &&
        frmTervixMsgDialog::TervixQuestion(TervixCommonTools::CrossTrans(L("NAV cikktörzs nyíljon meg?")))) {
        // the outside system's item list copies nothing
        if (InterfacesHooks.NAVCikktorzsProc)
            InterfacesHooks.NAVCikktorzsProc();
        return;
    }
    if (!StockItemsHooks.KeszletCikkValasztasProc)
        return;
    // The profile is captured by value, so the handler does not depend on this method's local
    // variable if it is called later. The article is copied inside the handler, and without a
    // choice the part stays as it was.
    StockItemsHooks.KeszletCikkValasztasProc(SetPapir::TKeszletKereses{}, [this, p](const TDataSet& Cikk) {
        PloPapir::KeszletCikkAtvetel(*Valaszto(), Cikk, p);
    });
}

// Takes printable keys from the grid, whether or not a material is found, so the table view's own
// key search does not act on them as well. Arrows have no text and Enter no printable one, so they
// go on to the grid, as do combinations with Ctrl or Alt.
bool TPloPapValasztoAlap::eventFilter(QObject* Watched, QEvent* Event)
{
    if (FTekercs && Event->type() == QEvent::KeyPress && qobject_cast<QTableView*>(Watched)) {
        auto* k = static_cast<QKeyEvent*>(Event);
        const QString t = k->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            BetuKereses(t.at(0));
            return true;
        }
    }
    return TValasztoAblakAlap::eventFilter(Watched, Event);
}

// Each letter is a search of its own and is not joined to the one before: typing "a" and then "b"
// ends on a name starting with b. True only when a row was found.
bool TPloPapValasztoAlap::BetuKereses(QChar Betu)
{
    TTervixQuery* l = Valaszto()->Lista();
    if (!l->Active() || Betu.isNull())
        return false;
    // the name's first letter; a failed search leaves the list where it is
    return l->Locate(L("nev"), QString(Betu), loCaseInsensitive | loPartialKey);
}

void TPloPapValasztoAlap::OKClick()
{
    // This also guards the pick button, which ends in OKClick: when the taken material brings no
    // type, the window stays open with the cursor on the type, and a second OK closes it once the
    // type is filled.
    if (FTekercs && TNyomdaProfil::Aktualis().PapirAnyagtipus() && Tag() &&
        Tag()->FieldByName(L("anyagtipus"))->AsString().isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Az anyagtípus kitöltése kötelező!"));
        cbAnyagtipus->setFocus();
        return;
    }
    SetModalResult(mrOk);
}

// The window outlives the run, so the caller's machine dataset is released here; otherwise the
// data source would still refer to it after the caller has freed it.
void TPloPapValasztoAlap::Bezaras()
{
    FModos = 0;
    dsGep->SetDataSet(nullptr);
}

TSetNFPapForm::TSetNFPapForm(QObject* AOwner) : TPloPapValasztoAlap(true, AOwner) {}

// The caller's machine dataset fills the machine combo and must be bound before the run, because
// Megjelenites sets the combo to the part's machine.
bool TSetNFPapForm::SetNFPapir(TDataSet* Tag, TDataSet* Gep, int Modos)
{
    FIvesites = false;
    dsGep->SetDataSet(Gep);
    return Futtatas(Tag, Modos);
}

// Runs the same window without the roll group and with a price per kg. Since later calls reuse the
// window, the flag, the group and the price unit are put back before returning.
bool TSetNFPapForm::SetIvesitesPapir(TDataSet* Tag, int Modos)
{
    FIvesites = true;
    const bool ok = Futtatas(Tag, Modos);
    FIvesites = false;
    grpTekercs->setVisible(true);
    lblAr->setText(TNyomdaProfil::Aktualis().TekercsAnyagArM2() ? L("Ft/m2") : L("EUR/m2"));
    return ok;
}

void TSetNFPapForm::Megjelenites()
{
    // the mode first: the machine combo's value reopens the list
    Valaszto()->SetModositas(FModos == 1 ? pmMind : pmSemmi);
    grpTekercs->setVisible(!FIvesites);
    if (FIvesites)
        lblAr->setText(L("Ft/kg"));
    // Setting the value runs the combo's change handler, which refreshes the list; the sheet paper
    // run does not touch the machine.
    if (!FIvesites && Tag())
        cbGep->SetEditValue(Tag()->FieldByName(L("gep"))->AsVariant());
    TPloPapValasztoAlap::Megjelenites();
}

TSetPPapForm::TSetPPapForm(QObject* AOwner) : TPloPapValasztoAlap(false, AOwner)
{
    setWindowTitle(L("Nyomathordozó"));
}

bool TSetPPapForm::SetPlotterPapir(TDataSet* Tag, int Modos) { return Futtatas(Tag, Modos); }

namespace {

// Both maintenance windows share this description, so they show and edit the same rows of
// plopapir. New keys come from the table's sequence.
TAnyagTorzsCsalad PloCsalad()
{
    TAnyagTorzsCsalad c;
    c.Sql = L("select * from plopapir order by nev");
    c.Kulcs = L("id");
    c.Szekvencia = L("plopapir_id_seq");
    c.NevMezo = L("nev");
    c.CsoportMezo = L("csoport");
    c.NevUtanFokusz = L("edSuly");
    c.Oszlopok = {{L("nev"), L("Megnevezés")}, {L("suly"), L("g/m2")}, {L("x"), L("Szél.")}, {L("ar"), L("Ár")}};
    return c;
}

}  // namespace

TPloPapTorzsAlap::TPloPapTorzsAlap(bool Tekercs, QObject* AOwner)
    : TAnyagTorzsAlap(PloCsalad(), AOwner), FTekercs(Tekercs)
{
    qCsoportok = CreateTervixQuery(this, L("select kod, nev from pcsoport order by nev"));
    // The combo offers only machines with techkod 24. Like the groups, they are loaded in DoShow.
    qGepek = CreateTervixQuery(this, L("select kod, nev from gep where techkod=24 order by nev"));
    auto* dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    auto* dsGepek = new TDataSource(this);
    dsGepek->SetDataSet(qGepek);
    setupUi(this);
    Kapcsolas(cxGrid1, btnUj, btnTorles, btnMasolas, btnBezaras);
    LookupLista(cbSzuroCsoport, dsCsoportok, L("kod"), L("nev"));
    LookupLista(cbCsoport, dsCsoportok, L("kod"), L("nev"));
    LookupLista(cbGep, dsGepek, L("kod"), L("nev"));
    cbAnyagtipus->SetItems(Anyagtipusok());
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (Tekercs) {
        setWindowTitle(L("Tekercses anyagok"));
        // Price per kg takes precedence over price per m2, and euro is used when the profile has
        // neither.
        lblAr->setText(p.TekercsAnyagArKg() ? L("Ft/kg") : p.TekercsAnyagArM2() ? L("Ft/m2") : L("EUR/m2"));
        chkSzures->setText(L("Szűrés:"));
    } else {
        setWindowTitle(p.PlotterAnyagDigitalis() ? L("Digitális tekercses anyagok") : L("Tekercses anyagok"));
        lblAr->setText(L("Ft/m2"));
    }
    Lathato({lblGep, cbGep, lblAnyagtipus, cbAnyagtipus}, Tekercs && p.EuroAnyagar());
    Lathato({lblTekercs, edTekercs, lblBefuzes, edBefuzes, lblSelejt, edSelejt, btnExport}, Tekercs);
    Lathato({lblVolumen, edVolumen}, Tekercs && p.TekercsAnyagArKg());
    btnNyomtatas->setVisible(!Tekercs);
    lblMeretEgyseg->setVisible(!Tekercs);
    lblMeretEgyseg->setText(TervixCommonTools::MeretEgyseg.isEmpty() ? L("mm") : TervixCommonTools::MeretEgyseg);
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { NyomtatasClick(); });
    // The database is asked for the column itself, so a table without festekmod gets a window
    // without its controls.
    Lathato({lblFestekmod, edFestekmod}, TervixQuery::FieldExists(L("plopapir"), L("festekmod")));
    connect(chkSzures, &QCheckBox::toggled, this, [this] { SzuresValtozas(); });
    cbSzuroCsoport->OnEditValueChanged = [this](QObject*) { SzuresValtozas(); };
    connect(btnExport, &QPushButton::clicked, this, [this] {
        QString fajl;
        TervixUtils::ExportHTMLFajlba(qTorzs, true, fajl);
    });
}

TPloPapTorzsAlap::~TPloPapTorzsAlap() = default;

void TPloPapTorzsAlap::SzuresValtozas()
{
    const QVariant v = cbSzuroCsoport->EditValue();
    // 0 switches the group filter off: an unticked box or an empty combo gives 0, a ticked box
    // with group 7 gives 7.
    SetCsoportSzuro(chkSzures->isChecked() && !v.isNull() ? v.toInt() : 0);
}

void TPloPapTorzsAlap::NyomtatasClick()
{
    // A row in edit or insert is posted first, so the printed list contains it.
    if (qTorzs->Active() && qTorzs->State() != dsBrowse)
        qTorzs->Post();
    // Printing walks through the same dataset the grid shows, so the current key is kept to return
    // to that row; on an empty list there is nothing to return to.
    const QVariant kulcs = qTorzs->Active() && !qTorzs->IsEmpty() ? qTorzs->FieldByName(L("id"))->AsVariant() : QVariant();
    {
        // The inner block destroys the report before the cursor is moved back, so it is no longer
        // attached to the dataset by then.
        TQuickRep rep;
        PloPapir::PlotterLista(rep, qTorzs);
        kxquickreptools::PreviewReportModal(&rep);
    }
    if (!kulcs.isNull())
        qTorzs->Locate(L("id"), kulcs);
}

void TPloPapTorzsAlap::UjSorAlapertekek()
{
    // Gives a new material a befuzes of 1, the same value a stock article gets in the part; a
    // table without the column is tolerated.
    if (TField* f = qTorzs->FindField(L("befuzes")))
        f->SetAsFloat(1.0);
}

void TPloPapTorzsAlap::DoShow()
{
    // Reopened at each showing, so groups and machines changed since the last one appear in the
    // combos.
    for (TTervixQuery* q : {qCsoportok, qGepek}) {
        q->Close();
        q->Open();
    }
    TAnyagTorzsAlap::DoShow();
}

TNFPapTorzsForm::TNFPapTorzsForm(QObject* AOwner) : TPloPapTorzsAlap(true, AOwner) {}

TPPapTorzsForm::TPPapTorzsForm(QObject* AOwner) : TPloPapTorzsAlap(false, AOwner) {}

namespace SetNFPap {

TSetNFPapForm* GetSetNFPapForm()
{
    // Created at the first request and then reused. QPointer becomes null if the window is
    // destroyed elsewhere, so the next call makes a new one instead of returning a dangling
    // pointer.
    static QPointer<TSetNFPapForm> f;
    if (!f)
        f = CreateForm<TSetNFPapForm>(nullptr);
    return f.data();
}

}  // namespace SetNFPap

namespace SetPPap {

TSetPPapForm* GetSetPPapForm()
{
    // Kept separately from the roll picker's window, so the two can hold different parts and
    // filters.
    static QPointer<TSetPPapForm> f;
    if (!f)
        f = CreateForm<TSetPPapForm>(nullptr);
    return f.data();
}

}  // namespace SetPPap
