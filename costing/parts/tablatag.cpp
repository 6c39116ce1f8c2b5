/*
 * Works out the cut sizes of board sheets, copies a picked tablapapir row into a part, builds the
 * picker's query, and checks and completes the part on OK. VagasBeiras calculates from the part's
 * papirx and papiry, so AnyagAtvetel has to have filled them first. AnyagAtvetel in turn reads the
 * part's vagas to decide whether the cut size follows the new sheet. The functions that write into
 * the part leave posting to their caller.
 */
#include "costing/parts/tablatag.h"

#include "framework/nyomdaprofil.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <algorithm>
#include "platform/core/utf8.h"

namespace TablaTag {

namespace {

TField* M(TDataSet* d, const char* nev) { return d->FieldByName(L(nev)); }

}  // namespace

TVagott Vagas(TVagas Gomb, int x, int y)
{
    // Integer division drops the remainder. A sheet of 1000 x 701 gives 500 x 701 and 1000 x 350
    // for the halves, 701 x 333 for Harmad and 701 x 666 for KetHarmad. The thirds divide the
    // longer side and put the shorter one first, whichever way the sheet was entered.
    switch (Gomb) {
    case TVagas::EgyEgy: return {x, y, 1};
    case TVagas::FeleKeresztben: return {x / 2, y, 2};
    case TVagas::FeleHosszaban: return {x, y / 2, 2};
    case TVagas::Harmad: return {std::min(x, y), std::max(x, y) / 3, 1};
    case TVagas::KetHarmad: return {std::min(x, y), std::max(x, y) * 2 / 3, 1};
    }
    // Reached only by a value outside the enum, which is treated as an uncut sheet.
    return {x, y, 1};
}

bool VagasEngedelyezett(TVagas Gomb, bool Vaghato) { return Vaghato || Gomb == TVagas::EgyEgy; }

void VagasBeiras(TDataSet* Tag, TVagas Gomb)
{
    const TVagott v = Vagas(Gomb, M(Tag, "papirx")->AsInteger(), M(Tag, "papiry")->AsInteger());
    M(Tag, "vagottx")->SetAsInteger(v.VagottX);
    M(Tag, "vagotty")->SetAsInteger(v.VagottY);
    M(Tag, "vagas")->SetAsInteger(v.Vagas);
    M(Tag, "szipara")->SetAsBoolean(true);
}

void AnyagAtvetel(TDataSet* a, TDataSet* t, const TNyomdaProfil& P)
{
    M(t, "papirnev")->SetAsString(M(a, "nev")->AsString());
    M(t, "papirlevelen")->SetAsString(M(a, "papirlevelen")->AsString());
    if (P.PapirAnyagtipus())
        M(t, "anyagtipus")->SetAsString(M(a, "anyagtipus")->AsString());
    M(t, "papirsuly")->SetAsFloat(M(a, "suly")->AsFloat());
    M(t, "papirar")->SetAsFloat(M(a, "kgar")->AsFloat());
    M(t, "papirx")->SetAsFloat(M(a, "x")->AsFloat());
    M(t, "papiry")->SetAsFloat(M(a, "y")->AsFloat());
    // The cut size becomes the full sheet if the part is uncut or the board cannot be cut. With
    // vagas 2 and a cuttable board, vagottx and vagotty stay as they are until VagasBeiras
    // recalculates them.
    const bool raw = M(t, "vagas")->AsInteger() == 1 || !M(a, "vaghato")->AsBoolean();
    if (raw) {
        M(t, "vagottx")->SetAsFloat(M(a, "x")->AsFloat());
        M(t, "vagotty")->SetAsFloat(M(a, "y")->AsFloat());
    }
    if (P.Csomagolo())
        M(t, "tag_anyageur")->SetAsBoolean(M(a, "tab_anyageur")->AsBoolean());
    M(t, "festekmod")->SetAsFloat(M(a, "festekmod")->AsFloat());
    M(t, "selejt")->SetAsFloat(M(a, "selejt")->AsFloat());
    if (!M(a, "vaghato")->AsBoolean())
        M(t, "vagas")->SetAsInteger(1);
}

void AnyagSQL(TPgQuery* q, const TSzuro& s)
{
    // The always true condition lets each filter add its own "and" without knowing whether it is
    // the first.
    QString sql = L("select *  from tablapapir where 1=1 ");
    if (s.Gep)
        sql += L("and gep=:gep ");
    if (s.Pcsoport)
        sql += L("and pcsoport=:pcsoport ");
    if (s.Suly)
        sql += L("and suly=:suly ");
    if (s.Hullamtipus)
        sql += L("and hullamtipus=:hullamtipus ");
    sql += L("order by nev");
    q->Close();
    q->SetSQLText(sql);
    // Binding repeats the conditions used for the text, because a parameter exists only if its
    // clause was added. A new filter needs both places. The query is left closed for the caller to
    // open.
    if (s.Gep)
        q->ParamByName(L("gep"))->SetAsInteger(*s.Gep);
    if (s.Pcsoport)
        q->ParamByName(L("pcsoport"))->SetAsInteger(*s.Pcsoport);
    if (s.Suly)
        q->ParamByName(L("suly"))->SetAsInteger(*s.Suly);
    if (s.Hullamtipus)
        q->ParamByName(L("hullamtipus"))->SetAsString(*s.Hullamtipus);
}

QString OkEllenorzes(TDataSet* t, const TNyomdaProfil& P)
{
    if (M(t, "oldal")->AsFloat() == 0)
        return L("Nem adott meg terjedelmet!");
    // Only a missing value is refused here; a szin2 of 0 passes, unlike a 0 in oldal or maxoldal.
    if (!P.Csomagolo() && M(t, "szin2")->IsNull())
        return L("Nem adott meg színszámot!");
    if (M(t, "maxoldal")->AsFloat() == 0)
        return L("Nem adott meg kilövést!");
    return {};
}

void KategoriaErtekek(TDataSet* t, TPgConnection* k, const TNyomdaProfil& P)
{
    // An unset category and a kod that is not found both come back as null, so the callers need a
    // single test. The outer select turns a missing row into one null value.
    auto ertek = [&](const char* sql, const char* mezo) {
        if (M(t, mezo)->IsNull())
            return QVariant();
        return k->QueryValue(L(sql), {M(t, mezo)->AsInteger()});
    };
    if (P.TablaNyomasKategoria()) {
        const QVariant norma = ertek("select (select norma from gepnorma where kod=$1)", "gepnorma");
        if (!norma.isNull())
            M(t, "nyomasiv")->SetAsFloat(norma.toDouble());
    }
    const QVariant ar = ertek("select (select ar from festekkateg where kod=$1)", "festekkateg");
    if (!ar.isNull())
        M(t, "festekar")->SetAsFloat(ar.toDouble());
}

}  // namespace TablaTag
