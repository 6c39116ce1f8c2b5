/*
 * Builds the state document of a portal order from its row in qw_rendeles, sends it through the
 * web service and keeps the outcome on that row. The jelentetlen column works as the queue between
 * the functions: JelentesFelvetel sets it, AllapotKuldes clears it on success, and
 * JelentetlenekKuldese walks the rows that still carry it. AllapotXML reads the row afresh for
 * each send, so the document holds the state of that moment, not of the moment the mark was set.
 */
#include "portal/qwrendelesallapot.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "portal/nwsc.h"
#include "ui/kxxmltools.h"
#include "portal/portalrovid.h"

#include <memory>

namespace {

using PortalRovid::Elem;

}  // namespace

namespace QWRendelesAllapot {

void JelentesFelvetel(TPgTransaction& Tr, int Szam)
{
    Tr.Connection()->ExecSQL(QStringLiteral("update qw_rendeles set jelentetlen = true where szam = $1"), {Szam});
}

QByteArray AllapotXML(int Szam)
{
    // The left join keeps the order row when no job bag matches, so an empty result means that the
    // order itself is missing. The test for '' stops an order without a job-bag number from
    // picking up a job bag that has none either; belso is then -1.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select r.allapot, r.taskaszam, coalesce(t.szam, -1) as belso from qw_rendeles r left join"
                                " taska t on t.taskaszam = r.taskaszam and r.taskaszam <> '' where r.szam = :szam")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    q->Open();
    if (q->IsEmpty())
        throw Exception(QStringLiteral("A rendelés (%1) nem található!").arg(Szam));
    std::unique_ptr<TXMLDocument> d(
        kxxmltools::CreateXMLDocument(nullptr, QStringLiteral("iso-8859-2"), QStringLiteral("rendelesek")));
    d->AutoIndent = false;
    pugi::xml_node r = d->DocumentElement().append_child("rendeles");
    Elem(r, "nyomda", QString::number(TervixCommonTools::Nyomda.kod));
    Elem(r, "kod", QString::number(Szam));
    Elem(r, "allapot", q->FieldByName(QStringLiteral("allapot"))->AsString());
    // The element names run against the column names: taskaszam carries the internal number, taska
    // the job bag's number.
    Elem(r, "taskaszam", q->FieldByName(QStringLiteral("belso"))->AsString());
    Elem(r, "taska", q->FieldByName(QStringLiteral("taskaszam"))->AsString());
    return kxxmltools::SaveXMLDocumentToBytes(d.get());
}

bool AllapotKuldes(int Szam, QString& Hiba)
{
    Hiba.clear();
    bool ok = false;
    try {
        std::unique_ptr<TXMLDocument> d(new TXMLDocument());
        kxxmltools::LoadXMLDocumentFromBytes(d.get(), AllapotXML(Szam));
        d->AutoIndent = false;
        TnWSCObject* o = GetNWSCObject();
        o->url = NWSCAlapURL();
        ok = o->editrendeles(d.get());
        if (!ok)
            Hiba = o->hibauzi;
    } catch (const Exception& e) {
        // An Exception raised while building or sending becomes text here, so it is recorded below
        // just as a refusal is.
        Hiba = e.Message();
    }
    // On failure jelentetlen is left alone, so the order stays queued; on success the old error
    // text goes too.
    TervixQuery::ExecSQLParams(ok ? QStringLiteral("update qw_rendeles set jelentetlen = false, jelentes_hiba = null"
                                                   " where szam = :szam")
                                  : QStringLiteral("update qw_rendeles set jelentes_hiba = :hiba where szam = :szam"),
                               ok ? QStringList{QStringLiteral("szam")}
                                  : QStringList{QStringLiteral("hiba"), QStringLiteral("szam")},
                               ok ? QVariantList{Szam} : QVariantList{Hiba, Szam});
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seQWRendeles, QString());
    return ok;
}

QList<int> JelentetlenRendelesek()
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select szam from qw_rendeles where jelentetlen order by szam")));
    q->Open();
    QList<int> l;
    for (q->First(); !q->Eof(); q->Next())
        l << q->FieldByName(QStringLiteral("szam"))->AsInteger();
    return l;
}

int JelentetlenekKuldese(QStringList& Hibak)
{
    int db = 0;
    // The list is read in full before the first send, so an order that fails again is tried once
    // per call.
    for (const int szam : JelentetlenRendelesek()) {
        QString hiba;
        if (AllapotKuldes(szam, hiba))
            ++db;
        else
            Hibak << QStringLiteral("%1: %2").arg(szam).arg(hiba);
    }
    return db;
}

}  // namespace QWRendelesAllapot
