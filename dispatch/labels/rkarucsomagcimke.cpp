#include "dispatch/labels/rkarucsomagcimke.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include <memory>
#include "platform/core/utf8.h"

namespace {

constexpr double Mm = QRPixelsPerInch / 25.4;

QString Szam(TField* f) { return f->IsNull() ? QString() : FloatToStr(f->AsFloat()); }

}  // namespace

namespace RKaruCsomagCimke {

QString MennyisegSzoveg(double aMennyiseg, const QString& aMe) { return FormatFloat(L(",0.####"), aMennyiseg) + L(" ") + aMe; }

void KeszaruCsomagCimkeNyomtatas(int aCsomagKod, QWidget* aOwner)
{
    Q_UNUSED(aOwner);
    auto f = std::make_unique<TfrmKeszaruCsomagCimke>();
    f->Betoltes(aCsomagKod);
    kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace RKaruCsomagCimke

TfrmKeszaruCsomagCimke::TfrmKeszaruCsomagCimke(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("frmKeszaruCsomagCimke"));
    // A package without a number of its own shows its key as 8 digits.
    Query = CreateTervixQuery(
        this, L("select cs.kod, coalesce(nullif(cs.csomagszam, ''),"
                " right('0000000' || cast(cs.kod as varchar), greatest(8, length(cast(cs.kod as varchar)))))"
                " as csomagszam, cs.kulsomegrszam as csomagpo, c.cikkszam, c.cikkszam2, c.nev as cikknev,"
                " c.meegyseg, c.meret_x, c.meret_y, c.meret_z, c.tomeg as cikktomeg, cs.mennyiseg,"
                " coalesce(r.nev, '') as rakhelynev from karucsomag cs join karucikk c on c.kod = cs.cikk"
                " left join karurakhely r on r.kod = cs.rakhely where cs.kod = :csomagkod"));
    Query->SetReadOnly(true);
    Report = new TQuickRep(this);
    Report->SetName(L("qrKeszaruCsomagCimke"));
    Report->ReportTitle = L("KÉSZÁRU CSOMAG AZONOSÍTÓ LAP");
    Report->Page.PaperSize = qrA4;
    Report->Page.Orientation = poPortrait;
    Report->Page.LeftMargin = Report->Page.RightMargin = Report->Page.TopMargin = Report->Page.BottomMargin = 10;
    Report->SetDataSet(Query);
    const double w = Report->PrintAreaPx().width();
    TQRBand* b = Report->CreateBand(rbDetail, L("DetailBand1"));
    const double kodW = 40 * Mm, x0 = kodW + 4 * Mm, cimW = 42 * Mm;
    double y = 0;
    auto* cim = b->Add<TQRLabel>(L("qrlCim"));
    cim->Caption = L("KÉSZÁRU CSOMAG AZONOSÍTÓ LAP");
    cim->SetBounds(x0, y, w - x0, 12 * Mm);
    cim->Font.Family = L("Arial");
    cim->Font.PointSize = 20;
    cim->Font.Bold = true;
    cim->Alignment = Qt::AlignHCenter;
    y += 16 * Mm;
    TDataSet* d = Query;
    const auto Sor = [&](const QString& Felirat, double Pont, bool Felkover, std::function<QString()> Ertek) {
        const double h = (Pont * 0.5 + 4) * Mm;
        auto* l = b->Add<TQRLabel>();
        l->Caption = Felirat;
        l->SetBounds(x0, y, cimW, h);
        l->Font.Family = L("Arial");
        l->Font.PointSize = 12;
        l->VerticalAlignment = Qt::AlignVCenter;
        auto* v = b->Add<TQRLabel>();
        v->SetBounds(x0 + cimW, y, w - x0 - cimW, h);
        v->Font.Family = L("Arial");
        v->Font.PointSize = Pont;
        v->Font.Bold = Felkover;
        v->VerticalAlignment = Qt::AlignVCenter;
        v->OnPrint = [Ertek](TQRPrintable*, QString& s) { s = Ertek(); };
        // The rule under the row.
        v->Frame.DrawBottom = l->Frame.DrawBottom = true;
        y += h + 2 * Mm;
    };
    const auto M = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n)); };
    Sor(L("Csomagszám:"), 36, true, [M] { return M("csomagszam")->AsString(); });
    Sor(L("Cikkszám:"), 20, true, [M] { return M("cikkszam")->AsString(); });
    Sor(L("Cikkszám 2:"), 16, true, [M] { return M("cikkszam2")->AsString(); });
    Sor(L("Rakhely:"), 16, true, [M] { return M("rakhelynev")->AsString(); });
    Sor(L("Méret:"), 16, false, [M] {
        QString s = Szam(M("meret_x")) + L(" x ") + Szam(M("meret_y"));
        if (!M("meret_z")->IsNull())
            s += L(" x ") + Szam(M("meret_z"));
        return s;
    });
    Sor(L("Mennyiség:"), 16, false, [M] {
        return RKaruCsomagCimke::MennyisegSzoveg(M("mennyiseg")->AsFloat(), M("meegyseg")->AsString());
    });
    Sor(L("PO:"), 16, false, [M] { return M("csomagpo")->AsString(); });
    Sor(L("Cikk:"), 16, true, [M] { return M("cikknev")->AsString(); });
    Vonalkod = b->Add<TQRBarcode>(L("bcCsomagszam"));
    Vonalkod->Symbology = 20;   // Code 128
    Vonalkod->Angle = 90;       // bottom to top
    Vonalkod->ShowText = true;
    Vonalkod->Alignment = Qt::AlignHCenter;
    Vonalkod->SetBounds(0, 16 * Mm, kodW, y - 16 * Mm);
    b->Height = y;
    // a long name or number prints smaller within its row
    QrElemek::Illeszkedok(b);
}

TfrmKeszaruCsomagCimke::~TfrmKeszaruCsomagCimke() = default;

void TfrmKeszaruCsomagCimke::Betoltes(int aCsomagKod)
{
    Query->Close();
    Query->ParamByName(L("csomagkod"))->SetAsInteger(aCsomagKod);
    Query->Open();
    Vonalkod->Text = Query->IsEmpty() ? QString() : Query->FieldByName(L("csomagszam"))->AsString();
}
