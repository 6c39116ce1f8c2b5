#pragma once
// The postcode directory of settlements: rows of postcode and settlement in
// their stored order; the first row of a postcode is the one found. The
// program carries a small table of its own; an installation supplies the
// full directory as a data file (UTF-8, one "postcode<TAB>settlement" row a
// line), read at the first look-up.

#include <QList>
#include <QString>

namespace Iranyitoszam {

struct TSor {
    QString Zip;   // 4 digits; empty for the large cities, never found
    QString City;
};

class TJegyzek {
public:
    // The rows of a directory file; false (and the table unchanged) when it
    // cannot be read. Malformed lines are skipped.
    bool Betoltes(const QString& FileName);
    void Beallitas(QList<TSor> Sorok) { FSorok = std::move(Sorok); }
    const QList<TSor>& Sorok() const { return FSorok; }
    // The settlement of the first row of the postcode; empty when none.
    QString Varos(const QString& Irsz) const;

private:
    QList<TSor> FSorok;
};

// The program's own small table.
QList<TSor> BeepitettTabla();
// The installation's directory file: adatok/iranyitoszamok.txt beside the
// program.
QString TelepitettFajl();
// The directory of this run: the installation's file when it can be read,
// else the program's own table.
TJegyzek& Jegyzek();

}  // namespace Iranyitoszam
