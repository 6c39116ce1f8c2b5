/*
 * Fills a part's columns from the current row of a material list. Szures rebuilds and opens the
 * list query; a scroll of it reaches ListaMozgott, which starts Masolas when moving is set to
 * copy. Masolas runs the rules of the description, and each write goes through MezoIras. Two
 * pieces of shared state steer this: FVedett holds the flags that block rules, and FMasolas counts
 * the picker's own writes under way, so that the change events they cause are not taken for hand
 * edits. SetTag has to come before any copy, since without a part nothing is written.
 */
#include "costing/editor/anyagvalaszto.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"

#include <QPalette>

using TervixCommonTools::CrossTrans;

TAnyagValaszto::TAnyagValaszto(TAnyagValasztoLeiras Leiras, const QString& Elotag)
    : FLeiras(std::move(Leiras)), FElotag(Elotag), FListaForras(std::make_unique<TDataSource>())
{
    // Both filters are still off here, so this is the bare select with its ordering. The query
    // stays closed until Szures.
    FLista.reset(CreateTervixQuery(nullptr, ListaSQL()));
    FLista->setObjectName(QStringLiteral("qPapir"));
    FListaForras->setObjectName(QStringLiteral("dsPapir"));
    FListaForras->SetDataSet(FLista.get());
    FLista->AfterScroll.AddListener([this](TDataSet*) { ListaMozgott(); });
    // One flag per name in Vedelmek, so valid indices run from 0 to the number of names less one.
    FVedett.assign(size_t(FLeiras.Vedelmek.size()), false);
}

TAnyagValaszto::~TAnyagValaszto()
{
    // Detached while both the source and the query still exist.
    FListaForras->SetDataSet(nullptr);
}

void TAnyagValaszto::SetTag(TDataSet* Tag)
{
    FTag = Tag;
}

TField* TAnyagValaszto::TagMezo(const QString& Nev) const
{
    return FTag ? FTag->FindField(FElotag + Nev) : nullptr;
}

QVariant TAnyagValaszto::TagErtek(const QString& Nev) const
{
    TField* f = TagMezo(Nev);
    return f ? f->AsVariant() : QVariant();
}

namespace {

// A missing value goes into a number or flag column as 0 or false (such
// part columns are required).
void MezoIras(TField* f, const QVariant& Ertek)
{
    // Only a real value is written as it is; null and invalid fall through to the defaults by
    // column type.
    if (!Ertek.isNull() && Ertek.isValid()) {
        f->SetAsVariant(Ertek);
        return;
    }
    switch (f->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        f->SetAsFloat(0);
        break;
    case ftBoolean:
        f->SetAsBoolean(false);
        break;
    // Text, dates and other types can stand empty, so they become null.
    default:
        f->Clear();
    }
}

}  // namespace

void TAnyagValaszto::TagIras(const QString& Nev, const QVariant& Ertek)
{
    TField* f = TagMezo(Nev);
    if (!f)
        return;
    // Wrapped as a copy, so an edit bound to this column does not set its flag through
    // KeziValtozas.
    MasolasKozben([&] { MezoIras(f, Ertek); });
}

QVariant TAnyagValaszto::ListaErtek(const QString& Mezo) const
{
    // A closed list or an unknown column gives an invalid QVariant, which MezoIras later turns
    // into 0, false or null.
    TField* f = FLista->Active() ? FLista->FindField(Mezo) : nullptr;
    return f ? f->AsVariant() : QVariant();
}

// Only stores the filter; the list changes at the next Szures. The same goes for SetSulySzures.
void TAnyagValaszto::SetCsoportSzures(bool Be, const QVariant& Csoport)
{
    FCsoportBe = Be;
    FCsoport = Csoport;
}

void TAnyagValaszto::SetSulySzures(bool Be, const QVariant& Suly)
{
    FSulyBe = Be;
    FSuly = Suly;
}

// With the default description, the group filter on and a null grammage filter on, the result is
// "select * from tvxpapir where 1=1 and pcsoport = :pcsoport and (suly = 0 or suly is null) order
// by suly, x". The "where 1=1" lets each condition start with " and ".
QString TAnyagValaszto::ListaSQL() const
{
    // Names come from the description; values are bound.
    QString sql = FLeiras.AlapSQL.isEmpty() ? QStringLiteral("select * from ") + FLeiras.Tabla + QStringLiteral(" where 1=1")
                                            : FLeiras.AlapSQL;
    if (FCsoportBe)
        sql += QStringLiteral(" and ") + FLeiras.CsoportMezo + QStringLiteral(" = :pcsoport");
    if (FSulyBe) {
        if (FSuly.isNull() || !FSuly.isValid())
            sql += QStringLiteral(" and (") + FLeiras.SulyMezo + QStringLiteral(" = 0 or ") + FLeiras.SulyMezo +
                   QStringLiteral(" is null)");
        else
            sql += QStringLiteral(" and ") + FLeiras.SulyMezo + QStringLiteral(" = :psuly");
    }
    if (!FLeiras.Rendezes.isEmpty())
        sql += QStringLiteral(" order by ") + FLeiras.Rendezes;
    return sql;
}

void TAnyagValaszto::Szures()
{
    FLista->Close();
    // A picker with its own setup takes over here, and the stored group and grammage are not used.
    if (FLeiras.ListaBeallitas) {
        FLeiras.ListaBeallitas(FLista.get());
        FLista->Open();
        return;
    }
    FLista->SetSQLText(ListaSQL());
    // Each parameter is looked up, not assumed: it is in the SQL only when its filter is on, and a
    // null grammage has no :psuly at all.
    if (TParam* p = FLista->Params().FindParam(QStringLiteral("pcsoport")))
        p->SetAsInteger(FCsoport.toInt());
    if (TParam* p = FLista->Params().FindParam(QStringLiteral("psuly")))
        p->SetAsFloat(FSuly.toDouble());
    FLista->Open();
}

void TAnyagValaszto::SetModositas(Tpapirmodositvedett Mod)
{
    FMod = Mod;
    if (FLeiras.ModVedelem) {
        FLeiras.ModVedelem(*this, Mod);
    } else {
        // Sets every flag for pmMind and clears every flag for the other modes, so nothing is left
        // over from the previous mode.
        std::fill(FVedett.begin(), FVedett.end(), Mod == pmMind);
        if (Mod == pmNevSuly) {
            SetVedett(FLeiras.NevVedelem, true);
            SetVedett(FLeiras.SulyVedelem, true);
        }
    }
    VedelemValtozott();
}

// An index outside the range counts as unprotected, and SetVedett ignores it. This is what lets
// SulyVedelem be -1 for a picker without a grammage flag.
bool TAnyagValaszto::Vedett(int Vedelem) const
{
    return Vedelem >= 0 && Vedelem < VedelemSzam() && FVedett[size_t(Vedelem)];
}

void TAnyagValaszto::SetVedett(int Vedelem, bool Be)
{
    if (Vedelem >= 0 && Vedelem < VedelemSzam())
        FVedett[size_t(Vedelem)] = Be;
}

bool TAnyagValaszto::BarmiVedett() const
{
    return std::find(FVedett.begin(), FVedett.end(), true) != FVedett.end();
}

void TAnyagValaszto::KeziValtozas(int Vedelem)
{
    // A flag already set returns early too, so typing on in the same field does not repaint at
    // each key.
    if (FMasolas > 0 || Vedett(Vedelem))
        return;
    SetVedett(Vedelem, true);
    VedelemValtozott();
}

void TAnyagValaszto::MasolasKozben(const std::function<void()>& Irasok)
{
    // A counter and not a bool, because copies nest: a TagIras called from MasolasUtan takes it
    // from 1 to 2 and back to 1.
    ++FMasolas;
    {
        // Counts down on an exception as well; otherwise the picker would ignore hand edits and
        // list moves from then on.
        TRestoreGuard vissza([&] { --FMasolas; });
        Irasok();
    }
}

void TAnyagValaszto::Masolas()
{
    if (!FTag || !FLista->Active() || FLista->IsEmpty())
        return;
    MasolasKozben([this] {
        for (const TAnyagMasolas& m : FLeiras.Masolasok) {
            // One set flag is enough to skip the rule: with Vedok {0, 2}, flag 2 alone blocks it.
            // An empty Vedok never blocks.
            if (std::any_of(m.Vedok.begin(), m.Vedok.end(), [this](int v) { return Vedett(v); }))
                continue;
            if (m.Feltetel && !m.Feltetel(*this))
                continue;
            TField* f = TagMezo(m.Cel);
            if (!f)
                continue;
            // Ertek wins over Forras when a rule has both.
            MezoIras(f, m.Ertek ? m.Ertek(*this) : ListaErtek(m.Forras));
        }
        // Runs even when every rule was skipped, and inside the copy, so its writes set no flags.
        if (FLeiras.MasolasUtan)
            FLeiras.MasolasUtan(*this);
    });
}

void TAnyagValaszto::Valaszt()
{
    SetModositas(pmSemmi);
    // Needed after SetModositas, because a ModVedelem of the picker may set flags even for
    // pmSemmi.
    std::fill(FVedett.begin(), FVedett.end(), false);
    VedelemValtozott();
    Masolas();
}

void TAnyagValaszto::HozottAnyag(const QString& NevMezo, const QString& MasodikNevMezo, const QString& ArMezo)
{
    MasolasKozben([&] {
        if (TField* f = TagMezo(NevMezo))
            f->SetAsString(AnyagValaszto::HozottNev(f->AsString()));
        // The empty name is tested first, since TagMezo would otherwise look up the bare prefix as
        // a column.
        if (TField* f = MasodikNevMezo.isEmpty() ? nullptr : TagMezo(MasodikNevMezo))
            if (!f->AsString().isEmpty())
                f->SetAsString(AnyagValaszto::HozottNev(f->AsString()));
        if (TField* f = TagMezo(ArMezo))
            f->SetAsFloat(0);
    });
}

void TAnyagValaszto::ListaMozgott()
{
    // The counter test keeps a list move made during a copy from starting another copy inside it.
    if (MozgasMasol && FMasolas == 0)
        Masolas();
}

void TAnyagValaszto::VedelemValtozott()
{
    if (OnVedelemValtozas)
        OnVedelemValtozas();
}

namespace AnyagValaszto {

void KeziSzerkesztes(TAnyagValaszto& Valaszto, const QList<TAnyagSzerkeszto>& Szerkesztok,
                     std::function<bool()> Tiltva)
{
    for (const TAnyagSzerkeszto& sz : Szerkesztok) {
        const int v = sz.Vedelem;
        // Replaces the edit's earlier OnChange. The handler keeps a reference to the picker, which
        // must therefore outlive the edit's events; Tiltva is asked anew at each change.
        sz.Edit->OnChange = [&Valaszto, v, Tiltva](QObject*) {
            if (!Tiltva || !Tiltva())
                Valaszto.KeziValtozas(v);
        };
    }
}

// Paints the state of this moment only, so it has to run again after a flag changes, for example
// from OnVedelemValtozas.
void VedettFestes(const TAnyagValaszto& Valaszto, const QList<TAnyagSzerkeszto>& Szerkesztok)
{
    for (const TAnyagSzerkeszto& sz : Szerkesztok)
        sz.Edit->SetStyleColor(Valaszto.Vedett(sz.Vedelem) ? sz.Edit->palette().color(QPalette::Button)
                                                           : sz.Edit->palette().color(QPalette::Base));
}

double DevizaArfolyam(const QString& Dev)
{
    const QString d = Dev.trimmed().toUpper();
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select arfolyam from dev where upper(dev) = :dev"), {QStringLiteral("dev")},
                             {d}, QString(), v);
    // The table comes first, so a "HUF" row with a rate overrides the built-in 1. A row with a
    // null rate counts as missing.
    if (!v.isNull() && v.isValid())
        return v.toDouble();
    if (d.isEmpty() || d == QLatin1String("HUF"))
        return 1.0;
    throw EAnyagValaszto(CrossTrans(QStringLiteral("Ismeretlen pénznem: %1")).arg(Dev.trimmed()));
}

double ArForintban(double Ar, const QString& Dev)
{
    return Ar * DevizaArfolyam(Dev);
}

QString HozottNev(const QString& Nev)
{
    if (Nev.toUpper().contains(QLatin1String("HOZOTT")))
        return Nev;
    return QStringLiteral("Hozott ") + Nev;
}

QStringList NevJavaslatok(const QString& Nev)
{
    // "Karton matt" gives "Karton matt", "Karton matt fényes" and "Karton matt" again: there are
    // always three entries, and they may repeat.
    const QString kis = Nev.toLower();
    return {Nev, kis.contains(QStringLiteral("fényes")) ? Nev : Nev + QStringLiteral(" fényes"),
            kis.contains(QLatin1String("matt")) ? Nev : Nev + QStringLiteral(" matt")};
}

void NevJavaslatFrissites(QStringList& Lista, const QString& Nev)
{
    // NevJavaslatok puts the name first, so an equal first entry means the list is already up to
    // date.
    if (Lista.isEmpty() || Lista.first() != Nev)
        Lista = NevJavaslatok(Nev);
}

}  // namespace AnyagValaszto
