#pragma once
// The addresses of a partner (table partcimek): the list window "Címek" with
// its default address, the copy of the chosen address into a caller's data
// set under a field prefix, the default address without a window and the
// address key picker.

#include "framework/tervixformdevexunit.h"
#include "ui_partcimek.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;

namespace PartCimek {

// Services of other units, assigned by them; unassigned, nothing happens.
// The settlement of a postcode (empty when unknown).
extern std::function<QString(const QString& Irsz)> GetCityNameProc;
bool EDIHasznalatban();

// Makes the address Kod the partner's only default, in one transaction.
void AlapertelmezetteTesz(int Partner, int Kod);
// Makes the address Kod the partner's only billing address of the order
// import, in one transaction.
void SzamlazasiCimmeTesz(int Partner, int Kod);
// Copies the current address of Cim into the fields Elotag + column of Cel
// that exist; belso and memo are appended to the target's text. Cel is in
// edit or insert state.
void CimMasolasa(TDataSet* Cim, TDataSet* Cel, const QString& Elotag, bool EDI);
// The default address's postcode and country code, else the partner's own
// postcode and country; true when both are known.
bool AlapertelmezettCimOlvasas(int Partner, QString& Irsz, QString& Orszagkod2);

}  // namespace PartCimek

class TPartCimekForm : public TTervixDevExForm, public Ui::TPartCimekForm {
    Q_OBJECT
public:
    explicit TPartCimekForm(QObject* AOwner = nullptr);
    ~TPartCimekForm() override;

    int p = 0;
    QPointer<TDataSet> d;
    QString mezoelotag;
    int FCim_Kod = 0;
    QString _irsz, _orszagkod2;

    TTervixQuery* qCimek;
    TDataSource* dsCimek;
    TcxGridDBTableView* TableView1;

    // Opens the list of partner p.
    void Megnyitas();
    void UjSorClick();
    void TorlesClick();
    void AlapertelmezettClick();
    void SzamlazasiCimClick();
    void KeresesClick();
    void OrszagClick();
    void edIszExit();
    void BitBtn17Click();
    void GombokBeallitasa();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void OrszagkodValtozas();
    TcxStyle* FZoldStilus;
};

namespace PartCimek {

// The address list of a partner; with a target data set the address chosen
// with OK is copied into it under the field prefix. True on OK.
bool PartnerCimekMegnyitas(int Partner, TDataSet* Cel, const QString& Elotag);
// Ask: the list, and the chosen address's postcode and country code on OK.
// Otherwise AlapertelmezettCimOlvasas.
bool PartnerAlapertelmezettCim(int Partner, QString& Irsz, QString& Orszagkod2, bool Kerdez);
// The list positioned on address Kod; on OK Kod is the chosen key.
bool PartnerCimValasztas(int Partner, int& Kod);

}  // namespace PartCimek
