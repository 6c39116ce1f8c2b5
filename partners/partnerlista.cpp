/*
 * Builds the partner list's query, reopens it for each search and remembers which partner was
 * chosen. Letrehozas prepares one query object with neutral parameters, and Nyitas then only swaps
 * the parameter values and opens it again. The list and AktualisPartner sort by the same collation
 * and then by code, so both agree on which partner comes first. The timer class delays a search
 * while typing goes on, and the history class keeps codes only, which its caller checks when
 * reading them.
 */
#include "partners/partnerlista.h"

#include "partners/partnerrekord.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <QTimer>

namespace PartnerLista {

QString Rendezes() { return QStringLiteral("\"hu-HU-x-icu\""); }

QString SQL()
{
    // The lower bound and the order need the same collation: the rows are read from the start name
    // onward and cut at the limit, so a differing order would drop names that belong just after
    // the bound.
    const QString c = QStringLiteral(" collate ") + Rendezes();
    return QStringLiteral(
               "select p.*,\n"
               " (select count(*) from fajlok f where f.tipus = 'PAR' and f.kod = p.code) as fajlokdb,\n"
               " t.nev as kapcsoltnev\n"
               "from partner p\n"
               "left join tvxconceg t on t.kod = p.sc_nyomdakod\n"
               "where p.company") +
           c +
           QStringLiteral(" >= coalesce(case when cast(:kodvan as boolean) then"
                          " (select k.company from partner k where k.code = cast(:pkod as integer)) end,"
                          " cast(:partnernev as text), '')") +
           c +
           QStringLiteral("\n and (cast(:Toroltis as boolean) or not p.x_aktiv)\n"
                          "order by p.company") +
           c + QStringLiteral(", p.code\nlimit ") + QString::number(CListaMeret);
}

TTervixQuery* Letrehozas(QObject* Owner)
{
    TTervixQuery* q = CreateTervixQuery(Owner, SQL(), true);
    q->setObjectName(QStringLiteral("PartnerLista"));
    // persistent fields: a reopen keeps them instead of making them again
    q->AddAllFields();
    q->ParamByName(QStringLiteral("kodvan"))->SetAsBoolean(false);
    q->ParamByName(QStringLiteral("pkod"))->SetAsInteger(0);
    q->ParamByName(QStringLiteral("partnernev"))->SetAsString(QString());
    q->ParamByName(QStringLiteral("Toroltis"))->SetAsBoolean(false);
    q->BeforePost.AddListener([](TDataSet* ds) { PartnerRekord::BeforePost(ds); });
    return q;
}

bool Nyitas(TTervixQuery* Lista, const QString& Keresett, int Kod, bool Torolt)
{
    // A partner marked deleted still supplies the start name, but its row is filtered out unless
    // Torolt is set; Locate then finds nothing and the result is false.
    Lista->Close();
    Lista->ParamByName(QStringLiteral("kodvan"))->SetAsBoolean(Kod > 0);
    Lista->ParamByName(QStringLiteral("pkod"))->SetAsInteger(Kod > 0 ? Kod : 0);
    Lista->ParamByName(QStringLiteral("partnernev"))->SetAsString(Keresett);
    Lista->ParamByName(QStringLiteral("Toroltis"))->SetAsBoolean(Torolt);
    Lista->Open();
    return Kod > 0 && Lista->Locate(QStringLiteral("code"), Kod, {});
}

namespace {
// Starts at 0 and lasts as long as the program, so until the first choice AktualisPartner falls
// back to the first partner in order.
int& Aktualis()
{
    static int kod = 0;
    return kod;
}
}  // namespace

int AktualisPartner()
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select coalesce((select code from partner where code = $1),"
                                    " (select code from partner order by company collate ")
                         + Rendezes() + QStringLiteral(", code limit 1), 0)"),
                     {Aktualis()})
        .toInt();
}

void AktualisPartnerBeallitas(int Kod) { Aktualis() = Kod; }

}  // namespace PartnerLista

TPartnerKereso::TPartnerKereso(QObject* Owner, std::function<void()> Kereses)
    : QObject(Owner), FIdozito(new QTimer(this)), FKereses(std::move(Kereses))
{
    FIdozito->setSingleShot(true);
    FIdozito->setInterval(CIdokoz);
    connect(FIdozito, &QTimer::timeout, this, [this] {
        if (FKereses)
            FKereses();
    });
}

// Starting a running timer begins its interval again: keystrokes at 0, 100 and 200 ms give one
// search, at 450 ms.
void TPartnerKereso::Gepeles() { FIdozito->start(); }
void TPartnerKereso::Leallitas() { FIdozito->stop(); }
bool TPartnerKereso::Fut() const { return FIdozito->isActive(); }

// Removing the code before putting it in front keeps the entries distinct; choosing a partner
// already listed moves it forward and pushes nobody out.
void TElozoPartnerek::Valasztas(int Kod)
{
    const QString s = QString::number(Kod);
    FLista.removeAll(s);
    FLista.prepend(s);
    while (FLista.size() > CMeret)
        FLista.removeAt(CMeret);
}

int TElozoPartnerek::ElsoLetezo(const std::function<bool(int)>& Letezik) const
{
    for (const QString& s : FLista)
        if (Letezik(s.toInt()))
            return s.toInt();
    return 0;
}
