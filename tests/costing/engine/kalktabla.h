#pragma once
// In-memory rows for the costing tests: columns typed from the values of the
// first row (double, int, bool, text).

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace kalkteszt {

using TMezok = std::vector<std::pair<QString, QVariant>>;

inline TFieldType Tipus(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double: return ftFloat;
    case QMetaType::Int: return ftInteger;
    case QMetaType::Bool: return ftBoolean;
    default: return ftString;
    }
}

// A table of the named columns with one row per value list.
inline std::unique_ptr<TClientDataSet> Tabla(const QStringList& Nevek, const std::vector<QVariantList>& Sorok,
                                             const QString& Index = QString())
{
    auto t = std::make_unique<TClientDataSet>();
    for (int i = 0; i < Nevek.size(); ++i) {
        const TFieldType ft = Sorok.empty() ? ftFloat : Tipus(Sorok.front().at(i));
        t->FieldDefs().Add(Nevek.at(i), ft, ft == ftString ? 100 : 0);
    }
    t->CreateDataSet();
    for (const QVariantList& sor : Sorok) {
        t->Append();
        for (int i = 0; i < Nevek.size(); ++i)
            t->FieldByName(Nevek.at(i))->SetAsVariant(sor.at(i));
        t->Post();
    }
    if (!Index.isEmpty())
        t->SetIndexFieldNames(Index);
    t->First();
    return t;
}

// One row of the given columns and values.
inline std::unique_ptr<TClientDataSet> Sor(const TMezok& Mezok)
{
    QStringList nevek;
    QVariantList ertekek;
    for (const auto& [nev, ertek] : Mezok) {
        nevek << nev;
        ertekek << ertek;
    }
    return Tabla(nevek, {ertekek});
}

// The row with some values replaced or added.
inline TMezok Valtozat(TMezok Alap, const TMezok& Mas)
{
    for (const auto& [nev, ertek] : Mas) {
        bool megvan = false;
        for (auto& [n, e] : Alap)
            if (n.compare(nev, Qt::CaseInsensitive) == 0) {
                e = ertek;
                megvan = true;
            }
        if (!megvan)
            Alap.emplace_back(nev, ertek);
    }
    return Alap;
}

// The cost lines of a cost dataset in their order, one as
// tag|muvelet|nev|mennyiseg|perdb|ar|me|total.
inline QStringList KtgSorok(TDataSet* T)
{
    QStringList s;
    for (T->First(); !T->Eof(); T->Next()) {
        QStringList c;
        for (const char* m : {"tag", "MUVELET", "NEV", "MENNYISEG", "PERDB", "AR", "ME", "TOTAL"})
            c << T->FieldByName(QLatin1String(m))->AsString();
        s << c.join(QLatin1Char('|'));
    }
    return s;
}

}  // namespace kalkteszt
