// Automatic cost types copied into new jobs and parts, and the cost-row pair
// (make-ready row and cost row) a picked cost type becomes.
#include "gyekdata_autoktg.h"

#include "gyekdata_mezok.h"
#include "gyekdatamodule.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/cxtervixdevcombo.h"

#include <memory>
#include "platform/core/utf8.h"

using GyekMezok::Fd;
using GyekMezok::Ir;

namespace {


// The ZUP condition of installation 325: the company-0 users see the ZUP
// cost set, everyone else the other one.
QString ZupFeltetel()
{
    // The fragment starts with " and", so it has to follow an existing condition and stand before
    // the order by.
    if (!TervixCommonTools::IsNyomda(325))
        return QString();
    return TervixCommonTools::CurUserData.ceg == 0 ? QStringLiteral(" and zup") : QStringLiteral(" and not zup");
}

// Reads a column that may be absent from the dataset; a missing one counts as empty text.
QString SzovegMezo(TDataSet* DS, const char* Name)
{
    TField* f = DS->FindField(L(Name));
    return f ? f->AsString() : QString();
}

// Copies the selected cost types into the target in one transaction; the
// warnings of the cost types are shown once the rows are committed.
void AutoKtgMasolas(TGyekData* Gyek, const QString& Kivalasztas, const QString& aTablaNev, int kod)
{
    std::unique_ptr<TTervixQuery> ktg(CreateTervixQuery(nullptr, Kivalasztas));
    // The condition 1=0 opens the target without rows, so it serves for appending alone. New ids
    // come from the table's own sequence, for example munkaktg_id_seq for munkaktg.
    std::unique_ptr<TTervixQuery> cel(
        // sql-from-code: a cost table name of the callers
        CreateTervixQuery(nullptr, QStringLiteral("select * from %1 where 1=0").arg(aTablaNev), true,
                          QStringLiteral("id"), aTablaNev + QStringLiteral("_id_seq")));
    // Gathered during the copy because a message box inside the loop would keep the transaction
    // open until the user answers.
    QStringList figyelmeztetesek;
    {
        // Joins a transaction the caller already runs, otherwise starts one; an error in the loop
        // leaves the block without reaching Commit.
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        ktg->Open();
        cel->Open();
        for (ktg->First(); !ktg->Eof(); ktg->Next()) {
            const QString f = Gyek->AddKtgToKalkSorok(ktg.get(), cel.get(), kod);
            if (!f.isEmpty())
                figyelmeztetesek << f;
        }
        tr.Commit();
    }
    for (const QString& f : figyelmeztetesek)
        frmTervixMsgDialog::TervixShowMessage(f);
}

}  // namespace

namespace GyekDataModule {

bool KtgSorTabla(const QString& aTablaNev)
{
    // Case and surrounding blanks don't matter, so " TagKtg " is accepted. AddTagMunkaAutoKtg
    // normalises the name in the same way before using it.
    const QString t = aTablaNev.trimmed().toLower();
    return t == QLatin1String("munkaktg") || t == QLatin1String("tagktg");
}

}  // namespace GyekDataModule

void TGyekData::AddMunkaAutoKtg(int kod)
{
    // Installation 488 gets no automatic job cost types here, while AddTagAutoKtg has no such
    // exception.
    if (TervixCommonTools::IsNyomda488())
        return;
    AutoKtgMasolas(this,
                   QStringLiteral("select * from ktg where termek and auto and ktg_x_aktiv") + ZupFeltetel()
                       + QStringLiteral(" order by kod"),
                   QStringLiteral("munkaktg"), kod);
}

void TGyekData::AddTagAutoKtg(int kod)
{
    AutoKtgMasolas(this,
                   QStringLiteral("select * from ktg where tag and auto and ktg_x_aktiv") + ZupFeltetel()
                       + QStringLiteral(" order by kod"),
                   QStringLiteral("tagktg"), kod);
}

void TGyekData::AddTagMunkaAutoKtg(int kod, bool aTermekest, const QString& aTablaNev)
{
    // The name becomes part of the SQL text and of the sequence name, so anything but the two
    // known tables is refused before a query is built.
    if (!GyekDataModule::KtgSorTabla(aTablaNev))
        throw Exception(QStringLiteral("Ismeretlen költségsor-tábla: %1").arg(aTablaNev));
    // aTermekest selects by the cost type's job or part flag and is independent of the target
    // table: part cost types can be written to munkaktg.
    AutoKtgMasolas(this,
                   QStringLiteral("select * from ktg where ") + (aTermekest ? L("termek") : L("tag"))
                       + QStringLiteral(" and ktg_x_aktiv and auto") + ZupFeltetel() + QStringLiteral(" order by kod"),
                   aTablaNev.trimmed().toLower(), kod);
}

// Appends and posts the rows and returns the warning text instead of showing it; the transaction
// and the message belong to the callers. The make-ready row is posted first, so it gets the lower
// id and stands before its cost row in lists ordered by id.
QString TGyekData::AddKtgToKalkSorok(TDataSet* Ktgdataset, TDataSet* KtgLista, int kod)
{
    using namespace TervixCommonTools;
    TDataSet* k = Ktgdataset;
    TDataSet* t = KtgLista;
    const bool n488 = IsNyomda488();
    const int ktgkod = Fd(k, "kod")->AsInteger();
    const double beig = Fd(k, "beigazitas")->AsFloat();
    // A make-ready amount of zero gives no extra row. Installation 488 never gets one; there the
    // value is kept on the cost row itself as tktg_beigido.
    if (!n488 && beig > 0) {
        t->Append();
        Ir(t, "kod", kod);
        // The negated code ties the row to its cost type and tells it from the cost row: cost type
        // 57 gives -57 here and 57 below.
        Ir(t, "ktg", -ktgkod);
        Ir(t, "tipus", 3);
        TField* nev = Fd(t, "nev");
        const int w = nev->Size();
        QString s = Fd(k, "nev")->AsString();
        // The name is shortened ahead of the suffix and the whole is cut again to the column size,
        // so a long name doesn't push the suffix out. A size of zero skips both cuts.
        if (w > 0)
            s = s.left(std::max(0, w - 10));
        s += QStringLiteral(" beigazítás");
        nev->SetAsString(w > 0 ? s.left(w) : s);
        Ir(t, "perdb", 1);
        Ir(t, "ar", beig);
        Ir(t, "muvelet", Fd(k, "muvelet")->AsInteger());
        Ir(t, "db", 1);
        Ir(t, "taskan", false);
        Ir(t, "kulonar", Fd(k, "kulonar")->AsBoolean());
        t->Post();
    }
    t->Append();
    Ir(t, "kod", kod);
    Ir(t, "ktg", ktgkod);
    Ir(t, "tipus", Fd(k, "artipus")->AsInteger());
    Ir(t, "nev", Fd(k, "nev")->AsVariant());
    Ir(t, "me", Fd(k, "me")->AsVariant());
    Ir(t, "perdb", Fd(k, "perdb")->AsFloat());
    Ir(t, "muvelet", Fd(k, "muvelet")->AsInteger());
    Ir(t, "ar", Fd(k, "ear")->AsFloat());
    Ir(t, "db", 1);
    // The cost type's own tipus is used just for this flag; the row's tipus column comes from
    // artipus.
    Ir(t, "savos", Fd(k, "tipus")->AsInteger() == 2);
    Ir(t, "kulonar", Fd(k, "kulonar")->AsBoolean());
    Ir(t, "kerekites", Fd(k, "kerekites")->AsBoolean());
    Ir(t, "kiemelt", Fd(k, "kiemelt")->AsBoolean());
    Ir(t, "tktg_suly", Fd(k, "ktg_suly")->AsFloat());
    if (IsPartnerProgram())
        Ir(t, "tktg_fixkulonar", Fd(k, "ktg_fixkulonar")->AsBoolean());
    if (IsBrokerProgram() || IsCsomagoloNyomda()) {
        const QString dev = Fd(k, "ktg_dev")->AsString();
        Ir(t, "tktg_dev", dev);
        // The rate is written to the row when the cost type is added, next to its currency.
        Ir(t, "tktg_arfolyam", cxTervixDevCombo::GetDevizaArfolyam(dev));
    }
    if (n488)
        Ir(t, "tktg_beigido", beig);
    // In this installation taskan holds text, which goes to both leiras and taskara, and the row's
    // flag is the opposite of taskane. Elsewhere taskan is itself the flag and taskara has its own
    // column.
    if (Nyomda.kod == Nyomda1Kod()) {
        const QString taskanSzoveg = SzovegMezo(k, "taskan");
        Ir(t, "levelre", Fd(k, "levelre")->AsBoolean());
        Ir(t, "plusar", Fd(k, "plusar")->AsFloat());
        Ir(t, "leiras", taskanSzoveg);
        Ir(t, "beig", Fd(k, "beig")->AsFloat());
        Ir(t, "taskan", !Fd(k, "taskane")->AsBoolean());
        Ir(t, "taskara", taskanSzoveg);
    } else {
        Ir(t, "taskan", Fd(k, "taskan")->AsBoolean());
        Ir(t, "taskara", Fd(k, "taskara")->AsVariant());
    }
    t->Post();
    const QString figy = SzovegMezo(k, "figyelmeztetes");
    // A warning of blanks alone counts as none; any other is returned untrimmed.
    return figy.trimmed().isEmpty() ? QString() : figy;
}

void TGyekData::AddKtgToKalk(TDataSet* Ktgdataset, TDataSet* KtgLista, int kod)
{
    QString figy;
    {
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        figy = AddKtgToKalkSorok(Ktgdataset, KtgLista, kod);
        tr.Commit();
    }
    if (!figy.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(figy);
}

void TGyekData::AddKtgToKalk2(int Ktgkod, TDataSet* KtgLista, int kod)
{
    // An unknown cost type code adds nothing and raises no error.
    if (!KtgDataLetezik(Ktgkod))
        return;
    AddKtgToKalk(KtgData(Ktgkod), KtgLista, kod);
}
