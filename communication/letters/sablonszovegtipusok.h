#pragma once
// The fields a letter template can hold: placeholders "{{" display name "}}"
// with the job-bag column (or the key of a computed value) behind each and
// the way its value is produced.

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "base/kxsystools.h"

// How a template field's value is produced.
enum TSablonSpecKod {
    skSzoveg = 0,        // the column as text (a given contact name replaces "kontaktnev")
    skDatum = 1,         // the date column in the template's date format
    skDatumIdo = 2,      // the date-time column in the template's date format and " hh:mm"
    skMaiDatum = 3,      // today in the template's date format
    skFelhasznalo = 4,   // the logged-on user's name
    skMeret = 5,         // MERETX x MERETY mm
    skDiszpoLista = 6,   // the dispatch list as an HTML table
    skProblemak = 7,     // the open to-dos chosen by the user, as an HTML table
    skAlairas = 8,       // the logged-on user's signature (HTML)
    skBruttoAr = 9       // the gross price of the job bag
};

class TSablonSzovegTetel {
public:
    QString Mezonev;
    QString Megnevezes;
    QVariant Alapertek;
    QString Leiras;
    int SpecKod = 0;
    QString Helyorzo() const { return QStringLiteral("{{") + Megnevezes + QStringLiteral("}}"); }
};

class TSablonSzovegAlapObjektum : public QObject {
    Q_OBJECT
public:
    explicit TSablonSzovegAlapObjektum(QObject* aOwner = nullptr);
    ~TSablonSzovegAlapObjektum() override;

    const std::vector<std::unique_ptr<TSablonSzovegTetel>>& Lista() const { return FList; }
    int Count() const { return int(FList.size()); }
    TSablonSzovegTetel* Item(int Index) const { return FList.at(size_t(Index)).get(); }
    TSablonSzovegTetel* AddIt(const QString& aMezonev, const QString& aNev, const QString& aLeiras, int aSpecKod);
    // Every "{{" + upper-cased Mezonev + "}}" (any letter case) replaced by
    // the item's value in Ertekek (its Alapertek when the key is missing).
    QString RenderText(const QString& aSablon, const TKXKeyValueArray& Ertekek) const;

private:
    std::vector<std::unique_ptr<TSablonSzovegTetel>> FList;
};

namespace SablonSzovegTipusok {

// The field lists of template categories 1 (job-bag letters) and 2
// (plate-making letters), in their fixed order.
void TaskaLevelMezok(TSablonSzovegAlapObjektum* Lista);
void CTPLevelMezok(TSablonSzovegAlapObjektum* Lista);

}  // namespace SablonSzovegTipusok
