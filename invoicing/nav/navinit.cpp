#include "invoicing/nav/navinit.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixrovid.h"
#include "hooks/invoiceoutputhooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/navfeladas.h"
#include "invoicing/nav/navsegedek.h"
#include "invoicing/nav/tervixnav2018.h"
#include "invoicing/output/szamlaelrendezes.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

namespace NavInit {

namespace {

using TervixRovid::CRLF;

void Uzen(const QString& Szoveg)
{
    if (NAV_2018::NAVUzenetProc)
        NAV_2018::NAVUzenetProc(Szoveg);
}

// After the save, outside any transaction: under 3.0 the decision is
// already recorded in the save's transaction, so the step tells what became
// of it; under 2.0 it sends an invoice to be reported through the gateway.
void NAVLepes(int Kod)
{
    TPgConnection* c = GlobalPgConnection.data();
    const QString verzio = NAV_2018::NAVVerzio();
    const bool teszt = Tervix_NAV_2018::NAVTesztMod();
    if (verzio != QLatin1String("3.0")) {
        const QVariant adat = c->QueryValue(
            QStringLiteral("select adat from szamla_utomunka where szamfo_kod = $1 and tipus = 'NAV'"), {Kod});
        if (adat.isNull())
            return;   // recorded as not to be reported in the save
        Tervix_NAV_2018::NAVOnlineSzamlaFeladas(false, Kod, true, adat.toString(), true, true, teszt, verzio, false);
        return;
    }
    const QString statusz = c->QueryValue(QStringLiteral("select coalesce((select statusz from nav_trans where"
                                                         " szamfo_kod = $1 and teszt_feladas = $2 order by kod desc"
                                                         " limit 1), '')"),
                                          {Kod, teszt})
                                .toString();
    if (statusz == QLatin1String("bekuldendo")) {
        Uzen(QStringLiteral("A TervixPRO NAV beküldő rendszere átvette a számlát.") + CRLF
             + QStringLiteral("A feldolgozás eredményére még várakozni kell."));
    } else if (statusz.isEmpty()) {
        // The document could not be made: the client log keeps why.
        const QString hibak = c->QueryValue(QStringLiteral("select coalesce((select hibak from nav_kliens_log where"
                                                           " szamla_kod = $1 order by kod desc limit 1), '')"),
                                            {Kod})
                                  .toString();
        Uzen(QStringLiteral("A NAV szerverre történő beküldés során hibába ütköztünk. ") + CRLF
             + QStringLiteral("Kérem, hogy ismételje meg a feladást később!") + CRLF + QStringLiteral("A hiba a következő:")
             + CRLF + hibak);
    }
}

}  // namespace

void Initialization()
{
    // The reporting's messages and questions go to the program's message box.
    if (!NAV_2018::NAVUzenetProc)
        NAV_2018::NAVUzenetProc = [](const QString& Szoveg) { frmTervixMsgDialog::TervixErrorMessage(Szoveg); };
    if (!Tervix_NAV_2018::NAVKerdesProc)
        Tervix_NAV_2018::NAVKerdesProc = [](const QString& Kerdes) { return frmTervixMsgDialog::TervixQuestion(Kerdes); };

    // The editor cleans item names as the online invoice report needs them.
    InvoiceOutputHooks.SzovegTisztitasProc = [](const QString& s) {
        bool v = false;
        return Tervix_NAV_2018::SzovegTisztitas(s, v);
    };
    // The schema version the editor, the save and the partner register ask for.
    InvoiceOutputHooks.NAVVerzioProc = [] { return NAV_2018::NAVVerzio(); };
    // The register (quiet) asks whether the service knows the number; the
    // save whether it may go on (also when no check applies).
    InvoiceOutputHooks.AdoszamVizsgalatProc = [](const QString& Adoszam, const QString& PartnerKod,
                                                 const QString& Verzio, bool Csendes, QString& Adatok) {
        bool mehet = false, szervezet = false;
        QString uzenet;
        const bool vizsgalt = Tervix_NAV_2018::AdoszamVizsgalat(Adoszam, mehet, Adatok, szervezet, Verzio, PartnerKod,
                                                                Csendes, uzenet);
        return Csendes ? vizsgalt && mehet : !vizsgalt || mehet;
    };

    InvoiceOutputHooks.NAVBekuldesKellProc = [] { return szamlaelrendezes::NAVOnlineFeladasBekapcsolva(2); };
    InvoiceOutputHooks.NAVSugoProc = Tervix_NAV_2018::NAVSugoMegnyitas;
    InvoiceOutputHooks.NAVHelyesbitokBekuldveProc = [](const QString& Kapcsoltszamla) {
        return Tervix_NAV_2018::NAVHelyesbitokBekuldve(Kapcsoltszamla);
    };
    // The editor's check of the invoice in memory, its grid left in place.
    InvoiceOutputHooks.PartnerNAVEllenorzesProc = [](TDataSet* Fej, TDataSet* Tetelek, bool Mentes) {
        Q_UNUSED(Mentes);
        UjSzamla::TNAVEllenorzesEredmeny e;
        QString partnerHiba, hibak;
        bool jelzo = false;
        Tervix_NAV_2018::TNAVMemo memo;
        Tervix_NAV_2018::PartnerNAVEllenorzes(false, Fej, Tetelek, partnerHiba, e.Bekuldes, hibak, jelzo, e.Indok,
                                              true, &memo, e.Figyelmeztetes);
        e.Hiba = !hibak.isEmpty() || !partnerHiba.isEmpty();
        e.IndokHibak = memo.Szoveg;
        return e;
    };
    // Inside the save's transaction, joined: under 3.0 the attempt or the
    // decision not to report is written with the invoice; under 2.0 a
    // decision not to report likewise, and the reason of one to be sent waits
    // on its step. A failed write raises and fails the save.
    InvoiceOutputHooks.NAVRogzitesProc = [](TPgTransaction& tr, int Kod, bool Feladando, const QString& Indok) {
        TPgTransaction t(tr, TPgNesting::Join);
        TPgConnection* c = t.Connection();
        // The report reads the new invoice and writes its rows through the
        // program's connection: only a save on that connection sees both.
        if (c != GlobalPgConnection.data())
            throw Exception(QStringLiteral("A NAV rögzítés csak a program adatbázis kapcsolatán futó számla mentésben"
                                           " lehetséges!"));
        const QString verzio = NAV_2018::NAVVerzio();
        const bool teszt = Tervix_NAV_2018::NAVTesztMod();
        const int nyomda = TervixCommonTools::Nyomda.kod, ceg = SzData::AktivCeg(),
                  user = TervixCommonTools::AktUserKod;
        if (!Feladando) {
            QString szam, hiba;
            if (!Tervix_NAV_2018::NAVNemBekuldendoRogzites(Kod, nyomda, ceg, user, Indok, teszt, szam, hiba, verzio,
                                                           QStringLiteral("NINCS")))
                throw Exception(hiba);
            c->ExecSQL(QStringLiteral("update szamla_utomunka set adat = null where szamfo_kod = $1 and tipus = 'NAV'"),
                       {Kod});
            return;
        }
        if (verzio != QLatin1String("3.0")) {
            c->ExecSQL(QStringLiteral("update szamla_utomunka set adat = $2 where szamfo_kod = $1 and tipus = 'NAV'"),
                       {Kod, Indok});
            return;
        }
        // A document that could not be made leaves the invoice unreported
        // (its step says so).
        QString hibak;
        Tervix_NAV_2018::NAVSzamlaRogzitesMentesben(Kod, Indok, nyomda, ceg, user, teszt, hibak);
    };
    // Done before it runs: a 2.0 post's attempt commits before the call, and
    // a crash after it never posts the invoice again.
    TervixSzamlaMentes::Regisztral(QStringLiteral("NAV"), NAVLepes, true);
}

}  // namespace NavInit
