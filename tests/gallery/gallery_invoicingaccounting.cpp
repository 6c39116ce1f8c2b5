// The gallery lines of the money after the invoice: the payment desk on a
// partly paid invoice, its correction dialog and the unsettled invoices,
// the transfers of an incoming invoice and the transfer dialog, the
// accounting export's settings, the own bank accounts, the invoice list,
// the accounting packages' VAT-code lists.

#include "tests/gallery/gallery.h"

#include "invoicing/accounting/afakodlista.h"
#include "invoicing/accounting/atut.h"
#include "invoicing/accounting/feladastolvenk.h"
#include "invoicing/accounting/fizet.h"
#include "invoicing/accounting/sajatbank.h"
#include "invoicing/accounting/szamalmodos.h"
#include "invoicing/accounting/tempszamal.h"
#include "invoicing/accounting/szamlist.h"
#include "invoicing/accounting/szamlistnyomtatas.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"

namespace {

// Seeds one outgoing forint invoice, one in euro and one incoming invoice, all of partner 8721 and
// the active company, with payments on the first and the last. The entries below that open
// invoices 87211 or 87213 rely on these keys, so a changed key has to be changed there too.
void PenzAdatok()
{
    // Lets the inserts run once per process, however many entries call in. The heads carry "on
    // conflict do nothing", but the rows of fizetes and bfizetes do not, so a second run would add
    // the payments again and they would no longer add up to the paid amount on the head.
    static bool kesz = false;
    if (kesz)
        return;
    // Set before the SQL runs, so a failed insert is not tried again by the next entry in the same
    // process.
    kesz = true;
    // The amounts agree with each other and should stay so. Invoice 87211 is 100000 + 27000 =
    // 127000 gross, its payments 30000 + 20000 make the 50000 in fizetett, and 77000 stays open.
    // The euro invoice has 1000 net at 392.15, stored as 392150 in forint, and nothing paid. The
    // incoming 87213 is 101600 gross with 40000 paid, leaving 61600. The single arg() call fills
    // all the %1 places with the active company, as QString::arg replaces every occurrence of the
    // lowest marker.
    DefaultPgConnection()->ExecSQL(
        QStringLiteral(
            "insert into partner (code, company) values (8721, 'Pannon Reklám Kft.') on conflict do nothing;"
            "insert into szamfo (kod, szamlaszam, partner, nev, isz, varos, cim, cegkod, kelt, teljesites, fizetes, dev,"
            " arfolyam, netto, afa, fizetett, dnetto, dafa, dfizetett, storno, stornozott) values"
            " (87211, '26/8721', 8721, 'Pannon Reklám Kft.', '6720', 'Szeged', 'Kárász utca 5.', %1, '2026-11-02',"
            " '2026-11-02', '2026-11-10', 'HUF', 1, 100000, 27000, 50000, 100000, 27000, 50000, false, false),"
            " (87212, '26/8722', 8721, 'Pannon Reklám Kft.', '6720', 'Szeged', 'Kárász utca 5.', %1, '2026-11-05',"
            " '2026-11-05', '2026-11-20', 'EUR', 392.15, 392150, 105880, 0, 1000, 270, 0, false, false)"
            " on conflict do nothing;"
            "insert into fizetes (kod, datum, dertek, ertek, szam, banki, memo) values"
            " (87211, '2026-11-06', 30000, 30000, 'OTP-1106', true, 'Első részlet'),"
            " (87211, '2026-11-08', 20000, 20000, 'P-0042', false, null);"
            "insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, dev, arfolyam, netto, afa, dnetto,"
            " dafa, fizetett, dfizetett) values (87213, 8721, 'PR-2026/118', 'B26/0118', %1, 'Pannon Reklám Kft.',"
            " '2026-11-03', 'HUF', 1, 80000, 21600, 80000, 21600, 40000, 40000) on conflict do nothing;"
            "insert into bfizetes (kod, szam, datum, dertek, ertek, bankszam, bankdatum, bank, banki, memo) values"
            " (87213, '1', '2026-11-09', 40000, 40000, 'K-2026/311', '2026-11-09', '11700000-12345678', true,"
            " 'Első utalás')")
            .arg(SzData::AktivCeg()));
}

}  // namespace

// Builds the list of entries. Most hold a lambda that seeds its rows, creates the form without a
// parent, loads it and returns it as a QWidget*; the GALLERY_WINDOW lines give just a type and a
// title. Seeding comes before loading in these lambdas, as a form opened first would have queried
// tables without the sample rows.
QList<TGalleryWindow> InvoicingAccountingWindows()
{
    return {
        Daily(GALLERY_MADE(TFizetForm, "Kiegyenlítések", [] {
            PenzAdatok();
            auto* f = CreateForm<TFizetForm>(nullptr);
            // The payment desk is opened by the printed invoice number, while the transfer list
            // further down takes the numeric key 87213.
            f->Megnyitas(QStringLiteral("26/8721"));
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TUjFizetForm, "Módosítás", [] {
            PenzAdatok();
            auto* f = CreateForm<TUjFizetForm>(nullptr);
            // Created on the heap with the form as its constructor argument, because the dialog
            // goes on showing this object's payments after the lambda has returned; a local object
            // would be gone by then.
            auto* sz = new TTervixKimenoSzamlaData(f);
            // The invoice has to be open before its payments and its currency are asked for below.
            sz->Megnyitas(87211);
            // The dialog has no opening call here; it is bound by hand to the payments of the
            // invoice, 30000 and 20000, and the currency label is filled separately.
            f->dsFizetes->SetDataSet(sz->dsFizetesek(true));
            f->lblDev->setText(sz->daDev());
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TKiegylistForm, "Kiegyenlítetlen számlák", [] {
            PenzAdatok();
            auto* f = CreateForm<TKiegylistForm>(nullptr);
            // Starts the query with the form's settings as created. Of the seeded outgoing
            // invoices both have something unpaid: 77000 on 87211 and the full 1270 euro on 87212.
            f->SetSQL();
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TKiegystatform, "Kiegyenlítések lekérdezése"),
        Daily(GALLERY_MADE(TAtut2Form, "Kiegyenlítések", [] {
            PenzAdatok();
            auto* f = CreateForm<TAtut2Form>(nullptr);
            // Takes the key in bszamfo, not the supplier's number PR-2026/118 or the register
            // number B26/0118.
            f->Megnyitas(87213);
            return static_cast<QWidget*>(f);
        })),
        GALLERY_MADE(TAtutForm, "Átutalás", [] {
            PenzAdatok();
            auto* f = CreateForm<TAtutForm>(nullptr);
            // The incoming counterpart of the correction dialog above: the invoice object again
            // goes with the form, and is opened before its dataset is bound.
            auto* sz = new TTervixBejovoSzamlaData(f);
            sz->Megnyitas(87213);
            f->dsAtutalas->SetDataSet(sz->dsFizetesek(true));
            return static_cast<QWidget*>(f);
        }),
        GALLERY_WINDOW(TFeladasTolvenkForm, "Feladás"),
        // the heads' grid shows the invoices and room for more without dragging the splitter
        Checked(Daily(GALLERY_MADE(TSzamListForm, "Listázás - Kimenő számlák", [] {
            PenzAdatok();
            // Must follow PenzAdatok, since the update finds nothing until the two invoices exist.
            // The "fizmod is null" condition keeps a payment method that is already set, so
            // repeating the statement changes nothing.
            DefaultPgConnection()->ExecSQL(
                QStringLiteral("insert into fizmod (kod, nev) values (2, 'Átutalás') on conflict do nothing;"
                               "update szamfo set fizmod = 2 where kod in (87211, 87212) and fizmod is null"));
            auto* f = CreateForm<TSzamListForm>(nullptr);
            f->ClearFilter();
            // Runs the listing with the filter just cleared, as if the start button were pressed.
            // The check attached to this entry looks at the grid gSQL on the returned form, so the
            // rows have to be there before the return.
            f->btnStartClick();
            return static_cast<QWidget*>(f);
        })), [](QWidget* w) { return ShowsRows(w, QStringLiteral("gSQL"), 8); }),
        GALLERY_WINDOW(TSzLParamForm, "Nyomtatás"),
        GALLERY_WINDOW(TTetelExportForm, "Tétel export"),
        GALLERY_MADE(TTempSzamalForm, "Sablonok", [] {
            // Neither a guard nor a conflict clause here, so each run of this lambda adds two more
            // templates.
            DefaultPgConnection()->ExecSQL(QStringLiteral("insert into tempszamal (szoveg, vtsz, ear, me) values"
                                                          " ('Plakát A2 színes', null, 1250, 'db'),"
                                                          " ('Névjegy 100 db', null, 4800, 'csomag')"));
            auto* f = CreateForm<TTempSzamalForm>(nullptr);
            // The query belongs to the form and lives as long as it does. Sorting by kod after the
            // text gives templates with equal text a fixed order, which matters when the same two
            // have been inserted more than once.
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from TempSzamal order by szoveg, kod"), true);
            q->Open();
            f->Megnyitas(q);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSzamalModosForm, "Módosítás", [] {
            PenzAdatok();
            auto* f = CreateForm<TSzamalModosForm>(nullptr);
            // PenzAdatok adds heads and payments but no item rows, so the dialog gets the item
            // with the lowest id that the table already holds, and an empty result if it holds
            // none.
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from szamal order by id limit 1"));
            q->Open();
            f->Megnyitas(q);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TBszamalModosForm, "Módosítás", [] {
            PenzAdatok();
            auto* f = CreateForm<TBszamalModosForm>(nullptr);
            // As with the outgoing item above, the row comes from what bszamal already contains,
            // since the seeding writes none.
            auto* q = CreateTervixQuery(f, QStringLiteral("select * from bszamal order by kod limit 1"));
            q->Open();
            f->Megnyitas(q);
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TAFAKodListaForm, "ÁFA kód definíciók", [] {
            // The list is one text of code=name lines separated by CRLF. It must be written before
            // Beallitas, and under the very key passed to it.
            GlobalOpcioTabla()->WriteText(QStringLiteral("SZAMLA.INTERFACE.MEGAORA.AFADEF"),
                                          QStringLiteral("1=Általános 27%\r\n2=Kedvezményes 5%\r\n3=Mentes"));
            auto* f = CreateForm<TAFAKodListaForm>(nullptr);
            f->Beallitas(QStringLiteral("SZAMLA.INTERFACE.MEGAORA.AFADEF"), false, QString());
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_KulcsAFADef, "Kulcs-Soft ÁFA definíciók", [] {
            // Written under a literal key but read through KulcsAFADefKulcs() below; the two have
            // to name the same option for these four codes to appear.
            GlobalOpcioTabla()->WriteText(QStringLiteral("SZAMLA.INTERFACE.KULCSSZOFT.AFADEF"),
                                          QStringLiteral("10=ÁFA 27%\r\n11=ÁFA 18%\r\n12=ÁFA 5%\r\n13=Tárgyi mentes"));
            auto* f = CreateForm<Tfrm_KulcsAFADef>(nullptr);
            f->Beallitas(AFAKodLista::KulcsAFADefKulcs(), false, QString());
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(Tfrm_TervixparamsBeszedes, "ÁFA kód definíciók", [] {
            // The same key and text as in the TAFAKodListaForm entry, so it makes no difference
            // which of the two runs first.
            GlobalOpcioTabla()->WriteText(QStringLiteral("SZAMLA.INTERFACE.MEGAORA.AFADEF"),
                                          QStringLiteral("1=Általános 27%\r\n2=Kedvezményes 5%\r\n3=Mentes"));
            auto* f = CreateForm<Tfrm_TervixparamsBeszedes>(nullptr);
            f->Beallitas(QStringLiteral("SZAMLA.INTERFACE.MEGAORA.AFADEF"), false, QString());
            return static_cast<QWidget*>(f);
        }),
        GALLERY_MADE(TSajatBankForm, "Bankszámlaszámok", [] {
            // One forint account with IBAN and SWIFT and one euro account with both null, so
            // filled and empty cells appear together. Both rows are put under the active company.
            // Nothing guards against repetition, so every run inserts the pair once more.
            DefaultPgConnection()->ExecSQL(QStringLiteral("insert into bank (nev, banknev, dev, iban, swift, cegkod, cegnev, ebank)"
                                                          " values ('11773016-11111018', 'Fő számla', 'HUF',"
                                                          " 'HU42117730161111101800000000', 'OTPVHUHB', %1, 'Tervix Nyomda Kft.',"
                                                          " true), ('10918001-00000012-34560001', 'Euró számla', 'EUR', null,"
                                                          " null, %1, 'Tervix Nyomda Kft.', false)")
                                               .arg(SzData::AktivCeg()));
            auto* f = CreateForm<TSajatBankForm>(nullptr);
            f->Megnyitas();
            return static_cast<QWidget*>(f);
        }),
    };
}
