#include "dispatch/csomagbontasform.h"

#include "finishedgoods/keszarudatamodule.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"

#include <memory>

using namespace TervixNaplo;

namespace CsomagBontasForm {

std::function<void(int aTipus, int aKod, const QString& aMegjegyzes)> BetarolasiListabolTorolProc;

namespace {

int FUtolsoCsomag = 0;

QString L(const char* s) { return QString::fromUtf8(s); }
double R4(double X) { return TervixCommonTools::Kerekit4Tizedes(X); }

std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, int aKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    q->Open();
    return q;
}

// The split package, locked, with the prices its lines carry.
std::unique_ptr<TTervixQuery> Csomag(int aKod, bool aZarolva)
{
    return Nyit(QStringLiteral("select cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg, cs.aktiv,"
                               " cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as"
                               " varchar), 8)) as varchar(8)) csomagszam, coalesce(c.listaardb, 1) listaardb,"
                               " cs.cikkbeszarnetto beszarhuf, coalesce(c.listaar, 0) * coalesce(c.arfolyam, 1)"
                               " listaarhuf, (select count(*) from karukiutalasnaplo n where n.csomag = cs.kod and"
                               " n.aktiv = 1) kiutalasok from karucsomag cs join karucikk c on c.kod = cs.cikk"
                               " where cs.kod = :kod") +
                    (aZarolva ? QStringLiteral(" for update of cs") : QString()),
                aKod);
}

double Mezo(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsFloat(); }
int Egesz(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsInteger(); }

}  // namespace

QVector<double> AutomatikusBontas(double aMennyiseg, double aEgyseg)
{
    QVector<double> r;
    if (aEgyseg <= 0)
        return r;
    for (double maradek = R4(aMennyiseg); maradek > 0;) {
        if (maradek > aEgyseg) {
            r << aEgyseg;
            maradek = R4(maradek - aEgyseg);
        } else {
            r << maradek;
            maradek = 0;
        }
    }
    return r;
}

bool CsomagBontas(int aCsomag, const QVector<TUjCsomag>& aUjCsomagok, const QString& aMegjegyzes)
{
    TWaitCursor homokora;
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    try {
        auto cs = Csomag(aCsomag, true);
        if (cs->Eof() || Egesz(cs.get(), "aktiv") != 1)
            throw Exception(L("A kijelölt csomagok nem találhatóak!"));
        const double menny = R4(Mezo(cs.get(), "mennyiseg"));
        NaplozFmt(L("-- CsomagBontas: (kod:%d)(csomagszam:%s)(mennyiseg:%g)"),
                  {aCsomag, cs->FieldByName(QStringLiteral("csomagszam"))->AsString(), menny});
        // Allocations would stay on a package that no longer holds the goods.
        if (Egesz(cs.get(), "kiutalasok") > 0)
            throw Exception(L("A csomaghoz kiutalás tartozik, ezért nem bontható! Előbb vonja vissza a kiutalást."));
        double osszes = 0;
        for (const TUjCsomag& u : aUjCsomagok) {
            if (R4(u.Mennyiseg) <= 0)
                throw Exception(L("A mennyiség kitöltendő!"));
            osszes += u.Mennyiseg;
        }
        if (R4(osszes) != menny)
            throw Exception(L("A létrehozandó csomagokban lévő mennyiségnek meg kell egyeznie a kiinduló csomag"
                              " mennyiségével!"));
        const int cikk = Egesz(cs.get(), "cikk"), db = Egesz(cs.get(), "listaardb");
        const double beszar = Mezo(cs.get(), "beszarhuf"), listaar = Mezo(cs.get(), "listaarhuf");
        const int fej = keszarudatamodule::UjKeszaruBizonylatFej(keszarudatamodule::MozgasAtcsomagolas, QString(),
                                                                 QString(), aMegjegyzes, 0, QString());
        NaplozFmt(L("  Bizonylatszám: %s"), {QStringLiteral("%1").arg(fej, 8, 10, QLatin1Char('0'))});
        int utolso = 0;
        for (const TUjCsomag& u : aUjCsomagok) {
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
                nullptr, QStringLiteral("insert into karucsomag (szulocsomag, beszallito, sorszamelotag, sorszamtol,"
                                        " sorszamig, cikk, kulsomegrszam, csomagdatum, cikkbeszarnetto, cikkbeszdeviza,"
                                        " arfolyam, taskaszam, csomagszam, raktar, rakhely, mennyiseg) select kod,"
                                        " beszallito, sorszamelotag, sorszamtol, sorszamig, cikk, kulsomegrszam,"
                                        " csomagdatum, cikkbeszarnetto, cikkbeszdeviza, arfolyam, taskaszam,"
                                        " :csomagszam, :raktar, :rakhely, :mennyiseg from karucsomag where kod = :kod"
                                        " returning kod")));
            q->ParamByName(QStringLiteral("csomagszam"))
                ->SetValue(u.Csomagszam.trimmed().isEmpty() ? QVariant() : QVariant(u.Csomagszam));
            q->ParamByName(QStringLiteral("raktar"))->SetAsInteger(u.Raktar);
            q->ParamByName(QStringLiteral("rakhely"))->SetAsInteger(u.Rakhely);
            q->ParamByName(QStringLiteral("mennyiseg"))->SetAsFloat(R4(u.Mennyiseg));
            q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aCsomag);
            q->Open();
            const int uj = q->Fields()[0]->AsInteger();
            NaplozFmt(L("   új csomag: (kod:%d)(csomagszam:%s)(mennyiseg:%g)"),
                      {uj, u.Csomagszam.isEmpty() ? QStringLiteral("<auto>") : u.Csomagszam, u.Mennyiseg});
            keszarudatamodule::UjKeszaruBizonylatTetel(fej, cikk, uj, u.Rakhely, u.Raktar, u.Mennyiseg, 0, false, db,
                                                       beszar, listaar);
            utolso = uj;
        }
        keszarudatamodule::UjKeszaruBizonylatTetel(fej, cikk, aCsomag, Egesz(cs.get(), "rakhely"),
                                                   Egesz(cs.get(), "raktar"), -menny, 0, false, db, beszar, listaar);
        std::unique_ptr<TTervixQuery> ki(
            CreateTervixQuery(nullptr, QStringLiteral("update karucsomag set aktiv=0, mennyiseg=0 where kod=:kod")));
        ki->ParamByName(QStringLiteral("kod"))->SetAsInteger(aCsomag);
        ki->ExecSQL();
        tr.Commit();
        FUtolsoCsomag = utolso;
        Naploz(L("-- CsomagBontas sikeresen befejeződött."));
        return true;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozHiba(L("-- CsomagBontas sikertelen: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

bool CsomagBontasInditasa(int aCsomag, QWidget* aOwner, double aElvart)
{
    if (TervixCommonTools::IsAlabontasosKeszlet()) {
        if (keszarudatamodule::Karucsomag_Magasraktarban(aCsomag)) {
            frmTervixMsgDialog::TervixShowMessage(L("Ez a csomag jelenleg egy automata raktárban van nyilvántartva!\r"
                                                    "Csomagbontáshoz előbb tárolja ki onnan!"),
                                                  -1, aOwner);
            return false;
        }
        if (keszarudatamodule::Karucsomag_MozgasTervben(aCsomag, true)) {
            if (!frmTervixMsgDialog::TervixQuestion(
                    L("Ez a csomag jelenleg szerepel az automataraktár betárolási listáján!\rA csomag addig nem bontható"
                      " amíg szerepel a betárolási listán.\rKívánja törölni a betárolási listáról?"),
                    -1, aOwner))
                return false;
            if (BetarolasiListabolTorolProc)
                BetarolasiListabolTorolProc(3, aCsomag, L("Csomagbontás"));
        }
    }
    if (aElvart <= 0) {
        NaplozHiba(L("CsomagBontasInditasa: a csomagbontás ablaka nem készült el."));
        return false;
    }
    auto cs = Csomag(aCsomag, false);
    if (cs->Eof())
        throw Exception(L("A kijelölt csomagok nem találhatóak!"));
    const double menny = Mezo(cs.get(), "mennyiseg");
    if (R4(menny) < R4(aElvart))
        throw Exception(L("A kijelölt csomagban szereplő mennyiség nem éri el az elvárt mennyiséget!"));
    const QString szam = cs->FieldByName(QStringLiteral("csomagszam"))->AsString();
    const int raktar = Egesz(cs.get(), "raktar"), rakhely = Egesz(cs.get(), "rakhely");
    return CsomagBontas(aCsomag, {{szam, R4(menny - aElvart), raktar, rakhely}, {szam, aElvart, raktar, rakhely}},
                        QString());
}

int UtolsoCsomag()
{
    return FUtolsoCsomag;
}

}  // namespace CsomagBontasForm
