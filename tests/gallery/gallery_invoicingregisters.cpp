// The gallery lines of the invoice editor's registers: the discount dialog,
// the extra item master and the tariff-code register with a few rows, the
// per-area tax-accounting editor on one of them, the Revolution list and
// the logo holder with a sample picture.

#include "tests/gallery/gallery.h"

#include "framework/tervixquery.h"
#include "invoicing/registers/borvinta_szamla_cikktorzs.h"
#include "invoicing/registers/elolegszamlak.h"
#include "invoicing/registers/szamlaengedmeny.h"
#include "invoicing/registers/tolvenk_logok.h"
#include "invoicing/registers/vtszform.h"
#include "platform/db/pgconnection.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Seeds the tariff codes, the extra items and the Revolution article numbers together, for the
// four register entries that call it.
void RegiszterAdatok()
{
    // The rows of borvinta_szamla_cikktorzs have no conflict clause, so without this flag each of
    // the calling entries would add the three items again.
    static bool kesz = false;
    if (kesz)
        return;
    kesz = true;
    // The tariff codes have different VAT rates, 27, 5 and 0. Only 4911 has the two
    // semicolon-separated tax-accounting texts, and only the zero-rated 4819 has an exemption
    // code. The extra items refer to 4819 and 4911, so those two should stay in the list.
    DefaultPgConnection()->ExecSQL(QStringLiteral(
        "insert into vtsz (kod, nev, vtsz_leiras, afa, kontir, nav_adomentes_id, vtsz_ntax_afatip_huf, vtsz_ntax_kontir_huf)"
        " values ('4911', 'Nyomtatvány', 'Reklámnyomtatvány, katalógus', 27, '911', null, ';EU;EX;', '911;912;913;911'),"
        " ('4901', 'Könyv', 'Nyomtatott könyv, brosúra', 5, '912', null, null, null),"
        " ('4819', 'Doboz', 'Hajtogatott doboz papírból', 0, '913', 'AAM', null, null)"
        " on conflict do nothing;"
        "insert into borvinta_szamla_cikktorzs (nev, cikkszam, vtsz) values"
        " ('Díszdoboz bornak, 1 palackos', 'BD-1', '4819'), ('Borcímke, öntapadós', 'BC-20', '4911'),"
        " ('Borlap, A4', 'BL-4', '4911');"
        "insert into revo_cikkszamok (cikkszam) values ('R-1001'), ('R-1002') on conflict do nothing;"));
}

}  // namespace

// Builds the entries; the discount dialog and the logo holder need no database rows and are filled
// through their widgets.
QList<TGalleryWindow> InvoicingRegisterWindows()
{
    return {
        GALLERY_MADE(TSzamlaEngedmenyForm, "Számla tétel", [] {
            auto* f = CreateForm<TSzamlaEngedmenyForm>(nullptr);
            f->Eng->setValue(10);
            f->cbMinden->setChecked(true);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TElolegszamlakForm, "Előlegszámlák", [] {
            // An advance of 100000 with 60000 used leaves 40000, so the invoice still has
            // something to offer. A repeated run keeps the head but inserts its item once more, as
            // the item has no conflict clause.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into partner (code, company) values (8971, 'Előleg Kft.') on conflict do nothing;"
                "insert into szamfo (kod, szamlaszam, partner, nev, kelt, dev, netto, eloleg, felhasznalteloleg,"
                " storno, stornozott) values (89711, '26/000711', 8971, 'Előleg Kft.', '2026-11-02', 'HUF', 100000,"
                " 100000, 60000, false, false) on conflict do nothing;"
                "insert into szamal (kod, tipus, taska, nev, vtsz, me, db, netto, afa) values"
                " (89711, 2, '26/0711', 'Katalógus előleg', '4911', 'db', 1, 100000, 27)"));
            auto* f = CreateForm<TElolegszamlakForm>(nullptr);
            f->Megnyitas(8971);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_Borvinta_Szamla_Cikktorzs, "Borvinta számla cikktörzs", [] {
            RegiszterAdatok();
            auto* f = CreateForm<Tfrm_Borvinta_Szamla_Cikktorzs>(nullptr);
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TVTSzForm, "VTSz", [] {
            RegiszterAdatok();
            auto* f = CreateForm<TVTSzForm>(nullptr);
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NTAX_IranyDev_Szerk, "NTAX kontír adatok irány/deviza szerinti szerkesztése", [] {
            RegiszterAdatok();
            auto* f = CreateForm<Tfrm_NTAX_IranyDev_Szerk>(nullptr);
            // The register is created only for its query and is never returned. It is parented to
            // the editor, so the query stays alive as long as the editor does.
            auto* r = CreateForm<TVTSzForm>(f);
            r->Megnyitas();
            // Moves to the one seeded row that has tax-accounting texts. Without it Betoltes would
            // load whatever row the register stands on after opening.
            r->q_vtsz->Locate(QStringLiteral("kod"), QStringLiteral("4911"), {});
            f->Betoltes(r->q_vtsz);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_Tolvenk_Logok, "Logók", [] {
            // The holder with a sample picture in place of the shop's logo.
            auto* f = CreateForm<Tfrm_Tolvenk_Logok>(nullptr);
            QPixmap kep(180, 60);
            // A new QPixmap has undefined content, so it is filled before the text is drawn over
            // it.
            kep.fill(QColor(0x2e, 0x7d, 0x32));
            QPainter p(&kep);
            p.setPen(Qt::white);
            p.drawText(kep.rect(), Qt::AlignCenter, QStringLiteral("Webáruház"));
            // Finishes the drawing before the picture is handed on; otherwise the painter would
            // stay active on it until the lambda returns.
            p.end();
            f->img_tirvalesk_logo->setPixmap(kep);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_Revo_Cikkek, "REVOLUTION cikkek listája", [] {
            RegiszterAdatok();
            auto* f = CreateForm<Tfrm_Revo_Cikkek>(nullptr);
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
    };
}
