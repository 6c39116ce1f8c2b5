#pragma once
// The material master import ("Anyagtörzs import"): a customer system's
// paper list (";"-separated UTF-8, with or without a byte-order mark)
// loaded into a review table, and the replacement of the whole sheet paper
// master by its rows as items of one new kind, in one transaction, after
// the old master is kept as XML in the general log.

#include "framework/tervixformdevexunit.h"
#include "ui_anyagtorzsimport.h"

#include <QString>

#include <functional>
#include <memory>

class QProgressBar;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;

namespace AnyagTorzs_Import {

// The file into the review table (made anew with the six columns); the
// first required column missing raises "Hiányzó mező: " + its name and
// leaves the table empty. The number of rows read.
int FajlBeolvasas(const QString& FileName, TClientDataSet* Tabla);
// The old master as text: the kinds as a client-dataset XML document, a
// separator line of "=", the items as XML in UTF-8.
QString Mentes();
// Replaces the master by the table's rows (fewer than ten raise "Túl kevés
// sor!"); Halad gets the row number and the count. One transaction; on an
// error it is rolled back and the error raised. The new kind's code.
int Importalas(TDataSet* Tabla, const QString& FileName, const std::function<void(int, int)>& Halad = {});

// Shows the import form; true when an import was committed.
bool AnyagTorzsImport();

}  // namespace AnyagTorzs_Import

class Tfrm_AnyagTorzs_Import : public TTervixDevExForm, public Ui::Tfrm_AnyagTorzs_Import {
    Q_OBJECT
public:
    explicit Tfrm_AnyagTorzs_Import(QObject* AOwner = nullptr);
    ~Tfrm_AnyagTorzs_Import() override;

    TClientDataSet* cdsImport;
    TDataSource* dsImport;
    TcxGridDBTableView* TableView1;
    bool Valtozott = false;

    void BetoltesClick();
    void ImportalasClick();
    const QString& FajlNev() const { return FFajlNev; }

private:
    QString FFajlNev;
};
