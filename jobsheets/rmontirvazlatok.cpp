/*
 * Lays out and prints a report on one job bag: a head from TaskaSQL and one block of bands per row
 * of montirvazlat. The form's constructor only creates the bands and gives them lambdas that read
 * the two datasets later, while the report runs, so nothing is opened there. MontirvazlatNyomtatas
 * opens the head query first, takes its kod to open the part query, and then sends the report to
 * the preview or to NyomtatasCelra. Both queries have to stay open until the report has finished.
 */
#include "jobsheets/rmontirvazlatok.h"

#include "framework/dmkonstansok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobsheets/taskalapelemek.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include "hooks/dispatchhooks.h"

using TaskaLapElemek::Egesz;
using TaskaLapElemek::Ertek;
using TaskaLapElemek::Felirat;
using TaskaLapElemek::Keret;
using TaskaLapElemek::Log;
using TaskaLapElemek::Null;
using TaskaLapElemek::NyomtatvaSz;
using TaskaLapElemek::Sz;
using TaskaLapElemek::Szam;
using TaskaLapElemek::SzamSz;
using TaskaLapElemek::Ures;

namespace {

QString Lm(const char* s) { return QString::fromUtf8(s); }

// The literal coordinates below add up to this width: 360 + 358 and 570 + 148 in the head, 668 +
// 50 in the part row. Changing the constant alone would leave those boxes where they are.
constexpr double MvSzel = 718;

// A caption box of the head with its value.
void MvDoboz(TQRBand* b, double x, double y, double w, double h, const char* Cim, std::function<QString()> fv,
             double Meret = 11)
{
    Keret(b, x, y, w, h);
    Felirat(b, x + 3, y + 1, w - 6, 13, Lm(Cim), 6);
    Ertek(b, x + 3, y + 14, w - 6, h - 15, std::move(fv), Meret, true);
}

}  // namespace

namespace RMontirvazlatok {

// True means the user went ahead, also when that was only a preview; false means a cancelled
// dialog. Without an installed hook the report's own printer setup is asked instead, and a single
// Print follows, with no tray or copy choice.
bool NyomtatasCelra(TQuickRep* Report, const QString& TalcaFelirat, const QString& BeallitasKulcs)
{
    if (!DispatchHooks.NyomtatasiCelValasztasProc) {
        if (!Report->PrinterSetup())
            return false;
        Report->Print();
        return true;
    }
    QString nyomtato;
    kxquickreptools::GetPrinterName(kxquickreptools::CurrentPrinterIndex(), nyomtato);
    int peldany = 1;
    bool elonezet = false, egyedi = false;
    TTervixEgyediTalcaInfoRec talca;
    // The answers are read back from peldany, elonezet, talca and egyedi, so these hold usable
    // defaults before the call.
    if (!DispatchHooks.NyomtatasiCelValasztasProc(nyomtato, true, peldany, elonezet, true, talca, TalcaFelirat, BeallitasKulcs, egyedi))
        return false;
    // A count of 0 or below still gives one copy. The preview branch ignores the count.
    peldany = std::max(peldany, 1);
    if (elonezet) {
        kxquickreptools::PreviewReportModal(Report);
        return true;
    }
    if (egyedi) {
        TKXQRPrinterSettingsRecord mentett;
        kxquickreptools::StorePrinterSettings(mentett, &Report->PrinterSettings, true);
        // The settings are stored before the first one is changed, and the destructor puts them
        // back on return as well as when Print throws. R is only a reference, so mentett has to be
        // declared before vissza and outlive it.
        struct TVissza {
            const TKXQRPrinterSettingsRecord& R;
            ~TVissza() { kxquickreptools::RestorePrinterSettings(R); }
        } vissza{mentett};
        Report->PrinterSettings.CustomBinCode = talca.TalcaKod;
        Report->PrinterSettings.CustomBinSource = talca.TalcaNev;
        Report->PrinterSettings.UseCustomBinCode = true;
        Report->PrinterSettings.PrinterIndex = kxquickreptools::FindPrinterIndex(talca.NyomtatoNev);
        // Duplex is only on or off: a non-zero DuplexMod switches it on, while the exact mode
        // travels in ExtendedDuplex.
        Report->PrinterSettings.Duplex = talca.DuplexMod != 0;
        Report->PrinterSettings.ExtendedDuplex = talca.DuplexMod;
        // Copies are whole runs of the report one after another, so the pages come out as complete
        // sets, and the BeforePrint handlers of the bands run again for each copy.
        for (int i = 0; i < peldany; ++i)
            Report->Print();
        return true;
    }
    const int talcaElotte = Report->PrinterSettings.OutputBin;
    for (int i = 0; i < peldany; ++i)
        Report->Print();
    Report->PrinterSettings.OutputBin = talcaElotte;
    return true;
}

}  // namespace RMontirvazlatok

// Pages of the part divided by the pages one form holds, rounded up; dupla halves what a form
// holds. With 40 pages and maxoldal 16 the result is 3 (2.5 rounded up), with dupla 40 / 8 = 5.
// The test for maxoldal below 1 also keeps the divisor from being zero.
QString TRMontirvazlatokForm::FormaSzoveg(const TDataSet* M)
{
    const double max = Szam(M, "maxoldal");
    if (max < 1)
        return Lm("-");
    const double egy = Log(M, "dupla") ? max / 2 : max;
    return QString::number(qint64(std::ceil(Szam(M, "tagoldal") / egy)));
}

// The inverse ratio of FormaSzoveg, without regard to dupla: maxoldal 16 and 4 pages give 4, while
// 40 pages give 1 (0.4 rounded up). A part with less than one page counts as 1, which also avoids
// dividing by zero.
QString TRMontirvazlatokForm::ProdSzoveg(const TDataSet* M)
{
    const double oldal = Szam(M, "tagoldal");
    if (oldal < 1)
        return Lm("1");
    return QString::number(qint64(std::ceil(Szam(M, "maxoldal") / oldal)));
}

TRMontirvazlatokForm::TRMontirvazlatokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(Lm("RMontirvazlatokForm"));
    TaskaSQL.reset(CreateTervixQuery(
        nullptr, Lm("select partner.company as partnernev, partner.tel, partner.ugyintezo, taska.*, munka.* from taska "
                    "inner join munka on munka.taska=taska.szam inner join partner on partner.code=taska.partner "
                    "where taska.taskaszam=:tsz")));
    // The part leads this query and the template is an outer join, so a part without a template
    // still gets its row; a part does need its gep row to appear. Both tables come in whole,
    // therefore the part's own columns are repeated under tag... aliases, and the bands read
    // those.
    montirvazlat.reset(CreateTervixQuery(
        nullptr, Lm("select montirvazlat.*, tag.*, tag.oldal as tagoldal, tag.meretx as tagmeretx, tag.merety as tagmerety, "
                    "tag.vagottx as tagvagottx, tag.vagotty as tagvagotty, tag.Kiloves as tagKiloves, gep.nev as gepnev, "
                    "tagtip.nev as tagtipnev from tag inner join gep on gep.kod=tag.gep left outer join tagtip on "
                    "tagtip.kod=tag.tipus left outer join montirvazlat on montirvazlat.montirvazlatkod=tag.montirvazlatkod "
                    "where tag.munka=:munkakod order by tag.kod")));
    TDataSet* T = TaskaSQL.get();
    TDataSet* M = montirvazlat.get();

    FReport = new TQuickRep(this);
    FReport->SetName(Lm("QuickRep1"));
    FReport->ReportTitle = Lm("Montírvázlatok");
    FReport->Page.LeftMargin = FReport->Page.RightMargin = 10;
    FReport->Page.TopMargin = FReport->Page.BottomMargin = 10;
    FReport->SetDataSet(M);
    // The bands under a part form one chain, kep, nev, nincs, and nincs has to print just when the
    // two above it are switched off.
    FReport->ChildBandsAlways = true;

    TQRBand* cim = FReport->CreateBand(rbTitle, Lm("TitleBand1"));
    cim->Height = 130;
    MvDoboz(cim, 0, 0, 180, 45, "TÁSKASZÁM", [T] { return Sz(T, "taskaszam"); }, 18);
    MvDoboz(cim, 180, 0, 180, 45, "TÁSKASZÁM", [T] {
        switch (Egesz(T, "utan")) {
        case 0: return QString();
        case 1: return Lm("Utánnyomás: ") + Sz(T, "utannyomas");
        case 2: return Lm("Mód. utánny.: ") + Sz(T, "utannyomas");
        case 3: return Lm("Javítás: ") + Sz(T, "utannyomas");
        default: return Lm("TÁSKASZÁM");
        }
    }, 10);
    MvDoboz(cim, 360, 0, 358, 45, "MEGRENDELŐ", [T] { return Sz(T, "partnernev"); });
    MvDoboz(cim, 0, 45, 718, 40, "MUNKA CÍME", [T] { return Sz(T, "cim"); });
    MvDoboz(cim, 0, 85, 140, 40, "MINTA", [T] { return Sz(T, "elo"); });
    MvDoboz(cim, 140, 85, 140, 40, "PÉLDÁNYSZÁM", [T] { return Sz(T, "pld"); });
    // A filled terjedelem wins over the page count in oldal; the field may also be absent from the
    // query. The suffix is added in both cases.
    MvDoboz(cim, 280, 85, 140, 40, "TERJEDELEM", [T] {
        return (T->FindField(Lm("terjedelem")) && !Ures(T, "terjedelem") ? Sz(T, "terjedelem") : Sz(T, "oldal")) +
               Lm(" old.");
    });
    MvDoboz(cim, 420, 85, 150, 40, "VÁGOTT MÉRET", [T] { return SzamSz(T, "meretx") + Lm(" x ") + SzamSz(T, "merety"); });
    MvDoboz(cim, 570, 85, 148, 40, "KÖTÉSZET", [T] { return Sz(T, "kottipus"); });

    TQRBand* elomemo = cim->CreateChild();
    elomemo->SetName(Lm("ChildBand1"));
    elomemo->Height = 20;
    auto* rt = elomemo->Add<TQRRichText>(Lm("ELOMEMO"));
    rt->SetBounds(0, 2, MvSzel, 16);
    rt->AutoStretch = true;
    // The text is escaped, so a "<" typed into the memo prints as a character and does not start a
    // tag.
    elomemo->BeforePrint = [T, rt](TQRBand*, bool& p) {
        p = !Null(T, "elomemo");
        rt->Html = Sz(T, "elomemo").toHtmlEscaped();
    };
    TQRBand* fej = elomemo->CreateChild();
    fej->SetName(Lm("ChildBand2"));
    fej->Height = 20;
    const char* oszlopok[] = {"Forma", "", "Oldal", "Gép", "Prod.", "Kilövés", "Szín", "Jelleg", "Papírméret", "Lemez"};
    const double xk[] = {0, 40, 230, 275, 385, 425, 475, 535, 590, 668};
    for (int i = 0; i < 10; ++i)
        if (*oszlopok[i])
            Felirat(fej, xk[i], 2, 76, 16, Lm(oszlopok[i]), 7, true);

    TQRBand* sor = FReport->CreateBand(rbDetail, Lm("DetailBand1"));
    sor->Height = 36;
    sor->Frame.DrawTop = true;
    Ertek(sor, 0, 2, 38, 16, [M] { return FormaSzoveg(M); }, 10, true);
    // The part's own note comes first, its type name is the fallback, and the word "Nincs" from
    // either source prints as blank.
    Ertek(sor, 40, 2, 188, 16, [M] {
        const QString n = M->FindField(Lm("megj")) && !Ures(M, "megj") ? Sz(M, "megj") : Sz(M, "tagtipnev");
        return n == Lm("Nincs") ? QString() : n;
    }, 10, true);
    Ertek(sor, 40, 18, 188, 16, [M] { return SzamSz(M, "tagmeretx") + Lm(" x ") + SzamSz(M, "tagmerety"); }, 8);
    Ertek(sor, 230, 2, 43, 16, [M] { return Sz(M, "tagoldal"); });
    Ertek(sor, 275, 2, 108, 16, [M] { return Sz(M, "gepnev"); });
    Ertek(sor, 385, 2, 38, 16, [M] { return ProdSzoveg(M); });
    Ertek(sor, 425, 2, 48, 16, [M] { return Sz(M, "maxoldal"); });
    Ertek(sor, 475, 2, 58, 16, [M] { return Sz(M, "szin1") + Lm(" + ") + Sz(M, "szin2"); });
    Ertek(sor, 535, 2, 53, 16, [M] {
        switch (Egesz(M, "tagkiloves")) {
        case 0: return Lm("S + W");
        case 1: return Lm("Beforg.");
        case 2: return Lm("Bukt.");
        default: return Sz(M, "tagkiloves");
        }
    });
    Ertek(sor, 590, 2, 76, 16, [M] { return SzamSz(M, "tagvagottx") + Lm("x") + SzamSz(M, "tagvagotty"); });
    Ertek(sor, 668, 2, 50, 16, [M] { return Sz(M, "lemez"); });

    TQRBand* kep = sor->CreateChild();
    kep->SetName(Lm("ChildBand4"));
    kep->Height = 400;
    auto* img = kep->Add<TQRImage>(Lm("QRImage1"));
    img->SetBounds(0, 2, MvSzel, 396);
    img->Stretch = true;
    // The picture decides about its band: no template, a null kep or bytes that do not load as an
    // image all switch it off. The width follows from the fixed height of 396: an 800 x 600
    // picture gets 800 * 396 / 600 = 528, and a 2000 x 600 one would get 1320 and is capped at
    // 718. Testing p first keeps a null image's zero height out of the division.
    kep->BeforePrint = [M, img](TQRBand*, bool& p) {
        p = Egesz(M, "montirvazlatkod") > 0 && !Null(M, "kep");
        if (!p)
            return;
        QImage kp;
        kp.loadFromData(M->FieldByName(Lm("kep"))->AsBytes());
        p = !kp.isNull();
        img->Picture = kp;
        if (p)
            img->Width = std::min(MvSzel, std::ceil(kp.width() * img->Height / kp.height()));
    };
    TQRBand* nev = kep->CreateChild();
    nev->SetName(Lm("ChildBand3"));
    nev->Height = 20;
    Felirat(nev, 0, 2, 80, 16, Lm("Montírvázlat:"), 8);
    Ertek(nev, 80, 2, 180, 16, [M] { return Sz(M, "nev"); }, 9, true);
    Felirat(nev, 265, 2, 80, 16, Lm("Vágó program:"), 8);
    Ertek(nev, 345, 2, 130, 16, [M] { return Sz(M, "vagoprogram"); }, 9, true);
    Felirat(nev, 480, 2, 60, 16, Lm("Template:"), 8);
    Ertek(nev, 540, 2, 178, 16, [M] { return Sz(M, "fajlnev"); }, 9, true);
    // This condition and the one of nincs exclude each other, so a part prints either its
    // template's names or the notice. A template without a usable picture still prints its names.
    nev->BeforePrint = [M](TQRBand*, bool& p) { p = Egesz(M, "montirvazlatkod") > 0; };
    TQRBand* nincs = nev->CreateChild();
    nincs->SetName(Lm("ChildBand5"));
    nincs->Height = 20;
    Felirat(nincs, 0, 2, 400, 16, Lm("Nincs montírvázlat kiválasztva."), 9, true);
    nincs->BeforePrint = [M](TQRBand*, bool& p) { p = Egesz(M, "montirvazlatkod") < 1; };

    TQRBand* vege = FReport->CreateBand(rbSummary, Lm("SummaryBand1"));
    vege->Height = 24;
    Ertek(vege, 0, 4, MvSzel, 16, [] { return NyomtatvaSz(); }, 8)->SetName(Lm("Nyomtatva"));
}

// Defined here because the header only forward-declares TTervixQuery, and the unique_ptr members
// need the complete type to delete it.
TRMontirvazlatokForm::~TRMontirvazlatokForm() = default;

void MontirvazlatNyomtatas(const QString& Taskaszam, bool Elonezet)
{
    TRMontirvazlatokForm f;
    TervixQuery::ReopenByParam(f.TaskaSQL.get(), Lm("tsz"), Taskaszam, true);
    if (f.TaskaSQL->IsEmpty()) {
        f.TaskaSQL->Close();
        return;
    }
    // This has to follow the check for an empty head, since the part query's parameter is the kod
    // of the head's row.
    TervixQuery::ReopenByParam(f.montirvazlat.get(), Lm("munkakod"), Egesz(f.TaskaSQL.get(), "kod"), true);
    if (Elonezet)
        kxquickreptools::PreviewReportModal(f.Report());
    else
        RMontirvazlatok::NyomtatasCelra(f.Report(), Lm("öntapadós"), Lm("Taska.Ontapados"));
    f.montirvazlat->Close();
    f.TaskaSQL->Close();
}
