// The gallery lines of the finished-goods customer orders: the order form
// with its lines, the order list and the confirmation letter, on a few
// orders of the gallery's database; the data dialog of a finished-goods
// delivery note.

#include "tests/gallery/gallery.h"

#include "finishedgoods/karurendeles_itemform.h"
#include "finishedgoods/karuszallitoadatok.h"
#include "finishedgoods/karurendeles_listform.h"
#include "finishedgoods/karuvissza_itemform.h"
#include "finishedgoods/keszarurendelesisor.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include "platform/db/pgconnection.h"

#include <QDate>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// Three orders of one partner, the first with four lines; its key.
int RendelesAdatok()
{
    // The zero doubles as "not seeded yet". The first call runs the inserts and sets the key, and
    // a later call in the same process returns it without touching the database, so each window
    // below can ask for it without caring which one is made first.
    static int kod = 0;
    if (kod == 0) {
        // One batch, its statements in the order of their references: partner, articles, order
        // heads, then lines that name a head in rendelfej and an article in cikk. A row that
        // conflicts with a stored one is skipped, so a value changed here does not reach a
        // database that was filled before.
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into partner (code, company, zip, city, street) values (9811, 'Díszdoboz Kereskedelmi Kft.', '9021',"
            " 'Győr', 'Baross út 12.') on conflict do nothing;"
            "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev, meegyseg, listaar, listaardb, arfolyam, afa,"
            " fsc_minosites) values"
            " (9811, 9811, 'DD-2026-001', 'EAN 5990001000011', 'Díszdoboz A4 fedeles', 'db', 450, 1, 1, 27, 'FSC Mix 70%'),"
            " (9812, 9811, 'DD-2026-002', null, 'Díszdoboz A5', 'db', 310, 1, 1, 27, null),"
            " (9813, 9811, 'CM-2026-010', null, 'Öntapadó címke 50x30', 'db', 8500, 1000, 1, 27, null),"
            " (9814, 9811, 'TS-2026-004', null, 'Papírtasak logóval', 'db', 120, 1, 1, 27, null) on conflict do nothing;"
            "insert into karurendelfej (kod, partner, ceg, megrendelesszam, kulsomegrszam, kelt, szallitas_datuma,"
            " statusz, isz, varos, utca, kontakt, tel, nyomda_szallit, megjegyzes) values"
            " (9811, 9811, 'Díszdoboz Kereskedelmi Kft.', '9811/260203-01', 'PO-2026/114', '2026-02-03 09:12',"
            " '2026-02-17 10:00', 10, '9021', 'Győr', 'Baross út 12.', 'Horváth Eszter', '+36 96 555 123', 1,"
            " 'Rámpán átvétel 8-14 óra között'),"
            " (9812, 9811, 'Díszdoboz Kereskedelmi Kft.', '9811/260205-01', 'PO-2026/121', '2026-02-05 14:40',"
            " '2026-02-26 10:00', 5, '9021', 'Győr', 'Baross út 12.', 'Horváth Eszter', '+36 96 555 123', 1, null),"
            " (9813, 9811, 'Díszdoboz Kereskedelmi Kft.', '9811/260209-01', null, '2026-02-09 08:05',"
            " '2026-02-12 10:00', 30, '9021', 'Győr', 'Baross út 12.', 'Horváth Eszter', '+36 96 555 123', 1, null)"
            " on conflict do nothing;"
            "insert into karurendeltet (kod, rendelfej, cikk, cikknev, cikkszam, mennyiseg, egyedi_cikk_ar, kedvezmeny,"
            " kiutalt, leszallitott, statusz, megjegyzes) values"
            " (9811, 9811, 9811, 'Díszdoboz A4 fedeles', 'DD-2026-001', 2500, 440, 0, 1000, 0, 10, 'FSC Mix 70%'),"
            " (9812, 9811, 9812, 'Díszdoboz A5', 'DD-2026-002', 1200, 310, 5, 0, 0, 10, null),"
            " (9813, 9811, 9813, 'Öntapadó címke 50x30', 'CM-2026-010', 20000, 8500, 0, 20000, 0, 10, null),"
            " (9814, 9811, 9814, 'Papírtasak logóval', 'TS-2026-004', 800, 120, 0, 0, 800, 30, null),"
            " (9815, 9812, 9812, 'Díszdoboz A5', 'DD-2026-002', 600, 310, 0, 0, 0, 5, null),"
            " (9816, 9813, 9814, 'Papírtasak logóval', 'TS-2026-004', 300, 120, 0, 0, 300, 30, null)"
            " on conflict do nothing"));
        // Set after the inserts have returned. If ExecSQL leaves by an exception, kod stays 0 and
        // the next call tries again.
        kod = 9811;
    }
    return kod;
}

}  // namespace

// Each lambda makes its form, brings it to a filled state and returns it. The cast to QWidget*
// fixes the lambda's return type, which would otherwise be deduced as the form's own class.
QList<TGalleryWindow> KaruRendelesWindows()
{
    return {
        Daily(GALLERY_MADE(TfrmKaruRendeles_Item, "Készáru megrendelés", [] {
            auto* f = CreateForm<TfrmKaruRendeles_Item>(nullptr);
            // The orders are seeded while the arguments are evaluated, so the rows are stored
            // before Init starts. The form gets 9811, the order with four lines.
            f->Init(RendelesAdatok(), -1);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruRendeles_Lista, "Készáru megrendelések", [] {
            // Called for its inserts alone. The list takes no order key, but the three orders have
            // to be stored before Init.
            RendelesAdatok();
            auto* f = CreateForm<TfrmKaruRendeles_Lista>(nullptr);
            f->Init(nullptr);
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKeszarurRendelesiSor, "Készáru rendelés", [] {
            auto* f = CreateForm<TfrmKeszarurRendelesiSor>(nullptr);
            // Both numbers are set before the first click, so the handler already finds them. The
            // three lines below add up to 5500, against 5000 here.
            f->FRendelt = 5000;
            f->keszlet = 1200;
            // The elements of the list must all have one type, std::pair<int, double>. That is why
            // the quantities are written as 2000.0; a plain 2000 in one of them would break the
            // deduction and not compile.
            for (const auto& [nap, db] : {std::pair{10, 2000.0}, std::pair{40, 2000.0}, std::pair{70, 1500.0}}) {
                // Each round is click, three fields, Post. The fields go into the record csData
                // stands on after the click, and Post closes it before the next round asks for
                // another.
                f->btnUjClick();
                // Counted from a fixed day, not from today, so the window shows the same dates
                // whenever it is made: 10, 40 and 70 days give 11 January, 10 February and 12
                // March 2027.
                f->csData->FieldByName(QStringLiteral("datum"))->SetValue(QDate(2027, 1, 1).addDays(nap));
                f->csData->FieldByName(QStringLiteral("tarolas_kezdete"))->SetValue(QDate(2027, 1, 1).addDays(nap));
                f->csData->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(db);
                f->csData->Post();
            }
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruVissza_Item, "Készáru megrendelés visszaigazolás", [] {
            auto* f = CreateForm<TfrmKaruVissza_Item>(nullptr);
            // The order key is the second argument here, while the order form above takes it as
            // the first.
            f->Init(0, RendelesAdatok());
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TfrmKaruSzallitoAdatok, "Készáru szállítólevél visszaérkeztetés", [] {
            // Needs no seeded rows: the editors are filled directly, and nothing is read from the
            // database by this lambda.
            auto* f = CreateForm<TfrmKaruSzallitoAdatok>(nullptr);
            f->memMegjegyzes->setPlainText(QStringLiteral("Rámpa 3, délelőtt"));
            f->seRaklap->setValue(4);
            f->seRaklap2->setValue(1);
            f->seVisszaRaklap->setValue(2);
            f->seFuvar->setValue(1);
            return static_cast<QWidget*>(f);
        }),
    };
}
