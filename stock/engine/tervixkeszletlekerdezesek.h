#pragma once
// Ready-made stock queries of the engine: the package-list query (current
// packages or their log), grid columns from its caption and width lists,
// the broken-down stock and the stock-by-store reports, the self-check of
// an article's stock against its packages and the voucher-type helpers.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TcxGridDBTableView;

namespace TervixBizonylatGenerator {

// Voucher head types (bizfo.bfo_tipus).
constexpr int BizonylatTipusNormal = 0;
constexpr int BizonylatTipusStornozott = 1;
constexpr int BizonylatTipusStorno = 2;

// The package-list query in three pieces, with the column captions
// (field=caption) and widths (field=pixels), both cleared first. With
// aNaplo it lists the package log.
void Csomaglista_SQL(bool aNaplo, QString& aSelect, QString& aFrom, QStringList& aSzelessegek,
                     QStringList& aFeliratok, QString& aWhere);

// A column width that keeps its caption whole: the given width, or the
// caption's with the header margins where that is wider.
int Felirattal_Szelesseg(const QString& aFelirat, int aSzelesseg);

// Columns of an empty grid view from the caption and width lists (a width
// never narrower than its caption); fields
// outside a non-empty aLathatoMezok are hidden but offered in the column
// chooser.
void Grid_Oszlopok_Letrehozasa(TcxGridDBTableView* aView, const QStringList& aFeliratok,
                               const QStringList& aSzelessegek, const QStringList& aLathatoMezok);

// Shows the broken-down (batch) stock of the articles (all when empty).
void Alabontott_Keszlet_Lekerdezes(const QStringList& aCikkKodok);

// Shows the stock of the articles by store (and location). Article codes
// that are not integers raise.
void Cikk_Keszlet_Raktarankent(const QStringList& aCikkKodok, bool aMindenCikk, const QVariant& aRaktarKod,
                               bool aHelykodonkent);

// The article's stock against the sum of its usable packages; raises when
// they differ. Cikkek_Onellenorzese checks each article and names it in
// the error.
void Cikkek_Onellenorzese(const QStringList& aCikkKodok);
void Cikk_Onellenorzes(int aCikk_Kod);
// The one query of the self-check, the article codes in :kodok as an array.
QString Onellenorzes_SQL();

// A select-list item bfo_tipus_nev naming the type of the head aAlias.
void Bizonylat_Tipus_Nev_SQL(const QString& aAlias, QString& aSQL);
// True for a normal voucher; otherwise false, or with aHibaval raises.
bool Normal_Bizonylat_Ellenorzes(int aBizfo_Kod, bool aHibaval);

}  // namespace TervixBizonylatGenerator
