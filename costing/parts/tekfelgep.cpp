/*
 * Keeps the machine row of a part and the extras ticked for it, and shows both in a panel. Loading
 * a part fills the machine list, the part's machine row and the extras, and the machine's own
 * extras list then decides which extras are visible. Adding, changing or deleting the machine is
 * written to the database at once, while ticks on extras stay in memory until SaveExtrak runs. The
 * panel redraws itself from this data after each change of machine, and a loading flag keeps the
 * redraw from being taken for user input.
 */
#include "costing/parts/tekfelgep.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/datasource.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>

#include <algorithm>
#include <memory>
#include "platform/core/utf8.h"

namespace TekFelGepTag {

namespace {

TPgConnection* Kapcsolat() { return GlobalPgConnection.data(); }

// One insert of the key's extras; nothing for an empty list.
void ExtrakBeirasa(int TagKulcs, const QVector<int>& Kodok)
{
    // With no rows the statement would end after "values", which is not valid SQL.
    if (Kodok.isEmpty())
        return;
    QStringList ertekek;
    // The key is $1 and is shared by every row, so the first extra becomes $2. Key -7 with extras
    // 3 and 5 gives "($1, $2), ($1, $3)".
    QVariantList p{TagKulcs};
    for (int k : Kodok) {
        p << k;
        ertekek << QStringLiteral("($1, $%1)").arg(p.size());
    }
    Kapcsolat()->ExecSQL(L("insert into taggepktg (tag, extrakod) values ") + ertekek.join(L(", ")), p);
}

}  // namespace

TGepExtrak::TGepExtrak(const QString& Szuro) : FSzuro(Szuro) {}

void TGepExtrak::Betoltes(int TagKulcs)
{
    FTagKulcs = TagKulcs;
    FLista.clear();
    // The tag condition belongs to the join, not to the where clause: extras without a row for
    // this key must stay in the list, with van false.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select tervixszotar.nev as nev, tervixszotar.kod as kod, coalesce(felvett.kod, -1) > 0 as van"
                   " from tervixszotar left join taggepktg felvett on felvett.extrakod=tervixszotar.kod"
                   " and felvett.tag=:tag where szuro=:szuro order by nev, tervixszotar.kod")));
    q->ParamByName(L("tag"))->SetAsInteger(TagKulcs);
    q->ParamByName(L("szuro"))->SetAsString(FSzuro);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        FLista.push_back({q->FieldByName(L("nev"))->AsString(), q->FieldByName(L("kod"))->AsInteger(),
                          q->FieldByName(L("van"))->AsBoolean()});
    FValtozott = false;
}

// Only visibility changes here: Van keeps its value in the list even for an extra that the new
// machine hides.
void TGepExtrak::GepBeallitas(const QString& Extralista)
{
    FExtralista = Extralista;
    // A ticked extra the machine does not offer goes at the next save.
    for (const TExtra& e : FLista)
        if (e.Van && !Lathato(e))
            FValtozott = true;
}

bool TGepExtrak::Lathato(const TExtra& E) const
{
    // The x on both sides keeps codes from matching inside longer ones: "x12x,x31x" contains 12
    // and 31, but not 1 or 2. An empty list offers nothing.
    return FExtralista.contains(QStringLiteral("x%1x").arg(E.Kod));
}

bool TGepExtrak::Kinalt(int Kod) const
{
    return FExtralista.contains(QStringLiteral("x%1x").arg(Kod));
}

QVector<TExtra> TGepExtrak::Lathatok() const
{
    QVector<TExtra> r;
    std::copy_if(FLista.begin(), FLista.end(), std::back_inserter(r), [this](const TExtra& e) { return Lathato(e); });
    return r;
}

void TGepExtrak::Jeloles(int Kod, bool Van)
{
    // A hidden extra or an unchanged tick is passed over, so neither causes a save.
    for (TExtra& e : FLista)
        if (e.Kod == Kod && Lathato(e) && e.Van != Van) {
            e.Van = Van;
            FValtozott = true;
        }
}

void TGepExtrak::SaveExtrak()
{
    if (!FValtozott)
        return;
    QVector<int> kodok;
    for (const TExtra& e : FLista)
        if (e.Van && Lathato(e))
            kodok << e.Kod;
    // The old rows are replaced as a set, and delete and insert share one transaction so that a
    // failed insert does not cost the key its extras. FValtozott is cleared only after the commit,
    // which leaves an interrupted save pending.
    TPgTransaction tr(Kapcsolat(), TPgTransactionMode::SavepointIfOpen);
    Kapcsolat()->ExecSQL(L("delete from taggepktg where tag=$1"), {FTagKulcs});
    ExtrakBeirasa(FTagKulcs, kodok);
    tr.Commit();
    FValtozott = false;
}

// The left join keeps machines that have no extras. A machine with extras 4 and 12 gets the
// extralista "x4x,x12x", the form that TGepExtrak searches.
TTekFelGep::TTekFelGep(int Techkod, const QString& Szuro)
    : FTechkod(Techkod),
      FGepek(CreateTervixQuery(nullptr,
                               L("select gep.*, string_agg('x' || cast(flxgepktg.extrakod as varchar(5)) || 'x', ',')"
                                 " as extralista from gep left join flxgepktg on flxgepktg.gep=gep.kod"
                                 " where techkod=:techkod group by gep.kod order by gep.kod"))),
      FTekFelTag(CreateTervixQuery(nullptr, L("select * from tekfeltag where tag=:tag"), true, L("kod"))),
      FExtrak(Szuro)
{
}

TTekFelGep::~TTekFelGep() = default;

void TTekFelGep::SetTekfelgep(int TagKod)
{
    FTagKod = TagKod;
    FGepek->Close();
    FGepek->ParamByName(L("techkod"))->SetAsInteger(FTechkod);
    FGepek->Open();
    TervixQuery::ReopenByParam(FTekFelTag.get(), L("tag"), TagKod, true);
    // The extras are stored under the negated part code, so part 120 uses tag -120. Adding and
    // deleting the machine must use the same sign. The load also drops unsaved ticks, and it has
    // to come before SzuroFrissites, which checks the loaded extras.
    FExtrak.Betoltes(-TagKod);
    SzuroFrissites();
}

bool TTekFelGep::VanGep() const { return FTekFelTag->Active() && !FTekFelTag->IsEmpty(); }

QString TTekFelGep::GombFelirat() const { return VanGep() ? L("Gép törlése") : L("Gép hozzáadása"); }

void TTekFelGep::SzuroFrissites()
{
    // The list stays empty without a machine, or with one outside this technology, and then no
    // extra is visible.
    QString lista;
    if (VanGep() && FGepek->Locate(L("kod"), FTekFelTag->FieldByName(L("gep"))->AsInteger()))
        lista = FGepek->FieldByName(L("extralista"))->AsString();
    FExtrak.GepBeallitas(lista);
}

void TTekFelGep::GepHozzaadas(int TermekTipus)
{
    if (VanGep() || FGepek->IsEmpty())
        return;
    int gep = 0;
    QVector<int> extrak;
    if (TermekTipus > 0) {
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
            nullptr, L("select tertip_konfgep, tertip_extralista from termektipus where tertip_kod=:kod")));
        t->ParamByName(L("kod"))->SetAsInteger(TermekTipus);
        t->Open();
        const int konfgep = t->IsEmpty() ? 0 : t->FieldByName(L("tertip_konfgep"))->AsInteger();
        // The product type's machine counts only if it is in this technology's list; its extras
        // are taken only together with it. Otherwise the machine with the lowest code is used,
        // with no extras.
        if (konfgep > 0 && FGepek->Locate(L("kod"), konfgep)) {
            gep = konfgep;
            for (const QString& sor : t->FieldByName(L("tertip_extralista"))->AsString().split(QLatin1Char('\n'))) {
                bool ok = false;
                // Lines that are not whole numbers are skipped: "3", " 5 ", "" and "abc" give 3
                // and 5.
                const int kod = sor.trimmed().toInt(&ok);
                if (ok)
                    extrak << kod;
            }
        }
    }
    if (gep == 0) {
        FGepek->First();
        gep = FGepek->FieldByName(L("kod"))->AsInteger();
    }
    {
        TPgTransaction tr(Kapcsolat());
        ExtrakBeirasa(-FTagKod, extrak);
        FTekFelTag->Append();
        FTekFelTag->FieldByName(L("tag"))->SetAsInteger(FTagKod);
        FTekFelTag->FieldByName(L("gep"))->SetAsInteger(gep);
        FTekFelTag->Post();
        tr.Commit();
    }
    // The extras went straight to the table, so the list in memory has to be read again.
    SetTekfelgep(FTagKod);
    if (TekFelGepValtozott)
        TekFelGepValtozott();
}

// Without a machine it returns false and asks nothing; true means that the row and its extras are
// gone.
bool TTekFelGep::GepTorles()
{
    if (!VanGep() || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a gépet?")))
        return false;
    {
        TPgTransaction tr(Kapcsolat());
        Kapcsolat()->ExecSQL(L("delete from taggepktg where tag=$1"), {-FTagKod});
        FTekFelTag->Delete();
        tr.Commit();
    }
    SetTekfelgep(FTagKod);
    if (TekFelGepValtozott)
        TekFelGepValtozott();
    return true;
}

void TTekFelGep::GepValtas(int Gep)
{
    if (!VanGep())
        return;
    if (FTekFelTag->State() != dsEdit && FTekFelTag->State() != dsInsert)
        FTekFelTag->Edit();
    FTekFelTag->FieldByName(L("gep"))->SetAsInteger(Gep);
    FTekFelTag->Post();
    // Only the filter is renewed. A full SetTekfelgep would reload the extras and lose unsaved
    // ticks.
    SzuroFrissites();
}

}  // namespace TekFelGepTag

TdmTekFelGep::TdmTekFelGep(int Techkod, const QString& Szuro, const QString& Felirat, QWidget* Parent)
    : QWidget(Parent), FTechkod(Techkod), FAdatok(Techkod, Szuro)
{
    dsTekFelTag = new TDataSource(this);
    dsTekFelTag->setObjectName(QStringLiteral("dsTekFelTag"));
    dsTekFelTag->SetDataSet(FAdatok.TekFelTag());
    setupUi(this);
    grpGep->setTitle(Felirat);
    chkKiszereles->setVisible(Techkod == 62);
    lblPldutem->setVisible(Techkod == 63);
    edPldutem->setVisible(Techkod == 63);
    connect(btnGep, &QPushButton::clicked, this, [this] { GepClick(); });
    // The activated signal comes only from a user's choice, so filling the box in Frissites writes
    // nothing.
    connect(cbGep, &QComboBox::activated, this, [this](int i) {
        FAdatok.GepValtas(cbGep->itemData(i).toInt());
        ExtrakFrissites();
    });
    connect(chkKiszereles, &QCheckBox::toggled, this, [this](bool Be) {
        TDataSet* r = FAdatok.TekFelTag();
        // The toggled signal also fires on setChecked, so without FToltes merely showing a part
        // would write its row.
        if (FToltes || !FAdatok.VanGep())
            return;
        if (r->State() != dsEdit && r->State() != dsInsert)
            r->Edit();
        r->FieldByName(QStringLiteral("tekfel_kiszereles"))->SetAsBoolean(Be);
        r->Post();
    });
    connect(lstExtrak, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        if (!FToltes)
            FAdatok.Extrak().Jeloles(i->data(Qt::UserRole).toInt(), i->checkState() == Qt::Checked);
    });
    // The outer handler is looked up at the time of the call, so it may be assigned after
    // construction. It runs before GepClick redraws the panel.
    FAdatok.TekFelGepValtozott = [this] {
        if (TekFelGepValtozott)
            TekFelGepValtozott();
    };
}

TdmTekFelGep::~TdmTekFelGep() = default;

void TdmTekFelGep::SetTekfelgep(int TagKod, int TermekTipus)
{
    FTermekTipus = TermekTipus;
    FAdatok.SetTekfelgep(TagKod);
    Frissites();
}

void TdmTekFelGep::GepClick()
{
    if (FAdatok.VanGep())
        FAdatok.GepTorles();
    else
        FAdatok.GepHozzaadas(FTermekTipus);
    Frissites();
}

void TdmTekFelGep::Frissites()
{
    FToltes = true;
    const bool van = FAdatok.VanGep();
    grpGep->setVisible(van);
    btnGep->setText(FAdatok.GombFelirat());
    cbGep->clear();
    TTervixQuery* g = FAdatok.Gepek();
    // This moves the cursor of the shared machine query to its end, so code that needs a certain
    // machine must position it first, as SzuroFrissites does.
    for (g->First(); !g->Eof(); g->Next())
        cbGep->addItem(g->FieldByName(QStringLiteral("nev"))->AsString(), g->FieldByName(QStringLiteral("kod"))->AsInteger());
    if (van) {
        // A machine missing from the list gives index -1, which leaves the box with no selection.
        cbGep->setCurrentIndex(cbGep->findData(FAdatok.TekFelTag()->FieldByName(QStringLiteral("gep"))->AsInteger()));
        chkKiszereles->setChecked(FAdatok.TekFelTag()->FieldByName(QStringLiteral("tekfel_kiszereles"))->AsBoolean());
    }
    FToltes = false;
    // Called after the flag is dropped, because ExtrakFrissites sets and clears the same flag and
    // would end the protection early.
    ExtrakFrissites();
}

void TdmTekFelGep::ExtrakFrissites()
{
    FToltes = true;
    lstExtrak->clear();
    for (const TekFelGepTag::TExtra& e : FAdatok.Extrak().Lathatok()) {
        // The item joins the list on construction, so the settings below already raise
        // itemChanged; FToltes keeps them from reaching Jeloles. The code in UserRole is what that
        // handler reads back.
        auto* i = new QListWidgetItem(e.Nev, lstExtrak);
        i->setData(Qt::UserRole, e.Kod);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(e.Van ? Qt::Checked : Qt::Unchecked);
    }
    FToltes = false;
}
