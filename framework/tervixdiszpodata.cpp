#include "framework/tervixdiszpodata.h"

#include "framework/kxsimpletranstools.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"

namespace {

const QString DiszpoSQL = TervixDiszpoData::DiszpoOszlopokSQL()
                         + QStringLiteral(" where szallit.taskaszam = :tsz and szallit.adattipus = 0"
                                          " order by szallit.datum, szallit.kod");

using TervixRovid::Tr;

}  // namespace

TTervixDiszpoData::TTervixDiszpoData(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetSQLText(DiszpoSQL);
    SetKeyFields(QStringLiteral("kod"));
    OnCalcFields = [this](TDataSet*) { CalcFields(); };
}

void TTervixDiszpoData::SetTaska(int szam)
{
    Close();
    ParamByName(QStringLiteral("tsz"))->SetAsInteger(szam);
    FTaskakod = szam;
}

void TTervixDiszpoData::ListaMegnyitas(int szam)
{
    SetTaska(szam);
    Open();
}

void TTervixDiszpoData::DoBeforeOpen()
{
    if (!FMezokLetrehozva) {
        const int tsz = ParamByName(QStringLiteral("tsz"))->AsInteger();
        SetSQLText(DiszpoSQL);
        ParamByName(QStringLiteral("tsz"))->SetAsInteger(tsz);
        AddAllFields();
        AddCalcField(QStringLiteral("tipusnev"), &TWideStringField::Create, 30);
        AddCalcField(QStringLiteral("napnev"), &TWideStringField::Create, 5);
        AddCalcField(QStringLiteral("Egyedicimke"), &TBooleanField::Create, 0);
        auto boolDisplay = [this](const char* name, const QString& values) {
            if (auto* f = dynamic_cast<TBooleanField*>(FindField(QString::fromLatin1(name))))
                f->SetDisplayValues(values);
        };
        boolDisplay("ok", QStringLiteral("OK;"));
        if (auto* f = dynamic_cast<TNumericField*>(FindField(QStringLiteral("pld"))))
            f->SetDisplayFormat(QStringLiteral("# ### ###"));
        boolDisplay("sajat", Tr(QStringLiteral("Nyomda")) + u';' + Tr(QStringLiteral("Címzett")));
        boolDisplay("szerkesztes", QStringLiteral("???;"));
        boolDisplay("szallithato", Tr(QStringLiteral("Szállítható")) + u';' + Tr(QStringLiteral("Gyártásban")));
        FMezokLetrehozva = true;
    }
    TTervixQuery::DoBeforeOpen();
}

void TTervixDiszpoData::CalcFields()
{
    FBN(QStringLiteral("tipusnev"))->SetAsString(TervixDiszpoData::DiszpoTipusNev(FBN(QStringLiteral("tipus"))->AsInteger()));
    TField* datum = FBN(QStringLiteral("DATUM"));
    FBN(QStringLiteral("napnev"))->SetAsString(datum->IsNull() ? QString()
                                                               : FormatDateTime(QStringLiteral("ddd"), datum->AsDateTime()));
    FBN(QStringLiteral("Egyedicimke"))->SetAsBoolean(FBN(QStringLiteral("cimke"))->AsInteger() > 0);
}

namespace TervixDiszpoData {

QString DiszpoOszlopokSQL()
{
    return QStringLiteral(
        "select szallit.*,"
        " (select t.nev from tervixszotar t where t.kod = szallit.autokod) as fuvarnev,"
        " (select coalesce(sum((p.alap * p.sor + p.csomag) * p.koteg + p.darab), 0) from palettak p"
        "   where p.diszpokod = szallit.kod and p.aktiv and p.statusz = 1 and not p.tobblet) as raklapozott,"
        " cast(coalesce((select e.nev from etikettraklapfo e where e.kod = szallit.raklapfo), '--') as varchar(50))"
        "   as raklapcimkenev"
        " from szallit");
}

QString DiszpoTipusNev(int Tipus)
{
    static const char* const names[] = {"Teljes", "Rész", "Alv.", "Műszaki", "Egyéb", "Belső"};
    const QString s = Tipus >= 1 && Tipus <= 6 ? QString::fromUtf8(names[Tipus - 1]) : QStringLiteral("--");
    return Tr(s);
}

}  // namespace TervixDiszpoData
