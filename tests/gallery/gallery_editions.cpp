// The gallery lines of editions/: the Tolvenk job-bag data form on a job of
// three parts, the Tolvenk quote editor on that job as a quote's version, the Tolvenk cost-line dialog, the paper,
// grain-direction and cutting pickers (a 700 x 1000 sheet), the costing sheet of the 431 family on a calculation made in code,
// the VQNX cutting (a 700 x 1000 step after one of 16 pages) and built-in item dialogs,
// and the VQNX chain editor, binding part editor, production-tool item and part-type list
// on a chain of calculation 99520.

#include "tests/gallery/gallery.h"

#include "editions/pelmos/pelmoskalklap.h"
#include "editions/tolvenk/tolvenkadatlap.h"
#include "editions/tolvenk/tolvenkajanlatform.h"
#include "editions/tolvenk/tolvenkbemond.h"
#include "editions/tolvenk/tolvenkchecktag.h"
#include "editions/tolvenk/tolvenksegedablakok.h"
#include "editions/tolvenk/tolvenktag.h"
#include "editions/tolvenk/tolvenktag2.h"
#include "editions/tolvenk/tolvenkmuvelet.h"
#include "editions/tolvenk/tolvenkpapirvalaszto.h"
#include "editions/tolvenk/tolvenkvalasztok.h"
#include "editions/vqnx/vqkarnyomotttag.h"
#include "editions/vqnx/vqkarvagas.h"
#include "editions/vqnx/vqnxkottag.h"
#include "editions/vqnx/vqnxtagbacikk.h"
#include "editions/vqnx/vqnxtagbatag.h"
#include "editions/vqnx/vqnxtermeklap.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QTimer>

namespace {

// Job 99510 "Katalógus 2027" of 2 000 copies: a cover, a 28-page body on
// 16-page sheets and an insert of two per copy, their lines and the job's.
void TolvenkAdatlapAdatok()
{
    // Raised before the statement runs, so the rows go in at most once per process however many
    // gallery entries ask for them. The inserts into tagktg, munkaktg, bemond and bemunka have no
    // conflict clause, and a second run in the same process could double their rows.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // The batch runs top down, so each update finds its row already inserted. Rows with a fixed
    // kod survive from an earlier run through "on conflict do nothing"; the updates then set biv,
    // papirar and volumen again. The figures agree with each other and should be changed together:
    // cover 4 + body 28 + insert 2 x 2 pages make the job's 36, and 2000 copies at 100 per box
    // give the 20 boxes of munkaktg. The cut sizes fit the 700 x 1000 sheet too: two cover sheets
    // of 499 take 998 of 1000.
    GlobalPgConnection->ExecSQL(QString::fromUtf8(
        "insert into munka (kod, taska, verzio, cim, pld, meretx, merety, meretz, oldal, vmeretx, vmerety, jut1, jut2,"
        " jut3, jut4, egyeb, afedezet, kift) values"
        " (99510, 0, 0, 'Katalógus 2027', 2000, 210, 297, 0, 36, 420, 297, 5, 20000, 2, 0, 3, 15, 'Ft/pld')"
        " on conflict do nothing;"
        "insert into gep (kod, nev, aktiv, maxx, maxy, minx, miny) values (99511, 'B1 8W SW', true, 720, 1020, 300, 400)"
        " on conflict do nothing;"
        "insert into ktg (kod, nev, tag, termek, muvelet, artipus, perdb, ear, feluletes, megjegyzes) values"
        " (99511, 'Fóliázás', true, false, 2, 3, 1, 18, true, 'Egy vagy két oldalon'),"
        " (99512, 'Hajtogatás', true, false, 5, 2, 1, 3.5, false, 'Ívenként'),"
        " (99513, 'Csomagolás', false, true, 6, 2, 100, 250, false, 'Kartonba, 100 db')"
        " on conflict do nothing;"
        "insert into tag (kod, munka, tipusnev, db, oldal, maxoldal, meretx, merety, szin1, szin2, gep, papirsuly,"
        " papirnev, szi, vagas, vagottx, vagotty, papirx, papiry, montir, masol, nobeig, ujranyomas) values"
        " (99571, 99510, 'Borító', 1, 4, 4, 210, 297, 4, 4, 99511, 250, 'Műnyomó matt', 'H', 2, 700, 499, 700, 1000,"
        " true, true, true, true),"
        " (99572, 99510, 'Belív', 1, 28, 16, 210, 297, 4, 4, 99511, 115, 'Műnyomó fényes', 'H', 1, 1000, 700, 700, 1000,"
        " true, true, true, true),"
        " (99573, 99510, 'Betét', 2, 2, 2, 200, 280, 1, 0, 99511, 80, 'Offset', 'K', 4, 498, 348, 700, 1000,"
        " true, false, true, false) on conflict do nothing;"
        "update tag set biv=2150, papirar=420, volumen=1.1 where kod=99572;"
        "update tag set biv=1100, papirar=520, volumen=0.9 where kod=99571;"
        "update tag set biv=4200, papirar=380, volumen=1.2 where kod=99573;"
        "insert into tagktg (kod, ktg, nev, tipus, db, perdb, mennyiseg, ar, taskan, leiras) values"
        " (99571, 99511, 'Fóliázás', 1, 1, 1, 1050, 18, true, 'matt, egy oldalon'),"
        " (99571, 99512, 'Hajtogatás', 2, 1, 1, 2000, 3.5, true, '');"
        "insert into munkaktg (kod, ktg, nev, tipus, db, perdb, mennyiseg, ar, taskan, leiras) values"
        " (99510, 99513, 'Csomagolás', 2, 1, 100, 20, 250, true, 'kartonba');"
        "insert into bemondfo (kod, nev) values (99511, 'Kötészet'), (99512, 'Szállítás') on conflict do nothing;"
        "insert into bemond (kod, sor, szoveg, szovegen, szovegde, ertek, ft, fo) values"
        " (1, 1, 'Szállítás Budapesten belül', 'Delivery in Budapest', 'Lieferung in Budapest', 12000, 'Ft', 99512),"
        " (1, 2, 'Fóliázás egy oldalon', 'Laminated on one side', null, 0, 'info', 99511),"
        " (1, 3, 'Kartonba csomagolva', 'Packed in boxes', null, 5, 'Ft/pld', 99511),"
        " (2, 1, 'Négy oldal S-W', null, null, 0, null, null), (2, 2, 'Beforgatva, 16 oldal egy íven', null, null, 0, null, null);"
        "insert into bemunka (munka, szoveg, szovegen, ertek, ft, rogzitette) values"
        " (99510, 'Borító 4+4 színnel, matt fóliázva', 'Cover 4+4, matt laminated', 0, 'info', 'Teszt Elek'),"
        " (99510, 'Szállítás Budapesten belül', 'Delivery in Budapest', 12000, 'Ft', 'Teszt Elek');"
        "update munka set memo1=E'Borító 4+4 színnel, matt fóliázva\r\nSzállítás Budapesten belül: 12000 Ft.'"
        " where kod=99510;"));
}

// An editable query of the gallery's job owned by the window.
TTervixQuery* TvkGaleriaQuery(QObject* Ablak, const char* Sql, const char* Tabla, const char* Kulcs)
{
    // The window is passed as the owner, so callers hand the result straight to a data source or
    // method and delete nothing themselves. Sql may hold accented text and is read as UTF-8, while
    // the key and table names are plain Latin-1. The table is named before Open, so the query
    // already knows its update target when the rows arrive.
    TTervixQuery* q = CreateTervixQuery(Ablak, QString::fromUtf8(Sql), true, QString::fromLatin1(Kulcs));
    q->SetUpdatingTable(QString::fromLatin1(Tabla));
    q->Open();
    return q;
}

}  // namespace

// The product sheet of a printed and a cut semi-finished article.
// A VQNX chain of calculation 99520: a printed head on a B1 press, a cut
// to half sheets, a binding part and a built-in tool of the cut.
static void VqnxLancAdatok()
{
    // Same once-per-process flag as for the Tolvenk job. Here it mainly saves a round trip: the
    // inserts skip rows that exist and the update writes a constant, so running the batch again
    // would change nothing.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // Part 99581 is its own master with parent -1, which makes it the head; 99582 names it as both
    // master and parent, and cuts 700 x 1000 into two of 350 x 1000, so maxoldal falls from 16 to
    // 8. Part 99583 is a head of its own, tied to 99581 through a tagbeepulo row that carries a
    // part key, where the cut's row carries an article number. Those two rows get no tagba_kod
    // here, so a conflict clause would have no given key to catch; "not exists" on tagba_tag keeps
    // them from doubling.
    GlobalPgConnection->ExecSQL(QString::fromUtf8(
        "insert into munka (kod, taska, cim, pld) values (99520, 0, 'Prospektus', 5000) on conflict do nothing;"
        "insert into gep (kod, nev, techkod, aktiv, werk, gep_vqnxformacikkszam1, vqnx_gye_szam) values"
        " (99521, 'Heidelberg XL 106', 5, true, 4, 'GYE-0106', 2), (99522, 'Polar vágó', 5, true, 0, null, 0),"
        " (99523, 'Hajtogató', 5, true, 0, null, 0) on conflict do nothing;"
        "update gep set vqnx_kotgep = true where kod = 99523;"
        "insert into tagtip (kod, nev) values (99520, 'Belív') on conflict do nothing;"
        "insert into tag (kod, munka, techkod, tag_masterkod, tag_parent, tag_sorrend, tipus, db, oldal, maxoldal, meretx,"
        " merety, futo, papirnev, papirx, papiry, papirsuly, cikkszam, vagottx, vagotty, vagas, szin1, szin2, szi, gep,"
        " sw, tag_vqformacikkszam, tag_vqformaszam, megj) values"
        " (99581, 99520, 5, 99581, -1, 100, 99520, 5000, 16, 16, 210, 297, 3, 'Műnyomó fényes', 700, 1000, 115,"
        " 'P-115-0700', 700, 1000, 1, 4, 4, 'H', 99521, true, 'GYE-0106', 4, 'Belív'),"
        " (99582, 99520, 5, 99581, 99581, 99, 99520, 5000, 16, 8, 210, 297, 3, 'Műnyomó fényes', 700, 1000, 115,"
        " 'P-115-0700', 350, 1000, 2, 0, 0, '-', 99522, false, null, 0, 'Vágott'),"
        " (99583, 99520, 7, 99583, -1, 100, 99520, 5000, 32, 32, 210, 297, 0, null, 0, 0, 0, null, 0, 0, 1, 0, 0, '-',"
        " 99523, false, null, 0, 'Kötészet') on conflict do nothing;"
        "insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_cikkszam, tagba_perdb, tagba_ar)"
        " select 99582, 2, 'GYE-0106', 1, 0 where not exists (select 1 from tagbeepulo where tagba_tag = 99582);"
        "insert into tagbeepulo (tagba_tag, tagba_tipus, tagba_tagkod, tagba_perdb, tagba_ar)"
        " select 99583, 0, 99581, 1, 0 where not exists (select 1 from tagbeepulo where tagba_tag = 99583);"));
}

// Fills the sheet from a dataset held in memory, so this window needs no seeded rows. The field
// names are the contract with VQNXTermeklapKitoltes: a column renamed here has to be renamed there
// and in the row loop below.
static TVQNXTermeklapForm* VqnxTermeklap()
{
    auto* f = CreateForm<TVQNXTermeklapForm>(nullptr);
    // Owned by the form, so the rows stay available for as long as the window exists.
    auto* d = new TClientDataSet(f);
    for (const char* n : {"tipus", "cikkszam", "nev", "me", "megjegyzes"})
        d->FieldDefs().Add(QString::fromUtf8(n), ftWideString, 60);
    for (const char* n : {"kod", "parentkod"})
        d->FieldDefs().Add(QString::fromUtf8(n), ftInteger);
    for (const char* n : {"mennyiseg", "norma", "ora", "ar", "total", "KZWMennyiseg", "KZWRefMennyiseg"})
        d->FieldDefs().Add(QString::fromUtf8(n), ftFloat);
    for (const char* n : {"linkeles", "nemfeladott"})
        d->FieldDefs().Add(QString::fromUtf8(n), ftBoolean);
    // Builds the columns from the definitions gathered above and opens the empty dataset, so every
    // FieldDefs entry has to be added before this call.
    d->CreateDataSet();
    // Kod ties the rows of one article together and Szulo names the article above it, -1 at the
    // root. Each article opens with its "sor" row, followed by operations with an empty Tipus and
    // materials marked "anyagsor". The last row lists article 1 as a material of article 2, with
    // Link set, and 1035 printed sheets become 2070 cut ones. Hours and totals are typed in, not
    // computed: 1035 sheets at a norm of 207 give 5 hours, 5 x 20000 gives 100000, and 1035 x 52.5
    // = 54337.5 is entered as 54338.
    const struct {
        int Kod, Szulo;
        const char *Tipus, *Cikkszam, *Nev, *Me;
        double Mennyiseg, Norma, Ora, Ar, Total;
        bool Link;
    } sorok[] = {
        {1, -1, "sor", "F0201-0007-07-1", "Belív 4+4 nyomott félkész", "db", 1035, 0, 0, 0, 0, false},
        {1, -1, "", "M-NYOMAS", "Nyomás Speedmaster", "óra", 5, 207, 5, 20000, 100000, false},
        {1, -1, "", "M-BEALL", "Beállítás", "óra", 1.5, 0, 1.5, 20000, 30000, false},
        {1, -1, "anyagsor", "PAP-115", "Műnyomó 115 g/m2 70×100", "ív", 1035, 0, 0, 52.5, 54338, false},
        {1, -1, "anyagsor", "FES-1", "Cián festék", "kg", 0.52, 0, 0, 4000, 2070, false},
        {2, 1, "sor", "F0201-0007-07-2", "Belív vágott félkész", "db", 2070, 0, 0, 0, 0, false},
        {2, 1, "", "M-VAGAS", "Vágás", "óra", 0.5, 4000, 0.5, 12000, 6000, false},
        {2, 1, "anyagsor", "F0201-0007-07-1", "Belív 4+4 nyomott félkész", "db", 1035, 0, 0, 0, 0, true},
    };
    for (const auto& s : sorok) {
        d->Append();
        d->FieldByName(QStringLiteral("kod"))->SetAsInteger(s.Kod);
        d->FieldByName(QStringLiteral("parentkod"))->SetAsInteger(s.Szulo);
        d->FieldByName(QStringLiteral("tipus"))->SetAsString(QString::fromUtf8(s.Tipus));
        d->FieldByName(QStringLiteral("cikkszam"))->SetAsString(QString::fromUtf8(s.Cikkszam));
        d->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(s.Nev));
        d->FieldByName(QStringLiteral("me"))->SetAsString(QString::fromUtf8(s.Me));
        d->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(s.Mennyiseg);
        d->FieldByName(QStringLiteral("norma"))->SetAsFloat(s.Norma);
        d->FieldByName(QStringLiteral("ora"))->SetAsFloat(s.Ora);
        d->FieldByName(QStringLiteral("ar"))->SetAsFloat(s.Ar);
        d->FieldByName(QStringLiteral("total"))->SetAsFloat(s.Total);
        d->FieldByName(QStringLiteral("linkeles"))->SetAsBoolean(s.Link);
        // The comparison columns get the row's own quantity and a fixed 1000, the same 1000 that
        // is handed to VQNXTermeklapKitoltes; change the two together.
        d->FieldByName(QStringLiteral("KZWMennyiseg"))->SetAsFloat(s.Mennyiseg);
        d->FieldByName(QStringLiteral("KZWRefMennyiseg"))->SetAsFloat(1000);
        d->Post();
    }
    // Called after the last Post, so all eight rows are stored when the sheet is filled.
    f->VQNXTermeklapKitoltes(d, 1000);
    return f;
}

// Each builder that reads the shared job or chain calls its seeding function itself, so an entry
// can be built alone or in a different order. Some builders also update the shared rows, so a
// window built later may show those changed values.
QList<TGalleryWindow> EditionsWindows()
{
    return {
        GALLERY_MADE(TTolvenkData, "Paraméterek", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TTolvenkData>(nullptr);
            // The dataset is attached before Megnyitas runs, and the key in the query has to match
            // the one passed to Megnyitas.
            f->dsMunka->SetDataSet(TvkGaleriaQuery(f, "select * from munka where kod=99510", "munka", "kod"));
            f->Megnyitas(99510);
            // The cast gives the builders one common return type, QWidget*, whatever form class
            // they create.
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTolvenkAjanlatForm, "99510/1 Katalógus 2027 Alap", [] {
            TolvenkAdatlapAdatok();
            // Turns the shared job into version 1 of quote 99510 and adds job 99511 as version 2.
            // The entry's text is put together from these rows: quote 99510, version 1, the
            // quote's title and the job's new title 'Alap'. The contact row needs its partner, and
            // the quote is pointed at the contact once that exists. The joar rows are deleted
            // first because they are inserted without a key; the paper row is the one where ar and
            // kiar differ, 380000 against 400000.
            GlobalPgConnection->ExecSQL(QString::fromUtf8(
                "insert into partner (code, company, engedely, szallengmemo, jut1) values"
                " (99510, 'Kiadó Kft.', 3, 'Előleg nélkül nem!', 5) on conflict do nothing;"
                "insert into taskateg (kod, nev) values (99510, 'Katalógus') on conflict do nothing;"
                "insert into ajanlat (szam, verzio, partner, cim, kateg) values"
                " (99510, 3, 99510, 'Katalógus 2027', 99510) on conflict do nothing;"
                "insert into nev (kod, partner, nev, beosztas) values (99510, 99510, 'Szabó Éva', 'beszerző')"
                " on conflict do nothing;"
                "update ajanlat set nev=99510 where szam=99510;"
                "update munka set ajanlat=99510, verzio=1, cim='Alap', allapot=1, kekar=2436000, fsctipus='FSC Mix',"
                " memo3='A4 álló, 36 oldal' where kod=99510;"
                "insert into munka (kod, ajanlat, verzio, cim, pld, meretx, merety, meretz, oldal, ok, allapot, kitotal)"
                " values (99511, 99510, 2, '5000 pld', 5000, 210, 297, 0, 36, true, 2, 982.5) on conflict do nothing;"
                "delete from joar where munka=99510;"
                "insert into joar (munka, nev, ar, kiar) values (99510, 'Nyomás - Belív', 1240000, 1240000),"
                " (99510, 'Papír - Borító', 380000, 400000), (99510, 'Kötészet - Irkafűzés', 616000, 616000);"));
            auto* f = CreateForm<TTolvenkAjanlatForm>(nullptr);
            // The quote is opened first, then its version 1 is loaded, the verzio just given to
            // job 99510. FormShow is called directly afterwards, so the show handling runs on
            // loaded data.
            TervixQuery::ReopenByParam(f->Ajanlat, QStringLiteral("szam"), 99510, true);
            f->Betoltes(1);
            f->FormShow();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTolvenkCheckTagForm, "Esetleg...", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TTolvenkCheckTagForm>(nullptr);
            // The second query must fetch the press the part refers to: part 99573 has gep 99511.
            f->Checktag(TvkGaleriaQuery(f, "select * from tag where kod=99573", "tag", "kod"),
                        TvkGaleriaQuery(f, "select * from gep where kod=99511", "gep", "kod"));
            // Stops the timer so that the window does not keep changing while it is looked at or
            // captured. It comes after Checktag, so a start made in there is undone as well.
            f->Villogo->stop();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTolvenkTagForm, "Tagok", [] {
            TolvenkAdatlapAdatok();
            // The keys form a path: dictionary entry 99510 is named by the die, and the die by the
            // tagstanc row of part 99571. tagstanc and szitatag rows are inserted without a key,
            // so the part's old ones are deleted first and a repeated build still shows one die
            // and two colours. The number range 000001-002000 fits the other values: six digits as
            // in szamkar, ending at the job's 2000 copies.
            GlobalPgConnection->ExecSQL(QString::fromUtf8(
                "insert into tervixszotar (kod, nev) values (99510, 'Síkstanc') on conflict do nothing;"
                "insert into stanca (kod, nev, sorszam, allapot, stanc_tul_kod) values"
                " (99510, 'Katalógus borító ablak', 2741, 'Aktív', 99510) on conflict do nothing;"
                "delete from tagstanc where tag=99571; delete from szitatag where tag=99571;"
                "insert into tagstanc (tag, szerszam, memo) values (99571, 99510, 'Ablak a címlapon');"
                "insert into szitatag (tag, nev, megjegyzes) values (99571, 'Pantone 485 C', 'Logó'),"
                " (99571, 'Ezüst', 'Cím');"
                "update tag set terjedelem='4 old.', kiloves=1, lemez=8, lemez2=0, cszin=1, color=255,"
                " montirmemo='Beforgatva, 4 oldal egy íven', nyomasmemo='4+4 szín, a logó direkt színnel',"
                " felulet='1 old. matt fólia', lsorszam=true, szamkar=6, szamszin='Piros', szamhely='Nr.: után',"
                " sorszamszoveg='000001-002000' where kod=99571;"));
            auto* f = CreateForm<TTolvenkTagForm>(nullptr);
            // Both the part and its job are attached before Betoltes, so the form has the two rows
            // at hand when it loads.
            f->dsTag->SetDataSet(TvkGaleriaQuery(f, "select * from tag where kod=99571", "tag", "kod"));
            f->dsMunka->SetDataSet(TvkGaleriaQuery(f, "select * from munka where kod=99510", "munka", "kod"));
            f->Betoltes();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTag2Form, "Beállítás", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TTag2Form>(nullptr);
            // The body is the part that does not fill whole sheets: 28 pages at 16 a sheet make
            // 1.75.
            f->Source->SetDataSet(TvkGaleriaQuery(f, "select * from tag where kod=99572", "tag", "kod"));
            f->Betoltes();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TBemondTorzsForm, "Sablon-szöveg", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TBemondTorzsForm>(nullptr);
            // The target is set in two halves, the dataset here and the column name in Mezo, so
            // Mezo has to name a column of this query. Csoport 2 matches the two bemond rows
            // seeded with kod 2. All three are set before Megnyitas.
            f->dsCel->SetDataSet(TvkGaleriaQuery(f, "select * from tag where kod=99572", "tag", "kod"));
            f->Mezo = QStringLiteral("montirmemo");
            f->Csoport = 2;
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TBemondTorzs2Form, "Sablonszöveg", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TBemondTorzs2Form>(nullptr);
            f->dsMunka->SetDataSet(TvkGaleriaQuery(f, "select * from munka where kod=99510", "munka", "kod"));
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjBemondForm, "Bemondani", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TUjBemondForm>(nullptr);
            // The id is not given by the seed, so the database assigns it; sorting it downwards
            // puts the latest text first. Attaching the query is the last step here, with no load
            // call after it.
            f->Source->SetDataSet(TvkGaleriaQuery(f, "select * from bemunka where munka=99510 order by id desc", "bemunka", "id"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTolvenkJutalekForm, "Jutalékok", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TTolvenkJutalekForm>(nullptr);
            f->dsMunka->SetDataSet(TvkGaleriaQuery(f, "select * from munka where kod=99510", "munka", "kod"));
            // The price is an input and is set before Szamitas; the commission values jut1 to jut4
            // come with the job row as 5, 20000, 2 and 0.
            f->SajatAr = 1250000;
            f->Szamitas();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TGerincvastagsagForm, "Gerincvastagság számoló", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TGerincvastagsagForm>(nullptr);
            // This window takes the job's key instead of a dataset, so the key has to be in place
            // before Ujratoltes.
            f->MunkaKod = 99510;
            f->Ujratoltes();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TMasSulyForm, "Más papírsúly", [] {
            TolvenkAdatlapAdatok();
            auto* f = CreateForm<TMasSulyForm>(nullptr);
            // Here the queries go straight into the form's members instead of through a data
            // source. The form is their owner all the same, so they last as long as the window.
            f->ATag = TvkGaleriaQuery(f, "select * from tag where kod=99572", "tag", "kod");
            f->AMunka = TvkGaleriaQuery(f, "select * from munka where kod=99510", "munka", "kod");
            f->Betoltes();
            // Entered after Betoltes, so loading cannot overwrite it, and before Start, so the
            // field already holds it. 130 differs from the part's stored 115, which gives the
            // window a real change of weight to show.
            f->edG->setText(QStringLiteral("130"));
            f->Start();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSetJoarForm, "Jelentős eltérés", [] {
            auto* f = CreateForm<TSetJoarForm>(nullptr);
            // A fixed sample sentence; the percentage and the amount are not computed, so no rows
            // are seeded for this window.
            f->lSzoveg->setText(QString::fromUtf8("A kiajánlott ár 40%-kal eltér a számolttól (125 000 Ft)."));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVQkarvagasForm, "Vágás", [] {
            auto* f = CreateForm<TVQkarvagasForm>(nullptr);
            // Both steps are datasets in memory owned by the form. The previous step needs no more
            // than maxoldal, while the current one also carries sheet size, cut size and number of
            // cuts.
            auto* lepes = new TClientDataSet(f);
            auto* elozo = new TClientDataSet(f);
            for (const char* m : {"papirx", "papiry", "vagottx", "vagotty", "vagas", "maxoldal"})
                lepes->FieldDefs().Add(QString::fromLatin1(m), ftFloat);
            elozo->FieldDefs().Add(QStringLiteral("maxoldal"), ftFloat);
            lepes->CreateDataSet();
            elozo->CreateDataSet();
            lepes->Append();
            // The numbers describe one consistent cut: 700 / 350 = 2 and 1000 / 500 = 2 give 2 x 2
            // = 4 pieces, and the 16 pages of the previous step become 16 / 4 = 4. Each std::pair
            // deduces to const char* and int whatever the length of the name, which lets them
            // share one initializer list.
            for (auto [m, v] : {std::pair{"papirx", 700}, std::pair{"papiry", 1000}, std::pair{"vagottx", 350},
                                std::pair{"vagotty", 500}, std::pair{"vagas", 4}, std::pair{"maxoldal", 4}})
                lepes->FieldByName(QString::fromLatin1(m))->SetAsFloat(v);
            lepes->Post();
            elozo->Append();
            elozo->FieldByName(QStringLiteral("maxoldal"))->SetAsFloat(16);
            elozo->Post();
            // Comes after both Posts, so each dataset holds its finished row when the form reads
            // it.
            f->Betoltes(lepes, elozo);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TVQNXTagBaCikkForm, "Cikkszám"),
        GALLERY_WINDOW(TVQNXTagbaTagForm, "Tag"),
        GALLERY_MADE(TVqkarNyomottTagForm, "Íves tag", [] {
            VqnxLancAdatok();
            auto* f = CreateForm<TVqkarNyomottTagForm>(nullptr);
            // Run before Megnyitas, so the form is set up before the chain arrives. The keys
            // passed next are the printed head and its cut step, in that order.
            f->InitTagform();
            f->Megnyitas(99581, 99582);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVQNXKotTagForm, "Kötészeti tag", [] {
            VqnxLancAdatok();
            auto* f = CreateForm<TVQNXKotTagForm>(nullptr);
            // Opens the chain's binding part, the one with techkod 7 that takes in the printed
            // part.
            f->TagBetoltes(99583);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVQNXTagBaGYEForm, "Cikkszám", [] {
            VqnxLancAdatok();
            auto* f = CreateForm<TVQNXTagBaGYEForm>(nullptr);
            // The row's key is assigned by the database, so it is looked up through the part
            // instead of being written here. min settles on one row should the part have several.
            TervixQuery::ReopenByParam(f->qBeepulo, QStringLiteral("kod"),
                                       GlobalPgConnection->QueryValue(QStringLiteral(
                                           "select min(tagba_kod) from tagbeepulo where tagba_tag = 99582")).toInt(), true);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVQNXTagtipForm, "Törzsadatok", [] {
            auto* f = CreateForm<TVQNXTagtipForm>(nullptr);
            // Runs at each build without a flag; the fixed keys and the conflict clause keep it
            // from adding the types twice. It has to come before the query below opens, or the new
            // types would be absent from the list.
            GlobalPgConnection->ExecSQL(QString::fromUtf8(
                "insert into tagtip (kod, nev, cikkszamhoz, vqnx_cikknevhez, vqnx_me) values"
                " (99521, 'Borító', 'BO', 'Borító', 'db'), (99522, 'Betét', 'BE', 'Betét', 'db') on conflict do nothing"));
            // The query has no filter, so type 99520 of the VQNX chain is listed too once that
            // chain has been seeded.
            f->Beallitas(TvkGaleriaQuery(f, "select * from tagtip order by kod", "tagtip", "kod"), false, true, QString(), {});
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TTolvenkMuveletForm, "Műveletek"),
        GALLERY_WINDOW(TSzIranyForm, "Szálirány"),
        GALLERY_WINDOW(TTetPapForm, "Papírok"),
        GALLERY_WINDOW(TTetTPapForm, "Papírok"),
        GALLERY_MADE(TinplaceVagasForm, "Vágás", [] {
            auto* f = CreateForm<TinplaceVagasForm>(nullptr);
            f->LoadVagas(700, 1000);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVQNXTermeklapForm, "Terméklap", [] { return static_cast<QWidget*>(VqnxTermeklap()); }),
        GALLERY_MADE(TPelmosKalklapForm, "Kalklap", [] {
            auto* f = CreateForm<TPelmosKalklapForm>(nullptr);
            // The calculation is put together from plain structs, so this window needs neither a
            // query nor a dataset.
            PelmosKalklap::TMunka m;
            m.Pld = 2000;
            m.Arfolyam = 1;
            m.Fedezet = 10;
            m.ScoMuv = 5;
            m.Koteszet = 1200;
            m.FixKot = 200;
            m.Alvall = 300;
            PelmosKalklap::TTag t;
            t.Nev = QStringLiteral("Borító");
            t.Forma = 2;
            t.FixNyomas = 1000;
            t.Nyomas = 500;
            // The kilos and their prices have to move together: 3000 for 12 kg and 10000 for 40 kg
            // both come to 250 a kilo.
            t.FixKg = 12;
            t.ValtozoKg = 40;
            t.FixKgAr = 3000;
            t.ValtozoKgAr = 10000;
            t.NyomasSzoveg = QStringLiteral("B1 8W SW - Offset");
            t.Papir = QStringLiteral("Műnyomó 150 g/m2");
            // The parts are passed as a list, here with a single part; the form is filled before
            // it is returned.
            f->Feltoltes(m, {t}, {100, 150, 3});
            return static_cast<QWidget*>(f);
        }),
    };
}
