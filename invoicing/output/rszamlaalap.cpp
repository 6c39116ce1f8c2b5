/*
 * Builds the printed invoice as a report of nested bands and fills it from a head data set and an
 * item data set. The constructor lays out every band and label once; most labels hold functions
 * that read the bound data only when the report prints. A caller therefore binds an invoice first,
 * by code or with its own data sets, and then runs the report. At the start of a run the caption
 * dictionary, the issuer lines and the logos are read and the copy counter is reset. Each copy
 * then advances the counter, recomputes the VAT table from the items and prints header, items, VAT
 * rows, totals and closing texts. The head's totals print as stored, while the VAT rows are summed
 * from the items.
 */
#include "invoicing/output/rszamlaalap.h"

#include "framework/dmkonstansok.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/output/szamlaviselkedes.h"
#include "invoicing/sztaska.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"

#include <algorithm>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Tr;

void Keret(TQRBand* B, double X, double Y, double W, double H)
{
    auto* s = B->Add<TQRShape>();
    s->SetBounds(X, Y, W, H);
}

}  // namespace

// FViselkedes is chosen by the layout's class name and stays for the form's life. Answers it gives
// while the bands are being built, such as whether a column exists, are therefore fixed here;
// those asked inside label functions can differ from invoice to invoice.
TRSzamlaAlapForm::TRSzamlaAlapForm(const szamlaelrendezes::TSzamlaElrendezes& Elrendezes, QObject* AOwner)
    : QObject(AOwner), FElrendezes(Elrendezes),
      FViselkedes(szamlaviselkedes::Viselkedes(QString::fromLatin1(Elrendezes.Osztaly))), FKonstansok(Elrendezes),
      FKimenoSzamla(std::make_unique<TTervixKimenoSzamlaData>()),
      FProformaSzamla(std::make_unique<TTervixProformaSzamlaData>())
{
    FReport = new TQuickRep(this);
    FReport->SetName(L("Report"));
    FReport->Page.PaperSize = qrA4;
    FReport->Page.Orientation = poPortrait;
    FReport->Page.TopMargin = 10;
    FReport->Page.BottomMargin = 8;
    FReport->Page.LeftMargin = 10;
    FReport->Page.RightMargin = 10;
    FReport->ReportTitle = Tr("Számla");
    FReport->PrintIfEmpty = true;
    FReport->PrevInitialFit = true;
    // The free text and what follows it print also when the HUF band above
    // them does not (a HUF invoice).
    FReport->ChildBandsAlways = true;
    // Comes last because the layout takes its width from the report's print area, which depends on
    // the paper size, orientation and margins set above.
    Epites();
}

TRSzamlaAlapForm::~TRSzamlaAlapForm() = default;

TTervixESzamlaEladoParameterObj& TRSzamlaAlapForm::EladoKonstans(int CegIndex)
{
    return FKonstansok.EladoKonstans(CegIndex);
}

// --- binding --------------------------------------------------------------------------

void TRSzamlaAlapForm::KeszSzamlaBetoltese_Es_DataSetek_Beallitasa(const QString& TablaPrefix, int SzamlaKod)
{
    TervixNaplo::Naploz(L("Számla adathalmazok beállítása: ") + TablaPrefix);
    // Only the prefix "p" selects the proforma data; any other prefix reads the outgoing invoice.
    TTervixSzamlaData* sz = TablaPrefix == QLatin1String("p") ? static_cast<TTervixSzamlaData*>(FProformaSzamla.get())
                                                              : FKimenoSzamla.get();
    // The same data object serves each invoice loaded through this form, so it is closed before it
    // is opened with another code.
    sz->Close();
    if (!sz->Megnyitas(SzamlaKod))
        throw Exception(Format(L("Nem létező számla (kód: %d)!"), {SzamlaKod}));
    DataSetekBeallitasa(sz, sz->dsTetelek(true));
    TervixNaplo::Naploz(L(" - kész."));
}

// Prints from data sets the caller supplies. Only pointers are kept and the labels read through
// them during printing, so both sets have to live until the run is over.
void TRSzamlaAlapForm::Egyedi_Szamla_DataSetek_Beallitasa(TDataSet* SzFej, TDataSet* SzTetel)
{
    DataSetekBeallitasa(SzFej, SzTetel);
}

void TRSzamlaAlapForm::DataSetekBeallitasa(TDataSet* Fej, TDataSet* Tetel)
{
    // The pointers are stored before the checks below, so after an exception the form already
    // refers to the new sets and no longer to the previous invoice.
    FSzamlaFejDS = Fej;
    FSzamlaTetelDS = Tetel;
    // A closed set is opened here, since the emptiness test below needs the rows. A set that is
    // already open keeps its state.
    if (Fej && !Fej->Active())
        Fej->Open();
    if (Tetel && !Tetel->Active())
        Tetel->Open();
    if (!Fej || Fej->IsEmpty())
        throw Exception(L("Nem létező számla fej/adathalmaz!"));
    // A missing item set is an error, but an item set without rows is accepted.
    if (!Tetel)
        throw Exception(L("Érvénytelen számla tétel adathalmaz!"));
    // Pages prepared for the previously bound invoice would not match the new data.
    FReport->ClearPrepared();
    // The item band is found by the name TetelekEpites gives it, so the two names must change
    // together. The VAT band gets no data set: it is driven by its own OnNeedData from FAdo.
    for (TQRBand* b : FReport->Bands())
        if (auto* sd = qobject_cast<TQRSubDetail*>(b); sd && sd->objectName() == QLatin1String("QRSubDetail1"))
            sd->SetDataSet(Tetel);
}

// Looks at the head only; whether there are items plays no part.
bool TRSzamlaAlapForm::DataSet_Inicializalt_E() const { return FSzamlaFejDS && !FSzamlaFejDS->IsEmpty(); }

int TRSzamlaAlapForm::Aktualis_CegKod() const { return FejSzam("cegkod").ToInt64(); }

// --- values ---------------------------------------------------------------------------

QString TRSzamlaAlapForm::Fej(const char* Mezo) const
{
    // A column the data set lacks and a null value both come back as an empty string. Callers rely
    // on this to read columns that not every head has, and to test for "nothing to print" with
    // isEmpty.
    TField* f = FSzamlaFejDS ? FSzamlaFejDS->FindField(QString::fromLatin1(Mezo)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

TBcd TRSzamlaAlapForm::FejSzam(const char* Mezo) const
{
    // Missing column, null value and unbound head all give zero, so a comparison such as tipus
    // with 6 is simply false for them.
    TField* f = FSzamlaFejDS ? FSzamlaFejDS->FindField(QString::fromLatin1(Mezo)) : nullptr;
    return f && !f->IsNull() ? f->AsBCD() : TBcd();
}

QString TRSzamlaAlapForm::Tetel(const char* Mezo) const
{
    // Reads the row the item cursor stands on, so the result is meaningful only while the band or
    // AdoTabla is stepping through the items.
    TField* f = FSzamlaTetelDS ? FSzamlaTetelDS->FindField(QString::fromLatin1(Mezo)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

TBcd TRSzamlaAlapForm::TetelSzam(const char* Mezo) const
{
    TField* f = FSzamlaTetelDS ? FSzamlaTetelDS->FindField(QString::fromLatin1(Mezo)) : nullptr;
    return f && !f->IsNull() ? f->AsBCD() : TBcd();
}

bool TRSzamlaAlapForm::Huf() const
{
    // The currency text is normalised before the comparison, so the result does not depend on one
    // exact spelling in the head.
    return TervixCommonTools::PenznemNormalizalas(Fej("dev"), true) == QLatin1String("HUF");
}

int TRSzamlaAlapForm::Tizedes() const
{
    // Decimals for the VAT rows and the totals: 0 for a forint invoice, 2 for other currencies,
    // and 2 for forint as well in the 379 family.
    return Huf() && !TNyomdaProfil::Aktualis().Csalad379() ? 0 : 2;
}

QString TRSzamlaAlapForm::Osszeg(const TBcd& Ertek, int Tizedes) const
{
    // Every figure of the summary with the same decimals (whole forints on a
    // forint invoice), rounded as the head's totals are, so the column adds up.
    return FormatBcd(Tizedes ? L("#,##0.") + QString(Tizedes, QLatin1Char('0')) : L("#,##0"),
                     TervixSzamlaData::Kerekites(Ertek, Tizedes));
}

QString TRSzamlaAlapForm::AdomentesFelirat(const QString& Kulcs2) const
{
    // An exemption code of the authority's table prints as its name.
    TDataSet* t = dmKonstansok::KonstansData ? dmKonstansok::KonstansData->NAVAdomentes : nullptr;
    // Locate moves the cursor of the shared constants table. A blank key, an unloaded table or a
    // key without a match falls through to the key itself, so a rate text such as "27 %" prints as
    // it is unless the table lists it.
    if (t && !Kulcs2.trimmed().isEmpty() && t->Locate(L("NavID"), Kulcs2.trimmed(), {loCaseInsensitive}))
        return t->FieldByName(L("Megnevezes"))->AsString();
    return Kulcs2;
}

// Gives the text in the item's VAT column, which is also the key AdoTabla groups by. Changing its
// format therefore changes the grouping as well as the print.
QString TRSzamlaAlapForm::Afakulcs() const
{
    const QString kod = Tetel("nav_adomentes_id").trimmed();
    TField* kelt = FSzamlaFejDS ? FSzamlaFejDS->FindField(L("kelt")) : nullptr;
    // The exemption code prints only when the issue date reaches the fixed day; earlier invoices,
    // and heads without an issue date, show the percentage even if the item has a code.
    if (!kod.isEmpty() && kelt && !kelt->IsNull() && kelt->AsDateTime() >= EncodeDate(2020, 2, 10))
        return kod;
    // The mask drops trailing zeros: a rate of 27 gives "27 %", 5.50 gives "5.5 %".
    return FormatBcd(L("0.##"), TetelSzam("afa")) + L(" %");
}

// Sums the items into one row per VAT key. Two items with net 100, gross 127 and net 200, gross
// 254, both at 27 %, give one row with base 300 and VAT 81. Without an item set the table is
// empty.
std::vector<TRSzamlaAlapForm::TAdoSor> TRSzamlaAlapForm::AdoTabla() const
{
    std::vector<TAdoSor> l;
    if (!FSzamlaTetelDS)
        return l;
    // Walks the same cursor the item band prints from, so it must not be called while the items
    // are printing.
    for (FSzamlaTetelDS->First(); !FSzamlaTetelDS->Eof(); FSzamlaTetelDS->Next()) {
        const QString k = Afakulcs();
        // Groups by the text, not by the number: two exemption codes that both have rate 0 keep
        // separate rows.
        auto it = std::find_if(l.begin(), l.end(), [&k](const TAdoSor& s) { return s.Kulcs2 == k; });
        if (it == l.end()) {
            l.push_back({k, TetelSzam("afa"), TBcd(), TBcd()});
            // push_back may move the elements, which makes the old iterator invalid, so it is
            // taken again.
            it = l.end() - 1;
        }
        const TBcd n = TetelSzam("ntotal"), b = TetelSzam("brutto");
        it->Alap = it->Alap + n;
        // VAT is gross minus net, the same difference the item's VAT amount column prints.
        it->Afa = it->Afa + (b - n);
    }
    // Puts the cursor back on the first row, where the item band of this copy has to start.
    FSzamlaTetelDS->First();
    // Rows go by ascending rate. The sort is stable, so codes sharing a rate stay in the order in
    // which the items first used them.
    std::stable_sort(l.begin(), l.end(), [](const TAdoSor& a, const TAdoSor& b) { return TBcd::Compare(a.Kulcs, b.Kulcs) < 0; });
    return l;
}

// Looks up the second-language caption in SL, whose lines have the form "caption=translation".
// With the line "Számla=Rechnung", Magyar "Számla" gives "Rechnung", or "Számla/Rechnung" when
// Egyutt is set. Without such a line Alap stands in for the translation.
QString TRSzamlaAlapForm::KetNyelvu(const QString& Magyar, const QString& Alap, bool Kettospont, bool Egyutt) const
{
    const QString h = Tr(Magyar);
    QString v;
    // The first matching line wins. The comparison is exact and made after Tr, so a trailing space
    // in a caption, as in "Adóalap összesen ", is part of the key.
    for (const QString& s : SL)
        if (s.section(QLatin1Char('='), 0, 0) == h) {
            // Takes everything after the first equals sign, so a translation may contain further
            // ones.
            v = s.section(QLatin1Char('='), 1);
            break;
        }
    QString c = v.isEmpty() ? Alap : v;
    // With neither a translation nor a default the result stays blank, without the Hungarian part;
    // Cimsor uses that to see that no translation exists. Kettospont has an effect only together
    // with Egyutt.
    if (Egyutt && !c.trimmed().isEmpty()) {
        c = h + L("/") + c;
        if (Kettospont)
            c += L(":");
    }
    return c;
}

// Page number within the copy: if the copy began on report page 4, report page 5 is its page 2. It
// depends on FPeldanyKezdoLap, which the copy's detail band sets.
int TRSzamlaAlapForm::AktLap() const { return FReport->PageNumber() - FPeldanyKezdoLap + 1; }

bool TRSzamlaAlapForm::Nyomkovetes() const { return TNyomdaProfil::Aktualis().SzamlaNyomkovetes(); }

// Collects the numbering trace in memory and does nothing unless tracing is on. Empty entries are
// skipped, so callers can pass an empty string for a line that does not apply.
void TRSzamlaAlapForm::SBN(const QString& Cim, const QStringList& Sorok)
{
    if (!Nyomkovetes())
        return;
    FSorszamozas_bug_naplo += Cim + L("\n");
    for (const QString& s : Sorok)
        if (!s.isEmpty())
            FSorszamozas_bug_naplo += s + L("\n");
    FSorszamozas_bug_naplo += L("***\n");
}

// Ends the trace of a run: adds the final counters, writes the whole buffer to the log as one
// entry and empties it. Nothing else here empties the buffer, so without this call the next run's
// trace is appended to this one.
void TRSzamlaAlapForm::SorszamozasNaploLezaras(const QString& Mod)
{
    if (!Nyomkovetes())
        return;
    SBN(L("*** AFTER ") + Mod, {L("Hányadik példány: ") + QString::number(FHanyadikPeldany),
                                L("PageNumber: ") + QString::number(FReport->PageNumber())});
    FSorszamozas_bug_naplo += FormatDateTime(L("hh:nn:ss.zzz"), Now());
    TervixNaplo::Naploz(L("SBN napló:") + FSorszamozas_bug_naplo);
    FSorszamozas_bug_naplo.clear();
}

// True on a run marked as a copy, and in an ordinary run from the second copy on.
bool TRSzamlaAlapForm::Masolate() const { return Masolat || FHanyadikPeldany > 1; }

QString TRSzamlaAlapForm::SorszamSzoveg(int Peldany) const
{
    // The order of the tests decides: a trial print is marked as such even when Masolat is set
    // too, and a copy run prints "Másolat" whatever the number. Otherwise number 1 is the original
    // and 2 gives "2. (másolat) példány".
    if (Proba)
        return L("!") + Tr("PRÓBA") + L("!!");
    if (Masolat)
        return Tr("Másolat");
    if (Peldany == 1)
        return Tr("1. (eredeti) példány");
    return QString::number(Peldany) + Tr(". (másolat) példány");
}

QString TRSzamlaAlapForm::Cim() const
{
    // Chosen by whether the column exists, not by its content: a head that has an "utca" column
    // with an empty value prints an empty line and does not fall back to "cim".
    return FSzamlaFejDS && FSzamlaFejDS->FindField(L("utca")) ? Fej("utca") : Fej("cim");
}

// The issuer lines from the company's row, as the layout writes them.
QStringList TRSzamlaAlapForm::Kibocsato() const
{
    using szamlaelrendezes::TFejlecMod;
    TTervixESzamlaEladoParameterObj p;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(Aktualis_CegKod(), p);
    QString irszVaros, utca, teljes;
    p.Add_Az_IrszVarostEgyben(irszVaros);
    p.Add_Az_UtcatEgyben(utca);
    p.Add_A_TeljesCimetEgyben(teljes);
    QStringList l;
    // Decides only how name and address are split into lines; the tax numbers follow further down.
    // The longest variants give three lines, and with the two tax numbers that makes five, the
    // number of rows FelekEpites provides.
    switch (FElrendezes.Fejlec) {
    case TFejlecMod::NevEgySorban: l << p.CegNev << teljes; break;
    case TFejlecMod::NevKetSorban: l << p.CegNev << irszVaros << utca; break;
    case TFejlecMod::NevKetSorbanUtcaElol: l << p.CegNev << utca << irszVaros; break;
    case TFejlecMod::EgySorbanNevNelkul: l << teljes; break;
    case TFejlecMod::NevTordeltCim: {
        QStringList u;
        // Blank parts are left out so that no double spaces appear, and the door follows a slash.
        // "Fő", "utca", "12", "2" and door "5" give "Fő utca 12 2/5".
        for (const QString* r : {&p.Kozter, &p.KozterJelleg, &p.HazSzam, &p.Emelet})
            if (!r->trimmed().isEmpty())
                u << r->trimmed();
        l << p.CegNev << irszVaros << u.join(QLatin1Char(' ')) + (p.Ajto.trimmed().isEmpty() ? QString() : L("/") + p.Ajto.trimmed());
        break;
    }
    case TFejlecMod::NevAdoszamok: l << p.CegNev; break;
    case TFejlecMod::CsakAdoszamok:
    case TFejlecMod::Semmi: break;
    }
    // The first line is compared with the name because some variants start with the address or
    // have no line at all; those lose nothing.
    if (!FViselkedes.NevSor() && !l.isEmpty() && l.first() == p.CegNev)
        l.removeFirst();
    // Called before the tax numbers are appended, so it is handed the name and address lines only.
    FViselkedes.KibocsatoSorok(Aktualis_CegKod(), l);
    // This is also where the variants that consist mainly of tax numbers get them. Nothing is
    // added for a layout without a header or on pre-printed stationery.
    if (FElrendezes.Fejlec != TFejlecMod::Semmi && !FViselkedes.EloreNyomott()) {
        l << FViselkedes.AdoszamFelirat(KetNyelvu(L("Adószám"), L("VAT"), true, true)) + L(" ") + p.Adoszam;
        if (!p.EUAdoszam.trimmed().isEmpty())
            l << KetNyelvu(L("EU VAT"), L("EU VAT"), true, true) + L(" ") + p.EUAdoszam;
    }
    return l;
}

// Chooses the title by the first rule that fits: proforma, cancellation, correction, then the
// plain invoice. A cancelled invoice of type 5 is therefore titled as a cancellation. The head
// must be bound, which ReportBeforePrint checks before anything prints.
QString TRSzamlaAlapForm::Cimsor() const
{
    const bool proforma = FejSzam("tipus") == TBcd(6);
    if (proforma) {
        // A proforma name from the settings replaces the built-in one, but the translation is
        // still looked up under the built-in caption.
        const QString n = SzData::Rekord().ProformaSzamlaNev.isEmpty() ? L("PROFORMA Számla")
                                                                       : SzData::Rekord().ProformaSzamlaNev;
        const QString v = KetNyelvu(L("PROFORMA Számla"), QString(), false, false);
        return v.isEmpty() ? n : n + L("/") + v;
    }
    TField* st = FSzamlaFejDS->FindField(L("storno"));
    if (st && !st->IsNull() && st->AsBoolean())
        return Tr("Storno számla");
    if (FejSzam("tipus") == TBcd(5))
        return Tr("Helyesbítő Számla");
    if (TNyomdaProfil::Aktualis().SzamlaCimEgyszeru())
        return Tr("Számla");
    // The empty default tells a missing translation apart from a found one; only when it is
    // missing does "Invoice" follow the slash.
    const QString v = KetNyelvu(L("Számla"), QString(), false, false);
    return Tr("Számla") + L("/") + (v.isEmpty() ? L("Invoice") : v);
}

// --- the run ----------------------------------------------------------------------------

void TRSzamlaAlapForm::ReportBeforePrint(bool& Nyomtat)
{
    TervixNaplo::Naploz(L("QR nyomtatás inicializálás kezdete."));
    // Logged before the check below, so that a failed start leaves its parameters in the log;
    // hence the "?" in place of the code when no head is bound.
    TervixNaplo::Naploz(L("Paraméterek: \nSzámla kód: ") + (DataSet_Inicializalt_E() ? Fej("kod") : L("?")) + L("\n") +
           QString::number(Darab) + L("/") + QString::number(Osszes) + L(" - ") + (Proba ? L("igen") : L("nem")) + L(" / ") +
           (Masolat ? L("igen") : L("nem")) + L("\nDBC: ") + SzamlaDBCaption + L("\nForrás ablak/funkció: ") + Forras_Ablak);
    // Stops the run here because later steps use the head without testing it.
    if (!DataSet_Inicializalt_E())
        throw Exception(L("Nem létező számla fej/adathalmaz!"));
    SBN(L("*** BEFORE PRINT ") + FormatDateTime(L("hh:nn:ss.zzz"), Now()),
        {L("Számla kód: ") + Fej("kod"), QString::number(Darab) + L("/") + QString::number(Osszes),
         L("Próba: ") + (Proba ? L("igen") : L("nem")) + L(" / Másolat: ") + (Masolat ? L("igen") : L("nem"))});
    FReport->Zoom = 100;
    // The caption dictionary is a text; this schema's szotar names a template.
    TField* sz = FSzamlaFejDS->FindField(L("szotar"));
    // Has to be filled before Kibocsato below, which takes its tax number captions from KetNyelvu.
    // With an empty dictionary the captions fall back to their built-in defaults.
    SL = sz && sz->DataType() == ftMemo ? sz->AsString().split(QLatin1Char('\n')) : QStringList();
    // The same form can run more than once, so the copy count and the copy's first page start
    // afresh each time.
    FHanyadikPeldany = 0;
    FPeldanyKezdoLap = 1;
    // The company's row must exist before anything prints; every page
    // header prints the lines read here.
    FKibocsatoSorok = Kibocsato();
    const std::vector<int> logok = FViselkedes.Logok(Aktualis_CegKod(), FSzamlaFejDS.data());
    // Picture i goes into slot i. A slot without a logo, or whose picture cannot be had, is
    // cleared and disabled, so nothing remains from the previous company; logos beyond the slots
    // are ignored.
    for (size_t i = 0; i < FLogok.size(); ++i) {
        FLogok[i]->Picture = i < logok.size() ? FViselkedes.LogoKep(logok[i]) : QImage();
        FLogok[i]->Enabled = !FLogok[i]->Picture.isNull();
    }
    Nyomtat = true;
    TervixNaplo::Naploz(L("QR nyomtatás inicializálás vége."));
}

// Sets up the run's events and builds the bands from top to bottom. The order matters, as each
// later part attaches to a band returned by an earlier one.
void TRSzamlaAlapForm::Epites()
{
    FReport->BeforePrint = [this](TQuickRep*, bool& p) { ReportBeforePrint(p); };
    // Supplies the copies: each call stands for one copy, not for one row of data.
    FReport->OnNeedData = [this](QObject*, bool& More) {
        const int elotte = FHanyadikPeldany;
        ++FHanyadikPeldany;
        // With Darab = 2 the calls see 1 < 3, 2 < 3 and 3 < 3: two copies print and the third call
        // ends the run, leaving the counter at Darab + 1.
        More = FHanyadikPeldany < Darab + 1;
        if (More) {
            // Done anew for each copy: it rewinds the VAT rows, and AdoTabla also returns the item
            // cursor to the first row.
            FAdo = AdoTabla();
            FAdoSor = 0;
        }
        SBN(L("*** ReportNeedData"), {L("Hányadik példány: ") + QString::number(elotte),
                                        L("Megnövelve: ") + QString::number(FHanyadikPeldany) + L(" / DB: ") +
                                            QString::number(Darab),
                                        L("Kell még adat: ") + (More ? L("igen") : L("nem")),
                                        More ? L("Adó táblázat nullázása.") : QString()});
    };
    FReport->OnStartPage = [this](TQuickRep*) { SBN(L("*** START PAGE"), {L("PNR: ") + QString::number(FReport->PageNumber())}); };
    FReport->OnEndPage = [this](TQuickRep*) { SBN(L("*** END PAGE"), {L("PNR: ") + QString::number(FReport->PageNumber())}); };
    const double w = FReport->PrintAreaPx().width();

    FejlecEpites(w);
    TetelekEpites();
    // The VAT band is handed on because the totals become its footer, and the closing bands then
    // hang below the totals.
    TQRSubDetail* ado = AdoEpites();
    LablecEpites(OsszesenEpites(ado, w), w);
}

// Page header: title, number, issuer, buyer, the five boxes, item captions.
void TRSzamlaAlapForm::FejlecEpites(double w)
{
    TQRBand* fejlec = FReport->CreateBand(rbPageHeader, L("QRBand1"));
    fejlec->BeforePrint = [this](TQRBand*, bool&) { SBN(L("*** QRBand1BeforePrint"), {L("Akt. lap: ") + QString::number(AktLap())}); };
    // Base height without the firm's fixed lines; FelekEpites adds the room they need.
    fejlec->Height = 250;
    QrElemek::Szamitott(fejlec, [this] { return FViselkedes.Cim(FSzamlaFejDS.data(), Cimsor()); }, QRectF(0, 0, w, 24),
                        {.Pont = 14, .Felkover = true, .Igazitas = Qt::AlignHCenter});
    FejlecCimEpites(fejlec, w);
    // On pre-printed stationery only the data print.
    const bool elore = FViselkedes.EloreNyomott();
    // Must precede the next two calls, which shift everything they place by dy.
    const double dy = FelekEpites(fejlec, elore);
    DobozokEpites(fejlec, w, dy, elore);
    OszlopfejekEpites(fejlec, w, dy, elore);
}

// The logos and the invoice's number beside the title.
void TRSzamlaAlapForm::FejlecCimEpites(TQRBand* fejlec, double w)
{
    // The firm's logos, chosen by the company at each run.
    for (int i = 0; i < 2; ++i) {
        // Starts disabled and without a picture; ReportBeforePrint fills the slots in the order in
        // which they are added to FLogok.
        auto* k = fejlec->Add<TQRImage>();
        k->SetBounds(i * 124, 0, 120, 40);
        k->Stretch = k->KeepAspect = true;
        k->Enabled = false;
        FLogok.push_back(k);
    }
    QrElemek::Szamitott(fejlec,
                        [this] {
                            if (FViselkedes.EloreNyomott())
                                return Fej("szamlaszam");
                            // Type 6, the proforma, gets a serial number caption instead of the
                            // invoice number one. Without a dictionary line an ordinary invoice
                            // prints "Számlaszám/Invoice No.: " followed by the number.
                            const bool proforma = FejSzam("tipus") == TBcd(6);
                            return KetNyelvu(proforma ? L("Sorszám") : L("Számlaszám"),
                                             proforma ? L("No.") : L("Invoice No."), true, true)
                                   + L(" ") + Fej("szamlaszam");
                        },
                        QRectF(w - 300, 26, 300, 16), {.Pont = 10, .Felkover = true, .Igazitas = Qt::AlignRight});
}

// The supplier's and the buyer's blocks with the firm's fixed lines, the tax
// numbers and the bank; how far the fixed lines move the rest down.
double TRSzamlaAlapForm::FelekEpites(TQRBand* fejlec, bool elore)
{
    // Remembers how many controls the header already has, so that the shrinking at the end applies
    // only to those added here and leaves the title and invoice number alone.
    const qsizetype elotte = fejlec->Controls().size();
    if (!elore) {
        QrElemek::Felirat(fejlec, L("Szállító neve, címe"), QRectF(0, 44, 350, 12), {.Pont = 7, .Felkover = true});
        QrElemek::Szamitott(
            fejlec, [this] { return KetNyelvu(L("Szállító neve, címe"), L("Supplier's name, address"), false, false); },
            QRectF(0, 56, 350, 12), {.Pont = 8});
        QrElemek::Felirat(fejlec, L("Vevő neve, címe"), QRectF(368, 44, 350, 12), {.Pont = 7, .Felkover = true});
        QrElemek::Szamitott(
            fejlec, [this] { return KetNyelvu(L("Vevő neve, címe"), L("Customer's name, address"), false, false); },
            QRectF(368, 56, 350, 12), {.Pont = 8});
    }
    // The rows are created now but read FKibocsatoSorok while printing, after the run has filled
    // it. value(i) gives an empty string past the end, so a shorter list leaves blank rows.
    for (int i = 0; i < 5; ++i)
        QrElemek::Szamitott(fejlec, [this, i] { return FKibocsatoSorok.value(i); }, QRectF(0, 70 + i * 14, 350, 14),
                            {.Felkover = i == 0})
            ->SetName(FViselkedes.KibocsatoCimke(i));
    // The firm's fixed lines; the rest of the header moves down to make room.
    const int fix = FViselkedes.FixSorokSzama();
    // Each fixed line is 14 high: three of them give dy = 42 and raise the header from 250 to 292.
    // They begin at 140, right below the five issuer rows (70 + 5 * 14).
    const double dy = 14.0 * fix;
    fejlec->Height += dy;
    for (int i = 0; i < fix; ++i)
        QrElemek::Szamitott(fejlec, [this, i] { return FViselkedes.FixSorok(Aktualis_CegKod()).value(i); },
                            QRectF(0, 140 + i * 14, 350, 14), {.Pont = 7});
    // Under the buyer's tax number: its group tax number and seat when the
    // head has them, then the layout's lines.
    for (int i = 0; i < 3; ++i)
        QrElemek::Szamitott(fejlec,
                            [this, i, elore] {
                                // The three rows share one list, so the lines close up when
                                // something is missing. With both a group tax number and a seat,
                                // one row remains for the layout's own lines.
                                QStringList l;
                                if (!Fej("csoportadoszam").isEmpty())
                                    l << (elore ? QString() : L("Csoport adószám: ")) + Fej("csoportadoszam");
                                if (!Fej("szekhely").isEmpty())
                                    l << (elore ? QString() : L("Székhely: ")) + Fej("szekhely");
                                return (l + FViselkedes.VevoSorok(FSzamlaFejDS.data())).value(i);
                            },
                            QRectF(368, 126 + i * 14, 350, 14), {.Pont = 8});
    QrElemek::Szamitott(fejlec, [this] { return Fej("nev"); }, QRectF(368, 70, 350, 14), {.Felkover = true});
    // Trimmed so that a missing postcode or town leaves no stray space.
    QrElemek::Szamitott(fejlec, [this] { return (Fej("isz") + L(" ") + Fej("varos")).trimmed(); },
                        QRectF(368, 84, 350, 14), {.Pont = 8});
    QrElemek::Szamitott(fejlec, [this] { return Cim(); }, QRectF(368, 98, 350, 14), {.Pont = 8});
    // A negative position means the layout has no special wish, and the tax number lines up with
    // the buyer's block. The width is cut so that the right edge stays at 718 either way.
    const double adoX = FViselkedes.VevoAdoszamX() < 0 ? 368 : FViselkedes.VevoAdoszamX();
    QrElemek::Szamitott(fejlec,
                        [this, elore] {
                            if (elore)
                                return Fej("adoszam");
                            return Fej("adoszam").isEmpty()
                                       ? QString()
                                       : KetNyelvu(L("Adószám"), L("VAT"), true, true) + L(" ") + Fej("adoszam");
                        },
                        QRectF(adoX, 112, 718 - adoX, 14), {.Pont = 8});
    QrElemek::Szamitott(fejlec,
                        [this, elore] {
                            // The bank line is left out on pre-printed stationery, when the head
                            // has no bank, and where the layout does not want it.
                            return Fej("bank").isEmpty() || elore || !FViselkedes.BankSor()
                                       ? QString()
                                       : KetNyelvu(L("Banksz."), L("Bank AN"), true, true) + L(" ") + Fej("bank");
                        },
                        QRectF(0, 140 + dy, 350, 14), {.Pont = 8});
    // SWIFT and IBAN: never for the 379 family; as designed on 373's
    // stationery; else each when the head has it.
    QrElemek::Szamitott(fejlec,
                        [this, elore] {
                            const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
                            if (elore || ny.Csalad379())
                                return QString();
                            // When set, both captions print even if the head has no value for
                            // them.
                            const bool mindig = ny.SzamlaCimEgyszeru();
                            QStringList l;
                            if (mindig || !Fej("iban").isEmpty())
                                l << L("IBAN: ") + Fej("iban");
                            if (mindig || !Fej("swift").isEmpty())
                                l << L("SWIFT: ") + Fej("swift");
                            return l.join(L("   "));
                        },
                        QRectF(0, 154 + dy, 350, 14), {.Pont = 8});
    // a long name or address of either party prints smaller within its block
    for (TQRPrintable* c : fejlec->Controls().mid(elotte))
        if (auto* l = qobject_cast<TQRCustomLabel*>(c))
            QrElemek::Illeszkedo(l);
    return dy;
}

// The boxes: payment mode, copy number, delivery, issue and due date (and
// what the layout adds).
void TRSzamlaAlapForm::DobozokEpites(TQRBand* fejlec, double w, double dy, bool elore)
{
    using TDoboz = szamlaviselkedes::TFejDoboz;
    const szamlaviselkedes::TViselkedes& viselkedes = FViselkedes;
    // Makes a function that formats one date column of the head when called; a missing or null
    // date prints as an empty box.
    auto datum = [this](const char* m) {
        return [this, m]() -> QString {
            TField* f = FSzamlaFejDS ? FSzamlaFejDS->FindField(QString::fromLatin1(m)) : nullptr;
            return f && !f->IsNull() ? FormatDateTime(L("yyyy.mm.dd"), f->AsDateTime()) : QString();
        };
    };
    // The order matters: the branch that hides the copy number picks the remaining boxes by index
    // and leaves out index 1.
    std::vector<TDoboz> dobozok = {
        {"Fizetési mód", "Terms of Payment",
         [this] {
             static const char* const nevek[][2] = {{"Készpénz", "Cash"},       {"Átutalás", "Bank transfer"},
                                                     {"Utánvét", "Mail order"},  {"Bankkártya", "Credit card"},
                                                     {"Csekk", "Cheque"},        {"Bartel", "Bartel"},
                                                     {"Kompenzáció", "Compensation"}, {"Váltó", "Promissory note"},
                                                     {"Csoportos beszedési", ""}};
             // Payment modes count from 1, the table from 0: mode 2 reads entry 1 and prints
             // "Átutalás/Bank transfer" without a dictionary line. A code outside 1 to 9, which
             // includes a missing one, prints the general caption.
             const int k = int(FejSzam("fizmod").ToInt64());
             if (k < 1 || k > 9)
                 return L("Fizetési mód");
             return KetNyelvu(L(nevek[k - 1][0]), L(nevek[k - 1][1]), false, true);
         }},
        {"Sorszám", "Copy",
         [this] {
             // The counter is 0 until the report first asks for data; a header evaluated before
             // that shows the first copy.
             const QString sz = SorszamSzoveg(std::max(1, FHanyadikPeldany));
             SBN(L("*** SorszamPrint"), {L("Pld: ") + QString::number(FHanyadikPeldany), sz});
             return sz;
         }},
        {"Teljesítés időpontja", "Date of Delivery",
         [this, datum] { return FejSzam("tipus") == TBcd(6) ? QString() : datum("teljesites")(); }},
        {"Számla kelte", "Date of Issue", datum("kelt")},
        {"Fizetési határidő", "Due Date",
         [this, datum] {
             // A proforma leaves the delivery date empty in every family, but the due date only in
             // family 1.
             return FejSzam("tipus") == TBcd(6) && TNyomdaProfil::Aktualis().Csalad1() ? QString() : datum("fizetes")();
         }},
    };
    // Passed as a function because no head is bound yet while the form is being built; the
    // layout's boxes fetch it when they print.
    const std::function<TDataSet*()> fejFv = [this] { return FSzamlaFejDS.data(); };
    // As designed: equal boxes, a 2-pixel gap after each; without the
    // copy-number box the hider spreads the others over the whole width.
    struct THely {
        TDoboz Doboz;
        double X, W;
    };
    std::vector<THely> helyek;
    bool rejtve = false;
    // Read while the form is built, so a change of this setting takes effect only in forms created
    // afterwards.
    if (!SzData::Rekord().copyCellVisible) {
        szamlaviselkedes::TSzamla_Sorszam_Column_Eltunteto h;
        for (const size_t i : {size_t(0), size_t(2), size_t(3), size_t(4)})
            h.Add_Keret(dobozok[i], w / 5);
        // The layout may decline; then rejtve stays false and the ordinary boxes, copy number
        // included, are built below.
        if (viselkedes.SorszamOszlopKeretek(h, fejFv)) {
            h.Igazitas(1.0, w);
            for (const auto& k : h.Keretek)
                helyek.push_back({k.Keret, k.X, k.W});
            rejtve = true;
        }
    }
    if (!rejtve) {
        // The layout can change the list, so the width is divided only afterwards. With w = 700
        // and five boxes each step is 140 and each box 138 wide.
        viselkedes.FejDobozok(dobozok, fejFv);
        const double bw = w / double(dobozok.size());
        for (size_t i = 0; i < dobozok.size(); ++i)
            helyek.push_back({dobozok[i], double(i) * bw, bw - 2});
    }
    // The inner margin on either side; cw below is the box width less twice this value.
    const double belso = rejtve ? 0.5 : 2;
    for (const THely& h : helyek) {
        const double cw = rejtve ? h.W - 1 : h.W - 4;
        if (!elore) {
            Keret(fejlec, h.X, 172 + dy, h.W, 44);
            QrElemek::Felirat(fejlec, L(h.Doboz.Magyar), QRectF(h.X + belso, 174 + dy, cw, 12),
                              {.Pont = 7, .Felkover = true});
            // The box is captured by value, because helyek is gone by the time the label prints.
            QrElemek::Szamitott(fejlec, [this, d = h.Doboz] { return KetNyelvu(L(d.Magyar), L(d.Alap), false, false); },
                                QRectF(h.X + belso, 186 + dy, cw, 12), {.Pont = 6});
        }
        // A sixth box leaves less room: its values a point smaller; a value
        // wider than its box (a payment mode in two languages) smaller still.
        TQRLabel* ertek = QrElemek::Szamitott(fejlec, h.Doboz.Ertek, QRectF(h.X + belso, 200 + dy, cw, 14),
                                              {.Pont = helyek.size() > 5 ? 7.0 : 8.0, .Felkover = true});
        // Runs at each printing of the value and shrinks the font until the text fits its box.
        ertek->OnPrint = [ertek, cw, alap = ertek->Font.PointSize, f = h.Doboz.Ertek](TQRPrintable*, QString& v) {
            v = f();
            // The label is reused on every page and copy, so it returns to its base size first;
            // otherwise one long value would leave the later ones small.
            ertek->Font.PointSize = alap;
            // Goes down in half points and stops at 5, so a very long value may still exceed the
            // box. One pixel of excess is tolerated.
            while (ertek->Font.PointSize > 5 && ertek->AutoSizeWidth(v) - 1 > cw)
                ertek->Font.PointSize -= 0.5;
        };
    }
}

// The reference line and the lines' column heads.
void TRSzamlaAlapForm::OszlopfejekEpites(TQRBand* fejlec, double w, double dy, bool elore)
{
    // Unlike the column captions, the reference line prints on pre-printed stationery too,
    // whenever the head has a remark.
    QrElemek::Szamitott(fejlec,
                        [this] {
                            return Fej("megjegyzes").isEmpty() ? QString()
                                                               : KetNyelvu(L("Hivatkozás"), L("Reference"), false, true)
                                                                     + L(": ") + Fej("megjegyzes");
                        },
                        QRectF(0, 218 + dy, w, 12), {.Pont = 8});
    struct TOszlop {
        const char* Magyar;
        const char* Alap;
        double X, W;
        Qt::Alignment A;
    };
    // Positions and widths match those of the item labels in TetelekEpites; a column moved here
    // has to be moved there as well.
    static const TOszlop oszlopok[] = {
        {"Stat. szám", "Statistical Code", 0, 66, Qt::AlignLeft},  {"Megnevezés", "Description", 68, 190, Qt::AlignLeft},
        {"Menny.", "Quantity", 260, 56, Qt::AlignRight},           {"M.e.", "Unit", 322, 30, Qt::AlignLeft},
        {"Egységár", "Unit price", 354, 64, Qt::AlignRight},       {"Nettó érték", "Net", 420, 76, Qt::AlignRight},
        {"ÁFA", "VAT %", 498, 56, Qt::AlignRight},                 {"ÁFA összeg", "Am. of VAT", 556, 74, Qt::AlignRight},
        {"Bruttó érték", "Gross", 632, 86, Qt::AlignRight},
    };
    const bool kontirOszlop = FViselkedes.KontirOszlop();
    if (kontirOszlop && !elore) {
        QrElemek::Szamitott(fejlec, [] { return L("Kontír"); }, QRectF(202, 230 + dy, 56, 11),
                            {.Pont = 7, .Felkover = true});
        QrElemek::Szamitott(fejlec, [this] { return KetNyelvu(L("Kontír"), L("Account"), false, false); },
                            QRectF(202, 241 + dy, 56, 9.5), {.Pont = 6});
    }
    // Taken by value because the width may be changed below, while the static table serves all
    // later forms.
    for (TOszlop o : oszlopok) {
        const bool vtsz = qstrcmp(o.Magyar, "Stat. szám") == 0;
        if (elore || (vtsz && !FViselkedes.VtszOszlop()))
            continue;
        // Makes room for the account column: the description shrinks from 190 to 130 and ends at
        // 198, before that column's start at 202.
        if (kontirOszlop && qstrcmp(o.Magyar, "Megnevezés") == 0)
            o.W -= 60;
        // The captions as tall as their lines.
        QrElemek::Szamitott(fejlec, [m = o.Magyar] { return L(m); }, QRectF(o.X, 230 + dy, o.W, 11),
                            {.Pont = 7, .Felkover = true, .Igazitas = o.A});
        // The second line shows only the translation. For the statistical code it is looked up as
        // "VTSZ / SZJ", although the line above prints the table's own caption.
        QrElemek::Szamitott(
            fejlec,
            [this, o, vtsz] { return KetNyelvu(vtsz ? L("VTSZ / SZJ") : L(o.Magyar), L(o.Alap), false, false); },
            QRectF(o.X, 241 + dy, o.W, 9.5), {.Pont = 6, .Igazitas = o.A});
    }
}

// The detail band of a copy and the items.
void TRSzamlaAlapForm::TetelekEpites()
{
    // The detail band of a copy: the copy's first page.
    TQRBand* peldany = FReport->CreateBand(rbDetail, L("QRBand2"));
    // The band prints nothing itself; it marks the start of a copy and carries the page break.
    peldany->Height = 0;
    peldany->ForceNewPage = true;
    peldany->BeforePrint = [this](TQRBand*, bool&) { SBN(L("*** QRBand2BeforePrint"), {L("Akt. lap: ") + QString::number(AktLap())}); };
    // Taken after the band has printed, when the forced page break has happened and the page
    // number is already that of the new copy.
    peldany->AfterPrint = [this](TQRBand*, bool) { FPeldanyKezdoLap = FReport->PageNumber(); };

    // Items.
    TQRSubDetail* tetelek = FReport->CreateSubDetail(L("QRSubDetail1"));
    tetelek->Height = 14;
    // Makes label functions for a text column. They keep only the pointer to the column name,
    // which is sound because string literals are passed.
    auto t = [this](const char* m) { return [this, m] { return Tetel(m); }; };
    // The same for a numeric column, with its own mask.
    auto n = [this](const char* m, const char* Maszk) {
        return [this, m, Maszk] { return FormatBcd(L(Maszk), TetelSzam(m)); };
    };
    if (FViselkedes.VtszOszlop())
        QrElemek::Szamitott(tetelek, t("vtsz"), QRectF(0, 0, 66, 14), {.Pont = 8});
    if (FViselkedes.KontirOszlop())
        QrElemek::Szamitott(tetelek, t("kontir"), QRectF(202, 0, 56, 14), {.Pont = 8});
    // The layout gets the item's row and its name and returns the text to print. The width follows
    // the column head: 130 beside an account column, otherwise 190.
    TQRLabel* nev = QrElemek::Szamitott(
        tetelek, [this, v = &FViselkedes] { return v->TetelNev(FSzamlaTetelDS.data(), Tetel("nev")); },
        QRectF(68, 0, FViselkedes.KontirOszlop() ? 130 : 190, 14), {.Pont = 8});
    // A long name wraps and lets the label grow instead of being cut at the column's edge.
    nev->WordWrap = true;
    nev->AutoStretch = true;
    QrElemek::Szamitott(tetelek, n("db", "#,##0.##"), QRectF(260, 0, 56, 14), {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(tetelek, t("me"), QRectF(322, 0, 30, 14),
                        {.Pont = 8});  // 1 mm after the right-aligned quantity
    QrElemek::Szamitott(tetelek, n("netto", "#,##0.00##"), QRectF(354, 0, 64, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    // Item amounts keep two decimals on forint invoices too; only the VAT rows and the totals
    // follow Tizedes.
    QrElemek::Szamitott(tetelek, n("ntotal", "#,##0.00"), QRectF(420, 0, 76, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(tetelek, [this] { return Afakulcs(); }, QRectF(498, 0, 56, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(tetelek, [this] { return FormatBcd(L("#,##0.00"), TetelSzam("brutto") - TetelSzam("ntotal")); },
                        QRectF(556, 0, 74, 14), {.Pont = 8, .Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(tetelek, n("brutto", "#,##0.00"), QRectF(632, 0, 86, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    TQRBand* elvalaszto = FReport->CreateBand(rbGroupFooter, L("GroupFooterBand1"));
    elvalaszto->Height = 6;
    elvalaszto->Frame.DrawTop = true;
    // As the footer of the item band, the separating line comes after the last item of each copy.
    tetelek->FooterBand = elvalaszto;
}

// VAT rows: one per rate or exemption code, from the copy's items.
TQRSubDetail* TRSzamlaAlapForm::AdoEpites()
{
    TQRSubDetail* ado = FReport->CreateSubDetail(L("QRSubDetail2"));
    ado->Height = 14;
    ado->PrintIfEmpty = true;
    // FAdoSor counts the rows handed out, so it is 1 while the first row prints, and aktSor
    // subtracts one to index FAdo. The copy's OnNeedData sets it back to 0.
    ado->OnNeedData = [this](QObject*, bool& More) {
        More = FAdoSor < int(FAdo.size());
        if (More)
            ++FAdoSor;
    };
    auto aktSor = [this]() -> const TAdoSor& {
        static const TAdoSor ures;
        // Outside the table, for instance before the first row or when there are no items, an
        // empty row is used, giving blank keys and zero amounts.
        return FAdoSor >= 1 && FAdoSor <= int(FAdo.size()) ? FAdo[size_t(FAdoSor - 1)] : ures;
    };
    TQRLabel* adoFelirat = QrElemek::Szamitott(
        ado,
        [this, aktSor] {
            const TAdoSor& s = aktSor();
            return AdomentesFelirat(s.Kulcs2) + L(" ") + KetNyelvu(L("Adóalap összesen "), L(" Net total"), true, true);
        },
        QRectF(192, 0, 360, 14), {.Pont = 8});
    // An exemption's name may take more than one line: the row grows with it.
    adoFelirat->WordWrap = true;
    adoFelirat->AutoStretch = true;
    QrElemek::Szamitott(ado, [this, aktSor] { return Osszeg(aktSor().Alap, Tizedes()); }, QRectF(560, 0, 158, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    TQRBand* adoAfa = ado->CreateChild();
    adoAfa->Height = 14;
    // A row whose VAT sums to zero, such as an exemption, prints its base only.
    adoAfa->BeforePrint = [aktSor](TQRBand*, bool& p) { p = !aktSor().Afa.IsZero(); };
    QrElemek::Szamitott(adoAfa,
                        [this, aktSor] {
                            return aktSor().Kulcs2 + L(" ")
                                   + KetNyelvu(L("ÁFA összesen "), L(" VAT total"), true, true);
                        },
                        QRectF(192, 0, 360, 14), {.Pont = 8});
    QrElemek::Szamitott(adoAfa, [this, aktSor] { return Osszeg(aktSor().Afa, Tizedes()); }, QRectF(560, 0, 158, 14),
                        {.Pont = 8, .Igazitas = Qt::AlignRight});
    return ado;
}

// Totals (the footer of the VAT rows) and their HUF equivalent; returns the
// last band, which the free text follows.
TQRBand* TRSzamlaAlapForm::OsszesenEpites(TQRSubDetail* Ado, double w)
{
    // On pre-printed stationery the captions below stay blank, while the amounts still print in
    // their places.
    const bool elore = FViselkedes.EloreNyomott();
    // Totals: the stored head, which is what the invoice is.
    TQRBand* osszesen = FReport->CreateBand(rbGroupFooter, L("GroupFooterBand2"));
    osszesen->Height = 50;
    osszesen->Frame.DrawTop = true;
    // Makes the totals follow the last VAT row of each copy.
    Ado->FooterBand = osszesen;
    QrElemek::Szamitott(
        osszesen,
        [this, elore] { return elore ? QString() : KetNyelvu(L("Adóalap összesen "), L(" Net total"), true, true); },
        QRectF(192, 2, 360, 14), {});
    QrElemek::Szamitott(osszesen, [this] { return Osszeg(FejSzam("dnetto"), Tizedes()) + L(" ") + Fej("dev"); },
                        QRectF(560, 2, 158, 14), {.Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(
        osszesen,
        [this, elore] { return elore ? QString() : KetNyelvu(L("ÁFA összesen "), L(" VAT total"), true, true); },
        QRectF(192, 16, 360, 14), {});
    QrElemek::Szamitott(osszesen, [this] { return Osszeg(FejSzam("dafa"), Tizedes()) + L(" ") + Fej("dev"); },
                        QRectF(560, 16, 158, 14), {.Igazitas = Qt::AlignRight});
    QrElemek::Szamitott(osszesen,
                        [this, elore] {
                            if (elore)
                                return QString();
                            // A correction of type 5 shows a difference, not an amount payable, so
                            // it has its own caption.
                            return FejSzam("tipus") == TBcd(5)
                                       ? Tr("Különbözet") + L(":")
                                       : KetNyelvu(L("Fizetendő végösszeg "), L(" Total"), true, true);
                        },
                        QRectF(192, 32, 360, 16), {.Pont = 10, .Felkover = true});
    // The gross total is not read from the head but added up from its net and VAT amounts.
    QrElemek::Szamitott(osszesen,
                        [this] { return Osszeg(FejSzam("dnetto") + FejSzam("dafa"), Tizedes()) + L(" ") + Fej("dev"); },
                        QRectF(520, 32, 198, 16), {.Pont = 10, .Felkover = true, .Igazitas = Qt::AlignRight});

    // The HUF equivalent of a foreign-currency invoice: a one-line note, or
    // the detailed lines from the head's HUF columns.
    TQRBand* huf = osszesen->CreateChild();
    huf->Height = 30;
    // Decides in this order: a rate of exactly 1 prints nothing; the detailed setting always
    // prints; otherwise the note appears only if EzMagyar holds for the seller and the head's
    // "afa" amount is not zero.
    huf->BeforePrint = [this](TQRBand*, bool& p) {
        if (FejSzam("arfolyam") == TBcd(1)) {
            p = false;
            return;
        }
        if (SzData::Rekord().EURReszletes) {
            p = true;
            return;
        }
        TTervixESzamlaEladoParameterObj e;
        eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(Aktualis_CegKod(), e);
        p = e.EzMagyar() && !FejSzam("afa").IsZero();
    };
    QrElemek::Szamitott(huf,
                        [this] {
                            // At least two and at most six decimals: 385.5 prints as 385.50.
                            const QString arf = FormatBcd(L("0.00####"), FejSzam("arfolyam"));
                            if (!SzData::Rekord().EURReszletes)
                                return Tr("A számlázáskor használt árfolyam") + L(": ") + arf + Tr("Ft") + L("/")
                                       + Fej("dev") + L(". ") + Tr("A számla") + L(" ")
                                       + FormatBcd(L("#,##0"), FejSzam("afa")) + L(" ") + Tr("Ft") + L(" ")
                                       + Tr("ÁFÁ-t tartalmaz.");
                            return L("A számlázáskor használt árfolyam: ") + arf + L(" HUF/") + Fej("dev") + L(". ");
                        },
                        QRectF(0, 2, w, 14), {.Pont = 8});
    QrElemek::Szamitott(huf,
                        [this] {
                            // The second line belongs to the detailed form only; in the short form
                            // the first line holds the whole note.
                            if (!SzData::Rekord().EURReszletes)
                                return QString();
                            return L("Adóalap összesen: ") + FormatBcd(L("#,##0"), FejSzam("netto"))
                                   + L(" HUF   ÁFA összesen: ") + FormatBcd(L("#,##0"), FejSzam("afa"))
                                   + L(" HUF   Fizetendő összesen: ")
                                   + FormatBcd(L("#,##0"), FejSzam("netto") + FejSzam("afa")) + L(" HUF");
                        },
                        QRectF(0, 16, w, 14), {.Pont = 8});

    return huf;
}

// The free text, the postings, the issuer and the page footer, after Elozo.
void TRSzamlaAlapForm::LablecEpites(TQRBand* Elozo, double w)
{
    // The invoice's free text.
    TQRBand* memo = Elozo->CreateChild();
    memo->Height = 14;
    memo->BeforePrint = [this](TQRBand*, bool& p) { p = !Fej("memo").isEmpty(); };
    // A positive size from the layout overrides every size passed to this helper; otherwise each
    // text keeps its own.
    const auto pont = [this](double Sajat) { return FViselkedes.LablecPont() > 0 ? FViselkedes.LablecPont() : Sajat; };
    TQRLabel* m = QrElemek::Szamitott(memo, [this] { return Fej("memo"); }, QRectF(0, 0, w, 14), {.Pont = pont(8)});
    m->WordWrap = true;
    m->AutoStretch = true;

    // The accounting postings, on copies only, while the postings are in use.
    TQRBand* kontir = memo->CreateChild();
    kontir->Height = 14;
    kontir->BeforePrint = [this](TQRBand*, bool& p) {
        // All three have to hold: the layout has this band, the posting to accounts is active, and
        // this is a copy. The original never shows the postings.
        p = FViselkedes.KontirSav() && SzTaska::SaldoSoftFeladasAktiv() && Masolate();
        // The text is fetched once here, before the band's label reads FKontir, and cleared when
        // the band is skipped so that no earlier text remains.
        FKontir = p ? szamlaviselkedes::KontirSzoveg(int(FejSzam("kod").ToInt64())) : QString();
    };
    TQRLabel* k = QrElemek::Szamitott(kontir, [this] { return FKontir; }, QRectF(0, 0, w, 14), {.Pont = 7});
    k->WordWrap = true;
    k->AutoStretch = true;
    // The band stays in the chain even when disabled, because the issuing user's block below is
    // its child.
    if (!FViselkedes.KontirSav())
        kontir->Enabled = false;

    // The issuing user's block.
    TQRBand* kiallito = kontir->CreateChild();
    kiallito->Height = 42;
    kiallito->BeforePrint = [this](TQRBand*, bool& p) { p = !FViselkedes.KiallitoBlokk(FSzamlaFejDS.data()).isEmpty(); };
    for (int i = 0; i < 3; ++i)
        QrElemek::Szamitott(kiallito, [this, i] { return FViselkedes.KiallitoBlokk(FSzamlaFejDS.data()).value(i); },
                            QRectF(0, 14.0 * i, 350, 14), {.Pont = 8, .Felkover = i == 0});

    // The closing text and the copies line: in the page footer, or in the
    // body after the free text where the layout puts them there.
    bool torzsFelirat = false;
    // The call also fills torzsFelirat, which says whether the copies line in the body carries the
    // caption text.
    const bool torzsben = FViselkedes.LablecTorzsben(torzsFelirat);
    // Makes the line with the page number within the copy. With the caption "X", page 2 gives "X -
    // 2. oldal"; without it the line begins at the dash.
    const auto peldanySor = [this](bool Felirattal) {
        return [this, Felirattal] {
            const QString sz = (Felirattal ? SzamlaDBCaption : QString()) + L(" - ") + QString::number(AktLap()) + L(". ") +
                               Tr("oldal");
            SBN(L("*** SZÁMLA DB PRINT"), {sz, L("SzamlaDB alap szöveg: ") + SzamlaDBCaption});
            return sz;
        };
    };
    // In the body these texts come once, at the end of the copy; in the page footer below they
    // repeat on each page. One of the two places is used, never both.
    if (torzsben) {
        TQRBand* zaro = kiallito->CreateChild();
        zaro->Height = 28;
        zaro->Frame.DrawTop = true;
        QrElemek::Szamitott(zaro, [this] { return Fej("zaro"); }, QRectF(0, 2, w, 12), {.Pont = pont(7)});
        QrElemek::Szamitott(zaro, peldanySor(torzsFelirat), QRectF(0, 14, w, 12),
                            {.Pont = pont(8), .Igazitas = Qt::AlignRight});
    }

    // Page footer: closing text, the maker's line, copies and page.
    TQRBand* lab = FReport->CreateBand(rbPageFooter, L("QRBand4"));
    lab->Height = 40;
    if (!torzsben)
        QrElemek::Szamitott(lab, [this] { return Fej("zaro"); }, QRectF(0, 0, w, 12), {.Pont = pont(7)});
    // The maker's line stays in the page footer in either case; the layout receives the default
    // text and returns what is printed.
    QrElemek::Szamitott(lab,
                        [this] {
                            return FViselkedes.KeszitoSor(FSzamlaFejDS.data(),
                                                          L("Készült a Tervix nyomdai ügyviteli rendszerrel."));
                        },
                        QRectF(0, 14, w, 10), {.Pont = pont(6)});
    if (!torzsben)
        QrElemek::Szamitott(lab, peldanySor(true), QRectF(0, 26, w, 12), {.Pont = pont(8), .Igazitas = Qt::AlignRight});
}
