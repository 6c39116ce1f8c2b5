/*
 * Edits one new invoice or proforma in memory and writes it to the database in a single
 * transaction when it is saved. UjSzamlaLetrehozas resets the one shared form and hands its head
 * and line data sets to the caller, PrepareSzamfo appends the head from the partner record, and
 * FormShow finishes the presets as the window opens. Field events, calculated fields and
 * TetelBeforePost keep the lines consistent while the user works. BitBtn1Click runs the checks,
 * collects the data with SzamlaAdatok, saves it, and then does the follow-up work.
 */
#include "invoicing/ujszamla.h"
#include "ui/kontirtorzs.h"
#include "hooks/portalhooks.h"

#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixparamsunit.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "hooks/invoiceoutputhooks.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/registers/borvinta_szamla_cikktorzs.h"
#include "invoicing/registers/szamlatetelfajl.h"
#include "invoicing/ujszamlaszamitas.h"
#include "jobbag/szamlataskalezarasok.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "invoicing/registers/tolvenk_logok.h"
#include "invoicing/registers/vtszform.h"
#include "invoicing/belyegzo.h"
#include "invoicing/nerivokimport.h"
#include "invoicing/szallitok.h"
#include "invoicing/sztaska.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/tervixcimkecombo.h"
#include "ui/frmgetvalue.h"
#include "ui/tervixtaskabtn.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <functional>

#include <algorithm>
#include <memory>
#include <utility>
#include "platform/core/utf8.h"

namespace {

// A grid value left empty, or for a number also 0.
bool UresErtek(const QVariant& v, bool Szam)
{
    if (!v.isValid() || v.isNull())
        return true;
    // A decimal is tested in its own type, before the text and double branches, so no conversion
    // can turn a tiny value into 0.
    if (v.metaType() == QMetaType::fromType<TBcd>())
        return v.value<TBcd>().IsZero();
    if (v.typeId() == QMetaType::QString || !Szam)
        return v.toString().trimmed().isEmpty() || (Szam && v.toString().trimmed().toDouble() == 0);
    return v.toDouble() == 0;
}

using TervixRovid::F;

// Name, size and kind are set before the field is attached to the data set. A Meret of 0 leaves
// the size the field class starts with.
TField* Mezo(TDataSet* d, const char* Nev, TFieldType Tipus, int Meret = 0, TFieldKind Kind = fkData)
{
    TField* f = DefaultFieldClass(Tipus)(d);
    f->SetFieldName(QString::fromLatin1(Nev));
    if (Meret > 0)
        f->SetSize(Meret);
    f->SetFieldKind(Kind);
    f->SetDataSet(d);
    return f;
}

// The edit format applies to numeric fields alone; a date field takes just the display format, and
// a field of another type at most the label.
void Formatum(TDataSet* d, const char* Nev, const QString& Megjelenites, const QString& Szerkesztes = {},
              const QString& Cimke = {})
{
    TField* f = F(d, Nev);
    if (auto* n = qobject_cast<TNumericField*>(f)) {
        n->SetDisplayFormat(Megjelenites);
        if (!Szerkesztes.isEmpty())
            n->SetEditFormat(Szerkesztes);
    } else if (auto* t = qobject_cast<TDateTimeField*>(f)) {
        t->SetDisplayFormat(Megjelenites);
    }
    if (!Cimke.isEmpty())
        f->SetDisplayLabel(Cimke);
}

using TervixRovid::Nyit;

// A column the data set does not have gives an empty text instead of an exception, so optional
// columns can be read without a test. A misspelt name passes just as quietly.
QString Szoveg(const TDataSet* d, const char* Nev)
{
    const TField* f = d->FindField(QString::fromLatin1(Nev));
    return f ? f->AsString() : QString();
}
// Null and a missing column both read as 0, which callers take as not set, as with a partner's
// fizmod below 1.
int Egesz(const TDataSet* d, const char* Nev)
{
    const TField* f = d->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A number typed with a decimal comma or point; 0 when empty or not a number.
TBcd SzamSzovegbol(const QString& s)
{
    // Spaces go first and the comma becomes a point, so "1 234,5" is read as 1234.5.
    QString t = s.trimmed();
    t.remove(QLatin1Char(' '));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    TBcd v;
    if (t.isEmpty() || !TBcd::TryFromText(t, QLatin1Char('.'), v) || !v.IsFinite())
        return TBcd();
    return v;
}
// Writes the decimal comma that SzamSzovegbol turns back into a point, so a value put into an
// entry field can be read from it again.
QString SzamSzoveg(const TBcd& v) { return v.ToString(QLatin1Char(',')); }

// An empty currency counts as forint, and so does "Ft" in any letter case.
bool HUF(const QString& Dev)
{
    const QString d = Dev.trimmed().toUpper();
    return d.isEmpty() || d == QLatin1String("HUF") || d == QLatin1String("FT");
}

// The product category, item category and accounting code columns are switched by field name
// later: the first in TermekkategoriaMezok, the other two in VezerlokBeallitasa.
const TGridColumns gvSzamlaOszlopok = {
    {"taska", {}, {}, 70},
    {"NEV", {}, {}, 300},
    {"VTSZ", {}, {}, 70},
    {"Taskateg_nev", L("Termék kategória"), {}, 130, false},
    {"AFA", {}, {}, 45},
    {"DB", {}, {}, 80},
    {"ME", {}, {}, 45},
    {"NETTO", {}, {}, 100},
    {"Total", {}, {}, 100, true, true},
    {"Brutto", {}, {}, 100, true, true},
    {"kategnev", L("Kateg."), {}, 140, false},
    {"kontir", L("Kontír"), {}, 80, false},
    {"tipusnev", {}, {}, 90, true, true},
    {"adatnev", {}, {}, 110, true, true},
};

// The index is both the value stored in a line's tipus and the item index of AlTipusCombo, so the
// order must stay: 2 is an advance, 3 a used advance.
const char* const Tetelttipusok[] = {"Normál", "Termékdíj", "Előleg", "Felhasznált előleg"};

// The pick list of the units the users added.
const char* const MeListaKulcs = "tkszamal.me";

}  // namespace

namespace UjSzamla {

// These functions are assigned from outside and may be empty. An empty one switches its feature
// off: no own banks, no category field, no folder check, no list of advances.
std::function<std::vector<TSajatBank>()> SajatBankokProc;
std::function<bool()> TermekkategoriaHasznalatProc;
std::function<void()> FeladasiKonyvtarEllenorzesProc;
std::function<void(int Partner, TDataSet* Tetelek)> ElolegekProc;

// True means that the save has to stop: the partner's country type is 3, the invoice carries a tax
// number, and the user declined to go on. When reporting is off nothing is asked and the result is
// false.
bool MaganszemelyAdoszamKerdes(int Partner, const QString& Adoszam)
{
    if (!InvoiceOutputHooks.NAVBekuldesKellProc || !InvoiceOutputHooks.NAVBekuldesKellProc())
        return false;
    auto p = Nyit(L("select orszagtipus from partner where code = :p"), L("p"), Partner);
    // An unknown partner or an empty country type becomes -1, which differs from 3 and so raises
    // no question.
    const int ot = p->IsEmpty() || p->Fields()[0]->IsNull() ? -1 : p->Fields()[0]->AsInteger();
    if (ot != 3 || Adoszam.trimmed().isEmpty())
        return false;
    const QString verzio = InvoiceOutputHooks.NAVVerzioProc ? InvoiceOutputHooks.NAVVerzioProc() : QString();
    // With version 3.0 the text says the invoice will be reported as a private person's; with
    // another or no version it says it will not be reported.
    const QString kerdes =
        verzio == QLatin1String("3.0")
            ? L("A számlán van adószám a partner mégis magánszemély,\r\n\r\n ezért magánszemélyként fogjuk beküldeni a "
                "NAV Online felületén!\r\n\r\nEnnek ellenére folytatja a számla lezárását? ")
            : L("A számlán van adószám a partner mégis magánszemély, ezért nem fogjuk beküldeni a NAV Online felületén!"
                "\r\n\r\nFelhívjuk a figyelmét, hogy 2020. július 1-től a belföldi számlák beküldése kötelező, beleértve "
                "az egyéni vállalkozókat is. Csak a külföldi, valamint adószámmal nem rendelkező belföldi magánszemélyek "
                "számára kiállított számlákat nem szükséges a NAV Online rendszerébe feltölteni.\r\n\r\nEnnek ellenére "
                "folytatja a számla lezárását? ");
    return !frmTervixMsgDialog::TervixQuestion(kerdes, 1);
}

TUjSzamlaForm* UjSzamlaFormPeldany()
{
    // One form serves all invoices. The QPointer turns null when the form is deleted, and the next
    // call makes a new one. What an earlier invoice left in it is cleared by FormReset and
    // FormClose.
    static QPointer<TUjSzamlaForm> peldany;
    if (!peldany)
        peldany = CreateForm<TUjSzamlaForm>(nullptr);
    return peldany;
}

// The pointers handed out are the shared form's own data sets: the caller fills them and must not
// delete them. A second call empties the same sets, so one invoice is prepared at a time.
bool UjSzamlaLetrehozas(bool Proforma, TDataSet*& Szamfo, TDataSet*& Tetelek, int Partner)
{
    TervixNaplo::Naploz(L("Új számla létrehozás kezdete."));
    // With this profile switch a partner without a payment method stops the invoice before the
    // form is touched, and the caller's two pointers stay as they were.
    if (TNyomdaProfil::Aktualis().SzamlaPartnerFizmod() && Partner > 0) {
        auto p = Nyit(L("select fizmod from partner where code = :p"), L("p"), Partner);
        if (!p->IsEmpty() && Egesz(p.get(), "fizmod") < 1) {
            frmTervixMsgDialog::TervixErrorMessage(L("A partner fizetési módja hiányzik!"));
            return false;
        }
    }
    // Has to come before the form is made, because VezerlokBeallitasa reads SzData::Rekord()
    // during construction.
    SzData::LoadSzadm();
    TUjSzamlaForm* f = UjSzamlaFormPeldany();
    f->FormReset();
    f->ProformaSzamla = Proforma;
    Szamfo = f->TSzamfo;
    Tetelek = f->TKSzamal;
    return true;
}

bool UjSzamlaSzerkesztes(int Partner, int Tipus, bool Proforma)
{
    TDataSet *fej = nullptr, *tetelek = nullptr;
    if (!UjSzamlaLetrehozas(Proforma, fej, tetelek, Partner))
        return false;
    TUjSzamlaForm* f = UjSzamlaFormPeldany();
    // The head is appended after the reset, which empties it, and stays in insert state for the
    // window; SetIBAN and SetSablonVege write only in insert or edit state.
    f->PrepareSzamfo(fej, Tipus, Partner);
    f->Helyesbito_Szamla_Info_Torlese();
    return f->ShowModal() == mrOk;
}

QString TermekkategoriaKontir(int Orszagtipus, int Termekkategoria)
{
    // Types 0 and 3 share one column, 1 and 2 have their own. Any other type, among them the
    // callers' -1 for unknown, returns an empty code without a query.
    const char* oszlop = nullptr;
    switch (Orszagtipus) {
    case 0:
    case 3:
        oszlop = "konyv_kontir_belf";
        break;
    case 1:
        oszlop = "konyv_kontir_koz";
        break;
    case 2:
        oszlop = "konyv_kontir_kozkiv";
        break;
    default:
        return {};
    }
    auto q = Nyit(L("select * from taskateg where kod = :k"), L("k"), Termekkategoria);
    return q->IsEmpty() ? QString() : Szoveg(q.get(), oszlop);
}

}  // namespace UjSzamla

TUjSzamlaForm::TUjSzamlaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The data sets come first, since VezerlokBeallitasa attaches the grid and the look-ups to
    // their sources.
    AdatkeszletekLetrehozasa();

    setupUi(this);
    VezerlokBeallitasa();
    Bekotes();

    // The sets are created once their fields and calculation handlers are in place.
    TSzamfo->CreateDataSet();
    TKSzamal->CreateDataSet();
    // The lines are ordered by sor, so TetelCsere can move a line by changing its number.
    TKSzamal->SetIndexFieldNames(L("sor"));
    // The two handlers form a chain: a new dev looks up and sets arfolyam, and a new arfolyam
    // reprices the lines that keep their price in tdHUF.
    F(TSzamfo, "arfolyam")->OnChange = [this](TField*) { ArfolyamValtozas(); };
    F(TSzamfo, "dev")->OnChange = std::bind_front(&TUjSzamlaForm::on_dev_Change, this);
    // HUF is in the list before the query, so a failing query still leaves the currencies gathered
    // so far, at least HUF.
    QStringList devizak{L("HUF")};
    try {
        for (auto q = Nyit(L("select dev from dev order by dev")); !q->Eof(); q->Next())
            if (!devizak.contains(q->Fields()[0]->AsString()))
                devizak << q->Fields()[0]->AsString();
    } catch (const Exception&) {
    }
    cxTervixDevCombo1->SetItems(devizak);
}

// The editor's data sets (head, lines, attachments, job bags to close) with
// their field events, and the look-ups' queries.
void TUjSzamlaForm::AdatkeszletekLetrehozasa()
{
    TSzamfo = new TClientDataSet(this);
    TSzamfo->setObjectName(L("TSzamfo"));
    // The same field table defines the data set here and drives the copy in SzamlaAdatok, so the
    // two stay in step. Outside the family of 1 tirvalesk is left out.
    if (TNyomdaProfil::Aktualis().Csalad1())
        MezoTabla::Mezok(TSzamfo, TervixSzamlaMentes::FejMezok());
    else
        MezoTabla::Mezok(TSzamfo, TervixSzamlaMentes::FejMezok(), {"tirvalesk"});
    TSzamfo->OnNewRecord = std::bind_front(&TUjSzamlaForm::on_TSzamfo_NewRecord, this);

    // No fields are defined here; cxButton1 and cxButton2 hand this set to SzamlaTetelFajl
    // together with the lines.
    c_mentes = new TClientDataSet(this);
    c_mentes->setObjectName(L("c_mentes"));
    // Holds the attachments until the save, when SzamlaAdatok copies its rows into the invoice's
    // data; FormReset empties it for the next invoice.
    TempFajlok = new TClientDataSet(this);
    TempFajlok->setObjectName(L("TempFajlok"));
    Mezo(TempFajlok, "tipus", ftString, 3);
    Mezo(TempFajlok, "kod", ftInteger);
    Mezo(TempFajlok, "nev", ftString, 100);
    Mezo(TempFajlok, "file", ftString, 200);
    Mezo(TempFajlok, "memo", ftMemo);
    Mezo(TempFajlok, "id", ftAutoInc);
    Mezo(TempFajlok, "ido", ftDateTime);
    Mezo(TempFajlok, "usernev", ftString, 50);
    Formatum(TempFajlok, "ido", L("yy.mm.dd hh:mm"));
    TempFajlok->OnNewRecord = [](TDataSet* d) { F(d, "ido")->SetAsDateTime(Now()); };
    TempFajlok->CreateDataSet();

    // The list behind the closing dialog: TaskaLezarasValasztas refills it at each save and reads
    // the ticks back by szam.
    TaskaLezaras = new TClientDataSet(this);
    TaskaLezaras->setObjectName(L("TaskaLezaras"));
    Mezo(TaskaLezaras, "taskaszam", ftString, 15);
    Mezo(TaskaLezaras, "cim", ftString, 100);
    Mezo(TaskaLezaras, "szam", ftInteger);
    Mezo(TaskaLezaras, "allapotnev", ftString, 50);
    for (const char* n : {"szamlazni", "mostani", "szamlazva", "szallitva", "atveve", "taskan"})
        Mezo(TaskaLezaras, n, ftLargeint);
    Mezo(TaskaLezaras, "lezar", ftBoolean);
    Mezo(TaskaLezaras, "taskaengedely", ftInteger);
    Mezo(TaskaLezaras, "szallitasengedely", ftInteger);
    Mezo(TaskaLezaras, "taskaengedelynev", ftString, 25);
    Mezo(TaskaLezaras, "szallitasengedelynev", ftString, 25);
    Mezo(TaskaLezaras, "taskaenglezar", ftBoolean);
    Mezo(TaskaLezaras, "szallitasenglezar", ftBoolean);
    TaskaLezaras->CreateDataSet();

    TKSzamal = new TClientDataSet(this);
    TKSzamal->setObjectName(L("TKSzamal"));
    MezoTabla::Mezok(TKSzamal, TervixSzamlaMentes::SorMezok());
    TKSzamal->OnNewRecord = std::bind_front(&TUjSzamlaForm::on_TKSzamal_NewRecord, this);
    // Looked up once, so that TetelCalcFields need not search fourteen fields by name on each
    // calculation. The initialisation goes by position, so the order here must match the members
    // of TTetelMezok.
    FTetelMezok = {F(TKSzamal, "DB"),     F(TKSzamal, "NETTO"),    F(TKSzamal, "ENG"),       F(TKSzamal, "FELAR"),
                   F(TKSzamal, "AFA"),    F(TKSzamal, "Total"),    F(TKSzamal, "Ntotal"),    F(TKSzamal, "Brutto"),
                   F(TKSzamal, "afatotal"), F(TKSzamal, "tipus"),  F(TKSzamal, "tipusnev"), F(TKSzamal, "adattipus"),
                   F(TKSzamal, "adatnev"), F(TKSzamal, "adat")};
    TKSzamal->OnCalcFields = [this](TDataSet* d) { TetelCalcFields(d); };
    // A tariff code of the register brings its rate; on 5012 and 15012 a
    // product category brings its accounting code for the partner's country.
    F(TKSzamal, "VTSZ")->OnChange = std::bind_front(&TUjSzamlaForm::on_VTSZ_Change, this);
    F(TKSzamal, "Taskateg_kod")->OnChange = std::bind_front(&TUjSzamlaForm::on_Taskateg_kod_Change, this);
    TKSzamal->BeforePost = [this](TDataSet* d) { TetelBeforePost(d); };

    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsSzamfo = forras("dsSzamfo", TSzamfo);
    dsKSzamal = forras("dsKSzamal", TKSzamal);
    // The lines' tariff codes read while the grid was held are read again
    // once it follows the lines.
    dsKSzamal->OnDataChange = [this](TDataSource*, TField*) { FTartottVtsz.clear(); };
    Fizmodok = CreateTervixQuery(this, L("select kod, nev, nap from fizmod order by kod"));
    dsFizmod = forras("dsFizmod", Fizmodok);
    Szamlasablon = CreateTervixQuery(this, L("select * from levelsablon where tipus = 4 order by id"));
    dsSablon = forras("dsSablon", Szamlasablon);
}

// The lines' grid and the controls each installation shows or fills.
void TUjSzamlaForm::VezerlokBeallitasa()
{
    // The grid can change existing lines but neither adds nor deletes them: FelveszClick appends
    // and BitBtn5Click deletes.
    gvSzamla = CreateGridView(cxGrid1, L("gvSzamla"), dsKSzamal, gvSzamlaOszlopok,
                              {.Appending = false, .Inserting = false, .Deleting = false});
    auto& lab = gvSzamla->DataController()->Summary().FooterSummaryItems();
    // The two sums must stay the first two footer items, as ArfolyamKijelzes changes their format
    // by index 0 and 1.
    lab.Add(L("Total"), skSum, L("# ### ##0.00"));
    lab.Add(L("Brutto"), skSum, L("# ### ##0.00"));
    lab.Add(L("NEV"), skCount, L("# ##0 ") + L("tétel"));
    gvSzamla->OptionsView().SetFooter(true);
    // Quantity and net empty or 0, tariff code and unit empty: the
    // warning colour.
    auto* figyelmeztetes = new TcxStyle(this);
    figyelmeztetes->Color = CimkeFigyelmeztetoSzin;
    gvSzamla->OnGetContentStyle = [figyelmeztetes](TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                   TcxGridDBColumn* c, TcxStyle*& AStyle) {
        if (!c || r.RecordIndex() < 0)
            return;
        const QString mezo = c->DataBinding.FieldName;
        const bool szam = mezo == QLatin1String("DB") || mezo == QLatin1String("NETTO");
        if ((szam || mezo == QLatin1String("VTSZ") || mezo == QLatin1String("ME"))
            && UresErtek(v->DataController()->Values(r.RecordIndex(), mezo), szam))
            AStyle = figyelmeztetes;
    };

    FizmodCombo->SetListSource(dsFizmod);
    FizmodCombo->SetKeyFieldNames(L("kod"));
    FizmodCombo->SetListFieldNames(L("nev"));
    FizmodCombo->OnEditValueChanged = [this](QObject*) { FizmodComboClick(); };
    // The index is the deadline mode handed to FizetesiHatarido. Modes 0 and 1 carry the same
    // caption, and the entry count goes with the clamp to 0..3 in FormShow.
    FizhatModCombo->addItems({L("Kelt"), L("Kelt"), L("Teljesítés"), L("Hónap vége")});
    connect(FizhatModCombo, &QComboBox::activated, this, &TUjSzamlaForm::on_FizhatModCombo_activated);
    DBLookupComboBox2->SetListSource(dsSablon);
    DBLookupComboBox2->SetKeyFieldNames(L("id"));
    DBLookupComboBox2->SetListFieldNames(L("nev"));
    DBLookupComboBox2->OnEditValueChanged =
        std::bind_front(&TUjSzamlaForm::on_DBLookupComboBox2_EditValueChanged, this);
    // The index is not the stored type: SzamlaAdatok turns the first entry into 3 and keeps 1 and
    // 2 as they are.
    TipusCombo->addItems({L("Normál számla"), L("Előleg számla"), L("Részszámla")});
    for (const char* t : Tetelttipusok)
        AlTipusCombo->addItem(L(t));
    MeLista();
    // The issue date is locked here; F12 in FormKeyDown unlocks it.
    eKelt->SetReadOnly(true);
    // The profile is read once, when the shared form is made. The product category fields differ:
    // TermekkategoriaMezok decides about them at each showing.
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    cxDBTextEdit1->setVisible(ny.SzamlaszamKezzel());
    lblJ1->setVisible(ny.SzamlaszamKezzel());
    for (QWidget* w : std::initializer_list<QWidget*>{cxDBTextEdit4, cxTervixDBComboBox1, lblB5, lblPartnerBankszam})
        w->setVisible(ny.Csalad379());
    gvSzamla->GetColumnByFieldName(L("kontir"))->SetVisible(SzData::Rekord().KimenoKontir);
    // The fields of single installations: item category (107), article
    // number (5074) and serial numbers (331).
    const bool kateg = ny.SzamlaTetelKategoria(), cikkszam = ny.SzamlaTetelCikkszam(), sorszam = ny.SzamlaTetelSorszam();
    gvSzamla->GetColumnByFieldName(L("kategnev"))->SetVisible(kateg);
    for (QWidget* w : std::initializer_list<QWidget*>{lblKateg, Kategcombo})
        w->setVisible(kateg);
    for (QWidget* w : std::initializer_list<QWidget*>{lblCikkszam, be_brv_cikkszam, btnCikkszam, btnCikkTorzs})
        w->setVisible(cikkszam);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSorszam, s2, s3, s4})
        w->setVisible(sorszam);
    if (kateg) {
        // The empty first entry carries 0, which FelveszClick takes as no category.
        Kategcombo->addItem(QString(), 0);
        try {
            for (auto q = Nyit(L("select kod, nev from taskateg order by nev")); !q->Eof(); q->Next())
                Kategcombo->addItem(Szoveg(q.get(), "nev"), Egesz(q.get(), "kod"));
        } catch (const Exception& e) {
            // A failed query is logged and the combo keeps what it has, so the form can still be
            // built.
            TervixNaplo::NaplozHiba(e.Message());
        }
    }
    connect(btnCikkszam, &QPushButton::clicked, this, [this] { CikkszamValasztas(); });
    connect(btnCikkTorzs, &QPushButton::clicked, this, [] { Borvinta_Szamla_Cikktorzs::BorvintaCikktorzsMegnyitas(); });
    Kontir->setVisible(SzData::Rekord().KimenoKontir);
    btnKontir->setVisible(SzData::Rekord().KimenoKontir);
    for (QPushButton* b : {btnKontir, btnMeTorzs, btnSablonok})
        b->setMaximumWidth(32);
    // Without the hook btnSablonokClick would return at once, so the button is hidden too.
    btnSablonok->setVisible(bool(InvoicingHooks.SablonSzerkesztesProc));
    lblKontir->setVisible(SzData::Rekord().KimenoKontir);
    cxLabelFigyelem->setStyleSheet(L("color: red; font-weight: bold; text-decoration: underline"));
    g_nav_online->setVisible(false);
}

// The controls' and the window's events.
void TUjSzamlaForm::Bekotes()
{
    deTeljesites->OnExit = [this](QObject*) { deTeljesitesExit(); };
    // The reporting check follows every change of the head and the lines.
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{dbe_vevo_nev, dbe_cim_varos, dbe_cim_irsz, dbe_cim_utca,
                                                                  dbe_adoszam, eKelt, dbe_arfolyam, cxTervixDevCombo1})
        e->OnExit = [this](QObject*) { NAVEllenorzesFrissites(); };
    connect(cxButton4, &QPushButton::clicked, this, [this] { NAVEllenorzesFrissites(); });
    b_nav_online_wiki_help->setVisible(bool(InvoiceOutputHooks.NAVSugoProc));
    connect(b_nav_online_wiki_help, &QPushButton::clicked, this, &TUjSzamlaForm::on_b_nav_online_wiki_help_clicked);
    SpeedButton2->setMaximumWidth(32);
    SpeedButton2->setVisible(bool(InvoicingHooks.SajatBankSzerkesztesProc));
    connect(SpeedButton2, &QPushButton::clicked, this, &TUjSzamlaForm::on_SpeedButton2_clicked);
    DBLookupComboBox5->OnEditValueChanged =
        std::bind_front(&TUjSzamlaForm::on_DBLookupComboBox5_EditValueChanged, this);
    // The label works as a link: eventFilter catches the mouse release on it, as it does for
    // lblVtsz.
    lblNEV->installEventFilter(this);
    lblNEV->setCursor(Qt::PointingHandCursor);
    connect(chb_nav_online_feltoltes, &QCheckBox::clicked, this, [this] { NAVEllenorzesFrissites(); });
    // Posting and deleting share one handler, since either can change the state of the
    // serial-number fields and the result of the reporting check.
    TKSzamal->AfterPost.AddListener(std::bind_front(&TUjSzamlaForm::on_TKSzamal_AfterPost, this));
    TKSzamal->AfterDelete.AddListener(std::bind_front(&TUjSzamlaForm::on_TKSzamal_AfterPost, this));
    connect(Ar, &QLineEdit::editingFinished, this, [this] { ArExit(); });
    // textEdited is emitted for typing and not for setText, so the gross price written by ArExit
    // does not count as an edit by the user.
    connect(BrAr, &QLineEdit::textEdited, this, &TUjSzamlaForm::on_BrAr_textEdited);
    connect(BrAr, &QLineEdit::editingFinished, this, [this] { BrArExit(); });
    connect(NEV->lineEdit(), &QLineEdit::editingFinished, this, [this] { NEVExit(); });
    // The minus sign is let through because a quantity may be negative; FelveszClick even asks
    // about negative advance lines.
    Pld->setValidator(new QRegularExpressionValidator(QRegularExpression(L("[0-9,.\\-]*")), Pld));
    connect(Felvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    connect(btnFel, &QPushButton::clicked, this, [this] { btnFelClick(); });
    connect(btnLe, &QPushButton::clicked, this, [this] { btnLeClick(); });
    connect(btnHUFra, &QPushButton::clicked, this, [this] { btnHUFraClick(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] { btnFajlokClick(); });
    connect(Tsz, &QLineEdit::editingFinished, this, [this] { TszExit(); });
    connect(btnSzallitasok, &QPushButton::clicked, this, [this] { btnSzallitasokClick(); });
    connect(btnSzamlak, &QPushButton::clicked, this, [this] { btnSzamlakClick(); });
    connect(btnKontir, &QPushButton::clicked, this, [this] { btnKontirClick(); });
    // Hidden until TermekkategoriaMezok decides about the pair in FormShow.
    lblTermekkat->setVisible(false);
    db_Termekkat->setVisible(false);
    connect(db_Termekkat, &QComboBox::activated, this, &TUjSzamlaForm::on_db_Termekkat_activated);
    img_tirvalesk->setVisible(false);
    c_tolvenk_tirvalesk_hu->setVisible(false);
    if (TNyomdaProfil::Aktualis().Csalad1())
        img_tirvalesk->setPixmap(Tolvenk_Logok::TolvenkLogokPeldany()->img_tirvalesk_logo->pixmap());
    lblVtsz->installEventFilter(this);
    lblVtsz->setCursor(Qt::PointingHandCursor);
    connect(btnMeTorzs, &QPushButton::clicked, this, [this] { btnMeTorzsClick(); });
    connect(btnSablonok, &QPushButton::clicked, this, [this] { btnSablonokClick(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(btnTaskak, &QPushButton::clicked, this, &TUjSzamlaForm::on_btnTaskak_clicked);
    cxButton3->setVisible(TNyomdaProfil::Aktualis().PartnerBelyegzo());
    connect(cxButton3, &QPushButton::clicked, this, [this] { BelyegzoValasztas(); });
    connect(b_Eloleg, &QPushButton::clicked, this, &TUjSzamlaForm::on_b_Eloleg_clicked);
    connect(cxButton1, &QPushButton::clicked, this, &TUjSzamlaForm::on_cxButton1_clicked);
    connect(cxButton2, &QPushButton::clicked, this, &TUjSzamlaForm::on_cxButton2_clicked);
    TervixTaskaBtn1->onGetTaskaszam = [this] { return TervixTaskaBtn1GetTaskaszam(); };
    // Runs at each move among the lines; SzamlakJelzes itself keeps the number of queries down.
    TKSzamal->AfterScroll = [this](TDataSet*) { SzamlakJelzes(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(btnTeljesitasArfolyam, &QPushButton::clicked, this, [this] { btnTeljesitasArfolyamClick(); });
    // With key preview the form gets a key before the focused control, and FormKeyDown depends on
    // that for F12 and Enter.
    SetKeyPreview(true);
    OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Key, Shift); };
    OnShow = [this](QObject*) { FormShow(); };
    OnActivate = [this](QObject*) { FormActivate(); };
    OnClose = [this](QObject*, TCloseAction&) { FormClose(); };
    OnCloseQuery = [this](QObject*, bool& CanClose) { FormCloseQuery(CanClose); };
}

void TUjSzamlaForm::on_TSzamfo_NewRecord(TDataSet* d)
{
    F(d, "STORNO")->SetAsBoolean(false);
    F(d, "STORNOZOTT")->SetAsBoolean(false);
    for (const char* n : {"FIZETETT", "NETTO", "AFA", "ENGEDMENY", "FELAR"})
        F(d, n)->SetAsBCD(TBcd());
    F(d, "arfolyam")->SetAsBCD(TBcd(1));
    // Setting dev runs on_dev_Change, which writes the rate again; for HUF it stays 1.
    F(d, "dev")->SetAsString(L("HUF"));
    // The placeholder stands until BitBtn1Click writes the final number. Where numbers are typed
    // by hand, SzamlaEllenorzesek treats it as a missing number.
    F(d, "SZAMLASZAM")->SetAsString(L(">>PRÓBA<<"));
    const auto bankok = UjSzamla::SajatBankokProc ? UjSzamla::SajatBankokProc() : std::vector<UjSzamla::TSajatBank>{};
    // The first own bank is the default; FillPartnerAdatok replaces it when the partner's bank is
    // also one of the own banks.
    if (!bankok.empty())
        F(d, "bank")->SetAsString(bankok.front().Nev);
    F(d, "cegkod")->SetAsInteger(SzData::AktivCeg());
    F(d, "szamviteli_datum")->SetAsDateTime(Date());
    // Follows the choice of the bank, because IBAN and SWIFT are found by the bank's name.
    SetIBAN();
}

void TUjSzamlaForm::on_TKSzamal_NewRecord(TDataSet* d)
{
    F(d, "VTSZ")->SetAsString(QString());
    F(d, "tipus")->SetAsInteger(0);
    for (const char* n : {"ENG", "FELAR"})
        F(d, n)->SetAsBCD(TBcd());
    // Numbers come from the form's counter and not from the record count, so a deletion leaves a
    // gap but the counter gives no number twice until the lines are emptied and it restarts at 1.
    F(d, "sor")->SetAsInteger(TetelSorszam++);
}

void TUjSzamlaForm::on_FizhatModCombo_activated(int i)
{
    // The mode has to be stored first, since FizmodComboClick computes the due date from it.
    FizhatMod = i;
    FizmodComboClick();
}

void TUjSzamlaForm::on_DBLookupComboBox2_EditValueChanged(QObject*)
{
    // With the head in browse state the closing text stays; SzamlaAdatok still takes the chosen
    // template's id from the combo.
    if (TSzamfo->State() == dsInsert || TSzamfo->State() == dsEdit)
        SetSablonVege(DBLookupComboBox2->EditValue().toInt());
}

void TUjSzamlaForm::on_SpeedButton2_clicked()
{
    // Needs no test of the hook, as Bekotes hides the button without it. The banks may have
    // changed in the editor, so the list and the IBAN are read again.
    InvoicingHooks.SajatBankSzerkesztesProc();
    SajatBankLista();
    SetIBAN();
}

void TUjSzamlaForm::on_DBLookupComboBox5_EditValueChanged(QObject*)
{
    if (TSzamfo->State() != dsInsert && TSzamfo->State() != dsEdit)
        return;
    const QString bank = DBLookupComboBox5->EditValue().toString();
    // The name is written only when it differs from the field; IBAN and SWIFT are refreshed either
    // way.
    if (F(TSzamfo, "bank")->AsString() != bank)
        F(TSzamfo, "bank")->SetAsString(bank);
    SetIBAN();
}

void TUjSzamlaForm::on_BrAr_textEdited()
{
    if (FBrArElotte.isNull())
        FBrArElotte = BrAr->text();
}

void TUjSzamlaForm::on_db_Termekkat_activated()
{
    if (!TNyomdaProfil::Aktualis().Csalad5012())
        return;
    // -1 stands for a missing head or an unset country type, and TermekkategoriaKontir answers it
    // with an empty code.
    const int ot =
        TSzamfo->IsEmpty() || F(TSzamfo, "orszagtipus")->IsNull() ? -1 : F(TSzamfo, "orszagtipus")->AsInteger();
    Kontir->setText(UjSzamla::TermekkategoriaKontir(ot, db_Termekkat->currentData().toInt()));
}

void TUjSzamlaForm::on_btnTaskak_clicked()
{
    SzTaska::TaskakSzamlara(TSzamfo, TKSzamal);
    // TaskakSzamlara gets the head as well as the lines, so the mark read from the head is
    // refreshed after it.
    WebshopJelzes();
}

void TUjSzamlaForm::on_b_Eloleg_clicked()
{
    if (UjSzamla::ElolegekProc)
        UjSzamla::ElolegekProc(F(TSzamfo, "PARTNER")->AsInteger(), TKSzamal);
}

void TUjSzamlaForm::on_cxButton1_clicked()
{
    // A line still being edited is posted first, so that the saved list holds its current values.
    TetelFuggoMentes();
    SzamlaTetelFajl::TetelListaMentes(TKSzamal, c_mentes);
}

void TUjSzamlaForm::on_cxButton2_clicked()
{
    TetelFuggoMentes();
    SzamlaTetelFajl::TetelListaBetoltes(TKSzamal, c_mentes);
}

void TUjSzamlaForm::on_VTSZ_Change(TField* f)
{
    // During bulk work with controls disabled no rate is looked up, and the AFA copied with a line
    // is kept.
    if (TKSzamal->ControlsDisabled() || f->AsString().trimmed().isEmpty())
        return;
    auto q = Nyit(L("select afa from vtsz where kod = :k"), L("k"), f->AsString().trimmed());
    // AFA is set as an integer, so the register's rate is rounded to a whole percent. A code the
    // register does not hold leaves the rate alone.
    if (!q->IsEmpty())
        F(TKSzamal, "AFA")->SetAsInteger(int(F(q.get(), "afa")->AsBCD().Rounded(0).ToInt64()));
}

void TUjSzamlaForm::on_Taskateg_kod_Change(TField* f)
{
    // Works for an existing line being edited and not for a new one: FelveszClick appends in
    // insert state and takes kontir from its own entry field.
    if (!TNyomdaProfil::Aktualis().Csalad5012() || TKSzamal->State() != dsEdit)
        return;
    const int ot = TSzamfo->IsEmpty() || F(TSzamfo, "orszagtipus")->IsNull() ? -1 : F(TSzamfo, "orszagtipus")->AsInteger();
    F(TKSzamal, "kontir")->SetAsString(UjSzamla::TermekkategoriaKontir(ot, f->AsInteger()));
}

void TUjSzamlaForm::on_b_nav_online_wiki_help_clicked()
{
    try {
        // An exception from the hook ends as a message and does not leave the click handler.
        InvoiceOutputHooks.NAVSugoProc();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

// After a line is posted or deleted.
void TUjSzamlaForm::on_TKSzamal_AfterPost(TDataSet* d)
{
    SorszamMezok();
    // Bulk work with controls disabled skips the check; the three posts of TetelCsere would
    // otherwise run it three times.
    if (!d->ControlsDisabled())
        NAVEllenorzesFrissites();
}

void TUjSzamlaForm::FormCloseQuery(bool& CanClose)
{
    // Asks only while the head is in insert or edit state and the window is not closing with OK.
    if (ModalResult() == mrOk || (TSzamfo->State() != dsInsert && TSzamfo->State() != dsEdit))
        return;
    // A No keeps the window open with the head still in edit; a Yes drops the head's changes.
    CanClose = frmTervixMsgDialog::TervixQuestion(L("Elveti a változtatásokat?"));
    if (CanClose)
        TSzamfo->Cancel();
}

// A new currency brings its rate (1 for forints and unknown ones).
void TUjSzamlaForm::on_dev_Change(TField* f)
{
    if (TSzamfo->State() != dsInsert && TSzamfo->State() != dsEdit)
        return;
    // Both sides are put in upper case, so "eur" finds the rate stored for "EUR".
    auto q = Nyit(L("select arfolyam from dev where upper(dev) = upper(:d)"), L("d"), f->AsString());
    F(TSzamfo, "arfolyam")->SetAsBCD(HUF(f->AsString()) || q->IsEmpty()
                                         ? TBcd(1)
                                         : TBcd::FromDouble(F(q.get(), "arfolyam")->AsFloat()));
}

TUjSzamlaForm::~TUjSzamlaForm()
{
    // The data sets close after the members are gone.
    dsKSzamal->OnDataChange = nullptr;
}

void TUjSzamlaForm::FormReset()
{
    TervixNaplo::Naploz(L("Számla dialógus inicializálása."));
    Sablon_Havi_Mod = false;
    // The import object and the extra save steps belong to one invoice, so a caller has to assign
    // them after this reset or they are lost.
    NerivokAdat = nullptr;
    MentesLepesek.clear();
    // A head left in insert or edit state is cancelled before the sets are emptied.
    if (TSzamfo->State() == dsInsert || TSzamfo->State() == dsEdit)
        TSzamfo->Cancel();
    TSzamfo->EmptyDataSet();
    TKSzamal->EmptyDataSet();
    // The numbering restarts only after the lines are gone, so numbers cannot collide with old
    // ones.
    TetelSorszam = 1;
    // 0 means nothing saved yet; BitBtn1Click sets -1 while it writes and the invoice's key
    // afterwards.
    UtolsoSzamlakod = 0;
    for (QLineEdit* e : {Pld, Ar, BrAr, Tsz, Kontir, dbluc_vtsz})
        e->clear();
    NEV->setEditText(QString());
    Me->setEditText(L("db"));
    AlTipusCombo->setCurrentIndex(0);
    TempFajlok->EmptyDataSet();
    CsatoltFelirat();
    SorszamMezok();
    TervixNaplo::Naploz(L("Számla dialógus inicializálása kész."));
}

void TUjSzamlaForm::PrepareSzamfo(TDataSet* Szamla, int Szt, int Part)
{
    TervixNaplo::Naploz(L("Számla ablak beállítás kezdete."));
    TervixNaplo::Naploz(L("Számla rekord létrehozása."));
    // Append runs on_TSzamfo_NewRecord, whose defaults are then overwritten by the values set
    // below and in FillPartnerAdatok.
    Szamla->Append();
    // A proforma is stored as type 6, whatever type the caller passed in Szt.
    F(Szamla, "TIPUS")->SetAsInteger(ProformaSzamla ? 6 : Szt);
    F(Szamla, "MEGJEGYZES")->SetAsString(QString());
    TervixNaplo::Naploz(L("Partner kód: ") + QString::number(Part));
    F(Szamla, "TELJESITES")->SetAsDateTime(Date());
    // Set before the partner's data, because FillPartnerAdatok appends the partner's own invoice
    // text to what memo already holds.
    if (ProformaSzamla)
        F(Szamla, "memo")->SetAsString(SzData::Rekord().ProformaMemo);
    FillPartnerAdatok(Szamla, Part);
    TervixNaplo::Naploz(L("Számla ablak beállítás vége."));
}

void TUjSzamlaForm::FillPartnerAdatok(TDataSet* Szamla, int Part)
{
    TervixNaplo::Naploz(L("Partner adatok feltöltésének kezdete."));
    auto p = Nyit(L("select * from partner where code = :p"), L("p"), Part);
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    const bool egyes = ny.Csalad1();
    F(Szamla, "PARTNER")->SetAsInteger(Part);
    const int pfizmod = Egesz(p.get(), "fizmod");
    // The partner's payment method wins, then the default of the parameters, and 1 when that is 0
    // as well. With Fizetesi_Mod_Elofixalva the method already in the head is kept.
    if (!Fizetesi_Mod_Elofixalva)
        F(Szamla, "FIZMOD")->SetAsInteger(pfizmod >= 1 ? pfizmod : std::max(1, SzData::Rekord().def_fizmod));
    TervixNaplo::Naploz(L("Partner cég mező értéke: ") + Szoveg(p.get(), "ceg"));
    TervixNaplo::Naploz(L("Partner cégnév mező értéke: ") + Szoveg(p.get(), "company"));
    // The Hungarian column is used when it is filled, otherwise the foreign one. The family of 1
    // takes the Hungarian column even when it is empty.
    const auto magyarVagyIdegen = [&](const char* cel, const char* magyar, const char* idegen) {
        const QString m = Szoveg(p.get(), magyar);
        F(Szamla, cel)->SetAsString(egyes || !m.trimmed().isEmpty() ? m : Szoveg(p.get(), idegen));
    };
    magyarVagyIdegen("NEV", "ceg", "company");
    magyarVagyIdegen("VAROS", "varos", "city");
    magyarVagyIdegen("UTCA", "utca", "street");
    magyarVagyIdegen("ISZ", "isz", "zip");
    F(Szamla, "szekhely")->SetAsString(Szoveg(p.get(), "szekhely"));
    F(Szamla, "adoszam")->SetAsString(Szoveg(p.get(), "adoszam"));
    F(Szamla, "cg")->SetAsString(Szoveg(p.get(), "cg"));
    if (ny.Csalad379()) {
        F(Szamla, "partnerbankszam")->SetAsString(Szoveg(p.get(), "bank"));
        F(Szamla, "partnerbanknev")->SetAsString(Szoveg(p.get(), "banknev"));
    }
    F(Szamla, "csoportadoszam")->SetAsString(Szoveg(p.get(), "csoportadoszam"));
    F(Szamla, "orszagtipus")->SetAsInteger(Egesz(p.get(), "orszagtipus"));
    F(Szamla, "iso_orszagkod")->SetAsString(Szoveg(p.get(), "iso_orszagkod"));
    const int pnap = Egesz(p.get(), "nap");
    // The due date is today plus the partner's days, or the payment method's days when the partner
    // has none: 0 and 8 give today + 8. With Sablon_Havi_Mod the date in the head is not touched.
    if (!Sablon_Havi_Mod) {
        int nap = pnap;
        if (nap < 1) {
            // The result is not freed here and may be null, hence the test before it is read.
            TTervixQuery* fm = TervixSzamlaData::FizmodAdatok(F(Szamla, "FIZMOD")->AsInteger());
            nap = fm && !fm->IsEmpty() ? Egesz(fm, "nap") : 0;
        }
        F(Szamla, "FIZETES")->SetAsDateTime(Date() + nap);
    }
    if (egyes && (pfizmod == 0 || pnap == 0))
        frmTervixMsgDialog::TervixShowMessage(L("A fizetési mód nincs rendesen beállítva!"));
    const auto bankok = UjSzamla::SajatBankokProc ? UjSzamla::SajatBankokProc() : std::vector<UjSzamla::TSajatBank>{};
    const QString pbank = Szoveg(p.get(), "bank");
    // The partner's bank is taken only when an own bank has exactly that name; otherwise the bank
    // from the new record stays.
    for (const auto& b : bankok)
        if (!pbank.isEmpty() && b.Nev == pbank)
            F(Szamla, "bank")->SetAsString(pbank);
    SetIBAN();
    const QString szamlara = Szoveg(p.get(), "szamlara");
    if (!szamlara.isEmpty())
        F(Szamla, "memo")->SetAsString((F(Szamla, "memo")->AsString() + L(" ") + szamlara).trimmed());
    const QString dev = Szoveg(p.get(), "dev");
    // An empty currency or "Ft" keeps the HUF and the rate of 1 that the new record started with.
    // Another currency missing from dev gets a rate of 1.
    if (!dev.isEmpty() && dev.toUpper() != QLatin1String("FT")) {
        F(Szamla, "dev")->SetAsString(dev);
        auto d = Nyit(L("select arfolyam from dev where upper(dev) = upper(:d)"), L("d"), dev);
        F(Szamla, "arfolyam")->SetAsBCD(d->IsEmpty() ? TBcd(1) : TBcd::FromDouble(F(d.get(), "arfolyam")->AsFloat()));
    }
    F(Szamla, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(Szamla, "KELT")->SetAsDateTime(Date());
    TervixNaplo::Naploz(L("Partner adatok feltöltésének vége."));
}

void TUjSzamlaForm::Helyesbito_Szamla_Info_Torlese()
{
    TervixNaplo::Naploz(L("Helyesbítő számla info törlése."));
    // Cleared both before a new invoice and on closing, as the shared form would otherwise carry a
    // correction over to the next invoice.
    Ez_HelyesbitoSzamla = false;
    Helyesbitett_Szamla_Kod = 0;
}

void TUjSzamlaForm::FormShow()
{
    TervixNaplo::Naploz(L("Az új számla form mutatásának kezdete."));
    // Lets FormActivate do its one-time work again; the window can be activated many times during
    // one showing.
    FAktivalva = false;
    lblRateHint->clear();
    // Decides for this showing whether the reporting check runs at all: not for a proforma, and
    // not where the hook is missing or says no.
    FNAVCsoport = !ProformaSzamla && InvoiceOutputHooks.NAVBekuldesKellProc && InvoiceOutputHooks.NAVBekuldesKellProc();
    g_nav_online->setVisible(FNAVCsoport);
    m_nav_indok_hibak->clear();
    cxLabelFigyelem->clear();
    cxLabelFigyelem->setVisible(false);
    // Closed and opened again, so that payment methods changed since the last showing appear in
    // the list.
    Fizmodok->Close();
    Fizmodok->Open();
    TipusCombo->setEnabled(!Ez_HelyesbitoSzamla);
    const int partner = F(TSzamfo, "PARTNER")->AsInteger();
    auto p = Nyit(L("select * from partner where code = :p"), L("p"), partner);
    Szamlasablon->Close();
    Szamlasablon->Open();
    const int psablon = Egesz(p.get(), "szamlasablon");
    // The template is looked for in three steps: the partner's own, then the one marked default_,
    // then the first row.
    bool megvan = psablon > 0 && Szamlasablon->Locate(L("id"), psablon, {});
    if (!megvan)
        megvan = Szamlasablon->Locate(L("default_"), true, {});
    if (!megvan)
        Szamlasablon->First();
    if (!Szamlasablon->IsEmpty()) {
        DBLookupComboBox2->SetEditValue(F(Szamlasablon, "id")->AsInteger());
        SetSablonVege(F(Szamlasablon, "id")->AsInteger());
    }
    // The imported data goes in before TIPUS and the payment presets are dealt with, so those work
    // on the head as the import left it.
    if (NerivokAdat)
        NerivokAdat->Szamlaba_Masolas(TSzamfo, TKSzamal);
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
    const int tipus = F(TSzamfo, "TIPUS")->AsInteger();
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    // The stored type becomes the combo's index: 1 stays 1, 2 stays 2 where the profile has part
    // invoices, and anything else, such as 3, shows the first entry.
    TipusCombo->setCurrentIndex(tipus == 1 ? 1 : (tipus == 2 && ny.ReszszamlaTipus() ? 2 : 0));
    // Types from 5 up, such as the proforma's 6, have no entry in the combo, so it is hidden for
    // them, except in Csalad325.
    TipusCombo->setVisible(ny.Csalad325() || tipus < 5);
    AlTipusCombo->setVisible(!ProformaSzamla);
    lblAlTipus->setVisible(!ProformaSzamla);
    FizmodCombo->setEnabled(true);
    b_Eloleg->setVisible(false);
    FizhatMod = Egesz(p.get(), "par_fizhatmod");
    // The clamp keeps the index within the four entries; a stored 7 would show the last one.
    FizhatModCombo->setCurrentIndex(std::clamp(FizhatMod, 0, 3));
    // The overdue, advance and debt checks concern real invoices; a proforma and an invoice made
    // from one skip them.
    if (!ProformaSzamla && !Proformabol) {
        const TSzamlaParameterRekord& r = SzData::Rekord();
        QString figyelmeztetes;
        if ((r.figy_lejart || r.kp_lejart) && UjSzamlaSzamitas::VanLejartSzamla(partner, r.lejartnap)) {
            // With kp_lejart the overdue partner is held to cash: method 1, due today, and the
            // combo locked. figy_lejart alone gives just the warning.
            if (r.kp_lejart) {
                figyelmeztetes += L("\r") + L("A partnernek") + L(" ") + QString::number(r.lejartnap)
                                  + L("+ napja lejárt számlája van, csak készpénzes fizetési mód lehetséges!");
                F(TSzamfo, "FIZMOD")->SetAsInteger(1);
                F(TSzamfo, "FIZETES")->SetAsDateTime(Date());
                FizmodCombo->setEnabled(false);
            } else {
                figyelmeztetes += L("\r") + L("A partnernek") + L(" ") + QString::number(r.lejartnap)
                                  + L("+ napja lejárt számlája van!");
            }
        }
        b_Eloleg->setVisible(UjSzamlaSzamitas::VanNyitottEloleg(partner));
        // The comparison is made in the query and needs a credit limit above 0 that is below the
        // debt, so a partner without a limit raises no warning.
        if (r.figy_kintlevo) {
            auto t = Nyit(L("select coalesce(hitelkeret, 0) > 0 and coalesce(hitelkeret, 0) < coalesce(tartozas, 0)"
                            " from partner where code = :p"),
                          L("p"), partner);
            if (!t->IsEmpty() && t->Fields()[0]->AsBoolean())
                figyelmeztetes += L("\r") + L("A partner kintlévősége nagyobb, mint az engedélyezett!");
        }
        if (!figyelmeztetes.trimmed().isEmpty())
            frmTervixMsgDialog::TervixShowMessage(figyelmeztetes);
        // A locked combo means cash due today was set above, and a new calculation could replace
        // that date with one from the stored days.
        if (FizmodCombo->isEnabled())
            FizmodComboClick();
    }
    btnFajlok->setVisible(!ProformaSzamla);
    SablonSzovegek();
    const QString figyel = Szoveg(p.get(), "szamlafigyel");
    if (!figyel.trimmed().isEmpty())
        frmTervixMsgDialog::TervixShowMessage(figyel);
    TeljesitesHonapJelzes();
    WebshopJelzes();
    TermekkategoriaMezok();
    SajatBankLista();
    // With the flag still set deTeljesitesExit also fetches the exchange rate. Clearing it
    // afterwards keeps later exits from the date field from fetching again.
    if (Szallitobol_Fog_Keszulni) {
        deTeljesitesExit();
        Szallitobol_Fog_Keszulni = false;
    }
    ArfolyamKijelzes();
    // Runs after the presets, because it judges the head and the lines as the steps above left
    // them.
    NAVEllenorzesFrissites();
    NEV->setFocus();
    TervixNaplo::Naploz(L("Az új számla form mutatásának vége."));
}

void TUjSzamlaForm::TermekkategoriaMezok()
{
    const bool hasznalat = UjSzamla::TermekkategoriaHasznalatProc && UjSzamla::TermekkategoriaHasznalatProc();
    lblTermekkat->setVisible(hasznalat);
    db_Termekkat->setVisible(hasznalat);
    gvSzamla->GetColumnByFieldName(L("Taskateg_nev"))->SetVisible(hasznalat);
    // Emptied before each refill, since the form is shown many times and the items would pile up.
    db_Termekkat->clear();
    if (!hasznalat)
        return;
    // Each item carries its category's key; the empty first one carries 0, which FelveszClick
    // refuses while the field is in use.
    db_Termekkat->addItem(QString(), 0);
    for (auto q = Nyit(L("select kod, nev from taskateg order by nev")); !q->Eof(); q->Next())
        db_Termekkat->addItem(Szoveg(q.get(), "nev"), Egesz(q.get(), "kod"));
}

void TUjSzamlaForm::WebshopJelzes()
{
    // The head has this field only in the family of 1. Elsewhere w stays null, and both the box
    // and the picture are hidden.
    const TField* w = TNyomdaProfil::Aktualis().Csalad1() ? TSzamfo->FindField(L("tirvalesk")) : nullptr;
    c_tolvenk_tirvalesk_hu->setVisible(w != nullptr);
    img_tirvalesk->setVisible(w != nullptr && !img_tirvalesk->pixmap().isNull());
    c_tolvenk_tirvalesk_hu->setEnabled(false);
    c_tolvenk_tirvalesk_hu->setChecked(w && w->AsBoolean());
}

bool TUjSzamlaForm::eventFilter(QObject* watched, QEvent* e)
{
    // Returning true ends the event here, so the label itself does not get the mouse release.
    if (watched == lblVtsz && e->type() == QEvent::MouseButtonRelease) {
        VTSzRegiszter::VTSzMegnyitas();
        return true;
    }
    if (watched == lblNEV && e->type() == QEvent::MouseButtonRelease) {
        btnSablonokClick();
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

void TUjSzamlaForm::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // Setting Key to 0 marks the key as handled, so the focused control does not receive it.
    if (Key == Qt::Key_F12) {
        eKelt->SetReadOnly(false);
        Key = 0;
        return;
    }
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    // Enter steps to the next control (Shift+Enter back); a memo keeps its
    // line break and a button is still pressed by it.
    QWidget* w = focusWidget();
    // The parents are searched too, because the focus may sit on an inner widget of a composite
    // editor.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (qobject_cast<QPlainTextEdit*>(p) || qobject_cast<QTextEdit*>(p) || qobject_cast<QAbstractButton*>(p)
            || qobject_cast<QAbstractItemView*>(p))
            return;
    focusNextPrevChild(!(Shift & Qt::ShiftModifier));
    Key = 0;
}

void TUjSzamlaForm::SorszamMezok()
{
    // The serial numbers belong to a line: read-only while there is none.
    for (TcxDBTextEdit* e : {s2, s3, s4})
        e->SetReadOnly(TKSzamal->IsEmpty());
}

void TUjSzamlaForm::TetelFuggoMentes()
{
    // Post runs TetelBeforePost, which drops an entirely empty line and raises EAbort; the
    // caller's remaining steps are then left out.
    if (TKSzamal->State() == dsEdit || TKSzamal->State() == dsInsert)
        TKSzamal->Post();
}

QString TUjSzamlaForm::AktualisTaska() const
{
    // Empty when there is no line or the line has no job bag; the callers take both cases alike.
    return TKSzamal->Active() && !TKSzamal->IsEmpty() ? F(TKSzamal, "taska")->AsString().trimmed() : QString();
}

// -1 tells the button that there is no job bag: no line, a line without a number, or a number
// taska does not hold.
int TUjSzamlaForm::TervixTaskaBtn1GetTaskaszam() const
{
    const QString t = AktualisTaska();
    if (t.isEmpty())
        return -1;
    auto q = Nyit(L("select szam from taska where taskaszam = :t"), L("t"), t);
    return q->IsEmpty() ? -1 : Egesz(q.get(), "szam");
}

void TUjSzamlaForm::SzamlakJelzes()
{
    const QString t = AktualisTaska();
    // Loops over the lines run with controls disabled or stay on one job
    // bag: the look-up runs only when the shown job bag changes.
    if (TKSzamal->ControlsDisabled() || t == FSzamlakTaska)
        return;
    // Remembered before the query, so moving among lines of the same job bag does not repeat it.
    FSzamlakTaska = t;
    bool van = false;
    if (!t.isEmpty()) {
        auto q = Nyit(L("select exists (select 1 from szamal where taska = :t)"), L("t"), t);
        van = q->Fields()[0]->AsBoolean();
    }
    // Set in both directions, because the mark of the former line has to disappear when the new
    // job bag has no invoice line.
    QFont betu = btnSzamlak->font();
    betu.setBold(van);
    btnSzamlak->setFont(betu);
    btnSzamlak->setStyleSheet(van ? L("color: red") : QString());
}

void TUjSzamlaForm::btnSzallitasokClick()
{
    const QString t = AktualisTaska();
    if (t.isEmpty())
        return;
    // The chosen delivery note becomes the invoice's reference.
    Szallitok::TaskaSzallitokMegjelenitese(t, [this](TDataSet* d) {
        const TField* f = d->FindField(L("szallitoszam"));
        // With SzallitoTobbCeg the number in szallitoszam is used when it is filled; otherwise the
        // note's szam.
        SzallitoszamSzamlara(TervixCommonTools::Nyomda.SzallitoTobbCeg && f && !f->IsNull() ? f->AsString()
                                                                                            : Szoveg(d, "szam"));
    });
}

void TUjSzamlaForm::btnSzamlakClick()
{
    const QString t = AktualisTaska();
    if (!t.isEmpty() && InvoicingHooks.TaskaSzamlaiMegjelenitesProc)
        InvoicingHooks.TaskaSzamlaiMegjelenitesProc(t);
}

void TUjSzamlaForm::SzallitoszamSzamlara(const QString& Szallitoszam)
{
    const QString cimke = L("Szállítólevél:");
    QString m = F(TSzamfo, "MEGJEGYZES")->AsString();
    if (Szallitoszam.isEmpty() || m.contains(Szallitoszam))
        return;
    // The field can be written only in insert or edit state, so a head at rest is opened first.
    if (TSzamfo->State() == dsBrowse)
        TSzamfo->Edit();
    // The label is written once: a first number 12 gives "Szállítólevél: 12", and a later 15 goes
    // right after the label, giving "Szállítólevél: 15 12".
    if (!m.contains(cimke))
        m = (m + L(" ") + cimke + L(" ") + Szallitoszam).trimmed();
    else
        m.replace(cimke, cimke + L(" ") + Szallitoszam);
    F(TSzamfo, "MEGJEGYZES")->SetAsString(m);
}

void TUjSzamlaForm::TszExit()
{
    // A query error is swallowed, and a number that taska does not hold returns early, so in
    // either case leaving the field shows no message.
    try {
        const QString t = Tsz->text().trimmed();
        if (t.isEmpty())
            return;
        auto q = Nyit(L("select taskaszam, cim, cikkszam, rendszam, szamlazni, ear, vtsz from taska"
                        " where taskaszam = :t"),
                      L("t"), t);
        if (q->IsEmpty())
            return;
        const TSzamlaParameterRekord& r = SzData::Rekord();
        // The name is built from the number and the title; article and registration numbers join
        // only when their switch is on and they are filled.
        QString nev = Szoveg(q.get(), "taskaszam") + L(" ") + Szoveg(q.get(), "cim");
        if (r.cikkszamszamlara && !Szoveg(q.get(), "cikkszam").trimmed().isEmpty())
            nev += L(" C.sz.: ") + Szoveg(q.get(), "cikkszam").trimmed();
        if (r.rendszamszamlara && !Szoveg(q.get(), "rendszam").trimmed().isEmpty())
            nev += L(" R.sz.: ") + Szoveg(q.get(), "rendszam").trimmed();
        NEV->setEditText(nev);
        Pld->setText(SzamSzoveg(F(q.get(), "szamlazni")->IsNull() ? TBcd() : F(q.get(), "szamlazni")->AsBCD()));
        Ar->setText(SzamSzoveg(F(q.get(), "ear")->IsNull() ? TBcd() : F(q.get(), "ear")->AsBCD()));
        // The tariff code has to be in place before ArExit, which takes the VAT rate for the gross
        // price from it.
        dbluc_vtsz->setText(Szoveg(q.get(), "vtsz"));
        ArExit();
    } catch (const Exception&) {
    }
}

void TUjSzamlaForm::CikkszamValasztas()
{
    // Starts the look-up from the number already entered. Without a choice the method goes on to
    // the question at its end, whether to clear that number.
    QVariant cikkszam = be_brv_cikkszam->text().trimmed();
    if (frmGetValue::GetLookupValueSQL(L("Borvinta egyéb számlázandó cikkszámok"), L("Cikkszám:"), cikkszam,
                                       L("select * from borvinta_szamla_cikktorzs order by nev"), L("cikkszam"),
                                       L("nev;cikkszam;vtsz"), L("Név;Cikkszám;VTSZ"))
        && !cikkszam.toString().isEmpty()) {
        auto q = Nyit(L("select nev, vtsz from borvinta_szamla_cikktorzs where cikkszam = :c"), L("c"), cikkszam);
        be_brv_cikkszam->setText(cikkszam.toString());
        // The article takes the place of a job bag as the source of the line, so the job-bag
        // number is cleared.
        Tsz->clear();
        if (!q->IsEmpty()) {
            NEV->setEditText(Szoveg(q.get(), "nev"));
            dbluc_vtsz->setText(Szoveg(q.get(), "vtsz"));
            ArExit();
        }
        return;
    }
    if (!be_brv_cikkszam->text().isEmpty() && frmTervixMsgDialog::TervixQuestion(L("Valóban törli a cikkszámot?")))
        be_brv_cikkszam->clear();
}

void TUjSzamlaForm::btnKontirClick()
{
    QString k = Kontir->text();
    if (ujKontir::KontirValasztas(k) && !k.isEmpty())
        Kontir->setText(k);
}

void TUjSzamlaForm::MeLista()
{
    // The text being typed is put aside, since clearing the combo would lose it; an empty one
    // becomes "db" at the end.
    const QString most = Me->currentText();
    QStringList lista{L("db"), L("garn."), L("pld"), L("tömb"), L("tétel"), L("út"), L("hó"), L("m2"), L("m3"),
                      L("kg"), L("ív"), L("pcs")};
    // Units that users added follow the built-in ones, each once. When the query fails the
    // built-in units remain.
    try {
        auto q = Nyit(L("select lista from listak where mezo = :m"), L("m"), L(MeListaKulcs));
        if (!q->IsEmpty())
            for (const QString& e : cxTervixDBComboBox::ListaItems(Szoveg(q.get(), "lista")))
                if (!e.trimmed().isEmpty() && !lista.contains(e))
                    lista << e;
    } catch (const Exception&) {
    }
    Me->clear();
    Me->addItems(lista);
    Me->setEditText(most.isEmpty() ? L("db") : most);
}

void TUjSzamlaForm::btnMeTorzsClick()
{
    const QString me = Me->currentText().trimmed();
    // MatchFixedString ignores letter case, so "KG" is not added beside "kg".
    if (me.isEmpty() || Me->findText(me, Qt::MatchFixedString) >= 0)
        return;
    // One row per list; the unit is appended in the server, so two
    // workstations adding at once both keep theirs.
    GlobalPgConnection->ExecSQL(
        L("insert into listak (mezo, lista) values ($1, $2) on conflict (mezo) do update"
          " set lista = case when coalesce(listak.lista, '') = '' then excluded.lista"
          " else listak.lista || E'\\r\\n' || excluded.lista end"),
        {L(MeListaKulcs), me});
    // Read back from the database, so units added meanwhile at other workstations appear as well.
    MeLista();
    Me->setEditText(me);
}

void TUjSzamlaForm::BitBtn3Click()
{
    // The pending line is posted, so that the preview contains what the grid shows.
    TetelFuggoMentes();
    if (TSzamfo->State() == dsBrowse)
        TSzamfo->Edit();
    SetIBAN();
    QString m = F(TSzamfo, "MEGJEGYZES")->AsString();
    // The note becomes one line. The pair of carriage return and line feed is replaced first, so
    // it gives one space and not two.
    m.replace(L("\r\n"), L(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    F(TSzamfo, "MEGJEGYZES")->SetAsString(m);
    // Locate also moves Szamlasablon to the chosen template, whose szotar then travels in the head
    // to the preview.
    if (Szamlasablon->Active() && Szamlasablon->Locate(L("id"), DBLookupComboBox2->EditValue(), {}))
        F(TSzamfo, "szotar")->SetAsString(Szoveg(Szamlasablon, "szotar"));
    if (InvoiceOutputHooks.UjSzamlaElonezetProc)
        InvoiceOutputHooks.UjSzamlaElonezetProc(TSzamfo, TKSzamal, ProformaSzamla);
}

void TUjSzamlaForm::btnFajlokClick()
{
    Fajlok::IdeiglenesFajlListaMegjelenitese(TempFajlok);
    CsatoltFelirat();
}

void TUjSzamlaForm::CsatoltFelirat()
{
    const int db = TempFajlok->RecordCount();
    btnFajlok->setText(db > 0 ? L("Csatolt") + L(" (") + QString::number(db) + L(")") : L("Csatolt"));
    QFont betu = btnFajlok->font();
    betu.setBold(db > 0);
    btnFajlok->setFont(betu);
}

void TUjSzamlaForm::FormActivate()
{
    // The window is activated again whenever a message box over it closes; the flag lets the steps
    // below run once per showing.
    if (FAktivalva)
        return;
    FAktivalva = true;
    // false: the user is told about characters removed from the partner's name but is not asked
    // anything.
    PartnerNevTisztitas(false);
    if (TNyomdaProfil::Aktualis().Csalad427() && UjSzamla::FeladasiKonyvtarEllenorzesProc)
        UjSzamla::FeladasiKonyvtarEllenorzesProc();
}

void TUjSzamlaForm::NAVEllenorzes(bool Mentes, bool& Bekuldes, bool& Hiba, QString& Figyelmeztetes, QString* Indok)
{
    // The results are cleared first, so without reporting or without the hook the caller sees
    // nothing to send, no error and no warning. Indok is written only when the check has run.
    Bekuldes = Hiba = false;
    Figyelmeztetes.clear();
    if (!FNAVCsoport || !InvoiceOutputHooks.PartnerNAVEllenorzesProc)
        return;
    const UjSzamla::TNAVEllenorzesEredmeny e = InvoiceOutputHooks.PartnerNAVEllenorzesProc(TSzamfo, TKSzamal, Mentes);
    m_nav_indok_hibak->setPlainText(e.IndokHibak);
    Bekuldes = e.Bekuldes;
    Hiba = e.Hiba;
    Figyelmeztetes = e.Figyelmeztetes;
    if (Indok)
        *Indok = e.Indok;
}

void TUjSzamlaForm::NAVEllenorzesFrissites()
{
    bool bekuldes = false, hiba = false;
    QString figyelmeztetes;
    // An exception here is only logged, as the check runs at each change of a field; the warning
    // label is then emptied.
    try {
        NAVEllenorzes(false, bekuldes, hiba, figyelmeztetes);
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
    }
    cxLabelFigyelem->setText(figyelmeztetes);
    cxLabelFigyelem->setVisible(!figyelmeztetes.trimmed().isEmpty());
}

void TUjSzamlaForm::FormClose()
{
    // The form outlives its window. These flags describe a single invoice, so they are cleared
    // when it closes, whether saved or not.
    Helyesbito_Szamla_Info_Torlese();
    Sablon_Havi_Mod = false;
    Fizetesi_Mod_Elofixalva = false;
    Szallitobol_Fog_Keszulni = false;
    Szallitobol_Fog_Keszulni_EDI = false;
    Proformabol = false;
}

void TUjSzamlaForm::FizmodComboClick()
{
    if (TSzamfo->IsEmpty() || Sablon_Havi_Mod)
        return;
    const int fizmod = F(TSzamfo, "FIZMOD")->AsInteger();
    TTervixQuery* fm = TervixSzamlaData::FizmodAdatok(fizmod);
    int nap = fm && !fm->IsEmpty() ? Egesz(fm, "nap") : 0;
    auto p = Nyit(L("select fizmod, nap from partner where code = :p"), L("p"), F(TSzamfo, "PARTNER")->AsInteger());
    // The partner's own days replace the method's only for the partner's own method: with 8 days
    // on the method and 30 at the partner, that method gives 30 and any other its own days.
    if (!p->IsEmpty() && Egesz(p.get(), "fizmod") == fizmod)
        nap = Egesz(p.get(), "nap");
    // FIZETES can be written only in insert or edit state, and the posted head may be at rest when
    // this runs.
    if (TSzamfo->State() == dsBrowse)
        TSzamfo->Edit();
    F(TSzamfo, "FIZETES")->SetAsDateTime(UjSzamlaSzamitas::FizetesiHatarido(
        FizhatMod, F(TSzamfo, "KELT")->AsDateTime(), F(TSzamfo, "TELJESITES")->AsDateTime(), Date(), nap,
        SzData::Rekord().fizhatteljesiteshez));
}

void TUjSzamlaForm::TeljesitesHonapJelzes()
{
    const TField* t = F(TSzamfo, "TELJESITES");
    // Measured against today; an empty date clears the mark.
    const bool korabbi = !t->IsNull() && UjSzamlaSzamitas::TeljesitesElozoHonapra(t->AsDateTime(), Date());
    deTeljesites->setToolTip(korabbi ? L("A teljesítés az előző hónapra esik!") : QString());
    // 13486847 is BGR: a light red.
    deTeljesites->setStyleSheet(korabbi ? L("background-color: #ffc9cd") : QString());
}

void TUjSzamlaForm::deTeljesitesExit()
{
    TeljesitesHonapJelzes();
    FizmodComboClick();
    if (TSzamfo->IsEmpty())
        return;
    if (TSzamfo->State() == dsBrowse)
        TSzamfo->Edit();
    // The accounting date follows the fulfilment date each time the field is left.
    F(TSzamfo, "szamviteli_datum")->SetAsDateTime(F(TSzamfo, "TELJESITES")->AsDateTime());
    // The rate is fetched here only for a foreign-currency invoice made from a delivery note; in
    // other cases btnTeljesitasArfolyam does it on request.
    if (Szallitobol_Fog_Keszulni && !HUF(F(TSzamfo, "dev")->AsString())) {
        // EAbort passes silently, other errors are logged and shown. When the fetch fails the rate
        // already in the head stays.
        try {
            QString ido;
            F(TSzamfo, "arfolyam")
                ->SetAsBCD(UjSzamla::MNBArfolyamProc(F(TSzamfo, "dev")->AsString().toUpper(),
                                                     F(TSzamfo, "TELJESITES")->AsDateTime(), ido));
            lblRateHint->setText(L("MNB: ") + ido);
        } catch (const EAbort&) {
        } catch (const std::exception& e) {
            const QString uzenet = ExceptionMessage(e);
            TervixNaplo::NaplozHiba(L("MNB lekérési hiba: ") + uzenet);
            frmTervixMsgDialog::TervixErrorMessage(L("MNB lekérési hiba: ") + uzenet);
        }
    }
}

void TUjSzamlaForm::btnTeljesitasArfolyamClick()
{
    lblRateHint->clear();
    if (TSzamfo->IsEmpty())
        return;
    // The guard takes the red colour off on each way out of the method, also when the fetch
    // throws.
    const TRestoreGuard szin([this] { dbe_arfolyam->setStyleSheet(QString()); });
    dbe_arfolyam->setStyleSheet(L("color: red"));
    // Shows the requested day while the fetch runs; the date of the answer then replaces it.
    lblRateHint->setText(DateToStr(F(TSzamfo, "TELJESITES")->AsDateTime()));
    if (TSzamfo->State() == dsBrowse)
        TSzamfo->Edit();
    // Forints get 1 without asking the service.
    if (HUF(TervixCommonTools::PenznemNormalizalas(F(TSzamfo, "dev")->AsString(), true))) {
        F(TSzamfo, "arfolyam")->SetAsBCD(TBcd(1));
    } else {
        // The field is written only after the answer has arrived, so a failed fetch leaves the old
        // rate.
        try {
            QString ido;
            const TBcd a = UjSzamla::MNBArfolyamProc(F(TSzamfo, "dev")->AsString().toUpper(),
                                                     F(TSzamfo, "TELJESITES")->AsDateTime(), ido);
            F(TSzamfo, "arfolyam")->SetAsBCD(a);
            lblRateHint->setText(L("MNB: ") + ido);
        } catch (const EAbort&) {
            // the service's answer had no day; its message was shown
        }
    }
    dbe_arfolyam->setFocus();
}

void TUjSzamlaForm::BitBtn6Click()
{
    F(TSzamfo, "MEGJEGYZES")
        ->SetAsString(F(TSzamfo, "MEGJEGYZES")->AsString().trimmed() + L(" ")
                      + L("A számla közvetített szolgáltatást tartalmaz."));
}

void TUjSzamlaForm::BitBtn7Click()
{
    // The text ends with a colon and a space, ready for a number to be typed. SzallitoszamSzamlara
    // looks for the same label and inserts its number there.
    F(TSzamfo, "MEGJEGYZES")->SetAsString(F(TSzamfo, "MEGJEGYZES")->AsString() + L(" ") + L("Szállítólevél") + L(": "));
}

void TUjSzamlaForm::SetSablonVege(int Kod)
{
    if (!Szamlasablon->Active() || !Szamlasablon->Locate(L("id"), Kod, {}))
        return;
    // A template without a closing text leaves ZARO as it is.
    const QString levend = Szoveg(Szamlasablon, "levend");
    if (!levend.isEmpty() && (TSzamfo->State() == dsInsert || TSzamfo->State() == dsEdit))
        F(TSzamfo, "ZARO")->SetAsString(levend);
}

void TUjSzamlaForm::SajatBankLista()
{
    QStringList nevek;
    // Without the provider the list is empty.
    if (UjSzamla::SajatBankokProc)
        for (const auto& b : UjSzamla::SajatBankokProc())
            nevek << b.Nev;
    DBLookupComboBox5->SetItems(nevek);
}

void TUjSzamlaForm::SetIBAN()
{
    if (!TSzamfo->Active() || (TSzamfo->State() != dsInsert && TSzamfo->State() != dsEdit) || !UjSzamla::SajatBankokProc)
        return;
    // When no own bank has the name in the head, IBAN and SWIFT keep their former values; with
    // equal names the last one counts.
    for (const auto& b : UjSzamla::SajatBankokProc())
        if (b.Nev == F(TSzamfo, "bank")->AsString()) {
            F(TSzamfo, "IBAN")->SetAsString(b.Iban);
            F(TSzamfo, "SWIFT")->SetAsString(b.Swift);
        }
}

// ---- lines ---------------------------------------------------------------------------

TBcd TUjSzamlaForm::VtszAfa(const QString& Vtsz, QString* Adomentes) const
{
    // An empty or unknown code gives 0 percent, so gross equals net there. Adomentes is written
    // only when the code is found.
    if (Vtsz.trimmed().isEmpty())
        return TBcd();
    auto q = Nyit(L("select * from vtsz where kod = :k"), L("k"), Vtsz.trimmed());
    if (q->IsEmpty())
        return TBcd();
    if (Adomentes)
        *Adomentes = Szoveg(q.get(), "nav_adomentes_id");
    return F(q.get(), "afa")->AsBCD();
}

void TUjSzamlaForm::TetelCalcFields(TDataSet*)
{
    const TTetelMezok& m = FTetelMezok;
    TBcd n, b;
    // n and b come back as the line's net and gross value.
    TervixSzamlaData::TetelErtekKeplet(m.Db->AsBCD(), m.Netto->AsBCD(), m.Eng->AsBCD(), m.Felar->AsBCD(),
                                       TBcd(m.Afa->AsInteger()), TBcd(1), false, n, b);
    m.Total->SetAsBCD(n);
    m.Ntotal->SetAsBCD(n);
    m.Brutto->SetAsBCD(b);
    // The tax is the difference of the two and not a product of its own, so the three always add
    // up: 1000 net and 1270 gross give 270.
    m.Afatotal->SetAsBCD(b - n);
    const int t = m.Tipus->AsInteger();
    // A type outside 0..3 shows an empty name instead of reading past the end of the array.
    m.Tipusnev->SetAsString(t >= 0 && t <= 3 ? L(Tetelttipusok[t]) : QString());
    const int at = m.Adattipus->AsInteger();
    m.Adatnev->SetAsString(at == 1 ? L("Számla: ") + m.Adat->AsString() : (at == 4 ? L("Táska cikk") : QString()));
}

void TUjSzamlaForm::TetelBeforePost(TDataSet* d)
{
    // A line without name, price and quantity is dropped: Cancel ends the edit and EAbort stops
    // the Post without a message. One filled value of the three is enough to keep the line.
    if (F(d, "NEV")->AsString().isEmpty() && F(d, "NETTO")->AsBCD().IsZero() && F(d, "DB")->AsBCD().IsZero()) {
        d->Cancel();
        throw EAbort(QString());
    }
    if (InvoiceOutputHooks.SzovegTisztitasProc) {
        const QString nev = F(d, "NEV")->AsString();
        // The name is cleaned at each post and written back only when the cleaning changed it.
        const QString tiszta = InvoiceOutputHooks.SzovegTisztitasProc(nev);
        if (tiszta != nev)
            F(d, "NEV")->SetAsString(tiszta);
    }
    const QString vtsz = F(d, "VTSZ")->AsString().trimmed();
    if (vtsz.isEmpty())
        return;
    // A code missing from the register, or an exempt one where the register lacks the column,
    // leaves the line's exemption code untouched.
    const TVtszMentes m = TetelAdomentes(vtsz);
    if (m.Van && m.Allit)
        F(d, "Nav_adomentes_ID")->SetAsString(m.Adomentes);
}

TUjSzamlaForm::TVtszMentes TUjSzamlaForm::TetelAdomentes(const QString& Vtsz)
{
    // Answers are remembered only while controls are disabled, when many lines may be posted in a
    // row; the line source's OnDataChange clears them.
    const bool tartva = TKSzamal->ControlsDisabled();
    if (tartva) {
        const auto it = FTartottVtsz.constFind(Vtsz);
        if (it != FTartottVtsz.cend())
            return it.value();
    }
    TVtszMentes m;
    auto q = Nyit(L("select * from vtsz where kod = :k"), L("k"), Vtsz);
    if (!q->IsEmpty()) {
        m.Van = true;
        // A taxed code clears the line's exemption code; an exempt one sets
        // its own where the register keeps one.
        const bool adozott = !F(q.get(), "afa")->AsBCD().IsZero();
        // A rate of 27 sets Allit with an empty code, which clears the line's; a rate of 0 sets
        // the register's code if it has the column.
        m.Allit = adozott || q->FindField(L("nav_adomentes_id"));
        if (!adozott && m.Allit)
            m.Adomentes = Szoveg(q.get(), "nav_adomentes_id");
    }
    // A code the register does not hold is remembered too, with Van false, so it is not queried
    // for each line.
    if (tartva)
        FTartottVtsz.insert(Vtsz, m);
    return m;
}

void TUjSzamlaForm::btnSablonokClick()
{
    if (!InvoicingHooks.SablonSzerkesztesProc)
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from TempSzamal"), true));
    q->Open();
    // A template without text is not kept.
    q->BeforePost.AddListener([](TDataSet* d) {
        if (!d->FieldByName(L("szoveg"))->AsString().trimmed().isEmpty())
            return;
        d->Cancel();
        frmTervixMsgDialog::TervixErrorMessage(L("Üres szöveg!"));
    });
    // The query is destroyed at the end of this method, so the hook has to be finished with it
    // when it returns.
    InvoicingHooks.SablonSzerkesztesProc(q.get());
    // The name list is read again, as the templates may have changed in the editor.
    SablonSzovegek();
}

void TUjSzamlaForm::SablonSzovegek()
{
    // Clearing the combo would lose the text being typed, so it is put aside and restored after
    // the refill.
    const QString szoveg = NEV->currentText();
    NEV->clear();
    for (auto q = Nyit(L("select szoveg from TempSzamal order by szoveg")); !q->Eof(); q->Next())
        NEV->addItem(q->Fields()[0]->AsString());
    NEV->setEditText(szoveg);
}

void TUjSzamlaForm::NEVExit()
{
    try {
        // Only a text equal to a template's brings its tariff code, unit and price; with any other
        // name the fields stay as they are.
        auto q = Nyit(L("select * from TempSzamal where szoveg = :s"), L("s"), NEV->currentText());
        if (q->IsEmpty())
            return;
        dbluc_vtsz->setText(Szoveg(q.get(), "vtsz"));
        Me->setEditText(Szoveg(q.get(), "me"));
        Ar->setText(SzamSzoveg(F(q.get(), "ear")->AsBCD()));
        ArExit();
    } catch (const Exception&) {
    }
}

void TUjSzamlaForm::ArExit()
{
    const TBcd afa = VtszAfa(dbluc_vtsz->text());
    // Net × (100 + rate) / 100, to six places: 1000 at 27 percent gives 1270.
    BrAr->setText(SzamSzoveg(TervixSzamlaData::Kerekites((afa + TBcd(100)) * SzamSzovegbol(Ar->text()) * TBcd::FromDouble(0.01), 6)));
    // The gross price is now a computed one, so it no longer counts as typed.
    FBrArElotte = QString();
}

void TUjSzamlaForm::BrArExit()
{
    // Null means that nothing was typed into the gross field since the last calculation, and the
    // net price is left alone.
    if (FBrArElotte.isNull() || FBrArElotte == BrAr->text()) {
        FBrArElotte = QString();
        return;
    }
    FBrArElotte = QString();
    const TBcd afa = VtszAfa(dbluc_vtsz->text());
    // gross × 100 / (100 + rate), to six places
    const double oszto = (afa + TBcd(100)).ToDouble() / 100;
    // The inverse of ArExit: 1270 at 27 percent is divided by 1.27 and gives 1000.
    const TBcd netto = TBcd::FromDouble(SzamSzovegbol(BrAr->text()).ToDouble() / oszto);
    Ar->setText(SzamSzoveg(TervixSzamlaData::Kerekites(netto, 6)));
}

void TUjSzamlaForm::UjTetelSor()
{
    // The tariff code, the accounting code and the two categories keep their values for the next
    // line; the fields below start afresh.
    NEV->setEditText(QString());
    Tsz->clear();
    be_brv_cikkszam->clear();
    Ar->clear();
    BrAr->clear();
    Pld->clear();
    Me->setEditText(L("db"));
    AlTipusCombo->setCurrentIndex(0);
    NEV->setFocus();
}

void TUjSzamlaForm::FelveszClick()
{
    const QString nev = NEV->currentText();
    if (nev.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs megnevezés!"));
        return;
    }
    const QString vtsz = dbluc_vtsz->text().trimmed();
    if (TNyomdaProfil::Aktualis().Csalad1() && vtsz.isEmpty())
        frmTervixMsgDialog::TervixQuestion(L("Hiányzó (üres) VTSZ! Folytatja?"));
    // isVisibleTo tells whether the field itself is switched on, without regard to the window
    // being shown. A category is required only then.
    const bool termekkat = db_Termekkat->isVisibleTo(this);
    if (termekkat && db_Termekkat->currentData().toInt() <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("Hiányzó (üres) Termékkategória!"));
        return;
    }
    // Append gives the line its number and zero discounts through on_TKSzamal_NewRecord before the
    // entry fields are copied in.
    TKSzamal->Append();
    F(TKSzamal, "NEV")->SetAsString(nev);
    F(TKSzamal, "NETTO")->SetAsBCD(SzamSzovegbol(Ar->text()));
    F(TKSzamal, "DB")->SetAsBCD(SzamSzovegbol(Pld->text()));
    F(TKSzamal, "ME")->SetAsString(Me->currentText());
    F(TKSzamal, "VTSZ")->SetAsString(vtsz);
    // For an empty or unknown code this writes 0, a case that on_VTSZ_Change leaves alone.
    F(TKSzamal, "AFA")->SetAsInteger(int(VtszAfa(vtsz).ToInt64()));
    F(TKSzamal, "taska")->SetAsString(Tsz->text());
    F(TKSzamal, "kontir")->SetAsString(Kontir->text());
    F(TKSzamal, "tipus")->SetAsInteger(AlTipusCombo->currentIndex());
    if (be_brv_cikkszam->isVisibleTo(this))
        F(TKSzamal, "szamal_cikkszam")->SetAsString(be_brv_cikkszam->text().trimmed());
    if (termekkat) {
        F(TKSzamal, "Taskateg_kod")->SetAsInteger(db_Termekkat->currentData().toInt());
        F(TKSzamal, "Taskateg_nev")->SetAsString(db_Termekkat->currentText());
    }
    // A hidden or empty category writes nothing, so KATEG stays null instead of becoming 0.
    if (Kategcombo->isVisibleTo(this) && Kategcombo->currentData().toInt() > 0) {
        F(TKSzamal, "KATEG")->SetAsInteger(Kategcombo->currentData().toInt());
        F(TKSzamal, "kategnev")->SetAsString(Kategcombo->currentText());
    }
    // An advance with a negative value may be a used one: a quantity of 1 at -50000 raises the
    // question, and a Yes changes the type from 2 to 3.
    if (AlTipusCombo->currentIndex() == 2 && (F(TKSzamal, "DB")->AsBCD() * F(TKSzamal, "NETTO")->AsBCD()).IsNegative()
        && frmTervixMsgDialog::TervixQuestion(L("Nem \"Felhasznált előleg\" típust akar rögzíteni?")))
        F(TKSzamal, "tipus")->SetAsInteger(3);
    // An exception from Post skips UjTetelSor, so the typed values remain for correction.
    TKSzamal->Post();
    UjTetelSor();
}

void TUjSzamlaForm::BitBtn4Click()
{
    if (TKSzamal->IsEmpty())
        return;
    // The line goes back to the entry fields and out of the grid; taking it up again appends it at
    // the end under a new number.
    try {
        NEV->setEditText(F(TKSzamal, "NEV")->AsString());
        Ar->setText(SzamSzoveg(F(TKSzamal, "NETTO")->AsBCD()));
        Pld->setText(SzamSzoveg(F(TKSzamal, "DB")->AsBCD()));
        Me->setEditText(F(TKSzamal, "ME")->AsString());
        Tsz->setText(F(TKSzamal, "taska")->AsString());
        Kontir->setText(F(TKSzamal, "kontir")->AsString());
        AlTipusCombo->setCurrentIndex(F(TKSzamal, "tipus")->AsInteger());
        dbluc_vtsz->setText(F(TKSzamal, "VTSZ")->AsString());
        be_brv_cikkszam->setText(F(TKSzamal, "szamal_cikkszam")->AsString());
        // findData gives -1 for a category no longer in the list, and max turns that into the
        // empty first entry.
        if (Kategcombo->isVisibleTo(this))
            Kategcombo->setCurrentIndex(std::max(0, Kategcombo->findData(F(TKSzamal, "KATEG")->AsInteger())));
        if (db_Termekkat->isVisibleTo(this))
            db_Termekkat->setCurrentIndex(std::max(0, db_Termekkat->findData(F(TKSzamal, "Taskateg_kod")->AsInteger())));
        ArExit();
        // Deleted only after all fields have been read; an exception before this point keeps the
        // line.
        TKSzamal->Delete();
        NEV->setFocus();
    } catch (const Exception&) {
    }
}

void TUjSzamlaForm::BitBtn5Click()
{
    try {
        if (!TKSzamal->IsEmpty())
            TKSzamal->Delete();
    } catch (const Exception&) {
    }
}

void TUjSzamlaForm::TetelCsere(bool Fel)
{
    // A move needs a neighbour on that side, so the first line cannot go up nor the last one down.
    if (TKSzamal->RecordCount() < 2 || (Fel && TKSzamal->RecNo() == 1)
        || (!Fel && TKSzamal->RecNo() == TKSzamal->RecordCount()))
        return;
    const int sajat = F(TKSzamal, "sor")->AsInteger();
    // With controls disabled the grid does not follow the steps in between, and the posts skip the
    // reporting check.
    const TDisableControls tiltas(TKSzamal);
    if (Fel)
        TKSzamal->Prior();
    else
        TKSzamal->Next();
    const int szomszed = F(TKSzamal, "sor")->AsInteger();
    TKSzamal->Edit();
    // The numbers change places over a temporary negative one, so two lines never share a sor. For
    // 3 moving to 4: 4 becomes -4, 3 becomes 4, -4 becomes 3. A post may move the record in the
    // index, hence the Locate before each step.
    F(TKSzamal, "sor")->SetAsInteger(-szomszed);
    TKSzamal->Post();
    TKSzamal->Locate(L("sor"), sajat, {});
    TKSzamal->Edit();
    F(TKSzamal, "sor")->SetAsInteger(szomszed);
    TKSzamal->Post();
    TKSzamal->Locate(L("sor"), -szomszed, {});
    TKSzamal->Edit();
    F(TKSzamal, "sor")->SetAsInteger(sajat);
    TKSzamal->Post();
    // Ends on the moved line, now under its neighbour's former number, so a further click moves
    // the same line on.
    TKSzamal->Locate(L("sor"), szomszed, {});
}

void TUjSzamlaForm::btnFelClick() { TetelCsere(true); }
void TUjSzamlaForm::btnLeClick() { TetelCsere(false); }

void TUjSzamlaForm::BitBtn8Click()
{
    if (TKSzamal->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Engedmény csak tételhez vihető fel!"));
        return;
    }
    TBcd szazalek;
    bool minden = false;
    if (!UjSzamla::EngedmenyDialogProc(szazalek, minden))
        return;
    // A percentage of 0 or below adds no line.
    if (szazalek > TBcd())
        EngedmenySorok(szazalek, minden);
}

void TUjSzamlaForm::EngedmenySorok(const TBcd& Szazalek, bool MindenTetelre)
{
    // The discount of the unit price kept to its own six places, so that
    // a small unit price times a large quantity keeps its discount.
    const auto engedmenySor = [&](const std::vector<std::pair<QString, QVariant>>& Sor) {
        // The new record keeps the sor it has just received; the other values are copied from the
        // line being discounted.
        TKSzamal->Append();
        for (const auto& [nev, ertek] : Sor)
            if (nev != QLatin1String("sor"))
                TKSzamal->FieldByName(nev)->SetValue(ertek);
        const TBcd netto = TKSzamal->FieldByName(L("NETTO"))->AsBCD();
        // The discount line repeats the quantity with a negative price: 200 at 10 percent gives a
        // line priced at -20.
        F(TKSzamal, "NETTO")->SetAsBCD(TervixSzamlaData::Kerekites(-(netto * Szazalek) * TBcd::FromDouble(0.01), 6));
        F(TKSzamal, "NEV")->SetAsString(Szazalek.ToString(QLatin1Char(',')) + L("% ") + L("engedmény"));
        TKSzamal->Post();
    };
    const auto sorAdatai = [this] {
        std::vector<std::pair<QString, QVariant>> s;
        // Only stored fields are copied; the calculated ones are worked out again by
        // TetelCalcFields.
        for (TField* f : TKSzamal->Fields())
            if (f->FieldKind() == fkData)
                s.emplace_back(f->FieldName(), f->Value());
        return s;
    };
    // For a single line the values of the current one are used, and its discount goes to the end
    // of the list.
    if (!MindenTetelre) {
        engedmenySor(sorAdatai());
        return;
    }
    // All lines are copied out before the set is emptied and rebuilt, so that each discount
    // follows its own line: A and B become A, A's discount, B, B's discount, numbered 1 to 4.
    std::vector<std::vector<std::pair<QString, QVariant>>> sorok;
    for (TKSzamal->First(); !TKSzamal->Eof(); TKSzamal->Next())
        sorok.push_back(sorAdatai());
    TKSzamal->EmptyDataSet();
    TetelSorszam = 1;
    for (const auto& s : sorok) {
        TKSzamal->Append();
        for (const auto& [nev, ertek] : s)
            if (nev != QLatin1String("sor"))
                TKSzamal->FieldByName(nev)->SetValue(ertek);
        TKSzamal->Post();
        engedmenySor(s);
    }
}

void TUjSzamlaForm::btnHUFraClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban átváltja ") + L("HUF") + L("-ra a számla tételeit?")))
        return;
    // Read before the head is reset to 1 below; a price of 10 at a rate of 400 becomes 4000.
    const TBcd arfolyam = F(TSzamfo, "arfolyam")->AsBCD();
    for (TKSzamal->First(); !TKSzamal->Eof(); TKSzamal->Next()) {
        TKSzamal->Edit();
        F(TKSzamal, "NETTO")->SetAsBCD(TervixSzamlaData::Kerekites(F(TKSzamal, "NETTO")->AsBCD() * arfolyam, 6));
        TKSzamal->Post();
    }
    // The lines are converted already, so the flag keeps ArfolyamValtozas from repricing them. It
    // covers dev too, since setting that can write the rate again through on_dev_Change.
    FArfolyamValtozasban = true;
    F(TSzamfo, "arfolyam")->SetAsBCD(TBcd(1));
    F(TSzamfo, "dev")->SetAsString(L("HUF"));
    FArfolyamValtozasban = false;
    ArfolyamKijelzes();
}

void TUjSzamlaForm::ArfolyamValtozas()
{
    ArfolyamKijelzes();
    if (FArfolyamValtozasban || !TKSzamal->Active())
        return;
    const TBcd arfolyam = F(TSzamfo, "arfolyam")->AsBCD();
    for (TKSzamal->First(); !TKSzamal->Eof(); TKSzamal->Next()) {
        // Only lines with a forint price in tdHUF follow the rate; the others keep the price they
        // have.
        const TBcd huf = F(TKSzamal, "tdHUF")->AsBCD();
        if (huf <= TBcd())
            continue;
        TKSzamal->Edit();
        // The forint price is divided by the rate: 8000 at 400 gives 20. A rate of 0 gives a price
        // of 0 instead of a division by zero.
        F(TKSzamal, "NETTO")->SetAsBCD(arfolyam.IsZero() ? TBcd()
                                                         : TBcd::FromDouble(huf.ToDouble() / arfolyam.ToDouble()));
        TKSzamal->Post();
    }
}

void TUjSzamlaForm::ArfolyamKijelzes()
{
    // A rate other than 1 is taken as the sign of a foreign currency, and Csalad379 is treated so
    // in any case: sums with two decimals and a visible conversion button.
    const bool deviza = F(TSzamfo, "arfolyam")->AsBCD() != TBcd(1) || TNyomdaProfil::Aktualis().Csalad379();
    auto& lab = gvSzamla->DataController()->Summary().FooterSummaryItems();
    lab.Items(0).Format = lab.Items(1).Format = deviza ? L("# ### ##0.00") : L("# ### ##0");
    btnHUFra->setVisible(deviza);
}

TBcd TUjSzamlaForm::NettoOsszesen() const
{
    TBcd s;
    // Summing moves the cursor, which a const method may do only through the cast; disabled
    // controls keep the grid from following.
    auto* t = const_cast<TClientDataSet*>(TKSzamal);
    const TDisableControls tiltas(t);
    for (t->First(); !t->Eof(); t->Next())
        s = s + F(t, "Total")->AsBCD();
    return s;
}

TBcd TUjSzamlaForm::BruttoOsszesen() const
{
    TBcd s;
    auto* t = const_cast<TClientDataSet*>(TKSzamal);
    const TDisableControls tiltas(t);
    // Adds up the gross values calculated per line, so the result carries each line's own
    // rounding.
    for (t->First(); !t->Eof(); t->Next())
        s = s + F(t, "Brutto")->AsBCD();
    return s;
}

// ---- saving ---------------------------------------------------------------------------

TervixSzamlaMentes::TSzamla TUjSzamlaForm::SzamlaAdatok() const
{
    TervixSzamlaMentes::TSzamla sz;
    TervixSzamlaMentes::TFej& f = sz.Fej;
    f.Proforma = ProformaSzamla;
    const int tipus = F(TSzamfo, "TIPUS")->AsInteger();
    // For types below 5 the combo decides the type and not the value in the head.
    if (tipus >= 5 || ProformaSzamla)
        f.Tipus = tipus;
    else
        f.Tipus = TipusCombo->currentIndex() == 1 ? 1 : (TipusCombo->currentIndex() == 2 ? 2 : 3);
    MezoTabla::Adatbol(TSzamfo, TervixSzamlaMentes::FejMezok(), f);
    f.Szotar = DBLookupComboBox2->EditValue().toInt();
    f.Kapcsoltszamla = f.Kapcsoltszamla.trimmed();
    // The typed number is taken only where the profile has numbers entered by hand.
    if (TNyomdaProfil::Aktualis().SzamlaszamKezzel())
        f.BeirtSzamlaszam = F(TSzamfo, "SZAMLASZAM")->AsString().trimmed();
    auto* cs = const_cast<TClientDataSet*>(TempFajlok);
    for (cs->First(); !cs->Eof(); cs->Next())
        sz.Csatolmanyok.push_back({F(cs, "nev")->AsString(), F(cs, "file")->AsString(), F(cs, "memo")->AsString(),
                                   F(cs, "usernev")->AsString(), F(cs, "ido")->IsNull() ? 0 : F(cs, "ido")->AsDateTime()});
    // Handed over as a callback that gets the connection and the new invoice's key. The import
    // object is captured by pointer, so it has to live until the save has ended.
    if (const TNerivok_AdatObjektum* a = NerivokAdat)
        sz.TranzakcioLepesek.push_back([a](TPgConnection* c, int Kod) {
            a->A_Szamla_Elkeszules_Regisztracioja(c, TervixCommonTools::AktUserKod, Kod);
        });
    // The steps added by the caller come after the import's own.
    for (const auto& l : MentesLepesek)
        sz.TranzakcioLepesek.push_back(l);
    auto* t = const_cast<TClientDataSet*>(TKSzamal);
    const TDisableControls tiltas(t);
    for (t->First(); !t->Eof(); t->Next()) {
        TervixSzamlaMentes::TSor s;
        MezoTabla::Adatbol(t, TervixSzamlaMentes::SorMezok(), s);
        sz.Sorok.push_back(s);
    }
    return sz;
}

void TUjSzamlaForm::TaskaLezarasValasztas(std::vector<TervixSzamlaMentes::TTaskaLezaras>& Taskak)
{
    TaskaLezaras->EmptyDataSet();
    if (Taskak.empty())
        return;
    // A state outside 0..5, such as a negative one, gets an empty name.
    const auto allapotNev = [](int a) {
        static const char* const nevek[] = {"Aktív", "Folyamatban", "Probléma", "Rendben", "Törölt", "Nem szükséges"};
        return a >= 0 && a <= 5 ? L(nevek[a]) : QString();
    };
    for (const auto& t : Taskak) {
        TaskaLezaras->Append();
        F(TaskaLezaras, "taskaszam")->SetAsString(t.Taskaszam);
        F(TaskaLezaras, "cim")->SetAsString(t.Cim);
        F(TaskaLezaras, "szam")->SetAsInteger(t.Szam);
        F(TaskaLezaras, "allapotnev")->SetAsString(t.Allapotnev);
        F(TaskaLezaras, "szamlazni")->SetAsLargeInt(t.Szamlazni);
        F(TaskaLezaras, "mostani")->SetAsLargeInt(t.Mostani);
        F(TaskaLezaras, "szamlazva")->SetAsLargeInt(t.Szamlazva);
        F(TaskaLezaras, "szallitva")->SetAsLargeInt(t.Szallitva);
        F(TaskaLezaras, "atveve")->SetAsLargeInt(t.Atveve);
        F(TaskaLezaras, "taskan")->SetAsLargeInt(t.Taskan);
        F(TaskaLezaras, "lezar")->SetAsBoolean(t.Lezar);
        F(TaskaLezaras, "taskaengedely")->SetAsInteger(t.TaskaEngedely);
        F(TaskaLezaras, "szallitasengedely")->SetAsInteger(t.SzallitasEngedely);
        F(TaskaLezaras, "taskaengedelynev")->SetAsString(allapotNev(t.TaskaEngedely));
        F(TaskaLezaras, "szallitasengedelynev")->SetAsString(allapotNev(t.SzallitasEngedely));
        F(TaskaLezaras, "taskaenglezar")->SetAsBoolean(t.TaskaEngLezar);
        F(TaskaLezaras, "szallitasenglezar")->SetAsBoolean(t.SzallitasEngLezar);
        TaskaLezaras->Post();
    }
    TaskaLezaras->First();
    // The dialog works on the rows of TaskaLezaras; its results are read from them when it
    // returns.
    SzamlaTaskaLezarasok::TaskaLezarasokMegjelenitese(TaskaLezaras, false);
    // The user's choice per job bag; the list's switch closes the workflow.
    for (auto& t : Taskak)
        if (TaskaLezaras->Locate(L("szam"), t.Szam, {})) {
            t.Lezar = F(TaskaLezaras, "lezar")->AsBoolean();
            // A negative state means that the job bag has no such permission, so a tick beside it
            // has no effect.
            t.TaskaEngLezar = t.TaskaEngedely >= 0 && F(TaskaLezaras, "taskaenglezar")->AsBoolean();
            t.SzallitasEngLezar = t.SzallitasEngedely >= 0 && F(TaskaLezaras, "szallitasenglezar")->AsBoolean();
        }
    // The parameter is read again after the dialog; the present value is the fallback.
    SzData::Rekord().Folyamatlezaras =
        GlobalParamList().AsBoolean(L("szamla.folyamatlezaras"), SzData::Rekord().Folyamatlezaras);
}

// False comes only with Kerdez set and a No from the user. The cleaned name stays in the head even
// then.
bool TUjSzamlaForm::PartnerNevTisztitas(bool Kerdez)
{
    if (!InvoiceOutputHooks.SzovegTisztitasProc || TSzamfo->IsEmpty())
        return true;
    const QString nev = F(TSzamfo, "NEV")->AsString();
    const QString tiszta = InvoiceOutputHooks.SzovegTisztitasProc(nev);
    if (tiszta == nev)
        return true;
    if (TSzamfo->State() == dsBrowse)
        TSzamfo->Edit();
    F(TSzamfo, "NEV")->SetAsString(tiszta);
    const QString uzenet = L("A partner nevében a NAV feladás számára érvénytelen karakterek szerepeltek.\r\nEzeket most "
                             "kiemeltük.\r\nKérem ellenőrizze a cég nevét és szükség esetén a partnert is módosítsa majd!");
    if (!Kerdez) {
        frmTervixMsgDialog::TervixShowMessage(uzenet);
        return true;
    }
    return frmTervixMsgDialog::TervixQuestion(uzenet + L("\r\n") + L("Folytatja a számla lezárást?"));
}

bool TUjSzamlaForm::KintlevosegTullepes(const TervixSzamlaMentes::TSzamla& Sz)
{
    qint64 netto = 0, afa = 0;
    TervixSzamlaMentes::KintlevosegSzamitas(Sz, netto, afa);
    const QVariant tartozas = GlobalPgConnection->QueryValue(
        L("select coalesce(tartozas, 0) from partner where code = $1"), {Sz.Fej.Partner});
    // The debt plus this invoice's net and tax is compared with the credit limit: 800 + 200 + 54 =
    // 1054 is over a limit of 1000, while exactly 1000 is not.
    return VarToBcd(tartozas) + TBcd::FromInt64(netto) + TBcd::FromInt64(afa)
           > TervixCommonTools::PartnerHitelkeret(Sz.Fej.Partner);
}

bool TUjSzamlaForm::BankDevEllenorzes()
{
    if (!UjSzamla::SajatBankokProc)
        return true;
    const auto bankok = UjSzamla::SajatBankokProc();
    const QString bank = F(TSzamfo, "bank")->AsString();
    const QString dev = F(TSzamfo, "dev")->AsString();
    const auto valasztott = std::find_if(bankok.begin(), bankok.end(), [&](const auto& b) { return b.Nev == bank; });
    if (valasztott == bankok.end() || valasztott->Dev == dev)
        return true;
    // The question comes up only when another own bank has the invoice's currency and the chosen
    // one does not. With no bank in that currency there is nothing better to choose.
    if (std::none_of(bankok.begin(), bankok.end(), [&](const auto& b) { return b.Dev == dev; }))
        return true;
    return frmTervixMsgDialog::TervixQuestion(L("Az adott devizanemhez van másik bankszámlaszám! Elmenti így a számlát?"));
}

void TUjSzamlaForm::BitBtn1Click()
{
    if (!MentesElottiKerdesek())
        return;
    // -1: the reporting check was not made; NAVEllenorzesMentes sets 1 for an invoice to be sent
    // and 0 for one not to be.
    int navFeladas = -1;
    QString navIndok;
    // Without lines the save ends silently after the checks of the head.
    if (!NAVEllenorzesMentes(navFeladas, navIndok))
        return;
    // The steps from here on are the log shown with an error and kept in
    // the general log once the write has started.
    QStringList lepesek;
    const auto lepes = [&lepesek](const QString& Szoveg) {
        TervixNaplo::Naploz(Szoveg);
        lepesek << Szoveg;
    };
    // irasKezdve decides whether an error's log is stored, mentve how the error is worded and
    // whether the window closes.
    bool irasKezdve = false, mentve = false;
    QStringList naplo;   // the checks' steps, joined to the log when they end
    try {
        // Has to come before SzamlaAdatok, because the hook works on the head that is copied
        // there.
        if (!ProformaSzamla && PortalHooks.ESzamlaTipusBeallitasProc)
            PortalHooks.ESzamlaTipusBeallitasProc(true, F(TSzamfo, "FIZMOD")->AsInteger(), TSzamfo);
        TervixSzamlaMentes::TSzamla sz = SzamlaAdatok();
        sz.Fej.NavFeladas = navFeladas;
        sz.Fej.NavIndok = navIndok;
        if (!SzamlaEllenorzesek(sz, naplo, lepes))
            return;
        int valasz = mrOk;
        // Cancelling the copy count ends the save here, before anything is written.
        if (!PeldanyszamValasztas(sz, valasz, lepes))
            return;
        // The user chooses before the transaction is opened, so none stays open while the dialog
        // waits.
        if (!ProformaSzamla)
            TaskaLezarasValasztas(sz.Taskak);
        BitBtn1->setEnabled(false);
        BitBtn2->setEnabled(false);
        UtolsoSzamlakod = -1;
        TervixSzamlaMentes::TMentett m;
        {
            // A failed write leaves the editor as it was, its buttons enabled.
            TRestoreGuard visszaallitas([this] {
                UtolsoSzamlakod = 0;
                BitBtn1->setEnabled(true);
                BitBtn2->setEnabled(true);
            });
            // Set just before the transaction, so errors of the checks are shown but not stored in
            // the general log.
            irasKezdve = true;
            TPgTransaction tr(GlobalPgConnection.data());
            m = TervixSzamlaMentes::Mentes(tr, sz);
            tr.Commit();
            // Dismissed only after the commit: from here the invoice exists, so the key is not
            // reset and the buttons stay disabled.
            visszaallitas.Dismiss();
        }
        for (const QString& s : m.Naplo)
            lepes(s);
        mentve = true;
        UtolsoSzamlakod = m.Kod;
        // The final number replaces the placeholder in the head.
        TSzamfo->Edit();
        F(TSzamfo, "SZAMLASZAM")->SetAsString(m.Szamlaszam);
        TSzamfo->Post();
        // This invoice's steps; a failure is told as the save's follow-up
        // failure. Then what this user left pending here before.
        QStringList utoHibak;
        TervixSzamlaMentes::UtomunkaFeldolgozas(m.Kod, &utoHibak);
        // mentve is true by now, so the handler below reports a saved invoice with failed
        // follow-up work and the window still closes with OK.
        if (!utoHibak.isEmpty())
            throw Exception(utoHibak.join(L("\r")));
        TervixSzamlaMentes::UtomunkaFeldolgozas();
        // Only a proforma is put out here, with the copy count and the button chosen in the
        // dialog; a negative count prints nothing.
        if (ProformaSzamla && InvoiceOutputHooks.ProformaKimenetProc && sz.Fej.NyomtatasPeldany >= 0) {
            lepes(L("Számla nyomtatása."));
            InvoiceOutputHooks.ProformaKimenetProc(m.Kod, sz.Fej.NyomtatasPeldany, valasz);
        }
    } catch (const EAbort&) {
        // A silent stop: no message, no log, and the window stays open because mrOk is not
        // reached.
        throw;
    } catch (const std::exception& e) {
        const QString szoveg = (mentve ? L("A számla mentése sikerült, de a további műveletek közben hiba történt.")
                                       : L("A számla mentése során hiba történt."))
                               + L("\r") + L("A hibaüzenet: ") + ExceptionMessage(e);
        // Holds the steps of a check that ended in an exception; on the normal way they have been
        // moved to the log already.
        for (const QString& s : naplo)
            lepes(s);
        TervixNaplo::NaplozHiba(szoveg);
        lepesek << szoveg;
        const QString napl = lepesek.join(L("\r"));
        frmTervixMsgDialog::TervixErrorMessageCaption(L("Hiba történt"), szoveg + L("\r\r") + L("Napló") + L(": \r") + napl);
        if (irasKezdve)
            Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, L("Új számla"), L("<NINCS>"), napl);
        // An unsaved invoice keeps the window open for correction. A saved one goes on to mrOk, as
        // a second save would create another invoice.
        if (!mentve)
            return;
    }
    SetModalResult(mrOk);
}

bool TUjSzamlaForm::MentesElottiKerdesek()
{
    // Line and head are posted first, so the checks and SzamlaAdatok see the values on the screen.
    if (TKSzamal->State() == dsEdit || TKSzamal->State() == dsInsert)
        TKSzamal->Post();
    if (TSzamfo->State() == dsEdit || TSzamfo->State() == dsInsert)
        TSzamfo->Post();
    if (ProformaSzamla && F(TSzamfo, "FIZMOD")->AsInteger() == 1
        && !frmTervixMsgDialog::TervixQuestion(L("Készpénzes számla! Folytatja?")))
        return false;
    if (!PartnerNevTisztitas(true) || !BankDevEllenorzes())
        return false;
    // PartnerNevTisztitas opens the head for editing when it changes the name, so it is posted
    // once more.
    if (TSzamfo->State() == dsEdit)
        TSzamfo->Post();
    if (!ProformaSzamla
        && UjSzamla::MaganszemelyAdoszamKerdes(F(TSzamfo, "PARTNER")->AsInteger(), F(TSzamfo, "adoszam")->AsString()))
        return false;
    return true;
}

bool TUjSzamlaForm::NAVEllenorzesMentes(int& navFeladas, QString& navIndok)
{
    const bool vanTetel = TKSzamal->RecordCount() > 0;
    // Without lines or without reporting the check is left out and navFeladas keeps the -1 it came
    // with.
    if (FNAVCsoport && vanTetel) {
        bool bekuldes = false, hiba = false;
        QString figyelmeztetes;
        NAVEllenorzes(true, bekuldes, hiba, figyelmeztetes, &navIndok);
        navFeladas = bekuldes ? 1 : 0;
        cxLabelFigyelem->setText(figyelmeztetes);
        cxLabelFigyelem->setVisible(!figyelmeztetes.trimmed().isEmpty());
        if (hiba) {
            frmTervixMsgDialog::TervixErrorMessage(
                L("A számla rögzítés és NAV Online feladás az előforduló hibák miatt nem "
                  "lehetséges. Kérem, javítsa ezeket!"));
            return false;
        }
        // A correction may be sent only when the original invoice and its other corrections have
        // been sent; the hook is asked with the number of the linked invoice.
        if (bekuldes && Ez_HelyesbitoSzamla && InvoiceOutputHooks.NAVHelyesbitokBekuldveProc
            && !InvoiceOutputHooks.NAVHelyesbitokBekuldveProc(F(TSzamfo, "kapcsoltSzamla")->AsString().trimmed())) {
            frmTervixMsgDialog::TervixErrorMessage(
                L("A számlához kapcsolódó eredeti számla és/vagy az egyéb helyesbítők nincsenek feltöltve a NAV "
                  "rendszerébe!\r\nKérem, hogy töltse fel őket, mivel ez hibát fog eredményezni!"));
            return false;
        }
    }
    return true;
}

bool TUjSzamlaForm::SzamlaEllenorzesek(TervixSzamlaMentes::TSzamla& sz, QStringList& naplo,
                                       const std::function<void(const QString&)>& lepes)
{
    lepes(L("Számla melléklet fájlok ellenőrzése."));
    TervixSzamlaMentes::CsatolmanyEllenorzes(sz);
    if (TNyomdaProfil::Aktualis().SzamlaszamKezzel()) {
        lepes(L("Számlaszám előellenőrzése."));
        // The placeholder from the new record counts as no number.
        if (sz.Fej.BeirtSzamlaszam.isEmpty() || sz.Fej.BeirtSzamlaszam == L(">>PRÓBA<<")) {
            frmTervixMsgDialog::TervixShowMessage(L("Nincs számlaszám!"));
            return false;
        }
    }
    // Taskak is filled before Ellenorzes, which receives the whole of sz.
    sz.Taskak = TervixSzamlaMentes::LezarandoTaskak(sz, naplo);
    const bool rendben = TervixSzamlaMentes::Ellenorzes(sz, naplo);
    // std::exchange empties naplo while handing its steps over, so the next check starts with an
    // empty list and the error handler does not log them twice.
    for (const QString& s : std::exchange(naplo, {}))
        lepes(s);
    if (!rendben || sz.Sorok.empty())
        return false;
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    if (ny.KonyveloiFeladasElellenorzes()) {
        const bool tovabb = TervixSzamlaMentes::KonyveloiFeladasElellenorzes(sz, naplo);
        for (const QString& s : std::exchange(naplo, {}))
            lepes(s);
        if (!tovabb)
            return false;
    }
    if (ny.Csalad325()) {
        lepes(L("Számlatételek előellenőrzése."));
        try {
            TervixSzamlaMentes::TetelElellenorzes(sz);
        } catch (const EAbort&) {
            // "Ft" was replaced by "HUF" after its message: the head takes it.
            TSzamfo->Edit();
            F(TSzamfo, "dev")->SetAsString(sz.Fej.Dev);
            TSzamfo->Post();
            // The save ends here; the user starts it again with the corrected currency in the
            // head.
            return false;
        }
    }
    if (!ProformaSzamla && !Proformabol) {
        lepes(L("Kintlevőség ellenőrzés."));
        // A Yes turns the invoice into a cash one due today. The question needs the kp_kintlevo
        // switch, an invoice to which the check applies and a debt over the limit, tested in this
        // order.
        if (SzData::Rekord().kp_kintlevo && TervixSzamlaMentes::KintlevosegEllenorzesKell(sz)
            && KintlevosegTullepes(sz)
            && frmTervixMsgDialog::TervixQuestion(
                L("Ezzel a számlával a partner kintlévősége meghaladná az engedélyezettet, ezért csak kp lehet!")
                + L("\r") + L("Így is lezárja a számlát?"))) {
            lepes(L("Számla fizmód korrekció."));
            TSzamfo->Edit();
            F(TSzamfo, "FIZMOD")->SetAsInteger(1);
            F(TSzamfo, "FIZETES")->SetAsDateTime(Date());
            TSzamfo->Post();
            // sz was copied from the head before the checks, so the change has to be made in both.
            sz.Fej.Fizmod = 1;
            sz.Fej.Fizetes = Date();
        }
    }
    if (sz.Fej.Dev.trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A devizanem üres vagy érvénytelen!"));
        return false;
    }
    if (!ProformaSzamla && !TervixSzamlaMentes::KeltEllenorzes(sz))
        return false;
    return true;
}

bool TUjSzamlaForm::PeldanyszamValasztas(TervixSzamlaMentes::TSzamla& sz, int& valasz,
                                         const std::function<void(const QString&)>& lepes)
{
    int peldany = -1;
    if (InvoiceOutputHooks.PeldanyszamKerdesProc) {
        const TSzamlaParameterRekord& p = SzData::Rekord();
        // The first match gives the preset, so an advance paid in cash takes KpSzamlaPld and not
        // ElolegPld.
        if (ProformaSzamla) {
            peldany = p.PSzamlaPld;
            lepes(L("Proforma: ") + QString::number(peldany));
        } else if (sz.Fej.Fizmod == 1) {
            peldany = p.KpSzamlaPld;
            lepes(L("Készpénzes: ") + QString::number(peldany));
        } else if (TipusCombo->currentIndex() == 1) {
            peldany = p.ElolegPld;
            lepes(L("Előleg: ") + QString::number(peldany));
        } else {
            peldany = p.SzamlaPld;
            lepes(L("Alap számla példány: ") + QString::number(peldany));
        }
        if (!ProformaSzamla && sz.Fej.ESzamla) {
            // The portal signs the one copy of an e-invoice.
            peldany = 1;
            lepes(L("E-számla: 1"));
        } else {
            lepes(L("Számla nyomtatás ablak."));
            lepes(L("Nyomtatás dialógus meghívása a példányszámmal: ") + QString::number(peldany));
            // valasz goes back to BitBtn1Click, which passes it on to the proforma's output;
            // anything but mrOk and mrYes stops the save.
            valasz = InvoiceOutputHooks.PeldanyszamKerdesProc(peldany, ProformaSzamla);
            lepes(L("Választott példányszám: ") + QString::number(peldany));
            if (valasz != mrOk && valasz != mrYes)
                return false;
        }
        // Set only where the copy-count hook is assigned; otherwise the value from SzamlaAdatok
        // stays.
        sz.Fej.NyomtatasPeldany = peldany;
    }
    return true;
}

void TUjSzamlaForm::BitBtn2Click()
{
    // Cancelling the head puts it into browse state, so FormCloseQuery lets the window close
    // without its question.
    if (TSzamfo->State() == dsEdit || TSzamfo->State() == dsInsert)
        TSzamfo->Cancel();
    TKSzamal->EmptyDataSet();
    SetModalResult(mrCancel);
}

void TUjSzamlaForm::BelyegzoValasztas()
{
    std::unique_ptr<TBelyegzoForm, TFormDeleter> b(CreateForm<TBelyegzoForm>(nullptr));
    // OK counts only with a stamp to take: a closed or empty list changes nothing.
    if (b->ShowModal() != mrOk || !b->Belyegzo->Active() || b->Belyegzo->IsEmpty())
        return;
    TDataSet* c = b->Belyegzo;
    NEV->setEditText(Szoveg(c, "kod") + L(" - ") + Szoveg(c, "nev"));
    Pld->setText(L("1"));
    Ar->setText(SzamSzoveg(TBcd::FromDouble(F(c, "ear")->AsFloat())));
    Tsz->clear();
    dbluc_vtsz->setText(Szoveg(c, "vtsz"));
    // A category missing from the combo gives -1, and the current choice stays.
    const int i = Kategcombo->findData(Egesz(c, "kateg"));
    if (i >= 0)
        Kategcombo->setCurrentIndex(i);
    // The preset quantity of 1 is selected, so typing replaces it.
    Pld->selectAll();
    Pld->setFocus();
}
