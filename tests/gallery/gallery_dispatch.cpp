// The gallery lines of dispatch/ and of the finished-goods item windows:
// the finished-goods voucher list, the receipt modification dialog, the
// package split, the item card, the article list with its raw-material
// need and the package list on a small finished-goods stock of the
// gallery's database (two items, received in packages, one package moved).

#include "tests/gallery/gallery.h"

#include "dispatch/csomagbontasform.h"
#include "dispatch/karubizbeszallitas_itemform.h"
#include "dispatch/karubizonylat_listaform.h"
#include "dispatch/karucikk_listaform.h"
#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"

#include "platform/db/pgconnection.h"

#include <QPlainTextEdit>

namespace {

constexpr int CKaruCikk = 9801;

// The receipts of the gallery's items; the head of the first, and a
// package of a known key for the split.
int KeszaruAdatok(int& vFej)
{
    static int csomag = 0, fej = 0;
    if (csomag == 0) {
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
        for (int i = 0; i < 3; ++i)
            keszarudatamodule::KeszaruBeszallitas(CKaruCikk, 9801, 9801, 500 + 250 * i, 180, {}, 9801, QStringLiteral("PO-4471"),
                                                  {}, QStringLiteral("SZL-2026/118"), QStringLiteral("26/9701"),
                                                  QStringLiteral("Beérkezés a kötészetből"), {}, 0, 0);
        keszarudatamodule::KeszaruBeszallitas(9802, 9801, 9802, 12000, 9, {}, 0, {}, {}, QStringLiteral("SZL-2026/120"),
                                              {}, {}, {}, 0, 0);
        csomag = DefaultPgConnection()->QueryValue(QStringLiteral("select min(kod) from karucsomag where cikk = 9801"))
                     .toInt();
        fej = DefaultPgConnection()->QueryValue(QStringLiteral("select bizfejkod from karubiztet where csomag = $1"),
                                               {csomag}).toInt();
        DefaultPgConnection()->ExecSQL(QStringLiteral(
            "insert into karucsomag (kod, cikk, raktar, rakhely, mennyiseg, aktiv, csomagszam, kulsomegrszam, taskaszam,"
            " cikkbeszarnetto) values (9801, 9801, 9801, 9802, 500, 1, 'D-9801', 'PO-4471', '26/9701', 180)"
            " on conflict do nothing;"
            "insert into cikk (kod, cikkszam, nev, me) values (9801, 'KARTON-350', 'Karton 350 g', 'ív')"
            " on conflict do nothing;"
            "insert into karualapanyag (karucikk, cikk, mennyiseg, megjegyzes) values (9801, 9801, 0.25,"
            " 'Négy doboz egy ívből')"));
    }
    vFej = fej;
    return 9801;
}

}  // namespace

QList<TGalleryWindow> DispatchWindows()
{
    return {
        Daily(GALLERY_MADE(TfrmKaruBizonylat_Lista, "Készáru bizonylatok", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruBizonylat_Lista>(nullptr);
            f->Init();
            f->btnStartClick();
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruBizBeszallitas_Item, "Beszállítási bizonylat módositása", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruBizBeszallitas_Item>(nullptr);
            f->Init(fej);
            f->edModositasOka->setText(QStringLiteral("Hibás beszerzési ár"));
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmCsomagBontas, "Csomagbontás (00009801)", [] {
            int fej = 0;
            const int csomag = KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmCsomagBontas>(nullptr);
            f->Init(csomag);
            for (double m : {200.0, 200.0, 100.0})
                f->UjSor(m);
            f->memMegjegyzes->setPlainText(QStringLiteral("Kiszállítás két címre"));
            return static_cast<QWidget*>(f);
        })),
        Daily(GALLERY_MADE(TfrmKaruCikk_Item, "Készáru cikk - KD-2026-01", [] {
            int fej = 0;
            KeszaruAdatok(fej);
            auto* f = CreateForm<TfrmKaruCikk_Item>(nullptr);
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
    };
}
