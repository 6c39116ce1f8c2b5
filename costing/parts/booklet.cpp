#include "costing/parts/booklet.h"

#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/techkontrollerunit.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <cmath>
#include <memory>

namespace Booklet {

namespace {

double F(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsFloat();
}

bool B(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsBoolean();
}

QString S(TDataSet* d, const char* Mezo)
{
    return d->FieldByName(QLatin1String(Mezo))->AsString();
}

bool Regisztralva = false;

}  // namespace

QString BookletSQL()
{
    return QStringLiteral(
        "select bltag.*, (select nev from gep where gep.kod=bltag.gep) as gepnev from bltag where tag=:tagkod");
}

void ListBlTagktg(TDataSet* Tag, TDataSet* Ktg)
{
    using namespace KoltsegLista;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, BookletSQL()));
    const int tag = Tag->FieldByName(QStringLiteral("kod"))->AsInteger();
    q->ParamByName(QStringLiteral("tagkod"))->SetAsInteger(tag);
    q->Open();
    if (q->IsEmpty())
        return;
    TDataSet* b = q.get();
    const QString gep = S(b, "gepnev");
    const double fordulat = F(b, "fordulat"), bhossz = F(b, "bhossz");
    const QString hossz = QStringLiteral(" (") + FloatToStr(bhossz) + QStringLiteral(" m)");
    auto sor = [&](int t, int muvelet, double mennyiseg, const QString& nev, double ar, const QString& me,
                   double total) {
        Hozzafuz(Ktg, {.Tag = t, .Muvelet = muvelet, .Mennyiseg = mennyiseg, .Nev = nev, .Ar = ar, .Me = me,
                       .Total = total},
                 kiPozitiv);
    };
    sor(tag, 2, 1, QStringLiteral("Beigazítás - ") + gep, F(b, "beigar"), QStringLiteral("db"), F(b, "beigar"));
    sor(tag, 2, fordulat, QStringLiteral("Booklet - ") + gep, F(b, "fordar"), QStringLiteral("ford."),
        F(b, "fordar") * fordulat);
    if (B(b, "nyomas"))
        sor(tag, 8, F(b, "klise"), QStringLiteral("Klisékészítés"), F(b, "klisear"), QStringLiteral("db"),
            F(b, "klisear") * F(b, "klise"));
    const double hordozo = std::ceil(F(b, "papir1x") * bhossz / 1000);
    sor(TagAnyag, 7, hordozo, S(b, "papir1nev") + hossz, F(b, "papir1ar"), QStringLiteral("m2"),
        F(b, "papir1ar") * hordozo);
    if (B(b, "laminalas")) {
        const double lam = std::ceil(F(b, "papir2x") * bhossz / 1000);
        sor(TagAnyag, 7, lam, S(b, "papir2nev") + hossz, F(b, "papir2ar"), QStringLiteral("m2"),
            F(b, "papir2ar") * lam);
    }
    if (B(b, "kiszereles")) {
        const double m = std::ceil(fordulat * F(b, "henger") / 1000);
        sor(tag, 3, m, QStringLiteral("Kiszerelés"), F(b, "kiszerelesar"), QStringLiteral("m"),
            F(b, "kiszerelesar") * m);
    }
}

QString GepHiba(int Gep)
{
    QVariant aktiv;
    TervixQuery::GetSQLValue(QStringLiteral("select aktiv from gep where techkod=41 and kod=:kod"),
                             {QStringLiteral("kod")}, {Gep}, QStringLiteral("aktiv"), aktiv);
    return !aktiv.isNull() && !aktiv.toBool() ? QStringLiteral("Inaktív gép!") : QString();
}

void BookletHozzakapcsolas()
{
    if (Regisztralva || !GyekDataModule::TechKontroller)
        return;
    GyekDataModule::TechKontroller->TervixListTagKtgList()->AddProc(&ListBlTagktg);
    Regisztralva = true;
}

}  // namespace Booklet
