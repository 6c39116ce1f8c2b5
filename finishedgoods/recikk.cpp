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

void Ertekpapir_Nyomtatas(const QString& Taskaszam)
{
    auto r = std::make_unique<TREcikkForm>(Taskaszam);
    kxquickreptools::PreviewReportModal(r->Report);
    r->qSzinek->Close();
    r->qErtekpapir->Close();
    r->qTaska->Close();
}

}  // namespace VirelEpapir

TREcikkForm::TREcikkForm(const QString& Taskaszam, QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("REcikkForm"));
    qTaska = CreateTervixQuery(this, L("select partner.company as partnernev, taska.*, nev.nev as nevnev, nev.tel as"
                                       " nevtel, nev.mobil as nevmobil from taska\n"
                                       "inner join partner on partner.code=taska.partner\n"
                                       "left join nev on nev.kod=taska.nev\n"
                                       "where taska.taskaszam=:tsz"));
    qTaska->ParamByName(L("tsz"))->SetAsString(Taskaszam);
    qTaska->Open();
    qErtekpapir = CreateTervixQuery(this, L("select * from ertekpapir where taska=:szam order by kod"));
    qErtekpapir->ParamByName(L("szam"))->SetAsInteger(qTaska->FieldByName(L("szam"))->AsInteger());
    qErtekpapir->Open();
    qSzinek = CreateTervixQuery(this, L("select * from ertekpapir where taska=:szam order by kod"));
    qSzinek->ParamByName(L("szam"))->SetAsInteger(qTaska->FieldByName(L("szam"))->AsInteger());
    qSzinek->Open();

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.Orientation = poLandscape;
    Report->SetDataSet(qErtekpapir);
    TTervixQuery* t = qTaska;
    TTervixQuery* e = qErtekpapir;
    const auto tm = [t](const char* m) { return [t, m] { return t->FieldByName(L(m))->AsString(); }; };
    const auto em = [e](const char* m) { return [e, m] { return e->FieldByName(L(m))->AsString(); }; };
    TTervixQuery* sz = qSzinek;
    const auto szm = [sz](const char* m) { return [sz, m] { return sz->FieldByName(L(m))->AsString(); }; };
    const auto sorszam = [e](const char* m) {
        return [e, m] {
            return kxsystools::FormatIntGrouped(e->FieldByName(L("sorhossz"))->AsInteger(),
                                                e->FieldByName(L(m))->AsLargeInt());
        };
    };

    TQRBand* cim = Report->CreateBand(rbTitle, L("Cim"));
    cim->Height = 96;
    Ertek(cim, 0, 2, 300, [t] {
        return VirelEpapir::UtanSzoveg(t->FieldByName(L("utan"))->AsInteger(), t->FieldByName(L("utannyomas"))->AsString());
    }, 11);
    Felirat(cim, 0, 24, 100, L("Táskaszám:"), 10, true);
    Ertek(cim, 102, 24, 200, tm("taskaszam"), 10);
    Ertek(cim, 310, 24, 500, tm("partnernev"), 10);
    Felirat(cim, 0, 44, 100, L("Munka neve:"));
    Ertek(cim, 102, 44, 700, tm("cim"));
    Felirat(cim, 0, 62, 100, L("Határidő:"));
    Ertek(cim, 102, 62, 150, [t] {
        TField* f = t->FieldByName(L("szallitas"));
        return f->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), f->AsDateTime());
    });
    Felirat(cim, 260, 62, 60, L("Kontakt:"));
    Ertek(cim, 322, 62, 180, tm("nevnev"));
    Felirat(cim, 510, 62, 30, L("Tel:"));
    Ertek(cim, 542, 62, 130, tm("nevtel"));
    Felirat(cim, 680, 62, 45, L("Mobil:"));
    Ertek(cim, 727, 62, 130, tm("nevmobil"));
    Felirat(cim, 0, 80, 100, L("Montírung:"));
    Ertek(cim, 102, 80, 300, tm("montirungszam"));

    struct TOszlop {
        const char* Fej;
        double X, W;
        std::function<QString()> Szoveg;
    };
    const std::vector<TOszlop> adatok{{"Megnevezés", 0, 180, em("cim")},
                                      {"Alapcimlet", 182, 70, em("alapcimlet")},
                                      {"Dev", 254, 34, em("dev")},
                                      {"Db", 290, 50, em("db")},
                                      {"Összevonás", 342, 76, em("osszevonas")},
                                      {"Jel", 420, 30, em("sorjel")},
                                      {"Számtól", 452, 88, sorszam("sorszamtol")},
                                      {"Számig", 542, 88, sorszam("sorszamig")},
                                      {"Hossz", 632, 38, em("sorhossz")},
                                      {"ISIN", 672, 100, em("isin")},
                                      {"Megjegyzés", 774, 150, em("megjegyzes")},
                                      {"Szín", 926, 60, em("szin")}};
    const std::vector<TOszlop> szinek{{"Megnevezés", 0, 180, szm("cim")},
                                      {"Szöveg", 182, 110, szm("szinszoveg")},
                                      {"Keret", 294, 110, szm("szinkeret")},
                                      {"Védőraszter", 406, 110, szm("szinraszter")},
                                      {"Alnyomat", 518, 110, szm("szinalnyomat")},
                                      {"Alnyomat UV", 630, 110, szm("szinalnyomatuv")},
                                      {"Egyéb", 742, 110, szm("szinegyeb")},
                                      {"Hátoldal", 854, 130, szm("szinhatoldal")}};
    const auto fej = [](TQRBand* b, const std::vector<TOszlop>& o) {
        for (const TOszlop& c : o)
            Felirat(b, c.X, 2, c.W, L(c.Fej), 8, true);
    };
    const auto sor = [](TQRBand* b, const std::vector<TOszlop>& o) {
        for (const TOszlop& c : o)
            Ertek(b, c.X, 1, c.W, c.Szoveg, 8, false);
    };
    TQRBand* oszlopfej = Report->CreateBand(rbColumnHeader, L("Oszlopfej"));
    oszlopfej->Height = 20;
    oszlopfej->Frame.DrawBottom = true;
    fej(oszlopfej, adatok);
    TQRBand* adat = Report->CreateBand(rbDetail, L("Adat"));
    adat->Height = 18;
    sor(adat, adatok);

    // The colours of every security after the serial lines.
    TQRSubDetail* szin = Report->CreateSubDetail(L("Szinek"));
    szin->SetDataSet(qSzinek);
    szin->Closing = true;
    szin->Height = 18;
    szin->HeaderBand = new TQRBand(Report, rbGroupHeader);
    szin->HeaderBand->SetName(L("SzinekFej"));
    szin->HeaderBand->Height = 28;
    szin->HeaderBand->Frame.DrawBottom = true;
    for (const TOszlop& c : szinek)
        Felirat(szin->HeaderBand, c.X, 8, c.W, L(c.Fej), 8, true);
    sor(szin, szinek);

    // The job bag's security data.
    TQRBand* osszesito = Report->CreateBand(rbSummary, L("Osszesito"));
    double y = 8;
    const auto adat2 = [&](const char* Felirata, std::function<QString()> Szoveg) {
        Felirat(osszesito, 0, y, 160, L(Felirata));
        Ertek(osszesito, 162, y, 820, std::move(Szoveg), 9, false);
        y += 18;
    };
    const auto igen = [t](const char* m) {
        return [t, m] { return t->FieldByName(L(m))->AsBoolean() ? L("IGEN") : L("NEM"); };
    };
    adat2("PSZÁF engedély szám:", tm("pszafszam"));
    adat2("Szakértői szám:", tm("szakertoszam"));
    adat2("Logo:", igen("logo"));
    adat2("Szárazbélyegző:", igen("szarazbelyegzo"));
    adat2("Idegen nyelv:", tm("nyelvszam"));
    adat2("Szelvényszám:", tm("szelvenyszam"));
    adat2("Induló év:", tm("induloev"));
    adat2("Aláírások száma:", tm("alairas"));
    adat2("Tulajdonosbeírás:", tm("tulajdonos"));
    adat2("Hátoldal típusa:", tm("hatoldaltipus"));
    adat2("Grafikai állomány:", tm("grafikaallomany"));
    adat2("Betűtípus:", tm("betutipus"));
    adat2("Hibahelyek:", tm("hibahelyek"));
    adat2("Mikróírás:", tm("mikroiras"));
    adat2("Minta:", tm("muszaki"));
    osszesito->Height = y + 6;
    // a long name or value prints smaller within its box
    for (TQRBand* b : {cim, adat, static_cast<TQRBand*>(szin), osszesito})
        QrElemek::Illeszkedok(b);
}

TREcikkForm::~TREcikkForm() = default;
