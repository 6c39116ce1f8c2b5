#include "interfaces/sap/kvexsap_cikktorzs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "interfaces/sap/kvs_keszlet.h"
#include "interfaces/sap/kvs_kozos.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

namespace KVexSAP_Cikktorzs {

namespace {

QString Idezett(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

bool Elutasit(const QString& Uzenet)
{
    frmTervixMsgDialog::TervixErrorMessage(Uzenet);
    return false;
}

TPgConnection* Conn()
{
    if (!GlobalPgConnection)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat."));
    return GlobalPgConnection.data();
}

}  // namespace

bool MertekegysegEllenorzes(const QString& Lista, const QString& Cikkszam, const QString& Me, QString& Msg1,
                            QString& Msg2, QString& Atvaltott, const QString& SAPMe, const QString& CikkSAPMe)
{
    Msg1.clear();
    Msg2.clear();
    if (!CikkSAPMe.isEmpty()) {
        KVS_Keszlet::MertekegysegValtas(Lista, Me, CikkSAPMe, Atvaltott);
        Atvaltott = Atvaltott.toUpper();
        if (Atvaltott.compare(CikkSAPMe, Qt::CaseInsensitive) == 0)
            return true;
        Msg1 = QStringLiteral("A Tervix cikkhez (") + Cikkszam
               + QStringLiteral(") tartozó, átváltott mértékegység nem egyezik az SAP rendszerben megjelölt váltóval: ")
               + QStringLiteral("\r\n") + QStringLiteral("Tervix: ") + Idezett(Me) + QStringLiteral(" => ")
               + Idezett(CikkSAPMe) + QStringLiteral(" => ") + Idezett(Atvaltott) + QStringLiteral(" - SAP alap ME: ")
               + Idezett(SAPMe);
        return false;
    }
    KVS_Keszlet::MertekegysegValtas(Lista, Me, SAPMe, Atvaltott);
    Atvaltott = Atvaltott.toUpper();
    if (Atvaltott.compare(SAPMe, Qt::CaseInsensitive) == 0)
        return true;
    Msg2 = QStringLiteral("A Tervix cikkhez (") + Cikkszam
           + QStringLiteral(") tartozó, átváltott mértékegység nem egyezik az SAP rendszerben levővel: ")
           + QStringLiteral("\r\n") + QStringLiteral("Tervix: ") + Idezett(Me) + QStringLiteral(" => ")
           + Idezett(Atvaltott) + QStringLiteral(" <> SAP: ") + Idezett(SAPMe);
    return false;
}

bool SAPCikkOsszekotes(int Cikk, const QString& SAPCikkszam)
{
    if (!KVS_Kozos::SAPInterfeszAktiv())
        return false;
    const int partner = KVS_Kozos::SAPPartnerKod();
    if (partner <= 0)
        return Elutasit(QStringLiteral("Az SAP partner kód nincs beállítva!"));
    TPgConnection* c = Conn();
    if (Cikk <= 0 || !c->QueryValue(QStringLiteral("select count(*) from cikk where kod = $1"), {Cikk}).toInt())
        return Elutasit(QStringLiteral("Érvénytelen cikk!"));

    TPgTransaction tr(c, TPgTransactionMode::SavepointIfOpen);
    // One linking of a number at a time, so two clerks never link it twice.
    c->QueryValue(QStringLiteral("select pg_advisory_xact_lock(hashtext('kvsap_cikk:' || $1))::text"), {SAPCikkszam});
    const int masok = c->QueryValue(QStringLiteral("select count(*) from idegencikk where cikkszam = $1 and partner = $2"),
                                    {SAPCikkszam, partner})
                          .toInt();
    if (masok >= 2)
        return Elutasit(QStringLiteral("Az adott SAP cikkszám (") + SAPCikkszam
                        + QStringLiteral(") több cikkhez is hozzá van rendelve!"));
    if (masok == 1
        && c->QueryValue(QStringLiteral("select cikk from idegencikk where cikkszam = $1 and partner = $2"),
                         {SAPCikkszam, partner})
                   .toInt()
               != Cikk)
        return Elutasit(QStringLiteral("Az adott SAP cikkszám (") + SAPCikkszam
                        + QStringLiteral(") egy másik cikkhez már hozzá van rendelve!"));
    if (c->QueryValue(QStringLiteral("select count(*) from idegencikk where cikk = $1 and partner = $2"), {Cikk, partner})
            .toInt())
        return Elutasit(QStringLiteral("A cikknek már van SAP cikkszáma!"));
    if (!c->QueryValue(QStringLiteral("select count(*) from kvsap_cikkek where MATNR = $1"), {SAPCikkszam}).toInt())
        return Elutasit(QStringLiteral("Az adott SAP cikkszám (") + SAPCikkszam + QStringLiteral(") nem található!"));

    const QString cikkszam =
        c->QueryValue(QStringLiteral("select coalesce(cikkszam, '') from cikk where kod = $1"), {Cikk}).toString();
    const QString me = c->QueryValue(QStringLiteral("select coalesce(me, '') from cikk where kod = $1"), {Cikk}).toString();
    const QString cikkSapMe =
        c->QueryValue(QStringLiteral("select coalesce(cikk_kvsap_sap_me, '') from cikk where kod = $1"), {Cikk})
            .toString()
            .trimmed();
    const QString sapMe =
        c->QueryValue(QStringLiteral("select coalesce(MEINS, '') from kvsap_cikkek where MATNR = $1"), {SAPCikkszam})
            .toString();
    QString msg1, msg2, atvaltott;
    if (!MertekegysegEllenorzes(KVS_Keszlet::SAPMertekegysegValto(), cikkszam, me, msg1, msg2, atvaltott, sapMe,
                                cikkSapMe)) {
        if (!msg2.isEmpty())
            return Elutasit(msg2);
        if (!frmTervixMsgDialog::TervixQuestion(
                msg1 + QStringLiteral("\r\n\r\n") + QStringLiteral("Ez nem feltétlenül hiba - ")
                + QStringLiteral("lehet, hogy az SAP rendszerben más menny. egységet szükséges használni.")
                + QStringLiteral("\r\n") + QStringLiteral("Folytatja a cikk összekötést?")))
            return false;
    }
    c->ExecSQL(QStringLiteral("insert into idegencikk (cikk, partner, cikkszam, megnevezes) select $1, $2, MATNR, MAKTX "
                              "from kvsap_cikkek where MATNR = $3"),
               {Cikk, partner, SAPCikkszam});
    tr.Commit();
    return true;
}

bool BizonylatFeladva(int BizfoKod)
{
    return Conn()
               ->QueryValue(QStringLiteral("select count(*) from kvsapkeszlet_feladas where bizfo_kod = $1 and "
                                           "allapot = 'feladva'"),
                            {BizfoKod})
               .toInt()
           > 0;
}

bool BizonylatFeladvaTiltas(int BizfoKod)
{
    if (!KVS_Kozos::SAPInterfeszAktiv() || !BizonylatFeladva(BizfoKod))
        return false;
    frmTervixMsgDialog::TervixErrorMessage(
        QStringLiteral("Az adott bizonylat már feladásra került, ezért nem módosítható!"));
    return true;
}

void Initialization() { InterfacesHooks.BizonylatFeladvaTiltasProc = &BizonylatFeladvaTiltas; }

}  // namespace KVexSAP_Cikktorzs
