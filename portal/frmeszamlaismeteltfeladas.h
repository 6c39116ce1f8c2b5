#pragma once
// The repeated sending of e-invoices ("E-Számlák (ismételt) feladása"): the
// waiting (or every sendable) e-invoice of the caller's list or of all
// invoices, sent one by one or all at once, with a visible log.

#include "framework/tervixformdevexunit.h"
#include "ui_frmeszamlaismeteltfeladas.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_ESzamlaIsmeteltFeladas : public TTervixDevExForm, public Ui::Tfrm_ESzamlaIsmeteltFeladas {
    Q_OBJECT
public:
    explicit Tfrm_ESzamlaIsmeteltFeladas(QObject* AOwner = nullptr);
    ~Tfrm_ESzamlaIsmeteltFeladas() override;

    TTervixQuery* Szamlak = nullptr;
    TDataSource* dsSzamlak = nullptr;
    TcxGridDBTableView* tvSzamlak = nullptr;
    // The caller's invoice keys ("Lista"): the list shows only these.
    QList<int> FKodok;
    // An error line was written since the last start.
    bool FVoltHiba = false;

    // Without a dataset: every invoice; with one (empty or not): "Lista" on
    // the values of its key field.
    void Megnyitas(TDataSet* DataSet, const QString& KulcsMezo);
    void Frissites();
    void EgyetFelad();
    void MindetFelad();

private:
    // Asks when a row looked at is not waiting; false: stop.
    bool Ellenorzes(const QList<int>& Kodok);
    // False: the user stopped at the state question.
    bool Kuldes(const QList<int>& Kodok);
    void Befejezes();
    QList<int> MindenKod() const;
};

namespace ESzamlaIsmeteltFeladasAblak {

// Opens the form modally on the dataset's keys (null: every invoice).
void ESzamlaIsmeteltFeladasMegnyitas(TDataSet* DataSet, const QString& KulcsMezo);

}  // namespace ESzamlaIsmeteltFeladasAblak
