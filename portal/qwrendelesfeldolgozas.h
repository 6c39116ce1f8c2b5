#pragma once
// Carrying out a portal order: a job bag made from the quoted job (or the
// pre-job-bag that waits for the order), a reprint of an earlier job bag,
// an existing job bag, or the rejection. The order row is locked first and
// an order that changed since the window read it is refused, so two
// clients never give one order two job bags; the local changes are one
// transaction that marks the new state unreported, and the state goes to
// the portal after the commit. Every window (the copy's dialog and
// questions) comes before: the transaction runs on values and shows none.

#include "jobbag/masolasopciok.h"
#include "portal/qwrendeles.h"

#include <QString>
#include <QStringList>

namespace QWRendelesFeldolgozas {

// The contact of the customer that the portal's contact is linked to (by
// its portal id or its e-mail); 0 when none.
int KontaktKod(int Partner, int Portalkod, const QString& Email);

struct TKontaktok {
    int Felado = 0, Ert = 0, Anyagle = 0, Imp = 0;
};
// Resolves the order's four contacts; false after the message about the
// first one that is not linked, whose data Hianyzo then holds.
bool KontaktFeloldas(const TQWRendelesAdatok& A, TKontaktok& K, TQWRendelesAdatok::TKontakt& Hianyzo);

enum class TMod { UjTaska, Utannyomas, MeglevoTaska };

struct TFeladat {
    TMod Mod = TMod::UjTaska;
    TQWRendelesAdatok Adatok;
    QString Xml;
    QStringList ImprimalasOpciok;
    TKontaktok Kontaktok;
    // The order as the window read it: a row that differs is refused.
    int LatottAllapot = 0;
    QString LatottTaskaszam;
    // A new job bag: the quoted job; its number ("" generated).
    int AjanlatSzam = 0, Verzio = -1, MunkaKod = 0;
    QString UjTaskaszam;
    // A reprint: the job bag copied; an existing job bag: the one chosen (internal numbers).
    int Valasztott = 0;
    // A reprint: the number, copy options and answers of the new-job-bag
    // dialog (into a waiting pre-job-bag the number is the pre-job-bag's).
    Taska::TMasolasOpciok Masolas;
    // The order's document goes out of the job bag it was assigned to before.
    bool ElozoXmlTorles = false;
};

// The job bag the order went to (internal number); 0 when the job bag was
// not made (nothing written). Raises, with nothing written, when the order
// changed since the window read it or a statement fails. Notes of the copy
// for the user go to Uzenetek.
int Vegrehajtas(const TFeladat& F, QStringList* Uzenetek = nullptr);
// The pre-job-bag an order's job-bag number names (the target of its job
// bag); empty when it names none or an ordinary job bag.
QString ElotaskaSzama(const QString& Taskaszam);
// Sets the order rejected and cancels the pre-job-bag it pointed to.
void Visszautasitas(int Szam);
// Cancels a pre-job-bag inside the caller's transaction: "TÖRÖLVE!" in its
// title, state 99, the state change and a log row.
void ElotaskaStorno(int Szam);

}  // namespace QWRendelesFeldolgozas
