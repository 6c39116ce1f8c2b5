#include "communication/messages/tervixajanlatdata.h"

#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixuserdata.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

#include <QVariant>

namespace {

template <class T>
T* Alrekord(T*& Holder, QObject* Owner, int Key)
{
    if (!Holder)
        Holder = new T(Owner);
    Holder->MegNyitas(Key, true);
    return Holder;
}

}  // namespace

TTervixAjanlatData::TTervixAjanlatData(QObject* AOwner)
    : TTervixRekordData(AOwner, QString(), QStringLiteral("szam"))
{
    SetKeySequence(QStringLiteral("ajanlat_szam_seq"));
}

void TTervixAjanlatData::Betoltes(int szam)
{
    Close();
    SetSQLText(QStringLiteral("select * from ajanlat where szam=:szam"));
    ParamByName(QStringLiteral("szam"))->SetAsInteger(szam);
    Open();
}

void TTervixAjanlatData::UtolsoAjanlatBetoltese()
{
    Betoltes(daSzam());
}

void TTervixAjanlatData::SetAllapotkod(int Value)
{
    TField* f = FBN(QStringLiteral("mod"));
    if (f->IsNull() || f->AsInteger() != Value)
        f->SetAsInteger(Value);
}

QString TTervixAjanlatData::daAllapotNev() const
{
    QVariant nev;
    TervixQuery::GetSQLValue(QStringLiteral("select nev from jelzo where szam=:szam"), {QStringLiteral("szam")},
                             {daAllapotKod()}, QStringLiteral("nev"), nev);
    return nev.isNull() ? QString() : nev.toString();
}

TTervixPartnerData* TTervixAjanlatData::dsMegrendelo()
{
    return Alrekord(FdsMegrendelo, this, daPartnerKod());
}

TTervixNevData* TTervixAjanlatData::dsKontakt()
{
    return Alrekord(FdsKontakt, this, daNevKod());
}

TTervixUserData* TTervixAjanlatData::dsKalkulator()
{
    return Alrekord(FdsKalkulator, this, daKalkulatorKod());
}

QString TTervixAjanlatData::daMegrendelonev()
{
    return dsMegrendelo()->daCegnev();
}

int TTervixAjanlatData::daEngedely()
{
    return dsMegrendelo()->daEngedely();
}

QString TTervixAjanlatData::daKalkulatorNev()
{
    return dsKalkulator()->daNev();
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

TTervixAjanlatData* UresAjanlatAdat(QObject* AOwner)
{
    return Szerkesztheto(AOwner, QStringLiteral("select * from ajanlat where false"));
}

TTervixAjanlatData* AjanlatAdatMegnyitas(QObject* AOwner, int Szam)
{
    TTervixAjanlatData* q = Szerkesztheto(AOwner, QStringLiteral("select * from ajanlat where szam=:szam"));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    return q;
}

int KovetkezoVerzioFoglalas(int Szam, TPgConnection* Kapcsolat)
{
    TPgConnection* c = Kapcsolat ? Kapcsolat : GlobalPgConnection.data();
    // The row lock of the update orders concurrent callers; the second one
    // re-reads the first one's verzio once it has committed.
    const QVariant v = c->QueryValue(
        QStringLiteral("with utolso as (select coalesce(max(verzio) + 1, 0) as v from munka "
                       "where ajanlat = $1 and taska = -1) "
                       "update ajanlat set verzio = greatest(coalesce(ajanlat.verzio, 0), utolso.v) + 1 "
                       "from utolso where szam = $1 returning ajanlat.verzio - 1"),
        {Szam});
    return v.toInt();
}

}  // namespace TervixAjanlatData
