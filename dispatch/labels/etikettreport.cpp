/*
 * Lays out a label as report elements on one detail band and gives each printed copy its own
 * numbers. SetCimkeParameterek reads the page and SorokBetoltese the rows; both must have run
 * before CreateEtikett, which rebuilds the band's elements from them. During printing the report's
 * handlers count Fdb from DB up to Osszes, the barcodes and number cells take their texts from Fdb
 * and Sorszam, and Sorszam moves on by kotegszam after each band. DB, Osszes, Sorszam, kotegszam
 * and the remainder fields must therefore be set before Print. The EtikettReport functions tell
 * which codes are barcodes and prepare their type and data for zint.
 */
#include "dispatch/labels/etikettreport.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"

#include <QFile>

#include <algorithm>
#include <cmath>

#include <zint.h>
#include "platform/core/utf8.h"

namespace {

// Templates measure in millimetres and the elements' bounds are in report pixels; this factor
// joins the two.
constexpr double PxPerMM = QRPixelsPerInch / 25.4;

// The report engine's paper sizes by the names templates store.
struct TPapir {
    const char* Nev;
    TQRPaperSize Meret;
};
// Compared with the stored name character for character, so a changed text here would send
// existing templates back to A4.
constexpr TPapir Papirok[] = {
    {"A3 297 x 420 mm", qrA3},       {"A4 210 x 297 mm", qrA4},         {"A5 148 x 210 mm", qrA5},
    {"A6 105 x 148 mm", qrA6},       {"B5 (JIS) 182 x 257 mm", qrB5},   {"Letter 8 1/2 x 11 in", qrLetter},
    {"Legal 8 1/2 x 14 in", qrLegal}, {"Custom Size", qrCustom},
};

// Int, Float and Bool read a missing column like a null one, as 0 or false, so a dataset may lack
// columns asked for here. Str tests only for the column and leaves a null to AsString.
int Int(TDataSet* d, const QString& f)
{
    TField* x = d->FindField(f);
    return x && !x->IsNull() ? x->AsInteger() : 0;
}
double Float(TDataSet* d, const QString& f)
{
    TField* x = d->FindField(f);
    return x && !x->IsNull() ? x->AsFloat() : 0.0;
}
QString Str(TDataSet* d, const QString& f)
{
    TField* x = d->FindField(f);
    return x ? x->AsString() : QString();
}
bool Bool(TDataSet* d, const QString& f)
{
    TField* x = d->FindField(f);
    return x && !x->IsNull() && x->AsBoolean();
}

// An empty name or a size of 0 keeps the default of TQRFontSpec.
TQRFontSpec Betu(const TFontTipus& f)
{
    TQRFontSpec s;
    if (!f.name.isEmpty())
        s.Family = f.name;
    if (f.size > 0)
        s.PointSize = f.size;
    s.Bold = f.bold;
    s.Italic = f.italic;
    s.Underline = f.underline;
    return s;
}

TFontTipus Font(const QString& Nev, int Meret, const QString& Stilus)
{
    TFontTipus f;
    f.name = Nev;
    f.size = Meret;
    f.SetStyle(Stilus);
    return f;
}

// Cells with these codes show the two header texts in place of a value of their own.
bool Fejlecmezo(int Kod) { return Kod == 0 || Kod == 100; }

}  // namespace

// One character each for bold, italic and underline: "110" is bold italic. Any other length clears
// all three, so "1" is not bold.
void TFontTipus::SetStyle(const QString& Style)
{
    const bool ok = Style.size() == 3;
    bold = ok && Style[0] == QLatin1Char('1');
    italic = ok && Style[1] == QLatin1Char('1');
    underline = ok && Style[2] == QLatin1Char('1');
}

void TEtikettFrame::FillData(TDataSet* Sor)
{
    // Starts from a fresh record, so nothing of an earlier row remains.
    Data = TEtikettFrameRekord();
    Data.magassag = Float(Sor, QStringLiteral("magassag"));
    // Bounds both the index into cellak and the column names read below; a null count gives one
    // cell.
    Data.cellaszam = std::clamp(Int(Sor, QStringLiteral("cellaszam")), 1, 3);
    Data.keret = Bool(Sor, QStringLiteral("keret"));
    for (int n = 1; n <= Data.cellaszam; ++n) {
        TEtikettCella& c = Data.cellak[size_t(n - 1)];
        // Columns count from 1 and the array from 0: cimke2 goes to cellak[1].
        const QString i = QString::number(n);
        c.cimketext = Str(Sor, QStringLiteral("cimke") + i);
        c.adattipus = Int(Sor, QStringLiteral("adattipus") + i);
        c.labelfont = Font(Str(Sor, QStringLiteral("fontname") + i), Int(Sor, QStringLiteral("fontsize") + i),
                           Str(Sor, QStringLiteral("fontstyle") + i));
        c.barcodetype = Int(Sor, QStringLiteral("bctipus") + i);
        c.bcCharwidthMM = Float(Sor, QStringLiteral("bccharwidthmm") + i);
        c.cellaszel = Int(Sor, QStringLiteral("szelperc") + i);
        c.negativ = Bool(Sor, QStringLiteral("etal_negativ") + i);
        // The template row holds no value. It has to be put into the cell between loading and
        // CreateEtikett, which copies it into the elements.
        c.text.clear();
    }
}

TEtikettReportForm::TEtikettReportForm(QObject* AOwner) : QObject(AOwner)
{
    TervixNaplo::Naploz(L("Etikett report ablak létrehozása."));
    setObjectName(QStringLiteral("EtikettReportForm"));
    Report = new TQuickRep(this);
    Report->SetName(QStringLiteral("Report"));
    Report->ReportTitle = L("Címke");
    Band = Report->CreateBand(rbDetail, QStringLiteral("Band"));
    // An in-memory table of field codes and values, which the dialog's PRNCimkek turns into
    // placeholder pairs.
    Cimkeadatok = new TClientDataSet(this);
    Cimkeadatok->setObjectName(QStringLiteral("Cimkeadatok"));
    Cimkeadatok->FieldDefs().Add(QStringLiteral("tipus"), ftInteger);
    Cimkeadatok->FieldDefs().Add(QStringLiteral("ertek"), ftMemo);
    Cimkeadatok->CreateDataSet();

    // Restarts the count for each run, so the same form can print one range after another.
    Report->BeforePrint = [this](TQuickRep*, bool&) { Fdb = DB; };
    // With DB 20 and Osszes 28 this answers yes eight times, with Fdb running from 21 to 28, and
    // then no.
    Report->OnNeedData = [this](QObject*, bool& More) {
        More = Fdb < Osszes;
        if (More)
            ++Fdb;
    };
    // Only after the band, since its cells still read Sorszam while they print.
    Band->AfterPrint = [this](TQRBand*, bool) { Sorszam += kotegszam; };
    // Built anew for each label from the stored "ertek" and not from Text, which already holds the
    // previous label's number, padding and asterisks.
    Band->BeforePrint = [this](TQRBand*, bool&) {
        for (TQRPrintable* p : Band->Controls())
            if (auto* b = qobject_cast<TQRBarcode*>(p))
                b->Text = VonalkodAdat(b->Tag, b->property("tipus").toInt(), b->property("ertek").toString());
    };
    FejlecOpciokOlvasasa();
}

TEtikettReportForm::~TEtikettReportForm()
{
    TervixNaplo::Naploz(L("Etikett report ablak elemek megsemmisítése."));
    FrameList.clear();
    TervixNaplo::Naploz(L("Etikett report ablak elemek megsemmisítve."));
}

void TEtikettReportForm::FejlecOpciokOlvasasa()
{
    TTervixAlapOpcioTabla* o = GlobalOpcioTabla();
    // The prefix gives pallet labels options of their own, such as "raklapcimke.cimkefejlec1".
    const QString e = raklap ? QStringLiteral("raklapcimke.") : QString();
    const auto& ny = TervixCommonTools::Nyomda;
    Fejlec1 = o->ReadText(e + QStringLiteral("cimkefejlec1"), ny.nev);
    // The default joins postcode, town and address; simplified() removes the double blank that an
    // empty part would leave.
    Fejlec2 = o->ReadText(e + QStringLiteral("cimkefejlec2"),
                          QStringList({ny.Irsz, ny.Varos, ny.Cim1}).join(QLatin1Char(' ')).simplified());
    FejlecY = o->ReadFloat(e + QStringLiteral("cimkefejlecM"), 10);
    Fejlec1Font = Font(o->ReadText(e + QStringLiteral("fejlec1fontname"), QStringLiteral("Arial")),
                       o->ReadInt(e + QStringLiteral("fejlec1fontsize"), 10),
                       o->ReadText(e + QStringLiteral("fejlec1fontstyle"), QStringLiteral("100")));
    Fejlec2Font = Font(o->ReadText(e + QStringLiteral("fejlec2fontname"), QStringLiteral("Arial")),
                       o->ReadInt(e + QStringLiteral("fejlec2fontsize"), 8),
                       o->ReadText(e + QStringLiteral("fejlec2fontstyle"), QStringLiteral("000")));
}

void TEtikettReportForm::SetCimkeParameterek(TDataSet* Fej)
{
    TQRPage& p = Report->Page;
    // A4 stands unless the stored name matches one in the table.
    p.PaperSize = qrA4;
    p.Width = 210;
    p.Length = 297;
    const QString nev = Str(Fej, QStringLiteral("papirnev"));
    for (const TPapir& x : Papirok)
        if (nev == QLatin1String(x.Nev)) {
            p.PaperSize = x.Meret;
            break;
        }
    // Only the custom size takes its measures from the template.
    if (p.PaperSize == qrCustom) {
        p.Width = Int(Fej, QStringLiteral("papirx"));
        p.Length = Int(Fej, QStringLiteral("papiry"));
    }
    p.Orientation = Int(Fej, QStringLiteral("orient")) != 0 ? poLandscape : poPortrait;
    p.TopMargin = Int(Fej, QStringLiteral("margofent"));
    p.BottomMargin = Int(Fej, QStringLiteral("margolent"));
    p.LeftMargin = Int(Fej, QStringLiteral("margobal"));
    p.RightMargin = Int(Fej, QStringLiteral("margojobb"));
    p.ColumnSpace = Int(Fej, QStringLiteral("palyaszel"));
    // Null or 0 still means one column.
    p.Columns = std::max(1, Int(Fej, QStringLiteral("palyaszam")));
    Kep = Bool(Fej, QStringLiteral("kep"));
    // 0 without a picture, so CreateEtikett keeps no strip free for it.
    KepX = Kep ? Int(Fej, QStringLiteral("kepx")) : 0;
    cimkefont = Font(Str(Fej, QStringLiteral("fontname")), Int(Fej, QStringLiteral("fontsize")),
                     Str(Fej, QStringLiteral("fontstyle")));
}

void TEtikettReportForm::SorokBetoltese(TDataSet* Sorok)
{
    // The list is replaced, not extended, and the dataset's row order becomes the order down the
    // label.
    FrameList.clear();
    for (Sorok->First(); !Sorok->Eof(); Sorok->Next()) {
        TEtikettFrame f;
        f.FillData(Sorok);
        FrameList.append(f);
    }
}

QString TEtikettReportForm::SorszamSzoveg(qint64 Szam) const
{
    // BCHossz counts the digits without the prefix: prefix "A", length 8 and 2001 give
    // "A00002001". A longer number is not cut. The arg call works on the literal alone, so a
    // percent sign in the prefix does no harm.
    return BCElotag + QStringLiteral("%1").arg(Szam, std::max(0, BCHossz), 10, QLatin1Char('0'));
}

// The text of a number cell at the moment it prints; without SorszamKampok the text laid out by
// CreateEtikett stays. PRNCimkek fills the placeholders of the same codes by the same formulas, so
// a change here belongs there too.
QString TEtikettReportForm::CellaErtek(int Kod, const QString& Text) const
{
    if (!SorszamKampok)
        return Text;
    switch (Kod) {
    case 6: return maradek && maradekdb > 0 ? QString::number(maradekdb) : Text;
    case 7: return SorszamSzoveg(Sorszam);
    case 9: return SorszamSzoveg(Sorszam + kotegszam - 1);
    case 11: return QString::number(Fdb);
    case 13: return QString::number(Fdb) + QLatin1Char('/') + QString::number(OsszesCimke);
    default: break;
    }
    return Text;
}

QString TEtikettReportForm::VonalkodAdat(int Tag, int Tipus, const QString& Text) const
{
    QString adat = Text;
    // The sign of Tag only marks the asterisks, so the code is its absolute value.
    switch (SorszamKampok ? std::abs(Tag) : 0) {
    case 8: adat = SorszamSzoveg(Sorszam); break;
    case 10: adat = SorszamSzoveg(Sorszam + kotegszam - 1); break;
    case 14:
    case 110: adat = QString::number(Fdb); break;
    default: break;
    }
    // Cut first and filled up after, so types 0 and 1 end with exactly 12 and 7 characters:
    // "12345" as type 1 becomes "0012345".
    adat = EtikettReport::SzimbolumAdat(Tipus, adat);
    if (Tipus == 1)
        adat = adat.rightJustified(7, QLatin1Char('0'));
    else if (Tipus == 0)
        adat = adat.rightJustified(12, QLatin1Char('0'));
    // Added last, so that the asterisks are neither cut nor counted: tag -8 with serial text
    // "2001" gives "*2001*".
    if (Tag < 0)
        adat = QLatin1Char('*') + adat + QLatin1Char('*');
    return adat;
}

void TEtikettReportForm::CreateEtikett()
{
    // A list of its own, so deleting the elements cannot disturb the walk over it.
    const QList<TQRPrintable*> regi = Band->Controls();
    qDeleteAll(regi);
    // Read again because raklap may have been set since the constructor ran.
    FejlecOpciokOlvasasa();
    // The picture's strip is taken off the right side, and KepElhelyezes fills it.
    const double szel = Band->Width() - KepX * PxPerMM;
    double y = 0, magassag = 0;
    for (const TEtikettFrame& f : FrameList) {
        const TEtikettFrameRekord& r = f.Data;
        // One header cell is enough to give the whole row the header height.
        bool fejlec = false;
        for (int n = 0; n < r.cellaszam; ++n)
            fejlec = fejlec || Fejlecmezo(r.cellak[size_t(n)].adattipus);
        const double h = (fejlec ? FejlecY : r.magassag) * PxPerMM;
        double x = 0;
        for (int n = 0; n < r.cellaszam; ++n) {
            // A copy, so the changes below do not reach FrameList and the layout can be built
            // again from it.
            TEtikettCella c = r.cellak[size_t(n)];
            c.magassag = h / PxPerMM;
            c.cimkefont = cimkefont;
            c.cellak = r.cellaszam;
            c.cella = n + 1;
            c.keret = r.keret;
            c.barcode = EtikettReport::VonalkodMezo(c.adattipus) || c.adattipus == 128;
            // These two codes fix their barcode type whatever the template says: 128 prints as
            // Code 128 and 133 as a 12-digit EAN.
            if (c.adattipus == 128)
                c.barcodetype = 2;
            else if (c.adattipus == 133)
                c.barcodetype = 0;
            if (Fejlecmezo(c.adattipus)) {
                c.labelfont = Fejlec1Font;
                c.text = Fejlec1;
            }
            // The last cell takes what is left, so rounding leaves no gap at the edge: 500 pixels
            // at 33, 33 and 34 percent give 165, 165 and 170.
            const double w = n == r.cellaszam - 1 ? szel - x : std::round(szel * c.cellaszel / 100.0);
            // Code 18 gets neither frame nor text, but its width still counts, so the next cell
            // keeps its place.
            if (c.adattipus != 18)
                CellaLetrehozas(c, x, y, w, Fejlecmezo(c.adattipus));
            x += w;
        }
        y += h;
        magassag += r.magassag;
    }
    Band->Height = magassag * PxPerMM;
    // Comes after the height is set, because the picture takes its own from the band.
    if (Kep)
        KepElhelyezes();
}

// The frame is added first; then a header or picture cell returns early, and any other cell gets
// its caption and below it a barcode or a text.
void TEtikettReportForm::CellaLetrehozas(const TEtikettCella& Cella, double X, double Y, double Szel, bool Fejlec)
{
    const double h = Cella.magassag * PxPerMM;
    auto* keret = Band->Add<TQRShape>();
    keret->SetBounds(X, Y, Szel, h);
    keret->Enabled = Cella.keret;
    // The first header line takes the upper half of the cell and the second stands at the bottom
    // of the lower half.
    if (Fejlec) {
        auto* f1 = Band->Add<TQRLabel>();
        f1->Font = Betu(Fejlec1Font);
        f1->Alignment = Qt::AlignHCenter;
        f1->SetBounds(X + 1, Y + 1, Szel - 2, h / 2);
        f1->Caption = Fejlec1;
        auto* f2 = Band->Add<TQRLabel>();
        f2->Font = Betu(Fejlec2Font);
        f2->Alignment = Qt::AlignHCenter;
        f2->VerticalAlignment = Qt::AlignBottom;
        f2->SetBounds(X + 1, Y + h / 2, Szel - 2, h / 2 - 1);
        f2->Caption = Fejlec2;
        return;
    }
    // For this code the cell's text is a file path; when the file is missing, the image stays
    // empty.
    if (Cella.adattipus == 123) {
        auto* kep = Band->Add<TQRImage>();
        kep->SetBounds(X + 2, Y + 2, Szel - 4, h - 4);
        if (QFile::exists(Cella.text))
            kep->Picture.load(Cella.text);
        kep->Stretch = kep->Center = kep->KeepAspect = true;
        return;
    }
    // Stays 0 without a caption, which leaves the barcode or value the height of the cell less a
    // small margin.
    double felirat = 0;
    if (!Cella.cimketext.isEmpty()) {
        auto* c = Band->Add<TQRLabel>();
        c->Font = Betu(cimkefont);
        // One line of the font at 96 pixels an inch plus a quarter, but no more than the cell: 12
        // points give 20 pixels.
        c->SetBounds(X + 1, Y + 1, Szel - 2, std::min(h - 2, Betu(cimkefont).PointSize * 96.0 / 72.0 * 1.25));
        c->Caption = Cella.cimketext;
        QrElemek::Illeszkedo(c);
        // Read back after the fitting, so the space below goes by the height the caption really
        // has.
        felirat = c->Height;
    }
    if (Cella.barcode) {
        auto* b = Band->Add<TQRBarcode>();
        // The minus sign tells VonalkodAdat to put asterisks round the data.
        b->Tag = Cella.barcodetype == 3 ? -Cella.adattipus : Cella.adattipus;
        b->Symbology = EtikettReport::Szimbologia(Cella.barcodetype);
        // The type and the raw value are kept for the band's BeforePrint handler, which works out
        // the text for each label.
        b->setProperty("tipus", Cella.barcodetype);
        b->setProperty("ertek", Cella.text);
        // A negative character width is how a template hides the text under the bars.
        b->ShowText = Cella.bcCharwidthMM >= 0;
        const double ah = felirat > 0 ? h - felirat - 2 : h - 1;
        const double aw = Szel - 10;
        // The matrix codes are square and centred. Type 4 stands at the bottom in the space the
        // caption leaves; type 5 uses the whole cell from the top, so a cell of 100 by 60 gives a
        // side of 56, starting 22 pixels in.
        if (Cella.barcodetype == 4 || Cella.barcodetype == 5) {
            const double s = Cella.barcodetype == 5 ? std::min(Szel, h) - 4 : std::min(aw, ah);
            b->SetBounds(X + (Szel - s) / 2, Cella.barcodetype == 5 ? Y + 2 : Y + h - 1 - s, s, s);
        } else {
            b->SetBounds(X + 5, Y + h - 1 - ah, aw, ah);
        }
        b->Text = Cella.text;
        return;
    }
    auto* v = Band->Add<TQRLabel>();
    v->Font = Betu(Cella.labelfont);
    v->Alignment = Qt::AlignHCenter;
    v->VerticalAlignment = Qt::AlignBottom;
    v->WordWrap = true;
    v->AutoStretch = Cella.adattipus == 135;
    // at least as tall as its line (standing up into the cell)
    const double vh = std::max(h - felirat - 2, v->Font.PointSize * 96.0 / 72.0 * 1.25);
    // Placed from the bottom edge, so a value taller than its room grows upwards.
    v->SetBounds(X + 1, Y + h - 1 - vh, Szel - 2, vh);
    v->Caption = Cella.text;
    v->Tag = Cella.adattipus;
    // White letters need their own dark ground, so Transparent is switched off along with the
    // colours.
    if (Cella.negativ) {
        v->Font.Color = Qt::white;
        v->Color = QColor(5, 5, 5);
        v->Transparent = false;
    }
    // Copied for the handler, which runs at print time, when the Cella reference is no longer
    // valid.
    const int kod = Cella.adattipus;
    // These are the codes CellaErtek knows; a new one there needs an entry here, or its cell keeps
    // the laid-out text.
    if (kod == 6 || kod == 7 || kod == 9 || kod == 11 || kod == 13)
        v->OnPrint = [this, kod](TQRPrintable*, QString& Value) { Value = CellaErtek(kod, Value); };
    // a long value prints smaller until its lines fit the cell
    QrElemek::Illeszkedo(v);
}

void TEtikettReportForm::KepElhelyezes()
{
    if (!QFile::exists(KepFajl)) {
        // The rows already stand beside the strip, so it stays blank. With Kep off, a rebuild does
        // not report the file again until SetCimkeParameterek turns it back on.
        Kep = false;
        frmTervixMsgDialog::TervixErrorMessage(KepFajl + L(" nem található!"));
        return;
    }
    auto* kep = Band->Add<TQRImage>();
    const double w = KepX * PxPerMM;
    kep->SetBounds(Band->Width() - w, 0, w - 3, Band->Height);
    kep->Picture.load(KepFajl);
    kep->Stretch = kep->Center = kep->KeepAspect = true;
}

namespace EtikettReport {

bool VonalkodMezo(int Kod)
{
    // Only membership counts, not the order. A code missing here is laid out as text unless
    // CreateEtikett names it.
    static const int kodok[] = {8, 10, 14, 19, 24, 27, 32, 33, 34, 39, 41, 60, 61, 62, 63,
                                110, 128, 133, 136, 137, 138, 142};
    return std::find(std::begin(kodok), std::end(kodok), Kod) != std::end(kodok);
}

// Types 0 and 1 share one symbology, in which zint chooses the EAN form by the number of digits;
// this is why VonalkodAdat keeps exact lengths. Types 2 and 3 and unknown ones become Code 128.
int Szimbologia(int Tipus)
{
    switch (Tipus) {
    case 0:
    case 1: return BARCODE_EANX;
    case 4: return BARCODE_DATAMATRIX;
    case 5: return BARCODE_QRCODE;
    case 6: return BARCODE_UPCA;
    default: break;
    }
    return BARCODE_CODE128;
}

// Cuts but never fills up; VonalkodAdat does that for types 0 and 1. A full 13-digit EAN
// "5991234567890" loses its check digit and becomes "599123456789", and zint works the digit out
// itself.
QString SzimbolumAdat(int Tipus, const QString& Ertek)
{
    switch (Tipus) {
    case 0: return Ertek.left(12);
    case 1: return Ertek.left(7);
    case 6: return Ertek.left(12);
    default: break;
    }
    return Ertek;
}

}  // namespace EtikettReport
