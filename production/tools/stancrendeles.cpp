/*
 * Registers order letters for tools, lists and cancels them, and handles the list of tools due for
 * scrapping. A new or copied order is collected in the in-memory set Level with its property rows
 * in Parameterek; OkClick then writes both to the database in one transaction, builds the HTML
 * letter under the new key and opens the e-mail composer. Stored orders are shown again from their
 * saved letter text, or rebuilt from the order record when no such text exists. The scrapping list
 * takes its rows from SelejtezesSQL, changes tool states through StancFunkciok and writes one
 * letter per customer. A tool must be open in Stanc and a template dictionary loaded before the
 * texts and subjects of a letter can be filled.
 */
#include "production/tools/stancrendeles.h"

#include "base/kxtextfiles.h"
#include "communication/attachments/fajlok.h"
#include "communication/letters/tervixlevel.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "communication/templates/levelsablon.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "production/tools/stancfunkciok.h"
#include "production/tools/stanclista.h"
#include "quotes/letters/level2html.h"
#include "ui/framedbhtmleditor.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"

#include <QVBoxLayout>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::CR;

// The letter record's fields stored in stancrendeles under the same name.
constexpr const char* CRendelesMezok[] = {"fej",       "vege",  "memo",        "partner", "nev",   "stanckod",
                                          "userkod",   "sablonkod", "megszolitas", "udv",  "targy", "email",
                                          "cim",       "hatarido"};

// Translates a fixed text through the global translator; when there is no translator, the text
// comes back unchanged.
QString RendelesFordit(const QString& s)
{
    auto* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

// The stored parameter values are the letter's HTML text.
QString RendelesHtmlbolSzoveg(QString s)
{
    // The ampersand is decoded last. Stored "&amp;lt;" stands for the typed text "&lt;", and
    // decoding the ampersand first would turn it into "<".
    return s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Builds the e-mail subject for both a new order and a stored letter, so the two read the same.
QString RendelesTargy(const QString& Targy, const QString& Cim, const QString& Taskaszam)
{
    // With subject "Megrendelés", title "12 Doboz" and job bag "345" this gives "Megrendelés 12
    // Doboz T:345"; an empty job bag number drops the " T:" part.
    return Targy + L(" ") + Cim + (Taskaszam.isEmpty() ? QString() : L(" T:") + Taskaszam);
}

}  // namespace

namespace StancRendeles {

// Runs the order dialog for a new letter; true means that the order was registered.
bool StancRendelesLevelKeszites(int StancKod, QObject*)
{
    std::unique_ptr<TUjStancRendelesForm, TFormDeleter> f(CreateForm<TUjStancRendelesForm>(nullptr));
    // The dialog is shown only if CreateLevel filled it. An unknown tool or a cancelled contact or
    // template choice ends here with false, with nothing written.
    return f->CreateLevel(StancKod) && f->ShowModal() == mrOk;
}

// Runs the same dialog filled from a stored order. LevelKod is the key of the order, not of the
// tool.
bool StancRendelesMasolas(int LevelKod, QObject*)
{
    std::unique_ptr<TUjStancRendelesForm, TFormDeleter> f(CreateForm<TUjStancRendelesForm>(nullptr));
    return f->Levelmasolas(LevelKod) && f->ShowModal() == mrOk;
}

// Shows the orders of one tool.
void StancRendelesekMegjelenitese(int StancKod, const QString&, QObject*)
{
    std::unique_ptr<TStancRendelesForm, TFormDeleter> f(CreateForm<TStancRendelesForm>(nullptr));
    // The list has to be loaded before the window appears, because showEvent looks at whether it
    // is empty to decide on starting a new order at once.
    f->Megnyitas(StancKod);
    f->ShowModal();
}

// Shows the tools due for scrapping. KategNev does not narrow the list; it is only passed on when
// a state is changed.
void StancSelejtezesMegjelenites(const QString& KategNev)
{
    std::unique_ptr<TStancSelejtezesForm, TFormDeleter> f(CreateForm<TStancSelejtezesForm>(nullptr));
    f->FKategNev = KategNev;
    // The constructor only creates the query; this call opens it for the first time.
    f->Frissites();
    f->ShowModal();
}

// Rebuilds the letter as HTML from the fields of an order row, for orders without a stored letter
// text. The row must be the current one of an open data set that has the stancrendeles fields.
QString RegiLevelTorzs(TDataSet* r)
{
    try {
        const auto t = [r](const char* n) { return r->FieldByName(QString::fromLatin1(n))->AsString(); };
        QStringList s;
        s << TervixCommonTools::HTMLFejlec(RendelesFordit(L("Megrendelés")));
        s << L("<BODY>") << L("<CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 class=\"level\">");
        const QString fejlec = TervixCommonTools::GetCegFejlec(TervixCommonTools::AktCegKod);
        if (!fejlec.isEmpty())
            s << L("<TR class=\"logo\"><TD><IMG SRC=\"") + fejlec + L("\"></TD></TR>");
        s << L("<TR><TD><P class=\"iktszam\">Tárgy: ") + t("targy") + L("</P><BR><BR></TD></TR>");
        QVariant ceg;
        // The company name is read from the partner record as it is now, not from the order.
        // Without a name the salutation row is left out.
        TervixQuery::GetSQLValue(L("select company from partner where code = :p"), {L("p")}, {F(r, "partner")->AsInteger()},
                                 L("company"), ceg);
        if (!ceg.toString().isEmpty())
            s << L("<TR><TD><P class=\"megszolitas\">Tisztelt ") + ceg.toString() + L("!</P><BR></TD></TR>");
        if (!t("fej").isEmpty())
            s << L("<TR><TD><P class=\"text\">") + TervixUtils::MezoSzovegHTMLbe(F(r, "fej"), false, QString()) +
                     L("</P></TD></TR>");
        s << L("<TR><TD><CENTER><TABLE class=\"sor\" BORDER=0 CELLSPACING=0 CELLPADDING=2>");
        s << L("<TR class=\"cim\"><TD>Táskaszám:</TD><TD>") + t("taskaszam") + L("</TD></TR>");
        s << L("<TR><TD class=\"ar_cimke\">Szám:</TD><TD class=\"ar_cimke\">") + t("stanckod") + L("</TD></TR>");
        const QString spacer = L("<TR><TD COLSPAN=2 BGCOLOR=FFFFFF>&nbsp;</TD></TR>");
        // The field parameterek is inserted without conversion, between table rows, so its content
        // has to be table rows already.
        s << spacer << t("parameterek");
        if (!t("memo").isEmpty())
            s << L("<TR><TD></TD><TD>megjegyzés:</TD><TD class=\"adat\">") + QString(t("memo")).replace(CR, L("<BR>")) +
                     L("</TD></TR>");
        s << spacer;
        // The pattern prints whole hours: a deadline of 14:35 appears as 14:00.
        s << L("<TR><TD class=\"adat_cimke\">Szállítási határidő:</TD><TD class=\"adat\"><B>") +
                 FormatDateTime(L("yyyy. mmmm dd. hh:00"), F(r, "hatarido")->AsDateTime()) + L("</B></TD></TR>");
        s << L("</TABLE></TD></TR>");
        if (!t("vege").isEmpty())
            s << L("<TR><TD><P class=\"text\">") + TervixUtils::MezoSzovegHTMLbe(F(r, "vege"), false, QString()) +
                     L("</P><BR></TD></TR>");
        s << L("<TR><TD><CENTER>") << L("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 class=\"level\">")
          << L("<TR><TD><P class=\"text\">Üdvözlettel,</P></TD></TR>");
        // The signature belongs to the user stored in the order, not to the one viewing it. A
        // stored signature replaces the name, position and phone rows; without user data there is
        // no signature at all, only the greeting and the date.
        if (TTervixUserData* u = TervixCommonTools::GetUserData(F(r, "userkod")->AsInteger())) {
            if (!u->daAlairas().isEmpty())
                s << L("<TR><TD>") + u->daAlairas() + L("</TD></TR>");
            else {
                s << L("<TR><TD class=\"nev\">") + u->daNev() + L("</TD></TR>");
                if (!u->daBeosztas().isEmpty())
                    s << L("<TR><TD class=\"beosztas\">") + u->daBeosztas() + L("</TD></TR>");
                if (!u->daTel().isEmpty())
                    s << L("<TR><TD class=\"beosztas\">Tel.: ") + u->daTel() + L("</TD></TR>");
            }
        }
        // The letter is dated with the order's rogzitve field, so viewing it later does not change
        // its date.
        s << L("<TR><TD><P class=\"text\">") + TervixCommonTools::Nyomda.Varos + L(", ") +
                 TervixUtils::DatumSzovegesen(DateTimeToQDate(F(r, "rogzitve")->AsDateTime())) + L("</P></TD></TR>");
        s << L("</TABLE></CENTER></TD></TR>") << L("</TABLE></CENTER>");
        return s.join(L("\r\n"));
    } catch (const std::exception& e) {
        // A failure while reading the fields is logged, and the caller gets an empty letter
        // instead of an exception.
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        return QString();
    }
}

// Yields the HTML and the e-mail subject of a stored order. The saved text is preferred since it
// is what was registered; RegiLevelTorzs is the fallback.
void LevelTorzs(TDataSet* r, QString& Html, QString& Targy)
{
    const int kod = F(r, "kod")->AsInteger();
    TTervixLevel l;
    if (l.LevelBetoltes(L(LevelTipus), kod) && !l.Text().isEmpty()) {
        Html = l.Text();
        Targy = RendelesTargy(F(r, "targy")->AsString(), F(r, "cim")->AsString(), F(r, "taskaszam")->AsString());
        return;
    }
    TervixNaplo::Naploz(L("HTML generálás."));
    Html = RegiLevelTorzs(r);
    // The fallback subject starts with the tool number instead of using the title: tool 12 with
    // job bag 345 gives "12. Megrendelés T:345".
    Targy = F(r, "stanckod")->AsString() + L(". ") + F(r, "targy")->AsString() + L(" T:") + F(r, "taskaszam")->AsString();
}

// Shows the letter of the current order, or opens it in the e-mail composer when Elkuld is true.
// It does nothing on a closed or empty list, so the buttons may call it without checking.
void LevelMegnezes(TDataSet* r, bool Elkuld)
{
    if (!r->Active() || r->IsEmpty())
        return;
    TervixNaplo::Naploz(L("Stanc rendelés kezdete."));
    QString html, targy;
    LevelTorzs(r, html, targy);
    // Sending hands over the order's key, its stored address and the attachment names saved with
    // it, so a repeated send uses the data of the registration.
    if (!Elkuld)
        HtmlEditor::HTMLMegtekintes(html, QString());
    else
        TervixEmail::EmailSzerkesztoMegnyitasa(html, L(StancFunkciok::STN), F(r, "kod")->AsInteger(), -1, true, targy,
                                               TervixUtils::EmailCimFormazas(QString(), F(r, "email")->AsString(), L("TO:")),
                                               F(r, "mellekletek")->AsString());
    TervixNaplo::Naploz(L("Stanc rendelés vége."));
}

// Selects the active tools that may be scrapped: the date selejtdatum has come, and the last use
// lies more than selejtnap days back or there was none. Tools already thrown out or returned are
// left out.
QString SelejtezesSQL()
{
    // The lateral join takes the job bag with the highest number that used the tool, with its
    // contact. With last use on 2023-01-10 and selejtnap 365, selejtezheto is 2024-01-10 unless
    // selejtdatum is later; the comparison is strict, so the tool is listed from 2024-01-11. For
    // an unused tool greatest ignores the null and gives selejtdatum. A tool with a null
    // selejtdatum is not listed.
    QString s = L("select s.kod, s.nev, s.leiras, s.megkerdezni, s.allapot, s.tarolo, coalesce(s.partner, 0) as partner,\n"
                  " s.stanc_tul_kod, s.selejtdatum, s.selejtnap, k.nev as kategoria,\n"
                  " left(p.company, 40) as cegnev, left(p.email, 50) as email, u.kelt as utolsofelhasznalas,\n"
                  " u.kontaktnev, u.kontaktemail,\n"
                  " greatest(s.selejtdatum, u.kelt::date + s.selejtnap) as selejtezheto\n"
                  "from stanca s\n"
                  "join tervixszotar k on k.kod = s.stanc_tul_kod\n"
                  "left join partner p on p.code = s.partner\n"
                  "left join lateral (select t.kelt, n.nev as kontaktnev, n.email as kontaktemail from tagstanc ts\n"
                  "   join tag on tag.kod = ts.tag join munka m on m.kod = tag.munka join taska t on t.szam = m.taska\n"
                  "   left join nev n on n.kod = t.nev where ts.szerszam = s.kod order by t.szam desc limit 1) u on true\n"
                  "where s.x_aktiv and s.kod > 0 and s.allapot not in ('Kidobva', 'Visszaadva')\n"
                  " and s.selejtdatum <= current_date\n"
                  " and (u.kelt is null or u.kelt::date < current_date - s.selejtnap)\n"
                  "order by p.company, s.kod");
    TervixUserData::ConvertLegacySQLText(s);
    return s;
}

// Formats a last-use date for display, for example 2024.03.05, or gives "Nincs adat!" when there
// is no usable date.
QString UtolsoFelhasznalasSzoveg(const QVariant& Datum)
{
    if (Datum.isNull() || !Datum.isValid())
        return L("Nincs adat!");
    const QDate d = Datum.toDateTime().date();
    // The date 1900-01-01 is treated as an empty value, the same as an invalid one.
    if (!d.isValid() || d == QDate(1900, 1, 1))
        return L("Nincs adat!");
    return d.toString(QStringLiteral("yyyy.MM.dd"));
}

}  // namespace StancRendeles

// ---------------------------------------------------------------------------

TUjStancRendelesForm::TUjStancRendelesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FTervixLevel(std::make_unique<TTervixLevel>())
{
    // The constructor creates data sets and sources before setupUi, and binds the controls to them
    // afterwards. Nothing is loaded here; CreateLevel or Levelmasolas has to fill the form before
    // it is shown.
    SetPosition(poScreenCenter);
    Level = new TClientDataSet(this);
    // The fields of Level carry the same names as the columns of stancrendeles, because values are
    // copied in both directions by the names in CRendelesMezok. A name added to that list needs a
    // field here as well.
    for (const char* n : {"fej", "vege", "memo", "mellekletek"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftWideMemo);
    for (const char* n : {"partner", "nev", "stanckod", "userkod", "sablonkod"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    for (const char* n : {"megszolitas", "udv"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftWideString, 200);
    for (const char* n : {"targy", "email", "cim"})
        Level->FieldDefs().Add(QString::fromLatin1(n), ftWideString, 250);
    Level->FieldDefs().Add(L("hatarido"), ftDateTime);
    Level->FieldDefs().Add(L("Taskaszam"), ftWideString, 25);
    Level->CreateDataSet();
    Parameterek = new TClientDataSet(this);
    Parameterek->FieldDefs().Add(L("cimke"), ftWideString, 100);
    Parameterek->FieldDefs().Add(L("adat"), ftWideString, 200);
    Parameterek->CreateDataSet();
    Sablonok = CreateTervixQuery(this, L("select * from levelsablon where tipus = 7 order by id"));
    Nev = CreateTervixQuery(this, L("select kod, nev, beosztas, email from nev where partner = :partner order by nev"));
    Stanc = CreateTervixQuery(this, L("select s.*, k.nev as stanctipusnev from stanca s"
                                      " left join tervixszotar k on k.kod = s.stanc_tul_kod where s.kod = :kod"));
    szotaral = new TTervixLevelSzotar(this);
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    // This source starts without a data set and gets Level only after the memo editor is bound to
    // it.
    dsLevel = forras("dsLevel", nullptr);
    dsParameterek = forras("dsParameterek", Parameterek);
    dsNev = forras("dsNev", Nev);
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    cbNev->SetListSource(dsNev);
    cbNev->SetKeyFieldNames(L("kod"));
    cbNev->SetListFieldNames(L("nev;beosztas"));
    auto* memo = new TDBHtmlEditorFrame(pnlMemo);
    memo->setObjectName(L("DBHtmlEditorFrame1"));
    memo->SetDataBinding(dsLevel, L("memo"));
    pnlMemo->layout()->addWidget(memo);
    dsLevel->SetDataSet(Level);
    const TGridColumns tvParameterekOszlopok = {{"cimke", "Megnevezés"},
         {"adat", "Érték"}};
    tvParameterek = CreateGridView(cxGridParameterek, L("tvParameterek"), dsParameterek, tvParameterekOszlopok);
    tvParameterek->SetColumnsCustomized(true);
    tvParameterek->OptionsData.Inserting = false;
    // Each change of the contact, from the combo box or from code, refreshes the salutation and
    // the e-mail address. Code that wants other values must set them after nev.
    F(Level, "nev")->OnChange = [this](TField*) { NevValtozas(); };
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // OkClick returns 0 when the user declines the question, and the dialog then stays open
        // with its data.
        if (OkClick() > 0)
            SetModalResult(mrOk);
    });
    connect(btnEgyNap, &QPushButton::clicked, this, [this] { HataridoNoveles(1); });
    connect(btnEgyHet, &QPushButton::clicked, this, [this] { HataridoNoveles(7); });
    connect(btnFajlok, &QPushButton::clicked, this, [this] {
        Fajlok::FajlokMegjelenitese(L(StancFunkciok::STN), FStancKod, QString::number(FStancKod), false);
        // The files of the tool may have changed in that window, so the list is read again.
        FajlListaFeltoltes();
    });
    // Edits the opening and closing text of the letter, with the template's texts passed along
    // when a template is loaded. Level must be in edit state for this; if the editor is not
    // accepted or throws, Cancel restores the record.
    connect(btnKezdoVege, &QPushButton::clicked, this, [this] {
        const bool van = Sablonok->Active() && !Sablonok->IsEmpty();
        try {
            if (Level->State() == dsBrowse)
                Level->Edit();
            if (!Level2HTML::Level2HTMLMegnyitas(Level, van ? F(Sablonok, "levstart")->AsString() : QString(),
                                                 van ? F(Sablonok, "levend")->AsString() : QString()))
                Level->Cancel();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
            if (Level->State() != dsBrowse)
                Level->Cancel();
        }
    });
    // Reads the tool again and replaces the parameter rows with its current properties; rows
    // changed or deleted by hand are lost. If the tool no longer exists, the rows stay as they
    // are.
    connect(btnUjratoltes, &QPushButton::clicked, this, [this] {
        if (StancNyitas(FStancKod))
            ParameterFeltoltes();
    });
    connect(btnTorles, &QPushButton::clicked, this, [this] {
        if (!Parameterek->IsEmpty() && frmTervixMsgDialog::TervixConfirmDelete(L("Valóban törli a kijelölt sort?")))
            Parameterek->Delete();
    });
}

TUjStancRendelesForm::~TUjStancRendelesForm()
{
    // The sources are detached first, so that controls bound to them no longer reach a data set
    // while the child objects are being destroyed. The sources were created with the form as
    // parent, hence the search among direct children only.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// Opens the tool record in Stanc with its category name; false when the code is unknown. Repeated
// calls read fresh data, which OkClick relies on.
bool TUjStancRendelesForm::StancNyitas(int StancKod)
{
    Stanc->Close();
    Stanc->ParamByName(L("kod"))->SetAsInteger(StancKod);
    Stanc->Open();
    return !Stanc->IsEmpty();
}

// Opens the letter template and prepares the dictionaries from it, which the subjects, parameter
// names and dates of the letter use. False means that opening or choosing the template did not
// succeed.
bool TUjStancRendelesForm::SablonBeallitas(int SablonKod, bool Valasztas)
{
    TervixNaplo::Naploz(L("Levélsablon nyitása."));
    if (Valasztas)
        TervixNaplo::Naploz(L("Sablon választás."));
    if (!LevelSablon::SablonokMegnyitasa(Sablonok, 7, SablonKod, Valasztas)) {
        TervixNaplo::Naploz(L("Sablon zárása és kilépés."));
        return false;
    }
    // An empty template list is accepted: the date format and word list are then empty, the
    // dictionary code is -1, and the result is still true.
    const bool van = !Sablonok->IsEmpty();
    const QString datum = van ? F(Sablonok, "datum")->AsString() : QString();
    szotaral->SetMagyar(datum == L("éééé.hh.nn"));
    szotaral->SetSzotarkod(van ? F(Sablonok, "szotarkod")->AsInteger() : -1);
    szotaral->Close();
    // The dictionary code has to be set before this, since the query parameter is taken from it.
    szotaral->ParamByName(L("kod"))->SetAsInteger(szotaral->Szotarkod());
    szotaral->Open();
    // The template's date format is added to its word list as one more entry, "Dátum=" followed by
    // the format.
    FTervixLevel->SzotarFeltoltes(van ? F(Sablonok, "szotar")->AsString() + CR + L("Dátum=") + datum : QString());
    return true;
}

// Offers the two possible subjects in the language of the template; the dictionary must already be
// filled by SablonBeallitas.
void TUjStancRendelesForm::TargyLista()
{
    cbTargy->SetItems({kxtextfiles::CapitalizeFirst(FTervixLevel->Szotar(L("Megrendelés"))),
                       kxtextfiles::CapitalizeFirst(FTervixLevel->Szotar(L("Módosítás")))});
}

// Fills the dialog for a new order. The tool is checked first, then the user picks contact and
// template, and only then is a record appended, so a cancelled choice leaves Level empty.
bool TUjStancRendelesForm::CreateLevel(int StancKod)
{
    if (!StancNyitas(StancKod)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ismeretlen szerszám!"));
        return false;
    }
    FStancKod = StancKod;
    int partner = 0, nev = 0;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, true))
        return false;
    if (!SablonBeallitas(0, true))
        return false;
    const auto sablon = [this](const char* n) {
        return Sablonok->IsEmpty() ? QString() : Sablonok->FieldByName(QString::fromLatin1(n))->AsString();
    };
    // The partner's contacts must be open before nev is set below, because NevValtozas looks the
    // contact up in this query.
    Nev->Close();
    Nev->ParamByName(L("partner"))->SetAsInteger(partner);
    Nev->Open();
    // NevValtozas acts only in insert or edit state, so the contact has to be assigned between
    // Append and Post.
    Level->Append();
    F(Level, "partner")->SetAsInteger(partner);
    F(Level, "stanckod")->SetAsInteger(StancKod);
    F(Level, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    F(Level, "sablonkod")->SetAsInteger(Sablonok->IsEmpty() ? 0 : F(Sablonok, "id")->AsInteger());
    F(Level, "udv")->SetAsString(sablon("udv"));
    F(Level, "fej")->SetAsString(sablon("levstart"));
    F(Level, "vege")->SetAsString(sablon("levend"));
    QString memo;
    // The tool's own memo is converted to HTML before the template's memo, which is used as HTML,
    // is added behind it.
    TervixUtils::SzovegHTMLbe(F(Stanc, "memo")->AsString(), true, QString(), memo);
    F(Level, "memo")->SetAsString(memo + sablon("levmemo"));
    F(Level, "nev")->SetAsInteger(nev);   // salutation and e-mail address from the contact
    F(Level, "Taskaszam")->SetAsString(F(Stanc, "taskaszam")->AsString());
    F(Level, "targy")->SetAsString(kxtextfiles::CapitalizeFirst(FTervixLevel->Szotar(L("Megrendelés"))));
    F(Level, "cim")->SetAsString(QString::number(StancKod) + L(" ") + F(Stanc, "nev")->AsString());
    // Without a deadline on the tool the field stays null; the day and week buttons then count
    // from now.
    if (!F(Stanc, "hatarido")->IsNull())
        F(Level, "hatarido")->SetAsDateTime(F(Stanc, "hatarido")->AsDateTime());
    Level->Post();
    // These follow the record because they need the dictionary and FStancKod set above.
    TargyLista();
    FajlListaFeltoltes();
    ParameterFeltoltes();
    return true;
}

// Fills the dialog from the stored order LevelKod. Texts, contact and parameter rows come from
// that order rather than from the tool's present data; the copy becomes a new order only in
// OkClick.
bool TUjStancRendelesForm::Levelmasolas(int LevelKod)
{
    std::unique_ptr<TTervixQuery> r(CreateTervixQuery(nullptr, L("select * from stancrendeles where kod = :kod")));
    r->ParamByName(L("kod"))->SetAsInteger(LevelKod);
    r->Open();
    if (r->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("A megrendelés nem található!"));
        return false;
    }
    SablonBeallitas(F(r.get(), "sablonkod")->AsInteger(), false);
    const int stanc = F(r.get(), "stanckod")->AsInteger();
    Nev->Close();
    Nev->ParamByName(L("partner"))->SetAsInteger(F(r.get(), "partner")->AsInteger());
    Nev->Open();
    Level->Append();
    // The contact is left out of this loop because assigning it triggers NevValtozas, which would
    // overwrite a salutation or address that had been copied before it.
    for (const char* m : CRendelesMezok)
        if (QLatin1String(m) != QLatin1String("nev"))
            Level->FieldByName(QString::fromLatin1(m))->SetValue(r->FieldByName(QString::fromLatin1(m))->Value());
    F(Level, "mellekletek")->SetAsString(F(r.get(), "mellekletek")->AsString());
    F(Level, "Taskaszam")->SetAsString(F(r.get(), "taskaszam")->AsString());
    // The contact as stored: its salutation and address are not set anew.
    F(Level, "nev")->SetAsInteger(F(r.get(), "nev")->AsInteger());
    // Setting nev has just filled these two from the contact's current record. The stored values
    // are written over them, so both lines must stay after it.
    F(Level, "megszolitas")->SetAsString(F(r.get(), "megszolitas")->AsString());
    F(Level, "email")->SetAsString(F(r.get(), "email")->AsString());
    // The copy belongs to the user who makes it, so the user code taken over by the loop is
    // replaced.
    F(Level, "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    Level->Post();
    // The parameter rows are taken from the saved rows of the letter, in their saved order, so
    // changes made by hand in the old order are kept.
    std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(
        nullptr, L("select * from tervixlevel where levelkod = :kod and leveltipus = 'stancrendeles'"
                   " and sortipus = 'adatsor' order by kod")));
    sorok->ParamByName(L("kod"))->SetAsInteger(LevelKod);
    sorok->Open();
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        Parameterek->Append();
        F(Parameterek, "cimke")->SetAsString(F(sorok.get(), "cimke")->AsString());
        // The saved values are HTML and LevelEpites escapes them again. Without decoding, "A & B"
        // saved as "A &amp; B" would become "A &amp;amp; B" in the copy.
        F(Parameterek, "adat")->SetAsString(RendelesHtmlbolSzoveg(F(sorok.get(), "adat")->AsString()));
        Parameterek->Post();
    }
    TargyLista();
    // The tool may have been removed since the old order. The dialog is then not shown, and
    // FStancKod is set only once the tool is found.
    if (!StancNyitas(stanc)) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ismeretlen szerszám!"));
        return false;
    }
    FStancKod = stanc;
    FajlListaFeltoltes();
    return true;
}

// Takes the salutation and e-mail address from the contact chosen in Level, using the template's
// salutation pattern.
void TUjStancRendelesForm::NevValtozas()
{
    // Outside insert and edit state the fields cannot be written, so the change is ignored.
    if (Level->State() != dsEdit && Level->State() != dsInsert)
        return;
    // For a contact that is not in the opened partner list, the present salutation and address
    // remain.
    if (!Nev->Active() || !Nev->Locate(L("kod"), F(Level, "nev")->AsInteger()))
        return;
    const QString minta = Sablonok->Active() && !Sablonok->IsEmpty() ? F(Sablonok, "megszolitas")->AsString() : QString();
    F(Level, "megszolitas")->SetAsString(TervixLevel::NevBehelyettesites(minta, F(Nev, "nev")->AsString()));
    F(Level, "email")->SetAsString(F(Nev, "email")->AsString());
}

// Moves the deadline by Nap days, counted from the present deadline, or from now if there is none
// or it lies before today.
void TUjStancRendelesForm::HataridoNoveles(int Nap)
{
    if (Level->State() == dsBrowse)
        Level->Edit();
    TField* h = F(Level, "hatarido");
    TDateTime d = h->IsNull() ? Now() : h->AsDateTime();
    // Date() is today's midnight, so a deadline earlier today still counts. A deadline from last
    // week plus 1 gives tomorrow at the current time; one set for Friday plus 7 gives the next
    // Friday at the same hour.
    if (d < Date())
        d = Now();
    h->SetAsDateTime(d + Nap);
    // Posting at once stores the step, and the next click adds to the new value.
    Level->Post();
}

// Replaces the parameter rows with the tool's properties that are active and marked for letters,
// names and values passed through the template dictionary. It needs FStancKod set and szotaral
// opened by SablonBeallitas.
void TUjStancRendelesForm::ParameterFeltoltes()
{
    Parameterek->EmptyDataSet();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select stanc_tul.nev, stanc_ertek.ertek from stanc_ertek join stanc_tul on stanc_tul.kod ="
                   " stanc_ertek.stanc_tul_kod and stanc_tul.aktiv and stanc_tul.levelre"
                   " where stanc_ertek.stanc_szerszam_kod = :kod order by stanc_tul.sorrend, stanc_tul.nev")));
    q->ParamByName(L("kod"))->SetAsInteger(FStancKod);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        Parameterek->Append();
        F(Parameterek, "cimke")->SetAsString(szotaral->Szo(F(q.get(), "nev")->AsString(), false));
        F(Parameterek, "adat")->SetAsString(szotaral->Szo(F(q.get(), "ertek")->AsString(), true));
        Parameterek->Post();
    }
    Parameterek->First();
}

// Lists the files attached to the tool, with the file's id as the item value. The ticked names
// become the attachments of the order in OkClick.
void TUjStancRendelesForm::FajlListaFeltoltes()
{
    lbFajlok->Clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select id, file from fajlok where tipus = :tipus and kod = :kod order by id")));
    q->ParamByName(L("tipus"))->SetAsString(L(StancFunkciok::STN));
    q->ParamByName(L("kod"))->SetAsInteger(FStancKod);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        lbFajlok->AddItem(F(q.get(), "file")->AsString(), F(q.get(), "id")->AsInteger());
}

// Builds the letter in FTervixLevel from Level and Parameterek. Kod must be the key of an order
// already posted, because the letter is tied to it and LevelTorzs later loads it by that key.
void TUjStancRendelesForm::LevelEpites(int Kod)
{
    TTervixLevel& l = *FTervixLevel;
    // Plain text fields go through e, which escapes them; h returns the raw value and is used as
    // content for fields that hold HTML (fej, memo, vege). Mixing them up would show tags as text
    // or let typed characters act as markup.
    const auto e = [this](const char* n) { return Level->FieldByName(QString::fromLatin1(n))->AsString().toHtmlEscaped(); };
    const auto h = [this](const char* n) { return Level->FieldByName(QString::fromLatin1(n))->AsString(); };
    l.ResetLevel(L(StancRendeles::LevelTipus), Kod);
    l.FejlecLogoval(L("Szerszám rendelés"), TervixCommonTools::AktCegKod);
    l.Megszolitas(e("megszolitas"));
    l.NagySzoveg(h("fej"));
    l.BelsoTablaKezd(QString());
    l.CimSorSpacerrel(e("cim"), L("cim"));
    // The job bag row is written only when there is a number.
    if (!h("Taskaszam").isEmpty())
        l.ArSorSpacerrel(L("Táskaszám"), e("Taskaszam"), L("adat_cimke"), L("adat"));
    for (Parameterek->First(); !Parameterek->Eof(); Parameterek->Next())
        l.AdatSorSpacerrel(F(Parameterek, "cimke")->AsString(), F(Parameterek, "adat")->AsString().toHtmlEscaped(),
                           L("adat_cimke"), L("adat"));
    l.BelsoNagySzoveg(h("memo"), L("text"), 2);
    l.UresSor(2);
    l.UresSor(2);
    // As in the older letters, the deadline is printed in whole hours, here with the dictionary's
    // date format.
    l.ArSorSpacerrel(L("Szállítási határidő"),
                     FormatDateTime(l.SzotarDatum() + L(" hh:00"), F(Level, "hatarido")->AsDateTime()), L("ar_cimke"),
                     L("ar"));
    l.BelsoTablaVege();
    l.NagySzoveg(h("vege"));
    l.Udvozlet(e("udv"));
    l.FelhasznaloAlairas(TervixCommonTools::AktUserKod);
    // The letter carries today's date, the day of registration, and the city of the printing
    // house.
    l.AlairasAdat.Kelt =
        TervixCommonTools::Nyomda.Varos.toHtmlEscaped() + L(", ") + FormatDateTime(l.SzotarDatum(), Date());
    l.Alairas();
    l.LevelVege();
}

// Registers the order, then opens the composer. Returns the new order's key, or 0 when the user
// declines; in that case nothing is changed.
int TUjStancRendelesForm::OkClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban iktatja a levelet?")))
        return 0;
    // A field still being edited has to be posted, so that the values copied below are final.
    if (Level->State() != dsBrowse)
        Level->Post();
    // Collects the ticked file names, one per line. Trimming removes the separator in front of the
    // first name: "a.pdf" alone stays "a.pdf", and a second file gives "a.pdf", a line break and
    // "b.pdf".
    QString mellekletek;
    for (int i = 0; i < lbFajlok->Count(); ++i)
        if (lbFajlok->Checked(i))
            mellekletek = (mellekletek + CR + lbFajlok->ItemText(i)).trimmed();
    int kod = 0;
    bool megrendelve = false;
    QString nev, kategnev;
    int kateg = 0;
    {
        // The letter, its stored rows and the tool's new state together.
        TPgTransaction tr(GlobalPgConnection);
        // The condition "where false" opens the table without rows, just to append one. The key
        // comes from the named sequence and can be read after Post.
        std::unique_ptr<TTervixQuery> r(CreateTervixQuery(nullptr, L("select * from stancrendeles where false"), true,
                                                          L("kod"), L("stancrendeles_kod_seq")));
        r->SetUpdatingTable(L("stancrendeles"));
        r->SetDefaultValues(true);
        r->Open();
        r->Append();
        for (const char* m : CRendelesMezok)
            r->FieldByName(QString::fromLatin1(m))->SetValue(Level->FieldByName(QString::fromLatin1(m))->Value());
        F(r.get(), "taskaszam")->SetAsString(F(Level, "Taskaszam")->AsString());
        F(r.get(), "mellekletek")->SetAsString(mellekletek);
        r->Post();
        kod = F(r.get(), "kod")->AsInteger();
        // The letter needs the new key, so this cannot come before Post; inside the transaction,
        // order and letter are committed together.
        LevelEpites(kod);
        // The tool is read again, since its state may have changed while the dialog was open.
        if (StancNyitas(FStancKod)) {
            nev = F(Stanc, "nev")->AsString();
            kategnev = F(Stanc, "stanctipusnev")->AsString();
            kateg = F(Stanc, "stanc_tul_kod")->AsInteger();
            // Only a new tool becomes ordered and takes over the deadline. Another order letter
            // for a tool in any other state leaves both its state and its deadline alone.
            if (F(Stanc, "allapot")->AsString().trimmed() == StancFunkciok::AllapotUj) {
                TervixQuery::ExecSQLParams(L("update stanca set allapot = :a, hatarido = :h where kod = :kod"),
                                           {L("a"), L("h"), L("kod")},
                                           {StancFunkciok::AllapotMegrendelve, F(Level, "hatarido")->Value(), FStancKod});
                // Only noted here; the message about the new state goes out after the commit, so
                // nobody is told of a change that was not stored.
                megrendelve = true;
            }
        }
        tr.Commit();
    }
    // The log entry holds the subject and title of the order, for example "Megrendelés 12 Doboz".
    StancFunkciok::StancNaplozas(FStancKod, TervixCommonTools::AktUserKod,
                                 F(Level, "targy")->AsString() + L(" ") + F(Level, "cim")->AsString());
    if (megrendelve)
        StancFunkciok::StancAllapotUzenet(nev, StancFunkciok::AllapotMegrendelve, kategnev, false, kateg);
    // The letter stays registered whatever happens in the composer.
    TervixEmail::EmailSzerkesztoMegnyitasa(
        FTervixLevel->Text(), L(StancFunkciok::STN), kod, -1, true,
        RendelesTargy(F(Level, "targy")->AsString(), F(Level, "cim")->AsString(), F(Level, "Taskaszam")->AsString()),
        TervixUtils::EmailCimFormazas(QString(), F(Level, "email")->AsString(), L("TO:")), mellekletek);
    return kod;
}

// ---------------------------------------------------------------------------

TStancRendelesForm::TStancRendelesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Cancelled orders are listed too, with their state in a column. Ordering by key puts the
    // newest order last, which is why the callers go to Last after adding one.
    Rendelesek = CreateTervixQuery(this,
                                   L("select r.*, f.nev as keszitette from stancrendeles r"
                                     " left join felhasznalo f on f.kod = r.userkod where r.stanckod = :kod order by r.kod"),
                                   true, L("kod"));
    // The query joins the user table for a name, so the table that edits are written to is named
    // explicitly.
    Rendelesek->SetUpdatingTable(L("stancrendeles"));
    dsRendelesek = new TDataSource(this);
    dsRendelesek->SetDataSet(Rendelesek);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    tvRendelesek = StancFunkciok::RacsNezet(cxGrid1, L("tvRendelesek"), dsRendelesek,
                                            {{"kod", "Ikt.szám"}, {"hatarido", "Határidő"}, {"targy", "Tárgy"},
                                             {"keszitette", "Készítette"}, {"str_x_aktiv", "Állapot"}});
    // Without this right the new and send buttons are disabled, and the disabled new button also
    // keeps showEvent from starting an order.
    const bool jog = GuiDatamodule::JogEllenorzes(55);
    btnUj->setEnabled(jog);
    btnElkuld->setEnabled(jog);
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { StancRendeles::LevelMegnezes(Rendelesek, false); });
    connect(btnElkuld, &QPushButton::clicked, this, [this] { StancRendeles::LevelMegnezes(Rendelesek, true); });
    connect(btnKimeno, &QPushButton::clicked, this, [this] {
        if (Rendelesek->IsEmpty())
            return;
        KimenoEmailek::KimenoEmailekMutatasa(L(StancFunkciok::STN), F(Rendelesek, "kod")->AsInteger());
    });
}

TStancRendelesForm::~TStancRendelesForm() { dsRendelesek->SetDataSet(nullptr); }

// Loads the orders of a tool and remembers its code; it is also used to read the list again after
// a new order or a copy.
void TStancRendelesForm::Megnyitas(int StancKod)
{
    FStancKod = StancKod;
    Rendelesek->Close();
    Rendelesek->ParamByName(L("kod"))->SetAsInteger(StancKod);
    Rendelesek->Open();
}

// On the first showing, a tool without orders goes straight to creating one, if the user has the
// right to.
void TStancRendelesForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    if (FElsoMegjelenes && Rendelesek->IsEmpty() && btnUj->isEnabled()) {
        // The flag is cleared before UjClick, because that runs a modal dialog and a further show
        // event in the meantime must not start a second order.
        FElsoMegjelenes = false;
        UjClick();
    }
    FElsoMegjelenes = false;
}

// Creates an order for the shown tool. If the dialog is cancelled, the list and its current row
// stay as they were.
void TStancRendelesForm::UjClick()
{
    if (StancRendeles::StancRendelesLevelKeszites(FStancKod, this)) {
        Megnyitas(FStancKod);
        Rendelesek->Last();
    }
}

// Copies the current order; after success the list is read again and stands on the copy, the row
// with the highest key.
void TStancRendelesForm::MasolasClick()
{
    if (!Rendelesek->IsEmpty() && StancRendeles::StancRendelesMasolas(F(Rendelesek, "kod")->AsInteger(), this)) {
        Megnyitas(FStancKod);
        Rendelesek->Last();
    }
}

// Cancels an order by marking it inactive with user and time; the row and its letter remain and
// can still be viewed. An order already cancelled is skipped without a question.
void TStancRendelesForm::TorlesClick()
{
    if (Rendelesek->IsEmpty() || !F(Rendelesek, "str_x_aktiv")->AsBoolean() ||
        !frmTervixMsgDialog::TervixQuestion(L("Valóban töröltre állítja a rendelést?")))
        return;
    Rendelesek->Edit();
    F(Rendelesek, "str_x_aktiv")->SetAsBoolean(false);
    F(Rendelesek, "str_x_del_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    // The time comes from the database server, so the clock of the workstation does not matter.
    F(Rendelesek, "str_x_del_date")->SetAsDateTime(TervixQuery::GetServerTime());
    Rendelesek->Post();
}

void TStancRendelesForm::DoClose(TCloseAction& Action)
{
    // Closing the query releases the rows as soon as the window closes; the base class then
    // decides how the form itself is closed.
    Rendelesek->Close();
    TTervixDevExForm::DoClose(Action);
}

// ---------------------------------------------------------------------------

TStancSelejtezesForm::TStancSelejtezesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // Only created here; Frissites opens it.
    Lista = CreateTervixQuery(this, StancRendeles::SelejtezesSQL());
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    tvLista = StancFunkciok::RacsNezet(
        cxGrid1, L("tvLista"), dsLista,
        {{"kategoria", "Kategória"}, {"cegnev", "Megrendelő"}, {"email", "Email"}, {"kod", "Szám"},
         {"nev", "Megnevezés"}, {"leiras", "Leírás"}, {"megkerdezni", "Feladat"}, {"utolsofelhasznalas", "Utolsó felhasználás"},
         {"selejtezheto", "Selejtezhető"}, {"allapot", "Állapot"}, {"tarolo", "Hely"}, {"kontaktnev", "Kontakt név"},
         {"kontaktemail", "Kontakt e-mail"}});
    // Row buttons check the code first, because AktKod gives -1 when there is no current row.
    connect(btnTaskak, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancLista::StancTaskak(AktKod());
    });
    connect(btnTortenet, &QPushButton::clicked, this, [this] {
        if (AktKod() > 0)
            StancFunkciok::StancTortenetMegjelenites(AktKod());
    });
    connect(btnVisszaadva, &QPushButton::clicked, this, [this] { AllapotClick(StancFunkciok::AllapotVisszaadva); });
    connect(btnKidobva, &QPushButton::clicked, this, [this] { AllapotClick(StancFunkciok::AllapotKidobva); });
    connect(btnSelejtezheto, &QPushButton::clicked, this, [this] { AllapotClick(StancFunkciok::AllapotSelejtezheto); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { EmailClick(); });
}

TStancSelejtezesForm::~TStancSelejtezesForm() { dsLista->SetDataSet(nullptr); }

// The code of the current tool, or -1 when the list is closed or empty.
int TStancSelejtezesForm::AktKod() const
{
    return Lista->Active() && !Lista->IsEmpty() ? F(Lista, "kod")->AsInteger() : -1;
}

// Opens the list or reads it again, keeping the position by row number, since the current tool may
// have dropped out.
void TStancSelejtezesForm::Frissites()
{
    const int hely = Lista->Active() ? Lista->RecNo() : 1;
    Lista->Close();
    Lista->Open();
    // The old position is limited to the new length: if the last of 5 rows disappears, position 5
    // becomes 4. An empty list has no row to go to.
    if (!Lista->IsEmpty())
        Lista->SetRecNo(std::max(1, std::min(hely, Lista->RecordCount())));
}

// Gives the current tool a new state after a question, then reads the list again. A tool set to
// 'Kidobva' or 'Visszaadva' disappears then, because SelejtezesSQL leaves those out.
void TStancSelejtezesForm::AllapotClick(const QString& Allapot)
{
    const int kod = AktKod();
    // The list may be old, so the database is asked whether the tool still exists and is active.
    if (kod <= 0 ||
        !TervixQuery::SQLHasRows(L("select 1 from stanca where kod = :k and x_aktiv"), {L("k")}, {kod})) {
        frmTervixMsgDialog::TervixErrorMessage(L("A szerszám nem található!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Átállítja a szerszám státuszát?")))
        return;
    // Only a returned tool is given the tag VisszaadvaTag; the other states pass 0.
    StancFunkciok::StancAllapotValtas(kod, Allapot, Allapot == StancFunkciok::AllapotVisszaadva ? StancFunkciok::VisszaadvaTag : 0,
                                      StancFunkciok::TValtasHelye::Selejtezes, FKategNev);
    Frissites();
}

// Builds the scrapping letter to one customer, with a title row per tool between the opening and
// closing texts read from the options. It also writes to each tool's log, so it should be called
// only when a letter is really wanted.
QString TStancSelejtezesForm::SelejtLevel(const QString& Cegnev, const QList<QPair<int, QString>>& Tetelek)
{
    TTervixLevel l;
    l.FejlecLogoval(L("Szerszám selejtezés"), TervixCommonTools::AktCegKod);
    l.Iktatoszam(L("Tárgy: Szerszám selejtezés"));
    l.Megszolitas(L("Tisztelt ") + Cegnev.toHtmlEscaped() + L("!"));
    l.NagySzoveg(GlobalOpcioTabla()->ReadOption(L("StancSelejtStart"), QString()));
    l.BelsoTablaKezd(QString());
    for (const auto& [kod, szoveg] : Tetelek) {
        l.CimSorSpacerrel(szoveg.toHtmlEscaped(), L("cim"));
        // The request is logged while the letter is being built, before the composer opens.
        StancFunkciok::StancNaplozas(kod, TervixCommonTools::AktUserKod, L("Selejtezés kérése"));
    }
    l.BelsoTablaVege();
    l.NagySzoveg(GlobalOpcioTabla()->ReadOption(L("StancSelejtVege"), QString()));
    l.Udvozlet(L("Üdvözlettel,"));
    l.FelhasznaloAlairas(TervixCommonTools::AktUserKod);
    l.AlairasAdat.Kelt = TervixCommonTools::Nyomda.Varos.toHtmlEscaped() + L(", ") + TervixUtils::DatumSzovegesen(QDate::currentDate());
    l.Alairas();
    l.LevelVege();
    return l.Text();
}

// Writes one letter to the customer of the current row about the tools that need the customer's
// consent. The list is filtered for this time and restored at the end, whichever way the dialog
// closes.
void TStancSelejtezesForm::EmailClick()
{
    const int kod = AktKod();
    if (kod <= 0)
        return;
    // Customer data is copied before filtering, because the filter and the loop below move the
    // current row. Tools without a customer carry partner 0 and form a group of their own.
    const int partner = F(Lista, "partner")->AsInteger();
    const QString cegnev = F(Lista, "cegnev")->AsString(), email = F(Lista, "email")->AsString();
    // Keeps the rows of the same partner with megkerdezni set. Of three tools of a customer, two
    // of them marked, the dialog offers two.
    Lista->OnFilterRecord = [partner](TDataSet* d, bool& Accept) {
        Accept = d->FieldByName(QStringLiteral("partner"))->AsInteger() == partner &&
                 d->FieldByName(QStringLiteral("megkerdezni"))->AsBoolean();
    };
    Lista->SetFiltered(true);
    if (Lista->IsEmpty())
        frmTervixMsgDialog::TervixShowMessage(L("Nincs olyan szerszám, melyről a megrendelőt meg kellene kérdeni."));
    else {
        std::unique_ptr<TStancSelejtEmailForm, TFormDeleter> f(CreateForm<TStancSelejtEmailForm>(nullptr));
        for (Lista->First(); !Lista->Eof(); Lista->Next())
            f->lbTetelek->AddItem(F(Lista, "kod")->AsString() + L(". ") + F(Lista, "nev")->AsString(),
                                  F(Lista, "kod")->AsInteger(), true);
        // Only the ticked tools enter the letter, each with its code for the log and its text for
        // the title row; with none ticked, neither letter nor log entry is made.
        if (f->ShowModal() == mrOk) {
            QList<QPair<int, QString>> tetelek;
            for (int i = 0; i < f->lbTetelek->Count(); ++i)
                if (f->lbTetelek->Checked(i))
                    tetelek << qMakePair(int(f->lbTetelek->ItemObject(i)), f->lbTetelek->ItemText(i));
            if (!tetelek.isEmpty()) {
                const QString html = SelejtLevel(cegnev, tetelek);
                TervixEmail::EmailSzerkesztoMegnyitasa(html, L(StancFunkciok::STN), -1, partner, false,
                                                       RendelesFordit(L("Szerszám selejtezés")),
                                                       TervixUtils::EmailCimFormazas(QString(), email, L("TO:")), QString());
            }
        }
    }
    // The filter is removed before Locate, since the starting row may itself be hidden by it when
    // its megkerdezni is not set.
    Lista->SetFiltered(false);
    Lista->OnFilterRecord = nullptr;
    Lista->Locate(L("kod"), kod);
}

TStancSelejtEmailForm::TStancSelejtEmailForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The form only holds the tick list; EmailClick fills it before showing and reads it after OK,
    // while the form still exists.
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TStancSelejtEmailForm::~TStancSelejtEmailForm() = default;
