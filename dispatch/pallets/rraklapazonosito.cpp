/*
 * Prints a landscape A4 label sheet for each form of a job, with its number, barcode, product data
 * and boxes to fill in by hand. The constructor draws the layout once on a single detail band, and
 * values are attached as functions that read the open query while a page prints. Betoltes must run
 * before the preview, as it opens that query and builds the list of page texts. In the preview,
 * BeforePrint resets the page counter and NeedData moves it on by one page until the form count is
 * reached. The query has to stay open until the preview returns.
 */
#include "dispatch/pallets/rraklapazonosito.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// Report pixels per millimetre, so the layout can be written in millimetres.
constexpr double Mm = QRPixelsPerInch / 25.4;

// Keeps a type code within the slots 0 to 50 of Oldal. Codes outside the range share the end slot,
// and with it one numbering.
int Par(int aTipus) { return std::clamp(aTipus, 0, 50); }

}  // namespace

namespace RRaklapazonosito {

// Numbers shorter than six characters are filled up to six with a leading 1 and zeros: "1234"
// gives "*101234*", "12345" gives "*112345*". Six or more characters stay as they are, apart from
// trimming.
QString VonalkodSzoveg(const QString& aTaskaszam)
{
    const QString t = aTaskaszam.trimmed();
    QString elo;
    if (t.size() < 6)
        elo = L("1") + QString(std::max<qsizetype>(0, 5 - t.size()), QLatin1Char('0'));
    return L("*") + elo + t + L("*");
}

// Sheets times forms per sheet, rounded up; a factor below 1, such as an empty field read as 0,
// counts as 1. So 5 sheets at 1.5 give 8 forms. The small subtraction absorbs floating-point
// noise: 100 × 1.1 comes out a hair above 110 and would otherwise round up to 111.
int FormaSzam(int aIvSzam, double aKotiv) { return int(std::ceil(aIvSzam * std::max(aKotiv, 1.0) - 1e-9)); }

void RaklapazonositoNyomtatas(int aSzam)
{
    auto f = std::make_unique<TRraklapazonositoForm>();
    if (!f->Betoltes(aSzam)) {
        frmTervixMsgDialog::TervixErrorMessage(L("A táska nem található!"));
        return;
    }
    // No forms, no page.
    if (f->formak > 0)
        kxquickreptools::PreviewReportModal(f->Report);
    // Closed only after the preview, because the value functions read Taska while pages are drawn.
    f->Taska->Close();
}

}  // namespace RRaklapazonosito

namespace {

// A framed box of the sheet.
void Doboz(TQRBand* b, double X, double Y, double W, double H)
{
    // A label without text, used only for its frame; captions and values are separate labels
    // placed over the same area.
    auto* k = b->Add<TQRLabel>();
    k->SetBounds(X, Y, W, H);
    k->Frame.SetAll(true);
    k->Frame.Width = 2;
}

QrElemek::TBetu Arial(double Pont, Qt::Alignment Igazitas = Qt::AlignLeft, bool Felkover = true)
{
    return {.Pont = Pont, .Felkover = Felkover, .Igazitas = Igazitas, .Csalad = QStringLiteral("Arial")};
}

// A fixed text and a value worked out as the sheet prints, in Arial.
TQRLabel* Szoveg(TQRBand* b, const QString& Felirat, double X, double Y, double W, double H, double Pont,
                 Qt::Alignment Igazitas = Qt::AlignLeft, bool Felkover = true)
{
    return QrElemek::Felirat(b, Felirat, QRectF(X, Y, W, H), Arial(Pont, Igazitas, Felkover));
}

TQRLabel* Mezo(TQRBand* b, double X, double Y, double W, double H, double Pont, Qt::Alignment Igazitas,
               std::function<QString()> Ertek)
{
    return QrElemek::Szamitott(b, std::move(Ertek), QRectF(X, Y, W, H), Arial(Pont, Igazitas));
}

}  // namespace

TRraklapazonositoForm::TRraklapazonositoForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("RraklapazonositoForm"));
    // The sizes and the binding are the work's.
    Taska = CreateTervixQuery(this, L("select munka.kod as munkakod, munka.meretx, munka.merety, munka.meretz,"
                                      " munka.kottipus, taska.* from taska join munka on munka.taska = taska.szam"
                                      " where taska.szam = :szam"));
    Report = new TQuickRep(this);
    Report->SetName(L("qrRaklapazonosito"));
    Report->ReportTitle = L("Raklapazonosító címke");
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poLandscape;
    Report->PrintIfEmpty = false;
    Report->Page.LeftMargin = Report->Page.RightMargin = Report->Page.TopMargin = Report->Page.BottomMargin = 8;
    const double w = Report->PrintAreaPx().width();
    TQRBand* b = Report->CreateBand(rbDetail, L("DetailBand1"));
    // Each detail record stands for one form and takes a page of its own.
    b->ForceNewPage = true;
    // The left column takes 55% of the printable width and the right one the rest, so paper and
    // margins must be set before this.
    const double bal = w * 0.55, jobb = w - bal;
    const double y = TermekAdatok(b, FejDobozok(b, bal, jobb), bal);
    const double yk = KeziDobozok(b, bal, jobb);
    // The band reaches down to the longer column. The left one ends at 76 + 3 × 10 + 42 = 148 mm,
    // the right one at 156 mm, so the right one decides.
    b->Height = std::max(y + 42 * Mm, yk);
    Report->OnNeedData = std::bind_front(&TRraklapazonositoForm::on_Report_NeedData, this);
    // a long name or kind prints smaller within its box
    QrElemek::Illeszkedok(Report);
    Report->BeforePrint = std::bind_front(&TRraklapazonositoForm::on_Report_BeforePrint, this);
}

double TRraklapazonositoForm::FejDobozok(TQRBand* b, double bal, double jobb)
{
    double y = 0;
    Doboz(b, 0, y, bal, 12 * Mm);
    Szoveg(b, L("Raklapazonosító címke"), 2 * Mm, y + 2 * Mm, bal - 4 * Mm, 9 * Mm, 18);
    Doboz(b, bal, y, jobb, 12 * Mm);
    Szoveg(b, L("VOVIVI"), bal, y + 2 * Mm, jobb, 9 * Mm, 18, Qt::AlignHCenter);
    y += 12 * Mm;
    Doboz(b, 0, y, bal, 40 * Mm);
    Szoveg(b, L("Táskaszám:"), 2 * Mm, y + 1 * Mm, 50 * Mm, 9 * Mm, 18);
    // as tall as its 72-point line
    qrlTaskaszam = Mezo(b, 2 * Mm, y + 9 * Mm, bal - 4 * Mm, 30 * Mm, 72, Qt::AlignHCenter, MezoErtek("taskaszam"));
    Doboz(b, bal, y, jobb, 40 * Mm);
    Vonalkod = b->Add<TQRBarcode>(L("bcTaskaszam"));
    Vonalkod->Symbology = 8;   // Code 39
    Vonalkod->ShowText = true;
    Vonalkod->Alignment = Qt::AlignHCenter;
    Vonalkod->SetBounds(bal + 4 * Mm, y + 3 * Mm, jobb - 8 * Mm, 34 * Mm);
    y += 40 * Mm;
    Doboz(b, 0, y, bal, 12 * Mm);
    Szoveg(b, L("LOT:"), 2 * Mm, y + 2 * Mm, 25 * Mm, 10 * Mm, 24);
    Mezo(b, 30 * Mm, y + 2 * Mm, bal - 32 * Mm, 10 * Mm, 24, Qt::AlignLeft, MezoErtek("rendszam"));
    Doboz(b, bal, y, jobb, 12 * Mm);
    Szoveg(b, L("Form:"), bal + 2 * Mm, y + 2 * Mm, 30 * Mm, 10 * Mm, 24);
    y += 12 * Mm;
    Doboz(b, bal, y, jobb, 12 * Mm);
    Szoveg(b, L("Form#:"), bal + 2 * Mm, y + 2 * Mm, 30 * Mm, 9 * Mm, 18);
    Mezo(b, bal + 34 * Mm, y + 2 * Mm, jobb - 36 * Mm, 9 * Mm, 18, Qt::AlignLeft, [this] { return on_FormSzam_Print(); });
    Doboz(b, 0, y, bal, 12 * Mm);
    Szoveg(b, L("Kód:"), 2 * Mm, y + 2 * Mm, 30 * Mm, 9 * Mm, 16);
    Mezo(b, 34 * Mm, y + 2 * Mm, bal - 36 * Mm, 9 * Mm, 16, Qt::AlignLeft, MezoErtek("code"));
    // The bottom of the header: 12 + 40 + 12 + 12 = 76 mm. KeziDobozok starts from the same figure
    // as a constant, so a changed box height here must be carried over there.
    return y + 12 * Mm;
}

double TRraklapazonositoForm::TermekAdatok(TQRBand* b, double y, double bal)
{
    const struct {
        const char* Felirat;
        const char* Mezo;
    } sorok[] = {{"Család:", "familycode"}, {"Verzió:", "version"}, {"Leírás:", "nyelv"}};
    for (const auto& s : sorok) {
        Doboz(b, 0, y, bal, 10 * Mm);
        Szoveg(b, L(s.Felirat), 2 * Mm, y + 1 * Mm, 30 * Mm, 8 * Mm, 18);
        Mezo(b, 34 * Mm, y + 1 * Mm, bal - 36 * Mm, 8 * Mm, 18, Qt::AlignLeft, MezoErtek(s.Mezo));
        y += 10 * Mm;
    }
    Doboz(b, 0, y, bal, 14 * Mm);
    Szoveg(b, L("Formátum:"), 2 * Mm, y + 1 * Mm, 40 * Mm, 8 * Mm, 18);
    Mezo(b, 42 * Mm, y + 2 * Mm, bal - 44 * Mm, 11 * Mm, 24, Qt::AlignHCenter, [this] { return on_Formatum_Print(); });
    Doboz(b, 0, y + 14 * Mm, bal, 18 * Mm);
    Szoveg(b, L("Kötészet:"), 2 * Mm, y + 15 * Mm, 40 * Mm, 8 * Mm, 18);
    Mezo(b, 42 * Mm, y + 16 * Mm, bal - 44 * Mm, 15 * Mm, 36, Qt::AlignHCenter, MezoErtek("kottipus"));
    Doboz(b, 0, y + 32 * Mm, bal, 10 * Mm);
    Szoveg(b, L("Határidő:"), 2 * Mm, y + 33 * Mm, 40 * Mm, 8 * Mm, 18);
    // This is the top of the format box, not the bottom of the column. The three boxes from here
    // take 14 + 18 + 10 = 42 mm, which the constructor adds.
    return y;
}

double TRraklapazonositoForm::KeziDobozok(TQRBand* b, double bal, double jobb)
{
    // The boxes written in by hand.
    double yk = 76 * Mm;   // below "Form#:"
    const struct {
        const char* Felirat;
        double Pont;
        bool Felkover;
        double H;
    } kezi[] = {{"Hajtott ívek száma:", 12, true, 14}, {"Ívek száma a palettán:", 12, true, 14},
                {"Formok száma a palettán:", 18, true, 16}, {"Operátor:", 8, false, 9}, {"Dátum/Idő:", 8, false, 9},
                {"Operátor:", 8, false, 9}, {"Dátum/Idő:", 8, false, 9}};
    for (const auto& k : kezi) {
        Doboz(b, bal, yk, jobb, k.H * Mm);
        Szoveg(b, L(k.Felirat), bal + 2 * Mm, yk + 1 * Mm, jobb - 4 * Mm, (k.Pont >= 18 ? 8 : 7) * Mm, k.Pont,
               Qt::AlignLeft, k.Felkover);
        yk += k.H * Mm;
    }
    return yk;
}

// The returned function keeps only the dataset pointer and the name pointer, so the name must
// outlive the report, as the string literals passed here do. A missing field, an empty dataset or
// a null value prints as empty text.
std::function<QString()> TRraklapazonositoForm::MezoErtek(const char* n) const
{
    TDataSet* d = Taska;
    return [d, n] {
        TField* f = d->FindField(QString::fromLatin1(n));
        return f && !d->IsEmpty() && !f->IsNull() ? f->AsString() : QString();
    };
}

QString TRraklapazonositoForm::on_FormSzam_Print() const
{
    // FOldal counts from 1 and the list from 0; before the first page the text is empty.
    return FOldal >= 1 && FOldal <= OldalLista.size() ? OldalLista.at(FOldal - 1) : QString();
}

// Width and height are always written, the third size only when above 0: 210, 297 and 15 give "210
// x 297 x 15", without the last "210 x 297". A null size counts as 0.
QString TRraklapazonositoForm::on_Formatum_Print() const
{
    const auto Sz = [d = Taska](const char* n) {
        TField* f = d->FindField(QString::fromLatin1(n));
        return f && !d->IsEmpty() && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    QString s = FloatToStr(Sz("meretx")) + L(" x ") + FloatToStr(Sz("merety"));
    if (Sz("meretz") > 0)
        s += L(" x ") + FloatToStr(Sz("meretz"));
    return s;
}

void TRraklapazonositoForm::on_Report_NeedData(QObject*, bool& More)
{
    // Compared before stepping, so with 3 forms the calls yield pages 1, 2 and 3 and the fourth
    // ends the report.
    More = FOldal < formak;
    if (More)
        ++FOldal;
}

void TRraklapazonositoForm::on_Report_BeforePrint(TQuickRep*, bool&)
{
    // Every run starts again from the first form; without the reset a second run of the same
    // report would find no pages left.
    FOldal = 0;
    kxquickreptools::FitQRLabelFontSize(qrlTaskaszam, 12, Taska->IsEmpty() ? QString()
                                                               : Taska->FieldByName(L("taskaszam"))->AsString());
}

TRraklapazonositoForm::~TRraklapazonositoForm() = default;

bool TRraklapazonositoForm::Betoltes(int aSzam)
{
    Taska->Close();
    Taska->ParamByName(L("szam"))->SetAsInteger(aSzam);
    Taska->Open();
    // The query joins munka, so a job without a munka row also counts as not found.
    if (Taska->IsEmpty())
        return false;
    formak = 0;
    Oldal.fill({0, 0});
    OldalLista.clear();
    // The left join keeps tag rows whose type has no tagtip row; their name prints empty.
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, L("select tagtip.nev as tipusnev, tag.* from tag left join tagtip on tagtip.kod = tag.tipus"
                   " where tag.munka = :munka")));
    t->ParamByName(L("munka"))->SetAsInteger(Taska->FieldByName(L("munkakod"))->AsInteger());
    t->Open();
    // Works on the current row of t. Both passes below use it, so the totals and the listed pages
    // come from the same count.
    const auto Formak = [&] {
        return RRaklapazonosito::FormaSzam(TervixCommonTools::IvSzam(t.get()), t->FieldByName(L("kotiv"))->AsFloat());
    };
    for (t->First(); !t->Eof(); t->Next()) {
        const int f = Formak();
        // The first member collects the total of the type, the second is the running number used
        // in the next pass.
        Oldal[Par(t->FieldByName(L("tipus"))->AsInteger())].first += f;
        formak += f;
    }
    // A second pass is needed because each text carries the type's total. Two rows of one type
    // with 2 and 3 forms give 1/5 and 2/5, then 3/5 to 5/5, as the numbering continues across
    // rows.
    for (t->First(); !t->Eof(); t->Next()) {
        auto& p = Oldal[Par(t->FieldByName(L("tipus"))->AsInteger())];
        for (int i = Formak(); i > 0; --i) {
            ++p.second;
            OldalLista << t->FieldByName(L("tipusnev"))->AsString() + L(" ") + QString::number(p.second) + L("/")
                              + QString::number(p.first);
        }
    }
    // The asterisks are Code 39's start and stop marks, not data, so they are taken off before the
    // text goes to the barcode.
    Vonalkod->Text = RRaklapazonosito::VonalkodSzoveg(Taska->FieldByName(L("taskaszam"))->AsString()).remove(u'*');
    return true;
}
