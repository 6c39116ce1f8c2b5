#include "stock/packages/razon_zup_tekercs.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "platform/core/utf8.h"

namespace {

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

TQRLabel* Felirat(TQRBand* B, const QString& Szoveg, double X, double Y, double W, double H, double Pont, bool Felkover)
{
    auto* l = B->Add<TQRLabel>();
    l->Caption = Szoveg;
    l->SetBounds(X, Y, W, H);
    l->Font.Family = L("Arial");
    l->Font.PointSize = Pont;
    l->Font.Bold = Felkover;
    return l;
}

TQRDBText* Ertek(TQRBand* B, TDataSet* D, const char* Mezo, double X, double Y, double W, double H)
{
    auto* t = B->Add<TQRDBText>();
    t->SetDataSet(D);
    t->DataField = QString::fromLatin1(Mezo);
    t->SetBounds(X, Y, W, H);
    t->Font.Family = L("Arial");
    t->Font.PointSize = 9;
    t->Font.Bold = true;
    return t;
}

}  // namespace

TRAzonForm_ZUP_Tekercs::TRAzonForm_ZUP_Tekercs(QObject* AOwner)
    : QObject(AOwner)
{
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
    const double w = Report->PrintAreaPx().width();
    const double sor = MMToQRPixels(4), cimkeW = MMToQRPixels(17);

    TQRBand* adatok = Report->CreateBand(rbDetail, L("DetailBand1"));
    double y = 0;
    const auto Sor = [&](const QString& Cimke, const char* Mezo) {
        Felirat(adatok, Cimke, 0, y, cimkeW, sor, 9, false);
        TQRPrintable* p = Mezo ? static_cast<TQRPrintable*>(Ertek(adatok, Adat, Mezo, cimkeW, y, w - cimkeW, sor))
                               : Felirat(adatok, QString(), cimkeW, y, w - cimkeW, sor, 9, true);
        y += sor;
        return p;
    };
    Sor(L("Cikkszám:"), "cikkszam");
    Sor(L("Súly:"), "suly");
    auto* meret = static_cast<TQRLabel*>(Sor(L("Méret:"), nullptr));
    Sor(L("Típus:"), "tipusnev");
    Sor(L("Szálirány:"), "szalirany");
    adatok->Height = y;
    adatok->BeforePrint = [this, meret](TQRBand*, bool&) {
        meret->Caption = Adat->FieldByName(L("x"))->AsString() + L(" × ") + Adat->FieldByName(L("y"))->AsString();
    };

    // Supplier, delivery and job bag: kept on the sheet, collapsed.
    TQRBand* szallito = adatok->CreateChild();
    Felirat(szallito, L("Szállító neve:"), 0, 0, cimkeW, sor, 9, false);
    Ertek(szallito, Adat, "PartnerNev", cimkeW, 0, w - cimkeW, sor);
    TQRBand* szallitas = szallito->CreateChild();
    Felirat(szallitas, L("Szállítás:"), 0, 0, cimkeW, sor, 9, false);
    Ertek(szallitas, Adat, "datum", cimkeW, 0, w - cimkeW, sor);
    TQRBand* taska = szallitas->CreateChild();
    Felirat(taska, L("Táska:"), 0, 0, cimkeW, sor, 9, false);
    Ertek(taska, Adat, "megjegyzes", cimkeW, 0, w - cimkeW, sor);
    for (TQRBand* b : {szallito, szallitas, taska}) {
        b->Height = 0;
        for (TQRPrintable* c : b->Controls())
            c->Enabled = false;
    }

    TQRBand* nev = taska->CreateChild();
    auto* nevSzoveg = Ertek(nev, Adat, "nev", 0, 0, w, sor);
    nevSzoveg->Font.PointSize = 8;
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
    taska->BeforePrint = [this](TQRBand*, bool&) { bcCikkszam->Text = Adat->FieldByName(L("cikkszam"))->AsString(); };

    TQRBand* hely = vonalkod->CreateChild();
    Felirat(hely, L("Hely:"), 0, 0, cimkeW, sor, 9, false);
    Felirat(hely, QString(), cimkeW, 0, w - cimkeW, sor, 9, true);
    hely->Height = sor;
    Report->ChildBandsAlways = true;
}

TRAzonForm_ZUP_Tekercs::~TRAzonForm_ZUP_Tekercs() = default;

void TRAzonForm_ZUP_Tekercs::Betoltes(int aCikk_Kod)
{
    Cikk->Close();
    Cikk->ParamByName(L("cikkkod"))->SetAsInteger(aCikk_Kod);
    Cikk->Open();
    Adat->EmptyDataSet();
    Adat->Append();
    for (const TMezo& m : Mezok) {
        TField* f = Cikk->FindField(QString::fromLatin1(m.Nev));
        if (f && !Cikk->IsEmpty() && !f->IsNull())
            Adat->FieldByName(QString::fromLatin1(m.Nev))->SetValue(f->Value());
    }
    Adat->Post();
    Report->ClearPrepared();
}

namespace RAzon_ZUP_Tekercs {

void Tekercs_Azonosito_Lap(int aCikk_Kod)
{
    TRAzonForm_ZUP_Tekercs f;
    f.Betoltes(aCikk_Kod);
    kxquickreptools::PreviewReportModal(f.Report);
}

}  // namespace RAzon_ZUP_Tekercs
