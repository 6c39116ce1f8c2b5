/*
 * Builds a one-page form report over an in-memory dataset that holds a single record. Betoltes
 * fills the record from the job bag, the dialog works on the same dataset, and the report's value
 * functions read it at print time. The report therefore shows what the record holds after the
 * dialog, not what was loaded.
 */
#include "dispatch/notes/rtermekkiserolap.h"

#include "dispatch/notes/termekkiserolap.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <functional>
#include <memory>

#include "platform/core/utf8.h"

namespace {

// Pixels per millimetre: sizes below are given in millimetres and multiplied by this.
constexpr double Mm = QRPixelsPerInch / 25.4;

struct TMezo {
    const char* Nev;
    TFieldType Tipus;
    int Meret;
};

// The names are repeated as text in the row functions and in Betoltes, so a renamed field must
// change there too. The company field is a memo because it takes two lines, the partner and the
// contact.
const TMezo Mezok[] = {{"company", ftMemo, 0},       {"cim", ftString, 250},        {"taskaszam", ftString, 100},
                       {"csomagolas", ftString, 250}, {"megjegyzes", ftString, 250}, {"rendszam", ftString, 100}};

}  // namespace

Tfra_Termek_Kisero_Lap::Tfra_Termek_Kisero_Lap(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("fra_Termek_Kisero_Lap"));
    Adat = new TClientDataSet(this);
    for (const TMezo& m : Mezok)
        Adat->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Meret);
    Adat->CreateDataSet();
    Report = QrElemek::A4Riport(this, QStringLiteral("qrTermekKiseroLap"), L("Termékkísérő lap"), 15);
    Report->SetDataSet(Adat);
    const double w = Report->PrintAreaPx().width();
    TQRBand* fej = Report->CreateBand(rbPageHeader, QStringLiteral("PageHeaderBand1"));
    auto* cim = fej->Add<TQRLabel>(QStringLiteral("qrlCim"));
    cim->Caption = L("TERMÉKKÍSÉRŐ LAP");
    cim->SetBounds(0, 0, w, 14 * Mm);
    cim->Font.Family = QStringLiteral("Arial");
    cim->Font.PointSize = 22;
    cim->Font.Bold = true;
    cim->Alignment = Qt::AlignHCenter;
    fej->Height = 20 * Mm;

    TQRBand* b = Report->CreateBand(rbDetail, QStringLiteral("DetailBand1"));
    const double cimW = 55 * Mm;
    double y = 0;
    const bool rendszamos = TermekKiseroLap::Rendszamos();
    TDataSet* d = Adat;
    // Adds one caption and value pair at y, then moves y down by the row height and a 4 mm gap. It
    // holds y and b by reference, so it may be called only inside the constructor.
    const auto sor = [&](const QString& Felirat, double Magassag, int Pont, std::function<QString()> Ertek) {
        auto* l = b->Add<TQRLabel>();
        l->Caption = Felirat;
        l->SetBounds(0, y, cimW, Magassag);
        l->Font.Family = QStringLiteral("Arial");
        l->Font.PointSize = 12;
        l->WordWrap = true;
        auto* v = b->Add<TQRLabel>();
        v->SetBounds(cimW, y, w - cimW, Magassag);
        v->Font.Family = QStringLiteral("Arial");
        v->Font.PointSize = Pont;
        v->Font.Bold = true;
        v->WordWrap = true;
        // Ertek is captured by copy because it runs at printing, long after the constructor's
        // locals are gone. It reads the dataset through a pointer that stays valid as long as this
        // object.
        v->OnPrint = [Ertek](TQRPrintable*, QString& s) { s = Ertek(); };
        v->Frame.DrawBottom = l->Frame.DrawBottom = true;
        y += Magassag + 4 * Mm;
    };
    const auto M = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsString(); };
    sor(L("Megrendelő neve:"), 24 * Mm, 14, [M] { return M("company"); });
    // Order-number installations print the job number smaller, the order number under it.
    sor(L("Táskaszám,\nmegrendelésszám:"), 20 * Mm, rendszamos ? 10 : 14, [M, rendszamos] {
        return rendszamos ? M("taskaszam") + QLatin1Char('\n') + M("rendszam") : M("taskaszam");
    });
    sor(L("Munka címe:"), 20 * Mm, 14, [M] { return M("cim"); });
    // The recipient's name and date live in the field csomagolas. Betoltes does not fill it, nor
    // megjegyzes, so both reach the dialog empty.
    sor(L("Átvevő neve, dátum:"), 20 * Mm, 14, [M] { return M("csomagolas"); });
    sor(L("Megjegyzés:"), 30 * Mm, 12, [M] { return M("megjegyzes"); });
    // The five rows take 24 + 20 + 20 + 20 + 30 mm and five gaps of 4 mm, so the band is 134 mm
    // high.
    b->Height = y;
}

Tfra_Termek_Kisero_Lap::~Tfra_Termek_Kisero_Lap() = default;

void Tfra_Termek_Kisero_Lap::Betoltes(int Szam)
{
    // The left join and the coalesce calls keep a job bag without a partner or contact in the
    // result, with empty texts instead of nulls.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select t.taskaszam, t.cim, t.rendszam, coalesce(p.company, '') as company,"
                   " coalesce((select n.nev from nev n where n.kod = t.nev), '') as kontakt from taska t left join"
                   " partner p on p.code = t.partner where t.szam = :szam")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    q->Open();
    // Emptying first keeps the dataset at one record when Betoltes is called again.
    Adat->EmptyDataSet();
    Adat->Append();
    const auto M = [&q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
    // For an unknown number the record is still posted, with its fields unset, so the dialog has a
    // record to work on.
    if (!q->IsEmpty()) {
        Adat->FieldByName(QStringLiteral("company"))->SetAsString(M("company") + L("\nKontakt: ") + M("kontakt"));
        Adat->FieldByName(QStringLiteral("cim"))->SetAsString(M("cim"));
        Adat->FieldByName(QStringLiteral("taskaszam"))->SetAsString(M("taskaszam"));
        if (TermekKiseroLap::Rendszamos())
            Adat->FieldByName(QStringLiteral("rendszam"))->SetAsString(M("rendszam"));
    }
    Adat->Post();
}

namespace RTermekKiseroLap {

void TermekKiseroLapNyomtatas(int Szam)
{
    // The form has no owner; this pointer keeps the dataset and the report alive until the modal
    // preview returns, and frees them also when the dialog is not accepted.
    const auto f = std::make_unique<Tfra_Termek_Kisero_Lap>();
    f->Betoltes(Szam);
    if (!TermekKiseroLap::TermekKiseroLapSzerkesztes(f->Adat))
        return;
    kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace RTermekKiseroLap
