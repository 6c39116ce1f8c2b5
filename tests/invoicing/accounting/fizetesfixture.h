#pragma once
// The fixture of the payment tests: a business database with the invoice
// parameters, payment modes, two partners and a public-procurement job
// bag; outgoing invoices saved by the real save, incoming ones by rows.

#include "framework/tervixopciotabla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/szamlamentes.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgtransaction.h"
#include "tests/invoicing/szamlainvariansok.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"

#include <QString>

#include <gtest/gtest.h>

namespace fizetesteszt {

class FizetesSuite : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "fizetes", "bszamfo", "bszamal", "bfizetes",
                                            "fizmod", "partner", "taska", "szamla_utomunka", "penztar", "penztaral",
                                            "felhasznalo", "tervixparams", "autolog", "mailtosend", "bank"}};
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};

    void SetUp() override
    {
        SzData::Felejt();
        GlobalOpcioTabla()->Close();
        Db().Exec("insert into szadm (jel) values ('21/');"
                  "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
                  "insert into partner (code, company, hitelkeret) values (5, 'Vevő Kft.', 0), (6, 'Másik Bt.', 0);"
                  "insert into felhasznalo (kod, userkod, nev) values (7, 'teszt', 'Teszt Elek');"
                  "insert into taska (szam, taskaszam, cim, allapot, kozbeszerzes) values"
                  " (301, 'K301', 'Közbeszerzés', 10, true), (302, 'K302', 'Sima', 10, false)");
    }
    void TearDown() override { SzData::Felejt(); }

    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }

    // A saved outgoing invoice: gross 12 700 + 1 050 in HUF, or the same
    // lines in EUR at the rate given.
    static int Kimeno(int Partner = 5, const char* Dev = "HUF", const char* Arfolyam = "1", int Fizmod = 2,
                      const QString& Nev = QStringLiteral("Vevő Kft."))
    {
        TervixSzamlaMentes::TSzamla sz;
        sz.Fej.Partner = Partner;
        sz.Fej.Nev = Nev;
        sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
        sz.Fej.Fizetes = EncodeDate(2021, 3, 9);
        sz.Fej.Dev = QString::fromLatin1(Dev);
        sz.Fej.Arfolyam = tvxtest::Bcd(Arfolyam);
        sz.Fej.Fizmod = Fizmod;
        for (auto [db, netto, afa] : {std::tuple{"1", "10000", "27"}, std::tuple{"2", "500", "5"}}) {
            TervixSzamlaMentes::TSor s;
            s.Nev = QStringLiteral("Tétel");
            s.Me = QStringLiteral("db");
            s.Db = tvxtest::Bcd(db);
            s.Netto = tvxtest::Bcd(netto);
            s.Afa = tvxtest::Bcd(afa);
            sz.Sorok.push_back(s);
        }
        TPgTransaction tr(Conn());
        const int kod = TervixSzamlaMentes::Mentes(tr, sz).Kod;
        tr.Commit();
        return kod;
    }

    // An incoming invoice of gross 1 270 in the currency, with one line of that job bag.
    static int Bejovo(const char* Taska = "K302", const char* Dev = "HUF", const char* Arfolyam = "1")
    {
        const int kod = Db().QueryValue(QStringLiteral("insert into bszamfo (partner, szamlaszam, cegkod, nev, kelt, dev,"
                                                       " arfolyam, netto, afa, dnetto, dafa, fizetett, dfizetett)"
                                                       " values (6, 'SZ-77', 1, 'Másik Bt.', '2021-03-02', '%1', %2,"
                                                       " round(1000 * %2), round(270 * %2), 1000, 270, 0, 0) returning kod")
                                             .arg(QString::fromLatin1(Dev), QString::fromLatin1(Arfolyam)))
                            .toInt();
        Db().Exec(QStringLiteral("insert into bszamal (bszamfo, taska, nev, db, netto, afa) values (%1, '%2', 'Papír', 1,"
                                 " 1000, 27)")
                      .arg(kod)
                      .arg(QString::fromLatin1(Taska)));
        return kod;
    }

    // The invariants of saved invoices (I4: the partner's debt) as one text.
    static std::string Megsertesek() { return szamlainvariansok::Megsertesek().join(QStringLiteral("\n")).toStdString(); }
};

}  // namespace fizetesteszt
