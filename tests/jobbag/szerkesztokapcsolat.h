#pragma once
// For suites that open the job-bag editor: the lock object's connection of
// the suite's user, and the editor closed and released after a test.

#include "framework/tervix_zarolasok.h"
#include "jobbag/taska.h"
#include "platform/db/dataset.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"

#include <QString>

namespace jobbagteszt {

// The user (inserted when missing) logs into the lock object.
inline void SzerkesztoKapcsolatNyitas(int Kod, const QString& Userkod, const QString& Nev)
{
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into felhasznalo (kod, userkod, nev) values ($1, $2, $3)"
                                               " on conflict do nothing"),
                                {Kod, Userkod, Nev});
    TTervix_Kapcs_Parameterek p;
    GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
    GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
    GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(Kod, Userkod);
}

inline void SzerkesztoKapcsolatZaras()
{
    Taska::TaskaSzerkesztoFelszabaditas();
    GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
}

// An open editor's edit cancelled, its tables closed, its lock released.
inline void TaskaSzerkesztoBezaras()
{
    if (TTaskaForm* f = Taska::TaskaForm()) {
        if (f->Taska->Active() && f->Taska->State() != dsBrowse)
            f->Taska->Cancel();
        f->TablakBezarasa();
        f->Taska->Close();
        f->ZarFeloldas();
        f->hide();
    }
    Taska::TaskaSzerkesztoFelszabaditas();
}

}  // namespace jobbagteszt
