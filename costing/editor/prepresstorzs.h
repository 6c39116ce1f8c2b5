#pragma once
// "Prepress kategóriák": the prepress categories of papers (prepresskat);
// deleted categories stay in the table and leave every category list.

#include "framework/tervixformdevexunit.h"
#include "ui_prepresstorzs.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
class TcxGrid;
class TcxGridDBTableView;

class TPrepressTorzsForm : public TTervixDevExForm, public Ui::TPrepressTorzsForm {
    Q_OBJECT
public:
    explicit TPrepressTorzsForm(QObject* AOwner = nullptr);
    ~TPrepressTorzsForm() override;

    TTervixQuery* qPrepress;
    TDataSource* dsPrepress;
    TcxGridDBTableView* tvPrepress;

    void UjSorClick();
    // After the question the row is marked deleted; a failure is shown.
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace PrepressTorzs {
// The active categories as the category lists read them.
QString KategoriaListaSQL();
// Shows the master modally.
void PrepressTorzsMegnyitas();
}  // namespace PrepressTorzs

namespace PrepressTorzs {
// Gives a "Prepress kategória:" combo the live categories by name (code as
// the key), open; the list query, owned by Owner, to reopen on show.
TTervixQuery* KategoriaLista(TcxLookupComboBox* Combo, QObject* Owner);
}  // namespace PrepressTorzs
