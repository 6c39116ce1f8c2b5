#pragma once
// Code trees kept as one option each (the accounting codes "kontirtorzs",
// the cost centres "ktghely", the topics "tema"): one line per node in
// depth-first order, the node's text after as many tabs as its depth; a
// node's text is its code, " - " and its name. TKontirtorzsForm shows a
// tree and, in pick mode, lets the user choose a code (a node without
// children).

#include "framework/tervixformdevexunit.h"
#include "ui_kontirtorzs.h"

#include <QString>

#include <memory>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TKontirtorzsForm : public TTervixDevExForm, public Ui::TKontirtorzsForm {
    Q_OBJECT
public:
    explicit TKontirtorzsForm(QObject* AOwner = nullptr);
    ~TKontirtorzsForm() override;

    // Reads the tree of the option FaNev into the view (sorted by text).
    void Betoltes(const QString& FaNev);
    // "Keresés:": the first node in tree order whose text holds the typed
    // text (case-insensitive); KovetkezoKereses: the next one after the
    // selected node. Nothing changes when none matches.
    void KeresesValtozas();
    void KovetkezoKereses();
    // The selected node's text, empty without one.
    QString ValasztottSzoveg() const;
    // OK is enabled only on a node without children.
    void OKAllapot();

private:
    bool Kereses(QTreeWidgetItem* Utan);
};

namespace Kontirtorzs {

// The code of a node's text: the text before its first "-", trimmed;
// empty when the text has no "-".
QString NodeKod(const QString& Szoveg);
// Picks a code from the tree of the option FaNev under the caption Felirat;
// false (and Kod empty) when cancelled or the node has no code.
bool KodValasztasFabol(const QString& FaNev, const QString& Felirat, QString& Kod);

}  // namespace Kontirtorzs

namespace ujKontir {

// The accounting code from the tree "kontirtorzs" ("Kontírszámok").
bool KontirValasztas(QString& Kod);

}  // namespace ujKontir
