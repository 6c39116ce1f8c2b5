// Intake of finished goods into new packages, repricing, scrapping and
// moving packages. Each routine is one transaction (nested in the caller's
// through a savepoint): an error leaves every table as it was.

#include "finishedgoods/keszarudatamodule.h"

#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgtransaction.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "ui/guidatamodule.h"

#include <QStringList>

using keszarubelso::Ertek;
using keszarubelso::Kapcsolat;
using keszarubelso::Nyit;
using keszarubelso::Vegrehajt;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace keszarudatamodule {

std::function<int(int aBizFej)> UjRaktarkoziSzallitoProc;
std::function<void(int aSzallFej)> RaktarkoziSzallitoNyomtatasProc;

namespace {

using TervixRovid::R4;

int UjCsomag(int aCikk, int aRaktar, int aRakhely, double aMennyiseg, double aBeszar, const QString& aCsomagszam,
             const QString& aKulsoMegrendelesszam, const QString& aTaskaszam, int aBeszallito, const QVariant& aPaletta,
             const QString& aElotag, qint64 aTol, qint64 aIg)
{
    const bool sorszam = aTol + aIg > 0;
    const int kod = Ertek(L("insert into karucsomag (csomagszam, kulsomegrszam, cikk, raktar, rakhely, mennyiseg,"
                            " cikkbeszarnetto, taskaszam, beszallito, paletta, sorszamelotag, sorszamtol, sorszamig)"
                            " values (:csomagszam, :kulsomegrszam, :cikk, :raktar, :rakhely, :mennyiseg,"
                            " :beszar, :taskaszam, :beszallito, :paletta, :elotag, :tol, :ig) returning kod"),
                        {{"csomagszam", aCsomagszam},
                         {"kulsomegrszam", aKulsoMegrendelesszam},
                         {"cikk", aCikk},
                         {"raktar", aRaktar},
                         {"rakhely", aRakhely},
                         {"mennyiseg", R4(aMennyiseg)},
                         {"beszar", aBeszar},
                         {"taskaszam", aTaskaszam},
                         {"beszallito", aBeszallito > 0 ? QVariant(aBeszallito) : QVariant()},
                         {"paletta", aPaletta},
                         {"elotag", sorszam ? QVariant(aElotag) : QVariant()},
                         {"tol", sorszam ? QVariant(aTol) : QVariant()},
                         {"ig", sorszam ? QVariant(aIg) : QVariant()}})
                        .toInt();
    if (kod <= 0)
        throw Exception(L("A csomag létrehozása nem sikerült!"));
    return kod;
}

QString UjCsomagAzonosito()
{
    QString azo;
    TervixBizonylatGenerator::Egyedi_Azonosito_Kerese(3, azo);
    return azo;
}

}  // namespace

int KeszaruBeszallitas(int aCikk, int aRaktar, int aRakhely, double aMennyiseg, double aBeszar,
                       const QVector<int>& aPalettak, int aBeszallitoPartner, const QString& aKulsoMegrendelesszam,
                       const QString& aCsomagVonalkod, const QString& aSzallito, const QString& aTaskaszam,
                       const QString& aMegjegyzes, const QString& aSorszamElotag, qint64 aSorszamTol,
                       qint64 aSorszamIg)
{
    NaplozFmt(L("KeszaruBeszallitas\rCikk: %d, Raktar: %d, Rakhely %d\rMennyiseg: %s, CikkBeszar: %s\r"
                "aBeszallitoPartner: %d, aKulsoMegrendelesszam: %s, aCsomagVonalkod: %s\rSzallito: %s, TaskaSzam: %s\r"
                "Paletták: [%s]"),
              {aCikk, aRaktar, aRakhely, FormatFloat(QStringLiteral(",0.00"), aMennyiseg),
               FormatFloat(QStringLiteral(",0.00"), aBeszar), aBeszallitoPartner, aKulsoMegrendelesszam,
               aCsomagVonalkod, aSzallito, aTaskaszam, IntArrayVesszovel(aPalettak)});
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    int csomag = 0;
    try {
        if (aCikk < 1)
            throw Exception(L("Ismeretlen Cikk!"));
        if (aSorszamIg < aSorszamTol)
            throw Exception(QStringLiteral("Hibás sorszámtartomány! (%1-%2)").arg(aSorszamTol).arg(aSorszamIg));
        if (R4(aMennyiseg) <= 0)
            throw Exception(L("A beszállítandó mennyiség nem lehet 0 vagy negatív érték!"));
        int raktar = aRaktar, rakhely = aRakhely;
        if (raktar < 1 || rakhely < 1)
            if (!KaruAlapertelmezettRaktarRakhely(raktar, rakhely))
                throw Exception(L("Nem jelölt ki alapértelmezett raktárat és/vagy rakhelyet!"));
        auto cikk = Nyit(L("select coalesce(listaardb, 1), coalesce(listaar, 0) from karucikk where kod=:kod"),
                         {{"kod", aCikk}});
        if (cikk->Eof())
            throw Exception(L("Ismeretlen Cikk!"));
        if (aPalettak.isEmpty()) {
            csomag = UjCsomag(aCikk, raktar, rakhely, aMennyiseg, aBeszar, UjCsomagAzonosito(), aKulsoMegrendelesszam,
                              aTaskaszam, aBeszallitoPartner, QVariant(), aSorszamElotag, aSorszamTol, aSorszamIg);
            const int fej = UjKeszaruBizonylatFej(MozgasBeszallitas, aTaskaszam, aSzallito, aMegjegyzes, 0, QString());
            UjKeszaruBizonylatTetel(fej, aCikk, csomag, rakhely, raktar, aMennyiseg, 0, true,
                                    cikk->Fields()[0]->AsInteger(), aBeszar, cikk->Fields()[1]->AsFloat());
        } else {
            const QString lista = IntTomb(aPalettak);
            QString hiba;
            for (auto q = Nyit(L("select csomagszam, paletta from karucsomag where paletta = any(cast(:lista as"
                                 " integer[])) order by kod"),
                               {{"lista", lista}});
                 !q->Eof(); q->Next())
                hiba += QStringLiteral("\r") + q->Fields()[1]->AsString();
            if (!hiba.isEmpty())
                throw Exception(L("Az alábbi palettákból már készült készáru csomag:") + hiba);
            // The pallets are locked for the intake, so two workstations cannot
            // make packages of one pallet.
            for (auto q = Nyit(L("select kod, statusz from palettak where kod = any(cast(:lista as integer[]))"
                                 " order by kod for update"),
                               {{"lista", lista}});
                 !q->Eof(); q->Next())
                if (q->Fields()[1]->AsInteger() == 20)
                    hiba += QStringLiteral("\r") + q->Fields()[0]->AsString();
            if (!hiba.isEmpty())
                throw Exception(L("\r\rAz alábbi paletták zároltak:") + hiba);
            auto p = Nyit(L("select kod, (coalesce((((sor * alap) + csomag) * koteg),0) + coalesce(darab, 0))"
                            " mennyiseg from palettak where kod = any(cast(:lista as integer[])) order by kod"),
                          {{"lista", lista}});
            double osszes = 0;
            for (p->First(); !p->Eof(); p->Next())
                osszes += p->Fields()[1]->AsFloat();
            if (R4(osszes) != R4(aMennyiseg))
                throw Exception(L("A megadott mennyiség eltér az összesített paletta mennyiségtől!"));
            const int fej = UjKeszaruBizonylatFej(MozgasBeszallitas, aTaskaszam, aSzallito, aMegjegyzes, 0, QString());
            const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
            for (p->First(); !p->Eof(); p->Next()) {
                const int paletta = p->Fields()[0]->AsInteger();
                const double m = p->Fields()[1]->AsFloat();
                // Family 1 numbers a package by its pallet; elsewhere every
                // package of the call gets an id of its own.
                QString szam = QString::number(paletta);
                if (!csalad1) {
                    szam = UjCsomagAzonosito();
                    NaplozFmt(L("Új vonalkód ehhez(%d): %s"), {paletta, szam});
                }
                csomag = UjCsomag(aCikk, raktar, rakhely, m, aBeszar, szam, aKulsoMegrendelesszam, aTaskaszam,
                                  aBeszallitoPartner, paletta, QString(), 0, 0);
                UjKeszaruBizonylatTetel(fej, aCikk, csomag, rakhely, raktar, m, 0, true, 1, 0, 0);
                if (csalad1) {
                    NaplozFmt(L("  paletta inaktiválás: %d"), {paletta});
                    Vegrehajt(L("update palettak set aktiv=false, statusz=30 where kod=:kod"), {{"kod", paletta}});
                }
            }
        }
        if (!KeszletUjraszamolasCikk(aCikk, false))
            throw Exception(L("A készlet újraszámolása nem sikerült!"));
        tr.Commit();
        return csomag;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozHiba(L("KeszaruBeszallitas: ") + E.Message());
        return 0;
    }
}

int KaruCsomagAtarazas(const QVector<int>& aCsomagok, const QString& aMegjegyzes, double aUjAr)
{
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    const QString megj = aMegjegyzes + L(" Új besz.ár: ") + FormatFloat(QStringLiteral(",0.00"), aUjAr);
    const int fej = UjKeszaruBizonylatFej(MozgasAtarazas, QString(), QString(), megj, 0, QString());
    if (fej <= 0)
        return fej;
    const QString lista = IntTomb(aCsomagok);
    Nyit(L("select kod from karucsomag where kod = any(cast(:lista as integer[])) order by kod for update"),
         {{"lista", lista}});
    Vegrehajt(L("insert into karubiztet (bizfejkod,cikk,csomag,rakhely,raktar,mennyiseg,listaardb,beszarhuf,"
                "aktualis_mennyiseg) select :fej,cs.cikk,cs.kod,cs.rakhely,cs.raktar,(-1)*cs.mennyiseg,c.listaardb,"
                "cs.cikkbeszarnetto,cs.mennyiseg from karucsomag cs join karucikk c on c.kod=cs.cikk"
                " where cs.kod = any(cast(:lista as integer[])) order by cs.kod"),
              {{"fej", fej}, {"lista", lista}});
    Vegrehajt(L("insert into karubiztet (bizfejkod,cikk,csomag,rakhely,raktar,mennyiseg,listaardb,beszarhuf,"
                "aktualis_mennyiseg) select :fej,cs.cikk,cs.kod,cs.rakhely,cs.raktar,cs.mennyiseg,c.listaardb,"
                ":ujar,cs.mennyiseg from karucsomag cs join karucikk c on c.kod=cs.cikk"
                " where cs.kod = any(cast(:lista as integer[])) order by cs.kod"),
              {{"fej", fej}, {"ujar", R4(aUjAr)}, {"lista", lista}});
    Vegrehajt(L("update karucsomag set cikkbeszarnetto=:ujertek where kod = any(cast(:lista as integer[]))"),
              {{"ujertek", aUjAr}, {"lista", lista}});
    tr.Commit();
    return fej;
}

bool KeszaruCsomagSelejtezes(const QVector<int>& aCsomagok, const QString& aOk, double aMennyiseg)
{
    Naploz(L("KeszaruCsomagSelejtezes(") + IntArrayVesszovel(aCsomagok) + QStringLiteral(")"));
    if (!GuiDatamodule::JogEllenorzes(1825))
        throw Exception(L("Önnek nincs jogosultsága ehhez a funkcióhoz!"));
    const bool negativ = GlobalOpcioTabla()->ReadBool(QStringLiteral("KeszaruNegativKeszlet"), false);
    if (aCsomagok.isEmpty())
        throw Exception(L("Nem jelölt ki csomagot!"));
    if (aOk.trimmed().isEmpty())
        throw Exception(L("Nem adott meg selejtezési okot!"));
    const bool egy = aCsomagok.size() == 1;
    if (egy && R4(aMennyiseg) <= 0)
        throw Exception(L("A selejtezendő mennyiség nem lehet 0 vagy negatív érték!"));
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    try {
        auto q = Nyit(L("select cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg, coalesce((select sum(n.mennyiseg)"
                        " from karukiutalasnaplo n where n.csomag = cs.kod and n.aktiv = 1), 0) from karucsomag cs"
                        " where cs.kod = any(cast(:lista as integer[])) order by cs.kod for update of cs"),
                      {{"lista", IntTomb(aCsomagok)}});
        if (q->Eof())
            throw Exception(L("A kijelölt csomagok nem találhatóak!"));
        const int fej = UjKeszaruBizonylatFej(MozgasSelejtezes, QString(), QString(), aOk, 0, QString());
        Naploz(L("  Új bizonylatfej: ") + QString::number(fej));
        if (fej < 1)
            throw Exception(L("A selejtezési bizonylat létrehozása nem sikerült!"));
        for (; !q->Eof(); q->Next()) {
            const int csomag = q->Fields()[0]->AsInteger(), cikk = q->Fields()[1]->AsInteger();
            const double van = q->Fields()[4]->AsFloat(), kiutalt = q->Fields()[5]->AsFloat();
            const double selejt = R4(egy ? aMennyiseg : van);
            if (selejt > R4(van))
                throw Exception(L("A selejtezendő mennyiség nem lehet nagyobb a csomag mennyiségénél!"));
            if (!negativ && R4(van - selejt) < R4(kiutalt))
                throw Exception(L("A selejtezés nem viheti a csomag mennyiségét a kiutalt mennyiség alá!"));
            Vegrehajt(L("insert into karubiztet (bizfejkod,cikk,csomag,rakhely,raktar,mennyiseg)"
                        " values(:bizfejkod,:cikk,:csomag,:rakhely,:raktar,:mennyiseg)"),
                      {{"bizfejkod", fej},
                       {"cikk", cikk},
                       {"csomag", csomag},
                       {"rakhely", q->Fields()[3]->AsInteger()},
                       {"raktar", q->Fields()[2]->AsInteger()},
                       {"mennyiseg", -selejt}});
            Vegrehajt(L("update karucsomag set mennyiseg = tervix_r4(mennyiseg + (:selejt)) where kod=:csomagkod"),
                      {{"selejt", -selejt}, {"csomagkod", csomag}});
            if (!negativ)
                Vegrehajt(L("update karucsomag set aktiv=0 where (kod=:csomagkod)and(mennyiseg=0)"),
                          {{"csomagkod", csomag}});
            if (!KeszaruCikkKeszletModositas(cikk, !negativ, -selejt, 0))
                return false;
        }
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozHiba(QStringLiteral("  ") + E.Message());
        throw;
    }
}

int Keszaru_Csomag_Mozgat(const QVector<int>& aCsomagok, int aCelRakhely, bool aNeKerdezzen)
{
    Naploz(L("Keszaru_Csomag_Mozgat (") + IntArrayVesszovel(aCsomagok) + L(") -> ") + QString::number(aCelRakhely));
    const int celRaktar =
        Ertek(L("select raktar from karurakhely where kod=:kod"), {{"kod", aCelRakhely}}).toInt();
    if (celRaktar == 0)
        throw Exception(L("Ismeretlen raktár!"));
    int fej = 0;
    {
        TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
        try {
            fej = UjKeszaruBizonylatFej(MozgasAthelyezes, QString(), QString(), QString(), 0, QString());
            const QString lista = IntTomb(aCsomagok);
            for (auto q = Nyit(L("select cs.kod, cs.cikk, cs.rakhely, cs.raktar, cs.mennyiseg, cs.cikkbeszarnetto,"
                                 " c.listaardb from karucsomag cs join karucikk c on c.kod=cs.cikk"
                                 " where cs.kod = any(cast(:lista as integer[])) order by cs.kod for update of cs"),
                               {{"lista", lista}});
                 !q->Eof(); q->Next()) {
                const int csomag = q->Fields()[0]->AsInteger(), cikk = q->Fields()[1]->AsInteger();
                const double m = R4(q->Fields()[4]->AsFloat());
                const int db = q->Fields()[6]->AsInteger();
                const double ar = q->Fields()[5]->AsFloat();
                UjKeszaruBizonylatTetel(fej, cikk, csomag, q->Fields()[2]->AsInteger(), q->Fields()[3]->AsInteger(), -m,
                                        0, false, db, ar, 0);
                UjKeszaruBizonylatTetel(fej, cikk, csomag, aCelRakhely, celRaktar, m, 0, false, db, ar, 0);
            }
            NaplozFmt(L("Keszaru_Csomag_Mozgat Bizfejkod: %d"), {fej});
            Vegrehajt(L("update karucsomag set raktar=:raktar, rakhely=:rakhely where kod = any(cast(:lista as"
                        " integer[]))"),
                      {{"raktar", celRaktar}, {"rakhely", aCelRakhely}, {"lista", lista}});
            tr.Commit();
        } catch (const Exception& E) {
            tr.Rollback();
            NaplozHiba(L("Keszaru_Csomag_Mozgat: ") + E.Message());
            return 0;
        }
    }
    if (!aNeKerdezzen && frmTervixMsgDialog::TervixQuestion(L("Kíván most szállítólevelet nyomtatni?"))) {
        try {
            const int szallfej = UjRaktarkoziSzallitoProc ? UjRaktarkoziSzallitoProc(fej) : 0;
            if (szallfej > 0) {
                NaplozFmt(L("Keszaru_Csomag_Mozgat karuszallfej.kod: %d"), {szallfej});
                if (RaktarkoziSzallitoNyomtatasProc)
                    RaktarkoziSzallitoNyomtatasProc(szallfej);
            }
        } catch (const Exception& E) {
            // The move stays done; the note can be made from the voucher list.
            NaplozHiba(L("Keszaru_Csomag_Mozgat: ") + E.Message());
        }
    }
    return fej;
}

QString KaruCikkMegnevezes(int aCikk, bool aCikkszam2, bool aSzamlazando)
{
    auto q = Nyit(L("select cikkszam, cikkszam2, nev, szamlazando from karucikk where kod=:kod"), {{"kod", aCikk}});
    if (q->Eof())
        return QStringLiteral("N/A");
    QString r = q->Fields()[0]->AsString();
    const QString c2 = q->Fields()[1]->AsString().trimmed();
    if (aCikkszam2 && !c2.isEmpty())
        r += QStringLiteral(" (") + c2 + QStringLiteral(")");
    r += QStringLiteral(" - ") + q->Fields()[2]->AsString().trimmed();
    if (aSzamlazando && q->Fields()[3]->AsBoolean())
        r += L(" [Lehíváskor számlázandó]");
    return r;
}

void KeszaruBeszallitasUzenet(const QString& aSzoveg, const QString& aTaskaszam)
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek p;
    p.Szoveg = aSzoveg;
    p.CsoportKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("KESZARUBESZALLITAS_UZENETCSOPKOD"), 0);
    p.UzenetTipus = aTaskaszam.trimmed().isEmpty() ? QString() : QStringLiteral("TSK");
    p.Taskaszam = aTaskaszam.trimmed();
    p.Csendes = true;
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(p);
}

}  // namespace keszarudatamodule
