#pragma once
// Batches of log entries (the writer is in tervixnaplo.cpp).

#include <QByteArrayView>

#include <span>

namespace TervixNaplo {

// Entries one after the other, each written as Naploz (or NaplozHiba when
// Hiba is set) writes it, with the time of its writing (the clock read once
// for a few plain entries, written within microseconds); the writer is taken
// once for many of them.
struct TNaploSor {
    QByteArrayView Szoveg;   // UTF-8
    bool Hiba = false;
};
void NaplozSorok(std::span<const TNaploSor> Sorok);

// While one lives (on any thread), entries are kept in memory and written
// to the file in one write when the last one ends, when they reach 64 KiB,
// with an error entry and when the log closes; the file then reads as if
// each entry had been written at once.
class TNaploKoteg {
public:
    TNaploKoteg();
    ~TNaploKoteg();
    TNaploKoteg(const TNaploKoteg&) = delete;
    TNaploKoteg& operator=(const TNaploKoteg&) = delete;

    // Writes what the batches hold now (before a wait, so that the file
    // shows what is waited for).
    static void Kiiras();

private:
    bool FOpen = true;
};

}  // namespace TervixNaplo
