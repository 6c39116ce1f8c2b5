/*
 * Prints or previews labels for stock packages in three layouts, picked by the label type of the
 * package's item. Every route ends in Listabol, which creates a fresh frame object, sizes the
 * layout to the stored page settings, adds one record per copy to an in-memory dataset and runs
 * the report over it. The mixed route first splits the codes by type, because one report run uses
 * a single layout. Page settings are cached per type for the whole process, while the dataset and
 * the layouts live only as long as one run. Within a run the order matters: the page size, then
 * the fitting of the layout, then the records, then the printing.
 */
#include "dispatch/labels/qrpcikkcsomagcimke.h"

#include "ui/frmnyomtasicelvalasztasa.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "stock/engine/tervixcikkdata.h"
#include "ui/kxquickreptools.h"

#include <array>
#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace {

const char* const cSzekcio = "KESZLET.CIKK_CSOMAG.CIMKE";

// The label's page as seen: the report takes its paper upright and turns it
// for landscape, so a landscape label's length is the paper's width.
void OldalMeret(TQuickRep* r, bool Allo, int Szelesseg, int Magassag)
{
    // For the roll label, 297 wide and 210 high in landscape, this gives a paper width of 210 and
    // a length of 297. Without the swap the report would turn the sides a second time.
    r->Page.Orientation = Allo ? poPortrait : poLandscape;
    r->Page.Width = Allo ? Szelesseg : Magassag;
    r->Page.Length = Allo ? Magassag : Szelesseg;
}
const char* const cKomissiosModul = "DEZUDIZUZARUV_AVIVUDOV4";

// The defaults of one label type: Nev goes into the list of types, Felirat becomes the report
// title, and the sizes are in millimetres as seen by the reader.
struct TTipusAdat {
    const char* Nev;
    const char* Felirat;
    int Szelesseg, Magassag;
    bool Allo;
};
// The position in this table is the type code. The settings cache, the layouts and their design
// sizes are indexed in the same order, so a new type has to be added to all of them, and to the
// literal limits 2 and 3 below.
const TTipusAdat cTipusok[] = {
    {"Alap (nagy)", "Alap (nagy)", 100, 150, true},
    {"Kisméretű", "Alap (kicsi)", 100, 60, true},
    {"Tekercs", "Tekercs címke", 297, 210, false},
};

// One record per type, created on first use and shared by all callers in the process. It is handed
// out by reference, so a write through it changes what the next print uses.
std::array<QRPCikkCsomagCimke::TCimkeBeallitas, 3>& Gyorsitotar()
{
    static std::array<QRPCikkCsomagCimke::TCimkeBeallitas, 3> t;
    return t;
}

TIniFile* Ini() { return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(); }

QString IgenNem(bool b) { return b ? L("igen") : L("nem"); }

// Shows at most four decimals and drops trailing zeros, so 12.50 becomes 12.5, followed by a space
// and the unit.
QString Mennyiseg(double aErtek, const QString& aMe) { return FormatFloat(L("0.####"), aErtek) + L(" ") + aMe; }

// A null or non-numeric value gives "0" instead of an empty text.
QString Szam(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return FloatToStr(v.isNull() || !ok ? 0.0 : d);
}

}  // namespace

namespace QRPCikkCsomagCimke {

// Anything outside 0 to 2 falls back to the large label, so -1 and 3 both give 0. This keeps the
// indexing of the table and the cache within bounds.
int NormalTipus(int aTipus) { return aTipus < 0 || aTipus > 2 ? 0 : aTipus; }

QString BeallitasSzekcio(int aTipus)
{
    const int t = NormalTipus(aTipus);
    // Type 0 uses the bare section name and the others add their number, so type 2 reads from
    // KESZLET.CIKK_CSOMAG.CIMKE.2. Changing this would leave settings that are already stored
    // unread.
    return t == 0 ? L(cSzekcio) : L(cSzekcio) + L(".") + QString::number(t);
}

QList<QPair<int, QString>> CimkeTipusok()
{
    QList<QPair<int, QString>> r;
    for (int t = 0; t < 3; ++t)
        r.append({t, L(cTipusok[t].Nev)});
    return r;
}

void CsomagCimkeTipusokFeltoltese(TClientDataSet* aTabla)
{
    aTabla->Close();
    // The table is left read-only at the end, so the lock has to be lifted before it can be filled
    // a second time. Clearing the field definitions keeps a repeated call from adding the same
    // fields twice.
    aTabla->SetReadOnly(false);
    aTabla->FieldDefs().Clear();
    aTabla->FieldDefs().Add(L("kod"), ftInteger);
    aTabla->FieldDefs().Add(L("nev"), ftString, 50);
    aTabla->CreateDataSet();
    for (const auto& [kod, nev] : CimkeTipusok()) {
        aTabla->Append();
        aTabla->FieldByName(L("kod"))->SetAsInteger(kod);
        aTabla->FieldByName(L("nev"))->SetAsString(nev);
        aTabla->Post();
    }
    aTabla->First();
    aTabla->SetReadOnly(true);
}

// The type belongs to the item, not to the package, so all packages of one item get the same
// layout. An unknown code in the item record becomes type 0.
int CsomagCimkeTipus(int aCikk_Kod)
{
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, false, true, r);
    return NormalTipus(r.Cimke_Tipus_Kod);
}

TCimkeBeallitas CimkeBeallitasOlvasas(int aTipus)
{
    const int t = NormalTipus(aTipus);
    // A reference into the cache: the values read below stay there, and later calls return before
    // reaching the ini file.
    TCimkeBeallitas& b = Gyorsitotar()[t];
    if (b.Betoltve)
        return b;
    Naploz(L("Címke beállítások betöltésének kezdete."));
    const QString sz = BeallitasSzekcio(t);
    // The page shape comes from the local ini file, but the number of copies comes from the option
    // table, under the section name with ".DB" added. Missing entries fall back to the type's
    // defaults and to one copy.
    b.Allo = Ini()->ReadBool(sz, L("ALLO"), cTipusok[t].Allo);
    b.Szelesseg = Ini()->ReadInteger(sz, L("SZELESSEG"), cTipusok[t].Szelesseg);
    b.Magassag = Ini()->ReadInteger(sz, L("MAGASSAG"), cTipusok[t].Magassag);
    b.Darabszam = GlobalOpcioTabla()->ReadInt(sz + L(".DB"), 1);
    b.Betoltve = true;
    Naploz(L(" - kész."));
    return b;
}

// Replaces the settings for this process only; nothing is written to disk or to the option table.
// Betoltve is forced to true, otherwise the next read would overwrite the values given here.
void CimkeBeallitasBeallitas(int aTipus, const TCimkeBeallitas& aBeallitas)
{
    TCimkeBeallitas& b = Gyorsitotar()[NormalTipus(aTipus)];
    b = aBeallitas;
    b.Betoltve = true;
}

// Writes to the same two places the reading uses, but does not touch the cache. If the type was
// already loaded, printing goes on with the old values until CimkeBeallitasBeallitas or
// CimkeBeallitasokTorlese is called.
void CimkeBeallitasMentes(const TCimkeBeallitas& aBeallitas, int aTipus)
{
    Naploz(L("Címke beállítások elmentésének kezdete."));
    const QString sz = BeallitasSzekcio(aTipus);
    Ini()->WriteBool(sz, L("ALLO"), aBeallitas.Allo);
    Ini()->WriteInteger(sz, L("SZELESSEG"), aBeallitas.Szelesseg);
    Ini()->WriteInteger(sz, L("MAGASSAG"), aBeallitas.Magassag);
    Ini()->UpdateFile();
    GlobalOpcioTabla()->WriteInt(sz + L(".DB"), aBeallitas.Darabszam);
    Naploz(L(" - kész."));
}

// Puts default records back into all three places, so the next read of each type goes to the
// stored settings again.
void CimkeBeallitasokTorlese() { Gyorsitotar().fill(TCimkeBeallitas()); }

void MixeltCimkeNyomtatas(const QStringList& aKodok, bool aNyomtatas)
{
    Naploz(L("Mixelt címke nyomtatás kezdete."));
    Naploz(L("Szétválogatás címketípusok szerint."));
    // Two parallel lists: listak[i] holds the package codes of the type in tipusok[i]. Types keep
    // the order in which they first appear, so codes 5, 7, 5 with types 0, 2, 0 give the lists {5}
    // and {7}.
    QList<int> tipusok;
    QList<QList<int>> listak;
    for (const QString& s : aKodok) {
        bool ok = false;
        const int kod = s.trimmed().toInt(&ok);
        // All codes are converted and sorted before the first label is printed, so one bad code
        // stops the job with nothing on paper.
        if (!ok)
            throw Exception(L("'") + s + L("' is not a valid integer value"));
        TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(kod, true, false);
        const int tipus = CsomagCimkeTipus(cs->daCikk_Kod());
        qsizetype i = tipusok.indexOf(tipus);
        if (i < 0) {
            tipusok.append(tipus);
            listak.append(QList<int>());
            i = tipusok.size() - 1;
        }
        // Duplicates are dropped by number, so "12" and " 12" print once. More copies of a label
        // come from the copy count in the settings, not from repeated codes.
        if (!listak[i].contains(kod))
            listak[i].append(kod);
    }
    Naploz(L("Nyomtatás címketípusok szerint."));
    for (qsizetype i = 0; i < tipusok.size(); ++i) {
        TClientDataSet d;
        d.FieldDefs().Add(L("kod"), ftInteger);
        d.CreateDataSet();
        for (int kod : std::as_const(listak[i])) {
            d.Append();
            d.FieldByName(L("kod"))->SetAsInteger(kod);
            d.Post();
        }
        CsomagCimkekNyomtatasaListabol(tipusok[i], &d, L("kod"), aNyomtatas);
    }
    Naploz(L("Mixelt címke nyomtatás vége."));
}

void CsomagCimkeNyomtatasKoddal(int aCsomag_Kod, bool aNyomtatas)
{
    // Goes through the mixed route even for one package, because that is where the type is looked
    // up from the item.
    MixeltCimkeNyomtatas({QString::number(aCsomag_Kod)}, aNyomtatas);
}

void CsomagCimkekNyomtatasaAdathalmazbol(TDataSet* aDS, const QString& aMezo, bool aNyomtatas)
{
    QStringList kodok;
    // Leaves the dataset at its end, as the cursor is not put back. An empty dataset prints
    // nothing and raises no error.
    for (aDS->First(); !aDS->Eof(); aDS->Next()) {
        const QString k = aDS->FieldByName(aMezo)->AsString();
        if (!kodok.contains(k))
            kodok << k;
    }
    if (!kodok.isEmpty())
        MixeltCimkeNyomtatas(kodok, aNyomtatas);
}

namespace {

// The common end of all print and preview calls. With aBeallitas given, the page and the copy
// count come from it and the cache is not consulted; with null they come from the settings of the
// type.
void Listabol(int aTipus, TDataSet* aLista, const QString& aKodMezo, bool aNyomtatas, const TCimkeBeallitas* aBeallitas)
{
    Naploz(L("Csomagcímke ablak létrehozása."));
    auto f = std::make_unique<Tqrp_CikkCsomagCimke>();
    const int tipus = NormalTipus(aTipus);
    f->Tag = tipus;
    TQuickRep* r = f->Layout(L("Report") + QString::number(tipus));
    if (!r)
        throw Exception(L("A címke report nem található!"));

    Naploz(L("Report beállítások."));
    // A copy, so a change of the cached settings while the preview is open does not affect this
    // run.
    const TCimkeBeallitas b = aBeallitas ? *aBeallitas : CimkeBeallitasOlvasas(tipus);
    OldalMeret(r, b.Allo, b.Szelesseg, b.Magassag);
    // Has to follow the page size, since the scale is worked out from the report's print area.
    f->Illesztes(tipus);
    Naploz(L("Álló: ") + IgenNem(b.Allo));
    Naploz(L("Méret: W: ") + QString::number(b.Szelesseg) + L("/ L: ") + QString::number(b.Magassag));

    Naploz(L("Tálca beállítások betöltése."));
    TTervixEgyediTalcaInfoRec cel;
    const bool egyedi =
        frmNyomtasiCelValasztasa::NyomtatoBeallitasBetoltese(frmNyomtasiCelValasztasa::CsomagCimkeNyomtatasiCel(tipus), cel);
    TKXQRPrinterSettingsRecord mentett;
    if (egyedi) {
        // The current printer settings are saved before the fields below overwrite them, and they
        // are written back after printing. This is done only when the type has its own printer
        // target.
        kxquickreptools::StorePrinterSettings(mentett, &r->PrinterSettings, true);
        r->PrinterSettings.CustomBinCode = cel.TalcaKod;
        r->PrinterSettings.CustomBinSource = cel.TalcaNev;
        r->PrinterSettings.UseCustomBinCode = true;
        r->PrinterSettings.PrinterIndex = kxquickreptools::FindPrinterIndex(cel.NyomtatoNev);
        r->PrinterSettings.Duplex = cel.DuplexMod > 0;
        r->PrinterSettings.ExtendedDuplex = cel.DuplexMod;
        Naploz(L("Printer index: ") + QString::number(r->PrinterSettings.PrinterIndex) + L("\r\n") + L("Bin: ")
               + QString::number(cel.TalcaKod));
        Naploz(L("Duplexek: ") + IgenNem(r->PrinterSettings.Duplex) + L(" / ") + QString::number(cel.DuplexMod));
    }

    Naploz(L("Címke adathalmaz előkészítése."));
    Naploz(L("Címkék példányszáma: ") + QString::number(b.Darabszam));
    for (aLista->First(); !aLista->Eof(); aLista->Next()) {
        const int kod = aLista->FieldByName(aKodMezo)->AsInteger();
        Naploz(L("Nyomt. csomag kódja: ") + QString::number(kod));
        // A package that cannot be opened is logged and left out, and the other labels still
        // print.
        if (!f->CsomagFelvetele(kod, tipus, b.Darabszam))
            NaplozHiba(L("Nem létező csomag!"));
    }
    Naploz(L("Címke rekordok száma: ") + QString::number(f->c->RecordCount()));
    // The preview opens in two cases: when no printing was asked for, or when the user answers
    // after printing that it did not succeed.
    bool elonezet = !aNyomtatas;
    if (aNyomtatas) {
        f->c->First();
        Naploz(L("Nyomtatás."));
        r->Print();
        Naploz(L("Nyomtatott oldalak száma: ") + QString::number(r->PageCount()));
        // In the program with this code the question is not asked, so printing there never leads
        // on to the preview.
        if (!TervixCommonTools::IsProgramKod(L(cKomissiosModul)))
            elonezet = !frmTervixMsgDialog::TervixQuestion(L("Sikerült a címke nyomtatás?"));
    }
    if (elonezet) {
        Naploz(L("Megtekintés."));
        // Drops the pages prepared by the print run, so the preview builds them again from the
        // records.
        r->ClearPrepared();
        r->PreviewModal();
    }
    // Comes before the frame is released, because the saved settings were taken from a report that
    // the frame owns. An error here is only logged, as the labels are already out.
    if (egyedi) {
        try {
            Naploz(L("Egyedi nyomtató beállítások visszaállítása."));
            kxquickreptools::RestorePrinterSettings(mentett);
        } catch (const std::exception& e) {
            NaplozHiba(QString::fromUtf8(e.what()));
        }
    }
    Naploz(L("Report ablak felszabadítása"));
    f.reset();
    Naploz(L("Nyomtatás/megtekintés kész."));
    aLista->First();
    Naploz(L("Csomagcímkék nyomtatása listából kész."));
}

// Wraps one package code in a one-row dataset, so single labels can use the list route. The
// dataset belongs to aOwner; the callers pass a local QObject, which deletes it when they return.
TClientDataSet* KodLista(QObject* aOwner, int aCsomag_Kod)
{
    auto* d = new TClientDataSet(aOwner);
    d->FieldDefs().Add(L("kod"), ftInteger);
    d->CreateDataSet();
    d->Append();
    d->FieldByName(L("kod"))->SetAsInteger(aCsomag_Kod);
    d->Post();
    return d;
}

}  // namespace

void CsomagCimkekNyomtatasaListabol(int aTipus, TDataSet* aLista, const QString& aKodMezo, bool aNyomtatas)
{
    Listabol(aTipus, aLista, aKodMezo, aNyomtatas, nullptr);
}

void CsomagCimkeMegtekintesBeallitassal(int aTipus, int aCsomag_Kod, const TCimkeBeallitas& aBeallitas)
{
    QObject o;
    // Always a preview, and the settings are passed straight on, so values that have not been
    // saved can be tried without changing the cache or the stored ones.
    Listabol(aTipus, KodLista(&o, aCsomag_Kod), L("kod"), false, &aBeallitas);
}

void CsomagCimkeNyomtatasIndexAlapjan(int aTipus, int aCsomag_Kod, bool aNyomtatas)
{
    QObject o;
    // The layout is the one the caller names; unlike CsomagCimkeNyomtatasKoddal, the item's own
    // type is not looked up.
    CsomagCimkekNyomtatasaListabol(aTipus, KodLista(&o, aCsomag_Kod), L("kod"), aNyomtatas);
}

}  // namespace QRPCikkCsomagCimke

// ------------------------------------------------------------ the frame

Tqrp_CikkCsomagCimke::Tqrp_CikkCsomagCimke(QObject* AOwner) : QObject(AOwner)
{
    setObjectName(L("qrp_CikkCsomagCimke"));
    c = new TClientDataSet(this);
    c->setObjectName(L("c"));
    // Sizes, quantities and captions are stored as finished text, so the layouts only place them.
    // The layouts refer to these names as literals, so a renamed field has to be changed there as
    // well.
    TFieldDefs& d = c->FieldDefs();
    d.Add(L("id"), ftInteger);
    d.Add(L("azo"), ftString, 50);
    d.Add(L("menny"), ftString, 30);
    d.Add(L("cikkxy"), ftString, 30);
    d.Add(L("cikkszi"), ftString, 10);
    d.Add(L("cikksuly"), ftFloat);
    d.Add(L("nev"), ftString, 250);
    d.Add(L("cikkszam"), ftString, 50);
    d.Add(L("kell_mennyiseg"), ftBoolean);
    d.Add(L("taska_info"), ftMemo);
    d.Add(L("rollor_nev"), ftMemo);
    d.Add(L("eredeti_mennyiseg"), ftString, 30);
    d.Add(L("megkotes"), ftMemo);
    d.Add(L("kulso_azo"), ftString, 50);
    d.Add(L("selejtezett"), ftBoolean);
    d.Add(L("selejtezes_indoka"), ftMemo);
    c->CreateDataSet();
    // All three layouts are built in type order, so that the index in FLayoutok and FTervMeret
    // equals the type. The dataset has to exist by now, because each report is bound to it.
    for (int t = 0; t < 3; ++t)
        FLayoutok.append(Felepites(t));
}

Tqrp_CikkCsomagCimke::~Tqrp_CikkCsomagCimke() = default;

TQuickRep* Tqrp_CikkCsomagCimke::Layout(const QString& aNev) const
{
    for (TQuickRep* r : FLayoutok)
        if (r->Name().compare(aNev, Qt::CaseInsensitive) == 0)
            return r;
    return nullptr;
}

// Adds aDarabszam equal records for one package and returns false, adding nothing, if the package
// has no row. With a count of 0 it adds no record but still returns true.
bool Tqrp_CikkCsomagCimke::CsomagFelvetele(int aCsomag_Kod, int aTipus, int aDarabszam)
{
    TTervixCikkCsomagData rekord;
    TTervixCikkCsomagData* cs = &rekord;
    if (!rekord.Megnyitas_Koddal(aCsomag_Kod, true) || !rekord.VanSor())
        return false;
    TTervixCCSIRekord cikk;
    TervixCikkData::CCSI_Rekord_Kitoltese(cs->daCikk_Kod(), false, true, cikk);
    const bool tekercs = aTipus == 2;
    QString taska = L("Előző munka: "), rollor = L("Rollőr név: "), indok;
    bool selejtezett = false;
    if (tekercs) {
        // Only for rolls: finds the job of the latest voucher, by highest code, on which this
        // package has a stock movement with keszletmod -1. If there is none, the texts keep just
        // their captions.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select t.taskaszam, t.cim, bf.mod_usernev from bizal_csomag bc"
                       " join bizal ba on ba.id = bc.bizal_id join bizfo bf on bf.kod = ba.kod"
                       " join taska t on t.szam = bf.taska join mozgas m on m.kod = bf.mozgas"
                       " where bc.csomag_kod = :kod and m.keszletmod = -1 and bf.taska is not null"
                       " order by bf.kod desc limit 1")));
        q->ParamByName(L("kod"))->SetAsInteger(aCsomag_Kod);
        q->Open();
        if (!q->IsEmpty()) {
            taska += q->FieldByName(L("taskaszam"))->AsString() + L("\r\n") + q->FieldByName(L("cim"))->AsString();
            rollor += q->FieldByName(L("mod_usernev"))->AsString();
        }
        // Only states 90 and 91 count as scrapped, and only on a roll; on the other types the flag
        // stays false.
        selejtezett = cs->daAllapot() == 90 || cs->daAllapot() == 91;
        const QString ok = cs->daSelejtezes_Indok().trimmed();
        if (selejtezett && !ok.isEmpty())
            indok = L("Selejtezési indok: ") + ok;
    }
    // Stays empty for a blank note, caption included, because the band handler closes the row up
    // on an empty text.
    const QString megkotes = cs->daSelejt_Megkotes().trimmed().isEmpty()
                                 ? QString()
                                 : (L("Megkötés/info: ") + cs->daSelejt_Megkotes()).trimmed();
    QString xy = Szam(cikk.X);
    // The second size is added only if the item has one: 700 and 1000 give "700 x 1000", while 700
    // alone gives "700".
    if (!cikk.Y.isNull() && cikk.Y.isValid())
        xy += L(" x ") + Szam(cikk.Y);
    for (int i = 0; i < aDarabszam; ++i) {
        c->Append();
        // The number runs on across packages, so two packages with three copies each get 1 to 6.
        // It appears in the log list, not on the label.
        c->FieldByName(L("id"))->SetAsInteger(++FId);
        c->FieldByName(L("azo"))->SetAsString(cs->daAzonosito());
        c->FieldByName(L("menny"))->SetAsString(Mennyiseg(cs->daMennyiseg(), cikk.Me));
        c->FieldByName(L("cikkxy"))->SetAsString(xy);
        c->FieldByName(L("cikkszi"))->SetAsString(cikk.Szalirany);
        c->FieldByName(L("cikksuly"))->SetAsFloat(cikk.GrammSuly);
        c->FieldByName(L("nev"))->SetAsString(cikk.Nev);
        c->FieldByName(L("cikkszam"))->SetAsString(cikk.CikkSzam);
        c->FieldByName(L("kell_mennyiseg"))->SetAsBoolean(cikk.Cimkere_Mennyiseg);
        c->FieldByName(L("taska_info"))->SetAsString(taska);
        c->FieldByName(L("rollor_nev"))->SetAsString(rollor);
        c->FieldByName(L("eredeti_mennyiseg"))->SetAsString(Mennyiseg(cs->daEredeti_Mennyiseg(), cikk.Me));
        c->FieldByName(L("megkotes"))->SetAsString(megkotes);
        c->FieldByName(L("kulso_azo"))->SetAsString(cs->daKulso_Azo());
        c->FieldByName(L("selejtezett"))->SetAsBoolean(selejtezett);
        c->FieldByName(L("selejtezes_indoka"))->SetAsString(indok);
        c->Post();
        if (i == 0)
            Naploz(cs->daAzonosito() + L(" / ") + cikk.CikkSzam + L(" / ") + cikk.Nev + L(" / ")
                   + c->FieldByName(L("menny"))->AsString());
    }
    return true;
}

// Shrinks a layout from its design size to the print area of the page now set. It never enlarges,
// so on a bigger page the parts keep their size.
void Tqrp_CikkCsomagCimke::Illesztes(int aTipus)
{
    TQuickRep* r = FLayoutok.value(aTipus);
    if (!r)
        return;
    TQRBand* b = r->Band(rbDetail);
    const QSizeF terv = FTervMeret.value(aTipus);
    const QRectF terulet = r->PrintAreaPx();
    if (!b || terv.isEmpty())
        return;
    // Width and height scale separately, but the font takes the smaller factor so the text fits
    // both ways. With an area half as wide as the design and high enough, sx is 0.5, sy is 1 and
    // the font is halved.
    const double sx = std::min(1.0, terulet.width() / terv.width());
    const double sy = std::min(1.0, (terulet.height() - 1) / terv.height());
    const double s = std::min(sx, sy);
    for (TQRPrintable* p : b->Controls()) {
        p->SetBounds(p->Left * sx, p->Top * sy, p->Width * sx, p->Height * sy);
        p->Font.PointSize *= s;
        // The remembered height of a collapsible row has to shrink too, otherwise the band handler
        // would set the row back to its unscaled height.
        if (p->property("magassag").isValid())
            p->setProperty("magassag", p->property("magassag").toDouble() * sy);
    }
    b->Height *= sy;
    // The new size becomes the base, so a second call on the same page does not shrink the parts
    // again.
    FTervMeret[aTipus] = QSizeF(terv.width() * sx, terv.height() * sy);
}

// The parts of a layout its print handlers fill, and where its rows stand.
struct Tqrp_CikkCsomagCimke::TElemek {
    TQRBand* b = nullptr;
    int Tipus = 0;
    bool Kicsi = false, Tekercs = false;
    double Mm = 0, W = 0, Bal = 0, Belso = 0;
    double Y = 0;
    double Pont = 0, SorM = 0, CimW = 0;
    TQRLabel* Selejt = nullptr;
    TQRLabel* IndokSor = nullptr;
    TQRBarcode* Kod = nullptr;
    TQRDBText* Menny = nullptr;
    TQRDBText* Megkotes = nullptr;

    // A caption and its field in one row (the field alone across the row
    // without a caption).
    TQRDBText* Sor(TClientDataSet* c, const QString& Cim, const char* Mezo, bool Felkover)
    {
        // The caption ends where the field begins, at CimW. On a roll label that is 30 mm, so the
        // field runs from 30 mm to 1 mm before the right edge; without a caption it starts at Bal.
        if (!Cim.isEmpty())
            QrElemek::Felirat(b, Cim, QRectF(Bal, Y, CimW - Bal, SorM), {.Pont = Pont, .Csalad = L("Arial")});
        TQRDBText* t =
            QrElemek::Adat(b, c, QString::fromLatin1(Mezo),
                           QRectF(Cim.isEmpty() ? Bal : CimW, Y, Cim.isEmpty() ? Belso : W - Bal - CimW, SorM),
                           {.Pont = Pont, .Felkover = Felkover, .Csalad = L("Arial")}, QString::fromLatin1(Mezo));
        // Moves down by one row only; a caller that makes its field two rows high has to add the
        // second row itself.
        Y += SorM;
        return t;
    }
};

// Builds one layout from top to bottom, with Y in the shared TElemek as the running position. The
// small label ends at 58.8 mm, and the closing millimetre makes its band 59.8 mm high.
TQuickRep* Tqrp_CikkCsomagCimke::Felepites(int aTipus)
{
    const TTipusAdat& a = cTipusok[aTipus];
    auto* r = new TQuickRep(this);
    r->SetName(L("Report") + QString::number(aTipus));
    r->ReportTitle = L(a.Felirat);
    r->Page.PaperSize = qrCustom;
    OldalMeret(r, a.Allo, a.Szelesseg, a.Magassag);
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 2;
    r->SetDataSet(c);
    // Shared, because the band's print handler keeps using these parts long after this method has
    // returned.
    auto e = std::make_shared<TElemek>();
    e->Tipus = aTipus;
    e->Mm = MMToQRPixels(1);
    // Placed for the type's default page; Illesztes fits them to another.
    e->W = r->PrintAreaPx().width();
    e->Kicsi = aTipus == 1;
    e->Tekercs = aTipus == 2;
    e->b = r->CreateBand(rbDetail, L("DetailBand1"));
    e->b->Frame.SetAll(true);
    e->b->Frame.Style = Qt::DotLine;
    // One record fills one page, so each copy comes out as a separate label.
    e->b->ForceNewPage = true;
    FelsoResz(*e);
    SorokResze(*e);
    if (e->Kicsi) {
        TQRLabel* ido = QrElemek::Felirat(e->b, QString(), QRectF(e->Bal, e->Y, e->Belso, e->SorM),
                                          {.Pont = 6, .Csalad = L("Arial")});
        ido->Font.Italic = true;
        ido->setObjectName(L("qrlNyomtatva"));
        // The time is taken when the report starts, not when the layout is built, so a preview
        // left open and printed later can differ from the build time.
        r->BeforePrint = [ido](TQuickRep*, bool&) { ido->Caption = L("Nyomtatva: ") + DateTimeToStr(Now()); };
        e->Y += e->SorM;
    }
    // a long identifier, name or note prints smaller within its row
    QrElemek::Illeszkedok(e->b);
    e->b->Height = e->Y + 1 * e->Mm;
    FTervMeret.append(QSizeF(e->W, e->b->Height));
    // Keeps the full height of the note row, since printing a record without a note sets its
    // Height to 0.
    e->Megkotes->setProperty("magassag", e->Megkotes->Height);
    // The small label has already set a handler for its time stamp, so it is kept in prev and
    // called first instead of being replaced.
    r->BeforePrint = [this, prev = r->BeforePrint](TQuickRep* q, bool& ok) {
        if (prev)
            prev(q, ok);
        on_Report_BeforePrint();
    };
    // Runs before each label and adjusts the parts that depend on the current record.
    e->b->BeforePrint = [this, e](TQRBand*, bool&) { on_DetailBand1_BeforePrint(*e); };
    r->AfterPrint = [this](TQuickRep*) {
        Naploz(L("Nyomtatott rekordok száma: ") + QString::number(c->RecordCount()));
    };
    return r;
}

// The roll's scrapped mark, the identifier, its bar code and the quantity.
void Tqrp_CikkCsomagCimke::FelsoResz(TElemek& e)
{
    const double mm = e.Mm, w = e.W;
    const bool kicsi = e.Kicsi, tekercs = e.Tekercs;
    TQRBand* b = e.b;
    e.Y = 1 * mm;
    if (tekercs) {
        e.Selejt = QrElemek::Felirat(b, L("SELEJTEZETT TEKERCS"), QRectF(2 * mm, e.Y, w - 4 * mm, 10 * mm),
                                     {.Pont = 20, .Felkover = true, .Csalad = L("Arial")});
        e.Selejt->Alignment = Qt::AlignHCenter;
        e.Selejt->Frame.SetAll(true);
        // The space of the mark is always reserved, 10 mm and a 1 mm gap, so the rows below stand
        // in the same place on scrapped and good rolls.
        e.Y += 11 * mm;
    }
    // Every text keeps 1 mm from the dotted frame.
    e.Bal = 1 * mm;
    e.Belso = w - 2 * mm;
    const double azoH = (kicsi ? 8 : tekercs ? 18 : 16) * mm;
    QrElemek::Adat(b, c, L("azo"), QRectF(e.Bal, e.Y, e.Belso, azoH),
                   {.Pont = kicsi     ? 16.0
                            : tekercs ? 40.0
                                      : 32.0,
                    .Felkover = true,
                    .Igazitas = Qt::AlignHCenter,
                    .Csalad = L("Arial")},
                   L("azo"));
    e.Y += azoH;
    e.Kod = b->Add<TQRBarcode>(L("QRImage") + QString::number(e.Tipus + 1));
    e.Kod->Symbology = 20;   // Code 128
    e.Kod->ShowText = true;
    e.Kod->Alignment = Qt::AlignHCenter;
    e.Kod->Font.Family = L("Arial");
    e.Kod->Font.PointSize = 8;
    const double kodH = (kicsi ? 14 : tekercs ? 30 : 34) * mm;
    e.Kod->SetBounds(2 * mm, e.Y, w - 4 * mm, kodH);
    e.Y += kodH + 1 * mm;
    FVonalkodok.append(e.Kod);
    const double mennyH = (kicsi ? 6 : tekercs ? 16 : 10) * mm;
    e.Menny = QrElemek::Adat(b, c, L("menny"), QRectF(e.Bal, e.Y, e.Belso, mennyH),
                             {.Pont = kicsi     ? 12.0
                                      : tekercs ? 36.0
                                                : 20.0,
                              .Felkover = true,
                              .Igazitas = Qt::AlignHCenter,
                              .Csalad = L("Arial")},
                             L("menny"));
    e.Y += mennyH;
}

// The item's rows, and a roll's own rows with the scrapping reason.
void Tqrp_CikkCsomagCimke::SorokResze(TElemek& e)
{
    const double mm = e.Mm;
    const bool kicsi = e.Kicsi, tekercs = e.Tekercs;
    e.Pont = kicsi ? 7 : tekercs ? 14 : 11;
    e.SorM = (kicsi ? 3.6 : tekercs ? 7 : 5.5) * mm;
    e.CimW = (kicsi ? 16 : tekercs ? 30 : 22) * mm;
    e.Sor(c, L("Méret:"), "cikkxy", false);
    if (!tekercs)
        e.Sor(c, L("SZI:"), "cikkszi", false);
    e.Sor(c, L("Súly:"), "cikksuly", false);
    e.Sor(c, L("Cikkszám:"), "cikkszam", false);
    TQRDBText* nev = e.Sor(c, L("Név:"), "nev", kicsi);
    nev->WordWrap = true;
    // The name takes two rows. Sor has moved Y by one, so the line below adds the other: on the
    // small label 2 times 3.6 mm, or 7.2 mm.
    nev->Height = e.SorM * 2;
    e.Y += e.SorM;
    if (!tekercs) {
        e.Megkotes = e.Sor(c, QString(), "megkotes", false);
        return;
    }
    e.Sor(c, QString(), "kulso_azo", false);
    TQRDBText* t = e.Sor(c, QString(), "taska_info", false);
    t->WordWrap = true;
    t->Height = e.SorM * 2;
    e.Y += e.SorM;
    TQRDBText* eredeti = e.Sor(c, QString(), "eredeti_mennyiseg", false);
    // The prefix is added at print time and only to a non-empty value, so an empty field leaves no
    // lone caption.
    eredeti->OnPrint = [](TQRPrintable*, QString& v) {
        if (!v.isEmpty())
            v = L("Eredeti: ") + v;
    };
    e.Sor(c, QString(), "rollor_nev", false);
    e.Megkotes = e.Sor(c, QString(), "megkotes", false);
    e.IndokSor = QrElemek::Felirat(e.b, QString(), QRectF(e.Bal, e.Y, e.Belso, e.SorM),
                                   {.Pont = e.Pont, .Felkover = true, .Csalad = L("Arial")});
    e.IndokSor->OnPrint = [this](TQRPrintable*, QString& v) {
        v = L("Indok: ") + c->FieldByName(L("selejtezes_indoka"))->AsString();
    };
    e.Y += e.SorM;
}

void Tqrp_CikkCsomagCimke::on_Report_BeforePrint()
{
    QString lista = L("Nyomtatandó címkék listája: ");
    // The walk moves the cursor of the dataset the report prints from, so it has to be put back on
    // the first record afterwards.
    for (c->First(); !c->Eof(); c->Next())
        lista += L("\r\n") + c->FieldByName(L("id"))->AsString() + L(": ") + c->FieldByName(L("azo"))->AsString();
    Naploz(lista);
    c->First();
}

void Tqrp_CikkCsomagCimke::on_DetailBand1_BeforePrint(const TElemek& e)
{
    try {
        e.Kod->Text = c->FieldByName(L("azo"))->AsString();
        // A roll always shows its quantity; the other two types show it only if the item asks for
        // it.
        e.Menny->Enabled = e.Tipus == 2 || c->FieldByName(L("kell_mennyiseg"))->AsBoolean();
        const bool s = c->FieldByName(L("selejtezett"))->AsBoolean();
        if (e.Selejt)
            e.Selejt->Enabled = s;
        if (e.IndokSor)
            e.IndokSor->Enabled = s;
        // Set for every record in both directions, because the same part serves all labels: after
        // a label without a note, the next one with a note needs its height back.
        e.Megkotes->Height =
            c->FieldByName(L("megkotes"))->AsString().isEmpty() ? 0 : e.Megkotes->property("magassag").toDouble();
    } catch (const std::exception& x) {
        // An error while adjusting one label is logged and goes no further, so it does not break
        // off the whole print run.
        NaplozHiba(L("Címke Detail band nyomtatási hiba: ") + QString::fromUtf8(x.what()));
    }
}
