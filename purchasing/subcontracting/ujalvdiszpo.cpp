/*
 * Edits the address of a subcontract order's delivery in a dialog and builds the order's letter as
 * HTML. The dialog's address buttons write into the dataset behind Source, most of them through
 * Cim. For the letter, AlvMegrendeles_Adatok creates four queries in the shared GAdatok,
 * AlvMegrendeles_Megnyitas opens them and AlvMegrendeles_Felszabaditas frees them, in that order;
 * Rendelessel wraps the sequence for the functions that take an order key.
 * AlvMegrendeles_LevelOsszeallitas works on plain datasets and does not touch GAdatok.
 */
#include "purchasing/subcontracting/ujalvdiszpo.h"

#include "communication/letters/tervixlevel.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

using TervixRovid::F;
using TervixRovid::S;
// A text of the database as it goes into the letter.
QString E(TDataSet* d, const char* n) { return S(d, n).toHtmlEscaped(); }
bool B(TDataSet* d, const char* n) { return F(d, n)->AsBoolean(); }
double D(TDataSet* d, const char* n) { return F(d, n)->AsFloat(); }
// A long text: HTML as it is, plain text escaped.
QString Hosszu(TDataSet* d, const char* n)
{
    // HTML is recognised by its content, so the same field may hold either kind; escaping real
    // HTML would print its tags as text.
    const QString s = S(d, n);
    return TervixUtils::IsHTMLSzoveg(s) ? s : s.toHtmlEscaped();
}
// A remark made HTML: escaped, line breaks as <br>.
QString Html(TDataSet* d, const char* n) { return TervixUtils::MezoSzovegHTMLbe(F(d, n), true, QString()); }

struct TAdatok {
    std::unique_ptr<TTervixQuery> Fej, Szallitas, Tetelek, Parameterek;
};
// Holds one order at a time: preparing another one frees the queries of the previous, and pointers
// taken from them end there.
std::unique_ptr<TAdatok> GAdatok;

// 370: the registry block also gives the subcontractor's address, tax
// number and the registry lines.
bool LevelPartnerAdatokkal() { return TNyomdaProfil::Aktualis().KodIn({370}); }

// A date in the display format of the shared date editors.
QString DatumMegjelenitesSzoveg(TDateTime Datum)
{
    // Without the interface module, as in a run without its windows, a fixed format stands in for
    // the shared one.
    return FormatDateTime(GuiAdatmodul ? GuiAdatmodul->DatumRepositoryFormat : QStringLiteral("yyyy.mm.dd."), Datum);
}

}  // namespace

// ---------------------------------------------------------------- the dialog

TUjAlvDiszpoForm::TUjAlvDiszpoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Source = new TDataSource(this);
    Source->setObjectName(QStringLiteral("Source"));
    // A small table in memory that gives the boolean kiszallitas field two readable names, so that
    // a lookup editor can be used for it.
    Iranyok = new TClientDataSet(this);
    Iranyok->setObjectName(QStringLiteral("Iranyok"));
    Iranyok->FieldDefs().Add(QStringLiteral("kiszallitas"), ftBoolean, 0);
    Iranyok->FieldDefs().Add(QStringLiteral("nev"), ftString, 20);
    Iranyok->CreateDataSet();
    for (const auto& [k, n] : {std::pair{true, "Kiszállítás"}, std::pair{false, "Beszállítás"}}) {
        Iranyok->Append();
        Iranyok->FieldByName(QStringLiteral("kiszallitas"))->SetAsBoolean(k);
        Iranyok->FieldByName(QStringLiteral("nev"))->SetAsString(L(n));
        Iranyok->Post();
    }
    auto* dsIranyok = new TDataSource(this);
    dsIranyok->setObjectName(QStringLiteral("dsIranyok"));
    dsIranyok->SetDataSet(Iranyok);

    setupUi(this);
    // The lookup stores the key, true or false, and shows nev; both names have to match the fields
    // defined above.
    cbIrany->SetListSource(dsIranyok);
    cbIrany->SetKeyFieldNames(QStringLiteral("kiszallitas"));
    cbIrany->SetListFieldNames(QStringLiteral("nev"));
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    SetPosition(poScreenCenter);
}

TUjAlvDiszpoForm::~TUjAlvDiszpoForm() = default;

void TUjAlvDiszpoForm::Cim(const QString& Ceg, const QString& Isz, const QString& Varos, const QString& Utca,
                           bool Kiszallitas)
{
    // Source gets no dataset in the constructor, so until one is assigned and open the address
    // buttons have nothing to write to.
    TDataSet* d = Source->DataSet();
    if (!d || !d->Active())
        return;
    // Only a dataset at rest is switched to editing; one already in insert or edit stays in that
    // state, since a new Edit is not needed. The change is not posted here.
    if (d->State() == dsBrowse)
        d->Edit();
    d->FieldByName(QStringLiteral("Ceg"))->SetAsString(Ceg);
    d->FieldByName(QStringLiteral("Isz"))->SetAsString(Isz);
    d->FieldByName(QStringLiteral("Varos"))->SetAsString(Varos);
    d->FieldByName(QStringLiteral("Utca"))->SetAsString(Utca);
    d->FieldByName(QStringLiteral("kiszallitas"))->SetAsBoolean(Kiszallitas);
}

void TUjAlvDiszpoForm::PartnerCime(int PartnerKod)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select company, zip, city, street from partner where code = :k")));
    q->ParamByName(QStringLiteral("k"))->SetAsInteger(PartnerKod);
    q->Open();
    // An unknown partner leaves the address already entered as it is.
    if (q->IsEmpty())
        return;
    // A partner's address is entered as an outgoing delivery, kiszallitas true; the printing
    // house's own address in cxButton1Click is the incoming case.
    Cim(S(q.get(), "company"), S(q.get(), "zip"), S(q.get(), "city"), S(q.get(), "street"), true);
}

void TUjAlvDiszpoForm::SpeedButton1Click()
{
    // The chooser starts from the partner current in the partner window; if it is left without a
    // choice, the address does not change.
    int kod = Partner::PartnerForm()->PartnerKod;
    if (Partner::PartnerValasztoMegnyitas(kod, this))
        PartnerCime(kod);
}

namespace {

// The partner of the job bag open in the job-bag window (0 without one).
int TaskaPartner()
{
    TTaskaForm* t = Taska::TaskaForm();
    // Each step is checked because the job bag window may not exist, or may have no job bag
    // loaded; both give 0.
    if (!t || !t->Taska || !t->Taska->Active() || t->Taska->IsEmpty())
        return 0;
    return t->Taska->FieldByName(QStringLiteral("partner"))->AsInteger();
}

}  // namespace

void TUjAlvDiszpoForm::BitBtn1Click()
{
    TDataSet* d = Source->DataSet();
    if (!d || !d->Active())
        return;
    if (d->State() == dsBrowse)
        d->Edit();
    // Here the address window gets the dataset itself, which is why the dataset is put into
    // editing first instead of going through Cim.
    PartCimek::PartnerCimekMegnyitas(TaskaPartner(), d, QString());
}

void TUjAlvDiszpoForm::SpeedButton3Click()
{
    // 0 stands for no open job bag, and the button then does nothing.
    if (const int p = TaskaPartner())
        PartnerCime(p);
}

void TUjAlvDiszpoForm::cxButton1Click()
{
    const TervixCommonTools::TNyomda& n = TervixCommonTools::Nyomda;
    // The house's address is held as two lines, not split into parts: the first goes into the town
    // field, the second into the street field, and the postcode stays empty.
    Cim(n.nev, QString(), n.Cim1, n.Cim2, false);
}

// ---------------------------------------------------------------- the letter

namespace UjAlvDiszpo {

// Builds the letter's title. Order 1234 of job bag 5678, version 2, reads "1234. megrendelés
// (T:5678 title) subject (2. verzió)", with the fixed words translated by Ford. If the job bag is
// not found, its number and title stay empty inside the brackets.
QString AlvMegrendeles_Cim(TDataSet* Rendeles)
{
    QString taskaszam, taskacim;
    if (TTervixTaskaData* t = TervixCommonTools::GetTaskaData(F(Rendeles, "taska")->AsInteger())) {
        taskaszam = t->daTaskaszam();
        taskacim = t->daCim();
    }
    QString s = S(Rendeles, "rendkod") + L(". ") + Ford("megrendelés") + L(" (T:") + taskaszam + L(" ") + taskacim +
                L(") ") + S(Rendeles, "targy");
    // The first version, and a missing version number, go without the version note.
    const int v = F(Rendeles, "verzio")->AsInteger();
    if (v > 1)
        s += L(" (") + QString::number(v) + L(". ") + Ford("verzió") + L(")");
    return s;
}

// Creates the queries and sets their key but does not open them; that is left to
// AlvMegrendeles_Megnyitas. A call replaces whatever GAdatok held.
void AlvMegrendeles_Adatok(int Kod)
{
    GAdatok = std::make_unique<TAdatok>();
    const auto q = [Kod](const char* sql) {
        std::unique_ptr<TTervixQuery> r(CreateTervixQuery(nullptr, L(sql)));
        r->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        return r;
    };
    GAdatok->Fej = q("select * from alvmegr where kod = :kod");
    GAdatok->Szallitas = q("select * from alval where kod = :kod order by id");
    GAdatok->Tetelek = q("select * from alvar where kod = :kod order by id");
    GAdatok->Parameterek = q("select * from Alvparamtag where kod = :kod order by id");
}

bool AlvMegrendeles_Megnyitas()
{
    // False has two causes here: nothing was prepared, or the order has no head row. Empty detail
    // queries do not count as failure.
    if (!GAdatok)
        return false;
    GAdatok->Fej->Open();
    GAdatok->Szallitas->Open();
    GAdatok->Tetelek->Open();
    GAdatok->Parameterek->Open();
    return !GAdatok->Fej->IsEmpty();
}

void AlvMegrendeles_Felszabaditas() { GAdatok.reset(); }

// Writes the letter from top to bottom into l, so the order of the calls is the order on paper.
// Most rows depend on a switch field of the head, such as LMuvelet, or on the value being filled.
// The datasets must be open; the detail ones are read from their first row wherever they stand.
void AlvMegrendeles_LevelOsszeallitas(TTervixLevel& l, TDataSet* Fej, TDataSet* Szallitas, TDataSet* Tetelek,
                                      TDataSet* Parameterek, bool Arak, bool Reset)
{
    TDataSet* h = Fej;
    const QString adat = L("adat"), cimke = L("adat_cimke"), ar = L("ar"), arCimke = L("ar_cimke");
    // Two shorthands for a labelled row that differ only in style: sor for ordinary data, arSor
    // for the emphasised price style, which the deadlines also use.
    const auto sor = [&](const char* c, const QString& s) { l.AdatSorSpacerrel(L(c), s, cimke, adat); };
    const auto arSor = [&](const char* c, const QString& s) { l.AdatSorSpacerrel(L(c), s, arCimke, ar); };

    // The reset names the letter by its type and the order's key and is done before anything is
    // written.
    if (Reset)
        l.ResetLevel(L(LevelTipus), F(h, "kod")->AsInteger());
    l.FejlecLogoval(L("Alvállalkozói levél"), F(h, "ceg")->AsInteger());

    const int verzio = F(h, "verzio")->AsInteger();
    QString ikt = Ford("Iktatási szám") + L(": ") + E(h, "Rendkod");
    if (verzio > 1)
        ikt += L(" (") + QString::number(verzio) + L(". verzió)");
    ikt += L("<BR>") + E(h, "AlvCeg") + L("<BR>") + FormatDateTime(l.SzotarDatum(), F(h, "kelt")->AsDateTime());
    if (LevelPartnerAdatokkal()) {
        QString cim;
        // If the partner's data cannot be had, the address label is still printed, with nothing
        // after it.
        if (TTervixPartnerData* p = TervixCommonTools::GetPartnerData(F(h, "partner")->AsInteger()))
            cim = p->dacim();
        ikt += L("<BR>") + Ford("Cím") + L(": ") + cim.toHtmlEscaped() + L("<BR>Adószám: ") + E(h, "adoszam") +
               L("<BR>Kontaktszemély:<BR>Pénzügyi iktatószám: .......<BR>Üta azonosító: 2.1.2.26");
    }
    l.Iktatoszam(ikt);
    l.Megszolitas(Ford("Tisztelt") + L(" ") + E(h, "Alvugyintezo") + L("!"));
    l.NagySzoveg(Hosszu(h, "Fej"));

    l.BelsoTablaKezd(QString());
    l.CimSorSpacerrel(E(h, "Cim"), L("cim"));
    if (B(h, "LMuvelet"))
        sor("Művelet", E(h, "Muvelet"));
    // This row has no switch field; a value that is not null is enough to print it.
    if (!F(h, "modositas")->IsNull())
        sor("Módosítás, változás", Html(h, "modositas"));
    if (B(h, "Lterjedelem") && !S(h, "terjedelem").isEmpty())
        sor("Terjedelem", E(h, "terjedelem"));
    // The sum is tested, so one filled dimension suffices: 210 and 0 still print as "210x0 mm",
    // while two zeros leave the row out.
    if (D(h, "munkameretx") + D(h, "munkamerety") > 0)
        sor("Méret", E(h, "munkameretx") + L("x") + E(h, "munkamerety") + L(" mm"));
    // One row per part of the product. The optional pieces are added only when filled, so that no
    // stray "+" or empty line remains: "16 old 4+4 szín + ..." for a part with a surface finish,
    // "16 old 4+4 szín" without one.
    for (Parameterek->First(); !Parameterek->Eof(); Parameterek->Next()) {
        TDataSet* p = Parameterek;
        QString s = E(p, "tagoldal") + L(" old ") + E(p, "tagSzin1") + L("+") + E(p, "tagSzin2") + L(" szín");
        if (!S(p, "tagcSzin").isEmpty())
            s += L(" ") + E(p, "tagcSzin");
        if (!S(p, "tagfelulet").isEmpty())
            s += L(" + ") + E(p, "tagfelulet");
        s += L("<BR> ") + E(p, "tagpapirnev") + L(" ") + E(p, "tagPapirsuly") + L(" g/m2");
        if (!S(p, "tagmegj").isEmpty())
            s += L("<BR> ") + E(p, "tagmegj");
        l.AdatSorSpacerrel(S(p, "tipus"), s, cimke, adat);
    }
    if (!S(h, "kivitel").isEmpty())
        sor("Kötészet", E(h, "kivitel"));
    if (!F(h, "MEGJEGYZES")->IsNull())
        l.AdatSorSpacerrel(QString(), Html(h, "MEGJEGYZES"), cimke, adat);
    if (B(h, "LATADOTTA"))
        sor("Átadott anyag", E(h, "ATADOTTA"));
    if (B(h, "LATADOTTPLD"))
        sor("Átadott mennyiség", E(h, "ATADOTTPLD") + L(" ") + E(h, "ATADOTTEGYSEG"));
    sor("Rendelt mennyiség", E(h, "RENDELTPLD") + L(" ") + E(h, "RENDELTEGYSEG"));
    // The technical copies have no unit of their own and use that of the ordered quantity.
    if (F(h, "MuszakiPLD")->AsInteger() > 0)
        sor("Műszaki példány", E(h, "MuszakiPLD") + L(" ") + E(h, "RENDELTEGYSEG"));

    // Without Arak both the price and the list of other billable items are left out, heading
    // included, so the letter shows no amounts from either.
    if (Arak) {
        if (B(h, "lAR") && D(h, "AR") > 0)
            l.ArSorSpacerrel(L("Ár"), E(h, "AR") + L(" ") + E(h, "FT") + L(" + ÁFA"), arCimke, ar);
        if (!Tetelek->IsEmpty()) {
            l.LeirasSorSpacerrel(L("<B>") + Ford("Egyéb számlázható tételek").toHtmlEscaped() + L(":</B>"), adat);
            // The items need three columns while the letter's table has two, so they get a table
            // of their own inside a cell spanning both. It is closed after the loop, within the
            // same condition, to keep the tags paired.
            l.Egyedisor(L("<TR><TD COLSPAN=2><TABLE width=100%>"));
            for (Tetelek->First(); !Tetelek->Eof(); Tetelek->Next()) {
                TDataSet* t = Tetelek;
                l.Egyedisor(L("<TR><TD class=\"ar_cimke\">") + E(t, "Nev") + L("</TD><TD class=\"ar\">") +
                            E(t, "mennyiseg") + L(" ") + E(t, "me") + L("</TD><TD class=\"ar\">") + E(t, "Ar") +
                            L(" ") + Ford("Ft/db").toHtmlEscaped() + L("</TD></TR>"));
                l.Spacer(2);
            }
            l.Egyedisor(L("</TABLE></TD></TR>"));
        }
    }

    if (B(h, "LFIZMOD"))
        sor("Fizetési mód", E(h, "FizetesMod"));
    // Handover and deadline have no switch and are printed in every letter, even when empty.
    arSor("Anyag átadás", E(h, "ATADASIDOD") + L(" ") + E(h, "ATADASIDO"));
    arSor("Teljesítés határideje", E(h, "hataridoD") + L(" ") + E(h, "HATARIDO"));
    if (B(h, "LMAXTOBBLET"))
        sor("Max. többlet", E(h, "PLUSZPLD") + L(" ") + E(h, "PLUSZEGYSEG"));
    if (B(h, "LFELNEM"))
        sor("Fel nem használt anyag sorsa", E(h, "FELNEM"));
    if (B(h, "LSZALLMOD"))
        sor("Szállítás módja", E(h, "SZALL_MOD"));
    if (!S(h, "Csomagolas").isEmpty())
        sor("Csomagolás", E(h, "Csomagolas"));
    if (!S(h, "Raklap").isEmpty())
        sor("Raklap", E(h, "Raklap"));
    if (!S(h, "szamlzasiadat").isEmpty())
        sor("Számlázási adatok", E(h, "szamlzasiadat"));

    // The whole delivery block, heading and inner table included, depends on there being at least
    // one delivery row.
    if (!Szallitas->IsEmpty()) {
        l.CimSorSpacerrel(L("Szállítás"), L("cim"));
        l.Egyedisor(L("<TR><TD COLSPAN=2><TABLE width=100%>"));
        l.Egyedisor(L("<TR><TD class=\"adat_cimke\">") + Ford("Dátum").toHtmlEscaped() + L(":</TD>") +
                    L("<TD class=\"adat_cimke\">Mennyiség</TD>") + L("<TD class=\"adat_cimke\">") +
                    Ford("Cég").toHtmlEscaped() +
                    L("</TD><TD class=\"adat_cimke\">Cím</TD><TD class=\"adat_cimke\">Megjegyzés</TD></TR>"));
        l.Spacer(2);
        for (Szallitas->First(); !Szallitas->Eof(); Szallitas->Next()) {
            TDataSet* s = Szallitas;
            QString datum;
            // A delivery without a date keeps its row; only the time text then stands in the first
            // column.
            if (!F(s, "DATUM")->IsNull())
                datum = DatumMegjelenitesSzoveg(F(s, "DATUM")->AsDateTime());
            // The quantity comes from the delivery row, its unit from the head, because all
            // deliveries share the unit of the ordered quantity.
            l.Egyedisor(L("<TR><TD class=\"adat\">") + datum.toHtmlEscaped() + L(" ") + E(s, "ido") +
                        L("</TD><TD class=\"adat\">") + E(s, "Pld") + L(" ") + E(h, "RENDELTEGYSEG") +
                        L("</TD><TD class=\"adat\"><B>") + E(s, "Ceg") + L("</B></TD><TD class=\"adat\">") +
                        E(s, "Isz") + L(" ") + E(s, "Varos") + L(", ") + E(s, "Utca") + L("</TD><TD class=\"adat\">") +
                        E(s, "megjegyzes") + L("</TD></TR>"));
            l.Spacer(2);
        }
        l.Egyedisor(L("</TABLE></TD></TR>"));
    }

    // Closes the table begun by BelsoTablaKezd; the closing text below belongs outside it.
    l.BelsoTablaVege();
    l.NagySzoveg(Hosszu(h, "Vege"));
    l.Udvozlet(L("Üdvözlettel,"));
    const QString alairo = S(h, "ALAIro");
    // 0 means no user was found for the signer's name, and the signature then falls back to the
    // plain name.
    int userKod = 0;
    if (!alairo.isEmpty()) {
        // The signer by name in the user list of the interface module.
        if (GuiAdatmodul) {
            // The shared user list is opened if needed and left open. Locate moves its current
            // row, which others using the same list will see.
            TDataSet* u = GuiAdatmodul->Felhasznalok;
            if (!u->Active())
                u->Open();
            if (u->Locate(QStringLiteral("nev"), alairo))
                userKod = u->FieldByName(QStringLiteral("kod"))->AsInteger();
        } else {
            // Without the interface module the user is looked up directly; if several share the
            // name, the lowest key is taken, so the result does not vary.
            std::unique_ptr<TTervixQuery> u(CreateTervixQuery(
                nullptr, QStringLiteral("select kod from felhasznalo where nev = :nev order by kod limit 1")));
            u->ParamByName(QStringLiteral("nev"))->SetAsString(alairo);
            u->Open();
            if (!u->IsEmpty())
                userKod = u->Fields()[0]->AsInteger();
        }
    }
    // A known user's signature is set by key. For others only the name is filled in, so an order
    // signed by someone no longer listed still carries a name.
    if (userKod > 0)
        l.FelhasznaloAlairas(userKod);
    else
        l.AlairasAdat.AlairoNev = alairo.toHtmlEscaped();
    l.Alairas();
    l.LevelVege();
}

void AlvMegrendeles_LevelMegjelenites(TDataSet* Fej, TDataSet* Szallitas, TDataSet* Tetelek, TDataSet* Parameterek,
                                      bool Arak)
{
    TTervixLevel l;
    // Viewing passes false for Reset, so showing a letter does not reset it.
    AlvMegrendeles_LevelOsszeallitas(l, Fej, Szallitas, Tetelek, Parameterek, Arak, false);
    HtmlEditor::HTMLMegtekintes(l.Text(), QString());
}

namespace {

// Opens the order's queries, runs Work on them when the head exists and
// frees them in every case; false without a head row.
template <class W>
bool Rendelessel(int Kod, W&& Work)
{
    // Declared before the queries are created, so its destructor frees them on the early return,
    // after Work and when an exception passes through.
    struct TFelszabadito {
        ~TFelszabadito() { AlvMegrendeles_Felszabaditas(); }
    } felszabadito;
    AlvMegrendeles_Adatok(Kod);
    if (!AlvMegrendeles_Megnyitas())
        return false;
    // The pointers belong to GAdatok and are valid only while Work runs; Work must not keep them.
    Work(GAdatok->Fej.get(), GAdatok->Szallitas.get(), GAdatok->Tetelek.get(), GAdatok->Parameterek.get());
    return true;
}

}  // namespace

void AlvMegrendeles_Level(int Kod, bool Arak)
{
    if (!Rendelessel(Kod, [Arak](TDataSet* f, TDataSet* s, TDataSet* t, TDataSet* p) {
            AlvMegrendeles_LevelMegjelenites(f, s, t, p, Arak);
        }))
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A megrendelés nem található!"));
}

QString AlvMegrendeles_LevelSzoveg(int Kod, bool Reset)
{
    QString html;
    // The result is not checked: for an unknown order Work does not run and the text returned is
    // empty. The letter is built with prices in every case.
    Rendelessel(Kod, [&](TDataSet* f, TDataSet* s, TDataSet* t, TDataSet* p) {
        TTervixLevel l;
        AlvMegrendeles_LevelOsszeallitas(l, f, s, t, p, true, Reset);
        html = l.Text();
    });
    return html;
}

}  // namespace UjAlvDiszpo
