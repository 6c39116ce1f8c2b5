#pragma once
// The texts and figures of the costing sheets: cost-line suffixes, the page
// footer, money in EUR, the part heading and its material line, the waste
// statistics, the material summary's weight and minimum, the installation
// 431 margin figures and the paper weight of the short sheet. Plain
// functions, so that the sheets and the tests share one formula each.

#include <QString>
#include <QStringList>

#include <optional>

class TDataSet;
struct TTervixTechAnyagRec;

namespace KalkLapSzoveg {

// The cost line's text: " (perdb)" appended when perdb > 1.
QString KtgNev(const QString& Nev, double PerDb);
// The quantity's suffix: " (" + quantity / perdb + ")" when perdb > 1, else empty.
QString PerDbMennyiseg(double Mennyiseg, double PerDb);
// The per-piece value of a cost line: two decimals, "-" when Pld < 1.
QString DbAr(double Total, double Pld);
// "2. oldal (T-17)" for a job bag, "2. oldal (1234/3)" for a quote, "2. oldal" for neither.
QString Lablec(int Oldal, const QString& Taskaszam, int Ajanlat, int Verzio);
// Value / rate to Tizedes decimals (2 or 4) through the safe whole number;
// "---" when the rate is not positive.
QString Eur(double Ertek, double Arfolyam, int Tizedes = 2);
// total / suly with two decimals, "-" when suly is 0.
QString FtKg(double Total, double Suly);
// The margin percent with a trailing star when the partner has margins of
// its own that differ from the calculation's.
QString Margo(const QString& Szoveg, double Ertek, bool SajatMargo, double PartnerErtek);
// Every "Ft" of a label as the installation's currency.
QString Penznem(const QString& Felirat, const QString& Dev);

// The material line of a part heading from its technology's material data.
QString AnyagSor(const TTervixTechAnyagRec& A, bool Kg, bool Meterben, const QString& Papirnev);
// The part line of a heading (the reserved group codes give their names);
// raises when the part row lacks a field or a division fails.
QString TagSor(TDataSet* Tag, const QString& TipusSzoveg);

// Waste statistics of one part, kg and percentages of the gross weight.
struct TEselekBe {
    double Niv = 0, Maxoldal = 0, Meretx = 0, Merety = 0, Biv = 0, Vagas = 0;
    double Papirx = 0, Papiry = 0, Papirsuly = 0, NHozalek = 0, KHozalek = 0;
};
struct TEselek {
    qint64 Netto = 0, Hozzalek = 0, Eselek = 0, Brutto = 0;
    QString NettoSzazalek, HozzalekSzazalek, EselekSzazalek;
};
TEselek Eselek(const TEselekBe& Be);

// The material summary's weight: whole raw sheets times the whole sheet
// size (size units / MeretValto) times grammage / 1000, rounded up.
qint64 AnyagPapirKg(double Nyersiv, double Papirx, double Papiry, double Papirsuly, double MeretValto);
// A material row under its minimum: sheets for the sheet technologies
// (1, 15, 20, 23, 30), weight for the others.
bool MinimumAlatt(int Techkod, double Nyersiv, double PapirKg, double Minimum);

// The margin figures of the 431 family, thousands of forint as printed.
struct TDbkBe {
    double Total = 0, EgyebAr2 = 0, Anyag = 0, Alvall = 0, Nyomas = 0, Elokeszit = 0, Koteszet = 0;
};
struct TDbk {
    double S = 0, Anyag = 0, D1 = 0, K1 = 0, K2 = 0, K3 = 0;
    // "# ##0.00" texts: sales, material, DB1, K1, K2, D1-K1, K3, D1-K2, EBITDA.
    QStringList Szovegek;
    // Percentages under DB1, DB2, DB3, EBITDA.
    QStringList Szazalekok;
};
TDbk Dbk(const TDbkBe& Be);

// The paper weight of a part on the short sheet, kg; nullopt when the part
// has no cut count.
std::optional<double> TolvenkPapirKg(double Biv, double Vagas, double Papirx, double Papiry, double Papirsuly);

// The name of a sheet turning: 1 "beforgatás", 2 "buktatás", other: empty.
QString KilovesNev(int Kiloves);

// The ordered quantity grouped by thousands with its unit: " m", " pld"
// or " kg" for rendelesme 0, 1 or 2.
QString RendeltMennyiseg(double Rendelt, int Rendelesme);

}  // namespace KalkLapSzoveg
