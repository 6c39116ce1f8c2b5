#include "production/machines/iccs_parameterek.h"

#include "base/kxcrypttools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"

#include <QRegularExpression>

#include <memory>

namespace iccs_parameterek {

namespace {

const QString JelszoJel = QStringLiteral("{ICCS-SCR}");

// The one editable option query of the unit, kept for the process.
TTervixQuery* OpcioQuery()
{
    static std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tervixparams where upper(opcionev) = upper(:o)"), true,
        QStringLiteral("opcionev")));
    return q.get();
}

void Nyitas(const QString& OpcioNev)
{
    TTervixQuery* q = OpcioQuery();
    q->Close();
    q->ParamByName(QStringLiteral("o"))->SetAsString(OpcioNev);
    q->Open();
}

int Egesz(const QString& S, const char* Mezo)
{
    bool ok = false;
    const int v = S.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value (%2)").arg(S, QLatin1String(Mezo)));
    return v;
}

QString Tisztitas(const QString& S)
{
    QString r = S;
    r.replace(u';', u',');
    r.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(" "));
    return r.trimmed();
}

}  // namespace

QString ICCS_Opcio_Olvasas(const QString& OpcioNev)
{
    Nyitas(OpcioNev);
    TTervixQuery* q = OpcioQuery();
    return q->Eof() ? QString() : q->FieldByName(QStringLiteral("ertek"))->AsString();
}

void ICCS_Opcio_Iras(const QString& OpcioNev, const QString& Ertek)
{
    Nyitas(OpcioNev);
    TTervixQuery* q = OpcioQuery();
    if (q->Eof()) {
        q->Append();
    } else {
        q->Edit();
    }
    q->FieldByName(QStringLiteral("opcionev"))->SetAsString(OpcioNev.toUpper());
    q->FieldByName(QStringLiteral("ertek"))->SetAsString(Ertek);
    q->Post();
}

QString JelszoVedett(const QString& Jelszo)
{
    return Jelszo.isEmpty() ? QString() : JelszoJel + kxcrypttools::ScrambleText(Jelszo);
}

QString JelszoOlvasas(const QString& Tarolt)
{
    if (!Tarolt.startsWith(JelszoJel))
        return Tarolt;
    return kxcrypttools::UnscrambleText(Tarolt.mid(JelszoJel.size()));
}

}  // namespace iccs_parameterek

void TICCS_Gep_Parameter::LoadFromString(const QString& aStr)
{
    QStringList l = aStr.split(u';');
    while (l.size() < 8)
        l << QString();
    Aktiv = l[0] == QLatin1String("1");
    Nev = l[1];
    IPCim = l[2];
    Port = iccs_parameterek::Egesz(l[3], "Port");
    DB_Regiszter = iccs_parameterek::Egesz(l[4], "DB_Regiszter");
    Sebesseg_Regiszter = iccs_parameterek::Egesz(l[5], "Sebesseg_Regiszter");
    Tervix_Munkalap_Gep_Kod = iccs_parameterek::Egesz(l[6], "Tervix_Munkalap_Gep_Kod");
    ICCS_Statusz_Nr = l[7].trimmed().isEmpty() ? 1 : iccs_parameterek::Egesz(l[7], "ICCS_Statusz_Nr");
}

QString TICCS_Gep_Parameter::SaveToString() const
{
    return QStringList{Aktiv ? QStringLiteral("1") : QStringLiteral("0"), iccs_parameterek::Tisztitas(Nev),
                       iccs_parameterek::Tisztitas(IPCim), QString::number(Port), QString::number(DB_Regiszter),
                       QString::number(Sebesseg_Regiszter), QString::number(Tervix_Munkalap_Gep_Kod),
                       QString::number(ICCS_Statusz_Nr)}
        .join(u';');
}

void TICCS_Parameterek::Betoltes()
{
    using namespace iccs_parameterek;
    *this = TICCS_Parameterek();
    QString gepek = ICCS_Opcio_Olvasas(OpcioGepek).trimmed();
    if (gepek.isEmpty())
        return;
    MySQL_Felhasznalo = ICCS_Opcio_Olvasas(OpcioFelhasznalo).trimmed();
    MySQL_Jelszo = JelszoOlvasas(ICCS_Opcio_Olvasas(OpcioJelszo).trimmed()).trimmed();
    gepek.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    for (const QString& sor : gepek.split(QStringLiteral("\r\n"))) {
        if (sor.trimmed().isEmpty())
            continue;
        TICCS_Gep_Parameter g;
        try {
            g.LoadFromString(sor);
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("ICCS gép paraméter olvasási hiba: ") + ExceptionMessage(e));
            continue;
        }
        g.Kod = Gepek.size() + 1;
        Gepek << g;
    }
}

void TICCS_Parameterek::Mentes() const
{
    using namespace iccs_parameterek;
    ICCS_Opcio_Iras(OpcioFelhasznalo, MySQL_Felhasznalo.trimmed());
    ICCS_Opcio_Iras(OpcioJelszo, JelszoVedett(MySQL_Jelszo.trimmed()));
    QStringList sorok;
    for (const TICCS_Gep_Parameter& g : Gepek)
        sorok << g.SaveToString();
    ICCS_Opcio_Iras(OpcioGepek, sorok.join(QStringLiteral("\r\n")).trimmed());
}
