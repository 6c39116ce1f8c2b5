// The gallery lines of purchasing/subcontracting/: the subcontract orders of
// job bag 26/9851 (a binding order with two letters, a die-cutting order
// linked on the print-shop network), the task list over all job bags, the
// task dialog, the letter editor on a copy of the last letter, the dispatch
// dialog, an incoming delivery with its lines and the invoice lines of the
// binding order.

#include "tests/gallery/gallery.h"

#include "purchasing/subcontracting/alvdiszpo.h"
#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/alvmegr.h"
#include "purchasing/subcontracting/beszallitasinfo.h"
#include "purchasing/subcontracting/bszamlalista.h"
#include "purchasing/subcontracting/elozorendeles.h"
#include "purchasing/subcontracting/ujalvrend.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {

// Seeds the rows that the builders below open. Lista, Feladat, Level, Beszallitas, Szamlak and
// Elozo each call it first, so these windows can be built alone and in any order. Each insert ends
// in on conflict do nothing: rows left by an earlier run stay as they are, so a value changed here
// does not reach a database that already holds the row.
void AlvAdatok()
{
    // The flag goes up before the batch is sent, so the batch goes out at most once per process,
    // whatever its outcome.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // Parent rows come before the rows that name them: partner, nev, taska, alvrend, then letters,
    // deliveries and invoices. The job bag is named in two ways, as the text 26/9851 in alvrend,
    // beszallital and bszamal and as the number 9851 in alvmegr. Amounts agree across tables: the
    // beszallital lines of 250 and 150 add up to the 400 in beerkezett of order 98511. The alval,
    // alvar and alvparamtag rows hang on letter 98512, the one with verzio 2. Some names hold an
    // ampersand or angle brackets, while the megjegyzes of orders and letters holds real HTML.
    GlobalPgConnection->ExecSQL(L(
        "insert into partner (code, company, zip, city, street) values (9850, 'Reklám & Társa Kft.', '1117', 'Budapest',"
        " 'Irinyi u. 4.'), (9851, 'Kötő <Bt>', '6720', 'Szeged', 'Ipar u. 3.'), (9852, 'Stanc Nyomda Zrt.', '4025',"
        " 'Debrecen', 'Piac u. 9.') on conflict do nothing;"
        "insert into nev (kod, partner, nev, email) values (98511, 9851, 'Kiss Anna', 'anna@koto.hu'),"
        " (98521, 9852, 'Nagy Béla', 'bela@stanc.hu') on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, allapot) values (9851, '26/9851', 'Katalógus 2027', 9850, 10)"
        " on conflict do nothing;"
        "insert into alvrend (kod, taska, partner, nev, megnevezes, atadott, atadottme, igenyelt, igenyeltme, ar, ft,"
        " dev, arfolyam, allapot, verzio, tenyatadott, beerkezett, atadasidod, atadasido, hataridod, hatarido,"
        " kovetkezo, megjegyzes, belso, alvrend_token) values"
        " (98511, '26/9851', 9851, 98511, 'Cérnafűzés, keménytábla', 1050, 'ív', 1000, 'db', 420, 'Ft/db', 'HUF', 1,"
        " 20, 2, 1050, 400, '2026-12-14', '8:00', '2026-12-21', '14:00', 'Expediálás',"
        " '<P>Cérnafűzött, keménytáblás kötés, <B>gerincvászon</B>.</P>', 'Sürgős, a vevő várja', null),"
        " (98512, '26/9851', 9852, 98521, 'Stancolás', 1050, 'ív', 1050, 'ív', 35, 'Ft/ív', 'HUF', 1, 10, 1, 0, 0,"
        " '2026-12-12', '10:00', '2026-12-15', '12:00', 'Kötészet', '<P>Stancforma a nyomdánál.</P>', '', 'a1b2')"
        " on conflict do nothing;"
        "insert into alvmegr (kod, alvrend, rendkod, verzio, targy, kelt, ceg, alvceg, partner, alvugyintezo, email,"
        " taska, fej, cim, vege, muvelet, lmuvelet, atadotta, latadotta, atadottpld, latadottpld, atadottegyseg,"
        " rendeltpld, munkapld, rendeltegyseg, ar, lar, ft, fizetesmod, lfizmod, atadasidod, atadasido, hataridod,"
        " hatarido, szall_mod, lszallmod, felnem, lfelnem, pluszegyseg, csomagolas, raklap, alairo, megjegyzes) values"
        " (98511, 98511, '98511', 1, '', '2026-12-08', 0, 'Kötő <Bt>', 9851, 'Kiss Anna', 'anna@koto.hu', 9851,"
        " 'Kérjük az alábbi munka elvégzését.', 'Tsz.: 26/9851. Katalógus 2027', 'Köszönjük.', 'Cérnafűzés, keménytábla',"
        " true, 'nyomott ív', true, 1050, true, 'ív', 1000, 1000, 'db', 420, true, 'Ft/db', 'átutalással', true,"
        " '2026.12.14.', '8:00', '2026.12.21.', '14:00', 'mi szállítjuk', true, 'szállítsák vissza', true, '%',"
        " '50/csomag', 'EUR', 'Teszt Elek', '<P>Cérnafűzött, keménytáblás kötés.</P>'),"
        " (98512, 98511, '98511', 2, 'határidő változás', '2026-12-10', 0, 'Kötő <Bt>', 9851, 'Kiss Anna',"
        " 'anna@koto.hu', 9851, 'Kérjük az alábbi munka elvégzését.', 'T:26/9851. Katalógus 2027', 'Köszönjük.',"
        " 'Cérnafűzés, keménytábla', true, 'nyomott ív', true, 1050, true, 'ív', 1000, 1000, 'db', 420, true, 'Ft/db',"
        " 'átutalással', true, '2026.12.14.', '8:00', '2026.12.21.', '14:00', 'oda mi, vissza Önök', true,"
        " 'szállítsák vissza', true, '%', '50/csomag', 'EUR', 'Teszt Elek', '<P>Új határidő.</P>')"
        " on conflict do nothing;"
        "insert into alval (id, kod, datum, ido, pld, ceg, isz, varos, utca, megjegyzes, kiszallitas) values"
        " (98511, 98512, '2026-12-14', '8:00', 1050, 'Kötő <Bt>', '6720', 'Szeged', 'Ipar u. 3.', 'rámpa 2', true),"
        " (98512, 98512, '2026-12-21', '14:00', 1000, 'Reklám & Társa Kft.', '1117', 'Budapest', 'Irinyi u. 4.', '',"
        " false) on conflict do nothing;"
        "insert into alvar (id, kod, nev, mennyiseg, me, ar) values (98511, 98512, 'Gerincvászon', 1000, 'db', 18)"
        " on conflict do nothing;"
        "insert into alvparamtag (id, kod, tipus, tagoldal, tagszin1, tagszin2, tagpapirnev, tagpapirsuly) values"
        " (98511, 98512, 'Belív', 96, 4, 4, 'Magno Satin', 115), (98512, 98512, 'Borító', 4, 4, 0, 'Chromo', 300)"
        " on conflict do nothing;"
        "insert into beszallito (szam, partner, kelt, szallitoszam, raklap, visszaraklap, megjegyzes) values"
        " (98511, 9851, '2026-12-20', 'SZ-2026/311', 2, 1, 'Két raklapon, fóliázva') on conflict do nothing;"
        "insert into beszallital (kod, szam, rendkod, taska, nev, me, db, raklap, memo) values"
        " (98511, 98511, 98511, '26/9851', 'Katalógus 2027, első rész', 'db', 250, 1, 'sérülésmentes'),"
        " (98512, 98511, 98511, '26/9851', 'Katalógus 2027, második rész', 'db', 150, 1, '') on conflict do nothing;"
        "insert into bszamfo (kod, szamlaszam, nev, kelt, fizetes, iktszam, arfolyam) values"
        " (98511, 'KT-2026/118', 'Kötő <Bt>', '2026-12-20', '2027-01-04', 'B-311', 1),"
        " (98512, 'KT-2026/121', 'Kötő <Bt>', '2026-12-22', '2027-01-06', 'B-318', 395.6) on conflict do nothing;"
        "insert into bszamal (kod, bszamfo, taska, nev, db, me, netto, afa, adattipus, adat) values"
        " (98511, 98511, '26/9851', 'Cérnafűzés, keménytábla', 400, 'db', 420, 27, 2, 98511),"
        " (98512, 98512, '26/9851', 'Gerincvászon', 400, 'db', 0.05, 27, 2, 98511) on conflict do nothing;"));
}

QWidget* Lista()
{
    AlvAdatok();
    TAlvFoForm* f = AlvFo::AlvFoFormLetrehozas(nullptr, false);
    f->cbAllapot->setCurrentIndex(0);
    f->chkTaskaszam->setChecked(true);
    f->edTaskaszam->setText(L("26/9851"));
    // Called after the three controls have their values, so whatever it reads from them is the
    // filter set here and not the form's defaults. Both alvrend rows carry 26/9851.
    f->SetSQL();
    return f;
}

QWidget* Feladat()
{
    AlvAdatok();
    auto* f = CreateForm<TUjAlvrendForm>(nullptr);
    // FTaska takes the number from taska.szam, while the alvrend row opened below names its job
    // bag by text. The two have to mean the same job bag.
    f->FTaska = 9851;
    // The parameter must have its value before Open, and Edit needs an open row to work on. This
    // builder posts nothing.
    f->Alvrend->ParamByName(L("kod"))->SetAsInteger(98511);
    f->Alvrend->Open();
    f->Alvrend->Edit();
    // Comes after Open, when partner 9851 and contact 98511 of the order can be read from the row.
    f->PartnerFrissites();
    return f;
}

QWidget* Level()
{
    AlvAdatok();
    auto* f = CreateForm<TAlvMegrForm>(nullptr);
    // 98512 is the later of the two letters to order 98511, and 3 follows their verzio values 1
    // and 2. If a third letter is seeded, both numbers have to move on. 9851 is the key of the
    // taska row and of the partner row alike, so the value alone does not show which is meant.
    f->Level->Masolat(98512, 98511, -1, false, 9851, 3, -1);
    f->Megjelenites();
    return f;
}

QWidget* Beszallitas()
{
    AlvAdatok();
    auto* f = CreateForm<TBeszallitasInfoForm>(nullptr);
    // 98511 is the szam of the beszallito row and also the rendkod of its two lines. Give the two
    // different values in the seed and this argument has to be checked.
    f->Megnyitas(98511);
    return f;
}

QWidget* Szamlak()
{
    AlvAdatok();
    auto* f = CreateForm<TBszamlaListaForm>(nullptr);
    // The order key goes in as text here. Two bszamal rows carry 98511 in adat and belong to
    // different invoices, KT-2026/118 with arfolyam 1 and KT-2026/121 with 395.6.
    f->Megnyitas(true, L("98511"));
    return f;
}

QWidget* Elozo()
{
    AlvAdatok();
    auto* f = CreateForm<TElozoRendelesForm>(nullptr);
    f->Megnyitas(L("26/9851"));
    return f;
}

// Does without AlvAdatok, since it opens no query and writes its values straight into the
// controls. 1050 and 1000 repeat by hand the pld of the two alval rows, so a change in the seed is
// not followed here.
QWidget* Szallitasok()
{
    auto* f = CreateForm<TAlvDiszpoForm>(nullptr);
    f->cKiszallit->setChecked(true);
    f->cBeszallit->setChecked(true);
    f->kipld->setText(L("1050"));
    f->bepld->setText(L("1000"));
    f->Megj->setText(L("nyomott ív"));
    f->cbAlvalLista->setChecked(true);
    return f;
}

}  // namespace

// Pairs each form type with its title and builder. TAlvDiszpoForm and TElozoRendelesForm stand
// without Daily, the other five are wrapped in it. Entries can be reordered as far as data goes,
// because each builder that needs rows seeds them itself.
QList<TGalleryWindow> SubcontractingWindows()
{
    return {
        Daily(GALLERY_MADE(TAlvFoForm, "Alvállalkozói feladatok", Lista)),
        Daily(GALLERY_MADE(TUjAlvrendForm, "Művelet/termék", Feladat)),
        Daily(GALLERY_MADE(TAlvMegrForm, "Alvállalkozói megrendelés", Level)),
        GALLERY_MADE(TAlvDiszpoForm, "Alvállalkozói szállítások", Szallitasok),
        GALLERY_MADE(TElozoRendelesForm, "Előző megrendelések", Elozo),
        Daily(GALLERY_MADE(TBeszallitasInfoForm, "Beszállítás", Beszallitas)),
        Daily(GALLERY_MADE(TBszamlaListaForm, "Bejövő számlák", Szamlak)),
    };
}
