#include "quotes/letters/tervixleveldata.h"

#include "framework/tervixnaplo.h"
#include "platform/db/fields.h"

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

TTervixQuery* Reszletlekerdezes(QObject* Owner, const char* SQL, const char* Kulcs, const char* Sorozat)
{
    TTervixQuery* q = CreateTervixQuery(Owner, L(SQL), true, L(Kulcs), L(Sorozat));
    q->SetRequestSensitive(true);
    return q;
}

}  // namespace

// ------------------------------------------------------------ TTervixLevelVerzio

TTervixLevelVerzio::TTervixLevelVerzio(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetSQLText(L("select * from levelfo where level=:kod order by kod"));
    SetKeyFields(L("kod"));
    SetKeySequence(L("levelfo_kod_seq"));
    SetRequestSensitive(true);
    FdsLevelar = Reszletlekerdezes(this, "select * from levelarak where kod=:kod order by id", "id",
                                   "levelarak_id_seq");
    FdsLeveltag = Reszletlekerdezes(this, "select * from levelal where kod=:kod order by azo", "azo",
                                    "levelal_azo_seq");
    FdsLevelKerdes = Reszletlekerdezes(this, "select * from levelkerdes where kod=:kod order by id", "id",
                                       "levelkerdes_id_seq");
    FdsLevelAnyag = Reszletlekerdezes(this, "select * from levelanyag where lany_levelfokod=:kod order by lany_kod",
                                      "lany_kod", "levelanyag_lany_kod_seq");
}

// The detail queries are children of the item query and go with it.
TTervixLevelVerzio::~TTervixLevelVerzio() = default;

int TTervixLevelVerzio::daKod() const
{
    return FBN(L("kod"))->AsInteger();
}

TTervixQuery* TTervixLevelVerzio::Reszlet(TTervixQuery* Query)
{
    TervixQuery::ReopenByParam(Query, L("kod"), daKod(), false);
    return Query;
}

TTervixQuery* TTervixLevelVerzio::dsLevelTag() { return Reszlet(FdsLeveltag); }
TTervixQuery* TTervixLevelVerzio::dsLevelar() { return Reszlet(FdsLevelar); }
TTervixQuery* TTervixLevelVerzio::dsLevelKerdes() { return Reszlet(FdsLevelKerdes); }
TTervixQuery* TTervixLevelVerzio::dsLevelAnyag() { return Reszlet(FdsLevelAnyag); }

// ------------------------------------------------------------ TTervixLeveldata

TTervixLeveldata::TTervixLeveldata(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetSQLText(L("select * from level where kod=:kod"));
    SetKeyFields(L("kod"));
    SetRequestSensitive(true);
    SetDefaultValues(true);
    FdsLevelVerzio = new TTervixLevelVerzio(this);
}

TTervixLeveldata::~TTervixLeveldata() = default;

int TTervixLeveldata::daKod() const
{
    return FBN(L("kod"))->AsInteger();
}

TTervixLevelVerzio* TTervixLeveldata::dsLevelVerzio()
{
    TervixQuery::ReopenByParam(FdsLevelVerzio, L("kod"), daKod(), false);
    return FdsLevelVerzio;
}

bool TTervixLeveldata::Megnyitas(int szam)
{
    TervixQuery::ReopenByParam(this, L("kod"), szam, false);
    return Letezik();
}

bool TTervixLeveldata::Letezik() const
{
    return Active() && !IsEmpty();
}

int TTervixLeveldata::UjLevel()
{
    TervixNaplo::Naploz(L("Új levél rekord nyitása."));
    TervixQuery::ReopenByParam(this, L("kod"), -1, true);
    Append();
    const int kod = daKod();
    Post();
    Megnyitas(kod);
    TervixNaplo::Naploz(L("Új levél rekord nyitása kész."));
    return kod;
}

// ------------------------------------------------------------ routines

namespace TervixLevelData {

QString AjanlatLevelTipus()
{
    return L("ajanlatkozlo");
}

bool XmlDirektKuldesFelvetel(const QString& Url, const QString& XML, const QString& ObjAzo)
{
    TervixQuery::ExecSQLParams(
        L("insert into qw_xmldirektkuldes (url, xmldata, objazo) values (:url, :xml, :azo)"),
        {L("url"), L("xml"), L("azo")}, {Url, XML, ObjAzo});
    return true;
}

}  // namespace TervixLevelData
