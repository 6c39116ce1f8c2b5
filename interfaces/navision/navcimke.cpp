/*
 * Lays out and prints the label of a material package. TfrmRNAV_JobMovement builds the report with
 * fixed captions and empty value labels, and JQHCimkenyomtatas fills those labels before it prints
 * or previews the report. The print target is settled first, from the stored setting or by asking
 * the user; without one nothing is filled in or logged. The symbol, the plain code and the batch
 * label all come from the one package code passed in.
 */
#include "interfaces/navision/navcimke.h"

#include "ui/frmnyomtasicelvalasztasa.h"
#include "ui/frmnyomtatoestalcavalasztas.h"
#include "framework/tervixnaplo.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/utf8.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <memory>

using TervixNaplo::Naploz;

namespace {

// Pixels per millimetre: the layout is written in millimetres and multiplied by this, so 25.4 * Mm
// equals QRPixelsPerInch.
constexpr double Mm = QRPixelsPerInch / 25.4;
constexpr int BarcodeGs1_128 = 16;

// X, Y and W are in millimetres. The height is fixed at 4.6 mm, so rows set closer together than
// that would overlap.
TQRLabel* Felirat(TQRBand* B, const QString& Nev, const QString& Szoveg, double X, double Y, double W,
                  Qt::Alignment Igazitas = Qt::AlignLeft)
{
    TQRLabel* l = QrElemek::Felirat(B, Szoveg, QRectF(X * Mm, Y * Mm, W * Mm, 4.6 * Mm),
                                    {.Pont = 7, .Igazitas = Igazitas, .Csalad = L("Tahoma")}, Nev);
    l->WordWrap = true;
    return l;
}

}  // namespace

TfrmRNAV_JobMovement::TfrmRNAV_JobMovement(QObject* AOwner) : QObject(AOwner)
{
    qrCimke = new TQuickRep(this);
    qrCimke->SetName(QStringLiteral("qrCimke"));
    qrCimke->ReportTitle = L("Anyagfelhasználás címke");
    qrCimke->Page.PaperSize = qrCustom;
    qrCimke->Page.Width = 100;
    qrCimke->Page.Length = 61;
    qrCimke->Page.Orientation = poPortrait;
    // Without margins the band starts at the paper's edge, so the coordinates below count from the
    // label's corner.
    qrCimke->Page.LeftMargin = qrCimke->Page.RightMargin = qrCimke->Page.TopMargin = qrCimke->Page.BottomMargin = 0;
    qrCimke->Page.Columns = 1;
    qrCimke->PrintIfEmpty = true;
    TQRBand* b = qrCimke->CreateBand(rbTitle, QStringLiteral("TitleBand1"));
    // The last row starts at 51.9 mm and is 4.6 mm high, so it ends at 56.5 mm, just inside the
    // band. A further row needs a taller band, within the page's 61 mm.
    b->Height = 56.6 * Mm;
    Vonalkod = b->Add<TQRBarcode>(QStringLiteral("imgVonalkod"));
    Vonalkod->Symbology = BarcodeGs1_128;
    Vonalkod->ShowText = true;
    Vonalkod->Alignment = Qt::AlignHCenter;
    // The right edge is 3.2 + 93.4 = 96.6 mm, the same as that of the value column (39.2 + 57.4)
    // and the unit column (90.0 + 6.6).
    Vonalkod->SetBounds(3.2 * Mm, 3.2 * Mm, 93.4 * Mm, 16.4 * Mm);
    Felirat(b, QStringLiteral("qrl1"), L("Vonalkód"), 3.2, 20.9, 35);
    qlVonalkod = Felirat(b, QStringLiteral("qlVonalkod"), QString(), 39.2, 21.2, 57.4);
    Felirat(b, QStringLiteral("qrl2"), L("Cikkszám"), 3.2, 25.9, 35);
    qlSzam2 = Felirat(b, QStringLiteral("qlSzam2"), QString(), 39.2, 25.9, 57.4);
    Felirat(b, QStringLiteral("qrl3"), L("Adagszám"), 3.2, 31.0, 35);
    qlAdagszam = Felirat(b, QStringLiteral("qlAdagszam"), QString(), 39.2, 31.0, 57.4);
    Felirat(b, QStringLiteral("qrl4"), L("Megnevezés"), 3.2, 36.0, 35);
    qlMegnevezes = Felirat(b, QStringLiteral("qlMegnevezes"), QString(), 39.2, 36.0, 57.4);
    Felirat(b, QStringLiteral("qrl5"), L("Mennyiség"), 3.2, 41.0, 35);
    qlMennyiseg = Felirat(b, QStringLiteral("qlMennyiseg"), QString(), 39.2, 41.0, 49.2, Qt::AlignRight);
    qlMeegyseg = Felirat(b, QStringLiteral("qlMeegyseg"), QString(), 90.0, 41.0, 6.6, Qt::AlignRight);
    Felirat(b, QStringLiteral("qrl6"), L("Másodlagos mértékegység"), 3.2, 46.3, 35);
    qlMasodMennyiseg = Felirat(b, QStringLiteral("qlMasodMennyiseg"), QString(), 39.2, 46.3, 49.2, Qt::AlignRight);
    Felirat(b, QStringLiteral("qrl7"), L("NM"), 90.0, 46.3, 6.6, Qt::AlignRight);
    Felirat(b, QStringLiteral("qrl8"), L("Méret"), 3.2, 51.9, 35);
    qlMeret = Felirat(b, QStringLiteral("qlMeret"), QString(), 39.2, 51.9, 57.4);
}

TfrmRNAV_JobMovement::~TfrmRNAV_JobMovement() = default;

namespace NavCimke {

QString GS1Adat(const QString& Vonalkod) { return QStringLiteral("[91]") + Vonalkod; }

QString Adagszam(const QString& Vonalkod)
{
    // Later semicolons stay in the batch: "P1;A7;B" gives "A7;B". "P1;" gives an empty batch, just
    // as "P1" does.
    const qsizetype i = Vonalkod.indexOf(QLatin1Char(';'));
    return i < 0 ? QString() : Vonalkod.mid(i + 1);
}

bool CimkeNyomtatoBetoltes(TTervixEgyediTalcaInfoRec& Cel)
{
    const QString kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);
    if (frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(kulcs, Cel))
        return true;
    // Reached when no stored target could be loaded. A cancelled choice stores nothing, so the
    // next label asks again.
    if (!frmNyomtatoEsTalcaValasztas::NyomtatoEsTalcaValasztas(Cel.NyomtatoNev, Cel.TalcaKod, Cel.DuplexMod, false))
        return false;
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(kulcs, Cel);
    return true;
}

bool CimkeNyomtatoBeallitas()
{
    const QString kulcs = QString::fromLatin1(NavCimkeNyomtatasiCel);
    TTervixEgyediTalcaInfoRec cel;
    // The result is ignored because the dialog opens either way; a stored target merely fills in
    // its starting values.
    frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(kulcs, cel);
    if (!frmNyomtatoEsTalcaValasztas::NyomtatoEsTalcaValasztas(cel.NyomtatoNev, cel.TalcaKod, cel.DuplexMod, false))
        return false;
    frmNyomtasiCelValasztasa::EgyediTalcaInfoMentes(kulcs, cel);
    return true;
}

bool JQHCimkenyomtatas(const QString& Vonalkod, const QString& Szam2, const QString& Megnevezes,
                       const QString& Mennyiseg, const QString& MasodMennyiseg, const QString& Meegyseg,
                       const QString& Meret, bool Elonezet)
{
    auto f = std::make_unique<TfrmRNAV_JobMovement>();
    TTervixEgyediTalcaInfoRec cel;
    // A preview needs a print target too, so the printer choice can also appear before a preview.
    if (!CimkeNyomtatoBetoltes(cel))
        return false;
    TQRPrinterSettings& p = f->qrCimke->PrinterSettings;
    p.UseCustomBinCode = true;
    p.CustomBinCode = cel.TalcaKod;
    p.CustomBinSource = cel.TalcaNev;
    p.PrinterIndex = kxquickreptools::FindPrinterIndex(cel.NyomtatoNev);
    // Duplex just says whether two-sided printing is on, while ExtendedDuplex carries the mode
    // number itself.
    p.Duplex = cel.DuplexMod > 0;
    p.ExtendedDuplex = cel.DuplexMod;
    const QString adag = Adagszam(Vonalkod);
    Naploz(QStringLiteral("JQHCimkenyomtatas(aVonalkod, aAdagszam, aSzam2, aMegnevezes, aMennyiseg, aMasodMennyiseg, "
                          "aMeegyseg, aMeret): %1, %2, %3, %4, %5, %6, %7, %8")
               .arg(Vonalkod, adag, Szam2, Megnevezes, Mennyiseg, MasodMennyiseg, Meegyseg, Meret));
    Naploz(QStringLiteral("  Cimkenyomtató: %1 (%2)").arg(cel.NyomtatoNev).arg(cel.TalcaKod));
    // The symbol gets the prefixed code and the text line the bare one: "P1;A7" becomes
    // "[91]P1;A7" in the symbol, "P1;A7" in qlVonalkod and "A7" in qlAdagszam.
    f->Vonalkod->Text = GS1Adat(Vonalkod);
    f->qlVonalkod->Caption = Vonalkod;
    f->qlSzam2->Caption = Szam2;
    f->qlAdagszam->Caption = adag;
    f->qlMegnevezes->Caption = Megnevezes;
    f->qlMennyiseg->Caption = Mennyiseg;
    f->qlMeegyseg->Caption = Meegyseg;
    f->qlMasodMennyiseg->Caption = MasodMennyiseg;
    f->qlMeret->Caption = Meret;
    if (Elonezet)
        f->qrCimke->PreviewModal();
    else
        f->qrCimke->Print();
    return true;
}

}  // namespace NavCimke
