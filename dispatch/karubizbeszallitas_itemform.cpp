#include "dispatch/karubizbeszallitas_itemform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <initializer_list>
#include <memory>
#include <utility>

using namespace TervixNaplo;

namespace KaruBizonylat_BeszallitasItemForm {

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

std::unique_ptr<TTervixQuery> Lekerdezes(const QString& Sql, std::initializer_list<std::pair<const char*, QVariant>> P)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    for (const auto& [n, v] : P)
        q->ParamByName(QString::fromLatin1(n))->SetValue(v);
    return q;
}

// The lines as they are, every column with its package's date and supplier,
// each as its text (an empty one as null).
QString Tetelek(int aFej, const QString& aIdo)
{
    QJsonArray tet;
    auto q = Lekerdezes(L("select t.*, cs.csomagdatum, cs.beszallito from karubiztet t left join karucsomag cs on"
                          " cs.kod = t.csomag where t.bizfejkod = :kod order by t.kod"),
                        {{"kod", aFej}});
    q->Open();
    for (; !q->Eof(); q->Next()) {
        QJsonObject o;
        for (TField* f : q->Fields()) {
            QString s;
            try {
                s = f->AsString();
            } catch (const Exception& E) {
                s = E.Message();
            }
            o.insert(f->FieldName(), s.isEmpty() ? QJsonValue() : QJsonValue(s));
        }
        tet.append(o);
    }
    return QStringLiteral("{\"tet\":") + QString::fromUtf8(QJsonDocument(tet).toJson(QJsonDocument::Compact)) +
           QStringLiteral(",\"x_ins_user\":") + QString::number(TervixCommonTools::AktUserKod) +
           QStringLiteral(",\"x_ins_date\":\"") + aIdo + QStringLiteral("\"}");
}

}  // namespace

bool Mentes(int aFej, const TFej& aUjFej, const QVector<TTetel>& aTetelek, const QString& aOk)
{
    if (aFej == 0)
        throw Exception(L("Hibás azonosító (0)!"));
    if (aOk.trimmed().isEmpty())
        throw Exception(L("A módosítás oka kötelezően kitöltendő!"));
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    try {
        auto fej = Lekerdezes(L("select mozgastipus from karubizfej where kod = :kod for update"), {{"kod", aFej}});
        fej->Open();
        if (fej->Eof())
            throw Exception(L("A keresett bejegyzés nem található!"));
        if (fej->Fields()[0]->AsInteger() != 1)
            throw Exception(L("Ez a bizonylattípus nem módosítható!"));
        auto ido = Lekerdezes(L("select to_char(localtimestamp, 'YYYY-MM-DD\"T\"HH24:MI:SS')"), {});
        ido->Open();
        // The history row first, from the voucher as it still is.
        auto hist = Lekerdezes(L("insert into karubizhist (bizfejkod, modositas_oka, tetelek, mozgastipus, rogzitette,"
                                 " rogzitve, taskaszam, szallito, megjegyzes, szamlaszam, szallfej, beszfej, x_ins_user)"
                                 " select kod, :ok, :tetelek, mozgastipus, rogzitette, rogzitve, taskaszam, szallito,"
                                 " megjegyzes, szamlaszam, szallfej, beszfej, :user from karubizfej where kod = :kod"),
                               {{"ok", aOk.trimmed()},
                                {"tetelek", Tetelek(aFej, ido->Fields()[0]->AsString())},
                                {"user", TervixCommonTools::AktUserKod},
                                {"kod", aFej}});
        hist->ExecSQL();
        Lekerdezes(L("update karubizfej set szallito = :szallito, taskaszam = :taskaszam, szamlaszam = :szamlaszam,"
                     " megjegyzes = :megjegyzes where kod = :kod"),
                   {{"szallito", aUjFej.Szallito},
                    {"taskaszam", aUjFej.Taskaszam},
                    {"szamlaszam", aUjFej.Szamlaszam.trimmed()},
                    {"megjegyzes", aUjFej.Megjegyzes},
                    {"kod", aFej}})
            ->ExecSQL();
        for (const TTetel& t : aTetelek) {
            auto u = Lekerdezes(L("update karubiztet set listaardb = :db, listaarhuf = :listaar, beszarhuf = :beszar"
                                  " where kod = :kod and bizfejkod = :fej"),
                                {{"db", t.ListaarDb},
                                 {"listaar", t.ListaarHuf},
                                 {"beszar", t.BeszarHuf},
                                 {"kod", t.Kod},
                                 {"fej", aFej}});
            u->ExecSQL();
            if (u->RowsAffected() != 1)
                throw Exception(QStringLiteral("A(z) %1 tétel nem ehhez a bizonylathoz tartozik!").arg(t.Kod));
            Lekerdezes(L("update karucsomag set cikkbeszarnetto = :beszar, csomagdatum = cast(:datum as date),"
                         " beszallito = :beszallito where kod = (select csomag from karubiztet where kod = :kod)"),
                       {{"beszar", t.BeszarHuf},
                        {"datum", t.CsomagDatum.isValid() ? QVariant(t.CsomagDatum.toString(Qt::ISODate)) : QVariant()},
                        {"beszallito", t.Beszallito > 0 ? QVariant(t.Beszallito) : QVariant()},
                        {"kod", t.Kod}})
                ->ExecSQL();
        }
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozHiba(L("TfrmKaruBizBeszallitas_Item.SaveData: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

}  // namespace KaruBizonylat_BeszallitasItemForm
