#include "jobbag/jobbaginit.h"

#include "communication/followup/todolista.h"
#include "jobbag/taska.h"
#include "jobbag/taskaklise.h"
#include "partners/tervixproject.h"
#include "quotes/ajanlattaska.h"
#include "quotes/leker.h"
#include "ui/tervixtaskabtn.h"
#include "framework/tervixcommontools.h"

#include <QVBoxLayout>

namespace JobbagInit {

void Initialization()
{
    // Job bags from quote versions: the job bag's own routine in place of
    // the quotes' simple one.
    AjanlatTaska::TaskaAjanlatbolProc = [](int AjanlatSzam, int Verzio, int& UjSzam, bool AutoSzam, int KomponensKod,
                                           bool Megnyitas) {
        return Taska::TaskaAjanlatbol(AjanlatSzam, Verzio, UjSzam, AutoSzam, KomponensKod, Megnyitas);
    };
    Leker::TaskaSzerkesztoMegnyitasProc = [](const QString& Taskaszam) { Taska::TaskaSzerkesztoMegnyitas(Taskaszam); };
    TodoLista::TaskaSzerkesztoMegnyitasProc = [](const QString& Taskaszam) {
        return Taska::TaskaSzerkesztoMegnyitas(Taskaszam);
    };
    TervixProject::TaskaSzerkesztoMegnyitasProc = [](int TaskaSzam) {
        Taska::TaskaSzerkesztoMegnyitas(TervixCommonTools::SzambolTaskaszam(TaskaSzam));
    };
    TervixProject::TaskaMasolasProc = [](int TaskaSzam) {
        int uj = -1;
        return Taska::TaskaMasolas(TaskaSzam, uj, false) ? uj : -1;
    };
    TervixProject::UresTaskaLetrehozasProc = [](int Partner, int Nev, const QString& Cim, int Projekt,
                                                const QString& Rendszam) {
        int szam = -1;
        return Taska::UjUresTaska(Partner, Nev, 0, QString(), QString(), -1, false, Rendszam, Projekt, Cim, true, szam)
                   ? szam
                   : -1;
    };
    TervixTaskaBtn::TaskaMegnyitoProc = [](int Taskaszam, bool) {
        Taska::TaskaSzerkesztoMegnyitas(TervixCommonTools::SzambolTaskaszam(Taskaszam));
    };
    // The plate-making page in the page tree's node "klise": borrowed into
    // the page while it is shown, bound to the editor's job bag and work.
    Taska::LapBetoltoProcok[QStringLiteral("klise")] = [](TTaskaForm* Form, QWidget* Lap, bool Betoltes) {
        TTaskaKliseForm* p = TaskaKlise::TaskaKliseForm();
        if (Betoltes) {
            if (!Lap->layout())
                new QVBoxLayout(Lap);
            p->SetTaskaAdatok(Form->Taska, Form->Munka);
            p->setParent(Lap, Qt::Widget);
            Lap->layout()->addWidget(p);
            p->show();
            p->FormShow();
        } else {
            p->FormClose();
            if (Lap->layout())
                Lap->layout()->removeWidget(p);
            p->hide();
            p->setParent(nullptr, Qt::Dialog);
            p->SetTaskaAdatok(nullptr, nullptr);
        }
    };
}

}  // namespace JobbagInit
