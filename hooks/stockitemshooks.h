#pragma once

// The services of the stock items (subsystem 16) that the lower subsystems call.
// StockItemsInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class QObject;
class TDataSet;
class TVirelBizonylatModul;
struct TKXRange;
namespace SetPapir {
struct TKeszletKereses;
}  // namespace SetPapir

struct TStockItemsHooks {
    // A charge of the job bag from the list's current row (the stock items
    // assign it): the job-bag number, whether an article search comes first,
    // the charge date; true when the user saved it. Unassigned: no charge.
    std::function<bool(TDataSet* Lista, int Taska, bool CikkKereses, const QDateTime& Datum)> UjTerhelesProc;
    // Whether a job bag already has material charges (the stock items assign
    // it); unassigned, none.
    std::function<bool(int Taska)> AnyagTerhelesVanProc;
    // The stock article picker and the article's name (the stock subsystem
    // assigns them); unassigned, no article is picked and none is named.
    std::function<bool(int& CikkKod)> PartszinCikkValasztasProc;
    std::function<QString(int CikkKod)> CikkNevProc;
    // The stock article picker (assigned by the stock subsystem): calls
    // Valasztott with the chosen article and returns true when one was chosen.
    // Unassigned, the stock buttons choose nothing.
    std::function<bool(const SetPapir::TKeszletKereses& Kereses, const std::function<void(const TDataSet& Cikk)>& Valasztott)> KeszletCikkValasztasProc;
    // The article picker of the stock items subsystem; unassigned no article
    // is chosen.
    std::function<bool(int& CikkKod)> UjInzertCikkValasztasProc;
    // The group reel reading of the stock items: pairs of full barcode and
    // weight; assigned by the stock items, unassigned it reads nothing.
    std::function<bool(QList<QPair<QString, double>>& aTekercsek)> Tekercsek_Csoportos_Beolvasasa;
    // The unit labels of a voucher, printed by the stock items after a
    // purchase; unassigned, nothing is printed. (The article ID sheets go
    // through Cikk_Azonosito_Lap_Nyomtatas_Proc.)
    std::function<void(int BizfoKod)> Egyseg_Cimke_Nyomtatas_Proc;
    // The new-voucher event messages of a voucher being saved, inside its
    // transaction; they are sent after the commit and raise nothing.
    std::function<void(int BizfoKod)> Uj_Bizonylat_Trigger_Futtatas_Proc;
    // The article ID sheets of a voucher; raises on print errors.
    std::function<void(int BizfoKod, bool Nyomtatas)> Cikk_Azonosito_Lap_Nyomtatas_Proc;
    // What the package list takes from the stock valuation: the
    // partial-reversal select columns (ending in ","; empty when off) and the
    // ORDER BY of the accumulation order. Unassigned: no columns, the order of
    // date, stock sign and line.
    std::function<QString()> ReszstornoOszlopok_SQL_Proc;
    std::function<QString(bool Csokkeno)> Halmozasi_Sorrend_Order_By_Proc;
    std::function<bool(const QString& aCim, bool aLehetUres, QString& vTartomany)> CikkTartomany_Szerkeszto;
    // Assigned by the stock items at start-up.
    std::function<TVirelBizonylatModul*(QObject* Owner)> Letrehozas;
    // The charge-issue window on the package; true when something was issued.
    // The stock items library assigns it; unassigned, nothing happens.
    std::function<bool(int aCsomag_Kod)> Csomag_Terhelesei;
    // The simple package list of the article (its usable packages by store),
    // previewed. The stock items library assigns it; unassigned, nothing happens.
    std::function<void(int aCikk_Kod)> Egyszeru_Csomaglista_Nyomtatas;
    std::function<bool(int& aCikk_Kod, bool aCsakBelso)> Cikk_Valasztas;
    std::function<void(const QString& aSzoveg, TKXRange& aTartomany, QString& aHiba)> CikkTartomany_Feldolgozas;
    // The movement history of a stock article (the stock items assign it).
    std::function<void(int Cikk)> CikkTortenetProc;
};

extern TStockItemsHooks StockItemsHooks;
