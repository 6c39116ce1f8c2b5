/*
 * Builds a small label report in code and previews it for one article. The constructor lays out a
 * chain of bands over Adat, an in-memory dataset, and Betoltes copies the article from the query
 * into its one row. Texts that are not plain fields, the size and the barcode, are set by
 * BeforePrint handlers, because the row is still empty while the layout is built. Betoltes has to
 * run before the report is shown.
 */
#include "stock/packages/razon_zup_tekercs.h"

#include "framework/tervixquery.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

namespace {

// One table serves both the creation of Adat and the copying in Betoltes, so a new field is added
// in one place. Meret is the length of string fields and 0 for the other types.
struct TMezo {
    const char* Nev;
    TFieldType Tipus;
    int Meret;
};

// The sheet's row; the article's fields of the same name fill it.
const TMezo Mezok[] = {{"kod", ftInteger, 0},      {"nev", ftString, 100},       {"suly", ftFloat, 0},
                       {"szalirany", ftString, 1}, {"cikkszam", ftString, 20},   {"x", ftFloat, 0},
                       {"y", ftFloat, 0},          {"tipusnev", ftString, 100},  {"PartnerNev", ftString, 100},
                       {"datum", ftDate, 0},       {"megjegyzes", ftString, 200}};

}  // namespace

TRAzonForm_ZUP_Tekercs::TRAzonForm_ZUP_Tekercs(QObject* AOwner)
    : QObject(AOwner)
{
    // The left join keeps an article whose type has no dictionary entry; tipusnev is then null and
    // prints blank.
    Cikk = CreateTervixQuery(this, L("select cikk.*, tipus.nev as tipusnev from cikk\n"
                                     "left join tervixszotar  tipus on tipus.kod=cikk.tipus\n"
                                     "where cikk.kod=:cikkkod"));
    Adat = new TClientDataSet(this);
    for (const TMezo& m : Mezok)
        Adat->FieldDefs().Add(QString::fromLatin1(m.Nev), m.Tipus, m.Meret);
    Adat->CreateDataSet();

    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->ReportTitle = L("Raktári azonosító lap");
    Report->Page.PaperSize = qrCustom;
    Report->Page.Width = 60;
    Report->Page.Length = 50;
    Report->Page.LeftMargin = Report->Page.RightMargin = Report->Page.TopMargin = Report->Page.BottomMargin = 1;
    Report->SetDataSet(Adat);
    // Read after the page size and margins are set, since it depends on them. The 60 mm width less
    // 1 mm on each side leaves 58 mm: 17 for the captions and 41 for the values.
    const double w = Report->PrintAreaPx().width();
    const double sor = MMToQRPixels(4), cimkeW = MMToQRPixels(17);

    TQRBand* adatok = Report->CreateBand(rbDetail, L("DetailBand1"));
    double y = 0;
    // Adds one caption and value row at y and moves y down. Without a field name the value is an
    // empty label, returned so that the caller can fill it later.
    const auto Sor = [&](const QString& Cimke, const char* Mezo) {
        QrElemek::Felirat(adatok, Cimke, QRectF(0, y, cimkeW, sor), {.Csalad = L("Arial")});
        TQRPrintable* p = Mezo ? static_cast<TQRPrintable*>(QrElemek::Adat(adatok, Adat, QString::fromLatin1(Mezo),
                                                                           QRectF(cimkeW, y, w - cimkeW, sor),
                                                                           {.Felkover = true, .Csalad = L("Arial")}))
                               : QrElemek::Felirat(adatok, QString(), QRectF(cimkeW, y, w - cimkeW, sor),
                                                   {.Felkover = true, .Csalad = L("Arial")});
        y += sor;
        return p;
    };
    Sor(L("Cikkszám:"), "cikkszam");
    Sor(L("Súly:"), "suly");
    // The cast to TQRLabel holds because a null field name takes the Felirat branch; with a field
    // name it would be wrong.
    auto* meret = static_cast<TQRLabel*>(Sor(L("Méret:"), nullptr));
    Sor(L("Típus:"), "tipusnev");
    Sor(L("Szálirány:"), "szalirany");
    // Five rows of 4 mm make this band 20 mm high.
    adatok->Height = y;
    // Joins the two sizes when the band prints, so x = 70 and y = 100 appear as "70 × 100". meret
    // is captured by value because the local pointer is gone by then.
    adatok->BeforePrint = [this, meret](TQRBand*, bool&) {
        meret->Caption = Adat->FieldByName(L("x"))->AsString() + L(" × ") + Adat->FieldByName(L("y"))->AsString();
    };

    // Supplier, delivery and job bag: kept on the sheet, collapsed.
    TQRBand* szallito = adatok->CreateChild();
    QrElemek::Felirat(szallito, L("Szállító neve:"), QRectF(0, 0, cimkeW, sor), {.Csalad = L("Arial")});
    QrElemek::Adat(szallito, Adat, L("PartnerNev"), QRectF(cimkeW, 0, w - cimkeW, sor),
                   {.Felkover = true, .Csalad = L("Arial")});
    TQRBand* szallitas = szallito->CreateChild();
    QrElemek::Felirat(szallitas, L("Szállítás:"), QRectF(0, 0, cimkeW, sor), {.Csalad = L("Arial")});
    QrElemek::Adat(szallitas, Adat, L("datum"), QRectF(cimkeW, 0, w - cimkeW, sor),
                   {.Felkover = true, .Csalad = L("Arial")});
    TQRBand* taska = szallitas->CreateChild();
    QrElemek::Felirat(taska, L("Táska:"), QRectF(0, 0, cimkeW, sor), {.Csalad = L("Arial")});
    QrElemek::Adat(taska, Adat, L("megjegyzes"), QRectF(cimkeW, 0, w - cimkeW, sor),
                   {.Felkover = true, .Csalad = L("Arial")});
    // The bands take no height but stay in the chain: the name band hangs from taska, and taska
    // also carries the handler that fills the barcode.
    for (TQRBand* b : {szallito, szallitas, taska}) {
        b->Height = 0;
        for (TQRPrintable* c : b->Controls())
            c->Enabled = false;
    }

    TQRBand* nev = taska->CreateChild();
    auto* nevSzoveg =
        QrElemek::Adat(nev, Adat, L("nev"), QRectF(0, 0, w, sor), {.Felkover = true, .Csalad = L("Arial")});
    nevSzoveg->Font.PointSize = 8;
    // Overrides the bold asked for when the element was created.
    nevSzoveg->Font.Bold = false;
    nev->Height = sor;

    TQRBand* vonalkod = nev->CreateChild();
    vonalkod->Height = MMToQRPixels(15);
    bcCikkszam = vonalkod->Add<TQRBarcode>(L("bcCikkszam"));
    bcCikkszam->Symbology = 20;  // Code 128: fixed module widths, no ratio to set
    bcCikkszam->ShowText = true;
    bcCikkszam->Alignment = Qt::AlignHCenter;
    bcCikkszam->Font.Family = L("Tahoma");
    bcCikkszam->Font.PointSize = 8;
    bcCikkszam->SetBounds(0, 0, w, vonalkod->Height);
    // Set on taska because it comes before the barcode's band, so the text is ready when the
    // symbol is drawn.
    taska->BeforePrint = [this](TQRBand*, bool&) { bcCikkszam->Text = Adat->FieldByName(L("cikkszam"))->AsString(); };

    TQRBand* hely = vonalkod->CreateChild();
    QrElemek::Felirat(hely, L("Hely:"), QRectF(0, 0, cimkeW, sor), {.Csalad = L("Arial")});
    QrElemek::Felirat(hely, QString(), QRectF(cimkeW, 0, w - cimkeW, sor), {.Felkover = true, .Csalad = L("Arial")});
    // The visible bands take 20 + 4 + 15 + 4 = 43 mm of the 48 mm between the top and bottom
    // margins.
    hely->Height = sor;
    Report->ChildBandsAlways = true;
}

TRAzonForm_ZUP_Tekercs::~TRAzonForm_ZUP_Tekercs() = default;

void TRAzonForm_ZUP_Tekercs::Betoltes(int aCikk_Kod)
{
    Cikk->Close();
    Cikk->ParamByName(L("cikkkod"))->SetAsInteger(aCikk_Kod);
    Cikk->Open();
    // Emptied first so that a repeated call still leaves one row. The row is appended even when
    // the article is not found, and the sheet then prints with blank values.
    Adat->EmptyDataSet();
    Adat->Append();
    for (const TMezo& m : Mezok) {
        // FindField allows a name in Mezok that the query does not return; such a field stays
        // null, like one that is null in the article.
        TField* f = Cikk->FindField(QString::fromLatin1(m.Nev));
        if (f && !Cikk->IsEmpty() && !f->IsNull())
            Adat->FieldByName(QString::fromLatin1(m.Nev))->SetValue(f->Value());
    }
    Adat->Post();
    // Pages prepared from the previous row would otherwise be shown again.
    Report->ClearPrepared();
}

namespace RAzon_ZUP_Tekercs {

void Tekercs_Azonosito_Lap(int aCikk_Kod)
{
    TRAzonForm_ZUP_Tekercs f;
    f.Betoltes(aCikk_Kod);
    // The form lives on the stack, so the preview has to be modal: f must outlast it.
    kxquickreptools::PreviewReportModal(f.Report);
}

}  // namespace RAzon_ZUP_Tekercs
