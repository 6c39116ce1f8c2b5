#include "quotes/leker.h"

#include "costing/editor/setflxpap.h"
#include "costing/editor/setpapir.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/parts/tagbeagyazas.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"

namespace {

QString L(const char* Nev) { return QLatin1String(Nev); }
TField* Mezo(TDataSet* D, const char* Nev) { return D->FieldByName(L(Nev)); }

// Both kept for the program run, as every host shares them.
TTervixQuery* TagQuery()
{
    static TTervixQuery* q = [] {
        TTervixQuery* t = CreateTervixQuery(nullptr, QStringLiteral("select * from tag where false"), true,
                                            QStringLiteral("kod"), QStringLiteral("tag_kod_seq"));
        t->SetUpdatingTable(QStringLiteral("tag"));
        return t;
    }();
    return q;
}

TTervixQuery* GepQuery()
{
    static TTervixQuery* q = CreateTervixQuery(
        nullptr, QStringLiteral("select kod, palyakoz, sw, Mfent from gep where techkod=:techkod "
                                "order by alap desc, kod limit 1"));
    return q;
}

bool Tekercses(int Techkod) { return Techkod == 40 || Techkod == 42 || Techkod == 43; }

// The technologies whose new parts take the partner's roll defaults.
bool PartnerTekNyomos(int Techkod)
{
    switch (Techkod) {
    case 40:
    case 42:
    case 43:
    case 45:
    case 46:
    case 100:
        return true;
    default:
        return false;
    }
}

}  // namespace

namespace Leker {

int UjTagLetrehozas(int Munkakod, int Techkod, int Partnerkod, bool TermekAutoKtg)
{
    TTervixQuery* tag = TagQuery();
    TTervixQuery* gep = GepQuery();
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    try {
        TervixUtils::DataSetFrissites(tag);
        tag->Append();
        Mezo(tag, "munka")->SetAsInteger(Munkakod);
        Mezo(tag, "techkod")->SetAsInteger(Techkod);
        TervixQuery::ReopenByParam(gep, QStringLiteral("techkod"), Techkod == 15 ? 1 : Techkod, true);
        const bool vanGep = !gep->IsEmpty();
        if (vanGep)
            Mezo(tag, "gep")->SetAsInteger(Mezo(gep, "kod")->AsInteger());
        if (vanGep && Tekercses(Techkod)) {
            Mezo(tag, "palyakoz")->SetAsFloat(Mezo(gep, "palyakoz")->AsFloat());
            Mezo(tag, "futo")->SetAsFloat(Mezo(gep, "mfent")->AsFloat());
        }
        if (vanGep && Techkod == 1)
            Mezo(tag, "sw")->SetAsBoolean(Mezo(gep, "sw")->AsBoolean());
        // 27 takes the info defaults only inside the info editor
        if (Techkod != 27)
            TagBeagyazas::UjTagAlap(Techkod, tag, Partnerkod);
        if (PartnerTekNyomos(Techkod))
            GetGyekData()->SetPartnerTekNyom(tag, Partnerkod);
        const int kod = Mezo(tag, "kod")->AsInteger();
        tag->Post();
        // The cost rows refer to the part, so they follow its row.
        TGyekData* gyek = GetGyekData();
        gyek->AddTagAutoKtg(kod);
        if (TermekAutoKtg)
            gyek->AddTagMunkaAutoKtg(kod, true, QStringLiteral("tagktg"));
        tr.Commit();
        tag->Close();
        return kod;
    } catch (...) {
        if (tag->State() == dsInsert || tag->State() == dsEdit)
            tag->Cancel();
        tag->Close();
        throw;
    }
}

void TagTechFormKezeloHozzaadas(int Techkod, TTagTechFormKezelok& Kezelok, TDataSet* MunkaQuery, bool Taskaban,
                                std::function<void(QObject* Sender)> TagElmentve, QObject* Host)
{
    Kezelok.append(TTagTechFormKezelo{});
    TTagTechFormKezelo& uj = Kezelok.last();
    TagBeagyazas::Letrehozas(Techkod, uj, MunkaQuery, Techkod == 100 ? false : Taskaban, std::move(TagElmentve), Host);
}

bool TagAnyagValasztas(TDataSet* Tag)
{
    switch (Mezo(Tag, "techkod")->AsInteger()) {
    case 1:
    case 15:
    case 20:
    case 28:
    case 30:
        return SetPapir::SetPapirValasztas(Tag, nullptr, pmNevSuly);
    case 40:
    case 42:
    case 43:
        return SetFlxPap::SetFlxPapValasztas(Tag, true, QString(), sfmAnyag);
    case 51:
        return SetFlxPap::SetFlxPapValasztas(Tag, true, QString(), sfmLaminalo);
    default:
        return true;
    }
}

}  // namespace Leker
