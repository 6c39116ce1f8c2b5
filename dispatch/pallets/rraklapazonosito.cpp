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

constexpr double Mm = QRPixelsPerInch / 25.4;

int Par(int aTipus) { return std::clamp(aTipus, 0, 50); }

}  // namespace

namespace RRaklapazonosito {

QString VonalkodSzoveg(const QString& aTaskaszam)
{
    const QString t = aTaskaszam.trimmed();
    QString elo;
    if (t.size() < 6)
        elo = L("1") + QString(std::max<qsizetype>(0, 5 - t.size()), QLatin1Char('0'));
    return L("*") + elo + t + L("*");
}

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
    f->Taska->Close();
}

}  // namespace RRaklapazonosito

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
    b->ForceNewPage = true;
    TDataSet* d = Taska;
    const auto M = [d](const char* n) {
        TField* f = d->FindField(QString::fromLatin1(n));
        return f && !d->IsEmpty() && !f->IsNull() ? f->AsString() : QString();
    };
    const auto Doboz = [&](double X, double Y, double W, double H) {
        auto* k = b->Add<TQRLabel>();
        k->SetBounds(X, Y, W, H);
        k->Frame.SetAll(true);
        k->Frame.Width = 2;
        return k;
    };
    const auto Szoveg = [&](const QString& Felirat, double X, double Y, double W, double H, double Pont,
                            Qt::Alignment Igazitas = Qt::AlignLeft, bool Felkover = true) {
        auto* l = b->Add<TQRLabel>();
        l->Caption = Felirat;
        l->SetBounds(X, Y, W, H);
        l->Font.Family = L("Arial");
        l->Font.PointSize = Pont;
        l->Font.Bold = Felkover;
        l->Alignment = Igazitas;
        return l;
    };
    const auto Mezo = [&](double X, double Y, double W, double H, double Pont, Qt::Alignment Igazitas,
                          std::function<QString()> Ertek) {
        TQRLabel* l = Szoveg(QString(), X, Y, W, H, Pont, Igazitas);
        l->OnPrint = [Ertek](TQRPrintable*, QString& s) { s = Ertek(); };
        return l;
    };
    const double bal = w * 0.55, jobb = w - bal;
    double y = 0;
    Doboz(0, y, bal, 12 * Mm);
    Szoveg(L("Raklapazonosító címke"), 2 * Mm, y + 2 * Mm, bal - 4 * Mm, 9 * Mm, 18);
    Doboz(bal, y, jobb, 12 * Mm);
    Szoveg(L("VOVIVI"), bal, y + 2 * Mm, jobb, 9 * Mm, 18, Qt::AlignHCenter);
    y += 12 * Mm;
    Doboz(0, y, bal, 40 * Mm);
    Szoveg(L("Táskaszám:"), 2 * Mm, y + 1 * Mm, 50 * Mm, 9 * Mm, 18);
    // as tall as its 72-point line
    qrlTaskaszam = Mezo(2 * Mm, y + 9 * Mm, bal - 4 * Mm, 30 * Mm, 72, Qt::AlignHCenter, [M] { return M("taskaszam"); });
    Doboz(bal, y, jobb, 40 * Mm);
    Vonalkod = b->Add<TQRBarcode>(L("bcTaskaszam"));
    Vonalkod->Symbology = 8;   // Code 39
    Vonalkod->ShowText = true;
    Vonalkod->Alignment = Qt::AlignHCenter;
    Vonalkod->SetBounds(bal + 4 * Mm, y + 3 * Mm, jobb - 8 * Mm, 34 * Mm);
    y += 40 * Mm;
    Doboz(0, y, bal, 12 * Mm);
    Szoveg(L("LOT:"), 2 * Mm, y + 2 * Mm, 25 * Mm, 10 * Mm, 24);
    Mezo(30 * Mm, y + 2 * Mm, bal - 32 * Mm, 10 * Mm, 24, Qt::AlignLeft, [M] { return M("rendszam"); });
    Doboz(bal, y, jobb, 12 * Mm);
    Szoveg(L("Form:"), bal + 2 * Mm, y + 2 * Mm, 30 * Mm, 10 * Mm, 24);
    y += 12 * Mm;
    Doboz(bal, y, jobb, 12 * Mm);
    Szoveg(L("Form#:"), bal + 2 * Mm, y + 2 * Mm, 30 * Mm, 9 * Mm, 18);
    Mezo(bal + 34 * Mm, y + 2 * Mm, jobb - 36 * Mm, 9 * Mm, 18, Qt::AlignLeft,
         [this] { return FOldal >= 1 && FOldal <= OldalLista.size() ? OldalLista.at(FOldal - 1) : QString(); });
    Doboz(0, y, bal, 12 * Mm);
    Szoveg(L("Kód:"), 2 * Mm, y + 2 * Mm, 30 * Mm, 9 * Mm, 16);
    Mezo(34 * Mm, y + 2 * Mm, bal - 36 * Mm, 9 * Mm, 16, Qt::AlignLeft, [M] { return M("code"); });
    y += 12 * Mm;
    const struct {
        const char* Felirat;
        const char* Mezo;
    } sorok[] = {{"Család:", "familycode"}, {"Verzió:", "version"}, {"Leírás:", "nyelv"}};
    for (const auto& s : sorok) {
        Doboz(0, y, bal, 10 * Mm);
        Szoveg(L(s.Felirat), 2 * Mm, y + 1 * Mm, 30 * Mm, 8 * Mm, 18);
        const char* m = s.Mezo;
        Mezo(34 * Mm, y + 1 * Mm, bal - 36 * Mm, 8 * Mm, 18, Qt::AlignLeft, [M, m] { return M(m); });
        y += 10 * Mm;
    }
    Doboz(0, y, bal, 14 * Mm);
    Szoveg(L("Formátum:"), 2 * Mm, y + 1 * Mm, 40 * Mm, 8 * Mm, 18);
    Mezo(42 * Mm, y + 2 * Mm, bal - 44 * Mm, 11 * Mm, 24, Qt::AlignHCenter, [d] {
        const auto Sz = [d](const char* n) {
            TField* f = d->FindField(QString::fromLatin1(n));
            return f && !d->IsEmpty() && !f->IsNull() ? f->AsFloat() : 0.0;
        };
        QString s = FloatToStr(Sz("meretx")) + L(" x ") + FloatToStr(Sz("merety"));
        if (Sz("meretz") > 0)
            s += L(" x ") + FloatToStr(Sz("meretz"));
        return s;
    });
    Doboz(0, y + 14 * Mm, bal, 18 * Mm);
    Szoveg(L("Kötészet:"), 2 * Mm, y + 15 * Mm, 40 * Mm, 8 * Mm, 18);
    Mezo(42 * Mm, y + 16 * Mm, bal - 44 * Mm, 15 * Mm, 36, Qt::AlignHCenter, [M] { return M("kottipus"); });
    Doboz(0, y + 32 * Mm, bal, 10 * Mm);
    Szoveg(L("Határidő:"), 2 * Mm, y + 33 * Mm, 40 * Mm, 8 * Mm, 18);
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
        Doboz(bal, yk, jobb, k.H * Mm);
        Szoveg(L(k.Felirat), bal + 2 * Mm, yk + 1 * Mm, jobb - 4 * Mm, (k.Pont >= 18 ? 8 : 7) * Mm, k.Pont, Qt::AlignLeft,
               k.Felkover);
        yk += k.H * Mm;
    }
    b->Height = std::max(y + 42 * Mm, yk);
    Report->OnNeedData = [this](QObject*, bool& More) {
        More = FOldal < formak;
        if (More)
            ++FOldal;
    };
    // a long name or kind prints smaller within its box
    QrElemek::Illeszkedok(Report);
    Report->BeforePrint = [this](TQuickRep*, bool&) {
        FOldal = 0;
        kxquickreptools::FitQRLabelFontSize(qrlTaskaszam, 12, Taska->IsEmpty() ? QString()
                                                                   : Taska->FieldByName(L("taskaszam"))->AsString());
    };
}

TRraklapazonositoForm::~TRraklapazonositoForm() = default;

bool TRraklapazonositoForm::Betoltes(int aSzam)
{
    Taska->Close();
    Taska->ParamByName(L("szam"))->SetAsInteger(aSzam);
    Taska->Open();
    if (Taska->IsEmpty())
        return false;
    formak = 0;
    Oldal.fill({0, 0});
    OldalLista.clear();
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, L("select tagtip.nev as tipusnev, tag.* from tag left join tagtip on tagtip.kod = tag.tipus"
                   " where tag.munka = :munka")));
    t->ParamByName(L("munka"))->SetAsInteger(Taska->FieldByName(L("munkakod"))->AsInteger());
    t->Open();
    const auto Formak = [&] {
        return RRaklapazonosito::FormaSzam(TervixCommonTools::IvSzam(t.get()), t->FieldByName(L("kotiv"))->AsFloat());
    };
    for (t->First(); !t->Eof(); t->Next()) {
        const int f = Formak();
        Oldal[Par(t->FieldByName(L("tipus"))->AsInteger())].first += f;
        formak += f;
    }
    for (t->First(); !t->Eof(); t->Next()) {
        auto& p = Oldal[Par(t->FieldByName(L("tipus"))->AsInteger())];
        for (int i = Formak(); i > 0; --i) {
            ++p.second;
            OldalLista << t->FieldByName(L("tipusnev"))->AsString() + L(" ") + QString::number(p.second) + L("/")
                              + QString::number(p.first);
        }
    }
    Vonalkod->Text = RRaklapazonosito::VonalkodSzoveg(Taska->FieldByName(L("taskaszam"))->AsString()).remove(u'*');
    return true;
}
