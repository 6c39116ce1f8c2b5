/*
 * Turns "code=caption" texts into pairs and prints each pair as a barcode with its caption on an
 * A4 sheet. The constructor lays out the report over an empty in-memory set; Feltoltes then
 * supplies one row per detail band and must run before the preview.
 */
#include "stock/items/packages/qrpkomissiovonalkodok.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrpages.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace qrpKomissioVonalkodok {

QList<QPair<QString, QString>> Bejegyzesek(const QStringList* aLista)
{
    const QStringList alap{L("1TOVABB9=Tovább"), L("1MEGSEM9=Mégsem"), L("1LOGIN9=Átjelentkezés")};
    QList<QPair<QString, QString>> r;
    // Only a null pointer selects the default commands; an empty list yields no entries and so a
    // sheet without barcodes.
    for (const QString& b : aLista ? *aLista : alap) {
        const QString s = b.trimmed();
        if (s.isEmpty())
            continue;
        // The first "=" separates: "1TOVABB9=Tovább" is cut at position 8 into "1TOVABB9" and
        // "Tovább", while "A=B=C" gives "A" and "B=C". Spaces next to the "=" are kept.
        const qsizetype i = s.indexOf(u'=');
        r.append(i < 0 ? qMakePair(s, s) : qMakePair(s.left(i), s.mid(i + 1)));
    }
    return r;
}

void KomissioVonalkodokNyomtatasa(const QStringList* aLista)
{
    auto f = std::make_unique<Tqrp_KomissioVonalkodok>();
    f->Feltoltes(Bejegyzesek(aLista));
    kxquickreptools::PreviewReportModal(f->Report);
}

}  // namespace qrpKomissioVonalkodok

Tqrp_KomissioVonalkodok::Tqrp_KomissioVonalkodok(QObject* AOwner) : QObject(AOwner)
{
    c = new TClientDataSet(this);
    c->FieldDefs().Add(L("kod"), ftString, 200);
    c->FieldDefs().Add(L("felirat"), ftString, 200);
    c->CreateDataSet();
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Report->ReportTitle = L("Vonalkódok");
    Report->Page.PaperSize = qrA4;
    Report->SetDataSet(c);
    const double w = Report->PrintAreaPx().width();
    const double mm = MMToQRPixels(1);
    TQRBand* cim = Report->CreateBand(rbTitle, L("TitleBand1"));
    cim->Height = 14 * mm;
    auto* l = cim->Add<TQRLabel>();
    l->Caption = L("Vonalkódok");
    l->SetBounds(0, 2 * mm, w, 10 * mm);
    l->Font.Family = L("Arial");
    l->Font.PointSize = 16;
    l->Font.Bold = true;
    l->Alignment = Qt::AlignHCenter;
    TQRBand* b = Report->CreateBand(rbDetail, L("DetailBand1"));
    // The barcode takes 2 to 24 mm and the caption 25 to 33 mm, which leaves 3 mm before the next
    // band. Changing one height means checking the others.
    b->Height = 36 * mm;
    auto* kod = b->Add<TQRBarcode>(L("bcKod"));
    kod->Symbology = 20;   // Code 128
    kod->ShowText = false;
    kod->SetDataSet(c);
    kod->DataField = L("kod");
    kod->SetBounds(0, 2 * mm, w, 22 * mm);
    auto* t = b->Add<TQRDBText>(L("qrFelirat"));
    t->SetDataSet(c);
    t->DataField = L("felirat");
    t->SetBounds(0, 25 * mm, w, 8 * mm);
    t->Font.Family = L("Arial");
    t->Font.PointSize = 14;
    t->Alignment = Qt::AlignHCenter;
}

Tqrp_KomissioVonalkodok::~Tqrp_KomissioVonalkodok() = default;

void Tqrp_KomissioVonalkodok::Feltoltes(const QList<QPair<QString, QString>>& aBejegyzesek)
{
    // Emptying first makes a second call replace the entries instead of adding to them.
    c->EmptyDataSet();
    for (const auto& [k, f] : aBejegyzesek) {
        c->Append();
        c->FieldByName(L("kod"))->SetAsString(k);
        c->FieldByName(L("felirat"))->SetAsString(f);
        c->Post();
    }
    c->First();
}
