/*
 * Builds a storage-cost report over a caller's data set, prints it to a temporary PDF and can
 * attach that file to a list. The constructor lays out the whole report band by band, and column
 * widths are worked out from the data and captions at that moment, so the data set should be open
 * and filled beforehand. The total is placed from the position the column step returns. Printing
 * runs twice: the first pass gives the page count the footer needs, the second writes the file. An
 * export error is raised, whereas an attachment error is reported and the file kept.
 */
#include "finishedgoods/mrtarolasiktsgreport.h"

#include "base/kxmswintools.h"
#include "communication/attachments/fajlok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

}  // namespace

// The paper size must be set before the print area is measured, since every band is laid out from
// that width. The columns come before the summary, which needs the place of the cost column.
TfrmTarolasiKtsgReport::TfrmTarolasiKtsgReport(TDataSet* aAdatok, QObject* AOwner)
    : QObject(AOwner)
{
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->Page.PaperSize = qrA4;
    Report->SetDataSet(aAdatok);
    Report->ReportTitle = L("Raktári költség részletező");
    const double w = Report->PrintAreaPx().width();

    FejlecEpites(w);
    const auto [osszegX, osszegW] = OszlopokEpites(aAdatok, w);
    OsszegEpites(osszegX, osszegW);
    LablecEpites(w);
}

void TfrmTarolasiKtsgReport::FejlecEpites(double w)
{
    auto* fejlec = Report->CreateBand(rbPageHeader, L("PageHeaderBand1"));
    fejlec->Height = 30;
    QrElemek::Felirat(fejlec, L("Raktári költség részletező"), QRectF(0, 0, w * 0.7, 24),
                      {.Pont = 14, .Felkover = true});
    QrElemek::Felirat(fejlec, L("Számlaszám"), QRectF(w * 0.7, 4, w * 0.3, 16), {})->Enabled = false;
}

// The columns' captions and fields; gives where the total's column stands and its width.
std::pair<double, double> TfrmTarolasiKtsgReport::OszlopokEpites(TDataSet* aAdatok, double w)
{
    struct TOszlop {
        const char* Mezo;
        const char* Cim;
        double Suly;
        bool Jobb;
    };
    // The order here is the printing order from left to right. Suly is a relative share, not a
    // width: the weights add up to 93.4, so the name column with 12 gets about 12.8 percent of the
    // width as long as no column needs its minimum.
    const TOszlop oszlopok[] = {
        {"csomagszam", "Csomagszám", 8, false},          {"csomagpo", "Csomag PO", 7, false},
        {"cikkszam", "Cikkszám", 8, false},              {"cikkszam2", "Cikkszám 2", 7, false},
        {"tarolas_kezdete", "Tárolás kezdete", 7, false}, {"tarolt_napok", "Tárolt napok", 5, true},
        {"cikknev", "Cikk neve", 12, false},             {"komissiok_szama", "Komissiók száma", 6, true},
        {"raktarmozgas_huf", "Raktármozgási díj", 7, true}, {"komissio_huf", "Komissió díj", 6, true},
        {"raktarozasi_dij", "Teljes raktári ktsg.", 7.4, true}, {"napidij_huf", "Napi díj", 5, true},
        {"szallitolevelszama", "Szállítólevél száma", 8, false},
    };
    auto* fejSor = Report->CreateBand(rbColumnHeader, L("ColumnHeaderBand1"));
    fejSor->Height = 26;
    auto* sor = Report->CreateBand(rbDetail, L("DetailBand1"));
    sor->Height = 16;
    // The captions wrap at their blanks only: a column is at least as wide as
    // its caption's longest word; the others share the rest by weight. A gap
    // of 1 mm keeps a right-aligned figure off the next column's value.
    const double koz = MMToQRPixels(1) + 0.5;
    const size_t n = std::size(oszlopok);
    // The caption labels are kept because they are created before their widths are known and
    // placed in the last loop.
    std::vector<TQRLabel*> cimek;
    std::vector<double> legalabb, szel(n, 0);
    // Marks the columns fixed at their minimum width; szabad and szabadSuly then describe what is
    // left for the rest.
    std::vector<bool> kotott(n, false);
    double szabad = w, szabadSuly = 0;
    // A value that does not wrap (a number or code) prints smaller down to
    // 5 pt: its column is at least as wide as the longest one takes at that size.
    std::vector<double> ertekek(n, 0);
    // Without an open data set the value minimums stay 0 and the captions alone decide.
    if (aAdatok && aAdatok->Active()) {
        TQRLabel mero(nullptr);
        mero.Font.PointSize = 5;
        // Walks through all rows, so the cost grows with the data. The item name is left out
        // because it wraps, and a field missing from the data set is skipped.
        for (aAdatok->First(); !aAdatok->Eof(); aAdatok->Next())
            for (size_t i = 0; i < n; ++i)
                if (QLatin1String(oszlopok[i].Mezo) != QLatin1String("cikknev"))
                    if (TField* f = aAdatok->FindField(QString::fromLatin1(oszlopok[i].Mezo)))
                        ertekek[i] = std::max(ertekek[i], mero.AutoSizeWidth(f->DisplayText()) + koz);
        // Leaves the data set on its first row, not on the row where the caller had it.
        aAdatok->First();
    }
    for (size_t i = 0; i < n; ++i) {
        const auto& o = oszlopok[i];
        // The width of 1 is temporary; SetBounds in the last loop gives the real one.
        TQRLabel* l = QrElemek::Felirat(fejSor, L(o.Cim), QRectF(0, 0, 1, 24), {.Pont = 5.5, .Felkover = true});
        l->WordWrap = true;
        double m = 0;
        for (const QString& szo : l->Caption.split(QLatin1Char(' ')))
            m = std::max(m, l->AutoSizeWidth(szo));
        // and wide enough for the caption's lines to fit the band
        TQRLabel mero(nullptr);
        // A separate label does the measuring, starting at the width of the longest word, so the
        // one that will be printed is not changed by it.
        mero.Font = l->Font;
        mero.Caption = l->Caption;
        mero.WordWrap = mero.AutoStretch = true;
        mero.Height = 1;
        mero.Width = m;
        // Widens one pixel at a time until the wrapped caption fits 24 high. The limit w
        // guarantees that the loop ends.
        while (mero.NeededHeight() > 24 && mero.Width < w)
            mero.Width += 1;
        cimek.push_back(l);
        // The 2 added here is taken off again when the caption is placed at sz - 2, so the
        // measured width is what remains. The value widths already contain koz for the same
        // reason.
        legalabb.push_back(std::max({m + 2, mero.Width + 2, ertekek[i]}));
        szabadSuly += o.Suly;
    }
    // Fixes every column whose share would be below its minimum, then tries again, because each
    // fixing changes the shares of the others. With a width of 100, weights 5, 5, 10 and minimums
    // 30, 10, 10, the first would get 25 and is fixed at 30; the others share 70 as 23.3 and 46.7,
    // and the next pass changes nothing. A repeat needs a newly fixed column, so it ends after n +
    // 1 passes at most. Minimums take precedence over w.
    for (bool ujra = true; ujra;) {
        ujra = false;
        for (size_t i = 0; i < n; ++i)
            if (!kotott[i] && szabad * oszlopok[i].Suly / szabadSuly < legalabb[i]) {
                kotott[i] = true;
                szel[i] = legalabb[i];
                szabad -= legalabb[i];
                szabadSuly -= oszlopok[i].Suly;
                ujra = true;
            }
    }
    double x = 0, osszegX = 0, osszegW = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto& o = oszlopok[i];
        // The division is reached only for a column that is not fixed, so its own weight is still
        // in szabadSuly.
        const double sz = kotott[i] ? szel[i] : szabad * o.Suly / szabadSuly;
        cimek[i]->SetBounds(x, 0, sz - 2, 24);
        auto* t = sor->Add<TQRDBText>();
        t->SetDataSet(aAdatok);
        t->DataField = QString::fromLatin1(o.Mezo);
        t->SetBounds(x, 0, sz - koz, 14);
        t->Font.PointSize = 6;
        t->Alignment = o.Jobb ? Qt::AlignRight : Qt::AlignLeft;
        // the name wraps and the row grows; a number or code prints smaller
        if (QLatin1String(o.Mezo) == QLatin1String("cikknev"))
            t->WordWrap = t->AutoStretch = true;
        else
            QrElemek::Illeszkedo(t);
        // Remembers the box of the cost values, so that the total gets the same right edge.
        if (QLatin1String(o.Mezo) == QLatin1String("raktarozasi_dij")) {
            osszegX = x;
            osszegW = sz - koz;
        }
        x += sz;
    }
    return {osszegX, osszegW};
}

void TfrmTarolasiKtsgReport::OsszegEpites(double osszegX, double osszegW)
{
    auto* osszeg = Report->CreateBand(rbSummary, L("SummaryBand1"));
    osszeg->Height = 20;
    QrElemek::Felirat(osszeg, L("Raktári költség összesen:"), QRectF(0, 2, osszegX - 4, 14),
                      {.Pont = 8, .Felkover = true})
        ->Enabled = false;
    auto* ossz = osszeg->Add<TQRExpr>();
    ossz->Expression = L("sum(raktarozasi_dij)");
    // Same left edge and width as the cost field in the rows. The total is larger and bold, so it
    // is fitted to the box like the values above it.
    ossz->SetBounds(osszegX, 2, osszegW, 14);
    ossz->Font.PointSize = 7;
    ossz->Font.Bold = true;
    ossz->Alignment = Qt::AlignRight;
    QrElemek::Illeszkedo(ossz);
}

void TfrmTarolasiKtsgReport::LablecEpites(double w)
{
    auto* lab = Report->CreateBand(rbPageFooter, L("PageFooterBand1"));
    lab->Height = 16;
    // The date is put into the caption while the report is being built, not when a page is
    // printed.
    QrElemek::Felirat(lab, L("Nyomtatva: ") + FormatDateTime(L("yyyy.mm.dd"), Now()), QRectF(0, 0, 200, 14),
                      {.Pont = 7});
    // Left empty here, as the print handler supplies the text for each page.
    auto* oldal = QrElemek::Felirat(lab, QString(), QRectF(w - 160, 0, 160, 14), {.Pont = 7});
    oldal->Alignment = Qt::AlignRight;
    oldal->OnPrint = std::bind_front(&TfrmTarolasiKtsgReport::on_oldal_Print, this);
}

// Replaces the footer text while a page is printed, for example "Oldal: 2 / 5 oldal". During the
// counting pass FOldalak is not yet known; that output is thrown away.
void TfrmTarolasiKtsgReport::on_oldal_Print(TQRPrintable*, QString& v)
{
    v = L("Oldal: ") + Format(L("%d / %d oldal"), {Report->PageNumber(), FOldalak});
}

TfrmTarolasiKtsgReport::~TfrmTarolasiKtsgReport() = default;

void TfrmTarolasiKtsgReport::MakePDFRaktariKtsgOsszesito(TDataSet* aCsatolmanyok, const QString& aTipus, QString& vFajl)
{
    vFajl = kxmswintools::GetRandomTempFileName(L("RaktariKtsg"), L(".pdf"));
    // The page count first, so that every footer can name it.
    Report->Prepare();
    FOldalak = Report->PageCount();
    Report->ClearPrepared();
    // Fails outside the try below, so the error reaches the caller, with vFajl already holding the
    // temporary name.
    if (!Report->ExportToPDF(vFajl))
        throw Exception(L("A PDF nem készült el: ") + vFajl);
    // Without a list the PDF alone is the result.
    if (!aCsatolmanyok)
        return;
    try {
        // The attachments window, not shown, over the caller's list.
        TFajlokForm* ablak = nullptr;
        Fajlok::FajlokFormLetrehozasa(aTipus, 0, QString(), ablak, false, false);
        // Takes over the window at once, so it is freed on every way out, exceptions included.
        std::unique_ptr<TFajlokForm, TFormDeleter> f(ablak);
        f->TempLista = true;
        f->dsFajlok->SetDataSet(aCsatolmanyok);
        f->lcNagymegjegyzes->setVisible(true);
        f->lcKismegjegyzes->setVisible(false);
        f->btnBezaras->setVisible(true);
        f->btnFeltoltes->setVisible(false);
        f->AlsoCsoportAllapot();
        f->lcModositogombok->setEnabled(!aCsatolmanyok->IsEmpty());
        if (f->FajlFeltoltes(vFajl, QString())) {
            // The upload may have stored the file under another name. The temporary file is
            // removed while vFajl still names it, and only then does vFajl move to the stored one.
            if (f->lastUploaded != vFajl) {
                QFile::remove(vFajl);
                vFajl = f->lastUploaded;
            }
            TervixNaplo::NaplozFmt(L("MakePDFRaktariKtsgOsszesito sikeres csatolás: (%s)"), {vFajl});
        }
    } catch (const Exception& E) {
        // The error goes no further: the PDF exists, and the user is told where to find it.
        TervixNaplo::NaplozFmt(L("MakePDFRaktariKtsgOsszesito - Sikertelen csatolás (%s): %s"), {vFajl, E.Message()},
                               true);
        frmTervixMsgDialog::TervixErrorMessage(L("A melléklet csatolása nem sikerült!\rAz elkészült mellékletet az alábbi"
                                                 " helyen találja:\r") +
                                               vFajl);
    }
}

namespace mrTarolasiKtsgReport {

// The wrapper for a single report. The report has both an owner and the unique_ptr; it is
// destroyed on return, and a QObject then detaches itself from its parent, so it is not deleted
// twice. A null data set is logged as 0 rows.
void MakePDFRaktariKtsgOsszesitoDS(TDataSet* aAdatok, TDataSet* aCsatolmanyok, QObject* aOwner, QString& vFajl,
                                   const QString& aTipus)
{
    TervixNaplo::NaplozFmt(L("MakePDFRaktariKtsgOsszesitoDS (%d)"), {aAdatok ? aAdatok->RecordCount() : 0});
    std::unique_ptr<TfrmTarolasiKtsgReport> r(new TfrmTarolasiKtsgReport(aAdatok, aOwner));
    r->MakePDFRaktariKtsgOsszesito(aCsatolmanyok, aTipus, vFajl);
}

}  // namespace mrTarolasiKtsgReport
