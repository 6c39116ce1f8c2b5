/*
 * Turns a finished goods order into a confirmation letter, or into an offer when the order's
 * status is 2, and takes it through editing, preview and sending. The free functions work on the
 * database by key, while the dialog edits one stored header with its rows and calls those
 * functions for creating, previewing, sending and discarding. A new letter is written to the
 * database before the dialog appears, so cancelling has to delete it again. Preview and sending
 * read the stored records, so the dialog posts its edits first. A filled x_cls_date marks a letter
 * as sent, and from then on it can only be viewed.
 */
#include "finishedgoods/karuvissza_itemform.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "communication/letters/tervixlevel.h"
#include "communication/mail/tervixemail.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/htmleditor.h"

#include <QFile>

#include <initializer_list>
#include <utility>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::NaplozHiba;

namespace KaruVissza_ItemForm {

namespace {

// Plain text passes through here exactly once before it joins the letter. A second pass would
// escape the ampersands of the first and show the codes to the reader, so pieces that already hold
// tags are appended as they are.
QString Esc(const QString& s) { return s.toHtmlEscaped(); }
using TervixRovid::Ford;
// A null date gives an empty string, so the letter shows a blank after the label instead of a
// made-up day.
QString Datum(TField* f)
{
    return f->IsNull() ? QString() : FormatDateTime(QStringLiteral("yyyy.mm.dd."), f->AsDateTime());
}

}  // namespace

// Decides both what KaruVissza_Letrehozas copies and which price KaruVissza_HTML prints. Rows
// created while it is false hold 0 as unit price and discount, so the two places have to keep
// using the same switch.
bool KaruVissza_EgyediArakkal() { return TNyomdaProfil::Aktualis().KaruEgyediArak(); }

// Copies the order into a new header and rows and returns the new header's key. The copy is
// independent: later edits of the letter do not touch the order. The two inserts share one
// transaction, so a header is not committed without its rows.
int KaruVissza_Letrehozas(int aRendelesKod)
{
    // Also stops TfrmKaruVissza_Item::Init when it is called with neither a letter nor an order,
    // since both keys are 0 then.
    if (aRendelesKod < 1)
        throw Exception(L("Hibás megrendelés azonosító!"));
    auto r = Nyit(L("select statusz, kelt, partner, ceg, megrendelesszam, kulsomegrszam, isz, varos, utca, kontakt,"
                    " szallitas_datuma, megjegyzes from karurendelfej where kod=:kod"),
                  {{"kod", aRendelesKod}});
    if (r->Eof())
        throw Exception(L("Ismeretlen megrendelés azonosító!"));
    // Supplies the name and position of the signatory. Without a user row both are stored as null
    // and can be typed in the dialog.
    auto user = Nyit(L("select nev, beosztas from felhasznalo where kod=:kod"), {{"kod", TervixCommonTools::AktUserKod}});
    // The order's contact when it is one of the partner's contacts.
    auto kontakt = Nyit(L("select kod, nev, email from nev where partner=:p and nev=:n and not torolt order by kod limit 1"),
                        {{"p", r->FieldByName(L("partner"))->AsInteger()}, {"n", r->FieldByName(L("kontakt"))->AsString()}});
    // The lookups above need no transaction; it starts just before the first write.
    TPgTransaction tr(Kapcsolat());
    const int kod =
        Ertek(L("insert into karuvisszafej (karurendelfej, kelt, partner, ceg, megrendelesszam, kulsomegrszam, isz,"
                " varos, utca, szallitas_datuma, megjegyzes, megszolit, alanev, alabeoszt, kezdoszoveg, zaroszoveg,"
                " kontakt_kod, kontakt, email, x_ins_user, x_ins_date)"
                " select kod, kelt, partner, ceg, megrendelesszam, kulsomegrszam, isz, varos, utca, szallitas_datuma,"
                " megjegyzes, :megszolit, :alanev, :alabeoszt, '', '', :kkod, :knev, :kemail, :user, localtimestamp"
                " from karurendelfej where kod=:kod returning kod"),
              {{"megszolit", L("Tisztelt <név>!")},
               {"alanev", user->Eof() ? QVariant() : user->Fields()[0]->AsVariant()},
               {"alabeoszt", user->Eof() ? QVariant() : user->Fields()[1]->AsVariant()},
               {"kkod", kontakt->Eof() ? 0 : kontakt->Fields()[0]->AsInteger()},
               {"knev", kontakt->Eof() ? QVariant() : kontakt->Fields()[1]->AsVariant()},
               {"kemail", kontakt->Eof() ? QVariant() : kontakt->Fields()[2]->AsVariant()},
               {"user", TervixCommonTools::AktUserKod},
               {"kod", aRendelesKod}})
            .toInt();
    // The order's special price is divided by listaardb to get a price per unit: 5000 with a
    // listaardb of 100 is stored as 50, and a quantity of 200 then totals 10000. A listaardb of
    // null or 0 counts as 1, which avoids a division by zero. Without special prices the total is
    // list price times quantity. The inner join leaves out order rows that have no matching
    // article.
    Vegrehajt(L("insert into karuvisszatet (visszafej, cikk, cikknev, cikkszam, mennyiseg, cikkme, listaar,"
                " egyedi_cikk_ar, kedvezmeny, osszesen_ar, megjegyzes)"
                " select :fej, t.cikk, t.cikknev, t.cikkszam, t.mennyiseg, c.meegyseg, coalesce(c.listaar, 0),"
                " case when :egyedi then coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1) else 0 end,"
                " case when :egyedi then coalesce(t.kedvezmeny, 0) else 0 end,"
                " case when :egyedi then coalesce(t.egyedi_cikk_ar, 0) / coalesce(nullif(c.listaardb, 0), 1)"
                " * coalesce(t.mennyiseg, 0) else coalesce(c.listaar, 0) * coalesce(t.mennyiseg, 0) end,"
                " t.megjegyzes from karurendeltet t join karucikk c on c.kod=t.cikk where t.rendelfej=:rendelfej"
                " order by t.kod"),
              {{"fej", kod}, {"egyedi", KaruVissza_EgyediArakkal()}, {"rendelfej", aRendelesKod}});
    tr.Commit();
    return kod;
}

// Undoes KaruVissza_Letrehozas when a new letter is cancelled. The rows go before the header they
// point to, and both deletes are in one transaction.
void KaruVissza_Elvetes(int aKod)
{
    TPgTransaction tr(Kapcsolat());
    Vegrehajt(L("delete from karuvisszatet where visszafej=:kod"), {{"kod", aKod}});
    Vegrehajt(L("delete from karuvisszafej where kod=:kod and x_cls_date is null"), {{"kod", aKod}});
    tr.Commit();
}

// Builds the whole letter from the stored records and returns it in vHTML; a file is written as
// well only when aFajlnev is given. The calls on the TTervixLevel object append to the letter in
// sequence, so their order here is the order on the page. Edits not yet posted by the dialog do
// not appear.
void KaruVissza_HTML(int aKod, const QString& aFajlnev, QString& vHTML)
{
    // The left joins keep the letter readable when its order or partner row is gone. A missing
    // order counts as status 0, so the text is then worded as a confirmation and not as an offer.
    auto fej = Nyit(L("select v.*, coalesce(r.statusz, 0) as rendeles_statusz, p.company from karuvisszafej v"
                      " left join karurendelfej r on r.kod=v.karurendelfej left join partner p on p.code=v.partner"
                      " where v.kod=:kod"),
                    {{"kod", aKod}});
    if (fej->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    auto tet = Nyit(L("select t.*, c.cikkszam2, c.afa from karuvisszatet t left join karucikk c on c.kod=t.cikk"
                      " where t.visszafej=:kod order by t.kod"),
                    {{"kod", aKod}});
    const auto s = [&](const char* n) { return fej->FieldByName(L(n))->AsString(); };
    const bool ajanlat = fej->FieldByName(L("rendeles_statusz"))->AsInteger() == 2;
    const bool egyedi = KaruVissza_EgyediArakkal();
    QString partner = s("company");
    if (!s("ceg").trimmed().isEmpty())
        partner += L(" (") + s("ceg").trimmed() + L(")");
    const QString fajta = ajanlat ? Ford("Ajánlat") : Ford("Megrendelés");

    TTervixLevel l;
    l.FejlecLogoval(Esc(L("Készáru ") + (ajanlat ? Ford("ajánlat") : Ford("megrendelés visszaigazoló levél"))), 0);
    QString iktato = Esc(fajta + L(" száma: ") + s("megrendelesszam"));
    if (!s("kulsomegrszam").isEmpty())
        iktato += Esc(L(" (Partner PO: ") + s("kulsomegrszam") + L(")"));
    iktato += L("<BR>") + Esc(fajta + L(" kelte: ")) + L("<I>") + Esc(Datum(fej->FieldByName(L("kelt")))) +
              L("</I><BR>") + Esc(Ford("Várható szállítás: ")) + L("<I>") +
              Esc(Datum(fej->FieldByName(L("szallitas_datuma")))) + L("</I>");
    l.Egyedisor(L("<TR><TD><TABLE border=\"0\" width=\"100%\"><TR><TD width=\"50%\">") +
                Esc((ajanlat ? Ford("Partner") : Ford("Megrendelő")) + L(":")) + L("<BR><B>") + Esc(partner) +
                L("</B><BR>") + Esc(s("isz") + L(" ") + s("varos")) + L("<BR>") + Esc(s("utca")) +
                L("</TD><TD width=\"50%\"><P class=\"iktszam\">") + iktato + L("</P></TD></TR></TABLE></TD></TR>"));
    // The placeholder is replaced before escaping, because escaping changes its angle brackets and
    // the search would no longer find it. A greeting without the placeholder is printed unchanged.
    l.Megszolitas(Esc(QString(s("megszolit")).replace(L("<név>"), s("kontakt"))));
    l.NagySzoveg(Esc(s("kezdoszoveg")));
    l.BelsoTablaKezd(L("width:700px"));
    QString cimsor = L("<TR class=\"adat_cimke\">");
    // A width of 0 means that the cell gets no width attribute and the browser shares out the
    // remaining space. The order of the labels must match the order of the cells in the row loop
    // below.
    for (const auto& [cimke, szel] : std::initializer_list<std::pair<const char*, int>>{
             {"Cikkszám", 100}, {"Cikk neve", 220}, {"Mennyiség", 0}, {"Egységár (HUF)", 0}, {"Kedvezmény (%)", 0},
             {"Kedvezményes egységár (%)", 0}, {"NETTÓ (HUF)", 0}, {"ÁFA (HUF)", 0}, {"BRUTTÓ (HUF)", 0}})
        cimsor += (szel > 0 ? QStringLiteral("<TD width=\"%1px\">").arg(szel) : L("<TD>")) + Esc(Ford(cimke)) + L("</TD>");
    l.Egyedisor(cimsor + L("</TR>"));
    l.Spacer(8);
    // The sums are kept unrounded and only their printed form loses the decimals. Two rows of 10.4
    // each print as 10, while their total of 20.8 prints as 21.
    double netto = 0, afa = 0, brutto = 0;
    const auto szam = [](const char* f, double v) { return FormatFloat(L(f), v); };
    const auto cella = [](const QString& v, bool jobbra) {
        return (jobbra ? L("<TD class=\"adat\" align=\"right\">") : L("<TD class=\"adat\">")) + v + L("</TD>");
    };
    for (; !tet->Eof(); tet->Next()) {
        const auto t = [&](const char* n) { return tet->FieldByName(L(n))->AsString(); };
        const auto f = [&](const char* n) { return tet->FieldByName(L(n))->AsFloat(); };
        QString cikkszam = Esc(t("cikkszam"));
        if (!t("cikkszam2").isEmpty())
            cikkszam += L(",<BR>") + Esc(t("cikkszam2"));
        QString nev = Esc(t("cikknev"));
        if (!t("megjegyzes").trimmed().isEmpty())
            nev += L("<BR><I>") + Esc(t("megjegyzes")) + L("</I>");
        // Net, VAT and gross are worked out here from price, discount and quantity, not taken from
        // osszesen_ar. For example 10 pieces at 200 with 10 % discount and 27 % VAT: the
        // discounted price is 180, net 1800, VAT 486 and gross 2286.
        const double ar = egyedi ? f("egyedi_cikk_ar") : f("listaar");
        const double kedvezmenyes = ar * (1 - f("kedvezmeny") / 100);
        const double n = f("mennyiseg") * kedvezmenyes;
        const double a = n * f("afa") / 100;
        netto += n;
        afa += a;
        brutto += n + a;
        // The cells are joined as ready HTML, so each text in them has to be escaped by now. Only
        // the formatted numbers go in directly.
        l.Egyedisor(L("<TR>") + cella(cikkszam, false) + cella(nev, false) +
                    cella(szam(",0.##", f("mennyiseg")) + L("&nbsp;") + Esc(t("cikkme")), true) +
                    cella(szam(",0.##", ar), true) + cella(szam(",0.##", f("kedvezmeny")), true) +
                    cella(szam(",0.##", kedvezmenyes), true) + cella(szam(",0", n), true) + cella(szam(",0", a), true) +
                    cella(szam(",0", n + a), true) + L("</TR>"));
    }
    l.Spacer(8);
    // The label spans the first six of the nine columns, which puts the three sums under net, VAT
    // and gross. A new column before those needs a larger span.
    l.Egyedisor(L("<TR><TD colspan=\"6\" class=\"ar_cimke\" align=\"right\">") + Esc(Ford("Mindösszesen:")) +
                L("</TD><TD class=\"adat\" align=\"right\">") + szam(",0", netto) +
                L("</TD><TD class=\"adat\" align=\"right\">") + szam(",0", afa) +
                L("</TD><TD class=\"ar\" align=\"right\">") + szam(",0", brutto) + L("</TD></TR>"));
    if (!s("megjegyzes").trimmed().isEmpty()) {
        l.UresSor(8);
        l.BelsoNagySzoveg(Esc(s("megjegyzes")), L("text"), 8);
    }
    l.BelsoTablaVege();
    l.UresSor(1);
    l.NagySzoveg(Esc(s("zaroszoveg")));
    l.Udvozlet(Esc(Ford("Üdvözlettel,")));
    l.FelhasznaloAlairas(TervixCommonTools::AktUserKod);
    // A reference, so the changes below reach the letter's own signature data. They have to stand
    // after FelhasznaloAlairas and before Alairas. Name and position come from the letter's
    // header, so they may differ from those of the logged-in user.
    TTervixLevelAlairoRecord& al = l.AlairasAdat;
    for (QString* t : {&al.AlairoTel, &al.AlairoTel2, &al.AlairoEmail})
        *t = Esc(*t);
    al.AlairoNev = Esc(s("alanev"));
    al.AlairoBeosztas = Esc(s("alabeoszt"));
    al.Kelt = Esc(TervixCommonTools::Nyomda.Varos + L(", ") + FormatDateTime(L("yyyy.mmm.dd"), Date()));
    l.Alairas();
    l.LevelVege();
    vHTML = l.Text();
    if (!aFajlnev.isEmpty()) {
        // A file that cannot be written leaves the letter as it is.
        QFile f(aFajlnev);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(vHTML.toUtf8());
    }
}

// Gives for example "Megrendelés visszaigazolás - 123(45)" for order 123 with the partner's number
// 45, when the words stay untranslated. Only the first letter is a capital. Without a partner
// number the brackets are left out.
QString KaruVissza_Targy(int aKod)
{
    auto q = Nyit(L("select v.megrendelesszam, v.kulsomegrszam, coalesce(r.statusz, 0) from karuvisszafej v"
                    " left join karurendelfej r on r.kod=v.karurendelfej where v.kod=:kod"),
                  {{"kod", aKod}});
    if (q->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    QString szam = q->Fields()[0]->AsString();
    if (!q->Fields()[1]->AsString().trimmed().isEmpty())
        szam += L("(") + q->Fields()[1]->AsString() + L(")");
    const QString t = q->Fields()[2]->AsInteger() == 2
                          ? QStringLiteral("%1 - %2").arg(Ford("ajánlat"), szam)
                          : QStringLiteral("%1 %2 - %3").arg(Ford("megrendelés"), Ford("visszaigazolás"), szam);
    return t.left(1).toUpper() + t.mid(1).toLower();
}

// Opens the letter in the mail editor and marks it as closed when the editor returns true. It
// reads the database with its own query, so the caller must have posted its edits. A false result
// leaves the letter open for editing; a missing or already sent letter raises.
bool KaruVissza_Kuldes(int aKod, QWidget* aOwner)
{
    Q_UNUSED(aOwner);
    auto q = Nyit(L("select partner, kontakt, email, x_cls_date from karuvisszafej where kod=:kod"), {{"kod", aKod}});
    if (q->Eof())
        throw Exception(L("A keresett bejegyzés nem található!"));
    // Checked before the editor opens, so that a sent letter cannot go out again from here.
    if (!q->FieldByName(L("x_cls_date"))->IsNull())
        throw Exception(L("Ez a visszaigazolás már el lett küldve!"));
    const QString targy = KaruVissza_Targy(aKod);
    const QString cimzett = TervixUtils::EmailCimFormazas(q->FieldByName(L("kontakt"))->AsString(),
                                                          q->FieldByName(L("email"))->AsString(), L("TO:"));
    QString html;
    KaruVissza_HTML(aKod, QString(), html);
    if (!TervixEmail::EmailSzerkesztoMegnyitasa(html, L("KRU"), aKod, q->FieldByName(L("partner"))->AsInteger(), true,
                                                targy, cimzett, QString()))
        return false;
    // Closed once: a second workstation that sent it meanwhile keeps its stamp.
    Vegrehajt(L("update karuvisszafej set x_cls_user=:user, x_cls_date=now() where kod=:kod and x_cls_date is null"),
              {{"user", TervixCommonTools::AktUserKod}, {"kod", aKod}});
    return true;
}

// An order without any letter goes straight to the dialog for a new one. Otherwise the existing
// letters are listed, with actions to create, open and preview.
void KaruVissza_Rendeleshez(int aRendelesKod, QWidget* aOwner)
{
    if (Ertek(L("select count(1) from karuvisszafej where karurendelfej=:kod"), {{"kod", aRendelesKod}}).toInt() == 0) {
        int kod = -1;
        KaruVissza_Uj(aRendelesKod, kod, aOwner);
        return;
    }
    // An order without a number, or without a row, shows N/A in the title.
    const QVariant szam = Ertek(L("select megrendelesszam from karurendelfej where kod=:kod"), {{"kod", aRendelesKod}});
    const QString cim = Ford("Visszaigazolások lista") + L(" (") + (szam.isNull() ? L("N/A") : szam.toString()) + L(")");
    auto lista = Nyit(L("select v.kod as karuvisszafejkod, v.karurendelfej, v.kontakt, v.email, v.kelt,"
                        " v.szallitas_datuma, v.alanev, ui.nev as ins_nev, v.x_ins_date, uc.nev as cls_nev, v.x_cls_date"
                        " from karuvisszafej v left join felhasznalo ui on ui.kod=v.x_ins_user"
                        " left join felhasznalo uc on uc.kod=v.x_cls_user where v.karurendelfej=:kod order by v.kod"),
                      {{"kod", aRendelesKod}});
    // Hidden but still selected, because the actions below read the letter's key from the current
    // row.
    for (const char* rejtett : {"karuvisszafejkod", "karurendelfej"})
        lista->FieldByName(L(rejtett))->SetVisible(false);
    for (const auto& [mezo, cimke] : std::initializer_list<std::pair<const char*, const char*>>{
             {"kontakt", "Címzett"}, {"email", "email"}, {"kelt", "Kelt"}, {"szallitas_datuma", "Szállítás dátuma"},
             {"alanev", "Aláíró"}, {"ins_nev", "Rögzítette"}, {"x_ins_date", "Rögzítve"}, {"cls_nev", "Lezárta"},
             {"x_cls_date", "Lezárva"}})
        lista->FieldByName(L(mezo))->SetDisplayLabel(L(cimke));
    // The actions capture this plain pointer by value, while lista keeps the ownership. They must
    // not run after this function has returned.
    TDataSet* ds = lista.get();
    // Closing and opening runs the query again, which brings in new letters and changed closing
    // stamps.
    const auto ujranyit = [ds] {
        ds->Close();
        ds->Open();
    };
    // Returns 0 for an empty list, which the actions take as nothing selected.
    const auto kod = [ds] { return ds->IsEmpty() ? 0 : ds->FieldByName(L("karuvisszafejkod"))->AsInteger(); };
    TAkciok akciok;
    // The list is reopened whatever the dialog returns, since a letter that was sent right away
    // also comes back as false with key -1.
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Új..."), [=](QObject*) {
        int uj = -1;
        KaruVissza_Uj(aRendelesKod, uj, aOwner);
        ujranyit();
    });
    // The result is ignored here too: sending closes the dialog as a cancel, yet the closing
    // columns have changed.
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("Megtekint..."), [=](QObject*) {
        if (kod() > 0)
            KaruVissza_Megnyitas(kod(), aOwner);
        ujranyit();
    });
    // Previewing changes nothing in the database, so the list is not reopened.
    frmTervixSQLFuttatas::AkcioHozzaadas(akciok, L("HTML nézet..."), [=](QObject*) {
        if (kod() > 0)
            KaruVissza_HTMLNezet(kod(), aOwner);
    });
    frmTervixSQLFuttatas::AdathalmazMutatasa(L("karuvisszalista"), cim, ds, aOwner, 0, 0, false, QString(), QString(),
                                             {}, {}, {}, {}, {}, akciok, false, QString(), {});
}

// Returns true with the new key in vKod only when the dialog was closed with OK. In any other case
// vKod stays -1, also when the letter was sent from the dialog.
bool KaruVissza_Uj(int aRendelesKod, int& vKod, QWidget* aOwner)
{
    vKod = -1;
    std::unique_ptr<TfrmKaruVissza_Item, TFormDeleter> f(CreateForm<TfrmKaruVissza_Item>(aOwner));
    f->Init(0, aRendelesKod);
    if (f->ShowModal() != mrOk)
        return false;
    // Read while f still owns the form; the deleter runs at the end of the function.
    vKod = f->SelectedKey();
    return true;
}

// Returns true only after OK. Cancelling and sending both give false.
bool KaruVissza_Megnyitas(int aKod, QWidget* aOwner)
{
    // Init takes 0 as a request for a new letter, so it must not get that far.
    if (aKod == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    std::unique_ptr<TfrmKaruVissza_Item, TFormDeleter> f(CreateForm<TfrmKaruVissza_Item>(aOwner));
    f->Init(aKod, 0);
    return f->ShowModal() == mrOk;
}

void KaruVissza_HTMLNezet(int aKod, QWidget* aOwner)
{
    QString html;
    KaruVissza_HTML(aKod, QString(), html);
    Q_UNUSED(aOwner);
    HtmlEditor::HTMLMegtekintes(html, QString());
}

}  // namespace KaruVissza_ItemForm

using KaruVissza_ItemForm::KaruVissza_EgyediArakkal;
using KaruVissza_ItemForm::KaruVissza_Elvetes;
using KaruVissza_ItemForm::KaruVissza_HTML;
using KaruVissza_ItemForm::KaruVissza_HTMLNezet;
using KaruVissza_ItemForm::KaruVissza_Kuldes;
using KaruVissza_ItemForm::KaruVissza_Letrehozas;
using KaruVissza_ItemForm::KaruVissza_Megnyitas;
using KaruVissza_ItemForm::KaruVissza_Rendeleshez;
using KaruVissza_ItemForm::KaruVissza_Targy;
using KaruVissza_ItemForm::KaruVissza_Uj;

TfrmKaruVissza_Item::TfrmKaruVissza_Item(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qData = CreateTervixQuery(this, L("select * from karuvisszafej where kod=:kod"), true, QStringLiteral("kod"));
    qData->setObjectName(QStringLiteral("qData"));
    // VAT and gross are calculated by the query and are not columns of the table. A stored total
    // of 1000 with 27 % VAT gives 270 and 1270; an article without a VAT rate counts as 0 %.
    qTetelek = CreateTervixQuery(this, L("select t.*, c.cikkszam2, c.afa, t.osszesen_ar * coalesce(c.afa, 0) / 100"
                                         " as osszesen_afa, t.osszesen_ar * (1 + coalesce(c.afa, 0) / 100) as"
                                         " osszesen_brutto from karuvisszatet t left join karucikk c on c.kod=t.cikk"
                                         " where t.visszafej=:visszafej order by t.kod"),
                                 true, QStringLiteral("kod"));
    // The query joins two tables, so the one that receives the edits is named here.
    qTetelek->SetUpdatingTable(QStringLiteral("karuvisszatet"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    dsTetelek = new TDataSource(this);
    dsTetelek->SetDataSet(qTetelek);
    setupUi(this);
    // Adding and deleting rows is switched off, so the rows are those copied by
    // KaruVissza_Letrehozas. SaveData relies on this when it looks only for dsEdit on the rows.
    tvTetelek = CreateGridView(cxGrid1, QStringLiteral("tvTetelek"), dsTetelek,
                               {{"cikkszam", "Cikkszám", "colCikkszam", 0, true, true},
                                {"cikknev", "Cikk", "colCikk", 0, true, true},
                                {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, false, ",0.##"},
                                {"cikkme", "Me.egys.", "colMe", 0, true, true},
                                {"listaar", "Lista ár (HUF)", "colListaar", 0, true, true, ",0.##"},
                                {"egyedi_cikk_ar", "Egyedi ár (HUF)", "colEgyedi", 0, true, false, ",0.##"},
                                {"kedvezmeny", "Kedvezmény (%)", "colKedvezmeny", 0, true, false, ",0.##"},
                                {"osszesen_ar", "Összesen (HUF)", "colOsszesen", 0, true, true, ",0"},
                                {"afa", "ÁFA (%)", "colAfa", 0, true, true, ",0.##"},
                                {"osszesen_afa", "ÁFA (HUF)", "colOsszesenAfa", 0, true, true, ",0"},
                                {"osszesen_brutto", "Összesen BR (HUF)", "colOsszesenBr", 0, true, true, ",0"},
                                {"megjegyzes", "Megjegyzés", "colMegjegyzes", 0, true, false}},
                               {.Appending = false, .Inserting = false, .Deleting = false});
    qKontaktok = CreateTervixQuery(this, L("select kod, nev, beosztas, email from nev where partner=:partner and not"
                                           " torolt order by nev"));
    dsKontaktok = new TDataSource(this);
    dsKontaktok->SetDataSet(qKontaktok);
    edKontakt->SetListSource(dsKontaktok);
    edKontakt->SetKeyFieldNames(QStringLiteral("kod"));
    edKontakt->SetListColumns({{QStringLiteral("nev"), L("Név")},
                               {QStringLiteral("beosztas"), L("Beosztás")},
                               {QStringLiteral("email"), L("e-mail")}});
    edKontakt->SetDropDownListStyle(lsFixedList);
    btnNyomtat->setVisible(false);
    // These identify the order and stay read-only even in an open letter; RefreshButtons skips
    // them for the same reason.
    for (TcxDBTextEdit* e : {edPartner, edMegrendelesszam})
        e->SetReadOnly(true);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnHTML, &QPushButton::clicked, this, [this] { btnHTMLClick(); });
    connect(btnElkuld, &QPushButton::clicked, this, [this] { btnElkuldClick(); });
}

TfrmKaruVissza_Item::~TfrmKaruVissza_Item() = default;

// Copies the header's values in field order, so two copies can be compared to see whether anything
// has changed. An inactive data set gives an empty list.
QVector<QVariant> TfrmKaruVissza_Item::Pillanatkep() const
{
    QVector<QVariant> r;
    if (qData->Active())
        for (int i = 0; i < qData->FieldCount(); ++i)
            r << qData->Fields()[i]->AsVariant();
    return r;
}

// Has to run before ShowModal. With aKod 0 it creates a letter for aRendelesKod and stores it at
// once; otherwise it loads the letter aKod. Raises when the header cannot be found.
void TfrmKaruVissza_Item::Init(int aKod, int aRendelesKod)
{
    _UjElem = aKod == 0;
    int kod = aKod;
    if (_UjElem) {
        kod = KaruVissza_Letrehozas(aRendelesKod);
        _karurendelfej = aRendelesKod;
    }
    _SelectedKey = kod;
    qData->Close();
    qData->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    qData->Open();
    if (qData->IsEmpty())
        throw Exception(L("A keresett bejegyzés nem található!"));
    _Ajanlat = Ertek(L("select statusz from karurendelfej where kod=:kod"),
                     {{"kod", qData->FieldByName(QStringLiteral("karurendelfej"))->AsInteger()}})
                   .toInt() == 2;
    if (_Ajanlat) {
        SetCaption(L("Készáru ajánlat küldés"));
        lblKelt->setText(L("Ajánlat kelte:"));
    }
    qTetelek->Close();
    qTetelek->ParamByName(QStringLiteral("visszafej"))->SetAsInteger(kod);
    qTetelek->Open();
    // The contact list depends on the partner of the header, so it can only be opened after qData.
    qKontaktok->Close();
    qKontaktok->ParamByName(QStringLiteral("partner"))->SetAsInteger(qData->FieldByName(QStringLiteral("partner"))->AsInteger());
    qKontaktok->Open();
    // A contact chosen as addressee brings its name and address.
    qData->FieldByName(QStringLiteral("kontakt_kod"))->OnChange = [this](TField* f) {
        if (f->AsInteger() <= 0 || !qKontaktok->Locate(QStringLiteral("kod"), f->AsInteger(), {}))
            return;
        qData->FieldByName(QStringLiteral("kontakt"))->SetAsString(qKontaktok->FieldByName(QStringLiteral("nev"))->AsString());
        qData->FieldByName(QStringLiteral("email"))->SetAsVariant(qKontaktok->FieldByName(QStringLiteral("email"))->AsVariant());
    };
    // A sent letter stays in browse state, and therefore SaveData has nothing to post for it.
    if (aRendelesKod != -1 && qData->FieldByName(QStringLiteral("x_cls_date"))->IsNull())
        qData->Edit();
    // Taken after loading and before the user can type; btnMegsemClick compares against it.
    _record = Pillanatkep();
    RefreshButtons();
}

// Posts the header first, then the row being edited. It may be called in browse state, where it
// only refreshes _SelectedKey. A database error is logged and raised again, so the callers stop
// before they preview, send or close.
bool TfrmKaruVissza_Item::SaveData()
{
    try {
        _SelectedKey = qData->FieldByName(QStringLiteral("kod"))->AsInteger();
        if (qData->State() == dsEdit || qData->State() == dsInsert)
            qData->Post();
        if (qTetelek->State() == dsEdit)
            qTetelek->Post();
    } catch (const Exception& E) {
        NaplozHiba(L("frmKaruVissza_Item.SaveData: ") + E.Message());
        throw;
    }
    return _SelectedKey > 0;
}

// Editing is allowed only while x_cls_date is null. The preview button is not touched, so a sent
// letter can still be viewed.
void TfrmKaruVissza_Item::RefreshButtons()
{
    const bool nyitott = qData->Active() && qData->FieldByName(QStringLiteral("x_cls_date"))->IsNull();
    btnOK->setEnabled(nyitott);
    btnElkuld->setEnabled(nyitott);
    // Without the exception for these two edits an open letter would make them writable, undoing
    // the constructor's setting.
    for (TcxDBTextEdit* e : findChildren<TcxDBTextEdit*>())
        if (e != edPartner && e != edMegrendelesszam)
            e->SetReadOnly(!nyitott);
    tvTetelek->OptionsData.Editing = nyitott;
    edKontakt->setEnabled(nyitott);
}

bool TfrmKaruVissza_Item::KotelezoMezokEllenorzese() { return true; }

// The dialog closes only after a successful save; an exception from SaveData leaves it open with
// the edits in place.
void TfrmKaruVissza_Item::btnOKClick()
{
    if (KotelezoMezokEllenorzese() && SaveData())
        SetModalResult(mrOk);
}

// An existing letter only loses its unposted header edits, and the question comes only if a value
// differs from the copy made in Init. A new letter is already stored, so it is always asked about
// and then deleted.
void TfrmKaruVissza_Item::btnMegsemClick()
{
    if (!_UjElem) {
        const bool nyitott = qData->FieldByName(QStringLiteral("x_cls_date"))->IsNull();
        if (qData->State() == dsEdit && nyitott && Pillanatkep() != _record &&
            !frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?"), -1, this))
            return;
        if (qData->State() == dsEdit || qData->State() == dsInsert)
            qData->Cancel();
        SetModalResult(mrCancel);
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Biztosan elveti a változtatásait?"), -1, this))
        return;
    if (qData->State() == dsEdit || qData->State() == dsInsert)
        qData->Cancel();
    // Both data sets are closed before their records are deleted, so the form no longer holds rows
    // that are gone.
    qTetelek->Close();
    qData->Close();
    KaruVissza_Elvetes(_SelectedKey);
    SetModalResult(mrCancel);
}

// Saves first because the preview is built from the database. For a new letter this is no final
// save: btnMegsemClick can still delete it.
void TfrmKaruVissza_Item::btnHTMLClick()
{
    SaveData();
    KaruVissza_HTMLNezet(_SelectedKey, this);
    // Posting ended the edit state, so an open letter is put back into it for further typing.
    if (qData->FieldByName(QStringLiteral("x_cls_date"))->IsNull())
        qData->Edit();
}

// Saves first, as KaruVissza_Kuldes reads the stored letter and not the fields on the form.
void TfrmKaruVissza_Item::btnElkuldClick()
{
    SaveData();
    if (KaruVissza_Kuldes(_SelectedKey, this)) {
        // Sent: closing this way is a cancel for the opener.
        _UjElem = false;
        SetModalResult(mrCancel);
        return;
    }
    // Reached when the mail editor returned false. The letter is still open, so editing goes on.
    if (qData->FieldByName(QStringLiteral("x_cls_date"))->IsNull())
        qData->Edit();
}
