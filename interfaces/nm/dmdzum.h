#pragma once
// Installation 431's outside paper-stock system: the job-info rows it reads
// (a job bag's key, number and title, added again when they change) and the
// window of the newest paper stock file it has loaded.

#include "framework/tervixformdevexunit.h"
#include "ui_frmdzumpapirkeszlet.h"

#include <QDateTime>
#include <QString>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace dmDzum {

// Installation 431 or 5060; at 999 only with the switch "/pelmos_feladas"
// and the job-info table present.
bool TaskaInfoExportBekapcsolva();
// Appends the job info of the current record (szam, taskaszam, cim).
// Errors are logged, never raised.
void TaskaInfoExportAdathalmazbol(TDataSet* Taska);
// Appends the job info of job bag Szam when it has none yet or its number or
// title differ from the newest row. Errors are logged, never raised.
void TaskaInfoExport(int Szam);

// The stock file shown: the newest, or the newest before Elott when valid.
// Empty name with no file.
struct TKeszletFajl {
    QString Nev;
    QDateTime Datum;
};
TKeszletFajl KeszletFajl(const QDateTime& Elott = QDateTime());

void DzumPapirKeszletMegnyitas();

// Registers the job-info hook.
void Initialization();

}  // namespace dmDzum

// "Dzúm interfész - papír készlet": the rows of one loaded stock file.
class Tfrm_DzumPapirKeszlet : public TTervixDevExForm, public Ui::Tfrm_DzumPapirKeszlet {
    Q_OBJECT
public:
    explicit Tfrm_DzumPapirKeszlet(QObject* AOwner = nullptr);
    ~Tfrm_DzumPapirKeszlet() override;

    TTervixQuery* qKeszlet;
    TDataSource* dsKeszlet;
    TcxGridDBTableView* tvKeszlet;
    // Today and the time of day now in the edits, then "Frissítés".
    void Elokeszites();
    void btnFrissitesClick();
};
