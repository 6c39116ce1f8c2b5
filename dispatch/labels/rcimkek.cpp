/*
 * Builds customer box labels, and the weight, bag and bundle labels, as reports whose texts are
 * settled while they are built. A layout function places rows, barcodes and grids through TEpito,
 * which keeps a running Y on a single detail band; Kesz then fits band and page to the content and
 * feeds the report one record per printed page. Types that Valtozat recognises share Altalanos,
 * steered by the flags of TValtozat, and the others have a function of their own. Elrendezes picks
 * between them, and Nyomtatas prepares the finished report and prints it. Nothing may be added to
 * a layout after Kesz, since the sizes are fixed there.
 */
#include "dispatch/labels/rcimkek.h"

#include "dispatch/labels/cimkek.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Report units per millimetre: positions on the band are in these units, while page size and
// margins are given in millimetres.
constexpr double Mm = QRPixelsPerInch / 25.4;
constexpr int Code128 = 20;
constexpr int Code39Teljes = 9;
constexpr int Ean13 = 13;
constexpr int DataMatrix = 71;

// Lays out one label top to bottom on a band of fixed width; the page is
// as long as what it holds.
class TEpito {
public:
    // SzelessegMm is the paper width, Pont the size of rows that name none. With 3 mm margins on
    // both sides the band is 74 mm wide on an 80 mm label and 99 mm on a 105 mm one.
    TEpito(TQuickRep* R, double SzelessegMm, double Pont) : FR(R), FPont(Pont)
    {
        R->Page.PaperSize = qrCustom;
        R->Page.Width = SzelessegMm;
        R->Page.LeftMargin = R->Page.RightMargin = R->Page.TopMargin = R->Page.BottomMargin = 3;
        R->PrintIfEmpty = false;
        FW = (SzelessegMm - 6) * Mm;
        B = R->CreateBand(rbDetail, L("DetailBand1"));
    }
    // Adds one text row at Y and moves Y below it. Pont 0 means the label's base size, and a
    // negative W the rest of the width right of X. The height is already counted in Y when the
    // label is returned.
    TQRLabel* Sor(const QString& Szoveg, double Pont = 0, bool Felkover = false,
                  Qt::Alignment Igazitas = Qt::AlignLeft, double X = 0, double W = -1)
    {
        const double pt = Pont > 0 ? Pont : FPont;
        auto* l = Uj<TQRLabel>();
        l->Caption = Szoveg;
        l->Font.Family = L("Arial");
        l->Font.PointSize = pt;
        l->Font.Bold = Felkover;
        l->Alignment = Igazitas;
        // Points to millimetres (0.3528) with a line spacing of 1.3: a 10 pt row is about 4.6 mm
        // high. The row keeps this height when its font shrinks below.
        const double h = pt * 0.3528 * 1.3 * Mm;
        const double w = W < 0 ? FW - X : W;
        l->SetBounds(X, Y, w, h);
        // A text wider than the label prints smaller, down to two thirds
        // of its size (6 pt at least); what is still wider wraps at that
        // size, the row as tall as its lines.
        const double also = std::max(6.0, std::round(pt * 4 / 3) / 2);
        while (l->Font.PointSize > also && l->AutoSizeWidth(Szoveg) - 1 > w)
            l->Font.PointSize -= 0.5;
        if (l->AutoSizeWidth(Szoveg) - 1 > w) {
            // Stretching is on only while the needed height is measured; afterwards the height
            // stays fixed, because the rows below are placed from it.
            l->WordWrap = l->AutoStretch = true;
            l->Height = std::max(h, l->NeededHeight());
            l->AutoStretch = false;
        }
        Y += l->Height;
        return l;
    }
    // Caption and value on one line.
    void Mezo(const QString& Felirat, const QString& Ertek) { Sor(Felirat + L(" ") + Ertek); }
    // Centres a barcode and moves Y past it and a gap of 1.5 mm; empty data takes no room at all,
    // so callers pass columns without checking them.
    void Kod(const QString& Adat, double MagassagMm = 9, int Jelkeszlet = Code128, bool Szoveggel = false)
    {
        if (Adat.isEmpty())
            return;
        auto* b = Uj<TQRBarcode>();
        b->Symbology = Jelkeszlet;
        b->Text = Adat;
        b->ShowText = Szoveggel;
        b->Alignment = Qt::AlignHCenter;
        // Allows 5 mm a character plus 12, between 30 mm and the band's width: 3 characters get 30
        // mm, 10 get 62, and 18 would need 102 but stop at 99 on the large label.
        const double w = std::min(FW, std::max<double>(30, 5.0 * Adat.size() + 12) * Mm);
        b->SetBounds((FW - w) / 2, Y, w, MagassagMm * Mm);
        Y += (MagassagMm + 1.5) * Mm;
    }
    // A two-dimensional symbol with a few modules of quiet zone around it.
    void Matrix(const QString& Adat, double OldalMm, const QString& Melle = QString())
    {
        Y += 3 * Mm;
        auto* b = Uj<TQRBarcode>();
        b->Symbology = DataMatrix;
        b->Text = Adat;
        b->SetBounds(3 * Mm, Y, OldalMm * Mm, OldalMm * Mm);
        if (!Melle.isEmpty()) {
            // The side text is placed by moving Y a third of the way down the symbol; Y is then
            // put back, so that the symbol alone decides where the next row starts. Beside a 16 mm
            // symbol the text begins 25 mm from the left.
            const double y = Y;
            Y += OldalMm * Mm / 3;
            Sor(Melle, FPont * 0.8, false, Qt::AlignLeft, (OldalMm + 9) * Mm);
            Y = y;
        }
        Y += (OldalMm + 3) * Mm;
    }
    void Ures(double MagassagMm) { Y += MagassagMm * Mm; }
    // The handwriting grid: a header row and Sorok empty rows of the columns.
    void Racs(const QStringList& Fejlec, int Sorok)
    {
        // The columns share the width equally, 33 mm each for three on the large label. Row 0
        // holds the captions, so 5 empty rows make a grid of 6 * 7 = 42 mm.
        const double w = FW / Fejlec.size(), h = 7 * Mm;
        for (int s = 0; s <= Sorok; ++s)
            for (qsizetype c = 0; c < Fejlec.size(); ++c) {
                auto* l = Uj<TQRLabel>();
                l->Caption = s == 0 ? Fejlec.at(c) : QString();
                l->Font.Family = L("Arial");
                l->Font.PointSize = FPont * 0.7;
                l->Alignment = Qt::AlignHCenter;
                l->Frame.SetAll(true);
                l->SetBounds(c * w, Y + s * h, w, h);
                QrElemek::Illeszkedo(l);
            }
        Y += (Sorok + 1) * h + 1.5 * Mm;
    }
    // Frames what has been placed so far, from the top edge to 1 mm below Y, so it has to come
    // after the last row.
    void Keret(double Vastagsag)
    {
        auto* s = Uj<TQRShape>();
        s->PenWidth = Vastagsag;
        s->SetBounds(0, 0, FW, Y + 1 * Mm);
        Y += 1 * Mm;
    }
    // The next label of the same run starts on a page of its own.
    void UjCimke()
    {
        // Y starts again at the top, so the next label's controls lie over the previous ones on
        // the same band; the index noted here lets Kesz show each set on its own page. The tallest
        // label sets the height for all.
        FMagas = std::max(FMagas, Y);
        FReszek << FElemek.size();
        Y = 0;
    }
    // Peldany copies of the labels, each a page.
    void Kesz(int Peldany)
    {
        // No UjCimke follows the last label, so its height is taken in here.
        FMagas = std::max(FMagas, Y);
        B->Height = FMagas + 1;
        // Adds the 3 mm margins above and below and half a millimetre to spare: 50 mm of content
        // gets a 56.5 mm page.
        FR->Page.Length = FMagas / Mm + 6.5;
        const int reszek = int(FReszek.size()) + 1;
        // The handlers hold the page counter between them, because the builder is gone by the time
        // the report prints.
        auto n = std::make_shared<int>(0);
        // Counting restarts with each run, so the same report can be prepared more than once.
        FR->BeforePrint = [n](TQuickRep*, bool&) { *n = 0; };
        // With 2 copies of a two-part label the counter runs from 1 to 4, and the request that
        // makes it 5 ends the report. With 0 copies the first request already ends it.
        FR->OnNeedData = [n, Peldany, reszek](QObject*, bool& More) { More = ++*n <= Peldany * reszek; };
        if (reszek > 1) {
            QList<qsizetype> hatar = FReszek;
            // Closed with 0 and the total, the bounds give part i the controls from hatar[i] up to
            // but not including hatar[i + 1]. Kicsi8 places 13 and then 6 controls, so its bounds
            // are 0, 13 and 19.
            hatar.prepend(0);
            hatar << FElemek.size();
            const QList<TQRPrintable*> elemek = FElemek;
            B->BeforePrint = [n, reszek, hatar, elemek](TQRBand*, bool&) {
                // The counter already includes the record being printed, hence the minus one:
                // records 1 to 4 of a two-part label show parts 0, 1, 0, 1, so each copy is
                // complete before the next begins.
                const int resz = (*n - 1) % reszek;
                for (qsizetype i = 0; i < elemek.size(); ++i)
                    elemek[i]->Enabled = i >= hatar[resz] && i < hatar[resz + 1];
            };
        }
        B->ForceNewPage = true;
    }
    TQRBand* B = nullptr;
    double Y = 0;

private:
    // Controls have to be created here: one added to the band directly would be missing from
    // FElemek and so print on every label of a multi-part run.
    template <class T>
    T* Uj()
    {
        T* c = B->Add<T>();
        FElemek << c;
        return c;
    }
    TQuickRep* FR;
    QList<TQRPrintable*> FElemek;
    QList<qsizetype> FReszek;   // where each further label's controls start
    double FMagas = 0;
    double FPont;
    double FW = 0;
};

// A number column's text (decimal comma, blanks as thousands separators).
double Ertek(const QString& s, bool* Ok = nullptr)
{
    // "1 234,5" is read as 1234.5; an empty text or one that is not a number gives 0 with Ok
    // false.
    QString t = s;
    t.remove(u' ').replace(u',', u'.');
    return t.toDouble(Ok);
}

// Evens out a number's text, so "100,00" prints as 100; what does not parse, an empty value
// included, is printed as it came.
QString Szam(const QString& s)
{
    bool ok = false;
    const double d = Ertek(s, &ok);
    return ok ? FloatToStr(d) : s;
}

// Box 3 of 12 with Tipus X reads "BOX 3/12 (X)", or "3/12 (X)" when Box is false.
QString DobozFelirat(const TVevoiCimkeAdatok& A, bool Box)
{
    return (Box ? L("BOX ") : QString()) + QString::number(A.Taskasorszam) + L("/") + QString::number(A.Dobozok)
           + L(" (") + A.Tipus + L(")");
}

QString Memo(const TVevoiCimkeAdatok& A) { return A.T("partnermemo"); }

// A bold heading, then a row for each line that is not blank; an empty memo leaves the heading
// alone.
void MemoBlokk(TEpito& e, const QString& Felirat, const QString& Szoveg)
{
    e.Sor(Felirat, 0, true);
    for (const QString& s : Szoveg.split(QRegularExpression(L("\r\n|\n|\r"))))
        if (!s.trimmed().isEmpty())
            e.Sor(s);
}

void SorozatKod(TEpito& e, const TVevoiCimkeAdatok& A)
{
    e.Kod(Cimkek::SorszamVonalkod(A.T("sorszamelo"), A.Szam), 9, Code128, true);
}

// The general box label and its variants.
struct TValtozat {
    bool Vevo = false;            // "CUSTOMER:" fixed name
    bool Szallito = false;        // "VENDOR:" fixed number
    bool SzallitoFelirat = false; // "VENDOR:" without number
    bool MemoVevo = false;        // partner memo as customer block
    bool MemoSzallito = false;    // "VENDOR:" partner memo
    bool Cimek = false;           // customer and production addresses
    bool Po = false;              // PO# is CUST_PO
    bool PoPozicio = false;       // PO# and POSITION# from CUST_PO
    bool Formatum = false;
    bool Charge = false;
    bool Revision = false;        // "/REVISION:" revisionvalue
    bool RevKod = false;          // revision barcode
    bool Sorozat = false;         // the serial barcode
    bool Hask = false;            // "Hask JDE:" in place of "KRK JBT:"
    bool Rovid = false;           // short and long part numbers
    bool QtyBundle = false;
    bool ProdSize = false;
    bool Matrix = false;
    // Takes the quantity from Mennyiseg in place of dobozban and adds the reference and the EAN.
    bool Vomba = false;
    // The lot number stays as text, without its barcode.
    bool NincsLotKod = false;
};

// Prints its blocks in a fixed order; the flags switch a block on or change its source, and a
// block that is off takes no space. A new variant therefore needs only a flag here and a case in
// Valtozat.
void Altalanos(TEpito& e, const TVevoiCimkeAdatok& A, const TValtozat& v)
{
    if (v.Vevo)
        e.Mezo(L("CUSTOMER:"), A.Szovegek.value(L("VEVO")));
    if (v.MemoVevo)
        MemoBlokk(e, L("CUSTOMER:"), Memo(A));
    if (v.Cimek) {
        e.Sor(L("CUSTOMER ADDRESS:"), 0, true);
        for (int i = 1; i <= 3; ++i)
            e.Sor(A.Szovegek.value(L("VEVOCIM") + QString::number(i)));
        e.Sor(L("PRODUCTION ADDRESS:"), 0, true);
        for (int i = 1; i <= 3; ++i)
            e.Sor(A.Szovegek.value(L("GYARTASCIM") + QString::number(i)));
    }
    if (v.Szallito)
        e.Mezo(L("VENDOR:"), A.Szovegek.value(L("SZALLITO")));
    if (v.SzallitoFelirat)
        e.Sor(L("VENDOR:"));
    if (v.MemoSzallito)
        MemoBlokk(e, L("VENDOR:"), Memo(A));
    // PoPozicio goes before Po: the order number is split and both halves are barcoded. With
    // neither flag PO# reads n/a.
    if (v.PoPozicio) {
        const auto [po, poz] = Cimkek::RendelesPozicio(A.T("cust_po"));
        e.Mezo(L("PO#:"), po);
        e.Kod(po);
        e.Mezo(L("POSITION#:"), poz);
        e.Kod(poz);
    } else
        e.Mezo(L("PO#:"), v.Po ? A.T("cust_po") : L("n/a"));
    // This is the day of the label's own Ido, whereas Kicsi7, Tipus29 and others print Ma.
    e.Mezo(L("PROD DATE:"), Cimkek::AngolDatum(A.Ido.date()));
    e.Mezo(L("EXP DATE:"), L("n/a"));
    if (v.Rovid) {
        const QString r = Cimkek::RovidCikkszam(A.T("code")), h = Cimkek::HosszuCikkszam(A.T("code"));
        e.Mezo(L("CUST PART:"), r);
        e.Kod(r);
        e.Mezo(L("LS2 CUST PART:"), h);
        e.Kod(h);
    } else {
        e.Mezo(L("CUST PART:"), A.T("code"));
        e.Kod(A.T("code"));
    }
    e.Mezo(L("DESC:"), A.T("nyelv"));
    e.Mezo(L("REV:"), A.T("version"));
    if (v.RevKod)
        e.Kod(A.T("version"));
    if (v.Revision)
        e.Mezo(L("/REVISION:"), A.T("revisionvalue"));
    if (v.Formatum)
        e.Mezo(L("FORMAT:"), Szam(A.T("munka_meretx")) + L("x") + Szam(A.T("munka_merety")));
    if (v.ProdSize)
        e.Mezo(L("PROD SIZE:"), A.T("foldedsize"));
    if (v.Vomba) {
        e.Mezo(L("QTY:"), A.Mennyiseg);
        e.Kod(A.Mennyiseg);
        e.Mezo(L("Reference:"), A.T("vomba_reference"));
        e.Mezo(L("EAN:"), A.T("vomba_ean"));
        const QString ean = A.T("vomba_ean").trimmed();
        // EAN-13 takes digits only, 12 without the check digit or 13 with it; any other text goes
        // out as Code 128, and an empty one gets no barcode.
        static const QRegularExpression szamjegyek(L("^\\d{12,13}$"));
        e.Kod(ean, 12, szamjegyek.match(ean).hasMatch() ? Ean13 : Code128, true);
    } else {
        e.Mezo(L("QTY:"), A.T("dobozban"));
        e.Kod(A.T("dobozban"));
    }
    if (v.QtyBundle)
        e.Mezo(L("QTY/BUNDLE:"), A.T("qtyperbundle"));
    e.Mezo(L("LOT:"), A.T("rendszam"));
    if (!v.NincsLotKod)
        e.Kod(A.T("rendszam"));
    if (v.Charge) {
        e.Mezo(L("CHARGE:"), A.T("charge"));
        e.Kod(A.T("charge"));
    }
    e.Sor(DobozFelirat(A, true), 0, true);
    e.Mezo(v.Hask ? L("Hask JDE:") : L("KRK JBT:"), A.T("krk"));
    e.Mezo(L("JBT:"), A.T("taskaszam"));
    if (v.Matrix)
        e.Matrix(Cimkek::DataMatrixSzoveg(A.T("code"), A.T("charge"), A.T("version"), A.T("dobozban").toInt()), 18);
    if (v.Sorozat)
        SorozatKod(e, A);
}

void Kicsi7(TEpito& e, const TVevoiCimkeAdatok& A)
{
    e.Mezo(L("LOT:"), A.T("rendszam"));
    e.Mezo(L("JBT:"), A.T("krk"));
    e.Mezo(L("EDB:"), A.T("familycode"));
    e.Mezo(L("Description:"), A.T("nyelv"));
    e.Mezo(L("Part number:"), A.T("code"));
    e.Mezo(L("Qty per box:"), A.T("dobozban"));
    e.Mezo(L("Format:"), Szam(A.T("munka_meretx")) + L("x") + Szam(A.T("munka_merety")));
    e.Sor(A.Szovegek.value(L("GYARTASIHELY")));
    e.Mezo(L("Prod. date:"), Cimkek::AngolDatum(A.Ma));
    e.Mezo(L("Box:"), DobozFelirat(A, false));
    e.Kod(A.T("code"), 7);
    e.Kod(A.T("dobozban"), 7);
    e.Kod(A.T("rendszam"), 7);
}

void Kicsi8(TEpito& e, const TVevoiCimkeAdatok& A)
{
    // Prints caption and value, then the coded text between the asterisks that delimit Code 39,
    // then the barcode, whose data is passed without them: P and 4711 give the text *P4711* and
    // the data P4711. The prefix keeps the data from being empty, so the barcode prints even when
    // the value is missing.
    const auto jel = [&](const QString& Felirat, const QString& Azon, const QString& Ertek) {
        e.Mezo(Felirat, Ertek);
        e.Sor(L("*") + Azon + Ertek + L("*"), 0, true);
        e.Kod(Azon + Ertek, 6, Code39Teljes);
    };
    jel(L("(P) CUSTOMER PROD ID"), L("P"), A.T("code"));
    jel(L("(K) PO NUMBER"), L("K"), A.T("cust_po"));
    jel(L("(Z) TRACEABILITY"), L("Z"), A.T("rendszam"));
    jel(L("(Q) Q-ty per box:"), L("Q"), A.T("dobozban"));
    e.Sor(QString::number(A.Szam) + L("  ") + A.T("code") + L("  ") + A.T("version") + L("  ") + A.T("family"));
    e.UjCimke();
    jel(L("ITEM CODE"), L("P"), A.T("code"));
    jel(L("LOT NUMBER"), L("P"), A.T("rendszam"));
}

void Kicsi23(TEpito& e, const TVevoiCimkeAdatok& A)
{
    e.Mezo(L("P.O:"), A.T("cust_po"));
    e.Mezo(L("JBT:"), A.T("taskaszam"));
    e.Mezo(L("Description:"), A.T("nyelv"));
    e.Mezo(L("Part number:"), A.T("code"));
    e.Mezo(L("Qty per box:"), A.T("dobozban"));
    e.Mezo(L("Rev.:"), A.T("version"));
    e.Mezo(L("Prod. date:"), Cimkek::AngolDatum(A.Ma));
    e.Mezo(L("LOT:"), A.T("rendszam"));
    e.Sor(DobozFelirat(A, true), 0, true);
}

void Kicsi28(TEpito& e, const TVevoiCimkeAdatok& A)
{
    const QString datum = A.Ma.toString(L("dd.MM.yy"));
    const QString ref = A.T("taskaszam") + L("-") + A.T("rendszam");
    const QString vendor = A.Szovegek.value(L("SZALLITO"));
    e.Mezo(L("MFG. REF."), ref);
    e.Mezo(L("ITEM CODE:"), A.T("code"));
    e.Mezo(L("VENDOR"), vendor);
    e.Mezo(L("DATE"), datum);
    e.Sor(DobozFelirat(A, false));
    e.Mezo(L("BOXQTY"), A.T("dobozban"));
    QString kod;
    // Each part is a copy because remove changes it in place; without its dots 05.03.24 becomes
    // 050324.
    for (QString s : {A.T("code"), datum, vendor, ref})
        kod += s.remove(u'.');
    // The closing A survives only when the four parts make 33 characters or fewer, since the whole
    // is cut at 34.
    e.Kod((kod + L("A")).left(34), 10, Code128, true);
}

void Tipus20(TEpito& e, const TVevoiCimkeAdatok& A)
{
    for (int i = 1; i <= 3; ++i)
        e.Sor(A.Szovegek.value(L("VEVOCIM") + QString::number(i)));
    e.Mezo(L("Part#:"), A.T("code"));
    e.Sor(L("Production date: ") + A.Ma.toString(L("MM/dd/yyyy")));
    const QString upc = A.T("upcnumber");
    // The quantity fills four places, padded with blanks on the left, so 250 is coded as " 250".
    // Only the first six characters of upcnumber go in here; the next barcode carries it whole.
    e.Kod(L("8") + upc.left(6) + L("00") + L("XXXX") + A.T("dobozban").left(4).rightJustified(4, u' '), 10, Code128,
          true);
    e.Kod(A.Szovegek.value(L("ELOTAG")) + upc, 10, Code128, true);
    e.Mezo(L("Box:"), QString::number(A.Taskasorszam) + L("/") + QString::number(A.Dobozok));
    e.Mezo(L("Batch:"), A.T("rendszam"));
    e.Mezo(L("PO:"), A.T("cust_po"));
    // An empty or unreadable weight counts as 0; "0,5" prints as 500 with two decimals.
    e.Mezo(L("Carton weight:"), FormatFloat(L("0.00"), Ertek(A.T("productweight")) * 1000));
    // Date and time are those of the label's own record, while the production date above is Ma.
    e.Mezo(L("Date:"), A.Ido.date().toString(L("MM/dd/yyyy")));
    e.Mezo(L("Time:"), A.Ido.time().toString(L("HH:mm:ss")));
    e.Mezo(L("SKU:"), A.T("code"));
    e.Mezo(L("Quantity:"), A.T("dobozban"));
}

void Tipus26(TEpito& e, const TVevoiCimkeAdatok& A)
{
    // Leaves room for the top line of the frame, which Keret draws at 0 once the rows are in.
    e.Ures(1);
    // The bars carry identifier and value together; the line under them shows the identifier only
    // where Azonnal is true. Lot 77 reads 1T77, while order 77 reads 77 although its bars hold
    // K77.
    const auto sor = [&](const QString& Felirat, const QString& Azon, const QString& Ertek, bool Azonnal) {
        e.Sor(Felirat, 0, true, Qt::AlignLeft, 2 * Mm);
        e.Kod(Azon + Ertek, 9);
        e.Sor(Azonnal ? Azon + Ertek : Ertek, 0, false, Qt::AlignHCenter);
    };
    sor(L("(K) Purchase Order Number:"), L("K"), A.T("cust_po"), false);
    sor(L("(P) Customer Product ID:"), L("P"), A.T("code"), false);
    sor(L("(1P) Manufacturer Part Number:"), L("1P"), A.T("code"), false);
    sor(L("(Q) Quantity:"), L("Q"), A.T("dobozban"), false);
    sor(L("(9D) Data Code:"), L("9D"), Cimkek::AdatKod(A.Ma).mid(2), false);
    sor(L("(1T) Lot Number:"), L("1T"), A.T("rendszam"), true);
    e.Keret(2);
}

void Tipus29(TEpito& e, const TVevoiCimkeAdatok& A)
{
    e.Mezo(L("PART#:"), A.T("code"));
    e.Mezo(L("JBT#:"), A.T("taskaszam"));
    e.Mezo(L("Rev#:"), A.T("version"));
    e.Mezo(L("Descr:"), A.T("nyelv"));
    e.Mezo(L("LOT#:"), A.T("rendszam"));
    e.Mezo(L("Original qty:"), A.Mennyiseg);
    e.Mezo(L("PROD DATE:"), Cimkek::AngolDatum(A.Ma));
    e.Mezo(L("BOX:"), DobozFelirat(A, false));
    // The barcodes keep the order of this list, and an empty value is passed over without a gap.
    for (const QString& k : {A.T("taskaszam"), A.T("code"), A.T("rendszam"), A.Mennyiseg})
        e.Kod(k, 8);
    e.Racs({L("Dátum\n(date)"), L("Név\n(name)"), L("Maradék menny / (Qty left)")}, 5);
}

void Tipus24(TEpito& e, const TVevoiCimkeAdatok& A)
{
    MemoBlokk(e, L("CUSTOMER:"), Memo(A));
    const auto [po, poz] = Cimkek::RendelesPozicio(A.T("cust_po"));
    e.Mezo(L("PO#:"), po);
    e.Mezo(L("POSITION#:"), poz);
    e.Mezo(L("PART:"), A.T("code"));
    e.Mezo(L("DESC:"), A.T("nyelv"));
    e.Mezo(L("REV:"), A.T("version"));
    e.Mezo(L("QTY:"), A.T("dobozban"));
    e.Mezo(L("LOT:"), A.T("rendszam"));
    e.Mezo(L("CHARGE:"), A.T("charge"));
    e.Mezo(L("KRK JBT:"), A.T("krk"));
    // The same string goes into the symbol and, at 8 pt, beside it, so what is coded can also be
    // read by eye.
    const QString m = Cimkek::DataMatrixSzoveg(A.T("code"), A.T("charge"), A.T("version"), A.T("dobozban").toInt());
    e.Matrix(m, 16, m);
}

// Sets the flags of a type printed by Altalanos and returns true; for other types it returns false
// and leaves v alone. Flags are only switched on, so v has to arrive with its defaults. Types
// sharing a case may differ by a comparison with Tipus: 27 is 5 with the revision barcode added.
bool Valtozat(int Tipus, TValtozat& v)
{
    switch (Tipus) {
    case 1: case 2: case 9: case 12:
        v.Vevo = v.Szallito = true;
        return true;
    case 22:
        v.Vevo = true;
        return true;
    case 3: case 4:
        v.Cimek = v.Po = true;
        return true;
    case 5: case 27:
        v.MemoVevo = v.Po = v.SzallitoFelirat = v.Sorozat = true;
        v.RevKod = Tipus == 27;
        return true;
    case 6:
        v.Vevo = v.Szallito = v.Rovid = true;
        return true;
    case 11:
        v.Formatum = v.Po = v.MemoSzallito = true;
        return true;
    case 13:
        v.Hask = v.MemoVevo = v.SzallitoFelirat = v.Sorozat = true;
        return true;
    case 15: case 16: case 17: case 18:
        v.Hask = v.Vevo = v.Szallito = v.Sorozat = true;
        return true;
    case 14:
        v.MemoSzallito = v.Charge = v.Revision = v.Sorozat = true;
        return true;
    case 19: case 21:
        v.MemoVevo = v.PoPozicio = v.QtyBundle = v.Charge = true;
        v.ProdSize = v.Matrix = Tipus == 21;
        return true;
    case 25:
        v.MemoVevo = v.Vomba = v.Sorozat = v.NincsLotKod = true;
        return true;
    default:
        return false;
    }
}

}  // namespace

// A column the row lacks reads as an empty text, so the layouts need no check: the caption prints
// bare and Kod leaves the barcode out.
QString TVevoiCimkeAdatok::T(const char* Oszlop) const
{
    return Taska.value(QString::fromLatin1(Oszlop));
}

TRCimkekForm::TRCimkekForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("RCimkekForm"));
}

TRCimkekForm::~TRCimkekForm() = default;

bool TRCimkekForm::KisCimke(int Tipus)
{
    return Tipus == 7 || Tipus == 8 || Tipus == 23 || Tipus == 28;
}

// The types outside Valtozat are listed here and again in Elrendezes. One added only here would
// come out as an empty label, one added only there as nullptr. The types from 1 to 29 have a
// layout, except 10.
bool TRCimkekForm::VanElrendezes(int Tipus)
{
    TValtozat v;
    return KisCimke(Tipus) || Valtozat(Tipus, v) || Tipus == 20 || Tipus == 24 || Tipus == 26 || Tipus == 29;
}

std::unique_ptr<TQuickRep> TRCimkekForm::Elrendezes(int Tipus, const TVevoiCimkeAdatok& A)
{
    if (!VanElrendezes(Tipus))
        return nullptr;
    auto r = std::make_unique<TQuickRep>();
    r->SetName(L("qrCimke") + QString::number(Tipus));
    r->ReportTitle = L("Címke");
    const bool kicsi = KisCimke(Tipus);
    // Small types get 80 mm paper at 8 pt, the others 105 mm at 10 pt.
    TEpito e(r.get(), kicsi ? 80 : 105, kicsi ? 8 : 10);
    TValtozat v;
    if (Valtozat(Tipus, v))
        Altalanos(e, A, v);
    else if (Tipus == 7)
        Kicsi7(e, A);
    else if (Tipus == 8)
        Kicsi8(e, A);
    else if (Tipus == 23)
        Kicsi23(e, A);
    else if (Tipus == 28)
        Kicsi28(e, A);
    else if (Tipus == 20)
        Tipus20(e, A);
    else if (Tipus == 24)
        Tipus24(e, A);
    else if (Tipus == 26)
        Tipus26(e, A);
    else if (Tipus == 29)
        Tipus29(e, A);
    e.Kesz(1);
    return r;
}

// Db pages with a single centred row in 20 pt bold; a weight that is not a number prints as it
// came.
std::unique_ptr<TQuickRep> TRCimkekForm::SulyCimke(const TVevoiCimkeAdatok& A, int Db)
{
    auto r = std::make_unique<TQuickRep>();
    r->SetName(L("qrSulyCimke"));
    r->ReportTitle = L("Súly címke");
    TEpito e(r.get(), 80, 20);
    e.Sor(Szam(A.T("dobozsuly")) + L(" kg"), 0, true, Qt::AlignHCenter);
    e.Kesz(Db);
    return r;
}

// The quantity and its barcode come from ZacskoDb, not from the box quantity in the row.
std::unique_ptr<TQuickRep> TRCimkekForm::ZacskoCimke(const TVevoiCimkeAdatok& A, int Db, int ZacskoDb)
{
    auto r = std::make_unique<TQuickRep>();
    r->SetName(L("qrZacskoCimke"));
    r->ReportTitle = L("Zacskó címke");
    TEpito e(r.get(), 105, 10);
    e.Mezo(L("PO#:"), A.T("cust_po"));
    e.Kod(A.T("cust_po"));
    e.Mezo(L("DATE:"), Cimkek::AngolDatum(A.Ma));
    e.Mezo(L("PART:"), A.T("code"));
    e.Kod(A.T("code"));
    e.Mezo(L("QTY:"), QString::number(ZacskoDb));
    e.Kod(QString::number(ZacskoDb));
    e.Mezo(L("LOT:"), A.T("rendszam"));
    e.Kod(A.T("rendszam"));
    e.Kesz(Db);
    return r;
}

std::unique_ptr<TQuickRep> TRCimkekForm::KotegCimke(const QString& Szoveg, int Db)
{
    auto r = std::make_unique<TQuickRep>();
    r->SetName(L("qrKotegCimke"));
    r->ReportTitle = L("Kötegcímke");
    TEpito e(r.get(), 80, 12);
    e.Sor(Szoveg, 0, true, Qt::AlignHCenter);
    e.Kod(Szoveg, 12);
    e.Kesz(Db);
    return r;
}

void TRCimkekForm::Nyomtatas(TQuickRep* R, int Nyomtato)
{
    // Elrendezes gives nullptr for a type without a layout; that ends here silently, as does a
    // report left without pages by 0 copies. Only a refused print raises.
    if (!R)
        return;
    R->PrinterSettings.PrinterIndex = Nyomtato;
    // The pages have to be laid out before they can be counted.
    R->Prepare();
    if (R->Printer()->PageCount() == 0)
        return;
    R->Printer()->Settings = R->PrinterSettings;
    if (!R->Printer()->Print())
        throw Exception(L("A címke nyomtatása nem sikerült!"));
}
