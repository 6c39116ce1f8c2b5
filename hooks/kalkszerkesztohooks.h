#pragma once

// The services of the costing editor and masters (subsystem 8) that the lower subsystems call.
// KalkSzerkesztoInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;

struct TKalkSzerkesztoHooks {
    // Services of the costing master-data subsystem, assigned there.
    // The check-list dialog: Tetelek are shown ticked; true on OK with the
    // ticked indexes in Kijelolt (in list order). Unassigned: false.
    std::function<bool(const QStringList& Tetelek, QList<int>& Kijelolt)> CheckListValasztasProc;
    // The simple master-list editor on DataSet (modal); Torolheto is asked
    // before a row is deleted. Unassigned: nothing is shown.
    std::function<void(TDataSet* DataSet, bool SorrendOszlop, bool FizikaiTorles, const QString& Prefix, std::function<bool()> Torolheto)> ListaTorzsSzerkesztesProc;
    // The name of the standard sheet size y by x, or empty.
    std::function<QString(double Y, double X)> MeretNevProc;
    // The "Egyéb művelet" dialog on the current cost line (nev, muvelet).
    std::function<bool(TDataSet* KtgSor)> EgyebMuveletProc;
    // The calculation editor's parts-changed flag; set after every change of
    // cost lines made through a frame.
    std::function<void()> TagokValtoztakProc;
};

extern TKalkSzerkesztoHooks KalkSzerkesztoHooks;
