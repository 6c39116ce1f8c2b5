#pragma once
// "Kötészeti anyagok": the master of the binding materials by material
// list, edited in the grid, with the make-ready allowances of the board
// items.

#include "framework/tervixformdevexunit.h"
#include "ui_kotanyag.h"

#include <QHash>
#include <QString>

#include <memory>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TKotAnyagForm : public TTervixDevExForm, public Ui::TKotAnyagForm {
    Q_OBJECT
public:
    explicit TKotAnyagForm(QObject* AOwner = nullptr);
    ~TKotAnyagForm() override;

    TClientDataSet* Listak() const { return FListak.get(); }
    TTervixQuery* Anyagok() const { return FAnyagok; }
    TcxGridDBTableView* AnyagNezet() const { return FNezet; }
    // The materials of the current list, the columns by its flags.
    void ListaValtozott();
    // The allowances into the edits, and back into the options.
    void BeigBetoltes();
    void BeigMentes();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<TClientDataSet> FListak;
    TTervixQuery* FAnyagok;
    TDataSource *dsLista, *dsAnyag;
    TcxGridDBTableView* FNezet = nullptr;
    QHash<QString, TcxGridDBColumn*> FOszlopok;
};
