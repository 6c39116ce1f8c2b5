#pragma once
// A small high-bay warehouse on the test server: an automatic store with
// one block, a manual store, one article of each element type with its
// packages, and the invariants every scenario checks after each step.

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "tests/support/businesssuite.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>
#include <string>

namespace tvxtest {

class MagasRaktarSuite : public BusinessSuite {
protected:
    TInstallationScope FNyomda{1};
    TUserScope FUser{950, QStringLiteral("Teszt Elek")};

    void SetUp() override
    {
        Db().Exec(L(
            "delete from mrrakhelycikk; delete from mrmozgasterv; delete from mrrakhely; delete from mrblokk; delete "
            "from mrblokksor; delete from mrblokkoszlop;"
            " delete from mrcikk; delete from mrraktar; delete from mrkateg; delete from cikk_csomag_naplo;"
            " delete from cikk_csomag; delete from cikk; delete from palettak; delete from karucsomag;"
            " delete from karucikk; delete from szallit; delete from taska; delete from partner where code = 42;"
            " delete from tervixparams where upper(opcionev) like 'KESZLET.%';"
            "insert into mrraktar (kod, nev, raktartipus) values (1, 'Automata', 2), (2, 'Kézi', 1), (3, 'Második', 2);"
            "insert into mrkateg (kod, nev) values (5, 'Hűtött');"
            "insert into cikk (kod, cikkszam, nev, me, x, y, suly, szalirany) values"
            " (1, 'P-100', 'Ofszet', 'ív', 700, 1000, 80, 'H'), (2, 'P''200', 'Idézőjeles', 'kg', null, null, null, "
            "null);"
            "insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito,"
            " mrraktar_kod, megbontott) values (10, 1, 1, 500, 500, 'CS10', 1, false),"
            " (11, 1, 1, 300, 300, 'CS11', 2, false), (12, 1, 1, 200, 200, 'CS12', null, false);"
            "insert into partner (code, company) values (42, 'Nyomda Kft');"
            "insert into taska (szam, taskaszam, cim, me, partner) values (7, 'T-7', 'Plakát', 'db', 42);"
            "insert into szallit (kod, taskaszam) values (8, 7);"
            "insert into palettak (kod, diszpokod, alap, sor, csomag, koteg, darab, suly, mrraktar, mrrakhelynev)"
            " values (20, 8, 4, 5, 2, 3, 1, 0.5, 1, 'A01');"
            "insert into karucikk (kod, cikkszam, cikkszam2, nev, meret_x, meret_y, tomeg, meegyseg, partner)"
            " values (30, 'K-30', 'ALT-30', 'Doboz', 300, 200, 12.5, 'db', 42);"
            "insert into karucsomag (kod, cikk, csomagszam, mennyiseg, mrraktar, mrrakhelynev)"
            " values (31, 30, 'KCS31', 40, 1, 'A01');"
            // New packages take keys above the fixture's, however many an
            // operation tried and rolled back before.
            "select setval(pg_get_serial_sequence('karucsomag', 'kod'), 1000);"
            // Elements: the article, the pallet and the finished-goods article.
            "insert into mrcikk (kod, cikktipus, cikk, rakodasimod, forgasisebesseg, kategoria, bontott, napiforgo)"
            " values (100, 1, 1, 3, 2, 0, false, false), (200, 2, 20, 1, 2, 0, false, false),"
            " (300, 3, 30, 3, 2, 0, false, false);"
            "insert into mrblokk (kod, mrraktar, nev, sor, oszlop, aktiv) values (1, 1, 'FŐBLOK', 1, 2, true);"
            "insert into mrrakhely (kod, nev, mrraktar, mrblokk, cikktipus, szelesseg, melyseg, magassag,"
            " szabadmagassag, teherbiras, szabadteherbiras, maxpaletta, forgasisebesseg) values"
            " (1, 'A01', 1, 1, 1, 1200, 1200, 2000, 2000, 1000, 1000, 3, 2),"
            " (2, 'B01', 1, 1, 1, 1200, 1200, 2000, 2000, 1000, 1000, 3, 2);"
            // Keys the fixture gives by hand stay clear of the sequences'.
            "select setval('mrcikk_kod_seq', 1000), setval('mrrakhely_kod_seq', 1000),"
            " setval('mrmozgasterv_kod_seq', 1000), setval('mrblokk_kod_seq', 1000);"));
        GlobalOpcioTabla()->Refresh();
        FGui = std::make_unique<TGuiAdatmodul>();
        FOldGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
    }
    void TearDown() override
    {
        TervixBizonylatGenerator::Kozos_Csomag_Operator_Felszabaditas();
        GuiAdatmodul = FOldGui;
        FGui.reset();
    }

    // Stores package aCsomag of element aElem at location aRakhely as an
    // automatic store would: a closed putaway plan and one contents row.
    static void Tarol(int aTipus, int aCsomag, int aElem, int aRakhely, int aMagassag, double aTomeg)
    {
        Db().Exec(QStringLiteral(
                      "with t as (insert into mrmozgasterv (aktiv, betarolas, mrraktar, mrcikk, mrrakhely, csomagkod,"
                      " csomagszam, cikkszam, raklap, oszlopok, meret_x, meret_y, magassag, tomeg, rakhelynev,"
                      " x_cls_date) select false, true, h.mrraktar, %3, h.kod, %2, 'CS%2', 'C-%3', 4, 2, 800, 1200,"
                      " %5, %6, h.nev, now() from mrrakhely h where h.kod = %4 returning kod)"
                      " insert into mrrakhelycikk (mrrakhely, mrcikk, csomagkod, csomagtipus, magassag, tomeg,"
                      " mrtervkod) select %4, %3, %2, %1, %5, %6, kod from t;"
                      "update mrrakhely set szabadmagassag = szabadmagassag - %5,"
                      " szabadteherbiras = szabadteherbiras - %6 where kod = %4")
                      .arg(aTipus)
                      .arg(aCsomag)
                      .arg(aElem)
                      .arg(aRakhely)
                      .arg(aMagassag)
                      .arg(aTomeg));
    }

    // Every broken invariant: more than one open plan of a kind for a
    // package, free height or load not the capacity less the contents, more
    // contents than maxpaletta, a contents row naming no live package.
    static QStringList Megsertesek()
    {
        QStringList r;
        r << Db().QueryRows(L("select 'two open plans: ' || c.cikktipus || '/' || t.csomagkod || '/' || t.betarolas"
                              " from mrmozgasterv t join mrcikk c on c.kod = t.mrcikk where t.aktiv"
                              " group by c.cikktipus, t.csomagkod, t.betarolas having count(*) > 1"));
        r << Db().QueryRows(
            L("select 'free room of ' || h.nev from mrrakhely h left join (select mrrakhely, sum(magassag) m,"
              " sum(tomeg) w, count(*) n from mrrakhelycikk group by mrrakhely) x on x.mrrakhely = h.kod"
              " where h.szabadmagassag <> h.magassag - coalesce(x.m, 0)"
              "  or h.szabadteherbiras <> h.teherbiras - coalesce(x.w, 0) or coalesce(x.n, 0) > h.maxpaletta"));
        r << Db().QueryRows(
            L("select 'dead contents ' || rc.csomagtipus || '/' || rc.csomagkod from mrrakhelycikk rc"
              " where not rc.teszt and not case rc.csomagtipus"
              "  when 1 then exists (select 1 from cikk_csomag cs where cs.kod = rc.csomagkod)"
              "  when 2 then exists (select 1 from palettak p where p.kod = rc.csomagkod and p.aktiv)"
              "  when 3 then exists (select 1 from karucsomag k where k.kod = rc.csomagkod) else false end"));
        return r;
    }

    // The message of the exception f raises; empty when it raises none.
    static QString HibaUzenet(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    }

    static std::string Sorok(const QString& aSql) { return Db().QueryRows(aSql).join(QLatin1Char('\n')).toStdString(); }

private:
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FOldGui;
};

}  // namespace tvxtest
