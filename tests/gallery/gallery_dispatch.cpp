// The gallery lines of dispatch/: the finished-goods voucher list, the
// receipt modification dialog and the package split on a small
// finished-goods stock of the gallery's database (two items, received in
// packages, one package moved).

#include "tests/gallery/gallery.h"

#include "dispatch/csomagbontasform.h"
#include "dispatch/etikettnyomtatas.h"
#include "dispatch/gs1csomagcimkeform.h"
#include "dispatch/karubizbeszallitas_itemform.h"
#include "dispatch/karubizonylat_listaform.h"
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
            " on conflict do nothing"));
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
        GALLERY_MADE(TEtikettNyomtatasForm, "Címke nyomtatás", [] {
            // Four bundle labels of instruction 9801 printed, the fifth next.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into gyujtok (gyuj_taska, gyuj_diszpo, gyuj_sorszam, gyuj_mennyiseg, gyuj_allapot,"
                " gyuj_rogzitette, gyuj_x_ins_date) select 9801, 9801, n, 100, 1, 'Kovács Anna',"
                " timestamp '2026-12-18 09:00' + n * interval '1 minute' from generate_series(1, 4) n"
                " on conflict do nothing"));
            auto* f = CreateForm<TEtikettNyomtatasForm>(nullptr);
            f->pld = 1050;
            f->koteg = 100;
            f->lapon = 4;
            f->Osszes = 10;
            f->FDiszpokod = 9801;
            f->FTaska = 9801;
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
            f->Betoltes(9802);
            return static_cast<QWidget*>(f);
        }),
    };
}
