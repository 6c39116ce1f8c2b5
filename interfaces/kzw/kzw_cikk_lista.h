#pragma once
// The customer engine's articles for the costing side: the highest price of
// an article with its currency, the picked article taken from the result
// data sets, the local record of the articles used (vqnx_cikktorzs), and
// the window "KZW Cikk" that lists the engine's articles by code, name,
// change date and page, with the local article groups as a tree, their
// supplier prices and alternative units; the picker of the costing forms.

#include "framework/tervixformdevexunit.h"
#include "ui_kzw_cikk_lista.h"

#include <QString>

#include <memory>

class QResizeEvent;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
struct TKZWCikkRecord;

class TfrmKZW_Cikk_Lista : public TTervixDevExForm, public Ui::TfrmKZW_Cikk_Lista {
    Q_OBJECT
public:
    explicit TfrmKZW_Cikk_Lista(QObject* AOwner = nullptr);
    ~TfrmKZW_Cikk_Lista() override;

    // The result data sets of the last search (null before one).
    std::unique_ptr<TClientDataSet> cdCIKK, cdCKBESZ, cdMEEC;
    TDataSource *dsCIKK, *dsCKBESZ, *dsMEEC;
    TTervixQuery* qCsoportok;
    TDataSource* dsCsoportok;
    TcxGridDBTableView *tvCikk, *tvArak, *tvMeec;

    // Empties the results and sets the buttons.
    void Init();
    void ClearData();
    // ck_code of the current article; empty without one.
    QString SelectedKey() const;
    void SelectedRecord(TKZWCikkRecord& Cikk) const;
    void UpdateButtons();
    // The rows of a search into the grids (hidden fields, widths, the
    // details linked to the current article, the row count).
    void AdatokMegjelenitese(std::unique_ptr<TClientDataSet> Cikkek, std::unique_ptr<TClientDataSet> Arak,
                             std::unique_ptr<TClientDataSet> Meec);

    void StartClick();
    void TorlesClick();
    void ModositvaClick();
    void CsoportDblClick();
    void OkClick();
    void KeszletClick();
    void MaxArClick();
    // The caption with the engine's database type.
    void Activate() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SzuroBillentyu(int& Key, Qt::KeyboardModifiers Shift);

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnCsoport_clicked();

    // The constructor's steps.
    void Racsok();
    void CsoportokEsMezok();
};

namespace KZW_Cikk_Lista {

// The highest price of the article: the largest of its settlement, supplier
// and base-currency prices compared in forints, returned in its own
// currency; the settlement price ("HUF") when every price is 0. False with
// the error text when the engine fails or a currency has no rate.
bool KZW_ArLekerdezes(const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba);

// Empties code, name, price and currency; leaves the rest.
void ClearKZWCikkRecord(TKZWCikkRecord& Cikk);
// The current article of Cikkek with its price from Arak (the rows of that
// article): the first row's price and currency, or the largest base-currency
// price in "HUF" when that is greater. Without an article the record is
// cleared.
void CikkRekord(TDataSet* Cikkek, TDataSet* Arak, TKZWCikkRecord& Cikk);
// Records the article in vqnx_cikktorzs (the name of a known code updated).
bool SaveToOwnTable(const QString& Cikkszam, const QString& Nev);

// The picker starting from Cikk.Cikkszam (no search of its own); on OK the
// article into Cikk and into the local article table. Owner null: the main
// window.
bool KZWCikkValasztas(TKZWCikkRecord& Cikk, QObject* Owner);

}  // namespace KZW_Cikk_Lista
