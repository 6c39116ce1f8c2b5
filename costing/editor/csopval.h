#pragma once
// "Csoport választó": picks a group of the article group tree (kateg).

#include "framework/tervixformdevexunit.h"
#include "ui_csopval.h"

#include <QString>

#include <memory>

class QCheckBox;
class QModelIndex;
class QStandardItemModel;
class QTreeView;
class TTervixQuery;

class TCsopValForm : public TTervixDevExForm, public Ui::TCsopValForm {
    Q_OBJECT
public:
    explicit TCsopValForm(QObject* AOwner = nullptr);
    ~TCsopValForm() override;

    TTervixQuery* qKateg;
    QStandardItemModel* FModel;
    // The group number of the row current when the form closed.
    int FAlcsoport = -1;

    // The tree by parent group, sorted by name ("ABC") or by prefix.
    void FaEpites();
    // Makes the group of that prefix current; false (first group) when none has it.
    bool Ugras(const QString& Elo);
    // The current row's kod, -1 without one.
    int AktualisKod() const;

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Kivalasztas(const QModelIndex& Index);
};

namespace CsopVal {
// The picker opened on the group of prefix Ugras; on "OK" true with the
// group's prefix and its prefix with name, else false and empty texts.
bool CsoportValasztas(const QString& Ugras, QString& Elo, QString& EloEsNev);
// The same, giving the group number and the prefix.
bool CsoportKodValasztas(const QString& Ugras, int& Alcsoport, QString& Elo);
}  // namespace CsopVal
