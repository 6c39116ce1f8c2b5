#include "communication/messages/tervixajanlatdata.h"

TTervixAjanlatData::TTervixAjanlatData(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetKeyFields(QStringLiteral("szam"));
    SetKeySequence(QStringLiteral("ajanlat_szam_seq"));
}

namespace TervixAjanlatData {

namespace {

TTervixAjanlatData* Szerkesztheto(QObject* AOwner, const QString& SQL)
{
    auto* q = new TTervixAjanlatData(AOwner);
    q->SetSQLText(SQL);
    q->SetRequestSensitive(true);
    q->SetReadOnly(false);
    return q;
}

}  // namespace

TTervixAjanlatData* UresAjanlatData(QObject* AOwner)
{
    return Szerkesztheto(AOwner, QStringLiteral("select * from ajanlat where false"));
}

TTervixAjanlatData* AjanlatDataSzamra(QObject* AOwner, int Szam)
{
    // An integer written in decimal: nothing from outside reaches the text.
    return Szerkesztheto(AOwner, QStringLiteral("select * from ajanlat where szam=") + QString::number(Szam));
}

}  // namespace TervixAjanlatData
