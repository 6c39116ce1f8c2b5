/*
 * Holds the stored offer letter as nested queries and builds its HTML from them. TTervixLeveldata
 * opens one letter and gives out its items, and TTervixLevelVerzio opens the detail rows of the
 * item its cursor stands on. LevelHTMLGeneralas loads the dictionary, then runs a TGeneralo
 * through heading, items and closing, which write into one TTervixLevel in that order.
 * AjanlatiLevelMegtekintes shows or prints the saved text and generates it when there is none. The
 * same unit also writes the queue rows for XML that is to be sent later.
 */
#include "quotes/letters/tervixleveldata.h"

#include "communication/letters/tervixlevel.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixuserdata.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "ui/htmleditor.h"

#include <QUrl>

#include <memory>
#include "hooks/portalhooks.h"
#include "platform/core/utf8.h"

namespace {

// The query is created with Owner as its parent, so nobody has to delete it. Kulcs and Sorozat
// name the key column and the sequence for new rows.
TTervixQuery* Reszletlekerdezes(QObject* Owner, const char* SQL, const char* Kulcs, const char* Sorozat)
{
    TTervixQuery* q = CreateTervixQuery(Owner, L(SQL), true, L(Kulcs), L(Sorozat));
    q->SetRequestSensitive(true);
    return q;
}

}  // namespace

// ------------------------------------------------------------ TTervixLevelVerzio

TTervixLevelVerzio::TTervixLevelVerzio(QObject* AOwner)
    : TTervixQuery(AOwner)
{
    // The items come in the order of their codes; the letter and the portal document both follow
    // it. The four details below take the item's code in a parameter named kod, even where the
    // column is called otherwise, so that Reszlet can open them alike.
    SetSQLText(L("select * from levelfo where level=:kod order by kod"));
    SetKeyFields(L("kod"));
    SetKeySequence(L("levelfo_kod_seq"));
    SetRequestSensitive(true);
    FdsLevelar =
        Reszletlekerdezes(this, "select * from levelarak where kod=:kod order by id", "id", "levelarak_id_seq");
    FdsLeveltag =
        Reszletlekerdezes(this, "select * from levelal where kod=:kod order by azo", "azo", "levelal_azo_seq");
    FdsLevelKerdes =
        Reszletlekerdezes(this, "select * from levelkerdes where kod=:kod order by id", "id", "levelkerdes_id_seq");
    FdsLevelAnyag = Reszletlekerdezes(this, "select * from levelanyag where lany_levelfokod=:kod order by lany_kod",
                                      "lany_kod", "levelanyag_lany_kod_seq");
}

// The detail queries are children of the item query and go with it.
TTervixLevelVerzio::~TTervixLevelVerzio() = default;

int TTervixLevelVerzio::daKod() const
{
    return FBN(L("kod"))->AsInteger();
}

// Opens the detail on the current item and returns the same query object at each call. After
// moving the item cursor the detail has to be asked for again, and a pointer kept from before then
// shows the new item's rows.
TTervixQuery* TTervixLevelVerzio::Reszlet(TTervixQuery* Query)
{
    TervixQuery::ReopenByParam(Query, L("kod"), daKod(), false);
    return Query;
}

TTervixQuery* TTervixLevelVerzio::dsLevelTag()
{
    return Reszlet(FdsLeveltag);
}
TTervixQuery* TTervixLevelVerzio::dsLevelar()
{
    return Reszlet(FdsLevelar);
}
TTervixQuery* TTervixLevelVerzio::dsLevelKerdes()
{
    return Reszlet(FdsLevelKerdes);
}
TTervixQuery* TTervixLevelVerzio::dsLevelAnyag()
{
    return Reszlet(FdsLevelAnyag);
}

// ------------------------------------------------------------ TTervixLeveldata

TTervixLeveldata::TTervixLeveldata(QObject* AOwner)
    : TTervixQuery(AOwner)
{
    SetSQLText(L("select * from level where kod=:kod"));
    SetKeyFields(L("kod"));
    SetRequestSensitive(true);
    // UjLevel reads kod between Append and Post, so the new row has to get its key along with its
    // defaults; no key sequence is set here.
    SetDefaultValues(true);
    FdsLevelVerzio = new TTervixLevelVerzio(this);
}

TTervixLeveldata::~TTervixLeveldata() = default;

int TTervixLeveldata::daKod() const
{
    return FBN(L("kod"))->AsInteger();
}

// Binds the items to the letter now open, so the letter has to be opened first.
TTervixLevelVerzio* TTervixLeveldata::dsLevelVerzio()
{
    TervixQuery::ReopenByParam(FdsLevelVerzio, L("kod"), daKod(), false);
    return FdsLevelVerzio;
}

bool TTervixLeveldata::Megnyitas(int szam)
{
    TervixQuery::ReopenByParam(this, L("kod"), szam, false);
    return Letezik();
}

bool TTervixLeveldata::Letezik() const
{
    // The test for an open query comes first, so this can be asked before Megnyitas was called.
    return Active() && !IsEmpty();
}

// Creates an empty letter, leaves this object open on it and returns its code.
int TTervixLeveldata::UjLevel()
{
    TervixNaplo::Naploz(L("Új levél rekord nyitása."));
    // The code -1 is there to open the table without a letter in it, ready for the append.
    TervixQuery::ReopenByParam(this, L("kod"), -1, true);
    Append();
    const int kod = daKod();
    Post();
    // The query still has -1 as its parameter, so it is opened again on the new code to stand on
    // the stored row.
    Megnyitas(kod);
    TervixNaplo::Naploz(L("Új levél rekord nyitása kész."));
    return kod;
}

// ------------------------------------------------------------ routines

namespace TervixLevelData {

namespace {

using TervixNaplo::Naploz;

const QString CAdatCimke = QStringLiteral("adat_cimke");
const QString CAdat = QStringLiteral("adat");
const QString CArCimke = QStringLiteral("ar_cimke");
const QString CAr = QStringLiteral("ar");
// Both formats show at least two decimals; this one allows five, the next one four. A price of
// 12.5 ends in .50 in either, while 0.12345 keeps its five decimals just here.
const QString CArFormatum = QStringLiteral("# ### ##0.00###");
const QString CEgyebFormatum = QStringLiteral("# ### ##0.00##");

QString Esc(const QString& s)
{
    return s.toHtmlEscaped();
}

// The current row of one data set by field name.
class TSor {
public:
    explicit TSor(TDataSet* d)
        : FD(d)
    {
    }
    TField* F(const char* n) const { return FD->FieldByName(L(n)); }
    QString S(const char* n) const { return F(n)->AsString(); }
    QString E(const char* n) const { return Esc(S(n)); }
    double D(const char* n) const { return F(n)->AsFloat(); }
    int I(const char* n) const { return F(n)->AsInteger(); }
    bool B(const char* n) const { return F(n)->AsBoolean(); }
    // The date in the format, empty for a missing date.
    QString Datum(const char* n, const QString& Formatum) const
    {
        const TField* f = F(n);
        return f->IsNull() ? QString() : FormatDateTime(Formatum, f->AsDateTime());
    }

private:
    TDataSet* FD;
};

// Builds one letter. The writer is held by reference and the header by pointer, so both have to
// outlive it; the print shop's profile is a copy taken at the start.
class TGeneralo {
public:
    TGeneralo(TTervixLevel& l, TDataSet* Fej)
        : l(l)
        , fej(Fej)
        , p(TNyomdaProfil::Aktualis())
    {
    }

    // Translated first and escaped after, because the dictionary is searched with the plain word.
    QString Sz(const QString& Kulcs) const { return Esc(l.Szotar(Kulcs)); }
    // Szoveg is expected as ready HTML: the callers here and of Ar escape stored texts themselves.
    void Adat(const QString& Cimke, const QString& Szoveg) { l.AdatSorSpacerrel(Cimke, Szoveg, CAdatCimke, CAdat); }
    void Ar(const QString& Cimke, const QString& Szoveg) { l.ArSorSpacerrel(Cimke, Szoveg, CArCimke, CAr); }
    QString Ev() const { return fej.Datum("kelt", QStringLiteral("yyyy")); }

    void Fejlec();
    void Elem(TDataSet* Verziok, TDataSet* Anyag, TDataSet* Arak, TDataSet* Tagok);
    void Vege();

    TTervixLevel& l;
    TSor fej;
    TNyomdaProfil p;
    // The label of the last paper row, across the items of the letter.
    QString ElozoPapirCimke;
};

// Writes everything above the items and leaves the inner table open; Elem adds rows to it and Vege
// closes it.
void TGeneralo::Fejlec()
{
    Naploz(L("Fejléc logóval."));
    l.FejlecLogoval(TervixCommonTools::CrossTrans(L("Árajánlatközlő levél")), fej.I("ceg"));
    if (p.LevelArajanlatFejlecLablec())
        l.Egyedisor(L("<TR><TD ALIGN=RIGHT><P class=\"arajanlat\">") + Sz(L("Árajánlat")) + L("</P></TD></TR>"));
    // The subject line with place and date takes the place of the filing number. Without it the
    // number is built from the year of kelt and the letter's code, as year/1234, unless the
    // profile turns it off.
    if (p.LevelTargyKeltSor())
        l.Egyedisor(L("<TR><TD ALIGN=RIGHT>") + Sz(L("Tárgy")) + L(": ") + Sz(L("árajánlat")) + L("<BR>")
                    + Esc(TervixCommonTools::Nyomda.Varos) + L(", ") + fej.Datum("kelt", l.SzotarDatum())
                    + L("</TD></TR>"));
    else if (!p.LevelIktatoszamNelkul())
        l.Iktatoszam(Sz(L("Ikt. szám")) + L(": ") + Ev() + u'/' + fej.S("kod"));
    if (GyekDataModule::LevelCegnevIs)
        l.Cegnev(L("<B>") + fej.E("cegnev") + L("</B><BR>") + fej.E("isz") + u' ' + fej.E("varos") + L("<BR>")
                 + fej.E("utca"));
    Naploz(L("Megszólítás."));
    l.Megszolitas(fej.E("megszolit"));
    Naploz(L("Nagy szöveg."));
    l.NagySzoveg(fej.S("fej"));
    Naploz(L("Belső tábla."));
    l.BelsoTablaKezd(QString());
}

// Cim is escaped here, Szoveg is not, so the caller has to pass it escaped. The look is written
// into the element itself and needs no style class.
QString MegrendelesGomb(const QString& Cim, const QString& Szoveg)
{
    return L("<A HREF=\"") + Esc(Cim)
           + L("\" style=\"font-family: 'Helvetica Neue', Helvetica, Arial, sans-serif;display: inline-block;"
               "text-decoration: none;color: #fff;background-color: #337ab7;border: 1px solid #2e6da4;"
               "padding: 3px 8px;font-size: 12px;line-height: 1.42857143;border-radius: 4px;\">")
           + Szoveg + L("</A>");
}

// Writes the rows of the item Verziok stands on. Any of the three detail datasets may be null, and
// its block is then left out.
void TGeneralo::Elem(TDataSet* Verziok, TDataSet* Anyag, TDataSet* Arak, TDataSet* Tagok)
{
    const TSor v(Verziok);
    const auto& a = GyekDataModule::AdmParam;
    Naploz(L("Színek, leírások."));
    // Items marked zold use a second set of styles: "cim" becomes "cim2" and "link" becomes
    // "link2".
    const QString utotag = v.B("zold") ? L("2") : QString();
    // With this profile the title and description are ordinary labelled rows; otherwise they get
    // row kinds of their own without a label.
    if (p.LevelArajanlatFejlecLablec()) {
        if (v.B("lcim"))
            l.AdatSorSpacerrel(L("Megnevezés"), v.E("cim"), CAdatCimke, CAr);
        if (v.B("lleiras"))
            Adat(L("Megjegyzés"), v.E("leiras"));
    } else {
        if (v.B("lcim"))
            l.CimSorSpacerrel(v.E("cim"), L("cim") + utotag);
        if (v.B("lleiras"))
            l.LeirasSorSpacerrel(v.E("leiras"), CAdat);
    }

    Naploz(L("Egyéb paraméterek."));
    if (v.B("lmeret"))
        Adat(L("Méret"), v.E("meret"));
    if (v.B("lterjed"))
        Adat(L("Terjedelem"), v.E("terjedelem"));
    if (v.B("lpld"))
        Adat(L("Példányszám"), v.E("pld"));
    if (v.B("lhozott"))
        Adat(L("Hozott anyag"), v.E("hozott"));

    Naploz(L("Tag."));
    if (v.B("ltag") && Tagok)
        for (Tagok->First(); !Tagok->Eof(); Tagok->Next()) {
            const TSor t(Tagok);
            QString cimke = t.S("tipus");
            const QString nyomas = t.S("oldal") + u' ' + t.S("szin") + u' ' + t.S("egyeb");
            // The two joining blanks are there even when the three fields are empty, hence the
            // trim before the test.
            if (!nyomas.trimmed().isEmpty()) {
                Adat(cimke.isEmpty() ? L("Nyomás") : cimke, Esc(nyomas));
                // The printing row has used up the part's type, so the paper row below does not
                // repeat it. A part without printing data keeps the type for its paper row.
                cimke.clear();
            }
            if (p.LevelTagAnyagCimke() && cimke.isEmpty() && ElozoPapirCimke != L("Anyag"))
                cimke = L("Anyag");
            if (!t.S("papir").trimmed().isEmpty())
                Adat(cimke, t.E("papir"));
            ElozoPapirCimke = cimke;
        }

    if (Anyag && !Anyag->IsEmpty()) {
        QString cimke = L("Anyagszükséglet");
        for (Anyag->First(); !Anyag->Eof(); Anyag->Next()) {
            const TSor m(Anyag);
            Adat(cimke, m.E("lany_nev") + u' ' + m.E("lany_suly") + L(" g/m2 ") + m.E("lany_szi") + u' ' + m.E("lany_x")
                            + u'x' + m.E("lany_y") + L(" mm - ") + TervixUtils::EzresTagoltEgesz(m.D("lany_iv")) + u' '
                            + Sz(m.S("lany_me")));
            // The label stands on the first material alone; the rows below it continue without
            // one.
            cimke.clear();
        }
    }

    Naploz(L("Utómunka."));
    if (v.B("lkoteszet"))
        Adat(L("Kötészet"), v.E("koteszet"));

    Naploz(L("ÁFA."));
    const int afa = v.I("afa");
    const QString afaAltalanos = a.AFAcimke ? L(" + ") + Sz(L("ÁFA")) : QString();
    // A rate of 27 gives " + 27% ÁFA". A rate below 1 counts as not given and leaves the general "
    // + ÁFA", or nothing when AFAcimke is off.
    QString afaSzoveg = afa < 1 ? afaAltalanos : L(" + ") + QString::number(afa) + L("% ") + Sz(L("ÁFA"));

    Naploz(L("Árak."));
    // Currency "Ft" with unit "db" gives "Ft/db". The stored ft text is used when both are empty.
    QString egyseg = v.S("dev");
    if (!v.S("kime").isEmpty())
        egyseg += u'/' + v.S("kime");
    if (egyseg.isEmpty())
        egyseg = v.S("ft");
    // Escaped once, after the test for empty; from here on the unit is ready HTML.
    egyseg = Esc(egyseg);
    const QString utana = u' ' + egyseg + afaSzoveg;
    // The breakdown goes above the total. A subcontractor share of zero is not listed, while the
    // other two rows appear even at zero.
    if (v.B("bontottar")) {
        Ar(L("Művelet"), Esc(v.F("kimuv")->DisplayText()) + utana);
        Ar(L("Anyag"), Esc(v.F("kianyag")->DisplayText()) + utana);
        if (v.D("kialv") != 0)
            Ar(L("Alvállalkozó"), Esc(v.F("kialv")->DisplayText()) + utana);
    }
    const double kitotal = v.D("kitotal");
    Ar(L("Ár"), FormatFloat(CArFormatum, kitotal) + utana);
    const double nettodb = v.D("nettodb");
    // A net 100 at 27% is shown as 100 * 127 / 100 = 127. The row carries no tax text, since the
    // tax is already in it.
    if (GyekDataModule::LevelBruttoIs && afa > 0)
        Ar(L("Bruttó ár"), FormatFloat(CArFormatum, kitotal * (afa + 100) / 100) + u' ' + egyseg);
    // A price of 12.5 for 1000 copies gives 12500. The unit is the bare currency, as the amount is
    // no longer per copy. The row is left out when price or quantity is zero.
    if (GyekDataModule::LevelNettoIs && kitotal * nettodb != 0)
        Ar(L("Nettó összköltség"), TervixUtils::EzresTagoltEgesz(kitotal * nettodb) + u' ' + v.E("dev") + afaSzoveg);
    if (GyekDataModule::LevelNettoIs && GyekDataModule::LevelBruttoIs && afa > 0)
        Ar(L("Bruttó összköltség"),
           TervixUtils::EzresTagoltEgesz((afa + 100) * kitotal * nettodb / 100) + u' ' + v.E("dev"));
    // From here on the item's own rate is not shown.
    afaSzoveg = afaAltalanos;

    Naploz(L("Egyéb."));
    // The extra price has its label and unit from the item itself and gets no tax text.
    if (v.D("kiegyeb") != 0)
        Ar(v.S("egyebar"), FormatFloat(CEgyebFormatum, v.D("kiegyeb")) + u' ' + v.E("ft2"));

    Naploz(L("Altétel árak."));
    if (Arak) {
        // A query is opened again on this item's code and closed after the loop, so one query can
        // serve all items. Another kind of dataset is read as it stands, with whatever rows the
        // caller put in it.
        auto* q = qobject_cast<TTervixQuery*>(Arak);
        if (q)
            TervixQuery::ReopenByParam(q, L("kod"), v.I("kod"), true);
        for (Arak->First(); !Arak->Eof(); Arak->Next()) {
            const TSor r(Arak);
            Ar(r.S("nev"), FormatFloat(CEgyebFormatum, r.D("ar")) + u' ' + r.E("ft") + afaSzoveg);
        }
        if (q)
            q->Close();
    }

    Naploz(L("Termékdíj."));
    const double tdkg = v.D("tdkg");
    if (tdkg > 0)
        Adat(L("Késztermék nettó súlya"), TervixUtils::SzamFormazas(tdkg > 10 ? 0 : 1, tdkg) + L(" kg"));
    // The fee is the rate per kilogram times the net weight: 50 at 120 kg gives 6000. The tax text
    // is fixed here and does not follow the item's afa.
    if (v.D("td") > 0)
        Ar(L("Termékdíj"), TervixUtils::EzresTagoltEgesz(v.D("td") * tdkg) + L(" Ft + 27% ÁFA"));
    if (!v.S("atfutas").isEmpty())
        Adat(L("Átfutási idő"), v.E("atfutas"));

    Naploz(L("Memo, linkek."));
    if (!v.F("memo")->IsNull())
        l.BelsoNagySzoveg(v.S("memo"), L("text"), 2);
    // The picture column is looked up with FindField because it may be absent from the dataset;
    // the picture is then simply left out.
    if (const TField* kep = Verziok->FindField(L("keplink")); kep && !kep->AsString().trimmed().isEmpty())
        l.BelsoNagySzoveg(L("<CENTER><IMG src=\"") + Esc(kep->AsString().trimmed()) + L("\"></CENTER>"), L("text"), 2);

    Naploz(L("Partner info."));
    // The portal address is asked for just when the option is on and the hook is installed. An
    // empty answer falls through to the mail link, and with that option off as well the item gets
    // no order link.
    const QString portal = a.VIDidoMegrendeles && PortalHooks.AjanlatMeghivoURLProc
                               ? PortalHooks.AjanlatMeghivoURLProc(TervixCommonTools::Nyomda.kod, fej.I("kod"))
                               : QString();
    if (!portal.isEmpty())
        l.LinkSor(MegrendelesGomb(portal + L("?megrendeles=") + v.S("kod"), Sz(L("Megrendelés"))), L("link") + utotag);
    else if (a.megrendeleslink) {
        // Plain, unescaped texts are used here, because MegrendelesMailto percent-encodes them;
        // escaping them first would show entities in the subject of the mail.
        const QString targy = l.Szotar(L("Megrendelés")) + L(": ") + v.S("cim") + L("\r (méret: ") + v.S("meret")
                              + L(",  terjedelem: ") + v.S("terjedelem") + L(", példányszám: ") + v.S("pld") + u')';
        const QString torzs = L(" A ") + Ev() + u'/' + fej.S("kod") + L(" sz. árajánlat alapján.");
        // The finished address is escaped again for the attribute, which turns the "&" before body
        // into an entity.
        l.LinkSor(L("<A HREF=\"") + Esc(MegrendelesMailto(a.valaszemail, targy, torzs)) + L("\" class=\"megrendeles\">")
                      + Sz(L("Megrendelés")) + L("</A>"),
                  L("link") + utotag);
    }
    l.UresSor(2);
    Naploz(L("Elem vége."));
}

// The print shop's own footer in place of the signature: its data from the
// installation record, its two icon links from the options.
QString Lablec102(const TGeneralo& g)
{
    const TervixCommonTools::TNyomda& ny = TervixCommonTools::Nyomda;
    // An option that is not set reads as empty text, so the icon is still written, with empty
    // addresses.
    auto opcio = [](const char* n) { return Esc(GlobalOpcioTabla()->ReadText(L(n), QString())); };
    auto ikon = [&](const char* kep, const char* link) {
        return L("<A HREF=\"") + opcio(link) + L("\"><IMG src=\"") + opcio(kep)
               + L("\" width=\"20\" height=\"21\" border=\"0\"></A>");
    };
    return L("<TR><TD><TABLE class=\"lablec\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\r")
           + L("<TR><TD class=\"nev\">") + g.fej.E("alanev") + L("</TD><TD class=\"footer\" rowspan=\"2\">")
           + Esc(ny.nev) + L("<BR>") + Esc(ny.Irsz) + u' ' + Esc(ny.Varos) + L(", ") + Esc(ny.Cim1)
           + L("<BR><A HREF=\"") + Esc(ny.Web) + L("\">") + Esc(ny.Web)
           + L("</A></TD><TD class=\"footer\" rowspan=\"2\" width=\"145\" align=\"right\">Tel: ") + Esc(ny.tel)
           + L("<BR>Fax: ") + Esc(ny.Fax) + L("</TD></TR>\r") + L("<TR><TD class=\"titulus\">") + g.fej.E("alabeoszt")
           + L("</TD></TR>\r") + L("<TR><TD class=\"datum\">") + Esc(ny.Varos) + L(", ")
           + g.fej.Datum("kelt", g.l.SzotarDatum()) + L("</TD><TD>")
           + ikon("level.lablecikon1", "level.lablecikon1link") + u' '
           + ikon("level.lablecikon2", "level.lablecikon2link") + L("</TD><TD align=\"right\">") + Esc(ny.email)
           + L("</TD></TR>\r</TABLE></TD></TR>");
}

// Closes the letter after the last item. The payment row belongs to the inner table, so it has to
// be written before BelsoTablaVege.
void TGeneralo::Vege()
{
    Naploz(L("Fizetési mód."));
    if (!fej.S("fizmod").trimmed().isEmpty())
        Adat(L("Fizetés"), fej.E("fizmod"));
    Naploz(L("Belső vége."));
    l.BelsoTablaVege();
    Naploz(L("Alsó szövegek."));
    l.NagySzoveg(fej.S("memo"));
    l.NagySzoveg(fej.S("vege"));
    l.Udvozlet(fej.E("udv"));
    Naploz(L("Egyéb."));
    if (p.LevelArajanlatFejlecLablec()) {
        l.Egyedisor(Lablec102(*this));
    } else {
        const auto& a = GyekDataModule::AdmParam;
        // A reference into the writer: the fields set below are what l.Alairas() finds, so it has
        // to be called last.
        TTervixLevelAlairoRecord& r = l.AlairasAdat;
        r.AlairoNev = fej.E("alanev");
        r.AlairoBeosztas = fej.E("alabeoszt");
        const TTervixUserData* u = TervixCommonTools::GetUserData(fej.I("userkod"));
        if (u && u->Letezik()) {
            // Phone and e-mail are taken when the user's present name equals the signatory stored
            // in the letter. Otherwise they could be printed under somebody else's name.
            if (u->daNev() == fej.S("alanev")) {
                r.AlairoTel = Esc(u->daTel());
                r.AlairoEmail = Esc(u->daEmail());
            }
            r.AlairoHTML = u->daAlairas();
        }
        // Set to empty when there is no second signatory, so that nothing from earlier stays in
        // the record.
        r.Alairo2Nev = a.alairo2kell ? Esc(a.alanev) : QString();
        r.Alairo2Beosztas = a.alairo2kell ? Esc(a.alabeoszt) : QString();
        r.Kelt = Esc(TervixCommonTools::Nyomda.Varos) + L(", ") + fej.Datum("kelt", l.SzotarDatum());
        l.Alairas();
    }
    Naploz(L("Levél vége."));
    l.LevelVege();
}

}  // namespace

// Subject and body are percent-encoded, so blanks, "&" and line breaks in them cannot break the
// address: "A & B" becomes "A%20%26%20B". In the recipient the "@" is kept readable.
QString MegrendelesMailto(const QString& Cim, const QString& Targy, const QString& Torzs)
{
    auto pct = [](const QString& s, const QByteArray& marad = QByteArray()) {
        return QString::fromLatin1(QUrl::toPercentEncoding(s, marad));
    };
    return L("mailto:") + pct(Cim, "@") + L("?subject=") + pct(Targy) + L("&body=") + pct(Torzs);
}

// Fills Level from the datasets and moves their cursors on the way. The last three are used when
// Verziok is not a TTervixLevelVerzio.
void LevelHTMLGeneralas(TTervixLevel* Level, TDataSet* Fej, TDataSet* Verziok, bool Reset, TDataSet* Anyag,
                        TDataSet* Arak, TDataSet* Tagok)
{
    TTervixLevel& l = *Level;
    Naploz(L("Levél HTML generálása kezdete."));
    TGeneralo g(l, Fej);
    // Has to be set before the first row, since the rows are written through the variants with
    // spacer.
    l.SetKellSpacer(!g.p.LevelSpacerNelkul());
    if (Reset)
        l.ResetLevel(AjanlatLevelTipus(), g.fej.I("kod"));
    Naploz(L("Szótár."));
    // The heading already translates its words, so the dictionary has to be loaded before Fejlec.
    // When a reset is asked for, it comes before this step.
    l.SzotarFeltoltes(g.fej.S("szotar"));
    g.Fejlec();
    Naploz(L("Levél elemeken végig."));
    // Stored items bring their own details, fetched anew for each item. For other datasets the
    // caller's are passed on unchanged, so the same Anyag and Tagok rows appear at every item.
    auto* tarolt = qobject_cast<TTervixLevelVerzio*>(Verziok);
    for (Verziok->First(); !Verziok->Eof(); Verziok->Next()) {
        Naploz(L("Elem: ") + QString::number(Verziok->RecNo()));
        if (tarolt)
            g.Elem(Verziok, tarolt->dsLevelAnyag(), tarolt->dsLevelar(), tarolt->dsLevelTag());
        else
            g.Elem(Verziok, Anyag, Arak, Tagok);
    }
    g.Vege();
    Naploz(L("Levél HTML generálása vége."));
}

void AjanlatiLevelMegtekintes(int LevelKod, bool Nyomtatas)
{
    Naploz(L("Ajánlati levél megnézése: ") + QString::number(LevelKod));
    TTervixLevel l;
    l.LevelBetoltes(AjanlatLevelTipus(), LevelKod);
    // A saved text is shown as it is, even if the letter's data have changed since; generation is
    // for letters without one. The generated text stays in the local object and is not saved here.
    if (l.Text().isEmpty()) {
        TTervixLeveldata fej;
        if (fej.Megnyitas(LevelKod)) {
            Naploz(L("Levél HTML előkészítése."));
            TTervixLevelVerzio* v = fej.dsLevelVerzio();
            LevelHTMLGeneralas(&l, &fej, v, true, v->dsLevelAnyag(), v->dsLevelar(), v->dsLevelTag());
        } else {
            frmTervixMsgDialog::TervixShowMessage(L("A levél nem található"));
        }
    }
    if (Nyomtatas)
        HtmlEditor::HTMLNyomtatas(l.Text());
    else
        HtmlEditor::HTMLMegtekintes(l.Text(), QString());
    Naploz(L("Levél megnézés vége."));
}

// The type under which the letter's text is kept. Loading and resetting both use it with the
// letter's code, so they have to get the same value.
QString AjanlatLevelTipus()
{
    return L("ajanlatkozlo");
}

// Queues one XML text with its target address. ObjAzo names the object it belongs to, such as
// "ajanlatlevel-42" for a letter. Names and values are paired by position, so the two lists have
// to keep the same order.
bool XmlDirektKuldesFelvetel(const QString& Url, const QString& XML, const QString& ObjAzo)
{
    TervixQuery::ExecSQLParams(L("insert into qw_xmldirektkuldes (url, xmldata, objazo) values (:url, :xml, :azo)"),
                               {L("url"), L("xml"), L("azo")}, {Url, XML, ObjAzo});
    return true;
}

}  // namespace TervixLevelData
