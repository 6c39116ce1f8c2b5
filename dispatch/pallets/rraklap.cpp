/*
 * Prints or previews the A4 pallet label of a load of paper. The form builds three layouts in its
 * constructor, and their value labels hold closures that read the open queries and the form's
 * fields only at printing, so the data can be loaded after the layouts exist. Both printing
 * functions open the load with TerhelMegnyitasa, call KozosAdatok, set the pallet line with
 * RaklapSor and then print the layout that Report picks by the active profile. The queries have to
 * stay open until printing is over, because T and Tag return an empty text for a closed one.
 */
#include "dispatch/pallets/rraklap.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/taskalapkozos.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixtekercsek.h"
#include "ui/kxquickreptools.h"

#include <cmath>
#include <functional>
#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

// Report pixels in one millimetre, an inch being 25.4 mm. Positions and sizes written as a number
// times Mm are therefore millimetres on paper.
constexpr double Mm = QRPixelsPerInch / 25.4;

// The tolerance absorbs binary rounding: 0.1 times 3 times 10 may come out a hair off 3 and still
// counts as whole.
bool Egesz(double v) { return std::fabs(v - std::round(v)) < 1e-9; }

// Without decimals the value is rounded for display, so 1234.4 prints as 1234 with its thousands
// grouped.
QString Csoportos(double v, bool Tizedes) { return FormatFloat(Tizedes ? L("#,##0.00") : L("#,##0"), v); }

QString Szam(const QString& s)
{
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? FloatToStr(d) : s;
}

// The layouts' building blocks: a caption and a computed value in one row.
struct TSorok {
    // Band has no default and has to be given on creation. Y is the top of the next row; Ertek
    // moves it on, while Felirat takes its position from the caller and leaves Y alone.
    TQRBand* Band;
    double Y = 0;
    double CimW = 45 * Mm;
    double W = 186 * Mm;
    double Sor = 6.5 * Mm;
    double Pont = 11;

    TQRLabel* Felirat(const QString& Szoveg, double X, double Yp, double Wp, bool Felkover = false, double P = 0)
    {
        return QrElemek::Felirat(Band, Szoveg, QRectF(X, Yp, Wp, Sor),
                                 {.Pont = P > 0.0 ? P : Pont, .Felkover = Felkover, .Csalad = L("Arial")});
    }
    // A computed value: its text from Ertek when the row prints.
    TQRLabel* Ertek(const QString& Cim, std::function<QString()> Ertek, bool Felkover = true)
    {
        // With a caption the value starts at 45 mm and has 141 mm of the 186 left; with an empty
        // caption it takes the full width.
        if (!Cim.isEmpty())
            Felirat(Cim, 0, Y, CimW);
        TQRLabel* v = Felirat(QString(), Cim.isEmpty() ? 0 : CimW, Y, Cim.isEmpty() ? W : W - CimW, Felkover);
        // The handler keeps its own copy of the function, as it runs long after this call has
        // returned. Inside this method the name Ertek means the parameter, not the method.
        v->OnPrint = [Ertek](TQRPrintable*, QString& s) {
            try {
                s = Ertek();
            } catch (const std::exception&) {
                // A text that cannot be computed stays as it was.
            }
        };
        Y += Sor;
        return v;
    }
};

// The layouts take their values through closures and not from a data set of the report, so the
// report must print even when it sees no data.
TQuickRep* UjLayout(QObject* Owner, const QString& Nev)
{
    auto* r = QrElemek::A4Riport(Owner, Nev, L("Raklap címke"));
    r->PrintIfEmpty = true;
    return r;
}

// Sql must have the parameter :k. It must have :a exactly when Allapot is 0 or more; a query
// without :a is called with -1. Both kinds of caller pass a count(*), which gives one row even
// when nothing matches.
int Darab(const QString& Sql, int Kod, int Allapot)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(L("k"))->SetAsInteger(Kod);
    if (Allapot >= 0)
        q->ParamByName(L("a"))->SetAsInteger(Allapot);
    q->Open();
    return q->Fields()[0]->AsInteger();
}

}  // namespace

namespace RRaklap {

// Two decimals appear only for a quantity that is not whole: 12.5 kg prints with "12.50", 500 kg
// with "500".
QString MennyisegSzoveg(double aMennyiseg, const QString& aMe)
{
    return Csoportos(aMennyiseg, !Egesz(aMennyiseg)) + L(" ") + aMe;
}

QString VagottMennyisegSzoveg(int aVagas, double aMennyiseg, const QString& aMe)
{
    const double v = aVagas * aMennyiseg;
    return FormatFloat(Egesz(v) ? L("0") : L("0.00"), v) + L(" ") + aMe;
}

// Splits a value over the sections needed for the pages. The integer division rounds up: 32 pages
// at 16 give (32 + 15) / 16 = 2, and 33 pages give 3. A value of 800 over 2 sections prints as
// "2x400". One section or none gives an empty text, as does a maximum of 0, which would otherwise
// divide by zero.
QString OldalankentSzoveg(int aOldal, int aMaxOldal, double aErtek)
{
    if (aMaxOldal <= 0)
        return QString();
    const int k = (aOldal + aMaxOldal - 1) / aMaxOldal;
    if (k <= 1)
        return QString();
    return QString::number(k) + L("x") + Csoportos(aErtek / k, false);
}

// The thickness is in mm and the result in cm, hence the division by 10: 0.12 mm times 5000 sheets
// is 600 mm, printed as 60 cm. An unknown thickness gives an empty text rather than a height of 0.
QString RakmagassagSzoveg(double aVastagsag, double aMennyiseg)
{
    if (aVastagsag <= 0)
        return QString();
    return FormatFloat(L("0.#"), aVastagsag * aMennyiseg / 10) + L(" cm (vast: ") + FloatToStr(aVastagsag) + L(" mm)");
}

// The profile decides whether aRendszam stands before the title; the job number leads in both
// cases.
QString MunkaSzoveg(const QString& aTaskaszam, const QString& aRendszam, const QString& aCim)
{
    const QString cim = TNyomdaProfil::Aktualis().SzallitoRendszam() ? aRendszam + L(" ") + aCim : aCim;
    return aTaskaszam + L(". - ") + cim;
}

// The four values go into one arg call, which replaces them in a single pass, so a percent sign
// inside a value is not taken for a placeholder. The name is joined outside the pattern for the
// same effect.
QString UtalvanyozvaSzoveg(const QString& aNev, const QString& aSuly, const QString& aX, const QString& aY,
                           const QString& aSzalirany)
{
    return aNev + L("\r\n")
           + QString(L("súly: %1 g méret: %2x%3 (szálirány: \"%4\")")).arg(aSuly, aX, aY, aSzalirany);
}

}  // namespace RRaklap

// ------------------------------------------------------------ the frame

TRRaklapForm::TRRaklapForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("RRaklapForm"));
    // Created without a statement, because the table is known only when TerhelMegnyitasa is
    // called.
    Terhel = CreateTervixQuery(this, QString());
    TagSQL = CreateTervixQuery(
        this, L("select tagtip.nev as tipusnev, tag.* from tag left outer join tagtip on tagtip.kod = tag.tipus"
                " where tag.kod = :kod"));
    SQL = CreateTervixQuery(this, L("select g1.nev as gepnev, g2.nev as gep2nev, tag.* from tag"
                                    " left join gep g1 on g1.kod = tag.gep left join gep g2 on g2.kod = tag.gep2"
                                    " where tag.kod = :tk"));
    c_Ezeket_Varjuk_Meg = new TClientDataSet(this);
    // The three layouts are built whichever one Report will pick. KozosAdatok, RaklapSor and
    // VagolapNyomtatas write to labels of TolvenkReport without asking for the profile, so leaving
    // its building out would leave those pointers unset.
    TolvenkFelepites();
    FyrkFelepites();
    AlapFelepites();
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // Has to follow AlapFelepites, since the tables are hung on the summary band made there.
    if (p.RaklapTekercsTablak())
        TekercsTablak();
    // a long name, title or list prints smaller within its box
    for (TQuickRep* r : {TolvenkReport, FyrkReport, AlapReport})
        QrElemek::Illeszkedok(r);
}

TRRaklapForm::~TRRaklapForm()
{
    // The table generators have no owner given and are deleted here. An exception leaving a
    // destructor would end the program, so it is only logged.
    try {
        qDeleteAll(FTekercsTablak);
    } catch (const std::exception& e) {
        NaplozHiba(QString::fromUtf8(e.what()));
    }
}

// The order counts: a profile that answers yes to both questions gets TolvenkReport.
TQuickRep* TRRaklapForm::Report() const
{
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.Csalad1())
        return TolvenkReport;
    if (p.RaklapFyrkCimke())
        return FyrkReport;
    return AlapReport;
}

// Closed query, no row, missing column and NULL all give an empty text, so callers can write
// T("tag").toInt() and get 0 without checking first.
QString TRRaklapForm::T(const char* aMezo) const
{
    TField* f = Terhel->Active() ? Terhel->FindField(QString::fromLatin1(aMezo)) : nullptr;
    return f && !Terhel->IsEmpty() && !f->IsNull() ? f->AsString() : QString();
}

// Follows the rules of T on the tag row. For a load without one the texts print blank, but the
// computed amounts print as 0, since an empty text converts to 0.
QString TRRaklapForm::Tag(const char* aMezo) const
{
    TField* f = TagSQL->Active() ? TagSQL->FindField(QString::fromLatin1(aMezo)) : nullptr;
    return f && !TagSQL->IsEmpty() && !f->IsNull() ? f->AsString() : QString();
}

// Opens the load or its log row under one set of column names for all layouts. The article's name,
// size and stock get their own aliases, because ttn.* and cikk.* may both bring a column such as x
// or nev. The joins are inner ones, so a load whose job, partner or article row is missing gives
// no row at all.
void TRRaklapForm::TerhelMegnyitasa(const QString& aTabla, int aKod, bool aKotelezo)
{
    Terhel->Close();
    // aTabla is one of the two table names of this unit.
    Terhel->SetSQLText(
        L(" select taska.taskaszam, taska.cim, taska.rendszam, taska.userkod gyekesuserkod, taska.fsctipus, partner.company as"
          " partnernev, ttn.*,cikk.RAKTAR as keszlet, cikk.nev as cikknev, cikk.x as cikkx, cikk.y as cikky, cikk.*"
          "  from ")
        + (aTabla == L("terhel_naplo") ? L("terhel_naplo") : L("terhel"))
        + L(" ttn inner join taska on taska.szam = ttn.taska inner join partner on partner.code = taska.partner"
            " inner join cikk on cikk.kod = ttn.cikk where ttn.kod = :kod"));
    Terhel->ParamByName(L("kod"))->SetAsInteger(aKod);
    // Where the row is not compulsory an empty result is accepted, and the label then prints with
    // blank values.
    if (aKotelezo)
        kxdstools::OpenAndCheckNotEmpty(Terhel, L("terhelés napló"));
    else
        Terhel->Open();
}

// Must run after TerhelMegnyitasa, as it takes the article number, the responsible user and the
// tag key from the opened row. Called before it, T would return empty texts and the tag query
// would look for key 0.
void TRRaklapForm::KozosAdatok()
{
    qrlCikkszam->Caption = L("Cikkszám: ") + T("cikkszam");
    const QString nev = T("gyekesuserkod").isEmpty() ? QString() : TaskaLapKozos::FelhasznaloNev(T("gyekesuserkod").toInt());
    Felelos = nev.isEmpty() ? L("-") : nev;
    Utalvanyozo = TervixCommonTools::CurUserData.nev;
    TagSQL->Close();
    // A load without a tag gives key 0 here; the query is opened all the same and Tag copes with
    // an empty result.
    TagSQL->ParamByName(L("kod"))->SetAsInteger(T("tag").toInt());
    TagSQL->Open();
}

// The second number is the total, not the open count: 2 finished and 3 open print as "2./5". With
// both at 0 the line is switched off.
void TRRaklapForm::RaklapSor(int aKesz, int aNyitott)
{
    qrlRaklap->Enabled = aKesz + aNyitott != 0;
    qrlRaklap->Caption = QString(L("Raklap: %1./%2")).arg(aKesz).arg(aKesz + aNyitott);
}

// Most values are tied to their label here once and for all; the labels kept in members are those
// the printing functions fill or switch on later. The order of the calls is the order on paper,
// because each row moves the Y of its TSorok on.
void TRRaklapForm::TolvenkFelepites()
{
    TolvenkReport = UjLayout(this, L("TolvenkReport"));
    TQuickRep* r = TolvenkReport;
    TolvenkFej = r->CreateBand(rbPageHeader, L("PageHeaderBand1"));
    TSorok f{TolvenkFej};
    TolvenkFej->Height = 22 * Mm;
    TQRLabel* oldal = f.Felirat(QString(), 160 * Mm, 0, 26 * Mm);
    oldal->Alignment = Qt::AlignRight;
    oldal->OnPrint = [r](TQRPrintable*, QString& s) { s = QString::number(r->PageNumber()) + L("."); };
    // the frame 1 mm off the letters
    auto* fscKeret = TolvenkFej->Add<TQRShape>();
    fscKeret->SetBounds(0, 0, 20 * Mm, f.Sor);
    TQRLabel* fsc = f.Felirat(L("FSC"), 1 * Mm, 0, 18 * Mm, true, 16);
    TQRLabel* taskaba = f.Felirat(L("TÁSKÁBA"), 22 * Mm, 0, 40 * Mm, true, 14);
    TQRLabel* rakd = f.Felirat(L("RAKD BE!"), 22 * Mm, 7 * Mm, 40 * Mm, true, 14);
    qrlNyitott = f.Felirat(L("NYITOTT VÁGÓLAP"), 70 * Mm, 0, 80 * Mm, true, 16);
    qrlNyitott->Enabled = false;
    // Decided at printing, since no load is open yet while the layout is built. An empty fsctipus
    // and "nem" in any letter case hide the letters, their frame and both lines of the
    // instruction.
    TolvenkFej->BeforePrint = [this, fsc, fscKeret, taskaba, rakd](TQRBand*, bool&) {
        const bool van = !T("fsctipus").isEmpty() && T("fsctipus").compare(L("nem"), Qt::CaseInsensitive) != 0;
        fsc->Enabled = fscKeret->Enabled = taskaba->Enabled = rakd->Enabled = van;
    };

    TQRBand* b = r->CreateBand(rbTitle, L("TitleBand1"));
    TSorok s{b};
    s.Ertek(L("Papír:"), [this] { return T("cikknev"); });
    s.Ertek(L("Grammsúly:"), [this] { return Szam(T("suly")) + L(" g/m2"); });
    s.Ertek(L("Nyers méret:"), [this] { return Szam(T("x")) + L(" x ") + Szam(T("y")); });
    s.Ertek(L("Vágott méret:"), [this] { return Szam(T("vagottx")) + L(" x ") + Szam(T("vagotty")); });
    s.Ertek(L("Ívszám:"), [this] { return RRaklap::MennyisegSzoveg(Mennyiseg, T("me")); });
    s.Ertek(L("Sz.i.:"), [this] { return T("szalirany"); });
    s.Ertek(L("Megrendelő:"), [this] { return T("partnernev"); });
    s.Ertek(L("Munka:"), [this] { return RRaklap::MunkaSzoveg(T("taskaszam"), T("rendszam"), T("cim")); });
    s.Ertek(L("Leírás:"), [this] { return T("leiras"); });
    TQRLabel* u = s.Ertek(L("Utalványozva:"), [this] {
        return RRaklap::UtalvanyozvaSzoveg(Utalvanyozo, Szam(T("suly")), Szam(T("x")), Szam(T("y")), T("szalirany"));
    });
    u->WordWrap = true;
    u->Height = 2 * s.Sor;
    // The label above is two rows high, but Ertek has moved Y on by one only; without this step
    // the next row would print over its second line.
    s.Y += s.Sor;
    s.Ertek(L("Vágás:"), [this] { return T("vagas"); });
    // The closure reads the member when the page prints, by which time it is set. It hands back
    // the caption, so whatever RaklapSor put there is printed.
    qrlRaklap = s.Ertek(QString(), [this] { return qrlRaklap->Caption; });
    qrlRaklap->Font.PointSize = 16;
    qrlRaklap->Height = 8 * Mm;
    // The label was made 8 mm high in a row of 6.5 mm; the extra 2 mm give 8.5 and keep the
    // barcode clear of it.
    s.Y += 2 * Mm;
    bcVonalkod = b->Add<TQRBarcode>(L("bcVonalkod"));
    bcVonalkod->Symbology = 20;   // Code 128
    bcVonalkod->ShowText = false;
    bcVonalkod->SetBounds(0, s.Y, 90 * Mm, 18 * Mm);
    // Stays off unless VagolapNyomtatas supplies a code, so a label printed by RaklapLapNyomtatas
    // has an empty space here.
    bcVonalkod->Enabled = false;
    s.Y += 19 * Mm;
    qrlVonalkod = s.Ertek(QString(), [this] { return qrlVonalkod->Caption; });
    qrlVonalkod->Width = 90 * Mm;
    qrlVonalkod->Alignment = Qt::AlignHCenter;
    // Both outputs start at 0, so a thickness that is not filled in leads to an empty text. An
    // error raised by the lookup is caught in the OnPrint handler of Ertek.
    s.Ertek(L("Rakás magasság:"), [this] {
        double vast = 0, cm = 0;
        TervixBizonylatGenerator::Cikk_Vastagsag(T("cikk").toInt(), vast, cm, 1);
        return RRaklap::RakmagassagSzoveg(vast, Mennyiseg);
    });
    qrlAlapRaktar = s.Ertek(QString(), [this] { return qrlAlapRaktar->Caption; });
    qrlCikkszam = s.Ertek(QString(), [this] { return qrlCikkszam->Caption; });
    // SQL is open only between the report's BeforePrint and AfterPrint, hence the check for
    // Active. One machine prints alone, two are joined by a comma.
    s.Ertek(L("Gépek:"), [this] {
        QStringList g;
        for (const char* m : {"gepnev", "gep2nev"}) {
            TField* f = SQL->Active() ? SQL->FindField(QString::fromLatin1(m)) : nullptr;
            if (f && !f->IsNull() && !f->AsString().isEmpty())
                g << f->AsString();
        }
        return g.join(L(", "));
    });
    s.Ertek(L("Nyomás:"), [this] { return Tag("tipusnev"); });
    s.Ertek(L("Nyomott ív:"), [this] { return Csoportos(Tag("niv").toDouble() + Tag("khozalek").toDouble(), false); });
    s.Ertek(L("Ny. zu:"), [this] { return Csoportos(Tag("nhozalek").toDouble(), false); });
    s.Ertek(L("K. zu:"), [this] { return Csoportos(Tag("khozalek").toDouble(), false); });
    s.Ertek(L("Oldal:"), [this] {
        const int o = Tag("oldal").toInt(), m = Tag("maxoldal").toInt();
        // Printed sheets, then nhozalek, then khozalek, each per section: with 32 pages at 16 and
        // the amounts 800, 200 and 100 the row reads "2x400 / 2x100 / 2x50".
        const QStringList k{RRaklap::OldalankentSzoveg(o, m, Tag("niv").toDouble() + Tag("khozalek").toDouble()),
                            RRaklap::OldalankentSzoveg(o, m, Tag("nhozalek").toDouble()),
                            RRaklap::OldalankentSzoveg(o, m, Tag("khozalek").toDouble())};
        // The section count is the same for all three, so when the first is empty the others are
        // too, and the row stays blank instead of showing two slashes.
        return k.first().isEmpty() ? QString() : k.join(L(" / "));
    });
    b->Height = s.Y + 2 * Mm;
    // The machines are queried here and not in KozosAdatok, since only this layout shows them. An
    // error is logged and the label still prints, with the machine row blank.
    r->BeforePrint = [this](TQuickRep*, bool&) {
        try {
            SQL->Close();
            SQL->ParamByName(L("tk"))->SetAsInteger(T("tag").toInt());
            SQL->Open();
        } catch (const std::exception& e) {
            NaplozHiba(QString::fromUtf8(e.what()));
        }
    };
    r->AfterPrint = [this](TQuickRep*) { SQL->Close(); };

    TQRBand* o = r->CreateBand(rbSummary, L("SummaryBand1"));
    TSorok z{o};
    // A value that returns an empty text leaves the place beside the caption free on paper.
    z.Ertek(L("Vágta:"), [] { return QString(); });
    z.Ertek(L("Átvette:"), [] { return QString(); });
    z.Ertek(L("Bizonylat számok:"), [this] { return Bizszam; });
    // Both this line and the list caption below keep their row even when they stay empty, so the
    // positions underneath do not depend on the data.
    qrlGepek = z.Felirat(QString(), 0, z.Y, z.W, true);
    z.Y += z.Sor;
    qrlEgyebCim = z.Felirat(L("A terhelésen szereplő egyéb csomagok:"), 0, z.Y, z.W, true);
    qrlEgyebCim->Enabled = false;
    z.Y += z.Sor;
    // Last: it grows with the list.
    qrlEgyebLista = z.Felirat(QString(), 0, z.Y, z.W);
    qrlEgyebLista->WordWrap = true;
    qrlEgyebLista->AutoStretch = true;
    z.Y += z.Sor;
    o->Height = z.Y;
}

// This layout has its own rows for stock, place and the responsible user, and takes the size from
// the article (cikkx, cikky) rather than from x and y of the load.
void TRRaklapForm::FyrkFelepites()
{
    FyrkReport = UjLayout(this, L("FyrkReport"));
    TQRBand* b = FyrkReport->CreateBand(rbTitle, L("TitleBand1"));
    TSorok s{b};
    // Has to be set before the first Ertek call, which reads it for the caption's width. The
    // values are left with 116 mm of the 186.
    s.CimW = 70 * Mm;
    s.Ertek(L("Anyag:"), [this] { return T("cikknev"); });
    s.Ertek(L("Grammsúly:"), [this] { return Szam(T("suly")) + L(" g/m2"); });
    s.Ertek(L("Méret:"), [this] { return Szam(T("cikkx")) + L(" x ") + Szam(T("cikky")); });
    s.Ertek(L("Vágott méret:"), [this] { return Szam(T("vagottx")) + L(" x ") + Szam(T("vagotty")); });
    s.Ertek(L("Szálirány:"), [this] { return T("szalirany"); });
    s.Ertek(L("Megrendelő:"), [this] { return T("partnernev"); });
    s.Ertek(L("Táskaszám / Munkaszám:"), [this] { return RRaklap::MunkaSzoveg(T("taskaszam"), T("rendszam"), T("cim")); });
    s.Ertek(L("Termék:"), [this] { return T("nev"); });
    s.Ertek(L("Vágás:"), [this] { return T("vagas"); });
    s.Ertek(L("Vágott mennyiség:"), [this] { return RRaklap::VagottMennyisegSzoveg(T("vagas").toInt(), Mennyiseg, T("me")); });
    s.Ertek(L("Papír helye:"), [this] { return T("helykod"); });
    s.Ertek(L("Gyártmánygazda:"), [this] { return Felelos; });
    s.Ertek(L("Utalványozó:"), [this] { return Utalvanyozo; });
    s.Ertek(L("Kiutalt mennyiség (kg / ív):"), [this] { return RRaklap::MennyisegSzoveg(Mennyiseg, T("me")); });
    s.Ertek(L("Aktuális készlet:"), [this] { return Szam(T("keszlet")) + L(" ") + T("me"); });
    s.Ertek(L("Nyomdagép:"), [] { return QString(); });
    s.Ertek(L("Gépmester:"), [] { return QString(); });
    b->Height = s.Y + 2 * Mm;
    TQRBand* o = FyrkReport->CreateBand(rbSummary, L("SummaryBand1"));
    TSorok z{o};
    z.Ertek(L("Kiadta:"), [] { return QString(); });
    z.Ertek(L("Fennmaradó készlet:"), [] { return QString(); });
    z.Ertek(L("Vissza készletre:"), [] { return QString(); });
    z.Y += 2 * Mm;
    const QStringList fej{L("Tekercsszám:"), L("Tekercssúly /kg"), L("lebontás /kg"), L("reszt /kg")};
    // Columns start every 46 mm and are 45 mm wide, so the fourth ends at 3 * 46 + 45 = 183 mm,
    // within the 186 mm of the row.
    for (int i = 0; i < 4; ++i)
        z.Felirat(fej[i], i * 46 * Mm, z.Y, 45 * Mm, true);
    z.Y += z.Sor;
    // Four rows of framed cells without text, standing under the four headings by using the same
    // positions.
    for (int sor = 0; sor < 4; ++sor) {
        for (int i = 0; i < 4; ++i) {
            TQRLabel* c = z.Felirat(QString(), i * 46 * Mm, z.Y, 45 * Mm);
            c->Frame.SetAll(true);
        }
        z.Y += z.Sor;
    }
    o->Height = z.Y;
}

// The fallback layout. The profile is read once while building, so its optional rows are either
// present or take no space, unlike the labels of TolvenkReport that are switched off in place.
void TRRaklapForm::AlapFelepites()
{
    AlapReport = UjLayout(this, L("AlapReport"));
    TQRBand* b = AlapReport->CreateBand(rbTitle, L("TitleBand1"));
    TSorok s{b};
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    s.Ertek(L("Anyag:"), [this] { return T("cikknev"); });
    s.Ertek(L("Grammsúly:"), [this] { return Szam(T("suly")) + L(" g/m2"); });
    s.Ertek(L("Nyers méret:"), [this] { return Szam(T("x")) + L(" x ") + Szam(T("y")); });
    s.Ertek(L("Vágott méret:"), [this] { return Szam(T("vagottx")) + L(" x ") + Szam(T("vagotty")); });
    s.Ertek(L("Nyers mennyiség:"), [this] { return RRaklap::MennyisegSzoveg(Mennyiseg, T("me")); });
    s.Ertek(L("Sz.i.:"), [this] { return T("szalirany"); });
    s.Ertek(L("Megrendelő:"), [this] { return T("partnernev"); });
    s.Ertek(L("Munka:"), [this] { return RRaklap::MunkaSzoveg(T("taskaszam"), T("rendszam"), T("cim")); });
    s.Ertek(L("Rész:"), [this] { return Tag("nev"); });
    s.Ertek(L("Vágás:"), [this] { return T("vagas"); });
    s.Ertek(L("Vágott mennyiség:"), [this] { return RRaklap::VagottMennyisegSzoveg(T("vagas").toInt(), Mennyiseg, T("me")); });
    s.Ertek(L("Leírás:"), [this] { return T("leiras"); });
    s.Ertek(L("Méret:"), [this] { return Szam(T("cikkx")) + L(" x ") + Szam(T("cikky")); });
    s.Ertek(L("Hely:"), [this] { return T("helykod"); });
    s.Ertek(L("Gyekes"), [this] { return Felelos; });
    s.Ertek(L("Utalványozó"), [this] { return Utalvanyozo; });
    s.Ertek(L("Gépmester"), [] { return QString(); });
    s.Ertek(L("Ellenőrző kód:"), [this] { return TervixUtils::CimkeEllenorzoKod(T("cikkszam")); });
    if (p.RaklapTagAdatok()) {
        s.Ertek(L("Típus:"), [this] { return Tag("tipusnev"); });
        s.Ertek(L("Nettó:"), [this] { return Csoportos(Tag("niv").toDouble(), false); });
        // Both allowances in one sum here, where TolvenkReport prints them as separate rows.
        s.Ertek(L("Hoz."), [this] { return Csoportos(Tag("nhozalek").toDouble() + Tag("khozalek").toDouble(), false); });
    }
    if (p.RaklapAktualisKeszlet())
        s.Ertek(L("Aktuális készlet:"), [this] { return Szam(T("keszlet")) + L(" ") + T("me"); });
    b->Height = s.Y + 2 * Mm;
    TQRBand* o = AlapReport->CreateBand(rbSummary, L("SummaryBand1"));
    TSorok z{o};
    z.Ertek(L("Kiadta:"), [] { return QString(); });
    z.Ertek(L("Vágta:"), [] { return QString(); });
    z.Ertek(L("Vissza készletre:"), [] { return QString(); });
    o->Height = z.Y + 2 * Mm;
    TQRBand* l = AlapReport->CreateBand(rbPageFooter, L("PageFooterBand1"));
    TSorok t{l};
    // In the page footer and without a caption, so the article and the job take the full width;
    // the false keeps it from being bold.
    t.Ertek(QString(), [this] { return T("cikknev") + L(" / ") + T("taskaszam") + L(". - ") + T("cim"); }, false);
    l->Height = t.Y;
}

// Hangs the reel tables below the existing rows of AlapReport's summary band. Each line is a
// separate generator with nothing but a header row, which allows a different number of columns per
// line.
void TRRaklapForm::TekercsTablak()
{
    FTekercs_Tablak = true;
    TQRBand* o = AlapReport->Band(rbSummary);
    const double sor = 14;
    // Starts at the band's present height, so the tables follow the last row. Seven lines of 14
    // add 98 to it, and the new height is set only at the end.
    double y = o->Height;
    const auto Tabla = [&](const QStringList& Fej, const QList<int>& W) {
        auto* g = new TKXQRShapeTableGenerator();
        g->ParentBand = o;
        g->X = 0;
        g->Y = y;
        g->RowHeight = sor;
        g->AddHeaderColumns(Fej, W);
        g->AlignColumns();
        // Runs after AlignColumns, over the columns the header call has created; a column may have
        // no control, hence the check.
        for (int i = 0; i < g->ColCount(); ++i)
            if (TQRPrintable* c = g->GetCols(i)->Control())
                c->Font.PointSize = 5.5;
        FTekercsTablak.append(g);
        y += sor;
    };
    // The widths of all three kinds of line add up to 396 so that their borders meet: the 70 here
    // is split into 35 + 35 in the next line and the 100 into 50 + 50.
    Tabla({L("Tekercsszám"), L("Tömeg (kg)"), L("Tekercs"), L("Emballage"), L("Reszt")}, {115, 51, 70, 100, 60});
    Tabla({QString(), QString(), L("igen"), L("nem"), L("duda (kg)"), L("letépés (kg)"), L("maradék (kg)")},
          {115, 51, 35, 35, 50, 50, 60});
    for (int i = 0; i < 5; ++i)
        Tabla(QStringList(11, QString()), {23, 23, 23, 23, 23, 51, 35, 35, 50, 50, 60});
    // The title band keeps its height: its items need it.
    o->Height = y;
}

namespace RRaklap {

// Prints the label of a load with the quantity and voucher number the caller gives, not those of
// the stored row. Exceptions go on to the caller, in contrast to VagolapNyomtatas.
void RaklapLapNyomtatas(int aTerhel_Kod, const QString& aBizSzam, bool aNyomtatas, double aMennyiseg)
{
    auto f = std::make_unique<TRRaklapForm>();
    // Set before printing is enough, as the closures read it only then.
    f->Mennyiseg = aMennyiseg;
    f->Bizszam = aBizSzam;
    f->TerhelMegnyitasa(L("terhel"), aTerhel_Kod, false);
    f->KozosAdatok();
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        const QString sql = L("select count(*) from terhel_csomag where terhel_kod = :k and allapot = :a");
        // State 2 is counted as finished and state 1 as open; packages in other states do not
        // appear in the total.
        f->RaklapSor(Darab(sql, aTerhel_Kod, 2), Darab(sql, aTerhel_Kod, 1));
    } else {
        // Two zeros switch the pallet line off.
        f->RaklapSor(0, 0);
    }
    if (aNyomtatas)
        f->Report()->Print();
    else
        kxquickreptools::PreviewReportModal(f->Report());
    f->Terhel->Close();
    f->TagSQL->Close();
}

// Prints the label of a log row, with its barcode, vouchers, awaited packages and planned
// machines. Errors are logged and shown here and do not reach the caller, which gets no sign of
// failure. The extra items sit on TolvenkReport; with another layout they are filled but not
// printed.
void VagolapNyomtatas(int aNaplo_Kod, int aDummy, bool aNyomtatas)
{
    Q_UNUSED(aDummy);
    Naploz(L("Vágólap nyomtatás kezdete. Megtekintés: ") + (aNyomtatas ? L("nem") : L("igen")));
    try {
        auto f = std::make_unique<TRRaklapForm>();
        std::unique_ptr<TTervixQuery> n(CreateTervixQuery(nullptr, L("select * from terhel_naplo where kod = :kod")));
        n->ParamByName(L("kod"))->SetAsInteger(aNaplo_Kod);
        kxdstools::OpenAndCheckNotEmpty(n.get(), L("Vágólap napló"));
        TTervixCCSIRekord cikk;
        TervixCikkData::CCSI_Rekord_Kitoltese(n->FieldByName(L("cikk"))->AsInteger(), false, true, cikk);
        f->FCikk_Me = cikk.Me;
        f->Bizszam.clear();
        TField* vk = n->FindField(L("terhel_naplo_vonalkod"));
        // A missing column, a NULL or a text of spaces falls back to the key of the log row, so
        // the barcode has something to encode.
        const QString vonalkod = vk && !vk->AsString().trimmed().isEmpty() ? vk->AsString().trimmed()
                                                                              : QString::number(aNaplo_Kod);
        Naploz(L("Terhelés napló megnyitása."));
        f->TerhelMegnyitasa(L("terhel_naplo"), aNaplo_Kod, true);
        // The key of the load itself, as opposed to aNaplo_Kod, the key of its log row. The open
        // packages are counted by this one, the finished items by the other.
        const int terhel = f->T("terhel_kod").toInt();
        f->Mennyiseg = f->Terhel->FieldByName(L("mennyiseg"))->AsFloat();
        const bool aktiv = f->Terhel->FieldByName(L("aktiv"))->AsBoolean();
        f->KozosAdatok();
        Naploz(L("Vágólap altételek."));
        std::unique_ptr<TTervixQuery> a(CreateTervixQuery(
            nullptr, L("select distinct bizfo.szam from vagolap_altetel va join bizal on bizal.id = va.bizal_id"
                       " join bizfo on bizfo.kod = bizal.kod where va.terhel_naplo_kod = :kod order by bizfo.szam")));
        a->ParamByName(L("kod"))->SetAsInteger(aNaplo_Kod);
        a->Open();
        QStringList szamok;
        for (a->First(); !a->Eof(); a->Next())
            szamok << a->Fields()[0]->AsString();
        f->Bizszam = szamok.join(L(", "));
        // This query has no state parameter, so -1 keeps Darab from setting one.
        const int kesz = Darab(L("select count(*) from vagolap_altetel where terhel_naplo_kod = :k"), aNaplo_Kod, -1);
        const int nyitott =
            Darab(L("select count(*) from terhel_csomag where terhel_kod = :k and allapot = :a"), terhel, 1);
        f->RaklapSor(kesz, nyitott);
        f->bcVonalkod->Enabled = true;
        f->bcVonalkod->Text = vonalkod;
        f->qrlVonalkod->Caption = vonalkod;
        Naploz(L("Várt csomagok."));
        TervixBizonylatGenerator::Vagolap_Nyitott_Csomagjai(aNaplo_Kod, f->c_Ezeket_Varjuk_Meg);
        QStringList varjuk;
        TClientDataSet* c = f->c_Ezeket_Varjuk_Meg;
        for (c->First(); !c->Eof(); c->Next()) {
            // A full line is made of identifier, quantity with unit, height and place, for example
            // "A12 500 kg 60 cm R1 / H3"; the unit comes from the article record read at the
            // start.
            QString s = c->FieldByName(L("azo"))->AsString() + L(" ")
                        + FloatToStr(c->FieldByName(L("mennyiseg"))->AsFloat()) + L(" ") + f->FCikk_Me;
            if (!c->FieldByName(L("cm"))->IsNull())
                s += L(" ") + FloatToStr(c->FieldByName(L("cm"))->AsFloat()) + L(" cm");
            const QString raktar = c->FieldByName(L("raktar"))->AsString();
            const QString hely = c->FieldByName(L("helykod"))->AsString();
            // A place without a store is left out, since the code alone would not tell where to
            // look.
            if (!raktar.isEmpty() && !hely.isEmpty())
                s += L(" ") + raktar + L(" / ") + hely;
            else if (!raktar.isEmpty())
                s += L(" ") + raktar;
            varjuk << s;
        }
        f->qrlEgyebCim->Enabled = !varjuk.isEmpty();
        f->qrlEgyebLista->Caption = varjuk.join(L("\r\n"));
        // An active log row gets the heading and a pale yellow page header.
        f->qrlNyitott->Enabled = aktiv;
        if (aktiv)
            f->TolvenkFej->Color = QColor(255, 255, 192);
        int raktar = 0;
        QVariant raktarNev;
        // When there is no default store raktarNev stays an invalid QVariant, whose text is empty,
        // so only the caption is printed.
        if (TervixBizonylatGenerator::Raktari_Cikkadat_Alap_Raktar(f->T("cikk").toInt(), raktar) && raktar > 0)
            TervixQuery::GetSQLValue(L("select nev from mrraktar where kod = :kod"), {L("kod")}, {raktar}, QString(),
                                     raktarNev);
        f->qrlAlapRaktar->Caption = L("Alapértelmezett raktár: ") + raktarNev.toString();
        f->qrlCikkszam->Caption = L("Cikkszám: ") + f->T("cikkszam");
        Naploz(L("Gépek a programban."));
        const int tag = f->T("tag").toInt();
        // Only a load tied to a tag can be looked up in the schedule. The window reaches 48 hours
        // back and 48 ahead, and a machine planned several times in it is named once.
        if (tag > 0) {
            std::unique_ptr<TTervixQuery> g(CreateTervixQuery(
                nullptr, L("select distinct program.nev from termel join program on program.kod = termel.gep"
                           " where termel.tag = :tag and termel.idopont between now() - interval '48 hours'"
                           " and now() + interval '48 hours' order by program.nev")));
            g->ParamByName(L("tag"))->SetAsInteger(tag);
            g->Open();
            QStringList gepek;
            for (g->First(); !g->Eof(); g->Next())
                gepek << g->Fields()[0]->AsString();
            if (!gepek.isEmpty())
                f->qrlGepek->Caption = L("Gépek a programban: ") + gepek.join(L("; "));
        }
        if (aNyomtatas)
            f->Report()->Print();
        else
            kxquickreptools::PreviewReportModal(f->Report());
        f->Terhel->Close();
        f->TagSQL->Close();
        // Destroys the form, its layouts and its queries before the success lines are logged.
        f.reset();
        Naploz(L(" - kész."));
        Naploz(L("Kész."));
    } catch (const std::exception& e) {
        // The program's own exception type carries its text as a QString; for other types what()
        // is read as UTF-8. The static_cast is reached only after the dynamic_cast has proved the
        // type.
        const QString uzenet = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                 : QString::fromUtf8(e.what());
        NaplozHiba(uzenet);
        frmTervixMsgDialog::TervixErrorMessage(uzenet);
    }
    // Stands after the catch, so the log shows the end of the run after a failure as well.
    Naploz(L("Vágólap nyomtatás vége."));
}

}  // namespace RRaklap
