/*
 * Costs a part that goes through up to three stages, pre-cutting, die-cutting with clichés and
 * gluing, and lists the result as cost lines. DbzTagKalkulacio copies the machine's figures into
 * the part's dbztag row, works out spoilage and gross sheets, and then the count and cost of the
 * stages in working order, since the gluing count is taken from the die-cutting one.
 * DbzTagKtgLista builds its lines from the stored row, so the costing has to run first. Both
 * functions share one query object and reopen it for their own part.
 */
#include "tech_dobozos.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "tech_segedek.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

using KalkSzamok::B;
using KalkSzamok::F;
using KalkSzamok::FK;
using KalkSzamok::PozitivOszto;
using KalkSzamok::S;
using TervixQuery::ReopenByParam;

namespace {


TTervixQuery* DbzQuery()
{
    return TechSeged::MegosztottQuery(L("DbzTag"), L("select * from dbztag where dbz_tag=:tag"), true, L("dbz_kod"));
}

// The machine's spoilage percent of column c for the amount x.
double Sav(int gep, const char* c, double x)
{
    TClientDataSet* h = GyekData->localGepHozzalek;
    h->SetFiltered(false);
    const double hatar = FK(x);
    int utolso = 0;
    // The last matching row wins, so the rows of a machine must be in rising order of dbig: with
    // bands 0, 1000 and 5000, an amount of 3000 takes the one at 1000.
    for (h->First(); !h->Eof(); h->Next())
        if (h->FieldByName(L("gep"))->AsInteger() == gep && F(h, L("dbig")) <= hatar)
            utolso = h->RecNo();
    if (utolso == 0)
        return 0;
    h->SetRecNo(utolso);
    return F(h, L(c));
}

}  // namespace

void TKalkMotor::DbzTagKalkulacio()
{
    TDataSet* t = Tag;
    const int kod = t->FieldByName(L("kod"))->AsInteger();
    TTervixQuery* d = DbzQuery();
    const TechSeged::TSorAllapot tagKezdet(t);
    // Until it is dismissed at the end, leaving by an exception drops the pending edits of both
    // rows.
    TRestoreGuard cancel([d, t] {
        for (TDataSet* ds : {static_cast<TDataSet*>(d), t})
            if (ds->State() == dsEdit || ds->State() == dsInsert)
                ds->Cancel();
        d->Close();
    });
    ReopenByParam(d, L("tag"), kod, false);
    // A part costed for the first time gets its row here; the machine's figures are filled in
    // below.
    if (d->IsEmpty()) {
        d->Append();
        d->FieldByName(L("dbz_tag"))->SetAsInteger(kod);
    }
    TClientDataSet* gep = TagGep();
    // The speeds divide the sheet counts, here and in the cost list: a
    // speed of 0 is kept as 1.
    for (int i = 0; i < d->FieldCount(); ++i) {
        // A costing overwrites the row's fields that the machine has under the same name, so edits
        // made to these in the row do not last. The two key fields are skipped to keep the row
        // tied to its part.
        TField* f = d->Fields()[i];
        const QString nev = f->FieldName();
        if (nev.compare(L("dbz_kod"), Qt::CaseInsensitive) == 0 || nev.compare(L("dbz_tag"), Qt::CaseInsensitive) == 0)
            continue;
        TField* g = gep->FindField(nev);
        if (!g)
            continue;
        double v = g->AsFloat();
        if (v == 0 && (nev.compare(L("elo_sebesseg"), Qt::CaseInsensitive) == 0 ||
                       nev.compare(L("PERIV"), Qt::CaseInsensitive) == 0 ||
                       nev.compare(L("rag_sebesseg"), Qt::CaseInsensitive) == 0))
            v = 1;
        TechSeged::Ir(d, nev, v);
    }
    const auto D = [&](const char* n) { return F(d, L(n)); };
    double ABeigiv = 0, Ahozzalek = 0, ATeljesIv = 0;
    const double v = TervixCommonTools::IvSzam(t);
    const double tagIv = GyekData->GetTagIv(t, Munka);
    if (v > 0)
        GetKtgHozzalek(ABeigiv, Ahozzalek, TagKtg, FK(tagIv / v), ATeljesIv, true);
    // inks and clichés
    std::unique_ptr<TTervixQuery> sz(
        CreateTervixQuery(nullptr, L("select * from szitatag where tag=:kod order by kod"), true, L("kod")));
    ReopenByParam(sz.get(), L("kod"), kod, true);
    int klisek = 0;
    double cm2 = 0;
    const double alap = F(t, L("meretx")) / 1000 * F(t, L("merety")) / 1000 * F(t, L("maxoldal")) / 2 * F(t, L("BIv"));
    for (sz->First(); !sz->Eof(); sz->Next()) {
        // The ink amount is not let below the row's minimum: 0.3 with a minimum of 0.5 stores 0.5.
        TechSeged::Ir(sz.get(), L("festekKg"),
                      std::max(alap * F(sz.get(), L("telitett")) / 100 * F(sz.get(), L("terulet")) / 1000,
                               F(sz.get(), L("minimum"))));
        TechSeged::Ir(sz.get(), L("szin1"), 1);
        Kiiras(sz.get());
        ++klisek;
        cm2 += F(sz.get(), L("x")) / 10 * F(sz.get(), L("y")) / 10;
    }
    // For this technology szin1 holds the number of clichés; DbzTagKtgLista reads it back.
    MezoIras(t, L("szin1"), double(klisek));
    TechSeged::Ir(d, L("klisecm2"), cm2);
    // A part of no pages is costed as one page; the row keeps its value.
    const double oldal = F(t, L("oldal")) == 0 ? 1 : F(t, L("oldal"));
    MezoIras(t, L("NIv"), tagIv);
    MezoIras(t, L("NHozalek"), 0.0);
    TagKotesziHozzalek(ATeljesIv, ABeigiv, Ahozzalek);
    const double niv = F(t, L("NIv"));
    const double vagas = PozitivOszto(t, L("vagas"));
    const int gepkod = t->FieldByName(L("gep"))->AsInteger();
    // The flags carry other meanings than their names: raallaskell asks for pre-cutting, NOBEIG
    // for die-cutting and formavaltaskell for gluing.
    const bool elo = B(t, L("raallaskell")), stanc = B(t, L("NOBEIG")), rag = B(t, L("formavaltaskell"));
    double p1 = 0, p2 = 0, p3 = 0, m1 = 0, m2 = 0, m3 = 0;
    if (elo) {
        p1 = Sav(gepkod, "szin4", niv / vagas);
        // Pre-cutting handles uncut sheets, so vagas turns its make-ready into cut sheets: 10 with
        // vagas 4 become 40.
        m1 = D("elo_beigzu") * vagas + FK(niv / vagas * p1 / 100);
    }
    if (stanc) {
        p2 = Sav(gepkod, "SZIN3", niv);
        if (klisek == 1)
            p2 += Sav(gepkod, "SZIN1", niv);
        else if (klisek == 2)
            p2 += Sav(gepkod, "SZIN2", niv);
        // Make-ready grows with the clichés: raallaszu 50 and BEIGHOZ 20 with 2 clichés are 90
        // sheets, before the percentage.
        m2 = D("raallaszu") + klisek * D("BEIGHOZ") + FK(niv * p2 / 100);
    }
    if (rag) {
        p3 = Sav(gepkod, "SZIN5", niv / vagas);
        m3 = FK(niv * p3 / 100) + D("rag_beigzu");
    }
    MezoIras(t, L("NHozalek"), FK(niv * (p1 + p2 + p3) / 100) + m1 + m2 + m3);
    MezoIras(t, L("BIv"), niv + F(t, L("NHozalek")) + F(t, L("KHozalek")));
    const double biv = F(t, L("BIv"));
    if (elo) {
        TechSeged::Ir(d, L("elo_db"), FK(biv / vagas));
        // Hourly rate times make-ready and running hours: 5000 sheets at 2500 an hour with half an
        // hour of make-ready at 8000 cost 2.5 x 8000 = 20000.
        MElokeszit += D("elo_oradij") * (D("elo_beig") + D("elo_db") / D("elo_sebesseg"));
    } else {
        TechSeged::Ir(d, L("elo_db"), 0);
    }
    if (stanc) {
        TechSeged::Ir(d, L("stanc_db"), FK(biv - FK(vagas * m1)));
        // The clichés add make-ready time one by one: 2 x 0.25 + 0.5 + 6000 / 3000 = 3 hours.
        MNyomas += D("nyomasar") * (klisek * D("BEIGAR") + D("raallasar") + D("stanc_db") / D("PERIV"));
        MAlvall += D("LANYAGAR") * D("klisecm2");
    } else {
        TechSeged::Ir(d, L("stanc_db"), 0);
    }
    if (rag) {
        // Reads stanc_db back from the row, so the die-cutting block has to come first.
        TechSeged::Ir(d, L("rag_db"), D("stanc_db") - m2);
        MElokeszit += D("rag_oradij") * (D("rag_beig") + D("rag_db") / D("rag_sebesseg"));
    } else {
        TechSeged::Ir(d, L("rag_db"), 0);
    }
    SetTagKtgAr();
    SumTagMennyisegek();
    const bool fixpld = B(t, L("FixPld"));
    const double P = fixpld ? 1 : F(Munka, L("Pld"));
    const double db = F(t, L("Db"));
    // Without a weight of its own the part is weighed from its paper, two pages to a leaf: 300
    // g/m2 on 400 x 500 mm with 2 pages is 0.3 x 0.2 = 0.06 kg apiece.
    if (F(t, L("tagsuly")) <= 0)
        Suly += F(t, L("Papirsuly")) / 1000 * F(t, L("Meretx")) / 1000 * F(t, L("merety")) / 1000 * oldal / 2 * P * db;
    else
        Suly += P * F(t, L("tagsuly")) * db;
    // This is the thickness within one copy, so P is left out.
    Vastagsag += F(t, L("Papirsuly")) * oldal / 2 * F(t, L("Volumen")) / 1000 * (fixpld ? 1 : db);
    MezoIras(t, L("PAnyag"), KalkMotor::TagPapirKoltseg(t, t->FieldByName(L("artipus"))->AsInteger(), -1));
    MAnyag += F(t, L("PAnyag"));
    if (t->FieldByName(L("techkod"))->AsInteger() != 7) {
        const double n = oldal * (fixpld ? 1 : db);
        const int tipus = t->FieldByName(L("Tipus"))->AsInteger();
        // Keeps the index between 0 and 1000: types above 999 share slot 1000, negative ones go to
        // slot 0.
        Oldal[tipus > 999 ? 1000 : std::max(tipus, 0)] += int(n);
    }
    Kiiras(d);
    // Both rows are finished before the guard is dismissed, so a failure in these last steps still
    // cancels what is pending.
    tagKezdet.Lezaras();
    cancel.Dismiss();
}

namespace KalkMotor {

// Here t is the part and T the list being filled. The figures are those stored by the last
// costing; a part without a row adds no lines.
void DbzTagKtgLista(TDataSet* t, TDataSet* T)
{
    TTervixQuery* d = DbzQuery();
    ReopenByParam(d, L("tag"), t->FieldByName(L("kod"))->AsInteger(), true);
    if (d->IsEmpty())
        return;
    const int kod = t->FieldByName(L("kod"))->AsInteger();
    const auto D = [&](const char* n) { return F(d, L(n)); };
    // A: total = ar x mennyiseg; B: total = mennyiseg / perdb x ar.
    const auto sor = [&](int Tag, int Muvelet, const QString& Nev, double Menny, double PerDb, double Ar,
                         const QString& Me, bool Aranyos, double Total = -1) {
        T->Append();
        T->FieldByName(L("Tag"))->SetAsInteger(Tag);
        T->FieldByName(L("muvelet"))->SetAsInteger(Muvelet);
        T->FieldByName(L("perdb"))->SetAsFloat(PerDb);
        T->FieldByName(L("mennyiseg"))->SetAsFloat(Menny);
        T->FieldByName(L("nev"))->SetAsString(Nev);
        T->FieldByName(L("ar"))->SetAsFloat(Ar);
        T->FieldByName(L("me"))->SetAsString(Me);
        // A Total of 0 or more is taken as given; the default of -1 asks for the calculation.
        T->FieldByName(L("total"))->SetAsFloat(Total >= 0 ? Total : Aranyos ? Menny / PerDb * Ar : Ar * Menny);
        T->Post();
    };
    const QString ora = L("óra"), iv = L("ív");
    const double szin1 = F(t, L("szin1"));
    if (B(t, L("raallaskell"))) {
        sor(kod, 2, L("Elővágás - beállás"), D("elo_beig"), 1, D("elo_oradij"), ora, false);
        sor(kod, 2, L("Elővágás"), D("elo_db"), D("elo_sebesseg"), D("elo_oradij"), iv, true);
    }
    if (B(t, L("NOBEIG"))) {
        sor(kod, 2, L("Stancolás - beállás"), D("raallasar"), 1, D("nyomasar"), ora, false);
        if (szin1 > 0) {
            sor(kod, 2, L("Stancolás - beigazítás"), szin1 * D("BEIGAR"), 1, D("nyomasar"), ora, false);
            sor(kod, 8, L("Klise"), D("klisecm2"), 1, D("LANYAGAR"), L("cm2"), false);
        }
        sor(kod, 2, L("Stancolás"), D("stanc_db"), D("PERIV"), D("nyomasar"), iv, true);
    }
    if (B(t, L("formavaltaskell"))) {
        sor(kod, 2, L("Ragasztás - beállás"), D("rag_beig"), 1, D("rag_oradij"), ora, false);
        sor(kod, 2, L("Ragasztás"), D("rag_db"), D("rag_sebesseg"), D("rag_oradij"), iv, true);
        QString nev;
        // A paper with a reduction shows the percentage in its name in place of weight and size.
        if (F(t, L("papireng")) != 0)
            nev = S(t, L("papirnev")) + L(" Eng.:") + FloatToStr(F(t, L("papireng"))) + L("%");
        else
            nev = S(t, L("papirnev")) + L(" ") + QString::number(qint64(std::nearbyint(F(t, L("papirsuly"))))) +
                  L(" g (") + FloatToStr(F(t, L("Papirx"))) + L("x") + FloatToStr(F(t, L("Papiry"))) + L(") ") +
                  S(t, L("szi"));
        // The stored panyag is passed as the total, so the line shows the costed amount even where
        // quantity times price would differ.
        sor(2147483645, 7, nev, FK(F(t, L("biv")) / PozitivOszto(t, L("vagas"))), 1, F(t, L("papirar")), iv, false,
            F(t, L("panyag")));
    }
}

}  // namespace KalkMotor
