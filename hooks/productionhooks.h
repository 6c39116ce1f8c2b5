#pragma once

// The services of the production (subsystem 14) that the lower subsystems call.
// ProductionInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;

struct TProductionHooks {
    // The job bags that use a template (the production subsystem assigns it);
    // unassigned, nothing happens.
    std::function<void(int Montirvazlatkod)> MontirvazlatTaskakProc;
    // The job bags whose screen parts use the colour (production); the customer
    // system's article list filtered by a text, returning number and name.
    std::function<void(int Id)> PartszinTaskakProc;
    // The cliché set register's openers; unassigned, their buttons do nothing.
    // Uj_Kliseset: a new set from the part for the customer; true with its code.
    std::function<bool(int& Kod, int Partner, TDataSet* Tag)> UjKlisesetProc;
    // Kliseset_Valasztas: the register as a picker from the set Kod; true with
    // the chosen set's code.
    std::function<bool(int& Kod, TDataSet* Tag)> KlisesetValasztasProc;
    // Kliseset_Megtekintes: the set's own window.
    std::function<void(int Kod)> KlisesetMegtekintesProc;
    // "Szerszámok": the tool list of the part (the tools' unit assigns it;
    // unassigned, nothing opens), then the frame's tools are reread.
    std::function<void(int Tagkod)> TagStancMegjelenitesProc;
    // Services of other subsystems, assigned by them; unassigned, nothing is
    // chosen (false).
    // The tool card of a part (in/out tool; job-bag number, title, part row,
    // partner); true when a tool was chosen or created.
    std::function<bool(int& Szerszam, const QString& Taskaszam, const QString& Cim, TDataSet* Tag, int Partner)> StancValasztasTaghozProc;
    // The die picker by size (±2); true and the tool when chosen.
    std::function<bool(int& Szerszam, int& Fogszam, int MeretY, int MeretX)> StancValasztasProc;
    // The die-shape picker positioned on the shape; true and the chosen shape.
    std::function<bool(int& Alakkod)> AlakValasztasProc;
    // The press data of a job bag; assigned by the production subsystem.
    std::function<void(const QString& Taskaszam)> HeidiTagokMegnyitasProc;
    std::function<void(const QString& Taskaszam)> HeidelbergTaskaFeladasProc;
    // The die-cutting tools of the job bag (internal number, -1).
    std::function<void(int Szam, int Tag)> TaskaStancListaProc;
    // Where the job bag stands in the production programme, its worksheet
    // entries, delivery notes, post-calculation (by job-bag number) and its
    // actual material use (by internal number).
    std::function<void(const QString& Taskaszam)> ProgramHelyzetProc;
    std::function<void(const QString& Taskaszam)> HeidelbergAutoFeladasProc;
    std::function<void(const QString& Taskaszam)> HeidelbergTortenetProc;
    // The property values of a die-cutting tool as text (tool, kinds,
    // skip-empty flag, out text, HTML flag); the tool register assigns it at
    // start-up. Unassigned: no text.
    std::function<void(int Kod, const QString& Fajtak, bool UresKihagy, QString& Szoveg, bool HTML)> StancErtekekSzovegkentProc;
};

extern TProductionHooks ProductionHooks;
