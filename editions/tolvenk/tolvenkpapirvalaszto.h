#pragma once
// "Papírok": the sheet-paper picker of the Tolvenk paper pick (table
// tvxpapir, sheet or kilogram prices) and, as a thin variant, the roll-paper
// picker (table srpapir, kilogram prices). The pickers only fill their own
// result fields; the caller writes them into the part.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkpapirvalaszto.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TTetPapForm : public TTervixDevExForm, public Ui::TTetPapForm {
    Q_OBJECT
public:
    explicit TTetPapForm(QObject* AOwner = nullptr);
    ~TTetPapForm() override;

    TTervixQuery* TvxPapir;
    TDataSource* PapirSource;
    TcxGridDBTableView* TableView1;

    // Presets the filters and the result fields from the part and opens
    // the list; the caller shows the picker.
    void Elokeszites(TDataSet* Tag, const QString& Taskacim);
    // The list with the weight and group filters applied.
    void Szures();
    // The current paper into the result fields.
    void Atvitel();
    // Leaving "Ft/ív": the kilogram price, and the question about the sheet price.
    void IvArElhagyas();
    // Leaving "Ft/kg" or "Vol.": the sheet price.
    void KgArElhagyas();
    void FenyesClick();
    void MattClick();
    // Customer-supplied paper; a job title not marked as toll manufacturing
    // ("BÉRGYÁRTÁS") gets a warning.
    void HozottClick();
    // The volume from a thickness in microns.
    void VolumenClick();
    // Empty figures become "0".
    void Lezaras();

protected:
    // The roll variant: table srpapir, no sheet price, no Y.
    TTetPapForm(QObject* AOwner, bool Tekercs);
    bool CloseQuery() override;

private:
    void Felepites();
    // The paper groups into the group list, on the first group.
    void Csoportok();
    void CsoportBeallitas(const QVariant& Kod);
    bool FTekercs = false;
    QString FTaskacim;
    QString FRegiIvAr;
};

class TTetTPapForm : public TTetPapForm {
    Q_OBJECT
public:
    explicit TTetTPapForm(QObject* AOwner = nullptr);
};

namespace TetPap {

// Opens the sheet-paper picker on the part; true on OK.
bool PapirValasztas(TDataSet* Tag, const QString& Taskacim, TTetPapForm** Valaszto = nullptr);

}  // namespace TetPap

namespace TetTPap {

// Opens the roll-paper picker on the part; true on OK.
bool TekercsPapirValasztas(TDataSet* Tag, TTetPapForm** Valaszto = nullptr);

}  // namespace TetTPap
