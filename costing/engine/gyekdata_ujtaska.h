#pragma once
// A new job bag: its bare row, its defaults from the partner and the
// installation, its folders and to-do list, and the partner warnings shown
// before a job bag is started or a quote is given. The routines belong to
// TGyekData; this unit holds their rules.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

class TDataSet;

namespace GyekDataModule {

// The payment-mode text of partner mode Fizmod (1 cash, 2 transfer, 3 cash
// on delivery, 4 card; any other keeps Regi), with " <Nap> nap" when Nap is
// above 0; the words translated.
QString FizmodSzoveg(int Fizmod, int Nap, const QString& Regi);
// The delivery date of a new job bag of the installation-1 family: the end
// of the current year until October, else the end of the year 90 days on.
QDateTime Nyomda1Szallitas(const QDate& Ma);
// A warning setting (0 off, 1 job bags, 2 quotes, 3 both) applies to the
// call.
bool FigyelmeztetesAlkalmazando(int Beallitas, bool fTaskas);
// The folder of one line of the job-bag sub-folder list under the job bag's
// folder (ending with its delimiter); empty for a blank line.
QString TaskaAlkonyvtar(const QString& Mappa, const QString& Sor);


}  // namespace GyekDataModule
