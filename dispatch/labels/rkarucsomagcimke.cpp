/*
 * Shows the A4 identification sheet of one finished-goods package in a modal preview. The
 * constructor sets up the query and the layout once; Betoltes then opens the query for a package,
 * so it has to run before the preview. The text rows hold functions and read the query's current
 * row as they print, whereas the barcode's text is copied in by Betoltes.
 */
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
#include <optional>
#include "platform/core/utf8.h"

namespace {

constexpr double Mm = QRPixelsPerInch / 25.4;

// NULL gives an empty text, not 0.
QString Szam(TField* f) { return f->IsNull() ? QString() : FloatToStr(f->AsFloat()); }

}  // namespace

namespace RKaruCsomagCimke {

// Thousands are separated and up to four decimals shown, without trailing zeros: 2 and "kg" give
// "2 kg".
QString MennyisegSzoveg(double aMennyiseg, const QString& aMe) { return FormatFloat(L(",0.####"), aMennyiseg) + L(" ") + aMe; }

void KeszaruCsomagCimkeNyomtatas(int aCsomagKod, QWidget* aOwner)
{
    Q_UNUSED(aOwner);
    // The form has to outlive the preview, because the rows read its query while they print.
    auto f = std::make_unique<TfrmKeszaruCsomagCimke>();
    f->Betoltes(aCsomagKod);
    kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace RKaruCsomagCimke

namespace {

// The barcode column takes 40 mm and a gap 4, so captions start at 44 mm and values at 44 + 42 =
// 86 mm.
const double KodW = 40 * Mm, X0 = KodW + 4 * Mm, CimW = 42 * Mm;

QrElemek::TBetu Arial(double Pont, std::optional<bool> Felkover = {})
{
    return {.Pont = Pont, .Felkover = Felkover, .Csalad = QStringLiteral("Arial")};
}

// A row of the sheet: its caption, its value worked out as it prints and the
// rule under both; y moves below it.
void Sor(TQRBand* b, double w, double& y, const QString& Felirat, double Pont, bool Felkover,
         std::function<QString()> Ertek)
{
    // The row grows with the value's size: 36 pt gives 22 mm, 20 pt 14 mm and 16 pt 12 mm, each
    // followed by a 2 mm gap.
    const double h = (Pont * 0.5 + 4) * Mm;
    TQRLabel* l = QrElemek::Felirat(b, Felirat, QRectF(X0, y, CimW, h), Arial(12));
    l->VerticalAlignment = Qt::AlignVCenter;
    TQRLabel* v = QrElemek::Szamitott(b, std::move(Ertek), QRectF(X0 + CimW, y, w - X0 - CimW, h), Arial(Pont, Felkover));
    v->VerticalAlignment = Qt::AlignVCenter;
    v->Frame.DrawBottom = l->Frame.DrawBottom = true;
    y += h + 2 * Mm;
}

}  // namespace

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
    Report = QrElemek::A4Riport(this, L("qrKeszaruCsomagCimke"), L("KÉSZÁRU CSOMAG AZONOSÍTÓ LAP"));
    Report->SetDataSet(Query);
    TQRBand* b = Report->CreateBand(rbDetail, L("DetailBand1"));
    // The rows come first because their end sets the height of band and barcode: they reach 140
    // mm, so the barcode, starting at 16 mm, is 124 mm long.
    const double y = Sorok(b);
    Vonalkod = b->Add<TQRBarcode>(L("bcCsomagszam"));
    Vonalkod->Symbology = 20;   // Code 128
    Vonalkod->Angle = 90;       // bottom to top
    Vonalkod->ShowText = true;
    Vonalkod->Alignment = Qt::AlignHCenter;
    Vonalkod->SetBounds(0, 16 * Mm, KodW, y - 16 * Mm);
    b->Height = y;
    // a long name or number prints smaller within its row
    QrElemek::Illeszkedok(b);
}

double TfrmKeszaruCsomagCimke::Sorok(TQRBand* b)
{
    const double w = Report->PrintAreaPx().width();
    double y = 0;
    QrElemek::Felirat(b, L("KÉSZÁRU CSOMAG AZONOSÍTÓ LAP"), QRectF(X0, y, w - X0, 12 * Mm),
                      {.Pont = 20, .Felkover = true, .Igazitas = Qt::AlignHCenter, .Csalad = QStringLiteral("Arial")},
                      L("qrlCim"));
    y += 16 * Mm;
    TDataSet* d = Query;
    // Gives a function that reads the field at print time. It keeps the bare pointer to the name,
    // so pass string literals only.
    const auto M = [d](const char* n) { return [d, n] { return d->FieldByName(QString::fromLatin1(n))->AsString(); }; };
    Sor(b, w, y, L("Csomagszám:"), 36, true, M("csomagszam"));
    Sor(b, w, y, L("Cikkszám:"), 20, true, M("cikkszam"));
    Sor(b, w, y, L("Cikkszám 2:"), 16, true, M("cikkszam2"));
    Sor(b, w, y, L("Rakhely:"), 16, true, M("rakhelynev"));
    Sor(b, w, y, L("Méret:"), 16, false, [this] { return on_Meret_Print(); });
    Sor(b, w, y, L("Mennyiség:"), 16, false, [d] {
        return RKaruCsomagCimke::MennyisegSzoveg(d->FieldByName(L("mennyiseg"))->AsFloat(),
                                                 d->FieldByName(L("meegyseg"))->AsString());
    });
    Sor(b, w, y, L("PO:"), 16, false, M("csomagpo"));
    Sor(b, w, y, L("Cikk:"), 16, true, M("cikknev"));
    return y;
}

QString TfrmKeszaruCsomagCimke::on_Meret_Print() const
{
    const auto M = [d = Query](const char* n) { return d->FieldByName(QString::fromLatin1(n)); };
    // Sizes 120, 80 and 40 read "120 x 80 x 40", and "120 x 80" when meret_z is NULL; a NULL among
    // the first two leaves its place blank.
    QString s = Szam(M("meret_x")) + L(" x ") + Szam(M("meret_y"));
    if (!M("meret_z")->IsNull())
        s += L(" x ") + Szam(M("meret_z"));
    return s;
}

TfrmKeszaruCsomagCimke::~TfrmKeszaruCsomagCimke() = default;

void TfrmKeszaruCsomagCimke::Betoltes(int aCsomagKod)
{
    Query->Close();
    Query->ParamByName(L("csomagkod"))->SetAsInteger(aCsomagKod);
    Query->Open();
    // When no such package exists the barcode is emptied, so that the one loaded before does not
    // stay on the sheet.
    Vonalkod->Text = Query->IsEmpty() ? QString() : Query->FieldByName(L("csomagszam"))->AsString();
}
