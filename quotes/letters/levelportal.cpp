/*
 * Turns a stored offer letter into the portal's XML document and hands the text to the portal
 * link. LevelPortalFeltoltes drives the upload: it has LevelPortalXML open the letter and write
 * the partner, the header fields and the addressee, then a single TIro writes the items and the
 * dictionary closes the document. That one writer carries row numbers and remembered values from
 * item to item, so the items have to pass through it in order. The finished text goes to the hook
 * in PortalHooks; if the hook reports failure or none is installed, the same text is put into the
 * sending queue.
 */
#include "quotes/letters/levelportal.h"

#include "communication/letters/vissza.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "quotes/letters/tervixleveldata.h"
#include "ui/kxxmltools.h"

#include <pugixml.hpp>

#include <memory>
#include "hooks/portalhooks.h"
#include "platform/core/utf8.h"

namespace LevelPortal {

namespace {

using TervixNaplo::Naploz;

// pugixml takes its char strings as UTF-8 here, so the text is converted on the way in; the
// encoding of the saved document is chosen where the document is created. An empty text still
// gives an element.
void Elem(pugi::xml_node Szulo, const char* Nev, const QString& Szoveg)
{
    Szulo.append_child(Nev).text().set(Szoveg.toUtf8().constData());
}

// A bare string literal as third argument would land in this overload, because the language
// prefers pointer to bool over a conversion to QString. Texts therefore have to be wrapped in L().
void Elem(pugi::xml_node Szulo, const char* Nev, bool Ertek)
{
    Elem(Szulo, Nev, Ertek ? L("true") : L("false"));
}

QString Datum(TDateTime Ertek)
{
    return FormatDateTime(L("yyyy-mm-dd"), Ertek);
}

// The text after the first "=" of the line named Szo (ignoring case), or Szo.
QString SzotarSzo(const QString& Szo, const QStringList& Lista)
{
    // The first matching line wins. Nothing is trimmed: with "Ár=Price" the word "ár" gives
    // "Price", but a line "Ár =Price" does not match it. A line without "=" is passed over, and
    // "Ár=" gives an empty text, not the word itself.
    for (const QString& sor : Lista) {
        const int eq = sor.indexOf(u'=');
        if (eq >= 0 && sor.left(eq).compare(Szo, Qt::CaseInsensitive) == 0)
            return sor.mid(eq + 1);
    }
    return Szo;
}

QStringList SzotarSorok(const QString& Szotar)
{
    QString s = Szotar;
    // CR LF and lone CR both become LF before the split, so the dictionary may come with any of
    // the three line ends. Empty lines are dropped.
    s.replace(L("\r\n"), L("\n")).replace(u'\r', u'\n');
    return s.split(u'\n', Qt::SkipEmptyParts);
}

// The contents of one levelsor element. The callers fill it with positional braces, so inserting
// or reordering a field silently shifts the values in those calls.
struct TSor {
    QString Sorstyle;
    int Cella = 1;
    QString Cimke, Cimkestyle, Adat, Adatstyle;
    bool Levelen = true, Rendelesen = true, Modosithato = false;
};

// One part row's two values: printing and stock.
struct TTagSor {
    QString Nyomas, Anyag;
};

// Writes the levelfo elements of one letter. It keeps a reference to the dictionary lines, so the
// list has to outlive the writer.
class TIro {
public:
    explicit TIro(const QStringList& Szotar)
        : FSzotar(Szotar)
    {
    }

    void Verzio(pugi::xml_node Gyoker, TTervixLevelVerzio* v);

private:
    void Sor(pugi::xml_node Fo, int Kulcs, const TSor& s);
    const QStringList& FSzotar;
    // Rows written so far in the whole letter; it is not reset between items.
    int FSorszam = 0;
    // What the last version with the flag set showed.
    QString FMeret, FTerjedelem, FHozott, FKoteszet;
    // The part rows of the last item with ltag set, repeated for later items without the flag.
    QList<TTagSor> FTagok;
};

void TIro::Sor(pugi::xml_node Fo, int Kulcs, const TSor& s)
{
    // A row without text leaves no element and uses up no number. Callers rely on this and pass
    // possibly empty values without testing them.
    if (s.Adat.isEmpty())
        return;
    ++FSorszam;
    pugi::xml_node n = Fo.append_child("levelsor");
    // Item 1234 with the third row of the letter gives 123403; if item 1235 starts at row 18, its
    // first id is 123518. The items come in rising kod order and the counter only grows, so ids do
    // not repeat within a letter. The 64-bit product keeps large item codes from overflowing.
    Elem(n, "tervix_id", QString::number(qint64(Kulcs) * 100 + FSorszam));
    Elem(n, "sorstyle", s.Sorstyle);
    Elem(n, "cella", QString::number(s.Cella));
    Elem(n, "cimke", s.Cimke.isEmpty() ? QString() : SzotarSzo(s.Cimke, FSzotar));
    Elem(n, "cimkestyle", s.Cimkestyle);
    Elem(n, "adat", s.Adat);
    Elem(n, "adatstyle", s.Adatstyle);
    Elem(n, "levelen", s.Levelen);
    Elem(n, "rendelesen", s.Rendelesen);
    Elem(n, "modosithato", s.Modosithato);
    Elem(n, "valaszto", false);
}

// Writes one item from the row the cursor of v stands on, fetching its part, price and question
// rows through v. The order of the Sor calls is the order of the rows in the document and also
// fixes their ids.
void TIro::Verzio(pugi::xml_node Gyoker, TTervixLevelVerzio* v)
{
    auto S = [v](const char* n) { return v->FieldByName(L(n))->AsString(); };
    auto B = [v](const char* n) { return v->FieldByName(L(n))->AsBoolean(); };
    auto Disp = [](TDataSet* d, const char* n) { return d->FieldByName(L(n))->DisplayText(); };
    const int kulcs = v->daKod();
    pugi::xml_node fo = Gyoker.append_child("levelfo");
    Elem(fo, "tervix_id", QString::number(kulcs));
    Elem(fo, "ajanlat", QString::number(v->FieldByName(L("ajanlat"))->AsInteger()));
    Elem(fo, "munkaszam", QString::number(v->FieldByName(L("munkaszam"))->AsInteger()));
    const QString cim = S("cim");
    Elem(fo, "cim", cim);
    const int blank = cim.indexOf(u' ');
    // Cuts the first word off the title for the order: "1. Prospektus" becomes "Prospektus". A
    // title without a blank is taken whole.
    Elem(fo, "rendelescim", blank < 0 ? cim : cim.mid(blank + 1).trimmed());

    const QString sorAdat = L("sor_adat"), cAdat = L("cimke_adat"), aAdat = L("adat_adat");
    const QString sorAr = L("sor_ar"), cAr = L("cimke_ar"), aAr = L("adat_ar"), sorTag = L("sor_tag");
    auto adat = [&](const QString& Cimke, const QString& Adat, bool Levelen) {
        Sor(fo, kulcs, {sorAdat, 1, Cimke, cAdat, Adat, aAdat, Levelen, true, true});
    };
    auto ar = [&](const QString& Cimke, const QString& Adat) {
        Sor(fo, kulcs, {sorAr, 1, Cimke, cAr, Adat, aAr, true, true, false});
    };
    // A value whose flag is off repeats what an earlier version showed.
    auto kovetett = [&](const char* Mezo, const char* Jelzo, QString& Utolso) {
        // Suppose item 1 shows size A4 with lmeret set and item 2 has the flag off: item 2 still
        // gets an A4 row, but with levelen false. With no earlier flagged item the result is empty
        // and Sor drops the row.
        if (B(Jelzo))
            Utolso = S(Mezo);
        return Utolso;
    };

    Sor(fo, kulcs, {L("sor_cim"), 2, QString(), QString(), cim, L("adat_cim"), B("lcim"), true, false});
    // Unlike the title, whose flag merely sets levelen, a description with its flag off is left
    // out altogether.
    if (B("lleiras"))
        Sor(fo, kulcs, {sorAdat, 2, QString(), QString(), S("leiras"), aAdat, true, true, false});
    adat(L("Méret"), kovetett("meret", "lmeret", FMeret), B("lmeret"));
    adat(L("Terjedelem"), kovetett("terjedelem", "lterjed", FTerjedelem), B("lterjed"));
    adat(L("Példányszám"), S("pld"), B("lpld"));
    adat(L("Hozott anyag"), kovetett("hozott", "lhozott", FHozott), B("lhozott"));

    const bool ltag = B("ltag");
    if (ltag) {
        // The remembered rows are replaced as a whole, so parts of an earlier item cannot mix with
        // those of this one.
        FTagok.clear();
        TTervixQuery* t = v->dsLevelTag();
        for (t->First(); !t->Eof(); t->Next()) {
            auto T = [t](const char* n) { return t->FieldByName(L(n))->AsString(); };
            const QString elotag = T("tipus").trimmed().isEmpty() ? QString() : T("tipus") + L(": ");
            FTagok.append({elotag + T("oldal") + u' ' + T("szin") + u' ' + T("egyeb"), elotag + T("papir")});
        }
    }
    // Two passes over the same list put the printing rows together ahead of the stock rows; the
    // label stands on the first row of each group. With ltag off the rows are the earlier item's
    // and go out with levelen false.
    for (int i = 0; i < FTagok.size(); ++i)
        Sor(fo, kulcs, {sorTag, 1, i == 0 ? L("Nyomás") : QString(), cAdat, FTagok[i].Nyomas, aAdat, ltag, true, true});
    for (int i = 0; i < FTagok.size(); ++i)
        Sor(fo, kulcs, {sorTag, 1, i == 0 ? L("Anyag") : QString(), cAdat, FTagok[i].Anyag, aAdat, ltag, true, true});
    adat(L("Kötészet"), kovetett("koteszet", "lkoteszet", FKoteszet), B("lkoteszet"));

    // The price row is written even for a zero price, since the blank before the currency keeps
    // the text from being empty. The extra price below is skipped at zero.
    ar(L("Ár"), Disp(v, "kitotal") + u' ' + S("ft"));
    if (v->FieldByName(L("kiegyeb"))->AsFloat() != 0)
        ar(S("egyebar"), Disp(v, "kiegyeb") + u' ' + S("ft2"));
    TTervixQuery* arak = v->dsLevelar();
    for (arak->First(); !arak->Eof(); arak->Next())
        ar(arak->FieldByName(L("nev"))->AsString(), Disp(arak, "ar") + u' ' + arak->FieldByName(L("ft"))->AsString());
    // The net weight is for the letter alone: this row goes out with rendelesen false.
    if (!S("netto").isEmpty())
        Sor(fo, kulcs,
            {sorAdat, 1, TervixCommonTools::CrossTrans(L("Késztermék nettó súlya")), cAdat, S("netto"), aAdat, true,
             false, false});
    if (!v->FieldByName(L("memo"))->IsNull())
        Sor(fo, kulcs, {sorAdat, 2, QString(), QString(), S("memo"), aAdat, true, true, false});

    TTervixQuery* k = v->dsLevelKerdes();
    for (k->First(); !k->Eof(); k->Next()) {
        pugi::xml_node n = fo.append_child("levelkerdes");
        Elem(n, "tervix_id", QString::number(k->FieldByName(L("id"))->AsInteger()));
        Elem(n, "kod", QString::number(kulcs));
        Elem(n, "kerdes", QString::number(k->FieldByName(L("kerdes"))->AsInteger()));
        Elem(n, "tagnev", k->FieldByName(L("tagnev"))->AsString());
    }
}

void Cimzett(pugi::xml_node Gyoker, TDataSet* Fej)
{
    pugi::xml_node c = Gyoker.append_child("cimzett");
    const int kod = Fej->FieldByName(L("nev"))->AsInteger();
    Elem(c, "nev", Fej->FieldByName(L("usernev"))->AsString());
    Elem(c, "tervix_id", QString::number(kod));
    // A code of zero or below means no stored contact, so the lookup is skipped and the defaults
    // below apply.
    TTervixNevData* n = kod > 0 ? TervixCommonTools::GetNevData(kod, true) : nullptr;
    const bool van = n && n->Letezik();
    const TField* nyelv = van ? n->FindField(L("nyelv")) : nullptr;
    const QString ny = nyelv ? nyelv->AsString().trimmed() : QString();
    Elem(c, "nyelv", ny.isEmpty() ? L("HUN") : ny);
    Elem(c, "email", van ? n->daEmail() : QString());
    // The mobile number is preferred; the other phone number serves when there is no mobile.
    Elem(c, "telefon", !van ? QString() : n->daMobil().isEmpty() ? n->daTel() : n->daMobil());
}

}  // namespace

void PortalPartnerRekordFeltoltes(int PartnerKod, TQWAddPartnerRekord& Rekord)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from partner where code=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(PartnerKod);
    q->Open();
    if (q->IsEmpty())
        throw Exception(Format(L("Nem található partner az adott kóddal (%d)!"), {PartnerKod}));
    auto s = [&q](const char* n) { return q->FieldByName(L(n))->AsString(); };
    // Clears what an earlier use left in the record. This comes after the check, so a missing
    // partner leaves the caller's record as it was.
    Rekord = TQWAddPartnerRekord();
    Rekord.Partner_Kod = q->FieldByName(L("code"))->AsInteger();
    if (const TField* r = q->FindField(L("rogzitve")); r && !r->IsNull())
        Rekord.Partner_Rogzitve = r->AsDateTime();
    // The first four columns are the partner's own name and address, the next four the separate
    // invoicing ones; PartnerRekordXMLbe writes them as szekhely and szlacim.
    Rekord.Nev = s("company");
    Rekord.Isz = s("zip");
    Rekord.Varos = s("city");
    Rekord.Utca = s("street");
    Rekord.SzamlaCegNev = s("ceg");
    Rekord.SzamlaIsz = s("isz");
    Rekord.SzamlaVaros = s("varos");
    Rekord.SzamlaUtca = s("utca");
    Rekord.Adoszam = s("adoszam");
}

void PartnerRekordXMLbe(const TQWAddPartnerRekord& Rekord, pugi::xml_node Node)
{
    Elem(Node, "tervix_id", QString::number(Rekord.Partner_Kod));
    Elem(Node, "cegnev", Rekord.Nev);
    pugi::xml_node sz = Node.append_child("szekhely");
    Elem(sz, "irsz", Rekord.Isz);
    Elem(sz, "telepules", Rekord.Varos);
    Elem(sz, "utca", Rekord.Utca);
    Elem(sz, "orszag", Rekord.Orszag);
    pugi::xml_node sc = Node.append_child("szlacim");
    Elem(sc, "cegnev", Rekord.SzamlaCegNev);
    Elem(sc, "irsz", Rekord.SzamlaIsz);
    Elem(sc, "telepules", Rekord.SzamlaVaros);
    Elem(sc, "utca", Rekord.SzamlaUtca);
    Elem(sc, "orszag", Rekord.SzamlaOrszag);
    Elem(Node, "adoszam", Rekord.Adoszam);
}

// XML is assigned in the last step, so neither a missing letter nor an exception for the partner
// leaves half a document in it.
bool LevelPortalXML(int LevelKod, QString& XML)
{
    Naploz(L("XML összeállítása."));
    std::unique_ptr<TXMLDocument> doc(kxxmltools::CreateXMLDocument(nullptr, L("iso-8859-2"), L("ajanlat")));
    TTervixLeveldata fej;
    if (!fej.Megnyitas(LevelKod))
        return false;
    auto S = [&fej](const char* n) { return fej.FieldByName(L(n))->AsString(); };
    const QStringList szotar = SzotarSorok(S("szotar"));
    pugi::xml_node g = doc->DocumentElement();

    TQWAddPartnerRekord partner;
    PortalPartnerRekordFeltoltes(fej.FieldByName(L("partner"))->AsInteger(), partner);
    PartnerRekordXMLbe(partner, g.append_child("partner"));

    Elem(g, "tervix_id", QString::number(fej.daKod()));
    const TField* kelt = fej.FieldByName(L("kelt"));
    Elem(g, "kelt", kelt->IsNull() ? QString() : Datum(kelt->AsDateTime()));
    // The expiry is the letter's date plus the number of days set for the print shop; without a
    // date both elements stay empty.
    Elem(g, "lejar", kelt->IsNull() ? QString() : Datum(kelt->AsDateTime() + TervixCommonTools::Nyomda.AjanlatLejar));
    // These names serve both as field names of the letter and as element names of the document, so
    // renaming one changes both sides.
    for (const char* n : {"megszolit", "fej", "memo", "vege", "udv", "alanev", "alabeoszt"})
        Elem(g, n, S(n));
    Cimzett(g, &fej);

    TIro iro(szotar);
    TTervixLevelVerzio* v = fej.dsLevelVerzio();
    for (v->First(); !v->Eof(); v->Next())
        iro.Verzio(g, v);

    pugi::xml_node sz = g.append_child("szotar");
    for (const QString& sor : szotar) {
        // A line without "=" is still exported, as a word with an empty translation, although
        // SzotarSzo ignores such a line.
        const int eq = sor.indexOf(u'=');
        pugi::xml_node n = sz.append_child("szo");
        Elem(n, "magyar", eq < 0 ? sor : sor.left(eq));
        Elem(n, "forditas", eq < 0 ? QString() : sor.mid(eq + 1));
    }
    XML = kxxmltools::SaveXMLDocumentToString(doc.get());
    return true;
}

// Without the address hook just the path part remains.
QString FeltoltesCim()
{
    return (PortalHooks.QWXmlSzolgaltatasCimProc ? PortalHooks.QWXmlSzolgaltatasCimProc() : QString()) + L("/ajanlatok/submit");
}

QString FeltoltesAzonosito(int LevelKod)
{
    return L("ajanlatlevel-") + QString::number(LevelKod);
}

bool LevelPortalFeltoltes(int LevelKod)
{
    Naploz(L("Levél feltöltés a QorVantára megkezdve."));
    QString xml;
    if (!LevelPortalXML(LevelKod, xml)) {
        frmTervixMsgDialog::TervixShowMessage(L("A levél nem található!"));
        return false;
    }
    Naploz(L("QW hívás."));
    QString hiba;
    bool ok = false;
    // With no hook installed ok stays false, so the letter takes the same route as a refused
    // upload and is queued too.
    if (PortalHooks.LevelFeltoltesProc)
        ok = PortalHooks.LevelFeltoltesProc(TervixCommonTools::Nyomda.kod, xml, hiba);
    else
        hiba = L("A(z) levél feltöltés során hiba történt. A hibaüzenet:\r\nNincs portál kapcsolat.");
    Naploz(L("QW hívás vége."));
    if (!ok) {
        TervixNaplo::NaplozHiba(hiba);
        // The queue row is written before the message opens, so it does not wait for the user. It
        // holds the very text that was just sent; later changes of the letter do not reach it.
        TervixLevelData::XmlDirektKuldesFelvetel(FeltoltesCim(), xml, FeltoltesAzonosito(LevelKod));
        frmTervixMsgDialog::TervixErrorMessage(
            L("A levél feltöltése a portálra nem sikerült; a levél a küldési sorba került, "
              "onnan később újra feltöltődik.\r\n")
            + hiba);
    }
    Naploz(L("Levél feltöltés a QorVantára befejezve."));
    return ok;
}

}  // namespace LevelPortal
