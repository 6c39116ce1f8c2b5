/*
 * Prints the material voucher of one calculation row, headed by either its job bag or its quote.
 * The form's constructor builds the bands and their named labels once; Elokeszites then opens the
 * header record, fills the captions, stacks the title blocks that apply and copies the requisition
 * list into the report's own dataset. While the report runs, SorNyomtatas fills the row labels
 * from the current row and adds up the totals the summary band shows. Elokeszites therefore has to
 * come before any output, and the form has to live until the output is finished, because the print
 * handlers point back to it.
 */
#include "costing/editor/rvagolap.h"

#include "costing/editor/igenyles.h"
#include "costing/editor/igenyleslista.h"
#include "costing/editor/riportelemek.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QVariant>

#include <functional>
#include "hooks/dispatchhooks.h"
#include "platform/core/utf8.h"

using TervixCommonTools::CrossTrans;
using RiportElemek::Felirat;
using RiportElemek::PartnerCeg;
using TervixNaplo::Naploz;

namespace {

// A null number prints as blank, so it can be told from a real 0.
QString SzamSzoveg(const TField* f) { return f->IsNull() ? QString() : FloatToStr(f->AsFloat()); }

// A column the dataset lacks reads as an empty string. The header row comes from either taska or
// ajanlat, and this lets one set of code read both; where the result goes through toInt(), a
// missing column becomes 0.
QString MezoErtek(TDataSet* d, const char* Mezo)
{
    TField* f = d->FindField(L(Mezo));
    return f ? f->AsString() : QString();
}

// The columns of a row: left edge and width in report pixels.
struct TOszlop {
    double X, W;
    // The layout loops recognise a column by comparing its value with a constant such as oDb, so
    // two columns must not share the same edge and width.
    constexpr bool operator==(const TOszlop&) const = default;
};
// (each at least as wide as its caption: "Sz.i.", "Mennyiség (Nyers)" over the two quantities)
constexpr TOszlop oPapir{0, 146}, oSuly{148, 36}, oSzi{186, 32}, oNyers{220, 106}, oVagott{328, 92},
    oDb{422, 70}, oDb2{494, 60}, oTag{556, 68}, oGep{626, 92};

void Oszlopfejek(TQRBand* b, double Y)
{
    const std::pair<TOszlop, const char*> fejek[] = {{oPapir, "Papír"},
                                                     {oSuly, "Súly"},
                                                     {oSzi, "Sz.i."},
                                                     {oNyers, "Nyers méret"},
                                                     {oVagott, "Vágott méret"},
                                                     {oDb, "Mennyiség (Nyers)"},
                                                     {oTag, "Tag"},
                                                     {oGep, "Gép"}};
    // The quantity caption covers two columns: 70 + 60 = 130 pixels from 422, ending at 552, just
    // before the next column at 556.
    for (const auto& [o, f] : fejek)
        Felirat(b, o.X, Y, o == oDb ? oDb.W + oDb2.W : o.W, CrossTrans(L(f)), 9, true);
}

}  // namespace

TRVagoLapForm::TRVagoLapForm(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("RVagoLapForm"));
    // This text is only a start: FejlecNyitas sets the statement and its parameter again before
    // each open.
    FejlecSQL = CreateTervixQuery(this, L("select * from taska where szam=:szam"));
    _tterhel = new TClientDataSet(this);
    _tterhel->setObjectName(L("_tterhel"));
    Report = new TQuickRep(this);
    Report->SetName(L("Report"));
    Init();
}

TRVagoLapForm::~TRVagoLapForm() = default;

void TRVagoLapForm::Init()
{
    Report->Page.Orientation = poPortrait;
    // With an empty requisition list the voucher still comes out, with its title data and
    // signature lines.
    Report->PrintIfEmpty = true;
    Report->SetDataSet(_tterhel);

    PageHeader = Report->CreateBand(rbPageHeader, L("PageHeader"));
    PageHeader->Height = 28;
    TQRLabel* cim = Felirat(PageHeader, 0, 2, 400, CrossTrans(L("Anyagutalvány")), 9, true);
    cim->Font.Italic = true;
    cim->Font.PointSize = 14;
    cim->Height = 24;

    // The first page's data: blocks of the title band, laid out per print
    // (job bag, its installation-238 line, the certification line, or the
    // quote).
    TaskaBand = Report->CreateBand(rbTitle, L("TaskaBand"));
    // Runs Keszit and takes the controls it added to the title band, those from index elotte on,
    // as one block. Each control's top is stored relative to the block, so that Elokeszites can
    // move the block without losing its inner layout. A control created outside these calls
    // belongs to no block and would neither move nor be switched off.
    auto blokk = [this](TBlokk& b, double Magassag, const std::function<void()>& Keszit) {
        const int elotte = int(TaskaBand->Controls().size());
        Keszit();
        for (int k = elotte; k < TaskaBand->Controls().size(); ++k) {
            b.Elemek << TaskaBand->Controls()[k];
            b.Tetok << TaskaBand->Controls()[k]->Top;
        }
        b.Magassag = Magassag;
    };
    // Each block is drawn from top 0, so the blocks overlap until Elokeszites stacks them. The
    // height given must cover the block's lowest control; here the last line starts at 92 and the
    // block takes 112.
    blokk(FTaskaBlokk, 112, [this] {
        Felirat(TaskaBand, 0, 2, 110, CrossTrans(L("Táskaszám:")));
        Felirat(TaskaBand, 0, 20, 110, CrossTrans(L("Munka neve:")));
        Felirat(TaskaBand, 0, 56, 110, CrossTrans(L("Példányszám:")));
        Felirat(TaskaBand, 0, 74, 110, CrossTrans(L("Nyomás kezdete:")));
        const std::pair<const char*, double> ertekek[] = {{"tTaskaszam", 2}, {"tPartner", 20}, {"tCim", 38},
                                                          {"tPld", 56},       {"tNyomasd", 74}, {"tHivatkozas", 92}};
        // The values start empty and are found again by name in Elokeszites, so a name changed
        // here has to be changed there too.
        for (const auto& [n, y] : ertekek)
            Felirat(TaskaBand, 112, y, 420, QString(), 9, true)->SetName(L(n));
        // The cost centre's text and barcode belong to this block and move with it, but
        // Elokeszites decides separately whether they print.
        KoltseghelyText = Felirat(TaskaBand, 540, 2, 178, QString(), 9, true);
        KoltseghelyText->SetName(L("KoltseghelyText"));
        KoltseghelyKep = TaskaBand->Add<TQRBarcode>(L("KoltseghelyKep"));
        KoltseghelyKep->SetBounds(540, 22, 178, 70);
        KoltseghelyKep->Symbology = 20;   // Code 128
    });
    blokk(F238Blokk, 20, [this] {
        Felirat(TaskaBand, 0, 2, 230, QString(), 9, true)->SetName(L("t238Taskaszam"));
        Felirat(TaskaBand, 240, 2, 230, QString(), 9, true)->SetName(L("t238Partner"));
        Felirat(TaskaBand, 480, 2, 230, QString(), 9, true)->SetName(L("t238Cikkszam"));
    });
    blokk(FFscBlokk, 20, [this] { Felirat(TaskaBand, 0, 2, 500, QString(), 9, true)->SetName(L("tFsc")); });
    blokk(FAjanlatBlokk, 96, [this] {
        Felirat(TaskaBand, 0, 2, 110, CrossTrans(L("Ajánlat szám:")));
        Felirat(TaskaBand, 0, 20, 110, CrossTrans(L("Munka neve:")));
        Felirat(TaskaBand, 0, 74, 110, CrossTrans(L("Példányszám:")));
        Felirat(TaskaBand, 112, 2, 420, QString(), 9, true)->SetName(L("aSzam"));
        Felirat(TaskaBand, 112, 20, 420, QString(), 9, true)->SetName(L("aPartner"));
        Felirat(TaskaBand, 112, 38, 420, QString(), 9, true)->SetName(L("aCim"));
        TQRLabel* mcim = Felirat(TaskaBand, 112, 56, 420, QString(), 9, true);
        mcim->SetName(L("aMunkaCim"));
        mcim->Font.Italic = true;
        Felirat(TaskaBand, 112, 74, 420, QString(), 9, true)->SetName(L("aPld"));
    });

    Oszlopfej = Report->CreateBand(rbColumnHeader, L("Oszlopfej"));
    Oszlopfej->Height = 20;
    Oszlopfejek(Oszlopfej, 2);
    Oszlopfej->Frame.DrawBottom = true;

    Sor = Report->CreateBand(rbDetail, L("Sor"));
    Sor->Height = 19;
    // These names are the ones SorNyomtatas looks up. Both quantity columns have a label here,
    // although the heading has one caption for the two.
    const std::pair<TOszlop, const char*> mezok[] = {{oPapir, "sNev"}, {oSuly, "sSuly"}, {oSzi, "sSzi"},
                                                     {oNyers, "sNyers"}, {oVagott, "sVagott"}, {oDb, "sDb"},
                                                     {oDb2, "sDb2"}, {oTag, "sTag"}, {oGep, "sGep"}};
    for (const auto& [o, n] : mezok) {
        TQRLabel* l = Felirat(Sor, o.X, 1, o.W, QString());
        l->SetName(L(n));
        // Only the paper name and the machine text may wrap and grow; the other columns hold short
        // values on one line.
        if (o == oPapir || o == oGep) {
            l->WordWrap = true;
            l->AutoStretch = true;
        }
    }
    // The labels are not bound to fields: this handler fills them before each row is printed.
    Sor->BeforePrint = [this](TQRBand*, bool& p) { SorNyomtatas(p); };
    // A child band prints after its parent row. It has no handler of its own, so SorNyomtatas
    // fills its labels as well.
    Sor238 = Sor->CreateChild();
    Sor238->SetName(L("Sor238"));
    Sor238->Height = 18;
    // All five labels are made at the left edge, then the next loop moves the last four by index
    // to 140, 280, 420 and 560. With a width of 130 that leaves 10 pixels between them. The loop
    // relies on these being the band's first controls, in this order.
    for (const char* n : {"s238Nev", "s238Suly", "s238Db", "s238Db2", "s238Leiras"})
        Felirat(Sor238, 0, 1, 130, QString())->SetName(L(n));
    for (int k = 1; k < 5; ++k)
        Sor238->Controls()[k]->Left = 140.0 * k;

    Osszesito = Report->CreateBand(rbSummary, L("Osszesito"));
    Osszesito->Height = 110;
    Felirat(Osszesito, 0, 2, 300, QString(), 9, true)->SetName(L("oOsszeg"));
    Felirat(Osszesito, 0, 30, 300, CrossTrans(L("Átadás/Átvétel")));
    Felirat(Osszesito, 418, 30, 300, CrossTrans(L("Átadás/Átvétel")));
    Felirat(Osszesito, 0, 64, 300, QString(), 9, true)->SetName(L("oFelhasznalo"));
    Felirat(Osszesito, 0, 82, 300, CrossTrans(L("termékgazda")));
    Felirat(Osszesito, 418, 64, 300, L("........................................"));
    Felirat(Osszesito, 418, 82, 300, CrossTrans(L("termelésirányító / raktáros")));

    PageFooter = Report->CreateBand(rbPageFooter, L("PageFooter"));
    PageFooter->Height = 20;
    auto* nyomtatva = PageFooter->Add<TQRSysData>(L("Nyomtatva"));
    nyomtatva->SetBounds(0, 2, 300, 17);
    nyomtatva->Data = qrsDateTime;
    nyomtatva->Text = CrossTrans(L("Nyomtatva: "));
    TQRLabel* oldal = Felirat(PageFooter, 600, 2, 118, QString());
    oldal->SetName(L("Oldalszam"));
    oldal->Alignment = Qt::AlignRight;
    // The page number is known only while printing, so the text is made at that moment and not
    // stored as a caption.
    oldal->OnPrint = [this](TQRPrintable*, QString& v) { v = QString::number(Report->PageNumber()) + L(". oldal"); };
}

namespace {

// Gives null when no control has the name or when it is not a label. The callers use the result
// directly, so each name they ask for must be created in Init.
TQRLabel* Cimke(TQuickRep* r, const char* Nev) { return qobject_cast<TQRLabel*>(r->FindControl(L(Nev))); }

}  // namespace

// Runs once before each detail row, with _tterhel standing on that row. It fills the labels of
// both the row and its child band, then adds the row to the totals.
void TRVagoLapForm::SorNyomtatas(bool& Nyomtat)
{
    Nyomtat = true;
    TClientDataSet* d = _tterhel;
    auto f = [d](const char* n) { return d->FieldByName(L(n)); };
    const bool csomagolo = TNyomdaProfil::Aktualis().Csomagolo();
    // An X of 700 and a Y of 1000 give "700 × 1000". In the packaging profile a z of 300 makes it
    // "700 × 1000 × 300"; a z of 0 adds nothing.
    QString nyers = SzamSzoveg(f("X")) + L(" × ") + SzamSzoveg(f("Y"));
    if (csomagolo && f("z")->AsFloat() > 0)
        nyers += L(" × ") + SzamSzoveg(f("z"));
    // Without a second quantity its unit is left out too, so that no unit stands alone in the
    // column.
    const QString db2 = f("mennyiseg2")->IsNull() ? QString() : f("mennyiseg2")->DisplayText() + u' ' + f("me2")->AsString();
    Cimke(Report, "sNev")->Caption = f("NEV")->AsString();
    Cimke(Report, "sSuly")->Caption = SzamSzoveg(f("SULY"));
    Cimke(Report, "sSzi")->Caption = f("SZALIRANY")->AsString();
    Cimke(Report, "sNyers")->Caption = nyers;
    Cimke(Report, "sVagott")->Caption = SzamSzoveg(f("VagottX")) + L(" × ") + SzamSzoveg(f("vagotty"));
    // Trimming drops the separating space when one half is missing: 500 without a unit prints as
    // "500".
    Cimke(Report, "sDb")->Caption = (SzamSzoveg(f("DB")) + u' ' + f("me")->AsString()).trimmed();
    Cimke(Report, "sDb2")->Caption = db2.trimmed();
    Cimke(Report, "sTag")->Caption = f("TIPUS")->AsString();
    Cimke(Report, "sGep")->Caption = f("leiras")->AsString();
    // Filled for every row, whether or not Elokeszites has enabled the child band.
    Cimke(Report, "s238Nev")->Caption = f("NEV")->AsString();
    Cimke(Report, "s238Suly")->Caption = f("SULY")->AsString();
    Cimke(Report, "s238Db")->Caption = f("DB")->AsString();
    Cimke(Report, "s238Db2")->Caption = f("mennyiseg2")->AsString();
    Cimke(Report, "s238Leiras")->Caption = f("leiras")->AsString();
    // The totals grow as the rows print, so they are complete only when the summary band is
    // reached. Elokeszites sets them back to zero.
    OsszDB += f("DB")->AsFloat();
    OsszMennyiseg2 += f("mennyiseg2")->AsFloat();
}

// Opens the header record for the calculation's current row: the job bag by its taska value, or
// the quote by its ajanlat value. dsMunka must be set first, and the query is closed before its
// statement changes.
void TRVagoLapForm::FejlecNyitas(bool Taska)
{
    FejlecSQL->Close();
    FejlecSQL->SetSQLText(Taska ? L("select * from taska where szam=:szam") : L("select * from ajanlat where szam=:szam"));
    FejlecSQL->ParamByName(L("szam"))->SetAsInteger(dsMunka->FieldByName(Taska ? L("taska") : L("ajanlat"))->AsInteger());
    Naploz(L("A fejléc újranyitása."));
    FejlecSQL->Open();
}

void TRVagoLapForm::Elokeszites(TDataSet* Munka, const QString& EllenorzoKod, TIgenylesLista& Lista)
{
    // Stored before anything else because FejlecNyitas takes the header's key from it.
    dsMunka = Munka;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    auto m = [Munka](const char* n) { return Munka->FieldByName(L(n)); };
    Naploz(L("A munka adathalmaz beállítása. Rekordszáma: ") + QString::number(Munka->RecordCount()));
    Naploz(L("A munka kódja: ") + m("kod")->AsString());
    Naploz(L("A munkán szereplő ajánlat kódja: ") + m("ajanlat")->AsString());
    Naploz(L("A munkán szereplő táska kódja: ") + m("taska")->AsString());
    // Fills Lista for the current calculation; its rows are copied into the report's dataset at
    // the end of this method.
    Igenyles::Anyagok(Munka, EllenorzoKod, Lista);
    Naploz(L("Adathalmazok beállítása. A munka kódja: ") + m("kod")->AsString());
    if (p.Csalad238())
        KoltseghelyText->Caption.clear();
    // Emptied on every run, because this text later decides whether the cost centre prints at all.
    KoltseghelyKep->Text.clear();
    // An ajanlat below 1, such as 0, means a job bag voucher; 1 or more means a quote. A row that
    // carries both numbers is therefore printed for the quote.
    FTaskahoz = m("ajanlat")->AsInteger() < 1;
    if (FTaskahoz) {
        Naploz(L("Táskához készüljön. Kód: ") + m("taska")->AsString());
        FejlecNyitas(true);
        if (p.Csalad238()) {
            Naploz(L("Táska költséghely?"));
            // Looked up with FindField, so a header without this column just prints no cost
            // centre.
            TField* kh = FejlecSQL->FindField(L("koltseghely_nev"));
            // an empty cost centre prints neither its line nor its barcode
            if (!FejlecSQL->IsEmpty() && kh && !kh->AsString().trimmed().isEmpty()) {
                KoltseghelyText->Caption = L("Subledger: ") + kh->AsString();
                KoltseghelyKep->Text = kh->AsString();
            }
        }
    } else {
        Naploz(L("Ajánlathoz készüljön. Kód: ") + m("ajanlat")->AsString());
        FejlecNyitas(false);
    }
    Naploz(L("Cím beállítása."));
    // An empty or missing partner reads as 0 here, and PartnerCeg is then asked for 0.
    const QString partner = PartnerCeg(MezoErtek(FejlecSQL, "partner").toInt());
    if (FTaskahoz) {
        Report->ReportTitle = CrossTrans(L("Anyagutalvány")) + L(" - ") + MezoErtek(FejlecSQL, "taskaszam") + L(". ") +
                              MezoErtek(FejlecSQL, "cim");
        Cimke(Report, "tTaskaszam")->Caption = MezoErtek(FejlecSQL, "taskaszam");
        Cimke(Report, "tPartner")->Caption = partner;
        Cimke(Report, "tCim")->Caption = MezoErtek(FejlecSQL, "cim");
        Cimke(Report, "tPld")->Caption = m("pld")->AsString();
        TField* nyd = FejlecSQL->FindField(L("nyomasd"));
        Cimke(Report, "tNyomasd")->Caption =
            nyd && !nyd->IsNull() ? FormatDateTime(L("yyyy.mm.dd."), nyd->AsDateTime()) : QString();
        // Joins the parts that exist. Order number A12 and article 55 give "Rendelési szám: A12
        // Cikkszám: 55"; with the article alone there is no leading gap.
        QString hiv;
        const QString rendszam = MezoErtek(FejlecSQL, "rendszam"), cikkszam = MezoErtek(FejlecSQL, "cikkszam");
        if (!rendszam.isEmpty())
            hiv = L("Rendelési szám: ") + rendszam + u' ';
        if (!cikkszam.isEmpty())
            hiv += L("Cikkszám: ") + cikkszam;
        Cimke(Report, "tHivatkozas")->Caption = hiv;
        // Filled in each installation; whether this line shows is settled by the block loop below.
        Cimke(Report, "t238Taskaszam")->Caption = MezoErtek(FejlecSQL, "taskaszam");
        Cimke(Report, "t238Partner")->Caption = partner;
        Cimke(Report, "t238Cikkszam")->Caption = cikkszam;
    } else {
        Report->ReportTitle = CrossTrans(L("Anyagszükséglet")) + L(" - ") + MezoErtek(FejlecSQL, "szam");
        // The quote number and the calculation's version are joined with a backslash, as in
        // 1234\2.
        Cimke(Report, "aSzam")->Caption = MezoErtek(FejlecSQL, "szam") + u'\\' + m("verzio")->AsString();
        Cimke(Report, "aPartner")->Caption = partner;
        Cimke(Report, "aCim")->Caption = MezoErtek(FejlecSQL, "cim");
        Cimke(Report, "aMunkaCim")->Caption = m("cim")->AsString();
        Cimke(Report, "aPld")->Caption = m("pld")->AsString();
    }
    // The column may be absent, which counts as not certified. The caption is then left as it was,
    // since its block is switched off.
    TField* fsc = FejlecSQL->FindField(L("fsc"));
    const bool fscSor = fsc && fsc->AsBoolean();
    if (fscSor)
        Cimke(Report, "tFsc")->Caption = dmKonstansok::FSCMunkaSzoveg(MezoErtek(FejlecSQL, "fsctipus"));
    // Stacks the enabled blocks from the top, in the order of this list. A certified job bag in
    // the 238 family puts its blocks at 0, 112 and 132 and makes the band 152 high; a certified
    // quote puts the certification at 0 and the quote at 20, for 116. A disabled block takes no
    // height. Tops are always computed from the stored ones, so preparing the form again does not
    // shift anything.
    double y = 0;
    for (auto [b, be] : {std::pair{&FTaskaBlokk, FTaskahoz}, std::pair{&F238Blokk, FTaskahoz && p.Csalad238()},
                         std::pair{&FFscBlokk, fscSor}, std::pair{&FAjanlatBlokk, !FTaskahoz}}) {
        for (int k = 0; k < b->Elemek.size(); ++k) {
            b->Elemek[k]->Enabled = be;
            b->Elemek[k]->Top = y + b->Tetok[k];
        }
        if (be)
            y += b->Magassag;
    }
    // Has to follow the loop, which has just enabled every control of the job bag block, these two
    // included. Without a cost centre text both are switched off again.
    KoltseghelyText->Enabled = KoltseghelyKep->Enabled = FTaskahoz && !KoltseghelyKep->Text.isEmpty();
    TaskaBand->Height = y;
    FFelhasznalo = RiportElemek::FelhasznaloNev(MezoErtek(FejlecSQL, "userkod").toInt());
    Cimke(Report, "oFelhasznalo")->Caption = FFelhasznalo;
    Sor238->Enabled = p.Csalad238();

    _tterhel->Close();
    // The report is bound to _tterhel, so the list only reaches the paper through this copy.
    _tterhel->CopyDataSet(Lista.Adatok(), true);
    OsszDB = OsszMennyiseg2 = 0;
    TQRLabel* osszeg = Cimke(Report, "oOsszeg");
    osszeg->Enabled = p.Csalad431();
    // Evaluated when the label prints, after the rows have been added up; a caption set here would
    // show zeros.
    osszeg->OnPrint = [this](TQRPrintable*, QString& v) {
        v = FormatFloat(L("# ### ##0.##"), OsszDB) + L("   ") + FormatFloat(L("# ### ##0.##"), OsszMennyiseg2);
    };
}

namespace RVagolap {

// An installed hook takes over the output completely; otherwise the report opens in the modal
// preview.
void RiportMegtekintesVagyNyomtatas(TQuickRep* Report)
{
    if (DispatchHooks.RiportMegtekintesVagyNyomtatasProc)
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc(Report);
    else
        kxquickreptools::PreviewReportModal(Report);
}

void AnyagutalvanyNyomtatas(TDataSet* Munka, const QString& EllenorzoKod)
{
    Naploz(L("Anyagutalvány nyomtatás kezdete."));
    // An EAbort, the usual quiet cancel, ends the printing without a message. It is caught ahead
    // of the general handler, which logs the error and shows it to the user.
    try {
        TIgenylesLista lista;
        // The form is a local object, so whatever shows the report, the hook included, must be
        // done with it before returning.
        TRVagoLapForm holder;
        holder.Elokeszites(Munka, EllenorzoKod, lista);
        RiportMegtekintesVagyNyomtatas(holder.Report);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // The list or the header could not be read: nothing is printed.
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
    // Reached after success, a cancel and a reported error alike, so the log has an end for each
    // start.
    Naploz(L("Anyagutalvány nyomtatás vége."));
}

// The parameter is the job bag's key, matched with munka.taska. Of several calculations the one
// with the lowest kod is printed, and the check code is passed empty.
void TaskaAnyagutalvanyNyomtatas(int SzamSzoveg)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from munka where taska=:szam order by kod")));
    q->ParamByName(L("szam"))->SetAsInteger(SzamSzoveg);
    q->Open();
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(L("A táska nem található!")));
        return;
    }
    q->First();
    // The query stays owned here and is freed after the output returns; the form only points to
    // it.
    AnyagutalvanyNyomtatas(q.get(), QString());
}

}  // namespace RVagolap
