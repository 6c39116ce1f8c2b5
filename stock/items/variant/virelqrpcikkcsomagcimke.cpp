/*
 * Prints package labels from an in-memory table, keeps each layout's print settings in the local
 * ini file, and turns scanned text into a package code. Every printing entry ends in
 * KodokNyomtatasa, which reads the packages once, then fills the frame's Cimkek table and calls
 * Nyomtatas for one layout after another. Both reports are bound to that one table, so it has to
 * be emptied and refilled between layouts. The print run and the settings functions meet in one
 * ini section per layout. The look-up yields a code first, and the information text is then
 * queried by that code.
 */
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/kxquickreptools.h"

#include <memory>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

QString IgenNem(bool b)
{
    return b ? L("igen") : L("nem");
}

// The copy count shares the layout's section with the three target keys below, but it is read and
// written on its own, so a section may hold a count and no print target.
const char* const cDbKulcs = "DB";
// The print target's keys, as the print-target dialog's record holds it.
const char* const cNyomtatoKulcs = "NyomtatoNev";
const char* const cTalcaKulcs = "TalcaKod";
const char* const cDuplexKulcs = "DuplexMod";

// The ini object belongs to the local store; the functions here fetch it for each access, write
// through it and do not delete it.
TIniFile* Ini()
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
}

// The article number with its label check code when one can be computed.
QString CikkszamEllenorzoKoddal(const QString& Cikkszam)
{
    // A failed or empty check code must not stop a label or an information text, so the exception
    // is swallowed and the plain article number is returned. With number "A100" and code "7" the
    // result is "A100 - 7".
    try {
        const QString k = TervixUtils::CimkeEllenorzoKod(Cikkszam);
        if (!k.isEmpty())
            return Cikkszam + L(" - ") + k;
    } catch (const std::exception&) {
    }
    return Cikkszam;
}

// A null field gives an empty text and not "0", so an unknown size or weight stays distinguishable
// from a real zero.
QString SzamSzoveg(TField* F)
{
    return F->IsNull() ? QString() : FloatToStr(F->AsFloat());
}

// The integer codes of a list as an array literal for a bound parameter;
// texts that are not integers are left out.
QString KodTomb(const QStringList& Kodok)
{
    // Each text is converted to an integer and back, so only digits and a sign can get between the
    // braces. The list "12", " 7 ", "x" becomes {12,7}. An empty result is {}, which is still a
    // valid array and matches no row in the "= any(...)" conditions. Duplicates stay in, but do
    // not multiply the rows found.
    QStringList k;
    for (const QString& s : Kodok) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        if (ok)
            k << QString::number(v);
    }
    return L("{") + k.join(u',') + L("}");
}

}  // namespace

// ------------------------------------------------------------ label frame

Tqrp_Virel_CikkCsomagCimke::Tqrp_Virel_CikkCsomagCimke(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("qrp_Virel_CikkCsomagCimke"));
    // The reports built at the end of this constructor bind to this table, so it must exist with
    // all its fields before Felepites runs.
    Cimkek = new TClientDataSet(this);
    Cimkek->setObjectName(L("mCimkek"));
    TFieldDefs& d = Cimkek->FieldDefs();
    d.Add(L("id"), ftInteger);
    d.Add(L("azo"), ftString, 20);
    // Quantities and sizes are texts because they are stored ready for print, with the unit or the
    // "x" already joined to the number.
    d.Add(L("menny"), ftString, 30);
    d.Add(L("cikkxy"), ftString, 30);
    d.Add(L("cikkszi"), ftString, 10);
    d.Add(L("cikksuly"), ftFloat);
    d.Add(L("nev"), ftString, 250);
    d.Add(L("cikkszam"), ftString, 50);
    d.Add(L("kell_mennyiseg"), ftBoolean);
    d.Add(L("eredeti_mennyiseg"), ftString, 30);
    d.Add(L("kulso_azo"), ftString, 50);
    Cimkek->CreateDataSet();
    // Both layouts are built up front over the same table; Nyomtatas later picks one of them.
    // Felepites also sets the matching barcode pointer, FKicsiKod or FNagyKod.
    FKicsi = Felepites(0);
    FNagy = Felepites(1);
}

Tqrp_Virel_CikkCsomagCimke::~Tqrp_Virel_CikkCsomagCimke() = default;

// Layouts other than 0 and 1 give nullptr, which Nyomtatas turns into an exception.
TQuickRep* Tqrp_Virel_CikkCsomagCimke::Report(int aTipus) const
{
    return aTipus == 0 ? FKicsi : aTipus == 1 ? FNagy : nullptr;
}

// Builds one layout from top to bottom with a running y: every block is placed at y and then adds
// its own height. The blocks take 54 mm on the small label (16 + 1 + 8 + 5 x 4 + 5 + 4) and 109 mm
// on the large one (40 + 1 + 16 + 5 x 7 + 10 + 7). A new row has to fit in what is left of the
// page height.
TQuickRep* Tqrp_Virel_CikkCsomagCimke::Felepites(int aTipus)
{
    const bool nagy = aTipus == 1;
    auto* r = new TQuickRep(this);
    r->SetName(nagy ? L("qrNagy") : L("qrKicsi"));
    r->ReportTitle = nagy ? L("VIREL cikk csomag címkék") : L("Cikk csomag címkék");
    r->Page.PaperSize = qrCustom;
    r->Page.Orientation = poLandscape;
    // Portrait values: landscape turns them into 100 wide.
    r->Page.Width = nagy ? 150 : 60;
    r->Page.Length = 100;
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 1;
    r->PrevInitialMaximized = true;
    r->PrintIfEmpty = false;
    r->SetDataSet(Cimkek);
    // The print area depends on the paper size, orientation and margins, so it may be read only
    // after those are set.
    const double w = r->PrintAreaPx().width();
    const double mm = MMToQRPixels(1);
    const double betu = nagy ? 12 : 8;
    const double sor = (nagy ? 7 : 4) * mm;
    const double cimkeW = (nagy ? 22 : 16) * mm;

    TQRBand* b = r->CreateBand(rbDetail, L("DetailBand1"));
    // The band is as tall as the printable area, so one table row fills one label and the next row
    // starts a new page without a forced break.
    b->Height = r->PrintAreaPx().height();
    b->ForceNewPage = false;
    double y = 0;
    // The barcode is not bound to a field like the texts below; the BeforePrint handler gives it
    // its text for each row.
    auto* kod = b->Add<TQRBarcode>(L("bcAzo"));
    kod->Symbology = 20;   // Code 128
    kod->ShowText = true;
    kod->Alignment = Qt::AlignHCenter;
    kod->Font.Family = L("Tahoma");
    kod->Font.PointSize = 8;
    const double kodH = (nagy ? 40 : 16) * mm;
    // The symbol keeps 2 mm free on both sides, hence the width less 4 mm; Code 128 needs blank
    // space beside the bars to be readable.
    kod->SetBounds(2 * mm, y, w - 4 * mm, kodH);
    y += kodH + mm;
    const double azoH = (nagy ? 16 : 8) * mm;
    QrElemek::Adat(b, Cimkek, L("azo"), QRectF(0, y, w, azoH),
                   {.Pont = nagy ? 36.0 : 18.0, .Felkover = true, .Igazitas = Qt::AlignHCenter, .Csalad = L("Arial")},
                   L("azo"));
    y += azoH;
    // Places a caption of width cimkeW and gives the rest of the line to the bound value. It
    // captures y by reference and moves it on, so the order of the calls below is the order of the
    // lines on the label.
    const auto Sor = [&](const QString& Cim, const char* Mezo) {
        QrElemek::Felirat(b, Cim, QRectF(0, y, cimkeW, sor), {.Pont = betu, .Csalad = L("Arial")});
        QrElemek::Adat(b, Cimkek, QString::fromLatin1(Mezo), QRectF(cimkeW, y, w - cimkeW, sor),
                       {.Pont = betu, .Felkover = true, .Csalad = L("Arial")}, QString::fromLatin1(Mezo));
        y += sor;
    };
    Sor(nagy ? L("Csz:") : L("Cikkszám:"), "cikkszam");
    Sor(L("Név:"), "nev");
    Sor(L("Méret:"), "cikkxy");
    Sor(L("SZI:"), "cikkszi");
    Sor(L("Súly:"), "cikksuly");
    const double mennyH = (nagy ? 10 : 5) * mm;
    // The quantity and the original quantity share one line, 60 and 40 percent of the width, so y
    // moves on once for both.
    TQRDBText* menny = QrElemek::Adat(
        b, Cimkek, L("menny"), QRectF(0, y, w * 0.6, mennyH),
        {.Pont = nagy ? 20.0 : 10.0, .Felkover = true, .Igazitas = Qt::AlignHCenter, .Csalad = L("Arial")}, L("menny"));
    TQRDBText* eredeti = QrElemek::Adat(b, Cimkek, L("eredeti_mennyiseg"), QRectF(w * 0.6, y, w * 0.4, mennyH),
                                        {.Pont = betu, .Csalad = L("Arial")}, L("eredeti_mennyiseg"));
    // The caption is added at print time, so the table field holds just the amount and its unit.
    eredeti->OnPrint = [](TQRPrintable*, QString& v) {
        if (!v.isEmpty())
            v = L("Eredeti: ") + v;
    };
    y += mennyH;
    TQRLabel* ido =
        QrElemek::Felirat(b, QString(), QRectF(0, y, w, sor), {.Pont = nagy ? 10.0 : 7.0, .Csalad = L("Arial")});
    // The time is taken while the label is being rendered, not when the report is built, so a
    // frame that is kept and printed later still shows the current time.
    ido->OnPrint = [](TQRPrintable*, QString& v) { v = L("Időpont: ") + DateTimeToStr(Now()); };
    // This is a starting state: the BeforePrint handler sets Enabled again from kell_mennyiseg for
    // each row, so the small layout shows the quantity too when the row asks for it.
    if (!nagy)
        menny->Enabled = false;

    // Runs for each row before the band is drawn, and copies into the controls what is not bound
    // to the table: the barcode text and the visibility of the quantity. An exception is logged
    // and kept here, so that one row does not end the whole run.
    b->BeforePrint = [this, kod, menny](TQRBand*, bool&) {
        try {
            Naploz(L("Címke Detail band nyomtatása kezdete."));
            const QString azo = Cimkek->FieldByName(L("azo"))->AsString();
            Naploz(L("Vonalkód generálás: ") + azo);
            kod->Text = azo;
            menny->Enabled = Cimkek->FieldByName(L("kell_mennyiseg"))->AsBoolean();
            Naploz(L(" - kész."));
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(L("Címke Detail band nyomtatási hiba: ") + QString::fromUtf8(e.what()));
        }
    };
    b->AfterPrint = [](TQRBand*, bool Nyomtatva) { Naploz(L("Címke Detail band nyomtatva: ") + IgenNem(Nyomtatva)); };
    (nagy ? FNagyKod : FKicsiKod) = kod;
    return r;
}

// Prints or previews the rows now in Cimkek; the caller fills the table with labels of this one
// layout beforehand. Any mode but 0 asks first, and any mode but 1 ends in the preview. An empty
// table or a "no" returns quietly, so the caller cannot tell these from a finished run.
void Tqrp_Virel_CikkCsomagCimke::Nyomtatas(int aTipus, int aMod)
{
    // Checked before the question, so the user is not asked about printing nothing.
    if (Cimkek->IsEmpty())
        return;
    if (aMod != 0 && !TervixQuestion(L("Szeretne csomag címkét nyomtatni?")))
        return;
    TQuickRep* r = Report(aTipus);
    if (!r)
        throw Exception(L("Érvénytelen címke típus: ") + QString::number(aTipus) + L("!"));
    // Points the public symbol at the layout about to run; code outside the frame reaches the
    // right barcode through it.
    Vonalkod = aTipus == 0 ? FKicsiKod : FNagyKod;

    bool egyedi = false;
    TTervixEgyediTalcaInfoRec cel;
    int db = 1;
    VirelQRPCikkCsomagCimke::CimkeNyomtatoBeallitas(aTipus, egyedi, cel, db);
    // A full copy taken before any change. The report object outlives this call, so without
    // putting the copy back a custom tray would stay set for its next run.
    const TQRPrinterSettings eredeti = r->PrinterSettings;
    if (egyedi) {
        Naploz(L("Eredeti tálca beállítások elmentése."));
        Naploz(L("Egyedi tálca beállítások."));
        r->PrinterSettings.UseCustomBinCode = true;
        r->PrinterSettings.CustomBinCode = cel.TalcaKod;
        r->PrinterSettings.CustomBinSource = cel.TalcaNev;
        // The printer is stored by name because indexes shift when printers are added or removed.
        // indexOf gives -1 when the list has no such name; the index is logged just below, which
        // helps to trace a label sent elsewhere.
        r->PrinterSettings.PrinterIndex = qrprinters::PrinterNames().indexOf(cel.NyomtatoNev);
        Naploz(L("Printer index: ") + QString::number(r->PrinterSettings.PrinterIndex) + L("\r\n") + L("Bin: ")
               + QString::number(cel.TalcaKod));
        // One stored number feeds both settings: mode 0 gives duplex off and 0, mode 2 gives
        // duplex on and 2.
        r->PrinterSettings.Duplex = cel.DuplexMod > 0;
        r->PrinterSettings.ExtendedDuplex = cel.DuplexMod;
        Naploz(L("Duplexek: ") + IgenNem(r->PrinterSettings.Duplex) + L(" / ") + QString::number(cel.DuplexMod));
        Naploz(L(" - kész."));
    }
    // Catches its own exceptions because it is called by the guard below on leaving the block,
    // possibly while another exception is already on its way.
    const auto Visszaallitas = [&] {
        if (!egyedi)
            return;
        try {
            Naploz(L("Egyedi nyomtató beállítások visszaállítása."));
            r->PrinterSettings = eredeti;
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        }
    };
    {
        // Declared before the run starts, so the printer settings are put back after a normal end
        // and after an exception alike.
        TRestoreGuard vissza([&] { Visszaallitas(); });
        Naploz(L("Report nyomtatás kezdete."));
        Naploz(L("Barcode beállítása."));
        Naploz(L("Címkék naplózása."));
        QString lista = L("Nyomtatandó címkék listája: ");
        for (Cimkek->First(); !Cimkek->Eof(); Cimkek->Next())
            lista += L("\r\n") + Cimkek->FieldByName(L("id"))->AsString() + L(": ")
                     + Cimkek->FieldByName(L("azo"))->AsString();
        Naploz(lista);
        // The listing loop above has left the cursor behind the last row, so it is moved back
        // before the report reads the table.
        Cimkek->First();
        Naploz(L("Elsőre állunk."));
        Naploz(L(" - kész."));
        r->ClearPrepared();
        if (aMod == 1) {
            Naploz(L("Nyomtatás."));
            r->Print();
        } else {
            Naploz(L("Megtekintés."));
            r->PreviewModal();
        }
        Naploz(L(" - kész."));
        Naploz(L("Nyomtatott rekordok száma: ") + QString::number(Cimkek->RecordCount()));
        // With one label to a page, this number and the record count above should agree for a
        // completed run, which makes the two log lines a quick check.
        Naploz(L("Nyomtatott oldalak száma: ") + QString::number(r->PageCount()));
    }
}

// ------------------------------------------------------------ settings

namespace VirelQRPCikkCsomagCimke {

// Layout 1 gives "VIREL.CIKK_CSOMAG_CIMKE.EGYEDI_NYOMTATAS.1". Readers and writers both build the
// name here; a changed prefix would leave the settings already stored on the workstations unread.
QString BeallitasSzekcio(int aTipus)
{
    return L("VIREL.CIKK_CSOMAG_CIMKE.EGYEDI_NYOMTATAS.") + QString::number(aTipus);
}

void CsomagCimkeTipusokFeltoltese(TClientDataSet* aTabla)
{
    // Closing, lifting the read-only flag and clearing the field definitions come first so that a
    // table already filled by this function can be filled again.
    aTabla->Close();
    aTabla->SetReadOnly(false);
    aTabla->FieldDefs().Clear();
    aTabla->FieldDefs().Add(L("kod"), ftInteger);
    aTabla->FieldDefs().Add(L("nev"), ftString, 100);
    aTabla->CreateDataSet();
    // The sign of the code carries meaning elsewhere: the print query takes codes from 0 up, and
    // the print target dialog removes the negative row, as there is nothing to set up for it.
    const struct {
        int Kod;
        const char* Nev;
    } tipusok[] = {{-1, "Nincs címke nyomtatás"}, {0, "Alap (kis méretű - 60x100)"}, {1, "Nagy méretű (150x100)"}};
    for (const auto& t : tipusok) {
        aTabla->Append();
        aTabla->FieldByName(L("kod"))->SetAsInteger(t.Kod);
        aTabla->FieldByName(L("nev"))->SetAsString(L(t.Nev));
        aTabla->Post();
    }
    aTabla->SetReadOnly(true);
    aTabla->First();
}

// A layout without a stored count prints one copy. The value is not limited here: with a stored 0,
// KodokNyomtatasa adds no rows for the layout and nothing is printed.
int CimkePeldanyszam(int aTipus)
{
    return Ini()->ReadInteger(BeallitasSzekcio(aTipus), L(cDbKulcs), 1);
}

void CimkePeldanyszamMentese(int aTipus, int aDb)
{
    Ini()->WriteInteger(BeallitasSzekcio(aTipus), L(cDbKulcs), aDb);
    // Written out at once, so the new count does not depend on a later save of the ini file.
    Ini()->UpdateFile();
}

// All three outputs are set on every call. Without a stored printer name vCel stays at its default
// values, even if tray or duplex keys exist, while vDb is still read. A stored printer without the
// other two keys gets tray code -1 and duplex mode 0.
void CimkeNyomtatoBeallitas(int aTipus, bool& vVan, TTervixEgyediTalcaInfoRec& vCel, int& vDb)
{
    const QString sz = BeallitasSzekcio(aTipus);
    vCel = TTervixEgyediTalcaInfoRec();
    // The copy count alone is no print target.
    vVan = Ini()->ValueExists(sz, L(cNyomtatoKulcs));
    if (vVan) {
        vCel.NyomtatoNev = Ini()->ReadString(sz, L(cNyomtatoKulcs), QString());
        vCel.TalcaKod = Ini()->ReadInteger(sz, L(cTalcaKulcs), -1);
        vCel.DuplexMod = Ini()->ReadInteger(sz, L(cDuplexKulcs), 0);
    }
    vDb = CimkePeldanyszam(aTipus);
}

// Runs two dialogs in a row, and nothing is written until both are accepted. The layout chosen in
// the first one, not aTipus, decides which section is read and changed.
void CimkeNyomtatasiCelBeallitasa(int aTipus)
{
    TClientDataSet tipusok;
    CsomagCimkeTipusokFeltoltese(&tipusok);
    tipusok.SetReadOnly(false);
    // The loop header has no step: Delete already brings the following row under the cursor, so
    // Next is called just for rows that stay. From -1, 0, 1 the first is deleted and the cursor
    // then stands on 0.
    for (tipusok.First(); !tipusok.Eof();) {
        if (tipusok.FieldByName(L("kod"))->AsInteger() < 0)
            tipusok.Delete();
        else
            tipusok.Next();
    }
    tipusok.SetReadOnly(true);
    TDataSource ds;
    ds.SetDataSet(&tipusok);
    // Holds the preset going in and the chosen code coming out.
    QVariant kod = aTipus;
    if (!frmGetValue::GetLookupValue(L("Címke típus választása"), L("Címke típus"), kod, &ds, L("kod"), L("nev"),
                                     L("Név")))
        return;
    const int tipus = kod.toInt();
    const QString sz = BeallitasSzekcio(tipus);
    bool van = false;
    TTervixEgyediTalcaInfoRec cel;
    int db = 1;
    CimkeNyomtatoBeallitas(tipus, van, cel, db);
    if (!DispatchHooks.NyomtatasiCelValasztasProc)
        return;
    // The dialog opens on the stored printer, or on the current one when the layout has no target
    // yet.
    QString nyomtato = cel.NyomtatoNev;
    if (nyomtato.isEmpty())
        kxquickreptools::GetPrinterName(kxquickreptools::CurrentPrinterIndex(), nyomtato);
    // The copy count and the preview flag serve this dialog call and are not stored; the layout's
    // own count is changed through CimkePeldanyszamMentese.
    int peldany = 1;
    bool csakElonezet = false, egyedi = van;
    if (!DispatchHooks.NyomtatasiCelValasztasProc(nyomtato, false, peldany, csakElonezet, false, cel, L("Címke"),
                                                     sz, egyedi))
        return;
    if (egyedi) {
        Ini()->WriteString(sz, L(cNyomtatoKulcs), cel.NyomtatoNev);
        Ini()->WriteInteger(sz, L(cTalcaKulcs), cel.TalcaKod);
        Ini()->WriteInteger(sz, L(cDuplexKulcs), cel.DuplexMod);
    } else {
        // Removing the printer name is what makes CimkeNyomtatoBeallitas report no target. The
        // tray and duplex keys go with it, so they cannot be combined with a printer chosen later.
        for (const char* k : {cNyomtatoKulcs, cTalcaKulcs, cDuplexKulcs})
            Ini()->DeleteKey(sz, L(k));
    }
    Ini()->UpdateFile();
    TervixShowMessage(L("Sikeres módosítás!"));
}

// ------------------------------------------------------------ printing

namespace {

// Reads the packages once and walks the result again for each layout found, because every layout
// has its own paper, printer and copy count. Returns false when no package has a printable layout;
// true means that layouts were processed, even if the user declined the question or closed the
// preview.
bool KodokNyomtatasa(const QStringList& aKodok, int aMod)
{
    // The condition on cimke_tipus_kod also drops packages without an article, since a null from
    // the left join does not satisfy it. A code passed twice still gives one row.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L(" select cikk_egyseg.*,  cikk.szalirany,  cikk.cikkszam, cikk.nev, cikk.x, cikk.y, cikk.suly,"
                   " cikk.cimke_tipus_kod, cikk.me  from cikk_egyseg  left join cikk on cikk.kod = cikk_egyseg.cikk_kod "
                   " where cikk_egyseg.kod = any(cast(:kodok as integer[])) and cikk.cimke_tipus_kod >= 0 "
                   " order by cikk_egyseg.kod ")));
    q->ParamByName(L("kodok"))->SetAsString(KodTomb(aKodok));
    q->Open();
    // Collects the distinct layouts in the order of their first package: rows with 1, 0, 1 give
    // runs for 1 and then 0.
    QList<int> tipusok;
    for (q->First(); !q->Eof(); q->Next()) {
        const int t = q->FieldByName(L("cimke_tipus_kod"))->AsInteger();
        if (!tipusok.contains(t))
            tipusok << t;
    }
    if (tipusok.isEmpty())
        return false;
    Tqrp_Virel_CikkCsomagCimke keret;
    TClientDataSet* c = keret.Cimkek;
    for (int tipus : tipusok) {
        // Without this the labels of the previous layout would be printed again in this one.
        c->EmptyDataSet();
        // Copies are made as repeated rows, not as a printer setting: three packages with a count
        // of 2 give six rows, with ids 1 to 6. The ids start again for each layout.
        const int db = CimkePeldanyszam(tipus);
        int id = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            if (q->FieldByName(L("cimke_tipus_kod"))->AsInteger() != tipus)
                continue;
            const QString me = q->FieldByName(L("me"))->AsString();
            for (int i = 0; i < db; ++i) {
                c->Append();
                c->FieldByName(L("id"))->SetAsInteger(++id);
                c->FieldByName(L("azo"))->SetAsString(q->FieldByName(L("kod"))->AsString());
                c->FieldByName(L("menny"))->SetAsString(SzamSzoveg(q->FieldByName(L("mennyiseg"))) + L(" ") + me);
                c->FieldByName(L("cikkxy"))->SetAsString(SzamSzoveg(q->FieldByName(L("x"))) + L(" x ")
                                                         + SzamSzoveg(q->FieldByName(L("y"))));
                c->FieldByName(L("cikkszi"))->SetAsString(q->FieldByName(L("szalirany"))->AsString());
                // The weight is a number field, so an unknown weight is left null and is not
                // turned into 0.
                if (!q->FieldByName(L("suly"))->IsNull())
                    c->FieldByName(L("cikksuly"))->SetAsFloat(q->FieldByName(L("suly"))->AsFloat());
                c->FieldByName(L("nev"))->SetAsString(q->FieldByName(L("nev"))->AsString());
                c->FieldByName(L("cikkszam"))->SetAsString(
                    CikkszamEllenorzoKoddal(q->FieldByName(L("cikkszam"))->AsString()));
                c->FieldByName(L("kell_mennyiseg"))->SetAsBoolean(true);
                c->FieldByName(L("eredeti_mennyiseg"))
                    ->SetAsString(SzamSzoveg(q->FieldByName(L("eredeti_mennyiseg"))) + L(" ") + me);
                c->FieldByName(L("kulso_azo"))->SetAsString(QString());
                c->Post();
            }
        }
        // Called once per layout, so a mode that asks puts its question again for every layout.
        keret.Nyomtatas(tipus, aMod);
    }
    return true;
}

}  // namespace

// Walks the whole data set and leaves its cursor at the end, so callers that show the set have to
// restore their position. Rows with a null field are skipped; if no code remains, the result is
// false.
bool CsomagCimkekNyomtatasaAdathalmazbol(TDataSet* aDS, const QString& aMezo, int aMod)
{
    QStringList kodok;
    for (aDS->First(); !aDS->Eof(); aDS->Next())
        if (!aDS->FieldByName(aMezo)->IsNull())
            kodok << aDS->FieldByName(aMezo)->AsString();
    return KodokNyomtatasa(kodok, aMod);
}

// Queries the codes first, so those with no row in cikk_egyseg drop out here; the remaining ones
// take the same path as a data set.
bool CsomagCimkekNyomtatasaKodokkal(const QStringList& aKodok, int aMod)
{
    if (aKodok.isEmpty())
        return false;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select kod from cikk_egyseg where kod = any(cast(:kodok as integer[]))")));
    q->ParamByName(L("kodok"))->SetAsString(KodTomb(aKodok));
    q->Open();
    return CsomagCimkekNyomtatasaAdathalmazbol(q.get(), L("kod"), aMod);
}

// Voucher lines without a package have a null egyseg_kod and are skipped by the called function.
// Its result is not passed on.
void BizonylatCsomagCimkeinekNyomtatasa(int aBizfoKod, int aMod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select bizal.egyseg_kod from bizal where kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(aBizfoKod);
    q->Open();
    CsomagCimkekNyomtatasaAdathalmazbol(q.get(), L("egyseg_kod"), aMod);
}

// ------------------------------------------------------------ look-up

bool Csomag_Vonalkod_Keresese(const QString& aVonalkod, int& vKod)
{
    // Three kinds of text are told apart: a bracketed package code, a plain number, which may be a
    // package code or an external identifier, and any other text, which can be just an external
    // identifier.
    QString s = aVonalkod.trimmed();
    vKod = -1;
    // One bracket is enough: "[123]", "[123" and "123]" all give 123. This branch does not query
    // the database, so a true result does not prove that the package exists; CsomagVonalkodAlapjan
    // finds that out through CsomagInfoSzoveg. "[abc]" gives -1 and ends in the error below.
    if (s.startsWith(u'[') || s.endsWith(u']')) {
        if (s.startsWith(u'['))
            s.remove(0, 1);
        if (s.endsWith(u']'))
            s.chop(1);
        bool ok = false;
        const int k = s.trimmed().toInt(&ok);
        vKod = ok ? k : -1;
    } else {
        // The conversion also fails for numbers too large for an int, so a 13-digit barcode is
        // searched as an external identifier alone.
        bool szam = false;
        const int k = s.toInt(&szam);
        // The scanned text is bound, never quoted into the statement.
        QString feltetel = L("( ce.kod = :kod) or  (kulso_azo = :azo)");
        // The statement may name :kod only when a value is bound to it, so the condition and the
        // binding below hang on the same flag.
        if (!szam)
            feltetel = L(" (kulso_azo = :azo)");
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L(" select \r\n ce.kod, ce.kulso_azo, ce.mennyiseg, cikk.me, \r\n cikk.cikkszam , cikk.nev, cikk.x,"
                       " cikk.y, cikk.suly \r\n from cikk_egyseg ce \r\n left join cikk on cikk.kod = ce.cikk_kod \r\n"
                       " where True and \r\n ( \r\n")
                         + feltetel + L("\r\n") + L(" )  order by ce.kod")));
        if (szam)
            q->ParamByName(L("kod"))->SetAsInteger(k);
        q->ParamByName(L("azo"))->SetAsString(s);
        q->Open();
        if (q->IsEmpty()) {
            TervixErrorMessage(L("Nem található ilyen azonosítójú (\"") + s + L("\") csomag az adatbázisban!"));
            return false;
        }
        // A number can match one package by code and another by external identifier; with more
        // than one hit the user chooses from a list.
        if (q->RecordCount() == 1) {
            vKod = q->FieldByName(L("kod"))->AsInteger();
        } else {
            // The handlers keep a plain pointer to the query, which stays owned by q and outlives
            // the dialog. They read the row that is current when the button is pressed.
            TDataSet* ds = q.get();
            const auto Reszletek = [ds](QObject*) {
                int cikk = 0;
                QString szoveg;
                if (CsomagInfoSzoveg(ds->FieldByName(L("kod"))->AsInteger(), cikk, szoveg))
                    TervixShowMessage(szoveg);
            };
            const auto Info = [ds](QObject*) {
                Csomag_Eletut(ds->FieldByName(L("kod"))->AsInteger());
            };
            if (frmTervixSQLFuttatas::AdathalmazMutatasa(L("VIREL_TOBB_CSOMAG_VALASZTO"), L("Csomag kereső/választó"), ds,
                                                         nullptr, 0, 0, true, L("Részletek"), L("Info"), Reszletek,
                                                         Info, {}, {}, {}, {}, false, QString(), {})
                != mrOk)
                return false;
            // The dialog works on this same data set, so after it is accepted the current row is
            // the chosen package.
            vKod = q->FieldByName(L("kod"))->AsInteger();
        }
    }
    // Stops codes that were typed in brackets but cannot be valid, such as "[0]" or "[-5]", as
    // well as the -1 of a failed conversion.
    if (vKod <= 0) {
        TervixErrorMessage(L("Hibás csomagkód / vonalkód!"));
        return false;
    }
    return true;
}

// Left joins keep a package without a location or an article, whose lines then end in blanks. When
// the package is missing, vSzoveg receives a message and vCikkKod is left as it was, so callers
// must check the result before using the article code.
bool CsomagInfoSzoveg(int aKod, int& vCikkKod, QString& vSzoveg)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select ce.*, el.nev as el_nev, raktar.nev as r_nev,  cikk.kod as cikk_kod, cikk.cikkszam,"
                   " cikk.nev as cikk_nev, cikk.x, cikk.y, cikk.suly, cikk.me  from cikk_egyseg ce "
                   " left join cikk on cikk.kod = ce.cikk_kod  left join egyseg_lokacio el on el.kod = ce.lokacio_kod "
                   " left join raktar on raktar.kod = el.raktar_kod  where ce.kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(aKod);
    q->Open();
    if (q->IsEmpty()) {
        vSzoveg = L("A csomag nem található!");
        return false;
    }
    const auto M = [&](const char* n) { return q->FieldByName(L(n)); };
    const QString crlf = L("\r\n");
    const QString me = M("me")->AsString();
    vCikkKod = M("cikk_kod")->AsInteger();
    QString s = L("Csomag adatok: ") + crlf;
    s += L("Azo: ") + M("kod")->AsString() + crlf;
    s += L("Mennyiség: ") + SzamSzoveg(M("mennyiseg")) + L(" ") + me + crlf;
    s += L("Helykód: ") + M("el_nev")->AsString() + crlf;
    s += L("Raktár: ") + M("r_nev")->AsString() + crlf;
    s += L("Eredeti mennyiség: ") + SzamSzoveg(M("eredeti_mennyiseg")) + L(" ") + me + crlf;
    // The serial number line appears only for packages that have a starting number.
    if (!M("sorsz_tol")->IsNull())
        s += L("Sorszámok: ") + M("sorsz_tol")->AsString() + L(" - ") + M("sorsz_ig")->AsString() + crlf;
    s += L("----") + crlf;
    s += L("Létrehozva: ") + M("letrehozva")->AsString() + crlf;
    s += L("Cikkszám: ") + CikkszamEllenorzoKoddal(M("cikkszam")->AsString()) + crlf;
    s += L("Cikk név: ") + M("cikk_nev")->AsString() + crlf;
    s += L("Cikk méret: ") + SzamSzoveg(M("x")) + L("x") + SzamSzoveg(M("y")) + crlf;
    s += L("Cikk súly: ") + SzamSzoveg(M("suly")) + crlf;
    vSzoveg = s;
    return true;
}

// Asks, searches and describes in that order. Cancelling leaves vKod at -1 and the other two
// outputs unchanged; if the last step fails, vKod already holds the code that was not found.
bool CsomagVonalkodAlapjan(int& vKod, int& vCikkKod, QString& vInfo)
{
    QString vonalkod;
    vKod = -1;
    if (!frmGetValue::GetBarCodeValue(L("Alapanyag csomag keresése"), L("Vonalkód"), vonalkod, 20, false))
        return false;
    // The search shows its own error box, so a second message here would be one too many.
    if (!Csomag_Vonalkod_Keresese(vonalkod, vKod))
        return false;
    if (!CsomagInfoSzoveg(vKod, vCikkKod, vInfo)) {
        TervixErrorMessage(L("A megadott csomag (kód: ") + QString::number(vKod)
                           + L(") nem létezik, vagy lekérdezés nem volt sikeres!"));
        return false;
    }
    return true;
}

}  // namespace VirelQRPCikkCsomagCimke
