#pragma once
// A document's fields declared once: one table per head or line names each
// column and the member of the value that holds it, and may declare the
// editor's data-set field of it (kind, size, formats, caption). The same
// table makes the editor's fields, writes the value into a row for
// PgInsertRow(s) and values into the columns of one insert (TPgColumnRows),
// reads it from the editor's data set and writes it back there, so a column
// is never spelt twice.

#include "platform/core/datetime.h"
#include "platform/core/fmtbcd.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pginsert.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <initializer_list>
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

// The editor's data-set field of a column. A kind of ftUnknown makes none.
struct TAdat {
    TFieldType Tipus = ftUnknown;
    int Meret = 0;
    const char* Formatum = nullptr;       // display format (numbers, dates)
    const char* SzerkFormatum = nullptr;  // edit format (numbers)
    const char* Felirat = nullptr;        // caption
    const char* Nev = nullptr;            // the field's name where it is not the column's
    TFieldKind Fajta = fkData;
    int Pontossag = 0;  // digits of a decimal (ftBCD, ftFMTBcd)
};

template <class T>
struct TMezo {
    // The members' kinds; a date (TDateTime) is a double marked Datum. No
    // member (std::monostate): a field of the data set only.
    using TTag =
        std::variant<std::monostate, QString T::*, int T::*, qint64 T::*, bool T::*, double T::*, TBcd T::*, QDate T::*>;
    const char* Nev;
    TTag Tag;
    TNulla Nulla = TNulla::Ertek;
    bool Datum = false;
    TAdat Adat = {};
    // Not written by Sor: the caller writes the column from its own rule.
    bool NemOszlop = false;
    // Neither read from nor written to the data set by Adatbol and Adatba.
    bool CsakSor = false;
    // A date stored without its time.
    bool Nap = false;

    QString MezoNev() const { return QString::fromLatin1(Adat.Nev ? Adat.Nev : Nev); }
    bool VanTag() const { return !std::holds_alternative<std::monostate>(Tag); }
};

template <class T>
using TTabla = std::vector<TMezo<T>>;

// A date member: zero stands for none.
template <class T>
TMezo<T> Datum(const char* Nev, TDateTime T::*Tag, TAdat Adat = {})
{
    return {Nev, Tag, TNulla::Ures, true, Adat};
}

// A day member (a date without its time): zero stands for none.
template <class T>
TMezo<T> Nap(const char* Nev, TDateTime T::*Tag, TAdat Adat = {})
{
    TMezo<T> m{Nev, Tag, TNulla::Ures, true, Adat};
    m.Nap = true;
    return m;
}

// A field of the data set only.
template <class T>
TMezo<T> CsakAdat(const char* Nev, TAdat Adat)
{
    return {Nev, std::monostate(), TNulla::Ertek, false, Adat};
}

namespace belso {

inline void Mezo(TDataSet* D, const QString& Nev, const TAdat& a)
{
    TField* f = DefaultFieldClass(a.Tipus)(D);
    f->SetFieldName(Nev);
    if (a.Meret > 0)
        f->SetSize(a.Meret);
    f->SetFieldKind(a.Fajta);
    if (a.Pontossag > 0)
        if (auto* b = dynamic_cast<TBCDField*>(f))
            b->SetPrecision(a.Pontossag);
    f->SetDataSet(D);
    if (a.Formatum) {
        if (auto* n = qobject_cast<TNumericField*>(f)) {
            n->SetDisplayFormat(QString::fromUtf8(a.Formatum));
            if (a.SzerkFormatum)
                n->SetEditFormat(QString::fromUtf8(a.SzerkFormatum));
        } else if (auto* t = qobject_cast<TDateTimeField*>(f)) {
            t->SetDisplayFormat(QString::fromUtf8(a.Formatum));
        }
    }
    if (a.Felirat)
        f->SetDisplayLabel(QString::fromUtf8(a.Felirat));
}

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
// An invalid day is none.
inline QVariant Ertek(const QDate& v, TNulla)
{
    return v.isValid() ? QVariant(v) : QVariant();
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

inline void Olvas(TField* f, QDate& v)
{
    v = f && !f->IsNull() ? f->AsVariant().toDate() : QDate();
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

// The editor's fields of the table, in its order; the fields named in
// Kihagy are left out.
template <class T>
void Mezok(TDataSet* D, const TTabla<T>& Tabla, std::initializer_list<const char*> Kihagy = {})
{
    for (const TMezo<T>& m : Tabla) {
        if (m.Adat.Tipus == ftUnknown)
            continue;
        const QString nev = m.MezoNev();
        if (std::any_of(Kihagy.begin(), Kihagy.end(), [&](const char* k) { return nev == QLatin1String(k); }))
            continue;
        belso::Mezo(D, nev, m.Adat);
    }
}

// The row of the value: each column of the table, in its order.
template <class T>
TPgRowValues Sor(const T& Ertek, const TTabla<T>& Tabla)
{
    TPgRowValues r;
    r.reserve(Tabla.size());
    for (const TMezo<T>& m : Tabla) {
        if (!m.VanTag() || m.NemOszlop)
            continue;
        const QString nev = QString::fromLatin1(m.Nev);
        if (m.Datum) {
            const TDateTime d = Ertek.*std::get<double T::*>(m.Tag);
            r.emplace_back(nev, d == 0 ? QVariant()
                                       : m.Nap ? QVariant(DateTimeToQDate(d)) : QVariant(DateTimeToQDateTime(d)));
            continue;
        }
        std::visit(
            [&](auto Tag) {
                if constexpr (!std::is_same_v<decltype(Tag), std::monostate>)
                    r.emplace_back(nev, belso::Ertek(Ertek.*Tag, m.Nulla));
            },
            m.Tag);
    }
    return r;
}

namespace belso {

// Whether a value's zero is stored as NULL in a row.
inline bool NullSorban(TNulla n)
{
    return n != TNulla::Ertek;
}

}  // namespace belso

// The rows of the values as columns of one insert: each column of the table,
// in its order, one array of its values (a zero NULL by the column's rule,
// each value bound as Sor binds it). The fields named in Kihagy are left out
// (the caller gives their column).
template <class T>
void Oszlopok(const std::vector<T>& Ertekek, const TTabla<T>& Tabla, TPgColumnRows& Ki,
              std::initializer_list<const char*> Kihagy = {})
{
    const size_t n = Ertekek.size();
    for (const TMezo<T>& m : Tabla) {
        if (!m.VanTag() || m.NemOszlop)
            continue;
        if (std::any_of(Kihagy.begin(), Kihagy.end(), [&](const char* k) { return std::strcmp(k, m.Nev) == 0; }))
            continue;
        const QString nev = QString::fromLatin1(m.Nev);
        std::vector<bool> nullok(n, false);
        if (m.Datum) {
            std::vector<QVariant> v(n);
            for (size_t i = 0; i < n; ++i) {
                const TDateTime d = Ertekek[i].*std::get<double T::*>(m.Tag);
                if (d != 0)
                    v[i] = m.Nap ? QVariant(DateTimeToQDate(d)) : QVariant(DateTimeToQDateTime(d));
            }
            Ki.Values(nev, v);
            continue;
        }
        std::visit(
            [&](auto Tag) {
                using TTag = decltype(Tag);
                if constexpr (std::is_same_v<TTag, QString T::*>) {
                    std::vector<QByteArray> v(n);
                    for (size_t i = 0; i < n; ++i)
                        v[i] = (Ertekek[i].*Tag).toUtf8();
                    Ki.Texts(nev, v);
                } else if constexpr (std::is_same_v<TTag, int T::*> || std::is_same_v<TTag, qint64 T::*>) {
                    using TErtek = std::conditional_t<std::is_same_v<TTag, int T::*>, int, qint64>;
                    std::vector<TErtek> v(n);
                    for (size_t i = 0; i < n; ++i) {
                        v[i] = Ertekek[i].*Tag;
                        nullok[i] = v[i] == 0 && belso::NullSorban(m.Nulla);
                    }
                    if constexpr (std::is_same_v<TErtek, int>)
                        Ki.Ints(nev, v, &nullok);
                    else
                        Ki.BigInts(nev, v, &nullok);
                } else if constexpr (std::is_same_v<TTag, bool T::*>) {
                    std::vector<bool> v(n);
                    for (size_t i = 0; i < n; ++i)
                        v[i] = Ertekek[i].*Tag;
                    Ki.Bools(nev, v);
                } else if constexpr (std::is_same_v<TTag, double T::*>) {
                    std::vector<double> v(n);
                    for (size_t i = 0; i < n; ++i)
                        v[i] = Ertekek[i].*Tag;
                    Ki.Floats(nev, v);
                } else if constexpr (std::is_same_v<TTag, TBcd T::*>) {
                    std::vector<QByteArray> v(n);
                    for (size_t i = 0; i < n; ++i) {
                        const TBcd& b = Ertekek[i].*Tag;
                        nullok[i] = b.IsZero() && belso::NullSorban(m.Nulla);
                        if (!nullok[i])
                            v[i] = b.Text();
                    }
                    Ki.TextsAs(nev, QStringLiteral("numeric"), v, &nullok);
                } else if constexpr (std::is_same_v<TTag, QDate T::*>) {
                    std::vector<QVariant> v(n);
                    for (size_t i = 0; i < n; ++i)
                        v[i] = belso::Ertek(Ertekek[i].*Tag, m.Nulla);
                    Ki.Values(nev, v);
                }
            },
            m.Tag);
    }
}

// The data set's fields that Adatbol reads, one per entry of the table
// (nullptr where it reads none or the data set lacks the field): found once
// for reading many rows.
template <class T>
std::vector<TField*> AdatMezok(TDataSet* D, const TTabla<T>& Tabla)
{
    std::vector<TField*> r(Tabla.size(), nullptr);
    for (size_t i = 0; i < Tabla.size(); ++i)
        if (Tabla[i].VanTag() && !Tabla[i].CsakSor)
            r[i] = D->FindField(Tabla[i].MezoNev());
    return r;
}

// The value read from the fields AdatMezok found for the table; a field the
// data set lacks reads as empty.
template <class T>
void Adatbol(const std::vector<TField*>& Mezok, const TTabla<T>& Tabla, T& Ertek)
{
    for (size_t i = 0; i < Tabla.size(); ++i) {
        const TMezo<T>& m = Tabla[i];
        if (!m.VanTag() || m.CsakSor)
            continue;
        TField* f = Mezok[i];
        if (m.Datum) {
            Ertek.*std::get<double T::*>(m.Tag) = f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
            continue;
        }
        std::visit(
            [&](auto Tag) {
                if constexpr (!std::is_same_v<decltype(Tag), std::monostate>)
                    belso::Olvas(f, Ertek.*Tag);
            },
            m.Tag);
    }
}

// The value read from the data set's fields of the table; a field the data
// set lacks reads as empty.
template <class T>
void Adatbol(TDataSet* D, const TTabla<T>& Tabla, T& Ertek)
{
    Adatbol(AdatMezok(D, Tabla), Tabla, Ertek);
}

// The value written into the data set's fields of the table; a field the
// data set lacks is left out.
template <class T>
void Adatba(const T& Ertek, TDataSet* D, const TTabla<T>& Tabla)
{
    for (const TMezo<T>& m : Tabla) {
        if (!m.VanTag() || m.CsakSor)
            continue;
        TField* f = D->FindField(m.MezoNev());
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
                if constexpr (!std::is_same_v<decltype(Tag), std::monostate>) {
                    const auto& v = Ertek.*Tag;
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TBcd>)
                        belso::Ir(f, v);
                    else
                        belso::Ir(f, belso::Ertek(v, m.Nulla == TNulla::Ures ? TNulla::Ures : TNulla::Ertek));
                }
            },
            m.Tag);
    }
}

}  // namespace MezoTabla
