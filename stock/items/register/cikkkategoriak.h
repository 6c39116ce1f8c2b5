#pragma once
// The category tree of the stock-items register and the deletion of an
// article: new main groups and subcategories (numbered under a lock, with
// the stock accounts of a main group), renaming, deleting a category, the
// accounting method of every article of a main group, and deleting an
// article that nothing refers to.

#include <QString>

class QWidget;

namespace CikkKategoriak {

// "Új főkateg." for the data kind (0 raw materials, 1 finished goods): the
// new category's kod, 0 when refused or cancelled.
int UjFokategoria(int AdatTipus, QWidget* Owner);
// The save of a new main group named Nev under the lock of its data kind,
// with its stock accounts; 0 when the 99 positions are taken.
int FokategoriaMentes(int AdatTipus, const QString& Nev);
// "Új alkateg." under the category Szulo (level 1 or 2): the new kod or 0.
int UjAlkategoria(int Szulo, QWidget* Owner);
// "Módosít": renames the category; true when saved. Errors are ignored.
bool KategoriaModositas(int Kod, QWidget* Owner);
// "Törlés" of the tree: true when the category was deleted.
bool KategoriaTorles(int Kod, QWidget* Owner);
// Deletes the category with (for a main group, with average-price
// valuation) its stock accounts, in one transaction.
void KategoriaTorlesMentes(int Kod);
// "Főcsoport elszámolási mód": Mod 10 settlement price or 30 average price
// onto every article of the main group of category Kod; true when set.
bool FocsoportElszamolasiMod(int Kod, int Mod, QWidget* Owner);
// "Törlés" under the article list: true when the article was deleted.
bool CikkTorles(int CikkKod, QWidget* Owner);

// The prefix of a new category: the parent's prefix (or, for a main
// group, "K" for finished goods) followed by the position as two digits.
QString KategoriaElotag(const QString& SzuloElo, int AdatTipus, bool Focsoport, int Sorszam);

}  // namespace CikkKategoriak
