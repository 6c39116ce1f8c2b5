/*
 * Sends an incoming invoice to the WebTax service and keeps the outcome per invoice in
 * ntax_feladas_be. WebTaxBejovoSzamlaFeladas drives the run: it asks before a repeat, has
 * SzamlaOsszeallitas build the invoice from the database, passes it to WebTaxKuldes, then records
 * and shows the result. An error text is the shared signal along the way: empty means success, so
 * a failure has to end up with some text in it.
 */
#include "invoicing/accounting/ntaxfeladas.h"

#include "framework/mailsecret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "invoicing/accounting/octx_tablak.h"
#include "invoicing/accounting/tervixapi_novitax.h"
#include "invoicing/registers/vtszform.h"
#include "partners/partnerellenorzes.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <memory>

namespace {

using TervixRovid::Nyit;

using TervixRovid::S;
double MezoValos(const TDataSet* q, const char* m) { return q->FieldByName(QString::fromLatin1(m))->AsFloat(); }
// A null column gives an invalid QDateTime instead of a zero date; otherwise the time of day is
// dropped and midnight used.
QDateTime MezoIdo(const TDataSet* q, const char* m)
{
    const TField* f = q->FieldByName(QString::fromLatin1(m));
    return f->IsNull() ? QDateTime() : QDateTime(DateTimeToQDate(f->AsDateTime()), QTime(0, 0));
}

// Removes ordinary spaces anywhere in the text; tabs and other whitespace stay.
QString Tomor(QString s) { return s.remove(QLatin1Char(' ')); }

// The match is case-sensitive on the trimmed name, and any other name, a blank one included, gives
// HU.
QString OrszagKod(const QString& Orszag)
{
    const QString o = Orszag.trimmed();
    if (o == L("Németország"))
        return QStringLiteral("DE");
    if (o == QLatin1String("Anglia"))
        return QStringLiteral("GB");
    return QStringLiteral("HU");
}

}  // namespace

namespace NTAXFeladas {

// The option is read only when NTAXAktiv() is true, and a missing option counts as switched off.
bool WebTaxFeladasAktiv()
{
    return VTSzRegiszter::NTAXAktiv() && GlobalOpcioTabla()->ReadBool(QStringLiteral("Novitax.WebTax.Feladas"), false);
}

// Reads the database and sends nothing itself. A missing head, an invoice without lines, a
// rejected domestic tax number or an unmapped VAT rate throws, so the caller never gets a partly
// filled invoice.
TNovitaxInboundInvoice SzamlaOsszeallitas(int Kod)
{
    TervixNaplo::Naploz(L("Számla megnyitása."));
    auto fej = Nyit(QStringLiteral("select * from bszamfo where kod = :kod"), Kod);
    if (fej->IsEmpty())
        throw Exception(L("A számla nem található!"));
    auto sorok = Nyit(QStringLiteral("select * from bszamal where bszamfo = :kod order by kod"), Kod);
    if (sorok->IsEmpty())
        throw Exception(L("A számlának nincs tétele!"));
    auto p = Nyit(QStringLiteral("select adoszam, csoportadoszam, orszagtipus, orszag from partner where code = :kod"),
                  fej->FieldByName(QStringLiteral("partner"))->AsInteger());
    // A partner row that is not found is treated as orszagtipus 0 with an empty adoszam, so it
    // goes on to the domestic check below instead of failing here.
    const QString adoszam = p->IsEmpty() ? QString() : S(p.get(), "adoszam");
    const QString csoport = p->IsEmpty() ? QString() : S(p.get(), "csoportadoszam").trimmed();
    const QString ot = p->IsEmpty() ? QStringLiteral("0") : S(p.get(), "orszagtipus");
    if (ot == QLatin1String("0")) {
        QString uzenet;
        // A message blocks the invoice even if the check itself returned true.
        if (!Partner::AdoszamEllenorzes(adoszam, ot, uzenet) || !uzenet.trimmed().isEmpty())
            throw Exception(L("Érvénytelen magyar adószám!"));
    }
    TNovitaxInboundInvoice i;
    i.partner_name = S(fej.get(), "nev");
    // At most one of the four tax number fields is filled; an orszagtipus other than 0, 1 or 2
    // leaves them all empty.
    if (ot == QLatin1String("0") && csoport.isEmpty())
        i.partner_tax_number = adoszam;
    else if (ot == QLatin1String("0"))
        i.partner_group_tax_number = adoszam;
    else if (ot == QLatin1String("1"))
        i.partner_eu_tax_number = Tomor(adoszam);
    else if (ot == QLatin1String("2"))
        i.partner_foreign_tax_number = Tomor(adoszam);
    i.partner_zip_code = Tomor(S(fej.get(), "isz"));
    i.partner_town = S(fej.get(), "varos");
    i.partner_address = S(fej.get(), "utca");
    i.partner_country_code = OrszagKod(p->IsEmpty() ? QString() : S(p.get(), "orszag"));
    i.language_code = i.partner_country_code;
    i.fulfill_date = MezoIdo(fej.get(), "teljesites");
    i.create_date = MezoIdo(fej.get(), "kelt");
    i.payment_due_date = MezoIdo(fej.get(), "fizetes");
    i.type_code = fej->FieldByName(QStringLiteral("fizmod"))->AsInteger() == 1 ? QStringLiteral("CASH") : QStringLiteral("TRANSFER");
    const QString dev = S(fej.get(), "dev").trimmed();
    // Whatever Forintos accepts is sent as HUF, so the spelling stored in dev does not reach the
    // service in that case; other currencies go out as stored, trimmed.
    const bool huf = Octx_Tablak::Forintos(dev);
    i.currency_code = huf ? QStringLiteral("HUF") : dev;
    i.exchange_place_id = huf ? 0 : 1;
    i.currency_rate = i.tax_currency_rate = i.accounting_currency_rate = MezoValos(fej.get(), "arfolyam");
    i.invoice_array_id = GlobalOpcioTabla()->ReadInt(QStringLiteral("Novitax.WebTax.InboundInvoiceArrayID"), 0);
    i.brutto_prices = 0;
    i.original_id = S(fej.get(), "szamlaszam");
    for (sorok->First(); !sorok->Eof(); sorok->Next()) {
        TNovitaxInboundInvoiceItem t;
        t.name = S(sorok.get(), "nev");
        t.price = MezoValos(sorok.get(), "netto");
        // A blank unit becomes "db"; a filled one is passed on untrimmed.
        t._unit = S(sorok.get(), "me").trimmed().isEmpty() ? QStringLiteral("db") : S(sorok.get(), "me");
        t.quantity = MezoValos(sorok.get(), "db");
        // The rate is mapped to a tax_id: 27 gives 3, 18 gives 1, 5 gives 4 and 0 gives 5.
        // Comparing with == works because whole percentages are exact in a double. Another rate
        // throws and stops the whole invoice, not just this line.
        const double afa = MezoValos(sorok.get(), "afa");
        if (afa == 0)
            t.tax_id = 5;
        else if (afa == 5)
            t.tax_id = 4;
        else if (afa == 18)
            t.tax_id = 1;
        else if (afa == 27)
            t.tax_id = 3;
        else
            throw Exception(L("Érvénytelen ÁFA: ") + FloatToStr(afa) + QLatin1Char('!'));
        i.invoice_items.append(t);
    }
    return i;
}

// Sends the first element of the list; the caller below passes a list of one. An empty list
// returns false with Hiba still empty, so a caller must not take an empty Hiba alone for success.
bool WebTaxKuldes(const QList<TNovitaxInboundInvoice>& Szamlak, QString& Hiba)
{
    Hiba.clear();
    try {
        TTervixOpcioTabla* o = GlobalOpcioTabla();
        // The settings are passed on before each send, so a send does not depend on an earlier
        // call having made them. A missing DEMO option counts as true. The authorization is stored
        // protected and is unprotected here under its own option name.
        TervixAPI_Novitax::NovitaxBeallitas(
            o->ReadOption(QStringLiteral("Novitax.WebTax.Db-uid"), QString()),
            o->ReadOption(QStringLiteral("Novitax.WebTax.Taxnumber"), QString()),
            MailSecret::UnprotectSecret(o->ReadOption(QStringLiteral("Novitax.WebTax.Authorization"), QString()),
                                        QStringLiteral("Novitax.WebTax.Authorization")),
            o->ReadBool(QStringLiteral("Novitax.WebTax.DEMO"), true));
        TervixAPI_Novitax::CimBeallitas(o->ReadOption(QStringLiteral("Novitax.WebTax.DemoURL"), QString()),
                                        o->ReadOption(QStringLiteral("Novitax.WebTax.URL"), QString()),
                                        o->ReadOption(QStringLiteral("Novitax.WebTax.CaFile"), QString()));
        if (Szamlak.isEmpty())
            return false;
        if (!TervixAPI_Novitax::sendNovitax_InboundInvoice(Szamlak.first(), Hiba))
            return false;
        // The invoice is at the service: a failed read-back does not undo it.
        QList<TNovitaxInboundInvoice> vissza;
        QString olvasasHiba;
        bool olvasva = false;
        // The read-back needs a try of its own: an exception reaching the outer handler would
        // return false, and the delivered invoice would be recorded as "HIBA!" and sent again
        // later without a question.
        try {
            olvasva = TervixAPI_Novitax::getNovitax_InboundInvoice(vissza, olvasasHiba);
        } catch (const Exception& e) {
            olvasasHiba = e.Message();
        }
        if (!olvasva) {
            const QString s = L("A számla beküldve, de a visszaolvasás nem sikerült: ")
                              + (olvasasHiba.isEmpty() ? L("Ismeretlen hiba!") : olvasasHiba);
            TervixNaplo::NaplozHiba(s);
            frmTervixMsgDialog::TervixShowMessage(s);
        }
        return true;
    } catch (const Exception& e) {
        Hiba = e.Message();
        return false;
    }
}

// A database error is logged and returned as false instead of being thrown. The caller below does
// not use the result, so the outcome it reports is that of the sending.
bool NTAXFeladasRogzites(int Kod, bool Storno, const QString& Hiba)
{
    try {
        const QString statusz = Hiba.isEmpty() ? QStringLiteral("Feladva") : QStringLiteral("HIBA!");
        // One line of history: with Hiba "X" it reads " HIBA! - ", the current day, then " - X";
        // after a success it ends with the day.
        const QString sor = QLatin1Char(' ') + statusz + QStringLiteral(" - ") + FormatDateTime(QStringLiteral("yyyy.mm.dd."), Date())
                            + (Hiba.isEmpty() ? QString() : QStringLiteral(" - ") + Hiba) + QStringLiteral("\r\n");
        // "on conflict" relies on a unique key on szamla_kod, so an invoice has one row. A repeat
        // overwrites statusz but appends to statuszhist, where the coalesce matters because null
        // || text is null in PostgreSQL. A failed repeat keeps the earlier feladva day, and a run
        // without Storno keeps storno_szamla_kod.
        DefaultPgConnection()->ExecSQL(
            QStringLiteral("insert into ntax_feladas_be (szamla_kod, feladas_tiltott, storno_szamla_kod, irany_bejovo, statusz,"
                           " feladva, statuszhist) values ($1, false, case when $2 then 0 end, true, $3,"
                           " case when $4 then current_date end, $5)"
                           " on conflict (szamla_kod) do update set feladas_tiltott = false,"
                           " storno_szamla_kod = case when $2 then 0 else ntax_feladas_be.storno_szamla_kod end,"
                           " irany_bejovo = true, statusz = $3,"
                           " feladva = case when $4 then current_date else ntax_feladas_be.feladva end,"
                           " statuszhist = coalesce(ntax_feladas_be.statuszhist, '') || $5"),
            {Kod, Storno, statusz, Hiba.isEmpty(), sor});
        return true;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(L("Ntax_Feladas_be rögzítése nem sikerült. A hibaüzenet: ") + e.Message());
        return false;
    }
}

// Returns true after a successful send, but also when the user declines a repeat; then nothing is
// sent or recorded.
bool WebTaxBejovoSzamlaFeladas(int Kod)
{
    TervixNaplo::Naploz(L("NTAX - WebTax bejövő számla feladás fő ág. Paraméterek: \r\nSzámla kód: ") + QString::number(Kod));
    // statusz holds the last outcome, so an invoice whose latest try failed is sent again without
    // a question.
    const bool feladott =
        DefaultPgConnection()
            ->QueryValue(QStringLiteral("select count(*) from ntax_feladas_be where statusz = 'Feladva' and szamla_kod = $1"), {Kod})
            .toInt()
        > 0;
    if (feladott) {
        const QString k = L("Korábban sikeresen elküldött számla! Elküldi újra?");
        const bool igen = frmTervixMsgDialog::TervixQuestion(k);
        TervixNaplo::Naploz(k + (igen ? QStringLiteral(" --> Yes") : QStringLiteral(" --> No")));
        if (!igen)
            return true;
    }
    QString hiba;
    bool storno = false;
    try {
        // Inside the try, so a database error here is recorded and shown like a failed send, with
        // storno left false. bool_or over no rows gives null, which the coalesce turns into false;
        // the missing invoice is then reported by SzamlaOsszeallitas.
        storno = DefaultPgConnection()
                     ->QueryValue(QStringLiteral("select coalesce(bool_or(storno), false) from bszamfo where kod = $1"), {Kod})
                     .toBool();
        const TNovitaxInboundInvoice sz = SzamlaOsszeallitas(Kod);
        TervixNaplo::Naploz(L("NTAX - WebTax számla összeállítva a feladáshoz."));
        // A false result without a text must get one here, since an empty hiba would be recorded
        // and shown as a success.
        if (!WebTaxKuldes({sz}, hiba) && hiba.isEmpty())
            hiba = L("Ismeretlen hiba!");
    } catch (const Exception& e) {
        hiba = e.Message();
    }
    // Runs for both outcomes, and before the message is shown, so the record does not wait for the
    // user.
    NTAXFeladasRogzites(Kod, storno, hiba);
    if (!hiba.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("HIBA bejövő számla WebTax beküldésekor! ") + hiba);
        TervixNaplo::Naploz(L("HIBA a WebTax beküldéskor! ") + hiba);
    } else {
        frmTervixMsgDialog::TervixShowMessage(L("A bejövő számla WebTax beküldése sikeres!"));
        TervixNaplo::Naploz(L("A WebTax beküldés sikeres!"));
    }
    TervixNaplo::Naploz(L("NTAX - WebTax bejövő számla feladás fő ág vége."));
    return hiba.isEmpty();
}

}  // namespace NTAXFeladas
