/*
 * Turns an invoice head row and its item rows into an XML document held in memory, and can write
 * that document to a device as UTF-8 text. The input checks and the partner lookup come first,
 * then the header with seller, buyer and invoice data, then the lines, then the summary. The pass
 * over the lines also adds up net, VAT and gross per VAT rate, and the summary takes those sums,
 * so it has to follow the lines. Failures are reported by exception. Reading the items moves the
 * cursor of the caller's dataset.
 */
#include "invoicing/output/sajatszamlaxml.h"

#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/cimbontas.h"
#include "invoicing/output/eszamlaelado.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QIODevice>
#include <QVariant>

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <vector>

namespace sajatszamlaxml {

// Written as the default namespace of the root, so the unprefixed elements below it belong to it
// without further marking.
const char* const SzamlaNevter = "http://www.apeh.hu/schema/2005/szamla";

namespace {

// Starts from the Hungarian settings and replaces both separators, because XML numbers need a
// decimal point and no digit grouping.
TFormatSettings PontosBeallitas()
{
    TFormatSettings fs = TFormatSettings::Hungarian();
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QChar();
    return fs;
}

// The result is a temporary: a constData() pointer taken from it holds until the end of the full
// expression, which is enough because pugixml copies the text.
QByteArray U8(const QString& s) { return s.toUtf8(); }

// Adds the element even when the value is empty, so a fixed element of the layout stays present;
// ElemHaNemUres is the variant for optional ones.
void Elem(pugi::xml_node Szulo, const char* Nev, const QString& Ertek)
{
    Szulo.append_child(Nev).text().set(U8(Ertek).constData());
}

// A value of nothing but spaces counts as empty, yet a value that passes is written untrimmed.
void ElemHaNemUres(pugi::xml_node Szulo, const char* Nev, const QString& Ertek)
{
    if (!Ertek.trimmed().isEmpty())
        Elem(Szulo, Nev, Ertek);
}

// A field the dataset does not have reads as empty text, which lets heads and items with differing
// column sets go through the same code.
QString Szoveg(const TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f ? f->AsString() : QString();
}

TBcd Szam(const TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsBCD() : TBcd();
}

// Both a missing field and a null give 0, which XMLDatum turns into empty text.
TDateTime Datum(const TDataSet* ds, const char* Nev)
{
    TField* f = ds->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsDateTime() : 0;
}

// The first six parts are written in every case and the last four when filled. Seller and buyer
// share this function, so their address blocks keep the same element order.
void CimElem(pugi::xml_node Szulo, const QString& Orszag, const QString& Telepules, const QString& Irszam,
             const QString& Kozter, const QString& KozterJell, const QString& HazSzam, const QString& Epulet,
             const QString& Lepcsohaz, const QString& Emelet, const QString& Ajto)
{
    pugi::xml_node cim = Szulo.append_child("cim");
    Elem(cim, "orszag", Orszag);
    Elem(cim, "telepules", Telepules);
    Elem(cim, "irszam", Irszam);
    Elem(cim, "kozternev", Kozter);
    Elem(cim, "kozterjell", KozterJell);
    // A blank house number becomes a single space, so the element still carries a character of
    // text.
    Elem(cim, "hazszam", HazSzam.trimmed().isEmpty() ? QStringLiteral(" ") : HazSzam);
    ElemHaNemUres(cim, "epulet", Epulet);
    ElemHaNemUres(cim, "lepcsohaz", Lepcsohaz);
    ElemHaNemUres(cim, "emelet", Emelet);
    ElemHaNemUres(cim, "ajto", Ajto);
}

// A summary figure with the invoice's decimals; a forint figure that has
// cents keeps them, so no written sum differs from its items.
QString OsszegSzam(int D, const TBcd& Ertek)
{
    // With D = 0, 1234 is written as "1234" but 1234.5 as "1234.50", since rounding changes the
    // latter.
    if (D == 0 && !(Ertek.Rounded(0) == Ertek))
        return XMLSzam(2, Ertek);
    return XMLSzam(D, Ertek);
}

// Running sums of one VAT rate: Afa is the rate itself and the key of the row, Ertek the VAT
// amount.
struct TAfaRovat {
    TBcd Afa, Netto, Ertek, Brutto;
};

}  // namespace

QString XMLDatum(TDateTime D)
{
    // Zero means no date here, so the caller gets an empty element instead of the calendar's base
    // day.
    if (D == 0)
        return QString();
    int y = 0, m = 0, d = 0;
    DecodeDate(D, y, m, d);
    // Zero padding keeps the width fixed: 5 March 2024 gives "2024-03-05".
    return QStringLiteral("%1-%2-%3")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

QString XMLSzam(int Tizedes, const TBcd& Ertek)
{
    // The mask grows with the decimals: 0 gives "0", 2 gives "0.00".
    QString maszk = QStringLiteral("0");
    if (Tizedes > 0)
        maszk += QLatin1Char('.') + QString(Tizedes, QLatin1Char('0'));
    return XMLFormatSzam(maszk, Ertek).remove(QLatin1Char(' '));
}

QString XMLFormatSzam(const QString& Maszk, const TBcd& Ertek)
{
    static const TFormatSettings fs = PontosBeallitas();
    return FormatBcd(Maszk, Ertek, fs);
}

namespace {

// The seller: the head's company with its address; what the schema cannot take is refused.
void EladoAdatok(TDataSet* Fej, TTervixESzamlaEladoParameterObj& elado, QString& eladoOrszag)
{
    const int cegIndex = Fej->FieldByName(QStringLiteral("cegkod"))->AsInteger();
    if (cegIndex < 1)
        throw Exception(Format(QStringLiteral("Érvénytelen nyomda alcég kód (%d)!"), {cegIndex}));
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(cegIndex, elado);
    // Fills eladoOrszag through its parameter, so it must run before the checks below, which read
    // it.
    elado.Orszag(eladoOrszag);
    static const QStringList magyar = {QStringLiteral("Magyarország"), QStringLiteral("Hungary"),
                                       QStringLiteral("HU"), QStringLiteral("HUN")};
    // The tax number is required when the country equals one of the four listed spellings exactly,
    // letter case included; a seller from elsewhere passes without one.
    if (magyar.contains(eladoOrszag) && elado.Adoszam.trimmed().isEmpty())
        throw Exception(QStringLiteral("Üres adószám!"));
    if (elado.CegNev.isEmpty() || eladoOrszag.isEmpty() || elado.Kozter.isEmpty())
        throw Exception(QStringLiteral("Hiányos vagy hibás cég adatok!"));
}

// The buyer: the head's partner, its address split into its parts.
void VevoElem(pugi::xml_node fejlec, TDataSet* Fej, TDataSet* partner)
{
    pugi::xml_node vevo = fejlec.append_child("vevo");
    Elem(vevo, "kod", Szoveg(Fej, "partner"));
    Elem(vevo, "nev", Szoveg(Fej, "nev"));
    Elem(vevo, "adoszam", Szoveg(Fej, "adoszam"));
    Elem(vevo, "kozadoszam", Szoveg(partner, "adoszam"));
    // The country on the head wins, then the one on the partner record, and Hungary is the last
    // resort.
    QString vevoOrszag = Szoveg(Fej, "vevo_orszag");
    if (vevoOrszag.isEmpty())
        vevoOrszag = Szoveg(partner, "orszag");
    if (vevoOrszag.isEmpty())
        vevoOrszag = QStringLiteral("Magyarország");
    cimbontas::TCim cim;
    cim.IranyitoSzam = Szoveg(Fej, "isz");
    cim.Telepules = Szoveg(Fej, "varos");
    // The street line is utca where the head has it, cim in this schema.
    cim.Kozterulet_Nev = Fej->FindField(QStringLiteral("utca")) ? Szoveg(Fej, "utca") : Szoveg(Fej, "cim");
    // Takes the whole street line from Kozterulet_Nev and splits it in place; the address element
    // below reads the parts from the same struct, so the call must come first.
    cimbontas::Utca_Bontogatas(cim);
    CimElem(vevo, vevoOrszag, cim.Telepules, cim.IranyitoSzam, cim.Kozterulet_Nev, cim.Kozterulet_Jellege,
            cim.HazSzam, cim.Epulet, cim.Lepcsohaz, cim.Szint, cim.Ajto);
}

void SzamlaInfoElem(pugi::xml_node fejlec, TDataSet* Fej, const QString& Nyelv)
{
    pugi::xml_node info = fejlec.append_child("szamlainfo");
    Elem(info, "sorszam", Szoveg(Fej, "szamlaszam"));
    Elem(info, "kialldatum", XMLDatum(Datum(Fej, "kelt")));
    Elem(info, "teljdatum", XMLDatum(Datum(Fej, "teljesites")));
    Elem(info, "fizhatarido", XMLDatum(Datum(Fej, "fizetes")));
    QString fizmod;
    // When the head has this column its text is used even if empty; the lookup by code serves
    // heads without the column.
    if (Fej->FindField(QStringLiteral("fizmodnev")))
        fizmod = Szoveg(Fej, "fizmodnev");
    else if (TTervixQuery* fm = TervixSzamlaData::FizmodAdatok(Fej->FieldByName(QStringLiteral("fizmod"))->AsInteger()))
        fizmod = fm->IsEmpty() ? QString() : Szoveg(fm, "nev");
    Elem(info, "fizmod", fizmod);
    // The column's presence decides, not its value: a null booking date still gives an empty
    // element. The lines use the same test for their afaanalitika1.
    const bool vanKonyvDatum = Fej->FindField(QStringLiteral("szamviteli_datum")) != nullptr;
    if (vanKonyvDatum)
        Elem(info, "konyvdatum", XMLDatum(Datum(Fej, "szamviteli_datum")));
    TField* stornoMezo = Fej->FindField(QStringLiteral("storno"));
    const bool storno = stornoMezo && !stornoMezo->IsNull() && stornoMezo->AsBoolean();
    Elem(info, "szamlatipusa", storno ? QStringLiteral("storno") : QStringLiteral("normál"));
    // The reference to the related invoice is written for a storno alone.
    if (storno)
        Elem(info, "hivatkozottszamla", Szoveg(Fej, "kapcsoltszamla"));
    const QString dev = Szoveg(Fej, "dev").trimmed();
    Elem(info, "penznem", dev.isEmpty() ? QStringLiteral("HUF") : dev);
    Elem(info, "nyelv", Nyelv);
    Elem(info, "megjegyzes", Szoveg(Fej, "megjegyzes").trimmed());
    Elem(info, "egyebinfo", Szoveg(Fej, "memo").trimmed());
}

// The lines; gives their VAT rates' sums in the lines' order.
std::vector<TAfaRovat> TetelekElemei(pugi::xml_node tetelekElem, TDataSet* Fej, TDataSet* Tetelek, const TBcd& arfolyam)
{
    const bool vanKonyvDatum = Fej->FindField(QStringLiteral("szamviteli_datum")) != nullptr;
    const bool vanNtotal = Tetelek->FindField(QStringLiteral("ntotal")) != nullptr;
    // Compares the formatted dates, so a time of day makes no difference. Booking on 2024-02-05
    // with fulfilment on 2024-01-31 gives "folyamatos", equal days give "normál".
    const QString afaAnalitika = XMLDatum(Datum(Fej, "szamviteli_datum")) != XMLDatum(Datum(Fej, "teljesites"))
                                     ? QStringLiteral("folyamatos")
                                     : QStringLiteral("normál");
    std::vector<TAfaRovat> rovatok;
    const QString fejKod = Szoveg(Fej, "kod");
    int sorszam = 0;
    Tetelek->First();
    while (!Tetelek->Eof()) {
        ++sorszam;
        TBcd netto, brutto;
        // Stored line totals are taken as they are; without an ntotal column, net and gross are
        // computed from quantity, price, discount, surcharge, VAT rate and exchange rate.
        if (vanNtotal) {
            netto = Szam(Tetelek, "ntotal");
            brutto = Szam(Tetelek, "brutto");
        } else {
            TervixSzamlaData::TetelErtekKeplet(Szam(Tetelek, "db"), Szam(Tetelek, "netto"), Szam(Tetelek, "eng"),
                                               Szam(Tetelek, "felar"), Szam(Tetelek, "afa"), arfolyam, false, netto,
                                               brutto);
        }
        const TBcd afa = Szam(Tetelek, "afa");
        pugi::xml_node t = tetelekElem.append_child("tetel");
        const QString kod = Tetelek->FindField(QStringLiteral("kod")) ? Szoveg(Tetelek, "kod") : fejKod;
        // The running number keeps the ids distinct when lines share a code: code 15 gives "15/1",
        // then "15/2".
        t.append_attribute("id") = U8(kod + QLatin1Char('/') + QString::number(sorszam)).constData();
        Elem(t, "termeknev", Szoveg(Tetelek, "nev"));
        Elem(t, "menny", XMLFormatSzam(QStringLiteral("0.##"), Szam(Tetelek, "db")));
        Elem(t, "mennyegys", Szoveg(Tetelek, "me"));
        // At least two and at most four decimals: 10 is written as "10.00", 12.3456 in full.
        Elem(t, "nettoegysegar", XMLFormatSzam(QStringLiteral("0.00##"), Szam(Tetelek, "netto")));
        ElemHaNemUres(t, "besorszam", Szoveg(Tetelek, "vtsz").trimmed());
        Elem(t, "nettoar", XMLFormatSzam(QStringLiteral("0.00"), netto));
        Elem(t, "afakulcs", XMLFormatSzam(QStringLiteral("0.##"), afa));
        // VAT is the difference of gross and net, not a product with the rate, so it follows the
        // two amounts actually used for the line.
        Elem(t, "afaertek", XMLSzam(2, brutto - netto));
        Elem(t, "bruttoar", XMLFormatSzam(QStringLiteral("0.00"), brutto));
        if (Tetelek->FindField(QStringLiteral("kontir")))
            Elem(t, "fokonyviszam", Szoveg(Tetelek, "kontir"));
        if (Tetelek->FindField(QStringLiteral("tema")))
            Elem(t, "temaszam", Szoveg(Tetelek, "tema"));
        if (Tetelek->FindField(QStringLiteral("ktghely")))
            Elem(t, "koltseghely", Szoveg(Tetelek, "ktghely"));
        if (vanKonyvDatum)
            Elem(t, "afaanalitika1", afaAnalitika);
        Elem(t, "termekcsoport", QStringLiteral("0"));

        // Rates are matched by value and a new one is appended, so rows keep the order of first
        // appearance. Lines of 1000 net, 1270 gross and 500 net, 635 gross at 27 share one row:
        // 1500 net, 405 VAT, 1905 gross.
        auto it = std::find_if(rovatok.begin(), rovatok.end(), [&afa](const TAfaRovat& r) { return r.Afa == afa; });
        if (it == rovatok.end()) {
            rovatok.push_back({afa, TBcd(), TBcd(), TBcd()});
            // push_back may move the elements, so the iterator is taken anew.
            it = rovatok.end() - 1;
        }
        it->Netto = it->Netto + netto;
        it->Brutto = it->Brutto + brutto;
        it->Ertek = it->Ertek + (brutto - netto);
        Tetelek->Next();
    }
    return rovatok;
}

void OsszesitesElem(pugi::xml_node osszesites, TDataSet* Fej, TDataSet* partner, const std::vector<TAfaRovat>& rovatok,
                    int D)
{
    // The VAT category comes from the partner, not from the rate, so each row of the invoice
    // carries the same text; a type outside 0 to 2 leaves it empty.
    const int orszagtipus = partner->FieldByName(QStringLiteral("orszagtipus"))->AsInteger();
    QString afatartalom;
    switch (orszagtipus) {
    case 0: afatartalom = QStringLiteral("Belföldi"); break;
    case 1: afatartalom = QStringLiteral("Közösségen belüli"); break;
    case 2: afatartalom = QStringLiteral("Külföldi"); break;
    default: break;
    }
    int id = 0;
    for (const TAfaRovat& r : rovatok) {
        pugi::xml_node a = osszesites.append_child("afarovat");
        a.append_attribute("id") = ++id;
        Elem(a, "afakulcs", XMLFormatSzam(QStringLiteral("0.##"), r.Afa));
        Elem(a, "nettoar", OsszegSzam(D, r.Netto));
        Elem(a, "afaertek", OsszegSzam(D, r.Ertek));
        Elem(a, "bruttoar", OsszegSzam(D, r.Brutto));
        Elem(a, "afatartalom", afatartalom);
    }
    pugi::xml_node vege = osszesites.append_child("vegosszeg");
    // The grand totals come from the stored head and are not added up from the rate rows; gross is
    // the sum of the two head figures.
    const TBcd dnetto = Szam(Fej, "dnetto"), dafa = Szam(Fej, "dafa");
    Elem(vege, "nettoarossz", OsszegSzam(D, dnetto));
    Elem(vege, "afaertekossz", OsszegSzam(D, dafa));
    Elem(vege, "bruttoarossz", OsszegSzam(D, dnetto + dafa));
}

}  // namespace

std::unique_ptr<pugi::xml_document> SajatSzamlaXML(TDataSet* Fej, TDataSet* Tetelek, const QString& Nyelv)
{
    // The head must be open and hold a row. An open items set without rows is accepted and gives
    // no lines and no rate rows.
    if (!Fej || !Tetelek || !Fej->Active() || Fej->IsEmpty())
        throw Exception(QStringLiteral("Érvénytelen számla adathalmazok!"));
    TTervixESzamlaEladoParameterObj elado;
    QString eladoOrszag;
    EladoAdatok(Fej, elado, eladoOrszag);

    std::unique_ptr<TTervixQuery> partner(
        CreateTervixQuery(nullptr, QStringLiteral("select * from partner where code = :code")));
    partner->ParamByName(QStringLiteral("code"))
        ->SetAsInteger(Fej->FieldByName(QStringLiteral("partner"))->AsInteger());
    partner->Open();
    if (partner->IsEmpty())
        throw Exception(QStringLiteral("A partner nem található!"));

    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node decl = doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node szamla = doc->append_child("szamla");
    szamla.append_attribute("xmlns") = SzamlaNevter;
    szamla.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    // The three sections are created up front, which fixes their order in the output whatever the
    // order they are filled in. The nodes are handles into doc and own nothing.
    pugi::xml_node fejlec = szamla.append_child("fejlec");
    pugi::xml_node tetelekElem = szamla.append_child("tetelek");
    pugi::xml_node osszesites = szamla.append_child("osszesites");

    pugi::xml_node eladoElem = fejlec.append_child("elado");
    Elem(eladoElem, "nev", elado.CegNev);
    Elem(eladoElem, "adoszam", elado.Adoszam);
    CimElem(eladoElem, eladoOrszag, elado.Varos, elado.Irsz, elado.Kozter, elado.KozterJelleg, elado.HazSzam,
            elado.Epulet, elado.LepcsoHaz, elado.Emelet, elado.Ajto);
    VevoElem(fejlec, Fej, partner.get());
    SzamlaInfoElem(fejlec, Fej, Nyelv);

    // A head without an exchange rate column counts as rate 1. Rate 1 selects whole-number summary
    // figures, any other rate two decimals.
    const TBcd arfolyam = Fej->FindField(QStringLiteral("arfolyam")) ? Szam(Fej, "arfolyam") : TBcd(1);
    const int D = arfolyam == TBcd(1) ? 0 : 2;
    const std::vector<TAfaRovat> rovatok = TetelekElemei(tetelekElem, Fej, Tetelek, arfolyam);
    // Puts the items back on their first row for the caller, after the loop has run to the end.
    Tetelek->First();
    OsszesitesElem(osszesites, Fej, partner.get(), rovatok, D);
    return doc;
}

void SajatSzamlaXMLStreambe(TDataSet* Fej, TDataSet* Tetelek, QIODevice& Stream)
{
    // The whole document is built before the first byte is written, so an invoice that is refused
    // leaves the stream untouched.
    const std::unique_ptr<pugi::xml_document> doc = SajatSzamlaXML(Fej, Tetelek, QStringLiteral("hu"));
    std::ostringstream s;
    doc->save(s, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string t = s.str();
    // A partial write counts as a failure too, not just an error return.
    if (Stream.write(t.data(), qint64(t.size())) != qint64(t.size()))
        throw EInOutError(QStringLiteral("Az XML nem írható: ") + Stream.errorString());
}

}  // namespace sajatszamlaxml
