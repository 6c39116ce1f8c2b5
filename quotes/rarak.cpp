/*
 * Prints the price list of a quote: a title band with the quote's data, a detail band for each
 * version row and a footer with time and page number. The constructor lays everything out before a
 * dataset is known, so values are reached in two ways: bound texts get their dataset later by tag,
 * and the lambdas read FAjanlat and FMunka when they run. Beallitas must therefore come between
 * construction and preview.
 */
#include "quotes/rarak.h"

#include "costing/editor/riportelemek.h"
#include "framework/tervixcommontools.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "platform/core/utf8.h"

using RiportElemek::Ertek;
using RiportElemek::Felirat;
using TervixCommonTools::CrossTrans;

namespace {

// Gives the text as the field displays it, not the raw value. A null dataset or an unknown field
// name yields an empty text, so a misspelt name shows up only as a gap on the paper.
QString S(TDataSet* d, const char* n)
{
    TField* f = d ? d->FindField(L(n)) : nullptr;
    return f ? f->DisplayText() : QString();
}

// Falls back to 0 for a null dataset or an unknown field.
int I(TDataSet* d, const char* n)
{
    TField* f = d ? d->FindField(L(n)) : nullptr;
    return f ? f->AsInteger() : 0;
}

// A data text of the quote (10) or the version (100) bound by name.
TQRDBText* Adat(TQRBand* Band, double X, double Y, double W, const char* Mezo, int Tag,
                Qt::Alignment Igazitas = Qt::AlignLeft)
{
    auto* t = Band->Add<TQRDBText>();
    t->SetBounds(X, Y, W, 17);
    t->DataField = L(Mezo);
    // The tag is the only link to a dataset until Beallitas runs; a text with another tag would
    // not be bound there.
    t->Tag = Tag;
    t->Font.PointSize = 9;
    t->Alignment = Igazitas;
    return t;
}

}  // namespace

TRArakReport::TRArakReport(QObject* AOwner) : QObject(AOwner)
{
    Report = new TQuickRep(this);
    Report->SetName(L("RArak"));
    Init();
}

TRArakReport::~TRArakReport() = default;

void TRArakReport::Init()
{
    Report->Page.Orientation = poPortrait;
    Report->ReportTitle = CrossTrans(L("Árlista"));
    const int a = AjanlatTag, v = VerzioTag;

    TQRBand* fej = Report->CreateBand(rbTitle, L("Fejlec"));
    fej->Height = 96;
    Felirat(fej, 0, 0, 110, CrossTrans(L("Megrendelő:")), 9, true);
    Ertek(fej, 115, 0, 600, [this] { return RiportElemek::PartnerCeg(I(FAjanlat, "partner")); });
    Felirat(fej, 0, 20, 110, CrossTrans(L("Telefon:")));
    Adat(fej, 115, 20, 240, "TEL", a);
    Felirat(fej, 360, 20, 60, CrossTrans(L("Fax:")));
    Adat(fej, 425, 20, 240, "FAX", a);
    Felirat(fej, 0, 40, 110, CrossTrans(L("Kelt:")));
    Adat(fej, 115, 40, 240, "KELT", a);
    Felirat(fej, 0, 60, 110, CrossTrans(L("Kalkulálta:")));
    Ertek(fej, 115, 60, 300, [this] {
        const QString nev = RiportElemek::FelhasznaloNev(I(FAjanlat, "userkod"));
        return nev.isEmpty() ? L("-") : nev;
    }, 9, false);

    TQRBand* d = Report->CreateBand(rbDetail, L("Verzio"));
    d->Height = 330;
    d->Frame.DrawTop = true;
    // The rows are placed by this running offset: the breakdown starts at 82, its 11 rows of 18
    // end at 280, and the memo lands at 306 and ends at 323, just inside the band's 330. A further
    // row needs a higher band.
    double y = 4;
    Felirat(d, 0, y, 110, CrossTrans(L("Munkacím:")), 9, true);
    Ertek(d, 115, y, 600, [this] { return S(FMunka, "ajanlat") + L(". ") + S(FAjanlat, "cim"); });
    y += 18;
    Felirat(d, 0, y, 110, CrossTrans(L("Példányszám:")));
    Adat(d, 115, y, 120, "PLD", v);
    Felirat(d, 250, y, 70, CrossTrans(L("Verzió:")));
    Ertek(d, 325, y, 390, [this] { return L("/ ") + S(FMunka, "verzio") + L(".   ") + S(FMunka, "cim"); }, 9, false);
    y += 18;
    Felirat(d, 0, y, 110, CrossTrans(L("Vágott méret:")));
    Ertek(d, 115, y, 200, [this] { return S(FMunka, "MeretX") + L(" × ") + S(FMunka, "merety") + L(" mm"); }, 9,
          false);
    Felirat(d, 330, y, 80, CrossTrans(L("Terjedelem:")));
    Ertek(d, 415, y, 200, [this] { return S(FMunka, "OLDal") + L(" oldal"); }, 9, false);
    y += 18;
    Felirat(d, 0, y, 110, CrossTrans(L("Kötészet:")));
    Adat(d, 115, y, 200, "KOTTIPUS", v);
    Felirat(d, 330, y, 80, CrossTrans(L("Súly:")));
    Adat(d, 415, y, 200, "suly", v);
    y += 24;

    // The breakdown: label, total ("Ft"), per piece ("Ft/db"), percentage.
    struct TSor {
        const char* Felirat;
        const char* Szazalek;   // the margin between the label's brackets
        const char* Osszes;
        const char* Egyseg;
        const char* Aranya;
    };
    // A null Szazalek with a label gives a plain bold label, a set one splits the label around the
    // margin, and an empty label leaves the left side blank. Aranya is null where no percentage is
    // printed.
    const TSor sorok[] = {
        {"Művelet:", nullptr, "Muvelet", "EMuv", nullptr},
        {"Fedezet (", "FEDEZET", "Fed", "EFed", nullptr},
        {"", nullptr, "MuvFed", "EMuvFed", "MuvPer"},
        {"Anyag:", nullptr, "ANyag", "EANyag", nullptr},
        {"Fedezet (", "AFEDEZET", "AnyagFed", "EAnyagFed", nullptr},
        {"", nullptr, "BrAnyag", "EBrAnyag", "AnyagPer"},
        {"Alvállalkozó:", nullptr, "ALVALL", "EAlv", nullptr},
        {"Fedezet (", "FEDALV", "ALvFed", "EAlvFed", nullptr},
        {"", nullptr, "BrAlv", "EBrAlv", "AlvPer"},
        {"Összesen:", nullptr, "Total", "EAR", nullptr},
        {"Eng./felár: (", "egyeb", "EgyebAr2", "EEgyebAr", nullptr},
    };
    for (const TSor& s : sorok) {
        if (!s.Szazalek && *s.Felirat)
            Felirat(d, 0, y, 160, CrossTrans(L(s.Felirat)), 9, true);
        if (s.Szazalek) {
            // "Fedezet (", the margin, "%):" as three texts, none over another
            const double x = QLatin1String(s.Felirat).startsWith(QLatin1String("Eng.")) ? 76 : 62;
            Felirat(d, 0, y, x, CrossTrans(L(s.Felirat)), 9, false);
            Adat(d, x, y, 26, s.Szazalek, v, Qt::AlignRight);
            Felirat(d, x + 30, y, 40, L("%):"), 9, false);
        }
        Adat(d, 170, y, 130, s.Osszes, v, Qt::AlignRight);
        Felirat(d, 304, y, 40, L("Ft"));
        Adat(d, 350, y, 130, s.Egyseg, v, Qt::AlignRight);
        Felirat(d, 484, y, 50, L("Ft/db"));
        if (s.Aranya) {
            Adat(d, 540, y, 60, s.Aranya, v, Qt::AlignRight);
            Felirat(d, 604, y, 20, L("%"));
        }
        y += 18;
    }
    y += 4;
    Felirat(d, 0, y, 160, CrossTrans(L("Kiajánlott ár:")), 9, true);
    Adat(d, 170, y, 130, "kitotal", v, Qt::AlignRight)->Font.Bold = true;
    // The unit comes from the version's own fields here, unlike the fixed "Ft" of the rows above.
    Ertek(d, 304, y, 200, [this] { return S(FMunka, "dev") + L("/") + S(FMunka, "kime"); });
    y += 22;
    // Stays the lowest item of the band, because it grows downwards with its text and would run
    // over anything placed below.
    TQRDBText* memo = Adat(d, 0, y, 718, "memo", v);
    memo->WordWrap = true;
    memo->AutoStretch = true;

    TQRBand* lab = Report->CreateBand(rbPageFooter, L("Lablec"));
    lab->Height = 20;
    auto* ido = lab->Add<TQRSysData>(L("Nyomtatva"));
    ido->SetBounds(0, 2, 300, 17);
    ido->Data = qrsDateTime;
    TQRLabel* oldal = Felirat(lab, 600, 2, 118, QString());
    oldal->SetName(L("Oldalszam"));
    oldal->Alignment = Qt::AlignRight;
    // The page number is known only while printing, so the empty caption is replaced then, for
    // example by "3. oldal".
    oldal->OnPrint = [this](TQRPrintable*, QString& s) { s = QString::number(Report->PageNumber()) + L(". oldal"); };
}

// Sets both routes to the data together: the members for the lambdas, the tags for the bound
// texts. The report steps through Munka, while Ajanlat is read at its current row.
void TRArakReport::Beallitas(TDataSet* Ajanlat, TDataSet* Munka)
{
    FAjanlat = Ajanlat;
    FMunka = Munka;
    Report->SetDataSet(Munka);
    kxquickreptools::AssignDataSetToQRDBTexts(Report, Ajanlat, AjanlatTag);
    kxquickreptools::AssignDataSetToQRDBTexts(Report, Munka, VerzioTag);
}

namespace RArak {

// The report lives on the stack, so the preview has to be modal: r is destroyed as soon as the
// call returns. Both datasets must stay open until then.
void ArakListaNyomtatas(TDataSet* Ajanlat, TDataSet* Munka)
{
    TRArakReport r;
    r.Beallitas(Ajanlat, Munka);
    kxquickreptools::PreviewReportModal(r.Report);
}

}  // namespace RArak
