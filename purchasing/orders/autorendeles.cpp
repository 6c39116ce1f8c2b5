/*
 * Turns an article that needs re-ordering into an order line and, in mode 2, into a complete order
 * with its letter and a queued e-mail. Auto_Rendeles_Irasa reads supplier, template and contact
 * through Olvaso and writes through the empty editable datasets of Szerkesztheto. The order of the
 * steps matters: the head is posted to obtain its key, the line is posted with that key, and only
 * then can Anyagrendeles_Level read both back to build the letter. The mail row comes last, as it
 * carries the finished text.
 */
#include "purchasing/orders/autorendeles.h"

#include "framework/tervixrovid.h"
#include "purchasing/orders/anyagrendeles.h"
#include "purchasing/orders/ujrendal.h"

#include "communication/letters/tervixlevel.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QDate>
#include <QRegularExpression>

#include <memory>
#include "platform/core/utf8.h"

namespace Autorendeles {

const char* const TamogatasEmailCim = "tamogatas@tervixpro.hu";

namespace {

using TervixRovid::F;

// The statements passed in select no rows ("where false"), so the dataset offers the table's
// fields for appending without loading anything. aKulcs names the key column.
std::unique_ptr<TTervixQuery> Szerkesztheto(const char* aSql, const char* aKulcs)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L(aSql), true, L(aKulcs)));
    q->Open();
    return q;
}

// An empty aParam means the statement has no parameter, and aErtek is then ignored.
std::unique_ptr<TTervixQuery> Olvaso(const QString& aSql, const QString& aParam, const QVariant& aErtek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSql));
    if (!aParam.isEmpty())
        q->ParamByName(aParam)->SetValue(aErtek);
    q->Open();
    return q;
}

// The first "<név>", then the first "{név}" (any case) become the name.
QString Megszolitas(QString aSzoveg, const QString& aNev)
{
    // Each pattern is replaced once, at its first occurrence. The length is taken from the
    // converted QString because the UTF-8 literal is longer in bytes: "<név>" has 5 characters but
    // 6 bytes.
    for (const char* minta : {"<név>", "{név}"}) {
        const int i = aSzoveg.indexOf(L(minta), 0, Qt::CaseInsensitive);
        if (i >= 0)
            aSzoveg.replace(i, L(minta).size(), aNev);
    }
    return aSzoveg;
}

}  // namespace

bool Auto_Rendeles_Irasa(TDataSet* aCikk)
{
    const int mod = F(aCikk, "cikk_autorendeles")->AsInteger();
    const int szallito = F(aCikk, "cikk_alapert_beszallito_kod")->AsInteger();
    auto partner = Olvaso(L("select * from partner where code = :code"), L("code"), szallito);
    // A supplier without a template of its own falls back to one of type 6. The result may still
    // be empty, which the reader s() below allows for.
    const int sablonKod = partner->IsEmpty() ? 0 : F(partner.get(), "par_rendel_sablonkod")->AsInteger();
    auto sablon = sablonKod >= 1
                      ? Olvaso(L("select * from levelsablon where id = :id"), L("id"), sablonKod)
                      : Olvaso(L("select * from levelsablon where tipus = 6 order by default_, id limit 1"), QString(),
                               QVariant());
    auto rendal = Szerkesztheto("select * from rendal where false", "pkod");
    auto rendfo = Szerkesztheto("select * from rendfo where false", "kod");
    auto mail = Szerkesztheto("select * from mailtosend where false", "kod");

    rendal->Append();
    F(rendal.get(), "cikk")->SetAsInteger(F(aCikk, "kod")->AsInteger());
    F(rendal.get(), "partner")->SetAsInteger(szallito);
    // Must run before the assignments that follow: the price is read back from the rendeltar it
    // fills, and the quantities, currency and dates set below have to win over its values.
    UjRendAl::Rendeles_Cikk_Adatok(rendal.get(), aCikk);
    const double menny = F(aCikk, "cikk_optimalis_rendelesi_mennyiseg")->AsFloat();
    F(rendal.get(), "mennyiseg")->SetAsFloat(menny);
    F(rendal.get(), "szallitas")->SetAsDateTime(QDateToDateTime(QDate::currentDate().addDays(1)));
    F(rendal.get(), "ok")->SetAsBoolean(false);
    F(rendal.get(), "keszdb")->SetAsFloat(0);
    // With rate 1 and HUF the letter's line total is simply price times quantity: 12 × 500 gives
    // 6000.00.
    F(rendal.get(), "arfolyam")->SetAsFloat(1);
    F(rendal.get(), "ft")->SetAsString(L("HUF"));
    F(rendal.get(), "rendeltmennyiseg")->SetAsFloat(menny);
    // The line's price is the ordered price the article data gave.
    F(rendal.get(), "ar")->SetAsFloat(F(rendal.get(), "rendeltar")->AsFloat());
    F(rendal.get(), "rendeltar")->SetAsFloat(F(rendal.get(), "ar")->AsFloat());
    F(rendal.get(), "megjegyzes2")->SetAsString(L("Automatikus rendelés"));
    // In the other modes the work ends with a line that belongs to no order head yet, in the state
    // for new orders.
    if (mod != 2) {
        F(rendal.get(), "allapot")->SetAsInteger(TervixCommonTools::UjRendelesAllapot);
        rendal->Post();
        TervixNaplo::Naploz(L("Automatikus rendelési tétel."));
        return true;
    }

    rendfo->Append();
    F(rendfo.get(), "partner")->SetAsInteger(szallito);
    F(rendfo.get(), "fizetes")->SetAsString(TervixCommonTools::KAdmParam.RendelesFizmod);
    // Anyagrendeles_Level later passes this number on to FelhasznaloAlairas for the signature.
    F(rendfo.get(), "userkod")->SetAsInteger(-2);
    F(rendfo.get(), "kelt")->SetAsDateTime(QDateToDateTime(QDate::currentDate()));
    F(rendfo.get(), "alanev")->SetAsString(L("Automatikus rendelés"));
    F(rendfo.get(), "alabeoszt")->SetAsString(QString());
    // Without a template every text taken from it is empty.
    auto s = [&](const char* m) { return sablon->IsEmpty() ? QString() : F(sablon.get(), m)->AsString(); };
    // The template's date format is added to its dictionary as one more entry; the CR puts it on a
    // line of its own.
    F(rendfo.get(), "szotar")->SetAsString(s("szotar") + L("\r") + L("Dátum=") + s("datum"));
    F(rendfo.get(), "udv")->SetAsString(s("udv"));
    F(rendfo.get(), "levstart")->SetAsString(s("levstart"));
    F(rendfo.get(), "levend")->SetAsString(s("levend"));
    F(rendfo.get(), "memo")->SetAsString(s("levmemo"));

    QString cim;
    const int kapcsolat = partner->IsEmpty() ? 0 : F(partner.get(), "par_rendel_nev")->AsInteger();
    // Runs even without a contact key; the condition below tests both the key and the row found.
    auto nev = Olvaso(L("select * from nev where kod = :kod"), L("kod"), kapcsolat);
    if (kapcsolat >= 1 && !nev->IsEmpty()) {
        F(rendfo.get(), "nev")->SetAsInteger(kapcsolat);
        F(rendfo.get(), "ugyi")->SetAsString(F(nev.get(), "nev")->AsString());
        // Once the contact exists its address is taken even if empty; the company's address is
        // used only when there is no contact.
        cim = F(nev.get(), "email")->AsString();
    } else {
        F(rendfo.get(), "nev")->SetAsInteger(-1);
        F(rendfo.get(), "ugyi")->SetAsString(partner->IsEmpty() ? QString() : F(partner.get(), "company")->AsString());
        cim = partner->IsEmpty() ? QString() : F(partner.get(), "email")->AsString();
    }
    // Needs ugyi, so it comes after the choice between contact and company name.
    F(rendfo.get(), "megszolit")->SetAsString(Megszolitas(s("megszolitas"), F(rendfo.get(), "ugyi")->AsString()));
    // The head is posted before the line because the line's kod is the head's key, read back right
    // after the post.
    rendfo->Post();
    const int fejKod = F(rendfo.get(), "kod")->AsInteger();

    F(rendal.get(), "allapot")->SetAsInteger(2);
    F(rendal.get(), "kod")->SetAsInteger(fejKod);
    rendal->Post();
    // The supplier's dedicated order address, when filled in, overrides the contact's or the
    // company's.
    if (!partner->IsEmpty() && !F(partner.get(), "par_rendel_email")->AsString().isEmpty())
        cim = F(partner.get(), "par_rendel_email")->AsString();

    TTervixLevel level;
    // Loads the order from the database by its key, so head and line must both be posted by now.
    Anyagrendeles::Anyagrendeles_Level(level, fejKod);
    QString targy = L("Automatikus rendelés ") + QString::number(fejKod);
    // With no address for the supplier the mail still goes out to the print shop, or failing that
    // to the support address, and the subject says why.
    if (cim.isEmpty()) {
        targy += L(" - NINCS BEÁLLÍTOTT RENDELÉSI E-MAIL CÍM!!!");
        cim = TervixCommonTools::Nyomda.email.isEmpty() ? L(TamogatasEmailCim) : TervixCommonTools::Nyomda.email;
    }
    // Nothing is sent here; the letter is left as a row in mailtosend.
    mail->Append();
    F(mail.get(), "targy")->SetAsString(targy);
    F(mail.get(), "html_tartalom")->SetAsString(level.Text());
    F(mail.get(), "titkos")->SetAsBoolean(true);
    F(mail.get(), "ez_html_formatumu")->SetAsBoolean(true);
    F(mail.get(), "leveltipus")->SetAsString(L("autorendeles"));
    F(mail.get(), "cimzett")->SetAsString(cim);
    mail->Post();
    TervixNaplo::Naploz(L("Automatikus rendelés: ") + QString::number(fejKod));
    return true;
}

}  // namespace Autorendeles
