/*
 * Answers whether HTML form letters are switched on, writes a log row for a letter and loads the
 * subject of the product-ready letter from the options. The parameter structs carry the data, and
 * the routines keep no state between calls.
 */
#include "ui/htmlformalevel.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <memory>

namespace HTMLFormalevel {

bool IsHTMLFormalevelBekapcsolva()
{
    // Either condition is enough; the test switch is looked at only when the first one fails.
    return TervixCommonTools::IsNyomdaIn({331}) ||
           TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/html_formalevel"));
}

void FormalevelNaplozas(const THTML_Formalevel_Parameterek& Params)
{
    // The condition 1=0 matches no row, so opening the query brings only the columns needed for
    // the insert, however long the log has grown.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr,
                                                      QStringLiteral("select * from html_formalevel_naplo where 1=0"),
                                                      true, QStringLiteral("id"),
                                                      QStringLiteral("html_formalevel_naplo_id_seq")));
    q->Open();
    q->Append();
    q->FieldByName(QStringLiteral("tipus_kod"))->SetAsInteger(Params.Tipus_Kod);
    q->FieldByName(QStringLiteral("partner_kod"))->SetAsInteger(Params.Partner_Kod);
    q->FieldByName(QStringLiteral("cimzett_ceg"))->SetAsString(Params.Cimzett_Ceg);
    q->FieldByName(QStringLiteral("cimzett_nev"))->SetAsString(Params.Cimzett_Nev);
    q->FieldByName(QStringLiteral("cimzett_email"))->SetAsString(Params.Cimzett_Email);
    q->FieldByName(QStringLiteral("targy"))->SetAsString(Params.Targy);
    q->FieldByName(QStringLiteral("tartalom"))->SetAsString(Params.Tartalom);
    q->FieldByName(QStringLiteral("parameterek"))->SetAsString(Params.Parameterek);
    q->FieldByName(QStringLiteral("kikuldve"))->SetAsBoolean(Params.Kikuldve);
    // The error column is set only when there is a message; otherwise the new row is posted
    // without touching it.
    if (!Params.Hibauzenet.isEmpty())
        q->FieldByName(QStringLiteral("hibauzenet"))->SetAsString(Params.Hibauzenet);
    q->Post();
}

void TermekeElkeszultParameterekBetoltese(TTermeke_Elkeszult_Parameterek& Params)
{
    // The whole struct is reset first, so nothing from an earlier use by the caller survives.
    Params = {};
    Params.Targy = GlobalOpcioTabla()->ReadText(QStringLiteral("Termeke_Elkeszult_Email_Targy"), QString());
}

}  // namespace HTMLFormalevel

TTervix_Zarolas_Objektum* ZarolasObjektum(void*)
{
    return GlobalZarolasObjektum();
}
