// The gallery lines of stock/: the voucher, package, article, charge and
// location windows, the daily ones on a small stock of the gallery's
// database (articles, reels received by vouchers, charges of a job bag).

#include "tests/gallery/gallery.h"

#include "stock/documents/bevet_stornozas.h"
#include "stock/documents/bizonylat.h"
#include "stock/documents/bizonylat_reszleges_stornozasa.h"
#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "stock/documents/frmcsomagbizonylatalabontas.h"
#include "stock/documents/frmelszamoloarnyitoelkeszitese.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/highbay/mrbetarolas.h"
#include "stock/highbay/mrbetarolasitem.h"
#include "stock/highbay/mrblokkitem.h"
#include "stock/highbay/mrkateglista.h"
#include "stock/highbay/mrrakhelykezilista.h"
#include "stock/highbay/mrraktarblokklista.h"
#include "stock/highbay/mrraktaritem.h"
#include "stock/highbay/mrraktarlistaform.h"
#include "stock/items/charges/cikkcsomagkiadasmotor.h"
#include "stock/items/charges/cikkker.h"
#include "stock/items/charges/dzumkeszletosszevetes.h"
#include "stock/items/charges/frmcikkcsomagterheleskiadas.h"
#include "stock/items/charges/frmcikktartszerkeszto.h"
#include "stock/items/charges/kiad.h"
#include "stock/items/charges/kiadlista.h"
#include "stock/items/charges/terheles.h"
#include "stock/items/charges/terhelesalabontas.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/packages/cikkcsomagkereso.h"
#include "stock/items/packages/frmaxaptacikkimportfo.h"
#include "stock/items/packages/frmcikkcsomagbeallitasok.h"
#include "stock/items/packages/frmcsomagkeresesbeszalapjan.h"
#include "stock/items/packages/mrcikkraktar_lista.h"
#include "stock/items/packages/papyrus_cikk_kapcsolat.h"
#include "stock/items/packages/partnerrendelesparam.h"
#include "stock/items/packages/tekercsekcsoportosbeolvasasa.h"
#include "stock/items/packages/tolvenk_festek_leltar.h"
#include "stock/items/packages/ujkapcsoltcikk.h"
#include "stock/items/packages/vndfogyas.h"
#include "stock/items/packages/vtszvalaszto.h"
#include "stock/items/register/cikkek.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/register/hist.h"
#include "stock/items/register/sajatcikk.h"
#include "stock/items/register/ujcikk.h"
#include "stock/items/valuation/frmkezdoertekek.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "stock/items/variant/frmcsomagbonto.h"
#include "stock/items/variant/frmcsomagsorsa.h"
#include "stock/items/variant/frmhelykodszerintilista.h"
#include "stock/items/variant/frmlokaciovalasztas.h"
#include "stock/items/variant/frmraktarak.h"
#include "stock/items/variant/frmsorszamedit.h"
#include "stock/items/variant/frmuj_egyseg.h"
#include "stock/items/variant/frmujhelykod.h"
#include "stock/items/variant/ktghelytorzs.h"
#include "stock/items/variant/szamolo.h"
#include "stock/items/variant/ujtorzs.h"
#include "stock/items/variant/virelbizonylat.h"
#include "stock/packages/cikkcsomagrelokacio.h"
#include "stock/packages/cikkcsomagtortenet.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "stock/packages/cikkcsomagvisszavet.h"
#include "stock/packages/frmcikkcsomagraklapmeretek.h"
#include "stock/packages/frmcskkodszerinticsoportositas.h"
#include "stock/packages/frmcsomagbontas.h"
#include "stock/packages/tekercs_athelyezes_selejtraktarba.h"

#include "framework/tervixjogok.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"

#include <QStringList>

namespace {

// The numbers repeat across tables: 9701 is a movement in mozgas and also an article in cikk, so
// CBeszerzes and CTekercs are equal but do not mean the same row. The SQL texts below spell the
// keys out as literals, and a constant changed here has to be changed there too.
constexpr int CBeszerzes = 9701, CKiadas = 9702;   // movements
constexpr int CTekercs = 9701, CFestek = 9702;     // a reel article, an anonymous one

// Receives the quantities of the article as packages by a receipt voucher.
void Bevetelezes(int Cikk, const QList<double>& Mennyisegek, double Ar)
{
    // A generator of its own for each call, so each call makes one separate voucher. The steps run
    // in order: start the voucher, date it, add the packages, save.
    TTervixBizonylatGenerator g;
    g.Uj_Bizonylat_Keszitese(CBeszerzes);
    // A fixed day, so the receipts look the same whenever the gallery is run. It is set after the
    // voucher has been started, since the field belongs to that voucher.
    g.Datum_Mezo()->SetAsDateTime(QDateToDateTime(QDate(2026, 12, 14)));
    // One package for each quantity, all at the same price: {620, 580, 605} gives three packages
    // on one voucher.
    for (double m : Mennyisegek) {
        // Declared inside the loop so that each call starts with an empty string. What comes back
        // in it is not used here.
        QString kod;
        g.Csomag_Hozzaadasa(Cikk, m, Ar, false, QString(), QString(), QString(), QString(), kod);
    }
    // Called once, after the loop, so the packages are saved together. With an empty list the loop
    // adds nothing and this call would still be made.
    g.Normal_Bizonylat_Teljes_Mentese(true);
}

}  // namespace

// Builds the stock in layers, each resting on the one before: movements, groups and articles by
// plain inserts, the packages through the voucher code, then the marks on the packages, and last
// the job bag with its charges and orders. It stands outside the unnamed namespace, so other files
// can call it as well. The receipts have a fixed date, while the charges and orders are dated from
// current_date and move with the day.
void KeszletAdatok()
{
    // Matters more here than in a seeding that skips conflicts: most inserts below have no such
    // clause, so a second pass would insert the same keys again. The flag holds for one process,
    // and the function therefore expects a database without these rows.
    static bool kesz = false;
    if (kesz)
        return;
    // Set before the work starts, so a failed attempt is not repeated by the next window that
    // calls this.
    kesz = true;
    // The groups form a chain through focsoport, 9703 under 9702 under 9701, and elo grows by two
    // digits at each level: 97, 9701, 970101. The article numbers begin with 970101, the prefix of
    // the lowest group, and the article window below looks that group up by it. Article 9701 has
    // package type 100 and the package name tekercs, the other two have type 50 and no name. The
    // movements differ in direction: keszletmod is 1 for the receipt and -1 for the issue.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska) values"
        " (9701, 'Beszerzés', 1, true, 'B', 1, false), (9702, 'Kiadás', -1, false, 'K', 1, true);"
        "insert into kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo) values"
        " (9701, 'Papír', 1, 10, 1, 0, '97'), (9702, 'Ofszet', 2, 1, 1, 9701, '9701'),"
        " (9703, 'Famentes', 3, 1, 1, 9702, '970101');"
        "insert into cikk (kod, cikkszam, nev, me, raktar, minimum, aktiv, cikk_csomag_tipus, csomag_megnevezes,"
        " x, y, suly, szalirany) values"
        " (9701, '9701010001', 'Ofszet 90 g 700 mm', 'kg', 0, 2000, true, 100, 'tekercs', 700, 1000, 90, 'H'),"
        " (9702, '9701010002', 'Ofszet festék cián', 'kg', 0, 10, true, 50, null, null, null, null, null),"
        " (9703, '9701010003', 'Műnyomó 150 g 70x100', 'ív', 0, 500, true, 50, null, 700, 1000, 150, 'H')"));
    // The receipts go through the voucher generator and not through inserts, so the packages are
    // made by the program's own code. The movement and the articles have to be stored by now. The
    // three reels make 1805 kg, below the article's minimum of 2000.
    Bevetelezes(CTekercs, {620, 580, 605}, 410);
    // 25 kg against a minimum of 10, so this article is above its limit. Article 9703 gets no
    // receipt at all.
    Bevetelezes(CFestek, {25}, 3200);
    // Possible just now, because the packages were created by the receipts above. Their keys are
    // not known in advance, so the outer identifier is built from the key: package 12 would become
    // SZ-12. The article's packages all get the location A-01; the paint package is left as it is.
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("update cikk_csomag set kulso_azo = 'SZ-' || kod, helykod = 'A-01' where cikk_kod = 9701"));
    // a job bag with charges (requested, waiting, approved, partly issued)
    // and orders of its paper in the coming days
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into taska (szam, taskaszam, partner, cim, allapot, kelt) values"
        " (9701, '26/9701', 1, 'Éves jelentés', 1, '2026-12-01') on conflict do nothing;"
        "insert into terhel (taska, cikk, db, dbok, allapot, datum, nev, x, y, suly, szalirany, tipus, leiras) values"
        " (9701, 9701, 800, 0, 0, current_date + 2, 'Ofszet 90 g 700 mm', 700, 1000, 90, 'H', 'Nyomás', 'Belív'),"
        " (9701, 9701, 1500, 0, 1, current_date + 4, 'Ofszet 90 g 700 mm', 700, 1000, 90, 'H', 'Nyomás', 'Belív'),"
        " (9701, 9703, 1200, 0, 2, current_date + 3, 'Műnyomó 150 g 70x100', 700, 1000, 150, 'H', 'Nyomás',"
        " 'Borító'),"
        " (9701, 9702, 4, 2, 3, current_date - 1, 'Ofszet festék cián', null, null, null, null, 'Festék', 'Cián');"
        "insert into rendal (cikk, mennyiseg, keszdb, szallitas, taska, allapot) values"
        " (9701, 1000, 0, current_date + 3, 9701, 0), (9703, 2000, 0, current_date + 5, 9701, 0)"));
}

// Three kinds of entries stand here. Where a form can be filled from outside, a lambda makes it
// and returns it; where the program's own function opens the window, the lambda just calls that
// function; the plain entries give the class and the title alone. Each lambda seeds what it needs,
// so the windows do not depend on the order in which they are made.
QList<TGalleryWindow> StockWindows()
{
    return {
        Daily(GALLERY_MADE(TfrmMRBetarolas_Item, "Csomag betárolás", [] {
            KeszletAdatok();
            // The stock call above has to come first, since mrcikk refers to article 9701 and the
            // form to one of its packages. These rows add the warehouse side: one warehouse of
            // type 2, one of type 1, and the storage data that tie the article to the first.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus) values (9701, 'Magasraktár', 2), (9702, 'Kézi polc', 1)"
                " on conflict do nothing;"
                "insert into mrcikk (cikktipus, cikk, raktar, cikkmagassag, forgasisebesseg, rakodasimod,"
                " raklaposzlop, napiforgo, bontott) values (1, 9701, 9701, 1.2, 2, 3, 2, false, false)"
                " on conflict do nothing"));
            auto* f = CreateForm<TfrmMRBetarolas_Item>(nullptr);
            // The package key was given out when the receipt was saved, so it is asked for and not
            // written as a number. min(kod) settles on one of the three reels.
            f->Init(1, DefaultPgConnection()->QueryValue(
                           QStringLiteral("select min(kod) from cikk_csomag where cikk_kod = 9701")).toInt(), 0);
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TfrmMRBetarolas, "R-A01 rakhely tulajdonságok (75% szabad)", [] {
            // The 75 percent of the title comes from the heights: 1500 free of 2000. The load
            // gives another share, 800 of 1000, which is 80 percent, so a change of the heights
            // has to be carried into the title. The name R-A01 is in the title as well.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus) values (9701, 'Magasraktár', 2) on conflict do nothing;"
                "insert into mrkateg (kod, nev, szin) values (9701, 'Hűtött', 16763080) on conflict do nothing;"
                "insert into mrblokk (kod, mrraktar, nev, sor, oszlop, aktiv) values (9701, 9701, 'R', 1, 1, true)"
                " on conflict do nothing;"
                "insert into mrrakhely (kod, nev, mrraktar, mrblokk, cikktipus, szelesseg, melyseg, magassag,"
                " szabadmagassag, teherbiras, szabadteherbiras, maxpaletta, forgasisebesseg, kategoria, megjegyzes)"
                " values (9701, 'R-A01', 9701, 9701, 1, 1200, 1200, 2000, 1500, 1000, 800, 3, 2, 9701, 'Alsó sor')"
                " on conflict do nothing"));
            auto* f = CreateForm<TfrmMRBetarolas>(nullptr);
            // Called before Init, so the form is already switched when the location 9701 is
            // loaded.
            f->SzerkesztoElemek(true);
            f->Init(9701);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmMagasRaktarBlokk_Lista, "Raktár blokkok", [] {
            // Two blocks of one warehouse that differ in state and size: an active one of 1 by 1
            // and an inactive one of 4 by 10. Both have a remark.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus) values (9701, 'Magasraktár', 2) on conflict do nothing;"
                "insert into mrblokk (kod, mrraktar, nev, sor, oszlop, aktiv, megjegyzes) values"
                " (9701, 9701, 'R', 1, 1, true, 'Papír'), (9702, 9701, 'S', 4, 10, false, 'Átépítés alatt')"
                " on conflict do nothing"));
            auto* f = CreateForm<TfrmMagasRaktarBlokk_Lista>(nullptr);
            f->Init();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmMagasRaktarBlokk_Item, "Magasraktár blokk", [] {
            // A rack of 4 levels by 6 columns, filled unevenly; the top
            // level blocked, the bottom one of a category.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus) values (9701, 'Magasraktár', 2) on conflict do nothing;"
                "insert into mrkateg (kod, nev, szin) values (9701, 'Hűtött', 16763080) on conflict do nothing;"
                "insert into mrblokk (kod, mrraktar, nev, sor, oszlop, aktiv, megjegyzes) values"
                " (9703, 9701, 'Papír', 4, 6, true, 'Csarnok bal oldala') on conflict do nothing;"
                "insert into mrblokksor (kod, mrblokk, nev, magassag, teherbiras, forgasisebesseg, cikktipus,"
                " kategoria, tiltott) select 9700 + g, 9703, g::text, 1000, 6000, 1 + g % 3, 1 + g % 3,"
                " case when g = 1 then 9701 end, g = 4 from generate_series(1, 4) g on conflict do nothing;"
                "insert into mrblokkoszlop (kod, mrblokk, nev, szelesseg) select 9700 + g, 9703, chr(64 + g), 1300"
                " from generate_series(1, 6) g on conflict do nothing;"
                "insert into mrrakhely (nev, mrraktar, mrblokk, sor, oszlop, cikktipus, szelesseg, melyseg,"
                " magassag, szabadmagassag, teherbiras, szabadteherbiras, forgasisebesseg, kategoria, tiltott,"
                " prioritas) select 'MAPAPÍ' || chr(64 + o) || s, 9701, 9703, 9700 + s, 9700 + o, 1 + s % 3, 1300,"
                " 1200, 1000, (array[50, 300, 700, 1000, 950, 100])[o], 1000, (array[900, 500, 250, 1000, 80, 10])[o],"
                " 1 + s % 3, case when s = 1 then 9701 end, s = 4, 10 from generate_series(1, 4) s,"
                " generate_series(1, 6) o where not exists (select 1 from mrrakhely where mrblokk = 9703)"));
            // The rows above give 4 x 6 = 24 locations, named by column letter and level: level 1
            // of column 1 is MAPAPÍA1, level 4 of column 6 is MAPAPÍF4. The fill depends on the
            // column alone: the first has 50 of 1000 free in height but 900 of 1000 in load, the
            // fourth is free in both, the sixth has 100 and 10 left. Levels and locations take
            // cikktipus from the same formula, 1 + n % 3, so levels 1 to 4 give 2, 3, 1, 2 in both
            // tables.
            auto* f = CreateForm<TfrmMagasRaktarBlokk_Item>(nullptr);
            // The key of the block, which the levels, columns and locations above refer to in
            // mrblokk.
            f->Init(9703);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmMRBlokkUj, "Új blokk létrehazásához adja meg az alábbi adatokat", [] {
            // The form asks for the data of a block that does not exist yet, so nothing is seeded.
            // The counts are given as texts because the editors take them that way, and the
            // creation itself is not started.
            auto* f = CreateForm<TfrmMRBlokkUj>(nullptr);
            f->eNev->SetText(QStringLiteral("Karton"));
            f->eSorok->SetText(QStringLiteral("5"));
            f->eOszlopok->SetText(QStringLiteral("12"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmKeziRakhely_EditLista, "Kézi rakhelyek módosítása", [] {
            // The three shelves show the three states: usable, blocked, and deleted together with
            // inactive. They are inserted without a key, so a conflict clause would have no key to
            // catch; the search for shelves of warehouse 9702 keeps a second call from doubling
            // them.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus) values (9702, 'Kézi polc', 1) on conflict do nothing;"
                "insert into mrrakhely (nev, mrraktar, megjegyzes, tiltott, torolt, aktiv) select * from (values"
                " ('01', 9702, 'Bejárat mellett', false, false, true), ('02', 9702, 'Javítás alatt', true, false, true),"
                " ('03', 9702, null, false, true, false)) v where not exists (select 1 from mrrakhely where mrraktar = 9702)"));
            auto* f = CreateForm<TfrmKeziRakhely_EditLista>(nullptr);
            // Init takes no argument here, so the warehouse has to be in the member before the
            // call.
            f->_mrraktar = 9702;
            f->Init();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmMagasRaktar_Lista, "Automata raktárak", [] {
            // One warehouse of each type used in this file, 2 and 1, the second without a remark
            // so that an empty cell is seen too.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus, cimke, megjegyzes) values"
                " (9701, 'Magasraktár', 2, 'Üzem', 'Papír és raklapok'), (9702, 'Kézi polc', 1, 'Üzem', null)"
                " on conflict do nothing"));
            auto* f = CreateForm<TfrmMagasRaktar_Lista>(nullptr);
            f->Init(true);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmMagasRaktar_Item, "Automata raktár", [] {
            // The insert alone would not be enough: another window may have stored warehouse 9701
            // without an address, and the conflict clause would then keep that row. The update
            // sets the address in either case.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrraktar (kod, nev, raktartipus) values (9701, 'Magasraktár', 2) on conflict do nothing;"
                "update mrraktar set irsz = '1117', varos = 'Budapest', utcahsz = 'Nyomda u. 4.', gps = '47.47, 19.05'"
                " where kod = 9701"));
            auto* f = CreateForm<TfrmMagasRaktar_Item>(nullptr);
            f->Init(9701, 9701);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TfrmMRKateg_Lista, "Magasraktár kategóriák", [] {
            // Category 9701 is given the same name and colour as in the rack windows above, so it
            // does not matter which of the inserts gets there first.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into mrkateg (kod, nev, szin) values (9701, 'Hűtött', 16763080), (9702, 'Nehéz áru', 8421631),"
                " (9703, 'Veszélyes', 255) on conflict do nothing"));
            auto* f = CreateForm<TfrmMRKateg_Lista>(nullptr);
            f->Init();
            return static_cast<QWidget*>(f);
        }),
        Daily(Filled(GALLERY_SHOWN(TBizonylatForm, "Beszerzés - B3", [] {
                         // The receipt needs its movement and article, so the stock comes first.
                         // It also saves two receipts of the same movement, with which the 3 in
                         // the title agrees; a further receipt there would call for a look at the
                         // title.
                         KeszletAdatok();
                         // The function makes and shows the form itself, so there is no pointer to
                         // return. The line is filled in by the second lambda, which gets the form
                         // once it exists.
                         Bizonylat::Uj_Bizonylat_Rogzitese(CBeszerzes, 0, false, CFestek, 0);
                     }, false),
                     [](TForm* f) {
                         // An unchecked cast. It holds because this entry is the one of
                         // TBizonylatForm, and it would have to follow if the class in the entry
                         // were changed.
                         auto* b = static_cast<TBizonylatForm*>(f);
                         // Quantity and price are entered before the click that adds the line: 12
                         // at 3150, a value of 37 800.
                         b->e_mennyiseg->SetValue(12.0);
                         b->e_egysegar->SetValue(3150.0);
                         b->PluszClick();
                     })),
        Daily(GALLERY_SHOWN(Tfrm_CikkCsomagValaszto, "tekercs választás", [] {
            // The reels to choose from come from the first receipt. The 800.0 asked for below is
            // more than any one of them holds (620, 580, 605), while two together are enough, the
            // smallest pair giving 1185.
            KeszletAdatok();
            // The chooser is handed these locals together with the request, and they end with the
            // lambda, so the choice has no effect beyond the window.
            QStringList kodok;
            QList<double> menny;
            TCikkCsomagValasztas_IgenyMod_Rekord igeny;
            CikkCsomagValaszto::CikkCsomag_Valasztas(CTekercs, true, 800.0, -1, false, kodok, menny, true, false,
                                                     false, QVariant(), igeny, 0, false);
        }, false)),
        Daily(GALLERY_MADE(TCikkekForm, "Cikktörzs", [] {
            KeszletAdatok();
            auto* f = CreateForm<TCikkekForm>(nullptr);
            f->Init();
            // Moves to the lowest group, the one whose prefix the article numbers carry. SetBox
            // runs just when the group was found; otherwise the form stays as Init left it. The
            // search has to follow Init.
            if (f->Cikkcsoportok->Locate(QStringLiteral("elo"), QStringLiteral("970101")))
                f->SetBox();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TTerhelesForm, "Terhelések - %T", [] {
            KeszletAdatok();
            auto* f = CreateForm<TTerhelesForm>(nullptr);
            // Replaced before the query is started, so a call of AktivAblak answers true whatever
            // state the window is really in while the gallery makes it.
            f->AktivAblak = [] { return true; };
            // Runs after the seeding, which gives job bag 9701 four charges in the states 0, 1, 2
            // and 3. One of them, the paint, is partly issued with 2 of 4 and was due yesterday.
            f->Lekerdezes();
            return static_cast<QWidget*>(f);
        })),
        GALLERY_SHOWN(TUjCikkForm, "Új cikk", [] {
            KeszletAdatok();
            // the right to make articles, for the window's time
            const QList<int> jogok = TervixJogok::FelhasznaloJogai();
            // FelhasznaloJogai() hands out the list itself, so this appends to the rights the
            // whole program sees. The copy above is taken by value for that reason; a reference
            // would grow along with the list, and there would be nothing to restore from.
            TervixJogok::FelhasznaloJogai() << 33;
            UjCikk::UjCikkLetrehozas(UjCikk::ModUj, 9703, 0, 0, nullptr);
            // Puts the old list back as a whole instead of removing 33, so a user who had that
            // right before keeps it.
            TervixJogok::FelhasznaloJogai() = jogok;
        }, false),
        GALLERY_SHOWN(Tfrm_RTFMsgDialog, "Selejt", [] {
            // The backslash is doubled for C++; the text that arrives begins with {\rtf1, the
            // opening of an RTF document, and the first argument is the same word as the window's
            // title.
            CikkCsomagKiadasMotor::RTFUzenetMegjelenites(QStringLiteral("Selejt"),
                                                        QStringLiteral("{\\rtf1 A tekercs selejt raktárba kerül.}"));
        }, false),
        GALLERY_WINDOW(TCikkKerForm, "Cikk keresés"),
        GALLERY_MADE(THistForm, "Bizonylatok", [] {
            KeszletAdatok();
            auto* f = CreateForm<THistForm>(nullptr);
            // The article is given twice, to the member and to the query, and the two have to name
            // the same one.
            f->FCikk_Kod = CTekercs;
            // The parameter is set before Open, which runs the query with the value it then finds.
            f->FCikk->ParamByName(QStringLiteral("kod"))->SetAsInteger(CTekercs);
            f->FCikk->Open();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TKiadForm, "Kiadás"),
        GALLERY_WINDOW(TKiadListaForm, "Kiadás"),
        GALLERY_WINDOW(TKtghelyTorzsForm, "Költséghelyek"),
        GALLERY_WINDOW(TPartnerRendelesParamForm, "Rendelés beállítások"),
        GALLERY_WINDOW(TSajatCikkForm, "Saját cikkek listája"),
        GALLERY_WINDOW(TSzamoloForm, "Számoló"),
        GALLERY_MADE(TUjTerhelForm, "Igénylés", [] {
            KeszletAdatok();
            auto* f = CreateForm<TUjTerhelForm>(nullptr);
            // The charges were inserted without a key, so one is asked for, and min(kod) takes the
            // lowest. The seeding at the top of the lambda makes sure that the table has rows.
            f->qTerhel->ParamByName(QStringLiteral("kod"))
                ->SetAsInteger(DefaultPgConnection()->QueryValue(QStringLiteral("select min(kod) from terhel")).toInt());
            f->qTerhel->Open();
            // Called by hand after the query was opened, so the handler finds the charge already
            // loaded.
            f->FormShow();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TUjTorzsForm, "Törzsadatok"),
        GALLERY_MADE(TVirelBizonylatForm, "Beszerzés - B3", [] {
            KeszletAdatok();
            StockItemsInit::Initialization();   // the voucher module the window works through
            auto* f = CreateForm<TVirelBizonylatForm>(nullptr);
            // Sets the window up for a new receipt before FormShow is called. The title is the one
            // of the voucher window above, as both begin a voucher of the same movement and
            // neither entry saves it.
            f->Beallitas(CBeszerzes, 0, false);
            f->FormShow();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TVndFogyasForm, "Fogyás"),
        GALLERY_WINDOW(TfrmMRCikkRaktar_Lista, "készlet elvárások"),
        GALLERY_WINDOW(Tfrm_AxaptaCikkImportFo, "Axapta cikkek importálása"),
        GALLERY_WINDOW(Tfrm_Bevet_Stornozas, "Bevételezés stornózása"),
        GALLERY_WINDOW(Tfrm_Bizonylat_Egyseg_Szerkeszto, "Csomagok kiválasztása"),
        GALLERY_WINDOW(Tfrm_Bizonylat_Reszleges_Stornozasa, "Bizonylat részleges stornózása"),
        GALLERY_WINDOW(Tfrm_CSKKodSzerintiCsoportositas, "Csk. kód szerinti lekérés"),
        GALLERY_WINDOW(Tfrm_CikkCsomagBeallitasok, "Beállítások"),
        GALLERY_WINDOW(Tfrm_CikkCsomagBizRendAlabontas, "Csomag alábontás"),
        GALLERY_WINDOW(Tfrm_CikkCsomagKereso, "Csomag keresés azonosító alapján"),
        GALLERY_WINDOW(Tfrm_CikkCsomagRaklapMeretek, "Csomag raklap méretek"),
        GALLERY_WINDOW(Tfrm_CikkCsomagRelokacio, "Csomag áthelyezés / -mozgatás"),
        GALLERY_WINDOW(Tfrm_CikkCsomagTerhelesKiadas, "Terhelés kiadás"),
        GALLERY_WINDOW(Tfrm_CikkTartSzerkeszto, "Cikk tartomány szerkesztő"),
        GALLERY_WINDOW(Tfrm_CsomagBizonylatAlabontas, "Bizonylat alábontás"),
        GALLERY_WINDOW(Tfrm_CsomagBontas, "Csomag bontás"),
        GALLERY_WINDOW(Tfrm_CsomagBonto, "Csomagbontó"),
        GALLERY_WINDOW(Tfrm_CsomagKereses_Beszerzes_Alapjan, "Csomag keresése"),
        GALLERY_WINDOW(Tfrm_CsomagSorsa, "Csomag életút"),
        GALLERY_WINDOW(Tfrm_CsomagTortenet, "Csomag történet"),
        GALLERY_WINDOW(Tfrm_CsomagVisszavet, "Kiadás stornó (konkrét csomag)"),
        GALLERY_WINDOW(Tfrm_DzumKeszletOsszevetes, "Dzúm-TervixPRO készlet összevetés"),
        GALLERY_WINDOW(Tfrm_ElszamoloArNyitoElkeszitese, "Elszámoló ár nyitó elkészítése"),
        GALLERY_WINDOW(Tfrm_HalmElsoErtekek, "A kezdő időszak értékei / mennyiségei"),
        GALLERY_WINDOW(Tfrm_HelykodSzerintiLista, "Helykódok szerinti listázás"),
        GALLERY_WINDOW(Tfrm_KezdHalmEdit, "Tétel szerkesztés"),
        GALLERY_WINDOW(Tfrm_KezdHalmSzuro, "Szűrés"),
        GALLERY_WINDOW(Tfrm_KezdoImportalasa, "Kezdő értékek importálása"),
        GALLERY_WINDOW(Tfrm_LokacioValasztas, "Hely kódok"),
        GALLERY_WINDOW(Tfrm_Papyrus_Cikk_Kapcsolat, "Papyrus cikk kapcsolatok"),
        GALLERY_WINDOW(Tfrm_Raktarak, "Raktárak"),
        GALLERY_WINDOW(Tfrm_SorszamEdit, "Sorszám tartomány"),
        GALLERY_WINDOW(Tfrm_Tekercs_Athelyezes_SelejtRaktarba, "Tekercs"),
        GALLERY_WINDOW(Tfrm_TekercsekCsoportosBeolvasasa, "Tekercsek csoportos beolvasása"),
        GALLERY_WINDOW(Tfrm_TerhelesAlabontas, "Terhelés alábontás"),
        GALLERY_WINDOW(Tfrm_Tolvenk_Festek_Leltar, "Gyors leltár"),
        GALLERY_WINDOW(Tfrm_UjHelyKod, "Helykód felvitele / szerkesztése"),
        GALLERY_WINDOW(Tfrm_Uj_Egyseg, "Csomag adminisztrációja"),
        GALLERY_WINDOW(Tfrm_VTSZValaszto, "VTSZ választása"),
        GALLERY_WINDOW(TujKapcsoltCikkForm, "Kapcsolt cikk"),
    };
}
