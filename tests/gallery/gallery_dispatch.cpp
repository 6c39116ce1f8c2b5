// The gallery lines of dispatch/ and of the finished-goods item windows:
// the finished-goods voucher list, the receipt modification dialog, the
// package split, the item card, the article list with its raw-material need,
// the package list, the allocation window and its package chooser on a small
// finished-goods stock of the gallery's database (two items, received in
// packages, one package moved, two open orders of the first item, one of
// them partly allocated); the bulk intake of finished goods with three typed
// rows; the delivery-note editor, the quick note, the return, the CMR editor,
// the freight types and the pallet pick on a customer's job bag with two open
// instructions, two pallets and a stored note; the label printing dialog
// and the GS1 label series dialog; a job bag's customer box labels with a
// reprint, the reprint reason and the copies dialog; the finished-goods delivery-note list
// with three notes of this month (one invoiced, one deleted) and the
// return of one to finance; the picking station with an allocated package
// loaded; the pallet editor and its touch front end on a third instruction
// with three pallets made, the pallet list, the state station after a scan
// with its settings, the simple pallet and the job bag's dispatch list.

#include "tests/gallery/gallery.h"

#include "dispatch/cikkkiutalasform.h"
#include "dispatch/labels/cimkek.h"
#include "dispatch/csomagbontasform.h"
#include "dispatch/csomagkiutalasvalasztoform.h"
#include "dispatch/labels/etikettnyomtatas.h"
#include "dispatch/labels/gs1csomagcimkeform.h"
#include "dispatch/labels/frmcikkcsomagcimkenyomtbeallitas.h"
#include "finishedgoods/tizvacimke.h"
#include "dispatch/karubizbeszallitas_itemform.h"
#include "dispatch/karubizonylat_listaform.h"
#include "dispatch/karucikk_listaform.h"
#include "dispatch/notes/karuszallitolevel_listaform.h"
#include "dispatch/notes/karuszallvisszaerkeztetes.h"
#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/karutomegesbeszallitas_itemform.h"
#include "dispatch/notes/frmcmredit.h"
#include "dispatch/pallets/frmdobozok.h"
#include "dispatch/pallets/frmexportfuvar_lista.h"
#include "dispatch/notes/rtermekkiserolap.h"
#include "dispatch/notes/termekkiserolap.h"
#include "dispatch/wambrelminbiz.h"
#include "dispatch/notes/fuvartipusok.h"
#include "dispatch/instructions/diszpolistaform.h"
#include "dispatch/pallets/egyszeruraklapform.h"
#include "dispatch/pallets/getpalettak.h"
#include "dispatch/pallets/palettaallitoform.h"
#include "dispatch/pallets/palettainfoform.h"
#include "dispatch/pallets/palettainforecord.h"
#include "dispatch/pallets/rakhelydobozkalkform.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "dispatch/pallets/ujraklaplistabolform.h"
#include "dispatch/pallets/vlupraklapcimkeform.h"
#include "dispatch/notes/szallitovissza.h"
#include "dispatch/labels/sznyom.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/notes/ujszallit.h"
#include "dispatch/notes/ujszallit2.h"
#include "dispatch/notes/ujvrszallito.h"
#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarukomissio.h"
#include "framework/tervixquery.h"

#include "framework/tervixopciotabla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDate>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// The SQL texts below repeat this key as a literal 9801, so changing the constant alone would open
// windows on an item that the fixture does not make.
constexpr int CKaruCikk = 9801;

// The receipts of the gallery's items; the head of the first, and a
// package of a known key for the split.
int KeszaruAdatok(int& vFej)
{
    // Zero means that the receipts are not booked yet. KeszaruBeszallitas gets no fixed package
    // key that a conflict clause could catch, so a second pass would book the same receipts again.
    // The two statics let later calls skip the block and still hand back the same head.
    static int csomag = 0, fej = 0;
    if (csomag == 0) {
        // Partner, stores, places and items come first because the receipts below name them by
        // key. Places 9801 and 9802 belong to store 9801, place 9803 to store 9802, the one with
        // mrraktar set. Fixed keys with a conflict clause let this text run on a database that
        // already holds the rows.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company) values (9801, 'Nyomdai Vevő Kft.') on conflict do nothing;"
            // the gallery's installation keeps batch-level stock: one store is the high-bay one
            "insert into karuraktar (kod, nev, mrraktar) values (9801, 'Készáru raktár', null),"
            " (9802, 'Automata raktár', 1) on conflict do nothing;"
            "insert into karurakhely (kod, nev, raktar) values (9801, 'K-01-01', 9801), (9802, 'K-01-02', 9801),"
            " (9803, 'AR-01', 9802) on conflict do nothing;"
            "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev, tomeg, listaar, listaardb, arfolyam,"
            " meegyseg) values (9801, 9801, 'KD-2026-01', 'EAN 5990001', 'Díszdoboz A4', 180, 250, 1, 1, 'db'),"
            " (9802, 9801, 'KD-2026-02', null, 'Szórólap A5', 4, 12, 100, 1, 'db') on conflict do nothing"));
        // The fourth argument runs 500, 750, 1000 over the loop, so the three receipts of the
        // first item can be told apart in the lists although they share the same note, order and
        // job bag numbers.
        for (int i = 0; i < 3; ++i)
            keszarudatamodule::KeszaruBeszallitas(CKaruCikk, 9801, 9801, 500 + 250 * i, 180, {}, 9801, QStringLiteral("PO-4471"),
                                                  {}, QStringLiteral("SZL-2026/118"), QStringLiteral("26/9701"),
                                                  QStringLiteral("Beérkezés a kötészetből"), {}, 0, 0);
        keszarudatamodule::KeszaruBeszallitas(9802, 9801, 9802, 12000, 9, {}, 0, {}, {}, QStringLiteral("SZL-2026/120"),
                                              {}, {}, {}, 0, 0);
        // Read before the insert below adds package 9801. That package goes straight into
        // karucsomag without a receipt, so if min(kod) picked it, the next query would have no
        // voucher line of these receipts to find.
        csomag = DefaultPgConnection()->QueryValue(QStringLiteral("select min(kod) from karucsomag where cikk = 9801"))
                     .toInt();
        // Goes from the package to its voucher line and from there to the head. The receipt calls
        // above keep no result, so this lookup is how vFej gets its key.
        fej = DefaultPgConnection()->QueryValue(QStringLiteral("select bizfejkod from karubiztet where csomag = $1"),
                                               {csomag}).toInt();
        // The package of known key: its quantity of 500 is what the split divides and its half is
        // what the first order gets allocated. The last row gives the first item a raw-material
        // need of 0.25 sheet a box, four boxes from a sheet; it has no conflict clause and depends
        // on the guard above to go in once.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into karucsomag (kod, cikk, raktar, rakhely, mennyiseg, aktiv, csomagszam, kulsomegrszam, taskaszam,"
            " cikkbeszarnetto) values (9801, 9801, 9801, 9802, 500, 1, 'D-9801', 'PO-4471', '26/9701', 180)"
            " on conflict do nothing;"
            "insert into cikk (kod, cikkszam, nev, me) values (9801, 'KARTON-350', 'Karton 350 g', 'ív')"
            " on conflict do nothing;"
            "insert into karualapanyag (karucikk, cikk, mennyiseg, megjegyzes) values (9801, 9801, 0.25,"
            " 'Négy doboz egy ívből')"));
    }
    // Set on every call, not just on the one that books, so each window may ask for the data
    // without knowing whether another has done so before.
    vFej = fej;
    // The fixed package of the last insert, not the one in csomag, which serves only to find the
    // head and to mark the block as done.
    return 9801;
}

// Two open orders of the first item, the first with 250 allocated; the
// second order's line.
int KiutalasAdatok()
{
    // The orders take their keys from the database and have no conflict clause, so this guard
    // alone keeps a second call from adding two more orders and allocating again. It holds the
    // second order's line, which is never zero once the block has run.
    static int sor = 0;
    if (sor == 0) {
        int fej = 0;
        // The allocation below takes from this package, so the stock has to exist before the
        // orders do.
        const int csomag = KeszaruAdatok(fej);
        auto* c = DefaultPgConnection();
        // The generated head key is needed for the order's line, hence the insert runs as a query
        // with "returning kod". The two orders differ in number, dates and the customer's own
        // reference, which keeps them apart in the allocation window.
        const int f1 = c->QueryValue(QStringLiteral(
                                         "insert into karurendelfej (partner, ceg, statusz, megrendelesszam, kelt,"
                                         " szallitas_datuma, kulsomegrszam) values (9801, 'Nyomdai Vevő Kft.', 10,"
                                         " '9801/260310-01', '2026-03-10', '2026-03-20', 'PO-4471') returning kod"))
                           .toInt();
        const int f2 = c->QueryValue(QStringLiteral(
                                         "insert into karurendelfej (partner, ceg, statusz, megrendelesszam, kelt,"
                                         " szallitas_datuma, kulsomegrszam) values (9801, 'Nyomdai Vevő Kft.', 10,"
                                         " '9801/260312-01', '2026-03-12', '2026-03-25', 'PO-4502') returning kod"))
                           .toInt();
        const int s1 = c->QueryValue(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev,"
                                                    " mennyiseg, statusz) values ($1, 9801, 'KD-2026-01', 'Díszdoboz"
                                                    " A4', 400, 10) returning kod"),
                                     {f1})
                           .toInt();
        // This order stays without an allocation: its full 300 is open, the same figure that the
        // package chooser's caption and its Init call use. Change all three together.
        sor = c->QueryValue(QStringLiteral("insert into karurendeltet (rendelfej, cikk, cikkszam, cikknev, mennyiseg,"
                                           " statusz) values ($1, 9801, 'KD-2026-01', 'Díszdoboz A4', 300, 10)"
                                           " returning kod"),
                            {f2})
                  .toInt();
        // Books 250 of the first order's 400 from the package of 500. That leaves 150 of the order
        // open and puts one allocation into the log, from which the picking station's line later
        // reads its barcode.
        CikkKiutalasForm::KiutalasKonyveles(s1, {{csomag, 250}}, false);
    }
    return sor;
}

// The bulk intake with three typed rows of the gallery's items.
TfrmKaruTomegesBeszallitas_Item* TomegesBeszallitas()
{
    int fej = 0;
    KeszaruAdatok(fej);
    // Written before the form is created, so a form that looks up its default store and place at
    // that time finds them. Place 9801 lies in store 9801, so the pair fits together. The options
    // are not put back afterwards.
    GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_raktar"), 9801);
    GlobalOpcioTabla()->WriteInt(QStringLiteral("def_karu_rakhely"), 9801);
    auto* f = CreateForm<TfrmKaruTomegesBeszallitas_Item>(nullptr);
    // A row as a clerk would type it. The note number is a plain char pointer, turned into a
    // QString with fromUtf8 when the row is filled.
    struct TSor {
        const char* Szallito;
        int Cikk;
        double Mennyiseg;
        int Rakhely;
    };
    // The first two rows share a note and an item but go to different places; the third has
    // another note and the other item. Both places belong to the default store.
    const TSor sorok[] = {{"SZL-2026/131", 9801, 600, 9801}, {"SZL-2026/131", 9801, 400, 9802},
                          {"SZL-2026/132", 9802, 25000, 9801}};
    for (const TSor& r : sorok) {
        // Each row needs its own Append and Post: the values go into the row that Append opened,
        // and Post closes it before the next one starts. Nothing here opens qData, so the form
        // must come out of CreateForm with it open.
        f->qData->Append();
        f->qData->FieldByName(QStringLiteral("szallitolevelszama"))->SetAsString(QString::fromUtf8(r.Szallito));
        f->qData->FieldByName(QStringLiteral("cikk"))->SetAsInteger(r.Cikk);
        f->qData->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(r.Mennyiseg);
        f->qData->FieldByName(QStringLiteral("rakhely"))->SetAsInteger(r.Rakhely);
        f->qData->FieldByName(QStringLiteral("megjegyzes"))->SetAsString(QStringLiteral("Kötészetből"));
        f->qData->Post();
    }
    // The rows are only in the form's own dataset at this point; no call here books them, so the
    // gallery's stock stays as KeszaruAdatok made it.
    return f;
}

// Three finished-goods notes of this month of the gallery's items, the
// second invoiced, the third deleted; the first note's key.
int KaruSzallitoAdatok()
{
    // No guard is needed here, since every row below has a fixed key and a conflict clause; the
    // list and the return window both call this. KeszaruAdatok runs first because the lines point
    // at its items and at package 9801. The head it reports is not used.
    int fej = 0;
    KeszaruAdatok(fej);
    // Dates count from the first of the current month, not from today, so the notes stay inside
    // that month: 2 days 9 hours gives the 3rd at 09:00. The line values follow the items: 500
    // boxes at the package's 180 make 90000, and 2500 flyers at 12 per 100 make 300. Weights are
    // pieces times the item's tomeg over 1000: 500 x 180 gives 90 and 2500 x 4 gives 10. Keep them
    // in step when a quantity changes.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into karuszallfej (kod, szallitotipus, cegkod, partner, ceg, isz, varos, utca, szallitolevelszama,"
        " raklap, raklap2, kelt, szamlazott, szamlaszam, torolt, vissza, vissza_datum, megjegyzes, fuvar) values"
        " (9801, 1, 1, 9801, 'Nyomdai Vevő Kft.', '7600', 'Pécs', 'Raktár út 2', 'K202600009801', 2, 1,"
        " date_trunc('month', current_timestamp) + interval '2 days 9 hours', 0, null, 0, 1,"
        " date_trunc('month', current_timestamp) + interval '4 days 14 hours', 'Rámpa 3', '12000'),"
        " (9802, 1, 1, 9801, 'Nyomdai Vevő Kft.', '7600', 'Pécs', 'Raktár út 2', 'K202600009802', 1, 0,"
        " date_trunc('month', current_timestamp) + interval '3 days 10 hours', 1, 'VSZ-2026/0412', 0, 0, null,"
        " null, null),"
        " (9803, 1, 1, 9801, 'Nyomdai Vevő Kft.', '7621', 'Pécs', 'Király utca 9', 'K202600009803', 0, 0,"
        " date_trunc('month', current_timestamp) + interval '3 days 15 hours', 0, null, 1, 0, null, 'Téves cím',"
        " null) on conflict do nothing;"
        "insert into karuszalltet (kod, szallfej, cikk, csomagkod, megnevezes, mennyiseg, me, vtsz, ekaer_ertek,"
        " ekaer_suly, megjegyzes) values"
        " (9801, 9801, 9801, 9801, 'KD-2026-01 Díszdoboz A4', 500, 'db', '4819', 90000, 90, 'Csomagszám: D-9801'),"
        " (9802, 9801, 9802, null, 'KD-2026-02 Szórólap A5', 2500, 'db', '4911', 300, 10, null),"
        " (9803, 9802, 9801, 9801, 'KD-2026-01 Díszdoboz A4', 250, 'db', '4819', 45000, 45, null),"
        " (9804, 9803, 9802, null, 'KD-2026-02 Szórólap A5', 1000, 'db', '4911', 120, 4, null)"
        " on conflict do nothing"));
    return 9801;
}

// A customer's job bag with two open instructions, pallets built for the
// first, a stored note of two lines and two freight types.
void SzallitoAdatok()
{
    // Fixed keys and conflict clauses already keep the rows single, so the flag just saves
    // repeating the text for each of the windows that call this. It is set before the SQL runs, so
    // a call that fails is not tried again by the next window.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // The number 98111 is at once an instruction, a pallet, a note and a note line, each in its
    // own table, so check which of them a window's call means. The first pallet holds 6 x 5
    // bundles of 50, that is 1500 of the instruction's 3000 copies, and the note's first line
    // carries the same 1500.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into partner (code, company, zip, city, street) values (9811, 'Nyomdai Vevő Kft.', '7600', 'Pécs',"
        " 'Raktár út 2') on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, rendszam, cikkszam) values (9811, '26/9811',"
        " 'Falinaptár 2027', 9811, 'PO-2026/55', 'FN-A3') on conflict do nothing;"
        "insert into szallit (kod, taskaszam, tipus, datum, ido, pld, okdb, ceg, isz, varos, utca, ki, me, koteg, alap,"
        " raklapsor, memo, kontakt, tel, megjegyzes) values (98111, 9811, 1, '2026-12-21 08:00', 'délelőtt', 3000, 0,"
        " 'Nyomdai Vevő Kft.', '7600', 'Pécs', 'Raktár út 2', 'KI', 'pld', 50, 6, 5, 'Hátsó kapu, 7-15 óra',"
        " 'Kiss Anna', '+36 30 123 4567', 'Fóliázva'), (98112, 9811, 2, '2026-12-22 10:00', null, 500, 0,"
        " 'Nyomdai Vevő Kft. üzlet', '7621', 'Pécs', 'Király utca 9', 'KI', 'pld', 0, 0, 0, null, null, null, null)"
        " on conflict do nothing;"
        "insert into palettak (kod, diszpokod, taska, sorszam, alap, sor, csomag, koteg, darab, letrehozta) values"
        " (98111, 98111, 9811, 1, 6, 5, 0, 50, 0, 'Raktár Péter'), (98112, 98111, 9811, 2, 6, 4, 2, 50, 20,"
        " 'Raktár Péter') on conflict do nothing;"
        "insert into szallito (szam, szallitoszam, partner, kelt, tipus, ceg, isz, varos, utca, atvette, szallito,"
        " raklap, taska) values (98111, 98111, 9811, '2026-12-20 09:30', 1, 'Nyomdai Vevő Kft.', '7600', 'Pécs',"
        " 'Raktár út 2', 'Kiss Anna', 'Saját autó', 2, '26/9811') on conflict do nothing;"
        "insert into szallital (kod, szam, diszpokod, taska, nev, db, me) values (98111, 98111, 98111, '26/9811',"
        " '26/9811 Falinaptár 2027', 1500, 'pld'), (98112, 98111, 98112, '26/9811', '26/9811 Falinaptár 2027', 500,"
        " 'pld') on conflict do nothing;"
        "insert into fuvartipus (kod, nev, ar) values (9811, 'Helyi fuvar', 8500), (9812, 'Futárszolgálat', 3200)"
        " on conflict do nothing"));
}

// A third instruction of the job bag, 10,000 copies in a scheme of 2,000 a
// pallet with its template, box and pallet type, three pallets made (one
// locked, one a rest of 450) and an inactivated one.
// Two carriers' export zones with their postcode ranges and prices.
void ExportFuvarAdatok()
{
    // A zone row ties a carrier to a country, and both the postcode ranges and the prices hang on
    // it through fuvarfokod. Zone 9871 has two ranges, the second without an upper end, and three
    // prices (250 at 90, 500 at 150, 1000 at 260 EUR); zone 9872 has one of each. With fixed keys,
    // both windows that need the zones can call this.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into partner (code, company) values (9871, 'Gyors Fuvar Kft.'), (9872, 'Európa Trans Zrt.') on"
        " conflict do nothing;"
        "insert into exportfuvarfo (kod, partner, orszagkod2, orszag, zona, terfogat_egyutthato, ladameter_kg,"
        " megjegyzes) values (9871, 9871, 'DE', 'Németország', 'Dél', 150, 1000, 'Bajorország és Baden-Württemberg'),"
        " (9872, 9872, 'AT', 'Ausztria', 'Bécs', 200, 1200, null) on conflict do nothing;"
        "insert into exportfuvarisz (kod, fuvarfokod, isztol, iszig, tranzitido) values (9871, 9871, '70000', '89999',"
        " 2), (9872, 9871, '90000', null, 3), (9873, 9872, '1010', '1230', 1) on conflict do nothing;"
        "insert into exportfuvaral (kod, fuvarfokod, elszam_tomeg_kg, ar, dev) values (9871, 9871, 250, 90, 'EUR'),"
        " (9872, 9871, 500, 150, 'EUR'), (9873, 9871, 1000, 260, 'EUR'), (9874, 9872, 300, 120, 'EUR') on conflict"
        " do nothing"));
}

// A job bag of the pharmaceutical customer with its end-customer row.
void WambrelAdatok()
{
    // The job bag has number 9871 while its customer and contact have 9873. The taskawambrel row
    // is found through the job bag's number, so the two must change together. Fixed keys let the
    // product sheet and the Wambrel window both call this in any order.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into partner (code, company) values (9873, 'Gyógyszer Zrt.') on conflict do nothing;"
        "insert into nev (kod, partner, nev) values (9873, 9873, 'Kiss Anna') on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, nev, rendszam, nyomasd) values (9871, '26/9871',"
        " 'Tablettás doboz 20x', 9873, 9873, 'PO-2026-118', '2026-03-02') on conflict do nothing;"
        "insert into taskawambrel (taska, wbszam, wbcikkszam, wbnyelv, csomegy) values (9871, 'WB-40021', 'C-7781',"
        " 'magyar', 100) on conflict do nothing"));
}

// Adds the third instruction with its pallets to the job bag of SzallitoAdatok and returns the
// instruction's key. One pallet is 4 x 5 bundles of 100, so 2000 copies, and 10,000 copies need
// the 5 pallets written into osszpaletta; the third pallet is a rest of 1 x 4 bundles and 50 loose
// copies, 450 in all.
int PalettaAdatok()
{
    // Outside the flag below, as it has a flag of its own. It must come first: the instruction
    // inserted here belongs to job bag 9811, which is made there.
    SzallitoAdatok();
    static bool kesz = false;
    if (!kesz) {
        kesz = true;
        // Templates, box, pallet type and states go in before the instruction and the pallets that
        // name them. Keys 98111 to 98113 of tervixszotar are pallet states, not pallets: pallet
        // 98113 is in state 98112, the other three in 98111. The locked pallet is 98114, with
        // statusz 20, and the inactivated one is 98116, with aktiv false.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into etikettraklapfo (kod, nev, alap) values (9811, 'Raklapcímke A5', true),"
            " (9812, 'Raklapcímke A6', false) on conflict do nothing;"
            "insert into dobozok (kod, megnevezes, suly) values (9811, 'Gyűjtődoboz 400x300x200', 300)"
            " on conflict do nothing;"
            "insert into raklapok (kod, megnevezes, tomeg_g) values (9811, 'EUR raklap 1200x800', 25000)"
            " on conflict do nothing;"
            "insert into tervixszotar (kod, szuro, nev, sorrend) values (98111, 'palettaallapot', 'Gyártásban', 1),"
            " (98112, 'palettaallapot', 'Raktárban', 2), (98113, 'palettaallapot', 'Kiszállítható', 3)"
            " on conflict do nothing;"
            "insert into szallit (kod, taskaszam, tipus, datum, pld, okdb, ceg, isz, varos, utca, ki, me, koteg, alap,"
            " raklapsor, forgatas, raklapfo, dobozkod, raklapkod, raklapjel, ekaer_suly, megjegyzes) values (98113,"
            " 9811, 1, '2026-12-23 08:00', 10000, 0, 'Nyomdai Vevő Kft.', '7600', 'Pécs', 'Raktár út 2', 'KI', 'pld',"
            " 100, 4, 5, 0, 9811, 9811, 9811, 'FN-A3 / PO-2026/55', 10, 'Fóliázva, élvédővel') on conflict do nothing;"
            "insert into palettak (kod, diszpokod, taska, sorszam, osszpaletta, alap, sor, csomag, koteg, darab, egesz,"
            " suly, allapot, statusz, aktiv, raklapkod, raklaptipus, doboztipus, letrehozta, letrehozva) values"
            " (98113, 98113, 9811, 1, 5, 4, 5, 0, 100, 0, true, 51, 98112, 1, true, 9811, 9811, 9811, 'Raktár Péter',"
            " '2026-12-19 07:40'), (98114, 98113, 9811, 2, 5, 4, 5, 0, 100, 0, true, 51, 98111, 20, true, 9811, 9811,"
            " 9811, 'Raktár Péter', '2026-12-19 07:42'), (98115, 98113, 9811, 3, 5, 1, 4, 0, 100, 50, false, 32,"
            " 98111, 1, true, 9811, 9811, 9811, 'Raktár Péter', '2026-12-19 07:45'), (98116, 98113, 9811, 4, 5, 4,"
            " 5, 0, 100, 0, true, 51, 98111, 1, false, 9811, 9811, 9811, 'Raktár Péter', '2026-12-19 07:41')"
            " on conflict do nothing"));
    }
    // Returned on every call. The same number is also the key of this instruction's first pallet,
    // which the pallet info window opens.
    return 98113;
}

// The pallet editor, loaded and ready for its picture. It serves two lines of the gallery: as a
// window of its own it gets a null owner, and for the touch front end it gets that form as its
// owner.
TUjRaklapcimkeForm* PalettaSzerkeszto(QObject* Tulaj)
{
    const int diszpo = PalettaAdatok();
    auto* f = CreateForm<TUjRaklapcimkeForm>(Tulaj);
    f->Megnyitas(diszpo, false);
    // Called by hand so that the editor is complete even where it is only attached to another
    // form. It follows Megnyitas, which gives the form the instruction to work on.
    f->FormShow();
    return f;
}

}  // namespace

// Building the list touches no database and makes no window: each line only stores a lambda, which
// runs when the gallery opens that line. Lines may therefore be opened alone or in another order,
// and each lambda has to call every fixture that its window needs.
QList<TGalleryWindow> DispatchWindows()
{
    // The lambdas are macro arguments, and braces do not hide a comma from the preprocessor. A
    // declaration such as "int a = 0, b = 0;" in a body would split the argument and fail to
    // compile; commas inside parentheses, as in the calls and range loops below, are fine.
    return {
        Daily(GALLERY_MADE(TfrmKaruBizonylat_Lista, "Készáru bizonylatok", [] {
            // KeszaruAdatok takes a reference, so a variable is needed even where the head is of
            // no interest, as in most lines that call it.
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruBizonylat_Lista>(nullptr);
            f->Init();
            // Nobody clicks in the gallery, so the start button's handler is called directly,
            // after Init, to have the list filled before the window is shown.
            f->btnStartClick();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruSzallitoLevel_Lista, "Készáru szállítólevelek", [] {
            KaruSzallitoAdatok();
            auto* f = CreateForm<TfrmKaruSzallitoLevel_Lista>(nullptr);
            f->Init();
            f->btnSzuresClick();
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TfrmKaruSzallVisszaerkeztetes, "Készáru szállítólevél visszaérkeztetés", [] {
            auto* f = CreateForm<TfrmKaruSzallVisszaerkeztetes>(nullptr);
            // The fixture runs here, after the form was created, which is enough because the
            // note's key reaches the form only through Init. The two pallets entered below equal
            // the note's raklap value.
            f->Init(KaruSzallitoAdatok());
            f->edMegjegyzes->setText(QStringLiteral("Aláírva visszaérkezett"));
            f->seVisszaRaklap->setValue(2);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmKeszaruKomissio, "Készáru komissió", [] {
            KiutalasAdatok();
            // Takes the package of the oldest active allocation and builds its barcode: the
            // package number if it has one, otherwise the key padded to eight digits. Key 123
            // becomes "0000000123", of which the last eight characters are "00000123"; seven zeros
            // are enough even for a one-digit key. Package 9801 has a number, so an allocation
            // from it gives "D-9801".
            const QString csomag = DefaultPgConnection()
                                       ->QueryValue(QStringLiteral("select coalesce(nullif(cs.csomagszam, ''), right('0000000'"
                                                                   " || cs.kod, 8)) from karukiutalasnaplo n join"
                                                                   " karucsomag cs on cs.kod = n.csomag where n.aktiv = 1"
                                                                   " order by n.kod limit 1"))
                                       .toString();
            auto* f = CreateForm<TfrmKeszaruKomissio>(nullptr);
            // The code goes into the edit first, because CsomagBetoltes has no parameter for it.
            f->ceVonalkod->setText(csomag);
            f->CsomagBetoltes(true);
            return static_cast<QWidget*>(f);
        }),
        Daily(GALLERY_MADE(TfrmKaruBizBeszallitas_Item, "Beszállítási bizonylat módositása", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruBizBeszallitas_Item>(nullptr);
            // The line that does need the head: Init gets the voucher of the first item's lowest
            // receipt package, looked up in KeszaruAdatok.
            f->Init(fej);
            f->edModositasOka->setText(QStringLiteral("Hibás beszerzési ár"));
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmCsomagBontas, "Csomagbontás (00009801)", [] {
            int fej = 0;
            const int csomag = KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmCsomagBontas>(nullptr);
            f->Init(csomag);
            // The three rows add up to 500, the package's whole quantity, so the split is pictured
            // with nothing left over. The caption's 00009801 is this package's key padded to eight
            // digits.
            for (double m : {200.0, 200.0, 100.0})
                f->UjSor(m);
            f->memMegjegyzes->setPlainText(QStringLiteral("Kiszállítás két címre"));
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruCikk_Item, "Készáru cikk - KD-2026-01", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruCikk_Item>(nullptr);
            // The caption above carries the item number that the fixture gives to this key, so a
            // new item number has to be changed in both places.
            f->Init(CKaruCikk, -1);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruCikk_Lista, "Készáru cikk lista", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruCikk_Lista>(nullptr);
            f->Init();
            f->btnStartClick();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruAlapanyag_Lista, "Készáru alapanyag szükséglet", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruAlapanyag_Lista>(nullptr);
            // The need of 0.25 sheet that KeszaruAdatok stores for this item is the row that this
            // window has to show.
            f->Init(CKaruCikk);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruCsomag_Lista, "Készáru csomagok", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruCsomag_Lista>(nullptr);
            f->Init();
            f->btnStartClick();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmCikkKiutalas, "Készárucikk kiutalás", [] {
            KiutalasAdatok();
            auto* f = CreateForm<TfrmCikkKiutalas>(nullptr);
            // The item has two open orders at this point, 400 with 250 allocated and 300 with
            // none, so the window shows a partly served order beside an untouched one.
            f->Megnyitas(CKaruCikk, 0);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmCsomagKiutalasValaszto, "Kiutalandó mennyiség: 300", [] {
            const int sor = KiutalasAdatok();
            auto* f = CreateForm<TfrmCsomagKiutalasValaszto>(nullptr);
            // Opens the chooser for the second order's line, the one without an allocation, with
            // its full 300 to allocate.
            f->Init(CKaruCikk, sor, 300);
            // Enters 200 in the row that Init leaves current. Edit has to open the row before the
            // value is set, and Post closes it; 200 of the 300 leaves 100 still to choose, so the
            // picture shows a choice in progress.
            f->mdCsomagok->Edit();
            f->mdCsomagok->FieldByName(QStringLiteral("ujkiutalas"))->SetAsFloat(200);
            f->mdCsomagok->Post();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruTomegesBeszallitas_Item, "Tömeges beszállítás", [] {
            return static_cast<QWidget*>(TomegesBeszallitas());
        })),
        Checked(Daily(GALLERY_MADE(TUjSzallitForm, "Új szállítólevél", [] {
            SzallitoAdatok();
            // the types of a note, made at the program's start
            if (!SzallitData)
                SzallitData = new TSzallitData(qApp);
            // Created only after SzallitData exists, since the types of a note come from there and
            // the check below expects to find all six in the list.
            auto* f = CreateForm<TUjSzallitForm>(nullptr);
            f->StartSzallito(98111, true);
            // AddTDiszpo gets the dataset and no key, so Locate must first move Diszpo2 to the
            // wanted instruction. One that is not found is skipped without a message, and the note
            // then simply has a line fewer.
            for (int k : {98111, 98112})
                if (f->Diszpo2->Locate(QStringLiteral("kod"), k))
                    f->AddTDiszpo(f->Diszpo2, false);
            // Reset only after both instructions are added. T_Szallital then returns to its first
            // row, so the picture does not depend on where the adding left it.
            f->_Csendes = false;
            f->T_Szallital->First();
            return static_cast<QWidget*>(f);
        })), [](QWidget* w) {
            // "Típus:" lists the six types and shows the note's
            auto* f = static_cast<TUjSzallitForm*>(w);
            // Collects the faults instead of stopping at the first, so one run can report both the
            // list and the shown type; an empty list means that the window passes.
            QStringList r;
            // A missing source, a missing dataset and a wrong number of rows all count as the same
            // fault. The tests run in this order so that no null pointer is followed.
            TDataSource* lista = f->cbTipus->ListSource();
            if (!lista || !lista->DataSet() || lista->DataSet()->RecordCount() != 6)
                r << QStringLiteral("\"Típus:\" does not list the six types");
            // Turns the note's stored type into the text that the list has for it, which is what
            // the box should display.
            const QString tipus = f->cbTipus->TextOfKey(f->Szallito->FieldByName(QStringLiteral("TIPUS"))->AsInteger());
            // The test for an empty text matters: for a type that the list lacks, both texts could
            // be empty and would then compare as equal.
            if (tipus.isEmpty() || f->cbTipus->Text() != tipus)
                r << QStringLiteral("\"Típus:\" shows \"%1\", not the note's type \"%2\"").arg(f->cbTipus->Text(), tipus);
            return r;
        }),
        Checked(Daily(GALLERY_MADE(TUjVRSzallitoForm, "Új szállítás", [] {
            // Besides its picture this line has a check: gridTetelek must show at least five whole
            // rows, so a layout change that squeezes the grid is reported.
            SzallitoAdatok();
            // Two lines of the same item: of the first, 500 of 2000 are delivered and 1500 remain;
            // of the second, all 100 are delivered. Both name the stock item 98111, which is
            // therefore inserted before them.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into cikk (kod, cikkszam, nev, raktar) values (98111, 'FN-A3', 'Falinaptár A3', 2400)"
                " on conflict do nothing;"
                "insert into taskacikkek (kod, taska, cikkszam, nev, db, pld, cikk_kod, tcikk_szallitva, suly,"
                " dobozban) values (98111, 9811, 'FN-A3', 'Falinaptár A3', 2000, 'db', 98111, 500, 310, 25),"
                " (98112, 9811, 'FN-A3', 'Falinaptár A3 tartalék', 100, 'db', 98111, 100, 310, 25)"
                " on conflict do nothing"));
            auto* f = CreateForm<TUjVRSzallitoForm>(nullptr);
            f->Betoltes(9811);
            // Stays below the 1500 still open on the first line and the 2400 in stock, and makes
            // full boxes: 1200 at 25 to a box is 48.
            f->SorMennyiseg(1200);
            return static_cast<QWidget*>(f);
        })), [](QWidget* w) { return ShowsRows(w, QStringLiteral("gridTetelek"), 5); }),
        Daily(GALLERY_MADE(TUjSzallit2Form, "Egyéb szállítólevél", [] {
            SzallitoAdatok();
            auto* f = CreateForm<TUjSzallit2Form>(nullptr);
            // The head comes first, as the rows below belong to it. The second UjSor has no text,
            // so the picture has a described row and a blank one.
            f->CreateSzallitofej(9811);
            f->UjSor(QStringLiteral("Stancszerszám - 412. Díszdoboz A4 kölcsönbe"));
            f->UjSor();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TSzallitoVisszaForm, "Visszaérkeztetés", [] {
            SzallitoAdatok();
            auto* f = CreateForm<TSzallitoVisszaForm>(nullptr);
            // Note 98111 has two lines, 1500 and 500, for the window to take back. The handler
            // then runs as if clicked, and Megjelenites comes last so that the picture includes
            // what it changed.
            f->InitSzallito(98111);
            f->MindRendbenClick();
            f->Megjelenites();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(Tfrm_CMREdit, "CMR dokumentum szerkesztése", [] {
            SzallitoAdatok();
            auto* f = CreateForm<Tfrm_CMREdit>(nullptr);
            int kod = 0;
            // SzallitoAdatok stores both a note and an instruction under 98111, so look at
            // Prepare's parameters before giving one of them another key.
            f->Prepare(kod, 98111);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TFuvarTipusokForm, "Fuvar típusok", [] {
            // The two freight types must be in the database before the form is made, because no
            // call after CreateForm loads anything here.
            SzallitoAdatok();
            return static_cast<QWidget*>(CreateForm<TFuvarTipusokForm>(nullptr));
        })),
        Daily(GALLERY_MADE(TGetPalettakForm, "Paletták", [] {
            SzallitoAdatok();
            auto* f = CreateForm<TGetPalettakForm>(nullptr);
            // Both pallets of SzallitoAdatok belong to this instruction. The pallets that
            // PalettaAdatok adds hang on instruction 98113, so this picture does not depend on
            // whether that fixture has run.
            f->Megnyitas(98111);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TUjRaklapcimkeForm, "Paletta címke",
                           [] { return static_cast<QWidget*>(PalettaSzerkeszto(nullptr)); })),
        Daily(GALLERY_MADE(TVlup_RaklapcimkeForm, "Paletta címke nyomtatás", [] {
            // The front end is made first because it becomes the owner of the editor that it then
            // takes over through Csatolas.
            auto* f = CreateForm<TVlup_RaklapcimkeForm>(nullptr);
            f->Csatolas(PalettaSzerkeszto(f));
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TPalettaInfoForm, "Paletta listázás", [] {
            PalettaAdatok();
            auto* f = CreateForm<TPalettaInfoForm>(nullptr);
            // The filter is switched on and filled before the start handler runs. It narrows the
            // list to the gallery's job bag, which has six pallets from the two fixtures, one of
            // them inactive.
            f->cbTaskaszam->setChecked(true);
            f->eTaskaszam->setText(QStringLiteral("26/9811"));
            f->btnStartClick();
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TRakhelyDobozKalkForm, "Doboz kalkuláció", [] {
            // Gives the freight zones and prices; the pallet, boxes and job sizes that only this
            // calculation needs follow below.
            ExportFuvarAdatok();
            // The alap values fit the floor of the 1200 x 800 pallet: 960000 over 400 x 300 gives
            // 8 boxes a layer, over 600 x 400 it gives 4. The munka row is updated on conflict, so
            // its sizes are 95 x 100 even where the key was already taken.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (9871, 'EUR raklap', 800, 1200, 144, 1000, 2500) on conflict do nothing;"
                "insert into dobozok (kod, megnevezes, hosszusag, szelesseg, magassag, suly, netto_ar, aktiv) values"
                " (9871, 'Gyűjtődoboz 400x300x200', 400, 300, 200, 500, 120, true), (9872, 'Gyűjtődoboz"
                " 600x400x300', 600, 400, 300, 800, 210, true) on conflict do nothing;"
                "insert into dobozraklapon (raklap_kod, doboz_kod, alap) values (9871, 9871, 8), (9871, 9872, 4)"
                " on conflict do nothing;"
                "insert into munka (kod, pld, meretx, merety) values (9871, 2592, 95, 100) on conflict (kod) do update"
                " set meretx = 95, merety = 100"));
            auto* f = CreateForm<TRakhelyDobozKalkForm>(nullptr);
            // Repeats the sizes 95 x 100 and the 2592 copies of the munka row above; change them
            // in both places.
            f->Megnyitas(9871, 95, 100, 0, 200, 2592, 20, 1);
            // Selects the pallet by its key and not by position, so other pallets in the table do
            // not matter. If the key is missing, findData gives -1 and the box is left with no
            // selection.
            f->cbRaklap->setCurrentIndex(f->cbRaklap->findData(9871));
            // The calculation has to follow the choice of pallet, and Kivalaszt comes after it
            // because it chooses from the result.
            f->Kalkulacio();
            f->Kivalaszt();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmExportFuvar_Lista, "Export fuvar árak", [] {
            ExportFuvarAdatok();
            auto* f = CreateForm<TfrmExportFuvar_Lista>(nullptr);
            f->Init();
            // Moves to the zone with two postcode ranges and three prices, so the details have
            // more than one row to show; the other zone has one of each.
            f->qFo->Locate(QStringLiteral("kod"), 9871, {});
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TDobozSzotar, "Gyűjtő dobozok", [] {
            // Uses the same pallet and box keys as the calculation window, whose insert leaves
            // vastagsag out. If that line ran first, "do nothing" would keep the boxes without a
            // thickness, so the conflict clause writes vastagsag and the picture is the same in
            // either order.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into raklapok (kod, megnevezes, szelesseg, hosszusag, magassag, teherbiras_kg, ar) values"
                " (9871, 'EUR raklap', 800, 1200, 144, 1000, 2500) on conflict do nothing;"
                "insert into dobozok (kod, megnevezes, hosszusag, szelesseg, magassag, suly, netto_ar, vastagsag,"
                " aktiv) values (9871, 'Gyűjtődoboz 400x300x200', 400, 300, 200, 500, 120, 3, true), (9872,"
                " 'Gyűjtődoboz 600x400x300', 600, 400, 300, 800, 210, 5, true) on conflict (kod) do update set"
                " vastagsag = excluded.vastagsag;"
                "insert into dobozraklapon (raklap_kod, doboz_kod, alap) values (9871, 9871, 8), (9871, 9872, 4)"
                " on conflict do nothing"));
            auto* f = CreateForm<TDobozSzotar>(nullptr);
            f->eqData->Locate(QStringLiteral("kod"), 9871, {});
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmPalettaInfo_Item, "Paletta infó", [] {
            PalettaAdatok();
            auto* f = CreateForm<TfrmPalettaInfo_Item>(nullptr);
            // Opens the first pallet of the third instruction, a full one of 2000 copies and the
            // only one in the state "Raktárban".
            f->Init(98113);
            return static_cast<QWidget*>(f);
        }),
        Daily(GALLERY_MADE(TPalettaAllitoForm, "Paletta állapot", [] {
            PalettaAdatok();
            auto* f = CreateForm<TPalettaAllitoForm>(nullptr);
            // Stands for a scan: the barcode is the plain pallet key. 98115 is the active rest of
            // 450, neither locked like 98114 nor inactivated like 98116, and the OK handler reads
            // it from the edit.
            f->eVonalkod->setText(QStringLiteral("98115"));
            f->btnOKClick();
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TPalettaCsomagBeallitasForm, "Beállítás", [] {
            PalettaAdatok();
            auto* f = CreateForm<TPalettaCsomagBeallitasForm>(nullptr);
            f->Betoltes();
            return static_cast<QWidget*>(f);
        }),
        Daily(GALLERY_MADE(TEgyszeruRaklapForm, "Egyszerű raklap rögzítés", [] {
            const int diszpo = PalettaAdatok();
            auto* f = CreateForm<TEgyszeruRaklapForm>(nullptr);
            f->Betoltes(diszpo);
            // Entered after Betoltes, so that loading the instruction cannot overwrite it.
            f->seIvszam->setValue(1000);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TDiszpolistaForm, "Diszpo lista", [] {
            PalettaAdatok();
            auto* f = CreateForm<TDiszpolistaForm>(nullptr);
            // The job bag has three instructions by now, two from SzallitoAdatok and the one that
            // PalettaAdatok adds, which is why the larger fixture is called.
            f->Megnyitas(9811);
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TEtikettNyomtatasForm, "Címke nyomtatás", [] {
            // Four bundle labels of instruction 9801 printed, the fifth next.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into gyujtok (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg, gyuj_allapot,"
                " gyuj_rogzitette, gyuj_x_ins_date) select 9801, 9801, n, 100, 1, 'Kovács Anna',"
                " timestamp '2026-12-18 09:00' + n * interval '1 minute' from generate_series(1, 4) n"
                " on conflict do nothing"));
            auto* f = CreateForm<TEtikettNyomtatasForm>(nullptr);
            // The fields are set directly, as no loading call is made here. 1050 copies in bundles
            // of 100 give 10 full bundles, the value of Osszes, and 50 copies over.
            f->pld = 1050;
            f->koteg = 100;
            f->lapon = 4;
            f->Osszes = 10;
            // Both keys must match the gyujtok rows above, which is how the four printed labels
            // belong to this window.
            f->FDiszpokod = 9801;
            f->FTaska = 9801;
            // Comes after all the fields, since it has only their values to work from.
            f->FormShow();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmCimkeSorszamtartomany, "Cimkesorozat létrehozása", [] {
            // A job of 1,000 numbered copies, serials A0001-A1000, 10 to a package.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into taska (szam, taskaszam, cim, terjedelem, sorszamjel, ean2, sorszamdb, sorszamhossz, ean2_db,"
                " sorszamtol, sorszamig, cikkszam) values (9802, '9802', 'Sorszámozott jegytömb', '50 lap', 'a',"
                " '5990001234564', 1, 4, 10, 1, 1000, 'JT-50') on conflict do nothing"));
            auto* f = CreateForm<TfrmCimkeSorszamtartomany>(nullptr);
            // With serials 1 to 1000 and 10 to a package, the job makes 100 packages, the first of
            // them A0001 to A0010.
            f->Betoltes(9802);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TCimkekForm, "Címkék", [] {
            // A job of 1,000 in boxes of 250: three box labels and a reprint.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into partner (code, company, cimke) values (9803, 'Dobozos Vevő Kft', 1) on conflict do nothing;"
                "insert into taska (szam, taskaszam, cim, partner, code, version, dobozban) values (9803, '26/0803',"
                " 'Hajtogatott doboz 250', 9803, '123456789.01', 'B', 250) on conflict do nothing;"
                "insert into munka (taska, pld) select 9803, 1000 where not exists (select 1 from munka where taska = 9803);"
                "insert into taskacimke (taska, tipus, szam, taskasorszam, rogzitette, db, ido)"
                " select 9803, t, s, s, 'Teszt Elek', 250, timestamp '2026-12-18 10:15' + s * interval '1 minute'"
                " from (values ('N', 1), ('N', 2), ('N', 3)) v(t, s)"
                " where not exists (select 1 from taskacimke where taska = 9803);"
                "insert into taskacimke (taska, tipus, szam, taskasorszam, ok, rogzitette, db, ido)"
                " select 9803, 'RP', 2, 2, 'sérült doboz', 'Teszt Elek', 250, timestamp '2026-12-18 11:00'"
                " where (select count(*) from taskacimke where taska = 9803) = 3"));
            auto* f = CreateForm<TCimkekForm>(nullptr);
            // 1000 copies at 250 a box are four boxes, and three have labels, so one is still to
            // be printed. The label inserts above have no conflict clause but add nothing on a
            // second run: the first needs a job without labels, and the reprint needs exactly
            // three, which it turns into four.
            f->Megnyitas(9803, QStringLiteral("Teszt Elek"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TCimkeOkForm, "Újranyomás", [] {
            auto* f = CreateForm<TCimkeOkForm>(nullptr);
            // The dialog needs no rows in the database; a range of three labels and a reason are
            // all that it shows.
            f->eTol->SetValue(1);
            f->eIg->SetValue(3);
            f->eOk->SetText(QString::fromUtf8("Sérült dobozok a raktárban"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSzNyomForm, "Nyomtatás", [] {
            auto* f = CreateForm<TSzNyomForm>(nullptr);
            f->pld->SetValue(3);
            // Shown explicitly, so that the picture includes the e-mail button whatever state the
            // form gives it at the start.
            f->lcEmailBtn->setVisible(true);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTizvaCimkeForm, "Tizvaplen címke", [] {
            // An end customer's box of 500 for job bag 26/0412, line 2.
            auto* f = CreateForm<TTizvaCimkeForm>(nullptr);
            // Typed in like a clerk's entry, with no job bag behind it; the last field joins the
            // job bag's number and the line with a hyphen.
            f->eRaktariSzam->SetText(QStringLiteral("TZ-4410-HU"));
            f->eCim->SetText(QString::fromUtf8("Használati útmutató, 48 oldal"));
            f->eDoboz->SetText(QStringLiteral("500"));
            f->eTaskaszam->SetText(QStringLiteral("26/0412-2"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_CikkCsomagCimkeNyomtBeallitas, "Csomag címke méret beállítás", [] {
            // The small label type with its default size.
            auto* f = CreateForm<Tfrm_CikkCsomagCimkeNyomtBeallitas>(nullptr);
            f->Betoltes(1);
            // Set after Betoltes so that loading the label type cannot clear it.
            f->eAzo->SetText(QStringLiteral("T-000123"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_TermekKiseroLap, "Termékkísérő lap", [] {
            WambrelAdatok();
            auto* f = CreateForm<Tfrm_TermekKiseroLap>(nullptr);
            // Owned by the form, because Init below is handed the sheet's dataset: the sheet has
            // to live as long as the window that shows its data.
            auto* lap = new Tfra_Termek_Kisero_Lap(f);
            lap->Betoltes(9871);
            f->Init(lap->Adat);
            // Written without Edit and Post around it, unlike the chooser's row earlier, so Adat
            // must already accept changes when Init returns.
            lap->Adat->FieldByName(QStringLiteral("csomagolas"))->SetAsString(QStringLiteral("Porta"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTermekKiseroLapTorzsForm, "Csomagolás/Területek", [] {
            auto* f = CreateForm<TTermekKiseroLapTorzsForm>(nullptr);
            // One value a line, the form in which the window's text box holds its list.
            f->memErtekek->setPlainText(QStringLiteral("Raktár\nPorta\nÁtvevő iroda"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TWambrelMinbizForm, "Wambrel adatok", [] {
            WambrelAdatok();
            auto* f = CreateForm<TWambrelMinbizForm>(nullptr);
            // The window gets its job bag from outside: the query is owned by the form, opened and
            // connected to dsTaska before Megnyitas, so the row is there when loading starts.
            auto* taska = CreateTervixQuery(f, QStringLiteral("select * from taska where szam = 9871"));
            taska->Open();
            f->dsTaska->SetDataSet(taska);
            f->Megnyitas(9871);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjRaklapListabolForm, "Paletta létrehozás", [] {
            auto* f = CreateForm<TUjRaklapListabolForm>(nullptr);
            // One number a line, the first with a space between its digits, so the picture also
            // shows how the handler below takes a number written that way.
            f->memImport->setPlainText(QStringLiteral("1 000\n750\n500"));
            f->btnFelveszClick();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TMinbiznyomForm, "Minőségbiz. lap", [] {
            auto* f = CreateForm<TMinbiznyomForm>(nullptr);
            // A fixed date, so that the picture does not change with the day on which it is made.
            f->deDatum->SetDate(QDate(2026, 3, 10));
            return static_cast<QWidget*>(f);
        }),
    };
}
