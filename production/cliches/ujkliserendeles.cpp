/*
 * Cliché orders are written, copied, stored and reopened as letters here. CreateLevel or
 * Levelmasolas fills two in-memory data sets before the window is shown: Level with the single
 * letter record, Parameterek with its label and value rows. The controls edit these; OkClick then
 * saves the order, has LevelEpites compose the letter under the new order's code, raises the set's
 * state and opens the e-mail composer. SablonValasztas must run before anything is translated,
 * because it loads both dictionaries, and FSetKod ties the files, the reload and the saved order
 * to one set.
 */
#include "production/cliches/ujkliserendeles.h"

#include "communication/attachments/fajlok.h"
#include "communication/letters/tervixlevel.h"
#include "communication/letters/vissza.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "production/cliches/ujkliseset.h"
#include "quotes/letters/level2html.h"
#include "ui/framedbhtmleditor.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;

// The request ticks of the letter: record field, column, tick, text in the letter.
struct TKeres {
    const char *Mezo, *Oszlop, *Tick, *Szoveg;
};
// The table drives the field definitions, the tick bindings, copying, saving and the lines of the
// letter, so a new request needs a row here together with its tick on the form and its column. The
// names are used as they stand: klrend_softpoof and klrend_poof differ from the record fields
// softproof and proof.
constexpr TKeres CKeresek[] = {
    {"arajanlat", "klrend_arajanlat", "cbArajanlat", "Előzetes árajánlatot kérek"},
    {"softproof", "klrend_softpoof", "cbSoftproof", "Softproofot kérek"},
    {"grafikaiterv", "klrend_grafikaiterv", "cbGrafikaiterv", "Grafikai tervet kérek"},
    {"vonalkod", "klrend_vonalkod", "cbVonalkod", "Vonalkód ellenőrzést kérek"},
    {"proof", "klrend_poof", "cbProof", "Proofot kérek"},
};
// Letter record fields and the columns they are stored in (besides the ticks).
constexpr std::pair<const char*, const char*> CMezok[] = {
    {"fej", "klrend_fej"},       {"vege", "klrend_vege"},       {"memo", "klrend_memo"},
    {"partner", "klrend_partner"}, {"hatarido", "klrend_hatarido"}, {"targy", "klrend_targy"},
    {"email", "klrend_email"},   {"sablonkod", "klrend_sablonkod"}, {"cim", "klrend_cim"},
    {"nev", "klrend_nev"},       {"megszolitas", "klrend_megszolitas"}, {"udv", "klrend_udv"},
};

QString Szam(double v) { return FloatToStr(v); }

// The stored parameter values are the letter's HTML text.
QString HtmlbolSzoveg(QString s)
{
    // The ampersand is restored last. A stored "&amp;lt;" thus becomes the text "&lt;"; with the
    // ampersand first it would go on to become "<".
    return s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace

namespace UjKliseRendeles {

QString Nagybetus(const QString& s)
{
    // Only the first letter stays capital: "ÁRAJÁNLAT KÉRÉS" gives "Árajánlat kérés".
    return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1).toLower();
}

namespace {

bool Futtatas(TUjKliseRendelesForm* f)
{
    return f->ShowModal() == mrOk;
}

}  // namespace

bool Kliserendeles_Uj_Level(int SetKod, QWidget*)
{
    std::unique_ptr<TUjKliseRendelesForm, TFormDeleter> f(CreateForm<TUjKliseRendelesForm>(nullptr));
    // The record is filled before the window appears; if that fails or the user backs out of a
    // choice, the window is not shown and the result is false.
    return f->CreateLevel(SetKod) && Futtatas(f.get());
}

bool Kliserendeles_Masolas(int LevelKod, QWidget*)
{
    std::unique_ptr<TUjKliseRendelesForm, TFormDeleter> f(CreateForm<TUjKliseRendelesForm>(nullptr));
    // As with a new letter, a failed copy ends here without showing the window.
    return f->Levelmasolas(LevelKod) && Futtatas(f.get());
}

bool RendelesTorles(TDataSet* Rendelesek)
{
    // An order already marked deleted is refused too, so its deleting user and time are not
    // overwritten.
    if (!Rendelesek->Active() || Rendelesek->IsEmpty() || !F(Rendelesek, "klrend_x_aktiv")->AsBoolean())
        return false;
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban töröltre állítja a rendelést?")))
        return false;
    // The change goes through the caller's data set, so its current row shows the new state
    // without being reread.
    Rendelesek->Edit();
    F(Rendelesek, "klrend_x_aktiv")->SetAsBoolean(false);
    F(Rendelesek, "klrend_x_del_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(Rendelesek, "klrend_x_del_date")->SetAsDateTime(TervixQuery::GetServerTime());
    Rendelesek->Post();
    return true;
}

void LevelMegnezes(TDataSet* Rendelesek, bool Elkuld)
{
    if (!Rendelesek->Active() || Rendelesek->IsEmpty())
        return;
    TervixNaplo::Naploz(L("klise rendelés kezdete."));
    const int kod = F(Rendelesek, "klrend_kod")->AsInteger();
    TTervixLevel l;
    // The stored letter is loaded for both uses, so a missing one stops viewing as well as
    // sending.
    if (!l.LevelBetoltes(L(LevelTipus), kod)) {
        frmTervixMsgDialog::TervixErrorMessage(L("A levél nem található!"));
        return;
    }
    if (!Elkuld) {
        TervixLevel::HTMLLevelMegjelenites(L(LevelTipus), kod);
        return;
    }
    // The body is the stored letter, while subject, address and attachments come from the order's
    // row. The order's code goes along with the KSET type, as it does when OkClick opens the
    // composer.
    TervixEmail::EmailSzerkesztoMegnyitasa(
        l.Text(), L(KSET), kod, -1, true,
        F(Rendelesek, "klrend_targy")->AsString() + L(" ") + F(Rendelesek, "klrend_cim")->AsString(),
        TervixUtils::EmailCimFormazas(QString(), F(Rendelesek, "klrend_email")->AsString(), L("TO:")),
        F(Rendelesek, "klrend_mellekletek")->AsString());
    TervixNaplo::Naploz(L("Klise rendelés vége."));
}

void KimenoEmailek(int LevelKod) { KimenoEmailek::KimenoEmailekMutatasa(L(KSET), LevelKod); }

}  // namespace UjKliseRendeles

// ---------------------------------------------------------------------------

TUjKliseRendelesForm::TUjKliseRendelesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FTervixLevel(std::make_unique<TTervixLevel>())
{
    SetPosition(poScreenCenter);
    Level = new TClientDataSet(this);
    for (const char* n : {"fej", "vege", "memo", "mellekletek"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftWideMemo);
    for (const char* n : {"partner", "nev", "stanckod", "userkod", "sablonkod"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    for (const char* n : {"megszolitas", "udv"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftWideString, 200);
    for (const char* n : {"targy", "email", "cim"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftWideString, 250);
    Level->FieldDefs().Add(L("hatarido"), ftDateTime);
    // One Boolean field for each request of the table, under the name the ticks are bound to.
    for (const TKeres& k : CKeresek)
        Level->FieldDefs().Add(QString::fromLatin1(k.Mezo), ftBoolean);
    Level->CreateDataSet();
    Parameterek = new TClientDataSet(this);
    Parameterek->FieldDefs().Add(L("cimke"), ftWideString, 100);
    Parameterek->FieldDefs().Add(L("adat"), ftWideString, 200);
    Parameterek->CreateDataSet();
    // Not opened yet; SablonValasztas opens it, and until then the code that reads a template
    // checks Active first.
    Sablonok = CreateTervixQuery(this, L("select * from levelsablon where tipus = 8 order by id"));
    Nev = CreateTervixQuery(this, L("select kod, nev, beosztas, email from nev where partner = :partner order by nev"));
    // One row with all that ParameterFeltoltes prints. The left joins keep a set that has no
    // machine type or colour profile, and the subqueries count and name its active clichés in
    // order of their codes, fjnevek taking just those with klis_fotojeles.
    SetAdat = CreateTervixQuery(
        this, L("select kliseset.*, parflxgep.pfg_nev as gepnev, iccprofil.icc_nev as iccnev,\n"
                " (select count(*) from klise where klis_klisesetkod = kset_kod and klis_x_aktiv)::integer as db,\n"
                " (select string_agg(v.nev, ', ' order by v.klis_kod) from v_klise v"
                " where v.klis_klisesetkod = kset_kod and v.klis_x_aktiv) as klisenevek,\n"
                " (select string_agg(v.nev, ', ' order by v.klis_kod) from v_klise v"
                " where v.klis_klisesetkod = kset_kod and v.klis_x_aktiv and v.klis_fotojeles) as fjnevek\n"
                "from kliseset\n"
                "left join parflxgep on pfg_kod = kset_geptipus\n"
                "left join iccprofil on icc_kod = kset_icckod\n"
                "where kset_kod = :kod"));
    // This dictionary serves the parameter rows; FTervixLevel holds a second one for the subjects
    // and the request lines.
    szotaral = new TTervixLevelSzotar(this);
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    // Bound after the check boxes: a binding made on an open data set
    // would show the field from its base class's constructor.
    dsLevel = forras("dsLevel", nullptr);
    dsParameterek = forras("dsParameterek", Parameterek);
    dsNev = forras("dsNev", Nev);

    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    cbNev->SetListSource(dsNev);
    cbNev->SetKeyFieldNames(L("kod"));
    cbNev->SetListFieldNames(L("nev;beosztas"));
    cbNev->SetColumnCaption(0, L("Név"));
    cbNev->SetColumnCaption(1, L("Beosztás"));
    auto* memo = new TDBHtmlEditorFrame(pnlMemo);
    memo->setObjectName(L("DBHtmlEditorFrame1"));
    memo->SetDataBinding(dsLevel, L("memo"));
    pnlMemo->layout()->addWidget(memo);
    // Each tick is found by its object name, so this has to follow setupUi, and renaming a check
    // box on the form means changing CKeresek as well.
    for (const TKeres& k : CKeresek)
        new TCheckKotes(findChild<QCheckBox*>(QString::fromLatin1(k.Tick)), dsLevel, QString::fromLatin1(k.Mezo));
    dsLevel->SetDataSet(Level);
    const TGridColumns tvParameterekOszlopok = {{"cimke", "Megnevezés"},
         {"adat", "Érték"}};
    tvParameterek = CreateGridView(cxGridParameterek, L("tvParameterek"), dsParameterek, tvParameterekOszlopok);
    tvParameterek->SetColumnsCustomized(true);
    // Values can be corrected in the grid, but rows are removed with the delete button, which asks
    // first.
    tvParameterek->OptionsData.Inserting = false;
    tvParameterek->OptionsData.Deleting = false;

    // This also fires when code sets the field, not just when the user picks a contact.
    // CreateLevel relies on it, and Levelmasolas has to undo its effect.
    F(Level, "nev")->OnChange = [this](TField*) { NevValtozas(); };
    // OkClick gives 0 when the question is declined, and the window then stays open with the
    // letter unchanged.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (OkClick() > 0)
            SetModalResult(mrOk);
    });
    // The list is read again after the file window closes, since files may have been added or
    // removed there. Its items are rebuilt, so files have to be ticked afterwards.
    connect(btnFajlok, &QPushButton::clicked, this, [this] {
        Fajlok::FajlokMegjelenitese(L(UjKliseRendeles::KSET), FSetKod, QString::number(FSetKod), false);
        FajlListaFeltoltes();
    });
    connect(btnKezdoVege, &QPushButton::clicked, this, [this] {
        // The template's opening and closing texts are passed along; without a template both are
        // empty.
        const QString fej = Sablonok->Active() && !Sablonok->IsEmpty() ? F(Sablonok, "levstart")->AsString() : QString();
        const QString vege = Sablonok->Active() && !Sablonok->IsEmpty() ? F(Sablonok, "levend")->AsString() : QString();
        try {
            // A bound control may already have put the record into editing, so Edit is called just
            // from the browse state.
            if (Level->State() == dsBrowse)
                Level->Edit();
            if (!Level2HTML::Level2HTMLMegnyitas(Level, fej, vege))
                Level->Cancel();
        } catch (const std::exception& e) {
            // the letter record stays as it was
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
            if (Level->State() != dsBrowse)
                Level->Cancel();
        }
    });
    // Rebuilds the rows from the set's current data. Corrections typed into the grid and deleted
    // rows are lost, because the refill starts by emptying the data set.
    connect(btnUjratoltes, &QPushButton::clicked, this, [this] {
        if (SetNyitas(FSetKod))
            ParameterFeltoltes();
    });
    connect(btnTorles, &QPushButton::clicked, this, [this] {
        if (!Parameterek->IsEmpty() && frmTervixMsgDialog::TervixConfirmDelete(L("Valóban törli a kijelölt sort?")))
            Parameterek->Delete();
    });
}

TUjKliseRendelesForm::~TUjKliseRendelesForm()
{
    // The sources are detached while the data sets still exist; both are children of the form and
    // are destroyed later.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

void TUjKliseRendelesForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    // The list waits until the show because FSetKod is set by CreateLevel or Levelmasolas, after
    // construction.
    FajlListaFeltoltes();
}

bool TUjKliseRendelesForm::SetNyitas(int SetKod)
{
    // Closing first makes the query run again even for the same set, which the reload button and
    // OkClick depend on. False means that there is no such set.
    SetAdat->Close();
    SetAdat->ParamByName(L("kod"))->SetAsInteger(SetKod);
    SetAdat->Open();
    return !SetAdat->IsEmpty();
}

bool TUjKliseRendelesForm::SablonValasztas(int SablonKod, bool Kerdezve)
{
    TervixNaplo::Naploz(L("Levélsablon nyitása."));
    Sablonok->Close();
    Sablonok->Open();
    // The template with the given code wins, then the one marked default_, then the first. With
    // SablonKod 0 the first search is skipped and the default is tried at once.
    if (!(SablonKod > 0 && Sablonok->Locate(L("id"), SablonKod)) && !Sablonok->Locate(L("default_"), true))
        Sablonok->First();
    if (Kerdezve) {
        TervixNaplo::Naploz(L("Sablon választás."));
        // The user is asked just when there are at least two templates and a chooser is installed;
        // otherwise the row found above stays. Refusing the choice closes the templates and gives
        // false, which stops CreateLevel.
        if (Sablonok->RecordCount() >= 2 && Vissza::LevelSablonValasztasProc &&
            !Vissza::LevelSablonValasztasProc(Sablonok)) {
            TervixNaplo::Naploz(L("Sablon zárása és kilépés."));
            Sablonok->Close();
            return false;
        }
    }
    // With no templates at all the work goes on: the dictionary code becomes -1 and the letter's
    // dictionary text is empty.
    const bool van = !Sablonok->IsEmpty();
    szotaral->SetSzotarkod(van ? F(Sablonok, "szotarkod")->AsInteger() : -1);
    szotaral->Close();
    szotaral->ParamByName(L("kod"))->SetAsInteger(szotaral->Szotarkod());
    szotaral->Open();
    // The second dictionary comes from the template's own text and is used by TargyLista and
    // LevelEpites.
    FTervixLevel->SzotarFeltoltes(van ? F(Sablonok, "szotar")->AsString() : QString());
    return true;
}

void TUjKliseRendelesForm::TargyLista(const QStringList& Szavak)
{
    QStringList t;
    // The words are translated by the chosen template's dictionary, so the template has to be
    // selected before.
    for (const QString& s : Szavak)
        t << UjKliseRendeles::Nagybetus(FTervixLevel->Szotar(s));
    cbTargy->SetItems(t);
}

bool TUjKliseRendelesForm::CreateLevel(int SetKod)
{
    // The set, the contact and the template are settled before Level is touched, so leaving at one
    // of these steps creates no record.
    if (!SetNyitas(SetKod)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ismeretlen szerszám!"));
        return false;
    }
    FSetKod = SetKod;
    int partner = 0, nev = 0;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, true))
        return false;
    if (!SablonValasztas(0, true))
        return false;
    // Reads a text of the chosen template, or gives an empty one when there is no template.
    const auto sablon = [this](const char* n) {
        return Sablonok->IsEmpty() ? QString() : Sablonok->FieldByName(QString::fromLatin1(n))->AsString();
    };
    // The partner's contacts must be open before the field nev is set below, because NevValtozas
    // looks the contact up among them.
    Nev->Close();
    Nev->ParamByName(L("partner"))->SetAsInteger(partner);
    Nev->Open();
    Level->Append();
    // The ticks get a definite false, so that they do not start out as null.
    for (const TKeres& k : CKeresek)
        Level->FieldByName(QString::fromLatin1(k.Mezo))->SetAsBoolean(false);
    F(Level, "partner")->SetAsInteger(partner);
    F(Level, "stanckod")->SetAsInteger(SetKod);
    F(Level, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(Level, "sablonkod")->SetAsInteger(Sablonok->IsEmpty() ? 0 : F(Sablonok, "id")->AsInteger());
    F(Level, "udv")->SetAsString(sablon("udv"));
    F(Level, "fej")->SetAsString(sablon("levstart"));
    F(Level, "vege")->SetAsString(sablon("levend"));
    QString memo;
    // The set's own note comes first in the memo and the template's text follows it.
    TervixUtils::SzovegHTMLbe(F(SetAdat, "kset_memo")->AsString(), true, QString(), memo);
    F(Level, "memo")->SetAsString(memo + sablon("levmemo"));
    // The assignment runs NevValtozas, which needs the record in insert state and the contacts
    // open; both are so by now.
    F(Level, "nev")->SetAsInteger(nev);   // salutation and e-mail address from the contact
    F(Level, "targy")->SetAsString(UjKliseRendeles::Nagybetus(FTervixLevel->Szotar(L("Megrendelés"))));
    // Set 412 named "Kupak" gives the title "412. Kupak".
    F(Level, "cim")->SetAsString(QString::number(SetKod) + L(". ") + F(SetAdat, "kset_nev")->AsString());
    // The deadline offered is a week from now and can be changed in the window.
    F(Level, "hatarido")->SetAsDateTime(Now() + 7);
    Level->Post();
    TargyLista({L("Megrendelés"), L("Ajánlat kérés"), L("Módosítás")});
    ParameterFeltoltes();
    return true;
}

bool TUjKliseRendelesForm::Levelmasolas(int LevelKod)
{
    std::unique_ptr<TTervixQuery> r(CreateTervixQuery(nullptr, L("select * from kliserendeles where klrend_kod=:kod")));
    r->ParamByName(L("kod"))->SetAsInteger(LevelKod);
    r->Open();
    if (r->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A megrendelés nem található!"));
        return false;
    }
    // Without asking there is no path that gives false, so the result is not tested. If the stored
    // template is gone, the default or the first one takes its place.
    SablonValasztas(F(r.get(), "klrend_sablonkod")->AsInteger(), false);
    const int set = F(r.get(), "klrend_klisesetkod")->AsInteger();
    if (!SetNyitas(set)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ismeretlen klisé!"));
        return false;
    }
    FSetKod = set;
    Nev->Close();
    // The contacts are those of the order's partner, so the name box can show the stored contact.
    Nev->ParamByName(L("partner"))->SetAsInteger(F(r.get(), "klrend_partner")->AsInteger());
    Nev->Open();
    Level->Append();
    F(Level, "stanckod")->SetAsInteger(set);
    // The contact is held back until the other fields are in, since setting it has a side effect
    // on two of them.
    for (const auto& [mezo, oszlop] : CMezok)
        if (QLatin1String(mezo) != QLatin1String("nev"))
            Level->FieldByName(QString::fromLatin1(mezo))->SetValue(r->FieldByName(QString::fromLatin1(oszlop))->Value());
    for (const TKeres& k : CKeresek)
        Level->FieldByName(QString::fromLatin1(k.Mezo))->SetAsBoolean(r->FieldByName(QString::fromLatin1(k.Oszlop))->AsBoolean());
    // The contact as stored: its salutation and address are not set anew.
    Level->FieldByName(L("nev"))->SetAsInteger(F(r.get(), "klrend_nev")->AsInteger());
    // Setting the contact just above ran NevValtozas, which fills the salutation and address from
    // the contact's present data. Writing the stored values again afterwards keeps those of the
    // copied order.
    F(Level, "megszolitas")->SetAsString(F(r.get(), "klrend_megszolitas")->AsString());
    F(Level, "email")->SetAsString(F(r.get(), "klrend_email")->AsString());
    // The copy belongs to the user making it, not to the one who wrote the first letter.
    F(Level, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    Level->Post();
    // The rows come from the stored letter, not from the set, so manual corrections of that order
    // are carried over. The reload button replaces them with the set's present values.
    std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(
        nullptr, L("select * from tervixlevel where levelkod=:kod and leveltipus='kliserendeles' and sortipus='adatsor'"
                   " order by kod")));
    sorok->ParamByName(L("kod"))->SetAsInteger(LevelKod);
    sorok->Open();
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        Parameterek->Append();
        F(Parameterek, "cimke")->SetAsString(F(sorok.get(), "cimke")->AsString());
        // LevelEpites escapes the value again. Without this step "A & B", stored as "A &amp; B",
        // would be printed with a visible "&amp;" in the copy.
        F(Parameterek, "adat")->SetAsString(HtmlbolSzoveg(F(sorok.get(), "adat")->AsString()));
        Parameterek->Post();
    }
    TargyLista({L("Megrendelés"), L("Árajánlat kérés"), L("Módosítás")});
    return true;
}

void TUjKliseRendelesForm::NevValtozas()
{
    // Writing the fields below needs a record in edit or insert state.
    if (Level->State() != dsEdit && Level->State() != dsInsert)
        return;
    const int nev = F(Level, "nev")->AsInteger();
    // Locate also moves to the contact, so the name and address read below are that person's. For
    // a contact not in the list the old salutation and address stay.
    if (!Nev->Active() || !Nev->Locate(L("kod"), nev))
        return;
    const QString minta = Sablonok->Active() && !Sablonok->IsEmpty() ? F(Sablonok, "megszolitas")->AsString() : QString();
    F(Level, "megszolitas")->SetAsString(TervixLevel::NevBehelyettesites(minta, F(Nev, "nev")->AsString()));
    F(Level, "email")->SetAsString(F(Nev, "email")->AsString());
}

void TUjKliseRendelesForm::ParameterFeltoltes()
{
    // The rows are built anew each time; without this a reload would append a second set of them.
    Parameterek->EmptyDataSet();
    TDataSet* s = SetAdat;
    // Adds one row, with label and value both passed through the dictionary loaded by
    // SablonValasztas.
    const auto sor = [this](const QString& cimke, const QString& adat) {
        Parameterek->Append();
        F(Parameterek, "cimke")->SetAsString(szotaral->Szo(cimke, false));
        F(Parameterek, "adat")->SetAsString(szotaral->Szo(adat, true));
        Parameterek->Post();
    };
    const auto d = [s](const char* n) { return s->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    const auto t = [s](const char* n) { return s->FieldByName(QString::fromLatin1(n))->AsString(); };
    const auto i = [s](const char* n) { return s->FieldByName(QString::fromLatin1(n))->AsInteger(); };
    // Rows whose data is optional are left out when the code is zero or the text is empty; the
    // basic sizes and counts are printed in any case.
    if (i("kset_geptipus") > 0)
        sor(L("Gép típus"), t("gepnev"));
    if (i("kset_icckod") > 0)
        sor(L("Színprofil"), t("iccnev"));
    sor(L("Termék méret keresztbe"), Szam(d("kset_x")) + L(" mm"));
    sor(L("Termék méret futási irányba"), Szam(d("kset_y")) + L(" mm"));
    sor(L("Klisé méret"), Szam(d("kset_klisex")) + L("x") + Szam(d("kset_klisey")) + L(" mm"));
    if (i("kset_fog") > 0)
        sor(L("Fogszám (Z)"), QString::number(i("kset_fog")));
    sor(L("Pályaszám"), QString::number(i("kset_palya")));
    sor(L("Pályaköz"), Szam(d("kset_palyakoz")) + L(" mm"));
    sor(L("Prod. Y"), QString::number(i("kset_prod")));
    // The check avoids a division by zero and a gap without a plate size. With kset_klisey 320,
    // kset_prod 3 and kset_y 104, the raw gap 2.6666... is rounded up in thousandths to 2.667 and
    // printed with two decimals as 2.67 mm.
    if (i("kset_prod") > 0 && d("kset_klisey") > 0) {
        // The letter's gap runs against the product length.
        const double gap = std::ceil((d("kset_klisey") / i("kset_prod") - d("kset_y")) * 1000) / 1000;
        sor(L("Gap"), FormatFloat(L(",0.00"), gap) + L(" mm"));
    }
    // Repeats along times lanes across: kset_prod 3 and kset_palya 4 give 12 images.
    sor(L("Képszám"), QString::number(i("kset_prod") * i("kset_palya")));
    if (!t("kset_racs").isEmpty())
        sor(L("Rács"), t("kset_racs"));
    if (i("db") > 0)
        sor(L("Klisék száma"), QString::number(i("db")));
    if (!t("klisenevek").isEmpty())
        sor(L("Megnevezés"), t("klisenevek"));
    if (!t("fjnevek").isEmpty())
        sor(L("Fotójel"), t("fjnevek"));
    if (!t("kset_templatenev").isEmpty())
        sor(L("Template"), t("kset_templatenev"));
    // The appends left the cursor on the last row; the grid should start at the top.
    Parameterek->First();
}

void TUjKliseRendelesForm::FajlListaFeltoltes()
{
    lbFajlok->Clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select id, file from fajlok where tipus = :tipus and kod = :kod order by id")));
    q->ParamByName(L("tipus"))->SetAsString(L(UjKliseRendeles::KSET));
    q->ParamByName(L("kod"))->SetAsInteger(FSetKod);
    q->Open();
    // The item shows the file's name and carries its id; OkClick collects the names.
    for (q->First(); !q->Eof(); q->Next())
        lbFajlok->AddItem(F(q.get(), "file")->AsString(), F(q.get(), "id")->AsInteger());
}

void TUjKliseRendelesForm::LevelEpites(int Kod)
{
    TTervixLevel& l = *FTervixLevel;
    // e is for plain text fields, which must be escaped before they enter the HTML; h is for the
    // opening, memo and closing texts, which already hold markup and would show their tags if
    // escaped.
    const auto e = [this](const char* n) { return Level->FieldByName(QString::fromLatin1(n))->AsString().toHtmlEscaped(); };
    const auto h = [this](const char* n) { return Level->FieldByName(QString::fromLatin1(n))->AsString(); };
    // The letter is filed under the order's code, the same type and code by which LevelMegnezes
    // loads it. The order therefore has to be saved before this runs.
    l.ResetLevel(L(UjKliseRendeles::LevelTipus), Kod);
    l.FejlecLogoval(L("Klisé rendelés"), TervixCommonTools::AktCegKod);
    l.Megszolitas(e("megszolitas"));
    l.NagySzoveg(h("fej"));
    l.BelsoTablaKezd(QString());
    l.CimSorSpacerrel(e("cim"), L("cim"));
    // The rows go in as they stand after the user's edits and deletions, not as the set would give
    // them.
    for (Parameterek->First(); !Parameterek->Eof(); Parameterek->Next())
        l.AdatSorSpacerrel(F(Parameterek, "cimke")->AsString(), F(Parameterek, "adat")->AsString().toHtmlEscaped(),
                           L("adat_cimke"), L("adat"));
    l.BelsoNagySzoveg(h("memo"), L("text"), 2);
    l.UresSor(2);
    l.UresSor(2);
    // Just the ticked requests get a line, translated first and escaped afterwards.
    for (const TKeres& k : CKeresek)
        if (Level->FieldByName(QString::fromLatin1(k.Mezo))->AsBoolean())
            l.CimSorSpacerrel(l.Szotar(L(k.Szoveg)).toHtmlEscaped(), L("cim"));
    // The minutes are fixed text: a deadline of 14:37 is printed as 14:00.
    l.ArSorSpacerrel(L("Szállítási határidő"),
                     FormatDateTime(l.SzotarDatum() + L(" hh:00"), F(Level, "hatarido")->AsDateTime()), L("ar_cimke"),
                     L("ar"));
    l.BelsoTablaVege();
    l.NagySzoveg(h("vege"));
    l.Udvozlet(e("udv"));
    l.FelhasznaloAlairas(TervixCommonTools::AktUserKod);
    // Town and date must be set before Alairas, which follows at once and prints the signature.
    l.AlairasAdat.Kelt =
        TervixCommonTools::Nyomda.Varos.toHtmlEscaped() + L(", ") + FormatDateTime(l.SzotarDatum(), Date());
    l.Alairas();
    l.LevelVege();
}

int TUjKliseRendelesForm::OkClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban iktatja a levelet?")))
        return 0;
    // Pending edits are posted so that the values copied below are the ones on the screen.
    if (Level->State() != dsBrowse)
        Level->Post();
    QString mellekletek;
    // Names are joined by carriage returns, and trimmed drops the one in front of the first:
    // "a.pdf" and "b.pdf" give "a.pdf\rb.pdf". With nothing ticked the text stays empty.
    for (int i = 0; i < lbFajlok->Count(); ++i)
        if (lbFajlok->Checked(i))
            mellekletek = (mellekletek + L("\r") + lbFajlok->ItemText(i)).trimmed();
    int kod = 0;
    {
        // The letter, its stored rows and the set's new state together.
        TPgTransaction tr(GlobalPgConnection);
        // The condition "where false" fetches no rows and serves just to give the data set its
        // columns for the insert; the key comes from the named sequence.
        std::unique_ptr<TTervixQuery> r(CreateTervixQuery(nullptr, L("select * from kliserendeles where false"), true,
                                                          L("klrend_kod"), L("kliserendeles_klrend_kod_seq")));
        r->Open();
        r->Append();
        F(r.get(), "klrend_klisesetkod")->SetAsInteger(FSetKod);
        for (const auto& [mezo, oszlop] : CMezok)
            r->FieldByName(QString::fromLatin1(oszlop))->SetValue(Level->FieldByName(QString::fromLatin1(mezo))->Value());
        for (const TKeres& k : CKeresek)
            r->FieldByName(QString::fromLatin1(k.Oszlop))->SetAsBoolean(Level->FieldByName(QString::fromLatin1(k.Mezo))->AsBoolean());
        F(r.get(), "klrend_x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
        F(r.get(), "klrend_mellekletek")->SetAsString(mellekletek);
        r->Post();
        // The code is read after Post, when the saved row has its key; the letter and the composer
        // both need it.
        kod = F(r.get(), "klrend_kod")->AsInteger();
        LevelEpites(kod);
        // The set is read again, as its state may have changed while the window was open. The
        // state is only raised: 5 becomes 10 and is logged, while 10 or 20 stays without a log
        // entry.
        if (SetNyitas(FSetKod) && F(SetAdat, "kset_allapot")->AsInteger() < 10) {
            TervixQuery::ExecSQLParams(L("update kliseset set kset_allapot = 10 where kset_kod = :kod"), {L("kod")},
                                       {FSetKod});
            UjKliseSet::AllapotNaplo(FSetKod, 10);
        }
        // This is the last step of the block, so an exception in saving, composing or the state
        // change skips it.
        tr.Commit();
    }
    // The letter stays registered whatever happens in the composer.
    TervixEmail::EmailSzerkesztoMegnyitasa(
        FTervixLevel->Text(), L(UjKliseRendeles::KSET), kod, -1, true, F(Level, "targy")->AsString() + L(" ") + F(Level, "cim")->AsString(),
        TervixUtils::EmailCimFormazas(QString(), F(Level, "email")->AsString(), L("TO:")), mellekletek);
    // The code is above zero for a saved order, which tells the OK button to close the window.
    return kod;
}
