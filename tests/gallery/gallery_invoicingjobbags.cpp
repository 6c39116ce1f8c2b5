// The gallery lines of putting job bags on invoices: the picker on a
// partner's job bags with the waiting items of the first, and the quantity
// dialog of one of them, the job bag's invoices and delivery notes, its
// partial invoices and costs, the proofs, the stamp articles and the
// job-bag editor's invoicing page, and the post-costing invoices and
// costs of a job bag with their dialogs.

#include "tests/gallery/gallery.h"

#include "invoicing/belyegzo.h"
#include "invoicing/proofszamlazas.h"
#include "invoicing/reszszamla.h"
#include "invoicing/szallitok.h"
#include "invoicing/szamlalista.h"
#include "invoicing/sztaskaform.h"
#include "invoicing/taskaszamla.h"
#include "invoicing/taskaszamlara.h"
#include "invoicing/taskaukszamla.h"
#include "invoicing/ujszamla.h"
#include "jobbag/taska.h"
#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"

namespace {

// Seeds partner 8972 with three job bags waiting to be invoiced, and gives the first one, 89721 or
// "26/8972", a job, two parts and two extra items to invoice. The entries below add their own rows
// to that first job bag, some by its key 89721 and some by its number, depending on the table.
void TaskaAdatok()
{
    // Needed because the rows of taskacsk and szamla have no conflict clause: a second run would
    // double the parts and the extra items of the job bag.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // The partner, the state and the product fee come before the job bags that refer to them. A
    // row already present is left as it is: if payment method 2 was first inserted by the
    // accounting gallery, which gives no nap, the 8 days here are not added to it.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into fizmod (kod, nev, nap) values (2, 'Átutalás', 8) on conflict do nothing;"
        "insert into partner (code, company, ceg, fizmod, nap) values (8972, 'Táska Kft.', 'Táska Kft.', 2, 8)"
        " on conflict do nothing;"
        "insert into allapot (kod, nev) values (10, 'Aktív') on conflict do nothing;"
        "insert into termekdij (kod, nev, ar, vtsz) values (89721, 'Papír', 57, '4819') on conflict do nothing;"
        "insert into taska (szam, taskaszam, cim, partner, allapot, szamlazni, ear, vtsz, afa, termekdij, td, dev,"
        " szamlaarfolyam, szamlamemo, kelt) values"
        " (89721, '26/8972', 'Katalógus A4, 32 oldal', 8972, 10, 1000, 80, '4911', 27, 89721, 57, 'HUF', 1,"
        " 'A megrendelés száma: PO-4471', now()),"
        " (89722, '26/8973', 'Szórólap A5', 8972, 10, 5000, 6.5, '4911', 27, 0, 0, 'HUF', 1, null, now()),"
        " (89723, '26/8974', 'Doboz, hajtogatott', 8972, 10, 300, 410, '4819', 27, 89721, 57, 'HUF', 1, null, now())"
        " on conflict do nothing;"
        "insert into munka (kod, ajanlat, taska, verzio, cim, pld, suly, mun_suly2) values"
        " (897211, -1, 89721, 0, 'Katalógus A4, 32 oldal', 1000, 250, 10) on conflict do nothing;"
        "insert into taskacsk (tcsk_taska, tcsk_nev, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm,"
        " tcsk_dij) values (89721, 'Borító', '1', 'P', '1', '0', 12.5, 57), (89721, 'Belív', '1', 'P', '1', '0', 238, 57);"
        "insert into szamla (taska, nev, db, netto, afa, vtsz, dev, me) values"
        " (89721, 'Grafikai tervezés', 4, 9500, 27, '4911', 'HUF', 'óra'),"
        " (89721, 'Kiszállítás Szegedre', 1, 12000, 27, '4911', 'HUF', 'db')"));
}

// Post-costing invoices and costs of the first job bag.
void UKAdatok()
{
    // A separate flag from the one in TaskaAdatok. That function is called ahead of the test and
    // guards itself, so calling it each time costs nothing, and the job bag is sure to have been
    // seeded before the rows that point to it.
    static bool kesz = false;
    TaskaAdatok();
    if (kesz)
        return;
    kesz = true;
    // These rows refer to the job bag by its key 89721. They have no conflict clause, so only the
    // flag above keeps them from being repeated when the three entries using them are all made.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into ukszamla (taska, szamlaszam, kelt, hatarido, teljesites, netto, brutto) values"
        " (89721, 'KSZ-2026/114', '2026-11-12', '2026-11-20', '2026-11-12', 12.5, 3000),"
        " (89721, 'KSZ-2026/131', '2026-11-19', '2026-11-27', '2026-11-19', 8400, 1);"
        "insert into ukalvall (taska, datum, szamlaszam, megnevezes, ertek, db) values"
        " (89721, '2026-11-15', 'A-5512', 'Fóliázás külső partnernél', 35, 1000),"
        " (89721, '2026-11-21', 'F-0093', 'Futárszolgálat', 4500, 2)"));
}

}  // namespace

// Builds the entries, most of which seed the job bag first and then load a form from it. Rows used
// by one screen alone are inserted in its own lambda, after TaskaAdatok; where such an insert has
// no conflict clause, running the lambda again adds the rows again.
QList<TGalleryWindow> InvoicingJobBagWindows()
{
    return {
        GALLERY_MADE(TSzTaskaForm, "Táskák", ([] {
            TaskaAdatok();
            // The comma between the two pointers stands outside any round brackets, and the
            // preprocessor would take it for the end of a macro argument. That is why this lambda
            // alone is wrapped in an extra pair of brackets.
            TDataSet *fej = nullptr, *tetelek = nullptr;
            // Creates an invoice for partner 8972 and hands its head and items back through the
            // two pointers, which are null until then; the steps below depend on this call.
            UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, 8972);
            UjSzamla::UjSzamlaFormPeldany()->PrepareSzamfo(fej, 3, 8972);
            auto* f = CreateForm<TSzTaskaForm>(nullptr);
            // The picker gets the head and the items before SetSQL runs, so they are in place by
            // the time its lists are built.
            f->SzamlaFej = fej;
            f->SzamlaTetel = tetelek;
            f->SetSQL();
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TTaskaSzamlaraForm, "Számlára", [] {
            TaskaAdatok();
            auto* f = CreateForm<TTaskaSzamlaraForm>(nullptr);
            // The 1000 equals the quantity seeded as waiting (szamlazni) on this job bag, so the
            // dialog starts from the full amount.
            f->Betoltes(QStringLiteral("26/8972"), 1000);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSzamlaListaForm, "Számlák", [] {
            TaskaAdatok();
            // The item is tied to the job bag by its number "26/8972", not by its key; the 89721
            // in these rows is the invoice's own key, which merely has the same value. The figures
            // agree: 500 pieces at 80 make 40000, 27% VAT adds 10800, and the 50800 paid settles
            // the invoice in full.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into szamfo (kod, szamlaszam, kelt, teljesites, fizetes, netto, afa, fizetett) values"
                " (89721, '26/008972', '2026-11-20', '2026-11-18', '2026-11-28', 40000, 10800, 50800)"
                " on conflict do nothing;"
                "insert into szamal (kod, taska, nev, db, me, netto, afa) values"
                " (89721, '26/8972', '26/8972 Katalógus A4, 32 oldal', 500, 'db', 80, 27)"));
            auto* f = CreateForm<TSzamlaListaForm>(nullptr);
            f->Megnyitas(QStringLiteral("26/8972"), false);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TReszszamlaForm, "Részszámlák", [] {
            TaskaAdatok();
            // Both rows follow from the 1000 pieces of the job bag. The first has 400 pieces, 40%,
            // with 9000 + 12000 = 21000 net and 400 × 80 = 32000 to invoice; the second has 350
            // pieces, 35%, with 7875 + 10500 = 18375 and 28000. Together they cover 750 pieces.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into reszszamla (taska, kelt, db, szazalek, netto, muv, anyag, alv, szamlazando, ear, megjegyzes)"
                " values (89721, '2026-11-10', 400, 40, 21000, 9000, 12000, 2000, 32000, 80, 'Első szállítás'),"
                " (89721, '2026-11-24', 350, 35, 18375, 7875, 10500, 1750, 28000, 80, 'Második szállítás')"));
            // Created without an owner because the form does not exist yet; setParent below hands
            // the query to the form, so it is freed together with it.
            auto* t = CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = 89721"));
            t->Open();
            auto* f = CreateForm<TReszszamlaForm>(nullptr);
            t->setParent(f);
            f->Megnyitas(t);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUjReszForm, "Új részszámla", [] {
            auto* f = CreateForm<TUjReszForm>(nullptr);
            // Filled in by hand without touching the database. The numbers continue the partial
            // invoices above: 750 pieces so far and 250 now complete the 1000.
            f->edEddig->setText(QStringLiteral("750"));
            f->edDb->setText(QStringLiteral("250"));
            f->edMegjegyzes->setText(QStringLiteral("Utolsó szállítás"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TCSKOsszeForm, "Összevonás", [] {
            auto* f = CreateForm<TCSKOsszeForm>(nullptr);
            // Candidates are passed in directly as pairs of a text and a number, so this dialog
            // needs no seeded rows.
            f->Jeloltek({{QStringLiteral("12"), 2.5}, {QStringLiteral("11"), 1.5}, {QStringLiteral("31"), 1}});
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSzamlazandoKtgForm, "Számlázandó tételek", [] {
            TaskaAdatok();
            // The costs hang on the job 897211, not on the job bag 89721 it belongs to, and
            // Megnyitas below takes that same job key. The totals are quantity times price: 2 ×
            // 4500 = 9000 and 50 × 320 = 16000.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into munkaktg (kod, nev, me, mennyiseg, ar, total, kulonar) values"
                " (897211, 'Futárszolgálat Szegedre', 'alk', 2, 4500, 9000, true),"
                " (897211, 'Egyedi díszdoboz', 'db', 50, 320, 16000, true)"));
            auto* f = CreateForm<TSzamlazandoKtgForm>(nullptr);
            f->Megnyitas(897211);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TProofSzamlazasForm, "Proofok", [] {
            TaskaAdatok();
            // One proof names the job bag and the other has none, though both belong to partner
            // 8972, so the screen gets both kinds. The articles are protected against repetition,
            // the proofs are not.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into proofcikk (kod, megnevezes, vtsz) values (89721, 'Színproof A3', '4911'),"
                " (89722, 'Digitális proof', '4911') on conflict do nothing;"
                "insert into proofok (proof_kod, partner_kod, taskaszam, darab, ar, szamlazando, szamlazva, megjegyzes,"
                " rogzitette) values (89721, 8972, '26/8972', 2, 3500, true, false, 'Borító', 'Kiss Anna'),"
                " (89722, 8972, null, 4, 900, true, false, 'Névjegy', 'Kiss Anna')"));
            auto* f = CreateForm<TProofSzamlazasForm>(nullptr);
            // The job bag is given by its key here, while the proof rows store its number.
            f->Megnyitas(8972, 89721);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TBelyegzoForm, "Bélyegző", [] {
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into belyegzo (kod, nev, vtsz, kateg, ear) values ('B-10', 'Bélyegző 10 mm', '4911', 3, 1450),"
                " ('B-100', 'Bélyegző 100 mm', '4911', 3, 4200), ('C-1', 'Cserepárna', '4819', 4, 390)"
                " on conflict do nothing"));
            auto* f = CreateForm<TBelyegzoForm>(nullptr);
            // Called directly, since the lambda returns the form without showing it and the
            // loading would otherwise wait for the show event.
            f->FormShow();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSzallitokForm, "Szállítások", [] {
            TaskaAdatok();
            // The two notes differ in tipus and allapot, so more than one kind of row appears.
            // Their items find the job bag by number, and their 400 and 350 pieces match the two
            // partial invoices. The heads skip duplicates but the items do not.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into szallito (szam, kelt, tipus, ceg, varos, utca, allapot) values"
                " (89721, '2026-11-10', 1, 'Táska Kft.', 'Szeged', 'Fő u. 1.', 40),"
                " (89722, '2026-11-24', 2, 'Táska Kft.', 'Szeged', 'Fő u. 1.', 30) on conflict do nothing;"
                "insert into szallital (szam, taska, nev, db) values (89721, '26/8972', 'Katalógus A4, 32 oldal', 400),"
                " (89722, '26/8972', 'Katalógus A4, 32 oldal', 350)"));
            auto* f = CreateForm<TSzallitokForm>(nullptr);
            // An empty handler is put in before opening, so the form has something to call for
            // invoicing, and the call does nothing in the gallery.
            f->OnSzamlara = [](TDataSet*) {};
            f->Megnyitas(QStringLiteral("26/8972"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTaskaszamlaForm, "Táska számlázási infók", [] {
            TaskaAdatok();
            auto* t = CreateForm<TTaskaForm>(nullptr);
            // The job bag is loaded into the editor first, because the invoicing page bound to it
            // below takes its data from there.
            t->GetTaska(QStringLiteral("26/8972"));
            // The page comes from Taskaszamla::Lap() instead of being created here, and it is the
            // page, not the job-bag editor, that is returned.
            TTaskaszamlaForm* f = Taskaszamla::Lap();
            f->Kotes(t);
            // The text is passed in ready-made, its two lines separated by a bare carriage return.
            f->SzamlaInfo(QStringLiteral("Fizetési mód: átutalás 8 nap\rKintlévőség: 0 Ft"));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TTaskaUKSzamlaForm, "Egyéb számlák és költségek", [] {
            UKAdatok();
            auto* t = CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = 89721"));
            t->Open();
            auto* f = CreateForm<TTaskaUKSzamlaForm>(nullptr);
            // Ownership passes to the form before it is bound, as in the partial-invoice entry, so
            // the query lives as long as the form that reads from it.
            t->setParent(f);
            f->Kotes(t);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TUkSzamlaForm, "Számla", [] {
            UKAdatok();
            auto* f = CreateForm<TUkSzamlaForm>(nullptr);
            // Both seeded invoices are selected, though the dialog edits one record: it stands on
            // the row with the lowest kod once the query is open.
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from ukszamla where taska = 89721 order by kod"));
            q->Open();
            f->dsSzamla->SetDataSet(q);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TAlvallKtgForm, "Alvállalkozói költség", [] {
            UKAdatok();
            auto* f = CreateForm<TAlvallKtgForm>(nullptr);
            // Built like the invoice dialog above: the form owns the query, which must be open and
            // bound before the form is returned.
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from ukalvall where taska = 89721 order by kod"));
            q->Open();
            f->dsKoltseg->SetDataSet(q);
            return static_cast<QWidget*>(f);
        }),
    };
}
