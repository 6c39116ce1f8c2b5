// The gallery lines of the reporting screens: the transaction log of an
// invoice number with two attempts, the first one's steps and the details
// read from the service's answer; the overview on invoices of the last
// days in every reporting state; the submission of one invoice after its
// check, with the errors found; the transaction-id lookup.

#include "tests/gallery/gallery.h"

#include "invoicing/data/szdata.h"
#include "invoicing/lists/navszamlafeladas.h"
#include "invoicing/lists/navszamlainfok.h"
#include "invoicing/lists/navtransactions.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"

// Builds the entries without a shared seeding function. Each lambda that needs data uses its own
// range of keys, from 99710, 99720 and 99730, and its inserts skip rows that already exist, so no
// run-once flag is needed and the lambdas can run in any order or repeatedly. A new insert here
// should keep to that.
QList<TGalleryWindow> InvoicingListWindows()
{
    return {
        GALLERY_MADE(TNAVTransactionsForm, "NAV Online Számla Tranzakció Log", [] {
            // The invoice and both transactions are stored under the active company.
            const int ceg = SzData::AktivCeg();
            // Two attempts for one invoice: 99710 ended ABORTED at 09:12 and 99711 ended DONE at
            // 11:40. Only the first has history rows, a submission at 09:12 and a failure at
            // 09:14. The failure's statuszindok is JSON with a validation code and message, which
            // the details are read from, so it has to stay valid JSON through both the C++ escapes
            // and the SQL quotes.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into szamfo (kod, szamlaszam, cegkod, nev, isz, varos, cim, adoszam, kelt) values"
                " (99710, '26/9710', %1, 'Pannon Reklám Kft.', '6720', 'Szeged', 'Kárász utca 5.', '12345678-2-06',"
                " '2026-03-02') on conflict do nothing;"
                "insert into nav_trans (kod, ceg_kod, szamfo_kod, szamlaszam, statusz, feladando, feladas_indoka,"
                " kuldottxml, verzio, transaction_id, nav_statusz, uzenet, x_ins_date) values"
                " (99710, %1, 99710, '26/9710', 'feldolgozva_hibaval', true, 'Beküldendő számla (3.0)',"
                " '<?xml version=\"1.0\" encoding=\"UTF-8\"?><InvoiceData/>', '3.0', '3IKKGTXWZ11A2LWC', 'ABORTED',"
                " 'A NAV hibával dolgozta fel a számlát.', '2026-03-02 09:12'),"
                " (99711, %1, 99710, '26/9710', 'feldolgozva', true, 'Javított beküldés (3.0)',"
                " '<?xml version=\"1.0\" encoding=\"UTF-8\"?><InvoiceData/>', '3.0', '3IKKGTXWZ11A2LWD', 'DONE',"
                " null, '2026-03-02 11:40') on conflict do nothing;"
                "insert into nav_trans_hist (kod, trans_kod, statusz, statuszindok, verzio, nav_statusz, x_ins_date) values"
                " (99710, 99710, 'bekuldve', 'TVX3C0D1E2F3A4B5C6D7E8F9_1', '3.0', null, '2026-03-02 09:12'),"
                " (99711, 99710, 'feldolgozva_hibaval', '{\"businessValidationMessages\":{\"validationResultCode\":\"ERROR\","
                "\"validationErrorCode\":\"INCORRECT_VAT_CODE\",\"message\":\"A tétel áfakulcsa nem megfelelő\"}}',"
                " '3.0', 'ABORTED', '2026-03-02 09:14')"
                " on conflict do nothing").arg(ceg));
            auto* f = CreateForm<TNAVTransactionsForm>(nullptr);
            // The number goes in before the search is triggered, and is the one both seeded
            // attempts carry.
            f->eSzamlaszam->SetText(QStringLiteral("26/9710"));
            f->btnKeresesClick();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NAV_Onl_Szamla_Infok, "NAV Online számla információk", [] {
            const int ceg = SzData::AktivCeg();
            // Dates are counted back from current_date, one to four days, so the invoices fall
            // among the latest ones on whatever day the gallery runs. On a database kept from an
            // earlier run the old rows, and so their old dates, remain. Four invoices have a
            // transaction: two failed, one processed and one sent but still without a transaction
            // id. The fifth, 99724, has none at all, which gives the state of an invoice not yet
            // submitted.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into szamfo (kod, szamlaszam, cegkod, nev, isz, varos, cim, netto, afa, dev, kelt) values"
                " (99720, '26/9720', %1, 'Dél-alföldi Nyomda Kft.', '6724', 'Szeged', 'Pulz utca 2.', 184000, 49680, 'HUF', current_date - 1),"
                " (99721, '26/9721', %1, 'Tisza Papír Zrt.', '6000', 'Kecskemét', 'Izsáki út 10.', 52500, 14175, 'HUF', current_date - 2),"
                " (99722, '26/9722', %1, 'Alpha Werbung GmbH', '1010', 'Wien', 'Ring 4', 1200, 0, 'EUR', current_date - 2),"
                " (99723, '26/9723', %1, 'Kiss Anna', '6720', 'Szeged', 'Tisza Lajos krt. 8.', 36000, 9720, 'HUF', current_date - 3),"
                " (99724, '26/9724', %1, 'Makó Print Bt.', '6900', 'Makó', 'Széchenyi tér 1.', 410000, 110700, 'HUF', current_date - 4)"
                " on conflict do nothing;"
                "insert into nav_trans (kod, ceg_kod, szamfo_kod, szamlaszam, statusz, feladando, verzio, transaction_id) values"
                " (99720, %1, 99720, '26/9720', 'feldolgozva_hibaval', true, '3.0', '3IKKGTXWZ11A2LWE'),"
                " (99721, %1, 99721, '26/9721', 'feldolgozva', true, '3.0', '3IKKGTXWZ11A2LWF'),"
                " (99722, %1, 99722, '26/9722', 'bekuldve', true, '3.0', null),"
                " (99723, %1, 99723, '26/9723', 'feldolgozva_hibaval', true, '3.0', '3IKKGTXWZ11A2LWG')"
                " on conflict do nothing").arg(ceg));
            auto* f = CreateForm<Tfrm_NAV_Onl_Szamla_Infok>(nullptr);
            // Loads the overview, so it has to come after the inserts; the form is not given any
            // invoice number, unlike its two neighbours.
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_NAV_Szamla_Feladas, "NAV Online számla feladás", [] {
            const int ceg = SzData::AktivCeg();
            // The company record is added only when cegadat is empty, so existing company data is
            // never replaced. The item insert is guarded by "not exists" on its invoice key, which
            // keeps the invoice at a single item. Its figures match the head: 500 pieces at 500
            // make 250000, and 27% of that is 67500.
            DefaultPgConnection()->ExecSQL(QStringLiteral(
                "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam)"
                " select 0, true, 'Tervix Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Váci', 'út', '10'"
                " where not exists (select 1 from cegadat);"
                "insert into partner (code, company, orszagtipus, adoszam) values (99730, 'Szegedi Plakát Kft.', 0,"
                " '12345678-2-06') on conflict do nothing;"
                "insert into szamfo (kod, szamlaszam, cegkod, partner, nev, isz, varos, cim, adoszam, netto, afa, dev,"
                " arfolyam, kelt, teljesites, fizetes, orszagtipus) values (99730, '26/9730', %1, 99730,"
                " 'Szegedi Plakát Kft.', '6720', 'Szeged', '', '12345678-2-06', 250000, 67500, 'HUF', 1, current_date,"
                " current_date, current_date + 8, 0) on conflict do nothing;"
                "insert into szamal (kod, nev, me, db, netto, afa) select 99730, 'Plakát B1, 4+0', 'db', 500, 500, 27"
                " where not exists (select 1 from szamal where kod = 99730)").arg(ceg));
            auto* f = CreateForm<Tfrm_NAV_Szamla_Feladas>(nullptr);
            // Ellenorzes is called without an invoice number, so the field must be filled first.
            // Only the check is called here.
            f->eSzamlaszam->SetText(QStringLiteral("26/9730"));
            f->Ellenorzes(false);
            return static_cast<QWidget*>(f);
        }),
        // The overview's transaction-id lookup asks in the program's input dialog.
        Named(GALLERY_SHOWN(Tfrm_GetValue, "Tranzakciószám alapján számlaszám",
                            [] { NAV_Onl_Szamla_Infok::SzamlaszamTranzakciobol(); }, false),
              "Tfrm_GetValue_NavTranzakcio"),
    };
}
