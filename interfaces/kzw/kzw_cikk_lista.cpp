#include "interfaces/kzw/kzw_cikk_lista.h"

#include "interfaces/kzw/tervixapi.kzw.h"

#include "base/kxsystools.h"
#include "costing/editor/anyagvalaszto.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"

namespace KZW_Cikk_Lista {

using namespace TervixAPI::KZW;

bool KZW_ArLekerdezes(const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba)
{
    TervixNaplo::Naploz(QStringLiteral("-------------- KZW ÁR lekérdezés - ") + Cikkszam);
    Ar = 0;
    Deviza = QStringLiteral("HUF");
    QList<TKZWCikkCKBESZ> arak;
    bool eredmeny = getKZW_CikkArak(Cikkszam, arak, Hiba);
    TervixNaplo::Naploz(QStringLiteral("Eredmény: ") + kxsystools::BoolToYesNo(eredmeny));
    if (eredmeny) {
        TervixNaplo::Naploz(QStringLiteral("Árak száma: ") + QString::number(arak.size()));
        if (!arak.isEmpty())
            TervixNaplo::Naploz(QStringLiteral("Van válasz. Elszámoló ár: ")
                                + FormatFloat(QStringLiteral(",0.0000"), arak.first().ck_elszar));
        try {
            // Prices of several currencies are compared in forints; the one
            // chosen keeps its own currency for the caller's conversion.
            double legtobbFt = 0;
            for (const TKZWCikkCKBESZ& s : arak) {
                const std::pair<double, QString> jeloltek[] = {{s.ckb_alapdar, QStringLiteral("HUF")},
                                                               {s.ckb_ar, s.ckb_deviza}};
                for (const auto& [ar, dev] : jeloltek) {
                    if (ar <= 0)
                        continue;
                    const double ft = AnyagValaszto::ArForintban(ar, dev);
                    if (ft > legtobbFt) {
                        legtobbFt = ft;
                        Ar = ar;
                        Deviza = dev;
                    }
                }
            }
            if (Ar == 0 && !arak.isEmpty()) {
                Ar = arak.first().ck_elszar;
                Deviza = QStringLiteral("HUF");
            }
        } catch (const Exception& e) {
            Hiba = e.Message();
            Ar = 0;
            Deviza = QStringLiteral("HUF");
            eredmeny = false;
        }
    }
    TervixNaplo::Naploz(QStringLiteral("-------------- KZW ÁR lekérdezés VÉGE ------------ "));
    return eredmeny;
}

void ClearKZWCikkRecord(TKZWCikkRecord& Cikk)
{
    Cikk.Cikkszam.clear();
    Cikk.Nev.clear();
    Cikk.MaxAr = 0;
    Cikk.MaxDeviza.clear();
}

void CikkRekord(TDataSet* Cikkek, TDataSet* Arak, TKZWCikkRecord& Cikk)
{
    ClearKZWCikkRecord(Cikk);
    if (!Cikkek || !Cikkek->Active() || Cikkek->IsEmpty())
        return;
    auto f = [Cikkek](const char* nev) { return Cikkek->FieldByName(QString::fromLatin1(nev)); };
    Cikk.Cikkszam = f("ck_code")->AsString();
    Cikk.Nev = f("ck_name")->AsString();
    Cikk.X = f("ck_w")->AsFloat();
    Cikk.Y = f("ck_h")->AsFloat();
    Cikk.Suly = f("ck_cksp_gsuly")->AsFloat();
    Cikk.Artipus = f("ck_mee")->AsInteger();
    if (!Arak || !Arak->Active())
        return;
    bool elso = true;
    double alapMax = 0;
    for (Arak->First(); !Arak->Eof(); Arak->Next()) {
        if (Arak->FieldByName(QStringLiteral("ck_code"))->AsString() != Cikk.Cikkszam)
            continue;
        if (elso) {
            Cikk.MaxAr = Arak->FieldByName(QStringLiteral("ckb_ar"))->AsFloat();
            Cikk.MaxDeviza = Arak->FieldByName(QStringLiteral("ckb_deviza"))->AsString();
            elso = false;
        }
        alapMax = std::max(alapMax, Arak->FieldByName(QStringLiteral("ckb_alapdar"))->AsFloat());
    }
    if (!elso && alapMax > Cikk.MaxAr) {
        Cikk.MaxAr = alapMax;
        Cikk.MaxDeviza = QStringLiteral("HUF");
    }
}

bool SaveToOwnTable(const QString& Cikkszam, const QString& Nev)
{
    TervixNaplo::NaplozFmt(QStringLiteral("*Frissítés a saját táblában (%s, %s)"), {Cikkszam, Nev});
    // One statement: two workstations picking the same new article do not race.
    return GlobalPgConnection->ExecSQL(
               QStringLiteral("insert into vqnx_cikktorzs (vqnxct_cikkszam, vqnxct_nev) values ($1, $2)"
                              " on conflict (vqnxct_cikkszam) do update set vqnxct_nev = excluded.vqnxct_nev"),
               {Cikkszam, Nev})
           > 0;
}

}  // namespace KZW_Cikk_Lista
