// The gallery lines of portal/: the print files of job bag 26/9831 with
// their preflight states and comments, the order it came from, its soft
// proofs, its web dispatch items beside its instruction, the job bag's
// comments, the contact link and the two transfer dialogs; the e-invoice
// windows and the preview of a saved invoice.

#include "tests/gallery/gallery.h"

#include "portal/frmeszamlaismeteltfeladas.h"
#include "portal/frmeszamlamitkeszitkerdes.h"
#include "portal/frmqorvantauploadsoftproof.h"
#include "portal/frmqwdiszpo.h"
#include "portal/frmqwkomment.h"
#include "portal/frmsoftproof.h"
#include "portal/frmtervixfajlletolto.h"
#include "portal/qwfajlok.h"
#include "portal/qwnevkapocs.h"
#include "portal/qwrendeles.h"
#include "portal/ujsoftproof.h"

#include "framework/tervixquery.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "platform/db/pgconnection.h"
#include "ui/tervixqrprevform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QLineEdit>
#include <QProgressBar>
#include "platform/core/utf8.h"

namespace {

// The order as the portal's XML, tied to the rows of PortalAdatok by kod 9831 and partner 9830.
// The header and footer are HTML escaped inside the XML, so one parse gives back text with tags.
// The table rows cover several cases: a changed value (1000 to 1500), an empty ujadat, a price row
// with its own sorstyle, and a row without cimke and ujadat. The literal is split at odd places,
// but adjacent pieces join with nothing between them, so a line break here adds no space to the
// text.
const char* const Rendeles =
    "<?xml version=\"1.0\"?><rendelesek><rendeles><kod>9831</kod><po>VR-2026/118</po><kelt>2026-12-01</kelt>"
    "<fejlec>&lt;p&gt;Köszönjük a megrendelést!&lt;/p&gt;</fejlec><cim>Falinaptár 2027 &amp; asztali naptár</cim>"
    "<partner>9830</partner><munkaszam>0</munkaszam><anyagleadas><datum>2026-12-03</datum><megjegyzes>10 óráig"
    "</megjegyzes><kapcsolattarto><nev>Kiss Anna</nev><telefon>+36 72 111 222</telefon><mobil>+36 30 123 4567</mobil>"
    "<email>anna@naptar.hu</email><id>41</id></kapcsolattarto></anyagleadas><hatarido><datum>2026-12-15</datum>"
    "<megjegyzes>délelőtt</megjegyzes></hatarido><imprimalas>Softproof (PDF)</imprimalas><imprimalasMegjegyzes>"
    "Minden oldalt kérünk</imprimalasMegjegyzes><imprimalasKapcsolattarto><nev>Nagy Péter</nev><telefon></telefon>"
    "<mobil>+36 20 555 1234</mobil><email>peter@naptar.hu</email><id>42</id></imprimalasKapcsolattarto>"
    "<gepindulas><keri>igen</keri><megjegyzes>Színegyeztetés a gépnél</megjegyzes><kapcsolattarto><nev>Nagy Péter"
    "</nev><telefon></telefon><mobil>+36 20 555 1234</mobil><email>peter@naptar.hu</email><id>42</id>"
    "</kapcsolattarto></gepindulas><rendelesfo><rendelessor><sorstyle>odd</sorstyle><cella>1</cella><cimkestyle>"
    "adat_cim</cimkestyle><cimke>Példányszám</cimke><adatstyle>adat</adatstyle><adat>1000</adat><ujadat>1500"
    "</ujadat></rendelessor><rendelessor><sorstyle>even</sorstyle><cella>1</cella><cimkestyle>adat_cim</cimkestyle>"
    "<cimke>Papír</cimke><adatstyle>adat</adatstyle><adat>Műnyomó 170 g</adat><ujadat></ujadat></rendelessor>"
    "<rendelessor><sorstyle>sor_ar</sorstyle><cella>1</cella><cimkestyle>adat_cim</cimkestyle><cimke>Ár</cimke>"
    "<adatstyle>adat</adatstyle><adat>412 000 Ft</adat><ujadat>598 500 Ft</ujadat></rendelessor><rendelessor>"
    "<sorstyle>odd</sorstyle><cella>2</cella><adatstyle>adat</adatstyle><adat>Spirálozás, fehér Wire-O</adat>"
    "</rendelessor></rendelesfo><termekdij><megnevezes>Papír termék</megnevezes><tervix_id>1</tervix_id></termekdij>"
    "<szamlanev>Naptár Kft.</szamlanev><szamlaisz>7621</szamlaisz><szamlautca>Király u. 5.</szamlautca>"
    "<szamlavaros>Pécs</szamlavaros><szamlasave>True</szamlasave><adoszam>12345678-2-02</adoszam><megjegyzes>"
    "Csomagolás 50-esével</megjegyzes><lablec>&lt;b&gt;Üdvözlettel:&lt;/b&gt; Naptár Kft.</lablec><felado><nev>"
    "Kiss Anna</nev><telefon>+36 72 111 222</telefon><mobil>+36 30 123 4567</mobil><email>anna@naptar.hu</email>"
    "<id>41</id></felado></rendeles></rendelesek>";

// Fills the rows that most windows of this file read. They all hang on partner 9830 and the number
// 9831, which the functions below repeat as literals, so a key changed here has to be changed
// there as well.
void PortalAdatok()
{
    // Several windows call this function, and the flag lets the first call do the work for the
    // whole process.
    static bool kesz = false;
    if (kesz)
        return;
    // Set before the inserts run, so a batch that ended in an exception is not tried again by the
    // next window.
    kesz = true;
    // The number 9831 is at once the key of the job bag, of the web order and the megrendeles_kod
    // of the files, so a window handed the wrong kind of key would still find rows. The comments
    // are told apart by hivatkozas_tipus: 5 and 3 come with 9831, while 4 comes with 98331, the
    // key of a soft proof inserted further down. The delivery 98351 points back to web dispatch
    // item 98341 and repeats its address; item 98342 has no delivery. Rows that conflict with
    // stored ones are skipped.
    GlobalPgConnection->ExecSQL(L(
        "insert into partner (code, company, rogzitve) values (9830, 'Naptár Kft.', '2024-01-10') on conflict do nothing;"
        "insert into nev (kod, partner, nev, email, mobil, tel, portalkod) values (98301, 9830, 'Kiss Anna',"
        " 'anna@naptar.hu', '+36 30 123 4567', '+36 72 111 222', 41), (98302, 9830, 'Nagy Péter', 'peter@naptar.hu',"
        " '+36 20 555 1234', '', 0) on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, nev, impnev) values (9831, '26/9831',"
        " 'Falinaptár 2027', 9830, 98301, 98302) on conflict do nothing;"
        "insert into qw_rendeles (szam, partner, taskaszam, allapot, cim) values (9831, 9830, '26/9831', 20,"
        " 'Falinaptár 2027') on conflict do nothing;"
        "insert into qw_webfajlok (kod, megrendeles_kod, taska, lokalisfajl, leiras, teljes_meret, preflightallapot,"
        " preflightallapotkod, url, beszurva) values"
        " (98311, 9831, '9831', 'naptar_belivek.pdf', 'Belívek, 13 oldal', 48213, 'Rendben', 10,"
        " 'https://portal.example/f/1', '2026-12-02 09:14'),"
        " (98312, 9831, '9831', 'naptar_borito.pdf', 'Borító', 8120, 'Figyelmeztetés', 30,"
        " 'https://portal.example/f/2', '2026-12-02 09:16') on conflict do nothing;"
        "insert into qw_komment (kod, hivatkozas_tipus, hivatkozas_tipus_nev, hivatkozas_tervix_id, felhasznalo_nev,"
        " szoveg, web, idopont) values"
        " (98321, 5, 'fajlokmegrendeles', 9831, 'Kiss Anna', 'A borító színei a PDF szerint legyenek.', true,"
        " '2026-12-02 09:20'), (98322, 5, 'fajlokmegrendeles', 9831, 'Teszt Elek', 'Rendben, így nyomjuk.', false,"
        " '2026-12-02 10:05'), (98323, 3, 'taska', 9831, 'Kiss Anna', 'Mikor szállítanak?', true,"
        " '2026-12-05 08:30'), (98324, 4, 'softproof', 98331, 'Nagy Péter', 'Jóváhagyom.', true, '2026-12-06 11:00')"
        " on conflict do nothing;"
        "insert into softproofok (kod, taska, nev, fajlnev, hatarido, nev_kod, allapot, letrehozva) values"
        " (98331, 9831, 'Softproof belívek', '/srv/proof/naptar_belivek_sp.pdf', '2026-12-07 12:00', 98302, 1,"
        " '2026-12-05 14:00'), (98332, 9831, 'Softproof borító', '/srv/proof/naptar_borito_sp.pdf',"
        " '2026-12-07 12:00', 98302, 0, null) on conflict do nothing;"
        "insert into qw_webdiszpo (kod, webes_kod, megrendeles_kod, taska_kod, cegnev, varos, utca, isz, mennyiseg,"
        " kontaktnev, telefon, idopont, idopont_megjegyzes, megjegyzes, allapot, rendben) values"
        " (98341, 55341, 9831, 9831, 'Naptár Kft. raktár', 'Pécs', 'Raktár út 2.', '7600', 1000, 'Kiss Anna',"
        " '+36 30 123 4567', '2026-12-16', 'délelőtt', 'Hátsó kapu', 0, true),"
        " (98342, 55342, 9831, 9831, 'Naptár Kft. bolt', 'Budapest', 'Váci út 10.', '1132', 500, 'Nagy Péter',"
        " '+36 20 555 1234', '2026-12-17', '8-12', '', 1, false) on conflict do nothing;"
        "insert into szallit (kod, taskaszam, tipus, datum, ido, ceg, varos, utca, isz, pld, kontakt, tel,"
        " webdiszpo_kod) values (98351, 9831, 2, '2026-12-16', 'délelőtt', 'Naptár Kft. raktár', 'Pécs',"
        " 'Raktár út 2.', '7600', 1000, 'Kiss Anna', '+36 30 123 4567', 98341) on conflict do nothing"));
}

// Makes the window of the print files. SetTaska takes the job bag's number, under which the two
// seeded files stand, one in preflight state 10 and one in 30, so both states can be seen side by
// side. The raw pointer goes to the caller, which has to keep it.
QWidget* FajlokAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TQWFajlokForm>(nullptr);
    f->SetTaska(9831);
    return f;
}

// Unlike its neighbours, this window gets its order as a text and not by a key. The XML and the
// FArral switch are stored in the form first, and FormShow is then called by hand so that it runs
// with both in place.
QWidget* RendelesAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TqwrendelesForm>(nullptr);
    // The name is the XML literal of this file. It is a narrow string, and L() turns it into the
    // type the form's member takes.
    f->XML = L(Rendeles);
    // Has to stand before FormShow. The sample has a row in the style sor_ar with an old and a new
    // price.
    f->FArral = true;
    f->FormShow();
    return f;
}

// Opens the soft proofs of the job bag: 98331 in state 1 with a creation time, and 98332 in state
// 0 with letrehozva left null, so the window also meets a proof without that date.
QWidget* SoftproofAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TfrmSoftproofForm>(nullptr);
    f->Megnyitas(9831);
    return f;
}

// The file and the description are plain texts put into the editors; the path does not have to
// exist for that. The contacts come from the job bag, so the rows must be stored before
// KontaktGombok is called.
QWidget* UjSoftproofAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TUjSoftProofForm>(nullptr);
    f->edFajl->setText(QStringLiteral("/srv/proof/naptar_borito_sp2.pdf"));
    f->edLeiras->setText(QStringLiteral("Softproof"));
    // Job bag 9831 names two different contacts, 98301 in nev and 98302 in impnev.
    f->KontaktGombok(9831);
    return f;
}

// Opens the dispatch items by the job bag's number. The seeded pair differs in what matters to a
// reader of the window: the first is marked rendben and has a delivery that refers to it, the
// second is in state 1, not rendben, and has none.
QWidget* DiszpoAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TqwDiszpoForm>(nullptr);
    f->Megnyitas(9831);
    return f;
}

// Opens the comments with 9831. Three of the four seeded comments carry this number, two under
// type 5 and one under type 3; the fourth belongs to a soft proof and carries that proof's key
// instead.
QWidget* KommentAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TQWKommentForm>(nullptr);
    f->Megnyitas(9831);
    return f;
}

// Shows a contact that came from the portal with the id 42. The seeded contacts have portalkod 41
// and 0, so no row of this batch is linked to 42, though the e-mail and mobile number agree with
// contact 98302.
QWidget* NevkapocsAblak()
{
    PortalAdatok();
    auto* f = CreateForm<TQWNevkapocsForm>(nullptr);
    // The two keys and the three texts are set before FormShow, which is called by hand and so
    // finds them filled.
    f->partnerkod = 9830;
    f->portalkod = 42;
    f->neve->setText(QStringLiteral("Nagy Péter"));
    f->email->setText(QStringLiteral("peter@naptar.hu"));
    f->mobil->setText(QStringLiteral("+36 20 555 1234"));
    f->FormShow();
    return f;
}

// A still picture of a running upload. It seeds nothing and calls none of the form's own methods,
// just sets the labels and the bar.
QWidget* FeltoltesAblak()
{
    auto* f = CreateForm<Tfrm_QorVantaUploadSoftProof>(nullptr);
    f->lblFajlnev->setText(QStringLiteral("/srv/proof/naptar_borito_sp.pdf"));
    f->lblCel->setText(QStringLiteral("https://portal.example/zss/addsoftproof"));
    f->lblMeret->setText(QStringLiteral("8 120 412"));
    f->lblPozicio->setText(QStringLiteral("3 145 728"));
    // The bar does not follow the labels, so the share is worked out by hand: 3 145 728 of 8 120
    // 412 bytes is 38.7 percent, rounded to 39. New sizes above need a new number here.
    f->ProgressBar1->setValue(39);
    return f;
}

// The download twin of the window above, also without database rows. The size 48 213 is the
// teljes_meret of the seeded file 98311, and 20 480 is a point somewhat before its half.
QWidget* LetoltesAblak()
{
    auto* f = CreateForm<Tfrm_TervixTervixFajlLetolto>(nullptr);
    f->lblMeret->setText(QStringLiteral("48 213"));
    f->lblLetoltve->setText(QStringLiteral("20 480"));
    return f;
}

// Lists three e-invoices and shows a log as it looks after a run. The steps have an order: the
// partner, the invoices, the choice of the radio button, the opening, and the log text last.
QWidget* IsmeteltFeladasAblak()
{
    PortalAdatok();
    // These rows are wanted by this window alone, so they are kept out of PortalAdatok. No flag
    // guards them; a repeated call is absorbed by the conflict clause. The invoices name partner
    // 9830, which the call above has stored.
    GlobalPgConnection->ExecSQL(L(
        "insert into szamfo (kod, szamlaszam, partner, nev, kelt, dnetto, eszamla, allapot) values"
        " (98361, 'NY-2026/0412', 9830, 'Naptár Kft.', '2026-12-14', 598500, true, 10),"
        " (98362, 'NY-2026/0418', 9830, 'Naptár Kft.', '2026-12-15', 41200, true, 20),"
        " (98363, 'NY-2026/0421', 9830, 'Naptár Kft.', '2026-12-16', 128750.5, true, 10)"
        " on conflict do nothing"));
    auto* f = CreateForm<Tfrm_ESzamlaIsmeteltFeladas>(nullptr);
    // Chosen before Megnyitas, so the opening already runs with this button checked. Invoice 98362
    // is in state 20 and the other two in 10.
    f->rbMind->setChecked(true);
    f->Megnyitas(nullptr, QString());
    // setPlainText replaces the whole content, so it stands after Megnyitas and the sample wins
    // over whatever the opening may have written. It shows one success and one failure, the
    // failure on NY-2026/0418.
    f->memoNaplo->setPlainText(L("Számlaszám: NY-2026/0412\n - sikeresen feltöltve.\nSzámlaszám: NY-2026/0418\n"
                                 "### HIBA TÖRTÉNT: E-számla feladási hiba: Az e-számla már fel lett töltve, vagy nem "
                                 "e-számla!"));
    return f;
}

// A question dialog put into an answered state: no rows are needed, since the customer's name is
// given as a text.
QWidget* MitKeszitKerdesAblak()
{
    auto* f = CreateForm<Tfrm_ESzamlaMitKeszitKerdes>(nullptr);
    f->lblMegrendelo->setText(L("Naptár Kft."));
    f->rbESzamla->setChecked(true);
    f->cbMegjegyzes->setChecked(true);
    return f;
}

// A saved invoice of two rates in the installation's layout, previewed.
void SzamlaElonezet()
{
    // The sums of the head are typed in and have to agree with the lines: 500 x 500 is 250 000 and
    // 40 x 300 is 12 000, together 262 000; 27 percent of the first is 67 500 and 5 percent of the
    // second 600, together 68 100. The company is inserted just into an empty cegadat. The lines
    // share kod 99840, so they are guarded by a search for that key and not by a conflict clause.
    // In this text arg() replaces %1; any further percent sign before a digit would be taken for a
    // marker too.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam)"
        " select 0, true, 'Tervix Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Váci', 'út', '10'"
        " where not exists (select 1 from cegadat);"
        "insert into szamfo (kod, szamlaszam, cegkod, nev, isz, varos, cim, adoszam, netto, afa, dnetto, dafa, dev,"
        " arfolyam, kelt, teljesites, fizetes, fizmod, bank, zaro) values (99840, '26/9840', %1,"
        " 'Szegedi Plakát Kft.', '6720', 'Szeged', 'Kárász utca 5.', '12345678-2-06', 262000, 68100, 262000,"
        " 68100, 'HUF', 1, current_date, current_date, current_date + 8, 2, '10400000-11111111',"
        " 'A számla kiegyenlítéséig a termék a szállító tulajdona.') on conflict do nothing;"
        "insert into szamal (kod, vtsz, nev, me, db, netto, afa) select 99840, v, n, 'db', d, e, a from"
        " (values ('4911', 'Plakát B1, 4+0', 500, 500, 27), ('4901', 'Katalógus A4, 32 oldal', 40, 300, 5))"
        " x(v, n, d, e, a)"
        " where not exists (select 1 from szamal where kod = 99840)").arg(SzData::AktivCeg()));
    // The preview runs between this call and Finalization, and the two belong together: a second
    // preview added here has to stay inside the pair.
    TervixQRPrevForm::Initialization();
    // Finds the invoice by the key 99840 inserted above, so the two have to change together.
    // Elonezet picks the preview among the output devices.
    szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("GALÉRIA"), 99840, false, 1,
                                             szamlanyomtatas::TEszkoz::Elonezet, false);
    TervixQRPrevForm::Finalization();
}

}  // namespace

// The entries take the functions above by name. Most of those return the window they made; the
// last one, SzamlaElonezet, returns nothing because the preview form is created inside the
// printing code, so its line is a GALLERY_SHOWN one. It also gets a name of its own through Named,
// as the class Tfrm_NyomtatasiKep alone does not tell that an invoice is in it.
QList<TGalleryWindow> PortalWindows()
{
    return {
        Daily(GALLERY_MADE(TQWFajlokForm, "Fájlok", FajlokAblak)),
        Daily(GALLERY_MADE(TqwrendelesForm, "QorVantá rendelés", RendelesAblak)),
        Daily(GALLERY_MADE(TfrmSoftproofForm, "Softproofok", SoftproofAblak)),
        GALLERY_MADE(TUjSoftProofForm, "Softproof feltöltés", UjSoftproofAblak),
        Daily(GALLERY_MADE(TqwDiszpoForm, "Webes diszpo", DiszpoAblak)),
        GALLERY_MADE(TQWKommentForm, "Web üzenetek", KommentAblak),
        GALLERY_MADE(TQWNevkapocsForm, "Név importálás", NevkapocsAblak),
        GALLERY_MADE(Tfrm_QorVantaUploadSoftProof, "SoftProof anyag feltöltése a QorVanta szerverre", FeltoltesAblak),
        GALLERY_MADE(Tfrm_TervixTervixFajlLetolto, "Fájl letöltés", LetoltesAblak),
        GALLERY_MADE(Tfrm_ESzamlaIsmeteltFeladas, "E-Számlák (ismételt) feladása", IsmeteltFeladasAblak),
        GALLERY_MADE(Tfrm_ESzamlaMitKeszitKerdes, "Számla típusa", MitKeszitKerdesAblak),
        Named(GALLERY_SHOWN(Tfrm_NyomtatasiKep, "Előnézet: Számla", SzamlaElonezet, false), "Tfrm_NyomtatasiKep_Szamla"),
    };
}
