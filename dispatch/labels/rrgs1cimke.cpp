/*
 * Builds the GS1 texts of a package label and prints the labels two across an A4 sheet. The text
 * functions turn a package EAN, a job-bag number and serials into an element string, and the
 * readable line and the barcode data come from that string by dropping or swapping its marks. Init
 * lays out a single detail band whose texts and barcodes read the dataset's current row as a label
 * prints, so the dataset has to stay open until the report is done. GS1CimkekNyomtatasa runs the
 * steps in order: form, Init, then preview or print.
 */
#include "dispatch/labels/rrgs1cimke.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"

#include <algorithm>
#include <functional>

namespace RRGS1Cimke {

namespace {

// Empty input fails, so a blank job-bag number gives no batch. Only ASCII 0-9 pass, while
// QChar::isDigit would also take the digits of other scripts.
bool CsakSzamjegy(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace

// Weights 1 and 3 alternate from the left. For "123456789012" the sum is 26 + 3 * 22 = 92, so the
// digit is 8. The outer % 10 turns the 10 of a sum ending in 0 into 0.
int EAN13Ellenorzo(const QString& Elso12)
{
    int osszeg = 0;
    for (int i = 0; i < 12 && i < Elso12.size(); ++i)
        osszeg += (Elso12[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    return (10 - osszeg % 10) % 10;
}

bool EAN13Ervenyes(const QString& Ean)
{
    // The length test comes first because it guards the access to Ean[12], and the digit test
    // keeps letters out of the weighted sum.
    return Ean.size() == 13 && CsakSzamjegy(Ean) && EAN13Ellenorzo(Ean.left(12)) == Ean[12].unicode() - u'0';
}

QString GTIN14(const QString& CsomagEan)
{
    const QString ean = CsomagEan.trimmed();
    return EAN13Ervenyes(ean) ? QLatin1Char('0') + ean : QString();
}

QString Tetel(const QString& Taskaszam)
{
    const QString t = Taskaszam.trimmed();
    // "12345" becomes "0012345"; rightJustified does not cut, so eight digits stay eight.
    return CsakSzamjegy(t) ? t.rightJustified(7, QLatin1Char('0')) : QString();
}

QString GS1Elemek(const QString& Gtin, const QString& Tetel, const QString& Tol, const QString& Ig, int Db)
{
    QString s = QStringLiteral("(01)") + Gtin + QStringLiteral("(10)") + Tetel;
    // The "^" stands before (21), (250) and (30) because the field ahead of it has no fixed
    // length; (01) always has 14 digits and needs none. With serials 1 and 5 the tail is
    // "^(21)1^(250)5".
    if (!Tol.isEmpty() || !Ig.isEmpty())
        s += QStringLiteral("^(21)") + Tol + QStringLiteral("^(250)") + Ig;
    if (Db > 0)
        s += QStringLiteral("^(30)") + QString::number(Db);
    return s;
}

QString GS1Szoveg(const QString& CsomagEan, const QString& Taskaszam, const QString& Tol, int Db, const QString& Ig)
{
    QString s = QStringLiteral("(01)") + GTIN14(CsomagEan) + QStringLiteral("(10)") + Tetel(Taskaszam)
                + QStringLiteral("(21)") + Tol + QStringLiteral("(250)") + Ig;
    if (Db > 0)
        s += QStringLiteral("(30)") + QString::number(Db);
    return s;
}

QString GS1OlvashatoSor(const QString& Elemek)
{
    QString s = Elemek;
    s.remove(QLatin1Char('^'));
    // "(01)0123(10)7" turns into " (01) 0123 (10) 7"; the trim then takes off the leading blank.
    s.replace(QLatin1Char('('), QStringLiteral(" ("));
    s.replace(QLatin1Char(')'), QStringLiteral(") "));
    return s.trimmed();
}

QString GS1VonalkodAdat(const QString& Elemek)
{
    QString s = Elemek;
    s.remove(QLatin1Char('('));
    s.remove(QLatin1Char(')'));
    return s;
}

}  // namespace RRGS1Cimke

// ------------------------------------------------------------------ the layout

namespace {

// Report pixels per millimetre, so the layout below can be written in label millimetres.
constexpr double Mm = QRPixelsPerInch / 25.4;

QString Mezo(TDataSet* d, const char* Nev)
{
    // A column the dataset lacks reads the same as a null one: empty text, which toInt() makes 0.
    TField* f = d->FindField(QString::fromLatin1(Nev));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// The element string of the current row, with its separators.
QString SorElemek(TDataSet* d)
{
    const int hossz = Mezo(d, "sorszamhossz").toInt();
    const QString elotag = Mezo(d, "sorszam_elotag");
    const QString tol = Mezo(d, "sorszamtol"), ig = Mezo(d, "sorszamig");
    const bool sorszam = !tol.isEmpty() || !ig.isEmpty();
    // The serial is read as a number and padded again to sorszamhossz digits: prefix "A", length 4
    // and "7" give "A0007". A negative length counts as 0, which means no padding.
    const auto Szoveg = [&](const QString& n) {
        return elotag + QStringLiteral("%1").arg(n.toInt(), std::max(0, hossz), 10, QLatin1Char('0'));
    };
    // Only a row with egyedi_cimke "B" passes its count; the others pass 0, which leaves (30) out.
    return RRGS1Cimke::GS1Elemek(RRGS1Cimke::GTIN14(Mezo(d, "csomag_ean")), Mezo(d, "taskaszam"),
                                 sorszam ? Szoveg(tol) : QString(), sorszam ? Szoveg(ig) : QString(),
                                 Mezo(d, "egyedi_cimke") == QLatin1String("B") ? Mezo(d, "csomagban_db").toInt() : 0);
}

// zint reads GS1 data with its identifiers in square brackets and puts the
// separators in itself.
QString ZintGS1(const QString& Elemek)
{
    QString s = Elemek;
    s.remove(QLatin1Char('^'));
    s.replace(QLatin1Char('('), QLatin1Char('['));
    s.replace(QLatin1Char(')'), QLatin1Char(']'));
    return s;
}

}  // namespace

TfrmTervixCsomagCimke::TfrmTervixCsomagCimke(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("frmTervixCsomagCimke"));
    Report = new TQuickRep(this);
    Report->ReportTitle = QString::fromUtf8("GS1 Cimkék");
    Report->Page.PaperSize = qrA4;
    // With no margins and no column gap the two columns are 105 mm each, half of the 210 mm sheet.
    Report->Page.LeftMargin = Report->Page.RightMargin = Report->Page.TopMargin = Report->Page.BottomMargin = 0;
    Report->Page.Columns = 2;
    Report->Page.ColumnSpace = 0;
}

TfrmTervixCsomagCimke::~TfrmTervixCsomagCimke() = default;

void TfrmTervixCsomagCimke::Init(TDataSet* Sorok, bool Fejsav)
{
    FSorok = Sorok;
    Report->SetDataSet(Sorok);
    TQRBand* b = Report->CreateBand(rbDetail, QStringLiteral("Cimke"));
    // With the top strip a band is 16.9 + 56.9 = 73.8 mm high, so four rows take 295.2 of the
    // sheet's 297 mm. y0 includes the strip, so the whole content moves down with it.
    const double fej = Fejsav ? 16.9 * Mm : 0;
    b->Height = fej + 56.9 * Mm;
    TDataSet* d = Sorok;
    // Starts from the first row's page number, so that BeforePrint sees no change at the first
    // label and does not ask for a new page there.
    FLap = 0;
    Sorok->First();
    if (!Sorok->Eof())
        FLap = Mezo(Sorok, "lapszam").toInt();
    const double x0 = 3 * Mm, y0 = fej + 2 * Mm;
    auto* ean = b->Add<TQRBarcode>();
    ean->Symbology = 13;   // EAN-13
    ean->Angle = 90;       // bottom to top
    ean->SetBounds(x0, y0, 22 * Mm, 40 * Mm);
    // The stacked symbol: 12 symbol characters a row (6 pairs), stretched
    // into its frame; its readable line under it, as wide.
    auto* fo = b->Add<TQRBarcode>();
    fo->Symbology = 81;    // GS1 DataBar Expanded Stacked
    fo->ShowText = false;
    fo->Columns = 6;
    fo->Stretch = true;
    fo->SetBounds(x0 + 25 * Mm, y0, 74 * Mm, 22 * Mm);
    // The lambdas capture the dataset pointer by value because they run after Init has returned,
    // when its locals are gone.
    QrElemek::Szamitott(b, [d] { return RRGS1Cimke::GS1OlvashatoSor(SorElemek(d)); },
                        QRectF(x0 + 25 * Mm, y0 + 22.3 * Mm, 74 * Mm, 3 * Mm),
                        {.Pont = 6, .Csalad = QStringLiteral("Arial")});
    // Rows as tall as an 8-point line, the 11-point serial line 5 mm.
    double y = y0 + 25.7 * Mm;
    // The calls below advance y inside their arguments, so their order is the order of the printed
    // rows; a row inserted or moved shifts those after it.
    const double x = x0 + 25 * Mm, w = 74 * Mm, h = 3.8 * Mm;
    QrElemek::Szamitott(b, [d] { return Mezo(d, "munkacim"); }, QRectF(x, y, w, h),
                        {.Pont = 8, .Felkover = true, .Csalad = QStringLiteral("Arial")});
    QrElemek::Szamitott(b, [d] { return Mezo(d, "cikkszam"); }, QRectF(x, y += h, w, h),
                        {.Pont = 8, .Csalad = QStringLiteral("Arial")});
    QrElemek::Szamitott(b, [d] { return QStringLiteral("GTIN: ") + RRGS1Cimke::GTIN14(Mezo(d, "csomag_ean")); },
                        QRectF(x, y += h, w, h), {.Pont = 8, .Felkover = true, .Csalad = QStringLiteral("Arial")});
    QrElemek::Szamitott(b, [d] { return Mezo(d, "taskaszam"); }, QRectF(x, y += h, w, h),
                        {.Pont = 8, .Csalad = QStringLiteral("Arial")});
    QrElemek::Szamitott(b, [d] { return QString::fromUtf8("Darabszám: ") + Mezo(d, "csomagban_db"); },
                        QRectF(x, y += h, w, h), {.Pont = 8, .Felkover = true, .Csalad = QStringLiteral("Arial")});
    QrElemek::Szamitott(
        b,
        [d] {
            const QString tol = Mezo(d, "sorszamtol"), ig = Mezo(d, "sorszamig");
            if (tol.isEmpty() && ig.isEmpty())
                return QString();
            const int hossz = Mezo(d, "sorszamhossz").toInt();
            const QString e = Mezo(d, "sorszam_elotag");
            const auto S = [&](const QString& n) {
                return e + QStringLiteral("%1").arg(n.toInt(), std::max(0, hossz), 10, QLatin1Char('0'));
            };
            return QString::fromUtf8("Sorszám: ") + S(tol) + QStringLiteral(" - ") + S(ig);
        },
        QRectF(x, y += h, w, 5 * Mm), {.Pont = 11, .Felkover = true, .Csalad = QStringLiteral("Arial")});
    // Steps 5.5 mm instead of h, as the serial row above is 5 mm tall.
    QrElemek::Szamitott(b, [d] { return QString::fromUtf8("Csomagszám: ") + Mezo(d, "csomagszam"); },
                        QRectF(x, y += 5.5 * Mm, w, h),
                        {.Pont = 8, .Felkover = true, .Csalad = QStringLiteral("Arial")});
    auto* kilenc = b->Add<TQRBarcode>();
    kilenc->Symbology = 31;   // GS1 DataBar Expanded
    kilenc->ShowText = false;
    kilenc->SetBounds(x0, y0 + 42 * Mm, 22 * Mm, 8 * Mm);
    // Runs before a label prints and loads its barcodes from the current row. Page numbers 1, 1, 2
    // start a new page at the third label; a row whose lapszam is 0 or null does not force one.
    b->BeforePrint = [this, b, d, ean, fo, kilenc](TQRBand*, bool&) {
        const int lap = Mezo(d, "lapszam").toInt();
        b->ForceNewPage = lap != 0 && lap != FLap;
        FLap = lap;
        // A short package carries no EAN-13.
        ean->Enabled = Mezo(d, "egyedi_cimke") != QLatin1String("B");
        // Twelve digits are enough, as the EAN-13 symbol adds the check digit itself.
        ean->Text = Mezo(d, "csomag_ean").left(12);
        fo->Text = ZintGS1(SorElemek(d));
        kilenc->Text = QStringLiteral("[91]") + Mezo(d, "csomagszam");
    };
    QrElemek::Szamitott(b, [d] { return QStringLiteral("(91) ") + Mezo(d, "csomagszam"); },
                        QRectF(x0, y0 + 50.5 * Mm, 22 * Mm, 3.5 * Mm), {.Pont = 6, .Csalad = QStringLiteral("Arial")});
    // a long title, article or serial prints smaller within its row
    QrElemek::Illeszkedok(b);
}

namespace RRGS1Cimke {

// The form lives on the stack, which works because PreviewModal returns only when the preview is
// closed. The rows stay the caller's.
void GS1CimkekNyomtatasa(TDataSet* Sorok, bool Fejsav, bool Elonezet)
{
    TfrmTervixCsomagCimke f;
    f.Init(Sorok, Fejsav);
    if (Elonezet)
        f.Report->PreviewModal();
    else
        f.Report->Print();
}

}  // namespace RRGS1Cimke
