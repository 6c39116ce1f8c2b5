/*
 * Prints sheets of identical stock labels in two sizes. Felepites lays out one report per size at
 * construction and keeps its variable elements in FNagy or FKicsi. A print button calls Kitoltes,
 * which copies the input fields into those elements and sets FSzamlalo, then hands the report to
 * the hook or to the preview. Both reports count down the same FSzamlalo, so Kitoltes has to run
 * before each one is prepared.
 */
#include "finishedgoods/tizvacimke.h"

#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"

#include <memory>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

namespace {

constexpr double Mm = QRPixelsPerInch / 25.4;

}  // namespace

namespace TizvaCimke {

// The stock number is padded to 15 characters so that "PN" starts at a fixed place: "ABC123" and
// "4567" give "ABC123", nine blanks, then "PN4567". A longer number isn't cut and pushes "PN" to
// the right. With an empty stock number the outer trim removes the padding and leaves "PN4567".
QString KeszletKod(const QString& aRaktariSzam, const QString& aTaskaszam)
{
    return (aRaktariSzam.leftJustified(15, QLatin1Char(' ')) + L("PN") + aTaskaszam.trimmed()).trimmed();
}

// Eight digits with leading zeros and three fixed decimals: "500" becomes "00000500,000". Longer
// input isn't cut.
QString MennyisegKod(const QString& aDoboz) { return aDoboz.trimmed().rightJustified(8, QLatin1Char('0')) + L(",000"); }

void TizvaCimkeNyomtatas(const QString& aTaskaszam, const QString& aCim, const QString& aRaktariSzam,
                         const QString& aDoboz)
{
    std::unique_ptr<TTizvaCimkeForm> f(CreateForm<TTizvaCimkeForm>(nullptr));
    f->eTaskaszam->SetText(aTaskaszam);
    f->eCim->SetText(aCim);
    f->eRaktariSzam->SetText(aRaktariSzam);
    f->eDoboz->SetText(aDoboz);
    f->ShowModal();
}

}  // namespace TizvaCimke

TTizvaCimkeForm::TTizvaCimkeForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Report = Felepites(false, FNagy);
    Kiscimke = Felepites(true, FKicsi);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

TTizvaCimkeForm::~TTizvaCimkeForm()
{
    BeforeDestruction();
}

TQuickRep* TTizvaCimkeForm::Felepites(bool aKicsi, TElemek& e)
{
    auto* r = QrElemek::A4Riport(this, aKicsi ? L("Kiscimke") : L("Report"), L("Tizvaplen címke"));
    r->Page.LeftMargin = r->Page.RightMargin = 5;
    r->Page.TopMargin = aKicsi ? 6 : 0;
    r->Page.BottomMargin = 0;
    r->Page.Columns = 2;
    r->Page.ColumnSpace = 3;
    TQRBand* b = r->CreateBand(rbDetail, L("DetailBand1"));
    // The heights fit the label counts in Kitoltes to an A4 page of 297 mm: four rows of 73.6 make
    // 294.4, and six rows of 47.9 plus the 6 mm top margin make 293.4. In width, 210 less the
    // margins and the column gap leaves 98.5 mm per column for a label of 98.4. Changing a size
    // means checking these sums again.
    b->Height = (aKicsi ? 47.9 : 73.6) * Mm;
    const double w = 98.4 * Mm, x = 3 * Mm, bw = w - 6 * Mm;
    double y = 2 * Mm;
    const double p = aKicsi ? 9 : 11;
    e.RaktariSzam = QrElemek::Felirat(b, QString(), QRectF(x, y, bw, (aKicsi ? 6 : 9) * Mm),
                                      {.Pont = aKicsi ? 14.0 : 20.0, .Felkover = true, .Csalad = L("Arial")});
    y += (aKicsi ? 6 : 9) * Mm;
    e.Cim = QrElemek::Felirat(b, QString(), QRectF(x, y, bw, 5 * Mm), {.Pont = p, .Csalad = L("Arial")});
    y += 5.5 * Mm;
    QrElemek::Felirat(b, L("QUANTITY:"), QRectF(x, y, 25 * Mm, 5 * Mm), {.Pont = p, .Csalad = L("Arial")});
    e.Doboz = QrElemek::Felirat(b, QString(), QRectF(x + 25 * Mm, y, 25 * Mm, 5 * Mm),
                                {.Pont = p, .Felkover = true, .Csalad = L("Arial")});
    e.MennyisegKod = b->Add<TQRBarcode>(L("bcMennyiseg"));
    e.MennyisegKod->Symbology = 20;   // Code 128
    e.MennyisegKod->ShowText = false;
    // The small label has the quantity barcode beside the text, the large one has it on a line of
    // its own, so y advances differently in each branch.
    if (aKicsi) {
        e.MennyisegKod->SetBounds(x + 52 * Mm, y - 1 * Mm, 40 * Mm, 10 * Mm);
        y += 10 * Mm;
    } else {
        y += 5.5 * Mm;
        e.MennyisegKod->SetBounds(x, y, 50 * Mm, 12 * Mm);
        y += 13 * Mm;
    }
    QrElemek::Felirat(b, L("LOT NO:"), QRectF(x, y, 25 * Mm, 5 * Mm), {.Pont = p, .Csalad = L("Arial")});
    e.Taskaszam = QrElemek::Felirat(b, QString(), QRectF(x + 25 * Mm, y, 30 * Mm, 5 * Mm),
                                    {.Pont = p, .Felkover = aKicsi, .Csalad = L("Arial")});
    // On the large label the date goes below the stock barcode, which starts 6 mm under this row
    // and is 22 mm high, ending at 28 mm, before the date at 30. On the small label it shares the
    // row with the lot number.
    TQRLabel* datum =
        QrElemek::Felirat(b, QString(), QRectF(aKicsi ? x + 56 * Mm : x, aKicsi ? y : y + 30 * Mm, 36 * Mm, 5 * Mm),
                          {.Pont = p, .Csalad = L("Arial")});
    // Evaluated while printing, so the label carries the day of printing even if the window was
    // opened earlier.
    datum->OnPrint = [](TQRPrintable*, QString& s) { s = L("Date: ") + DateToStr(Date()); };
    y += 6 * Mm;
    for (TQRLabel* l : {e.RaktariSzam, e.Cim, e.Doboz, e.Taskaszam})
        QrElemek::Illeszkedo(l);
    e.KeszletKod = b->Add<TQRBarcode>(L("bcKeszlet"));
    e.KeszletKod->Symbology = 20;   // Code 128
    e.KeszletKod->ShowText = true;
    e.KeszletKod->Alignment = Qt::AlignHCenter;
    e.KeszletKod->SetBounds(x, y, bw, (aKicsi ? 16 : 22) * Mm);
    // Each request uses up one label: starting from 8, eight calls return true and the ninth ends
    // the report. The counter is then 0 and stays there until Kitoltes sets it again.
    r->OnNeedData = [this](QObject*, bool& More) {
        More = FSzamlalo > 0;
        if (More)
            --FSzamlalo;
    };
    return r;
}

void TTizvaCimkeForm::Kitoltes(bool aKicsi)
{
    TElemek& e = aKicsi ? FKicsi : FNagy;
    const QString raktari = eRaktariSzam->Text(), taska = eTaskaszam->Text(), doboz = eDoboz->Text();
    e.RaktariSzam->Caption = raktari;
    e.Cim->Caption = eCim->Text();
    e.Doboz->Caption = doboz;
    e.Taskaszam->Caption = taska;
    // The quantity is bold except when it is exactly 500.
    e.Doboz->Font.Bold = doboz.trimmed() != L("500");
    e.KeszletKod->Text = TizvaCimke::KeszletKod(raktari, taska);
    // Hidden only when both inputs are empty, since KeszletKod would then still return a bare
    // "PN". The quantity barcode is likewise switched off for an empty quantity, which would
    // otherwise encode as zero.
    e.KeszletKod->Enabled = !(raktari.isEmpty() && taska.isEmpty());
    e.MennyisegKod->Text = TizvaCimke::MennyisegKod(doboz);
    e.MennyisegKod->Enabled = !doboz.isEmpty();
    // One full page: two columns of six small labels or of four large ones.
    FSzamlalo = aKicsi ? 12 : 8;
}

void TTizvaCimkeForm::BitBtn1Click()
{
    Kitoltes(false);
    Report->ClearPrepared();
    // An installed hook takes over showing or printing the report; without one the built-in
    // preview opens.
    if (DispatchHooks.RiportMegtekintesVagyNyomtatasProc)
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc(Report);
    else
        Report->PreviewModal();
}

void TTizvaCimkeForm::cxButton1Click()
{
    Kitoltes(true);
    Kiscimke->ClearPrepared();
    if (DispatchHooks.RiportMegtekintesVagyNyomtatasProc)
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc(Kiscimke);
    else
        Kiscimke->PreviewModal();
}

void TTizvaCimkeForm::BitBtn2Click() { SetModalResult(mrCancel); }
