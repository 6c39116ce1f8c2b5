/*
 * Builds a printed A4 list of one job bag's material charges from two queries: one supplies the
 * heading data, the other gives a row per charge and drives the report. The constructor lays out
 * the bands and binds the fields, while the data is opened afterwards by
 * Terheles_Lista_Megnyitasa, which puts the same internal number into both queries.
 * Terheles_Nyomtatas ties the steps together and opens the data before it prints or previews.
 */
#include "stock/items/charges/rterhel.h"

#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

namespace {

}  // namespace

TRterhelForm::TRterhelForm(QObject* AOwner) : QObject(AOwner)
{
    qTaska = CreateTervixQuery(this, L("select taska.taskaszam, taska.cim, partner.company as partnernev, nyomasd\n"
                                       "from taska\n"
                                       "inner join partner on partner.code=taska.partner\n"
                                       "where szam=:szam"));
    qTerhel = CreateTervixQuery(this, L("select cikk.cikkszam, cikk.nev as cikknev, terhel.* from terhel\n"
                                        "left join cikk on cikk.kod=terhel.cikk\n"
                                        "where terhel.taska=:szam\n"
                                        "order by kod"));
    Report = QrElemek::A4Riport(this, L("Report"), L("Anyagterhelés"));
    // A job bag without charges still gives a page with its heading.
    Report->PrintIfEmpty = true;
    Report->SetDataSet(qTerhel);
    const double w = Report->PrintAreaPx().width();
    // Column starts as parts of the width: number, name, grammage, size,
    // grain, quantity, article number.
    const double o[] = {0, 0.08, 0.46, 0.54, 0.68, 0.74, 0.86, 1.0};
    // X gives a column's left edge and W its width less a gap of 4. With w = 1000, column 1 starts
    // at 80 and is 1000 * (0.46 - 0.08) - 4 = 376 wide. W reads o[i + 1], so o needs one value
    // more than there are columns.
    auto X = [&](int i) { return w * o[i]; };
    auto W = [&](int i) { return w * (o[i + 1] - o[i]) - 4; };

    TQRBand* cim = Report->CreateBand(rbTitle, L("TitleBand1"));
    cim->Height = 110;
    QrElemek::Felirat(cim, L("Anyagterhelés"), QRectF(0, 0, w, 30), {.Pont = 16, .Felkover = true})->Alignment =
        Qt::AlignHCenter;
    QrElemek::Felirat(cim, L("Táskaszám:"), QRectF(0, 40, 110, 18), {.Felkover = true});
    QrElemek::Adat(cim, qTaska, L("taskaszam"), QRectF(125, 40, 200, 18), {});
    QrElemek::Felirat(cim, L("Munka neve:"), QRectF(0, 60, 110, 18), {.Felkover = true});
    auto* munka = QrElemek::Felirat(cim, QString(), QRectF(125, 60, w - 125, 18), {});
    // Filled at print time, because the query has no row yet while the constructor runs.
    munka->OnPrint = [this](TQRPrintable*, QString& v) {
        v = qTaska->FieldByName(L("partnernev"))->AsString() + L(" - ") + qTaska->FieldByName(L("cim"))->AsString();
    };
    QrElemek::Felirat(cim, L("Nyomás kezdete:"), QRectF(0, 80, 122, 18), {.Felkover = true});
    QrElemek::Adat(cim, qTaska, L("nyomasd"), QRectF(125, 80, 200, 18), {})->Mask = L("yyyy.mm.dd.");

    TQRBand* fej = Report->CreateBand(rbColumnHeader, L("ColumnHeaderBand1"));
    fej->Height = 22;
    const char* fejek[] = {"Szám", "Megnevezés", "Súly", "Méret", "Sz.i.", "Mennyiség", "Cikkszám"};
    for (int i = 0; i < 7; ++i) {
        TQRLabel* l = QrElemek::Felirat(fej, L(fejek[i]), QRectF(X(i), 2, W(i), 18), {.Felkover = true});
        l->Frame.DrawBottom = true;
    }

    TQRBand* reszlet = Report->CreateBand(rbDetail, L("DetailBand1"));
    reszlet->Height = 22;
    QrElemek::Adat(reszlet, qTerhel, L("kod"), QRectF(X(0), 2, W(0), 18), {});
    QrElemek::Adat(reszlet, qTerhel, L("nev"), QRectF(X(1), 2, W(1), 18), {});
    QrElemek::Adat(reszlet, qTerhel, L("suly"), QRectF(X(2), 2, W(2), 18), {});
    auto* meret = QrElemek::Felirat(reszlet, QString(), QRectF(X(3), 2, W(3), 18), {});
    meret->OnPrint = [this](TQRPrintable*, QString& v) {
        v = qTerhel->FieldByName(L("x"))->AsString() + L("x") + qTerhel->FieldByName(L("y"))->AsString();
    };
    QrElemek::Adat(reszlet, qTerhel, L("szalirany"), QRectF(X(4), 2, W(4), 18), {});
    auto* db = QrElemek::Felirat(reszlet, QString(), QRectF(X(5), 2, W(5), 18), {});
    db->OnPrint = [this](TQRPrintable*, QString& v) {
        v = qTerhel->FieldByName(L("db"))->AsString() + L(" ") + qTerhel->FieldByName(L("me"))->AsString();
    };
    QrElemek::Felirat(reszlet, QString(20, QLatin1Char('.')), QRectF(X(6), 2, W(6), 18), {});

    TQRBand* osszesito = Report->CreateBand(rbSummary, L("SummaryBand1"));
    osszesito->Height = 30;
    auto* ido = QrElemek::Felirat(osszesito, QString(), QRectF(0, 8, w, 18), {});
    ido->OnPrint = [](TQRPrintable*, QString& v) {
        v = L("Nyomtatva: ") + FormatDateTime(L("yyyy.mm.dd. hh:nn:ss"), Now());
    };
}

TRterhelForm::~TRterhelForm() = default;

namespace Rterhel {

void Terheles_Lista_Megnyitasa(TRterhelForm* Form, int Taska)
{
    // Both statements name their parameter szam, though one compares it with taska.szam and the
    // other with terhel.taska, so one loop serves both. Closing first lets the same form be opened
    // again for another job bag.
    for (TTervixQuery* q : {Form->qTaska, Form->qTerhel}) {
        q->Close();
        q->ParamByName(L("szam"))->SetAsInteger(Taska);
        q->Open();
    }
}

void Terheles_Nyomtatas(int Taska, bool Azonnal)
{
    // The form is a local object that owns the queries and the report, so printing or the modal
    // preview has to finish before the function returns.
    TRterhelForm f;
    Terheles_Lista_Megnyitasa(&f, Taska);
    if (Azonnal)
        f.Report->Print();
    else
        kxquickreptools::PreviewReportModal(f.Report);
}

}  // namespace Rterhel
