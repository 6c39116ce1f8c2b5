#pragma once
// A document's fields declared once: one table per head or line names each
// column and the member of the value that holds it. The same table writes
// the value into a row for PgInsertRow(s), reads it from an editor's data
// set and writes it back there, so a column is never spelt twice.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pginsert.h"

#include <QString>
#include <QVariant>

#include <type_traits>
#include <variant>
#include <vector>

namespace MezoTabla {

// How a value's zero is stored.
enum class TNulla {
    Ertek,       // as the value
    Ures,        // NULL in the row and a cleared field in the data set (keys, dates)
    UresSorban,  // NULL in the row, the value in the data set
};

template <class T>
struct TMezo {
    // The members' kinds; a date (TDateTime) is a double marked Datum.
    using TTag = std::variant<QString T::*, int T::*, qint64 T::*, bool T::*, double T::*, TBcd T::*>;
    const char* Nev;
    TTag Tag;
    TNulla Nulla = TNulla::Ertek;
    bool Datum = false;
};

template <class T>
using TTabla = std::vector<TMezo<T>>;

// A date member: zero stands for none.
template <class T>
TMezo<T> Datum(const char* Nev, TDateTime T::*Tag)
{
    return {Nev, Tag, TNulla::Ures, true};
}

namespace belso {

inline QVariant Ertek(const QString& v, TNulla)
{
    return v;
}
inline QVariant Ertek(int v, TNulla n)
{
    return v == 0 && n != TNulla::Ertek ? QVariant() : QVariant(v);
}
inline QVariant Ertek(qint64 v, TNulla n)
{
    return v == 0 && n != TNulla::Ertek ? QVariant() : QVariant(v);
}
inline QVariant Ertek(bool v, TNulla)
{
    return v;
}
inline QVariant Ertek(double v, TNulla)
{
    return v;
}
inline QVariant Ertek(const TBcd& v, TNulla n)
{
    return v.IsZero() && n != TNulla::Ertek ? QVariant() : QVariant::fromValue(v);
}

inline void Olvas(TField* f, QString& v)
{
    v = f ? f->AsString() : QString();
}
inline void Olvas(TField* f, int& v)
{
    v = f && !f->IsNull() ? static_cast<int>(f->AsLargeInt()) : 0;
}
inline void Olvas(TField* f, qint64& v)
{
    v = f && !f->IsNull() ? f->AsLargeInt() : 0;
}
inline void Olvas(TField* f, bool& v)
{
    v = f && !f->IsNull() && f->AsBoolean();
}
inline void Olvas(TField* f, double& v)
{
    v = f && !f->IsNull() ? f->AsFloat() : 0;
}
// Exact for the decimal kinds; a float by its shortest text.
inline void Olvas(TField* f, TBcd& v)
{
    if (!f || f->IsNull())
        v = TBcd();
    else if (f->DataType() == ftFMTBcd || f->DataType() == ftBCD)
        v = f->AsBCD();
    else
        v = TBcd::FromDouble(f->AsFloat());
}

inline void Ir(TField* f, const QVariant& v)
{
    if (v.isNull())
        f->Clear();
    else
        f->SetAsVariant(v);
}
inline void Ir(TField* f, const TBcd& v)
{
    if (f->DataType() == ftFMTBcd || f->DataType() == ftBCD)
        f->SetAsBCD(v);
    else
        f->SetAsFloat(v.ToDouble());
}

}  // namespace belso

// The row of the value: each column of the table, in its order.
template <class T>
TPgRowValues Sor(const T& Ertek, const TTabla<T>& Tabla)
{
    TPgRowValues r;
    r.reserve(Tabla.size());
    for (const TMezo<T>& m : Tabla) {
        const QString nev = QString::fromLatin1(m.Nev);
        if (m.Datum) {
            const TDateTime d = Ertek.*std::get<double T::*>(m.Tag);
            r.emplace_back(nev, d == 0 ? QVariant() : QVariant(DateTimeToQDateTime(d)));
            continue;
        }
        std::visit([&](auto Tag) { r.emplace_back(nev, belso::Ertek(Ertek.*Tag, m.Nulla)); }, m.Tag);
    }
    return r;
}

// The value read from the data set's fields of the table; a field the data
// set lacks reads as empty.
template <class T>
void Adatbol(TDataSet* D, const TTabla<T>& Tabla, T& Ertek)
{
    for (const TMezo<T>& m : Tabla) {
        TField* f = D->FindField(QString::fromLatin1(m.Nev));
        if (m.Datum) {
            Ertek.*std::get<double T::*>(m.Tag) = f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
            continue;
        }
        std::visit([&](auto Tag) { belso::Olvas(f, Ertek.*Tag); }, m.Tag);
    }
}

// The value written into the data set's fields of the table; a field the
// data set lacks is left out.
template <class T>
void Adatba(const T& Ertek, TDataSet* D, const TTabla<T>& Tabla)
{
    for (const TMezo<T>& m : Tabla) {
        TField* f = D->FindField(QString::fromLatin1(m.Nev));
        if (f == nullptr)
            continue;
        if (m.Datum) {
            const TDateTime d = Ertek.*std::get<double T::*>(m.Tag);
            if (d == 0)
                f->Clear();
            else
                f->SetAsDateTime(d);
            continue;
        }
        std::visit(
            [&](auto Tag) {
                const auto& v = Ertek.*Tag;
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TBcd>)
                    belso::Ir(f, v);
                else
                    belso::Ir(f, belso::Ertek(v, m.Nulla == TNulla::Ures ? TNulla::Ures : TNulla::Ertek));
            },
            m.Tag);
    }
}

}  // namespace MezoTabla
