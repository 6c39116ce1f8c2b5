#pragma once
// The runner of an after-save work queue: a table of items (kod, tipus,
// the saved record's key, kesz, hiba) that a save queues in its own
// transaction and that handlers do after the commit.

#include <QString>
#include <QStringList>

#include <functional>

class TPgConnection;
class TPgTransaction;

namespace UtomunkaSor {

// A queue's table and texts; all of them constants of the caller.
struct TSor {
    QString Tabla;       // the queue table
    QString Hivatkozas;  // its column with the saved record's key
    QString Sorrend;     // the order of the items ("order by" list)
    QString Naplo;       // the log lines' lead ("Utómunka")
};

// Which pending items a run takes: those of one saved record (Hivatkozas
// above 0), and on a queue with the columns userkod and munkaallomas only
// those queued by this user at this workstation or by no one (Sajat).
struct TSzukites {
    int Hivatkozas = 0;
    bool Sajat = false;
    int Userkod = 0;
    QString Munkaallomas;
};

// Runs the pending items of the kinds Tipusok in the queue's order, each in
// its own transaction with its row locked (for update skip locked):
// Munka(kind, key, transaction) is handed the item's transaction, and its
// writes and the done mark commit together. A failing
// item rolls back, its message is kept on it (and added to Hibak) and it
// stays pending. Returns the number done.
// An item of the kinds Egyszer (a step that calls an outside service) is
// marked done and committed before Munka runs, outside any transaction:
// its own writes commit as it makes them, a crash never repeats the call,
// and a failure keeps its message on the item, which stays done; it is
// handed no transaction (nullptr).
int Feldolgozas(TPgConnection* c, const TSor& Sor, const QStringList& Tipusok,
                const std::function<void(const QString& Tipus, int Kod, TPgTransaction* Tr)>& Munka,
                const TSzukites& Szukites = {}, QStringList* Hibak = nullptr, const QStringList& Egyszer = {});

}  // namespace UtomunkaSor
