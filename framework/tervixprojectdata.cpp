/*
 * Fetches the linked data of a project and builds its display texts. The partner, contact and
 * owner come through SubWrapper, given a member pointer and the code held in this row; the state
 * name comes from its own short query on each call.
 */
#include "framework/tervixprojectdata.h"

#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"

#include "platform/db/fields.h"

#include <memory>

TTervixProjectData::TTervixProjectData(QObject* AOwner)
    : TTervixRekordData(AOwner, QStringLiteral("select * from project where kod=:kod"), QStringLiteral("kod"))
{
}

QString TTervixProjectData::daAllapotNev() const
{
    // Without a record there is no state code to look up, so no query is run.
    if (!Letezik())
        return QString();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select nev from tervixszotar where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(daAllapotKod());
    q->Open();
    // A code missing from tervixszotar also gives an empty string.
    return q->IsEmpty() ? QString() : q->Fields()[0]->AsString();
}

TTervixPartnerData* TTervixProjectData::dsMegrendelo()
{
    return SubWrapper(FdsMegrendelo, this, daPartnerKod());
}

QString TTervixProjectData::daMegrendelonev()
{
    return dsMegrendelo()->daCegnev();
}

TTervixNevData* TTervixProjectData::dsKontakt()
{
    return SubWrapper(FdsKontakt, this, daNevKod());
}

TTervixUserData* TTervixProjectData::dsGazda()
{
    return SubWrapper(FdsGazda, this, daGazdaKod());
}

QString TTervixProjectData::daGazdaNev()
{
    return dsGazda()->daNev();
}

// With kod 12, partner name A and cim B the result is "12. A - B".
QString TTervixProjectData::daSzamPartnerCim()
{
    return Str(QStringLiteral("kod")) + QStringLiteral(". ") + daMegrendelonev() + QStringLiteral(" - ") + daCim();
}
