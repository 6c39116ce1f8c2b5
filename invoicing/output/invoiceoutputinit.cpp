#include "invoicing/output/invoiceoutputinit.h"

#include "dispatch/labels/sznyom.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixquery.h"
#include "hooks/invoiceoutputhooks.h"
#include "invoicing/output/ediszamlafeladas.h"
#include "invoicing/output/editervix.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/output/szamlaelrendezes.h"
#include "invoicing/output/rszamlaalap.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "finishedgoods/keszarudatamodule.h"
#include "invoicing/data/szdata.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/core/exceptions.h"

#include <QVariant>

namespace InvoiceOutputInit {

void Initialization()
{
    // The seller constants of the installation's layout (they fill an empty
    // default company row); false for an index the layout has no firm for.
    InvoiceOutputHooks.ESzamlaEladoParameterekProc = [](int CegIndex,
                                                         SzamlaSzolgaltatas::TESzamlaEladoParameterek& e) {
        szamlaelrendezes::TEladoKonstansok& k = szamlaelrendezes::AktualisEladoKonstansok();
        if (CegIndex < 1 || CegIndex > k.Darab())
            return false;
        const TTervixESzamlaEladoParameterObj& p = k.EladoKonstans(CegIndex);
        e.Irsz = p.Irsz;
        e.Varos = p.Varos;
        e.CegNev = p.CegNev;
        e.Adoszam = p.Adoszam;
        e.EUAdoszam = p.EUAdoszam;
        e.Kozter = p.Kozter;
        e.KozterJelleg = p.KozterJelleg;
        e.HazSzam = p.HazSzam;
        e.Epulet = p.Epulet;
        e.LepcsoHaz = p.LepcsoHaz;
        e.Emelet = p.Emelet;
        e.Ajto = p.Ajto;
        e.KisAdozo = p.KisAdozo;
        return true;
    };
    // The outgoing invoice's preview from the partner statistics, the
    // project window and the finished-goods lists.
    InvoiceOutputHooks.PartStatKimenoSzamlaMegtekintesProc = [](int Kod, const QString& Hivo) {
        szamlanyomtatas::KimenoSzamlaMegtekintes(Hivo, Kod, false, 1, szamlanyomtatas::TEszkoz::Elonezet, false);
    };
    InvoiceOutputHooks.TervixProjectKimenoSzamlaMegtekintesProc = [](int Kod, const QString& Cel) {
        szamlanyomtatas::KimenoSzamlaMegtekintes(Cel, Kod, false, 1, szamlanyomtatas::TEszkoz::Elonezet, false);
    };
    InvoiceOutputHooks.KimenoSzamlaMegtekintesProc = [](int Kod, const QString& Hivo, bool Proforma) {
        szamlanyomtatas::KimenoSzamlaMegtekintes(Hivo, Kod, false, 1, szamlanyomtatas::TEszkoz::Elonezet, Proforma);
    };
    // The invoice lines of a job bag: with the copy mark, the copies asked.
    InvoiceOutputHooks.SzamlaMegtekintesProc = [](int Kod, bool Proforma) {
        szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("SZÁMLA LISTA"), Kod, true, -1,
                                                 szamlanyomtatas::TEszkoz::Kerdes, Proforma);
    };
    // The saved invoice's paper copies: the parameters' count by payment
    // mode and kind; an e-invoice and a count of 0 print nothing. The print
    // follows the step's commit, so a step run again never prints twice.
    TervixSzamlaMentes::Regisztral(QStringLiteral("NYOMTATAS"), [](int Kod) {
        TPgConnection* c = DefaultPgConnection();
        const QVariant sor = c->QueryValue(QStringLiteral("select coalesce((select case when eszamla then -1 when fizmod = 1"
                                                          " then 1 when tipus = 1 then 2 else 0 end from szamfo"
                                                          " where kod = $1), -1)"),
                                           {Kod});
        const int fajta = sor.toInt();
        if (fajta < 0)
            return;
        const TSzamlaParameterRekord& p = SzData::Rekord();
        // The count chosen in the editor, else the parameters' by kind.
        const QVariant valasztott = c->QueryValue(QStringLiteral("select adat from szamla_utomunka where szamfo_kod = $1"
                                                                 " and tipus = 'NYOMTATAS'"),
                                                  {Kod});
        const int peldany = !valasztott.isNull() && !valasztott.toString().isEmpty() ? valasztott.toInt()
                            : fajta == 1                                            ? p.KpSzamlaPld
                            : fajta == 2                                            ? p.ElolegPld
                                                                                    : p.SzamlaPld;
        if (peldany <= 0)
            return;
        RunAfterCommit(c, [Kod, peldany] {
            szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("ÚJ SZÁMLA"), Kod, false, peldany,
                                                     szamlanyomtatas::TEszkoz::Nyomtato, false);
        });
    });
    // "Megnéz" of the invoice editor: its unsaved head and items in the
    // installation's layout, previewed as "ÚJ SZÁMLA".
    InvoiceOutputHooks.PeldanyszamKerdesProc = SzNyom::PeldanyszamKerdes;
    InvoiceOutputHooks.ProformaKimenetProc = szamlanyomtatas::UjProformaKimenet;
    InvoiceOutputHooks.UjSzamlaElonezetProc = [](TDataSet* Fej, TDataSet* Tetelek, bool) {
        szamlanyomtatas::SzamlaFormLetrehozasa()->Egyedi_Szamla_DataSetek_Beallitasa(Fej, Tetelek);
        szamlanyomtatas::SzamlaNyomtatasa(QStringLiteral("ÚJ SZÁMLA"), false, szamlanyomtatas::TEszkoz::Elonezet, 1);
    };
    InvoiceOutputHooks.EDIHasznalatbanProc = [] { return editervix::EDIHasznalatban(); };
    // The saved invoice of an EDI partner goes out when automatic sending is set.
    TervixSzamlaMentes::Regisztral(QStringLiteral("EDI"), [](int Kod) {
        if (!editervix::EDIHasznalatban() || !editervix::EDIFeladasBeallitva() || !editervix::EDIAutomatikusFeladas())
            return;
        QVariant partner;
        TervixQuery::GetSQLValue(QStringLiteral("select partner from szamfo where kod = :kod"), {QStringLiteral("kod")},
                                 {Kod}, QString(), partner);
        if (editervix::PartnerEDIGLNKod(partner.toInt()))
            ediszamlafeladas::EDISzamlaFeladas(Kod);
    });
}

}  // namespace InvoiceOutputInit
