#pragma once
// The frame of the finished-goods suites: installation 100 and user 42
// for each test, the user's rights restored after it, the finished-goods
// data module freed when the suite ends. Suites that take record locks
// connect the lock object in their SetUpTestSuite.

#include "finishedgoods/keszarudatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tvxtest {

class KaruSuite : public BusinessSuite {
public:
    static void TearDownTestSuite()
    {
        keszarudatamodule::KeszaruData_Felszabaditas();
        BusinessSuite::TearDownTestSuite();
    }

protected:
    // The record-lock object connected as user 42 under Nev; ZarolasZarasa
    // closes it.
    static void ZarolasKapcsolat(const QString& Nev)
    {
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, Nev);
    }
    static void ZarolasZarasa() { GlobalZarolasObjektum()->Kapcsolat_Zarasa(false); }

    // Field Mezo of the rows a list's search (Kereses of the filter's own
    // namespace) finds for Szuro.
    template <class TSzuro>
    static QStringList Talalatok(const TSzuro& Szuro, const QString& Mezo)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        Kereses(q.get(), Szuro);
        QStringList r;
        for (; !q->Eof(); q->Next())
            r << q->FieldByName(Mezo)->AsString();
        return r;
    }

    void TearDown() override { TervixJogok::FelhasznaloJogai() = FJogok; }

    TInstallationScope FNyomda{100};
    TUserScope FUser{42, QStringLiteral("Teszt Elek")};
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();
};

}  // namespace tvxtest
