/*
 * Reports a job bag's production state to the SAP sales order item it was made for.
 * TaskaKeszultsegJelentes collects the data from the job bag row, looks up the completion value of
 * its state and passes both to VevoiRendelesVisszajelzes, which makes the SOAP call. The lower
 * function turns exceptions into a false result and an error text; the upper one raises that text
 * again so that every failure ends in its single catch block, which logs and shows it. The service
 * address is put together from the configured host and a fixed path for each service and system.
 */
#include "jobbag/sapvisszajelzes.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "interfaces/soap/sapregisztraciok.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QUrl>

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace SAPVisszajelzes {

namespace {

// The date form sent to SAP. An unset date (0 or less) goes out as empty text, not as the zero
// date.
QString SapDatum(TDateTime d) { return d > 0 ? FormatDateTime(QStringLiteral("yyyy-mm-dd"), d) : QString(); }
// The short local date, used for the log and the call's description, not for the request fields.
QString RovidDatum(TDateTime d) { return d > 0 ? FormatDateTime(QStringLiteral("ddddd"), d) : QString(); }

// The production system answers on port 443 whatever port its host setting names.
QString Port443(const QString& Host)
{
    // The scheme is added only so that QUrl can split host and port; authority() then gives both
    // back without it. A setting "host:8000" becomes "host:443", and a bare "host" also becomes
    // "host:443".
    QUrl u(QStringLiteral("https://") + Host);
    u.setPort(443);
    return u.authority();
}

}  // namespace

QString SAPSzolgaltatasURL(int Szolgaltatas, int Rendszer)
{
    const KVS_Kozos::TSAPBeallitasok& b = KVS_Kozos::SAPBeallitasok();
    // The first index is TSAPSzolgaltatas and the second TSAPRendszer, so the order of the rows
    // and columns must follow the values of those enums.
    static const char* const Utak[2][3] = {
        {"/sap/bc/srt/rfc/sap/zsd_so_change_serv/500/zsd_post_sales_ord_changes/zsd_post_sales_ord_changes",
         "/sap/bc/srt/rfc/sap/zsd_so_change_serv/400/zsd_so_change/zsd_so_change",
         "/sap/bc/srt/sap/zsd_so_change_serv/400/zsd_so_change/zsd_so_change"},
        {"/sap/bc/srt/rfc/sap/zsd_get_so_serv/500/zsd_get_so_serv/zsd_get_so_serv",
         "/sap/bc/srt/rfc/sap/zsd_get_so_serv/400/zsd_get_so/zsd_get_so",
         "/sap/bc/srt/rfc/sap/zsd_get_so_serv/400/zsd_get_so/zsd_get_so"}};
    // Checked before the table is indexed, since both arguments are plain ints.
    if (Szolgaltatas < 0 || Szolgaltatas > 1 || Rendszer < 0 || Rendszer > 2)
        throw Exception(QString::fromLatin1(KVS_Kozos::SAPHibaElotag) + QStringLiteral("Eltérő, nem kezelt URL típus!"));
    // Only the production host is forced to port 443; the development and test hosts keep the port
    // given in their setting.
    const QString host = Rendszer == sapFejlesztes ? b.HostFejlesztes
                         : Rendszer == sapTeszt    ? b.HostTeszt
                                                   : Port443(b.HostEles);
    return QStringLiteral("https://") + host + QString::fromLatin1(Utak[Szolgaltatas][Rendszer]);
}

QString SAPAktualisURL(int Szolgaltatas)
{
    // Anything but an installation marked as production is sent to the test system.
    return SAPSzolgaltatasURL(Szolgaltatas, TNyomdaProfil::Aktualis().SAPElesRendszer() ? sapEles : sapTeszt);
}

bool VevoiRendelesVisszajelzes(TDataSet*, const KVS_Kozos::TKVS_InfoRec& Info, const QString& Rendelesszam,
                               QString& HibaSzoveg, int Keszultseg, TDateTime Kiszallitas, TDateTime GyartasVege,
                               TDateTime GyartasKezdete, const QString& Pozicio)
{
    Naploz(QStringLiteral("Vevői rendelés visszajelzés kezdete. Adatok: ") + Rendelesszam + QLatin1Char('.') + Pozicio
           + QStringLiteral(" Gy. időszak: ") + RovidDatum(GyartasKezdete) + QStringLiteral(" - ") + RovidDatum(GyartasVege)
           + QStringLiteral(" Kisz: ") + RovidDatum(Kiszallitas));
    bool eredmeny = false;
    // Cleared first, so a text left from an earlier call cannot be taken for the error of this
    // one.
    HibaSzoveg.clear();
    try {
        // Built inside the try, so a failure to form the address also comes back as false with a
        // text.
        KVS_Kozos::TKVS_RIO rio(SAPAktualisURL(sapRendelesModositas));
        rio.SetInfoRec(Info);
        // One record describes the order item; the order number itself goes in the outer request.
        // The call carries a list with just this one item.
        TSoapRecord tetel;
        tetel.Set(QStringLiteral("POSNR"), Pozicio.trimmed());
        tetel.Set(QStringLiteral("ZZ_PRODUCTION_START"), SapDatum(GyartasKezdete));
        tetel.Set(QStringLiteral("ZZ_PRODUCTION_END"), SapDatum(GyartasVege));
        tetel.Set(QStringLiteral("ZZ_PRODUCTION_STATUS"), QString::number(Keszultseg));
        tetel.Set(QStringLiteral("ZZ_DELIVERY_DATE"), SapDatum(Kiszallitas));
        TSoapRecord kerdes;
        // Sent as an empty list; SAP's messages are read from the list of the same name in the
        // answer.
        kerdes.SetList(QStringLiteral("ET_RETURN"), {});
        kerdes.SetList(QStringLiteral("IT_POST_DATA"), {tetel});
        kerdes.Set(QStringLiteral("IV_SALES_ORDER"), Rendelesszam);
        Naploz(QStringLiteral("Hívás."));
        const TSoapRecord valasz = soapregistry::Invoke(rio, sapregisztraciok::ZSD_SO_CHANGE_SERV(),
                                                        QStringLiteral("ZSD_POST_SALES_ORD_CHANGES"), kerdes);
        Naploz(QStringLiteral("Hívás vége."));
        KVS_Kozos::TKVS_SAP_Uzenet_Jelzo jelzo;
        const QList<TSoapRecord> uzenetek = valasz.List(QStringLiteral("ET_RETURN"));
        // All messages are gathered in the indicator first and evaluated together afterwards, so
        // one message does not hide the later ones.
        for (int i = 0; i < uzenetek.size(); ++i)
            KVS_Kozos::SAPUzenetFeldolgozas(uzenetek[i], i, jelzo);
        Naploz(QStringLiteral("Kész."));
        // Success is recorded only after this returns. If it raises because of the collected
        // messages, the result stays false.
        KVS_Kozos::SAPUzenetKezeles(jelzo, true);
        eredmeny = true;
    } catch (const std::exception& e) {
        // No std::exception leaves the function: the caller gets the text with the SAP prefix and
        // decides whether to show it.
        HibaSzoveg = KVS_Kozos::SAPHibaSzoveg(KVS_Kozos::HibaSzoveg(e));
        NaplozHiba(HibaSzoveg);
    }
    Naploz(QStringLiteral("Vevői rendelés visszajelzés vége."));
    return eredmeny;
}

bool TaskaKeszultsegJelentes(TDataSet* Taska, int Szam)
{
    Naploz(QStringLiteral("Táska készültségi jelentés. Táska DS/Kód: ")
           + (Taska ? Taska->objectName().isEmpty() ? QStringLiteral("DS") : Taska->objectName() : QStringLiteral("nil"))
           + QStringLiteral(" / ") + QString::number(Szam));
    // The notification stays up during the call, so each way out below has to hide it: both early
    // returns, the error branch and the normal end.
    frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("SAP VR visszajelzés interfész hívása..."), true, false, -1,
                                               false);
    bool eredmeny = false;
    try {
        // Holds the query when the job bag is read here. It has to live as long as t, which points
        // into it; when the caller passes a dataset it stays empty and the caller's row is used.
        std::unique_ptr<TTervixQuery> sajat;
        TDataSet* t = Taska;
        if (!t) {
            Naploz(QStringLiteral("Megnyitás kóddal."));
            sajat.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam = :szam")));
            sajat->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
            sajat->Open();
            // Raised into the catch below, so a missing job bag is logged and shown like any other
            // failure.
            if (sajat->Eof())
                throw Exception(QStringLiteral("Nem található az adott, jelenteni kívánt táska!"));
            t = sajat.get();
        }
        auto f = [t](const char* n) { return t->FieldByName(QString::fromLatin1(n)); };
        const QString taskaszam = f("taskaszam")->AsString();
        Naploz(QStringLiteral("Szám / Táskaszám:  ") + QString::number(f("szam")->AsInteger()) + QStringLiteral(" / ")
               + taskaszam);
        // Templates return false without an error message, so a false result does not by itself
        // mean that the user has seen an error.
        if (f("utan")->AsInteger() == 6) {
            Naploz(QStringLiteral("Sablon táska, nem jelentjük!"));
            frmTvxNotificationMsg::HideNotificationMsg();
            return false;
        }
        const QString rendeles = f("tas_kvs_vr_iktatoszam")->AsString().trimmed();
        // A job bag without an SAP order number is not an error: there is nothing to send, and the
        // result is true.
        if (rendeles.isEmpty()) {
            Naploz(QStringLiteral("Nincs mit jelenteni!"));
            frmTvxNotificationMsg::HideNotificationMsg();
            return true;
        }
        const QString pozicio = f("tas_kvs_vr_tetel_posnr")->AsString();
        const TDateTime kezdet = f("anyagle")->AsDateTime();
        const TDateTime vege = f("szallitas")->AsDateTime();
        TDateTime kiszallitas = f("tas_kvs_vr_kiszallitas")->AsDateTime();
        // Without a delivery date of its own, the item gets the end of production. If szallitas is
        // 10 May and the delivery date is unset, both fields carry 10 May.
        if (kiszallitas <= 0)
            kiszallitas = vege;
        const int allapot = f("allapot")->AsInteger();
        Naploz(QStringLiteral("Állapot keresése: ") + QString::number(allapot));
        std::unique_ptr<TTervixQuery> a(CreateTervixQuery(nullptr, QStringLiteral("select * from allapot where kod = :kod")));
        a->ParamByName(QStringLiteral("kod"))->SetAsInteger(allapot);
        a->Open();
        Naploz(QStringLiteral("Rekordszám: ") + QString::number(a->RecordCount()));
        // A state that is not in the table is reported with completion 0 instead of stopping the
        // report.
        const int keszultseg = a->IsEmpty() ? 0 : a->FBN(QStringLiteral("keszultseg"))->AsInteger();

        KVS_Kozos::TKVS_InfoRec info;
        KVS_Kozos::InfoRecInit(
            info, QStringLiteral("TÁSKA VR FELADÁS"), QStringLiteral("SD010"),
            QStringLiteral("Táskaszám: ") + taskaszam + QStringLiteral("\r\n") + QStringLiteral("ID: ")
                + QString::number(f("szam")->AsInteger()) + QStringLiteral("\r\n") + QStringLiteral("Állapot ID: ")
                + QString::number(allapot) + QStringLiteral("\r\n") + QStringLiteral("Rendelés iktatószám / poz.: ")
                + rendeles + QStringLiteral(" / ") + pozicio + QStringLiteral("\r\n") + QStringLiteral("Készültség: ")
                + QString::number(keszultseg) + QStringLiteral("\r\n") + QStringLiteral("Gyártás: ") + RovidDatum(kezdet)
                + QStringLiteral(" - ") + RovidDatum(vege) + QStringLiteral("\r\n") + QStringLiteral("Kiszállítás: ")
                + RovidDatum(kiszallitas),
            QStringLiteral("ZSD_PSOC"));
        QString hiba;
        const bool ok = VevoiRendelesVisszajelzes(t, info, rendeles, hiba, keszultseg, kiszallitas, vege, kezdet, pozicio);
        // The outcome is recorded for success and failure alike, so this must come before the
        // throw.
        KVS_Kozos::NaploEredmeny(info, ok, hiba, QString());
        // Hands the failure to the catch below; the fallback text keeps the message from being
        // empty.
        if (!ok)
            throw Exception(hiba.isEmpty() ? QStringLiteral("Ismeretlen hiba!") : hiba);
        eredmeny = true;
    } catch (const std::exception& e) {
        eredmeny = false;
        const QString uzenet = QStringLiteral("Táska készültségi jelentési hiba:\r\n") + KVS_Kozos::HibaSzoveg(e);
        NaplozHiba(uzenet);
        // The notification goes first, so that it is not left up while the error dialog waits for
        // the user.
        frmTvxNotificationMsg::HideNotificationMsg();
        frmTervixMsgDialog::TervixErrorMessage(uzenet);
        return false;
    }
    frmTvxNotificationMsg::HideNotificationMsg();
    return eredmeny;
}

}  // namespace SAPVisszajelzes
