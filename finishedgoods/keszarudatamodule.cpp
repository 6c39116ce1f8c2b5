// The finished-goods data module and the stock core: voucher heads and
// lines, the item's stock row, its rebuild from the packages, whole-voucher
// deletion, package look-up, defaults and inventory guards.

#include "finishedgoods/keszarudatamodule.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixmultistringlist.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/styles.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Konyveles;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozDebug;
using TervixNaplo::NaplozDebugFmt;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace {

// Held in a function-local static so that it is built on first use. It is returned by reference
// because KeszaruData_Peldany fills it and KeszaruData_Felszabaditas empties it.
std::unique_ptr<TKeszaruData>& Peldany()
{
    static std::unique_ptr<TKeszaruData> p;
    return p;
}

// Three states: -1 before the first question, then 0 or 1 as Keszaru_Raktar_Zarolt finds the
// column missing or present. KeszaruData_Felszabaditas sets it back to -1, so the next question
// reads the table again.
int ZaroltOszlop = -1;   // not yet looked up

const QString& AlapRaktarHiba()
{
    static const QString s = L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!");
    return s;
}

// The log line of a new voucher line.
void TetelNaplo(int aKod, int aBizFej, int aCikk, int aCsomag, int aRakhely, int aRaktar, double aMennyiseg,
                double aKiutalas)
{
    // Both callers pass the location and store as they received them. A line given with location 0
    // is therefore logged with Rh: 0, although the stored row may carry the package's own
    // location.
    NaplozFmt(L("UjKeszaruBizonylatTetel (%d): Bfej: %d, Cikk: %d, Csom: %d, Rh: %d, Rk: %d, Menny: %s, Kiutal: %s"),
              {aKod, aBizFej, aCikk, aCsomag, aRakhely, aRaktar, FormatFloat(QStringLiteral(",0.0000"), aMennyiseg),
               FormatFloat(QStringLiteral(",0.0000"), aKiutalas)});
}

}  // namespace

// --- The data module ---------------------------------------------------------

TKeszaruData::TKeszaruData(QObject* AOwner) : QObject(AOwner)
{
    // The order of the calls matters: DataModuleCreate opens the queries made by Lekerdezesek and
    // edits the mdRendelesStatusz list made by Kodlistak, so it has to come last.
    setObjectName(QStringLiteral("KeszaruData"));
    Lekerdezesek();
    BelsoListak();
    Kodlistak();
    DataModuleCreate();
}

void TKeszaruData::Lekerdezesek()
{
    // Makes a query owned by the module and leaves it closed. DataModuleCreate opens those in its
    // own list; _lookupKaruCsomag is not among them and stays closed after the creation.
    const auto q = [this](const char* nev, const QString& sql) {
        TTervixQuery* r = CreateTervixQuery(this, sql);
        r->setObjectName(QString::fromLatin1(nev));
        return r;
    };
    // The price in listaar_huf survives missing data: a null price counts as 0 and a null rate as
    // 1. So 12.5 at a rate of 400 gives 5000, and 12.5 without a rate stays 12.5. A missing order
    // unit likewise becomes 1. The cast cuts the joined number and name at 100 characters without
    // an error.
    lookupKaruCikk = q("lookupKaruCikk",
                       L("select kod, partner, cikkszam, nev, cast(cikkszam || ' - ' || nev as varchar(100)) as"
                         " cikkszamnev, meegyseg, cikkstatusz, sorszamozott, listaar, listaardb, listaardeviza,"
                         " arfolyam, tomeg ,coalesce(listaar,0) * coalesce(arfolyam,1) listaar_huf"
                         " ,coalesce(rendelesiegyseg,1) rendegys from karucikk"));
    lookupKaruRaktar = q("lookupKaruRaktar", L("select kod, nev from karuraktar"));
    lookupKaruRakhely = q("lookupKaruRakhely", L("select kod, nev, raktar from karurakhely"));
    lookupKaruRakhely2 = q("lookupKaruRakhely2", L("select kod, nev, raktar from karurakhely"));
    lookupKaruMozgasTipus = q("lookupKaruMozgasTipus", L("select kod, nev from karumozgastipus"));
    // The internal number pads the key with zeros to eight places: for key 123 the joined text is
    // 0000000123 and its last eight characters are 00000123. CsomagszamKifejezes builds the same
    // form, so the two have to change together.
    _lookupKaruCsomag = q("_lookupKaruCsomag",
                          L("select kod, right('0000000' || cast(kod as varchar), 8) belsoszam, csomagszam,"
                            " cikkbeszarnetto, raktar, rakhely from karucsomag where aktiv=1"));
    lookupFizMod = q("lookupFizMod", L("select kod, nev, nap from fizmod"));
    // A missing dimension shows as a question mark instead of making the whole text null, as in
    // "Name (30x?x20)". Without the coalesce, one null size would empty the name, because joining
    // text with null gives null.
    lookupDobozok = q("lookupDobozok",
                      L("select kod, megnevezes || ' (' || coalesce(cast(szelesseg as varchar), '?') || 'x' ||"
                        " coalesce(cast(magassag as varchar), '?') || 'x' || coalesce(cast(hosszusag as varchar),"
                        " '?') || ')' nev from dobozok where aktiv"));
}

void TKeszaruData::BelsoListak()
{
    smslBelsoListak = new TTervixMultiStringList(this);
    // In the stored query the order line and its head are inner joins, so a log entry without them
    // drops out. Partner, item, package, store, location and user are left joins, so an entry
    // still shows when one of these is missing. The parameter is the key of the order head, not of
    // an order line.
    smslBelsoListak->setObjectName(QStringLiteral("smslBelsoListak"));
    // The named queries the routines of this module read (the XML keeps no
    // markup characters inside the texts).
    smslBelsoListak->SetItems(
        {L("<TervixMultiStringList>"),
         L("<kiutalasinaplo_megrendeles comment=\"A megrendelés aktív kiutalásai\">"
           "select p.company, rf.megrendelesszam, rf.kelt, rf.szallitas_datuma, c.cikkszam, c.cikkszam2,"
           " c.nev cikkneve, coalesce(r.nev, '') || ' / ' || coalesce(rh.nev, '') raktarrakhely, n.mennyiseg,"
           " n.bejegyzes, n.x_ins_date, f.nev kiutalta, n.kod, n.csomag, n.rendeltet"
           " from karukiutalasnaplo n join karurendeltet rt on rt.kod = n.rendeltet"
           " join karurendelfej rf on rf.kod = rt.rendelfej left join partner p on p.code = rf.partner"
           " left join karucikk c on c.kod = rt.cikk left join karucsomag cs on cs.kod = n.csomag"
           " left join karuraktar r on r.kod = cs.raktar left join karurakhely rh on rh.kod = cs.rakhely"
           " left join felhasznalo f on f.kod = n.x_ins_user"
           " where n.aktiv = 1 and rf.kod = :megrendeles order by n.x_ins_date, n.kod"
           "</kiutalasinaplo_megrendeles>"),
         L("</TervixMultiStringList>")});
}

void TKeszaruData::Kodlistak()
{
    using S = std::tuple<int, QString, QString>;
    // The rows come from the shared constant list, but the dataset is a separate copy.
    // DataModuleCreate may delete a row from this copy, while callers of RendelesStatuszok still
    // get the full list.
    mdRendelesStatusz = Kodlista(QStringLiteral("mdRendelesStatusz"), keszarudatamodule::RendelesStatuszok());
    mdLeltarFejStatus = Kodlista(QStringLiteral("mdLeltarFejStatus"),
                                 {S{1, L("Nyitott"), L("styleSarga")}, S{2, L("Lezárt"), L("styleZold")},
                                  S{3, L("Törölt"), L("styleKozepKitty")}});
    mdKarucikkstatusz = Kodlista(QStringLiteral("mdKarucikkstatusz"), keszarudatamodule::KarucikkStatuszok());
    dmKaruSzallitoTipus = Kodlista(QStringLiteral("dmKaruSzallitoTipus"),
                                   {S{1, L("Készáru szállító"), L("styleZold")},
                                    S{2, L("Raktárközi szállító"), L("styleKek")}});
    mdBeszallitoiRendelesStatusz =
        Kodlista(QStringLiteral("mdBeszallitoiRendelesStatusz"),
                 {S{10, L("Elküldendő"), L("styleSarga")}, S{20, L("Megrendelt"), L("styleKek")},
                  S{30, L("Leszallitott"), L("styleZold")}, S{40, L("Törölt"), L("styleKozepKitty")}});
    mdBeszerzesStatusz = Kodlista(QStringLiteral("mdBeszerzesStatusz"),
                                  {S{5, L("Tervezett"), L("styleKisKitty")}, S{10, L("Jóváhagyott"), L("styleKek")},
                                   S{20, L("Elküldött"), L("styleSarga")}, S{30, L("Visszaigazolt"), L("styleNarancs")},
                                   S{40, L("Leszallitott"), L("styleZold")}, S{50, L("Törölt"), L("styleKozepKitty")}});
    mdKaruRaklapTipus = Kodlista(QStringLiteral("mdKaruRaklapTipus"),
                                 {S{1, L("egyutas raklap (külölönböző méretű lehet)"), QString()},
                                  S{2, L("EUR méretű egutas raklap"), QString()}, S{3, L("szürke EUR raklap"), QString()},
                                  S{4, L("fehér EUR raklap"), QString()}, S{5, L("csíramentes EUR raklap"), QString()},
                                  S{6, L("csíramentes műanyag EUR raklap"), QString()}});
    mdKaruCsomagolas = Kodlista(QStringLiteral("mdKaruCsomagolas"),
                                {S{1, L("csomagolás nélkül"), QString()}, S{2, L("zsugorfólia"), QString()},
                                 S{3, L("nátronpapír"), QString()}, S{4, L("gyűjtődoboz"), QString()}});
}

TKeszaruData::~TKeszaruData() = default;

TClientDataSet* TKeszaruData::Kodlista(const QString& Nev, const QVector<std::tuple<int, QString, QString>>& Sorok)
{
    return keszarudatamodule::KodlistaAdatok(this, Nev, Sorok);
}

void TKeszaruData::DataModuleCreate()
{
    Naploz(L("Készáru adatmodul létrehozása."));
    try {
        // The module is made when first asked for, maybe inside a caller's
        // transaction: there the insert is nested, so its failure spoils nothing.
        std::unique_ptr<TPgSavepoint> sp;
        // PostgreSQL refuses further statements in a transaction after one has failed, until it is
        // rolled back to a savepoint. A savepoint can exist only inside a transaction, hence the
        // test; without one the insert simply commits by itself.
        if (Kapcsolat()->InTransaction())
            sp = std::make_unique<TPgSavepoint>(Kapcsolat());
        // Safe to repeat at every creation of the module, since an existing row 7 is left as it
        // is. It has to run before the loop below opens lookupKaruMozgasTipus, otherwise the new
        // type would be absent from that list.
        Vegrehajt(L("insert into karumozgastipus (kod, nev) values (7, 'Átárazás') on conflict (kod) do nothing"));
        if (sp)
            sp->Commit();
    } catch (const Exception& E) {
        // The list then lacks type 7; the creation goes on.
        NaplozDebug(E.Message());
    }
    // This copy of the option is taken once, at creation. The booking routines read the option
    // table again at each call, so a change of the option reaches them without a new module, but
    // does not reach this field.
    FLehetNegativRaktarKeszlet = GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
    for (TTervixQuery* q : {lookupKaruCikk, lookupKaruRaktar, lookupKaruRakhely, lookupKaruRakhely2,
                            lookupKaruMozgasTipus, lookupFizMod, lookupDobozok}) {
        Naploz(QStringLiteral("    ") + q->objectName() + L(" megnyitása..."));
        q->Open();
    }
    keszarudatamodule::UtolsoSelejtezesiOk().clear();
    // The first store with a filled mrraktar and the first location in it are taken, lowest key
    // first. A missing one turns into key 0, and either being 0 brings up the warning. The
    // creation still goes on, so both fields can be 0 afterwards.
    if (TervixCommonTools::IsAlabontasosKeszlet()) {
        FAutomataRaktarKod = Ertek(L("select kod from karuraktar where (mrraktar is not null) order by kod")).toInt();
        FAutomataRakhelyKod =
            Ertek(L("select kod from karurakhely where (raktar=:raktar) order by kod"), {{"raktar", FAutomataRaktarKod}})
                .toInt();
        if (FAutomataRaktarKod == 0 || FAutomataRakhelyKod == 0)
            frmTervixMsgDialog::TervixShowMessage(
                L("FIGYELEM! A készáru raktáraknál hiányosan van beállítva az automata raktári kapcsolat!"));
    }
    // Status 2 remains in the list only for the Csalad424 profiles. Locate moves the cursor to the
    // row that Delete then removes, so Delete must not run when Locate finds nothing: it would
    // take out whichever row is current.
    if (!TNyomdaProfil::Aktualis().Csalad424() &&
        mdRendelesStatusz->Locate(QStringLiteral("kod"), 2, {}))
        mdRendelesStatusz->Delete();
    // Locate and Delete may have left the cursor inside the list, so it is put back on the first
    // status for the users of the dataset.
    mdRendelesStatusz->First();
}

int TKeszaruData::_AlapertelmezettRaktar() const
{
    // The store and the location count as one setting: with a store of 3 but no location this
    // raises too, although the store alone would be known. Callers that prefer a bool to an
    // exception can use KaruAlapertelmezettRaktarRakhely directly.
    int r = 0, h = 0;
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(r, h))
        throw Exception(AlapRaktarHiba());
    return r;
}

int TKeszaruData::_AlapertelmezettRakhely() const
{
    int r = 0, h = 0;
    if (!keszarudatamodule::KaruAlapertelmezettRaktarRakhely(r, h))
        throw Exception(AlapRaktarHiba());
    return h;
}

namespace keszarudatamodule {

const TKodlistaSorok& RendelesStatuszok()
{
    using S = std::tuple<int, QString, QString>;
    static const TKodlistaSorok sorok{S{2, L("Ajánlat"), L("styleHalvanyLila")}, S{5, L("Tervezett"), L("styleKisKitty")},
                                      S{8, L("Engedélyezett"), L("styleNarancs")}, S{10, L("Jóváhagyott"), L("styleKek")},
                                      S{20, L("Függő"), L("styleSarga")}, S{30, L("Leszallitott"), L("styleZold")},
                                      S{40, L("Törölt"), L("styleKozepKitty")}};
    return sorok;
}

const TKodlistaSorok& KarucikkStatuszok()
{
    using S = std::tuple<int, QString, QString>;
    static const TKodlistaSorok sorok{S{1, L("Új áru"), L("styleKek")}, S{2, L("Rendelhető"), L("styleZold")},
                                      S{3, L("Kivonás alatt"), L("styleKisKitty")},
                                      S{4, L("Megszűnt"), L("styleKozepKitty")}};
    return sorok;
}

TClientDataSet* KodlistaAdatok(QObject* Owner, const QString& Nev, const TKodlistaSorok& Sorok)
{
    // Builds the dataset in memory: the fields must be defined before CreateDataSet, and rows can
    // be added only after it. The dataset belongs to Owner, so the caller does not delete it.
    auto* ds = new TTervixClientDataSet(Owner);
    ds->setObjectName(Nev);
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger, 0, true);
    ds->FieldDefs().Add(QStringLiteral("nev"), ftString, 100, false);
    ds->FieldDefs().Add(QStringLiteral("stilus"), ftString, 50, false);
    ds->CreateDataSet();
    for (const auto& [kod, nev, stilus] : Sorok) {
        ds->Append();
        ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        ds->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
        // An empty style name leaves the field null instead of storing an empty text, as happens
        // with the pallet and packaging lists, which have no styles.
        if (!stilus.isEmpty())
            ds->FieldByName(QStringLiteral("stilus"))->SetAsString(stilus);
        ds->Post();
    }
    ds->First();
    return ds;
}

TKeszaruData* KeszaruData_Peldany()
{
    // The pointer is stored only when the constructor has returned. Code reached from the
    // constructor must therefore not call this function, since it would still find no instance and
    // start building another.
    if (!Peldany())
        Peldany() = std::make_unique<TKeszaruData>();
    return Peldany().get();
}

void KeszaruData_Felszabaditas()
{
    // Pointers to the module obtained earlier become invalid here. The text and the column flag
    // live outside the module, so they have to be reset separately; the next KeszaruData_Peldany
    // call then starts from a clean state.
    Peldany().reset();
    UtolsoSelejtezesiOk().clear();
    ZaroltOszlop = -1;
}

QString& UtolsoSelejtezesiOk()
{
    static QString s;
    return s;
}

// --- The stock core -------------------------------------------------------------

int UjKeszaruBizonylatFej(int aMozgasTipus, const QString& aTaskaszam, const QString& aSzallito,
                          const QString& aMegjegyzes, double aRogzitve, const QString& aSzamlaszam)
{
    int kod = 0;
    try {
        // A recording time of 0 is passed as null, and the coalesce then takes the server's clock,
        // so vouchers without a given time do not depend on the workstation's. The cast gives the
        // null parameter a type. The key comes back from the same statement, with no second query.
        auto q = Nyit(L("insert into karubizfej (rogzitette, mozgastipus, taskaszam, szallito, megjegyzes,"
                        " szamlaszam, rogzitve) values (:rogzitette, :mozgastipus, :taskaszam, :szallito,"
                        " :megjegyzes, :szamlaszam, coalesce(cast(:rogzitve as timestamp), current_timestamp))"
                        " returning kod"),
                      {{"rogzitette", TervixCommonTools::AktUserKod},
                       {"mozgastipus", aMozgasTipus},
                       {"taskaszam", aTaskaszam},
                       {"szallito", aSzallito},
                       {"megjegyzes", aMegjegyzes},
                       {"szamlaszam", aSzamlaszam.trimmed()},
                       {"rogzitve", aRogzitve != 0 ? QVariant(DateTimeToQDateTime(aRogzitve)) : QVariant()}});
        kod = q->Eof() ? 0 : q->Fields()[0]->AsInteger();
        NaplozFmt(L("UjKeszaruBizonylatFej (%d): Mozgas: %d, Taskaszam: %s, Szallito: %s, Megj: %s"),
                  {kod, aMozgasTipus, aTaskaszam, aSzallito, aMegjegyzes});
    } catch (const EPgError& E) {
        // The server's text goes to the log; the clerk reads the routine's.
        NaplozDebugFmt(L("UjKeszaruBizonylatFej: %s"), {E.Message()});
        // Errors that Utkozes recognises keep their own explanation for the clerk; other database
        // errors are replaced by the general sentence, with the details left in the log.
        if (TervixKeszletHibak::Utkozes(E))
            throw Exception(TervixKeszletHibak::Uzenet(E));
        throw Exception(L("A bizonylatfej létrehozása nem sikerült!"));
    } catch (const Exception& E) {
        NaplozDebugFmt(L("UjKeszaruBizonylatFej: %s"), {E.Message()});
        throw Exception(L("A bizonylatfej létrehozása nem sikerült!"));
    }
    // Stands outside the try block on purpose: raised inside, this exception would be caught by
    // the handler above and logged as if the database had failed.
    if (kod <= 0)
        throw Exception(L("A bizonylatfej létrehozása nem sikerült!"));
    return kod;
}

int UjKeszaruBizonylatTetel(int aBizFej, int aCikk, int aCsomag, int aRakhely, int aRaktar, double aMennyiseg,
                            double aKiutalasValtozas, bool aEllenorzes, int aListaarDb, double aBeszarHuf,
                            double aListaarHuf)
{
    // The global option overrides the caller: with negative stock allowed the checks are off even
    // when aEllenorzes is true. The option cannot switch checks on for a caller that passed false.
    const bool ellenorzes =
        aEllenorzes && !GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
    int raktar = aRaktar, rakhely = aRakhely;
    // Location 0 means "where the package is now". Both store and location are then taken from the
    // package and the given aRaktar is ignored, so the pair always comes from one source. A null
    // in the package reads as 0.
    if (aRakhely == 0) {
        auto q = Nyit(L("select raktar, rakhely from karucsomag where kod=:kod"), {{"kod", aCsomag}});
        if (q->Eof())
            throw Exception(L("(UjKeszaruBizonylatTetel) Nem található a következő csomag: ") + QString::number(aCsomag));
        raktar = q->Fields()[0]->AsInteger();
        rakhely = q->Fields()[1]->AsInteger();
    }
    const QVariant kod = Ertek(L("insert into karubiztet (bizfejkod, cikk, csomag, rakhely, raktar, mennyiseg,"
                                 " listaardb, beszarhuf, listaarhuf) values (:bizfejkod, :cikk, :csomag, :rakhely,"
                                 " :raktar, :mennyiseg, :listaardb, :beszarhuf, :listaarhuf) returning kod"),
                               {{"bizfejkod", aBizFej},
                                {"cikk", aCikk},
                                {"csomag", aCsomag},
                                {"rakhely", rakhely},
                                {"raktar", raktar},
                                {"mennyiseg", TervixCommonTools::Kerekit4Tizedes(aMennyiseg)},
                                {"listaardb", aListaarDb},
                                {"beszarhuf", aBeszarHuf},
                                {"listaarhuf", aListaarHuf}});
    if (kod.toInt() <= 0)
        throw Exception(L("(UjKeszaruBizonylatTetel) A bizonylattétel létrehozása nem sikerült!"));
    TetelNaplo(kod.toInt(), aBizFej, aCikk, aCsomag, aRakhely, aRaktar, aMennyiseg, aKiutalasValtozas);
    // The line is already inserted at this point and the stock is changed by further statements.
    // If the stock check raises, the line disappears only with the rollback of a surrounding
    // transaction, so callers that need both or neither have to open one.
    if (!KeszaruCikkKeszletModositas(aCikk, ellenorzes, aMennyiseg, aKiutalasValtozas))
        throw Exception(L("(UjKeszaruBizonylatTetel) A készlet frissítés nem sikerült!"));
    return kod.toInt();
}

int UjKeszaruBizonylatFej(TPgTransaction& aTr, int aMozgasTipus, const QString& aTaskaszam, const QString& aSzallito,
                          const QString& aMegjegyzes, double aRogzitve, const QString& aSzamlaszam)
{
    // The two overloads with a transaction carry no booking rules of their own; they pass their
    // arguments on unchanged. A change in the rules belongs in the versions without aTr, and a new
    // parameter has to be added in both places.
    return Konyveles(aTr, [&] {
        return UjKeszaruBizonylatFej(aMozgasTipus, aTaskaszam, aSzallito, aMegjegyzes, aRogzitve, aSzamlaszam);
    });
}

int UjKeszaruBizonylatTetel(TPgTransaction& aTr, int aBizFej, int aCikk, int aCsomag, int aRakhely, int aRaktar,
                            double aMennyiseg, double aKiutalasValtozas, bool aEllenorzes, int aListaarDb,
                            double aBeszarHuf, double aListaarHuf)
{
    return Konyveles(aTr, [&] {
        return UjKeszaruBizonylatTetel(aBizFej, aCikk, aCsomag, aRakhely, aRaktar, aMennyiseg, aKiutalasValtozas,
                                       aEllenorzes, aListaarDb, aBeszarHuf, aListaarHuf);
    });
}

namespace {

// The lines by one statement in their order; aHelyKereses: a location of 0
// takes the package's store and location, as the line by line routine does.
QVector<int> BizonylatSorok(int aBizFej, const std::vector<TKeszaruTetelSor>& aSorok, bool aEllenorzes,
                            bool aHelyKereses)
{
    // No lines means no statement at all: neither the voucher nor the stock is touched.
    if (aSorok.empty())
        return {};
    const bool ellenorzes =
        aEllenorzes && !GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
    // Parallel arrays, one element per line in the same order. They are unpacked together by
    // unnest, so each pass of the loop below must add exactly one element to each of them.
    std::vector<int> cikk, csomag, rakhely, raktar, db;
    std::vector<double> m, kiutalas, beszar, listaar;
    std::vector<bool> arNelkul;
    for (const TKeszaruTetelSor& s : aSorok) {
        // Marks the lines that come without prices. The mask goes along with the three price
        // arrays only; quantities and places are sent for each line regardless.
        arNelkul.push_back(!s.Arak);
        cikk.push_back(s.Cikk);
        csomag.push_back(s.Csomag);
        rakhely.push_back(s.Rakhely);
        raktar.push_back(s.Raktar);
        // Rounded before both the insert and the summing, so the stock moves by exactly what the
        // lines store. Three lines of 0.33334 are stored as 0.3333 each and add up to 0.9999;
        // summing first would give 1.00002 and round to 1.0000, which differs from the lines.
        m.push_back(TervixCommonTools::Kerekit4Tizedes(s.Mennyiseg));
        kiutalas.push_back(TervixCommonTools::Kerekit4Tizedes(s.Kiutalas));
        db.push_back(s.ListaarDb);
        beszar.push_back(s.BeszarHuf);
        listaar.push_back(s.ListaarHuf);
    }
    // The keys come from the sequence in the lines' order; a line whose
    // package is looked up and not found is left out.
    const QStringList kodok =
        Kapcsolat()
            ->QueryValue(QStringLiteral("with t as (insert into karubiztet (bizfejkod, cikk, csomag, rakhely, raktar,"
                                        " mennyiseg, listaardb, beszarhuf, listaarhuf) select $1, u.cikk, u.csomag,"
                                        " case when cs.kod is null then u.rakhely else coalesce(cs.rakhely, 0) end,"
                                        " case when cs.kod is null then u.raktar else coalesce(cs.raktar, 0) end, u.m, u.db,"
                                        " u.beszar, u.listaar from unnest($3, $4, $5, $6, $7, $8, $9, $10) with"
                                        " ordinality u(cikk, csomag, rakhely, raktar, m, db, beszar, listaar, i) left"
                                        " join karucsomag cs on $2 and u.rakhely = 0 and cs.kod = u.csomag where not"
                                        " ($2 and u.rakhely = 0) or cs.kod is not null order by u.i returning kod)"
                                        " select coalesce(string_agg(kod::text, ',' order by kod), '') from t"),
                         {aBizFej, aHelyKereses, PgIntArray(cikk), PgIntArray(csomag), PgIntArray(rakhely),
                          PgIntArray(raktar), PgFloatArray(m), PgIntArray(db, &arNelkul), PgFloatArray(beszar, &arNelkul),
                          PgFloatArray(listaar, &arNelkul)})
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    // Fewer keys than lines means that the insert left some out. The remaining lines are already
    // inserted when this raises, so undoing them depends on the caller's transaction.
    if (kodok.size() != int(aSorok.size())) {
        // The first line whose package is missing, as the line by line
        // routine stopped there.
        const QVariant hianyzo = Kapcsolat()->QueryValue(
            QStringLiteral("select u.csomag from unnest($1, $2) with ordinality u(csomag, rakhely, i) where"
                           " u.rakhely = 0 and not exists (select 1 from karucsomag cs where cs.kod = u.csomag)"
                           " order by u.i limit 1"),
            {PgIntArray(csomag), PgIntArray(rakhely)});
        // The look-up for the message runs in both modes, but its result counts only with
        // aHelyKereses. Without it a location of 0 is an ordinary value, and a missing package is
        // not why a line would be absent.
        if (aHelyKereses && hianyzo.isValid() && !hianyzo.isNull())
            throw Exception(L("(UjKeszaruBizonylatTetel) Nem található a következő csomag: ") + hianyzo.toString());
        throw Exception(L("(UjKeszaruBizonylatTetel) A bizonylattétel létrehozása nem sikerült!"));
    }
    QVector<int> r;
    // Each item's stock once with its summed quantities, the items in the
    // order of their first line.
    std::vector<int> cikkek;
    // QHash keeps no order, so cikkek remembers the items as they first appear and the hash holds
    // only the sums: quantity first, allocation second.
    QHash<int, std::pair<double, double>> osszeg;
    for (size_t i = 0; i < aSorok.size(); ++i) {
        const TKeszaruTetelSor& s = aSorok[i];
        // Pairing key and line by index relies on two things: the insert draws its keys in the
        // order of the lines and the keys come back sorted, and the count check above has proved
        // that none is missing.
        r << kodok[int(i)].toInt();
        TetelNaplo(r.back(), aBizFej, s.Cikk, s.Csomag, s.Rakhely, s.Raktar, s.Mennyiseg, s.Kiutalas);
        // The test has to precede the additions, because operator[] creates the entry and the item
        // would then look already known. Lines of item 7 with 5, item 3 with 2 and item 7 with -1
        // give two stock changes: 4 for item 7, then 2 for item 3.
        if (!osszeg.contains(s.Cikk))
            cikkek.push_back(s.Cikk);
        osszeg[s.Cikk].first += m[i];
        osszeg[s.Cikk].second += kiutalas[i];
    }
    // The stock checks see the total of an item, not the steps between its lines. With a stock of
    // 0, lines of -3 and then 3 pass here as a change of 0, whereas booking them one by one would
    // already stop at the first.
    for (int c : cikkek)
        if (!KeszaruCikkKeszletModositas(c, ellenorzes, osszeg[c].first, osszeg[c].second))
            throw Exception(L("(UjKeszaruBizonylatTetel) A készlet frissítés nem sikerült!"));
    return r;
}

}  // namespace

QVector<int> UjKeszaruBizonylatSorok(int aBizFej, const std::vector<TKeszaruTetelSor>& aSorok, bool aEllenorzes)
{
    // With the location search on, lines with location 0 and lines with a given location can be
    // mixed in one call; the choice is made for each line separately.
    return BizonylatSorok(aBizFej, aSorok, aEllenorzes, true);
}

QVector<int> UjKeszaruBizonylatTetelek(int aBizFej, int aCikk, const QVector<int>& aCsomagok, int aRakhely,
                                       int aRaktar, const QVector<double>& aMennyisegek, bool aEllenorzes,
                                       int aListaarDb, double aBeszarHuf, double aListaarHuf)
{
    if (aCsomagok.isEmpty())
        return {};
    // Quantities belong to packages by index, so lengths must match. An empty package list has
    // already returned above, whatever the quantities hold.
    if (aCsomagok.size() != aMennyisegek.size())
        throw Exception(L("(UjKeszaruBizonylatTetelek) Hibás paraméterek!"));
    std::vector<TKeszaruTetelSor> sorok;
    for (int i = 0; i < aCsomagok.size(); ++i)
        sorok.push_back({aCikk, aCsomagok[i], aRakhely, aRaktar, aMennyisegek[i], 0, aListaarDb, aBeszarHuf,
                         aListaarHuf});
    // The search is off here: aRakhely and aRaktar are written as given, and a location of 0 is
    // stored as 0 instead of being replaced by the package's place. The allocation of these lines
    // is 0, so only the quantity of the item changes.
    return BizonylatSorok(aBizFej, sorok, aEllenorzes, false);
}

// The result is true whenever the function returns; refusals come as exceptions with the clerk's
// message. Callers still test the result and raise their own text on false.
bool KeszaruCikkKeszletModositas(int aCikk, bool aEllenorzes, double aMennyiseg, double aKiutalas)
{
    const double dm = TervixCommonTools::Kerekit4Tizedes(aMennyiseg);
    const double dk = TervixCommonTools::Kerekit4Tizedes(aKiutalas);
    // Every statement below stands alone: outside a transaction each
    // commits by itself, inside one it joins it.
    const auto reszlet = [&] {
        // A lambda, so that the query for the item number runs only when a message is really built
        // and costs nothing on a successful booking.
        return QStringLiteral("   cikk: %1 cikkszám: %2")
            .arg(aCikk)
            .arg(Ertek(L("select cikkszam from karucikk where kod=:kod"), {{"kod", aCikk}}).toString());
    };
    const auto naplo = [&](double aM, double aK) {
        NaplozFmt(L("KeszaruCikkKeszletModositas: (cikk: %d)(készlet: %g)(kiutalás: %g)\r   változás: (mennyiség: "
                    "%g)(kiutalás: %g)"),
                  {aCikk, aM, aK, dm, dk});
    };
    // One relative update with the checks in its condition holds the row's
    // lock for a single round trip; the log shows the figures before it
    // (new less the change). When it changes nothing, the row is read to
    // give the check's message; a first booking inserts the row, and one that
    // lost the race to another workstation's insert goes round again. The
    // update is a prepared statement of the connection: parsing and planning
    // it took the server longer than running it.
    //
    // A booking that commits by itself first queues for the item in the
    // server's lock table, in the same statement, before the row's lock: that
    // queue serves the workstations in their order, while the waiters of an
    // updated row race for its new version after each commit. Inside a
    // caller's transaction it does not: the caller may hold the row already
    // (a rebuild, a delivery note), and a workstation queued ahead of it and
    // waiting for that row would never get it.
    const auto valtozas = [](const char* aKulcs) {
        // Two conditions guard the row: the new quantity may not fall below 0, nor below the new
        // allocation. With 10 in stock and 4 allocated, a change of -5 leaves 5 and passes, while
        // -7 leaves 3, which is less than 4, and no row is updated. With $4 false both conditions
        // are skipped. RETURNING sees the new values, so subtracting the change gives the old
        // ones.
        return L("update karucikkkeszlet set mennyiseg = tervix_r4(mennyiseg + $1), kiutalt = tervix_r4(kiutalt + $2)"
                 " where kod = (") +
               L(aKulcs) +
               L(") and (not $4 or (tervix_r4(mennyiseg + $1) >= 0 and tervix_r4(tervix_r4(mennyiseg + $1) -"
                 " (kiutalt + $2)) >= 0)) returning mennyiseg - $1, kiutalt - $2");
    };
    static const QString Beagyazva = valtozas("select kod from karucikkkeszlet where cikk = $3");
    // The lock key puts the table's oid in the upper 32 bits and the item in the lower ones, so
    // item 5 here does not collide with number 5 of another table locked in the same way. Being a
    // transaction lock, it is released when this self-committing statement ends.
    static const QString Sorban = valtozas(
        "select k.kod from (select pg_advisory_xact_lock(('karucikkkeszlet'::regclass::oid::bigint << 32) + $3)) q,"
        " karucikkkeszlet k where k.cikk = $3");
    // Decided at each call, because the same connection may book inside a transaction at one time
    // and outside it at another.
    const QString& valtozasSql = Kapcsolat()->InTransaction() ? Beagyazva : Sorban;
    for (;;) {
        const QVariantList u = Kapcsolat()->QueryRowPrepared(valtozasSql, {dm, dk, aCikk, aEllenorzes});
        // Two values mean that a row was updated. An empty result has two possible reasons, a
        // failed condition or no row for the item, and the select below tells them apart.
        if (u.size() == 2) {
            naplo(u[0].toDouble(), u[1].toDouble());
            return true;
        }
        auto q = Nyit(L("select mennyiseg, kiutalt from karucikkkeszlet where (cikk=:cikk)"), {{"cikk", aCikk}});
        const bool van = !q->Eof();
        const double m = van ? q->Fields()[0]->AsFloat() : 0, k = van ? q->Fields()[1]->AsFloat() : 0;
        if (van) {
            naplo(m, k);
            const double uj = TervixCommonTools::Kerekit4Tizedes(m + dm);
            // The order of the checks decides the message. With 10 in stock and 4 allocated, a
            // change of -12 gives -2 and reports negative stock; a change of -7 gives 3, passes
            // this check and is refused by the next one, since 3 - 4 is below 0.
            if (uj < 0)
                throw Exception(L("(KeszaruCikkKeszletModositas) A cikk készlete nem lehet negatív!\r") + reszlet());
            if (TervixCommonTools::Kerekit4Tizedes(uj - (k + dk)) < 0)
                throw Exception(L("(KeszaruCikkKeszletModositas) A kiutalás értéke nem viheti negatívba a készlet"
                                  " értékét!\r") +
                                reszlet());
            // Changed by another workstation since the update: round again.
            continue;
        }
        // No stock row is equivalent to a row of zeros, so the log shows 0 and 0, and the changes
        // themselves become the first figures of the item.
        naplo(0, 0);
        if (aEllenorzes && dm < 0)
            throw Exception(L("(KeszaruCikkKeszletModositas) A mennyiség értéke nem lehet negatív!\r") + reszlet());
        if (aEllenorzes && dk < 0)
            throw Exception(L("(KeszaruCikkKeszletModositas) A kiutalás értéke nem lehet negatív!\r") + reszlet());
        // An affected count of 0 means that another workstation inserted the row in the meantime.
        // Its figures must not be overwritten, so the loop returns to the update, which now finds
        // the row and adds to it.
        if (Vegrehajt(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (:cikk, :mennyiseg, :kiutalt)"
                        " on conflict (cikk) do nothing"),
                      {{"cikk", aCikk}, {"mennyiseg", dm}, {"kiutalt", dk}}) > 0)
            return true;
    }
}

bool KeszletUjraszamolas(TPgTransaction& aTr, int aCikk)
{
    // Nested in the caller's transaction through a savepoint, so a failure
    // undoes this work alone and the caller can go on.
    TPgTransaction tr(aTr, TPgNesting::Savepoint);
    try {
        NaplozFmt(L("KeszletUjraszamolasCikk: %d"), {aCikk});
        // Locks the row (made empty first when missing) before the sums, so a
        // booking of another workstation either is in the sums or waits and
        // adds to the result.
        Vegrehajt(L("insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (:cikk, 0, 0)"
                    " on conflict (cikk) do nothing"),
                  {{"cikk", aCikk}});
        Nyit(L("select kod from karucikkkeszlet where cikk=:cikk for update"), {{"cikk", aCikk}});
        // The allocations are summed in a subselect of their own. Joined directly to the packages,
        // a package of 100 with two log entries would appear twice and count as 200. Inactive
        // packages are left out of both sums, and so are inactive log entries.
        auto s = Nyit(L("select count(*), coalesce(sum(cs.mennyiseg), 0), coalesce((select sum(n.mennyiseg) from"
                        " karukiutalasnaplo n join karucsomag c on c.kod = n.csomag where c.cikk = :cikk and"
                        " c.aktiv = 1 and n.aktiv = 1), 0) from karucsomag cs where cs.cikk = :cikk and"
                        " cs.aktiv = 1"),
                      {{"cikk", aCikk}});
        // The count distinguishes "no active package" from packages whose quantities add up to 0.
        // The first removes the row, which KeszaruCikkKeszletModositas later treats as zero stock;
        // the second keeps a row with 0.
        if (s->Fields()[0]->AsInteger() == 0)
            Vegrehajt(L("delete from karucikkkeszlet where cikk=:cikk"), {{"cikk", aCikk}});
        else
            Vegrehajt(L("update karucikkkeszlet set mennyiseg = tervix_r4(:mennyiseg), kiutalt = tervix_r4(:kiutalt)"
                        " where cikk=:cikk"),
                      {{"cikk", aCikk}, {"mennyiseg", s->Fields()[1]->AsFloat()}, {"kiutalt", s->Fields()[2]->AsFloat()}});
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        // The failure does not travel further as an exception. The caller learns of it only from
        // the false result and has to decide whether its own transaction may still be committed.
        tr.Rollback();
        NaplozHiba(L("KeszletUjraszamolasCikk: ") + E.Message());
        return false;
    }
}

bool KeszletUjraszamolasCikk(int aCikk)
{
    TPgTransaction tr(Kapcsolat());
    const bool r = KeszletUjraszamolas(tr, aCikk);
    // Committing is harmless after a failure as well: the inner savepoint has already undone the
    // rebuild, so there is nothing left to write, and the false result is still passed on.
    tr.Commit();
    return r;
}

bool _TELJESBIZONYLATTORLES(int aBizFej)
{
    NaplozFmt(L("_TELJESBIZONYLATTORLES(%d)"), {aBizFej});
    // A key of 0 or less stands for a voucher that was not created, so there is nothing to delete
    // and the answer is success.
    if (aBizFej <= 0)
        return true;
    TPgTransaction tr(Kapcsolat());
    try {
        // Lines go before their head, so no line is left pointing to a deleted voucher. Neither
        // statement touches karucikkkeszlet; the stock figures are outside this function's work.
        Vegrehajt(L("delete from karubiztet where bizfejkod=:kod"), {{"kod", aBizFej}});
        Vegrehajt(L("delete from karubizfej where kod=:kod"), {{"kod", aBizFej}});
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozFmt(L("_TELJESBIZONYLATTORLES(%d): %s"), {aBizFej, E.Message()}, true);
        return false;
    }
}

bool Karucsomag_Magasraktarban(int aCsomag)
{
    return Ertek(L("select count(1) from mrrakhelycikk where (csomagtipus=3) and (csomagkod=:csomag)"),
                 {{"csomag", aCsomag}})
               .toInt() > 0;
}

bool Karucsomag_MozgasTervben(int aCsomag, bool aBetarolas)
{
    if (!TervixCommonTools::IsAlabontasosKeszlet())
        return false;
    // The answer concerns one direction only: with aBetarolas false, a true result means an active
    // plan whose betarolas is false, not the absence of a plan.
    return Ertek(L("select count(*) from mrmozgasterv where csomagkod=:csomag and aktiv and betarolas=:betarolas"),
                 {{"csomag", aCsomag}, {"betarolas", aBetarolas}})
               .toInt() > 0;
}

bool Keszaru_Raktar_Zarolt()
{
    // Asks whether the column exists, not what it contains. A result set carries its field list
    // even without rows, so an empty table answers correctly too, and one row at most is fetched.
    if (ZaroltOszlop < 0) {
        auto q = Nyit(L("select * from karuraktar limit 1"));
        ZaroltOszlop = q->FindField(QStringLiteral("zarolt")) ? 1 : 0;
    }
    return ZaroltOszlop == 1;
}

QString CsomagszamKifejezes(const QString& aSzamMezo, const QString& aKodMezo)
{
    // Both arguments are pasted into the SQL text, so they must be field names or expressions, not
    // values. An empty or null package number falls back to the padded key: with key 123 the
    // result is 00000123, while a number such as A-5 is kept.
    return QStringLiteral("coalesce(nullif(") + aSzamMezo + QStringLiteral(",''), right('0000000' || cast(") +
           aKodMezo + QStringLiteral(" as varchar),8))");
}

QString CsomagSzamSzoveg(const QString& aCsomagszam, int aKod)
{
    // The counterpart of CsomagszamKifejezes for values already read: key 123 without a number
    // becomes 00000123. What is shown here has to be found by IsKeszaruCsomag, so the padding must
    // stay the same in both.
    return aCsomagszam.trimmed().isEmpty() ? QStringLiteral("%1").arg(aKod, 8, 10, QLatin1Char('0')) : aCsomagszam;
}

bool IsKeszaruCsomag(const QString& aCsomagszam, int& vKod)
{
    vKod = 0;
    try {
        // A package with its own number is found by that number, not by its padded key; 00000123
        // finds package 123 only when its number field is empty or null, or when some package
        // really bears that number. If several match, the lowest key wins.
        vKod = Ertek(QStringLiteral("select kod from karucsomag where ") +
                         CsomagszamKifejezes(QStringLiteral("csomagszam"), QStringLiteral("kod")) +
                         QStringLiteral(" = :szam order by kod limit 1"),
                     {{"szam", aCsomagszam.trimmed()}})
                   .toInt();
    } catch (const Exception& E) {
        // A database error gives the same answer as an unknown number, false with vKod still 0;
        // the log alone tells the two apart.
        NaplozHiba(L("IsKeszaruCsomag: ") + E.Message());
        return false;
    }
    return vKod > 0;
}

bool KaruAlapertelmezettRaktarRakhely(int& vRaktar, int& vRakhely)
{
    // Both outputs are overwritten even when the result is false, with 0 for an unset option, so a
    // caller must not use them without testing the result.
    vRaktar = GlobalOpcioTabla()->ReadInt(QStringLiteral("def_karu_raktar"), 0);
    vRakhely = GlobalOpcioTabla()->ReadInt(QStringLiteral("def_karu_rakhely"), 0);
    return vRaktar >= 1 && vRakhely >= 1;
}

bool KaruLeltarFolyamatban(bool aUzenet, int aPartner)
{
    // An inventory is open while its closing date is null. A positive partner restricts the count
    // to that partner; 0 or less counts the open inventories of all partners, so a single one
    // blocks the function.
    const int db = aPartner > 0 ? Ertek(L("select count(kod) from karuleltarfej where (x_cls_date is null)"
                                          " and(partner=:partner)"),
                                        {{"partner", aPartner}})
                                      .toInt()
                                : Ertek(L("select count(kod) from karuleltarfej where (x_cls_date is null)")).toInt();
    if (db > 0 && aUzenet) {
        if (aPartner <= 0)
            frmTervixMsgDialog::TervixShowMessage(L("Ez a funkció nem használható leltározás alatt!"));
        else {
            // A partner without a name, or one not found, is shown by its key in brackets, such as
            // (12), so the message still says which one is meant.
            QString nev = Ertek(L("select company from partner where code=:code"), {{"code", aPartner}}).toString();
            if (nev.isEmpty())
                nev = QStringLiteral("(%1)").arg(aPartner);
            frmTervixMsgDialog::TervixShowMessage(L("Ez a funkció nem használható, mert a kapcsolódó partner\r") + nev +
                                                  L(" jelenleg leltározás alatt áll!"));
        }
    }
    return db > 0;
}

bool KaruLeltarFolyamatbanPartnerek(bool aUzenet, const QVector<int>& aPartnerek)
{
    // The list starts with 0, so an open inventory recorded with partner 0 blocks the action
    // whichever partners were asked for, even when aPartnerek is empty.
    QVector<int> lista{0};
    lista += aPartnerek;
    const int db = Ertek(L("select count(kod) from karuleltarfej where (x_cls_date is NULL)"
                           " and (partner = any(cast(:lista as integer[])))"),
                         {{"lista", IntTomb(lista)}})
                       .toInt();
    if (db >= 1 && aUzenet)
        frmTervixMsgDialog::TervixShowMessage(L("A kapcsolódó partnerek között leltározás alatt álló is szerepel\r"
                                                "ezért a kért művelet nem hajtható végre!"));
    return db >= 1;
}

QString IntArrayVesszovel(const QVector<int>& aLista)
{
    QStringList r;
    for (int i : aLista)
        r << QString::number(i);
    return r.join(QLatin1Char(','));
}

QString IntTomb(const QVector<int>& aLista)
{
    // The text form of a PostgreSQL array: 4, 7 and 9 become {4,7,9}. An empty list gives {},
    // which is still a valid array and matches nothing under "= any", unlike an empty "in ()"
    // list, which is a syntax error.
    return QLatin1Char('{') + IntArrayVesszovel(aLista) + QLatin1Char('}');
}

}  // namespace keszarudatamodule

TcxStyle* keszarubelso::SkinStilus(QObject* Tulaj, const char* Nev, const QColor& Alap)
{
    auto* s = new TcxStyle(Tulaj);
    // The skin's colour is used only if the skin is loaded, knows the style and has a valid colour
    // for it; otherwise Alap applies, so the caller gets a usable colour in each case.
    TStyle* b = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(QString::fromLatin1(Nev)) : nullptr;
    s->Color = b && b->Color.isValid() ? b->Color : Alap;
    return s;
}

void keszarubelso::KotelezoSzinek(QObject* Tulaj, std::initializer_list<std::pair<TcxCustomEdit*, TField*>> Kotelezok)
{
    // The two styles serve only to look up the colours and are deleted at the end of the function.
    // The handlers below copy the colours, so they do not depend on these objects.
    const std::unique_ptr<TcxStyle> ures(SkinStilus(Tulaj, "styleKisKitty", QColor(255, 223, 225)));
    const std::unique_ptr<TcxStyle> kitoltott(SkinStilus(Tulaj, "styleSarga", QColor(255, 255, 128)));
    for (const auto& [e, f] : Kotelezok) {
        // Captured by value because the handler outlives this call. The edit itself is held as a
        // bare pointer, so it has to exist as long as the field can report changes. A text of
        // blanks counts as empty, like null.
        auto szinez = [e, u = ures->Color, k = kitoltott->Color](TField* mezo) {
            e->SetStyleColor(mezo->IsNull() || mezo->AsString().trimmed().isEmpty() ? u : k);
        };
        // Coloured once by hand, since the handler runs only on later changes. The assignment
        // after it replaces an OnChange the field already had, so other handlers for these fields
        // cannot be set beforehand and kept.
        szinez(f);
        f->OnChange = szinez;
    }
}
