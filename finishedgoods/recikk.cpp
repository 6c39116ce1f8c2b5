/*
 * Builds and previews a landscape sheet for one job bag, found by its number. The constructor runs
 * the queries first, then creates the title, security, colour and summary bands, which keep
 * reading from those queries while the report prints. The securities are queried twice, so that
 * the main lines and the colour lines each move through their own rows. The column tables give
 * place, width and value together, and the same table draws both the heads and the lines under
 * them.
 */
#include "finishedgoods/recikk.h"

#include "base/kxsystools.h"
#include "costing/editor/riportelemek.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include <vector>
#include <memory>
#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;

namespace VirelEpapir {

// Codes 1 to 3 choose the prefix, so 2 with "1234" gives "Mód. utánny.: 1234". With other codes
// the result is empty even if Utannyomas is filled.
QString UtanSzoveg(int Utan, const QString& Utannyomas)
{
    switch (Utan) {
    case 1:
        return L("Utánnyomás: ") + Utannyomas;
    case 2:
        return L("Mód. utánny.: ") + Utannyomas;
    case 3:
        return L("Javítás: ") + Utannyomas;
    default:
        return QString();
    }
}

// The form has no parent, so the unique_ptr alone owns it, and with it the report and queries. The
// preview is modal, which keeps them alive while it is shown; the queries may be closed only after
// it returns, since the printed values are read from them.
void Ertekpapir_Nyomtatas(const QString& Taskaszam)
{
    auto r = std::make_unique<TREcikkForm>(Taskaszam);
    kxquickreptools::PreviewReportModal(r->Report);
    r->qSzinek->Close();
    r->qErtekpapir->Close();
    r->qTaska->Close();
}

}  // namespace VirelEpapir

namespace {

using RiportElemek::MezoSzoveg;

// A column of the securities' lines: its head, place and value.
struct TOszlop {
    // Points to a literal in the tables below; it is turned into a QString when the head is drawn.
    const char* Fej;
    double X, W;
    std::function<QString()> Szoveg;
};

// A serial of the security, grouped in its line length.
std::function<QString()> Sorszam(TDataSet* e, const char* m)
{
    // Both values come from the current row, so each security is grouped by its own sorhossz. The
    // serial is read as a large integer because it may not fit in an int.
    return [e, m] {
        return kxsystools::FormatIntGrouped(e->FieldByName(L("sorhossz"))->AsInteger(), e->FieldByName(L(m))->AsLargeInt());
    };
}

// Each X is the previous X plus its W plus a gap of 2: 0 + 180 + 2 puts the second column at 182.
// The last one ends at 926 + 60 = 986, so widening a column means moving all those to its right.
std::vector<TOszlop> AdatOszlopok(TDataSet* e)
{
    return {{"Megnevezés", 0, 180, MezoSzoveg(e, "cim")},
            {"Alapcimlet", 182, 70, MezoSzoveg(e, "alapcimlet")},
            {"Dev", 254, 34, MezoSzoveg(e, "dev")},
            {"Db", 290, 50, MezoSzoveg(e, "db")},
            {"Összevonás", 342, 76, MezoSzoveg(e, "osszevonas")},
            {"Jel", 420, 30, MezoSzoveg(e, "sorjel")},
            {"Számtól", 452, 88, Sorszam(e, "sorszamtol")},
            {"Számig", 542, 88, Sorszam(e, "sorszamig")},
            {"Hossz", 632, 38, MezoSzoveg(e, "sorhossz")},
            {"ISIN", 672, 100, MezoSzoveg(e, "isin")},
            {"Megjegyzés", 774, 150, MezoSzoveg(e, "megjegyzes")},
            {"Szín", 926, 60, MezoSzoveg(e, "szin")}};
}

// Same scheme of widths and gaps as in AdatOszlopok, ending at 854 + 130 = 984. It is given the
// second query, whose position is independent of the security lines.
std::vector<TOszlop> SzinOszlopok(TDataSet* sz)
{
    return {{"Megnevezés", 0, 180, MezoSzoveg(sz, "cim")},
            {"Szöveg", 182, 110, MezoSzoveg(sz, "szinszoveg")},
            {"Keret", 294, 110, MezoSzoveg(sz, "szinkeret")},
            {"Védőraszter", 406, 110, MezoSzoveg(sz, "szinraszter")},
            {"Alnyomat", 518, 110, MezoSzoveg(sz, "szinalnyomat")},
            {"Alnyomat UV", 630, 110, MezoSzoveg(sz, "szinalnyomatuv")},
            {"Egyéb", 742, 110, MezoSzoveg(sz, "szinegyeb")},
            {"Hátoldal", 854, 130, MezoSzoveg(sz, "szinhatoldal")}};
}

// Y is a parameter because the two head bands differ: the security heads sit at 2, the colour
// heads at 8 to leave space above them.
void OszlopFej(TQRBand* b, double Y, const std::vector<TOszlop>& o)
{
    for (const TOszlop& c : o)
        Felirat(b, c.X, Y, c.W, L(c.Fej), 8, true);
}

// Uses the X and W of the heads, so a value stays under its head when the table changes.
void OszlopSor(TQRBand* b, const std::vector<TOszlop>& o)
{
    for (const TOszlop& c : o)
        Ertek(b, c.X, 1, c.W, c.Szoveg, 8, false);
}

}  // namespace

TREcikkForm::TREcikkForm(const QString& Taskaszam, QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("REcikkForm"));
    // Has to come first: the report and every band method below take the query pointers that this
    // call sets.
    Lekerdezesek(Taskaszam);
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.Orientation = poLandscape;
    Report->SetDataSet(qErtekpapir);
    // The bands are created in printing order and the pointers kept for the fitting loop. The two
    // head bands are not returned, so their texts are not fitted.
    TQRBand* cim = CimKeszites();
    TQRBand* adat = SorokKeszites();
    TQRBand* szin = SzinekKeszites();
    TQRBand* osszesito = OsszesitoKeszites();
    // a long name or value prints smaller within its box
    for (TQRBand* b : {cim, adat, szin, osszesito})
        QrElemek::Illeszkedok(b);
}

void TREcikkForm::Lekerdezesek(const QString& Taskaszam)
{
    // The inner join means that a job bag without a matching partner yields no row at all, while a
    // missing contact only leaves the nev fields null.
    qTaska = CreateTervixQuery(this, L("select partner.company as partnernev, taska.*, nev.nev as nevnev, nev.tel as"
                                       " nevtel, nev.mobil as nevmobil from taska\n"
                                       "inner join partner on partner.code=taska.partner\n"
                                       "left join nev on nev.kod=taska.nev\n"
                                       "where taska.taskaszam=:tsz"));
    qTaska->ParamByName(L("tsz"))->SetAsString(Taskaszam);
    qTaska->Open();
    qErtekpapir = CreateTervixQuery(this, L("select * from ertekpapir where taska=:szam order by kod"));
    // The securities hang on the numeric key szam, not on the printed number, so qTaska must
    // already be open here.
    qErtekpapir->ParamByName(L("szam"))->SetAsInteger(qTaska->FieldByName(L("szam"))->AsInteger());
    qErtekpapir->Open();
    // The same rows in the same order as qErtekpapir, but with a cursor of its own: qErtekpapir is
    // moved by the report's main loop and this one by the colour lines.
    qSzinek = CreateTervixQuery(this, L("select * from ertekpapir where taska=:szam order by kod"));
    qSzinek->ParamByName(L("szam"))->SetAsInteger(qTaska->FieldByName(L("szam"))->AsInteger());
    qSzinek->Open();
}

TQRBand* TREcikkForm::CimKeszites()
{
    TTervixQuery* t = qTaska;
    TQRBand* cim = Report->CreateBand(rbTitle, L("Cim"));
    cim->Height = 96;
    // Passed as a function, so the reprint text is worked out from qTaska when the band prints.
    Ertek(cim, 0, 2, 300, [this] { return on_Utan_Print(); }, 11);
    Felirat(cim, 0, 24, 100, L("Táskaszám:"), 10, true);
    Ertek(cim, 102, 24, 200, MezoSzoveg(t, "taskaszam"), 10);
    Ertek(cim, 310, 24, 500, MezoSzoveg(t, "partnernev"), 10);
    Felirat(cim, 0, 44, 100, L("Munka neve:"));
    Ertek(cim, 102, 44, 700, MezoSzoveg(t, "cim"));
    Felirat(cim, 0, 62, 100, L("Határidő:"));
    Ertek(cim, 102, 62, 150, RiportElemek::MezoDatum(t, "szallitas"));
    Felirat(cim, 260, 62, 60, L("Kontakt:"));
    Ertek(cim, 322, 62, 180, MezoSzoveg(t, "nevnev"));
    Felirat(cim, 510, 62, 30, L("Tel:"));
    Ertek(cim, 542, 62, 130, MezoSzoveg(t, "nevtel"));
    Felirat(cim, 680, 62, 45, L("Mobil:"));
    Ertek(cim, 727, 62, 130, MezoSzoveg(t, "nevmobil"));
    Felirat(cim, 0, 80, 100, L("Montírung:"));
    Ertek(cim, 102, 80, 300, MezoSzoveg(t, "montirungszam"));
    return cim;
}

TQRBand* TREcikkForm::SorokKeszites()
{
    // One table feeds both bands of this method, the heads and the detail line.
    const std::vector<TOszlop> adatok = AdatOszlopok(qErtekpapir);
    TQRBand* oszlopfej = Report->CreateBand(rbColumnHeader, L("Oszlopfej"));
    oszlopfej->Height = 20;
    oszlopfej->Frame.DrawBottom = true;
    OszlopFej(oszlopfej, 2, adatok);
    TQRBand* adat = Report->CreateBand(rbDetail, L("Adat"));
    adat->Height = 18;
    OszlopSor(adat, adatok);
    return adat;
}

TQRBand* TREcikkForm::SzinekKeszites()
{
    // The colours of every security after the serial lines.
    const std::vector<TOszlop> szinek = SzinOszlopok(qSzinek);
    TQRSubDetail* szin = Report->CreateSubDetail(L("Szinek"));
    // Without its own data set the band would not step through the colour rows separately from the
    // report's qErtekpapir.
    szin->SetDataSet(qSzinek);
    szin->Closing = true;
    szin->Height = 18;
    // Created directly rather than with CreateBand, because it belongs to this sub-detail and not
    // to the report's own sequence of bands.
    szin->HeaderBand = new TQRBand(Report, rbGroupHeader);
    szin->HeaderBand->SetName(L("SzinekFej"));
    szin->HeaderBand->Height = 28;
    szin->HeaderBand->Frame.DrawBottom = true;
    OszlopFej(szin->HeaderBand, 8, szinek);
    OszlopSor(szin, szinek);
    return szin;
}

TQRBand* TREcikkForm::OsszesitoKeszites()
{
    // The job bag's security data.
    TTervixQuery* t = qTaska;
    TQRBand* osszesito = Report->CreateBand(rbSummary, L("Osszesito"));
    double y = 8;
    // Adds one label and value line and moves y down by 18. It refers to local variables, so it
    // may be used only inside this method.
    const auto adat2 = [&](const char* Felirata, std::function<QString()> Szoveg) {
        Felirat(osszesito, 0, y, 160, L(Felirata));
        Ertek(osszesito, 162, y, 820, std::move(Szoveg), 9, false);
        y += 18;
    };
    // Turns a boolean field into IGEN or NEM. The inner function copies t and m, since it is
    // called long after this method has returned.
    const auto igen = [t](const char* m) {
        return [t, m] { return t->FieldByName(L(m))->AsBoolean() ? L("IGEN") : L("NEM"); };
    };
    adat2("PSZÁF engedély szám:", MezoSzoveg(t, "pszafszam"));
    adat2("Szakértői szám:", MezoSzoveg(t, "szakertoszam"));
    adat2("Logo:", igen("logo"));
    adat2("Szárazbélyegző:", igen("szarazbelyegzo"));
    adat2("Idegen nyelv:", MezoSzoveg(t, "nyelvszam"));
    adat2("Szelvényszám:", MezoSzoveg(t, "szelvenyszam"));
    adat2("Induló év:", MezoSzoveg(t, "induloev"));
    adat2("Aláírások száma:", MezoSzoveg(t, "alairas"));
    adat2("Tulajdonosbeírás:", MezoSzoveg(t, "tulajdonos"));
    adat2("Hátoldal típusa:", MezoSzoveg(t, "hatoldaltipus"));
    adat2("Grafikai állomány:", MezoSzoveg(t, "grafikaallomany"));
    adat2("Betűtípus:", MezoSzoveg(t, "betutipus"));
    adat2("Hibahelyek:", MezoSzoveg(t, "hibahelyek"));
    adat2("Mikróírás:", MezoSzoveg(t, "mikroiras"));
    adat2("Minta:", MezoSzoveg(t, "muszaki"));
    // Follows from the number of lines: 15 lines from 8 end at y = 278, which gives a height of
    // 284.
    osszesito->Height = y + 6;
    return osszesito;
}

QString TREcikkForm::on_Utan_Print() const
{
    return VirelEpapir::UtanSzoveg(qTaska->FieldByName(L("utan"))->AsInteger(),
                                   qTaska->FieldByName(L("utannyomas"))->AsString());
}

TREcikkForm::~TREcikkForm() = default;
