// The gallery lines of strict serial numbering and of the rubber-stamp
// trade: the set-up dialog on a job bag of a group with three other job
// bags, the group dialog on a group, the used-range list with one
// highlighted row; the stamp items, the price groups and one price row, a
// partner's stamp stock with a voucher, a stock row and an item's history;
// a stamp order and the open orders, one of them urgent; the cheque page
// of a job bag with two cheque kinds; a VR job bag's customer order with
// three items, the price dialog of one article and the text kind; a customer's value articles, one of
// them in its dialog, and a security.

#include "tests/gallery/gallery.h"

#include "finishedgoods/aktrendform.h"
#include "finishedgoods/belyegzocikkekform.h"
#include "finishedgoods/ecikkekform.h"
#include "finishedgoods/getszigsorszform.h"
#include "finishedgoods/partnerkeszletform.h"
#include "finishedgoods/pkhistform.h"
#include "finishedgoods/stampbizonylatform.h"
#include "finishedgoods/ujpkform.h"
#include "finishedgoods/sorszamokform.h"
#include "finishedgoods/stampegyediarform.h"
#include "finishedgoods/stamprendelform.h"
#include "finishedgoods/stampujegyediarform.h"
#include "finishedgoods/ujszigsorszform.h"
#include "finishedgoods/virel_csekkform.h"
#include "finishedgoods/virel_vevoiform.h"
#include "finishedgoods/dmvirelgyek.h"
#include "finishedgoods/rvrvissza.h"
#include "finishedgoods/virel_epapirform.h"

#include "framework/tervixquery.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

namespace {

// Serves the numbering and cheque windows directly and is the first step of VRAdatok and
// ErtekpapirAdatok, which build on partner 9861 and on job bags 9862 and 9861. The flag makes
// repeated calls cheap, and on conflict do nothing keeps rows from an earlier run as they are.
void SorszamAdatok()
{
    static bool kesz = false;
    if (kesz)
        return;
    // Job bags 9862, 9861 and 9863 take adjoining ranges, 1 to 10000, 10001 to 15000 and 15001 to
    // 20000, so they share no number. 9864 differs in having szigsorsz false and a range that lies
    // across two of the others. Group 9862 starts at 4294967296, one more than an unsigned 32-bit
    // integer can hold, so code that reads sorszamtol and sorszamig needs 64-bit values.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into partner (code, company) values (9861, 'Értékjegy Nyomda Zrt.') on conflict do nothing;"
        "insert into szigsorszcikk (kod, nev, sorszamjel, sorszamtol, sorszamig, sorszamhossz, aktiv) values"
        " (9861, 'Számlatömb 50 lapos', 'SZA', 1, 999999, 7, true),"
        " (9862, 'Belépőjegy', 'BJ', 4294967296, 4299999999, 10, true),"
        " (9863, 'Utalvány (régi)', 'UT', 1, 50000, 6, false) on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, cikkszam, szigsorsz, szigsorszcikk, sorszamtol, sorszamig,"
        " sorszamjel, sorszamhossz, sorszamdb) values"
        " (9861, '26/9861', 'Számlatömb A4 3 példányos', 9861, 'SZT-01', true, 9861, 10001, 15000, 'SZA', 7, 50),"
        " (9862, '26/9862', 'Számlatömb A5', 9861, 'SZT-01', true, 9861, 1, 10000, 'SZA', 7, 50),"
        " (9863, '26/9863', 'Számlatömb A4 utánnyomás', 9861, 'SZT-01', true, 9861, 15001, 20000, 'SZA', 7, 50),"
        " (9864, '26/9864', 'Számlatömb próba', 9861, 'SZT-01', false, 9861, 14001, 16000, 'SZA', 7, 50)"
        " on conflict do nothing"));
    // Set only once ExecSQL has returned: if it throws, the flag stays false and the next builder
    // that needs the rows tries again.
    kesz = true;
}

void VRAdatok()
{
    static bool kesz = false;
    if (kesz)
        return;
    // Has to come first: the update below changes job bag 9862, which is inserted there, and an
    // update that finds no row changes nothing and raises no error.
    SorszamAdatok();
    // The figures are tied together. Each vrtetel range is as long as its db, for example 101 to
    // 200 for 100 pieces, and ear is the sum of db times ar over all three rows, the one with
    // aktiv false included: 98000 + 98000 + 500 = 196500. Article 98651 has three cikkarak rows,
    // 1200 from 1, 980 from 1000 and 900 from 5000, besides the 950 in egyediar for partner 9861.
    // The update has no conflict clause, but it writes constants, so repeating it gives the same
    // row.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into cikk (kod, cikkszam, nev, vtsz, sorszam_hossz) values (98651, 'BJ-100', 'Belépőjegy A szektor',"
        " '4911', 7), (98652, 'BR-200', 'Havi bérlet', '4911', 6) on conflict do nothing;"
        "update taska set vr = true, szallitas = '2026-12-28', szallit = true, rendszam = 'R-2026-77',"
        " fizmod = 'készpénzzel', ear = 196500, elomemo = 'Sorszámozás piros festékkel.',"
        " nyommemo = 'Csomagolás 100-as kötegekben.' where szam = 9862;"
        "insert into vrtetel (kod, taska, cikk, db, sorszamtol, sorszamig, ar, csomag, aktiv) values"
        " (98651, 9862, 98651, 100, 1, 100, 980, null, true), (98652, 9862, 98651, 100, 101, 200, 980, null, true),"
        " (98653, 9862, 98652, 10, 11, 20, 50, null, false) on conflict do nothing;"
        "insert into cikkarak (kod, cikk, db, ar) values (98651, 98651, 1, 1200), (98652, 98651, 1000, 980),"
        " (98653, 98651, 5000, 900) on conflict do nothing;"
        "insert into egyediar (partner, cikk, ar) values (9861, 98651, 950) on conflict do nothing"));
    kesz = true;
}

// Seeds the stamp trade without calling SorszamAdatok. Stock and vouchers have to agree: for item
// 9861 the voucher lines are 30 and -6, the sign being stored in db itself, and belyegzokeszlet
// holds their sum, 24. Change one of the three and the history no longer adds up to the stock.
void BelyegzoAdatok()
{
    static bool kesz = false;
    if (kesz)
        return;
    // Order prices follow the parcikk rows where the partner has an arlista. Partner 9862 points
    // to list 9861, so order 9861 carries 5200 and not the 6490 of stampcikk, and order 9863
    // carries 990 with beszar 420, the row's own value, where stampcikk has 450. Partner 9863 has
    // arlista 0, and its order 9862 carries the item's own 8900. In rendeles, parna holds a kod
    // from tervixszotar and szallitas one from kiszallit, so those rows are inserted earlier in
    // the batch.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into stampcikk (kod, cikkszam, nev, ar, bear, rendelni, szedni, vtsz, afa, aktiv, cm2) values"
        " (9861, 'B-4911', 'Colop Printer 40 bélyegző', 6490, 2810, true, true, '9611', 27, true, 14.4),"
        " (9862, 'P-E40K', 'Cserepárna E/40 kék', 1290, 450, false, false, '9612', 27, true, null),"
        " (9863, 'D-S120', 'Dátumbélyegző S120', 8900, 3900, true, false, '9611', 27, true, 6)"
        " on conflict do nothing;"
        "insert into tervixszotar (kod, szuro, nev) values (9861, 'parcikkcsoport', 'Viszonteladók 2026'),"
        " (9862, 'parcikkcsoport', 'Iskolák és hivatalok') on conflict do nothing;"
        "insert into parcikk (kod, partner, cikk, ar, beszar, egyedi_beszar, savos) values"
        " (9861, 9861, 9861, 5200, 2810, false, false), (9862, 9861, 9862, 990, 420, true, false),"
        " (9863, 9861, 9863, 7400, 3900, false, true) on conflict do nothing;"
        "insert into belyegzokeszlet (kod, partner, cikk, db) values (9861, 9811, 9861, 24), (9862, 9811, 9862, 60),"
        " (9863, 9811, 9863, 0) on conflict do nothing;"
        "insert into stampbizfo (kod, partner, datum, nev, megjegyzes, tipus) values"
        " (9861, 9811, '2026-03-02', 'Bevételezés', 'Nyitó készlet', 1),"
        " (9862, 9811, '2026-03-09', 'Felhasználás', 'Rendelés 2026/114', -1) on conflict do nothing;"
        "insert into stampbizal (id, kod, cikkkod, cikk, db) values (9861, 9861, 9861, 9861, 30),"
        " (9862, 9862, 9861, 9861, -6) on conflict do nothing;"
        "insert into partner (code, company, city, street, zip, eng, arlista, keszletpartner) values"
        " (9862, 'Irodaszer Centrum Kft.', 'Debrecen', 'Piac u. 12.', '4025', 0.9, 9861, 9811),"
        " (9863, 'Városi Hivatal', 'Szeged', 'Széchenyi tér 10.', '6720', 1, 0, 0) on conflict do nothing;"
        "insert into tervixszotar (kod, szuro, nev) values (9863, 'parna', 'Fekete'), (9864, 'parna', 'Kék')"
        " on conflict do nothing;"
        "insert into kiszallit (kod, nev, normal, hatarido, sajat) values (9861, 'Posta', '14:00', 2, false),"
        " (9862, 'Saját futár', '10:00', 1, true) on conflict do nothing;"
        "insert into rendeles (kod, rendszam2, partner, cikk, db, ar, beszar, parna, szallitas, hatarido, surgos,"
        " kupon, ceg, isz, varos, utca, megjegyzes, memo, datum, rendelve, ok) values"
        " (9861, '4500012345', 9862, 9861, 3, 5200, 2810, 9863, 9861, '2026-12-23', false, 0, 'Irodaszer Centrum Kft.',"
        " '4025', 'Debrecen', 'Piac u. 12.', 'Logóval', 'Szöveg: IRODASZER CENTRUM * DEBRECEN', '2026-12-18', true,"
        " false),"
        " (9862, '', 9863, 9863, 1, 8900, 3900, 9864, 9862, '2026-12-19 11:30', true, 1207, null, null, null, null,"
        " 'Sürgős', null, '2026-12-19', false, false),"
        " (9863, '', 9862, 9862, 10, 990, 420, 9863, 9861, '2026-12-22', false, 0, null, null, null, null, null,"
        " null, '2026-12-17', true, true) on conflict do nothing"));
    kesz = true;
}

void ErtekpapirAdatok()
{
    static bool kesz = false;
    if (kesz)
        return;
    // Supplies partner 9861 and job bag 9861, which the rows below refer to.
    SorszamAdatok();
    // The ertekpapir row repeats the title, isin, alapcimlet and dev of ecikk 9861 as its own
    // copy, so a change to one has to be made in both. Its numbers fit together: db 2000 times
    // osszevonas 5 gives 10000, the length of the range 1 to 10000. The third ecikk row has an
    // empty isin, and two rows have a null memo, so the list also meets blank values.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into ecikk (kod, partner, cim, isin, alapcimlet, dev, memo) values"
        " (9861, 9861, 'Értékjegy Nyrt. törzsrészvény', 'HU0000987654', 1000, 'HUF', 'Névre szóló'),"
        " (9862, 9861, 'Értékjegy 2031 kötvény', 'HU0000456789', 10000, 'HUF', null),"
        " (9863, 9861, 'Osztalékszelvény', '', 100, 'EUR', null) on conflict do nothing;"
        "insert into ertekpapir (kod, taska, ecikk, cim, alapcimlet, dev, isin, db, osszevonas, sorjel, sorhossz,"
        " sorszamtol, sorszamig, szin, szinszoveg, szinkeret, szinraszter, szinalnyomat, szinalnyomatuv, szinegyeb,"
        " szinhatoldal, megjegyzes) values"
        " (9861, 9861, 9861, 'Értékjegy Nyrt. törzsrészvény', 1000, 'HUF', 'HU0000987654', 2000, 5, 'A', 7, 1, 10000,"
        " 'kék', 'fekete', 'kék', 'zöld guilloche', 'sárga', 'UV kék', 'hologram', 'szürke', 'Sorozat 2026')"
        " on conflict do nothing"));
    kesz = true;
}

}  // namespace

// Each lambda seeds its own data first, so no entry relies on another having been built. The casts
// make every lambda return QWidget*; without them the return type would be deduced as a pointer to
// the particular form. TVRtipusForm has no builder and gets no rows from here.
QList<TGalleryWindow> SzigSorszWindows()
{
    return {
        GALLERY_MADE(TGetSzigSorszForm, "Szigorú sorszám választás", [] {
            SorszamAdatok();
            auto* f = CreateForm<TGetSzigSorszForm>(nullptr);
            // The form is the parent of the query, so the query lives as long as the form that was
            // given it.
            TTervixQuery* t = CreateTervixQuery(f, QStringLiteral("select * from taska where szam = 9861"), true);
            t->Open();
            f->Betoltes(t);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjSzigSorszForm, "Sorszám csoport", [] {
            SorszamAdatok();
            // The constructor takes the query, so it has to exist before the form and starts
            // without a parent. setParent then hands it to the form. Qt deletes children in the
            // base class destructor, after the form's own destructor has run, so the query is
            // still alive there. The other builders that pass a query to a constructor follow the
            // same pattern.
            TTervixQuery* q = CreateTervixQuery(nullptr, QStringLiteral("select * from szigsorszcikk where kod = 9861"));
            q->Open();
            auto* f = CreateForm<TUjSzigSorszForm>(q, nullptr);
            q->setParent(f);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSorszamokForm, "Sorszámok", [] {
            SorszamAdatok();
            auto* f = CreateForm<TSorszamokForm>(nullptr);
            // Comes before the parameters are filled, so that they are set on the statement in use
            // afterwards. The builder itself does not open qSorszamok.
            f->SetSQL(1);
            // These four values repeat job bag 9864 by hand. Its range meets two others: 14001 to
            // 15000 is shared with 9861 and 15001 to 16000 with 9863, 1000 numbers each, while
            // 9862 ends at 10000 and stays clear of it.
            f->stol = 14001;
            f->sig = 16000;
            f->tsz = 9864;
            f->jel = QStringLiteral("SZA");
            f->qSorszamok->ParamByName(QStringLiteral("partner"))->SetAsInteger(9861);
            f->qSorszamok->ParamByName(QStringLiteral("cikkszam"))->SetAsString(QStringLiteral("SZT-01"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TBelyegzoCikkekForm, "Cikkek", [] {
            BelyegzoAdatok();
            return static_cast<QWidget*>(CreateForm<TBelyegzoCikkekForm>(nullptr));
        }),
        GALLERY_MADE(TStampEgyediArForm, "Egyedi árak", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TStampEgyediArForm>(nullptr);
            // Goes to the group by key, so the result does not depend on the sort order or on
            // other groups in the database. The three parcikk rows carry 9861 in partner, and none
            // carries 9862. Locate needs qCsoport to be open by the time CreateForm returns.
            f->qCsoport->Locate(QStringLiteral("kod"), 9861, {});
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TStampUjEgyediArForm, "Egyedi ár", [] {
            BelyegzoAdatok();
            // The two subselects add the item's name and list price, which parcikk does not store;
            // they give null if the item is gone. For row 9862 listaar is 1290 beside its own ar
            // of 990. The space that opens each continued literal matters: without it parcikk and
            // where would run together.
            TTervixQuery* q = CreateTervixQuery(
                nullptr,
                QStringLiteral("select parcikk.*, (select nev from stampcikk where kod = parcikk.cikk) as cikknev,"
                               " (select ar from stampcikk where kod = parcikk.cikk) as listaar from parcikk"
                               " where parcikk.kod = 9862"),
                true, QStringLiteral("kod"));
            q->Open();
            // Edit comes before the form is made, so the constructor already meets a row in edit
            // state. Nothing is posted here.
            q->Edit();
            auto* f = CreateForm<TStampUjEgyediArForm>(q, nullptr);
            q->setParent(f);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TPartnerKeszletForm, "Bélyegző készlet", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TPartnerKeszletForm>(nullptr);
            // The three stock rows of partner 9811 hold 24, 60 and 0, so an item with no stock
            // left is among them.
            f->Betoltes(9811);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TStampBizonylatForm, "Készlet mozgás rögzítése", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TStampBizonylatForm>(nullptr);
            // Parameter, Open and Betoltes must keep this order, as the form is handed a query
            // that is already open on the stock of partner 9811.
            TTervixQuery* k = CreateTervixQuery(f, StampKeszlet::KeszletSql());
            k->ParamByName(QStringLiteral("kod"))->SetAsInteger(9811);
            k->Open();
            f->Betoltes(9811, k);
            f->cbNev->setCurrentIndex(1);
            // Item and quantity are filled in before the handler is called, which then works on
            // them as after a user's entry. Calling it directly, not through the button, runs it
            // even if the button is disabled.
            f->edKereses->setText(QStringLiteral("P-E40K"));
            f->edDb->setText(QStringLiteral("12"));
            f->btnFelveszClick();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjPKForm, "Készlet", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TUjPKForm>(nullptr);
            // The 9861 comes first here and partner 9811 second, while TPKHistForm::Betoltes below
            // takes them the other way round. Both are plain integers, so a swap would compile.
            // 9861 is both the kod and the cikk of the stock row.
            f->Betoltes(9861, 9811);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TStampRendelForm, "Rendelés", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TStampRendelForm>(nullptr);
            // Order 9861 is the fullest of the three: it has its own address, a memo and an
            // outside order number in rendszam2.
            f->Megnyitas(9861);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TAktRendForm, "Aktív rendelések", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TAktRendForm>(nullptr);
            // No seeded order has kod 0. Orders 9861 and 9862 have ok false and 9863 has true;
            // 9862 alone has surgos set.
            f->Megnyitas(0);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVirel_csekkForm, "Csekk", [] {
            SorszamAdatok();
            // Sent each time this builder runs, with no flag; on conflict do nothing makes a
            // repeat harmless. The first cheque has a range whose length equals its pld, 120001 to
            // 125000 for 5000, and an empty osszeg. The second has 0 and 0 for the range and an
            // osszeg with a space in it, so that column has to be read as text.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into csekk (kod, taska, cim, pld, osszeg, szamtol, szamig, gyartasikod, kozlemeny1, szamlaszam,"
                " befizazon, jogcim1, befiz1, befiz2, cim1, cim2, mentesito, tc, oc) values"
                " (9861, 9861, 'Közüzemi díj csekk', 5000, '', 120001, 125000, 2612, 'Havi díj', '11773016-01234567',"
                " 'ÜGYFÉLAZON', 'DIJ', '', '', 'VÍZMŰ ZRT.', '6720 SZEGED', '-', '51', '21'),"
                " (9862, 9861, 'Adó csekk', 2000, '12 500', 0, 0, 2613, 'Iparűzési adó', '11735005-15401000',"
                " '', 'ADO', '', '', 'ÖNKORMÁNYZAT', '', 'M', '53', '31') on conflict do nothing"));
            auto* f = CreateForm<TVirel_csekkForm>(nullptr);
            f->Betoltes(9861);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVirel_vevoiForm, "VR táska", [] {
            VRAdatok();
            TTervixQuery* t = CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = 9862"), true,
                                                QStringLiteral("szam"));
            t->Open();
            // Both the job bag query and this data object are made before the form, whose
            // constructor takes them. Neither has an owner until the setParent calls below;
            // without those calls nothing here would delete them.
            auto* d = new TVirelData();
            // Loads the items of job bag 9862 before the form is built on them.
            TervixQuery::ReopenByParam(d->VRtetel, QStringLiteral("szam"), 9862, true);
            auto* f = CreateForm<TVirel_vevoiForm>(t, d, nullptr);
            t->setParent(f);
            d->setParent(f);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVRtermekarForm, "Ár megadása", [] {
            VRAdatok();
            // The pair of partner 9861 and article 98651 has a price of its own, 950, in egyediar.
            // The 980 passed in is the ar of the two vrtetel rows of this article, and it is
            // neither that price nor the single-piece price of 1200.
            auto* f = CreateForm<TVRtermekarForm>(9861, 98651, 980.0, nullptr);
            f->Megjelenes();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TVRtipusForm, "Szöveg"),
        GALLERY_MADE(TECikkekForm, "Értékcikkek", [] {
            ErtekpapirAdatok();
            auto* f = CreateForm<TECikkekForm>(nullptr);
            // All three ecikk rows belong to partner 9861, so the one number covers them; it is
            // also the kod of the first.
            f->Betoltes(9861);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjEcikkForm, "Értékcikk", [] {
            ErtekpapirAdatok();
            TTervixQuery* q = CreateTervixQuery(nullptr, QStringLiteral("select * from ecikk where kod = 9861"), true,
                                                QStringLiteral("kod"));
            q->Open();
            q->Edit();
            auto* f = CreateForm<TUjEcikkForm>(q, nullptr);
            q->setParent(f);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjertekPapirForm, "Értékpapír", [] {
            ErtekpapirAdatok();
            TTervixQuery* q = CreateTervixQuery(nullptr, QStringLiteral("select * from ertekpapir where kod = 9861"),
                                                true, QStringLiteral("kod"));
            q->Open();
            q->Edit();
            // 9861 is the kod, the taska and the ecikk of this row at once, so the value does not
            // show which key the constructor expects. Check that before giving the seed different
            // numbers.
            auto* f = CreateForm<TUjertekPapirForm>(q, 9861, nullptr);
            q->setParent(f);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tvirel_epapirform, "Értékpapír", [] {
            ErtekpapirAdatok();
            // Has to run before the taska query is opened below, which would otherwise hold the
            // row without these values. It changes the job bag that the numbering and cheque
            // windows use too, but leaves its serial number columns alone. erteknev matches the
            // nev row by its text, not by a key, so the two spellings must stay the same.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "update taska set pszafszam = 'E-III/110.123/2026', szakertoszam = 'SZ-42', logo = true,"
                " erteknev = 'Kovács Anna' where szam = 9861;"
                "insert into nev (kod, partner, nev, beosztas) values (9861, 9861, 'Kovács Anna', 'pénzügyi vezető')"
                " on conflict do nothing"));
            auto* f = CreateForm<Tvirel_epapirform>(nullptr);
            TTervixQuery* t = CreateTervixQuery(f, QStringLiteral("select * from taska where szam = 9861"), true);
            t->Open();
            TTervixQuery* e = CreateTervixQuery(f, QStringLiteral("select * from ertekpapir where taska = 9861 order by kod"),
                                                true, QStringLiteral("kod"));
            // Applied while the query is still closed; Kapcsolas then receives both queries open.
            VirelEpapir::SorszamFormatum(e);
            e->Open();
            f->Kapcsolas(t, e);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TPKHistForm, "Történet", [] {
            BelyegzoAdatok();
            auto* f = CreateForm<TPKHistForm>(nullptr);
            // Partner first, then item. The history to be seen is the receipt of 30 and the use of
            // 6 on vouchers 9861 and 9862.
            f->Betoltes(9811, 9861);
            return static_cast<QWidget*>(f);
        }),
    };
}
