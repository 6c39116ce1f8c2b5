/*
 * Builds a letter as a list of HTML fragments and, when saving is on, stores each fragment as a
 * row of the tervixlevel table. The row methods end in SorMentes, which appends to FSorok and may
 * insert the row, and Text joins the fragments. A stored letter starts with ResetLevel; then
 * FejlecLogoval opens the document, the content rows follow and LevelVege closes it.
 * HTMLLevelSzoveg and LevelBetoltes read a stored letter back. Labels are translated through a
 * list of name=value lines, while TTervixLevelSzotar looks words up in a database table.
 */
#include "communication/letters/tervixlevel.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/strutils.h"
#include "platform/db/fields.h"
#include "ui/htmleditor.h"

#include <memory>
#include "hooks/quoteshooks.h"

namespace TervixLevel {

// The braces mark the places that Alairas fills in. Telephone and e-mail follow the position in
// the same cell without a break between them, because their prefixes bring their own "<BR>"; an
// empty telephone therefore leaves no blank line.
QString DefaultAlairasSablon()
{
    return QStringLiteral(
        "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" class=\"level\">\r"
        "     <TR>\r"
        "         <TD width=\"50%\" class=\"nev\">{aláíró2_név}</TD>\r"
        "         <TD class=\"nev\">{aláíró_név}</TD>\r"
        "     </TR>\r"
        "     <TR>\r"
        "         <TD width=\"50%\" class=\"beosztas\">{aláíró2_beosztás}</TD>\r"
        "         <TD class=\"beosztas\">{aláíró_beosztás}{aláíró_telefon}{aláíró_email}</TD>\r"
        "     </TR>\r"
        "     <TR>\r"
        "         <TD colspan=\"2\"><P class=\"text\">{kelt}</P></TD>\r"
        "     </TR>\r"
        "</TABLE>");
}

// These are process-wide settings that Alairas reads at each call, so a change applies to letters
// signed afterwards.
QString LevelAlairasSablon = DefaultAlairasSablon();
QString LevelEmailPrefix = QStringLiteral("<BR>E-mail:");
QString LevelTelefonPrefix = QStringLiteral("<BR>Tel:");
QString DefaultLevelEmailCim;

namespace {

const QChar CR = u'\r';

// The statements every letter of the process shares.
TTervixExecSQL& SorBeszuras()
{
    static const std::unique_ptr<TTervixExecSQL> q = [] {
        auto p = std::make_unique<TTervixExecSQL>();
        p->SetSQLText(QStringLiteral(
            "insert into tervixlevel (leveltipus, levelkod, sortipus, cimkeclass, adatclass, cimke, adat, html, colspan)"
            " values (:leveltipus, :levelkod, :sortipus, :cimkeclass, :adatclass, :cimke, :adat, :html, :colspan)"));
        return p;
    }();
    return *q;
}

// string_agg over no rows gives null, which coalesce turns into an empty string, so an unknown
// letter reads as empty text. The fragments come in kod order and are joined with a line feed, as
// in TTervixLevel::Text.
TTervixQuery& LevelOlvasas()
{
    static const std::unique_ptr<TTervixQuery> q = [] {
        auto p = std::make_unique<TTervixQuery>();
        p->SetSQLText(QStringLiteral(
            "select coalesce(string_agg(html, E'\\n' order by kod), '') as szoveg from tervixlevel"
            " where leveltipus = :leveltipus and levelkod = :levelkod"));
        return p;
    }();
    return *q;
}

}  // namespace

QString NevBehelyettesites(const QString& aSzoveg, const QString& aNev)
{
    // One pass: a name that holds the other form is not replaced again.
    return StringReplaceMulti(aSzoveg, {{QStringLiteral("<név>"), aNev}, {QStringLiteral("{név}"), aNev}},
                              rfIgnoreCase);
}

QString HTMLLevelSzoveg(const QString& aLeveltipus, int aLevelkod)
{
    TTervixQuery& q = LevelOlvasas();
    // The shared query may have served another letter, so it is closed before the parameters are
    // set.
    q.Close();
    q.ParamByName(QStringLiteral("leveltipus"))->SetAsString(aLeveltipus);
    q.ParamByName(QStringLiteral("levelkod"))->SetAsInteger(aLevelkod);
    q.Open();
    // The text is copied out before Close, after which the field no longer has a row to read from.
    const QString s = q.FieldByName(QStringLiteral("szoveg"))->AsString();
    q.Close();
    return s;
}

// A letter with no stored rows opens no viewer.
void HTMLLevelMegjelenites(const QString& aLeveltipus, int aLevelkod)
{
    const QString s = HTMLLevelSzoveg(aLeveltipus, aLevelkod);
    if (!s.isEmpty())
        HtmlEditor::HTMLMegtekintes(s, QString());
}

// Gives the attribute with a leading space, so it can follow "<TD" directly: 2 becomes '
// colspan="2"'. The values 1 and -1 give nothing; -1 is what rows without a span of their own pass
// to SorMentes.
QString ColspanAttributum(int aColSpan)
{
    return aColSpan > 1 ? QStringLiteral(" colspan=\"%1\"").arg(aColSpan) : QString();
}

}  // namespace TervixLevel

using TervixLevel::ColspanAttributum;
using TervixLevel::CR;

TTervixLevel::TTervixLevel() = default;
TTervixLevel::~TTervixLevel() = default;

// Joins with the same line feed as the database read, so a letter just built and the same letter
// loaded again have the same layout.
QString TTervixLevel::Text() const
{
    return FSorok.join(u'\n');
}

// Splitting an empty string would give a list with one empty line, so empty text is turned into an
// empty list. A fragment that contains line feeds, such as the style sheet, comes back as several
// entries, but Text joins them to the same string.
void TTervixLevel::SetText(const QString& Text)
{
    FSorok = Text.isEmpty() ? QStringList() : Text.split(u'\n');
}

// Accepts lists with any of the three line endings. CRLF is handled before the lone CR, so it
// counts as one break; blank lines are dropped.
void TTervixLevel::SzotarFeltoltes(const QString& aSzotarLista)
{
    QString s = aSzotarLista;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    FSzotar = s.split(u'\n', Qt::SkipEmptyParts);
}

QString TTervixLevel::Szotar(const QString& aCimke) const
{
    // The lookup by name of a string list: the part before the first "=",
    // without regard to case.
    for (const QString& sor : FSzotar) {
        // Lines without "=" are skipped, and the first line with a matching name decides. Only the
        // first "=" separates, so "a=b=c" translates "a" to "b=c".
        const int eq = sor.indexOf(u'=');
        if (eq < 0 || sor.left(eq).compare(aCimke, Qt::CaseInsensitive) != 0)
            continue;
        const QString ertek = sor.mid(eq + 1);
        // With the line "Méret=Size" the label "méret" becomes "Size". With "Méret=" the label
        // itself is returned, so an empty translation never blanks out a label.
        return ertek.isEmpty() ? aCimke : ertek;
    }
    return aCimke;
}

// The date format is kept in the dictionary under the name "Dátum". Szotar returns the name itself
// when it finds nothing, so getting "Dátum" back means that no format was given and the default
// applies.
QString TTervixLevel::SzotarDatum() const
{
    QString f = Szotar(QStringLiteral("Dátum"));
    if (f == QStringLiteral("Dátum") || f.isEmpty())
        f = QStringLiteral("yyyy.mm.dd");
    return TervixUtils::DatumFormatumMagyar(f, QString());
}

// Called at the end of the heading, description, data and price rows. It spans two columns, since
// the data and price rows have a label cell and a value cell.
void TTervixLevel::SpacerHaKell()
{
    if (FKellSpacer)
        Spacer(2);
}

void TTervixLevel::Spacer(int aColSpan)
{
    SorMentes(QStringLiteral("separator"), QStringLiteral("separator"), QString(), QString(), QString(),
              QStringLiteral("<TR class=\"separator\"><TD") + ColspanAttributum(aColSpan) +
                  QStringLiteral(">&nbsp;</TD></TR>"),
              aColSpan);
}

// Opens the document in separately stored pieces: meta data, title, style sheet, the end of the
// head with the start of the body, and the logo. The body piece leaves CENTER and the outer TABLE
// open, so the rows added later are its table rows, and LevelVege must close both.
void TTervixLevel::FejlecLogoval(const QString& aTitle, int aCegkod)
{
    using namespace TervixCommonTools;
    const QString nyomda = Nyomda.nev;
    // The installation's name is text: escaped where it goes into HTML.
    const QString nyomdaHtml = nyomda.toHtmlEscaped();
    SorMentes(QStringLiteral("meta"), QString(), QString(), nyomda, QString(),
              QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") + CR +
                  QStringLiteral("<HTML><head>") + CR +
                  QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">") + CR +
                  QStringLiteral("<meta name=\"author\" content=\"Tervix Kalkulációs Rendszer\">") + CR +
                  QStringLiteral("<meta name=\"description\" content=\"") + nyomdaHtml + QStringLiteral("\">"),
              -1);
    SorMentes(QStringLiteral("title"), QString(), QString(), aTitle, QString(),
              QStringLiteral("<title>") + aTitle + QStringLiteral("</title>"), -1);
    const QString css = LevelCSS.join(u'\n');
    SorMentes(QStringLiteral("css"), QString(), QString(), css, QString(), css, -1);
    // This piece ends inside the outer table, so whatever is added after it has to be a complete
    // table row.
    QString vege = QStringLiteral("</head>") + CR + QStringLiteral("<BODY>") + CR +
                   QStringLiteral("<CENTER><TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2 class=\"level\">");
    // For these three installations an empty row is added above the letter's content.
    if (IsNyomdaIn({1, 111, 1111}))
        vege += CR + QStringLiteral("<TR><TD><BR></TD></TR>");
    SorMentes(QStringLiteral("metavege"), QString(), QString(), QString(), QString(), vege, -1);
    // The header value is used as the image source, and the installation's name as its alternative
    // text. Without a value the logo row is left out, since an image without a source would show
    // as broken.
    const QString fejlec = GetCegFejlec(aCegkod);
    if (!fejlec.isEmpty())
        SorMentes(QStringLiteral("logo"), QString(), QString(), fejlec, QString(),
                  QStringLiteral("<TR class=\"logo\"><TD><IMG src=\"") + fejlec + QStringLiteral("\" alt=\"") +
                      nyomdaHtml + QStringLiteral("\"></TD></TR>"),
                  -1);
}

void TTervixLevel::Iktatoszam(const QString& aSzoveg)
{
    SorMentes(QStringLiteral("iktszam"), QStringLiteral("iktszam"), QString(), aSzoveg, QString(),
              QStringLiteral("<TR><TD><P class=\"iktszam\">") + aSzoveg + QStringLiteral("<BR><BR></P></TD></TR>"), -1);
}

void TTervixLevel::Cegnev(const QString& aSzoveg)
{
    SorMentes(QStringLiteral("cegnev"), QString(), QString(), aSzoveg, QString(),
              QStringLiteral("<TR><TD>") + aSzoveg + QStringLiteral("<BR><BR></TD></TR>"), -1);
}

void TTervixLevel::Megszolitas(const QString& aSzoveg)
{
    SorMentes(QStringLiteral("megszolitas"), QStringLiteral("megszolitas"), QString(), aSzoveg, QString(),
              QStringLiteral("<TR><TD><P class=\"megszolitas\">") + aSzoveg +
                  QStringLiteral("<BR><BR></P></TD></TR>"),
              -1);
}

// Turns longer text into HTML through SzovegHTMLbe with the class "text". The row is skipped when
// the text is empty; the check comes before "<BR>" is added, as the text would never be empty
// after that. The stored row keeps the unconverted text beside the finished HTML.
void TTervixLevel::NagySzoveg(const QString& aSzoveg)
{
    if (aSzoveg.isEmpty())
        return;
    QString p;
    TervixUtils::SzovegHTMLbe(aSzoveg + QStringLiteral("<BR>"), false, QStringLiteral("text"), p);
    SorMentes(QStringLiteral("nagyszoveg"), QStringLiteral("text"), QString(), aSzoveg, QString(),
              QStringLiteral("<TR><TD>") + p + QStringLiteral("</TD></TR>"), -1);
}

// Adds the style attribute only when a style is given. With Eleje "<TR><TD>" and no style the
// result is '<TR><TD><TABLE class="sor" border="0" cellpadding="2" cellspacing="0">'.
static QString BelsoTablaNyitas(const QString& Eleje, const QString& aStyle)
{
    QString h = Eleje + QStringLiteral("<TABLE class=\"sor\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\"");
    if (!aStyle.isEmpty())
        h += QStringLiteral(" style=\"") + aStyle + QStringLiteral("\" ");
    return h + u'>';
}

// Opens a table nested in one row of the outer table. Until BelsoTablaVege closes TABLE, CENTER,
// TD and TR again, further rows belong to the inner table.
void TTervixLevel::BelsoTablaKezd(const QString& aStyle)
{
    SorMentes(QStringLiteral("belsotablakezd"), aStyle, QString(), QString(), QString(),
              BelsoTablaNyitas(QStringLiteral("<TR><TD><CENTER>"), aStyle), -1);
}

void TTervixLevel::SimaBelsoTablaKezd(const QString& aStyle)
{
    SorMentes(QStringLiteral("belsotablakezd"), aStyle, QString(), QString(), QString(),
              BelsoTablaNyitas(QStringLiteral("<TR><TD>"), aStyle), -1);
}

// The class goes on the row, and the cell spans the label and value columns.
void TTervixLevel::CimSorSpacerrel(const QString& aSzoveg, const QString& aClass)
{
    SorMentes(QStringLiteral("cimsor"), aClass, QString(), aSzoveg, QString(),
              QStringLiteral("<TR class=\"") + aClass + QStringLiteral("\"><TD colspan=2>") + aSzoveg +
                  QStringLiteral("</TD></TR>"),
              -1);
    SpacerHaKell();
}

// Unlike the heading row, the row keeps the fixed class "tablazat" and the given class goes on the
// cell.
void TTervixLevel::LeirasSorSpacerrel(const QString& aSzoveg, const QString& aClass)
{
    SorMentes(QStringLiteral("leirassor"), aClass, QString(), aSzoveg, QString(),
              QStringLiteral("<TR class=\"tablazat\"><TD colspan=\"2\" class=\"") + aClass + QStringLiteral("\">") +
                  aSzoveg + QStringLiteral("</TD></TR>"),
              -1);
    SpacerHaKell();
}

// Writes a label cell and a value cell. With the dictionary line "Méret=Size" the label "Méret" is
// shown as "Size:"; an empty label gives an empty cell without a colon. The text goes in as HTML,
// so it may hold markup. The stored row keeps the label as passed in, untranslated.
void TTervixLevel::AdatSorSpacerrel(const QString& aCimke, const QString& aSzoveg, const QString& aCimkeClass,
                                    const QString& aAdatClass)
{
    // The label is looked up as it stands; its translation is text.
    const QString cimke = aCimke.isEmpty() ? QString() : Szotar(aCimke).toHtmlEscaped() + u':';
    SorMentes(QStringLiteral("adatsor"), aCimkeClass, aAdatClass, aCimke, aSzoveg,
              QStringLiteral("<TR class=\"tablazat\"><TD class=\"") + aCimkeClass + QStringLiteral("\">") + cimke +
                  QStringLiteral("</TD><TD width=\"75%\" class=\"") + aAdatClass + QStringLiteral("\">") + aSzoveg +
                  QStringLiteral("</TD></TR>"),
              -1);
    SpacerHaKell();
}

// Builds the label as the data row does, but stores the translated one, colon included.
void TTervixLevel::ArSorSpacerrel(const QString& aCimke, const QString& aSzoveg, const QString& aCimkeClass,
                                  const QString& aAdatClass)
{
    // The label is looked up as it stands; its translation is text.
    const QString cimke = aCimke.isEmpty() ? QString() : Szotar(aCimke).toHtmlEscaped() + u':';
    SorMentes(QStringLiteral("arsor"), aCimkeClass, aAdatClass, cimke, aSzoveg,
              QStringLiteral("<TR class=\"tablazat\"><TD class=\"ar_cimke\">") + cimke +
                  QStringLiteral("</TD><TD class=\"ar\">") + aSzoveg + QStringLiteral("</TD></TR>"),
              -1);
    SpacerHaKell();
}

void TTervixLevel::LinkSor(const QString& aSzoveg, const QString& aClass)
{
    SorMentes(QStringLiteral("link"), aClass, QString(), aSzoveg, QString(),
              QStringLiteral("<TR class=\"") + aClass + QStringLiteral("\"><TD COLSPAN=2><DIV ALIGN=CENTER>") + aSzoveg +
                  QStringLiteral("</DIV></TD></TR>"),
              -1);
}

// Unlike Spacer, this row has the class "verzioelvalaszto", so the style sheet can give the two
// kinds of gap a different look. The "&nbsp;" gives the cell content, so that browsers do not
// collapse it.
void TTervixLevel::UresSor(int aColSpan)
{
    SorMentes(QStringLiteral("uressor"), QStringLiteral("verzioelvalaszto"), QString(), QString(), QString(),
              QStringLiteral("<TR class=\"verzioelvalaszto\"><TD") + ColspanAttributum(aColSpan) +
                  QStringLiteral(">&nbsp;</TD></TR>"),
              aColSpan);
}

// The text is used unchanged as the whole fragment, so it must bring its own row and cell tags to
// fit the table that is open at that point.
void TTervixLevel::Egyedisor(const QString& aSzoveg)
{
    SorMentes(QStringLiteral("egyedi"), QString(), QString(), aSzoveg, QString(), aSzoveg, -1);
}

// The counterpart of NagySzoveg for use inside a nested table: class and column span can be
// chosen, the converted text is what gets stored, and empty text still gives a row.
void TTervixLevel::BelsoNagySzoveg(const QString& aSzoveg, const QString& aClass, int aColSpan)
{
    QString p;
    TervixUtils::SzovegHTMLbe(aSzoveg + QStringLiteral("<BR>"), false, aClass, p);
    SorMentes(QStringLiteral("belsonagyszoveg"), aClass, QString(), p, QString(),
              QStringLiteral("<TR class=\"") + aClass + QStringLiteral("\"><TD") + ColspanAttributum(aColSpan) +
                  u'>' + p + QStringLiteral("</TD></TR>"),
              aColSpan);
}

void TTervixLevel::BelsoTablaVege()
{
    SorMentes(QStringLiteral("belsotablavege"), QString(), QString(), QString(), QString(),
              QStringLiteral("</TABLE></CENTER></TD></TR>"), -1);
}

void TTervixLevel::Udvozlet(const QString& aSzoveg)
{
    SorMentes(QStringLiteral("udvozlet"), QStringLiteral("text"), QString(), QString(), QString(),
              QStringLiteral("<TR><TD><P class=\"text\"><BR>") + aSzoveg + QStringLiteral("</P></TD></TR>"), -1);
}

// Copies the user's details into AlairasAdat, from which Alairas builds the signature, so it has
// to be called before it. For an unknown user the record keeps what it held.
void TTervixLevel::FelhasznaloAlairas(int aKod)
{
    const TTervixUserData* u = TervixCommonTools::GetUserData(aKod);
    if (!u)
        return;
    AlairasAdat.AlairoNev = u->daNev();
    AlairasAdat.AlairoBeosztas = u->daBeosztas();
    AlairasAdat.AlairoTel = u->daTel();
    AlairasAdat.AlairoTel2 = u->daUserTel2();
    AlairasAdat.AlairoEmail = u->daEmail();
}

// Fills the signature template from AlairasAdat and adds it as one row. The prefixes are written
// back into the record, so after the call its telephone and e-mail hold display text and no longer
// the plain values.
void TTervixLevel::Alairas()
{
    QString s = TervixLevel::LevelAlairasSablon;
    TTervixLevelAlairoRecord& a = AlairasAdat;
    // A ready-made HTML signature takes the place of the name, and position, telephone and e-mail
    // are cleared so that they do not appear beside it. The default e-mail address is used only
    // when there is no such HTML and the signer has no address.
    if (!a.AlairoHTML.isEmpty()) {
        a.AlairoNev = a.AlairoHTML;
        a.AlairoBeosztas.clear();
        a.AlairoTel.clear();
        a.AlairoEmail.clear();
    } else if (a.AlairoEmail.isEmpty()) {
        a.AlairoEmail = TervixLevel::DefaultLevelEmailCim;
    }
    // A prefix is added only to a value that is present, so an empty one leaves no bare "Tel:" in
    // the letter. With the default prefix, "123" becomes "<BR>Tel: 123".
    if (!a.AlairoTel.isEmpty())
        a.AlairoTel = TervixLevel::LevelTelefonPrefix + u' ' + a.AlairoTel;
    if (!a.AlairoTel2.isEmpty())
        a.AlairoTel2 = TervixLevel::LevelTelefonPrefix + u' ' + a.AlairoTel2;
    if (!a.AlairoEmail.isEmpty())
        a.AlairoEmail = TervixLevel::LevelEmailPrefix + u' ' + a.AlairoEmail;
    s = StringReplaceMulti(s,
                           {{QStringLiteral("{aláíró_név}"), a.AlairoNev},
                            {QStringLiteral("{aláíró_beosztás}"), a.AlairoBeosztas},
                            {QStringLiteral("{aláíró_telefon}"), a.AlairoTel},
                            {QStringLiteral("{aláíró_telefon2}"), a.AlairoTel2},
                            {QStringLiteral("{aláíró_email}"), a.AlairoEmail},
                            {QStringLiteral("{aláíró2_név}"), a.Alairo2Nev},
                            {QStringLiteral("{aláíró2_beosztás}"), a.Alairo2Beosztas},
                            {QStringLiteral("{kelt}"), a.Kelt}},
                           rfReplaceAll | rfIgnoreCase);
    SorMentes(QStringLiteral("alairas"), QString(), QString(), s, QString(),
              QStringLiteral("<TR><TD>") + CR + s + QStringLiteral("</TD></TR>"), -1);
}

// Closes what FejlecLogoval left open, so it has to be the last row, with nested tables already
// closed.
void TTervixLevel::LevelVege()
{
    SorMentes(QStringLiteral("levelvege"), QString(), QString(), QString(), QString(),
              QStringLiteral("</TABLE></CENTER></BODY></HTML>"), -1);
}

// The single point through which the row methods add to the letter. The HTML goes into FSorok in
// any case; the table row is written only when saving is on and both a letter type and a positive
// code are known. A letter can thus be built for display alone, without touching the database.
void TTervixLevel::SorMentes(const QString& aSortipus, const QString& aCimkestyle, const QString& aAdatStyle,
                             const QString& aCimke, const QString& aAdat, const QString& aHTML, int aColSpan)
{
    FSorok << aHTML;
    if (!FMentessel || FLeveltipus.isEmpty() || FLevelkod <= 0)
        return;
    TTervixExecSQL& q = TervixLevel::SorBeszuras();
    // The insert statement is shared by all letters, so each parameter is set for each row,
    // including the empty ones; otherwise a value of the previous row would be stored again.
    q.ParamByName(QStringLiteral("leveltipus"))->SetAsString(FLeveltipus);
    q.ParamByName(QStringLiteral("levelkod"))->SetAsInteger(FLevelkod);
    q.ParamByName(QStringLiteral("sortipus"))->SetAsString(aSortipus);
    q.ParamByName(QStringLiteral("cimkeclass"))->SetAsString(aCimkestyle);
    q.ParamByName(QStringLiteral("adatclass"))->SetAsString(aAdatStyle);
    q.ParamByName(QStringLiteral("cimke"))->SetAsString(aCimke);
    q.ParamByName(QStringLiteral("adat"))->SetAsString(aAdat);
    q.ParamByName(QStringLiteral("html"))->SetAsString(aHTML);
    q.ParamByName(QStringLiteral("colspan"))->SetAsInteger(aColSpan);
    q.ExecSQL();
}

// Names the letter, turns saving on and deletes the rows already stored under the same type and
// code. Without the delete, building a letter a second time would append its rows to the old ones.
// It has to run before the first row is added, as it does not write out rows collected earlier;
// FSorok itself is left unchanged.
void TTervixLevel::ResetLevel(const QString& aLeveltipus, int aLevelkod)
{
    FLeveltipus = aLeveltipus;
    FLevelkod = aLevelkod;
    FMentessel = true;
    TervixQuery::ExecSQLParams(QStringLiteral("delete from tervixlevel where leveltipus = :t and levelkod = :k"),
                               {QStringLiteral("t"), QStringLiteral("k")}, {aLeveltipus, aLevelkod});
}

// Replaces the rows in memory with the stored letter. The result is false when nothing is stored
// under this type and code, and the object is then empty. Saving is not switched on here.
bool TTervixLevel::LevelBetoltes(const QString& aLeveltipus, int aLevelkod)
{
    SetText(TervixLevel::HTMLLevelSzoveg(aLeveltipus, aLevelkod));
    return !Text().isEmpty();
}

// ------------------------------------------------------------------ dictionary

TTervixLevelSzotar::TTervixLevelSzotar(QObject* AOwner) : TTervixQuery(AOwner)
{
    // The query must be writable, because Szo appends new words to it. It is not opened here:
    // SetSzotarkod does that when a dictionary is chosen. The field kod names the dictionary,
    // while id identifies the single word pair and comes from the sequence.
    SetReadOnly(false);
    SetSQLText(QStringLiteral("select * from szotaral where kod=:kod"));
    SetKeyFields(QStringLiteral("id"));
    SetKeySequence(QStringLiteral("szotaral_id_seq"));
}

TTervixLevelSzotar::~TTervixLevelSzotar()
{
    Close();
}

// Choosing the same dictionary again returns at once and does not read the rows again. For a new
// one the query is closed before its parameter changes and then opened with the new code.
void TTervixLevelSzotar::SetSzotarkod(int Value)
{
    if (Value == FSzotarkod)
        return;
    FSzotarkod = Value;
    Close();
    ParamByName(QStringLiteral("kod"))->SetAsInteger(Value);
    Open();
}

// Translates a word through the open dictionary and, if allowed, asks for a missing translation
// and stores it. Whenever there is no translation the word itself comes back, so the caller has
// text to print in any case. Without a chosen dictionary nothing is looked up.
QString TTervixLevelSzotar::Szo(const QString& be, bool ANincsUj)
{
    if (FSzotarkod <= 0 || !Active())
        return be;
    if (Locate(QStringLiteral("magyar"), be, loCaseInsensitive))
        return FieldByName(QStringLiteral("szotar"))->AsString();
    // The conditions are tested from left to right, so the prompt appears only for a word that is
    // not blank, with new words allowed, FMagyar not set and the hook installed. A refused prompt
    // or a blank answer returns the word unchanged and stores nothing.
    QString forditas;
    if (be.trimmed().isEmpty() || ANincsUj || FMagyar || !QuotesHooks.UjSzotarSzoBekeresProc ||
        !QuotesHooks.UjSzotarSzoBekeresProc(be, forditas) || forditas.trimmed().isEmpty())
        return be;
    // The new row gets the code of the chosen dictionary, by which the query selects its words.
    // Once posted, the pair is found by Locate, so the same word is not asked for again.
    Append();
    FieldByName(QStringLiteral("kod"))->SetAsInteger(FSzotarkod);
    FieldByName(QStringLiteral("magyar"))->SetAsString(be);
    FieldByName(QStringLiteral("szotar"))->SetAsString(forditas);
    Post();
    return forditas;
}
