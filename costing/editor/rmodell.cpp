/*
 * Lays out a one-page order sheet from the datasets of a TModellForm and from one calculation
 * record that it reads itself. The constructor opens that record and then builds the bands; most
 * labels hold functions that read the form and its datasets when the sheet is printed. Three
 * sub-details walk the parts, the board materials and the binding operations, each under a header
 * band of its own. The form must therefore outlive the report and keep its queries usable while it
 * prints.
 */
#include "costing/editor/rmodell.h"

#include "costing/editor/modell.h"
#include "costing/editor/riportelemek.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using TervixCommonTools::CrossTrans;

namespace {

// The header band of a sub-detail (a plain band, not a group of the report).
TQRBand* Fejsav(TQuickRep* Report, const QString& Nev)
{
    // The band is not made through CreateBand; it takes its place when the caller sets it as the
    // HeaderBand of a sub-detail.
    auto* b = new TQRBand(Report, rbGroupHeader);
    b->SetName(Nev);
    return b;
}

// Going through a float drops trailing zeros, so a stored 210.00 prints as 210.
QString SzamMezo(TDataSet* d, const char* n) { return FloatToStr(d->FieldByName(L(n))->AsFloat()); }
using TervixRovid::S;

}  // namespace

// The form is also the QObject parent, so this object is deleted with it at the latest.
TRModellForm::TRModellForm(TModellForm* Modell) : QObject(Modell), FModell(Modell)
{
    FMunka.reset(CreateTervixQuery(nullptr, L("select * from munka where kod=:kod")));
    // The calculation's code is read once, here; if the form moves to another calculation later, a
    // new report object is needed.
    FMunka->ParamByName(L("kod"))->SetAsInteger(Modell->MunkaKod);
    FMunka->Open();
    Report = new TQuickRep(this);
    Report->SetName(L("RModell"));
    Init();
}

TRModellForm::~TRModellForm() = default;

void TRModellForm::Init()
{
    Report->Page.Orientation = poPortrait;
    // The report is given no dataset of its own, as the rows come from the sub-details, so it has
    // to print without one.
    Report->PrintIfEmpty = true;
    TModellForm* m = FModell;
    // The functions below keep this raw pointer, so FMunka must not be replaced while the report
    // is in use.
    TTervixQuery* munka = FMunka.get();

    TQRBand* fej = Report->CreateBand(rbTitle, L("Fejlec"));
    fej->Height = 170;
    TQRLabel* cim = Felirat(fej, 0, 0, 500, CrossTrans(L("MODELL - készítés")), 9, true);
    cim->Font.PointSize = 14;
    cim->Height = 24;
    // Rows are 18 pixels apart. The gap between 48 and 84 is meant for the title: the value at 66
    // prints without a caption, under the customer. Moving a caption means moving the value with
    // the same height below.
    const std::pair<const char*, double> feliratok[] = {{"SZÁM", 30},        {"MEGRENDELŐ", 48}, {"HATÁRIDŐ", 84},
                                                        {"KÉSZÍTENDŐ", 102}, {"TERJEDELEM", 120}, {"VÁGOTT MÉRET", 138},
                                                        {"KÖTÉSZET", 156}};
    for (const auto& [f, y] : feliratok)
        Felirat(fej, 0, y, 120, CrossTrans(L(f)));
    Ertek(fej, 125, 30, 590, [m] { return m->szam; });
    Ertek(fej, 125, 48, 590, [m] { return m->partnernev; });
    Ertek(fej, 125, 66, 590, [m] { return m->cim; });
    // DisplayText gives the date as the field's own display format shows it.
    Ertek(fej, 125, 84, 590, [m] { return m->Modell->FieldByName(L("hatarido"))->DisplayText(); });
    Ertek(fej, 125, 102, 590, [m] { return S(m->Modell, "db"); });
    Ertek(fej, 125, 120, 590, [munka] { return S(munka, "oldal"); });
    Ertek(fej, 125, 138, 590, [munka] { return SzamMezo(munka, "meretx") + L(" x ") + SzamMezo(munka, "merety"); });
    Ertek(fej, 125, 156, 590, [munka] { return S(munka, "kottipus"); });

    // The parts with the sheets for the ordered models.
    TQRSubDetail* tagok = Report->CreateSubDetail(L("Tagok"));
    tagok->SetDataSet(m->SQL);
    tagok->Height = 18;
    tagok->HeaderBand = Fejsav(Report, L("TagokFej"));
    tagok->HeaderBand->Height = 22;
    struct TOszlop {
        const char* Fej;
        double X, W;
        std::function<QString()> Szoveg;
    };
    // X and W serve both the header and the value, which keeps captions above their columns.
    // Columns are 2 pixels apart, and the last ends at 612 + 106 = 718.
    const TOszlop oszlopok[] = {
        {"Tag", 0, 90, [m] { return S(m->SQL, "tipusnev"); }},
        {"Méret", 92, 90, [m] { return SzamMezo(m->SQL, "papirx") + L(" × ") + SzamMezo(m->SQL, "papiry"); }},
        {"G.súly", 184, 50, [m] { return SzamMezo(m->SQL, "papirsuly"); }},
        {"Megnevezés", 236, 270, [m] { return S(m->SQL, "papirnev"); }},
        {"Köt.ív", 508, 60, [m] { return SzamMezo(m->SQL, "kotiv"); }},
        {"Sz.i.", 570, 40, [m] { return S(m->SQL, "szi"); }},
        {"Ív", 612, 106,
         [m] {
             // The copies are multiplied in before FelfeleKerekit is applied: with db 10 and iv
             // 0.25 it receives 2.5, not ten separately rounded quarters. The format groups
             // thousands and shows no decimals.
             return FormatFloat(L("#,##0"), double(TervixUtils::FelfeleKerekit(
                                                m->Modell->FieldByName(L("db"))->AsFloat() *
                                                m->SQL->FieldByName(L("iv"))->AsFloat())));
         }},
    };
    for (const TOszlop& o : oszlopok) {
        Felirat(tagok->HeaderBand, o.X, 2, o.W, CrossTrans(L(o.Fej)), 9, true);
        TQRLabel* l = Ertek(tagok, o.X, 1, o.W, o.Szoveg, 9, false);
        // Only the paper name may wrap and make its row higher. It is recognised by the
        // untranslated caption, so the two texts must stay the same.
        if (QLatin1String(o.Fej) == QLatin1String("Megnevezés")) {
            l->WordWrap = true;
            l->AutoStretch = true;
        }
    }

    // Board materials, only when there are any.
    TQRSubDetail* tablak = Report->CreateSubDetail(L("Tablak"));
    tablak->SetDataSet(m->ktablasql);
    tablak->Height = 18;
    tablak->HeaderBand = Fejsav(Report, L("TablakFej"));
    tablak->HeaderBand->Height = 26;
    Felirat(tablak->HeaderBand, 0, 6, 500, CrossTrans(L("Megnevezés")), 9, true);
    Felirat(tablak->HeaderBand, 502, 6, 100, CrossTrans(L("Mennyiség")), 9, true);
    Ertek(tablak, 0, 1, 500, [m] { return S(m->ktablasql, "nev"); }, 9, false);
    // The quantity is a fixed text and does not come from ktablasql.
    Felirat(tablak, 502, 1, 100, L("1"));

    // Binding operations with blanks for the bindery.
    TQRSubDetail* ktg = Report->CreateSubDetail(L("Koteszet"));
    ktg->SetDataSet(m->ktgsql);
    ktg->Height = 20;
    // Draws a line under each operation, which separates the fields to be filled in by hand.
    ktg->Frame.DrawBottom = true;
    ktg->HeaderBand = Fejsav(Report, L("KoteszetFej"));
    ktg->HeaderBand->Height = 44;
    Felirat(ktg->HeaderBand, 0, 6, 300, CrossTrans(L("Kötészet")), 9, true);
    // Only the first two columns have values below them; those at 350, 450 and 600 stay empty for
    // handwriting.
    const std::pair<const char*, double> kfej[] = {{"Művelet", 0},   {"Mennyiség", 250}, {"Tényleges", 350},
                                                   {"Megjegyzés", 450}, {"Dátum/Aláírás", 600}};
    for (const auto& [f, x] : kfej)
        Felirat(ktg->HeaderBand, x, 26, 100, CrossTrans(L(f)), 9, true);
    Ertek(ktg, 0, 2, 245, [m] { return S(m->ktgsql, "nev"); }, 9, false);
    Ertek(ktg, 250, 2, 95, [m] { return SzamMezo(m->ktgsql, "mennyiseg") + u' ' + S(m->ktgsql, "taskara"); }, 9, false);

    TQRBand* osszegzes = Report->CreateBand(rbSummary, L("Osszegzes"));
    osszegzes->Height = 70;
    // The letter's text can be longer than one line, so it wraps and stretches.
    TQRLabel* szoveg = Ertek(osszegzes, 0, 10, 718, [m] { return S(m->Modell, "memo"); });
    szoveg->WordWrap = true;
    szoveg->AutoStretch = true;
    TQRLabel* iro = Ertek(osszegzes, 0, 34, 300, [m] { return S(m->Modell, "usernev"); });
    iro->Top = 34;
    auto* nyomtatva = osszegzes->Add<TQRSysData>(L("Nyomtatva"));
    nyomtatva->SetBounds(418, 34, 300, 17);
    nyomtatva->Data = qrsDateTime;
    nyomtatva->Text = CrossTrans(L("Nyomtatva: "));
    nyomtatva->Font.PointSize = 9;
}
