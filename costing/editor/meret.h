#pragma once
// The standard sheet sizes ("Szabvány méretek", table meret): the picker,
// where users with right 2 also edit and delete rows, and the name lookup
// of a size.

#include "framework/tervixformdevexunit.h"
#include "ui_meret.h"

#include <QString>

#include <memory>

class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TMeretForm : public TTervixDevExForm, public Ui::TMeretForm {
    Q_OBJECT
public:
    explicit TMeretForm(QObject* AOwner = nullptr);
    ~TMeretForm() override;

    TTervixQuery* qMeret;
    TDataSource* dsMeret;
    TcxGridDBTableView* TableView1;

    // Opens the rows; editable only for users with right 2.
    void Megnyitas();
    // Moves to the first row whose name starts with the text.
    void KeresesValtozas(const QString& Szoveg);
    void TorlesClick();

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    void Init();
};

namespace Meret {

// The picker: true and the chosen row's size on OK.
bool MeretValasztas(double& x, double& y);
// The name of the first standard size (in ascending x) of exactly this
// size; empty when none. The list is read once per program run.
QString GetMeretNev(double x, double y);
// Forgets the list the lookup read (a new connection, a test).
void MeretNevekTorlese();

}  // namespace Meret
