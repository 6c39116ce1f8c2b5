/*
 * Builds and previews a printed list of one article's packages, grouped by store. Init copies the
 * caller's rows into two in-memory sets, the packages and one total per store name; the detail
 * band walks the stores and the sub-detail walks the packages. FAktRaktar ties the two together:
 * the detail band sets it before printing and refilters the packages on it. The constructor only
 * lays out the bands, so Init has to run before the preview.
 */
#include "stock/items/packages/qrpegyszerucsomaglista.h"

#include "platform/db/disablecontrols.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/items/valuation/tekercsallapotok.h"

#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <map>
#include <memory>
#include "platform/core/utf8.h"

namespace {

// One row of framed cells side by side: header labels or data texts.
void Sor(TQRBand* B, const QList<TQRPrintable*>& Vezerlok, const QList<double>& Szelessegek)
{
    // One frame is made per width and paired with the control at the same position, so Vezerlok
    // and Szelessegek must have the same length and order.
    QList<TQRShape*> keretek;
    for (double w : Szelessegek) {
        auto* k = B->Add<TQRShape>();
        k->Width = w;
        keretek << k;
    }
    kxquickreptools::LayoutShapeRow(keretek, Vezerlok, false, 0, 0, B->Height, true, 3, 1);
}

}  // namespace

namespace QRPEgyszeruCsomagLista {

// The left joins keep a package that has no matching state or store name. The article code is an
// int and is written straight into the text, 42 giving "cs.cikk_kod = 42"; the permitted states
// are inserted as a ready-made list inside the brackets. Reel printers get the rows by outside id,
// others by package code.
QString Csomag_Lista_SQL(int aCikk_Kod)
{
    return L(" select cs.kod, cs.csomag_azonosito, cs.kulso_azo, cs.mennyiseg, cs.eredeti_mennyiseg, \r\n"
             " a.nev as allapot_nev, \r\n"
             " mrraktar.nev as mrraktar_nev \r\n"
             " from cikk_csomag cs \r\n"
             " left join ")
        + TervixCikkData::Csomag_Allapotok_Temp_Tabla()
        + L(" a on a.kod = cs.allapot \r\n"
            " left join mrraktar on mrraktar.kod = cs.mrraktar_kod \r\n"
            " where cs.cikk_kod = ")
        + QString::number(aCikk_Kod) + L("\r\n and cs.allapot in (") + TekercsAllapotok::HasznalhatoTekercsAllapotok()
        + L(")\r\n and cs.mennyiseg > 0 \r\n")
        + (TervixCommonTools::IsTekercsesNyomda() ? L(" order by cs.kulso_azo ") : L(" order by cs.kod "));
}

void CsomagListaNyomtatas(int aCikk_Kod, TDataSet* aCsomagok)
{
    // The report belongs to this local object, which lives until the modal preview returns.
    Tfra_QRPEgyszeruCsomagLista f;
    f.Init(aCikk_Kod, aCsomagok);
    kxquickreptools::PreviewReportModal(f.Report);
}

void CikkCsomagLista(int aCikk_Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Csomag_Lista_SQL(aCikk_Kod)));
    q->Open();
    // Init walks the data set to its end and copies it, so the query must be open here.
    CsomagListaNyomtatas(aCikk_Kod, q.get());
}

}  // namespace QRPEgyszeruCsomagLista

Tfra_QRPEgyszeruCsomagLista::Tfra_QRPEgyszeruCsomagLista(QObject* AOwner) : QObject(AOwner)
{
    cdsRaktarak = new TTervixClientDataSet(this);
    cdsRaktarak->FieldDefs().Add(L("nev"), ftWideString, 200);
    cdsRaktarak->FieldDefs().Add(L("mennyiseg"), ftFloat);
    cdsRaktarak->AddIndex(L("nev"), L("nev"));
    cdsRaktarak->SetIndexName(L("nev"));
    cdsCsomagok = new TTervixClientDataSet(this);
    cdsCsomagok->FieldDefs().Add(L("kod"), ftInteger);
    cdsCsomagok->FieldDefs().Add(L("csomag_azonosito"), ftWideString, 50);
    cdsCsomagok->FieldDefs().Add(L("kulso_azo"), ftWideString, 100);
    cdsCsomagok->FieldDefs().Add(L("mennyiseg"), ftFloat);
    cdsCsomagok->FieldDefs().Add(L("eredeti_mennyiseg"), ftFloat);
    cdsCsomagok->FieldDefs().Add(L("allapot_nev"), ftWideString, 100);
    cdsCsomagok->FieldDefs().Add(L("mrraktar_nev"), ftWideString, 200);
    // This index sets the printing order whatever order the source rows came in; kod decides
    // between packages with the same outside id.
    cdsCsomagok->AddIndex(L("sorrend"), L("kulso_azo;kod"));
    cdsCsomagok->SetIndexName(L("sorrend"));
    // The packages of the store being printed.
    cdsCsomagok->OnFilterRecord = [this](TDataSet* d, bool& accept) {
        accept = d->FieldByName(L("mrraktar_nev"))->AsString() == FAktRaktar;
    };

    Report = QrElemek::A4Riport(this, L("Report"), L("Cikk csomagok egyszerű listája"));
    Report->SetDataSet(cdsRaktarak);
    const double w = Report->PrintAreaPx().width();

    TQRBand* fej = Report->CreateBand(rbPageHeader, L("PageHeaderBand1"));
    fej->Height = 64;
    auto* cim = QrElemek::Felirat(fej, QString(), QRectF(0, 0, w * 0.75, 20), {.Felkover = true});
    // The title is fetched at printing time, because FCim is still empty while the bands are being
    // built.
    cim->OnPrint = [this](TQRPrintable*, QString& v) { v = FCim; };
    auto* oldal = QrElemek::Felirat(fej, QString(), QRectF(w * 0.75, 0, w * 0.25, 20), {});
    oldal->Alignment = Qt::AlignRight;
    oldal->OnPrint = [this](TQRPrintable*, QString& v) { v = QString::number(Report->PageNumber()) + L(". oldal"); };
    auto* ido = QrElemek::Felirat(fej, QString(), QRectF(w * 0.6, 20, w * 0.4, 18), {});
    ido->Alignment = Qt::AlignRight;
    ido->OnPrint = [](TQRPrintable*, QString& v) { v = FormatDateTime(L("yyyy.mm.dd. hh:nn"), Now()); };
    auto* alcim = QrElemek::Felirat(fej, L("Készlet raktáranként"), QRectF(0, 40, w, 20), {.Felkover = true});
    alcim->Font.Underline = true;

    TQRBand* raktar = Report->CreateBand(rbDetail, L("DetailBand1"));
    raktar->Height = 26;
    auto* rsor = QrElemek::Felirat(raktar, QString(), QRectF(0, 6, w, 18), {.Felkover = true});
    rsor->OnPrint = [this](TQRPrintable*, QString& v) {
        // The pattern prints at least two and at most four decimals: 12.5 appears with two, 0.1255
        // with four.
        v = L("Raktár név: ") + cdsRaktarak->FieldByName(L("nev"))->AsString() + L(" - Mennyiség: ")
            + FormatFloat(L(",##0.00##"), cdsRaktarak->FieldByName(L("mennyiseg"))->AsFloat());
    };
    // The name must be set before the filter is renewed, since the filter handler compares with
    // it. Switching the filter off and on makes the rows be tested again for the new store;
    // without that the packages of the previous store would remain. First puts the sub-detail at
    // the start of the new group.
    raktar->BeforePrint = [this](TQRBand*, bool&) {
        FAktRaktar = cdsRaktarak->FieldByName(L("nev"))->AsString();
        cdsCsomagok->SetFiltered(false);
        cdsCsomagok->SetFiltered(true);
        cdsCsomagok->First();
    };

    // The shares add up to 1.00 of the print width. The headings and the data use the same list,
    // which keeps their frames aligned.
    const QList<double> szelessegek = {w * 0.22, w * 0.30, w * 0.16, w * 0.16, w * 0.16};
    TQRSubDetail* csomagok = Report->CreateSubDetail(L("SubDetailCsomagok"));
    csomagok->SetDataSet(cdsCsomagok);
    csomagok->Height = 20;
    // The sub-detail's own header, printed before each store's packages only.
    auto* oszlopok = new TQRBand(Report, rbGroupHeader);
    oszlopok->SetName(L("GroupHeaderCsomagok"));
    oszlopok->Height = 20;
    csomagok->HeaderBand = oszlopok;
    QList<TQRPrintable*> fejek;
    for (const char* c : {"Azo", "Külső azo", "Mennyiség", "Állapot", "Eredeti menny."})
        fejek << QrElemek::Felirat(oszlopok, L(c), QRectF(0, 0, 10, 10), {.Felkover = true});
    Sor(oszlopok, fejek, szelessegek);
    QList<TQRPrintable*> mezok;
    // The order must follow the headings above, and the positions picked for bold and italic below
    // count into this list.
    for (const char* m : {"csomag_azonosito", "kulso_azo", "mennyiseg", "allapot_nev", "eredeti_mennyiseg"}) {
        auto* t = csomagok->Add<TQRDBText>();
        t->SetDataSet(cdsCsomagok);
        t->DataField = L(m);
        t->Font.PointSize = 9;
        mezok << t;
    }
    // The casts hold because mezok contains only the TQRDBText objects added in the loop.
    // Positions 1, 2 and 4 are kulso_azo, mennyiseg and eredeti_mennyiseg.
    static_cast<TQRDBText*>(mezok[1])->Font.Bold = true;
    static_cast<TQRDBText*>(mezok[2])->Font.Bold = true;
    static_cast<TQRDBText*>(mezok[4])->Font.Italic = true;
    Sor(csomagok, mezok, szelessegek);
}

Tfra_QRPEgyszeruCsomagLista::~Tfra_QRPEgyszeruCsomagLista() = default;

void Tfra_QRPEgyszeruCsomagLista::Init(int aCikk_Kod, TDataSet* aCsomagok)
{
    cdsRaktarak->Close();
    cdsRaktarak->CreateDataSet();
    // An earlier print leaves the filter on the last store, so it is lifted before the set is
    // rebuilt and filled with packages of all stores.
    cdsCsomagok->SetFiltered(false);
    cdsCsomagok->Close();
    cdsCsomagok->CreateDataSet();
    {
        // The guard covers this block only, so the caller's grid does not follow the walk through
        // the rows.
        const TDisableControls tiltas(aCsomagok);
        // If neither column exists, the packages all fall into one group with an empty name.
        TField* raktarNev = aCsomagok->FindField(L("raktar_nev"));
        if (!raktarNev)
            raktarNev = aCsomagok->FindField(L("mrraktar_nev"));
        std::map<QString, double> raktarak;
        for (aCsomagok->First(); !aCsomagok->Eof(); aCsomagok->Next()) {
            cdsCsomagok->Append();
            // A column the source lacks is simply left empty in the copy. mennyiseg is different,
            // because the sum below reads it by FieldByName.
            for (const char* m :
                 {"kod", "csomag_azonosito", "kulso_azo", "mennyiseg", "eredeti_mennyiseg", "allapot_nev"})
                if (TField* f = aCsomagok->FindField(L(m)))
                    cdsCsomagok->FieldByName(L(m))->SetValue(f->Value());
            const QString nev = raktarNev ? raktarNev->AsString() : QString();
            cdsCsomagok->FieldByName(L("mrraktar_nev"))->SetAsString(nev);
            cdsCsomagok->Post();
            // A new name starts at 0. Packages of 10.5 and 4.25 in one store give 14.75; each
            // partial sum is rounded, so floating-point residue does not build up over many
            // packages.
            double& r = raktarak[nev];
            r = TervixCommonTools::Kerekit4Tizedes(r + aCsomagok->FieldByName(L("mennyiseg"))->AsFloat());
        }
        // The packages carry the same nev string as the key used here, and the filter needs this
        // exact match to find them.
        for (const auto& [nev, menny] : raktarak) {
            cdsRaktarak->Append();
            cdsRaktarak->FieldByName(L("nev"))->SetAsString(nev);
            cdsRaktarak->FieldByName(L("mennyiseg"))->SetAsFloat(menny);
            cdsRaktarak->Post();
        }
        aCsomagok->First();
    }
    cdsRaktarak->First();
    TTervixCCSIRekord ccsi;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, true, true, ccsi);
    // The exception leaves Init before the title is set, and the callers then never reach the
    // preview.
    if (ccsi.Auto)
        throw Exception(L("Nem sarzs anyag!"));
    FCim = ccsi.CikkSzam + L(" ") + ccsi.Nev + L(" - X: ") + ccsi.X.toString() + L(" - Súly: ")
           + FloatToStr(ccsi.GrammSuly) + L(" - Me: ") + ccsi.Me;
    Report->ClearPrepared();
}
