/*
 * Builds the landscape A4 list of a job bag's outgoing dispatch instructions and prints or
 * previews it. Init opens the queries and assembles the bands: the title and grand total as fixed
 * text, the row fields as functions that read the current row while the report prints. Depending
 * on the print-shop profile, the inserts of each instruction follow it in a sub-detail band. The
 * quantity still active is added up in megkell during printing, so it is complete only at the
 * summary band. DiszpoNyomtatas runs this once, on a form that lives for a single call.
 */
#include "dispatch/instructions/rdispo.h"

#include "dispatch/pallets/raklapkeszlet.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Tr;

// Gives an empty string for a missing, closed or empty dataset, an unknown column or a null, so a
// blank field prints as nothing. It reads the current row, which is what lets one function serve
// each printed line.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The name of a box or pallet kind in the shared lists; "-" when not found.
QString Megnevezes(TClientDataSet* Lista, const QString& Kod)
{
    if (Lista == nullptr || Kod.isEmpty() || !Lista->Active())
        return L("-");
    // Keys are compared as text and the first match wins. The search moves the shared list's own
    // cursor and leaves it on the row found, or at the end.
    for (Lista->First(); !Lista->Eof(); Lista->Next())
        if (Lista->FieldByName(QStringLiteral("kod"))->AsString() == Kod)
            return Lista->FieldByName(QStringLiteral("megnevezes"))->AsString();
    return L("-");
}

}  // namespace

TRDispoForm::TRDispoForm(QObject* AOwner) : QObject(AOwner)
{
    // A job bag with several munka rows gives several header rows. The report reads the first, so
    // the ordered quantity is that of the munka row with the lowest kod. Without a munka row the
    // header is still there, with a null quantity.
    getPld = CreateTervixQuery(this, L("select t.taskaszam, t.szam, t.partner, t.cim, t.diszpoverzio, t.lezartdiszpo,"
                                       " p.company as \"PartnerNev\", cast(m.pld as integer) as pld from taska t left join"
                                       " partner p on p.code = t.partner left join munka m on m.taska = t.szam where"
                                       " t.szam = :szam order by m.kod"));
    // The direction is stored translated: the outgoing rows are those of the
    // translated "KI", whatever the interface language.
    DiszpoInzert = CreateTervixQuery(
        this, L("select di.kod, di.fix, di.fixmennyiseg, i.nev, i.leiras, c.kod as cikkkod, c.cikkszam, c.nev as"
                " cikknev, c.raktar, c.suly, m.nev as muveletnev, m.leiras as muveletleiras from diszpoinzert di join"
                " inzertek i on i.kod = di.inzertkod left join cikk c on c.kod = i.cikk left join tervixszotar m on"
                " m.kod = i.tin_muveletkod where di.diszpokod = :kod order by di.kod"));
    Diszpo = CreateTervixQuery(this, L("select s.*, (select d.nev from tervixszotar d where d.kod = s.autokod) as"
                                       " fuvarnev, (select d.nev from tervixszotar d where d.kod = s.csomagkateg) as"
                                       " csommod from szallit s where s.taskaszam = :szam and s.adattipus = 0 and"
                                       " upper(s.ki) = upper(:ki) order by s.sor, s.datum"));
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poLandscape;
    Report->ReportTitle = L("Diszpo");
}

TRDispoForm::~TRDispoForm() = default;

// The queries must be open before the bands are built, because the title texts and the total are
// read at once. The row functions run later, during printing, after this call has returned, so
// they capture the dataset pointers by value; a captured reference to a local would be dangling by
// then.
void TRDispoForm::Init(int Taska)
{
    getPld->Close();
    getPld->ParamByName(L("szam"))->SetAsInteger(Taska);
    getPld->Open();
    megkell = 0;
    Diszpo->Close();
    Diszpo->ParamByName(L("szam"))->SetAsInteger(Taska);
    Diszpo->ParamByName(L("ki"))->SetAsString(Tr("KI"));
    Diszpo->Open();
    const bool inzertek = TNyomdaProfil::Aktualis().Csalad431();
    TDataSet* fej = getPld;
    TDataSet* d = Diszpo;
    double osszes = 0;
    // The total counts inactive rows too: with 5000 active and 3000 inactive the summary shows
    // 8000 as the total and 5000 as still active. Summing leaves the cursor at the end, hence the
    // First after it.
    for (d->First(); !d->Eof(); d->Next())
        osszes += d->FieldByName(L("pld"))->AsFloat();
    d->First();
    const double w = Report->PrintAreaPx().width();
    Report->SetDataSet(Diszpo);

    CimEpites(fej, w);

    auto* sor = Report->CreateBand(rbDetail, L("DetailBand1"));
    // Three 14-high lines at 0, 14 and 28 and a bottom line at 46, which ends at 60, fit in 64; a
    // field placed lower needs a taller band.
    sor->Height = 64;
    // Makes a field's text function from its name. The name is kept as a bare pointer, which holds
    // because only string literals are passed.
    auto f = [d](const char* m) { return [d, m] { return Mezo(d, m); }; };
    QrElemek::Szamitott(sor,
                        [d] {
                            TField* dt = d->FieldByName(L("datum"));
                            return dt->IsNull() ? QString() : FormatDateTime(L("yyyy.mm.dd."), dt->AsDateTime());
                        },
                        QRectF(0, 0, 86, 14), {.Pont = 8, .Igazitas = Qt::AlignHCenter});
    QrElemek::Szamitott(sor, f("ido"), QRectF(0, 14, 86, 14), {.Pont = 8, .Igazitas = Qt::AlignHCenter});
    auto* sorszam = QrElemek::Szamitott(sor, f("sor"), QRectF(0, 28, 86, 14),
                                        {.Pont = 8, .Felkover = true, .Igazitas = Qt::AlignHCenter});
    sorszam->Font.Italic = true;
    QrElemek::Szamitott(sor, f("ceg"), QRectF(90, 0, 236, 14), {.Pont = 8, .Felkover = true});
    QrElemek::Szamitott(sor,
                        [d] {
                            // The comma is added only when there is a postcode or town, so a row
                            // with just a street doesn't start with one.
                            QString c = (Mezo(d, "isz") + L(" ") + Mezo(d, "varos")).trimmed();
                            if (!c.isEmpty())
                                c += L(",");
                            return (c + L(" ") + Mezo(d, "utca")).trimmed();
                        },
                        QRectF(90, 14, 236, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, [d] { return (Mezo(d, "kontakt") + L(" ") + Mezo(d, "tel")).trimmed(); },
                        QRectF(90, 28, 236, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, [d] { return FormatFloat(L("# ### ##0"), d->FieldByName(L("pld"))->AsFloat()); },
                        QRectF(330, 0, 66, 14), {.Pont = 8, .Felkover = true, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(sor, [d] { return TervixDiszpoData::DiszpoTipusNev(d->FieldByName(L("tipus"))->AsInteger()); },
                        QRectF(330, 14, 66, 14), {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(sor, [d] { return d->FieldByName(L("ok"))->AsBoolean() ? L("Inaktív") : QString(); },
                        QRectF(330, 28, 66, 14), {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(sor, [d] { return d->FieldByName(L("sajat"))->AsBoolean() ? L("Nyomda") : L("Címzett"); },
                        QRectF(400, 0, 76, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, f("fuvarnev"), QRectF(400, 14, 76, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, f("raklapjel"), QRectF(480, 0, 96, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, f("verzio"), QRectF(480, 14, 96, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, f("csommod"), QRectF(480, 28, 96, 14), {.Pont = 8});
    auto* leiras = QrElemek::Szamitott(
        sor,
        [d, inzertek] {
            // The insert list starts on a new line after the memo; the trim removes the line break
            // again when either of them is empty.
            QString s = Mezo(d, "memo");
            if (inzertek)
                s += L("\r") + RaklapKeszlet::DiszpoInzertLista(d->FieldByName(L("kod"))->AsInteger());
            return s.trimmed();
        },
        QRectF(580, 0, 216, 42), {.Pont = 8});
    leiras->WordWrap = true;
    QrElemek::Szamitott(sor, f("megjegyzes"), QRectF(580, 44, 216, 14), {.Pont = 8});
    auto* belso = QrElemek::Szamitott(sor, f("belso"), QRectF(800, 0, w - 800, 42), {.Pont = 8});
    belso->WordWrap = true;
    QrElemek::Szamitott(sor, [d] { return L("Cs: ") + Mezo(d, "koteg"); }, QRectF(0, 46, 120, 14), {.Pont = 8});
    QrElemek::Szamitott(sor, [d] { return L("F: ") + Mezo(d, "forgatas"); }, QRectF(120, 46, 100, 14), {.Pont = 8});
    QrElemek::Szamitott(sor,
                        [d] {
                            return L("Gyűjtő: ")
                                   + Megnevezes(GuiAdatmodul.isNull() ? nullptr : GuiAdatmodul->Dobozok,
                                                Mezo(d, "dobozkod"));
                        },
                        QRectF(220, 46, 180, 14), {.Pont = 8});
    QrElemek::Szamitott(sor,
                        [d] {
                            return L("Raklap: ")
                                   + Megnevezes(GuiAdatmodul.isNull() ? nullptr : GuiAdatmodul->Raklapok,
                                                Mezo(d, "raklapkod"));
                        },
                        QRectF(400, 46, 180, 14), {.Pont = 8});
    if (inzertek) {
        InzertekEpites(sor, d, w);
    }
    // Rows with ok set are marked inactive on the print and left out of this sum. The summary band
    // comes after the rows, so it sees the complete value.
    sor->AfterPrint = [this, d](TQRBand*, bool) {
        if (!d->FieldByName(L("ok"))->AsBoolean())
            megkell += d->FieldByName(L("pld"))->AsFloat();
    };

    OsszesenEpites(fej, osszes);
    Report->ClearPrepared();
}

void TRDispoForm::CimEpites(TDataSet* fej, double w)
{
    auto* cim = Report->CreateBand(rbTitle, L("TitleBand1"));
    cim->Height = 96;
    QrElemek::Felirat(cim, L("Táskaszám"), QRectF(0, 0, 120, 14), {.Pont = 7});
    QrElemek::Felirat(cim, Mezo(fej, "taskaszam"), QRectF(0, 14, 120, 20), {.Pont = 12, .Felkover = true})->Alignment =
        Qt::AlignRight;  // a 12-point line
    QrElemek::Felirat(cim, L("Megrendelő"), QRectF(130, 0, 260, 14), {.Pont = 7});
    QrElemek::Felirat(cim, Mezo(fej, "PartnerNev"), QRectF(130, 14, 260, 18), {.Pont = 11, .Felkover = true});
    // This heading and the product name below both end at w - 160, 10 short of the version column
    // at w - 150: 400 + (w - 560) and 480 + (w - 640).
    auto* fo = QrElemek::Felirat(cim, L("SZÁLLÍTÁSI DISZPOZÍCIÓ"), QRectF(400, 0, w - 560, 21),
                                 {.Pont = 13, .Felkover = true});
    fo->Font.Italic = true;
    fo->Alignment = Qt::AlignHCenter;
    QrElemek::Felirat(cim, L("Termék neve"), QRectF(400, 22, 80, 14), {.Pont = 7});
    QrElemek::Felirat(cim, Mezo(fej, "cim"), QRectF(480, 22, w - 640, 18), {.Pont = 10, .Felkover = true});
    QrElemek::Felirat(cim, L("Verzió"), QRectF(w - 150, 0, 150, 14), {.Pont = 7});
    const QString verzio = Mezo(fej, "diszpoverzio") + L(" - ") +
                           (fej->FieldByName(L("lezartdiszpo"))->AsBoolean() ? Tr("Lezárt") : Tr("Nyitott"));
    QrElemek::Felirat(cim, verzio, QRectF(w - 150, 14, 150, 18), {.Pont = 10, .Felkover = true});
    // The left edges of the detail columns. A heading is 4 narrower than the distance to the next
    // edge, so the first is 90 - 0 - 4 = 86 wide, like the date field under it; the last one is
    // measured to w. Moving a column means changing these numbers and the rectangles in Init
    // together.
    const double oszlopok[] = {0, 90, 330, 400, 480, 580, 800};
    const char* fejlecek[] = {"Dátum",         "Szállítási cím", "Mennyiség", "Szállító",
                              "Raklapjelölés", "Leírás:",        "Belső info"};
    for (int i = 0; i < 7; ++i)
        QrElemek::Felirat(cim, L(fejlecek[i]),
                          QRectF(oszlopok[i], 76, (i < 6 ? oszlopok[i + 1] : w) - oszlopok[i] - 4, 16),
                          {.Pont = 8, .Felkover = true});
}

// BeforePrint of the instruction band reopens the insert query with that row's key, so the
// sub-detail that follows lists its inserts and not those of the row before.
void TRDispoForm::InzertekEpites(TQRBand* sor, TDataSet* d, double w)
{
    // The inserts of each instruction under it.
    sor->BeforePrint = [this, d](TQRBand*, bool&) {
        DiszpoInzert->Close();
        DiszpoInzert->ParamByName(L("kod"))->SetAsInteger(d->FieldByName(L("kod"))->AsInteger());
        DiszpoInzert->Open();
    };
    TQRSubDetail* inz = Report->CreateSubDetail(L("InzertBand"));
    inz->SetDataSet(DiszpoInzert);
    inz->Height = 16;
    TDataSet* di = DiszpoInzert;
    auto m = [di](const char* n) { return [di, n] { return Mezo(di, n); }; };
    QrElemek::Szamitott(inz, m("nev"), QRectF(90, 0, 150, 14), {.Pont = 8});
    QrElemek::Szamitott(inz, m("muveletnev"), QRectF(240, 0, 120, 14), {.Pont = 8});
    QrElemek::Szamitott(inz, m("cikkszam"), QRectF(360, 0, 80, 14), {.Pont = 8});
    QrElemek::Szamitott(inz, m("cikknev"), QRectF(440, 0, 140, 14), {.Pont = 8});
    QrElemek::Szamitott(inz, [di] { return Mezo(di, "suly") + L(" g/pld"); }, QRectF(580, 0, 70, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(
        inz,
        [di] {
            return di->FieldByName(L("fix"))->AsBoolean()
                       ? TervixUtils::EzresTagoltEgesz(di->FieldByName(L("fixmennyiseg"))->AsFloat()) + L(" pld")
                       : L("Teljes mennyiség");
        },
        QRectF(650, 0, 110, 14), {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(inz, m("leiras"), QRectF(764, 0, w - 764, 14), {.Pont = 8});
}

// The total comes in as a finished number and is printed as fixed text, while the active quantity
// is a function, since megkell is still 0 when this band is built. The numbers stand at 330 and
// are 66 wide, under the quantity column of the rows.
void TRDispoForm::OsszesenEpites(TDataSet* fej, double osszes)
{
    auto* osszeg = Report->CreateBand(rbSummary, L("SummaryBand1"));
    osszeg->Height = 50;
    QrElemek::Felirat(osszeg, L("Összesen:"), QRectF(200, 2, 120, 14), {.Felkover = true});
    QrElemek::Felirat(osszeg, FormatFloat(L("# ### ##0"), osszes), QRectF(330, 2, 66, 14), {.Felkover = true})
        ->Alignment = Qt::AlignRight;
    QrElemek::Felirat(osszeg, L("Megrendelt:"), QRectF(200, 18, 120, 14), {});
    QrElemek::Felirat(osszeg, FormatFloat(L("# ### ##0"), fej->IsEmpty() ? 0 : fej->FieldByName(L("pld"))->AsFloat()),
                      QRectF(330, 18, 66, 14), {})
        ->Alignment = Qt::AlignRight;
    QrElemek::Felirat(osszeg, L("Még aktív:"), QRectF(200, 34, 120, 14), {});
    QrElemek::Szamitott(osszeg, [this] { return TervixUtils::EzresTagoltEgesz(megkell); }, QRectF(330, 34, 66, 14),
                        {.Igazitas = Qt::AlignRight});

    auto* lab = Report->CreateBand(rbPageFooter, L("PageFooterBand1"));
    lab->Height = 16;
    // The time is taken once, when the report is built, so a preview left open and all its pages
    // carry the same value.
    QrElemek::Felirat(lab, L("Nyomtatva: ") + FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()), QRectF(0, 0, 260, 14),
                      {.Pont = 7});
}

namespace RDispo {

// The form owns the queries and the report, so it must stay alive until printing ends or the modal
// preview is closed. The inner block destroys it before the last log line, which is therefore
// reached only when the run went through without an exception.
void DiszpoNyomtatas(int Taska, bool Nyomtat)
{
    using TervixNaplo::Naploz;
    Naploz(L("Táska diszpó nyomtatvány előkészítése."));
    {
        TRDispoForm f;
        f.Init(Taska);
        Naploz(L("Táska diszpó nyomtatvány kinyomtatása."));
        if (Nyomtat)
            f.Report->Print();
        else
            kxquickreptools::PreviewReportModal(f.Report);
        Naploz(L("Táska diszpó nyomtatvány felszabadítása."));
    }
    Naploz(L("Táska diszpó nyomtatvány elkészült."));
}

}  // namespace RDispo
