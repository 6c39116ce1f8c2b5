/*
 * Posts one proforma invoice from the database to the ERP and guides the user through it.
 * IFSSzamlaFeladas checks that posting is enabled, asks before repeating a posting that succeeded
 * or was left open, has Szamla_XML_Generalas build the text, sends it with TIfsRIO and records the
 * outcome through IFSFeladasNaplozas. The result stored by one posting in IFSfeladva is what the
 * next one reads to decide on the question, so the recording is part of the protection against
 * double posting. Errors end in a message and a log entry and are not passed on to the caller.
 */
#include "interfaces/ifs/ifs_tervix_interface.h"

#include "interfaces/ifs/ifs_interface.h"

#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using TervixNaplo::NaplozKodoltAdattal;

namespace IFS_Tervix_Interface {

namespace {

// Prefers the QString text of the project's Exception; what() of any other exception is read as
// UTF-8.
QString Hiba(const std::exception& e)
{
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->Message();
    return QString::fromUtf8(e.what());
}

using TervixRovid::Nyit;

// Gives the short code of the dealer assigned to a job. A blank job number returns at once without
// a query, and a job or dealer that is not found also gives an empty text, so an invoice line
// without a dealer is no error.
QString Kereskedo(const QString& Taska)
{
    if (Taska.trimmed().isEmpty())
        return {};
    const auto q = Nyit(QStringLiteral("select n.nev from taska t join nev n on n.kod = t.kereskedo "
                                       "where t.taskaszam = :taska"),
                        "taska", Taska.trimmed());
    return q->IsEmpty() ? QString() : Monogram(q->FieldByName(QStringLiteral("nev"))->AsString());
}

}  // namespace

// The first word in full plus the first letter of the second, in capitals and without accents:
// "Első Második Harmadik" gives "ELSOM". A single word is returned whole.
QString Monogram(const QString& Name)
{
    const QString n = kxtextfiles::RemoveHungarianAccents(Name.trimmed());
    const qsizetype sp = n.indexOf(QLatin1Char(' '));
    if (sp < 0)
        return n.toUpper();
    // The rest still starts with the space found above; trimming it makes the first letter come
    // out right even with several spaces between the words.
    const QString utana = n.mid(sp).trimmed();
    return n.left(sp).toUpper() + utana.left(1).toUpper();
}

// Collects the invoice, its items and the partner code from the database into the structs of
// IFS_Interface and has IFSSzamlaXML write them. A missing invoice or partner raises an exception,
// which IFSSzamlaFeladas catches before anything is sent. An invoice without items is not refused
// here.
void Szamla_XML_Generalas(int aSzamlaKod, QString& oSzamlaszam, QString& oXMLString)
{
    oSzamlaszam.clear();
    Naploz(QStringLiteral("Számla XML generálás kezdete. Kód: ") + QString::number(aSzamlaKod));
    Naploz(QStringLiteral("Adathalmazok létrehozása."));
    Naploz(QStringLiteral("Számla megnyitása."));
    const auto fej = Nyit(QStringLiteral("select partner, dev, kelt, teljesites, fizetes, megjegyzes from "
                                         "pszamfo where kod = :kod"),
                          "kod", aSzamlaKod);
    if (fej->IsEmpty())
        throw Exception(QStringLiteral("Nem található számla a megadott kóddal (%1)!").arg(aSzamlaKod));
    // The order by id gives the same line positions at each posting of an unchanged invoice. The
    // casts deliver quantity and price as double, the type the line struct holds.
    const auto tetelek = Nyit(QStringLiteral("select id, vtsz, nev, db::float8 as db, netto::float8 as netto, "
                                             "taska from pszamal where kod = :kod order by id"),
                              "kod", aSzamlaKod);
    Naploz(QStringLiteral("Eladó paraméterek betöltése. Alcég kód: ")
           + QString::number(TervixCommonTools::AktCegKod));
    Naploz(QStringLiteral("Objektumok létrehozása."));
    // The ERP knows the partner by its own code, so the partner number of the invoice is
    // translated to ifs_partner_kod.
    const auto partner = Nyit(QStringLiteral("select ifs_partner_kod from partner where code = :p"), "p",
                              fej->FieldByName(QStringLiteral("partner"))->AsInteger());
    if (partner->IsEmpty())
        throw Exception(QStringLiteral("Ismeretlen számla partner!"));

    // Fields not filled below, such as the two address ids, keep their empty default and still
    // appear in the document as empty elements.
    IFS_Interface::TIFSSzamlaObject sz;
    sz.company = IFS_Interface::IFSBeallitasok().Ceg;
    sz.identity = partner->FieldByName(QStringLiteral("ifs_partner_kod"))->AsString();
    sz.currency = TervixCommonTools::PenznemNormalizalas(fej->FieldByName(QStringLiteral("dev"))->AsString().trimmed(), true);
    // The payment term is counted from the invoice date, so both fields get the same value. The
    // due date is sent as stored and is not calculated.
    sz.invoice_date = sz.pay_term_base_date = fej->FieldByName(QStringLiteral("kelt"))->AsDateTime();
    sz.delivery_date = fej->FieldByName(QStringLiteral("teljesites"))->AsDateTime();
    sz.due_date = fej->FieldByName(QStringLiteral("fizetes"))->AsDateTime();
    // The stable reference of the proforma: the same at every posting, so
    // the ERP can refuse a second copy of one it already took.
    sz.code_j = QString::number(aSzamlaKod);

    QList<IFS_Interface::TIFSSzamlaTetelObject> sorok;
    QString szoveg = fej->FieldByName(QStringLiteral("megjegyzes"))->AsString() + QStringLiteral("\r\n");
    Naploz(QStringLiteral("Tételek száma: ") + QString::number(tetelek->RecordCount()));
    int pozicio = 0;
    for (tetelek->First(); !tetelek->Eof(); tetelek->Next()) {
        Naploz(QStringLiteral("Tétel feldolgozás: ") + tetelek->FieldByName(QStringLiteral("id"))->AsString());
        IFS_Interface::TIFSSzamlaTetelObject t;
        // Positions run 1, 2, 3 in the order of the query, independent of the item ids, which may
        // have gaps.
        t.position = QString::number(++pozicio);
        t.object_id = tetelek->FieldByName(QStringLiteral("vtsz"))->AsString();
        t.description = tetelek->FieldByName(QStringLiteral("nev"))->AsString();
        t.quantity = tetelek->FieldByName(QStringLiteral("db"))->AsFloat();
        t.price = tetelek->FieldByName(QStringLiteral("netto"))->AsFloat();
        const QString taska = tetelek->FieldByName(QStringLiteral("taska"))->AsString();
        t.code_g = taska;
        t.code_i = Kereskedo(taska);
        // The head has room for a single dealer, and the last line that has one decides: with
        // lines giving AB, nothing and CD, the head gets CD. The check keeps a line without a
        // dealer from clearing it.
        if (!t.code_i.isEmpty())
            sz.code_i = t.code_i;
        // The job numbers are gathered behind the invoice's remark in one note. IFSSzamlaXML
        // limits a note to 256 characters, so a long list is shortened there; each line also
        // carries its own job number in code_g.
        szoveg += QStringLiteral(", ") + taska;
        sorok << t;
        Naploz(QStringLiteral(" - tétel kész."));
    }
    Naploz(QStringLiteral("Száma megjegyzesek: 1"));
    const QList<IFS_Interface::TIFSSzamlaMegjObject> megj{{QStringLiteral("1"), QStringLiteral("SZAMLA_SZOVEG"), szoveg}};
    IFS_Interface::IFSSzamlaXML(sz, sorok, oXMLString, megj);
    NaplozKodoltAdattal(QStringLiteral("Adat:"), oXMLString);
    Naploz(QStringLiteral("Objektumok felszabadítása."));
    Naploz(QStringLiteral("Számla XML generálás kész."));
}

// Runs the posting from check to message and raises nothing for ordinary errors, so the caller
// does not learn the outcome from it; that is in IFSfeladva. The order matters: the question comes
// before the text is built, and the recording after the call whatever its result.
void IFSSzamlaFeladas(int SzamlaKod)
{
    Naploz(QStringLiteral("IFS számla feladás fő ág. Paraméterek: \r\nSzámla kód: ") + QString::number(SzamlaKod));
    try {
        // At an installation where posting is off this goes to the handler at the end and is shown
        // as a message; no table is read before it.
        if (!IFS_Interface::IFSFeladasAktiv())
            throw Exception(QStringLiteral("Az IFS feladás ezen a telepítésen nincs bekapcsolva!"));
        const auto elozo =
            Nyit(QStringLiteral("select resp_Result from IFSfeladva where pszamfo_kod = :kod"), "kod", SzamlaKod);
        // No row means the invoice has not been recorded as posted before. An earlier answer in
        // which the ERP reported an error matches neither case below, so such an invoice is sent
        // again without a question.
        const QString utolso = elozo->IsEmpty() ? QString() : elozo->FieldByName(QStringLiteral("resp_Result"))->AsString();
        QString kerdes;
        if (utolso == QLatin1String("SUCCESS"))
            kerdes = QStringLiteral("Korábban sikeresen elküldött proforma! Elküldi újra?");
        else if (utolso == QLatin1String(IFS_Interface::IFSIsmeretlenEredmeny))
            kerdes = QStringLiteral("A proforma korábbi feladására nem érkezett válasz, lehet, hogy az IFS rendszere "
                                    "átvette! Elküldi újra?");
        // An empty question means there is nothing to confirm. The answer is logged either way,
        // and No leaves before anything is built or sent.
        if (!kerdes.isEmpty()) {
            const bool igen = frmTervixMsgDialog::TervixQuestion(kerdes);
            Naploz(kerdes + (igen ? QStringLiteral(" --> Yes") : QStringLiteral(" --> No")));
            if (!igen) {
                Naploz(QStringLiteral("IFS számla feladás fő ág vége."));
                return;
            }
        }
        IFS_Interface::TIFSResponseObject valasz;
        Naploz(QStringLiteral("IFS Számla XML generálás."));
        QString szamlaszam, xml, hibak, responseXml;
        Szamla_XML_Generalas(SzamlaKod, szamlaszam, xml);
        bool ok = false;
        {
            // The block limits the client's life to the call: it is destroyed before the messages
            // below wait for the user.
            IFS_Interface::TIfsRIO rio(IFS_Interface::IFSSzolgaltatasURL());
            rio.TesztSave = IFS_Interface::IFSTesztAndSave();
            ok = rio.Kuld(xml, valasz, hibak, responseXml);
        }
        Naploz(QStringLiteral("Eredmény sikeres: ") + (ok ? QStringLiteral("Igen") : QStringLiteral("Nem")));
        QString naploHiba;
        // Here ok says only that an answer arrived. Whether the ERP accepted the invoice is
        // decided by resp_Result, and an error answer is recorded just like a success.
        if (ok) {
            const QString t = valasz.resp_Result + QStringLiteral(" , ") + valasz.resp_INVOICE_ID + QStringLiteral(" , ")
                              + valasz.resp_SERIES_ID + QStringLiteral(" , ") + valasz.resp_INVOICE_NO
                              + QStringLiteral(" , ") + valasz.resp_ERROR_TEXT + QStringLiteral(" , ")
                              + valasz.resp_ERROR_DETAILS;
            Naploz(QStringLiteral("Tr. azo: ") + t);
            if (valasz.resp_Result != QLatin1String("SUCCESS"))
                frmTervixMsgDialog::TervixErrorMessage(
                    QStringLiteral("Az IFS rendszere átvette a számlát, de HIBÁT jelzett!: \r\n") + t);
            else
                frmTervixMsgDialog::TervixErrorMessage(
                    QStringLiteral("Az IFS rendszere átvette a számlát feldolgozásra a következő tranzakció "
                                   "azonosítóval: \r\n")
                    + t);
            // The call is already over, so a failed recording cannot undo it. The user is told
            // because the next posting would then not find this result and might not ask first.
            if (!IFS_Interface::IFSFeladasNaplozas(SzamlaKod, valasz, naploHiba, false)) {
                Naploz(QStringLiteral("Hiba az IFS feladás eredményének rögzítésekor! Hiba:") + naploHiba);
                frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Hiba az IFS feladás eredményének rögzítésekor!"
                                                                      "\r\nA hiba a következő:\r\n")
                                                       + naploHiba);
            }
            return;
        }
        // The outcome is unknown: the ERP may have taken the invoice.
        if (!IFS_Interface::IFSFeladasNaplozas(SzamlaKod, valasz, naploHiba, true)) {
            Naploz(QStringLiteral("Hiba az IFS feladás eredményének rögzítésekor! Hiba:") + naploHiba);
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Hiba az IFS feladás eredményének rögzítésekor!"
                                                                  "\r\nA hiba a következő:\r\n")
                                                   + naploHiba);
        }
        // A copy, so that the hint about the login can be put in front while hibak keeps the
        // original text. The log line is written before the hint is added and holds the bare
        // error.
        QString hiba = hibak;
        Naploz(QStringLiteral("Lehetséges Internet kapcsolati hiba!: ") + hiba);
        // The ERP's refusal of the user is recognised by this word anywhere in the error text,
        // which Kuld takes from the fault message or, without one, from its code.
        if (hiba.contains(QLatin1String("INVALID_SECURITY_USER")))
            hiba = QStringLiteral("Érvénytelen bejelentkezési adatok!\r\nAz IFS bejelentkezési adatok nem felelnek "
                                  "meg.Részletek:\r\n")
                   + hiba;
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("Az IFS szerverre történő beküldés során hibába ütköztünk. \r\nLehetséges Internet "
                           "kapcsolati hiba!\r\nA feladás eredménye ismeretlen: újbóli feladás előtt ellenőrizze az "
                           "IFS rendszerében, hogy a számla megérkezett-e!\r\nA hiba a következő:\r\n")
            + hiba);
    } catch (const std::exception& e) {
        // Collects what was raised above: posting switched off, a missing invoice or partner, a
        // failed query. When the cause is one of these, nothing was sent and the IFSfeladva row is
        // unchanged.
        NaplozHiba(QStringLiteral("IFS feladási hiba: ") + Hiba(e));
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Ismeretlen hiba történt. A hibaüzenet: \r\n") + Hiba(e));
    }
}

}  // namespace IFS_Tervix_Interface
