#pragma once
// Lookups of the stock-items register on one article and the reel
// settings kept from it: the last accumulated voucher, the usable stock
// beside the scrap stores, the search by external number, where a package
// is, the scrap stores, scrap reasons and plant-area store of the reels,
// and the article's text for a message or the clipboard.

#include <QString>

#include <functional>

namespace CikkLekerdezesek {

// "Ny. érték": the voucher line (bizal.id) to open the movement history
// on when asked for, 0 otherwise.
int NyitoErtek(int CikkKod);
// The movement history on a voucher line of the article (assigned by the
// history's unit).
extern std::function<void(int CikkKod, int BizalId)> CikkTortenetSorraProc;
// "Felhasználható készlet": false when refused.
bool FelhasznalhatoKeszlet(int CikkKod);
// "Keresés külső cikkszám alapján": the number of the one article found,
// empty otherwise.
QString KulsoCikkszamKereses();
// "Hol van a csomag?": the number of the package's article when the user
// wants to go there and it is not AktualisCikkKod; empty otherwise.
QString HolVanACsomag(int AktualisCikkKod);
// The reel items of "Beállítások": true when saved.
bool TekercsSelejtRaktarak();
bool TekercsSelejtezesiIndokok();
bool UzemiTeruletRaktar();
// "Üzenet" and "Vágólapra": the article's number, name, size, weight,
// grain and stock, lines broken by Sortores.
QString CikkSzoveg(int CikkKod, const QString& Sortores);
void UzenetClick(int CikkKod);
void VagolapraClick(int CikkKod);

}  // namespace CikkLekerdezesek
