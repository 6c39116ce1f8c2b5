#pragma once

// Short helpers that many sources used to declare for themselves. Shared, the
// sources declaring them can compile in one unity batch: a source brings the
// ones it uses in by using-declarations (`using TervixRovid::Ford;`).

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

namespace TervixRovid {

// A text in the user's language.
inline QString Ford(const QString& s) { return TervixCommonTools::CrossTrans(s); }
inline QString Ford(const char* s) { return TervixCommonTools::CrossTrans(L(s)); }
inline QString Tr(const QString& s) { return TervixCommonTools::CrossTrans(s); }
inline QString Tr(const char* s) { return TervixCommonTools::CrossTrans(L(s)); }

// A field of a data set by its name, and its text.
inline TField* F(const TDataSet* d, const char* n) { return d->FieldByName(L(n)); }
inline TField* Fd(const TDataSet* d, const char* n) { return d->FieldByName(L(n)); }
inline QString S(const TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }
inline QString S(const char* s) { return L(s); }
inline bool VanSor(const TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }
// A number field's value; 0 when the data set has no such field.
inline double MezoSzam(const TDataSet* d, const char* n)
{
    const TField* f = d->FindField(L(n));
    return f ? f->AsFloat() : 0;
}
// A field's value as a statement parameter: NULL for a missing or empty field, a moment as a QDateTime.
inline QVariant MezoErtek(TField* f)
{
    if (f == nullptr || f->IsNull())
        return QVariant();
    if (dynamic_cast<TDateTimeField*>(f) != nullptr)
        return DateTimeToQDateTime(f->AsDateTime());
    return f->AsVariant();
}

// The hourglass while the object lives: the cursor before it comes back
// however the scope is left, a raised error too.
struct THomokora {
    int Regi;
    THomokora() : Regi(TervixCommonTools::ScreenCursorLekeres()) { TervixCommonTools::ScreenCursorBeallitas(-11); }
    ~THomokora() { TervixCommonTools::ScreenCursorBeallitas(Regi); }
    THomokora(const THomokora&) = delete;
    THomokora& operator=(const THomokora&) = delete;
};
inline double R4(double x) { return TervixCommonTools::Kerekit4Tizedes(x); }

inline const QString CRLF = QStringLiteral("\r\n");
inline const QString CR = QStringLiteral("\r");

// A query of the given SQL with these parameter values, not yet open.
inline std::unique_ptr<TTervixQuery> Keszit(const QString& Sql, const QVariantMap& Ertekek = {})
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    for (auto it = Ertekek.cbegin(); it != Ertekek.cend(); ++it)
        q->ParamByName(it.key())->SetValue(it.value());
    return q;
}

// A query of the given SQL, not yet open; editable through the key column
// Kulcs when Szerkesztheto.
inline std::unique_ptr<TTervixQuery> Keszit(const QString& Sql, bool Szerkesztheto, const QString& Kulcs = QString())
{
    return std::unique_ptr<TTervixQuery>(CreateTervixQuery(nullptr, Sql, Szerkesztheto, Kulcs));
}

// A query of the given SQL with these parameter values, opened.
inline std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, const QVariantMap& Ertekek = {})
{
    auto q = Keszit(Sql, Ertekek);
    q->Open();
    return q;
}

// The first column of the first row; a null value when there is none.
inline QVariant Ertek(const QString& Sql, const QVariantMap& Ertekek = {})
{
    auto q = Nyit(Sql, Ertekek);
    return q->Eof() || q->Fields()[0]->IsNull() ? QVariant() : q->Fields()[0]->AsVariant();
}

// A statement with these parameter values; the rows it changed.
inline int Vegrehajt(const QString& Sql, const QVariantMap& Ertekek = {})
{
    auto q = Keszit(Sql, Ertekek);
    q->ExecSQL();
    return q->RowsAffected();
}

// A query of the given SQL with its :kod parameter, opened, owned by Tulaj.
inline TTervixQuery* Nyit(QObject* Tulaj, const QString& Sql, int Kod)
{
    TTervixQuery* q = CreateTervixQuery(Tulaj, Sql);
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

// A query of the given SQL with its :kod parameter, opened.
inline std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

// A query of the given SQL with one named parameter, opened; an empty name
// binds nothing.
inline std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, const QString& Param, const QVariant& Ertek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    if (!Param.isEmpty())
        q->ParamByName(Param)->SetValue(Ertek);
    q->Open();
    return q;
}
inline std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, const char* Param, const QVariant& Ertek)
{
    return Nyit(Sql, QString::fromLatin1(Param), Ertek);
}

// A query of the given SQL with the named parameters in order, opened.
inline std::unique_ptr<TTervixQuery> Nyit(const QString& Sql, const QStringList& Nevek, const QVariantList& Ertekek)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    for (int i = 0; i < Nevek.size(); ++i)
        q->ParamByName(Nevek[i])->SetValue(Ertekek[i]);
    q->Open();
    return q;
}

} // namespace TervixRovid
