/*
 * Builds the costing summary of a job record as a plain list of rows, then stores the rows in an
 * in-memory data set that a grid view displays. KalkOsszesitoSorok does the calculation and
 * translates the labels; KalkOsszesitoFeltoltes empties the data set and appends the list row by
 * row. KalkOsszesitoNezetFeltoltes is the entry for a bare view: on first use it creates the data
 * set, the source, the columns and the styles, and later calls only refill. The price type of a
 * row is what selects its style in the grid.
 */
#include "quotes/ajanlatosszesito.h"

#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkszamok.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QFont>

#include <cmath>

namespace Ajanlat {

namespace {

// Without a global translator the text comes back unchanged.
QString Ford(const QString& s)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

QString Szam(double X)
{
    return FloatToStr(X);
}

}  // namespace

// Shifts the wanted decimals in front of the point, truncates and shifts back: with Tizedes 2 the
// value 12.349 becomes 1234.9, then 1234, then 12.34.
double Kerekit(double X, int Tizedes)
{
    const double szorzo = std::pow(10.0, Tizedes);
    return static_cast<double>(TervixUtils::BiztonsagosTrunc(X * szorzo)) / szorzo;
}

QString KalkOsszesitoSzazalek(double x, double R)
{
    // The test on R prevents a division by zero. Both values must be in the same unit: 25 of 200
    // gives 12.5, shown with two decimals.
    if (x == 0 || R == 0)
        return QStringLiteral("-");
    return FormatFloat(QStringLiteral("0.00"), x / R * 100) + QStringLiteral(" %");
}

TClientDataSet* KalkOsszesitoLetrehozas(QObject* Owner)
{
    auto* d = new TClientDataSet(Owner);
    d->setObjectName(QStringLiteral("KalkOsszesito"));
    d->FieldDefs().Add(QStringLiteral("nev"), ftString, 100);
    d->FieldDefs().Add(QStringLiteral("total"), ftFloat);
    d->FieldDefs().Add(QStringLiteral("ear"), ftFloat);
    d->FieldDefs().Add(QStringLiteral("tipus"), ftInteger);
    d->FieldDefs().Add(QStringLiteral("csoport"), ftInteger);
    d->FieldDefs().Add(QStringLiteral("szoveg"), ftString, 250);
    // The field objects exist only after the data set is created from its definitions, so the
    // display formats have to be set after this call.
    d->CreateDataSet();
    static_cast<TNumericField*>(d->FieldByName(QStringLiteral("total")))->SetDisplayFormat(QStringLiteral("# ### ##0"));
    static_cast<TNumericField*>(d->FieldByName(QStringLiteral("ear")))->SetDisplayFormat(QStringLiteral("# ##0.00"));
    return d;
}

void KalkOsszesitoNezetBeallitas(TcxGridDBTableView* View, TDataSource* Forras, const QFont& Alap)
{
    View->DataController()->SetDataSource(Forras);
    View->OptionsView().SetGroupByBox(false);
    View->OptionsView().SetColumnAutoWidth(true);
    View->OptionsView().SetHeader(false);
    // The order matters: the type column is looked up three places after the name column, so a
    // column inserted between them would feed wrong values to the style handler.
    const TGridColumns oszlopok = {{"nev"}, {"total"}, {"ear"}, {"tipus", {}, {}, 0, false},
                                   {"csoport", {}, {}, 0, false}, {"szoveg"}};
    TcxGridDBColumn* nevOszlop = AddGridColumns(View, oszlopok);
    TcxGridDBColumn* tipusOszlop = View->Columns(nevOszlop->Index() + 3);
    QList<TcxStyle*> stilusok;
    // One style is made for each type from 0, so that the list index equals the type, although the
    // handler below applies only 1 to 7.
    for (int tipus = 0; tipus <= 7; ++tipus) {
        const MunkaKit::TSorStilus st = MunkaKit::OsszesitoSorStilus(tipus);
        auto* s = new TcxStyle(View);
        s->Color = st.Hatter;
        s->TextColor = st.Szoveg;
        s->Font = Alap;
        s->Font.setBold(st.Felkover);
        // The font takes effect only for bold types; the others carry just their colours.
        s->HasFont = st.Felkover;
        stilusok << s;
    }
    // The list and the column pointers are captured by value, because the handler runs long after
    // this function has returned. The styles it points to belong to the view.
    View->OnGetContentStyle = [stilusok, nevOszlop, tipusOszlop](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord,
                                                                  TcxGridDBColumn* AItem, TcxStyle*& AStyle) {
        if (!ARecord.IsData())
            return;
        const int t = ARecord.Values(tipusOszlop->Index()).toInt();
        // Type 0 and the -1 of the further costs row keep the view's default look. For a CsakNev
        // type only the name cell is styled.
        if (t < 1 || t > 7 || (MunkaKit::OsszesitoSorStilus(t).CsakNev && AItem != nevOszlop))
            return;
        AStyle = stilusok[t];
    };
}

void KalkOsszesitoNezetFeltoltes(TcxGridDBTableView* View, TDataSet* Munka)
{
    if (!View)
        return;
    TDataSource* forras = View->DataController()->DataSource();
    // A source without a data set counts as missing too. The new source and data set are owned by
    // the view and are found again on the next call, so columns and styles are added once.
    if (!forras || !forras->DataSet()) {
        forras = new TDataSource(View);
        forras->SetDataSet(KalkOsszesitoLetrehozas(View));
        QWidget* hely = View->Site();
        KalkOsszesitoNezetBeallitas(View, forras, hely ? hely->font() : QFont());
    }
    KalkOsszesitoFeltoltes(forras->DataSet(), Munka);
}

// Needs a non-null data set standing on the wanted record. Rows come out in the order of the
// calls, which is not the order of the group numbers: the commission row of group 3 stands among
// the totals of group 4.
QList<TKalkOsszesitoSor> KalkOsszesitoSorok(TDataSet* m, const TNyomdaProfil& p)
{
    using KalkSzamok::F;
    QList<TKalkOsszesitoSor> s;
    // Fordit is false for labels put together from parts that were already translated, so the
    // finished text does not go through the translator again.
    auto sor = [&](int Csoport, const QString& Nev, int Tipus, double Total, double Egyseg,
                   const QString& Szoveg = QString(), bool Fordit = true) {
        s.append({Csoport, Fordit ? Ford(Nev) : Nev, Tipus, Total, Egyseg, Szoveg});
    };
    auto f = [m](const char* n) { return F(m, QLatin1String(n)); };
    // A field absent from the data set gives an empty text instead of an error; otherwise the text
    // is the formatted one, as a control would show it.
    auto szoveg = [m](const char* n) {
        TField* fd = m->FindField(QLatin1String(n));
        return fd ? fd->DisplayText() : QString();
    };
    const bool p431 = p.Csalad431();
    // Stays 0 when Van finds no rate. Each division by it below is behind a test for a positive
    // rate, so the EUR rows simply drop out.
    const double arfolyam = KalkSzamok::Van(m, QStringLiteral("arfolyam")) ? f("arfolyam") : 0;
    const double pld = f("pld");

    sor(1, QStringLiteral("Előkészítés:"), 0, f("elokeszit"), f("eelo"));
    sor(1, QStringLiteral("Nyomás:"), 0, f("nyomas"), f("enyom"));
    sor(1, Ford(QStringLiteral("Kötészet")) + QLatin1Char(':'), 0, f("koteszet"), f("ekot"), QString(), false);
    sor(1, QStringLiteral("Művelet:"), 1, f("muvelet"), f("emuv"));
    // The label of a markup row is the percentage itself: a fedezet of 15 gives "15%:".
    sor(1, Szam(f("fedezet")) + QStringLiteral("%:"), 7, f("fed"), f("efed"));
    sor(1, QStringLiteral("Bruttó művelet:"), 2, f("muvfed"), f("emuvfed"), szoveg("MuvPer"));
    sor(2, QStringLiteral("Anyag:"), 0, f("anyag"), f("eanyag"));
    sor(2, Szam(f("afedezet")) + QStringLiteral("%:"), 7, f("anyagfed"), f("eanyagfed"));
    sor(2, QStringLiteral("Bruttó anyag:"), 2, f("branyag"), f("ebranyag"), szoveg("AnyagPer"));
    sor(3, QStringLiteral("Alvállalkozó:"), 0, f("alvall"), f("ealv"));
    sor(3, Szam(f("fedalv")) + QStringLiteral("%:"), 7, f("alvfed"), f("ealvfed"));
    sor(3, QStringLiteral("Bruttó alvállalkozó:"), 2, f("bralv"), f("ebralv"), szoveg("AlvPer"));
    if (p.KalkLapKalkulaltAr()) {
        sor(4, QStringLiteral("Kalkulált ár:"), 1, f("kiajanl"), f("ekiajanl"));
        sor(4, Szam(f("kategfed")) + QStringLiteral("% ") + Ford(QStringLiteral("kateg.felár:")), 0, f("kategfelar"),
            f("ekategfelar"), QString(), false);
    }
    const QString engFelar = Ford(QStringLiteral("eng./felár:"));
    // Surcharges by cost type exist only in this family, and a row appears only when its
    // percentage is not zero.
    if (p431) {
        if (f("sco_muv") != 0)
            sor(4, QStringLiteral("Művelet - ") + Szam(f("sco_muv")) + QStringLiteral("% ") + engFelar, 0,
                f("sco_muvfed"), f("esco_muvfed"), QString(), false);
        if (f("sco_anyag") != 0)
            sor(4, QStringLiteral("Anyag - ") + Szam(f("sco_anyag")) + QStringLiteral("% ") + engFelar, 0,
                f("sco_branyag"), f("esco_branyag"), QString(), false);
        if (f("sco_alv") != 0)
            sor(4, QStringLiteral("Alv. - ") + Szam(f("sco_alv")) + QStringLiteral("% ") + engFelar, 0,
                f("sco_bralv"), f("esco_bralv"), QString(), false);
    }
    if (f("egyeb") != 0)
        sor(4, Szam(f("egyeb")) + QStringLiteral("% ") + engFelar, 0, f("egyebar2"), f("eegyebar"), QString(), false);
    if (GyekDataModule::NettoTotalLatszik)
        sor(4, QStringLiteral("Nettó összesen:"), 3, f("netto"), f("enetto"));
    if (p.KalkJutalek())
        sor(3, QStringLiteral("Jutalék:"), 0, f("jut"), f("ejut"));
    sor(4, QStringLiteral("Összesen:"), 4, f("total"), f("ear"), QStringLiteral("100 %"));
    if (p.OsszesitoM2Sor())
        sor(4, QStringLiteral("m2:"), 4, f("osszm2"), f("m2ar"));
    // At a rate of 400 a total of 100000 becomes 250 and a unit price of 10 becomes 0.025; the
    // unit price keeps four decimals, the total two.
    if (p431 && arfolyam > 0)
        sor(4, QStringLiteral("EUR:"), 4, Kerekit(f("total") / arfolyam, 2), Kerekit(f("ear") / arfolyam, 4));
    // The unit figure is rounded up to hundredths: 1000 over 300 pieces is 3.333, so 3.34. Tures
    // is taken off first, so that a tiny floating-point excess over an exact hundredth does not
    // push it up a step. Below one piece the figure is 0.
    if (f("kulonktg") != 0)
        sor(4, QStringLiteral("További költség(ek):"), -1, f("kulonktg"),
            pld < 1 ? 0 : std::ceil(f("kulonktg") / pld * 100 - KalkSzamok::Tures) / 100);
    if (GyekDataModule::TechnologiaKapcsolok[3] && f("termek") > 0)
        sor(4, QStringLiteral("Lista áron:"), 5, f("termekar"), f("etermekar"));
    if (arfolyam > 0)
        sor(1, QStringLiteral("Árfolyam:"), 0, arfolyam, arfolyam);
    if (!p431)
        return s;

    // The 431 family's analysis: the sales value R and the contribution
    // margins DB1..DB3, all in thousands of HUF.
    const double e = (static_cast<int>(f("egyeb")) + 100) / 100.0;
    // The sales value leaves out the general surcharge amount, so the margins and percentages
    // below are measured without it.
    const double R = f("total") - f("egyebar2");
    const double ezerR = R / 1000;
    auto kerek = [](double x) { return static_cast<double>(TervixUtils::BiztonsagosTrunc(x)); };
    sor(1, QStringLiteral("Mutáció:"), 1, pld < 1 ? 0 : kerek(f("mutacioktg")),
        pld < 1 ? 0 : Kerekit(kerek(f("mutacioktg")) / pld, 2));
    // The HUF row is scaled by e, the general surcharge as a factor made from the whole part of
    // the percentage: 12.5 gives 1.12.
    auto hufEur = [&](const QString& Nev, double Total, double Egyseg) {
        sor(1, Nev + QStringLiteral(" (HUF):"), 1, Total * e, Egyseg * e);
        if (arfolyam > 0)
            sor(1, Nev + QStringLiteral(" (EUR):"), 1, Kerekit(Total * e / arfolyam, 2),
                Kerekit(Egyseg / arfolyam * 1000, 2));
    };
    hufEur(QStringLiteral("Művelet"), f("muvfed"), f("emuvfed"));
    hufEur(QStringLiteral("Anyag"), f("branyag"), f("ebranyag"));
    hufEur(QStringLiteral("Alvállalkozó"), f("bralv"), f("ebralv"));
    // For example, R 1000400, material 300000 and subcontracting 100000 leave 600.4 thousand, cut
    // to 600.
    const double db1 = kerek((R - f("anyag") - f("alvall")) / 1000);
    // k1, k2 and k3 take a growing share of printing and preparation, and binding in full. With
    // printing 200500, preparation 100000 and binding 50000, k1 is 227.3 cut to 227 and k2 is
    // 245.3 cut to 245; from a db1 of 600 that leaves 373 for DB2 and 355 for DB3.
    const double k1 = kerek((0.6 * f("nyomas") + 0.57 * f("elokeszit") + f("koteszet")) / 1000);
    const double k2 = kerek((0.66 * f("nyomas") + 0.63 * f("elokeszit") + f("koteszet")) / 1000);
    const double k3 = kerek((f("nyomas") + f("elokeszit") + f("koteszet")) / 1000);
    const double db2 = kerek(db1 - k1);
    const double db3 = kerek(db1 - k2);
    sor(4, QStringLiteral("Értékesítés:"), 5, ezerR, 0);
    sor(4, QStringLiteral("Anyag:"), 5, f("anyag") / 1000, 0);
    // In these three rows the unit column holds a cost in thousands, not a price per piece. DB1
    // shows k1, the cost that DB2 has already lost, and DB3 shows k3, which the row after it
    // deducts.
    sor(4, QStringLiteral("DB1:"), 5, db1, k1, KalkOsszesitoSzazalek(db1, ezerR));
    sor(4, QStringLiteral("DB2:"), 5, db2, k2, KalkOsszesitoSzazalek(db1 - k1, ezerR));
    sor(4, QStringLiteral("DB3:"), 5, db3, k3, KalkOsszesitoSzazalek(db1 - k2, ezerR));
    sor(4, QStringLiteral("EBIDTA:"), 5, kerek(db1 - k3), 0, KalkOsszesitoSzazalek(db1 - k3, ezerR));
    const double valt = f("valtmuv") + f("valtanyag") + f("valtalv");
    sor(4, QStringLiteral("Vált.ktg HUF/1000 pld:"), 5, 0, Kerekit(valt, 2));
    if (arfolyam > 0)
        sor(4, QStringLiteral("Vált.ktg EUR/1000 pld:"), 5, 0, Kerekit(valt / arfolyam, 2));
    return s;
}

void KalkOsszesitoSor(TDataSet* Osszesito, int Csoport, const QString& Nev, int Tipus, double Total, double Egysegar,
                      const QString& Szoveg, bool Fordit)
{
    Osszesito->Append();
    Osszesito->FieldByName(QStringLiteral("csoport"))->SetAsInteger(Csoport);
    Osszesito->FieldByName(QStringLiteral("nev"))->SetAsString(Fordit ? Ford(Nev) : Nev);
    Osszesito->FieldByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
    Osszesito->FieldByName(QStringLiteral("total"))->SetAsFloat(Total);
    Osszesito->FieldByName(QStringLiteral("ear"))->SetAsFloat(Egysegar);
    Osszesito->FieldByName(QStringLiteral("szoveg"))->SetAsString(Szoveg);
    Osszesito->Post();
}

void KalkOsszesitoFeltoltes(TDataSet* Osszesito, TDataSet* Munka)
{
    {
        // Keeps bound controls from redrawing for each appended row; the inner scope ends the
        // block once the cursor is back on the first row.
        const TDisableControls tiltas(Osszesito);
        // The old rows are cleared only when the summary is a TClientDataSet, which is what
        // KalkOsszesitoLetrehozas makes.
        if (auto* cds = qobject_cast<TClientDataSet*>(Osszesito))
            cds->EmptyDataSet();
        // A null, closed or empty job data set leaves the summary empty, so no rows of an earlier
        // version stay on screen.
        if (Munka && Munka->Active() && !Munka->IsEmpty()) {
            const TNyomdaProfil p = TNyomdaProfil::Aktualis();
            // The labels were translated while the list was built, hence the false at the end.
            for (const TKalkOsszesitoSor& s : KalkOsszesitoSorok(Munka, p))
                KalkOsszesitoSor(Osszesito, s.Csoport, s.Nev, s.Tipus, s.Total, s.Egysegar, s.Szoveg, false);
        }
        Osszesito->First();
    }
}

}  // namespace Ajanlat
