/*
 * Adds a page to the job-bag editor on which a calculation's parts, the cost lines of each part
 * and the cost lines of the calculation itself are edited. Regisztralas installs a factory, which
 * builds one page per editor and chains it into the editor's keys, closing and printing. Each load
 * runs through TolvenkParambetoltes to Megnyitas, which sets up the calculated fields and opens
 * the queries. Copying, splitting and adding are done by free functions that write SQL in a
 * transaction, after which the form re-reads its queries. The current row of Taskatag decides
 * which lines Tagktg holds and what the checks look at.
 */
#include "editions/tolvenk/tolvenkadatlap.h"

#include "base/kxdstools.h"
#include "costing/editor/munkatagok.h"
#include "costing/engine/gyekdata_leirasok.h"
#include "editions/tolvenk/tolvenkchecktag.h"
#include "editions/tolvenk/tolvenkkalkulacio.h"
#include "editions/tolvenk/tolvenkmuvelet.h"
#include "editions/tolvenk/tolvenksegedablakok.h"
#include "editions/tolvenk/tolvenksegedek.h"
#include "editions/tolvenk/tolvenktag.h"
#include "editions/tolvenk/tolvenktag2.h"
#include "editions/tolvenk/tolvenktaskazaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "hooks/editionshooks.h"
#include "jobbag/taska.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <cmath>

namespace {

QString Tvd(const char* s) { return QString::fromUtf8(s); }
TField* Mezo(TDataSet* d, const char* n) { return d->FieldByName(Tvd(n)); }
// Accepts a null dataset, so callers can pass dsMunka's dataset before the editor has assigned
// one.
bool VanAdat(TDataSet* d) { return d && d->Active() && !d->IsEmpty(); }

// Table and sequence must be picked with the same TSorok value, since a copied line takes its new
// id from the sequence of its own table.
const char* Tabla(TolvenkAdatlap::TSorok S) { return S == TolvenkAdatlap::TSorok::Tag ? "tagktg" : "munkaktg"; }
const char* Sorozat(TolvenkAdatlap::TSorok S)
{
    return S == TolvenkAdatlap::TSorok::Tag ? "tagktg_id_seq" : "munkaktg_id_seq";
}

// A copy of a row of Tabla (all columns but its key Kulcs, which takes
// the next value of Sorozat, and the columns of Mas); the new key.
int SorMasolat(TPgConnection* C, const char* TablaNev, const char* Kulcs, const char* SorozatNev, int Regi,
               const QString& Mas = QString())
{
    // jsonb_populate_record starts from the old row and replaces only the columns named in the
    // object, so columns added to the table later are copied too. Mas is pasted in as SQL and must
    // begin with a comma, followed by name and value pairs, for example ", 'oldal', 8". If no row
    // has the key Regi, nothing is inserted and the result is 0, which the callers treat as not
    // found.
    return C->QueryValue(QStringLiteral("insert into %1 select r.* from %1 t cross join lateral jsonb_populate_record(t,"
                                        " jsonb_build_object('%2', nextval('%3')%4)) r where t.%2=$1 returning %2")
                             .arg(QLatin1String(TablaNev), QLatin1String(Kulcs),  // sql-from-code: the callers' table and key
                                  QLatin1String(SorozatNev), Mas),  // sql-from-code: a sequence and columns of this file
                         {Regi})
        .toInt();
}

}  // namespace

namespace TolvenkAdatlap {

// Built on the first call and owned by the application object. All callers get the same dataset,
// so they also share its current record.
TClientDataSet* Kilovesnevek()
{
    static TClientDataSet* lista = [] {
        auto* d = new TClientDataSet(qApp);
        d->setObjectName(QStringLiteral("mdKilovesnev"));
        d->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
        d->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 15);
        d->CreateDataSet();
        for (const auto& [kod, nev] : {std::pair{0, "S-W"}, std::pair{1, "Bef."}, std::pair{2, "Buk."}}) {
            d->Append();
            d->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
            d->FieldByName(QStringLiteral("nev"))->SetAsString(Tvd(nev));
            d->Post();
        }
        d->First();
        return d;
    }();
    return lista;
}

// True when the part deviates from a plain one in at least one respect; the parts grid then shows
// "!" in its jel column. Sizes are compared exactly, so 210 against 210.5 already counts.
bool TagJel(const TJelTag& T, double MunkaPld, double MunkaX, double MunkaY)
{
    // A part with a fixed count must match the calculation's: Db 500 against MunkaPld 1000 is
    // marked. Without a fixed count Db may be up to 1, and 2 is marked.
    const bool pld = T.Fixpld ? T.Db == MunkaPld : T.Db <= 1;
    const bool sima = pld && T.MeretX == MunkaX && T.MeretY == MunkaY && T.Montir && T.Csomagolas < 1 && T.Masol &&
                      T.Nobeig && T.Plushoz == 0 && T.Plushoz2 == 0 && T.Mutacio == 0 && T.Mutacio2 == 0 &&
                      T.Mutacio3 == 0 && T.Lemezcsere == 0;
    return !sima;
}

void UjTagAlapertekek(TDataSet* Tag, TDataSet* Munka)
{
    Mezo(Tag, "munka")->SetAsInteger(Mezo(Munka, "kod")->AsInteger());
    // Only a calculation with no third dimension passes its size on; otherwise meretx and merety
    // stay unset for the user to fill in.
    if (Mezo(Munka, "meretz")->AsFloat() == 0) {
        Mezo(Tag, "meretx")->SetAsFloat(Mezo(Munka, "meretx")->AsFloat());
        Mezo(Tag, "merety")->SetAsFloat(Mezo(Munka, "merety")->AsFloat());
    }
    // 0 means none here: a gep2 of 0 is no second machine, and with kiloves 0 the BeforePost
    // handler stores sf as false.
    for (const char* n : {"gep", "gep2", "tipus", "kiloves"})
        Mezo(Tag, n)->SetAsInteger(0);
    Mezo(Tag, "nyomasiv")->SetAsInteger(1);
    Mezo(Tag, "futo")->SetAsInteger(3);
    Mezo(Tag, "vagas")->SetAsInteger(1);
    for (const char* n : {"szin12", "szin22"})
        Mezo(Tag, n)->SetAsInteger(1);
    for (const char* n : {"nobeig", "nobeig2", "masol", "montir", "masol2", "montir2", "phoziv", "phoziv2"})
        Mezo(Tag, n)->SetAsBoolean(true);
    for (const char* n : {"ivesar", "sw", "sf", "boritek"})
        Mezo(Tag, n)->SetAsBoolean(false);
    Mezo(Tag, "szi")->SetAsString(QStringLiteral("?"));
}

// Kod is the owner of the line: the part's key for tagktg, the calculation's key for munkaktg.
void UjSorAlapertekek(TDataSet* Sor, int Kod)
{
    Mezo(Sor, "fix")->SetAsBoolean(false);
    Mezo(Sor, "db")->SetAsFloat(1);
    Mezo(Sor, "perdb")->SetAsFloat(1);
    Mezo(Sor, "tipus")->SetAsInteger(2);
    Mezo(Sor, "taskan")->SetAsBoolean(true);
    Mezo(Sor, "kod")->SetAsInteger(Kod);
}

// Adds a cost line to part or calculation Kod, filled from cost type Ktg, and returns its id.
// Operations 4, 5 and 6 of the type are stored as 1, others unchanged, and taskan is the opposite
// of the type's taskane. The line and the part's colour belong to one transaction, so a line is
// not kept without its colour change.
int KtgFelvetel(TSorok Sorok, int Kod, int Ktg)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // The comment takes the cost type's job-bag flag as its text ("true",
    // "false"), as the edition has always done.
    const QVariant id = c->QueryValue(
        QStringLiteral("insert into %1 (levelre, kiemelt, kod, ktg, tipus, plusar, leiras, nev, perdb, ar, taskan, beig,"
                       " muvelet, db, fix)"
                       " select levelre, kiemelt, $1, kod, artipus, plusar, taskan::text, nev, perdb, ear, not taskane,"
                       " beig, case when muvelet in (4, 5, 6) then 1 else muvelet end, 1, false from ktg where kod=$2"
                       " returning id")
            .arg(QLatin1String(Tabla(Sorok))),  // sql-from-code: one of the two line tables
        {Kod, Ktg});
    // An unknown Ktg selects no row, so nothing is inserted and no id comes back.
    if (!id.isValid() || id.isNull())
        throw Exception(Tvd("A költségtípus nem található!"));
    // Only a part has a colour to take over; a negative or null colour in the cost type leaves the
    // part's own in place.
    if (Sorok == TSorok::Tag)
        c->ExecSQL(QStringLiteral("update tag t set color=k.color from ktg k where t.kod=$1 and k.kod=$2 and k.color >= 0"),
                   {Kod, Ktg});
    tr.Commit();
    return id.toInt();
}

// Moving is a copy followed by deleting the original in the same transaction, so the line is
// neither lost nor doubled. It gets a new id, and because the line queries order by id it ends up
// last.
int SorMasolas(TSorok Sorok, int Id, bool Athelyez)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    const int uj = SorMasolat(c, Tabla(Sorok), "id", Sorozat(Sorok), Id);
    if (uj == 0)
        throw Exception(Tvd("A sor nem található!"));
    if (Athelyez)
        c->ExecSQL(QStringLiteral("delete from %1 where id=$1").arg(QLatin1String(Tabla(Sorok))),  // sql-from-code: a line table
                   {Id});
    tr.Commit();
    return uj;
}

// The part row goes first because the rows copied after it need its new key. Returns that key.
int TagMasolas(int Tag)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    const int uj = SorMasolat(c, "tag", "kod", "tag_kod_seq", Tag);
    if (uj == 0)
        throw Exception(Tvd("A tag nem található!"));
    // The link column differs: tagktg points to its part with kod and has the key id, while the
    // next two tables point to it with tag and have the key kod.
    TervixCommonTools::RowCopy(QStringLiteral("tagktg"), QStringLiteral("kod"), QStringLiteral("id"), Tag, uj);
    TervixCommonTools::RowCopy(QStringLiteral("tagstanc"), QStringLiteral("tag"), QStringLiteral("kod"), Tag, uj);
    TervixCommonTools::RowCopy(QStringLiteral("szitatag"), QStringLiteral("tag"), QStringLiteral("kod"), Tag, uj);
    tr.Commit();
    return uj;
}

// The calculation and the job bag are looked up first, while the part row that leads to them still
// exists.
void TagTorles(int Tag)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // -1 covers both a part that does not exist and one without a calculation.
    const int munka = c->QueryValue(QStringLiteral("select coalesce((select munka from tag where kod=$1), -1)"), {Tag}).toInt();
    if (munka < 0)
        throw Exception(Tvd("A tag nem található!"));
    const int taska =
        c->QueryValue(QStringLiteral("select coalesce(taska, 0) from munka where kod=$1"), {munka}).toInt();
    c->ExecSQL(QStringLiteral("delete from tagktg where kod=$1"), {Tag});
    MunkaTagok::TagTorles(munka, Tag, taska);
    tr.Commit();
}

// Moves Maradek pages into a new part. With oldal 40, maxoldal 16 and Maradek 8 the new part has 8
// pages and noraallas set, and the old one keeps 32. The copy has to be made before the update,
// since it takes its other columns from the row as it was.
int TagBontas(int Tag, int Maradek)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    const int uj = SorMasolat(c, "tag", "kod", "tag_kod_seq", Tag,
                              QStringLiteral(", 'oldal', %1, 'noraallas', true").arg(Maradek));
    if (uj == 0)
        throw Exception(Tvd("A tag nem található!"));
    TervixCommonTools::RowCopy(QStringLiteral("tagktg"), QStringLiteral("kod"), QStringLiteral("id"), Tag, uj);
    // PostgreSQL evaluates these expressions on the old row, so oldal-$2 is repeated in each. 32
    // pages on 16 leave no remainder, so sf is cleared and kiloves becomes 0; with a remainder, or
    // maxoldal 0, both stay.
    c->ExecSQL(QStringLiteral("update tag set oldal=oldal-$2,"
                              " sf=case when maxoldal<>0 and (oldal-$2) % maxoldal = 0 then false else sf end,"
                              " kiloves=case when maxoldal<>0 and (oldal-$2) % maxoldal = 0 then 0 else kiloves end"
                              " where kod=$1"),
               {Tag, Maradek});
    tr.Commit();
    return uj;
}

// Copies a part with its cost lines and gives the copy its own page count, sf and kiloves. The
// source part is left as it is; adjusting its pages is up to the caller.
int ReszformaMasolat(TPgTransaction& Tr, int Tag, int Oldal, bool Sf, int Kiloves)
{
    TPgConnection* c = Tr.Connection();
    // Works inside the caller's transaction. Committing a savepoint only releases it, so the copy
    // lasts only if Tr is committed as well.
    TPgTransaction tr(Tr, TPgNesting::Savepoint);
    const int uj = SorMasolat(c, "tag", "kod", "tag_kod_seq", Tag,
                              QStringLiteral(", 'oldal', %1, 'sf', %2, 'kiloves', %3")
                                  .arg(Oldal)
                                  .arg(Sf ? QStringLiteral("true") : QStringLiteral("false"))
                                  .arg(Kiloves));
    if (uj == 0)
        throw Exception(Tvd("A tag nem található!"));
    TervixCommonTools::RowCopy(QStringLiteral("tagktg"), QStringLiteral("kod"), QStringLiteral("id"), Tag, uj);
    tr.Commit();
    return uj;
}

QString BontasKerdes(int Maradek)
{
    return Tvd("A tag egy ") + QString::number(Maradek) + Tvd(" oldalas részformát tartalamaz") +
           Tvd(", amit célszerű külön kezelni.") + QLatin1Char('\n') + Tvd("Megbontja a formákat?");
}

// Runs from AfterPost of the parts query, so the row TagBontas copies is already stored. Returns
// true only when the split was carried out.
bool BontasFelajanlas(TDataSet* Tag)
{
    // A remainder of 0 or less means there is nothing to split, and the question is then not
    // asked.
    const int r = TolvenkSegedek::BontasMaradek(Mezo(Tag, "maxoldal")->AsInteger(), Mezo(Tag, "oldal")->AsInteger(),
                                                Mezo(Tag, "dupla")->AsBoolean());
    if (r <= 0 || !frmTervixMsgDialog::TervixQuestion(BontasKerdes(r)))
        return false;
    const int kod = Mezo(Tag, "kod")->AsInteger();
    bool kesz = false;
    try {
        // Writes by SQL and not through the dataset, so AfterPost does not fire again and no
        // second question follows.
        TagBontas(kod, r);
        kesz = true;
    } catch (const std::exception& e) {
        // shown; the parts are re-read as stored
        const auto* x = dynamic_cast<const Exception*>(&e);
        frmTervixMsgDialog::TervixErrorMessage(x ? x->Message() : QString::fromUtf8(e.what()));
    }
    // The stored page count has changed behind the dataset, and re-reading can move the cursor, so
    // the part is found again by its key.
    Tag->Refresh();
    Tag->Locate(Tvd("kod"), kod);
    return kesz;
}

namespace {

// The one page in existence. The pointer clears itself when the editor destroys the page, and the
// next editor can then build a new one.
QPointer<TTolvenkData> Peldany;

void Letrehozas(TTaskaForm* Form)
{
    if (Peldany)
        return;
    auto* f = CreateForm<TTolvenkData>(nullptr);
    // Owned by the editor.
    Form->TelepitesiLap(f, Tvd("infolap"), Tvd("parameterek"), Tvd("Paraméterek"));
    f->Szerkeszto = Form;
    // The dataset is assigned after construction, so code in the page's constructor cannot count
    // on a calculation.
    f->dsMunka->SetDataSet(Form->Munka);
    // F2 and F12 anywhere in the editor, before its own keys.
    Form->SetKeyPreview(true);
    // The editor's earlier handler is kept and called for keys not taken here. Setting Key to 0
    // and returning keeps a handled key from it.
    const TKeyEvent regi = Form->OnKeyDown;
    Form->OnKeyDown = [f, regi](QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F12) {
            f->Ujrakalkulalas();
            Key = 0;
            return;
        }
        // F2 shows the warnings only while the warning button is visible; otherwise it passes on
        // to the earlier handler.
        if (Key == Qt::Key_F2 && f->Sugo->isVisible()) {
            f->EllenorzesMutatas();
            Key = 0;
            return;
        }
        if (regi)
            regi(Sender, Key, Shift);
    };
    // The edition's close check, its steps before closing.
    Form->SajatZarasEllenorzes = [Form, f] { return TolvenkTaskaZaras::TaskaFormCloseQuery(Form, f); };
    Form->BezarasElottiLepes = [Form, f] { TolvenkTaskaZaras::TaskaCikkFormClose(Form, f); };
    Form->SajatNyomtatas = [Form, f](bool Egyedi) { TolvenkTaskaZaras::TaskaNyomtatas(Form, f, Egyedi); };
    Peldany = f;
}

}  // namespace

// Has to run before a job-bag editor is created, as the factory is looked up by the name tolvenk.
// The reload hook does nothing while no page exists.
void Regisztralas()
{
    Taska::TaskaFormKiegeszitok[QStringLiteral("tolvenk")] = [](TTaskaForm* Form) { Letrehozas(Form); };
    EditionsHooks.TolvenkParambetoltesProc = [] {
        if (Peldany)
            Peldany->TolvenkParambetoltes();
    };
}

}  // namespace TolvenkAdatlap

// ------------------------------------------------------------------ the data form

namespace {

// Keys of a grid and of everything inside it.
class TBillentyuSzuro : public QObject {
public:
    // The handler returns true for a key it has dealt with.
    TBillentyuSzuro(QObject* Szulo, std::function<bool(int, Qt::KeyboardModifiers)> Kezelo)
        : QObject(Szulo), FKezelo(std::move(Kezelo))
    {
    }
    // Returning true swallows the key press before the widget sees it. Other events, key releases
    // included, pass through.
    bool eventFilter(QObject*, QEvent* E) override
    {
        if (E->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(E);
        return FKezelo(k->key(), k->modifiers());
    }

private:
    std::function<bool(int, Qt::KeyboardModifiers)> FKezelo;
};

// Covers the widgets that exist at this moment; children created later get no filter. It must
// therefore run after the grids are built.
void Szures(QWidget* W, TBillentyuSzuro* Sz)
{
    W->installEventFilter(Sz);
    for (QWidget* g : W->findChildren<QWidget*>())
        g->installEventFilter(Sz);
}

bool KezeltKulcs(int Key)
{
    return Key == Qt::Key_F2 || Key == Qt::Key_F4 || Key == Qt::Key_F8 || Key == Qt::Key_F9 || Key == Qt::Key_Return ||
           Key == Qt::Key_Enter || Key == Qt::Key_PageUp || Key == Qt::Key_PageDown;
}

}  // namespace

// The order matters: the views are bound to the data sources from Adatkeszletek and sit on the
// grids from setupUi, and the key filters need the finished grids.
TTolvenkData::TTolvenkData(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Adatkeszletek();
    setupUi(this);
    Racsok();
    Sugo->setVisible(false);
    // New rows take the edition's defaults; a part posted takes its
    // work-and-turn from its imposition and may be split.
    Taskatag->OnNewRecord = std::bind_front(&TTolvenkData::on_Taskatag_NewRecord, this);
    // sf follows from kiloves at each post, so a value set directly in sf does not survive.
    Taskatag->BeforePost = [](TDataSet* d) { Mezo(d, "sf")->SetAsBoolean(Mezo(d, "kiloves")->AsInteger() > 0); };
    Taskatag->AfterPost = [](TDataSet* d) { TolvenkAdatlap::BontasFelajanlas(d); };
    Taskatag->AfterScroll = std::bind_front(&TTolvenkData::on_Taskatag_AfterScroll, this);
    Tagktg->OnNewRecord = [this](TDataSet* d) {
        TolvenkAdatlap::UjSorAlapertekek(d, VanAdat(Taskatag) ? Mezo(Taskatag, "kod")->AsInteger() : -1);
    };
    MunkaKtg->OnNewRecord = [this](TDataSet* d) { TolvenkAdatlap::UjSorAlapertekek(d, MunkaKod()); };
    connect(Sugo, &QPushButton::clicked, this, [this] { EllenorzesMutatas(); });
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] { TagMegnyitas(); });
    connect(btnGerinc, &QPushButton::clicked, this, [this] {
        if (MunkaKod() >= 0)
            TolvenkSegedablakok::GerincvastagsagMegnyitas(MunkaKod());
    });
    Billentyuk();
    // Loaded whenever the editor loads a job bag.
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(
        this, ErtesitesMethod(this, &TTolvenkData::TervixErtesites, Tvd("TervixErtesites")));
    for (auto [v, d] : {std::pair{tvKtgTagos, KtgTagos}, std::pair{tvKtgMunka, KtgMunka}}) {
        TDataSet* lista = d;
        // Both cost type lists share one label, which shows the remark of the record focused last.
        v->OnFocusedRecordChanged = [this, lista](TcxGridDBTableView*, int, int) {
            lMegjegyzes->setText(VanAdat(lista) ? Mezo(lista, "megjegyzes")->AsString() : QString());
        };
    }
}

// Creates the queries closed; Megnyitas opens them with the calculation's key. The three editable
// ones are given their key column, its sequence and the table to update. KtgTagos offers the cost
// types meant for parts, KtgMunka those meant for the whole calculation.
void TTolvenkData::Adatkeszletek()
{
    Taskatag = CreateTervixQuery(this, Tvd("select * from tag where munka=:kod order by kod"), true, Tvd("kod"),
                                 Tvd("tag_kod_seq"));
    Taskatag->setObjectName(Tvd("Taskatag"));
    Taskatag->SetUpdatingTable(Tvd("tag"));
    Tagktg = CreateTervixQuery(this, Tvd("select * from tagktg where kod=:kod order by id"), true, Tvd("id"),
                               Tvd("tagktg_id_seq"));
    Tagktg->setObjectName(Tvd("Tagktg"));
    Tagktg->SetUpdatingTable(Tvd("tagktg"));
    MunkaKtg = CreateTervixQuery(this, Tvd("select * from munkaktg where kod=:kod order by id"), true, Tvd("id"),
                                 Tvd("munkaktg_id_seq"));
    MunkaKtg->setObjectName(Tvd("MunkaKtg"));
    MunkaKtg->SetUpdatingTable(Tvd("munkaktg"));
    KtgTagos = CreateTervixQuery(this, Tvd("select * from ktg where tag order by nev"));
    KtgMunka = CreateTervixQuery(this, Tvd("select * from ktg where termek order by nev"));
    Gep = CreateTervixQuery(this, Tvd("select * from gep where aktiv=true order by nev"));
    Gep->setObjectName(Tvd("Gep"));
    Tagtipus = CreateTervixQuery(this, Tvd("select * from tagtip order by kod"));
    Hanyadik = CreateTervixQuery(this, Tvd("select count(*) as db from taska where partner=:partner"));
    CheckMV = CreateTervixQuery(this, Tvd("select * from montirvazlat where montirvazlatkod=:kod"));

    dsTaskatag = new TDataSource(this);
    dsTaskatag->SetDataSet(Taskatag);
    // The fields do not exist yet, so the number format is registered to be applied on opening.
    for (TTervixQuery* q : {Tagktg, MunkaKtg})
        kxdstools::SetFieldFormatsOnOpen(q, {Tvd("mennyiseg=,0.####")});
    dsTagktg = new TDataSource(this);
    dsTagktg->SetDataSet(Tagktg);
    dsMunkaKtg = new TDataSource(this);
    dsMunkaKtg->SetDataSet(MunkaKtg);
    dsKtgTagos = new TDataSource(this);
    dsKtgTagos->SetDataSet(KtgTagos);
    dsKtgMunka = new TDataSource(this);
    dsKtgMunka->SetDataSet(KtgMunka);
    dsMunka = new TDataSource(this);
}

// The columns jel, leiras and, for the cost lines, tipusnev belong to calculated fields that
// Megnyitas adds later, so their names must match those used there.
void TTolvenkData::Racsok()
{
    tvTagok = PartnerRacs::Nezet(gridTagok, Tvd("tvTagok"), dsTaskatag,
                                 {{"", "tipusnev", "Típus"}, {"", "db", "Pld"},         {"", "meretx", "X"},
                                  {"", "merety", "Y"},       {"", "oldal", "Old."},     {"", "szin1", "E."},
                                  {"", "szin2", "H."},       {"", "gep", "Gép"},        {"", "szin12", "E2"},
                                  {"", "szin22", "H2"},      {"", "gep2", "Gép2"},      {"", "papirsuly", "g/m2"},
                                  {"", "papirnev", "Papír"}, {"", "szi", "Szi"},        {"", "vagas", "V."},
                                  {"", "vagottx", "V.x."},   {"", "vagotty", "V.y."},   {"", "kiloves", "Kilövés"},
                                  {"", "maxoldal", "Íven"},  {"", "jel", "Jel"},        {"", "leiras", "Leírás"},
                                  {"", "ujranyomas", "Súly számít"}});
    const std::initializer_list<PartnerRacs::TOszlop> sorOszlopok = {
        {"", "db", "x"},           {"", "nev", "Megnevezés"}, {"", "mennyiseg", "Mennyiség"}, {"", "tipusnev", "Típus"},
        {"", "ar", "Ár"},          {"", "taskan", "T."},      {"", "leiras", "Megjegyzés"}};
    tvTagktg = PartnerRacs::Nezet(gridTagktg, Tvd("tvTagktg"), dsTagktg, sorOszlopok);
    tvMunkaKtg = PartnerRacs::Nezet(gridMunkaKtg, Tvd("tvMunkaKtg"), dsMunkaKtg, sorOszlopok);
    tvKtgTagos = PartnerRacs::Nezet(gridKtgTagos, Tvd("tvKtgTagos"), dsKtgTagos, {{"", "nev", "Név"}, {"", "feluletes", "F"}});
    tvKtgMunka = PartnerRacs::Nezet(gridKtgMunka, Tvd("tvKtgMunka"), dsKtgMunka, {{"", "nev", "Név"}, {"", "feluletes", "F"}});
}

// The grids' keys: the parts' own, F8, F9 and Enter on the cost lines,
// Enter and the part's paging on the cost lists.
void TTolvenkData::Billentyuk()
{
    Szures(gridTagok, new TBillentyuSzuro(this, std::bind_front(&TTolvenkData::on_gridTagok_KeyDown, this)));
    for (auto [g, s] : {std::pair{gridTagktg, TSorok::Tag}, std::pair{gridMunkaKtg, TSorok::Munka}}) {
        const TSorok sorok = s;
        Szures(g, new TBillentyuSzuro(this, [this, sorok](int k, Qt::KeyboardModifiers m) {
                   // Only these keys are taken from the grid, and they count as handled even if
                   // SorBillentyu finds no line to work on.
                   if (k != Qt::Key_F8 && k != Qt::Key_F9 && k != Qt::Key_Return && k != Qt::Key_Enter)
                       return false;
                   SorBillentyu(sorok, k, m);
                   return true;
               }));
    }
    for (auto [g, s] : {std::pair{gridKtgTagos, TSorok::Tag}, std::pair{gridKtgMunka, TSorok::Munka}}) {
        const TSorok sorok = s;
        Szures(g, new TBillentyuSzuro(this, [this, sorok](int k, Qt::KeyboardModifiers) {
                   return on_gridKtg_KeyDown(sorok, k);
               }));
    }
    // A double click does the same as Enter on the list.
    tvKtgTagos->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& Kezelve) {
        KtgFelvesz(TSorok::Tag);
        Kezelve = true;
    };
    tvKtgMunka->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& Kezelve) {
        KtgFelvesz(TSorok::Munka);
        Kezelve = true;
    };
}

void TTolvenkData::on_Taskatag_NewRecord(TDataSet* d)
{
    if (VanAdat(dsMunka->DataSet()))
        TolvenkAdatlap::UjTagAlapertekek(d, dsMunka->DataSet());
}

// Keeps the cost lines in step with the current part; with no part the key -1 gives an empty list.
void TTolvenkData::on_Taskatag_AfterScroll(TDataSet*)
{
    // The scroll event can come before Megnyitas has added leiras, so the field is looked up
    // first.
    lTagLeiras->setText(VanAdat(Taskatag) && Taskatag->FindField(Tvd("leiras")) ? Mezo(Taskatag, "leiras")->AsString()
                                                                               : QString());
    TervixQuery::ReopenByParam(Tagktg, Tvd("kod"), VanAdat(Taskatag) ? Mezo(Taskatag, "kod")->AsInteger() : -1, true);
    try {
        Ellenorzes();
    } catch (const std::exception&) {
        // the checks of a part moved to say nothing of their failure
    }
}

bool TTolvenkData::on_gridTagok_KeyDown(int k, Qt::KeyboardModifiers s)
{
    // Enter stays with the grid, although KezeltKulcs lists it.
    if (!KezeltKulcs(k) || k == Qt::Key_Return || k == Qt::Key_Enter)
        return false;
    TagBillentyu(k, s);
    return true;
}

bool TTolvenkData::on_gridKtg_KeyDown(TSorok sorok, int k)
{
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        KtgFelvesz(sorok);
        return true;
    }
    // Page keys in the part cost list step through the parts, so one can add costs to the next
    // part without leaving the list. The move triggers AfterScroll, which loads that part's lines.
    // In the calculation's list they keep their usual meaning.
    if (sorok == TSorok::Tag && (k == Qt::Key_PageUp || k == Qt::Key_PageDown) && VanAdat(Taskatag)) {
        if (k == Qt::Key_PageUp)
            Taskatag->MoveBy(-1);
        else
            Taskatag->MoveBy(1);
        return true;
    }
    return false;
}

TTolvenkData::~TTolvenkData() = default;

void TTolvenkData::TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant&)
{
    // Szerkeszto is set only after construction, while the constructor already subscribes to the
    // notices.
    if (ATipus == seTaskaSzerkesztoBetoltes && Szerkeszto)
        TolvenkParambetoltes();
}

// A key set in FMunkaKod takes precedence over the editor's current calculation; -1 means there is
// none.
int TTolvenkData::MunkaKod() const
{
    if (FMunkaKod >= 0)
        return FMunkaKod;
    TDataSet* m = dsMunka->DataSet();
    return VanAdat(m) ? Mezo(m, "kod")->AsInteger() : -1;
}

void TTolvenkData::Hiba(const std::exception& E)
{
    if (const auto* x = dynamic_cast<const Exception*>(&E))
        frmTervixMsgDialog::TervixErrorMessage(x->Message());
    else
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(E.what()));
}

// Loads calculation Kod into the page. Field setup happens once, the reopening on each call. Kod
// stays in force in FMunkaKod until the caller resets it.
void TTolvenkData::Megnyitas(int Kod)
{
    FMunkaKod = Kod;
    for (TDataSet* d : std::initializer_list<TDataSet*>{KtgTagos, KtgMunka, Gep, Tagtipus})
        if (!d->Active())
            d->Open();
    // The jel field marks that the setup is done; without this test each load would add the
    // calculated fields again.
    if (!Taskatag->FindField(Tvd("jel"))) {
        Taskatag->ParamByName(Tvd("kod"))->SetAsInteger(Kod);
        Taskatag->AddAllFields();
        Taskatag->AddCalcField(Tvd("jel"), &TStringField::Create, 1);
        Taskatag->AddCalcField(Tvd("leiras"), &TStringField::Create, 500);
        Taskatag->OnCalcFields = [this](TDataSet* d) {
            // Read anew for each row, so a changed count or size of the calculation is taken into
            // account. Without a calculation the comparison runs against zeros.
            TDataSet* m = dsMunka->DataSet();
            double pld = 0, x = 0, y = 0;
            if (VanAdat(m)) {
                pld = Mezo(m, "pld")->AsFloat();
                x = Mezo(m, "meretx")->AsFloat();
                y = Mezo(m, "merety")->AsFloat();
            }
            TolvenkAdatlap::TJelTag t;
            t.Fixpld = Mezo(d, "fixpld")->AsBoolean();
            t.Db = Mezo(d, "db")->AsFloat();
            t.MeretX = Mezo(d, "meretx")->AsFloat();
            t.MeretY = Mezo(d, "merety")->AsFloat();
            t.Montir = Mezo(d, "montir")->AsBoolean();
            t.Masol = Mezo(d, "masol")->AsBoolean();
            t.Nobeig = Mezo(d, "nobeig")->AsBoolean();
            t.Csomagolas = Mezo(d, "csomagolas")->AsInteger();
            t.Plushoz = Mezo(d, "plushoz")->AsFloat();
            t.Plushoz2 = Mezo(d, "plushoz2")->AsFloat();
            t.Mutacio = Mezo(d, "mutacio")->AsInteger();
            t.Mutacio2 = Mezo(d, "mutacio2")->AsInteger();
            t.Mutacio3 = Mezo(d, "mutacio3")->AsInteger();
            t.Lemezcsere = Mezo(d, "lemezcsere")->AsInteger();
            Mezo(d, "jel")->SetAsString(TolvenkAdatlap::TagJel(t, pld, x, y) ? QStringLiteral("!") : QString());
            QString leiras;
            // The description needs both page counts and a calculation. If building it fails, the
            // text stays empty and the grid goes on displaying.
            if (Mezo(d, "maxoldal")->AsInteger() > 0 && Mezo(d, "oldal")->AsInteger() > 0 && VanAdat(m)) {
                try {
                    leiras = GyekDataModule::GetTolvenkTagLeiras(d, m);
                } catch (const std::exception&) {
                    leiras.clear();
                }
            }
            Mezo(d, "leiras")->SetAsString(leiras);
        };
        // A new cut count gives the cut sheet; a second pass without colours
        // has no machine.
        Mezo(Taskatag, "vagas")->OnChange = [this](TField*) { VagottIvSzamitas(); };
        dsTaskatag->OnDataChange = [this](TDataSource*, TField* F) {
            // A null field means the whole record changed, for example by scrolling; only edits of
            // a single field matter here.
            if (!F || (Taskatag->State() != dsEdit && Taskatag->State() != dsInsert))
                return;
            // True for 0 and 0 as well as for 1 and -1. The test for gep2 above 0 also ends the
            // chain, since clearing gep2 is itself a field change and arrives here again.
            if (Mezo(Taskatag, "szin22")->AsInteger() == -Mezo(Taskatag, "szin12")->AsInteger() &&
                Mezo(Taskatag, "gep2")->AsInteger() > 0)
                Mezo(Taskatag, "gep2")->SetAsInteger(0);
        };
    }
    for (TTervixQuery* q : {Tagktg, MunkaKtg})
        if (!q->FindField(Tvd("tipusnev"))) {
            // The key -1 matches no lines; it serves only while the fields are being set up, and
            // the real key follows below.
            q->ParamByName(Tvd("kod"))->SetAsInteger(-1);
            q->AddAllFields();
            q->AddCalcField(Tvd("tipusnev"), &TStringField::Create, 50);
            q->OnCalcFields = [](TDataSet* d) {
                TClientDataSet* t = TolvenkMuvelet::KtgTipusok();
                Mezo(d, "tipusnev")
                    ->SetAsString(t->Locate(Tvd("kod"), Mezo(d, "tipus")->AsInteger()) ? Mezo(t, "nev")->AsString()
                                                                                      : QString());
            };
        }
    TervixQuery::ReopenByParam(MunkaKtg, Tvd("kod"), Kod, true);
    // The parts are reopened before Tagktg, because the key for its lines comes from the current
    // part.
    TervixQuery::ReopenByParam(Taskatag, Tvd("kod"), Kod, true);
    TervixQuery::ReopenByParam(Tagktg, Tvd("kod"), VanAdat(Taskatag) ? Mezo(Taskatag, "kod")->AsInteger() : -1, true);
    TDataSet* m = dsMunka->DataSet();
    if (VanAdat(m)) {
        lPld->setText(Mezo(m, "pld")->AsString());
        lMeret->setText(Mezo(m, "meretx")->AsString() + QStringLiteral(" x ") + Mezo(m, "merety")->AsString() +
                        QStringLiteral(" x ") + Mezo(m, "meretz")->AsString());
        lOldal->setText(Mezo(m, "oldal")->AsString());
        lKiteritett->setText(Mezo(m, "vmeretx")->AsString() + QStringLiteral(" x ") + Mezo(m, "vmerety")->AsString());
    }
    Ellenorzes();
}

void TTolvenkData::TolvenkParambetoltes()
{
    if (!Szerkeszto || !VanAdat(Szerkeszto->Taska))
        return;
    TDataSet* t = Szerkeszto->Taska;
    QString felirat = Tvd("Táska-szerkesztő - ") + Mezo(t, "taskaszam")->AsString();
    if (Mezo(t, "torolt")->AsBoolean())
        felirat += Tvd("              MEGSZÜNTETETT");
    Szerkeszto->setWindowTitle(felirat);
    // The editor's calculations are reloaded for this job bag first, as MunkaKod() below reads
    // their current row.
    TervixQuery::ReopenByParam(Szerkeszto->Munka, Tvd("taska"), Mezo(t, "szam")->AsInteger(), true);
    // Clearing the override makes MunkaKod() return the editor's row, not the key of an earlier
    // load. It is cleared again after Megnyitas, so that later calls follow the row the user is
    // on.
    FMunkaKod = -1;
    Megnyitas(MunkaKod());
    FMunkaKod = -1;
}

void TTolvenkData::Ujrakalkulalas()
{
    // The calculation works from stored rows, so pending edits are posted first. The part comes
    // last, as its post may offer a split and reload the cost lines.
    for (TDataSet* d : std::initializer_list<TDataSet*>{dsMunka->DataSet(), MunkaKtg, Tagktg, Taskatag})
        if (d && (d->State() == dsEdit || d->State() == dsInsert))
            d->Post();
    const int kod = MunkaKod();
    if (kod < 0)
        return;
    const int tag = VanAdat(Taskatag) ? Mezo(Taskatag, "kod")->AsInteger() : -1;
    // The row number is the fallback if the part's key is gone afterwards: from row 5 with 4 parts
    // left, the cursor goes to row 4.
    const int sor = VanAdat(Taskatag) ? Taskatag->RecNo() : 0;
    TolvenkKalk::TolvenkKalkulacio(kod);
    Taskatag->Refresh();
    if (!Taskatag->Locate(Tvd("kod"), tag) && VanAdat(Taskatag))
        Taskatag->SetRecNo(std::min(sor, Taskatag->RecordCount()));
    if (auto* m = qobject_cast<TTervixQuery*>(dsMunka->DataSet()); m && m->Active())
        m->Refresh();
    MunkaKtg->Refresh();
}

void TTolvenkData::Bezaras()
{
    // Pending edits are saved, not dropped, before each query closes.
    for (TTervixQuery* q : {MunkaKtg, Tagktg, Taskatag}) {
        if (q->State() == dsEdit || q->State() == dsInsert)
            q->Post();
        q->Close();
    }
}

// Runs the checks on the current part, shows or hides the warning button accordingly and returns
// the warnings, an empty list if there are none.
QStringList TTolvenkData::Ellenorzes()
{
    TTolvenkCheckTagForm* c = TolvenkCheckTag::GetCheckTagForm();
    c->Jelzo(Sugo);
    const bool van = c->Checktag(Taskatag, Gep);
    Sugo->setVisible(van);
    return van ? c->Figyelmeztetesek() : QStringList();
}

void TTolvenkData::EllenorzesMutatas()
{
    // The checks run again, so the window shows the present state and does not open if the
    // warnings have gone.
    if (Ellenorzes().isEmpty())
        return;
    TTolvenkCheckTagForm* c = TolvenkCheckTag::GetCheckTagForm();
    c->show();
    c->raise();
}

void TTolvenkData::VagottIvSzamitas()
{
    // With ivesites set, the cut sheet size is left as entered.
    if (!VanAdat(Taskatag) || Mezo(Taskatag, "ivesites")->AsBoolean())
        return;
    double x = Mezo(Taskatag, "vagottx")->AsFloat(), y = Mezo(Taskatag, "vagotty")->AsFloat();
    // The paper size goes in as whole numbers. An unknown cut count brings a message, and the
    // stored cut size stays.
    if (!TolvenkSegedek::IvMeret(Mezo(Taskatag, "vagas")->AsInteger(), std::nearbyint(Mezo(Taskatag, "papiry")->AsFloat()),
                                 std::nearbyint(Mezo(Taskatag, "papirx")->AsFloat()), x, y)) {
        frmTervixMsgDialog::TervixShowMessage(TolvenkSegedek::IsmeretlenVagasszam());
        return;
    }
    if (Taskatag->State() == dsBrowse)
        Taskatag->Edit();
    Mezo(Taskatag, "vagottx")->SetAsFloat(x);
    Mezo(Taskatag, "vagotty")->SetAsFloat(y);
}

void TTolvenkData::TagBillentyu(int Key, Qt::KeyboardModifiers Shift)
{
    try {
        // F4 comes before the test for rows, because it must also work in an empty list to add the
        // first part.
        if (Key == Qt::Key_F4 && !(Shift & Qt::ShiftModifier)) {
            if (MunkaKod() >= 0)
                Taskatag->Append();
            return;
        }
        if (!VanAdat(Taskatag))
            return;
        const int kod = Mezo(Taskatag, "kod")->AsInteger();
        if (Key == Qt::Key_F2) {
            if (Taskatag->State() == dsEdit || Taskatag->State() == dsInsert)
                Taskatag->Post();
            Taskatag->Edit();
            // The dialog works on the row in edit state, so refusing it restores the old values
            // with Cancel. Accepting it posts, which sets sf and may offer a split.
            if (TolvenkTag2::TagBeallitas(Taskatag, true, Gep))
                Taskatag->Post();
            else
                Taskatag->Cancel();
        } else if (Key == Qt::Key_F8) {
            if (!frmTervixMsgDialog::TervixQuestion(Tvd("Valóban törölni kívánja a kiválasztott tagot?")))
                return;
            // Pending edits are dropped, as posting them would store a part about to be deleted
            // and could offer a split.
            Taskatag->Cancel();
            TolvenkAdatlap::TagTorles(kod);
            Taskatag->Refresh();
        } else if (Key == Qt::Key_F9) {
            // The copy is made from the stored row, so unsaved edits have to be posted first.
            if (Taskatag->State() == dsEdit || Taskatag->State() == dsInsert)
                Taskatag->Post();
            TolvenkAdatlap::TagMasolas(kod);
            Taskatag->Refresh();
            Taskatag->Locate(Tvd("kod"), kod);
            Tagktg->Refresh();
        }
    } catch (const std::exception& e) {
        // a failed copy or delete is shown, and the grid shows what is stored
        Hiba(e);
        // Re-reading is skipped while a row is being edited, so the user's input is not lost with
        // the error.
        if (Taskatag->State() == dsBrowse)
            Taskatag->Refresh();
    }
}

void TTolvenkData::SorBillentyu(TolvenkAdatlap::TSorok Sorok, int Key, Qt::KeyboardModifiers Shift)
{
    TTervixQuery* q = Sorok == TSorok::Tag ? Tagktg : MunkaKtg;
    try {
        // Enter is handled before the test for rows, so the line editor also opens on an empty
        // list.
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            if (q->Active())
                TolvenkMuvelet::TolvenkMuveletSzerkeszt(q);
            return;
        }
        if (!VanAdat(q))
            return;
        const int id = Mezo(q, "id")->AsInteger();
        if (Key == Qt::Key_F8) {
            q->Delete();
        } else if (Key == Qt::Key_F9) {
            // Ctrl+F9 moves and plain F9 copies. After a move the old id no longer exists, so the
            // cursor goes to the new line; after a copy it stays on the original.
            const bool athelyez = Shift & Qt::ControlModifier;
            const int uj = TolvenkAdatlap::SorMasolas(Sorok, id, athelyez);
            q->Refresh();
            q->Locate(Tvd("id"), athelyez ? uj : id);
        }
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

// Adds the cost type selected in the list to the current part or calculation. With no type
// selected or no owner for the line, nothing happens.
void TTolvenkData::KtgFelvesz(TolvenkAdatlap::TSorok Sorok)
{
    TDataSet* lista = Sorok == TSorok::Tag ? KtgTagos : KtgMunka;
    TTervixQuery* q = Sorok == TSorok::Tag ? Tagktg : MunkaKtg;
    const int kod = Sorok == TSorok::Tag ? (VanAdat(Taskatag) ? Mezo(Taskatag, "kod")->AsInteger() : -1) : MunkaKod();
    if (!VanAdat(lista) || kod < 0)
        return;
    try {
        const int id = TolvenkAdatlap::KtgFelvetel(Sorok, kod, Mezo(lista, "kod")->AsInteger());
        if (Sorok == TSorok::Tag) {
            // the part may have taken the cost type's colour
            Taskatag->Refresh();
            Taskatag->Locate(Tvd("kod"), kod);
        }
        // The line was inserted by SQL, so the query is reopened for its owner before the new id
        // can be found.
        TervixQuery::ReopenByParam(q, Tvd("kod"), kod, true);
        q->Locate(Tvd("id"), id);
    } catch (const std::exception& e) {
        Hiba(e);
    }
}

void TTolvenkData::TagMegnyitas()
{
    if (!VanAdat(Taskatag))
        return;
    // The editor changes the row directly, so it must be in edit state; a row already being edited
    // or inserted is kept as it is.
    if (Taskatag->State() == dsBrowse)
        Taskatag->Edit();
    if (TolvenkTag::TagSzerkesztes(Taskatag, dsMunka->DataSet())) {
        // The row may no longer be in edit state when the editor returns, so it is posted only if
        // it still is.
        if (Taskatag->State() == dsEdit || Taskatag->State() == dsInsert)
            Taskatag->Post();
        const int kod = Mezo(Taskatag, "kod")->AsInteger();
        // a split in the editor made a part of its own
        Taskatag->Refresh();
        Taskatag->Locate(Tvd("kod"), kod);
    } else {
        Taskatag->Cancel();
    }
}
