/*
 * Turns an order document from the portal into a record, an HTML page and a window from which the
 * user carries the order out. The document text is parsed once into Adatok, and the labels, the
 * page, the query parameters and the contact buttons work from that record. The carrying-out
 * buttons collect the user's answers in a TFeladat, and only then is the task executed, the state
 * sent to the portal and the lists reloaded. XML and FArral have to be set before FormShow, and
 * FormShow has to run before a button is used, because it fills Adatok and opens the queries.
 */
#include "portal/qwrendeles.h"

#include "base/kxhtmltools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "jobbag/taska.h"
#include "partners/taskakereses.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "portal/frmqwkomment.h"
#include "portal/qwfajlok.h"
#include "portal/qwnevkapocs.h"
#include "portal/qwrendelesallapot.h"
#include "portal/qwrendelesfeldolgozas.h"
#include "quotes/ajanlathivasok.h"
#include "ui/guidatamodule.h"
#include "ui/kxxmltools.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;
QString E(const QString& s) { return s.toHtmlEscaped(); }
// Makes an attribute value including its quotes. The quotes hold because E also turns a double
// quote into an entity: a"b becomes "a&quot;b".
QString Q(const QString& s) { return u'"' + E(s) + u'"'; }

QString Ertek(pugi::xml_node N, const char* Nev) { return kxxmltools::NodeText(kxxmltools::FindXMLNode(N, L(Nev))); }
// For elements an order must have: a missing one raises here, whereas Ertek is for values read
// without that demand.
pugi::xml_node Kell(pugi::xml_node N, const char* Nev)
{
    return kxxmltools::GetRequiredXMLNode(N, L(Nev), QString());
}

// Van records whether the element was there at all, so an absent contact can be told from one with
// blank fields. An id that is missing or not a number becomes 0.
TQWRendelesAdatok::TKontakt Kontakt(pugi::xml_node N)
{
    TQWRendelesAdatok::TKontakt k;
    k.Van = bool(N);
    k.nev = Ertek(N, "nev");
    k.tel = Ertek(N, "telefon");
    k.mobil = Ertek(N, "mobil");
    k.email = Ertek(N, "email");
    bool ok = false;
    k.kod = Ertek(N, "id").trimmed().toInt(&ok);
    if (!ok)
        k.kod = 0;
    return k;
}

// Each background is given twice, first as a plain colour and then as rgba: a viewer that
// understands rgba takes the later one, another keeps the first. The classes odd, even and
// adat_cim match only if the order's rows carry those names, since RendelesOldal copies the class
// names from the document.
const char* const Stilus =
    "table { width: 100%; border-collapse: collapse; font-size: 0.857em; margin: 10px 0; }\r\n"
    "table table { font-size: 1em; }\r\n"
    "th, td.adat_cim { background-color: #757575; background-color: rgba(0, 0, 0, 0.51); color: #ffffff;"
    " font-weight: bold; vertical-align: top; }\r\n"
    "th, td { padding: 4px 9px; border: 1px solid #ffffff; text-align: left; }\r\n"
    "tr.odd { background-color: #e4e4e4; background-color: rgba(0, 0, 0, 0.105); }\r\n"
    "tr, tr.even { background-color: #efefef; background-color: rgba(0, 0, 0, 0.063); }\r\n"
    "table ul.links { margin: 0; padding: 0; }";

// Appends the four lines of one contact to the page. The values come from the portal, so each goes
// through E before it joins the markup.
void KontaktSorok(QStringList& O, const TQWRendelesAdatok::TKontakt& K)
{
    O << L("<B>Kontakt:</B> ") + E(K.nev) + L("<BR>") << L("Tel: ") + E(K.tel) + L("<BR>")
      << L("Mobil: ") + E(K.mobil) + L("<BR>") << L("E-mail: ") + E(K.email) + L("<BR>");
}

}  // namespace

namespace qwrendeles {

QString DatumSzoveg(TDateTime D) { return FormatDateTime(QStringLiteral("yyyy mmmm dd. ddd"), D); }

// Walks through the text from match to match: the text between matches is escaped, entities are
// kept, listed tags are rebuilt from their name alone, and other tags are escaped. For example <P
// class="x">A & B</P><a> becomes <p>A &amp; B</p>&lt;a&gt;.
QString EngedelyezettHTML(const QString& Html)
{
    static const QStringList engedett = {QStringLiteral("b"),  QStringLiteral("i"),      QStringLiteral("u"),
                                         QStringLiteral("em"), QStringLiteral("strong"), QStringLiteral("p"),
                                         QStringLiteral("br"), QStringLiteral("ul"),     QStringLiteral("ol"),
                                         QStringLiteral("li")};
    // Group 1 is the slash of a closing tag and group 2 the tag name; attributes match but are not
    // captured, so they cannot reach the output. What the pattern does not match, such as a lone &
    // or a comment starting with <!, falls into the text between matches and is escaped.
    static const QRegularExpression resz(
        QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^<>]*>|&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6});"));
    QString o;
    qsizetype pos = 0;
    for (auto it = resz.globalMatch(Html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        o += E(Html.mid(pos, m.capturedStart() - pos));
        if (m.captured(0).startsWith(u'&'))
            o += m.captured(0);
        else if (engedett.contains(m.captured(2).toLower()))
            o += u'<' + m.captured(1) + m.captured(2).toLower() + u'>';
        else
            o += E(m.captured(0));
        // Moves past the whole match, so the next piece of plain text starts right behind it and
        // nothing is output twice.
        pos = m.capturedEnd();
    }
    // The rest after the last match. Without any match pos is still 0 and the whole input is
    // escaped.
    return o + E(Html.mid(pos));
}

// Reads top down and raises at the first required element that is missing, so the caller gets
// either a complete record or none. Plain values are read with Ertek; the blocks that structure
// the order go through Kell.
TQWRendelesAdatok RendelesOlvasas(const QString& XML)
{
    // The nodes below are only handles into this document, so it has to live until the last value
    // has been copied out.
    pugi::xml_document d;
    kxxmltools::ParseXMLText(d, XML);
    const pugi::xml_node r = Kell(d.document_element(), "rendeles");
    TQWRendelesAdatok a;
    // Text that is not a number gives 0 here, as it does for partner and munkaszam.
    a.szam = Ertek(r, "kod").trimmed().toInt();
    a.po = Ertek(r, "po");
    a.kelt = kxsystools::ISOStrToDate(Ertek(r, "kelt"));
    a.fejlec = Ertek(r, "fejlec");
    a.cim = Ertek(r, "cim");
    a.partner = Ertek(r, "partner").trimmed().toInt();
    a.munkaszam = Ertek(r, "munkaszam").trimmed().toInt();
    const pugi::xml_node al = Kell(r, "anyagleadas");
    a.anyagle = kxsystools::ISOStrToDate(Ertek(al, "datum"));
    a.anyagleido = Ertek(al, "megjegyzes");
    a.Anyagle = Kontakt(Kell(al, "kapcsolattarto"));
    const pugi::xml_node ha = Kell(r, "hatarido");
    a.Szallitas = kxsystools::ISOStrToDate(Ertek(ha, "datum"));
    a.szallitasido = Ertek(ha, "megjegyzes");
    a.imprimalas = Ertek(r, "imprimalas");
    a.imprimalasMegjegyzes = Ertek(r, "imprimalasMegjegyzes");
    // This contact may be missing, hence the lookup without Kell; Imp.Van then tells the page and
    // the window whether to offer it.
    a.Imp = Kontakt(kxxmltools::FindXMLNode(r, QStringLiteral("imprimalasKapcsolattarto")));
    const pugi::xml_node gi = Kell(r, "gepindulas");
    const QString keri = kxxmltools::NodeText(Kell(gi, "keri"));
    // Only the exact text "nem" means no; any other content counts as a wish. The contact element
    // is then required, while with "nem" it is not looked for and Ert keeps its defaults.
    a.gepindul = keri != u"nem";
    if (a.gepindul) {
        a.GepindulasSzoveg = Ertek(gi, "megjegyzes");
        a.Ert = Kontakt(Kell(gi, "kapcsolattarto"));
    } else {
        a.GepindulasSzoveg = L("nem kérek");
    }
    // Rows keep the order of the document. The values are assigned by position, so this list must
    // follow the field order of TSor.
    for (pugi::xml_node s : Kell(r, "rendelesfo").children("rendelessor"))
        a.Sorok.append({Ertek(s, "sorstyle"), Ertek(s, "cella"), Ertek(s, "cimkestyle"), Ertek(s, "cimke"),
                        Ertek(s, "adatstyle"), Ertek(s, "adat"), Ertek(s, "ujadat")});
    const pugi::xml_node td = Kell(r, "termekdij");
    a.termekdij = Ertek(td, "megnevezes");
    // Only "kultura" has a display name of its own; other values are shown as they came.
    a.termekdijNev = a.termekdij == u"kultura" ? L("Kulturális termék") : a.termekdij;
    bool ok = false;
    // A failed conversion would leave 0, which FormShow would look up as a real code. It is
    // therefore replaced with -1, which FormShow skips.
    a.termekdijKod = Ertek(td, "tervix_id").trimmed().toInt(&ok);
    if (!ok)
        a.termekdijKod = -1;
    a.szamlanev = Ertek(r, "szamlanev");
    a.szamlaisz = Ertek(r, "szamlaisz");
    a.szamlautca = Ertek(r, "szamlautca");
    a.szamlavaros = Ertek(r, "szamlavaros");
    // The comparison is case-sensitive: "True" sets the flag, while "true" or "1" leaves it false.
    a.szamlasave = Ertek(r, "szamlasave") == u"True";
    a.adoszam = Ertek(r, "adoszam");
    a.megjegyzes = Ertek(r, "megjegyzes");
    a.lablec = Ertek(r, "lablec");
    a.Felado = Kontakt(Kell(r, "felado"));
    return a;
}

// Builds the page from the record alone, without the window or the database. The pieces are
// collected as lines and joined at the end; fejlec and lablec keep their permitted formatting, the
// other portal texts are escaped in full.
QString RendelesOldal(const TQWRendelesAdatok& A, bool Arral)
{
    QStringList o;
    o << L("<HEADER><style type=\"text/css\">") << L(Stilus) << L("</style></HEADER>");
    o << L("<B>Megrendelés száma:</B> ") + QString::number(A.szam) + L("<BR>");
    o << L("<B>Vevői rendelés száma:</B> ") + E(A.po) + L("<BR>");
    o << L("<B>Kelt:</B> ") + E(DatumSzoveg(A.kelt)) + L("<BR>");
    o << L("<P>") + EngedelyezettHTML(A.fejlec) + L("<P>");
    o << L("<B>Cím:</B> ") + E(A.cim) + L("<BR><BR>");
    o << L("<B>Anyagleadás:</B> ") + E(DatumSzoveg(A.anyagle) + u' ' + A.anyagleido) + L("<BR>");
    KontaktSorok(o, A.Anyagle);
    o << L("<B>Határidő:</B> ") + E(DatumSzoveg(A.Szallitas) + u' ' + A.szallitasido) + L("<BR><BR>");
    o << L("<B>Imprimálás:</B> ") + E(A.imprimalas) + L("<BR>");
    if (A.Imp.Van)
        KontaktSorok(o, A.Imp);
    if (!A.imprimalasMegjegyzes.isEmpty())
        o << L("<B>Megjegyzés:</B> ") + E(A.imprimalasMegjegyzes) + L("<BR>");
    o << L("<BR>");
    o << L("<B>Gépindulás:</B> ") + E(A.GepindulasSzoveg) + L("<BR>") + E(A.Ert.nev) + L("<BR>");
    o << L("<TABLE width=100%>") << L("<TR><TD></TD><TD></TD><TD><B>Új érték</B></TD></TR>");
    for (const TQWRendelesAdatok::TSor& s : A.Sorok) {
        // Price rows are recognised by their style name only, so a price in a row of another style
        // stays visible even with Arral false.
        if (s.sorstyle == u"sor_ar" && !Arral)
            continue;
        // A row with cella "1" has three cells: label, value and new value. Other rows have a
        // single cell with adat, three columns wide for "2" and one column wide otherwise; their
        // cimke and ujadat are not shown.
        if (s.cella == u"1")
            o << L("<TR class=") + Q(s.sorstyle) + L("><TD class=") + Q(s.cimkestyle) + u'>' + E(s.cimke)
                     + L("</TD><TD class=") + Q(s.adatstyle) + u'>' + E(s.adat) + L("</TD><TD><B>") + E(s.ujadat)
                     + L("</B></TD></TR>");
        else
            o << L("<TR class=") + Q(s.sorstyle) + L("><TD COLSPAN=") + (s.cella == u"2" ? L("3") : L("1"))
                     + L(" class=") + Q(s.adatstyle) + u'>' + E(s.adat) + L("</TD></TR>");
    }
    o << L("</TABLE>");
    o << L("<B>Termékdíj:</B> ") + E(A.termekdijNev) + L("<BR><BR>");
    o << L("<B>Számlázási adatok:</B> ") + E(A.szamlanev) + L("<BR>") + E(A.szamlaisz) + u' ' + E(A.szamlavaros)
             + L("<BR>") + E(A.szamlautca) + L("<BR>Adószám: ") + E(A.adoszam) + L("<BR>");
    o << L("<P><B><font color=red>") + E(A.megjegyzes) + L("</font></B><P>");
    o << L("<P>") + EngedelyezettHTML(A.lablec) + L("<P>");
    o << L("<B>Feladó:</B> ") + E(A.Felado.nev) + L("<BR>") << L("Tel: ") + E(A.Felado.tel) + L("<BR>")
      << L("Mobil: ") + E(A.Felado.mobil) + L("<BR>") << L("E-mail: ") + E(A.Felado.email) + L("<BR>");
    return kxhtmltools::HTMLPageHeaderHu(true) + L("\r\n<body>\r\n") + o.join(L("\r\n"))
           + kxhtmltools::CloseHTMLPage(true);
}

// FormShow is called directly and before ShowModal. If the document cannot be read, the exception
// leaves from there, the form is released by its deleter and no window appears.
void QWRendelesMegjelenitese(const QString& XML, bool Gombok, bool Arral)
{
    if (XML.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A rendelés nem található!"));
        return;
    }
    std::unique_ptr<TqwrendelesForm, TFormDeleter> f(CreateForm<TqwrendelesForm>(nullptr));
    f->XML = XML;
    for (QWidget* w : {static_cast<QWidget*>(f->btnAjanlat), static_cast<QWidget*>(f->btnUjTaska),
                       static_cast<QWidget*>(f->btnMeglevoTaska), static_cast<QWidget*>(f->btnVisszautasitas)})
        w->setVisible(Gombok);
    f->FArral = Arral;
    f->FormShow();
    f->ShowModal();
}

}  // namespace qwrendeles

// The order of the steps matters: the data sources need the queries, Racsok needs the data sources
// and the widgets made by setupUi, and the connections need the buttons.
TqwrendelesForm::TqwrendelesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // One choice per line, with either line ending accepted and blank lines dropped. The default
    // text yields two choices. Elokeszites passes the list on with the task.
    ImprimalasOpciok = GlobalOpcioTabla()
                           ->ReadText(QStringLiteral("qwImprimalas"), L("nem kérek\r\nSoftproof (PDF)"))
                           .split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts);
    // Because of the inner join, an order whose partner has no record gives no row; the window
    // then shows no job bag number and LatottRendeles reports state 0.
    SQL = CreateTervixQuery(this, L("select qw_rendeles.*, partner.company as partnernev from qw_rendeles inner join"
                                    " partner on partner.code=qw_rendeles.partner where szam=:szam order by szam"));
    aj = CreateTervixQuery(this, L("select ajanlat, verzio from munka where kod=:kod"));
    webfile = CreateTervixQuery(this, L("select * from qw_webfajlok where megrendeles_kod=:szam order by kod"), true,
                                QStringLiteral("kod"));
    WebDiszpo = CreateTervixQuery(this, L("select * from qw_webdiszpo where megrendeles_kod=:szam order by kod"));
    // The reference is compared as text, so the parameter is set with QString::number(szam) and
    // not with the number itself.
    Kommentek = CreateTervixQuery(this, L("select qw_komment.* from qw_komment where (hivatkozas_tipus = 5 and"
                                          " cast(qw_komment.hivatkozas_tervix_id as varchar(10))=:rendeles) order by "
                                          " idopont"));
    const auto forras = [this](TDataSet* d) {
        auto* s = new TDataSource(this);
        s->SetDataSet(d);
        return s;
    };
    dsWebfile = forras(webfile);
    dsWebDiszpo = forras(WebDiszpo);
    dsKommentek = forras(Kommentek);
    setupUi(this);
    Racsok();
    WebDiszpo->AfterScroll.AddListener(std::bind_front(&TqwrendelesForm::on_WebDiszpo_AfterScroll, this));
    // The contact lambdas read Adatok when clicked, not now: at this point it is still empty and
    // FormShow fills it later.
    connect(btnFelado, &QPushButton::clicked, this, [this] { KontaktGomb(Adatok.Felado, lblFelado->text()); });
    connect(btnGepindulashoz, &QPushButton::clicked, this,
            [this] { KontaktGomb(Adatok.Ert, lblGepindulashoz->text()); });
    connect(btnKapcsolat, &QPushButton::clicked, this, [this] { KontaktGomb(Adatok.Anyagle, lblKapcsolat->text()); });
    connect(btnJovahagyo, &QPushButton::clicked, this, [this] { KontaktGomb(Adatok.Imp, lblJovahagyo->text()); });
    connect(btnAjanlat, &QPushButton::clicked, this, &TqwrendelesForm::on_btnAjanlat_clicked);
    connect(btnNyomtatas, &QPushButton::clicked, this, &TqwrendelesForm::on_btnNyomtatas_clicked);
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { btnUjUzenetClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { QWFajlok::FajlMegnezes(webfile, this); });
    connect(btnEllenorzes, &QPushButton::clicked, this, [this] { QWFajlok::FajlEllenorzes(webfile); });
    connect(btnFrissites, &QPushButton::clicked, this,
            [this] { TervixUtils::FrissitesKulcsPozicioval(webfile, QStringLiteral("kod")); });
    // With no job bag assigned the label is empty and the button gets 0, so the conversion never
    // sees an empty text.
    btnTaska->onGetTaskaszam = [this] {
        return lblTaskaszam->text().isEmpty() ? 0 : TervixCommonTools::TaskaszambolSzam(lblTaskaszam->text());
    };
    btnBezaras->SetModalResult(mrCancel);
    // The number picks the mode in UjTaskaClick: 10 is the reprint, which first asks for a job bag
    // to copy; 1 starts a new one.
    connect(btnUjTaska, &QPushButton::clicked, this, [this] { UjTaskaClick(1); });
    connect(btnUjUtannyomas, &QPushButton::clicked, this, [this] { UjTaskaClick(10); });
    connect(btnMeglevoTaska, &QPushButton::clicked, this, [this] { MeglevoTaskaClick(); });
    connect(btnVisszautasitas, &QPushButton::clicked, this, [this] { VisszautasitasClick(); });
}

// Runs after setupUi and after the data sources are made, since it needs both. The column names
// must be fields of the select statements in the constructor, and the views are read-only.
void TqwrendelesForm::Racsok()
{
    tvWebfile = CreateGridView(gWebfile, QStringLiteral("tvWebfile"), dsWebfile,
                               {{"lokalisfajl", Ford("Fájlnév")},
                                {"leiras", Ford("Leírás")},
                                {"teljes_meret", Ford("Összes kB")},
                                {"preflightallapot", Ford("Ellenőrzés")}},
                               {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    QWFajlok::EllenorzesSzinezes(tvWebfile, this);
    tvWebDiszpo = CreateGridView(gWebDiszpo, QStringLiteral("tvWebDiszpo"), dsWebDiszpo,
                                 {{"idopont", Ford("Dátum")},
                                  {"idopont_megjegyzes", Ford("Idő")},
                                  {"mennyiseg", Ford("Mennyiség")},
                                  {"cegnev", Ford("Cég")},
                                  {"isz", Ford("I.sz.")},
                                  {"varos", Ford("Város")},
                                  {"utca", Ford("Utca")},
                                  {"kontaktnev", Ford("Kontakt")}},
                                 {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    tvKommentek = QWKomment::KommentLista(gKommentek, QStringLiteral("tvKommentek"), dsKommentek, memoKomment);
}

void TqwrendelesForm::on_WebDiszpo_AfterScroll(TDataSet* d)
{
    // An empty list clears the memo; otherwise it would keep the text of an earlier row.
    memoDiszpo->setPlainText(d->IsEmpty() ? QString() : d->FieldByName(QStringLiteral("megjegyzes"))->AsString());
}

// Does nothing when the order's munkaszam found no row in munka, as there is then no quote to
// open.
void TqwrendelesForm::on_btnAjanlat_clicked()
{
    if (aj->Active() && !aj->IsEmpty())
        AjanlatHivasok::AjanlatSzerkesztoMegnyitas(aj->FieldByName(QStringLiteral("ajanlat"))->AsInteger(),
                                                  aj->FieldByName(QStringLiteral("verzio"))->AsInteger());
}

void TqwrendelesForm::on_btnNyomtatas_clicked()
{
    QPrinter p;
    // Prints what the view shows, so price rows are on paper only if FArral let them into the
    // page.
    if (dialogs::PrintDialog(p, this))
        WebBrowser1->print(&p);
}

TqwrendelesForm::~TqwrendelesForm() = default;

// The document is read before the queries open, because their parameters come from it; if reading
// raises, no label has been filled yet.
void TqwrendelesForm::FormShow()
{
    pcAdatok->setCurrentIndex(0);
    Adatok = qwrendeles::RendelesOlvasas(XML);
    const TQWRendelesAdatok& a = Adatok;
    TervixQuery::ReopenByParam(webfile, QStringLiteral("szam"), a.szam, true);
    TervixQuery::ReopenByParam(WebDiszpo, QStringLiteral("szam"), a.szam, true);
    TervixQuery::ReopenByParam(SQL, QStringLiteral("szam"), a.szam, true);
    TervixQuery::ReopenByParam(Kommentek, QStringLiteral("rendeles"), QString::number(a.szam), true);
    TervixQuery::ReopenByParam(aj, QStringLiteral("kod"), a.munkaszam, false);

    lblCim->setText(a.cim);
    lblAnyagleadas->setText(qwrendeles::DatumSzoveg(a.anyagle) + u' ' + a.anyagleido);
    lblKapcsolat->setText(a.Anyagle.nev);
    lblHatarido->setText(qwrendeles::DatumSzoveg(a.Szallitas) + u' ' + a.szallitasido);
    lblFelado->setText(a.Felado.nev);
    lblRendeles->setText(QString::number(a.szam));
    lblKelt->setText(qwrendeles::DatumSzoveg(a.kelt));
    lblVevoRszam->setText(a.po);
    lblImprimalas->setText(a.imprimalas);
    lblJovahagyo->setText(a.Imp.Van ? a.Imp.nev : QString());
    btnJovahagyo->setEnabled(a.Imp.Van);
    lblImpMegjegyzes->setText(a.imprimalasMegjegyzes);
    memoGepindulas->setPlainText(a.GepindulasSzoveg);
    lblGepindulashoz->setText(a.gepindul ? a.Ert.nev : QString());
    btnGepindulashoz->setEnabled(a.gepindul);
    lblSzamlazas->setText(a.szamlanev + u'\n' + a.szamlaisz + u' ' + a.szamlavaros + u'\n' + a.szamlautca);
    lblAdoszam->setText(a.adoszam);
    cbMentes->setChecked(a.szamlasave);
    lblTermekdij->setText(a.termekdijNev);
    // Stays null when there is no usable code, and the category label is then blank.
    QVariant kat;
    if (a.termekdijKod >= 0)
        TervixQuery::GetSQLValue(QStringLiteral("select nev from termekdij where kod = :kod"), {QStringLiteral("kod")},
                                 {a.termekdijKod}, QString(), kat);
    lblKategoria->setText(kat.isNull() ? QString() : kat.toString());
    lblAjanlat->setText(aj->IsEmpty() ? QString()
                                      : aj->FieldByName(QStringLiteral("ajanlat"))->AsString() + u'/'
                                            + aj->FieldByName(QStringLiteral("verzio"))->AsString());
    lblTaskaszam->setText(SQL->IsEmpty() ? QString() : SQL->FieldByName(QStringLiteral("taskaszam"))->AsString());

    // Tabs 1 and 2 carry their row count, for instance "Fájlok - 3 db", and are hidden when their
    // list is empty. Tab 0 is left alone, so the index set at the start stays valid.
    pcAdatok->setTabText(1, Ford("Fájlok - ") + QString::number(webfile->RecordCount()) + Ford(" db"));
    pcAdatok->setTabVisible(1, !webfile->IsEmpty());
    pcAdatok->setTabText(2, Ford("Diszpó - ") + QString::number(WebDiszpo->RecordCount()) + Ford(" db"));
    pcAdatok->setTabVisible(2, !WebDiszpo->IsEmpty());

    Oldal = qwrendeles::RendelesOldal(a, FArral);
    WebBrowser1->setHtml(Oldal);
}

// Opens the binding dialog for the customer of this order. K.kod is the portal's id of the person,
// not the code of a contact record.
void TqwrendelesForm::KontaktGomb(const TQWRendelesAdatok::TKontakt& K, const QString& Nev)
{
    QWNevkapocs::NevKapcsolas(Adatok.partner, K.kod, Nev, K.email, K.tel, K.mobil);
}

void TqwrendelesForm::btnUjUzenetClick()
{
    // The 5 is the same hivatkozas_tipus that the Kommentek query filters on, so the two have to
    // change together. On false the list is not reloaded.
    if (!GuiDatamodule::PortalKommentFelvetel(GuiAdatmodul, 5, Adatok.szam))
        return;
    TervixQuery::ReopenByParam(Kommentek, QStringLiteral("rendeles"), QString::number(Adatok.szam), true);
}

namespace {

// The order row as the window read it.
void LatottRendeles(TTervixQuery* SQL, QWRendelesFeldolgozas::TFeladat& F)
{
    // Read again instead of using the row from the opening of the window, since the order may have
    // changed in the meantime. No row gives state 0 and an empty number.
    SQL->Close();
    SQL->Open();
    F.LatottAllapot = SQL->IsEmpty() ? 0 : SQL->FieldByName(QStringLiteral("allapot"))->AsInteger();
    F.LatottTaskaszam = SQL->IsEmpty() ? QString() : SQL->FieldByName(QStringLiteral("taskaszam"))->AsString();
}

}  // namespace

// Fills the part of the task that is common to all modes; Mod, Kontaktok and Valasztott remain as
// the caller set them. False means the user declined, and the caller must stop.
bool TqwrendelesForm::Elokeszites(QWRendelesFeldolgozas::TFeladat& F)
{
    F.Adatok = Adatok;
    F.Xml = XML;
    F.ImprimalasOpciok = ImprimalasOpciok;
    F.MunkaKod = Adatok.munkaszam;
    if (aj->Active() && !aj->IsEmpty()) {
        F.AjanlatSzam = aj->FieldByName(QStringLiteral("ajanlat"))->AsInteger();
        F.Verzio = aj->FieldByName(QStringLiteral("verzio"))->AsInteger();
    }
    LatottRendeles(SQL, F);
    // An order that has its job bag moves to another one only when the user says so.
    if (F.LatottAllapot == 20 && !F.LatottTaskaszam.isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(Ford("A megrendeléshez már tartozik táska: ") + F.LatottTaskaszam
                                               + Ford(". Másik táskához rendeli?")))
        return false;
    return true;
}

// Needs LatottTaskaszam, so it runs after Elokeszites. The question comes up only if the earlier
// job bag is found and its elotaska is false; in other cases ElozoXmlTorles keeps its default.
void TqwrendelesForm::ElozoTaskaKerdes(QWRendelesFeldolgozas::TFeladat& F)
{
    if (F.LatottTaskaszam.trimmed().isEmpty())
        return;
    QVariant elotaska;
    TervixQuery::GetSQLValue(QStringLiteral("select elotaska from taska where taskaszam = :t"), {QStringLiteral("t")},
                             {F.LatottTaskaszam}, QStringLiteral("elotaska"), elotaska);
    if (!elotaska.isNull() && !elotaska.toBool())
        F.ElozoXmlTorles = frmTervixMsgDialog::TervixQuestion(Ford("Törli az előző, már hozzárendelt ")
                                                              + F.LatottTaskaszam + Ford(".  táskából a megrendelést?"));
}

// On an exception or a target of 0 or less the window stays open and the portal is told nothing.
// After success the messages come first, then the state report, the files, and finally the closing
// of the window.
void TqwrendelesForm::Vegrehajtas(const QWRendelesFeldolgozas::TFeladat& F)
{
    int cel = 0;
    QStringList uzenetek;
    try {
        cel = QWRendelesFeldolgozas::Vegrehajtas(F, &uzenetek);
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    if (cel <= 0)
        return;
    for (const QString& u : uzenetek)
        frmTervixMsgDialog::TervixShowMessage(u);
    AllapotJelentes();
    // Asked once the order went into its job bag.
    webfile->Close();
    webfile->Open();
    // The question is skipped when the order has no files. The && keeps the dialog from opening in
    // that case.
    const bool csatol = !webfile->IsEmpty()
                        && frmTervixMsgDialog::TervixQuestion(Ford("Csatolja a feltöltött fájlokat is?"));
    if (csatol) {
        for (webfile->First(); !webfile->Eof(); webfile->Next())
            QWFajlok::QWFajlTaskahozCsatolasa(webfile, cel);
    }
    TervixQuery::ReopenByParam(webfile, QStringLiteral("szam"), Adatok.szam, true);
    // Reloaded before the editor opens, because the job bag number passed to it is taken from the
    // label set from this row.
    TervixQuery::ReopenByParam(SQL, QStringLiteral("szam"), Adatok.szam, true);
    lblTaskaszam->setText(SQL->IsEmpty() ? QString() : SQL->FieldByName(QStringLiteral("taskaszam"))->AsString());
    if (F.Mod != QWRendelesFeldolgozas::TMod::MeglevoTaska)
        Taska::TaskaSzerkesztoMegnyitas(lblTaskaszam->text());
    Close();
}

// Every question is asked before Vegrehajtas, so leaving at any of the returns means the task is
// not executed.
void TqwrendelesForm::UjTaskaClick(int Tag)
{
    QWRendelesFeldolgozas::TKontaktok k;
    TQWRendelesAdatok::TKontakt hianyzo;
    // A contact that cannot be resolved leads to the binding dialog for that person and ends the
    // click. The user presses the button again afterwards, and the check starts anew.
    if (!QWRendelesFeldolgozas::KontaktFeloldas(Adatok, k, hianyzo)) {
        KontaktGomb(hianyzo, hianyzo.nev);
        return;
    }
    QWRendelesFeldolgozas::TFeladat f;
    f.Mod = Tag == 10 ? QWRendelesFeldolgozas::TMod::Utannyomas : QWRendelesFeldolgozas::TMod::UjTaska;
    f.Kontaktok = k;
    if (!Elokeszites(f))
        return;
    if (Tag == 10) {
        int kod = 0;
        if (!Taskakereses::TaskaValasztas(kod, Adatok.partner, false) || kod <= 0)
            return;
        QVariant szam, elotaska;
        TervixQuery::GetSQLValue(QStringLiteral("select taskaszam from taska where szam = :s"), {QStringLiteral("s")},
                                 {kod}, QStringLiteral("taskaszam"), szam);
        TervixQuery::GetSQLValue(QStringLiteral("select elotaska from taska where szam = :s"), {QStringLiteral("s")},
                                 {kod}, QStringLiteral("elotaska"), elotaska);
        // Works only after Elokeszites, which has read LatottTaskaszam; the order's own job bag is
        // refused as the source of the copy.
        if (szam.toString() == f.LatottTaskaszam) {
            frmTervixMsgDialog::TervixErrorMessage(Ford("Ez ugyanaz a táska."));
            return;
        }
        // A null value converts to false, so only a job bag explicitly marked in elotaska is
        // refused.
        if (elotaska.toBool()) {
            frmTervixMsgDialog::TervixErrorMessage(Ford("Ez egy előtáska."));
            return;
        }
        f.Valasztott = kod;
        // The copy's dialog and questions before anything is locked; into a
        // waiting pre-job-bag the number stays the pre-job-bag's.
        if (!Taska::TaskaMasolasElokeszites(kod, f.Masolas, {},
                                            QWRendelesFeldolgozas::ElotaskaSzama(f.LatottTaskaszam)))
            return;
    }
    ElozoTaskaKerdes(f);
    Vegrehajtas(f);
}

// Unlike UjTaskaClick, this neither resolves contacts nor prepares a copy: the chosen job bag is
// itself the target. It is picked first, so a cancelled choice ends before any question about an
// earlier assignment.
void TqwrendelesForm::MeglevoTaskaClick()
{
    int kod = 0;
    if (!Taskakereses::TaskaValasztas(kod, Adatok.partner, true) || kod <= 0)
        return;
    QWRendelesFeldolgozas::TFeladat f;
    f.Mod = QWRendelesFeldolgozas::TMod::MeglevoTaska;
    f.Valasztott = kod;
    if (!Elokeszites(f))
        return;
    ElozoTaskaKerdes(f);
    Vegrehajtas(f);
}

// The state is sent only after the refusal has gone through without an exception. The window stays
// open, and clearing the label makes btnTaska report 0 from then on.
void TqwrendelesForm::VisszautasitasClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(Ford("Valóban visszautasítja a megrendelést?")))
        return;
    try {
        QWRendelesFeldolgozas::Visszautasitas(Adatok.szam);
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    AllapotJelentes();
    TervixQuery::ReopenByParam(SQL, QStringLiteral("szam"), Adatok.szam, true);
    lblTaskaszam->setText(QString());
}

void TqwrendelesForm::AllapotJelentes()
{
    QString hiba;
    // hiba is shown only on failure. A failed sending does not raise here, so the callers carry on
    // with their remaining steps.
    if (QWRendelesAllapot::AllapotKuldes(Adatok.szam, hiba))
        frmTervixMsgDialog::TervixShowMessage(Ford("Státusz módosítva."));
    else
        frmTervixMsgDialog::TervixShowMessage(hiba);
}
