/*
 * Lays out three sheet formats in code and fills them from parameterised queries. The constructor
 * creates the queries first and then binds a report to one of them; no data is read until a caller
 * sets a parameter and opens the query. While a report runs, a hook on its detail band fills in
 * what no single field holds: the size, the stock, the bar code and the check code. The functions
 * of the namespace create a form on the stack, open its queries and run the report before the form
 * is destroyed.
 */
#include "stock/items/valuation/razonform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

namespace {

// A missing data set, a closed or empty one, an unknown field and a null value all give an empty
// string, so the band hook and the text builders can call this without testing first.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d && d->Active() && !d->IsEmpty() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

}  // namespace

// Lap reads FMennyiseggel and stores the query pointers in the reports, so the member and the
// queries have to be set before the Lap calls at the end.
TRAzonForm::TRAzonForm(QObject* AOwner, bool Mennyiseggel) : QObject(AOwner), FMennyiseggel(Mennyiseggel)
{
    Cikk = CreateTervixQuery(this, QStringLiteral("select cikk.*, tipus.nev as tipusnev from cikk\n"
                                                  "left join tervixszotar  tipus on tipus.kod=cikk.tipus\n"
                                                  "where cikk.kod=:cikkkod"));
    // Selects the same article columns and the same tipusnev alias as Cikk, which lets Lap use one
    // set of field names for either data set. The inner join leaves out lines that have no
    // article.
    Bizal = CreateTervixQuery(this, QStringLiteral("select cikk.*, tipus.nev as tipusnev from bizal\n"
                                                   "inner join cikk on cikk.kod=bizal.cikk\n"
                                                   "left join tervixszotar tipus on tipus.kod=cikk.tipus\n"
                                                   "where bizal.kod=:kod"));
    // Left joins keep the voucher row when it has no partner or no taska; those fields are then
    // null.
    Bizfo = CreateTervixQuery(this, QStringLiteral("select partner.company as partnernev, taska.taskaszam, taska.cim, "
                                                   "bizfo.datum,\nbizfo.megjegyzes from bizfo\n"
                                                   "left join partner on partner.code = bizfo.partner\n"
                                                   "left join taska on taska.szam=bizfo.taska\n"
                                                   "where bizfo.kod=:kod"));
    Report = Lap(QStringLiteral("Report"), QStringLiteral("Bizonylatos"), true, false, Bizal);
    Report2 = Lap(QStringLiteral("Report2"), QStringLiteral("Normál"), false, false, Cikk);
    Report_Fekvo_A5 = Lap(QStringLiteral("Report_Fekvo_A5"), QStringLiteral("A5 fekvő"), false, true, Cikk);
}

TRAzonForm::~TRAzonForm() = default;

TQuickRep* TRAzonForm::Lap(const QString& Nev, const QString& Cim, bool Bizonylatos, bool A5Fekvo, TDataSet* Adat)
{
    auto* r = new TQuickRep(this);
    r->SetName(Nev);
    r->ReportTitle = Cim;
    r->Page.PaperSize = A5Fekvo ? qrA5 : qrA4;
    r->Page.Orientation = A5Fekvo ? poLandscape : poPortrait;
    r->SetDataSet(Adat);
    TQRBand* b = r->CreateBand(rbDetail, QStringLiteral("DetailBand1"));
    // The band takes the whole printable height, so one record fills one page.
    b->Height = r->PrintAreaPx().height();
    const double w = b->Width();
    const double nagy = A5Fekvo ? 16 : 20, kozep = A5Fekvo ? 12 : 14;
    const double sor = A5Fekvo ? 34 : 48, cimkeW = w * 0.3;
    QrElemek::Felirat(b, QStringLiteral("RAKTÁRI AZONOSÍTÓ LAP"), QRectF(0, 0, w, sor * 1.4),
                      {.Pont = nagy, .Felkover = true})
        ->Alignment = Qt::AlignHCenter;
    double y = sor * 2;
    // Adds one caption and value row and moves y down by a row. With a field name the value is a
    // data-bound text; with nullptr it is a plain label that the band hook fills later. On A4 y
    // starts at 96 and grows by 48, on A5 it starts at 68 and grows by 34.
    auto Sor = [&](const QString& Cimke, TDataSet* d, const char* Mezonev) {
        QrElemek::Felirat(b, Cimke, QRectF(0, y, cimkeW, sor), {.Pont = kozep});
        TQRPrintable* p;
        if (Mezonev) {
            auto* t = b->Add<TQRDBText>();
            t->SetDataSet(d);
            t->DataField = QString::fromLatin1(Mezonev);
            p = t;
        } else {
            p = b->Add<TQRLabel>();
        }
        p->SetBounds(cimkeW, y, w - cimkeW, sor);
        p->Font.PointSize = kozep;
        p->Font.Bold = true;
        y += sor;
        return p;
    };
    Sor(QStringLiteral("Megnevezés:"), Adat, "NEV");
    // The cast to TQRLabel is valid because a null field name makes Sor create a label. Passing a
    // field name here would make it a wrong cast.
    auto* meret = static_cast<TQRLabel*>(Sor(QStringLiteral("Méret:"), Adat, nullptr));
    Sor(QStringLiteral("Súly:"), Adat, "SULY");
    Sor(QStringLiteral("Típus:"), Adat, "TipusNev");
    Sor(QStringLiteral("Szálirány:"), Adat, "SZALIRANY");
    Sor(QStringLiteral("Cikkszám:"), Adat, "CIKKSZAM");
    // Stays null on sheets that show the location; the hook tests for that before it writes the
    // stock.
    TQRLabel* keszlet = nullptr;
    if (FMennyiseggel)
        keszlet = static_cast<TQRLabel*>(Sor(QStringLiteral("Raktáron:"), Adat, nullptr));
    else
        Sor(QStringLiteral("Hely:"), Adat, "hely");
    // These rows read Bizfo, not the data set of the report, so that query must be open as well
    // when the voucher sheet runs.
    if (Bizonylatos) {
        Sor(QStringLiteral("Szállító neve:"), Bizfo, "PartnerNev");
        Sor(QStringLiteral("Szállítás:"), Bizfo, "DATUM");
        Sor(QStringLiteral("Táska:"), Bizfo, "megjegyzes");
    }
    // Created for Report2 alone, so QRDBText21 is set by that one call of Lap. The seven rows
    // above end at y = 432 and this text reaches 528, which puts the bar code at 552. The space is
    // used up even when the text is disabled.
    if (!Bizonylatos && !A5Fekvo) {
        QRDBText21 = b->Add<TQRDBText>(QStringLiteral("QRDBText21"));
        QRDBText21->SetDataSet(Adat);
        QRDBText21->DataField = QStringLiteral("CIKKSZAM");
        QRDBText21->SetBounds(0, y, w, sor * 2);
        QRDBText21->Font.PointSize = 40;
        QRDBText21->Font.Bold = true;
        QRDBText21->Alignment = Qt::AlignHCenter;
        QRDBText21->Enabled = TervixCommonTools::IsNyomda(107);
        y += sor * 2;
    }
    auto* kod = b->Add<TQRBarcode>(QStringLiteral("bcCikkszam"));
    kod->Symbology = 20;   // Code 128
    kod->ShowText = true;
    kod->Font.Family = QStringLiteral("Tahoma");
    kod->Font.PointSize = 8;
    kod->SetBounds(w * 0.1, y + sor * 0.5, w * 0.6, sor * 3);
    auto* ellenorzo = QrElemek::Felirat(b, QStringLiteral("ABC"), QRectF(w * 0.75, y + sor, w * 0.25, sor * 1.5),
                                        {.Pont = nagy * 1.5, .Felkover = true});
    // Captures by value because the hook runs long after Lap has returned; a reference to a local
    // would dangle by then. It reads the row on which the data set stands when the band is
    // printed, and takes symbol and check code from the same article number so that they agree.
    b->BeforePrint = [=](TQRBand*, bool&) {
        const QString cikkszam = Mezo(Adat, "CIKKSZAM");
        kod->Text = cikkszam;
        ellenorzo->Caption = TervixUtils::CimkeEllenorzoKod(cikkszam);
        meret->Caption = MeretSzoveg(Adat);
        if (keszlet)
            keszlet->Caption = KeszletSzoveg(Adat);
    };
    return r;
}

// With X 700, Y 1000 and cikk_z 50 the result is "700 × 1000 × 50"; a cikk_z that is null, zero or
// not in the query leaves "700 × 1000".
QString TRAzonForm::MeretSzoveg(TDataSet* Cikk)
{
    QString s = Mezo(Cikk, "X") + QStringLiteral(" × ") + Mezo(Cikk, "Y");
    TField* z = Cikk ? Cikk->FindField(QStringLiteral("cikk_z")) : nullptr;
    if (z && !z->IsNull() && z->AsFloat() != 0)
        s += QStringLiteral(" × ") + z->AsString();
    return s;
}

// The raktar field is required here, while a missing me just leaves the unit empty.
QString TRAzonForm::KeszletSzoveg(TDataSet* Cikk)
{
    if (!Cikk || !Cikk->Active() || Cikk->IsEmpty())
        return QString();
    return FormatFloat(QStringLiteral("0.##"), Cikk->FieldByName(QStringLiteral("raktar"))->AsFloat())
           + QLatin1Char(' ') + Mezo(Cikk, "me");
}

namespace RAzonForm {

// For 998 the variant needs the test switch too; the 374 code alone is enough.
bool QVRAzonositoLapValtozat()
{
    return TervixCommonTools::IsNyomdaIn({TervixCommonTools::Nyomda374Kod()})
           || (TervixCommonTools::IsNyomda998() && TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/qvr_razon_mennyiseg")));
}

// One voucher code goes into both queries, as the lines carry the code of their voucher in
// bizal.kod. Closing before the parameter is set lets the same form be used again for another
// voucher.
void Bizonylat_Lapok_Megnyitasa(TRAzonForm* Form, int BizfoKod)
{
    Form->Bizal->Close();
    Form->Bizal->ParamByName(QStringLiteral("kod"))->SetAsInteger(BizfoKod);
    Form->Bizal->Open();
    Form->Bizfo->Close();
    Form->Bizfo->ParamByName(QStringLiteral("kod"))->SetAsInteger(BizfoKod);
    Form->Bizfo->Open();
}

// The returned report belongs to Form and must not outlive it. The question appears just for the
// profiles tested below: "yes" keeps the A4 sheet, "no" gives the A5 one. Other profiles get
// Report2 without being asked.
TQuickRep* Cikk_Lap_Megnyitasa(TRAzonForm* Form, int CikkKod)
{
    Form->Cikk->Close();
    Form->Cikk->ParamByName(QStringLiteral("cikkkod"))->SetAsInteger(CikkKod);
    Form->Cikk->Open();
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    if (p.Kod() == 429 || p.Csalad369() || (p.Kod() == 998 && TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/qirbo_fekvo_raktazo")))) {
        if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Az alap, A4 címkét választja?") + QStringLiteral("\r\n")
                                                + QStringLiteral("(Ha a \"NEM\" gombra nyom, az A5 méretű lesz kiválasztva)")))
            return Form->Report_Fekvo_A5;
    }
    return Form->Report2;
}

namespace {

void Nyomtatas(bool Mennyiseggel, int BizfoKod, bool Nyomtat)
{
    TervixNaplo::Naploz(QStringLiteral("Cikk azonosító lap nyomtatás kezdete."));
    try {
        TRAzonForm f(nullptr, Mennyiseggel);
        Bizonylat_Lapok_Megnyitasa(&f, BizfoKod);
        if (Nyomtat)
            f.Report->Print();
        else
            kxquickreptools::PreviewReportModal(f.Report);
    } catch (const Exception& e) {
        // The sheets follow a saved voucher: their failure must not fail it.
        TervixNaplo::NaplozHiba(e.Message());
    }
    TervixNaplo::Naploz(QStringLiteral("Cikk azonosító lap nyomtatás vége."));
}

// Has no handler of its own, so a failing query or preview reaches the caller, unlike in
// Nyomtatas.
void Cikkre(bool Mennyiseggel, int CikkKod)
{
    TRAzonForm f(nullptr, Mennyiseggel);
    TQuickRep* r = Cikk_Lap_Megnyitasa(&f, CikkKod);
    kxquickreptools::PreviewReportModal(r);
    f.Cikk->Close();
}

}  // namespace

void Cikk_Azonosito_Lap_Nyomtatas(int BizfoKod, bool Nyomtat)
{
    Nyomtatas(QVRAzonositoLapValtozat(), BizfoKod, Nyomtat);
}

void Cikk_Azonosito_Lap_Cikkre(int CikkKod) { Cikkre(QVRAzonositoLapValtozat(), CikkKod); }

// Forces the quantity variant, whatever QVRAzonositoLapValtozat would answer.
void Cikk_Azonosito_Lap_Nyomtatas_QVR(int BizfoKod, bool Nyomtat) { Nyomtatas(true, BizfoKod, Nyomtat); }

void Cikk_Azonosito_Lap_Cikkre_QVR(int CikkKod) { Cikkre(true, CikkKod); }

}  // namespace RAzonForm
