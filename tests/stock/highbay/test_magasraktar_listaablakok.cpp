// The putaway and retrieval list windows on the test server: their columns,
// the operations on several selected rows, the row styles.

#include "framework/alkalmazasakciok.h"
#include "hooks/finishedgoodshooks.h"
#include "stock/highbay/magasraktarakciok.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarinit.h"
#include "stock/highbay/magasraktarlistak.h"
#include "stock/highbay/mrbetarolas.h"
#include "stock/highbay/mrkateglista.h"
#include "stock/highbay/mrrakhelylista.h"
#include "stock/highbay/mrraktarblokklista.h"
#include "tests/stock/highbay/magasraktarfixture.h"

#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QToolButton>
#include <QColor>
#include <QMenu>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>

namespace test_magasraktar_listaablakok {

namespace {

namespace MRL = MagasRaktarListak;

// Gives the tests one starting state on top of the base suite and the means to drive a list
// window. A test queues the dialogs it expects in a TDialogScript, calls the function that opens
// the window, and checks Ok() afterwards. The plan codes, packages and locations set here come
// back in the expected strings below, so a change to one row has to be followed through the tests.
class MagasRaktarListaAblakok : public tvxtest::MagasRaktarSuite {
protected:
    void SetUp() override
    {
        // The base suite goes first, because the plans refer to stores, articles, packages and
        // locations that must already be there.
        tvxtest::MagasRaktarSuite::SetUp();
        // Plans 1 to 3 are retrievals (betarolas false) and plan 4 is a putaway into store 3 with
        // no location yet. The retrievals differ on purpose: plan 2 is urgent and bound for store
        // 3, plan 1 is neither, and plan 3 leaves both columns null, which must read like "not
        // urgent" and "no target store".
        Db().Exec(
            L("insert into mrmozgasterv (kod, aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam, cikkszam,"
              " mrrakhely, rakhelynev, sos_mozgas, attarol_raktarba) values"
              " (1, true, false, 1, 100, 10, 'CS10', 'P-100', 1, 'A01', false, null),"
              " (2, true, false, 1, 300, 31, 'KCS31', 'K-30', 1, 'A01', true, 3),"
              " (3, true, false, 1, 200, 20, '20', 'T-7', 2, 'B01', null, null),"
              " (4, true, true, 3, 100, 12, 'CS12', 'P-100', null, null, false, null)"));
    }
    // The list window comes next: the first aSorok rows are selected and the operation
    // of that caption runs in it (after aElotte); the dialogs it shows are
    // the entries added to the script after this one.
    static void Ablakban(TDialogScript& s, const char* aCaption, int aSorok,
                         const std::function<void()>& aElotte = nullptr)
    {
        // The handler runs later, when the window opens, so everything it needs is captured by
        // value. aCaption is captured as a bare pointer and has to outlive the script; the callers
        // pass string literals.
        s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [aCaption, aSorok, aElotte](TForm* d) {
            auto* f = qobject_cast<TTervixSQLFuttatasForm*>(d);
            QList<int> sorok;
            // Selects by position in the grid, 0 to aSorok - 1, not by plan code, so which records
            // are hit depends on the list's order unless the selection covers the whole list.
            for (int i = 0; i < aSorok; ++i)
                sorok << i;
            f->TableView1->Controller()->SelectRecords(sorok);
            // Runs after the window has read its rows but before the operation starts, so a test
            // can change the database behind a list that still shows the old state.
            if (aElotte)
                aElotte();
            // Counts the matches so that a missing or renamed operation fails the test, as does a
            // caption that occurs twice; otherwise nothing would be triggered and the loop would
            // end silently.
            int talalt = 0;
            for (QAction* a : f->pmActions->actions())
                if (a->text() == QString::fromUtf8(aCaption)) {
                    ++talalt;
                    // The dialogs of the operation open inside this call, while this handler is
                    // still running. That is why their entries must follow the window's own entry
                    // in the script.
                    a->trigger();
                }
            EXPECT_EQ(talalt, 1) << aCaption;
            return TModalResult(mrCancel);
        });
    }
};

// Joins the chosen columns of each row into one line, so that the set of rows, their order and
// their values are compared in one go. The retrieval list is read on the default installation, the
// putaway list on installation 7.
TEST_F(MagasRaktarListaAblakok, ListsShowTheOpenPlansOfTheirKind)
{
    // The arguments of Tarol, as the tests use them, are package type, package, article, location,
    // height and load: here a type 1 package 10 of article 100 goes to location 1, taking 1000 of
    // its height and 400 of its load.
    Tarol(1, 10, 100, 1, 1000, 400);
    // Gives location 1 a category. Plans 1 and 2 both name that location, but only package 10 is
    // stored there, and only its row is expected to report "Kategória, " in rakhelyhiba.
    Db().Exec(L("update mrrakhely set kategoria = 5 where kod = 1"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, MRL::MozgasTervListaSQL(false)));
    q->Open();
    QStringList sorok;
    for (; !q->Eof(); q->Next())
        sorok << q->FieldByName(L("csomagszam"))->AsString() + L("|") + q->FieldByName(L("cikknev"))->AsString()
                     + L("|") + q->FieldByName(L("mennyiseg"))->AsString() + L("|")
                     + q->FieldByName(L("atraktarba"))->AsString() + L("|") + q->FieldByName(L("blokknev"))->AsString()
                     + L("|") + q->FieldByName(L("rakhelyhiba"))->AsString() + L("|")
                     + q->FieldByName(L("forgasisebessegnev"))->AsString() + L("|")
                     + (q->FindField(L("fifo_sorrend")) ? L("fifo") : L("-"));
    EXPECT_EQ(sorok.join(L("\n")).toStdString(), "CS10|Ofszet|500||FŐBLOK|Kategória, |Normál|fifo\n"
                                                 "KCS31|Doboz|40|Második|FŐBLOK||Normál|fifo\n"
                                                 "20|T-7/Plakát|67||FŐBLOK||Normál|fifo");
    // Stays in force to the end of the test, so the putaway query below is both built and opened
    // under installation 7.
    tvxtest::TInstallationScope masik(7);
    q.reset(CreateTervixQuery(nullptr, MRL::MozgasTervListaSQL(true)));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(L("raktarnev"))->AsString(), L("Második"));
    // FindField returns null for an absent column, so these two checks demand that the columns are
    // missing from the result, not merely empty.
    EXPECT_EQ(q->FindField(L("fifo_sorrend")), nullptr);
    EXPECT_EQ(q->FindField(L("atraktarba")), nullptr);
}

// Removing three selected rows when the second has no open plan any more:
// the first is removed, the third untouched, the failure shown.
TEST_F(MagasRaktarListaAblakok, RemovalStopsAtTheFirstFailure)
{
    TDialogScript s;
    // Plan 2 is closed after the window has loaded it, so the operation still works on three
    // selected rows and meets the closed plan only when it reaches the second.
    Ablakban(s, "Listából töröl", 3, [] { Db().Exec(L("update mrmozgasterv set aktiv = false where kod = 2")); });
    // The reason is asked for once, before the confirmation, and is written to x_cls_comm of the
    // plan that is really removed; in the result only plan 1 carries it.
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
        qobject_cast<Tfrm_GetValue*>(d)->e_str->SetText(L("Visszavont kiutalás"));
        return TModalResult(mrOk);
    });
    s.Expect(L("Mind a(z) 3 elemet törölni kívánja?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("A törlés nem sikerült!"), L("OK"), TDialogScript::Exact);
    MRL::mrKitarolasiLista(nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Plan 1 stays closed although the next one failed, so the removals are not undone as a group.
    // Joining with || turns a boolean into "true" or "false" in PostgreSQL, and coalesce is needed
    // because a null comment would make the whole line null.
    EXPECT_EQ(Sorok(L("select kod || '|' || aktiv || '|' || coalesce(x_cls_comm, '-') from mrmozgasterv order by kod")),
              "1|false|Visszavont kiutalás\n2|false|-\n3|true|-\n4|true|-");
}

// Each row is inverted on its own, not set to a common value. The plans start as false, true and
// null; the first pass gives t, f, t, so null counts as not urgent, and the second gives f, t, f.
TEST_F(MagasRaktarListaAblakok, UrgencyToggledForTheSelectedRows)
{
    // The second pass works on what the first one wrote, so the two expected results cannot be
    // swapped. All three open retrievals are selected, so the order of the list does not matter.
    for (const char* vart : {"t\nf\nt", "f\nt\nf"}) {
        TDialogScript s;
        Ablakban(s, "Kijelölt elem SOS (ki/be)", 3);
        s.Expect(L("Mind a(z) 3 elemet módosítja?"), L("Igen"), TDialogScript::Exact);
        MRL::mrKitarolasiLista(nullptr);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(L("select sos_mozgas from mrmozgasterv where not betarolas order by kod")), vart);
    }
}

// Several plans sent to another store: one question, the picker once.
TEST_F(MagasRaktarListaAblakok, PutawayPlansSentToAnotherStoreTogether)
{
    // A second open putaway plan is needed, because the shared data holds only one and the
    // operation is to run on two rows.
    Db().Exec(L("insert into mrmozgasterv (kod, aktiv, betarolas, mrraktar, mrcikk, csomagkod, csomagszam)"
                " values (5, true, true, 3, 300, 31, 'KCS31')"));
    int valasztas = 0;
    // Stands in for the store picker: it counts its calls, answers with store 1 and returns true
    // for "chosen". It holds a reference to a local variable, so the hook must be cleared before
    // the test returns.
    MagasRaktarDatamodule::MagasRaktarValasztas = [&valasztas](int& r) {
        ++valasztas;
        r = 1;
        return true;
    };
    TDialogScript s;
    Ablakban(s, "Más raktárba", 2);
    s.Expect(L("Mind a(z) 2 elemet át ugyanoda kívánja áthelyezni?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("Kijelölt csomagok célraktára módosítva."), L("OK"), TDialogScript::Exact);
    MRL::mrBetarolasiLista(nullptr);
    MagasRaktarDatamodule::MagasRaktarValasztas = nullptr;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(valasztas, 1);
    // Both putaway plans started in store 3, so "1" twice shows that the single answer was applied
    // to each of them.
    EXPECT_EQ(Sorok(L("select mrraktar from mrmozgasterv where betarolas order by kod")), "1\n1");
    // Moving the plan also rewrites the place text of the package itself, here with the name of
    // the new store, Automata.
    EXPECT_EQ(Db().QueryValue(L("select helykod from cikk_csomag where kod = 12")), L("<Betárolás ide: Automata>"));
}

// Fixes the precedence of the row styles as a table. Each case keeps the weaker conditions set
// where it can, so a changed order of the checks shows up as a wrong style name.
TEST_F(MagasRaktarListaAblakok, RetrievalRowStyles)
{
    struct Eset {
        const char* Hiba;
        const char* At;
        bool Sos;
        // A QVariant and not a bool, because the value can be missing. With FIFO in use a missing
        // value is treated like false: a row that is not urgent and has no value gets styleSarga.
        QVariant Fifo;
        bool FifoTelepites;
        const char* Stilus;
    } esetek[] = {
        {"Cikk, ", "Második", true, false, true, "styleKisKitty"},
        {"", "Második", true, false, true, "styleKek"},
        {"", "", true, true, true, "styleNarancs"},
        {"", "", true, false, true, "styleSarga"},
        {"", "", false, QVariant(), true, "styleSarga"},
        {"", "", true, false, false, "styleNarancs"},
        {"", "", false, true, true, ""},
    };
    // Read from the top, a location fault wins over everything, then a target store, then a false
    // or missing FIFO value, then urgency. The same urgent row with Fifo false gives styleSarga
    // when FifoTelepites is true and styleNarancs when it is false, since the FIFO value is then
    // ignored.
    for (const Eset& e : esetek)
        EXPECT_EQ(MRL::KitarolasiSorStilusa(QString::fromUtf8(e.Hiba), QString::fromUtf8(e.At), e.Sos, e.Fifo,
                                            e.FifoTelepites),
                  QString::fromLatin1(e.Stilus))
            << e.Hiba << e.At << e.Sos;
}

namespace MRR = MRRakhelyLista;

// The location list of a store: fill bands, stored pallets, months since
// the last movement; manual, inactive and deleted locations left out.
TEST_F(MagasRaktarListaAblakok, LocationListShowsFillAndLastMovement)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    // Location 3 has zero capacity, 4 is inactive and 5 is deleted. Location 2 is made completely
    // free at 1900 of 1900 and gets a category. The closed movements, 7 and 13 months old, put
    // locations 2 and 3 into different bands of the last movement.
    Db().Exec(L("insert into mrrakhely (kod, nev, mrraktar, mrblokk, cikktipus, magassag, szabadmagassag, teherbiras,"
                " szabadteherbiras, aktiv, torolt) values (3, 'C01', 1, 1, 1, 0, 0, 0, 0, true, false),"
                " (4, 'D01', 1, 1, 1, 100, 100, 100, 100, false, false), (5, 'E01', 1, 1, 1, 1, 1, 1, 1, true, true),"
                " (6, 'Polc', 2, 0, 0, 1, 1, 1, 1, true, false);"
                "update mrrakhely set kategoria = 5, szabadmagassag = 1900, magassag = 1900 where kod = 2;"
                "insert into mrmozgasterv (aktiv, betarolas, mrcikk, csomagkod, mrrakhely, x_cls_date) values"
                " (false, true, 100, 99, 2, now() - interval '7 months'),"
                " (false, true, 100, 98, 3, now() - interval '13 months')"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, MRR::mrRakhelyListaSQL(1)));
    q->ParamByName(L("raktar"))->SetValue(1);
    q->Open();
    // Must come after Open: it sets captions and visibility on the fields of the query, which the
    // checks after the loop read back.
    MRR::mrRakhelyListaMezok(q.get());
    QStringList sorok;
    for (; !q->Eof(); q->Next()) {
        QStringList s;
        for (const char* m : {"mrnev", "mbnev", "mhnev", "elemtipus", "palettak", "magassag_stat", "teherbiras",
                              "szabadteherbiras", "teherbiras_stat", "sebesseg", "rhkateg", "utolso_mozgas"})
            s << q->FieldByName(QLatin1String(m))->AsString();
        sorok << s.join(L("|"));
    }
    // The bands tell the free share. B01 has 1000 of 1000 free and shows 80-100%; A01 has 600 of
    // 1000, exactly 60%, and falls into 40-60%, so an upper limit belongs to the lower band. C01
    // has no capacity to divide by and shows N/A.
    EXPECT_EQ(sorok.join(L("\n")).toStdString(),
              "Automata|FŐBLOK|A01|Alapanyag|1|40-60%|1000|600|40-60%|Normál||< 1 hó\n"
              "Automata|FŐBLOK|B01|Alapanyag|0|80-100%|1000|1000|80-100%|Normál|Hűtött|6 - 12 hó\n"
              "Automata|FŐBLOK|C01|Alapanyag|0|N/A|0|0|N/A|Lassú||> 12 hó");
    // The query stands past its last row here, which does no harm, as captions and visibility
    // belong to the field and not to a record.
    EXPECT_EQ(q->FieldByName(L("szabadmagassag"))->DisplayLabel(), L("Szabad magasság (mm)"));
    EXPECT_FALSE(q->FieldByName(L("kod"))->Visible());
    q.reset(CreateTervixQuery(nullptr, MRR::mrRakhelyListaSQL(3)));
    q->ParamByName(L("raktar"))->SetValue(3);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 0);
}

// "Tárolt elemek" takes one location: its contents with their captions and
// operations; an empty location says so.
TEST_F(MagasRaktarListaAblakok, StoredElementsOfOneLocation)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    // The first argument is the package type and the fourth the location, so this finished-goods
    // package joins package 10 on location 1.
    Tarol(3, 31, 300, 1, 300, 20.5);
    TDialogScript s;
    // With two rows selected the operation must refuse; with one row, in the second window, it
    // opens the contents. Each scripted window is used up by one of the two calls further down.
    Ablakban(s, "Tárolt elemek", 2);
    s.Expect(L("Ez a művelet csak 1 kijelölt elemen hajtható végre"), L("OK"), TDialogScript::Exact);
    Ablakban(s, "Tárolt elemek", 1);
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* d) {
        auto* f = qobject_cast<TTervixSQLFuttatasForm*>(d);
        EXPECT_EQ(f->Caption(), L("Tárolt tételek - A01"));
        TDataSet* q = f->TableView1->DataController()->DataSet();
        QStringList sorok;
        for (q->First(); !q->Eof(); q->Next())
            sorok << q->FieldByName(L("csomagszam"))->AsString() + L("|") + q->FieldByName(L("cikktipusnev"))->AsString()
                         + L("|") + q->FieldByName(L("statusz"))->AsString() + L("|")
                         + q->FieldByName(L("kitarolaskod"))->AsString();
        // The last column is the code of the open retrieval plan, 1 for package 10 and 2 for
        // package 31. Those shared plans are also what gives both rows the status "Kitárolási
        // listán".
        EXPECT_EQ(sorok.join(L("\n")).toStdString(), "CS10|Alapanyag|Kitárolási listán|1\nKCS31|Készáru|Kitárolási listán|2");
        EXPECT_EQ(q->FieldByName(L("csomagszam"))->DisplayLabel(), L("Csomag vonalkód"));
        EXPECT_FALSE(q->FieldByName(L("kitarolaskod"))->Visible());
        QStringList muveletek;
        for (QAction* a : f->pmActions->actions())
            muveletek << a->text();
        EXPECT_TRUE(muveletek.contains(L("Raktárközi áttárolás..."))) << muveletek.join(L(",")).toStdString();
        return TModalResult(mrCancel);
    });
    MRR::mrRakhelyListaMutatasa(nullptr, 1);
    MRR::mrRakhelyListaMutatasa(nullptr, 1);
    s.Expect(L("Nincs tárolt elem ezen a rakhelyen!"), L("OK"), TDialogScript::Exact);
    // Location 2 counts as empty although plan 3 names it: a plan alone puts nothing on a
    // location.
    MRR::RakhelyTaroltElemeiMutatasa(2, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The location editor: a used location shows its free share and keeps its
// sizes; saving an empty one sets its free room to its capacity; the
// minimums are checked first.
TEST_F(MagasRaktarListaAblakok, LocationEditorKeepsAUsedLocationsSizes)
{
    // A round height makes the share easy to follow: the package below takes 300 of 1000, which
    // leaves 700, or 70%.
    Db().Exec(L("update mrrakhely set magassag = 1000, szabadmagassag = 1000 where kod = 1"));
    Tarol(1, 10, 100, 1, 300, 40);
    std::unique_ptr<TfrmMRBetarolas, TFormDeleter> d(CreateForm<TfrmMRBetarolas>(nullptr));
    // Editing mode is switched on before Init loads location 1, and the caption and the disabled
    // size field are then checked on a form that is never shown.
    d->SzerkesztoElemek(true);
    d->Init(1);
    EXPECT_EQ(d->Caption(), L("A01 rakhely tulajdonságok (70% szabad)"));
    // isVisibleTo asks whether the label would be visible if the form were; isVisible would be
    // false for anything on a form that has not been shown.
    EXPECT_TRUE(d->lblFigyelmeztetes->isVisibleTo(d.get()));
    EXPECT_FALSE(d->seMagassag->isEnabled());
    TDialogScript s;
    Ablakban(s, "Módosítás...", 1);
    s.ExpectForm(L("TfrmMRBetarolas"), [](TForm* f) {
        auto* e = qobject_cast<TfrmMRBetarolas*>(f);
        EXPECT_EQ(e->Caption(), L("A01 rakhely tulajdonságok (70% szabad)"));
        // 1100 is above the height of 1000, so OK brings up the message, leaves ModalResult at
        // mrNone and keeps the editor open. The same editor is then corrected and accepted, which
        // shows that a refused attempt does not spoil the next one.
        e->seMinMagassag->SetValue(1100);
        e->btnOk->click();
        EXPECT_EQ(e->ModalResult(), mrNone);
        e->seMinMagassag->SetValue(0);
        e->cbKategoria->SetItemIndex(e->cbKategoria->Items().indexOf(L("Hűtött")));
        e->btnOk->click();
        // Passes on the result the editor reached itself, so the list sees mrOk only if the second
        // click was accepted.
        return e->ModalResult();
    });
    s.Expect(L("A minimum magasság nem haladhatja meg a tényleges magasságot!"), L("OK"), TDialogScript::Exact);
    MRR::mrRakhelyListaMutatasa(nullptr, 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // concat_ws skips nulls, so three values for four columns mean that mrcikk is null. The free
    // height is still 700: saving a used location must not reset it to 1000.
    EXPECT_EQ(Sorok(L("select concat_ws('|', magassag, szabadmagassag, kategoria, mrcikk) from mrrakhely"
                      " where kod = 1")),
              "1000|700|5");
    // The form is loaded again for location 2, which holds nothing. Its new height of 1500 must
    // therefore arrive in the free height as well.
    d->Init(2);
    d->seMagassag->SetValue(1500);
    EXPECT_TRUE(d->SaveRakhely(2));
    EXPECT_EQ(Sorok(L("select magassag || '|' || szabadmagassag from mrrakhely where kod = 2")), "1500|1500");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

// The test putaway of a described pallet: the fitting locations offered,
// the chosen one takes a marked test row.
// The candidate list's two buttons: "Rakhely..." edits the current
// candidate and the list is refreshed after OK; "Egyéb rakhely..." edits a
// location named in a dialog (trimmed, any case), an unknown name is said
// and opens nothing.
TEST_F(MagasRaktarListaAblakok, TheCandidateListEditsItsOrANamedLocation)
{
    // Moves the putaway plan of package 12 to store 1 and gives it sizes and a weight, so that
    // there are locations to offer for it.
    Db().Exec(L("update mrmozgasterv set mrraktar = 1, meret_x = 800, meret_y = 1200, magassag = 500, tomeg = 100"
                " where kod = 4"));
    // One row with csomagszam is all this caller supplies; the plan of that package provides the
    // rest.
    std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, L("select 'CS12' as csomagszam")));
    lista->Open();
    // Builds a handler for the name dialog, so that both attempts share the caption check and
    // differ only in the text typed. The name is kept as a pointer, which is fine for the literals
    // passed below.
    const auto nev = [](const char* aNev) {
        return [aNev](TForm* d) {
            auto* g = qobject_cast<Tfrm_GetValue*>(d);
            EXPECT_EQ(g->Caption(), L("Rakhely módosításához adja meg a rakhely nevét"));
            g->e_str->SetText(QString::fromUtf8(aNev));
            g->b_OK->click();
            return g->ModalResult();
        };
    };
    int maxpaletta = 0;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* d) {
        auto* f = qobject_cast<TTervixSQLFuttatasForm*>(d);
        EXPECT_EQ(f->InfoGomb1->text(), L("Rakhely..."));
        EXPECT_EQ(f->InfoGomb2->text(), L("Egyéb rakhely..."));
        EXPECT_TRUE(f->InfoGomb1->isVisibleTo(f));
        EXPECT_TRUE(f->InfoGomb2->isVisibleTo(f));
        TDataSet* q = f->SQLSource->DataSet();
        EXPECT_EQ(q->FieldByName(L("rakhelynev"))->AsString(), L("A01"));
        f->InfoGomb1->click();
        // Read inside the handler, while the window and its data set still exist, and directly
        // after the editor has closed, so that it shows whether the list was read again.
        maxpaletta = q->FieldByName(L("maxpaletta"))->AsInteger();
        f->InfoGomb2->click();
        f->InfoGomb2->click();
        return TModalResult(mrCancel);
    });
    s.ExpectForm(L("TfrmMRBetarolas"), [](TForm* f) {
        EXPECT_TRUE(f->Caption().startsWith(L("A01 rakhely tulajdonságok"))) << f->Caption().toStdString();
        // The value is written straight to the database and the editor just answers OK. The list
        // can show 5 only by running its query again, not by taking values over from the form.
        Db().Exec(L("update mrrakhely set maxpaletta = 5 where kod = 1"));
        return TModalResult(mrOk);
    });
    // The entries follow the order of the clicks: "  zz9 " is searched as "ZZ9" and not found, so
    // no editor may open; the second click finds "b01" as B01.
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), nev("  zz9 "));
    s.Expect(L("A keresett \"ZZ9\" nevű rakhely nem található!"), L("OK"), TDialogScript::Exact);
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), nev("b01"));
    s.ExpectForm(L("TfrmMRBetarolas"), [](TForm* f) {
        EXPECT_TRUE(f->Caption().startsWith(L("B01 rakhely tulajdonságok"))) << f->Caption().toStdString();
        return TModalResult(mrCancel);
    });
    MRL::_ProbaBetarolasLista(lista.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(maxpaletta, 5) << "the list is read again after the editor's OK";
}

// Plays the whole path without a real package: describe a pallet, choose one of the offered
// locations, and find the test row in mrrakhelycikk.
TEST_F(MagasRaktarListaAblakok, TestPutawayRecordsOnTheChosenLocation)
{
    std::unique_ptr<TfrmMRBetarolas, TFormDeleter> d(CreateForm<TfrmMRBetarolas>(nullptr));
    d->Init(0);
    EXPECT_EQ(d->lblMagassag->text(), L("Magasság (mm):"));
    EXPECT_EQ(d->cbSebesseg->Text(), L("Normál"));
    d->cbCsomagtipus->SetItemIndex(0);
    d->eCikkszam->SetText(L("P-100"));
    // Sets the article's element by hand. The article picker would fill it, but it is not used in
    // this test.
    d->FElem = 100;
    d->seSzelesseg->SetValue(800);
    d->seMelyseg->SetValue(1200);
    d->seMagassag->SetValue(500);
    d->ceTeherbiras->SetValue(100);
    TDialogScript s;
    s.ExpectForm(L("TTervixSQLFuttatasForm"), [](TForm* f) {
        auto* w = qobject_cast<TTervixSQLFuttatasForm*>(f);
        EXPECT_EQ(w->Caption(), L("Betárolási lehetőségek"));
        EXPECT_EQ(w->TableView1->DataController()->DataSet()->RecordCount(), 2);
        return TModalResult(mrOk);
    });
    // Matched without Exact, and the text ends before the location name, so the test does not
    // depend on which of the two candidates stands first.
    s.Expect(L("Sikeres betárolás helye:\nRaktár neve: Automata\nBlokk neve: FŐBLOK\nRakhely neve: "), L("OK"));
    d->btnOk->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(d->ModalResult(), mrOk);
    // The test row carries a negative package code, which keeps it apart from the positive codes
    // of the packages used here. concat_ws writes booleans as t and f, unlike the || operator.
    EXPECT_EQ(Sorok(L("select concat_ws('|', teszt, csomagkod < 0, mrcikk, magassag, tomeg) from mrrakhelycikk")),
              "t|t|100|500|100.0000");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

// "Raktárközi áttárolás..." of a location's stored items: the package goes
// onto the retrieval list towards the chosen store.
TEST_F(MagasRaktarListaAblakok, StoredItemsGoTowardsAnotherStore)
{
    // Plan 3 is already an open retrieval of package 20. Without removing it the package would be
    // on the list before the operation starts, and the result could not be put down to the
    // operation.
    Db().Exec(L("delete from mrmozgasterv where kod in (1, 2, 3)"));
    Tarol(2, 20, 200, 2, 500, 50);
    TDialogScript s;
    // The stored-items window has the same class as the other lists, so the helper drives it too;
    // here it selects the one package on location 2.
    Ablakban(s, "Raktárközi áttárolás...", 1);
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* d) {
        auto* g = qobject_cast<Tfrm_GetValue*>(d);
        EXPECT_EQ(g->Caption(), L("Célraktár választása"));
        g->lu_lookup->SetEditValue(3);
        return TModalResult(mrOk);
    });
    MRR::RakhelyTaroltElemeiMutatasa(2, nullptr);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Reads as an active plan, a retrieval and not a putaway, with target store 3 and source
    // location 2.
    EXPECT_EQ(Sorok(L("select concat_ws('|', aktiv, betarolas, attarol_raktarba, mrrakhely) from mrmozgasterv"
                      " where csomagkod = 20 and aktiv")),
              "t|f|3|2");
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

// A finished-goods article picked for the test putaway gives its element
// and its three sizes; a cancelled picker changes nothing.
TEST_F(MagasRaktarListaAblakok, TestPutawayPicksAFinishedGoodsArticle)
{
    Db().Exec(L("update karucikk set meret_z = 150 where kod = 30"));
    std::unique_ptr<TfrmMRBetarolas, TFormDeleter> d(CreateForm<TfrmMRBetarolas>(nullptr));
    d->Init(0);
    d->cbCsomagtipus->SetItemIndex(2);
    int valasz = 0;
    // Replaces the article picker with one that hands over valasz and reports a choice only above
    // zero. At 0 it still writes to aCikk, so the form has to go by the return value. The hook is
    // global and refers to a local variable, so it is cleared before the test ends.
    FinishedGoodsHooks.KaruCikkValasztas = [&valasz](int& aCikk, QObject*) {
        aCikk = valasz;
        return valasz > 0;
    };
    d->btnCikkValasztasClick();
    EXPECT_TRUE(d->eCikkszam->Text().isEmpty());
    valasz = 30;
    d->btnCikkValasztasClick();
    FinishedGoodsHooks.KaruCikkValasztas = nullptr;
    EXPECT_EQ(d->eCikkszam->Text(), L("K-30"));
    // The element is 300, not the article code 30 that the picker returned: the form looks up the
    // element that belongs to the article.
    EXPECT_EQ(d->FElem, 300);
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(d->seSzelesseg->Value()).arg(d->seMelyseg->Value()).arg(d->seMagassag->Value()),
              L("300/200/150"));
}

// The block list: counts and load of the store's blocks; deactivation asks
// first and refuses a block holding goods; with Ctrl the block is deleted
// after its checks and the question.
TEST_F(MagasRaktarListaAblakok, BlockListTogglesAndDeletesTheBlock)
{
    Tarol(1, 10, 100, 1, 300, 40);
    std::unique_ptr<TfrmMagasRaktarBlokk_Lista, TFormDeleter> f(CreateForm<TfrmMagasRaktarBlokk_Lista>(nullptr));
    // The store has to be set before Init, which loads the blocks of that store.
    f->_Raktar = 1;
    f->Init();
    EXPECT_EQ(f->Caption(), L("Raktár blokkok"));
    // Reads the current row each time it is called, so it always reflects the present state of the
    // data set.
    const auto sor = [&f] {
        QStringList r;
        for (const char* m : {"raktarnev", "nev", "rakhelyek", "aktivrakhelyek", "hasznaltrakhelyek", "teherbiras"})
            r << f->qData->FieldByName(QLatin1String(m))->AsString();
        return r.join(L("|")).toStdString();
    };
    // Two locations, both active, one of them holding goods, and a load of 2 x 1000 = 2000. The
    // load is the capacity, so the 40 already stored is not taken off.
    EXPECT_EQ(sor(), "Automata|FŐBLOK|2|2|1|2000");
    EXPECT_EQ(f->btnTorol->text(), L("Inaktivál"));
    TDialogScript s;
    // The question comes before the check of the contents, so a refused deactivation shows two
    // dialogs.
    s.Expect(L("Biztosan inaktiválja ezt a blokkot?"), L("Igen"));
    s.Expect(L("A blokkhoz tartozó rakhelyeken nem lehet áru!"), L("OK"), TDialogScript::Exact);
    f->btnTorol->click();
    // Empties the locations and gives them back their full free height and load, so that the
    // stored figures agree with the contents again.
    Db().Exec(L("delete from mrrakhelycikk; update mrrakhely set szabadmagassag = magassag,"
                " szabadteherbiras = teherbiras"));
    s.Expect(L("Biztosan inaktiválja ezt a blokkot?"), L("Igen"));
    f->btnTorol->click();
    EXPECT_EQ(f->btnTorol->text(), L("Aktivál"));
    // Switching the block off also switches off both of its locations; the caption of the button
    // follows the state of the block.
    EXPECT_EQ(Sorok(L("select string_agg(aktiv::text, ',' order by kod) from mrrakhely where mrblokk = 1")),
              "false,false");
    s.Expect(L("Biztosan újra aktiválja ezt a blokkot és minden rakhelyét?"), L("Igen"));
    f->btnTorol->click();
    EXPECT_EQ(f->btnTorol->text(), L("Inaktivál"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Calls the handler with true, the Ctrl variant, so no key has to be simulated. The refusal is
    // read through HibaUzenet and not through the script. Open plans stop only the deletion: the
    // same plans were there when the block was deactivated.
    EXPECT_EQ(HibaUzenet([&f] { f->btnTorolClick(true); }),
              L("Ez a raktárblokk nem törölhető, mert van tervezésben szereplő rakhelye!"));
    Db().Exec(L("delete from mrmozgasterv"));
    s.Expect(L("Biztosan TÖRÖLNI kívánja ezt a blokkot?"), L("Nem"));
    f->btnTorolClick(true);
    // "Nem" must leave the row in place; the same call answered with "Igen" then removes the block
    // from the list and its locations from the table.
    EXPECT_EQ(f->qData->RecordCount(), 1);
    s.Expect(L("Biztosan TÖRÖLNI kívánja ezt a blokkot?"), L("Igen"));
    f->btnTorolClick(true);
    EXPECT_EQ(f->qData->RecordCount(), 0);
    EXPECT_EQ(Sorok(L("select count(*) from mrrakhely where mrblokk = 1")), "0");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Blocking a selection with one stored location blocks none; releasing
// never looks at the contents; a category left empty is written as null.
TEST_F(MagasRaktarListaAblakok, LocationOperationsOnTheSelection)
{
    Tarol(1, 10, 100, 1, 1000, 400);
    // Starts with both locations blocked and in category 5, so each of the three operations has
    // something it could change or must leave alone.
    Db().Exec(L("update mrrakhely set kategoria = 5, tiltott = true"));
    // coalesce turns a null category into 0; without it the joined text would be null and
    // string_agg would drop that location.
    const auto allapot = [] { return Sorok(L("select string_agg(nev || ':' || tiltott || ':' ||"
                                             " coalesce(kategoria, 0), ' ' order by nev) from mrrakhely")); };
    // The order matters. Releasing runs first and must work although A01 holds goods. Blocking
    // then fails because of A01 and must leave B01 released too. The category dialog is last and
    // is accepted with nothing chosen.
    TDialogScript s;
    Ablakban(s, "Kijelölt rakhelyek feloldása...", 2);
    s.Expect(L("Mind a(z) 2 rakhely tiltását feloldja?"), L("Igen"), TDialogScript::Exact);
    Ablakban(s, "Kijelölt rakhelyek tiltása...", 2);
    s.Expect(L("Mind a(z) 2 rakhelyet letiltja?"), L("Igen"), TDialogScript::Exact);
    s.Expect(L("A kijelölt rakhelyeken nem lehet áru!"), L("OK"), TDialogScript::Exact);
    Ablakban(s, "Kijelölt rakhelyek kategória állítása...", 2);
    s.ExpectForm(L("Tfrm_GetValue"), L("OK"));
    s.Expect(L("Mind a(z) 2 elem kategóriáját megváltoztatja?"), L("Igen"), TDialogScript::Exact);
    for (int i = 0; i < 3; ++i)
        MRR::mrRakhelyListaMutatasa(nullptr, 0);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(allapot(), "A01:false:0 B01:false:0");
}

// Everything stored on the selected locations goes onto the retrieval
// list in one transaction; more than five packages ask first, and "Nem"
// writes nothing.
TEST_F(MagasRaktarListaAblakok, EverythingStoredGoesOntoTheRetrievalList)
{
    Db().Exec(L("insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito,"
                " mrraktar_kod, megbontott) select k, 1, 1, 10, 10, 'CS' || k, 1, false"
                " from generate_series(13, 16) k"));
    // Three packages go to location 1 and two to location 2, five in all, which is just under the
    // number that brings up the extra question.
    for (int k : {12, 13, 14})
        Tarol(1, k, 100, 1, 100, 10);
    for (int k : {15, 16})
        Tarol(1, k, 100, 2, 100, 10);
    const auto nyitott = [] { return Db().QueryValue(L("select count(*) from mrmozgasterv where aktiv and not betarolas"
                                                       " and mrcikk = 100")); };
    TDialogScript s;
    Ablakban(s, "Kijelölt rakhelyekről mindent kitárolási listára...", 2);
    s.Expect(L("Mind a(z) 2 kijelölt rakhelyről kitárolási listára vesz minden elemet?"), L("Igen"),
             TDialogScript::Exact);
    MRR::mrRakhelyListaMutatasa(nullptr, 1);
    // Six and not five, because plan 1 of the shared data is an open retrieval of article 100 as
    // well; plans 2 and 3 belong to other articles and are not counted.
    EXPECT_EQ(nyitott(), L("6"));
    // Package 10 is the sixth, one more than the limit. The open retrievals are then deleted so
    // that all six packages can be listed again.
    Tarol(1, 10, 100, 2, 100, 10);
    Db().Exec(L("delete from mrmozgasterv where aktiv and not betarolas"));
    // Counts every plan, closed and open, so any row left behind by a refused or failed run is
    // noticed.
    const auto elotte = Sorok(L("select count(*) from mrmozgasterv"));
    Ablakban(s, "Kijelölt rakhelyekről mindent kitárolási listára...", 2);
    s.Expect(L("Mind a(z) 2 kijelölt rakhelyről kitárolási listára vesz minden elemet?"), L("Igen"),
             TDialogScript::Exact);
    s.Expect(L("Összesen 6 csomag kitárolási listára vételét kezdeményezte,\nfolytatja?"), L("Nem"),
             TDialogScript::Exact);
    MRR::mrRakhelyListaMutatasa(nullptr, 1);
    EXPECT_EQ(Sorok(L("select count(*) from mrmozgasterv")), elotte);
    // The action is one transaction of its own: a package the register
    // cannot list (the last) takes the plans of those before it back.
    Db().Exec(L("update mrrakhelycikk set mrtervkod = null where csomagkod = 10"));
    Ablakban(s, "Kijelölt rakhelyekről mindent kitárolási listára...", 2);
    s.Expect(L("Mind a(z) 2 kijelölt rakhelyről kitárolási listára vesz minden elemet?"), L("Igen"),
             TDialogScript::Exact);
    s.Expect(L("Összesen 6 csomag kitárolási listára vételét kezdeményezte,\nfolytatja?"), L("Igen"),
             TDialogScript::Exact);
    // Package 10 has lost its link to the putaway plan through mrtervkod, so the cause is reported
    // first and the general failure after it. The total must be back at the earlier count,
    // although five packages could have been listed.
    s.Expect(L("A kitárolandó elem betárolási előzménye nem található!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Sikertelen kitárolási listára vétel"), L("OK"), TDialogScript::Exact);
    MRR::mrRakhelyListaMutatasa(nullptr, 1);
    EXPECT_EQ(Sorok(L("select count(*) from mrmozgasterv")), elotte);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The categories: a copy keeps the colour, a new row starts white, the
// colour dialog recolours, and only a category no live location uses is
// deleted.
TEST_F(MagasRaktarListaAblakok, CategoriesCopyRecolourAndDeleteWhenUnused)
{
    Db().Exec(L("update mrkateg set szin = 255 where kod = 5; update mrrakhely set kategoria = 5 where kod = 1"));
    std::unique_ptr<TfrmMRKateg_Lista, TFormDeleter> f(CreateForm<TfrmMRKateg_Lista>(nullptr));
    f->Init();
    EXPECT_EQ(f->Caption(), L("Magasraktár kategóriák"));
    // The form is not shown here, so visibility is asked relative to it.
    EXPECT_FALSE(f->btnOk->isVisibleTo(f.get()));
    EXPECT_TRUE(f->btnMasol->isEnabled());
    // The copy is in the table right after the click, and the cursor stays on it: the colour
    // chosen next lands on the copy, not on the original.
    f->btnMasol->click();
    EXPECT_EQ(Sorok(L("select string_agg(nev || ':' || szin, ' ' order by nev) from mrkateg")),
              "Hűtött:255 Hűtött másolata:255");
    TDialogScript s;
    // The colour is stored as one number with red in the lowest byte: 0 + 128 x 256 + 255 x 65536
    // = 16744448. In the same way 255 is pure red and 16777215 is white.
    s.ExpectColor(QColor(0, 128, 255));
    f->btnEgyeniSzin->click();
    f->qData->Post();
    f->qData->Append();
    f->qData->FieldByName(L("nev"))->SetAsString(L("Új"));
    f->qData->Post();
    EXPECT_EQ(Sorok(L("select string_agg(nev || ':' || szin, ' ' order by nev) from mrkateg")),
              "Hűtött:255 Hűtött másolata:16744448 Új:16777215");
    // The cursor is still on the new row, so the original category has to be found before
    // deleting; going on without it would delete another row.
    ASSERT_TRUE(f->qData->Locate(L("kod"), 5));
    s.Expect(L("Ez a kategória nem törölhető, mert tartozik hozzá rakhely!"), L("OK"), TDialogScript::Exact);
    f->btnTorol->click();
    // Location 1 was the one using the category. Marking it deleted is enough to allow the
    // removal, and only now does the confirmation appear.
    Db().Exec(L("update mrrakhely set torolt = true where kod = 1"));
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"), TDialogScript::Exact);
    f->btnTorol->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(L("select string_agg(nev, ' ' order by nev) from mrkateg")), "Hűtött másolata Új");
}

// The category list's analysis frame keeps a saved layout for the next
// opening; the hidden filter group's settings button opens the saved
// filter-settings dialog on the form's class name and its group.
TEST_F(MagasRaktarListaAblakok, TheCategoryListKeepsItsLayoutAndOpensTheFilterSettings)
{
    {
        // The inner block destroys this form before the second one is created, so the width can
        // come back only from the saved layout.
        std::unique_ptr<TfrmMRKateg_Lista, TFormDeleter> f(CreateForm<TfrmMRKateg_Lista>(nullptr));
        f->Init();
        ASSERT_EQ(f->ElemzoGrid1->FrameGrid(), f->cxGrid1);
        f->tvData->GetColumnByFieldName(L("nev"))->SetWidth(234);
        f->ElemzoGrid1->dxBarButton7Click();
    }
    std::unique_ptr<TfrmMRKateg_Lista, TFormDeleter> f(CreateForm<TfrmMRKateg_Lista>(nullptr));
    f->Init();
    // A saved layout is not applied by itself on opening; it takes the load button, which is
    // enabled because a layout exists.
    EXPECT_NE(f->tvData->GetColumnByFieldName(L("nev"))->Width(), 234);
    ASSERT_TRUE(f->ElemzoGrid1->btnLoadLayout->isEnabled());
    f->ElemzoGrid1->btnLoadLayoutClick();
    EXPECT_EQ(f->tvData->GetColumnByFieldName(L("nev"))->Width(), 234);

    EXPECT_FALSE(f->gbSzures->isVisibleTo(f.get()));
    EXPECT_EQ(f->gbSzures->title(), L("Szűrési beállítások"));
    EXPECT_EQ(f->btnSzuroBeallitasok->toolTip(), L("Beállítások"));
    // click() works on a hidden button as long as it is enabled, so the group does not have to be
    // made visible.
    f->btnSzuroBeallitasok->click();
    // The dialog is a child of the form and still open after the click returns, so it is not modal
    // and needs no script entry; the test closes it itself.
    auto* d = f->findChild<Tfrm_LekerdParamKezeles*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->FTeljesSzekcioNev, Tervix_Lekerdezes_Parameter_Kezelo::SzekcioNev(
                                        QCoreApplication::applicationFilePath(), f.get(), L("TfrmMRKateg_Lista")));
    d->close();
}

// On a batch-level installation the start-up publishes the six actions as
// visible "hldr_" copies into the application-wide list, with the module's
// captions, hints, category, image and tag; each opens its window (by
// layout name). The module's own actions stay hidden; elsewhere nothing is
// published.
TEST_F(MagasRaktarListaAblakok, TheSixActionsArePublishedOnBatchLevelInstallations)
{
    // The list belongs to the whole application, so it is emptied before the test, to count only
    // what is published here, and again at the end, to leave nothing to later tests.
    AlkalmazasAkciok::Torles();
    {
        // The scope ends with the block, so only this first start runs as installation 7.
        const tvxtest::TInstallationScope masik{7};
        MagasRaktarInit::Initialization();
        EXPECT_TRUE(AlkalmazasAkciok::Lista().isEmpty());
    }
    MagasRaktarInit::Initialization();   // installation 1 lists batches
    const struct {
        const char* Nev;
        const char* Felirat;
        const char* Tipp;
        const char* Ablak;   // the list's layout name, or the window's class
    } akciok[] = {
        {"actMRBetarolasiLista", "Betárolási lista", "Betárolásra jelölt csomagok", "mrBetarolasiLista"},
        {"actMRKitarolasiLista", "Kitárolási lista", "Kitárolásra jelölt csomagok", "mrKietarolasiLista"},
        {"actMRRaktaronKivuliCsomagok", "Automata raktáron kívüli csomagok", "Raktárban nem szereplő csomagok",
         "mrRaktaronKivuliCsomagLista"},
        {"actMRFeltoltendoCikkek", "Feltöltendő cikkek", "Minimum készlet alatti csomagok", "mrFeltoltendoCikkekLista"},
        {"actMRKeszlet", "Készlet", "Aktuális raktárkészlet", "mrRaktarKeszletLista"},
        {"actMRBlokkok", "Raktári blokkok", "Automata raktári blokkok karbantartása", "TfrmMagasRaktarBlokk_Lista"},
    };
    // Stops the test if the number is wrong, since the lookups by name below would only add
    // follow-up failures.
    ASSERT_EQ(AlkalmazasAkciok::Lista().size(), 6);
    for (QAction* a : MagasRaktarAkciok::Akciok())
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    for (const auto& e : akciok) {
        SCOPED_TRACE(e.Nev);
        QAction* a = AlkalmazasAkciok::Keres(L("hldr_") + QString::fromUtf8(e.Nev));
        ASSERT_NE(a, nullptr);
        const AlkalmazasAkciok::TAkcioLeiras l = AlkalmazasAkciok::Leiras(a);
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(l.Felirat, QString::fromUtf8(e.Felirat));
        EXPECT_EQ(l.Tipp, QString::fromUtf8(e.Tipp));
        EXPECT_EQ(l.Kategoria, L("Automata Raktár"));
        EXPECT_EQ(l.Kep, 89);
        EXPECT_EQ(l.Tag, 80);
        QString megnyitott;
        TDialogScript s;
        // Tells the two kinds of window apart by the first letter: a value starting with T is a
        // class name, the others are layout names of the common list window. Only the block list
        // has a class of its own here.
        if (QString::fromUtf8(e.Ablak).startsWith(u'T'))
            s.ExpectForm(QString::fromUtf8(e.Ablak), [&megnyitott](TForm* f) {
                megnyitott = QString::fromLatin1(f->metaObject()->className());
                return TModalResult(mrCancel);
            });
        else
            s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&megnyitott](TForm* d) {
                // The five lists share one form class, so the layout name of the grid is what
                // proves that the action opened the right one.
                megnyitott = qobject_cast<TTervixSQLFuttatasForm*>(d)->ElemzoGrid1->GridNev();
                return TModalResult(mrCancel);
            });
        a->trigger();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(megnyitott, QString::fromUtf8(e.Ablak));
    }
    // Started again: still one copy of each.
    MagasRaktarInit::Initialization();
    // Starting twice must not add a second set, so publishing has to recognise the copies that are
    // already in the list.
    EXPECT_EQ(AlkalmazasAkciok::Lista().size(), 6);
    AlkalmazasAkciok::Torles();
}

}  // namespace

}  // namespace test_magasraktar_listaablakok
