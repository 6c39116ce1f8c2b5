#pragma once
// A print target's stored settings.

#include <QString>

// A print target with its own printer settings: printer, tray, duplex.
struct TTervixEgyediTalcaInfoRec {
    QString NyomtatoNev;   // empty: the default printer
    int TalcaKod = -1;     // the tray's number in the printer's list; 0 its default tray, -1 none of its own
    int DuplexMod = 0;     // 0 none, 1 simplex, 2 vertical (long edge), 3 horizontal (short edge)
    QString TalcaNev;      // the tray's keyword (media-source or InputSlot) for TalcaKod above 0
};
