#pragma once

// The services of the quotes (subsystem 11) that the lower subsystems call.
// QuotesInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QString>

class TDataSet;

struct TQuotesHooks {
    // The new-dictionary-word dialog of the quotes: true with a translation that
    // is not blank. Unassigned: no word is asked for.
    std::function<bool(const QString& Szo, QString& Forditas)> UjSzotarSzoBekeresProc;
    // The opening and closing text dialog over the head's fej and vege with the
    // template's texts; true on OK.
    std::function<bool(TDataSet* Fej, const QString& LevStart, const QString& LevEnd)> Level2HTMLMegnyitasProc;
    std::function<void(int AjanlatKod)> UzenetOlvasasAjanlatSzerkesztoMegnyitasProc;
    // Fills the price summary of a calculation (the quote editor's summary rows).
    std::function<void(TDataSet* Osszesito, TDataSet* Munka)> KalkOsszesitoFeltoltesProc;
    // The partner of a quote by its number, registered by the quotes; unassigned
    // (or -1) the job's quote gives no partner.
    std::function<int(int AjanlatSzam)> AjanlatPartnerProc;
    // Ajanlat.KalkOsszesitoFeltoltes once a part editor has costed its
    // calculation: the quote editor's costing summary from the calculation row
    // when the editor shows that version. Unassigned: nothing.
    std::function<void(TDataSet* Munka)> AjanlatOsszesitoFrissitesProc;
    // The partner statistics.
    std::function<void(int PartnerKod)> PartnerStatisztikaMegnyitasProc;
    // Services of the quote, job-bag, purchasing, dispatch, invoicing and
    // contact units; unassigned, the button does nothing.
    std::function<int(int PartnerKod, int NevKod, const QString& Cim)> UjAjanlatLetrehozasProc;
    std::function<void(int AjanlatSzam)> TervixProjectAjanlatSzerkesztoMegnyitasProc;
    // The part dialog of a letter item: appends a part row of item Kod to
    // Tagok and edits it; posted and true on OK, else cancelled.
    std::function<bool(TDataSet* Tagok, int Kod)> UjTagProc;
};

extern TQuotesHooks QuotesHooks;
